// A report list and a tree drawn into a memory device context: the recorded calls lie where the fixed text
// metric puts them, custom draw colours a row, and the record renders to a PNG picture of the rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "afxwin.h"
#include "rvtestfolder.h"

namespace {

constexpr UINT kPictureListId = 100;
constexpr UINT kTreeId = 101;
constexpr COLORREF kRed = RGB(200, 0, 0);

// The parent colours the third row's text through custom draw.
class Host : public CFrameWnd {
public:
  int m_itemStages = 0;

protected:
  afx_msg void OnListCustomDraw(NMHDR* nm, LRESULT* result) {
    auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(nm);
    if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
      *result = CDRF_NOTIFYITEMDRAW;
      return;
    }
    if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
      ++m_itemStages;
      if (cd->nmcd.dwItemSpec == 2) cd->clrText = kRed;
    }
    *result = CDRF_DODEFAULT;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Host, CFrameWnd)
ON_NOTIFY(NM_CUSTOMDRAW, kPictureListId, OnListCustomDraw)
END_MESSAGE_MAP()

const RvGdiCall* textCall(const RvGdiRecording& r, const std::u16string& text) {
  for (const auto& c : r.calls) {
    if (c.op == RvGdiOp::Text && c.text == text) return &c;
  }
  return nullptr;
}

// In RV_PICTURE_DIR when set, to be looked at; else in a folder of this process, gone when it ends.
std::string picturePath(const char* name) {
  const char* dir = std::getenv("RV_PICTURE_DIR");
  if (dir != nullptr) return std::string(dir) + "/" + name;
  static const rvtest::TestFolder folder("rv-list-tree-pictures");
  return folder.file(name);
}

// Width and height from the IHDR chunk of a PNG file: 8 signature bytes, 4 length, "IHDR", then the two
// 32-bit big-endian numbers.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char b[24] = {};
  in.read(reinterpret_cast<char*>(b), 24);
  if (!in || b[0] != 0x89 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G' ||
      std::string(reinterpret_cast<char*>(b + 12), 4) != "IHDR")
    return {0, 0};
  auto be = [&](int at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
  };
  return {be(16), be(20)};
}

class Pictures : public ::testing::Test {
protected:
  Host host;
  CDC memory;
  CBitmap bitmap;

  void prepare(int width, int height) {
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, width, height));
    memory.SelectObject(&bitmap);
  }
};

TEST_F(Pictures, ReportListDrawsHeaderRowsSelectionAndCustomColours) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 200, 80), &host, kPictureListId));
  list.InsertColumn(0, u"Имя", LVCFMT_LEFT, 100);
  list.InsertColumn(1, u"Цвет", LVCFMT_RIGHT, 80);
  const char16_t* names[] = {u"0", u"Оси", u"Дороги"};
  const char16_t* colours[] = {u"белый", u"красный", u"синий"};
  for (int i = 0; i < 3; ++i) {
    list.InsertItem(i, names[i]);
    list.SetItemText(i, 1, colours[i]);
  }
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  prepare(200, 80);
  list.Print(&memory, PRF_CLIENT | PRF_ERASEBKGND);

  const RvGdiRecording* picture = bitmap.rvPicture();
  ASSERT_NE(picture, nullptr);
  std::vector<std::u16string> texts = rvGdiTexts(*picture);
  std::vector<std::u16string> expected = {u"0", u"белый", u"Оси", u"красный", u"Дороги", u"синий", u"Имя", u"Цвет"};
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(host.m_itemStages, 3);

  // The header is 20 pixels high and each row 17: row i starts at 20 + 17 i. A label starts 2 pixels into
  // its cell and is centred in the row (13-pixel cells: 2 pixels above); a right-aligned sub-item ends 6
  // pixels before its column's right edge (180), each character 7 pixels wide.
  struct Where {
    std::u16string text;
    RECT rect;
  };
  const Where places[] = {
      {u"0", RECT{2, 22, 9, 35}},   {u"Оси", RECT{2, 39, 23, 52}},         {u"красный", RECT{174 - 49, 39, 174, 52}},
      {u"Имя", RECT{6, 3, 27, 16}}, {u"Цвет", RECT{174 - 28, 3, 174, 16}},  // the header follows its column's alignment
  };
  for (const auto& w : places) {
    const RvGdiCall* c = textCall(*picture, w.text);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(EqualRect(&c->rect, &w.rect)) << rv::toUtf8(w.text) << " at " << c->rect.left << "," << c->rect.top;
  }
  EXPECT_EQ(textCall(*picture, u"Дороги")->textColor, kRed);
  EXPECT_EQ(textCall(*picture, u"0")->textColor, GetSysColor(COLOR_WINDOWTEXT));

  // The selected row's first cell is filled (the list has no focus: the button face shows the selection).
  bool selectionFilled = false;
  for (const auto& c : picture->calls) {
    RECT cell{0, 37, 100, 54};
    if (c.op == RvGdiOp::FillRect && EqualRect(&c.rect, &cell) && c.brushColor == GetSysColor(COLOR_BTNFACE))
      selectionFilled = true;
  }
  EXPECT_TRUE(selectionFilled);

  std::string path = picturePath("listview.png");
  ASSERT_TRUE(rvGdiWritePng(*picture, path));
  EXPECT_EQ(pngSize(path), std::make_pair(200u, 80u));
}

