// The tree-list control's selection, mouse and keyboard handling, in-place editors and the messages to the
// owner.
#include <algorithm>
#include <utility>
#include <vector>

#include "RvUiTreeListCtrl.h"

// Turns mouse and key input in the tree child into a selection, in-place edits and messages to the
// owner. A click is hit-tested in the control's coordinates and updates the current item, column
// and selection list. It then goes to the control, which may open a text or combo editor over the
// cell. An editor ends in SaveData, which stores the text and tells the owner, or in CancelData,
// which drops it. Both go through closeEditors, which clears m_edit and m_combo before the windows
// are hidden. The editors' handlers compare themselves with those pointers, so a late message from
// a closed editor has no effect.
IMPLEMENT_DYNAMIC(CRvUiTreeChildCtrl, CTreeCtrl)
IMPLEMENT_DYNAMIC(CRvUiTreeListCtrlEditEx, CEdit)
IMPLEMENT_DYNAMIC(CRvUiTreeListCtrlComboEx, CComboBoxEx)

namespace {

constexpr UINT kTreeListCloseEditor = WM_APP + 0x3701;
// Travels in the flags argument of the control's OnLButtonDown, in place of the mouse flags, when
// the click hits the cell that was already current.
constexpr UINT kTreeListSecondClick = 9999;
constexpr DWORD kTreeListKeepSelection = 0x20;  // the control's style bit that keeps the marks on focus changes
constexpr int kTreeListComboDrop = 300;
constexpr int kTreeListNumpad8 = 0x68;
constexpr int kTreeListNumpad2 = 0x62;

// GetKeyState returns a SHORT whose top bit is set while the key is down, hence the test for a
// negative value.
bool treeListKeyDown(int key) { return ::GetKeyState(key) < 0; }

// What an in-place editor does with a message: nothing, commit (Enter), cancel (Escape) or swallow it (the
// character that follows an Enter or Escape key).
enum class TreeListEditorKey { kNone, kCommit, kCancel, kSwallow };

// One Enter press arrives as WM_KEYDOWN and then WM_CHAR. The first gives kCommit and the second
// kSwallow, so the action runs once and the character never reaches the edit field. Messages for
// other windows give kNone.
TreeListEditorKey treeListEditorKey(const MSG* msg, HWND editor) {
  if (msg == nullptr || msg->hwnd != editor) return TreeListEditorKey::kNone;
  if (msg->message != WM_KEYDOWN && msg->message != WM_CHAR) return TreeListEditorKey::kNone;
  bool enter = msg->wParam == VK_RETURN || (msg->message == WM_CHAR && msg->wParam == u'\r');
  bool escape = msg->wParam == VK_ESCAPE || (msg->message == WM_CHAR && msg->wParam == 0x1B);
  if (!enter && !escape) return TreeListEditorKey::kNone;
  if (msg->message == WM_CHAR) return TreeListEditorKey::kSwallow;
  return enter ? TreeListEditorKey::kCommit : TreeListEditorKey::kCancel;
}

CString treeListDecimal(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The tree child: selection.

BEGIN_MESSAGE_MAP(CRvUiTreeChildCtrl, CTreeCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_TIMER()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

HTREEITEM CRvUiTreeChildCtrl::GetSelectedItem() const {
  // Single selection is held in m_currentItem alone. With row multi-select the item appended last
  // counts as the selected one, so the order of m_selection matters.
  if (m_rowMultiSelect == 0) return m_currentItem;
  return m_selection.isEmpty() ? nullptr : m_selection.last();
}

void CRvUiTreeChildCtrl::SetSelectedItem(HTREEITEM item) {
  m_currentItem = item;
  m_anchor = item;
  if (m_rowMultiSelect == 0) return;
  // The old items must be unmarked while they are still listed, so this comes before the new item
  // is appended.
  ClearSelection();
  m_selection.append(item);
  markListed(TRUE);
}

void CRvUiTreeChildCtrl::ClearSelection() {
  if (m_rowMultiSelect == 0) {
    // Only the highlight goes in single selection: m_currentItem keeps its value and the item
    // still counts as selected.
    if (m_currentItem != nullptr) SetItemState(m_currentItem, 0, TVIS_SELECTED);
    return;
  }
  // markListed walks m_selection, so the marks have to come off before the list is emptied.
  markListed(FALSE);
  m_selection.setLogicalLength(0);
}

BOOL CRvUiTreeChildCtrl::IsItemSelected(HTREEITEM item) const {
  // Without this test a null argument would equal a null m_currentItem and count as selected.
  if (item == nullptr) return FALSE;
  return m_rowMultiSelect != 0 ? m_selection.contains(item) : item == m_currentItem;
}

// Adds m_selection behind whatever the caller's array already holds; the array is not emptied
// first.
void CRvUiTreeChildCtrl::GetSelectedItemsArray(AcArray<HTREEITEM>& items) const { items.append(m_selection); }

BOOL CRvUiTreeChildCtrl::SetBkImage(LVBKIMAGEW* image) {
  // A plain structure copy: a text pointer or bitmap handle inside it still refers to the caller's
  // data. A null image leaves the stored one in place and just repaints.
  if (image != nullptr) m_bkImage = *image;
  Invalidate();
  return TRUE;
}

BOOL CRvUiTreeChildCtrl::GetBkImage(LVBKIMAGEW* image) const {
  if (image != nullptr) *image = m_bkImage;
  return TRUE;
}

// The list is the master and the tree's TVIS_SELECTED bits follow it. The mask limits the change
// to that bit, so expansion and other states survive.
void CRvUiTreeChildCtrl::markListed(BOOL selected) {
  for (int i = 0; i < m_selection.length(); ++i)
    SetItemState(m_selection[i], selected ? TVIS_SELECTED : 0, TVIS_SELECTED);
  Invalidate();
}

// Keeps the selection list free of nulls and duplicates, which lets ranges overlap items that are
// already listed.
void CRvUiTreeChildCtrl::appendUnlisted(HTREEITEM item) {
  if (item != nullptr && !m_selection.contains(item)) m_selection.append(item);
}

// Adds the range between two items to the list without emptying it first; a caller that wants only
// the range clears beforehand. With rows A, B, C, D, anchor B and target D, the downward walk
// gives C, D and the list becomes B, C, D. With anchor D and target B that walk ends without a
// match, is thrown away, and the upward walk gives C, B.
void CRvUiTreeChildCtrl::SelectItems(HTREEITEM anchor, HTREEITEM target) {
  std::vector<HTREEITEM> walked;
  if (anchor != target) {
    bool reached = false;
    for (HTREEITEM it = GetNextVisibleItem(anchor); it != nullptr && !reached; it = GetNextVisibleItem(it)) {
      walked.push_back(it);
      reached = it == target;
    }
    if (!reached) {
      walked.clear();
      for (HTREEITEM it = GetPrevVisibleItem(anchor); it != nullptr; it = GetPrevVisibleItem(it)) {
        walked.push_back(it);
        if (it == target) break;
      }
    }
  }
  // The anchor goes in first and the walked items follow in walking order, so in a freshly cleared
  // list a reached target ends up last and is what GetSelectedItem returns.
  appendUnlisted(anchor);
  for (HTREEITEM it : walked) appendUnlisted(it);
  markListed(TRUE);
}

UINT CRvUiTreeChildCtrl::treeHitFlags(CPoint point) const {
  TVHITTESTINFO info{};
  info.pt = point;
  HitTest(&info);
  return info.flags;
}

BOOL CRvUiTreeChildCtrl::CheckHit(CPoint point) const {
  TVHITTESTINFO info{};
  info.pt = point;
  HTREEITEM item = HitTest(&info);
  if (item == nullptr) return FALSE;
  // Icon, expand button and state icon lie outside the label rectangle tested below, so they are
  // accepted by their flags.
  if ((info.flags & (TVHT_ONITEMICON | TVHT_ONITEMBUTTON | TVHT_ONITEMSTATEICON)) != 0) return TRUE;
  CRect label;
  if (!CTreeCtrl::GetItemRect(item, &label, TRUE)) return FALSE;
  CRect client;
  GetClientRect(&client);
  // Stretching the label to the right edge of the window makes a click in the other columns count
  // as a hit on the row. The indent to the left of the label stays a miss.
  label.right = client.right;
  return label.PtInRect(point);
}

LRESULT CRvUiTreeChildCtrl::notifyOwner(UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_control != nullptr ? m_control->sendOwner(message, wParam, lParam) : 0;
}

// ---------------------------------------------------------------------------------------------------------
// The tree child: mouse, keys and focus.

void CRvUiTreeChildCtrl::OnLButtonDown(UINT flags, CPoint point) {
  if (m_control == nullptr) return;
  // A miss only takes the focus; selection, anchor and current column stay as they were.
  if (!CheckHit(point)) {
    SetFocus();
    return;
  }
  // Converts tree coordinates to the control's. With m_scrollOffset 30 and m_headerHeight 20, the
  // point (100, 5) becomes (70, 25).
  CPoint inControl(point.x - m_control->m_scrollOffset, point.y + m_control->m_headerHeight);
  RVTREELISTHITTESTINFO info;
  info.pt = inControl;
  m_control->HitTest(&info);
  // Has to be worked out before the next two lines overwrite the current item and column; after
  // them the comparison would match the click with itself.
  bool second = IsItemSelected(info.hItem) && info.iColumn == m_currentColumn;
  m_currentItem = info.hItem;
  m_currentColumn = info.iColumn;
  m_imageButtonHit = info.iImageButton;
  bool ctrl = (flags & MK_CONTROL) != 0 || treeListKeyDown(VK_CONTROL);
  bool shift = (flags & MK_SHIFT) != 0 || treeListKeyDown(VK_SHIFT);
  if (m_rowMultiSelect == 0) {
    ClearSelection();
    Default();
  } else if (info.iColumn == -1 || m_selection.isEmpty() || !(ctrl || shift)) {
    // The tree's own click handling knows just one selected item. It is therefore left out for a
    // Ctrl or Shift click on a column while items are listed, so that it does not disturb the
    // existing marks.
    if (!ctrl && !shift) ClearSelection();
    Default();
  }
  HTREEITEM item = m_currentItem;
  if (m_rowMultiSelect == 0) {
    m_anchor = item;
    SelectItem(item);
  } else if (ctrl) {
    // Ctrl adds the item and never takes one away, and it wins when Shift is held too. The clicked
    // item becomes the anchor for a later Shift click.
    appendUnlisted(item);
    m_anchor = item;
    markListed(TRUE);
  } else if (shift && m_anchor != nullptr) {
    // The anchor is left alone, so repeated Shift clicks span from the same row: with the anchor
    // on row 3, a click on row 6 selects 3 to 6 and a following one on row 1 selects 3 to 1.
    ClearSelection();
    SelectItems(m_anchor, item);
  } else {
    ClearSelection();
    m_selection.append(item);
    SelectItem(item);
    m_anchor = item;
    markListed(TRUE);
  }
  // Called once the selection is settled, because the control decides from the current cell and
  // m_imageButtonHit whether to open an editor. The owner hears TLM_SELCHANGED afterwards, even
  // when the same item was clicked again.
  m_control->OnLButtonDown(second ? kTreeListSecondClick : flags, inControl);
  notifyOwner(TLM_SELCHANGED);
  if ((treeHitFlags(point) & TVHT_ONITEMSTATEICON) != 0) notifyOwner(TLM_STATEICONCLICK);
}

void CRvUiTreeChildCtrl::OnLButtonDblClk(UINT, CPoint point) {
  if (m_control == nullptr) return;
  if (!CheckHit(point)) {
    SetFocus();
    return;
  }
  TVHITTESTINFO info{};
  info.pt = point;
  HTREEITEM item = HitTest(&info);
  SelectItem(item);
  Default();
  // The column is not looked up here: the button-down message that precedes a double click has
  // already stored it.
  m_control->OnLButtonDblClk(0, CPoint(point.x - m_control->m_scrollOffset, point.y + m_control->m_headerHeight));
  if ((info.flags & TVHT_ONITEMSTATEICON) != 0) notifyOwner(TLM_STATEICONCLICK);
}

void CRvUiTreeChildCtrl::OnRButtonDown(UINT, CPoint point) {
  if (m_control == nullptr) return;
  if (!CheckHit(point)) {
    SetFocus();
    return;
  }
  RVTREELISTHITTESTINFO info;
  info.pt = CPoint(point.x - m_control->m_scrollOffset, point.y + m_control->m_headerHeight);
  m_control->HitTest(&info);
  m_currentColumn = info.iColumn;
  m_imageButtonHit = info.iImageButton;
  // A right click inside the selection keeps all the marks; one outside replaces them with the
  // clicked item. No TLM_SELCHANGED is sent either way.
  if (!IsItemSelected(info.hItem)) {
    SetSelectedItem(info.hItem);
    SelectItem(info.hItem);
  }
  // Set after the test above, which in single selection compares with this very member. It also
  // covers an item that was already listed, where SetSelectedItem was not called.
  m_currentItem = info.hItem;
  Default();
}

void CRvUiTreeChildCtrl::OnKeyDown(UINT key, UINT, UINT) {
  // The tree moves its own caret first; the cases below read the result.
  Default();
  switch (int(key)) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN:
    case kTreeListNumpad8:
    case kTreeListNumpad2:
      // The qualified call bypasses this class's GetSelectedItem, which would return the stored
      // item from before the key press.
      SetSelectedItem(CTreeCtrl::GetSelectedItem());
      notifyOwner(TLM_SELCHANGED);
      break;
    // Nothing is removed here. The owner gets the selected item, which may be null, and decides
    // what to do.
    case VK_DELETE: notifyOwner(TLM_DELETEKEY, reinterpret_cast<WPARAM>(GetSelectedItem())); break;
    case 'A':
      if (m_rowMultiSelect != 0 && treeListKeyDown(VK_CONTROL)) {
        HTREEITEM first = GetFirstVisibleItem();
        HTREEITEM last = first;
        // Walks the chain of visible items to its end to find the last one. In an empty tree first
        // stays null and nothing is selected.
        for (HTREEITEM it = first; it != nullptr; it = GetNextVisibleItem(it)) last = it;
        m_anchor = first;
        if (first != nullptr) SelectItems(first, last);
      }
      break;
    default: break;
  }
  Invalidate();
}

void CRvUiTreeChildCtrl::OnSetFocus(CWnd*) {
  Default();
  if (m_control != nullptr && (m_control->GetStyle() & kTreeListKeepSelection) == 0) markListed(TRUE);
}

void CRvUiTreeChildCtrl::OnKillFocus(CWnd* next) {
  Default();
  if (m_control == nullptr || (m_control->GetStyle() & kTreeListKeepSelection) != 0) return;
  // next is null when the focus goes to a window of another application; that counts as leaving
  // the control.
  HWND to = next != nullptr ? next->m_hWnd : nullptr;
  // Moving into the control's own editor is not leaving: the edited row has to keep its mark. The
  // combo is treated the same way below.
  if (m_control->m_edit != nullptr && to == m_control->m_edit->m_hWnd) return;
  if (m_control->m_combo != nullptr && to == m_control->m_combo->m_hWnd) return;
  if ((GetStyle() & TVS_SHOWSELALWAYS) != 0) return;
  // With row multi-select this empties the list itself, while in single selection the item stays
  // current and only loses its highlight.
  ClearSelection();
}

// ---------------------------------------------------------------------------------------------------------
// The control: clicks, editing and messages to the owner.

LRESULT CRvUiTreeListCtrl::sendOwner(UINT message, WPARAM wParam, LPARAM lParam) const {
  // SendMessage returns after the owner has finished, which is why callers can pass addresses of
  // local cells and strings. The owner must not keep those pointers.
  CWnd* owner = GetOwner();
  return owner != nullptr ? owner->SendMessage(message, wParam, lParam) : 0;
}

void CRvUiTreeListCtrl::OnLButtonDown(UINT flags, CPoint) {
  ListItem cell;
  GetSelectedItem(cell);
  // Columns other than the tree column open their editor on the first click. A column of -1 also
  // comes this way: open editors are closed and StartEditItem turns the cell down.
  if (cell.column != 0) {
    closeEditors();
    StartEditItem();
  } else if (m_tree.m_imageButtonHit != 0) {
    ListItem button{m_tree.m_currentItem, 0};
    CString empty;
    sendOwner(TLM_IMAGEBUTTONCLICK, reinterpret_cast<WPARAM>(&button), reinterpret_cast<LPARAM>(&empty));
  } else if (flags == kTreeListSecondClick) {
    // In the tree column the first click just selects; a second one on the same cell starts
    // editing.
    StartEditItem();
  }
  // The click has gone through the tree first, which may have taken the focus. Without this,
  // typing would go to the tree and not to the new editor.
  if (m_edit != nullptr) m_edit->SetFocus();
  else if (m_combo != nullptr) m_combo->SetFocus();
}

void CRvUiTreeListCtrl::OnLButtonDblClk(UINT, CPoint) {
  // An editor opened by the first click of the pair is kept and only gets the focus back, so it
  // isn't rebuilt.
  if (m_edit == nullptr && m_combo == nullptr) StartEditItem();
  if (m_edit != nullptr) m_edit->SetFocus();
  else if (m_combo != nullptr) m_combo->SetFocus();
}

// Returns 0 when there is no valid cell to act on and 1 otherwise. A 1 does not mean that an
// editor is open: read-only cells and combos without entries return it too.
int CRvUiTreeListCtrl::StartEditItem() {
  ListItem cell;
  GetSelectedItem(cell);
  if (cell.column == -1) return 0;
  if (!validColumn(cell.column) || cell.item == nullptr) return 0;
  if (m_tree.m_imageButtonHit != 0) {
    CString empty;
    sendOwner(TLM_IMAGEBUTTONCLICK, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(&empty));
    return 1;
  }
  if (isItemEditable(cell.item, cell.column) == 0) return 1;
  const ListColumn& column = m_columns[cell.column];
  switch (column.kind) {
    case kRvTreeListText: openTextEditor(cell); break;
    case kRvTreeListCombo: openComboEditor(cell); break;
    case kRvTreeListYesNo: {
      // A yes/no column reacts only when it has an image for both states.
      if (column.trueImage == -1 || column.falseImage == -1) break;
      // Anything but "1", an empty cell included, proposes "1". The new value is only sent to the
      // owner; the cell text is not changed here.
      CString proposed = GetItemText(cell.item, cell.column) == CString(u"1") ? CString(u"0") : CString(u"1");
      sendOwner(TLM_VALUECHANGED, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(&proposed));
      break;
    }
    case kRvTreeListNotify: {
      CString empty;
      sendOwner(TLM_VALUECHANGED, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(&empty));
      break;
    }
    default: break;
  }
  return 1;
}

void CRvUiTreeListCtrl::openTextEditor(const ListItem& cell) {
  CRect rect;
  // Fetched before closeEditors, so that a cell without a rectangle leaves the present editor
  // untouched.
  if (!GetItemRect(cell.item, cell.column, &rect)) return;
  closeEditors();
  auto* edit = new CRvUiTreeListCtrlEditEx(this);
  edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, 0);
  edit->SetFont(GetFont());
  // The editor remembers its own cell because the selection can move on before SaveData runs.
  edit->m_item = cell.item;
  edit->m_column = cell.column;
  edit->SetText(GetItemText(cell.item, cell.column));
  // Assigned last: until then the editor's focus handler sees that it is not the current editor
  // and saves nothing.
  m_edit = edit;
}

void CRvUiTreeListCtrl::openComboEditor(const ListItem& cell) {
  AcArray<ComboItem> entries;
  int selected = 0;
  ListItem address = cell;
  // A reply of 1 means the last entry is no choice but holds the index to preselect. The entries
  // "Red", "Green", "1" give a list of two with "Green" selected. With other replies all the
  // entries are choices and the first is selected.
  if (sendOwner(TLM_GETCOMBOITEMS, reinterpret_cast<WPARAM>(&address), reinterpret_cast<LPARAM>(&entries)) == 1) {
    if (entries.isEmpty()) return;
    selected = entries.last().text.IsEmpty() ? 0 : _wtoi(entries.last().text.GetString());
    entries.removeLast();
  }
  // Tested again because removing the index entry may have left nothing to choose from.
  if (entries.isEmpty()) return;
  CRect rect;
  if (!GetItemRect(cell.item, cell.column, &rect)) return;
  // The height given when a combo box is created includes its drop-down list, so the cell
  // rectangle is extended downwards.
  rect.bottom += kTreeListComboDrop;
  closeEditors();
  auto* combo = new CRvUiTreeListCtrlComboEx(this);
  combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_AUTOHSCROLL, rect, this, 0);
  combo->SetFont(GetFont());
  combo->m_item = cell.item;
  combo->m_column = cell.column;
  bool withImages = false;
  for (int i = 0; i < entries.length(); ++i) {
    COMBOBOXEXITEM entry{};
    entry.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    entry.iItem = i;
    entry.pszText = const_cast<LPWSTR>(entries[i].text.GetString());
    entry.iImage = entries[i].image;
    entry.iSelectedImage = entries[i].image;
    combo->InsertItem(&entry);
    withImages = withImages || entries[i].image != -1;
  }
  if (withImages) combo->SetImageList(&m_images);
  // The list is as wide as its widest entry, its scroll bar and its images need.
  CClientDC dc(combo);
  // Text is measured with the font selected in the device context, so the combo's own font has to
  // be put in before the extents are taken.
  CFont* old = dc.SelectObject(combo->GetFont());
  TEXTMETRIC metrics{};
  dc.GetTextMetrics(&metrics);
  int widest = 0;
  for (int i = 0; i < entries.length(); ++i)
    widest = std::max(widest, int(dc.GetTextExtent(entries[i].text).cx + metrics.tmAveCharWidth));
  if (old != nullptr) dc.SelectObject(old);
  // For a longest text of 90 pixels, an average character of 6, edges of 2 and a scroll bar of 17,
  // the width is 96 + 4 + 17 = 117, plus an image if there are any.
  widest += 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL);
  if (withImages && m_images.GetImageCount() > 0) widest += imageWidth(0);
  combo->SetDroppedWidth(UINT(widest));
  combo->SetCurSel(selected);
  // Set before the list drops down, since the combo's handlers ignore notifications while it is
  // not the control's current editor.
  m_combo = combo;
  combo->ShowDropDown(TRUE);
}

