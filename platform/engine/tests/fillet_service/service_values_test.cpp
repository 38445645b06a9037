// Value services of the fillet commands checked against closed forms and against clothoids integrated
// here: shifts and lengths of transitions from a tangent or between two circles, the clothoid by its
// shift, S and U values, the outer and inner joint-radius services. A failed call writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"
#include "service_support.h"

namespace service_values_test {

using namespace service_test;

// Outputs are filled with this value before a call, so that comparing them afterwards shows
// whether a failed call touched them. It is exactly representable in binary, which is why
// EXPECT_EQ on doubles can be used for that check.
constexpr double kServiceValuesMark = -777.25;
// Stands for the radius of a straight. The helpers here take a radius of 1e19 or more as curvature
// 0, so this value lies well inside that range.
constexpr double kStraight = 1e20;

// Shift and centre abscissa of the clothoid from a tangent to the radius R, by their series.
double shiftSeries(double R, double L) {
  // The series is cut after three terms, so it holds only while L is small against R. For R = 500
  // and L = 60 the terms are 0.3, 0.0000386 and about 3e-9.
  return L * L / (24 * R) - std::pow(L, 4) / (2688 * std::pow(R, 3)) + std::pow(L, 6) / (506880 * std::pow(R, 5));
}
double abscissaSeries(double R, double L) {
  // The abscissa is measured along the tangent from the clothoid's start to the foot of the
  // circle's centre. For R = 500 and L = 60 it is 30 - 0.0036 = 29.9964, a little under half the
  // length.
  return L / 2 - std::pow(L, 3) / (240 * R * R) + std::pow(L, 5) / (34560 * std::pow(R, 4));
}

// The gap between the end circles of the clothoid from radius ra to rb (magnitudes, kStraight allowed).
double integratedShift(double ra, double rb, double L) {
  // At least one of the two radii must be finite: the branches below take a centre from a
  // curvature, and State::centre divides by it.
  const double ka = ra >= 1e19 ? 0.0 : 1.0 / ra, kb = rb >= 1e19 ? 0.0 : 1.0 / rb;
  // The clothoid starts at the origin along +X and turns left, so the start circle, where there is
  // one, has its centre at (0, ra). The branches below rely on that placing.
  const State end = clothoid(ka, kb, L);
  // From a straight, the start tangent is the X axis, and the end circle's nearest point lies rb
  // below its centre. The gap is therefore the centre's height less rb.
  if (ka == 0.0) return end.centre().y - rb;
  if (kb == 0.0) {
    const Pt c{0.0, ra};
    // The first two terms are the distance of the start circle's centre from the end tangent,
    // positive when the centre lies left of the running direction. With end.theta = 0 and the end
    // on the X axis they give ra, hence a gap of 0.
    return std::sin(end.theta) * (end.p.x - c.x) - std::cos(end.theta) * (end.p.y - c.y) - ra;
  }
  // With two finite radii of one turning sense the smaller circle lies inside the larger, so the
  // gap is the difference of the radii less the distance of the centres.
  return std::fabs(ra - rb) - dist(end.centre(), Pt{0.0, ra});
}

// --- Shift and length of one clothoid --------------------------------------------------------------------

TEST(FilletServiceShift, TangentShiftMatchesSeriesAndIntegration) {
  for (double R : {500.0, 250.0, 1200.0}) {
    for (double L : {20.0, 60.0, 90.0}) {
      double r1 = kStraight, r2 = R, len = L, shift = kServiceValuesMark;
      ASSERT_EQ(RV_JCL_FA1(&r1, &r2, &len, &shift), 0);
      // The series gets a wider tolerance than the integration below because it is truncated. Two
      // independent references keep an error in one of them from passing unnoticed.
      EXPECT_NEAR(shift, shiftSeries(R, L), 1e-9 * (1 + shift)) << R << " " << L;
      EXPECT_NEAR(shift, integratedShift(kStraight, R, L), 1e-10 * (1 + shift));
      // The order of the radii does not matter.
      double shift2 = kServiceValuesMark;
      ASSERT_EQ(RV_JCL_FA1(&r2, &r1, &len, &shift2), 0);
      EXPECT_NEAR(shift2, shift, 1e-11 * (1 + shift));
    }
  }
}

// Both ends are curved here, and the second case is the first with its radii exchanged, so
// transitions that tighten and transitions that open are both covered. For 300 to 120 over 80 the
// small-length formula gives 6400 (1/120 - 1/300) / 24 = 1.33 as a rough size.
TEST(FilletServiceShift, EggShapedShiftMatchesIntegration) {
  struct Case {
    double r1, r2, L;
  } cases[] = {{300, 120, 80}, {120, 300, 80}, {1000, 400, 150}, {60, 45, 30}};
  for (const Case& c : cases) {
    double r1 = c.r1, r2 = c.r2, len = c.L, shift = kServiceValuesMark;
    ASSERT_EQ(RV_JCL_FA1(&r1, &r2, &len, &shift), 0);
    // The tolerance grows with the radius because the reference is a small difference of large
    // lengths, so its rounding error follows the size of the radii and not that of the shift.
    EXPECT_NEAR(shift, integratedShift(c.r1, c.r2, c.L), 1e-10 * (1 + c.r1));
    EXPECT_GT(shift, 0.0);
    // Small lengths: p ~ L^2 (1/R2 - 1/R1) / 24.
  }
  // Here 1/2000 - 1/3000 = 1/6000, so the expected shift is 100 / 6000 / 24 = 0.000694. The length
  // is so small against the radii that the leading term alone meets the tolerance.
  double r1 = 3000, r2 = 2000, len = 10, shift = 0;
  ASSERT_EQ(RV_JCL_FA1(&r1, &r2, &len, &shift), 0);
  EXPECT_NEAR(shift, 100.0 * (1.0 / 2000 - 1.0 / 3000) / 24, 1e-9);
}

// The shift fed in comes from the integration and not from RV_JCL_FA1. A mistake common to both
// routines would cancel in a plain round trip, but shows up here.
TEST(FilletServiceShift, LengthByShiftInvertsTheShift) {
  struct Case {
    double r1, r2, L;
  } cases[] = {{kStraight, 500, 60}, {300, 120, 80}, {120, kStraight, 200}, {1000, 400, 150}};
  for (const Case& c : cases) {
    const double shift = integratedShift(c.r1, c.r2, c.L);
    double r1 = c.r1, r2 = c.r2, len = kServiceValuesMark, p = shift;
    // The argument order is that of RV_JCL_FA1, with the roles of the last two exchanged: the
    // length is now written and the shift read, so p must come back unchanged.
    ASSERT_EQ(RV_JCL_FA2(&r1, &r2, &len, &p), 0);
    EXPECT_NEAR(len, c.L, 1e-8 * c.L);
    EXPECT_EQ(p, shift);
  }
}

// The codes tell two kinds of failure apart: -1 for an argument that is unusable in itself, such
// as a zero, negative or NaN value or two equal radii, and -2 for a well-formed request that has
// no solution.
TEST(FilletServiceShift, BadOrImpossibleRequestsWriteNothing) {
  struct Case {
    double r1, r2, value;
    int code;
  } cases[] = {{100, 100, 5, -1}, {kStraight, kStraight, 5, -1},
               {0, 100, 5, -1},   {-100, 50, 5, -1},
               {100, 50, 0, -1},  {100, 50, -3, -1},
               {NAN, 50, 5, -1},  {kStraight, 10, 1000, -2}};
  for (const Case& c : cases) {
    // The value column serves twice: as the shift given to RV_JCL_FA2 and, further down, as the
    // length given to RV_JCL_FA1.
    double r1 = c.r1, r2 = c.r2, v = c.value, out = kServiceValuesMark;
    EXPECT_EQ(RV_JCL_FA2(&r1, &r2, &out, &v), c.code) << c.r1 << " " << c.r2 << " " << c.value;
    EXPECT_EQ(out, kServiceValuesMark);
    // Only the rows with bad arguments are repeated on RV_JCL_FA1. The -2 row fails because its
    // 1000 is out of reach as a shift, which says nothing about a length of 1000.
    if (c.code == -1) {
      EXPECT_EQ(RV_JCL_FA1(&r1, &r2, &v, &out), -1);
      EXPECT_EQ(out, kServiceValuesMark);
    }
  }
  double r = 100;
  // The length pointer is null while the other arguments are valid, so this single missing input
  // has to be what is refused.
  EXPECT_EQ(RV_JCL_FA1(&r, &r, nullptr, &r), -1);
}

// --- Tangent to circle ------------------------------------------------------------------------------------

TEST(FilletServiceTangent, ParameterAndShiftByLength) {
  for (double R : {500.0, 180.0}) {
    for (double L : {30.0, 60.0}) {
      double r = R, len = L, a = kServiceValuesMark, p = kServiceValuesMark;
      ASSERT_EQ(RV_JCL_F40(&r, &len, &a, &p), 0);
      // The parameter follows from A^2 = R L. For R = 500 and L = 60 that is the square root of
      // 30000, about 173.2.
      EXPECT_NEAR(a, std::sqrt(R * L), 1e-12 * a);
      EXPECT_NEAR(p, integratedShift(kStraight, R, L), 1e-10);
      EXPECT_NEAR(p, shiftSeries(R, L), 1e-8);
    }
  }
  double r = 0, len = 10, a = kServiceValuesMark, p = kServiceValuesMark;
  EXPECT_EQ(RV_JCL_F40(&r, &len, &a, &p), -1);
  // The outputs still hold the mark from before the first bad call, so the checks after this
  // second call cover both.
  r = 100, len = -1;
  EXPECT_EQ(RV_JCL_F40(&r, &len, &a, &p), -1);
  EXPECT_EQ(a, kServiceValuesMark);
  EXPECT_EQ(p, kServiceValuesMark);
}

// The two routines share one argument order but solve for different members: RV_JCL_FRA1 reads the
// radius and writes the length, RV_JCL_FRA2 reads the length and writes the radius. Variables
// ending in 2 belong to the second.
TEST(FilletServiceTangent, LengthByRadiusAndRadiusByLength) {
  // Hand-worked: R = 500, L = 60 gives p = 0.3 - 0.0000386 = 0.2999614, xm = 30 - 0.0036 = 29.9964.
  const double R = 500, L = 60;
  double p = shiftSeries(R, L);
  // This pins the series helper itself to the hand-worked number before it is used as input, so a
  // slip in the helper is not mistaken for a fault of the routine.
  EXPECT_NEAR(p, 0.2999614, 1e-7);
  double r = R, len = kServiceValuesMark, a = kServiceValuesMark, turn = kServiceValuesMark, xm = kServiceValuesMark;
  ASSERT_EQ(RV_JCL_FRA1(&p, &r, &len, &a, &turn, &xm), 0);
  EXPECT_NEAR(len, L, 1e-8);
  EXPECT_NEAR(a, std::sqrt(R * L), 1e-8);
  // A clothoid starting straight turns by its length times half its end curvature, here 60 / 1000
  // = 0.06 radians.
  EXPECT_NEAR(turn, L / (2 * R), 1e-12);
  EXPECT_NEAR(xm, abscissaSeries(R, L), 1e-9);
  // The end circle's centre, seen from a start at the origin along +X, has the wanted abscissa as
  // its x. This checks the value without the truncated series.
  EXPECT_NEAR(xm, clothoid(0, 1 / R, L).centre().x, 1e-10);

  double r2 = kServiceValuesMark, len2 = L, a2 = kServiceValuesMark, turn2 = kServiceValuesMark,
         xm2 = kServiceValuesMark;
  ASSERT_EQ(RV_JCL_FRA2(&p, &r2, &len2, &a2, &turn2, &xm2), 0);
  // The radius reacts strongly to the shift. With p about L^2 / (24 R), a change dp moves R by R /
  // p, about 1700 times dp, but moves the length by only L / (2 p), about 100 times dp. Hence the
  // wider tolerance than for the length above.
  EXPECT_NEAR(r2, R, 1e-6);
  EXPECT_NEAR(a2, a, 1e-7);
  EXPECT_NEAR(turn2, turn, 1e-10);
  EXPECT_NEAR(xm2, xm, 1e-8);
  EXPECT_EQ(len2, L);

  // A shift no clothoid turning less than pi reaches, a negative shift: nothing written.
  double big = 1000, bad = -1;
  r = 50, len = kServiceValuesMark, a = kServiceValuesMark, turn = kServiceValuesMark, xm = kServiceValuesMark;
  EXPECT_EQ(RV_JCL_FRA1(&big, &r, &len, &a, &turn, &xm), -2);
  EXPECT_EQ(RV_JCL_FRA1(&bad, &r, &len, &a, &turn, &xm), -1);
  // Here r2 is the output and so takes the mark, while len2 is an input. The names a, turn and xm
  // are shared by the three failing calls, and one check at the end covers them all.
  r2 = kServiceValuesMark, len2 = 10;
  EXPECT_EQ(RV_JCL_FRA2(&big, &r2, &len2, &a, &turn, &xm), -2);
  for (double v : {len, a, turn, xm, r2}) EXPECT_EQ(v, kServiceValuesMark);
}

// The segment runs from s to e and its order gives the running direction; c and r are the centre
// and radius of the circle to be reached.
struct TangentCase {
  Pt s, e, c;
  double r;
};

// Starting at the reported point along the tangent and turning towards the circle, the clothoid of the
// reported length ends on the circle, tangent to it, with its curvature.
TEST(FilletServiceTangent, TransitionFromSegmentOntoCircle) {
  // Placing the centre R + p off the tangent makes 60 the expected length. With the centre's foot
  // at 40, the start must then lie xm before it, near 10.0036.
  const double R = 500, L = 60, p = shiftSeries(500, 60), xm = abscissaSeries(500, 60);
  // In the oblique row the direction is (0.6, 0.8) and the centre lies 0.6 * 115 + 0.8 * 70 = 125
  // from the line. Its foot is 50 along while xm is near 60, so the start falls about 10 before
  // the segment's first point: the segment gives a line and a direction, not limits.
  const TangentCase cases[] = {
      {{0, 0}, {100, 0}, {40, R + p}, R},     // left of the tangent
      {{100, 0}, {0, 0}, {40, -(R + p)}, R},  // run backwards, right of it
      {{0, 0}, {100, 0}, {40, -(R + p)}, R},  // right of it
      {{3, 4}, {9, 12}, {-67, 119}, 120},     // oblique: 125 from the tangent
  };
  for (const TangentCase& k : cases) {
    double v[7] = {k.s.x, k.s.y, k.e.x, k.e.y, k.c.x, k.c.y, k.r};
    double o[4] = {kServiceValuesMark, kServiceValuesMark, kServiceValuesMark, kServiceValuesMark};
    ASSERT_EQ(RV_JCL_F31(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &o[0], &o[1], &o[2], &o[3]), 0);
    double t[2] = {kServiceValuesMark, kServiceValuesMark};
    // RV_JCL_F27 takes the same seven inputs and returns only the length and the parameter. Exact
    // equality is asked for, so the two routines must not drift apart even by rounding.
    ASSERT_EQ(RV_JCL_F27(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &t[0], &t[1]), 0);
    EXPECT_EQ(t[0], o[0]);
    EXPECT_EQ(t[1], o[1]);
    EXPECT_NEAR(o[1], std::sqrt(k.r * o[0]), 1e-9 * o[1]);
    const Pt u = (1.0 / dist(k.e, k.s)) * (k.e - k.s);
    // The sign is 1 when the centre lies left of the running direction and -1 when it lies right.
    // It turns the unsigned results into a signed curvature for the integration.
    const double side = u.x * (k.c.y - k.s.y) - u.y * (k.c.x - k.s.x) > 0 ? 1.0 : -1.0;
    // The start lies on the tangent.
    EXPECT_NEAR(u.x * (o[3] - k.s.y) - u.y * (o[2] - k.s.x), 0.0, 1e-9);
    State st;
    st.p = {o[2], o[3]};
    st.theta = std::atan2(u.y, u.x);
    // The run starts with curvature 0, State's default, and must reach side / R after the length
    // o[0], hence the rate side / (R L).
    const State end = run(st, side / (k.r * o[0]), o[0]);
    EXPECT_NEAR(dist(end.p, k.c), k.r, 1e-9);
    // Coinciding centres prove tangency and equal curvature together. The distance check above
    // alone would also pass for a curve that merely crosses the circle at its end.
    EXPECT_NEAR(dist(end.centre(), k.c), 0.0, 1e-9);
  }
  // Hand-worked values of the first case.
  double v[7] = {0, 0, 100, 0, 40, R + p, R}, o[4];
  ASSERT_EQ(RV_JCL_F31(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &o[0], &o[1], &o[2], &o[3]), 0);
  EXPECT_NEAR(o[0], L, 1e-7);
  // The expected start is 40 - 29.9964 = 10.0036. The tolerance is that of the length, since an
  // error in the length shifts the start along the tangent.
  EXPECT_NEAR(o[2], 40 - xm, 1e-7);
  EXPECT_NEAR(o[3], 0.0, 1e-12);
}

// With radius 500, a centre 400 from the line means that the line cuts the circle, and one 500
// away means that it touches it, so the shift would be negative or zero. Both answer -2. A segment
// of no length and a zero radius are bad arguments and answer -1.
TEST(FilletServiceTangent, CircleOnTheTangentOrBadSegmentWritesNothing) {
  const TangentCase cases[] = {{{0, 0}, {100, 0}, {40, 400}, 500},
                               {{0, 0}, {100, 0}, {40, 500}, 500},
                               {{0, 0}, {0, 0}, {40, 600}, 500},
                               {{0, 0}, {100, 0}, {40, 600}, 0}};
  // The codes pair with the cases by index, so the two arrays must be kept in the same order and
  // of the same length.
  const int codes[] = {-2, -2, -1, -1};
  for (int i = 0; i < 4; ++i) {
    const TangentCase& k = cases[i];
    double v[7] = {k.s.x, k.s.y, k.e.x, k.e.y, k.c.x, k.c.y, k.r};
    double o[4] = {kServiceValuesMark, kServiceValuesMark, kServiceValuesMark, kServiceValuesMark};
    EXPECT_EQ(RV_JCL_F31(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &o[0], &o[1], &o[2], &o[3]), codes[i]);
    EXPECT_EQ(RV_JCL_F27(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &o[0], &o[1]), codes[i]);
    for (double x : o) EXPECT_EQ(x, kServiceValuesMark);
  }
}

// --- Clothoid-arc-clothoid between two tangents -----------------------------------------------------------

TEST(FilletServiceCorner, TotalLengthOfSpiralArcSpiral) {
  struct Case {
    // A clothoid length of 0 is allowed, as in the third row: the arc then starts directly on the
    // first tangent. The sign of delta sets the turning side and must not change the total length.
    double delta, l1, l2, r;
  } cases[] = {{0.6, 40, 60, 150}, {-0.6, 40, 60, 150}, {1.2, 0, 80, 90}, {2.0, 30, 30, 40}};
  for (const Case& c : cases) {
    // The corner sits at the origin, with a first leg of 200 along +X and a second leg of 200
    // turned by delta.
    double q[6] = {-200, 0, 0, 0, 200 * std::cos(c.delta), 200 * std::sin(c.delta)};
    double l1 = c.l1, l2 = c.l2, r = c.r, out = kServiceValuesMark;
    ASSERT_EQ(RV_JCL_F17(&q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &l1, &l2, &r, &out), 0) << c.delta;
    // Each clothoid turns by l / (2 r) and the arc takes the rest, so the arc is r |delta| - (l1 +
    // l2) / 2 long. For delta 0.6, r 150 and lengths 40 and 60 the arc is 90 - 50 = 40, and the
    // total 40 + 40 + 60 = 140.
    EXPECT_NEAR(out, c.r * std::fabs(c.delta) + 0.5 * (c.l1 + c.l2), 1e-9);
  }
  // Clothoids turning more than the corner, legs too short, a bad radius: nothing written.
  struct Bad {
    // In the first row the clothoids would turn by 400 / 300 = 1.33 radians, more than the
    // corner's 0.6. In the second the first leg is only 10 long. Both are sound requests without a
    // solution, unlike the last two rows.
    double q1x, l1, l2, r;
    int code;
  } bad[] = {{-200, 200, 200, 150, -2}, {-10, 40, 60, 150, -2}, {-200, 40, 60, 0, -1}, {-200, -1, 60, 150, -1}};
  for (const Bad& b : bad) {
    double q[6] = {b.q1x, 0, 0, 0, 200 * std::cos(0.6), 200 * std::sin(0.6)};
    double l1 = b.l1, l2 = b.l2, r = b.r, out = kServiceValuesMark;
    EXPECT_EQ(RV_JCL_F17(&q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &l1, &l2, &r, &out), b.code);
    EXPECT_EQ(out, kServiceValuesMark);
  }
}

// --- Clothoid by start point and shift ---------------------------------------------------------------------

struct ByShift {
  // Either radius may be straight, but not both. The flag gives the turning side: 1 for left, 2
  // for right.
  double r1, r2, shift;
  int flag;
};

TEST(FilletServiceByShift, ClothoidFromStartPointRadiiAndShift) {
  const ByShift cases[] = {
      {400, 150, 0.5, 1}, {400, 150, 0.5, 2}, {kStraight, 200, 1.2, 1}, {90, 300, 2.0, 2}, {150, kStraight, 0.8, 1}};
  // Q serves only to give the start direction: Q - P = (3, 4), which makes the unit direction
  // (0.6, 0.8) expected below.
  const Pt P{10, 20}, Q{13, 24};
  for (const ByShift& c : cases) {
    double px = P.x, py = P.y, qx = Q.x, qy = Q.y, d1 = c.r1, d2 = c.r2, d3 = c.shift;
    int flag = c.flag;
    // The first two outputs are the end point. The other seven form a spiral block: start radius,
    // end radius, length, base point and direction.
    double o[9];
    for (double& x : o) x = kServiceValuesMark;
    ASSERT_EQ(RV_JCL_A2F(&px, &py, &d1, &qx, &qy, &flag, &d2, &d3, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6],
                         &o[7], &o[8]),
              0);
    const double sense = c.flag == 1 ? 1.0 : -1.0;
    // Spiral block: signed start radius (positive clockwise), end radius, length, base point, direction.
    if (c.r1 < 1e19) EXPECT_DOUBLE_EQ(o[2], -sense * c.r1);
    else EXPECT_GE(std::fabs(o[2]), 1e19);
    // The end radius is a plain magnitude, unlike the signed start radius, so no sense enters
    // here. For a straight end no value is checked.
    if (c.r2 < 1e19) { EXPECT_NEAR(o[3], c.r2, 1e-9 * c.r2); }
    EXPECT_EQ(o[5], P.x);
    EXPECT_EQ(o[6], P.y);
    EXPECT_NEAR(o[7], 0.6, 1e-15);
    EXPECT_NEAR(o[8], 0.8, 1e-15);
    const double L = o[4];
    ASSERT_GT(L, 0.0);
    // Curvatures are counter-clockwise positive here, while the block's start radius is positive
    // clockwise, so the two carry opposite signs for the same turn.
    const double ka = c.r1 < 1e19 ? sense / c.r1 : 0.0, kb = c.r2 < 1e19 ? sense / c.r2 : 0.0;
    State st;
    st.p = P;
    st.theta = std::atan2(0.8, 0.6);
    st.k = ka;
    const State end = run(st, (kb - ka) / L, L);
    EXPECT_NEAR(end.p.x, o[0], 1e-9);
    EXPECT_NEAR(end.p.y, o[1], 1e-9);
    // The gap between the end circles (or the start tangent and the end circle) is the shift.
    double gap;
    // The vector (-0.8, 0.6) is the left normal of the start direction, so the product is the
    // centre's distance from the start tangent. The absolute value makes the formula serve both
    // turning sides.
    if (ka == 0.0) {
      const Pt cb = end.centre();
      gap = std::fabs(-0.8 * (cb.x - P.x) + 0.6 * (cb.y - P.y)) - c.r2;
    } else if (kb == 0.0) {
      const Pt ca = st.centre();
      // The straight end needs the start circle's distance from the end tangent instead, since
      // end.centre() would divide by a curvature of 0.
      gap = std::fabs(std::sin(end.theta) * (end.p.x - ca.x) - std::cos(end.theta) * (end.p.y - ca.y)) - c.r1;
    } else {
      gap = std::fabs(c.r1 - c.r2) - dist(st.centre(), end.centre());
    }
    EXPECT_NEAR(gap, c.shift, 1e-9);
    // Within a right angle from the straight point the checked routine gives the same clothoid.
    double s[9];
    ASSERT_EQ(RV_JCS_A2F(&px, &py, &d1, &qx, &qy, &flag, &d2, &d3, &s[0], &s[1], &s[2], &s[3], &s[4], &s[5], &s[6],
                         &s[7], &s[8]),
              0);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s[i], o[i]);
  }
}

