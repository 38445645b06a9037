#pragma once
// Windows of the MFC stand-in over the headless window manager of windows.h. A window object wraps a
// window handle: messages sent to the handle reach the object's WindowProc, which walks the message maps
// of its class and its bases (ON_WM_*, ON_COMMAND, ON_NOTIFY, ON_MESSAGE, reflected notifications) and
// leaves the rest to the window class's own behaviour (DefWindowProc).
//
// Unlike MFC, a window object has a handle from its construction on (a hidden window without parent of the
// object's class), so that headless code may use a control before creating it; Create then gives that
// window its parent, style, place and id and sends WM_CREATE. After DestroyWindow a new Create makes a new
// window.
#include <map>
#include <vector>

#include "afxobject.h"
#include "afxstr.h"
#include "commctrl.h"
#include "windows.h"

#define afx_msg

struct CSize;
struct CPoint : public tagPOINT {
  CPoint() : tagPOINT{0, 0} {}
  CPoint(LONG px, LONG py) : tagPOINT{px, py} {}
  CPoint(POINT p) : tagPOINT(p) {}
  explicit CPoint(LPARAM lp) : tagPOINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)} {}
  void Offset(LONG dx, LONG dy) {
    x += dx;
    y += dy;
  }
  bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const CPoint& o) const { return !(*this == o); }
  CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
  CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
  CPoint operator-() const { return CPoint(-x, -y); }
  operator LPPOINT() { return this; }
};

struct CSize : public tagSIZE {
  CSize() : tagSIZE{0, 0} {}
  CSize(LONG cx, LONG cy) : tagSIZE{cx, cy} {}
  CSize(SIZE s) : tagSIZE(s) {}
  bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

class CRect : public tagRECT {
public:
  CRect() : tagRECT{0, 0, 0, 0} {}
  CRect(LONG l, LONG t, LONG r, LONG b) : tagRECT{l, t, r, b} {}
  CRect(const RECT& r) : tagRECT(r) {}
  CRect(const RECT* r) : tagRECT(r != nullptr ? *r : RECT{}) {}
  CRect(POINT p, SIZE s) : tagRECT{p.x, p.y, p.x + s.cx, p.y + s.cy} {}
  CRect(POINT a, POINT b) : tagRECT{a.x, a.y, b.x, b.y} {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
  BOOL IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  BOOL PtInRect(POINT p) const { return ::PtInRect(this, p); }
  void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
  void SetRectEmpty() { *this = CRect(); }
  void CopyRect(const RECT* r) { *this = CRect(r); }
  BOOL EqualRect(const RECT* r) const { return ::EqualRect(this, r); }
  void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
  void InflateRect(int l, int t, int r, int b) {
    left -= l;
    top -= t;
    right += r;
    bottom += b;
  }
  void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
  void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
  void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
  void OffsetRect(POINT p) { ::OffsetRect(this, p.x, p.y); }
  void MoveToX(int x) {
    right = x + Width();
    left = x;
  }
  void MoveToY(int y) {
    bottom = y + Height();
    top = y;
  }
  void MoveToXY(int x, int y) {
    MoveToX(x);
    MoveToY(y);
  }
  void NormalizeRect() {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
  }
  BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
  BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }
  bool operator==(const RECT& r) const { return ::EqualRect(this, &r) != 0; }
  bool operator!=(const RECT& r) const { return !(*this == r); }
  // Two rectangles compare through this exact match: with the RECT form alone, C++20 finds the written
  // and the reversed comparison equally good.
  bool operator==(const CRect& r) const { return ::EqualRect(this, &r) != 0; }
  bool operator!=(const CRect& r) const { return !(*this == r); }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};

// ---------------------------------------------------------------------------------------------------------
// Message maps.

class CCmdTarget;
class CWnd;
typedef BOOL (*AFX_PMSG_INVOKE)(CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // the window message (WM_COMMAND and WM_NOTIFY entries also have a code and ids)
  UINT nCode;
  UINT nID;
  UINT nLastID;
  AFX_PMSG_INVOKE pfn;  // calls the handler; FALSE when it left the message unhandled
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Reflected messages: a control's own map sees its notifications to the parent at WM_REFLECT_BASE + msg.
#define WM_REFLECT_BASE 0xBC00
#define CN_COMMAND 0

#define DECLARE_MESSAGE_MAP()                   \
protected:                                      \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    [[maybe_unused]] typedef theClass ThisClass;                                    \
    typedef baseClass TheBaseClass;                                                 \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                       \
  { 0, 0, 0, 0, nullptr }                                                                       \
  }                                                                                             \
  ;                                                                                             \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                           \
  }

