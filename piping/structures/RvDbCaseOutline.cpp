// The plan geometry of a casing: its ends on the network, the outline of its half width about its
// course, the positions along the outline's sides, and the hit tests.
#include <algorithm>
#include <cmath>

#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "dbents.h"
#include "dbpl.h"
#include "gelnsg2d.h"
#include "rvobServices.h"

namespace rvntcaseoutline {
// A course shorter than this has no direction.
constexpr double kCaseShortCourse = 1e-10;

AcGeVector2d caseLeftNormal(const AcGeVector2d& v) { return AcGeVector2d(-v.y, v.x); }
}  // namespace rvntcaseoutline

using namespace rvntcaseoutline;

const RvDbNet* RvDbCase::segmentBase(int& segment, double& base) const {
  const RvDbNet* net = mOwnerSegment != nullptr ? mOwnerSegment->ownerNet() : nullptr;
  if (net == nullptr) return nullptr;
  segment = net->segmentIndex(mOwnerSegment);
  if (segment < 0 || net->polyline().getDistAtParam(segment, base) != Acad::eOk) return nullptr;
  return net;
}

AcGePoint3d RvDbCase::pointAtCaseDist(double dist) const {
  int segment = -1;
  double base = 0.0;
  const RvDbNet* net = segmentBase(segment, base);
  AcGePoint3d at;
  if (net == nullptr || net->polyline().getPointAtDist(base + dist, at) != Acad::eOk) return AcGePoint3d::kOrigin;
  double param = 0.0, z = 0.0;
  if (net->getParamAtPoint(AcGePoint3d(at.x, at.y, 0.0), param) == Acad::eOk && net->getZInParam(param, z)) at.z = z;
  return at;
}

AcGePoint3d RvDbCase::startPoint() const { return pointAtCaseDist(mStartDist); }

AcGePoint3d RvDbCase::endPoint() const { return pointAtCaseDist(mEndDist); }

double RvDbCase::length2d() const {
  const AcGePoint3d s = startPoint(), e = endPoint();
  return AcGePoint2d(s.x, s.y).distanceTo(AcGePoint2d(e.x, e.y));
}

double RvDbCase::length3d() const { return startPoint().distanceTo(endPoint()); }

double RvDbCase::halfWidth() const {
  const RvDbNet* net = mOwnerSegment->ownerNet();
  const double scale = rvobGetOutputScale(nullptr);
  const double pipeLine = scale * net->linetypeScale() * net->pipeLineWidth();
  double h = scale * net->getDrawCaseWidth();
  if (net->isUseNetWidthInCase()) h += 0.5 * pipeLine;
  if (net->isDrawMultiPipe()) h += (std::max(mOwnerSegment->pipeCount(), mOwnerSegment->cableCount()) - 1) * pipeLine;
  return h;
}

bool RvDbCase::getCorners(AcGePoint2d& c0, AcGePoint2d& c1, AcGePoint2d& c2, AcGePoint2d& c3) const {
  int segment = -1;
  double base = 0.0;
  if (segmentBase(segment, base) == nullptr) return false;
  const AcGePoint3d s3 = startPoint(), e3 = endPoint();
  const AcGePoint2d s(s3.x, s3.y), e(e3.x, e3.y);
  const AcGeVector2d chord = e - s;
  if (chord.length() < kCaseShortCourse) return false;
  const double h = halfWidth();
  // Across the course at each end (to its left): on an arc the tangent turns from the chord by half
  // the included angle, backwards at the start and forwards at the end.
  const double turn = 2.0 * std::atan(mBulge);
  AcGeVector2d atStart = chord.normal(), atEnd = chord.normal();
  atStart.rotateBy(-turn);
  atEnd.rotateBy(turn);
  const AcGeVector2d uStart = caseLeftNormal(atStart) * h, uEnd = caseLeftNormal(atEnd) * h;
  c0 = s + uStart;
  c1 = e + uEnd;
  c2 = e - uEnd;
  c3 = s - uStart;
  return true;
}

double RvDbCase::getYByX(double x) const {
  const AcGePoint3d s = startPoint(), e = endPoint();
  if (e.x == s.x) return s.y;
  return s.y + (x - s.x) * (e.y - s.y) / (e.x - s.x);
}

bool RvDbCase::outline(AcDbPolyline& polyline, bool withBulges) const {
  AcGePoint2d c[4];
  if (!getCorners(c[0], c[1], c[2], c[3])) return false;
  polyline.addVertexAt(0, c[0], withBulges ? mBulge : 0.0);
  polyline.addVertexAt(1, c[1]);
  polyline.addVertexAt(2, c[2], withBulges ? -mBulge : 0.0);
  polyline.addVertexAt(3, c[3]);
  polyline.setClosed(Adesk::kTrue);
  return true;
}

