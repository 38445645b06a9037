// The settings file: the parse rules, the written bytes, opening and closing, code pages, copies and the
// settings-folder flag in the registry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "RvBsSettingsFile.h"
#include "rvdamage.h"
#include "rvfilesizelimit.h"
#include "rvbsServices.h"
#include "rvregistry.h"
#include "rvtext.h"
#include "windows.h"

namespace {

// Gives the tests the protected parser and writer.
class ParsedFile : public RvBsSettingsFile {
public:
  using RvBsSettingsFile::ReadSettings;
  using RvBsSettingsFile::SplitString;
  using RvBsSettingsFile::WriteSettings;
};

// Each test has its own folder, which holds both the settings file and the registry used by the
// product key.
class SettingsFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter does the same
    // for the tests within one process.
    dir_ = std::filesystem::temp_directory_path() /
           ("rvbsini_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    file_ = dir_ / "settings.ini";
    ::setenv("RV_REGISTRY_ROOT", dir_.c_str(), 1);
    // The registry has to be read again after the variable is set, otherwise it would go on using
    // the folder of the previous test.
    rvRegistry::reload();
  }
  void TearDown() override {
    std::error_code ec;
    // With an error code the call does not throw, so a folder that cannot be removed does not end
    // the test run.
    std::filesystem::remove_all(dir_, ec);
  }
  std::string bytesOnDisk() const {
    // Binary mode, because the tests compare the line ends and the byte-order marks exactly.
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // when the method returns. Earlier content is replaced.
  void putBytes(const std::string& bytes) const { std::ofstream(file_, std::ios::binary) << bytes; }
  CString path() const { return CString(rv::windowsPath(file_.string())); }

  std::filesystem::path dir_;
  std::filesystem::path file_;
};

// Every section as "[name]k=v;k=v" in map order, for comparing parse results.
std::u16string dump(const RvBsSettingsFile& f) {
  // The order is that of the maps, not of the file, so expected texts list sections and keys
  // sorted.
  std::u16string out;
  for (const auto& [name, section] : f.sections()) {
    out += u"[" + name.str() + u"]";
    for (const auto& [key, value] : section) out += key.str() + u"=" + value.str() + u";";
  }
  return out;
}

// Section names lose their brackets and blanks, so "[ [Main] ]" is "Main", and an empty "[]"
// leaves the current section in force. A key before the first section is dropped, and names that
// differ in case are different names.
TEST(SettingsFileParse, Rules) {
  // A line is split at its first equals sign, so "Path=a=b" has the value "a=b". A line without
  // one or with nothing before it is dropped, while "Key=" is kept with an empty value. A
  // semicolon starts a comment only at the start of a line: "12 ; cm" is a whole value.
  struct Case {
    const char16_t* text;
    const char16_t* sections;
  } cases[] = {
      {u"Orphan=1\r\n[General]\r\nScale=1000\r\n", u"[General]Scale=1000;"},
      {u"[ [Main] ]\nA=1\n", u"[Main]A=1;"},
      {u"[Main]\nA=1\n[]\nB=2\n", u"[Main]A=1;B=2;"},
      {u"[S]\nWidth = 12 ; cm\n", u"[S]Width=12 ; cm;"},
      {u"[S]\nKey=\n=5\n", u"[S]Key=;"},
      {u"[S]\n  ; a comment\n   \n no equals sign\n\tX\t=\ty\t\n", u"[S]X=y;"},
      {u"[S]\nK=1\nK=2\n", u"[S]K=2;"},
      {u"[S]\nA=1\n[T]\nB=2\n[S]\nC=3\n", u"[S]C=3;[T]B=2;"},  // a repeated section replaces the earlier
      {u"[General]\na=1\n[general]\nA=2\n", u"[General]a=1;[general]A=2;"},
      {u"[S]\nPath=a=b\n", u"[S]Path=a=b;"},
      {u"[Секция]\nКлюч=значение\n", u"[Секция]Ключ=значение;"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    ParsedFile f;
    f.ReadSettings(CString(c.text));
    EXPECT_EQ(dump(f), c.sections) << rv::toUtf8(c.text);
  }
}

// Each output is set only when there is something for it. "a=" sets the left part and leaves the
// right as it was, a text without the separator changes neither, and "=b=c" gives an empty left
// part and "b=c". Callers have to give both strings a starting value.
TEST(SettingsFileParse, SplitString) {
  struct Case {
    const char16_t* text;
    const char16_t* left;
    const char16_t* right;
  } cases[] = {
      {u" a = b ", u"a", u"b"}, {u"a=", u"a", u"keep"}, {u"no separator", u"keep", u"keep"}, {u"=b=c", u"", u"b=c"}};
  for (const Case& c : cases) {
    CString left(u"keep"), right(u"keep");
    ParsedFile::SplitString(CString(c.text), left, right, u'=');
    EXPECT_EQ(left, CString(c.left)) << rv::toUtf8(c.text);
    EXPECT_EQ(right, CString(c.right)) << rv::toUtf8(c.text);
  }
}

TEST_F(SettingsFileTest, WrittenBytes) {
  RvBsSettingsFile f;
  f.SetSettingsFile(path());
  // The first argument lets a missing file be made, the second opens it for reading only.
  ASSERT_EQ(f.OpenSettingsFile(true, false), 1);
  EXPECT_TRUE(std::filesystem::exists(file_));  // a missing file is made at once
  // No section has been chosen yet, so the values go to "General".
  f.WriteSettingsInteger(u"Scale", 1000);
  f.WriteSettingsInteger(u"Negative", -7);
  f.WriteSettingsDouble(u"Ratio", 2.5);
  f.SetSettingsSection(u"Paths");
  f.WriteSettingsString(u"  Root ", u"D:\\Data");
  ASSERT_EQ(f.CloseSettingsFile(true), 1);
  // Keys are written in sorted order and not in the order of the calls, the blanks around "Root"
  // are gone, a double gets 20 decimals, and an empty line separates the sections but does not
  // follow the last one.
  EXPECT_EQ(
      bytesOnDisk(),
      "[General]\r\nNegative=-7\r\nRatio=2.50000000000000000000\r\nScale=1000\r\n\r\n[Paths]\r\nRoot=D:\\Data\r\n");
  // After a successful close with this argument the values are gone from memory and the file has
  // to be opened again to read them.
  EXPECT_TRUE(f.sections().empty());
}

TEST_F(SettingsFileTest, ReadsBackWhatWasWritten) {
  {
    RvBsSettingsFile f;
    f.SetSettingsFile(path());
    f.OpenSettingsFile(true, false);
    f.WriteSettingsString(u" Name ", u"Трасса 1");
    // 0.1 has no exact binary form. The 20 decimals written for it are enough to get the same
    // double back, which is why the comparison below needs no tolerance.
    f.WriteSettingsDouble(u"Step", 0.1);
    f.CloseSettingsFile(true);
  }
  // Cyrillic fits Windows-1251: one byte a character, no byte-order mark.
  EXPECT_EQ(bytesOnDisk(), "[General]\r\nName=\xD2\xF0\xE0\xF1\xF1\xE0 1\r\nStep=0.10000000000000000555\r\n");
  RvBsSettingsFile f;
  f.SetSettingsFile(path());
  ASSERT_EQ(f.OpenSettingsFile(false, true), 1);
  CString name;
  EXPECT_EQ(f.ReadSettingsString(u" Name ", name), 0);  // keys are matched exactly
  ASSERT_EQ(f.ReadSettingsString(u"Name", name), 1);
  EXPECT_EQ(name, CString(u"Трасса 1"));
  double step = 0;
  ASSERT_EQ(f.ReadSettingsDouble(u"Step", step), 1);
  EXPECT_EQ(step, 0.1);
  int missing = 9;
  EXPECT_EQ(f.ReadSettingsInteger(u"Missing", missing), 0);
  // A read that finds nothing leaves the output alone, so a default can be set beforehand.
  EXPECT_EQ(missing, 9);
  // Section names are matched by case as well: "general" does not find what was stored under
  // "General".
  f.SetSettingsSection(u"general");
  EXPECT_EQ(f.ReadSettingsString(u"Name", name), 0);
}

TEST_F(SettingsFileTest, TextsOutsideTheCodePageAreKeptAsUtf8) {
  {
    RvBsSettingsFile f;
    f.SetSettingsFile(path());
    f.OpenSettingsFile(true, false);
    f.WriteSettingsString(u"Greek", u"Ωμέγα");
    f.CloseSettingsFile(true);
  }
  // One character outside Windows-1251 is enough reason to write the file as UTF-8, and the mark
  // at its start tells the reader so.
  EXPECT_EQ(bytesOnDisk().substr(0, 3), "\xEF\xBB\xBF");
  RvBsSettingsFile f;
  f.SetSettingsFile(path());
  ASSERT_EQ(f.OpenSettingsFile(false, true), 1);
  CString text;
  ASSERT_EQ(f.ReadSettingsString(u"Greek", text), 1);
  EXPECT_EQ(text, CString(u"Ωμέγα"));
}

TEST_F(SettingsFileTest, FilesWithAByteOrderMark) {
  // The UTF-16 texts contain null bytes, so their length is given explicitly: 2 bytes for the mark
  // and 7 characters of 2 bytes make 16. Without it the string would end at the first null. The
  // last case has no mark and is read as Windows-1251.
  struct Case {
    std::string bytes;
  } cases[] = {
      {"\xEF\xBB\xBF[S]\r\nK=\xD0\xB6\r\n"},                     // UTF-8: ж
      {std::string("\xFF\xFE[\0S\0]\0\n\0K\0=\0\x36\x04", 16)},  // UTF-16LE: ж
      {std::string("\xFE\xFF\0[\0S\0]\0\n\0K\0=\x04\x36", 16)},  // UTF-16BE: ж
      {"[S]\r\nK=\xE6\r\n"},                                     // Windows-1251: ж
  };
  for (const Case& c : cases) {
    putBytes(c.bytes);
    RvBsSettingsFile f;
    f.SetSettingsFile(path());
    // The section may be chosen before the file is opened; opening does not reset it.
    f.SetSettingsSection(u"S");
    ASSERT_EQ(f.OpenSettingsFile(false, true), 1);
    CString value;
    ASSERT_EQ(f.ReadSettingsString(u"K", value), 1);
    EXPECT_EQ(value, CString(u"ж"));
  }
}

TEST_F(SettingsFileTest, ReadOnlyNeverTouchesTheFile) {
  const std::string original = "[General]\r\nA=1\r\n";
  putBytes(original);
  RvBsSettingsFile f;
  f.SetSettingsFile(path());
  // Both flags are set on purpose: reading only wins over creating.
  ASSERT_EQ(f.OpenSettingsFile(true, true), 1);
  EXPECT_EQ(bytesOnDisk(), original);  // not emptied by the create flag
  f.WriteSettingsInteger(u"A", 2);
  ASSERT_EQ(f.CloseSettingsFile(false), 1);
  EXPECT_EQ(bytesOnDisk(), original);
  int a = 0;
  ASSERT_EQ(f.ReadSettingsInteger(u"A", a), 1);  // the change stays in memory
  EXPECT_EQ(a, 2);
}

TEST_F(SettingsFileTest, OpenResults) {
  RvBsSettingsFile f;
  f.SetSettingsFile(path());
  // Without the create flag a missing file is a failure, and the attempt leaves no file behind.
  EXPECT_EQ(f.OpenSettingsFile(false, false), 0);  // missing, not created
  EXPECT_FALSE(std::filesystem::exists(file_));
  f.SetSettingsFile(CString(rv::windowsPath((dir_ / "no_such_folder" / "x.ini").string())));
  // Creating covers the file itself but not a folder above it.
  EXPECT_EQ(f.OpenSettingsFile(true, false), 0);
}

TEST_F(SettingsFileTest, AFailedWriteIsReportedAndKeepsTheChanges) {
  putBytes("[General]\r\nA=1\r\n");
  RvBsSettingsFile f;
  f.SetSettingsFile(path());
  ASSERT_EQ(f.OpenSettingsFile(false, false), 1);
  f.WriteSettingsInteger(u"A", 2);
  {
    // Files of at most 4 bytes: the write fails part way, the old file stays whole.
    rvtest::FileSizeLimit limit(4);
    // The failed close returns 0 and keeps the values in memory, so nothing is lost and the same
    // close can be tried again.
    EXPECT_EQ(f.CloseSettingsFile(true), 0);
  }
  EXPECT_EQ(bytesOnDisk(), "[General]\r\nA=1\r\n");
  int a = 0;
  ASSERT_EQ(f.ReadSettingsInteger(u"A", a), 1);
  EXPECT_EQ(a, 2);
  // The limit ended with the block above, so the second attempt writes the value kept since the
  // failure.
  EXPECT_EQ(f.CloseSettingsFile(true), 1);
  EXPECT_EQ(bytesOnDisk(), "[General]\r\nA=2\r\n");
}

TEST_F(SettingsFileTest, InitialisingReadsAndClearing) {
  // No file is set or opened here: values can be written and read in memory alone.
  RvBsSettingsFile f;
  f.WriteSettingsInteger(u"Ten", 10);
  f.WriteSettingsString(u"Word", u"abc");
  f.WriteSettingsDouble(u"Half", 0.5);
  int v = -1;
  // 10 lies below the range of 11 to 20, so the variable keeps its -1.
  f.InitSettingsInteger(u"Ten", v, 11, 20);
  EXPECT_EQ(v, -1);
  // Equal bounds of 0 mean no range at all, otherwise 10 would be refused here.
  f.InitSettingsInteger(u"Ten", v, 0, 0);
  EXPECT_EQ(v, 10);
  f.InitSettingsInteger(u"Word", v, 0, 5);  // not a number: 0, within the range
  EXPECT_EQ(v, 0);
  double d = 3.0;
  f.InitSettingsDouble(u"Half", d, 1.0, 2.0);
  EXPECT_EQ(d, 3.0);
  // The bounds belong to the range: 0.5 is accepted with a lower bound of 0.5.
  f.InitSettingsDouble(u"Half", d, 0.5, 1.0);
  EXPECT_EQ(d, 0.5);
  CString s(u"default");
  f.InitSettingsString(u"Missing", s);
  EXPECT_EQ(s, CString(u"default"));
  EXPECT_EQ(f.ClearSettingsSection(u"General"), 1);
  EXPECT_TRUE(f.sections().empty());
  // Clearing a section that does not exist also counts as success.
  EXPECT_EQ(f.ClearSettingsSection(u"Nothing"), 1);
}

TEST_F(SettingsFileTest, CopiesReplaceSectionsOfTheSameName) {
  RvBsSettingsFile source;
  source.SetSettingsFile(u"a.ini");
  source.SetSettingsSection(u"S");
  source.WriteSettingsInteger(u"X", 1);
  source.SetFolderValueName(u"Folder");
  RvBsSettingsFile target;
  target.SetSettingsSection(u"S");
  target.WriteSettingsInteger(u"Y", 2);
  target.SetSettingsSection(u"T");
  target.WriteSettingsInteger(u"Z", 3);
  // Assignment merges by section. "S" is replaced as a whole, so Y is gone, and "T" stays because
  // the source has no section of that name. The file name and the chosen section are taken over
  // from the source.
  target = source;
  EXPECT_EQ(dump(target), u"[S]X=1;[T]Z=3;");
  EXPECT_EQ(target.settingsFile(), CString(u"a.ini"));
  EXPECT_EQ(target.settingsSection(), CString(u"S"));
  RvBsSettingsFile copy(source);
  EXPECT_EQ(dump(copy), u"[S]X=1;");
}

TEST_F(SettingsFileTest, SettingsFolderFlagInTheRegistry) {
  RvBsSettingsFile f;
  f.SetFolderValueName(u"UseUserFolder");
  // A flag that was never stored reads as 0.
  EXPECT_EQ(f.GetSettingsFolder(), 0);
  // Any value other than 0 is stored as "1", so the 5 comes back as 1 below.
  f.SetSettingsFolder(5);
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, rvbsRegistryProductKey(), 0, KEY_READ, &key), ERROR_SUCCESS);
  // The size goes in as the room in the buffer, 8 bytes, and comes back as the length of the
  // stored data.
  DWORD type = 0, size = 8;
  BYTE data[8] = {};
  ASSERT_EQ(RegQueryValueExW(key, u"UseUserFolder", nullptr, &type, data, &size), ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  ASSERT_EQ(size, 2u);  // one character, no terminating null
  EXPECT_EQ(data[0], '1');
  EXPECT_EQ(data[1], 0);
  EXPECT_EQ(f.GetSettingsFolder(), 1);
  f.SetSettingsFolder(0);
  EXPECT_EQ(f.GetSettingsFolder(), 0);
}

TEST_F(SettingsFileTest, AFolderIsNoSettingsFile) {
  RvBsSettingsFile f;
  f.SetSettingsFile(CString(rv::windowsPath(dir_.string())));
  EXPECT_EQ(f.OpenSettingsFile(false, false), 0);
  // The create flag does not help either, since the path is already taken by a folder.
  EXPECT_EQ(f.OpenSettingsFile(true, false), 0);
  EXPECT_TRUE(f.sections().empty());
}

// Each refused text would read back as something else: a line break would start a new line or
// section, a key starting with "[" or ";" would be taken for a section or a comment, "a=b" would
// split at the wrong place, and padded or bracketed section names would be trimmed to other names.
TEST_F(SettingsFileTest, WhatTheFileCannotHoldIsRefusedAndTheFileStaysAsItWas) {
  const std::string before = "[General]\r\nA=1\r\n";
  putBytes(before);
  struct Case {
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
  };
  const Case refused[] = {
      {u"General", u"a", u"x\r\n[Injected]\r\nEvil=1"},
      {u"General", u"a", u"cr\ronly"},
      {u"General", u"[Section", u"v"},
      {u"General", u";comment", u"v"},
      {u"General", u"a=b", u"v"},
      {u"General", u"", u"v"},
      {u"General", u"   ", u"v"},
      {u"General", u"two\nlines", u"v"},
      {u"Bad\r\n[Section", u"a", u"v"},
      {u"[Bracketed]", u"a", u"v"},
      {u" Padded", u"a", u"v"},
      {u"", u"a", u"v"},
  };
  RvBsSettingsFile f;
  f.SetSettingsFile(path());
  ASSERT_EQ(f.OpenSettingsFile(false, false), 1);
  for (const Case& c : refused) {
    f.SetSettingsSection(c.section);
    EXPECT_EQ(f.WriteSettingsString(c.key, c.value), 0) << rv::toUtf8(c.key) << " = " << rv::toUtf8(c.value);
  }
  ASSERT_EQ(f.CloseSettingsFile(true), 1);
  // Refused writes leave nothing in memory either, so saving gives the same bytes again.
  EXPECT_EQ(bytesOnDisk(), before);
}

TEST_F(SettingsFileTest, BlanksAroundKeysAndValuesGoAsWithTheWindowsProfileFunctions) {
  RvBsSettingsFile f;
  f.SetSettingsFile(path());
  ASSERT_EQ(f.OpenSettingsFile(true, false), 1);
  EXPECT_EQ(f.WriteSettingsString(u"  Key with blanks ", u"  value with blanks  "), 1);
  // Inside a key a semicolon or a bracket does no harm, since only the start of the line decides
  // its kind. The equals sign in the value is kept because the line is split at the first one.
  EXPECT_EQ(f.WriteSettingsString(u"Inner;semicolon[", u"a=b;c"), 1);
  ASSERT_EQ(f.CloseSettingsFile(true), 1);
  RvBsSettingsFile back;
  back.SetSettingsFile(path());
  ASSERT_EQ(back.OpenSettingsFile(false, true), 1);
  CString value;
  ASSERT_EQ(back.ReadSettingsString(u"Key with blanks", value), 1);
  EXPECT_EQ(value, CString(u"value with blanks"));
  ASSERT_EQ(back.ReadSettingsString(u"Inner;semicolon[", value), 1);
  EXPECT_EQ(value, CString(u"a=b;c"));
}

// Every cut of a small file reads as the lines it holds: a key read from it is a key of the whole file,
// with the whole value or the start of it. Changed bytes read as something or nothing, never a crash.
TEST_F(SettingsFileTest, CutAndChangedFilesReadAsTheLinesTheyHold) {
  {
    RvBsSettingsFile f;
    f.SetSettingsFile(path());
    ASSERT_EQ(f.OpenSettingsFile(true, false), 1);
    f.WriteSettingsInteger(u"Scale", 500);
    f.WriteSettingsString(u"Title", u"План участка");
    f.SetSettingsSection(u"Paths");
    f.WriteSettingsString(u"Root", u"D:\\Данные");
    ASSERT_EQ(f.CloseSettingsFile(true), 1);
  }
  const std::string valid = bytesOnDisk();
  rvdamage::writeSeed("settings_file", "small.ini", valid);
  RvBsSettingsFile whole;
  whole.SetSettingsFile(path());
  // The complete file has to be read now: the helper below writes its damaged texts to the same
  // path. The values stay in memory for the comparisons.
  ASSERT_EQ(whole.OpenSettingsFile(false, true), 1);
  // Opening must succeed for damaged text too; only what can be read from it may differ.
  auto readBack = [&](const std::string& bytes, RvBsSettingsFile& f) {
    putBytes(bytes);
    f.SetSettingsFile(path());
    EXPECT_EQ(f.OpenSettingsFile(false, true), 1);
  };
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvBsSettingsFile cut;
    readBack(prefix, cut);
    for (const auto& [name, section] : cut.sections()) {
      // A cut inside a section header can leave a section that holds no keys yet, and there is
      // nothing in it to compare.
      if (section.empty()) continue;
      const auto full = whole.sections().find(name);
      ASSERT_NE(full, whole.sections().end()) << prefix.size();
      for (const auto& [key, value] : section) {
        const auto item = full->second.find(key);
        ASSERT_NE(item, full->second.end()) << prefix.size();
        // A cut inside a value gives its beginning: "Scale=5" reads as "5", the start of "500". A
        // cut inside the key leaves no equals sign, and the line is dropped.
        EXPECT_EQ(item->second.Left(value.GetLength()), value) << prefix.size();
      }
    }
  });
  // No content is compared here, because a changed byte may alter a name, a value or the
  // structure; the file has to open and be parsed to its end.
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvBsSettingsFile f;
    readBack(changed, f);
  });
}

}  // namespace
