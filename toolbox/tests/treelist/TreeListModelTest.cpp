// The tree-list control's columns, cells, geometry, layout, header rules and the saved column layout.
#include <gtest/gtest.h>

#include "RvBsSettingsRegistry.h"
#include "TreeListTestSupport.h"
#include "adui.h"

namespace {

using treelist_test::Owner;

// Drives a live tree-list control inside an owner window and reads the results back through its
// getters, its tree and header children, scroll messages and the registry. GoogleTest builds a new
// fixture for each test, so every test begins with the same four columns and five-item tree, while
// steps inside one test build on each other. Expected pixels come from the column widths, the 300
// x 150 control, a 20 pixel header and 16 pixel rows. The control id below also ends up in the
// registry path of the saved layout.
constexpr UINT kModelListId = 100;

// The columns add up to 120 + 70 + 50 + 50 = 290 pixels, just under the control's 300, so tests
// start without horizontal scrolling. Only children[1] has a child of its own, which gives the
// recursion tests a second level.
class TreeListModel : public ::testing::Test {
protected:
  void SetUp() override {
    // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body instead of running
    // it on a half-built control.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 150), &owner, kModelListId));
    list.Init();
    button = treelist_test::addColourImage(list.GetImageCtrl(), RGB(0, 0, 255));
    ASSERT_EQ(list.InsertColumn(0, u"Имя", HDF_LEFT, 120), 0);
    ASSERT_EQ(list.InsertColumn(1, u"Тип", HDF_CENTER, 70), 1);
    ASSERT_EQ(list.InsertColumn(2, u"Вкл", HDF_CENTER, 50), 2);
    ASSERT_EQ(list.InsertColumn(3, u"Знач", HDF_RIGHT, 50), 3);
    CRvUiTreeChildCtrl& tree = list.GetTreeCtrl();
    root = tree.InsertItem(u"");
    for (HTREEITEM& child : children) child = tree.InsertItem(u"", root);
    grandChild = tree.InsertItem(u"", children[1]);
    // Only column 0 of the root gets text; its other cells stay empty, which the empty-cell test
    // relies on.
    list.SetItemText(root, 0, u"Трасса");
  }
  CHeaderCtrl& header() { return list.GetHeaderCtrl(); }
  // Declared before the list, so the owner window exists when the list is created on it and is
  // destroyed after it.
  Owner owner;
  CRvUiTreeListCtrl list;
  int button = -1;
  HTREEITEM root = nullptr;
  HTREEITEM children[3] = {};
  HTREEITEM grandChild = nullptr;
};

TEST_F(TreeListModel, ColumnIndexesOutsideTheSixteenDescriptorsAreRefused) {
  EXPECT_EQ(list.InsertColumn(16, u"X", HDF_LEFT, 30), -1);
  EXPECT_EQ(list.InsertColumn(-1, u"X", HDF_LEFT, 30), -1);
  for (int bad : {-1, 16, 1000}) {
    EXPECT_FALSE(list.SetColumnType(bad, kRvTreeListCombo, 1)) << bad;
    EXPECT_FALSE(list.SetColumnEditable(bad, 0)) << bad;
    EXPECT_FALSE(list.SetColumtDefaulImage(bad, 1)) << bad;
    EXPECT_FALSE(list.SetColumtDefaulImageButon(bad, 1)) << bad;
    // The index is the third argument here. For -1 the test passes 16 instead, so this call sees
    // 16 twice and 1000 once.
    EXPECT_FALSE(list.setTrueFalseImages(1, 2, bad == -1 ? 16 : bad)) << bad;
    EXPECT_FALSE(list.SetItemText(root, bad, u"x")) << bad;
    RECT r;
    EXPECT_FALSE(list.GetItemRect(root, bad, &r)) << bad;
  }
  EXPECT_FALSE(list.SetColumnWidth(4, 40));  // a descriptor without a header item
  for (int i = 4; i < 16; ++i) EXPECT_EQ(list.InsertColumn(i, u"c", HDF_LEFT, 20), i);
  // Index 15 is valid in itself, but the loop has filled all sixteen places, so the insert is
  // refused.
  EXPECT_EQ(list.InsertColumn(15, u"17th", HDF_LEFT, 20), -1);
  EXPECT_EQ(list.GetColumnCount(), 16);
}

TEST_F(TreeListModel, CellsAreTabSeparatedFieldsOfTheItemText) {
  CRvUiTreeChildCtrl& tree = list.GetTreeCtrl();
  tree.SetItemText(children[0], u"a\t\tc");  // shorter than the header
  EXPECT_EQ(list.GetItemText(children[0], 0), CString(u"a"));
  EXPECT_EQ(list.GetItemText(children[0], 1), CString(u""));
  EXPECT_EQ(list.GetItemText(children[0], 2), CString(u"c"));
  EXPECT_EQ(list.GetItemText(children[0], 3), CString(u""));
  // Writing field 3 ends each field with a tab: a, empty, c and d become "a", tab, tab, "c", tab,
  // "d", tab.
  ASSERT_TRUE(list.SetItemText(children[0], 3, u"d"));
  EXPECT_EQ(tree.GetItemText(children[0]), CString(u"a\t\tc\td\t"));
  // A tab would shift every later cell: refused, the row unchanged.
  EXPECT_FALSE(list.SetItemText(children[0], 1, u"x\ty"));
  EXPECT_EQ(tree.GetItemText(children[0]), CString(u"a\t\tc\td\t"));
  list.SetItemData(children[0], 77);
  EXPECT_EQ(list.GetItemData(children[0]), DWORD_PTR(77));
}

// A cell's own entry wins over the column default, and -1 means that neither exists.
TEST_F(TreeListModel, CellListsFallBackOnColumnDefaults) {
  list.SetColumtDefaulImage(2, 5);
  list.SetColumtDefaulImageButon(3, 6);
  EXPECT_EQ(list.image(root, 2), 5);
  EXPECT_EQ(list.image(root, 1), -1);
  list.addImage(root, 2, 1);
  list.addImage(root, 2, 2);  // replaces
  EXPECT_EQ(list.image(root, 2), 2);
  // One removal is enough to get back to default 5; had the second addImage stacked up, image 1
  // would show here.
  list.removeImage(root, 2);
  EXPECT_EQ(list.image(root, 2), 5);
  EXPECT_EQ(list.imageButtonIndex(root, 3), 6);
  list.addImageButon(root, 3, 0);
  // Index 0 is a real image, so it must override default 6 and not count as "none".
  EXPECT_EQ(list.imageButtonIndex(root, 3), 0);
  list.removeImageButon(root, 3);
  list.removeImageButon(root, 3);  // absent: nothing
  EXPECT_EQ(list.imageButtonIndex(root, 3), 6);
}

TEST_F(TreeListModel, DisabledCellsAndReadOnlyColumns) {
  list.addDisableItem(root, 1);
  list.addDisableItem(root, 1);
  EXPECT_EQ(list.isItemEditable(root, 1), 0);
  list.removeDisableItem(root, 1);  // one entry only: enabled again
  EXPECT_EQ(list.isItemEditable(root, 1), 1);
  list.SetColumnEditable(2, 0);
  EXPECT_EQ(list.isItemEditable(root, 2), 0);

  // From a middle child without recursion: it and its later siblings, not the earlier one, no children.
  list.disableItem(children[1], 0);
  // Column 2 is still read-only from above, so it yields 0 even for the two items that disableItem
  // must not touch.
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(list.isItemEditable(children[0], c), c == 2 ? 0 : 1) << c;
    EXPECT_EQ(list.isItemEditable(children[1], c), 0) << c;
    EXPECT_EQ(list.isItemEditable(children[2], c), 0) << c;
    EXPECT_EQ(list.isItemEditable(grandChild, c), c == 2 ? 0 : 1) << c;
  }
  list.removeAllDisableItems();
  // Column 2 has to be editable again, or it would read 0 whatever disableAllItems did, and the
  // later check of children[0] would fail.
  list.SetColumnEditable(2, 1);
  list.disableAllItems();
  for (HTREEITEM it : {root, children[0], children[2], grandChild}) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(list.isItemEditable(it, c), 0);
  }
  list.removeAllDisableItems();
  // Columns 0, 1 and 3 of this item stay empty. The one-item call below disables column 1 but
  // passes over column 0.
  list.SetItemText(children[0], 2, u"1");
  list.setEmptyItemsAsDisabled(children[0]);  // columns 1 and up of one item
  EXPECT_EQ(list.isItemEditable(children[0], 0), 1);
  EXPECT_EQ(list.isItemEditable(children[0], 1), 0);
  EXPECT_EQ(list.isItemEditable(children[0], 2), 1);
  list.setEmptyItemsAsDisabled();  // every empty cell, column 0 included
  EXPECT_EQ(list.isItemEditable(root, 0), 1);
  EXPECT_EQ(list.isItemEditable(grandChild, 0), 0);
  list.DeleteAllItems();
  EXPECT_EQ(list.GetItemCount(), 0);
  // The handle is stale by now; a disabled entry left under it could hit a new item that gets the
  // same handle value.
  EXPECT_EQ(list.isItemEditable(grandChild, 0), 1);  // the lists were emptied
}

