// The Russian user's collation, dates written by pictures, and the debugger output.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rvclock.h"
#include "rvdamage.h"
#include "rvdebugout.h"
#include "rvtext.h"
#include "windows.h"

namespace nls_test {

int compareSign(const std::u16string& a, const std::u16string& b, DWORD flags) {
  return CompareStringW(LOCALE_USER_DEFAULT, flags, a.c_str(), -1, b.c_str(), -1) - CSTR_EQUAL;
}

struct CollationCase {
  const char16_t* a;
  const char16_t* b;
  DWORD flags;
  int sign;  // of a against b
  const char* why;
};

TEST(Collation, OrdersAsARussianUserExpects) {
  const CollationCase cases[] = {
      {u"елка", u"Ёлка", NORM_IGNORECASE, -1, "Ё is Е with a mark: equal letters, then the plain one first"},
      {u"Ёлка", u"ель", NORM_IGNORECASE, -1, "Ё compares as Е before the letters after it"},
      {u"ёлка", u"Елка", NORM_IGNORECASE | NORM_IGNORENONSPACE, 0, "without marks and case they are one word"},
      {u"ёж", u"жук", 0, -1, "ё sorts among е, long before ж"},
      {u"apple", u"Арбуз", NORM_IGNORECASE, -1, "Latin before Cyrillic"},
      {u"zebra", u"а", 0, -1, "all of Latin before Cyrillic"},
      {u"9", u"a", 0, -1, "digits before letters"},
      {u"!", u"0", 0, -1, "symbols before digits"},
      {u"й", u"и", 0, 1, "Й is a letter of its own after И"},
      {u"ы", u"ь", 0, -1, "ы before ь"},
      {u"ю", u"я", 0, -1, "я is the last letter"},
      {u"ель", u"Ель", 0, -1, "lower case before upper case"},
      {u"Ель", u"ель", NORM_IGNORECASE, 0, "ignoring case"},
      {u"Ель", u"ежи", 0, 1, "case only decides between otherwise equal words"},
      {u"coop", u"co-op", 0, -1, "word sort: the hyphen counts last"},
      {u"co-op", u"coop", SORT_STRINGSORT, -1, "string sort: the hyphen is a symbol before letters"},
      {u"a b", u"ab", NORM_IGNORESYMBOLS, 0, "symbols and spaces left out"},
      {u"Ёлка", u"ЕЛКА", NORM_IGNORENONSPACE, -1, "without marks only case is left"},
      {u"é", u"f", 0, -1, "é sorts with e"},
      {u"", u"а", 0, -1, "the empty text first"},
  };
  for (const CollationCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(compareSign(c.a, c.b, c.flags), c.sign);
    EXPECT_EQ(compareSign(c.b, c.a, c.flags), -c.sign);
  }
}

TEST(Collation, SortsTheWordsOfTheExample) {
  std::vector<std::u16string> words = {u"яблоко", u"Ёлка", u"ель", u"Арбуз", u"apple", u"банан"};
  std::stable_sort(words.begin(), words.end(), [](const std::u16string& a, const std::u16string& b) {
    return rv::collate(a, b, rv::kCollateIgnoreCase) < 0;
  });
  const std::vector<std::u16string> expected = {u"apple", u"Арбуз", u"банан", u"Ёлка", u"ель", u"яблоко"};
  EXPECT_EQ(words, expected);
}

// Every pair of a mixed list compares consistently: a total order, whatever the flags.
TEST(Collation, IsATotalOrder) {
  const std::vector<std::u16string> words = {u"",     u"-",    u"a",  u"A",   u"á",  u"b",  u"co-op", u"coop",
                                             u"1",    u"10",   u"2",  u"е",   u"Е",  u"ё",  u"Ё",     u"ель",
                                             u"Ёлка", u"елка", u"ж",  u"і",   u"и",  u"й",  u"ß",     u"ss",
                                             u"Ω",    u"ω",    u"中", u"a b", u"ab", u"'a", u"я",     u"Я"};
  for (unsigned flags : {0u, 1u, 3u, 4u, 8u, 9u}) {
    SCOPED_TRACE(flags);
    for (const auto& a : words) {
      for (const auto& b : words) {
        const int ab = rv::collate(a, b, flags), ba = rv::collate(b, a, flags);
        ASSERT_EQ(ab<0, ba> 0);
        ASSERT_EQ(ab == 0, ba == 0);
        for (const auto& c : words) {
          if (ab <= 0 && rv::collate(b, c, flags) <= 0) { ASSERT_LE(rv::collate(a, c, flags), 0); }
        }
      }
    }
  }
}

TEST(Collation, LengthsAndRefusals) {
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, u"abcd", 3, u"abc", -1), CSTR_EQUAL);
  EXPECT_EQ(CompareStringW(0x0419, 0, u"abc", 0, u"a", 1), CSTR_LESS_THAN);
  SetLastError(0);
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, nullptr, -1, u"a", -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, u"a", -2, u"a", -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0x40000000, u"a", -1, u"a", -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

