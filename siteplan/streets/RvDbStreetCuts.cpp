// The plan street's offset lines cut where adjoining streets open into it: each straight offset segment
// is classified against the mouth of every adjoining street and its ends replaced where a street
// continues this one (RvCvStreetCuts.h, shared with the 3D street), then drawn without the parts that lie
// in a mouth; corner arcs are shortened at mouth points.
#include <cstdlib>
#include <vector>

#include "RvCvStreetCuts.h"
#include "RvDbStreet.h"
#include "dbobjptr.h"
#include "geline2d.h"
#include "rvutArcs.h"

using namespace rvcvgeom;

namespace rvcvstreetcuts {

using PlanCuts = RvCvPlanChain::Cuts;

// The distance of a point along the polyline from its start (projected onto it first).
double positionOn(const AcDbPolyline& polyline, const AcGePoint2d& point) {
  AcGePoint3d closest;
  double param = 0.0, dist = 0.0;
  // With no extension allowed, a point beyond either end is projected to that end. A failed query
  // gives 0.0, the same value as a point at the start.
  if (polyline.getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), closest, Adesk::kFalse) != Acad::eOk ||
      polyline.getParamAtPoint(closest, param) != Acad::eOk || polyline.getDistAtParam(param, dist) != Acad::eOk)
    return 0.0;
  return dist;
}

// Like positionOn, but gives the curve parameter, which splitAt needs: the whole part is the
// vertex index, so 1.5 lies within the second segment.
double paramOn(const AcDbPolyline& polyline, const AcGePoint2d& point) {
  AcGePoint3d closest;
  double param = 0.0;
  if (polyline.getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), closest, Adesk::kFalse) != Acad::eOk ||
      polyline.getParamAtPoint(closest, param) != Acad::eOk)
    return 0.0;
  return param;
}

// The polyline split at one parameter: its pieces, the caller's.
std::vector<AcDbPolyline*> splitAt(const AcDbPolyline& polyline, double param) {
  AcGeDoubleArray params;
  params.append(param);
  AcDbVoidPtrArray pieces;
  std::vector<AcDbPolyline*> out;
  // An empty result means the split failed, so callers check the number of pieces before they
  // index them.
  if (polyline.getSplitCurves(params, pieces) != Acad::eOk) return out;
  // The array holds curve pointers as void*, so each is cast back to AcDbCurve first and only then
  // down to the polyline.
  for (void* piece : pieces) out.push_back(static_cast<AcDbPolyline*>(static_cast<AcDbCurve*>(piece)));
  return out;
}

bool onCircArc(const AcGeCircArc2d& arc, const AcGePoint2d& point) {
  return arc.distanceTo(point) <= PlanCuts::tolerance();
}

}  // namespace rvcvstreetcuts

using namespace rvcvstreetcuts;

int RvDbStreet::localIntersectCheck(int vertexIndex, int side, int offsetIndex, int listIndex, int atEnd) const {
  return PlanCuts::intersectCheck(*this, vertexIndex, side, offsetIndex, listIndex, atEnd);
}

