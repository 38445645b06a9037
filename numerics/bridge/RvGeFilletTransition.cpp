// RvGeFillet: transition clothoids from a tangent to a circle, between two circles, and the
// tangent-circle chains clothoid-arc-clothoid(-clothoid).
#include <vector>

#include "RvGeFillet.h"
#include "RvGeFilletBuild.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

using namespace rvfillet;

namespace {

// Handed to each rvmtGuardCode call here as the abort code. It is non-zero, so when it comes back
// as the result, succeeded() rejects it and the outputs are left unfilled. Changing it to 0 would
// make an aborted call look like a solution.
constexpr int kTransitionAbortCode = -10;
// A chain record: three spiral blocks and the bulge block (start, end, rho, lambda).
constexpr int kChainSize = 27;
// One segment record is start x, start y, end x, end y. Segment i belongs to chain record i, so
// the two buffers are walked with the same index.
constexpr int kSegmentSize = 4;
// Number of records the buffers are sized for: 27 * 10 = 270 doubles for chains and 4 * 10 = 40
// for segments. appendChains uses the same limit for its loop, so buffer size and loop bound must
// change together.
constexpr int kChainCapacity = 10;

// The engine routines take their arguments as pointers to non-const double, while the callers hold
// const points. Copying the coordinates gives the routine addresses it may write to without
// touching the caller's points. The object must outlive the call, since the macro below hands out
// pointers into it.
struct TangentSlots {
  double v[4];
  TangentSlots(const AcGePoint2d& t1, const AcGePoint2d& t2) : v{t1.x, t1.y, t2.x, t2.y} {}
};
// Expands to four separate arguments in the order x1, y1, x2, y2. The parameter is pasted in
// unparenthesised and repeated four times, so pass a plain variable, not an expression with side
// effects.
#define RV_TANGENT_SLOTS(t) &t.v[0], &t.v[1], &t.v[2], &t.v[3]

// Centre x, y and radius of a circle argument.
struct TransitionCircleSlots {
  // Separate fields rather than an array, because the routines disagree on the order: most calls
  // pass cx, cy, r, but RV_JCL_R13 wants the radius first.
  double cx, cy, r;
  explicit TransitionCircleSlots(const AcGeCircArc2d& c) : cx(c.center().x), cy(c.center().y), r(c.radius()) {}
};

// Spiral block; `length` presets the base-length slot.
struct SpiralBlock {
  // Seven doubles in the layout that fillSpiral reads. The same layout sits at offsets 0, 7 and 14
  // of a chain record, which is why a record pointer can be passed where a block is expected.
  double v[7] = {0, 0, 0, 0, 0, 0, 0};
  SpiralBlock() = default;
  // The block is input and output at once: a length of 30 gives {0, 0, 30, 0, 0, 0, 0} before the
  // call, and the routine then receives the address of each slot. Explicit, so that a bare number
  // cannot silently turn into a block.
  explicit SpiralBlock(double length) { v[2] = length; }
};
// The argument may be an array element: s[1] expands to &s[1].v[0] up to &s[1].v[6].
#define RV_TRANSITION_SPIRAL_SLOTS(b) &b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6]

// Same field order as slots 21 to 26 of a chain record. Since rho starts at 0, a routine that
// leaves it alone makes setArc keep the caller's arc unchanged.
struct BulgeBlock {
  double sx = 0, sy = 0, ex = 0, ey = 0, rho = 0, lambda = 0;
};
#define RV_BULGE_SLOTS(b) &b.sx, &b.sy, &b.ex, &b.ey, &b.rho, &b.lambda

// Arc-from-bulge rule: the arc is left as it was when rho is exactly 0.
void setArc(AcGeCircArc2d& arc, double sx, double sy, double ex, double ey, double rho, double lambda) {
  // setCurve takes lambda before rho, the reverse of the order used in the blocks and records.
  // Both are doubles, so the compiler will not notice if they are swapped.
  RvGeFillet::setCurve(arc, AcGePoint2d(sx, sy), AcGePoint2d(ex, ey), lambda, rho);
}

// Choice code of the tangent-circle chains: 2 for a non-zero flag, 1 for 0.
int chainChoice(int flag) { return flag != 0 ? 2 : 1; }

// Chains and circle members accept only code 0: a negative code is a failure as a positive one is.
bool succeeded(int code) { return code == 0; }

// Allocates a spiral on the heap and passes ownership to the caller. The constructor arguments are
// mere starting values; fillSpiral then sets the object from the seven doubles.
RvGeSpiral* newTransitionSpiral(const double block[7]) {
  auto* spiral = new RvGeSpiral(AcGePoint2d(0, 0), AcGeVector2d::kXAxis, 1e20, 1.0, 1.0, 0.0);
  fillSpiral(*spiral, block);
  return spiral;
}

// Appends the objects of `count` chain records (and segment records when given) to the array.
void appendChains(const double* chains, const double* segments, int count, AcArray<void*>& out) {
  // Despite the name, earlier content is replaced, not extended. The array holds raw void
  // pointers, so dropping the entries does not delete the objects; a caller that still needs or
  // owns them must deal with them before the call. A count of 0 leaves the array empty.
  out.setLogicalLength(0);
  // The second condition keeps reads inside the buffers: a reported count of 12 would still yield
  // 10 chains. A negative count yields none.
  for (int i = 0; i < count && i < kChainCapacity; ++i) {
    const double* rec = chains + kChainSize * i;
    // The type of an entry can be told only by its position, as the array stores void pointers.
    // Without segments a chain takes four entries: spiral, arc, spiral, spiral. With them it takes
    // five, the line coming before the last spiral. Entry 4 is thus the second chain's first
    // spiral in one case and the first chain's last spiral in the other. Keep this order, because
    // receivers must cast by it. The objects are new and belong to whoever receives the array.
    out.append(newTransitionSpiral(rec));
    auto* arc = new AcGeCircArc2d();
    // The bulge block follows the three spiral blocks in the record, at 3 * 7 = 21, although its
    // arc is appended second.
    setArc(*arc, rec[21], rec[22], rec[23], rec[24], rec[25], rec[26]);
    out.append(arc);
    out.append(newTransitionSpiral(rec + 7));
    if (segments != nullptr) {
      const double* seg = segments + kSegmentSize * i;
      out.append(new AcGeLineSeg2d(AcGePoint2d(seg[0], seg[1]), AcGePoint2d(seg[2], seg[3])));
    }
    out.append(newTransitionSpiral(rec + 14));
  }
}

using ChainsRoutine = int (*)(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*, int*);

// Shared body of the calls that return several solutions without line segments. The weights w1 to
// w4 are by-value parameters, so their addresses can go to the routine without exposing the
// caller's variables. On a non-zero code the function returns before appendChains, and the array
// keeps its previous content.
int everyChain(ChainsRoutine routine, const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
               double w1, double w2, double w3, double w4, AcArray<void*>& chains) {
  TangentSlots t(t1, t2);
  TransitionCircleSlots c(circle);
  std::vector<double> buffer(kChainSize * kChainCapacity, 0.0);
  int count = 0;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    return routine(RV_TANGENT_SLOTS(t), &c.cx, &c.cy, &c.r, &w1, &w2, &w3, &w4, buffer.data(), &count);
  });
  if (!succeeded(code)) return code;
  appendChains(buffer.data(), nullptr, count, chains);
  return code;
}

