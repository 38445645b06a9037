// The property grid's input: clicks, double clicks, keys, scrolling, boundary drags and focus.
#include <algorithm>

#include "RvUiPropKinds.h"
#include "RvUiPropManager.h"

namespace rvui_gridinput {
// A boundary can be grabbed two pixels to either side: one at x = 120 reacts from 118 to 122.
constexpr int kSlack = 2;
// One notch of the wheel, the same as WHEEL_DELTA in Windows.
constexpr int kWheel = 120;
}  // namespace rvui_gridinput

// Gives the x of the right edge of a column in client coordinates. With the list at 0, an offset
// of 30 and widths of 120 and 100, column 1 ends at 190.
int CRvUiPropManager::columnBoundary(int column) const {
  int x = m_rectList.left - m_nHorzScrollOffset;
  for (int i = 0; i <= column && i < int(m_arColumnWidths.size()); ++i) x += m_arColumnWidths[size_t(i)];
  return x;
}

// A press is tested against the edge of the description area first, then the column boundaries,
// then the rows. The first match wins, so a boundary can be grabbed even where it crosses a cell.
void CRvUiPropManager::OnLButtonDown(UINT flags, CPoint point) {
  CWnd::OnLButtonDown(flags, point);
  if (auto* layer = dynamic_cast<CRvUiPropLayer*>(m_pSel != nullptr ? m_pSel->rowOf() : nullptr))
    if (layer->IsDialogOpen()) return;
  SetFocus();
  // The list rectangle ends above the horizontal bar, so the edge of the description lies lower by
  // the size of the bar when it is shown.
  const int s = m_nHorzScrollRange > 0 ? ::GetSystemMetrics(SM_CXHSCROLL) : 0;
  if (m_bDescriptionArea) {
    if (std::abs(point.y - (m_rectList.bottom + s + 4)) <= rvui_gridinput::kSlack) {
      SetCapture();
      TrackDescr(point.y);
      m_bTrackingDescr = TRUE;
      return;
    }
    if (point.y > m_rectList.bottom) return;
  }
  // In scroll mode 0 only the edge of the name column can be dragged, as the value column fills
  // the rest.
  const int last = m_nScrollMode == 0 ? 0 : m_nValueColumns;
  for (int i = 0; i <= last; ++i)
    if (std::abs(point.x - columnBoundary(i)) <= rvui_gridinput::kSlack) {
      m_nTrackedColumn = i;
      // With the mouse captured, moves and the release arrive here even when the pointer leaves
      // the window.
      SetCapture();
      TrackHeader(point.x);
      m_bTracking = TRUE;
      return;
    }
  CRvUiProp::ClickArea area = CRvUiProp::AreaName;
  CRvUiProp* row = HitTest(point, &area);
  if (row == nullptr) {
    SetCurSel(nullptr, FALSE, FALSE);
    m_pCurGroupCell = nullptr;
    Invalidate();
    return;
  }
  // Kept because SetCurSel overwrites m_pSel, and the value case below treats a click on a row
  // that was already selected differently.
  CRvUiProp* before = m_pSel;
  SetCurSel(row, FALSE, FALSE);
  EnsureVisible(row);
  switch (area) {
    case CRvUiProp::AreaExpandBox: row->Expand(!row->IsExpanded()); return;
    case CRvUiProp::AreaName: row->OnClickName(point); break;
    case CRvUiProp::AreaValue:
      if (row->IsEnabled()) {
        CRvUiProp* cell = row;
        if (!row->IsValue()) {
          cell = row->m_listValueCells.back();
          for (CRvUiProp* c : row->m_listValueCells)
            if (c->m_rect.PtInRect(point)) {
              cell = c;
              break;
            }
        }
        m_pCurGroupCell = nullptr;
        // EditItem also returns TRUE when no editor was opened. The click goes on only with an
        // editor, or with a cell that takes no typing and may still have a button.
        if (EditItem(cell, &point) && (cell->m_pEditWindow != nullptr || !cell->IsAllowEdit())) {
          if (cell->m_rcButton.PtInRect(point)) {
            // The text is compared before and after the button acts, so the owner is told only of
            // a real change.
            const CString text = cell->FormatProperty();
            // Set for a click in the right half of the button, judged by x alone.
            cell->m_bSpinUpperHalf = point.x > (cell->m_rcButton.left + cell->m_rcButton.right) / 2;
            cell->OnClickButton(point);
            if (cell->FormatProperty() != text) OnPropertyChanged(cell);
          } else if ((before == row || cell->IsProcessFirstClick()) && cell->m_pEditWindow != nullptr) {
            // The first click on a row only selects it and opens the editor. A click on the row
            // that was already selected, or on a cell that handles first clicks, is passed on in
            // the coordinates of the editor so that the caret lands under the pointer.
            CPoint at = point;
            MapWindowPoints(cell->m_pEditWindow, &at, 1);
            cell->m_pEditWindow->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
          }
        }
      } else if (row->IsPoint() && row->m_rect.right - point.x < m_nRowHeight) {
        // A point that is disabled still reports a click on its button, taken as the last row
        // height at the right end of the row.
        row->notifyOwner(kRvUiPropButton, reinterpret_cast<LPARAM>(row->firstCell()));
      }
      break;
    case CRvUiProp::AreaIcon: row->notifyOwner(kRvUiPropIconClick, reinterpret_cast<LPARAM>(row->firstCell())); break;
    case CRvUiProp::AreaPointPick: row->OnClickPointEx(); break;
  }
  Invalidate();
}

