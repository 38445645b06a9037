// The editable report list and its view: column settings, the click that opens an in-cell editor, the
// commit and cancel protocol, the cursor over editable cells and the drawing of the rows.
//
// A commit takes the editor out of its slot before the value is handed on, so that the focus loss the
// closing editor causes (or any nested commit) finds nothing to commit again; the editor is hidden and
// closed through a posted WM_CLOSE, so that it is never deleted inside its own key handler, and deletes
// itself when its window is gone.
#include "RvUiListCtrl.h"

#include "RvUiCellGrid.h"
#include "RvUiColorButton.h"
#include "rvbsServices.h"

namespace rvui_list {

constexpr DWORD kComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | 0x0400;  // no integral height
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
constexpr int kDropDownExtra = 100;
constexpr int kMinEditWidth = 20;
constexpr UINT kEditCursorId = 2017;
constexpr int kTextBufferSize = 510;
constexpr int kTextInset = 2;
constexpr COLORREF kGridColor = RGB(128, 128, 128);
// Host colour indices of the cells.
constexpr int kSelectedBack = 250;
constexpr int kSelectedText = 255;
constexpr int kText = 250;
constexpr int kEditableBack = 255;
constexpr int kReadOnlyBack = 9;
constexpr int kFixedBack = 253;

UINT textAlignment(int column, int format) {
  if (column == 0) return DT_LEFT;
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_LEFT: return DT_LEFT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_RIGHT;
  }
}

DWORD editAlignment(int column, int format) {
  switch (textAlignment(column, format)) {
    case DT_LEFT: return ES_LEFT;
    case DT_CENTER: return ES_CENTER;
    default: return ES_RIGHT;
  }
}

void closeLater(CWnd& editor) {
  editor.ShowWindow(SW_HIDE);
  editor.PostMessage(WM_CLOSE);
}

}  // namespace rvui_list

// ---------------------------------------------------------------------------------------------------------
// The shared core.

RvUiCellListCore::~RvUiCellListCore() {
  if (CRvUiListCtrlEdit* edit = std::exchange(m_textEditor, nullptr)) {
    edit->m_core = nullptr;
    edit->DestroyWindow();
  }
  if (CRvUiListCtrlCombo* combo = std::exchange(m_listEditor, nullptr)) {
    combo->m_core = nullptr;
    combo->DestroyWindow();
  }
}

int RvUiCellListCore::value(const CDWordArray& values, int column) {
  return column >= 0 && column < values.GetSize() ? int(values[column]) : 0;
}

void RvUiCellListCore::setValue(CDWordArray& values, int column, int value) {
  if (column >= 0) values.SetAtGrow(column, DWORD(value));
}

CListCtrl& RvUiCellListCore::list() const {
  if (auto* control = dynamic_cast<CListCtrl*>(&m_window)) return *control;
  return static_cast<CListView&>(m_window).GetListCtrl();
}

void RvUiCellListCore::saveData() {
  if (CRvUiListCtrlEdit* edit = std::exchange(m_textEditor, nullptr)) {
    edit->m_core = nullptr;
    if (edit->IsChanged()) {
      edit->m_changed = 0;
      CString text;
      edit->GetWindowText(text);
      m_hooks.cellProcessData(text, edit->m_row, edit->m_column);
    }
    rvui_list::closeLater(*edit);
  }
  if (CRvUiListCtrlCombo* combo = std::exchange(m_listEditor, nullptr)) {
    combo->m_core = nullptr;
    if (combo->IsChanged()) {
      combo->m_changed = 0;
      CString text;
      text.Format(u"%d", combo->GetCurSel());
      m_hooks.cellProcessData(text, combo->m_row, combo->m_column);
    }
    rvui_list::closeLater(*combo);
  }
}

void RvUiCellListCore::cancelData() {
  if (CRvUiListCtrlEdit* edit = std::exchange(m_textEditor, nullptr)) {
    edit->m_core = nullptr;
    rvui_list::closeLater(*edit);
  }
  if (CRvUiListCtrlCombo* combo = std::exchange(m_listEditor, nullptr)) {
    combo->m_core = nullptr;
    rvui_list::closeLater(*combo);
  }
}

void RvUiCellListCore::beginClick(CPoint point) {
  saveData();
  CListCtrl& l = list();
  LVHITTESTINFO hit{};
  hit.pt = point;
  l.SubItemHitTest(&hit);
  if (hit.iItem < 0 || hit.iSubItem < 0 || !editable(hit.iSubItem)) return;
  const int row = hit.iItem;
  const int column = hit.iSubItem;
  l.EnsureVisible(row, FALSE);
  CRect label;
  if (!l.GetSubItemRect(row, column, LVIR_LABEL, label)) return;
  if (label.Width() < rvui_list::kMinEditWidth || fixedCell(row, column)) return;
  const int cellKind = kind(column);
  if (cellKind == kRvUiListList) {
    openList(row, column, label);
  } else if (cellKind != kRvUiListText) {
    m_hooks.cellProcessData(_wtoi(l.GetItemText(row, column)) != 0 ? CString(u"0") : CString(u"1"), row, column);
  } else {
    openText(row, column, label);
  }
}

