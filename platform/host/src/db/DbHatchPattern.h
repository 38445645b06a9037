#pragma once
// Hatch patterns as the host draws them: families of parallel lines, each line dashed by the family's
// dash list, cut to the inside of the hatch's loops.
#include <string_view>
#include <vector>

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

struct RvDbHatchSegment {
  AcGePoint2d from, to;  // the same point for a dot
};

// The pieces of the families' lines inside the loops (even-odd over all loops, so that islands stay
// open), in the loops' plane. False, with nothing given, when the pattern would need more than
// kRvDbHatchMaxSegments pieces (too fine for its area).
inline constexpr size_t kRvDbHatchMaxSegments = 100000;
bool rvdbHatchSegments(const std::vector<std::vector<AcGePoint2d>>& loops,
                       const std::vector<RvDbHatchLineFamily>& families, std::vector<RvDbHatchSegment>& segments);
