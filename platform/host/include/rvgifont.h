#pragma once
// The stand-in's one text font: every text, whatever its style names, is measured and drawn in DejaVu
// Sans, found through fontconfig and read through FreeType. A text's height is the height of its
// capitals, as on the host; its width is the sum of the font's advance widths at that height (no
// kerning, as the pictures draw it). Texts measured here and texts drawn in pictures agree.
#include <string>
#include <string_view>

// The typeface pictures name for their texts.
inline constexpr const char* kRvGiFontFamily = "DejaVu Sans";

// The text as it is shown: the host's control codes as their characters (%%d degree, %%c diameter,
// %%p plus-minus, %%% percent, %%nnn the character of that code); the underline and overline switches
// (%%u, %%o) dropped. A raw text is shown as it stands.
std::u16string rvgiShownText(std::u16string_view text, bool raw = false);

// Tab stops, as the host's text has them by default: every four capital heights from the text's start.
inline constexpr double kRvGiTabStep = 4.0;

// The width of the shown text at a capital height of 1 and width factor 1: the sum of the advance widths
// of its characters (a character the font lacks advances as the font's missing-glyph box), a tab taking
// it on to the next tab stop. Without the font every character advances 0.7.
double rvgiTextAdvance(std::u16string_view shown);

// That sum in the font's ems (before it is taken to capital heights: rvgiTextAdvance(shown) is
// rvgiTextEmsFrom(0, shown) / the capital height in ems), going on from the sum `ems` of the text
// before it: a text measured piece by piece, each piece going on from the one before, comes to the same
// double as measured whole (tab stops counted from the text's start).
double rvgiTextEmsFrom(double ems, std::u16string_view shown);

// A text as the font sets it, measured on as it grows, for wrapping a text at a width as other readers
// wrap it: its characters' advances with the font's kerning of each pair of neighbours (its kerning
// table), a tab taking it on to the next stop, and its width the right edge of its ink (the outline of
// its last character that has one; trailing spaces add nothing). In ems; a text set piece by piece comes
// to the same doubles as set whole. Without the font every character is its advance wide.
struct RvGiTextSet {
  double pen = 0.0;   // where the next character starts
  double ink = 0.0;   // the right edge of the ink so far
  char32_t last = 0;  // the character before the next one, for its kerning (0 for none)
};
void rvgiTextSetOn(RvGiTextSet& set, std::u16string_view shown);

// The same for a text as it is stored (control codes resolved unless raw), `height` high and stretched
// by `widthFactor`.
double rvgiTextWidth(std::u16string_view text, double height, double widthFactor = 1.0, bool raw = false);

// The capital height of the font as a part of its em (the font size that gives capitals 1 high is 1 /
// this); 0.72 without the font.
double rvgiFontCapHeight();

// Whether the font was found and read.
bool rvgiFontLoaded();
