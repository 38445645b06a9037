// RvGeSpiral: marshalling of the clothoid routines, the curve interface, sampling and bulges.
#include "RvGeSpiral.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "RvMtGuard.h"
#include "dbpl.h"
#include "RvNumericsEngine.h"

namespace {

// Buffer sizes the routines are given.
constexpr int kNormalCapacity = 100;
// Counted in (x, y) pairs, so the buffer of math_getTangentPoints holds twice as many doubles.
constexpr int kSpiralTangentCapacity = 1000;
// Counted in records of three doubles; the arc overload also keeps one int flag per record. The
// loops that read the records stop at this number whatever count the routine reports.
constexpr int kIntersectionCapacity = 1000;
// A polyline of more records than this is refused before any buffer is allocated.
constexpr double kPolylineCapacityLimit = 1e7;
// A sampling of more pieces than this is cut to it.
constexpr int kSampleLimit = 1000000;

// Returned by math_getPolyline when it refuses its input, before the routine is called.
constexpr int kBadArgument = -1;

// Stands for "no point" in the curve interface: evalPoint, startPoint, endPoint and closestPointTo
// return it when their math_ call gives a negative code.
const AcGePoint2d kFailurePoint(kRvGeNoValue, kRvGeNoValue);

// Appends the first n (x, y) pairs of a routine's buffer, n cut to the buffer's capacity.
void appendPairs(const double* buffer, int n, int capacity, AcArray<AcGePoint2d>& points) {
  // A negative n, which is an error code rather than a count, makes the bound negative and appends
  // nothing; n = 150 with capacity 100 appends 100 points. Points already in the array stay.
  for (int i = 0; i < std::min(n, capacity); ++i) points.append(AcGePoint2d(buffer[2 * i], buffer[2 * i + 1]));
}
const AcGeVector2d kFailureVector(kRvGeNoValue, kRvGeNoValue);

}  // namespace

// The end radius is stored without its sign, while the start radius keeps the sign it is given.
// Nothing is checked here; isValid asks the library about the stored values.
RvGeSpiral::RvGeSpiral(const AcGePoint2d& basePoint, const AcGeVector2d& startDirection, double startRadius,
                       double endRadius, double baseLength, double offset)
    : m_basePoint(basePoint),
      m_startDirection(startDirection),
      m_startRadius(startRadius),
      m_endRadius(std::fabs(endRadius)),
      m_baseLength(baseLength),
      m_offset(offset) {}

RvGeSpiral::RvGeSpiral(const RvGeSpiral& other) = default;

// Unlike the defaulted copy constructor, this lists the fields by hand, so a new field has to be
// added here too. reverseParam depends on it to restore a saved curve.
RvGeSpiral& RvGeSpiral::operator=(const RvGeSpiral& other) {
  m_basePoint = other.m_basePoint;
  m_startDirection = other.m_startDirection;
  m_startRadius = other.m_startRadius;
  m_endRadius = other.m_endRadius;
  m_baseLength = other.m_baseLength;
  m_offset = other.m_offset;
  return *this;
}

// The fields are cleared first because math_getSpiralByPoint does not write the offset, which
// would otherwise start undefined. The routine writes straight into the fields, so after any
// nonzero code they are cleared again and no partial result remains.
RvGeSpiral::RvGeSpiral(const AcGePoint2d& p1, const AcGeVector2d& direction, const AcGePoint2d& p2) {
  clear();
  if (math_getSpiralByPoint(p1, direction, p2) != 0) clear();
}

// Both radii go in as absolute values. As in the constructor above, the first clear gives the
// offset its value and the second removes whatever a failed call has written.
RvGeSpiral::RvGeSpiral(const AcGePoint2d& startPoint, double startRadius, const AcGePoint2d& endPoint, double endRadius,
                       double v, int k) {
  clear();
  if (math_getSpiralByStartEndPoint(startPoint, std::fabs(startRadius), endPoint, std::fabs(endRadius), v, k) != 0)
    clear();
}

RvGeSpiral::~RvGeSpiral() = default;

// The cleared state has a zero start direction as well as zero radii and length; length() then
// returns 0, since an offset of 0 takes the path without a library call.
void RvGeSpiral::clear() {
  m_basePoint.set(0.0, 0.0);
  m_startDirection.set(0.0, 0.0);
  m_startRadius = 0.0;
  m_endRadius = 0.0;
  m_baseLength = 0.0;
  m_offset = 0.0;
}

