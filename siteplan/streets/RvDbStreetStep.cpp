// The plan street's step along an offset line: at one vertex, the straight piece that arrives there, the
// corner arc built from the two offset lines extended, and the point where the next piece begins.
//
// At a joined first or last vertex the step hands over to the join (RvDbStreetJoin.cpp).
#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "RvDbStreet.h"
#include "acgi.h"
#include "dbobjptr.h"
#include "geline2d.h"

using namespace rvcvgeom;

namespace {

// The vertex moved by its width of offset k on side s along the unit normal (the side's normal is
// s times the left normal).
AcGePoint3d planOffsetPoint(const RvRsStreetVertex& vertex, int k, int s, const AcGeVector3d& normal) {
  return vertex.getVertexOffset(normal * s, vertex.getWidth(k, s));
}

}  // namespace

int RvDbStreet::localCalcStreet(int& vertexIndex, AcGePoint3d& point, int offsetIndex, int& side,
                                AcGiWorldDraw* worldDraw, AcGeLineSeg2d* line, AcGeCircArc2d* arc,
                                bool endJoinIgnored) const {
  assertReadEnabled();
  if (arc != nullptr) setArc(*arc, ArcPoints::at(AcGePoint3d::kOrigin));
  const int s = side < 1 ? -1 : 1;
  const int k = offsetLineOf(offsetIndex);
  if (worldDraw != nullptr) worldDraw->subEntityTraits().setTrueColor(RvCvPlanChain::colorAt(mCore, k).entityColor());
  const AcArray<RvRsStreetVertex*>& vertices = mCore.vertices;
  const int count = vertices.length();
  const int p = vertexIndex;
  if (p < 0 || p >= count) return 0;
  const bool dragging = worldDraw != nullptr && worldDraw->isDragging();

  if (p == 0) {
    if (count < 2) return 1;
    point = planOffsetPoint(*vertices[0], k, s, leftNormal(vertices[0]->getVertex(), vertices[1]->getVertex()));
    if (mCore.startJoin != RvCv::kJoinFree && !mCore.startContinued && !dragging)
      return startJoinStep(vertexIndex, point, offsetIndex, side, worldDraw, arc);
    stepWithoutJoin(vertexIndex, side);
    return 1;
  }

  const RvRsStreetVertex& vertex = *vertices[p];
  const AcGePoint3d vp = vertex.getVertex();
  const AcGePoint3d in(point.x, point.y, 0.0);
  // The offset line of the segment that arrives, at this vertex.
  const AcGePoint3d a = planOffsetPoint(vertex, k, s, leftNormal(vertices[p - 1]->getVertex(), vp));

  if (p == count - 1) {
    if (line != nullptr) line->set(plan(in), plan(a));
    if (mCore.endJoin != RvCv::kJoinFree && !dragging && !endJoinIgnored) {
      point = in;
      return endJoinStep(vertexIndex, point, offsetIndex, side, worldDraw, line, arc);
    }
    point = a;
    stepWithoutJoin(vertexIndex, side);
    if (worldDraw != nullptr) localDrawOffsetPiece(worldDraw, p, s, vertex, k, in, a, ArcPoints::at(a));
    return 1;
  }

  const AcGePoint3d next = vertices[p + 1]->getVertex();
  const AcGeVector3d normal = leftNormal(vp, next);
  const AcGePoint3d b = planOffsetPoint(vertex, k, s, normal);
  const AcGePoint3d f = planOffsetPoint(*vertices[p + 1], k, s, normal);
  if (in.isEqualTo(a)) return 0;
  // The corner point: where the two offset lines meet, both extended; B where they run on in line.
  AcGePoint2d corner;
  bool collinear = false;
  if (!AcGeLine2d(plan(in), plan(a)).intersectWith(AcGeLine2d(plan(b), plan(f)), corner)) {
    if (planAngle(a - in, f - b) >= kParallelAngle) return 0;
    corner = plan(b);
    collinear = true;
  }
  const AcGeVector3d offset = a - vp, outgoing = next - vp;
  if (offset.isZeroLength() || outgoing.isZeroLength()) return 0;
  const bool inner = planAngle(offset, outgoing) <= kHalfPi;
  // Only a vertex where the axis turns widens the radius by the bands.
  const bool straight = AcGeLine2d(plan(vertices[p - 1]->getVertex()), plan(next)).isOn(plan(vp));
  const int edge = getWidthNum() > 1 ? getWidthNum() - 1 : 0;
  const double own = vertex.getWidth(k, s);
  const bool rounded = inner || vertex.getJoinType() == RvRsStreetVertex::kJoinArc;
  double radius = vertex.getRadius();
  if (!straight) radius += inner ? vertex.getWidth(edge, s) - own : vertex.getWidth(edge, -s) + own;

  ArcPoints turn = ArcPoints::at(onPlan(corner));
  if (rounded && !collinear && !cornerFillet(plan(in), corner, plan(f), radius, turn)) return 0;
  if (line != nullptr) line->set(plan(in), plan(turn.start));
  if (arc != nullptr && rounded) setArc(*arc, turn);
  point = offsetIndex < 0 ? turn.start : turn.end;
  stepWithoutJoin(vertexIndex, side);
  if (worldDraw != nullptr) localDrawOffsetPiece(worldDraw, p, s, vertex, k, in, turn.start, turn);
  return 1;
}

void RvDbStreet::localDrawOffsetPiece(AcGiWorldDraw* worldDraw, int p, int s, const RvRsStreetVertex& vertex, int k,
                                      const AcGePoint3d& from, const AcGePoint3d& to, const ArcPoints& corner) const {
  const AcDb::LineWeight weight = drawingLineWeight(vertex, k);
  const AcDbObjectId lineType = vertex.getLineType(k);
  const double scale = drawingLinetypeScale(vertex, k);
  int drawStart = 1, drawEnd = 1;
  // The straight piece without the mouths of the streets adjoining here; the arc after it is drawn
  // when the piece's end lies outside them, trimmed at their mouth points.
  const bool cut = findIntersectionPoints(p, s, k, drawStart, drawEnd, from, to, worldDraw) != 0;
  if (!cut) localDrawLine(from, to, worldDraw, weight, lineType, scale);
  if (!corner.isArc() || (cut && drawEnd == 0)) return;
  AcGeCircArc2d sweep(plan(corner.start), plan(corner.middle), plan(corner.end));
  trimArcByFindingIntersectionPoints(k, sweep, cut ? 1 : 0);
  const ArcPoints trimmed = arcPoints(sweep);
  if (!trimmed.isArc()) return;
  if (sweep.includedAngle() < kPi)
    localDrawArc(trimmed.start, trimmed.middle, trimmed.end, worldDraw, weight, lineType, scale);
  else localDrawLine(trimmed.start, trimmed.end, worldDraw, weight, lineType, scale);
}
