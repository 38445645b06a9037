// RvUtMathematics: point search, duplicates, normal feet, polyline order and centre of mass.
#include "RvUtMathematics.h"

#include <cmath>
#include <vector>

#include "RvMtGuard.h"
#include "RvMtPointTable.h"
#include "RvNumericsEngine.h"

namespace {

constexpr int kSearchSpare = 2000;  // spare points of the search and duplicate tables
constexpr int kSortSpare = 1000;
constexpr int kCentreSpare = 200;
// The same byte is read two ways: markIn compares it as a signed char, while removeByTolerance
// widens it to the int code that RV_J_CLNT takes.
constexpr signed char kDuplicateFlag = -9;
// Stands in both x and y of a returned centre when none could be computed, so callers have to test
// for it before using the point.
constexpr double kFailureCoordinate = -1e20;

// The overload is chosen by the pointer's type alone and the pointer is never read. The result is
// the row stride, which must agree with the strides written out in refill.
constexpr int perPoint(const AcArray<AcGePoint3d>*) { return 3; }
constexpr int perPoint(const AcArray<AcGePoint2d>*) { return 2; }

// Replaces the caller's points with the first count rows of the table. It has no bounds check of
// its own, so the count goes through keptCount first.
void refill(AcArray<AcGePoint3d>& points, const std::vector<double>& t, int count) {
  points.removeAll();
  for (int i = 0; i < count; ++i) points.append(AcGePoint3d(t[3 * i], t[3 * i + 1], t[3 * i + 2]));
}
void refill(AcArray<AcGePoint2d>& points, const std::vector<double>& t, int count) {
  points.removeAll();
  for (int i = 0; i < count; ++i) points.append(AcGePoint2d(t[2 * i], t[2 * i + 1]));
}

// The count a routine left, kept within what the table holds.
int keptCount(int count, int original) { return count < 0 ? 0 : (count > original ? original : count); }

// Returns 1 when the search ran, not when a point was found: the outcome is in index, handed on
// exactly as the engine gave it. On 0 the caller's index keeps its old value.
template <class Point>
int findIn(const AcArray<Point>& points, double x, double y, double z, int& index, double tolerance,
           double secondTolerance) {
  const int n = points.length();
  if (n == 0) return 0;
  // For 10 points this gives 2020 rows, and order gets one entry per row.
  const int capacity = 2 * n + kSearchSpare;
  std::vector<double> t = rvPointTable(points, capacity);
  std::vector<int> order(capacity, 0);
  // Column numbers count from 1, so 0 says that planar rows have no z column.
  int per = perPoint(&points), xAt = 1, yAt = 2, zAt = per == 3 ? 3 : 0, count = n;
  int found = -1;
  // Both calls share one guard because the second reads the order array filled by the first; an
  // abort in the first must skip the second.
  if (!rvmtGuard(RV_MT_SITE, [&] {
        RV_MM_XSHT(t.data(), &per, &xAt, &yAt, &zAt, &count, &tolerance, order.data());
        found = RV_JJ_XSHT(t.data(), &per, &xAt, &yAt, &zAt, &count, &tolerance, &secondTolerance, order.data(), &x, &y,
                           &z);
      }))
    return 0;
  index = found;
  return 1;
}

// The duplicate search over the table: flag bytes and the search result. False after an abort.
template <class Point>
bool searchDuplicates(const AcArray<Point>& points, double tolerance, std::vector<double>& t, std::vector<char>& flags,
                      int& count, int& result) {
  const int n = points.length();
  const int capacity = n + kSearchSpare;
  t = rvPointTable(points, capacity);
  flags.assign(capacity, 0);
  std::vector<int> work(capacity, 0);
  // Only the x and y columns are named to the search, even for 3D points, whose z is merely
  // stepped over by the stride of 3.
  int per = perPoint(&points), xAt = 1, yAt = 2;
  count = n;
  return rvmtGuard(RV_MT_SITE, [&] {
    result = RV_II_DENT(t.data(), &per, &xAt, &yAt, &count, &tolerance, flags.data(), work.data());
  });
}

// Gives one mark per point: flag -9 becomes markValue and any other flag is passed on as its
// number. With fewer than two points, or after an abort, marks and searchResult stay untouched.
template <class Point>
int markIn(const AcArray<Point>& points, AcArray<int>& marks, int& searchResult, int markValue, double tolerance) {
  if (points.length() < 2) return 0;
  std::vector<double> t;
  std::vector<char> flags;
  int count = 0, result = 0;
  if (!searchDuplicates(points, tolerance, t, flags, count, result)) return 0;
  searchResult = result;
  count = keptCount(count, points.length());
  marks.removeAll();
  for (int i = 0; i < count; ++i) {
    // Plain char may be unsigned, in which case the byte for -9 would read as 247 and never match.
    const signed char flag = static_cast<signed char>(flags[i]);
    marks.append(flag == kDuplicateFlag ? markValue : static_cast<int>(flag));
  }
  return 1;
}

// Searches, then compacts the same table using the flags just found. The points are rewritten only
// after both steps succeed.
template <class Point>
int removeByTolerance(AcArray<Point>& points, int& searchResult, double tolerance) {
  const int n = points.length();
  if (n < 2) return 0;
  std::vector<double> t;
  std::vector<char> flags;
  int count = 0, result = 0;
  if (!searchDuplicates(points, tolerance, t, flags, count, result)) return 0;
  // Set before the compaction, so the caller has the search result even if that step aborts and 0
  // is returned.
  searchResult = result;
  int per = perPoint(&points), code = kDuplicateFlag;
  if (!rvmtGuard(RV_MT_SITE, [&] { RV_J_CLNT(t.data(), &per, &count, &code, flags.data()); })) return 0;
  refill(points, t, keptCount(count, n));
  return 1;
}

// No search runs here: the caller's marks take the place of the flags, and entries equal to
// markValue are the ones named to RV_J_CLNT. Points without a mark keep flag 0.
template <class Point>
int removeByMarks(AcArray<Point>& points, const AcArray<int>& marks, int markValue) {
  const int n = points.length();
  if (n < 2) return 0;
  const int capacity = n + kSearchSpare;
  // Marks beyond what the flag buffer holds would be written past it: refused.
  if (marks.length() > capacity) return 0;
  std::vector<double> t = rvPointTable(points, capacity);
  std::vector<char> flags(capacity, 0);
  // Only the low byte of a mark is kept: -9 is stored as 0xF7, but 300 becomes 44. Marks should
  // therefore fit in a signed byte.
  for (int i = 0; i < marks.length(); ++i) flags[i] = static_cast<char>(marks[i] & 0xFF);
  int per = perPoint(&points), count = n;
  if (!rvmtGuard(RV_MT_SITE, [&] { RV_J_CLNT(t.data(), &per, &count, &markValue, flags.data()); })) return 0;
  refill(points, t, keptCount(count, n));
  return 1;
}

AcGePoint2d centreOf(std::vector<double>& t, int count) {
  AcGePoint2d centre(kFailureCoordinate, kFailureCoordinate);
  double x = 0.0, y = 0.0;
  if (!rvmtGuard(RV_MT_SITE, [&] { RV_MM_CMS(t.data(), &count, &x, &y); })) return centre;
  return AcGePoint2d(x, y);
}


// Centre of mass of a polygon; a last point equal to the first (in 3D for 3D points) is left out.
template <class Point>
AcGePoint2d centreOfPolygon(const AcArray<Point>& points) {
  int n = points.length();
  if (n < 2) return AcGePoint2d(kFailureCoordinate, kFailureCoordinate);
  // A closed square given as 5 points is passed on as 4 corners, so the shared corner is not
  // counted twice.
  if (points[0].isEqualTo(points[n - 1])) --n;
  // Rows hold x and y only, so 3D points are taken in plan.
  std::vector<double> t(2 * static_cast<size_t>(n + kCentreSpare), 0.0);
  for (int i = 0; i < n; ++i) {
    t[2 * i] = points[i].x;
    t[2 * i + 1] = points[i].y;
  }
  return centreOf(t, n);
}

}  // namespace

