// The bitmap button: images with a transparent colour found by the corners' vote and a gray disabled copy,
// classic borders, mouse tracking, auto repeat, keyboard checking and radio groups.
#include "RvUiBitmapButton.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rvbsServices.h"
#include "uxtheme.h"

// Turns an owner-drawn Windows button into a push button, check box or radio button that keeps its
// own state and paints itself. InitStyle reads the wanted kind from the window style before
// BS_OWNERDRAW replaces it; after that m_checked holds the check, not the system control. The
// setters copy bitmaps or icons into image slots. Mouse, key and check handlers change flags such
// as m_pushed, m_highlighted and m_checked, then call redraw, which paints at once through
// DrawItem. Commands reach the owner or parent as WM_COMMAND, and radio buttons find their
// neighbours through the dialog's group order.
IMPLEMENT_DYNCREATE(CRvUiBitmapButton, CButton)

int CRvUiBitmapButton::m_bWinXPTheme = 0;

namespace rvui_button {

constexpr UINT_PTR kRepeatTimer = 1;
constexpr int kTextInset = 5;
constexpr int kGrayLift = 17;
constexpr UINT kPickBitmap = 5005;

// The system colours the buttons draw with, read once when the module loads.
struct Colors {
  COLORREF face = GetSysColor(COLOR_BTNFACE);
  COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF text = GetSysColor(COLOR_BTNTEXT);
  COLORREF darkShadow = GetSysColor(COLOR_3DDKSHADOW);
  COLORREF light = GetSysColor(COLOR_3DLIGHT);
  COLORREF grayText = GetSysColor(COLOR_GRAYTEXT);
};

// The colours are read on the first call and kept until the process ends, so a later change of the
// system colours does not reach the buttons.
const Colors& colors() {
  static const Colors c;
  return c;
}

// Works per channel in int, so a falling channel does not wrap. The division truncates towards the
// start colour: 192 to 255 gives 223, while 255 to 192 gives 224.
COLORREF halfway(COLORREF c, COLORREF h) {
  auto mid = [](int a, int b) { return a + (b - a) / 2; };
  return RGB(mid(GetRValue(c), GetRValue(h)), mid(GetGValue(c), GetGValue(h)), mid(GetBValue(c), GetBValue(h)));
}

// A 32-bit pixel is 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so red and blue change places: pixel
// 0xFF8000 becomes 0x0080FF. Comparing or storing one as the other would swap the colours; pixelOf
// is the way back.
COLORREF pixelColor(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }
uint32_t pixelOf(COLORREF c) { return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c); }

// The pixels of a bitmap that holds them; empty otherwise.
std::vector<uint32_t> pixels(HBITMAP bitmap, BITMAP& bm) {
  if (GetObject(bitmap, sizeof(bm), &bm) == 0 || bm.bmWidth <= 0 || bm.bmHeight <= 0) return {};
  // One uint32_t per pixel, with rows one after another, so pixel (x, y) is at y * width + x. This
  // counts on 32 bits per pixel. The caller also uses the size left in bm.
  std::vector<uint32_t> bits(size_t(bm.bmWidth) * size_t(bm.bmHeight));
  if (GetBitmapBits(bitmap, LONG(bits.size() * sizeof(uint32_t)), bits.data()) == 0) return {};
  return bits;
}

// Shrinks the caller's rectangle by one pixel after drawing, so that a second call draws its frame
// just inside the first.
void edge(CDC* dc, CRect& r, COLORREF topLeft, COLORREF bottomRight) {
  dc->Draw3dRect(&r, topLeft, bottomRight);
  r.DeflateRect(1, 1);
}

}  // namespace rvui_button

BEGIN_MESSAGE_MAP(CRvUiBitmapButton, CButton)
ON_WM_GETDLGCODE()
ON_WM_ERASEBKGND()
ON_WM_CANCELMODE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_SETCURSOR()
ON_WM_ENABLE()
ON_WM_SIZE()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDBLCLK()
ON_WM_TIMER()
ON_WM_MOVE()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(BM_GETCHECK, OnGetCheck)
ON_MESSAGE(BM_SETCHECK, OnSetCheck)
END_MESSAGE_MAP()

CRvUiBitmapButton::CRvUiBitmapButton() {
  m_toolTip.Create(this, TTS_ALWAYSTIP);
  EnableWinXPTheme(TRUE);
}

CRvUiBitmapButton::~CRvUiBitmapButton() {
  CleanUp();
  m_toolTip.DestroyWindow();
}

// The flag is static, so all buttons share it, and the constructor sets it again through this
// call. It stays on only if theme data for BUTTON can be opened; the result tells which look is in
// force.
BOOL CRvUiBitmapButton::EnableWinXPTheme(BOOL on) {
  m_bWinXPTheme = on;
  if (!on) return FALSE;
  HTHEME theme = OpenThemeData(nullptr, u"BUTTON");
  if (theme == nullptr) m_bWinXPTheme = FALSE;
  else CloseThemeData(theme);
  return m_bWinXPTheme;
}