// ---- side positions ----

namespace rvntcaseoutline {
AcGeLineSeg2d sideLine(const AcGePoint2d c[4], bool side) {
  return side ? AcGeLineSeg2d(c[0], c[1]) : AcGeLineSeg2d(c[3], c[2]);
}

// The parameter (0 to 1) of the side line's point closest to the point.
double sideParamOf(const AcGeLineSeg2d& line, const AcGePoint2d& point) {
  const AcGeVector2d along = line.endPoint() - line.startPoint();
  const double squared = along.dotProduct(along);
  if (squared == 0.0) return 0.0;
  return std::clamp((point - line.startPoint()).dotProduct(along) / squared, 0.0, 1.0);
}
}  // namespace rvntcaseoutline

AcGePoint3d RvDbCase::pointAtParam(double param, bool side) const {
  AcGePoint2d c[4];
  if (!getCorners(c[0], c[1], c[2], c[3])) return AcGePoint3d::kOrigin;
  const AcGeLineSeg2d line = sideLine(c, side);
  const AcGePoint2d p = line.startPoint() + (line.endPoint() - line.startPoint()) * param;
  const RvDbNet* net = mOwnerSegment->ownerNet();
  AcGePoint3d closest;
  double networkParam = 0.0, z = 0.0;
  if (net->getClosestPointTo(AcGePoint3d(p.x, p.y, 0.0), closest) != Acad::eOk ||
      net->getParamAtPoint(closest, networkParam) != Acad::eOk || !net->getZInParam(networkParam, z))
    z = 0.0;
  return AcGePoint3d(p.x, p.y, z);
}

AcGeVector2d RvDbCase::directionAtParam(double param, bool side) const {
  AcGePoint2d c[4];
  if (!getCorners(c[0], c[1], c[2], c[3])) return AcGeVector2d::kXAxis;
  const AcGeLineSeg2d line = sideLine(c, side);
  const AcGePoint2d p = line.startPoint() + (line.endPoint() - line.startPoint()) * param;
  const RvDbNet* net = mOwnerSegment->ownerNet();
  AcGePoint3d closest;
  AcGeVector3d derivative;
  if (net->getClosestPointTo(AcGePoint3d(p.x, p.y, 0.0), closest) != Acad::eOk ||
      net->getFirstDeriv(closest, derivative) != Acad::eOk)
    return AcGeVector2d::kXAxis;
  return AcGeVector2d(derivative.x, derivative.y);
}

double RvDbCase::paramAtPoint(const AcGePoint2d& point, bool side) const {
  AcGePoint2d c[4];
  if (!getCorners(c[0], c[1], c[2], c[3])) return 0.0;
  return sideParamOf(sideLine(c, side), point);
}

void RvDbCase::getPointOnSideData(const AcGePoint3d& point, AcGePoint3d& sidePoint, double& param, bool& side) const {
  sidePoint = AcGePoint3d::kOrigin;
  param = 0.0;
  side = false;
  AcGePoint2d c[4];
  if (!getCorners(c[0], c[1], c[2], c[3])) return;
  const AcGePoint2d plan(point.x, point.y);
  const AcGeLineSeg2d first = sideLine(c, true), second = sideLine(c, false);
  const double t1 = sideParamOf(first, plan), t2 = sideParamOf(second, plan);
  const AcGePoint2d p1 = first.startPoint() + (first.endPoint() - first.startPoint()) * t1;
  const AcGePoint2d p2 = second.startPoint() + (second.endPoint() - second.startPoint()) * t2;
  side = p1.distanceTo(plan) < p2.distanceTo(plan);
  const AcGePoint2d& at = side ? p1 : p2;
  sidePoint.set(at.x, at.y, 0.0);
  param = side ? t1 : t2;
}

// ---- hit tests ----

int RvDbCase::isInside(const AcGePoint3d& point) const {
  AcDbPolyline shape;
  if (!outline(shape, true)) return 0;
  AcDbExtents extents;
  if (shape.getGeomExtents(extents) != Acad::eOk) return 0;
  // A ray towards +X crosses the outline an odd number of times from inside: it ends beyond it.
  const AcGePoint3d from(point.x, point.y, 0.0);
  const AcDbLine ray(from, AcGePoint3d(std::max(extents.maxPoint().x, from.x) + 1.0, from.y, 0.0));
  AcGePoint3dArray crossings;
  if (shape.intersectWith(&ray, AcDb::kOnBothOperands, crossings) != Acad::eOk) return 0;
  return crossings.length() % 2 == 1 ? 1 : 0;
}

Acad::ErrorStatus RvDbCase::getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest) const {
  AcDbPolyline shape;
  if (!outline(shape, false)) return Acad::eDegenerateGeometry;
  return shape.getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), closest, Adesk::kFalse);
}
