#pragma once
// What the plan street and the 3D street do alike with their vertex chains: the check that every offset
// line can still be built, the vertex-editing operations that keep it so (a refused change leaves the
// street as it was), the move by a matrix with the joins searched again, the update queue of the joined
// streets, the closest offset line, the list accessors and the fields both records file alike. Each
// street is a friend of RvCvStreetChain<itself>; the 3D street differs where kIs3D says.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <type_traits>

#include "RvCvStreetFiling.h"
#include "RvDbStreet.h"
#include "RvDbStreet3D.h"
#include "RvRsStreetDocData.h"
#include "acedads.h"
#include "dbobjptr.h"
#include "rvdbaudit.h"
#include "gevec2d.h"

template <class Street>
struct RvCvStreetChain {
  static constexpr bool kIs3D = std::is_same_v<Street, RvDbStreet3D>;
  using Core = decltype(Street::mCore);

  // The join search of one end for one offset index (RvCvStreetJoinSearch.h).
  class JoinSearch;
  // The cuts of the offset lines at the mouths of adjoining streets (RvCvStreetCuts.h).
  class Cuts;

  // What a refused change puts back: the joins and the end and start lists.
  struct Snapshot {
    explicit Snapshot(const Core& c)
        : startJoin(c.startJoin),
          endJoin(c.endJoin),
          leftEndPoints(c.leftEndPoints),
          rightEndPoints(c.rightEndPoints),
          leftStartPoints(c.leftStartPoints),
          rightStartPoints(c.rightStartPoints),
          leftEndVertices(c.leftEndVertices),
          rightEndVertices(c.rightEndVertices),
          leftStartVertices(c.leftStartVertices),
          rightStartVertices(c.rightStartVertices) {}
    void restore(Core& c) const {
      c.startJoin = startJoin;
      c.endJoin = endJoin;
      c.leftEndPoints = leftEndPoints;
      c.rightEndPoints = rightEndPoints;
      c.leftStartPoints = leftStartPoints;
      c.rightStartPoints = rightStartPoints;
      c.leftEndVertices = leftEndVertices;
      c.rightEndVertices = rightEndVertices;
      c.leftStartVertices = leftStartVertices;
      c.rightStartVertices = rightStartVertices;
    }
    Adesk::UInt8 startJoin, endJoin;
    decltype(Core::leftEndPoints) leftEndPoints, rightEndPoints, leftStartPoints, rightStartPoints;
    AcArray<int> leftEndVertices, rightEndVertices, leftStartVertices, rightStartVertices;
  };

  // The offset point of each offset index on each side, carried from vertex to vertex by the steps.
  struct OffsetPoints {
    AcArray<AcGePoint3d> left, right;
  };

  // Steps along every offset line (1 .. getWidthNum() - 1, left then right) at the vertices first ..
  // end - 1; false at the first step that cannot be computed. The step gets copies of the vertex index and
  // the side, and the point each side of an offset index last reached.
  static bool validate(const Street& s, int first, int end, OffsetPoints& points) {
    const int n = s.getWidthNum();
    points.left.setLogicalLength(std::max(n, 0));
    points.right.setLogicalLength(std::max(n, 0));
    for (int i = first; i < end; ++i) {
      for (int j = 1; j < n; ++j) {
        for (int side : {1, -1}) {
          int vertex = i, stepSide = side;
          AcGePoint3d& point = side > 0 ? points.left[j] : points.right[j];
          if (s.localCalcStreet(vertex, point, j, stepSide, nullptr, nullptr, nullptr) != 1) return false;
        }
      }
    }
    return true;
  }

  // The end points of each offset index take the plan position of the last vertex's offset points (a 3D
  // end point keeps its elevation); entry 0 stays.
  static void takeEndPoints(Street& s, const OffsetPoints& points) {
    Core& c = s.mCore;
    const int n = std::min(points.left.length(), s.getWidthNum());
    for (int j = 1; j < n; ++j) {
      if (j < c.leftEndPoints.length()) setPlan(c.leftEndPoints[j], points.left[j]);
      if (j < c.rightEndPoints.length()) setPlan(c.rightEndPoints[j], points.right[j]);
    }
  }

