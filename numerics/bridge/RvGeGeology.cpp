// Construction and queries of geological sections.
#include "RvGeGeology.h"

#include "RvEngineGeology.h"
#include "RvGeGeologyBuffers.h"
#include "RvMtGuard.h"

using namespace rvgeo;

// Builds geological sections and answers questions about them by passing flat arrays to the
// RV_IG_* engine routines. The methods share one pattern: reject short input with a negative code,
// work out a common capacity n, copy the arrays into zeroed buffers, call the engine inside a
// guard, and copy results back by the counts it reports. Data runs from boreholes to a site
// description, then to a section, its polygons, and queries on those; the arrays returned by one
// step have the types the next one takes. No state is kept between calls.
int RvGeGeology::math_CreateBoreholeDescriptiveAdjectives(const AcArray<BoreholeElementInfo>& infos,
                                                          const AcArray<int>& boreholeNumbers,
                                                          const AcArray<AcGePoint3d>& boreholePositions,
                                                          AcArray<DescriptiveAdjectives>& adjectives,
                                                          AcArray<AcGePoint3d>& adjectivePoints,
                                                          AcArray<ContentsList>& columns, AcArray<int>& pairFirsts,
                                                          AcArray<int>& pairSeconds) {
  int infoCount = len(infos);
  int numberCount = len(boreholeNumbers);
  // Fewer than two entries end the call before any buffer exists, and the code tells which input
  // was short: -1 for the infos, -2 for the borehole numbers.
  if (infoCount < 2) return -1;
  if (numberCount < 2) return -2;
  // The site's columns hold every layer of every borehole: the capacity is a product.
  const int n = capacity({static_cast<int64_t>(infoCount) * numberCount});
  // The loop below writes by index for every info, so these two buffers need at least infoCount
  // rows whatever n is; that is why the count goes into roomFor beside n.
  auto infoInts = zeros<int>(roomFor(n, infoCount), 3);
  auto thicknesses = zeros<double>(roomFor(n, infoCount), 1);
  for (int i = 0; i < infoCount; ++i) {
    // Three ints per info, stored side by side: info 4 fills places 12, 13 and 14. The cast comes
    // before the multiplication, so the index is computed in size_t and not in int.
    infoInts[3 * static_cast<size_t>(i)] = infos[i].boreholeNumber;
    infoInts[3 * static_cast<size_t>(i) + 1] = infos[i].extraNumber;
    infoInts[3 * static_cast<size_t>(i) + 2] = infos[i].elementNumber;
    thicknesses[static_cast<size_t>(i)] = infos[i].thickness;
  }
  auto numbers = ints(boreholeNumbers, n);
  // One position per borehole number; a missing position stays zero.
  auto positions = zeros<double>(roomFor(n, numberCount), 3);
  // Stops at the shorter of the two arrays. With 5 borehole numbers and 3 positions, places 9 to
  // 14 keep their zeros; positions beyond the fifth would be ignored.
  for (int i = 0; i < numberCount && i < len(boreholePositions); ++i) {
    positions[3 * static_cast<size_t>(i)] = boreholePositions[i].x;
    positions[3 * static_cast<size_t>(i) + 1] = boreholePositions[i].y;
    positions[3 * static_cast<size_t>(i) + 2] = boreholePositions[i].z;
  }
  // Result buffers with n rows each; the second argument is the number of values per row. The same
  // widths are used again when the rows are copied out.
  auto adj = zeros<int>(n, 5);
  auto adjPoints = zeros<double>(n, 3);
  auto cols = zeros<int>(n, 3);
  auto pairs = zeros<int>(n, 2);
  int adjCount = 0, colCount = 0, pairCount = 0;
  // The engine receives capacities by address, so each result gets its own variable and none
  // shares storage with another.
  int cap1 = n, cap2 = n, cap3 = n;
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_H1(infoInts.data(), thicknesses.data(), &infoCount, numbers.data(), positions.data(), &numberCount,
                    adj.data(), adjPoints.data(), &adjCount, &cap1, cols.data(), &colCount, &cap2, pairs.data(),
                    &pairCount, &cap3);
  });
  if (code != 0) return code;
  // Adjective i and point i belong together, so both arrays get one count, the smaller of the two
  // limits. Without this, one list could end up longer than the other.
  adjCount = std::min(clampCount(adj, 5, adjCount), clampCount(adjPoints, 3, adjCount));
  setAdjectives(adjectives, adj, adjCount);
  setPoints3(adjectivePoints, adjPoints, adjCount);
  setContents(columns, cols, colCount);
  // The pairs lie interleaved, so the last two arguments are stride and offset. Pair 3 is read
  // from places 6 and 7, one for each output array; the shared count keeps the two arrays
  // parallel.
  setInts(pairFirsts, pairs, pairCount, 2, 0);
  setInts(pairSeconds, pairs, pairCount, 2, 1);
  return 0;
}