// The angle is in radians, counter-clockwise from the X axis: pi / 2 gives (0, 1). The result has
// unit length, and the other fields stay as they are.
void RvGeSpiral::setStartDirection(const double& angle) {
  m_startDirection = AcGeVector2d::kXAxis;
  m_startDirection.rotateBy(angle);
}

// ---------------------------------------------------------------------------------------------------
// Native operations

int RvGeSpiral::math_getLength(double& length) {
  // Offset exactly 0: the curve is the clothoid itself.
  if (m_offset == 0.0) {
    // The stored length is the answer, with the success code 0 and no call into the library.
    length = m_baseLength;
    return 0;
  }
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F12(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &length);
  });
}

// The results are collected in out and reach the fields only on code 0. The fields themselves are
// passed as inputs by address, so a caller that needs them intact after a failure keeps its own
// copy, as reverseParam does.
int RvGeSpiral::math_reverseParam(int negateOffset) {
  double out[8] = {};
  int rc = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F1A(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6],
                      &out[7]);
  });
  if (rc != 0) return rc;
  m_startRadius = out[0];
  m_endRadius = out[1];
  m_baseLength = out[2];
  m_basePoint.set(out[3], out[4]);
  m_startDirection.set(out[5], out[6]);
  // With a nonzero negateOffset the sign of the returned offset is flipped: 2.5 is stored as -2.5.
  // reverseParam asks for this.
  m_offset = negateOffset != 0 ? -out[7] : out[7];
  return rc;
}

int RvGeSpiral::math_getPointTangentIntersect(AcGePoint2d& point) {
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F2A(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &point.x, &point.y);
  });
}

// The distance is measured along the curve from its start. evalPoint, startPoint and endPoint all
// come through here, passing length() * t, 0 and length().
int RvGeSpiral::math_getPointAtDist(double distance, AcGePoint2d& point) {
  // The routine may write into the radii; it gets copies.
  double startRadius = m_startRadius;
  double endRadius = m_endRadius;
  double d = distance;
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F3(&startRadius, &endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                     &m_startDirection.y, &m_offset, &d, &point.x, &point.y);
  });
}

// The inverse of math_getPointAtDist: it gives a distance along the curve, which paramOf divides
// by the length. The coordinates are copied because the routine takes its inputs by address and
// the caller's point is const.
int RvGeSpiral::math_getDistAtPoint(const AcGePoint2d& point, double& distance) {
  double x = point.x;
  double y = point.y;
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F4(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                     &m_startDirection.y, &m_offset, &x, &y, &distance);
  });
}

int RvGeSpiral::math_getRadiusAtDist(double distance, double& radius) {
  double d = distance;
  // The routine also delivers two values that are not wanted here, but it still needs somewhere to
  // write them.
  double dropped[2] = {};
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F5(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                     &m_startDirection.y, &m_offset, &d, &dropped[0], &dropped[1], &radius);
  });
}

// This uses the guard that reports whether the call came back, because there is work to do
// afterwards. If it did not, centre is left alone. If it did, centre is set whatever the code is,
// so the caller must look at the code before using it.
int RvGeSpiral::math_getRadiusCenterAtDist(double distance, double& radius, AcGePoint2d& centre) {
  double d = distance;
  double dropped[2] = {};
  double cx = 0.0;
  double cy = 0.0;
  int rc = kRvMtAbortedCode;
  bool returned = rvmtGuard(RV_MT_SITE, [&] {
    rc = RV_JCL_F5A(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                    &m_startDirection.y, &m_offset, &d, &dropped[0], &dropped[1], &radius, &cx, &cy);
  });
  if (!returned) return kRvMtAbortedCode;
  centre.set(cx, cy);
  return rc;
}

// The inverse of math_getRadiusAtDist; paramAtRadius turns the distance into a parameter.
int RvGeSpiral::math_getDistAtRadius(double radius, double& distance) {
  double r = radius;
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F13(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &r, &distance);
  });
}

