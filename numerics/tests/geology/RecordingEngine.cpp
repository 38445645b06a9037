// The engine's geology routines defined by the test executable, each passing its call to its hook.
#include "RecordingEngine.h"

// The qualified name needs its declaration in the header, and decltype takes the hook's type from
// the declared prototype, so hook and routine cannot drift apart. The string is what calls() is
// compared with, so it must spell the routine's name exactly. fn starts empty.
recording::Hook<decltype(RV_IG_H1)> recording::hook_IG_H1{"RV_IG_H1", {}};
// With C linkage the parameter types must agree with the prototype, or the definition is rejected
// as a conflicting declaration. Parameter names play no part in that: nearly all arguments here
// are int*, so two swapped in the forwarding call would still compile and reach a test's lambda in
// the wrong places.
extern "C" int RV_IG_H1(int* infoInts, double* thicknesses, int* infoCount, int* boreholeNumbers, double* positions,
                        int* boreholeCount, int* adjectives, double* points3d, int* adjectiveCount,
                        int* adjectiveCapacity, int* columns, int* columnCount, int* columnCapacity, int* pairs,
                        int* pairCount, int* pairCapacity) {
  return recording::hook_IG_H1.call(infoInts, thicknesses, infoCount, boreholeNumbers, positions, boreholeCount,
                                    adjectives, points3d, adjectiveCount, adjectiveCapacity, columns, columnCount,
                                    columnCapacity, pairs, pairCount, pairCapacity);
}

// adjectiveCount and pointCount are separate because points may outnumber adjectives: the
// three-borehole section has 10 adjectives but 12 points, the last two being wedge tips. A hook
// that fills this output must set both.
recording::Hook<decltype(RV_IG_G3GG)> recording::hook_IG_G3GG{"RV_IG_G3GG", {}};
extern "C" int RV_IG_G3GG(int* siteAdjectives, double* sitePoints3d, int* siteColumns, int* siteColumnCount,
                          int* sectionBoreholes, int* sectionBoreholeCount, int* adjectives, double* points,
                          int* adjectiveCount, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                          int* columnCapacity, int* edges, int* work2, int* edgeCount, int* edgeCapacity, int* mode,
                          double* columnPoints, int* pointTags, int* work4a, int* work4b, int* correlationElements,
                          int* correlationCount) {
  return recording::hook_IG_G3GG.call(
      siteAdjectives, sitePoints3d, siteColumns, siteColumnCount, sectionBoreholes, sectionBoreholeCount, adjectives,
      points, adjectiveCount, pointCount, pointCapacity, columns, columnCount, columnCapacity, edges, work2, edgeCount,
      edgeCapacity, mode, columnPoints, pointTags, work4a, work4b, correlationElements, correlationCount);
}

recording::Hook<decltype(RV_IG_L35Q)> recording::hook_IG_L35Q{"RV_IG_L35Q", {}};
// Edges, recalculation values, list, table, outline and fourth each come as buffer, count,
// capacity. The pairs at the end break that pattern: their count stands before the data, and no
// capacity follows.
extern "C" int RV_IG_L35Q(int* adjectives, double* points, int* columns, int* columnCount, int* edges, int* edgeCount,
                          int* edgeCapacity, int* recalcValues, int* recalcCount, int* recalcCapacity, int* list,
                          int* listCount, int* listCapacity, int* table, int* tableCount, int* tableCapacity,
                          int* outline, int* outlineCount, int* outlineCapacity, int* fourth, int* fourthCount,
                          int* fourthCapacity, int* pairCount, double* pairs, int* pairTags) {
  return recording::hook_IG_L35Q.call(adjectives, points, columns, columnCount, edges, edgeCount, edgeCapacity,
                                      recalcValues, recalcCount, recalcCapacity, list, listCount, listCapacity, table,
                                      tableCount, tableCapacity, outline, outlineCount, outlineCapacity, fourth,
                                      fourthCount, fourthCapacity, pairCount, pairs, pairTags);
}

