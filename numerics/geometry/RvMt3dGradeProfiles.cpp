// RvMt3dGrade: crossings of profile lines, the polygons between them, and crossings with construction lines.
#include <vector>

#include "RvMt3dGrade.h"
#include "RvMtGuard.h"
#include "RvMtPointTable.h"
#include "RvNumericsEngine.h"

// Lays profile lines, sections and polylines out as flat tables for the numerics routines and
// turns the answers back into arrays. The crossings found by math_intersectElevation come out as
// three parallel arrays, which math_getPolygonWithSection packs again into the same five-column
// rows, so their order must not change in between. The two functions for construction lines share
// crossingsWith and differ in the third vertex column, the room for results and the routine they
// call. Counts coming back are held within the capacity before anything is read.
RvMt3dGrade::~RvMt3dGrade() {}

namespace {

// Extra rows on top of what the input sizes give, so that short lines still get ample tables.
constexpr int kLineSpare = 1000;
constexpr int kVertexSpare = 10;

// A count a routine left, kept within the capacity it was told.
int within(int count, int capacity) { return count < 0 ? 0 : (count > capacity ? capacity : count); }

// The caller checks the pointers and supplies the routine as call. capacity must be at least the
// vertex count, since the vertex table is sized by it as well.
template <class Call>
int crossingsWith(AcDbPolyline* polyline, AcDbXline* xline, AcArray<AcGePoint3d>& crossings, int capacity, bool bulges,
                  Call call) {
  // Cleared before the call, so a failed routine leaves no crossings from an earlier use.
  crossings.setLogicalLength(0);
  const int n = static_cast<int>(polyline->numVerts());
  std::vector<double> vertices(3 * static_cast<size_t>(capacity), 0.0), result(3 * static_cast<size_t>(capacity), 0.0);
  for (int i = 0; i < n; ++i) {
    AcGePoint3d p;
    polyline->getPointAt(static_cast<unsigned>(i), p);
    // The third column holds the vertex's z, or its bulge when the routine handles arcs.
    double third = p.z;
    if (bulges) polyline->getBulgeAt(static_cast<unsigned>(i), third);
    vertices[3 * i] = p.x;
    vertices[3 * i + 1] = p.y;
    vertices[3 * i + 2] = third;
  }
  const AcGePoint3d base = xline->basePoint();
  const AcGeVector3d dir = xline->unitDir();
  // The construction line is given by two points in plan, its base and the base plus the unit
  // direction: base (10, 5) with direction (0, 1) gives (10, 5) and (10, 6). The base's z is not
  // used.
  double x1 = base.x, y1 = base.y, x2 = base.x + dir.x, y2 = base.y + dir.y;
  int count = 0;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr,
                     [&] { return call(vertices.data(), n, x1, y1, x2, y2, result.data(), count); }))
    return 0;
  for (int i = 0; i < within(count, capacity); ++i)
    crossings.append(AcGePoint3d(result[3 * i], result[3 * i + 1], result[3 * i + 2]));
  return 1;
}

}  // namespace

int RvMt3dGrade::math_intersectElevation(const AcArray<AcGePoint3d>& firstLine, const AcArray<AcGePoint3d>& secondLine,
                                         AcArray<AcGePoint2d>& firstPoints, AcArray<AcGePoint2d>& secondPoints,
                                         AcArray<double>& crossingValues) {
  int p = firstLine.length(), q = secondLine.length();
  if (p < 2 || q < 2) return 0;
  // Counts rows, not doubles: lines of 10 and 20 points give 3 * 30 + 1000 = 1090 rows, and each
  // record takes 5 doubles.
  int capacity = 3 * (p + q) + kLineSpare;
  std::vector<double> first = rvPointTable(firstLine, capacity), second = rvPointTable(secondLine, capacity);
  std::vector<double> records(5 * static_cast<size_t>(capacity), 0.0);
  int count = 0;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr,
                     [&] { return RV_IG_PR1(first.data(), &p, second.data(), &q, records.data(), &count, &capacity); }))
    return 0;
  for (int j = 0; j < within(count, capacity); ++j) {
    const double* r = &records[5 * static_cast<size_t>(j)];
    // A row holds the crossing value, then x and y for the first line, then x and y for the
    // second. The rows are appended without clearing the arrays, so results of earlier calls stay
    // in front.
    crossingValues.append(r[0]);
    firstPoints.append(AcGePoint2d(r[1], r[2]));
    secondPoints.append(AcGePoint2d(r[3], r[4]));
  }
  return 1;
}

