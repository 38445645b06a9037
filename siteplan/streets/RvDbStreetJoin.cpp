// The joins of a plan street's ends: at a joined end each offset line turns, through a fillet of the
// end radius of its side, into the offset line of the joined street (another street or this one) that
// carries its coupling name, and the walk may continue there. The searches that find the joined
// street's piece for the fillet run on the joined street, which may be open for read only: they never
// change it and ignore its own end join.
#include <cmath>
#include <memory>

#include "RvCvStreetGeometry.h"
#include "RvDbStreet.h"
#include "RvGeFillet.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "geline2d.h"

using namespace rvcvgeom;

namespace rvcvstreetjoin {

double joinTolerance() { return AcGeContext::gTol.equalPoint(); }

AcGePoint3d joinOffsetPoint(const RvRsStreetVertex& vertex, int k, int s, const AcGeVector3d& normal) {
  return vertex.getVertexOffset(normal * s, vertex.getWidth(k, s));
}

AcGeVector2d planVector(const AcGeVector3d& v) { return AcGeVector2d(v.x, v.y); }

// The angle between two plan directions is below a quarter turn.
bool withinQuarterTurn(const AcGeVector2d& a, const AcGeVector2d& b) {
  return !a.isZeroLength() && !b.isZeroLength() && a.angleTo(b) < kHalfPi;
}

// The rest of the circle: from the arc's start through the point opposite its middle to its end.
AcGeCircArc2d complementOf(const AcGeCircArc2d& arc) {
  const ArcPoints p = arcPoints(arc);
  const AcGePoint2d middle = arc.center() + (arc.center() - plan(p.middle));
  return AcGeCircArc2d(plan(p.start), middle, plan(p.end));
}

AcGeCircArc2d reversed(const AcGeCircArc2d& arc) {
  const ArcPoints p = arcPoints(arc);
  return AcGeCircArc2d(plan(p.end), plan(p.middle), plan(p.start));
}

double sweepOf(const AcGeCircArc2d& arc) { return std::fabs(arc.endAng() - arc.startAng()); }

bool onArc(const AcGeCircArc2d& arc, const AcGePoint2d& p) { return arc.distanceTo(p) <= joinTolerance(); }
bool onSegment(const AcGeLineSeg2d& seg, const AcGePoint2d& p) { return seg.distanceTo(p) <= joinTolerance(); }

}  // namespace rvcvstreetjoin

using namespace rvcvstreetjoin;

AcGeVector2d RvDbStreet::getStartDirectionOfArc(const AcGeCircArc2d& arc) {
  const AcGePoint2d start = arc.startPoint();
  AcGeVector2d tangent = (start - arc.center()).perpVector();
  if (tangent.isZeroLength()) return tangent;
  tangent.normalize();
  // Along the arc: towards the point a quarter of the way round.
  const AcGePoint2d ahead = arc.evalPoint(arc.startAng() + 0.25 * (arc.endAng() - arc.startAng()));
  if (tangent.dotProduct(ahead - start) < 0.0) tangent.negate();
  return tangent;
}

