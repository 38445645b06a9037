// Device contexts and drawing objects of the MFC stand-in.
#include <map>
#include <utility>
#include <memory>

#include "afxwin.h"

// Wraps GDI handles and device contexts in C++ objects and draws through them. A handle with an
// object of its own is released by that object, while FromHandle lends out wrappers that do not
// own what they hold. Selecting an object into a context returns the previous one as such a
// wrapper, ready to be selected back. Paint, client and window contexts pair each acquiring call
// with its release, and a paint context can stand on a borrowed print context instead. Window
// printing sends messages down the child tree with one shared context.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CDC, CObject)

HDC rvAfxPrintDc();

namespace {

// Wrappers that FromHandle makes for handles without an object, by handle, kept for the process as MFC
// keeps its temporary maps until idle time.
template <class T, class H>
T* wrapperOf(H handle) {
  // The map is allocated and not freed, so wrappers stay usable even while other statics are
  // destroyed. One handle gives the same pointer on each call, and callers must not delete it.
  static auto* map = new std::map<H, std::unique_ptr<T>>();
  auto& slot = (*map)[handle];
  if (!slot) {
    slot = std::make_unique<T>();
    slot->Attach(handle);
  }
  return slot.get();
}

}  // namespace

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (object == nullptr) return FALSE;
  m_hObject = object;
  return TRUE;
}

// The handle is cleared even when the system call fails, so a second call returns FALSE instead of
// deleting twice.
BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  BOOL ok = ::DeleteObject(m_hObject);
  m_hObject = nullptr;
  return ok;
}

namespace {
// The wrappers of handles that FromHandle hands out must never delete what they wrap.
struct BrushWrapper : CBrush {
  // Runs before the base destructors, which then find no handle left to delete.
  ~BrushWrapper() override { Detach(); }
};
struct FontWrapper : CFont {
  ~FontWrapper() override { Detach(); }
};
struct PenWrapper : CPen {
  ~PenWrapper() override { Detach(); }
};
struct BitmapWrapper : CBitmap {
  ~BitmapWrapper() override { Detach(); }
};
}  // namespace

CBrush* CBrush::FromHandle(HBRUSH brush) { return brush == nullptr ? nullptr : wrapperOf<BrushWrapper>(brush); }
CPen* CPen::FromHandle(HPEN pen) { return pen == nullptr ? nullptr : wrapperOf<PenWrapper>(pen); }
CFont* CFont::FromHandle(HFONT font) { return font == nullptr ? nullptr : wrapperOf<FontWrapper>(font); }
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return bitmap == nullptr ? nullptr : wrapperOf<BitmapWrapper>(bitmap); }

// The size is in tenths of a point: 90 gives (90 * 96 + 360) / 720 = 12 in whole numbers, stored
// as -12. A negative height asks for character height rather than cell height.
BOOL CFont::CreatePointFont(int pointSizeTenths, LPCTSTR face, CDC*) {
  LOGFONT f{};
  // Points to pixels at 96 dots per inch.
  f.lfHeight = -LONG((pointSizeTenths * 96 + 360) / 720);
  f.lfWeight = FW_NORMAL;
  f.lfCharSet = DEFAULT_CHARSET;
  CString name(face != nullptr ? face : u"");
  // Stopping at LF_FACESIZE - 1 keeps the last zero of the cleared structure as terminator; longer
  // names are cut.
  for (int i = 0; i < name.GetLength() && i < LF_FACESIZE - 1; ++i) f.lfFaceName[i] = name[i];
  return CreateFontIndirect(&f);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCTSTR face) {
  LOGFONT f{height,    width,   escapement,   orientation,   weight,  italic,         underline,
            strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily, {}};
  CString name(face != nullptr ? face : u"");
  for (int i = 0; i < name.GetLength() && i < LF_FACESIZE - 1; ++i) f.lfFaceName[i] = name[i];
  return CreateFontIndirect(&f);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc != nullptr ? dc->m_hDC : nullptr, width, height));
}

BOOL CBitmap::LoadBitmap(UINT id) { return Attach(::LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id))); }

CSize CBitmap::GetBitmapDimension() const {
  BITMAP bm{};
  GetBitmap(&bm);
  return CSize(bm.bmWidth, bm.bmHeight);
}

// ---------------------------------------------------------------------------------------------------------

namespace {
struct DcWrapper : CDC {
  ~DcWrapper() override { Detach(); }
};
}  // namespace

// Only a context made by CreateCompatibleDC sets m_owned; attached ones are left to whoever
// acquired them.
CDC::~CDC() {
  if (m_owned) DeleteDC();
}

CDC* CDC::FromHandle(HDC dc) { return dc == nullptr ? nullptr : wrapperOf<DcWrapper>(dc); }

