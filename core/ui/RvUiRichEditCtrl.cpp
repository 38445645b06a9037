// The MText editor: contents strings read into formatted rich text and written back with format codes.
#include "RvUiRichEditCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "RvUiColorButton.h"
#include "acedads.h"
#include "acutads.h"
#include "dbmain.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "rvbsServices.h"

namespace rvui_richedit {

// Used wherever a complete format goes to the control, so that nothing of the old character format
// stays behind.
constexpr DWORD kFullMask = 0xE8000007;  // bold, italic, underline, size, colour, face, character set
// The same without the character set bit 0x08000000: the control ignores the bCharSet of a format
// carrying this mask, although buildFormat fills it.
constexpr DWORD kApplyMask = 0xE0000007;
constexpr BYTE kCyrillicCharset = 204;
// The writer divides stored twips by this, so 600 twips are written as 5.
constexpr int kIndentTwipsPerUnit = 120;
constexpr UINT kParseFault = 1034, kMakeFault = 1033;
constexpr int kDecimals = 4;

// Tells codes from escapes. Another character after a backslash, such as a brace or a second
// backslash, is kept by readNext as plain text. A letter added here also needs a case in readCode,
// or it will be read as a font code.
bool isCode(char16_t c) { return std::u16string_view(u"fFlLcCHpP").find(c) != std::u16string_view::npos; }

// Reads a decimal number (optional sign, decimals, exponent) at `at`; the characters read are skipped.
bool readNumber(const CString& s, int& at, double& value) {
  // The scan moves a copy of the position, so a failed read leaves `at` where it was. `value` can
  // be overwritten even when the result is false.
  std::u16string text;
  int i = at;
  // Gives a zero character past the end, so the look-ahead below needs no length checks.
  auto peek = [&](int k) { return k < s.GetLength() ? s[k] : u'\0'; };
  if (peek(i) == u'+' || peek(i) == u'-') text += s[i++];
  while (std::isdigit(int(peek(i))) || peek(i) == u'.') text += s[i++];
  // An exponent counts only when a digit or sign follows the letter; in "2em" the number is 2 and
  // reading stops at the e.
  if ((peek(i) == u'e' || peek(i) == u'E') &&
      (std::isdigit(int(peek(i + 1))) || peek(i + 1) == u'-' || peek(i + 1) == u'+')) {
    text += s[i++];
    text += s[i++];
    while (std::isdigit(int(peek(i)))) text += s[i++];
  }
  if (text.empty()) return false;
  std::string narrow(text.begin(), text.end());
  char* end = nullptr;
  value = std::strtod(narrow.c_str(), &end);
  // Rejects a lone sign or point and a number too large for a double. Text that strtod reads in
  // part still counts: "1.2.3" gives 1.2 and all five characters are skipped.
  if (end == narrow.c_str() || !std::isfinite(value)) return false;
  at = i;
  return true;
}

// The limit keeps the result at 999999999 or less, which fits a 32-bit long. Further digits are
// skipped without being counted, and no digits at all gives 0 with `at` unmoved.
long readDigits(const CString& s, int& at) {
  long value = 0;
  while (at < s.GetLength() && std::isdigit(int(s[at])) && value < 100000000) value = value * 10 + (s[at++] - u'0');
  while (at < s.GetLength() && std::isdigit(int(s[at]))) ++at;
  return value;
}

// Colour is compared without its high byte, and effects by the bold, italic and underline bits.
// The character set is left out; showFormats and MakeMContents compare it themselves where it
// matters.
bool sameText(const CHARFORMATW& a, const CHARFORMATW& b) {
  return a.bPitchAndFamily == b.bPitchAndFamily && (a.crTextColor & 0xFFFFFF) == (b.crTextColor & 0xFFFFFF) &&
         (a.dwEffects & 7) == (b.dwEffects & 7) &&
         std::u16string_view(a.szFaceName) == std::u16string_view(b.szFaceName) && a.yHeight == b.yHeight;
}

}  // namespace rvui_richedit

// One display character of a parsed contents string.
struct CRvUiRichEditCtrl::CharState {
  char16_t ch;
  CHARFORMATW format;
  // Holds what the character format cannot: whether the colour is by layer, by block, indexed or
  // true, and whether format and colour are the defaults.
  MYDEF record;
};

IMPLEMENT_DYNAMIC(CRvUiRichEditCtrl, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CRvUiRichEditCtrl, CRichEditCtrl)
ON_NOTIFY_REFLECT(EN_SELCHANGE, OnEnSelchange)
END_MESSAGE_MAP()

CString rvuiDblToStrPrecision(double value, int decimals) {
  CString text;
  text.Format(u"%.*f", decimals, value);
  // Without a decimal point the zeros belong to the number itself; trimming would turn 100 into 1.
  if (text.Find(u'.') < 0) return text;
  text.TrimRight(u'0');
  text.TrimRight(u'.');
  // A tiny negative value rounds to "-0.0000", which the trimming cuts to "-0".
  if (text == u"-0") text = u"0";
  return text;
}

