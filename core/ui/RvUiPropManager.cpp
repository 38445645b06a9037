// The property grid: creation, layout, selection, rows and value columns, input and painting.
#include "RvUiPropManager.h"

#include <algorithm>
#include <cmath>

#include "RvUiPropKinds.h"
#include "dbmain.h"

// Keeps a grid of owned rows, their value cells and the column widths, and turns them into
// rectangles for drawing and hit testing. Changes that affect geometry end in AdjustLayout, which
// measures the font, sizes the header and scroll bars through SetScrollSizes and then places rows
// and cells through ReposProperties. One pointer, m_pSel, is both the selection and the target of
// in-place editing, so an edit has to be closed through EndEditItem before that pointer moves on.
// The owner window learns of new selections and changed values by messages sent synchronously from
// here. Colours and the text for differing values are shared by all grids in the process, not held
// per grid.
IMPLEMENT_DYNCREATE(CRvUiPropManager, CWnd)

namespace rvui_grid {
constexpr UINT kPointButtonBitmap = 5002;
constexpr int kHeaderTextSize = 100;
constexpr int kBoundarySlack = 2;
constexpr int kWheelDelta = 120;
constexpr COLORREF kClassicBackground = RGB(237, 236, 234);
// Held in a function so that it is built on first use, whatever the order in which other static
// objects are built. It stays empty until a text is set or GetVariesItemText fills in the default.
CString& variesText() {
  static CString text;
  return text;
}
// There is one colour set for the whole process. UpdateSysColors on one grid therefore also
// replaces what another grid reads, including the background that depends on the style of the
// calling grid.
RvUiPropColours& colours() {
  static RvUiPropColours set;
  return set;
}
// Zero means that no depth has been forced, and UpdateSysColors then assumes 32 bits.
int& depthOverride() {
  static int depth = 0;
  return depth;
}
}  // namespace rvui_grid

const RvUiPropColours& rvuiPropColours() { return rvui_grid::colours(); }
// Only stores the number. Colours follow at the next UpdateSysColors of a grid, and a value of
// zero or less removes the override.
void rvuiPropSetColourDepth(int bitsPerPixel) { rvui_grid::depthOverride() = bitsPerPixel; }

BEGIN_MESSAGE_MAP(CRvUiPropManager, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_CANCELMODE()
ON_WM_GETDLGCODE()
ON_WM_DESTROY()
ON_CBN_SELENDOK(CRvUiPropManager::kEditorId, OnSelectCombo)
ON_CBN_CLOSEUP(CRvUiPropManager::kEditorId, OnCloseCombo)
ON_WM_CONTEXTMENU()
ON_COMMAND(CRvUiPropManager::kCmdCopy, OnMcopy)
ON_WM_SETCURSOR()
ON_WM_CTLCOLOR()
ON_NOTIFY(HDN_ITEMCHANGEDW, CRvUiPropManager::kHeaderId, OnHeaderItemChanged)
ON_NOTIFY(HDN_TRACKW, CRvUiPropManager::kHeaderId, OnHeaderTrack)
ON_NOTIFY(HDN_ENDTRACKW, CRvUiPropManager::kHeaderId, OnHeaderEndTrack)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnNeedTipText)
END_MESSAGE_MAP()

CRvUiPropManager::CRvUiPropManager() { m_arColumnWidths.push_back(kDefaultColumnWidth); }

CRvUiPropManager::~CRvUiPropManager() {
  // Rows of a grid whose window never existed (or was never destroyed) are freed here.
  CleanMemory();
  rvuiPropFreeClosedEditors();
}

// A single value column selects scroll mode 0, in which the two columns share the window width and
// there is no horizontal scrolling. The column count has to be set before CreateEx, because Init
// runs inside that call and builds widths and header items from it.
BOOL CRvUiPropManager::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id, int valueColumns) {
  m_nValueColumns = std::max(valueColumns, 0);
  if (valueColumns == 1) m_nScrollMode = 0;
  if (hasWindow()) return FALSE;
  // CreateEx reaches PreSubclassWindow as well as OnCreate. The flag keeps the former from calling
  // Init, so that the child windows are made once.
  m_bCreating = true;
  const BOOL made = CWnd::CreateEx(WS_EX_NOPARENTNOTIFY, nullptr, u"", style, rect, parent, id);
  m_bCreating = false;
  return made;
}

int CRvUiPropManager::OnCreate(LPCREATESTRUCT create) {
  if (CWnd::OnCreate(create) == -1) return -1;
  Init();
  return 0;
}

// A window attached by subclassing, such as a dialog control, already exists and gets no
// WM_CREATE. This is then the place where Init runs.
void CRvUiPropManager::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  if (!m_bCreating) Init();
}

void CRvUiPropManager::InitHeader() { m_wndHeader.Create(WS_CHILD | WS_VISIBLE, CRect(), this, kHeaderId); }

// Builds the child windows and the first layout. It is reached from OnCreate or from
// PreSubclassWindow, depending on how the window came to be. The scroll bars must exist before
// AdjustLayout, since SetScrollSizes returns at once without them.
void CRvUiPropManager::Init() {
  m_bWindowMade = true;
  rvuiPropLoadSplitCursors();
  UpdateSysColors();
  InitHeader();
  m_nHorzScrollOffset = 0;
  // The constructor has already stored the width of the name column, so this adds one width for
  // each value column. With 3 value columns the list then holds 4 widths, name first.
  for (int i = 0; i < m_nValueColumns; ++i) m_arColumnWidths.push_back(kDefaultColumnWidth);
  m_bmpPointButton.LoadBitmap(rvui_grid::kPointButtonBitmap);
  // The loop runs up to and including m_nValueColumns, because header item 0 belongs to the name
  // column and item i to value column i - 1.
  for (int i = 0; i <= m_nValueColumns; ++i) {
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_FORMAT;
    item.fmt = HDF_LEFT;
    item.pszText = const_cast<LPWSTR>(u"Property");
    item.cchTextMax = rvui_grid::kHeaderTextSize;
    m_wndHeader.InsertItem(i, &item);
  }
  m_wndScrollVert.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, kVertBarId);
  m_wndScrollHorz.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(), this, kHorzBarId);
  m_ToolTip.Create(this, TTS_ALWAYSTIP);
  m_ToolTip.Activate(TRUE);
  AdjustLayout();
  CreateBoldFont();
  UpdateColors();
}

