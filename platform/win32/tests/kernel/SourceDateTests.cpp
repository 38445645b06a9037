// SOURCE_DATE_EPOCH: the time a reproducible run takes as "now", and the GUIDs seeded from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "objbase.h"
#include "rvclock.h"
#include "rvdamage.h"
#include "rvsourcedate.h"
#include "rvsourcedatetest.h"
#include "rvtime.h"
#include "windows.h"

namespace source_date_test {

using rvsourcedatetest::SourceDateScope;

struct ParseCase {
  const char* text;
  std::optional<int64_t> seconds;
};

TEST(SourceDate, TakesDecimalSecondsUpToTheLastFourDigitYearAndNothingElse) {
  const ParseCase cases[] = {
      {"0", 0},
      {"1798675200", 1798675200},
      {"0001798675200", 1798675200},
      {"253402300799", 253402300799},  // 9999-12-31 23:59:59
      {"253402300800", std::nullopt},  // year 10000
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.5", std::nullopt},
      {"1e9", std::nullopt},
      {"0x10", std::nullopt},
      {"2027-01-01", std::nullopt},
  };
  for (const ParseCase& c : cases) EXPECT_EQ(rvSourceDate::parse(c.text), c.seconds) << "'" << c.text << "'";
}

// The variable is text the user sets: every cut and every changed byte of a valid value is read as a
// time no later than the last one, or ignored, and the clock answers a valid date either way.
TEST(SourceDateDamage, EveryCutAndChangedByteIsReadOrIgnored) {
  const std::string valid = "1798675200";
  rvdamage::writeSeed("source_date", "valid", valid);
  rvdamage::writeSeed("source_date", "latest", "253402300799");
  auto read = [](const std::string& text) {
    const std::optional<int64_t> seconds = rvSourceDate::parse(text);
    if (seconds) {
      EXPECT_GE(*seconds, 0);
      EXPECT_LE(*seconds, rvSourceDate::kLatest);
      EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
    }
    if (text.find('\0') != std::string::npos) return;  // no environment value holds a NUL
    SourceDateScope scope(text);
    testing::internal::CaptureStderr();
    SYSTEMTIME t{};
    GetSystemTime(&t);
    testing::internal::GetCapturedStderr();
    EXPECT_GE(t.wYear, 1970);
    EXPECT_LE(t.wYear, 9999);
    EXPECT_GE(t.wMonth, 1);
    EXPECT_LE(t.wMonth, 12);
  };
  rvdamage::forEachPrefix(valid, read);
  rvdamage::forEachByteChange(valid, read);
}

struct ClockCase {
  const char* epoch;
  WORD year, month, day, dayOfWeek, hour, minute, second;
};

// Calendar fields worked by hand: 1798675200 s = 20818 days since 1970 (no seconds over), and the
// 20818th day after Thursday 1 January 1970 is Thursday 31 December 2026 (56 years from 1970 to 2026
// hold 14 leap days: 56 x 365 + 14 = 20454 days to 1 January 2026, 364 more days). The next day opens
// 2027; 951782400 s = 11016 days is the leap day of 2000, a Tuesday; 1798678923 s is 1 h 2 min 3 s
// into 31 December 2026; 253402300799 s = 2932896 days (a Friday) and 86399 s is 9999's last second.
TEST(SourceDate, IsNowInUtcForLocalAndSystemTime) {
  const ClockCase cases[] = {
      {"1798675200", 2026, 12, 31, 4, 0, 0, 0}, {"1798761600", 2027, 1, 1, 5, 0, 0, 0},
      {"951782400", 2000, 2, 29, 2, 0, 0, 0},   {"0", 1970, 1, 1, 4, 0, 0, 0},
      {"1798678923", 2026, 12, 31, 4, 1, 2, 3}, {"253402300799", 9999, 12, 31, 5, 23, 59, 59},
  };
  for (const ClockCase& c : cases) {
    SourceDateScope scope(std::string(c.epoch));
    SYSTEMTIME local{}, system{};
    GetLocalTime(&local);
    GetSystemTime(&system);
    for (const SYSTEMTIME& t : {local, system}) {
      EXPECT_EQ(t.wYear, c.year) << c.epoch;
      EXPECT_EQ(t.wMonth, c.month) << c.epoch;
      EXPECT_EQ(t.wDay, c.day) << c.epoch;
      EXPECT_EQ(t.wDayOfWeek, c.dayOfWeek) << c.epoch;
      EXPECT_EQ(t.wHour, c.hour) << c.epoch;
      EXPECT_EQ(t.wMinute, c.minute) << c.epoch;
      EXPECT_EQ(t.wSecond, c.second) << c.epoch;
      EXPECT_EQ(t.wMilliseconds, 0) << c.epoch;
    }
  }
}

TEST(SourceDate, ASetTestClockComesFirst) {
  SourceDateScope scope(std::string("1798675200"));
  rvClock::set(SYSTEMTIME{2024, 1, 2, 2, 3, 4, 5, 6});
  SYSTEMTIME t{};
  GetLocalTime(&t);
  rvClock::reset();
  EXPECT_EQ(t.wYear, 2024);
  EXPECT_EQ(t.wMilliseconds, 6);
  GetLocalTime(&t);
  EXPECT_EQ(t.wYear, 2026);
}

// The run-time's calendar time reads the same clock: the variable's seconds as given, a set clock's
// fields as seconds (2024-01-02 03:04:05 UTC = 1704067200 for 1 January 2024, one day of 86400 s and
// 3 x 3600 + 4 x 60 + 5 = 11045 s), else the machine's.
TEST(SourceDate, IsTheCalendarTimeTheRunTimeGives) {
  SourceDateScope scope(std::string("1798675200"));
  std::time_t stored = 0;
  EXPECT_EQ(_time64(&stored), 1798675200);
  EXPECT_EQ(stored, 1798675200);
  rvClock::set(SYSTEMTIME{2024, 1, 2, 2, 3, 4, 5, 6});
  EXPECT_EQ(_time64(nullptr), 1704067200 + 86400 + 11045);
  rvClock::reset();
  SourceDateScope::set(std::nullopt);
  // Bounded by the precise clock the run time reads: std::time may read a coarse one, a tick behind.
  const auto precise = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
  const std::time_t before = precise();
  const std::time_t now = _time64(nullptr);
  EXPECT_GE(now, before);
  EXPECT_LE(now, precise());
}

// The year the machine's clock gives now, in UTC.
int machineYear() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm t{};
  gmtime_r(&now, &t);
  return t.tm_year + 1900;
}

