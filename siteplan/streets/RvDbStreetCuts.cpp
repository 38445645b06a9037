// The plan street's offset lines cut where adjoining streets open into it: each straight offset segment
// is classified against the mouth of every adjoining street (the end or start points that street's join
// search left on this street's offset lines), its ends replaced where a street continues this one, and
// drawn without the parts that lie in a mouth; corner arcs are shortened at mouth points.
//
// All of it runs while the street draws, opened for read: an adjoining street that no longer joins this
// one is passed over here (the join search and the transform, which hold the street for write, drop it).
#include <cstdlib>
#include <vector>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "RvDbStreet.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "geline2d.h"
#include "rvutArcs.h"

using namespace rvcvgeom;

namespace rvcvstreetcuts {

double cutTolerance() { return AcGeContext::gTol.equalPoint(); }

// The adjoining street at an entry: this street for its own id, else the street opened for read.
struct AdjoiningStreet {
  AdjoiningStreet(const RvDbStreet& self, const AcDbObjectId& selfId, const AcDbObjectId& id) {
    if (id == selfId) {
      street = &self;
      own = true;
      return;
    }
    if (pointer.open(id, AcDb::kForRead) == Acad::eOk) street = pointer.object();
  }
  AcDbObjectPointer<RvDbStreet> pointer;
  const RvDbStreet* street = nullptr;
  bool own = false;
};

// The point passes the ray test of a segment from `from` towards `to`: it lies on that ray, or the line
// through it and `from` meets the ray (only a point behind `from` on the ray's own line does not).
bool passesRayTest(const AcGePoint2d& point, const AcGePoint2d& from, const AcGePoint2d& to) {
  const AcGeVector2d along = to - from, toPoint = point - from;
  if (along.isZeroLength() || toPoint.length() <= cutTolerance()) return true;
  const double cross = along.x * toPoint.y - along.y * toPoint.x;
  if (std::abs(cross) > cutTolerance() * along.length()) return true;
  return along.dotProduct(toPoint) >= 0.0;
}

// The distance of a point along the polyline from its start (projected onto it first).
double positionOn(const AcDbPolyline& polyline, const AcGePoint2d& point) {
  AcGePoint3d closest;
  double param = 0.0, dist = 0.0;
  if (polyline.getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), closest, Adesk::kFalse) != Acad::eOk ||
      polyline.getParamAtPoint(closest, param) != Acad::eOk || polyline.getDistAtParam(param, dist) != Acad::eOk)
    return 0.0;
  return dist;
}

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
  if (polyline.getSplitCurves(params, pieces) != Acad::eOk) return out;
  for (void* piece : pieces) out.push_back(static_cast<AcDbPolyline*>(static_cast<AcDbCurve*>(piece)));
  return out;
}

// The street's own id as its join searches cached it; its object id before any search ran.
AcDbObjectId ownJoinId(const RvDbStreet& street) {
  const AcDbObjectId cached = RvCvPlanChain::coreOf(street).currentJoinStreetId;
  return cached.isNull() ? street.objectId() : cached;
}

bool onCircArc(const AcGeCircArc2d& arc, const AcGePoint2d& point) { return arc.distanceTo(point) <= cutTolerance(); }

}  // namespace rvcvstreetcuts

using namespace rvcvstreetcuts;

int RvDbStreet::localIntersectCheck(int vertexIndex, int side, int offsetIndex, int listIndex, int atEnd) const {
  assertReadEnabled();
  const AcArray<AcDbSoftPointerId>& ids = mCore.adjoiningStreetIds;
  if (listIndex < 0 || listIndex >= ids.length()) return 0;
  const AdjoiningStreet a(*this, objectId(), ids[listIndex]);
  if (a.street == nullptr) return 0;
  const RvCvStreetCore<AcGePoint2d>& o = a.street->mCore;
  return RvCvPlanChain::withinMouth(o, vertexIndex, side, offsetIndex, atEnd != 0);
}

