// Helpers of the structure kinds' tests.
#include "StructureTestSupport.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace rvstructtest {

namespace {

// Draws a structure into a recording and turns that recording into values a test can compare. The
// plan and 3D entry points share one drawing routine, which switches the regen type for 3D before
// the context is built and then calls the matching draw method. The resulting list can be filtered
// by primitive kind, measured from a centre, or written as SVG and parsed back into drawing units.
RvGiDisplayList drawnOf(RvDbVertex& structure, bool plan, bool dragging) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.dragging = dragging;
  if (!plan) options.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext context(list, options);
  if (plan) {
    structure.draw2d(context.worldDraw());
  } else {
    structure.draw3d(context.worldDraw());
  }
  return list;
}

}  // namespace

RvGiDisplayList planOf(RvDbVertex& structure, bool dragging) { return drawnOf(structure, true, dragging); }

RvGiDisplayList spaceOf(RvDbVertex& structure, bool dragging) { return drawnOf(structure, false, dragging); }

// The pointers refer to primitives held by the list, so the list must outlive the result and stay
// unchanged meanwhile.
std::vector<const RvGiPrimitive*> primitivesOf(const RvGiDisplayList& list, RvGiPrimitive::Kind kind) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == kind) found.push_back(&p);
  return found;
}

// A primitive with an empty outline leaves least at 1e300 and greatest at -1e300.
void planDistances(const RvGiPrimitive& primitive, const AcGePoint2d& centre, double& least, double& greatest) {
  least = 1e300;
  greatest = -1e300;
  for (const AcGePoint3d& p : primitive.outline(1e-4)) {
    const double d = AcGePoint2d(p.x, p.y).distanceTo(centre);
    least = std::min(least, d);
    greatest = std::max(greatest, d);
  }
}

Grips::Grips(const RvDbVertex& structure) {
  result = structure.getGripPoints(points, &types, &directions, &kinds, &ids);
}

AcDbIntArray gripIndices(std::initializer_list<int> indices) {
  AcDbIntArray out;
  for (int i : indices) out.append(i);
  return out;
}

std::vector<PictureLine> pictureLines(const RvGiDisplayList& list, double pixelsPerUnit, double margin) {
  RvGiSvgOptions options;
  options.pixelsPerUnit = pixelsPerUnit;
  options.margin = margin;
  const std::string svg = rvgiToSvg(list, options);
  AcGePoint3d low, high;
  list.extents(low, high);
  std::vector<PictureLine> lines;
  // The match depends on the attribute order points, stroke, stroke-width; elements written
  // otherwise are skipped.
  const std::regex element(R"re(<(polyline|polygon) points="([^"]*)" stroke="[^"]*" stroke-width="([^"]*)")re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
    PictureLine line;
    line.polygon = (*it)[1] == "polygon";
    line.width = std::stod((*it)[3]) / pixelsPerUnit;
    std::istringstream points((*it)[2]);
    double x = 0.0, y = 0.0;
    char comma = 0;
    // Picture y grows downwards, so it is subtracted from the top extent. At 50 pixels per unit
    // and margin 10, the pixel (60, 60) becomes (low.x + 1, high.y - 1).
    while (points >> x >> comma >> y)
      line.points.emplace_back(low.x + (x - margin) / pixelsPerUnit, high.y - (y - margin) / pixelsPerUnit);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace rvstructtest
