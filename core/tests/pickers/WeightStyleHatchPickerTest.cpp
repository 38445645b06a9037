// The line weight, text style and hatch pattern pickers run by a scripted user.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "RvBsDlgGetLineWeight.h"
#include "RvBsDlgTextStyles.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "dbsymtb.h"

namespace {

// Clears the step queue before and after each test, so steps left by one test cannot drive the
// dialog of another. It opens no drawing; the weight and hatch tests run without one, and the
// style tests add theirs in a derived fixture.
class Pickers : public ::testing::Test {
protected:
  void SetUp() override { rvUi::clear(); }
  void TearDown() override { rvUi::clear(); }
  // Needs a live dialog and an id that exists in it, because the control is used without a null
  // check.
  static CString label(CWnd* d, UINT id) {
    CString text;
    d->GetDlgItem(int(id))->GetWindowText(text);
    return text;
  }
};

TEST_F(Pickers, LineWeightStartsOnTheCurrentWeightAndReturnsTheChosenOne) {
  int rows = 0, selected = -2;
  CString current, chosenLabel;
  rvUi::push(rvUi::run("start", [&](CWnd* d) {
    auto* list = static_cast<CListBox*>(d->GetDlgItem(int(RvBsDlgGetLineWeight::kListId)));
    rows = list->GetCount();
    selected = list->GetCurSel();
    current = label(d, RvBsDlgGetLineWeight::kCurrentLabelId);
    // After the two By rows come -3, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, which puts
    // 53 at 13 of the weights and at row 15 of the list.
    list->SetCurSel(2 + 13);  // weight 53
    // SetCurSel called from code sends no LBN_SELCHANGE, so the notification is sent by hand; the
    // dialog would otherwise not hear of the new row and the label would not follow.
    d->SendMessage(WM_COMMAND, MAKEWPARAM(RvBsDlgGetLineWeight::kListId, LBN_SELCHANGE), LPARAM(list->m_hWnd));
    chosenLabel = label(d, RvBsDlgGetLineWeight::kNewLabelId);
  }));
  rvUi::push(rvUi::command(IDOK));
  // Weights are in hundredths of a millimetre: 25 appears in the label as 0.25.
  AcDb::LineWeight weight = AcDb::LineWeight(25);
  EXPECT_TRUE(rvbsGetLineWeight(&weight, TRUE, nullptr));
  EXPECT_EQ(rows, 27);
  EXPECT_EQ(selected, 2 + 8);  // -1, -2, then -3, 0, 5, 9, 13, 15, 18, 20, 25
  EXPECT_EQ(current, CString(u"Текущий:\t0.25 мм"));
  EXPECT_EQ(chosenLabel, CString(u"Новый:\t\t0.53 мм"));
  EXPECT_EQ(int(weight), 53);
}

// Without the two By entries 27 rows become 25 and the list begins with -3. The weight is kept as
// item data, and the cast back to int restores its sign.
TEST_F(Pickers, LineWeightWithoutByEntriesAndCancel) {
  int rows = 0, selected = -2;
  DWORD_PTR first = 0;
  rvUi::push(rvUi::run("start", [&](CWnd* d) {
    auto* list = static_cast<CListBox*>(d->GetDlgItem(int(RvBsDlgGetLineWeight::kListId)));
    rows = list->GetCount();
    selected = list->GetCurSel();
    first = list->GetItemData(0);
  }));
  rvUi::push(rvUi::command(IDCANCEL));
  AcDb::LineWeight weight = AcDb::LineWeight(-1);
  EXPECT_FALSE(rvbsGetLineWeight(&weight, FALSE, nullptr));
  EXPECT_EQ(rows, 25);
  EXPECT_EQ(selected, -1);  // ByLayer is not listed
  EXPECT_EQ(int(first), -3);
  EXPECT_EQ(int(weight), -1);
}

// The thickness does not grow in proportion to the weight: the negative weights share 1 with 25,
// and from 25 to 30 it goes from 1 straight to 3.
TEST_F(Pickers, SampleThicknessFollowsTheWeight) {
  const struct {
    int weight, thickness;
  } cases[] = {{-1, 1}, {-3, 1}, {25, 1}, {30, 3}, {35, 3}, {53, 5}, {106, 10}, {120, 12}, {211, 14}};
  for (const auto& c : cases) EXPECT_EQ(RvBsCtlWeightList::SampleThickness(c.weight), c.thickness) << c.weight;
}

// A page is four rows. Up from row 2 would reach -2 and stops at 0; down from row 1 reaches 5.
TEST_F(Pickers, PageScrollingMovesFourRowsAndStopsAtTheEnds) {
  int topAfterUp = -1, topAfterDown = -1;
  rvUi::push(rvUi::run("scroll", [&](CWnd* d) {
    auto* list = static_cast<CListBox*>(d->GetDlgItem(int(RvBsDlgGetLineWeight::kListId)));
    list->SetTopIndex(2);
    list->SendMessage(WM_VSCROLL, SB_PAGEUP);
    topAfterUp = list->GetTopIndex();
    list->SetTopIndex(1);
    list->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    topAfterDown = list->GetTopIndex();
  }));
  AcDb::LineWeight weight = AcDb::LineWeight(-3);
  rvbsGetLineWeight(&weight, TRUE, nullptr);
  EXPECT_EQ(topAfterUp, 0);
  EXPECT_EQ(topAfterDown, 5);
}

// Adds a drawing with two more text styles. The new drawing brings one named style, so the list is
// expected to hold two rows, with the added named style at row 1; the unnamed one must not appear.
class StylePicker : public Pickers {
protected:
  void SetUp() override {
    // The base part runs first here and last in TearDown, so the drawing lives entirely between
    // the two queue clearings.
    Pickers::SetUp();
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    addStyle(u"Заголовки", u"isocp.shx");
    addStyle(u"", u"ltypeshp.shx");  // a shape file's style has no name
  }
  void TearDown() override {
    acDocManager->closeDocument(doc);
    Pickers::TearDown();
  }
  // The new record belongs to this method until add succeeds; from then on the database owns it
  // and it is only closed. When add fails it has to be deleted here. A failed assertion leaves
  // only this helper, not the calling SetUp.
  void addStyle(const ACHAR* name, const ACHAR* font) {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord();
    record->setName(name);
    record->setFileName(font);
    AcDbObjectId id;
    if (table->add(id, record) == Acad::eOk) record->close();
    else delete record;
    table->close();
  }
  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
};

TEST_F(StylePicker, NamedStylesAreListedAndOnlyTheExactNameIsPreselected) {
  const struct {
    const char16_t* current;
    // The second name differs only in the case of its first letter and must select nothing.
    int selected;
  } cases[] = {{u"Заголовки", 1}, {u"заголовки", -1}};
  std::vector<CString> names;
  int selected = -2;
  for (const auto& c : cases) {
    RvBsDlgTextStyles dialog;
    dialog.m_strName = c.current;
    // Queued anew in each pass, since each DoModal uses up its own step.
    rvUi::push(rvUi::run("rows", [&](CWnd* d) {
      auto* list = static_cast<CListCtrl*>(d->GetDlgItem(int(RvBsDlgTextStyles::kListId)));
      // names outlives the loop, so without this the second pass would add its rows to those of
      // the first.
      names.clear();
      for (int i = 0; i < list->GetItemCount(); ++i)
        names.push_back(list->GetItemText(i, 0) + u"|" + list->GetItemText(i, 1));
      selected = list->GetNextItem(-1, LVNI_SELECTED);
    }));
    dialog.DoModal();
    // Guards the access to names[1] below.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], CString(u"Заголовки|isocp.shx"));
    EXPECT_EQ(selected, c.selected);
  }
}

TEST_F(StylePicker, TheClickedStyleIsReturned) {
  RvBsDlgTextStyles dialog;
  rvUi::push(rvUi::clickListRow(RvBsDlgTextStyles::kListId, 1));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_strName, CString(u"Заголовки"));
  RvBsDlgTextStyles none;
  rvUi::push(rvUi::command(IDOK));  // no row selected: cancelled
  EXPECT_EQ(none.DoModal(), IDCANCEL);
}