// Silences the control's notifications for the lifetime of the object, so that selection moves
// made by code do not reach OnEnSelchange. A nested lock saves and restores a mask of 0, so events
// return when the outermost one ends.
CRvUiLockRichEditEvents::CRvUiLockRichEditEvents(CRvUiRichEditCtrl* control) : m_control(control) {
  if (m_control == nullptr || m_control->m_hWnd == nullptr) return;
  m_mask = m_control->GetEventMask();
  m_control->SetEventMask(0);
}

CRvUiLockRichEditEvents::~CRvUiLockRichEditEvents() {
  // The window is checked again because it may have been destroyed while the lock was held.
  if (m_control != nullptr && m_control->m_hWnd != nullptr) m_control->SetEventMask(m_mask);
}

CRvUiRichEditCtrl::CRvUiRichEditCtrl() { m_defaultFormat.cbSize = sizeof(CHARFORMATW); }

BOOL CRvUiRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  const BOOL created = CRichEditCtrl::Create(style, rect, parent, id);
  if (!created) return created;
  resbuf rb{};
  COLORREF background = 0;
  // The type is checked before rint is read because resval is a union. If the variable cannot be
  // read, the background stays black.
  if (acedGetVar(u"BACKGROUNDCOLOR", &rb) == RTNORM && rb.restype == RTSHORT)
    background = rvUiIndexColor(rb.resval.rint);
  SetBackgroundColor(FALSE, background);
  return created;
}

// By-layer and by-block both come out as white here, so the difference is lost. Use MakeRGB for
// colours that must be read back from the control.
DWORD CRvUiRichEditCtrl::AcadToRGB(const RvCmColor& color) const {
  if (color.isByLayer() || color.isByBlock()) return 0xFFFFFF;
  if (color.isByColor()) return RGB(color.red(), color.green(), color.blue());
  return rvUiIndexColor(color.colorIndex());
}

// The rich edit control stores plain RGB values, so by-layer and by-block are shown as two
// reserved colours that ReadAcadClr recognises later.
DWORD CRvUiRichEditCtrl::MakeRGB(const RvCmColor& color) const {
  if (color.isByLayer()) return m_byLayerMarker;
  if (color.isByBlock()) return m_byBlockMarker;
  return AcadToRGB(color);
}

RvCmColor CRvUiRichEditCtrl::RGBToAcad(DWORD rgb) const {
  RvCmColor color;
  color.setRGB(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  return color;
}

// The reverse of MakeRGB. The markers are tested first, then the index colours, and what is left
// becomes a true colour. A true colour that equals an index colour therefore comes back as that
// index, the lowest one if several match.
RvCmColor CRvUiRichEditCtrl::ReadAcadClr(DWORD rgb) const {
  RvCmColor color;
  rgb &= 0xFFFFFF;
  if (rgb == (m_byLayerMarker & 0xFFFFFF)) {
    // Index 256 means by layer, and index 0 further down means by block.
    color.setColorIndex(256);
    return color;
  }
  if (rgb == (m_byBlockMarker & 0xFFFFFF)) {
    color.setColorIndex(0);
    return color;
  }
  for (int index = 1; index <= 255; ++index) {
    if (rvUiIndexColor(index) != rgb) continue;
    color.setColorIndex(Adesk::UInt16(index));
    return color;
  }
  return RGBToAcad(rgb);
}

// Markers that look like white (or black on a black index 7) and the layer's colour.
void CRvUiRichEditCtrl::GetLayerColors() {
  // Must run before MakeRGB or ReadAcadClr is used, and after m_mtextId is set, since the layer is
  // found through the entity.
  const COLORREF base = rvUiIndexColor(7) != 0 ? 0xFEFEFE : 0x010101;
  m_byLayerMarker = base;
  AcDbEntity* entity = nullptr;
  if (!m_mtextId.isNull() && acdbOpenObject(entity, m_mtextId, AcDb::kForRead) == Acad::eOk) {
    AcDbLayerTableRecord* layer = nullptr;
    if (acdbOpenObject(layer, entity->layerId(), AcDb::kForRead) == Acad::eOk) {
      // Flipping the lowest bit of each channel gives a colour that looks the same but differs
      // from the layer's real one. A red layer, 0x0000FF, gets the marker 0x0101FE.
      m_byLayerMarker = AcadToRGB(RvCmColor(layer->color())) ^ 0x010101;
      layer->close();
    }
    entity->close();
  }
  // The two markers must differ, or by-block text would be read back as by layer. A white layer
  // gives 0xFEFEFE, equal to the usual base, so by-block then becomes 0xFEFEFF.
  m_byBlockMarker = base == m_byLayerMarker ? base ^ 0x000001 : base;
}

void CRvUiRichEditCtrl::ReadTextStyle() {
  m_defaultFormat.cbSize = sizeof(CHARFORMATW);
  m_defaultFormat.dwMask = rvui_richedit::kFullMask;
  m_defaultFormat.yOffset = 0;
  AcDbTextStyleTableRecord* style = nullptr;
  // Without a readable style the face, character set and text height keep their earlier values;
  // the mask and size above are already set.
  if (m_textStyleId.isNull() || acdbOpenObject(style, m_textStyleId, AcDb::kForRead) != Acad::eOk) return;
  const ACHAR* file = nullptr;
  if (style->fileName(file) == Acad::eOk && file != nullptr) {
    const std::u16string face(file);
    // The array is cleared first and at most LF_FACESIZE - 1 characters are copied, so the name
    // stays terminated and no tail of a longer old name remains.
    std::fill(std::begin(m_defaultFormat.szFaceName), std::end(m_defaultFormat.szFaceName), 0);
    std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), m_defaultFormat.szFaceName);
  }
  // A text style with height 0 has no fixed height, so the current text height is kept.
  if (style->textSize() > 0) m_textHeight = style->textSize();
  m_defaultFormat.bCharSet = rvui_richedit::kCyrillicCharset;
  style->close();
}

