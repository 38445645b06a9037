// The headless window manager: windows and their relations, geometry, show and enable, focus and capture,
// sent and posted messages, timers, menus, the clipboard and scroll bars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "commctrl.h"
#include "rvtext.h"
#include "windows.h"

namespace {

// A window class that records the messages it gets.
std::vector<std::pair<HWND, UINT>>& seen() {
  // One list for all recording windows, so the order of messages between parent and child can be
  // checked. It grows until a test clears it.
  static std::vector<std::pair<HWND, UINT>> list;
  return list;
}

// Records the message before handling it, so a message that leads to others comes ahead of them in
// the list. WM_USER + 1 answers with the sum of its parameters, which shows that both arrive and
// that the result gets back to the sender.
LRESULT recordingProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  seen().push_back({h, msg});
  if (msg == WM_USER + 1) return LRESULT(wp + lp);
  return DefWindowProcW(h, msg, wp, lp);
}

// Looks at everything since the last clear and ignores order and number; tests that care about
// those index the list directly.
bool got(HWND h, UINT msg) {
  for (auto& [w, m] : seen()) {
    if (w == h && m == msg) return true;
  }
  return false;
}

class Windows : public ::testing::Test {
protected:
  void SetUp() override {
    WNDCLASSW cls{};
    cls.lpfnWndProc = recordingProc;
    // The class is registered again for each test under the same name. The result is not checked,
    // since only the first registration is new.
    cls.lpszClassName = u"RecordingWindow";
    RegisterClassW(&cls);
    // Cleared before the windows are made, so a test can still find their creation messages.
    seen().clear();
    // Made without WS_VISIBLE, so the window stays hidden until a test shows it.
    top = CreateWindowExW(0, u"RecordingWindow", u"Окно", WS_OVERLAPPED | WS_CAPTION | WS_BORDER, 100, 50, 300, 200,
                          nullptr, nullptr, nullptr, nullptr);
    // For a child window the menu argument carries the control's id, here 7.
    child = CreateWindowExW(0, u"RecordingWindow", u"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 20, 50, 30, top,
                            reinterpret_cast<HMENU>(7), nullptr, nullptr);
  }
  void TearDown() override {
    // Destroying the parent takes the child along; the pump then drains what is still queued, so
    // the next test starts with an empty queue.
    DestroyWindow(top);
    rvPumpMessages();
  }
  HWND top = nullptr;
  HWND child = nullptr;
};