void CRvUiTreeListCtrl::dropEditorWindow(CWnd* editor) {
  // The handle is posted and not the object's pointer, because a handle can still be checked when
  // the message arrives.
  HWND window = editor->m_hWnd;
  ::ShowWindow(window, SW_HIDE);
  // Destroyed once the current message has been handled: the editor may be inside its own handler.
  PostMessage(kTreeListCloseEditor, 0, reinterpret_cast<LPARAM>(window));
}

LRESULT CRvUiTreeListCtrl::OnCloseEditor(WPARAM, LPARAM lParam) {
  auto window = reinterpret_cast<HWND>(lParam);
  // The window may be gone by now, or its handle reused elsewhere, so only a living child of this
  // control is destroyed.
  if (::IsWindow(window) && ::GetParent(window) == m_hWnd) ::DestroyWindow(window);
  return 0;
}

void CRvUiTreeListCtrl::closeEditors() {
  bool closed = false;
  // The pointer is cleared before the window is hidden. If hiding takes the focus away, the
  // editor's handler finds it is no longer current and does not start a save.
  if (CRvUiTreeListCtrlEditEx* edit = std::exchange(m_edit, nullptr)) {
    dropEditorWindow(edit);
    closed = true;
  }
  if (CRvUiTreeListCtrlComboEx* combo = std::exchange(m_combo, nullptr)) {
    dropEditorWindow(combo);
    closed = true;
  }
  // The row is highlighted again only if an editor was really closed and the tree shows its
  // selection without focus.
  if (!closed || (m_tree.GetStyle() & TVS_SHOWSELALWAYS) == 0 || m_tree.m_currentItem == nullptr) return;
  m_tree.SelectItem(m_tree.m_currentItem);
  m_tree.SetItemState(m_tree.m_currentItem, TVIS_SELECTED, TVIS_SELECTED);
}