int RvGeGeology::math_CreateSectionDescriptiveAdjectives(
    const AcArray<DescriptiveAdjectives>& siteAdjectives, const AcArray<AcGePoint3d>& sitePoints,
    const AcArray<ContentsList>& siteColumns, const AcArray<int>& sectionBoreholes,
    AcArray<DescriptiveAdjectives>& adjectives, AcArray<AcGePoint2d>& points, AcArray<ContentsList>& columns,
    AcArray<int>& edgeStarts, AcArray<int>& edgeEnds, AcArray<AcGePoint2d>& columnPoints, AcArray<int>& pointTags,
    const AcArray<int>& correlationElements, int mode) {
  // The site adjectives set the size check and, further down, the number of points copied.
  const int siteCount = len(siteAdjectives);
  if (siteCount < 2) return -2;
  // Columns refer to site adjectives by number. A reference beyond them is refused here, before
  // the engine could use it to index the buffers.
  if (!within(siteColumns, siteCount)) return kOutsideReference;
  const int n = capacity({siteCount, len(sectionBoreholes)});
  // The rvgeo:: prefix is needed: the parameter named adjectives hides the function of the same
  // name.
  auto siteAdj = rvgeo::adjectives(siteAdjectives, n);
  // Site points go with the site adjectives: point i with adjective i.
  auto sitePts = zeros<double>(roomFor(n, siteCount), 3);
  // Missing points stay zero and surplus ones are skipped, so the point buffer always matches the
  // adjectives in number.
  for (int i = 0; i < siteCount && i < len(sitePoints); ++i) {
    sitePts[3 * static_cast<size_t>(i)] = sitePoints[i].x;
    sitePts[3 * static_cast<size_t>(i) + 1] = sitePoints[i].y;
    sitePts[3 * static_cast<size_t>(i) + 2] = sitePoints[i].z;
  }
  auto siteCols = contents(siteColumns, n);
  auto boreholes = ints(sectionBoreholes, n);
  auto correlation = ints(correlationElements, n);
  auto adj = zeros<int>(n, 5);
  auto pts = zeros<double>(n, 2);
  auto cols = zeros<int>(n, 3);
  auto edgeBuf = zeros<int>(n, 2);
  // Work space for the engine. It is handed over with the other buffers but not read afterwards,
  // as are the two four-column buffers below.
  auto work2 = zeros<int>(n, 2);
  auto colPts = zeros<double>(n, 2);
  auto tags = zeros<int>(n, 1);
  auto work4a = zeros<int>(n, 4);
  auto work4b = zeros<int>(n, 4);
  int siteColCount = len(siteColumns), boreholeCount = len(sectionBoreholes);
  int correlationCount = len(correlationElements);
  int adjCount = 0, pointCount = 0, colCount = 0, edgeCount = 0;
  int cap1 = n, cap2 = n, cap3 = n;
  int code = 0;
  // The guard's own result is kept apart from the engine's code, because a negative engine code
  // can be a success here. An abort is told by the guard returning false.
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_G3GG(siteAdj.data(), sitePts.data(), siteCols.data(), &siteColCount, boreholes.data(),
                          &boreholeCount, adj.data(), pts.data(), &adjCount, &pointCount, &cap1, cols.data(), &colCount,
                          &cap2, edgeBuf.data(), work2.data(), &edgeCount, &cap3, &mode, colPts.data(), tags.data(),
                          work4a.data(), work4b.data(), correlation.data(), &correlationCount);
      })) {
    return kRvMtAbortedCode;
  }
  // -1 is the engine's success with boreholes it could not place.
  if (code != 0 && code != -1) return code;
  // Adjectives and points come back with separate counts and are copied separately, unlike in the
  // borehole method above.
  setAdjectives(adjectives, adj, adjCount);
  setPoints2(points, pts, pointCount);
  // Tags take the count of the points and, two lines on, column points take the count of the
  // columns. Neither has a count of its own from the engine, so entry i of each describes point i
  // or column i.
  setInts(pointTags, tags, pointCount);
  setContents(columns, cols, colCount);
  setPoints2(columnPoints, colPts, colCount);
  setEdges(edgeStarts, edgeEnds, edgeBuf, edgeCount);
  // Returns the engine's code and not a plain 0, so -1 can arrive together with filled outputs. A
  // caller that treats every negative value as failure would throw away a usable section.
  return code;
}