void CRvUiRichEditCtrl::Init(AcDbObjectId textStyle, RvCmColor color, long height) {
  // The markers come first because MakeRGB below uses them.
  GetLayerColors();
  m_textStyleId = textStyle;
  ReadTextStyle();
  m_color = color;
  m_defaultFormat.crTextColor = MakeRGB(color);
  m_defTextHeight = height;
  m_defaultFormat.yHeight = height;
  // Replaces a height that ReadTextStyle may have taken from the style, so that it agrees with the
  // scale. The scale is drawing units per twip: a height of 300 gives 2.5 / 300, or 1/120, which
  // is also the fallback for a height of 0.
  m_textHeight = 2.5;
  m_heightScale = height != 0 ? 2.5 / double(height) : 1.0 / 120.0;
  // Init may run before the window exists; the reader's show() sets the default format again when
  // contents are loaded.
  if (m_hWnd != nullptr) SetDefaultCharFormat(m_defaultFormat);
}

// Returns TRUE once the entity has been read, even when its contents could not be parsed; that
// case is recorded in m_parseFailed. FALSE means the entity did not open.
int CRvUiRichEditCtrl::ReadMText(AcDbObjectId mtext) {
  CRvUiLockRichEditEvents lock(this);
  m_mtextId = mtext;
  GetLayerColors();
  AcDbMText* entity = nullptr;
  if (acdbOpenObject(entity, mtext, AcDb::kForRead) != Acad::eOk) return FALSE;
  ACHAR* contents = entity->contents();
  const CString text(contents != nullptr ? contents : u"");
  // contents() hands over a buffer that the caller must free; the text has been copied just
  // before.
  acutDelString(contents);
  m_color = entity->color();
  m_textStyleId = entity->textStyle();
  m_textHeight = entity->textHeight();
  entity->close();
  m_defaultFormat.yHeight = m_defTextHeight;
  // Drawing units per twip for this entity: a text height of 5 with a default of 300 twips gives 5
  // / 300.
  m_heightScale = m_defTextHeight != 0 ? m_textHeight / double(m_defTextHeight) : 1.0 / 120.0;
  ReadTextStyle();
  m_defaultFormat.crTextColor = MakeRGB(m_color);
  // The reader starts from the default format, colour and heights, so these must be set before
  // this call.
  AnalizeContext(text);
  // Loading is not an edit, so the user cannot undo back to the text before it.
  EmptyUndoBuffer();
  SetSel(0, 0);
  return TRUE;
}

// Keeps the colour, style and heights already set and replaces just the text and its formats.
void CRvUiRichEditCtrl::SetContents(const CString& contents) {
  CRvUiLockRichEditEvents lock(this);
  AnalizeContext(contents);
}

CString CRvUiRichEditCtrl::GetContents() {
  CRvUiLockRichEditEvents lock(this);
  // A string that could not be parsed is handed back unchanged, so saving does not destroy it.
  if (m_parseFailed) return m_loadedContents;
  return MakeMContents();
}

// The window text has two characters for a paragraph break, but the control counts one position.
// After the replacement an index into the text is also a selection position, on which
// MakeMContents and IsBetween rely.
CString CRvUiRichEditCtrl::plainText() {
  CString text;
  GetWindowText(text);
  text.Replace(u"\r\n", u"\r");
  return text;
}

CString CRvUiRichEditCtrl::GetText() { return plainText(); }

// Puts in plain text without interpreting format codes, and gives all of it one format.
void CRvUiRichEditCtrl::SetText(const CString& text) {
  CRvUiLockRichEditEvents lock(this);
  SetWindowText(text);
  CHARFORMATW plain{};
  plain.cbSize = sizeof(plain);
  plain.dwMask = rvui_richedit::kFullMask;
  // Twips, so 300 is 15 points.
  plain.yHeight = 300;
  // The marker rather than a real colour, so the text is written back as by layer.
  plain.crTextColor = m_byLayerMarker;
  plain.bCharSet = rvui_richedit::kCyrillicCharset;
  std::copy_n(u"txt", 3, plain.szFaceName);
  SetSel(0, -1);
  SetSelectionCharFormat(plain);
  SetSel(0, 0);
}

// ---- reading ----

// Reads a contents string into display characters, each with its character format and attribute
// record, the group braces between them and the paragraph indents (into the control's indent lists), then
// shows what it read in the control.
class CRvUiRichEditCtrl::ContentsReader {
public:
  ContentsReader(CRvUiRichEditCtrl& control, const CString& contents)
      : m_control(control), m_contents(contents), m_length(contents.GetLength()) {
    resetFormat();
  }

