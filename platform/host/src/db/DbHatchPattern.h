#pragma once
// Hatch patterns as the host draws them: families of parallel lines, each line dashed by the family's
// dash list, cut to the inside of the hatch's loops.
#include <string>
#include <string_view>
#include <vector>

#include "adesk.h"
#include "gepnt2d.h"
#include "gevec2d.h"

// One family of parallel lines: the line through `origin` at `angle` (radians), then one line after
// another moved by `offset` (along the line and across it, in the line's own frame), each line dashed by
// `dashes` from its own base point (a dash > 0, a gap < 0, a dot 0; empty: continuous).
struct RvDbHatchLineFamily {
  double angle = 0.0;
  AcGePoint2d origin;
  AcGeVector2d offset;
  std::vector<double> dashes;
};

// The families of a predefined pattern by name, case ignored, at scale 1 and angle 0: the definitions of
// the host's metric pattern file ("acadiso.pat", found as support files are; a few built in when it
// cannot be read); the ANSI31 family, the host's default pattern, for a name it does not know.
std::vector<RvDbHatchLineFamily> rvdbPredefinedHatchPattern(std::u16string_view name);

// The families turned by `angle` and scaled by `scale` about the pattern's origin.
std::vector<RvDbHatchLineFamily> rvdbPlacedHatchPattern(std::vector<RvDbHatchLineFamily> families, double angle,
                                                        double scale);

// A pattern line as a DXF file gives it, laid: its angle (radians; 53), base point (43, 44), the offset
// from one line to the next in the drawing's axes (45, 46) and its dashes (79 and 49 each).
struct RvDbHatchPatternLine {
  double angle = 0.0;
  AcGePoint2d base;
  AcGeVector2d offset;
  std::vector<double> dashes;
};
// The family a pattern line draws, and the pattern line of a family.
RvDbHatchLineFamily rvdbHatchFamilyOf(const RvDbHatchPatternLine& line);
RvDbHatchPatternLine rvdbHatchPatternLineOf(const RvDbHatchLineFamily& family);
// Whether the line's angle, base point and offset are finite numbers.
bool rvdbHatchPatternLineFinite(const RvDbHatchPatternLine& line);

struct RvDbHatchSegment {
  AcGePoint2d from, to;  // the same point for a dot
};

// The pieces of the families' lines inside the loops (even-odd over all loops, so that islands stay
// open), in the loops' plane. False, with nothing given, when the pattern would need more than
// kRvDbHatchMaxSegments pieces (too fine for its area).
inline constexpr size_t kRvDbHatchMaxSegments = 100000;
bool rvdbHatchSegments(const std::vector<std::vector<AcGePoint2d>>& loops,
                       const std::vector<RvDbHatchLineFamily>& families, std::vector<RvDbHatchSegment>& segments);

// An edge of a hatch loop as DXF gives it (72: 1 line, 2 arc, 3 ellipse arc, 4 spline): a line from
// `a` to `b`; an arc about `a` of `radius` from `start` to `end` (radians, counter-clockwise when
// `ccw`); an ellipse arc about `a` with the major axis `b` and the minor-to-major ratio `radius`,
// `start` and `end` its angles; a spline of `degree` by its control `points`, `knots` and `weights`.
struct RvDbHatchEdge {
  int type = 0, degree = 3;
  AcGePoint2d a, b;
  double radius = 0, start = 0, end = 0;
  bool ccw = true;
  bool fitCounted = false;  // a spline's count of fit points (97) is read
  std::vector<AcGePoint2d> points, fit;
  std::vector<double> knots, weights;
};
// Appends the edge to a loop's vertices and bulges: its start (an arc's with its bulge), and an
// ellipse's or a spline's points along it, each with bulge 0. False for an edge that cannot be laid (a
// spline whose knots do not fit its control points).
bool rvdbHatchEdgeOutline(const RvDbHatchEdge& edge, std::vector<AcGePoint2d>& points, std::vector<double>& bulges);

// A hatch's gradient from its DXF groups (450 on, 452 one colour, 453 the colours, 421 each colour,
// 460 the angle in radians, 462 the tint, 470 the name).
struct RvDbHatchGradient {
  bool on = false;
  Adesk::UInt32 colors[2] = {0, 0};  // 0xRRGGBB
  double angle = 0;
};
RvDbHatchGradient rvdbHatchGradientOf(const std::u16string& groups);
// The part of a closed outline between the lines across `direction` (a unit vector) at `from` and `to`
// along it.
std::vector<AcGePoint2d> rvdbHatchSlab(const std::vector<AcGePoint2d>& outline, const AcGeVector2d& direction,
                                       double from, double to);
