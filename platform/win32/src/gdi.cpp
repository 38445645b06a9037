// Device contexts and drawing objects that record every drawing call (rvgdi.h).
#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include "window_p.h"

namespace {

struct GdiObject {
  DWORD type = 0;
  LOGPEN pen{};
  LOGBRUSH brush{};
  LOGFONTW font{};
  std::shared_ptr<RvGdiRecording> picture;  // a bitmap's
  std::vector<uint32_t> pixels;             // a 32-bit bitmap made from bits: 0x00RRGGBB per pixel, rows top down
  bool stock = false;
  int selected = 0;  // how many device contexts hold it
};

struct DcState {
  HGDIOBJ pen, brush, font, bitmap;
  COLORREF text, bk;
  int bkMode;
  UINT align;
  POINT origin;
  RECT clip;
  bool hasClip;
};

struct Dc {
  bool memory = false;
  HWND window = nullptr;
  std::shared_ptr<RvGdiRecording> target;
  HGDIOBJ pen = nullptr;
  HGDIOBJ brush = nullptr;
  HGDIOBJ font = nullptr;
  HGDIOBJ bitmap = nullptr;
  COLORREF text = 0;
  COLORREF bk = 0xFFFFFF;
  int bkMode = OPAQUE;
  UINT align = TA_LEFT | TA_TOP;
  POINT origin{0, 0};
  POINT current{0, 0};
  RECT clip{};
  bool hasClip = false;
  std::vector<DcState> saved;
};

// Drawing objects and device contexts of the process, by handle; handles are never reused.
struct Gdi {
  std::map<HGDIOBJ, GdiObject> objects;
  std::map<HDC, Dc> dcs;
  std::map<int, HGDIOBJ> stock;
  std::map<int, HGDIOBJ> sysBrushes;
  uintptr_t next = 0x20000;
};

Gdi& gdi() {
  static Gdi* g = new Gdi();  // lives to the end, as the stock objects of Windows do
  return *g;
}

HGDIOBJ newObject(GdiObject object) {
  Gdi& g = gdi();
  HGDIOBJ h = reinterpret_cast<HGDIOBJ>(g.next);
  g.next += 0x10;
  g.objects[h] = std::move(object);
  return h;
}

GdiObject* object(HGDIOBJ h) {
  auto it = gdi().objects.find(h);
  return it == gdi().objects.end() ? nullptr : &it->second;
}

Dc* dcOf(HDC h) {
  auto it = gdi().dcs.find(h);
  return it == gdi().dcs.end() ? nullptr : &it->second;
}

LOGFONTW defaultFont() {
  LOGFONTW f{};
  f.lfHeight = -kRvDefaultFontHeight;
  f.lfWeight = FW_NORMAL;
  f.lfCharSet = DEFAULT_CHARSET;
  const char16_t face[] = u"MS Shell Dlg";
  std::copy(std::begin(face), std::end(face), f.lfFaceName);
  return f;
}

HGDIOBJ makeStock(int index) {
  GdiObject o;
  o.stock = true;
  auto brush = [&](UINT style, COLORREF c) {
    o.type = OBJ_BRUSH;
    o.brush = LOGBRUSH{style, c, 0};
  };
  auto pen = [&](UINT style, COLORREF c) {
    o.type = OBJ_PEN;
    o.pen = LOGPEN{style, {1, 0}, c};
  };
  switch (index) {
    case WHITE_BRUSH: brush(BS_SOLID, RGB(255, 255, 255)); break;
    case LTGRAY_BRUSH: brush(BS_SOLID, RGB(192, 192, 192)); break;
    case GRAY_BRUSH: brush(BS_SOLID, RGB(128, 128, 128)); break;
    case DKGRAY_BRUSH: brush(BS_SOLID, RGB(64, 64, 64)); break;
    case BLACK_BRUSH: brush(BS_SOLID, 0); break;
    case NULL_BRUSH: brush(BS_NULL, 0); break;
    case WHITE_PEN: pen(PS_SOLID, RGB(255, 255, 255)); break;
    case BLACK_PEN: pen(PS_SOLID, 0); break;
    case NULL_PEN: pen(PS_NULL, 0); break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
      o.type = OBJ_FONT;
      o.font = defaultFont();
      break;
    default: return nullptr;
  }
  return newObject(o);
}

HGDIOBJ defaultBitmap() {
  static HGDIOBJ bitmap = [] {
    GdiObject o;
    o.type = OBJ_BITMAP;
    o.stock = true;
    o.picture = std::make_shared<RvGdiRecording>();
    o.picture->width = 1;
    o.picture->height = 1;
    return newObject(o);
  }();
  return bitmap;
}

HDC newDc(Dc dc) {
  Gdi& g = gdi();
  HDC h = reinterpret_cast<HDC>(g.next);
  g.next += 0x10;
  dc.pen = GetStockObject(BLACK_PEN);
  dc.brush = GetStockObject(WHITE_BRUSH);
  dc.font = GetStockObject(SYSTEM_FONT);
  for (HGDIOBJ o : {dc.pen, dc.brush, dc.font, dc.bitmap}) {
    if (GdiObject* obj = object(o)) ++obj->selected;
  }
  g.dcs[h] = std::move(dc);
  return h;
}

LONG fontHeight(const LOGFONTW& f) { return f.lfHeight == 0 ? kRvDefaultFontHeight : std::abs(f.lfHeight); }

const LOGFONTW& fontOf(const Dc& dc) {
  static const LOGFONTW fallback = defaultFont();
  GdiObject* o = object(dc.font);
  return o != nullptr ? o->font : fallback;
}

// A call with the state of the device context in force.
RvGdiCall call(const Dc& dc, RvGdiOp op) {
  RvGdiCall c;
  c.op = op;
  if (GdiObject* p = object(dc.pen)) {
    c.penStyle = p->pen.lopnStyle & PS_STYLE_MASK;
    c.penWidth = std::max<LONG>(1, p->pen.lopnWidth.x);
    c.penColor = p->pen.lopnColor;
  }
  if (GdiObject* b = object(dc.brush)) {
    c.brushStyle = b->brush.lbStyle;
    c.brushColor = b->brush.lbColor;
  }
  c.textColor = dc.text;
  c.bkColor = dc.bk;
  c.bkMode = dc.bkMode;
  c.font = fontOf(dc);
  if (dc.hasClip) {
    c.clip = dc.clip;
    OffsetRect(&c.clip, dc.origin.x, dc.origin.y);
  }
  return c;
}

RECT deviceRect(const Dc& dc, RECT r) {
  OffsetRect(&r, dc.origin.x, dc.origin.y);
  return r;
}

POINT devicePoint(const Dc& dc, POINT p) { return POINT{p.x + dc.origin.x, p.y + dc.origin.y}; }

bool record(HDC h, RvGdiCall c) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || dc->target == nullptr) return false;
  dc->target->calls.push_back(std::move(c));
  return true;
}

}  // namespace