int RvGeSpiral::math_getTangentAtDist(double distance, AcGeVector2d& tangent) {
  double d = distance;
  double dropped[4] = {};
  int rc = kRvMtAbortedCode;
  bool returned = rvmtGuard(RV_MT_SITE, [&] {
    rc = RV_JCL_F6(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                   &m_startDirection.y, &m_offset, &d, &dropped[0], &dropped[1], &dropped[2], &dropped[3], &tangent.x,
                   &tangent.y);
  });
  if (!returned) return kRvMtAbortedCode;
  // The vector is brought to unit length with the global tolerance, whatever code the routine
  // returned; the code still tells whether the direction means anything.
  tangent.normalize(AcGeContext::gTol);
  return rc;
}

int RvGeSpiral::math_getClosestPoint(const AcGePoint2d& point, AcGePoint2d& closest) {
  double x = point.x;
  double y = point.y;
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F7(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                     &m_startDirection.y, &m_offset, &x, &y, &closest.x, &closest.y);
  });
}

// The return value is the number of feet the routine reports, or its error code. It can exceed the
// number appended, which stops at the capacity. Unlike the intersection methods, this one does not
// empty the array first, so feet of several curves can be gathered in one array.
int RvGeSpiral::math_getNormalPoint(const AcGePoint2d& point, AcArray<AcGePoint2d>& feet) {
  double x = point.x;
  double y = point.y;
  // On the stack: a point's projection is asked of many spirals in turn, and a heap block of this size
  // would pass the allocator's per-thread cache at every call.
  std::array<double, 2 * kNormalCapacity> buffer{};
  int n = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F16(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &x, &y, buffer.data());
  });
  appendPairs(buffer.data(), n, kNormalCapacity, feet);
  return n;
}

int RvGeSpiral::math_getPointIntersection(const RvGeSpiral& other, AcArray<AcGePoint2d>& points) {
  // The array is emptied before the call, so after a failure it holds no points from an earlier
  // use.
  points.setLogicalLength(0);
  // Copies of the other curve's fields, since it is const and the routine takes addresses. The
  // order is the one used for this curve: radii, length, base point, direction, offset.
  double o[8] = {other.m_startRadius, other.m_endRadius,        other.m_baseLength,       other.m_basePoint.x,
                 other.m_basePoint.y, other.m_startDirection.x, other.m_startDirection.y, other.m_offset};
  std::vector<double> records(3 * kIntersectionCapacity, 0.0);
  // The routine gets the address of a copy. The loop below uses the constant, so its bound holds
  // even if this variable is written to.
  int capacity = kIntersectionCapacity;
  int n = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F11(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                      records.data(), &capacity);
  });
  // Records lie three doubles apart, and only the first two, x and y, are used: point 2 is read
  // from records[6] and records[7]. A negative n skips the loop.
  for (int i = 0; i < std::min(n, kIntersectionCapacity); ++i)
    points.append(AcGePoint2d(records[3 * i], records[3 * i + 1]));
  return n;
}

// With all equal to 0, only points whose flag is nonzero are kept. The return value is still the
// routine's own count: two records with flags 1 and 0 append one point and return 2. A result of 0
// or more therefore does not promise that points has an entry.
int RvGeSpiral::math_getPointIntersection(const AcGeCircArc2d& arc, AcArray<AcGePoint2d>& points, int all) {
  points.setLogicalLength(0);
  AcGePoint2d centre = arc.center();
  double radius = arc.radius();
  // The library takes the arc counter-clockwise from its first point to its second: a clockwise arc
  // gives its end point first so that the same points are on the arc.
  AcGePoint2d first = arc.isClockWise() ? arc.endPoint() : arc.startPoint();
  // The opposite choice to first; the two tests must stay in step, or both variables would hold
  // the same end of the arc.
  AcGePoint2d second = arc.isClockWise() ? arc.startPoint() : arc.endPoint();
  double cx = centre.x, cy = centre.y, sx = first.x, sy = first.y, ex = second.x, ey = second.y;
  std::vector<double> records(3 * kIntersectionCapacity, 0.0);
  std::vector<int> flags(kIntersectionCapacity, 0);
  int n = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F10(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &cx, &cy, &radius, &sx, &sy, &ex, &ey, records.data(),
                      flags.data());
  });
  for (int i = 0; i < std::min(n, kIntersectionCapacity); ++i) {
    if (all != 0 || flags[i] != 0) points.append(AcGePoint2d(records[3 * i], records[3 * i + 1]));
  }
  return n;
}

