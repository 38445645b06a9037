// The plan shape of a trench segment: its four-cornered contour at ground level and its axis, the point
// and edge tests on them, the pieces of an outline outside another, and the curve parameters of points.
//
// The contour's corners lie across the first pipe at its two ends, at the offsets of the section
// outlines' left and right edges (offsets grow to the left of the first pipe's direction).
#include <cmath>
#include <memory>

#include "RvMtMathematics.h"
#include "RvNtTrenchPolylines.h"
#include "RvNtTrenchValues.h"
#include "RvRsNetTrenchSegment.h"
#include "acgi.h"
#include "gelnsg2d.h"
#include "gepoly2d.h"
#include "gepoly3d.h"

namespace {

using rvnttrench::kTrenchTolerance;

// The offsets of a section outline that cannot be measured.
constexpr double kSegmentFarOffset = 1e10;
// Points closer than this give one parameter; parameters this close to an integer are that integer.
constexpr double kSegmentSamePoint = 1e-6;
// Parameters closer than this count as one.
constexpr double kSegmentSameParam = 1e-4;

AcGePoint2d planPoint(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

// The least and greatest x of an outline; (1e10, -1e10) when it has no extents.
void sectionXRange(const AcDbPolyline& outline, double& least, double& greatest) {
  least = kSegmentFarOffset;
  greatest = -kSegmentFarOffset;
  AcDbExtents extents;
  if (outline.numVerts() == 0 || outline.getGeomExtents(extents) != Acad::eOk) return;
  least = extents.minPoint().x;
  greatest = extents.maxPoint().x;
}

// The edges of a polyline as plan segments (the closing one of a closed polyline included).
std::vector<AcGeLineSeg2d> planEdges(const AcDbPolyline& polyline) {
  std::vector<AcGeLineSeg2d> edges;
  const unsigned int n = polyline.numVerts();
  const unsigned int count = n < 2 ? 0 : (polyline.isClosed() ? n : n - 1);
  for (unsigned int i = 0; i < count; ++i) {
    AcGePoint3d a, b;
    polyline.getPointAt(i, a);
    polyline.getPointAt((i + 1) % n, b);
    edges.emplace_back(planPoint(a), planPoint(b));
  }
  return edges;
}

// The distance between the unbounded lines through two plan segments.
double planLinesDistance(const AcGeLineSeg2d& a, const AcGeLineSeg2d& b) {
  const AcGeVector2d u = a.endPoint() - a.startPoint(), v = b.endPoint() - b.startPoint();
  const double cross = u.x * v.y - u.y * v.x;
  if (std::fabs(cross) > kTrenchTolerance * u.length() * v.length()) return 0.0;
  const AcGeVector2d w = b.startPoint() - a.startPoint();
  return std::fabs(u.x * w.y - u.y * w.x) / u.length();
}

// The integer nearest to a parameter (halves rounded up) when the parameter lies that close to it.
double snappedParam(double param) {
  const double nearest = std::floor(param + 0.5);
  return std::fabs(param - nearest) < kSegmentSamePoint ? nearest : param;
}

}  // namespace

int RvRsNetTrenchSegment::signByVectors(AcGeVector2d a, AcGeVector2d b) const {
  // The counter-clockwise angle from b to a is pi or more when a lies clockwise of b, or straight
  // behind it.
  const double cross = b.x * a.y - b.y * a.x;
  if (cross != 0.0) return cross < 0.0 ? 1 : -1;
  return a.x * b.x + a.y * b.y < 0.0 ? 1 : -1;
}

AcGeVector2d RvRsNetTrenchSegment::leftNormal(bool atEnd) const {
  const RvRsNetTrenchSegmentParams& first = *mParams.front();
  const AcGeVector2d dir = planPoint(first.mEndPipeCoordinate) - planPoint(first.mStartPipeCoordinate);
  AcGeVector2d left = dir.perpVector();
  if (mParams.size() >= 2) {
    const RvRsNetTrenchSegmentParams& second = *mParams[1];
    const AcGePoint3d& from = atEnd ? first.mEndPipeCoordinate : first.mStartPipeCoordinate;
    const AcGePoint3d& to = atEnd ? second.mEndPipeCoordinate : second.mStartPipeCoordinate;
    const AcGeVector2d across = planPoint(to) - planPoint(from);
    // Pipes that start at one point leave the across direction to the first pipe alone.
    if (across.length() > kTrenchTolerance) left = signByVectors(dir, across) > 0 ? across : -across;
  }
  return left.length() > kTrenchTolerance ? left.normal() : left;
}

AcDbPolyline* RvRsNetTrenchSegment::upContour() const {
  assertReadEnabled();
  if (mParams.empty()) return nullptr;
  double bs = 0.0, cs = 0.0, ee = 0.0, fe = 0.0;
  sectionXRange(mStartSectionContour, bs, cs);
  sectionXRange(mEndSectionContour, ee, fe);
  const AcGePoint2d s = planPoint(mParams.front()->mStartPipeCoordinate);
  const AcGePoint2d e = planPoint(mParams.front()->mEndPipeCoordinate);
  const AcGeVector2d ns = leftNormal(false), ne = leftNormal(true);
  AcArray<AcGePoint2d> corners;
  corners.append(s + cs * ns);
  corners.append(s + bs * ns);
  // The end corners in the order that keeps the four sides from crossing.
  AcGePoint2d crossing;
  const bool diagonals =
      AcGeLineSeg2d(s + cs * ns, e + ee * ne).intersectWith(AcGeLineSeg2d(s + bs * ns, e + fe * ne), crossing);
  corners.append(diagonals ? e + ee * ne : e + fe * ne);
  corners.append(diagonals ? e + fe * ne : e + ee * ne);
  corners.append(corners[0]);
  return rvnttrench::newPolyline(corners);
}

AcDbPolyline* RvRsNetTrenchSegment::upAx() const {
  assertReadEnabled();
  const std::unique_ptr<AcDbPolyline> contour(upContour());
  if (contour == nullptr) return nullptr;
  AcGePoint3d from, to;
  if (contour->getPointAtParam(0.5, from) != Acad::eOk || contour->getPointAtParam(2.5, to) != Acad::eOk)
    return nullptr;
  AcArray<AcGePoint2d> ends;
  ends.append(planPoint(from));
  ends.append(planPoint(to));
  return rvnttrench::newPolyline(ends);
}

bool RvRsNetTrenchSegment::subWorldDraw(AcGiWorldDraw* mode) const {
  assertReadEnabled();
  const std::unique_ptr<AcDbPolyline> contour(upContour());
  if (contour != nullptr) mode->geometry().draw(contour.get());
  return true;
}

bool RvRsNetTrenchSegment::isCanJoinTo(const RvRsNetTrenchSegment* other) const {
  assertReadEnabled();
  if (other == nullptr) return false;
  const std::unique_ptr<AcDbPolyline> mine(upContour()), theirs(other->upContour());
  if (mine == nullptr || theirs == nullptr) return false;
  AcGePoint3dArray points;
  return mine->intersectWith(theirs.get(), AcDb::kOnBothOperands, points) == Acad::eOk && !points.isEmpty();
}

bool RvRsNetTrenchSegment::isPointInside(const AcGePoint3d& point, double tolerance) const {
  assertReadEnabled();
  const std::unique_ptr<AcDbPolyline> contour(upContour());
  if (contour == nullptr) return false;
  const AcGePoint3d flat(point.x, point.y, 0.0);
  RvMtMathematics mathematics;
  int location = 0;
  const AcGePolyline3d outline(rvnttrench::polylinePoints(*contour));
  if (mathematics.rvmtPointLocationContour(outline, flat, location) == 0 && (location == 1 || location == 2))
    return true;
  if (!(tolerance > kTrenchTolerance)) return false;
  AcGePoint3d closest;
  if (contour->getClosestPointTo(flat, closest, false) != Acad::eOk) return false;
  return closest.distanceTo(flat) <= tolerance;
}

bool RvRsNetTrenchSegment::isProbablyIntersects(const AcDbPolyline* a, const AcDbPolyline* b) const {
  assertReadEnabled();
  if (a == nullptr || b == nullptr) return false;
  for (const AcGeLineSeg2d& edgeA : planEdges(*a)) {
    if (edgeA.length() < kTrenchTolerance) continue;
    for (const AcGeLineSeg2d& edgeB : planEdges(*b))
      if (edgeB.length() >= kTrenchTolerance && planLinesDistance(edgeA, edgeB) < kTrenchTolerance) return true;
  }
  return false;
}

void RvRsNetTrenchSegment::getPolylinesPartsOutsidePolyline(const AcDbPolyline* a, const AcDbPolyline* b,
                                                            AcArray<void*>& out) const {
  assertReadEnabled();
  if (a == nullptr || b == nullptr) return;
  AcArray<AcGePoint2d> outline, cut;
  for (const AcGePoint3d& point : rvnttrench::polylinePoints(*a)) outline.append(planPoint(point));
  for (const AcGePoint3d& point : rvnttrench::polylinePoints(*b)) cut.append(planPoint(point));
  if (!outline.isEmpty() && !outline.last().isEqualTo(outline.first())) outline.append(outline.first());
  AcArray<void*> pieces;
  RvMtMathematics::rvmtClipPlines(outline, cut, pieces, false);
  for (void* held : pieces) {
    const std::unique_ptr<AcGePolyline2d> piece(static_cast<AcGePolyline2d*>(held));
    AcArray<AcGePoint2d> points;
    for (int i = 0; i < piece->numFitPoints(); ++i) points.append(piece->fitPointAt(i));
    out.append(rvnttrench::newPolyline(points));
  }
}

void RvRsNetTrenchSegment::convertPointsToParam(AcArray<AcGePoint3d>& points, const AcDbCurve* curve,
                                                AcArray<double>& params, int sort) const {
  assertReadEnabled();
  for (int i = 0; i < points.length(); ++i) {
    for (int k = points.length() - 1; k > i; --k)
      if (points[k].distanceTo(points[i]) < kSegmentSamePoint) points.removeAt(k);
  }
  if (curve == nullptr) return;
  for (const AcGePoint3d& point : points) {
    AcGePoint3d closest;
    double param = 0.0;
    if (curve->getClosestPointTo(point, closest, false) != Acad::eOk) continue;
    if (curve->getParamAtPoint(closest, param) != Acad::eOk) continue;
    params.append(snappedParam(param));
  }
  if (sort != 0) sortDoubleArray(params, 0, params.length() - 1);
  for (int i = 0; i < params.length(); ++i) {
    for (int k = params.length() - 1; k > i; --k)
      if (std::fabs(params[k] - params[i]) < kSegmentSameParam) params.removeAt(k);
  }
}

// Quick sort around the middle element's value; each scan stops at an element that does not compare
// past the pivot, so it never leaves the range (not even for NaN).
void RvRsNetTrenchSegment::sortDoubleArray(AcArray<double>& values, int first, int last) const {
  if (first < 0 || last >= values.length() || first >= last) return;
  const double pivot = values[first + (last - first) / 2];
  int i = first, j = last;
  while (i <= j) {
    while (values[i] < pivot) ++i;
    while (values[j] > pivot) --j;
    if (i > j) break;
    std::swap(values[i], values[j]);
    ++i;
    --j;
  }
  if (first < j) sortDoubleArray(values, first, j);
  if (i < last) sortDoubleArray(values, i, last);
}
