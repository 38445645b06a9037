// Drawing of property rows: name column, value cells, buttons, expand boxes, bevels and icons.
#include <algorithm>

#include "RvUiProp.h"
#include "RvUiPropManager.h"

namespace rvui_propdraw {
constexpr UINT kTextFormat = 0x8824;  // single line, vertically centred, no prefix, end ellipsis
constexpr UINT kCentredFormat = 0x25;
constexpr int kTextInset = 4;

void line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

void frame(CDC* dc, const CRect& r, COLORREF colour) {
  CBrush brush(colour);
  dc->FrameRect(&r, &brush);
}

void dottedRect(CDC* dc, const CRect& r) {
  CPen pen(PS_DOT, 1, RGB(0, 0, 0));
  CPen* old = dc->SelectObject(&pen);
  line(dc, r.left, r.top, r.right, r.top);
  line(dc, r.right, r.top, r.right, r.bottom);
  line(dc, r.right, r.bottom, r.left, r.bottom);
  line(dc, r.left, r.bottom, r.left, r.top);
  dc->SelectObject(old);
}

void stretch(CDC* dc, CBitmap& bitmap, const CRect& to) {
  BITMAP info{};
  if (bitmap.GetBitmap(&info) == 0) return;
  CDC memory;
  if (!memory.CreateCompatibleDC(dc)) return;
  CBitmap* old = memory.SelectObject(&bitmap);
  dc->StretchBlt(to.left, to.top, to.Width(), to.Height(), &memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  memory.SelectObject(old);
}

// Whether the row (or its first cell's row) is drawn with the selection frame of the host style.
bool hostSelectionFrame(const CRvUiPropManager* grid, const CRvUiProp* row) {
  return row != nullptr && row->IsSelected() && grid->IsAcadStyle() && grid->GetScrollMode() == 0;
}
}  // namespace rvui_propdraw

void CRvUiProp::drawTextIn(CDC* dc, CRect rect, const CString& text, BOOL& cut) {
  rect.DeflateRect(rvui_propdraw::kTextInset, 0);
  dc->DrawText(text, &rect, rvui_propdraw::kTextFormat);
  cut = dc->GetTextExtent(text).cx > rect.Width();
}

void CRvUiProp::OnDrawName(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr) return;
  const auto& colours = rvuiPropColours();
  const bool selected = IsSelected() != FALSE;
  if (!(m_bIsGroupRow && m_pGrid->IsAcadStyle())) {
    CRect around = rect;
    around.right += 2;
    around.bottom += 1;
    const bool hostFrame = rvui_propdraw::hostSelectionFrame(m_pGrid, this);
    rvui_propdraw::frame(dc, around, hostFrame ? colours.highlight : m_pGrid->GetGridLineColor());
    if (m_pGrid->GetSelTopLineFlag() != 0)
      dc->FillSolidRect(around.left, around.top, around.Width(), 1, colours.highlight);
  }
  COLORREF oldText = dc->GetTextColor();
  const bool fill = selected && !(m_bIsGroupRow && m_pGrid->IsVSDotNetLook());
  if (fill) {
    CRect band = rect;
    band.bottom += 1;
    dc->FillSolidRect(&band, colours.highlight);
    dc->SetTextColor(colours.light);
  }
  drawTextIn(dc, rect, m_strRowName, m_bNameCut);
  if (selected && m_bIsGroupRow && m_pGrid->IsVSDotNetLook() && !m_pGrid->IsAcadStyle()) {
    CRect text = rect;
    text.DeflateRect(rvui_propdraw::kTextInset, 0);
    const CSize size = dc->GetTextExtent(m_strRowName);
    CRect focus(text.left - 2, text.CenterPoint().y - size.cy / 2, std::min(text.left + size.cx, text.right) + 2,
                text.CenterPoint().y + size.cy / 2);
    rvui_propdraw::frame(dc, focus, colours.highlightText);
  }
  dc->SetTextColor(oldText);
}