void RvUiCellListCore::openList(int row, int column, const CRect& label) {
  CStringArray items;
  int selected = -1;
  m_hooks.cellListArray(row, column, items, selected);
  if (items.GetSize() == 0) return;
  CRect area = label;
  area.bottom += rvui_list::kDropDownExtra;
  auto* combo = new CRvUiListCtrlCombo;
  if (!combo->Create(rvui_list::kComboStyle, area, &m_window, 0)) {
    delete combo;
    return;
  }
  combo->m_core = this;
  combo->m_row = row;
  combo->m_column = column;
  combo->m_ownerIsView = m_ownerIsView;
  m_listEditor = combo;
  for (INT_PTR i = 0; i < items.GetSize(); ++i) combo->AddString(items[i]);
  combo->SetCurSel(selected);
}

void RvUiCellListCore::openText(int row, int column, const CRect& label) {
  CListCtrl& l = list();
  LVCOLUMN col{LVCF_FMT};
  l.GetColumn(column, &col);
  CRect area = label;
  area.left -= 1;
  area.top -= 1;
  auto* edit = new CRvUiListCtrlEdit;
  if (!edit->Create(rvui_list::kEditStyle | rvui_list::editAlignment(column, col.fmt), area, &m_window, 0)) {
    delete edit;
    return;
  }
  edit->m_core = this;
  edit->m_row = row;
  edit->m_column = column;
  edit->m_ownerIsView = m_ownerIsView;
  m_textEditor = edit;
  edit->SetText(l.GetItemText(row, column));
}

void RvUiCellListCore::focusEditors() {
  if (m_textEditor != nullptr) m_textEditor->SetFocus();
  if (m_listEditor != nullptr) m_listEditor->SetFocus();
}

BOOL RvUiCellListCore::setCursor(UINT hitTest) {
  if (hitTest != HTCLIENT) return FALSE;
  CPoint point;
  ::GetCursorPos(&point);
  m_window.ScreenToClient(&point);
  LVHITTESTINFO hit{};
  hit.pt = point;
  list().SubItemHitTest(&hit);
  if (hit.iItem < 0 || hit.iSubItem < 0 || fixedCell(hit.iItem, hit.iSubItem) || !editable(hit.iSubItem)) return FALSE;
  ::SetCursor(::LoadCursorW(rvbsGetInstance(), MAKEINTRESOURCEW(rvui_list::kEditCursorId)));
  return TRUE;
}

void RvUiCellListCore::selectAll() {
  CListCtrl& l = list();
  for (int row = 0; row < l.GetItemCount(); ++row) l.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void RvUiCellListCore::itemChanged(const NMLISTVIEW& change) {
  if ((change.uNewState & LVIS_SELECTED) != 0) m_hooks.cellSelectedItemChanged(change.iItem, change.iSubItem);
}

bool RvUiCellListCore::editorKey(CWnd&, const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  switch (msg.wParam) {
    case VK_RETURN:
    case VK_TAB: saveData(); return true;
    case VK_ESCAPE: cancelData(); return true;
    default: return false;
  }
}

void RvUiCellListCore::editorFocusLost(CWnd* next) {
  if (next != nullptr && next->m_hWnd == m_window.m_hWnd) return;
  saveData();
}

BOOL RvUiCellListCore::eraseBackground(CDC* dc) {
  if (dc == nullptr) return FALSE;
  CRect clip;
  dc->GetClipBox(&clip);
  CBrush brush(rvUiIndexColor(rvui_list::kFixedBack));
  CBrush* old = dc->SelectObject(&brush);
  dc->PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
  dc->SelectObject(old);
  return TRUE;
}

void RvUiCellListCore::drawCell(CDC& dc, int row, int column, bool selected, const CString& text, int image) {
  CListCtrl& l = list();
  CRect label;
  if (!l.GetSubItemRect(row, column, LVIR_LABEL, label)) return;
  int back = selected           ? rvui_list::kSelectedBack
             : editable(column) ? rvui_list::kEditableBack
                                : rvui_list::kReadOnlyBack;
  int fore = selected ? rvui_list::kSelectedText : rvui_list::kText;
  if (fixedCell(row, column)) {
    back = rvui_list::kFixedBack;
    fore = rvui_list::kText;
  }
  dc.FillSolidRect(&label, rvUiIndexColor(back));
  if (column == 0) image = 0;
  if (image != -1) {
    CRect icon;
    if (!l.GetSubItemRect(row, column, LVIR_ICON, icon)) return;
    if (CImageList* images = l.GetImageList(LVSIL_SMALL)) {
      const CPoint centre = label.CenterPoint();
      const CPoint at = column == 0 ? icon.TopLeft() : CPoint(centre.x - 8, centre.y - 9);
      ImageList_Draw(images->m_hImageList, image, dc.m_hDC, at.x, at.y, ILD_TRANSPARENT);
    }
  }
  if (!text.IsEmpty() && l.GetSubItemRect(row, column, LVIR_LABEL, label)) {
    CRect textRect = label;
    textRect.DeflateRect(rvui_list::kTextInset, 0);
    LVCOLUMN col{LVCF_FMT};
    l.GetColumn(column, &col);
    if (textRect.Width() > rvui_list::kTextInset) {
      if (kind(column) == kRvUiListCheck) {
        CRect box = label;
        box.DeflateRect(3, 1);
        const UINT state =
            DFCS_BUTTONCHECK | (_wtoi(text) != 0 ? DFCS_CHECKED : 0) | (editable(column) ? 0 : DFCS_INACTIVE);
        dc.DrawFrameControl(&box, DFC_BUTTON, state);
      } else {
        const COLORREF oldColor = dc.SetTextColor(rvUiIndexColor(fore));
        const int oldMode = dc.SetBkMode(TRANSPARENT);
        const UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | rvui_list::textAlignment(column, col.fmt);
        dc.DrawText(text, text.GetLength(), &textRect, format);
        dc.SetBkMode(oldMode);
        dc.SetTextColor(oldColor);
      }
    }
  }
  rvUiDrawCellGrid(dc, label, 0, rvui_list::kGridColor);
}

void RvUiCellListCore::drawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  if (dc == nullptr) return;
  CListCtrl& l = list();
  const int row = int(dis->itemID);
  char16_t buffer[rvui_list::kTextBufferSize] = {};
  LVITEM item{LVIF_TEXT | LVIF_IMAGE | LVIF_STATE, row};
  item.pszText = buffer;
  item.cchTextMax = rvui_list::kTextBufferSize;
  item.stateMask = 0xFFFF;
  l.GetItem(&item);
  const bool selected = (item.state & LVIS_SELECTED) != 0;
  const COLORREF oldText = dc->SetTextColor(rvUiIndexColor(selected ? rvui_list::kSelectedText : rvui_list::kText));
  const COLORREF oldBack =
      dc->SetBkColor(rvUiIndexColor(selected ? rvui_list::kSelectedBack : rvui_list::kEditableBack));
  LVCOLUMN col{LVCF_FMT | LVCF_WIDTH};
  for (int column = 0; l.GetColumn(column, &col); ++column) {
    char16_t cell[rvui_list::kTextBufferSize] = {};
    LVITEM sub{LVIF_TEXT | LVIF_IMAGE, row, column};
    sub.pszText = cell;
    sub.cchTextMax = rvui_list::kTextBufferSize;
    sub.iImage = -1;
    l.GetItem(&sub);
    drawCell(*dc, row, column, selected, CString(cell), sub.iImage);
  }
  dc->SetBkColor(oldBack);
  dc->SetTextColor(oldText);
}

