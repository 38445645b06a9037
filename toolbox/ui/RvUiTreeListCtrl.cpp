// The tree-list control: child windows, the column and cell model, geometry, layout, horizontal scrolling,
// header rules and the persistence of the column order and widths.
#include "RvUiTreeListCtrl.h"

#include <algorithm>
#include <vector>

#include "RvBsSettingsRegistry.h"
#include "adui.h"

IMPLEMENT_DYNCREATE(CRvUiTreeListCtrl, CStatic)

namespace {

constexpr UINT kTreeListHeaderId = 1;
constexpr UINT kTreeListTreeId = 2;
constexpr UINT kTreeListScrollId = 3;
constexpr int kTreeListLineStep = 15;
constexpr int kTreeListImageSize = 16;
constexpr char16_t kTreeListFieldEnd = u'\t';

// The tab-separated fields of a row text; a missing field reads as empty.
std::vector<CString> treeListFields(const CString& text) {
  std::vector<CString> fields;
  CString field;
  for (int i = 0; i < text.GetLength(); ++i) {
    char16_t c = text.GetAt(i);
    if (c == kTreeListFieldEnd) {
      fields.push_back(field);
      field.Empty();
    } else {
      field += c;
    }
  }
  if (!field.IsEmpty()) fields.push_back(field);
  return fields;
}

template <typename T>
int treeListFind(const AcArray<T>& list, const T& value) {
  for (int i = 0; i < list.length(); ++i) {
    if (list[i] == value) return i;
  }
  return -1;
}

}  // namespace

BEGIN_MESSAGE_MAP(CRvUiTreeListCtrl, CStatic)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_ENABLE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_MESSAGE(WM_APP + 0x3701, OnCloseEditor)
END_MESSAGE_MAP()

CRvUiTreeListCtrl::CRvUiTreeListCtrl() { m_tree.m_control = this; }

CRvUiTreeListCtrl::~CRvUiTreeListCtrl() {
  // The windows go while the members they call back into still exist; an open editor commits nothing.
  m_edit = nullptr;
  m_combo = nullptr;
  if (::IsWindow(m_hWnd)) DestroyWindow();
  delete m_toolTip;
  m_tree.m_control = nullptr;
}

BOOL CRvUiTreeListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!CStatic::Create(u"", style, rect, parent, id)) return FALSE;
  Initialize();
  return TRUE;
}

void CRvUiTreeListCtrl::Initialize() {
  if (m_initialized) return;
  m_initialized = true;
  CRect none(0, 0, 0, 0);
  m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_NOHSCROLL | TVS_NOTOOLTIPS, none, this, kTreeListTreeId);
  m_header.Create(WS_CHILD | WS_VISIBLE | HDS_FULLDRAG | HDS_BUTTONS, none, this, kTreeListHeaderId);
  m_scrollBar.Create(WS_CHILD | SBS_HORZ | SBS_BOTTOMALIGN, none, this, kTreeListScrollId);
  m_toolTip = new CToolTipCtrl;
  m_toolTip->Create(this);
  m_header.SetFont(m_tree.GetFont());
  CRect client;
  GetClientRect(&client);
  WINDOWPOS place{};
  HDLAYOUT layout{&client, &place};
  m_header.Layout(&layout);
  m_headerHeight = place.cy;
  m_cellMargin = 2;
  m_scrollOffset = 0;
  UpdateColumns();
}

void CRvUiTreeListCtrl::Init() {
  m_images.DeleteImageList();
  m_images.Create(kTreeListImageSize, kTreeListImageSize, ILC_COLOR32 | ILC_MASK, 3, 3);
  m_tree.SetImageList(&m_images, TVSIL_NORMAL);
}

// ---------------------------------------------------------------------------------------------------------
// Columns.

int CRvUiTreeListCtrl::InsertColumn(int index, LPCTSTR title, int format, int width) {
  if (!validColumn(index) || GetColumnCount() >= kMaxColumns) return -1;
  CString text(title != nullptr ? title : u"");
  HDITEM item{};
  item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
  item.cxy = width;
  item.pszText = const_cast<LPWSTR>(text.GetString());
  item.fmt = format;
  int at = m_header.InsertItem(index, &item);
  ListColumn& column = m_columns[index];
  column.width = width;
  column.format = format;
  column.title = text;
  column.kind = kRvTreeListText;
  UpdateColumns();
  return at;
}

