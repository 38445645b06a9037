// The property grid's tooltips, context menu with Copy, cursors, editor colours, header drags and the
// routing of mouse messages to an open in-place editor.
#include <algorithm>
#include <cstring>

#include "../app/RvBsCoreResources.h"
#include "RvUiPropKinds.h"
#include "RvUiPropManager.h"

namespace rvui_gridtips {
// Pixels on either side of a splitter that still count as on it, which makes a band five pixels
// wide.
constexpr int kSlack = 2;
constexpr int kMinColumn = 5;
// The framework's splitter cursors, looked up once per module; the stock sizing cursors stand in when
// the framework carries none.
constexpr UINT kHorzSplitCursor = 30980;
constexpr UINT kVertSplitCursor = 30981;
constexpr UINT kGroupCursorType = 12;
// Both cursors stay null until rvuiPropLoadSplitCursors runs. It has to run before OnSetCursor
// meets a splitter, because ::SetCursor with null removes the pointer from the screen.
HCURSOR gHorzSplit = nullptr;
HCURSOR gVertSplit = nullptr;

HCURSOR frameworkCursor(UINT id, LPCWSTR stock) {
  HINSTANCE holder = AfxFindResourceHandle(MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kGroupCursorType));
  HCURSOR cursor = holder != nullptr ? ::LoadCursorW(holder, MAKEINTRESOURCEW(id)) : nullptr;
  // The choice rests on the loaded cursor and not on the module handle, so a module that is found
  // but fails to load the cursor also ends in the stock one.
  return cursor != nullptr ? cursor : ::LoadCursorW(nullptr, stock);
}
}  // namespace rvui_gridtips

void rvuiPropLoadSplitCursors() {
  using namespace rvui_gridtips;
  // Horizontal and vertical name the direction of the drag: this one is for column boundaries, the
  // other for the top of the description. The null checks make repeated calls harmless.
  if (gHorzSplit == nullptr) gHorzSplit = frameworkCursor(kHorzSplitCursor, IDC_SIZEWE);
  if (gVertSplit == nullptr) gVertSplit = frameworkCursor(kVertSplitCursor, IDC_SIZENS);
}

bool CRvUiPropManager::overNameColumn(CPoint point) const {
  // Only x is tested, so callers settle the row with HitTest first. With the list at 0, a width of
  // 100 and an offset of 30, x = 69 is inside and 70 is not.
  return point.x < m_rectList.left + GetPropertyColumnWidth(0) - m_nHorzScrollOffset;
}

// The value cell of a row under a point: the last one containing it; the row itself when it is a cell.
CRvUiProp* CRvUiPropManager::cellAt(CRvUiProp* row, CPoint point) const {
  if (row->IsValue()) return row;
  CRvUiProp* found = nullptr;
  for (CRvUiProp* cell : row->m_listValueCells)
    if (cell->m_rect.PtInRect(point)) found = cell;
  // Null when the point is in no cell; OnNeedTipText and OnContextMenu then leave their text empty
  // and show nothing.
  return found;
}

BOOL CRvUiPropManager::OnNeedTipText(UINT, NMHDR* notify, LRESULT*) {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CRvUiProp* row = HitTest(cursor);
  if (row == nullptr) return FALSE;
  CString text;
  if (overNameColumn(cursor)) {
    text = row->GetNameTooltip();
  } else if (CRvUiProp* cell = cellAt(row, cursor)) {
    text = cell->GetValueTooltip();
  }
  if (text.IsEmpty()) return FALSE;
  // The tooltip reads the text after the handler returns.
  static CString held;
  // The one static string serves all grids, and each request overwrites the text of the last.
  held = text;
  auto* info = reinterpret_cast<NMTTDISPINFOW*>(notify);
  info->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(held));
  m_ToolTip.SetFont(CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))));
  // Setting a maximum width also makes the tooltip wrap long text over several lines; a list 300
  // wide gives 150.
  m_ToolTip.SetMaxTipWidth(m_rectList.Width() / 2);
  return TRUE;
}

