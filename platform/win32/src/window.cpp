// The headless window manager: window records, classes, messages and the queue, focus, capture, timers,
// geometry and painting.
#include <algorithm>
#include <utility>
#include <deque>
#include <map>

#include "window_p.h"

namespace rv::wnd {
namespace {

// One window manager per process, as the host runs its user interface on one thread.
struct Manager {
  // Owns each window record. Nodes of a std::map stay put, so a Window pointer holds until its own
  // entry is erased in DestroyWindow, whatever other windows come or go. The order of keys is the
  // order of creation, which EnumWindows, WindowFromPoint and pendingPaint build on.
  std::map<HWND, std::unique_ptr<Window>> windows;
  // Keyed by the lower-case name; the value is just the procedure, as no other part of a WNDCLASSW
  // is kept.
  std::map<std::u16string, WNDPROC> classes;
  // Holds posted messages. Sent messages go straight to the procedure, and paints are worked out
  // from the invalid flags when the queue has no match.
  std::deque<MSG> queue;
  // Grows by 0x10 per window (0x10000, 0x10010, ...) and is not wound back, so the handle of a
  // destroyed window does not come to mean a newer one.
  uintptr_t nextHandle = 0x10000;
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
  // A clock in milliseconds that moves when rvAdvanceTime is called; message times and timer due
  // times are read from it, not from the system clock.
  ULONGLONG now = 0;
  bool quit = false;
  // Runs for one creation: CreateWindowExW takes it out before calling it.
  std::function<void(HWND)> creationHook;
  bool builtinsRegistered = false;
};

Manager& manager() {
  static Manager* m = new Manager();  // lives to the end: windows of static objects close after main
  return *m;
}

// The flag is set before the registration runs, as RegisterClassW calls this function too and
// would otherwise recurse without end if used from there.
void ensureBuiltins() {
  Manager& m = manager();
  if (m.builtinsRegistered) return;
  m.builtinsRegistered = true;
  registerControlClasses();
}

// Folds ASCII letters alone: "Edit" and "EDIT" become one key, while accented letters keep their
// case and stay distinct.
std::u16string lower(std::u16string s) {
  for (auto& c : s) {
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  }
  return s;
}

constexpr LONG kCaption = 19;
constexpr LONG kScrollWidth = 17;

// Gives the client area relative to the window's own top left corner. Example: a 200 by 100 window
// with WS_CAPTION and WS_VSCROLL gets an edge of 3, giving {3, 3, 197, 97}; the caption moves the
// top to 22 and the scroll bar the right to 180, which leaves a client area of 177 by 75.
RECT clientInWindow(const Window& w) {
  RECT r{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top};
  LONG edge = 0;
  // The tests run from thin to thick and later ones win, so a window with several of these styles
  // gets its widest edge.
  if ((w.style & WS_BORDER) != 0 || (w.exStyle & WS_EX_STATICEDGE) != 0) edge = 1;
  if ((w.exStyle & WS_EX_CLIENTEDGE) != 0 || (w.style & (WS_DLGFRAME | WS_THICKFRAME)) != 0) edge = 2;
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together. Comparing with the whole mask
  // keeps a plain border from counting as a caption.
  if ((w.style & WS_CAPTION) == WS_CAPTION) edge = std::max<LONG>(edge, 3);
  InflateRect(&r, -edge, -edge);
  if ((w.style & WS_CAPTION) == WS_CAPTION) r.top += kCaption;
  if ((w.style & WS_VSCROLL) != 0) r.right -= kScrollWidth;
  if ((w.style & WS_HSCROLL) != 0) r.bottom -= kScrollWidth;
  // A window smaller than its frame gets an empty client area, not a negative one, so widths and
  // heights taken from the result stay at zero or above.
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

// The screen position of a window's client origin.
POINT clientOrigin(HWND window) {
  POINT p{0, 0};
  // A child's rectangle is in its parent's client coordinates and a top-level one in screen
  // coordinates, so the sum climbs to the first non-child and stops. Example: a borderless child
  // at (10, 20) in a top-level window at (100, 50) with an edge of 1 gives (10 + 101, 20 + 51) =
  // (111, 71). An unknown handle gives (0, 0).
  for (Window* w = find(window); w != nullptr; w = isChildStyle(*w) ? find(w->parent) : nullptr) {
    RECT c = clientInWindow(*w);
    p.x += w->rect.left + c.left;
    p.y += w->rect.top + c.top;
    if (!isChildStyle(*w)) break;
  }
  return p;
}

// Takes the handle out of the parent's list but leaves w.parent as it is. For an owned top-level
// window the list has no such entry and nothing changes.
void detachFromParent(Window& w) {
  Window* parent = find(w.parent);
  if (parent == nullptr) return;
  auto& list = parent->children;
  list.erase(std::remove(list.begin(), list.end(), w.handle), list.end());
}

}  // namespace

// Turns a handle into its record; null and destroyed handles give null. The pointer dies with the
// window, and any message sent may destroy it, so look the handle up again after sending before
// using the record.
Window* find(HWND window) {
  if (window == nullptr) return nullptr;
  auto& map = manager().windows;
  auto it = map.find(window);
  return it == map.end() ? nullptr : it->second.get();
}

bool isChildStyle(const Window& w) { return (w.style & WS_CHILD) != 0; }

// Completes the header and returns the parent's answer. The header goes by address, so it may be
// the first member of a larger structure that the parent reads or fills in; it has to live until
// the call returns.
LRESULT notifyParent(HWND window, NMHDR& header, UINT code) {
  Window* w = find(window);
  if (w == nullptr) return 0;
  header.hwndFrom = window;
  header.idFrom = w->id;
  header.code = code;
  return SendMessageW(w->parent, WM_NOTIFY, w->id, reinterpret_cast<LPARAM>(&header));
}

void commandParent(HWND window, UINT code) {
  Window* w = find(window);
  if (w == nullptr || w->parent == nullptr) return;
  // The low word carries the id and the high word the code, so an id above 0xFFFF loses its upper
  // bits here.
  SendMessageW(w->parent, WM_COMMAND, MAKEWPARAM(w->id, code), reinterpret_cast<LPARAM>(window));
}

std::shared_ptr<RvGdiRecording> windowSurface(HWND window, bool fresh) {
  Window* w = find(window);
  if (w == nullptr) return nullptr;
  // A recording takes the client size of the moment it is made. Asking for a fresh one replaces
  // the window's pointer, while holders of the earlier shared pointer keep their recording alive.
  if (fresh || w->picture == nullptr) {
    RECT c;
    GetClientRect(window, &c);
    w->picture = std::make_shared<RvGdiRecording>();
    w->picture->width = c.right;
    w->picture->height = c.bottom;
  }
  return w->picture;
}

std::u16string textOf(LPCWSTR text) { return text != nullptr ? std::u16string(text) : std::u16string(); }
std::u16string textOf(LPCWSTR text, int count) {
  if (text == nullptr) return {};
  // A negative count means zero-terminated text; otherwise exactly count units are read, embedded
  // zeros included, so the buffer must be at least that long.
  if (count < 0) return std::u16string(text);
  return std::u16string(text, size_t(count));
}

LRESULT copyText(const std::u16string& text, LPWSTR buffer, int max) {
  if (buffer == nullptr || max <= 0) return 0;
  // max counts the terminator: "hello" with a max of 4 copies "hel", writes the zero at index 3
  // and returns 3. With no room even for the terminator the buffer is left untouched.
  size_t n = std::min(text.size(), size_t(max - 1));
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return LRESULT(n);
}

}  // namespace rv::wnd

using rv::wnd::find;
using rv::wnd::manager;
using rv::wnd::Manager;
using rv::wnd::Window;

// ---------------------------------------------------------------------------------------------------------
// Classes and creation.

ATOM RegisterClassW(const WNDCLASSW* wndClass) {
  if (wndClass == nullptr || wndClass->lpszClassName == nullptr || wndClass->lpfnWndProc == nullptr) return 0;
  // The built-in classes go in first, so that a later first use cannot write them over a class the
  // program registers under the same name.
  rv::wnd::ensureBuiltins();
  // Registering a name again replaces its procedure for windows created from then on; existing
  // windows keep the procedure they copied at creation.
  manager().classes[rv::wnd::lower(wndClass->lpszClassName)] = wndClass->lpfnWndProc;
  return ATOM(manager().classes.size());
}

// Skips ensureBuiltins, which makes it fit for use while the built-in classes are being
// registered.
void rvRegisterClass(LPCWSTR className, WNDPROC proc) {
  if (className == nullptr || proc == nullptr) return;
  manager().classes[rv::wnd::lower(className)] = proc;
}

// A null wndClass turns this into a plain test for existence. Otherwise the procedure and name are
// filled in and the rest is zero; the name is the caller's own pointer, so it lives as long as the
// caller's string.
BOOL GetClassInfoW(HINSTANCE, LPCWSTR className, WNDCLASSW* wndClass) {
  rv::wnd::ensureBuiltins();
  if (className == nullptr) return FALSE;
  auto it = manager().classes.find(rv::wnd::lower(className));
  if (it == manager().classes.end()) return FALSE;
  if (wndClass != nullptr) {
    *wndClass = WNDCLASSW{};
    wndClass->lpfnWndProc = it->second;
    wndClass->lpszClassName = className;
  }
  return TRUE;
}

int GetClassNameW(HWND window, LPWSTR name, int max) {
  Window* w = find(window);
  if (w == nullptr) return 0;
  // The name comes back in the spelling passed at creation, not in the folded form used as the
  // key.
  return int(rv::wnd::copyText(w->className, name, max));
}

// Holds one hook at a time: setting another replaces a pending one, and null cancels it. The hook
// gets the handle before the window's first message, early enough to swap its procedure.
void rvHookNextWindowCreation(std::function<void(HWND)> hook) { manager().creationHook = std::move(hook); }

// The record is entered in the map before any message, as SendMessageW finds its target there.
// Then follow the hook, WM_NCCREATE, WM_CREATE, WM_SIZE and, for a child, WM_PARENTNOTIFY to the
// parent. Each handler may destroy the window, so the result is checked again at the end.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  rv::wnd::ensureBuiltins();
  Manager& m = manager();
  // The name is read as zero-terminated text, so it must point to a string and not hold a class
  // atom.
  std::u16string cls = rv::wnd::textOf(className);
  auto it = m.classes.find(rv::wnd::lower(cls));
  if (it == m.classes.end()) return nullptr;
  // A child cannot exist without a live parent. A top-level window with an unknown one is still
  // made, just without an owner.
  if ((style & WS_CHILD) != 0 && find(parent) == nullptr) return nullptr;
  auto w = std::make_unique<Window>();
  HWND handle = reinterpret_cast<HWND>(m.nextHandle);
  m.nextHandle += 0x10;
  w->handle = handle;
  w->className = cls;
  w->proc = it->second;
  w->parent = find(parent) != nullptr ? parent : nullptr;
  w->style = style;
  w->exStyle = exStyle;
  // One parameter serves two purposes: a control id for children, a menu handle for other windows.
  if ((style & WS_CHILD) != 0) w->id = reinterpret_cast<UINT_PTR>(menuOrId);
  else w->menu = menuOrId;
  // CW_USEDEFAULT is the lowest int, so it must be replaced before the sums below use it.
  if (x == CW_USEDEFAULT) x = 0;
  if (y == CW_USEDEFAULT) y = 0;
  if (width == CW_USEDEFAULT) width = 640;
  if (height == CW_USEDEFAULT) height = 480;
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  w->text = rv::wnd::textOf(text);
  // Children are appended, so the list runs from oldest to newest; an owned top-level window is
  // known by its parent field alone and is not listed.
  if (Window* p = find(w->parent); p != nullptr && (style & WS_CHILD) != 0) p->children.push_back(handle);
  m.windows[handle] = std::move(w);
  if (m.creationHook) {
    // The hook is moved out and the slot cleared before the call, so a window created inside the
    // hook is not hooked as well, and a new hook set there survives. A moved-from std::function
    // has no set content, hence the explicit null.
    auto hook = std::move(m.creationHook);
    m.creationHook = nullptr;
    hook(handle);
  }
  // The structure wants height before width and y before x. It lives on this stack frame, so a
  // handler must copy what it needs and not keep the pointer.
  CREATESTRUCTW cs{param, instance, menuOrId, parent, height, width, y, x, LONG(style), text, className, exStyle};
  // Zero from WM_NCCREATE or -1 from WM_CREATE refuses the window. After a refused WM_NCCREATE,
  // WM_CREATE is not sent at all.
  if (SendMessageW(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) == 0 ||
      SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  if (Window* w2 = find(handle); w2 != nullptr) {
    RECT c;
    GetClientRect(handle, &c);
    SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right, c.bottom));
    if ((w2->style & WS_CHILD) != 0 && (w2->exStyle & WS_EX_NOPARENTNOTIFY) == 0 && w2->parent != nullptr)
      SendMessageW(w2->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, w2->id), reinterpret_cast<LPARAM>(handle));
  }
  return find(handle) != nullptr ? handle : nullptr;
}

