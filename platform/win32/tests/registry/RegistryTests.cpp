// The registry: keys, typed values, enumeration, Windows error codes, persistence and damaged files.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "rvdamage.h"
#include "rvfilesizelimit.h"
#include "rvregistry.h"
#include "rvtext.h"
#include "windows.h"

namespace {

class RegistryTest : public ::testing::Test {
protected:
  void SetUp() override {
    char dir[] = "/tmp/rvregXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    m_dir = dir;
    const char* previous = std::getenv("RV_REGISTRY_ROOT");
    m_previousRoot = previous ? previous : "";
    setenv("RV_REGISTRY_ROOT", (m_dir + "/nested/root").c_str(), 1);
    rvRegistry::reload();
  }
  void TearDown() override {
    std::system(("rm -rf '" + m_dir + "'").c_str());
    if (m_previousRoot.empty()) unsetenv("RV_REGISTRY_ROOT");
    else setenv("RV_REGISTRY_ROOT", m_previousRoot.c_str(), 1);
    rvRegistry::reload();
  }
  std::string fileText() const {
    std::ifstream in(rvRegistry::filePath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void writeFile(const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(rvRegistry::filePath()).parent_path());
    std::ofstream out(rvRegistry::filePath(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::string m_dir;
  std::string m_previousRoot;
};

const BYTE* bytes(const char16_t* s) { return reinterpret_cast<const BYTE*>(s); }
DWORD sizeWithNul(const char16_t* s) { return static_cast<DWORD>((rv::strLen(s) + 1) * sizeof(char16_t)); }

TEST_F(RegistryTest, CreateSetQueryAcrossAReloadOfTheFile) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Vestrel\\Civil\\21", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  const char16_t* folder = u"C:\\Данные\\Проекты";
  DWORD number = 0xCAFE;
  const BYTE blob[] = {0, 1, 0xFF, '\n', '\t'};
  const char16_t multi[] = u"one\0два\0";
  ASSERT_EQ(RegSetValueExW(key, u"Folder", 0, REG_SZ, bytes(folder), sizeWithNul(folder)), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, u"Count", 0, REG_DWORD, reinterpret_cast<BYTE*>(&number), 4), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, u"Blob", 0, REG_BINARY, blob, sizeof blob), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, u"List", 0, REG_MULTI_SZ, bytes(multi), sizeof multi), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, u"Path", 0, REG_EXPAND_SZ, bytes(u"%TEMP%"), sizeWithNul(u"%TEMP%")), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, u"Odd\tname\n%", 0, REG_SZ, bytes(u"x"), 4), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

