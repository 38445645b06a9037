// The RTF subset of the rich edit control: a reader of outside bytes and a writer.
#include "rvrtf.h"

#include <algorithm>
#include <map>
#include <utility>

#include "richedit.h"
#include "rvtext.h"

namespace rv::rtf {
namespace {

enum class Destination { Text, FontTable, ColorTable, Skip };

struct Font {
  std::u16string name;
  BYTE charSet = 204;
  BYTE pitchAndFamily = 0;
};

struct GroupState {
  CharFormat format;
  ParaFormat para;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;
  long leftIndent = 0;
  long firstIndent = 0;
};

// The largest number a control word's parameter keeps; longer digit runs are cut, as RTF readers do.
constexpr long kMaxParameter = 0x7FFFFFFF / 10;
constexpr size_t kMaxWord = 32;

class Reader {
public:
  Reader(std::u16string_view units, bool unicodeInput, const CharFormat& base, Document& out)
      : m_in(units), m_unicode(unicodeInput), m_base(base), m_out(out) {}

  bool run(std::string* error) {
    m_out = Document{};
    GroupState start;
    start.format = m_base;
    m_stack.push_back(start);
    while (m_pos < m_in.size()) {
      char16_t c = m_in[m_pos++];
      if (c == u'{') {
        if (m_stack.size() >= size_t(kMaxDepth)) return fail(error, "groups nested too deeply");
        m_stack.push_back(m_stack.back());
        m_ignorable = false;
        continue;
      }
      if (c == u'}') {
        if (m_stack.size() > 1) m_stack.pop_back();
        // The document's group closed: what follows it is not part of the document.
        if (m_stack.size() == 1 && m_started) break;
        continue;
      }
      if (c == u'\\') {
        if (!controlWord(error)) return false;
        continue;
      }
      if (c == u'\r' || c == u'\n' || c == 0) continue;
      text(decode(c));
    }
    m_out.paragraphs.back() = m_stack.back().para;
    return true;
  }

private:
  static bool fail(std::string* error, const char* why) {
    if (error != nullptr) *error = why;
    return false;
  }

  GroupState& state() { return m_stack.back(); }

  char16_t decode(char16_t unit) const {
    if (m_unicode || unit < 0x80) return unit;
    char byte = char(unit & 0xFF);
    if (m_codePage == 1251) return rv::fromCp1251(std::string_view(&byte, 1))[0];
    return unit;  // Latin-1 for the other code pages
  }

  void text(char16_t c) {
    if (m_skipChars > 0) {
      --m_skipChars;
      return;
    }
    GroupState& s = state();
    switch (s.destination) {
      case Destination::Text:
        m_out.text += c;
        m_out.formats.push_back(s.format);
        return;
      case Destination::FontTable:
        if (c == u';') {
          m_fonts[m_font].name = m_fontName;
          m_fontName.clear();
        } else if (m_fontName.size() < LF_FACESIZE * 4) {
          m_fontName += c;
        }
        return;
      case Destination::ColorTable:
        if (c == u';') {
          m_colors.push_back(RGB(m_red, m_green, m_blue));
          m_red = m_green = m_blue = 0;
        }
        return;
      case Destination::Skip: return;
    }
  }

  void paragraph() {
    if (state().destination != Destination::Text) return;
    text(u'\r');
    m_out.paragraphs.back() = state().para;
    m_out.paragraphs.push_back(state().para);
  }

  bool controlWord(std::string* error) {
    if (m_pos >= m_in.size()) return true;
    char16_t c = m_in[m_pos];
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return controlSymbol();
    std::string word;
    while (m_pos < m_in.size() && word.size() < kMaxWord &&
           ((m_in[m_pos] >= u'a' && m_in[m_pos] <= u'z') || (m_in[m_pos] >= u'A' && m_in[m_pos] <= u'Z'))) {
      word += char(m_in[m_pos++]);
    }
    while (m_pos < m_in.size() &&
           ((m_in[m_pos] >= u'a' && m_in[m_pos] <= u'z') || (m_in[m_pos] >= u'A' && m_in[m_pos] <= u'Z')))
      ++m_pos;
    bool hasParameter = false;
    bool negative = false;
    long parameter = 0;
    if (m_pos < m_in.size() && m_in[m_pos] == u'-') {
      negative = true;
      ++m_pos;
    }
    while (m_pos < m_in.size() && m_in[m_pos] >= u'0' && m_in[m_pos] <= u'9') {
      hasParameter = true;
      if (parameter < kMaxParameter) parameter = parameter * 10 + (m_in[m_pos] - u'0');
      ++m_pos;
    }
    if (negative) parameter = -parameter;
    if (m_pos < m_in.size() && m_in[m_pos] == u' ') ++m_pos;
    return apply(word, hasParameter, parameter, error);
  }

