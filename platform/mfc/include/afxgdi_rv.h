/*
 * Wraps drawing-object handles and device-context handles in C++ objects whose inline methods
 * forward to the global windows.h functions of the same purpose. A drawing object gets its handle
 * through Attach, is selected into a context, and gives the handle up in its destructor or through
 * Detach. Drawing calls pass the context's m_hDC, and rvPicture reads back what was recorded for
 * that context or for a bitmap. The paint, client and window contexts tie a context to one window
 * for the lifetime of the object.
 */
#pragma once
// Device contexts and drawing objects of the MFC stand-in over the recording device contexts of
// windows.h (rvgdi.h): what is drawn is recorded, and the record can be rendered to a PNG picture.
#include "afxwnd_rv.h"
#include <utility>

#include "rvgdi.h"

// Holds one handle and calls DeleteObject on destruction, so a handle stored here must not be
// deleted by other code as well. Copying is disabled because two copies would each try to delete
// the same handle.
class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)

public:
  CGdiObject() = default;
  ~CGdiObject() override { DeleteObject(); }
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  HGDIOBJ m_hObject = nullptr;
  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ object);
  // Returns the handle and leaves null behind in one step, so the destructor no longer has it to
  // delete and the caller becomes responsible for it.
  HGDIOBJ Detach() { return std::exchange(m_hObject, nullptr); }
  BOOL DeleteObject();
  int GetObject(int size, LPVOID buffer) const { return ::GetObjectW(m_hObject, size, buffer); }
  BOOL CreateStockObject(int index) { return Attach(::GetStockObject(index)); }
};

// Has no DECLARE_DYNAMIC of its own, and neither do the brush, font, bitmap and region classes:
// their run-time class is CGdiObject's, so IsKindOf cannot tell a pen from a brush.
class CPen : public CGdiObject {
public:
  CPen() = default;
  // The result of CreatePen is dropped here. A caller that must know whether it worked can
  // construct an empty pen and call CreatePen itself.
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
  static CPen* FromHandle(HPEN pen);
  operator HPEN() const { return m_hObject; }
};

class CBrush : public CGdiObject {
public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
  BOOL CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
  // Reads the system colour once, at the call. The result is an ordinary solid brush that does not
  // follow a later change of that colour.
  BOOL CreateSysColorBrush(int index) { return Attach(::CreateSolidBrush(::GetSysColor(index))); }
  static CBrush* FromHandle(HBRUSH brush);
  operator HBRUSH() const { return m_hObject; }
};

class CFont : public CGdiObject {
public:
  BOOL CreateFontIndirect(const LOGFONT* font) { return Attach(::CreateFontIndirectW(font)); }
  // The size is in tenths of a point: 90 asks for a 9-point font.
  BOOL CreatePointFont(int pointSizeTenths, LPCTSTR face, CDC* dc = nullptr);
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, LPCTSTR face);
  // The result is the byte count from GetObject, not a plain TRUE, so test it against zero.
  int GetLogFont(LOGFONT* font) const { return GetObject(sizeof(LOGFONT), font); }
  static CFont* FromHandle(HFONT font);
  operator HFONT() const { return m_hObject; }
};

class CBitmap : public CGdiObject {
public:
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bits, const void* data) {
    return Attach(::CreateBitmap(width, height, planes, bits, data));
  }
  BOOL LoadBitmap(UINT id);
  int GetBitmap(BITMAP* bm) const { return GetObject(sizeof(BITMAP), bm); }
  CSize GetBitmapDimension() const;
  static CBitmap* FromHandle(HBITMAP bitmap);
  operator HBITMAP() const { return m_hObject; }
  // What was drawn on the bitmap.
  const RvGdiRecording* rvPicture() const { return ::rvBitmapPicture(m_hObject); }
};

// A region here is a single rectangle held in m_rect. Neither create method sets m_hObject, so the
// handle says nothing about whether the region has been filled.
class CRgn : public CGdiObject {
public:
  BOOL CreateRectRgn(int l, int t, int r, int b) {
    m_rect = CRect(l, t, r, b);
    return TRUE;
  }
  // The null test comes first and short-circuits: a null rectangle gives FALSE and leaves m_rect
  // as it was.
  BOOL CreateRectRgnIndirect(LPCRECT rect) {
    return rect != nullptr && CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
  }
  CRect m_rect;
};

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)

