// The station value: station texts by the plain spacing, through station equations and at a free
// station length, and their reading. A plus that rounds up to the next station mark is written from that
// mark (13+00.00, not 12+100.00).
#include "RvStValueStation.h"

#include <cmath>
#include <cstdint>

#include "gegbl.h"
#include "rvbsServices.h"
#include "rvutNumbers.h"

namespace rvstationtext {
// The station length for the irregular format when the caller passes none.
constexpr double kIrregularLength = 20.0;
constexpr int kLengthDecimals = 10;
// More candidate marks than this are not searched for the rest to the next mark.
constexpr long long kMaxMarkSearch = 1000000;

// Characters before the "." of a station length written with ten decimals.
int digitsBeforePoint(double length) {
  // Gives the width the plus is filled to at a free station length: 20 gives 2 and 100 gives 3.
  const CString text = rvutDoubleToStr(length, kLengthDecimals, true);
  const int point = text.Find(u'.');
  return point < 0 ? text.GetLength() : point;
}

// Fills up with zeros in front and never cuts. A width of zero or less leaves the text unchanged,
// which compose relies on when its computed width turns negative.
CString zeroFilled(CString text, int width) {
  while (text.GetLength() < width) text = u"0" + text;
  return text;
}

bool nearZero(double x) { return isEqual(x, 0.0, AcGeContext::gTol); }
}  // namespace rvstationtext

// What a station text is composed from.
struct RvStValueStation::Parts {
  CString number;  // decimal digits of the number's magnitude
  // The distance behind the station mark, as a magnitude; the sign is held in the two flags below.
  double plus = 0.0;
  CString plusText;
  // The distance from the value to the next mark, used by the two outputs that show it.
  double rest = kRvStNoValueDouble;
  CString restText;
  // Two flags because zero is neither: split leaves both false for it, so no sign is written.
  // Stations read through equations count zero as positive.
  bool negative = false;
  bool positive = false;
};

RvStValueStation::RvStValueStation(const CString& format) { setFormatString(format); }
RvStValue* RvStValueStation::clone() const { return new RvStValueStation(*this); }

RvStValueStation* RvStValue::asStation() const {
  if (valueType() != RvSt::kValueStation) return nullptr;
  return static_cast<RvStValueStation*>(const_cast<RvStValue*>(this));
}

// Setting 0 gives a mark every 10 units, 1 every 100 and 2 every 1000. plusDigits must stay in
// step with this: a spacing of 100 needs a plus of 2 digits.
double RvStValueStation::spacing() const { return std::pow(10.0, static_cast<int>(m_digit) + 1); }
int RvStValueStation::plusDigits() const { return static_cast<int>(m_digit) + 1; }

// Rounds through the text so that number and plus are later cut from one already rounded value. At
// 2 decimals 1299.999 becomes 1300 and is split into 13 and 0. The text carries no sign, so
// callers pass magnitudes and restore the sign themselves.
double RvStValueStation::roundedMagnitude(double units) const {
  double rounded = units;
  rvutStringToDouble(rvstRoundedText(units, precision(), rounding()), rounded);
  return rounded;
}

CString RvStValueStation::fixedText(double x, int width) const {
  CString text = rvutDoubleToStr(x, precision(), true);
  const bool negative = !text.IsEmpty() && text[0] == u'-';
  // The minus is set aside so that the zeros go behind it: -5.5 at width 3 and 2 decimals becomes
  // "-005.50".
  if (negative) text = text.Mid(1);
  const int point = text.Find(u'.');
  const CString whole = point < 0 ? text : text.Left(point);
  text = rvstationtext::zeroFilled(whole, width) + (point < 0 ? CString() : text.Mid(point));
  return negative ? u"-" + text : text;
}

