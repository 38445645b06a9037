// RvGeFillet: outer (ext) and inner (int) transitions between two circles: two clothoids, clothoid-arc-
// clothoid, clothoid-arc, arc-clothoid, and every clothoid-arc solution as new objects.
#include <vector>

#include "RvGeFillet.h"
#include "RvGeFilletBuild.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

using namespace rvfillet;

namespace {

// Hands two circles and two design values, or three, to the RV_JCL_A*, RV_JCL_E* and RV_JCS_A*
// routines and turns the returned numbers into spirals and arcs. A member just names its routine;
// the helper matching the shape of the result does the work. The helper gives the routine
// addresses of its arguments, calls it through rvmtGuardCode with this abort code, and builds
// spirals and arcs once the code is zero. lengthCurve stands apart: it takes no choice and appends
// one new spiral and one new arc for each row the routine reports.
constexpr int kOuterAbortCode = -10;
// Rows of the length-curve routines: spiral block, arc start and end, two further values, rho, lambda.
constexpr int kRowSize = 15;
// Together with the row size this gives a buffer of 15 * 1000 = 15000 doubles. The same number is
// sent to the routine as its limit and bounds the loop that reads the rows, so the three uses must
// change together.
constexpr int kRowCapacity = 1000;

// Gives the routine addressable copies of a circle's centre and radius, since the circle itself is
// const and offers them through calls.
struct OuterCircle {
  double x, y, r;
  explicit OuterCircle(const AcGeCircArc2d& c) : x(c.center().x), y(c.center().y), r(c.radius()) {}
};
// Fixes the order x, y, radius for the circle arguments below. It expands to three separate
// arguments and therefore works only inside an argument list.
#define RV_CIRCLE_SLOTS(c) &c.x, &c.y, &c.r

// Seven numbers of one spiral in the routine's order. The rows read in lengthCurve show that
// order: three scalars at 0 to 2, the start point at 3 and 4, the direction at 5 and 6.
struct OuterBlock {
  double v[7] = {0, 0, 0, 0, 0, 0, 0};
};
#define RV_BLOCK_SLOTS(b) &b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6]

// Carries an arc from the routine to setCurve. The field order matters twice: it is the order of
// the routine's arguments, and lengthCurve fills the struct by position with braces. Moving rho or
// lambda, or adding a field between them, would silently shift those values.
struct Bulge {
  double sx = 0, sy = 0, ex = 0, ey = 0, rho = 0, lambda = 0;
  // Passes lambda before rho, the reverse of how the fields are stored, because setCurve takes
  // them that way round.
  void build(AcGeCircArc2d& arc) const {
    RvGeFillet::setCurve(arc, AcGePoint2d(sx, sy), AcGePoint2d(ex, ey), lambda, rho);
  }
};
// Six addresses in field order: start, end, rho, lambda. The helpers insert it after the first
// spiral block.
#define RV_BULGE_SLOTS(b) &b.sx, &b.sy, &b.ex, &b.ey, &b.rho, &b.lambda

// 1 for a non-zero choice, 2 for 0, as for the S and U transitions.
int choiceCode(int choice) { return choice != 0 ? 1 : 2; }

// Serves the routines that return two spirals and no arc. d1 and d2 keep their order and go after
// both circles; what they mean, such as a length, a ratio or a radius, depends on the routine
// alone.
int twoClothoids(decltype(&RV_JCL_A4) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                 double d2, int choice, RvGeSpiral& spiral1, RvGeSpiral& spiral2) {
  OuterCircle a(first), b(second);
  int code = choiceCode(choice);
  OuterBlock s, t;
  int result = rvmtGuardCode(RV_MT_SITE, kOuterAbortCode, [&] {
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &d1, &d2, &code, RV_BLOCK_SLOTS(s), RV_BLOCK_SLOTS(t));
  });
  // Leaving here keeps both spirals as the caller passed them in; the zeros or partial numbers in
  // s and t are dropped.
  if (result != 0) return result;
  fillSpiral(spiral1, s.v);
  fillSpiral(spiral2, t.v);
  return 0;
}

