// The tool window: caption buttons, auto hide, collapse and expand.
#include "RvUiToolDialog.h"

#include "RvUiDialog.h"
#include "aced.h"
#include "commctrl.h"
#include "dwmapi.h"
#include "rvbsServices.h"

IMPLEMENT_DYNAMIC(CRvUiToolDialog, CAcUiDialog)

#ifndef SM_CXSMSIZE
#define SM_CXSMSIZE 52  // the width of the small caption buttons
#endif

namespace rvui_tool {

constexpr int kIconSize = 16;
constexpr int kPinFromRight = 41;  // plus the small caption button and the border
constexpr int kHelpFromRight = 22;
constexpr int kHelpStep = 19;     // the help button stands this far right of the pin
constexpr int kStripWidth = 300;  // the collapsed window: a caption strip
constexpr int kStripExtraHeight = 15;
constexpr UINT kPinOnIcon = 3011;
constexpr UINT kPinOffIcon = 3008;
constexpr UINT kHelpIcon = 3010;
constexpr int kPinOnImage = 0, kPinOffImage = 1, kHelpImage = 2;

}  // namespace rvui_tool

BEGIN_MESSAGE_MAP(CRvUiToolDialog, CAcUiDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnAcadKeepFocus)
ON_WM_MOUSEMOVE()
ON_WM_NCMOUSEMOVE()
ON_WM_NCPAINT()
ON_WM_NCACTIVATE()
ON_WM_NCLBUTTONDOWN()
ON_BN_CLICKED(kRvUiHelpButtonId, OnHelp)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CRvUiToolDialog::CRvUiToolDialog(CWnd* parent) : CAcUiDialog(UINT(0), parent, nullptr) { m_pParentWnd = parent; }

BOOL CRvUiToolDialog::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  GetWindowRect(&m_restoreRect);
  // Classic frames: the caption buttons are painted into the non-client area.
  DWORD disabled = 1;
  DwmSetWindowAttribute(m_hWnd, DWMWA_NCRENDERING_POLICY, &disabled, sizeof(disabled));
  m_icons.DeleteImageList();
  m_icons.Create(rvui_tool::kIconSize, rvui_tool::kIconSize, ILC_MASK, 3, 0);
  for (UINT id : {rvui_tool::kPinOnIcon, rvui_tool::kPinOffIcon, rvui_tool::kHelpIcon})
    m_icons.Add(::LoadIconW(rvbsGetInstance(), MAKEINTRESOURCEW(id)));
  return TRUE;
}

void CRvUiToolDialog::SetAutoHide(BOOL on) {
  m_autoHide = on;
  if (on) GetWindowRect(&m_restoreRect);
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

CRect CRvUiToolDialog::rvPinRect() const {
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  int x = window.Width() - ::GetSystemMetrics(SM_CXSMSIZE) - ::GetSystemMetrics(SM_CXBORDER) - rvui_tool::kPinFromRight;
  if (m_helpTopic.IsEmpty()) x += rvui_tool::kHelpStep;
  int y = (window.Height() - client.Height() - rvui_tool::kIconSize) / 2;
  return CRect(x, y, x + rvui_tool::kIconSize, y + rvui_tool::kIconSize);
}

CRect CRvUiToolDialog::rvHelpRect() const {
  CRect window, client;
  GetWindowRect(&window);
  GetClientRect(&client);
  int x =
      window.Width() - ::GetSystemMetrics(SM_CXBORDER) - ::GetSystemMetrics(SM_CXSMSIZE) - rvui_tool::kHelpFromRight;
  int y = (window.Height() - client.Height() - rvui_tool::kIconSize) / 2;
  return CRect(x, y, x + rvui_tool::kIconSize, y + rvui_tool::kIconSize);
}

void CRvUiToolDialog::drawCaptionButtons() {
  if (m_icons.GetSafeHandle() == nullptr) return;
  CDC* dc = GetWindowDC();
  if (dc == nullptr) return;
  CRect pin = rvPinRect();
  m_icons.Draw(dc, m_autoHide ? rvui_tool::kPinOnImage : rvui_tool::kPinOffImage, pin.TopLeft(), ILD_TRANSPARENT);
  if (!m_helpTopic.IsEmpty()) m_icons.Draw(dc, rvui_tool::kHelpImage, rvHelpRect().TopLeft(), ILD_TRANSPARENT);
  ReleaseDC(dc);
}

void CRvUiToolDialog::OnNcPaint() {
  Default();
  drawCaptionButtons();
}

BOOL CRvUiToolDialog::OnNcActivate(BOOL active) {
  m_expanded = active ? 1 : 0;
  BOOL result = CAcUiDialog::OnNcActivate(active);
  drawCaptionButtons();
  return result;
}

void CRvUiToolDialog::OnNcLButtonDown(UINT hitTest, CPoint point) {
  CRect window;
  GetWindowRect(&window);
  CPoint at(point.x - window.left, point.y - window.top);
  CRect pin = rvPinRect();
  if (pin.PtInRect(at)) {
    m_autoHide = !m_autoHide;
    if (m_autoHide) m_restoreRect = window;
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  } else if (!m_helpTopic.IsEmpty()) {
    CRect help = pin;
    help.OffsetRect(rvui_tool::kHelpStep, 1);
    if (help.PtInRect(at)) OnHelp();
  }
  CAcUiDialog::OnNcLButtonDown(hitTest, point);
}

LRESULT CRvUiToolDialog::OnAcadKeepFocus(WPARAM, LPARAM) {
  if (m_expanded == 0) return 0;
  CRect window;
  GetWindowRect(&window);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  if (window.PtInRect(cursor)) return TRUE;
  m_expanded = 0;
  if (CWnd* frame = acedGetAcadFrame()) frame->SetFocus();
  if (m_autoHide) {
    m_restoreRect = window;
    MoveWindow(window.right - rvui_tool::kStripWidth, window.top, rvui_tool::kStripWidth,
               ::GetSystemMetrics(SM_CYSMCAPTION) + rvui_tool::kStripExtraHeight);
  }
  return 0;
}

void CRvUiToolDialog::expand() {
  if (m_expanded != 0) return;
  m_expanded = 1;
  if (m_autoHide) MoveWindow(&m_restoreRect);
  SetFocus();
}

void CRvUiToolDialog::OnMouseMove(UINT flags, CPoint point) {
  expand();
  CAcUiDialog::OnMouseMove(flags, point);
}

void CRvUiToolDialog::OnNcMouseMove(UINT hitTest, CPoint point) {
  expand();
  CAcUiDialog::OnNcMouseMove(hitTest, point);
}

void CRvUiToolDialog::OnHelp() { rvUiOpenHelp(m_hWnd, m_helpTopic); }

BOOL CRvUiToolDialog::OnHelpInfo(HELPINFO*) {
  OnHelp();
  return TRUE;
}