SYSTEMTIME dayOf(WORD year, WORD month, WORD day) {
  SYSTEMTIME t{};
  t.wYear = year;
  t.wMonth = month;
  t.wDay = day;
  return t;
}

std::u16string dateText(DWORD flags, const SYSTEMTIME* date, const char16_t* picture) {
  char16_t out[128] = {};
  const int n = GetDateFormatW(LOCALE_USER_DEFAULT, flags, date, picture, out, 128);
  return n > 0 ? std::u16string(out, static_cast<size_t>(n - 1)) : u"<failed>";
}

struct DateCase {
  SYSTEMTIME date;
  DWORD flags;
  const char16_t* picture;
  const char16_t* expected;
};

TEST(DateFormat, ShortLongAndPictures) {
  const DateCase cases[] = {
      {dayOf(2026, 12, 18), DATE_SHORTDATE, nullptr, u"18.12.2026"},
      {dayOf(2026, 12, 18), 0, nullptr, u"18.12.2026"},
      {dayOf(2021, 3, 5), DATE_SHORTDATE, nullptr, u"05.03.2021"},
      {dayOf(2026, 12, 18), DATE_LONGDATE, nullptr, u"18 декабря 2026 г."},
      {dayOf(2026, 12, 18), DATE_YEARMONTH, nullptr, u"декабрь 2026"},
      {dayOf(2021, 3, 5), 0, u"d.M.yy", u"5.3.21"},
      {dayOf(2005, 11, 30), 0, u"y/yy/yyy/yyyy", u"5/05/2005/2005"},
      {dayOf(2021, 3, 5), 0, u"dddd, d MMMM", u"пятница, 5 марта"},
      {dayOf(2021, 3, 5), 0, u"ddd MMM", u"Пт мар"},
      {dayOf(2024, 2, 29), 0, u"dddd", u"четверг"},
      {dayOf(2000, 1, 1), 0, u"dddd MMMM", u"суббота январь"},
      {dayOf(1601, 1, 1), 0, u"dddd yyyy", u"понедельник 1601"},
      {dayOf(2021, 3, 5), 0, u"'Дата: 'dd.MM.yyyy", u"Дата: 05.03.2021"},
      {dayOf(2021, 3, 5), 0, u"'d''M' d", u"d'M 5"},
      {dayOf(2021, 3, 5), 0, u"''yyyy", u"'2021"},
      {dayOf(2021, 3, 5), 0, u"yyyy 'г", u"2021 г"},
      {dayOf(2021, 3, 5), 0, u"gg yyyy", u"н. э. 2021"},
      {dayOf(2021, 3, 5), 0, u"", u""},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(rv::toUtf8(c.expected));
    EXPECT_EQ(dateText(c.flags, &c.date, c.picture), c.expected);
  }
}

TEST(DateFormat, TheUsersOwnShortDateUnlessOverridden) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Control Panel\\International", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr),
            ERROR_SUCCESS);
  const std::u16string picture = u"yyyy-MM-dd";
  ASSERT_EQ(RegSetValueExW(key, u"sShortDate", 0, REG_SZ, reinterpret_cast<const BYTE*>(picture.c_str()),
                           static_cast<DWORD>((picture.size() + 1) * sizeof(char16_t))),
            ERROR_SUCCESS);
  const SYSTEMTIME day = dayOf(2026, 12, 18);
  EXPECT_EQ(dateText(DATE_SHORTDATE, &day, nullptr), u"2026-12-18");
  EXPECT_EQ(dateText(DATE_SHORTDATE | LOCALE_NOUSEROVERRIDE, &day, nullptr), u"18.12.2026");
  EXPECT_EQ(dateText(DATE_LONGDATE, &day, nullptr), u"18 декабря 2026 г.");
  RegDeleteValueW(key, u"sShortDate");
  RegCloseKey(key);
  EXPECT_EQ(dateText(DATE_SHORTDATE, &day, nullptr), u"18.12.2026");
}

