// The angle and direction values. Degrees-minutes-seconds texts are rounded once, from the exact angle,
// to the last part shown, and the carry goes into the degrees modulo 360, so that no part is rounded
// twice and a full circle reads 0.
#include "RvStValueAngle.h"

#include <cmath>
#include <cstdint>

#include "rvgeGeometry.h"
#include "rvutNumbers.h"

namespace rvangle {
constexpr double kPi = 3.141592653589793;
constexpr char16_t kDegreeSign = u'\u00B0';
constexpr char16_t kMinuteSign = u'\'';
constexpr char16_t kSecondSign = u'"';
constexpr int64_t kSecondsPerDegree = 3600;
constexpr int kMaxPrecision = 8;
constexpr int kSecondsDecimalsFrom = 4;  // precisions from 4 on show seconds with P - 4 decimals
// Tolerance on the half (and on the exact multiple) when rounding to the shown part.
constexpr double kHalfTolerance = 1e-10;

int64_t pow10(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// Degrees, minutes and seconds of a shown angle, the seconds as whole ticks of 10^-decimals seconds.
struct Dms {
  int64_t degrees = 0;
  int64_t minutes = 0;
  int64_t secondTicks = 0;
  int decimals = 0;
};

// Whole ticks rounded from an exact count of ticks by a rounding mode ("s" keeps the count as it is,
// to the nearest tick).
int64_t roundTicks(double q, int rounding) {
  switch (rounding) {
    case RvSt::kRoundUp: return static_cast<int64_t>(std::ceil(q - kHalfTolerance));
    case RvSt::kRoundTruncate: return static_cast<int64_t>(std::floor(q + kHalfTolerance));
    default: return static_cast<int64_t>(std::floor(q + 0.5 + kHalfTolerance));
  }
}

// Splits |angle| (degrees) rounded once to the last part the precision shows.
Dms splitRounded(double degrees, int precision, int rounding) {
  Dms d;
  d.decimals = precision > kSecondsDecimalsFrom ? precision - kSecondsDecimalsFrom : 0;
  const int64_t ticksPerSecond = pow10(d.decimals);
  const int64_t ticksPerDegree = kSecondsPerDegree * ticksPerSecond;
  // The shown step in ticks: a degree, ten minutes, a minute, ten seconds, or one tick.
  const int64_t steps[] = {ticksPerDegree, 600 * ticksPerSecond, 60 * ticksPerSecond, 10 * ticksPerSecond};
  // Kept parts ("s") are cut to whole minutes or seconds, not to tens of them.
  const int64_t keptSteps[] = {ticksPerDegree, 60 * ticksPerSecond, 60 * ticksPerSecond, ticksPerSecond};
  const int64_t* table = rounding == RvSt::kRoundHalfEven ? keptSteps : steps;
  const int64_t step = precision < kSecondsDecimalsFrom ? table[precision] : 1;
  const double exact = std::fabs(degrees) * static_cast<double>(ticksPerDegree);
  if (!std::isfinite(exact) || exact > 9.0e15) return d;
  int64_t ticks = 0;
  if (rounding == RvSt::kRoundHalfEven) {
    // Kept as it is: the parts not shown are dropped, not rounded.
    ticks = static_cast<int64_t>(std::floor(exact + 0.5 + kHalfTolerance));
    ticks -= ticks % step;
  } else {
    ticks = roundTicks(exact / static_cast<double>(step), rounding) * step;
  }
  d.degrees = (ticks / ticksPerDegree) % 360;
  const int64_t rest = ticks % ticksPerDegree;
  d.minutes = rest / (60 * ticksPerSecond);
  d.secondTicks = rest % (60 * ticksPerSecond);
  return d;
}

CString padded(int64_t value, int width) {
  CString text;
  text.Format(u"%lld", static_cast<long long>(value));
  while (text.GetLength() < width) text = u"0" + text;
  return text;
}

CString secondsText(const Dms& d) {
  const int64_t perSecond = pow10(d.decimals);
  CString text = padded(d.secondTicks / perSecond, 2);
  if (d.decimals > 0) text += u"." + padded(d.secondTicks % perSecond, d.decimals);
  return text;
}

bool allDigits(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] < u'0' || text[i] > u'9') return false;
  return true;
}

