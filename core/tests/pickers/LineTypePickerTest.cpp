// The line type picker run by a scripted user: rows of the drawing and of a line type file, loading the
// chosen type, the By entries, the file choice, and line type files cut and changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "RvBsDlgGetLineType.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "rvdamage.h"
#include "rvlinetype.h"
#include "rvmessagebox.h"

namespace {

namespace fs = std::filesystem;

// Two definitions; the last line has no line break (it must still count).
constexpr const char* kLinFile =
    ";; line types of the tests\r\n"
    "*DASHED,Штриховая __ __ __\r\n"
    "A,.5,-.25\r\n"
    "*DOTX2,Точки . . .\r\n"
    "A,0,-.5";

// Fixture for the picker tests. Each test gets its own folder with acadiso.lin, a new drawing and
// an empty step queue. A test pushes its steps first and only then calls rvbsGetLineType, because
// the steps act on the dialog that the call puts up.
class LineTypePicker : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders; remove_all then drops what an earlier run with the same id left behind.
    folder = fs::path(::testing::TempDir()) / ("rvlin-tests-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Binary mode keeps the \r\n breaks as written, and the temporary stream closes at the end of
    // the statement, so the file is complete before the picker reads it.
    std::ofstream(folder / "acadiso.lin", std::ios::binary) << kLinFile;
    ::setenv("RV_SUPPORT_PATH", folder.c_str(), 1);
    // A failed assertion here keeps the test body from running, but TearDown still runs, then with
    // whatever doc holds.
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  // Steps that a test left unused are dropped first, so they cannot run in the dialog of the next
  // test.
  void TearDown() override {
    rvUi::clear();
    rvMessageBoxes::reset();
    acDocManager->closeDocument(doc);
    ::unsetenv("RV_SUPPORT_PATH");
    fs::remove_all(folder);
  }
  // Reads column 0 of the list in the live dialog, so it has to be called from inside a rvUi::run
  // step. The cast is unchecked and relies on kListId being a list control.
  std::vector<CString> rowNames(CWnd* d) {
    auto* list = static_cast<CListCtrl*>(d->GetDlgItem(int(RvBsDlgGetLineType::kListId)));
    std::vector<CString> names;
    for (int i = 0; i < list->GetItemCount(); ++i) names.push_back(list->GetItemText(i, 0));
    return names;
  }
  // The search starts before the first row, and -1 means that no row is selected. Tests preset
  // their variable to -2, so a step that never ran cannot pass for an empty selection.
  static int selectedRow(CWnd* d) {
    return static_cast<CListCtrl*>(d->GetDlgItem(int(RvBsDlgGetLineType::kListId)))->GetNextItem(-1, LVNI_SELECTED);
  }
  // Gives the null id when the table cannot be opened. An opened table is closed before returning,
  // so later steps can open it again.
  AcDbObjectId lineTypeId(const ACHAR* name) {
    AcDbLinetypeTable* table = nullptr;
    AcDbObjectId id;
    if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
    table->getAt(name, id);
    table->close();
    return id;
  }
  fs::path folder;
  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
};

TEST_F(LineTypePicker, DrawingRowsShowByEntriesInRussianAndSelectTheCurrent) {
  std::vector<CString> names;
  int selected = -2;
  // Only a reading step is queued and nothing presses OK, which is why the call below is expected
  // to return false.
  rvUi::push(rvUi::run("rows", [&](CWnd* d) {
    names = rowNames(d);
    selected = selectedRow(d);
  }));
  AcDbObjectId current = db->continuousLinetype();
  EXPECT_FALSE(rvbsGetLineType(&current, TRUE, nullptr, nullptr));
  EXPECT_EQ(names, (std::vector<CString>{u"ПоБлоку", u"ПоСлою", u"Continuous"}));
  EXPECT_EQ(selected, 2);
}

TEST_F(LineTypePicker, ByEntriesHiddenLeaveByLayerUnselected) {
  std::vector<CString> names;
  int selected = -2;
  rvUi::push(rvUi::run("rows", [&](CWnd* d) {
    names = rowNames(d);
    selected = selectedRow(d);
  }));
  // ByLayer is the current type, but FALSE leaves the two By rows out. No listed row matches it,
  // so the selection is -1 and not the first row.
  AcDbObjectId current = db->byLayerLinetype();
  EXPECT_FALSE(rvbsGetLineType(&current, FALSE, nullptr, nullptr));
  EXPECT_EQ(names, (std::vector<CString>{u"Continuous"}));
  EXPECT_EQ(selected, -1);
}

TEST_F(LineTypePicker, ChoosingByLayerReturnsItWithoutLoading) {
  // With the By entries shown, row 0 is ByBlock and row 1 is ByLayer.
  rvUi::push(rvUi::clickListRow(RvBsDlgGetLineType::kListId, 1));
  rvUi::push(rvUi::command(IDOK));
  AcDbObjectId chosen;
  // Preset to -1, so the 0 expected below shows that the picker wrote the value itself.
  int loaded = -1;
  EXPECT_TRUE(rvbsGetLineType(&chosen, TRUE, nullptr, &loaded));
  EXPECT_EQ(chosen, db->byLayerLinetype());
  EXPECT_EQ(loaded, 0);
}

TEST_F(LineTypePicker, ATypeFromTheFileIsLoadedUnderALock) {
  std::vector<CString> names;
  // The switch to the file has to come before the row steps: row 1 is DOTX2 in the file list, but
  // ByLayer in the drawing list.
  rvUi::push(rvUi::command(RvBsDlgGetLineType::kFileRadioId));
  rvUi::push(rvUi::run("rows", [&](CWnd* d) { names = rowNames(d); }));
  rvUi::push(rvUi::clickListRow(RvBsDlgGetLineType::kListId, 1));
  rvUi::push(rvUi::command(IDOK));
  AcDbObjectId chosen;
  int loaded = -1;
  EXPECT_TRUE(rvbsGetLineType(&chosen, TRUE, nullptr, &loaded));
  // The last line of the file has no line break and is read.
  EXPECT_EQ(names, (std::vector<CString>{u"DASHED", u"DOTX2"}));
  EXPECT_EQ(loaded, 1);
  ASSERT_FALSE(chosen.isNull());
  EXPECT_EQ(chosen, lineTypeId(u"DOTX2"));
  AcDbLinetypeTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, chosen, AcDb::kForRead), Acad::eOk);
  // "A,0,-.5" gives two dashes, a dot of 0 and a gap of -0.5. The pattern length adds their
  // absolute values: 0 + 0.5 = 0.5.
  EXPECT_EQ(record->numDashes(), 2);
  EXPECT_EQ(record->dashLengthAt(0), 0.0);
  EXPECT_EQ(record->dashLengthAt(1), -0.5);
  EXPECT_EQ(record->patternLength(), 0.5);
  record->close();
  EXPECT_EQ(doc->myLockMode(), AcAp::kNotLocked);  // the lock lived only around the load
  // Chosen again: the drawing has it already, the host's load refuses, the type is still returned.
  rvUi::push(rvUi::command(RvBsDlgGetLineType::kFileRadioId));
  rvUi::push(rvUi::clickListRow(RvBsDlgGetLineType::kListId, 1));
  rvUi::push(rvUi::command(IDOK));
  AcDbObjectId again;
  // loaded still holds 1 from the first call, so the 0 expected next shows that it is written on
  // this path too.
  EXPECT_TRUE(rvbsGetLineType(&again, TRUE, nullptr, &loaded));
  EXPECT_EQ(loaded, 0);
  EXPECT_EQ(again, chosen);
}

