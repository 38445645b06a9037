// The layer list dialog run by a scripted user: preselection by the beginning of a name, select all, clear
// all, invert, double click, and what OK and Cancel give back.
#include <gtest/gtest.h>

#include <vector>

#include "RvUtDlgPickLayers.h"
#include "rvmessagebox.h"

namespace {

constexpr UINT kLayerListId = 4003;

// Copying into a vector lets one EXPECT_EQ check the count, the names and their order together.
std::vector<CString> namesOf(const CStringArray& array) {
  std::vector<CString> out;
  for (INT_PTR i = 0; i < array.GetSize(); ++i) out.push_back(array.GetAt(i));
  return out;
}

// A double click on a row of the list.
rvUi::Step doubleClickRow(int row) {
  return rvUi::run("double-click row", [row](CWnd* dialog) {
    HWND list = ::GetDlgItem(dialog->m_hWnd, int(kLayerListId));
    RECT r{};
    ::SendMessageW(list, LB_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&r));
    // The item rectangle is in the list's client coordinates, which the mouse messages also take,
    // so the middle of the row needs no conversion. The messages are posted rather than sent: the
    // step returns before the list handles them, so the dialog does not close inside the running
    // step.
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ::PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(list, WM_LBUTTONUP, 0, at);
    ::PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    ::PostMessageW(list, WM_LBUTTONUP, 0, at);
  });
}

// Steps are queued before DoModal, which blocks until the dialog closes, so each script has to end
// with a step that closes it. The array of selected names is both input and output: it holds the
// preselection before the call and the result after OK.
class PickLayers : public ::testing::Test {
protected:
  void SetUp() override {
    rvUi::clear();
    rvMessageBoxes::reset();
    owner.SetActiveWindow();
    // Added out of order on purpose, because the list shows the names sorted and row numbers refer
    // to that order.
    for (const char16_t* name : {u"Трасса", u"Отметки", u"0", u"Оси", u"Defpoints"}) layers.Add(name);
    dialog.m_pLayerNames = &layers;
    dialog.m_pSelectedNames = &selected;
    dialog.m_caption = u"Слои трассы";
  }
  void TearDown() override { rvUi::clear(); }
  CFrameWnd owner;
  CStringArray layers;
  CStringArray selected;
  // Declared after the arrays it points to, so it is destroyed before them.
  RvUtDlgPickLayers dialog;
};

TEST_F(PickLayers, PreselectionMatchesTheBeginningOfANameWithoutCase) {
  selected.Add(u"отм");  // not a layer, but the beginning of one
  // Matches no layer, so it must be absent from the names returned.
  selected.Add(u"нет такого");
  CString title;
  bool helpEnabled = false;
  std::vector<CString> shown;
  rvUi::push(rvUi::run("read", [&](CWnd* d) {
    d->GetWindowText(title);
    helpEnabled = ::IsWindowEnabled(::GetDlgItem(d->m_hWnd, 9)) != FALSE;
    CListBox* list = &static_cast<RvUtDlgPickLayers*>(d)->m_list;
    for (int i = 0; i < list->GetCount(); ++i) {
      CString text;
      list->GetText(i, text);
      shown.push_back(text);
    }
  }));
  rvUi::push(rvUi::command(IDOK));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(title, CString(u"Слои трассы"));
  EXPECT_TRUE(helpEnabled);
  EXPECT_EQ(shown, (std::vector<CString>{u"0", u"Defpoints", u"Оси", u"Отметки", u"Трасса"}));
  EXPECT_EQ(namesOf(selected), (std::vector<CString>{u"Отметки"}));
}

// All five rows are selected and then inverted to none, so OK must also remove the name
// preselected here.
TEST_F(PickLayers, SelectAllThenInvertLeavesNothing) {
  rvUi::push(rvUi::command(4000));
  rvUi::push(rvUi::command(4002));
  rvUi::push(rvUi::command(IDOK));
  selected.Add(u"Оси");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(namesOf(selected).empty());
}

TEST_F(PickLayers, InvertAndClearAll) {
  selected.Add(u"Оси");
  rvUi::push(rvUi::command(4002));
  rvUi::push(rvUi::command(IDOK));
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(namesOf(selected), (std::vector<CString>{u"0", u"Defpoints", u"Отметки", u"Трасса"}));

  // The second dialog starts with the four names just returned, so an empty result shows that
  // clearing worked.
  RvUtDlgPickLayers again;
  again.m_pLayerNames = &layers;
  again.m_pSelectedNames = &selected;
  rvUi::push(rvUi::command(4001));
  rvUi::push(rvUi::command(IDOK));
  ASSERT_EQ(again.DoModal(), IDOK);
  EXPECT_TRUE(namesOf(selected).empty());
}

// No OK command is queued, as the double click itself must end the dialog with IDOK. Row 1 is the
// second name in sorted order, not the second one added.
TEST_F(PickLayers, DoubleClickClosesWithTheSelectionOfThatMoment) {
  rvUi::push(doubleClickRow(1));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(namesOf(selected), (std::vector<CString>{u"Defpoints"}));
}

TEST_F(PickLayers, CancelLeavesTheCallersNamesAlone) {
  selected.Add(u"Трасса");
  rvUi::push(rvUi::command(4000));
  rvUi::push(rvUi::command(IDCANCEL));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(namesOf(selected), (std::vector<CString>{u"Трасса"}));
}

}  // namespace
