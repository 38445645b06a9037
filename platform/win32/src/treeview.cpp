// Tree views: items in a tree, expanding and collapsing with their notifications, selection, hit testing
// and custom-drawn painting.
#include <cstring>
#include <algorithm>
#include <utility>
#include <map>

#include "commctrl.h"
#include "window_p.h"

namespace rv::wnd {
namespace {

// One node, stored in TreeData::items under its handle. Links to other items are handles, not
// pointers, and a null parent marks an item at root level.
struct TvItem {
  HTREEITEM parent = nullptr;
  // Kept in display order; collectVisible walks it as it stands, and insertion and
  // TVM_SORTCHILDREN are what set the order.
  std::vector<HTREEITEM> children;
  std::u16string text;
  // When set, text stays empty and textOfItem asks the parent window for the label each time it is
  // needed.
  bool textCallback = false;
  int image = 0;
  int selectedImage = 0;
  // TVIS_* bits. Insertion and TVM_SETITEMW mask TVIS_SELECTED out, so that bit changes only
  // together with TreeData::selected.
  UINT state = 0;
  int cChildren = 0;  // as set with TVIF_CHILDREN; 1 shows a button before children exist
  // Tells an explicit cChildren of 0 from one that was never given; TVM_GETITEMW derives the
  // answer from children in the second case.
  bool childrenSet = false;
  LPARAM param = 0;
};

struct TreeData : ClassData {
  // A std::map keeps its nodes in place, so a TvItem pointer survives insertions and the removal
  // of other items, but not the removal of its own.
  std::map<HTREEITEM, TvItem> items;
  std::vector<HTREEITEM> roots;
  HTREEITEM selected = nullptr;
  int top = 0;  // first visible row
  // Indexed by TVSIL_*; the message handlers check the index against TVSIL_STATE before they use
  // it.
  HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
  int indent = kRvTreeIndent;
  // CLR_DEFAULT is resolved to a system colour at paint time, not when it is set.
  COLORREF bk = CLR_DEFAULT;
  COLORREF text = CLR_DEFAULT;
  // The next handle value. It only grows, so the handle of a deleted item fails the lookup instead
  // of naming a newer item.
  uintptr_t next = 0x60000;
};

TreeData& tv(HWND h) { return data<TreeData>(h); }

// Null for an unknown handle. A notification can let the parent window delete items, so code that
// sends one has to look the item up again before using the pointer.
TvItem* item(HWND h, HTREEITEM i) {
  auto& items = tv(h).items;
  auto it = items.find(i);
  return it == items.end() ? nullptr : &it->second;
}

// The list that holds the children of parent, with null and TVI_ROOT both meaning the root list.
// Any other parent must exist, since the lookup is dereferenced unchecked.
std::vector<HTREEITEM>& siblingsOf(HWND h, HTREEITEM parent) {
  if (parent == nullptr || parent == TVI_ROOT) return tv(h).roots;
  return item(h, parent)->children;
}

// Real children count even if cChildren was set to 0, and cChildren of 1 counts before any child
// exists, which lets a parent window fill a branch on its first expansion.
bool hasChildren(HWND h, HTREEITEM i) {
  TvItem* it = item(h, i);
  if (it == nullptr) return false;
  if (it->childrenSet && it->cChildren != 0) return true;
  return !it->children.empty();
}

// Counts the steps up to a root item: a root gives 0 and its grandchild gives 2.
int level(HWND h, HTREEITEM i) {
  int n = 0;
  for (TvItem* it = item(h, i); it != nullptr && it->parent != nullptr; it = item(h, it->parent)) ++n;
  return n;
}

// The rows on show: every item whose ancestors are all expanded, in order.
void collectVisible(HWND h, const std::vector<HTREEITEM>& list, std::vector<HTREEITEM>& out) {
  for (HTREEITEM i : list) {
    out.push_back(i);
    TvItem* it = item(h, i);
    // Children follow their parent directly, so the result is in depth-first order; the children
    // of a collapsed item are left out whatever their own state.
    if ((it->state & TVIS_EXPANDED) != 0) collectVisible(h, it->children, out);
  }
}

// Rebuilt on each call. An index into this list is the row number that top, rowOf and geometry
// share.
std::vector<HTREEITEM> visibleRows(HWND h) {
  std::vector<HTREEITEM> rows;
  collectVisible(h, tv(h).roots, rows);
  return rows;
}

// Gives -1 for an unknown item and for one hidden under a collapsed ancestor.
int rowOf(HWND h, HTREEITEM i) {
  auto rows = visibleRows(h);
  auto it = std::find(rows.begin(), rows.end(), i);
  return it == rows.end() ? -1 : int(it - rows.begin());
}

// Counts whole rows only, and at least 1, so that a window lower than one row still pages by a
// row.
int treeRowsPerPage(HWND h) {
  RECT c;
  GetClientRect(h, &c);
  return std::max<int>(1, int(c.bottom / kRvTreeRowHeight));
}

// The window's vertical scroll bar follows the rows on show: a range over all of them and a page of the rows
// that fit, so that its range is empty while everything fits.
void syncTreeScroll(HWND h) {
  // With 30 rows and room for 10, the range is 0 to 29 with a page of 10, so the last position is
  // 20. With 8 rows it is 0 to 0 with a page of 1, which SetScrollInfo takes as no bar needed.
  int rows = int(visibleRows(h).size());
  int page = treeRowsPerPage(h);
  SCROLLINFO info{sizeof(SCROLLINFO),
                  SIF_RANGE | SIF_PAGE | SIF_POS,
                  0,
                  rows > page ? rows - 1 : 0,
                  UINT(rows > page ? page : 1),
                  tv(h).top,
                  0};
  SetScrollInfo(h, SB_VERT, &info, FALSE);
}

// For a callback item the parent window may either fill the buffer or point pszText at a string of
// its own; both are read the same way, and the copy is cut to 259 characters.
std::u16string textOfItem(HWND h, HTREEITEM i) {
  TvItem* it = item(h, i);
  if (it == nullptr) return {};
  if (!it->textCallback) return it->text;
  // Zeroed so that a parent which ignores the notification yields an empty label.
  char16_t buffer[260] = {0};
  // Laid out like NMTVDISPINFOW, which is what a handler casts the header to.
  struct {
    NMHDR hdr;
    TVITEMW item;
  } info{};
  info.item.mask = TVIF_TEXT;
  info.item.hItem = i;
  info.item.pszText = buffer;
  info.item.cchTextMax = 260;
  info.item.lParam = it->param;
  notifyParent(h, info.hdr, TVN_GETDISPINFOW);
  return info.item.pszText != nullptr ? std::u16string(info.item.pszText).substr(0, 259) : std::u16string();
}

// Geometry of one row: where its level's cell starts (the button sits in the cell before), the icon and
// the label.
struct RowGeometry {
  RECT row;
  LONG cell;
  RECT button;
  RECT stateIcon;  // empty without a state image list
  RECT icon;
  RECT label;
};

// row is an index into visibleRows, so y comes out negative for a row above the top one.
RowGeometry geometry(HWND h, HTREEITEM i, int row) {
  RECT c;
  GetClientRect(h, &c);
  RowGeometry g{};
  LONG y = LONG(row - tv(h).top) * kRvTreeRowHeight;
  g.row = RECT{0, y, c.right, y + kRvTreeRowHeight};
  bool atRoot = hasStyle(h, TVS_LINESATROOT);
  // With an indent of 20 and TVS_LINESATROOT, an item at level 1 has its cell at 40. The button
  // centre is then at 30 and the button spans 26 to 35.
  g.cell = LONG(level(h, i) + (atRoot ? 1 : 0)) * tv(h).indent;
  LONG bx = g.cell - tv(h).indent / 2;
  // The right and bottom edges are exclusive, which makes a box of 9 by 9 pixels with a true
  // middle pixel for the sign.
  g.button = RECT{bx - 4, y + kRvTreeRowHeight / 2 - 4, bx + 5, y + kRvTreeRowHeight / 2 + 5};
  // A missing image list gives a width of zero, so the rectangle is empty and the parts after it
  // move left.
  LONG stateWidth = tv(h).images[TVSIL_STATE] != nullptr ? 16 : 0;
  g.stateIcon = RECT{g.cell, y, g.cell + stateWidth, y + kRvTreeRowHeight};
  LONG iconWidth = tv(h).images[TVSIL_NORMAL] != nullptr ? 16 + 3 : 0;
  g.icon = RECT{g.stateIcon.right, y, g.stateIcon.right + iconWidth, y + kRvTreeRowHeight};
  // The width is reckoned from the character count, not measured. For a callback item this asks
  // the parent window for the text on each geometry call.
  LONG textWidth = LONG(textOfItem(h, i).size()) * charWidth(h) + 4;
  g.label = RECT{g.icon.right, y, g.icon.right + textWidth, y + kRvTreeRowHeight};
  return g;
}

// Without TVS_LINESATROOT a root item's cell starts at 0, so there is no cell before it to hold a
// button.
bool showsButton(HWND h, HTREEITEM i) {
  return hasStyle(h, TVS_HASBUTTONS) && hasChildren(h, i) && (level(h, i) > 0 || hasStyle(h, TVS_LINESATROOT));
}

// A null or unknown handle leaves its half of the structure zeroed. The parent's answer is
// returned; for the "changing" and "expanding" codes callers take non-zero as a refusal.
LRESULT notifyTree(HWND h, UINT code, UINT action, HTREEITEM oldItem, HTREEITEM newItem) {
  NMTREEVIEWW nm{};
  nm.action = action;
  auto fill = [&](TVITEMW& t, HTREEITEM i) {
    TvItem* it = item(h, i);
    if (it == nullptr) return;
    t.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    t.hItem = i;
    t.state = it->state;
    t.lParam = it->param;
  };
  fill(nm.itemOld, oldItem);
  fill(nm.itemNew, newItem);
  return notifyParent(h, nm.hdr, code);
}

// Expands, collapses or toggles an item. The parent hears of it (and may refuse) when a user does it, and
// the first time a program expands an item, as on Windows.
BOOL expand(HWND h, HTREEITEM i, UINT code, bool user) {
  TvItem* it = item(h, i);
  if (it == nullptr) return FALSE;
  bool expanded = (it->state & TVIS_EXPANDED) != 0;
  // The low two bits hold the action, so further flag bits in code do not disturb the comparison.
  UINT action = code & 3;
  bool want = action == TVE_TOGGLE ? !expanded : action == TVE_EXPAND;
  // Nothing to change means FALSE and no notification.
  if (want == expanded) return FALSE;
  if (want && !hasChildren(h, i)) return FALSE;
  // TVIS_EXPANDEDONCE is set below on the first expansion, so later expansions by a program go
  // unannounced, while those by a user are still announced.
  bool notify = user || (want && (it->state & TVIS_EXPANDEDONCE) == 0);
  UINT act = want ? TVE_EXPAND : TVE_COLLAPSE;
  if (notify && notifyTree(h, TVN_ITEMEXPANDINGW, act, nullptr, i) != 0) return FALSE;
  // The handler may have deleted the item, or filled in its children, so the pointer is fetched
  // anew.
  if ((it = item(h, i)) == nullptr) return FALSE;
  if (want) it->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
  else it->state &= ~UINT(TVIS_EXPANDED);
  // A selection hidden by collapsing moves up to the collapsed item.
  if (!want) {
    // Climbs from the selection; a match means the selection lies somewhere below i. A selection
    // on i itself does not match.
    for (HTREEITEM s = tv(h).selected; s != nullptr; s = item(h, s) ? item(h, s)->parent : nullptr) {
      if (item(h, s) != nullptr && item(h, s)->parent == i) {
        tv(h).selected = i;
        if (TvItem* sel = item(h, i)) sel->state |= TVIS_SELECTED;
        break;
      }
    }
  }
  InvalidateRect(h, nullptr, TRUE);
  // The number of rows on show has changed, and the scroll range is taken from it.
  syncTreeScroll(h);
  // Sent after the state change, so a handler that queries the item sees the new state.
  if (notify) notifyTree(h, TVN_ITEMEXPANDEDW, act, nullptr, i);
  return TRUE;
}

// Scrolls as little as possible and leaves the repaint to the caller.
void ensureVisible(HWND h, HTREEITEM i) {
  for (TvItem* it = item(h, i); it != nullptr && it->parent != nullptr; it = item(h, it->parent)) {
    TvItem* p = item(h, it->parent);
    if ((p->state & TVIS_EXPANDED) == 0) expand(h, it->parent, TVE_EXPAND, false);
  }
  // An ancestor's expansion can be refused by the parent window; the item then still has no row
  // and the position stays as it was.
  int row = rowOf(h, i);
  if (row < 0) return;
  auto& d = tv(h);
  // With a page of 10 and top at 0, row 12 sets top to 3, which makes it the last full row.
  if (row < d.top) d.top = row;
  else if (row >= d.top + treeRowsPerPage(h)) d.top = row - treeRowsPerPage(h) + 1;
}

// Asks, changes, then reports. A null item clears the selection, and choosing the item already
// selected succeeds without any notification.
BOOL select(HWND h, HTREEITEM i, UINT action) {
  auto& d = tv(h);
  if (i != nullptr && item(h, i) == nullptr) return FALSE;
  if (i == d.selected) return TRUE;
  HTREEITEM old = d.selected;
  // Runs before any state is touched, so a refusal leaves the old selection whole.
  if (notifyTree(h, TVN_SELCHANGINGW, action, old, i) != 0) return FALSE;
  if (TvItem* o = item(h, old)) o->state &= ~UINT(TVIS_SELECTED);
  tv(h).selected = i;
  if (TvItem* n = item(h, i)) {
    n->state |= TVIS_SELECTED;
    // May expand ancestors, so expansion notifications can arrive between the two selection ones.
    ensureVisible(h, i);
  }
  InvalidateRect(h, nullptr, TRUE);
  notifyTree(h, TVN_SELCHANGEDW, action, old, i);
  return TRUE;
}

// Works from the leaves up, so the parent window hears of each child before its parent. Scrolling
// and repainting are left to the caller, which may delete many items.
void deleteOne(HWND h, HTREEITEM i) {
  TvItem* it = item(h, i);
  if (it == nullptr) return;
  // A copy, because each recursive call removes its own handle from the original list.
  std::vector<HTREEITEM> children = it->children;
  for (HTREEITEM c : children) deleteOne(h, c);
  // The item is still in the tree here, so the handler can read its data, for instance to free
  // what param points to.
  notifyTree(h, TVN_DELETEITEMW, 0, i, nullptr);
  it = item(h, i);
  if (it == nullptr) return;
  // Unlinks before erasing: the item holds the parent handle, and a handle left in the list would
  // be dereferenced by the next walk over the rows.
  std::erase(siblingsOf(h, it->parent), i);
  if (tv(h).selected == i) tv(h).selected = nullptr;
  tv(h).items.erase(i);
}

HTREEITEM insert(HWND h, const TVINSERTSTRUCTW& in) {
  auto& d = tv(h);
  // Root items are stored with a null parent, the form that level and nextItem test for.
  HTREEITEM parent = in.hParent == TVI_ROOT ? nullptr : in.hParent;
  if (parent != nullptr && item(h, parent) == nullptr) return nullptr;
  HTREEITEM handle = reinterpret_cast<HTREEITEM>(d.next);
  d.next += 0x10;
  TvItem it;
  it.parent = parent;
  const TVITEMW& t = in.item;
  if ((t.mask & TVIF_TEXT) != 0) {
    // The callback marker is a special pointer value and not a string, so it has to be recognised
    // before textOf reads it.
    it.textCallback = t.pszText == LPSTR_TEXTCALLBACKW;
    if (!it.textCallback) it.text = textOf(t.pszText);
  }
  if ((t.mask & TVIF_IMAGE) != 0) it.image = t.iImage;
  if ((t.mask & TVIF_SELECTEDIMAGE) != 0) it.selectedImage = t.iSelectedImage;
  if ((t.mask & TVIF_PARAM) != 0) it.param = t.lParam;
  // A new item cannot arrive selected; that goes through select, which keeps the old item and the
  // notifications in step.
  if ((t.mask & TVIF_STATE) != 0) it.state = t.state & t.stateMask & ~UINT(TVIS_SELECTED);
  if ((t.mask & TVIF_CHILDREN) != 0) {
    it.cChildren = t.cChildren;
    it.childrenSet = true;
  }
  // Copied because the item is moved into the map before the sorted position is looked for.
  std::u16string text = it.text;
  d.items[handle] = std::move(it);
  auto& list = siblingsOf(h, parent);
  if (in.hInsertAfter == TVI_FIRST) {
    list.insert(list.begin(), handle);
  } else if (in.hInsertAfter == TVI_SORT) {
    // Goes before the first sibling with a greater text, so "b" put into a, b, c lands after the
    // existing b. It relies on siblings already in order and compares stored text, which is empty
    // for callback items.
    auto pos = std::find_if(list.begin(), list.end(), [&](HTREEITEM other) { return text < item(h, other)->text; });
    list.insert(pos, handle);
  } else {
    // TVI_LAST, null and a handle that is not a sibling are not found, and the item is then
    // appended.
    auto pos = std::find(list.begin(), list.end(), in.hInsertAfter);
    list.insert(pos == list.end() ? list.end() : pos + 1, handle);
  }
  InvalidateRect(h, nullptr, TRUE);
  syncTreeScroll(h);
  return handle;
}

// Answers TVM_GETNEXTITEM and also serves keyboard moves and line drawing. The codes in the first
// switch ignore i.
HTREEITEM nextItem(HWND h, HTREEITEM i, UINT code) {
  auto& d = tv(h);
  switch (code) {
    case TVGN_ROOT: return d.roots.empty() ? nullptr : d.roots.front();
    case TVGN_CARET: return d.selected;
    case TVGN_DROPHILITE: return nullptr;
    case TVGN_FIRSTVISIBLE: {
      auto rows = visibleRows(h);
      return size_t(d.top) < rows.size() ? rows[size_t(d.top)] : nullptr;
    }
    default: break;
  }
  TvItem* it = item(h, i);
  // Comes before the null check because null and TVI_ROOT stand for the invisible root, whose
  // first child is the first root item.
  if (code == TVGN_CHILD && (i == nullptr || i == TVI_ROOT)) return d.roots.empty() ? nullptr : d.roots.front();
  if (it == nullptr) return nullptr;
  switch (code) {
    case TVGN_PARENT: return it->parent;
    case TVGN_CHILD: return it->children.empty() ? nullptr : it->children.front();
    case TVGN_NEXT:
    case TVGN_PREVIOUS: {
      auto& list = siblingsOf(h, it->parent);
      auto pos = std::find(list.begin(), list.end(), i);
      if (code == TVGN_NEXT) return pos + 1 < list.end() ? *(pos + 1) : nullptr;
      return pos == list.begin() ? nullptr : *(pos - 1);
    }
    case TVGN_NEXTVISIBLE:
    case TVGN_PREVIOUSVISIBLE: {
      // "Visible" here means that all ancestors are expanded; the row may well be scrolled out of
      // the window.
      auto rows = visibleRows(h);
      auto pos = std::find(rows.begin(), rows.end(), i);
      if (pos == rows.end()) return nullptr;
      if (code == TVGN_NEXTVISIBLE) return pos + 1 < rows.end() ? *(pos + 1) : nullptr;
      return pos == rows.begin() ? nullptr : *(pos - 1);
    }
    default: return nullptr;
  }
}

HTREEITEM hitTest(HWND h, TVHITTESTINFO& info) {
  info.hItem = nullptr;
  info.flags = TVHT_NOWHERE;
  // Division rounds toward zero, so without this check a point just above the window would count
  // as the top row.
  if (info.pt.y < 0) return nullptr;
  auto rows = visibleRows(h);
  int row = tv(h).top + int(info.pt.y / kRvTreeRowHeight);
  if (row < 0 || size_t(row) >= rows.size()) return nullptr;
  HTREEITEM i = rows[size_t(row)];
  RowGeometry g = geometry(h, i, row);
  info.hItem = i;
  // Tested first because the button lies inside the indent. It reacts 2 pixels beyond either side,
  // and over the full height of the row.
  if (showsButton(h, i) && info.pt.x >= g.button.left - 2 && info.pt.x < g.button.right + 2)
    info.flags = TVHT_ONITEMBUTTON;
  else if (info.pt.x < g.cell) info.flags = TVHT_ONITEMINDENT;
  else if (info.pt.x < g.stateIcon.right) info.flags = TVHT_ONITEMSTATEICON;
  else if (info.pt.x < g.icon.right) info.flags = TVHT_ONITEMICON;
  else if (info.pt.x < g.label.right) info.flags = TVHT_ONITEMLABEL;
  else info.flags = TVHT_ONITEMRIGHT;
  return i;
}

// The same structure passes through all stages of a paint, so colours the parent sets at item
// prepaint are there for paintTree to read afterwards.
LRESULT treeCustomDraw(HWND h, NMTVCUSTOMDRAW& cd, DWORD stage, HDC dc, RECT rc, HTREEITEM i) {
  cd.nmcd.dwDrawStage = stage;
  cd.nmcd.hdc = dc;
  cd.nmcd.rc = rc;
  cd.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(i);
  cd.iLevel = i != nullptr ? level(h, i) : 0;
  return notifyParent(h, cd.nmcd.hdr, NM_CUSTOMDRAW);
}

void paintTree(HWND h, HDC dc) {
  auto& d = tv(h);
  RECT client;
  GetClientRect(h, &client);
  COLORREF bk = d.bk == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : d.bk;
  fillColor(dc, client, bk);
  NMTVCUSTOMDRAW cd{};
  // This one answer decides whether the control paints at all, whether rows are announced and
  // whether a final stage follows.
  LRESULT pre = treeCustomDraw(h, cd, CDDS_PREPAINT, dc, client, nullptr);
  if ((pre & CDRF_SKIPDEFAULT) != 0) return;
  bool focused = GetFocus() == h;
  auto rows = visibleRows(h);
  HPEN dotted = CreatePen(PS_DOT, 1, GetSysColor(COLOR_GRAYTEXT));
  HPEN solid = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  // One row beyond the page, for the row cut off at the bottom edge.
  int last = std::min<int>(int(rows.size()), d.top + treeRowsPerPage(h) + 1);
  for (int row = std::max(0, d.top); row < last; ++row) {
    HTREEITEM i = rows[size_t(row)];
    TvItem* it = item(h, i);
    RowGeometry g = geometry(h, i, row);
    // Without the focus the selection shows only under TVS_SHOWSELALWAYS.
    bool selected = (it->state & TVIS_SELECTED) != 0 && (focused || hasStyle(h, TVS_SHOWSELALWAYS));
    cd.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (focused && i == d.selected ? CDIS_FOCUS : 0);
    cd.nmcd.lItemlParam = it->param;
    // Set afresh for each row, so a colour the parent chose for one row does not carry over to the
    // next.
    cd.clrText = d.text == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : d.text;
    cd.clrTextBk = bk;
    LRESULT itemResult = CDRF_DODEFAULT;
    if ((pre & CDRF_NOTIFYITEMDRAW) != 0) itemResult = treeCustomDraw(h, cd, CDDS_ITEMPREPAINT, dc, g.row, i);
    if ((itemResult & CDRF_SKIPDEFAULT) != 0) continue;
    if (hasStyle(h, TVS_HASLINES) && (level(h, i) > 0 || hasStyle(h, TVS_LINESATROOT))) {
      HGDIOBJ old = SelectObject(dc, dotted);
      LONG mid = g.row.top + kRvTreeRowHeight / 2;
      LONG x = g.cell - d.indent / 2;
      POINT horizontal[2] = {{x, mid}, {g.cell, mid}};
      Polyline(dc, horizontal, 2);
      // The vertical line ends at the middle of the last sibling and runs on to the next row for
      // the others.
      bool lastSibling = nextItem(h, i, TVGN_NEXT) == nullptr;
      POINT vertical[2] = {{x, g.row.top}, {x, lastSibling ? mid : g.row.bottom}};
      Polyline(dc, vertical, 2);
      SelectObject(dc, old);
    }
    if (showsButton(h, i)) {
      HGDIOBJ oldPen = SelectObject(dc, solid);
      HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_WINDOW));
      Rectangle(dc, g.button.left, g.button.top, g.button.right, g.button.bottom);
      SelectObject(dc, GetStockObject(BLACK_PEN));
      LONG cx = (g.button.left + g.button.right) / 2, cy = (g.button.top + g.button.bottom) / 2;
      // Polyline leaves out the end point, so this covers cx - 2 to cx + 2, five pixels centred in
      // the box.
      POINT minus[2] = {{cx - 2, cy}, {cx + 3, cy}};
      Polyline(dc, minus, 2);
      if ((it->state & TVIS_EXPANDED) == 0) {
        POINT plus[2] = {{cx, cy - 2}, {cx, cy + 3}};
        Polyline(dc, plus, 2);
      }
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
    }
    // Bits 12 to 15 hold the state image number: 0x2000 gives 2, and 0 means no state image.
    int stateImage = int((it->state & TVIS_STATEIMAGEMASK) >> 12);
    if (d.images[TVSIL_STATE] != nullptr && stateImage > 0) {
      ImageList_Draw(d.images[TVSIL_STATE], stateImage, dc, g.stateIcon.left, g.stateIcon.top, ILD_NORMAL);
    }
    if (d.images[TVSIL_NORMAL] != nullptr) {
      // Goes by the state bit and not by the local flag, so the selected image stays even when the
      // highlight is hidden for lack of focus.
      int image = (it->state & TVIS_SELECTED) != 0 ? it->selectedImage : it->image;
      ImageList_Draw(d.images[TVSIL_NORMAL], image, dc, g.icon.left, g.icon.top, ILD_NORMAL);
    }
    COLORREF text = cd.clrText;
    if (selected) {
      fillSys(dc, g.label, focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
      text = GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    } else if (cd.clrTextBk != bk) {
      fillColor(dc, g.label, cd.clrTextBk);
    }
    RECT label = g.label;
    label.left += 2;
    HFONT bold = nullptr;
    HGDIOBJ oldFont = nullptr;
    if ((it->state & TVIS_BOLD) != 0) {
      LOGFONTW f{};
      GetObjectW(GetCurrentObject(dc, OBJ_FONT), sizeof(f), &f);
      f.lfWeight = FW_BOLD;
      bold = CreateFontIndirectW(&f);
      oldFont = SelectObject(dc, bold);
    }
    drawLabel(dc, textOfItem(h, i), label, DT_LEFT, text);
    if (bold != nullptr) {
      // A font has to leave the device context before it can be deleted.
      SelectObject(dc, oldFont);
      DeleteObject(bold);
    }
    if (focused && i == d.selected) DrawFocusRect(dc, &g.label);
    if ((itemResult & CDRF_NOTIFYPOSTPAINT) != 0) treeCustomDraw(h, cd, CDDS_ITEMPOSTPAINT, dc, g.row, i);
  }
  DeleteObject(dotted);
  DeleteObject(solid);
  if ((pre & CDRF_NOTIFYPOSTPAINT) != 0) treeCustomDraw(h, cd, CDDS_POSTPAINT, dc, client, nullptr);
}

void treeKey(HWND h, WPARAM key) {
  struct {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
  } kd{};
  kd.wVKey = WORD(key);
  notifyParent(h, kd.hdr, TVN_KEYDOWN);
  // Read after the notification, whose handler may have moved the selection.
  HTREEITEM s = tv(h).selected;
  // With nothing selected, whatever key was pressed selects the first root item and does no more.
  if (s == nullptr) {
    if (!tv(h).roots.empty()) select(h, tv(h).roots.front(), TVC_BYKEYBOARD);
    return;
  }
  TvItem* it = item(h, s);
  switch (key) {
    case VK_DOWN:
      if (HTREEITEM n = nextItem(h, s, TVGN_NEXTVISIBLE)) select(h, n, TVC_BYKEYBOARD);
      break;
    case VK_UP:
      if (HTREEITEM p = nextItem(h, s, TVGN_PREVIOUSVISIBLE)) select(h, p, TVC_BYKEYBOARD);
      break;
    case VK_RIGHT:
      // The first press opens the item and the next one steps to its first child; VK_LEFT mirrors
      // this by closing and then going to the parent.
      if ((it->state & TVIS_EXPANDED) == 0) expand(h, s, TVE_EXPAND, true);
      else if (!it->children.empty()) select(h, it->children.front(), TVC_BYKEYBOARD);
      break;
    case VK_LEFT:
      if ((it->state & TVIS_EXPANDED) != 0) expand(h, s, TVE_COLLAPSE, true);
      else if (it->parent != nullptr) select(h, it->parent, TVC_BYKEYBOARD);
      break;
    case VK_ADD: expand(h, s, TVE_EXPAND, true); break;
    case VK_SUBTRACT: expand(h, s, TVE_COLLAPSE, true); break;
    case VK_RETURN: {
      NMHDR nm{};
      notifyParent(h, nm, NM_RETURN);
      break;
    }
    default: break;
  }
}

void treeClick(HWND h, LPARAM lp, bool dbl) {
  if (GetFocus() != h) SetFocus(h);
  TVHITTESTINFO info{POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}};
  HTREEITEM i = hitTest(h, info);
  // A click on the button neither selects the item nor sends a click notification.
  if (i != nullptr && info.flags == TVHT_ONITEMBUTTON) {
    expand(h, i, TVE_TOGGLE, true);
    return;
  }
  NMHDR nm{};
  if (notifyParent(h, nm, dbl ? NM_DBLCLK : NM_CLICK) != 0) return;
  // The state icon, icon, label and the space to their right select; the indent does not.
  if (i == nullptr || (info.flags & (TVHT_ONITEM | TVHT_ONITEMRIGHT)) == 0) return;
  select(h, i, TVC_BYMOUSE);
  if (dbl) expand(h, i, TVE_TOGGLE, true);
}

}  // namespace

