// Rich edit controls: formatted text as a model, with the messages the system's editors use.
#include <algorithm>
#include <string>
#include <utility>

#include "richedit.h"
#include "rvrtf.h"
#include "rvtext.h"
#include "window_p.h"

namespace rv::wnd {
namespace {

using rv::rtf::CharFormat;
using rv::rtf::Document;
using rv::rtf::ParaFormat;

// Models a rich edit control as one character sequence with a format per character and a format
// per paragraph, and answers the window messages that read, change, stream and paint it. Messages
// enter through richEditProc, which works on the RichData belonging to the window. Text edits go
// through replace, the one routine that keeps text, character formats and paragraph formats in
// step; plain text is first turned into a Document by plainText. After an edit, replace repaints
// and reports the change, while reporting the moved selection is left to its callers. Painting
// derives everything from the model again and stores nothing.
struct RichData : ClassData {
  // formats holds one entry per character of text, and paragraphs holds one entry more than text
  // has u'\r' breaks. Code below indexes both without further checks, so text must not be changed
  // alone.
  Document doc;
  CharFormat defaultFormat;
  // The anchor of the selection; selEnd is the end that moves with the keyboard. selStart may be
  // the larger of the two, so code that needs a range takes the minimum and maximum first.
  LONG selStart = 0;
  LONG selEnd = 0;
  // Starts at zero, so EN_CHANGE and EN_SELCHANGE stay silent until the parent asks for them with
  // EM_SETEVENTMASK.
  DWORD eventMask = 0;
  // CLR_DEFAULT means the system window colour, looked up at each use so that it follows a change
  // of the system colours.
  COLORREF background = CLR_DEFAULT;
  bool modified = false;
  // Compared only when a character is typed; text that is set, streamed in or put in by
  // EM_REPLACESEL is not measured against it.
  size_t limit = 32767;
};

RichData& rich(HWND h) { return data<RichData>(h); }

// Counts a paragraph break as one position, as all selection offsets do. WM_GETTEXTLENGTH counts
// it as two.
LONG length(HWND h) { return LONG(rich(h).doc.text.size()); }

// The paragraph a character position lies in.
size_t paragraphAt(const Document& d, LONG pos) {
  size_t end = size_t(std::clamp<LONG>(pos, 0, LONG(d.text.size())));
  // The index is the number of breaks before the position, so a break belongs to the paragraph it
  // ends. In "ab\rcd" position 2 gives paragraph 0 and position 3 gives paragraph 1. The scan
  // starts at the beginning of the text each time.
  return size_t(std::count(d.text.begin(), d.text.begin() + std::ptrdiff_t(end), u'\r'));
}

// The repaint happens in any case; only the message to the parent depends on the event mask.
void notifyChange(HWND h) {
  InvalidateRect(h, nullptr, TRUE);
  if ((rich(h).eventMask & ENM_CHANGE) != 0) commandParent(h, EN_CHANGE);
}

void notifySelection(HWND h) {
  RichData& r = rich(h);
  if ((r.eventMask & ENM_SELCHANGE) == 0) return;
  SELCHANGE sc{};
  // The parent gets the range in ascending order, even when the selection was extended backwards.
  sc.chrg = CHARRANGE{std::min(r.selStart, r.selEnd), std::max(r.selStart, r.selEnd)};
  sc.seltyp = sc.chrg.cpMin == sc.chrg.cpMax ? SEL_EMPTY : SEL_TEXT;
  notifyParent(h, sc.nmhdr, EN_SELCHANGE);
}

// Positions past the text are cut to its length, and a negative end means the end of the text, so
// 0 and -1 select everything. The order of start and end is kept, because it tells the anchor from
// the caret.
void setSelection(HWND h, LONG start, LONG end) {
  RichData& r = rich(h);
  LONG n = length(h);
  if (start < 0) {
    start = end = r.selEnd;  // -1 removes the selection
  } else if (end < 0 || end > n) {
    end = n;
  }
  start = std::clamp<LONG>(start, 0, n);
  end = std::clamp<LONG>(end, 0, n);
  // An unchanged selection causes neither a repaint nor a notification. This also ends the
  // recursion when a parent sets the same selection again while handling EN_SELCHANGE.
  if (start == r.selStart && end == r.selEnd) return;
  r.selStart = start;
  r.selEnd = end;
  InvalidateRect(h, nullptr, FALSE);
  notifySelection(h);
}

// Replaces the characters a..b by a document's characters and paragraph formats.
void replace(HWND h, LONG a, LONG b, const Document& insert) {
  RichData& r = rich(h);
  Document& d = r.doc;
  // The two ends may come in either order and may lie outside the text; after this, from <= to <=
  // length holds, which the iterator arithmetic below needs.
  size_t from = size_t(std::clamp<LONG>(std::min(a, b), 0, length(h)));
  size_t to = size_t(std::clamp<LONG>(std::max(a, b), 0, length(h)));
  // The paragraph index and the number of removed breaks have to be taken from the old text,
  // before the replacement shifts the positions.
  size_t firstPara = paragraphAt(d, LONG(from));
  size_t removedBreaks =
      size_t(std::count(d.text.begin() + std::ptrdiff_t(from), d.text.begin() + std::ptrdiff_t(to), u'\r'));
  // Text and formats change over the same range and by the same count, which keeps one format per
  // character.
  d.text.replace(from, to - from, insert.text);
  d.formats.erase(d.formats.begin() + std::ptrdiff_t(from), d.formats.begin() + std::ptrdiff_t(to));
  d.formats.insert(d.formats.begin() + std::ptrdiff_t(from), insert.formats.begin(), insert.formats.end());
  // The paragraphs of the inserted text take their formats along, the last one joining what followed.
  d.paragraphs.erase(d.paragraphs.begin() + std::ptrdiff_t(firstPara + 1),
                     d.paragraphs.begin() + std::ptrdiff_t(firstPara + 1 + removedBreaks));
  // Without a break in the inserted text, the paragraph at the insertion point keeps its format.
  // Replacing 1..4 of "ab\rcd" by "x" gives "axd": one break goes, the second paragraph entry is
  // erased and the first stays. Inserting "x\ry" instead overwrites the first entry and adds one
  // after it.
  size_t addedBreaks = size_t(std::count(insert.text.begin(), insert.text.end(), u'\r'));
  if (addedBreaks > 0) {
    d.paragraphs[firstPara] = insert.paragraphs.front();
    d.paragraphs.insert(d.paragraphs.begin() + std::ptrdiff_t(firstPara + 1), insert.paragraphs.begin() + 1,
                        insert.paragraphs.begin() + std::ptrdiff_t(addedBreaks + 1));
  }
  // The selection collapses behind the new text. No EN_SELCHANGE is sent from here, so a caller
  // that wants one calls notifySelection afterwards, and a caller that loads a whole text resets
  // selection and modified flag itself.
  r.selStart = r.selEnd = LONG(from + insert.text.size());
  r.modified = true;
  notifyChange(h);
}

// Brings all line ends to the single u'\r' of the model: "a\r\nb\nc" becomes "a\rb\rc". Every
// character gets the given format, and the three resulting paragraphs get default paragraph
// formats.
Document plainText(HWND h, std::u16string text, const CharFormat& format) {
  Document d;
  std::u16string clean;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n' && i > 0 && text[i - 1] == u'\r') continue;
    clean += text[i] == u'\n' ? u'\r' : text[i];
  }
  (void)h;
  d.text = clean;
  d.formats.assign(clean.size(), format);
  d.paragraphs.assign(size_t(std::count(clean.begin(), clean.end(), u'\r')) + 1, ParaFormat{});
  return d;
}

// The format new text takes at a position: that of the character before it, else the default.
CharFormat insertionFormat(HWND h, LONG at) {
  RichData& r = rich(h);
  if (at > 0 && size_t(at) <= r.doc.formats.size()) return r.doc.formats[size_t(at - 1)];
  // At position 0 of a text that is not empty there is no character before, so the first
  // character's format is used; the control's default serves only an empty text.
  if (!r.doc.formats.empty()) return r.doc.formats.front();
  return r.defaultFormat;
}

// Copies all attributes whatever the mask says; the receiver has to consult dwMask to learn which
// of them are meaningful.
void toCharFormat(const CharFormat& f, CHARFORMATW& out, DWORD mask) {
  out.dwMask = mask;
  out.dwEffects = f.effects;
  out.yHeight = f.height;
  out.yOffset = 0;
  out.crTextColor = f.color;
  out.bCharSet = f.charSet;
  out.bPitchAndFamily = f.pitchAndFamily;
  // Clearing the whole array first guarantees the terminator, since at most LF_FACESIZE - 1
  // characters of the name are copied and a longer name is cut.
  std::fill(std::begin(out.szFaceName), std::end(out.szFaceName), u'\0');
  std::copy_n(f.face.begin(), std::min<size_t>(f.face.size(), LF_FACESIZE - 1), out.szFaceName);
}

void applyCharFormat(CharFormat& f, const CHARFORMATW& in) {
  DWORD effects = in.dwMask & (CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED);
  // Only effects named in the mask change: CFM_BOLD with dwEffects 0 switches bold off and leaves
  // italic as it was.
  f.effects = (f.effects & ~effects) | (in.dwEffects & effects);
  if ((in.dwMask & CFM_COLOR) != 0) {
    f.color = in.crTextColor;
    // The automatic colour is governed by CFM_COLOR, so setting an explicit colour without
    // CFE_AUTOCOLOR also turns the automatic one off; otherwise painting would go on ignoring
    // f.color.
    f.effects = (f.effects & ~DWORD(CFE_AUTOCOLOR)) | (in.dwEffects & CFE_AUTOCOLOR);
  }
  if ((in.dwMask & CFM_SIZE) != 0 && in.yHeight > 0) f.height = in.yHeight;
  if ((in.dwMask & CFM_CHARSET) != 0) f.charSet = in.bCharSet;
  if ((in.dwMask & CFM_FACE) != 0) {
    // The search stops at the array's end, so a name that fills the array without a terminator is
    // still read within bounds.
    f.face.assign(in.szFaceName, std::find(in.szFaceName, in.szFaceName + LF_FACESIZE, u'\0'));
    f.pitchAndFamily = in.bPitchAndFamily;
  }
}

// The selection's format: the mask says which attributes all its characters share.
void selectionFormat(HWND h, CHARFORMATW& out) {
  RichData& r = rich(h);
  LONG a = std::min(r.selStart, r.selEnd), b = std::max(r.selStart, r.selEnd);
  // With nothing selected, the answer is the format that text typed here would take.
  if (a == b) {
    toCharFormat(insertionFormat(h, a), out, 0xFFFFFFFF & ~DWORD(CFM_OFFSET | CFM_PROTECTED));
    return;
  }
  const CharFormat& first = r.doc.formats[size_t(a)];
  DWORD mask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_CHARSET;
  // Each character is compared with the first one and clears the bits of attributes that differ; a
  // cleared bit never returns. Heights 200 and 240 in one selection remove CFM_SIZE, while yHeight
  // still reports 200.
  for (LONG i = a + 1; i < b; ++i) {
    const CharFormat& f = r.doc.formats[size_t(i)];
    DWORD differ = f.effects ^ first.effects;
    if ((differ & CFE_BOLD) != 0) mask &= ~DWORD(CFM_BOLD);
    if ((differ & CFE_ITALIC) != 0) mask &= ~DWORD(CFM_ITALIC);
    if ((differ & CFE_UNDERLINE) != 0) mask &= ~DWORD(CFM_UNDERLINE);
    if ((differ & CFE_STRIKEOUT) != 0) mask &= ~DWORD(CFM_STRIKEOUT);
    if (f.height != first.height) mask &= ~DWORD(CFM_SIZE);
    if (f.color != first.color || (differ & CFE_AUTOCOLOR) != 0) mask &= ~DWORD(CFM_COLOR);
    if (f.face != first.face) mask &= ~DWORD(CFM_FACE);
    if (f.charSet != first.charSet) mask &= ~DWORD(CFM_CHARSET);
  }
  toCharFormat(first, out, mask);
}

LRESULT setCharFormat(HWND h, WPARAM scope, const CHARFORMATW* in) {
  if (in == nullptr) return 0;
  RichData& r = rich(h);
  // The default format affects text that is set or streamed in later and typing into an empty
  // control; characters already present keep their own formats.
  if (scope == SCF_DEFAULT) {
    applyCharFormat(r.defaultFormat, *in);
    if (r.doc.text.empty()) return 1;
    return 1;
  }
  LONG a = 0, b = length(h);
  if ((scope & SCF_ALL) == 0) {
    a = std::min(r.selStart, r.selEnd);
    b = std::max(r.selStart, r.selEnd);
  }
  for (LONG i = a; i < b; ++i) applyCharFormat(r.doc.formats[size_t(i)], *in);
  InvalidateRect(h, nullptr, TRUE);
  if (a != b && (r.eventMask & ENM_CHANGE) != 0) commandParent(h, EN_CHANGE);
  return 1;
}

std::pair<size_t, size_t> selectedParagraphs(HWND h) {
  RichData& r = rich(h);
  size_t first = paragraphAt(r.doc, std::min(r.selStart, r.selEnd));
  size_t last = paragraphAt(r.doc, std::max(r.selStart, r.selEnd));
  return {first, std::min(last, r.doc.paragraphs.size() - 1)};
}

LRESULT paraFormat(HWND h, UINT msg, PARAFORMAT* pf) {
  if (pf == nullptr) return 0;
  RichData& r = rich(h);
  auto [first, last] = selectedParagraphs(h);
  if (msg == EM_GETPARAFORMAT) {
    const ParaFormat& p = r.doc.paragraphs[first];
    pf->dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT;
    // One differing paragraph clears the entire mask, not just the bits of the attributes that
    // differ. The fields are still filled from the first paragraph.
    for (size_t i = first + 1; i <= last; ++i) {
      if (!(r.doc.paragraphs[i] == p)) pf->dwMask = 0;
    }
    pf->dxStartIndent = p.startIndent;
    pf->dxRightIndent = p.rightIndent;
    pf->dxOffset = p.offset;
    pf->wAlignment = p.alignment;
    return LRESULT(pf->dwMask);
  }
  for (size_t i = first; i <= last; ++i) {
    ParaFormat& p = r.doc.paragraphs[i];
    if ((pf->dwMask & PFM_STARTINDENT) != 0) p.startIndent = pf->dxStartIndent;
    // This indent is relative to each paragraph's own: 200 moves paragraphs at 0 and 300 to 200
    // and 500, so their difference stays.
    if ((pf->dwMask & PFM_OFFSETINDENT) != 0) p.startIndent += pf->dxStartIndent;
    if ((pf->dwMask & PFM_RIGHTINDENT) != 0) p.rightIndent = pf->dxRightIndent;
    if ((pf->dwMask & PFM_OFFSET) != 0) p.offset = pf->dxOffset;
    if ((pf->dwMask & PFM_ALIGNMENT) != 0 && pf->wAlignment >= PFA_LEFT && pf->wAlignment <= PFA_JUSTIFY)
      p.alignment = pf->wAlignment;
  }
  InvalidateRect(h, nullptr, TRUE);
  return TRUE;
}

// Collects all bytes before touching the control, since an RTF group or a two-byte character may
// be split between two calls of the callback. Returns the number of characters taken in, not
// bytes.
LRESULT streamIn(HWND h, WPARAM format, EDITSTREAM* es) {
  if (es == nullptr || es->pfnCallback == nullptr) return 0;
  std::string bytes;
  BYTE buffer[4096];
  es->dwError = 0;
  for (;;) {
    LONG got = 0;
    DWORD error = es->pfnCallback(es->dwCookie, buffer, LONG(sizeof(buffer)), &got);
    // An error from the callback ends the reading, but the bytes received before it are still
    // parsed and inserted, with the error left in dwError.
    if (error != 0) {
      es->dwError = error;
      break;
    }
    if (got <= 0) break;
    // The callback reports its own count; capping it keeps the append inside the buffer.
    got = std::min<LONG>(got, LONG(sizeof(buffer)));
    if (LONG(bytes.size()) + got > kRvRichEditMaxStream) {
      es->dwError = DWORD(-16);  // too much to take in: nothing is taken
      return 0;
    }
    bytes.append(reinterpret_cast<const char*>(buffer), size_t(got));
  }
  RichData& r = rich(h);
  CharFormat base = r.defaultFormat;
  Document in;
  if ((format & SF_RTF) != 0) {
    // Parsing goes into a separate document, so a failure returns with the control's text and
    // selection unchanged.
    if (!rv::rtf::read(bytes, base, in)) {
      es->dwError = DWORD(-1);
      return 0;
    }
  } else if ((format & SF_UNICODE) != 0) {
    std::u16string text;
    // Pairs are read low byte first: 0x10 0x04 becomes U+0410. An odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      text += char16_t(uint8_t(bytes[i]) | (uint16_t(uint8_t(bytes[i + 1])) << 8));
    in = plainText(h, text, base);
  } else {
    in = plainText(h, rv::fromCp1251(bytes), base);
  }
  if ((format & SFF_SELECTION) != 0) {
    replace(h, r.selStart, r.selEnd, in);
  } else {
    r.doc = Document{};
    replace(h, 0, 0, in);
    // replace leaves the paragraph format alone when the inserted text has no break, so the format
    // of a single paragraph is carried over here.
    if (in.paragraphs.size() == 1) r.doc.paragraphs = in.paragraphs;
    // replace has put the caret at the end and set the modified flag; a freshly loaded text starts
    // with the caret at 0 and counts as unmodified, so both are reset after it.
    r.selStart = r.selEnd = 0;
    r.modified = false;
  }
  return LRESULT(in.text.size());
}

LRESULT streamOut(HWND h, WPARAM format, EDITSTREAM* es) {
  if (es == nullptr || es->pfnCallback == nullptr) return 0;
  RichData& r = rich(h);
  size_t a = 0, b = r.doc.text.size();
  if ((format & SFF_SELECTION) != 0) {
    a = size_t(std::min(r.selStart, r.selEnd));
    b = size_t(std::max(r.selStart, r.selEnd));
  }
  // The output is built in full before the first callback, so what is sent does not depend on
  // anything the callback does to the control.
  std::string bytes;
  if ((format & SF_RTF) != 0) {
    bytes = rv::rtf::write(r.doc, a, b);
  } else {
    std::u16string text;
    for (size_t i = a; i < b; ++i)
      text += r.doc.text[i] == u'\r' ? std::u16string(u"\r\n") : std::u16string(1, r.doc.text[i]);
    if ((format & SF_UNICODE) != 0) {
      for (char16_t c : text) {
        bytes += char(c & 0xFF);
        bytes += char(c >> 8);
      }
    } else {
      bytes = rv::toCp1251(text);
    }
  }
  es->dwError = 0;
  size_t sent = 0;
  while (sent < bytes.size()) {
    LONG chunk = LONG(std::min<size_t>(4096, bytes.size() - sent));
    LONG taken = 0;
    DWORD error = es->pfnCallback(es->dwCookie, reinterpret_cast<LPBYTE>(bytes.data() + sent), chunk, &taken);
    if (error != 0) {
      es->dwError = error;
      break;
    }
    if (taken <= 0) break;
    // The callback may take less than it was offered, and the next chunk then starts at the first
    // byte not taken. 10000 bytes taken in full go out as 4096, 4096 and 1808; a count of zero
    // ends the loop.
    sent += size_t(std::min(taken, chunk));
  }
  return LRESULT(sent);
}

void typeChar(HWND h, char16_t c) {
  RichData& r = rich(h);
  if ((GetWindowLongPtrW(h, GWL_STYLE) & ES_READONLY) != 0) return;
  LONG a = std::min(r.selStart, r.selEnd), b = std::max(r.selStart, r.selEnd);
  if (c == VK_BACK) {
    // With no selection, Backspace widens the range by one character to the left; at position 0
    // the range stays empty and nothing is replaced.
    if (a == b && a > 0) --a;
    if (a != b) replace(h, a, b, Document{});
    notifySelection(h);
    return;
  }
  // Ctrl with a letter also arrives as a character below 0x20, so everything there but Enter and
  // Tab is dropped.
  if (c < 0x20 && c != u'\r' && c != u'\t') return;
  if (c == u'\r' && (GetWindowLongPtrW(h, GWL_STYLE) & ES_MULTILINE) == 0) return;
  // The selected characters are about to go and do not count: with a limit of 10, 10 characters of
  // which 3 are selected leave 7, so the key is accepted.
  if (size_t(length(h) - (b - a)) >= r.limit) return;
  Document one = plainText(h, std::u16string(1, c), insertionFormat(h, a));
  // plainText would give both halves of a split paragraph default formats; two copies of the
  // current format make the new paragraph continue the old one.
  if (c == u'\r') one.paragraphs = {r.doc.paragraphs[paragraphAt(r.doc, a)], r.doc.paragraphs[paragraphAt(r.doc, a)]};
  replace(h, a, b, one);
  notifySelection(h);
}

void paintRich(HWND h, HDC dc) {
  RichData& r = rich(h);
  RECT client;
  GetClientRect(h, &client);
  fillColor(dc, client, r.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : r.background);
  SetBkMode(dc, TRANSPARENT);
  LONG y = 0;
  size_t para = 0;
  LONG x = 0;
  for (size_t i = 0; i < r.doc.text.size();) {
    if (r.doc.text[i] == u'\r') {
      // Only a break starts a new line; long paragraphs are not wrapped, so lines and paragraphs
      // are the same thing throughout.
      y += lineHeight(h);
      x = 0;
      ++para;
      ++i;
      continue;
    }
    // A run of characters of one format.
    size_t j = i;
    while (j < r.doc.text.size() && r.doc.text[j] != u'\r' && r.doc.formats[j] == r.doc.formats[i]) ++j;
    const CharFormat& f = r.doc.formats[i];
    LOGFONTW lf{};
    // Heights are in twips, 1440 to the inch, converted at 96 pixels to the inch: 200 becomes 13.
    // The negative sign asks GDI for the character height without internal leading, and the
    // minimum of 1 avoids 0, which would mean a default size.
    lf.lfHeight = -LONG(std::max<LONG>(1, f.height * 96 / 1440));
    lf.lfWeight = (f.effects & CFE_BOLD) != 0 ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (f.effects & CFE_ITALIC) != 0 ? 1 : 0;
    lf.lfUnderline = (f.effects & CFE_UNDERLINE) != 0 ? 1 : 0;
    std::copy_n(f.face.begin(), std::min<size_t>(f.face.size(), LF_FACESIZE - 1), lf.lfFaceName);
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, (f.effects & CFE_AUTOCOLOR) != 0 ? GetSysColor(COLOR_WINDOWTEXT) : f.color);
    LONG indent = para < r.doc.paragraphs.size() ? r.doc.paragraphs[para].startIndent * 96 / 1440 : 0;
    std::u16string run = r.doc.text.substr(i, j - i);
    TextOutW(dc, indent + x, y, run.c_str(), int(run.size()));
    SIZE size{};
    GetTextExtentPoint32W(dc, run.c_str(), int(run.size()), &size);
    x += size.cx;
    // The old font has to be selected back first, because GDI does not delete an object that is
    // still selected into a device context.
    SelectObject(dc, old);
    DeleteObject(font);
    i = j;
  }
}