void CRvUiTreeListCtrl::SaveData(int) {
  // Telling the owner can move the focus, for instance through a message box, and the editor's
  // focus handler then calls back in here. The flag stops that nested save.
  if (m_busy != 0) return;
  m_busy = 1;
  if (CRvUiTreeListCtrlEditEx* edit = m_edit) {
    if (edit->IsChanged() != 0) {
      CString text;
      edit->GetWindowText(text);
      ListItem cell{edit->m_item, edit->m_column};
      // The owner hears of a text edit only when SetItemText accepted it.
      if (SetItemText(cell.item, cell.column, text)) {
        sendOwner(TLM_VALUECHANGED, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(&text));
      }
    }
  }
  if (CRvUiTreeListCtrlComboEx* combo = m_combo) {
    if (combo->IsChanged() != 0) {
      CString text;
      combo->GetWindowText(text);
      ListItem cell{combo->m_item, combo->m_column};
      SetItemText(cell.item, cell.column, text);
      // The cell receives the visible text, but the owner gets the list index as decimal digits:
      // choosing the third entry sends "2".
      CString index = treeListDecimal(combo->GetCurSel());
      sendOwner(TLM_VALUECHANGED, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(&index));
    }
  }
  closeEditors();
  m_busy = 0;
  Invalidate();
}

