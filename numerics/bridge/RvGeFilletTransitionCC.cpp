// RvGeFillet: S transitions (circles turning opposite ways) and U transitions (the same way) between two
// circles: two clothoids, two clothoids with a straight between them, or clothoid, clothoid, arc,
// clothoid, clothoid.
#include "RvGeFillet.h"
#include "RvGeFilletBuild.h"
#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

using namespace rvfillet;

namespace {

// Turns two circles and a few lengths into transition curves by calling the RV_JCL_S* and
// RV_JCL_U* routines. A public member picks the routine and forwards to the helper for its
// argument order. The helper copies the circles into plain doubles, maps the choice and runs the
// routine inside rvmtGuardCode with this abort code. The routine writes its results through
// addresses into zeroed locals. Spirals, points and the arc reach the caller after a zero code;
// any other code is returned as it is, with the caller's objects left as they were. No state is
// kept between calls.
constexpr int kFilletTransitionCCAbortCode = -10;

// The routines take their numbers by address, so centre and radius of a const circle are first
// copied into doubles that can be pointed at. The copy must live until the routine returns, which
// is why the helpers hold it as a local.
struct FilletTransitionCCCircle {
  double x, y, r;
  explicit FilletTransitionCCCircle(const AcGeCircArc2d& c) : x(c.center().x), y(c.center().y), r(c.radius()) {}
};
// Expands to three arguments and so settles the slot order x, y, radius for the calls below. The
// argument is pasted in without parentheses; pass a plain variable name such as a.
#define RV_CIRCLE_SLOTS(c) &c.x, &c.y, &c.r

// Holds one spiral's seven numbers in the order in which both the routine and fillSpiral use them.
// Because of the zeros, a slot the routine leaves alone reads as 0 and not as an undefined value.
struct Block {
  double v[7] = {0, 0, 0, 0, 0, 0, 0};
};
#define RV_BLOCK_SLOTS(b) &b.v[0], &b.v[1], &b.v[2], &b.v[3], &b.v[4], &b.v[5], &b.v[6]

// Choice code of the circle-circle transitions: 1 for a non-zero choice, 2 for 0.
int transitionChoice(int choice) { return choice != 0 ? 1 : 2; }

// The routine's outputs of a tangent transition: spiral, straight's start and end, spiral.
struct TangentOut {
  // Results wait here until the code is known, s for the first spiral and t for the second.
  Block s, t;
  double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
  // Gives the code back before touching any output, so a failed call leaves the four output
  // arguments unchanged. After code 0 the return value is 0 and all four are filled together.
  int write(int code, RvGeSpiral& spiral1, AcGePoint2d& point1, AcGePoint2d& point2, RvGeSpiral& spiral2) const {
    if (code != 0) return code;
    fillSpiral(spiral1, s.v);
    point1.set(p1x, p1y);
    point2.set(p2x, p2y);
    fillSpiral(spiral2, t.v);
    return 0;
  }
};
// Expands to 18 addresses: 7 for the first spiral, 2 and 2 for the points, 7 for the second
// spiral. This is the routine's order, not the order in which TangentOut declares its fields. All
// of them are double addresses, so a swap here compiles and puts numbers into the wrong result.
#define RV_TANGENT_OUT_SLOTS(o) RV_BLOCK_SLOTS(o.s), &o.p1x, &o.p1y, &o.p2x, &o.p2y, RV_BLOCK_SLOTS(o.t)

// Two clothoids: S1/U1 take the value between the circles, S2, S3 and their twins after them.
using TwoClothoidRoutine = decltype(&RV_JCL_S2);
using TwoClothoidInRoutine = decltype(&RV_JCL_S1);

// Same rule as TangentOut::write for results without points: either both spirals are filled or
// neither is.
int writeTwo(int code, const Block& s, const Block& t, RvGeSpiral& spiral1, RvGeSpiral& spiral2) {
  if (code != 0) return code;
  fillSpiral(spiral1, s.v);
  fillSpiral(spiral2, t.v);
  return 0;
}

// Places d1 between the two circles. This call and the one in twoClothoids both pass seven double
// addresses and then an int address, so the compiler need not notice a routine handed to the wrong
// helper. Check the pairing by hand when adding a member.
int twoClothoidsIn(TwoClothoidInRoutine routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                   int choice, RvGeSpiral& spiral1, RvGeSpiral& spiral2) {
  FilletTransitionCCCircle a(first), b(second);
  // The choice becomes a local int because its address is passed on. A choice of 5 or -1 gives 1,
  // and 0 gives 2.
  int code = transitionChoice(choice);
  Block s, t;
  // The lambda captures by reference, so the routine writes into s and t of this frame, and
  // writeTwo can read them once the guard returns.
  int result = rvmtGuardCode(RV_MT_SITE, kFilletTransitionCCAbortCode, [&] {
    return routine(RV_CIRCLE_SLOTS(a), &d1, RV_CIRCLE_SLOTS(b), &code, RV_BLOCK_SLOTS(s), RV_BLOCK_SLOTS(t));
  });
  return writeTwo(result, s, t, spiral1, spiral2);
}

// Places d1 after both circles. The slot carries an exit length or a ratio, depending on which
// routine the member passes in; this helper treats both alike.
int twoClothoids(TwoClothoidRoutine routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                 int choice, RvGeSpiral& spiral1, RvGeSpiral& spiral2) {
  FilletTransitionCCCircle a(first), b(second);
  int code = transitionChoice(choice);
  Block s, t;
  int result = rvmtGuardCode(RV_MT_SITE, kFilletTransitionCCAbortCode, [&] {
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &d1, &code, RV_BLOCK_SLOTS(s), RV_BLOCK_SLOTS(t));
  });
  return writeTwo(result, s, t, spiral1, spiral2);
}