TEST(FilletServiceByShift, DesignBranchAndFailuresWriteNothing) {
  // From straight to R = 10 over 40: the tangent turns by 2 radians, beyond a right angle.
  const double shift = integratedShift(kStraight, 10, 40);
  // The turn is L / (2 R) = 40 / 20 = 2 radians, above the 1.57 of a right angle, so the two
  // routines must part here: RV_JCL_A2F solves the request and RV_JCS_A2F refuses it with -2.
  double px = 0, py = 0, qx = 1, qy = 0, d1 = kStraight, d2 = 10, d3 = shift;
  int flag = 1;
  double o[9];
  ASSERT_EQ(RV_JCL_A2F(&px, &py, &d1, &qx, &qy, &flag, &d2, &d3, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                       &o[8]),
            0);
  EXPECT_NEAR(o[4], 40, 1e-8);
  // The successful call has overwritten the array, so it is marked anew. The marks must then
  // survive this refusal and the whole loop of bad rows below, up to the single check at the end.
  for (double& x : o) x = kServiceValuesMark;
  EXPECT_EQ(RV_JCS_A2F(&px, &py, &d1, &qx, &qy, &flag, &d2, &d3, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                       &o[8]),
            -2);
  // In the first row Q falls on P, which leaves no start direction. In the last the shift of 10000
  // cannot occur: the gap |400 - 150| less the centres' distance is at most 250.
  struct Bad {
    double qx, r1, r2, shift;
    int flag, code;
  } bad[] = {{0, 400, 150, 0.5, 1, -1},
             {1, 150, 150, 0.5, 1, -1},
             {1, 400, 150, 0.5, 3, -1},
             {1, 400, 150, 0, 1, -1},
             {1, 400, 150, 1e4, 1, -2}};
  for (const Bad& b : bad) {
    double bx = b.qx, r1 = b.r1, r2 = b.r2, s = b.shift;
    int f = b.flag;
    for (auto routine : {RV_JCL_A2F, RV_JCS_A2F})
      EXPECT_EQ(
          routine(&px, &py, &r1, &bx, &qy, &f, &r2, &s, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], &o[8]),
          b.code);
  }
  for (double x : o) EXPECT_EQ(x, kServiceValuesMark);
}