  rvRegistry::reload();
  EXPECT_EQ(rvRegistry::loadError(), "");
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"software\\VESTREL\\civil\\21", 0, KEY_READ, &key), ERROR_SUCCESS);
  char16_t text[64];
  DWORD type = 0, size = sizeof text;
  ASSERT_EQ(RegQueryValueExW(key, u"folder", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(size, sizeWithNul(folder));
  EXPECT_EQ(std::u16string(text), folder);
  DWORD back = 0;
  size = 4;
  ASSERT_EQ(RegQueryValueExW(key, u"Count", nullptr, &type, reinterpret_cast<BYTE*>(&back), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(back, 0xCAFEu);
  BYTE blobBack[16];
  size = sizeof blobBack;
  ASSERT_EQ(RegQueryValueExW(key, u"Blob", nullptr, &type, blobBack, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, sizeof blob);
  EXPECT_EQ(std::memcmp(blobBack, blob, sizeof blob), 0);
  size = sizeof text;
  ASSERT_EQ(RegQueryValueExW(key, u"List", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_MULTI_SZ));
  EXPECT_EQ(std::u16string(text, size / 2), std::u16string(multi, sizeof multi / 2));
  size = sizeof text;
  ASSERT_EQ(RegQueryValueExW(key, u"Odd\tname\n%", nullptr, &type, reinterpret_cast<BYTE*>(text), &size),
            ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(text), u"x");
  RegCloseKey(key);
  const std::string file = fileText();
  EXPECT_EQ(file.rfind("RVREGISTRY 2\n", 0), 0u);
  EXPECT_EQ(file.substr(file.size() - 4), "END\n");
}

TEST_F(RegistryTest, SizesMissingValuesAndShortBuffers) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\T", &key), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(key, nullptr, 0, REG_SZ, bytes(u"default"), sizeWithNul(u"default")), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(size, 16u);
  BYTE small[4];
  size = sizeof small;
  EXPECT_EQ(RegQueryValueExW(key, nullptr, nullptr, &type, small, &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 16u);
  EXPECT_EQ(RegQueryValueExW(key, u"absent", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegQueryValueExW(key, nullptr, nullptr, &type, small, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegDeleteValueW(key, u""), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueW(key, u""), ERROR_FILE_NOT_FOUND);
  HKEY missing = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Nope", 0, KEY_READ, &missing), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(missing, nullptr);
  RegCloseKey(key);
}

TEST_F(RegistryTest, EnumerationAndDeletion) {
  HKEY key, sub;
  ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, u"Software\\E", &key), ERROR_SUCCESS);
  for (const char16_t* name : {u"b", u"A", u"c"}) {
    ASSERT_EQ(RegCreateKeyW(key, name, &sub), ERROR_SUCCESS);
    RegCloseKey(sub);
  }
  DWORD one = 1, two = 2;
  RegSetValueExW(key, u"z", 0, REG_DWORD, reinterpret_cast<BYTE*>(&one), 4);
  RegSetValueExW(key, u"y", 0, REG_DWORD, reinterpret_cast<BYTE*>(&two), 4);
  std::u16string names;
  char16_t name[8];
  for (DWORD i = 0;; ++i) {
    DWORD length = 8;
    LSTATUS s = RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (s == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(s, ERROR_SUCCESS);
    EXPECT_EQ(length, 1u);
    names += name;
  }
  EXPECT_EQ(names, u"Abc");  // in name order without case
  DWORD length = 1;
  EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
  EXPECT_EQ(length, 2u);
  std::u16string values;
  for (DWORD i = 0;; ++i) {
    DWORD nameLength = 8, type = 0, data = 0, size = 4;
    LSTATUS s = RegEnumValueW(key, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size);
    if (s == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(s, ERROR_SUCCESS);
    values += name;
    values += char16_t(u'0' + data);
  }
  EXPECT_EQ(values, u"z1y2");  // in creation order
  DWORD subKeys = 0, valueCount = 0;
  ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &valueCount, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 3u);
  EXPECT_EQ(valueCount, 2u);

  ASSERT_EQ(RegCreateKeyW(key, u"b\\deep", &sub), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyW(key, u"b"), ERROR_ACCESS_DENIED);  // has a subkey
  EXPECT_EQ(RegDeleteKeyW(key, u"B\\deep"), ERROR_SUCCESS);
  DWORD v = 0, size = 4;
  EXPECT_EQ(RegQueryValueExW(sub, u"x", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size), ERROR_KEY_DELETED);
  RegCloseKey(sub);
  EXPECT_EQ(RegDeleteKeyW(key, u"b"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteTreeW(key, nullptr), ERROR_SUCCESS);
  ASSERT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &valueCount, nullptr, nullptr,
                             nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys + valueCount, 0u);
  RegCloseKey(key);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, u""), ERROR_INVALID_PARAMETER);

  rvRegistry::reload();
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\E", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(RegEnumKeyExW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(key);
}

TEST_F(RegistryTest, HandlesThatAreNotOpenAreRefused) {
  HKEY bogus = reinterpret_cast<HKEY>(0x1234);
  DWORD size = 0;
  EXPECT_EQ(RegQueryValueExW(bogus, u"x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegSetValueExW(bogus, u"x", 0, REG_DWORD, nullptr, 0), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(bogus), ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, DamagedFileIsReportedAndKeptNeverACrash) {
  HKEY key;
  ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\D", &key), ERROR_SUCCESS);
  RegCloseKey(key);
  const std::string damaged[] = {
      "garbage\n",
      "RVREGISTRY 1\nV\t1\tx\t00\n",
      "RVREGISTRY 1\nK\tHKEY_CURRENT_USER\\S\nV\t1\tx\t0\n",
      "RVREGISTRY 1\nK\tHKEY_CURRENT_USER\\S\nV\tfour\tx\t00\n",
      "RVREGISTRY 1\nK\tHKEY_NOWHERE\\S\n",
      "RVREGISTRY 1\nK\tHKEY_CURRENT_USER\\S%G1\n",
      "RVREGISTRY 1\nX\n",
  };
  for (const auto& text : damaged) {
    writeFile(text);
    rvRegistry::reload();
    EXPECT_NE(rvRegistry::loadError(), "") << text;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software", 0, KEY_READ, &key), ERROR_REGISTRY_CORRUPT);
    EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\New", &key), ERROR_REGISTRY_CORRUPT);
    EXPECT_EQ(fileText(), text);  // the damaged file is left for inspection
  }
  writeFile("");
  rvRegistry::reload();
  EXPECT_EQ(rvRegistry::loadError(), "");
  EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\New", &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(RegistryTest, NamesHoldingNulAreDamage) {
  // A key named by a NUL alone would open as its parent for every caller.
  for (const std::string& text : {std::string("RVREGISTRY 1\nK\tHKEY_CURRENT_USER\\Software\\%00\n"),
                                  std::string("RVREGISTRY 2\nK\tHKEY_CURRENT_USER\\Software\\A%00B\nEND\n"),
                                  std::string("RVREGISTRY 2\nK\tHKEY_CURRENT_USER\\S\nV\t1\tx%00\t00\nEND\n")}) {
    writeFile(text);
    rvRegistry::reload();
    EXPECT_NE(rvRegistry::loadError(), "") << text;
  }
}

TEST_F(RegistryTest, AFileOfTheFirstVersionWithoutItsEndLineIsRead) {
  writeFile("RVREGISTRY 1\nK\tHKEY_CURRENT_USER\\Software\\Old\nV\t1\tName\t41000000\n");
  rvRegistry::reload();
  ASSERT_EQ(rvRegistry::loadError(), "");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Old", 0, KEY_READ, &key), ERROR_SUCCESS);
  char16_t text[8] = {};
  DWORD size = sizeof text;
  ASSERT_EQ(RegQueryValueExW(key, u"Name", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
  EXPECT_EQ(std::u16string(text), u"A");
  RegCloseKey(key);
}

class RegistryDamage : public RegistryTest {
protected:
  // A small registry written by the stand-in itself: two keys, three values of three types.
  std::string smallFile() {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, u"Software\\Vestrel\\Civil", &key), ERROR_SUCCESS);
    const DWORD number = 0x01020304;
    EXPECT_EQ(RegSetValueExW(key, u"Folder", 0, REG_SZ, bytes(u"C:\\Данные"), sizeWithNul(u"C:\\Данные")),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, u"Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, u"Software\\Other", &key), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExW(key, u"", 0, REG_BINARY, reinterpret_cast<const BYTE*>("\x00\xff"), 2), ERROR_SUCCESS);
    RegCloseKey(key);
    return fileText();
  }
  // Reads the file and walks the tree as callers do; false when the registry refused the file.
  bool readAndWalk(const std::string& text) {
    writeFile(text);
    rvRegistry::reload();
    if (!rvRegistry::loadError().empty()) return false;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Vestrel\\Civil", 0, KEY_READ, &key) == ERROR_SUCCESS) {
      char16_t name[64];
      BYTE data[64];
      for (DWORD i = 0;; ++i) {
        DWORD nameLength = 64, size = sizeof data;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, nullptr, data, &size) == ERROR_NO_MORE_ITEMS) break;
      }
      RegCloseKey(key);
    }
    return true;
  }
};

TEST_F(RegistryDamage, EveryCutOfTheFileIsRefused) {
  const std::string valid = smallFile();
  rvdamage::writeSeed("registry_file", "small.txt", valid);
  ASSERT_EQ(valid.substr(valid.size() - 4), "END\n");
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    // Nothing is an empty registry, and the end line without its line break is the whole file.
    const bool whole = prefix.empty() || prefix == valid.substr(0, valid.size() - 1);
    EXPECT_EQ(readAndWalk(prefix), whole) << prefix.size();
  });
  EXPECT_TRUE(readAndWalk(valid));
}

TEST_F(RegistryDamage, ChangedBytesAreReadOrRefusedNeverACrash) {
  const std::string valid = smallFile();
  size_t refused = 0;
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) { refused += readAndWalk(changed) ? 0 : 1; });
  EXPECT_GT(refused, 0u);
}

