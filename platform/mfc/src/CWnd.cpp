// Windows of the MFC stand-in: handles, texts, enabled state, the active and focus windows, frames,
// control bars, combo boxes and icons.
#include <map>
#include <memory>
#include <utility>

#include "afxwin_rv.h"

namespace {

std::map<HWND, CWnd*>& windows() {
  static std::map<HWND, CWnd*> map;
  return map;
}
HWND gActive = nullptr;
HWND gFocus = nullptr;

// Icon handles live until the process ends, as icons of loaded modules do.
std::map<std::pair<HINSTANCE, UINT>, std::unique_ptr<HICON__>>& icons() {
  static std::map<std::pair<HINSTANCE, UINT>, std::unique_ptr<HICON__>> map;
  return map;
}

}  // namespace

CWnd::CWnd() : m_hWnd(new HWND__{}) { windows()[m_hWnd] = this; }

CWnd::~CWnd() {
  windows().erase(m_hWnd);
  if (gActive == m_hWnd) gActive = nullptr;
  if (gFocus == m_hWnd) gFocus = nullptr;
  delete m_hWnd;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  auto it = windows().find(hwnd);
  return it == windows().end() ? nullptr : it->second;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  BOOL wasDisabled = !m_enabled;
  m_enabled = enable ? TRUE : FALSE;
  return wasDisabled;
}

CWnd* CWnd::SetActiveWindow() {
  CWnd* previous = FromHandle(gActive);
  gActive = m_hWnd;
  return previous;
}

CWnd* CWnd::SetFocus() {
  CWnd* previous = FromHandle(gFocus);
  gFocus = m_hWnd;
  return previous;
}

BOOL CWnd::RedrawWindow(LPCRECT, CRgn*, UINT flags) {
  ++m_redraws;
  m_redrawFlags = flags;
  return TRUE;
}

HWND GetActiveWindow() { return gActive; }
HWND GetFocus() { return gFocus; }

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXEDGE: return 2;
    case SM_CXVSCROLL: return 17;
    default: return 0;
  }
}

void CFrameWnd::BeginModalState() {
  ++m_modalBegins;
  if (m_modalDepth++ == 0) EnableWindow(FALSE);
}

void CFrameWnd::EndModalState() {
  if (m_modalDepth == 0) return;
  if (--m_modalDepth == 0) EnableWindow(TRUE);
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
  if (bar == nullptr) return;
  bar->m_visible = show ? TRUE : FALSE;
  bar->m_delayed = delay ? TRUE : FALSE;
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD style) {
  if (bar == nullptr) return;
  bar->m_floating = TRUE;
  bar->m_visible = TRUE;
  bar->m_floatPoint = point;
  bar->m_floatStyle = style;
}

int CComboBox::AddString(LPCWSTR text) {
  m_items.emplace_back(text != nullptr ? text : u"");
  return int(m_items.size()) - 1;
}

int CComboBox::GetLBText(int index, CString& text) const {
  if (index < 0 || index >= GetCount()) return CB_ERR;
  text = m_items[size_t(index)];
  return text.GetLength();
}

int CComboBox::SetDroppedWidth(UINT width) {
  if (width > 0x7FFFFFFFu) return CB_ERR;
  m_droppedWidth = int(width);
  return m_droppedWidth;
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  ULONG_PTR value = reinterpret_cast<ULONG_PTR>(name);
  if (name == nullptr || value > 0xFFFF) return nullptr;
  std::unique_ptr<HICON__>& icon = icons()[{instance, UINT(value)}];
  if (!icon) icon = std::make_unique<HICON__>();
  return icon.get();
}

bool rvIconResource(HICON icon, HINSTANCE& module, UINT& id) {
  if (icon == nullptr) return false;
  for (const auto& [key, handle] : icons()) {
    if (handle.get() == icon) {
      module = key.first;
      id = key.second;
      return true;
    }
  }
  return false;
}