LONG rvFontCharWidth(LONG cellHeight) {
  if (cellHeight <= 0) cellHeight = kRvDefaultFontHeight;
  return std::max<LONG>(1, (cellHeight * kRvDefaultCharWidth + kRvDefaultFontHeight / 2) / kRvDefaultFontHeight);
}

// ---------------------------------------------------------------------------------------------------------
// Rectangles.

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (rect == nullptr) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}
BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }
BOOL CopyRect(LPRECT to, const RECT* from) {
  if (to == nullptr || from == nullptr) return FALSE;
  *to = *from;
  return TRUE;
}
BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}
BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (rect == nullptr) return FALSE;
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}
BOOL IsRectEmpty(const RECT* r) { return (r == nullptr || r->right <= r->left || r->bottom <= r->top) ? TRUE : FALSE; }
BOOL IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
  if (out == nullptr || a == nullptr || b == nullptr) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(out);
    return FALSE;
  }
  *out = r;
  return TRUE;
}
BOOL UnionRect(LPRECT out, const RECT* a, const RECT* b) {
  if (out == nullptr || a == nullptr || b == nullptr) return FALSE;
  if (IsRectEmpty(a)) return CopyRect(out, b) && !IsRectEmpty(b);
  if (IsRectEmpty(b)) return CopyRect(out, a);
  *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
              std::max(a->bottom, b->bottom)};
  return TRUE;
}
BOOL EqualRect(const RECT* a, const RECT* b) {
  return (a != nullptr && b != nullptr && a->left == b->left && a->top == b->top && a->right == b->right &&
          a->bottom == b->bottom)
             ? TRUE
             : FALSE;
}
BOOL PtInRect(const RECT* r, POINT p) {
  return (r != nullptr && p.x >= r->left && p.x < r->right && p.y >= r->top && p.y < r->bottom) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------------------------------------
// Objects.

HGDIOBJ GetStockObject(int index) {
  Gdi& g = gdi();
  auto it = g.stock.find(index);
  if (it != g.stock.end()) return it->second;
  HGDIOBJ h = makeStock(index);
  if (h != nullptr) g.stock[index] = h;
  return h;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  GdiObject o;
  o.type = OBJ_PEN;
  o.pen = LOGPEN{UINT(style), {width, 0}, color};
  return newObject(o);
}
HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (pen == nullptr) return nullptr;
  return CreatePen(int(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}
HBRUSH CreateSolidBrush(COLORREF color) {
  GdiObject o;
  o.type = OBJ_BRUSH;
  o.brush = LOGBRUSH{BS_SOLID, color, 0};
  return newObject(o);
}
HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  GdiObject o;
  o.type = OBJ_BRUSH;
  o.brush = LOGBRUSH{BS_HATCHED, color, ULONG_PTR(hatch)};
  return newObject(o);
}
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (brush == nullptr) return nullptr;
  GdiObject o;
  o.type = OBJ_BRUSH;
  o.brush = *brush;
  return newObject(o);
}
HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (font == nullptr) return nullptr;
  GdiObject o;
  o.type = OBJ_FONT;
  o.font = *font;
  o.font.lfFaceName[LF_FACESIZE - 1] = 0;
  return newObject(o);
}
HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
  if (width < 0 || height < 0) return nullptr;
  GdiObject o;
  o.type = OBJ_BITMAP;
  o.picture = std::make_shared<RvGdiRecording>();
  o.picture->width = width;
  o.picture->height = height;
  if (bits != nullptr && bitsPerPixel == 32) {
    o.pixels.resize(size_t(width) * size_t(height));
    std::memcpy(o.pixels.data(), bits, o.pixels.size() * sizeof(uint32_t));
  }
  return newObject(o);
}

