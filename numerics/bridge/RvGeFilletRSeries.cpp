// RvGeFillet: R-series clothoids fitted against a tangent and a circle (or a vector), the clothoid from a
// triangle, and the value services on two circles.
//
// The routines read and may write the caller's points, values and vector. They work on copies here, and
// the copies reach the caller only when the routine succeeds, so a failing call leaves every argument as
// the caller passed it.
#include <vector>

#include "RvGeFillet.h"
#include "RvGeFilletBuild.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

using namespace rvfillet;

namespace {

// Fits clothoids by passing working copies of the caller's geometry to numeric routines and
// publishing the results only after success. The R-series methods set up copies and an Outputs
// block, bind one routine in a lambda and leave guard, success test and write-back to runRSeries.
// The triangle and value services use smaller helpers with the same guard but their own success
// tests. All spiral results pass through fillSpiral, so the spiral's offset survives a call.
constexpr int kAbortCode = -10;
constexpr int kServiceBufferSize = 20;
// Limits the pairs taken from the service buffer: three pairs use its first six values.
constexpr int kMaxServicePairs = 3;

// Working copy of a caller's point, written back on success.
struct PointCopy {
  // A reference to the caller's point, so a copy must not outlive the call that created it.
  AcGePoint2d& target;
  double x, y;
  explicit PointCopy(AcGePoint2d& p) : target(p), x(p.x), y(p.y) {}
  // If a caller passes one object for two parameters, the copy committed last decides its value.
  void commit() const { target.set(x, y); }
};

struct ValueCopy {
  double& target;
  double v;
  explicit ValueCopy(double& d) : target(d), v(d) {}
  void commit() const { target = v; }
};

struct VectorCopy {
  AcGeVector2d& target;
  double x, y;
  explicit VectorCopy(AcGeVector2d& d) : target(d), x(d.x), y(d.y) {}
  void commit() const { target.set(x, y); }
};

// The arc's centre and radius as the routine receives them.
struct ArcCopy {
  // The routine gets the address of the radius as well, but runRSeries writes back only the
  // centre, so the caller's arc keeps its radius.
  double cx, cy, r;
  explicit ArcCopy(const AcGeCircArc2d& arc) : cx(arc.center().x), cy(arc.center().y), r(arc.radius()) {}
};

// Spiral block and the returned pair of points, zeroed before the call.
struct Outputs {
  double s[7] = {0, 0, 0, 0, 0, 0, 0};
  // Two points as x, y, x, y. Only routines called with RV_Q fill them; for the others they stay
  // zero and pair must be false, or the tangent points would be set to the origin.
  double q[4] = {0, 0, 0, 0};
};

#define RV_P(c) &c.x, &c.y
// Passes the seven spiral values in the order fillSpiral reads them, so the block can be handed on
// without rearranging.
#define RV_S(o) &o.s[0], &o.s[1], &o.s[2], &o.s[3], &o.s[4], &o.s[5], &o.s[6]
#define RV_Q(o) &o.q[0], &o.q[1], &o.q[2], &o.q[3]

// Runs the routine under the guard; on success writes back the in-place copies (then the returned pair
// over the tangent points when `pair` is set), the arc's centre and the spiral.
template <class Call>
int runRSeries(Call call, std::initializer_list<const PointCopy*> points,
               std::initializer_list<const ValueCopy*> values, const VectorCopy* vec, AcGeCircArc2d* arc,
               const ArcCopy* a, const Outputs& out, bool pair, AcGePoint2d& p1, AcGePoint2d& p2, RvGeSpiral& spiral) {
  // The lambda writes into the same copies and Outputs object that the other parameters refer to,
  // so their new values are visible here once the guard returns.
  const int code = rvmtGuardCode(RV_MT_SITE, kAbortCode, call);
  // Only code 0 counts as success; a positive code also returns before the first commit.
  if (code != 0) return code;
  for (const PointCopy* p : points) p->commit();
  for (const ValueCopy* v : values) v->commit();
  if (vec != nullptr) vec->commit();
  // Has to follow the commits, because p1 and p2 are also in the points list and the returned pair
  // must win. With q = {1, 2, 3, 4}, p1 becomes (1, 2) and p2 becomes (3, 4).
  if (pair) {
    p1.set(out.q[0], out.q[1]);
    p2.set(out.q[2], out.q[3]);
  }
  // The arc and its copy go together: a is dereferenced only when arc is set, so a caller without
  // an arc passes null for both.
  if (arc != nullptr) arc->setCenter(AcGePoint2d(a->cx, a->cy));
  fillSpiral(spiral, out.s);
  return 0;
}

using TriangleRoutine = int (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                                double*, double*, double*, double*);

int triangle(TriangleRoutine routine, const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
             RvGeSpiral& spiral) {
  // The corners are const for the caller, so the routine works on this array, and nothing is
  // copied back from it.
  double v[6] = {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y};
  Outputs o;
  const int code =
      rvmtGuardCode(RV_MT_SITE, kAbortCode, [&] { return routine(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], RV_S(o)); });
  // On any other code the spiral keeps its former values.
  if (code == 0) fillSpiral(spiral, o.s);
  return code;
}