void CRvUiPropManager::OnLButtonUp(UINT flags, CPoint point) {
  if (m_bTracking) endColumnDrag(point.x);
  else if (m_bTrackingDescr) endDescrDrag(point.y);
  CWnd::OnLButtonUp(flags, point);
}

// Takes off the marker line, then turns the drop position into a width. Dropped at x = 150 with an
// offset of 30 and 120 pixels of columns before it, the column becomes 60 wide.
void CRvUiPropManager::endColumnDrag(int x) {
  TrackHeader(-1);
  m_bTracking = FALSE;
  ::ReleaseCapture();
  int left = 0;
  for (int i = 0; i < m_nTrackedColumn; ++i) left += m_arColumnWidths[size_t(i)];
  // A column keeps at least 5 pixels so that its edge can still be grabbed, and the name column
  // also keeps the square margin of one row height.
  int width = std::max(x + m_nHorzScrollOffset - m_rectList.left - left, 5);
  if (m_nTrackedColumn == 0) width = std::max(width, m_nRowHeight + 5);
  m_arColumnWidths[size_t(m_nTrackedColumn)] = width;
  limitNameColumn();
  AdjustLayout();
}

// The height is what lies below the drop point plus 2: in a client area of 400, dropping at 300
// gives 102. It is also stored as a ratio, which OnSize uses from then on.
void CRvUiPropManager::endDescrDrag(int y) {
  TrackDescr(-1);
  m_bTrackingDescr = FALSE;
  ::ReleaseCapture();
  CRect client;
  GetClientRect(&client);
  const int top = std::max(y, m_nRowHeight + m_nHeaderHeight);
  m_nDescrHeight = std::max(client.Height() - top + 2, m_nRowHeight);
  if (client.Height() != 0) m_dDescrRatio = double(m_nDescrHeight) / client.Height();
  AdjustLayout();
}

// The marker is drawn by inverting pixels, and inverting the same rectangle again restores them.
// The old line must therefore be removed before anything below it is repainted; a negative x only
// removes it.
void CRvUiPropManager::TrackHeader(int x) {
  CClientDC dc(this);
  if (!m_rectTrackHeader.IsRectEmpty()) dc.InvertRect(&m_rectTrackHeader);
  m_rectTrackHeader.SetRectEmpty();
  if (x < 0) return;
  int left = 0;
  for (int i = 0; i < m_nTrackedColumn; ++i) left += m_arColumnWidths[size_t(i)];
  // The line does not go left of the start of the dragged column.
  const int at = m_rectList.left + std::max(x, left - m_nHorzScrollOffset);
  m_rectTrackHeader = CRect(at, m_rectList.top, at + 1, m_rectList.bottom);
  dc.InvertRect(&m_rectTrackHeader);
}