  // Reads the whole string; false when its paragraphs do not add up (the control's indent lists then end
  // with the last paragraph's).
  bool read() {
    // readNext moves the position on at each step except at a final lone backslash, where it
    // returns false to end the loop.
    while (m_at < m_length && readNext()) {}
    // A paragraph's indents are stored when it ends. The last one has no \P after it, so it is
    // added here and the lists get one entry for each paragraph.
    m_control.m_firstIndents.push_back(m_firstTwips);
    m_control.m_leftIndents.push_back(m_leftTwips);
    return m_paragraphs - 1 == m_breaks && m_control.m_leftIndents.back() != -1;
  }

  // The characters as the control's text, the runs of one format, and the paragraph indents.
  void show() {
    // Must come before showFormats, because it changes the colours that are shown.
    markGroups();
    CString display;
    for (const CharState& s : m_chars) display += CString(s.ch);
    // The default is set before the text, and the runs and indents after it, since they need text
    // to select.
    m_control.SetDefaultCharFormat(m_control.m_defaultFormat);
    m_control.SetWindowText(display);
    showFormats();
    showIndents();
  }

private:
  // The format and record outside any group.
  void resetFormat() {
    // Runs at the start and at each closing brace. No stack of formats is kept, so the end of an
    // inner group also returns to the format outside all groups.
    m_current = m_control.m_defaultFormat;
    m_current.yHeight = m_control.m_defTextHeight;
    m_record = MYDEF{};
    m_record.color = m_control.m_color;
  }

  // Stores a copy of the current state, so later codes affect just the characters after them.
  void keep(char16_t ch) { m_chars.push_back({ch, m_current, m_record}); }

  // The character or format code at the reading position; false at a backslash that ends the string.
  bool readNext() {
    const char16_t c = m_contents[m_at];
    if (c == u'{' || c == u'}') {
      // The stored number is the index of the next character to be kept, so the brace stands
      // before that character.
      m_groupBraces.emplace_back(m_chars.size(), c);
      if (c == u'}') resetFormat();
      ++m_at;
      return true;
    }
    if (c != u'\\') {
      keep(c);
      ++m_at;
      return true;
    }
    // The backslash is kept as text. The position does not move, so returning true here would loop
    // forever.
    if (m_at + 1 >= m_length) {
      keep(c);
      return false;
    }
    const char16_t code = m_contents[m_at + 1];
    // Skips the backslash and the code letter, so the readers below start at the code's first
    // argument.
    m_at += 2;
    if (!rvui_richedit::isCode(code)) keep(code);
    else readCode(code);
    return true;
  }

  // Covers the letters isCode accepts. The branches change the state used for later characters;
  // the paragraph break alone adds a character of its own.
  void readCode(char16_t code) {
    switch (code) {
      case u'P': paragraphBreak(); break;
      case u'p': indents(); break;
      case u'L': m_current.dwEffects |= CFE_UNDERLINE; break;
      case u'l': m_current.dwEffects &= ~DWORD(CFE_UNDERLINE); break;
      case u'H': heightFactor(); break;
      case u'C': colorIndex(); break;
      case u'c': trueColor(); break;
      default: font(code); break;  // f, F
    }
  }

  bool at(char16_t c) const { return m_at < m_length && m_contents[m_at] == c; }
  void skip(char16_t c) {
    if (at(c)) ++m_at;
  }

  // \P: a paragraph start, with the indents read so far.
  void paragraphBreak() {
    // Works on a copy, so the paragraph mark is not carried to the characters that follow.
    MYDEF paragraph = m_record;
    paragraph.isParagraphStart = true;
    // These indents belong to the paragraph that ends here. The next one inherits them unless it
    // has its own \p code.
    m_control.m_firstIndents.push_back(m_firstTwips);
    m_control.m_leftIndents.push_back(m_leftTwips);
    m_chars.push_back({u'\r', m_current, paragraph});
    ++m_paragraphs;
    ++m_breaks;
  }

  // \pi<first>[,l<left>]; or \pl<left>;: the indents in text heights, kept in twips.
  void indents() {
    if (!at(u'i') && !at(u'l')) return;
    const char16_t kind = m_contents[m_at++];
    double value = 0;
    // A failed read leaves the position in place, and the comma is then looked for there.
    rvui_richedit::readNumber(m_contents, m_at, value);
    if (m_at + 1 < m_length && m_contents[m_at] == u',' &&
        (m_contents[m_at + 1] == u'l' || m_contents[m_at + 1] == u't')) {
      m_at += 2;
      rvui_richedit::readNumber(m_contents, m_at, m_left);
    }
    double first = 0;
    if (kind == u'l') m_left = value;
    else first = value + m_left;
    skip(u';');
    // Twips per drawing unit, the inverse of the height scale: 300 / 2.5 = 120, so an indent of 3
    // becomes 360 twips. A text height of 0 gives no indents instead of a division by zero.
    const double perUnit = m_control.m_textHeight != 0 ? double(m_control.m_defTextHeight) / m_control.m_textHeight : 0;
    m_firstTwips = long(perUnit * first);
    m_leftTwips = long(perUnit * m_left);
  }

