// The 3D street's step along an offset line. As the plan street's, with offset points that lie by their
// cross fall below or above the axis (z = -tan(slope) x width), a width that changes at the vertex
// instead of tapering along the segment (a segment keeps its first vertex's width, but the first segment
// ends at the second vertex's), and on the inner side of a turn a corner that must lie on the offset
// segments.
//
// The joins of the ends are not built yet: a joined end ends as a free one.
#include <cmath>

#include "RvCvStreetGeometry.h"
#include "RvDbStreet3D.h"
#include "acgi.h"
#include "geline2d.h"

using namespace rvcvgeom;

namespace {

// The point of `at` moved by the width of offset k of `widthOf` along the side's normal, at the cross
// fall of `slopeOf` over that width.
AcGePoint3d step3DPoint(const RvRsStreetVertex& at, const RvRsStreetVertex& widthOf, const RvRsStreetVertex& slopeOf,
                        int k, int s, const AcGeVector3d& normal) {
  const double width = widthOf.getWidth(k, s);
  AcGePoint3d point = at.getVertexOffset(normal * s, width);
  point.z = -std::tan(slopeOf.getSlope(k, s)) * width;
  return point;
}

// The parameter of the plan point on the plan line from a to b (0 at a, 1 at b).
double step3DParam(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint2d& point) {
  const AcGeVector2d along(b.x - a.x, b.y - a.y), to(point.x - a.x, point.y - a.y);
  return along.dotProduct(to) / along.lengthSqrd();
}

bool step3DWithin(double t) {
  constexpr double kSlack = 1e-9;
  return t >= -kSlack && t <= 1.0 + kSlack;
}

// On the inner side the corner must lie on the offset segments: on the incoming one where the width
// grows at the vertex, on the outgoing one where it shrinks, and with an equal width on the incoming one
// and not before the outgoing one's start.
bool step3DInnerCornerHolds(double t1, double t2, double widthHere, double widthBefore) {
  if (!step3DWithin(t1) && !step3DWithin(t2)) return false;
  if (widthHere > widthBefore) return step3DWithin(t1);
  if (widthHere < widthBefore) return step3DWithin(t2);
  return t2 >= -1e-9 && step3DWithin(t1);
}

}  // namespace

int RvDbStreet3D::localCalcStreet(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side,
                                  AcGiWorldDraw* worldDraw, AcGeLineSeg3d* line, AcGeCircArc3d* arc) const {
  assertReadEnabled();
  const int s = side < 1 ? -1 : 1;
  const int k = offsetLineOf(offsetIndex);
  const AcArray<RvRsStreetVertex*>& vertices = mCore.vertices;
  const int count = vertices.length();
  const int p = vertexIndex;
  if (p < 0 || p >= count) return 0;
  if (worldDraw != nullptr) {
    const RvRsStreetVertex& banded = *vertices[p <= 1 ? 0 : p - 1];
    worldDraw->subEntityTraits().setTrueColor(banded.getBandColor(k, s).entityColor());
  }

  if (p == 0) {
    if (count < 2) return 1;
    const RvRsStreetVertex& first = *vertices[0];
    point = step3DPoint(first, first, first, k, s, leftNormal(first.getVertex(), vertices[1]->getVertex()));
    stepWithoutJoin(vertexIndex, side);
    return 1;
  }

  const RvRsStreetVertex& before = *vertices[p - 1];
  const RvRsStreetVertex& vertex = *vertices[p];
  const AcGePoint3d vp = vertex.getVertex();
  const AcGePoint3d in = point;
  const AcGeVector3d incomingNormal = leftNormal(before.getVertex(), vp);

  if (p == count - 1) {
    AcGePoint3d a = step3DPoint(vertex, before, vertex, k, s, incomingNormal);
    a.z = -std::tan(vertex.getSlope(k, s)) * vertex.getWidth(k, s);
    point = a;
    if (line != nullptr) line->set(in, a);
    stepWithoutJoin(vertexIndex, side);
    if (worldDraw != nullptr) localDrawOffsetPiece(worldDraw, vertex, k, in, a, ArcPoints::at(a));
    return 1;
  }

  const RvRsStreetVertex& after = *vertices[p + 1];
  const AcGePoint3d next = after.getVertex();
  const AcGeVector3d normal = leftNormal(vp, next);
  const AcGePoint3d a = step3DPoint(vertex, before, vertex, k, s, incomingNormal);
  const AcGePoint3d b = step3DPoint(vertex, vertex, vertex, k, s, normal);
  const AcGePoint3d f = step3DPoint(after, vertex, after, k, s, normal);
  if (plan(in).isEqualTo(plan(a))) return 0;
  const AcGeLine2d incoming(plan(in), plan(a)), outgoing(plan(b), plan(f));
  AcGePoint2d corner2d;
  bool collinear = false;
  if (!incoming.intersectWith(outgoing, corner2d)) {
    if (!incoming.isParallelTo(outgoing)) return 0;
    corner2d = plan(b);
    collinear = true;
  }
  const AcGeVector3d offset = a - vp, direction = next - vp;
  if (AcGeVector2d(offset.x, offset.y).isZeroLength() || AcGeVector2d(direction.x, direction.y).isZeroLength())
    return 0;
  const double angle = planAngle(offset, direction);
  const bool inner = angle > 0.0 && angle < kHalfPi;
  const double widthBefore = before.getWidth(k, s), own = vertex.getWidth(k, s);
  if (inner && !step3DInnerCornerHolds(step3DParam(in, a, corner2d), step3DParam(b, f, corner2d), own, widthBefore))
    return 0;
  const int n = getWidthNum();
  const double edge = vertex.getWidth(n > 1 ? n - 1 : 0, s);
  const bool rounded = inner || vertex.getJoinType() == RvRsStreetVertex::kJoinArc;
  const double radius = vertex.getRadius() + (inner ? edge - own : edge + own);

  // The corner point takes the elevation of the incoming line; B (where the lines run on in line) its own.
  AcGePoint3d corner = onPlan(corner2d);
  corner.z = collinear ? b.z : elevationOn(in, a, corner);
  ArcPoints turn = ArcPoints::at(corner);
  if (rounded && !collinear) {
    if (!cornerFillet(plan(in), corner2d, plan(f), radius, turn)) return 0;
    if (turn.isArc()) {
      turn.start.z = elevationOn(in, a, turn.start);
      turn.end.z = elevationOn(b, f, turn.end);
      turn.middle.z = 0.5 * (turn.start.z + turn.end.z);
    } else {
      turn = ArcPoints::at(corner);
    }
  }
  if (line != nullptr) line->set(in, turn.start);
  if (arc != nullptr) setArc(*arc, turn);
  point = offsetIndex < 0 ? turn.start : turn.end;
  stepWithoutJoin(vertexIndex, side);
  if (worldDraw != nullptr) localDrawOffsetPiece(worldDraw, vertex, k, in, turn.start, turn);
  return 1;
}

void RvDbStreet3D::localDrawOffsetPiece(AcGiWorldDraw* worldDraw, const RvRsStreetVertex& vertex, int k,
                                        const AcGePoint3d& from, const AcGePoint3d& to,
                                        const ArcPoints& corner) const {
  static constexpr const ACHAR* kContinuous = u"Continuous";
  const double weight = vertex.getThickness(k);
  localDrawLine(from, to, worldDraw, weight, kContinuous);
  if (corner.isArc()) localDrawArc(corner.start, corner.middle, corner.end, worldDraw, weight, kContinuous);
}
