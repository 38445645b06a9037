// The 3D street's join searches, as the plan street's with its own differences: no messages (3D streets
// have no offset names), no direction check, the continuations of both ends undone by the start search,
// a copied vertex that brings the other street's cross section along (appended to the catalogue and
// given to the last or first own vertex), and the widths added for a joined street of more offsets.
#include <cstdlib>

#include "RvCvStreetChain.h"
#include "RvCvStreetGeometry.h"
#include "RvDbStreet3D.h"
#include "dbobjptr.h"
#include "gegbl.h"

using namespace rvcvgeom;

namespace rvcvstreet3dsearch {

double search3DTolerance() { return AcGeContext::gTol.equalPoint(); }
bool same3DPoint(const AcGePoint3d& a, const AcGePoint3d& b) { return a.isEqualTo(b, AcGeContext::gTol); }

// Opens a registered street for write as a 3D street: eOk, eNotThatKindOfClass for a street of the
// other kind (passed over), or another status (the search stops).
Acad::ErrorStatus open3D(AcDbObjectPointer<RvDbStreet3D>& pointer, const AcDbObjectId& id) {
  return pointer.open(id, AcDb::kForWrite);
}

}  // namespace rvcvstreet3dsearch

using namespace rvcvstreet3dsearch;

// The copied vertex at `copy` gives its section back to the own vertex at `real`, which took the other
// street's section when the continuation was made; that section leaves the catalogue when it was the
// last one and no other vertex uses it.
static void restoreContinuedSection(RvCvStreetCore<AcGePoint3d>& c, RvRsStreetSection& catalogue, int copy, int real) {
  if (!c.vertices.isValid(copy) || !c.vertices.isValid(real)) return;
  const int e = c.vertices[real]->getSectionIndex();
  bool used = false;
  for (int i = 0; i < c.vertices.length(); ++i)
    if (i != copy && i != real && c.vertices[i]->getSectionIndex() == e) used = true;
  if (!used && e >= 0 && e == catalogue.numSections() - 1 && e > 0) catalogue.removeSectionAt(e);
  c.vertices[real]->setSectionIndex(c.vertices[copy]->getSectionIndex());
}

// The copy made for a continuation into the other street: owned by this street, with the section index
// of the own vertex at `real`, which takes a copy of the other street's section of the copied vertex.
static void takeContinuedSection(RvDbStreet3D& street, RvCvStreetCore<AcGePoint3d>& c, RvRsStreetSection& catalogue,
                                 const RvDbStreet3D& other, RvRsStreetVertex& copy, int real) {
  copy.setOwnerDbObject(&street);
  const int theirs = copy.getSectionIndex();
  copy.setSectionIndex(c.vertices[real]->getSectionIndex());
  const RvRsStreetSection& source = other.catalogue();
  if (theirs >= 0 && theirs < source.numSections())
    c.vertices[real]->setSectionIndex(catalogue.appendSection(source.getSectionAt(theirs)));
}