int RvDbStreet::filletTC(const AcGeLineSeg2d& segment, const AcGeCircArc2d& arc, const AcGeVector2d& direction,
                         double radius, AcGeCircArc2d& fillet, int) {
  AcArray<void*> solutions;
  RvGeFillet::math_fillet_TC_arc_radius(segment.startPoint(), segment.endPoint(), arc, radius, solutions);
  double best = 1e20;
  bool taken = false;
  for (void* item : solutions) {
    AcGeCircArc2d t = *static_cast<AcGeCircArc2d*>(item);
    const AcGePoint2d ts = t.startPoint(), te = t.endPoint();
    bool startOnArc = false;
    if (onArc(arc, ts) && onSegment(segment, te)) startOnArc = true;
    else if (!(onArc(arc, te) && onSegment(segment, ts))) continue;
    double sweep = sweepOf(t);
    if (sweep >= kPi) {
      t = complementOf(t);
      sweep = 2.0 * kPi - sweep;
    }
    // Once an arc is taken only a smaller one whose start lies towards the direction is looked at.
    if (taken && !(sweep < best && withinQuarterTurn(t.startPoint() - t.center(), direction))) continue;
    if (startOnArc) t = reversed(t);
    if (withinQuarterTurn(getStartDirectionOfArc(t), segment.startPoint() - segment.endPoint())) {
      t = complementOf(t);
      sweep = 2.0 * kPi - sweep;
    }
    if (sweep >= kPi) continue;
    if (!withinQuarterTurn(t.startPoint() - t.center(), direction)) {
      fillet = t;
      taken = true;
      best = sweep;
    } else if (!taken) {
      fillet = t;
    }
  }
  for (void* item : solutions) delete static_cast<AcGeCircArc2d*>(item);
  return best != 1e20 ? 1 : 0;
}

int RvDbStreet::searchStep(int i, AcGePoint3d& point, int offsetIndex, int side, int count, AcGeLineSeg2d& line,
                           AcGeCircArc2d* arc) const {
  int vertex = i, stepSide = side;
  return localCalcStreet(vertex, point, offsetIndex, stepSide, nullptr, &line, arc, i == count - 1);
}

int RvDbStreet::closestArcOffsetTo(const AcGeLineSeg2d& axisSegment, const AcGePoint2d& point,
                                   const AcGeLineSeg2d& offsetSegment, int joiningSide, double radius, int offsetIndex,
                                   int& vertex, AcGeLineSeg2d& trimmed, AcGeCircArc2d& fillet, int side,
                                   int count) const {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  int hint = std::max(vertex, 0);
  const double d = distanceTo(point, hint);
  if (d < 0.0 || d > joinTolerance()) return 0;
  hint += mCore.startContinued ? 1 : 0;
  int best = 2 * v.length();
  const int k = offsetLineOf(offsetIndex);
  AcGePoint3d at = joinOffsetPoint(*v[0], k, side < 1 ? -1 : 1, leftNormal(v[0]->getVertex(), v[1]->getVertex()));
  const AcGeLine2d axisLine(axisSegment.startPoint(), axisSegment.endPoint());
  AcGeVector2d dir = offsetSegment.startPoint() - axisLine.closestPointTo(offsetSegment.startPoint());
  if (!dir.isZeroLength()) dir.normalize();
  if (count < 2) return 1;
  for (int i = 1; i < count && i < v.length(); ++i) {
    AcGeLineSeg2d piece;
    AcGeCircArc2d corner;
    if (searchStep(i, at, k, side, count, piece, &corner) != 1) return 0;
    AcGeCircArc2d candidate;
    if (corner.radius() > 0.0 && filletTC(offsetSegment, corner, dir, radius, candidate, 0) == 1) {
      if (std::abs(i - hint) < std::abs(best - hint)) {
        best = vertex = i;
        trimmed.set(offsetSegment.startPoint(), candidate.startPoint());
        fillet = candidate;
      }
      continue;
    }
    AcGePoint2d x;
    if (piece.startPoint().isEqualTo(piece.endPoint()) ||
        !AcGeLine2d(piece.startPoint(), piece.endPoint())
             .intersectWith(AcGeLine2d(offsetSegment.startPoint(), offsetSegment.endPoint()), x))
      continue;
    const AcGePoint2d far = joiningSide == side ? piece.endPoint() : piece.startPoint();
    if (RvGeFillet::math_fillet_TT_arc_radius(offsetSegment.startPoint(), x, far, radius, candidate) != 1) continue;
    // Collinear pieces all meet the joining line at the same point, and beyond it the fillet towards a
    // piece's far end bends back over the joining street: only a fillet bending away from its axis joins.
    if (withinQuarterTurn(candidate.startPoint() - candidate.center(), dir)) continue;
    if (piece.distanceTo(candidate.endPoint()) < joinTolerance() && std::abs(i - hint) <= std::abs(best - hint)) {
      best = vertex = i;
      trimmed.set(offsetSegment.startPoint(), candidate.startPoint());
      fillet = candidate;
    }
  }
  return 1;
}

