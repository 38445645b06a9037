// Paths, folders and their walks (links never followed), copying, compaction and the product name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dbapserv.h"
#include "rvtext.h"
#include "rvutFiles.h"
#include "rvtesttext.h"

namespace fs = std::filesystem;

namespace {

TEST(RvUtPaths, SplitAndRebuild) {
  // Only a dot in the last path component starts an extension, so "C:\work.d\plan" has none, and
  // the last dot counts, so "plan.v1.dwg" loses just ".dwg". Both slash directions separate
  // components. A path ending in a separator has an empty file name.
  const struct {
    const char16_t* path;
    const char16_t* extension;
    const char16_t* nameExt;
    const char16_t* stripped;
  } cases[] = {
      {u"C:\\work\\plan.dwg", u"dwg", u"plan.dwg", u"C:\\work\\plan"},
      {u"C:\\work.d\\plan", u"", u"plan", u"C:\\work.d\\plan"},
      {u"plan.v1.dwg", u"dwg", u"plan.v1.dwg", u"plan.v1"},
      {u"/data/dir/file.ini", u"ini", u"file.ini", u"/data/dir/file"},
      {u"C:\\work\\", u"", u"", u"C:\\work\\"},
      {u"", u"", u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rvutGetFileExtension(c.path), CString(c.extension)) << rv::toUtf8(c.path);
    EXPECT_EQ(rvutGetFileNameExt(c.path), CString(c.nameExt)) << rv::toUtf8(c.path);
    EXPECT_EQ(rvutStripExtension(c.path), CString(c.stripped)) << rv::toUtf8(c.path);
  }
  EXPECT_EQ(rvutChangeExt(u"C:\\a\\b.dwg", u"dxf"), CString(u"C:\\a\\b.dxf"));
  // The new extension may come with or without its dot; the result has one dot either way.
  EXPECT_EQ(rvutChangeExt(u"C:\\a\\b.dwg", u".dxf"), rvutChangeExt(u"C:\\a\\b.dwg", u"dxf"));
  // A null extension removes the old one together with its dot.
  EXPECT_EQ(rvutChangeExt(u"C:\\a\\b.dwg", nullptr), CString(u"C:\\a\\b"));
}

// Each test builds a small tree under root with touch() and runs the functions on real files and
// links.
class Folders : public ::testing::Test {
protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("rvut_files_" + std::to_string(::getpid()));
    // A run that was killed may have left a folder with the same process id, and old files in it
    // would spoil the listings.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  CString win(const fs::path& p) const { return CString::FromUtf8(p.string()); }
  // Creates the parent folders too, so a test can name a deep file directly.
  void touch(const fs::path& p, const std::string& text = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // The order in which a folder lists its entries is not defined, so lists are sorted before they
  // are compared.
  static std::vector<std::string> sorted(const CStringArray& items) {
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) out.push_back(rv::toUtf8(items[i].GetString()));
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path root;
};

TEST_F(Folders, CreateMakesEveryMissingLevel) {
  const fs::path deep = root / "one" / "two" / "three";
  EXPECT_TRUE(rvutCreateFolder(win(deep)));
  EXPECT_TRUE(fs::is_directory(deep));
  // A folder that already exists counts as success, so the call can be repeated.
  EXPECT_TRUE(rvutCreateFolder(win(deep)));
  EXPECT_TRUE(rvutCreateFolder(win(root / "back" / "slash") + u"\\"));
  EXPECT_TRUE(fs::is_directory(root / "back" / "slash"));
  touch(root / "file");
  // A file stands where a folder is needed, so the level below it cannot be made.
  EXPECT_FALSE(rvutCreateFolder(win(root / "file" / "below")));
}

TEST_F(Folders, RemoveTakesTheTreeButNotWhatLinksPointAt) {
  const fs::path tree = root / "tree";
  const fs::path outside = root / "outside";
  touch(tree / "a.txt");
  touch(tree / "sub" / "deeper" / "b.txt");
  touch(outside / "keep.txt");
  // One link to a folder and one to a file lie inside the tree. Deleting through either would take
  // keep.txt with it.
  fs::create_directory_symlink(outside, tree / "sub" / "link-to-outside");
  fs::create_symlink(outside / "keep.txt", tree / "file-link");
  EXPECT_TRUE(rvutRemoveFolderWithFiles(win(tree)));
  // symlink_status looks at the entry itself, so a leftover link would be noticed even if its
  // target were gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tree)));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  EXPECT_TRUE(rvutRemoveFolderWithFiles(win(outside)));
  EXPECT_FALSE(rvutRemoveFolderWithFiles(win(root / "missing")));
}

TEST_F(Folders, RemoveOfALinkRemovesTheLinkOnly) {
  touch(root / "target" / "keep.txt");
  fs::create_directory_symlink(root / "target", root / "link");
  EXPECT_TRUE(rvutRemoveFolderWithFiles(win(root / "link")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "link")));
  EXPECT_TRUE(fs::exists(root / "target" / "keep.txt"));
}

TEST_F(Folders, ListingsOfFoldersAndFiles) {
  touch(root / "b.dwg");
  // The pattern "*.dwg" has to match this name as well, so case is ignored.
  touch(root / "a.DWG");
  touch(root / "c.txt");
  fs::create_directories(root / "sub1");
  // A folder whose name fits the file pattern: it belongs in the list of folders and must stay out
  // of the list of files.
  fs::create_directories(root / "sub2.dwg");
  CStringArray names;
  // This entry must vanish, because both plain listings replace the array's contents, and with no
  // match they leave it empty and return false.
  names.Add(u"stale");
  EXPECT_TRUE(rvutGetFoldersList(win(root) + u"/", names));
  EXPECT_EQ(sorted(names), (std::vector<std::string>{"sub1", "sub2.dwg"}));
  EXPECT_TRUE(rvutGetFilesList(win(root) + u"/", names, u"*.dwg"));
  EXPECT_EQ(sorted(names), (std::vector<std::string>{"a.DWG", "b.dwg"}));
  EXPECT_FALSE(rvutGetFilesList(win(root) + u"/", names, u"*.none"));
  EXPECT_EQ(names.GetSize(), 0);
}

TEST_F(Folders, RecursiveListingVisitsEveryFolderOnce) {
  touch(root / "x.dwg");
  touch(root / "plans" / "y.dwg");
  touch(root / "plans" / "notes.txt");
  touch(root / "other" / "deep" / "z.dwg");
  touch(root / "elsewhere" / "w.dwg");
  // Links store a path, so this one works again once "elsewhere" has been removed and rebuilt
  // below. If it were followed, w.dwg would be listed twice.
  fs::create_directory_symlink(root / "elsewhere", root / "other" / "loop");
  // This link leads back to the root; a walk that followed it would go round in circles.
  fs::create_directory_symlink(root, root / "plans" / "cycle");
  fs::remove_all(root / "elsewhere");
  touch(root / "elsewhere" / "w.dwg");
  const std::string base = rv::toUtf8(win(root).GetString()) + "/";
  CStringArray paths;
  // Unlike the plain listings, the recursive one appends, so this entry has to survive.
  paths.Add(u"kept");
  ASSERT_TRUE(rvutGetFilesListRecursively(win(root) + u"/", u"*.dwg", paths));
  // The starting path stays as given, with its final slash, and the levels below it are joined
  // with backslashes.
  std::vector<std::string> expected = {"kept", base + "elsewhere\\w.dwg", base + "other\\deep\\z.dwg",
                                       base + "plans\\y.dwg", base + "x.dwg"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted(paths), expected);

  CStringArray all;
  ASSERT_TRUE(rvutGetFilesListRecursively(win(root) + u"/", u"*", all));
  // Five files in total: x.dwg, y.dwg, notes.txt, z.dwg and w.dwg. The folders and the two links
  // are not counted.
  EXPECT_EQ(all.GetSize(), 5);
  CStringArray none;
  EXPECT_FALSE(rvutGetFilesListRecursively(win(root / "missing") + u"/", u"*", none));
}

TEST_F(Folders, CopyFolderIntoNewAndExistingDestinations) {
  touch(root / "src" / "a.txt", "alpha");
  touch(root / "src" / "sub" / "b.txt", "beta");
  // The target is relative, and the copy must hold a link again, not the contents of a.txt.
  fs::create_symlink("a.txt", root / "src" / "link");
  EXPECT_TRUE(rvutCopyFolderWithFiles(win(root / "src"), win(root / "copy"), FALSE));
  EXPECT_TRUE(fs::exists(root / "copy" / "sub" / "b.txt"));
  EXPECT_TRUE(fs::is_symlink(root / "copy" / "link"));
  fs::create_directories(root / "existing");
  // When the destination exists, the source folder goes below it as existing/src; when it does
  // not, as with "copy" above, the destination itself becomes the copy.
  EXPECT_TRUE(rvutCopyFolderWithFiles(win(root / "src"), win(root / "existing"), TRUE));
  EXPECT_TRUE(fs::exists(root / "existing" / "src" / "a.txt"));
  EXPECT_TRUE(rvutCopyFolderWithFiles(win(root / "src" / "a.txt"), win(root / "existing"), FALSE));
  EXPECT_TRUE(fs::exists(root / "existing" / "a.txt"));
  EXPECT_FALSE(rvutCopyFolderWithFiles(win(root / "nothing"), win(root / "x"), FALSE));
  // Copying a folder into its own subfolder would feed on its own output. It is refused before
  // anything is created.
  EXPECT_FALSE(rvutCopyFolderWithFiles(win(root / "src"), win(root / "src" / "sub"), FALSE));
  EXPECT_FALSE(fs::exists(root / "src" / "sub" / "src"));
  // The name alone has 260 characters, so the whole path exceeds the Windows limit MAX_PATH.
  const CString longName = win(root) + u"\\" + CString(u'n', 260);
  EXPECT_FALSE(rvutCopyFolderWithFiles(win(root / "src"), longName, FALSE));
}

TEST_F(Folders, CompactionLeavesTheDatabaseUntouched) {
  touch(root / "data.mdb", "database bytes");
  EXPECT_FALSE(rvutCompactJetDatabase(win(root / "data.mdb")));
  EXPECT_FALSE(rvutCompactJetDatabase(u"nofolder.mdb"));
  std::ifstream in(root / "data.mdb");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "database bytes");
  // The folder still holds one entry, so the refused call has left no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
  // The data source is quoted so that the semicolon in the path does not end the value, and quotes
  // inside the path are doubled.
  EXPECT_EQ(rvutJetConnectionText(u"C:\\a;b\\\"x\".mdb"),
            CString(u"Provider=Microsoft.ACE.OLEDB.12.0;Data Source=\"C:\\a;b\\\"\"x\"\".mdb\";"));
}

TEST(RvUtProductName, ReadFromTheHostsMachineKey) {
  const ACHAR* rootKey = acdbHostApplicationServices()->getMachineRegistryProductRootKey();
  // Removes the key first, so that the empty name expected next does not depend on earlier runs.
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, rootKey);
  EXPECT_EQ(rvutGetProductName(), CString());
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, rootKey, &key), ERROR_SUCCESS);
  const CString name = u"Программа";
  // The size is given in bytes and includes the terminating null: nine letters count as ten
  // characters.
  ASSERT_EQ(RegSetValueExW(key, u"ProductName", 0, REG_SZ, reinterpret_cast<const BYTE*>(name.GetString()),
                           (name.GetLength() + 1) * sizeof(ACHAR)),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(rvutGetProductName(), name);
  // The key is removed again so that later tests do not find this product name.
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, rootKey);
}

}  // namespace
