#pragma once
// The join search of one end of a street for one offset index, one routine for both ends and for the plan
// and the 3D street (RvCvStreetChain<Street>::JoinSearch): which street (or this one) the end meets, found
// by geometry alone among the document's registered streets; the end points of the offset lines there;
// the continuation through another street's end by a copy of its vertex; and the registration with the
// street met, which cuts its own offset lines at the mouth when it draws.
//
// Offset index 1 decides: only there is a continuation undone and made, and an end it leaves free stays
// free for the higher indices. The start is walked back from its first vertex with the negative offset
// index, and its points are stored crosswise (the right one walked on the left side).
//
// The 3D street differs where kIs3D says: no messages (it has no offset names), no direction check, the
// continuations of both ends undone by the start search, a copied vertex that brings the other street's
// cross section along (appended to the catalogue and given to the last or first own vertex), and the
// widths added for a joined street of more offsets.
#include <cstdlib>
#include <type_traits>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "gegbl.h"

template <class Street>
class RvCvStreetChain<Street>::JoinSearch {
public:
  JoinSearch(Street& street, const AcDbObjectId& selfId, int index, bool atEnd)
      : mStreet(street),
        mCore(street.mCore),
        mEnd(endOf(street.mCore, atEnd)),
        mSelf(selfId),
        mIndex(index),
        mAtEnd(atEnd) {}

  // 0 for a street of fewer than two vertices, an index below 1 or outside the end lists, free-end points
  // that cannot be computed, or (3D) a registered street that cannot be opened; 1 otherwise, whether or not
  // a join was found.
  int run() {
    mStreet.assertWriteEnabled();
    if (!begin()) return 0;
    if (!walkFreeEnd()) {
      mEnd.join = RvCv::kJoinFree;
      return 0;
    }
    return scan();
  }

private:
  using EndPoint = std::conditional_t<kIs3D, AcGePoint3d, AcGePoint2d>;
  // What a candidate leaves the scan to do: go on with the next street, or stop with the end joined.
  enum class Step { kNext, kJoined };

  // The fields of one end of a street.
  struct EndFields {
    Adesk::UInt8& join;
    AcDbSoftPointerId& streetId;
    bool& continued;
    AcDbSoftPointerId& continuationStreetId;
    AcArray<EndPoint>& leftPoints;
    AcArray<EndPoint>& rightPoints;
    AcArray<int>& leftVertices;
    AcArray<int>& rightVertices;
    Adesk::Int32& direction;
  };
  static EndFields endOf(Core& c, bool atEnd) {
    if (atEnd)
      return {c.endJoin,       c.endStreetId,    c.endContinued,    c.endContinuationStreetId,
              c.leftEndPoints, c.rightEndPoints, c.leftEndVertices, c.rightEndVertices,
              c.endDirection};
    return {c.startJoin,       c.startStreetId,    c.startContinued,    c.startContinuationStreetId,
            c.leftStartPoints, c.rightStartPoints, c.leftStartVertices, c.rightStartVertices,
            c.startDirection};
  }

  // What the other street offers this end for a continuation: which of its ends meets it (startCase: its
  // start), whether that end may be continued through (mark), the index of the vertex to copy, and whether
  // the street is to be passed over (skip).
  struct Offer {
    bool matched = false;
    bool startCase = false;
    bool mark = true;
    bool skip = false;
    int from = -1;
  };

  static constexpr const ACHAR* kNoCoupledOffset = u"\nСмещения \"%s\" на примыкающем проезде нет";
  static constexpr const ACHAR* kOtherOffsetPaired =
      u"\nСопряжение различных смещений одного проеда. Проверьте правильность задания имен смещений!";