  bool controlSymbol() {
    char16_t c = m_in[m_pos++];
    switch (c) {
      case u'\\':
      case u'{':
      case u'}': text(c); return true;
      case u'~': text(char16_t(0x00A0)); return true;
      case u'_': text(char16_t(0x2011)); return true;
      case u'-': return true;
      case u'*': m_ignorable = true; return true;
      case u'\r':
      case u'\n': paragraph(); return true;
      case u'\'': {
        int value = 0;
        int digits = 0;
        while (digits < 2 && m_pos < m_in.size()) {
          char16_t h = m_in[m_pos];
          int d = (h >= u'0' && h <= u'9')   ? h - u'0'
                  : (h >= u'a' && h <= u'f') ? h - u'a' + 10
                  : (h >= u'A' && h <= u'F') ? h - u'A' + 10
                                             : -1;
          if (d < 0) break;
          value = value * 16 + d;
          ++m_pos;
          ++digits;
        }
        if (digits == 0) return true;
        char byte = char(value);
        text(m_codePage == 1251 ? rv::fromCp1251(std::string_view(&byte, 1))[0] : char16_t(value & 0xFF));
        return true;
      }
      default: return true;
    }
  }

  COLORREF color(long index) const {
    if (index <= 0 || size_t(index) >= m_colors.size()) return 0;
    return m_colors[size_t(index)];
  }

  bool apply(const std::string& w, bool has, long p, std::string* error) {
    GroupState& s = state();
    bool on = !has || p != 0;
    if (w == "rtf") {
      m_started = true;
      return true;
    }
    if (w == "bin") return fail(error, "binary data is not read");
    if (w == "ansicpg") {
      m_codePage = int(p);
      return true;
    }
    if (w == "fonttbl") {
      s.destination = Destination::FontTable;
      return true;
    }
    if (w == "colortbl") {
      s.destination = Destination::ColorTable;
      m_colors.clear();
      return true;
    }
    static const char* const kSkipped[] = {"stylesheet",
                                           "info",
                                           "pict",
                                           "header",
                                           "footer",
                                           "headerl",
                                           "headerr",
                                           "footerl",
                                           "footerr",
                                           "footnote",
                                           "object",
                                           "listtable",
                                           "listoverridetable",
                                           "revtbl",
                                           "rsidtbl",
                                           "generator",
                                           "xmlnstbl",
                                           "themedata",
                                           "colorschememapping",
                                           "latentstyles",
                                           "datastore",
                                           "fldinst",
                                           "pn",
                                           "pntext"};
    bool ignorable = std::exchange(m_ignorable, false);
    // A destination the control does not keep; "\*" marks any unknown one as skippable.
    if (std::find(std::begin(kSkipped), std::end(kSkipped), w) != std::end(kSkipped) || (ignorable && !isKnown(w))) {
      s.destination = Destination::Skip;
      return true;
    }
    if (s.destination == Destination::FontTable) return fontWord(w, has, p);
    if (s.destination == Destination::ColorTable) {
      long v = std::clamp<long>(p, 0, 255);
      if (w == "red") m_red = BYTE(v);
      if (w == "green") m_green = BYTE(v);
      if (w == "blue") m_blue = BYTE(v);
      return true;
    }
    if (s.destination == Destination::Skip) return true;
    if (w == "par" || w == "sect") paragraph();
    else if (w == "line") text(u'\v');
    else if (w == "tab") text(u'\t');
    else if (w == "emdash") text(char16_t(0x2014));
    else if (w == "endash") text(char16_t(0x2013));
    else if (w == "bullet") text(char16_t(0x2022));
    else if (w == "lquote") text(char16_t(0x2018));
    else if (w == "rquote") text(char16_t(0x2019));
    else if (w == "ldblquote") text(char16_t(0x201C));
    else if (w == "rdblquote") text(char16_t(0x201D));
    else if (w == "plain") s.format = m_base;
    else if (w == "b") setEffect(s, CFE_BOLD, on);
    else if (w == "i") setEffect(s, CFE_ITALIC, on);
    else if (w == "ul") setEffect(s, CFE_UNDERLINE, on);
    else if (w == "ulnone") setEffect(s, CFE_UNDERLINE, false);
    else if (w == "strike") setEffect(s, CFE_STRIKEOUT, on);
    else if (w == "fs") s.format.height = std::clamp<long>(has ? p : 24, 1, 32767) * 10;
    else if (w == "cf") {
      s.format.color = color(p);
      if (p <= 0) s.format.effects |= CFE_AUTOCOLOR;
      else s.format.effects &= ~DWORD(CFE_AUTOCOLOR);
    } else if (w == "f") {
      auto it = m_fonts.find(p);
      if (it != m_fonts.end()) {
        s.format.face = it->second.name.substr(0, LF_FACESIZE - 1);
        s.format.charSet = it->second.charSet;
        s.format.pitchAndFamily = it->second.pitchAndFamily;
      }
    } else if (w == "pard") {
      s.para = ParaFormat{};
      s.leftIndent = s.firstIndent = 0;
    } else if (w == "li" || w == "fi") {
      // RTF gives the other lines' left indent (li) and the first line's indent relative to it (fi); the
      // control keeps the first line's indent and the others' offset from it.
      (w == "li" ? s.leftIndent : s.firstIndent) = std::clamp<long>(p, -0x7FFFFF, 0x7FFFFF);
      s.para.startIndent = LONG(s.leftIndent + s.firstIndent);
      s.para.offset = LONG(-s.firstIndent);
    } else if (w == "ri") s.para.rightIndent = LONG(std::clamp<long>(p, -0x7FFFFF, 0x7FFFFF));
    else if (w == "ql") s.para.alignment = PFA_LEFT;
    else if (w == "qr") s.para.alignment = PFA_RIGHT;
    else if (w == "qc") s.para.alignment = PFA_CENTER;
    else if (w == "qj") s.para.alignment = PFA_JUSTIFY;
    else if (w == "uc") s.unicodeSkip = int(std::clamp<long>(p, 0, 8));
    else if (w == "u") {
      long v = p < 0 ? p + 65536 : p;
      text(char16_t(v & 0xFFFF));
      m_skipChars = s.unicodeSkip;
      return true;
    }
    return true;
  }

