// The table control: set-up, options, varies and disabled cells, selection and the cell cursor, drawing,
// mouse and keys. Editing is in RvUiListCtrlExEdit.cpp, sorting and the column layout in
// RvUiListCtrlExLayout.cpp.
#include "RvUiListCtrlEx.h"

#include "RvUiCellGrid.h"
#include "RvUiColorButton.h"
#include "rvbsServices.h"

namespace rvui_listex {

constexpr UINT kVariesTextId = 1038;
constexpr int kImageSize = 16;
constexpr int kHalfImage = kImageSize / 2;
constexpr int kTextInset = 2;
constexpr int kMinTextWidth = 3;
constexpr int kMinImageRect = 8;
constexpr int kCursorFrame = 2;
constexpr int kColorTipSpace = 27;
constexpr int kCheckTipSpace = 15;
constexpr DWORD kCreateStyle = LVS_REPORT | LVS_SORTDESCENDING | LVS_OWNERDRAWFIXED;
constexpr int kTextBufferSize = 512;

UINT drawTextAlignment(int format) {
  switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_LEFT: return DT_LEFT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_RIGHT;
  }
}

int arrayValue(const CDWordArray& values, int column) {
  return column >= 0 && column < values.GetSize() ? int(values[column]) : 0;
}

void setArrayValue(CDWordArray& values, int column, int value) {
  if (column < 0) return;
  values.SetAtGrow(column, DWORD(value));
}

}  // namespace rvui_listex

IMPLEMENT_DYNAMIC(CRvUiListCtrlEx, CListCtrl)

CRvUiListCtrlEx* CRvUiListCtrlEx::kCurrentCtrl = nullptr;

BEGIN_MESSAGE_MAP(CRvUiListCtrlEx, CListCtrl)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemchanged)
ON_WM_ERASEBKGND()
ON_WM_MOUSEWHEEL()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CRvUiListCtrlEx::CRvUiListCtrlEx() : m_variesText(rvbsLoadString(rvui_listex::kVariesTextId)) {}

// A control that is gone no longer names itself as the current one.
CRvUiListCtrlEx::~CRvUiListCtrlEx() {
  releaseEditors();
  if (kCurrentCtrl == this) kCurrentCtrl = nullptr;
}

int CRvUiListCtrlEx::Init(int editMode, int showToolTip, int showSelection, int trimText) {
  if (showToolTip && !m_toolTip.rvExists() && !m_toolTip.Create(this)) return 0;
  m_editMode = editMode;
  m_showToolTip = showToolTip;
  m_showSelection = showSelection;
  m_trimText = trimText;
  if (m_images.m_hImageList == nullptr)
    m_images.Create(rvui_listex::kImageSize, rvui_listex::kImageSize, ILC_COLOR32 | ILC_MASK, 1, 1);
  SetImageList(&m_images, LVSIL_SMALL);
  if (CHeaderCtrl* header = GetHeaderCtrl()) header->SetImageList(&m_images);
  SetExtendedStyle(LVS_EX_HEADERDRAGDROP);
  return 1;
}

BOOL CRvUiListCtrlEx::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= rvui_listex::kCreateStyle;
  return CListCtrl::PreCreateWindow(cs);
}

void CRvUiListCtrlEx::SetColumnParams(int column, int kind, int editable) {
  SetColumnDataType(column, kind);
  SetColumnEditables(column, editable);
}

void CRvUiListCtrlEx::SetColumnDataType(int column, int kind) { rvui_listex::setArrayValue(m_kinds, column, kind); }

int CRvUiListCtrlEx::GetColumnDataType(int column) const { return rvui_listex::arrayValue(m_kinds, column); }

void CRvUiListCtrlEx::SetColumnEditables(int column, int editable) {
  rvui_listex::setArrayValue(m_editables, column, editable);
}

int CRvUiListCtrlEx::IsColumnEditables(int column) const { return rvui_listex::arrayValue(m_editables, column); }

int CRvUiListCtrlEx::GetColumnCount() const {
  CHeaderCtrl* header = GetHeaderCtrl();
  return header != nullptr ? header->GetItemCount() : 0;
}

void CRvUiListCtrlEx::SetShowToolTip(int show) {
  m_showToolTip = show;
  if (show) {
    if (!m_toolTip.rvExists()) m_toolTip.Create(this);
    return;
  }
  if (m_toolTip.rvExists()) m_toolTip.DestroyWindow();
}