int RvMt3dGrade::math_getPolygonWithSection(AcArray<AcGePoint3d>& section, const AcArray<AcGePoint3d>& firstLine,
                                            const AcArray<AcGePoint3d>& secondLine,
                                            const AcArray<AcGePoint2d>& firstPoints,
                                            const AcArray<AcGePoint2d>& secondPoints,
                                            const AcArray<double>& crossingValues, AcArray<int>& firstSectionList,
                                            AcArray<int>& secondSectionList, AcArray<int>& firstPairItems,
                                            AcArray<int>& secondPairItems) {
  int a = section.length(), p = firstLine.length(), q = secondLine.length(), r = crossingValues.length();
  // All checks come before any output is touched, so a refused call leaves the section and the
  // lists as they were.
  if (a < 2 || p < 2 || q < 2 || r == 0 || firstPoints.length() == 0 || secondPoints.length() == 0) return 0;
  // The three crossing arrays are one table: shorter point arrays would be read past their end.
  if (firstPoints.length() < r || secondPoints.length() < r) return 0;
  // The section is rewritten in its own table, so the capacity has to cover the answer as well as
  // the points given. Counting r in also makes sure that the crossing rows fit.
  int capacity = 3 * (a + p + q + r) + kLineSpare;
  std::vector<double> inOut = rvPointTable(section, capacity), first = rvPointTable(firstLine, capacity),
                      second = rvPointTable(secondLine, capacity);
  std::vector<double> records(5 * static_cast<size_t>(capacity), 0.0);
  for (int j = 0; j < r; ++j) {
    double* rec = &records[5 * static_cast<size_t>(j)];
    rec[0] = crossingValues[j];
    rec[1] = firstPoints[j].x;
    rec[2] = firstPoints[j].y;
    rec[3] = secondPoints[j].x;
    rec[4] = secondPoints[j].y;
  }
  std::vector<int> list1(capacity, 0), list2(capacity, 0), pairs(2 * static_cast<size_t>(capacity), 0);
  // per and the three column numbers describe the section table: 3 doubles a row, x, y and z in
  // columns 1 to 3.
  int per = 3, xAt = 1, yAt = 2, zAt = 3, count1 = 0, count2 = 0, pairCount = 0;
  int cap1 = capacity, cap2 = capacity, pairCap = capacity;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_IG_PR2(inOut.data(), &per, &xAt, &yAt, &zAt, &a, &capacity, first.data(), &p, second.data(), &q,
                         records.data(), &r, list1.data(), &count1, &cap1, list2.data(), &count2, &cap2, pairs.data(),
                         &pairCount, &pairCap);
      }))
    return 0;
  section.setLogicalLength(0);
  // a went in as the number of section points and now holds the number the routine left, so the
  // section may come back longer or shorter.
  for (int i = 0; i < within(a, capacity); ++i)
    section.append(AcGePoint3d(inOut[3 * i], inOut[3 * i + 1], inOut[3 * i + 2]));
  firstSectionList.setLogicalLength(0);
  for (int i = 0; i < within(count1, capacity); ++i) firstSectionList.append(list1[i]);
  secondSectionList.setLogicalLength(0);
  for (int i = 0; i < within(count2, capacity); ++i) secondSectionList.append(list2[i]);
  firstPairItems.setLogicalLength(0);
  secondPairItems.setLogicalLength(0);
  for (int k = 0; k < within(pairCount, capacity); ++k) {
    // Pair items change from 1-based to 0-based, so a pair 1, 4 is handed out as 0 and 3. The two
    // section lists above are copied unshifted.
    firstPairItems.append(pairs[2 * k] - 1);
    secondPairItems.append(pairs[2 * k + 1] - 1);
  }
  return 1;
}

int RvMt3dGrade::rvutGetIntersPointsPolyXLine(AcDbPolyline* polyline, AcDbXline* xline, AcArray<AcGePoint3d>& crossings,
                                              int useZ, int option, double parameter) {
  if (polyline == nullptr || polyline->numVerts() < 2 || xline == nullptr) return 0;
  // Ten rows more than there are vertices, which bounds both the vertex table and the crossings
  // returned.
  int capacity = static_cast<int>(polyline->numVerts()) + kVertexSpare;
  return crossingsWith(
      polyline, xline, crossings, capacity, false,
      [&](double* vertices, int n, double x1, double y1, double x2, double y2, double* result, int& count) {
        // With useZ at 0 the z column is passed as 0 instead of 3; the table itself still carries
        // the elevations.
        int per = 3, xAt = 1, yAt = 2, zAt = useZ != 0 ? 3 : 0;
        // option and parameter are this function's own copies, so passing their addresses cannot
        // change the caller's values.
        return RV_JM_LINP(vertices, &per, &xAt, &yAt, &zAt, &n, &x1, &y1, &x2, &y2, &option, result, &count, &capacity,
                          &parameter);
      });
}

int RvMt3dGrade::rvutGetIntersPointsPolyArcXLine(AcDbPolyline* polyline, AcDbXline* xline,
                                                 AcArray<AcGePoint3d>& crossings) {
  if (polyline == nullptr || polyline->numVerts() < 2 || xline == nullptr) return 0;
  // Twice the vertex count, because a line can cross an arc segment twice: 5 vertices make at most
  // 5 segments and 10 crossings, and the capacity is 20.
  int capacity = 2 * static_cast<int>(polyline->numVerts()) + kVertexSpare;
  return crossingsWith(
      polyline, xline, crossings, capacity, true,
      [&](double* vertices, int n, double x1, double y1, double x2, double y2, double* result, int& count) {
        int per = 3, xAt = 1, yAt = 2, bulgeAt = 3;
        return RV_JM_LJNP(vertices, &per, &xAt, &yAt, &bulgeAt, &n, &x1, &y1, &x2, &y2, result, &count, &capacity);
      });
}
