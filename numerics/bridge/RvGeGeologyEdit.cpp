// Editing of geological sections. Staged edits tell the failing stage by an offset: -20 - code for the
// first routine, -30 - code for the second, -40 - code for the third. A section is written back only when
// every stage succeeded, so a failed edit leaves all of it as it was.
#include "RvEngineGeology.h"
#include "RvGeGeology.h"
#include "RvGeGeologyBuffers.h"
#include "RvMtGuard.h"

using namespace rvgeo;

namespace {

constexpr int kFirstStage = -20;
constexpr int kSecondStage = -30;
constexpr int kThirdStage = -40;
constexpr int kAbortedSecond = -11;
constexpr int kAbortedThird = -12;

// Points, column table and edges of an edge-form edit.
struct EdgeForm {
  int n;
  std::vector<double> pts;
  std::vector<int> cols;
  std::vector<int> edges;
  int pointCount;
  int colCount;
  int edgeCount;
  int pointCap;
  int edgeCap;

  EdgeForm(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns, const AcArray<int>& starts,
           const AcArray<int>& ends, int capacity)
      : n(capacity),
        pts(points2(points, capacity)),
        cols(contents(columns, capacity)),
        edges(rvgeo::edges(starts, ends, capacity)),
        pointCount(len(points)),
        colCount(len(columns)),
        edgeCount(len(starts)),
        pointCap(capacity),
        edgeCap(capacity) {}

  // Normalisation that ends every edit of the edge form.
  int normalise() { return RV_IG_R24(pts.data(), &pointCount, cols.data(), &colCount, edges.data(), &edgeCount); }

  void store(AcArray<AcGePoint2d>& points, AcArray<int>& starts, AcArray<int>& ends) const {
    setPoints2(points, pts, pointCount);
    setEdges(starts, ends, edges, edgeCount);
  }
};

int edgeCapacity(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns, const AcArray<int>& starts) {
  return capacity({len(columns), len(starts), len(points)});
}

// Count checks shared by the edits: points, column table, then the third array.
int checkEdit(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns, int third) {
  if (len(points) < 2) return -1;
  if (len(columns) < 2) return -2;
  if (third < 2) return -3;
  return 0;
}

enum class Edit { Insert, Delete, Move };

// The edit routine on a section's buffers (the same arguments in both forms).
int runEdit(Edit edit, EdgeForm& f, const AcGePoint2d& a, const AcGePoint2d& b) {
  double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  switch (edit) {
    case Edit::Insert:
      return RV_IG_R21(f.pts.data(), &f.pointCount, &f.pointCap, f.cols.data(), &f.colCount, &x1, &y1, &x2, &y2,
                       f.edges.data(), &f.edgeCount, &f.edgeCap);
    case Edit::Delete:
      return RV_IG_R22(f.pts.data(), &f.pointCount, f.cols.data(), &f.colCount, &x1, &y1, f.edges.data(), &f.edgeCount);
    case Edit::Move:
      return RV_IG_R23S(f.pts.data(), &f.pointCount, f.cols.data(), &f.colCount, &x1, &y1, &x2, &y2, f.edges.data(),
                        &f.edgeCount, &f.edgeCap);
  }
  return 0;
}

int edgeFormEdit(Edit edit, AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns, const AcGePoint2d& a,
                 const AcGePoint2d& b, AcArray<int>& starts, AcArray<int>& ends) {
  if (const int check = checkEdit(points, columns, len(starts))) return check;
  EdgeForm f(points, columns, starts, ends, edgeCapacity(points, columns, starts));
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] { code = runEdit(edit, f, a, b); })) return kRvMtAbortedCode;
  if (code != 0) return kFirstStage - code;
  if (!rvmtGuard(RV_MT_SITE, [&] { code = f.normalise(); })) return kAbortedSecond;
  if (code != 0) return edit == Edit::Delete ? code : kSecondStage - code;
  f.store(points, starts, ends);
  return 0;
}