int RvDbStreet::findIntersectionPoints(int vertexIndex, int side, int offsetIndex, int& drawStart, int& drawEnd,
                                       const AcGePoint3d& start, const AcGePoint3d& end,
                                       AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  const RvCvStreetCore<AcGePoint2d>& c = mCore;
  const int s = vertexIndex;
  if (c.startContinued && s == 1) {
    // The segment runs inside the street met at the start.
    drawEnd = 1;
    return 1;
  }
  drawStart = drawEnd = 1;
  AcGePoint3d s0 = start, e0 = end;
  const CString name = getNameOffset(offsetIndex);
  std::vector<OffsetGap> gaps;
  bool replaced = false;
  const double tol = cutTolerance();
  const AcDbObjectId self = ownJoinId(*this);
  const int own = RvCvPlanChain::numVerts(c);
  const AcGePoint3d myStart = RvCvPlanChain::ownStartPoint(c), myEnd = RvCvPlanChain::ownEndPoint(c);
  const auto flat = [](const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); };
  const auto pointOf = [](const AcArray<AcGePoint2d>& list, int k) {
    return list.isEmpty() ? AcGePoint2d::kOrigin : list[std::min(std::max(k, 0), list.length() - 1)];
  };

  // The segment against one mouth; true when it lies wholly inside (nothing is to be drawn).
  const auto classify = [&](const AcGePoint2d& leftMouth, const AcGePoint2d& rightMouth, int segL, int segR,
                            bool rayTest) {
    const int entrySeg = side == -1 ? segL : segR, exitSeg = side == -1 ? segR : segL;
    const AcGePoint2d entryPoint = side == -1 ? leftMouth : rightMouth;
    const AcGePoint2d exitPoint = side == -1 ? rightMouth : leftMouth;
    if (entrySeg < s && s < exitSeg) return true;
    OffsetGap gap;
    if (s == entrySeg && s <= exitSeg) {
      gap.entry = entryPoint;
      gap.hasEntry = 1;
      if (s == exitSeg) {
        gap.exit = exitPoint;
        gap.hasExit = 1;
      } else {
        drawEnd = 0;
      }
    } else if (entrySeg < s && s == exitSeg) {
      gap.exit = exitPoint;
      gap.hasExit = 1;
      drawStart = 0;
    } else {
      return false;
    }
    if (rayTest) {
      if (gap.hasEntry && !passesRayTest(gap.entry, plan(start), plan(end))) {
        gap.hasEntry = 0;
        drawStart = 0;
      }
      if (gap.hasExit && !passesRayTest(gap.exit, plan(end), plan(start))) {
        gap.hasExit = 0;
        drawEnd = 0;
      }
    }
    if (gap.hasEntry || gap.hasExit) gaps.push_back(gap);
    return false;
  };
  // The mouth of a street whose end (start) joins this one, when its points lie on this offset line.
  const auto mouth = [&](const AcGePoint2d& leftMouth, const AcGePoint2d& rightMouth, bool rayTest) {
    int segL = 0, segR = 0;
    const double dL = distanceToOffset(leftMouth, side, offsetIndex, segL);
    const double dR = distanceToOffset(rightMouth, side, offsetIndex, segR);
    if (std::abs(dL + dR) > tol) return false;
    return classify(leftMouth, rightMouth, segL, segR, rayTest);
  };
  const auto usable = [&](const RvDbStreet& a) {
    const int width = a.mCore.vertices.isEmpty() ? 0 : a.mCore.vertices[0]->WidthNum();
    if (offsetIndex > width) return false;
    return a.hasNameCoupling(name) || offsetIndex >= getWidthNum() - 1;
  };

  for (int pass = 0; pass < 2; ++pass) {
    const bool endPass = pass == 0;
    for (int j = 0; j < c.adjoiningStreetIds.length(); ++j) {
      const AcDbObjectId id = c.adjoiningStreetIds[j];
      if (id == self && !(endPass ? (c.endJoin == RvCv::kJoinSelf || c.endContinued) : c.startJoin == RvCv::kJoinSelf))
        continue;
      const AdjoiningStreet a(*this, self, id);
      if (a.street == nullptr || !usable(*a.street)) continue;
      const RvCvStreetCore<AcGePoint2d>& o = a.street->mCore;
      const int k = a.street->getIndexNeedOffsetByName(name);
      if (endPass) {
        if (AcDbObjectId(o.endStreetId) != self) continue;
        if (o.endDirection != 0 && o.endDirection != side) continue;
        const AcGePoint3d theirEnd = RvCvPlanChain::ownEndPoint(o);
        if (std::abs(s) == 1 && myStart.isEqualTo(theirEnd) && !c.startContinued &&
            AcDbObjectId(c.startContinuationStreetId) == id) {
          s0 = flat(pointOf(side == -1 ? o.rightEndPoints : o.leftEndPoints, k));
          replaced = true;
        } else if (std::abs(s) == own - 1 && myEnd.isEqualTo(theirEnd) && !a.own &&
                   AcDbObjectId(c.endContinuationStreetId) == id && !c.endContinued) {
          e0 = flat(pointOf(side == -1 ? o.leftEndPoints : o.rightEndPoints, k));
          replaced = true;
        } else if (localIntersectCheck(s, side, offsetIndex, j, 1) == 1 && distanceTo(plan(theirEnd)) < tol) {
          if (mouth(pointOf(o.leftEndPoints, k), pointOf(o.rightEndPoints, k), false)) {
            drawStart = drawEnd = 0;
            return 1;
          }
        }
      } else {
        if (AcDbObjectId(o.startStreetId) != self) continue;
        if (o.startDirection != 0 && o.startDirection != side) continue;
        const AcGePoint3d theirStart = RvCvPlanChain::ownStartPoint(o);
        if (std::abs(s) == 1 && myStart.isEqualTo(theirStart) && !a.own &&
            AcDbObjectId(c.startContinuationStreetId) == id && !c.startContinued) {
          s0 = flat(pointOf(side == -1 ? o.rightStartPoints : o.leftStartPoints, k));
          replaced = true;
        } else if (std::abs(s) == own - 1 && myEnd.isEqualTo(theirStart) &&
                   AcDbObjectId(c.endContinuationStreetId) == id && !c.endContinued) {
          e0 = flat(pointOf(side == -1 ? o.leftStartPoints : o.rightStartPoints, k));
          replaced = true;
        } else if (localIntersectCheck(s, side, offsetIndex, j, 0) == 1 &&
                   distanceTo(plan(RvCvPlanChain::planPointAt(o, 0))) < tol) {
          if (mouth(pointOf(o.leftStartPoints, k), pointOf(o.rightStartPoints, k), true)) {
            drawStart = drawEnd = 0;
            return 1;
          }
        }
      }
    }
  }

  const RvRsStreetVertex* at = RvCvPlanChain::vertexAt(c, s);
  const AcDb::LineWeight weight = at != nullptr ? drawingLineWeight(*at, offsetLineOf(offsetIndex)) : AcDb::kLnWt000;
  if (gaps.empty()) {
    if (!replaced) return 0;
    localDrawLine(s0, e0, worldDraw, weight, AcDbObjectId::kNull, 1.0);
    return 1;
  }
  AcGePoint3d incoming = s0;
  AcGeLineSeg2d piece;
  AcGeCircArc2d arc;
  if (calcStreet(s, incoming, offsetIndex, side, nullptr, &piece, &arc) != 1) return 0;
  AcDbPolyline line;
  line.addVertexAt(0, plan(s0), 0.0, -1.0, -1.0);
  line.addVertexAt(1, plan(e0), 0.0, -1.0, -1.0);
  if (arc.radius() > 1e-10) {
    const ArcPoints p = arcPoints(arc);
    double bulge = 0.0;
    line.addVertexAt(2, plan(p.end), 0.0, -1.0, -1.0);
    if (rvutGetBulgeFrom3Point(plan(p.start), plan(p.middle), plan(p.end), bulge)) line.setBulgeAt(1, bulge);
  }
  drawPLineWithoutGaps(gaps, line, worldDraw, weight);
  return 1;
}