// Tangent transitions, one helper per argument order of the routines.
int inTangent(decltype(&RV_JCL_S4) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
              double d2, int choice, RvGeSpiral& spiral1, AcGePoint2d& point1, AcGePoint2d& point2,
              RvGeSpiral& spiral2) {
  // The copies are separate objects even when first and second refer to the same circle.
  FilletTransitionCCCircle a(first), b(second);
  int code = transitionChoice(choice);
  TangentOut o;
  int result = rvmtGuardCode(RV_MT_SITE, kFilletTransitionCCAbortCode, [&] {
    return routine(RV_CIRCLE_SLOTS(a), &d1, &d2, RV_CIRCLE_SLOTS(b), &code, RV_TANGENT_OUT_SLOTS(o));
  });
  return o.write(result, spiral1, point1, point2, spiral2);
}

// The exit length comes second among the member's values but goes after the straight's length.
int outTangent(decltype(&RV_JCL_S5) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
               double d2, int choice, RvGeSpiral& spiral1, AcGePoint2d& point1, AcGePoint2d& point2,
               RvGeSpiral& spiral2) {
  FilletTransitionCCCircle a(first), b(second);
  int code = transitionChoice(choice);
  TangentOut o;
  int result = rvmtGuardCode(RV_MT_SITE, kFilletTransitionCCAbortCode, [&] {
    // With d1 = 40 and d2 = 25 the routine receives 25 first and 40 second. Putting the two in the
    // usual order would still compile, since both are double addresses, but would exchange the
    // lengths.
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &d2, &d1, &code, RV_TANGENT_OUT_SLOTS(o));
  });
  return o.write(result, spiral1, point1, point2, spiral2);
}

// Each length follows the circle it belongs to: d1 after the first, d2 after the second. The
// addresses have the same types as in inTangent and outTangent, so only the pairing in the member
// table keeps the three apart.
int inOutTangent(decltype(&RV_JCL_S6) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
                 double d2, int choice, RvGeSpiral& spiral1, AcGePoint2d& point1, AcGePoint2d& point2,
                 RvGeSpiral& spiral2) {
  FilletTransitionCCCircle a(first), b(second);
  int code = transitionChoice(choice);
  TangentOut o;
  int result = rvmtGuardCode(RV_MT_SITE, kFilletTransitionCCAbortCode, [&] {
    return routine(RV_CIRCLE_SLOTS(a), &d1, RV_CIRCLE_SLOTS(b), &d2, &code, RV_TANGENT_OUT_SLOTS(o));
  });
  return o.write(result, spiral1, point1, point2, spiral2);
}

// Takes a point besides the circles. Its coordinates go after both circles and before d1, which
// makes nine double addresses ahead of the choice code, one more than in the other tangent
// helpers.
int pointTangent(decltype(&RV_JCL_S7) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, AcGePoint2d p,
                 double d1, int choice, RvGeSpiral& spiral1, AcGePoint2d& point1, AcGePoint2d& point2,
                 RvGeSpiral& spiral2) {
  FilletTransitionCCCircle a(first), b(second);
  double px = p.x, py = p.y;
  int code = transitionChoice(choice);
  TangentOut o;
  int result = rvmtGuardCode(RV_MT_SITE, kFilletTransitionCCAbortCode, [&] {
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &px, &py, &d1, &code, RV_TANGENT_OUT_SLOTS(o));
  });
  return o.write(result, spiral1, point1, point2, spiral2);
}

