// The standard controls as models answering their messages: buttons, statics, edits, list boxes, combo
// boxes (plain and extended), scroll bars, spin buttons, progress bars and tab controls.
#include <algorithm>
#include <utility>
#include <cwctype>

#include "commctrl.h"
#include "rvtext.h"
#include "window_p.h"

namespace rv::wnd {

// Answers the messages of the standard controls from state kept per window: a window procedure
// reads its data struct and the shared Window record, changes them, invalidates the window and in
// many cases tells the parent. Painting comes later, in the WM_PAINT branch, from that same state.
// List boxes and combo boxes share one item list type, and a combo box is a single window that
// also plays its own edit field. registerControlClasses binds the procedures to their class names.
// Positions of characters are worked out from one fixed width per line height, not from measured
// text.
LONG lineHeight(HWND window) {
  Window* w = find(window);
  if (w == nullptr || w->font == nullptr) return kRvDefaultFontHeight;
  LOGFONTW f{};
  GetObjectW(w->font, sizeof(f), &f);
  // A LOGFONT height may be negative, which asks for a character height instead of a cell height.
  // Both signs count as the same line height here, so -13 gives 13, and 0 means the default.
  return f.lfHeight == 0 ? kRvDefaultFontHeight : std::abs(f.lfHeight);
}

// One width stands for every character of the window's font. Clicks in an edit, its selection bar,
// tab widths and group box captions all use it, so they agree with each other only as long as they
// all go through this function.
LONG charWidth(HWND window) { return rvFontCharWidth(lineHeight(window)); }

std::u16string windowText(HWND window) {
  Window* w = find(window);
  return w != nullptr ? w->text : std::u16string();
}

// True when at least one of the given bits is set, not only when all are. That suits flags, also
// several at once as in multiSelect, but not a style field that holds a number, such as the button
// type; compare those after masking.
bool hasStyle(HWND window, DWORD style) { return (GetWindowLongPtrW(window, GWL_STYLE) & LONG_PTR(style)) != 0; }

// The brush belongs to this call and is deleted after use. fillSys below must not do the same,
// because system colour brushes belong to the system.
void fillColor(HDC dc, const RECT& r, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void fillSys(HDC dc, const RECT& r, int colorIndex) { FillRect(dc, &r, GetSysColorBrush(colorIndex)); }

// The rectangle is taken by value, so the caller's copy stays as it was. DT_NOPREFIX makes an
// ampersand in a label appear as itself and not as an underline under the next letter.
void drawLabel(HDC dc, const std::u16string& text, RECT r, UINT align, COLORREF color) {
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), int(text.size()), &r, align | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
}

namespace {

// Works on one UTF-16 unit at a time, so the length never changes. startsNoCase depends on that
// when it compares a prefix with an equally long piece of the text.
std::u16string upperOf(std::u16string s) {
  for (auto& c : s) c = rv::toUpper(c);
  return s;
}

std::u16string lowerOf(std::u16string s) {
  for (auto& c : s) c = rv::toLower(c);
  return s;
}

// Despite the name nothing is pulled into range: an index outside 0 to n - 1 becomes -1, which the
// callers turn into their error value or into "no selection". With 3 items, 2 stays 2, while 3 and
// -5 both give -1.
int clampIndex(LRESULT i, size_t n) { return (i < 0 || size_t(i) >= n) ? -1 : int(i); }

// Orders by the code units of the upper-cased text and not by the rules of a language, so sorted
// lists follow character codes.
bool lessNoCase(const std::u16string& a, const std::u16string& b) { return upperOf(a) < upperOf(b); }

bool startsNoCase(const std::u16string& text, const std::u16string& prefix) {
  if (prefix.size() > text.size()) return false;
  return upperOf(text.substr(0, prefix.size())) == upperOf(prefix);
}

// ---------------------------------------------------------------------------------------------------------
// Buttons.

struct ButtonData : ClassData {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  HANDLE image = nullptr;
};

// The type is a number in the low style bits, not a set of flags, so it has to be compared with ==
// and never tested bit by bit.
UINT buttonType(HWND h) { return UINT(GetWindowLongPtrW(h, GWL_STYLE)) & BS_TYPEMASK; }

// Carries out a click, whether it came from the mouse, the space bar or BM_CLICK: it changes the
// check first and reports BN_CLICKED last. The order matters, because the parent's handler usually
// asks for the new check and may even destroy the button, after which d could no longer be used.
void clickButton(HWND h) {
  auto& d = data<ButtonData>(h);
  UINT type = buttonType(h);
  if (type == BS_AUTOCHECKBOX) d.check = d.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
  // Steps through unchecked (0), checked (1) and indeterminate (2), then back to 0.
  if (type == BS_AUTO3STATE) d.check = (d.check + 1) % 3;
  if (type == BS_AUTORADIOBUTTON) {
    // The other automatic radio buttons of the group lose their check.
    HWND parent = GetParent(h);
    HWND other = h;
    // The search runs round the group and ends on coming back to h, or on null when there is
    // nothing more to find. Buttons of other types in the same group are passed over and keep
    // their check.
    while ((other = GetNextDlgGroupItem(parent, other, FALSE)) != nullptr && other != h) {
      if (buttonType(other) == BS_AUTORADIOBUTTON) SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    d.check = BST_CHECKED;
  }
  InvalidateRect(h, nullptr, TRUE);
  commandParent(h, BN_CLICKED);
}

void paintButton(HWND h, HDC dc) {
  auto& d = data<ButtonData>(h);
  RECT r;
  GetClientRect(h, &r);
  UINT type = buttonType(h);
  bool enabled = IsWindowEnabled(h) != 0;
  // The parent draws the whole button, so nothing is painted here before or after its WM_DRAWITEM.
  if (type == BS_OWNERDRAW) {
    UINT state = (d.pushed ? ODS_SELECTED : 0) | (enabled ? 0 : ODS_DISABLED) | (GetFocus() == h ? ODS_FOCUS : 0);
    DRAWITEMSTRUCT dis{ODT_BUTTON, UINT(GetDlgCtrlID(h)), 0, ODA_DRAWENTIRE, state, h, dc, r, 0};
    SendMessageW(GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    return;
  }
  COLORREF text = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  std::u16string label = windowText(h);
  // The frame starts half a line down so that its top edge runs through the middle of the caption,
  // and the caption's background then blanks out that stretch of the edge. With a line height of
  // 16 the edge lies 8 below the top. The inside is left unpainted, because other controls usually
  // stand there.
  if (type == BS_GROUPBOX) {
    RECT frame = r;
    frame.top += lineHeight(h) / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    RECT caption{r.left + 8, r.top, r.left + 8 + LONG(label.size()) * charWidth(h), r.top + lineHeight(h)};
    fillSys(dc, caption, COLOR_BTNFACE);
    drawLabel(dc, label, caption, DT_LEFT, text);
    return;
  }
  if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) {
    DrawFrameControl(dc, &r, DFC_BUTTON,
                     DFCS_BUTTONPUSH | (d.pushed ? DFCS_PUSHED : 0) | (enabled ? 0 : DFCS_INACTIVE));
    drawLabel(dc, label, r, DT_CENTER, text);
    if (GetFocus() == h) {
      RECT focus = r;
      InflateRect(&focus, -4, -4);
      DrawFocusRect(dc, &focus);
    }
    return;
  }
  fillSys(dc, r, COLOR_BTNFACE);
  LONG box = 13;
  // Centres the 13-pixel box in the height of the control: in a height of 21 it runs from 4 to 17.
  RECT check{r.left, r.top + (r.bottom - r.top - box) / 2, r.left + box, r.top + (r.bottom - r.top - box) / 2 + box};
  bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
  DrawFrameControl(dc, &check, DFC_BUTTON,
                   (radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK) | (d.check == BST_CHECKED ? DFCS_CHECKED : 0) |
                       (enabled ? 0 : DFCS_INACTIVE));
  RECT labelRect{check.right + 4, r.top, r.right, r.bottom};
  drawLabel(dc, label, labelRect, DT_LEFT, text);
}

LRESULT buttonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case BM_GETCHECK: return data<ButtonData>(h).check;
    case BM_SETCHECK:
      data<ButtonData>(h).check = UINT(wp) & 3;
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case BM_GETSTATE:
      return data<ButtonData>(h).check | (data<ButtonData>(h).pushed ? BST_PUSHED : 0) |
             (GetFocus() == h ? BST_FOCUS : 0);
    case BM_SETSTATE:
      data<ButtonData>(h).pushed = wp != 0;
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case BM_SETSTYLE: {
      LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
      // Only the low 16 bits, which hold the button styles, are replaced. The high half keeps
      // window styles such as WS_CHILD and WS_VISIBLE, which the caller does not pass.
      SetWindowLongPtrW(h, GWL_STYLE, (style & ~LONG_PTR(0xFFFF)) | LONG_PTR(wp & 0xFFFF));
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case BM_CLICK:
      if (IsWindowEnabled(h)) clickButton(h);
      return 0;
    case BM_SETIMAGE:
      // Hands back the previous image, so that the caller can free it.
      return reinterpret_cast<LRESULT>(std::exchange(data<ButtonData>(h).image, reinterpret_cast<HANDLE>(lp)));
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(data<ButtonData>(h).image);
    // The dialog manager uses this answer to find the default push button and to tell radio
    // buttons and group boxes from the rest, so it must follow a type changed by BM_SETSTYLE;
    // hence the type is read afresh.
    case WM_GETDLGCODE: {
      UINT type = buttonType(h);
      if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      return DLGC_BUTTON;
    }
    case WM_LBUTTONDOWN:
      SetFocus(h);
      // With the capture, the button also gets a release that happens outside it, and so can drop
      // its pushed look. Whether it was a click is decided there.
      SetCapture(h);
      data<ButtonData>(h).pushed = true;
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case WM_LBUTTONUP: {
      // The pushed state is read before it is cleared. A release counts as a click only if the
      // press began on this button and the pointer is still inside it, so dragging off cancels.
      // clickButton comes last because the parent's handler may destroy the window.
      bool was = data<ButtonData>(h).pushed;
      data<ButtonData>(h).pushed = false;
      if (GetCapture() == h) ReleaseCapture();
      RECT r;
      GetClientRect(h, &r);
      if (was && PtInRect(&r, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)})) clickButton(h);
      return 0;
    }
    case WM_LBUTTONDBLCLK: commandParent(h, BN_DOUBLECLICKED); return 0;
    case WM_KEYDOWN:
      if (wp == VK_SPACE) clickButton(h);
      return 0;
    case WM_CHAR: return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(h, nullptr, TRUE); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: return paintWith(h, wp, paintButton);
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Statics.

struct StaticData : ClassData {
  HANDLE image = nullptr;
};

LRESULT staticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  UINT type = UINT(GetWindowLongPtrW(h, GWL_STYLE)) & SS_TYPEMASK;
  switch (msg) {
    case STM_SETICON:
    case STM_SETIMAGE: {
      // STM_SETICON carries the handle in wp, while STM_SETIMAGE carries it in lp, with the kind
      // of image in wp. Either way the old handle is returned.
      HANDLE image = reinterpret_cast<HANDLE>(msg == STM_SETICON ? wp : LPARAM(lp));
      InvalidateRect(h, nullptr, TRUE);
      return reinterpret_cast<LRESULT>(std::exchange(data<StaticData>(h).image, image));
    }
    case STM_GETICON:
    case STM_GETIMAGE: return reinterpret_cast<LRESULT>(data<StaticData>(h).image);
    // -1 is HTTRANSPARENT: without SS_NOTIFY the mouse passes through the label to the window
    // beneath it, so no click messages arrive here.
    case WM_NCHITTEST: return hasStyle(h, SS_NOTIFY) ? HTCLIENT : -1;
    case WM_LBUTTONDOWN:
      if (hasStyle(h, SS_NOTIFY)) commandParent(h, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (hasStyle(h, SS_NOTIFY)) commandParent(h, STN_DBLCLK);
      return 0;
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT: {
      // The default procedure stores the text first; the repaint then shows the new one.
      LRESULT result = DefWindowProcW(h, msg, wp, lp);
      InvalidateRect(h, nullptr, TRUE);
      return result;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PaintScope paint(h, wp);
      HDC dc = paint.dc();
      RECT r;
      GetClientRect(h, &r);
      if (type == SS_OWNERDRAW) {
        DRAWITEMSTRUCT dis{ODT_STATIC, UINT(GetDlgCtrlID(h)), 0, ODA_DRAWENTIRE, 0, h, dc, r, 0};
        SendMessageW(GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        return 0;
      }
      fillSys(dc, r, COLOR_BTNFACE);
      if (type == SS_ICON && data<StaticData>(h).image != nullptr) {
        DrawIconEx(dc, 0, 0, static_cast<HICON>(data<StaticData>(h).image), 0, 0, 0, nullptr, DI_NORMAL);
        return 0;
      }
      if (type == SS_ETCHEDHORZ) {
        DrawEdge(dc, &r, EDGE_ETCHED, BF_TOP);
        return 0;
      }
      if (type == SS_BLACKRECT) {
        FillRect(dc, &r, GetStockObject(BLACK_BRUSH));
        return 0;
      }
      UINT align = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
      std::u16string text = windowText(h);
      SetTextColor(dc, GetSysColor(IsWindowEnabled(h) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
      SetBkMode(dc, TRANSPARENT);
      DrawTextW(dc, text.c_str(), int(text.size()), &r, align | DT_WORDBREAK);
      return 0;
    }
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Edits.

struct EditData : ClassData {
  size_t selStart = 0;
  size_t selEnd = 0;  // the caret
  bool modified = false;
  size_t limit = 30000;
  std::u16string undoText;
  bool canUndo = false;
};

// Sends both notifications after the text has changed, EN_UPDATE before EN_CHANGE. The parent's
// handler may call back into the edit, so the text and the selection must be consistent before
// this is called.
void editChanged(HWND h) {
  InvalidateRect(h, nullptr, TRUE);
  commandParent(h, EN_UPDATE);
  commandParent(h, EN_CHANGE);
}

// Gives the index at which each line begins; there is always at least one, even for empty text.
// Only line feeds typed or stored in the text count, not lines wrapped for display. "ab\r\ncd"
// gives 0 and 4.
std::vector<size_t> lineStarts(const std::u16string& text) {
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') starts.push_back(i + 1);
  }
  return starts;
}

// Replaces the selection by text (as typed or pasted when `user`); false when nothing may change.
bool editReplace(HWND h, std::u16string text, bool user) {
  Window* w = find(h);
  auto& d = data<EditData>(h);
  if (user && (w->style & ES_READONLY) != 0) return false;
  if ((w->style & ES_MULTILINE) == 0) {
    // A single-line edit drops line breaks and keeps the rest, so pasting two lines joins them.
    std::erase_if(text, [](char16_t c) { return c == u'\r' || c == u'\n'; });
  }
  if (user && (w->style & ES_NUMBER) != 0 &&
      std::any_of(text.begin(), text.end(), [](char16_t c) { return c < u'0' || c > u'9'; })) {
    MessageBeep(0);
    return false;
  }
  if ((w->style & ES_UPPERCASE) != 0) text = upperOf(text);
  if ((w->style & ES_LOWERCASE) != 0) text = lowerOf(text);
  size_t a = std::min({d.selStart, d.selEnd, w->text.size()});
  size_t b = std::min(std::max(d.selStart, d.selEnd), w->text.size());
  // The selected part is about to go, so its length counts as free room. With a limit of 10, 8
  // characters of text and 3 of them selected, 5 remain and 5 may come in. The inner minimum keeps
  // the unsigned subtraction from wrapping when the text is already longer than the limit.
  size_t room = d.limit - std::min(d.limit, w->text.size() - (b - a));
  if (text.size() > room) {
    text.resize(room);
    commandParent(h, EN_MAXTEXT);
  }
  // Without text to insert and without a selection nothing would change, so the undo copy is kept
  // and no notification goes out. This is also the end when the limit left no room at all.
  if (text.empty() && a == b) return false;
  d.undoText = w->text;
  d.canUndo = true;
  w->text.replace(a, b - a, text);
  d.selStart = d.selEnd = a + text.size();
  if (user) d.modified = true;
  editChanged(h);
  return true;
}

// Moves the moving end of the selection. With Shift the fixed end stays and the selection grows or
// shrinks; without it both ends meet at the new place. Keys that are not listed change nothing.
void editKey(HWND h, WPARAM key) {
  Window* w = find(h);
  auto& d = data<EditData>(h);
  size_t n = w->text.size();
  bool shift = GetKeyState(VK_SHIFT) < 0;
  size_t caret = d.selEnd;
  switch (key) {
    case VK_LEFT: caret = caret > 0 ? caret - 1 : 0; break;
    case VK_RIGHT: caret = std::min(caret + 1, n); break;
    case VK_HOME: caret = 0; break;
    case VK_END: caret = n; break;
    case VK_DELETE:
      if ((w->style & ES_READONLY) != 0) return;
      // With a bare caret the next character is selected first, so that editReplace can remove it:
      // in "abcd" with the caret at 2, the range 2 to 3 takes out the c. At the end of the text
      // nothing is selected and nothing happens.
      if (d.selStart == d.selEnd && d.selEnd < n) d.selEnd = d.selEnd + 1;
      editReplace(h, u"", true);
      return;
    default: return;
  }
  d.selEnd = caret;
  if (!shift) d.selStart = caret;
  InvalidateRect(h, nullptr, FALSE);
}

void editChar(HWND h, char16_t c) {
  Window* w = find(h);
  auto& d = data<EditData>(h);
  if (c == VK_BACK) {
    // A bare caret is widened to the character before it, and editReplace then deletes that as a
    // selection. At the start of the text there is nothing to widen, so the call has no effect.
    if (d.selStart == d.selEnd && d.selEnd > 0) d.selStart = d.selEnd - 1;
    editReplace(h, u"", true);
    return;
  }
  // Return arrives as a single \r but is stored as \r\n, the form in which a multi-line edit keeps
  // its breaks. A single-line edit ignores it, as it does a tab.
  if (c == u'\r') {
    if ((w->style & ES_MULTILINE) != 0) editReplace(h, u"\r\n", true);
    return;
  }
  if (c < 0x20 && c != u'\t') return;
  if (c == u'\t' && (w->style & ES_MULTILINE) == 0) return;
  editReplace(h, std::u16string(1, c), true);
}

void editClipboard(HWND h, UINT msg) {
  Window* w = find(h);
  auto& d = data<EditData>(h);
  size_t a = std::min(d.selStart, d.selEnd), b = std::min(std::max(d.selStart, d.selEnd), w->text.size());
  if (msg == WM_COPY || msg == WM_CUT) {
    // A password edit refuses to copy or cut, so its text cannot reach the clipboard this way. An
    // empty selection returns before the clipboard is opened and leaves its contents alone.
    if (a == b || (w->style & ES_PASSWORD) != 0 || !OpenClipboard(h)) return;
    std::u16string part = w->text.substr(a, b - a);
    // One unit more than the text is allocated and copied, for the terminating null that
    // CF_UNICODETEXT requires.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (part.size() + 1) * sizeof(char16_t));
    std::copy(part.c_str(), part.c_str() + part.size() + 1, static_cast<char16_t*>(GlobalLock(mem)));
    EmptyClipboard();
    // After this succeeds the memory belongs to the system, so it must not be freed here.
    SetClipboardData(CF_UNICODETEXT, mem);
    CloseClipboard();
    // The copy is made before the deletion. In a read-only edit editReplace refuses, so cutting
    // there works as a plain copy.
    if (msg == WM_CUT) editReplace(h, u"", true);
    return;
  }
  if (msg == WM_CLEAR) {
    editReplace(h, u"", true);
    return;
  }
  if (!OpenClipboard(h)) return;
  HANDLE mem = GetClipboardData(CF_UNICODETEXT);
  std::u16string text;
  if (mem != nullptr) {
    const char16_t* p = static_cast<const char16_t*>(GlobalLock(mem));
    // The search for the terminator stops at the size of the block, so data without one is not
    // read past its end. The text is copied out before the clipboard is closed, because the handle
    // belongs to the clipboard and not to this code.
    size_t max = GlobalSize(mem) / sizeof(char16_t);
    text.assign(p, std::find(p, p + max, u'\0'));
  }
  CloseClipboard();
  if (!text.empty()) editReplace(h, text, true);
}

void paintEdit(HWND h, HDC dc) {
  Window* w = find(h);
  auto& d = data<EditData>(h);
  RECT r;
  GetClientRect(h, &r);
  bool enabled = IsWindowEnabled(h) != 0;
  bool readOnly = (w->style & ES_READONLY) != 0;
  // The parent may choose the background by returning a brush; null selects the system colour.
  // Read-only and disabled edits ask with WM_CTLCOLORSTATIC, as the parent would otherwise colour
  // them like editable ones.
  HBRUSH brush =
      reinterpret_cast<HBRUSH>(SendMessageW(GetParent(h), readOnly || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                            reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)));
  if (brush == nullptr) brush = GetSysColorBrush(readOnly || !enabled ? COLOR_BTNFACE : COLOR_WINDOW);
  FillRect(dc, &r, brush);
  std::u16string text = w->text;
  // Only this copy is masked. It keeps its length, so the selection indices still fit it.
  if ((w->style & ES_PASSWORD) != 0) text.assign(text.size(), u'*');
  UINT align = (w->style & ES_CENTER) != 0 ? DT_CENTER : (w->style & ES_RIGHT) != 0 ? DT_RIGHT : DT_LEFT;
  RECT textRect = r;
  InflateRect(&textRect, -1, -1);
  if ((w->style & ES_MULTILINE) == 0) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), int(text.size()), &textRect, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  } else {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), int(text.size()), &textRect, align | DT_NOPREFIX | DT_WORDBREAK);
  }
  size_t a = std::min(d.selStart, d.selEnd), b = std::min(std::max(d.selStart, d.selEnd), text.size());
  // Draws the selection over the text already painted, for a focused single-line edit only. The
  // place is computed from the fixed character width: 4 characters of width 8 centred between 1
  // and 99 start at 1 + (98 - 32) / 2 = 34, so a selection from 1 to 3 covers 42 to 58.
  if (a < b && GetFocus() == h && (w->style & ES_MULTILINE) == 0) {
    LONG cw = charWidth(h);
    LONG x0 = textRect.left;
    if (align == DT_RIGHT) x0 = textRect.right - LONG(text.size()) * cw;
    else if (align == DT_CENTER) x0 = textRect.left + (textRect.right - textRect.left - LONG(text.size()) * cw) / 2;
    LONG top = r.top + (r.bottom - r.top - lineHeight(h)) / 2;
    RECT sel{x0 + LONG(a) * cw, top, x0 + LONG(b) * cw, top + lineHeight(h)};
    fillSys(dc, sel, COLOR_HIGHLIGHT);
    std::u16string part = text.substr(a, b - a);
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    TextOutW(dc, sel.left, sel.top, part.c_str(), int(part.size()));
  }
}

LRESULT editProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = find(h);
  auto& d = data<EditData>(h);
  switch (msg) {
    case WM_SETTEXT: {
      w->text = textOf(reinterpret_cast<LPCWSTR>(lp));
      // The limit holds for text set by the program too: anything beyond it is cut off without
      // EN_MAXTEXT. The selection, the modified flag and the undo state start afresh, and the
      // parent still gets its change notifications.
      if (w->text.size() > d.limit) w->text.resize(d.limit);
      d.selStart = d.selEnd = 0;
      d.modified = false;
      d.canUndo = false;
      editChanged(h);
      return TRUE;
    }
    case EM_GETSEL: {
      DWORD a = DWORD(std::min(d.selStart, d.selEnd)), b = DWORD(std::max(d.selStart, d.selEnd));
      if (wp != 0) *reinterpret_cast<DWORD*>(wp) = a;
      if (lp != 0) *reinterpret_cast<DWORD*>(lp) = b;
      // The packed result has only 16 bits for each end, so both are capped at 65535. Longer texts
      // need the two output pointers, which receive the full values and may each be null.
      return MAKELONG(std::min<DWORD>(a, 0xFFFF), std::min<DWORD>(b, 0xFFFF));
    }
    case EM_SETSEL: {
      size_t n = w->text.size();
      // Going through int makes a -1 passed as 32 bits negative again on a 64-bit build. A
      // negative end means the end of the text: 0 and -1 select everything. The ends are not
      // sorted, so a start above the end leaves the caret at the lower one.
      LONG_PTR a = LONG_PTR(int(wp)), b = lp;
      if (a < 0) {
        d.selStart = d.selEnd = d.selEnd;  // -1 removes the selection
      } else {
        d.selStart = std::min(size_t(a), n);
        d.selEnd = b < 0 ? n : std::min(size_t(b), n);
      }
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    }
    case EM_REPLACESEL: editReplace(h, textOf(reinterpret_cast<LPCWSTR>(lp)), false); return 0;
    case EM_GETMODIFY: return d.modified ? TRUE : FALSE;
    case EM_SETMODIFY: d.modified = wp != 0; return 0;
    case EM_LIMITTEXT: d.limit = wp == 0 ? 0x7FFFFFFE : size_t(wp); return 0;
    case EM_GETLIMITTEXT: return LRESULT(d.limit);
    case EM_SETREADONLY:
      if (wp != 0) w->style |= ES_READONLY;
      else w->style &= ~DWORD(ES_READONLY);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case EM_CANUNDO: return d.canUndo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
      if (!d.canUndo) return FALSE;
      // Swapping keeps the text just replaced as the next undo state, so a second undo brings it
      // back.
      std::swap(w->text, d.undoText);
      d.selStart = d.selEnd = w->text.size();
      editChanged(h);
      return TRUE;
    case EM_EMPTYUNDOBUFFER: d.canUndo = false; return 0;
    case EM_SCROLLCARET: return TRUE;
    case EM_SETMARGINS: return 0;
    case EM_GETLINECOUNT: return (w->style & ES_MULTILINE) != 0 ? LRESULT(lineStarts(w->text).size()) : 1;
    case EM_LINEINDEX: {
      auto starts = lineStarts(w->text);
      LONG_PTR line = LONG_PTR(int(wp));
      if (line < 0) line = LONG_PTR(std::upper_bound(starts.begin(), starts.end(), d.selEnd) - starts.begin()) - 1;
      return size_t(line) < starts.size() ? LRESULT(starts[size_t(line)]) : -1;
    }
    case EM_LINEFROMCHAR: {
      auto starts = lineStarts(w->text);
      size_t at = LONG_PTR(int(wp)) < 0 ? d.selEnd : size_t(wp);
      return LRESULT(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
    }
    case EM_LINELENGTH: {
      auto starts = lineStarts(w->text);
      size_t at = std::min(size_t(wp), w->text.size());
      size_t line = size_t(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
      size_t end = line + 1 < starts.size() ? starts[line + 1] : w->text.size();
      while (end > starts[line] && (w->text[end - 1] == u'\n' || w->text[end - 1] == u'\r')) --end;
      return LRESULT(end - starts[line]);
    }
    case EM_GETLINE: {
      auto starts = lineStarts(w->text);
      if (wp >= starts.size() || lp == 0) return 0;
      size_t end = wp + 1 < starts.size() ? starts[wp + 1] : w->text.size();
      while (end > starts[wp] && (w->text[end - 1] == u'\n' || w->text[end - 1] == u'\r')) --end;
      auto* buffer = reinterpret_cast<char16_t*>(lp);
      // The caller puts the size of the buffer into its first WORD, so it has to be read before
      // the copy overwrites it. The result is not null-terminated; the returned count is the only
      // sign of where it ends.
      size_t max = *reinterpret_cast<WORD*>(buffer);
      size_t n = std::min(max, end - starts[wp]);
      std::copy_n(w->text.data() + starts[wp], n, buffer);
      return LRESULT(n);
    }
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      // Only with both styles does the edit claim every key. Otherwise a dialog keeps Return for
      // its default button.
      if ((w->style & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN)) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_CHAR: editChar(h, char16_t(wp)); return 0;
    case WM_KEYDOWN: editKey(h, wp); return 0;
    case WM_COPY:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR: editClipboard(h, msg); return 0;
    case WM_SETFOCUS:
      // A new caret starts with one hide outstanding, so the single ShowCaret is what makes it
      // visible.
      CreateCaret(h, nullptr, 1, lineHeight(h));
      ShowCaret(h);
      InvalidateRect(h, nullptr, FALSE);
      commandParent(h, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // The process has one caret, and another window may have created its own by now. The check
      // keeps this edit from destroying it.
      if (rvCaretOwner() == h) DestroyCaret();
      InvalidateRect(h, nullptr, FALSE);
      commandParent(h, EN_KILLFOCUS);
      return 0;
    case WM_LBUTTONDOWN: {
      SetFocus(h);
      LONG x = GET_X_LPARAM(lp);
      // Adding half a width picks the nearer gap between two characters: with a width of 8, x = 11
      // gives 1 and x = 12 gives 2. Values left of the edge become 0, and values past the text its
      // end.
      size_t at = size_t(std::max<LONG>(0, (x + charWidth(h) / 2) / charWidth(h)));
      d.selStart = d.selEnd = std::min(at, w->text.size());
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      d.selStart = 0;
      d.selEnd = w->text.size();
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: return paintWith(h, wp, paintEdit);
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

// ---------------------------------------------------------------------------------------------------------
// List boxes and combo boxes share their item list.

struct ListItem {
  std::u16string text;
  LPARAM data = 0;
  bool selected = false;
  int image = -1;
  int selectedImage = -1;
  int indent = 0;
};

// The items with the index of the current one. add, insert and remove keep current on the same
// item when its position shifts, and -1 means none. Code that empties items directly has to reset
// current itself.
struct ItemList {
  std::vector<ListItem> items;
  int current = -1;

  int add(ListItem item, bool sorted) {
    if (!sorted) {
      items.push_back(std::move(item));
      return int(items.size()) - 1;
    }
    // upper_bound places an item after those equal to it, so equal texts stay in the order of
    // their arrival. It relies on the list being sorted already. If "Elm" is added to "Ash" and
    // "Oak" with Oak current, it lands at 1 and current moves from 1 to 2.
    auto it = std::upper_bound(items.begin(), items.end(), item,
                               [](const ListItem& a, const ListItem& b) { return lessNoCase(a.text, b.text); });
    int at = int(it - items.begin());
    items.insert(it, std::move(item));
    if (current >= at) ++current;
    return at;
  }
  int insert(int at, ListItem item) {
    // Any position out of range, -1 included, appends. current then lies below it and does not
    // move.
    if (at < 0 || size_t(at) > items.size()) at = int(items.size());
    items.insert(items.begin() + at, std::move(item));
    if (current >= at) ++current;
    return at;
  }
  // Returns the number of items left, or -1 for a bad index. Removing the current item leaves none
  // current; the neighbour does not take its place.
  int remove(int at) {
    if (at < 0 || size_t(at) >= items.size()) return -1;
    items.erase(items.begin() + at);
    if (current == at) current = -1;
    else if (current > at) --current;
    return int(items.size());
  }
  // Searches from the item behind `after` and wraps round, so `after` itself is looked at last.
  // With 3 items and after = 1 the order is 2, 0, 1. An `after` out of range starts at the top.
  // Without `exact` the text has only to begin with the given one; case is ignored either way.
  int find(int after, const std::u16string& text, bool exact) const {
    int n = int(items.size());
    if (n == 0) return -1;
    int start = (after < -1 || after >= n) ? -1 : after;
    for (int k = 1; k <= n; ++k) {
      int i = (start + k) % n;
      const auto& t = items[size_t(i)].text;
      if (exact ? upperOf(t) == upperOf(text) : startsNoCase(t, text)) return i;
    }
    return -1;
  }
};

constexpr LONG kListBoxItemHeight = 16;

struct ListBoxData : ClassData {
  ItemList list;
  int top = 0;
  int anchor = -1;
  LONG itemHeight = kListBoxItemHeight;
};

bool multiSelect(HWND h) { return hasStyle(h, LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }

// The index must be valid or -1, since it is used unchecked. A multiple-selection box flips that
// one item and leaves the others; a single-selection box clears all first, so -1 clears the
// selection. The parent hears of it only when `notify` is set and the box has LBS_NOTIFY.
void listBoxSelect(HWND h, int index, bool notify) {
  auto& d = data<ListBoxData>(h);
  if (multiSelect(h)) {
    if (index >= 0) d.list.items[size_t(index)].selected = !d.list.items[size_t(index)].selected;
  } else {
    for (auto& it : d.list.items) it.selected = false;
    if (index >= 0) d.list.items[size_t(index)].selected = true;
  }
  d.list.current = index;
  InvalidateRect(h, nullptr, TRUE);
  if (notify && hasStyle(h, LBS_NOTIFY)) commandParent(h, LBN_SELCHANGE);
}

void paintListBox(HWND h, HDC dc) {
  auto& d = data<ListBoxData>(h);
  RECT r;
  GetClientRect(h, &r);
  fillSys(dc, r, COLOR_WINDOW);
  bool ownerDraw = hasStyle(h, LBS_OWNERDRAWFIXED);
  for (size_t i = size_t(std::max(d.top, 0)); i < d.list.items.size(); ++i) {
    LONG y = LONG(i - size_t(d.top)) * d.itemHeight;
    // Rows run downwards, so the first one below the window ends the loop, and long lists cost no
    // more than what is visible.
    if (y >= r.bottom) break;
    RECT row{0, y, r.right, y + d.itemHeight};
    const ListItem& it = d.list.items[i];
    if (ownerDraw) {
      UINT state = (it.selected ? ODS_SELECTED : 0) | (GetFocus() == h && int(i) == d.list.current ? ODS_FOCUS : 0);
      DRAWITEMSTRUCT dis{ODT_LISTBOX, UINT(GetDlgCtrlID(h)), UINT(i), ODA_DRAWENTIRE, state, h, dc,
                         row,         ULONG_PTR(it.data)};
      // The parent paints the whole row, its selection and focus included, so the code below is
      // skipped.
      SendMessageW(GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
      continue;
    }
    if (it.selected) fillSys(dc, row, COLOR_HIGHLIGHT);
    RECT text = row;
    text.left += 2;
    drawLabel(dc, it.text, text, DT_LEFT, GetSysColor(it.selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    if (GetFocus() == h && int(i) == d.list.current) DrawFocusRect(dc, &row);
  }
}

// Serves both the text and the length messages: a null buffer only asks for the length. There is
// no size argument, so the buffer must have room for the text and its terminating null.
LRESULT listItemText(const ItemList& list, WPARAM index, LPARAM buffer, LRESULT err) {
  int i = clampIndex(LRESULT(index), list.items.size());
  if (i < 0) return err;
  const auto& t = list.items[size_t(i)].text;
  if (buffer != 0) {
    auto* out = reinterpret_cast<char16_t*>(buffer);
    std::copy(t.begin(), t.end(), out);
    out[t.size()] = 0;
  }
  return LRESULT(t.size());
}

LRESULT listBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& d = data<ListBoxData>(h);
  auto& items = d.list.items;
  switch (msg) {
    case LB_ADDSTRING:
      InvalidateRect(h, nullptr, TRUE);
      return d.list.add(ListItem{textOf(reinterpret_cast<LPCWSTR>(lp))}, hasStyle(h, LBS_SORT));
    case LB_INSERTSTRING:
      InvalidateRect(h, nullptr, TRUE);
      return d.list.insert(int(wp), ListItem{textOf(reinterpret_cast<LPCWSTR>(lp))});
    case LB_DELETESTRING: {
      int result = d.list.remove(int(wp));
      InvalidateRect(h, nullptr, TRUE);
      return result < 0 ? LB_ERR : result;
    }
    case LB_RESETCONTENT:
      items.clear();
      d.list.current = -1;
      d.top = 0;
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case LB_GETCOUNT: return LRESULT(items.size());
    case LB_GETTEXT: return listItemText(d.list, wp, lp, LB_ERR);
    case LB_GETTEXTLEN: return listItemText(d.list, wp, 0, LB_ERR);
    case LB_GETCURSEL:
      // In a single-selection box the current item counts only while it is also selected;
      // otherwise the answer is LB_ERR.
      return multiSelect(h) ? d.list.current
                            : (d.list.current >= 0 && items[size_t(d.list.current)].selected ? d.list.current : LB_ERR);
    case LB_SETCURSEL: {
      int i = clampIndex(LRESULT(int(wp)), items.size());
      listBoxSelect(h, i, false);
      return i < 0 && int(wp) != -1 ? LB_ERR : i;
    }
    case LB_GETSEL: {
      int i = clampIndex(LRESULT(int(wp)), items.size());
      return i < 0 ? LB_ERR : (items[size_t(i)].selected ? 1 : 0);
    }
    case LB_SETSEL: {
      if (!multiSelect(h)) return LB_ERR;
      // Here lp is the index and wp the new state, the reverse of the other index messages. An
      // index of -1 sets all items at once.
      int i = int(lp);
      if (i == -1) {
        for (auto& it : items) it.selected = wp != 0;
      } else if (clampIndex(i, items.size()) >= 0) {
        items[size_t(i)].selected = wp != 0;
      } else {
        return LB_ERR;
      }
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    }
    case LB_GETSELCOUNT:
      if (!multiSelect(h)) return LB_ERR;
      return LRESULT(std::count_if(items.begin(), items.end(), [](const ListItem& it) { return it.selected; }));
    case LB_GETSELITEMS: {
      auto* out = reinterpret_cast<int*>(lp);
      size_t n = 0;
      // Writes the indices in rising order and stops at the capacity given in wp. The result is
      // the number written, which may be lower than the number selected.
      for (size_t i = 0; i < items.size() && n < wp; ++i) {
        if (items[i].selected) out[n++] = int(i);
      }
      return LRESULT(n);
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      return d.list.find(int(wp), textOf(reinterpret_cast<LPCWSTR>(lp)), msg == LB_FINDSTRINGEXACT);
    case LB_SELECTSTRING: {
      int i = d.list.find(int(wp), textOf(reinterpret_cast<LPCWSTR>(lp)), false);
      if (i >= 0) listBoxSelect(h, i, false);
      return i;
    }
    case LB_GETITEMDATA: {
      int i = clampIndex(LRESULT(wp), items.size());
      return i < 0 ? LB_ERR : items[size_t(i)].data;
    }
    case LB_SETITEMDATA: {
      int i = clampIndex(LRESULT(wp), items.size());
      if (i < 0) return LB_ERR;
      items[size_t(i)].data = lp;
      return 0;
    }
    case LB_GETTOPINDEX: return d.top;
    case LB_SETTOPINDEX:
      if (clampIndex(LRESULT(wp), items.size()) < 0) return LB_ERR;
      d.top = int(wp);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case LB_GETITEMHEIGHT: return d.itemHeight;
    // The height is at least 1 because LB_ITEMFROMPOINT divides by it.
    case LB_SETITEMHEIGHT: d.itemHeight = std::max<LONG>(1, LONG(LOWORD(lp))); return 0;
    case LB_GETITEMRECT: {
      int i = clampIndex(LRESULT(wp), items.size());
      if (i < 0 || lp == 0) return LB_ERR;
      RECT c;
      GetClientRect(h, &c);
      LONG y = LONG(i - d.top) * d.itemHeight;
      *reinterpret_cast<RECT*>(lp) = RECT{0, y, c.right, y + d.itemHeight};
      return 0;
    }
    case LB_ITEMFROMPOINT: {
      LONG y = GET_Y_LPARAM(lp);
      // The low word is the nearest valid item, and the high word is 1 when the point hit none.
      // With top 2, a height of 16 and y = 40 the row is 4; in a list of 4 items that becomes 3
      // with the high word set.
      int i = d.top + int(y / d.itemHeight);
      bool outside = y < 0 || i >= int(items.size());
      return MAKELONG(std::clamp(i, 0, std::max(int(items.size()) - 1, 0)), outside ? 1 : 0);
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN: {
      SetFocus(h);
      LRESULT hit = listBoxProc(h, LB_ITEMFROMPOINT, 0, lp);
      if (HIWORD(hit) == 0 && !items.empty()) listBoxSelect(h, int(LOWORD(hit)), true);
      return 0;
    }
    case WM_LBUTTONDBLCLK:
      if (hasStyle(h, LBS_NOTIFY)) commandParent(h, LBN_DBLCLK);
      return 0;
    case WM_KEYDOWN: {
      if (items.empty()) return 0;
      int i = d.list.current;
      // Without a current item i is -1, so Down and Up both choose the first. The results stay
      // within the list, which listBoxSelect requires.
      if (wp == VK_DOWN) i = std::min(i + 1, int(items.size()) - 1);
      else if (wp == VK_UP) i = std::max(i - 1, 0);
      else if (wp == VK_HOME) i = 0;
      else if (wp == VK_END) i = int(items.size()) - 1;
      else return 0;
      listBoxSelect(h, i, true);
      return 0;
    }
    case WM_SETFOCUS: commandParent(h, LBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: commandParent(h, LBN_KILLFOCUS); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: return paintWith(h, wp, paintListBox);
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

// The state of a combo box. The visible text is not here but in the window's own text, whether
// typed or chosen. droppedWidth is a minimum for the list's width, limit holds for typed
// characters, and editSel packs the start into its low word and the end into its high word.
struct ComboData : ClassData {
  ItemList list;
  bool dropped = false;
  LONG droppedWidth = 0;
  LONG itemHeight = kListBoxItemHeight;
  size_t limit = 0x7FFFFFFE;
  DWORD editSel = 0;
  HIMAGELIST images = nullptr;
};

// The two low style bits hold a number, and of its values only CBS_DROPDOWNLIST means that the
// text cannot be typed.
bool comboHasEdit(HWND h) { return (GetWindowLongPtrW(h, GWL_STYLE) & 3) != CBS_DROPDOWNLIST; }

// Selects an item; with `user` the combo box tells its parent as a user's choice does.
void comboSelect(HWND h, int index, bool user) {
  Window* w = find(h);
  auto& d = data<ComboData>(h);
  d.list.current = index;
  w->text = index >= 0 ? d.list.items[size_t(index)].text : std::u16string();
  InvalidateRect(h, nullptr, TRUE);
  if (user) commandParent(h, CBN_SELCHANGE);
}

void comboShowDrop(HWND h, bool show, bool accept) {
  auto& d = data<ComboData>(h);
  // Asking for the state that already holds sends nothing. WM_KILLFOCUS relies on this, as it
  // closes the list without checking whether it is open.
  if (d.dropped == show) return;
  // CBN_DROPDOWN goes out before the state changes, so a parent can fill the list just in time. On
  // closing, the state changes first, and the second notification tells whether the choice was
  // accepted or cancelled.
  if (show) commandParent(h, CBN_DROPDOWN);
  d.dropped = show;
  if (!show) {
    commandParent(h, CBN_CLOSEUP);
    commandParent(h, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
  }
  InvalidateRect(h, nullptr, TRUE);
}

void paintCombo(HWND h, HDC dc) {
  auto& d = data<ComboData>(h);
  RECT r;
  GetClientRect(h, &r);
  bool enabled = IsWindowEnabled(h) != 0;
  RECT frame = r;
  // BF_ADJUST shrinks frame to the inside of the edge; the button and the text area below are laid
  // out from that smaller rectangle.
  DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  fillSys(dc, frame, enabled ? COLOR_WINDOW : COLOR_BTNFACE);
  RECT button{frame.right - GetSystemMetrics(SM_CXVSCROLL), frame.top, frame.right, frame.bottom};
  DrawFrameControl(dc, &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (enabled ? 0 : DFCS_INACTIVE));
  RECT text{frame.left + 2, frame.top, button.left, frame.bottom};
  bool ownerDraw = hasStyle(h, CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE);
  int current = d.list.current;
  if (ownerDraw && !comboHasEdit(h)) {
    // With no current item the parent gets the item number -1 as an unsigned value and zero item
    // data, so its handler has to check for that before it looks anything up.
    UINT state = ODS_COMBOBOXEDIT | (GetFocus() == h ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
    ULONG_PTR itemData = current >= 0 ? ULONG_PTR(d.list.items[size_t(current)].data) : 0;
    DRAWITEMSTRUCT dis{ODT_COMBOBOX, UINT(GetDlgCtrlID(h)), UINT(current), ODA_DRAWENTIRE, state, h, dc, text,
                       itemData};
    SendMessageW(GetParent(h), WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    return;
  }
  if (d.images != nullptr && current >= 0 && d.list.items[size_t(current)].image >= 0) {
    int cx = 0, cy = 0;
    ImageList_GetIconSize(d.images, &cx, &cy);
    ImageList_Draw(d.images, d.list.items[size_t(current)].image, dc, text.left,
                   text.top + (text.bottom - text.top - cy) / 2, ILD_NORMAL);
    // Moves the text to the right of the image, with a gap of 2.
    text.left += cx + 2;
  }
  bool focused = GetFocus() == h && !comboHasEdit(h);
  if (focused) fillSys(dc, text, COLOR_HIGHLIGHT);
  drawLabel(dc, windowText(h), text, DT_LEFT,
            GetSysColor(!enabled  ? COLOR_GRAYTEXT
                        : focused ? COLOR_HIGHLIGHTTEXT
                                  : COLOR_WINDOWTEXT));
}

LRESULT comboProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = find(h);
  auto& d = data<ComboData>(h);
  auto& items = d.list.items;
  switch (msg) {
    case CB_ADDSTRING: return d.list.add(ListItem{textOf(reinterpret_cast<LPCWSTR>(lp))}, hasStyle(h, CBS_SORT));
    case CB_INSERTSTRING: return d.list.insert(int(wp), ListItem{textOf(reinterpret_cast<LPCWSTR>(lp))});
    case CB_DELETESTRING: {
      int result = d.list.remove(int(wp));
      return result < 0 ? CB_ERR : result;
    }
    case CB_RESETCONTENT:
      items.clear();
      d.list.current = -1;
      // In a box with an edit field the text belongs to the user and survives; in a drop-down list
      // it showed an item that is gone.
      if (!comboHasEdit(h)) w->text.clear();
      InvalidateRect(h, nullptr, TRUE);
      return CB_OKAY;
    case CB_GETCOUNT: return LRESULT(items.size());
    case CB_GETCURSEL: return d.list.current;
    case CB_SETCURSEL: {
      int i = clampIndex(LRESULT(int(wp)), items.size());
      comboSelect(h, i, false);
      return i < 0 ? CB_ERR : i;
    }
    case CB_GETLBTEXT: return listItemText(d.list, wp, lp, CB_ERR);
    case CB_GETLBTEXTLEN: return listItemText(d.list, wp, 0, CB_ERR);
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT:
      return d.list.find(int(wp), textOf(reinterpret_cast<LPCWSTR>(lp)), msg == CB_FINDSTRINGEXACT);
    case CB_SELECTSTRING: {
      int i = d.list.find(int(wp), textOf(reinterpret_cast<LPCWSTR>(lp)), false);
      if (i >= 0) comboSelect(h, i, false);
      return i;
    }
    case CB_GETITEMDATA: {
      int i = clampIndex(LRESULT(wp), items.size());
      return i < 0 ? CB_ERR : items[size_t(i)].data;
    }
    case CB_SETITEMDATA: {
      int i = clampIndex(LRESULT(wp), items.size());
      if (i < 0) return CB_ERR;
      items[size_t(i)].data = lp;
      return CB_OKAY;
    }
    case CB_SHOWDROPDOWN: comboShowDrop(h, wp != 0, true); return TRUE;
    case CB_GETDROPPEDSTATE: return d.dropped ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
      if (wp > 0x7FFFFFFFu) return CB_ERR;
      d.droppedWidth = LONG(wp);
      return d.droppedWidth;
    case CB_GETDROPPEDWIDTH: {
      RECT r;
      GetWindowRect(h, &r);
      // The list is never narrower than the control itself, whatever width was set.
      return std::max<LONG>(d.droppedWidth, r.right - r.left);
    }
    case CB_GETDROPPEDCONTROLRECT: {
      if (lp == 0) return CB_ERR;
      RECT r;
      GetWindowRect(h, &r);
      r.right = r.left + std::max<LONG>(d.droppedWidth, r.right - r.left);
      // The rectangle covers the control and the list below it, with 30 rows at most. For 5 items
      // of height 16 it grows by 82, and for 40 items by 482.
      r.bottom += LONG(std::min<size_t>(items.size(), 30)) * d.itemHeight + 2;
      *reinterpret_cast<RECT*>(lp) = r;
      return CB_OKAY;
    }
    case CB_GETITEMHEIGHT: return d.itemHeight;
    case CB_SETITEMHEIGHT:
      // A negative wp names the selection field and not the list, so it leaves the row height
      // alone. The minimum of 1 protects the division in the mouse handler.
      if (LONG_PTR(int(wp)) >= 0) d.itemHeight = std::max<LONG>(1, LONG(lp));
      return CB_OKAY;
    case CB_LIMITTEXT: d.limit = wp == 0 ? 0x7FFFFFFE : size_t(wp); return TRUE;
    case CB_GETEDITSEL: {
      DWORD n = DWORD(w->text.size());
      if (wp != 0) *reinterpret_cast<DWORD*>(wp) = LOWORD(d.editSel);
      if (lp != 0) *reinterpret_cast<DWORD*>(lp) = std::min<DWORD>(HIWORD(d.editSel), n);
      return d.editSel;
    }
    case CB_SETEDITSEL:
      if (!comboHasEdit(h)) return CB_ERR;
      d.editSel = DWORD(lp);
      return TRUE;
    case CBEM_SETIMAGELIST: return reinterpret_cast<LRESULT>(std::exchange(d.images, reinterpret_cast<HIMAGELIST>(lp)));
    case CBEM_GETIMAGELIST: return reinterpret_cast<LRESULT>(d.images);
    case CBEM_GETCOMBOCONTROL:
    // The extended combo box has no child windows: the one handle stands for the combo box and its
    // edit as well.
    case CBEM_GETEDITCONTROL: return reinterpret_cast<LRESULT>(h);
    case CBEM_INSERTITEMW:
    case CBEM_SETITEMW:
    case CBEM_GETITEMW: {
      auto* item = reinterpret_cast<COMBOBOXEXITEMW*>(lp);
      if (item == nullptr) return -1;
      // An insertion first adds a blank item and then runs through the same code as CBEM_SETITEMW
      // to fill it. The real position is written back into iItem, which matters when -1 was passed
      // to append.
      if (msg == CBEM_INSERTITEMW) {
        ListItem it;
        int at = d.list.insert(int(item->iItem), it);
        item->iItem = at;
      }
      int i = clampIndex(LRESULT(item->iItem), items.size());
      if (i < 0) return msg == CBEM_GETITEMW ? FALSE : -1;
      ListItem& it = items[size_t(i)];
      if (msg == CBEM_GETITEMW) {
        if ((item->mask & CBEIF_TEXT) != 0 && item->pszText != nullptr)
          copyText(it.text, item->pszText, item->cchTextMax);
        if ((item->mask & CBEIF_IMAGE) != 0) item->iImage = it.image;
        if ((item->mask & CBEIF_SELECTEDIMAGE) != 0) item->iSelectedImage = it.selectedImage;
        if ((item->mask & CBEIF_INDENT) != 0) item->iIndent = it.indent;
        if ((item->mask & CBEIF_LPARAM) != 0) item->lParam = it.data;
        return TRUE;
      }
      if ((item->mask & CBEIF_TEXT) != 0) it.text = textOf(item->pszText);
      if ((item->mask & CBEIF_IMAGE) != 0) it.image = item->iImage;
      if ((item->mask & CBEIF_SELECTEDIMAGE) != 0) it.selectedImage = item->iSelectedImage;
      if ((item->mask & CBEIF_INDENT) != 0) it.indent = item->iIndent;
      if ((item->mask & CBEIF_LPARAM) != 0) it.data = item->lParam;
      // The shown text is a copy, so it has to follow when the current item is renamed.
      if (i == d.list.current) w->text = it.text;
      return msg == CBEM_INSERTITEMW ? i : TRUE;
    }
    // While the list is open all keys are claimed, so that Return and Escape close the list and do
    // not press a dialog's buttons.
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (d.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETTEXT: {
      if (!comboHasEdit(h)) {
        // A drop-down list can only show one of its items, so the text must match one in full,
        // ignoring case; otherwise nothing changes.
        int i = d.list.find(-1, textOf(reinterpret_cast<LPCWSTR>(lp)), true);
        if (i < 0) return CB_ERR;
        comboSelect(h, i, false);
        return TRUE;
      }
      w->text = textOf(reinterpret_cast<LPCWSTR>(lp));
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case WM_CHAR: {
      char16_t c = char16_t(wp);
      if (!comboHasEdit(h)) {
        // The search starts behind the current item, so pressing the same letter again walks
        // through the matches: with "Ann", "Bob", "Al" and item 0 current, "a" goes to 2 and then
        // back to 0.
        int i = d.list.find(d.list.current, std::u16string(1, c), false);
        if (i >= 0) comboSelect(h, i, true);
        return 0;
      }
      if (c == VK_BACK) {
        if (!w->text.empty()) w->text.pop_back();
      } else if (c >= 0x20 && w->text.size() < d.limit) {
        w->text += c;
      } else {
        return 0;
      }
      // The text is now the user's own and no longer stands for an item, even if it happens to
      // equal one.
      d.list.current = -1;
      InvalidateRect(h, nullptr, TRUE);
      commandParent(h, CBN_EDITUPDATE);
      commandParent(h, CBN_EDITCHANGE);
      return 0;
    }
    case WM_KEYDOWN: {
      if (wp == VK_F4) {
        comboShowDrop(h, !d.dropped, true);
        return 0;
      }
      if (d.dropped && (wp == VK_RETURN || wp == VK_ESCAPE)) {
        comboShowDrop(h, false, wp == VK_RETURN);
        return 0;
      }
      if (items.empty() || (wp != VK_DOWN && wp != VK_UP)) return 0;
      int i = d.list.current;
      i = wp == VK_DOWN ? std::min(i + 1, int(items.size()) - 1) : std::max(i - 1, 0);
      // At either end of the list the index does not move, and the parent gets no CBN_SELCHANGE
      // for it.
      if (i != d.list.current) comboSelect(h, i, true);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      SetFocus(h);
      RECT r;
      GetClientRect(h, &r);
      LONG y = GET_Y_LPARAM(lp);
      // While dropped, the list hangs below the control: a click there chooses the row under it.
      if (d.dropped && y >= r.bottom) {
        // With the bottom at 24, rows of 16 and y = 60 the row is 36 / 16 = 2. The item is chosen
        // before the list closes, so CBN_SELCHANGE comes ahead of CBN_CLOSEUP. A click below the
        // last row leaves the list open.
        int i = int((y - r.bottom) / d.itemHeight);
        if (i >= 0 && size_t(i) < items.size()) {
          comboSelect(h, i, true);
          comboShowDrop(h, false, true);
        }
        return 0;
      }
      comboShowDrop(h, !d.dropped, true);
      return 0;
    }
    case WM_SETFOCUS:
      commandParent(h, CBN_SETFOCUS);
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      // Losing the focus cancels an open list, and the parent hears of that before CBN_KILLFOCUS.
      comboShowDrop(h, false, false);
      commandParent(h, CBN_KILLFOCUS);
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    case WM_CREATE:
      if (hasStyle(h, CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
        // The present height goes in as the default, so a parent that does not fill it in leaves
        // it unchanged. This happens once, while the window is created, so the parent must be
        // ready to answer by then.
        MEASUREITEMSTRUCT mis{ODT_COMBOBOX, UINT(w->id), UINT(-1), 0, UINT(d.itemHeight), 0};
        SendMessageW(w->parent, WM_MEASUREITEM, w->id, reinterpret_cast<LPARAM>(&mis));
        d.itemHeight = std::max<LONG>(1, LONG(mis.itemHeight));
      }
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: return paintWith(h, wp, paintCombo);
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Scroll bars, spin buttons, progress bars.

LRESULT scrollBarProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  bool vertical = hasStyle(h, SBS_VERT);
  switch (msg) {
    case SBM_SETPOS: return SetScrollPos(h, SB_CTL, int(wp), BOOL(lp));
    case SBM_GETPOS: return GetScrollPos(h, SB_CTL);
    case SBM_SETRANGE: return SetScrollRange(h, SB_CTL, int(wp), int(lp), FALSE);
    case SBM_GETRANGE: return GetScrollRange(h, SB_CTL, reinterpret_cast<LPINT>(wp), reinterpret_cast<LPINT>(lp));
    case SBM_SETSCROLLINFO: return SetScrollInfo(h, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lp), BOOL(wp));
    case SBM_GETSCROLLINFO: return GetScrollInfo(h, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lp));
    case WM_LBUTTONDOWN: {
      RECT r;
      GetClientRect(h, &r);
      LONG at = vertical ? GET_Y_LPARAM(lp) : GET_X_LPARAM(lp);
      LONG length = vertical ? r.bottom : r.right;
      LONG arrow = GetSystemMetrics(SM_CXVSCROLL);
      // The arrows are tested first, then the middle of the bar splits paging up from paging down;
      // the thumb's place plays no part. With a length of 100 and arrows of 16, clicks at 10, 30,
      // 60 and 90 mean line up, page up, page down and line down.
      int code = at < arrow             ? SB_LINEUP
                 : at >= length - arrow ? SB_LINEDOWN
                 : at < length / 2      ? SB_PAGEUP
                                        : SB_PAGEDOWN;
      SendMessageW(GetParent(h), vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, 0), reinterpret_cast<LPARAM>(h));
      SendMessageW(GetParent(h), vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0),
                   reinterpret_cast<LPARAM>(h));
      return 0;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PaintScope paint(h, wp);
      RECT r;
      GetClientRect(h, &r);
      fillSys(paint.dc(), r, COLOR_SCROLLBAR);
      return 0;
    }
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

struct UpDownData : ClassData {
  int lower = 100;  // the range of a new spin button runs downwards, as on Windows
  int upper = 0;
  int pos = 0;
  HWND buddy = nullptr;
};

void updownSetBuddyText(HWND h) {
  auto& d = data<UpDownData>(h);
  // The text is written only with UDS_SETBUDDYINT, as plain decimal digits and perhaps a minus
  // sign; that is why widening each char is enough.
  if (d.buddy == nullptr || !hasStyle(h, UDS_SETBUDDYINT)) return;
  std::string digits = std::to_string(d.pos);
  SetWindowTextW(d.buddy, std::u16string(digits.begin(), digits.end()).c_str());
}

// One step up (+1) or down (-1) as a user's click: the parent may refuse it through UDN_DELTAPOS.
void updownStep(HWND h, int delta) {
  auto& d = data<UpDownData>(h);
  // The arrows follow the range: with lower above upper, "up" moves towards the lower end.
  int direction = d.lower <= d.upper ? delta : -delta;
  NMUPDOWN nm{};
  nm.iPos = d.pos;
  nm.iDelta = direction;
  if (notifyParent(h, nm.hdr, UDN_DELTAPOS) != 0) return;
  int lo = std::min(d.lower, d.upper), hi = std::max(d.lower, d.upper);
  // The parent can change iDelta while it handles the notification, so the step is read back from
  // nm and not from direction.
  int next = d.pos + nm.iDelta;
  if (next < lo || next > hi) {
    // Past the end the position stays, or with UDS_WRAP jumps to the other end: in a range of 0 to
    // 10, a step from 10 to 11 gives 0.
    if (!hasStyle(h, UDS_WRAP)) return;
    next = next < lo ? hi : lo;
  }
  d.pos = next;
  // The buddy's text is set before the scroll message, so the parent's handler can already read
  // it. That message carries only the low 16 bits of the position.
  updownSetBuddyText(h);
  SendMessageW(GetParent(h), hasStyle(h, UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(d.pos)),
               reinterpret_cast<LPARAM>(h));
}

LRESULT updownProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& d = data<UpDownData>(h);
  switch (msg) {
    case UDM_SETRANGE:
      // The words are signed, so negative limits work, and the upper limit comes in the low word.
      d.upper = SHORT(LOWORD(lp));
      d.lower = SHORT(HIWORD(lp));
      return 0;
    case UDM_SETRANGE32:
      d.lower = int(wp);
      d.upper = int(lp);
      return 0;
    case UDM_GETRANGE: return MAKELONG(WORD(d.upper), WORD(d.lower));
    case UDM_GETRANGE32:
      if (wp != 0) *reinterpret_cast<int*>(wp) = d.lower;
      if (lp != 0) *reinterpret_cast<int*>(lp) = d.upper;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      int old = d.pos;
      int value = msg == UDM_SETPOS ? SHORT(LOWORD(lp)) : int(lp);
      // The limits may stand either way round, but std::clamp needs the lower one first, hence the
      // minimum and maximum. The old position is returned, and the buddy's text is rewritten even
      // if nothing changed.
      d.pos = std::clamp(value, std::min(d.lower, d.upper), std::max(d.lower, d.upper));
      updownSetBuddyText(h);
      return old;
    }
    case UDM_GETPOS: return MAKELONG(WORD(d.pos), 0);
    case UDM_GETPOS32:
      if (lp != 0) *reinterpret_cast<BOOL*>(lp) = FALSE;
      return d.pos;
    case UDM_SETBUDDY: return reinterpret_cast<LRESULT>(std::exchange(d.buddy, reinterpret_cast<HWND>(wp)));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(d.buddy);
    case WM_CREATE:
      // The buddy is the window just before this one in the Z order at the moment of creation, so
      // the order in which the controls are created decides.
      if (hasStyle(h, UDS_AUTOBUDDY)) d.buddy = GetWindow(h, GW_HWNDPREV);
      return 0;
    case WM_LBUTTONDOWN: {
      RECT r;
      GetClientRect(h, &r);
      // The half that counts up is the right one in a horizontal control and the upper one in a
      // vertical one.
      bool first = hasStyle(h, UDS_HORZ) ? GET_X_LPARAM(lp) >= r.right / 2 : GET_Y_LPARAM(lp) < r.bottom / 2;
      updownStep(h, first ? 1 : -1);
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == VK_UP) updownStep(h, 1);
      if (wp == VK_DOWN) updownStep(h, -1);
      return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PaintScope paint(h, wp);
      RECT r;
      GetClientRect(h, &r);
      RECT top{r.left, r.top, r.right, r.bottom / 2}, bottom{r.left, r.bottom / 2, r.right, r.bottom};
      DrawFrameControl(paint.dc(), &top, DFC_SCROLL, DFCS_SCROLLUP);
      DrawFrameControl(paint.dc(), &bottom, DFC_SCROLL, DFCS_SCROLLDOWN);
      return 0;
    }
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

struct ProgressData : ClassData {
  int lower = 0;
  int upper = 100;
  int pos = 0;
  int step = 10;
};

LRESULT progressProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& d = data<ProgressData>(h);
  // All changes of position go through here, so it stays within the range and the bar is
  // repainted. It returns the old position, which the messages give back. After a new range it is
  // called with the present position to pull that inside.
  auto setPos = [&](int value) {
    int old = d.pos;
    d.pos = std::clamp(value, std::min(d.lower, d.upper), std::max(d.lower, d.upper));
    InvalidateRect(h, nullptr, FALSE);
    return old;
  };
  switch (msg) {
    case PBM_SETRANGE: {
      LRESULT old = MAKELONG(WORD(d.lower), WORD(d.upper));
      d.lower = LOWORD(lp);
      d.upper = HIWORD(lp);
      setPos(d.pos);
      return old;
    }
    case PBM_SETRANGE32: {
      LRESULT old = MAKELONG(WORD(d.lower), WORD(d.upper));
      d.lower = int(wp);
      d.upper = int(lp);
      setPos(d.pos);
      return old;
    }
    case PBM_GETRANGE:
      if (lp != 0) *reinterpret_cast<PBRANGE*>(lp) = PBRANGE{d.lower, d.upper};
      return wp != 0 ? d.lower : d.upper;
    case PBM_SETPOS: return setPos(int(wp));
    case PBM_DELTAPOS: return setPos(d.pos + int(wp));
    case PBM_SETSTEP: return std::exchange(d.step, int(wp));
    case PBM_STEPIT: {
      int next = d.pos + d.step;
      // A step past the top starts again from the bottom with what was left over: in 0 to 100, a
      // step of 10 from 95 gives 105 and so 5.
      if (next > std::max(d.lower, d.upper)) next = std::min(d.lower, d.upper) + (next - std::max(d.lower, d.upper));
      return setPos(next);
    }
    case PBM_GETPOS: return d.pos;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PaintScope paint(h, wp);
      RECT r;
      GetClientRect(h, &r);
      DrawEdge(paint.dc(), &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST | BF_MIDDLE);
      int span = d.upper - d.lower;
      if (span != 0) {
        RECT bar = r;
        // The product is formed in 64 bits, because a wide range would overflow an int. A width of
        // 200 with position 25 in 0 to 100 gives 50. An empty range is skipped above, as it would
        // divide by zero.
        bar.right = r.left + LONG(int64_t(r.right - r.left) * (d.pos - d.lower) / span);
        fillSys(paint.dc(), bar, COLOR_HIGHLIGHT);
      }
      return 0;
    }
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Tab controls.

struct TabItem {
  std::u16string text;
  int image = -1;
  LPARAM param = 0;
};

struct TabData : ClassData {
  std::vector<TabItem> items;
  int current = -1;
};

constexpr LONG kTabHeight = 20;

// The index must be valid. Each tab begins where the previous one ends, so the widths before it
// are added up: with a character width of 8, "One" spans 2 to 38 and "Two" 38 to 74. Painting and
// hit testing both use this and therefore agree.
RECT tabRect(HWND h, size_t index) {
  auto& d = data<TabData>(h);
  LONG x = 2;
  for (size_t i = 0; i < index; ++i) x += LONG(d.items[i].text.size()) * charWidth(h) + 12;
  return RECT{x, 2, x + LONG(d.items[index].text.size()) * charWidth(h) + 12, 2 + kTabHeight};
}

void tabSelect(HWND h, int index, bool user) {
  auto& d = data<TabData>(h);
  if (index == d.current) return;
  NMHDR nm{};
  // A user's change asks first, and any nonzero answer to TCN_SELCHANGING keeps the old tab.
  // TCN_SELCHANGE follows only after current is set. Changes made by the program send neither.
  if (user && notifyParent(h, nm, TCN_SELCHANGING) != 0) return;
  d.current = index;
  InvalidateRect(h, nullptr, TRUE);
  if (user) notifyParent(h, nm, TCN_SELCHANGE);
}

LRESULT tabProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  auto& d = data<TabData>(h);
  switch (msg) {
    case TCM_GETITEMCOUNT: return LRESULT(d.items.size());
    case TCM_INSERTITEMW:
    case TCM_SETITEMW:
    case TCM_GETITEMW: {
      auto* item = reinterpret_cast<TCITEMW*>(lp);
      if (item == nullptr) return msg == TCM_INSERTITEMW ? -1 : FALSE;
      int i = int(wp);
      if (msg == TCM_INSERTITEMW) {
        // Positions out of range are moved to the nearest end. A tab put at or before the current
        // one pushes it along, so the same tab stays selected, and the first tab ever inserted
        // becomes current. The code below then fills the blank tab as TCM_SETITEMW would.
        i = std::clamp(i, 0, int(d.items.size()));
        d.items.insert(d.items.begin() + i, TabItem{});
        if (d.current >= i) ++d.current;
        if (d.current < 0) d.current = 0;
      }
      if (clampIndex(i, d.items.size()) < 0) return msg == TCM_INSERTITEMW ? -1 : FALSE;
      TabItem& it = d.items[size_t(i)];
      if (msg == TCM_GETITEMW) {
        if ((item->mask & TCIF_TEXT) != 0 && item->pszText != nullptr)
          copyText(it.text, item->pszText, item->cchTextMax);
        if ((item->mask & TCIF_IMAGE) != 0) item->iImage = it.image;
        if ((item->mask & TCIF_PARAM) != 0) item->lParam = it.param;
        return TRUE;
      }
      if ((item->mask & TCIF_TEXT) != 0) it.text = textOf(item->pszText);
      if ((item->mask & TCIF_IMAGE) != 0) it.image = item->iImage;
      if ((item->mask & TCIF_PARAM) != 0) it.param = item->lParam;
      InvalidateRect(h, nullptr, TRUE);
      return msg == TCM_INSERTITEMW ? i : TRUE;
    }
    case TCM_DELETEITEM: {
      int i = clampIndex(LRESULT(wp), d.items.size());
      if (i < 0) return FALSE;
      d.items.erase(d.items.begin() + i);
      if (d.current >= int(d.items.size())) d.current = int(d.items.size()) - 1;
      return TRUE;
    }
    case TCM_DELETEALLITEMS:
      d.items.clear();
      d.current = -1;
      return TRUE;
    case TCM_GETCURSEL:
    case TCM_GETCURFOCUS: return d.current;
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS: {
      int i = clampIndex(LRESULT(int(wp)), d.items.size());
      if (i < 0) return -1;
      int old = d.current;
      // TCM_SETCURFOCUS takes the user's way, with notifications and a possible refusal;
      // TCM_SETCURSEL changes the tab silently. Both return the tab that was current before.
      tabSelect(h, i, msg == TCM_SETCURFOCUS);
      return old;
    }
    case TCM_GETITEMRECT: {
      int i = clampIndex(LRESULT(wp), d.items.size());
      if (i < 0 || lp == 0) return FALSE;
      *reinterpret_cast<RECT*>(lp) = tabRect(h, size_t(i));
      return TRUE;
    }
    case TCM_HITTEST: {
      auto* info = reinterpret_cast<TCHITTESTINFO*>(lp);
      if (info == nullptr) return -1;
      for (size_t i = 0; i < d.items.size(); ++i) {
        RECT r = tabRect(h, i);
        if (PtInRect(&r, info->pt)) {
          info->flags = TCHT_ONITEM;
          return LRESULT(i);
        }
      }
      info->flags = TCHT_NOWHERE;
      return -1;
    }
    case TCM_ADJUSTRECT: {
      auto* r = reinterpret_cast<RECT*>(lp);
      if (r == nullptr) return 0;
      // A nonzero wp turns a display area into the window rectangle around it, and zero does the
      // reverse. From 0, 0, 200, 100 the display area is 2, 24, 198, 98, and the other direction
      // leads back to the same numbers.
      if (wp != 0) {
        r->top -= kTabHeight + 2;
        InflateRect(r, 2, 2);
      } else {
        r->top += kTabHeight + 2;
        InflateRect(r, -2, -2);
      }
      return 0;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN: {
      SetFocus(h);
      TCHITTESTINFO info{POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}, 0};
      LRESULT i = tabProc(h, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info));
      if (i >= 0) tabSelect(h, int(i), true);
      return 0;
    }
    case WM_KEYDOWN:
      if (d.items.empty()) return 0;
      // At the last or first tab the index stays the same, and tabSelect then returns without
      // notifying.
      if (wp == VK_RIGHT) tabSelect(h, std::min(d.current + 1, int(d.items.size()) - 1), true);
      if (wp == VK_LEFT) tabSelect(h, std::max(d.current - 1, 0), true);
      return 0;
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      PaintScope paint(h, wp);
      HDC dc = paint.dc();
      RECT r;
      GetClientRect(h, &r);
      fillSys(dc, r, COLOR_BTNFACE);
      RECT body{r.left, r.top + kTabHeight + 2, r.right, r.bottom};
      DrawEdge(dc, &body, EDGE_RAISED, BF_RECT);
      for (size_t i = 0; i < d.items.size(); ++i) {
        RECT tab = tabRect(h, i);
        // The current tab is drawn 2 larger on each side, which makes it stand out; tabRect and
        // hit testing keep the plain size.
        if (int(i) == d.current) InflateRect(&tab, 2, 2);
        DrawEdge(dc, &tab, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_MIDDLE);
        drawLabel(dc, d.items[i].text, tab, DT_CENTER, GetSysColor(COLOR_BTNTEXT));
      }
      return 0;
    }
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

}  // namespace

// These stand after the end of the unnamed namespace on purpose: declared inside it, they would
// have internal linkage and name different functions.
LRESULT listViewProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
LRESULT headerProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
LRESULT treeViewProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
LRESULT toolTipProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
LRESULT richEditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);
LRESULT dialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp);

void registerControlClasses() {
  registerGenericClasses();
  rvRegisterClass(WC_BUTTON, buttonProc);
  rvRegisterClass(WC_STATIC, staticProc);
  rvRegisterClass(WC_EDIT, editProc);
  rvRegisterClass(WC_LISTBOX, listBoxProc);
  rvRegisterClass(WC_COMBOBOX, comboProc);
  // The extended combo box uses the same procedure as the plain one, which answers the CBEM
  // messages too. Changes to comboProc therefore affect both classes.
  rvRegisterClass(WC_COMBOBOXEX, comboProc);
  rvRegisterClass(WC_SCROLLBAR, scrollBarProc);
  rvRegisterClass(UPDOWN_CLASS, updownProc);
  rvRegisterClass(PROGRESS_CLASS, progressProc);
  rvRegisterClass(WC_TABCONTROL, tabProc);
  rvRegisterClass(WC_LISTVIEW, listViewProc);
  rvRegisterClass(WC_HEADER, headerProc);
  rvRegisterClass(WC_TREEVIEW, treeViewProc);
  rvRegisterClass(TOOLTIPS_CLASS, toolTipProc);
  rvRegisterClass(RICHEDIT_CLASS, richEditProc);
  rvRegisterClass(MSFTEDIT_CLASS, richEditProc);
  // "#32770" is the system's own class name for dialog boxes.
  rvRegisterClass(u"#32770", dialogProc);
}

}  // namespace rv::wnd

// Neither call registers anything or looks at the classes asked for; registerControlClasses does
// that work for all of them.
void InitCommonControls() {}
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) { return TRUE; }