// Takes a third design value and gets 20 numbers back: 7 for the first spiral, 6 for the arc, 7
// for the second spiral. The routine's order thus follows the curve from circle to circle.
int clothoidArcClothoid(decltype(&RV_JCL_A8) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                        double d1, double d2, double d3, int choice, RvGeSpiral& spiral1, AcGeCircArc2d& arc,
                        RvGeSpiral& spiral2) {
  OuterCircle a(first), b(second);
  int code = choiceCode(choice);
  OuterBlock s, t;
  Bulge g;
  int result = rvmtGuardCode(RV_MT_SITE, kOuterAbortCode, [&] {
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &d1, &d2, &d3, &code, RV_BLOCK_SLOTS(s), RV_BULGE_SLOTS(g),
                   RV_BLOCK_SLOTS(t));
  });
  if (result != 0) return result;
  fillSpiral(spiral1, s.v);
  fillSpiral(spiral2, t.v);
  // The arc is built last, but the order of these three steps is free, as each reads its own local
  // block.
  g.build(arc);
  return 0;
}

// Returns one spiral, one arc and a vector. Unlike arcClothoid, the routine has two further slots
// at the end for the vector.
int clothoidArc(decltype(&RV_JCL_A80) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                double d2, int choice, RvGeSpiral& spiral, AcGeCircArc2d& arc, AcGeVector2d& vector) {
  OuterCircle a(first), b(second);
  int code = choiceCode(choice);
  OuterBlock s;
  Bulge g;
  int result = rvmtGuardCode(RV_MT_SITE, kOuterAbortCode, [&] {
    // The vector has no local copy: the routine gets the addresses of the caller's own x and y. A
    // caller should read it after a zero code only, since it is not held back on other codes like
    // the spiral and the arc.
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &d1, &d2, &code, RV_BLOCK_SLOTS(s), RV_BULGE_SLOTS(g),
                   &vector.x, &vector.y);
  });
  if (result != 0) return result;
  fillSpiral(spiral, s.v);
  g.build(arc);
  return 0;
}

// The routine fills the spiral block before the bulge block, though the member takes the arc first.
int arcClothoid(decltype(&RV_JCL_A81) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                double d2, int choice, AcGeCircArc2d& arc, RvGeSpiral& spiral) {
  OuterCircle a(first), b(second);
  int code = choiceCode(choice);
  OuterBlock s;
  Bulge g;
  int result = rvmtGuardCode(RV_MT_SITE, kOuterAbortCode, [&] {
    // The output slots are those of clothoidArc without the vector, so the arc that comes first
    // along the curve still arrives second.
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &d1, &d2, &code, RV_BLOCK_SLOTS(s), RV_BULGE_SLOTS(g));
  });
  if (result != 0) return result;
  g.build(arc);
  fillSpiral(spiral, s.v);
  return 0;
}

// Appends, per row, a new spiral (full constructor: the end radius kept as a magnitude) and a new arc.
int lengthCurve(decltype(&RV_JCL_A83) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                double d2, AcArray<void*>& spirals, AcArray<void*>& arcs) {
  // There is no choice code here, as the routine reports its solutions as rows and leaves the
  // selection to the caller.
  OuterCircle a(first), b(second);
  // One flat block holds all rows, row after row. Size arithmetic is done in size_t, and the zeros
  // give defined values to any number the routine does not write in a row it counts.
  std::vector<double> rows(static_cast<size_t>(kRowSize) * kRowCapacity, 0.0);
  // The capacity is copied into a variable because the routine takes its address, and a constexpr
  // constant gives no address of a writable int. The count starts at 0, so a routine that leaves
  // it alone yields no objects.
  int count = 0, capacity = kRowCapacity;
  int result = rvmtGuardCode(RV_MT_SITE, kOuterAbortCode, [&] {
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &d1, &d2, rows.data(), &count, &capacity);
  });
  // On a non-zero code nothing has been allocated for the caller yet, and both arrays keep their
  // earlier contents.
  if (result != 0) return result;
  // A count above the buffer's rows is read only as far as the buffer goes.
  for (int i = 0; i < count && i < kRowCapacity; ++i) {
    // Row i begins at 15 * i. For i = 2 that is element 30, so the arc's start is read from
    // elements 37 and 38, and its rho and lambda from 43 and 44.
    const double* row = rows.data() + static_cast<size_t>(kRowSize) * i;
    // The new objects are stored as void* and are not deleted here, so whoever holds the arrays
    // has to release them. They must be cast back to RvGeSpiral* first, as deleting through void*
    // runs no destructor.
    spirals.append(
        new RvGeSpiral(AcGePoint2d(row[3], row[4]), AcGeVector2d(row[5], row[6]), row[0], row[1], row[2], 0.0));
    auto* arc = new AcGeCircArc2d();
    // Skips row[11] and row[12], the two further values of a row, and takes rho and lambda from
    // the last two places. The braces fill the fields in declaration order.
    Bulge g{row[7], row[8], row[9], row[10], row[13], row[14]};
    g.build(*arc);
    // Each pass adds one spiral and one arc, so entries with the same index belong together if
    // both arrays had equal length on entry. Existing entries are kept; clear the arrays
    // beforehand if they should hold this call's results alone.
    arcs.append(arc);
  }
  return 0;
}

}  // namespace