recording::Hook<decltype(RV_IG_L36)> recording::hook_IG_L36{"RV_IG_L36", {}};
// The work buffers come in the order work2, work1, work3, each followed by its capacity and
// without a count. Only list and table report a length, so a hook has to set just those two counts
// to return data.
extern "C" int RV_IG_L36(int* numbers, double* points, double* layoutPoints, int* layoutCount, int* edges,
                         int* edgeCount, int* list, int* listCount, int* listCapacity, int* table, int* tableCount,
                         int* tableCapacity, int* work2, int* work2Capacity, int* work1, int* work1Capacity, int* work3,
                         int* work3Capacity) {
  return recording::hook_IG_L36.call(numbers, points, layoutPoints, layoutCount, edges, edgeCount, list, listCount,
                                     listCapacity, table, tableCount, tableCapacity, work2, work2Capacity, work1,
                                     work1Capacity, work3, work3Capacity);
}

recording::Hook<decltype(RV_IG_H5)> recording::hook_IG_H5{"RV_IG_H5", {}};
// newPoints and newTags share newPointCount and pointCapacity, while the edges have their own
// count and capacity. A hook that writes one point fills two doubles but one tag, and sets the
// count to 1.
extern "C" int RV_IG_H5(int* adjectives, double* points, int* columns, int* columnCount, int* edges, int* edgeCount,
                        double* station, double* top, double* bottom, double* newPoints, int* newTags,
                        int* newPointCount, int* pointCapacity, int* newEdges, int* newEdgeCount, int* edgeCapacity) {
  return recording::hook_IG_H5.call(adjectives, points, columns, columnCount, edges, edgeCount, station, top, bottom,
                                    newPoints, newTags, newPointCount, pointCapacity, newEdges, newEdgeCount,
                                    edgeCapacity);
}

recording::Hook<decltype(RV_IG_H8)> recording::hook_IG_H8{"RV_IG_H8", {}};
// The stations have no count of their own. columnCount goes in as the number of columns and is
// read again as the number of stations, so a hook that changes it also changes the length of the
// result.
extern "C" int RV_IG_H8(double* points, int* columns, int* columnCount, double* stations) {
  return recording::hook_IG_H8.call(points, columns, columnCount, stations);
}

recording::Hook<decltype(RV_IG_H9)> recording::hook_IG_H9{"RV_IG_H9", {}};
// Contacts are returned with a count but no capacity, so a hook gets no bound to check its writes
// against.
extern "C" int RV_IG_H9(int* adjectives, int* adjectiveCount, int* columns, int* columnCount, int* contacts,
                        int* contactCount) {
  return recording::hook_IG_H9.call(adjectives, adjectiveCount, columns, columnCount, contacts, contactCount);
}

recording::Hook<decltype(RV_IG_L37)> recording::hook_IG_L37{"RV_IG_L37", {}};
// The description carries neither count nor capacity. The section flow test expects as many
// entries as there are edges, so edgeCount is the length that applies to it.
extern "C" int RV_IG_L37(int* list, int* table, int* tableCount, int* edges, int* edgeCount, int* description) {
  return recording::hook_IG_L37.call(list, table, tableCount, edges, edgeCount, description);
}

recording::Hook<decltype(RV_IG_IG2)> recording::hook_IG_IG2{"RV_IG_IG2", {}};
// Both results are single values, element before polygon. In the next routine the element comes
// last, after the polygon list, so a lambda written for one cannot be reused for the other.
extern "C" int RV_IG_IG2(double* points, int* list, int* table, int* tableCount, double* x, double* y, int* element,
                         int* polygon) {
  return recording::hook_IG_IG2.call(points, list, table, tableCount, x, y, element, polygon);
}

recording::Hook<decltype(RV_IG_IG3)> recording::hook_IG_IG3{"RV_IG_IG3", {}};
// polygons is a list with its own count, followed by a work buffer without any count or capacity;
// only then comes the element found.
extern "C" int RV_IG_IG3(double* points, int* list, int* table, int* tableCount, double* x, double* y, int* polygons,
                         int* polygonCount, int* work, int* element) {
  return recording::hook_IG_IG3.call(points, list, table, tableCount, x, y, polygons, polygonCount, work, element);
}