// --- S and U values ------------------------------------------------------------------------------------------

// Centres of the end circles of the two-clothoid figure built from its joint Z (origin, along +X): the
// first clothoid run backwards from Z, the straight of length T, the second clothoid.
std::pair<Pt, Pt> suCentres(double R1, double L1, double R2, double L2, bool sShape, double T) {
  State back;
  // Heading back along -X with a falling curvature puts the first circle's centre on the left of
  // +X, just as the forward run would. Changing only one of the two signs would mirror the first
  // circle.
  back.theta = kPi;  // run backwards: the curvature changes sign
  const State start = run(back, -1.0 / (R1 * L1), L1);
  State z2;
  z2.p = {T, 0};
  // The second clothoid starts straight at (T, 0). A negative rate bends it to the other side of
  // the common tangent, giving the S, and a positive one keeps both circles on one side, giving
  // the U.
  const State end = run(z2, (sShape ? -1.0 : 1.0) / (R2 * L2), L2);
  return {start.centre(), end.centre()};
}

TEST(FilletServiceSU, DistancesByCommonParameter) {
  for (bool s : {true, false}) {
    for (double A : {60.0, 150.0, 240.0}) {
      const double R1 = 200, R2 = 300;
      double d1 = R1, d2 = R2, d3 = A, o1 = kServiceValuesMark, o2 = kServiceValuesMark;
      ASSERT_EQ((s ? RV_JCL_SF3 : RV_JCL_UF3)(&d1, &d2, &d3, &o1, &o2), 0);
      // One common parameter fixes both lengths as A^2 / R. For A = 150 they are 22500 / 200 =
      // 112.5 and 22500 / 300 = 75.
      const auto [c1, c2] = suCentres(R1, A * A / R1, R2, A * A / R2, s, 0);
      EXPECT_NEAR(o1, dist(c1, c2), 1e-9);
      // The second output takes off both radii in either figure. It is the clear gap between the
      // circles only in the S shape; with both circles on one side it can be negative, so no sign
      // is asked for there.
      EXPECT_NEAR(o2, o1 - R1 - R2, 1e-9);
      if (s) { EXPECT_GT(o2, 0.0); }  // S: the circles lie apart by about the two shifts
    }
  }
  // Hand-worked from the series: the centres lie R + p off the common tangent at Z, xm along it.
  double d1 = 2000, d2 = 3000, d3 = 100, o1, o2;
  ASSERT_EQ(RV_JCL_SF3(&d1, &d2, &d3, &o1, &o2), 0);
  const double l1 = 5, l2 = 10000.0 / 3000;
  EXPECT_NEAR(o1,
              std::hypot(abscissaSeries(2000, l1) + abscissaSeries(3000, l2),
                         5000 + shiftSeries(2000, l1) + shiftSeries(3000, l2)),
              1e-9);
  ASSERT_EQ(RV_JCL_UF3(&d1, &d2, &d3, &o1, &o2), 0);
  // In the U shape both centres lie on the same side of the common tangent, so their offsets
  // subtract: (3000 + p2) - (2000 + p1) = 1000 - p1 + p2. The distances along the tangent still
  // add up.
  EXPECT_NEAR(o1,
              std::hypot(abscissaSeries(2000, l1) + abscissaSeries(3000, l2),
                         1000 - shiftSeries(2000, l1) + shiftSeries(3000, l2)),
              1e-9);
  // A clothoid turning beyond a right angle, a bad value: nothing written.
  o1 = o2 = kServiceValuesMark;
  // With radius 10 and parameter 100 the first clothoid would be 1000 long and turn by 50 radians,
  // so the answer is -2. The zero parameter set afterwards is a bad argument instead.
  d1 = 10, d2 = 300, d3 = 100;
  EXPECT_EQ(RV_JCL_SF3(&d1, &d2, &d3, &o1, &o2), -2);
  d3 = 0;
  EXPECT_EQ(RV_JCL_UF3(&d1, &d2, &d3, &o1, &o2), -1);
  EXPECT_EQ(o1, kServiceValuesMark);
  EXPECT_EQ(o2, kServiceValuesMark);
}