int RvDbStreet::closestOffsetTo(const AcGePoint2d& point, const AcGeLineSeg2d& line, int offsetIndex, int& vertex,
                                AcGeLineSeg2d& segment, int side, int count) const {
  assertReadEnabled();
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int n = v.length();
  if (n < 2) return 0;
  if (vertex >= n) vertex = n - 1;
  const int k = std::min(offsetLineOf(offsetIndex), getWidthNum() - 1);
  int hint = std::max(vertex, 0);
  int found = hint;
  const double d = distanceTo(point, found);
  if (d < 0.0 || d > joinTolerance()) return 0;
  const int lower = vertex - 1;
  vertex = -1;
  AcGePoint3d at = joinOffsetPoint(*v[0], k, side < 1 ? -1 : 1, leftNormal(v[0]->getVertex(), v[1]->getVertex()));
  return crossedOffsetPiece(
      mCore, point, line, hint, lower, count, false, vertex, segment,
      [&](int i, AcGeLineSeg2d& piece) { return searchStep(i, at, k, side, count, piece, nullptr) == 1; });
}

namespace rvcvstreetjoin {

// The joined street of an end, open for read while the join is worked out: this street itself, or the
// one its id names.
struct JoinedStreet {
  JoinedStreet(const RvDbStreet& self, Adesk::UInt8 join, const AcDbObjectId& id) {
    if (join == RvCv::kJoinSelf) {
      street = &self;
      return;
    }
    if (pointer.open(id, AcDb::kForRead) == Acad::eOk) street = pointer.object();
  }
  AcDbObjectPointer<RvDbStreet> pointer;
  const RvDbStreet* street = nullptr;
};

// The joined street's segment under the point and its left normal; false when it cannot be had.
// `continued`: the joined street's first vertex is an extra one. j is the vertex the segment ends at.
bool segmentNormalUnder(const RvDbStreet& joined, bool continued, const AcGePoint2d& point, int hint,
                        AcGeVector2d& normal, int& j) {
  int segment = hint;
  const double d = joined.distanceTo(point, segment);
  if (d < 0.0 || d > joinTolerance()) return false;
  j = segment + (continued ? 1 : 0);
  RvRsStreetVertex* before = joined.getVertexAt(j - 1);
  RvRsStreetVertex* at = joined.getVertexAt(j);
  if (j < 1 || before == nullptr || at == nullptr) return false;
  const AcGeVector3d along = at->getVertex() - before->getVertex();
  normal = AcGeVector2d(-along.y, along.x);
  return !normal.isZeroLength();
}

// The search on the joined street, retried on a copy of it without joins when it finds nothing there.
int searchJoined(const RvDbStreet& joined, bool retry, const AcGeLineSeg2d& axisSegment, const AcGePoint2d& point,
                 const AcGeLineSeg2d& offsetSegment, int joiningSide, double radius, int q, int& vertex,
                 AcGeLineSeg2d& trimmed, AcGeCircArc2d& fillet, int side, int count) {
  int found = joined.closestArcOffsetTo(axisSegment, point, offsetSegment, joiningSide, radius, q, vertex, trimmed,
                                        fillet, side, count);
  if (found == 1 && vertex < 0 && retry) {
    std::unique_ptr<RvDbStreet> copy(static_cast<RvDbStreet*>(joined.clone()));
    copy->setStartJoin(RvCv::kJoinFree);
    copy->setEndJoin(RvCv::kJoinFree);
    found = copy->closestArcOffsetTo(axisSegment, point, offsetSegment, joiningSide, radius, q, vertex, trimmed, fillet,
                                     side, count);
  }
  return found;
}

}  // namespace rvcvstreetjoin

