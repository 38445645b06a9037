// A casing's drawing in plan and 3D, and its grips.
#include <cmath>
#include <numbers>
#include <vector>

#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvKernelTypes.h"
#include "acgi.h"
#include "dbpl.h"
#include "geline3d.h"
#include "rvobServices.h"

namespace rvntcasedrawing {

// The grip kinds the network's grip list gives a casing's ends and middle.
constexpr int kCaseEndGripKind = 3;
constexpr int kCaseMiddleGripKind = 4;
// The 3D body's radius in pipe diameters.
constexpr double kCaseBodyDiameters = 1.5;
// The tick of drawing types 1 and 2 leaves its corner at this angle to the end line (type 1).
constexpr double kCaseTickTurn = std::numbers::pi / 4.0;

// One polyline of the plan outline: its points with the bulge after each.
struct CasePline {
  std::vector<AcGePoint2d> points;
  std::vector<double> bulges;
  bool closed = false;
  void add(const AcGePoint2d& point, double bulge = 0.0) {
    points.push_back(point);
    bulges.push_back(bulge);
  }
};

// The tick at the corner: along the unit direction from the other end of its end line, turned.
AcGePoint2d tickAt(const AcGePoint2d& corner, const AcGePoint2d& other, double turn, double length) {
  AcGeVector2d along = corner - other;
  if (along.length() > 0.0) along.normalize();
  along.rotateBy(turn);
  return corner + along * length;
}

AcGePoint2d casePlanOf(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

}  // namespace rvntcasedrawing

using namespace rvntcasedrawing;

bool RvDbCase::draw2d(AcGiWorldDraw* draw) const {
  if (mOwnerSegment == nullptr) return false;
  const RvDbNet* net = mOwnerSegment->ownerNet();
  AcGePoint2d c0, c1, c2, c3;
  if (net == nullptr || draw == nullptr || !getCorners(c0, c1, c2, c3)) return true;
  const double w = rvobGetOutputScale(nullptr) * net->getDrawCaseWidth();
  std::vector<CasePline> lines(2);
  switch (net->typeCase()) {
    case 0:
      lines.resize(1);
      lines[0].add(c0, mBulge);
      lines[0].add(c1);
      lines[0].add(c2, -mBulge);
      lines[0].add(c3);
      lines[0].closed = true;
      break;
    case 1:
    case 2: {
      // The ticks turn against the course's sense on an arc.
      const double s = mBulge == 0.0 ? 1.0 : -1.0;
      const double turn = net->typeCase() == 1 ? kCaseTickTurn : 0.0;
      lines[0].add(tickAt(c0, c3, s * turn, w));
      lines[0].add(c0, mBulge);
      lines[0].add(c1);
      lines[0].add(tickAt(c1, c2, -s * turn, w));
      lines[1].add(tickAt(c2, c1, s * turn, w));
      lines[1].add(c2, -mBulge);
      lines[1].add(c3);
      lines[1].add(tickAt(c3, c0, -s * turn, w));
      break;
    }
    case 3:
      lines[0].add(c0, mBulge);
      lines[0].add(c1);
      lines[1].add(c2, -mBulge);
      lines[1].add(c3);
      break;
    default: return true;
  }
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const auto colour = static_cast<Adesk::UInt16>(net->colorIndex());
  traits.setColor(colour);
  for (const CasePline& line : lines) {
    AcDbPolyline polyline;
    for (size_t i = 0; i < line.points.size(); ++i)
      polyline.addVertexAt(static_cast<unsigned int>(i), line.points[i], line.bulges[i]);
    polyline.setClosed(line.closed ? Adesk::kTrue : Adesk::kFalse);
    polyline.setColorIndex(colour);
    polyline.setLayer(traits.layerId());
    draw->geometry().pline(polyline);
  }
  return true;
}

bool RvDbCase::draw3d(AcGiWorldDraw* draw) const {
  if (mOwnerSegment == nullptr) return false;
  const RvDbNet* net = mOwnerSegment->ownerNet();
  if (net == nullptr || draw == nullptr) return true;
  const int segment = net->segmentIndex(mOwnerSegment);
  const double diameter = mOwnerSegment->pipeDiam();
  AcGePoint3d a, b;
  double bulge = 0.0;
  // A segment without a pipe has no body to sleeve.
  if (segment < 0 || diameter == -1e20 || !std::isfinite(diameter) || !net->getSegment(segment, a, b, bulge))
    return true;
  // The pipe axis between where the segment leaves and enters its structures.
  a.z += diameter / 2.0;
  b.z += diameter / 2.0;
  if (a.isEqualTo(b)) return true;
  const AcGeLine3d axis(a, b);
  const AcGePoint3d p = axis.closestPointTo(startPoint()), q = axis.closestPointTo(endPoint());
  const double length = p.distanceTo(q);
  if (length < 1e-10) return true;
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(static_cast<Adesk::UInt16>(net->colorIndex()));
  traits.setThickness(length);
  draw->geometry().circle(p, kCaseBodyDiameters * diameter * rvobGetOutputScale(nullptr) * 0.5, (q - p).normal());
  traits.setThickness(0.0);
  return true;
}

// ---- grips ----

int RvDbCase::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                            AcDbIntArray* gripKinds, AcDbIntArray* ids) const {
  const AcGePoint3d start = startPoint(), end = endPoint();
  const AcGePoint3d middle = pointAtCaseDist((mStartDist + mEndDist) / 2.0);
  const AcGeVector2d away = casePlanOf(start) - casePlanOf(middle);
  const struct {
    AcGePoint3d point;
    int type;
    AcGeVector2d direction;
    int kind;
  } grips[3] = {{start, RvOb::kGripEnd, away, kCaseEndGripKind},
                {end, RvOb::kGripEnd, -away, kCaseEndGripKind},
                {middle, RvOb::kGripMiddle, away, kCaseMiddleGripKind}};
  for (const auto& grip : grips) {
    points.append(grip.point);
    if (gripTypes != nullptr) gripTypes->append(grip.type);
    if (directions != nullptr) directions->append(grip.direction);
    if (gripKinds != nullptr) gripKinds->append(grip.kind);
    if (ids != nullptr) ids->append(static_cast<int>(mId));
  }
  return 1;
}

