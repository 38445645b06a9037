#include "rvgifont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <string>
#include <unordered_map>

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
      if (advance >= 0.0) advances.emplace(static_cast<char32_t>(code), advance);
    }
    if (advances.empty()) return;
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

  double advance(char32_t c) const {
    const auto it = advances.find(c);
    return it != advances.end() ? it->second : missingAdvance;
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

double rvgiTextWidth(std::u16string_view text, double height, double widthFactor, bool raw) {
  return rvgiTextAdvance(rvgiShownText(text, raw)) * height * widthFactor;
}

double rvgiFontCapHeight() { return rvgiFontMetrics().capHeight; }

bool rvgiFontLoaded() { return rvgiFontMetrics().loaded; }
