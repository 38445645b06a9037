// The plan street's join searches: for one offset index, which street (or this one) an end meets, found
// by geometry alone among the document's registered streets; the end points of the offset lines there;
// the continuation through another street's end by a copy of its vertex; and the registration with the
// street met, which cuts its own offset lines at the mouth when it draws.
//
// Offset index 1 decides: only there is a continuation undone and made, and an end it leaves free stays
// free for the higher indices.
#include <cstdlib>
#include <memory>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "RvDbStreet.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "gegbl.h"

using namespace rvcvgeom;

namespace rvcvstreetsearch {

double searchTolerance() { return AcGeContext::gTol.equalPoint(); }

bool samePoint(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b, AcGeContext::gTol); }

// The street's own offset points of offset k at vertex 0, left and right, along the first segment's
// normal.
void firstOffsetPoints(const RvCvStreetCore<AcGePoint2d>& c, int k, AcGePoint3d& left, AcGePoint3d& right) {
  const RvRsStreetVertex& first = *c.vertices[0];
  const AcGeVector3d normal = leftNormal(first.getVertex(), c.vertices[1]->getVertex());
  left = first.getVertexOffset(normal, first.getWidth(k, 1));
  right = first.getVertexOffset(-normal, first.getWidth(k, -1));
}

// A copied vertex brought to `count` offsets: extra width pairs dropped from the end, missing ones
// appended with the distances of its last offset.
void fitWidthCount(RvRsStreetVertex& vertex, int count) {
  while (vertex.WidthNum() > count && vertex.WidthNum() > 0) vertex.removeWidthAt(std::abs(vertex.WidthNum() - 1));
  while (vertex.WidthNum() < count) {
    const int last = vertex.WidthNum() - 1;
    const int before = vertex.WidthNum();
    vertex.appendWidth(vertex.getWidth(last, 1), vertex.getWidth(last, -1));
    if (vertex.WidthNum() == before) break;
  }
}

void setPlan(AcGePoint2d& target, const AcGePoint3d& p) { target.set(p.x, p.y); }

// Clears the continuation id a search wrote into the street met (1 its start's, 2 its end's).
template <class Core>
void forgetContinuation(Core& met, int wrote) {
  if (wrote == 1) met.startContinuationStreetId.setNull();
  if (wrote == 2) met.endContinuationStreetId.setNull();
}

}  // namespace rvcvstreetsearch

using namespace rvcvstreetsearch;

namespace {

constexpr const ACHAR* kNoCoupledOffset = u"\nСмещения \"%s\" на примыкающем проезде нет";
constexpr const ACHAR* kOtherOffsetPaired =
    u"\nСопряжение различных смещений одного проеда. Проверьте правильность задания имен смещений!";

}  // namespace

// M1 for each offset whose coupling name `met` has no offset of; with `self`, M2 for each that pairs an
// offset of another index.
static void reportCouplings(const RvDbStreet& street, const RvDbStreet& met, bool self) {
  const int n = street.getWidthNum();
  for (int j = 0; j < n; ++j) {
    const CString coupling = street.getNameOffsetCoupling(j);
    if (!met.hasName(coupling))
      acutPrintf(kNoCoupledOffset, coupling.GetString());
    else if (self && met.getIndexOffsetByName(coupling) != j)
      acutPrintf(kOtherOffsetPaired);
  }
}

