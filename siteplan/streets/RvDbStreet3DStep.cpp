// The 3D street's step along an offset line. As the plan street's, with offset points that lie by their
// cross fall below or above the axis (z = -tan(slope) x width), a width that changes at the vertex
// instead of tapering along the segment (a segment keeps its first vertex's width, but the first segment
// ends at the second vertex's), and on the inner side of a turn a corner that must lie on the offset
// segments.
//
// A joined end or start searches the joined 3D street (or this one) for the offset piece its offset line
// crosses and turns into it through a fillet.
#include <cmath>
#include <memory>

#include "RvCvStreetGeometry.h"
#include "RvDbStreet3D.h"
#include "acgi.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "gelnsg2d.h"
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
                                  AcGiWorldDraw* worldDraw, AcGeLineSeg3d* line, AcGeCircArc3d* arc,
                                  bool endJoinIgnored) const {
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
    const bool dragging = worldDraw != nullptr && worldDraw->isDragging();
    if (mCore.startJoin != RvCv::kJoinFree && !mCore.startContinued && !dragging)
      return startJoinStep3D(vertexIndex, point, offsetIndex, side, worldDraw, arc);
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
    if (line != nullptr) line->set(in, a);
    const bool dragging = worldDraw != nullptr && worldDraw->isDragging();
    if (mCore.endJoin != RvCv::kJoinFree && !dragging && !endJoinIgnored)
      return endJoinStep3D(vertexIndex, point, a, offsetIndex, side, worldDraw, line, arc);
    point = a;
    stepWithoutJoin(vertexIndex, side);
    if (worldDraw != nullptr) localDrawOffsetPiece(worldDraw, p, s, vertex, k, in, a, ArcPoints::at(a));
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
  if (worldDraw != nullptr) localDrawOffsetPiece(worldDraw, p, s, vertex, k, in, turn.start, turn);
  return 1;
}

void RvDbStreet3D::localDrawOffsetPiece(AcGiWorldDraw* worldDraw, int p, int s, const RvRsStreetVertex& vertex, int k,
                                        const AcGePoint3d& from, const AcGePoint3d& to, const ArcPoints& corner) const {
  static constexpr const ACHAR* kContinuous = u"Continuous";
  const double weight = vertex.getThickness(k);
  int drawStart = 1, drawEnd = 1;
  const bool cut = findIntersectionPoints(p, s, k, drawStart, drawEnd, from, to, worldDraw) != 0;
  if (!cut) localDrawLine(from, to, worldDraw, weight, kContinuous);
  if (corner.isArc() && (!cut || drawEnd != 0))
    localDrawArc(corner.start, corner.middle, corner.end, worldDraw, weight, kContinuous);
}

namespace rvcvstreet3djoin {

double join3DTolerance() { return AcGeContext::gTol.equalPoint(); }

bool join3DWithinQuarter(const AcGeVector2d& a, const AcGeVector2d& b) {
  return !a.isZeroLength() && !b.isZeroLength() && a.angleTo(b) < kHalfPi;
}

// The joined 3D street of the end: this one, or the one the id names when it opens as a 3D street.
struct JoinedStreet3D {
  JoinedStreet3D(const RvDbStreet3D& self, Adesk::UInt8 join, const AcDbObjectId& id) {
    if (join == RvCv::kJoinSelf) {
      street = &self;
      return;
    }
    if (pointer.open(id, AcDb::kForRead) == Acad::eOk) street = pointer.object();
  }
  AcDbObjectPointer<RvDbStreet3D> pointer;
  const RvDbStreet3D* street = nullptr;
};

}  // namespace rvcvstreet3djoin

using namespace rvcvstreet3djoin;

int RvDbStreet3D::closestOffsetTo(const AcGePoint2d& point, const AcGeLineSeg2d& line, int offsetIndex, int& vertex,
                                  AcGeLineSeg3d& segment, int side, int count) const {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int n = v.length();
  if (n < 2) return 0;
  if (vertex >= n) vertex = n - 1;
  const int k = std::min(offsetLineOf(offsetIndex), getWidthNum() - 1);
  const int s = side < 1 ? -1 : 1;
  int hint = std::max(vertex, 0);
  int found = hint;
  const double d = distanceTo(point, found);
  if (d < 0.0 || d > join3DTolerance()) return 0;
  const int lower = vertex - 1;
  vertex = -1;
  AcGePoint3d at = step3DPoint(*v[0], *v[0], *v[0], k, s, leftNormal(v[0]->getVertex(), v[1]->getVertex()));
  return crossedOffsetPiece(
      mCore, point, line, hint, lower, count, mCore.startContinued, vertex, segment, [&](int i, AcGeLineSeg3d& piece) {
        int stepVertex = i, stepSide = s;
        return localCalcStreet(stepVertex, at, k, stepSide, nullptr, &piece, nullptr, i == count - 1) == 1;
      });
}