recording::Hook<decltype(RV_IG_H6)> recording::hook_IG_H6{"RV_IG_H6", {}};
// A work buffer without a capacity stands between the edges and the results. Top and bottom are
// two like triples of buffer, count and capacity, so a swap between them would pass the compiler
// unnoticed.
extern "C" int RV_IG_H6(double* points, int* edges, int* edgeCount, int* work2, int* top, int* topCount,
                        int* topCapacity, int* bottom, int* bottomCount, int* bottomCapacity) {
  return recording::hook_IG_H6.call(points, edges, edgeCount, work2, top, topCount, topCapacity, bottom, bottomCount,
                                    bottomCapacity);
}

recording::Hook<decltype(RV_IG_R21)> recording::hook_IG_R21{"RV_IG_R21", {}};
// Points and edges both have a capacity, so either may grow. The two coordinate pairs sit between
// columns and edges, not at the end of the list.
extern "C" int RV_IG_R21(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                         double* x1, double* y1, double* x2, double* y2, int* edges, int* edgeCount,
                         int* edgeCapacity) {
  return recording::hook_IG_R21.call(points, pointCount, pointCapacity, columns, columnCount, x1, y1, x2, y2, edges,
                                     edgeCount, edgeCapacity);
}

recording::Hook<decltype(RV_IG_R22)> recording::hook_IG_R22{"RV_IG_R22", {}};
// Points and edges come with counts alone; with no capacity passed, the routine is given no room
// figure for adding entries.
extern "C" int RV_IG_R22(double* points, int* pointCount, int* columns, int* columnCount, double* x, double* y,
                         int* edges, int* edgeCount) {
  return recording::hook_IG_R22.call(points, pointCount, columns, columnCount, x, y, edges, edgeCount);
}

recording::Hook<decltype(RV_IG_R23S)> recording::hook_IG_R23S{"RV_IG_R23S", {}};
// Only the edges have a capacity here, the points just a count. The four doubles run from x, from
// y, to x, to y, and being of one type they depend on that order.
extern "C" int RV_IG_R23S(double* points, int* pointCount, int* columns, int* columnCount, double* fromX, double* fromY,
                          double* toX, double* toY, int* edges, int* edgeCount, int* edgeCapacity) {
  return recording::hook_IG_R23S.call(points, pointCount, columns, columnCount, fromX, fromY, toX, toY, edges,
                                      edgeCount, edgeCapacity);
}

recording::Hook<decltype(RV_IG_R24)> recording::hook_IG_R24{"RV_IG_R24", {}};
// Both counts are in and out. In the split test the hook lowers them to 2 points and 1 edge, and
// the caller's arrays are expected to shrink to those lengths.
extern "C" int RV_IG_R24(double* points, int* pointCount, int* columns, int* columnCount, int* edges, int* edgeCount) {
  return recording::hook_IG_R24.call(points, pointCount, columns, columnCount, edges, edgeCount);
}

recording::Hook<decltype(RV_IG_L21)> recording::hook_IG_L21{"RV_IG_L21", {}};
// The list goes in with its count, and the edges come with a capacity as well. The next routine
// has the two groups the other way round, edges first and then the list.
extern "C" int RV_IG_L21(int* list, int* listCount, int* edges, int* edgeCount, int* edgeCapacity) {
  return recording::hook_IG_L21.call(list, listCount, edges, edgeCount, edgeCapacity);
}

recording::Hook<decltype(RV_IG_L22)> recording::hook_IG_L22{"RV_IG_L22", {}};
// The work buffer between list and table has a capacity but no count, so the arguments after it
// are not in steps of three.
extern "C" int RV_IG_L22(double* points, int* edges, int* edgeCount, int* list, int* listCount, int* listCapacity,
                         int* work, int* workCapacity, int* table, int* tableCount, int* tableCapacity) {
  return recording::hook_IG_L22.call(points, edges, edgeCount, list, listCount, listCapacity, work, workCapacity, table,
                                     tableCount, tableCapacity);
}

