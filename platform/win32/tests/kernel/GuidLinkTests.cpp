// GUIDs and their registry text; folders with missing parents and links in the file services.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "afxfile.h"
#include "objbase.h"
#include "rvtext.h"
#include "windows.h"

namespace fs = std::filesystem;

namespace {

TEST(Guid, RegistryTextBothWays) {
  const GUID g{0xA1B2C3D4, 0x0E0F, 0x1011, {0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19}};
  char16_t text[39];
  ASSERT_EQ(StringFromGUID2(g, text, 39), 39);
  EXPECT_EQ(std::u16string(text), u"{A1B2C3D4-0E0F-1011-1213-141516171819}");
  EXPECT_EQ(StringFromGUID2(g, text, 38), 0);
  GUID back{};
  ASSERT_EQ(CLSIDFromString(u"{a1b2c3d4-0e0f-1011-1213-141516171819}", &back), S_OK);
  EXPECT_EQ(back, g);
  for (const char16_t* bad : {u"", u"{A1B2C3D4-0E0F-1011-1213-14151617181}", u"{A1B2C3D4+0E0F-1011-1213-141516171819}",
                              u"A1B2C3D4-0E0F-1011-1213-141516171819", u"{A1B2C3D4-0E0F-1011-1213-141516171819}}"}) {
    back = g;
    EXPECT_EQ(CLSIDFromString(bad, &back), CO_E_CLASSSTRING) << rv::toUtf8(bad);
    EXPECT_EQ(back, GUID_NULL);
  }
}

TEST(Guid, ClassIdTextInTaskMemoryRoundTrips) {
  const CLSID id{0x00020906, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
  LPOLESTR text = nullptr;
  ASSERT_EQ(StringFromCLSID(id, &text), S_OK);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text), u"{00020906-0000-0000-C000-000000000046}");
  CLSID back{};
  EXPECT_EQ(CLSIDFromString(text, &back), S_OK);
  EXPECT_EQ(back, id);
  CoTaskMemFree(text);
  constexpr HRESULT kInvalidArgument = static_cast<HRESULT>(0x80070057L);
  EXPECT_EQ(StringFromCLSID(id, nullptr), kInvalidArgument);
  EXPECT_EQ(CLSIDFromString(u"{00020906-0000-0000-C000-00000000004G}", &back), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromString(nullptr, &back), kInvalidArgument);
}

TEST(Guid, NewGuidsAreVersionFourAndDistinct) {
  std::set<std::u16string> seen;
  for (int i = 0; i < 100; ++i) {
    GUID g{};
    ASSERT_EQ(CoCreateGuid(&g), S_OK);
    EXPECT_EQ(g.Data3 >> 12, 4);
    EXPECT_EQ(g.Data4[0] >> 6, 2);
    char16_t text[39];
    StringFromGUID2(g, text, 39);
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 100u);
}

class Links : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("rv_links_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "target");
    std::ofstream(root / "target" / "keep.txt") << "x";
    fs::create_directory_symlink(root / "target", root / "link");
  }
  void TearDown() override { fs::remove_all(root); }
  std::u16string win(const fs::path& p) { return rv::fromUtf8(p.string()); }
  fs::path root;
};

TEST_F(Links, CreateDirectoryReportsAMissingParentAsAMissingPath) {
  EXPECT_FALSE(CreateDirectoryW(win(root / "a" / "b").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
  EXPECT_TRUE(CreateDirectoryW(win(root / "a").c_str(), nullptr));
  EXPECT_FALSE(CreateDirectoryW(win(root / "a").c_str(), nullptr));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
}

TEST_F(Links, LinksAreReparsePointsAndRemovedAsThemselves) {
  const DWORD attributes = GetFileAttributesW(win(root / "link").c_str());
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_FALSE(GetFileAttributesW(win(root / "target").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);

  CFileFind finder;
  BOOL more = finder.FindFile(win(root / "*").c_str());
  int links = 0;
  while (more) {
    more = finder.FindNextFile();
    if (finder.IsReparsePoint()) {
      ++links;
      EXPECT_EQ(finder.GetFileName(), CString(u"link"));
      EXPECT_TRUE(finder.IsDirectory());
    }
  }
  EXPECT_EQ(links, 1);

  EXPECT_TRUE(RemoveDirectoryW(win(root / "link").c_str()));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "link")));
  EXPECT_TRUE(fs::exists(root / "target" / "keep.txt"));
}

}  // namespace