// Passes d1 to d5 in the member's order after the circles and gets back four spirals and one arc.
// All 34 result numbers land in locals first, so the five outputs are filled together or not at
// all.
int curveChain(decltype(&RV_JCL_SS1) routine, const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1,
               double d2, double d3, double d4, double d5, int choice, RvGeSpiral& spiral1, RvGeSpiral& spiral2,
               AcGeCircArc2d& arc, RvGeSpiral& spiral3, RvGeSpiral& spiral4) {
  FilletTransitionCCCircle a(first), b(second);
  int code = transitionChoice(choice);
  Block s[4];
  double sx = 0, sy = 0, ex = 0, ey = 0, rho = 0, lambda = 0;
  int result = rvmtGuardCode(RV_MT_SITE, kFilletTransitionCCAbortCode, [&] {
    // The four spiral blocks come first and the arc's six numbers last, although the arc lies
    // between the second and third spiral in the member's argument list.
    return routine(RV_CIRCLE_SLOTS(a), RV_CIRCLE_SLOTS(b), &d1, &d2, &d3, &d4, &d5, &code, RV_BLOCK_SLOTS(s[0]),
                   RV_BLOCK_SLOTS(s[1]), RV_BLOCK_SLOTS(s[2]), RV_BLOCK_SLOTS(s[3]), &sx, &sy, &ex, &ey, &rho, &lambda);
  });
  if (result != 0) return result;
  fillSpiral(spiral1, s[0].v);
  fillSpiral(spiral2, s[1].v);
  fillSpiral(spiral3, s[2].v);
  fillSpiral(spiral4, s[3].v);
  // The routine delivers rho before lambda, while setCurve takes lambda before rho. The exchange
  // here is needed; both are doubles, so the compiler would accept either order.
  RvGeFillet::setCurve(arc, AcGePoint2d(sx, sy), AcGePoint2d(ex, ey), lambda, rho);
  return 0;
}

}  // namespace

int RvGeFillet::math_fillet_CC_clothoid_S_clothoid_in_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double inLength, int choice, RvGeSpiral& spiral1,
                                                             RvGeSpiral& spiral2) {
  // RV_JCL_S1 expects the length between the circles, hence twoClothoidsIn and not twoClothoids.
  return twoClothoidsIn(&RV_JCL_S1, first, second, inLength, choice, spiral1, spiral2);
}
// Differs from the S member above in the routine alone; RV_JCL_U1 shares the signature of
// RV_JCL_S1, so a change to one has to be made to both.
int RvGeFillet::math_fillet_CC_clothoid_U_clothoid_in_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                             double inLength, int choice, RvGeSpiral& spiral1,
                                                             RvGeSpiral& spiral2) {
  return twoClothoidsIn(&RV_JCL_U1, first, second, inLength, choice, spiral1, spiral2);
}
int RvGeFillet::math_fillet_CC_clothoid_S_clothoid_out_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                              double outLength, int choice, RvGeSpiral& spiral1,
                                                              RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_S2, first, second, outLength, choice, spiral1, spiral2);
}
int RvGeFillet::math_fillet_CC_clothoid_U_clothoid_out_length(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                              double outLength, int choice, RvGeSpiral& spiral1,
                                                              RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_U2, first, second, outLength, choice, spiral1, spiral2);
}
// The ratio travels through the slot that carries the exit length for RV_JCL_S2. No range is
// checked here, so a zero or negative ratio reaches the routine as given.
int RvGeFillet::math_fillet_CC_clothoid_S_clothoid_length_ratio(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                double ratio, int choice, RvGeSpiral& spiral1,
                                                                RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_S3, first, second, ratio, choice, spiral1, spiral2);
}
int RvGeFillet::math_fillet_CC_clothoid_U_clothoid_length_ratio(const AcGeCircArc2d& first, const AcGeCircArc2d& second,
                                                                double ratio, int choice, RvGeSpiral& spiral1,
                                                                RvGeSpiral& spiral2) {
  return twoClothoids(&RV_JCL_U3, first, second, ratio, choice, spiral1, spiral2);
}