recording::Hook<decltype(RV_IG_R13)> recording::hook_IG_R13{"RV_IG_R13", {}};
// Four corner pairs travel as eight separate doubles, x before y, with snap as a ninth of the same
// type. Leaving one out is a compile error; exchanging two is not.
extern "C" int RV_IG_R13(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                         int* edges, int* edgeCount, int* edgeCapacity, double* x1, double* y1, double* x2, double* y2,
                         double* x3, double* y3, double* x4, double* y4, double* snap) {
  return recording::hook_IG_R13.call(points, pointCount, pointCapacity, columns, columnCount, edges, edgeCount,
                                     edgeCapacity, x1, y1, x2, y2, x3, y3, x4, y4, snap);
}

recording::Hook<decltype(RV_IG_R15)> recording::hook_IG_R15{"RV_IG_R15", {}};
// path is a triple of buffer, count and capacity, and value follows it as the last argument.
extern "C" int RV_IG_R15(double* points, int* pointCount, int* columns, int* columnCount, int* edges, int* edgeCount,
                         double* x1, double* y1, double* x2, double* y2, int* path, int* pathCount, int* pathCapacity,
                         int* value) {
  return recording::hook_IG_R15.call(points, pointCount, columns, columnCount, edges, edgeCount, x1, y1, x2, y2, path,
                                     pathCount, pathCapacity, value);
}

recording::Hook<decltype(RV_IG_R19)> recording::hook_IG_R19{"RV_IG_R19", {}};
// edges and description share edgeCount, which follows the second of them: the admissible path
// test sends 2 edges and 2 description entries under a single count of 2.
extern "C" int RV_IG_R19(double* points, int* pointCount, int* columns, int* columnCount, int* edges, int* description,
                         int* edgeCount, double* x, double* y, double* tolerance, int* path, int* pathCount,
                         int* pathCapacity, int* others, int* otherCount, int* otherCapacity, int* mode) {
  return recording::hook_IG_R19.call(points, pointCount, columns, columnCount, edges, description, edgeCount, x, y,
                                     tolerance, path, pathCount, pathCapacity, others, otherCount, otherCapacity, mode);
}

recording::Hook<decltype(RV_IG_R16)> recording::hook_IG_R16{"RV_IG_R16", {}};
// Unlike the routine before it, this one has a capacity directly after the point count, which
// moves the columns and all that follows by one place. nodes has a count and no capacity.
extern "C" int RV_IG_R16(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                         int* edges, int* edgeCount, int* edgeCapacity, int* nodes, int* nodeCount, int* join,
                         double* x, double* y) {
  return recording::hook_IG_R16.call(points, pointCount, pointCapacity, columns, columnCount, edges, edgeCount,
                                     edgeCapacity, nodes, nodeCount, join, x, y);
}

recording::Hook<decltype(RV_IG_R18)> recording::hook_IG_R18{"RV_IG_R18", {}};
// path and others come with counts alone, whereas RV_IG_R19 has a capacity for each. That matches
// their roles: the one fills these lists, the other is handed them.
extern "C" int RV_IG_R18(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                         int* edges, int* edgeCount, int* edgeCapacity, int* path, int* pathCount, int* others,
                         int* otherCount, double* x, double* y) {
  return recording::hook_IG_R18.call(points, pointCount, pointCapacity, columns, columnCount, edges, edgeCount,
                                     edgeCapacity, path, pathCount, others, otherCount, x, y);
}

recording::Hook<decltype(RV_IG_R32)> recording::hook_IG_R32{"RV_IG_R32", {}};
// The two column numbers and the fraction come before the edges. The edge count is 0 on entry in
// the pinching-out test and holds the number of new edges on return.
extern "C" int RV_IG_R32(int* adjectives, double* points, int* pointCount, int* pointCapacity, int* columns,
                         int* columnCount, int* firstColumn, int* lastColumn, double* tipFraction, int* edges,
                         int* edgeCount, int* edgeCapacity) {
  return recording::hook_IG_R32.call(adjectives, points, pointCount, pointCapacity, columns, columnCount, firstColumn,
                                     lastColumn, tipFraction, edges, edgeCount, edgeCapacity);
}