// `point` holds the incoming point; on failure it is left at the plain end A of the offset line.
int RvDbStreet::endJoinStep(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side, AcGiWorldDraw* worldDraw,
                            AcGeLineSeg2d* line, AcGeCircArc2d* arc) const {
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int p = v.length() - 1;
  const int s = side < 1 ? -1 : 1;
  const int k = offsetLineOf(offsetIndex);
  const AcGePoint3d in = point;
  const AcGePoint2d vp = plan(v[p]->getVertex()), before = plan(v[p - 1]->getVertex());
  const AcGePoint3d a = joinOffsetPoint(*v[p], k, s, leftNormal(v[p - 1]->getVertex(), v[p]->getVertex()));
  point = a;
  stepWithoutJoin(vertexIndex, side);
  JoinedStreet joined(*this, mCore.endJoin, mCore.endStreetId);
  if (joined.street == nullptr) return 0;
  const RvDbStreet& t = *joined.street;
  const int q = t.getIndexOffsetByName(getNameOffsetCoupling(k));
  const AcGeLineSeg2d axisSegment(before, vp);
  const AcGeLineSeg2d offsetSegment(plan(in), plan(a));
  AcGeVector2d normal;
  int j = 0;
  if (!segmentNormalUnder(t, t.mCore.startContinued, vp, -1, normal, j)) return 0;
  const AcGeVector2d backward = before - vp;
  const int n = getWidthNum();
  const double edgeRadius = s > 0 ? mLeftEndRadius : mRightEndRadius;
  const double radius = edgeRadius + v[p]->getWidth(n > 1 ? n - 1 : 0, s) - v[p]->getWidth(k, s);
  int vertex = -1, continuation = 0;
  AcGeLineSeg2d trimmed;
  AcGeCircArc2d fillet;
  ArcPoints turn;
  if (mCore.endJoin == RvCv::kJoinSelf) {
    const bool closed = plan(v[0]->getVertex()).distanceTo(vp) <= joinTolerance();
    const int count = v.length() - 3 + (mCore.endContinued ? 0 : 1);
    const int towards = withinQuarterTurn(backward, normal) ? 1 : -1;
    // A closed ring meets its own start: on the side away from the start piece's side the lines meet
    // in a sharp corner.
    if (closed && s == -towards) {
      AcGeLineSeg2d found;
      if (closestOffsetTo(vp, offsetSegment, q, vertex, found, s, count) != 1 || vertex < 0) return 0;
      AcGePoint2d corner;
      if (!AcGeLine2d(offsetSegment.startPoint(), offsetSegment.endPoint())
               .intersectWith(AcGeLine2d(found.startPoint(), found.endPoint()), corner))
        return 0;
      turn = ArcPoints::at(onPlan(corner));
      continuation = s;
    } else {
      if (closestArcOffsetTo(axisSegment, vp, offsetSegment, s, radius, q, vertex, trimmed, fillet, towards, count) !=
              1 ||
          vertex < 0)
        return 0;
      turn = arcPoints(fillet);
      continuation = towards;
    }
  } else {
    const int count = t.mCore.vertices.length() - (t.mCore.endContinued ? 1 : 0);
    continuation = withinQuarterTurn(backward, normal) ? 1 : -1;
    if (searchJoined(t, true, axisSegment, vp, offsetSegment, s, radius, q, vertex, trimmed, fillet, continuation,
                     count) != 1 ||
        vertex < 0)
      return 0;
    turn = arcPoints(fillet);
  }
  if (line != nullptr) line->set(offsetSegment.startPoint(), plan(turn.start));
  if (arc != nullptr) setArc(*arc, turn);
  point = offsetIndex < 0 ? turn.start : turn.end;
  vertexIndex = vertex;
  side = continuation;
  if (worldDraw != nullptr) {
    const RvRsStreetVertex& last = *v[p];
    localDrawOffsetPiece(worldDraw, p, s, last, k, onPlan(offsetSegment.startPoint()), turn.start, turn);
  }
  return 1;
}