// The first circle is a non-const reference in the signature, yet it is not modified: the helper
// takes it as const and works on a copy.
int RvGeFillet::math_fillet_CC_ext_clothoid_clothoid_length(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                            double d1, double d2, int choice, RvGeSpiral& spiral1,
                                                            RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_A4, first, second, d1, d2, choice, spiral1, spiral2);
}

// Takes the same path as the member above but ends in the RV_JCS_ family. Both routines share one
// signature, so the helper needs no case for it.
int RvGeFillet::math_fillet_fix_CC_ext_clothoid_clothoid_length(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                double d1, double d2, int choice, RvGeSpiral& spiral1,
                                                                RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCS_A4, first, second, d1, d2, choice, spiral1, spiral2);
}

// Inner transitions use the RV_JCL_E routines with the numbering of the outer ones: E4 here
// answers to A4.
int RvGeFillet::math_fillet_CC_int_clothoid_clothoid_length(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                            double d1, double d2, int choice, RvGeSpiral& spiral1,
                                                            RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_E4, first, second, d1, d2, choice, spiral1, spiral2);
}

// The values go on as d1, d2 without a check or a swap, so the caller must give them in the
// routine's order.
int RvGeFillet::math_fillet_CC_ext_clothoid_in_length_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                      double d1, double d2, int choice,
                                                                      RvGeSpiral& spiral1, RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_A5, first, second, d1, d2, choice, spiral1, spiral2);
}

int RvGeFillet::math_fillet_fix_CC_ext_clothoid_in_length_radius_clothoid(AcGeCircArc2d& first,
                                                                          const AcGeCircArc2d& second, double d1,
                                                                          double d2, int choice, RvGeSpiral& spiral1,
                                                                          RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCS_A5, first, second, d1, d2, choice, spiral1, spiral2);
}

int RvGeFillet::math_fillet_CC_int_clothoid_in_length_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                      double d1, double d2, int choice,
                                                                      RvGeSpiral& spiral1, RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_E5, first, second, d1, d2, choice, spiral1, spiral2);
}

// Nothing but the routine tells this from the in-length member; both hand over two doubles in the
// same slots. Calling the wrong one therefore gives a different curve, not a compile error.
int RvGeFillet::math_fillet_CC_ext_clothoid_out_length_radius_clothoid(AcGeCircArc2d& first,
                                                                       const AcGeCircArc2d& second, double d1,
                                                                       double d2, int choice, RvGeSpiral& spiral1,
                                                                       RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_A6, first, second, d1, d2, choice, spiral1, spiral2);
}

int RvGeFillet::math_fillet_fix_CC_ext_clothoid_out_length_radius_clothoid(AcGeCircArc2d& first,
                                                                           const AcGeCircArc2d& second, double d1,
                                                                           double d2, int choice, RvGeSpiral& spiral1,
                                                                           RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCS_A6, first, second, d1, d2, choice, spiral1, spiral2);
}

int RvGeFillet::math_fillet_CC_int_clothoid_out_length_radius_clothoid(AcGeCircArc2d& first,
                                                                       const AcGeCircArc2d& second, double d1,
                                                                       double d2, int choice, RvGeSpiral& spiral1,
                                                                       RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_E6, first, second, d1, d2, choice, spiral1, spiral2);
}

// Here d1 and d2 are of different kinds, going by the member's name: a ratio and a radius.
// Exchanged values are not noticed on this side of the call.
int RvGeFillet::math_fillet_CC_ext_clothoid_ratio_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                  double d1, double d2, int choice, RvGeSpiral& spiral1,
                                                                  RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_A7, first, second, d1, d2, choice, spiral1, spiral2);
}

int RvGeFillet::math_fillet_fix_CC_ext_clothoid_ratio_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                      double d1, double d2, int choice,
                                                                      RvGeSpiral& spiral1, RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCS_A7, first, second, d1, d2, choice, spiral1, spiral2);
}

int RvGeFillet::math_fillet_CC_int_clothoid_ratio_radius_clothoid(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                  double d1, double d2, int choice, RvGeSpiral& spiral1,
                                                                  RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_E7, first, second, d1, d2, choice, spiral1, spiral2);
}