int RvDbStreet::findIntersectionEnd(const AcDbObjectId& selfId, int index) {
  assertWriteEnabled();
  RvCvStreetCore<AcGePoint2d>& c = mCore;
  if (c.vertices.length() < 2) return 0;
  c.currentJoinStreetId = selfId;
  if (!c.leftEndPoints.isValid(index) || !c.rightEndPoints.isValid(index) || index < 1) return 0;
  const bool quiet = c.endJoin == RvCv::kJoinFree && std::abs(index) > 1;
  c.endJoin = RvCv::kJoinFree;
  const auto join = [&](Adesk::UInt8 kind) {
    if (!quiet) c.endJoin = kind;
  };
  const auto dropCopiedEnd = [&] {
    if (!c.endContinued) return;
    delete c.vertices.last();
    c.vertices.removeLast();
    c.endContinued = false;
  };

  if (index == 1 && c.endContinued) {
    dropCopiedEnd();
    AcDbObjectPointer<RvDbStreet> met(c.endStreetId, AcDb::kForWrite);
    if (met.openStatus() == Acad::eOk) {
      if (samePoint(RvCvPlanChain::ownEndPoint(met->mCore), RvCvPlanChain::ownEndPoint(c)))
        met->mCore.endContinuationStreetId.setNull();
      else
        met->mCore.startContinuationStreetId.setNull();
    }
    c.endStreetId.setNull();
  }

  const int own = c.vertices.length() - (c.endContinued ? 1 : 0);
  const AcGePoint3d end = RvCvPlanChain::planPointAt(c, own - 1);
  const AcGePoint2d endPoint(end.x, end.y);
  AcGePoint3d left, right;
  firstOffsetPoints(c, index, left, right);
  for (int v = 1; v < c.vertices.length(); ++v) {
    int vl = v, sl = 1, vr = v, sr = -1;
    if (localCalcStreet(vl, left, index, sl, nullptr, nullptr, nullptr) != 1 ||
        localCalcStreet(vr, right, index, sr, nullptr, nullptr, nullptr) != 1) {
      c.endJoin = RvCv::kJoinFree;
      return 0;
    }
  }
  setPlan(c.leftEndPoints[index], left);
  setPlan(c.rightEndPoints[index], right);

  // Offset lines of the end as the join gives them; false when they cannot be computed or run the wrong
  // way (a continuation vertex made is then taken off again).
  int vl = 0, vr = 0, side = 0;
  const auto joinedLines = [&](int from, int to) {
    bool ok = true;
    for (int v = from; v < to; ++v) {
      vl = v;
      vr = v;
      int sl = 1;
      side = -1;
      if (localCalcStreet(vl, left, index, sl, nullptr, nullptr, nullptr) != 1 ||
          localCalcStreet(vr, right, index, side, nullptr, nullptr, nullptr) != 1) {
        ok = false;
        break;
      }
    }
    if (ok && ((side == 1 && vl < vr) || (side == -1 && vr < vl))) ok = false;
    if (!ok) {
      c.endJoin = RvCv::kJoinFree;
      dropCopiedEnd();
    }
    return ok;
  };
  const auto storeEnd = [&] {
    setPlan(c.leftEndPoints[index], left);
    setPlan(c.rightEndPoints[index], right);
    if (c.leftEndVertices.isValid(index)) c.leftEndVertices[index] = vl;
    if (c.rightEndVertices.isValid(index)) c.rightEndVertices[index] = vr;
    c.endDirection = side;
  };

  const double tol = searchTolerance();
  for (int i = 0; i < rvcvStreetDocData().allStreetIds.length(); ++i) {
    const AcDbObjectId h = rvcvStreetDocData().allStreetIds[i];
    const bool self = h == selfId;
    AcDbObjectPointer<RvDbStreet> other;
    if (!self && other.open(h, AcDb::kForWrite) != Acad::eOk) continue;
    const RvDbStreet& tested = self ? *this : *other.object();
    int segment = 0;
    const double d = tested.distanceTo(endPoint, segment);
    const bool candidate =
        (d >= 0.0 && d < tol) || (c.endContinued && std::abs(index) > 1 && AcDbObjectId(c.endStreetId) == h);
    if (!candidate) continue;

    if (self) {
      const int own = c.vertices.length() - (c.endContinued ? 1 : 0) - (c.startContinued ? 1 : 0) - 1;
      if (segment >= own) continue;
      join(RvCv::kJoinSelf);
      if (!((!c.endContinued && index < 2) || AcDbObjectId(c.endStreetId) == selfId)) {
        c.endJoin = RvCv::kJoinFree;
        continue;
      }
      c.endStreetId = selfId;
      if (!c.endContinued && samePoint(RvCvPlanChain::ownStartPoint(c), RvCvPlanChain::ownEndPoint(c))) {
        // A ring: the copy of vertex 1 carries the offsets on through the start.
        c.endContinued = true;
        c.startContinuationStreetId = selfId;
        RvRsStreetVertex* copy = c.vertices[1]->clone();
        if (c.startJoin != RvCv::kJoinFree || appendVertex(copy) != 1) {
          delete copy;
          c.endJoin = RvCv::kJoinFree;
          c.endContinued = false;
          c.startContinuationStreetId.setNull();
          c.endContinuationStreetId.setNull();
          continue;
        }
        // The append freed the end; the ring joins itself.
        join(RvCv::kJoinSelf);
        c.startContinuationPoint = RvCvPlanChain::axisPointOf(*this, true);
      }
      left = right = AcGePoint3d::kOrigin;
      if (!joinedLines(0, c.vertices.length() - (c.endContinued ? 1 : 0))) continue;
      storeEnd();
      RvCvPlanChain::addAdjoiningOnce(*this, selfId);
      c.currentJoinStreetId = selfId;
      if (c.endJoin != RvCv::kJoinFree) reportCouplings(*this, *this, true);
      return 1;
    }

    join(RvCv::kJoinStreet);
    if ((c.endContinued || index > 1) && AcDbObjectId(c.endStreetId) != h) {
      c.endJoin = RvCv::kJoinFree;
      continue;
    }
    c.endStreetId = h;
    firstOffsetPoints(c, index, left, right);
    // The continuation id this search writes into the street met: 1 its start's, 2 its end's.
    int wrote = 0;
    if (!c.endContinued && index == 1) {
      RvCvStreetCore<AcGePoint2d>& o = other->mCore;
      const AcGePoint3d here = RvCvPlanChain::ownEndPoint(c);
      const bool startCase = samePoint(RvCvPlanChain::ownStartPoint(o), here);
      const bool endCase = !startCase && samePoint(RvCvPlanChain::ownEndPoint(o), here);
      if (startCase || endCase) {
        c.endContinued = true;
        bool mark = false;
        bool skip = false;
        RvRsStreetVertex* copy = nullptr;
        const bool metContinued = startCase ? o.startContinued : o.endContinued;
        mark = (startCase ? o.startJoin : o.endJoin) == RvCv::kJoinFree;
        if (!metContinued) {
          if (mark) (startCase ? o.startContinuationStreetId : o.endContinuationStreetId) = selfId;
        } else {
          c.endJoin = RvCv::kJoinFree;
          c.endContinued = false;
          mark = false;
          skip = AcDbObjectId(c.endContinuationStreetId) == h;
        }
        if (skip) continue;
        if (startCase) {
          if (o.vertices.length() > 1) copy = o.vertices[1]->clone();
        } else {
          const int m = o.vertices.length() - (o.endContinued ? 1 : 0);
          if (o.vertices.isValid(std::abs(m - 2))) copy = o.vertices[std::abs(m - 2)]->clone();
        }
        other.close();
        if (copy != nullptr) fitWidthCount(*copy, c.vertices[0]->WidthNum());
        if (!RvCvPlanChain::takeContinuation(
                *this, other, h, true, copy, mark, startCase, wrote,
                [this](RvRsStreetVertex* v) { return appendVertex(v) == 1; }, [] {}))
          continue;
      } else {
        other.close();
      }
    } else {
      other.close();
    }
    const bool ok = joinedLines(1, c.vertices.length() - (c.endContinued ? 1 : 0));
    if (other.open(h, AcDb::kForWrite) != Acad::eOk) continue;
    if (!ok) {
      // A dropped candidate keeps nothing of this search.
      forgetContinuation(other->mCore, wrote);
      continue;
    }
    storeEnd();
    if (c.endJoin != RvCv::kJoinFree) reportCouplings(*this, *other.object(), false);
    if (!c.endContinued) {
      const AcGePoint2d l(left.x, left.y), r(right.x, right.y);
      const bool leftWrong = other->distanceToOffset(r, 1, index) < tol && other->distanceToOffset(l, 1, index) > tol;
      const bool rightWrong = other->distanceToOffset(r, -1, index) < tol && other->distanceToOffset(l, -1, index) > tol;
      if (leftWrong || rightWrong) {
        c.endJoin = RvCv::kJoinFree;
        continue;
      }
    }
    other->removeSoftPtrIdStreets(selfId);
    other->appendSoftPtrIdStreets(selfId);
    c.currentJoinStreetId = selfId;
    return 1;
  }
  return 1;
}

