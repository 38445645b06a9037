// The tree-list control's row drawing: the tree paints each item as one label, then the control paints the
// row over it cell by cell in the post-paint stage of the tree's custom drawing.
#include <algorithm>

#include "RvUiTreeListCtrl.h"

namespace {

constexpr COLORREF kTreeListGreyCell = RGB(240, 240, 240);
constexpr UINT kTreeListTextFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

UINT treeListAlignment(int format) {
  if ((format & HDF_RIGHT) != 0) return DT_RIGHT;
  if ((format & HDF_CENTER) != 0) return DT_CENTER;
  return DT_LEFT;
}

// Whether the row text holds a field for the column (a field ends with its tab; the last may lack it).
bool treeListHasField(const CString& row, int column) {
  int fields = 0;
  for (int i = 0; i < row.GetLength(); ++i) {
    if (row.GetAt(i) == u'\t') ++fields;
  }
  if (!row.IsEmpty() && row.GetAt(row.GetLength() - 1) != u'\t') ++fields;
  return column < fields;
}

}  // namespace

void CRvUiTreeListCtrl::OnTreeCustomDraw(NMHDR* header, LRESULT* result) {
  auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
  switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: *result = CDRF_NOTIFYITEMDRAW; return;
    case CDDS_ITEMPREPAINT: *result = CDRF_NOTIFYPOSTPAINT; return;
    case CDDS_ITEMPOSTPAINT: {
      CDC* dc = CDC::FromHandle(draw->nmcd.hdc);
      paintRow(*dc, reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec), draw->nmcd.rc, draw->nmcd.uItemState,
               draw->clrTextBk);
      *result = CDRF_DODEFAULT;
      return;
    }
    default: *result = CDRF_DODEFAULT; return;
  }
}

void CRvUiTreeListCtrl::paintRow(CDC& dc, HTREEITEM item, const RECT& rowRect, UINT itemState,
                                 COLORREF textBackground) {
  CRect row(rowRect);
  if (row.IsRectEmpty()) return;
  CRect label;
  if (!m_tree.CTreeCtrl::GetItemRect(item, &label, TRUE)) return;
  bool selected = m_tree.IsItemSelected(item) != FALSE;
  COLORREF highlight = selected ? ::GetSysColor(COLOR_HIGHLIGHT) : textBackground;
  bool enabled = IsWindowEnabled() != FALSE;
  COLORREF background = ::GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
  dc.FillSolidRect(&label, background);

  int count = std::min(GetColumnCount(), kMaxColumns);
  for (int i = 0; i < count; ++i) {
    row.right = columnLeft(i) + m_columns[i].width - 1;
    dc.DrawEdge(&row, UINT(m_rightEdge), BF_RIGHT);
  }
  row.right = m_totalWidth - 1;
  dc.DrawEdge(&row, UINT(m_bottomEdge), BF_BOTTOM);

  CString text0 = GetItemText(item, 0);
  CRect measure(0, 0, 0, 0);
  dc.DrawText(text0, &measure, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
  label.right = std::min(label.left + measure.Width() + 4, m_columns[0].width - 4);
  if (label.Width() < 0) highlight = background;

  for (int i = 1; i < count; ++i) {
    if (isItemEditable(item, i) != 0) continue;
    int left = columnLeft(i);
    dc.FillSolidRect(CRect(left, row.top + 1, left + m_columns[i].width - 2, row.bottom), kTreeListGreyCell);
  }

  bool fullRow = (m_tree.GetStyle() & TVS_FULLROWSELECT) != 0;
  if (highlight != background) {
    CRect marked = label;
    if (fullRow) marked.right = m_totalWidth - (count == 1 ? 1 : 2);
    dc.FillSolidRect(&marked, highlight);
    if ((itemState & CDIS_FOCUS) != 0) dc.DrawFocusRect(&marked);
  }

  CFont underlined;
  CFont* treeFont = m_tree.GetFont();
  CFont* previousFont = nullptr;
  if ((m_tree.GetStyle() & TVS_TRACKSELECT) != 0 && itemState != 0 && treeFont != nullptr) {
    LOGFONT font{};
    treeFont->GetLogFont(&font);
    font.lfUnderline = 1;
    underlined.CreateFontIndirect(&font);
    previousFont = dc.SelectObject(&underlined);
  }

  CRect text = label;
  text.DeflateRect(2, 1, 2, 1);
  dc.SetBkMode(TRANSPARENT);
  int ownImage = image(item, 0);
  if (ownImage != -1) {
    m_images.Draw(&dc, ownImage, text.TopLeft(), ILD_NORMAL);
    text.left += imageWidth(ownImage);
  }
  int button = imageButtonIndex(item, 0);
  if (button != -1) {
    int width = imageWidth(button);
    m_images.Draw(&dc, button, CPoint(m_columns[0].width - width - 1, text.top), ILD_NORMAL);
    text.right = std::min<LONG>(text.right, m_columns[0].width - width - 2);
  }
  dc.DrawText(text0, &text, DT_LEFT | kTreeListTextFormat);
  if (previousFont != nullptr && !fullRow) {
    dc.SelectObject(previousFont);
    previousFont = nullptr;
  }
  if (enabled && !fullRow) dc.SetTextColor(::GetSysColor(COLOR_MENUTEXT));
  paintCellTexts(dc, item, label);
  if (previousFont != nullptr) dc.SelectObject(previousFont);
}

void CRvUiTreeListCtrl::paintCellTexts(CDC& dc, HTREEITEM item, const RECT& label) {
  int count = std::min(GetColumnCount(), kMaxColumns);
  CString rowText = m_tree.GetItemText(item);
  for (int i = 1; i < count; ++i) {
    const ListColumn& column = m_columns[i];
    int own = image(item, i);
    int button = imageButtonIndex(item, i);
    if (!treeListHasField(rowText, i) && own == -1 && button == -1) continue;
    int left = columnLeft(i);
    CRect cell(left + m_cellMargin + 1, label.top + 1, left + column.width - 3, label.bottom - 1);
    if (cell.left < 0 || cell.right < 0 || cell.left >= cell.right) continue;
    const CRect start = cell;
    CString text = GetItemText(item, i);
    auto centredX = [&](int image) {
      return int((start.left + start.right - m_cellMargin) * 0.5 - imageWidth(image) * 0.5);
    };
    if (own != -1) {
      int x = text.IsEmpty() && button == -1 ? centredX(own) : int(cell.left);
      m_images.Draw(&dc, own, CPoint(x, cell.top), ILD_NORMAL);
      cell.left += imageWidth(own) + 4;
    }
    bool yesNoImages = column.kind == kRvTreeListYesNo && column.trueImage != -1 && column.falseImage != -1;
    if (column.kind == kRvTreeListYesNo) text = text == CString(u"0") ? CString(u"Нет") : CString(u"Да");
    if (button != -1) cell.right -= imageWidth(button);
    if (!yesNoImages) dc.DrawText(text, &cell, treeListAlignment(column.format) | kTreeListTextFormat);
    if (button != -1) m_images.Draw(&dc, button, CPoint(start.right - imageWidth(button), start.top), ILD_NORMAL);
    if (!yesNoImages) continue;
    CString value = GetItemText(item, i);
    int shown = value == CString(u"1") ? column.trueImage : value == CString(u"0") ? column.falseImage : -1;
    if (shown != -1) m_images.Draw(&dc, shown, CPoint(centredX(shown), start.top), ILD_NORMAL);
  }
}