  static double tolerance() { return AcGeContext::gTol.equalPoint(); }
  static bool samePoint(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b, AcGeContext::gTol); }
  static AcGePoint3d ownPointOf(const Core& c, bool atEnd) { return atEnd ? ownEndPoint(c) : ownStartPoint(c); }
  static AcGePoint2d planOf(const AcGePoint2d& point) { return point; }
  static AcGePoint2d planOf(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }
  // A point stored whole (a plan point takes the plan position).
  static void put(AcGePoint2d& target, const AcGePoint3d& point) { target.set(point.x, point.y); }
  static void put(AcGePoint3d& target, const AcGePoint3d& point) { target = point; }

  // Sets the join unless the end is to stay free (see begin).
  void join(Adesk::UInt8 kind) {
    if (!mQuiet) mEnd.join = kind;
  }

  // The checks, the join made free (remembering whether this index may join at all) and, at index 1, the
  // continuation of an earlier search undone. False when the search answers 0.
  bool begin() {
    if (mAtEnd && mCore.vertices.length() < 2) return false;
    mCore.currentJoinStreetId = mSelf;
    if (!mAtEnd && mIndex == 1) dropStaleAdjoining(mStreet, mSelf);
    if (mCore.vertices.length() < 2) return false;
    if (!mEnd.leftPoints.isValid(mIndex) || !mEnd.rightPoints.isValid(mIndex) || mIndex < 1) return false;
    mQuiet = mEnd.join == RvCv::kJoinFree && std::abs(mIndex) > 1;
    mEnd.join = RvCv::kJoinFree;
    if (mIndex != 1) return true;
    if (kIs3D && !mAtEnd) return undoBothContinuations();
    undoContinuation();
    return true;
  }

  // Takes the copied vertex of this end off again and forgets the street met there. The plan street also
  // clears the continuation id it wrote into that street; the 3D street's own vertex gets its section back
  // unless the end continued into the street itself.
  void undoContinuation() {
    if (!mEnd.continued) return;
    if constexpr (kIs3D) {
      dropCopiedVertex(mAtEnd, AcDbObjectId(mEnd.streetId) != mSelf);
    } else {
      dropCopiedVertex(mAtEnd, false);
      AcDbObjectPointer<Street> met(mEnd.streetId, AcDb::kForWrite);
      if (met.openStatus() == Acad::eOk) {
        const bool sameEnd = samePoint(ownPointOf(met->mCore, mAtEnd), ownPointOf(mCore, mAtEnd));
        endOf(met->mCore, sameEnd ? mAtEnd : !mAtEnd).continuationStreetId.setNull();
      }
    }
    mEnd.streetId.setNull();
  }

  // The 3D street's start search at index 1 undoes the continuations of both ends, with the widths added
  // for joined streets, and clears the ids naming this street in the streets met. False when fewer than
  // two vertices are left.
  bool undoBothContinuations() {
    if constexpr (kIs3D) {
      mStreet.ClearAddedWidth();
      const bool ring = AcDbObjectId(mCore.endStreetId) == mSelf;
      dropCopiedVertex(false, true);
      dropCopiedVertex(true, !ring);
      for (const AcDbObjectId& id : {AcDbObjectId(mCore.startStreetId), AcDbObjectId(mCore.endStreetId)}) {
        if (id.isNull() || id == mSelf) continue;
        AcDbObjectPointer<Street> met;
        if (met.open(id, AcDb::kForWrite) != Acad::eOk) continue;
        for (const bool atEnd : {false, true}) {
          AcDbSoftPointerId& named = endOf(met->mCore, atEnd).continuationStreetId;
          if (AcDbObjectId(named) == mSelf) named.setNull();
        }
      }
      if (ring) mCore.startContinuationStreetId.setNull();
    }
    return mCore.vertices.length() >= 2;
  }

  // Deletes the extra vertex of an end (atEnd: the last, else the first); the 3D street's own vertex beside
  // it first gets its section back when `restoreSection`.
  void dropCopiedVertex(bool atEnd, bool restoreSection) {
    bool& continued = atEnd ? mCore.endContinued : mCore.startContinued;
    if (!continued) return;
    const int copy = atEnd ? mCore.vertices.length() - 1 : 0;
    if constexpr (kIs3D) {
      if (restoreSection) restoreContinuedSection(copy, atEnd ? copy - 1 : 1);
    }
    delete mCore.vertices[copy];
    mCore.vertices.removeAt(copy);
    continued = false;
  }

  // One step of both offset lines at vertex v with `offset` (the index, or its negative for the joined
  // start): the left line carries mLeft, the right one mRight; vl, vr and side get what the steps left.
  // False when a step fails (the right line is then not stepped).
  bool stepBoth(int v, int offset, int& vl, int& vr, int& side) {
    vl = v;
    vr = v;
    int leftSide = 1;
    side = -1;
    return mStreet.localCalcStreet(vl, mLeft, offset, leftSide, nullptr, nullptr, nullptr) == 1 &&
           mStreet.localCalcStreet(vr, mRight, offset, side, nullptr, nullptr, nullptr) == 1;
  }

  // The offset points of the index at vertex 0, left and right, along the first segment's normal.
  void firstOffsetPoints() {
    const RvRsStreetVertex& first = *mCore.vertices[0];
    const AcGeVector3d normal = rvcvgeom::leftNormal(first.getVertex(), mCore.vertices[1]->getVertex());
    mLeft = first.getVertexOffset(normal, first.getWidth(mIndex, 1));
    mRight = first.getVertexOffset(-normal, first.getWidth(mIndex, -1));
  }

  // The end's plan point and its points as a free end: the end's walked from vertex 0 over every vertex,
  // the start's over vertex 0. The free end of a 3D street keeps the elevations stored before. False when a
  // step fails.
  bool walkFreeEnd() {
    const AcGePoint3d at = mAtEnd ? ownEndPoint(mCore) : planPointAt(mCore, 0);
    mPoint.set(at.x, at.y);
    if (mAtEnd) firstOffsetPoints();
    const int last = mAtEnd ? mCore.vertices.length() : 1;
    for (int v = mAtEnd ? 1 : 0; v < last; ++v) {
      int vl = 0, vr = 0, side = 0;
      if (!stepBoth(v, mIndex, vl, vr, side)) return false;
    }
    if (mAtEnd) {
      setPlan(mEnd.leftPoints[mIndex], mLeft);
      setPlan(mEnd.rightPoints[mIndex], mRight);
    } else {
      put(mEnd.leftPoints[mIndex], mLeft);
      put(mEnd.rightPoints[mIndex], mRight);
    }
    return true;
  }

  // The registered streets in order, the list read afresh at every step; a street of the other kind is
  // passed over. The plan street passes over a street it cannot open; the 3D street stops there (0).
  int scan() {
    for (int i = 0; i < rvcvStreetDocData().allStreetIds.length(); ++i) {
      const AcDbObjectId h = rvcvStreetDocData().allStreetIds[i];
      if (h == mSelf) {
        int segment = mAtEnd ? 0 : 1;
        if (isCandidate(mStreet, h, segment) && joinSelf(segment) == Step::kJoined) return 1;
        continue;
      }
      AcDbObjectPointer<Street> other;
      const Acad::ErrorStatus es = other.open(h, AcDb::kForWrite);
      if constexpr (kIs3D) {
        if (es == Acad::eNotThatKindOfClass) continue;
        if (es != Acad::eOk) return 0;
        if (!mAtEnd && other->mCore.vertices.isEmpty()) continue;
      } else if (es != Acad::eOk) {
        continue;
      }
      int segment = 0;
      if (isCandidate(*other.object(), h, segment) && joinOther(other, h) == Step::kJoined) return 1;
    }
    return 1;
  }

  // A street is a candidate when the end's point lies on its axis, or when this end already continues
  // into it (at the end: above index 1). `segment` is the axis piece distanceTo found.
  bool isCandidate(const Street& tested, const AcDbObjectId& h, int& segment) const {
    const double d = tested.distanceTo(mPoint, segment);
    if (d >= 0.0 && d < tolerance()) return true;
    return mEnd.continued && (!mAtEnd || std::abs(mIndex) > 1) && AcDbObjectId(mEnd.streetId) == h;
  }

  // The end on the street's own axis. The end must lie before the last piece (the plan street counts the
  // pieces from its first own vertex, the 3D street by vertex index), the start beyond the first.
  Step joinSelf(int segment) {
    if (mAtEnd ? segment >= lastOwnSegment() : segment < 2) return Step::kNext;
    join(RvCv::kJoinSelf);
    if (!selfJoinAllowed()) {
      mEnd.join = RvCv::kJoinFree;
      return Step::kNext;
    }
    mEnd.streetId = mSelf;
    if (mAtEnd && !continueRing()) return Step::kNext;
    if (!walkJoined(true)) {
      mEnd.join = RvCv::kJoinFree;
      // The plan street takes the copy of a ring off again; the 3D street keeps it.
      if (!kIs3D && mAtEnd) dropCopiedVertex(true, false);
      return Step::kNext;
    }
    if (!kIs3D && !mAtEnd && ranWrongWay()) mEnd.join = RvCv::kJoinFree;
    storeJoinedEnd();
    addAdjoiningOnce(mStreet, mSelf);
    mCore.currentJoinStreetId = mSelf;
    if constexpr (kIs3D) {
      // The start is checked with offset index 2, whatever the index searched.
      const bool crosses =
          mAtEnd ? !mStreet.isClosed() && !mCore.endContinued && crossesOver(mStreet, mIndex) : crossesOver(mStreet, 2);
      if (crosses) mEnd.join = RvCv::kJoinFree;
    } else if (mEnd.join != RvCv::kJoinFree) {
      reportCouplings(mStreet, true);
    }
    return Step::kJoined;
  }

  int lastOwnSegment() const {
    if constexpr (kIs3D) return mCore.vertices.length() - 1;
    else return mCore.vertices.length() - (mCore.endContinued ? 1 : 0) - (mCore.startContinued ? 1 : 0) - 1;
  }

  // The end joins the street itself only at index 1 without an extra end vertex, or where index 1 found
  // that join; a start never on a ring, whose end search carries it on through the start.
  bool selfJoinAllowed() const {
    if (!mAtEnd) return !samePoint(ownStartPoint(mCore), ownEndPoint(mCore));
    return (!mCore.endContinued && mIndex < 2) || AcDbObjectId(mCore.endStreetId) == mSelf;
  }

  // A ring (the own start at the own end, no extra end vertex yet): the copy of vertex 1 appended carries
  // the offsets on through the start. False, the end free and the ring's ids cleared, when the start is
  // joined or the copy is refused.
  bool continueRing() {
    if (mCore.endContinued || !samePoint(ownStartPoint(mCore), ownEndPoint(mCore))) return true;
    mCore.endContinued = true;
    mCore.startContinuationStreetId = mSelf;
    RvRsStreetVertex* copy = mCore.vertices[1]->clone();
    if constexpr (kIs3D) copy->setOwnerDbObject(&mStreet);
    if (mCore.startJoin != RvCv::kJoinFree || mStreet.appendVertex(copy) != 1) {
      delete copy;
      mCore.endJoin = RvCv::kJoinFree;
      mCore.endContinued = false;
      mCore.startContinuationStreetId.setNull();
      mCore.endContinuationStreetId.setNull();
      return false;
    }
    // The append freed the end; the ring joins itself.
    join(RvCv::kJoinSelf);
    mCore.startContinuationPoint = axisPointOf(mStreet, true);
    return true;
  }

  // The end on another street (open for write here): the join, the continuation through that street at
  // index 1, the offset lines walked again with the join, and this street registered with it.
  Step joinOther(AcDbObjectPointer<Street>& other, const AcDbObjectId& h) {
    join(RvCv::kJoinStreet);
    if ((mEnd.continued || mIndex > 1) && AcDbObjectId(mEnd.streetId) != h) {
      mEnd.join = RvCv::kJoinFree;
      return Step::kNext;
    }
    mEnd.streetId = h;
    if (mAtEnd) firstOffsetPoints();
    mWrote = 0;
    mSectioned = false;
    if (!continueThrough(other, h)) return Step::kNext;
    const bool walked = walkJoined(false);
    if (!walked) {
      mEnd.join = RvCv::kJoinFree;
      dropCopiedVertex(mAtEnd, mSectioned);
    } else if (!kIs3D && !mAtEnd && ranWrongWay()) {
      mEnd.join = RvCv::kJoinFree;
      dropCopiedVertex(false, false);
    }
    // The plan street keeps the start points it walked even when the street met no longer opens.
    if (walked && !kIs3D && !mAtEnd) storeJoinedEnd();
    if (other.open(h, AcDb::kForWrite) != Acad::eOk) return Step::kNext;
    // A dropped candidate keeps nothing of this search.
    if (!mEnd.continued) forgetContinuation(other->mCore);
    if (!walked) return Step::kNext;
    if constexpr (kIs3D) {
      if (!mEnd.continued) mStreet.AddWidth(other->getWidthNum() - mStreet.getWidthNum());
    }
    if (kIs3D || mAtEnd) storeJoinedEnd();
    if (!kIs3D && mAtEnd && mEnd.join != RvCv::kJoinFree) reportCouplings(*other.object(), false);
    if (!mEnd.continued && crossesOver(*other.object(), mIndex)) {
      mEnd.join = RvCv::kJoinFree;
      return Step::kNext;
    }
    // The end search puts this street last in the other street's list, the start search adds it once.
    if (mAtEnd) {
      other->removeSoftPtrIdStreets(mSelf);
      other->appendSoftPtrIdStreets(mSelf);
    } else {
      addAdjoiningOnce(*other.object(), mSelf);
    }
    mCore.currentJoinStreetId = mSelf;
    if (!kIs3D && !mAtEnd && mEnd.join != RvCv::kJoinFree) reportCouplings(*other.object(), false);
    return Step::kJoined;
  }

  // At index 1, an end without an extra vertex that meets the other street's start or end continues
  // through it by a copy of the other street's vertex next to that end. Closes the other street; false when
  // the scan is to go on with the next street.
  bool continueThrough(AcDbObjectPointer<Street>& other, const AcDbObjectId& h) {
    if (mEnd.continued || mIndex != 1) {
      if (mEnd.continued && !mAtEnd) mEnd.join = RvCv::kJoinFree;
      other.close();
      return true;
    }
    Core& o = other->mCore;
    const Offer offer = offerOf(o, h);
    if (offer.skip) return false;
    RvRsStreetVertex* copy =
        offer.matched && o.vertices.isValid(offer.from) ? o.vertices[offer.from]->clone() : nullptr;
    // The own vertex beside the copy, and its section before the continuation.
    const int own = mAtEnd ? mCore.vertices.length() - 1 : 0;
    int ownSection = 0;
    if constexpr (kIs3D) {
      ownSection = mCore.vertices[own]->getSectionIndex();
      if (offer.mark && copy != nullptr) {
        endOf(o, !offer.startCase).continuationStreetId = mSelf;
        takeContinuedSection(*other.object(), *copy, own);
        mSectioned = true;
      }
    }
    other.close();
    if (!offer.matched) return true;
    if constexpr (!kIs3D) {
      if (copy != nullptr) fitWidthCount(*copy, mCore.vertices[0]->WidthNum());
    }
    mEnd.continued = true;
    const auto take = [this](RvRsStreetVertex* vertex) {
      return (mAtEnd ? mStreet.appendVertex(vertex) : mStreet.addVertexStart(vertex)) == 1;
    };
    const auto refused = [this, own, ownSection] { giveBackSection(own, ownSection); };
    return takeContinuation(mStreet, other, h, mAtEnd, copy, offer.mark, offer.startCase, mWrote, take, refused);
  }

  // The other street's start, then its end, tried at this end's own point: the end search takes the first
  // that meets it, the start search both in turn (the later wins).
  Offer offerOf(Core& o, const AcDbObjectId& h) {
    Offer offer;
    const AcGePoint3d here = ownPointOf(mCore, mAtEnd);
    if (samePoint(ownStartPoint(o), here)) offerEnd(o, false, h, offer);
    const bool tryEnd = mAtEnd ? !offer.matched : !offer.skip;
    if (tryEnd && samePoint(ownEndPoint(o), here)) offerEnd(o, true, h, offer);
    return offer;
  }

  // The other street's end (metAtEnd) or start meets this end. An end continued already offers nothing
  // (this end stays free, and the street is passed over when this end names it as continuing through it);
  // the plan street writes its id into a free end at once, the 3D street once the copy is made.
  void offerEnd(Core& o, bool metAtEnd, const AcDbObjectId& h, Offer& offer) {
    EndFields met = endOf(o, metAtEnd);
    offer.matched = true;
    offer.startCase = !metAtEnd;
    const bool free = mayContinueThrough(met);
    offer.mark = offer.mark && free;
    if (met.continued) {
      mEnd.join = RvCv::kJoinFree;
      offer.mark = false;
      offer.skip = AcDbObjectId(mEnd.continuationStreetId) == h;
    } else if (!kIs3D && offer.mark) {
      met.continuationStreetId = mSelf;
    }
    offer.from = metAtEnd ? std::abs(numVerts(o) - 2) : 1;
  }

  // A free end of the other street may be continued through; the 3D street also frees and takes an end
  // that joins this street.
  bool mayContinueThrough(EndFields& met) const {
    if constexpr (kIs3D) {
      if (met.join == RvCv::kJoinStreet && AcDbObjectId(met.streetId) == mSelf) {
        met.join = RvCv::kJoinFree;
        return true;
      }
    }
    return met.join == RvCv::kJoinFree;
  }

  // Both offset lines walked again up to the joined end: the end's from vertex 0 (self) or 1 to the last
  // own vertex, the start's over vertex 0 (and vertex 1 after an extra start vertex) with the negative
  // index from the origin, the start becoming joined to a street once its extra vertex is walked. The
  // plan street's end lines must not run past each other. False when that fails or a step does.
  bool walkJoined(bool self) {
    if (!mAtEnd) {
      const bool again = !self && mCore.startContinued;
      mLeft = mRight = AcGePoint3d::kOrigin;
      for (int v = 0; v <= (again ? 1 : 0); ++v) {
        if (!stepBoth(v, -mIndex, mVl, mVr, mSide)) return false;
        if (again && v == 0) mCore.startJoin = RvCv::kJoinStreet;
      }
      return true;
    }
    if (self) mLeft = mRight = AcGePoint3d::kOrigin;
    const int last = mCore.vertices.length() - (mCore.endContinued ? 1 : 0);
    for (int v = self ? 0 : 1; v < last; ++v)
      if (!stepBoth(v, mIndex, mVl, mVr, mSide)) return false;
    return kIs3D || !ranWrongWay();
  }

  // The plan street's direction check on what the last pair of steps left: the lines ran past each other.
  bool ranWrongWay() const {
    const int first = mAtEnd ? mVl : mVr, second = mAtEnd ? mVr : mVl;
    return (mSide == 1 && first < second) || (mSide == -1 && second < first);
  }

  // The joined end's points of the index (the start's crosswise), the vertex indices and the side the last
  // pair of steps left.
  void storeJoinedEnd() {
    put(mEnd.leftPoints[mIndex], mAtEnd ? mLeft : mRight);
    put(mEnd.rightPoints[mIndex], mAtEnd ? mRight : mLeft);
    if (mEnd.leftVertices.isValid(mIndex)) mEnd.leftVertices[mIndex] = mVl;
    if (mEnd.rightVertices.isValid(mIndex)) mEnd.rightVertices[mIndex] = mVr;
    mEnd.direction = mSide;
  }

  // Whether the stored end points of the index lie with the right one on one side's offset line k of `met`
  // and the left one off it: the end's lines cross over into the street met.
  bool crossesOver(const Street& met, int k) const {
    const double tol = tolerance();
    const AcGePoint2d left = planOf(mEnd.leftPoints[mIndex]), right = planOf(mEnd.rightPoints[mIndex]);
    for (const int side : {1, -1})
      if (met.distanceToOffset(right, side, k) < tol && met.distanceToOffset(left, side, k) > tol) return true;
    return false;
  }

  // Clears the continuation id this search wrote into the street met (1 its start's, 2 its end's).
  void forgetContinuation(Core& met) const {
    if (mWrote == 1) met.startContinuationStreetId.setNull();
    if (mWrote == 2) met.endContinuationStreetId.setNull();
  }

  // The plan street's messages: M1 for each offset whose coupling name `met` has no offset of; with `self`,
  // M2 for each that pairs an offset of another index.
  void reportCouplings(const Street& met, bool self) const {
    if constexpr (!kIs3D) {
      const int n = mStreet.getWidthNum();
      for (int j = 0; j < n; ++j) {
        const CString coupling = mStreet.getNameOffsetCoupling(j);
        if (!met.hasName(coupling)) acutPrintf(kNoCoupledOffset, coupling.GetString());
        else if (self && met.getIndexOffsetByName(coupling) != j) acutPrintf(kOtherOffsetPaired);
      }
    }
  }

  // A copied plan vertex brought to `count` offsets: extra width pairs dropped from the end, missing ones
  // appended with the distances of its last offset.
  static void fitWidthCount(RvRsStreetVertex& vertex, int count) {
    while (vertex.WidthNum() > count && vertex.WidthNum() > 0) vertex.removeWidthAt(std::abs(vertex.WidthNum() - 1));
    while (vertex.WidthNum() < count) {
      const int last = vertex.WidthNum() - 1;
      const int before = vertex.WidthNum();
      vertex.appendWidth(vertex.getWidth(last, 1), vertex.getWidth(last, -1));
      if (vertex.WidthNum() == before) break;
    }
  }

  // The 3D copy made for a continuation into the other street: owned by this street, with the section
  // index of the own vertex at `real`, which takes a copy of the other street's section of the copied
  // vertex (appended to this street's catalogue).
  void takeContinuedSection(const Street& other, RvRsStreetVertex& copy, int real) {
    if constexpr (kIs3D) {
      copy.setOwnerDbObject(&mStreet);
      const int theirs = copy.getSectionIndex();
      copy.setSectionIndex(mCore.vertices[real]->getSectionIndex());
      const RvRsStreetSection& source = other.catalogue();
      if (theirs >= 0 && theirs < source.numSections())
        mCore.vertices[real]->setSectionIndex(mStreet.mSection.appendSection(source.getSectionAt(theirs)));
    }
  }

  // The copied 3D vertex at `copy` gives its section back to the own vertex at `real`; the section that
  // vertex took leaves the catalogue when it was the last one and no other vertex uses it.
  void restoreContinuedSection(int copy, int real) {
    if constexpr (kIs3D) {
      if (!mCore.vertices.isValid(copy) || !mCore.vertices.isValid(real)) return;
      RvRsStreetSection& catalogue = mStreet.mSection;
      const int e = mCore.vertices[real]->getSectionIndex();
      bool used = false;
      for (int i = 0; i < mCore.vertices.length(); ++i)
        if (i != copy && i != real && mCore.vertices[i]->getSectionIndex() == e) used = true;
      if (!used && e >= 0 && e == catalogue.numSections() - 1 && e > 0) catalogue.removeSectionAt(e);
      mCore.vertices[real]->setSectionIndex(mCore.vertices[copy]->getSectionIndex());
    }
  }

  // A refused 3D copy leaves nothing of the other street's section with the own vertex at `own`.
  void giveBackSection(int own, int ownSection) {
    if constexpr (kIs3D) {
      if (!mSectioned) return;
      RvRsStreetSection& catalogue = mStreet.mSection;
      const int taken = mCore.vertices[own]->getSectionIndex();
      mCore.vertices[own]->setSectionIndex(ownSection);
      if (taken != ownSection && taken == catalogue.numSections() - 1) catalogue.removeSectionAt(taken);
      mSectioned = false;
    }
  }

  Street& mStreet;
  Core& mCore;
  EndFields mEnd;
  const AcDbObjectId mSelf;
  const int mIndex;
  const bool mAtEnd;
  // While set, the search does not make this end joined: index 1 left it free.
  bool mQuiet = false;
  // The end's plan point, tested against the axes of the streets.
  AcGePoint2d mPoint;
  // The offset points the steps carry, and the vertex indices and side the last pair of steps left.
  AcGePoint3d mLeft, mRight;
  int mVl = 0, mVr = 0, mSide = 0;
  // The continuation id written into the street met (1 its start's, 2 its end's); whether the own vertex
  // took that street's section (3D).
  int mWrote = 0;
  bool mSectioned = false;
};