TEST_F(Windows, CreationSendsItsMessagesAndLinksParentAndChild) {
  ASSERT_NE(top, nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(got(top, WM_NCCREATE));
  EXPECT_TRUE(got(top, WM_CREATE));
  EXPECT_TRUE(got(child, WM_SIZE));
  EXPECT_TRUE(got(top, WM_PARENTNOTIFY));
  EXPECT_EQ(GetParent(child), top);
  EXPECT_EQ(GetDlgItem(top, 7), child);
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_TRUE(IsChild(top, child));
  EXPECT_EQ(GetWindow(top, GW_CHILD), child);
  char16_t name[32];
  // The answer is the length of the name without its terminator: RecordingWindow has 15 letters.
  EXPECT_EQ(GetClassNameW(child, name, 32), 15);
  EXPECT_EQ(std::u16string(name), u"RecordingWindow");
  EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
  // A child window without a parent is refused.
  EXPECT_EQ(CreateWindowExW(0, u"RecordingWindow", u"", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            nullptr);
}

// The order matters to window procedures: the parent hears WM_DESTROY while its children still
// exist, then the child hears it, and the parent's WM_NCDESTROY is the very last message.
TEST_F(Windows, DestroyingAParentDestroysItsChildrenAfterTellingIt) {
  seen().clear();
  DestroyWindow(top);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  ASSERT_GE(seen().size(), 4u);
  EXPECT_EQ(seen()[0], std::make_pair(top, UINT(WM_DESTROY)));
  EXPECT_EQ(seen()[1], std::make_pair(child, UINT(WM_DESTROY)));
  EXPECT_EQ(seen().back(), std::make_pair(top, UINT(WM_NCDESTROY)));
  // A live recording window would have answered 1 + 2 = 3.
  EXPECT_EQ(SendMessageW(top, WM_USER + 1, 1, 2), 0);  // a dead handle answers nothing
}

TEST_F(Windows, EnumeratingListsTheTopLevelWindowsInTheOrderMadeUntilTold) {
  HWND second = CreateWindowExW(0, u"RecordingWindow", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  struct Listed {
    std::vector<HWND> windows;
    // The callback compares this after adding a window, when the count is at least 1, so 0 never
    // stops the listing.
    size_t stopAfter = 0;
  } listed;
  // The lambda captures nothing, as it must to serve as a plain callback; its state comes in
  // through the LPARAM.
  auto collect = [](HWND h, LPARAM p) -> BOOL {
    auto* l = reinterpret_cast<Listed*>(p);
    l->windows.push_back(h);
    return l->windows.size() != l->stopAfter;
  };
  EXPECT_TRUE(EnumWindows(collect, reinterpret_cast<LPARAM>(&listed)));
  // Earlier tests' windows may still be there: these two come last, in their order; the child never.
  ASSERT_GE(listed.windows.size(), 2u);
  EXPECT_EQ(listed.windows[listed.windows.size() - 2], top);
  EXPECT_EQ(listed.windows.back(), second);
  EXPECT_EQ(std::count(listed.windows.begin(), listed.windows.end(), child), 0);
  // Starts over with an empty list and a stop after the first window. The callback's FALSE ends
  // the listing and becomes the result of EnumWindows.
  listed = Listed{{}, 1};
  EXPECT_FALSE(EnumWindows(collect, reinterpret_cast<LPARAM>(&listed)));
  EXPECT_EQ(listed.windows.size(), 1u);
  EXPECT_FALSE(EnumWindows(nullptr, 0));
  DestroyWindow(second);
}

TEST_F(Windows, RectanglesFollowTheFrameAndTheParent) {
  RECT client;
  GetClientRect(top, &client);
  // 300 x 200 less a 3-pixel frame on each side and a 19-pixel caption.
  EXPECT_EQ(client.right, 294);
  EXPECT_EQ(client.bottom, 200 - 6 - 19);
  RECT r;
  GetWindowRect(child, &r);
  // The child's origin is its parent's client origin (103, 72) plus its own place.
  EXPECT_EQ(r.left, 100 + 3 + 10);
  EXPECT_EQ(r.top, 50 + 3 + 19 + 20);
  // The child has no frame, so its client origin is also the corner of its window. Going back
  // through the parent gives 113 - 103 = 10, the place it was created at.
  POINT p{0, 0};
  ClientToScreen(child, &p);
  EXPECT_EQ(p.x, r.left);
  ScreenToClient(top, &p);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 20);
  // The place is in the parent's client coordinates and the size is that of the whole window,
  // which for a frameless child is the client size too.
  MoveWindow(child, 5, 6, 70, 40, TRUE);
  GetClientRect(child, &r);
  EXPECT_EQ(r.right, 70);
  EXPECT_EQ(r.bottom, 40);
}

TEST_F(Windows, VisibilityAndEnablingFollowTheParent) {
  EXPECT_FALSE(IsWindowVisible(child));  // the parent is hidden
  // The answer is whether the window was visible before, not whether the call succeeded.
  EXPECT_FALSE(ShowWindow(top, SW_SHOW));
  EXPECT_TRUE(IsWindowVisible(child));
  EXPECT_TRUE(got(top, WM_SHOWWINDOW));
  // The answer is whether the window was disabled before: FALSE the first time, TRUE when it is
  // enabled again.
  EXPECT_FALSE(EnableWindow(child, FALSE));
  EXPECT_FALSE(IsWindowEnabled(child));
  EXPECT_TRUE(got(child, WM_ENABLE));
  EXPECT_TRUE(EnableWindow(child, TRUE));
}

// SetFocus answers with the window that had the focus before. The loser is told before the winner,
// and no other message reaches either window.
TEST_F(Windows, FocusMovesWithItsMessagesAndCaptureIsKept) {
  SetFocus(top);
  seen().clear();
  EXPECT_EQ(SetFocus(child), top);
  EXPECT_EQ(GetFocus(), child);
  ASSERT_EQ(seen().size(), 2u);
  EXPECT_EQ(seen()[0], std::make_pair(top, UINT(WM_KILLFOCUS)));
  EXPECT_EQ(seen()[1], std::make_pair(child, UINT(WM_SETFOCUS)));
  EnableWindow(top, FALSE);  // disabling takes the focus from its windows
  EXPECT_EQ(GetFocus(), nullptr);
  EnableWindow(top, TRUE);
  SetCapture(child);
  EXPECT_EQ(GetCapture(), child);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  // WM_CAPTURECHANGED goes to the window that loses the capture.
  EXPECT_TRUE(got(child, WM_CAPTURECHANGED));
}

TEST_F(Windows, SentMessagesAnswerAtOncePostedOnesWaitForThePump) {
  // The sum 2 + 3 comes straight from the window procedure, without the pump.
  EXPECT_EQ(SendMessageW(child, WM_USER + 1, 2, 3), 5);
  seen().clear();
  PostMessageW(child, WM_USER + 2, 0, 0);
  PostMessageW(top, WM_USER + 3, 0, 0);
  EXPECT_TRUE(seen().empty());
  EXPECT_EQ(rvQueuedMessages(), 2u);
  MSG msg;
  // The filter passes over the child's message, which was posted first, and PM_NOREMOVE leaves the
  // match queued, so the pump still finds two.
  EXPECT_TRUE(PeekMessageW(&msg, top, WM_USER + 3, WM_USER + 3, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, top);
  // The pump returns the number of messages it handled, and delivers them in the order posted,
  // across windows.
  EXPECT_EQ(rvPumpMessages(), 2);
  ASSERT_EQ(seen().size(), 2u);
  EXPECT_EQ(seen()[0].second, UINT(WM_USER + 2));
  EXPECT_EQ(seen()[1].second, UINT(WM_USER + 3));
  EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), -1);  // nothing can arrive: no waiting
}

TEST_F(Windows, MouseInputAsksForTheCursorAndFollowsTheCapture) {
  seen().clear();
  // The recording procedure hands WM_SETCURSOR on to DefWindowProcW, which asks the parent; the
  // child's own mouse message comes only after both.
  PostMessageW(child, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  rvPumpMessages();
  ASSERT_GE(seen().size(), 3u);
  EXPECT_EQ(seen()[0], std::make_pair(child, UINT(WM_SETCURSOR)));
  EXPECT_EQ(seen()[1], std::make_pair(top, UINT(WM_SETCURSOR)));  // the parent is asked too
  EXPECT_EQ(seen()[2], std::make_pair(child, UINT(WM_MOUSEMOVE)));
  SetCapture(child);
  seen().clear();
  // Posted to the parent, but while the child holds the capture the button message is delivered to
  // the child alone.
  PostMessageW(top, WM_LBUTTONUP, 0, MAKELPARAM(15, 25));
  rvPumpMessages();
  EXPECT_TRUE(got(child, WM_LBUTTONUP));
  EXPECT_FALSE(got(top, WM_LBUTTONUP));
  ReleaseCapture();
}

TEST_F(Windows, InvalidWindowsArePaintedWhenTheQueueRunsEmpty) {
  // A window must be visible to be painted, and showing it may cause paints of its own. The pump
  // gets those out of the way before the list is cleared.
  ShowWindow(top, SW_SHOW);
  rvPumpMessages();
  seen().clear();
  InvalidateRect(child, nullptr, TRUE);
  EXPECT_EQ(rvPumpMessages(), 1);
  EXPECT_TRUE(got(child, WM_PAINT));
  // Handling WM_PAINT made the window valid again; if it stayed invalid, the pump would find a
  // paint each time it ran.
  EXPECT_EQ(rvPumpMessages(), 0);  // painted once
}

TEST_F(Windows, TimersFireWhenTheClockPassesThem) {
  EXPECT_EQ(SetTimer(child, 3, 100, nullptr), 3u);
  seen().clear();
  // The clock moves only when a test advances it: at 99 the period of 100 is not over, and one
  // more step completes it.
  rvAdvanceTime(99);
  EXPECT_FALSE(got(child, WM_TIMER));
  rvAdvanceTime(1);
  EXPECT_TRUE(got(child, WM_TIMER));
  seen().clear();
  // The timer last fired at 100, and the clock goes on to 450. The periods ending at 200, 300 and
  // 400 are all over, yet one message arrives.
  rvAdvanceTime(350);  // several periods at once come as one message
  int timers = 0;
  for (auto& [w, m] : seen()) timers += m == WM_TIMER ? 1 : 0;
  EXPECT_EQ(timers, 1);
  EXPECT_TRUE(KillTimer(child, 3));
  EXPECT_FALSE(rvHasTimer(child, 3));
  EXPECT_FALSE(KillTimer(child, 3));
}

TEST(Menus, ItemsChecksAndScriptedChoices) {
  HMENU popup = CreatePopupMenu();
  HMENU sub = CreatePopupMenu();
  AppendMenuW(popup, MF_STRING, 10, u"Открыть");
  AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(popup, MF_STRING | MF_GRAYED, 11, u"Сохранить");
  AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), u"Вид");
  // For an owner-drawn item the text argument is a value for the owner and not a string; it comes
  // back below as dwItemData.
  AppendMenuW(sub, MF_STRING | MF_OWNERDRAW, 20, reinterpret_cast<LPCWSTR>(0x1234));
  EXPECT_EQ(GetMenuItemCount(popup), 4);
  EXPECT_EQ(GetMenuItemID(popup, 0), 10u);
  // An item that opens a submenu has no command id, and -1 says so.
  EXPECT_EQ(GetMenuItemID(popup, 3), UINT(-1));
  EXPECT_EQ(GetSubMenu(popup, 3), sub);
  // The answer is the item's state before the call, 0 for unchecked.
  EXPECT_EQ(CheckMenuItem(popup, 20, MF_CHECKED), 0u);  // found in the submenu by command
  EXPECT_EQ(GetMenuState(popup, 20, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  EXPECT_EQ(GetMenuState(popup, 11, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
  MENUITEMINFOW info{sizeof(info), MIIM_DATA | MIIM_FTYPE};
  // FALSE means that 20 is a command id and not a position, so this search reaches into the
  // submenu as well.
  ASSERT_TRUE(GetMenuItemInfoW(popup, 20, FALSE, &info));
  EXPECT_EQ(info.dwItemData, 0x1234u);
  EXPECT_EQ(info.fType & MFT_OWNERDRAW, UINT(MFT_OWNERDRAW));
  char16_t text[32];
  EXPECT_EQ(GetMenuStringW(popup, 0, text, 32, MF_BYPOSITION), 7);
  EXPECT_EQ(std::u16string(text), u"Открыть");

  rvMenus::clearChoices();
  // Each call of TrackPopupMenu takes the next scripted choice. With TPM_RETURNCMD the result is
  // the command id, or 0 when nothing was chosen.
  rvMenus::pushChoice(10);
  rvMenus::pushChoice(11);  // grayed: cannot be chosen
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 10);
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);
  EXPECT_EQ(TrackPopupMenu(popup, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), 0);  // dismissed
  // All three calls count, whatever their outcome.
  EXPECT_EQ(rvMenus::trackedCount(), 3u);
  EXPECT_TRUE(DestroyMenu(popup));
  EXPECT_FALSE(IsMenu(sub));  // submenus go with their menu
}

TEST(Clipboard, TextRoundTripsAndNeedsTheClipboardOpen) {
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);  // not open
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The clipboard can be opened once at a time; a second opening fails until CloseClipboard.
  EXPECT_FALSE(OpenClipboard(nullptr));
  EmptyClipboard();
  std::u16string text = u"Ось 1";
  // Two bytes for each UTF-16 unit and one unit more for the terminator: (5 + 1) * 2 = 12 bytes.
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * 2);
  std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<char16_t*>(GlobalLock(mem)));
  GlobalUnlock(mem);
  // Once this succeeds the memory belongs to the clipboard, so the test does not free it, nor the
  // handle it gets back later.
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, mem), mem);
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE back = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::u16string(static_cast<const char16_t*>(GlobalLock(back))), text);
  CloseClipboard();
  UINT a = RegisterClipboardFormatW(u"RvRows");
  // Registered formats are numbered from 0xC000 up, and the same name gives the same number each
  // time.
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormatW(u"RvRows"), a);
}