// ---- colours and fonts ----

void CRvUiPropManager::UpdateSysColors() {
  RvUiPropColours& set = rvui_grid::colours();
  set.face = ::GetSysColor(COLOR_BTNFACE);
  set.light = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  set.darkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
  set.buttonHighlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  set.buttonText = ::GetSysColor(COLOR_BTNTEXT);
  set.greyText = ::GetSysColor(COLOR_GRAYTEXT);
  set.frame = ::GetSysColor(COLOR_WINDOWFRAME);
  set.highlight = ::GetSysColor(COLOR_HIGHLIGHT);
  set.highlightText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  // The depth has to be in place before UpdateColors at the end of this method, which picks the
  // grid line colour by it.
  set.depth = rvui_grid::depthOverride() > 0 ? rvui_grid::depthOverride() : 32;
  set.gridBackground = m_bAcadStyle ? set.face : rvui_grid::kClassicBackground;
  UpdateColors();
}

// Derives the grid line colour from the shared set, so it must run after the background there has
// changed.
void CRvUiPropManager::UpdateColors() {
  const RvUiPropColours& set = rvui_grid::colours();
  // With a palette of 256 colours or fewer a blended shade may not be available, so a plain system
  // colour is used for the lines.
  if (set.depth <= 8) {
    m_clrGridLine = set.light;
    return;
  }
  // Darkens a channel to 87 percent and adds 7. The classic background RGB(237, 236, 234) gives
  // lines of RGB(213, 212, 210), as 237 * 87 / 100 is 206 in whole numbers and 206 + 7 is 213.
  auto channel = [](int c) { return std::min(c * 87 / 100 + 7, 255); };
  const COLORREF bg = set.gridBackground;
  m_clrGridLine = RGB(channel(GetRValue(bg)), channel(GetGValue(bg)), channel(GetBValue(bg)));
}