recording::Hook<decltype(RV_IG_H4)> recording::hook_IG_H4{"RV_IG_H4", {}};
// left and right are neighbours of one type, and the section flow test passes 0.5 for both, so it
// cannot show their order; a hook test needs two different values.
extern "C" int RV_IG_H4(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount, int* edges,
                        int* edgeCount, int* edgeCapacity, double* left, double* right, int* mode) {
  return recording::hook_IG_H4.call(points, pointCount, pointCapacity, columns, columnCount, edges, edgeCount,
                                    edgeCapacity, left, right, mode);
}

recording::Hook<decltype(RV_IG_H7Q)> recording::hook_IG_H7Q{"RV_IG_H7Q", {}};
// columnPoints has no count of its own, while the profile behind it has one. The three work
// buffers carry only capacities, and values closes the list as a full triple. With runs of int*
// this long, the forwarding call below must keep the order exactly.
extern "C" int RV_IG_H7Q(double* points, int* pointCount, int* pointCapacity, int* columns, int* columnCount,
                         int* edges, int* edgeCount, int* edgeCapacity, double* columnPoints, double* profile,
                         int* profileCount, double* tolerance, int* work1, int* work1Capacity, int* work1b,
                         int* work1bCapacity, int* work2, int* work2Capacity, int* values, int* valueCount,
                         int* valueCapacity) {
  return recording::hook_IG_H7Q.call(points, pointCount, pointCapacity, columns, columnCount, edges, edgeCount,
                                     edgeCapacity, columnPoints, profile, profileCount, tolerance, work1, work1Capacity,
                                     work1b, work1bCapacity, work2, work2Capacity, values, valueCount, valueCapacity);
}

recording::Hook<decltype(RV_IG_L38)> recording::hook_IG_L38{"RV_IG_L38", {}};
// list has no count here, so the table ranges are what delimits it. secondPoints also stands
// without a count.
extern "C" int RV_IG_L38(int* adjectives, double* points, int* columns, int* columnCount, double* secondPoints,
                         int* list, int* table, int* tableCount) {
  return recording::hook_IG_L38.call(adjectives, points, columns, columnCount, secondPoints, list, table, tableCount);
}

recording::Hook<decltype(RV_IG_R25Q)> recording::hook_IG_R25Q{"RV_IG_R25Q", {}};
// Several arguments carry data both ways: adjectives and table are changed in place, newValue
// returns the value finally used, and pairCount returns how many pairs remain. A hook that leaves
// them alone hands back what it was given.
extern "C" int RV_IG_R25Q(int* adjectives, double* points, int* columns, int* columnCount, int* list, int* table,
                          int* tableCount, double* x, double* y, int* newValue, int* result, int* resultCount,
                          int* work1, int* work2, int* pairCount, double* pairs, int* pairTags, int* wholeElement) {
  return recording::hook_IG_R25Q.call(adjectives, points, columns, columnCount, list, table, tableCount, x, y, newValue,
                                      result, resultCount, work1, work2, pairCount, pairs, pairTags, wholeElement);
}

recording::Hook<decltype(RV_IG_R27)> recording::hook_IG_R27{"RV_IG_R27", {}};
// Shares the tail of newValue, pairCount, pairs and pairTags with RV_IG_R25Q, but has no
// adjectives, result list or work buffers.
extern "C" int RV_IG_R27(double* points, int* columns, int* columnCount, int* list, int* table, int* tableCount,
                         double* x, double* y, int* newValue, int* pairCount, double* pairs, int* pairTags) {
  return recording::hook_IG_R27.call(points, columns, columnCount, list, table, tableCount, x, y, newValue, pairCount,
                                     pairs, pairTags);
}

