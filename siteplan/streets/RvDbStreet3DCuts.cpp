// The 3D street's offset lines cut at the mouths of adjoining 3D streets, as the plan street's with its
// differences: no offset names (an adjoining street's lists are read at the offset index itself), the
// mouth of a street whose start or end joins this one taken from its end points, no ray test, and the
// straight segment drawn without its gaps by distances along it; corner arcs are not trimmed.
#include <cstdlib>
#include <vector>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "RvDbStreet3D.h"
#include "dbobjptr.h"
#include "gegbl.h"

using namespace rvcvgeom;

namespace rvcvstreet3dcuts {

double cut3DTolerance() { return AcGeContext::gTol.equalPoint(); }

// The adjoining street at an entry, read as a 3D street (this one for its own id).
struct Adjoining3D {
  Adjoining3D(const RvDbStreet3D& self, const AcDbObjectId& selfId, const AcDbObjectId& id) {
    if (id == selfId) {
      street = &self;
      own = true;
      return;
    }
    if (pointer.open(id, AcDb::kForRead) == Acad::eOk) street = pointer.object();
  }
  AcDbObjectPointer<RvDbStreet3D> pointer;
  const RvDbStreet3D* street = nullptr;
  bool own = false;
};

AcGePoint3d point3DOf(const AcArray<AcGePoint3d>& list, int k) {
  return list.isEmpty() ? AcGePoint3d::kOrigin : list[std::min(std::max(k, 0), list.length() - 1)];
}

// The distance along the line from `start` towards `end` of the point's projection onto it.
double along3D(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& point) {
  const AcGeVector3d direction = end - start;
  const double length = direction.length();
  return length > 0.0 ? (point - start).dotProduct(direction) / length : 0.0;
}

AcDbObjectId ownJoinId3D(const RvDbStreet3D& street) {
  const AcDbObjectId cached = RvCv3DChain::coreOf(street).currentJoinStreetId;
  return cached.isNull() ? street.objectId() : cached;
}

}  // namespace rvcvstreet3dcuts

using namespace rvcvstreet3dcuts;

int RvDbStreet3D::localIntersectCheck(int vertexIndex, int side, int offsetIndex, int listIndex, int atEnd) const {
  assertReadEnabled();
  const AcArray<AcDbSoftPointerId>& ids = mCore.adjoiningStreetIds;
  if (listIndex < 0 || listIndex >= ids.length()) return 0;
  const Adjoining3D a(*this, objectId(), ids[listIndex]);
  if (a.street == nullptr) return 0;
  const RvCvStreetCore<AcGePoint3d>& o = a.street->mCore;
  return RvCv3DChain::withinMouth(o, vertexIndex, side, offsetIndex, atEnd != 0);
}