// The return value is a case code that says which outputs are filled: 1 or 2 means the first point
// only, 3 means both. A nonzero extend keeps the points regardless of their flags. For example,
// code 3 with flags 1 and 0 appends one point when extend is 0 and two otherwise.
int RvGeSpiral::math_getPointIntersection(const AcGeLineSeg2d& segment, AcArray<AcGePoint2d>& points, int extend) {
  points.setLogicalLength(0);
  AcGePoint2d start = segment.startPoint();
  AcGePoint2d end = segment.endPoint();
  double sx = start.x, sy = start.y, ex = end.x, ey = end.y;
  double p1x = 0.0, p1y = 0.0, p2x = 0.0, p2y = 0.0;
  int flag1 = 0, flag2 = 0;
  int c = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F9(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                     &m_startDirection.y, &m_offset, &sx, &sy, &ex, &ey, &p1x, &p1y, &flag1, &p2x, &p2y, &flag2);
  });
  if (c == 1 || c == 2 || c == 3) {
    if (extend != 0 || flag1 != 0) points.append(AcGePoint2d(p1x, p1y));
  }
  if (c == 3) {
    if (extend != 0 || flag2 != 0) points.append(AcGePoint2d(p2x, p2y));
  }
  return c;
}

// On success, appends points whose z is not a height but the third value of the record, which
// getDbPolyline reads as the signed radius of the piece that starts there. The array is not
// emptied first.
int RvGeSpiral::math_getPolyline(double step, AcArray<AcGePoint3d>& points) {
  double total = length();
  // Without a length or a positive step there is no capacity to size; refuse before allocating.
  if (!std::isfinite(step) || step <= 0.0 || !std::isfinite(total) || total < 0.0) return kBadArgument;
  // Ten times the expected number of steps, plus 1000: a length of 200 with step 0.5 gives 400 *
  // 10 + 1000 = 5000 records.
  double wanted = total / step * 10.0 + 1000.0;
  // Written as a negation so that a NaN is refused too. An infinite quotient from a tiny step also
  // stops here, which keeps the cast to int below in range.
  if (!(wanted <= kPolylineCapacityLimit)) return kBadArgument;
  int capacity = static_cast<int>(wanted);
  std::vector<double> records(3 * static_cast<size_t>(capacity), 0.0);
  int count = 0;
  double s = step;
  int rc = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F0A(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &s, records.data(), &count, &capacity);
  });
  if (rc != 0) return rc;
  // Fewer than two points make no polyline, so a success code with such a count is reported as a
  // failure.
  if (count < 2) return kRvMtAbortedCode;
  for (int i = 0; i < std::min(count, capacity); ++i)
    points.append(AcGePoint3d(records[3 * i], records[3 * i + 1], records[3 * i + 2]));
  return 0;
}

// Works like math_getNormalPoint: the points are appended to what the array holds, and the
// routine's count or error code is returned. This larger buffer lives on the heap.
int RvGeSpiral::math_getTangentPoints(const AcGePoint2d& point, AcArray<AcGePoint2d>& points) {
  double x = point.x;
  double y = point.y;
  std::vector<double> buffer(2 * kSpiralTangentCapacity, 0.0);
  int n = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F14(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset, &x, &y, buffer.data());
  });
  appendPairs(buffer.data(), n, kSpiralTangentCapacity, points);
  return n;
}

// Returns the routine's code unchanged; isValid takes 0, and nothing else, as valid.
int RvGeSpiral::math_isValid() {
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F15(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &m_offset);
  });
}

// The results go straight into the fields of this object. The offset is not among them and keeps
// its earlier value, so an object that is reused should have its offset considered first.
int RvGeSpiral::math_getSpiralByPoint(const AcGePoint2d& p1, const AcGeVector2d& direction, const AcGePoint2d& p2) {
  double x1 = p1.x, y1 = p1.y, dx = direction.x, dy = direction.y, x2 = p2.x, y2 = p2.y;
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_R12(&x1, &y1, &dx, &dy, &x2, &y2, &m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x,
                      &m_basePoint.y, &m_startDirection.x, &m_startDirection.y);
  });
}

