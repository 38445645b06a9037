// Grid points inside contours and UCS-aligned extents.
#include "rvutGrids.h"

#include <cmath>
#include <memory>
#include <random>

#include "RvUtMathematics.h"
#include "RvUtUtilitiesApp.h"
#include "acedads.h"
#include "dbelipse.h"
#include "dbspline.h"
#include "rvutArcs.h"
#include "rvutPolylines.h"
#include "rvutVertexWalk.h"

namespace {

constexpr double kGridPi = 3.141592653589793;
// The outside point of the inside test lies this far beyond the contour's rectangle.
constexpr double kOutsideMargin = 0.1;
constexpr double kCrossingTolerance = 0.00001;

double toRadians(double deg) { return deg * kGridPi / 180.0; }

// A closed lightweight polyline (elevation 0) with the 2D polyline's plain vertices.
AcDbPolyline* fromPolyline2d(const AcDb2dPolyline& pl) {
  auto* out = new AcDbPolyline();
  rvutForEachVertex<AcDb2dVertex>(pl.vertexIterator(), [&](const AcDb2dVertex& v) {
    const AcGePoint3d p = pl.vertexPosition(v);
    out->addVertexAt(out->numVerts(), AcGePoint2d(p.x, p.y), v.bulge(), -1.0, -1.0);
  });
  return out;
}

// The spline flattened to z = 0 and closed by its start point as its last fit point.
AcDbSpline* closedFlatSpline(const AcDbSpline& spline) {
  auto* copy = static_cast<AcDbSpline*>(spline.clone());
  AcGePoint3d start;
  copy->getStartPoint(start);
  if (copy->hasFitData()) {
    copy->insertFitPointAt(copy->numFitPoints(), start);
    for (int i = 0; i < copy->numFitPoints(); ++i) {
      AcGePoint3d p;
      copy->getFitPointAt(i, p);
      copy->setFitPointAt(i, AcGePoint3d(p.x, p.y, 0.0));
    }
    return copy;
  }
  for (int i = 0; i < copy->numControlPoints(); ++i) {
    AcGePoint3d p;
    copy->getControlPointAt(i, p);
    copy->setControlPointAt(i, AcGePoint3d(p.x, p.y, 0.0));
  }
  return copy;
}

// The closed copy of the contour that the grid is tested against; null for other kinds and polylines
// of fewer than 3 vertices.
std::unique_ptr<AcDbCurve> preparedContour(const AcDbEntity* contour) {
  if (contour == nullptr) return nullptr;
  const AcRxClass* kind = contour->isA();
  std::unique_ptr<AcDbPolyline> polyline;
  if (kind == AcDbPolyline::desc()) {
    polyline.reset(static_cast<AcDbPolyline*>(contour->clone()));
  } else if (kind == AcDb2dPolyline::desc()) {
    polyline.reset(fromPolyline2d(*static_cast<const AcDb2dPolyline*>(contour)));
  } else if (kind == AcDb3dPolyline::desc()) {
    polyline.reset(rvutAcDb3dPolylineConvertTo2d(static_cast<const AcDb3dPolyline*>(contour)));
  } else if (kind == AcDbCircle::desc()) {
    auto* circle = static_cast<AcDbCircle*>(contour->clone());
    const AcGePoint3d c = circle->center();
    circle->setCenter(AcGePoint3d(c.x, c.y, 0.0));
    return std::unique_ptr<AcDbCurve>(circle);
  } else if (kind == AcDbEllipse::desc()) {
    auto* ellipse = static_cast<AcDbEllipse*>(contour->clone());
    const AcGePoint3d c = ellipse->center();
    ellipse->setCenter(AcGePoint3d(c.x, c.y, 0.0));
    return std::unique_ptr<AcDbCurve>(ellipse);
  } else if (kind == AcDbSpline::desc()) {
    return std::unique_ptr<AcDbCurve>(closedFlatSpline(*static_cast<const AcDbSpline*>(contour)));
  }
  if (polyline == nullptr || polyline->numVerts() < 3) return nullptr;
  polyline->setClosed(true);
  polyline->setElevation(0.0);
  return polyline;
}

// a mod m for doubles, as the grid's offsets take it.
double modulo(double a, double m) { return std::fmod(a, m); }

struct Frame {
  AcGePoint3d c0, c1, c2, c3;  // lower left, upper left, upper right, lower right
};

Frame rectangleOf(const AcDbEntity& entity, double angleDeg, double margin) {
  AcDbPolyline outline;
  rvutFindExtOfEntityUCS(&entity, &outline, angleDeg, margin, margin);
  Frame f;
  outline.getPointAt(0, f.c0);
  outline.getPointAt(1, f.c1);
  outline.getPointAt(2, f.c2);
  outline.getPointAt(3, f.c3);
  return f;
}

// The grid's points along the columns from the feet on C0-C3 to the heads on C1-C2.
AcGePoint3dArray gridOf(const Frame& f, double a, double b, bool staggered, double offsetRows, double offsetColumns) {
  AcGePoint3dArray feet, heads, grid;
  AcDbLine bottom(f.c0, f.c3), top(f.c1, f.c2);
  rvutDivideCurve(feet, &bottom, a, offsetRows);
  rvutDivideCurve(heads, &top, a, offsetRows);
  for (int i = 0; i < feet.length() && i < heads.length(); ++i) {
    AcDbLine column(feet[i], heads[i]);
    const bool shifted = staggered && i % 2 == 1;
    rvutDivideCurve(grid, &column, staggered ? 2 * b : b, shifted ? offsetColumns + b : offsetColumns);
  }
  return grid;
}

void jitterPoints(AcGePoint3dArray& grid, double radius) {
  std::mt19937& random = rvutRandomGenerator();
  for (int i = 0; i < grid.length(); ++i) {
    const double length = std::uniform_real_distribution<double>(0.0, radius)(random);
    const double angle = std::uniform_real_distribution<double>(0.0, 2 * kGridPi)(random);
    grid[i] += AcGeVector3d(length * std::cos(angle), length * std::sin(angle), 0.0);
  }
}

void thinPoints(AcGePoint3dArray& grid, int keepPercent) {
  std::mt19937& random = rvutRandomGenerator();
  const int total = grid.length();
  const int threshold = keepPercent * total / 100;
  AcGePoint3dArray kept;
  for (int i = 0; i < total; ++i)
    if (!(threshold < std::uniform_int_distribution<int>(0, total)(random))) kept.append(grid[i]);
  grid = kept;
}

bool inside(const AcDbCurve& contour, const AcGePoint3d& outside, const AcGePoint3d& p) {
  AcDbLine ray(outside, p);
  AcGePoint3dArray crossings;
  if (ray.intersectWith(&contour, AcDb::kOnBothOperands, crossings) != Acad::eOk) return false;
  int found = 0;
  RvUtMathematics::removeDuplicatesPoints3D(crossings, found, kCrossingTolerance);
  return crossings.length() % 2 == 1;
}

}  // namespace