TEST_F(TreeListModel, ExpandAllReachesEveryLevelAndCollapseAllOnlyTheRoots) {
  CRvUiTreeChildCtrl& tree = list.GetTreeCtrl();
  list.treeExpandAll();
  EXPECT_TRUE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
  EXPECT_TRUE(tree.GetItemState(children[1], TVIS_EXPANDED) & TVIS_EXPANDED);
  list.treeCollapseAll();
  EXPECT_FALSE(tree.GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED);
  // The child keeps its own expanded state while hidden under the collapsed root.
  EXPECT_TRUE(tree.GetItemState(children[1], TVIS_EXPANDED) & TVIS_EXPANDED);
}

// Field order matters, as the table fills the struct by position. A column of -1 means no column
// was hit, and imageButton is 1 only over the button.
struct HitCase {
  int x;
  int column;
  int imageButton;
  UINT flags;
};

TEST_F(TreeListModel, HitTestsFindTheColumnAndTheImageButton) {
  list.addImageButon(root, 1, button);
  // Root row: y 20..35 in the control (header 20 pixels high). Columns 0..120, 120..190, 190..240, 240..290.
  const HitCase cases[] = {
      {60, 0, 0, TVHT_ONITEMLABEL},  {120, 0, 0, TVHT_ONITEMRIGHT},  // a boundary pixel belongs to the left
      {121, 1, 0, TVHT_ONITEMRIGHT}, {173, 1, 0, TVHT_ONITEMRIGHT},  // 190 - 16 = 174 starts the button
      {174, 1, 1, TVHT_ONITEMRIGHT}, {190, 1, 1, TVHT_ONITEMRIGHT},
      {289, 3, 0, TVHT_ONITEMRIGHT}, {295, -1, 0, kRvTreeListRightOfColumns},
      {5, -1, 0, TVHT_ONITEMICON},
  };
  for (const HitCase& c : cases) {
    RVTREELISTHITTESTINFO info;
    info.pt = POINT{c.x, 27};
    // The item is found across the whole row, even at x 295 past the last column and at x 5 on the
    // icon, where the column is -1.
    EXPECT_EQ(list.HitTest(&info), root) << c.x;
    EXPECT_EQ(info.iColumn, c.column) << c.x;
    EXPECT_EQ(info.iImageButton, c.imageButton) << c.x;
    // Compared as a whole value and not as a mask, so an extra flag fails too.
    EXPECT_EQ(info.flags, c.flags) << c.x;
  }
  UINT flags = 0;
  EXPECT_EQ(list.HitTest(CPoint(60, 27), &flags), root);
  EXPECT_EQ(flags, UINT(TVHT_ONITEMLABEL));
}