  // \H<factor>[x];: the height scaled.
  void heightFactor() {
    while (at(u' ') || at(u'\t')) ++m_at;
    double factor = 0;
    // The factor applies to the current height, so factors multiply: 300 becomes 450 after \H1.5x;
    // and 225 after a further \H0.5x;. A missing or zero factor leaves the height alone.
    if (rvui_richedit::readNumber(m_contents, m_at, factor) && factor != 0)
      m_current.yHeight = long(std::lround(double(m_current.yHeight) * factor));
    if (at(u'x') || at(u'X')) ++m_at;
    skip(u';');
  }

  // \C<index>;: an index colour (none above 256).
  void colorIndex() {
    // 0 and 256 are accepted as by block and by layer, and MakeRGB then shows them as markers. A
    // larger index is skipped together with its semicolon and changes nothing.
    const long index = rvui_richedit::readDigits(m_contents, m_at);
    skip(u';');
    if (index > 256) return;
    m_record.color.setColorIndex(Adesk::UInt16(index));
    m_record.isDefaultColor = false;
    m_current.crTextColor = m_control.MakeRGB(m_record.color);
  }

  // \c<rgb>;: a true colour.
  void trueColor() {
    // The number is a decimal COLORREF with red in the low byte: 255 is red and 16711680 is blue.
    const long rgb = rvui_richedit::readDigits(m_contents, m_at);
    skip(u';');
    m_record.color = m_control.RGBToAcad(DWORD(rgb));
    m_record.isDefaultColor = false;
    m_current.crTextColor = COLORREF(rgb) & 0xFFFFFF;
  }

  // \f<face>|b1|i0|c204|p34; (\F clears bold and italic first): the face, without ".shx", and the flags;
  // without the closing semicolon the rest of the string is passed over.
  void font(char16_t code) {
    // Codes written for .shx fonts carry no bold or italic flags, so those of the earlier font
    // must not stay on.
    if (code == u'F') m_current.dwEffects &= ~DWORD(CFE_BOLD | CFE_ITALIC);
    const int end = m_contents.Find(u';', m_at);
    if (end < 0) {
      m_at = m_length;
      return;
    }
    const CString spec = m_contents.Mid(m_at, end - m_at);
    m_at = end + 1;
    const int bar = spec.Find(u'|');
    CString face = bar >= 0 ? spec.Left(bar) : spec;
    // The control shows the bare name; codesBetween adds the extension again when it looks for the
    // font file.
    if (face.GetLength() > 4 && face.Right(4).CompareNoCase(u".shx") == 0) face = face.Left(face.GetLength() - 4);
    std::fill(std::begin(m_current.szFaceName), std::end(m_current.szFaceName), 0);
    std::copy_n(face.GetString(), std::min(face.GetLength(), LF_FACESIZE - 1), m_current.szFaceName);
    // Steps from bar to bar, with the flag letter after the bar and its value after that. In
    // "txt|b1|c204" k is 3 for b1 and 6 for c204. With no bar k starts at -1 and the loop is
    // skipped; flags not named keep their values.
    for (int k = bar; k >= 0 && k + 1 < spec.GetLength(); k = spec.Find(u'|', k + 1)) {
      int flagAt = k + 2;
      const char16_t key = spec[k + 1];
      const bool on = spec.Mid(flagAt, 1) == u"1";
      const auto setEffect = [&](DWORD effect) {
        m_current.dwEffects = on ? m_current.dwEffects | effect : m_current.dwEffects & ~effect;
      };
      if (key == u'b') setEffect(CFE_BOLD);
      if (key == u'i') setEffect(CFE_ITALIC);
      if (key == u'c') m_current.bCharSet = BYTE(rvui_richedit::readDigits(spec, flagAt));
      if (key == u'p') m_current.bPitchAndFamily = BYTE(rvui_richedit::readDigits(spec, flagAt));
    }
  }

  // A character is outside any group when the next group brace after it opens one (or there is none);
  // such a character, and one of the default colour, shows the entity's colour.
  void markGroups() {
    for (size_t k = 0; k < m_chars.size(); ++k) {
      // Braces are stored in reading order, so the first match is the nearest. In "a{b}c" the next
      // brace after a opens, so a is outside; after b it closes, so b is inside; after c there is
      // none.
      auto next = std::find_if(m_groupBraces.begin(), m_groupBraces.end(), [&](const auto& b) { return b.first > k; });
      const bool outside = next == m_groupBraces.end() || next->second == u'{';
      MYDEF& r = m_chars[k].record;
      r.isDefaultFormat = outside;
      if (r.isDefaultColor) r.color.setColorIndex(256);
      if (r.isDefaultColor || outside) m_chars[k].format.crTextColor = m_control.MakeRGB(m_control.m_color);
    }
  }

  // Each run of characters of one text format and character set gets that format.
  void showFormats() {
    // Each stored character is one position in the control, a paragraph break included, so vector
    // indices serve directly as selection bounds.
    for (size_t start = 0; start < m_chars.size();) {
      size_t end = start + 1;
      while (end < m_chars.size() && rvui_richedit::sameText(m_chars[end].format, m_chars[start].format) &&
             m_chars[end].format.bCharSet == m_chars[start].format.bCharSet)
        ++end;
      CHARFORMATW f = m_chars[start].format;
      f.cbSize = sizeof(f);
      f.dwMask = rvui_richedit::kFullMask;
      m_control.SetSel(LONG(start), LONG(end));
      m_control.SetSelectionCharFormat(f);
      start = end;
    }
  }

