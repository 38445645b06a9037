#pragma once
// What the plan and the 3D street share in cutting their offset lines where adjoining streets open into
// them (RvCvStreetChain<Street>::Cuts): the adjoining street at an entry, the test whether a segment lies
// within an adjoining street's mouth, and the scan that classifies one straight offset segment against
// the mouth of every adjoining street (the end or start points that street's join search left on this
// street's offset lines) and replaces the segment's ends where a street continues this one. Each street
// then draws the segment without the parts that lie in a mouth in its own way.
//
// All of it runs while the street draws, opened for read: an adjoining street that no longer joins this
// one is passed over here (the join search and the transform, which hold the street for write, drop it).
//
// The 3D street differs where kIs3D says: no offset names (an adjoining street's lists are read at the
// offset index itself), in the end pass the mouth of a street whose start or end joins this one taken
// from its end points, and no ray test.
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "dbobjptr.h"
#include "gegbl.h"

template <class Street>
class RvCvStreetChain<Street>::Cuts {
public:
  using Point = std::conditional_t<kIs3D, AcGePoint3d, AcGePoint2d>;
  using Gap = RvCvOffsetGap<Point>;

  // The adjoining street at an entry: this street for its own id, else the street opened for read.
  struct Adjoining {
    Adjoining(const Street& self, const AcDbObjectId& selfId, const AcDbObjectId& id) {
      if (id == selfId) {
        street = &self;
        own = true;
        return;
      }
      if (pointer.open(id, AcDb::kForRead) == Acad::eOk) street = pointer.object();
    }
    AcDbObjectPointer<Street> pointer;
    const Street* street = nullptr;
    bool own = false;
  };

  static double tolerance() { return AcGeContext::gTol.equalPoint(); }

  // The street's own id as its join searches cached it; its object id before any search ran.
  static AcDbObjectId ownJoinId(const Street& street) {
    const AcDbObjectId cached = street.mCore.currentJoinStreetId;
    return cached.isNull() ? street.objectId() : cached;
  }

  // Entry k of an end or start list, clamped to the list; the origin for an empty one.
  static Point pointAt(const AcArray<Point>& list, int k) {
    return list.isEmpty() ? Point::kOrigin : list[std::min(std::max(k, 0), list.length() - 1)];
  }

  // localIntersectCheck: 1 when segment `vertexIndex` lies within the mouth of the adjoining street at
  // `listIndex` (its end, or its start for atEnd 0); 0 otherwise or for a position outside the list.
  static int intersectCheck(const Street& street, int vertexIndex, int side, int offsetIndex, int listIndex,
                            int atEnd) {
    street.assertReadEnabled();
    const AcArray<AcDbSoftPointerId>& ids = street.mCore.adjoiningStreetIds;
    if (listIndex < 0 || listIndex >= ids.length()) return 0;
    const Adjoining a(street, street.objectId(), ids[listIndex]);
    if (a.street == nullptr) return 0;
    return withinMouth(a.street->mCore, vertexIndex, side, offsetIndex, atEnd != 0);
  }

  // The gap records handed over as pointers, copied and deleted.
  static std::vector<Gap> takeGapRecords(const AcArray<void*>& records) {
    std::vector<Gap> taken;
    for (void* record : records) {
      if (record == nullptr) continue;
      taken.push_back(*static_cast<Gap*>(record));
      delete static_cast<Gap*>(record);
    }
    return taken;
  }

  // The scan of segment `vertexIndex` (ending at that vertex) of offset line `offsetIndex` on `side` from
  // `start` to `end`; drawStart and drawEnd are the caller's flags, set while the segment is classified.
  Cuts(const Street& street, int vertexIndex, int side, int offsetIndex, int& drawStart, int& drawEnd,
       const AcGePoint3d& start, const AcGePoint3d& end)
      : from(start),
        to(end),
        mStreet(street),
        mCore(street.mCore),
        mSegment(vertexIndex),
        mSide(side),
        mOffsetIndex(offsetIndex),
        mDrawStart(drawStart),
        mDrawEnd(drawEnd),
        mStart(start),
        mEnd(end) {}