void CRvUiTreeListCtrl::DeleteAllColumns() {
  while (m_header.GetItemCount() > 0) m_header.DeleteItem(0);
  UpdateColumns();
}

BOOL CRvUiTreeListCtrl::SetColumnType(int column, int kind, int editable) {
  if (!validColumn(column)) return FALSE;
  m_columns[column].kind = kind;
  m_columns[column].editable = editable;
  return TRUE;
}

BOOL CRvUiTreeListCtrl::SetColumnEditable(int column, int editable) {
  if (!validColumn(column)) return FALSE;
  m_columns[column].editable = editable;
  return TRUE;
}

BOOL CRvUiTreeListCtrl::SetColumnWidth(int column, int width) {
  if (!validColumn(column) || column >= GetColumnCount()) return FALSE;
  ListColumn& c = m_columns[column];
  c.width = width;
  m_header.DeleteItem(column);
  HDITEM item{};
  item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
  item.cxy = width;
  item.pszText = const_cast<LPWSTR>(c.title.GetString());
  item.fmt = c.format;
  m_header.InsertItem(column, &item);
  return TRUE;
}

BOOL CRvUiTreeListCtrl::SetColumtDefaulImage(int column, int image) {
  if (!validColumn(column)) return FALSE;
  m_columns[column].defaultImage = image;
  return TRUE;
}

BOOL CRvUiTreeListCtrl::SetColumtDefaulImageButon(int column, int image) {
  if (!validColumn(column)) return FALSE;
  m_columns[column].defaultImageButton = image;
  return TRUE;
}

BOOL CRvUiTreeListCtrl::setTrueFalseImages(int trueImage, int falseImage, int column) {
  if (column == -1) {
    for (ListColumn& c : m_columns) {
      c.trueImage = trueImage;
      c.falseImage = falseImage;
    }
    return TRUE;
  }
  if (!validColumn(column)) return FALSE;
  m_columns[column].trueImage = trueImage;
  m_columns[column].falseImage = falseImage;
  return TRUE;
}

void CRvUiTreeListCtrl::UpdateColumns() {
  m_totalWidth = 0;
  int count = m_header.GetItemCount();
  for (int i = 0; i < count; ++i) {
    HDITEM item{};
    item.mask = HDI_WIDTH;
    m_header.GetItem(i, &item);
    if (validColumn(i)) m_columns[i].width = item.cxy;
    m_totalWidth += item.cxy;
  }
  RepositionControls();
}

int CRvUiTreeListCtrl::columnLeft(int column) const {
  int sum = 0;
  for (int i = 0; i < column && i < kMaxColumns; ++i) sum += m_columns[i].width;
  return sum;
}

int CRvUiTreeListCtrl::imageWidth(int image) const {
  if (image < 0 || m_images.GetSafeHandle() == nullptr) return 0;
  int cx = 0, cy = 0;
  ImageList_GetIconSize(m_images.GetSafeHandle(), &cx, &cy);
  return cx;
}

// ---------------------------------------------------------------------------------------------------------
// Cells.

BOOL CRvUiTreeListCtrl::SetItemText(HTREEITEM item, int column, LPCTSTR text) {
  if (!validColumn(column) || item == nullptr) return FALSE;
  CString value(text != nullptr ? text : u"");
  // A tab would split the cell into two and shift every later cell of the row.
  if (value.Find(kTreeListFieldEnd) >= 0) return FALSE;
  std::vector<CString> fields = treeListFields(m_tree.GetItemText(item));
  CString row;
  int count = GetColumnCount();
  for (int i = 0; i < count; ++i) {
    if (i == column) row += value;
    else if (size_t(i) < fields.size()) row += fields[size_t(i)];
    row += kTreeListFieldEnd;
  }
  return m_tree.SetItemText(item, row);
}

CString CRvUiTreeListCtrl::GetItemText(HTREEITEM item, int column) const {
  if (column < 0 || item == nullptr) return CString();
  std::vector<CString> fields = treeListFields(m_tree.GetItemText(item));
  return size_t(column) < fields.size() ? fields[size_t(column)] : CString();
}

