// CString::Format against hand-written expectations of the Windows wide printf.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "afx.h"

namespace format_tests {

// Comparing UTF-8 strings lets gtest print both texts readably when an expectation fails.
std::string utf8(const CString& s) { return s.ToUtf8(); }

TEST(CStringFormat, IntegerConversions) {
  struct Case {
    const char16_t* expected;
    CString actual;
  };
  // Arguments come in by value with their deduced types. 0xFFFF therefore reaches Format as an
  // int, and %hd has to cut it to 16 bits to give -1.
  auto f = [](const char16_t* format, auto... args) {
    CString s;
    s.Format(format, args...);
    return s;
  };
  // Precision applies before width: %5.3d turns 7 into 007 and then pads it to five characters. A
  // negative width passed through * means left alignment, so -5 with 42 gives 42 and three spaces.
  const Case cases[] = {
      {u"42", f(u"%d", 42)},
      {u"-42", f(u"%i", -42)},
      {u"4294967295", f(u"%u", UINT_MAX)},
      {u"ff", f(u"%x", 255)},
      {u"FF", f(u"%X", 255)},
      {u"0xff", f(u"%#x", 255)},
      {u"17", f(u"%o", 15)},
      {u"   42", f(u"%5d", 42)},
      {u"42   |", f(u"%-5d|", 42)},
      {u"00042", f(u"%05d", 42)},
      {u"+42", f(u"%+d", 42)},
      {u" 42", f(u"% d", 42)},
      {u"  007", f(u"%5.3d", 7)},
      {u"   42", f(u"%*d", 5, 42)},
      {u"42   |", f(u"%*d|", -5, 42)},
      // l is 32-bit as on Windows.
      {u"-2147483648", f(u"%ld", LONG(INT32_MIN))},
      {u"4000000000", f(u"%lu", DWORD(4000000000u))},
      {u"-9000000000", f(u"%I64d", int64_t(-9000000000LL))},
      {u"18446744073709551615", f(u"%I64u", UINT64_MAX)},
      {u"9000000000", f(u"%lld", 9000000000LL)},
      {u"123", f(u"%I32d", 123)},
      {u"-1", f(u"%hd", 0xFFFF)},
      {u"65535", f(u"%hu", 0xFFFF)},
      {u"12 34", f(u"%Id %zu", INT_PTR(12), size_t(34))},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8(c.actual), utf8(CString(c.expected)));
}

TEST(CStringFormat, FloatingConversions) {
  struct Case {
    const char16_t* format;
    double value;
    const char16_t* expected;
  };
  // 2.5 and 2.25 are exact in binary, so they are true ties and round to the even digit, 2 and
  // 2.2. %g changes to exponent form below 1e-4 or when the exponent reaches the precision (6 by
  // default): 0.0001 stays fixed, while 1e-5 and 123456789 do not.
  const Case cases[] = {
      {u"%f", 1.5, u"1.500000"},
      {u"%.2f", 3.14159, u"3.14"},
      {u"%.0f", 2.5, u"2"},  // round half to even of the exact binary value
      {u"%8.3f", -1.0, u"  -1.000"},
      {u"%-8.1f|", 2.25, u"2.2     |"},
      {u"%08.2f", 3.5, u"00003.50"},
      {u"%e", 12345.678, u"1.234568e+04"},
      {u"%.2E", 0.000123, u"1.23E-04"},
      {u"%g", 0.0001, u"0.0001"},
      {u"%g", 1e-5, u"1e-05"},
      {u"%g", 123456789.0, u"1.23457e+08"},
      {u"%.10g", 0.1, u"0.1"},
      {u"%+.1f", 0.0, u"+0.0"},
      {u"%Lf", 1.0, u"1.000000"},  // long double is double on Windows
      {u"%.3lf", 2.0, u"2.000"},
  };
  for (const auto& c : cases) {
    CString s;
    s.Format(c.format, c.value);
    // The format is streamed because it identifies the failing row.
    EXPECT_EQ(utf8(s), utf8(CString(c.expected))) << utf8(CString(c.format));
  }
}

TEST(CStringFormat, WideStringsAreTheDefault) {
  CString s;
  // Standard C reads %s in a wide format as a narrow string; here it must take char16_t text, just
  // like %ls and %ws.
  s.Format(u"%s-%ls-%ws", u"abc", u"Проект", u"x");
  EXPECT_EQ(utf8(s), "abc-Проект-x");
}

TEST(CStringFormat, CStringArgumentsGoAsTheirText) {
  CString name(u"Трасса 1");
  CString s;
  // The object itself is passed, with no cast to a pointer. Its length is 8: six letters, a space
  // and a digit.
  s.Format(u"[%s] (%d)", name, name.GetLength());
  EXPECT_EQ(utf8(s), "[Трасса 1] (8)");
}

TEST(CStringFormat, NarrowStringsAreAnsi) {
  // "Файл" in Windows-1251.
  const char ansi[] = "\xD4\xE0\xE9\xEB";
  CString s;
  // In a wide format %S means the opposite width, so it takes char text as %hs does.
  s.Format(u"%hs|%S|%hs", ansi, "plain", "x");
  EXPECT_EQ(utf8(s), "Файл|plain|x");
}

TEST(CStringFormat, StringWidthAndPrecisionCountCodeUnits) {
  CString s;
  // Each word is three UTF-16 units but six UTF-8 bytes, so counting bytes would add no padding to
  // %6s. %6.2s first cuts the text to two units and then pads with four spaces.
  s.Format(u"[%6s][%-6s][%.2s][%6.2s]", u"Дом", u"Дом", u"Дом", u"Дом");
  EXPECT_EQ(utf8(s), "[   Дом][Дом   ][До][    До]");
}

TEST(CStringFormat, NullStringsPrintNull) {
  CString s;
  // The casts give each null a string type, so both the wide and the narrow path are exercised.
  s.Format(u"%s/%hs", static_cast<const char16_t*>(nullptr), static_cast<const char*>(nullptr));
  EXPECT_EQ(utf8(s), "(null)/(null)");
}

TEST(CStringFormat, CharactersAndPercent) {
  CString s;
  // %3c puts two spaces before b and %-3c puts two after c, so the padded pair reads as one run in
  // the result. %hc and %C both convert a single ANSI byte.
  s.Format(u"%c%c%3c%-3c|%%|%hc%C", u'Ж', u'a', u'b', u'c', 0xD6, 0xD6);
  // 0xD6 in Windows-1251 is Ц.
  EXPECT_EQ(utf8(s), "Жa  bc  |%|ЦЦ");
}

TEST(CStringFormat, AbortMessageShape) {
  CString s;
  s.Format(u"Произошла непредвиденная ошибка! Обратитесь, пожалуйста, к разработчикам!\nФайл - %s, строка - %d",
           u"RvGeSpiral.cpp", 117);
  EXPECT_EQ(utf8(s),
            "Произошла непредвиденная ошибка! Обратитесь, пожалуйста, к разработчикам!\nФайл - RvGeSpiral.cpp, "
            "строка - 117");
}

TEST(CStringFormat, PointerIsUpperHexOfPointerWidth) {
  CString s;
  s.Format(u"%p", reinterpret_cast<void*>(uintptr_t(0xABC)));
  // The output has two digits per pointer byte and ABC takes three of them, which leaves 13 zeros
  // for 8-byte pointers and 5 for 4-byte ones.
  EXPECT_EQ(utf8(s), std::string(2 * sizeof(void*) - 3, '0') + "ABC");
}

TEST(CStringFormat, AppendFormatKeepsText) {
  CString s(u"x=");
  s.AppendFormat(u"%d;", 1);
  s.AppendFormat(u"%s", u"y");
  EXPECT_EQ(utf8(s), "x=1;y");
}

TEST(CStringFormat, FormatVMatchesFormat) {
  auto viaV = [](const char16_t* format, ...) {
    va_list args;
    va_start(args, format);
    CString s;
    // FormatV consumes args, so the text must be built before va_end; s then carries it out of the
    // lambda.
    s.FormatV(format, args);
    va_end(args);
    return s;
  };
  EXPECT_EQ(utf8(viaV(u"%s %d %.1f", u"a", 2, 3.0)), "a 2 3.0");
}

TEST(CStringFormat, LongOutputIsComplete) {
  CString s;
  s.Format(u"%300d|%.200f", 1, 1.0);
  // The padded field takes 300 characters and the bar one. The number takes 202: the digit 1, the
  // point and 200 decimals.
  EXPECT_EQ(s.GetLength(), 300 + 1 + 202);
  // Index 299 is the last place of the padded field, so this also proves right alignment.
  EXPECT_EQ(s[299], u'1');
  EXPECT_EQ(s.Right(3), CString(u"000"));
}

TEST(CStringFormat, UnknownConversionAndTrailingPercentAreKept) {
  CString s;
  // %y is copied as it stands and uses up no argument, so the 5 is still there for %d.
  s.Format(u"%y %d %", 5);
  EXPECT_EQ(utf8(s), "%y 5 %");
}

}  // namespace format_tests

namespace format_tests {

TEST(CStringFormat, StandardStringsGoAsTheirText) {
  CString s;
  // The temporaries live until the end of the full expression, so their text is valid throughout
  // the call.
  s.Format(u"%s|%hs", std::u16string(u"Ширина"), std::string("w"));
  EXPECT_EQ(s, CString(u"Ширина|w"));
}

}  // namespace format_tests