LONG GetBitmapBits(HBITMAP bitmap, LONG count, LPVOID bits) {
  GdiObject* o = object(bitmap);
  if (o == nullptr || o->type != OBJ_BITMAP || o->pixels.empty() || count <= 0 || bits == nullptr) return 0;
  size_t n = std::min(size_t(count), o->pixels.size() * sizeof(uint32_t));
  std::memcpy(bits, o->pixels.data(), n);
  return LONG(n);
}

LONG SetBitmapBits(HBITMAP bitmap, DWORD count, const void* bits) {
  GdiObject* o = object(bitmap);
  if (o == nullptr || o->type != OBJ_BITMAP || bits == nullptr) return 0;
  o->pixels.resize(size_t(o->picture->width) * size_t(o->picture->height));
  size_t n = std::min(size_t(count), o->pixels.size() * sizeof(uint32_t));
  std::memcpy(o->pixels.data(), bits, n);
  return LONG(n);
}

COLORREF GetPixel(HDC h, int x, int y) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || !dc->memory) return CLR_INVALID;
  GdiObject* o = object(dc->bitmap);
  if (o == nullptr || o->pixels.empty() || x < 0 || y < 0 || x >= o->picture->width || y >= o->picture->height)
    return CLR_INVALID;
  uint32_t p = o->pixels[size_t(y) * size_t(o->picture->width) + size_t(x)];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
HBITMAP CreateCompatibleBitmap(HDC, int width, int height) { return CreateBitmap(width, height, 1, 32, nullptr); }

BOOL DeleteObject(HGDIOBJ h) {
  GdiObject* o = object(h);
  if (o == nullptr || o->stock || o->selected > 0) return FALSE;
  gdi().objects.erase(h);
  return TRUE;
}

int GetObjectW(HGDIOBJ h, int size, LPVOID buffer) {
  GdiObject* o = object(h);
  if (o == nullptr) return 0;
  auto put = [&](const auto& value) {
    int n = int(sizeof(value));
    if (buffer == nullptr) return n;
    if (size < n) return 0;
    std::memcpy(buffer, &value, sizeof(value));
    return n;
  };
  switch (o->type) {
    case OBJ_PEN: return put(o->pen);
    case OBJ_BRUSH: return put(o->brush);
    case OBJ_FONT: return put(o->font);
    case OBJ_BITMAP:
      return put(BITMAP{0, o->picture->width, o->picture->height, o->picture->width * 4, 1, 32, nullptr});
    default: return 0;
  }
}

DWORD GetObjectType(HGDIOBJ h) {
  if (GdiObject* o = object(h)) return o->type;
  if (Dc* dc = dcOf(reinterpret_cast<HDC>(h))) return dc->memory ? OBJ_MEMDC : OBJ_DC;
  return 0;
}

const RvGdiRecording* rvBitmapPicture(HBITMAP bitmap) {
  GdiObject* o = object(bitmap);
  return (o != nullptr && o->type == OBJ_BITMAP) ? o->picture.get() : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Device contexts.

HDC CreateCompatibleDC(HDC) {
  Dc dc;
  dc.memory = true;
  dc.bitmap = defaultBitmap();
  dc.target = object(dc.bitmap)->picture;
  return newDc(std::move(dc));
}

namespace rv::wnd {
// A device context that draws into a window's picture: a fresh one for a paint, the last one otherwise.
HDC windowDc(HWND window, bool fresh) {
  Dc dc;
  dc.window = window;
  dc.target = windowSurface(window, fresh);
  if (dc.target == nullptr) return nullptr;
  Window* w = find(window);
  HDC h = newDc(std::move(dc));
  if (w != nullptr && w->font != nullptr) SelectObject(h, w->font);
  return h;
}
}  // namespace rv::wnd

BOOL DeleteDC(HDC h) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  for (HGDIOBJ o : {dc->pen, dc->brush, dc->font, dc->bitmap}) {
    if (GdiObject* obj = object(o)) --obj->selected;
  }
  for (const DcState& s : dc->saved) {
    for (HGDIOBJ o : {s.pen, s.brush, s.font, s.bitmap}) {
      if (GdiObject* obj = object(o)) --obj->selected;
    }
  }
  gdi().dcs.erase(h);
  return TRUE;
}

