// Window objects: attaching to window handles, the window procedure that walks message maps, reflection of
// notifications to controls, frames and control bars.
#include <map>
#include <utility>
#include <memory>
#include <vector>

#include "afxwin.h"
#include "rvtext.h"

// Ties window handles to CWnd objects and routes their messages through message maps.
// SubclassWindow records the object and installs rvAfxWndProc, which looks the object up, notes
// the current message and calls WindowProc. OnWndMsg then offers control messages to the child
// first and searches the maps through rvDispatch, and what stays unhandled goes to the window's
// previous procedure. A constructor tries to give its object a placeholder window, marked by
// m_unborn, which creating, subclassing or wrapping later replaces. The handle maps, message stack
// and print device context are shared without locks, so all of this belongs on the user interface
// thread.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

// Window objects by handle: the permanent ones (made by the program) and the wrappers that FromHandle made
// for windows without an object, kept until their window goes. Process-wide, as the host's user interface
// runs on one thread.
struct Handles {
  // Plain pointers that do not own their objects. An entry has to go before its object does, which
  // the destructor, Detach and WM_NCDESTROY see to.
  std::map<HWND, CWnd*> permanent;
  // These wrappers are owned here, so erasing an entry deletes the wrapper but not the window.
  std::map<HWND, std::unique_ptr<CWnd>> temporary;
  std::map<std::u16string, CWnd* (*)()> wrappers;  // by lower-case window class
};

// Windows compares class names without regard to case, so the lower-case form serves as the key. A
// null name becomes an empty one.
std::u16string lowerClass(LPCWSTR name) {
  std::u16string s = name != nullptr ? name : u"";
  for (auto& c : s) c = rv::toLower(c);
  return s;
}

Handles& handles() {
  static auto* h = new Handles();  // windows of static objects are destroyed after main
  return *h;
}

// The messages being handled, innermost last (what Default passes on).
std::vector<MSG>& currentMessages() {
  // A stack is needed because a handler can send a message that is handled before its own call
  // returns.
  static std::vector<MSG> stack;
  return stack;
}

// The device context a WM_PRINTCLIENT brought for an OnPaint handler (CPaintDC borrows it).
HDC gPrintDc = nullptr;

}  // namespace

HDC rvAfxPrintDc() { return gPrintDc; }

// The pointer leads into the stack's storage and may dangle once another message is pushed or
// popped, so copy what is needed before sending anything.
const MSG* AfxGetCurrentMessage() { return currentMessages().empty() ? nullptr : &currentMessages().back(); }

// ---------------------------------------------------------------------------------------------------------
// Message maps.

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The null handler ends the entry list, and the null base getter ends the walk in rvDispatch.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

// Has no entries of its own but links the maps of derived classes to that of CCmdTarget.
const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
  return &map;
}

// Searches from the most derived map towards the base. The first handler that returns nonzero ends
// the search, and one that returns zero lets it go on, so a base class can still handle the
// message.
BOOL CCmdTarget::rvDispatch(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn != nullptr; ++e) {
      if (e->nMessage != message || e->nCode != code) continue;
      // Commands and notifications match on an id range as well: an entry for 100 to 110 takes id
      // 105. Other messages skip this test, and their callers pass 0 as id.
      bool ranged = message == WM_COMMAND || message == WM_NOTIFY;
      if (ranged && (id < e->nID || id > e->nLastID)) continue;
      // Gives handlers a place to write their result even when the caller wants none.
      LRESULT local = 0;
      if (e->pfn(this, id, wParam, lParam, result != nullptr ? result : &local)) return TRUE;
    }
  }
  return FALSE;
}

