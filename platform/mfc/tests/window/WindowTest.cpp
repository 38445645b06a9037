// Windows of the MFC stand-in: handles, enabling, active window, frames' modal state, control bars,
// combo boxes and icons.
#include <gtest/gtest.h>

#include "afxwin.h"

namespace {

TEST(Window, EachWindowHasItsOwnHandleUntilDestroyed) {
  HWND handle = nullptr;
  {
    CWnd a, b;
    EXPECT_NE(a.GetSafeHwnd(), nullptr);
    EXPECT_NE(a.GetSafeHwnd(), b.GetSafeHwnd());
    EXPECT_EQ(CWnd::FromHandle(a.m_hWnd), &a);
    a.SetWindowText(u"Слои");
    CString text;
    a.GetWindowText(text);
    EXPECT_EQ(text, CString(u"Слои"));
    handle = b.m_hWnd;
    b.SetActiveWindow();
    EXPECT_EQ(GetActiveWindow(), handle);
  }
  EXPECT_EQ(CWnd::FromHandle(handle), nullptr);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

// An object's own window, made at construction and never created, is nobody else's: letting the
// object go of it (as a combo box does with an edit it never took over) destroys it and hands back
// nothing. A created window is handed back to the caller and stays.
TEST(Window, UnsubclassingGivesBackOnlyACreatedWindow) {
  CWnd holder;
  ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
  CEdit unborn;
  const HWND own = unborn.GetSafeHwnd();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(unborn.UnsubclassWindow(), nullptr);
  EXPECT_FALSE(IsWindow(own));
  EXPECT_EQ(unborn.GetSafeHwnd(), nullptr);
  CEdit created;
  ASSERT_TRUE(created.Create(WS_CHILD, CRect(0, 0, 50, 20), &holder, 5));
  const HWND made = created.GetSafeHwnd();
  EXPECT_EQ(created.UnsubclassWindow(), made);
  EXPECT_TRUE(IsWindow(made));
  EXPECT_EQ(created.GetSafeHwnd(), nullptr);
  EXPECT_EQ(GetParent(made), holder.GetSafeHwnd());
}

TEST(Window, EnableReportsThePreviousState) {
  CWnd w;
  EXPECT_TRUE(w.IsWindowEnabled());
  EXPECT_FALSE(w.EnableWindow(FALSE));
  EXPECT_FALSE(w.IsWindowEnabled());
  EXPECT_TRUE(w.EnableWindow(TRUE));
  EXPECT_TRUE(w.IsWindowEnabled());
}

TEST(Window, FrameModalStatesNest) {
  CFrameWnd frame;
  frame.EndModalState();  // nothing to end
  EXPECT_TRUE(frame.IsWindowEnabled());
  frame.BeginModalState();
  frame.BeginModalState();
  EXPECT_TRUE(frame.InModalState());
  EXPECT_FALSE(frame.IsWindowEnabled());
  frame.EndModalState();
  EXPECT_FALSE(frame.IsWindowEnabled());
  frame.EndModalState();
  EXPECT_FALSE(frame.InModalState());
  EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST(Window, ComboBoxItemsAndDroppedWidth) {
  CComboBox combo;
  EXPECT_EQ(combo.AddString(u"один"), 0);
  EXPECT_EQ(combo.AddString(u"два"), 1);
  EXPECT_EQ(combo.GetCount(), 2);
  CString text;
  EXPECT_EQ(combo.GetLBText(1, text), 3);
  EXPECT_EQ(text, CString(u"два"));
  for (int bad : {-1, 2}) EXPECT_EQ(combo.GetLBText(bad, text), CB_ERR);
  EXPECT_EQ(combo.SetDroppedWidth(150), 150);
  EXPECT_EQ(combo.GetDroppedWidth(), 150);
  EXPECT_EQ(combo.SetDroppedWidth(0xFFFFFFFFu), CB_ERR);
  EXPECT_EQ(combo.GetDroppedWidth(), 150);
}

TEST(Window, FrameShowsAndFloatsControlBars) {
  CFrameWnd frame;
  CControlBar bar;
  EXPECT_FALSE(bar.IsVisible());
  frame.ShowControlBar(&bar, TRUE, TRUE);
  EXPECT_TRUE(bar.IsVisible());
  EXPECT_TRUE(bar.rvDelayed());
  frame.FloatControlBar(&bar, CPoint(5, 7), 0x2000);
  EXPECT_TRUE(bar.IsFloating());
  EXPECT_EQ(bar.rvFloatPoint(), CPoint(5, 7));
  frame.ShowControlBar(nullptr, TRUE, FALSE);
}

TEST(Window, IconsAreRecordedResources) {
  HINSTANCE module = reinterpret_cast<HINSTANCE>(0x1000);
  HICON icon = LoadIconW(module, MAKEINTRESOURCEW(3000));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIconW(module, MAKEINTRESOURCEW(3000)), icon);
  EXPECT_NE(LoadIconW(module, MAKEINTRESOURCEW(3001)), icon);
  EXPECT_EQ(LoadIconW(module, u"NAMED"), nullptr);
  HINSTANCE found = nullptr;
  UINT id = 0;
  ASSERT_TRUE(rvIconResource(icon, found, id));
  EXPECT_EQ(found, module);
  EXPECT_EQ(id, 3000u);
  EXPECT_FALSE(rvIconResource(nullptr, found, id));
}

}  // namespace

namespace {

HMENU buildMfcTestMenu() {
  HMENU bar = CreateMenu();
  HMENU popup = CreatePopupMenu();
  AppendMenuW(popup, MF_STRING, 81, u"Выбор");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"Всплывающее");
  return bar;
}

}  // namespace

TEST(MenuLoading, CMenuLoadsFromTheCurrentResourceModule) {
  HINSTANCE module = reinterpret_cast<HINSTANCE>(uintptr_t(0x7B30));
  rvRegisterMenu(module, 4201, &buildMfcTestMenu);
  HINSTANCE previous = AfxGetResourceHandle();
  CMenu elsewhere;
  EXPECT_FALSE(elsewhere.LoadMenu(4201));
  AfxSetResourceHandle(module);
  {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(4201));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemID(0), 81u);
  }
  AfxSetResourceHandle(previous);
  rvUnregisterMenus(module);
}