HWND WindowFromDC(HDC h) {
  Dc* dc = dcOf(h);
  return dc != nullptr ? dc->window : nullptr;
}

const RvGdiRecording* rvDcPicture(HDC h) {
  Dc* dc = dcOf(h);
  return dc != nullptr ? dc->target.get() : nullptr;
}

HGDIOBJ SelectObject(HDC h, HGDIOBJ obj) {
  Dc* dc = dcOf(h);
  GdiObject* o = object(obj);
  if (dc == nullptr || o == nullptr) return nullptr;
  HGDIOBJ* slot = nullptr;
  switch (o->type) {
    case OBJ_PEN: slot = &dc->pen; break;
    case OBJ_BRUSH: slot = &dc->brush; break;
    case OBJ_FONT: slot = &dc->font; break;
    case OBJ_BITMAP:
      if (!dc->memory) return nullptr;
      slot = &dc->bitmap;
      dc->target = o->picture;
      break;
    default: return nullptr;
  }
  HGDIOBJ old = *slot;
  if (GdiObject* prev = object(old)) --prev->selected;
  ++o->selected;
  *slot = obj;
  return old;
}

HGDIOBJ GetCurrentObject(HDC h, UINT type) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return nullptr;
  switch (type) {
    case OBJ_PEN: return dc->pen;
    case OBJ_BRUSH: return dc->brush;
    case OBJ_FONT: return dc->font;
    case OBJ_BITMAP: return dc->bitmap;
    default: return nullptr;
  }
}

int SaveDC(HDC h) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return 0;
  dc->saved.push_back(DcState{dc->pen, dc->brush, dc->font, dc->bitmap, dc->text, dc->bk, dc->bkMode, dc->align,
                              dc->origin, dc->clip, dc->hasClip});
  for (HGDIOBJ o : {dc->pen, dc->brush, dc->font, dc->bitmap}) {
    if (GdiObject* obj = object(o)) ++obj->selected;
  }
  return int(dc->saved.size());
}

BOOL RestoreDC(HDC h, int saved) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || dc->saved.empty()) return FALSE;
  size_t level = saved < 0 ? dc->saved.size() + size_t(saved) : size_t(saved) - 1;
  if (saved == 0 || level >= dc->saved.size()) return FALSE;
  DcState s = dc->saved[level];
  for (size_t i = level; i < dc->saved.size(); ++i) {
    for (HGDIOBJ o : {dc->saved[i].pen, dc->saved[i].brush, dc->saved[i].font, dc->saved[i].bitmap}) {
      if (GdiObject* obj = object(o)) --obj->selected;
    }
  }
  dc->saved.resize(level);
  SelectObject(h, s.pen);
  SelectObject(h, s.brush);
  SelectObject(h, s.font);
  if (dc->memory) SelectObject(h, s.bitmap);
  dc->text = s.text;
  dc->bk = s.bk;
  dc->bkMode = s.bkMode;
  dc->align = s.align;
  dc->origin = s.origin;
  dc->clip = s.clip;
  dc->hasClip = s.hasClip;
  return TRUE;
}

COLORREF SetTextColor(HDC h, COLORREF color) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return CLR_INVALID;
  return std::exchange(dc->text, color);
}
COLORREF GetTextColor(HDC h) {
  Dc* dc = dcOf(h);
  return dc != nullptr ? dc->text : CLR_INVALID;
}
COLORREF SetBkColor(HDC h, COLORREF color) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return CLR_INVALID;
  return std::exchange(dc->bk, color);
}
COLORREF GetBkColor(HDC h) {
  Dc* dc = dcOf(h);
  return dc != nullptr ? dc->bk : CLR_INVALID;
}
int SetBkMode(HDC h, int mode) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->bkMode, mode);
}
int GetBkMode(HDC h) {
  Dc* dc = dcOf(h);
  return dc != nullptr ? dc->bkMode : 0;
}
UINT SetTextAlign(HDC h, UINT align) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return UINT(-1);
  return std::exchange(dc->align, align);
}
UINT GetTextAlign(HDC h) {
  Dc* dc = dcOf(h);
  return dc != nullptr ? dc->align : UINT(-1);
}
BOOL SetViewportOrgEx(HDC h, int x, int y, LPPOINT previous) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->origin;
  dc->origin = POINT{x, y};
  return TRUE;
}
BOOL GetViewportOrgEx(HDC h, LPPOINT origin) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || origin == nullptr) return FALSE;
  *origin = dc->origin;
  return TRUE;
}
BOOL OffsetViewportOrgEx(HDC h, int dx, int dy, LPPOINT previous) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->origin;
  dc->origin.x += dx;
  dc->origin.y += dy;
  return TRUE;
}
int IntersectClipRect(HDC h, int left, int top, int right, int bottom) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return 0;
  RECT r{left, top, right, bottom};
  if (dc->hasClip) IntersectRect(&r, &r, &dc->clip);
  dc->clip = r;
  dc->hasClip = true;
  return IsRectEmpty(&r) ? NULLREGION : SIMPLEREGION;
}
int SelectClipRgn(HDC h, HRGN) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return 0;
  dc->hasClip = false;
  return SIMPLEREGION;
}
int GetClipBox(HDC h, LPRECT rect) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || rect == nullptr) return 0;
  if (dc->hasClip) *rect = dc->clip;
  else *rect = RECT{0, 0, dc->target ? dc->target->width : 0, dc->target ? dc->target->height : 0};
  return SIMPLEREGION;
}

