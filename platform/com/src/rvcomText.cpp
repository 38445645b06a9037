#include "rvcomText.h"

#include <cmath>
#include <cstdio>

namespace rvcom {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void appendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
    return;
  }
  c -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (c >> 10));
  out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
}

// Days from 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

const long long kOleEpoch = daysFromCivil(1899, 12, 30);

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return days[month - 1];
}

// Reads 1..maxDigits decimal digits at pos.
bool readNumber(std::u16string_view text, size_t& pos, int maxDigits, int& value) {
  value = 0;
  int digits = 0;
  while (pos < text.size() && digits < maxDigits && text[pos] >= u'0' && text[pos] <= u'9') {
    value = value * 10 + (text[pos] - u'0');
    ++pos;
    ++digits;
  }
  return digits > 0;
}

bool expect(std::u16string_view text, size_t& pos, char16_t c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

bool parseTime(std::u16string_view text, size_t& pos, DateParts& parts) {
  if (!readNumber(text, pos, 2, parts.hour) || !expect(text, pos, u':') ||
      !readNumber(text, pos, 2, parts.minute))
    return false;
  if (pos < text.size() && text[pos] == u':') {
    ++pos;
    if (!readNumber(text, pos, 2, parts.second)) return false;
    if (pos < text.size() && text[pos] == u'.') {
      ++pos;
      size_t start = pos;
      int fraction = 0;
      if (!readNumber(text, pos, 3, fraction)) return false;
      for (size_t n = pos - start; n < 3; ++n) fraction *= 10;
      parts.millisecond = fraction;
    }
  }
  return true;
}

bool parseCalendarDate(std::u16string_view text, size_t& pos, DateParts& parts) {
  int a = 0, b = 0, c = 0;
  const size_t start = pos;
  if (!readNumber(text, pos, 4, a)) return false;
  if (pos - start == 4) {  // YYYY-MM-DD
    parts.year = a;
    return expect(text, pos, u'-') && readNumber(text, pos, 2, parts.month) && expect(text, pos, u'-') &&
           readNumber(text, pos, 2, parts.day);
  }
  if (pos >= text.size()) return false;
  const char16_t sep = text[pos];
  if (sep != u'.' && sep != u'/') return false;
  ++pos;
  if (!readNumber(text, pos, 2, b) || !expect(text, pos, sep)) return false;
  const size_t yearStart = pos;
  if (!readNumber(text, pos, 4, c) || pos - yearStart != 4) return false;
  parts.year = c;
  if (sep == u'.') {  // DD.MM.YYYY
    parts.day = a;
    parts.month = b;
  } else {  // MM/DD/YYYY
    parts.month = a;
    parts.day = b;
  }
  return true;
}

}  // namespace

std::string toUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : codePoints(text)) appendUtf8(out, c);
  return out;
}

std::u16string fromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      c = lead & 0x07;
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= text.size()) {
        ok = false;
        break;
      }
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      out += kReplacement;
      ++i;
      continue;
    }
    appendUtf16(out, c);
    i += extra + 1;
  }
  return out;
}

std::u32string codePoints(std::u16string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out += static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out += kReplacement;
    } else {
      out += u;
    }
  }
  return out;
}

char32_t foldCase(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;      // Latin-1 capitals
  if (c >= 0x410 && c <= 0x42F) return c + 32;                 // А..Я
  if (c >= 0x400 && c <= 0x40F) return c + 80;                 // Ѐ..Џ
  return c;
}

int compareNoCase(std::u16string_view a, std::u16string_view b) {
  const std::u32string x = codePoints(a);
  const std::u32string y = codePoints(b);
  const size_t n = x.size() < y.size() ? x.size() : y.size();
  for (size_t i = 0; i < n; ++i) {
    const char32_t p = foldCase(x[i]);
    const char32_t q = foldCase(y[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  if (x.size() == y.size()) return 0;
  return x.size() < y.size() ? -1 : 1;
}

bool validDateParts(const DateParts& p) {
  return p.year >= 100 && p.year <= 9999 && p.month >= 1 && p.month <= 12 && p.day >= 1 &&
         p.day <= daysInMonth(p.year, p.month) && p.hour >= 0 && p.hour < 24 && p.minute >= 0 &&
         p.minute < 60 && p.second >= 0 && p.second < 60 && p.millisecond >= 0 && p.millisecond < 1000;
}

DATE dateFromParts(const DateParts& p) {
  const double days = static_cast<double>(daysFromCivil(p.year, p.month, p.day) - kOleEpoch);
  const double time = (p.hour * 3600.0 + p.minute * 60.0 + p.second + p.millisecond / 1000.0) / 86400.0;
  return days >= 0 ? days + time : days - time;
}

DateParts partsFromDate(DATE date) {
  double whole = std::trunc(date);
  long long ms = std::llround(std::fabs(date - whole) * 86400000.0);
  if (ms >= 86400000) {
    ms = 0;
    whole += date < 0 ? -1 : 1;
  }
  DateParts p;
  civilFromDays(static_cast<long long>(whole) + kOleEpoch, p.year, p.month, p.day);
  p.hour = static_cast<int>(ms / 3600000);
  p.minute = static_cast<int>(ms / 60000 % 60);
  p.second = static_cast<int>(ms / 1000 % 60);
  p.millisecond = static_cast<int>(ms % 1000);
  return p;
}

std::u16string_view trim(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

bool parseDate(std::u16string_view text, DATE& out) {
  text = trim(text);
  DateParts parts;
  size_t pos = 0;
  const bool timeOnly = text.size() >= 3 && (text[1] == u':' || text[2] == u':');
  if (timeOnly) {
    if (!parseTime(text, pos, parts)) return false;
  } else {
    if (!parseCalendarDate(text, pos, parts)) return false;
    if (pos < text.size() && (text[pos] == u' ' || text[pos] == u'T')) {
      while (pos < text.size() && text[pos] == u' ') ++pos;
      if (pos < text.size() && text[pos] == u'T') ++pos;
      if (!parseTime(text, pos, parts)) return false;
    }
  }
  if (pos != text.size() || !validDateParts(parts)) return false;
  out = dateFromParts(parts);
  return true;
}

std::u16string formatDate(DATE date, bool alwaysTime) {
  const DateParts p = partsFromDate(date);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", p.year, p.month, p.day);
  const bool hasTime = p.hour || p.minute || p.second || p.millisecond;
  if (alwaysTime || hasTime) n += std::snprintf(buf + n, sizeof buf - n, " %02d:%02d:%02d", p.hour, p.minute, p.second);
  if (p.millisecond) std::snprintf(buf + n, sizeof buf - n, ".%03d", p.millisecond);
  return fromUtf8(buf);
}

}  // namespace rvcom
