// The cell tool tip: shown over a cell whose text does not fit, hidden as soon as the mouse leaves the
// cell, with clicks and keys handed on to the window underneath.
#include "RvUiToolTipCtrl.h"

namespace rvui_tooltip {

constexpr const char16_t* kClassName = u"RvUiToolTipCtrl";
constexpr UINT kSaveBitsClassStyle = 0x0800;  // the pop-up keeps the screen bits under it
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr DWORD kStyle = WS_POPUP | WS_BORDER;
constexpr int kTextMargin = 4;

bool registerClass() {
  WNDCLASSW existing{};
  HINSTANCE instance = AfxGetInstanceHandle();
  if (GetClassInfoW(instance, kClassName, &existing)) return true;
  WNDCLASSW wc{};
  wc.style = kSaveBitsClassStyle;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_INFOBK + 1));
  wc.lpszClassName = kClassName;
  return RegisterClassW(&wc) != 0;
}

// The non-client form of a button message, for a click that lands outside a window's client area.
UINT nonClientButton(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN: return WM_NCLBUTTONDOWN;
    case WM_RBUTTONDOWN: return WM_NCRBUTTONDOWN;
    default: return WM_NCMBUTTONDOWN;
  }
}

}  // namespace rvui_tooltip

IMPLEMENT_DYNAMIC(CRvUiToolTipCtrl, CWnd)

BEGIN_MESSAGE_MAP(CRvUiToolTipCtrl, CWnd)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CRvUiToolTipCtrl::CRvUiToolTipCtrl() {
  if (!rvui_tooltip::registerClass()) AfxThrowResourceException();
}

CRvUiToolTipCtrl::~CRvUiToolTipCtrl() {
  if (m_created) DestroyWindow();
}

BOOL CRvUiToolTipCtrl::Create(CWnd* owner) {
  m_owner = owner;
  m_created = CreateEx(rvui_tooltip::kExStyle, rvui_tooltip::kClassName, u"", rvui_tooltip::kStyle, CW_USEDEFAULT,
                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr) != FALSE;
  return m_created ? TRUE : FALSE;
}

BOOL CRvUiToolTipCtrl::Show(CRect rect, const CString& text, CFont* font) {
  if (!m_created || m_owner == nullptr) return FALSE;
  if (rect.IsRectEmpty() || IsWindowVisible() || ::GetFocus() == nullptr) return FALSE;
  m_tipRect = CRect(-1, -1, rect.Width() + 1, rect.Height());
  m_owner->ClientToScreen(&rect);
  CClientDC dc(this);
  if (font == nullptr) font = CFont::FromHandle(reinterpret_cast<HFONT>(m_owner->SendMessage(WM_GETFONT)));
  CFont* previous = font != nullptr ? dc.SelectObject(font) : nullptr;
  const CSize extent = dc.GetTextExtent(text);
  BOOL shown = FALSE;
  if (extent.cx + rvui_tooltip::kTextMargin + rect.left > rect.right) {
    SetWindowPos(nullptr, rect.left, rect.top, extent.cx + rvui_tooltip::kTextMargin, rect.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(1, 1, text);
    m_text = text;
    SetCapture();
    shown = TRUE;
  }
  if (previous != nullptr) dc.SelectObject(previous);
  return shown;
}

void CRvUiToolTipCtrl::Hide() {
  if (!m_created) return;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  ShowWindow(SW_HIDE);
  m_text.Empty();
}

CWnd* CRvUiToolTipCtrl::windowUnder(POINT screen) const {
  CWnd* under = CWnd::WindowFromPoint(screen);
  return under == nullptr || under->m_hWnd == m_hWnd ? m_owner : under;
}

void CRvUiToolTipCtrl::OnMouseMove(UINT flags, CPoint point) {
  if (m_tipRect.PtInRect(point)) return;
  Hide();
  ClientToScreen(&point);
  CWnd* under = windowUnder(point);
  if (under == nullptr) return;
  const LRESULT hit = under->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  if (hit == HTCLIENT) {
    under->ScreenToClient(&point);
    under->PostMessage(WM_MOUSEMOVE, flags, MAKELPARAM(point.x, point.y));
    return;
  }
  under->PostMessage(WM_NCMOUSEMOVE, WPARAM(hit), MAKELPARAM(point.x, point.y));
}

BOOL CRvUiToolTipCtrl::PreTranslateMessage(MSG* msg) {
  switch (msg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      Hide();
      if (m_owner != nullptr) m_owner->PostMessage(msg->message, msg->wParam, msg->lParam);
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      CPoint point(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
      ClientToScreen(&point);
      CWnd* under = windowUnder(point);
      Hide();
      if (under == nullptr) return TRUE;
      const LRESULT hit = under->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
      if (hit == HTCLIENT) {
        under->ScreenToClient(&point);
        under->PostMessage(msg->message, msg->wParam, MAKELPARAM(point.x, point.y));
      } else {
        under->PostMessage(rvui_tooltip::nonClientButton(msg->message), WPARAM(hit), MAKELPARAM(point.x, point.y));
      }
      return TRUE;
    }
    default:
      if (::GetFocus() != nullptr) return CWnd::PreTranslateMessage(msg);
      Hide();
      return TRUE;
  }
}