TEST(ScrollBars, PositionStaysWithinTheRangeLessThePage) {
  HWND bar = CreateWindowExW(0, WC_SCROLLBAR, u"", SBS_VERT, 0, 0, 17, 100, nullptr, nullptr, nullptr, nullptr);
  // Range 0 to 99, page 10, and a position of 200 that lies far beyond the range, to be pulled
  // back.
  SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 200, 0};
  EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &info, FALSE), 90);  // 99 - 10 + 1
  EXPECT_EQ(SendMessageW(bar, SBM_GETPOS, 0, 0), 90);
  // SetScrollPos answers with the previous position, 90, while the -5 is raised to the minimum, 0.
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, -5, FALSE), 90);
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
  DestroyWindow(bar);
}

TEST(SystemMetrics, FixedValuesOfA96DotDisplay) {
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
  EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
  EXPECT_EQ(GetSystemMetrics(52), 12);  // the width of the small caption buttons
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
  // Asking twice gives the same shared handle, for brushes as for the system cursors.
  EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), GetSysColorBrush(COLOR_WINDOW));
  EXPECT_EQ(LoadCursorW(nullptr, IDC_ARROW), LoadCursorW(nullptr, IDC_ARROW));
  HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  SetCursor(wait);
  // SetCursor answers with the cursor set before; passing null also leaves no cursor set for later
  // tests.
  EXPECT_EQ(SetCursor(nullptr), wait);
}

}  // namespace