CString RvStValueStation::plusText(double o, int width) const {
  const double tol = AcGeContext::gTol.equalPoint();
  CString text;
  // Decimals are dropped for zero and for whole numbers from one upwards, so 5 at width 2 is "05",
  // while 0.5 keeps its decimals.
  if (dropDecimalForWhole() == RvSt::kDropDecimals &&
      (std::fabs(o) <= tol || (o >= 1.0 && std::fabs(o - std::trunc(o)) <= tol))) {
    CString whole;
    whole.Format(u"%.0f", std::trunc(o + tol));
    text = rvstationtext::zeroFilled(whole, width);
  } else {
    text = fixedText(o, width);
  }
  // The exact comparison works because the plus was rounded before it came here. The emptied text
  // also makes compose leave out the delimiter, so 1300 at a spacing of 100 is written "13".
  if (m_dropPlus == RvSt::kDropPlus && o == 0.0) text.Empty();
  return text;
}

CString RvStValueStation::delimiterText(bool negative) const {
  switch (m_char) {
    case RvSt::kStationCharP: return u"+";
    case RvSt::kStationCharM: return u"-";
    // This delimiter follows the sign of the station, so reading has to know the sign before it
    // can look for the delimiter.
    case RvSt::kStationCharA: return negative ? u"-" : u"+";
    case RvSt::kStationCharU: return u"_";
    default: return CString();
  }
}

// Picks the output part, then applies the decimal comma, the zero filling and the sign, in that
// order. The sign comes last and adds to the minimal width instead of counting in it. A null
// negativeSymbol means a plain minus.
CString RvStValueStation::compose(const Parts& p, const CString* negativeSymbol) const {
  const CString delimiter = p.plusText.IsEmpty() ? CString() : delimiterText(p.negative);
  const int point = p.plusText.Find(u'.');
  CString text;
  switch (output()) {
    case RvSt::kOutputFull: text = p.number + delimiter + p.plusText; break;
    case RvSt::kOutputLeftDigits: text = point < 0 ? p.plusText : p.plusText.Left(point); break;
    case RvSt::kOutputRightDigits: text = point < 0 ? CString() : p.plusText.Mid(point + 1); break;
    case RvSt::kOutputDecimalCharacter: text = point < 0 ? CString() : CString(u"."); break;
    case RvSt::kOutputStationLeft: text = p.number; break;
    // Just the last digit of the station number: 123 gives "3".
    case RvSt::kOutputStationLeftLong: text = p.number.IsEmpty() ? CString() : p.number.Right(1); break;
    case RvSt::kOutputStationRight: text = p.plusText; break;
    case RvSt::kOutputStationCharacter: text = delimiter; break;
    case RvSt::kOutputStationX: text = p.restText; break;
    // The distance to the nearer mark: 1234.5 at a spacing of 100 has plus 34.5 and rest 65.5, so
    // the plus is shown. When both are equal the rest is taken.
    case RvSt::kOutputStationN: text = p.plus < p.rest ? p.plusText : p.restText; break;
    default: break;
  }
  if (decimalCharacter() == RvSt::kDecimalComma) text.Replace(u'.', u',');
  int width = 0;
  if (output() == RvSt::kOutputFull) width = m_width;
  // The width setting counts the whole station text, so the number gets what delimiter and plus
  // leave. For "12+34.50" at width 10 that is 10 - 5 - 1 = 4, giving "0012" as in the full output.
  if (output() == RvSt::kOutputStationLeft) width = m_width - p.plusText.GetLength() - delimiter.GetLength();
  text = rvstationtext::zeroFilled(text, width);
  // Outputs of a single character, and empty parts, take no sign.
  if (output() == RvSt::kOutputDecimalCharacter || output() == RvSt::kOutputStationCharacter || text.IsEmpty())
    return text;
  const CString minus = negativeSymbol ? *negativeSymbol : CString(u"-");
  switch (sign()) {
    case RvSt::kSignNegative: return p.negative ? u"-" + text : text;
    case RvSt::kSignBrackets: return p.negative ? u"(" + text + u")" : text;
    case RvSt::kSignAlways: return p.negative ? u"-" + text : (p.positive ? u"+" + text : text);
    case RvSt::kSignInverted: return p.positive ? u"-" + text : text;
    case RvSt::kSignStationBefore: return p.negative ? minus + text : text;
    case RvSt::kSignStationAfter:
      if (!p.negative) return text;
      // The sign goes behind the text when a symbol was passed in; without one a plain minus stays
      // in front.
      return negativeSymbol ? text + minus : u"-" + text;
    default: return text;
  }
}

