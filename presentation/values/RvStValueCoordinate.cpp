// The coordinate value: plain or divided into whole steps and a remainder.
#include "RvStValueCoordinate.h"

#include <charconv>
#include <cmath>
#include <string>

#include "rvutNumbers.h"

namespace {

// The exponent of the divided form's step is this number less the unit number (100 m in every metric
// unit).
const int kStepExponentBase = 5;

constexpr const char16_t* kDelimiterTexts[] = {u"А", u"Б", u"X", u"Y"};

// The whole number of steps written in decimal digits, however large.
CString rvstWholeText(double steps) {
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, steps, std::chars_format::fixed, 0);
  return CString(std::string(buffer, result.ptr).c_str());
}

// A remainder text padded with "0" in front to `digits` digits before its decimal character.
CString rvstPadRemainder(const CString& text, int digits) {
  const int point = text.Find(u'.');
  const int before = point < 0 ? text.GetLength() : point;
  return before >= digits ? text : CString(u'0', digits - before) + text;
}

}  // namespace

RvStValueCoordinate::RvStValueCoordinate(const CString& format) { setFormatString(format); }

RvStValue* RvStValueCoordinate::clone() const { return new RvStValueCoordinate(*this); }

RvStValueCoordinate* RvStValue::asCoordinate() const {
  if (valueType() != RvSt::kValueCoordinate) return nullptr;
  return static_cast<RvStValueCoordinate*>(const_cast<RvStValue*>(this));
}

CString RvStValueCoordinate::delimiterText(int delimiter) {
  if (delimiter < 0 || delimiter >= static_cast<int>(std::size(kDelimiterTexts))) return CString();
  return CString(kDelimiterTexts[delimiter]);
}

namespace {

// The exponent of the step; a unit number without a definition counts as the metre.
int rvstStepExponent(int unit) {
  if (unit < RvSt::kDistMillimeter || unit > RvSt::kDistMile) unit = RvSt::kDistMeter;
  return kStepExponentBase - unit;
}

}  // namespace

CString RvStValueCoordinate::dividedText(double value) const {
  const int exponent = rvstStepExponent(unit());
  const double step = std::pow(10.0, exponent);
  const double units = valueToUnits(std::fabs(value));
  if (!std::isfinite(units)) return rvutDoubleToStr(units, 0, false);
  double steps = std::trunc(units / step);
  CString remainder = roundValue(std::fmax(0.0, units - steps * step));
  // A remainder that rounds up to a full step (899.999 at 2 decimals) is carried into the whole part.
  double shown = 0.0;
  if (rvutStringToDouble(remainder, shown) && shown >= step) {
    steps += 1.0;
    remainder = roundValue(std::fmax(0.0, units - steps * step));
  }
  remainder = rvstPadRemainder(remainder, exponent);
  const bool negative = value < 0.0 && !(steps == 0.0 && showsZero(remainder));
  const int point = remainder.Find(u'.');
  CString text;
  switch (output()) {
    case RvSt::kOutputFull:
      text = rvstWholeText(steps) + delimiterText(delimiterChar()) + (negative ? u"-" : u"+") + remainder;
      break;
    case RvSt::kOutputLeftDigits: text = point < 0 ? remainder : remainder.Left(point); break;
    case RvSt::kOutputRightDigits: text = point < 0 ? CString() : remainder.Mid(point + 1); break;
    case RvSt::kOutputDecimalCharacter: text = point < 0 ? CString() : CString(u"."); break;
    case RvSt::kOutputCoordinateWhole: text = rvstWholeText(steps); break;
    case RvSt::kOutputCoordinateDelimiter: text = delimiterText(delimiterChar()); break;
    case RvSt::kOutputCoordinateRemainder: text = remainder; break;
    default: break;
  }
  if (decimalCharacter() == RvSt::kDecimalComma) text.Replace(u'.', u',');
  const int part = output();
  if (part == RvSt::kOutputDecimalCharacter || part == RvSt::kOutputCoordinateDelimiter || text.IsEmpty()) return text;
  return applySign(text, negative);
}

CString RvStValueCoordinate::valueString(double value) const {
  if (isNoValue(value)) return noValueText();
  if (m_format != RvSt::kCoordinateDivided) return RvStValueDistance::valueString(value);
  return dividedText(value);
}