// Serves both commands and notifications. WM_NOTIFY in the high word of code marks a notification,
// and extra must then point to the pair that OnNotify builds.
BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void* extra, void*) {
  if (HIWORD(UINT(code)) == WM_NOTIFY) {
    auto* notify = static_cast<std::pair<NMHDR*, LRESULT*>*>(extra);
    // Only the low 16 bits of the notification code fit into code, so the high bits come from the
    // header. NM_CLICK, which is -2, arrives as 0xFFFE and becomes 0xFFFFFFFE again, the value the
    // map entry holds.
    return rvDispatch(WM_NOTIFY, LOWORD(UINT(code)) | (UINT(notify->first->code) & 0xFFFF0000u), id, id,
                      reinterpret_cast<LPARAM>(notify->first), notify->second);
  }
  return rvDispatch(WM_COMMAND, UINT(code), id, MAKEWPARAM(id, code), 0, nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Attaching.

LRESULT rvAfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  // Reached when the object has let go of a window that still has this procedure.
  if (wnd == nullptr) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  // Default reads this entry to pass the message on, so it must be in place before the handler
  // runs.
  currentMessages().push_back(MSG{hwnd, message, wParam, lParam, 0, {}});
  LRESULT result = wnd->WindowProc(message, wParam, lParam);
  currentMessages().pop_back();
  // The handler may have detached or deleted the object, so wnd is not used again and the handle
  // is looked up afresh.
  if (message == WM_NCDESTROY) {
    // The window is gone: the object lets go of it, and a self-deleting window deletes itself now.
    if (CWnd* still = CWnd::FromHandlePermanent(hwnd)) {
      // The map entry and handle are cleared before PostNcDestroy because that call may delete the
      // object. Its destructor then finds no handle and does not destroy the window a second time.
      handles().permanent.erase(hwnd);
      still->m_hWnd = nullptr;
      still->PostNcDestroy();
    }
  }
  return result;
}

CWnd::CWnd() : m_hWnd(nullptr) { makeOwnWindow(u"RvWnd"); }

CWnd::CWnd(LPCWSTR className) : m_hWnd(nullptr) { makeOwnWindow(className); }

// Makes a parentless window of zero size, so the object can have a working handle before Create.
// If that fails, the object simply has none.
void CWnd::makeOwnWindow(LPCWSTR className) {
  HWND hwnd = CreateWindowExW(0, className, u"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  if (hwnd == nullptr) return;
  // Called from a constructor, this does not reach a derived class's PreSubclassWindow, as the
  // derived part does not exist yet.
  SubclassWindow(hwnd);
  // Must follow SubclassWindow, which clears the flag.
  m_unborn = true;
}

CWnd::~CWnd() {
  HWND hwnd = m_hWnd;
  // A wrapper that FromHandle made does not own its window.
  if (hwnd == nullptr || FromHandlePermanent(hwnd) != this) return;
  // The object goes first: the window no longer reaches it, then the window goes too.
  handles().permanent.erase(hwnd);
  // Messages sent during destruction now go to the original procedure. With the map entry gone
  // too, PostNcDestroy is not run on an object already being destroyed.
  if (m_pfnSuper != nullptr) SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_hWnd = nullptr;
  ::DestroyWindow(hwnd);
}

// A pure lookup: it creates no wrapper and gives null for a window without a permanent object.
CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  auto& map = handles().permanent;
  auto it = map.find(hwnd);
  return it == map.end() ? nullptr : it->second;
}

// Prefers the program's own object and otherwise makes or reuses a wrapper. Do not store the
// result: a wrapper is deleted by a later call once its window is gone, or when an object attaches
// to that window.
CWnd* CWnd::FromHandle(HWND hwnd) {
  if (hwnd == nullptr || !IsWindow(hwnd)) return nullptr;
  if (CWnd* permanent = FromHandlePermanent(hwnd)) return permanent;
  auto& temporary = handles().temporary;
  // Wrappers of windows that have gone are dropped when another is asked for.
  std::erase_if(temporary, [](const auto& entry) { return !IsWindow(entry.first); });
  // Constructing the wrapper may add and remove other map entries. References into a std::map
  // survive that, so slot stays valid.
  auto& slot = temporary[hwnd];
  if (!slot) {
    char16_t name[64] = {0};
    ::GetClassNameW(hwnd, name, 64);
    // A maker registered for the window class supplies a wrapper of the fitting type, and other
    // classes get a plain CWnd.
    auto maker = handles().wrappers.find(lowerClass(name));
    slot.reset(maker != handles().wrappers.end() ? maker->second() : new CWnd(nullptr));
    slot->rvWrap(hwnd);
  }
  return slot.get();
}

// Registering a class name again replaces its maker, while wrappers already made stay as they are.
void rvAfxRegisterWrapperClass(LPCWSTR windowClass, CWnd* (*make)()) {
  handles().wrappers[lowerClass(windowClass)] = make;
}

// Gives up the placeholder and borrows hwnd without a permanent entry or a change of procedure.
// Messages therefore bypass the wrapper, and its destructor leaves the window alone.
void CWnd::rvWrap(HWND hwnd) {
  if (m_hWnd != nullptr && m_hWnd != hwnd) {
    HWND own = UnsubclassWindow();
    ::DestroyWindow(own);
  }
  m_unborn = false;
  m_hWnd = hwnd;
}

// Only records the link between window and object. Messages reach the object's maps once
// SubclassWindow has also installed the procedure.
BOOL CWnd::Attach(HWND hwnd) {
  if (hwnd == nullptr || !IsWindow(hwnd)) return FALSE;
  m_hWnd = hwnd;
  handles().permanent[hwnd] = this;
  // This deletes an earlier wrapper for the window, so pointers to it from FromHandle are no
  // longer valid. The permanent entry now names this object, which keeps the wrapper's destructor
  // from destroying the window.
  handles().temporary.erase(hwnd);
  return TRUE;
}

// Leaves the window procedure as it is. UnsubclassWindow is the call that restores it as well.
HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd != nullptr) handles().permanent.erase(hwnd);
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  // A window with a permanent object is refused. Subclassing it twice could save rvAfxWndProc as
  // its own previous procedure, and unhandled messages would then recurse without end.
  if (hwnd == nullptr || !IsWindow(hwnd) || FromHandlePermanent(hwnd) != nullptr) return FALSE;
  // The object's own window, made at construction and never created, gives way to the window taken over.
  if (m_hWnd != nullptr && m_hWnd != hwnd && m_unborn) {
    // Detaching first means the placeholder's WM_NCDESTROY finds no object, so PostNcDestroy does
    // not run for it.
    HWND own = Detach();
    ::DestroyWindow(own);
  }
  m_unborn = false;
  // The object is recorded before the procedure is switched, so the first message through
  // rvAfxWndProc already finds it.
  Attach(hwnd);
  m_pfnSuper =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&rvAfxWndProc)));
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (parent == nullptr) return FALSE;
  HWND item = ::GetDlgItem(parent->m_hWnd, int(id));
  if (item == nullptr) return FALSE;
  // Repeating the call for the same control succeeds, where SubclassWindow would refuse a window
  // that already has an object.
  if (m_hWnd == item) return TRUE;
  return SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow() {
  // The procedure has to be restored while m_hWnd is still set, as Detach clears it.
  if (m_pfnSuper != nullptr) SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  HWND hwnd = Detach();
  // The object's own window, never created: no caller asked for it, so nothing is handed back and it
  // goes now (kept, it would outlive the object that no longer reaches it).
  if (m_unborn) {
    m_unborn = false;
    ::DestroyWindow(hwnd);
    return nullptr;
  }
  return hwnd;
}