// firstPoints, secondPoints and tags are both input and output: they are copied in before the call
// and rewritten after a success. The other result arrays are output only.
int RvGeGeology::math_CreatePolygon(const AcArray<DescriptiveAdjectives>& adjectives,
                                    const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                    const AcArray<int>& edgeStarts, const AcArray<int>& edgeEnds,
                                    const AcArray<int>& recalculationValues, AcArray<int>& polygonList,
                                    AcArray<ContentsList>& polygonTable, AcArray<int>& thirdList,
                                    AcArray<int>& fourthList, AcArray<AcGePoint2d>& firstPoints,
                                    AcArray<AcGePoint2d>& secondPoints, AcArray<int>& tags) {
  if (len(adjectives) < 2) return -1;
  if (len(edgeStarts) < 2) return -2;
  // Edge ends and columns all refer to points, so all three are compared with the number of
  // points. This runs after the size checks and before anything is copied.
  if (!within(edgeStarts, len(points)) || !within(edgeEnds, len(points)) || !within(columns, len(points))) {
    return kOutsideReference;
  }
  // The largest consumers of space are listed together because one n serves as the row count for
  // inputs, results and the capacities sent to the engine.
  const int n = capacity({len(firstPoints), len(recalculationValues), len(edgeStarts), len(adjectives)});
  // Column points are read with their adjectives: room for every point.
  auto adj = rvgeo::adjectives(adjectives, roomFor(n, len(points)));
  auto pts = points2(points, n);
  auto cols = contents(columns, n);
  auto edgeBuf = edges(edgeStarts, edgeEnds, n);
  auto recalc = ints(recalculationValues, n);
  auto pairBuf = pairs(firstPoints, secondPoints, n);
  // The tags are sized by the number of pairs and not by their own length, since the engine reads
  // one count for both.
  auto tagBuf = pairTags(tags, len(firstPoints), n);
  auto list = zeros<int>(n, 1);
  auto table = zeros<int>(n, 3);
  auto third = zeros<int>(n, 1);
  auto fourth = zeros<int>(n, 1);
  int colCount = len(columns), edgeCount = len(edgeStarts), recalcCount = len(recalculationValues);
  // The result counts start at 0, but pairCount starts at the number of pairs passed in. The
  // engine receives its address and may change it, and setPairs then uses the value it finds.
  int listCount = 0, tableCount = 0, thirdCount = 0, fourthCount = 0, pairCount = len(firstPoints);
  int cap1 = n, cap2 = n, cap3 = n, cap4 = n, cap5 = n, cap6 = n;
  int code = 0;
  // Uses the bool form of the guard so that the engine's two success codes can be tested on their
  // own afterwards.
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_L35Q(adj.data(), pts.data(), cols.data(), &colCount, edgeBuf.data(), &edgeCount, &cap1,
                          recalc.data(), &recalcCount, &cap2, list.data(), &listCount, &cap3, table.data(), &tableCount,
                          &cap4, third.data(), &thirdCount, &cap5, fourth.data(), &fourthCount, &cap6, &pairCount,
                          pairBuf.data(), tagBuf.data());
      })) {
    return kRvMtAbortedCode;
  }
  // 0 and 1 are the engine's successes; a negative code is a failure as well as one above 1.
  if (code != 0 && code != 1) return code;
  setInts(polygonList, list, listCount);
  setContents(polygonTable, table, tableCount);
  setInts(thirdList, third, thirdCount);
  setInts(fourthList, fourth, fourthCount);
  // Points and tags are written back in one step with one count, which keeps the three arrays the
  // same length.
  setPairs(firstPoints, secondPoints, tags, pairBuf, tagBuf, pairCount);
  // Passes a 1 on to the caller, who therefore has to accept 0 and 1 alike; the outputs are filled
  // in both cases.
  return code;
}