int RvDbStreet3D::findIntersectionPoints(int vertexIndex, int side, int offsetIndex, int& drawStart, int& drawEnd,
                                         const AcGePoint3d& start, const AcGePoint3d& end,
                                         AcGiWorldDraw* worldDraw) const {
  assertReadEnabled();
  const RvCvStreetCore<AcGePoint3d>& c = mCore;
  const int s = vertexIndex;
  if (c.startContinued && s == 1) {
    drawEnd = 1;
    return 1;
  }
  drawStart = drawEnd = 1;
  AcGePoint3d s0 = start, e0 = end;
  std::vector<OffsetGap> gaps;
  bool replaced = false;
  const double tol = cut3DTolerance();
  const AcDbObjectId self = ownJoinId3D(*this);
  const int own = RvCv3DChain::numVerts(c);
  const AcGePoint3d myStart = RvCv3DChain::ownStartPoint(c), myEnd = RvCv3DChain::ownEndPoint(c);
  const int k = offsetIndex;

  // The segment against one mouth; true when it lies wholly inside (nothing is to be drawn).
  const auto mouth = [&](const AcGePoint3d& leftMouth, const AcGePoint3d& rightMouth) {
    int segL = 0, segR = 0;
    const double dL = distanceToOffset(leftMouth, side, offsetIndex, segL);
    const double dR = distanceToOffset(rightMouth, side, offsetIndex, segR);
    if (std::abs(dL + dR) > tol) return false;
    const int entrySeg = side == -1 ? segL : segR, exitSeg = side == -1 ? segR : segL;
    const AcGePoint3d entryPoint = side == -1 ? leftMouth : rightMouth;
    const AcGePoint3d exitPoint = side == -1 ? rightMouth : leftMouth;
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
    gaps.push_back(gap);
    return false;
  };

  for (int pass = 0; pass < 2; ++pass) {
    const bool endPass = pass == 0;
    for (int j = 0; j < c.adjoiningStreetIds.length(); ++j) {
      const AcDbObjectId id = c.adjoiningStreetIds[j];
      if (id == self && !(endPass ? (c.endJoin == RvCv::kJoinSelf || c.endContinued) : c.startJoin == RvCv::kJoinSelf))
        continue;
      const Adjoining3D a(*this, self, id);
      if (a.street == nullptr || offsetIndex >= a.street->getWidthNum()) continue;
      const RvCvStreetCore<AcGePoint3d>& o = a.street->mCore;
      const bool endJoins = AcDbObjectId(o.endStreetId) == self, startJoins = AcDbObjectId(o.startStreetId) == self;
      if (endPass) {
        // A street whose start or end joins this one, by its end points.
        if (!endJoins && !startJoins) continue;
        const AcGePoint3d theirEnd = RvCv3DChain::ownEndPoint(o);
        if (std::abs(s) == 1 && myStart.isEqualTo(theirEnd) && !c.startContinued &&
            AcDbObjectId(c.startContinuationStreetId) == id) {
          s0 = point3DOf(side == -1 ? o.rightEndPoints : o.leftEndPoints, k);
          replaced = true;
        } else if (std::abs(s) == own - 1 && myEnd.isEqualTo(theirEnd) && !a.own &&
                   AcDbObjectId(c.endContinuationStreetId) == id && !c.endContinued) {
          e0 = point3DOf(side == -1 ? o.leftEndPoints : o.rightEndPoints, k);
          replaced = true;
        } else if (localIntersectCheck(s, side, offsetIndex, j, 1) == 1 &&
                   distanceTo(AcGePoint2d(theirEnd.x, theirEnd.y)) < tol) {
          if (mouth(point3DOf(o.leftEndPoints, k), point3DOf(o.rightEndPoints, k))) {
            drawStart = drawEnd = 0;
            return 1;
          }
        }
      } else {
        if (!startJoins || (o.startDirection != 0 && o.startDirection != side)) continue;
        const AcGePoint3d theirStart = RvCv3DChain::ownStartPoint(o);
        if (std::abs(s) == 1 && myStart.isEqualTo(theirStart) && !a.own &&
            AcDbObjectId(c.startContinuationStreetId) == id && !c.startContinued) {
          s0 = point3DOf(side == -1 ? o.rightStartPoints : o.leftStartPoints, k);
          replaced = true;
        } else if (std::abs(s) == own - 1 && myEnd.isEqualTo(theirStart) &&
                   AcDbObjectId(c.endContinuationStreetId) == id && !c.endContinued) {
          e0 = point3DOf(side == -1 ? o.leftStartPoints : o.rightStartPoints, k);
          replaced = true;
        } else if (localIntersectCheck(s, side, offsetIndex, j, 0) == 1 &&
                   distanceTo(AcGePoint2d(theirStart.x, theirStart.y)) < tol) {
          if (mouth(point3DOf(o.leftStartPoints, k), point3DOf(o.rightStartPoints, k))) {
            drawStart = drawEnd = 0;
            return 1;
          }
        }
      }
    }
  }

  static constexpr const ACHAR* kContinuous = u"Continuous";
  const RvRsStreetVertex* at = RvCv3DChain::vertexAt(c, s);
  const double width = at != nullptr ? static_cast<double>(at->getThickness(offsetLineOf(offsetIndex))) : 0.0;
  if (gaps.empty()) {
    if (!replaced) return 0;
    localDrawLine(s0, e0, worldDraw, width, kContinuous);
    return 1;
  }
  int fromStart = drawStart, toEnd = drawEnd;
  drawLineWithoutGaps(gaps, fromStart, toEnd, s0, e0, worldDraw, width);
  return 1;
}