void CRvUiTreeListCtrl::CancelData() {
  // Typing never touches the cell itself, so closing the editor is enough to undo it.
  closeEditors();
  if (HTREEITEM selected = m_tree.GetSelectedItem()) m_tree.SelectItem(selected);
  Invalidate();
}

// ---------------------------------------------------------------------------------------------------------
// The text editor.

BEGIN_MESSAGE_MAP(CRvUiTreeListCtrlEditEx, CEdit)
ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CRvUiTreeListCtrlEditEx::SetText(const CString& text) {
  SetWindowText(text);
  SetSel(0, -1);
  // Has to follow SetWindowText, which makes an edit control report EN_CHANGE just as typing does.
  // Otherwise an untouched field could pass for edited.
  m_changed = 0;
}

BOOL CRvUiTreeListCtrlEditEx::PreTranslateMessage(MSG* msg) {
  TreeListEditorKey key = treeListEditorKey(msg, m_hWnd);
  if (key == TreeListEditorKey::kNone) return CEdit::PreTranslateMessage(msg);
  // An editor already closed but not yet destroyed swallows these keys too. Returning TRUE keeps
  // Enter and Escape from going on to a surrounding dialog and pressing its buttons.
  if (key == TreeListEditorKey::kSwallow || m_control->m_edit != this) return TRUE;
  if (key == TreeListEditorKey::kCommit) {
    m_control->SaveData();
    return TRUE;
  }
  // Set before the editor closes, so that the focus loss this may cause is not taken for a commit.
  m_cancelled = 1;
  m_control->CancelData();
  return TRUE;
}