void CRvUiBitmapButton::CleanUp() {
  m_imageWidth = m_imageHeight = 0;
  for (auto& list : m_images) list.DeleteImageList();
}

// Each set takes three slots in a row: the image, its hot version and its disabled copy. The loops
// here and the first + i indexing in SetImageInternal depend on that order.
void CRvUiBitmapButton::ClearImages(BOOL checked) {
  int first = checked ? kRvUiImageChecked : kRvUiImageNormal;
  for (int i = first; i < first + 3; ++i) m_images[i].DeleteImageList();
  m_imageWidth = m_imageHeight = 0;
}

// Only sets flags and never clears them, so a second pass over a style that is already
// BS_OWNERDRAW ends in the default case and changes nothing.
void CRvUiBitmapButton::InitStyle(DWORD style) {
  switch (style & 0x0F) {
    case BS_CHECKBOX: m_checkBox = TRUE; break;
    case BS_AUTOCHECKBOX: m_checkBox = m_autoCheck = TRUE; break;
    case BS_RADIOBUTTON: m_radio = TRUE; break;
    case BS_AUTORADIOBUTTON: m_radio = m_autoCheck = TRUE; break;
    default: return;
  }
  // BS_CENTER is BS_LEFT and BS_RIGHT together, so it also serves as the mask for both bits. With
  // neither bit set, m_textAlign keeps its value.
  DWORD align = style & BS_CENTER;
  if (align == BS_LEFT) m_textAlign = 0;
  else if (align == BS_RIGHT) m_textAlign = 1;
  else if (align == BS_CENTER) m_textAlign = 2;
}

void CRvUiBitmapButton::PreSubclassWindow() {
  InitStyle(GetStyle());
  // The button type is a number in the low four bits, not a set of flags, so the old type must be
  // cleared before BS_OWNERDRAW goes in. InitStyle has to run first, because the original type is
  // lost here.
  ModifyStyle(0x0F | BS_DEFPUSHBUTTON, BS_OWNERDRAW);
}

BOOL CRvUiBitmapButton::PreCreateWindow(CREATESTRUCT& cs) {
  InitStyle(cs.style);
  cs.style = (cs.style & ~DWORD(0x0F)) | BS_OWNERDRAW;
  return CButton::PreCreateWindow(cs);
}

// ---------------------------------------------------------------------------------------------------------
// Images.

COLORREF CRvUiBitmapButton::GetTransColor(HBITMAP bitmap) {
  BITMAP bm{};
  std::vector<uint32_t> bits = rvui_button::pixels(bitmap, bm);
  if (bits.empty()) return 0;
  size_t w = size_t(bm.bmWidth), h = size_t(bm.bmHeight);
  std::array<COLORREF, 4> corners = {rvui_button::pixelColor(bits[0]), rvui_button::pixelColor(bits[w - 1]),
                                     rvui_button::pixelColor(bits[(h - 1) * w]),
                                     rvui_button::pixelColor(bits[(h - 1) * w + w - 1])};
  // Each corner scores one for every other corner of the same colour, and the strict comparison
  // lets the earlier corner win a tie. Corners A, B, C, B score 0, 1, 0, 1, so B wins; four
  // different corners all score 0 and the top left one is taken.
  int best = 0, bestCount = -1;
  for (int i = 0; i < 4; ++i) {
    int count = 0;
    for (int j = 0; j < 4; ++j) count += j != i && corners[size_t(j)] == corners[size_t(i)] ? 1 : 0;
    if (count > bestCount) best = i, bestCount = count;
  }
  return corners[size_t(best)];
}

COLORREF CRvUiBitmapButton::GetGrayColor(COLORREF color, COLORREF transparent) {
  // The transparent colour passes through unchanged, otherwise CreateMyDisable could no longer
  // mask it out of the gray copy.
  if (color == transparent) return color;
  // Weighted brightness, lifted a little and capped at 255. Pure red gives 30 * 255 / 100 = 76,
  // then 93 with the lift; white would reach 272 and is held at 255.
  int gray = std::min(
      255, (30 * GetRValue(color) + 59 * GetGValue(color) + 11 * GetBValue(color)) / 100 + rvui_button::kGrayLift);
  return RGB(gray, gray, gray);
}

// Needs m_transparentColor to belong to this bitmap already, both for the graying and for the
// mask. An unreadable bitmap leaves the disabled slot empty, and OnDraw then draws no image for
// it.
void CRvUiBitmapButton::CreateMyDisable(HBITMAP bitmap, BOOL checked) {
  CImageList& list = m_images[checked ? kRvUiImageCheckedDisabled : kRvUiImageDisabled];
  list.DeleteImageList();
  BITMAP bm{};
  std::vector<uint32_t> bits = rvui_button::pixels(bitmap, bm);
  if (bits.empty()) return;
  for (uint32_t& p : bits) p = rvui_button::pixelOf(GetGrayColor(rvui_button::pixelColor(p), m_transparentColor));
  HBITMAP gray = ::CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 32, bits.data());
  list.Create(bm.bmWidth, bm.bmHeight, ILC_COLOR32 | ILC_MASK, 1, 1);
  // The image list takes a copy of the pixels, which is why the temporary bitmap can be deleted
  // right after.
  ImageList_AddMasked(list, gray, m_transparentColor);
  ::DeleteObject(gray);
}