#define RV_MSG_ENTRY(msg, code, id, last, body)                                         \
  {UINT(msg), UINT(code), UINT(id), UINT(last),                                         \
   [](CCmdTarget* rvTarget, [[maybe_unused]] UINT rvId, [[maybe_unused]] WPARAM wParam, \
      [[maybe_unused]] LPARAM lParam, [[maybe_unused]] LRESULT* pResult) -> BOOL {      \
     [[maybe_unused]] ThisClass* rvThis = static_cast<ThisClass*>(rvTarget);            \
     body                                                                               \
   }},

#define RV_ON_VOID(msg, call) RV_MSG_ENTRY(msg, 0, 0, 0, rvThis->call; return TRUE;)
#define RV_ON_RESULT(msg, call) RV_MSG_ENTRY(msg, 0, 0, 0, *pResult = LRESULT(rvThis->call); return TRUE;)

#define ON_WM_CREATE() RV_ON_RESULT(WM_CREATE, OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)))
#define ON_WM_DESTROY() RV_ON_VOID(WM_DESTROY, OnDestroy())
#define ON_WM_NCDESTROY() RV_ON_VOID(WM_NCDESTROY, OnNcDestroy())
#define ON_WM_CLOSE() RV_ON_VOID(WM_CLOSE, OnClose())
#define ON_WM_PAINT() RV_ON_VOID(WM_PAINT, OnPaint())
#define ON_WM_NCPAINT() RV_ON_VOID(WM_NCPAINT, OnNcPaint())
#define ON_WM_ERASEBKGND() RV_ON_RESULT(WM_ERASEBKGND, OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam))))
#define ON_WM_SIZE() RV_ON_VOID(WM_SIZE, OnSize(UINT(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))
#define ON_WM_MOVE() RV_ON_VOID(WM_MOVE, OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))
#define ON_WM_TIMER() RV_ON_VOID(WM_TIMER, OnTimer(UINT_PTR(wParam)))
#define ON_WM_SHOWWINDOW() RV_ON_VOID(WM_SHOWWINDOW, OnShowWindow(BOOL(wParam), UINT(lParam)))
#define ON_WM_ENABLE() RV_ON_VOID(WM_ENABLE, OnEnable(BOOL(wParam)))
#define ON_WM_SETFOCUS() RV_ON_VOID(WM_SETFOCUS, OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
#define ON_WM_KILLFOCUS() RV_ON_VOID(WM_KILLFOCUS, OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))))
#define ON_WM_ACTIVATE()  \
  RV_ON_VOID(WM_ACTIVATE, \
             OnActivate(UINT(LOWORD(wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), BOOL(HIWORD(wParam))))
#define RV_MOUSE(msg, fn) RV_ON_VOID(msg, fn(UINT(wParam), CPoint(lParam)))
#define ON_WM_LBUTTONDOWN() RV_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() RV_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() RV_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() RV_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() RV_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MBUTTONDOWN() RV_MOUSE(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() RV_MOUSE(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEMOVE() RV_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_NCLBUTTONDOWN() RV_MOUSE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCRBUTTONDOWN() RV_MOUSE(WM_NCRBUTTONDOWN, OnNcRButtonDown)
#define ON_WM_NCMBUTTONDOWN() RV_MOUSE(WM_NCMBUTTONDOWN, OnNcMButtonDown)
#define ON_WM_NCMOUSEMOVE() RV_MOUSE(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_MOUSEWHEEL() \
  RV_ON_RESULT(WM_MOUSEWHEEL, OnMouseWheel(UINT(LOWORD(wParam)), short(HIWORD(wParam)), CPoint(lParam)))
#define ON_WM_NCHITTEST() RV_ON_RESULT(WM_NCHITTEST, OnNcHitTest(CPoint(lParam)))
#define ON_WM_NCACTIVATE() RV_ON_RESULT(WM_NCACTIVATE, OnNcActivate(BOOL(wParam)))
#define ON_WM_NCCALCSIZE() \
  RV_ON_VOID(WM_NCCALCSIZE, OnNcCalcSize(BOOL(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)))
#define RV_KEY(msg, fn) RV_ON_VOID(msg, fn(UINT(wParam), UINT(LOWORD(lParam)), UINT(HIWORD(lParam))))
#define ON_WM_KEYDOWN() RV_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() RV_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() RV_KEY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() RV_KEY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_GETDLGCODE() RV_ON_RESULT(WM_GETDLGCODE, OnGetDlgCode())
#define ON_WM_SETCURSOR()                                                                                        \
  RV_ON_RESULT(WM_SETCURSOR, OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), UINT(LOWORD(lParam)), \
                                         UINT(HIWORD(lParam))))