// ---------------------------------------------------------------------------------------------------------
// Varies and disabled cells.

int CRvUiListCtrlEx::IsItemVaries(int row, int column) const {
  return GetItemText(row, column) == m_variesText ? 1 : 0;
}

int CRvUiListCtrlEx::SetItemVaries(int row, int column) { return SetItemText(row, column, m_variesText); }

void CRvUiListCtrlEx::AppendDisabledItem(int row, int column) {
  const ListItem cell{column, row};
  if (!m_disabledCells.contains(cell)) m_disabledCells.append(cell);
}

void CRvUiListCtrlEx::RemoveDisabledItem(int row, int column) {
  const int at = m_disabledCells.find(ListItem{column, row});
  if (at >= 0) m_disabledCells.removeAt(at);
}

int CRvUiListCtrlEx::IsItemDisabled(int column, int row) const {
  return m_disabledCells.contains(ListItem{column, row}) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------------
// Selection, cursor and owner messages.

LRESULT CRvUiListCtrlEx::sendToOwner(UINT message, WPARAM wParam, LPARAM lParam) {
  kCurrentCtrl = this;
  CWnd* owner = GetOwner();
  if (owner == nullptr || owner->m_hWnd == nullptr) return 0;
  return owner->SendMessage(message, wParam, lParam);
}

void CRvUiListCtrlEx::notifySelection() {
  ShowSelected();
  sendToOwner(kRvUiListExSelectionChanged);
}

void CRvUiListCtrlEx::SelectItem(int row) { SetItemState(row, LVIS_SELECTED, LVIS_SELECTED); }

void CRvUiListCtrlEx::SelectAll() {
  for (int row = 0; row < GetItemCount(); ++row) SelectItem(row);
  notifySelection();
}

void CRvUiListCtrlEx::ClearSelection(int notify) {
  if (GetSelectedCount() == 0) return;
  for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
    SetItemState(row, 0, LVIS_SELECTED);
  const int focused = GetCurrentItem();
  if (focused >= 0) SetItemState(focused, 0, LVIS_FOCUSED);
  if (notify) notifySelection();
}

void CRvUiListCtrlEx::SetCursorPosition(int row, int column) {
  const int previous = GetCurrentItem();
  SetItemState(row, LVIS_FOCUSED, LVIS_FOCUSED);
  m_currentColumn = column;
  InvalidateItemRect(previous);
  InvalidateItemRect(row);
  notifySelection();
}

int CRvUiListCtrlEx::GetCurrentItem() const { return GetNextItem(-1, LVNI_FOCUSED); }

int CRvUiListCtrlEx::GetSelectedList(AcArray<int>& rows) {
  for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED)) rows.append(row);
  const int focused = GetCurrentItem();
  if (GetItemCount() > 0 && focused >= 0 && !rows.contains(focused)) rows.append(focused);
  return rows.isEmpty() ? 0 : 1;
}

void CRvUiListCtrlEx::InvalidateItemRect(int row) {
  if (row == -1) return;
  CRect r;
  if (!GetItemRect(row, &r, LVIR_BOUNDS)) return;
  InvalidateRect(&r, TRUE);
  UpdateWindow();
}

int CRvUiListCtrlEx::IsKeyChar(int ch) const { return ch >= 0 && ch < 256 && isalnum(ch) ? 1 : 0; }

void CRvUiListCtrlEx::MoveFocusCell(DirectionType direction) {
  const int focused = GetCurrentItem();
  if (direction == kDirectionUp || direction == kDirectionDown) {
    const int next = direction == kDirectionUp ? focused - 1 : focused + 1;
    if (direction == kDirectionUp ? focused <= 0 : focused >= GetItemCount() - 1) return;
    SetCursorPosition(next, m_currentColumn);
    EnsureVisible(GetCurrentItem(), FALSE);
    return;
  }
  CHeaderCtrl* header = GetHeaderCtrl();
  const int count = header != nullptr ? header->GetItemCount() : 0;
  int position = -1;
  for (int p = 0; p < count && position < 0; ++p) {
    if (header->OrderToIndex(p) == m_currentColumn) position = p;
  }
  const int next = position + (direction == kDirectionLeft ? -1 : 1);
  if (next < 0 || next >= count) return;
  const int column = header->OrderToIndex(next);
  if (column == m_currentColumn) return;
  m_currentColumn = column;
  if (EnsureColumnVisible(column, 0)) InvalidateItemRect(focused);
}

