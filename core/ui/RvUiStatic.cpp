// The label static: painting with its colours, gradient, flash and 3D text; clicks open a web or mail link
// through the shell, or notify the parent.
#include "RvUiStatic.h"

#include <algorithm>

#include "shellapi.h"

IMPLEMENT_DYNAMIC(CRvUiStatic, CStatic)

namespace rvui_static {

constexpr UINT_PTR kFlashTimer = 1;
// Milliseconds between phase changes, so a full cycle takes one second.
constexpr UINT kFlashPeriod = 500;
constexpr int kMaxBands = 100;
// LF_FACESIZE less the terminator.
constexpr int kFaceChars = 31;

}  // namespace rvui_static

BEGIN_MESSAGE_MAP(CRvUiStatic, CStatic)
ON_WM_TIMER()
ON_WM_LBUTTONDOWN()
ON_WM_SETCURSOR()
ON_WM_SYSCOLORCHANGE()
ON_WM_PAINT()
END_MESSAGE_MAP()

CRvUiStatic::CRvUiStatic() : m_textColor(GetSysColor(COLOR_WINDOWTEXT)) {
  m_faceBrush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(m_logFont), &m_logFont);
  ReconstructFont();
}

// Stops the timer if the window still exists; stopFlash skips KillTimer otherwise.
CRvUiStatic::~CRvUiStatic() { stopFlash(); }

// Takes over the font the control already has, such as its dialog's. When it reports none, the
// font set in the constructor stays.
void CRvUiStatic::PreSubclassWindow() {
  HFONT current = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
  if (current != nullptr) ::GetObjectW(current, sizeof(m_logFont), &m_logFont);
  ReconstructFont();
}

// Setters change m_logFont and then call this; m_font is derived from it. The old font must be
// deleted first, because a CFont that still holds a handle cannot take a new one.
void CRvUiStatic::ReconstructFont() {
  m_font.DeleteObject();
  m_font.CreateFontIndirect(&m_logFont);
}

// Does nothing before the window exists, so the setters that end here can be called earlier. The
// parent's area under the label is redrawn as well, since it shows through a transparent label.
void CRvUiStatic::UpdateSurface() {
  if (m_hWnd == nullptr) return;
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  CRect r;
  GetWindowRect(&r);
  parent->ScreenToClient(&r);
  parent->InvalidateRect(&r, TRUE);
  parent->UpdateWindow();
}