TEST_F(LineTypePicker, OkWithoutASelectionCancels) {
  // The By entries are hidden and ByLayer is current, so no row is selected when OK arrives. The
  // call must then return false and leave the caller's id as it was.
  rvUi::push(rvUi::command(IDOK));
  AcDbObjectId chosen = db->byLayerLinetype();
  EXPECT_FALSE(rvbsGetLineType(&chosen, FALSE, nullptr, nullptr));
  EXPECT_EQ(chosen, db->byLayerLinetype());
}

// The file choice lists a ".lin" file in any letter case; another extension only becomes the file.
TEST_F(LineTypePicker, TheChosenFileIsListedWhenItIsALineTypeFile) {
  std::ofstream(folder / "MORE.LIN", std::ios::binary) << "*ZIGZAG,Зигзаг\r\nA,1,-1\r\n";
  std::ofstream(folder / "more.txt", std::ios::binary) << "*OTHER,Другая\r\nA,1,-1\r\n";
  const struct {
    const char* file;
    // For more.txt the expected rows are still those of acadiso.lin: choosing it does not replace
    // the list.
    std::vector<CString> rows;
  } cases[] = {{"MORE.LIN", {u"ZIGZAG"}}, {"more.txt", {u"DASHED", u"DOTX2"}}};
  for (const auto& c : cases) {
    RvDialogAnswer answer;
    answer.result = IDOK;
    answer.path = CString::FromUtf8((folder / c.file).string()).GetString();
    // The answer has to be waiting before the browse step runs, since that step opens the file
    // dialog that takes it.
    rvMessageBoxes::pushDialogAnswer(answer);
    std::vector<CString> names;
    rvUi::push(rvUi::command(RvBsDlgGetLineType::kFileRadioId));
    rvUi::push(rvUi::command(RvBsDlgGetLineType::kBrowseId));
    rvUi::push(rvUi::run("rows", [&](CWnd* d) { names = rowNames(d); }));
    AcDbObjectId chosen;
    // The result is not checked: no row is clicked and no OK is sent, and only the captured rows
    // matter.
    rvbsGetLineType(&chosen, TRUE, nullptr, nullptr);
    EXPECT_EQ(names, c.rows) << c.file;
  }
}