// ---------------------------------------------------------------------------------------------------------
// The editors.

IMPLEMENT_DYNAMIC(CRvUiListCtrlEdit, CRvUiCellEdit)

BEGIN_MESSAGE_MAP(CRvUiListCtrlEdit, CRvUiCellEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CRvUiListCtrlEdit::OnKillFocus(CWnd* next) {
  CEdit::OnKillFocus(next);
  if (m_core != nullptr) m_core->editorFocusLost(next);
}

BOOL CRvUiListCtrlEdit::PreTranslateMessage(MSG* msg) {
  if (m_core != nullptr && m_core->editorKey(*this, *msg)) return TRUE;
  return CEdit::PreTranslateMessage(msg);
}

IMPLEMENT_DYNAMIC(CRvUiListCtrlCombo, CRvUiCellCombo)

BEGIN_MESSAGE_MAP(CRvUiListCtrlCombo, CRvUiCellCombo)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CRvUiListCtrlCombo::OnKillFocus(CWnd* next) {
  CComboBox::OnKillFocus(next);
  if (m_core != nullptr) m_core->editorFocusLost(next);
}

BOOL CRvUiListCtrlCombo::PreTranslateMessage(MSG* msg) {
  if (m_core != nullptr && m_core->editorKey(*this, *msg)) return TRUE;
  return CComboBox::PreTranslateMessage(msg);
}

// ---------------------------------------------------------------------------------------------------------
// The list control and the view: one message map each, of the handlers of RvUiCellList.

// The messages RvUiCellList handles.
#define RV_UI_CELL_LIST_MESSAGES()                  \
  ON_WM_ERASEBKGND()                                \
  ON_WM_SETCURSOR()                                 \
  ON_WM_LBUTTONDOWN()                               \
  ON_WM_RBUTTONDOWN()                               \
  ON_WM_MOUSEWHEEL()                                \
  ON_WM_HSCROLL()                                   \
  ON_WM_VSCROLL()                                   \
  ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemchanged) \
  ON_WM_KEYDOWN()

IMPLEMENT_DYNAMIC(CRvUiListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CRvUiListCtrl, CListCtrl)
RV_UI_CELL_LIST_MESSAGES()
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CRvUiListView, CListView)

BEGIN_MESSAGE_MAP(CRvUiListView, CListView)
RV_UI_CELL_LIST_MESSAGES()
END_MESSAGE_MAP()

CRvUiListView::CRvUiListView() : RvUiCellList<CListView>(1) { m_dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_BORDER; }