#define RV_SCROLL(msg, fn)                                       \
  RV_ON_VOID(msg, fn(UINT(LOWORD(wParam)), UINT(HIWORD(wParam)), \
                     reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)))))
#define ON_WM_HSCROLL() RV_SCROLL(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() RV_SCROLL(WM_VSCROLL, OnVScroll)
#define ON_WM_CTLCOLOR()                                                                                    \
  RV_MSG_ENTRY(WM_CTLCOLOREDIT, 0, 0, 0,                                                                    \
               *pResult = reinterpret_cast<LRESULT>(                                                        \
                   rvThis->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),                       \
                                      CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), CTLCOLOR_EDIT));    \
               return TRUE;)                                                                                \
  RV_MSG_ENTRY(WM_CTLCOLORSTATIC, 0, 0, 0,                                                                  \
               *pResult = reinterpret_cast<LRESULT>(                                                        \
                   rvThis->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),                       \
                                      CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), CTLCOLOR_STATIC));  \
               return TRUE;)                                                                                \
  RV_MSG_ENTRY(WM_CTLCOLORLISTBOX, 0, 0, 0,                                                                 \
               *pResult = reinterpret_cast<LRESULT>(                                                        \
                   rvThis->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),                       \
                                      CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), CTLCOLOR_LISTBOX)); \
               return TRUE;)                                                                                \
  RV_MSG_ENTRY(WM_CTLCOLORDLG, 0, 0, 0,                                                                     \
               *pResult = reinterpret_cast<LRESULT>(                                                        \
                   rvThis->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),                       \
                                      CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), CTLCOLOR_DLG));     \
               return TRUE;)
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#define ON_WM_DRAWITEM() RV_ON_VOID(WM_DRAWITEM, OnDrawItem(int(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)))
#define ON_WM_MEASUREITEM() \
  RV_ON_VOID(WM_MEASUREITEM, OnMeasureItem(int(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)))
#define ON_WM_SYSCOLORCHANGE() RV_ON_VOID(WM_SYSCOLORCHANGE, OnSysColorChange())
#define ON_WM_HELPINFO() RV_ON_RESULT(WM_HELP, OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)))
#define ON_WM_CONTEXTMENU() \
  RV_ON_VOID(WM_CONTEXTMENU, OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam)))
#define ON_WM_CAPTURECHANGED() \
  RV_ON_VOID(WM_CAPTURECHANGED, OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))))