// Works like TrackHeader with a horizontal line two pixels high; a negative y only removes the
// line.
void CRvUiPropManager::TrackDescr(int y) {
  CClientDC dc(this);
  if (!m_rectTrackDescr.IsRectEmpty()) dc.InvertRect(&m_rectTrackDescr);
  m_rectTrackDescr.SetRectEmpty();
  if (y < 0) return;
  CRect client;
  GetClientRect(&client);
  y = std::clamp(y, client.top + m_nRowHeight + m_nHeaderHeight, std::max(client.bottom - m_nRowHeight, client.top));
  m_rectTrackDescr = CRect(client.left, y - 1, client.right, y + 1);
  dc.InvertRect(&m_rectTrackDescr);
}

void CRvUiPropManager::OnMouseMove(UINT flags, CPoint point) {
  if (m_bTracking) TrackHeader(point.x);
  else if (m_bTrackingDescr) TrackDescr(point.y);
  CWnd::OnMouseMove(flags, point);
}

// A group opens or closes and a point runs its own action. Other enabled rows are opened for
// editing, and the item is then told of the double click.
void CRvUiPropManager::OnLButtonDblClk(UINT flags, CPoint point) {
  CWnd::OnLButtonDblClk(flags, point);
  CRvUiProp* sel = m_pSel;
  if (sel == nullptr) return;
  if (sel->IsGroup()) {
    sel->Expand(!sel->IsExpanded());
    return;
  }
  if (sel->IsPoint()) {
    sel->OnClickPointEx();
    return;
  }
  if (!sel->IsEnabled()) return;
  CRvUiProp* target = nullptr;
  if (!sel->IsValue()) {
    EditItem(sel, nullptr);
    if (m_pSel != nullptr && m_pSel->m_pEditWindow != nullptr) {
      // The editor has just appeared and has not seen the press that opened it, so it is given a
      // click at its corner.
      m_pSel->m_pEditWindow->SendMessage(WM_LBUTTONDOWN, 0, 0);
      m_pSel->m_pEditWindow->SendMessage(WM_LBUTTONUP, 0, 0);
    }
    // Read again because EditItem may have moved the selection from the row to a cell.
    target = m_pSel;
  } else {
    target = sel->GetParent();
  }
  if (target != nullptr) target->OnDblClick(point);
}

void CRvUiPropManager::OnChar(UINT character, UINT repeat, UINT flags) {
  CWnd::OnChar(character, repeat, flags);
  if (m_pSel == nullptr || !m_pSel->IsEnabled()) return;
  // A selected row is typed into through its first cell, which holds the value.
  CRvUiProp* target = m_pSel->IsValue() || m_pSel->IsGroup() ? m_pSel : m_pSel->firstCell();
  // The character that opens the editor is pushed into it afterwards, so the first key typed is
  // not lost.
  if (EditItem(target, nullptr) && m_pSel != nullptr) m_pSel->PushChar(character);
}

// Finds a neighbour by position, not by walking the tree, so folded and hidden rows need no
// special care. The x is one pixel inside the right edge of the selected row.
CRvUiProp* CRvUiPropManager::rowAtKey(int y) const {
  if (m_pSel == nullptr) return nullptr;
  return HitTest(CPoint(m_pSel->m_rect.right - 1, y));
}

// Without a neighbour, as at the first or last row, the selection stays as it is.
void CRvUiPropManager::keySelect(CRvUiProp* row) {
  if (row == nullptr) return;
  SetCurSel(row, FALSE, FALSE);
  EnsureVisible(row);
  Invalidate();
}