// ---------------------------------------------------------------------------------------------------------
// Drawing.

namespace {

BOOL rectCall(HDC h, RvGdiOp op, RECT r, HBRUSH brush) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  RvGdiCall c = call(*dc, op);
  c.rect = deviceRect(*dc, r);
  if (brush != nullptr) {
    GdiObject* b = object(brush);
    if (b == nullptr || b->type != OBJ_BRUSH) return FALSE;
    c.brushStyle = b->brush.lbStyle;
    c.brushColor = b->brush.lbColor;
  }
  return record(h, std::move(c)) ? TRUE : FALSE;
}

BOOL pointsCall(HDC h, RvGdiOp op, const POINT* points, int count, int minimum) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || points == nullptr || count < minimum) return FALSE;
  RvGdiCall c = call(*dc, op);
  for (int i = 0; i < count; ++i) c.points.push_back(devicePoint(*dc, points[i]));
  return record(h, std::move(c)) ? TRUE : FALSE;
}

}  // namespace

int FillRect(HDC h, const RECT* rect, HBRUSH brush) {
  if (rect == nullptr || brush == nullptr) return 0;
  return rectCall(h, RvGdiOp::FillRect, *rect, brush);
}
int FrameRect(HDC h, const RECT* rect, HBRUSH brush) {
  if (rect == nullptr || brush == nullptr) return 0;
  return rectCall(h, RvGdiOp::FrameRect, *rect, brush);
}
BOOL InvertRect(HDC h, const RECT* rect) { return rect != nullptr && rectCall(h, RvGdiOp::InvertRect, *rect, nullptr); }
BOOL Rectangle(HDC h, int left, int top, int right, int bottom) {
  return rectCall(h, RvGdiOp::Rectangle, RECT{left, top, right, bottom}, nullptr);
}
BOOL RoundRect(HDC h, int left, int top, int right, int bottom, int width, int height) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  RvGdiCall c = call(*dc, RvGdiOp::RoundRect);
  c.rect = deviceRect(*dc, RECT{left, top, right, bottom});
  c.points.push_back(POINT{width, height});
  return record(h, std::move(c)) ? TRUE : FALSE;
}
BOOL Ellipse(HDC h, int left, int top, int right, int bottom) {
  return rectCall(h, RvGdiOp::Ellipse, RECT{left, top, right, bottom}, nullptr);
}
BOOL Polyline(HDC h, const POINT* points, int count) { return pointsCall(h, RvGdiOp::Polyline, points, count, 2); }
BOOL Polygon(HDC h, const POINT* points, int count) { return pointsCall(h, RvGdiOp::Polygon, points, count, 2); }
BOOL MoveToEx(HDC h, int x, int y, LPPOINT previous) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  if (previous != nullptr) *previous = dc->current;
  dc->current = POINT{x, y};
  return TRUE;
}
BOOL LineTo(HDC h, int x, int y) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  POINT line[2] = {dc->current, POINT{x, y}};
  dc->current = POINT{x, y};
  return Polyline(h, line, 2);
}
COLORREF SetPixel(HDC h, int x, int y, COLORREF color) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return CLR_INVALID;
  RvGdiCall c = call(*dc, RvGdiOp::Pixel);
  c.points.push_back(devicePoint(*dc, POINT{x, y}));
  c.textColor = color;
  record(h, std::move(c));
  return color;
}