TEST(FilletServiceSU, CentreDistanceByLengthsAndStraight) {
  for (bool s : {true, false}) {
    for (double T : {0.0, 35.0}) {
      // The routine takes both radii first and then both lengths, whereas suCentres takes radius
      // and length in pairs. Keep the two orders apart when adding cases.
      double d[5] = {200, 300, 100, 80, T}, o = kServiceValuesMark;
      ASSERT_EQ((s ? RV_JCL_SF1 : RV_JCL_UF1)(&d[0], &d[1], &d[2], &d[3], &d[4], &o), 0);
      const auto [c1, c2] = suCentres(200, 100, 300, 80, s, T);
      EXPECT_NEAR(o, dist(c1, c2), 1e-9);
    }
  }
  // Hand-worked from the series with a straight of 40 between clothoids of 5 and 10/3 (S shape).
  double d[5] = {2000, 3000, 5, 10000.0 / 3000, 40}, o = kServiceValuesMark;
  ASSERT_EQ(RV_JCL_SF1(&d[0], &d[1], &d[2], &d[3], &d[4], &o), 0);
  // The straight only moves the two joints apart along the common tangent, so it enters the
  // abscissa sum and leaves the offsets across the tangent alone.
  EXPECT_NEAR(o,
              std::hypot(abscissaSeries(2000, 5) + 40 + abscissaSeries(3000, d[3]),
                         5000 + shiftSeries(2000, 5) + shiftSeries(3000, d[3])),
              1e-9);
  // Negative straight, clothoid beyond a right angle: nothing written.
  double bad[2][5] = {{200, 300, 100, 80, -1}, {200, 300, 700, 80, 0}};
  // The first row has a negative straight. In the second the length of 700 on radius 200 turns by
  // 700 / 400 = 1.75 radians, past a right angle.
  const int codes[] = {-1, -2};
  for (int i = 0; i < 2; ++i) {
    o = kServiceValuesMark;
    EXPECT_EQ(RV_JCL_UF1(&bad[i][0], &bad[i][1], &bad[i][2], &bad[i][3], &bad[i][4], &o), codes[i]);
    EXPECT_EQ(o, kServiceValuesMark);
  }
}