TEST(DateFormat, RefusesImpossibleDatesFlagsAndSmallBuffers) {
  const SYSTEMTIME bad[] = {dayOf(2023, 2, 29),  dayOf(2026, 13, 1), dayOf(2026, 0, 1),
                            dayOf(1600, 12, 31), dayOf(2026, 4, 31), dayOf(2026, 1, 0)};
  char16_t out[32];
  for (const SYSTEMTIME& d : bad) {
    SetLastError(0);
    EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &d, nullptr, out, 32), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
  const SYSTEMTIME day = dayOf(2026, 12, 18);
  EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE | DATE_LONGDATE, &day, nullptr, out, 32), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
  EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &day, u"dd", out, 32), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
  // The size asked for counts the terminator; one unit less is too small and leaves nothing.
  EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr, nullptr, 0), 11);
  EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr, out, 10), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr, out, -1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(DateFormat, WithoutADateWritesToday) {
  SYSTEMTIME before{}, after{};
  GetLocalTime(&before);
  const std::u16string today = dateText(0, nullptr, u"yyyy-M-d");
  GetLocalTime(&after);
  auto text = [](const SYSTEMTIME& t) {
    return rv::fromUtf8(std::to_string(t.wYear) + "-" + std::to_string(t.wMonth) + "-" + std::to_string(t.wDay));
  };
  EXPECT_TRUE(today == text(before) || today == text(after)) << rv::toUtf8(today);
  // The local time carries its day of the week, Sunday 0.
  const char16_t* const days[7] = {u"воскресенье", u"понедельник", u"вторник", u"среда",
                                   u"четверг",     u"пятница",     u"суббота"};
  ASSERT_LT(before.wDayOfWeek, 7);
  EXPECT_EQ(dateText(0, &before, u"dddd"), days[before.wDayOfWeek]);
}

// A picture is text a user types: every cut and every changed character of a valid one is written as
// the pictures allow, never past the size asked for.
TEST(DatePictureDamage, EveryCutAndChangedCharacterIsWrittenSafely) {
  const std::u16string valid = u"dddd, d MMMM yyyy 'г.' (ddd MMM yy) gg ''";
  const std::string bytes(reinterpret_cast<const char*>(valid.data()), valid.size() * sizeof(char16_t));
  rvdamage::writeSeed("date_picture", "long_picture", bytes);
  const SYSTEMTIME day = dayOf(2026, 12, 18);
  auto write = [&](const std::string& changed) {
    std::u16string picture(changed.size() / 2, u'\0');
    std::copy_n(changed.data(), picture.size() * 2, reinterpret_cast<char*>(picture.data()));
    const int needed = GetDateFormatW(LOCALE_USER_DEFAULT, 0, &day, picture.c_str(), nullptr, 0);
    ASSERT_GT(needed, 0);
    std::vector<char16_t> out(static_cast<size_t>(needed) + 4, u'#');
    ASSERT_EQ(GetDateFormatW(LOCALE_USER_DEFAULT, 0, &day, picture.c_str(), out.data(), needed), needed);
    EXPECT_EQ(out[static_cast<size_t>(needed) - 1], u'\0');
    EXPECT_EQ(out[static_cast<size_t>(needed)], u'#');
  };
  rvdamage::forEachPrefix(bytes, write);
  rvdamage::forEachByteChange(bytes, write);
}

TEST(DebugOutput, KeepsEachTextForTests) {
  rvClearDebugOutput();
  OutputDebugStringW(u"\n\tРеактор MODIFY - RvDbSampleLine");
  OutputDebugStringA("\xD0\xE5\xE0\xEA\xF2\xEE\xF0");  // "Реактор" in Windows-1251
  OutputDebugStringW(nullptr);
  const std::vector<std::u16string> expected = {u"\n\tРеактор MODIFY - RvDbSampleLine", u"Реактор"};
  EXPECT_EQ(rvDebugOutput(), expected);
  for (size_t i = 0; i < kRvDebugOutputKept + 10; ++i) OutputDebugStringW(u"x");
  OutputDebugStringW(u"last");
  const std::vector<std::u16string> kept = rvDebugOutput();
  EXPECT_EQ(kept.size(), kRvDebugOutputKept);
  EXPECT_EQ(kept.back(), u"last");
  rvClearDebugOutput();
  EXPECT_TRUE(rvDebugOutput().empty());
}

TEST(SetClock, LocalAndSystemTimeAnswerItUntilReset) {
  const SYSTEMTIME set{2024, 1, 2, 2, 3, 4, 5, 6};
  rvClock::set(set);
  SYSTEMTIME local{}, system{};
  GetLocalTime(&local);
  GetSystemTime(&system);
  rvClock::reset();
  for (const SYSTEMTIME& t : {local, system}) {
    EXPECT_EQ(t.wYear, 2024);
    EXPECT_EQ(t.wMonth, 1);
    EXPECT_EQ(t.wDay, 2);
    EXPECT_EQ(t.wHour, 3);
    EXPECT_EQ(t.wMinute, 4);
    EXPECT_EQ(t.wSecond, 5);
    EXPECT_EQ(t.wMilliseconds, 6);
  }
  SYSTEMTIME now{};
  GetLocalTime(&now);
  EXPECT_GT(now.wYear, 2024);  // the machine's clock again
}

}  // namespace nls_test