// Tears down in a fixed order: shared state lets go of the window, it hears WM_DESTROY, its
// children and owned windows go, it hears WM_NCDESTROY, and the record is freed last. Handlers can
// thus still query the window during both messages.
BOOL DestroyWindow(HWND window) {
  Manager& m = manager();
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  if (m.capture == window) ReleaseCapture();
  // Must come while the parent links still stand, as IsChild climbs them. The focus is dropped
  // without a WM_KILLFOCUS.
  if (m.focus == window || IsChild(window, m.focus)) m.focus = nullptr;
  if (m.active == window) m.active = nullptr;
  rv::wnd::caretWindowDestroyed(window);
  SendMessageW(window, WM_DESTROY, 0, 0);
  // Children go after the window heard of its end, as on Windows; a handler may have destroyed some.
  if (Window* again = find(window)) {
    // Works on a copy, as each destroyed child removes itself from the original list.
    std::vector<HWND> children = again->children;
    for (HWND child : children) DestroyWindow(child);
    // Top-level windows owned by this one go too.
    std::vector<HWND> owned;
    // Handles are gathered first because destroying a window erases from the map this loop walks.
    for (auto& [h, other] : m.windows) {
      if (!rv::wnd::isChildStyle(*other) && other->parent == window) owned.push_back(h);
    }
    for (HWND h : owned) DestroyWindow(h);
  }
  // A handler may have called DestroyWindow on this same window; that inner call then finished the
  // job, and a second WM_NCDESTROY must not follow.
  if (find(window) == nullptr) return TRUE;
  SendMessageW(window, WM_NCDESTROY, 0, 0);
  w = find(window);
  if (w == nullptr) return TRUE;
  rv::wnd::detachFromParent(*w);
  // Messages still waiting for the window go too, so that the pump does not dispatch to a dead
  // handle.
  std::erase_if(m.queue, [&](const MSG& msg) { return msg.hwnd == window; });
  // Frees the record; w must not be used after this line.
  m.windows.erase(window);
  return TRUE;
}