int listFormEdit(Edit edit, AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns, const AcGePoint2d& a,
                 const AcGePoint2d& b, AcArray<int>& polygonList, AcArray<ContentsList>& polygonTable) {
  if (const int check = checkEdit(points, columns, len(polygonList))) return check;
  const int n = capacity({len(columns), len(polygonList), len(points)});
  AcArray<int> noStarts;
  EdgeForm f(points, columns, noStarts, noStarts, n);
  auto list = ints(polygonList, n);
  auto work = zeros<int>(n, 1);
  auto table = zeros<int>(n, 3);
  int listCount = len(polygonList);
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE,
                 [&] { code = RV_IG_L21(list.data(), &listCount, f.edges.data(), &f.edgeCount, &f.edgeCap); })) {
    return kRvMtAbortedCode;
  }
  if (code != 0) return kFirstStage - code;
  // The deletion and the move report an abort of their edit routine as one of the first stage.
  const int abortedEdit = edit == Edit::Insert ? kAbortedSecond : kRvMtAbortedCode;
  if (!rvmtGuard(RV_MT_SITE, [&] { code = runEdit(edit, f, a, b); })) return abortedEdit;
  if (code != 0) return kSecondStage - code;
  auto newList = zeros<int>(n, 1);
  int newListCount = 0, tableCount = 0, cap1 = n, cap2 = n, cap3 = n;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_L22(f.pts.data(), f.edges.data(), &f.edgeCount, newList.data(), &newListCount, &cap1, work.data(),
                         &cap2, table.data(), &tableCount, &cap3);
      })) {
    return kAbortedThird;
  }
  if (code != 0) return kThirdStage - code;
  setPoints2(points, f.pts, f.pointCount);
  setInts(polygonList, newList, newListCount);
  setContents(polygonTable, table, tableCount);
  return 0;
}

}  // namespace

int RvGeGeology::math_InsertFragment(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                     const AcGePoint2d& first, const AcGePoint2d& second, AcArray<int>& edgeStarts,
                                     AcArray<int>& edgeEnds) {
  return edgeFormEdit(Edit::Insert, points, columns, first, second, edgeStarts, edgeEnds);
}

int RvGeGeology::math_InsertFragment(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                     const AcGePoint2d& first, const AcGePoint2d& second, AcArray<int>& polygonList,
                                     AcArray<ContentsList>& polygonTable) {
  return listFormEdit(Edit::Insert, points, columns, first, second, polygonList, polygonTable);
}

int RvGeGeology::math_DeleteFragment(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                     const AcGePoint2d& point, AcArray<int>& edgeStarts, AcArray<int>& edgeEnds) {
  return edgeFormEdit(Edit::Delete, points, columns, point, point, edgeStarts, edgeEnds);
}

int RvGeGeology::math_DeleteFragment(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                     const AcGePoint2d& point, AcArray<int>& polygonList,
                                     AcArray<ContentsList>& polygonTable) {
  return listFormEdit(Edit::Delete, points, columns, point, point, polygonList, polygonTable);
}

int RvGeGeology::math_MoveSectionPoint(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                       const AcGePoint2d& from, const AcGePoint2d& to, AcArray<int>& edgeStarts,
                                       AcArray<int>& edgeEnds) {
  return edgeFormEdit(Edit::Move, points, columns, from, to, edgeStarts, edgeEnds);
}

int RvGeGeology::math_MoveSectionPoint(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                       const AcGePoint2d& from, const AcGePoint2d& to, AcArray<int>& polygonList,
                                       AcArray<ContentsList>& polygonTable) {
  return listFormEdit(Edit::Move, points, columns, from, to, polygonList, polygonTable);
}

