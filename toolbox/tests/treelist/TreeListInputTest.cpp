// The tree-list control run by a scripted user: selection by click, Ctrl, Shift and Ctrl+A, in-place editing
// with the text editor and the drop-down, yes/no and notification cells, image buttons, keys, the messages to
// the owner, and pictures of the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TreeListTestSupport.h"
#include "rvgdi.h"

namespace {

using treelist_test::Owner;

constexpr UINT kInputListId = 101;
constexpr int kRowHeight = kRvTreeRowHeight;
// Column middles (columns 0..120, 120..190, 190..240, 240..290).
constexpr int kNameX = 60;
constexpr int kTypeX = 150;
constexpr int kOnX = 215;
constexpr int kValueX = 265;

class TreeListInput : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 150), &owner, kInputListId));
    list.Init();
    yes = treelist_test::addColourImage(list.GetImageCtrl(), RGB(0, 160, 0));
    no = treelist_test::addColourImage(list.GetImageCtrl(), RGB(200, 0, 0));
    folder = treelist_test::addColourImage(list.GetImageCtrl(), RGB(230, 190, 40));
    button = treelist_test::addColourImage(list.GetImageCtrl(), RGB(0, 0, 255));
    list.InsertColumn(0, u"Имя", HDF_LEFT, 120);
    list.InsertColumn(1, u"Тип", HDF_CENTER, 70);
    list.InsertColumn(2, u"Вкл", HDF_CENTER, 50);
    list.InsertColumn(3, u"Знач", HDF_RIGHT, 50);
    list.SetColumnType(1, kRvTreeListCombo, 1);
    list.SetColumnType(2, kRvTreeListYesNo, 1);
    list.setTrueFalseImages(yes, no, 2);
    CRvUiTreeChildCtrl& tree = list.GetTreeCtrl();
    rows[0] = tree.InsertItem(u"");
    for (int i = 1; i < 4; ++i) rows[i] = tree.InsertItem(u"", rows[0]);
    rows[4] = tree.InsertItem(u"");
    const char16_t* names[] = {u"Трасса", u"Участок 1", u"Участок 2", u"Участок 3", u"Профиль"};
    const char16_t* kinds[] = {u"", u"Прямая", u"Кривая", u"Прямая", u""};
    const char16_t* on[] = {u"", u"1", u"0", u"2", u""};
    for (int i = 0; i < 5; ++i) {
      list.SetItemText(rows[i], 0, names[i]);
      list.SetItemText(rows[i], 1, kinds[i]);
      list.SetItemText(rows[i], 2, on[i]);
      CString value;
      value.Format(u"%d", i * 10);
      list.SetItemText(rows[i], 3, value);
    }
    list.addImage(rows[0], 0, folder);
    list.treeExpandAll();  // rows on show: 0, 1, 2, 3, 4
    treeWindow = tree.m_hWnd;
  }
  void TearDown() override {
    rvSetKeyDown(VK_CONTROL, false);
    rvSetKeyDown(VK_SHIFT, false);
  }

  // A left click in the tree on the row on show at `row`, at x in the control (the tree is not scrolled).
  void click(int x, int row, UINT flags = 0) {
    LPARAM at = MAKELPARAM(x, row * kRowHeight + kRowHeight / 2);
    ::PostMessageW(treeWindow, WM_LBUTTONDOWN, MK_LBUTTON | flags, at);
    ::PostMessageW(treeWindow, WM_LBUTTONUP, flags, at);
    rvPumpMessages();
  }
  void key(int virtualKey, HWND target = nullptr) {
    HWND to = target != nullptr ? target : ::GetFocus();
    ::PostMessageW(to, WM_KEYDOWN, WPARAM(virtualKey), 1);
    if (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE)
      ::PostMessageW(to, WM_CHAR, virtualKey == VK_RETURN ? u'\r' : 0x1B, 1);
    ::PostMessageW(to, WM_KEYUP, WPARAM(virtualKey), 1);
    rvPumpMessages();
  }
  void type(const std::u16string& text) {
    for (char16_t c : text) ::PostMessageW(::GetFocus(), WM_CHAR, c, 1);
    rvPumpMessages();
  }
  std::vector<HTREEITEM> selection() {
    AcArray<HTREEITEM> items;
    list.GetTreeCtrl().GetSelectedItemsArray(items);
    std::vector<HTREEITEM> out;
    for (int i = 0; i < items.length(); ++i) out.push_back(items[i]);
    return out;
  }

  Owner owner;
  CRvUiTreeListCtrl list;
  HWND treeWindow = nullptr;
  HTREEITEM rows[5] = {};
  int yes = -1, no = -1, folder = -1, button = -1;
};