int RvDbStreet3D::endJoinStep3D(int& vertexIndex, AcGePoint3d& point, const AcGePoint3d& a, int offsetIndex, int& side,
                                AcGiWorldDraw* worldDraw, AcGeLineSeg3d* line, AcGeCircArc3d* arc) const {
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int p = v.length() - 1;
  const int s = side < 1 ? -1 : 1;
  const int k = offsetLineOf(offsetIndex);
  const AcGePoint3d in = point;
  point = a;
  stepWithoutJoin(vertexIndex, side);
  JoinedStreet3D joined(*this, mCore.endJoin, mCore.endStreetId);
  // A joined street that is gone or no 3D street leaves the plain end.
  if (joined.street == nullptr) {
    if (worldDraw != nullptr) localDrawOffsetPiece(worldDraw, p, s, *v[p], k, in, a, ArcPoints::at(a));
    return 1;
  }
  const RvDbStreet3D& t = *joined.street;
  const AcArray<RvRsStreetVertex*>& tv = t.mCore.vertices;
  const AcGePoint2d vp = plan(v[p]->getVertex()), before = plan(v[p - 1]->getVertex());
  const AcGeLineSeg2d search(plan(in), plan(a));
  int j = -1;
  const double d = t.distanceTo(vp, j);
  if (d < 0.0 || d > join3DTolerance() || j < 1 || j >= tv.length()) return 0;
  const AcGeVector3d left = leftNormal(tv[j - 1]->getVertex(), tv[j]->getVertex());
  const AcGeVector2d normal(left.x, left.y);
  const bool self = mCore.endJoin == RvCv::kJoinSelf;
  const bool closed = self && plan(v[0]->getVertex()).distanceTo(vp) <= join3DTolerance();
  int searchSide = 1, count = 0;
  bool firstCase = true;
  if (self) {
    firstCase = join3DWithinQuarter(before - plan(tv[j]->getVertex()), normal);
    searchSide = firstCase ? (closed && s == -1 ? -1 : 1) : (closed && s == 1 ? 1 : -1);
    count = v.length() - 3 + (mCore.endContinued ? 0 : 1);
  } else {
    AcGeVector2d forward = vp - before;
    if (vp.isEqualTo(plan(tv[j]->getVertex()))) forward *= s;
    searchSide = join3DWithinQuarter(forward, normal) ? -1 : 1;
    count = tv.length() - (t.mCore.endContinued ? 1 : 0);
  }
  int found = -1;
  AcGeLineSeg3d piece;
  if (t.closestOffsetTo(vp, search, k, found, piece, searchSide, count) != 1) return 0;
  std::unique_ptr<RvDbStreet3D> copy;
  if (found < 0 && !self) {
    copy.reset(static_cast<RvDbStreet3D*>(t.clone()));
    copy->mCore.startJoin = copy->mCore.endJoin = RvCv::kJoinFree;
    if (copy->closestOffsetTo(vp, search, k, found, piece, searchSide, count) != 1) return 0;
  }
  if (found < 0) return 0;
  // Only a piece in the direction of travel is taken.
  bool accepted = true;
  if (self) accepted = (firstCase == (s == 1)) ? found >= j : found <= j;
  else if (searchSide == -1) accepted = s == 1 ? found >= j : found <= j;
  else accepted = s == -1 ? found >= j : true;
  if (!accepted) return 0;

  const AcGePoint2d foundStart = plan(piece.startPoint()), foundEnd = plan(piece.endPoint());
  AcGePoint2d x, y;
  const AcGeLine2d foundLine(foundStart, foundEnd);
  if (foundStart.isEqualTo(foundEnd) || !AcGeLine2d(plan(in), plan(a)).intersectWith(foundLine, x)) return 0;
  const bool beyond =
      AcGeLine2d(before, vp).intersectWith(foundLine, y) && y.distanceTo(foundStart) > x.distanceTo(foundStart);
  const int n = getWidthNum();
  double r = v[p]->getRadius() + v[p]->getWidth(n > 1 ? n - 1 : 0, s) - v[p]->getWidth(k, s);
  AcGePoint2d far = beyond ? (closed ? foundEnd : foundStart) : foundEnd;
  if (!beyond && !mCore.endContinuationStreetId.isNull() && v[p]->getJoinType() == RvRsStreetVertex::kJoinSharp)
    r = 0.0;
  const AcGeVector2d legIn = plan(in) - x, legOut = (beyond ? foundStart : foundEnd) - x;
  ArcPoints turn = ArcPoints::at(onPlan(x));
  if (!legIn.isZeroLength() && !legOut.isZeroLength() && !legIn.isParallelTo(legOut) && r != 0.0 &&
      !cornerFillet(plan(in), x, far, r, turn))
    return 0;
  turn.start.z = elevationOn(in, a, turn.start);
  turn.end.z = elevationOn(piece.startPoint(), piece.endPoint(), turn.end);
  turn.middle.z = 0.5 * (turn.start.z + turn.end.z);
  if (line != nullptr) line->set(in, turn.start);
  if (arc != nullptr) setArc(*arc, turn);
  point = offsetIndex < 0 ? turn.start : turn.end;
  vertexIndex = found;
  side = searchSide;
  if (worldDraw != nullptr) localDrawOffsetPiece(worldDraw, p, s, *v[p], k, in, turn.start, turn);
  return 1;
}

