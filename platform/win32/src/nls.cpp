// National-language support for the Russian user: collation (CompareStringW), the local and system
// time, and dates written by pictures (GetDateFormatW).
#include <chrono>
#include <cstring>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

#include "rvclock.h"
#include "rvsourcedate.h"
#include "rvtime.h"
#include "rvtext.h"
#include "windows.h"

namespace {

// Flags CompareStringW accepts; the width and kana flags change nothing in Cyrillic and Latin text.
constexpr DWORD kCompareFlags = NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS | LINGUISTIC_IGNORECASE |
                                LINGUISTIC_IGNOREDIACRITIC | SORT_STRINGSORT | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH |
                                NORM_LINGUISTIC_CASING;

// A length of -1 means the text ends at its first zero. With an explicit length no terminator is
// needed and zeros inside count as text; a length of 0 gives an empty view.
bool textOf(LPCWSTR text, int length, std::u16string_view& out) {
  if (text == nullptr || length < -1) return false;
  out = length == -1 ? std::u16string_view(text) : std::u16string_view(text, static_cast<size_t>(length));
  return true;
}

}  // namespace

// The locale is ignored. The results 1, 2 and 3 stand for less, equal and greater, which leaves 0
// free to report failure; callers subtract 2 to get the usual sign.
int CompareStringW(LCID, DWORD flags, LPCWSTR text1, int length1, LPCWSTR text2, int length2) {
  std::u16string_view a, b;
  if (!textOf(text1, length1, a) || !textOf(text2, length2, b)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if ((flags & ~kCompareFlags) != 0) {
    SetLastError(ERROR_INVALID_FLAGS);
    return 0;
  }
  unsigned options = 0;
  // The NORM_ and LINGUISTIC_ forms of a flag lead to the same option. Flags accepted above but
  // not tested here have no effect on the order.
  if ((flags & (NORM_IGNORECASE | LINGUISTIC_IGNORECASE)) != 0) options |= rv::kCollateIgnoreCase;
  if ((flags & (NORM_IGNORENONSPACE | LINGUISTIC_IGNOREDIACRITIC)) != 0) options |= rv::kCollateIgnoreDiacritics;
  if ((flags & NORM_IGNORESYMBOLS) != 0) options |= rv::kCollateIgnoreSymbols;
  if ((flags & SORT_STRINGSORT) != 0) options |= rv::kCollateStringSort;
  const int c = rv::collate(a, b, options);
  return c < 0 ? CSTR_LESS_THAN : (c > 0 ? CSTR_GREATER_THAN : CSTR_EQUAL);
}

namespace {

// std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 becomes 2024 and
// month 1. Weekdays count from Sunday as 0 in both.
SYSTEMTIME systemTimeOf(const std::tm& t, int milliseconds) {
  SYSTEMTIME s{};
  s.wYear = static_cast<WORD>(t.tm_year + 1900);
  s.wMonth = static_cast<WORD>(t.tm_mon + 1);
  s.wDayOfWeek = static_cast<WORD>(t.tm_wday);
  s.wDay = static_cast<WORD>(t.tm_mday);
  s.wHour = static_cast<WORD>(t.tm_hour);
  s.wMinute = static_cast<WORD>(t.tm_min);
  s.wSecond = static_cast<WORD>(t.tm_sec);
  s.wMilliseconds = static_cast<WORD>(milliseconds);
  return s;
}

// The time a test has set (rvclock.h); process-wide, as the machine's clock is. It comes before
// SOURCE_DATE_EPOCH (rvsourcedate.h), which comes before the machine's clock.
std::mutex g_setClockMutex;
std::optional<SYSTEMTIME> g_setClock;

// A clock set by a test is returned unchanged whether local or system time is asked for, so no
// zone offset lies between the two. A null pointer is ignored.
void nowAs(LPSYSTEMTIME time, bool local) {
  if (time == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(g_setClockMutex);
    if (g_setClock) {
      *time = *g_setClock;
      return;
    }
  }
  std::tm t{};
  // A fixed epoch is broken down as UTC even for local time, so the result does not depend on the
  // time zone of the machine. Its milliseconds are zero.
  if (const std::optional<int64_t> fixed = rvSourceDate::epoch()) {
    const std::time_t seconds = static_cast<std::time_t>(*fixed);
    gmtime_r(&seconds, &t);
    *time = systemTimeOf(t, 0);
    return;
  }
  using namespace std::chrono;
  // Seconds and milliseconds come from this one reading; two readings could fall on either side of
  // a second and disagree.
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  if (local) localtime_r(&seconds, &t);
  else gmtime_r(&seconds, &t);
  *time = systemTimeOf(t, ms);
}

}  // namespace

void GetLocalTime(LPSYSTEMTIME time) { nowAs(time, true); }
void GetSystemTime(LPSYSTEMTIME time) { nowAs(time, false); }

// Goes through GetSystemTime, so a set clock or a fixed epoch governs this too. timegm reads the
// fields as UTC, the inverse of gmtime_r, and the milliseconds are lost.
std::time_t _time64(std::time_t* destination) {
  SYSTEMTIME now{};
  GetSystemTime(&now);
  std::tm t{};
  t.tm_year = now.wYear - 1900;
  t.tm_mon = now.wMonth - 1;
  t.tm_mday = now.wDay;
  t.tm_hour = now.wHour;
  t.tm_min = now.wMinute;
  t.tm_sec = now.wSecond;
  const std::time_t seconds = timegm(&t);
  if (destination != nullptr) *destination = seconds;
  return seconds;
}

namespace rvClock {

// The clock then stands still at this value until the next set() or reset(). The fields are not
// checked.
void set(const SYSTEMTIME& local) {
  std::lock_guard<std::mutex> lock(g_setClockMutex);
  g_setClock = local;
}

void reset() {
  std::lock_guard<std::mutex> lock(g_setClockMutex);
  g_setClock.reset();
}

}  // namespace rvClock

namespace {

// The nominative names, for pictures without a day number, as in "март 2024"; with one, the
// genitive table below gives "5 марта 2024".
constexpr const char16_t* kRuMonths[12] = {u"январь", u"февраль", u"март",     u"апрель",  u"май",    u"июнь",
                                           u"июль",   u"август",  u"сентябрь", u"октябрь", u"ноябрь", u"декабрь"};
constexpr const char16_t* kRuMonthsGenitive[12] = {u"января",   u"февраля", u"марта",  u"апреля",
                                                   u"мая",      u"июня",    u"июля",   u"августа",
                                                   u"сентября", u"октября", u"ноября", u"декабря"};
constexpr const char16_t* kRuMonthsShort[12] = {u"янв", u"фев", u"мар", u"апр", u"май", u"июн",
                                                u"июл", u"авг", u"сен", u"окт", u"ноя", u"дек"};
// Starts with Sunday because dayOfWeek() returns 0 for it; the short names below keep the same
// order.
constexpr const char16_t* kRuDays[7] = {u"воскресенье", u"понедельник", u"вторник", u"среда",
                                        u"четверг",     u"пятница",     u"суббота"};
constexpr const char16_t* kRuDaysShort[7] = {u"Вс", u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб"};
constexpr const char16_t* kRuEra = u"н. э.";

// The pictures of a Russian user who has changed nothing.
constexpr const char16_t* kShortDatePicture = u"dd.MM.yyyy";
constexpr const char16_t* kLongDatePicture = u"d MMMM yyyy 'г.'";
constexpr const char16_t* kYearMonthPicture = u"MMMM yyyy";

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table.
int daysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

// The Gregorian dates Windows accepts.
bool validDate(const SYSTEMTIME& d) {
  // The month is tested before daysInMonth() uses it as an index. The structure's own weekday is
  // not checked, because writeDate() works it out from the date.
  if (d.wYear < 1601 || d.wYear > 30827 || d.wMonth < 1 || d.wMonth > 12) return false;
  return d.wDay >= 1 && d.wDay <= daysInMonth(d.wYear, d.wMonth);
}

// 0 Sunday ... 6 Saturday (Sakamoto's rule).
int dayOfWeek(int y, int m, int d) {
  static const int kShift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, so that a leap day affects only the dates
  // after it. For 1 January 2024, y is 2023 and the sum is 2023 + 505 - 20 + 5 + 0 + 1 = 2514,
  // which leaves 1, Monday.
  if (m < 3) y -= 1;
  return (y + y / 4 - y / 100 + y / 400 + kShift[m - 1] + d) % 7;
}

// Pads with zeros but never cuts: 5 with two digits gives "05", and 2024 with one digit stays
// "2024".
std::u16string number(int value, int minDigits) {
  std::u16string digits = rv::fromUtf8(std::to_string(value));
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), u'0');
  return digits;
}

// Whether the picture writes a day number (d or dd outside quotes): the month's name then takes the
// genitive, as Russian writes dates.
bool hasDayNumber(std::u16string_view picture) {
  // A doubled quote flips this twice and so changes nothing, which agrees with how writeDate()
  // treats it.
  bool quoted = false;
  for (size_t i = 0; i < picture.size();) {
    if (picture[i] == u'\'') {
      quoted = !quoted;
      ++i;
      continue;
    }
    size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == picture[i]) ++run;
    // Longer runs are weekday names and do not count: "dddd, MMMM" keeps the nominative, while "d
    // MMMM" takes the genitive.
    if (!quoted && picture[i] == u'd' && run <= 2) return true;
    i += run;
  }
  return false;
}