BOOL GetTextMetricsW(HDC h, LPTEXTMETRICW tm) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || tm == nullptr) return FALSE;
  const LOGFONTW& f = fontOf(*dc);
  LONG height = fontHeight(f);
  *tm = TEXTMETRICW{};
  tm->tmHeight = height;
  tm->tmAscent = height - height / 4;
  tm->tmDescent = height / 4;
  tm->tmAveCharWidth = rvFontCharWidth(height);
  tm->tmMaxCharWidth = tm->tmAveCharWidth;
  tm->tmWeight = f.lfWeight == 0 ? FW_NORMAL : f.lfWeight;
  tm->tmDigitizedAspectX = 96;
  tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFFFC;
  tm->tmDefaultChar = u'?';
  tm->tmBreakChar = u' ';
  tm->tmItalic = f.lfItalic;
  tm->tmUnderlined = f.lfUnderline;
  tm->tmCharSet = f.lfCharSet;
  tm->tmPitchAndFamily = FIXED_PITCH;
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC h, LPCWSTR text, int count, LPSIZE size) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || size == nullptr || count < 0 || (text == nullptr && count > 0)) return FALSE;
  LONG height = fontHeight(fontOf(*dc));
  *size = SIZE{LONG(count) * rvFontCharWidth(height), height};
  return TRUE;
}

namespace {

BOOL textCall(HDC h, int x, int y, std::u16string text, const RECT* clip, bool opaqueRect) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  LONG height = fontHeight(fontOf(*dc));
  LONG width = LONG(text.size()) * rvFontCharWidth(height);
  UINT horizontal = dc->align & 6;
  if (horizontal == TA_RIGHT) x -= width;
  else if (horizontal == TA_CENTER) x -= width / 2;
  if ((dc->align & TA_BASELINE) == TA_BASELINE) y -= height - height / 4;
  else if ((dc->align & TA_BOTTOM) != 0) y -= height;
  RvGdiCall c = call(*dc, RvGdiOp::Text);
  c.rect = deviceRect(*dc, RECT{x, y, x + width, y + height});
  c.text = std::move(text);
  if (clip != nullptr) {
    RECT cr = deviceRect(*dc, *clip);
    if (!IsRectEmpty(&c.clip)) IntersectRect(&cr, &cr, &c.clip);
    c.clip = cr;
  }
  if (opaqueRect && clip != nullptr) {
    RvGdiCall fill = call(*dc, RvGdiOp::FillRect);
    fill.rect = deviceRect(*dc, *clip);
    fill.brushStyle = BS_SOLID;
    fill.brushColor = dc->bk;
    record(h, std::move(fill));
  }
  return record(h, std::move(c)) ? TRUE : FALSE;
}

}  // namespace

BOOL TextOutW(HDC h, int x, int y, LPCWSTR text, int count) {
  if (count < 0 || (text == nullptr && count > 0)) return FALSE;
  return textCall(h, x, y, rv::wnd::textOf(text, count), nullptr, false);
}

BOOL ExtTextOutW(HDC h, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count, const INT*) {
  if (text == nullptr && count > 0) return FALSE;
  if (count == 0 && rect != nullptr && (options & ETO_OPAQUE) != 0) {
    Dc* dc = dcOf(h);
    if (dc == nullptr) return FALSE;
    RvGdiCall fill = call(*dc, RvGdiOp::FillRect);
    fill.rect = deviceRect(*dc, *rect);
    fill.brushStyle = BS_SOLID;
    fill.brushColor = dc->bk;
    return record(h, std::move(fill)) ? TRUE : FALSE;
  }
  const RECT* clip = (options & ETO_CLIPPED) != 0 ? rect : nullptr;
  return textCall(h, x, y, rv::wnd::textOf(text, int(count)), (options & ETO_OPAQUE) != 0 ? rect : clip,
                  (options & ETO_OPAQUE) != 0);
}

namespace {

std::u16string stripPrefixes(const std::u16string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    else if (text[i] == u'&') continue;
    out += text[i];
  }
  return out;
}

std::vector<std::u16string> splitLines(const std::u16string& text) {
  std::vector<std::u16string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

// Breaks a line at blanks so that each piece fits the width (a word longer than the width stays whole).
std::vector<std::u16string> wrap(const std::u16string& line, LONG width, LONG charWidth) {
  size_t perLine = size_t(std::max<LONG>(1, width / charWidth));
  std::vector<std::u16string> out;
  std::u16string current;
  size_t i = 0;
  while (i < line.size()) {
    size_t end = line.find(u' ', i);
    if (end == std::u16string::npos) end = line.size();
    std::u16string word = line.substr(i, end - i);
    std::u16string joined = current.empty() ? word : current + u' ' + word;
    if (!current.empty() && joined.size() > perLine) {
      out.push_back(current);
      current = word;
    } else {
      current = joined;
    }
    i = end + 1;
  }
  out.push_back(current);
  return out;
}

std::u16string ellipsize(const std::u16string& line, LONG width, LONG charWidth) {
  if (LONG(line.size()) * charWidth <= width) return line;
  LONG room = width / charWidth - 3;
  return line.substr(0, size_t(std::max<LONG>(room, 0))) + u"...";
}

}  // namespace

