// The registry settings store: key paths, the stored bytes of each value kind, reads and the
// initialising reads with ranges.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "RvBsSettingsRegistry.h"
#include "rvbsServices.h"
#include "rvregistry.h"
#include "rvtext.h"

namespace {

// The trailing backslash matters: the expected paths below are made by plain concatenation, so
// kProductKey + u"Bytes" names the key Bytes directly under 24.0.
const char16_t kProductKey[] = u"Software\\Tavrix\\Vestrel\\24.0\\";

// Gives each test an empty Software tree in a file-backed registry of its own process. The helpers
// go around the store and use the registry calls directly, so a test can check what the store
// really wrote or plant values that the store would not write itself.
class SettingsRegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test programs that run at the same time out of each other's registry
    // directory.
    dir_ = std::filesystem::temp_directory_path() / ("rvbsreg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    ::setenv("RV_REGISTRY_ROOT", dir_.c_str(), 1);
    // The order counts: the directory exists and RV_REGISTRY_ROOT points at it before the reload,
    // and only then is the tree deleted.
    rvRegistry::reload();
    // Tests in one process share the directory name, so leftovers of an earlier test are dropped
    // here. The result is ignored because the key may not exist yet.
    RegDeleteTreeW(HKEY_CURRENT_USER, u"Software");
  }
  void TearDown() override {
    // The error_code overload reports a failed removal without throwing, so a cleanup problem does
    // not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // The type and raw bytes of a value, read straight from the registry.
  static std::vector<BYTE> raw(const char16_t* keyPath, const char16_t* name, DWORD& type) {
    HKEY key = nullptr;
    std::vector<BYTE> data;
    // A key that can't be opened gives an empty vector and leaves type as the caller set it;
    // KeyPaths relies on the empty result.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return data;
    DWORD size = 0;
    // The first query passes no buffer and only learns the size; the second one fills the buffer
    // of that size.
    RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
    data.resize(size);
    RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
    RegCloseKey(key);
    return data;
  }

  // Splits each unit by hand, low byte first, so the result does not depend on the byte order of
  // the host: U+041F becomes 1F 04. No terminator is added.
  static std::vector<BYTE> utf16le(const std::u16string& s) {
    std::vector<BYTE> out;
    for (char16_t c : s) {
      out.push_back(static_cast<BYTE>(c & 0xff));
      out.push_back(static_cast<BYTE>(c >> 8));
    }
    return out;
  }

  static void putRaw(const char16_t* keyPath, const char16_t* name, DWORD type, const std::vector<BYTE>& data) {
    HKEY key = nullptr;
    // A fatal assertion needs a void function, and it leaves only this helper, not the calling
    // test. Creating a key that exists opens it, so several calls can fill the same key.
    ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, keyPath, &key), ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
    RegCloseKey(key);
  }

  std::filesystem::path dir_;
};

TEST_F(SettingsRegistryTest, ProductKeyIsTheFixedOne) { EXPECT_EQ(rvbsRegistryProductKey(), CString(kProductKey)); }

TEST_F(SettingsRegistryTest, KeyPaths) {
  const std::u16string product = kProductKey;
  struct Case {
    std::u16string name;
    // With 1 the name is placed under the product key unless it already starts with it; with 0 the
    // name is taken as the whole path.
    int below;
    std::u16string path;
  } cases[] = {
      {u"Dialogs\\Colors", 1, product + u"Dialogs\\Colors"},
      {product + u"Dialogs\\Colors", 1, product + u"Dialogs\\Colors"},  // not doubled
      {u"X\\" + product, 1, product + u"X\\" + product},                // only a prefix counts
      {u"Software\\Other\\Layout", 0, u"Software\\Other\\Layout"},
  };
  for (const Case& c : cases) {
    RvBsSettingsRegistry store;
    ASSERT_EQ(store.SetSettingsKey(c.name.c_str(), c.below), 1) << rv::toUtf8(c.name);
    EXPECT_EQ(store.settingsKey(), CString(c.path)) << rv::toUtf8(c.name);
    // Writing a probe through the store and finding it under the full path proves which key was
    // opened, not just which path settingsKey() reports.
    ASSERT_EQ(store.WriteSettingsInteger(u"Probe", 1), 1);
    DWORD type = 0;
    EXPECT_FALSE(raw(c.path.c_str(), u"Probe", type).empty()) << rv::toUtf8(c.path);
  }
}

