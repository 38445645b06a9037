// Headers, report list views and image lists.
#include <algorithm>
#include <utility>
#include <map>

#include "commctrl.h"
#include "window_p.h"

// ---------------------------------------------------------------------------------------------------------
// Image lists.

namespace {

struct ImageList {
  int cx = 16;
  int cy = 16;
  std::vector<COLORREF> images;
  COLORREF bk = CLR_NONE;
};

std::map<HIMAGELIST, ImageList>& imageLists() {
  static auto* lists = new std::map<HIMAGELIST, ImageList>();  // handles of the process, like GDI's
  return *lists;
}

ImageList* imageList(HIMAGELIST h) {
  auto it = imageLists().find(h);
  return it == imageLists().end() ? nullptr : &it->second;
}

// The colour a bitmap was filled with first (white when nothing was drawn on it); for a bitmap with pixels
// the first pixel that is not the mask colour.
COLORREF bitmapColor(HBITMAP bitmap, COLORREF mask = CLR_NONE) {
  BITMAP bm{};
  if (GetObjectW(bitmap, sizeof(bm), &bm) != 0 && bm.bmWidth > 0 && bm.bmHeight > 0) {
    std::vector<uint32_t> bits(size_t(bm.bmWidth) * size_t(bm.bmHeight));
    if (GetBitmapBits(bitmap, LONG(bits.size() * sizeof(uint32_t)), bits.data()) > 0) {
      for (uint32_t p : bits) {
        COLORREF c = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
        if (c != mask) return c;
      }
    }
  }
  const RvGdiRecording* picture = rvBitmapPicture(bitmap);
  if (picture == nullptr) return RGB(255, 255, 255);
  for (const auto& c : picture->calls) {
    if (c.op == RvGdiOp::FillRect || c.op == RvGdiOp::Rectangle) return c.brushColor;
  }
  return RGB(255, 255, 255);
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) {
  if (cx <= 0 || cy <= 0) return nullptr;
  static uintptr_t next = 0x50000;
  HIMAGELIST h = reinterpret_cast<HIMAGELIST>(next);
  next += 0x10;
  imageLists()[h] = ImageList{cx, cy, {}, CLR_NONE};
  return h;
}

BOOL ImageList_Destroy(HIMAGELIST h) { return imageLists().erase(h) > 0 ? TRUE : FALSE; }

int rvImageListAddColor(HIMAGELIST h, COLORREF color) {
  ImageList* list = imageList(h);
  if (list == nullptr) return -1;
  list->images.push_back(color);
  return int(list->images.size()) - 1;
}

namespace {

int addBitmap(HIMAGELIST h, HBITMAP image, COLORREF mask) {
  ImageList* list = imageList(h);
  BITMAP bm{};
  if (list == nullptr || GetObjectW(image, sizeof(bm), &bm) == 0) return -1;
  int count = std::max<int>(1, bm.bmWidth / list->cx);
  int first = int(list->images.size());
  for (int i = 0; i < count; ++i) list->images.push_back(bitmapColor(image, mask));
  return first;
}

}  // namespace

int ImageList_Add(HIMAGELIST h, HBITMAP image, HBITMAP) { return addBitmap(h, image, CLR_NONE); }

int ImageList_AddMasked(HIMAGELIST h, HBITMAP image, COLORREF mask) { return addBitmap(h, image, mask); }

int ImageList_ReplaceIcon(HIMAGELIST h, int index, HICON icon) {
  ImageList* list = imageList(h);
  if (list == nullptr || icon == nullptr) return -1;
  COLORREF color = RGB(70, 110, 170);
  if (index < 0) {
    list->images.push_back(color);
    return int(list->images.size()) - 1;
  }
  if (size_t(index) >= list->images.size()) return -1;
  list->images[size_t(index)] = color;
  return index;
}

BOOL ImageList_Remove(HIMAGELIST h, int index) {
  ImageList* list = imageList(h);
  if (list == nullptr) return FALSE;
  if (index == -1) {
    list->images.clear();
    return TRUE;
  }
  if (index < 0 || size_t(index) >= list->images.size()) return FALSE;
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST h) {
  ImageList* list = imageList(h);
  return list != nullptr ? int(list->images.size()) : 0;
}

BOOL ImageList_SetImageCount(HIMAGELIST h, UINT count) {
  ImageList* list = imageList(h);
  if (list == nullptr) return FALSE;
  list->images.resize(count, RGB(255, 255, 255));
  return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST h, int* cx, int* cy) {
  ImageList* list = imageList(h);
  if (list == nullptr) return FALSE;
  if (cx != nullptr) *cx = list->cx;
  if (cy != nullptr) *cy = list->cy;
  return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST h, int index, HDC dc, int x, int y, int dx, int dy, COLORREF, COLORREF, UINT) {
  ImageList* list = imageList(h);
  if (list == nullptr || index < 0 || size_t(index) >= list->images.size()) return FALSE;
  RECT r{x, y, x + (dx > 0 ? dx : list->cx), y + (dy > 0 ? dy : list->cy)};
  return rv::wnd::recordImage(dc, r, reinterpret_cast<uintptr_t>(h), index, list->images[size_t(index)]);
}

BOOL ImageList_Draw(HIMAGELIST h, int index, HDC dc, int x, int y, UINT style) {
  return ImageList_DrawEx(h, index, dc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

COLORREF ImageList_SetBkColor(HIMAGELIST h, COLORREF color) {
  ImageList* list = imageList(h);
  if (list == nullptr) return CLR_NONE;
  return std::exchange(list->bk, color);
}

BOOL ImageList_Copy(HIMAGELIST destination, int destinationIndex, HIMAGELIST source, int sourceIndex, UINT flags) {
  ImageList* to = imageList(destination);
  ImageList* from = imageList(source);
  if (to == nullptr || from == nullptr || destinationIndex < 0 || sourceIndex < 0 ||
      size_t(destinationIndex) >= to->images.size() || size_t(sourceIndex) >= from->images.size())
    return FALSE;
  COLORREF& target = to->images[size_t(destinationIndex)];
  COLORREF& origin = from->images[size_t(sourceIndex)];
  if ((flags & ILCF_SWAP) != 0) std::swap(target, origin);
  else target = origin;
  return TRUE;
}

COLORREF rvImageColor(HIMAGELIST h, int index) {
  ImageList* list = imageList(h);
  if (list == nullptr || index < 0 || size_t(index) >= list->images.size()) return CLR_NONE;
  return list->images[size_t(index)];
}

namespace rv::wnd {
namespace {

int clampListViewIndex(LRESULT i, size_t n) { return (i < 0 || size_t(i) >= n) ? -1 : int(i); }

// ---------------------------------------------------------------------------------------------------------
// Headers.

struct HeaderItem {
  int width = 0;
  std::u16string text;
  int fmt = HDF_LEFT | HDF_STRING;
  LPARAM param = 0;
  int image = -1;
  HBITMAP bitmap = nullptr;  // not owned: the header's user deletes it
};

struct HeaderData : ClassData {
  std::vector<HeaderItem> items;
  std::vector<int> order;  // display position -> item index
  HIMAGELIST images = nullptr;
  int tracking = -1;  // the item whose divider is being dragged
  int pressed = -1;
};

constexpr LONG kDividerGrip = 4;

// The left edge of each item in display order.
RECT headerItemRect(HWND h, int index) {
  auto& d = data<HeaderData>(h);
  LONG x = 0;
  for (int i : d.order) {
    if (i == index) return RECT{x, 0, x + d.items[size_t(i)].width, kRvHeaderHeight};
    x += d.items[size_t(i)].width;
  }
  return RECT{};
}

void fillHeaderItem(const HeaderItem& it, HDITEMW& out, int order) {
  if ((out.mask & HDI_WIDTH) != 0) out.cxy = it.width;
  if ((out.mask & HDI_TEXT) != 0 && out.pszText != nullptr) copyText(it.text, out.pszText, out.cchTextMax);
  if ((out.mask & HDI_FORMAT) != 0) out.fmt = it.fmt;
  if ((out.mask & HDI_LPARAM) != 0) out.lParam = it.param;
  if ((out.mask & HDI_IMAGE) != 0) out.iImage = it.image;
  if ((out.mask & HDI_BITMAP) != 0) out.hbm = it.bitmap;
  if ((out.mask & HDI_ORDER) != 0) out.iOrder = order;
}

int orderOf(const HeaderData& d, int index) {
  auto it = std::find(d.order.begin(), d.order.end(), index);
  return it == d.order.end() ? -1 : int(it - d.order.begin());
}

LRESULT headerNotify(HWND h, UINT code, int item, HDITEMW* change) {
  NMHEADERW nm{};
  nm.iItem = item;
  nm.pitem = change;
  return notifyParent(h, nm.hdr, code);
}

void applyHeaderItem(HeaderData& d, int index, const HDITEMW& in) {
  HeaderItem& it = d.items[size_t(index)];
  if ((in.mask & HDI_WIDTH) != 0) it.width = std::max(0, in.cxy);
  if ((in.mask & HDI_TEXT) != 0) it.text = textOf(in.pszText);
  if ((in.mask & HDI_FORMAT) != 0) it.fmt = in.fmt;
  if ((in.mask & HDI_LPARAM) != 0) it.param = in.lParam;
  if ((in.mask & HDI_IMAGE) != 0) it.image = in.iImage;
  if ((in.mask & HDI_BITMAP) != 0) it.bitmap = in.hbm;
  if ((in.mask & HDI_ORDER) != 0 && in.iOrder >= 0) {
    int pos = std::min<int>(in.iOrder, int(d.order.size()) - 1);
    std::erase(d.order, index);
    d.order.insert(d.order.begin() + pos, index);
  }
}

// A change to an item, with the HDN_ITEMCHANGING veto and the HDN_ITEMCHANGED report.
BOOL setHeaderItem(HWND h, int index, HDITEMW in) {
  auto& d = data<HeaderData>(h);
  if (clampListViewIndex(index, d.items.size()) < 0) return FALSE;
  if (headerNotify(h, HDN_ITEMCHANGINGW, index, &in) != 0) return FALSE;
  applyHeaderItem(data<HeaderData>(h), index, in);
  InvalidateRect(h, nullptr, TRUE);
  headerNotify(h, HDN_ITEMCHANGEDW, index, &in);
  return TRUE;
}

int headerHit(HWND h, POINT p, UINT& flags) {
  auto& d = data<HeaderData>(h);
  LONG x = 0;
  for (int i : d.order) {
    LONG right = x + d.items[size_t(i)].width;
    if (std::abs(p.x - right) <= kDividerGrip && p.y >= 0 && p.y < kRvHeaderHeight) {
      flags = HHT_ONDIVIDER;
      return i;
    }
    x = right;
  }
  x = 0;
  for (int i : d.order) {
    LONG right = x + d.items[size_t(i)].width;
    if (p.x >= x && p.x < right && p.y >= 0 && p.y < kRvHeaderHeight) {
      flags = HHT_ONHEADER;
      return i;
    }
    x = right;
  }
  flags = HHT_NOWHERE;
  return -1;
}

// An item's bitmap, centred in height at the right end of its text area (HDF_BITMAP_ON_RIGHT) or at its
// left end; the text area that is left.
RECT drawHeaderBitmap(HDC dc, const HeaderItem& it, RECT text) {
  BITMAP bm{};
  if (GetObjectW(it.bitmap, sizeof(bm), &bm) == 0) return text;
  bool right = (it.fmt & HDF_BITMAP_ON_RIGHT) != 0;
  LONG x = right ? text.right - bm.bmWidth : text.left;
  LONG y = (kRvHeaderHeight - bm.bmHeight) / 2;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, it.bitmap);
  BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  if (right) text.right = x - 2;
  else text.left = x + bm.bmWidth + 2;
  return text;
}

void paintHeader(HWND h, HDC dc) {
  auto& d = data<HeaderData>(h);
  RECT client;
  GetClientRect(h, &client);
  fillSys(dc, client, COLOR_BTNFACE);
  for (int i : d.order) {
    const HeaderItem& it = d.items[size_t(i)];
    RECT r = headerItemRect(h, i);
    DrawEdge(dc, &r, d.pressed == i ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    if ((it.fmt & HDF_OWNERDRAW) != 0) {
      DRAWITEMSTRUCT dis{100 /* ODT_HEADER */, UINT(GetDlgCtrlID(h)), UINT(i), ODA_DRAWENTIRE, 0, h, dc, r,
                         ULONG_PTR(it.param)};
      SendMessageW(GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
      continue;
    }
    RECT text = r;
    InflateRect(&text, -6, 0);
    if ((it.fmt & HDF_IMAGE) != 0 && d.images != nullptr && it.image >= 0) {
      ImageList_Draw(d.images, it.image, dc, text.left, (kRvHeaderHeight - 16) / 2, ILD_NORMAL);
      text.left += 18;
    }
    if ((it.fmt & HDF_BITMAP) != 0 && it.bitmap != nullptr) text = drawHeaderBitmap(dc, it, text);
    UINT align = (it.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                 : (it.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                            : DT_LEFT;
    drawLabel(dc, it.text, text, align, GetSysColor(COLOR_BTNTEXT));
    if ((it.fmt & (HDF_SORTUP | HDF_SORTDOWN)) != 0) {
      LONG cx = r.right - 10, cy = kRvHeaderHeight / 2;
      bool up = (it.fmt & HDF_SORTUP) != 0;
      POINT tri[3] = {{cx - 4, cy + (up ? 2 : -2)}, {cx + 4, cy + (up ? 2 : -2)}, {cx, cy + (up ? -2 : 2)}};
      HGDIOBJ old = SelectObject(dc, GetSysColorBrush(COLOR_BTNSHADOW));
      Polygon(dc, tri, 3);
      SelectObject(dc, old);
    }
  }
}

}  // namespace

LRESULT headerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& d = data<HeaderData>(h);
  switch (msg) {
    case HDM_GETITEMCOUNT: return LRESULT(d.items.size());
    case HDM_INSERTITEMW: {
      auto* in = reinterpret_cast<HDITEMW*>(lp);
      if (in == nullptr) return -1;
      int at = std::clamp(int(wp), 0, int(d.items.size()));
      d.items.insert(d.items.begin() + at, HeaderItem{});
      for (int& o : d.order) {
        if (o >= at) ++o;
      }
      d.order.push_back(at);
      HDITEMW copy = *in;
      applyHeaderItem(d, at, copy);
      InvalidateRect(h, nullptr, TRUE);
      return at;
    }
    case HDM_DELETEITEM: {
      int i = clampListViewIndex(LRESULT(wp), d.items.size());
      if (i < 0) return FALSE;
      d.items.erase(d.items.begin() + i);
      std::erase(d.order, i);
      for (int& o : d.order) {
        if (o > i) --o;
      }
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case HDM_GETITEMW: {
      auto* out = reinterpret_cast<HDITEMW*>(lp);
      int i = clampListViewIndex(LRESULT(wp), d.items.size());
      if (out == nullptr || i < 0) return FALSE;
      fillHeaderItem(d.items[size_t(i)], *out, orderOf(d, i));
      return TRUE;
    }
    case HDM_SETITEMW: {
      auto* in = reinterpret_cast<HDITEMW*>(lp);
      if (in == nullptr) return FALSE;
      return setHeaderItem(h, int(wp), *in);
    }
    case HDM_GETITEMRECT: {
      int i = clampListViewIndex(LRESULT(wp), d.items.size());
      if (i < 0 || lp == 0) return FALSE;
      *reinterpret_cast<RECT*>(lp) = headerItemRect(h, i);
      return TRUE;
    }
    case HDM_ORDERTOINDEX: return size_t(wp) < d.order.size() ? d.order[wp] : LRESULT(wp);
    case HDM_GETORDERARRAY: {
      if (lp == 0 || wp != d.order.size()) return FALSE;
      std::copy(d.order.begin(), d.order.end(), reinterpret_cast<int*>(lp));
      return TRUE;
    }
    case HDM_SETORDERARRAY: {
      if (lp == 0 || wp != d.items.size()) return FALSE;
      const int* in = reinterpret_cast<const int*>(lp);
      std::vector<int> order(in, in + wp);
      std::vector<int> sorted = order;
      std::sort(sorted.begin(), sorted.end());
      for (size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i] != int(i)) return FALSE;  // not a permutation of the items
      }
      d.order = order;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case HDM_SETIMAGELIST: return reinterpret_cast<LRESULT>(std::exchange(d.images, reinterpret_cast<HIMAGELIST>(lp)));
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(d.images);
    case HDM_LAYOUT: {
      auto* layout = reinterpret_cast<HDLAYOUT*>(lp);
      if (layout == nullptr || layout->prc == nullptr || layout->pwpos == nullptr) return FALSE;
      RECT& r = *layout->prc;
      *layout->pwpos = WINDOWPOS{h, nullptr, int(r.left), int(r.top), int(r.right - r.left), kRvHeaderHeight, 0};
      r.top += kRvHeaderHeight;
      return TRUE;
    }
    case HDM_HITTEST: {
      auto* info = reinterpret_cast<HDHITTESTINFO*>(lp);
      if (info == nullptr) return -1;
      info->iItem = headerHit(h, info->pt, info->flags);
      return info->iItem;
    }
    case WM_LBUTTONDOWN: {
      UINT flags = 0;
      int i = headerHit(h, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, flags);
      if (i < 0) return 0;
      if (flags == HHT_ONDIVIDER) {
        HDITEMW item{HDI_WIDTH};
        item.cxy = d.items[size_t(i)].width;
        if (headerNotify(h, HDN_BEGINTRACKW, i, &item) != 0) return 0;
        data<HeaderData>(h).tracking = i;
        SetCapture(h);
        return 0;
      }
      d.pressed = i;
      SetCapture(h);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case WM_MOUSEMOVE: {
      if (d.tracking < 0) return 0;
      RECT r = headerItemRect(h, d.tracking);
      HDITEMW item{HDI_WIDTH};
      item.cxy = std::max<LONG>(0, GET_X_LPARAM(lp) - r.left);
      headerNotify(h, HDN_TRACKW, d.tracking, &item);
      return 0;
    }
    case WM_LBUTTONUP: {
      if (GetCapture() == h) ReleaseCapture();
      if (d.tracking >= 0) {
        int i = std::exchange(data<HeaderData>(h).tracking, -1);
        RECT r = headerItemRect(h, i);
        HDITEMW item{HDI_WIDTH};
        item.cxy = std::max<LONG>(0, GET_X_LPARAM(lp) - r.left);
        headerNotify(h, HDN_ENDTRACKW, i, &item);
        setHeaderItem(h, i, item);
        return 0;
      }
      int pressed = std::exchange(d.pressed, -1);
      InvalidateRect(h, nullptr, TRUE);
      UINT flags = 0;
      int i = headerHit(h, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, flags);
      if (pressed >= 0 && i == pressed && hasStyle(h, HDS_BUTTONS)) headerNotify(h, HDN_ITEMCLICKW, i, nullptr);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      UINT flags = 0;
      int i = headerHit(h, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, flags);
      if (i >= 0 && flags == HHT_ONDIVIDER) headerNotify(h, HDN_DIVIDERDBLCLICKW, i, nullptr);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: return paintWith(h, wp, paintHeader);
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

// ---------------------------------------------------------------------------------------------------------
// List views.

namespace {

struct LvItem {
  std::vector<std::u16string> texts;  // by sub-item; LPSTR_TEXTCALLBACK marked by `callback`
  std::vector<bool> callback;
  std::map<int, int> subImages;  // images set on sub-items other than 0
  UINT state = 0;
  int image = -1;
  LPARAM param = 0;
  int indent = 0;
};

struct ListViewData : ClassData {
  HWND header = nullptr;
  std::vector<LvItem> items;
  std::vector<int> columnSubItems;  // sub-item of each column, by column index
  int top = 0;
  LONG scrollX = 0;
  DWORD exStyle = 0;
  HIMAGELIST images[3] = {nullptr, nullptr, nullptr};
  bool ownStateImages = false;  // the state image list was made by the check box style
  COLORREF bk = CLR_DEFAULT;
  COLORREF text = CLR_DEFAULT;
  COLORREF textBk = CLR_DEFAULT;
  int selectionMark = -1;
  int ownerDataCount = 0;
  ~ListViewData() override {
    if (ownStateImages) ImageList_Destroy(images[LVSIL_STATE]);
  }
};

ListViewData& lv(HWND h) { return data<ListViewData>(h); }

int itemCount(HWND h) {
  auto& d = lv(h);
  return hasStyle(h, LVS_OWNERDATA) ? d.ownerDataCount : int(d.items.size());
}

LONG headerHeight(HWND h) { return hasStyle(h, LVS_NOCOLUMNHEADER) ? 0 : kRvHeaderHeight; }

int columnCount(HWND h) { return int(SendMessageW(lv(h).header, HDM_GETITEMCOUNT, 0, 0)); }

int rowsPerPage(HWND h) {
  RECT c;
  GetClientRect(h, &c);
  return std::max<int>(1, int((c.bottom - headerHeight(h)) / kRvListRowHeight));
}

// The text of an item's sub-item, asking the parent (LVN_GETDISPINFO) for a callback text.
std::u16string itemText(HWND h, int item, int sub) {
  auto& d = lv(h);
  bool ownerData = hasStyle(h, LVS_OWNERDATA);
  if (!ownerData) {
    if (clampListViewIndex(item, d.items.size()) < 0) return {};
    const LvItem& it = d.items[size_t(item)];
    bool callback = size_t(sub) < it.callback.size() && it.callback[size_t(sub)];
    if (!callback) return size_t(sub) < it.texts.size() ? it.texts[size_t(sub)] : std::u16string();
  }
  char16_t buffer[260] = {0};
  NMLVDISPINFOW info{};
  info.item.mask = LVIF_TEXT;
  info.item.iItem = item;
  info.item.iSubItem = sub;
  info.item.pszText = buffer;
  info.item.cchTextMax = 260;
  notifyParent(h, info.hdr, LVN_GETDISPINFOW);
  if (info.item.pszText == nullptr) return {};
  std::u16string text = info.item.pszText;
  return text.size() > 259 ? text.substr(0, 259) : text;
}

// The column's left and right in client coordinates (scrolled), from the header.
RECT columnRect(HWND h, int column) {
  RECT r{};
  SendMessageW(lv(h).header, HDM_GETITEMRECT, WPARAM(column), reinterpret_cast<LPARAM>(&r));
  OffsetRect(&r, -lv(h).scrollX, 0);
  return r;
}

LONG totalWidth(HWND h) {
  LONG width = 0;
  for (int c = 0; c < columnCount(h); ++c) width = std::max(width, columnRect(h, c).right + lv(h).scrollX);
  return width;
}

RECT rowRect(HWND h, int item) {
  LONG y = headerHeight(h) + LONG(item - lv(h).top) * kRvListRowHeight;
  return RECT{-lv(h).scrollX, y, totalWidth(h) - lv(h).scrollX, y + kRvListRowHeight};
}

LONG stateImageWidth(HWND h) { return lv(h).images[LVSIL_STATE] != nullptr ? 16 + 2 : 0; }

RECT subItemRect(HWND h, int item, int sub, int code) {
  RECT row = rowRect(h, item);
  RECT col = columnRect(h, sub);
  RECT r{col.left, row.top, col.right, row.bottom};
  bool hasIcon = lv(h).images[LVSIL_SMALL] != nullptr;
  if (sub == 0 && code == LVIR_BOUNDS) return row;
  if (sub == 0) {
    // The state image comes first, then the small icon, then the label.
    r.left += stateImageWidth(h);
    RECT icon{r.left, r.top, r.left + (hasIcon ? 16 + 2 : 0), r.bottom};
    if (code == LVIR_ICON) return icon;
    if (code == LVIR_LABEL) r.left = icon.right;
  }
  return r;
}

void setState(HWND h, int item, UINT state, UINT mask);

int hitTest(HWND h, LVHITTESTINFO& info, bool subItems = false) {
  info.iItem = -1;
  info.iSubItem = 0;
  info.flags = LVHT_NOWHERE;
  LONG y = info.pt.y - headerHeight(h);
  if (y < 0) {
    info.flags = LVHT_ABOVE;
    return -1;
  }
  int item = lv(h).top + int(y / kRvListRowHeight);
  if (item >= itemCount(h)) {
    info.flags = LVHT_NOWHERE;
    return -1;
  }
  for (int c = 0; c < columnCount(h); ++c) {
    RECT col = columnRect(h, c);
    if (info.pt.x >= col.left && info.pt.x < col.right) info.iSubItem = c;
  }
  RECT label = subItemRect(h, item, 0, LVIR_LABEL);
  RECT icon = subItemRect(h, item, 0, LVIR_ICON);
  // An owner-drawn report list is hit over its whole row, as with full-row select; a sub-item hit test
  // finds any cell of a row.
  bool fullRow = (lv(h).exStyle & LVS_EX_FULLROWSELECT) != 0 || hasStyle(h, LVS_OWNERDRAWFIXED) || subItems;
  RECT row = rowRect(h, item);
  LONG stateLeft = columnRect(h, 0).left;
  if (stateImageWidth(h) > 0 && info.pt.x >= stateLeft && info.pt.x < stateLeft + stateImageWidth(h))
    info.flags = LVHT_ONITEMSTATEICON;
  else if (info.pt.x >= icon.left && info.pt.x < icon.right) info.flags = LVHT_ONITEMICON;
  else if (fullRow ? (info.pt.x >= row.left && info.pt.x < row.right)
                   : (info.pt.x >= label.left && info.pt.x < label.right))
    info.flags = LVHT_ONITEMLABEL;
  else return -1;
  info.iItem = item;
  return item;
}

void ensureVisible(HWND h, int item) {
  auto& d = lv(h);
  int page = rowsPerPage(h);
  if (item < d.top) d.top = item;
  else if (item >= d.top + page) d.top = item - page + 1;
  d.top = std::max(0, d.top);
  InvalidateRect(h, nullptr, TRUE);
}

LRESULT notifyItem(HWND h, UINT code, int item, int sub, UINT newState, UINT oldState, UINT changed) {
  NMLISTVIEW nm{};
  nm.iItem = item;
  nm.iSubItem = sub;
  nm.uNewState = newState;
  nm.uOldState = oldState;
  nm.uChanged = changed;
  if (item >= 0 && size_t(item) < lv(h).items.size()) nm.lParam = lv(h).items[size_t(item)].param;
  return notifyParent(h, nm.hdr, code);
}

void setOneState(HWND h, int item, UINT state, UINT mask) {
  auto& d = lv(h);
  if (clampListViewIndex(item, d.items.size()) < 0) return;
  UINT old = d.items[size_t(item)].state;
  UINT next = (old & ~mask) | (state & mask);
  if (next == old) return;
  if (notifyItem(h, LVN_ITEMCHANGING, item, 0, next, old, LVIF_STATE) != 0) return;
  if (clampListViewIndex(item, lv(h).items.size()) < 0) return;
  lv(h).items[size_t(item)].state = next;
  InvalidateRect(h, nullptr, TRUE);
  notifyItem(h, LVN_ITEMCHANGED, item, 0, next, old, LVIF_STATE);
}

void setState(HWND h, int item, UINT state, UINT mask) {
  if (item == -1) {
    for (int i = 0; i < int(lv(h).items.size()); ++i) setOneState(h, i, state, mask);
    return;
  }
  // A single-selection list drops the other selection first; one item has the focus.
  if ((mask & LVIS_SELECTED) != 0 && (state & LVIS_SELECTED) != 0 && hasStyle(h, LVS_SINGLESEL)) {
    for (int i = 0; i < int(lv(h).items.size()); ++i) {
      if (i != item) setOneState(h, i, 0, LVIS_SELECTED);
    }
  }
  if ((mask & LVIS_FOCUSED) != 0 && (state & LVIS_FOCUSED) != 0) {
    for (int i = 0; i < int(lv(h).items.size()); ++i) {
      if (i != item) setOneState(h, i, 0, LVIS_FOCUSED);
    }
  }
  setOneState(h, item, state, mask);
}

int focusedItem(HWND h) {
  auto& items = lv(h).items;
  for (size_t i = 0; i < items.size(); ++i) {
    if ((items[i].state & LVIS_FOCUSED) != 0) return int(i);
  }
  return -1;
}

void selectOnly(HWND h, int item) {
  if (!(GetKeyState(VK_CONTROL) < 0) || hasStyle(h, LVS_SINGLESEL)) {
    for (int i = 0; i < int(lv(h).items.size()); ++i) {
      if (i != item) setOneState(h, i, 0, LVIS_SELECTED);
    }
    setState(h, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  } else {
    UINT now = lv(h).items[size_t(item)].state & LVIS_SELECTED;
    setState(h, item, (now ^ LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  lv(h).selectionMark = item;
}

LRESULT getItem(HWND h, LVITEMW& out) {
  auto& d = lv(h);
  if (!hasStyle(h, LVS_OWNERDATA) && clampListViewIndex(out.iItem, d.items.size()) < 0) return FALSE;
  if ((out.mask & LVIF_TEXT) != 0 && out.pszText != nullptr)
    copyText(itemText(h, out.iItem, out.iSubItem), out.pszText, out.cchTextMax);
  if (hasStyle(h, LVS_OWNERDATA)) return TRUE;
  const LvItem& it = d.items[size_t(out.iItem)];
  if ((out.mask & LVIF_STATE) != 0) out.state = it.state & out.stateMask;
  if ((out.mask & LVIF_IMAGE) != 0 && out.iSubItem == 0) out.iImage = it.image;
  // A sub-item without an image of its own leaves the caller's value as it was.
  if ((out.mask & LVIF_IMAGE) != 0 && out.iSubItem != 0 && it.subImages.count(out.iSubItem) != 0)
    out.iImage = it.subImages.at(out.iSubItem);
  if ((out.mask & LVIF_PARAM) != 0) out.lParam = it.param;
  if ((out.mask & LVIF_INDENT) != 0) out.iIndent = it.indent;
  return TRUE;
}

LRESULT setItem(HWND h, const LVITEMW& in) {
  auto& d = lv(h);
  if (clampListViewIndex(in.iItem, d.items.size()) < 0 || in.iSubItem < 0) return FALSE;
  LvItem& it = d.items[size_t(in.iItem)];
  if ((in.mask & LVIF_TEXT) != 0) {
    size_t sub = size_t(in.iSubItem);
    if (it.texts.size() <= sub) {
      it.texts.resize(sub + 1);
      it.callback.resize(sub + 1, false);
    }
    bool callback = in.pszText == LPSTR_TEXTCALLBACKW;
    it.callback[sub] = callback;
    it.texts[sub] = callback ? std::u16string() : textOf(in.pszText);
  }
  if (in.iSubItem != 0 && (in.mask & LVIF_IMAGE) != 0) it.subImages[in.iSubItem] = in.iImage;
  if (in.iSubItem == 0) {
    if ((in.mask & LVIF_IMAGE) != 0) it.image = in.iImage;
    if ((in.mask & LVIF_PARAM) != 0) it.param = in.lParam;
    if ((in.mask & LVIF_INDENT) != 0) it.indent = in.iIndent;
  }
  InvalidateRect(h, nullptr, TRUE);
  if (in.iSubItem == 0 && (in.mask & LVIF_STATE) != 0) setState(h, in.iItem, in.state, in.stateMask);
  return TRUE;
}

LRESULT insertItem(HWND h, const LVITEMW& in) {
  auto& d = lv(h);
  if (in.iSubItem != 0) return -1;
  int at = std::clamp(in.iItem, 0, int(d.items.size()));
  LvItem item;
  if (hasStyle(h, LVS_SORTASCENDING | LVS_SORTDESCENDING) && (in.mask & LVIF_TEXT) != 0 &&
      in.pszText != LPSTR_TEXTCALLBACKW) {
    std::u16string text = textOf(in.pszText);
    bool descending = hasStyle(h, LVS_SORTDESCENDING);
    at = 0;
    while (size_t(at) < d.items.size()) {
      const std::u16string& other = d.items[size_t(at)].texts.empty() ? std::u16string() : d.items[size_t(at)].texts[0];
      if (descending ? other < text : text < other) break;
      ++at;
    }
  }
  d.items.insert(d.items.begin() + at, item);
  if (d.selectionMark >= at) ++d.selectionMark;
  LVITEMW set = in;
  set.iItem = at;
  set.mask &= ~UINT(LVIF_STATE);
  setItem(h, set);
  notifyItem(h, LVN_INSERTITEM, at, 0, 0, 0, 0);
  if ((in.mask & LVIF_STATE) != 0) setState(h, at, in.state, in.stateMask);
  return at;
}

BOOL deleteItem(HWND h, int item) {
  auto& d = lv(h);
  if (clampListViewIndex(item, d.items.size()) < 0) return FALSE;
  notifyItem(h, LVN_DELETEITEM, item, 0, 0, 0, 0);
  auto& items = lv(h).items;
  if (clampListViewIndex(item, items.size()) < 0) return FALSE;
  items.erase(items.begin() + item);
  if (lv(h).selectionMark == item) lv(h).selectionMark = -1;
  else if (lv(h).selectionMark > item) --lv(h).selectionMark;
  lv(h).top = std::min(lv(h).top, std::max(0, int(items.size()) - 1));
  InvalidateRect(h, nullptr, TRUE);
  return TRUE;
}

LRESULT columnMessage(HWND h, UINT msg, int column, LVCOLUMNW* col) {
  auto& d = lv(h);
  if (col == nullptr) return msg == LVM_INSERTCOLUMNW ? -1 : FALSE;
  HDITEMW hd{};
  if ((col->mask & LVCF_WIDTH) != 0) hd.mask |= HDI_WIDTH;
  if ((col->mask & LVCF_TEXT) != 0) hd.mask |= HDI_TEXT;
  if ((col->mask & LVCF_FMT) != 0) hd.mask |= HDI_FORMAT;
  if ((col->mask & LVCF_IMAGE) != 0) hd.mask |= HDI_IMAGE;
  if ((col->mask & LVCF_ORDER) != 0) hd.mask |= HDI_ORDER;
  if (msg == LVM_GETCOLUMNW) {
    hd.pszText = col->pszText;
    hd.cchTextMax = col->cchTextMax;
    if (SendMessageW(d.header, HDM_GETITEMW, WPARAM(column), reinterpret_cast<LPARAM>(&hd)) == 0) return FALSE;
    if ((col->mask & LVCF_WIDTH) != 0) col->cx = hd.cxy;
    if ((col->mask & LVCF_FMT) != 0) col->fmt = hd.fmt & (HDF_JUSTIFYMASK | HDF_IMAGE);
    if ((col->mask & LVCF_IMAGE) != 0) col->iImage = hd.iImage;
    if ((col->mask & LVCF_ORDER) != 0) col->iOrder = hd.iOrder;
    if ((col->mask & LVCF_SUBITEM) != 0)
      col->iSubItem = size_t(column) < d.columnSubItems.size() ? d.columnSubItems[size_t(column)] : column;
    return TRUE;
  }
  hd.cxy = col->cx;
  hd.pszText = col->pszText;
  hd.fmt = ((col->mask & LVCF_FMT) != 0 ? (col->fmt & LVCFMT_JUSTIFYMASK) : 0) | HDF_STRING;
  hd.iImage = col->iImage;
  hd.iOrder = col->iOrder;
  if (msg == LVM_INSERTCOLUMNW) {
    hd.mask |= HDI_FORMAT | HDI_WIDTH;
    if ((col->mask & LVCF_WIDTH) == 0) hd.cxy = 0;
    LRESULT at = SendMessageW(d.header, HDM_INSERTITEMW, WPARAM(column), reinterpret_cast<LPARAM>(&hd));
    if (at < 0) return -1;
    int sub = (col->mask & LVCF_SUBITEM) != 0 ? col->iSubItem : int(at);
    d.columnSubItems.insert(d.columnSubItems.begin() + std::min<size_t>(size_t(at), d.columnSubItems.size()), sub);
    InvalidateRect(h, nullptr, TRUE);
    return at;
  }
  BOOL ok = BOOL(SendMessageW(d.header, HDM_SETITEMW, WPARAM(column), reinterpret_cast<LPARAM>(&hd)));
  if (ok && (col->mask & LVCF_SUBITEM) != 0 && size_t(column) < d.columnSubItems.size())
    d.columnSubItems[size_t(column)] = col->iSubItem;
  InvalidateRect(h, nullptr, TRUE);
  return ok;
}

LRESULT customDraw(HWND h, NMLVCUSTOMDRAW& cd, DWORD stage, HDC dc, RECT rc, int item, int sub) {
  cd.nmcd.dwDrawStage = stage;
  cd.nmcd.hdc = dc;
  cd.nmcd.rc = rc;
  cd.nmcd.dwItemSpec = DWORD_PTR(std::max(item, 0));
  cd.iSubItem = sub;
  return notifyParent(h, cd.nmcd.hdr, NM_CUSTOMDRAW);
}

void paintListView(HWND h, HDC dc) {
  auto& d = lv(h);
  RECT client;
  GetClientRect(h, &client);
  COLORREF bk = d.bk == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : d.bk;
  if (bk != CLR_NONE) fillColor(dc, client, bk);
  NMLVCUSTOMDRAW cd{};
  LRESULT pre = customDraw(h, cd, CDDS_PREPAINT, dc, client, 0, 0);
  if ((pre & CDRF_SKIPDEFAULT) == 0) {
    bool focused = GetFocus() == h;
    bool ownerDraw = hasStyle(h, LVS_OWNERDRAWFIXED);
    int columns = columnCount(h);
    int last = std::min(itemCount(h), d.top + rowsPerPage(h) + 1);
    for (int i = std::max(0, d.top); i < last; ++i) {
      RECT row = rowRect(h, i);
      UINT state = hasStyle(h, LVS_OWNERDATA) ? 0 : d.items[size_t(i)].state;
      bool selected = (state & LVIS_SELECTED) != 0 && (focused || hasStyle(h, LVS_SHOWSELALWAYS));
      if (ownerDraw) {
        UINT ods = ((state & LVIS_SELECTED) != 0 ? ODS_SELECTED : 0) |
                   (focused && (state & LVIS_FOCUSED) != 0 ? ODS_FOCUS : 0);
        LPARAM param = hasStyle(h, LVS_OWNERDATA) ? 0 : d.items[size_t(i)].param;
        DRAWITEMSTRUCT dis{102 /* ODT_LISTVIEW */, UINT(GetDlgCtrlID(h)), UINT(i), ODA_DRAWENTIRE, ods, h, dc, row,
                           ULONG_PTR(param)};
        SendMessageW(GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        continue;
      }
      cd.nmcd.uItemState = (selected ? CDIS_SELECTED : 0) | (focused && (state & LVIS_FOCUSED) != 0 ? CDIS_FOCUS : 0);
      cd.nmcd.lItemlParam = hasStyle(h, LVS_OWNERDATA) ? 0 : d.items[size_t(i)].param;
      cd.clrText = d.text == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : d.text;
      cd.clrTextBk = d.textBk == CLR_DEFAULT ? bk : d.textBk;
      LRESULT itemResult = CDRF_DODEFAULT;
      if ((pre & CDRF_NOTIFYITEMDRAW) != 0) itemResult = customDraw(h, cd, CDDS_ITEMPREPAINT, dc, row, i, 0);
      if ((itemResult & CDRF_SKIPDEFAULT) != 0) continue;
      COLORREF itemColor = cd.clrText, itemBk = cd.clrTextBk;
      bool fullRow = (d.exStyle & LVS_EX_FULLROWSELECT) != 0;
      if (selected && fullRow) fillSys(dc, row, focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
      for (int c = 0; c < columns; ++c) {
        int sub = size_t(c) < d.columnSubItems.size() ? d.columnSubItems[size_t(c)] : c;
        RECT cell = subItemRect(h, i, c, c == 0 ? LVIR_LABEL : LVIR_BOUNDS);
        COLORREF textColor = itemColor, bkColor = itemBk;
        if ((itemResult & CDRF_NOTIFYSUBITEMDRAW) != 0) {
          cd.clrText = itemColor;
          cd.clrTextBk = itemBk;
          LRESULT subResult = customDraw(h, cd, CDDS_ITEMPREPAINT | CDDS_SUBITEM, dc, cell, i, c);
          if ((subResult & CDRF_SKIPDEFAULT) != 0) continue;
          textColor = cd.clrText;
          bkColor = cd.clrTextBk;
        }
        bool highlight = selected && (fullRow || c == 0);
        if (highlight) {
          if (!fullRow) fillSys(dc, cell, focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE);
          textColor = GetSysColor(focused ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        } else if (bkColor != bk && bkColor != CLR_NONE) {
          fillColor(dc, cell, bkColor);
        }
        UINT stateImage = (state & LVIS_STATEIMAGEMASK) >> 12;
        if (c == 0 && d.images[LVSIL_STATE] != nullptr && stateImage > 0)
          ImageList_Draw(d.images[LVSIL_STATE], int(stateImage) - 1, dc, columnRect(h, 0).left, row.top, ILD_NORMAL);
        if (c == 0 && d.images[LVSIL_SMALL] != nullptr && !hasStyle(h, LVS_OWNERDATA) &&
            d.items[size_t(i)].image >= 0) {
          RECT icon = subItemRect(h, i, 0, LVIR_ICON);
          ImageList_Draw(d.images[LVSIL_SMALL], d.items[size_t(i)].image, dc, icon.left, icon.top, ILD_NORMAL);
        }
        HDITEMW hd{HDI_FORMAT};
        SendMessageW(d.header, HDM_GETITEMW, WPARAM(c), reinterpret_cast<LPARAM>(&hd));
        UINT align = (hd.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                     : (hd.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                : DT_LEFT;
        RECT textRect = cell;
        InflateRect(&textRect, -6, 0);
        if (c == 0) textRect.left -= 4;
        drawLabel(dc, itemText(h, i, sub), textRect, align, textColor);
      }
      if ((d.exStyle & LVS_EX_GRIDLINES) != 0) {
        HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DLIGHT));
        HGDIOBJ old = SelectObject(dc, pen);
        POINT line[2] = {{row.left, row.bottom - 1}, {row.right, row.bottom - 1}};
        Polyline(dc, line, 2);
        for (int c = 0; c < columns; ++c) {
          RECT col = columnRect(h, c);
          POINT v[2] = {{col.right - 1, row.top}, {col.right - 1, row.bottom}};
          Polyline(dc, v, 2);
        }
        SelectObject(dc, old);
        DeleteObject(pen);
      }
      if (focused && (state & LVIS_FOCUSED) != 0) {
        RECT focus = fullRow ? row : subItemRect(h, i, 0, LVIR_LABEL);
        DrawFocusRect(dc, &focus);
      }
      if ((itemResult & CDRF_NOTIFYPOSTPAINT) != 0) customDraw(h, cd, CDDS_ITEMPOSTPAINT, dc, row, i, 0);
    }
  }
  if ((pre & CDRF_NOTIFYPOSTPAINT) != 0) customDraw(h, cd, CDDS_POSTPAINT, dc, client, 0, 0);
  // The header is a child of the list that lies over its top: drawn with the list, at its place.
  if (d.header != nullptr && !hasStyle(h, LVS_NOCOLUMNHEADER)) {
    POINT old;
    OffsetViewportOrgEx(dc, -d.scrollX, 0, &old);
    SendMessageW(d.header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
  }
}

BOOL sortItems(HWND h, PFNLVCOMPARE compare, LPARAM param, bool byIndex) {
  auto& d = lv(h);
  if (compare == nullptr) return FALSE;
  std::vector<size_t> order(d.items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::vector<LvItem> items = d.items;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    LPARAM la = byIndex ? LPARAM(a) : items[a].param, lb = byIndex ? LPARAM(b) : items[b].param;
    return compare(la, lb, param) < 0;
  });
  std::vector<LvItem> sorted;
  for (size_t i : order) sorted.push_back(items[i]);
  lv(h).items = std::move(sorted);
  InvalidateRect(h, nullptr, TRUE);
  return TRUE;
}

// Toggles an item's check box between unchecked (state image 1) and checked (2).
void toggleCheckBox(HWND h, int item) {
  if (clampListViewIndex(item, lv(h).items.size()) < 0) return;
  UINT index = (lv(h).items[size_t(item)].state & LVIS_STATEIMAGEMASK) >> 12;
  if (index != 1 && index != 2) return;
  setState(h, item, INDEXTOSTATEIMAGEMASK(3 - index), LVIS_STATEIMAGEMASK);
}

bool hasCheckBoxes(HWND h) { return (lv(h).exStyle & LVS_EX_CHECKBOXES) != 0; }

// The check box style switched on or off: the state image list it makes, or destroys.
void checkBoxStyleChanged(HWND h, DWORD old) {
  auto& d = lv(h);
  const bool now = (d.exStyle & LVS_EX_CHECKBOXES) != 0, before = (old & LVS_EX_CHECKBOXES) != 0;
  if (now && !before && d.images[LVSIL_STATE] == nullptr) {
    HIMAGELIST boxes = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 0);
    rvImageListAddColor(boxes, kRvCheckBoxUncheckedColor);
    rvImageListAddColor(boxes, kRvCheckBoxCheckedColor);
    d.images[LVSIL_STATE] = boxes;
    d.ownStateImages = true;
    for (LvItem& item : d.items) item.state = (item.state & ~UINT(LVIS_STATEIMAGEMASK)) | INDEXTOSTATEIMAGEMASK(1);
  } else if (!now && before && d.ownStateImages) {
    ImageList_Destroy(d.images[LVSIL_STATE]);
    d.images[LVSIL_STATE] = nullptr;
    d.ownStateImages = false;
  }
}

void listKey(HWND h, WPARAM key) {
  NMLVKEYDOWN kd{};
  kd.wVKey = WORD(key);
  notifyParent(h, kd.hdr, LVN_KEYDOWN);
  int n = itemCount(h);
  if (n == 0) return;
  int at = focusedItem(h);
  if (key == VK_SPACE && hasCheckBoxes(h)) {
    toggleCheckBox(h, at >= 0 ? at : lv(h).selectionMark);
    return;
  }
  switch (key) {
    case VK_DOWN: at = std::min(at + 1, n - 1); break;
    case VK_UP: at = std::max(at - 1, 0); break;
    case VK_HOME: at = 0; break;
    case VK_END: at = n - 1; break;
    case VK_NEXT: at = std::min(at + rowsPerPage(h), n - 1); break;
    case VK_PRIOR: at = std::max(at - rowsPerPage(h), 0); break;
    case VK_RETURN: {
      NMHDR nm{};
      notifyParent(h, nm, NM_RETURN);
      return;
    }
    default: return;
  }
  if (at < 0) at = 0;
  selectOnly(h, at);
  ensureVisible(h, at);
}

void listClick(HWND h, LPARAM lp, UINT code) {
  if (GetFocus() != h) SetFocus(h);
  LVHITTESTINFO info{POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}};
  int item = hitTest(h, info);
  if (item >= 0 && code == NM_CLICK && info.flags == LVHT_ONITEMSTATEICON && hasCheckBoxes(h)) toggleCheckBox(h, item);
  if (item >= 0 && (code == NM_CLICK || code == NM_RCLICK)) selectOnly(h, item);
  if (item < 0 && code == NM_CLICK && !hasStyle(h, LVS_SINGLESEL)) setState(h, -1, 0, LVIS_SELECTED);
  NMITEMACTIVATE nm{};
  nm.iItem = item;
  nm.iSubItem = info.iSubItem;
  nm.ptAction = info.pt;
  notifyParent(h, nm.hdr, code);
}

}  // namespace

LRESULT listViewProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& d = lv(h);
  switch (msg) {
    case WM_CREATE: {
      RECT c;
      GetClientRect(h, &c);
      d.header = CreateWindowExW(0, WC_HEADER, u"",
                                 WS_CHILD | HDS_HORZ | (hasStyle(h, LVS_NOSORTHEADER) ? 0 : HDS_BUTTONS) |
                                     (hasStyle(h, LVS_NOCOLUMNHEADER) ? 0 : WS_VISIBLE),
                                 0, 0, c.right, kRvHeaderHeight, h, nullptr, nullptr, nullptr);
      return 0;
    }
    case WM_SIZE:
      if (lv(h).header != nullptr) {
        RECT c;
        GetClientRect(h, &c);
        SetWindowPos(lv(h).header, nullptr, 0, 0, std::max(c.right, totalWidth(h)), kRvHeaderHeight,
                     SWP_NOMOVE | SWP_NOZORDER);
      }
      return 0;
    case WM_SETFONT: SendMessageW(d.header, WM_SETFONT, wp, lp); return DefWindowProcW(h, msg, wp, lp);
    case LVM_GETHEADER: return reinterpret_cast<LRESULT>(d.header);
    case LVM_GETITEMCOUNT: return itemCount(h);
    case LVM_SETITEMCOUNT:
      if (hasStyle(h, LVS_OWNERDATA)) d.ownerDataCount = std::max(0, int(wp));
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case LVM_INSERTITEMW: {
      auto* in = reinterpret_cast<LVITEMW*>(lp);
      return in != nullptr ? insertItem(h, *in) : -1;
    }
    case LVM_SETITEMW: {
      auto* in = reinterpret_cast<LVITEMW*>(lp);
      return in != nullptr ? setItem(h, *in) : FALSE;
    }
    case LVM_GETITEMW: {
      auto* out = reinterpret_cast<LVITEMW*>(lp);
      return out != nullptr ? getItem(h, *out) : FALSE;
    }
    case LVM_SETITEMTEXTW: {
      auto* in = reinterpret_cast<LVITEMW*>(lp);
      if (in == nullptr) return FALSE;
      LVITEMW set{LVIF_TEXT, int(wp), in->iSubItem};
      set.pszText = in->pszText;
      return setItem(h, set);
    }
    case LVM_GETITEMTEXTW: {
      auto* out = reinterpret_cast<LVITEMW*>(lp);
      if (out == nullptr) return 0;
      return copyText(itemText(h, int(wp), out->iSubItem), out->pszText, out->cchTextMax);
    }
    case LVM_DELETEITEM: return deleteItem(h, int(wp));
    case LVM_DELETEALLITEMS: {
      if (notifyItem(h, LVN_DELETEALLITEMS, -1, 0, 0, 0, 0) == 0) {
        for (int i = int(lv(h).items.size()) - 1; i >= 0; --i) notifyItem(h, LVN_DELETEITEM, i, 0, 0, 0, 0);
      }
      lv(h).items.clear();
      lv(h).top = 0;
      lv(h).selectionMark = -1;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_SETITEMSTATE: {
      auto* in = reinterpret_cast<LVITEMW*>(lp);
      if (in == nullptr) return FALSE;
      if (int(wp) != -1 && clampListViewIndex(LRESULT(wp), d.items.size()) < 0) return FALSE;
      setState(h, int(wp), in->state, in->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE: {
      int i = clampListViewIndex(LRESULT(wp), d.items.size());
      return i < 0 ? 0 : LRESULT(d.items[size_t(i)].state & UINT(lp));
    }
    case LVM_GETSELECTEDCOUNT:
      return LRESULT(std::count_if(d.items.begin(), d.items.end(),
                                   [](const LvItem& it) { return (it.state & LVIS_SELECTED) != 0; }));
    case LVM_GETNEXTITEM: {
      int start = int(wp);
      UINT flags = UINT(lp) & 0xFF;
      UINT direction = UINT(lp) & 0xF00;
      int n = int(d.items.size());
      int step = direction == LVNI_ABOVE ? -1 : 1;
      for (int i = start + step; i >= 0 && i < n; i += step) {
        UINT state = d.items[size_t(i)].state;
        bool ok = ((flags & LVNI_SELECTED) == 0 || (state & LVIS_SELECTED) != 0) &&
                  ((flags & LVNI_FOCUSED) == 0 || (state & LVIS_FOCUSED) != 0);
        if (ok) return i;
      }
      return -1;
    }
    case LVM_GETSELECTIONMARK: return d.selectionMark;
    case LVM_SETSELECTIONMARK: return std::exchange(d.selectionMark, int(lp));
    case LVM_INSERTCOLUMNW:
    case LVM_SETCOLUMNW:
    case LVM_GETCOLUMNW: return columnMessage(h, msg, int(wp), reinterpret_cast<LVCOLUMNW*>(lp));
    case LVM_DELETECOLUMN: {
      if (SendMessageW(d.header, HDM_DELETEITEM, wp, 0) == 0) return FALSE;
      if (wp < d.columnSubItems.size()) d.columnSubItems.erase(d.columnSubItems.begin() + std::ptrdiff_t(wp));
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH: {
      HDITEMW hd{HDI_WIDTH};
      return SendMessageW(d.header, HDM_GETITEMW, wp, reinterpret_cast<LPARAM>(&hd)) != 0 ? hd.cxy : 0;
    }
    case LVM_SETCOLUMNWIDTH: {
      HDITEMW hd{HDI_WIDTH};
      hd.cxy = SHORT(LOWORD(lp));
      return SendMessageW(d.header, HDM_SETITEMW, wp, reinterpret_cast<LPARAM>(&hd));
    }
    case LVM_SETCOLUMNORDERARRAY: return SendMessageW(d.header, HDM_SETORDERARRAY, wp, lp);
    case LVM_GETCOLUMNORDERARRAY: return SendMessageW(d.header, HDM_GETORDERARRAY, wp, lp);
    case LVM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lp);
      if (r == nullptr || clampListViewIndex(LRESULT(wp), size_t(itemCount(h))) < 0) return FALSE;
      *r = subItemRect(h, int(wp), 0, r->left == LVIR_SELECTBOUNDS ? LVIR_BOUNDS : r->left);
      return TRUE;
    }
    case LVM_GETSUBITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lp);
      if (r == nullptr || clampListViewIndex(LRESULT(wp), size_t(itemCount(h))) < 0 || r->top < 0 ||
          r->top >= std::max(columnCount(h), 1))
        return FALSE;
      *r = subItemRect(h, int(wp), r->top, r->left);
      return TRUE;
    }
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
      auto* info = reinterpret_cast<LVHITTESTINFO*>(lp);
      if (info == nullptr) return -1;
      int item = hitTest(h, *info, msg == LVM_SUBITEMHITTEST);
      if (msg == LVM_HITTEST) info->iSubItem = 0;
      return item;
    }
    case LVM_ENSUREVISIBLE:
      if (clampListViewIndex(LRESULT(wp), size_t(itemCount(h))) < 0) return FALSE;
      ensureVisible(h, int(wp));
      return TRUE;
    case LVM_SCROLL: {
      int rows = int(lp) / kRvListRowHeight;
      d.top = std::clamp(d.top + rows, 0, std::max(0, itemCount(h) - rowsPerPage(h)));
      d.scrollX = std::clamp<LONG>(d.scrollX + LONG(int(wp)), 0, std::max<LONG>(0, totalWidth(h)));
      RECT client;
      GetClientRect(h, &client);
      SCROLLINFO bar{sizeof(SCROLLINFO),
                     SIF_RANGE | SIF_PAGE | SIF_POS,
                     0,
                     int(totalWidth(h)) - 1,
                     UINT(client.right),
                     int(d.scrollX),
                     0};
      SetScrollInfo(h, SB_HORZ, &bar, FALSE);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case LVM_GETTOPINDEX: return d.top;
    case LVM_GETCOUNTPERPAGE: return rowsPerPage(h);
    case LVM_REDRAWITEMS: InvalidateRect(h, nullptr, TRUE); return TRUE;
    case LVM_SORTITEMS: return sortItems(h, reinterpret_cast<PFNLVCOMPARE>(lp), LPARAM(wp), false);
    case LVM_SORTITEMSEX: return sortItems(h, reinterpret_cast<PFNLVCOMPARE>(lp), LPARAM(wp), true);
    case LVM_FINDITEMW: {
      auto* info = reinterpret_cast<LVFINDINFOW*>(lp);
      if (info == nullptr) return -1;
      for (int i = int(wp) + 1; i < int(d.items.size()); ++i) {
        if ((info->flags & LVFI_PARAM) != 0 && d.items[size_t(i)].param == info->lParam) return i;
        if ((info->flags & LVFI_STRING) != 0) {
          std::u16string text = itemText(h, i, 0), wanted = textOf(info->psz);
          bool partial = (info->flags & LVFI_PARTIAL) != 0;
          if (partial ? text.compare(0, wanted.size(), wanted) == 0 : text == wanted) return i;
        }
      }
      return -1;
    }
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD mask = wp == 0 ? 0xFFFFFFFF : DWORD(wp);
      DWORD old = d.exStyle;
      d.exStyle = (d.exStyle & ~mask) | (DWORD(lp) & mask);
      checkBoxStyleChanged(h, old);
      InvalidateRect(h, nullptr, TRUE);
      return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return d.exStyle;
    case LVM_SETIMAGELIST:
      if (wp > LVSIL_STATE) return 0;
      return reinterpret_cast<LRESULT>(std::exchange(d.images[wp], reinterpret_cast<HIMAGELIST>(lp)));
    case LVM_GETIMAGELIST: return wp <= LVSIL_STATE ? reinterpret_cast<LRESULT>(d.images[wp]) : 0;
    case LVM_SETBKCOLOR: d.bk = COLORREF(lp); return TRUE;
    case LVM_GETBKCOLOR: return d.bk == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : d.bk;
    case LVM_SETTEXTCOLOR: d.text = COLORREF(lp); return TRUE;
    case LVM_GETTEXTCOLOR: return d.text == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : d.text;
    case LVM_SETTEXTBKCOLOR: d.textBk = COLORREF(lp); return TRUE;
    case WM_NOTIFY: {
      auto* nm = reinterpret_cast<NMHDR*>(lp);
      if (nm == nullptr || nm->hwndFrom != d.header) return 0;
      // The list passes its header's notifications on to its own parent, and turns a header click into
      // a column click.
      if (nm->code == HDN_ITEMCLICKW) {
        NMLISTVIEW click{};
        click.iItem = -1;
        click.iSubItem = reinterpret_cast<NMHEADERW*>(lp)->iItem;
        notifyParent(h, click.hdr, LVN_COLUMNCLICK);
        return 0;
      }
      LRESULT result = SendMessageW(GetParent(h), WM_NOTIFY, wp, lp);
      if (nm->code == HDN_ITEMCHANGEDW || nm->code == HDN_ENDTRACKW) {
        SendMessageW(h, WM_SIZE, 0, 0);
        InvalidateRect(h, nullptr, TRUE);
      }
      return result;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: listClick(h, lp, NM_CLICK); return 0;
    case WM_LBUTTONDBLCLK: listClick(h, lp, NM_DBLCLK); return 0;
    case WM_RBUTTONDOWN: listClick(h, lp, NM_RCLICK); return 0;
    case WM_KEYDOWN: listKey(h, wp); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      InvalidateRect(h, nullptr, FALSE);
      NMHDR nm{};
      notifyParent(h, nm, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
      return 0;
    }
    case WM_VSCROLL: {
      int page = rowsPerPage(h);
      switch (LOWORD(wp)) {
        case SB_LINEDOWN: d.top += 1; break;
        case SB_LINEUP: d.top -= 1; break;
        case SB_PAGEDOWN: d.top += page; break;
        case SB_PAGEUP: d.top -= page; break;
        case SB_TOP: d.top = 0; break;
        case SB_BOTTOM: d.top = itemCount(h); break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: d.top = HIWORD(wp); break;
        default: break;
      }
      d.top = std::clamp(d.top, 0, std::max(0, itemCount(h) - page));
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: return paintWith(h, wp, paintListView);
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

}  // namespace rv::wnd