TEST_F(RegistryDamage, AFailedSaveReportsItAndMemoryKeepsWhatTheFileHolds) {
  smallFile();
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"Software\\Vestrel\\Civil", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  const DWORD other = 7;
  {
    // Files of at most 16 bytes: the save's write fails part way.
    rvtest::FileSizeLimit limit(16);
    EXPECT_EQ(RegSetValueExW(key, u"Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&other), sizeof other),
              ERROR_CANTWRITE);
    HKEY added = nullptr;
    EXPECT_EQ(RegCreateKeyW(key, u"Added", &added), ERROR_CANTWRITE);
    EXPECT_EQ(RegDeleteValueW(key, u"Folder"), ERROR_CANTWRITE);
  }
  DWORD number = 0, size = sizeof number;
  EXPECT_EQ(RegQueryValueExW(key, u"Count", nullptr, nullptr, reinterpret_cast<BYTE*>(&number), &size), ERROR_SUCCESS);
  EXPECT_EQ(number, 0x01020304u);
  HKEY added = nullptr;
  EXPECT_EQ(RegOpenKeyExW(key, u"Added", 0, KEY_READ, &added), ERROR_FILE_NOT_FOUND);
  size = 0;
  EXPECT_EQ(RegQueryValueExW(key, u"Folder", nullptr, nullptr, nullptr, &size), ERROR_SUCCESS);

  EXPECT_EQ(RegSetValueExW(key, u"Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&other), sizeof other),
            ERROR_SUCCESS);
  RegCloseKey(key);
}

// Without a home the registry lies in a folder of the user's own: made with mode 700 in the temporary
// folder (or the runtime folder), and refused with the reason where another user made that name first,
// a link stands there or others may enter it.
class RegistryWithoutHome : public RegistryTest {
protected:
  void SetUp() override {
    RegistryTest::SetUp();
    for (const char* name : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR", "RV_REGISTRY_ROOT"}) {
      const char* value = std::getenv(name);
      m_saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    setenv("TMPDIR", m_dir.c_str(), 1);
    m_own = m_dir + "/rvhost-" + std::to_string(::geteuid());
  }
  void TearDown() override {
    for (const auto& [name, value] : m_saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    RegistryTest::TearDown();
  }
  // Sets a value in a fresh read of the registry; the status of the call.
  static LSTATUS setValue() {
    rvRegistry::reload();
    HKEY key = nullptr;
    const LSTATUS created =
        RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Vestrel", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (created != ERROR_SUCCESS) return created;
    const DWORD one = 1;
    const LSTATUS set = RegSetValueExW(key, u"One", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
    RegCloseKey(key);
    return set;
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
  std::string m_own;
};

TEST_F(RegistryWithoutHome, TheFolderIsTheUsersOwnOrRefusedWithTheReason) {
  namespace fs = std::filesystem;
  // Made for the user alone.
  ASSERT_EQ(setValue(), ERROR_SUCCESS);
  EXPECT_EQ(rvRegistry::filePath(), m_own + "/registry/registry.txt");
  EXPECT_TRUE(fs::is_regular_file(m_own + "/registry/registry.txt"));
  struct stat st;
  ASSERT_EQ(::lstat(m_own.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  fs::remove_all(m_own);
  // What stands at the name first, and why it is not used.
  fs::create_directory(m_dir + "/elsewhere");
  const struct {
    const char* what;
    std::function<bool()> make;
    std::string reason;
  } cases[] = {
      {"a link to a folder", [&] { return ::symlink((m_dir + "/elsewhere").c_str(), m_own.c_str()) == 0; },
       "it is a symbolic link"},
      {"a folder others may enter",
       [&] { return ::mkdir(m_own.c_str(), 0755) == 0 && ::chmod(m_own.c_str(), 0755) == 0; },
       "other users may enter it (mode 755)"},
      {"a file", [&] { return static_cast<bool>(std::ofstream(m_own) << "x"); }, "it is not a folder"},
      {"another user's folder",
       [&] { return ::mkdir(m_own.c_str(), 0700) == 0 && ::chown(m_own.c_str(), 65534, 65534) == 0; },
       "it belongs to another user (uid 65534)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(m_own);
    if (!c.make()) {
      // Only the superuser gives a folder to another user.
      EXPECT_NE(::geteuid(), 0u) << std::strerror(errno);
      continue;
    }
    EXPECT_EQ(setValue(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(rvRegistry::loadError(), "the registry's folder " + m_own + " is not used: " + c.reason);
    std::error_code ec;
    EXPECT_FALSE(fs::exists(m_own + "/registry", ec));
    EXPECT_TRUE(fs::is_empty(m_dir + "/elsewhere"));
  }
  fs::remove_all(m_own);
  // The user's runtime folder, when it is the user's own, comes first.
  const std::string runtime = m_dir + "/run";
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ASSERT_EQ(setValue(), ERROR_SUCCESS);
  EXPECT_EQ(rvRegistry::filePath(), runtime + "/rvhost/registry/registry.txt");
  EXPECT_TRUE(fs::is_regular_file(runtime + "/rvhost/registry/registry.txt"));
  EXPECT_FALSE(fs::exists(m_own));
}

}  // namespace