// Returns 0 when the segment is unchanged (no gap, no end replaced) or its corner cannot be
// computed, and then nothing has been drawn here. Returns 1 when the segment is dealt with, which
// includes a failed scan that draws nothing.
int RvDbStreet::findIntersectionPoints(int vertexIndex, int side, int offsetIndex, int& drawStart, int& drawEnd,
                                       const AcGePoint3d& start, const AcGePoint3d& end,
                                       AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  PlanCuts cuts(*this, vertexIndex, side, offsetIndex, drawStart, drawEnd, start, end);
  if (!cuts.scan()) return 1;
  const int s = vertexIndex;
  const RvRsStreetVertex* at = RvCvPlanChain::vertexAt(mCore, s);
  const AcDb::LineWeight weight = at != nullptr ? drawingLineWeight(*at, offsetLineOf(offsetIndex)) : AcDb::kLnWt000;
  if (cuts.gaps.empty()) {
    if (!cuts.replaced) return 0;
    localDrawLine(cuts.from, cuts.to, worldDraw, weight, AcDbObjectId::kNull, 1.0);
    return 1;
  }
  // The segment and its corner arc as one polyline, drawn without the gaps.
  AcGePoint3d incoming = cuts.from;
  AcGeLineSeg2d piece;
  AcGeCircArc2d arc;
  // Without a world draw the step only hands back its geometry. It gets a copy of the start
  // because it moves the running point passed to it, while cuts.from is still needed for the first
  // vertex.
  if (calcStreet(s, incoming, offsetIndex, side, nullptr, &piece, &arc) != 1) return 0;
  AcDbPolyline line;
  line.addVertexAt(0, plan(cuts.from), 0.0, -1.0, -1.0);
  line.addVertexAt(1, plan(cuts.to), 0.0, -1.0, -1.0);
  if (arc.radius() > 1e-10) {
    const ArcPoints p = arcPoints(arc);
    double bulge = 0.0;
    line.addVertexAt(2, plan(p.end), 0.0, -1.0, -1.0);
    // The bulge sits on vertex 1, where the arc segment begins. If none can be computed, that
    // segment stays a straight chord.
    if (rvutGetBulgeFrom3Point(plan(p.start), plan(p.middle), plan(p.end), bulge)) line.setBulgeAt(1, bulge);
  }
  drawPLineWithoutGaps(cuts.gaps, line, worldDraw, weight);
  return 1;
}

// Shortens the corner arc in place at each end point of an adjoining street that lies strictly
// inside it. Returns 1 whether or not anything was cut.
int RvDbStreet::trimArcByFindingIntersectionPoints(int offsetIndex, AcGeCircArc2d& arc, int keepEnd) const {
  assertReadEnabled();
  const RvCvStreetCore<AcGePoint2d>& c = mCore;
  const CString coupling = getNameOffsetCoupling(offsetIndex);
  const AcDbObjectId self = PlanCuts::ownJoinId(*this);
  const auto pointOf = [](const AcArray<AcGePoint2d>& list, int k) { return PlanCuts::pointAt(list, k); };
  for (int j = 0; j < c.adjoiningStreetIds.length(); ++j) {
    const PlanCuts::Adjoining a(*this, self, c.adjoiningStreetIds[j]);
    if (a.street == nullptr) continue;
    const RvCvStreetCore<AcGePoint2d>& o = a.street->mCore;
    const int width = o.vertices.isEmpty() ? 0 : o.vertices[0]->WidthNum();
    if (offsetIndex > width) continue;
    // An offset whose coupling the adjoining street lacks is skipped, unless it is this street's
    // outermost: with a width number of 4, index 2 is skipped and index 3 goes on.
    if (!a.street->hasNameCoupling(coupling) && offsetIndex < getWidthNum() - 1) continue;
    const bool endJoins = AcDbObjectId(o.endStreetId) == self;
    const bool startJoins = o.startJoin != RvCv::kJoinFree && AcDbObjectId(o.startStreetId) == self;
    if (!endJoins && !startJoins) continue;
    const int k = a.street->getIndexNeedOffsetByName(coupling);
    std::vector<AcGePoint2d> points;
    if (endJoins) {
      points.push_back(pointOf(o.rightEndPoints, k));
      points.push_back(pointOf(o.leftEndPoints, k));
    }
    if (AcDbObjectId(o.startStreetId) == self) {
      points.push_back(pointOf(o.rightStartPoints, k));
      points.push_back(pointOf(o.leftStartPoints, k));
    }
    for (const AcGePoint2d& point : points) {
      if (!onCircArc(arc, point) || point.isEqualTo(arc.startPoint()) || point.isEqualTo(arc.endPoint())) continue;
      const double t = arc.paramOf(point);
      if (t <= arc.startAng() || t >= arc.endAng()) continue;
      AcGeCircArc2d piece = arc;
      // For an arc from 0 to 1.5 cut at 0.5, keepEnd leaves 0.5 to 1.5, otherwise 0 to 0.5
      // remains.
      if (keepEnd != 0) piece.setAngles(t, arc.endAng());
      else piece.setAngles(arc.startAng(), t);
      // Later points are tested against the arc already shortened, so a cut can only make it
      // smaller.
      arc = piece;
    }
  }
  return 1;
}