  // False when nothing of the segment is to be drawn: it runs inside the street met at the start
  // (drawEnd then 1), or wholly within a mouth (drawStart and drawEnd then 0). Otherwise drawStart and
  // drawEnd tell whether the segment's start and end lie outside every mouth, `gaps` holds the mouths
  // cut out of it and `from` and `to` its ends (replaced where a street continues this one).
  bool scan() {
    if (mCore.startContinued && mSegment == 1) {
      mDrawEnd = 1;
      return false;
    }
    mDrawStart = mDrawEnd = 1;
    if constexpr (!kIs3D) mName = mStreet.getNameOffset(mOffsetIndex);
    mSelf = ownJoinId(mStreet);
    mOwnCount = numVerts(mCore);
    mOwnStart = ownStartPoint(mCore);
    mOwnEnd = ownEndPoint(mCore);
    // The streets whose end joins this one first, then those whose start does.
    for (const bool endPass : {true, false}) {
      for (int j = 0; j < mCore.adjoiningStreetIds.length(); ++j) {
        if (!inMouthOf(j, endPass)) continue;
        mDrawStart = mDrawEnd = 0;
        return false;
      }
    }
    return true;
  }

  AcGePoint3d from, to;
  // Whether `from` or `to` was replaced.
  bool replaced = false;
  std::vector<Gap> gaps;

private:
  static AcGePoint3d asPoint3d(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }
  static AcGePoint3d asPoint3d(const AcGePoint3d& point) { return point; }

  // The adjoining street at entry j, in the end pass when its end joins this street, in the start pass
  // when its start does: a continuation replaces the segment's start or end point, a junction's mouth cuts
  // the segment. True when the segment lies wholly within the mouth.
  bool inMouthOf(int j, bool endPass) {
    const AcDbObjectId id = mCore.adjoiningStreetIds[j];
    const bool ownUsed =
        endPass ? mCore.endJoin == RvCv::kJoinSelf || mCore.endContinued : mCore.startJoin == RvCv::kJoinSelf;
    if (id == mSelf && !ownUsed) return false;
    const Adjoining a(mStreet, mSelf, id);
    if (a.street == nullptr || !hasOffset(*a.street)) return false;
    const Core& o = a.street->mCore;
    const int k = pairedOffset(*a.street);
    if (!joinsHere(o, endPass)) return false;
    const AcArray<Point>& left = endPass ? o.leftEndPoints : o.leftStartPoints;
    const AcArray<Point>& right = endPass ? o.rightEndPoints : o.rightStartPoints;
    const AcGePoint3d theirs = endPass ? ownEndPoint(o) : ownStartPoint(o);
    // A street that continues this one at its start or its end: the segment begins (ends) at that street's
    // end points; the end pass takes the own street at the start, the start pass at the end.
    const bool continuesStart = std::abs(mSegment) == 1 && mOwnStart.isEqualTo(theirs) && (endPass || !a.own) &&
                                !mCore.startContinued && AcDbObjectId(mCore.startContinuationStreetId) == id;
    if (continuesStart) {
      from = asPoint3d(pointAt(mSide == -1 ? right : left, k));
      replaced = true;
      return false;
    }
    const bool continuesEnd = std::abs(mSegment) == mOwnCount - 1 && mOwnEnd.isEqualTo(theirs) &&
                              (!endPass || !a.own) && AcDbObjectId(mCore.endContinuationStreetId) == id &&
                              !mCore.endContinued;
    if (continuesEnd) {
      to = asPoint3d(pointAt(mSide == -1 ? left : right, k));
      replaced = true;
      return false;
    }
    if (mStreet.localIntersectCheck(mSegment, mSide, mOffsetIndex, j, endPass ? 1 : 0) != 1) return false;
    const bool onAxis = mStreet.distanceTo(rvcvgeom::plan(junctionPoint(o, endPass))) < tolerance();
    if (!onAxis) return false;
    return mouth(pointAt(left, k), pointAt(right, k), !kIs3D && !endPass);
  }

  // Whether the adjoining street has the offset drawn: the plan street's needs a vertex of that many
  // widths and an offset of the same coupling name (not for the outermost offset); the 3D street's the
  // offset index.
  bool hasOffset(const Street& a) const {
    if constexpr (kIs3D) {
      return mOffsetIndex < a.getWidthNum();
    } else {
      const int width = a.mCore.vertices.isEmpty() ? 0 : a.mCore.vertices[0]->WidthNum();
      if (mOffsetIndex > width) return false;
      return a.hasNameCoupling(mName) || mOffsetIndex >= mStreet.getWidthNum() - 1;
    }
  }