BOOL CRvUiBitmapButton::SetImageInternal(HBITMAP bitmap, BOOL autoDestroy, HBITMAP hotBitmap, BOOL checked) {
  ClearImages(checked);
  int first = checked ? kRvUiImageChecked : kRvUiImageNormal;
  BITMAP bm{};
  // Without a readable main bitmap nothing is loaded, not even the hot one, so a null bitmap
  // serves to clear the set. Handles passed with autoDestroy are still deleted below.
  if (bitmap != nullptr && GetObject(bitmap, sizeof(bm), &bm) != 0) {
    HBITMAP sources[2] = {bitmap, hotBitmap};
    for (int i = 0; i < 2; ++i) {
      BITMAP b{};
      if (sources[i] == nullptr || GetObject(sources[i], sizeof(b), &b) == 0) continue;
      m_transparentColor = GetTransColor(sources[i]);
      m_images[first + i].Create(b.bmWidth, b.bmHeight, ILC_COLOR32 | ILC_MASK, 1, 1);
      ImageList_AddMasked(m_images[first + i], sources[i], m_transparentColor);
    }
    m_imageWidth = bm.bmWidth;
    m_imageHeight = bm.bmHeight;
    // The loop leaves the hot bitmap's colour here if there was one. The main bitmap's colour has
    // to be back before the gray copy is made from it.
    m_transparentColor = GetTransColor(bitmap);
    CreateMyDisable(bitmap, checked);
  }
  // The slots hold copies, so the sources are no longer needed. Without autoDestroy the caller
  // keeps ownership of both handles.
  if (autoDestroy) {
    if (bitmap != nullptr) ::DeleteObject(bitmap);
    if (hotBitmap != nullptr) ::DeleteObject(hotBitmap);
  }
  redraw();
  return TRUE;
}

BOOL CRvUiBitmapButton::SetImageInternal(HICON icon, BOOL autoDestroy, HICON hotIcon, BOOL checked) {
  ClearImages(checked);
  int first = checked ? kRvUiImageChecked : kRvUiImageNormal;
  constexpr int kIconSize = 16;
  HICON sources[2] = {icon, hotIcon};
  for (int i = 0; i < 2; ++i) {
    if (sources[i] == nullptr) continue;
    m_images[first + i].Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 1, 1);
    m_images[first + i].Add(sources[i]);
  }
  if (icon != nullptr) {
    m_imageWidth = m_imageHeight = kIconSize;
    m_images[first + 2].Create(kIconSize, kIconSize, ILC_COLOR32 | ILC_MASK, 1, 1);
    // The disabled slot is made from a single colour taken from the normal slot, so that slot must
    // be filled first. CLR_NONE equals no RGB value, which means no colour is exempt from graying.
    rvImageListAddColor(m_images[first + 2], GetGrayColor(rvImageColor(m_images[first], 0), CLR_NONE));
  }
  if (autoDestroy) {
    if (icon != nullptr) ::DestroyIcon(icon);
    if (hotIcon != nullptr) ::DestroyIcon(hotIcon);
  }
  redraw();
  return TRUE;
}

BOOL CRvUiBitmapButton::SetImageInternal(UINT bitmapId, UINT hotBitmapId, BOOL checked) {
  HINSTANCE resources = AfxGetResourceHandle();
  HBITMAP bitmap = bitmapId != 0 ? ::LoadBitmapW(resources, MAKEINTRESOURCEW(bitmapId)) : nullptr;
  HBITMAP hot = hotBitmapId != 0 ? ::LoadBitmapW(resources, MAKEINTRESOURCEW(hotBitmapId)) : nullptr;
  // The bitmaps were loaded here, so they are handed over with autoDestroy set and do not outlive
  // the call. An id of 0 means no image.
  return SetImageInternal(bitmap, TRUE, hot, checked);
}

BOOL CRvUiBitmapButton::SetImage(LPCTSTR bitmapName) {
  // A null name removes the normal set, whereas SetCheckedImage returns FALSE for null and leaves
  // its set alone.
  if (bitmapName == nullptr) {
    ClearImages(FALSE);
    redraw();
    return TRUE;
  }
  return SetImageInternal(::LoadBitmapW(AfxGetResourceHandle(), bitmapName), TRUE, nullptr, FALSE);
}
BOOL CRvUiBitmapButton::SetImage(HICON icon, BOOL autoDestroy, HICON hotIcon) {
  return SetImageInternal(icon, autoDestroy, hotIcon, FALSE);
}
BOOL CRvUiBitmapButton::SetImage(HBITMAP bitmap, BOOL autoDestroy, HBITMAP hotBitmap, BOOL) {
  return SetImageInternal(bitmap, autoDestroy, hotBitmap, FALSE);
}
BOOL CRvUiBitmapButton::SetImage(UINT bitmapId, UINT hotBitmapId) {
  return SetImageInternal(bitmapId, hotBitmapId, FALSE);
}
BOOL CRvUiBitmapButton::SetCheckedImage(LPCTSTR bitmapName) {
  if (bitmapName == nullptr) return FALSE;
  return SetImageInternal(::LoadBitmapW(AfxGetResourceHandle(), bitmapName), TRUE, nullptr, TRUE);
}
BOOL CRvUiBitmapButton::SetCheckedImage(HBITMAP bitmap, BOOL autoDestroy, HBITMAP hotBitmap, BOOL) {
  return SetImageInternal(bitmap, autoDestroy, hotBitmap, TRUE);
}
BOOL CRvUiBitmapButton::SetCheckedImage(UINT bitmapId, UINT hotBitmapId) {
  return SetImageInternal(bitmapId, hotBitmapId, TRUE);
}

