// Texts measured in the font itself, for tests whose expected positions and sizes follow from the width of
// a text: the advance widths of DejaVu Sans read from the font file through FreeType, the capital height
// from the outline of its "H". The host measures its texts in the same font by its own code; these are
// the numbers it has to agree with.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <string_view>

// The font file that fonts-dejavu-core installs.
inline constexpr const char* kRvTestFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The capital height of the font as a part of its em: the top of its "H" over its units per em; -1 when
// the font cannot be read.
inline double rvTestFontCapHeight() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return -1.0;
  FT_Face face = nullptr;
  double ratio = -1.0;
  if (FT_New_Face(library, kRvTestFontFile, 0, &face) == 0) {
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0 && face->units_per_EM > 0) {
      FT_BBox box;
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      ratio = static_cast<double>(box.yMax) / face->units_per_EM;
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return ratio;
}

// The width of the text (UTF-16, as shown: no control codes) at capital height `height`, stretched by
// `widthFactor`: the sum of the advance widths of its characters, scaled so that an "H" is `height`
// high. -1 when the font cannot be read.
inline double rvTestFontWidth(std::u16string_view text, double height, double widthFactor = 1.0) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return -1.0;
  FT_Face face = nullptr;
  double width = -1.0;
  if (FT_New_Face(library, kRvTestFontFile, 0, &face) == 0) {
    double capital = 0.0;
    if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0) {
      FT_BBox box;
      FT_Outline_Get_CBox(&face->glyph->outline, &box);
      capital = static_cast<double>(box.yMax);
    }
    double units = 0.0;
    for (size_t i = 0; i < text.size(); ++i) {
      char32_t c = text[i];
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
      if (FT_Load_Char(face, c, FT_LOAD_NO_SCALE) == 0) units += static_cast<double>(face->glyph->advance.x);
    }
    if (capital > 0.0) width = units / capital * height * widthFactor;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return width;
}