BOOL IsWindow(HWND window) { return find(window) != nullptr ? TRUE : FALSE; }

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  if (proc == nullptr) return FALSE;
  // Handles rise with creation; the list is taken first, as the procedure may make or destroy windows.
  std::vector<HWND> topLevel;
  for (auto& [h, w] : manager().windows) {
    if (!rv::wnd::isChildStyle(*w)) topLevel.push_back(h);
  }
  for (HWND h : topLevel) {
    // Windows destroyed by an earlier callback are skipped, and ones created meanwhile are not
    // visited. FALSE means that the callback stopped the walk.
    if (find(h) != nullptr && !proc(h, lParam)) return FALSE;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Messages.

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The call is direct and returns when the handler is done. A null or unknown handle gives 0,
  // which lets callers such as SendDlgItemMessageW pass on a failed lookup unchecked. The
  // procedure is read for each message, so a replaced one takes effect with the next.
  Window* w = find(window);
  if (w == nullptr || w->proc == nullptr) return 0;
  return w->proc(window, message, wParam, lParam);
}

// Lets a replacement procedure hand a message on to the one it replaced, as returned by
// SetWindowLongPtrW. It does not go through the window's current procedure, which would call the
// replacement again.
LRESULT CallWindowProcW(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (proc == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return proc(window, message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted: such messages belong to the thread, and DispatchMessageW drops
  // them, so a filter or the caller's own loop has to act on them.
  if (window != nullptr && find(window) == nullptr) return FALSE;
  POINT pt{};
  GetCursorPos(&pt);
  manager().queue.push_back(MSG{window, message, wParam, lParam, DWORD(manager().now), pt});
  return TRUE;
}

// The thread id is ignored, as there is one queue for the one thread.
BOOL PostThreadMessageW(DWORD, UINT message, WPARAM wParam, LPARAM lParam) {
  return PostMessageW(nullptr, message, wParam, lParam);
}

// The quit message lines up behind what is already posted, so earlier messages are still handled
// first.
void PostQuitMessage(int exitCode) { PostMessageW(nullptr, WM_QUIT, WPARAM(exitCode), 0); }

namespace {

bool matches(const MSG& msg, HWND window, UINT first, UINT last) {
  // A window filter also lets its descendants through; a null one lets everything through, thread
  // messages included.
  if (window != nullptr && msg.hwnd != window && !IsChild(window, msg.hwnd)) return false;
  // A range of 0 to 0 means no filter on the message number.
  if (first == 0 && last == 0) return true;
  return msg.message >= first && msg.message <= last;
}

// A window waiting to be painted, when nothing else is queued.
HWND pendingPaint(HWND window) {
  for (auto& [h, w] : manager().windows) {
    // A hidden window, or one with redrawing off, keeps its invalid flag, so its paint is put off
    // until it can be shown and is not lost.
    if (!w->invalid || !IsWindowVisible(h) || w->redrawOff) continue;
    if (window == nullptr || h == window || IsChild(window, h)) return h;
  }
  return nullptr;
}

}  // namespace

// Posted messages come first, in order; a WM_PAINT is made up when none of them matches.
BOOL PeekMessageW(LPMSG msg, HWND window, UINT first, UINT last, UINT remove) {
  auto& queue = manager().queue;
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (!matches(*it, window, first, last)) continue;
    if (msg != nullptr) *msg = *it;
    if ((remove & PM_REMOVE) != 0) queue.erase(it);
    return TRUE;
  }
  // A filter on mouse messages, 0x0200 to 0x0209 say, excludes WM_PAINT (0x000F), so no paint is
  // offered to it.
  bool paintWanted = (first == 0 && last == 0) || (WM_PAINT >= first && WM_PAINT <= last);
  if (!paintWanted) return FALSE;
  HWND paint = pendingPaint(window);
  if (paint == nullptr) return FALSE;
  // This message was never in the queue, so PM_REMOVE has no hold on it: it is offered again until
  // something clears the window's invalid flag, as DispatchMessageW does.
  if (msg != nullptr) *msg = MSG{paint, WM_PAINT, 0, 0, DWORD(manager().now), {}};
  return TRUE;
}

// Does not wait. With nothing to fetch it returns -1, which counts as true, so a loop over it has
// to test for a result above zero.
BOOL GetMessageW(LPMSG msg, HWND window, UINT first, UINT last) {
  MSG local{};
  if (!PeekMessageW(&local, window, first, last, PM_REMOVE)) return -1;
  if (msg != nullptr) *msg = local;
  return local.message == WM_QUIT ? FALSE : TRUE;
}

namespace {

// The wheel message, 0x020A, lies outside this range and so goes to the window it was posted to,
// with its position unconverted.
bool isMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP; }

}  // namespace