  // The end and start lists for a vertex taken in: on an empty street each gets the vertex's number of
  // offsets; a 3D street already holding vertices repeats the last entries until the left end list holds
  // `atLeast` more than that.
  static void sizeEndLists(Core& c, const RvRsStreetVertex& vertex, int atLeast) {
    const int n = vertex.WidthNum();
    if (c.vertices.isEmpty()) {
      c.setEndListLength(n);
      return;
    }
    if constexpr (kIs3D) {
      while (c.leftEndPoints.length() < n + atLeast && !c.leftEndPoints.isEmpty()) c.repeatLastEndEntries();
    }
  }

  static int addVertexAt(Street& s, int index, RvRsStreetVertex* vertex) {
    Core& c = s.mCore;
    if (vertex == nullptr || index < 0 || index > c.vertices.length()) return 0;
    s.assertWriteEnabled();
    vertex->setOwnerDbObject(&s);
    const Snapshot before(c);
    c.startJoin = c.endJoin = RvCv::kJoinFree;
    c.vertices.insertAt(index, vertex);
    if (c.vertices.length() < 2) return 1;
    OffsetPoints points;
    if (validate(s, 0, c.vertices.length(), points)) return 1;
    c.vertices.removeAt(index);
    before.restore(c);
    return 0;
  }

  static int addVertexStart(Street& s, RvRsStreetVertex* vertex) {
    Core& c = s.mCore;
    if (vertex == nullptr) return 0;
    s.assertWriteEnabled();
    if constexpr (!kIs3D) vertex->setOwnerDbObject(&s);
    const Snapshot before(c);
    sizeEndLists(c, *vertex, 0);
    c.startJoin = RvCv::kJoinFree;
    c.vertices.insertAt(0, vertex);
    if (c.vertices.length() < 2) return 1;
    // Only the start region changes; the 3D step checks it with the end held free.
    const Adesk::UInt8 endJoin = c.endJoin;
    if constexpr (kIs3D) c.endJoin = RvCv::kJoinFree;
    OffsetPoints points;
    const bool valid = validate(s, 0, std::min(3, c.vertices.length()), points);
    c.endJoin = endJoin;
    if (valid) return 1;
    c.vertices.removeAt(0);
    before.restore(c);
    return 0;
  }

  static int appendVertex(Street& s, RvRsStreetVertex* vertex) {
    Core& c = s.mCore;
    if (vertex == nullptr) return 0;
    s.assertWriteEnabled();
    if constexpr (!kIs3D) vertex->setOwnerDbObject(&s);
    const Snapshot before(c);
    sizeEndLists(c, *vertex, 1);
    c.endJoin = RvCv::kJoinFree;
    c.vertices.append(vertex);
    if (c.vertices.length() < 2) return 1;
    // The plan street checks its vertices before an extra end vertex, the 3D street all of them.
    const int end = kIs3D ? c.vertices.length() : c.vertices.length() - (c.endContinued ? 1 : 0);
    OffsetPoints points;
    if (!validate(s, 0, end, points)) {
      c.vertices.removeLast();
      before.restore(c);
      return 0;
    }
    takeEndPoints(s, points);
    return 1;
  }

  static int setVertexAt(Street& s, int index, RvRsStreetVertex* vertex) {
    Core& c = s.mCore;
    if (vertex == nullptr || !c.vertices.isValid(index)) return 0;
    s.assertWriteEnabled();
    RvRsStreetVertex* replaced = c.vertices[index];
    c.vertices[index] = vertex;
    if (c.vertices.length() < 2) return 1;
    OffsetPoints points;
    if (validate(s, 0, c.vertices.length(), points)) return 1;
    c.vertices[index] = replaced;
    return 0;
  }

  static int removeVertexAt(Street& s, int index) {
    Core& c = s.mCore;
    if (c.vertices.length() < 2 || !c.vertices.isValid(index)) return 0;
    s.assertWriteEnabled();
    const Snapshot before(c);
    c.startJoin = c.endJoin = RvCv::kJoinFree;
    RvRsStreetVertex* removed = c.vertices[index];
    c.vertices.removeAt(index);
    if (c.vertices.length() >= 2) {
      OffsetPoints points;
      if (!validate(s, 0, c.vertices.length(), points)) {
        c.vertices.insertAt(index, removed);
        before.restore(c);
        return 0;
      }
      takeEndPoints(s, points);
    }
    delete removed;
    return 1;
  }