bool rvutGridPoints(const AcDbEntity* contour, double a, double b, double angleDeg, bool staggered,
                    AcGePoint3dArray& points, bool jitter, double reduction, int mode, double baseX, double baseY,
                    bool thin, int keepPercent) {
  // Steps of 0 or less would never leave the rectangle.
  if (!(a > 0.0) || !(b > 0.0)) return false;
  const std::unique_ptr<AcDbCurve> prepared = preparedContour(contour);
  if (prepared == nullptr) return false;
  const AcGePoint3d outside = rectangleOf(*prepared, angleDeg, kOutsideMargin).c0;
  const Frame f = rectangleOf(*prepared, angleDeg, 0.0);
  const double width = f.c0.distanceTo(f.c3), height = f.c0.distanceTo(f.c1);
  double offsetRows = 0.0, offsetColumns = 0.0;
  switch (mode) {
    case 1: offsetColumns = modulo(height, b); break;
    case 2:
      offsetRows = modulo(width, a);
      offsetColumns = modulo(height, b);
      break;
    case 3: offsetRows = modulo(width, a); break;
    case 4:
      offsetRows = modulo(baseX - f.c0.x, a);
      offsetColumns = modulo(baseY - f.c0.y, b);
      if (offsetRows < 0.0) offsetRows += a;
      if (offsetColumns < 0.0) offsetColumns += b;
      break;
    default: break;
  }
  AcGePoint3dArray grid = gridOf(f, a, b, staggered, offsetRows, offsetColumns);
  const double radius = (std::min(a, b) - reduction) / 2.0;
  // A reduction at or beyond the smaller step leaves no room to move.
  if (jitter && radius > 0.0) jitterPoints(grid, radius);
  if (thin) thinPoints(grid, keepPercent);
  for (int i = 0; i < grid.length(); ++i)
    if (inside(*prepared, outside, grid[i])) points.append(grid[i]);
  return true;
}

void rvutFindExtOfEntityUCS(const AcDbEntity* entity, AcDbPolyline* outline, double angleDeg, double marginX,
                            double marginY) {
  if (entity == nullptr || outline == nullptr) return;
  AcGeMatrix3d ucs;
  if (!acdbUcsMatrix(ucs)) ucs.setToIdentity();
  AcGePoint3d origin;
  AcGeVector3d xAxis, yAxis, zAxis;
  ucs.getCoordSystem(origin, xAxis, yAxis, zAxis);
  double u = std::atan2(xAxis.y, xAxis.x) * 180.0 / kGridPi;
  if (u < 0.0) u += 360.0;
  if (u > 180.0) u = std::fmod(u, 180.0);
  if (angleDeg > 180.0) angleDeg = std::fmod(angleDeg, 180.0);
  const double phi = toRadians(zAxis.z < 0.0 ? u - angleDeg : u + angleDeg);
  AcDbExtents ext;
  if (entity->getGeomExtents(ext) != Acad::eOk) return;
  ext.transformBy(AcGeMatrix3d::rotation(-phi, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
  const AcGePoint3d lo = ext.minPoint(), hi = ext.maxPoint();
  outline->reset(false, 0);
  const AcGePoint2d corners[4] = {{lo.x - marginX, lo.y - marginY},
                                  {lo.x - marginX, hi.y + marginY},
                                  {hi.x + marginX, hi.y + marginY},
                                  {hi.x + marginX, lo.y - marginY}};
  for (const AcGePoint2d& c : corners) outline->addVertexAt(outline->numVerts(), c, 0.0, -1.0, -1.0);
  outline->setClosed(true);
  outline->transformBy(AcGeMatrix3d::rotation(phi, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin));
}