// In "*A,desc" the star is at 0 and the first comma at 2, so the name is "A" and the description
// runs from after the comma to the line break. In ",x*B,after" the first comma is at 0, so
// everything after it is description, the star included. A star line without a comma gives no row.
TEST(LineTypeRows, NameIsBetweenTheStarAndTheFirstComma) {
  const struct {
    const char* text;
    std::vector<std::pair<const char16_t*, const char16_t*>> rows;
  } cases[] = {
      {"*A,desc\r\n", {{u"A", u"desc"}}},
      {",x*B,after\r\n", {{u"", u"x*B,after"}}},  // the comma before the star: empty name
      {"*NOCOMMA\r\n", {}},
      {"*LF,only line feeds\n*LAST,no break", {{u"LF", u"only line feeds"}, {u"LAST", u"no break"}}},
      {"", {}},
  };
  for (const auto& c : cases) {
    const auto rows = rvbsReadLineTypeRows(c.text);
    // Stops on a different count, since the loop below indexes both vectors by the size of one.
    ASSERT_EQ(rows.size(), c.rows.size()) << c.text;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].name, CString(c.rows[i].first));
      EXPECT_EQ(rows[i].description, CString(c.rows[i].second));
    }
  }
}

// Of five entries two remain. In TEXT the bracketed part is dropped as a whole, with its inner
// commas, so 1,[...],-1 leaves {1, -1}. The others fall out for a dash that is no number, an empty
// name and a missing pattern line.
TEST(LineTypeDefinitions, PatternsAreReadAndBadOnesSkipped) {
  const auto defs = rvReadLinetypeFile(
      "*GOOD,Хорошая\nA,1,-0.5,0\n*TEXT,With text\nA,1,[\"T\",STANDARD,S=.1],-1\n*BAD,Bad number\nA,1,x\n"
      "*,no name\nA,1\n*NOPATTERN,none");
  ASSERT_EQ(defs.size(), 2u);
  EXPECT_EQ(defs[0].name, u"GOOD");
  EXPECT_EQ(defs[0].dashes, (std::vector<double>{1, -0.5, 0}));
  EXPECT_EQ(defs[1].name, u"TEXT");
  EXPECT_EQ(defs[1].dashes, (std::vector<double>{1, -1}));
}

// Every cut and every changed byte of a valid file is read as far as it goes, never crashing.
TEST(LineTypeFiles, CutAndChanged) {
  rvdamage::writeSeed("linetype_file", "tests.lin", kLinFile);
  auto read = [](const std::string& bytes) {
    const auto rows = rvbsReadLineTypeRows(bytes);
    const auto defs = rvReadLinetypeFile(bytes);
    // One changed byte can cost a star line its comma and with it its row, as with *NOCOMMA above,
    // so the bound leaves room for one definition more than there are rows.
    EXPECT_LE(defs.size(), rows.size() + 1);
    for (const auto& d : defs) EXPECT_LE(d.dashes.size(), kRvLinetypeMaxDashes);
  };
  // The prefixes also end in the middle of the two-byte Cyrillic letters, so broken UTF-8 is
  // covered as well.
  rvdamage::forEachPrefix(kLinFile, read);
  rvdamage::forEachByteChange(kLinFile, read);
}

}  // namespace
