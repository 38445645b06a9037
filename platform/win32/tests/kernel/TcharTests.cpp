// Generic-text routines on UTF-16.
#include <gtest/gtest.h>

#include <climits>

#include "tchar.h"

namespace {

TEST(Tchar, NumberParsing) {
  struct IntCase {
    const char16_t* text;
    int expected;
  };
  const IntCase ints[] = {{u"42", 42},
                          {u"  -17x", -17},
                          {u"+5", 5},
                          {u"abc", 0},
                          {u"", 0},
                          {u"99999999999", INT_MAX},
                          {u"-99999999999", INT_MIN},
                          {u"1٣", 1}};
  for (const auto& c : ints) EXPECT_EQ(_wtoi(c.text), c.expected);
  EXPECT_EQ(_ttoi64(u"-9000000000"), -9000000000LL);
  EXPECT_DOUBLE_EQ(_wtof(u"3.25"), 3.25);
  EXPECT_DOUBLE_EQ(_tstof(u" -1e-3 m"), -0.001);
  EXPECT_EQ(_tstof(u"x"), 0.0);
  char16_t* end = nullptr;
  const char16_t* text = u"12.5;";
  EXPECT_DOUBLE_EQ(_tcstod(text, &end), 12.5);
  EXPECT_EQ(end, text + 4);
  EXPECT_EQ(_tcstol(u"ff", &end, 16), 255);
  EXPECT_EQ(_tcstoul(u"4294967295", nullptr, 10), 4294967295u);
}

TEST(Tchar, IntegerText) {
  char16_t buf[40];
  EXPECT_EQ(std::u16string(_itow(-123, buf, 10)), u"-123");
  EXPECT_EQ(std::u16string(_itot(255, buf, 16)), u"ff");
  EXPECT_EQ(std::u16string(_itot(-1, buf, 16)), u"ffffffff");
  EXPECT_EQ(std::u16string(_itot(5, buf, 2)), u"101");
  EXPECT_EQ(_itot_s(12345, buf, 3, 10), 34);
}

TEST(Tchar, CopiesComparisonsAndSearch) {
  char16_t buf[8];
  EXPECT_EQ(_tcscpy_s(buf, 8, u"Дом"), 0);
  EXPECT_EQ(_tcscat_s(buf, 8, u"ик"), 0);
  EXPECT_EQ(std::u16string(buf), u"Домик");
  EXPECT_EQ(_tcscat_s(buf, 8, u"xyz"), 34);
  EXPECT_EQ(buf[0], u'\0');
  EXPECT_EQ(_tcscpy_s(buf, 3, u"abc"), 34);
  EXPECT_EQ(_tcsncpy_s(buf, 8, u"abcdef", 2), 0);
  EXPECT_EQ(std::u16string(buf), u"ab");
  EXPECT_EQ(_tcslen(u"Ёлка"), 4u);
  EXPECT_EQ(_tcsicmp(u"ЁЛКА", u"ёлка"), 0);
  EXPECT_LT(_tcscmp(u"a", u"b"), 0);
  EXPECT_EQ(_tcsnicmp(u"ABCx", u"abcy", 3), 0);
  EXPECT_NE(_tcsncmp(u"ABCx", u"abcy", 3), 0);
  const char16_t* s = u"a/b/c";
  EXPECT_EQ(_tcschr(s, u'/'), s + 1);
  EXPECT_EQ(_tcsrchr(s, u'/'), s + 3);
  EXPECT_EQ(_tcsstr(s, u"b/"), s + 2);
  EXPECT_EQ(_tcsstr(s, u"x"), nullptr);
  EXPECT_EQ(_totupper(u'ж'), u'Ж');
  EXPECT_TRUE(_istalpha(u'ж'));
  EXPECT_FALSE(_istalpha(u'5'));
  EXPECT_TRUE(_istdigit(u'5'));
  EXPECT_TRUE(_istspace(u'\t'));
}

TEST(Tchar, FormattingIntoBuffers) {
  char16_t buf[16];
  EXPECT_EQ(swprintf_s(buf, u"%s=%d", u"x", 5), 3);
  EXPECT_EQ(std::u16string(buf), u"x=5");
  EXPECT_EQ(_stprintf_s(buf, 16, u"%.2f", 1.005), 4);
  EXPECT_EQ(_stprintf_s(buf, 4, u"%d", 123456), -1);
  EXPECT_EQ(std::u16string(buf), u"123");
}

}  // namespace