  void showIndents() {
    for (size_t p = 0; p < m_control.m_firstIndents.size(); ++p) {
      m_control.SetSel(m_control.LineIndex(int(p)), m_control.LineIndex(int(p)));
      PARAFORMAT pf{};
      pf.cbSize = sizeof(pf);
      pf.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_ALIGNMENT;
      // MakeMContents reads the first-line and left indents back from these same two fields;
      // change both places together.
      pf.dxStartIndent = m_control.m_firstIndents[p];
      pf.dxOffset = m_control.m_leftIndents[p];
      pf.wAlignment = m_control.m_justification;
      m_control.SetParaFormat(pf);
    }
  }

  CRvUiRichEditCtrl& m_control;
  // Held by reference, so the string must outlive the reader.
  const CString& m_contents;
  const int m_length;
  int m_at = 0;
  CHARFORMATW m_current;
  MYDEF m_record;
  std::vector<CharState> m_chars;
  // Before which display character, which brace.
  std::vector<std::pair<size_t, char16_t>> m_groupBraces;
  long m_firstTwips = 0, m_leftTwips = 0;
  // The last left indent in the units of the contents, not rounded to twips; a later \pi without
  // its own left value still uses it.
  double m_left = 0;
  // They start one apart and rise together in paragraphBreak; read() checks that relation.
  int m_paragraphs = 1, m_breaks = 0;
};

// Called with notifications locked, because show() moves the selection many times. On failure the
// text in the control is left as it was, and the result is 0.
int CRvUiRichEditCtrl::AnalizeContext(const CString& contents) {
  // Kept as the fallback that GetContents and MakeMContents return when the text cannot be parsed
  // or rebuilt.
  m_loadedContents = contents;
  m_parseFailed = false;
  // The reader just appends to these lists, so entries from earlier contents must go first.
  m_firstIndents.clear();
  m_leftIndents.clear();
  ContentsReader reader(*this, contents);
  if (!reader.read()) {
    m_parseFailed = true;
    acutPrintf(u"\n%s", rvbsLoadString(rvui_richedit::kParseFault).GetString());
    return 0;
  }
  reader.show();
  SetSel(0, 0);
  return 1;
}

// ---- writing ----

CString CRvUiRichEditCtrl::codesBetween(const CHARFORMATW& prev, const MYDEF& prevRec, const CHARFORMATW& cur,
                                        const MYDEF& curRec) const {
  using namespace rvui_richedit;
  CString out;
  // One group stays open over neighbouring characters that differ from the default, and codes
  // inside it are relative to the character before.
  if (prevRec.isDefaultFormat && !curRec.isDefaultFormat) out += u"{";
  // No codes are needed after the brace, since the reader returns to the default format there.
  if (!prevRec.isDefaultFormat && curRec.isDefaultFormat) return u"}";
  const DWORD fontBits = CFE_BOLD | CFE_ITALIC;
  if ((prev.dwEffects & fontBits) != (cur.dwEffects & fontBits) || prev.bPitchAndFamily != cur.bPitchAndFamily ||
      std::u16string_view(prev.szFaceName) != std::u16string_view(cur.szFaceName)) {
    ACHAR found[520] = {};
    const CString shx = CString(cur.szFaceName) + u".shx";
    CString code;
    // The .shx form is chosen by whether such a file is found for the face, not by how the font
    // was first written. It carries just the character set.
    if (acedFindFile(shx.GetString(), found, 520) == RTNORM)
      code.Format(u"\\F%s.shx|c%i;", cur.szFaceName, int(cur.bCharSet));
    else
      code.Format(u"\\f%s|b%i|i%i|c%i|p%i;", cur.szFaceName, (cur.dwEffects & CFE_BOLD) ? 1 : 0,
                  (cur.dwEffects & CFE_ITALIC) ? 1 : 0, int(cur.bCharSet), int(cur.bPitchAndFamily));
    out += code;
  }
  // A factor relative to the previous character: from 300 to 450 twips is written as \H1.5x;. A
  // previous height of 0 has no factor, so nothing is written.
  if (prev.yHeight != cur.yHeight && prev.yHeight != 0)
    out += u"\\H" + rvuiDblToStrPrecision(double(cur.yHeight) / double(prev.yHeight), kDecimals) + u"x;";
  if ((prev.dwEffects & CFE_UNDERLINE) != (cur.dwEffects & CFE_UNDERLINE))
    out += (cur.dwEffects & CFE_UNDERLINE) ? u"\\L" : u"\\l";
  // A character of the default colour gets no code, because the reader gives it the entity's
  // colour.
  if (prevRec.color != curRec.color && !curRec.isDefaultColor) {
    CString code;
    if (curRec.color.isByLayer()) code = u"\\C256;";
    else if (curRec.color.isByBlock()) code = u"\\C0;";
    else if (curRec.color.isByColor()) code.Format(u"\\c%u;", unsigned(AcadToRGB(curRec.color)));
    else code.Format(u"\\C%i;", int(curRec.color.colorIndex()));
    out += code;
  }
  return out;
}