// Generates members that differ just in name, helper and routine. The meaning of d1 and d2 follows
// the member's name, and the chosen helper puts them where the routine expects them.
#define RV_TANGENT_MEMBER(member, helper, routine)                                                                  \
  int RvGeFillet::member(const AcGeCircArc2d& first, const AcGeCircArc2d& second, double d1, double d2, int choice, \
                         RvGeSpiral& spiral1, AcGePoint2d& point1, AcGePoint2d& point2, RvGeSpiral& spiral2) {      \
    return helper(&routine, first, second, d1, d2, choice, spiral1, point1, point2, spiral2);                       \
  }
// Routines ending in 4 go with inTangent, those in 5 with outTangent and those in 6 with
// inOutTangent. A wrong pairing can compile, because the three helpers pass the same types in a
// different order.
RV_TANGENT_MEMBER(math_fillet_CC_clothoid_S_tangent_clothoid_in_length_tangent_length, inTangent, RV_JCL_S4)
RV_TANGENT_MEMBER(math_fillet_CC_clothoid_U_tangent_clothoid_in_length_tangent_length, inTangent, RV_JCL_U4)
RV_TANGENT_MEMBER(math_fillet_CC_clothoid_S_tangent_clothoid_out_length_tangent_length, outTangent, RV_JCL_S5)
RV_TANGENT_MEMBER(math_fillet_CC_clothoid_U_tangent_clothoid_out_length_tangent_length, outTangent, RV_JCL_U5)
RV_TANGENT_MEMBER(math_fillet_CC_clothoid_S_tangent_clothoid_in_length_out_length, inOutTangent, RV_JCL_S6)
RV_TANGENT_MEMBER(math_fillet_CC_clothoid_U_tangent_clothoid_in_length_out_length, inOutTangent, RV_JCL_U6)
#undef RV_TANGENT_MEMBER

int RvGeFillet::math_fillet_CC_clothoid_S_tangent_clothoid_tangent_length(const AcGeCircArc2d& first,
                                                                          const AcGeCircArc2d& second, AcGePoint2d p,
                                                                          double tangentLength, int choice,
                                                                          RvGeSpiral& spiral1, AcGePoint2d& point1,
                                                                          AcGePoint2d& point2, RvGeSpiral& spiral2) {
  return pointTangent(&RV_JCL_S7, first, second, p, tangentLength, choice, spiral1, point1, point2, spiral2);
}
int RvGeFillet::math_fillet_CC_clothoid_U_tangent_clothoid_tangent_length(const AcGeCircArc2d& first,
                                                                          const AcGeCircArc2d& second, AcGePoint2d p,
                                                                          double tangentLength, int choice,
                                                                          RvGeSpiral& spiral1, AcGePoint2d& point1,
                                                                          AcGePoint2d& point2, RvGeSpiral& spiral2) {
  // The point p is passed by value down to pointTangent, so the caller's point stays untouched.
  return pointTangent(&RV_JCL_U7, first, second, p, tangentLength, choice, spiral1, point1, point2, spiral2);
}

int RvGeFillet::math_fillet_CC_clothoid_clothoid_S_curve_clothoid_clothoid(const AcGeCircArc2d& first,
                                                                           const AcGeCircArc2d& second, double d1,
                                                                           double d2, double d3, double d4, double d5,
                                                                           int choice, RvGeSpiral& spiral1,
                                                                           RvGeSpiral& spiral2, AcGeCircArc2d& arc,
                                                                           RvGeSpiral& spiral3, RvGeSpiral& spiral4) {
  // The five values have no names that tell them apart; their order must stay the same from here
  // through curveChain to the routine.
  return curveChain(&RV_JCL_SS1, first, second, d1, d2, d3, d4, d5, choice, spiral1, spiral2, arc, spiral3, spiral4);
}
int RvGeFillet::math_fillet_CC_clothoid_clothoid_U_curve_clothoid_clothoid(const AcGeCircArc2d& first,
                                                                           const AcGeCircArc2d& second, double d1,
                                                                           double d2, double d3, double d4, double d5,
                                                                           int choice, RvGeSpiral& spiral1,
                                                                           RvGeSpiral& spiral2, AcGeCircArc2d& arc,
                                                                           RvGeSpiral& spiral3, RvGeSpiral& spiral4) {
  return curveChain(&RV_JCL_UU1, first, second, d1, d2, d3, d4, d5, choice, spiral1, spiral2, arc, spiral3, spiral4);
}