TEST_F(TreeListInput, ClicksSelectRowsAndReportTheChange) {
  click(kNameX, 2);
  CRvUiTreeListCtrl::ListItem cell;
  list.GetSelectedItem(cell);
  EXPECT_EQ(cell.item, rows[2]);
  EXPECT_EQ(cell.column, 0);
  EXPECT_EQ(list.GetTreeCtrl().CTreeCtrl::GetSelectedItem(), rows[2]);
  EXPECT_EQ(owner.count(TLM_SELCHANGED), 1u);
  EXPECT_EQ(list.rvTextEditor(), nullptr);  // a first click on column 0 only selects

  // The keys that move the caret make its item the selection.
  key(VK_DOWN, treeWindow);
  EXPECT_EQ(list.GetTreeCtrl().GetSelectedItem(), rows[3]);
  EXPECT_EQ(owner.count(TLM_SELCHANGED), 2u);
  key(VK_DELETE, treeWindow);
  ASSERT_NE(owner.last(TLM_DELETEKEY), nullptr);
  EXPECT_EQ(owner.last(TLM_DELETEKEY)->item, rows[3]);
}

TEST_F(TreeListInput, MultiSelectionByCtrlShiftAndCtrlA) {
  CRvUiTreeChildCtrl& tree = list.GetTreeCtrl();
  tree.SetRowMultiSelect(1);
  click(kNameX, 1);
  EXPECT_EQ(selection(), (std::vector<HTREEITEM>{rows[1]}));
  rvSetKeyDown(VK_CONTROL, true);
  click(kNameX, 3, MK_CONTROL);
  click(kNameX, 1, MK_CONTROL);  // Ctrl never removes a row
  rvSetKeyDown(VK_CONTROL, false);
  EXPECT_EQ(selection(), (std::vector<HTREEITEM>{rows[1], rows[3]}));
  EXPECT_TRUE(tree.IsItemSelected(rows[3]));
  EXPECT_FALSE(tree.IsItemSelected(rows[2]));

  // Shift: from the anchor (the last Ctrl-clicked row) to the row, either way.
  rvSetKeyDown(VK_SHIFT, true);
  click(kNameX, 4, MK_SHIFT);
  EXPECT_EQ(selection(), (std::vector<HTREEITEM>{rows[1], rows[2], rows[3], rows[4]}));
  click(kNameX, 0, MK_SHIFT);
  rvSetKeyDown(VK_SHIFT, false);
  EXPECT_EQ(selection(), (std::vector<HTREEITEM>{rows[1], rows[0]}));
  EXPECT_EQ(tree.GetSelectedItem(), rows[0]);

  // A plain click starts again; Ctrl+A adds every row on show.
  click(kNameX, 2);
  EXPECT_EQ(selection(), (std::vector<HTREEITEM>{rows[2]}));
  rvSetKeyDown(VK_CONTROL, true);
  key('A', treeWindow);
  rvSetKeyDown(VK_CONTROL, false);
  std::vector<HTREEITEM> all = selection();
  std::sort(all.begin(), all.end());
  std::vector<HTREEITEM> expected(rows, rows + 5);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(all, expected);
  EXPECT_EQ(owner.count(TLM_SELCHANGED), 6u);
}

TEST_F(TreeListInput, TextCellsAreEditedInPlace) {
  click(kValueX, 1);  // columns 1 and up open at the first click
  ASSERT_NE(list.rvTextEditor(), nullptr);
  EXPECT_EQ(::GetFocus(), list.rvTextEditor()->m_hWnd);
  key(VK_RETURN);  // nothing typed: nothing sent
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  EXPECT_EQ(owner.count(TLM_VALUECHANGED), 0u);

  click(kValueX, 1);
  ASSERT_NE(list.rvTextEditor(), nullptr);
  type(u"42,5");
  key(VK_ESCAPE);
  EXPECT_EQ(list.GetItemText(rows[1], 3), CString(u"10"));
  EXPECT_EQ(owner.count(TLM_VALUECHANGED), 0u);

  click(kValueX, 1);
  type(u"42,5");  // the whole text was selected: typing replaces it
  key(VK_RETURN);
  EXPECT_EQ(list.GetItemText(rows[1], 3), CString(u"42,5"));
  ASSERT_EQ(owner.count(TLM_VALUECHANGED), 1u);
  const treelist_test::Received* changed = owner.last(TLM_VALUECHANGED);
  EXPECT_EQ(changed->cell.item, rows[1]);
  EXPECT_EQ(changed->cell.column, 3);
  EXPECT_EQ(changed->text, u"42,5");
  rvPumpMessages();

  // Column 0: the second click on the current cell edits it.
  click(kNameX, 2);
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  click(kNameX, 2);
  ASSERT_NE(list.rvTextEditor(), nullptr);
  type(u"Участок 2а");
  list.GetTreeCtrl().SetFocus();  // leaving the editor commits
  rvPumpMessages();
  EXPECT_EQ(list.GetItemText(rows[2], 0), CString(u"Участок 2а"));
  EXPECT_EQ(owner.count(TLM_VALUECHANGED), 2u);
}