// Reads the formats by selecting one character after another, so notifications must be locked, as
// GetContents does.
CString CRvUiRichEditCtrl::MakeMContents() {
  using namespace rvui_richedit;
  GetLayerColors();
  const CString text = plainText();
  // Text in the control's default format is what counts as being outside a group.
  GetDefaultCharFormat(m_defaultFormat);
  std::vector<CHARFORMATW> formats;
  std::vector<MYDEF> records;
  bool otherColourInGroup = false;
  for (int k = 0; k < text.GetLength(); ++k) {
    SetSel(k, k + 1);
    CHARFORMATW cf{};
    GetSelectionCharFormat(cf);
    MYDEF r;
    r.isDefaultFormat = sameText(cf, m_defaultFormat);
    const bool sameColour = (cf.crTextColor & 0xFFFFFF) == (m_defaultFormat.crTextColor & 0xFFFFFF);
    // A colour code stays in force until its group closes. After a red character in a group, one
    // of the default colour needs its own code, so it is no longer marked as default. A character
    // in the default format closes the group and clears the flag.
    if (r.isDefaultFormat) otherColourInGroup = false;
    r.isDefaultColor = sameColour && !otherColourInGroup;
    if (!sameColour) otherColourInGroup = true;
    r.color = ReadAcadClr(cf.crTextColor);
    formats.push_back(cf);
    records.push_back(r);
  }
  MYDEF closing;
  closing.isParagraphStart = true;
  records.push_back(closing);
  std::vector<std::pair<double, double>> indents;  // first-line and left indent of each line
  for (int line = 0; line < std::max(1, GetLineCount()); ++line) {
    SetSel(LineIndex(line), LineIndex(line));
    PARAFORMAT pf{};
    GetParaFormat(pf);
    indents.emplace_back(double(pf.dxStartIndent) / kIndentTwipsPerUnit, double(pf.dxOffset) / kIndentTwipsPerUnit);
  }
  SetSel(0, 0);
  // There must be one record for each character and one closing record; otherwise the loaded
  // string is returned unchanged.
  if (records.size() != size_t(text.GetLength()) + 1) {
    acutPrintf(u"\n%s", rvbsLoadString(kMakeFault).GetString());
    return m_loadedContents;
  }
  // Comparison starts at the default format, so a first character that differs from it gets its
  // codes.
  CHARFORMATW prev = m_defaultFormat;
  MYDEF prevRec;
  prevRec.color = ReadAcadClr(m_defaultFormat.crTextColor);
  CString body;
  for (int k = 0; k < text.GetLength(); ++k) {
    // No codes are needed when text format and character set are equal and the colour matches in
    // one of three ways: both characters are default, both have the same colour record, or both
    // have the default colour.
    const bool same =
        sameText(prev, formats[size_t(k)]) && prev.bCharSet == formats[size_t(k)].bCharSet &&
        ((prevRec.isDefaultFormat && records[size_t(k)].isDefaultFormat) ||
         (prevRec.color == records[size_t(k)].color && prevRec.isDefaultColor == records[size_t(k)].isDefaultColor) ||
         (prevRec.isDefaultColor && records[size_t(k)].isDefaultColor));
    if (!same) body += codesBetween(prev, prevRec, formats[size_t(k)], records[size_t(k)]);
    const char16_t c = text[k];
    // Escaped so that the reader takes them as text and not as codes or groups.
    if (c == u'\\' || c == u'{' || c == u'}') body += u"\\";
    body += CString(c);
    prev = formats[size_t(k)];
    prevRec = records[size_t(k)];
  }
  // Closes a group that reaches the end of the text.
  if (!text.IsEmpty() && !records[size_t(text.GetLength() - 1)].isDefaultFormat) body += u"}";
  CString out;
  size_t line = 0;
  // The extra break gives the first paragraph its indent code in the same loop; the \P written for
  // it is cut off at the end.
  body = u"\r" + body;
  for (int k = 0; k < body.GetLength(); ++k) {
    if (body[k] != u'\r') {
      out += CString(body[k]);
      continue;
    }
    const auto& [first, leftIndent] = line < indents.size() ? indents[line] : std::pair<double, double>(0, 0);
    ++line;
    // Undoes the reader's addition, so a first indent of 1 and a left indent of 3 are written as
    // \pi-2,l3;.
    out += u"\\P\\pi" + rvuiDblToStrPrecision(first - leftIndent, kDecimals) + u",l" +
           rvuiDblToStrPrecision(leftIndent, kDecimals) + u";";
  }
  return out.Mid(2);
}

// ---- formats ----

CHARFORMATW CRvUiRichEditCtrl::buildFormat(const TextFormat& format, double scale) const {
  CHARFORMATW cf{};
  // The size of CHARFORMATW: 90 bytes of fields padded to 92.
  cf.cbSize = 92;
  cf.dwMask = rvui_richedit::kApplyMask;
  cf.dwEffects =
      (format.bold ? CFE_BOLD : 0) | (format.italic ? CFE_ITALIC : 0) | (format.underline ? CFE_UNDERLINE : 0);
  // The inverse of formatOf: drawing units divided by units per twip, with the fraction cut off.
  cf.yHeight = scale != 0 ? LONG(format.height / scale) : 0;
  cf.crTextColor = MakeRGB(format.color);
  cf.bCharSet = rvui_richedit::kCyrillicCharset;
  // 31 characters leave room for the terminator; a longer name leaves the face empty.
  if (format.faceName.GetLength() <= 31)
    std::copy_n(format.faceName.GetString(), format.faceName.GetLength(), cf.szFaceName);
  return cf;
}