// Cuts the rounded magnitude into marks and remainder: 1234.5 at length 100 gives number 12, plus
// 34.5 and rest 65.5.
RvStValueStation::Parts RvStValueStation::split(double value, double stationLength, int width) const {
  const double v = roundedMagnitude(valueToUnits(std::fabs(value)));
  // A length that is not positive would divide by zero or reverse the marks; the number is then 0
  // and the whole value becomes the plus.
  const double number = stationLength > 0.0 ? std::trunc(v / stationLength) : 0.0;
  Parts p;
  p.plus = v - number * stationLength;
  // The number stays a double and is printed without decimals, so it may exceed the range of an
  // int.
  p.number.Format(u"%.0f", number);
  p.plusText = plusText(p.plus, width);
  p.rest = stationLength - p.plus;
  p.restText = fixedText(p.rest, width);
  p.negative = value < 0.0;
  p.positive = value > 0.0;
  return p;
}

CString RvStValueStation::standardText(double x) const { return compose(split(x, spacing(), plusDigits()), nullptr); }

// The format setting outranks the arguments: the standard format ignores the given length, and the
// distance format ignores both. Otherwise 47 at length 20 gives number 2 and plus 7, written
// "2+07.00" with a plus delimiter and 2 decimals.
CString RvStValueStation::irregularText(double a, double stationLength, const CString& negativeSymbol) const {
  if (m_format == RvSt::kStationFormatS) return standardText(a);
  if (m_format == RvSt::kStationFormatD) return RvStValueDistance::valueString(a);
  return compose(split(a, stationLength, rvstationtext::digitsBeforePoint(stationLength)), &negativeSymbol);
}

