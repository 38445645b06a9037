// The property grid's painting: the double-buffered paint, the frame of every row and the description.
#include <algorithm>

#include "RvUiPropManager.h"

// Draws the whole client area into a memory bitmap and copies it to the screen in one step, or
// draws straight to the screen when the bitmap cannot be made. OnPaint sets the font, text colour
// and transparent mode that the later steps start from, then runs the row walk and the
// description. The walk goes depth first through the displayed rows and their child rows, and a
// FALSE from OnDrawProperty ends all of it. Rows and cells must have been laid out by then, since
// OnDrawProperty takes their rectangles as they are.
void CRvUiPropManager::OnPaint() {
  CPaintDC screen(this);
  CRect client;
  GetClientRect(&client);
  CDC memory;
  CBitmap bitmap;
  CDC* dc = &screen;
  CBitmap* oldBitmap = nullptr;
  if (memory.CreateCompatibleDC(&screen) && bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height())) {
    oldBitmap = memory.SelectObject(&bitmap);
    dc = &memory;
  }
  dc->FillSolidRect(&client, rvuiPropColours().gridBackground);
  CFont* oldFont = SetFont(dc);
  dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  dc->SetBkMode(TRANSPARENT);
  OnDrawList(dc);
  if (m_bDescriptionArea) {
    CRect area = client;
    // The area starts below the horizontal scroll bar when there is one; OnSetCursor uses the same
    // sum to find the splitter.
    area.top = m_rectList.bottom + (m_nHorzScrollRange > 0 ? ::GetSystemMetrics(SM_CXHSCROLL) : 0);
    area.DeflateRect(1, 1);
    OnDrawDescription(dc, area);
  }
  dc->SelectObject(oldFont);
  if (dc == &memory) {
    screen.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    // Locals are destroyed in reverse order, the bitmap before its DC, and GDI does not delete a
    // bitmap that is still selected.
    memory.SelectObject(oldBitmap);
  }
}

void CRvUiPropManager::OnDrawList(CDC* dc) {
  CPen pen(PS_SOLID, 1, m_clrGridLine);
  CPen* old = dc->SelectObject(&pen);
  for (CRvUiProp* row : displayedRows()) {
    if (!row->IsVisible()) continue;
    if (!OnDrawProperty(dc, row)) break;
  }
  dc->SelectObject(old);
}

