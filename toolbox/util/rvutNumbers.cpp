// Number and text conversion: parsers, formatting, rounding, comparison, sorting and search.
#include "rvutNumbers.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include "tchar.h"

namespace {

constexpr int kMaxFractionDigits = 307;  // the 308th fraction digit refuses a text
constexpr int kMaxExponent = 308;
// Enough decimals to write any double in full; more would only add zeros.
constexpr int kMaxFormatDecimals = 340;
constexpr int kSignificantDecimals = 9;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isExponentLetter(char16_t c) { return c == u'e' || c == u'E' || c == u'd' || c == u'D'; }

// True when the text begins with two or more of `c`.
bool leadingRun(const CString& text, char16_t c) { return text.GetLength() >= 2 && text[0] == c && text[1] == c; }

bool onlyOf(const CString& text, const char16_t* set) {
  return text.SpanIncluding(set).GetLength() == text.GetLength();
}

double readNumber(const std::string& ascii) { return std::strtod(ascii.c_str(), nullptr); }

int clampToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

// The shortest decimal that reads back as |x|: its significant digits and the power of ten of the first.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal shortestDecimal(double magnitude) {
  char text[64];
  auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  const std::string s(text, result.ptr);
  const size_t e = s.find('e');
  Decimal d;
  for (size_t i = 0; i < e; ++i)
    if (s[i] != '.') d.digits += s[i];
  d.exponent = std::atoi(s.c_str() + e + 1);
  return d;
}

// Adds one unit in the last place of a digit string; a carry out of the first digit prefixes "1".
// Returns true when the string grew.
bool incrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

std::string formatFixed(double x, int decimals) {
  CString format;
  format.Format(u"%%.%df", std::clamp(decimals, 0, kMaxFormatDecimals));
  CString text;
  text.Format(format.GetString(), x);
  return text.ToUtf8();
}

CString fixedText(double x, int decimals) { return CString::FromUtf8(formatFixed(x, decimals)); }

// Validates the strict form; on success `ascii` holds the number without sign in C notation and
// `exponent` the exponent read (0 without one).
enum class StrictResult { kRefused, kNumber };

StrictResult readStrict(const CString& body, std::string& ascii, int& exponent) {
  const int n = body.GetLength();
  int i = 0;
  std::string integer, fraction;
  while (i < n && isDigit(body[i])) integer += char(body[i++]);
  if (i < n && body[i] != u'.' && !isExponentLetter(body[i])) return StrictResult::kRefused;
  if (i < n && body[i] == u'.') {
    ++i;
    while (i < n && isDigit(body[i])) {
      if (static_cast<int>(fraction.size()) == kMaxFractionDigits) return StrictResult::kRefused;
      fraction += char(body[i++]);
    }
    if (i < n && !isExponentLetter(body[i])) return StrictResult::kRefused;
  }
  if (integer.empty() && fraction.empty()) return StrictResult::kRefused;
  if (!integer.empty() && !std::isfinite(readNumber(integer))) return StrictResult::kRefused;
  ascii = (integer.empty() ? std::string("0") : integer) + "." + fraction;
  exponent = 0;
  if (i == n) return StrictResult::kNumber;
  ++i;  // the exponent letter
  int expSign = 1;
  if (i < n && (body[i] == u'-' || body[i] == u'+')) expSign = body[i++] == u'-' ? -1 : 1;
  if (i == n) return StrictResult::kRefused;
  int magnitude = 0;
  for (; i < n; ++i) {
    if (!isDigit(body[i])) return StrictResult::kRefused;
    magnitude = magnitude * 10 + (body[i] - u'0');
    if (magnitude > kMaxExponent) return StrictResult::kRefused;
  }
  exponent = expSign * magnitude;
  ascii += "e" + std::to_string(exponent);
  return StrictResult::kNumber;
}

int compareInts(int64_t a, int64_t b) { return a < b ? -1 : (a == b ? 0 : 1); }

// A total order for sorting: numbers ascending, not-a-number after every number.
bool doubleBefore(double a, double b) {
  if (std::isnan(a)) return false;
  if (std::isnan(b)) return true;
  return a < b;
}

template <class T>
T searchSorted(T key, const T* items, T count) {
  if (items == nullptr || count <= 0) return -1;
  const T* end = items + count;
  const T* found = std::lower_bound(items, end, key);
  return found != end && *found == key ? static_cast<T>(found - items) : T(-1);
}

}  // namespace

bool rvutStrToDouble(const CString& text, double& value, bool commaAsPoint) {
  CString t = text;
  if (commaAsPoint) t.Replace(u',', u'.');
  if (t.IsEmpty() || !onlyOf(t, u"+-.0123456789")) return false;
  if (leadingRun(t, u'-') || leadingRun(t, u'+') || leadingRun(t, u'.')) return false;
  value = _wtof(t);
  return true;
}

bool rvutStrToInt(const CString& text, int& value) {
  if (text.IsEmpty() || !onlyOf(text, u"+-0123456789")) return false;
  if (leadingRun(text, u'-') || leadingRun(text, u'+')) return false;
  value = _wtoi(text);
  return true;
}