CString RvStValueStation::equationText(double x, const RvStStationEquations& equations,
                                       const CString& negativeSymbol) const {
  // There is one equation object for each delimiter digit setting, so index and spacing both
  // follow m_digit.
  const RvStStationEquation& e = equations[m_digit];
  const AcGeTol& tol = AcGeContext::gTol;
  const double d = spacing();
  if (m_format == RvSt::kStationFormatD) {
    int n = 0;
    double plus = 0.0;
    e.externalStation(x, n, plus, tol);
    return RvStValueDistance::valueString(d * n + plus);
  }
  if (m_format == RvSt::kStationFormatI) return irregularText(x, rvstationtext::kIrregularLength, u"-");
  const double g = valueToUnits(std::fabs(x));
  int n = 0;
  double plus = 0.0;
  e.externalStation(g, n, plus, tol);
  Parts p;
  const int w = plusDigits();
  const double len = equations.length();
  // The rest needs a search along the marks, so it is worked out just for the two outputs that
  // show it.
  if (output() == RvSt::kOutputStationX || output() == RvSt::kOutputStationN) {
    int m = 0;
    double endPlus = 0.0;
    // The station at the full length ends the search for a next mark.
    e.externalStation(len, m, endPlus, tol);
    const bool decreasing = equations.stationOrder() == RvSt::kStationOrderDecreasing;
    // If no further mark is found, the rest runs to the end of the length.
    p.rest = len - g;
    double s = 0.0;
    if (!decreasing) {
      // Counts in 64 bits so that the step past the largest int cannot overflow.
      for (long long k = static_cast<long long>(n) + 1; k <= m && k - n <= rvstationtext::kMaxMarkSearch; ++k) {
        // A mark that has no place along the length is passed over and the next number is tried.
        if (!e.internalStation(static_cast<int>(k), 0.0, s)) continue;
        // A mark placed beyond the end is capped to the end.
        p.rest = std::fabs(std::min(s, len) - g);
        break;
      }
    } else {
      long long k = n > 0 ? n + 1LL : (n < 0 ? n - 1LL : (plus > 0.0 ? 1 : -1));
      for (long long tried = 0; k >= m && tried < rvstationtext::kMaxMarkSearch; ++tried) {
        if (k != 0 && e.internalStation(static_cast<int>(k), 0.0, s)) {
          p.rest = std::fabs(g - std::min(s, len));
          break;
        }
        // The count skips zero on its way down: 2, 1, -1, -2.
        k = k == 1 ? -1 : k - 1;
      }
    }
    p.restText = fixedText(p.rest, w);
  } else {
    p.restText = noValueText();
  }
  // roundedMagnitude loses the sign, so it is worked out on the magnitude and put back.
  double o = roundedMagnitude(std::fabs(plus)) * (plus < 0.0 ? -1.0 : 1.0);
  // A plus that rounding carried onto the next mark is written from that mark.
  if (o != plus && n >= 0 && plus >= 0.0) {
    // In decreasing order a growing plus leads back along the length, so the shift added to g
    // changes its direction.
    const double dir = equations.stationOrder() == RvSt::kStationOrderDecreasing ? -1.0 : 1.0;
    int n2 = 0;
    double p2 = 0.0;
    // Example: at a spacing of 100 in increasing order, station 12 with plus 99.999 rounds to
    // 100.00. The length is moved on by the missing 0.001 and asked again; station 13 with plus 0
    // comes back, so 13+00.00 is written. The change is taken over only if the number differs and
    // the new plus rounds to zero, because an equation near that place may lead to another
    // station.
    if (e.externalStation(g + dir * (o - plus), n2, p2, tol) && n2 != n &&
        rvstationtext::nearZero(roundedMagnitude(std::fabs(p2)))) {
      n = n2;
      o = 0.0;
    }
  }
  // The sign belongs to the station, not to the length. Station 0 cannot carry one in its number,
  // so a negative plus counts too.
  p.negative = n < 0 || o < 0.0;
  p.positive = !p.negative;
  p.number.Format(u"%d", n < 0 ? -n : n);
  p.plus = std::fabs(o);
  p.plusText = plusText(p.plus, w);
  return compose(p, &negativeSymbol);
}

CString RvStValueStation::valueString(double value) const {
  if (isNoValue(value)) return noValueText();
  if (m_format == RvSt::kStationFormatD) return RvStValueDistance::valueString(value);
  if (m_format == RvSt::kStationFormatI) return irregularText(value, rvstationtext::kIrregularLength, u"-");
  return standardText(value);
}

CString RvStValueStation::valueString(const COleVariant& value) const { return valueString(value.dblVal); }

CString RvStValueStation::valueString(double length, const RvStStationEquations& equations,
                                      const CString& negativeSymbol) const {
  if (isNoValue(length)) return noValueText();
  return equationText(length, equations, negativeSymbol);
}

CString RvStValueStation::valueString(const COleVariant& value, const RvStStationEquations& equations,
                                      const CString& negativeSymbol) const {
  return valueString(value.dblVal, equations, negativeSymbol);
}

CString RvStValueStation::valueString(double value, double stationLength, const CString& negativeSymbol) const {
  if (isNoValue(value)) return noValueText();
  return irregularText(value, stationLength, negativeSymbol);
}

CString RvStValueStation::valueString(const COleVariant& value, double stationLength,
                                      const CString& negativeSymbol) const {
  return valueString(value.dblVal, stationLength, negativeSymbol);
}

CString RvStValueStation::valueToPrompt(double value) const {
  if (isNoValue(value)) return noValueText();
  return valueString(value) + distanceUnitCaption(unit());
}

CString RvStValueStation::valueToPrompt(double length, const RvStStationEquations& equations,
                                        const CString& negativeSymbol) const {
  if (isNoValue(length)) return noValueText();
  return valueString(length, equations, negativeSymbol) + distanceUnitCaption(unit());
}