// The arc stands between the spirals in the argument list, as it does along the curve.
int RvGeFillet::math_fillet_CC_ext_clothoid_curve_clothoid_length_radius(AcGeCircArc2d& first,
                                                                         const AcGeCircArc2d& second, double d1,
                                                                         double d2, double d3, int choice,
                                                                         RvGeSpiral& spiral1, AcGeCircArc2d& arc,
                                                                         RvGeSpiral& spiral2) {
  return clothoidArcClothoid(&RV_JCL_A8, first, second, d1, d2, d3, choice, spiral1, arc, spiral2);
}

// This form has one spiral and so takes two design values instead of three. It is also the form
// that returns the extra vector.
int RvGeFillet::math_fillet_CC_ext_clothoid_curve_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                double d1, double d2, int choice, RvGeSpiral& spiral,
                                                                AcGeCircArc2d& arc, AcGeVector2d& vector) {
  return clothoidArc(&RV_JCL_A80, first, second, d1, d2, choice, spiral, arc, vector);
}

// The outputs are listed arc first, in curve order, while the routine itself delivers the spiral
// first; arcClothoid sorts this out.
int RvGeFillet::math_fillet_CC_ext_curve_clothoid_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                double d1, double d2, int choice, AcGeCircArc2d& arc,
                                                                RvGeSpiral& spiral) {
  return arcClothoid(&RV_JCL_A81, first, second, d1, d2, choice, arc, spiral);
}

int RvGeFillet::math_fillet_fix_CC_ext_clothoid_curve_clothoid_length_radius(AcGeCircArc2d& first,
                                                                             const AcGeCircArc2d& second, double d1,
                                                                             double d2, double d3, int choice,
                                                                             RvGeSpiral& spiral1, AcGeCircArc2d& arc,
                                                                             RvGeSpiral& spiral2) {
  return clothoidArcClothoid(&RV_JCS_A8, first, second, d1, d2, d3, choice, spiral1, arc, spiral2);
}

// The RV_JCS_ form of the spiral and arc result has the vector too, and the routine writes it
// directly here as well.
int RvGeFillet::math_fillet_fix_CC_ext_clothoid_curve_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                    double d1, double d2, int choice,
                                                                    RvGeSpiral& spiral, AcGeCircArc2d& arc,
                                                                    AcGeVector2d& vector) {
  return clothoidArc(&RV_JCS_A80, first, second, d1, d2, choice, spiral, arc, vector);
}

int RvGeFillet::math_fillet_fix_CC_ext_curve_clothoid_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                    double d1, double d2, int choice,
                                                                    AcGeCircArc2d& arc, RvGeSpiral& spiral) {
  return arcClothoid(&RV_JCS_A81, first, second, d1, d2, choice, arc, spiral);
}

// E8, E80 and E81 repeat the split of A8, A80 and A81: both spirals, spiral then arc, arc then
// spiral.
int RvGeFillet::math_fillet_CC_int_clothoid_curve_clothoid_length_radius(AcGeCircArc2d& first,
                                                                         const AcGeCircArc2d& second, double d1,
                                                                         double d2, double d3, int choice,
                                                                         RvGeSpiral& spiral1, AcGeCircArc2d& arc,
                                                                         RvGeSpiral& spiral2) {
  return clothoidArcClothoid(&RV_JCL_E8, first, second, d1, d2, d3, choice, spiral1, arc, spiral2);
}

int RvGeFillet::math_fillet_CC_int_clothoid_curve_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                double d1, double d2, int choice, RvGeSpiral& spiral,
                                                                AcGeCircArc2d& arc, AcGeVector2d& vector) {
  return clothoidArc(&RV_JCL_E80, first, second, d1, d2, choice, spiral, arc, vector);
}

int RvGeFillet::math_fillet_CC_int_curve_clothoid_length_radius(AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                double d1, double d2, int choice, AcGeCircArc2d& arc,
                                                                RvGeSpiral& spiral) {
  return arcClothoid(&RV_JCL_E81, first, second, d1, d2, choice, arc, spiral);
}

// May produce zero, one or many solutions in one call. A return value of 0 with nothing appended
// means the routine reported no rows, so callers should compare the array lengths as well.
int RvGeFillet::math_fillet_CC_clothoid_length_curve(AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                                                     double d2, AcArray<void*>& spirals, AcArray<void*>& arcs) {
  return lengthCurve(&RV_JCL_A83, first, second, d1, d2, spirals, arcs);
}

// Fills the arrays under the same ownership and appending rules, because it runs through the same
// helper.
int RvGeFillet::math_fillet_fix_CC_clothoid_length_curve(AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                                                         double d2, AcArray<void*>& spirals, AcArray<void*>& arcs) {
  return lengthCurve(&RV_JCS_A83, first, second, d1, d2, spirals, arcs);
}
