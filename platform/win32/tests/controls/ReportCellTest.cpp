// Report lists as cell tables: sub-item hit tests over every column, owner-drawn rows hit over the whole
// row, sub-item images, the horizontal scroll position, and header items with a bitmap.
#include <gtest/gtest.h>

#include <vector>

#include "commctrl.h"
#include "rvgdi.h"
#include "windows.h"

namespace {

class ReportCells : public ::testing::Test {
protected:
  void SetUp() override {
    parent =
        CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    list = CreateWindowExW(0, WC_LISTVIEW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | style(), 0, 0, 200, 150, parent,
                           nullptr, nullptr, nullptr);
    for (int c = 0; c < 3; ++c) {
      LVCOLUMNW col{LVCF_WIDTH | LVCF_TEXT};
      col.cx = 100;
      col.pszText = const_cast<LPWSTR>(u"К");
      SendMessageW(list, LVM_INSERTCOLUMNW, WPARAM(c), reinterpret_cast<LPARAM>(&col));
    }
    for (int r = 0; r < 2; ++r) {
      LVITEMW item{LVIF_TEXT, r};
      item.pszText = const_cast<LPWSTR>(u"Ряд");
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
  }
  void TearDown() override { DestroyWindow(parent); }
  virtual DWORD style() const { return 0; }
  int hit(UINT message, int x, int y, int* sub = nullptr) {
    LVHITTESTINFO info{};
    info.pt = POINT{x, y};
    int item = int(SendMessageW(list, message, 0, reinterpret_cast<LPARAM>(&info)));
    if (sub != nullptr) *sub = info.iSubItem;
    return item;
  }
  HWND parent = nullptr;
  HWND list = nullptr;
};

class OwnerDrawnCells : public ReportCells {
protected:
  DWORD style() const override { return LVS_OWNERDRAWFIXED; }
};

TEST_F(ReportCells, SubItemHitTestsFindEveryColumnOfARow) {
  // Row 1 lies from y = header height + row height.
  const int y = kRvHeaderHeight + kRvListRowHeight + 5;
  struct Case {
    int x;
    int sub;
  };
  for (const Case& c : {Case{10, 0}, Case{150, 1}, Case{250 - 60, 1}, Case{199, 1}}) {
    int sub = -1;
    EXPECT_EQ(hit(LVM_SUBITEMHITTEST, c.x, y, &sub), 1) << c.x;
    EXPECT_EQ(sub, c.sub) << c.x;
  }
  SendMessageW(list, LVM_SCROLL, 150, 0);
  int sub = -1;
  EXPECT_EQ(hit(LVM_SUBITEMHITTEST, 120, y, &sub), 1);
  EXPECT_EQ(sub, 2);                               // 120 + 150 scrolled lies in the third column (200..300)
  EXPECT_EQ(hit(LVM_SUBITEMHITTEST, 160, y), -1);  // 310 is past the last column
  // The plain hit test finds a row only over its first column.
  SendMessageW(list, LVM_SCROLL, -150, 0);
  EXPECT_EQ(hit(LVM_HITTEST, 150, y), -1);
  EXPECT_EQ(hit(LVM_HITTEST, 50, y), 1);
}

TEST_F(OwnerDrawnCells, AnOwnerDrawnRowIsHitOverItsWholeWidth) {
  const int y = kRvHeaderHeight + 3;
  EXPECT_EQ(hit(LVM_HITTEST, 150, y), 0);
  SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, y));
  EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_SELECTED | LVIS_FOCUSED),
            LRESULT(LVIS_SELECTED | LVIS_FOCUSED));
}

TEST_F(ReportCells, SubItemsKeepImagesOfTheirOwn) {
  LVITEMW set{LVIF_IMAGE, 0, 2};
  set.iImage = 4;
  ASSERT_TRUE(SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&set)));
  struct Case {
    int sub;
    int image;
  };
  for (const Case& c : {Case{2, 4}, Case{1, -1}, Case{0, -1}}) {
    LVITEMW get{LVIF_IMAGE, 0, c.sub};
    get.iImage = -1;
    SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get));
    EXPECT_EQ(get.iImage, c.image) << c.sub;
  }
}

TEST_F(ReportCells, ScrollingSetsTheHorizontalScrollPosition) {
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), 0);
  SendMessageW(list, LVM_SCROLL, 40, 0);
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), 40);
  SendMessageW(list, LVM_SCROLL, -15, 0);
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), 25);
}

TEST_F(ReportCells, AHeaderItemKeepsAndDrawsItsBitmap) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  std::vector<uint32_t> bits(9 * 5, 0x808080);
  HBITMAP arrow = CreateBitmap(9, 5, 1, 32, bits.data());
  HDITEMW set{HDI_FORMAT | HDI_BITMAP};
  set.fmt = HDF_STRING | HDF_BITMAP | HDF_BITMAP_ON_RIGHT;
  set.hbm = arrow;
  ASSERT_TRUE(SendMessageW(header, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&set)));
  HDITEMW get{HDI_FORMAT | HDI_BITMAP};
  SendMessageW(header, HDM_GETITEMW, 1, reinterpret_cast<LPARAM>(&get));
  EXPECT_EQ(get.hbm, arrow);
  EXPECT_EQ(get.fmt & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT), HDF_BITMAP | HDF_BITMAP_ON_RIGHT);
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP target = CreateCompatibleBitmap(dc, 300, 20);
  SelectObject(dc, target);
  SendMessageW(header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
  const RvGdiRecording* picture = rvBitmapPicture(target);
  ASSERT_NE(picture, nullptr);
  // The item spans 100..200; its text area ends 6 pixels in, and the bitmap sits at its right end,
  // centred in the 20-pixel height.
  bool drawn = false;
  for (const auto& call : picture->calls) {
    if (call.op == RvGdiOp::Blt && call.rect.left == 200 - 6 - 9 && call.rect.top == (20 - 5) / 2 &&
        call.rect.right == 200 - 6 && call.rect.bottom == (20 - 5) / 2 + 5) {
      drawn = true;
    }
  }
  EXPECT_TRUE(drawn);
  DeleteDC(dc);
  DeleteObject(target);
  DeleteObject(arrow);
}

}  // namespace