TEST_F(TreeListModel, CellRectanglesFollowTheColumnsAndTheLabel) {
  CRect label;
  // The qualified call takes the label rectangle from the base class, whatever the derived tree
  // declares.
  ASSERT_TRUE(list.GetTreeCtrl().CTreeCtrl::GetItemRect(root, &label, TRUE));
  CRect cell;
  ASSERT_TRUE(list.GetItemRect(root, 0, &cell));
  // Column 0 starts at the label and not at x 0, since indent and icon come first; the bottom is
  // 20 + 16 = 36.
  EXPECT_EQ(cell, CRect(label.left, 20, 120, 36));
  ASSERT_TRUE(list.GetItemRect(root, 2, &cell));
  EXPECT_EQ(cell, CRect(190, 20, 240, 36));
}

// Column 0 needs at least 101 pixels, and column 1 at least 20. A refused width must leave the old
// one in place.
TEST_F(TreeListModel, HeaderRefusesTooNarrowColumns) {
  struct WidthCase {
    int column, width;
    bool accepted;
  } cases[] = {{0, 100, false}, {0, 101, true}, {1, 19, false}, {1, 20, true}, {2, 2, false}};
  for (const WidthCase& c : cases) {
    int before = list.GetColumnWidthValue(c.column);
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = c.width;
    EXPECT_EQ(header().SetItem(c.column, &item) != FALSE, c.accepted) << c.column << " " << c.width;
    EXPECT_EQ(list.GetColumnWidthValue(c.column), c.accepted ? c.width : before) << c.column << " " << c.width;
  }
  // The total follows widths set directly on the header; column 2 keeps its 50 because 2 was
  // refused.
  EXPECT_EQ(list.GetTotalWidth(), 101 + 20 + 50 + 50);
}