int RvGeGeology::math_MoveSectionPoint(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                       AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, AcGePoint2d& p1,
                                       AcGePoint2d& p2, AcGePoint2d& p3, AcGePoint2d& p4, double value) {
  if (len(points) < 2) return -11;
  if (len(columns) < 2) return -12;
  if (len(edgeStarts) < 2) return -13;
  EdgeForm f(points, columns, edgeStarts, edgeEnds, edgeCapacity(points, columns, edgeStarts));
  int code = 0;
  // The coordinates are the caller's own: what the routine writes there reaches the caller at once.
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_R13(f.pts.data(), &f.pointCount, &f.pointCap, f.cols.data(), &f.colCount, f.edges.data(),
                         &f.edgeCount, &f.edgeCap, &p1.x, &p1.y, &p2.x, &p2.y, &p3.x, &p3.y, &p4.x, &p4.y, &value);
      })) {
    return kRvMtAbortedCode;
  }
  if (code != 0) return code;
  f.store(points, edgeStarts, edgeEnds);
  return 0;
}

int RvGeGeology::math_GetAdmissibleMovementPolyline(const AcArray<AcGePoint2d>& points,
                                                    const AcArray<ContentsList>& columns,
                                                    const AcArray<int>& edgeStarts, const AcArray<int>& edgeEnds,
                                                    const AcGePoint2d& first, const AcGePoint2d& second,
                                                    AcArray<int>& path, int& value) {
  if (const int check = checkEdit(points, columns, len(edgeStarts))) return check;
  const int n = edgeCapacity(points, columns, edgeStarts);
  EdgeForm f(points, columns, edgeStarts, edgeEnds, n);
  auto out = zeros<int>(n, 1);
  int pathCount = 0, cap = n, found = value;
  double x1 = first.x, y1 = first.y, x2 = second.x, y2 = second.y;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_R15(f.pts.data(), &f.pointCount, f.cols.data(), &f.colCount, f.edges.data(), &f.edgeCount, &x1,
                         &y1, &x2, &y2, out.data(), &pathCount, &cap, &found);
      })) {
    return kRvMtAbortedCode;
  }
  // A path the routine could not find is not handed out.
  if (code != 0) return code;
  if (!rvmtGuard(RV_MT_SITE, [&] { code = f.normalise(); })) return kAbortedSecond;
  if (code != 0) return code;
  setInts(path, out, pathCount);
  value = found;
  return 0;
}

int RvGeGeology::math_getAdmissibleMovementPolyline(const AcArray<AcGePoint2d>& points,
                                                    const AcArray<ContentsList>& columns,
                                                    const AcArray<int>& edgeStarts, const AcArray<int>& edgeEnds,
                                                    const AcArray<int>& description, const AcGePoint2d& point,
                                                    AcArray<int>& path, AcArray<int>& secondList, double value,
                                                    int mode) {
  if (const int check = checkEdit(points, columns, len(edgeStarts))) return check;
  if (len(description) < 2) return -4;
  const int n = capacity({len(columns), len(edgeStarts), len(description), len(points)});
  EdgeForm f(points, columns, edgeStarts, edgeEnds, n);
  auto descriptionBuf = ints(description, n);
  auto pathBuf = zeros<int>(n, 1);
  auto secondBuf = zeros<int>(n, 1);
  int pathCount = 0, secondCount = 0, cap1 = n, cap2 = n;
  double x = point.x, y = point.y;
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_R19(f.pts.data(), &f.pointCount, f.cols.data(), &f.colCount, f.edges.data(), descriptionBuf.data(),
                     &f.edgeCount, &x, &y, &value, pathBuf.data(), &pathCount, &cap1, secondBuf.data(), &secondCount,
                     &cap2, &mode);
  });
  if (code != 0) return code;
  setInts(path, pathBuf, pathCount);
  setInts(secondList, secondBuf, secondCount);
  return 0;
}