BOOL CDC::Attach(HDC dc) {
  if (dc == nullptr) return FALSE;
  m_hDC = m_hAttribDC = dc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  m_owned = false;
  return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (!Attach(::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : nullptr))) return FALSE;
  m_owned = true;
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (m_hDC == nullptr) return FALSE;
  BOOL ok = ::DeleteDC(m_hDC);
  m_hDC = m_hAttribDC = nullptr;
  m_owned = false;
  return ok;
}

// A null result means that nothing was replaced, as when the selection fails.
CPen* CDC::SelectObject(CPen* pen) {
  return CPen::FromHandle(::SelectObject(m_hDC, pen != nullptr ? pen->m_hObject : nullptr));
}

CBrush* CDC::SelectObject(CBrush* brush) {
  return CBrush::FromHandle(::SelectObject(m_hDC, brush != nullptr ? brush->m_hObject : nullptr));
}

CFont* CDC::SelectObject(CFont* font) {
  return CFont::FromHandle(::SelectObject(m_hDC, font != nullptr ? font->m_hObject : nullptr));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  return CBitmap::FromHandle(::SelectObject(m_hDC, bitmap != nullptr ? bitmap->m_hObject : nullptr));
}

CGdiObject* CDC::SelectStockObject(int index) {
  return CBrush::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

int CDC::SelectClipRgn(CRgn* region) {
  ::SelectClipRgn(m_hDC, nullptr);
  // The clip has been reset by now, so intersecting with the region's rectangle sets exactly that
  // rectangle instead of narrowing an older clip.
  if (region == nullptr) return SIMPLEREGION;
  return IntersectClipRect(&region->m_rect);
}

// Fills by drawing no text on an opaque background, which needs no brush. The context keeps the
// new background colour afterwards.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  if (rect == nullptr) return;
  ::SetBkColor(m_hDC, color);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  // Negative sizes reach back from the far edge: with x = 10 and cx = 30 the right edge covers
  // column 39. The top and left strips stop one pixel short, leaving those corners to bottomRight.
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
  SIZE size{};
  ::GetTextExtentPoint32W(m_hDC, text, count, &size);
  return size;
}

CPaintDC::CPaintDC(CWnd* window) : m_window(window != nullptr ? window->m_hWnd : nullptr) {
  // While a print context is set, painting goes there with the whole client area as paint
  // rectangle. BeginPaint is not called, so the destructor must skip EndPaint too.
  if (HDC borrowed = rvAfxPrintDc()) {
    m_borrowed = true;
    Attach(borrowed);
    ::GetClientRect(m_window, &m_ps.rcPaint);
    m_ps.hdc = borrowed;
    return;
  }
  Attach(::BeginPaint(m_window, &m_ps));
}

CPaintDC::~CPaintDC() {
  if (m_borrowed) {
    Detach();
    return;
  }
  ::EndPaint(m_window, &m_ps);
  Detach();
}

CClientDC::CClientDC(CWnd* window) : m_window(window != nullptr ? window->m_hWnd : nullptr) {
  Attach(::GetDC(m_window));
}

CClientDC::~CClientDC() { ::ReleaseDC(m_window, Detach()); }

// ---------------------------------------------------------------------------------------------------------
// Window drawing.

CDC* CWnd::GetDC() {
  // The caller gets a heap object and must hand it to ReleaseDC of the same window, which deletes
  // it. A wrapper from FromHandle must not go there.
  auto* dc = new CDC();
  dc->Attach(::GetDC(m_hWnd));
  return dc;
}

int CWnd::ReleaseDC(CDC* dc) {
  if (dc == nullptr) return 0;
  int result = ::ReleaseDC(m_hWnd, dc->Detach());
  delete dc;
  return result;
}

HDC CWnd::rvDcHandle(CDC* dc) { return dc != nullptr ? dc->m_hDC : nullptr; }

void CWnd::Print(CDC* dc, DWORD flags) const {
  if (dc == nullptr) return;
  HDC h = dc->m_hDC;
  if ((flags & PRF_ERASEBKGND) != 0) SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(h), 0);
  // The background was requested by its own message above, so its flag is removed here.
  SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(h), flags & ~DWORD(PRF_ERASEBKGND));
  if ((flags & PRF_CHILDREN) == 0) return;
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    RECT r;
    ::GetWindowRect(child, &r);
    // The child's corner in this window's client area becomes the drawing origin. Offsets add up
    // in nested calls: a child at 10,20 holding one at 5,5 draws the latter at 15,25. RestoreDC
    // undoes the shift before the next sibling.
    POINT origin{r.left, r.top};
    ::ScreenToClient(m_hWnd, &origin);
    int saved = ::SaveDC(h);
    ::OffsetViewportOrgEx(h, origin.x, origin.y, nullptr);
    if (CWnd* c = FromHandle(child)) c->Print(dc, flags | PRF_ERASEBKGND);
    ::RestoreDC(h, saved);
  }
}

// The window stores just the handle, so the font must outlive its use there.
void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr), redraw);
}

// Returns a wrapper of the handle, not the object given to SetFont; null when the window reports
// no font.
CFont* CWnd::GetFont() const { return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))); }
