// The owner-drawn picker list: rows, colour swatches, ellipses and tool tips of cut cells.
#include "RvBsLayersListCtrl.h"

#include <algorithm>

#include "RvCmColor.h"
#include "RvUiColorButton.h"

namespace rvbs_layerslist {

constexpr int kTextInset = 3;
constexpr int kSwatchWidth = 8;
constexpr int kSwatchInset = 3;
// DT_NOPREFIX keeps an ampersand in a name visible instead of turning it into an underline.
constexpr UINT kCellText = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

// The messages handed on to the tool tip control, which cannot see the list's input by itself.
bool isRelayed(UINT message) {
  switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return true;
    default: return false;
  }
}

}  // namespace rvbs_layerslist

BEGIN_MESSAGE_MAP(RvBsLayersListCtrl, CListCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

int RvBsLayersListCtrl::GetColumnCount() {
  CHeaderCtrl* header = GetHeaderCtrl();
  return header != nullptr ? header->GetItemCount() : 0;
}

// Flags lie in one flat vector, row after row, so column must stay below kColumnsPerRow or it
// would land in the next row. The index is computed in long long to avoid int overflow, and a cell
// without a stored flag counts as not cut.
bool RvBsLayersListCtrl::IsCellTruncated(int row, int column) const {
  const long long index = static_cast<long long>(row) * kColumnsPerRow + column;
  return index >= 0 && index < static_cast<long long>(m_truncated.size()) && m_truncated[size_t(index)];
}

void RvBsLayersListCtrl::SetCellTruncated(int row, int column, bool truncated) {
  const long long index = static_cast<long long>(row) * kColumnsPerRow + column;
  if (index < 0) return;
  // Grows the vector on demand; cells skipped over start as not cut.
  if (static_cast<long long>(m_truncated.size()) <= index) m_truncated.resize(size_t(index) + 1, false);
  m_truncated[size_t(index)] = truncated;
}

int RvBsLayersListCtrl::FindColourColumn(int column) const {
  auto at = std::find(m_colourColumns.begin(), m_colourColumns.end(), column);
  return at == m_colourColumns.end() ? -1 : int(at - m_colourColumns.begin());
}

// The tool tip is created here because MFC calls this both for a list it creates and for one taken
// over from a dialog template.
void RvBsLayersListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  m_toolTip.Create(this, TTS_ALWAYSTIP);
}

BOOL RvBsLayersListCtrl::PreTranslateMessage(MSG* msg) {
  if (m_toolTip.m_hWnd != nullptr && rvbs_layerslist::isRelayed(msg->message)) m_toolTip.RelayEvent(msg);
  return CListCtrl::PreTranslateMessage(msg);
}

// A click on no row is swallowed, so that the selection stays.
void RvBsLayersListCtrl::OnLButtonDown(UINT, CPoint point) {
  LVHITTESTINFO hit{};
  hit.pt = point;
  if (SubItemHitTest(&hit) < 0) return;
  // Passes the original message on, so normal selection still works on a real row.
  Default();
}

void RvBsLayersListCtrl::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  // The DC's colours are kept and put back after the row, so a selected row's highlight colours do
  // not carry over to whatever is drawn next with this DC.
  const COLORREF text = dc->GetTextColor();
  const COLORREF background = dc->GetBkColor();
  const CRect row(item->rcItem);
  if ((item->itemState & ODS_SELECTED) != 0) {
    dc->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc->SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
    dc->FillSolidRect(&row, GetSysColor(COLOR_HIGHLIGHT));
  } else {
    dc->FillSolidRect(&row, background);
  }
  int left = row.left;
  const int columns = GetColumnCount();
  for (int column = 0; column < columns; ++column) {
    const CRect cell(left, row.top, left + GetColumnWidth(column), row.bottom);
    drawCell(dc, int(item->itemID), column, cell);
    left = cell.right;
  }
  dc->SetTextColor(text);
  dc->SetBkColor(background);
  // The tips depend on the flags that drawCell sets, so they are rebuilt after the last row is
  // drawn and not once per row.
  if (int(item->itemID) == GetItemCount() - 1) UpdateToolTips();
}

void RvBsLayersListCtrl::drawCell(CDC* dc, int row, int column, const CRect& cell) {
  using namespace rvbs_layerslist;
  const CString text = GetItemText(row, column);
  CRect textRect(cell.left + kTextInset, cell.top, cell.right, cell.bottom);
  if (FindColourColumn(column) >= 0) {
    CRect swatch(textRect.left, cell.top + kSwatchInset, 0, cell.bottom - kSwatchInset);
    // In a cell from 0 to 60 the swatch spans 3 to 11, its frame 2 to 12, and the text starts at
    // 15. A cell ending at 10 narrows the swatch to 3 to 7. One ending at 5 gives it no width, so
    // the frame is skipped and the text keeps its usual place.
    swatch.right = cell.right > swatch.left + kSwatchWidth ? swatch.left + kSwatchWidth
                                                           : std::max(swatch.left, cell.right - kSwatchInset);
    const RvCmColor color = rvbsColorFromString(text);
    const COLORREF fill =
        color.isByBlock() || color.isByLayer() ? RGB(255, 255, 255) : rvUiIndexColor(color.colorIndex());
    dc->FillSolidRect(&swatch, fill);
    if (swatch.Width() > 0) {
      CRect frame = swatch;
      frame.InflateRect(1, 1);
      dc->FrameRect(&frame, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH))));
      textRect.left = std::min(frame.right + kTextInset, int(cell.right));
    }
  }
  SIZE extent{};
  ::GetTextExtentPoint32W(dc->m_hDC, text.GetString(), text.GetLength(), &extent);
  // Measured against the room left after the swatch, not the whole cell. With text from 15 to 60
  // there are 45 pixels, so a text 46 wide is marked as cut and one of 45 is not.
  SetCellTruncated(row, column, extent.cx > cell.right - textRect.left);
  dc->DrawText(text.GetString(), text.GetLength(), &textRect, kCellText);
}

void RvBsLayersListCtrl::UpdateToolTips() {
  if (m_toolTip.m_hWnd == nullptr) return;
  // Ids run from 1 without gaps, so the tool count is also the highest id. This holds because the
  // loop below adds a tool for every cell, with empty text where nothing is cut.
  for (int id = m_toolTip.GetToolCount(); id >= 1; --id) m_toolTip.DelTool(this, UINT_PTR(id));
  m_nextToolId = 1;
  const int columns = GetColumnCount();
  for (int row = 0; row < GetItemCount(); ++row) {
    CRect bounds;
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    // Starting from the row's own bounds keeps the rectangles right when the list is scrolled
    // sideways.
    int left = bounds.left;
    for (int column = 0; column < columns; ++column) {
      const CRect cell(left, bounds.top, left + GetColumnWidth(column), bounds.bottom);
      left = cell.right;
      const CString tip = IsCellTruncated(row, column) ? GetItemText(row, column) : CString();
      m_toolTip.AddTool(this, tip.GetString(), &cell, UINT_PTR(m_nextToolId));
      ++m_nextToolId;
    }
  }
  m_toolTip.Activate(TRUE);
}