void CRvUiPropManager::OnDrawDescription(CDC* dc, CRect rect) {
  dc->FillSolidRect(&rect, rvuiPropColours().gridBackground);
  rect.top += 4;
  dc->Draw3dRect(&rect, m_clrGridLine, m_clrGridLine);
  if (m_pSel == nullptr) return;
  rect.DeflateRect(4, 4);
  CFont* old = dc->SelectObject(&m_fontBold);
  const int height = dc->DrawText(m_pSel->GetName(), &rect, DT_SINGLELINE | DT_NOPREFIX);
  // DrawText returned the height of the name line, so the description starts two pixels below it
  // whatever the bold font's size.
  rect.top += height + 2;
  dc->SelectObject(&m_fontNormal);
  dc->DrawText(m_pSel->GetDescription(), &rect, DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc->SelectObject(old);
}

void CRvUiPropManager::drawRowBand(CDC* dc, CRvUiProp* prop) const {
  const RvUiPropColours& set = rvuiPropColours();
  // The band runs to the list's right edge, not the row's, and is cut at the list's bottom so that
  // a partly visible row does not paint over the area beneath.
  CRect band(prop->m_rect.left, prop->m_rect.top, m_rectList.right, std::min(prop->m_rect.bottom, m_rectList.bottom));
  if (!m_bAcadStyle) {
    dc->FillSolidRect(&band, m_clrGridLine);
    return;
  }
  CRect under = prop->m_rect;
  under.OffsetRect(0, 1);
  dc->FillSolidRect(&under, set.gridBackground);
  // Starting the band lower leaves a strip of the background just filled showing above it.
  band.top += kGroupExtra;
  dc->FillSolidRect(&band, prop->IsSelected() ? set.highlight : m_clrGridLine);
}

BOOL CRvUiPropManager::OnDrawProperty(CDC* dc, CRvUiProp* prop) const {
  // TRUE lets the walk go on with the next sibling; the children of an invisible row are skipped
  // with it.
  if (prop == nullptr || !prop->IsVisible()) return TRUE;
  const CRect r = prop->m_rect;
  const RvUiPropColours& set = rvuiPropColours();
  // A row above the list is not drawn but still reaches the child loop at the end, so the children
  // of a group scrolled off the top still appear.
  const bool drawn = !r.IsRectEmpty() && r.bottom >= m_rectList.top;
  if (!r.IsRectEmpty() && r.top >= m_rectList.bottom) return FALSE;
  if (drawn) {
    const bool group = prop->IsGroup() != FALSE;
    if (group && m_bVSDotNetLook) drawRowBand(dc, prop);
    const COLORREF oldText = dc->GetTextColor();
    if (!prop->IsEnabled() && !m_bAcadStyle) dc->SetTextColor(set.greyText);
    // With the list at 0, a name column of 100 and a scroll offset of 30, the name ends at 71, and
    // the values of an ordinary row start there.
    CRect name(r.left, r.top, m_rectList.left + m_arColumnWidths[0] - m_nHorzScrollOffset + 1, r.bottom);
    if (group) {
      CRect box;
      if (m_bAcadStyle) {
        // With the list's right edge at 200 and a row height of 18, the box spans 178 to 196, and
        // the name of a row ending at 200 stops at 177.
        box = CRect(m_rectList.right - 4 - m_nRowHeight, r.top + 5, m_rectList.right - 4, r.bottom);
        name.right = r.right - 5 - m_nRowHeight;
        name.left = r.left + 5;
      } else {
        box = CRect(r.left, r.top, r.left + m_nRowHeight, r.bottom);
        name.left = r.left + m_nRowHeight;
      }
      box.bottom = std::min(box.bottom, m_rectList.bottom);
      const int saved = dc->SaveDC();
      dc->IntersectClipRect(&box);
      CRect inner = box;
      inner.right -= 1;
      prop->OnDrawExpandBox(dc, inner);
      dc->RestoreDC(saved);
    }
    if (!name.IsRectEmpty()) {
      name.bottom = std::min(name.bottom, m_rectList.bottom);
      if (group && m_bAcadStyle) name.top += 5;
      const int saved = dc->SaveDC();
      dc->IntersectClipRect(&name);
      CFont* old = group ? dc->SelectObject(const_cast<CFont*>(&m_fontBold)) : nullptr;
      prop->OnDrawName(dc, name);
      if (old != nullptr) dc->SelectObject(old);
      dc->RestoreDC(saved);
    }
    if (!(group && m_bVSDotNetLook)) {
      CRect values(name.right, r.top, r.right, std::min(r.bottom, m_rectList.bottom));
      const int saved = dc->SaveDC();
      // Cells scrolled to the left may reach under the name column; the clip keeps them from
      // painting over the name.
      dc->IntersectClipRect(&values);
      for (CRvUiProp* cell : prop->m_listValueCells) {
        if (cell->m_rect.right < m_rectList.left || cell->m_rect.left > m_rectList.right) continue;
        cell->OnDrawValue(dc, cell->m_rect);
        const bool selected = m_pSel == cell || m_pSel == prop;
        // A button shows only while its cell or row is selected, and a disabled cell keeps it only
        // if it is a point.
        if (!cell->m_rcButton.IsRectEmpty() && selected && (cell->IsEnabled() || cell->IsPoint()))
          cell->OnDrawButton(dc, cell->m_rcButton);
      }
      dc->RestoreDC(saved);
    }
    const CRect icon(r.left - m_nRowHeight, r.top + 2, r.left, r.bottom + 2);
    if (!group) prop->OnDrawIcon(dc, icon);
    // This is set after the row's name has been painted, so a name painter that reads the flag
    // sees what the previously drawn row left.
    m_bSelTopLine = 0;
    if (m_bAcadStyle && group) {
      prop->OnDrawTrapecia(dc, CRect(m_rectList.right - 5, r.top + 5, m_rectList.right, r.bottom), false);
      prop->OnDrawTrapecia(dc, CRect(m_rectList.left, r.top + 5, m_rectList.left + 5, r.bottom), true);
    } else if (m_bAcadStyle) {
      m_bSelTopLine = prop->IsSelected() && m_nScrollMode == 0 ? 1 : 0;
      prop->OnDrawIcon(dc, icon);
    } else if (!prop->m_listValueCells.empty()) {
      const CRect last = prop->m_listValueCells.back()->m_rect;
      dc->FillSolidRect(last.right + 1, last.top, 1, last.Height() + 1, m_clrGridLine);
    }
    // With a row height of 18 and no scrolling, the line under a row starts at 18, or at 0 where
    // this shift applies.
    const int d = m_bVSDotNetLook && !(m_bAcadStyle && !group) ? -m_nRowHeight : 0;
    const bool highlightLine = m_bAcadStyle && !group && prop->IsSelected() && m_nScrollMode == 0;
    const int lineLeft = m_nRowHeight - m_nHorzScrollOffset + d;
    dc->FillSolidRect(lineLeft, r.bottom, m_rectList.right - lineLeft, 1,
                      highlightLine ? set.highlight : m_clrGridLine);
    // Restored before the children are drawn, so the grey of a disabled row does not carry over to
    // them.
    dc->SetTextColor(oldText);
  }
  if (prop->IsExpanded() || m_bAlphabeticMode)
    for (CRvUiProp* sub : prop->m_listChildRows)
      if (!OnDrawProperty(dc, sub)) return FALSE;
  return TRUE;
}
