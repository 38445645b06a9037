#include "rvgifont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Without the font: every character 0.7 of the capital height wide.
constexpr double kRvGiFontFallbackAdvance = 0.7;
constexpr double kRvGiFontFallbackCapHeight = 0.72;

// The font's metrics, read once for the process: every text of every drawing is measured by them, and
// reading the font is far dearer than measuring a text. Read-only once built, so shared by all threads.
struct RvGiFontMetrics {
  bool loaded = false;
  double capHeight = kRvGiFontFallbackCapHeight;                                  // in ems
  double missingAdvance = kRvGiFontFallbackAdvance * kRvGiFontFallbackCapHeight;  // in ems
  std::unordered_map<char32_t, double> advances;                                  // in ems, by character
  // For setting a text: the right edge of each character's outline (none for a character without
  // one), its glyph, and the kerning of each pair of glyphs the font's table gives (left << 16 | right).
  std::unordered_map<char32_t, double> inkRights;
  std::unordered_map<char32_t, FT_UInt> glyphs;
  std::unordered_map<std::uint32_t, double> kerning;

  RvGiFontMetrics() { load(); }

  static std::string fontFile() {
    std::string file;
    if (!FcInit()) return file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kRvGiFontFamily));
    if (pattern == nullptr) return file;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path != nullptr)
      file = reinterpret_cast<const char*>(path);
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
  }

  void load() {
    const std::string file = fontFile();
    if (file.empty()) return;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) == 0) {
      read(face);
      FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
  }

  void read(FT_Face face) {
    const double em = face->units_per_EM;
    if (!(em > 0.0)) return;
    auto advanceOf = [&](FT_UInt glyph) {
      FT_Fixed advance = 0;
      return FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance) == 0 ? double(advance) / em : -1.0;
    };
    FT_UInt glyph = 0;
    for (FT_ULong code = FT_Get_First_Char(face, &glyph); glyph != 0; code = FT_Get_Next_Char(face, code, &glyph)) {
      const double advance = advanceOf(glyph);
      if (advance < 0.0) continue;
      advances.emplace(static_cast<char32_t>(code), advance);
      glyphs.emplace(static_cast<char32_t>(code), glyph);
      if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE &&
          face->glyph->outline.n_points > 0) {
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        inkRights.emplace(static_cast<char32_t>(code), double(box.xMax) / em);
      }
    }
    if (advances.empty()) return;
    readKerning(face, em);
    if (const double missing = advanceOf(0); missing >= 0.0) missingAdvance = missing;
    // The height of capitals as drawn: the top of the "H", else what the font's table says.
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      FT_BBox box;
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      if (box.yMax > 0) capHeight = double(box.yMax) / em;
    } else if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
               os2 != nullptr && os2->version >= 2 && os2->sCapHeight > 0) {
      capHeight = os2->sCapHeight / em;
    }
    loaded = true;
  }

  // The horizontal pairs of the font's kerning table (its format 0 subtables, as FreeType reads them).
  void readKerning(FT_Face face, double em) {
    FT_ULong length = 0;
    if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, nullptr, &length) != 0 || length < 4) return;
    std::vector<FT_Byte> table(length);
    if (FT_Load_Sfnt_Table(face, TTAG_kern, 0, table.data(), &length) != 0) return;
    auto u16 = [&](size_t at) { return at + 2 <= table.size() ? unsigned(table[at] << 8 | table[at + 1]) : 0u; };
    if (u16(0) != 0) return;  // a table of another version
    size_t at = 4;
    for (unsigned sub = 0, count = u16(2); sub < count && at + 14 <= table.size(); ++sub) {
      const unsigned coverage = u16(at + 4), pairs = u16(at + 6);
      // Format 0, horizontal, not across the line and not a minimum.
      if ((coverage >> 8) == 0 && (coverage & 0x7) == 0x1)
        for (size_t p = at + 14, end = std::min(table.size(), at + 14 + size_t(pairs) * 6); p + 6 <= end; p += 6) {
          const double value = double(std::int16_t(u16(p + 4))) / em;
          if (value != 0.0) kerning.emplace(std::uint32_t(u16(p) << 16 | u16(p + 2)), value);
        }
      // A subtable's length is counted in 16 bits, which a long one of pairs outgrows.
      at += 14 + size_t(pairs) * 6;
    }
  }

  double advance(char32_t c) const {
    const auto it = advances.find(c);
    return it != advances.end() ? it->second : missingAdvance;
  }
  double kern(char32_t left, char32_t right) const {
    const auto a = glyphs.find(left), b = glyphs.find(right);
    if (a == glyphs.end() || b == glyphs.end()) return 0.0;
    const auto it = kerning.find(std::uint32_t(a->second << 16 | b->second));
    return it != kerning.end() ? it->second : 0.0;
  }
};