using ValuesRoutine = int (*)(double*, double*, double*, double*);

int twoValues(ValuesRoutine routine, double a, double b, double& out1, double& out2) {
  // Separate locals keep the caller's outputs unchanged when the routine fails after writing one
  // of them.
  double o1 = 0, o2 = 0;
  const int code = rvmtGuardCode(RV_MT_SITE, kAbortCode, [&] { return routine(&a, &b, &o1, &o2); });
  // Positive codes count as success here, unlike in runRSeries and triangle, where only 0 does.
  if (code >= 0) {
    out1 = o1;
    out2 = o2;
  }
  return code;
}

}  // namespace

int RvGeFillet::math_fillet_TC_R2_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, AcGePoint2d& p3,
                                           double& d1, double& d2, AcGePoint2d& p4, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c3(p3), c4(p4);
  ValueCopy e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  // The routine returns no separate pair, so p1 and p2 receive their own working copies as the
  // routine left them. The radius goes in ahead of the centre.
  return runRSeries(
      [&] { return RV_JCL_R2(RV_P(c1), RV_P(c2), RV_P(c3), &a.r, &a.cx, &a.cy, RV_P(c4), &e1.v, &e2.v, RV_S(o)); },
      {&c1, &c2, &c3, &c4}, {&e1, &e2}, nullptr, &arc, &a, o, false, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R3_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, AcGePoint2d& p3,
                                           double v, double& d1, double& d2, AcGePoint2d& p4, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c3(p3), c4(p4);
  ValueCopy e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  // The value v is this method's own parameter, so a change made to it by the routine does not
  // reach the caller, whereas d1 and d2 are written back.
  return runRSeries(
      [&] { return RV_JCL_R3(RV_P(c1), RV_P(c2), RV_P(c3), &v, &a.r, &a.cx, &a.cy, RV_P(c4), &e1.v, &e2.v, RV_S(o)); },
      {&c1, &c2, &c3, &c4}, {&e1, &e2}, nullptr, &arc, &a, o, false, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R5_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double& d1, double& d2,
                                           AcGePoint2d& p4, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c4(p4);
  ValueCopy e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  // Pair is true because RV_Q is among the arguments; the two must be changed together.
  return runRSeries(
      [&] { return RV_JCL_R5(RV_P(c1), RV_P(c2), &a.r, &a.cx, &a.cy, RV_P(c4), &e1.v, &e2.v, RV_S(o), RV_Q(o)); },
      {&c1, &c2, &c4}, {&e1, &e2}, nullptr, &arc, &a, o, true, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R6_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double v, double& d1,
                                           double& d2, AcGePoint2d& p4, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c4(p4);
  ValueCopy e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  return runRSeries(
      [&] { return RV_JCL_R6(RV_P(c1), RV_P(c2), &v, &a.r, &a.cx, &a.cy, RV_P(c4), &e1.v, &e2.v, RV_S(o), RV_Q(o)); },
      {&c1, &c2, &c4}, {&e1, &e2}, nullptr, &arc, &a, o, true, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R7_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, AcGePoint2d& p3,
                                           double& d1, double& d2, AcGePoint2d& p4, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c3(p3), c4(p4);
  ValueCopy e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  return runRSeries(
      [&] {
        // The argument order turns round here: the circle comes first, with its centre ahead of
        // the radius, and p3 precedes the tangent points.
        return RV_JCL_R7(&a.cx, &a.cy, &a.r, RV_P(c3), RV_P(c1), RV_P(c2), RV_P(c4), &e1.v, &e2.v, RV_S(o), RV_Q(o));
      },
      {&c1, &c2, &c3, &c4}, {&e1, &e2}, nullptr, &arc, &a, o, true, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R8_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double& d1, double& d2,
                                           AcGePoint2d& p4, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c4(p4);
  ValueCopy e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  return runRSeries(
      [&] { return RV_JCL_R8(&a.cx, &a.cy, &a.r, RV_P(c1), RV_P(c2), RV_P(c4), &e1.v, &e2.v, RV_S(o), RV_Q(o)); },
      {&c1, &c2, &c4}, {&e1, &e2}, nullptr, &arc, &a, o, true, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R9_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double v, double& d1,
                                           double& d2, AcGePoint2d& p4, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c4(p4);
  ValueCopy e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  return runRSeries(
      [&] { return RV_JCL_R9(&a.cx, &a.cy, &a.r, RV_P(c1), RV_P(c2), &v, RV_P(c4), &e1.v, &e2.v, RV_S(o), RV_Q(o)); },
      {&c1, &c2, &c4}, {&e1, &e2}, nullptr, &arc, &a, o, true, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R10_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double& d0,
                                            double& d1, double& d2, AcGePoint2d& p4, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c4(p4);
  ValueCopy e0(d0), e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  return runRSeries(
      [&] {
        // The value d0 sits between centre and radius and is an in-out argument, so e0 also stands
        // in the list of values to commit.
        return RV_JCL_R10(&a.cx, &a.cy, &e0.v, &a.r, RV_P(c1), RV_P(c2), RV_P(c4), &e1.v, &e2.v, RV_S(o), RV_Q(o));
      },
      {&c1, &c2, &c4}, {&e0, &e1, &e2}, nullptr, &arc, &a, o, true, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R11_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeCircArc2d& arc, double v,
                                            AcGeVector2d& vec, double& d1, double& d2, AcGePoint2d& p4,
                                            RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2), c4(p4);
  VectorCopy w(vec);
  ValueCopy e1(d1), e2(d2);
  ArcCopy a(arc);
  Outputs o;
  // RV_P works on the vector copy too, as it only needs members x and y. The vector is committed
  // through its own parameter because the points list takes PointCopy objects only.
  return runRSeries(
      [&] { return RV_JCL_R11(RV_P(c1), RV_P(w), RV_P(c2), &v, &a.r, &a.cx, &a.cy, RV_P(c4), &e1.v, &e2.v, RV_S(o)); },
      {&c1, &c2, &c4}, {&e1, &e2}, &w, &arc, &a, o, false, p1, p2, spiral);
}

int RvGeFillet::math_fillet_TC_R12_clothoid(AcGePoint2d& p1, AcGePoint2d& p2, AcGeVector2d& vec, RvGeSpiral& spiral) {
  PointCopy c1(p1), c2(p2);
  VectorCopy w(vec);
  Outputs o;
  // No circle takes part, so arc and copy are both null and the value list is empty.
  return runRSeries([&] { return RV_JCL_R12(RV_P(c1), RV_P(w), RV_P(c2), RV_S(o)); }, {&c1, &c2}, {}, &w, nullptr,
                    nullptr, o, false, p1, p2, spiral);
}

int RvGeFillet::math_fillet_clothoid_from_triangle(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3,
                                                   RvGeSpiral& spiral) {
  // This method and the next differ only in the routine passed; the shared function type makes the
  // compiler check that both have the same parameter list.
  return triangle(&RV_JCL_A10, p1, p2, p3, spiral);
}

int RvGeFillet::math_fillet_fix_clothoid_from_triangle(const AcGePoint2d& p1, const AcGePoint2d& p2,
                                                       const AcGePoint2d& p3, RvGeSpiral& spiral) {
  return triangle(&RV_JCS_A10, p1, p2, p3, spiral);
}

int RvGeFillet::math_service_CC_sp_cr_sp_radius(AcGeCircArc2d& first, AcGeCircArc2d& second, AcArray<double>& values1,
                                                AcArray<double>& values2) {
  double ax = first.center().x, ay = first.center().y, bx = second.center().x, by = second.center().y;
  double ar = first.radius(), br = second.radius();
  std::vector<double> buffer(kServiceBufferSize, 0.0);
  // Stays false when the routine is left before it returns, which tells an abort from a code the
  // routine gave itself.
  bool returned = false;
  const int n = rvmtGuardCode(RV_MT_SITE, kAbortCode, [&] {
    const int code = RV_JCL_F18(&ax, &ay, &ar, &bx, &by, &br, buffer.data());
    returned = true;
    return code;
  });
  // An abort or a failure (negative code) leaves the caller's arrays as they were.
  if (!returned || n < 0) return n;
  // Emptied only once the call has succeeded. With n = 0 or n above kMaxServicePairs both arrays
  // end up empty, and n is still returned.
  values1.setLogicalLength(0);
  values2.setLogicalLength(0);
  if (n >= 1 && n <= kMaxServicePairs) {
    for (int k = 0; k < n; ++k) {
      // The pairs are interleaved: for n = 2, values1 gets buffer[0] and buffer[2], values2 gets
      // buffer[1] and buffer[3]. Equal indices in the two arrays belong together.
      values1.append(buffer[2 * k]);
      values2.append(buffer[2 * k + 1]);
    }
  }
  return n;
}

int RvGeFillet::math_service_CC_permiss_ring(double a, double b, double& out1, double& out2) {
  return twoValues(&RV_JCL_F21, a, b, out1, out2);
}

int RvGeFillet::math_service_CC_lengths(double a, double b, double& out1, double& out2) {
  return twoValues(&RV_JCL_F22, a, b, out1, out2);
}