TEST(BitmapResources, NumberedNamesStandForTheirIds) {
  // An invented handle that serves only as a key: the bitmap is found under the module it was
  // registered for.
  HINSTANCE module = reinterpret_cast<HINSTANCE>(uintptr_t(0x7A10));
  rvRegisterBitmap(module, 3101, 16, 15, RGB(10, 20, 30));
  struct Case {
    const char16_t* name;
    bool loads;
  };
  // A name stands for an id only as # followed by digits alone. Digits without #, # without
  // digits, a stray letter, a number too large and an empty name all fail, as does an id that was
  // never registered.
  const Case cases[] = {{u"#3101", true},  {u"#3102", false},        {u"3101", false}, {u"#", false},
                        {u"#31x1", false}, {u"#99999999999", false}, {u"", false}};
  for (const Case& c : cases) {
    HBITMAP b = LoadBitmapW(module, c.name);
    EXPECT_EQ(b != nullptr, c.loads) << rv::toUtf8(c.name);
    // The names that must fail give no bitmap, so there is nothing to measure or delete.
    if (b == nullptr) continue;
    BITMAP info{};
    GetObjectW(b, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 15);
    DeleteObject(b);
  }
  // The other way to name a resource: the id itself travels in the pointer argument.
  HBITMAP byId = LoadBitmapW(module, MAKEINTRESOURCEW(3101));
  EXPECT_NE(byId, nullptr);
  DeleteObject(byId);
}

