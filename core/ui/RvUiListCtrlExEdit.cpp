// In-cell editing of the table control: starting an edit for each cell kind, the two editors and their
// key and focus protocol, committing (to ProcessData and the owner) with the moves of Enter and Tab, and
// the text form of colour cells.
//
// A commit takes the editor out of its slot before anything else happens, so that the focus loss or a
// nested commit that the commit itself causes finds no editor to commit a second time; the editor window
// is then hidden and closed through a posted WM_CLOSE, so that an editor is never deleted inside its own
// key handler.
#include "RvUiListCtrlEx.h"

#include "aced.h"
#include "rvbsServices.h"

namespace rvui_listexedit {

constexpr DWORD kNoIntegralHeight = 0x0400;  // CBS_NOINTEGRALHEIGHT
constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | kNoIntegralHeight | CBS_AUTOHSCROLL;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
constexpr int kDropDownHeight = 300;
constexpr int kComboRaise = 2;
constexpr int kMinEditWidth = 20;
constexpr int kEnterScroll = 10;
constexpr int kAllColorTabs = 7;
constexpr LRESULT kOwnerFilled = 1;
constexpr LRESULT kOwnerFilledDropList = 2;
constexpr const char16_t* kUserData = u"LVDATA_USER";

DWORD editAlignment(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_LEFT: return ES_LEFT;
    case LVCFMT_CENTER: return ES_CENTER;
    default: return ES_RIGHT;
  }
}

// Hides an editor window and has it closed once the current message is done.
void closeLater(CWnd& editor) {
  editor.ShowWindow(SW_HIDE);
  editor.PostMessage(WM_CLOSE);
}

}  // namespace rvui_listexedit

// ---------------------------------------------------------------------------------------------------------
// Starting an edit.

int CRvUiListCtrlEx::StartEditItem() {
  const int row = GetCurrentItem();
  const int column = m_currentColumn;
  if (!m_editMode || row < 0 || column < 0 || column >= m_editables.GetSize() || !m_editables[column]) return 0;
  if (IsItemDisabled(column, row)) return 0;
  CRect label;
  if (!cellRect(row, column, LVIR_LABEL, label)) return 0;
  CRect client;
  GetClientRect(&client);
  CRect header(0, 0, 0, 0);
  if (CHeaderCtrl* h = GetHeaderCtrl(); h != nullptr && h->IsWindowVisible()) h->GetClientRect(&header);
  if (label.top < header.bottom || label.bottom > client.bottom || label.Width() < rvui_listexedit::kMinEditWidth)
    return 0;
  SelectItem(row);
  const CString text = GetItemText(row, column);
  switch (GetColumnDataType(column)) {
    case kRvUiListExList:
    case kRvUiListExListText: return openListEditor(row, column, GetColumnDataType(column), label);
    case kRvUiListExCheck: commitValue(_wtoi(text) != 0 ? CString(u"0") : CString(u"1"), row, column); return 1;
    case kRvUiListExColor: {
      RvCmColor color = ConvertStringToColor(text);
      if (OnColorEdit(color)) commitValue(ConvertColorToString(color), row, column);
      return 1;
    }
    case kRvUiListExImage: commitValue(CString(rvui_listexedit::kUserData), row, column); return 1;
    case kRvUiListExButton: {
      CPoint cursor;
      ::GetCursorPos(&cursor);
      ScreenToClient(&cursor);
      const CRect button(label.right - label.Height(), label.top, label.right, label.bottom);
      if (!button.PtInRect(cursor)) return openTextEditor(row, column, label);
      OnCustomEdit(row, column);
      ListItem cell{column, row};
      sendToOwner(kRvUiListExCustomEdit, reinterpret_cast<WPARAM>(&cell));
      return 1;
    }
    case kRvUiListExText: return openTextEditor(row, column, label);
    default: return 1;
  }
}

