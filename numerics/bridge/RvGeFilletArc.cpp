// RvGeFillet: arcs between two circles and between a tangent and a circle.
#include <vector>

#include "RvGeFillet.h"
#include "RvGeFilletBuild.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

using namespace rvfillet;

namespace {

// Builds fillet arcs by handing circles, points and sizes to numeric routines through plain
// pointers and turning the records they write into AcGeCircArc2d objects. The methods copy their
// geometry into locals and run one routine each under the abort guard. Most go through countedArcs
// or codedArcs, which differ in how the routine reports its number of solutions; the others read a
// layout of their own. New arcs are added behind what the array already holds, and the caller has
// to release them, since the array stores bare void pointers.
constexpr double kExactTolerance = 1e-10;
constexpr double kPointTolerance = 0.001;
// A short record holds centre x, y, start x, y and end x, y. It is one value shorter than
// kRecordSize because the signed radius is absent.
constexpr int kShortRecordSize = 6;

// A circle as the routines take it: centre x, centre y, radius.
struct CircleSlots {
  double v[3];
  explicit CircleSlots(const AcGeCircArc2d& arc) : v{arc.center().x, arc.center().y, arc.radius()} {}
};
// Expands to three separate arguments. Since every slot is a double pointer, the compiler accepts
// a wrong order, so each call has to be matched to its routine's parameter list by hand.
#define RV_CIRCLE(c) &c.v[0], &c.v[1], &c.v[2]

// Runs a routine that returns the number of records; appends their arcs. Returns that number, or the
// routine's code when 0 or less (nothing appended), or -10 after an abort.
template <class Call>
int countedArcs(Call call, AcArray<void*>& arcs) {
  // Record i begins at index 7 * i, so the third solution occupies indices 14 to 20.
  std::vector<double> records(kRecordCapacity * kRecordSize, 0.0);
  int n = kRvMtAbortedCode;
  // After an abort neither n nor the buffer can be relied on, so the function leaves before a
  // record is read.
  if (!rvmtGuard(RV_MT_SITE, [&] { n = call(records.data()); })) return kRvMtAbortedCode;
  if (n > 0) appendRecords(records.data(), n, arcs);
  return n;
}

// Runs a routine that writes the number of records to a count and returns a code; the arcs are appended
// only when the code is 0. Returns the code (0) or, with countResult, the count on success.
template <class Call>
int codedArcs(Call call, AcArray<void*>& arcs, bool countResult) {
  std::vector<double> records(kRecordCapacity * kRecordSize, 0.0);
  // The capacity goes to the routine by address, so it needs a variable of its own rather than the
  // constant.
  int count = 0, capacity = kRecordCapacity;
  int code = kRvMtAbortedCode;
  if (!rvmtGuard(RV_MT_SITE, [&] { code = call(records.data(), &count, &capacity); })) return kRvMtAbortedCode;
  // Positive codes end here too, before the count is looked at. The array then stays as the caller
  // passed it.
  if (code != 0) return code;
  appendRecords(records.data(), count, arcs);
  // With two solutions the result is 2 when countResult is set and 0 when it is not; in the second
  // case the caller learns the number only from the growth of the array.
  return countResult ? count : code;
}

}  // namespace

// --- Two circles -----------------------------------------------------------------------------------------

int RvGeFillet::math_fillet_CC_arc_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double length,
                                          AcArray<void*>& arcs) {
  // The routine needs addresses of modifiable doubles, which the const circles cannot give.
  // Whatever it writes into these slots ends with the call.
  CircleSlots a(first), b(second);
  return countedArcs([&](double* records) { return RV_J_OKR3L(&length, RV_CIRCLE(a), RV_CIRCLE(b), records); }, arcs);
}

int RvGeFillet::math_fillet_CC_arc_radius(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double radius,
                                          AcArray<void*>& arcs) {
  CircleSlots a(first), b(second);
  return countedArcs([&](double* records) { return RV_J_OKR3R(&radius, RV_CIRCLE(a), RV_CIRCLE(b), records); }, arcs);
}

int RvGeFillet::math_fillet_CC_arc_point_old(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                             const AcGePoint2d& point, AcArray<void*>& arcs) {
  CircleSlots a(first), b(second);
  double px = point.x, py = point.y;
  return countedArcs([&](double* records) { return RV_J_OKR3U(&px, &py, RV_CIRCLE(a), RV_CIRCLE(b), records); }, arcs);
}

int RvGeFillet::math_fillet_CC_arc_radius_new(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double radius,
                                              AcArray<void*>& arcs) {
  CircleSlots a(first), b(second);
  // The tolerance is passed by address like the other inputs, hence the local copy of the
  // constant.
  double tolerance = kExactTolerance;
  return countedArcs(
      [&](double* records) { return RV_JCL_OK1(RV_CIRCLE(a), RV_CIRCLE(b), &radius, records, &tolerance); }, arcs);
}

int RvGeFillet::math_fillet_CC_arc_point_on_arc(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                const AcGePoint2d& point, AcArray<void*>& arcs) {
  CircleSlots a(first), b(second);
  double px = point.x, py = point.y, tolerance = kExactTolerance;
  return countedArcs(
      [&](double* records) { return RV_JCL_OK2(RV_CIRCLE(a), RV_CIRCLE(b), &px, &py, records, &tolerance); }, arcs);
}

int RvGeFillet::math_fillet_CC_arc_point(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                         const AcGePoint2d& point, AcArray<void*>& arcs) {
  CircleSlots a(first), b(second);
  double px = point.x, py = point.y, tolerance = kExactTolerance;
  // This routine reports count and code separately, and the count is returned on success, so the
  // caller reads the result as it does for the counted variants.
  return codedArcs(
      [&](double* records, int* count, int* capacity) {
        return RV_JCL_OK4(RV_CIRCLE(a), RV_CIRCLE(b), &px, &py, records, count, capacity, &tolerance);
      },
      arcs, true);
}

int RvGeFillet::math_fillet_CC_arc_length_new(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double length,
                                              AcArray<void*>& arcs) {
  CircleSlots a(first), b(second);
  double tolerance = kExactTolerance;
  return codedArcs(
      [&](double* records, int* count, int* capacity) {
        return RV_JCL_OK5(RV_CIRCLE(a), RV_CIRCLE(b), &length, records, count, capacity, &tolerance);
      },
      arcs, true);
}

// --- Tangent and circle -----------------------------------------------------------------------------------

int RvGeFillet::math_fillet_TC_arc_radius(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                          double radius, AcArray<void*>& arcs) {
  double x1 = t1.x, y1 = t1.y, x2 = t2.x, y2 = t2.y, tolerance = kExactTolerance;
  CircleSlots k(circle);
  // The six-value layout does not fit appendRecords, which steps by seven values, so the buffer
  // and the loop are handled here.
  std::vector<double> records(kRecordCapacity * kShortRecordSize, 0.0);
  int n = kRvMtAbortedCode;
  if (!rvmtGuard(RV_MT_SITE,
                 [&] { n = RV_JCL_RC3(&x1, &y1, &x2, &y2, RV_CIRCLE(k), &radius, records.data(), &tolerance); }))
    return kRvMtAbortedCode;
  // The records carry no sense: every arc takes the sense of the given radius.
  for (int i = 0; i < n && i < kRecordCapacity; ++i) {
    // For i = 2 the record starts at index 12: centre at 12 and 13, start at 14 and 15, end at 16
    // and 17. A zero or negative n never gets here and is returned unchanged.
    const double* rec = records.data() + kShortRecordSize * i;
    auto* arc = new AcGeCircArc2d();
    setCurve(arc, AcGePoint2d(rec[2], rec[3]), AcGePoint2d(rec[4], rec[5]), AcGePoint2d(rec[0], rec[1]), radius);
    arcs.append(arc);
  }
  return n;
}

int RvGeFillet::math_fillet_TC_arc_length(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                          double length, AcArray<void*>& arcs) {
  double x1 = t1.x, y1 = t1.y, x2 = t2.x, y2 = t2.y;
  // Read from the global tolerance at the time of the call, so the result can change with the
  // application's settings, unlike the fixed tolerances used elsewhere here.
  double tolerance = AcGeContext::gTol.equalPoint();
  CircleSlots k(circle);
  return codedArcs(
      [&](double* records, int* count, int* capacity) {
        return RV_JCL_RC5(&x1, &y1, &x2, &y2, RV_CIRCLE(k), &length, records, count, capacity, &tolerance);
      },
      arcs, false);
}

int RvGeFillet::math_fillet_TC_point(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                     const AcGePoint2d& point, AcArray<void*>& arcs) {
  double x1 = t1.x, y1 = t1.y, x2 = t2.x, y2 = t2.y, px = point.x, py = point.y;
  // Much coarser than kExactTolerance; this is the one method that uses it.
  double tolerance = kPointTolerance;
  CircleSlots k(circle);
  return codedArcs(
      [&](double* records, int* count, int* capacity) {
        return RV_JCL_RC4(&x1, &y1, &x2, &y2, RV_CIRCLE(k), &px, &py, records, count, capacity, &tolerance);
      },
      arcs, false);
}

int RvGeFillet::math_fillet_TC_arc_point_start(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                               const AcGeCircArc2d& circle, const AcGePoint2d& point,
                                               AcGeCircArc2d& first, AcGeCircArc2d& second) {
  double x1 = t1.x, y1 = t1.y, x2 = t2.x, y2 = t2.y, px = point.x, py = point.y, tolerance = kExactTolerance;
  CircleSlots k(circle);
  double s[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // per arc: end x, y, centre x, y, signed radius
  // The point comes before the circle in this argument list, while the routine for a given end
  // point takes the circle first.
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_RC1(&x1, &y1, &x2, &y2, &px, &py, RV_CIRCLE(k), &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6],
                      &s[7], &s[8], &s[9], &tolerance);
  });
  // Both output arcs are touched only after code 0, so a failed call leaves the caller's arcs
  // intact.
  if (code != 0) return code;
  // Both solutions start at the given point. The first takes its end, centre and signed radius
  // from s[0] to s[4], the second from s[5] to s[9].
  setCurve(first, point, AcGePoint2d(s[0], s[1]), AcGePoint2d(s[2], s[3]), s[4]);
  setCurve(second, point, AcGePoint2d(s[5], s[6]), AcGePoint2d(s[7], s[8]), s[9]);
  return code;
}

int RvGeFillet::math_fillet_TC_arc_point_end(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                             const AcGePoint2d& point, AcGeCircArc2d& first, AcGeCircArc2d& second) {
  double x1 = t1.x, y1 = t1.y, x2 = t2.x, y2 = t2.y, px = point.x, py = point.y, tolerance = kExactTolerance;
  CircleSlots k(circle);
  double s[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // per arc: centre x, y, signed radius, start x, y
  const int code = rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode, [&] {
    return RV_JCL_RC2(&x1, &y1, &x2, &y2, RV_CIRCLE(k), &px, &py, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6],
                      &s[7], &s[8], &s[9], &tolerance);
  });
  if (code != 0) return code;
  // Here the given point is the end of both arcs, and the block order differs from the start
  // variant: the centre is s[0], s[1], the signed radius s[2] and the start s[3], s[4].
  setCurve(first, AcGePoint2d(s[3], s[4]), point, AcGePoint2d(s[0], s[1]), s[2]);
  setCurve(second, AcGePoint2d(s[8], s[9]), point, AcGePoint2d(s[5], s[6]), s[7]);
  return code;
}