void CRvUiPropManager::selectFirst() {
  const auto& rows = displayedRows();
  if (rows.empty()) return;
  SetCurSel(rows.front(), FALSE, FALSE);
  scrollTo(0);
  Invalidate();
}

void CRvUiPropManager::selectLast() {
  const auto& rows = displayedRows();
  if (rows.empty()) return;
  CRvUiProp* last = rows.back();
  // Outside alphabetic mode only top rows are listed, so the last line on screen is found by
  // following the last child through expanded rows.
  if (!m_bAlphabeticMode)
    while (!last->m_listChildRows.empty() && last->IsExpanded()) last = last->m_listChildRows.back();
  SetCurSel(last, FALSE, FALSE);
  // The range is more than the last valid position; scrollTo brings it down.
  scrollTo(m_nVertScrollRange);
  Invalidate();
}

void CRvUiPropManager::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (m_lstProps.empty()) {
    CWnd::OnKeyDown(key, repeat, flags);
    return;
  }
  const bool moves = key == VK_NEXT || key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
  // With nothing selected there is no row to start from, so the first movement key selects the
  // first row.
  if (m_pSel == nullptr && (moves || key == VK_PRIOR)) {
    selectFirst();
    return;
  }
  switch (key) {
    case VK_HOME: selectFirst(); return;
    case VK_END: selectLast(); return;
    case VK_PRIOR:
    case VK_NEXT: {
      if (m_nPageSize <= 0) return;
      // Brings the row into view first, because the target is computed from its rectangle and the
      // scroll below starts from the current position.
      EnsureVisible(m_pSel);
      const int sign = key == VK_NEXT ? 1 : -1;
      CRvUiProp* row = rowAtKey(m_pSel->m_rect.top + sign * m_nPageSize * m_nRowHeight);
      // A page that leads past either end goes to the last or first row instead.
      if (row == nullptr) {
        key == VK_NEXT ? selectLast() : selectFirst();
        return;
      }
      SetCurSel(row, FALSE, FALSE);
      scrollTo(m_nVertScrollPos + sign * m_nPageSize);
      return;
    }
    case VK_LEFT:
    // Two pixels above the row lie inside its neighbour. Left and right act like up and down, as
    // the selection moves by rows.
    case VK_UP: keySelect(rowAtKey(m_pSel->m_rect.top - 2)); return;
    case VK_RIGHT:
    case VK_DOWN: keySelect(rowAtKey(m_pSel->m_rect.bottom + 2)); return;
    case VK_ADD:
      if (m_pSel->IsGroup() && !m_pSel->IsExpanded()) m_pSel->Expand(TRUE);
      return;
    case VK_SUBTRACT:
      if (m_pSel->IsGroup() && m_pSel->IsExpanded()) m_pSel->Expand(FALSE);
      return;
    default: CWnd::OnKeyDown(key, repeat, flags);
  }
}

// Positions count rows here, and scrollTo clamps whatever results. Codes not listed, such as the
// end of a scroll, change nothing.
void CRvUiPropManager::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
  int next = m_nVertScrollPos;
  switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    case SB_PAGEUP: next -= m_nPageSize; break;
    case SB_PAGEDOWN: next += m_nPageSize; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = int(position); break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = m_nVertScrollRange; break;
    default: return;
  }
  (void)bar;
  scrollTo(next);
}

// Positions are pixels here, not rows, and are clamped on the spot because scrollTo serves only
// the vertical direction.
void CRvUiPropManager::OnHScroll(UINT code, UINT position, CScrollBar*) {
  int next = m_nHorzScrollOffset;
  switch (code) {
    case SB_LINELEFT: next -= 4; break;
    case SB_LINERIGHT: next += 4; break;
    case SB_PAGELEFT: next -= 10; break;
    case SB_PAGERIGHT: next += 10; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = int(position); break;
    case SB_LEFT: next = 0; break;
    case SB_RIGHT: next = m_nHorzScrollRange; break;
    default: return;
  }
  next = std::clamp(next, 0, m_nHorzScrollRange);
  if (next == m_nHorzScrollOffset) return;
  m_nHorzScrollOffset = next;
  m_wndScrollHorz.SetScrollPos(next, TRUE);
  ReposProperties();
  Invalidate();
}

