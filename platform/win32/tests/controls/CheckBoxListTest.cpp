// Report lists with check boxes: the style makes and removes its state images, a click on an item's box or
// Space on the focused item toggles it, the boxes are drawn before the label; and images copied or swapped
// between image lists.
#include <gtest/gtest.h>

#include "commctrl.h"
#include "rvgdi.h"
#include "windows.h"

namespace {

class CheckBoxList : public ::testing::Test {
protected:
  void SetUp() override {
    parent =
        CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    list = CreateWindowExW(0, WC_LISTVIEW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, 0, 0, 200, 150,
                           parent, nullptr, nullptr, nullptr);
    LVCOLUMNW col{LVCF_WIDTH};
    col.cx = 180;
    SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&col));
    for (int r = 0; r < 3; ++r) {
      LVITEMW item{LVIF_TEXT, r};
      item.pszText = const_cast<LPWSTR>(u"Компонент");
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
  }
  void TearDown() override { DestroyWindow(parent); }
  void setCheckBoxes(bool on) {
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, on ? LVS_EX_CHECKBOXES : 0);
  }
  HIMAGELIST stateImages() const {
    return reinterpret_cast<HIMAGELIST>(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_STATE, 0));
  }
  UINT box(int row) const { return UINT(SendMessageW(list, LVM_GETITEMSTATE, WPARAM(row), LVIS_STATEIMAGEMASK)) >> 12; }
  void click(int x, int row) {
    const int y = kRvListRowHeight * row + kRvListRowHeight / 2;
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  HWND parent = nullptr;
  HWND list = nullptr;
};

TEST_F(CheckBoxList, TheStyleMakesItsStateImagesAndTakesThemAway) {
  EXPECT_EQ(stateImages(), nullptr);
  setCheckBoxes(true);
  HIMAGELIST boxes = stateImages();
  ASSERT_NE(boxes, nullptr);
  EXPECT_EQ(ImageList_GetImageCount(boxes), 2);
  EXPECT_EQ(rvImageColor(boxes, 0), kRvCheckBoxUncheckedColor);
  EXPECT_EQ(rvImageColor(boxes, 1), kRvCheckBoxCheckedColor);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(box(r), 1u) << r;
  setCheckBoxes(false);
  EXPECT_EQ(stateImages(), nullptr);
  EXPECT_EQ(rvImageColor(boxes, 0), CLR_NONE);  // destroyed with the style
}

TEST_F(CheckBoxList, AClickOnTheBoxOrSpaceOnTheFocusedItemToggles) {
  setCheckBoxes(true);
  click(5, 1);  // the box lies at the row's left
  EXPECT_EQ(box(1), 2u);
  click(100, 1);  // the label only selects
  EXPECT_EQ(box(1), 2u);
  click(5, 1);
  EXPECT_EQ(box(1), 1u);
  LVITEMW focus{};
  focus.state = focus.stateMask = LVIS_FOCUSED;
  SendMessageW(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&focus));
  SendMessageW(list, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(box(2), 2u);
  // Without the style a click on the same place toggles nothing.
  setCheckBoxes(false);
  click(5, 0);
  EXPECT_EQ(box(0), 1u);
}

TEST_F(CheckBoxList, TheBoxIsDrawnBeforeTheLabel) {
  setCheckBoxes(true);
  SendMessageW(list, WM_PAINT, 0, 0);
  const RvGdiRecording* picture = rvWindowPicture(list);
  ASSERT_NE(picture, nullptr);
  int boxes = 0;
  for (const RvGdiCall& call : picture->calls) {
    if (call.op != RvGdiOp::Image) continue;
    ++boxes;
    EXPECT_EQ(call.rect.left, 0);
    EXPECT_EQ(call.flags, 0u);  // the unchecked image
  }
  EXPECT_EQ(boxes, 3);
  for (const RvGdiCall& call : picture->calls) {
    if (call.op == RvGdiOp::Text) { EXPECT_GE(call.rect.left, 16); }
  }
}

TEST(ImageListCopy, ImagesAreCopiedOrSwappedBetweenListsAndBadIndexesRefused) {
  HIMAGELIST a = ImageList_Create(16, 16, ILC_COLOR4, 2, 0);
  HIMAGELIST b = ImageList_Create(16, 16, ILC_COLOR4, 2, 0);
  rvImageListAddColor(a, RGB(1, 0, 0));
  rvImageListAddColor(a, RGB(2, 0, 0));
  rvImageListAddColor(b, RGB(0, 1, 0));
  EXPECT_TRUE(ImageList_Copy(b, 0, a, 1, ILCF_MOVE));
  EXPECT_EQ(rvImageColor(b, 0), RGB(2, 0, 0));
  EXPECT_EQ(rvImageColor(a, 1), RGB(2, 0, 0));
  EXPECT_TRUE(ImageList_Copy(a, 0, a, 1, ILCF_SWAP));
  EXPECT_EQ(rvImageColor(a, 0), RGB(2, 0, 0));
  EXPECT_EQ(rvImageColor(a, 1), RGB(1, 0, 0));
  EXPECT_FALSE(ImageList_Copy(b, 1, a, 0, ILCF_MOVE));  // b has one image
  EXPECT_FALSE(ImageList_Copy(b, 0, a, 2, ILCF_MOVE));
  EXPECT_FALSE(ImageList_Copy(nullptr, 0, a, 0, ILCF_MOVE));
  ImageList_Destroy(a);
  ImageList_Destroy(b);
}

}  // namespace
