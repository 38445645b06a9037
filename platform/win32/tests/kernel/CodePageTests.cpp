// MultiByteToWideChar and WideCharToMultiByte for UTF-8 and Windows-1251.
#include <gtest/gtest.h>

#include <string>

#include "windows.h"

namespace {

std::u16string toWide(UINT cp, const std::string& s) {
  int n = MultiByteToWideChar(cp, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::u16string out(static_cast<size_t>(n), u'\0');
  EXPECT_EQ(MultiByteToWideChar(cp, 0, s.data(), static_cast<int>(s.size()), out.data(), n), n);
  return out;
}

std::string toNarrow(UINT cp, const std::u16string& s) {
  int n = WideCharToMultiByte(cp, 0, s.data(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  EXPECT_EQ(WideCharToMultiByte(cp, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr, nullptr), n);
  return out;
}

TEST(CodePages, Cp1251Table) {
  struct Case {
    unsigned char byte;
    char16_t unit;
  };
  // Positions of the Windows-1251 table.
  const Case cases[] = {{0x41, u'A'}, {0x80, u'Ђ'}, {0x88, u'€'}, {0x98, 0x0098}, {0xA8, u'Ё'},
                        {0xAA, u'Є'}, {0xB2, u'І'}, {0xB9, u'№'}, {0xBF, u'ї'},   {0xC0, u'А'},
                        {0xDF, u'Я'}, {0xE0, u'а'}, {0xFF, u'я'}, {0x96, u'–'},   {0xA0, 0x00A0}};
  for (const auto& c : cases) {
    std::string b(1, static_cast<char>(c.byte));
    EXPECT_EQ(toWide(1251, b), std::u16string(1, c.unit)) << int(c.byte);
    EXPECT_EQ(toNarrow(CP_ACP, std::u16string(1, c.unit)), b) << int(c.byte);
  }
  EXPECT_EQ(GetACP(), 1251u);
}

TEST(CodePages, Cp1251RoundTripOfEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(toNarrow(CP_ACP, toWide(CP_ACP, all)), all);
}

TEST(CodePages, Utf8) {
  EXPECT_EQ(toWide(CP_UTF8, "Ёж \xF0\x9F\x98\x80"), u"Ёж \U0001F600");
  EXPECT_EQ(toNarrow(CP_UTF8, u"Ёж \U0001F600"), "Ёж \xF0\x9F\x98\x80");
}

TEST(CodePages, TerminatedInputCountsTheTerminator) {
  char16_t out[8];
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "ab", -1, out, 8), 3);
  EXPECT_EQ(out[2], u'\0');
  char narrow[8];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"Яa", -1, narrow, 8, nullptr, nullptr), 3);
  EXPECT_STREQ(narrow,
               "\xDF"
               "a");
}

TEST(CodePages, ErrorsAndDefaultCharacter) {
  char16_t out[2];
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "abc", 3, out, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(MultiByteToWideChar(866, 0, "a", 1, out, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  char narrow[4];
  BOOL used = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a中", 2, narrow, 4, "*", &used), 2);
  EXPECT_EQ(narrow[1], '*');
  EXPECT_TRUE(used);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, 4, "*", nullptr), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, out, 2), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

}  // namespace