int RvDbStreet3D::findIntersectionEnd(const AcDbObjectId& selfId, int index) {
  assertWriteEnabled();
  RvCvStreetCore<AcGePoint3d>& c = mCore;
  if (c.vertices.length() < 2) return 0;
  c.currentJoinStreetId = selfId;
  if (!c.leftEndPoints.isValid(index) || !c.rightEndPoints.isValid(index) || index < 1) return 0;
  const bool quiet = c.endJoin == RvCv::kJoinFree && std::abs(index) > 1;
  c.endJoin = RvCv::kJoinFree;
  const auto join = [&](Adesk::UInt8 kind) {
    if (!quiet) c.endJoin = kind;
  };
  // Takes the copied end vertex off again; `restore` gives its section back to the last own vertex.
  const auto dropCopiedEnd = [&](bool restore) {
    if (!c.endContinued) return;
    const int last = c.vertices.length() - 1;
    if (restore) restoreContinuedSection(c, mSection, last, last - 1);
    delete c.vertices.last();
    c.vertices.removeLast();
    c.endContinued = false;
  };
  if (index == 1 && c.endContinued) {
    dropCopiedEnd(AcDbObjectId(c.endStreetId) != selfId);
    c.endStreetId.setNull();
  }

  const int own = c.vertices.length() - (c.endContinued ? 1 : 0);
  const AcGePoint3d end = RvCv3DChain::planPointAt(c, own - 1);
  const AcGePoint2d endPoint(end.x, end.y);
  const auto firstPoints = [&](AcGePoint3d& left, AcGePoint3d& right) {
    const RvRsStreetVertex& first = *c.vertices[0];
    const AcGeVector3d normal = leftNormal(first.getVertex(), c.vertices[1]->getVertex());
    left = first.getVertexOffset(normal, first.getWidth(index, 1));
    right = first.getVertexOffset(-normal, first.getWidth(index, -1));
  };
  AcGePoint3d left, right;
  firstPoints(left, right);
  for (int v = 1; v < c.vertices.length(); ++v) {
    int vl = v, sl = 1, vr = v, sr = -1;
    if (localCalcStreet(vl, left, index, sl, nullptr, nullptr, nullptr) != 1 ||
        localCalcStreet(vr, right, index, sr, nullptr, nullptr, nullptr) != 1) {
      c.endJoin = RvCv::kJoinFree;
      return 0;
    }
  }
  // The free end keeps the elevations stored before.
  c.leftEndPoints[index].set(left.x, left.y, c.leftEndPoints[index].z);
  c.rightEndPoints[index].set(right.x, right.y, c.rightEndPoints[index].z);

  int vl = 0, vr = 0, side = 0;
  const auto joinedLines = [&](int from, int to) {
    for (int v = from; v < to; ++v) {
      vl = v;
      vr = v;
      int sl = 1;
      side = -1;
      if (localCalcStreet(vl, left, index, sl, nullptr, nullptr, nullptr) != 1 ||
          localCalcStreet(vr, right, index, side, nullptr, nullptr, nullptr) != 1)
        return false;
    }
    return true;
  };
  const auto storeEnd = [&] {
    c.leftEndPoints[index] = left;
    c.rightEndPoints[index] = right;
    if (c.leftEndVertices.isValid(index)) c.leftEndVertices[index] = vl;
    if (c.rightEndVertices.isValid(index)) c.rightEndVertices[index] = vr;
    c.endDirection = side;
  };
  // The end lines that lie on one side's offset line of `met` while the other does not.
  const auto crossesOver = [&](const RvDbStreet3D& met, int k, const AcGePoint3d& l, const AcGePoint3d& r) {
    const double tol = search3DTolerance();
    const AcGePoint2d lp(l.x, l.y), rp(r.x, r.y);
    for (int s : {1, -1})
      if (met.distanceToOffset(rp, s, k) < tol && met.distanceToOffset(lp, s, k) > tol) return true;
    return false;
  };

  const double tol = search3DTolerance();
  for (int i = 0; i < rvcvStreetDocData().allStreetIds.length(); ++i) {
    const AcDbObjectId h = rvcvStreetDocData().allStreetIds[i];
    const bool self = h == selfId;
    AcDbObjectPointer<RvDbStreet3D> other;
    if (!self) {
      const Acad::ErrorStatus es = open3D(other, h);
      if (es == Acad::eNotThatKindOfClass) continue;
      if (es != Acad::eOk) return 0;
    }
    const RvDbStreet3D& tested = self ? *this : *other.object();
    int segment = 0;
    const double d = tested.distanceTo(endPoint, segment);
    const bool candidate =
        (d >= 0.0 && d < tol) || (c.endContinued && std::abs(index) > 1 && AcDbObjectId(c.endStreetId) == h);
    if (!candidate) continue;

    if (self) {
      if (segment >= c.vertices.length() - 1) continue;
      join(RvCv::kJoinSelf);
      if (!((!c.endContinued && index < 2) || AcDbObjectId(c.endStreetId) == selfId)) {
        c.endJoin = RvCv::kJoinFree;
        continue;
      }
      c.endStreetId = selfId;
      if (!c.endContinued && same3DPoint(RvCv3DChain::ownStartPoint(c), RvCv3DChain::ownEndPoint(c))) {
        c.endContinued = true;
        c.startContinuationStreetId = selfId;
        RvRsStreetVertex* copy = getVertexAt(1)->clone();
        copy->setOwnerDbObject(this);
        if (c.startJoin != RvCv::kJoinFree || appendVertex(copy) != 1) {
          delete copy;
          c.endJoin = RvCv::kJoinFree;
          c.endContinued = false;
          c.startContinuationStreetId.setNull();
          c.endContinuationStreetId.setNull();
          continue;
        }
        join(RvCv::kJoinSelf);
        c.startContinuationPoint = RvCv3DChain::axisPointOf(*this, true);
      }
      left = right = AcGePoint3d::kOrigin;
      if (!joinedLines(0, c.vertices.length() - (c.endContinued ? 1 : 0))) {
        c.endJoin = RvCv::kJoinFree;
        continue;
      }
      storeEnd();
      RvCv3DChain::addAdjoiningOnce(*this, selfId);
      c.currentJoinStreetId = selfId;
      if (!isClosed() && !c.endContinued && crossesOver(*this, index, left, right)) c.endJoin = RvCv::kJoinFree;
      return 1;
    }

    join(RvCv::kJoinStreet);
    if ((c.endContinued || index > 1) && AcDbObjectId(c.endStreetId) != h) {
      c.endJoin = RvCv::kJoinFree;
      continue;
    }
    c.endStreetId = h;
    firstPoints(left, right);
    int wrote = 0;
    bool sectioned = false;
    if (!c.endContinued && index == 1) {
      RvCvStreetCore<AcGePoint3d>& o = other->mCore;
      const AcGePoint3d here = RvCv3DChain::ownEndPoint(c);
      const bool startCase = same3DPoint(RvCv3DChain::ownStartPoint(o), here);
      const bool endCase = !startCase && same3DPoint(RvCv3DChain::ownEndPoint(o), here);
      if (startCase || endCase) {
        c.endContinued = true;
        Adesk::UInt8& theirJoin = startCase ? o.startJoin : o.endJoin;
        const AcDbSoftPointerId theirStreet = startCase ? o.startStreetId : o.endStreetId;
        bool mark = theirJoin == RvCv::kJoinFree;
        if (theirJoin == RvCv::kJoinStreet && AcDbObjectId(theirStreet) == selfId) {
          theirJoin = RvCv::kJoinFree;
          mark = true;
        }
        const bool metContinued = startCase ? o.startContinued : o.endContinued;
        bool skip = false;
        if (metContinued) {
          c.endJoin = RvCv::kJoinFree;
          c.endContinued = false;
          mark = false;
          skip = AcDbObjectId(c.endContinuationStreetId) == h;
        }
        if (skip) continue;
        RvRsStreetVertex* copy = nullptr;
        const int m = o.vertices.length() - (o.endContinued ? 1 : 0);
        const int from = startCase ? 1 : std::abs(m - 2);
        if (o.vertices.isValid(from)) copy = o.vertices[from]->clone();
        const int last = c.vertices.length() - 1;
        const int lastSection = c.vertices[last]->getSectionIndex();
        if (mark && copy != nullptr) {
          (startCase ? o.startContinuationStreetId : o.endContinuationStreetId) = selfId;
          takeContinuedSection(*this, c, mSection, *other.object(), *copy, last);
          sectioned = true;
        }
        other.close();
        // Nothing of the other street's section stays with the own vertex when the copy is refused.
        const auto giveBack = [&] {
          if (!sectioned) return;
          const int taken = c.vertices[last]->getSectionIndex();
          c.vertices[last]->setSectionIndex(lastSection);
          if (taken != lastSection && taken == mSection.numSections() - 1) mSection.removeSectionAt(taken);
          sectioned = false;
        };
        if (!RvCv3DChain::takeContinuation(
                *this, other, h, true, copy, mark, startCase, wrote,
                [this](RvRsStreetVertex* v) { return appendVertex(v) == 1; }, giveBack))
          continue;
      } else {
        other.close();
      }
    } else {
      other.close();
    }
    const bool ok = joinedLines(1, c.vertices.length() - (c.endContinued ? 1 : 0));
    if (!ok) {
      c.endJoin = RvCv::kJoinFree;
      dropCopiedEnd(sectioned);
    }
    if (open3D(other, h) != Acad::eOk) continue;
    if (!ok) {
      if (wrote == 1) other->mCore.startContinuationStreetId.setNull();
      if (wrote == 2) other->mCore.endContinuationStreetId.setNull();
      continue;
    }
    if (!c.endContinued) AddWidth(other->getWidthNum() - getWidthNum());
    storeEnd();
    if (!c.endContinued && crossesOver(*other.object(), index, left, right)) {
      c.endJoin = RvCv::kJoinFree;
      continue;
    }
    other->removeSoftPtrIdStreets(selfId);
    other->appendSoftPtrIdStreets(selfId);
    c.currentJoinStreetId = selfId;
    return 1;
  }
  return 1;
}