namespace {

// Registered as a builder and not as a finished menu, so the registry can call it for each load.
// The popup hangs on the bar and goes when the bar is destroyed.
HMENU buildTwoItemMenu() {
  HMENU bar = CreateMenu();
  HMENU popup = CreatePopupMenu();
  AppendMenuW(popup, MF_STRING, 71, u"Первый");
  AppendMenuW(popup, MF_STRING, 72, u"Второй");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"Меню");
  return bar;
}

}  // namespace

TEST(MenuResources, EachLoadBuildsAFreshMenuOfTheRegisteringModule) {
  // Two different keys: the menu is registered for the first only, so the second must not find it.
  HINSTANCE module = reinterpret_cast<HINSTANCE>(uintptr_t(0x7A20));
  HINSTANCE stranger = reinterpret_cast<HINSTANCE>(uintptr_t(0x7A21));
  rvRegisterMenu(module, 4101, &buildTwoItemMenu);
  HMENU first = LoadMenuW(module, MAKEINTRESOURCEW(4101));
  // A name of the form # and digits finds the same menu as the numeric id.
  HMENU second = LoadMenuW(module, u"#4101");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  HMENU popup = GetSubMenu(first, 0);
  ASSERT_EQ(GetMenuItemCount(popup), 2);
  EXPECT_EQ(GetMenuItemID(popup, 1), 72u);
  DeleteMenu(popup, 71, MF_BYCOMMAND);  // changing one copy leaves the other as registered
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(second, 0)), 2);
  EXPECT_TRUE(DestroyMenu(first));
  EXPECT_TRUE(DestroyMenu(second));
  EXPECT_EQ(LoadMenuW(stranger, MAKEINTRESOURCEW(4101)), nullptr);
  EXPECT_EQ(LoadMenuW(module, MAKEINTRESOURCEW(4102)), nullptr);
  EXPECT_EQ(LoadMenuW(module, u"Меню"), nullptr);
  EXPECT_EQ(LoadMenuW(module, nullptr), nullptr);
  // Takes back the module's registration, after which the id that loaded before finds nothing. The
  // two loaded menus were destroyed by the test itself.
  rvUnregisterMenus(module);
  EXPECT_EQ(LoadMenuW(module, MAKEINTRESOURCEW(4101)), nullptr);
}