bool readWhole(const CString& text, int64_t& value) {
  if (text.IsEmpty() || !allDigits(text) || text.GetLength() > 15) return false;
  value = 0;
  for (int i = 0; i < text.GetLength(); ++i) value = value * 10 + (text[i] - u'0');
  return true;
}
}  // namespace rvangle

// ---- angle ----

RvStValueAngle::RvStValueAngle(const CString& format) { setFormatString(format); }
RvStValue* RvStValueAngle::clone() const { return new RvStValueAngle(*this); }

RvStValueAngle* RvStValue::asAngle() const {
  const int kind = valueType();
  if (kind != RvSt::kValueAngle && kind != RvSt::kValueDirection) return nullptr;
  return static_cast<RvStValueAngle*>(const_cast<RvStValue*>(this));
}

RvStValueDirection* RvStValue::asDirection() const {
  if (valueType() != RvSt::kValueDirection) return nullptr;
  return static_cast<RvStValueDirection*>(const_cast<RvStValue*>(this));
}

double RvStValueAngle::valueToUnits(double value) const {
  switch (m_unit) {
    case RvSt::kAngleDegree: return value * 180.0 / rvangle::kPi;
    case RvSt::kAngleGrad: return value * 200.0 / rvangle::kPi;
    default: return value;
  }
}

double RvStValueAngle::unitsToValue(double value) const {
  switch (m_unit) {
    case RvSt::kAngleDegree: return value * rvangle::kPi / 180.0;
    case RvSt::kAngleGrad: return value * rvangle::kPi / 200.0;
    default: return value;
  }
}

CString RvStValueAngle::dmsText(double radians) const {
  using namespace rvangle;
  int precision = RvStValueDouble::precision();
  if (precision < 0) precision = 0;
  if (precision > kMaxPrecision) precision = kMaxPrecision;
  const Dms d = splitRounded(radians * 180.0 / kPi, precision, rounding());
  const CString degrees = padded(d.degrees, 1);
  const CString minutes = padded(d.minutes, 2);
  const CString seconds = secondsText(d);
  bool full = false;
  CString text;
  switch (output()) {
    case RvSt::kOutputAngleDegrees: text = degrees; break;
    case RvSt::kOutputAngleMinutes:
      full = precision < 1;
      text = minutes;
      break;
    case RvSt::kOutputAngleSeconds:
      full = precision < 3;
      text = seconds;
      break;
    default: full = true; break;
  }
  if (full) {
    text = degrees + CString(kDegreeSign);
    if (precision >= 1) text += minutes + CString(kMinuteSign);
    if (precision >= 3) text += seconds + CString(kSecondSign);
    switch (m_format) {
      case RvSt::kAngleFormatDmsD:
        text.Remove(u'.');
        text.Remove(kMinuteSign);
        text.Remove(kSecondSign);
        if (precision >= 1) text.Replace(kDegreeSign, u'.');
        else text.Remove(kDegreeSign);
        break;
      case RvSt::kAngleFormatDmsP:
      case RvSt::kAngleFormatDmsH: {
        const char16_t separator = m_format == RvSt::kAngleFormatDmsP ? u' ' : u'-';
        text.Replace(kDegreeSign, separator);
        text.Replace(kMinuteSign, separator);
        text.Remove(kSecondSign);
        break;
      }
      case RvSt::kAngleFormatDmsA: text.Replace(kDegreeSign, u'd'); break;
      default: break;
    }
  }
  // The sign follows the stored angle, not the rounded text.
  switch (sign()) {
    case RvSt::kSignNegative:
      if (radians < 0.0) text = u"-" + text;
      break;
    case RvSt::kSignBrackets:
      if (radians < 0.0) text = u"(" + text + u")";
      break;
    case RvSt::kSignAlways:
      if (radians < 0.0) text = u"-" + text;
      else if (radians > 0.0) text = u"+" + text;
      break;
    case RvSt::kSignInverted:
      if (radians > 0.0) text = u"-" + text;
      break;
    default: break;
  }
  if (decimalCharacter() == RvSt::kDecimalComma) text.Replace(u'.', u',');
  return text;
}

CString RvStValueAngle::angleText(double radians) const {
  if (!showsDms()) return displayText(valueToUnits(radians));
  return dmsText(radians);
}

CString RvStValueAngle::valueString(double value) const {
  if (isNoValue(value)) return noValueText();
  return angleText(value);
}