int RvGeGeology::math_SplitNode(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, const AcArray<int>& nodes, int value,
                                const AcGePoint2d& point) {
  if (const int check = checkEdit(points, columns, len(edgeStarts))) return check;
  if (len(nodes) < 2) return -4;
  const int n = capacity({len(edgeStarts), len(nodes), len(columns), len(points)});
  EdgeForm f(points, columns, edgeStarts, edgeEnds, n);
  auto nodeBuf = ints(nodes, n);
  int nodeCount = len(nodes);
  double x = point.x, y = point.y;
  int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_R16(f.pts.data(), &f.pointCount, &f.pointCap, f.cols.data(), &f.colCount, f.edges.data(), &f.edgeCount,
                     &f.edgeCap, nodeBuf.data(), &nodeCount, &value, &x, &y);
  });
  if (code != 0) return code;
  if (!rvmtGuard(RV_MT_SITE, [&] { code = f.normalise(); })) return kAbortedSecond;
  if (code != 0) return code;
  f.store(points, edgeStarts, edgeEnds);
  return 0;
}

int RvGeGeology::math_SlideNode(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, const AcArray<int>& path,
                                const AcArray<int>& secondList, const AcGePoint2d& point) {
  if (const int check = checkEdit(points, columns, len(edgeStarts))) return check;
  if (len(path) < 2) return -4;
  if (len(secondList) < 1) return -5;
  const int n = capacity({len(path), len(secondList), len(edgeStarts), len(columns), len(points)});
  EdgeForm f(points, columns, edgeStarts, edgeEnds, n);
  auto pathBuf = ints(path, n);
  auto secondBuf = ints(secondList, n);
  int pathCount = len(path), secondCount = len(secondList);
  double x = point.x, y = point.y;
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_R18(f.pts.data(), &f.pointCount, &f.pointCap, f.cols.data(), &f.colCount, f.edges.data(), &f.edgeCount,
                     &f.edgeCap, pathBuf.data(), &pathCount, secondBuf.data(), &secondCount, &x, &y);
  });
  if (code != 0) return code;
  f.store(points, edgeStarts, edgeEnds);
  return 0;
}

int RvGeGeology::math_AutoPinchingOut(const AcArray<DescriptiveAdjectives>& adjectives, AcArray<AcGePoint2d>& points,
                                      const AcArray<ContentsList>& columns, AcArray<int>& edgeStarts,
                                      AcArray<int>& edgeEnds, int first, int second, double value) {
  if (len(adjectives) < 2) return -1;
  if (len(points) < 2) return -2;
  if (len(columns) < 2) return -3;
  const int n = capacity({len(points), len(columns), len(adjectives)});
  // Every point goes to the routine, also those beyond the adjectives.
  AcArray<int> noEdges;
  EdgeForm f(points, columns, noEdges, noEdges, n);
  auto adj = rvgeo::adjectives(adjectives, n);
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_R32(adj.data(), f.pts.data(), &f.pointCount, &f.pointCap, f.cols.data(), &f.colCount, &first, &second,
                     &value, f.edges.data(), &f.edgeCount, &f.edgeCap);
  });
  if (code != 0) return code;
  f.store(points, edgeStarts, edgeEnds);
  return 0;
}

int RvGeGeology::math_ExtrapolateSection(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                         AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, double leftDistance,
                                         double rightDistance, int mode) {
  if (len(points) < 2) return -1;
  EdgeForm f(points, columns, edgeStarts, edgeEnds, edgeCapacity(points, columns, edgeStarts));
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_H4(f.pts.data(), &f.pointCount, &f.pointCap, f.cols.data(), &f.colCount, f.edges.data(), &f.edgeCount,
                    &f.edgeCap, &leftDistance, &rightDistance, &mode);
  });
  if (code != 0) return code;
  f.store(points, edgeStarts, edgeEnds);
  return 0;
}