TEST_F(TreeListInput, ReadOnlyAndDisabledCellsOpenNothing) {
  list.addDisableItem(rows[1], 3);
  list.SetColumnEditable(1, 0);
  click(kValueX, 1);
  click(kTypeX, 2);
  EXPECT_EQ(list.rvTextEditor(), nullptr);
  EXPECT_EQ(list.rvComboEditor(), nullptr);
  EXPECT_EQ(owner.count(TLM_GETCOMBOITEMS), 0u);
}

TEST_F(TreeListInput, DropDownCellsTakeTheirEntriesFromTheOwner) {
  owner.comboAnswer = 1;
  owner.comboEntries = {{u"A", -1}, {u"B", -1}, {u"C", -1}, {u"1", -1}};
  click(kTypeX, 1);
  ASSERT_EQ(owner.count(TLM_GETCOMBOITEMS), 1u);
  EXPECT_EQ(owner.last(TLM_GETCOMBOITEMS)->cell.item, rows[1]);
  EXPECT_EQ(owner.last(TLM_GETCOMBOITEMS)->cell.column, 1);
  CRvUiTreeListCtrlComboEx* combo = list.rvComboEditor();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 3);  // the index entry is not shown
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_TRUE(combo->GetDroppedState());
  // The user picks the third entry: the owner hears its index, the cell shows its text.
  combo->SetCurSel(2);
  combo->ShowDropDown(FALSE);
  rvPumpMessages();
  EXPECT_EQ(list.rvComboEditor(), nullptr);
  ASSERT_EQ(owner.count(TLM_VALUECHANGED), 1u);
  EXPECT_EQ(owner.last(TLM_VALUECHANGED)->text, u"2");
  EXPECT_EQ(list.GetItemText(rows[1], 1), CString(u"C"));

  // A single entry that is the index: no drop-down at all.
  owner.comboEntries = {{u"0", -1}};
  click(kTypeX, 2);
  EXPECT_EQ(list.rvComboEditor(), nullptr);
  // An abandoned choice changes nothing.
  owner.comboAnswer = 0;
  owner.comboEntries = {{u"Прямая", 0}, {u"Кривая", 1}};
  click(kTypeX, 3);
  combo = list.rvComboEditor();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCurSel(), 0);
  key(VK_ESCAPE, combo->m_hWnd);
  EXPECT_EQ(list.rvComboEditor(), nullptr);
  EXPECT_EQ(list.GetItemText(rows[3], 1), CString(u"Прямая"));
  EXPECT_EQ(owner.count(TLM_VALUECHANGED), 1u);
}