using CircleCircleRoutine = decltype(&RV_JCL_A1);

// Shared body for two spirals between two circles. The routine type is taken from RV_JCL_A1, so
// any other routine passed in must have exactly that signature.
int circleCircle(CircleCircleRoutine routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                 double& firstValue, double& secondValue, RvGeSpiral& firstSpiral, RvGeSpiral& secondSpiral) {
  TransitionCircleSlots a(first), b(second);
  // Both values go in and come out. The routine works on copies, which are written back after the
  // success test, so a failed call leaves the caller's values and spirals as they were.
  double v1 = firstValue, v2 = secondValue;
  SpiralBlock s1, s2;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    return routine(&a.cx, &a.cy, &a.r, &b.cx, &b.cy, &b.r, &v1, &v2, RV_TRANSITION_SPIRAL_SLOTS(s1),
                   RV_TRANSITION_SPIRAL_SLOTS(s2));
  });
  if (!succeeded(code)) return code;
  firstValue = v1;
  secondValue = v2;
  fillSpiral(firstSpiral, s1.v);
  fillSpiral(secondSpiral, s2.v);
  return code;
}

using MovedCircleRoutine = decltype(&RV_JCL_A2);

// Shared body for one fixed circle and one whose centre is found. The flag reaches the routine as
// given, without the 1 or 2 mapping of chainChoice.
int movedCircle(MovedCircleRoutine routine, const AcGeCircArc2d& fixed, AcGeCircArc2d& moved, const AcGePoint2d& point,
                double w1, int flag, RvGeSpiral& spiral, double& value) {
  TransitionCircleSlots f(fixed);
  // The moved circle contributes only its radius; its present centre is not passed on. The new
  // centre arrives in ncx and ncy.
  double px = point.x, py = point.y, movedR = moved.radius(), v = value, ncx = 0, ncy = 0;
  SpiralBlock s;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    return routine(&f.cx, &f.cy, &f.r, &px, &py, &flag, &movedR, &w1, &v, &ncx, &ncy, RV_TRANSITION_SPIRAL_SLOTS(s));
  });
  if (!succeeded(code)) return code;
  fillSpiral(spiral, s.v);
  value = v;
  // Only the centre changes. The radius stays as it was on entry, even though the routine received
  // a pointer to a copy of it.
  moved.setCenter(AcGePoint2d(ncx, ncy));
  return code;
}