TEST_F(TreeListModel, ContentWiderThanTheWindowScrollsAsOnePiece) {
  CWnd* bar = list.GetDlgItem(3);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsWindowVisible());  // 290 pixels of columns in 300
  EXPECT_EQ(list.GetScrollOffset(), 0);
  // The columns now take 120 + 70 + 50 + 150 = 390 pixels, so the largest offset is 390 - 300 =
  // 90.
  list.SetColumnWidth(3, 150);
  list.UpdateColumns();
  EXPECT_EQ(list.GetTotalWidth(), 390);
  EXPECT_TRUE(bar->IsWindowVisible());
  // The cases run in sequence, each from the offset the last one left. A line step is 15, and
  // results are clamped to 0..90: SB_LINERIGHT at 90 stays there.
  struct ScrollCase {
    UINT code;
    int expected;
  } cases[] = {{SB_LINERIGHT, 15}, {SB_LINERIGHT, 30}, {SB_RIGHT, 90}, {SB_LINERIGHT, 90}, {SB_PAGELEFT, 0},
               {SB_PAGERIGHT, 90}, {SB_LINELEFT, 75},  {SB_LEFT, 0},   {SB_LINELEFT, 0}};
  for (const ScrollCase& c : cases) {
    list.SendMessage(WM_HSCROLL, MAKEWPARAM(c.code, 0), reinterpret_cast<LPARAM>(bar->m_hWnd));
    EXPECT_EQ(list.GetScrollOffset(), c.expected) << c.code;
  }
  // The high word carries the thumb position, which becomes the offset in pixels.
  list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), reinterpret_cast<LPARAM>(bar->m_hWnd));
  EXPECT_EQ(list.GetScrollOffset(), 40);
  CRect headerPlace;
  header().GetWindowRect(&headerPlace);
  list.ScreenToClient(&headerPlace);
  // The header window itself moves left, and cell rectangles shift by the same 40.
  EXPECT_EQ(headerPlace.left, -40);
  CRect cell;
  ASSERT_TRUE(list.GetItemRect(root, 1, &cell));
  EXPECT_EQ(cell.left, 120 - 40);
}