// ---------------------------------------------------------------------------------------------------------
// Creating and destroying.

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

// WS_CHILD is added whatever style is passed, and the last parameter is ignored.
BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, nullptr);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
  HWND parentHandle = parent != nullptr ? parent->m_hWnd : nullptr;
  // Windows takes a child's id through the menu parameter. Without WS_CHILD the id is dropped and
  // the window starts with no menu argument.
  HMENU idOrMenu = (style & WS_CHILD) != 0 ? reinterpret_cast<HMENU>(UINT_PTR(id)) : nullptr;
  // Turns corners into a size: left 10, top 20, right 110, bottom 70 becomes 100 by 50.
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parentHandle, idOrMenu, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU idOrMenu, LPVOID param) {
  // The initialiser follows the member order of CREATESTRUCT, in which height precedes width and y
  // precedes x.
  CREATESTRUCT cs{param, nullptr, idOrMenu, parent, height, width, y, x, LONG(style), windowName, className, exStyle};
  // PreCreateWindow may change the structure, so the creation below reads cs and not the
  // parameters. A refusal here leaves the placeholder in place.
  if (!PreCreateWindow(cs)) return FALSE;
  // The object's own window of its class is given up for the new one.
  if (m_hWnd != nullptr) {
    // An object that already has a real window cannot create another.
    if (!m_unborn) return FALSE;
    HWND own = UnsubclassWindow();
    ::DestroyWindow(own);
  }
  m_unborn = false;
  LPCWSTR cls = cs.lpszClass != nullptr ? cs.lpszClass : u"AfxWnd";
  // The object is subclassed from inside CreateWindowExW, so that messages sent during creation
  // can already reach its maps. Subclassing after the return would miss them.
  rvHookNextWindowCreation([this](HWND hwnd) { SubclassWindow(hwnd); });
  HWND hwnd = CreateWindowExW(cs.dwExStyle, cls, cs.lpszName, DWORD(cs.style), cs.x, cs.y, cs.cx, cs.cy, cs.hwndParent,
                              cs.hMenu, nullptr, cs.lpCreateParams);
  // If creation failed early the hook may still be waiting. Clearing it keeps the captured this
  // from being used for some later window.
  rvHookNextWindowCreation(nullptr);
  return hwnd != nullptr ? TRUE : FALSE;
}