// Shared body of the two start/end methods, which differ only in the routine chosen by
// designRange. Both routines have the same signature, so one call serves for either. The offset is
// not touched.
int RvGeSpiral::startEnd(bool designRange, const AcGePoint2d& startPoint, double startRadius,
                         const AcGePoint2d& endPoint, double endRadius, double v, int k) {
  double r1 = startRadius, sx = startPoint.x, sy = startPoint.y;
  double r2 = endRadius, ex = endPoint.x, ey = endPoint.y;
  // The routine expects 1 or 2 here: any nonzero k becomes 1, and 0 becomes 2.
  int sense = k != 0 ? 1 : 2;
  double value = v;
  double dropped[5] = {};
  auto routine = designRange ? RV_JCS_A9 : RV_JCL_A9;
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return routine(&r1, &sx, &sy, &r2, &ex, &ey, &sense, &value, &dropped[0], &dropped[1], &dropped[2], &dropped[3],
                   &dropped[4], &m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y,
                   &m_startDirection.x, &m_startDirection.y);
  });
}

int RvGeSpiral::math_getSpiralByStartEndPoint(const AcGePoint2d& startPoint, double startRadius,
                                              const AcGePoint2d& endPoint, double endRadius, double v, int k) {
  return startEnd(false, startPoint, startRadius, endPoint, endRadius, v, k);
}

int RvGeSpiral::math_fix_getSpiralByStartEndPoint(const AcGePoint2d& startPoint, double startRadius,
                                                  const AcGePoint2d& endPoint, double endRadius, double v, int k) {
  return startEnd(true, startPoint, startRadius, endPoint, endRadius, v, k);
}

// The offset is not passed, so the two results do not depend on it.
int RvGeSpiral::math_getMaxLength(double& a, double& b) {
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_F49(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                      &m_startDirection.y, &a, &b);
  });
}

// Takes the values in the order the library delivers them: radii, length, base point, direction.
// The target's offset is left as it was, because the routines used with this helper do not return
// one.
void RvGeSpiral::copySeven(const double values[7], RvGeSpiral& target) const {
  target.m_startRadius = values[0];
  target.m_endRadius = values[1];
  target.m_baseLength = values[2];
  target.m_basePoint.set(values[3], values[4]);
  target.m_startDirection.set(values[5], values[6]);
}

int RvGeSpiral::math_getFullSpiral(RvGeSpiral& full) {
  // The direction starts as (1, 0), so the target does not get a zero vector if the routine
  // returns without writing. Because the results pass through this array, full may be the same
  // object as this one.
  double out[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
  int rc = kRvMtAbortedCode;
  bool returned = rvmtGuard(RV_MT_SITE, [&] {
    rc = RV_JCL_F50(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                    &m_startDirection.y, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6]);
  });
  if (!returned) return kRvMtAbortedCode;
  // Copied whatever the code is, so full is overwritten even when the routine reports an error; it
  // stays unchanged only when the call did not come back.
  copySeven(out, full);
  return rc;
}

// Handles its results as math_getFullSpiral does, with the wanted length as an extra input and one
// further output that is discarded.
int RvGeSpiral::math_getSpiralByReconstructedLength(double length, RvGeSpiral& result) {
  double len = length;
  double out[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0};
  double dropped = 0.0;
  int rc = kRvMtAbortedCode;
  bool returned = rvmtGuard(RV_MT_SITE, [&] {
    rc = RV_JCL_F48(&m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x, &m_basePoint.y, &m_startDirection.x,
                    &m_startDirection.y, &len, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &dropped);
  });
  if (!returned) return kRvMtAbortedCode;
  copySeven(out, result);
  return rc;
}

// Shared body of the two point/radius methods; designRange selects the routine. The results are
// written directly into the fields, and the offset keeps its value.
int RvGeSpiral::pointRadius(bool designRange, const AcGePoint2d& p1, double radius, const AcGePoint2d& p2,
                            const AcGeVector2d& direction) {
  double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, dx = direction.x, dy = direction.y, r = radius;
  auto routine = designRange ? RV_JCS_A11 : RV_JCL_A11;
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return routine(&x1, &y1, &x2, &y2, &dx, &dy, &r, &m_startRadius, &m_endRadius, &m_baseLength, &m_basePoint.x,
                   &m_basePoint.y, &m_startDirection.x, &m_startDirection.y);
  });
}