double RvDbCase::getDistForPnt(const AcGePoint3d& from, const AcGePoint3d& to) const {
  const RvDbNet* net = mOwnerSegment != nullptr ? mOwnerSegment->ownerNet() : nullptr;
  if (net == nullptr) return 0.0;
  AcGePoint3d start, end;
  double bulge = 0.0;
  if (!net->getSegment(net->segmentIndex(mOwnerSegment), start, end, bulge)) return 0.0;
  AcDbPolyline course;
  course.addVertexAt(0, casePlanOf(start), bulge);
  course.addVertexAt(1, casePlanOf(end));
  AcGePoint3d onFrom, onTo;
  double distFrom = 0.0, distTo = 0.0;
  if (course.getClosestPointTo(AcGePoint3d(from.x, from.y, 0.0), onFrom) != Acad::eOk ||
      course.getClosestPointTo(AcGePoint3d(to.x, to.y, 0.0), onTo) != Acad::eOk ||
      course.getDistAtPoint(onFrom, distFrom) != Acad::eOk || course.getDistAtPoint(onTo, distTo) != Acad::eOk)
    return 0.0;
  return distTo - distFrom;
}

int RvDbCase::moveGripPoint(int index, const AcGeVector3d& offset) {
  if (mOwnerSegment == nullptr) return 0;
  switch (index % 3) {
    case 0: {
      const AcGePoint3d start = startPoint();
      mStartDist = std::max(0.0, mStartDist + getDistForPnt(start, start + offset));
      break;
    }
    case 1: {
      const AcGePoint3d end = endPoint();
      mEndDist = std::max(0.0, mEndDist + getDistForPnt(end, end + offset));
      break;
    }
    case 2: {
      int segment = -1;
      double base = 0.0;
      const RvDbNet* net = segmentBase(segment, base);
      if (net == nullptr) break;
      const AcGePoint3d middle = pointAtCaseDist((mStartDist + mEndDist) / 2.0);
      const double d = getDistForPnt(middle, middle + offset);
      // The casing stays on its segment.
      double startParam = 0.0, endParam = 0.0;
      if (net->polyline().getParamAtDist(base + mStartDist + d, startParam) != Acad::eOk ||
          net->polyline().getParamAtDist(base + mEndDist + d, endParam) != Acad::eOk ||
          static_cast<int>(startParam) != segment || static_cast<int>(endParam) != segment)
        break;
      mStartDist += d;
      mEndDist += d;
      break;
    }
    default: break;
  }
  return 1;
}
