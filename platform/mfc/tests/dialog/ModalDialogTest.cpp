// A dialog from a template run modally by a scripted user: typing, tabbing, choosing in a combo box,
// clicking a list row, expanding a tree item and OK; data exchange returns what the user left.
#include <gtest/gtest.h>

#include "afxwin.h"

namespace {

// The template, the data exchange, the message map and the scripted steps share these ids. The
// text script below spells 1003 as a literal and must change together with kList.
constexpr UINT kDialogId = 4100;
constexpr UINT kName = 1001;
constexpr UINT kKind = 1002;
constexpr UINT kList = 1003;
constexpr UINT kTree = 1004;
constexpr UINT kCount = 1005;

RvDialogTemplate sampleTemplate() {
  RvDialogTemplate t{kDialogId, u"Слои", RECT{0, 0, 240, 200}};
  // The order of the items is the tab order. Tests that type at once rely on the name edit coming
  // first, and the Tab step relies on the count edit coming second.
  t.items = {
      {u"Edit", u"", kName, RECT{8, 8, 120, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
      {u"Edit", u"", kCount, RECT{128, 8, 168, 22}, WS_VISIBLE | WS_TABSTOP | WS_BORDER},
      {u"ComboBox", u"", kKind, RECT{8, 28, 120, 42}, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST},
      {u"SysListView32", u"", kList, RECT{8, 48, 232, 108},
       WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
      {u"SysTreeView32", u"", kTree, RECT{8, 112, 232, 172},
       WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
      {u"Button", u"OK", IDOK, RECT{120, 178, 170, 192}, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {u"Button", u"Отмена", IDCANCEL, RECT{180, 178, 230, 192}, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
  };
  return t;
}

// The members outlive the window, so tests read them after DoModal has returned.
class LayerDialog : public CDialog {
public:
  LayerDialog() : CDialog(kDialogId) {}
  CString m_name;
  // The count edit starts with this value, and a refused non-number must leave it unchanged.
  int m_count = 3;
  int m_kind = 0;
  // -1 means no selected row, the same value GetNextItem returns when it finds none.
  int m_row = -1;
  CString m_rowText;
  std::vector<CString> m_expanded;
  int m_listChanges = 0;
  CListCtrl m_list;
  CTreeCtrl m_tree;
  HTREEITEM m_roads = nullptr;

protected:
  // One routine serves both directions: it fills the controls at start-up and reads them back on
  // OK. DDV_MinMaxInt must directly follow the DDX_Text of its field, because a failed check puts
  // the focus on the control exchanged last.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, int(kList), m_list);
    DDX_Control(dx, int(kTree), m_tree);
    DDX_Text(dx, int(kName), m_name);
    DDX_Text(dx, int(kCount), m_count);
    DDV_MinMaxInt(dx, m_count, 1, 99);
    DDX_CBIndex(dx, int(kKind), m_kind);
  }
  BOOL OnInitDialog() override {
    CComboBox* kind = static_cast<CComboBox*>(GetDlgItem(int(kKind)));
    // The strings go in before the base call, whose data exchange selects index m_kind; an empty
    // combo box would have nothing to select.
    kind->AddString(u"Линии");
    kind->AddString(u"Тексты");
    kind->AddString(u"Штриховки");
    // This call runs DoDataExchange, which attaches m_list and m_tree to their windows. Using
    // either of them earlier would work on an object without a window.
    CDialog::OnInitDialog();
    m_list.InsertColumn(0, u"Имя", LVCFMT_LEFT, 120);
    m_list.InsertColumn(1, u"Цвет", LVCFMT_LEFT, 80);
    const char16_t* names[] = {u"0", u"Оси", u"Дороги"};
    const char16_t* colors[] = {u"белый", u"красный", u"синий"};
    for (int i = 0; i < 3; ++i) {
      // InsertItem sets the text of column 0; the row must exist before SetItemText can fill
      // column 1.
      m_list.InsertItem(i, names[i]);
      m_list.SetItemText(i, 1, colors[i]);
    }
    m_roads = m_tree.InsertItem(u"Дороги");
    // The two children give their parent something to expand, which the tree button step needs.
    m_tree.InsertItem(u"Оси", m_roads);
    m_tree.InsertItem(u"Кромки", m_roads);
    m_tree.InsertItem(u"Рельеф");
    // TRUE leaves the initial focus to the dialog manager, which gives it to the first tab stop.
    return TRUE;
  }
  void OnOK() override {
    // The selection is read while the list window still exists. It happens before the base call
    // validates, so m_row may already be set when a bad count keeps the dialog open.
    m_row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (m_row >= 0) m_rowText = m_list.GetItemText(m_row, 0);
    CDialog::OnOK();
  }
  afx_msg void OnListChanged(NMHDR* nm, LRESULT* result) {
    auto* lv = reinterpret_cast<NMLISTVIEW*>(nm);
    // The notification also reports lost selection and other state changes; testing the new state
    // counts just the rows that become selected.
    if ((lv->uNewState & LVIS_SELECTED) != 0) ++m_listChanges;
    *result = 0;
  }
  afx_msg void OnTreeExpanded(NMHDR* nm, LRESULT* result) {
    auto* tv = reinterpret_cast<NMTREEVIEW*>(nm);
    // Collapsing sends the same notification with another action, so the action is tested before
    // the item text is stored.
    if (tv->action == TVE_EXPAND) m_expanded.push_back(m_tree.GetItemText(tv->itemNew.hItem));
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};

// The handlers are reached through these entries, matched by notification code and control id.
BEGIN_MESSAGE_MAP(LayerDialog, CDialog)
ON_NOTIFY(LVN_ITEMCHANGED, kList, OnListChanged)
ON_NOTIFY(TVN_ITEMEXPANDED, kTree, OnTreeExpanded)
END_MESSAGE_MAP()

class ModalDialog : public ::testing::Test {
protected:
  // The step queue and the message box records are shared by all tests. Clearing them on both
  // sides keeps leftovers of one test from playing in the next.
  void SetUp() override {
    rvRegisterDialogTemplate(nullptr, sampleTemplate());
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  void TearDown() override {
    rvUi::clear();
    rvMessageBoxes::reset();
  }
};

TEST_F(ModalDialog, ScriptedUserFillsTheDialogAndDataExchangeReturnsTheValues) {
  CFrameWnd owner;
  // The dialog takes the active window as its owner, which the last expectation of this test
  // depends on.
  owner.SetActiveWindow();
  LayerDialog dialog;
  rvUi::push(rvUi::typeText(u"Рельеф"));  // the first tab stop, the name edit, has the focus
  rvUi::push(rvUi::pressKey(VK_TAB));     // to the count edit, its text selected
  rvUi::push(rvUi::typeText(u"12"));      // typing replaces the selected 3
  // Index 2 is the third string added in OnInitDialog.
  rvUi::push(rvUi::chooseComboItem(kKind, 2));
  rvUi::push(rvUi::clickListRow(kList, 1));
  rvUi::push(rvUi::clickTreeButton(kTree, u"Дороги"));
  rvUi::push(rvUi::command(IDOK));
  // DoModal blocks until the dialog ends, so all steps have to be queued beforehand.
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_name, CString(u"Рельеф"));
  EXPECT_EQ(dialog.m_count, 12);
  EXPECT_EQ(dialog.m_kind, 2);
  EXPECT_EQ(dialog.m_row, 1);
  EXPECT_EQ(dialog.m_rowText, CString(u"Оси"));
  // One click selects one row. Filling the list in OnInitDialog must not add to this count.
  EXPECT_EQ(dialog.m_listChanges, 1);
  ASSERT_EQ(dialog.m_expanded.size(), 1u);
  EXPECT_EQ(dialog.m_expanded[0], CString(u"Дороги"));
  // Zero pending steps shows that the dialog did not end before the script had played out.
  EXPECT_EQ(rvUi::pending(), 0u);
  EXPECT_EQ(rvUi::dialogsCancelledForLackOfSteps(), 0);
  // The handle is tested first, so GetParent is not asked about a null window.
  EXPECT_EQ(dialog.m_hWnd != nullptr && ::GetParent(dialog.m_hWnd) != nullptr, false);
  EXPECT_TRUE(owner.IsWindowEnabled());  // the owner is enabled again after the run
}

// The same user written as text, as a program started for a test reads it from RV_UI_STEPS; unknown items
// are skipped.
TEST_F(ModalDialog, StepsWrittenAsTextPlayAsTheSameUser) {
  LayerDialog dialog;
  // Of the seven items, wave is unknown and the second row item has no row number. Both are
  // dropped, which leaves five steps.
  rvUi::pushScript("text:Рельеф;key:tab;text:12;wave:1;row:1003:2;row:1003;command:1");
  EXPECT_EQ(rvUi::pending(), 5u);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_name, CString(u"Рельеф"));
  EXPECT_EQ(dialog.m_count, 12);
  EXPECT_EQ(dialog.m_rowText, CString(u"Дороги"));
  // The log names a command step as a click on its id.
  EXPECT_EQ(rvUi::performed().back(), "click " + std::to_string(IDOK));
}

TEST_F(ModalDialog, OwnerIsDisabledWhileTheDialogRuns) {
  CFrameWnd owner;
  owner.SetActiveWindow();
  LayerDialog dialog;
  BOOL ownerEnabledInside = TRUE;
  // The lambda runs inside the modal loop. Capturing locals by reference works because DoModal
  // returns before they go out of scope.
  rvUi::push(rvUi::run("look", [&](CWnd*) { ownerEnabledInside = owner.IsWindowEnabled(); }));
  rvUi::push(rvUi::pressKey(VK_ESCAPE));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_TRUE(owner.IsWindowEnabled());
  // Running out of steps also returns IDCANCEL, so this count proves that Escape ended the dialog.
  EXPECT_EQ(rvUi::dialogsCancelledForLackOfSteps(), 0);
}

TEST_F(ModalDialog, ReturnPressesTheDefaultButton) {
  LayerDialog dialog;
  rvUi::push(rvUi::typeText(u"Оси"));
  // The focus is still in the name edit; Enter must reach OK through its default button style.
  rvUi::push(rvUi::pressKey(VK_RETURN));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_name, CString(u"Оси"));
  EXPECT_EQ(dialog.m_row, -1);
}

TEST_F(ModalDialog, FailedValidationKeepsTheDialogOpenAndFocusesTheField) {
  LayerDialog dialog;
  int focusAfterFailure = 0;
  // The answer for the validation message is queued first, because the box appears in the middle
  // of the OK step.
  rvMessageBoxes::pushAnswer(IDOK);
  rvUi::push(rvUi::focusControl(kCount));
  // Without selecting the old text, the typed 0 would join the 3 and could give 30, which is
  // inside the range and would be accepted.
  rvUi::push(rvUi::run("select all", [](CWnd* d) { d->SendDlgItemMessage(int(kCount), EM_SETSEL, 0, -1); }));
  rvUi::push(rvUi::typeText(u"0"));  // outside 1..99
  rvUi::push(rvUi::command(IDOK));
  // This step can run only if the refused OK left the dialog open.
  rvUi::push(rvUi::run("look", [&](CWnd*) { focusAfterFailure = ::GetDlgCtrlID(::GetFocus()); }));
  rvUi::push(rvUi::pressKey(VK_ESCAPE));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  auto boxes = rvMessageBoxes::records();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"Введите целое число от 1 до 99.");
  EXPECT_EQ(focusAfterFailure, int(kCount));
}

TEST_F(ModalDialog, DialogWithoutStepsLeftIsCancelledInsteadOfHanging) {
  LayerDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(rvUi::dialogsCancelledForLackOfSteps(), 1);
}

TEST_F(ModalDialog, MissingTemplateGivesMinusOne) {
  // SetUp registers just kDialogId, so 4999 finds no template. The result -1 differs from both
  // button ids.
  CDialog dialog(UINT(4999));
  EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(ModalDialog, NonNumberInAnIntegerFieldIsRefused) {
  LayerDialog dialog;
  rvMessageBoxes::pushAnswer(IDOK);
  rvUi::push(rvUi::focusControl(kCount));
  rvUi::push(rvUi::run("select all", [](CWnd* d) { d->SendDlgItemMessage(int(kCount), EM_SETSEL, 0, -1); }));
  rvUi::push(rvUi::typeText(u"1x"));
  rvUi::push(rvUi::command(IDOK));
  rvUi::push(rvUi::pressKey(VK_ESCAPE));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(rvMessageBoxes::records().size(), 1u);
  EXPECT_EQ(rvMessageBoxes::records()[0].text, u"Введите целое число.");
  // Parsing fails before a value is stored, so the member keeps its initial 3. A number out of
  // range is different: it is stored first and checked afterwards.
  EXPECT_EQ(dialog.m_count, 3);
}

TEST_F(ModalDialog, CommonDialogsTakeTheirAnswersFromTheScript) {
  RvDialogAnswer file;
  file.result = IDOK;
  file.path = u"C:\\Проекты\\план";
  // Each queued answer is used up by the next common dialog, so it is pushed just before the
  // matching DoModal.
  rvMessageBoxes::pushDialogAnswer(file);
  CFileDialog save(FALSE, u"dwg");
  EXPECT_EQ(save.DoModal(), IDOK);
  // The scripted path has no extension, so the default one given to the constructor is appended.
  EXPECT_EQ(save.GetPathName(), CString(u"C:\\Проекты\\план.dwg"));
  EXPECT_EQ(save.GetFileTitle(), CString(u"план"));
  EXPECT_EQ(save.GetFolderPath(), CString(u"C:\\Проекты"));

  RvDialogAnswer color;
  color.result = IDOK;
  color.color = RGB(10, 20, 30);
  rvMessageBoxes::pushDialogAnswer(color);
  CColorDialog colors(RGB(1, 2, 3));
  EXPECT_EQ(colors.DoModal(), IDOK);
  EXPECT_EQ(colors.GetColor(), RGB(10, 20, 30));

  RvDialogAnswer font;
  font.result = IDOK;
  font.faceName = u"Arial";
  // The size is in tenths of a point, so 120 means 12 points.
  font.pointSizeTenths = 120;
  font.bold = true;
  rvMessageBoxes::pushDialogAnswer(font);
  CFontDialog fonts;
  EXPECT_EQ(fonts.DoModal(), IDOK);
  EXPECT_EQ(fonts.GetFaceName(), CString(u"Arial"));
  EXPECT_EQ(fonts.GetSize(), 120);
  EXPECT_TRUE(fonts.IsBold());
  LOGFONT lf{};
  fonts.GetCurrentFont(&lf);
  // A negative height asks for character height without internal leading: 12 * 96 / 72 = 16.
  EXPECT_EQ(lf.lfHeight, -16);  // 12 points at 96 dots per inch

  CFileDialog open(TRUE);
  EXPECT_EQ(open.DoModal(), IDCANCEL);  // nothing queued: the user cancels
  auto records = rvMessageBoxes::dialogRecords();
  std::vector<std::u16string> expected = {u"file-save", u"colour", u"font", u"file-open"};
  // The records keep the order of the runs and include the cancelled dialog.
  EXPECT_EQ(records, expected);
}

}  // namespace