int RvGeSpiral::math_getSpiralByPointRadius(const AcGePoint2d& p1, double radius, const AcGePoint2d& p2,
                                            const AcGeVector2d& direction) {
  return pointRadius(false, p1, radius, p2, direction);
}

int RvGeSpiral::math_fix_getSpiralByPointRadius(const AcGePoint2d& p1, double radius, const AcGePoint2d& p2,
                                                const AcGeVector2d& direction) {
  return pointRadius(true, p1, radius, p2, direction);
}

// ---------------------------------------------------------------------------------------------------
// Curve interface

double RvGeSpiral::length() {
  // The methods below use a parameter t that runs from 0 at the start to 1 at the end, in
  // proportion to the length along the curve. This value is the factor between t and the distances
  // that the math_ methods take.
  double value = 0.0;
  return math_getLength(value) < 0 ? kRvGeNoValue : value;
}

double RvGeSpiral::length(double fromParam, double toParam, double) {
  // The absolute value makes the order of the bounds irrelevant: on a curve of length 80, both
  // 0.25 to 0.75 and 0.75 to 0.25 give 40.
  return std::fabs(length() * toParam - length() * fromParam);
}

double RvGeSpiral::length(double t, double) { return length() * t; }

double RvGeSpiral::lengthAtAzimuth(double) { return kRvGeNoValue; }

// Goes from point to distance to parameter: a point found at distance 20 on a curve of length 80
// gives 0.25.
double RvGeSpiral::paramOf(const AcGePoint2d& point, const AcGeTol&) {
  double distance = 0.0;
  if (math_getDistAtPoint(point, distance) < 0) return kRvGeNoValue;
  return distance / length();
}

// The number given here is a distance along the curve, not a parameter, and no library call is
// needed for it beyond the length.
double RvGeSpiral::paramOf(double distance, const AcGeTol&) { return distance / length(); }

double RvGeSpiral::paramAtRadius(double radius) {
  double distance = 0.0;
  if (math_getDistAtRadius(radius, distance) < 0) return kRvGeNoValue;
  return distance / length();
}

// t is not clamped; values outside 0 to 1 go to the library as distances before the start or past
// the end.
AcGePoint2d RvGeSpiral::evalPoint(double t) {
  AcGePoint2d point;
  return math_getPointAtDist(length() * t, point) < 0 ? kFailurePoint : point;
}

AcGePoint2d RvGeSpiral::startPoint() {
  AcGePoint2d point;
  return math_getPointAtDist(0.0, point) < 0 ? kFailurePoint : point;
}

AcGePoint2d RvGeSpiral::endPoint() {
  AcGePoint2d point;
  return math_getPointAtDist(length(), point) < 0 ? kFailurePoint : point;
}

// The code is optional, so a null pointer is accepted. When given, it receives the routine's code
// even on failure, which tells more than the returned kRvGeNoValue.
double RvGeSpiral::radiusAtParam(double t, int* code) {
  double radius = 0.0;
  int rc = math_getRadiusAtDist(length() * t, radius);
  if (code != nullptr) *code = rc;
  return rc < 0 ? kRvGeNoValue : radius;
}

AcGeVector2d RvGeSpiral::tangent(double t, const AcGeTol& tol) {
  AcGeVector2d v;
  if (math_getTangentAtDist(length() * t, v) < 0) return kFailureVector;
  return v.normalize(tol);
}

// The point is first turned into a parameter with the global tolerance; tol is used only to
// normalize the resulting vector.
AcGeVector2d RvGeSpiral::tangent(const AcGePoint2d& point, const AcGeTol& tol) {
  return tangent(paramOf(point, AcGeContext::gTol), tol);
}

bool RvGeSpiral::tangent(const AcGePoint2d& point, AcGeLine2d& line, const AcGeTol& tol) {
  // The line passes through the given point itself, which is not first moved onto the curve.
  line.set(point, tangent(point, tol));
  return true;
}

AcGePoint2d RvGeSpiral::closestPointTo(const AcGePoint2d& point, const AcGeTol&) {
  AcGePoint2d closest;
  return math_getClosestPoint(point, closest) < 0 ? kFailurePoint : closest;
}

double RvGeSpiral::distanceTo(const AcGePoint2d& point, const AcGeTol& tol) {
  return point.distanceTo(closestPointTo(point, tol));
}