int RvDbStreet3D::startJoinStep3D(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side,
                                  AcGiWorldDraw* worldDraw, AcGeCircArc3d* arc) const {
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int s = side < 1 ? -1 : 1;
  const int k = offsetLineOf(offsetIndex);
  const AcGePoint3d a = point;
  stepWithoutJoin(vertexIndex, side);
  JoinedStreet3D joined(*this, mCore.startJoin, mCore.startStreetId);
  // As at the end: a joined street that is gone or no 3D street leaves the plain start.
  if (joined.street == nullptr) return 1;
  const RvDbStreet3D& t = *joined.street;
  const AcArray<RvRsStreetVertex*>& tv = t.mCore.vertices;
  const RvRsStreetVertex& first = *v[0];
  const RvRsStreetVertex& second = *v[1];
  const AcGeVector3d n0 = leftNormal(first.getVertex(), second.getVertex());
  // The far point of the first segment: vertex 1's width, the fall of vertex 1 over vertex 0's width.
  AcGePoint3d far = second.getVertexOffset(n0 * s, second.getWidth(k, s));
  far.z = -std::tan(second.getSlope(k, s)) * first.getWidth(k, s);
  const AcGePoint2d v0 = plan(first.getVertex()), v1 = plan(second.getVertex());
  const AcGeLineSeg2d search(plan(far), plan(a));
  const bool self = mCore.startJoin == RvCv::kJoinSelf;
  int searchSide = 1, q = -1;
  bool firstCase = true;
  if (self) {
    q = 1;
    const double d = t.distanceTo(v0, q);
    if (d < 0.0 || d > join3DTolerance() || q < 1 || q >= tv.length()) return 0;
    const AcGeVector3d left = leftNormal(tv[q - 1]->getVertex(), tv[q]->getVertex());
    firstCase = join3DWithinQuarter(v1 - plan(tv[q]->getVertex()), AcGeVector2d(left.x, left.y));
    searchSide = firstCase ? 1 : -1;
  } else {
    // The normal of the joined street's segment from its vertex 2 back to its vertex 1.
    if (tv.length() < 3) return 0;
    const AcGeVector3d left = leftNormal(tv[2]->getVertex(), tv[1]->getVertex());
    firstCase = join3DWithinQuarter(v1 - plan(tv[1]->getVertex()), AcGeVector2d(left.x, left.y));
    searchSide = firstCase ? 1 : -1;
    // Only the side away from the side searched turns into the joined street.
    if (s != -searchSide) return 0;
  }
  const int count = tv.length() - (t.mCore.endContinued ? 1 : 0);
  // On this street the search looks first at the segment the start lies on.
  int found = self ? q - 1 : -1;
  AcGeLineSeg3d piece;
  if (t.closestOffsetTo(v0, search, k, found, piece, searchSide, count) != 1) return 0;
  std::unique_ptr<RvDbStreet3D> copy;
  if (found < 0 && !self) {
    copy.reset(static_cast<RvDbStreet3D*>(t.clone()));
    copy->mCore.startJoin = copy->mCore.endJoin = RvCv::kJoinFree;
    if (copy->closestOffsetTo(v0, search, k, found, piece, searchSide, count) != 1) return 0;
  }
  if (found < 0) return 0;
  if (self && !((firstCase == (s == -1)) ? found >= q : found <= q)) return 0;

  const AcGePoint2d foundStart = plan(piece.startPoint()), foundEnd = plan(piece.endPoint());
  const AcGeLine2d foundLine(foundStart, foundEnd);
  AcGePoint2d x, y;
  if (foundStart.isEqualTo(foundEnd) || !AcGeLine2d(plan(far), plan(a)).intersectWith(foundLine, x)) return 0;
  const bool beyond =
      AcGeLine2d(v0, v1).intersectWith(foundLine, y) && y.distanceTo(foundStart) > x.distanceTo(foundStart);
  const int n = getWidthNum();
  const double r = first.getRadius() + first.getWidth(n > 1 ? n - 1 : 0, s) - first.getWidth(k, s);
  const AcGePoint2d toward = beyond ? foundStart : foundEnd;
  const AcGeVector2d legIn = plan(far) - x, legOut = toward - x;
  ArcPoints turn = ArcPoints::at(onPlan(x));
  if (!legIn.isZeroLength() && !legOut.isZeroLength() && !legIn.isParallelTo(legOut) && r != 0.0 &&
      !cornerFillet(plan(far), x, toward, r, turn))
    return 0;
  turn.start.z = elevationOn(far, a, turn.start);
  turn.end.z = elevationOn(piece.startPoint(), piece.endPoint(), turn.end);
  turn.middle.z = 0.5 * (turn.start.z + turn.end.z);
  if (arc != nullptr) setArc(*arc, turn);
  point = offsetIndex < 0 ? turn.end : turn.start;
  vertexIndex = found;
  side = searchSide;
  if (worldDraw != nullptr && turn.isArc()) {
    static constexpr const ACHAR* kContinuous = u"Continuous";
    localDrawArc(turn.start, turn.middle, turn.end, worldDraw, first.getThickness(k), kContinuous);
  }
  return 1;
}