public:
  CDC() = default;
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  HDC m_hDC = nullptr;
  // The inline queries below, such as GetTextColor and GetClipBox, read m_hDC and not this handle.
  HDC m_hAttribDC = nullptr;
  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  static CDC* FromHandle(HDC dc);
  BOOL Attach(HDC dc);
  HDC Detach();
  BOOL CreateCompatibleDC(CDC* dc);
  BOOL DeleteDC();
  CWnd* GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }
  // What this context has drawn into (its window's or its bitmap's picture).
  const RvGdiRecording* rvPicture() const { return ::rvDcPicture(m_hDC); }

  // As in MFC, these overloads return the object selected before. Select that one again before the
  // new object goes out of scope, because its destructor deletes the handle while the context
  // would still be using it.
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectStockObject(int index);
  // For raw handles: the previous handle comes back as it is, without a wrapper object.
  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  CFont* GetCurrentFont() const { return CFont::FromHandle(::GetCurrentObject(m_hDC, OBJ_FONT)); }
  int SaveDC() { return ::SaveDC(m_hDC); }
  BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

  COLORREF SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int GetBkMode() const { return ::GetBkMode(m_hDC); }
  UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
  // Returns the previous origin. It starts as zeros, so a call that fails without writing it
  // yields (0, 0).
  CPoint SetViewportOrg(int x, int y) {
    POINT old{};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return old;
  }
  CPoint GetViewportOrg() const {
    POINT p{};
    ::GetViewportOrgEx(m_hDC, &p);
    return p;
  }
  // Moves relative to the current origin and returns the one before the move: from (10, 20), an
  // offset of 5, -5 returns (10, 20) and leaves (15, 15).
  CPoint OffsetViewportOrg(int dx, int dy) {
    POINT old{};
    ::OffsetViewportOrgEx(m_hDC, dx, dy, &old);
    return old;
  }
  // Can only narrow the clip area, never widen it. Bracket it with SaveDC and RestoreDC to get the
  // wider area back.
  int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
  int IntersectClipRect(LPCRECT r) { return ::IntersectClipRect(m_hDC, r->left, r->top, r->right, r->bottom); }
  int SelectClipRgn(CRgn* region);
  int GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }

  // A null brush is passed on as a null handle instead of being dereferenced. The rectangle is not
  // checked here.
  void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush != nullptr ? HBRUSH(*brush) : nullptr); }
  void FillSolidRect(LPCRECT rect, COLORREF color);
  // Takes a position and a size, unlike the edges of Rectangle: 10, 20, 30, 40 spans x 10 to 40
  // and y 20 to 60.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FrameRect(LPCRECT rect, CBrush* brush) { ::FrameRect(m_hDC, rect, brush != nullptr ? HBRUSH(*brush) : nullptr); }
  void InvertRect(LPCRECT rect) { ::InvertRect(m_hDC, rect); }
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(LPCRECT r) { return ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
  // The corner values are the width and height of the corner ellipse, not radii: (8, 8) rounds
  // with a radius of 4.
  BOOL RoundRect(LPCRECT r, POINT corner) {
    return ::RoundRect(m_hDC, r->left, r->top, r->right, r->bottom, corner.x, corner.y);
  }
  BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
  BOOL Ellipse(LPCRECT r) { return ::Ellipse(m_hDC, r->left, r->top, r->right, r->bottom); }
  BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
  BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
  CPoint MoveTo(int x, int y) {
    POINT old{};
    ::MoveToEx(m_hDC, x, y, &old);
    return old;
  }
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }

  BOOL TextOut(int x, int y, LPCTSTR text, int count) { return ::TextOutW(m_hDC, x, y, text, count); }
  BOOL TextOut(int x, int y, const CString& text) { return ::TextOutW(m_hDC, x, y, text, text.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, LPINT dx = nullptr) {
    return ::ExtTextOutW(m_hDC, x, y, options, rect, text, UINT(text.GetLength()), dx);
  }
  // A count of -1 means the text is null-terminated. The rectangle is not const because
  // DT_CALCRECT makes the call write the measured size into it instead of drawing.
  int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format) {
    return ::DrawTextW(m_hDC, text, count, rect, format);
  }
  int DrawText(const CString& text, LPRECT rect, UINT format) {
    return ::DrawTextW(m_hDC, text, text.GetLength(), rect, format);
  }
  CSize GetTextExtent(LPCTSTR text, int count) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
  CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
  BOOL GetTextMetrics(LPTEXTMETRIC metrics) const { return ::GetTextMetricsW(m_hDC, metrics); }
  BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
  void DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
  BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state) { return ::DrawFrameControl(m_hDC, rect, type, state); }
  BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
  BOOL DrawIcon(POINT p, HICON icon) { return ::DrawIcon(m_hDC, p.x, p.y, icon); }
  // A null source becomes a null handle, which suits only raster operations that read no source
  // pixels.
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, source != nullptr ? source->m_hDC : nullptr, sx, sy, rop);
  }
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw, int sh, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, source != nullptr ? source->m_hDC : nullptr, sx, sy, sw, sh, rop);
  }
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop) { return ::PatBlt(m_hDC, x, y, width, height, rop); }

protected:
  bool m_owned = false;  // made by CreateCompatibleDC: deleted with the object
};

// Covers one paint cycle, from construction to destruction, so it belongs on the stack of a paint
// handler.
class CPaintDC : public CDC {
public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC() override;
  // A member because EndPaint needs the same structure that BeginPaint filled.
  PAINTSTRUCT m_ps{};

private:
  HWND m_window;
  bool m_borrowed = false;  // the paint came with a device context (WM_PRINTCLIENT)
};

class CClientDC : public CDC {
public:
  explicit CClientDC(CWnd* window);
  ~CClientDC() override;

private:
  HWND m_window;
};

// Adds nothing to CClientDC, so the origin and drawing area are the ones that base sets up.
class CWindowDC : public CClientDC {
public:
  explicit CWindowDC(CWnd* window) : CClientDC(window) {}
};
