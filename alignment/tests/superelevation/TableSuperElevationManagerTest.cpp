// The table manager: names, files in its folder and nowhere else, renames that never lose or replace a
// file, reloading a folder and backups.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "RvAgTableSuperElevation.h"
#include "SuperElevationTestSupport.h"

namespace {

// Uses a manager of its own instead of the module's, so each test starts with an empty list. The
// folder is declared first and so outlives the manager.
class TableManagerTest : public ::testing::Test {
protected:
  void SetUp() override { manager.setPath(folder.managerPath()); }
  bool exists(const std::string& name) const { return std::filesystem::exists(folder.file(name)); }
  rvsetest::TempFolder folder;
  RvAgTableSuperElevationManager manager;
};

TEST_F(TableManagerTest, NextNameCountsPastTakenNamesIgnoringCase) {
  // A free name comes back unchanged, without a number.
  EXPECT_EQ(manager.getNextName(u"Road"), CString(u"Road"));
  manager.createTable(u"road");
  manager.createTable(u"ROAD (1)");
  // "road" and "ROAD (1)" block "Road" and "Road (1)" despite their case, so the first free number
  // is 2.
  EXPECT_EQ(manager.getNextName(u"Road"), CString(u"Road (2)"));
  EXPECT_EQ(manager.getNextName(u"Дорога"), CString(u"Дорога"));
  manager.createTable(u"ДОРОГА");
  // Case is ignored for Cyrillic letters too, while the answer keeps the spelling that was asked
  // for.
  EXPECT_EQ(manager.getNextName(u"дорога"), CString(u"дорога (1)"));
  EXPECT_EQ(manager.isNameExist(u"дорога"), 1);
  EXPECT_EQ(manager.isNameExist(u"Дорога 1"), 0);
  EXPECT_EQ(manager.getTableIndex(u"Road (1)"), 1);
  EXPECT_EQ(manager.getTable(u"Road (1)"), manager.getTable(1));
  EXPECT_EQ(manager.getTable(u"missing"), nullptr);
  // Asking for the next name reserves nothing: just the three created tables are listed.
  EXPECT_EQ(manager.getTableCount(), 3);
}

TEST_F(TableManagerTest, NamesAreCheckedForFileNameCharacters) {
  // Only the characters count, so an empty name and ".." pass, while "../x" fails because of its
  // slash. The tab stands for control characters.
  const struct {
    const char16_t* name;
    int correct;
  } cases[] = {{u"", 1},    {u"Дорога 1", 1}, {u"..", 1},  {u"a<b", 0}, {u"a>b", 0}, {u"a:b", 0},  {u"a\"b", 0},
               {u"a/b", 0}, {u"a\\b", 0},     {u"a|b", 0}, {u"a?b", 0}, {u"a*b", 0}, {u"a\tb", 0}, {u"../x", 0}};
  for (const auto& c : cases) EXPECT_EQ(RvAgTableSuperElevationManager::isNameCorrect(c.name), c.correct);
}

TEST_F(TableManagerTest, NamesThatLeaveTheFolderTouchNoFile) {
  // This is the file "../x" would reach from the table folder. Its contents are checked at the end
  // to show that neither saving nor deleting touched it.
  rvsetest::writeFile(folder.parent() + "/x.xml", "outside");
  // createTable accepts such names, but no file path can be formed from them. Saving answers 0,
  // and deleting together with the file answers 0 and leaves the table in the list. The backslash
  // is refused as well, though POSIX allows it in a file name.
  for (const char16_t* bad : {u"../x", u"a/b", u"..\\x"}) {
    RvAgTableSuperElevation* table = manager.createTable(bad);
    EXPECT_EQ(manager.save(table), 0);
    EXPECT_EQ(manager.deleteTable(table, 1), 0);
    EXPECT_EQ(manager.getTable(bad), table);
  }
  // A table listed under a name that is no file name (as a file's "Name" attribute may give) is not
  // renamed either: its old file path cannot be formed.
  EXPECT_EQ(manager.setTableName(manager.getTable(u"a/b"), u"z"), 0);
  EXPECT_NE(manager.getTable(u"a/b"), nullptr);
  RvAgTableSuperElevation* good = manager.createTable(u"x");
  ASSERT_NE(manager.save(good), 0);
  // Here the old path is valid and the new one is not. The rename is refused before anything
  // changes, so both the name and x.xml stay.
  EXPECT_EQ(manager.setTableName(good, u"../y"), 0);
  EXPECT_EQ(manager.setTableName(good, u"a/b"), 0);
  EXPECT_EQ(good->name(), CString(u"x"));
  EXPECT_EQ(folder.files(), std::vector<std::string>{"x.xml"});
  EXPECT_EQ(rvsetest::readFile(folder.parent() + "/x.xml"), "outside");
  std::vector<std::string> parentFiles;
  for (const auto& e : std::filesystem::directory_iterator(folder.parent())) parentFiles.push_back(e.path().filename());
  std::sort(parentFiles.begin(), parentFiles.end());
  EXPECT_EQ(parentFiles, (std::vector<std::string>{"tables", "x.xml"}));
}

TEST_F(TableManagerTest, RenameMovesTheFileAndNeverReplacesOne) {
  RvAgTableSuperElevation* a = manager.createTable(u"A");
  RvAgTableSuperElevation* b = manager.createTable(u"B");
  ASSERT_NE(manager.save(a), 0);
  ASSERT_NE(manager.save(b), 0);
  const std::string bBytes = rvsetest::readFile(folder.file("B.xml"));
  // "b" differs from the listed "B" only by case, so it counts as taken.
  EXPECT_EQ(manager.setTableName(a, u"b"), 0);
  EXPECT_EQ(a->name(), CString(u"A"));
  // A file of the new name that no listed table owns is not replaced either.
  rvsetest::writeFile(folder.file("C.xml"), "foreign");
  EXPECT_EQ(manager.setTableName(a, u"C"), 0);
  EXPECT_EQ(a->name(), CString(u"A"));
  EXPECT_EQ(rvsetest::readFile(folder.file("C.xml")), "foreign");
  // A new name that differs from the table's own only by case is reported as a success, yet
  // nothing is renamed: the table is still "A".
  EXPECT_EQ(manager.setTableName(a, u"a"), 1);
  EXPECT_EQ(a->name(), CString(u"A"));
  EXPECT_EQ(manager.setTableName(a, u"Дорога 1"), 1);
  EXPECT_EQ(a->name(), CString(u"Дорога 1"));
  EXPECT_FALSE(exists("A.xml"));
  EXPECT_TRUE(exists("Дорога 1.xml"));
  // Neither the refused renames nor the successful one changed a byte of the other table's file.
  EXPECT_EQ(rvsetest::readFile(folder.file("B.xml")), bBytes);
}

TEST_F(TableManagerTest, FailedMoveKeepsTheOldName) {
  // The table was never saved, so there is no file to move. The rename fails as a whole instead of
  // changing just the name in the list.
  RvAgTableSuperElevation* unsaved = manager.createTable(u"Новая");
  EXPECT_EQ(manager.setTableName(unsaved, u"Другая"), 0);
  EXPECT_EQ(unsaved->name(), CString(u"Новая"));
  EXPECT_TRUE(folder.files().empty());
}

TEST_F(TableManagerTest, DeleteTakesTheTableAndOptionallyItsFile) {
  RvAgTableSuperElevation* a = manager.createTable(u"A");
  manager.createTable(u"B");
  ASSERT_NE(manager.save(a), 0);
  // An index outside the list, on either side, answers 1 although nothing is deleted, so 1 does
  // not prove that a table was removed.
  EXPECT_EQ(manager.deleteTable(-1, 1), 1);
  EXPECT_EQ(manager.deleteTable(manager.getTableCount(), 0), 1);
  // Tables are matched by object and not by name: this one is also called "A", but it is not
  // listed, so the listed table and A.xml both stay.
  RvAgTableSuperElevation stranger(u"A");
  EXPECT_EQ(manager.deleteTable(&stranger, 1), 1);
  EXPECT_EQ(manager.getTableCount(), 2);
  EXPECT_TRUE(exists("A.xml"));
  EXPECT_EQ(manager.deleteTable(0, 0), 1);
  EXPECT_TRUE(exists("A.xml"));
  EXPECT_EQ(manager.getTable(0)->name(), CString(u"B"));
  manager.createTable(u"A");
  // The new "A" was never saved, but A.xml is still there from the table deleted before. The file
  // to delete is found from the table's name, so it goes too.
  EXPECT_EQ(manager.deleteTable(manager.getTable(u"a"), 1), 1);
  EXPECT_FALSE(exists("A.xml"));
  EXPECT_EQ(manager.getTableCount(), 1);
}

TEST_F(TableManagerTest, ReloadListsTheTablesOfTheFolder) {
  // Saved directly under a file name unlike its own name, to show that the list takes the "Name"
  // attribute and not "file1".
  RvAgTableSuperElevation named(u"Имя в файле");
  ASSERT_NE(named.save(folder.managerPath() + u"file1.xml"), 0);
  rvsetest::writeFile(folder.file("broken.xml"), "no xml");
  rvsetest::writeFile(folder.file("newer.xml"), "<TableSuperElevation Version=\"2\" Name=\"x\"/>");
  rvsetest::writeFile(folder.file("notes.txt"), "<TableSuperElevation Version=\"1\" Name=\"txt\"/>");
  manager.createTable(u"gone");
  // Of the four files two are listed. The broken one is skipped but kept on disk, and notes.txt is
  // passed over for its extension. The file of another version is listed without rows under its
  // file name, extension included. The unsaved "gone" is dropped because reloading replaces the
  // list.
  manager.reload();
  ASSERT_EQ(manager.getTableCount(), 2);
  EXPECT_NE(manager.getTable(u"Имя в файле"), nullptr);
  ASSERT_NE(manager.getTable(u"newer.xml"), nullptr);
  EXPECT_TRUE(manager.getTable(u"newer.xml")->superElevationGradeArray().empty());
  EXPECT_EQ(manager.getTable(u"gone"), nullptr);
  EXPECT_TRUE(exists("broken.xml"));
  EXPECT_EQ(manager.getTable(u"Имя в файле")->superElevationGradeArray().size(), 8u);
}

TEST_F(TableManagerTest, ReloadOfAMissingFolderListsNothing) {
  manager.createTable(u"A");
  manager.setPath(folder.managerPath() + u"missing/");
  // The old list is emptied even though the new folder does not exist, so tables of the previous
  // path do not linger.
  manager.reload();
  EXPECT_EQ(manager.getTableCount(), 0);
}

TEST_F(TableManagerTest, BackupsRestoreTheListButNoFile) {
  RvAgTableSuperElevation* a = manager.createTable(u"A");
  a->setDescription(u"первая");
  manager.createTable(u"B");
  ASSERT_NE(manager.save(a), 0);
  manager.backupMake();
  // After this the list holds just "B", which is therefore index 0 in the next line.
  EXPECT_EQ(manager.deleteTable(0, 1), 1);
  manager.getTable(0)->setDescription(u"изменена");
  // "A" returns with its old description and "B" without the one set after the backup, so the
  // backup holds copies and not the listed objects. Pointers taken earlier are not used again; the
  // tables are fetched anew.
  manager.backupRestore();
  ASSERT_EQ(manager.getTableCount(), 2);
  EXPECT_EQ(manager.getTable(0)->name(), CString(u"A"));
  EXPECT_EQ(manager.getTable(0)->description(), CString(u"первая"));
  EXPECT_TRUE(manager.getTable(1)->description().IsEmpty());
  EXPECT_FALSE(exists("A.xml"));
  // A second restore neither empties the list nor doubles it.
  manager.backupRestore();
  EXPECT_EQ(manager.getTableCount(), 2);
}

TEST_F(TableManagerTest, TableNamesAreAppendedInListOrder) {
  manager.createTable(u"B");
  manager.createTable(u"A");
  CStringArray names;
  names.Add(u"x");
  names.Add(u"y");
  // The names are added after those already in the array, in order of creation and not sorted: "B"
  // comes before "A".
  manager.getTableNames(names);
  ASSERT_EQ(names.GetSize(), 4);
  EXPECT_EQ(names.GetAt(0), CString(u"x"));
  EXPECT_EQ(names.GetAt(1), CString(u"y"));
  EXPECT_EQ(names.GetAt(2), CString(u"B"));
  EXPECT_EQ(names.GetAt(3), CString(u"A"));
}

}  // namespace
