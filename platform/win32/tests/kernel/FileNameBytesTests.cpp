// File names at the OS boundary: a name is its bytes. What is UTF-8 converts as text does; each byte of
// what is not is carried in UTF-16 as a lone low surrogate and comes back as that byte; a name is shown
// on one line of a transcript with what is not text escaped.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rvdamage.h"
#include "rvtext.h"

namespace file_name_bytes_test {

// Hand-worked: the UTF-16 of each name (the carried bytes U+DC00 plus the byte) and how it is shown.
TEST(FileNameBytes, BytesThatAreNotUtf8AreCarriedAndShown) {
  const struct {
    const char* what;
    std::string bytes;
    std::u16string units;
    std::string shown;
  } cases[] = {
      {"ASCII", "a.dwg", u"a.dwg", "a.dwg"},
      {"Cyrillic in UTF-8", "\xd1\x87\xd1\x91.dwg", u"чё.dwg", "чё.dwg"},
      {"a sign beyond the basic plane", "\xf0\x9f\x98\x80", u"\xD83D\xDE00", "\xf0\x9f\x98\x80"},
      {"a byte that begins nothing", "a\xff.dwg", u"a\xDCFF.dwg", "a\\xFF.dwg"},
      {"another one", "a\xfe.dwg", u"a\xDCFE.dwg", "a\\xFE.dwg"},
      {"a sequence cut short", "\xe2\x82.", u"\xDCE2\xDC82.", "\\xE2\\x82."},
      {"a lead byte before ASCII", "\xc3Z", u"\xDCC3Z", "\\xC3Z"},
      {"an overlong slash", "\xc0\xaf", u"\xDCC0\xDCAF", "\\xC0\\xAF"},
      {"an encoded surrogate", "\xed\xa0\x80", u"\xDCED\xDCA0\xDC80", "\\xED\\xA0\\x80"},
      {"beyond U+10FFFF", "\xf4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80", "\\xF4\\x90\\x80\\x80"},
      {"a continuation byte alone", "\x80", u"\xDC80", "\\x80"},
      {"a newline and a tab", "a\nb\tc", u"a\nb\tc", "a\\nb\\tc"},
      {"a backslash", "a\\b", u"a\\b", "a\\\\b"},
      {"a control character", "\x1b[0m", u"\x1b[0m", "\\x1B[0m"},
      {"a C1 control", "\xc2\x85", u"\x0085", "\\u0085"},
      {"the line separator", "\xe2\x80\xa8", u"\x2028", "\\u2028"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rv::fromOsBytes(c.bytes), c.units);
    EXPECT_EQ(rv::toOsBytes(c.units), c.bytes);
    EXPECT_EQ(rv::shownText(c.units), c.shown);
  }
  // A lone surrogate that carries no byte is shown as one, and given to the system as U+FFFD, as text is.
  EXPECT_EQ(rv::shownText(u"\xD800x"), "\\uD800x");
  EXPECT_EQ(rv::toOsBytes(u"\xD800"), "\xef\xbf\xbd");
  // Paths: the separators turn, the bytes stay.
  EXPECT_EQ(rv::windowsPath("dir/a\xff.dwg"), u"dir\\a\xDCFF.dwg");
  EXPECT_EQ(rv::osPath(u"dir\\a\xDCFF.dwg"), "dir/a\xff.dwg");
}

// Every byte string comes back as it was: every byte alone and every pair of bytes, and random strings;
// what is UTF-8 converts as text does.
TEST(FileNameBytes, EveryByteStringComesBackAsItWas) {
  for (int a = 0; a < 256; ++a) {
    for (int b = -1; b < 256; ++b) {
      std::string bytes(1, static_cast<char>(a));
      if (b >= 0) bytes += static_cast<char>(b);
      ASSERT_EQ(rv::toOsBytes(rv::fromOsBytes(bytes)), bytes) << a << " " << b;
    }
  }
  std::mt19937 random(20240102);
  for (int round = 0; round < 20000; ++round) {
    std::string bytes(random() % 24, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    ASSERT_EQ(rv::toOsBytes(rv::fromOsBytes(bytes)), bytes) << round;
  }
  const std::string text = "Трасса 1, профиль \xe2\x84\x96 2 \xf0\x9f\x98\x80.dwg";
  EXPECT_EQ(rv::fromOsBytes(text), rv::fromUtf8(text));
  EXPECT_EQ(rv::toOsBytes(rv::fromUtf8(text)), text);
}

// A name is bytes from outside: every cut and every changed byte of a valid name comes back as it was,
// and is shown as one line of text (UTF-8, no control character).
TEST(FileNameBytes, EveryCutAndChangedByteComesBackAndIsShownOnOneLine) {
  const std::string valid = "Чертёж \xe2\x84\x96 1/план.dwg";
  rvdamage::writeSeed("file_names", "valid", valid);
  rvdamage::writeSeed("file_names", "carried", "a\xff\xc3\xed\xa0\x80\n.dwg");
  const auto check = [](const std::string& bytes) {
    const std::u16string units = rv::fromOsBytes(bytes);
    ASSERT_EQ(rv::toOsBytes(units), bytes);
    const std::string shown = rv::shownText(units);
    EXPECT_EQ(rv::toUtf8(rv::fromUtf8(shown)), shown) << "not UTF-8";
    for (const char c : shown) EXPECT_GE(static_cast<unsigned char>(c), 0x20u) << shown;
  };
  rvdamage::forEachPrefix(valid, check);
  rvdamage::forEachByteChange(valid, check);
}

}  // namespace file_name_bytes_test