void CRvUiTreeListCtrl::addImage(const ListItem& cell, int image) {
  int at = treeListFind(m_imageCells, cell);
  if (at >= 0) {
    m_imageIndexes[at] = image;
    return;
  }
  m_imageCells.append(cell);
  m_imageIndexes.append(image);
}

void CRvUiTreeListCtrl::removeImage(HTREEITEM item, int column) {
  int at = treeListFind(m_imageCells, ListItem{item, column});
  if (at < 0) return;
  m_imageCells.removeAt(at);
  m_imageIndexes.removeAt(at);
}

int CRvUiTreeListCtrl::image(HTREEITEM item, int column) const {
  int at = treeListFind(m_imageCells, ListItem{item, column});
  if (at >= 0) return m_imageIndexes[at];
  return validColumn(column) ? m_columns[column].defaultImage : -1;
}

void CRvUiTreeListCtrl::addImageButon(const ListItem& cell, int image) {
  int at = treeListFind(m_buttonCells, cell);
  if (at >= 0) {
    m_buttonImages[at] = image;
    return;
  }
  m_buttonCells.append(cell);
  m_buttonImages.append(image);
}

void CRvUiTreeListCtrl::removeImageButon(HTREEITEM item, int column) {
  int at = treeListFind(m_buttonCells, ListItem{item, column});
  if (at < 0) return;
  m_buttonCells.removeAt(at);
  m_buttonImages.removeAt(at);
}

int CRvUiTreeListCtrl::imageButtonIndex(HTREEITEM item, int column) const {
  int at = treeListFind(m_buttonCells, ListItem{item, column});
  if (at >= 0) return m_buttonImages[at];
  return validColumn(column) ? m_columns[column].defaultImageButton : -1;
}

void CRvUiTreeListCtrl::addDisableItem(const ListItem& cell) {
  removeDisableItem(cell);
  m_disabled.append(cell);
}

void CRvUiTreeListCtrl::removeDisableItem(const ListItem& cell) {
  int at = treeListFind(m_disabled, cell);
  if (at >= 0) m_disabled.removeAt(at);
}

int CRvUiTreeListCtrl::isItemEditable(HTREEITEM item, int column) const {
  if (!validColumn(column) || m_columns[column].editable == 0) return 0;
  return treeListFind(m_disabled, ListItem{item, column}) >= 0 ? 0 : 1;
}

void CRvUiTreeListCtrl::disableItem(HTREEITEM item, int recursive) {
  int count = GetColumnCount();
  for (HTREEITEM it = item; it != nullptr; it = m_tree.GetNextSiblingItem(it)) {
    for (int c = 0; c < count; ++c) addDisableItem(it, c);
    if (recursive == 0) continue;
    if (HTREEITEM child = m_tree.GetChildItem(it)) disableItem(child, 1);
  }
}

void CRvUiTreeListCtrl::disableAllItems() {
  int count = GetColumnCount();
  for (HTREEITEM root = m_tree.GetRootItem(); root != nullptr; root = m_tree.GetNextSiblingItem(root)) {
    for (int c = 0; c < count; ++c) addDisableItem(root, c);
  }
  disableItem(m_tree.GetRootItem(), 1);
}

void CRvUiTreeListCtrl::setEmptyItemsAsDisabled() {
  int count = GetColumnCount();
  std::vector<HTREEITEM> pending;
  for (HTREEITEM root = m_tree.GetRootItem(); root != nullptr; root = m_tree.GetNextSiblingItem(root))
    pending.push_back(root);
  while (!pending.empty()) {
    HTREEITEM it = pending.back();
    pending.pop_back();
    for (int c = 0; c < count; ++c) {
      if (GetItemText(it, c).IsEmpty()) addDisableItem(it, c);
    }
    for (HTREEITEM child = m_tree.GetChildItem(it); child != nullptr; child = m_tree.GetNextSiblingItem(child))
      pending.push_back(child);
  }
}

void CRvUiTreeListCtrl::setEmptyItemsAsDisabled(HTREEITEM item) {
  int count = GetColumnCount();
  for (int c = 1; c < count; ++c) {
    if (GetItemText(item, c).IsEmpty()) addDisableItem(item, c);
  }
}

