// End marks of leaders: arrow heads, dots, circles, ticks, squares, triangles and the S-shaped break
// mark, drawn at a point along a direction through temporary host entities and primitives.
#include <cmath>
#include <memory>
#include <vector>

#include "acgi.h"
#include "dbents.h"
#include "dbhatch.h"
#include "gegbl.h"
#include "rvstDraw.h"

namespace rvarrow {
enum Kind {
  kClosedFilled = 1,
  kDot,
  kFilledTick,
  kTick,
  kOpen,
  kCircle,
  kDoubleCircle,
  kOpen90,
  kOpen30,
  kSmallDot,
  kCircleBack,
  kSmallCircle,
  kBox,
  kFilledBox,
  kTriangle,
  kFilledTriangle,
  kBreak
};

constexpr double kPi = 3.141592653589793;
constexpr double kQuarter = kPi / 4.0;

// Places local points (multiples of L along and across the direction) about the mark's point.
struct Frame {
  AcGePoint3d origin;
  double length;
  double angle;
  AcGePoint3d at(double x, double y) const {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double lx = x * length;
    const double ly = y * length;
    return AcGePoint3d(origin.x + lx * c - ly * s, origin.y + lx * s + ly * c, origin.z);
  }
};

// A filled outline: a solid hatch in the plane of the mark's point, drawn with the current traits.
// bulges may be empty (a polygon).
void drawFilled(AcGiWorldDraw* draw, const std::vector<AcGePoint3d>& vertices, const std::vector<double>& bulges) {
  AcDbHatch hatch;
  hatch.setNormal(AcGeVector3d::kZAxis);
  hatch.setElevation(vertices.front().z);
  hatch.setAssociative(true);
  hatch.setPattern(AcDbHatch::kPreDefined, u"SOLID");
  hatch.setHatchStyle(AcDbHatch::kNormal);
  AcGePoint2dArray points;
  AcGeDoubleArray loopBulges;
  for (size_t i = 0; i < vertices.size(); ++i) {
    points.append(AcGePoint2d(vertices[i].x, vertices[i].y));
    loopBulges.append(bulges.empty() ? 0.0 : bulges[i]);
  }
  hatch.appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, points, loopBulges);
  hatch.evaluateHatch();
  const AcGiSubEntityTraits& traits = draw->subEntityTraits();
  hatch.setColorIndex(traits.color());
  hatch.setLinetype(traits.lineTypeId());
  draw->geometry().draw(&hatch);
}

void drawLine(AcGiWorldDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to) {
  AcDbLine line(from, to);
  const AcGiSubEntityTraits& traits = draw->subEntityTraits();
  line.setColorIndex(traits.color());
  line.setLinetype(traits.lineTypeId());
  draw->geometry().draw(&line);
}

// The lines from each point to the next; closed: and from the last back to the first.
void drawLines(AcGiWorldDraw* draw, const std::vector<AcGePoint3d>& points, bool closed) {
  for (size_t i = 0; i + 1 < points.size(); ++i) drawLine(draw, points[i], points[i + 1]);
  if (closed && points.size() > 2) drawLine(draw, points.back(), points.front());
}

void drawDisc(AcGiWorldDraw* draw, const Frame& f, double diameter) {
  const double r = diameter / 2.0;
  drawFilled(draw, {f.at(-r, 0), f.at(r, 0), f.at(-r, 0)}, {1.0, 1.0, 0.0});
}

void drawCircle(AcGiWorldDraw* draw, const AcGePoint3d& center, double radius) {
  draw->geometry().circle(center, radius, AcGeVector3d::kZAxis);
}

// The S-shaped break mark: two arcs over the halves of a chord of length L slanted s * 45 degrees,
// bulging to opposite sides. The constants are taken in single precision, as the mark always was.
void drawBreak(AcGiWorldDraw* draw, const Frame& f, double s) {
  const double l = f.length;
  const double d = l / (2.0 * static_cast<double>(std::sqrt(2.0f)));
  const double sin33 = static_cast<double>(std::sin(33.0f * static_cast<float>(kPi) / 180.0f));
  const double cos33 = static_cast<double>(std::cos(33.0f * static_cast<float>(kPi) / 180.0f));
  const double radius = l / (4.0 * sin33);
  const double h = radius * (1.0 - cos33);
  const Frame unit{f.origin, 1.0, f.angle};
  for (const double sign : {1.0, -1.0}) {
    const double ex = sign * d;
    const double ey = sign * s * d;
    const double chord = std::hypot(ex, ey);
    const double ux = ex / chord;
    const double uy = ey / chord;
    // The chord's direction turned by s * 90 degrees.
    const double nx = -s * uy;
    const double ny = s * ux;
    const AcGePoint3d middle = unit.at(ex / 2.0 + h * nx, ey / 2.0 + h * ny);
    draw->geometry().circularArc(f.origin, middle, unit.at(ex, ey), kAcGiArcSimple);
  }
}
}  // namespace rvarrow