TEST_F(SettingsRegistryTest, StoredBytesOfEachKind) {
  RvBsSettingsRegistry store;
  ASSERT_EQ(store.SetSettingsKey(u"Bytes", 1), 1);
  ASSERT_EQ(store.WriteSettingsInteger(u"Int", -7), 1);
  ASSERT_EQ(store.WriteSettingsInteger(u"Unsigned", 4294967295u), 1);
  ASSERT_EQ(store.WriteSettingsDouble(u"Double", 0.1), 1);
  ASSERT_EQ(store.WriteSettingsString(u"Plain", CString(u"Путь"), 0), 1);
  // The last argument picks the type: 1 stores REG_EXPAND_SZ and 0 stores REG_SZ. The text %TEMP%
  // goes in unexpanded.
  ASSERT_EQ(store.WriteSettingsString(u"Expand", CString(u"%TEMP%"), 1), 1);
  // Numbers are stored as text too, with the type REG_EXPAND_SZ. 4294967295u has all 32 bits set
  // and is written as the signed -1; 0.1 is written with 20 decimals, which shows the digits of
  // the nearest double.
  struct Case {
    const char16_t* name;
    DWORD type;
    std::u16string text;
  } cases[] = {
      {u"Int", REG_EXPAND_SZ, u"-7"},
      {u"Unsigned", REG_EXPAND_SZ, u"-1"},
      {u"Double", REG_EXPAND_SZ, u"0.10000000000000000555"},
      {u"Plain", REG_SZ, u"Путь"},
      {u"Expand", REG_EXPAND_SZ, u"%TEMP%"},
  };
  const std::u16string path = std::u16string(kProductKey) + u"Bytes";
  for (const Case& c : cases) {
    DWORD type = 0;
    // raw() fills type as a side effect, so this check has to come before the one on the type.
    EXPECT_EQ(raw(path.c_str(), c.name, type), utf16le(c.text)) << rv::toUtf8(c.name);  // no terminating null
    EXPECT_EQ(type, c.type) << rv::toUtf8(c.name);
  }
}

TEST_F(SettingsRegistryTest, ValuesReadBack) {
  RvBsSettingsRegistry store;
  ASSERT_EQ(store.SetSettingsKey(u"Values", 1), 1);
  store.WriteSettingsInteger(u"Int", -123456);
  store.WriteSettingsInteger(u"Unsigned", 4000000000u);
  store.WriteSettingsDouble(u"Double", 0.1);
  store.WriteSettingsString(u"Text", CString(u"a b ц"), 0);
  int i = 0;
  unsigned int u = 0;
  double d = 0;
  CString s;
  ASSERT_EQ(store.ReadSettingsInteger(u"Int", i), 1);
  EXPECT_EQ(i, -123456);
  // The type of the variable picks the overload. 4000000000 is above the largest int, so only the
  // unsigned one can return it unchanged.
  ASSERT_EQ(store.ReadSettingsInteger(u"Unsigned", u), 1);
  EXPECT_EQ(u, 4000000000u);
  ASSERT_EQ(store.ReadSettingsDouble(u"Double", d), 1);
  EXPECT_EQ(d, 0.1);
  ASSERT_EQ(store.ReadSettingsString(u"Text", s), 1);
  EXPECT_EQ(s, CString(u"a b ц"));
  // A text that is not a number reads as 0.
  ASSERT_EQ(store.ReadSettingsInteger(u"Text", i), 1);
  // i still held -123456 from the read above, so the 0 was written by this call, which reports
  // success all the same.
  EXPECT_EQ(i, 0);
}

TEST_F(SettingsRegistryTest, ValuesOfOtherWriters) {
  const std::u16string path = std::u16string(kProductKey) + u"Other";
  putRaw(path.c_str(), u"Dword", REG_DWORD, {42, 0, 0, 0});
  putRaw(path.c_str(), u"AllOnes", REG_DWORD, {0xff, 0xff, 0xff, 0xff});
  putRaw(path.c_str(), u"Qword", REG_QWORD, {0x10, 0, 0, 0, 0, 0, 0, 0});
  // The explicit length 7 keeps the embedded null and the text after it; built from the bare
  // literal, the string would end after "12".
  putRaw(path.c_str(), u"WithNull", REG_SZ, utf16le(std::u16string(u"12\0junk", 7)));
  RvBsSettingsRegistry store;
  ASSERT_EQ(store.SetSettingsKey(path.c_str(), 0), 1);
  int i = 0;
  unsigned int u = 0;
  double d = 0;
  CString s;
  // Numbers are read as numbers, not as their bytes taken for text.
  ASSERT_EQ(store.ReadSettingsInteger(u"Dword", i), 1);
  EXPECT_EQ(i, 42);
  ASSERT_EQ(store.ReadSettingsDouble(u"Dword", d), 1);
  EXPECT_EQ(d, 42.0);
  ASSERT_EQ(store.ReadSettingsInteger(u"AllOnes", u), 1);
  EXPECT_EQ(u, 4294967295u);
  // The eight-byte value is read into an int: the low byte 0x10 gives 16.
  ASSERT_EQ(store.ReadSettingsInteger(u"Qword", i), 1);
  EXPECT_EQ(i, 16);
  // A text ends at its first null.
  ASSERT_EQ(store.ReadSettingsString(u"WithNull", s), 1);
  EXPECT_EQ(s, CString(u"12"));
}

