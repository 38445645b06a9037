// The plan outline of a casing: its ends on the network, the band around its course and the test
// whether a point lies inside.
#include <algorithm>
#include <cmath>

#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "dbents.h"
#include "dbpl.h"
#include "rvobServices.h"

namespace {
// A course shorter than this has no direction.
constexpr double kCaseShortCourse = 1e-10;
}  // namespace

bool RvDbCase::planEnds(AcGePoint2d& start, AcGePoint2d& end) const {
  const RvDbNet* net = mOwnerSegment != nullptr ? mOwnerSegment->ownerNet() : nullptr;
  if (net == nullptr) return false;
  const int segment = net->segmentIndex(mOwnerSegment);
  double base = 0.0;
  if (segment < 0 || net->getDistAtParam(segment, base) != Acad::eOk) return false;
  AcGePoint3d s, e;
  if (net->getPointAtDist(base + mStartDist, s) != Acad::eOk || net->getPointAtDist(base + mEndDist, e) != Acad::eOk)
    return false;
  start.set(s.x, s.y);
  end.set(e.x, e.y);
  return true;
}

double RvDbCase::halfWidth() const {
  const RvDbNet* net = mOwnerSegment->ownerNet();
  const double scale = rvobGetOutputScale(nullptr);
  const double pipeLine = scale * net->linetypeScale() * net->pipeLineWidth();
  double h = scale * net->getDrawCaseWidth();
  if (net->isUseNetWidthInCase()) h += 0.5 * pipeLine;
  if (net->isDrawMultiPipe()) h += (std::max(mOwnerSegment->pipeCount(), mOwnerSegment->cableCount()) - 1) * pipeLine;
  return h;
}

bool RvDbCase::outlineCorners(AcGePoint2d corners[4]) const {
  AcGePoint2d s, e;
  if (!planEnds(s, e)) return false;
  const AcGeVector2d chord = e - s;
  if (chord.length() < kCaseShortCourse) return false;
  const double h = halfWidth();
  // Across the course at each end (to its left): on an arc the course turns by half the included angle
  // from the chord at either end.
  const double turn = 2.0 * std::atan(mBulge);
  AcGeVector2d atStart = chord.normal(), atEnd = chord.normal();
  atStart.rotateBy(-turn);
  atEnd.rotateBy(turn);
  const AcGeVector2d uStart = atStart.perpVector() * h, uEnd = atEnd.perpVector() * h;
  corners[0] = s + uStart;
  corners[1] = e + uEnd;
  corners[2] = e - uEnd;
  corners[3] = s - uStart;
  return true;
}

int RvDbCase::isInside(const AcGePoint3d& point) const {
  AcGePoint2d corners[4];
  if (!outlineCorners(corners)) return 0;
  AcDbPolyline outline;
  outline.addVertexAt(0, corners[0], mBulge);
  outline.addVertexAt(1, corners[1]);
  outline.addVertexAt(2, corners[2], -mBulge);
  outline.addVertexAt(3, corners[3]);
  outline.setClosed(Adesk::kTrue);
  AcDbExtents extents;
  if (outline.getGeomExtents(extents) != Acad::eOk) return 0;
  // A ray towards +X crosses the outline an odd number of times from inside: it ends beyond it.
  const AcGePoint3d from(point.x, point.y, 0.0);
  const AcDbLine ray(from, AcGePoint3d(std::max(extents.maxPoint().x, from.x) + 1.0, from.y, 0.0));
  AcGePoint3dArray crossings;
  if (outline.intersectWith(&ray, AcDb::kOnBothOperands, crossings) != Acad::eOk) return 0;
  return crossings.length() % 2 == 1 ? 1 : 0;
}