int CRvUiListCtrlEx::EnsureColumnVisible(int column, int partialOk) {
  SaveData(0);
  CHeaderCtrl* header = GetHeaderCtrl();
  CRect item;
  if (header == nullptr || !header->GetItemRect(column, &item)) return 0;
  CRect client;
  GetClientRect(&client);
  const int scroll = GetScrollPos(SB_HORZ);
  item.left -= scroll;
  item.right -= scroll;
  if (partialOk) return item.left < client.right && item.right > 0 ? 1 : 0;
  if (item.left >= 0 && item.right <= client.right) return 1;
  const int dx = item.left >= 0 ? item.right - client.right : item.left;
  return Scroll(CSize(dx, 0)) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------------
// Drawing.

int CRvUiListCtrlEx::columnAlignment(int column) const {
  if (column == 0) return m_firstColumnFormat;
  LVCOLUMN col{LVCF_FMT};
  return GetColumn(column, &col) ? (col.fmt & LVCFMT_JUSTIFYMASK) : LVCFMT_LEFT;
}

bool CRvUiListCtrlEx::cellRect(int row, int column, UINT code, CRect& rect) const {
  return GetSubItemRect(row, column, int(code), rect) != FALSE;
}

int CRvUiListCtrlEx::findImage(const AcArray<ColumnImage>& table, int column) {
  for (int i = 0; i < table.length(); ++i) {
    if (table[i].column == column) return table[i].image;
  }
  return -1;
}

void CRvUiListCtrlEx::drawImage(CDC& dc, int image, int x, int y) {
  if (m_images.m_hImageList == nullptr) return;
  ImageList_Draw(m_images.m_hImageList, image, dc.m_hDC, x, y, ILD_TRANSPARENT);
}

COLORREF CRvUiListCtrlEx::cellBackground(int row, int column, bool selectedRow, bool focusedRow) const {
  if (!IsWindowEnabled()) return m_disabledBkColor;
  if (selectedRow && !(focusedRow && column == m_currentColumn)) return m_selectedBkColor;
  if (m_editMode && !IsColumnEditables(column)) return m_disabledBkColor;
  return IsItemDisabled(column, row) ? m_disabledBkColor : m_enabledBkColor;
}

void CRvUiListCtrlEx::drawCheck(CDC& dc, const CRect& textRect, int column, const CString& text, bool disabled) {
  if (text.IsEmpty()) return;
  CRect box = textRect;
  box.DeflateRect(rvui_listex::kTextInset, rvui_listex::kTextInset);
  const bool checked = _wtoi(text) == 1;
  int image = text.CompareNoCase(m_variesText) == 0 ? m_variesCheckImage : checked ? m_checkedImage : m_uncheckedImage;
  if (image == -1) {
    const int first = findImage(m_checkImages, column);
    if (first < 0) {
      const UINT inactive = IsColumnEditables(column) && !disabled ? 0 : DFCS_INACTIVE;
      dc.DrawFrameControl(&box, DFC_BUTTON, DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0) | inactive);
      return;
    }
    image = checked ? first : first + 1;
  }
  if (box.Width() <= rvui_listex::kMinImageRect) return;
  const CPoint centre = box.CenterPoint();
  drawImage(dc, image, centre.x - rvui_listex::kHalfImage, centre.y - rvui_listex::kHalfImage);
}

void CRvUiListCtrlEx::drawButton(CDC& dc, CRect& textRect, int column, COLORREF background, bool disabled) {
  CRect square(textRect.right - textRect.Height(), textRect.top, textRect.right, textRect.bottom);
  textRect.right = square.left - rvui_listex::kTextInset;
  if (m_buttonFrame) {
    const UINT inactive = IsColumnEditables(column) && !disabled ? 0 : DFCS_INACTIVE;
    dc.DrawFrameControl(&square, DFC_BUTTON, DFCS_BUTTONPUSH | inactive);
  } else {
    dc.FillSolidRect(&square, background);
  }
  int image = findImage(m_buttonImages, column);
  if (image < 0) image = m_buttonImage;
  const CPoint centre = square.CenterPoint();
  if (image >= 0) {
    drawImage(dc, image, centre.x - rvui_listex::kHalfImage, centre.y - rvui_listex::kHalfImage);
    return;
  }
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&pen);
  HGDIOBJ oldBrush = dc.SelectObject(GetStockObject(BLACK_BRUSH));
  for (int x : {centre.x - 5, centre.x - 1, centre.x + 3}) dc.Rectangle(x, centre.y + 2, x + 2, centre.y + 4);
  dc.SelectObject(oldBrush);
  dc.SelectObject(oldPen);
}