using TwoSpiralChain = decltype(&RV_JCL_RA4A);
using ThreeSpiralChain = decltype(&RV_JCL_RA3A);

// Builds the outputs of a chain with one outcome.
int chainResult(int code, const SpiralBlock* blocks, RvGeSpiral* const* spirals, int n, const BulgeBlock& b,
                AcGeCircArc2d& arc) {
  // Tested before any output is touched, so on failure the spirals and the arc keep their old
  // state. The n entries of blocks and spirals must pair up by index.
  if (!succeeded(code)) return code;
  for (int i = 0; i < n; ++i) fillSpiral(*spirals[i], blocks[i].v);
  setArc(arc, b.sx, b.sy, b.ex, b.ey, b.rho, b.lambda);
  return code;
}

// w1 is passed as an argument of its own, whereas w2 and w3 travel inside the spiral blocks as
// their preset lengths.
int twoSpiralChain(TwoSpiralChain routine, const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                   double w1, double w2, double w3, RvGeSpiral& first, AcGeCircArc2d& arc, RvGeSpiral& second) {
  TangentSlots t(t1, t2);
  TransitionCircleSlots c(circle);
  SpiralBlock s[2] = {SpiralBlock(w2), SpiralBlock(w3)};
  BulgeBlock b;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    return routine(RV_TANGENT_SLOTS(t), &c.cx, &c.cy, &c.r, &w1, RV_TRANSITION_SPIRAL_SLOTS(s[0]),
                   RV_TRANSITION_SPIRAL_SLOTS(s[1]), RV_BULGE_SLOTS(b));
  });
  RvGeSpiral* outs[2] = {&first, &second};
  return chainResult(code, s, outs, 2, b, arc);
}

// Three-spiral counterpart of twoSpiralChain, with w2, w3 and w4 preset in the blocks. The spirals
// are filled in the order first, second, third, matching the block order in the call.
int threeSpiralChain(ThreeSpiralChain routine, const AcGePoint2d& t1, const AcGePoint2d& t2,
                     const AcGeCircArc2d& circle, double w1, double w2, double w3, double w4, RvGeSpiral& first,
                     AcGeCircArc2d& arc, RvGeSpiral& second, RvGeSpiral& third) {
  TangentSlots t(t1, t2);
  TransitionCircleSlots c(circle);
  SpiralBlock s[3] = {SpiralBlock(w2), SpiralBlock(w3), SpiralBlock(w4)};
  BulgeBlock b;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    return routine(RV_TANGENT_SLOTS(t), &c.cx, &c.cy, &c.r, &w1, RV_TRANSITION_SPIRAL_SLOTS(s[0]),
                   RV_TRANSITION_SPIRAL_SLOTS(s[1]), RV_TRANSITION_SPIRAL_SLOTS(s[2]), RV_BULGE_SLOTS(b));
  });
  RvGeSpiral* outs[3] = {&first, &second, &third};
  return chainResult(code, s, outs, 3, b, arc);
}

}  // namespace

