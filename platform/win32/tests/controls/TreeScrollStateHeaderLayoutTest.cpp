// The tree view's vertical scroll range and state icons, and the header's layout answer.
#include <gtest/gtest.h>

#include <cstring>

#include "commctrl.h"
#include "windows.h"

namespace {

class TreeAndHeaderLayout : public ::testing::Test {
protected:
  void SetUp() override {
    parent =
        CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  }
  void TearDown() override { DestroyWindow(parent); }
  HWND child(LPCWSTR cls, int height) {
    return CreateWindowExW(0, cls, u"", WS_CHILD | WS_VISIBLE, 0, 0, 200, height, parent, nullptr, nullptr, nullptr);
  }
  HTREEITEM insert(HWND tree, HTREEITEM under, const char16_t* text) {
    TVINSERTSTRUCTW in{};
    in.hParent = under;
    in.hInsertAfter = TVI_LAST;
    in.item.mask = TVIF_TEXT;
    in.item.pszText = const_cast<LPWSTR>(text);
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&in)));
  }
  static bool rangeEmpty(HWND tree) {
    int low = 0, high = 0;
    GetScrollRange(tree, SB_VERT, &low, &high);
    return low == high;
  }
  HWND parent = nullptr;
};

TEST_F(TreeAndHeaderLayout, HeaderLayoutTakesItsHeightFromTheTopOfTheRectangle) {
  HWND header = child(WC_HEADER, 20);
  RECT area{5, 10, 205, 110};
  WINDOWPOS place{};
  HDLAYOUT layout{&area, &place};
  ASSERT_TRUE(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
  EXPECT_EQ(place.x, 5);
  EXPECT_EQ(place.y, 10);
  EXPECT_EQ(place.cx, 200);
  EXPECT_EQ(place.cy, kRvHeaderHeight);
  EXPECT_EQ(area.top, 10 + kRvHeaderHeight);
  EXPECT_EQ(area.bottom, 110);
  HDLAYOUT broken{nullptr, &place};
  EXPECT_FALSE(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&broken)));
}

TEST_F(TreeAndHeaderLayout, TheVerticalRangeIsEmptyWhileEveryRowFits) {
  HWND tree = child(WC_TREEVIEW, 5 * kRvTreeRowHeight);  // five rows fit
  HTREEITEM root = insert(tree, TVI_ROOT, u"Корень");
  for (int i = 0; i < 5; ++i) insert(tree, root, u"Ветвь");
  EXPECT_TRUE(rangeEmpty(tree));  // one row on show
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  int low = 0, high = 0;
  GetScrollRange(tree, SB_VERT, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 5);  // six rows on show, one range step per row
  SendMessageW(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(root));
  EXPECT_TRUE(rangeEmpty(tree));
  SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  EXPECT_TRUE(rangeEmpty(tree));
}

TEST_F(TreeAndHeaderLayout, AStateImageListPutsTheStateIconBeforeTheIcon) {
  HWND tree = child(WC_TREEVIEW, 100);
  HTREEITEM item = insert(tree, TVI_ROOT, u"Слой");
  RECT before{};
  std::memcpy(&before, &item, sizeof item);
  SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&before));
  HIMAGELIST states = ImageList_Create(16, 16, ILC_COLOR32, 2, 2);
  SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_STATE, reinterpret_cast<LPARAM>(states));
  RECT after{};
  std::memcpy(&after, &item, sizeof item);
  SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&after));
  EXPECT_EQ(after.left, before.left + 16);
  struct HitCase {
    LONG x;
    UINT flags;
  } cases[] = {{0, TVHT_ONITEMSTATEICON}, {15, TVHT_ONITEMSTATEICON}, {16, TVHT_ONITEMLABEL}};
  for (const HitCase& c : cases) {
    TVHITTESTINFO hit{POINT{c.x, 8}};
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))), item);
    EXPECT_EQ(hit.flags, c.flags) << c.x;
  }
  SendMessageW(tree, TVM_SETIMAGELIST, TVSIL_STATE, 0);
  ImageList_Destroy(states);
}

}  // namespace