TEST_F(TreeListInput, YesNoNotificationAndImageButtonCells) {
  struct YesNoCase {
    int row;
    const char16_t* proposed;
  } cases[] = {{1, u"0"}, {2, u"1"}, {3, u"1"}, {0, u"1"}};
  for (const YesNoCase& c : cases) {
    click(kOnX, c.row);
    ASSERT_NE(owner.last(TLM_VALUECHANGED), nullptr);
    EXPECT_EQ(owner.last(TLM_VALUECHANGED)->text, c.proposed) << c.row;
    EXPECT_EQ(owner.last(TLM_VALUECHANGED)->cell.column, 2);
  }
  EXPECT_EQ(list.GetItemText(rows[1], 2), CString(u"1"));  // the owner sets the cell, not the control
  // Without both images a yes/no cell does nothing.
  list.setTrueFalseImages(yes, -1, 2);
  size_t before = owner.count(TLM_VALUECHANGED);
  click(kOnX, 1);
  EXPECT_EQ(owner.count(TLM_VALUECHANGED), before);

  list.SetColumnType(3, kRvTreeListNotify, 1);
  click(kValueX, 4);
  EXPECT_EQ(owner.last(TLM_VALUECHANGED)->text, u"");
  EXPECT_EQ(owner.last(TLM_VALUECHANGED)->cell.item, rows[4]);
  EXPECT_EQ(list.rvTextEditor(), nullptr);

  list.addImageButon(rows[2], 0, button);
  click(112, 2);  // the last 16 pixels of column 0
  ASSERT_EQ(owner.count(TLM_IMAGEBUTTONCLICK), 1u);
  EXPECT_EQ(owner.last(TLM_IMAGEBUTTONCLICK)->cell.item, rows[2]);
  EXPECT_EQ(owner.last(TLM_IMAGEBUTTONCLICK)->cell.column, 0);
  EXPECT_EQ(owner.last(TLM_IMAGEBUTTONCLICK)->text, u"");
  list.SetColumtDefaulImageButon(3, button);
  list.SetColumnType(3, kRvTreeListText, 1);
  click(286, 1);
  EXPECT_EQ(owner.count(TLM_IMAGEBUTTONCLICK), 2u);
  EXPECT_EQ(owner.last(TLM_IMAGEBUTTONCLICK)->cell.column, 3);
  EXPECT_EQ(list.rvTextEditor(), nullptr);
}

TEST_F(TreeListInput, RightClicksAndFocusLossInMultiSelectMode) {
  CRvUiTreeChildCtrl& tree = list.GetTreeCtrl();
  tree.SetRowMultiSelect(1);
  click(kNameX, 1);
  rvSetKeyDown(VK_CONTROL, true);
  click(kNameX, 2, MK_CONTROL);
  rvSetKeyDown(VK_CONTROL, false);
  // A right click on a selected row keeps the selection; on another row it becomes the only one.
  auto rightClick = [&](int row) {
    ::PostMessageW(treeWindow, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(kTypeX, row * kRowHeight + kRowHeight / 2));
    rvPumpMessages();
  };
  rightClick(1);
  EXPECT_EQ(selection(), (std::vector<HTREEITEM>{rows[1], rows[2]}));
  EXPECT_EQ(tree.GetSelectedColumn(), 1);
  rightClick(4);
  EXPECT_EQ(selection(), (std::vector<HTREEITEM>{rows[4]}));
  EXPECT_EQ(owner.count(TLM_GETCOMBOITEMS), 0u);  // a right click edits nothing
  // Losing the focus to another window empties the multi-selection.
  owner.SetFocus();
  EXPECT_TRUE(selection().empty());
}

TEST_F(TreeListInput, ADisabledControlDrawsItsLabelsInTheButtonFace) {
  list.EnableWindow(FALSE);
  EXPECT_FALSE(list.GetTreeCtrl().IsWindowEnabled());
  EXPECT_FALSE(list.GetHeaderCtrl().IsWindowEnabled());
  list.GetTreeCtrl().Invalidate();
  list.GetTreeCtrl().UpdateWindow();
  const RvGdiRecording* picture = rvWindowPicture(treeWindow);
  ASSERT_NE(picture, nullptr);
  int faceFills = 0;
  for (const RvGdiCall& call : picture->calls) {
    if (call.op == RvGdiOp::FillRect && call.brushColor == ::GetSysColor(COLOR_BTNFACE)) ++faceFills;
  }
  EXPECT_GE(faceFills, 5);  // one label per row on show
  list.EnableWindow(TRUE);
  EXPECT_TRUE(list.GetTreeCtrl().IsWindowEnabled());
}

TEST_F(TreeListInput, StateIconClicksAreReportedAfterTheSelection) {
  CImageList states;
  states.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
  list.GetTreeCtrl().SetImageList(&states, TVSIL_STATE);
  // Row 1 is a child: its cell starts one indent in, and the state icon takes its first 16 pixels.
  click(kRvTreeIndent + 4, 1);
  std::vector<UINT> heard = owner.messages();
  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(heard[heard.size() - 2], TLM_SELCHANGED);
  EXPECT_EQ(heard.back(), TLM_STATEICONCLICK);
  EXPECT_EQ(list.GetTreeCtrl().GetSelectedItem(), rows[1]);
  EXPECT_EQ(list.GetTreeCtrl().GetSelectedColumn(), -1);  // not on a cell
  size_t before = owner.count(TLM_STATEICONCLICK);
  click(kValueX + 10, 1);  // a cell: no state icon
  EXPECT_EQ(owner.count(TLM_STATEICONCLICK), before);
  list.GetTreeCtrl().SetImageList(nullptr, TVSIL_STATE);
}