LRESULT DispatchMessageW(const MSG* msg) {
  if (msg == nullptr || msg->hwnd == nullptr) return 0;
  if (isMouseMessage(msg->message)) {
    // Mouse input goes to the window holding the capture, in its coordinates; the window under the mouse
    // is first asked for its cursor.
    HWND capture = manager().capture;
    // SetCapture stores a handle unchecked, hence the IsWindow test before anything is sent to it.
    if (capture != nullptr && capture != msg->hwnd && IsWindow(capture)) {
      // These macros keep the sign, which matters as a captured drag may leave the window to the
      // left or top. Example: (5, 5) in a window whose client origin is (111, 71) becomes (16, 26)
      // for a capture window with its origin at (100, 50).
      POINT p{GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam)};
      MapWindowPoints(msg->hwnd, capture, &p, 1);
      MSG redirected = *msg;
      redirected.hwnd = capture;
      redirected.lParam = MAKELPARAM(p.x, p.y);
      return SendMessageW(capture, redirected.message, redirected.wParam, redirected.lParam);
    }
    if (capture == nullptr)
      SendMessageW(msg->hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg->hwnd), MAKELPARAM(HTCLIENT, msg->message));
    // The cursor handler may have destroyed the window; the mouse message is then dropped.
    if (!IsWindow(msg->hwnd)) return 0;
  }
  // A timer set with a callback carries it in lParam. The callback is run in place of the window
  // procedure, which does not see this WM_TIMER.
  if (msg->message == WM_TIMER && msg->lParam != 0) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, DWORD(manager().now));
    return 0;
  }
  LRESULT result = SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  // A paint that the window did not validate would come back for ever; Windows validates it then.
  if (msg->message == WM_PAINT) {
    if (Window* w = find(msg->hwnd)) w->invalid = false;
  }
  return result;
}

// No WM_CHAR is made from key messages; a caller that wants characters has to post them itself.
BOOL TranslateMessage(const MSG*) { return FALSE; }

namespace {
std::function<bool(MSG&)>& messageFilter() {
  static std::function<bool(MSG&)> filter;
  return filter;
}
}  // namespace

void rvSetMessageFilter(std::function<bool(MSG&)> filter) { messageFilter() = std::move(filter); }

// Runs the queue dry, paints included, and returns how many messages it took, counting WM_QUIT and
// those the filter kept. WM_QUIT sets a flag but does not end the loop, so messages behind it are
// still handled.
int rvPumpMessages() {
  int count = 0;
  MSG msg;
  // A loop that keeps posting would never end; a bound keeps a faulty handler from hanging a test.
  constexpr int kMaxMessages = 100000;
  while (count < kMaxMessages && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ++count;
    if (msg.message == WM_QUIT) {
      manager().quit = true;
      continue;
    }
    // The filter gets the message by reference and may change it before dispatch; true means it is
    // dealt with. A filter that keeps a WM_PAINT must validate the window itself, or the same
    // paint returns until the bound is reached.
    if (messageFilter() && messageFilter()(msg)) continue;
    DispatchMessageW(&msg);
  }
  return count;
}

size_t rvQueuedMessages() { return manager().queue.size(); }