#define ON_WM_CANCELMODE() RV_ON_VOID(0x001F, OnCancelMode())
#define ON_WM_GETMINMAXINFO() RV_ON_VOID(WM_GETMINMAXINFO, OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)))
#define ON_WM_INITMENUPOPUP()                                                                      \
  RV_ON_VOID(WM_INITMENUPOPUP, OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), \
                                               UINT(LOWORD(lParam)), BOOL(HIWORD(lParam))))
#define ON_WM_SETTINGCHANGE()

#define ON_MESSAGE(msg, fn) RV_MSG_ENTRY(msg, 0, 0, 0, *pResult = rvThis->fn(wParam, lParam); return TRUE;)
#define ON_COMMAND(id, fn) RV_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, rvThis->fn(); return TRUE;)
#define ON_COMMAND_RANGE(id, last, fn) RV_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, last, rvThis->fn(rvId); return TRUE;)
#define ON_COMMAND_EX(id, fn) RV_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id, return rvThis->fn(rvId);)
#define ON_CONTROL(code, id, fn) RV_MSG_ENTRY(WM_COMMAND, code, id, id, rvThis->fn(); return TRUE;)
#define ON_CONTROL_RANGE(code, id, last, fn) RV_MSG_ENTRY(WM_COMMAND, code, id, last, rvThis->fn(rvId); return TRUE;)
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
#define ON_STN_DBLCLK(id, fn) ON_CONTROL(STN_DBLCLK, id, fn)
#define ON_NOTIFY(code, id, fn) \
  RV_MSG_ENTRY(WM_NOTIFY, code, id, id, rvThis->fn(reinterpret_cast<NMHDR*>(lParam), pResult); return TRUE;)
#define ON_NOTIFY_RANGE(code, id, last, fn) \
  RV_MSG_ENTRY(WM_NOTIFY, code, id, last, rvThis->fn(rvId, reinterpret_cast<NMHDR*>(lParam), pResult); return TRUE;)
#define ON_NOTIFY_EX(code, id, fn) \
  RV_MSG_ENTRY(WM_NOTIFY, code, id, id, return rvThis->fn(rvId, reinterpret_cast<NMHDR*>(lParam), pResult);)
#define ON_NOTIFY_EX_RANGE(code, id, last, fn) \
  RV_MSG_ENTRY(WM_NOTIFY, code, id, last, return rvThis->fn(rvId, reinterpret_cast<NMHDR*>(lParam), pResult);)
#define ON_NOTIFY_REFLECT(code, fn)                                                                            \
  RV_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, rvThis->fn(reinterpret_cast<NMHDR*>(lParam), pResult); \
               return TRUE;)
#define ON_NOTIFY_REFLECT_EX(code, fn) \
  RV_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0, return rvThis->fn(reinterpret_cast<NMHDR*>(lParam), pResult);)
#define ON_CONTROL_REFLECT(code, fn) RV_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, rvThis->fn(); return TRUE;)
#define ON_CONTROL_REFLECT_EX(code, fn) RV_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, return rvThis->fn();)
#define ON_EN_CHANGE_REFLECT(fn) ON_CONTROL_REFLECT(EN_CHANGE, fn)
#define ON_WM_CTLCOLOR_REFLECT()                                                                       \
  RV_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOREDIT, 0, 0, 0,                                             \
               *pResult = reinterpret_cast<LRESULT>(                                                   \
                   rvThis->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), CTLCOLOR_EDIT));   \
               return *pResult != 0;)                                                                  \
  RV_MSG_ENTRY(WM_REFLECT_BASE + WM_CTLCOLORSTATIC, 0, 0, 0,                                           \
               *pResult = reinterpret_cast<LRESULT>(                                                   \
                   rvThis->CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), CTLCOLOR_STATIC)); \
               return *pResult != 0;)

class CDC;
class CRgn;
class CMenu;
class CScrollBar;
class CDataExchange;
class CFont;
struct NCCALCSIZE_PARAMS;

// The base of every object that receives commands: the message map machinery.
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