TEST_F(TreeListModel, AVerticalScrollBarOfTheTreeIsReservedInTheLayout) {
  list.SetColumnWidth(3, 150);
  list.UpdateColumns();
  CWnd* bar = list.GetDlgItem(3);
  list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), reinterpret_cast<LPARAM>(bar->m_hWnd));
  EXPECT_EQ(list.GetScrollOffset(), 90);
  CRvUiTreeChildCtrl& tree = list.GetTreeCtrl();
  // With both levels open there are 1 + 3 + 20 = 24 rows of 16 pixels, 384 in all, far more than
  // the control's height.
  for (int i = 0; i < 20; ++i) tree.InsertItem(u"", children[2]);
  tree.Expand(root, TVE_EXPAND);
  tree.Expand(children[2], TVE_EXPAND);  // the tree's expansion notice lays the control out again
  int vMin = 0, vMax = 0;
  ::GetScrollRange(tree.m_hWnd, SB_VERT, &vMin, &vMax);
  // An empty range would mean no vertical bar, and the width check below would prove nothing.
  ASSERT_NE(vMin, vMax);
  list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_RIGHT, 0), reinterpret_cast<LPARAM>(bar->m_hWnd));
  // The bar narrows the visible part, so the largest offset grows by its width: with a 17 pixel
  // bar, 90 + 17 = 107.
  EXPECT_EQ(list.GetScrollOffset(), 390 + ::GetSystemMetrics(SM_CXVSCROLL) - 300);
}

TEST_F(TreeListModel, ColumnLayoutIsSavedAndRestored) {
  treelist_test::freshRegistry();
  CAdUiDialog dialog;
  dialog.SetDialogName(u"RvToolbox-Test-TreeList");
  // Each element names the column shown at that position, so column 2 comes first.
  int order[4] = {2, 0, 1, 3};
  ASSERT_TRUE(header().SetOrderArray(4, order));
  list.SaveColumnOrder(&dialog, u"Main");

  CString dialogKey;
  ASSERT_TRUE(dialog.GetDialogKey(dialogKey));
  RvBsSettingsRegistry settings;
  // Reading the raw values checks the stored names and path, which a mere save and load would not.
  ASSERT_TRUE(settings.SetSettingsKey((dialogKey + u"Main\\TreeListCtrl_100").GetString(), 1));
  int value = 0;
  ASSERT_TRUE(settings.ReadSettingsInteger(u"ColumnCount", value));
  EXPECT_EQ(value, 4);
  ASSERT_TRUE(settings.ReadSettingsInteger(u"ColumnOrder_0", value));
  EXPECT_EQ(value, 2);
  // Widths are stored by column index and not by position: column 1 is 70 wide, while position 1
  // shows column 0 with 120.
  ASSERT_TRUE(settings.ReadSettingsInteger(u"ColumnWidth_1", value));
  EXPECT_EQ(value, 70);
  settings.CloseSettingsKey();

  // Order and widths are changed first, so that the load has something to restore.
  int plain[4] = {0, 1, 2, 3};
  header().SetOrderArray(4, plain);
  list.SetColumnWidth(1, 33);
  list.SetColumnWidth(3, 44);
  list.UpdateColumns();
  list.LoadColumnOrder(&dialog, u"Main");
  int restored[4] = {};
  header().GetOrderArray(restored, 4);
  EXPECT_EQ(std::vector<int>(restored, restored + 4), std::vector<int>(order, order + 4));
  EXPECT_EQ(list.GetColumnWidthValue(1), 70);
  EXPECT_EQ(list.GetColumnWidthValue(3), 50);
  EXPECT_EQ(list.GetTotalWidth(), 290);

  // A column added since the save: loading changes nothing.
  list.InsertColumn(4, u"Новая", HDF_LEFT, 30);
  list.SetColumnWidth(1, 33);
  list.UpdateColumns();
  list.LoadColumnOrder(&dialog, u"Main");
  // The save holds four columns and the control now has five, so the width stays 33 and the saved
  // 70 is not applied.
  EXPECT_EQ(list.GetColumnWidthValue(1), 33);
  // A dialog without a key saves nothing.
  CAdUiDialog nameless;
  list.SaveColumnOrder(&nameless, u"Main");
  list.LoadColumnOrder(&nameless, u"Main");
  EXPECT_EQ(list.GetColumnWidthValue(1), 33);
}

}  // namespace