namespace {

// Uses the system window colour for each class, as class brushes are not recorded.
void eraseBackground(HWND window, HDC dc) {
  RECT c;
  GetClientRect(window, &c);
  FillRect(dc, &c, GetSysColorBrush(COLOR_WINDOW));
}

}  // namespace

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = find(window);
  if (w == nullptr) return 0;
  switch (message) {
    // Must not be 0, or CreateWindowExW gives up on the window.
    case WM_NCCREATE: return TRUE;
    // Null text clears the title, as textOf turns it into an empty string.
    case WM_SETTEXT: w->text = rv::wnd::textOf(reinterpret_cast<LPCWSTR>(lParam)); return TRUE;
    case WM_GETTEXT: return rv::wnd::copyText(w->text, reinterpret_cast<LPWSTR>(lParam), int(wParam));
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_SETFONT: w->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_SETICON: {
      HICON old = w->icons[wParam == ICON_BIG ? 1 : 0];
      w->icons[wParam == ICON_BIG ? 1 : 0] = reinterpret_cast<HICON>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    // wParam 0 turns redrawing off. This holds back the paints made up by PeekMessageW;
    // UpdateWindow does not consult the flag.
    case WM_SETREDRAW: w->redrawOff = wParam == 0; return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(window, &ps);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_ERASEBKGND: eraseBackground(window, reinterpret_cast<HDC>(wParam)); return 1;
    case WM_PRINTCLIENT:
      if ((lParam & PRF_ERASEBKGND) != 0) eraseBackground(window, reinterpret_cast<HDC>(wParam));
      return 0;
    // This is what makes a close final: a procedure that wants to stay open has to keep WM_CLOSE
    // from getting here.
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_NCHITTEST: return HTCLIENT;
    case WM_MOUSEACTIVATE: return 1;
    case WM_SETCURSOR:
      // A parent may choose the cursor of its children; otherwise the arrow.
      if (rv::wnd::isChildStyle(*w) && w->parent != nullptr &&
          SendMessageW(w->parent, WM_SETCURSOR, wParam, lParam) != 0)
        return TRUE;
      // Reached when no ancestor claimed the cursor. A parent without a handler of its own lands
      // here too and asks its own parent, so the question climbs to the top-level window.
      SetCursor(LoadCursorW(nullptr, IDC_ARROW));
      return FALSE;
    case WM_HELP:
      // Help requests climb from child to parent and stop at the top-level window; its owner is
      // not asked.
      if (w->parent != nullptr && rv::wnd::isChildStyle(*w)) return SendMessageW(w->parent, WM_HELP, wParam, lParam);
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      // Edits and list boxes get the window colour, the other three the button face.
      return reinterpret_cast<LRESULT>(
          GetSysColorBrush(message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX ? COLOR_WINDOW : COLOR_BTNFACE));
    default: return 0;
  }
}

namespace {
LRESULT genericProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}
}  // namespace

namespace rv::wnd {
// Windows of these classes start with default behaviour alone; anything more comes from replacing
// their procedure.
void registerGenericClasses() {
  for (LPCWSTR name : {u"RvWnd", u"AfxWnd", u"AfxFrameOrView", u"AfxControlBar", u"#32769"})
    rvRegisterClass(name, genericProc);
}
}  // namespace rv::wnd

// ---------------------------------------------------------------------------------------------------------
// Window data.

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
  // A result of 0 can mean an unknown window, an unknown index or a stored zero.
  Window* w = find(window);
  if (w == nullptr) return 0;
  switch (index) {
    case GWL_STYLE: return LONG_PTR(w->style);
    case GWL_EXSTYLE: return LONG_PTR(w->exStyle);
    case GWLP_ID: return LONG_PTR(w->id);
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_USERDATA: return w->userData;
    case DWLP_MSGRESULT: return w->msgResult;
    default: return 0;
  }
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
  Window* w = find(window);
  if (w == nullptr) return 0;
  LONG_PTR old = GetWindowLongPtrW(window, index);
  switch (index) {
    case GWL_STYLE: {
      // Visibility is left to ShowWindow, which also sends WM_SHOWWINDOW and marks the window for
      // painting. Example: storing 0x50000000 (WS_CHILD and WS_VISIBLE) in a hidden window leaves
      // 0x40000000. The parent's list is not touched either, so after a change of WS_CHILD a call
      // to SetParent brings it in line.
      DWORD visible = w->style & WS_VISIBLE;
      w->style = (DWORD(value) & ~DWORD(WS_VISIBLE)) | visible;
      break;
    }
    case GWL_EXSTYLE: w->exStyle = DWORD(value); break;
    case GWLP_ID: w->id = UINT_PTR(value); break;
    case GWLP_WNDPROC:
      // A null procedure is refused, so the window can still receive messages; the current one is
      // returned all the same.
      if (value != 0) w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_USERDATA: w->userData = value; break;
    case DWLP_MSGRESULT: w->msgResult = value; break;
    default: return 0;
  }
  return old;
}

HWND GetParent(HWND window) {
  Window* w = find(window);
  // For a top-level window this is its owner; test WS_CHILD to tell the two apart.
  return w != nullptr ? w->parent : nullptr;
}

HWND SetParent(HWND window, HWND parent) {
  Window* w = find(window);
  if (w == nullptr) return nullptr;
  HWND old = w->parent;
  // Has to run before the new parent is stored, as it finds the old list through w.parent. The
  // rectangle is not converted: the same numbers now count from the new parent's client area.
  rv::wnd::detachFromParent(*w);
  w->parent = find(parent) != nullptr ? parent : nullptr;
  if (Window* p = find(w->parent); p != nullptr && rv::wnd::isChildStyle(*w)) p->children.push_back(window);
  return old;
}

HWND GetWindow(HWND window, UINT relation) {
  Window* w = find(window);
  if (w == nullptr) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return rv::wnd::isChildStyle(*w) ? nullptr : w->parent;
  // Sibling queries work for children; a top-level window gets null for them.
  Window* p = rv::wnd::isChildStyle(*w) ? find(w->parent) : nullptr;
  if (p == nullptr) return nullptr;
  auto& list = p->children;
  auto it = std::find(list.begin(), list.end(), window);
  switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    // The first test covers a window missing from the list, the second the last sibling; either
    // way there is no next one.
    case GW_HWNDNEXT: return (it == list.end() || it + 1 == list.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == list.begin() || it == list.end()) ? nullptr : *(it - 1);
    default: return nullptr;
  }
}