int CRvUiListCtrlEx::openListEditor(int row, int column, int kind, const CRect& label) {
  CStringArray items;
  int selected = -1;
  ListItem cell{column, row};
  const LRESULT answer =
      sendToOwner(kRvUiListExListEntries, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(&items));
  const bool dropList = kind == kRvUiListExList || answer == rvui_listexedit::kOwnerFilledDropList;
  if (answer == rvui_listexedit::kOwnerFilledDropList ||
      (answer == rvui_listexedit::kOwnerFilled && kind == kRvUiListExList)) {
    if (items.GetSize() > 0) {
      selected = _wtoi(items[items.GetSize() - 1]);
      items.RemoveAt(items.GetSize() - 1);
    }
  } else if (answer != rvui_listexedit::kOwnerFilled) {
    items.RemoveAll();
    GetListArray(row, column, items, selected);
  }
  if (items.GetSize() == 0) return kind == kRvUiListExListText ? openTextEditor(row, column, label) : 1;
  CRect area = label;
  area.OffsetRect(0, -rvui_listexedit::kComboRaise);
  area.bottom += rvui_listexedit::kDropDownHeight;
  auto* combo = new CRvUiListCtrlComboEx;
  if (!combo->Create(rvui_listexedit::kComboStyle | (dropList ? CBS_DROPDOWNLIST : CBS_DROPDOWN), area, this, 0)) {
    delete combo;
    return 1;
  }
  combo->m_list = this;
  combo->m_row = row;
  combo->m_column = column;
  m_listEditor = combo;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) combo->AddString(items[i]);
  rvbsSetMaxDroppedWidth(combo);
  if (dropList) {
    combo->SetCurSel(selected);
  } else {
    combo->SetText(GetItemText(row, column));
  }
  return 1;
}

int CRvUiListCtrlEx::openTextEditor(int row, int column, const CRect& label) {
  auto* edit = new CRvUiListCtrlEditEx;
  if (!edit->Create(rvui_listexedit::kEditStyle | rvui_listexedit::editAlignment(columnAlignment(column)), label, this,
                    0)) {
    delete edit;
    return 1;
  }
  edit->m_list = this;
  edit->m_row = row;
  edit->m_column = column;
  m_textEditor = edit;
  edit->SetText(GetItemText(row, column));
  return 1;
}

// ---------------------------------------------------------------------------------------------------------
// Committing.

void CRvUiListCtrlEx::commitValue(const CString& value, int row, int column) {
  ProcessData(value, row, column);
  ListItem cell{column, row};
  CString text = value;
  sendToOwner(kRvUiListExValueCommitted, reinterpret_cast<WPARAM>(&cell), reinterpret_cast<LPARAM>(&text));
}

void CRvUiListCtrlEx::moveAfterCommit(int row, int move, bool fromList) {
  if (move == 1) {
    if (row < GetItemCount() - 1) {
      ClearSelection(0);
      SetItemState(row + 1, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
      CRect next;
      CRect client;
      GetClientRect(&client);
      if (cellRect(row + 1, m_currentColumn, LVIR_LABEL, next) && next.bottom > client.bottom) {
        Scroll(CSize(0, rvui_listexedit::kEnterScroll));
      }
    } else if (!fromList) {
      ClearSelection(0);
      SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    }
    return;
  }
  if (move != 2) return;
  for (int r = GetNextItem(-1, LVNI_SELECTED); r >= 0; r = GetNextItem(r, LVNI_SELECTED))
    SetItemState(r, 0, LVIS_SELECTED);
  if (m_currentColumn >= GetColumnCount() - 1) return;
  ++m_currentColumn;
  if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0) InvalidateItemRect(GetCurrentItem());
}

void CRvUiListCtrlEx::SaveData(int move) {
  if (m_committing) return;
  m_committing = 1;
  if (CRvUiListCtrlEditEx* edit = std::exchange(m_textEditor, nullptr)) {
    edit->m_list = nullptr;
    if (edit->IsChanged()) {
      edit->m_changed = 0;
      CString text;
      edit->GetWindowText(text);
      commitValue(text, edit->m_row, edit->m_column);
      moveAfterCommit(edit->m_row, move, false);
      notifySelection();
    }
    rvui_listexedit::closeLater(*edit);
  }
  if (CRvUiListCtrlComboEx* combo = std::exchange(m_listEditor, nullptr)) {
    combo->m_list = nullptr;
    if (combo->IsChanged()) {
      combo->m_changed = 0;
      CString value;
      if (GetColumnDataType(combo->m_column) == kRvUiListExList) {
        value.Format(u"%d", combo->GetCurSel());
      } else {
        combo->GetWindowText(value);
      }
      commitValue(value, combo->m_row, combo->m_column);
      moveAfterCommit(combo->m_row, move, true);
    }
    rvui_listexedit::closeLater(*combo);
  }
  m_committing = 0;
}