  static bool isKnown(const std::string& w) {
    static const char* const kKnown[] = {"fonttbl", "colortbl", "par", "b", "i",     "ul",
                                         "f",       "fs",       "cf",  "u", "plain", "pard"};
    return std::find(std::begin(kKnown), std::end(kKnown), w) != std::end(kKnown);
  }

  static void setEffect(GroupState& s, DWORD effect, bool on) {
    if (on) s.format.effects |= effect;
    else s.format.effects &= ~effect;
  }

  bool fontWord(const std::string& w, bool has, long p) {
    if (w == "f" && has) {
      m_font = p;
      m_fontName.clear();
      m_fonts[m_font];
    } else if (w == "fcharset") {
      m_fonts[m_font].charSet = BYTE(std::clamp<long>(p, 0, 255));
    } else if (w == "fswiss") {
      m_fonts[m_font].pitchAndFamily = FF_SWISS;
    }
    return true;
  }

  std::u16string_view m_in;
  bool m_unicode;
  CharFormat m_base;
  Document& m_out;
  size_t m_pos = 0;
  std::vector<GroupState> m_stack;
  bool m_started = false;
  bool m_ignorable = false;
  int m_codePage = 1251;
  int m_skipChars = 0;
  std::map<long, Font> m_fonts;
  long m_font = 0;
  std::u16string m_fontName;
  std::vector<COLORREF> m_colors{0};
  BYTE m_red = 0, m_green = 0, m_blue = 0;
};

bool isRtf(std::u16string_view units) {
  size_t i = 0;
  while (i < units.size() && (units[i] == u' ' || units[i] == u'\r' || units[i] == u'\n' || units[i] == u'\t')) ++i;
  return units.substr(i, 5) == u"{\\rtf";
}

}  // namespace

bool read(std::string_view bytes, const CharFormat& base, Document& out, std::string* error) {
  // A stream of 16-bit units: "{" then a zero byte, as programs that hand the control wide text do.
  bool wide = bytes.size() >= 2 && bytes[1] == 0 && bytes[0] != 0;
  std::u16string units;
  units.reserve(wide ? bytes.size() / 2 : bytes.size());
  if (wide) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      units += char16_t(uint8_t(bytes[i]) | (uint16_t(uint8_t(bytes[i + 1])) << 8));
  } else {
    for (char b : bytes) units += char16_t(uint8_t(b));
  }
  if (!isRtf(units)) {
    Document plain;
    plain.text = wide ? units : rv::fromCp1251(bytes);
    // Line ends become paragraph ends.
    std::u16string text;
    for (size_t i = 0; i < plain.text.size(); ++i) {
      char16_t c = plain.text[i];
      if (c == u'\n' && i > 0 && plain.text[i - 1] == u'\r') continue;
      if (c == 0) continue;
      text += c == u'\n' ? u'\r' : c;
    }
    plain.text = text;
    plain.formats.assign(text.size(), base);
    plain.paragraphs.assign(size_t(std::count(text.begin(), text.end(), u'\r')) + 1, ParaFormat{});
    out = std::move(plain);
    return true;
  }
  Document result;
  Reader reader(units, wide, base, result);
  if (!reader.run(error)) return false;
  out = std::move(result);
  return true;
}