// Turning the wheel forward gives a positive delta and scrolls up. A delta of 240 becomes two line
// steps.
BOOL CRvUiPropManager::OnMouseWheel(UINT, short delta, CPoint) {
  const int lines = delta / rvui_gridinput::kWheel;
  for (int i = 0; i < std::abs(lines); ++i) OnVScroll(lines > 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
  return TRUE;
}

void CRvUiPropManager::OnSetFocus(CWnd* oldFocus) {
  CWnd::OnSetFocus(oldFocus);
  m_bFocused = TRUE;
  if (m_pSel != nullptr) m_pSel->Redraw();
}

void CRvUiPropManager::OnKillFocus(CWnd* newFocus) {
  // An editor opened by the grid is its child, so the focus moving there does not count as leaving
  // the grid.
  const bool toChild = newFocus != nullptr && IsChild(newFocus);
  // The selected item can keep its edit open by returning false here, depending on which window
  // gets the focus. Otherwise the edit closes without storing.
  if (!toChild && (m_pSel == nullptr || m_pSel->OnKillFocus(newFocus))) {
    EndEditItem(FALSE);
    m_bFocused = FALSE;
    if (m_pSel != nullptr) m_pSel->Redraw();
  }
  CWnd::OnKillFocus(newFocus);
}

// Another window or a system mode takes over, so a drag ends without changing any size: the marker
// is removed and the capture given up. An open edit closes without being stored.
void CRvUiPropManager::OnCancelMode() {
  if (m_bTracking) {
    TrackHeader(-1);
    m_bTracking = FALSE;
    ::ReleaseCapture();
  }
  if (m_bTrackingDescr) {
    TrackDescr(-1);
    m_bTrackingDescr = FALSE;
    ::ReleaseCapture();
  }
  EndEditItem(FALSE);
  CWnd::OnCancelMode();
}

namespace rvui_gridinput {
// The messages the tooltip is shown: clicks and moves of the mouse and key presses.
bool relayedToTips(UINT message) {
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
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return true;
    default: return false;
  }
}
// The range starts with WM_MOUSEMOVE and takes in the client area buttons and the wheel.
// PreTranslateMessage passes these to routeToEditor during an edit.
constexpr UINT kMouseFirst = 0x200;
constexpr UINT kMouseLast = 0x20D;
}  // namespace rvui_gridinput

// Mouse messages while a cell is edited in place: clicks outside the editor end the editing or press
// the cell's button, the rest go to the editor. True when the message was used up.
bool CRvUiPropManager::routeToEditor(MSG* msg) {
  CRvUiProp* sel = m_pSel;
  CWnd* editor = sel->m_pEditWindow;
  if (editor == nullptr || editor->GetSafeHwnd() == nullptr) return false;
  if (!sel->IsAllowEdit()) editor->HideCaret();  // no caret where nothing can be typed
  CRect inside;
  editor->GetClientRect(&inside);
  // The editor rectangle is brought into grid coordinates, the same as the cursor position and
  // m_rcButton below.
  editor->MapWindowPoints(this, &inside);
  CPoint at;
  ::GetCursorPos(&at);
  ScreenToClient(&at);
  const UINT message = msg->message;
  const bool in = inside.PtInRect(at) != FALSE;
  if (message == WM_LBUTTONDBLCLK && in && !sel->IsValue() && sel->OnDblClick(at)) return true;
  // Uses up the right click, so the editor shows no menu of its own for a cell that takes no
  // typing.
  if (message == WM_RBUTTONDOWN && in && !sel->IsAllowEdit()) return true;
  if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && !in) {
    // Once the edit has closed the result is false, and the same click goes on to the grid, where
    // it can select another row. If the item refuses to close, the click is used up and the editor
    // stays.
    if (!sel->m_rcButton.PtInRect(at)) return !EndEditItem(TRUE);
    const CString text = sel->FormatProperty();
    sel->m_bSpinUpperHalf = at.x > (sel->m_rcButton.left + sel->m_rcButton.right) / 2;
    OnClickButton(at);
    // The button action can clear the selection, and the row behind sel may then be gone, so it is
    // not touched after that.
    if (m_pSel == nullptr) return false;
    if (sel->FormatProperty() != text) OnPropertyChanged(sel);
    return true;
  }
  CPoint there = at;
  // The message is sent straight to the editor, so the point must be in the coordinates of the
  // editor.
  MapWindowPoints(editor, &there, 1);
  editor->SendMessage(message, msg->wParam, MAKELPARAM(there.x, there.y));
  return true;
}

