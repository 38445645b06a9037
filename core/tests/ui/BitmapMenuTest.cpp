// The owner-drawn menu: conversion of items and sub-menus, measuring, drawing (a picture of a whole menu),
// check marks and look-ups by command id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RvUiBitmapMenu.h"
#include "UiTestSupport.h"
#include "aced.h"
#include "afxres.h"
#include "rvgdi.h"

namespace {

// Matches the "#3101" in the captions below: a # followed by the number names a bitmap by its
// resource id.
constexpr UINT kCopyBitmap = 3101;
constexpr UINT kCopyId = 201, kPasteId = 202, kDeleteId = 203, kDeepId = 301, kDeeperId = 302;
const COLORREF kCopyColour = RGB(200, 40, 40);

// Builds a fresh menu for each test that covers the caption forms: with a known image, with an
// unknown one, without any, a separator, a grayed item and a sub-menu that holds a checked item.
// Each test converts it with ChangeToOwnerDraw before using the records.
class BitmapMenus : public ::testing::Test {
protected:
  void SetUp() override {
    // Registered before any conversion, since that is where the names in the captions are looked
    // up.
    rvRegisterBitmap(AfxGetResourceHandle(), kCopyBitmap, 16, 16, kCopyColour);
    // The sub-menu is built first because its handle is needed to append the entry that opens it.
    HMENU sub = ::CreatePopupMenu();
    ::AppendMenuW(sub, MF_STRING, kDeepId, u"#3101|Глубже");
    ::AppendMenuW(sub, MF_STRING | MF_CHECKED, kDeeperId, u"Ещё глубже");
    HMENU top = ::CreatePopupMenu();
    ::AppendMenuW(top, MF_STRING, kCopyId, u"#3101|Копировать");
    ::AppendMenuW(top, MF_STRING, kPasteId, u"Нет|Вставить|особо");  // the bitmap "Нет" does not exist
    ::AppendMenuW(top, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(top, MF_STRING | MF_GRAYED, kDeleteId, u"Удалить");
    ::AppendMenuW(top, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"Ещё");
    menu.Attach(top);
  }
  CRvUiBitmapMenu menu;
};

TEST_F(BitmapMenus, ConversionMakesRecordsAndKeepsIdsAndStates) {
  menu.ChangeToOwnerDraw(0);
  // The text before the first bar is the image name and all the rest is the caption, so a second
  // bar stays in the text. The name is kept even if no such bitmap exists; the index is then -1.
  struct Row {
    const char16_t* text;
    int image;
    const char16_t* imageName;
  };
  const Row rows[] = {{u"Копировать", 0, u"#3101"},
                      {u"Вставить|особо", -1, u"Нет"},
                      {u"", -1, u""},
                      {u"Удалить", -1, u""},
                      {u"Ещё", -1, u""}};
  ASSERT_EQ(menu.rvItemCount(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    const CRvUiBitmapMenu::Item* item = menu.rvItem(i);
    EXPECT_EQ(item->text, CString(rows[i].text)) << i;
    EXPECT_EQ(item->image, rows[i].image) << i;
    EXPECT_EQ(item->imageName, CString(rows[i].imageName)) << i;
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_DATA;
    ASSERT_TRUE(::GetMenuItemInfoW(menu.m_hMenu, UINT(i), TRUE, &info));
    EXPECT_NE(info.fType & MFT_OWNERDRAW, 0u) << i;
    // The item data is the address of the record. This is how MeasureItem and DrawItem find their
    // item later, so a record must not move while the menu uses it.
    EXPECT_EQ(info.dwItemData, reinterpret_cast<ULONG_PTR>(item)) << i;
  }
  EXPECT_EQ(menu.GetMenuItemID(0), kCopyId);
  EXPECT_EQ(menu.GetMenuItemID(3), kDeleteId);
  // Turning an item into an owner-drawn one must not lose its grayed state.
  EXPECT_NE(menu.GetMenuState(3, MF_BYPOSITION) & MF_GRAYED, 0u);
  EXPECT_EQ(menu.rvImages().GetImageCount(), 1);
  ASSERT_EQ(menu.rvSubMenuCount(), 1u);
  CRvUiBitmapMenu* sub = menu.rvSubMenu(0);
  EXPECT_EQ(sub->m_hMenu, ::GetSubMenu(menu.m_hMenu, 4));  // the entry still opens its sub-menu
  EXPECT_EQ(sub->rvItem(0)->text, CString(u"Глубже"));
  EXPECT_EQ(sub->rvItem(0)->image, 0);
  EXPECT_NE(sub->GetMenuState(kDeeperId, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(BitmapMenus, KeptSubmenuEntriesAndASecondConversion) {
  // With 1 the entry that opens a sub-menu stays an ordinary menu item; with 0, as below, it is
  // converted too.
  menu.ChangeToOwnerDraw(1);
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  ASSERT_TRUE(::GetMenuItemInfoW(menu.m_hMenu, 4, TRUE, &info));
  EXPECT_EQ(info.fType & MFT_OWNERDRAW, 0u);  // the entry itself is kept
  EXPECT_EQ(menu.rvSubMenuCount(), 1u);       // its sub-menu is converted all the same
  // The record texts have already lost their image part, so a second pass has to carry the image
  // over from the first. It must also add no second record, image or sub-menu.
  menu.ChangeToOwnerDraw(0);
  ASSERT_EQ(menu.rvItemCount(), 5u);
  EXPECT_EQ(menu.rvItem(0)->text, CString(u"Копировать"));
  EXPECT_EQ(menu.rvItem(0)->image, 0);
  EXPECT_EQ(menu.rvItem(4)->text, CString(u"Ещё"));
  EXPECT_EQ(menu.rvImages().GetImageCount(), 1);
  EXPECT_EQ(menu.rvSubMenuCount(), 1u);
  EXPECT_EQ(menu.GetMenuItemString(int(kDeepId)), CString(u"Глубже"));
}

TEST_F(BitmapMenus, MeasuredFromTheHostWindowsAverageCharacter) {
  menu.ChangeToOwnerDraw(0);
  TEXTMETRICW metrics{};
  // The expected width is worked out from the font of the host's main window, so the test holds
  // for any font.
  CDC* dc = acedGetAcadFrame()->GetDC();
  dc->GetTextMetrics(&metrics);
  acedGetAcadFrame()->ReleaseDC(dc);
  // With a width of 0 the number of characters would drop out of the sums below.
  ASSERT_GT(metrics.tmAveCharWidth, 0);
  struct Row {
    size_t position;
    UINT chars;
    UINT height;
  };
  // Position 0 has the 10 letters of Копировать, the separator has none and is 5 high, and Удалить
  // has 7 letters. 47 is added to each width, even to the separator's.
  for (const Row& r : {Row{0, 10, 22}, Row{2, 0, 5}, Row{3, 7, 22}}) {
    MEASUREITEMSTRUCT m{};
    m.CtlType = ODT_MENU;
    // The record's address is the only thing that tells MeasureItem which item is meant.
    m.itemData = reinterpret_cast<ULONG_PTR>(menu.rvItem(r.position));
    menu.MeasureItem(&m);
    EXPECT_EQ(m.itemWidth, r.chars * UINT(metrics.tmAveCharWidth) + 47) << r.position;
    EXPECT_EQ(m.itemHeight, r.height) << r.position;
  }
}

TEST_F(BitmapMenus, CheckItemLeavesOneCheckAndSubmenusAlone) {
  menu.ChangeToOwnerDraw(0);
  menu.CheckItem(int(kCopyId));
  menu.CheckItem(int(kDeleteId));
  // The second CheckItem call took the check away from the copy item.
  for (UINT id : {kCopyId, kPasteId}) EXPECT_EQ(menu.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED, 0u) << id;
  EXPECT_NE(menu.GetMenuState(kDeleteId, MF_BYCOMMAND) & MF_CHECKED, 0u);
  // The check set on the sub-menu item when the menu was built survives both calls.
  EXPECT_NE(menu.rvSubMenu(0)->GetMenuState(kDeeperId, MF_BYCOMMAND) & MF_CHECKED, 0u);
  menu.ClearCheck();
  EXPECT_EQ(menu.GetMenuState(kDeleteId, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(BitmapMenus, LookUpsSearchTheMenuThenItsSubmenus) {
  menu.ChangeToOwnerDraw(0);
  struct Case {
    UINT id;
    const char16_t* text;
    const char16_t* image;
  };
  // The deep ids are found only through the sub-menu. An id that is nowhere, 999, gives empty
  // strings.
  const Case cases[] = {{kCopyId, u"Копировать", u"#3101"},
                        {kPasteId, u"Вставить|особо", u"Нет"},
                        {kDeepId, u"Глубже", u"#3101"},
                        {kDeeperId, u"Ещё глубже", u""},
                        {999, u"", u""}};
  for (const Case& c : cases) {
    EXPECT_EQ(menu.GetMenuItemString(int(c.id)), CString(c.text)) << c.id;
    EXPECT_EQ(menu.GetMenuItemImage(int(c.id)), CString(c.image)) << c.id;
  }
}

TEST_F(BitmapMenus, DrawingOfAWholeMenu) {
  menu.ChangeToOwnerDraw(0);
  const int width = 180;
  // These add up to 93, the height of the bitmap below, so the five items fill it exactly.
  const int heights[] = {22, 22, 5, 22, 22};
  HBITMAP bitmap = ::CreateBitmap(width, 93, 1, 32, nullptr);
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  // One state for each item in menu order, so that a single picture shows the selected, checked
  // and grayed looks.
  const UINT states[] = {ODS_SELECTED, ODS_CHECKED, 0, ODS_GRAYED, 0};
  int top = 0;
  for (size_t i = 0; i < 5; ++i) {
    DRAWITEMSTRUCT d{};
    d.CtlType = ODT_MENU;
    d.itemState = states[i];
    d.hDC = dc;
    // The items are stacked as in a real menu, with tops at 0, 22, 44, 49 and 71.
    d.rcItem = RECT{0, top, width, top + heights[i]};
    d.itemData = reinterpret_cast<ULONG_PTR>(menu.rvItem(i));
    menu.DrawItem(&d);
    top += heights[i];
  }
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  // The recording is looked up by the bitmap, so it can still be read after the device context is
  // gone, but it has to be read before the bitmap is deleted.
  const RvGdiRecording* picture = rvBitmapPicture(bitmap);
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(rvGdiWritePng(*picture, rvui_test::picturePath("bitmap_menu.png")));
  // The separator draws no text, so there are four texts for five items, and texts[2] below
  // belongs to the fourth item.
  EXPECT_EQ(rvGdiTexts(*picture), (std::vector<std::u16string>{u"Копировать", u"Вставить|особо", u"Удалить", u"Ещё"}));
  std::vector<RvGdiCall> images, texts, frames;
  for (const RvGdiCall& c : picture->calls) {
    if (c.op == RvGdiOp::Image) images.push_back(c);
    if (c.op == RvGdiOp::Text) texts.push_back(c);
    if (c.op == RvGdiOp::FrameRect) frames.push_back(c);
  }
  ASSERT_EQ(images.size(), 2u);  // the copy image, the check icon of the second item
  // The image sits 2 pixels in from the left and top edges of its item.
  EXPECT_EQ(images[0].rect.left, 2);
  EXPECT_EQ(images[0].rect.top, 2);
  // The check icon has a column of its own at 23, to the right of the images; its top is that of
  // the second item, 22, plus 2.
  EXPECT_EQ(images[1].rect.left, 23);
  EXPECT_EQ(images[1].rect.top, 22 + 2);
  EXPECT_EQ(menu.rvImages().GetImageCount(), 1);  // the check icon is removed again
  EXPECT_EQ(texts[0].textColor, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
  EXPECT_EQ(texts[1].textColor, ::GetSysColor(COLOR_MENUTEXT));
  EXPECT_EQ(texts[2].textColor, ::GetSysColor(COLOR_GRAYTEXT));
  // A transparent background keeps the text from painting a box over the item's fill.
  for (const RvGdiCall& t : texts) EXPECT_EQ(t.bkMode, TRANSPARENT);
  ASSERT_EQ(frames.size(), 1u);  // the separator: 44 + 5 / 2 = 46
  // The line starts at the check column, not at the left edge, and runs one pixel high to the
  // right end of the item.
  EXPECT_EQ(frames[0].rect.left, 23);
  EXPECT_EQ(frames[0].rect.top, 46);
  EXPECT_EQ(frames[0].rect.right, width);
  EXPECT_EQ(frames[0].rect.bottom, 47);
  EXPECT_EQ(frames[0].brushColor, RGB(182, 186, 189));
  ::DeleteObject(bitmap);
}

}  // namespace