public:
  // Routes a command or notification (WM_COMMAND with nCode, or WM_NOTIFY with the code in the high
  // word and the NMHDR* in extra) through the message map; TRUE when a handler took it.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo);
  virtual const AFX_MSGMAP* GetMessageMap() const { return GetThisMessageMap(); }
  static const AFX_MSGMAP* GetThisMessageMap();
  // Walks the maps of the class and its bases for an entry of the message (and code and id).
  BOOL rvDispatch(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

// The current message of the window procedure (what Default passes on).
const MSG* AfxGetCurrentMessage();

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd;
  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }
  // The window object of a handle: its own, or a wrapper kept until the window is destroyed; null for null
  // or a dead handle.
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd);
  BOOL Attach(HWND hwnd);
  HWND Detach();
  // Makes this object the one that receives the window's messages (after its own window is given up).
  BOOL SubclassWindow(HWND hwnd);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                      void* context = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id, LPVOID param = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width, int height,
                HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual void PreSubclassWindow() {}
  virtual void PostNcDestroy() {}
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A control's chance to handle its own notification before its parent (reflection); TRUE when it did.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual void DoDataExchange(CDataExchange*) {}
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  LRESULT Default();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

  // Relations.
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* parent);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner) { m_owner = owner != nullptr ? owner->m_hWnd : nullptr; }
  CWnd* GetDlgItem(int id) const;
  void GetDlgItem(int id, HWND* out) const { *out = ::GetDlgItem(m_hWnd, id); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  int SetDlgCtrlID(int id) { return int(::SetWindowLongPtrW(m_hWnd, GWLP_ID, id)); }
  CWnd* GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
  CWnd* GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
  BOOL IsChild(const CWnd* window) const { return window != nullptr && ::IsChild(m_hWnd, window->m_hWnd); }
  CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;

  // Text.
  void SetWindowText(LPCTSTR text) { ::SetWindowTextW(m_hWnd, text); }
  int GetWindowText(LPTSTR text, int max) const { return ::GetWindowTextW(m_hWnd, text, max); }
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
  void SetDlgItemText(int id, LPCTSTR text) { ::SetDlgItemTextW(m_hWnd, id, text); }
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const {
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
  }
  void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
  UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
  void CheckRadioButton(int first, int last, int check);
  int GetCheckedRadioButton(int first, int last) const;

  // Style and state.
  DWORD GetStyle() const { return DWORD(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return DWORD(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }  // TRUE when it was disabled
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
  CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }  // the window that had the focus
  static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
  // The caret (one for the process, see winwnd_rv.h).
  void CreateSolidCaret(int width, int height) { ::CreateCaret(m_hWnd, nullptr, width, height); }
  void HideCaret() { ::HideCaret(m_hWnd); }
  void ShowCaret() { ::ShowCaret(m_hWnd); }
  static void SetCaretPos(POINT point) { ::SetCaretPos(point.x, point.y); }
  CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }  // the window that was active
  static CWnd* GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
  BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
  CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
  static CWnd* GetCapture() { return FromHandle(::GetCapture()); }
  void BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

  // Geometry.
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
  }
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE) {
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
  }
  BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, after != nullptr ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
  }
  void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
  void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
  void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
  void ClientToScreen(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
  void ScreenToClient(LPRECT rect) const;
  void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    ::MapWindowPoints(m_hWnd, to != nullptr ? to->m_hWnd : nullptr, points, count);
  }
  void MapWindowPoints(CWnd* to, LPRECT rect) const { MapWindowPoints(to, reinterpret_cast<LPPOINT>(rect), 2); }
  CWnd* ChildWindowFromPoint(POINT point) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }
  static CWnd* WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }
  void CenterWindow(CWnd* alternate = nullptr);

  // Painting.
  void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
  void ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  // Counts the redraw and keeps its flags; TRUE.
  BOOL RedrawWindow(LPCRECT rect = nullptr, CRgn* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  int rvRedrawCount() const { return ::rvRedrawCount(m_hWnd); }
  UINT rvLastRedrawFlags() const { return ::rvLastRedrawFlags(m_hWnd); }
  void SetRedraw(BOOL redraw = TRUE) { SendMessage(WM_SETREDRAW, WPARAM(redraw), 0); }
  CDC* GetDC();
  CDC* GetWindowDC() { return GetDC(); }
  int ReleaseDC(CDC* dc);
  // Draws the window (and, with PRF_CHILDREN, its children at their places) into a device context.
  void Print(CDC* dc, DWORD flags) const;
  void PrintClient(CDC* dc, DWORD flags) const {
    SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(rvDcHandle(dc)), flags);
  }

  // Fonts, icons, menus, scroll bars, timers.
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  HICON SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
  }
  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* menu);
  CMenu* GetSystemMenu(BOOL) const { return nullptr; }
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr) { return ::SetTimer(m_hWnd, id, elapse, proc); }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
  int SetScrollPos(int bar, int pos, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, bar, pos, redraw); }
  int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
  void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE) {
    ::SetScrollRange(m_hWnd, bar, minPos, maxPos, redraw);
  }
  BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE) {
    return ::SetScrollInfo(m_hWnd, bar, info, redraw) != 0 || info != nullptr;
  }
  BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
  void ShowScrollBar(UINT bar, BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, int(bar), show); }
  virtual CScrollBar* GetScrollBarCtrl(int) const { return nullptr; }
  BOOL EnableToolTips(BOOL enable = TRUE) {
    m_toolTips = enable;
    return TRUE;
  }
  BOOL rvToolTipsEnabled() const { return m_toolTips; }
  void DragAcceptFiles(BOOL = TRUE) {}
  BOOL OpenClipboard() { return ::OpenClipboard(m_hWnd); }

  // The font: the default cell is rvCharWidth pixels wide, which is also the average width.
  static constexpr int rvCharWidth = kRvDefaultCharWidth;
  static int rvTextWidth(const CString& text) { return text.GetLength() * rvCharWidth; }

  // Default handlers: each passes its message to the window class (Default()).