void CRvUiListCtrlEx::drawCell(CDC& dc, int row, int column, bool selectedRow, bool focusedRow) {
  char16_t buffer[rvui_listex::kTextBufferSize] = {};
  LVITEM item{LVIF_IMAGE | LVIF_TEXT, row, column};
  item.iImage = -1;
  item.pszText = buffer;
  item.cchTextMax = rvui_listex::kTextBufferSize;
  GetItem(&item);
  CString text(buffer);
  const COLORREF background = cellBackground(row, column, selectedRow, focusedRow);
  CRect bounds;
  if (!cellRect(row, column, LVIR_BOUNDS, bounds)) return;
  dc.FillSolidRect(&bounds, background);
  if (item.iImage != -1) {
    CRect icon;
    if (!cellRect(row, column, LVIR_ICON, icon)) return;
    if (column == 0) {
      drawImage(dc, item.iImage, icon.left, icon.top);
    } else {
      const CPoint centre = bounds.CenterPoint();
      drawImage(dc, item.iImage, centre.x - rvui_listex::kHalfImage, centre.y - rvui_listex::kHalfImage);
    }
  }
  CRect label;
  if (!cellRect(row, column, LVIR_LABEL, label)) return;
  CRect textRect = label;
  textRect.DeflateRect(rvui_listex::kTextInset, 0);
  const int kind = GetColumnDataType(column);
  const bool disabled = IsItemDisabled(column, row) != 0;
  const bool varies = text.CompareNoCase(m_variesText) == 0;
  if (textRect.Width() >= rvui_listex::kMinTextWidth) {
    if (kind == kRvUiListExCheck) {
      drawCheck(dc, textRect, column, text, disabled);
    } else {
      if (kind == kRvUiListExColor && !varies) {
        CRect swatch = textRect;
        swatch.DeflateRect(rvui_listex::kTextInset, rvui_listex::kTextInset);
        swatch.right = swatch.left + swatch.Height();
        dc.FrameRect(&swatch, CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
        CRect inner = swatch;
        inner.DeflateRect(1, 1);
        RvCmColor color = ConvertStringToColor(text);
        const COLORREF fill = color.colorMethod() == AcCmEntityColor::kByColor
                                  ? RGB(color.red(), color.green(), color.blue())
                                  : rvUiIndexColor(color.colorIndex());
        dc.FillSolidRect(&inner, fill);
        textRect.left = swatch.right + 3;
        text = color.colorNameForDisplay();
      } else if (kind == kRvUiListExButton && !varies) {
        drawButton(dc, textRect, column, background, disabled);
      } else if (kind == kRvUiListExImage && findImage(m_imageColumns, column) >= 0) {
        CRect square(textRect.right - textRect.Height(), textRect.top, textRect.right, textRect.bottom);
        dc.FillSolidRect(&square, background);
        drawImage(dc, findImage(m_imageColumns, column), square.left, square.top);
        textRect.right = square.left - rvui_listex::kTextInset;
      }
      const UINT format = DT_SINGLELINE | DT_VCENTER | rvui_listex::drawTextAlignment(columnAlignment(column)) |
                          (m_trimText ? DT_END_ELLIPSIS : 0);
      const int oldMode = dc.SetBkMode(TRANSPARENT);
      dc.DrawText(text, text.GetLength(), &textRect, format);
      dc.SetBkMode(oldMode);
    }
  }
  if (m_drawGrid) rvUiDrawCellGrid(dc, label, 1, m_gridColor);
  if (!focusedRow || column != m_currentColumn) return;
  CRect frame = label;
  frame.DeflateRect(1, 1);
  if (kind == kRvUiListExButton) {
    frame.left = textRect.left - rvui_listex::kTextInset;
    frame.right = textRect.right + rvui_listex::kTextInset;
  }
  const int w = rvui_listex::kCursorFrame;
  const COLORREF black = RGB(0, 0, 0);
  dc.FillSolidRect(frame.left, frame.top, frame.Width(), w, black);
  dc.FillSolidRect(frame.right - w, frame.top, w, frame.Height(), black);
  dc.FillSolidRect(frame.left, frame.bottom - w, frame.Width(), w, black);
  dc.FillSolidRect(frame.left, frame.top, w, frame.Height(), black);
}

void CRvUiListCtrlEx::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  if (dc == nullptr) return;
  const int row = int(dis->itemID);
  LVITEM item{LVIF_IMAGE | LVIF_STATE, row};
  item.stateMask = 0xFFFF;
  GetItem(&item);
  const bool focused = (item.state & LVIS_FOCUSED) != 0;
  const bool selected = m_showSelection && (item.state & LVIS_SELECTED) != 0;
  const bool enabled = IsWindowEnabled() != FALSE;
  const COLORREF oldText = dc->SetTextColor(enabled ? m_itemTextColor : GetSysColor(COLOR_GRAYTEXT));
  const COLORREF oldBk = dc->SetBkColor(selected && enabled ? m_selectedBkColor : m_disabledBkColor);
  LVCOLUMN col{LVCF_FMT | LVCF_WIDTH};
  for (int column = 0; GetColumn(column, &col); ++column) {
    if (GetColumnWidth(column) == 0) continue;
    drawCell(*dc, row, column, selected, focused);
  }
  dc->SetBkColor(oldBk);
  dc->SetTextColor(oldText);
}