std::u16string withCrLf(const std::u16string& text) {
  std::u16string out;
  for (char16_t c : text) out += c == u'\r' ? std::u16string(u"\r\n") : std::u16string(1, c);
  return out;
}

}  // namespace

LRESULT richEditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  RichData& r = rich(h);
  switch (msg) {
    case WM_SETTEXT: {
      r.doc = Document{};
      r.selStart = r.selEnd = 0;
      // Selection and document are reset before, so replace works on an empty text; the lines
      // after it undo the caret position and the modified flag it leaves behind.
      replace(h, 0, 0, plainText(h, textOf(reinterpret_cast<LPCWSTR>(lp)), r.defaultFormat));
      rich(h).selStart = rich(h).selEnd = 0;
      rich(h).modified = false;
      return TRUE;
    }
    case WM_GETTEXT: return copyText(withCrLf(r.doc.text), reinterpret_cast<LPWSTR>(lp), int(wp));
    // Matches what WM_GETTEXT delivers, with each break as two characters: "a\rb" counts 4 here
    // but 3 in selection positions.
    case WM_GETTEXTLENGTH: return LRESULT(withCrLf(r.doc.text).size());
    case EM_GETSEL: {
      DWORD a = DWORD(std::min(r.selStart, r.selEnd)), b = DWORD(std::max(r.selStart, r.selEnd));
      if (wp != 0) *reinterpret_cast<DWORD*>(wp) = a;
      if (lp != 0) *reinterpret_cast<DWORD*>(lp) = b;
      // The return value has 16 bits for each end, so larger positions are capped at 65535; the
      // two pointers receive the full values.
      return MAKELONG(std::min<DWORD>(a, 0xFFFF), std::min<DWORD>(b, 0xFFFF));
    }
    case EM_SETSEL: setSelection(h, LONG(int(wp)), LONG(lp)); return 0;
    case EM_EXGETSEL: {
      auto* cr = reinterpret_cast<CHARRANGE*>(lp);
      if (cr != nullptr) *cr = CHARRANGE{std::min(r.selStart, r.selEnd), std::max(r.selStart, r.selEnd)};
      return 0;
    }
    case EM_EXSETSEL: {
      auto* cr = reinterpret_cast<CHARRANGE*>(lp);
      if (cr != nullptr) setSelection(h, cr->cpMin, cr->cpMax);
      return std::max(rich(h).selStart, rich(h).selEnd);
    }
    case EM_REPLACESEL: {
      LONG a = std::min(r.selStart, r.selEnd);
      replace(h, a, std::max(r.selStart, r.selEnd),
              plainText(h, textOf(reinterpret_cast<LPCWSTR>(lp)), insertionFormat(h, a)));
      notifySelection(h);
      return 0;
    }
    // The message carries no buffer size, so the caller must provide room for the selected
    // characters and a terminator. Breaks stay single u'\r' characters.
    case EM_GETSELTEXT: {
      LONG a = std::min(r.selStart, r.selEnd), b = std::max(r.selStart, r.selEnd);
      std::u16string part = r.doc.text.substr(size_t(a), size_t(b - a));
      if (lp != 0) {
        auto* out = reinterpret_cast<char16_t*>(lp);
        std::copy(part.begin(), part.end(), out);
        out[part.size()] = 0;
      }
      return LRESULT(part.size());
    }
    case EM_GETTEXTRANGE: {
      auto* tr = reinterpret_cast<TEXTRANGEW*>(lp);
      if (tr == nullptr || tr->lpstrText == nullptr) return 0;
      LONG n = length(h);
      LONG a = std::clamp<LONG>(tr->chrg.cpMin, 0, n);
      // Using a as the lower bound turns a reversed range into an empty one: 4..2 in a text of 5
      // gives 4..4. A negative cpMax means the end of the text.
      LONG b = tr->chrg.cpMax < 0 ? n : std::clamp<LONG>(tr->chrg.cpMax, a, n);
      std::u16string part = r.doc.text.substr(size_t(a), size_t(b - a));
      std::copy(part.begin(), part.end(), tr->lpstrText);
      tr->lpstrText[part.size()] = 0;
      return LRESULT(part.size());
    }
    case EM_SETCHARFORMAT: return setCharFormat(h, wp, reinterpret_cast<const CHARFORMATW*>(lp));
    case EM_GETCHARFORMAT: {
      auto* cf = reinterpret_cast<CHARFORMATW*>(lp);
      if (cf == nullptr) return 0;
      if (wp == SCF_DEFAULT)
        toCharFormat(
            r.defaultFormat, *cf,
            CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SIZE | CFM_COLOR | CFM_FACE | CFM_CHARSET);
      else selectionFormat(h, *cf);
      return LRESULT(cf->dwMask);
    }
    case EM_SETPARAFORMAT:
    case EM_GETPARAFORMAT: return paraFormat(h, msg, reinterpret_cast<PARAFORMAT*>(lp));
    case EM_STREAMIN: return streamIn(h, wp, reinterpret_cast<EDITSTREAM*>(lp));
    case EM_STREAMOUT: return streamOut(h, wp, reinterpret_cast<EDITSTREAM*>(lp));
    case EM_GETEVENTMASK: return LRESULT(r.eventMask);
    case EM_SETEVENTMASK: return LRESULT(std::exchange(r.eventMask, DWORD(lp)));
    case EM_SETBKGNDCOLOR: {
      // The previous colour is returned as an actual colour, so the caller never sees CLR_DEFAULT.
      COLORREF old = r.background == CLR_DEFAULT ? GetSysColor(COLOR_WINDOW) : r.background;
      r.background = wp != 0 ? CLR_DEFAULT : COLORREF(lp);
      InvalidateRect(h, nullptr, TRUE);
      return LRESULT(old);
    }
    case EM_GETLINECOUNT: return LRESULT(r.doc.paragraphs.size());
    case EM_LINEINDEX: {
      LONG line = LONG(int(wp));
      if (line < 0) line = LONG(paragraphAt(r.doc, r.selEnd));
      if (size_t(line) >= r.doc.paragraphs.size()) return -1;
      LONG at = 0;
      for (LONG i = 0; i < line; ++i) at = LONG(r.doc.text.find(u'\r', size_t(at))) + 1;
      return at;
    }
    case EM_LINEFROMCHAR:
    case EM_EXLINEFROMCHAR: return LRESULT(paragraphAt(r.doc, LONG(lp) < 0 ? r.selEnd : LONG(lp)));
    case EM_LINELENGTH: {
      LONG at = LONG(std::clamp<LPARAM>(LPARAM(wp), 0, length(h)));
      // The search starts one before the position, so a position on a break belongs to the line
      // that break ends. In "ab\rcd", position 4 finds the break at 2 and measures 3..5, giving 2;
      // position 2 finds none and measures 0..2.
      size_t start = r.doc.text.rfind(u'\r', size_t(std::max<LONG>(at - 1, 0)));
      start = (start == std::u16string::npos || LONG(start) >= at) ? 0 : start + 1;
      size_t end = r.doc.text.find(u'\r', start);
      if (end == std::u16string::npos) end = r.doc.text.size();
      return LRESULT(end - start);
    }
    case EM_GETMODIFY: return r.modified ? TRUE : FALSE;
    case EM_SETMODIFY: r.modified = wp != 0; return 0;
    case EM_EMPTYUNDOBUFFER:
    case EM_HIDESELECTION:
    case EM_SETOPTIONS:
    case EM_GETOPTIONS: return 0;
    case EM_CANUNDO: return FALSE;
    case EM_LIMITTEXT:
    // The limit may arrive in either parameter, and lParam wins when it is not zero. Zero in both
    // sets the largest limit used here, which still fits a LONG.
    case EM_EXLIMITTEXT: r.limit = lp != 0 ? size_t(lp) : wp != 0 ? size_t(wp) : 0x7FFFFFFE; return 0;
    case EM_SETREADONLY: {
      LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
      // Read-only is kept in the window style alone, where typeChar looks it up for each
      // character.
      SetWindowLongPtrW(h, GWL_STYLE, wp != 0 ? (style | ES_READONLY) : (style & ~LONG_PTR(ES_READONLY)));
      return TRUE;
    }
    // Inside a dialog, this keeps the arrow keys and characters coming to the control instead of
    // moving the focus or acting as mnemonics.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_CHAR: typeChar(h, char16_t(wp)); return 0;
    case WM_KEYDOWN: {
      LONG n = length(h);
      LONG caret = r.selEnd;
      if (wp == VK_LEFT) caret = std::max<LONG>(caret - 1, 0);
      else if (wp == VK_RIGHT) caret = std::min(caret + 1, n);
      else if (wp == VK_HOME) caret = 0;
      else if (wp == VK_END) caret = n;
      else if (wp == VK_DELETE) {
        LONG a = std::min(r.selStart, r.selEnd), b = std::max(r.selStart, r.selEnd);
        if (a == b && b < n) ++b;
        if (a != b) replace(h, a, b, Document{});
        return 0;
      } else {
        return 0;
      }
      // With Shift down the anchor stays and only the caret moves: from 3, Shift+Left gives
      // selStart 3 and selEnd 2, and Shift+Right then returns to an empty selection. Without Shift
      // both ends go to the caret.
      setSelection(h, GetKeyState(VK_SHIFT) < 0 ? r.selStart : caret, caret);
      return 0;
    }
    case WM_LBUTTONDOWN: SetFocus(h); return 0;
    case WM_SETFOCUS: commandParent(h, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: commandParent(h, EN_KILLFOCUS); return 0;
    // paintRich fills the whole client area itself, so erasing beforehand would only add flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT:
    case WM_PRINTCLIENT: return paintWith(h, wp, paintRich);
    default: return DefWindowProcW(h, msg, wp, lp);
  }
}

}  // namespace rv::wnd