void CRvUiTreeListCtrlEditEx::OnKillFocus(CWnd*) {
  Default();
  // After Enter or Escape the control has already let go of this editor, and the focus loss that
  // follows must not save again.
  if (m_cancelled != 0 || m_control->m_edit != this) return;
  ShowWindow(SW_HIDE);
  m_control->SaveData();
}

// ---------------------------------------------------------------------------------------------------------
// The drop-down editor.

BEGIN_MESSAGE_MAP(CRvUiTreeListCtrlComboEx, CComboBoxEx)
ON_CONTROL_REFLECT(CBN_SELENDOK, OnSelEndOk)
ON_CONTROL_REFLECT(CBN_SELENDCANCEL, OnSelEndCancel)
ON_CONTROL_REFLECT(CBN_EDITCHANGE, OnEditChange)
ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnComboKillFocus)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CRvUiTreeListCtrlComboEx::SetText(const CString& text) {
  SetWindowText(text);
  m_changed = 0;
}

BOOL CRvUiTreeListCtrlComboEx::PreTranslateMessage(MSG* msg) {
  TreeListEditorKey key = treeListEditorKey(msg, m_hWnd);
  if (key == TreeListEditorKey::kNone) return CComboBoxEx::PreTranslateMessage(msg);
  if (key == TreeListEditorKey::kSwallow || m_control->m_combo != this) return TRUE;
  if (key == TreeListEditorKey::kCommit) {
    m_control->SaveData();
    return TRUE;
  }
  m_cancelled = 1;
  m_control->CancelData();
  return TRUE;
}

void CRvUiTreeListCtrlComboEx::OnSelEndOk() {
  // Picking an entry counts as a change even when it is the one already selected, and it commits
  // at once without waiting for the focus to leave.
  m_changed = 1;
  OnComboKillFocus();
}

void CRvUiTreeListCtrlComboEx::OnSelEndCancel() {
  // Closing the list without a choice ends the whole edit, not just the drop-down.
  if (m_control->m_combo != this) return;
  m_cancelled = 1;
  m_control->CancelData();
}

void CRvUiTreeListCtrlComboEx::OnComboKillFocus() {
  if (m_cancelled != 0 || m_control->m_combo != this) return;
  commitOnFocusLoss();
}

void CRvUiTreeListCtrlComboEx::OnKillFocus(CWnd*) {
  Default();
  // The first focus loss of the outer window is only counted; from the second on it commits. The
  // CBN_KILLFOCUS path above has no such allowance.
  bool first = m_focusLosses == 0;
  ++m_focusLosses;
  if (first || m_cancelled != 0 || m_control->m_combo != this) return;
  commitOnFocusLoss();
}

void CRvUiTreeListCtrlComboEx::commitOnFocusLoss() {
  ShowWindow(SW_HIDE);
  m_control->SaveData();
}