bool RvGeSpiral::isOn(const AcGePoint2d& point, const AcGeTol& tol) {
  // A point exactly at the tolerance distance still counts as on the curve.
  return tol.equalPoint() >= distanceTo(point, tol);
}

bool RvGeSpiral::getNormalPoints(const AcGePoint2d& point, AcArray<AcGePoint2d>& feet) {
  // True needs at least one foot: a count of 0 and an error code both give false. The intersection
  // methods below differ, as they return true when the call succeeded with no points.
  return math_getNormalPoint(point, feet) > 0;
}

bool RvGeSpiral::intersectWith(const AcGeLinearEnt2d& line, AcArray<AcGePoint2d>& points, const AcGeTol&) {
  AcGePoint2d start, end;
  // Both ends must exist for the segment to be bounded; then only points flagged by the routine
  // are kept.
  if (line.hasStartPoint(start) && line.hasEndPoint(end))
    return math_getPointIntersection(AcGeLineSeg2d(start, end), points, 0) >= 0;
  // An unbounded line or a ray: every point of the whole line counts.
  return math_getPointIntersection(AcGeLineSeg2d(line.evalPoint(0.0), line.evalPoint(1.0)), points, 1) >= 0;
}

bool RvGeSpiral::intersectWith(const AcGeCircArc2d& arc, AcArray<AcGePoint2d>& points, const AcGeTol&) {
  // A closed arc covers its whole circle, so every point found is taken and the flags are not
  // consulted.
  return math_getPointIntersection(arc, points, arc.isClosed(AcGeContext::gTol) ? 1 : 0) >= 0;
}

bool RvGeSpiral::intersectWith(const RvGeSpiral& other, AcArray<AcGePoint2d>& points, const AcGeTol&) {
  return math_getPointIntersection(other, points) >= 0;
}

bool RvGeSpiral::isValid() { return math_isValid() == 0; }

RvGeSpiral& RvGeSpiral::reverseParam() {
  // A full copy taken beforehand, offset included, so that a failed reversal leaves the curve as
  // it was.
  RvGeSpiral saved(*this);
  // The routine works on the fields themselves and may have changed them before failing.
  if (math_reverseParam(1) < 0) *this = saved;
  return *this;
}

// ---------------------------------------------------------------------------------------------------
// Sampling, bulges and rounding

void RvGeSpiral::getSamplePoints(double fromParam, double toParam, double approxEps, AcArray<AcGePoint2d>& points,
                                 AcArray<double>& params) {
  // The bounds are put in order, so the samples run from the lower parameter to the higher even
  // when the caller gives them reversed.
  double lo = std::min(fromParam, toParam);
  double hi = std::max(fromParam, toParam);
  auto sample = [&](double t) {
    points.append(evalPoint(t));
    params.append(t);
  };
  if (!(hi > lo)) {
    // Equal bounds: the one sample there.
    sample(lo);
    return;
  }
  // The default of three pieces stands when approxEps is not positive, when the quotient is not
  // finite, or when it rounds to 1 or less. On a length of 100 over the full range, approxEps 8
  // gives 12.5, so 13 pieces and 14 samples, while 100 gives 1 and so falls back to three pieces.
  double pieces = 3.0;
  if (approxEps > 0.0) {
    double wanted = (hi - lo) * length() / approxEps;
    if (std::isfinite(wanted)) {
      double n = rvRound(wanted, 10);
      if (n > 1.0) pieces = std::min(n, static_cast<double>(kSampleLimit));
    }
  }
  // By index, so that the last sample is exactly hi and the loop always ends.
  int n = static_cast<int>(pieces);
  // n pieces give n + 1 samples. Each sample appends to points and params together, so equal
  // indices belong together if the arrays started with equal lengths.
  for (int i = 0; i <= n; ++i) sample(i == n ? hi : lo + (hi - lo) * i / n);
}

void RvGeSpiral::getSamplePoints(int count, AcArray<AcGePoint2d>& points) {
  // Counts of 2 or less leave the array untouched.
  if (count <= 2) return;
  AcArray<double> params;
  // The tolerance is chosen so that dividing the length by it yields count again, and the rounding
  // in the other overload absorbs the floating-point error. The result is count pieces, hence
  // count + 1 points: 10 gives 11.
  getSamplePoints(0.0, 1.0, length() / count, points, params);
}

