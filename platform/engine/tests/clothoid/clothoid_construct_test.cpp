// Constructions of the clothoid routines: a spiral built from its own points gives back its values.
#include <gtest/gtest.h>

#include <cmath>

#include "spiral_values.h"

namespace engine_clothoid_construct_test {

// Takes a known spiral, works out its end point with pointAt, hands the construction routines only
// part of its values and expects the rest back. expectSameSpiral does the comparison, and fromEnds
// adapts a spiral to the routines that need both end radii. Later tests extend a spiral to its
// straight point or give it another length. A radius of 1e20 in magnitude means straight, and the
// sign of r1 gives the sense, positive for clockwise. Refusals come back as return codes: -1 for
// an unusable argument, -2 where no fitting spiral exists.
const double kPi = 3.14159265358979323846;

// Radii are compared as ratios, so one relative tolerance serves both 30 and 1e20, and a wrong
// sense gives -1 instead of 1 and fails. The offset is not compared.
void expectSameSpiral(const SpiralValues& got, const SpiralValues& want, double tol) {
  EXPECT_NEAR(got.r1 / want.r1, 1.0, tol) << got.r1 << " " << want.r1;
  EXPECT_NEAR(got.r2 / want.r2, 1.0, tol) << got.r2 << " " << want.r2;
  EXPECT_NEAR(got.len, want.len, tol * want.len);
  EXPECT_NEAR(got.bx, want.bx, tol * 100);
  EXPECT_NEAR(got.by, want.by, tol * 100);
  // The wanted direction may have any length but the result must be a unit vector: (-1, 1) is
  // expected back as about (-0.707, 0.707).
  double dl = std::hypot(want.dx, want.dy);
  EXPECT_NEAR(got.dx, want.dx / dl, tol);
  EXPECT_NEAR(got.dy, want.dy / dl, tol);
}

// From straight: p1, its direction and the end point.
TEST(ClothoidConstruct, FromStraightThroughAPoint) {
  const SpiralValues cases[] = {{1e20, 250.0, 40.0, 10, 20, 0.6, 0.8, 0},
                                {-1e20, 30.0, 45.0, -3, 1, 1, 0, 0},
                                {1e20, 20.0, 100.0, 0, 0, 0, -1, 0}};  // tangent turns 2.5 rad
  for (SpiralValues s : cases) {
    Xy e = pointAt(s, s.len);
    SpiralValues got;
    ASSERT_EQ(RV_JCL_R12(&s.bx, &s.by, &s.dx, &s.dy, &e.x, &e.y, RV_SPIRAL_ARGS7(got)), 0);
    expectSameSpiral(got, s, 1e-10);
    EXPECT_NEAR(distanceBetween(pointAt(got, got.len), e), 0.0, 1e-10);
  }
  // A point straight ahead or behind is no spiral.
  double x = 0, y = 0, dx = 1, dy = 0, ex = 10, ey = 0;
  SpiralValues got;
  EXPECT_EQ(RV_JCL_R12(&x, &y, &dx, &dy, &ex, &ey, RV_SPIRAL_ARGS7(got)), -2);
  ex = -10;
  // Slightly off the line on purpose: the refusal must also cover a point that is only nearly
  // straight behind.
  ey = 0.1;
  EXPECT_EQ(RV_JCL_R12(&x, &y, &dx, &dy, &ex, &ey, RV_SPIRAL_ARGS7(got)), -2);
}

struct EndsCase {
  SpiralValues s;
};

// Runs a routine on the two ends of s and returns its code unchecked, so refusals can be tested
// too. The routine takes the start radius as a magnitude and the sense apart, 1 for positive r1
// and 2 for negative, so r1 = -300 goes in as 300 with sense 2. r2 is passed as it stands and must
// be positive. Passing the routine as a pointer lets both A9 variants share this call.
int fromEnds(SpiralValues s,
             int (*routine)(double*, double*, double*, double*, double*, double*, int*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*),
             SpiralValues& got, double maxTurn = 0.0, double* turn = nullptr) {
  Xy e = pointAt(s, s.len);
  int sense = s.r1 > 0 ? 1 : 2;
  double r1 = std::fabs(s.r1), r2 = s.r2;
  double a = 0, t = 0, edx = 0, edy = 0, miss = 0;
  int rc =
      routine(&r1, &s.bx, &s.by, &r2, &e.x, &e.y, &sense, &maxTurn, &a, &t, &edx, &edy, &miss, RV_SPIRAL_ARGS7(got));
  if (turn) *turn = t;
  return rc;
}

TEST(ClothoidConstruct, FromEndsWithRadii) {
  const SpiralValues cases[] = {{1e20, 250.0, 40.0, 10, 20, 0.6, 0.8, 0},
                                {-300.0, 120.0, 80.0, 5, 7, 0, 1, 0},
                                {150.0, 600.0, 70.0, -40, 2, -1, 1, 0},
                                {-80.0, 1e20, 50.0, 0, 0, 1, 0, 0},
                                {90.0, 90.0, 60.0, 0, 0, 1, 0, 0}};  // an arc
  for (SpiralValues s : cases) {
    SpiralValues got;
    double turn = 0;
    ASSERT_EQ(fromEnds(s, RV_JCL_A9, got, 0.0, &turn), 0) << s.r1 << " " << s.r2;
    expectSameSpiral(got, s, 1e-10);
    // Curvature runs linearly, so the turn is the mean curvature times the length: for 300 to 120
    // over 80 it is (1/300 + 1/120) * 80 / 2 = 0.467 rad. A straight end counts as zero curvature.
    double k1 = std::fabs(s.r1) >= 1e19 ? 0 : 1 / std::fabs(s.r1);
    double k2 = s.r2 >= 1e19 ? 0 : 1 / s.r2;
    EXPECT_NEAR(turn, (k1 + k2) * s.len / 2, 1e-12);
  }
}

TEST(ClothoidConstruct, FromEndsRefusals) {
  SpiralValues s{1e20, 20.0, 100.0, 0, 0, 1, 0, 0};  // turns 2.5 rad
  SpiralValues got;
  // The limit is in radians: 2.5 fails against 2.0 and passes against 3.0. The default of 0 sets
  // no limit, as the spirals built with it do turn.
  EXPECT_EQ(fromEnds(s, RV_JCL_A9, got, 2.0), -2);  // more than the accepted turn
  EXPECT_EQ(fromEnds(s, RV_JCL_A9, got, 3.0), 0);
  SpiralValues straight{1e20, 1e20, 10.0, 0, 0, 1, 0, 0};
  EXPECT_EQ(fromEnds(straight, RV_JCL_A9, got), -2);
  // Ends too far apart for the radii: even half a circle of radius 10 spans only 20.
  double r1 = 10, r2 = 10, sx = 0, sy = 0, ex = 50, ey = 0, maxTurn = 0, a, t, edx, edy, miss;
  int sense = 1;
  EXPECT_EQ(RV_JCL_A9(&r1, &sx, &sy, &r2, &ex, &ey, &sense, &maxTurn, &a, &t, &edx, &edy, &miss, RV_SPIRAL_ARGS7(got)),
            -2);
  // The ends are still impossible, yet the code changes from -2 to -1: a bad sense is reported
  // ahead of the geometry.
  sense = 3;
  EXPECT_EQ(RV_JCL_A9(&r1, &sx, &sy, &r2, &ex, &ey, &sense, &maxTurn, &a, &t, &edx, &edy, &miss, RV_SPIRAL_ARGS7(got)),
            -1);
}

// The design range: from the straight point the tangent turns by at most a right angle (L <= A sqrt(pi)).
TEST(ClothoidConstruct, DesignRangeTwins) {
  SpiralValues inside{1e20, 100.0, 150.0, 0, 0, 1, 0, 0};  // tau = 0.75
  SpiralValues outside{1e20, 40.0, 150.0, 0, 0, 1, 0, 0};  // tau = 1.875 > pi / 2
  SpiralValues got;
  EXPECT_EQ(fromEnds(inside, RV_JCS_A9, got), 0);
  expectSameSpiral(got, inside, 1e-10);
  EXPECT_EQ(fromEnds(outside, RV_JCS_A9, got), -2);
  // The same ends succeed here, so the refusal above comes from the design range alone.
  EXPECT_EQ(fromEnds(outside, RV_JCL_A9, got), 0);
  SpiralValues arc{90.0, 90.0, 60.0, 0, 0, 1, 0, 0};
  // An arc has constant curvature and so no straight point to measure the range from. RV_JCL_A9
  // does accept this arc.
  EXPECT_EQ(fromEnds(arc, RV_JCS_A9, got), -2);
  // The 1.11 is twice the turn from the straight point to the tighter end, so a right angle
  // corresponds to pi.
  SpiralValues curved{-300.0, 120.0, 80.0, 5, 7, 0, 1, 0};  // 1/120^2 / (1/120 - 1/300)/80 = 1.11 <= pi
  Xy e = pointAt(curved, curved.len);
  ASSERT_EQ(RV_JCS_A11(&curved.bx, &curved.by, &e.x, &e.y, &curved.dx, &curved.dy, &curved.r1, RV_SPIRAL_ARGS7(got)),
            0);
  expectSameSpiral(got, curved, 1e-9);
}

// Here the start radius keeps its sign and no sense is passed; the end radius and the length must
// both be found from the end point. The fourth case turns (1/300 + 1/30) * 150 / 2 = 2.75 rad,
// well past the design range.
TEST(ClothoidConstruct, FromPointDirectionRadius) {
  const SpiralValues cases[] = {{-300.0, 120.0, 80.0, 5, 7, 0, 1, 0},
                                {150.0, 600.0, 70.0, -40, 2, -1, 1, 0},
                                {1e20, 250.0, 40.0, 10, 20, 0.6, 0.8, 0},
                                {-300.0, 30.0, 150.0, 0, 0, 1, 0, 0},
                                {-50.0, 1e20, 100.0, 0, 0, 1, 0, 0}};  // turning 2.75 rad; to straight
  for (SpiralValues s : cases) {
    Xy e = pointAt(s, s.len);
    SpiralValues got;
    ASSERT_EQ(RV_JCL_A11(&s.bx, &s.by, &e.x, &e.y, &s.dx, &s.dy, &s.r1, RV_SPIRAL_ARGS7(got)), 0) << s.r1;
    expectSameSpiral(got, s, 1e-9);
  }
}

TEST(ClothoidConstruct, FromPointDirectionRadiusRefusals) {
  // Turning left with radius 100 at the start, a point to the right needs an inflection: no spiral.
  double x = 0, y = 0, ex = 50, ey = -10, dx = 1, dy = 0, radius = -100.0;
  SpiralValues got;
  // Only a negative code is required, not a particular one.
  EXPECT_LT(RV_JCL_A11(&x, &y, &ex, &ey, &dx, &dy, &radius, RV_SPIRAL_ARGS7(got)), 0);
  // Outside the design range: from straight to radius 20 over 100 turns 2.5 rad.
  SpiralValues far{1e20, 20.0, 100.0, 0, 0, 1, 0, 0};
  Xy e = pointAt(far, far.len);
  // This must match the straight start of the spiral that produced the end point; it also stays in
  // force for the coincident points below.
  radius = 1e20;
  EXPECT_EQ(RV_JCL_A11(&far.bx, &far.by, &e.x, &e.y, &far.dx, &far.dy, &radius, RV_SPIRAL_ARGS7(got)), 0);
  EXPECT_EQ(RV_JCS_A11(&far.bx, &far.by, &e.x, &e.y, &far.dx, &far.dy, &radius, RV_SPIRAL_ARGS7(got)), -2);
  double zero = 0.0;
  EXPECT_EQ(RV_JCL_A11(&x, &y, &ex, &ey, &dx, &dy, &zero, RV_SPIRAL_ARGS7(got)), -1);
  EXPECT_EQ(RV_JCL_A11(&x, &y, &x, &y, &dx, &dy, &radius, RV_SPIRAL_ARGS7(got)), -1);
}

TEST(ClothoidRoutines, MissingArgumentsAreRefused) {
  SpiralValues s{1e20, 100.0, 50.0, 0, 0, 1, 0, 0};
  double d = 1, x = 0, y = 0;
  int flag = 0;
  // The null moves from call to call: a result, the first radius, a flag, the offset, then the
  // first radius to be written.
  EXPECT_EQ(RV_JCL_F12(RV_SPIRAL_ARGS(s), nullptr), -1);
  EXPECT_EQ(RV_JCL_F3(nullptr, &s.r2, &s.len, &s.bx, &s.by, &s.dx, &s.dy, &s.off, &d, &x, &y), -1);
  EXPECT_EQ(RV_JCL_F9(RV_SPIRAL_ARGS(s), &x, &y, &d, &d, &x, &y, nullptr, &x, &y, &flag), -1);
  EXPECT_EQ(RV_JCL_F15(&s.r1, &s.r2, &s.len, &s.bx, &s.by, &s.dx, &s.dy, nullptr), -1);
  EXPECT_EQ(RV_JCL_R12(&x, &y, &d, &d, &x, &y, nullptr, &d, &d, &d, &d, &d, &d), -1);
}

TEST(ClothoidFull, GrowingSpiralStartsAtItsStraightPoint) {
  // Curvature 1/200 to 1/100 over 50: rate 1e-4, A = 100, the straight point 50 before the start.
  SpiralValues s{200.0, 100.0, 50.0, 3, 4, 0, 1, 0};
  SpiralValues full;
  ASSERT_EQ(RV_JCL_F50(RV_SPIRAL_ARGS7(s), RV_SPIRAL_ARGS7(full)), 0);
  EXPECT_EQ(full.r1, 1e20);
  EXPECT_EQ(full.r2, 100.0);
  EXPECT_NEAR(full.len, 100.0, 1e-12);
  // The full spiral has a new base point, so the old start must turn up 50 along it.
  EXPECT_NEAR(distanceBetween(pointAt(full, 50.0), {3, 4}), 0.0, 1e-11);
  EXPECT_NEAR(distanceBetween(pointAt(full, 100.0), pointAt(s, 50.0)), 0.0, 1e-11);
  double a = 0, b = 0;
  ASSERT_EQ(RV_JCL_F49(RV_SPIRAL_ARGS7(s), &a, &b), 0);
  // b is the length at which the tangent has turned a right angle from the straight point, A
  // sqrt(pi) = 177.25 for A = 100. The start already lies 50 along, which leaves a = 127.25.
  EXPECT_NEAR(b, 100.0 * std::sqrt(kPi), 1e-11);
  EXPECT_NEAR(a, b - 50.0, 1e-11);
}

TEST(ClothoidFull, FallingSpiralEndsAtItsStraightPoint) {
  // Curvature falls from 1/100 to 1/200 over 50, a rate of 1e-4, so it reaches zero 100 from the
  // start. That is the full length, and also the a expected below.
  SpiralValues s{-100.0, 200.0, 50.0, 0, 0, 1, 0, 0};
  SpiralValues full;
  ASSERT_EQ(RV_JCL_F50(RV_SPIRAL_ARGS7(s), RV_SPIRAL_ARGS7(full)), 0);
  EXPECT_EQ(full.r1, -100.0);
  EXPECT_EQ(full.r2, 1e20);
  EXPECT_NEAR(full.len, 100.0, 1e-12);
  EXPECT_NEAR(radiusAt(full, 50.0), -200.0, 1e-9);
  double a = 0, b = 0;
  ASSERT_EQ(RV_JCL_F49(RV_SPIRAL_ARGS7(s), &a, &b), 0);
  EXPECT_NEAR(a, 100.0, 1e-12);
  // With equal radii the curvature never reaches zero, so there is no straight point to extend to.
  SpiralValues arc{100.0, 100.0, 50.0, 0, 0, 1, 0, 0};
  EXPECT_EQ(RV_JCL_F50(RV_SPIRAL_ARGS7(arc), RV_SPIRAL_ARGS7(full)), -2);
  EXPECT_EQ(RV_JCL_F49(RV_SPIRAL_ARGS7(arc), &a, &b), -2);
}

TEST(ClothoidRebuild, SameClothoidOtherLength) {
  SpiralValues s{1e20, 100.0, 50.0, 0, 0, 1, 0, 0};  // A^2 = 5000
  double length = 100.0, A = 0;
  SpiralValues got;
  ASSERT_EQ(RV_JCL_F48(RV_SPIRAL_ARGS7(s), &length, RV_SPIRAL_ARGS7(got), &A), 0);
  EXPECT_NEAR(A, std::sqrt(5000.0), 1e-12);
  EXPECT_EQ(got.r1, 1e20);
  // A^2 = R L stays fixed, so doubling the length to 100 halves the end radius: 5000 / 100 = 50.
  EXPECT_NEAR(got.r2, 50.0, 1e-12);
  EXPECT_EQ(got.len, 100.0);
  EXPECT_NEAR(distanceBetween(pointAt(got, 50.0), pointAt(s, 50.0)), 0.0, 1e-12);
  // A falling spiral cannot run past its straight point.
  SpiralValues falling{-100.0, 200.0, 50.0, 0, 0, 1, 0, 0};
  // The straight point lies 100 from the start, so 120 would need the curvature to change sign.
  length = 120.0;
  EXPECT_EQ(RV_JCL_F48(RV_SPIRAL_ARGS7(falling), &length, RV_SPIRAL_ARGS7(got), &A), -2);
  // A zero length is a bad argument, hence -1 and not the -2 for an unreachable length.
  length = 0.0;
  EXPECT_EQ(RV_JCL_F48(RV_SPIRAL_ARGS7(s), &length, RV_SPIRAL_ARGS7(got), &A), -1);
}

}  // namespace engine_clothoid_construct_test