int RvGeGeology::math_CreatePolygonLayoutMode(const AcArray<int>& numbers, const AcArray<AcGePoint2d>& points,
                                              const AcArray<AcGePoint2d>& secondPoints, const AcArray<int>& edgeStarts,
                                              const AcArray<int>& edgeEnds, AcArray<int>& polygonList,
                                              AcArray<ContentsList>& polygonTable) {
  // The four checks run in argument order and the first short input decides the code, so with both
  // numbers and edges too short the result is -1.
  if (len(numbers) < 2) return -1;
  if (len(points) < 2) return -2;
  if (len(secondPoints) < 2) return -3;
  if (len(edgeStarts) < 2) return -4;
  const int n = capacity({len(numbers), len(points), len(secondPoints), len(edgeStarts)});
  auto numberBuf = ints(numbers, n);
  auto pts = points2(points, n);
  auto second = points2(secondPoints, n);
  auto edgeBuf = edges(edgeStarts, edgeEnds, n);
  auto list = zeros<int>(n, 1);
  auto table = zeros<int>(n, 3);
  // The three work buffers are for the engine alone, yet each is sent with a capacity, like the
  // result buffers.
  auto work2 = zeros<int>(n, 2);
  auto work1 = zeros<int>(n, 1);
  auto work3 = zeros<int>(n, 3);
  // Of the four inputs, the engine is told the length of the second points and of the edges; no
  // count is passed for the numbers or the first points.
  int secondCount = len(secondPoints), edgeCount = len(edgeStarts), listCount = 0, tableCount = 0;
  int cap1 = n, cap2 = n, cap3 = n, cap4 = n, cap5 = n;
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_L36(numberBuf.data(), pts.data(), second.data(), &secondCount, edgeBuf.data(), &edgeCount, list.data(),
                     &listCount, &cap1, table.data(), &tableCount, &cap2, work2.data(), &cap3, work1.data(), &cap4,
                     work3.data(), &cap5);
  });
  if (code != 0) return code;  // a negative code is a failure too
  setInts(polygonList, list, listCount);
  setContents(polygonTable, table, tableCount);
  return 0;
}

int RvGeGeology::math_CreateSectionWithColumn(const AcArray<DescriptiveAdjectives>& adjectives,
                                              const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                              const AcArray<int>& edgeStarts, const AcArray<int>& edgeEnds,
                                              double first, double second, double third,
                                              AcArray<AcGePoint2d>& newPoints, AcArray<int>& newPointTags,
                                              AcArray<int>& newEdgeStarts, AcArray<int>& newEdgeEnds) {
  // The codes follow points, columns, edges. The adjectives come first in the argument list but
  // have no code of their own.
  if (len(points) < 2) return -1;
  if (len(columns) < 2) return -2;
  if (len(edgeStarts) < 2) return -3;
  // Both ends of every edge and the columns must refer to given points; otherwise the call stops
  // before the capacity is worked out.
  if (!within(edgeStarts, len(points)) || !within(edgeEnds, len(points)) || !within(columns, len(points))) {
    return kOutsideReference;
  }
  const int n = capacity({len(columns), len(edgeStarts), len(points)});
  auto adj = rvgeo::adjectives(adjectives, n);
  auto pts = points2(points, n);
  auto cols = contents(columns, n);
  auto edgeBuf = edges(edgeStarts, edgeEnds, n);
  auto outPts = zeros<double>(n, 2);
  auto outTags = zeros<int>(n, 1);
  auto outEdges = zeros<int>(n, 2);
  int colCount = len(columns), edgeCount = len(edgeStarts), outPointCount = 0, outEdgeCount = 0;
  int cap1 = n, cap2 = n;
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    // first, second and third are by-value parameters, so the engine gets addresses of this
    // method's copies and the caller's values cannot change.
    return RV_IG_H5(adj.data(), pts.data(), cols.data(), &colCount, edgeBuf.data(), &edgeCount, &first, &second, &third,
                    outPts.data(), outTags.data(), &outPointCount, &cap1, outEdges.data(), &outEdgeCount, &cap2);
  });
  if (code != 0) return code;
  setPoints2(newPoints, outPts, outPointCount);
  // Uses the point count once more, so that tag i belongs to new point i.
  setInts(newPointTags, outTags, outPointCount);
  setEdges(newEdgeStarts, newEdgeEnds, outEdges, outEdgeCount);
  return 0;
}