void CRvUiListCtrlEx::CancelData() {
  if (CRvUiListCtrlEditEx* edit = std::exchange(m_textEditor, nullptr)) {
    edit->m_list = nullptr;
    rvui_listexedit::closeLater(*edit);
  }
  if (CRvUiListCtrlComboEx* combo = std::exchange(m_listEditor, nullptr)) {
    combo->m_list = nullptr;
    rvui_listexedit::closeLater(*combo);
  }
}

// The list's own end: the editors are let go of and destroyed at once (they delete themselves).
void CRvUiListCtrlEx::releaseEditors() {
  if (CRvUiListCtrlEditEx* edit = std::exchange(m_textEditor, nullptr)) {
    edit->m_list = nullptr;
    edit->DestroyWindow();
  }
  if (CRvUiListCtrlComboEx* combo = std::exchange(m_listEditor, nullptr)) {
    combo->m_list = nullptr;
    combo->DestroyWindow();
  }
}

// ---------------------------------------------------------------------------------------------------------
// Colours.

RvCmColor CRvUiListCtrlEx::ConvertStringToColor(const CString& text) { return rvbsColorFromString(text); }

CString CRvUiListCtrlEx::ConvertColorToString(RvCmColor color) { return rvbsColorToString(color); }

int CRvUiListCtrlEx::OnColorEdit(RvCmColor& color) {
  const AcCmColor layerColor;
  return acedSetColorDialogTrueColor(color, true, layerColor, rvui_listexedit::kAllColorTabs) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------------
// The editors.

bool CRvUiListCtrlEx::editorKey(CWnd& editor, CRvUiListCtrlEx* list, int ownerFlag, const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  const WPARAM key = msg.wParam;
  if (key != VK_TAB && key != VK_RETURN && key != VK_ESCAPE) return false;
  if (ownerFlag) return true;
  editor.ShowWindow(SW_HIDE);
  if (list == nullptr) return true;
  if (key == VK_ESCAPE) {
    list->CancelData();
  } else {
    list->SaveData(key == VK_RETURN ? 1 : 2);
  }
  return true;
}

IMPLEMENT_DYNAMIC(CRvUiListCtrlEditEx, CRvUiCellEdit)

BEGIN_MESSAGE_MAP(CRvUiListCtrlEditEx, CRvUiCellEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CRvUiListCtrlEditEx::OnKillFocus(CWnd* next) {
  CEdit::OnKillFocus(next);
  if (m_ownerFlag || m_list == nullptr) return;
  CRvUiListCtrlEx* list = m_list;
  ShowWindow(SW_HIDE);
  list->SaveData(0);
}

BOOL CRvUiListCtrlEditEx::PreTranslateMessage(MSG* msg) {
  return CRvUiListCtrlEx::editorKey(*this, m_list, m_ownerFlag, *msg) || CEdit::PreTranslateMessage(msg);
}

IMPLEMENT_DYNAMIC(CRvUiListCtrlComboEx, CRvUiCellCombo)

BEGIN_MESSAGE_MAP(CRvUiListCtrlComboEx, CRvUiCellCombo)
ON_CONTROL_REFLECT(CBN_EDITCHANGE, OnEditChange)
ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnComboKillFocus)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CRvUiListCtrlComboEx::hideAndCommit() {
  if (m_ownerFlag || !m_commitOnFocusLoss || m_list == nullptr) return;
  CRvUiListCtrlEx* list = m_list;
  ShowWindow(SW_HIDE);
  list->SaveData(0);
}

void CRvUiListCtrlComboEx::OnComboKillFocus() { hideAndCommit(); }

void CRvUiListCtrlComboEx::OnKillFocus(CWnd* next) {
  CComboBox::OnKillFocus(next);
  if (next != nullptr && ::IsChild(m_hWnd, next->m_hWnd)) return;
  hideAndCommit();
}

BOOL CRvUiListCtrlComboEx::PreTranslateMessage(MSG* msg) {
  return CRvUiListCtrlEx::editorKey(*this, m_list, m_ownerFlag, *msg) || CComboBox::PreTranslateMessage(msg);
}