BOOL CRvUiPropManager::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const BOOL handled = CWnd::OnNotify(wParam, lParam, result);
  const auto* notify = reinterpret_cast<const NMHDR*>(lParam);
  // The null window means the top of the Z order, and SWP_NOZORDER is left out on purpose of the
  // call: the tip is raised without being moved, resized or activated.
  if (notify != nullptr && notify->code == TTN_SHOW && m_ToolTip.GetSafeHwnd() != nullptr)
    m_ToolTip.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return handled;
}

void CRvUiPropManager::OnContextMenu(CWnd*, CPoint point) {
  // The text is kept in a member because OnMcopy reads it when the menu command arrives. Clearing
  // it first stops an earlier row's text from being copied.
  m_strContext.Empty();
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  CRvUiProp* row = HitTest(cursor);
  if (row == nullptr) return;
  if (overNameColumn(cursor)) {
    m_strContext = row->GetName();
  } else if (CRvUiProp* cell = cellAt(row, cursor);
             cell != nullptr && dynamic_cast<CRvUiPropBitmap*>(cell) == nullptr) {
    m_strContext = cell->FormatProperty();
  }
  // Bitmap cells, points between cells and empty values all end here, so no menu opens without
  // something to copy.
  if (m_strContext.IsEmpty()) return;
  RvBsCoreResources resources;
  CMenu menu;
  if (!menu.LoadMenu(kContextMenuId)) return;
  if (CMenu* popup = menu.GetSubMenu(0)) popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
  menu.DestroyMenu();
}

void CRvUiPropManager::OnMcopy() {
  if (m_strContext.IsEmpty() || !::OpenClipboard(m_hWnd)) return;
  ::EmptyClipboard();
  // The extra unit is the terminating zero that CF_UNICODETEXT requires: "abc" takes 4 units, or 8
  // bytes.
  const size_t bytes = (size_t(m_strContext.GetLength()) + 1) * sizeof(char16_t);
  // The clipboard accepts only movable memory, hence the lock before the copy and the unlock
  // before the handover.
  if (HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* to = ::GlobalLock(block)) {
      std::memcpy(to, static_cast<LPCWSTR>(m_strContext), bytes);
      ::GlobalUnlock(block);
      // From here the block belongs to the clipboard.
      if (::SetClipboardData(CF_UNICODETEXT, block) == nullptr) ::GlobalFree(block);
    } else {
      ::GlobalFree(block);
    }
  }
  ::CloseClipboard();
}

BOOL CRvUiPropManager::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
  if (hitTest != HTCLIENT) return CWnd::OnSetCursor(window, hitTest, message);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  const int s = m_nHorzScrollRange > 0 ? ::GetSystemMetrics(SM_CXHSCROLL) : 0;
  // The 4 matches the offset of the frame in OnDrawDescription. With the list's bottom at 300 and
  // no scroll bar, y from 302 to 306 counts as the splitter.
  if (m_bDescriptionArea && std::abs(cursor.y - (m_rectList.bottom + s + 4)) <= rvui_gridtips::kSlack) {
    ::SetCursor(rvui_gridtips::gVertSplit);
    return TRUE;
  }
  if (cursor.y < m_rectList.bottom) {
    // In scroll mode 0 only the boundary after the name column can be dragged; in the other modes
    // the one after each value column can be too.
    const int last = m_nScrollMode == 0 ? 0 : m_nValueColumns;
    for (int i = 0; i <= last; ++i)
      if (std::abs(cursor.x - columnBoundary(i)) <= rvui_gridtips::kSlack) {
        ::SetCursor(rvui_gridtips::gHorzSplit);
        return TRUE;
      }
    // The selection is the cell being edited; the hit test answers its row.
    CRvUiProp::ClickArea area = CRvUiProp::AreaName;
    CRvUiProp* row = HitTest(cursor, &area);
    // The editor's own cursor applies only over the value part of the selected row and not over
    // its button. Splitters were tested earlier and so win over it.
    if (row != nullptr && m_pSel != nullptr && row == m_pSel->rowOf() && area == CRvUiProp::AreaValue &&
        !m_pSel->m_rcButton.PtInRect(cursor) && m_pSel->OnSetCursor())
      return TRUE;
  }
  return CWnd::OnSetCursor(window, hitTest, message);
}