int RvDbStreet::startJoinStep(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side,
                              AcGiWorldDraw* worldDraw, AcGeCircArc2d* arc) const {
  const AcArray<RvRsStreetVertex*>& v = mCore.vertices;
  const int s = side < 1 ? -1 : 1;
  const int k = offsetLineOf(offsetIndex);
  stepWithoutJoin(vertexIndex, side);
  JoinedStreet joined(*this, mCore.startJoin, mCore.startStreetId);
  if (joined.street == nullptr) return 0;
  const RvDbStreet& t = *joined.street;
  const bool self = mCore.startJoin == RvCv::kJoinSelf;
  const AcGePoint2d v0 = plan(v[0]->getVertex()), v1 = plan(v[1]->getVertex());
  const AcGeVector3d n0 = leftNormal(v[0]->getVertex(), v[1]->getVertex());
  const AcGeLineSeg2d axisSegment(v0, v1);
  const AcGeLineSeg2d offsetSegment(plan(joinOffsetPoint(*v[1], k, s, n0)), plan(joinOffsetPoint(*v[0], k, s, n0)));
  const AcGeVector2d forward = v1 - v0;
  const int q = t.getIndexOffsetByName(getNameOffsetCoupling(k));
  AcGeVector2d normal;
  int j = 0;
  if (!segmentNormalUnder(t, t.mCore.startContinued, v0, self ? 1 : -1, normal, j)) return 0;
  if (!self && forward.isZeroLength()) return 0;
  const AcArray<RvRsStreetVertex*>& tv = t.mCore.vertices;
  const int n = getWidthNum();
  const double edgeRadius = s > 0 ? mLeftStartRadius : mRightStartRadius;
  const double radius = edgeRadius + v[0]->getWidth(n > 1 ? n - 1 : 0, s) - v[0]->getWidth(k, s);
  // On a corner arc of the joined street the normal is that of the rounded corner beside vertex 1.
  const int arcLimit = tv.length() - 2 + (t.mCore.endContinued ? 0 : 1);
  if (j >= 1 && j < arcLimit && j + 1 < tv.length() && tv[j]->getJoinType() == RvRsStreetVertex::kJoinArc) {
    AcGeCircArc2d corner;
    const double r = edgeRadius + v[0]->getWidth(n > 1 ? n - 1 : 0, s);
    if (RvGeFillet::math_fillet_TT_arc_radius(plan(tv[j - 1]->getVertex()), plan(tv[j]->getVertex()),
                                              plan(tv[j + 1]->getVertex()), r, corner) == 1) {
      const AcGePoint2d closest = corner.closestPointTo(v1);
      AcGeVector2d tangent = (closest - corner.center()).perpVector();
      if (corner.isClockWise()) tangent.negate();
      normal = tangent.perpVector();
    }
  }
  const int count = tv.length() - (t.mCore.endContinued ? 1 : 0);
  const int continuation = withinQuarterTurn(forward, normal) ? 1 : -1;
  int vertex = -1;
  AcGeLineSeg2d trimmed;
  AcGeCircArc2d fillet;
  if (searchJoined(t, !self, axisSegment, v0, offsetSegment, -s, radius, q, vertex, trimmed, fillet, continuation,
                   count) != 1 ||
      vertex < 0)
    return 0;
  const ArcPoints turn = arcPoints(fillet);
  if (arc != nullptr) setArc(*arc, turn);
  point = offsetIndex < 0 ? turn.end : turn.start;
  vertexIndex = vertex;
  side = continuation;
  if (worldDraw != nullptr && turn.isArc()) {
    const RvRsStreetVertex& second = *v[1];
    localDrawArc(turn.start, turn.middle, turn.end, worldDraw, drawingLineWeight(second, k), second.getLineType(k),
                 1.0);
  }
  return 1;
}