void CRvUiProp::drawCellFrame(CDC* dc) {
  const auto& colours = rvuiPropColours();
  CRect cell = m_rect;
  cell.top += 1;
  const bool enabled = m_pParentRow == nullptr || m_pParentRow->m_bIsEnabled;
  dc->FillSolidRect(&cell, enabled ? colours.buttonHighlight : colours.gridBackground);
  CRect around = cell;
  around.OffsetRect(1, 0);
  around.bottom += 1;
  const bool hostFrame = rvui_propdraw::hostSelectionFrame(m_pGrid, m_pParentRow);
  rvui_propdraw::frame(dc, around, hostFrame ? colours.highlight : m_pGrid->GetGridLineColor());
  if (m_pGrid->GetSelTopLineFlag() != 0)
    dc->FillSolidRect(around.left, around.top, around.Width(), 1, colours.highlight);
}

void CRvUiProp::OnDrawValue(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr || m_pParentRow == nullptr) return;
  drawCellFrame(dc);
  if (m_pGrid->GetCurGroupCell() == this && m_pGrid->m_pSel == m_pParentRow && !m_pGrid->IsVSDotNetLook()) {
    rvui_propdraw::dottedRect(dc, CRect(rect.left + 5, rect.top + 3, rect.right - 3, rect.bottom - 3));
    return;
  }
  drawTextIn(dc, rect, FormatProperty(), m_bValueCut);
}

void CRvUiProp::OnDrawButton(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr) return;
  const auto& colours = rvuiPropColours();
  dc->FillSolidRect(&rect, colours.face);
  if (m_bIsPointRow || m_bIsCoordinate != 0) {
    rvui_propdraw::stretch(dc, m_pGrid->pointButtonBitmap(),
                           CRect(rect.left - 2, rect.top + 1, rect.right - 2, rect.bottom + 1));
    return;
  }
  const int middle = rect.CenterPoint().x;
  const int centreY = rect.CenterPoint().y;
  const int n = rect.Height() / 3 - 2;
  CPen textPen(PS_SOLID, 1, colours.buttonText);
  if (m_nSpinMode != 0) {
    CPen shadow(PS_SOLID, 1, colours.darkShadow);
    CPen* old = dc->SelectObject(&shadow);
    rvui_propdraw::line(dc, middle, rect.top, middle, rect.bottom);
    dc->SelectObject(&textPen);
    const int offset = (rect.Width() / 2 - n) / 2;
    for (int i = 0; i < n; ++i) {
      const int d = offset + i + 1;
      rvui_propdraw::line(dc, middle - d, centreY - n + i, middle - d, centreY + n - i);  // left-pointing
      rvui_propdraw::line(dc, middle + d, centreY - n + i, middle + d, centreY + n - i);  // right-pointing
    }
    dc->SelectObject(old);
  } else if (m_bitmapButton) {
    rvui_propdraw::stretch(dc, *m_bitmapButton, CRect(rect.left, rect.top - 1, rect.right, rect.bottom - 1));
  } else if (m_hButtonGlyph != nullptr) {
    ::DrawIconEx(dc->GetSafeHdc(), rect.left, rect.top - 1, m_hButtonGlyph, rect.Width(), rect.Height(), 0, nullptr, 0);
  } else if ((m_nButtonKind & 1) != 0) {
    CPen* old = dc->SelectObject(&textPen);
    const int top = rect.top + (rect.Height() - n) / 2 + 1;
    for (int i = 0; i < n; ++i) rvui_propdraw::line(dc, middle - n + i, top + i, middle + n - i + 1, top + i);
    dc->SelectObject(old);
  } else {
    if (m_pGrid->HasFocusFlag())
      rvui_propdraw::dottedRect(
          dc, CRect(m_rcButton.left + 2, m_rcButton.top + 2, m_rcButton.right - 3, m_rcButton.bottom - 3));
    CRect text = rect;
    dc->DrawText(CString(u"..."), &text, rvui_propdraw::kCentredFormat);
  }
  if (m_bButtonPressed) {
    if (m_nSpinMode != 0) {
      const int x = middle + (m_bSpinUpperHalf ? 1 : 0);
      dc->FillSolidRect(x, rect.top, 1, rect.Height() - (m_bSpinUpperHalf ? 1 : 0),
                        m_bSpinUpperHalf ? colours.greyText : RGB(255, 255, 255));
    } else {
      dc->Draw3dRect(&rect, colours.darkShadow, colours.buttonHighlight);
    }
  } else if (m_nSpinMode == 0) {
    dc->Draw3dRect(&rect, colours.buttonHighlight, colours.darkShadow);
  }
}