int RvUtMathematics::findPoint(const AcArray<AcGePoint3d>& points, const AcGePoint3d& point, int& index,
                               double tolerance, double secondTolerance) {
  return findIn(points, point.x, point.y, point.z, index, tolerance, secondTolerance);
}

// The planar search passes zero for both the height and the second tolerance.
int RvUtMathematics::findPoint(const AcArray<AcGePoint2d>& points, const AcGePoint2d& point, int& index,
                               double tolerance) {
  return findIn(points, point.x, point.y, 0.0, index, tolerance, 0.0);
}

int RvUtMathematics::markDuplicatesPoints3D(const AcArray<AcGePoint3d>& points, AcArray<int>& marks, int& searchResult,
                                            int markValue, double tolerance) {
  return markIn(points, marks, searchResult, markValue, tolerance);
}

int RvUtMathematics::markDuplicatesPoints2D(const AcArray<AcGePoint2d>& points, AcArray<int>& marks, int& searchResult,
                                            int markValue, double tolerance) {
  return markIn(points, marks, searchResult, markValue, tolerance);
}

int RvUtMathematics::removeDuplicatesPoints3D(AcArray<AcGePoint3d>& points, int& searchResult, double tolerance) {
  return removeByTolerance(points, searchResult, tolerance);
}