// The handle is cleared by rvAfxWndProc during WM_NCDESTROY, not here. An object that deletes
// itself in PostNcDestroy is gone when this returns, so do not touch it afterwards.
BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

void CWnd::OnNcDestroy() { Default(); }

// ---------------------------------------------------------------------------------------------------------
// Messages.

LRESULT CWnd::Default() {
  // Passes on the innermost message with its original parameters, so changes a handler makes to
  // its own arguments have no effect here.
  const MSG* msg = AfxGetCurrentMessage();
  if (msg == nullptr) return 0;
  return DefWindowProc(msg->message, msg->wParam, msg->lParam);
}

// For a subclassed window this runs the procedure it had before, which preserves a control's
// built-in behaviour.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper != nullptr) return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

namespace {

// Lists messages that Windows sends to the parent on behalf of a control. WM_COMMAND and WM_NOTIFY
// are absent because OnCommand and OnNotify do their own reflection.
bool isReflected(UINT message) {
  switch (message) {
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: return true;
    default: return false;
  }
}

// The control a parent's message is about.
HWND childOf(UINT message, WPARAM wParam, LPARAM lParam, HWND parent) {
  switch (message) {
    case WM_DRAWITEM:
      return reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->CtlType == ODT_MENU
                 ? nullptr
                 : reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem;
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
      // WM_MEASUREITEM carries a control id instead of a window handle, so the control is looked
      // up under the parent. Menu items have no control window.
      return mis->CtlType == ODT_MENU ? nullptr : ::GetDlgItem(parent, int(mis->CtlID));
    }
    // Scroll and colour messages carry the control in lParam. A window's own scroll bar sends null
    // there, so nothing is reflected and the window handles the message itself.
    default: return reinterpret_cast<HWND>(lParam);
  }
  (void)wParam;
}

}  // namespace

// Returns FALSE when no handler took the message, which makes WindowProc fall back to
// DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT local = 0;
  if (result == nullptr) result = &local;
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 1;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    auto* nm = reinterpret_cast<NMHDR*>(lParam);
    if (nm == nullptr || nm->hwndFrom == nullptr) return FALSE;
    return OnNotify(wParam, lParam, result);
  }
  if (isReflected(message)) {
    HWND child = childOf(message, wParam, lParam, m_hWnd);
    CWnd* control = FromHandlePermanent(child);
    // Excluding this keeps a window from reflecting a message to itself. When the control
    // declines, the parent's own map is tried below.
    if (control != nullptr && control != this && control->OnChildNotify(message, wParam, lParam, result)) return TRUE;
  }
  // An OnPaint handler also draws a WM_PRINTCLIENT into the device context it brings.
  if (message == WM_PRINTCLIENT) {
    // Saved and restored because drawing may trigger another WM_PRINTCLIENT inside this one.
    HDC saved = gPrintDc;
    gPrintDc = reinterpret_cast<HDC>(wParam);
    BOOL handled = rvDispatch(WM_PAINT, 0, 0, 0, 0, result);
    gPrintDc = saved;
    // Without a paint handler the search goes on for an entry under WM_PRINTCLIENT itself.
    if (handled) return TRUE;
  }
  return rvDispatch(message, 0, 0, wParam, lParam, result);
}