CString RvStValueStation::valueToPrompt(double value, double stationLength, const CString& negativeSymbol) const {
  if (isNoValue(value)) return noValueText();
  return valueString(value, stationLength, negativeSymbol) + distanceUnitCaption(unit());
}

// The three overloads differ in the form they hand to readStation. The equations pointer is set
// for the equation form alone, the station length for the irregular one.
int RvStValueStation::promptToValue(const CString& text, double& value) const {
  return readStation(text, value, Form::kPlain, nullptr, 0.0, CString());
}

int RvStValueStation::promptToValue(const CString& text, double& value, const RvStStationEquations& equations,
                                    const CString& negativeSymbol) const {
  return readStation(text, value, Form::kEquations, &equations, 0.0, negativeSymbol);
}

int RvStValueStation::promptToValue(const CString& text, double& value, double stationLength,
                                    const CString& negativeSymbol) const {
  return readStation(text, value, Form::kIrregular, nullptr, stationLength, negativeSymbol);
}

// Undoes the writing in reverse: caption, sign, decimal comma, then the cut at the delimiter. With
// a plus delimiter and a spacing of 100, "-12+34.50" gives factor -1, number 12 and plus 34.5,
// hence -1234.5. On failure it returns 0 and leaves value as it was.
int RvStValueStation::readStation(const CString& text, double& value, Form form, const RvStStationEquations* equations,
                                  double stationLength, const CString& negativeSymbol) const {
  if (text == noValueText()) {
    value = kRvStNoValueDouble;
    return 1;
  }
  if (m_format == RvSt::kStationFormatD) return RvStValueDistance::promptToValue(text, value);
  // The irregular format sets its own length and ignores equations, as the display does. The form
  // passed on keeps this call from repeating itself.
  if (form != Form::kIrregular && m_format == RvSt::kStationFormatI)
    return readStation(text, value, Form::kIrregular, nullptr, rvstationtext::kIrregularLength, u"-");
  // irregularText writes the standard format by the plain spacing, so it has to be read that way
  // too.
  if (form == Form::kIrregular && m_format == RvSt::kStationFormatS) form = Form::kPlain;

  CString copy = withoutCaption(text);
  // A caller's own negative symbol becomes a minus first, so the sign handling below has to know
  // one character.
  if (form != Form::kPlain && !negativeSymbol.IsEmpty()) copy.Replace(negativeSymbol, u"-");
  double f = 1.0;
  if (sign() == RvSt::kSignBrackets && !copy.IsEmpty() && copy[copy.GetLength() - 1] == u')') {
    copy.Remove(u'(');
    copy.Remove(u')');
    f = -1.0;
  }
  // A trailing minus is moved to the front, where the test below handles both positions.
  if (sign() == RvSt::kSignStationAfter && !copy.IsEmpty() && copy[copy.GetLength() - 1] == u'-')
    copy = u"-" + copy.Left(copy.GetLength() - 1);
  if (copy.IsEmpty()) return 0;
  // The leading minus has to go before the search for the delimiter, which may itself be a minus
  // and would be found at the start.
  if (copy[0] == u'-') {
    copy = copy.Mid(1);
    f = -f;
  }
  if (copy.IsEmpty()) return 0;
  if (decimalCharacter() == RvSt::kDecimalComma) copy.Replace(u',', u'.');

  const double d = form == Form::kIrregular ? stationLength : spacing();
  const int w = form == Form::kIrregular ? rvstationtext::digitsBeforePoint(stationLength) : plusDigits();
  const CString delimiter = delimiterText(f < 0.0);
  CString numberText(u"0");
  CString plusPart = copy;
  if (!delimiter.IsEmpty()) {
    const int at = copy.Find(delimiter);
    // Without a delimiter in the text the station number stays 0 and everything is plus, so "34.5"
    // reads as 34.5.
    if (at >= 0) {
      numberText = copy.Left(at);
      plusPart = copy.Mid(at + delimiter.GetLength());
      // "12+" is accepted as the mark itself, 1200 at a spacing of 100.
      if (plusPart.IsEmpty()) plusPart = u"0.0";
    }
  } else {
    // With no delimiter set the cut is counted from the right, so the text needs exactly the set
    // number of decimals. "1234.50" at 2 decimals and a spacing of 100 has a plus of 2 + 3 = 5
    // characters: number "12", plus "34.50". A shorter text is all plus.
    const int plusLength = w + (copy.Find(u'.') >= 0 ? precision() + 1 : 0);
    if (copy.GetLength() > plusLength) {
      numberText = copy.Left(copy.GetLength() - plusLength);
      plusPart = copy.Right(plusLength);
    }
  }
  // A part that stands for no value cannot take part in a station.
  if (numberText == noValueText() || plusPart == noValueText()) return 0;
  int number = 0;
  double plus = 0.0;
  if (!rvutStrToInt(numberText, number) || !rvutStringToDouble(plusPart, plus)) return 0;
  if (form == Form::kPlain) {
    // The factor covers number and plus together, so -12+34.5 is -(1200 + 34.5) and not -1200 +
    // 34.5.
    value = unitsToValue(d * number + plus) * f;
    return 1;
  }
  if (form == Form::kIrregular) {
    value = unitsToValue(number * stationLength + plus) * f;
    return 1;
  }
  // An equation needs the sign in the station itself. An int has no minus zero, so for station 0
  // the plus takes it, matching how equationText decides on a negative station.
  if (f < 0.0) {
    if (number != 0) number = -number;
    else plus = -plus;
  }
  double length = 0.0;
  // A station that has no place in the equations is refused.
  if (!(*equations)[m_digit].internalStation(number, plus, length)) return 0;
  value = unitsToValue(length);
  return 1;
}