TEST(FilletServiceSU, StraightBetweenTheClothoids) {
  for (bool s : {true, false}) {
    const double R1 = 200, R2 = 300, L1 = 100, L2 = 80, T = 50;
    const auto [c1, c2] = suCentres(R1, L1, R2, L2, s, T);
    const double D = dist(c1, c2);
    // The vector (0.28, 0.96) has length 1, so the centres lie exactly D apart but away from the
    // origin and the axes. A routine that depended on the position of the figure would fail here.
    double a[3] = {5, -7, R1}, b[3] = {5 + D * 0.28, -7 + D * 0.96, R2};
    double p = L1, q = L2, r = kServiceValuesMark, o1 = kServiceValuesMark, o2 = kServiceValuesMark;
    ASSERT_EQ((s ? RV_JCL_SF2 : RV_JCL_UF2)(&a[0], &a[1], &a[2], &p, &b[0], &b[1], &b[2], &q, &r, &o1, &o2), 0);
    EXPECT_NEAR(r, T, 1e-8);
    EXPECT_EQ(q, L2);
    EXPECT_EQ(p, L1);
    EXPECT_NEAR(o1, std::sqrt(R1 * L1), 1e-10);
    EXPECT_NEAR(o2, std::sqrt(R2 * L2), 1e-10);
    // Circles closer than the clothoids alone reach: no straight fits; nothing written.
    const auto [z1, z2] = suCentres(R1, L1, R2, L2, s, 0);
    // Half the distance reached without a straight leaves a wide margin, so the small change of q
    // to 81.5 below cannot turn the request into a solvable one.
    b[0] = 5 + 0.5 * dist(z1, z2);
    b[1] = -7;
    q = 81.5, r = kServiceValuesMark, o1 = kServiceValuesMark;
    EXPECT_EQ((s ? RV_JCL_SF2 : RV_JCL_UF2)(&a[0], &a[1], &a[2], &p, &b[0], &b[1], &b[2], &q, &r, &o1, &o2), -2);
    // The second length is an input that must not be written back, whether the call succeeds or
    // fails.
    EXPECT_EQ(q, 81.5);
    EXPECT_EQ(r, kServiceValuesMark);
    EXPECT_EQ(o1, kServiceValuesMark);
  }
}

TEST(FilletServiceSU, AllValuesByRatio) {
  struct Case {
    bool s;
    double a[3], b[3], ratio;
    // Both choice codes are tried, but the checks below hold for any valid figure of the given
    // ratio. They do not settle which of the solutions a code selects.
    int choice;
  } cases[] = {{true, {0, 0, 200}, {500, 100, 300}, 1.5, 1},
               {true, {0, 0, 200}, {500, 100, 300}, 0.8, 2},
               {false, {0, 0, 200}, {350, 0, 300}, 1.0, 1},
               {false, {0, 0, 200}, {350, 0, 300}, 1.3, 2}};
  for (const Case& c : cases) {
    double a[3] = {c.a[0], c.a[1], c.a[2]}, b[3] = {c.b[0], c.b[1], c.b[2]}, p = c.ratio;
    int choice = c.choice;
    // The points are the start on the first circle, the joint twice, and the end on the second
    // circle. The values are length and parameter of each clothoid, followed by the two turning
    // angles.
    double pt[8], o[6];
    auto routine = c.s ? RV_JCL_SF0 : RV_JCL_UF0;
    ASSERT_EQ(routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &p, &choice, &pt[0], &pt[1], &pt[2], &pt[3], &o[0],
                      &o[1], &pt[4], &pt[5], &pt[6], &pt[7], &o[2], &o[3], &o[4], &o[5]),
              0)
        << c.s << " " << c.ratio;
    const double R1 = c.a[2], R2 = c.b[2];
    EXPECT_NEAR(dist({pt[0], pt[1]}, {c.a[0], c.a[1]}), R1, 1e-9);
    EXPECT_NEAR(dist({pt[6], pt[7]}, {c.b[0], c.b[1]}), R2, 1e-9);
    // No straight lies between the clothoids, so the end of the first and the start of the second
    // are one point, reported twice and equal to the last bit.
    EXPECT_EQ(pt[2], pt[4]);
    EXPECT_EQ(pt[3], pt[5]);
    EXPECT_NEAR(o[2] / o[0], c.ratio, 1e-12);
    EXPECT_NEAR(o[1], std::sqrt(R1 * o[0]), 1e-9);
    EXPECT_NEAR(o[3], std::sqrt(R2 * o[2]), 1e-9);
    EXPECT_NEAR(o[4], o[0] / (2 * R1), 1e-12);
    EXPECT_NEAR(o[5], o[2] / (2 * R2), 1e-12);
    // Chords of the two clothoids, and the figure's centre distance.
    EXPECT_NEAR(dist({pt[0], pt[1]}, {pt[2], pt[3]}), dist(clothoid(1 / R1, 0, o[0]).p, {}), 1e-9);
    EXPECT_NEAR(dist({pt[4], pt[5]}, {pt[6], pt[7]}), dist(clothoid(0, 1 / R2, o[2]).p, {}), 1e-9);
    // The reported lengths are rebuilt into a figure from scratch. Its centre distance must match
    // the given circles, which ties the lengths to the position and not merely to one another.
    const auto [c1, c2] = suCentres(R1, o[0], R2, o[2], c.s, 0);
    EXPECT_NEAR(dist(c1, c2), dist({c.a[0], c.a[1]}, {c.b[0], c.b[1]}), 1e-8);
  }
  // A bad choice code writes nothing.
  double a[3] = {0, 0, 200}, b[3] = {500, 100, 300}, p = 1;
  int choice = 0;
  double pt[8], o[6];
  for (double& x : pt) x = kServiceValuesMark;
  for (double& x : o) x = kServiceValuesMark;
  EXPECT_EQ(RV_JCL_SF0(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &p, &choice, &pt[0], &pt[1], &pt[2], &pt[3], &o[0],
                       &o[1], &pt[4], &pt[5], &pt[6], &pt[7], &o[2], &o[3], &o[4], &o[5]),
            -1);
  for (double x : pt) EXPECT_EQ(x, kServiceValuesMark);
  for (double x : o) EXPECT_EQ(x, kServiceValuesMark);
}

// --- Inner (egg-shaped) and outer joint-radius services -----------------------------------------------------

using Circle3 = std::array<double, 3>;

// The circles and the joint radius are taken by value, so a call works on copies and cannot
// disturb the next one. The outputs are both lengths, both parameters and both turning angles. The
// inner routine fits because it shares this signature.
int lengths(decltype(&RV_JCL_AF03) routine, Circle3 a, Circle3 b, double rm, std::array<double, 6>& o) {
  return routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &rm, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5]);
}
// The limits are passed by reference so that a caller's marks stay visible after a failed call.
int range(decltype(&RV_JCL_AF01) routine, Circle3 a, Circle3 b, double& lo, double& hi) {
  return routine(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &lo, &hi);
}