// The date must have a month from 1 to 12, because it indexes the name tables without a check.
std::u16string writeDate(std::u16string_view picture, const SYSTEMTIME& date) {
  const bool genitive = hasDayNumber(picture);
  const int month = date.wMonth - 1;
  std::u16string out;
  for (size_t i = 0; i < picture.size();) {
    const char16_t c = picture[i];
    if (c == u'\'') {
      // Quoted text as it stands; '' inside or outside quotes is one quote; an open quote runs to the end.
      ++i;
      if (i < picture.size() && picture[i] == u'\'') {
        out.push_back(u'\'');
        ++i;
        continue;
      }
      while (i < picture.size()) {
        if (picture[i] == u'\'') {
          // A doubled quote inside quoted text writes one quote and does not close it, so
          // 'o''clock' comes out as o'clock.
          if (i + 1 < picture.size() && picture[i + 1] == u'\'') {
            out.push_back(u'\'');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        out.push_back(picture[i++]);
      }
      continue;
    }
    // The length of a run of one letter picks the form. For Tuesday 5 March 2024, d gives "5", dd
    // "05", ddd "Вт" and dddd "вторник"; runs longer than four act as four.
    size_t run = 1;
    while (i + run < picture.size() && picture[i + run] == c) ++run;
    i += run;
    switch (c) {
      case u'd':
        if (run <= 2) out += number(date.wDay, static_cast<int>(run));
        else out += (run == 3 ? kRuDaysShort : kRuDays)[dayOfWeek(date.wYear, date.wMonth, date.wDay)];
        break;
      case u'M':
        if (run <= 2) out += number(date.wMonth, static_cast<int>(run));
        else if (run == 3) out += kRuMonthsShort[month];
        else out += (genitive ? kRuMonthsGenitive : kRuMonths)[month];
        break;
      case u'y':
        // For 2005, y gives "5", yy gives "05" and any longer run gives "2005".
        if (run == 1) out += number(date.wYear % 100, 1);
        else if (run == 2) out += number(date.wYear % 100, 2);
        else out += number(date.wYear, 4);
        break;
      case u'g': out += kRuEra; break;
      // Separators and letters without a meaning are copied as often as they stood in the picture.
      default: out.append(run, c); break;
    }
  }
  return out;
}

// The user's picture for a kind of date, as the registry keeps it, or the default.
std::u16string userPicture(const char16_t* valueName, const char16_t* fallback, bool userOverride) {
  // LOCALE_NOUSEROVERRIDE leads here, so the registry is not read and the built-in picture is
  // used.
  if (!userOverride) return fallback;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, u"Control Panel\\International", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return fallback;
  char16_t buffer[128] = {};
  // The last character is held back from the query: 254 of the 256 bytes are offered, so the
  // zero-filled buffer stays terminated even when the value fills them.
  DWORD type = 0, size = sizeof buffer - sizeof(char16_t);
  const LSTATUS status = RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_SZ) return fallback;
  // The size comes back in bytes and may include the terminating zero, so it is halved and zeros
  // at the end are stripped. What is left may be empty, and then the default is used.
  std::u16string picture(buffer, size / sizeof(char16_t));
  while (!picture.empty() && picture.back() == 0) picture.pop_back();
  return picture.empty() ? std::u16string(fallback) : picture;
}

int failWith(DWORD error) {
  SetLastError(error);
  return 0;
}

}  // namespace