int RvStValueStation::setFormatString(const CString& format) {
  return applyFormatString(*this, format, [](RvStValueStation& v, CStringArray& tokens) {
    RvSt::StationFormatType stationFormat = v.m_format;
    RvSt::StationDelimiterDigitType digit = v.m_digit;
    RvSt::StationDelimiterCharacterType character = v.m_char;
    RvSt::StationDropPlusType dropPlus = v.m_dropPlus;
    RvSt::StationMinimalWidthType width = v.m_width;
    takeSetting(tokens, stationFormat);
    takeSetting(tokens, digit);
    takeSetting(tokens, character);
    takeSetting(tokens, dropPlus);
    takeSetting(tokens, width);
    // The station's own tokens are out of the list by now, as leftovers would make the distance
    // settings refuse it. The members are assigned after this test, so a refused format leaves
    // them all unchanged.
    if (!v.setDistanceFormat(tokens)) return 0;
    v.m_format = stationFormat;
    v.m_digit = digit;
    v.m_char = character;
    v.m_dropPlus = dropPlus;
    v.m_width = width;
    return 1;
  });
}

int RvStValueStation::isFormatStringValid(const CString& format) const {
  return RvStValueStation().setFormatString(format);
}

CString RvStValueStation::formatString() const {
  CStringArray real;
  appendFormatTokens(real);  // P R S A E O
  CStringArray tokens;
  tokens.Add(enumValueToString(unit()));
  tokens.Add(enumValueToString(m_format));
  // Stops one short: the last token is the output setting, which goes behind the station's own
  // settings. This depends on the order in appendFormatTokens.
  for (INT_PTR i = 0; i + 1 < real.GetSize(); ++i) tokens.Add(real[i]);
  tokens.Add(enumValueToString(m_digit));
  tokens.Add(enumValueToString(m_char));
  tokens.Add(enumValueToString(m_dropPlus));
  tokens.Add(enumValueToString(m_width));
  if (real.GetSize() > 0) tokens.Add(real[real.GetSize() - 1]);
  return composeFormatString(name(), tokens);
}

CString RvStValueStation::formatStringDefault() { return RvStValueStation().formatString(); }