const RvGiFontMetrics& rvgiFontMetrics() {
  static const RvGiFontMetrics metrics;
  return metrics;
}

}  // namespace

std::u16string rvgiShownText(std::u16string_view text, bool raw) {
  if (raw) return std::u16string(text);
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'%' || i + 2 >= text.size() || text[i + 1] != u'%') {
      out.push_back(text[i]);
      continue;
    }
    const char16_t code = text[i + 2];
    size_t used = 3;
    switch (code) {
      case u'd':
      case u'D': out.push_back(u'\u00B0'); break;
      case u'c':
      case u'C': out.push_back(u'\u2300'); break;
      case u'p':
      case u'P': out.push_back(u'\u00B1'); break;
      case u'%': out.push_back(u'%'); break;
      case u'u':
      case u'U':
      case u'o':
      case u'O': break;
      default:
        if (code >= u'0' && code <= u'9') {
          unsigned value = 0;
          size_t k = i + 2;
          while (k < text.size() && k < i + 5 && text[k] >= u'0' && text[k] <= u'9')
            value = value * 10 + (text[k++] - u'0');
          out.push_back(static_cast<char16_t>(value));
          used = k - i;
        } else {
          out.append(text.substr(i, 3));  // not a control code: shown as it stands
        }
    }
    i += used - 1;
  }
  return out;
}

double rvgiTextAdvance(std::u16string_view shown) { return rvgiTextEmsFrom(0.0, shown) / rvgiFontMetrics().capHeight; }

double rvgiTextEmsFrom(double ems, std::u16string_view shown) {
  const RvGiFontMetrics& font = rvgiFontMetrics();
  const double tabStep = kRvGiTabStep * font.capHeight;
  for (size_t i = 0; i < shown.size(); ++i) {
    char32_t c = shown[i];
    if (c == u'\t') {
      // The next stop after the text so far; a text ending on a stop within rounding is at that stop.
      ems = (std::floor(ems / tabStep + 1e-9) + 1.0) * tabStep;
      continue;
    }
    // A surrogate pair is one character; a lone surrogate is a character the font lacks.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < shown.size() && shown[i + 1] >= 0xDC00 && shown[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (shown[++i] - 0xDC00);
    ems += font.advance(c);
  }
  return ems;
}

void rvgiTextSetOn(RvGiTextSet& set, std::u16string_view shown) {
  const RvGiFontMetrics& font = rvgiFontMetrics();
  const double tabStep = kRvGiTabStep * font.capHeight;
  for (size_t i = 0; i < shown.size(); ++i) {
    char32_t c = shown[i];
    if (c == u'\t') {
      set.pen = (std::floor(set.pen / tabStep + 1e-9) + 1.0) * tabStep;
      set.last = 0;
      continue;
    }
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < shown.size() && shown[i + 1] >= 0xDC00 && shown[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (shown[++i] - 0xDC00);
    if (set.last != 0) set.pen += font.kern(set.last, c);
    if (!font.loaded) set.ink = set.pen + font.advance(c);
    else if (const auto ink = font.inkRights.find(c); ink != font.inkRights.end())
      set.ink = std::max(set.ink, set.pen + ink->second);
    set.pen += font.advance(c);
    set.last = c;
  }
}

double rvgiTextWidth(std::u16string_view text, double height, double widthFactor, bool raw) {
  return rvgiTextAdvance(rvgiShownText(text, raw)) * height * widthFactor;
}

double rvgiFontCapHeight() { return rvgiFontMetrics().capHeight; }

bool rvgiFontLoaded() { return rvgiFontMetrics().loaded; }