CRvUiRichEditCtrl::TextFormat CRvUiRichEditCtrl::formatOf(const CHARFORMATW& cf) const {
  TextFormat f;
  f.faceName = cf.szFaceName;
  f.height = double(cf.yHeight) * m_heightScale;
  f.color = ReadAcadClr(cf.crTextColor);
  // The control clears a mask bit when the selection mixes values. 2 stands for that mixed state,
  // beside 0 for off and 1 for on.
  f.bold = (cf.dwMask & CFM_BOLD) ? ((cf.dwEffects & CFE_BOLD) ? 1 : 0) : 2;
  f.italic = (cf.dwMask & CFM_ITALIC) ? ((cf.dwEffects & CFE_ITALIC) ? 1 : 0) : 2;
  f.underline = (cf.dwMask & CFM_UNDERLINE) ? ((cf.dwEffects & CFE_UNDERLINE) ? 1 : 0) : 2;
  return f;
}

CRvUiRichEditCtrl::TextFormat CRvUiRichEditCtrl::GetDefaultFormat() {
  CHARFORMATW cf{};
  GetDefaultCharFormat(cf);
  return formatOf(cf);
}

CRvUiRichEditCtrl::TextFormat CRvUiRichEditCtrl::GetSelectionFormat() {
  CHARFORMATW cf{};
  GetSelectionCharFormat(cf);
  return formatOf(cf);
}

void CRvUiRichEditCtrl::SetDefaultFormat(const TextFormat& format) {
  CRvUiLockRichEditEvents lock(this);
  m_defaultFormat = buildFormat(format, m_heightScale);
  // Read back through the markers, so a by-layer or by-block colour stays one.
  m_color = ReadAcadClr(m_defaultFormat.crTextColor);
  m_textHeight = format.height;
  m_heightScale = m_defTextHeight != 0 ? format.height / double(m_defTextHeight) : m_heightScale;
  SetSel(0, 0);
  SetDefaultCharFormat(m_defaultFormat);
}

void CRvUiRichEditCtrl::SetSelectionFormat(const TextFormat& format) {
  CRvUiLockRichEditEvents lock(this);
  CHARFORMATW cf = buildFormat(format, m_heightScale);
  SetSelectionCharFormat(cf);
}

void CRvUiRichEditCtrl::SetTextJustification(TextJustification justification, bool applyToLines) {
  CRvUiLockRichEditEvents lock(this);
  // An unchanged value ends the call even when applyToLines is set.
  if (justification == m_justification) return;
  m_justification = justification;
  // Otherwise it is just remembered, and the next contents shown get it in showIndents.
  if (!applyToLines) return;
  for (int line = 0; line < GetLineCount(); ++line) {
    SetSel(LineIndex(line), LineIndex(line));
    PARAFORMAT pf{};
    GetParaFormat(pf);
    // Limits the change to the alignment, so the indents just read stay as they are.
    pf.dwMask = PFM_ALIGNMENT;
    pf.wAlignment = justification;
    SetParaFormat(pf);
  }
}

// ---- fields ----

bool CRvUiRichEditCtrl::IsBetween(long position, long& fieldStart, long& fieldEnd) {
  const CString text = plainText();
  if (position > text.GetLength()) return false;
  // Starts one character back so that a position between "]" and ">" still finds its own end.
  int end = text.Find(u"]>", std::max(0, int(position) - 1));
  if (end < 0) return false;
  int start = -1;
  // Finds the last "<[" that begins before the position. In "ab<[x]>c" position 4 gives start 2
  // and end 5, while position 2, right before the field, is not inside it.
  for (int k = text.Find(u"<["); k >= 0 && k < position; k = text.Find(u"<[", k + 1)) start = k;
  if (start < 0 || start > end) return false;
  fieldStart = start;
  // The index of "]", so a caller adds 2 to get past the whole mark. Neither output is touched
  // when the result is false.
  fieldEnd = end;
  CString inner = text.Mid(start + 2, end - start - 2);
  if (CWnd* parent = GetParent())
    parent->SendMessage(kFieldMessage, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&inner));
  return true;
}

// Makes a field behave as one unit: when either end of the selection falls in one, the selection
// grows to cover it. With "ab<[x]>c" a caret at 4 becomes the selection from 2 to 7.
void CRvUiRichEditCtrl::OnEnSelchange(NMHDR*, LRESULT* result) {
  *result = 0;
  LONG first = 0, last = 0;
  GetSel(first, last);
  long start = 0, end = 0;
  if (!IsBetween(first, start, end) && !IsBetween(last, start, end)) return;
  // Without the lock, SetSel would raise this same notification again.
  CRvUiLockRichEditEvents lock(this);
  SetSel(std::min<LONG>(start, first), std::max<LONG>(end + 2, last));
}
