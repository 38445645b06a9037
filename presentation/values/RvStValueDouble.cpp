// The real-number value: rounding modes on exact decimals, output parts, sign displays and prompt texts.
#include "RvStValueDouble.h"

#include <charconv>
#include <cmath>
#include <string>

#include "gegbl.h"
#include "rvutNumbers.h"

namespace {

// Representation noise below this many decimals never decides a rounding.
const int kNoiseDecimals = 10;
// Settings are stored unchecked; more decimals than this are written as this many.
const int kMaxDecimals = 30;
// Decimals a number is taken to before the drop-decimal setting tests whether it is whole.
const int kWholeTestDecimals = 8;

// The shortest fixed-notation decimal of a finite non-negative double, split at its point.
void rvstDecimalDigits(double magnitude, std::string& whole, std::string& fraction) {
  // The largest finite double has 309 digits before its point, so the buffer holds it in fixed
  // notation.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  const std::string text(buffer, result.ptr);
  const size_t point = text.find('.');
  // A number without a point is all whole part: 12.5 gives "12" and "5", 12 gives "12" and an
  // empty fraction.
  whole = point == std::string::npos ? text : text.substr(0, point);
  fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
}

// Adds one unit in the last place of a string of decimal digits.
void rvstIncrementDigits(std::string& digits) {
  // Carries from the right: "1299" becomes "1300". When all digits are nines the string grows by
  // one, "999" to "1000", so a caller must find the decimal point by counting from the end.
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

bool rvstAnyNonZero(const std::string& digits, size_t from) {
  return digits.find_first_not_of('0', from) != std::string::npos;
}

// Whether the dropped digits (behind the last kept one) raise the last kept digit.
bool rvstRoundsUp(const std::string& dropped, char lastKept, int rounding) {
  // Nothing was dropped, so the kept digits are exact and stay as they are in every mode.
  if (dropped.empty()) return false;
  switch (rounding) {
    // One digit decides, and a half goes up. As the text is built from the magnitude, a negative
    // value is rounded away from zero.
    case RvSt::kRoundNearest: return dropped[0] >= '5';
    case RvSt::kRoundUp: return rvstAnyNonZero(dropped, 0);
    case RvSt::kRoundHalfEven:
      // For half-even a first dropped digit other than 5 settles the case without a look at the
      // rest.
      if (dropped[0] != '5') return dropped[0] > '5';
      // Digits behind the 5 put the number above the half, so it goes up whatever the last kept
      // digit is.
      if (rvstAnyNonZero(dropped, 1)) return true;
      // Exactly half: an odd last digit is raised and an even one kept, so at 0 decimals 2.5 gives
      // 2 and 3.5 gives 4.
      return (lastKept - '0') % 2 == 1;
    // Truncation ends here, since dropping the digits is all it needs.
    default: return false;
  }
}

bool rvstKnownRounding(int rounding) {
  return rounding == RvSt::kRoundNearest || rounding == RvSt::kRoundUp || rounding == RvSt::kRoundTruncate ||
         rounding == RvSt::kRoundHalfEven;
}

}  // namespace

// Rounds on decimal digits instead of binary fractions. 1.005 at 2 decimals, nearest, splits into
// "1" and "005"; "100" is kept and "5" dropped, the increment gives "101", and the point goes back
// in as "1.01". Arithmetic on the double itself could give 1.00, because its stored value lies
// just below 1.005. The sign is discarded, so callers have to add it themselves.
CString rvstRoundedText(double magnitude, int decimals, int rounding) {
  // An unknown rounding mode gives an empty text, which callers have to expect.
  if (!rvstKnownRounding(rounding)) return CString();
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  magnitude = std::fabs(magnitude);
  // Infinity and NaN have no digits to split, so they bypass the digit work.
  if (!std::isfinite(magnitude)) return rvutDoubleToStr(magnitude, decimals, false);
  std::string whole;
  std::string fraction;
  // Taking the noise off first matters most for rounding up: 0.1 + 0.2 is stored as
  // 0.30000000000000004 and would otherwise become 0.4 at one decimal.
  rvstDecimalDigits(rvutRoundDouble(magnitude, kNoiseDecimals), whole, fraction);
  // The padding writes the trailing zeros (2.5 at 3 decimals is "2.500") and keeps both substr
  // calls below within the string.
  if (fraction.size() < static_cast<size_t>(decimals)) fraction.append(decimals - fraction.size(), '0');
  std::string kept = whole + fraction.substr(0, decimals);
  const std::string dropped = fraction.substr(decimals);
  if (rvstRoundsUp(dropped, kept.back(), rounding)) rvstIncrementDigits(kept);
  // The point is counted from the end because a carry may have lengthened the whole part: 9.99 at
  // 1 decimal keeps "99", which becomes "100" and then "10.0".
  std::string text = kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  return CString(text.c_str());
}

RvStValueDouble::RvStValueDouble(const CString& format) { setFormatString(format); }

RvStValue* RvStValueDouble::clone() const { return new RvStValueDouble(*this); }

// Every kind except integer and string counts as a real number here, so distances, grades and
// stations pass too.
RvStValueDouble* RvStValue::asDouble() const {
  const int kind = valueType();
  if (kind == RvSt::kValueInteger || kind == RvSt::kValueString) return nullptr;
  return static_cast<RvStValueDouble*>(const_cast<RvStValue*>(this));
}

// A plain number is shown in the unit it is stored in; the distance value has its own pair that
// converts.
double RvStValueDouble::valueToUnits(double value) const { return value; }
double RvStValueDouble::unitsToValue(double value) const { return value; }

bool RvStValueDouble::showsZero(const CString& text) {
  double shown = 0.0;
  // A text that does not read as a number, an empty one for instance, does not count as zero.
  if (!rvutStringToDouble(text, shown)) return false;
  return std::fabs(shown) <= AcGeContext::gTol.equalPoint();
}

CString RvStValueDouble::roundValue(double value) const {
  if (m_dropDecimal == RvSt::kDropDecimals) {
    if (std::fabs(value) <= AcGeContext::gTol.equalPoint()) return CString(u"0");
    // The wholeness test looks at the value before it is rounded to the set precision.
    // 12.000000001 becomes 12 at eight decimals and is shown as "12", but 2.999 at 2 decimals
    // stays "3.00".
    const double a = rvutRoundDouble(value, kWholeTestDecimals);
    // Magnitudes are expected: a negative value would fail this test and keep its decimals. Values
    // between zero and one keep theirs as well.
    if (value >= 1.0 && std::isfinite(a) && std::fabs(a - std::trunc(a)) <= AcGeContext::gTol.equalPoint()) {
      return rvstRoundedText(a, 0, RvSt::kRoundNearest);
    }
  }
  return rvstRoundedText(value, m_precision, m_rounding);
}

// The caller decides whether the value is negative, since the text holds a magnitude. The inverted
// mode marks the values that are not negative: 5 becomes "-5" and -5 becomes "5". An unknown mode
// leaves the text bare.
CString RvStValueDouble::applySign(const CString& text, bool negative) const {
  switch (m_sign) {
    case RvSt::kSignNegative: return negative ? u"-" + text : text;
    case RvSt::kSignBrackets: return negative ? u"(" + text + u")" : text;
    case RvSt::kSignAlways: return (negative ? u"-" : u"+") + text;
    case RvSt::kSignInverted: return negative ? text : u"-" + text;
    default: return text;
  }
}

CString RvStValueDouble::decorate(const CString& magnitude, bool negative, bool skipSign) const {
  CString text = magnitude;
  const int point = magnitude.Find(u'.');
  switch (m_output) {
    case RvSt::kOutputLeftDigits:
      if (point >= 0) text = magnitude.Left(point);
      break;
    case RvSt::kOutputRightDigits: text = point >= 0 ? magnitude.Mid(point + 1) : CString(); break;
    case RvSt::kOutputDecimalCharacter: text = point >= 0 ? CString(u".") : CString(); break;
    default: break;
  }
  // The comma comes after the parts are cut out, because the search above looks for a point.
  if (m_decimalCharacter == RvSt::kDecimalComma) text.Replace(u'.', u',');
  // A lone decimal character or an empty part takes no sign.
  if (skipSign || m_output == RvSt::kOutputDecimalCharacter || text.IsEmpty()) return text;
  return applySign(text, negative);
}

CString RvStValueDouble::displayText(double units) const {
  const CString magnitude = roundValue(std::fabs(units));
  // The sign is decided on the rounded text, so -0.001 at 2 decimals is shown as "0.00" and not as
  // "-0.00".
  const bool negative = units < 0.0 && !showsZero(magnitude);
  return decorate(magnitude, negative, false);
}

CString RvStValueDouble::valueString(double value) const {
  // The marker is tested before valueToUnits, which could scale it into an ordinary number.
  if (isNoValue(value)) return noValueText();
  return displayText(valueToUnits(value));
}

CString RvStValueDouble::valueString(const COleVariant& value) const { return valueString(value.dblVal); }

CString RvStValueDouble::valueToPrompt(double value) const {
  if (isNoValue(value)) return noValueText();
  return valueString(value);
}

int RvStValueDouble::readPromptNumber(const CString& text, double& value) const {
  if (text == noValueText()) {
    value = kRvStNoValueDouble;
    return 1;
  }
  CString copy = text;
  double factor = 1.0;
  CString trimmed = copy;
  trimmed.TrimRight();
  // A closing bracket at the end is enough to make the number negative: with a decimal comma
  // "(12,5)" becomes "12.5" with factor -1 and is read as -12.5.
  if (m_sign == RvSt::kSignBrackets && !trimmed.IsEmpty() && trimmed[trimmed.GetLength() - 1] == u')') {
    copy.Remove(u'(');
    copy.Remove(u')');
    factor = -1.0;
  }
  if (m_decimalCharacter == RvSt::kDecimalComma) copy.Replace(u',', u'.');
  // The no-value text is looked for again, as it may have stood in brackets.
  if (copy == noValueText()) {
    value = kRvStNoValueDouble;
    return 1;
  }
  double number = 0.0;
  if (!rvutStringToDouble(copy, number)) return 0;
  value = factor * number;
  return 1;
}

int RvStValueDouble::promptToValue(const CString& text, double& value) const { return readPromptNumber(text, value); }

// The settings are taken into locals and stored together once no token is left over, so a refused
// list changes nothing. A derived value must take its own tokens out before it calls this.
int RvStValueDouble::setFormat(CStringArray& tokens) {
  RvSt::PrecisionType precision = m_precision;
  RvSt::RoundingType rounding = m_rounding;
  RvSt::SignType sign = m_sign;
  RvSt::DecimalCharacterType decimalCharacter = m_decimalCharacter;
  RvSt::DropDecimalType dropDecimal = m_dropDecimal;
  RvSt::OutputType output = m_output;
  takeSetting(tokens, precision);
  takeSetting(tokens, rounding);
  takeSetting(tokens, sign);
  takeSetting(tokens, decimalCharacter);
  takeSetting(tokens, dropDecimal);
  takeSetting(tokens, output);
  if (tokens.GetSize() != 0) return 0;
  m_precision = precision;
  m_rounding = rounding;
  m_sign = sign;
  m_decimalCharacter = decimalCharacter;
  m_dropDecimal = dropDecimal;
  m_output = output;
  return 1;
}

void RvStValueDouble::appendFormatTokens(CStringArray& tokens) const {
  tokens.Add(enumValueToString(m_precision));
  tokens.Add(enumValueToString(m_rounding));
  tokens.Add(enumValueToString(m_sign));
  tokens.Add(enumValueToString(m_decimalCharacter));
  tokens.Add(enumValueToString(m_dropDecimal));
  // The output setting has to stay last: the station value's formatString cuts the final token off
  // and puts its own settings before it.
  tokens.Add(enumValueToString(m_output));
}

int RvStValueDouble::setFormatString(const CString& format) {
  return applyFormatString(*this, format, [](RvStValueDouble& v, CStringArray& tokens) { return v.setFormat(tokens); });
}

int RvStValueDouble::isFormatStringValid(const CString& format) const {
  return RvStValueDouble().setFormatString(format);
}

CString RvStValueDouble::formatString() const {
  CStringArray tokens;
  appendFormatTokens(tokens);
  return composeFormatString(name(), tokens);
}

CString RvStValueDouble::formatStringDefault() { return RvStValueDouble().formatString(); }