// The chain from circle a's curvature through km to circle b's with the rate 1/A^2 of the given signs:
// its end circles' centre distance.
double chainCentreDistance(double ka, double km, double kb, double A, double L1, double L2) {
  State st;
  st.k = ka;
  const double rate = 1.0 / (A * A);
  // The sign of each rate is chosen on its own. In the inner case the curvature runs one way
  // throughout; in the outer one it falls to km and then rises again.
  const State m = run(st, km > ka ? rate : -rate, L1);
  const State e = run(m, kb > km ? rate : -rate, L2);
  // Reaching km and kb shows that the lengths fit the parameter. Without these two checks a wrong
  // length could slip through as a chain between circles of other radii.
  EXPECT_NEAR(m.k, km, 1e-12);
  EXPECT_NEAR(e.k, kb, 1e-12);
  return dist(st.centre(), e.centre());
}

TEST(FilletServiceInner, EggShapedTransitionBetweenNestedCircles) {
  const Circle3 a{0, 0, 200}, b{57, 76, 100};  // centres 95 apart: gap 5
  double lo = kServiceValuesMark, hi = kServiceValuesMark;
  ASSERT_EQ(range(RV_JCL_EF01, a, b, lo, hi), 0);
  // Between nested circles the joint radius may lie anywhere between the two radii, so the limits
  // are the radii themselves and are compared exactly.
  EXPECT_EQ(lo, 100);
  EXPECT_EQ(hi, 200);
  for (double rm : {110.0, 150.0, 190.0}) {
    std::array<double, 6> o;
    ASSERT_EQ(lengths(RV_JCL_EF03, a, b, rm, o), 0);
    const double A = o[2];
    EXPECT_EQ(o[3], A);
    // A length is A^2 times its change of curvature. For rm = 150 the changes are 1/600 and 1/300,
    // so the second clothoid is twice as long as the first.
    EXPECT_NEAR(o[0], A * A * (1 / rm - 1 / 200.0), 1e-9);
    EXPECT_NEAR(o[1], A * A * (1 / 100.0 - 1 / rm), 1e-9);
    // The turn is the length times the mean of the curvatures at its two ends, since curvature
    // runs linearly.
    EXPECT_NEAR(o[4], 0.5 * o[0] * (1 / 200.0 + 1 / rm), 1e-12);
    EXPECT_NEAR(o[5], 0.5 * o[1] * (1 / rm + 1 / 100.0), 1e-12);
    EXPECT_NEAR(chainCentreDistance(1 / 200.0, 1 / rm, 1 / 100.0, A, o[0], o[1]), 95.0, 1e-9);
    // The distances of that egg-shaped clothoid: centres 95 apart, shift 5.
    double r1 = 200, r2 = 100, len = o[0] + o[1], d = kServiceValuesMark, p = kServiceValuesMark;
    // With one rate throughout, the joint is no break but a point on a single clothoid from 200 to
    // 100. The two lengths can therefore be added and handed to the routine for one egg-shaped
    // clothoid.
    ASSERT_EQ(RV_JCL_EF02(&r1, &r2, &len, &d, &p), 0);
    EXPECT_NEAR(d, 95.0, 1e-9);
    EXPECT_NEAR(p, 5.0, 1e-9);
  }
  // Circles in the other order: the same clothoid run backwards.
  std::array<double, 6> o, r;
  ASSERT_EQ(lengths(RV_JCL_EF03, a, b, 150, o), 0);
  ASSERT_EQ(lengths(RV_JCL_EF03, b, a, 150, r), 0);
  EXPECT_NEAR(r[0], o[1], 1e-9);
  EXPECT_NEAR(r[1], o[0], 1e-9);
}

// The rows are circles lying apart, a joint radius above both radii, equal radii, a zero radius, a
// negative joint radius, and a centre distance of 100.5 where nesting allows at most 100.
TEST(FilletServiceInner, CirclesNotNestedOrJointOutsideWriteNothing) {
  const Circle3 a{0, 0, 200};
  struct Case {
    Circle3 b;
    double rm;
    int code;
  } cases[] = {{{400, 0, 100}, 150, -2}, {{0, 0, 100}, 250, -2}, {{30, 0, 200}, 200, -2},
               {{0, 0, 0}, 150, -1},     {{0, 0, 100}, -5, -1},  {{100.5, 0, 100}, 150, -2}};
  for (const Case& c : cases) {
    std::array<double, 6> o;
    o.fill(kServiceValuesMark);
    EXPECT_EQ(lengths(RV_JCL_EF03, a, c.b, c.rm, o), c.code);
    for (double x : o) EXPECT_EQ(x, kServiceValuesMark);
  }
  double lo = kServiceValuesMark, hi = kServiceValuesMark;
  EXPECT_EQ(range(RV_JCL_EF01, a, {400, 0, 100}, lo, hi), -2);
  EXPECT_EQ(lo, kServiceValuesMark);
  double r1 = 200, r2 = 200, len = 10, d = kServiceValuesMark, p = kServiceValuesMark;
  // Equal radii answer -1 here but -2 in RV_JCL_EF03 above, so the same circles do not give the
  // same code in every service.
  EXPECT_EQ(RV_JCL_EF02(&r1, &r2, &len, &d, &p), -1);
  // The mean curvature of 0.0075 over a length of 1000 turns the tangent by 7.5 radians.
  r2 = 100, len = 1000;  // turning beyond pi
  EXPECT_EQ(RV_JCL_EF02(&r1, &r2, &len, &d, &p), -2);
  EXPECT_EQ(d, kServiceValuesMark);
  EXPECT_EQ(p, kServiceValuesMark);
}

TEST(FilletServiceOuter, TwoClothoidsThroughASmallerJointCurvature) {
  const Circle3 a{0, 0, 100}, b{270, 0, 150};  // 20 apart
  // The joint may be straight as well: km is then 0, and each clothoid runs between its circle and
  // a straight.
  for (double rm : {800.0, 1000.0, 3000.0, kStraight}) {
    std::array<double, 6> o;
    ASSERT_EQ(lengths(RV_JCL_AF03, a, b, rm, o), 0) << rm;
    const double km = rm >= 1e19 ? 0.0 : 1 / rm, A = o[2];
    EXPECT_EQ(o[3], A);
    // The curvature falls from the first circle to the joint and rises again to the second, so
    // both lengths use circle curvature minus km. In the inner case the second difference is taken
    // between other members.
    EXPECT_NEAR(o[0], A * A * (1 / 100.0 - km), 1e-8);
    EXPECT_NEAR(o[1], A * A * (1 / 150.0 - km), 1e-8);
    EXPECT_NEAR(o[4], 0.5 * o[0] * (1 / 100.0 + km), 1e-12);
    EXPECT_NEAR(o[5], 0.5 * o[1] * (1 / 150.0 + km), 1e-12);
    EXPECT_NEAR(chainCentreDistance(1 / 100.0, km, 1 / 150.0, A, o[0], o[1]), 270.0, 1e-9);
  }
  // Joint radius not above both radii, nested circles: no outer transition.
  std::array<double, 6> o;
  o.fill(kServiceValuesMark);
  // A joint radius equal to the larger radius is refused as well: the second clothoid would have
  // no change of curvature and so no length.
  EXPECT_EQ(lengths(RV_JCL_AF03, a, b, 150, o), -2);
  EXPECT_EQ(lengths(RV_JCL_AF03, a, b, 120, o), -2);
  EXPECT_EQ(lengths(RV_JCL_AF03, {0, 0, 200}, {20, 0, 100}, 400, o), -2);
  for (double x : o) EXPECT_EQ(x, kServiceValuesMark);
}