AcDbPolyline* RvGeSpiral::getDbPolyline(int segments) {
  // The caller receives this new object and must take care of it. It is returned without vertices
  // when the sampling fails, so an empty polyline, not a null pointer, is the sign of failure.
  auto* polyline = new AcDbPolyline();
  AcArray<AcGePoint3d> points;
  // The code can be ignored because a failure appends nothing and the point count is tested next.
  // Zero or negative segments give a step that math_getPolyline refuses.
  math_getPolyline(length() / segments, points);
  if (points.length() < 2) return polyline;
  for (int i = 0; i < points.length(); ++i) {
    AcGePoint2d p(points[i].x, points[i].y);
    double bulge = 0.0;
    // A bulge describes the piece from its vertex to the next, so the last vertex keeps 0. A
    // radius of 0 also gives a straight piece, since any chord is longer than its diameter.
    if (i + 1 < points.length()) {
      AcGePoint2d next(points[i + 1].x, points[i + 1].y);
      double r = points[i].z;
      // A clockwise piece (r >= 0) has a negative bulge.
      bulge = r >= 0.0 ? -bulgeFromRadius(p, next, r) : bulgeFromRadius(p, next, std::fabs(r));
    }
    polyline->addVertexAt(static_cast<unsigned int>(i), p, bulge, -1.0, -1.0);
  }
  return polyline;
}

// The result is never negative; the caller adds the sign for the direction of turn. The sign of
// radius selects the arc instead: positive for the shorter one, negative for the longer.
double RvGeSpiral::bulgeFromRadius(const AcGePoint2d& p1, const AcGePoint2d& p2, double radius) {
  AcGeVector2d chord = p2 - p1;
  double c = chord.length();
  double a = std::fabs(radius);
  double d = 2.0 * a;
  // A chord longer than the diameter fits no arc of this radius and would make the square root
  // below invalid, and a zero chord would be divided by at the end. Both count as straight.
  if (c > d || chord.isZeroLength(AcGeContext::gTol)) return 0.0;
  // Height of the shorter arc over the chord, a (1 - sin(acos(c / d))), in a form that keeps its
  // digits for large radii; the longer arc stands d - h on the other side.
  double x = c / d;
  // For chord 6 and radius 5, x is 0.6 and h is 5 * 0.36 / 1.8 = 1, giving a bulge of 1/3. With
  // radius -5, h becomes 1 - 10 = -9 and the bulge is 3. At a half circle x is 1, h equals the
  // radius and the bulge is 1.
  double h = a * x * x / (1.0 + std::sqrt(1.0 - x * x));
  if (radius < 0.0) h -= d;
  // The arc through p1, the point h off the chord's middle and p2 has the bulge 2 |h| / c.
  return 2.0 * std::fabs(h) / c;
}

CString RvGeSpiral::rvDoubleToStr(double x, int decimals) {
  CString count;
  // The format string is built first, so 3 decimals give "%.3f", which then formats the number.
  count.Format(u"%d", decimals);
  CString format = CString(u"%.") + count + u"f";
  CString text;
  text.Format(format.GetString(), x);
  return text;
}

// Rounds by printing the number with the given decimals and reading the text back: 2.34567 with 2
// decimals becomes 2.35.
double RvGeSpiral::rvTrimDouble(double x, int decimals) {
  CString text = rvDoubleToStr(x, decimals);
  std::string narrow;
  for (int i = 0; i < text.GetLength(); ++i) narrow.push_back(static_cast<char>(text.GetAt(i)));
  double value = 0.0;
  auto result = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  // Text that cannot be read back yields the original number, not 0.
  if (result.ec != std::errc()) return x;
  return value;
}

double RvGeSpiral::rvRound(double x, int decimals) {
  double y = rvTrimDouble(x, decimals);
  // Infinities and NaN are passed through here as well, so callers that need a finite number must
  // test for it themselves.
  if (!std::isfinite(y) || std::fabs(y) >= 9e15) return y;  // already a whole number
  double i = std::trunc(y);
  if (std::fabs(y - i) < 0.5) return i;
  return y < 0.0 ? i - 1.0 : i + 1.0;
}