// --- Single clothoids from a tangent -------------------------------------------------------------------

int RvGeFillet::math_fillet_TC_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                        RvGeSpiral& spiral) {
  TangentSlots t(t1, t2);
  TransitionCircleSlots c(circle);
  // These four receive results the routine insists on delivering; they are not passed on to the
  // caller.
  double mx = 0, my = 0, u1 = 0, u2 = 0;
  SpiralBlock s;
  // Here the radius precedes the centre, unlike the chain calls. All are double pointers, so a
  // wrong order would compile.
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    return RV_JCL_R13(RV_TANGENT_SLOTS(t), &c.r, &c.cx, &c.cy, &mx, &my, &u1, &u2, RV_TRANSITION_SPIRAL_SLOTS(s));
  });
  if (code == 0) fillSpiral(spiral, s.v);
  return code;
}

// Returns 1 on success and 0 on failure, the opposite of the code-returning methods, where 0 means
// success. Callers must not share one test between them.
int RvGeFillet::math_fillet_TC_clothoid_length_radius_center(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                             double length, double radius, AcGePoint2d& centre,
                                                             RvGeSpiral& spiral, AcGePoint2d& second,
                                                             AcGePoint2d& third) {
  TangentSlots t(t1, t2);
  double mx = 0, my = 0, u1 = 0, u2 = 0;
  SpiralBlock s;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        // centre, second and third are passed in place, so whatever the routine writes there
        // reaches the caller even when the result is 0. The spiral goes through a local block and
        // is set on success only.
        return RV_JCL_R4(RV_TANGENT_SLOTS(t), &length, &radius, &centre.x, &centre.y, &mx, &my, &u1, &u2,
                         RV_TRANSITION_SPIRAL_SLOTS(s), &second.x, &second.y, &third.x, &third.y);
      }))
    return 0;
  fillSpiral(spiral, s.v);
  return 1;
}

// Uses the 1 for success, 0 for failure convention too. start is const and therefore copied to px
// and py, while point is written directly by the routine.
int RvGeFillet::math_fillet_TC_clothoid_length_radius_point_start(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                  const AcGePoint2d& start, double length,
                                                                  double radius, RvGeSpiral& spiral,
                                                                  AcGePoint2d& point) {
  TangentSlots t(t1, t2);
  double px = start.x, py = start.y, mx = 0, my = 0, u1 = 0, u2 = 0;
  SpiralBlock s;
  if (!rvmtGuardFlag(RV_MT_SITE, nullptr, [&] {
        return RV_JCL_R1(RV_TANGENT_SLOTS(t), &px, &py, &length, &radius, &point.x, &point.y, &mx, &my, &u1, &u2,
                         RV_TRANSITION_SPIRAL_SLOTS(s));
      }))
    return 0;
  fillSpiral(spiral, s.v);
  return 1;
}

// --- Clothoids between two circles -----------------------------------------------------------------------

int RvGeFillet::math_fillet_CC_clothoid(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& firstValue,
                                        double& secondValue, RvGeSpiral& firstSpiral, RvGeSpiral& secondSpiral) {
  return circleCircle(&RV_JCL_A1, first, second, firstValue, secondValue, firstSpiral, secondSpiral);
}

// Same handling as math_fillet_CC_clothoid, including the values that go in and come out; just the
// engine routine differs.
int RvGeFillet::math_fillet_fix_CC_clothoid(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double& firstValue,
                                            double& secondValue, RvGeSpiral& firstSpiral, RvGeSpiral& secondSpiral) {
  return circleCircle(&RV_JCS_A1, first, second, firstValue, secondValue, firstSpiral, secondSpiral);
}

int RvGeFillet::math_fillet_CC_clothoid_point_start(const AcGeCircArc2d& fixed, AcGeCircArc2d& moved,
                                                    const AcGePoint2d& point, double w1, int flag, RvGeSpiral& spiral,
                                                    double& value) {
  return movedCircle(&RV_JCL_A2, fixed, moved, point, w1, flag, spiral, value);
}

int RvGeFillet::math_fillet_fix_CC_clothoid_point_start(const AcGeCircArc2d& fixed, AcGeCircArc2d& moved,
                                                        const AcGePoint2d& point, double w1, int flag,
                                                        RvGeSpiral& spiral, double& value) {
  return movedCircle(&RV_JCS_A2, fixed, moved, point, w1, flag, spiral, value);
}