// Sees messages before they reach the editor or the combo box, which have the focus during an
// edit. This is how Enter, Tab and Escape can act on the grid.
BOOL CRvUiPropManager::PreTranslateMessage(MSG* msg) {
  if (rvui_gridinput::relayedToTips(msg->message) && m_ToolTip.GetSafeHwnd() != nullptr) m_ToolTip.RelayEvent(msg);
  // The release is handled here because during an edit mouse messages may go to the editor and not
  // to OnLButtonUp. Without it the range button would stay drawn as pressed.
  if (msg->message == WM_LBUTTONUP && m_pSel != nullptr && m_pSel->GetRangeMode() != 0) {
    m_pSel->m_bButtonPressed = FALSE;
    m_pSel->Redraw();
  }
  if (m_pSel == nullptr || !m_pSel->IsInPlaceEditing() || !m_pSel->IsEnabled()) return CWnd::PreTranslateMessage(msg);
  if (msg->message >= rvui_gridinput::kMouseFirst && msg->message <= rvui_gridinput::kMouseLast)
    return routeToEditor(msg) ? TRUE : CWnd::PreTranslateMessage(msg);
  if (msg->message == WM_KEYDOWN) {
    switch (msg->wParam) {
      case VK_TAB:
      case VK_RETURN:
        // With the list open, the key first accepts the marked entry, so that the EndEditItem
        // below stores that entry and not the old text.
        if (m_pSel->m_pComboWindow != nullptr && m_pSel->m_pComboWindow->GetDroppedState()) {
          m_pSel->OnSelectCombo();
          if (m_pSel->m_pEditWindow != nullptr) m_pSel->m_pEditWindow->SetFocus();
        }
        // A value that cannot be closed gives a beep and the editor remains.
        if (!EndEditItem(TRUE)) ::MessageBeep(UINT(-1));
        // Enter hands the focus back to the grid, so the arrow keys move the selection again; Tab
        // does not do this.
        if (msg->wParam == VK_RETURN) SetFocus();
        return TRUE;
      case VK_ESCAPE:
        // Escape closes the edit without storing the typed text.
        EndEditItem(FALSE);
        SetFocus();
        return TRUE;
      case VK_DOWN:
        if (::GetAsyncKeyState(VK_MENU) < 0) {
          CRvUiProp* sel = m_pSel;
          const CString text = sel->FormatProperty();
          sel->OnClickButton(CPoint(-1, -1));
          if (sel->FormatProperty() != text) OnPropertyChanged(sel);
          return TRUE;
        }
        [[fallthrough]];
      default:
        // A cell that takes typing leaves the key to its editor. For others the key code goes to
        // PushChar and the message stops here.
        if (m_pSel->IsAllowEdit()) return CWnd::PreTranslateMessage(msg);
        m_pSel->PushChar(UINT(msg->wParam));
        return TRUE;
    }
  }
  return CWnd::PreTranslateMessage(msg);
}
