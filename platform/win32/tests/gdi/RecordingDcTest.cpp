// Recording device contexts: the fixed text metric, DrawText's layout flags, shapes with the selected pen
// and brush, the viewport origin, copying between memory contexts, and the PNG rendering.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "commctrl.h"
#include "rvgdi.h"
#include "windows.h"

namespace {

class MemoryDc : public ::testing::Test {
protected:
  void SetUp() override {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, 200, 100);
    SelectObject(dc, bitmap);
  }
  void TearDown() override {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  const RvGdiRecording& picture() const { return *rvBitmapPicture(bitmap); }
  const RvGdiCall& last() const { return picture().calls.back(); }
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
};

TEST_F(MemoryDc, TextMetricIsAFixedCell) {
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 13);
  EXPECT_EQ(tm.tmAveCharWidth, 7);
  SIZE size{};
  GetTextExtentPoint32W(dc, u"Профиль", 7, &size);
  EXPECT_EQ(size.cx, 49);
  EXPECT_EQ(size.cy, 13);
  LOGFONTW big{};
  big.lfHeight = -26;
  HFONT font = CreateFontIndirectW(&big);
  HGDIOBJ old = SelectObject(dc, font);
  GetTextExtentPoint32W(dc, u"ab", 2, &size);
  EXPECT_EQ(size.cx, 28);  // a cell twice as high is twice as wide
  EXPECT_EQ(size.cy, 26);
  EXPECT_FALSE(DeleteObject(font));  // still selected
  SelectObject(dc, old);
  EXPECT_TRUE(DeleteObject(font));
}

struct DrawTextCase {
  const char* name;
  UINT flags;
  const char16_t* text;
  std::vector<RECT> cells;  // where each line's text lands in the rectangle 10,10 - 110,50
};

class DrawTextLayout : public MemoryDc, public ::testing::WithParamInterface<DrawTextCase> {};

TEST_P(DrawTextLayout, LinesLandWhereTheFlagsSay) {
  const DrawTextCase& c = GetParam();
  RECT r{10, 10, 110, 50};
  size_t before = picture().calls.size();
  int height = DrawTextW(dc, c.text, -1, &r, c.flags);
  EXPECT_EQ(height, int(c.cells.size()) * 13);
  ASSERT_EQ(picture().calls.size() - before, c.cells.size());
  for (size_t i = 0; i < c.cells.size(); ++i) {
    const RvGdiCall& call = picture().calls[before + i];
    EXPECT_EQ(call.op, RvGdiOp::Text);
    EXPECT_TRUE(EqualRect(&call.rect, &c.cells[i]))
        << c.name << " line " << i << ": " << call.rect.left << "," << call.rect.top << " " << call.rect.right << ","
        << call.rect.bottom;
  }
}

// The rectangle is 100 wide and 40 high; cells are 7 x 13.
INSTANTIATE_TEST_SUITE_P(
    Flags, DrawTextLayout,
    ::testing::Values(
        DrawTextCase{"left top", DT_LEFT | DT_SINGLELINE, u"Ось", {RECT{10, 10, 31, 23}}},
        DrawTextCase{"right", DT_RIGHT | DT_SINGLELINE, u"Ось", {RECT{89, 10, 110, 23}}},
        // (100 - 21) / 2 = 39 across, (40 - 13) / 2 = 13 down.
        DrawTextCase{"centre", DT_CENTER | DT_VCENTER | DT_SINGLELINE, u"Ось", {RECT{49, 23, 70, 36}}},
        DrawTextCase{"bottom", DT_BOTTOM | DT_SINGLELINE, u"Ось", {RECT{10, 37, 31, 50}}},
        DrawTextCase{"lines", DT_LEFT, u"а\r\nбв", {RECT{10, 10, 17, 23}, RECT{10, 23, 24, 36}}},
        // 100 / 7 = 14 cells a line: the words wrap at the blank.
        DrawTextCase{"word break", DT_WORDBREAK, u"горизонтальная ось", {RECT{10, 10, 108, 23}, RECT{10, 23, 31, 36}}},
        // 14 cells: 11 characters and "...".
        DrawTextCase{"ellipsis", DT_SINGLELINE | DT_END_ELLIPSIS, u"горизонтальная ось", {RECT{10, 10, 108, 23}}},
        DrawTextCase{"prefix", DT_SINGLELINE, u"&Ось", {RECT{10, 10, 31, 23}}},
        DrawTextCase{"no prefix", DT_SINGLELINE | DT_NOPREFIX, u"&Ось", {RECT{10, 10, 38, 23}}}));