  // The adjoining street's offset paired with the one drawn.
  int pairedOffset(const Street& a) const {
    if constexpr (kIs3D) return mOffsetIndex;
    else return a.getIndexNeedOffsetByName(mName);
  }

  // Whether the pass takes the adjoining street: its end (start) joins this street on the side drawn (or
  // a search left no side). The 3D street's end pass takes a street whose start or end joins this one.
  bool joinsHere(const Core& o, bool endPass) const {
    const bool endJoins = AcDbObjectId(o.endStreetId) == mSelf, startJoins = AcDbObjectId(o.startStreetId) == mSelf;
    if (kIs3D && endPass) return endJoins || startJoins;
    const int direction = endPass ? o.endDirection : o.startDirection;
    return (endPass ? endJoins : startJoins) && (direction == 0 || direction == mSide);
  }

  // The point of the adjoining street that must lie on this street's axis for a junction: its own end
  // point, or at the start the plan street's vertex 0 and the 3D street's own start point.
  static AcGePoint3d junctionPoint(const Core& o, bool endPass) {
    if (endPass) return ownEndPoint(o);
    if constexpr (kIs3D) return ownStartPoint(o);
    else return planPointAt(o, 0);
  }

  // The segment against the mouth between the two points, when both lie on this offset line; true when
  // the segment lies wholly inside. A mouth point that fails the ray test (`rayTest`) is not taken, the
  // segment's start (end) then counting as within the mouth.
  bool mouth(const Point& leftMouth, const Point& rightMouth, bool rayTest) {
    int segL = 0, segR = 0;
    const double dL = mStreet.distanceToOffset(leftMouth, mSide, mOffsetIndex, segL);
    const double dR = mStreet.distanceToOffset(rightMouth, mSide, mOffsetIndex, segR);
    if (std::abs(dL + dR) > tolerance()) return false;
    const int s = mSegment;
    const int entrySeg = mSide == -1 ? segL : segR, exitSeg = mSide == -1 ? segR : segL;
    if (entrySeg < s && s < exitSeg) return true;
    Gap gap;
    if (s == entrySeg && s <= exitSeg) {
      gap.entry = mSide == -1 ? leftMouth : rightMouth;
      gap.hasEntry = 1;
      if (s == exitSeg) {
        gap.exit = mSide == -1 ? rightMouth : leftMouth;
        gap.hasExit = 1;
      } else {
        mDrawEnd = 0;
      }
    } else if (entrySeg < s && s == exitSeg) {
      gap.exit = mSide == -1 ? rightMouth : leftMouth;
      gap.hasExit = 1;
      mDrawStart = 0;
    } else {
      return false;
    }
    if constexpr (!kIs3D) {
      if (rayTest) applyRayTest(gap);
    }
    if (gap.hasEntry || gap.hasExit) gaps.push_back(gap);
    return false;
  }

  void applyRayTest(Gap& gap) {
    const AcGePoint2d start = rvcvgeom::plan(mStart), end = rvcvgeom::plan(mEnd);
    if (gap.hasEntry && !passesRayTest(gap.entry, start, end)) {
      gap.hasEntry = 0;
      mDrawStart = 0;
    }
    if (gap.hasExit && !passesRayTest(gap.exit, end, start)) {
      gap.hasExit = 0;
      mDrawEnd = 0;
    }
  }

  // The point passes the ray test of a segment from `from` towards `to`: it lies on that ray, or the line
  // through it and `from` meets the ray (only a point behind `from` on the ray's own line does not).
  static bool passesRayTest(const AcGePoint2d& point, const AcGePoint2d& from, const AcGePoint2d& to) {
    const AcGeVector2d along = to - from, toPoint = point - from;
    if (along.isZeroLength() || toPoint.length() <= tolerance()) return true;
    const double cross = along.x * toPoint.y - along.y * toPoint.x;
    if (std::abs(cross) > tolerance() * along.length()) return true;
    return along.dotProduct(toPoint) >= 0.0;
  }

  const Street& mStreet;
  const Core& mCore;
  const int mSegment, mSide, mOffsetIndex;
  int& mDrawStart;
  int& mDrawEnd;
  // The segment as given.
  const AcGePoint3d mStart, mEnd;
  // Read once the scan begins: the drawn offset's name (plan street), the own id, the count of own
  // vertices and the own start and end points.
  CString mName;
  AcDbObjectId mSelf;
  int mOwnCount = 0;
  AcGePoint3d mOwnStart, mOwnEnd;
};