int RvDbStreet::findIntersectionStart(const AcDbObjectId& selfId, int index) {
  assertWriteEnabled();
  RvCvStreetCore<AcGePoint2d>& c = mCore;
  c.currentJoinStreetId = selfId;
  if (index == 1) RvCvPlanChain::dropStaleAdjoining(*this, selfId);
  if (c.vertices.length() < 2) return 0;
  if (!c.leftStartPoints.isValid(index) || !c.rightStartPoints.isValid(index) || index < 1) return 0;
  const bool quiet = c.startJoin == RvCv::kJoinFree && std::abs(index) > 1;
  c.startJoin = RvCv::kJoinFree;
  const auto join = [&](Adesk::UInt8 kind) {
    if (!quiet) c.startJoin = kind;
  };
  const auto dropCopiedStart = [&] {
    if (!c.startContinued) return;
    delete c.vertices.first();
    c.vertices.removeAt(0);
    c.startContinued = false;
  };

  if (index == 1 && c.startContinued) {
    dropCopiedStart();
    AcDbObjectPointer<RvDbStreet> met(c.startStreetId, AcDb::kForWrite);
    if (met.openStatus() == Acad::eOk) {
      if (samePoint(RvCvPlanChain::ownStartPoint(met->mCore), RvCvPlanChain::ownStartPoint(c)))
        met->mCore.startContinuationStreetId.setNull();
      else
        met->mCore.endContinuationStreetId.setNull();
    }
    c.startStreetId.setNull();
  }

  const AcGePoint3d start = RvCvPlanChain::planPointAt(c, 0);
  const AcGePoint2d startPoint(start.x, start.y);
  AcGePoint3d left, right;
  {
    int vl = 0, sl = 1, vr = 0, sr = -1;
    if (localCalcStreet(vl, left, index, sl, nullptr, nullptr, nullptr) != 1 ||
        localCalcStreet(vr, right, index, sr, nullptr, nullptr, nullptr) != 1) {
      c.startJoin = RvCv::kJoinFree;
      return 0;
    }
  }
  setPlan(c.leftStartPoints[index], left);
  setPlan(c.rightStartPoints[index], right);

  // The joined start's pair of steps (walked backwards, offset index -index); the points are stored
  // crosswise, the right one walked on the left side. False when a step fails.
  int vl = 0, vr = 0, side = 0;
  const auto joinedStart = [&](bool again) {
    left = right = AcGePoint3d::kOrigin;
    for (int v = 0; v <= (again ? 1 : 0); ++v) {
      vl = v;
      vr = v;
      int sl = 1;
      side = -1;
      if (localCalcStreet(vl, left, -index, sl, nullptr, nullptr, nullptr) != 1 ||
          localCalcStreet(vr, right, -index, side, nullptr, nullptr, nullptr) != 1)
        return false;
      if (again && v == 0) c.startJoin = RvCv::kJoinStreet;
    }
    return true;
  };
  const auto wrongWay = [&] { return (side == 1 && vr < vl) || (side == -1 && vl < vr); };
  const auto storeStart = [&] {
    setPlan(c.leftStartPoints[index], right);
    setPlan(c.rightStartPoints[index], left);
    if (c.leftStartVertices.isValid(index)) c.leftStartVertices[index] = vl;
    if (c.rightStartVertices.isValid(index)) c.rightStartVertices[index] = vr;
    c.startDirection = side;
  };

  const double tol = searchTolerance();
  for (int i = 0; i < rvcvStreetDocData().allStreetIds.length(); ++i) {
    const AcDbObjectId h = rvcvStreetDocData().allStreetIds[i];
    const bool self = h == selfId;
    AcDbObjectPointer<RvDbStreet> other;
    if (!self && other.open(h, AcDb::kForWrite) != Acad::eOk) continue;
    const RvDbStreet& tested = self ? *this : *other.object();
    int segment = self ? 1 : 0;
    const double d = tested.distanceTo(startPoint, segment);
    const bool candidate = (d >= 0.0 && d < tol) || (c.startContinued && AcDbObjectId(c.startStreetId) == h);
    if (!candidate) continue;

    if (self) {
      if (segment < 2) continue;
      join(RvCv::kJoinSelf);
      if (samePoint(RvCvPlanChain::ownStartPoint(c), RvCvPlanChain::ownEndPoint(c))) {
        // A ring: its end search carries it on through the start.
        c.startJoin = RvCv::kJoinFree;
        continue;
      }
      c.startStreetId = selfId;
      if (!joinedStart(false)) {
        c.startJoin = RvCv::kJoinFree;
        continue;
      }
      if (wrongWay()) c.startJoin = RvCv::kJoinFree;
      storeStart();
      RvCvPlanChain::addAdjoiningOnce(*this, selfId);
      c.currentJoinStreetId = selfId;
      if (c.startJoin != RvCv::kJoinFree) reportCouplings(*this, *this, true);
      return 1;
    }

    join(RvCv::kJoinStreet);
    if ((c.startContinued || index > 1) && AcDbObjectId(c.startStreetId) != h) {
      c.startJoin = RvCv::kJoinFree;
      continue;
    }
    c.startStreetId = h;
    int wrote = 0;
    bool startCase = false;
    if (c.startContinued) {
      c.startJoin = RvCv::kJoinFree;
      other.close();
    } else if (index == 1) {
      RvCvStreetCore<AcGePoint2d>& o = other->mCore;
      const AcGePoint3d here = RvCvPlanChain::ownStartPoint(c);
      bool mark = true, skip = false, matched = false;
      RvRsStreetVertex* copy = nullptr;
      // The other street's start, then its end, at this start: the later match wins.
      if (samePoint(RvCvPlanChain::ownStartPoint(o), here)) {
        matched = startCase = true;
        mark = o.startJoin == RvCv::kJoinFree;
        if (!o.startContinued) {
          if (mark) o.startContinuationStreetId = selfId;
        } else {
          c.startJoin = RvCv::kJoinFree;
          mark = false;
          skip = AcDbObjectId(c.startContinuationStreetId) == h;
        }
        if (!skip && o.vertices.length() > 1) copy = o.vertices[1]->clone();
      }
      if (!skip && samePoint(RvCvPlanChain::ownEndPoint(o), here)) {
        matched = true;
        startCase = false;
        if (o.endJoin != RvCv::kJoinFree) mark = false;
        if (!o.endContinued) {
          if (mark) o.endContinuationStreetId = selfId;
        } else {
          c.startJoin = RvCv::kJoinFree;
          mark = false;
          skip = AcDbObjectId(c.startContinuationStreetId) == h;
        }
        delete copy;
        copy = nullptr;
        const int m = o.vertices.length() - (o.endContinued ? 1 : 0);
        if (!skip && o.vertices.isValid(std::abs(m - 2))) copy = o.vertices[std::abs(m - 2)]->clone();
      }
      if (skip) {
        delete copy;
        continue;
      }
      other.close();
      if (matched) {
        c.startContinued = true;
        if (copy != nullptr) fitWidthCount(*copy, c.vertices[0]->WidthNum());
        if (!RvCvPlanChain::takeContinuation(
                *this, other, h, false, copy, mark, startCase, wrote,
                [this](RvRsStreetVertex* v) { return addVertexStart(v) == 1; }, [] {}))
          continue;
      }
    } else {
      other.close();
    }
    if (!joinedStart(c.startContinued)) {
      c.startJoin = RvCv::kJoinFree;
      dropCopiedStart();
      if (other.open(h, AcDb::kForWrite) == Acad::eOk) forgetContinuation(other->mCore, wrote);
      continue;
    }
    if (wrongWay()) {
      c.startJoin = RvCv::kJoinFree;
      dropCopiedStart();
    }
    storeStart();
    if (other.open(h, AcDb::kForWrite) != Acad::eOk) continue;
    if (!c.startContinued) forgetContinuation(other->mCore, wrote);
    if (!c.startContinued) {
      const AcGePoint2d l = c.leftStartPoints[index], r = c.rightStartPoints[index];
      const bool leftWrong = other->distanceToOffset(r, 1, index) < tol && other->distanceToOffset(l, 1, index) > tol;
      const bool rightWrong = other->distanceToOffset(r, -1, index) < tol && other->distanceToOffset(l, -1, index) > tol;
      if (leftWrong || rightWrong) {
        c.startJoin = RvCv::kJoinFree;
        continue;
      }
    }
    RvCvPlanChain::addAdjoiningOnce(*other.object(), selfId);
    c.currentJoinStreetId = selfId;
    if (c.startJoin != RvCv::kJoinFree) reportCouplings(*this, *other.object(), false);
    return 1;
  }
  return 1;
}