int DrawTextW(HDC h, LPCWSTR text, int count, LPRECT rect, UINT format) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || rect == nullptr || text == nullptr) return 0;
  std::u16string s = rv::wnd::textOf(text, count);
  if ((format & DT_NOPREFIX) == 0) s = stripPrefixes(s);
  if ((format & DT_EXPANDTABS) != 0) {
    std::u16string expanded;
    for (char16_t c : s) expanded += c == u'\t' ? std::u16string(8, u' ') : std::u16string(1, c);
    s = expanded;
  }
  LONG height = fontHeight(fontOf(*dc));
  LONG cw = rvFontCharWidth(height);
  LONG width = rect->right - rect->left;
  std::vector<std::u16string> lines;
  if ((format & DT_SINGLELINE) != 0) {
    lines.push_back(s);
  } else {
    for (auto& line : splitLines(s)) {
      if ((format & DT_WORDBREAK) != 0) {
        for (auto& piece : wrap(line, width, cw)) lines.push_back(piece);
      } else {
        lines.push_back(line);
      }
    }
  }
  if ((format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0 && (format & DT_CALCRECT) == 0) {
    for (auto& line : lines) line = ellipsize(line, width, cw);
  }
  LONG widest = 0;
  for (auto& line : lines) widest = std::max(widest, LONG(line.size()) * cw);
  LONG total = LONG(lines.size()) * height;
  if ((format & DT_CALCRECT) != 0) {
    if ((format & DT_WORDBREAK) == 0 || widest > width) rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return int(total);
  }
  LONG y = rect->top;
  if ((format & DT_SINGLELINE) != 0) {
    if ((format & DT_VCENTER) != 0) y = rect->top + (rect->bottom - rect->top - height) / 2;
    else if ((format & DT_BOTTOM) != 0) y = rect->bottom - height;
  }
  const RECT* clip = (format & DT_NOCLIP) != 0 ? nullptr : rect;
  for (auto& line : lines) {
    LONG lineWidth = LONG(line.size()) * cw;
    LONG x = rect->left;
    if ((format & DT_CENTER) != 0) x = rect->left + (width - lineWidth) / 2;
    else if ((format & DT_RIGHT) != 0) x = rect->right - lineWidth;
    UINT align = std::exchange(dc->align, TA_LEFT | TA_TOP);
    textCall(h, x, y, line, clip, false);
    if ((dc = dcOf(h)) != nullptr) dc->align = align;
    y += height;
  }
  return int(total);
}

BOOL DrawEdge(HDC h, LPRECT rect, UINT edge, UINT flags) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || rect == nullptr) return FALSE;
  RvGdiCall c = call(*dc, RvGdiOp::Edge);
  c.rect = deviceRect(*dc, *rect);
  c.edge = edge;
  c.flags = flags;
  c.brushColor = GetSysColor(COLOR_BTNFACE);
  record(h, std::move(c));
  if ((flags & BF_ADJUST) != 0) {
    int width = ((edge & 0x3) != 0 ? 1 : 0) + ((edge & 0xC) != 0 ? 1 : 0);
    if ((flags & BF_LEFT) != 0) rect->left += width;
    if ((flags & BF_TOP) != 0) rect->top += width;
    if ((flags & BF_RIGHT) != 0) rect->right -= width;
    if ((flags & BF_BOTTOM) != 0) rect->bottom -= width;
  }
  return TRUE;
}

BOOL DrawFocusRect(HDC h, const RECT* rect) {
  return rect != nullptr && rectCall(h, RvGdiOp::FocusRect, *rect, nullptr);
}

BOOL DrawFrameControl(HDC h, LPRECT rect, UINT type, UINT state) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || rect == nullptr) return FALSE;
  RvGdiCall c = call(*dc, RvGdiOp::FrameControl);
  c.rect = deviceRect(*dc, *rect);
  c.edge = type;
  c.flags = state;
  return record(h, std::move(c)) ? TRUE : FALSE;
}

BOOL DrawIconEx(HDC h, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT) {
  Dc* dc = dcOf(h);
  if (dc == nullptr || icon == nullptr) return FALSE;
  if (width == 0) width = GetSystemMetrics(SM_CXICON);
  if (height == 0) height = GetSystemMetrics(SM_CYICON);
  RvGdiCall c = call(*dc, RvGdiOp::Icon);
  c.rect = deviceRect(*dc, RECT{x, y, x + width, y + height});
  c.edge = UINT(reinterpret_cast<uintptr_t>(icon));
  return record(h, std::move(c)) ? TRUE : FALSE;
}

BOOL DrawIcon(HDC h, int x, int y, HICON icon) { return DrawIconEx(h, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL); }