void CRvUiProp::OnDrawExpandBox(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr) return;
  if (!m_pGrid->IsAcadStyle()) {
    OnDrawExpandBoxCRvUi(dc, rect);
    return;
  }
  CPen pen(PS_SOLID, 1, rvuiPropColours().buttonText);
  CPen* old = dc->SelectObject(&pen);
  while (rect.Width() > 10) rect.left += 1;
  const int top = rect.top + rect.Height() / 4;
  for (int chevron = 0; chevron < 2; ++chevron) {
    const int y = top + chevron * 4;
    for (int thick = 0; thick < 2; ++thick) {
      const int tip = m_bIsExpanded ? y + thick : y + 4 + thick;
      const int ends = m_bIsExpanded ? y + 4 + thick : y + thick;
      rvui_propdraw::line(dc, rect.left, ends, rect.left + 4, tip);
      rvui_propdraw::line(dc, rect.left + 4, tip, rect.left + 8, ends);
    }
  }
  dc->SelectObject(old);
}

void CRvUiProp::OnDrawExpandBoxCRvUi(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr) return;
  const int side = 2 * (std::min(rect.Width(), 9) / 2) + 1;
  const CPoint centre = rect.CenterPoint();
  CRect box(centre.x - side / 2, centre.y - side / 2, centre.x - side / 2 + side, centre.y - side / 2 + side);
  rvui_propdraw::frame(dc, box, RGB(0, 0, 0));
  const int mid = box.left + side / 2, midY = box.top + side / 2;
  dc->FillSolidRect(box.left + 2, midY, side - 4, 1, RGB(0, 0, 0));
  if (!m_bIsExpanded || m_listChildRows.empty()) dc->FillSolidRect(mid, box.top + 2, 1, side - 4, RGB(0, 0, 0));
}

void CRvUiProp::OnDrawTrapecia(CDC* dc, CRect rect, bool leftEnd) {
  if (m_pGrid == nullptr) return;
  CPen pen(PS_SOLID, 1, rvuiPropColours().gridBackground);
  CPen* old = dc->SelectObject(&pen);
  for (int i = 0; i < CRvUiPropManager::kGroupBevel; ++i) {
    const int y = rect.top + i;
    if (leftEnd) rvui_propdraw::line(dc, rect.left, y, rect.right - i, y);
    else rvui_propdraw::line(dc, rect.left + i, y, rect.right, y);
  }
  dc->SelectObject(old);
}

void CRvUiProp::OnDrawIcon(CDC* dc, CRect rect) {
  if (m_pGrid == nullptr) return;
  if (m_pGrid->IsVSDotNetLook() && !m_pGrid->IsAcadStyle())
    dc->FillSolidRect(rect.left, rect.top - 2, rect.Width(), rect.Height() + 1, m_pGrid->GetGridLineColor());
  const CRect to(rect.left, rect.top - 1, rect.right, rect.bottom - 1);
  if (m_bitmapName) rvui_propdraw::stretch(dc, *m_bitmapName, to);
  else if (m_hNameIcon != nullptr)
    ::DrawIconEx(dc->GetSafeHdc(), to.left, to.top, m_hNameIcon, to.Width(), to.Height(), 0, nullptr, 0);
}