// Splits a caption of the form image|text at the first bar: "OPEN|Open file" loads the bitmap OPEN
// and leaves "Open file" as both caption and tooltip. Later bars stay in the text. Without a bar
// nothing changes and the result is FALSE.
BOOL CRvUiBitmapButton::AutoLoad() {
  CString caption;
  GetWindowText(caption);
  int bar = caption.Find(u'|');
  if (bar < 0) return FALSE;
  CString name = caption.Left(bar);
  CString text = caption.Mid(bar + 1);
  SetWindowText(text.GetString());
  SetImage(name.GetString());
  SetTooltip(text.GetString());
  return TRUE;
}

BOOL CRvUiBitmapButton::loadCoreImage(UINT bitmapId) {
  CString caption;
  GetWindowText(caption);
  HINSTANCE previous = AfxGetResourceHandle();
  // LoadBitmapW takes its module from the current resource handle, so that is switched just for
  // the load. It must be put back, or later resource lookups would go to the wrong module.
  AfxSetResourceHandle(rvbsGetInstance());
  SetImageInternal(bitmapId, 0, FALSE);
  AfxSetResourceHandle(previous);
  SetTooltip(caption.GetString());
  return TRUE;
}

BOOL CRvUiPickButton::AutoLoad() { return loadCoreImage(rvui_button::kPickBitmap); }

// ---------------------------------------------------------------------------------------------------------
// Look.

void CRvUiBitmapButton::SetFaceColor(COLORREF color, BOOL redrawNow) {
  m_faceColor = color;
  if (redrawNow) redraw();
}

void CRvUiBitmapButton::EnableMenuFont(BOOL, BOOL redrawNow) {
  m_font = nullptr;  // the shared menu font is never made: the default GUI font draws
  if (redrawNow) redraw();
}

void CRvUiBitmapButton::SetTooltip(LPCTSTR text) {
  // Null only switches the tip off; the tool stays registered. Clearing m_toolTipActive matters as
  // well, because OnMouseMove would otherwise activate the tip again.
  if (text == nullptr) {
    m_toolTip.Activate(FALSE);
    m_toolTipActive = FALSE;
    return;
  }
  if (m_toolTip.GetToolCount() == 0) m_toolTip.AddTool(this, text);
  else m_toolTip.UpdateTipText(text, this);
  m_toolTipText = text;
  m_toolTip.Activate(TRUE);
  m_toolTipActive = TRUE;
}

// Does nothing before the window exists, so setters may run earlier. UpdateWindow paints before
// returning, so callers must have their flags in the final state first.
void CRvUiBitmapButton::redraw() {
  if (m_hWnd != nullptr) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

CWnd* CRvUiBitmapButton::commandTarget() {
  CWnd* owner = GetOwner();
  return owner != nullptr ? owner : GetParent();
}

void CRvUiBitmapButton::sendCommand(CWnd* to) {
  // The high word of wParam is 0 for ordinary control ids, which equals BN_CLICKED, so the
  // receiver sees a normal click. SendMessage returns only after the handler has run.
  if (to != nullptr) to->SendMessage(WM_COMMAND, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(m_hWnd));
}

void CRvUiBitmapButton::releaseMouse() {
  // Releases the capture only if this window holds it, so a capture that another window has taken
  // meanwhile is not broken.
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  m_captured = FALSE;
}

// ---------------------------------------------------------------------------------------------------------
// Drawing.

void CRvUiBitmapButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  m_focused = (item->itemState & ODS_FOCUS) != 0 ? 1 : 0;
  CRect rect(item->rcItem);
  OnFillBackground(dc, rect);
  // The border call shrinks rect by 2 on every side. OnDraw gets the full item rectangle instead,
  // while the focus frame uses the shrunken one and goes in another 2: for a width of 100 it runs
  // from 4 to 96.
  OnDrawBorder(dc, rect, item->itemState);
  OnDraw(dc, CRect(item->rcItem), item->itemState);
  if (m_focused && m_drawFocus) OnDrawFocusRect(dc, rect);
}

