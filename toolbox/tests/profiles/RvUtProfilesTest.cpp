// Profile files: Windows reading rules, writing that keeps the rest of the file, exact numbers, and damaged
// files that never crash and still take a value that reads back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../fuzz/ProfileExercise.h"
#include "rvtext.h"
#include "rvutFiles.h"
#include "rvtesttext.h"

namespace {

// Tests read and write real profile files in a temporary folder that SetUp creates and TearDown
// removes with its contents. The process id is part of the folder name, so test programs running
// side by side do not share a file. A test either puts exact bytes on disk or starts with no file,
// then calls the profile functions on the same path, so stored bytes and decoded values can be
// checked separately. The damage test feeds the same path to the exerciser shared with the fuzz
// code.
class ProfileFile : public ::testing::Test {
protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("rvut_profiles_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    path = CString::FromUtf8((folder / "test.ini").string());
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // Binary mode keeps the "\r\n" ends and encoding marks as given, and truncation drops the
  // previous sample. The stream closes on return, so the bytes are flushed before a profile
  // function opens the file.
  void writeBytes(const std::string& bytes) {
    std::ofstream out(rv::osPath(path.str()), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string readBytes() {
    std::ifstream in(rv::osPath(path.str()), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  CString get(const ACHAR* section, const ACHAR* key, const ACHAR* fallback = nullptr) {
    return rvutGetPrivateProfileString(section, key, fallback, path);
  }

  std::filesystem::path folder;
  CString path;
};

// A small file in the ANSI code page (Windows-1251), as Windows tools write them.
const std::string kAnsiFile =
    "; comment line\r\n"
    "[Main]\r\n"
    "  Name =  \"quoted value\"  \r\n"
    "Count=12\r\n"
    "Scale = 0.25\r\n"
    "\r\n"
    "[Other]\n"
    "Name=second\n"
    "[\xD1\xE5\xEA\xF6\xE8\xFF]\n"                          // "Секция" in 1251
    "\xCA\xEB\xFE\xF7=\xE7\xED\xE0\xF7\xE5\xED\xE8\xE5\n";  // "Ключ=значение"

TEST_F(ProfileFile, ReadsAsWindowsDoes) {
  writeBytes(kAnsiFile);
  // Section and key match in any case; the blanks around the value go first, then its pair of
  // quotes.
  EXPECT_EQ(get(u"main", u"NAME"), CString(u"quoted value"));
  EXPECT_EQ(get(u"Main", u"Count"), CString(u"12"));
  EXPECT_EQ(get(u"Other", u"Name"), CString(u"second"));
  EXPECT_EQ(get(u"Секция", u"Ключ"), CString(u"значение"));
  // The fallback loses its trailing blanks too, so it does not come back exactly as passed.
  EXPECT_EQ(get(u"Main", u"Missing", u"fallback  "), CString(u"fallback"));
  EXPECT_EQ(get(u"Missing", u"Name"), CString());
  EXPECT_EQ(get(u"Main", u"; comment line"), CString());
  EXPECT_EQ(rvutGetPrivateProfileDouble(u"Main", u"Scale", -1.0, path), 0.25);
  // A value that is not a number gives the default, just as a missing key does in the next check.
  EXPECT_EQ(rvutGetPrivateProfileDouble(u"Main", u"Name", -1.0, path), -1.0);
  EXPECT_EQ(rvutGetPrivateProfileDouble(u"Main", u"Missing", -1.0, path), -1.0);
  // Reading Name after this write shows that replacing one value leaves its neighbour in the
  // section intact.
  ASSERT_TRUE(rvutWritePrivateProfileInt(u"Main", u"Count", -7, path));
  EXPECT_EQ(get(u"Main", u"Count"), CString(u"-7"));
  EXPECT_EQ(get(u"Main", u"Name"), CString(u"quoted value"));
}

TEST_F(ProfileFile, NewFilesAreUtf16WithMark) {
  ASSERT_TRUE(WritePrivateProfileStringW(u"Раздел", u"Имя", u"Значение", path));
  const std::string bytes = readBytes();
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE"));
  EXPECT_EQ(get(u"раздел", u"имя"), CString(u"Значение"));
}

TEST_F(ProfileFile, DoublesReadBackExactly) {
  // The comparison below is exact, so a value such as 1.0 / 3.0 must be stored with enough digits
  // to restore each bit. The default 99.0 is not in the list, so a failed read cannot pass.
  const double values[] = {123.456789, 0.1, 1.0 / 3.0, -2.5e-300, 1e21, 0.0, 6.02214076e23};
  for (double v : values) {
    ASSERT_TRUE(rvutWritePrivateProfileDouble(u"Numbers", u"V", v, path));
    EXPECT_EQ(rvutGetPrivateProfileDouble(u"Numbers", u"V", 99.0, path), v);
  }
  // Exactness must not cost readability: the stored text is the short form, without trailing
  // digits of binary round-off.
  ASSERT_TRUE(rvutWritePrivateProfileDouble(u"Numbers", u"V", 123.456789, path));
  EXPECT_EQ(get(u"Numbers", u"V"), CString(u"123.456789"));
}

TEST_F(ProfileFile, MissingFileGivesDefaults) {
  EXPECT_EQ(get(u"Main", u"Name", u"none"), CString(u"none"));
  EXPECT_EQ(rvutGetPrivateProfileDouble(u"Main", u"Name", 2.5, path), 2.5);
}

TEST_F(ProfileFile, FoldersAndDevicesAreNoProfiles) {
  // /dev/zero has no end, so code that read it as an ordinary file would not return.
  for (const char16_t* name : {u"/dev/zero", u"/dev/null"}) {
    EXPECT_EQ(rvutGetPrivateProfileString(u"Main", u"Name", u"none", name), CString(u"none"));
  }
  const CString folderPath = CString::FromUtf8(folder.string());
  EXPECT_EQ(rvutGetPrivateProfileString(u"Main", u"Name", u"none", folderPath), CString(u"none"));
  EXPECT_FALSE(rvutWritePrivateProfileInt(u"Main", u"Name", 1, folderPath));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// Every prefix of the sample in each encoding, and every byte changed to a few values.
TEST_F(ProfileFile, DamagedFilesNeverCrashAndStillTakeValues) {
  std::u16string wide = rv::fromCp1251(kAnsiFile);
  std::string utf16 = "\xFF\xFE";
  // Low byte first, to agree with the FF FE mark: U+0421 becomes 21 04.
  for (char16_t c : wide) {
    utf16 += char(c & 0xFF);
    utf16 += char(c >> 8);
  }
  const std::string utf8 = "\xEF\xBB\xBF" + rv::toUtf8(wide);
  // Line and bracket bytes matter to the structure only in the single-byte sample.
  const struct {
    const std::string& bytes;
    std::vector<unsigned char> changes;
  } samples[] = {{kAnsiFile, {0x00, 0x0A, 0x5D, 0xFF}}, {utf16, {0x00, 0xFF}}, {utf8, {0x00, 0xFF}}};
  for (const auto& [sample, changes] : samples) {
    // The bound includes both the empty file (n = 0) and the undamaged sample (n = size).
    for (size_t n = 0; n <= sample.size(); ++n) {
      writeBytes(sample.substr(0, n));
      ASSERT_TRUE(rvExerciseProfile(path)) << "prefix " << n;
    }
    for (size_t i = 0; i < sample.size(); ++i) {
      for (unsigned char b : changes) {
        // A fresh copy for each value keeps the damage to one byte, so the failure message names
        // the whole difference from the sample.
        std::string damaged = sample;
        damaged[i] = static_cast<char>(b);
        writeBytes(damaged);
        ASSERT_TRUE(rvExerciseProfile(path)) << "byte " << i << " set to " << int(b);
      }
    }
  }
}

}  // namespace