int GetDateFormatW(LCID, DWORD flags, const SYSTEMTIME* date, LPCWSTR picture, LPWSTR out, int outSize) {
  if (outSize < 0 || (out == nullptr && outSize > 0)) return failWith(ERROR_INVALID_PARAMETER);
  const DWORD kinds = flags & (DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH);
  const DWORD known = DATE_SHORTDATE | DATE_LONGDATE | DATE_YEARMONTH | DATE_USE_ALT_CALENDAR | DATE_LTRREADING |
                      DATE_RTLREADING | DATE_AUTOLAYOUT | LOCALE_NOUSEROVERRIDE;
  // Clearing the lowest set bit leaves something only if two kinds were given: short with long is
  // 3, and 3 & 2 is 2, so it is refused. No kind at all passes and means the short date.
  if ((flags & ~known) != 0 || (kinds & (kinds - 1)) != 0) return failWith(ERROR_INVALID_FLAGS);
  // A picture of the caller's own already settles the layout, so of the flags only
  // LOCALE_NOUSEROVERRIDE may come with it.
  if (picture != nullptr && (flags & ~LOCALE_NOUSEROVERRIDE) != 0) return failWith(ERROR_INVALID_FLAGS);
  SYSTEMTIME day{};
  if (date != nullptr) {
    if (!validDate(*date)) return failWith(ERROR_INVALID_PARAMETER);
    day = *date;
  } else {
    // A null date means today by the same clock as GetLocalTime, including a time set by a test.
    GetLocalTime(&day);
  }
  const bool userOverride = (flags & LOCALE_NOUSEROVERRIDE) == 0;
  std::u16string chosen;
  if (picture != nullptr) chosen = picture;
  else if (kinds == DATE_LONGDATE) chosen = userPicture(u"sLongDate", kLongDatePicture, userOverride);
  else if (kinds == DATE_YEARMONTH) chosen = userPicture(u"sYearMonth", kYearMonthPicture, userOverride);
  else chosen = userPicture(u"sShortDate", kShortDatePicture, userOverride);
  const std::u16string text = writeDate(chosen, day);
  // Counts characters with the terminating zero, so "05.03.2024" needs 11. With outSize 0 the
  // caller learns this size and nothing is written; with 10 the call fails and leaves the buffer
  // untouched.
  const int needed = static_cast<int>(text.size()) + 1;
  if (outSize == 0) return needed;
  if (outSize < needed) return failWith(ERROR_INSUFFICIENT_BUFFER);
  std::memcpy(out, text.c_str(), static_cast<size_t>(needed) * sizeof(char16_t));
  return needed;
}