TEST_F(Pickers, HatchPatternIsChosenFromTheFolder) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("rvhatchpick-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "acadiso.pat") << "*SOLID,Solid fill\n*ANSI31,Iron\n45, 0,0, 0,3.175\n";
  CString folderText = CString::FromUtf8(folder.string() + "/");
  // Starts at 5, so the 1 expected after OK can only have been written by the picker.
  int kind = 5;
  CString pattern = u"SOLID";
  // Item 1 is the second pattern of the file, ANSI31, and differs from the current SOLID.
  rvUi::push(rvUi::chooseComboItem(RvBsDlgSelectHatch::kComboId, 1));
  rvUi::push(rvUi::command(IDOK));
  EXPECT_TRUE(rvbsGetHatchPattern(&kind, &pattern, &folderText, nullptr));
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(pattern, CString(u"ANSI31"));
  // Cancelled: nothing changes.
  kind = 5;
  // Item 0 is SOLID while the current pattern is ANSI31, so a choice that slipped through a cancel
  // would show in the checks below.
  rvUi::push(rvUi::chooseComboItem(RvBsDlgSelectHatch::kComboId, 0));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_FALSE(rvbsGetHatchPattern(&kind, &pattern, &folderText, nullptr));
  EXPECT_EQ(kind, 5);
  EXPECT_EQ(pattern, CString(u"ANSI31"));
  std::filesystem::remove_all(folder);
}

}  // namespace