TEST(FilletServiceOuter, RangeOfJointRadii) {
  const Circle3 a{0, 0, 100}, b{320, 0, 150};
  double lo = kServiceValuesMark, hi = kServiceValuesMark;
  ASSERT_EQ(range(RV_JCL_AF01, a, b, lo, hi), 0);
  EXPECT_GT(lo, 150.0);
  EXPECT_GE(hi, lo);
  std::array<double, 6> o;
  // The limits are tested from both sides, one percent inside and one percent outside, so a range
  // that is too wide or too narrow shows up.
  EXPECT_EQ(lengths(RV_JCL_AF03, a, b, lo * 1.01, o), 0);
  EXPECT_EQ(lengths(RV_JCL_AF03, a, b, lo * 0.99, o), -2);
  // The upper limit may be a finite radius or the mark of a straight. In the second case nothing
  // lies beyond it, and the straight joint itself must work instead.
  if (hi < 1e19) {
    EXPECT_EQ(lengths(RV_JCL_AF03, a, b, hi * 0.99, o), 0);
    EXPECT_EQ(lengths(RV_JCL_AF03, a, b, hi * 1.01, o), -2);
  } else {
    EXPECT_EQ(lengths(RV_JCL_AF03, a, b, kStraight, o), 0);
  }
  lo = hi = kServiceValuesMark;
  EXPECT_EQ(range(RV_JCL_AF01, {0, 0, 200}, {20, 0, 100}, lo, hi), -2);
  EXPECT_EQ(range(RV_JCL_AF01, {0, 0, -1}, {20, 0, 100}, lo, hi), -1);
  EXPECT_EQ(lo, kServiceValuesMark);
  EXPECT_EQ(hi, kServiceValuesMark);
}

// The table's rows repeat the single joint-radius service at 11 radii from p to q.
void checkTable(bool outer, Circle3 a, Circle3 b, double p, double q) {
  // There are 11 rows of 7 values: the joint radius, then the six outputs of the single service in
  // their own order.
  double table[77];
  for (double& x : table) x = kServiceValuesMark;
  double o[4] = {kServiceValuesMark, kServiceValuesMark, kServiceValuesMark, kServiceValuesMark}, r = 3, s = 4;
  const int code =
      outer ? RV_JCL_AF04(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &p, &q, table, &o[0], &o[1], &o[2], &o[3])
            : RV_JCL_EF04(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &p, &q, table, &o[0], &o[1], &o[2], &o[3], &r, &s);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(r, 3);  // the inner table's two last values are left as they were
  EXPECT_EQ(s, 4);
  double lo, hi;
  ASSERT_EQ(range(outer ? RV_JCL_AF01 : RV_JCL_EF01, a, b, lo, hi), 0);
  // The four outputs are the two limits of the joint radius, the number of rows solved, and the
  // smallest sum of both lengths among those rows.
  EXPECT_EQ(o[0], lo);
  EXPECT_EQ(o[1], hi);
  int solved = 0;
  double shortest = 1e300;
  for (int i = 0; i < 11; ++i) {
    const double* row = table + 7 * i;
    EXPECT_NEAR(row[0], p + (q - p) * i / 10, 1e-12 * q);
    std::array<double, 6> v;
    if (lengths(outer ? RV_JCL_AF03 : RV_JCL_EF03, a, b, row[0], v) == 0) {
      ++solved;
      shortest = std::min(shortest, v[0] + v[1]);
      // The rows are compared exactly, since the table is expected to hold the very results of the
      // single service for the same radius.
      for (int k = 0; k < 6; ++k) EXPECT_EQ(row[k + 1], v[k]);
    } else {
      // A radius without a solution keeps its row: the radius stands in the first column and the
      // other six are 0, not the mark and not left untouched.
      for (int k = 1; k < 7; ++k) EXPECT_EQ(row[k], 0.0);
    }
  }
  EXPECT_EQ(o[2], solved);
  EXPECT_GT(solved, 0);
  EXPECT_EQ(o[3], shortest);
  if (!outer) {  // not read at all
    double again[77];
    ASSERT_EQ(RV_JCL_EF04(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &p, &q, again, &o[0], &o[1], &o[2], &o[3], nullptr,
                          nullptr),
              0);
    for (int i = 0; i < 77; ++i) EXPECT_EQ(again[i], table[i]);
  }
}

TEST(FilletServiceTables, LengthsOverJointRadius) {
  // The outer radii run from 160 to 2160 in steps of 200.
  checkTable(true, {0, 0, 100}, {320, 0, 150}, 160, 2160);
  // The inner radii run from 90 to 190 in steps of 10. The row for 90 lies below the smaller
  // radius of 100, so this table also has to hold a row without a solution.
  checkTable(false, {0, 0, 200}, {57, 76, 100}, 90, 190);
  // Failure: the table and the outputs stay as they were.
  Circle3 a{0, 0, 200}, b{400, 0, 100};
  double p = 110, q = 190, r = 0, s = 0, table[77];
  for (double& x : table) x = kServiceValuesMark;
  double o[4] = {kServiceValuesMark, kServiceValuesMark, kServiceValuesMark, kServiceValuesMark};
  EXPECT_EQ(RV_JCL_EF04(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &p, &q, table, &o[0], &o[1], &o[2], &o[3], &r, &s),
            -2);
  // The negative first radius gives -1 although the inner call before it gave -2 for the circles.
  // Both calls share one table and one set of outputs, which the checks below cover together.
  p = -1;
  EXPECT_EQ(RV_JCL_AF04(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &p, &q, table, &o[0], &o[1], &o[2], &o[3]), -1);
  for (double x : table) EXPECT_EQ(x, kServiceValuesMark);
  for (double x : o) EXPECT_EQ(x, kServiceValuesMark);
}

// --- Biclothoid between two tangents by its ratio ----------------------------------------------------------

TEST(FilletServiceBiclothoid, RatioFromTheFirstTangentsEnd) {
  struct Case {
    double delta, ratio;
  } cases[] = {{0.8, 1.5}, {-0.8, 0.5}, {1.6, 1.0}, {0.3, 2.0}};
  for (const Case& c : cases) {
    // The tangents meet at v. The first runs along u at 0.2 radians and the second along w, turned
    // from u by delta, so the sign of delta sets the turning side.
    const Pt v{40, 30}, u{std::cos(0.2), std::sin(0.2)}, w{std::cos(0.2 + c.delta), std::sin(0.2 + c.delta)};
    // The curve must start at q2, which lies 120 before the vertex. The other points only fix the
    // second line and the room on it, which ends 400 beyond the vertex.
    const Pt q1 = v - 300 * u, q2 = v - 120 * u, q3 = v + 10 * w, q4 = v + 400 * w;
    double q[8] = {q1.x, q1.y, q2.x, q2.y, q3.x, q3.y, q4.x, q4.y}, k = c.ratio, val[6], pt[8];
    ASSERT_EQ(RV_JCL_FB2(&q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &q[6], &q[7], &k, &val[0], &val[1], &val[2], &val[3],
                         &val[4], &val[5], &pt[0], &pt[1], &pt[2], &pt[3], &pt[4], &pt[5], &pt[6], &pt[7]),
              0)
        << c.delta;
    const double A1 = val[0], A2 = val[1], L1 = val[2], L2 = val[3];
    EXPECT_NEAR(L2 / L1, c.ratio, 1e-12);
    // Together the clothoids turn by the deflection: R = (L1 + L2) / (2 |delta|), A^2 = R L.
    const double R = (L1 + L2) / (2 * std::fabs(c.delta));
    EXPECT_NEAR(A1, std::sqrt(R * L1), 1e-9 * A1);
    EXPECT_NEAR(A2, std::sqrt(R * L2), 1e-9 * A2);
    EXPECT_NEAR(pt[0], q2.x, 1e-9);
    EXPECT_NEAR(pt[1], q2.y, 1e-9);
    EXPECT_EQ(pt[2], pt[4]);
    EXPECT_EQ(pt[3], pt[5]);
    // The last two values are the tangent lengths, with the second tangent's first: val[4] is
    // measured from the curve's end to the vertex and val[5] from its start.
    EXPECT_NEAR(val[5], 120, 1e-9);
    EXPECT_NEAR(val[4], dist({pt[6], pt[7]}, v), 1e-12);
    // Integrated from the start along the first tangent: M, then the end on the second tangent along it.
    const double sense = c.delta > 0 ? 1.0 : -1.0;
    State st;
    st.p = q2;
    st.theta = 0.2;
    const State m = run(st, sense / (R * L1), L1);
    // The first run hands its end curvature of sense / R on through m, so the second must lose
    // exactly that over L2, hence the opposite rate.
    const State e = run(m, -sense / (R * L2), L2);
    EXPECT_NEAR(m.p.x, pt[2], 1e-9);
    EXPECT_NEAR(m.p.y, pt[3], 1e-9);
    EXPECT_NEAR(e.p.x, pt[6], 1e-9);
    EXPECT_NEAR(e.p.y, pt[7], 1e-9);
    EXPECT_NEAR(e.theta, 0.2 + c.delta, 1e-12);
    // The cross product with w vanishes when the end lies on the second tangent's line. Together
    // with the heading above this makes the end tangent to it.
    EXPECT_NEAR((e.p.x - v.x) * w.y - (e.p.y - v.y) * w.x, 0.0, 1e-9);
  }
}