recording::Hook<decltype(RV_IG_R26)> recording::hook_IG_R26{"RV_IG_R26", {}};
// Two int values, old before new, replace the x and y of RV_IG_R27, so here the element is named
// by value and not by a position.
extern "C" int RV_IG_R26(double* points, int* columns, int* columnCount, int* list, int* table, int* tableCount,
                         int* oldValue, int* newValue, int* pairCount, double* pairs, int* pairTags) {
  return recording::hook_IG_R26.call(points, columns, columnCount, list, table, tableCount, oldValue, newValue,
                                     pairCount, pairs, pairTags);
}

recording::Hook<decltype(RV_IG_PR1)> recording::hook_IG_PR1{"RV_IG_PR1", {}};
// The single capacity at the end follows recordCount; first and second have counts only.
extern "C" int RV_IG_PR1(double* first, int* firstCount, double* second, int* secondCount, double* records,
                         int* recordCount, int* capacity) {
  return recording::hook_IG_PR1.call(first, firstCount, second, secondCount, records, recordCount, capacity);
}

recording::Hook<decltype(RV_IG_PR2)> recording::hook_IG_PR2{"RV_IG_PR2", {}};
// l1 to l4 stand between the section's doubles and its count, so sectionCount is the sixth
// argument. The two lists and the pairs each end with their own capacity.
extern "C" int RV_IG_PR2(double* section, int* l1, int* l2, int* l3, int* l4, int* sectionCount, int* capacity,
                         double* first, int* firstCount, double* second, int* secondCount, double* records,
                         int* recordCount, int* list1, int* list1Count, int* list1Capacity, int* list2, int* list2Count,
                         int* list2Capacity, int* pairs, int* pairCount, int* pairCapacity) {
  return recording::hook_IG_PR2.call(section, l1, l2, l3, l4, sectionCount, capacity, first, firstCount, second,
                                     secondCount, records, recordCount, list1, list1Count, list1Capacity, list2,
                                     list2Count, list2Capacity, pairs, pairCount, pairCapacity);
}

// The fixture calls this before and after each test. A hook left in place would answer calls made
// by the next test, and a lambda holding references to a finished test's locals would dangle.
void recording::reset() {
  // calls() hands out the shared log by reference; uncleared, names from earlier tests would stand
  // ahead of those a test compares.
  calls().clear();
  // Each hook is cleared by name, in the order of the definitions above. A new routine needs its
  // line here too, since nothing else in this function would find its hook.
  hook_IG_H1.fn = nullptr;
  hook_IG_G3GG.fn = nullptr;
  hook_IG_L35Q.fn = nullptr;
  hook_IG_L36.fn = nullptr;
  hook_IG_H5.fn = nullptr;
  hook_IG_H8.fn = nullptr;
  hook_IG_H9.fn = nullptr;
  hook_IG_L37.fn = nullptr;
  hook_IG_IG2.fn = nullptr;
  hook_IG_IG3.fn = nullptr;
  hook_IG_H6.fn = nullptr;
  hook_IG_R21.fn = nullptr;
  hook_IG_R22.fn = nullptr;
  hook_IG_R23S.fn = nullptr;
  hook_IG_R24.fn = nullptr;
  hook_IG_L21.fn = nullptr;
  hook_IG_L22.fn = nullptr;
  hook_IG_R13.fn = nullptr;
  hook_IG_R15.fn = nullptr;
  hook_IG_R19.fn = nullptr;
  hook_IG_R16.fn = nullptr;
  hook_IG_R18.fn = nullptr;
  hook_IG_R32.fn = nullptr;
  hook_IG_H4.fn = nullptr;
  hook_IG_H7Q.fn = nullptr;
  hook_IG_L38.fn = nullptr;
  hook_IG_R25Q.fn = nullptr;
  hook_IG_R27.fn = nullptr;
  hook_IG_R26.fn = nullptr;
  hook_IG_PR1.fn = nullptr;
  hook_IG_PR2.fn = nullptr;
}