TEST_F(MemoryDc, EllipsisAndPrefixChangeTheDrawnText) {
  RECT r{0, 0, 100, 20};
  DrawTextW(dc, u"горизонтальная ось", -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_EQ(last().text, u"горизонталь...");
  DrawTextW(dc, u"&Файл && правка", -1, &r, DT_SINGLELINE);
  EXPECT_EQ(last().text, u"Файл & правка");
}

TEST_F(MemoryDc, CalcRectMeasuresWithoutDrawing) {
  RECT r{0, 0, 0, 0};
  size_t before = picture().calls.size();
  EXPECT_EQ(DrawTextW(dc, u"две\nстроки", -1, &r, DT_CALCRECT), 26);
  EXPECT_EQ(picture().calls.size(), before);
  EXPECT_EQ(r.right, 42);
  EXPECT_EQ(r.bottom, 26);
}

TEST_F(MemoryDc, ShapesCarryTheSelectedPenAndBrush) {
  HPEN pen = CreatePen(PS_DASH, 2, RGB(255, 0, 0));
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  Rectangle(dc, 1, 2, 30, 40);
  EXPECT_EQ(last().op, RvGdiOp::Rectangle);
  EXPECT_EQ(last().penColor, RGB(255, 0, 0));
  EXPECT_EQ(last().penStyle, UINT(PS_DASH));
  EXPECT_EQ(last().penWidth, 2);
  EXPECT_EQ(last().brushColor, RGB(0, 0, 255));
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, 0, 0, 10, 10);
  EXPECT_EQ(last().brushStyle, UINT(BS_NULL));
  POINT pts[3] = {{0, 0}, {10, 0}, {5, 8}};
  SetViewportOrgEx(dc, 100, 50, nullptr);
  Polygon(dc, pts, 3);
  ASSERT_EQ(last().points.size(), 3u);
  EXPECT_EQ(last().points[2].x, 105);  // recorded in device coordinates
  EXPECT_EQ(last().points[2].y, 58);
  EXPECT_FALSE(Polyline(dc, pts, 1));  // a line needs two points
  MoveToEx(dc, 1, 1, nullptr);
  LineTo(dc, 4, 5);
  EXPECT_EQ(last().op, RvGdiOp::Polyline);
  EXPECT_EQ(last().points[1].x, 104);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST_F(MemoryDc, EdgesAdjustTheirRectangleAndBlitsSnapshotTheSource) {
  RECT r{0, 0, 20, 20};
  DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.bottom, 18);
  DrawFocusRect(dc, &r);
  EXPECT_EQ(last().op, RvGdiOp::FocusRect);

  HDC source = CreateCompatibleDC(dc);
  HBITMAP sourceBitmap = CreateCompatibleBitmap(dc, 10, 10);
  SelectObject(source, sourceBitmap);
  RECT all{0, 0, 10, 10};
  FillRect(source, &all, GetStockObject(BLACK_BRUSH));
  BitBlt(dc, 50, 60, 10, 10, source, 0, 0, SRCCOPY);
  FillRect(source, &all, GetStockObject(WHITE_BRUSH));  // later drawing does not change the copy
  const RvGdiCall& blt = last();
  EXPECT_EQ(blt.op, RvGdiOp::Blt);
  ASSERT_NE(blt.source, nullptr);
  EXPECT_EQ(blt.source->calls.size(), 1u);
  EXPECT_EQ(blt.rect.left, 50);
  EXPECT_EQ(blt.flags, DWORD(SRCCOPY));
  DeleteDC(source);
  DeleteObject(sourceBitmap);
}