int RvDbStreet::localDrawPLineIntersected(AcArray<void*> gaps, const AcDbPolyline* polyline, AcGiWorldDraw* worldDraw,
                                          AcDb::LineWeight lineWeight) const {
  // The records are taken before the null test, so this happens even when there is no polyline to
  // draw.
  std::vector<OffsetGap> records = PlanCuts::takeGapRecords(gaps);
  if (polyline != nullptr) drawPLineWithoutGaps(std::move(records), *polyline, worldDraw, lineWeight);
  return 1;
}

// Works from the start, one gap edge per call, and recurses on the rest. With length 100 and a gap
// from 30 to 50, the first call draws 0 to 30 and passes on the remaining 70; there the gap has
// already begun and ends at 20, so the next call drops that stretch and the last draws the final
// 50. Each call that recurses clears an entry or removes a gap, so the recursion ends. The list is
// passed by value because each level edits its own.
void RvDbStreet::drawPLineWithoutGaps(std::vector<OffsetGap> gaps, const AcDbPolyline& polyline,
                                      AcGiWorldDraw* worldDraw, AcDb::LineWeight lineWeight) const {
  if (gaps.empty()) {
    localDrawPline(&polyline, worldDraw, lineWeight, AcDbObjectId::kNull, 1.0);
    return;
  }
  // The gap that begins first (one that began before the polyline counts as -1).
  int chosen = -1;
  double first = 1e20;
  for (int i = 0; i < static_cast<int>(gaps.size()); ++i) {
    const double at = gaps[i].hasEntry ? positionOn(polyline, gaps[i].entry) : -1.0;
    if (at < first || (chosen >= 0 && at == first && !gaps[i].hasEntry && !gaps[chosen].hasEntry)) {
      chosen = i;
      first = at;
    }
  }
  if (chosen < 0) return;
  // Gaps that end within the chosen one go with it.
  if (gaps[chosen].hasExit) {
    const double exit = positionOn(polyline, gaps[chosen].exit);
    // Running backwards keeps the indices still to be visited valid after an erase; chosen moves
    // down when an earlier element goes.
    for (int i = static_cast<int>(gaps.size()) - 1; i >= 0; --i) {
      if (i == chosen || !gaps[i].hasExit || positionOn(polyline, gaps[i].exit) >= exit) continue;
      gaps.erase(gaps.begin() + i);
      if (i < chosen) --chosen;
    }
  }
  OffsetGap& gap = gaps[chosen];
  // An entry at position 0 counts as already begun. That covers overlaps: after a gap from 10 to
  // 60 on a straight line, the entry of one from 50 to 80 projects to the start of the rest.
  if (first > 0.0) {
    // Only the flag is cleared, the point is still used for the split. In the rest the gap then
    // ranks as begun, at -1.
    gap.hasEntry = 0;
    std::vector<AcDbPolyline*> pieces = splitAt(polyline, paramOn(polyline, gap.entry));
    if (!pieces.empty()) localDrawPline(pieces[0], worldDraw, lineWeight, AcDbObjectId::kNull, 1.0);
    if (pieces.size() > 1) drawPLineWithoutGaps(gaps, *pieces[1], worldDraw, lineWeight);
    for (AcDbPolyline* piece : pieces) delete piece;
    return;
  }
  // Copied because the erase invalidates the reference.
  const OffsetGap taken = gap;
  gaps.erase(gaps.begin() + chosen);
  // A gap without an exit runs to the end of the polyline, so nothing more is drawn.
  if (!taken.hasExit) return;
  // A gap that ends at the very start leaves the whole polyline.
  if (positionOn(polyline, taken.exit) <= PlanCuts::tolerance()) {
    drawPLineWithoutGaps(gaps, polyline, worldDraw, lineWeight);
    return;
  }
  std::vector<AcDbPolyline*> pieces = splitAt(polyline, paramOn(polyline, taken.exit));
  // The first piece lies in the gap and is left out. The pieces are deleted only after the
  // recursion, which reads the second one.
  if (pieces.size() > 1) drawPLineWithoutGaps(gaps, *pieces[1], worldDraw, lineWeight);
  for (AcDbPolyline* piece : pieces) delete piece;
}
