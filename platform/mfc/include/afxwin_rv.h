#pragma once
// Windows of the MFC stand-in. There is no screen: a window is an object with a handle, a text, an
// enabled flag and a count of redraws; frames keep a nested modal state; combo boxes hold their items
// and drop-down width; control bars remember how their frame showed or floated them. The font of every
// window is a fixed cell font, so text widths are known exactly.
#include <map>
#include <vector>

#include "afxstr.h"
#include "windows.h"

struct HICON__ { int unused; };
typedef HICON__* HICON;
class CRgn;
struct tagRECT;
typedef const tagRECT* LPCRECT;

#ifndef MAKEINTRESOURCEW
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#endif

// Icons are resources: the handle stands for (module, resource id); the same pair gives the same handle.
// A name that is not an integer resource id gives null.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
// The module and id of an icon handle; false for a handle LoadIconW did not give.
bool rvIconResource(HICON icon, HINSTANCE& module, UINT& id);

#define RDW_INVALIDATE 0x0001
#define RDW_ERASE 0x0004
#define RDW_UPDATENOW 0x0100

#define SM_CXVSCROLL 2
#define SM_CXEDGE 45
// SM_CXEDGE is 2 and SM_CXVSCROLL 17 pixels, as on a display of 96 dots per inch.
int GetSystemMetrics(int index);

#define CB_ERR (-1)

struct CPoint {
  LONG x = 0;
  LONG y = 0;
  CPoint() = default;
  CPoint(LONG px, LONG py) : x(px), y(py) {}
  bool operator==(const CPoint&) const = default;
};

class CWnd {
public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd;
  HWND GetSafeHwnd() const { return m_hWnd; }
  // The window object of a handle, or null.
  static CWnd* FromHandle(HWND hwnd);

  void SetWindowText(LPCWSTR text) { m_text = text != nullptr ? text : u""; }
  void GetWindowText(CString& text) const { text = m_text; }
  BOOL EnableWindow(BOOL enable);  // returns TRUE when the window was disabled before
  BOOL IsWindowEnabled() const { return m_enabled; }
  CWnd* SetActiveWindow();  // returns the window that was active
  CWnd* SetFocus();         // returns the window that had the focus
  // Counts the redraw and keeps its flags; TRUE.
  BOOL RedrawWindow(LPCRECT rect = nullptr, CRgn* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  int rvRedrawCount() const { return m_redraws; }
  UINT rvLastRedrawFlags() const { return m_redrawFlags; }

  // The font: every character is a cell of rvCharWidth pixels, which is also the average width.
  static constexpr int rvCharWidth = 7;
  static int rvTextWidth(const CString& text) { return text.GetLength() * rvCharWidth; }

private:
  CString m_text;
  BOOL m_enabled = TRUE;
  int m_redraws = 0;
  UINT m_redrawFlags = 0;
};

HWND GetActiveWindow();
HWND GetFocus();

class CView : public CWnd {};

class CControlBar : public CWnd {
public:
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
public:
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

class CComboBox : public CWnd {
public:
  int AddString(LPCWSTR text);  // index of the new item
  int GetCount() const { return int(m_items.size()); }
  int GetLBText(int index, CString& text) const;  // length, or CB_ERR for a bad index
  int SetDroppedWidth(UINT width);                // the new width, or CB_ERR
  int GetDroppedWidth() const { return m_droppedWidth; }
  void ResetContent() { m_items.clear(); }

private:
  std::vector<CString> m_items;
  int m_droppedWidth = 0;
};

// An extended combo box: its image list as far as the width of its images.
class CComboBoxEx : public CComboBox {
public:
  void rvSetImages(int count, int width) {
    m_imageCount = count;
    m_imageWidth = width;
  }
  int rvImageCount() const { return m_imageCount; }
  int rvImageWidth() const { return m_imageWidth; }

private:
  int m_imageCount = 0;
  int m_imageWidth = 0;
};