HBRUSH CRvUiPropManager::OnCtlColor(CDC* dc, CWnd* window, UINT controlType) {
  // Window handles are compared because MFC may pass a temporary CWnd for the same control, whose
  // pointer would differ.
  if (m_pSel != nullptr && window != nullptr && m_pSel->m_pEditWindow != nullptr &&
      window->GetSafeHwnd() == m_pSel->m_pEditWindow->GetSafeHwnd())
    if (HBRUSH brush = m_pSel->OnCtlColor(dc, controlType)) return brush;
  return CWnd::OnCtlColor(dc, window, controlType);
}

// The smallest and largest width a header drag may give an item.
int CRvUiPropManager::headerWidthLimit(int item, int width) const {
  int low = m_nScrollMode == 1 ? rvui_gridtips::kMinColumn : 2 * m_nRowHeight;
  if (item == 0) low = std::max(low, m_nRowHeight + rvui_gridtips::kMinColumn);
  width = std::max(width, low);
  // With a row height of 18, a list 300 wide limits the width to 36 through 264. For a list 50
  // wide the upper limit would be 14, so the inner max lifts it to the lower one.
  if (m_nScrollMode == 0) width = std::min(width, std::max(m_rectList.Width() - 2 * m_nRowHeight, low));
  return width;
}

// In scroll mode 0 the name column stays between two row heights and the list width less two, and
// the value column fills the rest.
void CRvUiPropManager::limitNameColumn() {
  if (m_nScrollMode != 0) return;
  const int low = 2 * m_nRowHeight;
  // std::clamp needs an upper bound no smaller than the lower, which the max ensures for a narrow
  // list.
  m_arColumnWidths[0] = std::clamp(m_arColumnWidths[0], low, std::max(m_rectList.Width() - low, low));
  if (m_arColumnWidths.size() > 1) m_arColumnWidths[1] = m_rectList.Width() - m_arColumnWidths[0];
  CRect client;
  GetClientRect(&client);
  // The ratio is taken of the client width, not the list width, and keeps its old value while the
  // window has no width.
  if (client.Width() != 0) m_dNameRatio = double(m_arColumnWidths[0]) / client.Width();
}

void CRvUiPropManager::OnHeaderTrack(NMHDR* notify, LRESULT* result) {
  auto* header = reinterpret_cast<NMHEADERW*>(notify);
  *result = 0;
  if (header->pitem == nullptr || header->iItem < 0 || header->iItem >= int(m_arColumnWidths.size())) return;
  // The limited width is written back into the notification, so the header sees the same value as
  // the tracking line.
  header->pitem->cxy = headerWidthLimit(header->iItem, header->pitem->cxy);
  m_nTrackedColumn = header->iItem;
  int left = 0;
  for (int i = 0; i < header->iItem; ++i) left += m_arColumnWidths[size_t(i)];
  // With columns of 100 and 80 and no scrolling, dragging item 1 to 90 puts the line at 193;
  // dragging item 0 to 120 puts it at 121.
  int x = header->pitem->cxy + left - m_nHorzScrollOffset + 3;
  if (header->iItem == 0) x -= 2;
  TrackHeader(x);
}

void CRvUiPropManager::OnHeaderEndTrack(NMHDR* notify, LRESULT* result) {
  auto* header = reinterpret_cast<NMHEADERW*>(notify);
  *result = 0;
  // Called before the checks, so the tracking line is ended even when the notification is then
  // ignored.
  TrackHeader(-1);
  if (header->pitem == nullptr || header->iItem < 0 || header->iItem >= int(m_arColumnWidths.size())) return;
  // Header item 0 is two pixels wider than the name column: a width of 120 is stored as 118.
  m_arColumnWidths[size_t(header->iItem)] = header->pitem->cxy - (header->iItem == 0 ? 2 : 0);
  // In scroll mode 0 this also recomputes column 1 from what the name column leaves, replacing a
  // width just dragged for it. The layout has to follow, as it needs the final widths.
  limitNameColumn();
  AdjustLayout();
}