void CRvUiBitmapButton::OnFillBackground(CDC* dc, const CRect& rect) {
  if (m_transparent) {
    DrawParentBackground(this, dc, const_cast<CRect*>(&rect));
  } else {
    dc->FillSolidRect(&rect, m_faceColor == CLR_INVALID ? rvui_button::colors().face : m_faceColor);
  }
  if (m_checked && m_highlightChecked && !IsPressed()) HighlightRect(dc, rect, -1, CLR_INVALID);
}

BOOL CRvUiBitmapButton::DrawParentBackground(CWnd* window, CDC* dc, RECT* rect) {
  if (window == nullptr || dc == nullptr) return FALSE;
  if (SUCCEEDED(DrawThemeParentBackground(window->m_hWnd, dc->m_hDC, rect))) return TRUE;
  CWnd* parent = window->GetParent();
  if (parent == nullptr) return FALSE;
  // The parent paints in its own coordinates, so the origin is moved for the call. For a button at
  // (10, 20) the shift is (-10, -20), which brings the parent's pixel (10, 20) to the button's
  // corner. The second shift undoes it for the drawing that follows.
  CPoint origin(0, 0);
  window->MapWindowPoints(parent, &origin, 1);
  dc->OffsetViewportOrg(-origin.x, -origin.y);
  BOOL ok = BOOL(parent->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc->m_hDC)));
  dc->OffsetViewportOrg(origin.x, origin.y);
  return ok;
}

// A percentage of 100 means no change, -1 means halfway to the system highlight colour, and other
// values scale each channel, so 120 is a factor of 1.2.
void CRvUiBitmapButton::HighlightRect(CDC* dc, CRect rect, int percentage, COLORREF transparent) {
  if (percentage == 100 || rect.IsRectEmpty()) return;
  // The surface under the rectangle is the face colour that OnFillBackground put there.
  COLORREF face = m_faceColor == CLR_INVALID ? rvui_button::colors().face : m_faceColor;
  if (face == transparent) return;
  COLORREF lit = percentage == -1 ? rvui_button::halfway(face, rvui_button::colors().highlight)
                                  : PixelAlpha(face, percentage / 100.0, percentage / 100.0, percentage / 100.0);
  dc->FillSolidRect(&rect, lit);
}

int CRvUiBitmapButton::AdjustChannel(int channel, double factor) {
  int v = 0;
  // Multiplying cannot brighten a channel of 0, so a factor above 1 lifts it by that share of 255.
  // With 1.2, 0 becomes 51, 200 becomes 240, and 230 would give 276 and is capped at 255.
  if (channel > 0) v = int(channel * factor + 0.5);
  else if (factor > 1) v = int((factor - 1) * 255 + 0.5);
  return std::min(v, 255);
}

COLORREF CRvUiBitmapButton::PixelAlpha(COLORREF color, double red, double green, double blue) {
  return RGB(AdjustChannel(GetRValue(color), red), AdjustChannel(GetGValue(color), green),
             AdjustChannel(GetBValue(color), blue));
}

BOOL CRvUiBitmapButton::DrawXPTheme(CDC* dc, CRect rect, CRvUiBitmapButton* button, UINT state) {
  if (button == nullptr || button->m_hWnd == nullptr) return FALSE;
  HTHEME theme = OpenThemeData(nullptr, u"BUTTON");
  if (theme == nullptr) return FALSE;
  int part = PBS_NORMAL;
  // The first match wins: disabled, then pressed or checked, then hot, then focused. A button
  // drawn as part of a wider shape, with m_wholeButton off, does not take the disabled look.
  if (!button->IsWindowEnabled() && button->m_wholeButton) part = PBS_DISABLED;
  else if (button->IsPressed() || button->m_checked) part = PBS_PRESSED;
  else if (button->m_highlighted) part = PBS_HOT;
  else if ((state & ODS_FOCUS) != 0) part = PBS_DEFAULTED;
  dc->FillSolidRect(&rect, rvui_button::colors().face);
  CRect drawn = rect;
  // A partial button is drawn wider than its rectangle and clipped back to it, so the side edges
  // fall outside. With margins of 3, a rectangle from 0 to 50 is drawn from -3 to 53 and only 0 to
  // 50 shows.
  if (!button->m_wholeButton) {
    drawn.left -= button->m_themeMargins.left;
    drawn.right += button->m_themeMargins.right;
  }
  DrawThemeBackground(theme, dc->m_hDC, BP_PUSHBUTTON, part, &drawn, &rect);
  CloseThemeData(theme);
  return TRUE;
}

void CRvUiBitmapButton::OnDrawBorder(CDC* dc, CRect& rect, UINT state) { DrawBorder(dc, rect, state); }