// The control that sent the command gets the first chance, then this window's command entries.
// Menu and accelerator commands have a null lParam and go straight to OnCmdMsg.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  UINT code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  if (control != nullptr) {
    CWnd* child = FromHandlePermanent(control);
    LRESULT result = 0;
    if (child != nullptr && child->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) return TRUE;
  }
  return OnCmdMsg(id, int(code), nullptr, nullptr);
}

// Relies on OnWndMsg having rejected a null header.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  CWnd* child = FromHandlePermanent(nm->hwndFrom);
  if (child != nullptr && child != this && child->OnChildNotify(WM_NOTIFY, 0, lParam, result)) return TRUE;
  // Lives on this stack frame, so OnCmdMsg overrides must not keep the pointer.
  std::pair<NMHDR*, LRESULT*> extra{nm, result};
  return OnCmdMsg(UINT(nm->idFrom), int(MAKELONG(WORD(nm->code & 0xFFFF), WM_NOTIFY)), &extra, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ReflectChildNotify(message, wParam, lParam, result);
}

// Reflected messages are looked up under numbers shifted by WM_REFLECT_BASE, which keeps them
// apart from the control's own messages. Commands match on the notification code and notifications
// on the header's code; the id stays 0 because rvDispatch does not test it for these numbers.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT local = 0;
  if (result == nullptr) result = &local;
  if (message == WM_COMMAND) return rvDispatch(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, wParam, lParam, result);
  if (message == WM_NOTIFY) {
    auto* nm = reinterpret_cast<NMHDR*>(lParam);
    return rvDispatch(WM_REFLECT_BASE + WM_NOTIFY, nm->code, 0, wParam, lParam, result);
  }
  return rvDispatch(WM_REFLECT_BASE + message, 0, 0, wParam, lParam, result);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
}

// Sends by handle, so children without an object receive the message too. Going deeper needs an
// object, and FromHandle may create a wrapper for that.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::SendMessageW(child, message, wParam, lParam);
    if (deep) {
      if (CWnd* c = FromHandle(child)) c->SendMessageToDescendants(message, wParam, lParam, deep);
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// Relations, text, state.

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

// Returns the previous parent. A null argument makes the desktop the new parent.
CWnd* CWnd::SetParent(CWnd* parent) {
  return FromHandle(::SetParent(m_hWnd, parent != nullptr ? parent->m_hWnd : nullptr));
}

// An owner that was set explicitly takes precedence over the parent.
CWnd* CWnd::GetOwner() const { return m_owner != nullptr ? FromHandle(m_owner) : GetParent(); }

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  return FromHandle(::GetNextDlgTabItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous));
}

void CWnd::GetWindowText(CString& text) const {
  int n = GetWindowTextLength();
  // GetWindowTextW counts the terminator in its buffer size, hence the extra unit. The count it
  // returns excludes it and fixes the length of the text.
  std::u16string buffer(size_t(n) + 1, u'\0');
  int got = ::GetWindowTextW(m_hWnd, buffer.data(), n + 1);
  text = CString(buffer.c_str(), got);
}

// A missing control empties text and returns 0, the same as a control without text.
int CWnd::GetDlgItemText(int id, CString& text) const {
  CWnd* item = GetDlgItem(id);
  if (item == nullptr) {
    text.Empty();
    return 0;
  }
  item->GetWindowText(text);
  return text.GetLength();
}

// Walks the whole id range, so the group's ids must be consecutive. A check value outside the
// range clears the group.
void CWnd::CheckRadioButton(int first, int last, int check) {
  for (int id = first; id <= last; ++id) ::CheckDlgButton(m_hWnd, id, id == check ? BST_CHECKED : BST_UNCHECKED);
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
  for (int id = first; id <= last; ++id) {
    if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) return id;
  }
  return 0;
}

namespace {
BOOL modifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags) {
  DWORD style = DWORD(::GetWindowLongPtrW(hwnd, index));
  // Bits are removed before others are added, so a bit named in both ends up set. Style 6 with
  // remove 2 and add 1 gives 5.
  DWORD next = (style & ~remove) | add;
  if (next == style) return FALSE;
  ::SetWindowLongPtrW(hwnd, index, LONG_PTR(next));
  // Nonzero flags such as SWP_FRAMECHANGED make the window apply the new style at once, without
  // changing its size, position or order.
  if (flags != 0) ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
  return TRUE;
}
}  // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  return modifyLong(m_hWnd, GWL_STYLE, remove, add, flags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  return modifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags);
}