// The moved circle comes first here, whereas the point_start methods take the fixed one first.
// With two non-const arcs a mixed-up call still compiles and would recentre the wrong circle.
int RvGeFillet::math_fillet_CC_clothoid_point_end(AcGeCircArc2d& moved, const AcGeCircArc2d& fixed,
                                                  const AcGePoint2d& point, double w1, int flag, RvGeSpiral& spiral,
                                                  double& value) {
  return movedCircle(&RV_JCL_A3, fixed, moved, point, w1, flag, spiral, value);
}

int RvGeFillet::math_fillet_fix_CC_clothoid_point_end(AcGeCircArc2d& moved, const AcGeCircArc2d& fixed,
                                                      const AcGePoint2d& point, double w1, int flag, RvGeSpiral& spiral,
                                                      double& value) {
  return movedCircle(&RV_JCS_A3, fixed, moved, point, w1, flag, spiral, value);
}

// --- Tangent-circle chains with one outcome --------------------------------------------------------------

int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                       const AcGeCircArc2d& circle, double w1, int flag, double w2,
                                                       double w3, RvGeSpiral& first, AcGeCircArc2d& arc,
                                                       RvGeSpiral& second) {
  TangentSlots t(t1, t2);
  TransitionCircleSlots c(circle);
  // Held in a local because the routine wants its address. A flag of 0 gives 1; 1 or -3 gives 2.
  // This extra argument is also why the call is written out here instead of going through
  // twoSpiralChain.
  int choice = chainChoice(flag);
  SpiralBlock s[2] = {SpiralBlock(w2), SpiralBlock(w3)};
  BulgeBlock b;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    return RV_JCL_RA4(RV_TANGENT_SLOTS(t), &c.cx, &c.cy, &c.r, &w1, &choice, RV_TRANSITION_SPIRAL_SLOTS(s[0]),
                      RV_TRANSITION_SPIRAL_SLOTS(s[1]), RV_BULGE_SLOTS(b));
  });
  RvGeSpiral* outs[2] = {&first, &second};
  return chainResult(code, s, outs, 2, b, arc);
}

int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid_backward(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                const AcGeCircArc2d& circle, double w1, double w2,
                                                                double w3, RvGeSpiral& first, AcGeCircArc2d& arc,
                                                                RvGeSpiral& second) {
  // Takes no flag: the direction is fixed by the routine chosen, RV_JCL_RA4A here and RV_JCL_RA4B
  // in the forward method.
  return twoSpiralChain(&RV_JCL_RA4A, t1, t2, circle, w1, w2, w3, first, arc, second);
}

int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid_forward(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                               const AcGeCircArc2d& circle, double w1, double w2,
                                                               double w3, RvGeSpiral& first, AcGeCircArc2d& arc,
                                                               RvGeSpiral& second) {
  return twoSpiralChain(&RV_JCL_RA4B, t1, t2, circle, w1, w2, w3, first, arc, second);
}

int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                const AcGeCircArc2d& circle, double w1, int flag,
                                                                double w2, double w3, double w4, RvGeSpiral& first,
                                                                AcGeCircArc2d& arc, RvGeSpiral& second,
                                                                RvGeSpiral& third) {
  TangentSlots t(t1, t2);
  TransitionCircleSlots c(circle);
  // Same mapping as in the two-spiral method; the choice sits between w1 and the first spiral
  // block in the argument list.
  int choice = chainChoice(flag);
  SpiralBlock s[3] = {SpiralBlock(w2), SpiralBlock(w3), SpiralBlock(w4)};
  BulgeBlock b;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    return RV_JCL_RA3(RV_TANGENT_SLOTS(t), &c.cx, &c.cy, &c.r, &w1, &choice, RV_TRANSITION_SPIRAL_SLOTS(s[0]),
                      RV_TRANSITION_SPIRAL_SLOTS(s[1]), RV_TRANSITION_SPIRAL_SLOTS(s[2]), RV_BULGE_SLOTS(b));
  });
  RvGeSpiral* outs[3] = {&first, &second, &third};
  return chainResult(code, s, outs, 3, b, arc);
}