TEST_F(SettingsRegistryTest, InitialisingReadsKeepTheDefaultOutsideTheRange) {
  RvBsSettingsRegistry store;
  ASSERT_EQ(store.SetSettingsKey(u"Init", 1), 1);
  store.WriteSettingsInteger(u"Ten", 10);
  store.WriteSettingsInteger(u"Eleven", 11);
  store.WriteSettingsDouble(u"Half", 0.5);
  // Both bounds belong to the range, so 10 passes 1..10 and 11 does not. Equal bounds switch the
  // check off, whether 0, 0 or 5, 5, and 11 is then accepted. A missing value keeps the default,
  // here -1.
  struct Case {
    const char16_t* name;
    int min, max, expected;
  } cases[] = {
      {u"Ten", 1, 10, 10},   {u"Eleven", 1, 10, -1}, {u"Eleven", 0, 0, 11},
      {u"Eleven", 5, 5, 11}, {u"Missing", 0, 0, -1}, {u"Ten", 11, 20, -1},
  };
  for (const Case& c : cases) {
    int v = -1;
    // The result is 1 even when the default is kept, so it does not tell whether a value was
    // taken.
    EXPECT_EQ(store.InitSettingsInteger(c.name, v, c.min, c.max), 1);
    EXPECT_EQ(v, c.expected) << rv::toUtf8(c.name) << " " << c.min << ".." << c.max;
    // This has the same bits as -1, so the expected column serves both overloads after the cast.
    unsigned int uv = 4294967295u;
    EXPECT_EQ(store.InitSettingsInteger(c.name, uv, c.min, c.max), 1);
    EXPECT_EQ(static_cast<int>(uv), c.expected);
  }
  double d = 2.0;
  store.InitSettingsDouble(u"Half", d, 1.0, 3.0);
  EXPECT_EQ(d, 2.0);
  store.InitSettingsDouble(u"Half", d, 0.0, 1.0);
  EXPECT_EQ(d, 0.5);
  CString s(u"default");
  EXPECT_EQ(store.InitSettingsString(u"Missing", s), 1);
  EXPECT_EQ(s, CString(u"default"));
  // Ten was written as an integer, yet it reads as a string because integers are stored as text.
  store.InitSettingsString(u"Ten", s);
  EXPECT_EQ(s, CString(u"10"));
}

TEST_F(SettingsRegistryTest, NoKeyNoValues) {
  RvBsSettingsRegistry store;
  // The 5 is a marker: a failed read must return 0 and leave the variable untouched.
  int i = 5;
  EXPECT_EQ(store.WriteSettingsInteger(u"X", 1), 0);
  EXPECT_EQ(store.ReadSettingsInteger(u"X", i), 0);
  EXPECT_EQ(i, 5);
  ASSERT_EQ(store.SetSettingsKey(u"K", 1), 1);
  store.WriteSettingsInteger(u"X", 1);
  store.CloseSettingsKey();
  // The value is still in the registry; the read fails because the store has no open key any more.
  EXPECT_EQ(store.ReadSettingsInteger(u"X", i), 0);
  EXPECT_EQ(i, 5);
  store.CloseSettingsKey();  // twice is harmless
}

TEST_F(SettingsRegistryTest, CopiesHoldTheirOwnHandles) {
  RvBsSettingsRegistry original;
  ASSERT_EQ(original.SetSettingsKey(u"Copy", 1), 1);
  original.WriteSettingsInteger(u"V", 3);
  {
    // The inner block ends the copy's life before the original is read again.
    RvBsSettingsRegistry copy(original);
    int v = 0;
    ASSERT_EQ(copy.ReadSettingsInteger(u"V", v), 1);
    EXPECT_EQ(v, 3);
  }
  // The copy's end did not close the original's key.
  int v = 0;
  ASSERT_EQ(original.ReadSettingsInteger(u"V", v), 1);
  RvBsSettingsRegistry assigned;
  // The target had no key before the assignment; the write below shows that it got a working one,
  // not just the path.
  assigned = original;
  EXPECT_EQ(assigned.settingsKey(), original.settingsKey());
  EXPECT_EQ(assigned.WriteSettingsInteger(u"W", 4), 1);
}

}  // namespace