void CRvUiBitmapButton::DrawBorder(CDC* dc, CRect& rect, UINT state) {
  const auto& c = rvui_button::colors();
  bool pressed = IsPressed() || (state & ODS_SELECTED) != 0 || m_checked;
  // The order of the tests matters, as DrawXPTheme paints when it is reached. A flat button at
  // rest stops before it and gets no border; under the mouse m_captured lets it through. If the
  // theme cannot be opened, the classic edges below are drawn.
  bool themed = m_bWinXPTheme && (pressed || m_captured || !m_flat) && DrawXPTheme(dc, rect, this, state);
  if (!themed) {
    CRect r = rect;
    if (pressed) {
      rvui_button::edge(dc, r, c.darkShadow, c.highlight);
      if (!m_flat) rvui_button::edge(dc, r, c.shadow, c.light);
    } else if (!m_flat || m_highlighted) {
      rvui_button::edge(dc, r, c.highlight, c.darkShadow);
      if (!m_flat) rvui_button::edge(dc, r, c.light, c.shadow);
    }
  }
  // The same 2 pixels come off whichever border was drawn, even none, so what is placed inside
  // does not jump when the state changes.
  rect.DeflateRect(2, 2);
}

void CRvUiBitmapButton::OnDrawFocusRect(CDC* dc, const CRect& rect) {
  CRect r = rect;
  r.DeflateRect(2, 2);
  CBrush face;
  face.CreateSolidBrush(rvui_button::colors().face);
  // DrawFocusRect inverts what is already there. A solid frame underneath gives the dots an even
  // ground whatever the border or image left behind.
  dc->FrameRect(&r, &face);
  dc->DrawFocusRect(&r);
}

// Leaves the chosen font selected in dc and returns the one that was selected before.
CFont* CRvUiBitmapButton::SelectFont(CDC* dc) {
  HGDIOBJ font = m_font != nullptr ? HGDIOBJ(m_font) : ::GetStockObject(DEFAULT_GUI_FONT);
  return CFont::FromHandle(static_cast<HFONT>(dc->SelectObject(font)));
}

void CRvUiBitmapButton::OnDrawText(CDC* dc, const CRect& rect, const CString& text, UINT format, UINT) {
  CRect r = rect;
  dc->DrawText(text.GetString(), text.GetLength(), &r, format);
}

void CRvUiBitmapButton::OnDraw(CDC* dc, const CRect& rect, UINT state) {
  const auto& c = rvui_button::colors();
  CString caption;
  if (!m_imageOnly) GetWindowText(caption);
  bool hasImage =
      m_images[kRvUiImageNormal].GetSafeHandle() != nullptr || m_images[kRvUiImageChecked].GetSafeHandle() != nullptr;
  CRect imageArea = rect, textArea = rect;
  // Only an image together with a caption splits the area. With a rectangle from 0 to 100 and a 16
  // pixel image on the left, the image takes 5 to 21 and the text starts at 21. An image alone is
  // centred in the whole rectangle.
  if (hasImage && !caption.IsEmpty()) {
    if (m_imageRight) {
      imageArea.right -= rvui_button::kTextInset;
      imageArea.left = imageArea.right - m_imageWidth;
      textArea.right = imageArea.left;
    } else {
      imageArea.left += rvui_button::kTextInset;
      imageArea.right = imageArea.left + m_imageWidth;
      textArea.left = imageArea.right;
    }
  }
  if (hasImage) {
    bool disabled = (state & ODS_DISABLED) != 0 || !IsWindowEnabled();
    int slot = kRvUiImageNormal;
    bool checkedSet = m_checked && m_images[kRvUiImageChecked].GetSafeHandle() != nullptr;
    if (disabled && m_grayDisabled) {
      slot = m_checked && m_images[kRvUiImageCheckedDisabled].GetSafeHandle() != nullptr ? kRvUiImageCheckedDisabled
                                                                                         : kRvUiImageDisabled;
    } else {
      int base = checkedSet ? kRvUiImageChecked : kRvUiImageNormal;
      // Without a hot image in the set, the base image is also used while highlighted.
      slot = m_highlighted && m_images[base + 1].GetSafeHandle() != nullptr ? base + 1 : base;
    }
    int x = imageArea.left + (imageArea.Width() - m_imageWidth) / 2;
    // An image taller than the area starts at the top instead of being centred at a negative
    // offset: in an area 30 high, 16 gives an offset of 7 and 40 gives 0.
    int y = imageArea.top + (m_imageHeight <= imageArea.Height() ? (imageArea.Height() - m_imageHeight) / 2 : 0);
    if (m_images[slot].GetSafeHandle() != nullptr) m_images[slot].Draw(dc, 0, CPoint(x, y), ILD_NORMAL);
  }
  if (caption.IsEmpty()) return;
  SelectFont(dc);
  dc->SetBkMode(TRANSPARENT);
  COLORREF text = m_textColor == CLR_INVALID ? c.text : m_textColor;
  if (m_highlighted && m_hotTextColor != CLR_INVALID) text = m_hotTextColor;
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
  if (m_textAlign == 0) format |= DT_LEFT, textArea.OffsetRect(rvui_button::kTextInset, 0);
  else if (m_textAlign == 1) format |= DT_RIGHT, textArea.OffsetRect(-rvui_button::kTextInset, 0);
  else format |= DT_CENTER;
  // Left over from OnSize and settled here, because the font is now selected and the text width is
  // known. The tip appears only if the caption is too wide and so gets cut with an ellipsis.
  if (m_fullTextTipPending) {
    m_fullTextTipPending = FALSE;
    if (dc->GetTextExtent(caption).cx > textArea.Width()) SetTooltip(caption.GetString());
    else SetTooltip(nullptr);
  }
  bool disabled = (state & ODS_DISABLED) != 0 || !IsWindowEnabled();
  if (disabled && m_grayDisabled) {
    // The light copy, one pixel down and right, must come first; the gray text then covers most of
    // it and looks engraved.
    CRect shifted = textArea;
    shifted.OffsetRect(1, 1);
    dc->SetTextColor(c.highlight);
    OnDrawText(dc, shifted, caption, format, state);
    text = c.grayText;
  }
  dc->SetTextColor(text);
  OnDrawText(dc, textArea, caption, format, state);
}