CString RvStValueCoordinate::valueString(const COleVariant& value) const { return valueString(value.dblVal); }

// Reads a divided text. The sign written between the parts is the sign of the value (the display writes
// it for every value), so a leading sign only counts when the remainder carries none.
int RvStValueCoordinate::readDivided(const CString& text, double& value) const {
  if (text == noValueText()) {
    value = kRvStNoValueDouble;
    return 1;
  }
  CString copy = withoutCaption(text);
  copy.Trim();
  double factor = 1.0;
  if (sign() == RvSt::kSignBrackets && !copy.IsEmpty() && copy[copy.GetLength() - 1] == u')') {
    copy.Remove(u'(');
    copy.Remove(u')');
    factor = -1.0;
  }
  if (sign() == RvSt::kSignStationAfter && !copy.IsEmpty() && copy[copy.GetLength() - 1] == u'-') {
    copy = u"-" + copy.Left(copy.GetLength() - 1);
  }
  if (copy.IsEmpty()) return 0;
  if (copy[0] == u'-') {
    copy.Delete(0);
    factor = -factor;
  }
  if (copy.IsEmpty()) return 0;
  if (decimalCharacter() == RvSt::kDecimalComma) copy.Replace(u',', u'.');
  CString delimiter = delimiterText(delimiterChar());
  if (delimiter.IsEmpty()) delimiter = delimiterText(RvSt::kDelimiterA);
  const int at = copy.Find(delimiter);
  CString wholeText = at < 0 ? CString(u"0") : copy.Left(at);
  CString remainderText = at < 0 ? copy : copy.Mid(at + delimiter.GetLength());
  wholeText.Trim();
  remainderText.Trim();
  if (remainderText.IsEmpty()) remainderText = u"0.0";
  int wholeChecked = 0;
  double whole = 0.0;
  double remainder = 0.0;
  // The whole part has the form of an integer; its value is read in full, so that whole parts beyond
  // the 32-bit range (small steps of large coordinates) read back as they were written.
  if (!rvutStrToInt(wholeText, wholeChecked) || !rvutStringToDouble(wholeText, whole)) return 0;
  if (!rvutStringToDouble(remainderText, remainder)) return 0;
  const double step = std::pow(10.0, rvstStepExponent(unit()));
  double units = 0.0;
  if (at >= 0 && (remainderText[0] == u'-' || remainderText[0] == u'+')) {
    const double magnitude = std::fabs(whole) * step + std::fabs(remainder);
    units = remainderText[0] == u'-' ? -magnitude : magnitude;
  } else {
    units = factor * (step * whole + remainder);
  }
  value = unitsToValue(units);
  return 1;
}

int RvStValueCoordinate::promptToValue(const CString& text, double& value) const {
  if (m_format != RvSt::kCoordinateDivided) return RvStValueDistance::promptToValue(text, value);
  return readDivided(text, value);
}

int RvStValueCoordinate::setFormatString(const CString& format) {
  return applyFormatString(*this, format, [](RvStValueCoordinate& v, CStringArray& tokens) {
    RvSt::DistanceUnitType unit = v.unit();
    takeSetting(tokens, unit);
    takeSetting(tokens, v.m_format);
    takeSetting(tokens, v.m_delimiter);
    if (!v.setFormat(tokens)) return 0;
    v.setUnit(unit);
    return 1;
  });
}

int RvStValueCoordinate::isFormatStringValid(const CString& format) const {
  return RvStValueCoordinate().setFormatString(format);
}

CString RvStValueCoordinate::formatString() const {
  CStringArray tokens;
  tokens.Add(enumValueToString(unit()));
  tokens.Add(enumValueToString(m_format));
  tokens.Add(enumValueToString(precision()));
  tokens.Add(enumValueToString(rounding()));
  tokens.Add(enumValueToString(sign()));
  tokens.Add(enumValueToString(decimalCharacter()));
  tokens.Add(enumValueToString(dropDecimalForWhole()));
  tokens.Add(enumValueToString(m_delimiter));
  tokens.Add(enumValueToString(output()));
  return composeFormatString(name(), tokens);
}

CString RvStValueCoordinate::formatStringDefault() { return RvStValueCoordinate().formatString(); }