int RvGeGeology::math_RecalculateSectionByProfile(AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                                  AcArray<int>& edgeStarts, AcArray<int>& edgeEnds,
                                                  AcArray<int>& recalculationValues,
                                                  const AcArray<AcGePoint2d>& columnPoints,
                                                  const AcArray<AcGePoint2d>& profile, double value) {
  if (len(points) < 2) return -1;
  const int n = capacity({len(profile), len(columnPoints), len(edgeStarts), len(columns), len(points)});
  EdgeForm f(points, columns, edgeStarts, edgeEnds, n);
  // One column point per column entry; a missing one stays zero.
  auto columnBuf = points2(columnPoints, roomFor(n, len(columns)));
  auto profileBuf = points2(profile, n);
  auto work1 = zeros<int>(n, 1);
  auto work1b = zeros<int>(n, 1);
  auto work2 = zeros<int>(n, 2);
  auto values = zeros<int>(n, 1);
  int profileCount = len(profile), valueCount = 0, cap1 = n, cap2 = n, cap3 = n, cap4 = n;
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_H7Q(f.pts.data(), &f.pointCount, &f.pointCap, f.cols.data(), &f.colCount, f.edges.data(), &f.edgeCount,
                     &f.edgeCap, columnBuf.data(), profileBuf.data(), &profileCount, &value, work1.data(), &cap1,
                     work1b.data(), &cap2, work2.data(), &cap3, values.data(), &valueCount, &cap4);
  });
  if (code != 0) return code;
  f.store(points, edgeStarts, edgeEnds);
  setInts(recalculationValues, values, valueCount);
  return 0;
}

int RvGeGeology::math_correctPolygon(const AcArray<DescriptiveAdjectives>& adjectives,
                                     const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                     const AcArray<AcGePoint2d>& secondPoints, const AcArray<int>& values,
                                     AcArray<ContentsList>& polygonTable) {
  if (len(adjectives) < 2) return -1;
  if (len(points) < 2) return -2;
  if (len(columns) < 2) return -3;
  if (len(secondPoints) < 2) return -4;
  if (len(values) < 1) return -5;
  if (len(polygonTable) < 1) return -6;
  if (!within(polygonTable, len(values)) || !within(values, len(points)) || !within(columns, len(points))) {
    return kOutsideReference;
  }
  const int n =
      capacity({len(secondPoints), len(values), len(polygonTable), len(columns), len(points), len(adjectives)});
  auto adj = rvgeo::adjectives(adjectives, roomFor(n, len(points)));
  auto pts = points2(points, n);
  auto cols = contents(columns, n);
  auto second = points2(secondPoints, n);
  auto valueBuf = ints(values, n);
  auto table = contents(polygonTable, n);
  int colCount = len(columns), tableCount = len(polygonTable);
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_L38(adj.data(), pts.data(), cols.data(), &colCount, second.data(), valueBuf.data(), table.data(),
                     &tableCount);
  });
  if (code != 0) return code;  // a negative code is a failure too
  setContents(polygonTable, table, tableCount);
  return 0;
}

int RvGeGeology::math_RenameElementByPoint(AcArray<DescriptiveAdjectives>& adjectives,
                                           const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                           const AcArray<int>& polygonList, AcArray<ContentsList>& polygonTable,
                                           const AcGePoint2d& point, int newValue, int& resultValue,
                                           AcArray<int>& resultList, AcArray<AcGePoint2d>& firstPoints,
                                           AcArray<AcGePoint2d>& secondPoints, AcArray<int>& tags, int last) {
  if (len(adjectives) < 2) return -1;
  if (len(points) < 2) return -2;
  if (len(columns) < 2) return -3;
  if (len(polygonList) < 1) return -4;
  if (len(polygonTable) < 1) return -5;
  if (!within(polygonTable, len(polygonList)) || !within(polygonList, len(points)) || !within(columns, len(points))) {
    return kOutsideReference;
  }
  const int n =
      capacity({len(firstPoints), len(polygonTable), len(polygonList), len(columns), len(points), len(adjectives)});
  auto adj = rvgeo::adjectives(adjectives, roomFor(n, len(points)));
  auto pts = points2(points, n);
  auto cols = contents(columns, n);
  auto list = ints(polygonList, n);
  auto table = contents(polygonTable, n);
  auto result = zeros<int>(roomFor(n, len(polygonTable)), 1);
  auto work1 = zeros<int>(n, 1);
  auto work2 = zeros<int>(n, 1);
  auto pairBuf = pairs(firstPoints, secondPoints, n);
  auto tagBuf = pairTags(tags, len(firstPoints), n);
  const int adjectiveCount = len(adjectives);
  int colCount = len(columns), tableCount = len(polygonTable), resultCount = 0, pairCount = len(firstPoints);
  double x = point.x, y = point.y;
  int value = newValue;
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_R25Q(adj.data(), pts.data(), cols.data(), &colCount, list.data(), table.data(), &tableCount, &x, &y,
                      &value, result.data(), &resultCount, work1.data(), work2.data(), &pairCount, pairBuf.data(),
                      tagBuf.data(), &last);
  });
  if (code != 0) return code;
  resultValue = value;
  setAdjectives(adjectives, adj, adjectiveCount);
  setContents(polygonTable, table, tableCount);
  setInts(resultList, result, resultCount);
  setPairs(firstPoints, secondPoints, tags, pairBuf, tagBuf, pairCount);
  return 0;
}