TEST_F(Pictures, TreeDrawsButtonsLinesAndIndentedLabels) {
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                          CRect(0, 0, 160, 80), &host, kTreeId));
  HTREEITEM roads = tree.InsertItem(u"Дороги");
  tree.InsertItem(u"Оси", roads);
  HTREEITEM edges = tree.InsertItem(u"Кромки", roads);
  tree.InsertItem(u"Рельеф");
  tree.Expand(roads, TVE_EXPAND);
  tree.SelectItem(edges);
  prepare(160, 80);
  tree.Print(&memory, PRF_CLIENT);

  const RvGdiRecording* picture = bitmap.rvPicture();
  ASSERT_NE(picture, nullptr);
  std::vector<std::u16string> expected = {u"Дороги", u"Оси", u"Кромки", u"Рельеф"};
  EXPECT_EQ(rvGdiTexts(*picture), expected);

  // Rows are 16 pixels, each level indents 19, and lines at the root give the first level its own cell:
  // a label of level l starts at 19 (l + 1) and its text 2 pixels further, 1 pixel below the row's top.
  const struct {
    std::u16string text;
    LONG left, top;
  } labels[] = {{u"Дороги", 21, 1}, {u"Оси", 40, 17}, {u"Кромки", 40, 33}, {u"Рельеф", 21, 49}};
  for (const auto& l : labels) {
    const RvGdiCall* c = textCall(*picture, l.text);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rect.left, l.left) << rv::toUtf8(l.text);
    EXPECT_EQ(c->rect.top, l.top) << rv::toUtf8(l.text);
  }
  // The expanded root has a 9-pixel button centred half an indent before its cell; the last root without
  // children has none.
  int buttons = 0;
  for (const auto& c : picture->calls) {
    if (c.op != RvGdiOp::Rectangle) continue;
    ++buttons;
    RECT box{6, 4, 15, 13};
    EXPECT_TRUE(EqualRect(&c.rect, &box));
  }
  EXPECT_EQ(buttons, 1);
  // The selection shows on the label "Кромки": 6 characters and 4 pixels of margin.
  bool selectionFilled = false;
  for (const auto& c : picture->calls) {
    RECT label{38, 32, 38 + 6 * 7 + 4, 48};
    if (c.op == RvGdiOp::FillRect && EqualRect(&c.rect, &label)) selectionFilled = true;
  }
  EXPECT_TRUE(selectionFilled);

  std::string path = picturePath("treeview.png");
  ASSERT_TRUE(rvGdiWritePng(*picture, path));
  EXPECT_EQ(pngSize(path), std::make_pair(160u, 80u));
}

TEST_F(Pictures, CollapsedTreeHidesChildrenAndShowsAPlus) {
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 160, 80), &host, kTreeId));
  HTREEITEM roads = tree.InsertItem(u"Дороги");
  tree.InsertItem(u"Оси", roads);
  prepare(160, 80);
  tree.Print(&memory, PRF_CLIENT);
  const RvGdiRecording* picture = bitmap.rvPicture();
  EXPECT_EQ(rvGdiTexts(*picture), std::vector<std::u16string>{u"Дороги"});
  int strokes = 0;  // a minus and a plus stroke inside the button
  for (const auto& c : picture->calls) strokes += c.op == RvGdiOp::Polyline ? 1 : 0;
  EXPECT_EQ(strokes, 2);
}

TEST_F(Pictures, PaintOfAShownWindowIsKeptAsItsPicture) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 120, 60), &host, kPictureListId));
  host.ShowWindow(SW_SHOW);
  list.InsertColumn(0, u"Имя", LVCFMT_LEFT, 100);
  list.InsertItem(0, u"Оси");
  rvPumpMessages();  // the invalidated list is painted when the queue runs empty
  const RvGdiRecording* picture = rvWindowPicture(list.m_hWnd);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(rvGdiTexts(*picture), (std::vector<std::u16string>{u"Оси", u"Имя"}));
}

}  // namespace