int RvGeGeology::math_SectionBoreholeStation(const AcArray<AcGePoint2d>& points, const AcArray<ContentsList>& columns,
                                             AcArray<AcGePoint2d>& columnStations) {
  if (len(points) < 2) return -1;
  if (len(columns) < 2) return -2;
  if (!within(columns, len(points))) return kOutsideReference;
  const int n = capacity({len(columns), len(points)});
  auto pts = points2(points, n);
  auto cols = contents(columns, n);
  // The result holds one station per column, which makes its size known beforehand. No capacity or
  // result count is sent; the room is secured through roomFor.
  auto stations = zeros<double>(roomFor(n, len(columns)), 2);
  int colCount = len(columns);
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode,
                                 [&] { return RV_IG_H8(pts.data(), cols.data(), &colCount, stations.data()); });
  if (code != 0) return code;
  // The number of columns serves as the result count. With 6 columns, 6 stations are returned, in
  // the order of the columns.
  setPoints2(columnStations, stations, colCount);
  return 0;
}

int RvGeGeology::math_SectionContactPoint(const AcArray<DescriptiveAdjectives>& adjectives,
                                          const AcArray<ContentsList>& columns, AcArray<int>& contacts) {
  if (len(adjectives) < 2) return -1;
  if (len(columns) < 2) return -2;
  const int n = capacity({len(columns), len(adjectives)});
  auto adj = rvgeo::adjectives(adjectives, n);
  auto cols = contents(columns, n);
  auto out = zeros<int>(n, 1);
  int adjCount = len(adjectives), colCount = len(columns), contactCount = 0;
  // Both input counts go in by address. The number of contacts comes back the same way, starting
  // from 0.
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_H9(adj.data(), &adjCount, cols.data(), &colCount, out.data(), &contactCount);
  });
  if (code != 0) return code;
  setInts(contacts, out, contactCount);
  return 0;
}

int RvGeGeology::math_getFragmentDescription(const AcArray<int>& polygonList, const AcArray<ContentsList>& polygonTable,
                                             const AcArray<int>& edgeStarts, const AcArray<int>& edgeEnds,
                                             AcArray<int>& description) {
  if (len(polygonList) < 2) return -1;
  if (len(polygonTable) < 2) return -2;
  if (len(edgeStarts) < 2) return -3;
  // Here the table's references point into the polygon list and not into points, so that list's
  // length is the limit.
  if (!within(polygonTable, len(polygonList))) return kOutsideReference;
  const int n = capacity({len(polygonTable), len(edgeStarts), len(polygonList)});
  auto list = ints(polygonList, n);
  auto table = contents(polygonTable, n);
  auto edgeBuf = edges(edgeStarts, edgeEnds, n);
  // One value per edge is expected, so the buffer is made large enough for the edge count even
  // where n might be smaller.
  auto out = zeros<int>(roomFor(n, len(edgeStarts)), 1);
  int tableCount = len(polygonTable), edgeCount = len(edgeStarts);
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_L37(list.data(), table.data(), &tableCount, edgeBuf.data(), &edgeCount, out.data());
  });
  if (code != 0) return code;
  // The description is read with the edge count, which makes entry i the value for edge i of the
  // input.
  setInts(description, out, edgeCount);
  return 0;
}

namespace {

// Checks and buffers of the two element look-ups.
struct ElementQuery {
  // Zero means the buffers below are ready. Any other value is the error code the look-up returns
  // at once.
  int check = 0;
  int n = 0;
  std::vector<double> pts;
  std::vector<int> list;
  std::vector<int> table;
  // Kept as a member, like x and y, because the engine call needs an address for it.
  int tableCount = 0;
  double x = 0.0;
  double y = 0.0;