HWND GetDlgItem(HWND dialog, int id) {
  Window* d = find(dialog);
  if (d == nullptr) return nullptr;
  for (HWND child : d->children) {
    // Looks at direct children, and on duplicate ids the oldest wins. Comparing as int lets an id
    // of -1 match whether or not it was widened to pointer size.
    if (Window* c = find(child); c != nullptr && int(c->id) == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND window) {
  Window* w = find(window);
  return w != nullptr ? int(w->id) : 0;
}

BOOL IsChild(HWND parent, HWND window) {
  if (parent == nullptr) return FALSE;
  // The climb ends at the first non-child window, so ownership does not count. Example: with
  // button C in dialog B owned by A, IsChild(B, C) is TRUE but IsChild(A, C) is FALSE. A window is
  // not its own child.
  for (Window* w = find(window); w != nullptr && rv::wnd::isChildStyle(*w); w = find(w->parent)) {
    if (w->parent == parent) return TRUE;
  }
  return FALSE;
}

HWND GetAncestor(HWND window, UINT flags) {
  Window* w = find(window);
  if (w == nullptr) return nullptr;
  // GA_PARENT gives null for a top-level window, where GetParent would name the owner. Each other
  // flag leads to the root of the child chain.
  if (flags == GA_PARENT) return rv::wnd::isChildStyle(*w) ? w->parent : nullptr;
  while (rv::wnd::isChildStyle(*w) && find(w->parent) != nullptr) w = find(w->parent);
  return w->handle;
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
  if (find(window) == nullptr) return FALSE;
  // Goes through the message, not the record, so that a control with its own text handling takes
  // part.
  return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

int GetWindowTextW(HWND window, LPWSTR text, int max) {
  return int(SendMessageW(window, WM_GETTEXT, WPARAM(max), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND window) { return int(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) { return SetWindowTextW(GetDlgItem(dialog, id), text); }

UINT GetDlgItemTextW(HWND dialog, int id, LPWSTR text, int max) {
  HWND item = GetDlgItem(dialog, id);
  if (item == nullptr) {
    // Leaves the caller an empty string when the control is missing; GetDlgItemInt counts on this,
    // as its buffer starts out uninitialised.
    if (text != nullptr && max > 0) text[0] = 0;
    return 0;
  }
  return UINT(GetWindowTextW(item, text, max));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  // The same bits read two ways: 0xFFFFFFFF gives "-1" when signed and "4294967295" when not.
  std::string digits = isSigned ? std::to_string(int(value)) : std::to_string(value);
  std::u16string text(digits.begin(), digits.end());
  return SetDlgItemTextW(dialog, id, text.c_str());
}

// Accepts spaces, a minus sign if signed, digits and trailing spaces; any other character makes
// the whole text fail. Failure returns 0, which translated tells apart from a real zero.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  char16_t buffer[64];
  GetDlgItemTextW(dialog, id, buffer, 64);
  std::u16string text(buffer);
  size_t i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = isSigned && i < text.size() && text[i] == u'-';
  if (negative) ++i;
  int64_t value = 0;
  size_t start = i;
  // The limit on value stops the loop one digit past the 32-bit range, long before int64_t could
  // overflow. "4294967296" is read in full and then fails the range test; with further digits the
  // text is not used up and fails too.
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && value <= 0xFFFFFFFFLL)
    value = value * 10 + (text[i++] - u'0');
  while (i < text.size() && text[i] == u' ') ++i;
  // i > start demands a digit, so "-" alone fails. The negative limit is one larger: "-2147483648"
  // passes while "2147483648" does not when signed.
  bool ok = i > start && i == text.size() &&
            (isSigned ? value <= (negative ? 0x80000000LL : 0x7FFFFFFFLL) : value <= 0xFFFFFFFFLL);
  if (translated != nullptr) *translated = ok ? TRUE : FALSE;
  if (!ok) return 0;
  // A negative result comes back as its two's complement bits, -5 as 0xFFFFFFFB, for the caller to
  // cast to int.
  return negative ? UINT(-value) : UINT(value);
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageW(GetDlgItem(dialog, id), message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------------------
// Visibility, enabling, geometry.

BOOL ShowWindow(HWND window, int command) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  bool was = (w->style & WS_VISIBLE) != 0;
  // SW_HIDE hides and each other command just shows; size, activation and z-order are left alone.
  bool show = command != SW_HIDE;
  if (was == show) return was ? TRUE : FALSE;
  // Sent before the style changes, so a handler that asks still sees the former visibility.
  SendMessageW(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if ((w = find(window)) == nullptr) return FALSE;
  if (show) {
    w->style |= WS_VISIBLE;
    w->invalid = true;
  } else {
    w->style &= ~DWORD(WS_VISIBLE);
    // Focus cannot stay in a hidden window. It is cleared without a message here, unlike in
    // EnableWindow.
    if (manager().focus == window || IsChild(window, manager().focus)) manager().focus = nullptr;
  }
  return was ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
  for (Window* w = find(window); w != nullptr; w = rv::wnd::isChildStyle(*w) ? find(w->parent) : nullptr) {
    // One hidden ancestor is enough to hide the window, even though its own WS_VISIBLE bit stays
    // set.
    if ((w->style & WS_VISIBLE) == 0) return FALSE;
    if (!rv::wnd::isChildStyle(*w)) return TRUE;
  }
  // Reached by an unknown handle, giving FALSE, or by a child whose chain ends without a top-level
  // window, for instance after SetParent to null; then its own chain has passed and it counts as
  // visible.
  return find(window) != nullptr ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  // True when the window is already in the wanted state; no WM_ENABLE is sent then.
  if (wasDisabled == !enable) return wasDisabled ? TRUE : FALSE;
  if (enable) w->style &= ~DWORD(WS_DISABLED);
  else w->style |= WS_DISABLED;
  // The window loses the focus through SetFocus, so the holder hears WM_KILLFOCUS. Children keep
  // their own enabled state.
  if (!enable && (manager().focus == window || IsChild(window, manager().focus))) SetFocus(nullptr);
  SendMessageW(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
  InvalidateRect(window, nullptr, TRUE);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  Window* w = find(window);
  return (w != nullptr && (w->style & WS_DISABLED) == 0) ? TRUE : FALSE;
}

// The second handle is ignored, as no z-order is kept. The rectangle is changed first and the
// messages follow, so handlers see the new geometry.
BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  RECT old = w->rect;
  // Moves the rectangle with its size unchanged; the resize below then measures from the new
  // corner. Each half can therefore be left out by its flag.
  if ((flags & SWP_NOMOVE) == 0) OffsetRect(&w->rect, x - w->rect.left, y - w->rect.top);
  if ((flags & SWP_NOSIZE) == 0) {
    w->rect.right = w->rect.left + std::max(width, 0);
    w->rect.bottom = w->rect.top + std::max(height, 0);
  }
  if ((flags & SWP_SHOWWINDOW) != 0) ShowWindow(window, SW_SHOWNA);
  if ((flags & SWP_HIDEWINDOW) != 0) ShowWindow(window, SW_HIDE);
  if ((w = find(window)) == nullptr) return FALSE;
  if (old.left != w->rect.left || old.top != w->rect.top)
    SendMessageW(window, WM_MOVE, 0, MAKELPARAM(w->rect.left, w->rect.top));
  if ((w = find(window)) == nullptr) return FALSE;
  // Compares with the rectangle as it stands now, so a change made by a WM_MOVE handler counts as
  // well.
  bool resized =
      old.right - old.left != w->rect.right - w->rect.left || old.bottom - old.top != w->rect.bottom - w->rect.top;
  // A changed frame can alter the client area while the outer size stays the same, so
  // SWP_FRAMECHANGED forces a WM_SIZE.
  if (resized || (flags & SWP_FRAMECHANGED) != 0) {
    RECT c;
    GetClientRect(window, &c);
    SendMessageW(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.right, c.bottom));
  }
  if ((flags & SWP_NOREDRAW) == 0) InvalidateRect(window, nullptr, TRUE);
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
  Window* w = find(window);
  if (w == nullptr || rect == nullptr) return FALSE;
  *rect = w->rect;
  // A child's stored rectangle counts from its parent's client area and needs shifting to the
  // screen; a top-level one is in screen coordinates already.
  if (rv::wnd::isChildStyle(*w)) {
    POINT origin = rv::wnd::clientOrigin(w->parent);
    OffsetRect(rect, origin.x, origin.y);
  }
  return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
  Window* w = find(window);
  if (w == nullptr || rect == nullptr) return FALSE;
  // The result starts at (0, 0), so callers use right and bottom directly as width and height.
  RECT c = rv::wnd::clientInWindow(*w);
  *rect = RECT{0, 0, c.right - c.left, c.bottom - c.top};
  return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
  if (find(window) == nullptr || point == nullptr) return FALSE;
  POINT o = rv::wnd::clientOrigin(window);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
  if (find(window) == nullptr || point == nullptr) return FALSE;
  POINT o = rv::wnd::clientOrigin(window);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  // A null handle stands for the screen, whose origin is (0, 0). From origin (111, 71) to (100,
  // 50) each point moves by (11, 21).
  POINT a = from != nullptr ? rv::wnd::clientOrigin(from) : POINT{0, 0};
  POINT b = to != nullptr ? rv::wnd::clientOrigin(to) : POINT{0, 0};
  LONG dx = a.x - b.x;
  LONG dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The shift is returned with dx in the low word and dy in the high one, each cut to 16 bits; the
  // points themselves get the full values.
  return int(MAKELONG(WORD(dx), WORD(dy)));
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
  Window* p = find(parent);
  if (p == nullptr) return nullptr;
  // Searches from the newest child, which counts as the topmost. The point is in the parent's
  // client coordinates, and disabled children are hit as well. With no hit the parent itself is
  // returned, even for a point outside it.
  for (auto it = p->children.rbegin(); it != p->children.rend(); ++it) {
    Window* c = find(*it);
    if (c != nullptr && (c->style & WS_VISIBLE) != 0 && PtInRect(&c->rect, point)) return *it;
  }
  return parent;
}

HWND WindowFromPoint(POINT point) {
  // The newest top-level window is tried first, as the map runs in order of creation.
  for (auto it = manager().windows.rbegin(); it != manager().windows.rend(); ++it) {
    Window& w = *it->second;
    if (rv::wnd::isChildStyle(w) || (w.style & WS_VISIBLE) == 0 || !PtInRect(&w.rect, point)) continue;
    HWND at = w.handle;
    // Each turn goes one level down and converts the screen point afresh. It ends when
    // ChildWindowFromPoint names the window it was asked about, meaning no child lies there.
    for (;;) {
      POINT local = point;
      ScreenToClient(at, &local);
      HWND child = ChildWindowFromPoint(at, local);
      if (child == nullptr || child == at) return at;
      at = child;
    }
  }
  return nullptr;
}

BOOL IsIconic(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_MINIMIZE) != 0; }
BOOL IsZoomed(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_MAXIMIZE) != 0; }
// With no z-order to change, this just tells whether the window exists.
BOOL BringWindowToTop(HWND window) { return IsWindow(window); }

// ---------------------------------------------------------------------------------------------------------
// Focus, activation and capture.

HWND SetFocus(HWND window) {
  Manager& m = manager();
  if (window != nullptr && find(window) == nullptr) return nullptr;
  HWND old = m.focus;
  if (old == window) return old;
  // Stored before any message, so GetFocus called from the WM_KILLFOCUS handler already names the
  // new window.
  m.focus = window;
  if (old != nullptr) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
  // The handler of WM_KILLFOCUS may have moved the focus on; WM_SETFOCUS is then left out, as this
  // window no longer has it.
  if (window != nullptr && m.focus == window) SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return manager().focus; }

HWND SetActiveWindow(HWND window) {
  Manager& m = manager();
  HWND old = m.active;
  if (old == window) return old;
  m.active = window;
  // The old window hears of its loss before the new one hears of its gain, and each gets the
  // other's handle in lParam.
  if (old != nullptr) SendMessageW(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(window));
  if (window != nullptr) SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
  return old;
}

HWND GetActiveWindow() { return manager().active; }
HWND GetForegroundWindow() { return manager().active; }
BOOL SetForegroundWindow(HWND window) {
  SetActiveWindow(window);
  return IsWindow(window);
}

HWND SetCapture(HWND window) {
  HWND old = manager().capture;
  manager().capture = window;
  // The former holder learns who took over; setting the same window again sends nothing.
  if (old != nullptr && old != window) SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(window));
  return old;
}

HWND GetCapture() { return manager().capture; }

BOOL ReleaseCapture() {
  HWND old = manager().capture;
  // Cleared before the message, so a handler that calls ReleaseCapture again finds no holder and
  // the calls do not recurse.
  manager().capture = nullptr;
  if (old != nullptr) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Painting.

BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  // There is no update region: the rectangle is ignored and the whole window is marked.
  w->invalid = true;
  // Counts requests, not paints, so it rises even when the window was invalid already;
  // rvRedrawCount reports it.
  ++w->redraws;
  return TRUE;
}

BOOL ValidateRect(HWND window, const RECT*) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  w->invalid = false;
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  // Paints at once, past the queue. A hidden window is skipped and keeps its flag for later.
  if (w->invalid && IsWindowVisible(window)) {
    SendMessageW(window, WM_PAINT, 0, 0);
    if ((w = find(window)) != nullptr) w->invalid = false;
  }
  return TRUE;
}

BOOL RedrawWindow(HWND window, const RECT*, HRGN, UINT flags) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  ++w->redraws;
  w->redrawFlags = flags;
  // The order decides when flags are combined: validate beats invalidate, and an immediate update
  // then finds nothing to paint.
  if ((flags & RDW_INVALIDATE) != 0) w->invalid = true;
  if ((flags & RDW_VALIDATE) != 0) w->invalid = false;
  if ((flags & RDW_UPDATENOW) != 0) UpdateWindow(window);
  return TRUE;
}

BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  if (rect != nullptr) {
    // The update area is the whole client area or nothing, in line with the single flag per
    // window.
    if (w->invalid) GetClientRect(window, rect);
    else SetRectEmpty(rect);
  }
  return w->invalid ? TRUE : FALSE;
}

int rvRedrawCount(HWND window) {
  Window* w = find(window);
  return w != nullptr ? w->redraws : 0;
}

UINT rvLastRedrawFlags(HWND window) {
  Window* w = find(window);
  return w != nullptr ? w->redrawFlags : 0;
}

const RvGdiRecording* rvWindowPicture(HWND window) {
  Window* w = find(window);
  // The window keeps ownership: the pointer goes stale once windowSurface makes a fresh recording
  // or the window is destroyed, unless someone else shares it.
  return w != nullptr ? w->picture.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Timers.

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  Window* w = find(window);
  if (w == nullptr) return 0;
  // The floor of 10 also keeps the catch-up loop in rvAdvanceTime finite, which an interval of 0
  // would not.
  elapse = std::max<UINT>(elapse, 10);
  for (auto& t : w->timers) {
    if (t.id == id) {
      // Setting a known id again replaces the interval and callback and restarts the wait from
      // now.
      t = rv::wnd::Timer{id, elapse, manager().now + elapse, proc};
      return id;
    }
  }
  w->timers.push_back(rv::wnd::Timer{id, elapse, manager().now + elapse, proc});
  return id;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
  Window* w = find(window);
  if (w == nullptr) return FALSE;
  auto n = std::erase_if(w->timers, [&](const rv::wnd::Timer& t) { return t.id == id; });
  // Takes back ticks already posted, so that none arrives after the timer has been killed.
  std::erase_if(manager().queue,
                [&](const MSG& m) { return m.hwnd == window && m.message == WM_TIMER && m.wParam == id; });
  return n > 0 ? TRUE : FALSE;
}