void rvstDrawArrow(AcGiWorldDraw* worldDraw, int arrowType, const AcGePoint3d& point, double size, double angle,
                   AcGePoint3d& lineStart, int positiveSlant, double scale) {
  using namespace rvarrow;
  lineStart = point;
  if (!worldDraw || arrowType < kClosedFilled || arrowType > kBreak) return;
  const double l = size * scale;
  const double s = positiveSlant ? 1.0 : -1.0;
  const Frame f{point, l, angle};
  const Frame slanted{point, l, angle + s * kQuarter};
  const AcGePoint3d back = f.at(1.0, 0.0);
  const AcGePoint3d half = f.at(0.5, 0.0);
  const double tan30 = std::tan(kPi / 6.0);
  const double cos15 = std::cos(kPi / 12.0);
  const double sin15 = std::sin(kPi / 12.0);
  switch (arrowType) {
    case kClosedFilled:
      drawFilled(worldDraw, {f.at(0, 0), f.at(1, 1.0 / 6.0), f.at(1, -1.0 / 6.0)}, {});
      lineStart = back;
      break;
    case kDot:
      drawDisc(worldDraw, f, 1.0);
      lineStart = half;
      break;
    case kFilledTick:
      drawFilled(worldDraw,
                 {slanted.at(-0.5, 0.05), slanted.at(0.5, 0.05), slanted.at(0.5, -0.05), slanted.at(-0.5, -0.05)}, {});
      break;
    case kTick: drawLine(worldDraw, slanted.at(-0.5, 0), slanted.at(0.5, 0)); break;
    case kOpen:
      drawLine(worldDraw, f.at(0, 0), f.at(1, 1.0 / 6.0));
      drawLine(worldDraw, f.at(0, 0), f.at(1, -1.0 / 6.0));
      break;
    case kCircle: drawCircle(worldDraw, point, l / 2.0); break;
    case kDoubleCircle:
      drawCircle(worldDraw, point, l / 2.0);
      drawCircle(worldDraw, point, l / 4.0);
      lineStart = half;
      break;
    case kOpen90:
      drawLine(worldDraw, f.at(0, 0), f.at(0.5, 0.5));
      drawLine(worldDraw, f.at(0, 0), f.at(0.5, -0.5));
      break;
    case kOpen30:
      drawLine(worldDraw, f.at(0, 0), f.at(cos15, sin15));
      drawLine(worldDraw, f.at(0, 0), f.at(cos15, -sin15));
      break;
    case kSmallDot: drawDisc(worldDraw, f, 0.25); break;
    case kCircleBack:
      drawCircle(worldDraw, point, l / 2.0);
      lineStart = half;
      break;
    case kSmallCircle: drawCircle(worldDraw, point, l / 4.0); break;
    case kBox:
      drawLines(worldDraw, {f.at(0.5, 0.5), f.at(-0.5, 0.5), f.at(-0.5, -0.5), f.at(0.5, -0.5)}, true);
      lineStart = half;
      break;
    case kFilledBox:
      drawFilled(worldDraw, {f.at(0.5, 0.5), f.at(-0.5, 0.5), f.at(-0.5, -0.5), f.at(0.5, -0.5)}, {});
      lineStart = half;
      break;
    case kTriangle:
      drawLines(worldDraw, {f.at(0, tan30), f.at(1, 0), f.at(0, -tan30)}, true);
      lineStart = back;
      break;
    case kFilledTriangle:
      drawFilled(worldDraw, {f.at(0, tan30), f.at(1, 0), f.at(0, -tan30)}, {});
      lineStart = back;
      break;
    default: drawBreak(worldDraw, f, s); break;
  }
}