namespace {

void escape(std::string& out, char16_t c) {
  if (c == u'\\' || c == u'{' || c == u'}') {
    out += '\\';
    out += char(c);
  } else if (c == u'\t') {
    out += "\\tab ";
  } else if (c == u'\v') {
    out += "\\line ";
  } else if (c < 0x80) {
    out += char(c);
  } else {
    bool lost = false;
    std::string ansi = rv::toCp1251(std::u16string_view(&c, 1), '?', &lost);
    if (!lost && ansi.size() == 1) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\'";
      out += kHex[(uint8_t(ansi[0]) >> 4) & 0xF];
      out += kHex[uint8_t(ansi[0]) & 0xF];
    } else {
      out += "\\u" + std::to_string(int(int16_t(c))) + "?";
    }
  }
}

}  // namespace

std::string write(const Document& d, size_t from, size_t to) {
  to = std::min(to, d.text.size());
  from = std::min(from, to);
  std::vector<std::u16string> fonts;
  std::vector<COLORREF> colors;
  for (size_t i = from; i < to; ++i) {
    CharFormat f = i < d.formats.size() ? d.formats[i] : CharFormat{};
    if (std::find(fonts.begin(), fonts.end(), f.face) == fonts.end()) fonts.push_back(f.face);
    if ((f.effects & CFE_AUTOCOLOR) == 0 && std::find(colors.begin(), colors.end(), f.color) == colors.end())
      colors.push_back(f.color);
  }
  if (fonts.empty()) fonts.push_back(u"Arial");
  std::string out = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset204 ";
    for (char16_t c : fonts[i]) escape(out, c);
    out += ";}";
  }
  out += "}{\\colortbl ;";
  for (COLORREF c : colors) {
    out += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) + "\\blue" +
           std::to_string(GetBValue(c)) + ";";
  }
  out += "}\\viewkind4\\uc1";
  size_t paragraph = size_t(std::count(d.text.begin(), d.text.begin() + std::ptrdiff_t(from), u'\r'));
  auto paraWords = [&](size_t index) {
    ParaFormat p = index < d.paragraphs.size() ? d.paragraphs[index] : ParaFormat{};
    static const char* const kAlign[] = {"\\ql", "\\ql", "\\qr", "\\qc", "\\qj"};
    out += "\\pard\\li" + std::to_string(p.startIndent + p.offset) + "\\ri" + std::to_string(p.rightIndent) + "\\fi" +
           std::to_string(-p.offset) + kAlign[std::min<WORD>(p.alignment, 4)];
  };
  paraWords(paragraph);
  CharFormat previous;
  bool hasPrevious = false;
  for (size_t i = from; i < to; ++i) {
    CharFormat f = i < d.formats.size() ? d.formats[i] : CharFormat{};
    if (!hasPrevious || !(f == previous)) {
      size_t font = size_t(std::find(fonts.begin(), fonts.end(), f.face) - fonts.begin());
      size_t color = (f.effects & CFE_AUTOCOLOR) != 0
                         ? 0
                         : size_t(std::find(colors.begin(), colors.end(), f.color) - colors.begin()) + 1;
      out +=
          "\\plain\\f" + std::to_string(font) + "\\fs" + std::to_string(f.height / 10) + "\\cf" + std::to_string(color);
      if ((f.effects & CFE_BOLD) != 0) out += "\\b";
      if ((f.effects & CFE_ITALIC) != 0) out += "\\i";
      if ((f.effects & CFE_UNDERLINE) != 0) out += "\\ul";
      if ((f.effects & CFE_STRIKEOUT) != 0) out += "\\strike";
      out += ' ';
      previous = f;
      hasPrevious = true;
    }
    char16_t c = d.text[i];
    if (c == u'\r') {
      out += "\\par\r\n";
      paraWords(++paragraph);
      hasPrevious = false;
      continue;
    }
    escape(out, c);
  }
  out += "}";
  return out;
}

}  // namespace rv::rtf