int RvDbStreet3D::localDrawLineIntersected(AcArray<void*> gaps, int& drawStart, int& drawEnd, AcGePoint3d start,
                                           AcGePoint3d end, AcGiWorldDraw* worldDraw, double width) const {
  std::vector<OffsetGap> records;
  for (void* record : gaps) {
    if (record == nullptr) continue;
    records.push_back(*static_cast<OffsetGap*>(record));
    delete static_cast<OffsetGap*>(record);
  }
  return drawLineWithoutGaps(records, drawStart, drawEnd, start, end, worldDraw, width);
}

int RvDbStreet3D::drawLineWithoutGaps(std::vector<OffsetGap>& gaps, int& drawStart, int& drawEnd, AcGePoint3d start,
                                      AcGePoint3d end, AcGiWorldDraw* worldDraw, double width) const {
  static constexpr const ACHAR* kContinuous = u"Continuous";
  // Positions along the segment as first given; each round draws or drops at least one record's end.
  const AcGePoint3d origin = start, far = end;
  const double length = origin.distanceTo(far);
  const auto at = [&](const AcGePoint3d& p) { return along3D(origin, far, p); };
  for (int round = 0; round < 1000; ++round) {
    if (drawStart == 0) {
      int best = -1;
      double farthest = 0.0;
      for (int i = 0; i < static_cast<int>(gaps.size()); ++i)
        if (!gaps[i].hasEntry && gaps[i].hasExit && at(gaps[i].exit) > farthest) {
          best = i;
          farthest = at(gaps[i].exit);
        }
      if (best < 0 || farthest >= at(end)) {
        gaps.clear();
        return 1;
      }
      start = gaps[best].exit;
      drawStart = 1;
      std::vector<OffsetGap> kept;
      for (OffsetGap& gap : gaps) {
        // A cleared exit keeps its point: the gap still reaches there.
        if (at(gap.exit) <= at(start)) continue;
        if (gap.hasEntry && at(gap.entry) < at(start)) {
          gap.hasEntry = 0;
          drawStart = 0;
        }
        kept.push_back(gap);
      }
      gaps.swap(kept);
    } else {
      int best = -1;
      double nearest = length;
      for (int i = 0; i < static_cast<int>(gaps.size()); ++i)
        if (gaps[i].hasEntry && at(gaps[i].entry) < nearest) {
          best = i;
          nearest = at(gaps[i].entry);
        }
      if (best >= 0) {
        localDrawLine(start, gaps[best].entry, worldDraw, width, kContinuous);
        drawStart = 0;
        gaps[best].hasEntry = 0;
        start = gaps[best].entry;
      }
    }
    if (drawEnd == 0) {
      int best = -1;
      double nearest = length;
      for (int i = 0; i < static_cast<int>(gaps.size()); ++i)
        if (!gaps[i].hasExit && gaps[i].hasEntry && at(gaps[i].entry) < nearest) {
          best = i;
          nearest = at(gaps[i].entry);
        }
      if (best < 0 || nearest <= at(start)) {
        gaps.clear();
        return 1;
      }
      end = gaps[best].entry;
      drawEnd = 1;
      std::vector<OffsetGap> kept;
      for (OffsetGap& gap : gaps) {
        if (at(gap.entry) >= at(end)) continue;
        if (gap.hasExit && at(gap.exit) >= at(end)) {
          gap.hasExit = 0;
          drawEnd = 0;
        }
        kept.push_back(gap);
      }
      gaps.swap(kept);
    } else {
      int best = -1;
      double farthest = 0.0;
      for (int i = 0; i < static_cast<int>(gaps.size()); ++i)
        if (gaps[i].hasExit && (best < 0 || at(gaps[i].exit) > farthest)) {
          best = i;
          farthest = at(gaps[i].exit);
        }
      localDrawLine(best >= 0 ? gaps[best].exit : start, end, worldDraw, width, kContinuous);
      if (gaps.empty()) return 0;
      if (best >= 0) {
        drawEnd = 0;
        gaps[best].hasExit = 0;
        end = gaps[best].exit;
      }
    }
    if (at(end) <= at(start)) {
      gaps.clear();
      return 1;
    }
    if (gaps.empty()) {
      localDrawLine(start, end, worldDraw, width, kContinuous);
      return 1;
    }
    if (gaps.size() == 1 && gaps[0].entry.isEqualTo(start) && gaps[0].exit.isEqualTo(end)) {
      gaps.clear();
      return 1;
    }
  }
  gaps.clear();
  return 1;
}
