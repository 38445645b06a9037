#pragma once
// What the plan street and the 3D street both keep: the axis vertices (owned), the streets adjoining
// this one, the joins of both ends, the continuation through another street's end, the per-offset end
// and start points with their vertex indices (plan points in the plan street, 3D points in the 3D
// street), the search directions, the offset colours and the construction display of the axis. Every
// per-offset list is indexed by offset index.
#include <utility>

#include "RvCmColor.h"
#include "RvRsStreetVertex.h"
#include "acarray.h"
#include "dbid.h"
#include "gepnt3d.h"

namespace RvCv {
// How a street's end joins: a free end, the street itself, or the street its end or start id names.
enum StreetJoin : Adesk::UInt8 { kJoinFree = 0, kJoinSelf = 1, kJoinStreet = 2 };
}  // namespace RvCv

// One mouth cut out of one offset segment, along the segment's drawing direction: where the cut part
// begins and ends, and whether each lies on the segment (0: the cut began before its start / goes on past
// its end).
template <class Point>
struct RvCvOffsetGap {
  Point entry;
  Point exit;
  Adesk::Int32 hasEntry = 0;
  Adesk::Int32 hasExit = 0;
};

template <class EndPoint>
struct RvCvStreetCore {
  RvCvStreetCore() = default;
  RvCvStreetCore(const RvCvStreetCore&) = delete;
  RvCvStreetCore& operator=(const RvCvStreetCore&) = delete;
  ~RvCvStreetCore() { deleteVertices(); }

  // Deletes the vertices and empties the list.
  void deleteVertices() {
    for (RvRsStreetVertex* vertex : vertices) delete vertex;
    vertices.removeAll();
  }

  // The eight end and start lists, for operations on all of them.
  template <class F>
  void forEachPointList(F&& f) {
    for (AcArray<EndPoint>* list : {&leftEndPoints, &rightEndPoints, &leftStartPoints, &rightStartPoints}) f(*list);
  }
  template <class F>
  void forEachIndexList(F&& f) {
    for (AcArray<int>* list : {&leftEndVertices, &rightEndVertices, &leftStartVertices, &rightStartVertices}) f(*list);
  }
  // Every list gets the length n; new entries are zero points and indices.
  void setEndListLength(int n) {
    forEachPointList([n](AcArray<EndPoint>& list) { resizeWithZeros(list, n); });
    forEachIndexList([n](AcArray<int>& list) { resizeWithZeros(list, n); });
  }
  // Appends to each list that has entries a copy of its last entry.
  void repeatLastEndEntries() {
    forEachPointList([](AcArray<EndPoint>& list) { repeatLast(list); });
    forEachIndexList([](AcArray<int>& list) { repeatLast(list); });
  }
  // Removes the last entry of each list that has entries.
  void dropLastEndEntries() {
    forEachPointList([](AcArray<EndPoint>& list) { dropLast(list); });
    forEachIndexList([](AcArray<int>& list) { dropLast(list); });
  }
  void clearEndLists() { setEndListLength(0); }

  void swap(RvCvStreetCore& other) {
    using std::swap;
    swap(vertices, other.vertices);
    swap(adjoiningStreetIds, other.adjoiningStreetIds);
    swap(startStreetId, other.startStreetId);
    swap(endStreetId, other.endStreetId);
    swap(endJoin, other.endJoin);
    swap(startJoin, other.startJoin);
    swap(endContinued, other.endContinued);
    swap(startContinued, other.startContinued);
    swap(startContinuationStreetId, other.startContinuationStreetId);
    swap(startContinuationPoint, other.startContinuationPoint);
    swap(endContinuationStreetId, other.endContinuationStreetId);
    swap(endContinuationPoint, other.endContinuationPoint);
    swap(leftEndPoints, other.leftEndPoints);
    swap(leftEndVertices, other.leftEndVertices);
    swap(rightEndPoints, other.rightEndPoints);
    swap(rightEndVertices, other.rightEndVertices);
    swap(endDirection, other.endDirection);
    swap(leftStartPoints, other.leftStartPoints);
    swap(leftStartVertices, other.leftStartVertices);
    swap(rightStartPoints, other.rightStartPoints);
    swap(rightStartVertices, other.rightStartVertices);
    swap(startDirection, other.startDirection);
    swap(offsetColors, other.offsetColors);
    swap(currentJoinStreetId, other.currentJoinStreetId);
    swap(showVertex, other.showVertex);
  }

  AcArray<RvRsStreetVertex*> vertices;
  AcArray<AcDbSoftPointerId> adjoiningStreetIds;
  AcDbSoftPointerId startStreetId;
  AcDbSoftPointerId endStreetId;
  Adesk::UInt8 endJoin = RvCv::kJoinFree;
  Adesk::UInt8 startJoin = RvCv::kJoinFree;
  // An extra vertex continues the street into the street that meets its end (start): it is not a vertex
  // of the street's own axis (at the start, vertices[0] is then the extra one).
  bool endContinued = false;
  bool startContinued = false;
  // The street that continues through this street's start (end) point, and the point stored with it.
  AcDbSoftPointerId startContinuationStreetId;
  AcGePoint3d startContinuationPoint;
  AcDbSoftPointerId endContinuationStreetId;
  AcGePoint3d endContinuationPoint;
  AcArray<EndPoint> leftEndPoints;
  AcArray<int> leftEndVertices;
  AcArray<EndPoint> rightEndPoints;
  AcArray<int> rightEndVertices;
  // +1 or -1: the side the last end (start) join search found; 0 until one ran.
  Adesk::Int32 endDirection = 0;
  AcArray<EndPoint> leftStartPoints;
  AcArray<int> leftStartVertices;
  AcArray<EndPoint> rightStartPoints;
  AcArray<int> rightStartVertices;
  Adesk::Int32 startDirection = 0;
  AcArray<RvCmColor> offsetColors;
  // The street last passed to a join search.
  AcDbSoftPointerId currentJoinStreetId;
  // The axis in its construction colours (else in the colour and line of offset 0).
  bool showVertex = true;

private:
  template <class T>
  static void resizeWithZeros(AcArray<T>& list, int n) {
    const int old = list.length();
    list.setLogicalLength(n);
    for (int i = old; i < n; ++i) list[i] = T();
  }
  template <class T>
  static void repeatLast(AcArray<T>& list) {
    if (!list.isEmpty()) list.append(list.last());
  }
  template <class T>
  static void dropLast(AcArray<T>& list) {
    if (!list.isEmpty()) list.removeLast();
  }
};
