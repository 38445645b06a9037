// The select button and the true-colour button.
#include "RvUiTrueColorButton.h"

#include "RvUiColorButton.h"
#include "aced.h"
#include "rvbsServices.h"

IMPLEMENT_DYNCREATE(CRvUiSelectButton, CRvUiBitmapButton)
IMPLEMENT_DYNCREATE(CRvUiTrueColorButton, CRvUiBitmapButton)

namespace rvui_truecolor {

constexpr UINT kSelectBitmap = 5006;
constexpr int kByBlockIndex = 0;
constexpr int kFirstColorIndex = 1;
constexpr int kByLayerIndex = 256;
constexpr int kByEntityIndex = 257;
constexpr int kAllTabs = 7;
constexpr int kFaceInset = 3;
constexpr int kSwatchInset = 2;

const CString& varText() {
  static const CString text(u"*VAR*");
  return text;
}

RvCmColor indexColor(int index) {
  RvCmColor color;
  color.setColorIndex(Adesk::UInt16(index));
  return color;
}

}  // namespace rvui_truecolor

BEGIN_MESSAGE_MAP(CRvUiSelectButton, CRvUiBitmapButton)
END_MESSAGE_MAP()

BOOL CRvUiSelectButton::AutoLoad() { return loadCoreImage(rvui_truecolor::kSelectBitmap); }

BEGIN_MESSAGE_MAP(CRvUiTrueColorButton, CRvUiBitmapButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnBnClicked)
END_MESSAGE_MAP()

CRvUiTrueColorButton::CRvUiTrueColorButton() { m_color = rvui_truecolor::indexColor(rvui_truecolor::kByLayerIndex); }

CString CRvUiTrueColorButton::rvShownText() const {
  if (m_varValue) return rvui_truecolor::varText();
  RvCmColor copy = m_color;
  return CString(copy.colorNameForDisplay());
}

void CRvUiTrueColorButton::showText() {
  if (m_hWnd != nullptr) SetWindowText(rvShownText().GetString());
}

void CRvUiTrueColorButton::SetColorIndex(int index) {
  if (index < 0 || index > rvui_truecolor::kByEntityIndex) index = rvui_truecolor::kByLayerIndex;
  if (index == rvui_truecolor::kByEntityIndex) index = rvui_truecolor::kByBlockIndex;
  m_color = rvui_truecolor::indexColor(index);
  showText();
  if (m_hWnd != nullptr) Invalidate();
}

void CRvUiTrueColorButton::SetTrueColor(const RvCmColor& color) {
  m_color = color;
  showText();
  if (m_hWnd != nullptr) Invalidate();
}

void CRvUiTrueColorButton::SetAllowMetaColor(BOOL allow) {
  m_allowMetaColor = allow;
  if (allow || !(m_color.isByLayer() || m_color.isByBlock())) return;
  m_color = rvui_truecolor::indexColor(rvui_truecolor::kFirstColorIndex);
  showText();
}

void CRvUiTrueColorButton::SetVarValue(BOOL var) {
  m_varValue = var;
  showText();
}

void CRvUiTrueColorButton::SetColorString(const CString& text) {
  if (text.CompareNoCase(rvui_truecolor::varText()) == 0) {
    m_varValue = TRUE;
    showText();
    return;
  }
  m_color = rvbsColorFromString(text);
  showText();
  if (m_hWnd != nullptr) Invalidate();
}

CString CRvUiTrueColorButton::GetColorString() const {
  if (m_varValue) return rvui_truecolor::varText();
  return rvbsColorToString(m_color);
}

void CRvUiTrueColorButton::OnShowWindow(BOOL, UINT) { showText(); }

void CRvUiTrueColorButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CRvUiBitmapButton::DrawItem(item);
  CDC* dc = CDC::FromHandle(item->hDC);
  CRect r;
  GetClientRect(&r);
  r.DeflateRect(rvui_truecolor::kFaceInset, rvui_truecolor::kFaceInset);
  const int side = r.bottom - r.top;
  const int in = rvui_truecolor::kSwatchInset;
  CRect swatch(r.left + in, r.top + in, r.left + side, r.bottom - in);
  CRect textRect(r.left + side + in, r.top + in, r.right - in, r.bottom - in);
  const bool enabled = (item->itemState & ODS_DISABLED) == 0 && IsWindowEnabled();
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc->SetTextColor(enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
  CString text = rvShownText();
  dc->DrawText(text.GetString(), text.GetLength(), &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
  COLORREF rgb =
      m_color.isByACI() ? rvUiIndexColor(m_color.colorIndex()) : RGB(m_color.red(), m_color.green(), m_color.blue());
  rvUiDrawSwatch(dc, swatch, enabled, rgb);
}

void CRvUiTrueColorButton::OnBnClicked() {
  AcCmColor chosen = m_color;
  const AcCmColor layerColor;  // the dialog's default current-layer colour
  if (!acedSetColorDialogTrueColor(chosen, m_allowMetaColor != FALSE, layerColor, rvui_truecolor::kAllTabs)) return;
  if (chosen == static_cast<const AcCmColor&>(m_color)) return;
  m_color = chosen;
  m_varValue = FALSE;
  showText();
  Invalidate();
  CWnd* owner = GetOwner();
  if (owner == nullptr) owner = GetParent();
  if (owner != nullptr) owner->SendMessage(RVUI_WM_TRUECOLOR_CHANGED, reinterpret_cast<WPARAM>(this), 0);
}