CRvUiStatic& CRvUiStatic::SetText(const CString& text) {
  SetWindowText(text.GetString());
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetTextColor(COLORREF color) {
  m_textColor = color;
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetText3DHiliteColor(COLORREF color) {
  m_hiliteColor = color;
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetBkColor(COLORREF color, COLORREF high, BackFillMode mode) {
  m_backColor = color;
  m_backColorHigh = high;
  m_backFillMode = mode;
  // A back brush exists in Normal mode only. paint draws the gradient in the other modes and falls
  // back to the dialog face brush when there is none.
  m_backBrush.DeleteObject();
  if (mode == Normal) m_backBrush.CreateSolidBrush(color);
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetFontBold(BOOL on) {
  m_logFont.lfWeight = on ? FW_BOLD : FW_NORMAL;
  ReconstructFont();
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetFontUnderline(BOOL on) {
  m_logFont.lfUnderline = on ? 1 : 0;
  ReconstructFont();
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetFontItalic(BOOL on) {
  m_logFont.lfItalic = on ? 1 : 0;
  ReconstructFont();
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetFontName(const CString& face, unsigned char charSet) {
  m_logFont.lfCharSet = charSet;
  // A longer name is cut to 31 characters so that the terminator fits.
  size_t n = std::min<size_t>(size_t(face.GetLength()), rvui_static::kFaceChars);
  std::copy_n(face.GetString(), n, m_logFont.lfFaceName);
  m_logFont.lfFaceName[n] = 0;
  ReconstructFont();
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetFontSize(int points) {
  CFont sized;
  // CreatePointFont takes tenths of a point and works out the pixel height. Only height and width
  // are copied from the result, so weight, italics and rotation stay.
  sized.CreatePointFont(points * 10, m_logFont.lfFaceName);
  LOGFONTW lf{};
  sized.GetLogFont(&lf);
  m_logFont.lfHeight = lf.lfHeight;
  m_logFont.lfWidth = lf.lfWidth;
  ReconstructFont();
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetSunken(BOOL on) {
  // SWP_FRAMECHANGED makes Windows recalculate the frame; without it the new edge would not
  // appear.
  if (on) ModifyStyleEx(0, WS_EX_STATICEDGE, SWP_FRAMECHANGED);
  else ModifyStyleEx(WS_EX_STATICEDGE, 0, SWP_FRAMECHANGED);
  return *this;
}

CRvUiStatic& CRvUiStatic::SetBorder(BOOL on) {
  if (on) ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
  else ModifyStyle(WS_BORDER, 0, SWP_FRAMECHANGED);
  return *this;
}

CRvUiStatic& CRvUiStatic::SetTransparent(BOOL on) {
  // With this set, paint leaves the background out and OnPaint draws straight to the screen.
  m_transparent = on;
  ModifyStyleEx(0, WS_EX_TRANSPARENT);
  UpdateSurface();
  return *this;
}

// Both flash kinds share one timer, so starting one ends the other.
void CRvUiStatic::stopFlash() {
  if (m_timerRunning && m_hWnd != nullptr) KillTimer(rvui_static::kFlashTimer);
  m_timerRunning = FALSE;
}

CRvUiStatic& CRvUiStatic::FlashText(BOOL on) {
  stopFlash();
  if (!on) {
    // With the mode cleared, text caught in its hidden phase is drawn again.
    m_flashMode = 0;
    UpdateSurface();
    return *this;
  }
  SetTimer(rvui_static::kFlashTimer, rvui_static::kFlashPeriod, nullptr);
  m_timerRunning = TRUE;
  // The first tick, after half a second, turns the phase on; the second turns it off and hides the
  // text. A repaint before the first tick also hides it.
  m_flashOn = 0;
  m_flashMode = 1;
  return *this;
}

CRvUiStatic& CRvUiStatic::FlashBackground(BOOL on) {
  stopFlash();
  if (!on) return *this;
  SetTimer(rvui_static::kFlashTimer, rvui_static::kFlashPeriod, nullptr);
  m_timerRunning = TRUE;
  m_flashOn = 0;
  m_flashMode = 2;
  return *this;
}

CRvUiStatic& CRvUiStatic::SetLink(BOOL link, BOOL notifyParent) {
  m_link = link;
  m_notifyParent = notifyParent;
  // Without SS_NOTIFY a static lets mouse messages pass through to its parent, and OnLButtonDown
  // would not be called.
  if (link) ModifyStyle(0, SS_NOTIFY);
  else ModifyStyle(SS_NOTIFY, 0);
  return *this;
}

CRvUiStatic& CRvUiStatic::SetLinkCursor(HCURSOR cursor) {
  m_linkCursor = cursor;
  return *this;
}

CRvUiStatic& CRvUiStatic::SetFont3D(BOOL on, Type3D type) {
  m_font3D = on;
  m_type3D = type;
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetRotationAngle(UINT degrees, BOOL rotated) {
  m_rotated = rotated;
  // Font angles are in tenths of a degree, so 45 degrees is stored as 450. The rotated flag is
  // separate and picks the drawing method in paint.
  m_logFont.lfEscapement = LONG(degrees * 10);
  m_logFont.lfOrientation = LONG(degrees * 10);
  ReconstructFont();
  UpdateSurface();
  return *this;
}

CRvUiStatic& CRvUiStatic::SetHyperlink(const CString& link) {
  m_hyperlink = link;
  return *this;
}

// A link is opened only when it is a web or mail address: any other text set on the label (a program, a
// document, a command line) would be run by the shell.
bool CRvUiStatic::rvIsOpenableLink(const CString& link) {
  for (int i = 0; i < link.GetLength(); ++i) {
    // Control characters are refused wherever they stand in the link.
    if (link[i] < 0x20 || link[i] == 0x7F) return false;
  }
  const char16_t* schemes[] = {u"http://", u"https://", u"mailto:"};
  for (const char16_t* scheme : schemes) {
    CString s(scheme);
    if (link.GetLength() > s.GetLength() && link.Left(s.GetLength()).CompareNoCase(scheme) == 0) return true;
  }
  return false;
}

void CRvUiStatic::OnTimer(UINT_PTR id) {
  m_flashOn = !m_flashOn;
  UpdateSurface();
  CStatic::OnTimer(id);
}

void CRvUiStatic::OnLButtonDown(UINT, CPoint) {
  // Notifying the parent takes precedence; the link is then left to the parent and not opened
  // here.
  if (m_notifyParent) {
    NMHDR nm{m_hWnd, UINT_PTR(GetDlgCtrlID()), UINT(RVUI_STN_CLICKED)};
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, WPARAM(nm.idFrom), reinterpret_cast<LPARAM>(&nm));
  } else if (rvIsOpenableLink(m_hyperlink)) {
    ::ShellExecuteW(nullptr, u"open", m_hyperlink.GetString(), nullptr, nullptr, SW_SHOWNORMAL);
  }
  Default();
}

BOOL CRvUiStatic::OnSetCursor(CWnd*, UINT, UINT) {
  if (m_linkCursor == nullptr) return BOOL(Default());
  ::SetCursor(m_linkCursor);
  // TRUE tells Windows that the cursor is set, so it does not put the default one back.
  return TRUE;
}

void CRvUiStatic::OnSysColorChange() {
  // A solid brush keeps the colour it was made with, so it must be rebuilt when the system colours
  // change.
  m_faceBrush.DeleteObject();
  m_faceBrush.CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  UpdateSurface();
}

void CRvUiStatic::DrawGradientFill(CDC* dc, CRect* rect, COLORREF from, COLORREF to, int bands) {
  int width = rect->Width();
  // No more bands than pixels, so each is at least one pixel wide. An empty rectangle returns
  // before the divisions below.
  int count = std::min(width, bands);
  if (count <= 0) return;
  // Colours are counted in 256ths to keep the fractions: from 0 to 200 in 100 bands the step is
  // 512, or 2 a band, and the last band has 198.
  int stepR = (GetRValue(to) - GetRValue(from)) * 256 / count;
  int stepG = (GetGValue(to) - GetGValue(from)) * 256 / count;
  int stepB = (GetBValue(to) - GetBValue(from)) * 256 / count;
  int r = GetRValue(from) * 256, g = GetGValue(from) * 256, b = GetBValue(from) * 256;
  int bandWidth = width / count;
  HGDIOBJ oldPen = dc->SelectObject(::GetStockObject(NULL_PEN));
  for (int i = 0; i < count; ++i) {
    CBrush brush;
    brush.CreateSolidBrush(RGB(r / 256, g / 256, b / 256));
    HGDIOBJ oldBrush = dc->SelectObject(HGDIOBJ(HBRUSH(brush)));
    int left = rect->left + i * bandWidth;
    // The last band takes the pixels left over by the division: at a width of 250 and 100 bands of
    // 2, it runs from 198 to 250.
    int right = i == count - 1 ? rect->right : left + bandWidth;
    // With a null pen a rectangle comes out one pixel narrower, hence the right + 1.
    dc->Rectangle(left, rect->top, right + 1, rect->bottom);
    // The brush must leave the device context before its destructor deletes it.
    dc->SelectObject(oldBrush);
    r += stepR, g += stepG, b += stepB;
  }
  dc->SelectObject(oldPen);
}

// Draws on the screen or on the memory bitmap alike, and puts back the font, colour and modes it
// changes.
void CRvUiStatic::paint(CDC* dc, const CRect& client) {
  CString text;
  GetWindowText(text);
  int oldMode = dc->SetBkMode(TRANSPARENT);
  COLORREF oldText = dc->SetTextColor(m_textColor);
  HGDIOBJ oldFont = dc->SelectObject(HGDIOBJ(HFONT(m_font)));
  if (!m_transparent) {
    CRect r = client;
    if (m_backFillMode != Normal) DrawGradientFill(dc, &r, m_backColor, m_backColorHigh, rvui_static::kMaxBands);
    else dc->FillRect(&r, m_backBrush.m_hObject != nullptr ? &m_backBrush : &m_faceBrush);
  }
  // In the hidden phase the text is still drawn, but in the back brush's colour.
  if (m_flashMode == 1 && !m_flashOn) {
    LOGBRUSH lb{};
    COLORREF hidden = m_backBrush.m_hObject != nullptr && m_backBrush.GetObject(sizeof(lb), &lb) != 0 ? lb.lbColor : 0;
    dc->SetTextColor(hidden);
  }
  DWORD style = GetStyle();
  UINT format = DT_WORDBREAK;
  // The static types are numbers and not separate bits, so they are compared after masking.
  DWORD kind = style & SS_TYPEMASK;
  if (kind == SS_CENTER) format = DT_CENTER | DT_WORDBREAK;
  else if (kind == SS_RIGHT) format = DT_RIGHT | DT_WORDBREAK;
  else if (kind == SS_LEFTNOWORDWRAP) format = DT_LEFT;
  // Overrides the alignment chosen above. Vertical centring works only for a single line, so text
  // with a line break is centred horizontally and starts at the top.
  if ((style & SS_CENTERIMAGE) != 0)
    format = text.Find(u"\r\n") < 0 ? DT_CENTER | DT_VCENTER | DT_SINGLELINE : DT_CENTER;
  if (m_rotated) {
    // DrawText does not support rotated fonts, so TextOut is used, with the origin moved to the
    // centre: the text starts there and turns about that point.
    UINT oldAlign = dc->SetTextAlign(TA_BASELINE);
    CPoint oldOrigin = dc->SetViewportOrg(client.CenterPoint().x, client.CenterPoint().y);
    dc->TextOut(0, 0, text);
    dc->SetViewportOrg(oldOrigin.x, oldOrigin.y);
    dc->SetTextAlign(oldAlign);
  } else {
    CRect r = client;
    dc->DrawText(text.GetString(), text.GetLength(), &r, format);
    if (m_font3D) {
      dc->SetTextColor(m_hiliteColor);
      // The highlight copy is drawn over the first one, a pixel up and left when raised, otherwise
      // a pixel down and right.
      r.OffsetRect(m_type3D == Raised ? -1 : 1, m_type3D == Raised ? -1 : 1);
      dc->DrawText(text.GetString(), text.GetLength(), &r, format);
    }
  }
  // m_font must not stay selected, or ReconstructFont could not delete it later.
  dc->SelectObject(oldFont);
  dc->SetTextColor(oldText);
  dc->SetBkMode(oldMode);
}

void CRvUiStatic::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // A bitmap would be copied over the parent's picture and hide what should show through.
  if (m_transparent) {
    paint(&dc, client);
    return;
  }
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap bitmap;
  // Made from the screen context, because a new memory context holds a monochrome bitmap and would
  // yield another one.
  bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
  CBitmap* old = memory.SelectObject(&bitmap);
  paint(&memory, client);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  // The bitmap is destroyed before the memory context, so it must be deselected first.
  memory.SelectObject(old);
}