BOOL CRvUiListCtrlEx::OnEraseBkgnd(CDC* dc) {
  if (dc == nullptr) return FALSE;
  CRect clip;
  dc->GetClipBox(&clip);
  CBrush brush(IsWindowEnabled() ? m_bkColor : m_disabledBkColor);
  CBrush* old = dc->SelectObject(&brush);
  dc->PatBlt(clip.left, clip.top, clip.Width(), clip.Height(), PATCOPY);
  dc->SelectObject(old);
  return TRUE;
}

// ---------------------------------------------------------------------------------------------------------
// Mouse and keys.

void CRvUiListCtrlEx::OnLButtonDown(UINT flags, CPoint point) {
  SaveData(0);
  SetFocus();
  CListCtrl::OnLButtonDown(flags, point);
  LVHITTESTINFO hit{};
  hit.pt = point;
  SubItemHitTest(&hit);
  if (hit.iItem >= 0 && hit.iSubItem >= 0) {
    m_currentColumn = hit.iSubItem;
    if (hit.iItem == GetCurrentItem()) InvalidateItemRect(hit.iItem);
    StartEditItem();
  }
  if (m_textEditor != nullptr) m_textEditor->SetFocus();
  if (m_listEditor != nullptr) m_listEditor->SetFocus();
}

void CRvUiListCtrlEx::OnRButtonDown(UINT flags, CPoint point) {
  SaveData(0);
  SetFocus();
  LVHITTESTINFO hit{};
  hit.pt = point;
  SubItemHitTest(&hit);
  if (hit.iItem >= 0 && hit.iSubItem >= 0) {
    m_currentColumn = hit.iSubItem;
    if (hit.iItem == GetCurrentItem()) InvalidateItemRect(hit.iItem);
  }
  CListCtrl::OnRButtonDown(flags, point);
}

CString CRvUiListCtrlEx::tipText(int row, int column, const CString& text) {
  switch (GetColumnDataType(column)) {
    case kRvUiListExColor: return CString(ConvertStringToColor(text).colorNameForDisplay());
    case kRvUiListExCheck: return _wtoi(text) == 1 ? CString(u"Вкл") : CString(u"Выкл");
    default: return text;
  }
}

