#pragma once
// Window records of the headless window manager (internal to the Windows stand-in).
#include <memory>
#include <string>
#include <vector>

#include "rvgdi.h"
#include "windows.h"

namespace rv::wnd {

// The state a window class keeps per window (a list view's items, an edit's text and selection ...).
struct ClassData {
  virtual ~ClassData() = default;
};

struct Timer {
  UINT_PTR id;
  UINT elapse;
  ULONGLONG due;
  TIMERPROC proc;
};

struct Window {
  HWND handle = nullptr;
  std::u16string className;
  WNDPROC proc = nullptr;
  HWND parent = nullptr;       // the parent of a child, the owner of a top-level window
  std::vector<HWND> children;  // in creation (z and tab) order
  DWORD style = 0;
  DWORD exStyle = 0;
  UINT_PTR id = 0;
  RECT rect{};  // parent's client coordinates for a child, screen coordinates otherwise
  std::u16string text;
  HFONT font = nullptr;
  LONG_PTR userData = 0;
  LONG_PTR msgResult = 0;
  HMENU menu = nullptr;
  HICON icons[2] = {nullptr, nullptr};
  std::unique_ptr<ClassData> data;
  std::vector<Timer> timers;
  SCROLLINFO scroll[2]{};
  bool scrollShown[2] = {false, false};
  bool invalid = false;
  int redraws = 0;
  UINT redrawFlags = 0;
  bool redrawOff = false;  // WM_SETREDRAW FALSE
  std::shared_ptr<RvGdiRecording> picture;
};

Window* find(HWND window);
bool isChildStyle(const Window& w);
// Destroys the caret when the window owns it (the window is being destroyed).
void caretWindowDestroyed(HWND window);

// The class state of a window, made on first use.
template <class T>
T& data(HWND window) {
  Window* w = find(window);
  if (w->data == nullptr) w->data = std::make_unique<T>();
  return static_cast<T&>(*w->data);
}

// Sends WM_NOTIFY with the header filled in from the window to its parent.
LRESULT notifyParent(HWND window, NMHDR& header, UINT code);
// Sends WM_COMMAND with the notification code to the parent.
void commandParent(HWND window, UINT code);

// The picture a window's device context draws into, made on first use at the client size.
std::shared_ptr<RvGdiRecording> windowSurface(HWND window, bool fresh);

// The built-in classes of controls (controls.cpp and friends).
void registerControlClasses();

// Text helpers shared by the controls.
std::u16string textOf(LPCWSTR text);
std::u16string textOf(LPCWSTR text, int count);
LRESULT copyText(const std::u16string& text, LPWSTR buffer, int max);

}  // namespace rv::wnd

namespace rv::wnd {
HDC windowDc(HWND window, bool fresh);
// Records an image of an image list (a coloured square standing for the picture) at a rectangle.
BOOL recordImage(HDC dc, RECT rect, uintptr_t list, int index, COLORREF color);
void registerGenericClasses();
}  // namespace rv::wnd

namespace rv::wnd {

// The device context a control paints into: the one a WM_PRINTCLIENT or WM_PAINT brings in wParam, or a
// fresh paint of the window.
class PaintScope {
public:
  PaintScope(HWND window, WPARAM wParam) : m_window(window) {
    if (wParam != 0) {
      m_dc = reinterpret_cast<HDC>(wParam);
    } else {
      m_dc = BeginPaint(window, &m_ps);
      m_own = true;
    }
    m_saved = SaveDC(m_dc);
    Window* w = find(window);
    if (w != nullptr && w->font != nullptr) SelectObject(m_dc, w->font);
  }
  ~PaintScope() {
    RestoreDC(m_dc, m_saved);
    if (m_own) EndPaint(m_window, &m_ps);
  }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC dc() const { return m_dc; }

private:
  HWND m_window;
  HDC m_dc = nullptr;
  PAINTSTRUCT m_ps{};
  bool m_own = false;
  int m_saved = 0;
};

// Paints a control into the device context of a WM_PAINT or WM_PRINTCLIENT; 0.
inline LRESULT paintWith(HWND window, WPARAM wParam, void (*paint)(HWND, HDC)) {
  PaintScope scope(window, wParam);
  paint(window, scope.dc());
  return 0;
}

// The character cell of a window's font.
LONG charWidth(HWND window);
LONG lineHeight(HWND window);
std::u16string windowText(HWND window);
bool hasStyle(HWND window, DWORD style);
// Fills a rectangle with a system colour.
void fillSys(HDC dc, const RECT& r, int colorIndex);
void fillColor(HDC dc, const RECT& r, COLORREF color);
// One line of text in a rectangle, vertically centred, cut with an ellipsis.
void drawLabel(HDC dc, const std::u16string& text, RECT r, UINT align, COLORREF color);

}  // namespace rv::wnd
