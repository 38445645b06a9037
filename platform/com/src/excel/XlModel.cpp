/*
 * Converts between what automation callers give and what the model keeps: sheet names are checked,
 * widths turned into pixels and back, and numbers into text and back.
 */
#include "XlModel.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "rvtext.h"

namespace rvcom::xl {

bool validSheetName(const std::u16string& name) {
  if (name.empty() || name.size() > kMaxSheetName) return false;
  if (name.front() == u'\'' || name.back() == u'\'') return false;
  return name.find_first_of(u"[]:*?/\\") == std::u16string::npos;
}

int32_t widthPixels(double width) {
  if (width <= 0) return 0;
  // Both branches meet at width 1, where 1 x 7 + 5 = 12 pixels, the bound widthOfPixels tests.
  if (width < 1.0) return static_cast<int32_t>(width * 12.0 + 0.5);
  return static_cast<int32_t>(width * 7.0 + 0.5) + 5;
}

double widthOfPixels(int32_t pixels) {
  if (pixels <= 12) return std::round(pixels / 12.0 * 100.0) / 100.0;
  return std::round((pixels - 5) / 7.0 * 100.0) / 100.0;
}

std::u16string numberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return rv::fromUtf8(buffer);
}

bool parseNumber(const std::u16string& text, double& value) {
  size_t first = 0, last = text.size();
  while (first < last && rv::isSpace(text[first])) ++first;
  while (last > first && rv::isSpace(text[last - 1])) --last;
  // Blank text is not a number, and value stays untouched on every failure.
  if (first == last || last - first > 64) return false;
  std::string ascii;
  for (size_t i = first; i < last; ++i) {
    const char16_t c = text[i];
    const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E';
    // Keeps out forms strtod would accept, such as "inf" or "0x10".
    if (!allowed) return false;
    ascii += static_cast<char>(c);
  }
  char* end = nullptr;
  const double v = std::strtod(ascii.c_str(), &end);
  if (*end != '\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

}  // namespace rvcom::xl
