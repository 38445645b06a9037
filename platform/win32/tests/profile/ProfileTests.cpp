// Profile files: listing sections and keys, writing that keeps every other line and the file's encoding,
// removal of keys and sections, integers, and names or values that would break the line structure.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rvtext.h"
#include "windows.h"

namespace {

// A small file in the ANSI code page (Windows-1251), as Windows tools write them.
const std::string kAnsiFile =
    "; comment line\r\n"
    "[Main]\r\n"
    "  Name =  \"quoted value\"  \r\n"
    "Count=12\r\n"
    "\r\n"
    "[Other]\n"
    "Name=second\n"
    "[\xD1\xE5\xEA\xF6\xE8\xFF]\n"                          // "Секция" in 1251
    "\xCA\xEB\xFE\xF7=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5\n";  // "Ключ=значение"

class Profile : public ::testing::Test {
protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("rv_profile_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    path = rv::fromUtf8((folder / "test.ini").string());
    std::ofstream(folder / "test.ini", std::ios::binary) << kAnsiFile;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string bytes() {
    std::ifstream in(folder / "test.ini", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::u16string get(const char16_t* section, const char16_t* key, const char16_t* fallback = u"") {
    char16_t buffer[256];
    const DWORD n = GetPrivateProfileStringW(section, key, fallback, buffer, 256, path.c_str());
    return std::u16string(buffer, n);
  }
  std::filesystem::path folder;
  std::u16string path;
};

TEST_F(Profile, ListsSectionsAndKeysAndCutsToTheBuffer) {
  EXPECT_EQ(get(nullptr, nullptr), std::u16string(u"Main\0Other\0Секция\0", 18));
  EXPECT_EQ(get(u"MAIN", nullptr), std::u16string(u"Name\0Count\0", 11));
  EXPECT_EQ(get(u"Missing", nullptr), std::u16string());
  char16_t small[7];
  EXPECT_EQ(GetPrivateProfileStringW(u"Main", u"Name", u"", small, 7, path.c_str()), 6u);
  EXPECT_EQ(std::u16string(small), u"quoted");
  EXPECT_EQ(get(u"Секция", u"ключ"), u"значение");
}

TEST_F(Profile, WritingKeepsEveryOtherLineAndTheEncoding) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"Main", u"Count", u"-7", path.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(u"Main", u"Added", u"3", path.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(u"Новый", u"Key", u"1", path.c_str()));
  const std::string expected =
      "; comment line\r\n[Main]\r\n  Name =  \"quoted value\"  \r\nCount=-7\r\nAdded=3\r\n\r\n"
      "[Other]\r\nName=second\r\n[\xD1\xE5\xEA\xF6\xE8\xFF]\r\n"
      "\xCA\xEB\xFE\xF7=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5\r\n[\xCD\xEE\xE2\xFB\xE9]\r\nKey=1\r\n";
  EXPECT_EQ(bytes(), expected);
  EXPECT_EQ(GetPrivateProfileIntW(u"Main", u"Count", 99, path.c_str()), UINT(-7));
  EXPECT_EQ(GetPrivateProfileIntW(u"Main", u"Missing", 99, path.c_str()), 99u);
}

TEST_F(Profile, NullValueRemovesAKeyAndNullKeyASection) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"Main", u"Count", nullptr, path.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(u"Other", nullptr, nullptr, path.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(u"Missing", nullptr, nullptr, path.c_str()));
  EXPECT_EQ(get(u"Main", u"Count", u"gone"), u"gone");
  EXPECT_EQ(get(u"Other", u"Name", u"gone"), u"gone");
  EXPECT_EQ(get(nullptr, nullptr), std::u16string(u"Main\0Секция\0", 12));
}

TEST_F(Profile, LineBreaksCannotBeWrittenIntoTheStructure) {
  const std::string before = bytes();
  EXPECT_FALSE(WritePrivateProfileStringW(u"Main", u"Key", u"x\r\n[Injected]", path.c_str()));
  EXPECT_FALSE(WritePrivateProfileStringW(u"Main", u"K=ey", u"x", path.c_str()));
  EXPECT_FALSE(WritePrivateProfileStringW(u"Ma]in", u"Key", u"x", path.c_str()));
  EXPECT_FALSE(WritePrivateProfileStringW(nullptr, u"Key", u"x", path.c_str()));
  EXPECT_EQ(bytes(), before);
}

}  // namespace