CString RvStValueAngle::valueString(const COleVariant& value) const { return valueString(value.dblVal); }

CString RvStValueAngle::valueToPrompt(double value) const {
  if (isNoValue(value)) return noValueText();
  const CString text = valueString(value);
  return showsDms() ? text : text + angleUnitCaption(m_unit);
}

int RvStValueAngle::promptToValue(const CString& text, double& value) const {
  if (text == noValueText()) {
    value = kRvStNoValueDouble;
    return 1;
  }
  CString copy = text;
  const CString suffix = angleUnitCaption(m_unit);
  if (!suffix.IsEmpty()) copy.Replace(suffix, u"");
  if (copy.IsEmpty()) return 0;
  if (!showsDms()) {
    double number = 0.0;
    if (!readPromptNumber(copy, number)) return 0;
    value = isNoValue(number) ? number : unitsToValue(number);
    return 1;
  }
  return readDms(copy, value);
}

int RvStValueAngle::readDms(const CString& text, double& value) const {
  using namespace rvangle;
  CString copy = text;
  double factor = 1.0;
  if (sign() == RvSt::kSignBrackets && !copy.IsEmpty() && copy[copy.GetLength() - 1] == u')') {
    copy.Remove(u'(');
    copy.Remove(u')');
    factor = -1.0;
  }
  if (!copy.IsEmpty() && copy[0] == u'-') {
    copy = copy.Mid(1);
    factor = -factor;
  }
  if (copy.IsEmpty()) return 0;
  if (decimalCharacter() == RvSt::kDecimalComma) copy.Replace(u',', u'.');
  bool plain = true;
  for (int i = 0; i < copy.GetLength(); ++i)
    if (!(copy[i] == u'.' || (copy[i] >= u'0' && copy[i] <= u'9'))) plain = false;
  if (!plain) {
    const auto firstSeparatorToPoint = [&copy](char16_t separator) {
      copy.Remove(u'.');
      const int at = copy.Find(separator);
      if (at >= 0) copy.SetAt(at, u'.');
      copy.Remove(separator);
    };
    switch (m_format) {
      case RvSt::kAngleFormatDmsS:
      case RvSt::kAngleFormatDmsA:
        copy.Remove(u'.');
        copy.Replace(m_format == RvSt::kAngleFormatDmsS ? kDegreeSign : u'd', u'.');
        copy.Remove(kMinuteSign);
        copy.Remove(kSecondSign);
        break;
      case RvSt::kAngleFormatDmsP: firstSeparatorToPoint(u' '); break;
      case RvSt::kAngleFormatDmsH: firstSeparatorToPoint(u'-'); break;
      default: break;
    }
  }
  const int point = copy.Find(u'.');
  int64_t degrees = 0;
  if (point < 0) {
    if (!readWhole(copy, degrees)) return 0;
    value = unitsToValue(factor * static_cast<double>(degrees));
    return 1;
  }
  const CString after = copy.Mid(point + 1);
  if (!readWhole(copy.Left(point), degrees) || after.IsEmpty() || !allDigits(after)) return 0;
  double minutes = 0.0;
  double seconds = 0.0;
  if (after.GetLength() == 1) {
    minutes = 10.0 * (after[0] - u'0');
  } else {
    minutes = 10.0 * (after[0] - u'0') + (after[1] - u'0');
    const CString rest = after.Mid(2);
    if (rest.GetLength() == 1) {
      seconds = 10.0 * (rest[0] - u'0');
    } else if (rest.GetLength() == 2) {
      seconds = 10.0 * (rest[0] - u'0') + (rest[1] - u'0');
    } else if (!rest.IsEmpty() && !rvutStringToDouble(rest.Left(2) + u"." + rest.Mid(2), seconds)) {
      return 0;
    }
  }
  // The sign applies to the whole angle, so that -0.30 is minus thirty minutes.
  value = unitsToValue(factor * (static_cast<double>(degrees) + minutes / 60.0 + seconds / 3600.0));
  return 1;
}

int RvStValueAngle::setAngleFormat(CStringArray& tokens) {
  RvSt::AngleUnitType unit = m_unit;
  RvSt::AngleFormatType format = m_format;
  takeSetting(tokens, unit);
  takeSetting(tokens, format);
  if (!RvStValueDouble::setFormat(tokens)) return 0;
  m_unit = unit;
  m_format = format;
  return 1;
}