// Fits the marks from markDuplicatesPoints3D, provided the points are unchanged and the same
// markValue is given.
int RvUtMathematics::removeDuplicatesPoints3D(AcArray<AcGePoint3d>& points, const AcArray<int>& marks, int markValue) {
  return removeByMarks(points, marks, markValue);
}

int RvUtMathematics::removeDuplicatesPoints2D(AcArray<AcGePoint2d>& points, int& searchResult, double tolerance) {
  return removeByTolerance(points, searchResult, tolerance);
}

int RvUtMathematics::removeDuplicatesPoints2D(AcArray<AcGePoint2d>& points, const AcArray<int>& marks, int markValue) {
  return removeByMarks(points, marks, markValue);
}

int RvUtMathematics::getNormalPoint(const AcGeCircArc2d& arc, const AcGePoint2d& point, AcGePoint2d& foot,
                                    double& distance) {
  const AcGePoint2d s = arc.startPoint(), e = arc.endPoint();
  double sx = s.x, sy = s.y, ex = e.x, ey = e.y;
  // The bulge is the tangent of a quarter of the arc's angle, negative for clockwise arcs: a half
  // circle gives tan(45°) = 1, a quarter circle about 0.414.
  double bulge = (arc.isClockWise() ? -1.0 : 1.0) * std::fabs(std::tan((arc.endAng() - arc.startAng()) / 4.0));
  // The outputs start from the caller's values, so anything the routine leaves alone comes back
  // unchanged.
  double px = point.x, py = point.y, fx = foot.x, fy = foot.y, d = distance;
  int result = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] { result = RV_JCL_F46(&sx, &sy, &ex, &ey, &bulge, &px, &py, &fx, &fy, &d); }))
    return 0;
  distance = d;
  // The foot is replaced only on result 1, whereas distance is copied back after any completed
  // call.
  if (result == 1) foot = AcGePoint2d(fx, fy);
  return result;
}

int RvUtMathematics::getNormalPoint(const AcGeLineSeg2d& segment, const AcGePoint2d& point, AcGePoint2d& foot,
                                    double& distance) {
  const AcGePoint2d s = segment.startPoint(), e = segment.endPoint();
  double sx = s.x, sy = s.y, ex = e.x, ey = e.y;
  double px = point.x, py = point.y, fx = foot.x, fy = foot.y, d = distance;
  int result = 0;
  if (!rvmtGuard(RV_MT_SITE, [&] { result = RV_JCL_F47(&sx, &sy, &ex, &ey, &px, &py, &fx, &fy, &d); })) return 0;
  distance = d;
  if (result == 1) foot = AcGePoint2d(fx, fy);
  return result;
}

int RvUtMathematics::sortPolyline(const AcArray<AcGePoint2d>& points, const AcArray<int>& codes,
                                  const AcGePoint3d& origin, AcArray<AcGePoint2d>& sorted, AcArray<double>& values,
                                  double tolerance) {
  const int n = points.length();
  if (n == 0) return 0;
  // One code per point is read: fewer codes would be read past the caller's array.
  if (codes.length() < n) return 0;
  // From here on a failure leaves both outputs empty; the earlier returns leave them as they were.
  // Since points is read after this, sorted must be a different array.
  sorted.removeAll();
  values.removeAll();
  const int capacity = 2 * n + kSortSpare;
  std::vector<double> t(3 * static_cast<size_t>(capacity), 0.0);
  std::vector<int> c(capacity, 0);
  // The third column starts at zero and is returned through values after the sort.
  for (int i = 0; i < n; ++i) {
    t[3 * i] = points[i].x;
    t[3 * i + 1] = points[i].y;
    c[i] = codes[i];
  }
  int count = n, result = 0;
  double ox = origin.x, oy = origin.y;
  if (!rvmtGuard(RV_MT_SITE, [&] { result = RV_NJ_SRTL(t.data(), c.data(), &count, &ox, &oy, &tolerance); })) return 0;
  // Zero means success for this routine, unlike the normal-foot routines, where 1 does.
  if (result != 0) return 0;
  count = keptCount(count, n);
  for (int i = 0; i < count; ++i) {
    sorted.append(AcGePoint2d(t[3 * i], t[3 * i + 1]));
    values.append(t[3 * i + 2]);
  }
  return 1;
}

AcGePoint2d RvUtMathematics::getCoordinatesCentreMass(const AcArray<AcGePoint2d>& points) {
  return centreOfPolygon(points);
}

// The closing point is dropped only if its height matches too: ends at (0,0,0) and (0,0,5) both
// stay in the polygon.
AcGePoint2d RvUtMathematics::getCoordinatesCentreMass(const AcArray<AcGePoint3d>& points) {
  return centreOfPolygon(points);
}
