// The colour button: index clamps, caption and swatch drawing, and the colour dialog on click.
#include "RvUiColorButton.h"

#include "RvBsDlgSelectColor.h"
#include "dbcolor.h"
#include "rvbsServices.h"

namespace rvui_colorbutton {

constexpr int kByBlock = 0;
constexpr int kByLayer = 256;
constexpr int kByEntity = 257;
constexpr int kLogicalSwatch = 255;
constexpr UINT kByLayerText = 1001, kByBlockText = 1002, kByEntityText = 1003, kIndexText = 1004;

bool isLogical(int c) { return c == kByBlock || c == kByLayer || c == kByEntity; }

}  // namespace rvui_colorbutton

COLORREF rvUiIndexColor(int index) {
  Adesk::UInt32 rgb = AcCmEntityColor::lookUpRGB(Adesk::UInt8(index));
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

BEGIN_MESSAGE_MAP(CRvUiColorButton, CButton)
ON_WM_SYSCOLORCHANGE()
ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
ON_WM_ENABLE()
END_MESSAGE_MAP()

void RvUiFrameColors::read() {
  highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  light = GetSysColor(COLOR_3DLIGHT);
  darkShadow = GetSysColor(COLOR_3DDKSHADOW);
  shadow = GetSysColor(COLOR_BTNSHADOW);
  face = GetSysColor(COLOR_BTNFACE);
}

CRvUiColorButton::CRvUiColorButton() { m_frame.read(); }

void CRvUiColorButton::SetColor(int index) {
  m_color = index >= 0 && index <= rvui_colorbutton::kByEntity ? index : rvui_colorbutton::kByLayer;
  if (m_hWnd != nullptr) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

void CRvUiColorButton::EnableLogical(BOOL on) {
  m_logicalAllowed = on;
  if (!on && rvui_colorbutton::isLogical(m_color)) m_color = 1;
}

void CRvUiColorButton::EnableByEntity(BOOL on) {
  m_byEntityAllowed = on;
  if (!on && m_color == rvui_colorbutton::kByEntity) m_color = rvui_colorbutton::kByLayer;
}

CString CRvUiColorButton::rvCaption() const {
  switch (m_color) {
    case rvui_colorbutton::kByLayer: return rvbsLoadString(rvui_colorbutton::kByLayerText);
    case rvui_colorbutton::kByBlock: return rvbsLoadString(rvui_colorbutton::kByBlockText);
    case rvui_colorbutton::kByEntity: return rvbsLoadString(rvui_colorbutton::kByEntityText);
    default: return rvbsFormatString(rvui_colorbutton::kIndexText, m_color);
  }
}

void CRvUiColorButton::OnSysColorChange() {
  Default();
  m_frame.read();
}

void CRvUiColorButton::OnEnable(BOOL) {
  Default();
  Invalidate(FALSE);
}

void CRvUiColorButton::drawBorder(CDC* dc, CRect& rect, COLORREF innerTopLeft, COLORREF innerBottomRight,
                                  COLORREF outerTopLeft, COLORREF outerBottomRight) {
  DWORD ex = GetExStyle();
  CRect r = rect;
  if ((ex & (WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE)) != 0) {
    int inset = 1 + ((ex & WS_EX_DLGMODALFRAME) != 0 ? 1 : 0) + ((ex & WS_EX_STATICEDGE) != 0 ? 1 : 0);
    r.left += inset;
    r.top += inset;
    if ((ex & WS_EX_DLGMODALFRAME) != 0) {
      dc->Draw3dRect(&r, m_frame.shadow, m_frame.face);
      CBrush frame;
      frame.CreateSolidBrush(m_frame.darkShadow);
      dc->FrameRect(&rect, &frame);
    }
    if ((ex & WS_EX_STATICEDGE) != 0) dc->Draw3dRect(&r, m_frame.shadow, m_frame.highlight);
  }
  dc->Draw3dRect(&r, outerTopLeft, outerBottomRight);
  r.DeflateRect(1, 1);
  dc->Draw3dRect(&r, innerTopLeft, innerBottomRight);
}

void CRvUiColorButton::DrawRisenBorder(CRect& rect) {
  CClientDC dc(this);
  drawBorder(&dc, rect, m_frame.light, m_frame.shadow, m_frame.highlight, m_frame.darkShadow);
}

void CRvUiColorButton::DrawSunkenBorder(CRect& rect) {
  CClientDC dc(this);
  drawBorder(&dc, rect, m_frame.darkShadow, m_frame.light, m_frame.shadow, m_frame.highlight);
}

void CRvUiColorButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  CRect client(item->rcItem);
  dc->FillSolidRect(&client, m_frame.face);
  CRect border = client;
  drawBorder(dc, border, m_frame.light, m_frame.shadow, m_frame.highlight, m_frame.darkShadow);
  bool enabled = (item->itemState & ODS_DISABLED) == 0 && IsWindowEnabled();
  CRect inner(client.left + 2, client.top + 2, client.right - 3, client.bottom - 3);
  CRect swatch(client.left + 4, inner.top + 2, client.left + inner.Height() + 2, inner.bottom - 2);
  CRect caption(swatch.right + 2, swatch.top, inner.right - 2, swatch.bottom);
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
  CString text = rvCaption();
  dc->DrawText(text.GetString(), text.GetLength(), &caption, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  int shown = rvui_colorbutton::isLogical(m_color) ? rvui_colorbutton::kLogicalSwatch : m_color;
  rvUiDrawSwatch(dc, swatch, enabled, rvUiIndexColor(shown));
}

void rvUiDrawSwatch(CDC* dc, const CRect& swatch, bool enabled, COLORREF color) {
  if (!enabled) {
    dc->FrameRect(&swatch, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH))));
    return;
  }
  dc->FrameRect(&swatch, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))));
  CRect fill = swatch;
  fill.DeflateRect(1, 1);
  dc->FillSolidRect(&fill, color);
}

void CRvUiColorButton::OnClicked() {
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(rvbsGetInstance());
  RvBsDlgSelectColor dialog(this);
  dialog.m_bLogicalAllowed = m_logicalAllowed;
  dialog.m_bByEntityAllowed = m_byEntityAllowed;
  dialog.m_nColor = m_color;
  const INT_PTR result = dialog.DoModal();
  AfxSetResourceHandle(previous);
  if (result != IDOK) return;
  SetColor(dialog.m_nColor);
  CWnd* owner = GetOwner();
  if (owner == nullptr) owner = GetParent();
  if (owner != nullptr) owner->SendMessage(RVUI_WM_COLOR_CHOSEN, WPARAM(m_color), 0);
}