TEST_F(TreeListInput, TreeAndHeaderNotificationsReachTheOwnerAsTheControls) {
  struct Seen : public Owner {
    std::vector<std::pair<UINT_PTR, UINT>> notes;
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
      auto* h = reinterpret_cast<NMHDR*>(lParam);
      EXPECT_EQ(h->hwndFrom, control);
      notes.emplace_back(h->idFrom, h->code);
      *result = 0;
      return TRUE;
    }
    HWND control = nullptr;
  } seen;
  CRvUiTreeListCtrl other;
  ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &seen, 55));
  seen.control = other.m_hWnd;
  other.InsertColumn(0, u"Имя", HDF_LEFT, 150);
  HTREEITEM a = other.GetTreeCtrl().InsertItem(u"a\t");
  other.GetTreeCtrl().InsertItem(u"b\t", a);
  other.GetTreeCtrl().Expand(a, TVE_EXPAND);
  other.GetTreeCtrl().SelectItem(a);
  bool expanded = false, selChanged = false;
  for (auto& n : seen.notes) {
    EXPECT_EQ(n.first, UINT_PTR(55));
    expanded = expanded || n.second == UINT(TVN_ITEMEXPANDEDW);
    selChanged = selChanged || n.second == UINT(TVN_SELCHANGEDW);
  }
  EXPECT_TRUE(expanded);
  EXPECT_TRUE(selChanged);
}

// The texts and fills drawn for the rows; the picture goes to the build tree.
TEST_F(TreeListInput, RowsAreDrawnCellByCell) {
  list.addDisableItem(rows[2], 3);
  list.addDisableItem(rows[2], 0);  // column 0 is never grey
  click(kNameX, 1);
  list.GetTreeCtrl().Invalidate();
  list.GetTreeCtrl().UpdateWindow();
  const RvGdiRecording* picture = rvWindowPicture(treeWindow);
  ASSERT_NE(picture, nullptr);
  std::vector<std::u16string> texts = rvGdiTexts(*picture);
  auto has = [&](const std::u16string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has(u"Участок 1"));
  EXPECT_TRUE(has(u"Кривая"));
  EXPECT_TRUE(has(u"30"));
  EXPECT_FALSE(has(u"Да"));  // yes/no column with images: no text
  int greyCells = 0, folders = 0, trues = 0, falses = 0;
  bool highlighted = false;
  for (const RvGdiCall& call : picture->calls) {
    if (call.op == RvGdiOp::FillRect && call.brushColor == RGB(240, 240, 240)) {
      ++greyCells;
      EXPECT_EQ(call.rect.left, 240);  // column 3 of the disabled row
      EXPECT_EQ(call.rect.right, 288);
    }
    bool inColumn2 = call.rect.left >= 190 && call.rect.right <= 240;
    if (call.op == RvGdiOp::Image && int(call.flags) == folder) ++folders;
    if (call.op == RvGdiOp::Image && inColumn2 && int(call.flags) == yes) ++trues;
    if (call.op == RvGdiOp::Image && inColumn2 && int(call.flags) == no) ++falses;
    highlighted = highlighted || (call.op == RvGdiOp::FillRect && call.brushColor == ::GetSysColor(COLOR_HIGHLIGHT));
  }
  EXPECT_EQ(greyCells, 1);
  EXPECT_TRUE(highlighted);
  // The folder image, a true image for "1", a false image for "0", none for "2" or empty texts.
  EXPECT_EQ(folders, 1);
  EXPECT_EQ(trues, 1);
  EXPECT_EQ(falses, 1);
  std::filesystem::create_directories("pictures");
  EXPECT_TRUE(rvGdiWritePng(*picture, "pictures/treelist_rows.png"));

  // Without images a yes/no column writes "Да" for anything but "0".
  list.setTrueFalseImages(-1, -1, 2);
  list.GetTreeCtrl().Invalidate();
  list.GetTreeCtrl().UpdateWindow();
  texts = rvGdiTexts(*rvWindowPicture(treeWindow));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), u"Да"), 4);   // "1", "2" and the two empty cells
  EXPECT_EQ(std::count(texts.begin(), texts.end(), u"Нет"), 1);  // "0"
  EXPECT_TRUE(rvGdiWritePng(*rvWindowPicture(treeWindow), "pictures/treelist_rows_text.png"));
}

}  // namespace