bool rvHasTimer(HWND window, UINT_PTR id) {
  Window* w = find(window);
  if (w == nullptr) return false;
  return std::any_of(w->timers.begin(), w->timers.end(), [&](const rv::wnd::Timer& t) { return t.id == id; });
}

void rvAdvanceTime(DWORD milliseconds) {
  Manager& m = manager();
  m.now += milliseconds;
  // This loop just posts, so no handler can add or destroy windows or timers while the map is
  // being walked; they run in the pump afterwards.
  for (auto& [h, w] : m.windows) {
    for (auto& t : w->timers) {
      // A timer posts at most one tick per call, however many periods have passed. Example: an
      // interval of 100 due at 100, with the clock moved to 350, posts once and is next due at
      // 400.
      if (t.due > m.now) continue;
      while (t.due <= m.now) t.due += t.elapse;
      PostMessageW(h, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc));
    }
  }
  rvPumpMessages();
}

// ---------------------------------------------------------------------------------------------------------
// Keyboard and mouse state.

namespace {
std::map<int, bool>& keysDown() {
  static std::map<int, bool> keys;
  return keys;
}
POINT gCursor{0, 0};
RECT gClip{};
bool gClipped = false;
}  // namespace

// The high bit marks a key held down, which makes the SHORT negative; the low toggle bit is not
// reported.
SHORT GetKeyState(int key) { return keysDown()[key] ? SHORT(0x8000) : SHORT(0); }
SHORT GetAsyncKeyState(int key) { return GetKeyState(key); }
void rvSetKeyDown(int key, bool down) { keysDown()[key] = down; }
BOOL GetCursorPos(LPPOINT point) {
  if (point == nullptr) return FALSE;
  *point = gCursor;
  return TRUE;
}
BOOL SetCursorPos(int x, int y) {
  if (gClipped) {
    // The right and bottom edges are exclusive: clipped to 10..20, an x of 25 becomes 19. The
    // inner max keeps the upper bound from falling below the lower, which std::clamp requires; an
    // empty range 10..10 gives 10.
    x = std::clamp(x, int(gClip.left), int(std::max(gClip.left, gClip.right - 1)));
    y = std::clamp(y, int(gClip.top), int(std::max(gClip.top, gClip.bottom - 1)));
  }
  gCursor = POINT{x, y};
  return TRUE;
}
BOOL ClipCursor(const RECT* rect) {
  if (rect == nullptr) {
    gClipped = false;
    return TRUE;
  }
  // An inverted rectangle is refused and the former clip stays in force; an empty one is accepted
  // and pins the cursor.
  if (rect->right < rect->left || rect->bottom < rect->top) return FALSE;
  gClip = *rect;
  gClipped = true;
  // Pulls the cursor into the new area at once; no mouse message is posted for the move.
  return SetCursorPos(gCursor.x, gCursor.y);
}
BOOL GetClipCursor(LPRECT rect) {
  if (rect == nullptr) return FALSE;
  *rect = gClipped ? gClip : RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return TRUE;
}

DWORD GetCurrentThreadId() { return 1; }

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) return FALSE;
  SendMessageW(button, 0x00F1 /* BM_SETCHECK */, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  // A missing button reads as 0, unchecked, because SendMessageW answers 0 for a null handle.
  return UINT(SendMessageW(GetDlgItem(dialog, id), 0x00F0 /* BM_GETCHECK */, 0, 0));
}