protected:
  afx_msg int OnCreate(LPCREATESTRUCT) { return int(Default()); }
  afx_msg void OnDestroy() { Default(); }
  afx_msg void OnNcDestroy();
  afx_msg void OnClose() { Default(); }
  afx_msg void OnPaint() { Default(); }
  afx_msg void OnNcPaint() { Default(); }
  afx_msg BOOL OnEraseBkgnd(CDC*) { return BOOL(Default()); }
  afx_msg void OnSize(UINT, int, int) { Default(); }
  afx_msg void OnMove(int, int) { Default(); }
  afx_msg void OnTimer(UINT_PTR) { Default(); }
  afx_msg void OnShowWindow(BOOL, UINT) { Default(); }
  afx_msg void OnEnable(BOOL) { Default(); }
  afx_msg void OnSetFocus(CWnd*) { Default(); }
  afx_msg void OnKillFocus(CWnd*) { Default(); }
  afx_msg void OnActivate(UINT, CWnd*, BOOL) { Default(); }
  afx_msg void OnLButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnLButtonUp(UINT, CPoint) { Default(); }
  afx_msg void OnLButtonDblClk(UINT, CPoint) { Default(); }
  afx_msg void OnRButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnRButtonUp(UINT, CPoint) { Default(); }
  afx_msg void OnMButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnMButtonUp(UINT, CPoint) { Default(); }
  afx_msg void OnMouseMove(UINT, CPoint) { Default(); }
  afx_msg void OnNcLButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnNcRButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnNcMButtonDown(UINT, CPoint) { Default(); }
  afx_msg void OnNcMouseMove(UINT, CPoint) { Default(); }
  afx_msg BOOL OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
  afx_msg LRESULT OnNcHitTest(CPoint) { return Default(); }
  afx_msg BOOL OnNcActivate(BOOL) { return BOOL(Default()); }
  afx_msg void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
  afx_msg void OnKeyDown(UINT, UINT, UINT) { Default(); }
  afx_msg void OnKeyUp(UINT, UINT, UINT) { Default(); }
  afx_msg void OnChar(UINT, UINT, UINT) { Default(); }
  afx_msg void OnSysKeyDown(UINT, UINT, UINT) { Default(); }
  afx_msg UINT OnGetDlgCode() { return UINT(Default()); }
  afx_msg BOOL OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
  afx_msg void OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
  afx_msg void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
  afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
  afx_msg void OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
  afx_msg void OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
  afx_msg void OnSysColorChange() { Default(); }
  afx_msg BOOL OnHelpInfo(HELPINFO*) { return BOOL(Default()); }
  afx_msg void OnContextMenu(CWnd*, CPoint) { Default(); }
  afx_msg void OnCaptureChanged(CWnd*) { Default(); }
  afx_msg void OnCancelMode() { Default(); }
  afx_msg void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
  afx_msg void OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }

  static const AFX_MSGMAP* GetThisMessageMap();
  const AFX_MSGMAP* GetMessageMap() const override { return GetThisMessageMap(); }
  friend class CCmdTarget;