TEST_F(MemoryDc, ImageListsDrawTheirImagesColours) {
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24, 2, 2);
  EXPECT_EQ(rvImageListAddColor(list, RGB(0, 128, 0)), 0);
  EXPECT_EQ(ImageList_GetImageCount(list), 1);
  EXPECT_TRUE(ImageList_Draw(list, 0, dc, 3, 4, ILD_NORMAL));
  EXPECT_EQ(last().op, RvGdiOp::Image);
  EXPECT_EQ(last().brushColor, RGB(0, 128, 0));
  RECT where{3, 4, 19, 20};
  EXPECT_TRUE(EqualRect(&last().rect, &where));
  EXPECT_FALSE(ImageList_Draw(list, 1, dc, 0, 0, ILD_NORMAL));
  ImageList_Destroy(list);
}

TEST_F(MemoryDc, RecordRendersToAPngOfItsSize) {
  RECT r{0, 0, 200, 100};
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  TextOutW(dc, 5, 5, u"Профиль", 7);
  std::string path = ::testing::TempDir() + "recording_" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(rvGdiWritePng(picture(), path));
  std::ifstream in(path, std::ios::binary);
  unsigned char b[24] = {};
  in.read(reinterpret_cast<char*>(b), 24);
  in.close();
  std::remove(path.c_str());
  EXPECT_EQ(b[0], 0x89);
  EXPECT_EQ(b[1], 'P');
  EXPECT_EQ((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19], 200);  // IHDR width
  EXPECT_EQ((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23], 100);
  EXPECT_FALSE(rvGdiWritePng(picture(), "/nonexistent-folder/x.png"));
}

// A picture written over a file keeps the file's mode (a private one stays private), and nothing is left
// beside it.
TEST_F(MemoryDc, APictureWrittenOverAFileKeepsItsMode) {
  RECT r{0, 0, 20, 10};
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  const std::string folder = ::testing::TempDir() + "recording_mode_" + std::to_string(::getpid());
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const std::string path = folder + "/grid.png";
  std::ofstream(path) << "old";
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  EXPECT_TRUE(rvGdiWritePng(picture(), path));
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_GT(st.st_size, 8);
  std::remove(path.c_str());
  EXPECT_EQ(::rmdir(folder.c_str()), 0) << "a temporary file is left beside the picture";
}

}  // namespace

namespace {

// A bitmap made from 32-bit bits keeps them: read back, read by pixel on a memory context, replaced, and
// the image list that takes it masked stands for it by its first pixel that is not the mask colour.
TEST(PixelBitmap, BitsAreKeptReadAndMasked) {
  const uint32_t bits[6] = {0xFFFFFF, 0xFFFFFF, 0x00FF00, 0x0000FF, 0xFF0000, 0xFFFFFF};  // 3 x 2, rows from the top
  HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, bits);
  uint32_t back[6] = {};
  EXPECT_EQ(GetBitmapBits(bitmap, sizeof(back), back), LONG(sizeof(back)));
  EXPECT_EQ(std::vector<uint32_t>(back, back + 6), std::vector<uint32_t>(bits, bits + 6));
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(dc, 3, 0), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, -1, 0), CLR_INVALID);
  SelectObject(dc, old);
  DeleteDC(dc);
  HIMAGELIST list = ImageList_Create(3, 2, ILC_COLOR32 | ILC_MASK, 1, 1);
  EXPECT_EQ(ImageList_AddMasked(list, bitmap, RGB(255, 255, 255)), 0);
  EXPECT_EQ(rvImageColor(list, 0), RGB(0, 255, 0));
  const uint32_t red[6] = {0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
  EXPECT_EQ(SetBitmapBits(bitmap, sizeof(red), red), LONG(sizeof(red)));
  EXPECT_EQ(ImageList_AddMasked(list, bitmap, RGB(255, 255, 255)), 1);
  EXPECT_EQ(rvImageColor(list, 1), RGB(255, 0, 0));
  ImageList_Destroy(list);
  // A bitmap without bits has none to give.
  HBITMAP plain = CreateBitmap(4, 4, 1, 32, nullptr);
  EXPECT_EQ(GetBitmapBits(plain, 64, back), 0);
  DeleteObject(plain);
  DeleteObject(bitmap);
}

}  // namespace