void CRvUiTreeListCtrl::DeleteAllItems() {
  m_tree.m_currentColumn = -1;
  m_tree.m_currentItem = nullptr;
  m_tree.m_anchor = nullptr;
  m_tree.CTreeCtrl::DeleteAllItems();
  m_tree.m_selection.setLogicalLength(0);
  m_disabled.setLogicalLength(0);
  m_buttonCells.setLogicalLength(0);
  m_buttonImages.setLogicalLength(0);
  m_imageCells.setLogicalLength(0);
  m_imageIndexes.setLogicalLength(0);
}

void CRvUiTreeListCtrl::treeExpandAll() {
  for (HTREEITEM it = m_tree.GetFirstVisibleItem(); it != nullptr; it = m_tree.GetNextVisibleItem(it))
    m_tree.Expand(it, TVE_EXPAND);
}

void CRvUiTreeListCtrl::treeCollapseAll() {
  for (HTREEITEM root = m_tree.GetRootItem(); root != nullptr; root = m_tree.GetNextSiblingItem(root))
    m_tree.Expand(root, TVE_COLLAPSE);
}

// ---------------------------------------------------------------------------------------------------------
// Geometry and layout.

HTREEITEM CRvUiTreeListCtrl::HitTest(RVTREELISTHITTESTINFO* info) {
  if (info == nullptr) return nullptr;
  TVHITTESTINFO tree{};
  tree.pt = POINT{info->pt.x + m_scrollOffset, info->pt.y - m_headerHeight};
  HTREEITEM item = m_tree.HitTest(&tree);
  info->hItem = item;
  info->flags = tree.flags;
  info->iColumn = -1;
  info->iImageButton = 0;
  if ((tree.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMRIGHT)) == 0) return item;
  int x = tree.pt.x;
  int sum = 0;
  int count = std::min(GetColumnCount(), kMaxColumns);
  for (int i = 0; i < count; ++i) {
    int width = m_columns[i].width;
    if (sum <= x && x <= sum + width) {
      info->iColumn = i;
      int button = imageButtonIndex(item, i);
      if (button != -1 && x >= sum + width - imageWidth(button)) info->iImageButton = 1;
      return item;
    }
    sum += width;
  }
  info->flags = kRvTreeListRightOfColumns;
  return item;
}

HTREEITEM CRvUiTreeListCtrl::HitTest(CPoint point, UINT* flags) {
  RVTREELISTHITTESTINFO info;
  info.pt = point;
  HTREEITEM item = HitTest(&info);
  if (flags != nullptr) *flags = info.flags;
  return item;
}

BOOL CRvUiTreeListCtrl::GetItemRect(HTREEITEM item, int column, LPRECT rect) {
  if (rect == nullptr || !validColumn(column)) return FALSE;
  CRect label;
  if (!m_tree.CTreeCtrl::GetItemRect(item, &label, TRUE)) return FALSE;
  int right = columnLeft(column) + m_columns[column].width;
  int left = column == 0 ? label.left : right - m_columns[column].width;
  *rect =
      RECT{left - m_scrollOffset, label.top + m_headerHeight, right - m_scrollOffset, label.bottom + m_headerHeight};
  return TRUE;
}

