#pragma once
// Pictures of what was drawn: a display list rendered as an SVG document, in plan (x right, y up),
// fitted to the drawing's extents. Each primitive takes its colour (a palette index through the host's
// standard 256-colour palette, a true colour as it is), its line weight, its fill and its transparency.
#include <functional>
#include <string>
#include <vector>

#include "girecord.h"

struct RvGiSvgOptions {
  double width = 1024.0;      // picture width in pixels; the height follows the drawing's proportions
  double maxHeight = 4096.0;  // a tall drawing is fitted to this height instead
  double margin = 16.0;       // pixels around the drawing
  std::string background = "#ffffff";
  // Colour index 7 is white on a dark background and black on a light one, as on the host's screen.
  bool darkBackground = false;
  // Colour of a layer, for primitives drawn by layer; without it they take the foreground colour.
  std::function<AcCmEntityColor(const AcDbObjectId& layerId)> layerColor;
  // Dash pattern of a line type, as the host keeps it: dash lengths in drawing units, positive for a dash,
  // negative for a gap, 0 for a dot. Without it, or for an empty pattern, lines are continuous.
  std::function<std::vector<double>(const AcDbObjectId& lineTypeId)> lineTypePattern;
  // Line weight of primitives drawn by layer, by block or with the default weight.
  AcDb::LineWeight defaultLineWeight = AcDb::kLnWt025;
  double pixelsPerMillimetre = 96.0 / 25.4;
};

// Red, green and blue of a palette index 1-255 of the host's standard palette; false for other values.
bool rvgiPaletteRgb(Adesk::UInt16 index, Adesk::UInt8& red, Adesk::UInt8& green, Adesk::UInt8& blue);

// The SVG document (UTF-8).
std::string rvgiToSvg(const RvGiDisplayList& list, const RvGiSvgOptions& options = {});

// Writes the SVG document to the file; false when the file cannot be written.
bool rvgiWriteSvg(const RvGiDisplayList& list, const char16_t* path, const RvGiSvgOptions& options = {});