TEST(CursorConfinement, TheCursorStaysInsideTheRectangleUntilFreed) {
  // The cursor position is shared by all tests, so it is kept here and put back at the end.
  POINT saved{};
  GetCursorPos(&saved);
  // Starts outside the coming rectangle, left of it and below it, so that ClipCursor itself has to
  // move the cursor.
  SetCursorPos(5, 500);
  // The right and bottom edges are outside the rectangle: the cursor reaches at most 299 and 259.
  const RECT box{100, 200, 300, 260};
  ASSERT_TRUE(ClipCursor(&box));
  POINT p{};
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 100);  // moved into the rectangle at once
  EXPECT_EQ(p.y, 259);
  // A point inside stays, points beyond a corner go to the nearest place inside, and the corner
  // 300, 260 itself moves in by one.
  const struct {
    int x, y, wantX, wantY;
  } moves[] = {{150, 230, 150, 230}, {0, 0, 100, 200}, {900, 900, 299, 259}, {300, 260, 299, 259}};
  for (const auto& m : moves) {
    SetCursorPos(m.x, m.y);
    GetCursorPos(&p);
    EXPECT_EQ(p.x, m.wantX);
    EXPECT_EQ(p.y, m.wantY);
  }
  RECT clip{};
  GetClipCursor(&clip);
  EXPECT_EQ(clip.left, 100);
  EXPECT_EQ(clip.bottom, 260);
  // The left edge is to the right of the right edge, so the call is refused.
  const RECT inverted{10, 10, 5, 20};
  EXPECT_FALSE(ClipCursor(&inverted));
  // Null lifts the limit. After that GetClipCursor reports the whole screen and not an empty
  // rectangle.
  ASSERT_TRUE(ClipCursor(nullptr));
  SetCursorPos(900, 900);
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 900);
  GetClipCursor(&clip);
  EXPECT_EQ(clip.right, GetSystemMetrics(SM_CXSCREEN));
  SetCursorPos(saved.x, saved.y);
}
