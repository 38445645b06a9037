#pragma once
// Pictures of what was drawn: a display list rendered as an SVG document or a PNG image, in plan (x
// right, y up) or from another view direction, fitted to the drawing's extents or at a given scale.
// Each primitive takes its colour (a palette index through the host's standard 256-colour palette, a
// true colour as it is), its line weight, its fill and its transparency:
// - a filled shape is filled (even-odd), not outlined, so that its picture covers its area;
// - the clip boundaries in force when a primitive was drawn cut it: what lies outside one is not drawn
//   (nested boundaries intersect). A boundary of two points is the rectangle they span; one of fewer
//   points clips nothing. Front and back clipping planes are not applied;
// - a primitive drawn with a thickness is drawn extruded as the host's wireframe shows it: a line or a
//   polyline with its copy at the far end and a line joining each pair of vertices, a circle as a
//   cylinder (the two circles and the two lines along its sides), an arc likewise with its end lines.
//   Seen along the extrusion (in plan for the usual thickness along Z) it stays flat.
// The record itself is never changed: tests read the unclipped, unextruded primitives from it.
#include <functional>
#include <string>
#include <vector>

#include "girecord.h"
#include "rvimage.h"

struct RvGiSvgOptions {
  double width = 1024.0;      // picture width in pixels; the height follows the drawing's proportions
  double maxHeight = 4096.0;  // a tall drawing is fitted to this height instead
  double margin = 16.0;       // pixels around the drawing
  std::string background = "#ffffff";
  // Colour index 7 is white on a dark background and black on a light one, as on the host's screen.
  bool darkBackground = false;
  // Colour of a layer, for primitives drawn by layer; without it they take the foreground colour.
  std::function<AcCmEntityColor(const AcDbObjectId& layerId)> layerColor;
  // Whether a layer is shown: primitives on a layer that is off or frozen are not drawn. Without it every
  // layer is shown.
  std::function<bool(const AcDbObjectId& layerId)> layerShown;
  // Dash pattern of a primitive's line type on its layer (the ByLayer line type, and no line type at all,
  // standing for the layer's),
  // as the host keeps it: dash lengths in drawing units, positive for a dash, negative for a gap, 0 for a
  // dot. Without it, or for an empty pattern, lines are continuous.
  std::function<std::vector<double>(const AcDbObjectId& lineTypeId, const AcDbObjectId& layerId)> lineTypePattern;
  // The texts of the same line type's dashes (a file's line type with text elements), each drawn at the
  // end of the dash it follows in every repeat of the pattern along the line; none for most line types.
  struct LineTypeText {
    double along = 0.0;   // where it stands in the pattern, in drawing units
    double length = 0.0;  // the pattern's length
    std::u16string text;
    double height = 0.0;      // the text's height
    double x = 0.0, y = 0.0;  // its offset along the line and across it
    double rotation = 0.0;    // radians, from the line's direction (from the x axis when absolute)
    bool absolute = false;
  };
  std::function<std::vector<LineTypeText>(const AcDbObjectId& lineTypeId, const AcDbObjectId& layerId)> lineTypeTexts;
  // Line weight of a layer, for primitives drawn by layer; without it they take the default weight.
  std::function<AcDb::LineWeight(const AcDbObjectId& layerId)> layerLineWeight;
  // Strokes are as wide as their line weights on the picture's paper, whatever the drawing's scale, as on
  // a plot: `pixelsPerMillimetre` pixels a millimetre of weight, never thinner than `thinnestStroke`
  // pixels. A primitive whose weight stays unresolved (default, by block, by layer on a layer of the
  // default weight) is drawn at `defaultLineWeight`: a thin pen. A wide polyline is as wide as its width
  // in the drawing, at the picture's scale.
  AcDb::LineWeight defaultLineWeight = AcDb::kLnWt013;
  double pixelsPerMillimetre = 96.0 / 25.4;
  double thinnestStroke = 0.5;
  // Where the drawing is seen from: the direction from the drawing towards the viewer, as the host's
  // VIEWDIR (parallel projection; the drawing's Z axis points up the picture unless the view is along it).
  // Along +Z the picture is the plan; (-1, -1, 1) is the south-west view.
  AcGeVector3d viewDirection{0.0, 0.0, 1.0};
  // Pixels per drawing unit; 0 fits the drawing to `width` and `maxHeight` instead. The picture is then
  // the drawing's extents at that scale with the margin around them.
  double pixelsPerUnit = 0.0;
};

// Red, green and blue of a palette index 1-255 of the host's standard palette; false for other values.
bool rvgiPaletteRgb(Adesk::UInt16 index, Adesk::UInt8& red, Adesk::UInt8& green, Adesk::UInt8& blue);

// The SVG document (UTF-8).
std::string rvgiToSvg(const RvGiDisplayList& list, const RvGiSvgOptions& options = {});

// Writes the SVG document to the file; false when the file cannot be written.
bool rvgiWriteSvg(const RvGiDisplayList& list, const char16_t* path, const RvGiSvgOptions& options = {});

// The picture as pixels (0x00RRGGBB, rows from the top), as the SVG document shows it; false (and the
// image emptied) when it would exceed kRvImageMaxSide a side or kRvImageMaxPixels in all.
bool rvgiToImage(const RvGiDisplayList& list, RvImage& image, const RvGiSvgOptions& options = {});

// Writes the picture as a PNG file; false when it is too large (rvgiToImage) or the file cannot be
// written.
bool rvgiWritePng(const RvGiDisplayList& list, const char16_t* path, const RvGiSvgOptions& options = {});