TEST(FilletServiceBiclothoid, ParallelTangentsOrMisplacedPointsWriteNothing) {
  // In the fourth row a ratio of 1 makes the figure symmetric, so it needs as much of the second
  // tangent as of the first, which is 10. The second tangent ends 5 beyond the vertex.
  struct Case {
    double q[8], ratio;
    int code;
  } cases[] = {{{0, 0, 10, 0, 20, 5, 30, 5}, 1, -2},      // parallel
               {{0, 0, 150, 0, 100, 0, 100, 50}, 1, -2},  // vertex behind Q2
               {{0, 0, 50, 0, 100, 80, 100, 50}, 1, -2},  // vertex beyond Q4
               {{0, 0, 90, 0, 100, 0, 100, 5}, 1, -2},    // no room on the second tangent
               {{0, 0, 50, 0, 100, 0, 100, 500}, 0, -1},  // ratio not positive
               {{0, 0, 0, 0, 100, 0, 100, 500}, 1, -1}};  // first tangent of no length
  for (const Case& c : cases) {
    double q[8], k = c.ratio, val[6], pt[8];
    std::copy(c.q, c.q + 8, q);
    for (double& x : val) x = kServiceValuesMark;
    for (double& x : pt) x = kServiceValuesMark;
    EXPECT_EQ(RV_JCL_FB2(&q[0], &q[1], &q[2], &q[3], &q[4], &q[5], &q[6], &q[7], &k, &val[0], &val[1], &val[2], &val[3],
                         &val[4], &val[5], &pt[0], &pt[1], &pt[2], &pt[3], &pt[4], &pt[5], &pt[6], &pt[7]),
              c.code);
    for (double x : val) EXPECT_EQ(x, kServiceValuesMark);
    for (double x : pt) EXPECT_EQ(x, kServiceValuesMark);
  }
}

// --- Missing arguments ---------------------------------------------------------------------------------------

TEST(FilletServiceArguments, NullPointersAreBadArguments) {
  // Typed null pointers keep the double and int arguments apart, as the calls through function
  // pointers need. Routines grouped in one loop must share a signature.
  double* n = nullptr;
  int* ni = nullptr;
  EXPECT_EQ(RV_JCL_F27(n, n, n, n, n, n, n, n, n), -1);
  EXPECT_EQ(RV_JCL_F31(n, n, n, n, n, n, n, n, n, n, n), -1);
  EXPECT_EQ(RV_JCL_F17(n, n, n, n, n, n, n, n, n, n), -1);
  EXPECT_EQ(RV_JCL_F40(n, n, n, n), -1);
  for (auto r : {RV_JCL_FRA1, RV_JCL_FRA2}) EXPECT_EQ(r(n, n, n, n, n, n), -1);
  for (auto r : {RV_JCL_AF01, RV_JCL_EF01}) EXPECT_EQ(r(n, n, n, n, n, n, n, n), -1);
  EXPECT_EQ(RV_JCL_EF02(n, n, n, n, n), -1);
  for (auto r : {RV_JCL_AF03, RV_JCL_EF03, RV_JCL_AF04}) EXPECT_EQ(r(n, n, n, n, n, n, n, n, n, n, n, n, n), -1);
  EXPECT_EQ(RV_JCL_EF04(n, n, n, n, n, n, n, n, n, n, n, n, n, n, n), -1);
  for (auto r : {RV_JCL_SF0, RV_JCL_UF0})
    EXPECT_EQ(r(n, n, n, n, n, n, n, ni, n, n, n, n, n, n, n, n, n, n, n, n, n, n), -1);
  for (auto r : {RV_JCL_SF1, RV_JCL_UF1}) EXPECT_EQ(r(n, n, n, n, n, n), -1);
  for (auto r : {RV_JCL_SF2, RV_JCL_UF2}) EXPECT_EQ(r(n, n, n, n, n, n, n, n, n, n, n), -1);
  for (auto r : {RV_JCL_SF3, RV_JCL_UF3}) EXPECT_EQ(r(n, n, n, n, n), -1);
  EXPECT_EQ(RV_JCL_FB2(n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n), -1);
  for (auto r : {RV_JCL_FA1, RV_JCL_FA2}) EXPECT_EQ(r(n, n, n, n), -1);
  for (auto r : {RV_JCL_A2F, RV_JCS_A2F}) EXPECT_EQ(r(n, n, n, n, n, ni, n, n, n, n, n, n, n, n, n, n, n), -1);
  // Inputs present, outputs missing.
  double a[3] = {0, 0, 200}, b[3] = {57, 76, 100}, rm = 150;
  // These inputs are a solvable inner case, so only the missing outputs can cause the refusal.
  EXPECT_EQ(RV_JCL_EF03(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &rm, n, n, n, n, n, n), -1);
  double v[3] = {200, 300, 100};
  EXPECT_EQ(RV_JCL_SF3(&v[0], &v[1], &v[2], n, n), -1);
}

// The joint-radius services agree with the transitions built by ratio and joint radius: both clothoids of
// one parameter have L2 / L1 = (k2 - km) / (k1 - km).
TEST(FilletServiceJoint, AgreesWithTheTransitionByRatioAndJointRadius) {
  struct Case {
    bool outer;
    Circle3 a, b;
    double rm;
  } cases[] = {{true, {0, 0, 100}, {270, 0, 150}, 1000},
               {true, {10, 20, 150}, {-250, 90, 100}, 600},
               {false, {0, 0, 200}, {57, 76, 100}, 150},
               {false, {0, 0, 100}, {20, 15, 130}, 120}};
  for (const Case& c : cases) {
    std::array<double, 6> o;
    ASSERT_EQ(lengths(c.outer ? RV_JCL_AF03 : RV_JCL_EF03, c.a, c.b, c.rm, o), 0) << c.outer << " " << c.rm;
    // This ratio is the one that belongs to equal parameters, so the routines that take a ratio
    // and a joint radius must find the same lengths. For 200 to 100 through 150 it is (1/300) /
    // (1/600) = 2.
    double a[3] = {c.a[0], c.a[1], c.a[2]}, b[3] = {c.b[0], c.b[1], c.b[2]}, ratio = o[1] / o[0], rm = c.rm;
    // Either choice code must give the same lengths, so the code may change the placing of the
    // transition but not its size.
    for (int choice : {1, 2}) {
      double s[7], t[7];
      ASSERT_EQ((c.outer ? RV_JCL_A7 : RV_JCL_E7)(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &ratio, &rm, &choice, &s[0],
                                                  &s[1], &s[2], &s[3], &s[4], &s[5], &s[6], &t[0], &t[1], &t[2], &t[3],
                                                  &t[4], &t[5], &t[6]),
                0);
      // Both clothoids come back as seven-value spiral blocks, in which index 2 is the length.
      EXPECT_NEAR(s[2], o[0], 1e-7 * o[0]);
      EXPECT_NEAR(t[2], o[1], 1e-7 * o[1]);
    }
  }
}

}  // namespace service_values_test