namespace rvui_grid {
// Reads the description of the stock GUI font, so that callers can alter a copy, as CreateBoldFont
// does with the weight, and create a font of their own.
LOGFONT menuFont() {
  LOGFONT font{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  return font;
}
}  // namespace rvui_grid

// Makes the normal font afresh and selects it into the device context. The caller gets the font
// that was selected before and must select it back when done, because GDI does not delete a font
// that is still selected, and the next call here starts with a delete.
CFont* CRvUiPropManager::SetFont(CDC* dc) {
  m_fontNormal.DeleteObject();
  LOGFONT font = rvui_grid::menuFont();
  m_fontNormal.CreateFontIndirect(&font);
  return dc->SelectObject(&m_fontNormal);
}

void CRvUiPropManager::CreateBoldFont() {
  m_fontBold.DeleteObject();
  LOGFONT font = rvui_grid::menuFont();
  font.lfWeight = FW_BOLD;
  m_fontBold.CreateFontIndirect(&font);
}

// The window is given only the handle and does not own the font. The CFont passed in must
// therefore live as long as the window uses it, which is why callers hand over a member such as
// m_fontHeader.
void CRvUiPropManager::SetWndFont(CWnd* window, CFont& font) {
  if (window == nullptr) return;
  font.DeleteObject();
  LOGFONT menu = rvui_grid::menuFont();
  font.CreateFontIndirect(&menu);
  window->SendMessage(WM_SETFONT, WPARAM(HFONT(font)), TRUE);
}

// Fills in the default when the shared text is empty. Setting an empty text through
// SetVariesItemText therefore brings the default back.
CString CRvUiPropManager::GetVariesItemText() {
  CString& text = rvui_grid::variesText();
  if (text.IsEmpty()) text = u"*Различные*";
  return text;
}

void CRvUiPropManager::SetVariesItemText(const CString& text) { rvui_grid::variesText() = text; }

// ---- layout ----

void CRvUiPropManager::AdjustLayout() {
  // The steps below depend on each other: the row height comes from the font, the list rectangle
  // from the row height, the scroll ranges from the list rectangle, and the cell rectangles from
  // all of these. Without a window there is nothing to measure, and Init makes the first layout
  // later.
  if (!hasWindow()) return;
  {
    CClientDC dc(this);
    CFont* old = SetFont(&dc);
    TEXTMETRIC metric{};
    dc.GetTextMetrics(&metric);
    // Four pixels are added to the text height. A font 13 pixels high gives rows of 17 and, with 2
    // more, a header of 19.
    m_nRowHeight = metric.tmHeight + 4;
    dc.SelectObject(old);
  }
  m_nHeaderHeight = 0;
  CRect client;
  GetClientRect(&client);
  m_rectList = client;
  if (m_bHeaderCtrl) m_rectList.top += m_nRowHeight + 2;
  m_rectList.bottom -= m_nDescrHeight;
  // Called before the list gives up space to the scroll bars, because the ranges computed here
  // decide whether the bars are shown at all.
  SetScrollSizes();
  if (m_bHeaderCtrl) {
    m_nHeaderHeight = m_nRowHeight + 2;
    SetWndFont(&m_wndHeader, m_fontHeader);
    for (int i = 0; i <= m_nValueColumns && i < int(m_arColumnWidths.size()); ++i) {
      HDITEM item{};
      item.mask = HDI_WIDTH;
      item.cxy = m_arColumnWidths[size_t(i)] + (i == 0 ? 2 : 0);
      // In scroll mode 0 the second header item is made 200 pixels wider than the space left. It
      // runs past the right edge, where the header window cuts it off, so no empty header strip
      // shows there.
      if (i == 1 && m_nScrollMode == 0) item.cxy = client.Width() - m_arColumnWidths[0] + 200;
      m_wndHeader.SetItem(i, &item);
    }
    // The header window is moved left by the scroll offset and widened by the same amount, so its
    // right edge stays put. With a client width of 400 and an offset of 30 it starts at -29 and is
    // 429 wide, ending at 400.
    m_wndHeader.SetWindowPos(nullptr, 1 - m_nHorzScrollOffset, client.top + 1, client.Width() + m_nHorzScrollOffset - 1,
                             m_nHeaderHeight - 2, SWP_NOACTIVATE | SWP_NOZORDER);
    m_wndHeader.ShowWindow(SW_SHOWNOACTIVATE);
  } else if (m_wndHeader.GetSafeHwnd() != nullptr) {
    m_wndHeader.ShowWindow(SW_HIDE);
  }
  const int bar = ::GetSystemMetrics(SM_CXHSCROLL);
  if (m_nVertScrollRange >= 1) {
    m_rectList.right -= bar;
    m_wndScrollVert.SetWindowPos(nullptr, m_rectList.right, m_rectList.top - 1, bar, m_rectList.Height() + 1,
                                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (m_wndScrollVert.GetSafeHwnd() != nullptr) {
    // A bar that is not needed is shrunk to nothing instead of being hidden. The window stays
    // alive and is placed again when the range grows.
    m_wndScrollVert.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (m_nHorzScrollRange >= 1) {
    m_rectList.bottom -= ::GetSystemMetrics(SM_CYHSCROLL);
    m_wndScrollHorz.SetWindowPos(nullptr, m_rectList.left, m_rectList.bottom, m_rectList.Width(),
                                 ::GetSystemMetrics(SM_CYHSCROLL), SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (m_wndScrollHorz.GetSafeHwnd() != nullptr) {
    m_wndScrollHorz.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The value column takes what the name column leaves, less one pixel. This has to wait until the
  // vertical bar has been taken off: a list 300 wide with a name column of 120 gives 179.
  if (m_nScrollMode == 0 && m_arColumnWidths.size() > 1)
    m_arColumnWidths[1] = m_rectList.Width() - m_arColumnWidths[0] - 1;
  // Has to come before the button is placed, since buttonRectOn works from the rectangle of the
  // cell.
  ReposProperties();
  if (m_pSel != nullptr && m_pSel->HasButton())
    buttonRectOn(m_nScrollMode == 0 && !m_pSel->IsValue() ? m_pSel->firstCell() : m_pSel);
  Invalidate();
}

// Puts a square button at the right end of the cell, with sides taken from the height before the
// top is lowered by one pixel. A range cell gets a double button with one pixel between the
// halves. For a cell from 50 to 67 ending at x = 200, the left edge is 183, or 2 * 183 - 200 - 1 =
// 165 for a range.
void CRvUiPropManager::buttonRectOn(CRvUiProp* cell) const {
  if (cell == nullptr) return;
  CRect r = cell->m_rect;
  const int height = r.bottom - r.top;
  r.top += 1;
  r.left = r.right - height;
  if (cell->GetRangeMode() != 0) r.left = 2 * r.left - r.right - 1;
  cell->m_rcButton = r;
}

// Gives rows their rectangles for the current scroll position and, in alphabetic mode, rebuilds
// m_lstTerminal, the flat list of displayed rows. It has to run after each change of scroll
// position, mode or row height, because hit testing relies on these rectangles.
void CRvUiPropManager::ReposProperties() {
  m_lstTerminal.clear();
  // Tool ids run from 1 to m_nTooltipsCount. They are removed because they describe the old places
  // of the rows.
  if (m_ToolTip.GetSafeHwnd() != nullptr)
    for (int id = m_nTooltipsCount; id >= 1; --id) m_ToolTip.DelTool(this, UINT_PTR(id));
  m_nTooltipsCount = 0;
  // Rows scrolled out at the top get coordinates above the list. At position 3 with rows of 17 the
  // first row starts 52 pixels above the top of the list.
  int y = m_rectList.top - m_nVertScrollPos * m_nRowHeight - 1;
  if (!m_bAlphabeticMode) {
    for (CRvUiProp* row : m_lstProps)
      if (row->IsVisible()) row->Repos(y);
    return;
  }
  // List style takes only the visible rows directly under a visible top row. Otherwise each top
  // row adds its own entries to the list through AddTerminalProp.
  if (m_bListStyle) {
    for (CRvUiProp* row : m_lstProps)
      if (row->IsVisible())
        for (CRvUiProp* sub : row->m_listChildRows)
          if (sub->IsVisible()) m_lstTerminal.push_back(sub);
  } else {
    for (CRvUiProp* row : m_lstProps) row->AddTerminalProp(m_lstTerminal);
  }
  for (CRvUiProp* row : m_lstTerminal) {
    // Rows of the flat list are placed one by one: their sub-items are not listed.
    int rowY = y;
    const int h = m_nRowHeight;
    row->m_rect = CRect(m_rectList.left - m_nHorzScrollOffset + h, rowY, m_rectList.right, rowY + h);
    // The row starts one row height further right, which leaves a square margin at its left.
    // Subtracting h again puts the first value cell at the column boundary: with h = 17 and a name
    // width of 120 the row starts at 17 and the cell at 120.
    int x = row->m_rect.left + GetPropertyColumnWidth(0) - h, column = 1;
    for (CRvUiProp* cell : row->m_listValueCells) {
      // A column without a stored width is reported as -1. It becomes zero here so that the
      // following cells do not move left.
      const int width = std::max(GetPropertyColumnWidth(column++), 0);
      cell->m_rect = CRect(x, rowY, x + width, rowY + h);
      x += width;
    }
    y += h;
  }
}

void CRvUiPropManager::SetScrollSizes() {
  if (m_wndScrollVert.GetSafeHwnd() == nullptr || m_wndScrollHorz.GetSafeHwnd() == nullptr) return;
  if (m_nRowHeight == 0) {
    m_nVertScrollRange = m_nPageSize = m_nVertScrollPos = 0;
  } else {
    // In this style the groups take extra height for their bevels, which is not available for
    // rows.
    const int bevels = m_bAcadStyle && !m_bAlphabeticMode ? int(m_lstProps.size()) * kGroupExtra : 0;
    m_nPageSize = (m_rectList.Height() - bevels) / m_nRowHeight;
    m_nVertScrollRange = GetTotalItems();
    // Everything fits, so range and page both become zero. AdjustLayout hides the bar on a range
    // of zero, and the page keys stop on a page of zero.
    if (m_nPageSize >= m_nVertScrollRange) m_nPageSize = m_nVertScrollRange = 0;
    m_nVertScrollPos = std::min(m_nVertScrollPos, m_nVertScrollRange);
  }
  int total = 0;
  for (int i = 0; i <= m_nValueColumns && i < int(m_arColumnWidths.size()); ++i) total += m_arColumnWidths[size_t(i)];
  const int overflow = total - m_rectList.Width();
  if (overflow <= 0 || m_nScrollMode == 0) {
    m_nHorzScrollRange = m_nHorzScrollOffset = 0;
  } else {
    m_nHorzScrollRange = overflow;
    // Widening the window can leave the old offset beyond the new overflow, so it is pulled back
    // here.
    m_nHorzScrollOffset = std::min(m_nHorzScrollOffset, overflow);
    // The vertical bar will cover part of the list width, so the range grows by its width. Columns
    // of 500 in a list of 400 with a bar of 17 give 117.
    if (m_nVertScrollRange > 0) m_nHorzScrollRange += ::GetSystemMetrics(SM_CXHSCROLL);
  }
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  info.nMax = m_nHorzScrollRange;
  info.nPos = m_nHorzScrollOffset;
  m_wndScrollHorz.SetScrollInfo(&info, TRUE);
  ::EnableScrollBar(m_wndScrollHorz.GetSafeHwnd(), SB_CTL, m_nHorzScrollRange > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  // The same structure is reused for the vertical bar. The page was zero for the horizontal bar
  // and is set only from here on.
  info.nMax = m_nVertScrollRange;
  info.nPage = UINT(m_nPageSize);
  info.nPos = m_nVertScrollPos;
  m_wndScrollVert.SetScrollInfo(&info, TRUE);
  ::EnableScrollBar(m_wndScrollVert.GetSafeHwnd(), SB_CTL, m_nVertScrollRange > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

// Counts lines for the vertical range. In alphabetic mode this is the size of the list that
// ReposProperties last built, so that list must be filled before the sizes are worked out.
int CRvUiPropManager::GetTotalItems() const {
  if (m_bAlphabeticMode) return int(m_lstTerminal.size());
  int total = 0;
  for (CRvUiProp* row : m_lstProps) {
    if (!row->IsVisible()) continue;
    total += 1;
    if (!row->IsExpanded()) continue;
    for (CRvUiProp* sub : row->m_listChildRows) total += 1 + sub->GetExpandedSubItems();
  }
  return total;
}

// An open editor is stored and closed first, because its cell is about to move. The name column
// and the description keep their share of the window: a ratio of 0.4 at a width of 300 gives a
// name column of 120.
void CRvUiPropManager::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  EndEditItem(TRUE);
  if (m_nScrollMode == 0) m_arColumnWidths[0] = int(cx * m_dNameRatio);
  m_nDescrHeight = int(cy * m_dDescrRatio);
  AdjustLayout();
}

// ---- rows and columns ----

int CRvUiPropManager::AddProperty(CRvUiProp* prop, BOOL redraw) {
  if (prop == nullptr) return -1;
  EndEditItem(TRUE);
  // A row listed twice would be deleted twice, so the search also covers the children of the top
  // rows and what lies under them.
  for (CRvUiProp* top : m_lstProps) {
    if (top == prop) return -1;
    for (CRvUiProp* sub : top->m_listChildRows)
      if (sub == prop || sub->IsSubItem(prop)) return -1;
  }
  prop->SetOwnerList(this);
  m_lstProps.push_back(prop);
  // The row gets one cell for each value column, linked back to grid and row, so that cell i lies
  // under header item i + 1.
  for (int i = 0; i < m_nValueColumns; ++i) {
    auto* cell = new CRvUiPropFile(u"1", CString(), 0, nullptr);
    cell->m_pGrid = this;
    cell->m_pParentRow = prop;
    prop->m_listValueCells.push_back(cell);
  }
  AdjustLayout();
  if (redraw && hasWindow()) InvalidateRect(prop->m_rect);
  return int(m_lstProps.size()) - 1;
}

// The pointers into the rows are cleared before the rows are deleted, so that nothing here still
// refers to freed memory. A second call finds empty lists and does nothing, which lets both
// OnDestroy and the destructor call it.
void CRvUiPropManager::CleanMemory() {
  m_pSel = nullptr;
  m_pCurGroupCell = nullptr;
  m_lstTerminal.clear();
  for (CRvUiProp* row : m_lstProps) delete row;
  m_lstProps.clear();
}

void CRvUiPropManager::RemoveAll() {
  CleanMemory();
  if (m_ToolTip.GetSafeHwnd() != nullptr)
    for (int id = m_nTooltipsCount; id >= 1; --id) m_ToolTip.DelTool(this, UINT_PTR(id));
  m_nTooltipsCount = 0;
  if (hasWindow()) Invalidate();
}

CRvUiProp* CRvUiPropManager::GetProperty(int index) const {
  return index >= 0 && index < int(m_lstProps.size()) ? m_lstProps[size_t(index)] : nullptr;
}

CRvUiProp* CRvUiPropManager::FindItemByData(DWORD data) const {
  for (CRvUiProp* row : m_lstProps)
    if (CRvUiProp* hit = row->FindSubItemByData(data)) return hit;
  return nullptr;
}

CRvUiProp* CRvUiPropManager::FindItemByData(const CString& key) const {
  for (CRvUiProp* row : m_lstProps)
    if (CRvUiProp* hit = row->FindSubItemByData(key)) return hit;
  return nullptr;
}

// Asks the displayed rows in order and returns the first hit, which may be something below the row
// that was asked. Null means that the point lies on no visible row.
CRvUiProp* CRvUiPropManager::HitTest(CPoint point, CRvUiProp::ClickArea* area) const {
  for (CRvUiProp* row : displayedRows()) {
    if (!row->IsVisible()) continue;
    if (CRvUiProp* hit = row->HitTest(point, area)) return hit;
  }
  return nullptr;
}

// Column 0 is the name column and 1 to m_nValueColumns are the values. Any other number gives -1,
// which callers must not use as a width.
int CRvUiPropManager::GetPropertyColumnWidth(int column) const {
  if (column < 0 || column > m_nValueColumns || column >= int(m_arColumnWidths.size())) return -1;
  return m_arColumnWidths[size_t(column)];
}

// In scroll mode 0 the new name width is also stored as a ratio, or the next OnSize would undo it.
// A width set for column 1 does not last in that mode, since AdjustLayout recomputes it.
void CRvUiPropManager::SetColumnWidth(int column, int width) {
  if (column < 0 || column > m_nValueColumns || column >= int(m_arColumnWidths.size())) return;
  m_arColumnWidths[size_t(column)] = width;
  CRect client;
  if (hasWindow()) GetClientRect(&client);
  if (m_nScrollMode == 0 && client.Width() != 0) m_dNameRatio = double(m_arColumnWidths[0]) / client.Width();
  AdjustLayout();
}

namespace rvui_grid {
void insertHeaderItem(CHeaderCtrl& header, int at, LPCWSTR text) {
  if (header.GetSafeHwnd() == nullptr) return;
  HDITEM item{};
  item.mask = HDI_TEXT | HDI_FORMAT;
  item.fmt = HDF_LEFT;
  item.pszText = const_cast<LPWSTR>(text);
  item.cchTextMax = kHeaderTextSize;
  header.InsertItem(at, &item);
}
}  // namespace rvui_grid

// Despite the name this changes the number of value columns. It is refused in scroll mode 0, which
// is laid out for a single value column.
void CRvUiPropManager::SetRows(int count) {
  if (count == m_nValueColumns || count < 0 || m_nScrollMode == 0) return;
  m_nValueColumns = count;
  for (CRvUiProp* row : m_lstProps) {
    row->SetNumValues(count);
    for (CRvUiProp* sub : row->m_listChildRows) sub->SetNumValues(count);
  }
  if (m_wndHeader.GetSafeHwnd() != nullptr) {
    // The header holds one item more than there are value columns, so both loops aim at count + 1.
    // Items are added and removed at the end, which keeps the texts of the remaining ones.
    while (m_wndHeader.GetItemCount() < count + 1)
      rvui_grid::insertHeaderItem(m_wndHeader, m_wndHeader.GetItemCount(), u"Property");
    while (m_wndHeader.GetItemCount() > count + 1) m_wndHeader.DeleteItem(m_wndHeader.GetItemCount() - 1);
  }
  m_arColumnWidths.resize(size_t(count + 1), kDefaultColumnWidth);
  AdjustLayout();
}

void CRvUiPropManager::SetRowName(int index, LPCWSTR text) {
  if (index < 0 || index > m_nValueColumns || m_wndHeader.GetSafeHwnd() == nullptr ||
      index > m_wndHeader.GetItemCount())
    return;
  HDITEM item{};
  item.mask = HDI_TEXT | HDI_WIDTH;
  item.pszText = const_cast<LPWSTR>(text);
  item.cxy = GetPropertyColumnWidth(index) + (index == 0 ? 1 : 0);
  m_wndHeader.SetItem(index, &item);
  m_wndHeader.Invalidate();
}

// Inserts a value column before the given one, with a cell in each top row and each of its direct
// children. The index is clamped: 7 in a grid of 3 value columns becomes 3, which appends, and the
// header item goes to 4 because item 0 is the name.
void CRvUiPropManager::InsertRowAt(int index, int width, LPCWSTR header) {
  const int at = std::clamp(index, 0, m_nValueColumns);
  auto insertCell = [&](CRvUiProp* row, LPCWSTR text) {
    auto* cell = new CRvUiProp(u"1", _variant_t(text));
    cell->m_pGrid = this;
    cell->m_pParentRow = row;
    auto& cells = row->m_listValueCells;
    // A row may hold fewer cells than there are columns, in which case the new cell goes to its
    // end.
    cells.insert(cells.begin() + std::min<ptrdiff_t>(at, ptrdiff_t(cells.size())), cell);
  };
  for (CRvUiProp* row : m_lstProps) {
    insertCell(row, u"");
    for (CRvUiProp* sub : row->m_listChildRows) insertCell(sub, u"New Row");
  }
  rvui_grid::insertHeaderItem(m_wndHeader, at + 1, header != nullptr ? header : u"");
  m_arColumnWidths.insert(m_arColumnWidths.begin() + std::min<ptrdiff_t>(at + 1, ptrdiff_t(m_arColumnWidths.size())),
                          width);
  ++m_nValueColumns;
  AdjustLayout();
}

// Removes the value column from rows, header and widths together. Header and widths are addressed
// with index + 1, so the name column at 0 cannot be removed here.
void CRvUiPropManager::DeleteRow(int index) {
  if (index < 0 || index >= m_nValueColumns) return;
  auto removeCell = [&](CRvUiProp* row) {
    auto& cells = row->m_listValueCells;
    if (index >= int(cells.size())) return;
    CRvUiProp* cell = cells[size_t(index)];
    // The selection may be the cell itself, so it is dropped before the cell is freed.
    if (m_pSel == cell) m_pSel = nullptr;
    if (m_pCurGroupCell == cell) m_pCurGroupCell = nullptr;
    cells.erase(cells.begin() + index);
    delete cell;
  };
  for (CRvUiProp* row : m_lstProps) {
    removeCell(row);
    for (CRvUiProp* sub : row->m_listChildRows) removeCell(sub);
  }
  --m_nValueColumns;
  if (m_wndHeader.GetSafeHwnd() != nullptr) m_wndHeader.DeleteItem(index + 1);
  if (size_t(index + 1) < m_arColumnWidths.size()) m_arColumnWidths.erase(m_arColumnWidths.begin() + index + 1);
  AdjustLayout();
}

void CRvUiPropManager::SetBoolLabels(LPCWSTR trueLabel, LPCWSTR falseLabel) {
  m_strTrue = trueLabel != nullptr ? trueLabel : u"";
  m_strFalse = falseLabel != nullptr ? falseLabel : u"";
  if (hasWindow()) Invalidate();
}

// Without updateRows only the label of the grid changes. With it, layer rows directly under the
// top rows, and layer cells in those rows, get the new label too.
void CRvUiPropManager::SetByBlockLabel(const CString& label, bool updateRows) {
  m_strByBlock = label;
  if (updateRows)
    for (CRvUiProp* row : m_lstProps)
      for (CRvUiProp* sub : row->m_listChildRows) {
        if (auto* layer = dynamic_cast<CRvUiPropLayer*>(sub)) layer->m_strByBlockLabel = label;
        for (CRvUiProp* cell : sub->m_listValueCells)
          if (auto* layer = dynamic_cast<CRvUiPropLayer*>(cell)) layer->m_strByBlockLabel = label;
      }
  if (hasWindow()) Invalidate();
}

void CRvUiPropManager::UpdateColor(COLORREF color) {
  CRvUiProp* row = m_pSel != nullptr ? m_pSel->rowOf() : nullptr;
  // The selection may be the colour row itself or one of its cells, so the selected item is tried
  // first and then the row it belongs to.
  auto* colourRow = dynamic_cast<CRvUiPropColor*>(m_pSel);
  if (colourRow == nullptr) colourRow = dynamic_cast<CRvUiPropColor*>(row);
  if (colourRow == nullptr) return;
  const DWORD old = colourRow->GetColor();
  colourRow->SetColor(DWORD(color));
  if (auto* first = dynamic_cast<CRvUiPropColor*>(colourRow->firstCell())) first->SetColor(DWORD(color));
  // The owner hears of it only when the colour differs from the one before. The row and its first
  // cell already hold the new colour by then, so the owner reads the new value.
  if (old != color) OnPropertyChanged(colourRow);
  colourRow->OnUpdateValue();
}

// Forgets the layers or line types noted during the session and, with erase, first removes them
// from the drawing. Setting the logical length to zero empties the array but keeps its buffer.
void CRvUiPropManager::ResetCreated(bool layers, bool lineTypes, bool erase) {
  auto reset = [&](AcDbObjectIdArray& ids) {
    if (erase)
      for (int i = 0; i < ids.length(); ++i) EraseObject(ids[i]);
    ids.setLogicalLength(0);
  };
  if (layers) reset(m_createdLayers);
  if (lineTypes) reset(m_loadedLineTypes);
}

// FALSE means the object could not be opened for writing, for example because it is open
// elsewhere. The close is needed because an object left open for writing blocks later opens.
BOOL CRvUiPropManager::EraseObject(AcDbObjectId id) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk || object == nullptr) return FALSE;
  object->erase();
  object->close();
  return TRUE;
}

BOOL CRvUiPropManager::IsLayerNameValid(const CString& name) {
  static const char16_t kForbidden[] = u"<>/\\\":;?*|,=`";
  return name.FindOneOf(kForbidden) < 0;
}

// ---- header, description, modes ----

void CRvUiPropManager::EnableHeaderCtrl(BOOL show, LPCWSTR left, LPCWSTR right) {
  m_bHeaderCtrl = show;
  if (m_wndHeader.GetSafeHwnd() != nullptr) {
    if (show)
      for (int i = 0; i < m_nValueColumns; ++i) {
        HDITEM item{};
        item.mask = HDI_WIDTH;
        item.cxy = GetPropertyColumnWidth(i);
        m_wndHeader.SetItem(i, &item);
      }
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_WIDTH;
    item.pszText = const_cast<LPWSTR>(left != nullptr ? left : u"");
    item.cxy = m_arColumnWidths[0] + 1;
    m_wndHeader.SetItem(0, &item);
    item.pszText = const_cast<LPWSTR>(right != nullptr ? right : u"");
    item.cxy = std::max(GetPropertyColumnWidth(1), 0);
    m_wndHeader.SetItem(1, &item);
  }
  // The widths above are a first setting. AdjustLayout shows or hides the header window and sets
  // the widths from m_arColumnWidths again.
  AdjustLayout();
}

void CRvUiPropManager::EnableDescriptionArea(BOOL enable) {
  m_bDescriptionArea = enable;
  if (!hasWindow()) return;
  CRect client;
  GetClientRect(&client);
  // The area starts with a quarter of the client height, and the matching ratio lets OnSize keep
  // that share.
  m_nDescrHeight = enable ? client.Height() / 4 : 0;
  m_dDescrRatio = enable ? 0.25 : 0.0;
  AdjustLayout();
}

void CRvUiPropManager::SetDescriptionHeight(int height) {
  // Without a description area there is no height to scale: the call changes nothing.
  if (!m_bDescriptionArea || m_nDescrHeight <= 0 || m_dDescrRatio <= 0.0) return;
  if (height >= m_rectList.Height()) return;
  // The client height is recovered from height and ratio. With 100 at 0.25 it is 400, so a new
  // height of 60 is stored as 0.15.
  const double clientHeight = m_nDescrHeight / m_dDescrRatio;
  m_dDescrRatio = double(height) / clientHeight;
  m_nDescrHeight = height;
  AdjustLayout();
}

void CRvUiPropManager::SetAlphabeticMode(BOOL on) {
  // Any nonzero BOOL counts as true. It is brought to TRUE first, or the comparison with the
  // stored mode could see a change where there is none.
  on = on ? TRUE : FALSE;
  if (on == m_bAlphabeticMode) return;
  m_bAlphabeticMode = on;
  m_nVertScrollPos = 0;
  // The selected row may not be displayed in the other mode, so the selection is cleared.
  SetCurSel(nullptr, FALSE, FALSE);
  if (!hasWindow()) return;
  // Fills the flat list before AdjustLayout, because the vertical range is computed from its size
  // before rows are placed again.
  if (on) ReposProperties();
  else m_bListStyle = FALSE;
  AdjustLayout();
}

void CRvUiPropManager::SetListStyle(BOOL on) {
  on = on ? TRUE : FALSE;
  if (on == m_bListStyle) return;
  m_bListStyle = on;
  m_nVertScrollPos = 0;
  SetCurSel(nullptr, FALSE, FALSE);
  if (!hasWindow()) return;
  if (on) ReposProperties();
  AdjustLayout();
}

void CRvUiPropManager::SetVSDotNetLook(BOOL on) {
  m_bVSDotNetLook = on;
  if (!on) {
    m_bAcadStyle = FALSE;
    AdjustLayout();
  }
  UpdateSysColors();
}

// This style includes the other look, so turning it on sets both flags, and SetVSDotNetLook clears
// both when it is turned off. The flag must be set before UpdateSysColors, which chooses the
// background by it.
void CRvUiPropManager::SetAcadStyle(BOOL on) {
  m_bAcadStyle = on;
  if (on) m_bVSDotNetLook = TRUE;
  UpdateSysColors();
  AdjustLayout();
}

void CRvUiPropManager::SetConstPrecision(bool keepZeros, bool relayout) {
  m_bConstPrecision = keepZeros;
  if (relayout) AdjustLayout();
}

// ---- selection and editing ----

CRvUiProp* CRvUiPropManager::GetCurSel() const {
  if (m_pSel != nullptr && !m_pSel->IsValue()) return m_pSel->firstCell();
  return m_pSel;
}

void CRvUiPropManager::invalidateName(CRvUiProp* prop) {
  if (prop == nullptr || !hasWindow()) return;
  CRect name = prop->m_rect;
  name.right = name.left + m_arColumnWidths[0];
  InvalidateRect(name);
}

void CRvUiPropManager::OnChangeSelection(CRvUiProp* newSel, CRvUiProp*) {
  if (!hasWindow()) return;
  CWnd* owner = GetOwner();
  if (owner == nullptr) owner = GetParent();
  if (owner != nullptr)
    owner->SendMessage(kRvUiPropSelChange, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(newSel));
}

void CRvUiPropManager::SetCurSel(CRvUiProp* prop, BOOL redraw, BOOL edit) {
  // Selecting the same item again does nothing, except for points, which go through all the steps
  // again.
  if (prop == m_pSel && prop != nullptr && !prop->IsPoint()) return;
  // Has to happen while m_pSel still names the old item, since EndEditItem works on m_pSel. The
  // edit is closed without storing the value here; callers that want it kept end the edit with
  // TRUE first.
  if (m_pSel != nullptr && m_pSel->IsInPlaceEditing()) EndEditItem(FALSE);
  CRvUiProp* old = m_pSel;
  m_pSel = prop;
  // Sent for rows only, not for cells or for an empty selection. m_pSel is already set, so an
  // owner that asks for the selection while handling the message gets the new one.
  if (prop != nullptr && !prop->IsValue()) OnChangeSelection(prop, old);
  if (old != nullptr) {
    // The rectangle is copied before it is emptied, as the old button still has to be painted
    // over.
    const CRect oldButton = old->m_rcButton;
    old->m_rcButton.SetRectEmpty();
    if (redraw && hasWindow()) {
      invalidateName(old);
      InvalidateRect(oldButton);
    }
  }
  if (prop != nullptr && prop->HasButton()) {
    buttonRectOn(m_nScrollMode == 0 && !prop->IsValue() ? prop->firstCell() : prop);
    CRvUiProp* first = prop->firstCell();
    // Points and coordinates carry a single square button on their first cell, placed here
    // whatever the range mode says.
    if (first != nullptr && (first->IsPoint() || prop->IsCoordinate())) {
      CRect r = first->m_rect;
      r.top += 1;
      r.left = r.right - first->m_rect.Height();
      first->m_rcButton = r;
    }
    if (redraw && hasWindow()) {
      invalidateName(prop);
      InvalidateRect(prop->m_rcButton);
    }
  }
  if (redraw && hasWindow()) {
    if (m_bDescriptionArea) {
      CRect client;
      GetClientRect(&client);
      client.top = m_rectList.bottom;
      client.DeflateRect(4, 4);
      InvalidateRect(client);
    }
    UpdateWindow();
  }
  if (edit && prop != nullptr) {
    prop->OnEdit(nullptr);
    if (hasWindow()) Invalidate();
  }
}

// Uses the limit that Windows applies to a scroll bar with a page: a range of 50 and a page of 20
// allow positions up to 31.
int CRvUiPropManager::clampPosition(int position) const {
  return std::clamp(position, 0, std::max(m_nVertScrollRange - m_nPageSize + 1, 0));
}

void CRvUiPropManager::scrollTo(int position) {
  position = clampPosition(position);
  if (position == m_nVertScrollPos) return;
  // The editor is a window placed over its cell and would stay behind when the rows move, so the
  // edit is stored and closed first.
  EndEditItem(TRUE);
  m_nVertScrollPos = position;
  if (m_wndScrollVert.GetSafeHwnd() != nullptr) m_wndScrollVert.SetScrollPos(position, TRUE);
  ReposProperties();
  InvalidateRect(m_rectList);
  if (m_pSel != nullptr) InvalidateRect(m_pSel->m_rcButton);
}

void CRvUiPropManager::EnsureVisible(CRvUiProp* prop) {
  if (prop == nullptr || m_nRowHeight == 0) return;
  const CRect r = prop->m_rect;
  if (r.top >= m_rectList.top - 1 && r.bottom <= m_rectList.bottom) return;
  const CRect savedButton = prop->m_rcButton;
  prop->m_rcButton.SetRectEmpty();
  InvalidateRect(savedButton);
  int position = m_nVertScrollPos;
  // A row cut by an edge needs one step. A row wholly outside needs its distance in rows, rounded
  // up: with the list top at 20, rows of 17 and a row starting at -32, (19 + 32 + 16) / 17 gives 3
  // steps.
  if (r.top < m_rectList.top - 1 && m_rectList.top - 1 <= r.bottom) position -= 1;
  else if (r.top <= m_rectList.bottom && m_rectList.bottom < r.bottom) position += 1;
  else if (r.bottom < m_rectList.top) position -= (m_rectList.top - 1 - r.top + m_nRowHeight - 1) / m_nRowHeight;
  else position += (r.bottom - m_rectList.bottom + m_nRowHeight - 1) / m_nRowHeight;
  scrollTo(position);
  if (!savedButton.IsRectEmpty()) {
    buttonRectOn(prop);
    InvalidateRect(prop->m_rcButton);
  }
}

// Returns TRUE when no edit is open any more, also if there was none. FALSE means that the item
// refused to close its editor, and callers should then leave the selection alone.
BOOL CRvUiPropManager::EndEditItem(BOOL update) {
  if (m_pSel == nullptr || !m_pSel->IsInPlaceEditing()) return TRUE;
  if (update) m_pSel->OnUpdateValue();
  if (!m_pSel->OnEndEdit()) return FALSE;
  if (hasWindow() && CWnd::GetCapture() == this) ::ReleaseCapture();
  if (hasWindow()) InvalidateRect(m_pSel->m_rect);
  return TRUE;
}

// TRUE does not promise an open editor: it is also returned when OnEdit declines. Callers that
// need the editor check m_pEditWindow.
BOOL CRvUiPropManager::EditItem(CRvUiProp* prop, LPPOINT point) {
  if (!EndEditItem(TRUE) || prop == nullptr || prop->IsGroup()) return FALSE;
  // Something directly under a group is only remembered in m_pCurGroupCell and repainted. No
  // editor is opened for it and the selection does not change.
  if (prop->GetParent() != nullptr && prop->GetParent()->IsGroup()) {
    m_pCurGroupCell = prop;
    if (hasWindow()) Invalidate();
    return TRUE;
  }
  if (prop->OnEdit(point)) {
    if (hasWindow()) InvalidateRect(prop->m_rect);
    SetCurSel(prop, FALSE, FALSE);
  }
  return TRUE;
}

void CRvUiPropManager::OnClickButton(CPoint point) {
  if (m_pSel == nullptr) return;
  // Text still in the editor is stored first, so that the button works on what the user sees.
  m_pSel->OnUpdateValue();
  m_pSel->FormatProperty();
  m_pSel->OnClickButton(point);
}

void CRvUiPropManager::OnPropertyChanged(CRvUiProp* prop) const {
  if (!hasWindow()) return;
  CWnd* owner = GetOwner();
  if (owner == nullptr) owner = GetParent();
  if (owner != nullptr) owner->SendMessage(kRvUiPropChanged, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(prop));
}

void CRvUiPropManager::OnSelectCombo() {
  if (m_pSel != nullptr) m_pSel->OnSelectCombo();
}

void CRvUiPropManager::OnCloseCombo() {
  if (m_pSel != nullptr) m_pSel->OnCloseCombo();
}

void CRvUiPropManager::OnDestroy() {
  // The children of a window still exist while it handles WM_DESTROY, so a pending edit can be
  // read. It is stored only if it differs from the formatted value, and this must happen before
  // CleanMemory frees the row.
  if (m_pSel != nullptr && m_pSel->m_pEditWindow != nullptr) {
    CString text;
    m_pSel->m_pEditWindow->GetWindowText(text);
    if (text != m_pSel->FormatProperty()) m_pSel->OnUpdateValue();
  }
  CleanMemory();
  if (m_ToolTip.GetSafeHwnd() != nullptr) m_ToolTip.DestroyWindow();
  m_bWindowMade = false;
  CWnd::OnDestroy();
}