BOOL StretchBlt(HDC h, int x, int y, int width, int height, HDC source, int sx, int sy, int, int, DWORD rop) {
  Dc* dc = dcOf(h);
  Dc* src = dcOf(source);
  if (dc == nullptr || src == nullptr || src->target == nullptr) return FALSE;
  RvGdiCall c = call(*dc, RvGdiOp::Blt);
  c.rect = deviceRect(*dc, RECT{x, y, x + width, y + height});
  c.points.push_back(devicePoint(*src, POINT{sx, sy}));
  c.flags = rop;
  // A snapshot: what is drawn on the source later does not change what was copied now.
  c.source = std::make_shared<RvGdiRecording>(*src->target);
  return record(h, std::move(c)) ? TRUE : FALSE;
}

BOOL BitBlt(HDC h, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  if (source == nullptr) return PatBlt(h, x, y, width, height, rop);
  return StretchBlt(h, x, y, width, height, source, sx, sy, width, height, rop);
}

BOOL TransparentBlt(HDC h, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh, UINT) {
  return StretchBlt(h, x, y, width, height, source, sx, sy, sw, sh, SRCCOPY);
}

BOOL PatBlt(HDC h, int x, int y, int width, int height, DWORD rop) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  RvGdiCall c = call(*dc, RvGdiOp::PatBlt);
  c.rect = deviceRect(*dc, RECT{x, y, x + width, y + height});
  c.flags = rop;
  if (rop == BLACKNESS) c.brushColor = 0;
  if (rop == WHITENESS) c.brushColor = 0xFFFFFF;
  return record(h, std::move(c)) ? TRUE : FALSE;
}

namespace rv::wnd {
// An image of an image list drawn at a rectangle.
BOOL recordImage(HDC h, RECT r, uintptr_t list, int index, COLORREF color) {
  Dc* dc = dcOf(h);
  if (dc == nullptr) return FALSE;
  RvGdiCall c = call(*dc, RvGdiOp::Image);
  c.rect = deviceRect(*dc, r);
  c.edge = UINT(list);
  c.flags = UINT(index);
  c.brushColor = color;
  return record(h, std::move(c)) ? TRUE : FALSE;
}
}  // namespace rv::wnd

// ---------------------------------------------------------------------------------------------------------
// System colours.

DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_SCROLLBAR: return RGB(200, 200, 200);
    case COLOR_BACKGROUND: return RGB(0, 128, 128);
    case COLOR_ACTIVECAPTION: return RGB(10, 36, 106);
    case COLOR_INACTIVECAPTION: return RGB(128, 128, 128);
    case COLOR_MENU: return RGB(212, 208, 200);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_MENUTEXT: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_CAPTIONTEXT: return RGB(255, 255, 255);
    case COLOR_ACTIVEBORDER: return RGB(212, 208, 200);
    case COLOR_INACTIVEBORDER: return RGB(212, 208, 200);
    case COLOR_APPWORKSPACE: return RGB(128, 128, 128);
    case COLOR_HIGHLIGHT: return RGB(10, 36, 106);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(212, 208, 200);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_INACTIVECAPTIONTEXT: return RGB(212, 208, 200);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(64, 64, 64);
    case COLOR_3DLIGHT: return RGB(212, 208, 200);
    case COLOR_INFOTEXT: return RGB(0, 0, 0);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    case COLOR_HOTLIGHT: return RGB(0, 0, 128);
    default: return 0;
  }
}

HBRUSH GetSysColorBrush(int index) {
  Gdi& g = gdi();
  auto it = g.sysBrushes.find(index);
  if (it != g.sysBrushes.end()) return it->second;
  GdiObject o;
  o.type = OBJ_BRUSH;
  o.stock = true;
  o.brush = LOGBRUSH{BS_SOLID, GetSysColor(index), 0};
  HGDIOBJ h = newObject(o);
  g.sysBrushes[index] = h;
  return h;
}

std::vector<std::u16string> rvGdiTexts(const RvGdiRecording& recording) {
  std::vector<std::u16string> texts;
  for (const auto& c : recording.calls) {
    if (c.op == RvGdiOp::Text) texts.push_back(c.text);
  }
  return texts;
}

// ---------------------------------------------------------------------------------------------------------
// Window device contexts.

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
  rv::wnd::Window* w = rv::wnd::find(window);
  if (w == nullptr || paint == nullptr) return nullptr;
  w->invalid = false;
  HDC dc = rv::wnd::windowDc(window, true);
  *paint = PAINTSTRUCT{};
  paint->hdc = dc;
  paint->fErase = TRUE;
  GetClientRect(window, &paint->rcPaint);
  SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint == nullptr) return FALSE;
  return DeleteDC(paint->hdc);
}

HDC GetDC(HWND window) {
  if (window == nullptr) return CreateCompatibleDC(nullptr);
  return rv::wnd::windowDc(window, false);
}

HDC GetWindowDC(HWND window) { return GetDC(window); }

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }
