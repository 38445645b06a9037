// RvGeFillet: arcs and clothoid-arc-clothoid transitions next to a clothoid, clothoid-arc pairs between a
// tangent and a circle, and common tangents.
#include <algorithm>
#include <cmath>
#include <vector>

#include "RvGeFillet.h"
#include "RvGeFilletBuild.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

using namespace rvfillet;

namespace {

// Connects clothoids, circles and tangents by arcs, clothoid-arc-clothoid chains, clothoid-arc
// pairs or straight segments. The public methods flatten their inputs into slot structures and
// choose a routine; arcFillet, tsChain, csChain and tangents run it under the guard and turn its
// flat records into new geometry objects. These objects go into arrays of void pointers, so the
// caller must know the type at each position and delete them. The helpers differ in when they
// empty the arrays and in whether a nonzero code stops the output, so they are not
// interchangeable.
constexpr double kSasExactTolerance = 1e-10;
constexpr int kSasAbortCode = -10;
constexpr int kPairCapacity = 1000;
constexpr int kPairRecordSize = 15;
constexpr int kTangentCapacity = 10;
constexpr int kTangentRecordSize = 4;
// Two clothoids of 7 values, then centre, start and end of the arc with 2 each, make 20; the last
// value, index 20, is the extra result.
constexpr int kTangentChainSize = 21;
// The same first 20 values as the tangent chain, followed by three extra results at indices 20 to
// 22. This shared beginning lets appendChain serve both.
constexpr int kCircleChainSize = 23;

// The seven values of a clothoid as stored (the offset is not passed).
struct SpiralSlots {
  // The order is start radius, end radius, base length, base point and start direction. It matches
  // the blocks the routines return, so newSpiral can read such a block directly.
  double v[7];
  explicit SpiralSlots(const RvGeSpiral& s)
      : v{s.startRadius(), s.endRadius(),        s.baseLength(),      s.basePoint().x,
          s.basePoint().y, s.startDirection().x, s.startDirection().y} {}
};
// Seven separate arguments; the order of the slots is the order the routine sees.
#define RV_SPIRAL(s) &s.v[0], &s.v[1], &s.v[2], &s.v[3], &s.v[4], &s.v[5], &s.v[6]

struct SasCircleSlots {
  double v[3];
  explicit SasCircleSlots(const AcGeCircArc2d& arc) : v{arc.center().x, arc.center().y, arc.radius()} {}
};
#define RV_CIRCLE(c) &c.v[0], &c.v[1], &c.v[2]

struct PointSlots {
  double x, y;
  explicit PointSlots(const AcGePoint2d& p) : x(p.x), y(p.y) {}
};
#define RV_POINT(p) &p.x, &p.y

// A new clothoid from a spiral block, as the full constructor builds it (end radius as magnitude, offset 0).
RvGeSpiral* newSpiral(const double* b) {
  // The block begins with the radii and the length, while the constructor wants base point and
  // direction first, hence the changed order of indices. The caller takes over the new object.
  return new RvGeSpiral(AcGePoint2d(b[3], b[4]), AcGeVector2d(b[5], b[6]), b[0], b[1], b[2], 0.0);
}

// The reported count, cut to what the buffer holds.
int usable(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Arc fillets with a clothoid: empties the array, runs the routine over the solution buffer and appends
// the arcs of the reported count (none for code 1 when oneMeansNone).
template <class Call>
int arcFillet(AcArray<void*>& arcs, bool oneMeansNone, Call call) {
  // Emptied before the call, so the array is empty after an abort. The objects behind the old
  // pointers are not deleted, so a caller that still owns them has to release them first.
  arcs.setLogicalLength(0);
  std::vector<double> records(kRecordCapacity * kRecordSize, 0.0);
  int count = 0;
  double tolerance = kSasExactTolerance;
  int code = kSasAbortCode;
  if (!rvmtGuard(RV_MT_SITE, [&] { code = call(&tolerance, records.data(), &count); })) return kSasAbortCode;
  // For the routines called with this flag, code 1 means there is no arc, whatever count they
  // reported. The code itself is still returned.
  if (oneMeansNone && code == 1) count = 0;
  // Apart from that case the count alone decides what is appended; the code is not tested here, so
  // the caller should look at both the code and the array.
  appendRecords(records.data(), usable(count, kRecordCapacity), arcs);
  return code;
}

// One candidate of a clothoid-arc-clothoid transition: clothoid, clothoid, arc (R as its signed radius).
void appendChain(const double* rec, double radius, AcArray<void*>& chain) {
  // The order in the array is fixed: positions 0 and 1 are the clothoids, position 2 is the arc.
  // The entries are void pointers, so this position is all a reader has to choose the cast.
  chain.append(newSpiral(rec));
  chain.append(newSpiral(rec + 7));
  auto* arc = new AcGeCircArc2d();
  // Start is at 16 and 17, end at 18 and 19, and the centre, although passed after them, comes
  // first in the record at 14 and 15. The record has no radius, so the sense of the arc comes from
  // the sign of the caller's radius.
  RvGeFillet::setCurve(arc, AcGePoint2d(rec[16], rec[17]), AcGePoint2d(rec[18], rec[19]), AcGePoint2d(rec[14], rec[15]),
                       radius);
  chain.append(arc);
}

// Common tangents: runs the routine, then empties the array and appends the segments of the count.
template <class Call>
int tangents(AcArray<void*>& segments, Call call) {
  double records[kTangentCapacity * kTangentRecordSize] = {};
  int count = 0;
  double tolerance = kSasExactTolerance;
  int code = kSasAbortCode;
  if (!rvmtGuard(RV_MT_SITE, [&] { code = call(&tolerance, records, &count); })) return kSasAbortCode;
  // Emptied only after the guarded call, so an abort leaves the previous segments in place, in
  // contrast to arcFillet. After a completed call the old entries are replaced whatever the code.
  segments.setLogicalLength(0);
  for (int i = 0; i < usable(count, kTangentCapacity); ++i) {
    // Four values per segment: start x, y and end x, y. Segment 2 starts at index 8.
    const double* rec = records + kTangentRecordSize * i;
    auto* seg = new AcGeLineSeg2d();
    seg->set(AcGePoint2d(rec[0], rec[1]), AcGePoint2d(rec[2], rec[3]));
    segments.append(seg);
  }
  return code;
}

using TsChainRoutine = int (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                               double*, double*, double*, double*, double*, double*, int*, double*, int*);
using CsChainRoutine = int (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                               double*, double*, double*, double*, double*, int*, double*, int*);

int tsChain(TsChainRoutine routine, const RvGeSpiral& spiral, double radius, double value, const AcGePoint2d& point,
            const AcGePoint2d& t1, const AcGePoint2d& t2, AcArray<void*>& first, int& firstCode, double& firstExtra,
            AcArray<void*>& second, int& secondCode, double& secondExtra) {
  // The results are reset before the routine runs, so an abort does not leave values of an earlier
  // call in them.
  firstCode = 0;
  firstExtra = 0.0;
  secondCode = 0;
  secondExtra = 0.0;
  first.setLogicalLength(0);
  second.setLogicalLength(0);
  SpiralSlots s(spiral);
  PointSlots a(t1), b(t2), p(point);
  // The routine gets copies; the arcs below are built from the unchanged radius parameter, so a
  // write by the routine cannot alter their sense.
  double r = radius, v = value;
  double rec1[kTangentChainSize] = {}, rec2[kTangentChainSize] = {};
  int code = kSasAbortCode;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code =
            routine(RV_SPIRAL(s), RV_POINT(a), RV_POINT(b), &r, RV_POINT(p), &v, rec1, &firstCode, rec2, &secondCode);
      }))
    return kSasAbortCode;
  // A nonzero overall code means neither candidate is used: both arrays stay empty and the extras
  // stay 0.
  if (code != 0) return code;
  // Each candidate has its own code, so one may be filled while the other stays empty. For
  // example, firstCode = 0 and secondCode = 1 give three entries in first and none in second.
  if (firstCode == 0) appendChain(rec1, radius, first);
  // Taken over even when the candidate's own code is not 0; the value is then what the routine
  // left in the zeroed record.
  firstExtra = rec1[20];
  if (secondCode == 0) appendChain(rec2, radius, second);
  secondExtra = rec2[20];
  return 0;
}

int csChain(CsChainRoutine routine, const RvGeSpiral& spiral, double radius, double value, const AcGePoint2d& point,
            const AcGeCircArc2d& circle, AcArray<void*>& first, int& firstCode, double& firstExtra1,
            double& firstExtra2, double& firstExtra3, AcArray<void*>& second, int& secondCode, double& secondExtra1,
            double& secondExtra2, double& secondExtra3) {
  firstCode = 0;
  firstExtra1 = 0.0;
  secondCode = 0;
  secondExtra1 = 0.0;
  first.setLogicalLength(0);
  second.setLogicalLength(0);
  SpiralSlots s(spiral);
  SasCircleSlots c(circle);
  PointSlots p(point);
  double r = radius, v = value;
  double rec1[kCircleChainSize] = {}, rec2[kCircleChainSize] = {};
  int code = kSasAbortCode;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        // The circle takes the place of the two tangent points; the rest of the argument order is
        // that of tsChain.
        code = routine(RV_SPIRAL(s), RV_CIRCLE(c), &r, RV_POINT(p), &v, rec1, &firstCode, rec2, &secondCode);
      }))
    return kSasAbortCode;
  if (code != 0) return code;
  // Candidates are judged separately, as in tsChain, and the three extras are copied whether or
  // not a chain was built.
  if (firstCode == 0) appendChain(rec1, radius, first);
  firstExtra1 = rec1[20];
  firstExtra2 = rec1[21];
  firstExtra3 = rec1[22];
  if (secondCode == 0) appendChain(rec2, radius, second);
  secondExtra1 = rec2[20];
  secondExtra2 = rec2[21];
  secondExtra3 = rec2[22];
  return 0;
}

}  // namespace

// --- Arcs with a clothoid ----------------------------------------------------------------------------

int RvGeFillet::math_fillet_TS_arc(const RvGeSpiral& spiral, const AcGePoint2d& point, const AcGePoint2d& t1,
                                   const AcGePoint2d& t2, AcArray<void*>& arcs) {
  SpiralSlots s(spiral);
  PointSlots p(point), a(t1), b(t2);
  // The flag is true for the methods that take a point and false for those that take a radius,
  // where code 1 does not suppress the reported arcs.
  return arcFillet(arcs, true, [&](double* tol, double* rec, int* n) {
    return RV_JCL_CA1(RV_SPIRAL(s), RV_POINT(p), RV_POINT(a), RV_POINT(b), tol, rec, n);
  });
}

int RvGeFillet::math_fillet_CS_arc(const RvGeSpiral& spiral, const AcGePoint2d& point, const AcGeCircArc2d& circle,
                                   AcArray<void*>& arcs) {
  SpiralSlots s(spiral);
  PointSlots p(point);
  SasCircleSlots c(circle);
  return arcFillet(arcs, true, [&](double* tol, double* rec, int* n) {
    // The inputs are the clothoid, the point and the circle, in this order; the radius variants
    // put the circle or the tangent ahead of the clothoid.
    return RV_JCL_CA2(RV_SPIRAL(s), RV_POINT(p), RV_CIRCLE(c), tol, rec, n);
  });
}

int RvGeFillet::math_fillet_fix_CS_arc(const RvGeSpiral& spiral, const AcGePoint2d& point, const AcGeCircArc2d& circle,
                                       AcArray<void*>& arcs) {
  SpiralSlots s(spiral);
  PointSlots p(point);
  SasCircleSlots c(circle);
  return arcFillet(arcs, true, [&](double* tol, double* rec, int* n) {
    return RV_JCS_CA2(RV_SPIRAL(s), RV_POINT(p), RV_CIRCLE(c), tol, rec, n);
  });
}

int RvGeFillet::math_fillet_TS_arc_radius(const AcGePoint2d& t1, const AcGePoint2d& t2, const RvGeSpiral& spiral,
                                          double radius, AcArray<void*>& arcs) {
  SpiralSlots s(spiral);
  PointSlots a(t1), b(t2);
  return arcFillet(arcs, false, [&](double* tol, double* rec, int* n) {
    // The address is that of this method's own by-value parameter, so the caller's radius cannot
    // change.
    return RV_JCL_CA3(RV_POINT(a), RV_POINT(b), RV_SPIRAL(s), &radius, tol, rec, n);
  });
}

int RvGeFillet::math_fillet_fix_TS_arc_radius(const AcGePoint2d& t1, const AcGePoint2d& t2, const RvGeSpiral& spiral,
                                              double radius, AcArray<void*>& arcs) {
  SpiralSlots s(spiral);
  PointSlots a(t1), b(t2);
  return arcFillet(arcs, false, [&](double* tol, double* rec, int* n) {
    return RV_JCS_CA3(RV_POINT(a), RV_POINT(b), RV_SPIRAL(s), &radius, tol, rec, n);
  });
}

int RvGeFillet::math_fillet_CS_arc_radius(const AcGeCircArc2d& circle, const RvGeSpiral& spiral, double radius,
                                          AcArray<void*>& arcs) {
  SasCircleSlots c(circle);
  SpiralSlots s(spiral);
  return arcFillet(arcs, false, [&](double* tol, double* rec, int* n) {
    return RV_JCL_CA4(RV_CIRCLE(c), RV_SPIRAL(s), &radius, tol, rec, n);
  });
}

int RvGeFillet::math_fillet_fix_CS_arc_radius(const AcGeCircArc2d& circle, const RvGeSpiral& spiral, double radius,
                                              AcArray<void*>& arcs) {
  SasCircleSlots c(circle);
  SpiralSlots s(spiral);
  return arcFillet(arcs, false, [&](double* tol, double* rec, int* n) {
    return RV_JCS_CA4(RV_CIRCLE(c), RV_SPIRAL(s), &radius, tol, rec, n);
  });
}

// --- Clothoid-arc-clothoid ---------------------------------------------------------------------------

int RvGeFillet::math_fillet_TS_spiral_arc_spiral(const RvGeSpiral& spiral, double radius, double value,
                                                 const AcGePoint2d& point, const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                 AcArray<void*>& first, int& firstCode, double& firstExtra,
                                                 AcArray<void*>& second, int& secondCode, double& secondExtra) {
  // This method and its fix variant differ only in the routine; resets, codes and array layout
  // come from tsChain and are the same for both.
  return tsChain(RV_JCL_CA5, spiral, radius, value, point, t1, t2, first, firstCode, firstExtra, second, secondCode,
                 secondExtra);
}

int RvGeFillet::math_fillet_fix_TS_spiral_arc_spiral(const RvGeSpiral& spiral, double radius, double value,
                                                     const AcGePoint2d& point, const AcGePoint2d& t1,
                                                     const AcGePoint2d& t2, AcArray<void*>& first, int& firstCode,
                                                     double& firstExtra, AcArray<void*>& second, int& secondCode,
                                                     double& secondExtra) {
  return tsChain(RV_JCS_CA5, spiral, radius, value, point, t1, t2, first, firstCode, firstExtra, second, secondCode,
                 secondExtra);
}

int RvGeFillet::math_fillet_CS_spiral_arc_spiral(const RvGeSpiral& spiral, double radius, double value,
                                                 const AcGePoint2d& point, const AcGeCircArc2d& circle,
                                                 AcArray<void*>& first, int& firstCode, double& firstExtra1,
                                                 double& firstExtra2, double& firstExtra3, AcArray<void*>& second,
                                                 int& secondCode, double& secondExtra1, double& secondExtra2,
                                                 double& secondExtra3) {
  return csChain(RV_JCL_CA6, spiral, radius, value, point, circle, first, firstCode, firstExtra1, firstExtra2,
                 firstExtra3, second, secondCode, secondExtra1, secondExtra2, secondExtra3);
}

int RvGeFillet::math_fillet_fix_CS_spiral_arc_spiral(const RvGeSpiral& spiral, double radius, double value,
                                                     const AcGePoint2d& point, const AcGeCircArc2d& circle,
                                                     AcArray<void*>& first, int& firstCode, double& firstExtra1,
                                                     double& firstExtra2, double& firstExtra3, AcArray<void*>& second,
                                                     int& secondCode, double& secondExtra1, double& secondExtra2,
                                                     double& secondExtra3) {
  return csChain(RV_JCS_CA6, spiral, radius, value, point, circle, first, firstCode, firstExtra1, firstExtra2,
                 firstExtra3, second, secondCode, secondExtra1, secondExtra2, secondExtra3);
}

// --- Clothoid-arc pairs ------------------------------------------------------------------------------

int RvGeFillet::math_fillet_TC_spiral_arc(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                          double d1, double d2, AcArray<void*>& spirals, AcArray<void*>& arcs) {
  PointSlots a(t1), b(t2);
  SasCircleSlots c(circle);
  std::vector<double> records(kPairCapacity * kPairRecordSize, 0.0);
  int count = 0, capacity = kPairCapacity;
  double tolerance = kSasExactTolerance;
  int code = kSasAbortCode;
  if (!rvmtGuard(RV_MT_SITE, [&] {
        code =
            RV_JC_RA41(RV_POINT(a), RV_POINT(b), RV_CIRCLE(c), &d1, &d2, records.data(), &count, &capacity, &tolerance);
      }))
    return kSasAbortCode;
  // Records are read only after code 0. Neither array is emptied here, so on failure both keep
  // their contents, and on success the pairs are added at the end.
  if (code != 0) return code;
  for (int i = 0; i < usable(count, kPairCapacity); ++i) {
    const double* rec = records.data() + kPairRecordSize * i;
    // One clothoid and one arc are appended per record, so the new entries of spirals and arcs
    // correspond by position, provided both arrays had the same length before the call.
    spirals.append(newSpiral(rec));
    auto* arc = new AcGeCircArc2d();
    const double rho = rec[13], lambda = rec[14];
    // A zero rho would mean a division by zero. The default-built arc is appended all the same,
    // because skipping it would shift the later arcs against their clothoids.
    if (rho != 0.0)
      arc->set(AcGePoint2d(rec[7], rec[8]), AcGePoint2d(rec[9], rec[10]), std::tan(lambda / -rho * 0.25), false);
    arcs.append(arc);
  }
  return 0;
}

// --- Common tangents ---------------------------------------------------------------------------------

int RvGeFillet::math_fillet_CC_tangent(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                       AcArray<void*>& segments) {
  SasCircleSlots a(first), b(second);
  // The returned value is the routine's code, not the number of tangents; the caller finds that
  // number as the length of the array.
  return tangents(
      segments, [&](double* tol, double* rec, int* n) { return RV_JCL_RR4(RV_CIRCLE(a), RV_CIRCLE(b), tol, rec, n); });
}

int RvGeFillet::math_fillet_CS_tangent(const AcGeCircArc2d& circle, const RvGeSpiral& spiral,
                                       AcArray<void*>& segments) {
  SasCircleSlots c(circle);
  SpiralSlots s(spiral);
  // The circle goes in ahead of the clothoid. Both are lists of double pointers, so a swapped
  // order would compile and give wrong input.
  return tangents(
      segments, [&](double* tol, double* rec, int* n) { return RV_JCL_RR2(RV_CIRCLE(c), RV_SPIRAL(s), tol, rec, n); });
}

int RvGeFillet::math_fillet_SS_tangent(const RvGeSpiral& first, const RvGeSpiral& second, AcArray<void*>& segments) {
  SpiralSlots a(first), b(second);
  return tangents(
      segments, [&](double* tol, double* rec, int* n) { return RV_JCL_RR3(RV_SPIRAL(a), RV_SPIRAL(b), tol, rec, n); });
}