public:
  // The class of the window a default-constructed object of this class makes for itself.
  explicit CWnd(LPCWSTR className);
  WNDPROC m_pfnSuper = nullptr;  // the class procedure behind this object
  static HDC rvDcHandle(CDC* dc);
  // Wraps a window that belongs to no object, giving up the object's own window.
  void rvWrap(HWND hwnd);

private:
  void makeOwnWindow(LPCWSTR className);
  friend LRESULT rvAfxWndProc(HWND, UINT, WPARAM, LPARAM);
  HWND m_owner = nullptr;
  BOOL m_toolTips = FALSE;
  bool m_unborn = false;  // the object's own window, not yet created by Create
};

LRESULT rvAfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The object class that CWnd::FromHandle makes for a window of a window class without an object of its own
// (an "Edit" gets a CEdit ...), so that the customary cast of GetDlgItem's result to the control's class
// holds.
void rvAfxRegisterWrapperClass(LPCWSTR windowClass, CWnd* (*make)());

class CRgn;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

public:
  CView() : CWnd(u"AfxFrameOrView") {}
  virtual void OnDraw(CDC*) {}

protected:
  explicit CView(LPCWSTR className) : CWnd(className) {}
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()
};

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)

public:
  CControlBar() : CWnd(u"AfxControlBar") {}
  BOOL IsVisible() const { return m_visible; }
  BOOL IsFloating() const { return m_floating; }
  CPoint rvFloatPoint() const { return m_floatPoint; }
  DWORD rvFloatStyle() const { return m_floatStyle; }
  BOOL rvDelayed() const { return m_delayed; }

private:
  friend class CFrameWnd;
  BOOL m_visible = FALSE;
  BOOL m_floating = FALSE;
  BOOL m_delayed = FALSE;
  CPoint m_floatPoint;
  DWORD m_floatStyle = 0;
};

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)

public:
  CFrameWnd() : CWnd(u"AfxFrameOrView") {}
  // Modal states nest: the first begin disables the frame, the last end enables it again. An end
  // without a begin does nothing.
  void BeginModalState();
  void EndModalState();
  BOOL InModalState() const { return m_modalDepth > 0; }
  int rvModalDepth() const { return m_modalDepth; }
  // How many times BeginModalState was called on the frame.
  int rvModalBegins() const { return m_modalBegins; }

  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  void FloatControlBar(CControlBar* bar, CPoint point, DWORD style);

private:
  int m_modalDepth = 0;
  int m_modalBegins = 0;
};

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)

public:
  BOOL m_bAutoDelete = TRUE;
  CWnd* m_pMainWnd = nullptr;
  virtual BOOL InitInstance() { return FALSE; }
  virtual int ExitInstance() { return 0; }
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Dispatches one queued message through PreTranslateMessage; FALSE when none was queued.
  virtual BOOL PumpMessage();
};

// Dispatches every queued message through the PreTranslateMessage chain of the target windows.
void AfxPumpMessages();
