// Angle texts of the host: writing an angle in decimal degrees, degrees-minutes-seconds, grads or
// radians with the host's precision rules, and reading such texts (and keyboard forms) back.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "acedads.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "rvtext.h"

namespace {

constexpr double kAcdbAnglesPi = 3.14159265358979323846;
constexpr int kDegrees = 0;
constexpr int kDegMinSec = 1;
constexpr int kGrads = 2;
constexpr int kRadians = 3;
constexpr int kMaxPrecision = 13;  // beyond it the steps of a circle outgrow a double's digits
constexpr char16_t kDegreeSign = u'\u00B0';

int currentAngleUnit() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->aunits() : kDegrees;
}

int currentAnglePrecision() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->auprec() : 0;
}

double reducedToCircle(double rad) {
  double r = std::fmod(rad, 2 * kAcdbAnglesPi);
  return r < 0 ? r + 2 * kAcdbAnglesPi : r;
}

std::int64_t pow10(int n) {
  std::int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// A whole number of at least `width` digits, filled with leading zeros.
std::string zeroPadded(std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
  return digits;
}

// A value in a unit of `perCircle` to the circle, rounded to `prec` decimals, written with a unit
// letter; a value that rounds to the full circle is written as 0.
std::string decimalText(double rad, double perCircle, int prec, const char* letter) {
  const std::int64_t scale = pow10(prec);
  std::int64_t steps = std::llround(reducedToCircle(rad) / (2 * kAcdbAnglesPi) * perCircle * double(scale));
  const std::int64_t circle = std::llround(perCircle) * scale;
  if (steps >= circle) steps -= circle;
  std::string text = std::to_string(steps / scale);
  if (prec > 0) text += "." + zeroPadded(steps % scale, prec);
  return text + letter;
}

// Degrees, minutes and seconds: the angle is counted in the smallest step the precision shows (a
// degree, ten minutes, a minute, ten seconds, a second or a fraction of one), rounded, then split.
std::string dmsText(double rad, int prec) {
  const double degrees = reducedToCircle(rad) * 180.0 / kAcdbAnglesPi;
  const std::int64_t fraction = prec >= 5 ? pow10(prec - 4) : 1;
  // Length of one step in ticks, where a tick is the smallest unit written at this precision.
  static constexpr std::int64_t kStepTicks[] = {1, 10, 1, 10, 1};
  std::int64_t ticksPerDegree = prec == 0 ? 1 : prec <= 2 ? 60 : 3600 * fraction;
  const std::int64_t stepTicks = prec <= 4 ? kStepTicks[prec] : 1;
  std::int64_t steps = std::llround(degrees * double(ticksPerDegree) / double(stepTicks));
  std::int64_t ticks = steps * stepTicks;
  if (ticks >= 360 * ticksPerDegree) ticks -= 360 * ticksPerDegree;
  if (prec == 0) return std::to_string(ticks) + "d";
  if (prec <= 2) return std::to_string(ticks / 60) + "d" + zeroPadded(ticks % 60, 2) + "'";
  const std::int64_t seconds = ticks / fraction;
  std::string text =
      std::to_string(seconds / 3600) + "d" + zeroPadded(seconds / 60 % 60, 2) + "'" + zeroPadded(seconds % 60, 2);
  if (prec >= 5) text += "." + zeroPadded(ticks % fraction, prec - 4);
  return text + "\"";
}

// Reads an unsigned decimal number (digits with at most one point, at least one digit) at `pos`.
std::optional<double> readNumber(const std::u16string& s, size_t& pos) {
  std::string ascii;
  bool point = false;
  bool digit = false;
  for (; pos < s.size(); ++pos) {
    char16_t c = s[pos];
    if (c >= u'0' && c <= u'9') {
      digit = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      break;
    }
    ascii += char(c);
  }
  if (!digit) return std::nullopt;
  double value = 0;
  // The point whatever the locale; a number too large for a double is no angle.
  auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool consume(const std::u16string& s, size_t& pos, char16_t c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// Degrees [d or degree sign [minutes ' [seconds ["]]]] into degrees.
std::optional<double> readDms(const std::u16string& s, size_t& pos) {
  std::optional<double> degrees = readNumber(s, pos);
  if (!degrees) return std::nullopt;
  if (!consume(s, pos, u'd') && !consume(s, pos, u'D') && !consume(s, pos, kDegreeSign)) return degrees;
  if (pos == s.size()) return degrees;
  std::optional<double> minutes = readNumber(s, pos);
  if (!minutes || !consume(s, pos, u'\'')) return std::nullopt;
  if (pos == s.size()) return *degrees + *minutes / 60.0;
  std::optional<double> seconds = readNumber(s, pos);
  if (!seconds) return std::nullopt;
  consume(s, pos, u'"');
  return *degrees + *minutes / 60.0 + *seconds / 3600.0;
}

// The angle in radians, or nothing when the text is not an angle of the unit.
std::optional<double> readAngle(const ACHAR* str, int unit) {
  if (unit == -1) unit = currentAngleUnit();
  std::u16string s(str);
  while (!s.empty() && rv::isSpace(s.back())) s.pop_back();
  size_t pos = 0;
  while (pos < s.size() && rv::isSpace(s[pos])) ++pos;
  double sign = 1;
  if (consume(s, pos, u'-')) sign = -1;
  else consume(s, pos, u'+');
  std::optional<double> value;
  switch (unit) {
    case kDegrees:
      value = readNumber(s, pos);
      if (value) value = *value * kAcdbAnglesPi / 180.0;
      break;
    case kDegMinSec:
      value = readDms(s, pos);
      if (value) value = *value * kAcdbAnglesPi / 180.0;
      break;
    case kGrads:
      value = readNumber(s, pos);
      if (value && !consume(s, pos, u'g')) consume(s, pos, u'G');
      if (value) value = *value * kAcdbAnglesPi / 200.0;
      break;
    case kRadians:
      value = readNumber(s, pos);
      if (value && !consume(s, pos, u'r')) consume(s, pos, u'R');
      break;
    default: return std::nullopt;
  }
  if (!value || pos != s.size()) return std::nullopt;
  return sign * *value;
}

}  // namespace

int acdbAngToS(double v, int unit, int prec, ACHAR* str, size_t nBufLen) {
  if (str == nullptr || nBufLen == 0) return RTERROR;
  str[0] = 0;
  if (unit == -1) unit = currentAngleUnit();
  if (prec == -1) prec = currentAnglePrecision();
  if (prec < 0 || prec > kMaxPrecision || !std::isfinite(v)) return RTERROR;
  std::string text;
  switch (unit) {
    case kDegrees: text = decimalText(v, 360.0, prec, ""); break;
    case kDegMinSec: text = dmsText(v, prec); break;
    case kGrads: text = decimalText(v, 400.0, prec, "g"); break;
    case kRadians: text = decimalText(v, 2 * kAcdbAnglesPi, prec, "r"); break;
    default: return RTERROR;
  }
  if (text.size() + 1 > nBufLen) return RTERROR;
  for (size_t i = 0; i < text.size(); ++i) str[i] = char16_t(text[i]);
  str[text.size()] = 0;
  return RTNORM;
}

int acdbRawAngToF(const ACHAR* str, int unit, double* v) {
  if (str == nullptr || v == nullptr) return RTERROR;
  std::optional<double> angle = readAngle(str, unit);
  if (!angle) return RTERROR;
  *v = *angle;
  return RTNORM;
}

int acdbAngToF(const ACHAR* str, int unit, double* v) {
  double raw = 0;
  int rc = acdbRawAngToF(str, unit, &raw);
  if (rc != RTNORM) return rc;
  *v = std::fmod(raw, 2 * kAcdbAnglesPi);
  return RTNORM;
}

void acutPolar(const ads_point pt, ads_real angle, ads_real dist, ads_point result) {
  const double x = pt[0] + dist * std::cos(angle);
  const double y = pt[1] + dist * std::sin(angle);
  result[2] = pt[2];
  result[0] = x;
  result[1] = y;
}

ads_real acutAngle(const ads_point pt1, const ads_point pt2) {
  double a = std::atan2(pt2[1] - pt1[1], pt2[0] - pt1[0]);
  return a < 0 ? a + 2 * kAcdbAnglesPi : a;
}

ads_real acutDistance(const ads_point pt1, const ads_point pt2) {
  return std::sqrt((pt2[0] - pt1[0]) * (pt2[0] - pt1[0]) + (pt2[1] - pt1[1]) * (pt2[1] - pt1[1]) +
                   (pt2[2] - pt1[2]) * (pt2[2] - pt1[2]));
}