  // Deletes the first (last) vertex and searches the joins of both ends of every offset again.
  static void removeEndVertex(Street& s, bool first) {
    Core& c = s.mCore;
    if (c.vertices.isEmpty()) return;
    s.assertWriteEnabled();
    const int index = first ? 0 : c.vertices.length() - 1;
    delete c.vertices[index];
    c.vertices.removeAt(index);
    searchJoins(s);
  }

  static void searchJoins(Street& s) {
    const AcDbObjectId self = s.objectId();
    for (int i = 1; i < s.getWidthNum(); ++i) {
      s.findIntersectionStart(self, i);
      s.findIntersectionEnd(self, i);
    }
  }

  static Acad::ErrorStatus transformBy(Street& s, const AcGeMatrix3d& xform) {
    Core& c = s.mCore;
    for (RvRsStreetVertex* vertex : c.vertices) {
      AcGePoint3d point = vertex->getVertex();
      point.transformBy(xform);
      vertex->setVertex(point);
    }
    c.startJoin = c.endJoin = RvCv::kJoinFree;
    if (s.database() == nullptr) return Acad::eOk;
    s.redrawAdjoiningStreets();
    c.adjoiningStreetIds.removeAll();
    searchJoins(s);
    if (c.startJoin == RvCv::kJoinStreet) addStreetIdsToUpdate(c.startStreetId);
    if (c.endJoin == RvCv::kJoinStreet) addStreetIdsToUpdate(c.endStreetId);
    return Acad::eOk;
  }

  static void redrawAdjoiningStreets(const Street& s) {
    const Core& c = s.mCore;
    if (c.startJoin == RvCv::kJoinStreet) addStreetIdsToUpdate(c.startStreetId);
    if (c.endJoin == RvCv::kJoinStreet) addStreetIdsToUpdate(c.endStreetId);
    const AcDbObjectId self = s.objectId();
    for (const AcDbSoftPointerId& id : c.adjoiningStreetIds) {
      AcDbObjectPointer<Street> other(id, AcDb::kForRead);
      if (other.openStatus() != Acad::eOk) continue;
      const Core& o = other->mCore;
      const bool endJoinsThis = o.endJoin == RvCv::kJoinStreet && o.endStreetId == self;
      const bool startJoinsThis = o.startJoin == RvCv::kJoinStreet && o.startStreetId == self;
      if (endJoinsThis || startJoinsThis) addStreetIdsToUpdate(id);
    }
    rvcvStreetDocData().needStreetsToUpdate = 1;
  }

  static void redrawVerges(const Street& s) {
    const Core& c = s.mCore;
    if (c.startJoin == RvCv::kJoinStreet) regenerate(c.startStreetId);
    if (c.endJoin == RvCv::kJoinStreet) regenerate(c.endStreetId);
    acedUpdateDisplay();
  }