int RvGeGeology::math_RenameElementByPoint(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                           const AcArray<int>& polygonList, const AcGePoint2d& point,
                                           AcArray<ContentsList>& polygonTable, int newValue, int& resultValue,
                                           AcArray<AcGePoint2d>& firstPoints, AcArray<AcGePoint2d>& secondPoints,
                                           AcArray<int>& tags) {
  if (len(points) < 2) return -1;
  if (len(columns) < 2) return -2;
  if (len(polygonList) < 1) return -3;
  if (len(polygonTable) < 1) return -4;
  if (!within(polygonTable, len(polygonList)) || !within(polygonList, len(points)) || !within(columns, len(points))) {
    return kOutsideReference;
  }
  const int n = capacity({len(firstPoints), len(polygonTable), len(polygonList), len(columns), len(points)});
  auto pts = points2(points, n);
  auto cols = contents(columns, n);
  auto list = ints(polygonList, n);
  auto table = contents(polygonTable, n);
  auto pairBuf = pairs(firstPoints, secondPoints, n);
  auto tagBuf = pairTags(tags, len(firstPoints), n);
  int colCount = len(columns), tableCount = len(polygonTable), pairCount = len(firstPoints);
  double x = point.x, y = point.y;
  int value = newValue;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_R27(pts.data(), cols.data(), &colCount, list.data(), table.data(), &tableCount, &x, &y, &value,
                         &pairCount, pairBuf.data(), tagBuf.data());
      })) {
    return kRvMtAbortedCode;
  }
  // A rename that failed writes nothing back.
  if (code != 0) return code;
  resultValue = value;
  setContents(polygonTable, table, tableCount);
  setPairs(firstPoints, secondPoints, tags, pairBuf, tagBuf, pairCount);
  return 0;
}

int RvGeGeology::math_RenameElement(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                    AcArray<int>& polygonList, AcArray<ContentsList>& polygonTable, int first,
                                    int second, AcArray<AcGePoint2d>& firstPoints, AcArray<AcGePoint2d>& secondPoints,
                                    AcArray<int>& tags) {
  if (len(polygonTable) < 1) return -1;
  const int n = capacity({len(firstPoints), len(polygonTable), len(polygonList), len(points)});
  auto pts = points2(points, n);
  auto cols = contents(columns, n);
  auto list = ints(polygonList, n);
  auto table = contents(polygonTable, n);
  auto pairBuf = pairs(firstPoints, secondPoints, n);
  auto tagBuf = pairTags(tags, len(firstPoints), n);
  int colCount = len(columns), tableCount = len(polygonTable), pairCount = len(firstPoints);
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_R26(pts.data(), cols.data(), &colCount, list.data(), table.data(), &tableCount, &first, &second,
                         &pairCount, pairBuf.data(), tagBuf.data());
      })) {
    return kRvMtAbortedCode;
  }
  // A rename that failed writes nothing back.
  if (code != 0) return code;
  setContents(polygonTable, table, tableCount);
  setPairs(firstPoints, secondPoints, tags, pairBuf, tagBuf, pairCount);
  return 0;
}