LRESULT treeViewProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& d = tv(h);
  switch (msg) {
    case TVM_INSERTITEMW: {
      auto* in = reinterpret_cast<TVINSERTSTRUCTW*>(lp);
      return in != nullptr ? reinterpret_cast<LRESULT>(insert(h, *in)) : 0;
    }
    case TVM_DELETEITEM: {
      auto target = reinterpret_cast<HTREEITEM>(lp);
      if (target == TVI_ROOT || target == nullptr) {
        // A copy, since deleteOne removes each root from the original list.
        std::vector<HTREEITEM> roots = d.roots;
        for (HTREEITEM r : roots) deleteOne(h, r);
        tv(h).top = 0;
      } else {
        if (item(h, target) == nullptr) return FALSE;
        deleteOne(h, target);
      }
      syncTreeScroll(h);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TVM_EXPAND: return expand(h, reinterpret_cast<HTREEITEM>(lp), UINT(wp), false);
    case TVM_GETNEXTITEM: return reinterpret_cast<LRESULT>(nextItem(h, reinterpret_cast<HTREEITEM>(lp), UINT(wp)));
    case TVM_SELECTITEM:
      if (wp == TVGN_CARET) return select(h, reinterpret_cast<HTREEITEM>(lp), TVC_UNKNOWN);
      if (wp == TVGN_FIRSTVISIBLE) {
        int row = rowOf(h, reinterpret_cast<HTREEITEM>(lp));
        if (row < 0) return FALSE;
        d.top = row;
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
      }
      return wp == TVGN_DROPHILITE ? TRUE : FALSE;
    case TVM_GETITEMW: {
      auto* out = reinterpret_cast<TVITEMW*>(lp);
      TvItem* it = out != nullptr ? item(h, out->hItem) : nullptr;
      if (it == nullptr) return FALSE;
      if ((out->mask & TVIF_TEXT) != 0 && out->pszText != nullptr)
        copyText(textOfItem(h, out->hItem), out->pszText, out->cchTextMax);
      if ((out->mask & TVIF_IMAGE) != 0) out->iImage = it->image;
      if ((out->mask & TVIF_SELECTEDIMAGE) != 0) out->iSelectedImage = it->selectedImage;
      // A zero stateMask is read as a request for the whole state.
      if ((out->mask & TVIF_STATE) != 0) out->state = it->state & (out->stateMask == 0 ? 0xFFFFFFFF : out->stateMask);
      if ((out->mask & TVIF_PARAM) != 0) out->lParam = it->param;
      if ((out->mask & TVIF_CHILDREN) != 0)
        out->cChildren = it->childrenSet ? it->cChildren : int(it->children.size() > 0);
      return TRUE;
    }
    case TVM_SETITEMW: {
      auto* in = reinterpret_cast<TVITEMW*>(lp);
      TvItem* it = in != nullptr ? item(h, in->hItem) : nullptr;
      if (it == nullptr) return FALSE;
      if ((in->mask & TVIF_TEXT) != 0) {
        it->textCallback = in->pszText == LPSTR_TEXTCALLBACKW;
        it->text = it->textCallback ? std::u16string() : textOf(in->pszText);
      }
      if ((in->mask & TVIF_IMAGE) != 0) it->image = in->iImage;
      if ((in->mask & TVIF_SELECTEDIMAGE) != 0) it->selectedImage = in->iSelectedImage;
      if ((in->mask & TVIF_PARAM) != 0) it->param = in->lParam;
      if ((in->mask & TVIF_CHILDREN) != 0) {
        it->cChildren = in->cChildren;
        it->childrenSet = true;
      }
      if ((in->mask & TVIF_STATE) != 0) {
        // Selection cannot be changed here: a mask of TVIS_BOLD | TVIS_SELECTED alters only the
        // bold bit.
        UINT mask = in->stateMask & ~UINT(TVIS_SELECTED);
        it->state = (it->state & ~mask) | (in->state & mask);
      }
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TVM_GETITEMSTATE: {
      TvItem* it = item(h, reinterpret_cast<HTREEITEM>(wp));
      return it != nullptr ? LRESULT(it->state & UINT(lp)) : 0;
    }
    case TVM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lp);
      if (r == nullptr) return FALSE;
      // The item comes in the rectangle's first bytes.
      HTREEITEM i = nullptr;
      // memcpy reads the handle without needing the rectangle to be aligned for a pointer.
      std::memcpy(&i, r, sizeof i);
      int row = rowOf(h, i);
      if (row < 0) return FALSE;
      RowGeometry g = geometry(h, i, row);
      *r = wp != 0 ? g.label : g.row;
      return TRUE;
    }
    case TVM_HITTEST: {
      auto* info = reinterpret_cast<TVHITTESTINFO*>(lp);
      return info != nullptr ? reinterpret_cast<LRESULT>(hitTest(h, *info)) : 0;
    }
    case TVM_ENSUREVISIBLE: {
      auto i = reinterpret_cast<HTREEITEM>(lp);
      if (item(h, i) == nullptr) return FALSE;
      ensureVisible(h, i);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TVM_SORTCHILDREN: {
      auto parent = reinterpret_cast<HTREEITEM>(lp);
      if (parent != nullptr && parent != TVI_ROOT && item(h, parent) == nullptr) return FALSE;
      auto& list = siblingsOf(h, parent);
      // Items with equal text keep their order. Callback items are compared by the text the parent
      // window supplies, so sorting can send many notifications.
      std::stable_sort(list.begin(), list.end(),
                       [&](HTREEITEM a, HTREEITEM b) { return textOfItem(h, a) < textOfItem(h, b); });
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TVM_GETCOUNT: return LRESULT(d.items.size());
    case TVM_GETVISIBLECOUNT: return treeRowsPerPage(h);
    case TVM_GETITEMHEIGHT: return kRvTreeRowHeight;
    case TVM_GETINDENT: return d.indent;
    case TVM_SETINDENT: d.indent = std::max(int(wp), 8); return 0;
    case TVM_SETIMAGELIST:
      if (wp > TVSIL_STATE) return 0;
      // Hands the previous list back to the caller and does not destroy it.
      return reinterpret_cast<LRESULT>(std::exchange(d.images[wp], reinterpret_cast<HIMAGELIST>(lp)));
    case TVM_GETIMAGELIST: return wp <= TVSIL_STATE ? reinterpret_cast<LRESULT>(d.images[wp]) : 0;
    case TVM_SETBKCOLOR: return std::exchange(d.bk, COLORREF(lp));
    case TVM_SETTEXTCOLOR: return std::exchange(d.text, COLORREF(lp));
    // Keeps IsDialogMessageW from using the arrow keys to move between controls, so they reach
    // treeKey.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: treeClick(h, lp, false); return 0;
    case WM_LBUTTONDBLCLK: treeClick(h, lp, true); return 0;
    case WM_RBUTTONDOWN: {
      NMHDR nm{};
      notifyParent(h, nm, NM_RCLICK);
      return 0;
    }
    case WM_KEYDOWN: treeKey(h, wp); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // Both the highlight colours and the focus rectangle depend on the focus.
      InvalidateRect(h, nullptr, FALSE);
      NMHDR nm{};
      notifyParent(h, nm, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
      return 0;
    }
    case WM_VSCROLL: {
      int rows = int(visibleRows(h).size());
      switch (LOWORD(wp)) {
        case SB_LINEDOWN: d.top += 1; break;
        case SB_LINEUP: d.top -= 1; break;
        case SB_PAGEDOWN: d.top += treeRowsPerPage(h); break;
        case SB_PAGEUP: d.top -= treeRowsPerPage(h); break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: d.top = HIWORD(wp); break;
        default: break;
      }
      // With 30 rows and a page of 10, top stays within 0 to 20; if everything fits it is 0.
      d.top = std::clamp(d.top, 0, std::max(0, rows - treeRowsPerPage(h)));
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case WM_SIZE: syncTreeScroll(h); return DefWindowProcW(h, msg, wp, lp);
    // paintTree fills the whole client area itself, so erasing first would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: return paintWith(h, wp, paintTree);
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

}  // namespace rv::wnd