void RvStValueAngle::appendAngleTokens(CStringArray& tokens) const {
  tokens.Add(enumValueToString(m_unit));
  tokens.Add(enumValueToString(m_format));
}

int RvStValueAngle::setFormatString(const CString& format) {
  return applyFormatString(*this, format,
                           [](RvStValueAngle& v, CStringArray& tokens) { return v.setAngleFormat(tokens); });
}

int RvStValueAngle::isFormatStringValid(const CString& format) const {
  return RvStValueAngle().setFormatString(format);
}

CString RvStValueAngle::formatString() const {
  CStringArray tokens;
  appendAngleTokens(tokens);
  appendFormatTokens(tokens);
  return composeFormatString(name(), tokens);
}

CString RvStValueAngle::formatStringDefault() { return RvStValueAngle().formatString(); }

// ---- direction ----

RvStValueDirection::RvStValueDirection(const CString& format) { setFormatString(format); }
RvStValue* RvStValueDirection::clone() const { return new RvStValueDirection(*this); }

CString RvStValueDirection::bearingText(RvSt::DirectionBearingType bearing) {
  static const CString kLetters[] = {u"СВ", u"СЗ", u"ЮВ", u"ЮЗ"};
  const int i = static_cast<int>(bearing);
  return i >= 0 && i < 4 ? kLetters[i] : CString();
}

void RvStValueDirection::getBearingValue(double angle, RvSt::DirectionBearingType& bearing, double& acute) const {
  constexpr double kHalfPi = 1.5707963267948966;
  constexpr double kPi = 3.141592653589793;
  constexpr double kThreeHalfPi = 4.71238898038469;
  constexpr double kTwoPi = 6.283185307179586;
  double a = std::fmod(angle, kTwoPi);
  if (a < 0.0) a += kTwoPi;
  if (a >= 0.0 && a < kHalfPi) {
    bearing = RvSt::kBearingNE;
    acute = kHalfPi - a;
  } else if (a >= kHalfPi && a < kPi) {
    bearing = RvSt::kBearingNW;
    acute = a - kHalfPi;
  } else if (a >= kPi && a < kThreeHalfPi) {
    bearing = RvSt::kBearingSW;
    acute = kThreeHalfPi - a;
  } else if (a >= kThreeHalfPi && a < kTwoPi) {
    bearing = RvSt::kBearingSE;
    acute = a - kThreeHalfPi;
  }
}

CString RvStValueDirection::valueString(double value) const {
  if (isNoValue(value)) return noValueText();
  if (m_measurement == RvSt::kMeasureAzimuth) return angleText(value);
  constexpr double kTwoPi = 6.283185307179586;
  double a = std::fmod(rvgeDirectionToAzimuth(value, false, rvangle::kPi / 2.0, true), kTwoPi);
  if (a < 0.0) a += kTwoPi;
  RvSt::DirectionBearingType bearing = RvSt::kBearingNE;
  double acute = 0.0;
  getBearingValue(a, bearing, acute);
  if (output() == RvSt::kOutputDirectionText) return bearingText(bearing);
  if (output() == RvSt::kOutputFull) return bearingText(bearing) + u":" + angleText(acute);
  return angleText(acute);
}

CString RvStValueDirection::valueString(const COleVariant& value) const { return valueString(value.dblVal); }

int RvStValueDirection::setFormatString(const CString& format) {
  return applyFormatString(*this, format, [](RvStValueDirection& v, CStringArray& tokens) {
    RvSt::DirectionMeasurementType measurement = v.m_measurement;
    takeSetting(tokens, measurement);
    if (!v.setAngleFormat(tokens)) return 0;
    v.m_measurement = measurement;
    return 1;
  });
}

int RvStValueDirection::isFormatStringValid(const CString& format) const {
  return RvStValueDirection().setFormatString(format);
}

CString RvStValueDirection::formatString() const {
  CStringArray tokens;
  appendAngleTokens(tokens);
  tokens.Add(enumValueToString(m_measurement));
  appendFormatTokens(tokens);
  return composeFormatString(name(), tokens);
}

CString RvStValueDirection::formatStringDefault() { return RvStValueDirection().formatString(); }