// Treats the rectangle as two adjacent points, left-top and right-bottom, and converts them
// separately.
void CWnd::ClientToScreen(LPRECT rect) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(rect));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(rect) + 1);
}

void CWnd::ScreenToClient(LPRECT rect) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(rect));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(rect) + 1);
}

void CWnd::CenterWindow(CWnd* alternate) {
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  CWnd* over = alternate != nullptr ? alternate : GetOwner();
  if (over != nullptr) over->GetWindowRect(&area);
  RECT r;
  GetWindowRect(&r);
  int w = r.right - r.left, h = r.bottom - r.top;
  ::SetWindowPos(m_hWnd, nullptr, (area.left + area.right - w) / 2, (area.top + area.bottom - h) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
}

BOOL CWnd::RedrawWindow(LPCRECT rect, CRgn*, UINT flags) { return ::RedrawWindow(m_hWnd, rect, nullptr, flags); }

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const {
  if (info == nullptr) return FALSE;
  info->fMask = mask;
  return ::GetScrollInfo(m_hWnd, bar, info);
}

// DoDataExchange aborts by throwing CUserException, which becomes FALSE here after the exception
// is released. Other exceptions pass through to the caller.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Views, frames, threads.

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CView::OnPaint() {
  // The same drawing path serves WM_PRINTCLIENT, because OnWndMsg dispatches that message to the
  // paint handler.
  CPaintDC dc(this);
  OnDraw(&dc);
}

// Calls nest, and only the outermost one disables the window. EndModalState must be called as
// often to enable it again.
void CFrameWnd::BeginModalState() {
  ++m_modalBegins;
  if (m_modalDepth++ == 0) EnableWindow(FALSE);
}

void CFrameWnd::EndModalState() {
  // An unmatched end is ignored, which keeps the depth from going below zero.
  if (m_modalDepth == 0) return;
  if (--m_modalDepth == 0) EnableWindow(TRUE);
}

// Records the requested state in the bar and does not itself show or hide a window.
void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
  if (bar == nullptr) return;
  bar->m_visible = show ? TRUE : FALSE;
  bar->m_delayed = delay ? TRUE : FALSE;
}

// Also marks the bar visible, whatever ShowControlBar set before.
void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD style) {
  if (bar == nullptr) return;
  bar->m_floating = TRUE;
  bar->m_visible = TRUE;
  bar->m_floatPoint = point;
  bar->m_floatStyle = style;
}

namespace {

// The PreTranslateMessage chain of MFC: the target window, then its parents up to the top-level window.
bool preTranslate(MSG& msg) {
  // Windows without a permanent object are passed over, but their parents are still asked. A
  // return of true means the message was consumed and must not be dispatched.
  for (HWND h = msg.hwnd; h != nullptr; h = ::GetParent(h)) {
    CWnd* w = CWnd::FromHandlePermanent(h);
    if (w != nullptr && w->PreTranslateMessage(&msg)) return true;
    // GetParent returns the owner for a popup, so stopping at the first window that is not a child
    // keeps the owner out of the chain.
    if ((::GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD) == 0) break;
  }
  return false;
}

// Every pump of the process goes through the chain, as MFC's message loops do.
const bool kFilterInstalled = [] {
  // Runs while static objects are initialised, so the filter is in place without an explicit setup
  // call.
  rvSetMessageFilter(preTranslate);
  return true;
}();

}  // namespace

BOOL CWinThread::PreTranslateMessage(MSG* msg) { return msg != nullptr && preTranslate(*msg); }

// Takes at most one message and does not wait. FALSE means the queue was empty.
BOOL CWinThread::PumpMessage() {
  MSG msg;
  if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) return FALSE;
  if (!PreTranslateMessage(&msg)) ::DispatchMessageW(&msg);
  return TRUE;
}

void AfxPumpMessages() {
  (void)kFilterInstalled;
  rvPumpMessages();
}