int RvDbStreet3D::findIntersectionStart(const AcDbObjectId& selfId, int index) {
  assertWriteEnabled();
  RvCvStreetCore<AcGePoint3d>& c = mCore;
  c.currentJoinStreetId = selfId;
  if (index == 1) RvCv3DChain::dropStaleAdjoining(*this, selfId);
  if (c.vertices.length() < 2) return 0;
  if (!c.leftStartPoints.isValid(index) || !c.rightStartPoints.isValid(index) || index < 1) return 0;
  const bool quiet = c.startJoin == RvCv::kJoinFree && std::abs(index) > 1;
  c.startJoin = RvCv::kJoinFree;
  const auto join = [&](Adesk::UInt8 kind) {
    if (!quiet) c.startJoin = kind;
  };
  const auto dropCopiedStart = [&](bool restore) {
    if (!c.startContinued) return;
    if (restore) restoreContinuedSection(c, mSection, 0, 1);
    delete c.vertices.first();
    c.vertices.removeAt(0);
    c.startContinued = false;
  };

  if (index == 1) {
    // Both continuations are undone here, with the widths added for joined streets.
    ClearAddedWidth();
    const bool ring = AcDbObjectId(c.endStreetId) == selfId;
    dropCopiedStart(true);
    if (c.endContinued) {
      const int last = c.vertices.length() - 1;
      if (!ring) restoreContinuedSection(c, mSection, last, last - 1);
      delete c.vertices.last();
      c.vertices.removeLast();
      c.endContinued = false;
    }
    for (const AcDbObjectId& id : {AcDbObjectId(c.startStreetId), AcDbObjectId(c.endStreetId)}) {
      if (id.isNull() || id == selfId) continue;
      AcDbObjectPointer<RvDbStreet3D> met;
      if (open3D(met, id) != Acad::eOk) continue;
      if (AcDbObjectId(met->mCore.startContinuationStreetId) == selfId) met->mCore.startContinuationStreetId.setNull();
      if (AcDbObjectId(met->mCore.endContinuationStreetId) == selfId) met->mCore.endContinuationStreetId.setNull();
    }
    if (ring) c.startContinuationStreetId.setNull();
    if (c.vertices.length() < 2) return 0;
  }

  const AcGePoint3d start = RvCv3DChain::planPointAt(c, 0);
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
  c.leftStartPoints[index] = left;
  c.rightStartPoints[index] = right;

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
  const auto storeStart = [&] {
    c.leftStartPoints[index] = right;
    c.rightStartPoints[index] = left;
    if (c.leftStartVertices.isValid(index)) c.leftStartVertices[index] = vl;
    if (c.rightStartVertices.isValid(index)) c.rightStartVertices[index] = vr;
    c.startDirection = side;
  };
  const auto crossesOver = [&](const RvDbStreet3D& met, int k) {
    const double tol = search3DTolerance();
    const AcGePoint3d l = c.leftStartPoints[index], r = c.rightStartPoints[index];
    const AcGePoint2d lp(l.x, l.y), rp(r.x, r.y);
    for (int s : {1, -1})
      if (met.distanceToOffset(rp, s, k) < tol && met.distanceToOffset(lp, s, k) > tol) return true;
    return false;
  };

  const double tol = search3DTolerance();
  for (int i = 0; i < rvcvStreetDocData().allStreetIds.length(); ++i) {
    const AcDbObjectId h = rvcvStreetDocData().allStreetIds[i];
    const bool self = h == selfId;
    AcDbObjectPointer<RvDbStreet3D> other;
    if (!self) {
      const Acad::ErrorStatus es = open3D(other, h);
      if (es == Acad::eNotThatKindOfClass) continue;
      if (es != Acad::eOk) return 0;
      if (other->mCore.vertices.isEmpty()) continue;
    }
    const RvDbStreet3D& tested = self ? *this : *other.object();
    int segment = self ? 1 : 0;
    const double d = tested.distanceTo(startPoint, segment);
    const bool candidate = (d >= 0.0 && d < tol) || (c.startContinued && AcDbObjectId(c.startStreetId) == h);
    if (!candidate) continue;

    if (self) {
      if (segment < 2) continue;
      join(RvCv::kJoinSelf);
      if (same3DPoint(RvCv3DChain::ownStartPoint(c), RvCv3DChain::ownEndPoint(c))) {
        c.startJoin = RvCv::kJoinFree;
        continue;
      }
      c.startStreetId = selfId;
      if (!joinedStart(false)) {
        c.startJoin = RvCv::kJoinFree;
        continue;
      }
      storeStart();
      RvCv3DChain::addAdjoiningOnce(*this, selfId);
      c.currentJoinStreetId = selfId;
      // Checked with offset index 2, whatever the index searched.
      if (crossesOver(*this, 2)) c.startJoin = RvCv::kJoinFree;
      return 1;
    }

    join(RvCv::kJoinStreet);
    if ((c.startContinued || index > 1) && AcDbObjectId(c.startStreetId) != h) {
      c.startJoin = RvCv::kJoinFree;
      continue;
    }
    c.startStreetId = h;
    int wrote = 0;
    bool sectioned = false;
    if (c.startContinued) {
      c.startJoin = RvCv::kJoinFree;
      other.close();
    } else if (index == 1) {
      RvCvStreetCore<AcGePoint3d>& o = other->mCore;
      const AcGePoint3d here = RvCv3DChain::ownStartPoint(c);
      bool mark = true, skip = false, matched = false, startCase = false;
      int from = -1;
      const auto offered = [&](Adesk::UInt8& theirJoin, const AcDbSoftPointerId& theirStreet) {
        bool free = theirJoin == RvCv::kJoinFree;
        if (theirJoin == RvCv::kJoinStreet && AcDbObjectId(theirStreet) == selfId) {
          theirJoin = RvCv::kJoinFree;
          free = true;
        }
        return free;
      };
      if (same3DPoint(RvCv3DChain::ownStartPoint(o), here)) {
        matched = startCase = true;
        mark = offered(o.startJoin, o.startStreetId);
        if (o.startContinued) {
          c.startJoin = RvCv::kJoinFree;
          mark = false;
          skip = AcDbObjectId(c.startContinuationStreetId) == h;
        }
        from = 1;
      }
      if (!skip && same3DPoint(RvCv3DChain::ownEndPoint(o), here)) {
        matched = true;
        startCase = false;
        if (!offered(o.endJoin, o.endStreetId)) mark = false;
        if (o.endContinued) {
          c.startJoin = RvCv::kJoinFree;
          mark = false;
          skip = AcDbObjectId(c.startContinuationStreetId) == h;
        }
        from = std::abs(o.vertices.length() - (o.endContinued ? 1 : 0) - 2);
      }
      if (skip) continue;
      RvRsStreetVertex* copy = matched && o.vertices.isValid(from) ? o.vertices[from]->clone() : nullptr;
      const int firstSection = c.vertices[0]->getSectionIndex();
      if (mark && copy != nullptr) {
        (startCase ? o.startContinuationStreetId : o.endContinuationStreetId) = selfId;
        takeContinuedSection(*this, c, mSection, *other.object(), *copy, 0);
        sectioned = true;
      }
      other.close();
      if (matched) {
        c.startContinued = true;
        const auto giveBack = [&] {
          if (!sectioned) return;
          const int taken = c.vertices[0]->getSectionIndex();
          c.vertices[0]->setSectionIndex(firstSection);
          if (taken != firstSection && taken == mSection.numSections() - 1) mSection.removeSectionAt(taken);
          sectioned = false;
        };
        if (!RvCv3DChain::takeContinuation(
                *this, other, h, false, copy, mark, startCase, wrote,
                [this](RvRsStreetVertex* v) { return addVertexStart(v) == 1; }, giveBack))
          continue;
      } else {
        delete copy;
      }
    } else {
      other.close();
    }
    if (!joinedStart(c.startContinued)) {
      c.startJoin = RvCv::kJoinFree;
      dropCopiedStart(sectioned);
      if (open3D(other, h) == Acad::eOk) {
        if (wrote == 1) other->mCore.startContinuationStreetId.setNull();
        if (wrote == 2) other->mCore.endContinuationStreetId.setNull();
      }
      continue;
    }
    if (open3D(other, h) != Acad::eOk) continue;
    if (!c.startContinued) AddWidth(other->getWidthNum() - getWidthNum());
    storeStart();
    if (!c.startContinued && crossesOver(*other.object(), index)) {
      c.startJoin = RvCv::kJoinFree;
      continue;
    }
    RvCv3DChain::addAdjoiningOnce(*other.object(), selfId);
    c.currentJoinStreetId = selfId;
    return 1;
  }
  return 1;
}