TEST(SourceDate, AMalformedValueIsIgnoredAndSaidOnceOnStderr) {
  SourceDateScope scope(std::string("2027-01-01"));
  testing::internal::CaptureStderr();
  SYSTEMTIME first{}, second{};
  GetSystemTime(&first);
  GetSystemTime(&second);
  GUID g{};
  CoCreateGuid(&g);
  const std::string said = testing::internal::GetCapturedStderr();
  // The machine's clock serves (the year may turn between the two readings).
  EXPECT_GE(first.wYear, machineYear() - 1);
  EXPECT_LE(first.wYear, machineYear());
  const std::string line = "SOURCE_DATE_EPOCH='2027-01-01' is no time";
  ASSERT_NE(said.find(line), std::string::npos) << said;
  EXPECT_EQ(said.find(line, said.find(line) + 1), std::string::npos) << said;
}

TEST(SourceDate, AnEmptyValueIsUnsetAndSaysNothing) {
  SourceDateScope scope(std::string(""));
  testing::internal::CaptureStderr();
  SYSTEMTIME t{};
  GetSystemTime(&t);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(rvSourceDate::epoch(), std::nullopt);
  EXPECT_GE(t.wYear, machineYear() - 1);
}

std::vector<std::u16string> newGuids(int count) {
  std::vector<std::u16string> texts;
  for (int i = 0; i < count; ++i) {
    GUID g{};
    EXPECT_EQ(CoCreateGuid(&g), S_OK);
    EXPECT_EQ(g.Data3 >> 12, 4);    // version 4
    EXPECT_EQ(g.Data4[0] >> 6, 2);  // variant 1: bits 10
    char16_t text[39];
    StringFromGUID2(g, text, 39);
    texts.push_back(text);
  }
  return texts;
}

TEST(SourceDateGuids, SeededSequenceIsTheSameInEveryRunAndItsGuidsDistinct) {
  SourceDateScope scope(std::string("1798675200"));
  const std::vector<std::u16string> first = newGuids(1000);
  EXPECT_EQ(std::set<std::u16string>(first.begin(), first.end()).size(), first.size());
  rvSourceDate::restart();
  EXPECT_EQ(newGuids(1000), first);
  // Another time, another sequence; a change of the variable seeds anew without a restart.
  SourceDateScope::set(std::string("1798761600"));
  const std::vector<std::u16string> other = newGuids(1000);
  SourceDateScope::set(std::string("1798675200"));
  EXPECT_EQ(newGuids(1000), first);
  for (const std::u16string& g : other) EXPECT_EQ(std::count(first.begin(), first.end(), g), 0);
}

TEST(SourceDateGuids, UnsetTwoGeneratorsDiffer) {
  SourceDateScope scope(std::nullopt);
  const std::vector<std::u16string> first = newGuids(100);
  rvSourceDate::restart();
  const std::vector<std::u16string> second = newGuids(100);
  std::set<std::u16string> all(first.begin(), first.end());
  all.insert(second.begin(), second.end());
  EXPECT_EQ(all.size(), 200u);
}

}  // namespace source_date_test