int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid_clothoid_backward(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                         const AcGeCircArc2d& circle, double w1,
                                                                         double w2, double w3, double w4,
                                                                         RvGeSpiral& first, AcGeCircArc2d& arc,
                                                                         RvGeSpiral& second, RvGeSpiral& third) {
  // Backward and forward differ in the routine alone, so a change to how outputs are filled
  // belongs in threeSpiralChain or chainResult.
  return threeSpiralChain(&RV_JCL_RA3A, t1, t2, circle, w1, w2, w3, w4, first, arc, second, third);
}

int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid_clothoid_forward(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                        const AcGeCircArc2d& circle, double w1,
                                                                        double w2, double w3, double w4,
                                                                        RvGeSpiral& first, AcGeCircArc2d& arc,
                                                                        RvGeSpiral& second, RvGeSpiral& third) {
  return threeSpiralChain(&RV_JCL_RA3B, t1, t2, circle, w1, w2, w3, w4, first, arc, second, third);
}

int RvGeFillet::math_fillet_TC_clothoid_curve(const AcGePoint2d& t1, const AcGePoint2d& t2, const AcGeCircArc2d& circle,
                                              double w1, double w2, RvGeSpiral& spiral, AcGeCircArc2d& arc,
                                              AcGeVector2d& vector) {
  TangentSlots t(t1, t2);
  TransitionCircleSlots c(circle);
  SpiralBlock s(w2);
  BulgeBlock b;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    // The vector components sit between the arc's end point and rho, so RV_BULGE_SLOTS cannot be
    // used. The vector is written in place and, unlike the spiral and arc, is not held back when
    // the code is non-zero.
    return RV_JCL_R40(RV_TANGENT_SLOTS(t), &c.cx, &c.cy, &c.r, &w1, RV_TRANSITION_SPIRAL_SLOTS(s), &b.sx, &b.sy, &b.ex,
                      &b.ey, &vector.x, &vector.y, &b.rho, &b.lambda);
  });
  // A one-element list lets the single spiral use chainResult; &s then serves as an array of one
  // block.
  RvGeSpiral* outs[1] = {&spiral};
  return chainResult(code, &s, outs, 1, b, arc);
}

// --- Tangent-circle chains, every solution ---------------------------------------------------------------

int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                const AcGeCircArc2d& circle, double w1, double w2,
                                                                double w3, double w4, AcArray<void*>& chains) {
  return everyChain(&RV_JCL_RA3V, t1, t2, circle, w1, w2, w3, w4, chains);
}

// Fills the array in the same four-entry pattern as the overload above.
int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid_S_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                  const AcGeCircArc2d& circle, double w1, double w2,
                                                                  double w3, double w4, AcArray<void*>& chains) {
  return everyChain(&RV_JCL_RA3W, t1, t2, circle, w1, w2, w3, w4, chains);
}

// Each solution has a line before its last spiral, so it takes five entries. Two solutions give
// ten, with the lines at indexes 3 and 8.
int RvGeFillet::math_fillet_TC_clothoid_curve_clothoid_line_S_clothoid(const AcGePoint2d& t1, const AcGePoint2d& t2,
                                                                       const AcGeCircArc2d& circle, double w1,
                                                                       double w2, double w3, double w4, double w5,
                                                                       AcArray<void*>& chains) {
  TangentSlots t(t1, t2);
  TransitionCircleSlots c(circle);
  std::vector<double> buffer(kChainSize * kChainCapacity, 0.0);
  std::vector<double> segments(kSegmentSize * kChainCapacity, 0.0);
  int count = 0;
  int code = rvmtGuardCode(RV_MT_SITE, kTransitionAbortCode, [&] {
    // The lengths are not in numeric order: w1 comes before the buffers, then w3, w4 and w5 after
    // the count, and w2 last. Sorting them would compile but feed the routine the wrong values.
    return RV_JCL_RA3R(RV_TANGENT_SLOTS(t), &c.cx, &c.cy, &c.r, &w1, buffer.data(), segments.data(), &count, &w3, &w4,
                       &w5, &w2);
  });
  // Leaves before appendChains, so a failed call neither empties the caller's array nor allocates
  // any curve.
  if (!succeeded(code)) return code;
  appendChains(buffer.data(), segments.data(), count, chains);
  return code;
}