int RvDbStreet::trimArcByFindingIntersectionPoints(int offsetIndex, AcGeCircArc2d& arc, int keepEnd) const {
  assertReadEnabled();
  const RvCvStreetCore<AcGePoint2d>& c = mCore;
  const CString coupling = getNameOffsetCoupling(offsetIndex);
  const AcDbObjectId self = ownJoinId(*this);
  const auto pointOf = [](const AcArray<AcGePoint2d>& list, int k) {
    return list.isEmpty() ? AcGePoint2d::kOrigin : list[std::min(std::max(k, 0), list.length() - 1)];
  };
  for (int j = 0; j < c.adjoiningStreetIds.length(); ++j) {
    const AdjoiningStreet a(*this, self, c.adjoiningStreetIds[j]);
    if (a.street == nullptr) continue;
    const RvCvStreetCore<AcGePoint2d>& o = a.street->mCore;
    const int width = o.vertices.isEmpty() ? 0 : o.vertices[0]->WidthNum();
    if (offsetIndex > width) continue;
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
      if (keepEnd != 0)
        piece.setAngles(t, arc.endAng());
      else
        piece.setAngles(arc.startAng(), t);
      arc = piece;
    }
  }
  return 1;
}

int RvDbStreet::localDrawPLineIntersected(AcArray<void*> gaps, const AcDbPolyline* polyline, AcGiWorldDraw* worldDraw,
                                          AcDb::LineWeight lineWeight) const {
  std::vector<OffsetGap> records;
  for (void* record : gaps) {
    if (record == nullptr) continue;
    records.push_back(*static_cast<OffsetGap*>(record));
    delete static_cast<OffsetGap*>(record);
  }
  if (polyline != nullptr) drawPLineWithoutGaps(std::move(records), *polyline, worldDraw, lineWeight);
  return 1;
}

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
    for (int i = static_cast<int>(gaps.size()) - 1; i >= 0; --i) {
      if (i == chosen || !gaps[i].hasExit || positionOn(polyline, gaps[i].exit) >= exit) continue;
      gaps.erase(gaps.begin() + i);
      if (i < chosen) --chosen;
    }
  }
  OffsetGap& gap = gaps[chosen];
  if (first > 0.0) {
    gap.hasEntry = 0;
    std::vector<AcDbPolyline*> pieces = splitAt(polyline, paramOn(polyline, gap.entry));
    if (!pieces.empty()) localDrawPline(pieces[0], worldDraw, lineWeight, AcDbObjectId::kNull, 1.0);
    if (pieces.size() > 1) drawPLineWithoutGaps(gaps, *pieces[1], worldDraw, lineWeight);
    for (AcDbPolyline* piece : pieces) delete piece;
    return;
  }
  const OffsetGap taken = gap;
  gaps.erase(gaps.begin() + chosen);
  if (!taken.hasExit) return;
  // A gap that ends at the very start leaves the whole polyline.
  if (positionOn(polyline, taken.exit) <= cutTolerance()) {
    drawPLineWithoutGaps(gaps, polyline, worldDraw, lineWeight);
    return;
  }
  std::vector<AcDbPolyline*> pieces = splitAt(polyline, paramOn(polyline, taken.exit));
  if (pieces.size() > 1) drawPLineWithoutGaps(gaps, *pieces[1], worldDraw, lineWeight);
  for (AcDbPolyline* piece : pieces) delete piece;
}