bool rvutStringToDouble(const CString& text, double& value) {
  CString body = text;
  body.Trim();
  if (body.IsEmpty()) return false;
  double sign = 1.0;
  if (body[0] == u'-' || body[0] == u'+') {
    sign = body[0] == u'-' ? -1.0 : 1.0;
    body.Delete(0);
  }
  if (body.IsEmpty()) return false;
  std::string ascii;
  int exponent = 0;
  if (readStrict(body, ascii, exponent) == StrictResult::kRefused) return false;
  // The whole text is read at once, so the value is the double nearest to the decimal written.
  const double result = sign * readNumber(ascii);
  value = result;
  if (!std::isfinite(result)) return false;
  // A power of ten below the normal range (10^-308), or a result there, counts as a denormal operand.
  if (exponent <= -kMaxExponent) return false;
  return result == 0.0 || std::fabs(result) >= DBL_MIN;
}

double rvutRoundDouble(double x, int decimals) {
  if (x == 0.0) return 0.0;
  if (!std::isfinite(x) || decimals < 0) return x;
  const Decimal d = shortestDecimal(std::fabs(x));
  // Digits at positions below `keep` stand for 10^-decimals or more; the first dropped one decides.
  const long long keepLong = static_cast<long long>(d.exponent) + decimals + 1;
  if (keepLong >= static_cast<long long>(d.digits.size())) return x;
  const int keep = static_cast<int>(keepLong);
  const bool up = keep >= 0 && d.digits[keep] >= '5';
  std::string kept = keep > 0 ? d.digits.substr(0, keep) : std::string();
  int lastPower = -decimals;  // the power of ten of the last kept digit
  if (up) {
    if (kept.empty()) kept = "0";
    incrementDigits(kept);
  }
  if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) return 0.0;
  const double magnitude = readNumber(kept + "e" + std::to_string(lastPower));
  return x < 0 ? -magnitude : magnitude;
}

CString rvutDoubleToStr(double x, int decimals, bool round) {
  if (round) x = rvutRoundDouble(x, decimals);
  return fixedText(x, decimals);
}

CString rvutIntToStr(int value, int width) {
  CString format;
  format.Format(u"%%%dd", width);
  CString text;
  text.Format(format.GetString(), value);
  return text;
}

CString rvutSignificantDoubleToStr(double x) {
  const double v = _wtof(rvutDoubleToStr(x, kSignificantDecimals, true));
  for (int p = 0; p <= kSignificantDecimals; ++p) {
    CString text = fixedText(v, p);
    if (_wtof(text) == v) return text;
  }
  return fixedText(v, kSignificantDecimals);
}

int rvutDoubleToInt(double x) {
  if (std::isnan(x)) return 0;
  double whole = 0.0;
  const double fraction = std::modf(x, &whole);
  if (fraction > 0.5) whole += 1.0;
  else if (fraction < -0.5) whole -= 1.0;
  return clampToInt(whole);
}

double rvutTrimDouble(double x, int decimals) { return _wtof(rvutDoubleToStr(x, decimals, true)); }

int rvutRound(double x, int decimals) {
  const double v = rvutTrimDouble(x, decimals);
  if (std::isnan(v)) return 0;
  const double c = std::trunc(v);
  if (std::fabs(v - c) < 0.5) return clampToInt(c);
  return clampToInt(v < 0 ? c - 1.0 : c + 1.0);
}

int rvutCompareValues(const CString& a, const CString& b, bool asText) {
  double va = 0.0, vb = 0.0;
  if (asText || !rvutStringToDouble(a, va) || !rvutStringToDouble(b, vb)) return a.CompareNoCase(b);
  if (std::fabs(va - vb) <= DBL_EPSILON) return 0;
  return va < vb ? -1 : 1;
}

CString rvutStringFormat(const ACHAR* format, ...) {
  CString text;
  if (format == nullptr) return text;
  va_list args;
  va_start(args, format);
  text.FormatV(format, args);
  va_end(args);
  return text;
}

CString rvutLinearToString(double value) { return fixedText(value, 4); }
CString rvutElevationToString(double value) { return rvutLinearToString(value); }
CString rvutCoordinateToString(double value) { return rvutLinearToString(value); }

int rvutIntCmp(int a, int b) { return compareInts(a, b); }

int rvutDblCmp(double a, double b) {
  if (a < b) return -1;
  return a == b ? 0 : 1;
}

void rvutQSortDouble(AcArray<double>& items) {
  if (items.length() <= 0) return;
  std::sort(items.asArrayPtr(), items.asArrayPtr() + items.length(), doubleBefore);
}

void rvutQSort(int* items, int count) {
  if (items == nullptr || count <= 0) return;
  std::sort(items, items + count);
}

void rvutQSort(int64_t* items, int64_t count) {
  if (items == nullptr || count <= 0) return;
  std::sort(items, items + count);
}

int rvutBSearch(int key, const int* items, int count) { return searchSorted<int>(key, items, count); }

int64_t rvutBSearch(int64_t key, const int64_t* items, int64_t count) {
  return searchSorted<int64_t>(key, items, count);
}