  static void regenerate(const AcDbObjectId& id) {
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) acdbEntUpd(name);
  }

  // The plan distance from the point to the polyline's closest point (seen along Z, not extended).
  static double planDistance(const AcDbPolyline& line, const AcGePoint3d& point) {
    AcGePoint3d closest;
    if (line.getClosestPointTo(point, AcGeVector3d::kZAxis, closest, Adesk::kFalse) != Acad::eOk) return -1.0;
    return AcGeVector2d(closest.x - point.x, closest.y - point.y).length();
  }

  // The axis, then the right offsets 1 .. n - 1, then the left ones: the first line strictly closer than
  // all before it wins, one at distance 0 at once. -1.0 and no line without an axis.
  static double closestLine(const Street& s, const AcGePoint3d& point, AcDbPolyline*& line) {
    line = nullptr;
    AcDbPolyline* best = nullptr;
    if (s.CreateAxesPoly(best) != 1 || best == nullptr) {
      delete best;
      return -1.0;
    }
    double bestDistance = planDistance(*best, point);
    const int n = s.getWidthNum();
    for (int side : {-1, 1}) {
      for (int j = 1; j < n && bestDistance != 0.0; ++j) {
        AcDbPolyline* offset = nullptr;
        if (s.CreateOffsetPoly(offset, j, side) != 1 || offset == nullptr) {
          delete offset;
          continue;
        }
        const double distance = planDistance(*offset, point);
        if (distance < 0.0 || distance >= bestDistance) {
          delete offset;
          continue;
        }
        delete best;
        best = offset;
        bestDistance = distance;
      }
    }
    line = best;
    return bestDistance;
  }

  // Entry `index` of a vertex-index list, the last one beyond it; -1 for a negative index or no entries.
  static int endVertexAt(const AcArray<int>& list, int index) {
    if (index < 0 || list.isEmpty()) return -1;
    return list[std::min(index, list.length() - 1)];
  }

  static RvCmColor colorAt(const Core& c, int index) {
    return c.offsetColors.isValid(index) ? c.offsetColors[index] : RvCmColor();
  }

  static RvRsStreetVertex* vertexAt(const Core& c, int index) {
    const int k = index == INT_MIN ? INT_MAX : std::abs(index);
    return k < c.vertices.length() ? c.vertices[k] : nullptr;
  }

  static int numVerts(const Core& c) { return c.vertices.length() - (c.endContinued ? 1 : 0); }

  // What the tests and the join searches read of a street.
  static const Core& coreOf(const Street& s) { return s.mCore; }

  // The plan points of the first and the last own vertex (an extra vertex skipped), z = 0; the origin
  // without such a vertex.
  static AcGePoint3d ownStartPoint(const Core& c) { return planPointAt(c, c.startContinued ? 1 : 0); }
  static AcGePoint3d ownEndPoint(const Core& c) { return planPointAt(c, numVerts(c) - 1); }
  static AcGePoint3d planPointAt(const Core& c, int index) {
    if (!c.vertices.isValid(index)) return AcGePoint3d::kOrigin;
    const AcGePoint3d p = c.vertices[index]->getVertex();
    return AcGePoint3d(p.x, p.y, 0.0);
  }

  // ---- the list of adjoining streets ----

  static int appendAdjoining(Street& s, const AcDbSoftPointerId& id) {
    s.assertWriteEnabled();
    s.mCore.adjoiningStreetIds.append(id);
    return s.mCore.adjoiningStreetIds.isEmpty() ? 0 : 1;
  }
  static int findAdjoining(const Street& s, const AcDbSoftPointerId& id) {
    s.assertReadEnabled();
    const AcArray<AcDbSoftPointerId>& ids = s.mCore.adjoiningStreetIds;
    for (int i = 0; i < ids.length(); ++i)
      if (ids[i] == id) return i;
    return -1;
  }
  static void removeAdjoining(Street& s, const AcDbSoftPointerId& id) {
    s.assertWriteEnabled();
    AcArray<AcDbSoftPointerId>& ids = s.mCore.adjoiningStreetIds;
    for (int i = ids.length() - 1; i >= 0; --i)
      if (ids[i] == id) ids.removeAt(i);
  }
  // 1 when the entry was removed; 0, nothing changed, for an index outside the list.
  static int deleteAdjoiningAt(Street& s, int index) {
    if (!s.mCore.adjoiningStreetIds.isValid(index)) return 0;
    s.assertWriteEnabled();
    s.mCore.adjoiningStreetIds.removeAt(index);
    return 1;
  }
  // Appends the id unless the list holds it.
  static void addAdjoiningOnce(Street& s, const AcDbSoftPointerId& id) {
    if (findAdjoining(s, id) < 0) appendAdjoining(s, id);
  }

  // Drops the adjoining streets whose start and end both no longer name this street (the street held for
  // write; one that cannot be opened stays listed).
  static void dropStaleAdjoining(Street& s, const AcDbObjectId& selfId) {
    AcArray<AcDbSoftPointerId>& ids = s.mCore.adjoiningStreetIds;
    for (int i = 0; i < ids.length();) {
      const AcDbObjectId id = ids[i];
      bool stale = false;
      if (id != selfId) {
        AcDbObjectPointer<Street> other(id, AcDb::kForRead);
        stale = other.openStatus() == Acad::eOk && AcDbObjectId(other->mCore.endStreetId) != selfId &&
                AcDbObjectId(other->mCore.startStreetId) != selfId;
      } else {
        stale = AcDbObjectId(s.mCore.endStreetId) != selfId && AcDbObjectId(s.mCore.startStreetId) != selfId;
      }
      if (stale) ids.removeAt(i);
      else ++i;
    }
  }

  // Whether segment s lies within the mouth an adjoining street's end (start) left on this street's offset
  // line on `side`: between the vertex indices of its two lines of offset k, on the side it searched.
  static int withinMouth(const Core& o, int s, int side, int k, bool atEnd) {
    const auto at = [k](const AcArray<int>& list) { return endVertexAt(list, std::max(k, 0)); };
    if (atEnd) {
      if (side != o.endDirection) return 0;
      if (side == -1) return at(o.leftEndVertices) <= s && s <= at(o.rightEndVertices) ? 1 : 0;
      return at(o.rightEndVertices) <= s && s <= at(o.leftEndVertices) ? 1 : 0;
    }
    if (side != o.startDirection) return 0;
    if (side == -1) return at(o.rightStartVertices) <= s && s <= at(o.leftStartVertices) ? 1 : 0;
    return at(o.leftStartVertices) <= s && s <= at(o.rightStartVertices) ? 1 : 0;
  }

  // A join search's continuation through the street `other` (id h) meets at one end of this street:
  // `take` adds the copied vertex; when it cannot (or `mark` does not hold) the copy is deleted, the end
  // no longer continued, the id written into the other street cleared and `refused` called, and a
  // continuation through the other street's start is dropped. Otherwise the other street gets the point
  // where this street's axis ends (atEnd) or begins. `wrote` is set to 1 (the other street's start id)
  // or 2 (its end id) when the copy was taken. False when the scan is to go on with the next street.
  template <class Take, class Refused>
  static bool takeContinuation(Street& s, AcDbObjectPointer<Street>& other, const AcDbObjectId& h, bool atEnd,
                               RvRsStreetVertex* copy, bool mark, bool startCase, int& wrote, Take&& take,
                               Refused&& refused) {
    Core& c = s.mCore;
    Adesk::UInt8& join = atEnd ? c.endJoin : c.startJoin;
    const bool taken = mark && copy != nullptr && take(copy);
    if (taken) wrote = startCase ? 1 : 2;
    bool continued = taken;
    if (!taken) {
      refused();
      join = RvCv::kJoinStreet;
      delete copy;
      (atEnd ? c.endContinued : c.startContinued) = false;
      if (other.open(h, AcDb::kForWrite) != Acad::eOk) return false;
      if (mark) (startCase ? other->mCore.startContinuationStreetId : other->mCore.endContinuationStreetId).setNull();
      other.close();
      if (startCase) {
        join = RvCv::kJoinFree;
        return false;
      }
      // Through the other street's end the search goes on as a continuation that holds no copy.
      continued = mark;
    }
    if (!continued) return true;
    join = RvCv::kJoinStreet;
    if (other.open(h, AcDb::kForWrite) != Acad::eOk) return false;
    (startCase ? other->mCore.startContinuationPoint : other->mCore.endContinuationPoint) = axisPointOf(s, atEnd);
    other.close();
    return true;
  }
  // The plan point (z = 0) where the axis polyline ends or begins; the origin when none is built.
  static AcGePoint3d axisPointOf(const Street& s, bool atEnd) {
    AcDbPolyline* axis = nullptr;
    AcGePoint3d point;
    if (s.CreateAxesPoly(axis) == 1 && axis != nullptr && axis->numVerts() > 0) {
      AcGePoint2d p;
      axis->getPointAt(atEnd ? axis->numVerts() - 1 : 0, p);
      point.set(p.x, p.y, 0.0);
    }
    delete axis;
    return point;
  }

  // Entry `index` of an end or start point list; the origin outside it.
  template <class P>
  static P endPointAt(const AcArray<P>& list, int index) {
    return list.isValid(index) ? list[index] : P::kOrigin;
  }

  // ---- filing of the fields both streets file alike (after the vertices and before the per-street
  // fields) ----

  template <class P>
  static void writePoints(AcDbDwgFiler* filer, const AcArray<P>& points) {
    filer->writeInt32(points.length());
    for (const P& point : points) filer->writeItem(point);
  }
  static void writeIndices(AcDbDwgFiler* filer, const AcArray<int>& indices) {
    filer->writeInt32(indices.length());
    for (int index : indices) filer->writeInt32(index);
  }

  // The host entity's fields, the version and the items up to the colours: the filer's status.
  static Acad::ErrorStatus writeFront(const Street& s, AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus es = s.AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
    filer->writeUInt32(Street::kCurrentVersionNumber);
    writeHead(filer, s.mCore);
    writeEnds(filer, s.mCore);
    return filer->filerStatus();
  }
  // The host entity's fields and the street's version: eOk, the host's or the filer's status, or 301 for a
  // version newer than the street's (nothing of the street changed).
  static Acad::ErrorStatus readFront(Street& s, AcDbDwgFiler* filer, Adesk::UInt32& version) {
    if (const Acad::ErrorStatus es = s.AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
    rvcvstreet::Reader in(filer);
    if (!in.uint32(version).ok()) return in.status();
    return version > Street::kCurrentVersionNumber ? Acad::eMakeMeProxy : Acad::eOk;
  }
  // Takes over what a street of no drawing read: its vertices become this street's.
  static void takeCore(Street& s, Street& read) {
    s.mCore.swap(read.mCore);
    for (RvRsStreetVertex* vertex : s.mCore.vertices) vertex->setOwnerDbObject(&s);
  }

  // Items up to the vertices: the joined streets, the joins, the adjoining streets and the vertices.
  static void writeHead(AcDbDwgFiler* filer, const Core& c) {
    filer->writeSoftPointerId(c.startStreetId);
    filer->writeSoftPointerId(c.endStreetId);
    filer->writeUInt8(c.startJoin);
    filer->writeUInt8(c.endJoin);
    filer->writeInt32(c.adjoiningStreetIds.length());
    for (const AcDbSoftPointerId& id : c.adjoiningStreetIds) filer->writeSoftPointerId(id);
    filer->writeInt32(c.vertices.length());
    for (const RvRsStreetVertex* vertex : c.vertices) vertex->dwgOutFields(filer);
  }
  // The end and start lists and the directions.
  static void writeEnds(AcDbDwgFiler* filer, const Core& c) {
    writePoints(filer, c.leftEndPoints);
    writePoints(filer, c.rightEndPoints);
    writePoints(filer, c.leftStartPoints);
    writePoints(filer, c.rightStartPoints);
    writeIndices(filer, c.leftEndVertices);
    writeIndices(filer, c.rightEndVertices);
    writeIndices(filer, c.leftStartVertices);
    writeIndices(filer, c.rightStartVertices);
    filer->writeInt32(c.startDirection);
    filer->writeInt32(c.endDirection);
  }
  // After the colours: the current join street, the flags and the continuations.
  static void writeTail(AcDbDwgFiler* filer, const Core& c) {
    filer->writeSoftPointerId(c.currentJoinStreetId);
    filer->writeBoolean(c.showVertex);
    filer->writeBoolean(c.endContinued);
    filer->writeBoolean(c.startContinued);
    filer->writeSoftPointerId(c.startContinuationStreetId);
    filer->writePoint3d(c.startContinuationPoint);
    filer->writeSoftPointerId(c.endContinuationStreetId);
    filer->writePoint3d(c.endContinuationPoint);
  }

  static AcRxClass* streetKind() { return RvDbCurve::desc(); }

  // The items writeHead writes; each vertex a new record owned by `owner`, read by readVertex(record).
  template <class ReadVertex>
  static void readHead(rvcvstreet::Reader& in, Core& c, AcDbObject* owner, ReadVertex&& readVertex) {
    in.softId(c.startStreetId, streetKind()).softId(c.endStreetId, streetKind());
    in.uint8(c.startJoin).uint8(c.endJoin);
    // A join is a free end (0), the street itself (1) or the street named (2): another is damage, a free end.
    if (in.ok() &&
        (!rvdbMendCode(in.filer(), u"a street's start join", c.startJoin, 0, 2, Adesk::UInt8(0), u"0 (a free end)") ||
         !rvdbMendCode(in.filer(), u"a street's end join", c.endJoin, 0, 2, Adesk::UInt8(0), u"0 (a free end)")))
      in.refuse();
    in.list(c.adjoiningStreetIds, [](rvcvstreet::Reader& r, AcDbSoftPointerId& id) { r.softId(id, streetKind()); });
    Adesk::Int32 count = 0;
    in.count(count);
    for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
      auto* vertex = new RvRsStreetVertex(owner);
      in.include(readVertex(*vertex));
      if (!in.ok()) {
        delete vertex;
        return;
      }
      c.vertices.append(vertex);
    }
  }
  static void readEnds(rvcvstreet::Reader& in, Core& c) {
    const auto point = [](rvcvstreet::Reader& r, auto& p) { r.measure(p); };
    const auto index = [](rvcvstreet::Reader& r, int& v) {
      Adesk::Int32 read = 0;
      r.int32(read);
      v = read;
    };
    in.list(c.leftEndPoints, point).list(c.rightEndPoints, point);
    in.list(c.leftStartPoints, point).list(c.rightStartPoints, point);
    in.list(c.leftEndVertices, index).list(c.rightEndVertices, index);
    in.list(c.leftStartVertices, index).list(c.rightStartVertices, index);
    in.int32(c.startDirection).int32(c.endDirection);
    // The side a join search found: -1 or +1, 0 before any search. Another is damage, set to 0.
    if (in.ok() && (!rvdbMendCode(in.filer(), u"a street's start direction", c.startDirection, -1, 1, 0, u"0 (none)") ||
                    !rvdbMendCode(in.filer(), u"a street's end direction", c.endDirection, -1, 1, 0, u"0 (none)")))
      in.refuse();
  }
  static void readTail(rvcvstreet::Reader& in, Core& c) {
    in.softId(c.currentJoinStreetId, streetKind());
    in.flag(c.showVertex).flag(c.endContinued).flag(c.startContinued);
    in.softId(c.startContinuationStreetId, streetKind()).measure(c.startContinuationPoint);
    in.softId(c.endContinuationStreetId, streetKind()).measure(c.endContinuationPoint);
  }

  // The colour block of older records: the host colour as a fixed number of bytes, whose 32-bit word at
  // byte 4 is the packed colour value; the rest is not read. A word that is no colour gives ByLayer.
  static void writeColorBlock(AcDbDwgFiler* filer, const RvCmColor& color, size_t size) {
    Adesk::UInt8 block[kColorBlockMax] = {};
    putPackedColor(block, color.color());
    filer->writeBytes(block, size);
  }
  static void readColorBlock(rvcvstreet::Reader& in, RvCmColor& color, size_t size) {
    Adesk::UInt8 block[kColorBlockMax] = {};
    in.bytes(block, size);
    if (!in.ok()) return;
    const Adesk::UInt32 packed = Adesk::UInt32(block[4]) | (Adesk::UInt32(block[5]) << 8) |
                                 (Adesk::UInt32(block[6]) << 16) | (Adesk::UInt32(block[7]) << 24);
    color = RvCmColor();
    color.setColor(packed);
  }
  static constexpr size_t kColorBlockMax = 40;

private:
  static void setPlan(AcGePoint2d& target, const AcGePoint3d& point) { target.set(point.x, point.y); }
  static void setPlan(AcGePoint3d& target, const AcGePoint3d& point) { target.set(point.x, point.y, target.z); }
  static void putPackedColor(Adesk::UInt8* block, Adesk::UInt32 packed) {
    for (int i = 0; i < 4; ++i) block[4 + i] = static_cast<Adesk::UInt8>(packed >> (8 * i));
  }
};

using RvCvPlanChain = RvCvStreetChain<RvDbStreet>;
using RvCv3DChain = RvCvStreetChain<RvDbStreet3D>;