void CRvUiListCtrlEx::OnMouseMove(UINT flags, CPoint point) {
  LVHITTESTINFO hit{};
  hit.pt = point;
  if (m_showToolTip && m_toolTip.rvExists() && SubItemHitTest(&hit) >= 0 && hit.iSubItem >= 0) {
    const CString text = GetItemText(hit.iItem, hit.iSubItem);
    CRect label;
    if (cellRect(hit.iItem, hit.iSubItem, LVIR_LABEL, label)) {
      CClientDC dc(this);
      CFont* font = GetFont();
      CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
      const int width = dc.GetTextExtent(text).cx;
      if (old != nullptr) dc.SelectObject(old);
      const int kind = GetColumnDataType(hit.iSubItem);
      const int space = label.Width() - (kind == kRvUiListExColor   ? rvui_listex::kColorTipSpace
                                         : kind == kRvUiListExCheck ? rvui_listex::kCheckTipSpace
                                                                    : 0);
      if (width > space) m_toolTip.Show(label, tipText(hit.iItem, hit.iSubItem, text), font);
    }
  }
  CListCtrl::OnMouseMove(flags, point);
}

BOOL CRvUiListCtrlEx::OnMouseWheel(UINT flags, short delta, CPoint point) {
  SaveData(0);
  return CListCtrl::OnMouseWheel(flags, delta, point);
}

void CRvUiListCtrlEx::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
  SaveData(0);
  Invalidate(TRUE);
  CListCtrl::OnHScroll(code, pos, bar);
}

void CRvUiListCtrlEx::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  SaveData(0);
  Invalidate(TRUE);
  CListCtrl::OnVScroll(code, pos, bar);
}

BOOL CRvUiListCtrlEx::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
  if (nm != nullptr && (nm->code == HDN_BEGINTRACKW || nm->code == HDN_BEGINTRACKA)) SaveData(0);
  return CListCtrl::OnNotify(wParam, lParam, result);
}

void CRvUiListCtrlEx::OnKillFocus(CWnd* next) {
  if (next != nullptr && ((m_textEditor != nullptr && next->m_hWnd == m_textEditor->m_hWnd) ||
                          (m_listEditor != nullptr && next->m_hWnd == m_listEditor->m_hWnd))) {
    return;
  }
  SaveData(0);
  CListCtrl::OnKillFocus(next);
}

void CRvUiListCtrlEx::OnItemchanged(NMHDR* nm, LRESULT* result) {
  const auto* change = reinterpret_cast<const NMLISTVIEW*>(nm);
  if ((change->uNewState & LVIS_FOCUSED) != 0) {
    SelectedItemChanged(change->iItem, change->iSubItem, int(change->uNewState & LVIS_SELECTED));
    notifySelection();
  }
  *result = 0;
}

BOOL CRvUiListCtrlEx::PreTranslateMessage(MSG* msg) {
  if (msg->hwnd != m_hWnd) return CListCtrl::PreTranslateMessage(msg);
  if (msg->message == WM_CHAR) {
    if (!StartEditItem()) return TRUE;
    CWnd* editor = m_textEditor != nullptr ? static_cast<CWnd*>(m_textEditor) : m_listEditor;
    if (editor != nullptr) {
      editor->SetFocus();
      ::SendNotifyMessageW(editor->m_hWnd, WM_CHAR, msg->wParam, 0);
    }
    return TRUE;
  }
  if (msg->message != WM_KEYDOWN) return CListCtrl::PreTranslateMessage(msg);
  switch (msg->wParam) {
    case VK_RETURN:
      if (StartEditItem()) {
        if (m_textEditor != nullptr) m_textEditor->SetFocus();
        if (m_listEditor != nullptr) m_listEditor->SetFocus();
      }
      return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
      MoveFocusCell(msg->wParam == VK_LEFT ? kDirectionLeft : kDirectionRight);
      m_toolTip.Hide();
      return TRUE;
    case VK_DELETE:
      sendToOwner(kRvUiListExDeletePressed);
      m_toolTip.Hide();
      return TRUE;
    default: break;
  }
  if (msg->wParam == 'A' && GetKeyState(VK_CONTROL) < 0) {
    SelectAll();
    m_toolTip.Hide();
    return TRUE;
  }
  m_toolTip.Hide();
  return CListCtrl::PreTranslateMessage(msg);
}

// Hooks of the base: empty.
void CRvUiListCtrlEx::GetListArray(int, int, CStringArray&, int&) {}
void CRvUiListCtrlEx::SelectedItemChanged(int, int, int) {}
void CRvUiListCtrlEx::ProcessData(CString, int, int) {}
void CRvUiListCtrlEx::OnCustomEdit(int, int) {}