void CRvUiTreeListCtrl::RepositionControls() {
  if (!m_initialized) return;
  CRect client;
  GetClientRect(&client);
  int w = client.Width();
  int h = client.Height();
  int vMin = 0, vMax = 0;
  ::GetScrollRange(m_tree.m_hWnd, SB_VERT, &vMin, &vMax);
  int v = vMin != vMax ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
  int content = m_totalWidth + v;
  m_scrollOffset = std::max(0, std::min(m_scrollOffset, content - w));
  SCROLLINFO info{
      sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, content, UINT(std::max(w, 0)), m_scrollOffset, 0};
  m_scrollBar.SetScrollInfo(&info, TRUE);
  int shift = 0;
  int visible = w;
  if (w < content) {
    shift = m_scrollBar.GetScrollPos();
    visible = w + shift;
  }
  int barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
  bool showBar = w < content && h >= m_headerHeight + barHeight;
  m_scrollBar.ShowWindow(showBar ? SW_SHOW : SW_HIDE);
  m_header.MoveWindow(-shift, 0, visible - v, m_headerHeight);
  m_tree.MoveWindow(-shift, m_headerHeight, visible, h - m_headerHeight - (showBar ? barHeight : 0));
  m_scrollBar.MoveWindow(0, h - barHeight, w - v, barHeight);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CRvUiTreeListCtrl::OnSize(UINT, int, int) { RepositionControls(); }

void CRvUiTreeListCtrl::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
  if (bar == nullptr || bar->m_hWnd != m_scrollBar.m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  int w = client.Width();
  int vMin = 0, vMax = 0;
  ::GetScrollRange(m_tree.m_hWnd, SB_VERT, &vMin, &vMax);
  int content = m_totalWidth + (vMin != vMax ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
  int offset = m_scrollOffset;
  switch (code) {
    case SB_LINELEFT: offset -= kTreeListLineStep; break;
    case SB_LINERIGHT: offset += kTreeListLineStep; break;
    case SB_PAGELEFT: offset -= w; break;
    case SB_PAGERIGHT: offset += w; break;
    case SB_THUMBTRACK: offset = int(position); break;
    case SB_LEFT: offset = 0; break;
    case SB_RIGHT: offset = content - w; break;
    default: break;
  }
  offset = std::max(0, std::min(offset, content - w));
  if (offset == m_scrollOffset) return;
  m_scrollOffset = offset;
  if (m_edit != nullptr) {
    CRect cell;
    if (GetItemRect(m_edit->m_item, m_edit->m_column, &cell)) m_edit->MoveWindow(&cell);
  }
  if (m_combo != nullptr) {
    CRvUiTreeListCtrlComboEx* combo = std::exchange(m_combo, nullptr);
    combo->m_cancelled = 1;
    combo->DestroyWindow();
  }
  RepositionControls();
}

// ---------------------------------------------------------------------------------------------------------
// Header rules, notification routing, tool tips, painting.

BOOL CRvUiTreeListCtrl::headerChanging(const NMHEADERW& change) const {
  if (change.pitem == nullptr || (change.pitem->mask & HDI_WIDTH) == 0) return TRUE;
  int width = change.pitem->cxy;
  if (change.iItem == 0) return width >= m_firstColumnMinimum + 1;
  return width > m_cellMargin + 17;
}

LRESULT CRvUiTreeListCtrl::forward(WPARAM wParam, NMHDR* header) {
  header->hwndFrom = m_hWnd;
  header->idFrom = UINT_PTR(GetDlgCtrlID());
  CWnd* parent = GetParent();
  if (parent == nullptr) return 0;
  return parent->SendMessage(WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(header));
}

BOOL CRvUiTreeListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header == nullptr || result == nullptr) return FALSE;
  bool fromTree = header->hwndFrom == m_tree.m_hWnd;
  bool fromHeader = header->hwndFrom == m_header.m_hWnd;
  if (fromTree && header->code == UINT(NM_CUSTOMDRAW)) {
    OnTreeCustomDraw(header, result);
    return TRUE;
  }
  if (fromHeader && header->code == UINT(HDN_ITEMCHANGINGW)) {
    *result = headerChanging(*reinterpret_cast<NMHEADERW*>(header)) ? 0 : 1;
    return TRUE;
  }
  if (fromHeader && header->code == UINT(HDN_ITEMCHANGEDW)) {
    UpdateColumns();
    m_tree.Invalidate();
    *result = 0;
    return TRUE;
  }
  if (fromTree && header->code == UINT(TVN_ITEMEXPANDEDW)) RepositionControls();
  *result = forward(wParam, header);
  return TRUE;
}

BOOL CRvUiTreeListCtrl::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && m_toolTip != nullptr && ::IsWindow(m_toolTip->m_hWnd)) {
    m_toolTip->RelayEvent(msg);
    if (msg->message == WM_MOUSEMOVE && msg->hwnd == m_header.m_hWnd) {
      m_headerMove = true;
      SendMessage(WM_MOUSEMOVE, msg->wParam, msg->lParam);
      m_headerMove = false;
    }
  }
  return CStatic::PreTranslateMessage(msg);
}

void CRvUiTreeListCtrl::OnMouseMove(UINT, CPoint point) {
  // Only the moves relayed from the header carry header coordinates.
  if (m_headerMove) updateHeaderTip(point);
}

