/*
 * Turns date text into OLE automation dates and back by way of DateParts, the broken-down form
 * between the two. parseDate reads a calendar date, a time or both into DateParts, checks the
 * ranges once with validDateParts and only then converts with dateFromParts. formatDate goes the
 * other way through partsFromDate. Both directions rest on the same pair of day-count functions
 * and on kOleEpoch, so a change to one of the pair must be matched in the other.
 */
#include "rvcomText.h"

#include "rvtext.h"

#include <cmath>
#include <cstdio>

namespace rvcom {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day is the last day of its year.
  y -= m <= 2;
  // Rounds down for negative years too: -1 gives (-1 - 399) / 400 = -1, not 0, which keeps yoe
  // within 0..399.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // March becomes month 0 and February month 11. For 30 December: (153 * 9 + 2) / 5 + 30 - 1 = 304
  // days after 1 March.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of daysFromCivil, with the same March-based years and 400-year eras.
void civilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days so that dividing by 365 gives the year of the era. The last term
  // matters only on the final day, 146096, which would otherwise give year 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

// Works out to -25569. Subtracting it turns days since 1970 into OLE days, adding it turns them
// back.
const long long kOleEpoch = daysFromCivil(1899, 12, 30);

// The month must be 1..12, as it indexes the table.
int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) return 29;
  return days[month - 1];
}

// Reads 1..maxDigits decimal digits at pos.
bool readNumber(std::u16string_view text, size_t& pos, int maxDigits, int& value) {
  // value is overwritten even when no digit follows. Digits beyond maxDigits stay unread for the
  // caller to reject.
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

// Checks only the shape: 25:99 passes here and is refused by validDateParts. A failure can leave
// parts half filled.
bool parseTime(std::u16string_view text, size_t& pos, DateParts& parts) {
  if (!readNumber(text, pos, 2, parts.hour) || !expect(text, pos, u':') || !readNumber(text, pos, 2, parts.minute))
    return false;
  if (pos < text.size() && text[pos] == u':') {
    ++pos;
    if (!readNumber(text, pos, 2, parts.second)) return false;
    if (pos < text.size() && text[pos] == u'.') {
      ++pos;
      size_t start = pos;
      int fraction = 0;
      if (!readNumber(text, pos, 3, fraction)) return false;
      // Scales a short fraction to milliseconds: ".5" reads 5 from one digit and becomes 500,
      // ".05" becomes 50.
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
  // The number of digits read first picks the format: four mean a leading year, fewer a day or
  // month whose meaning the separator decides.
  if (pos - start == 4) {  // YYYY-MM-DD
    parts.year = a;
    return expect(text, pos, u'-') && readNumber(text, pos, 2, parts.month) && expect(text, pos, u'-') &&
           readNumber(text, pos, 2, parts.day);
  }
  if (pos >= text.size()) return false;
  const char16_t sep = text[pos];
  if (sep != u'.' && sep != u'/') return false;
  ++pos;
  // The second separator must equal the first, so "31.12/2020" fails.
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

// The month is tested before daysInMonth is called, and the short circuit keeps a bad month from
// indexing its table.
bool validDateParts(const DateParts& p) {
  return p.year >= 100 && p.year <= 9999 && p.month >= 1 && p.month <= 12 && p.day >= 1 &&
         p.day <= daysInMonth(p.year, p.month) && p.hour >= 0 && p.hour < 24 && p.minute >= 0 && p.minute < 60 &&
         p.second >= 0 && p.second < 60 && p.millisecond >= 0 && p.millisecond < 1000;
}

// Expects parts that passed validDateParts. Before the epoch the time is subtracted: 1899-12-29
// 06:00 is day -1 with time 0.25, giving -1.25.
DATE dateFromParts(const DateParts& p) {
  const double days = static_cast<double>(daysFromCivil(p.year, p.month, p.day) - kOleEpoch);
  const double time = (p.hour * 3600.0 + p.minute * 60.0 + p.second + p.millisecond / 1000.0) / 86400.0;
  return days >= 0 ? days + time : days - time;
}

DateParts partsFromDate(DATE date) {
  double whole = std::trunc(date);
  // The fraction counts by magnitude, so -1.25 gives day -1 and 21600000 ms, which is 06:00.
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

// Strips spaces and tabs only. The result points into the caller's text and is valid no longer
// than that.
std::u16string_view trim(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

bool parseDate(std::u16string_view text, DATE& out) {
  text = trim(text);
  DateParts parts;
  size_t pos = 0;
  // A colon in second or third place means a time with a one- or two-digit hour. The size test
  // guards text[2]; "1:2" is the shortest time. The date then stays at the DateParts default, day
  // 0, so the result is just the fraction.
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
  // Leftover text fails the whole parse, and out is written only on success.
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
  // Milliseconds also set hasTime, so the fraction always follows a written time.
  if (p.millisecond) std::snprintf(buf + n, sizeof buf - n, ".%03d", p.millisecond);
  return rv::fromUtf8(buf);
}

}  // namespace rvcom