CSize CRvUiBitmapButton::SizeToContent(BOOL calcOnly) {
  CString caption;
  GetWindowText(caption);
  CClientDC dc(this);
  SelectFont(&dc);
  CSize text = caption.IsEmpty() ? CSize(0, 0) : dc.GetTextExtent(caption);
  // Five pixels of margin on each side, plus 10 more in width if there is text. A 60 by 13 caption
  // with a 16 by 16 image gives 96 by 26; the image alone gives 26 by 26.
  CSize size(text.cx + m_imageWidth + 10 + (text.cx > 0 ? 10 : 0), std::max<LONG>(m_imageHeight, text.cy) + 10);
  if (!calcOnly) SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  return size;
}

// ---------------------------------------------------------------------------------------------------------
// Mouse and keyboard.

UINT CRvUiBitmapButton::OnGetDlgCode() { return m_radio ? DLGC_RADIOBUTTON : DLGC_BUTTON; }

void CRvUiBitmapButton::OnMouseMove(UINT flags, CPoint point) {
  // The first move after a press only uses up the flag set by OnLButtonDown; the tip comes back
  // with the next one.
  if (m_toolTipSuppressed) m_toolTipSuppressed = 0;
  else if (m_toolTipActive) m_toolTip.Activate(TRUE);
  if (m_pushLock) return;
  m_hover = FALSE;
  bool leftDown = (flags & MK_LBUTTON) != 0;
  if (!(leftDown || m_flat || m_bWinXPTheme)) return;
  CRect client;
  GetClientRect(&client);
  if (client.PtInRect(point)) {
    m_hover = m_highlighted = TRUE;
    if (leftDown && m_clickedInside) m_pushed = TRUE;
    // The capture is taken while merely hovering, because the move that leaves the button would
    // otherwise go to another window and the highlight would stay on. That move then ends the
    // capture, unless the left button is still down.
    if (!m_captured) {
      SetCapture();
      m_captured = TRUE;
    }
  } else {
    if (leftDown) m_pushed = FALSE;
    else m_highlighted = FALSE;
    if (!leftDown) releaseMouse();
  }
  redraw();
}

void CRvUiBitmapButton::OnLButtonDown(UINT, CPoint) {
  if (m_respondOnDown) {
    sendCommand(commandTarget());
  } else {
    m_pushed = m_clickedInside = m_highlighted = TRUE;
    SetCapture();
    m_captured = TRUE;
    redraw();
    // The timer keeps firing until the button is released or the mode is cancelled, and OnTimer
    // sends a command for a tick only while IsPressed holds.
    if (m_autorepeatDelay > 0) SetTimer(rvui_button::kRepeatTimer, UINT(m_autorepeatDelay), nullptr);
  }
  m_toolTip.Activate(FALSE);
  m_toolTipSuppressed = 1;
  Default();
}

void CRvUiBitmapButton::OnLButtonUp(UINT, CPoint) {
  m_pushLock = 0;
  // The check changes before Default, since the system's button handling may send the click from
  // there and its handler should read the new state.
  if (m_pushed && m_clickedInside && m_highlighted && m_autoCheck) {
    if (m_checkBox) m_checked = !m_checked;
    else if (m_radio && !m_checked) {
      m_checked = TRUE;
      UncheckRadioButtonsInGroup();
    }
  }
  m_pushed = m_clickedInside = m_highlighted = FALSE;
  Default();
  releaseMouse();
  KillTimer(rvui_button::kRepeatTimer);
  redraw();
}

void CRvUiBitmapButton::OnLButtonDblClk(UINT, CPoint) {
  m_pushed = m_highlighted = TRUE;
  redraw();
  sendCommand(commandTarget());
  m_pushed = FALSE;
  redraw();
}

void CRvUiBitmapButton::OnTimer(UINT_PTR id) {
  if (id == rvui_button::kRepeatTimer && IsPressed()) sendCommand(GetParent());
}

void CRvUiBitmapButton::OnCancelMode() {
  releaseMouse();
  m_pushed = m_highlighted = FALSE;
  KillTimer(rvui_button::kRepeatTimer);
  redraw();
}

void CRvUiBitmapButton::OnKillFocus(CWnd*) {
  Default();
  // A push locked by SetPush survives the loss of focus.
  if (m_pushLock) return;
  releaseMouse();
  m_pushed = m_highlighted = FALSE;
  redraw();
}