void CRvUiTreeListCtrl::updateHeaderTip(CPoint headerPoint) {
  if (m_toolTip == nullptr) return;
  HDHITTESTINFO hit{};
  hit.pt = headerPoint;
  int column = m_header.HitTest(&hit);
  if (!validColumn(column)) return;
  const CString& title = m_columns[column].title;
  if (title == m_headerTip) return;
  m_toolTip->DelTool(&m_header);
  m_toolTip->AddTool(&m_header, title);
  m_headerTip = title;
}

void CRvUiTreeListCtrl::OnPaint() {
  CPaintDC dc(this);
  int vMin = 0, vMax = 0;
  ::GetScrollRange(m_tree.m_hWnd, SB_VERT, &vMin, &vMax);
  if (vMin == vMax) return;
  CRect client;
  GetClientRect(&client);
  int cx = ::GetSystemMetrics(SM_CXVSCROLL), cy = ::GetSystemMetrics(SM_CYHSCROLL);
  dc.FillSolidRect(client.right - cx, client.bottom - cy, cx, cy, ::GetSysColor(COLOR_BTNFACE));
}

void CRvUiTreeListCtrl::OnEnable(BOOL enable) {
  m_header.EnableWindow(enable);
  m_tree.EnableWindow(enable);
  m_scrollBar.EnableWindow(enable);
}

// ---------------------------------------------------------------------------------------------------------
// Column order and widths.

namespace {

// The control's registry key below the dialog's key; empty when the dialog keeps none.
CString treeListKey(CAdUiDialog* dialog, const CString& name, int controlId) {
  CString dialogKey;
  if (dialog == nullptr || !dialog->GetDialogKey(dialogKey) || dialogKey.IsEmpty()) return CString();
  CString key;
  key.Format(u"%s\\TreeListCtrl_%d", (dialogKey + name).GetString(), controlId);
  return key;
}

CString treeListValueName(const char16_t* pattern, int index) {
  CString name;
  name.Format(pattern, index);
  return name;
}

}  // namespace

void CRvUiTreeListCtrl::SaveColumnOrder(CAdUiDialog* dialog, CString name) {
  CString key = treeListKey(dialog, name, GetDlgCtrlID());
  if (key.IsEmpty()) return;
  RvBsSettingsRegistry settings;
  if (!settings.SetSettingsKey(key.GetString(), 1)) return;
  int count = GetColumnCount();
  std::vector<int> order(size_t(std::max(count, 0)));
  if (count > 0) m_header.GetOrderArray(order.data(), count);
  settings.WriteSettingsInteger(u"ColumnCount", count);
  for (int i = 0; i < count; ++i) {
    settings.WriteSettingsInteger(treeListValueName(u"ColumnOrder_%d", i).GetString(), order[size_t(i)]);
    settings.WriteSettingsInteger(treeListValueName(u"ColumnWidth_%d", i).GetString(),
                                  m_columns[std::min(i, kMaxColumns - 1)].width);
  }
  settings.CloseSettingsKey();
}

void CRvUiTreeListCtrl::LoadColumnOrder(CAdUiDialog* dialog, CString name) {
  CString key = treeListKey(dialog, name, GetDlgCtrlID());
  if (key.IsEmpty()) return;
  RvBsSettingsRegistry settings;
  if (!settings.SetSettingsKey(key.GetString(), 1)) return;
  int count = GetColumnCount();
  int stored = -1;
  if (!settings.ReadSettingsInteger(u"ColumnCount", stored) || stored != count || count <= 0) {
    settings.CloseSettingsKey();
    return;
  }
  std::vector<int> order(static_cast<size_t>(count));
  m_header.GetOrderArray(order.data(), count);
  for (int i = 0; i < count; ++i) {
    // A missing value keeps the current position and width.
    settings.ReadSettingsInteger(treeListValueName(u"ColumnOrder_%d", i).GetString(), order[size_t(i)]);
    int width = m_columns[i].width;
    if (settings.ReadSettingsInteger(treeListValueName(u"ColumnWidth_%d", i).GetString(), width))
      SetColumnWidth(i, width);
  }
  m_header.SetOrderArray(count, order.data());
  settings.CloseSettingsKey();
  UpdateColumns();
}
