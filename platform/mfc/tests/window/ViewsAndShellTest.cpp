// Control views, the folder browser, drawing states and the absent visual styles.
#include <gtest/gtest.h>

#include "afxwin.h"
#include "dwmapi.h"
#include "shlobj.h"
#include "uxtheme.h"

namespace {

TEST(Views, AListViewIsItsOwnListControl) {
  CFrameWnd frame;
  CListView view;
  ASSERT_TRUE(view.Create(nullptr, u"", WS_VISIBLE, CRect(0, 0, 200, 100), &frame, 1));
  CListCtrl& list = view.GetListCtrl();
  EXPECT_EQ(list.m_hWnd, view.m_hWnd);
  EXPECT_NE(view.GetStyle() & LVS_REPORT, 0u);
  list.InsertColumn(0, u"Имя", LVCFMT_LEFT, 100);
  list.InsertItem(0, u"Ось");
  EXPECT_EQ(list.GetItemText(0, 0), CString(u"Ось"));
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&memory, 200, 100);
  memory.SelectObject(&bitmap);
  view.Print(&memory, PRF_CLIENT);  // the control paints itself, not the view's OnDraw
  EXPECT_EQ(rvGdiTexts(*bitmap.rvPicture()), (std::vector<std::u16string>{u"Ось", u"Имя"}));
}

int CALLBACK preselect(HWND window, UINT message, LPARAM, LPARAM data) {
  if (message == BFFM_INITIALIZED) *reinterpret_cast<int*>(data) += 1;
  return window != nullptr ? 0 : 1;
}

TEST(Shell, FolderBrowserAnswersFromTheScript) {
  rvMessageBoxes::reset();
  RvDialogAnswer answer;
  answer.result = IDOK;
  answer.path = u"C:\\Проекты\\Трасса";
  rvMessageBoxes::pushDialogAnswer(answer);
  char16_t display[MAX_PATH] = {0};
  int initialised = 0;
  BROWSEINFOW info{};
  info.pszDisplayName = display;
  info.lpfn = preselect;
  info.lParam = reinterpret_cast<LPARAM>(&initialised);
  PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(initialised, 1);
  EXPECT_EQ(std::u16string(display), u"Трасса");
  char16_t path[MAX_PATH] = {0};
  EXPECT_TRUE(SHGetPathFromIDListW(list, path));
  EXPECT_EQ(std::u16string(path), u"C:\\Проекты\\Трасса");
  CoTaskMemFree(list);
  EXPECT_FALSE(SHGetPathFromIDListW(list, path));
  EXPECT_EQ(SHBrowseForFolderW(&info), nullptr);  // nothing queued: cancelled
  EXPECT_EQ(rvMessageBoxes::dialogRecords(), (std::vector<std::u16string>{u"folder", u"folder"}));
  rvMessageBoxes::reset();
}

TEST(Drawing, StatesThemesAndComposition) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap target, picture;
  target.CreateCompatibleBitmap(&memory, 50, 50);
  picture.CreateCompatibleBitmap(&memory, 8, 8);
  memory.SelectObject(&target);
  EXPECT_TRUE(
      DrawStateW(memory, nullptr, nullptr, reinterpret_cast<LPARAM>(HBITMAP(picture)), 0, 3, 4, 0, 0, DST_BITMAP));
  const RvGdiCall& blt = target.rvPicture()->calls.back();
  EXPECT_EQ(blt.op, RvGdiOp::Blt);
  EXPECT_EQ(blt.rect.right - blt.rect.left, 8);
  EXPECT_FALSE(IsAppThemed());
  EXPECT_EQ(OpenThemeData(nullptr, u"BUTTON"), nullptr);
  EXPECT_TRUE(FAILED(DwmSetWindowAttribute(nullptr, DWMWA_NCRENDERING_POLICY, nullptr, 0)));
}

}  // namespace