  // Runs all checks first and fills the buffers only if they pass. The chain of else-if means the
  // first problem found sets the code and the reference checks run on non-empty arrays.
  ElementQuery(const AcArray<AcGePoint2d>& points, const AcArray<int>& polygonList,
               const AcArray<ContentsList>& polygonTable, const AcGePoint2d& point) {
    if (len(points) < 2) {
      check = -1;
    } else if (len(polygonList) < 1) {
      // One entry is enough here, as a single polygon can be searched; the points still need two.
      check = -2;
    } else if (len(polygonTable) < 1) {
      check = -3;
    } else if (!within(polygonTable, len(polygonList)) || !within(polygonList, len(points))) {
      // References are followed in two steps, from the table into the list and from the list into
      // the points, so both are checked.
      check = RvGeGeology::kOutsideReference;
    }
    // Leaves the vectors empty and n at 0. The look-ups must therefore test check before they
    // touch any buffer.
    if (check != 0) return;
    n = capacity({len(polygonList), len(polygonTable), len(points)});
    pts = points2(points, n);
    list = ints(polygonList, n);
    table = contents(polygonTable, n);
    tableCount = len(polygonTable);
    x = point.x;
    y = point.y;
  }
};

}  // namespace

int RvGeGeology::math_getElementByPoint(const AcArray<AcGePoint2d>& points, const AcArray<int>& polygonList,
                                        const AcArray<ContentsList>& polygonTable, AcGePoint2d& point, int& first,
                                        int& second) {
  ElementQuery q(points, polygonList, polygonTable, point);
  // An input error leaves first and second unchanged, and so does an abort further down.
  if (q.check != 0) return q.check;
  int element = 0, polygon = 0;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_IG2(q.pts.data(), q.list.data(), q.table.data(), &q.tableCount, &q.x, &q.y, &element, &polygon);
      })) {
    return kRvMtAbortedCode;
  }
  // Both results are written whatever code the engine gave, and that code is returned. A caller
  // has to look at it before using the two numbers.
  first = element;
  second = polygon;
  return code;
}

int RvGeGeology::math_getElementByPoint(const AcArray<AcGePoint2d>& points, const AcArray<int>& polygonList,
                                        const AcArray<ContentsList>& polygonTable, AcGePoint2d& point,
                                        AcArray<int>& results, int& element) {
  ElementQuery q(points, polygonList, polygonTable, point);
  if (q.check != 0) return q.check;
  // Sized for one result per table entry, should each polygon be reported.
  auto out = zeros<int>(roomFor(q.n, len(polygonTable)), 1);
  auto work = zeros<int>(q.n, 1);
  int resultCount = 0, found = 0;
  int code = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code = RV_IG_IG3(q.pts.data(), q.list.data(), q.table.data(), &q.tableCount, &q.x, &q.y, out.data(),
                         &resultCount, work.data(), &found);
      })) {
    return kRvMtAbortedCode;
  }
  // The element is set before the code is tested, so it changes even when the engine reports a
  // problem, while the results array is then left alone.
  element = found;
  if (code != 0) return code;
  setInts(results, out, resultCount);
  return 0;
}

int RvGeGeology::math_GetSectionBorder(const AcArray<AcGePoint2d>& points, const AcArray<int>& edgeStarts,
                                       const AcArray<int>& edgeEnds, AcArray<int>& topBorder,
                                       AcArray<int>& bottomBorder) {
  if (len(points) < 2) return -1;
  if (len(edgeStarts) < 2) return -2;
  // Borders are built from edges, so both ends of each edge must lie within the points before the
  // engine runs.
  if (!within(edgeStarts, len(points)) || !within(edgeEnds, len(points))) return kOutsideReference;
  const int n = capacity({len(edgeStarts), len(points)});
  auto pts = points2(points, n);
  auto edgeBuf = edges(edgeStarts, edgeEnds, n);
  // Work space with two ints per row; it is passed without a capacity, whereas the two borders
  // have one each.
  auto work = zeros<int>(n, 2);
  auto top = zeros<int>(n, 1);
  auto bottom = zeros<int>(n, 1);
  int edgeCount = len(edgeStarts), topCount = 0, bottomCount = 0;
  int cap1 = n, cap2 = n;
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_IG_H6(pts.data(), edgeBuf.data(), &edgeCount, work.data(), top.data(), &topCount, &cap1, bottom.data(),
                    &bottomCount, &cap2);
  });
  if (code != 0) return code;  // a negative code is a failure too
  // Top and bottom have their own counts and may differ in length, so entries with equal index in
  // the two borders need not correspond.
  setInts(topBorder, top, topCount);
  setInts(bottomBorder, bottom, bottomCount);
  return 0;
}