void CRvUiBitmapButton::OnEnable(BOOL enable) {
  Default();
  if (!enable) {
    releaseMouse();
    m_pushed = m_highlighted = FALSE;
  }
  redraw();
}

// With a transparent background the picture depends on what the parent shows at this place, so a
// move makes it stale.
void CRvUiBitmapButton::OnMove(int, int) { redraw(); }
void CRvUiBitmapButton::OnSize(UINT, int, int) { m_fullTextTipPending = m_fullTextTip; }

BOOL CRvUiBitmapButton::OnSetCursor(CWnd*, UINT, UINT) {
  if (m_cursor == nullptr) return BOOL(Default());
  ::SetCursor(m_cursor);
  return TRUE;
}

LRESULT CRvUiBitmapButton::OnSetFont(WPARAM font, LPARAM redrawNow) {
  // Keeps the handle itself and selects it at each paint, so the font must live as long as the
  // button uses it.
  m_font = reinterpret_cast<HFONT>(font);
  if (redrawNow) redraw();
  return 0;
}

LRESULT CRvUiBitmapButton::OnGetCheck(WPARAM, LPARAM) {
  return (m_checkBox || m_radio) && m_checked ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT CRvUiBitmapButton::OnSetCheck(WPARAM check, LPARAM) {
  if (!m_checkBox && !m_radio) return 0;
  // Folds the value to exactly TRUE or FALSE, which the comparison with m_checked needs;
  // BST_INDETERMINATE counts as unchecked. No command is sent for a change made by message.
  BOOL want = check == BST_CHECKED ? TRUE : FALSE;
  if (want == m_checked) return 0;
  m_checked = want;
  if (m_radio && m_checked) UncheckRadioButtonsInGroup();
  redraw();
  return 0;
}

void CRvUiBitmapButton::SetPush(BOOL on) {
  m_pushed = m_highlighted = on;
  // The lock makes OnMouseMove and OnKillFocus leave the pushed look alone. It ends with
  // SetPush(FALSE) or the next release of the left button; cancelling or disabling clears the look
  // but not the lock.
  m_pushLock = on ? 1 : 0;
  redraw();
}

BOOL CRvUiBitmapButton::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_MOUSEMOVE || msg->message == WM_LBUTTONDOWN || msg->message == WM_LBUTTONUP)
    m_toolTip.RelayEvent(msg);
  if (msg->message != WM_KEYDOWN || msg->hwnd != m_hWnd) return CButton::PreTranslateMessage(msg);
  switch (msg->wParam) {
    case VK_RETURN: sendCommand(GetParent()); return TRUE;
    case VK_SPACE:
      // Only automatic check boxes are toggled here; for other kinds the space bar goes on to the
      // base class. The state changes before the command, so the handler reads the new value.
      if (!(m_autoCheck && m_checkBox)) break;
      m_checked = !m_checked;
      redraw();
      sendCommand(GetParent());
      return TRUE;
    case VK_LEFT:
    case VK_UP:
      if (m_autoCheck && m_radio && CheckNextPrevRadioButton(FALSE)) return TRUE;
      break;
    case VK_RIGHT:
    case VK_DOWN:
      if (m_autoCheck && m_radio && CheckNextPrevRadioButton(TRUE)) return TRUE;
      break;
    default: break;
  }
  return CButton::PreTranslateMessage(msg);
}

BOOL CRvUiBitmapButton::CheckNextPrevRadioButton(BOOL next) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return FALSE;
  HWND walk = m_hWnd;
  // The group order wraps around, so coming back to this window means no other candidate is left.
  // FALSE lets PreTranslateMessage pass the arrow key on to the base class.
  while ((walk = ::GetNextDlgGroupItem(parent->m_hWnd, walk, next ? FALSE : TRUE)) != nullptr && walk != m_hWnd) {
    auto* button = dynamic_cast<CRvUiBitmapButton*>(CWnd::FromHandlePermanent(walk));
    if (button == nullptr || !button->m_radio || !button->IsWindowVisible() || !button->IsWindowEnabled()) continue;
    if (button->m_checked) return FALSE;
    // BM_SETCHECK also clears the rest of the group, this button included, so by the time the
    // command goes out the group has its new state.
    button->SendMessage(BM_SETCHECK, BST_CHECKED);
    button->SetFocus();
    button->sendCommand(button->GetParent());
    return TRUE;
  }
  return FALSE;
}

void CRvUiBitmapButton::UncheckRadioButtonsInGroup() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  HWND walk = m_hWnd;
  while ((walk = ::GetNextDlgGroupItem(parent->m_hWnd, walk, FALSE)) != nullptr && walk != m_hWnd) {
    // FromHandlePermanent gives null for windows without a permanent object, and the cast gives
    // null for other classes; both are skipped, so a group may hold other controls.
    auto* button = dynamic_cast<CRvUiBitmapButton*>(CWnd::FromHandlePermanent(walk));
    if (button == nullptr || !button->m_radio || !button->m_checked) continue;
    // Set directly and without a command, so only the newly checked button reports the change.
    button->m_checked = FALSE;
    button->redraw();
  }
}
