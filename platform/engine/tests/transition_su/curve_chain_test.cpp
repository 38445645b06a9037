// Clothoid, clothoid, arc, clothoid, clothoid between two circles (RV_JCL_SS1, RV_JCL_UU1). The values
// are the four clothoid lengths around the middle arc and its radius (L1, L2, Rm, L3, L4); the middle arc
// turns as the second circle and its length is solved. Each case is built forward by the test with a known
// arc length; the routine, given the circles and the five values, must find that arc again, with every
// joint continuous in position, direction and curvature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RvNumericsEngine.h"
#include "su_support.h"

namespace engine_curve_chain_test {

using namespace su_test;
using transition_test::dot;
using transition_test::norm;

constexpr double kPi = 3.14159265358979323846;

struct Out {
  Block s[4];
  double sx = 0, sy = 0, ex = 0, ey = 0, rho = 0, lambda = 0;
};
#define RV_BLOCK(b) &b.r1, &b.r2, &b.len, &b.bx, &b.by, &b.dx, &b.dy
#define RV_OUT(o) \
  RV_BLOCK(o.s[0]), RV_BLOCK(o.s[1]), RV_BLOCK(o.s[2]), RV_BLOCK(o.s[3]), &o.sx, &o.sy, &o.ex, &o.ey, &o.rho, &o.lambda

using Routine = decltype(&RV_JCL_SS1);

int call(Routine r, double* a, double* b, double* d, int choice, Out& o) {
  return r(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], &d[0], &d[1], &d[2], &d[3], &d[4], &choice, RV_OUT(o));
}

struct Case {
  const char* name;
  Routine routine;
  bool sShape;
  double r1, l1, l2, rm, arc, l3, l4, r2;
  int choice;
};

class CurveChain : public ::testing::TestWithParam<Case> {};

TEST_P(CurveChain, SolvesTheChainItWasBuiltFrom) {
  const Case c = GetParam();
  const bool ccw = c.choice == 1;
  const double k1 = (ccw ? 1 : -1) / c.r1;
  const bool secondCcw = c.sShape ? !ccw : ccw;
  const double k2 = (secondCcw ? 1 : -1) / c.r2, km = (secondCcw ? 1 : -1) / c.rm;
  const std::vector<Pose> built = walk({{k1, 0, c.l1}, {0, km, c.l2}, {km, km, c.arc}, {km, 0, c.l3}, {0, k2, c.l4}});
  const V A = centreOf(built[0], k1), B = centreOf(built[5], k2);
  double a[3] = {A.x, A.y, c.r1}, b[3] = {B.x, B.y, c.r2}, d[5] = {c.l1, c.l2, c.rm, c.l3, c.l4};
  Out o;
  ASSERT_EQ(call(c.routine, a, b, d, c.choice, o), 0);

  // Given lengths and the solved arc.
  EXPECT_NEAR(o.s[0].len, c.l1, 1e-12);
  EXPECT_NEAR(o.s[1].len, c.l2, 1e-12);
  EXPECT_NEAR(o.s[2].len, c.l3, 1e-12);
  EXPECT_NEAR(o.s[3].len, c.l4, 1e-12);
  EXPECT_NEAR(o.lambda, c.arc, 1e-8);
  // Signed radius positive clockwise.
  EXPECT_NEAR(o.rho, secondCcw ? -c.rm : c.rm, 1e-12);
  // The placement: the chain starts where it was built.
  EXPECT_NEAR(norm(V{o.s[0].bx, o.s[0].by} - built[0].p), 0.0, 1e-8);
  EXPECT_NEAR(norm(V{o.sx, o.sy} - built[2].p), 0.0, 1e-8);
  EXPECT_NEAR(norm(V{o.ex, o.ey} - built[3].p), 0.0, 1e-8);

  // Contact with both circles, and continuity through the clothoids' straight points.
  expectStartsOn(o.s[0], A, c.r1, ccw);
  expectEndsOn(o.s[3], B, c.r2, secondCcw);
  expectJoint(o.s[0], o.s[1]);
  expectJoint(o.s[2], o.s[3]);
  EXPECT_NEAR(o.s[0].k(o.s[0].len), 0.0, 1e-15);
  EXPECT_NEAR(o.s[3].k(0), 0.0, 1e-15);
  // The middle arc: from the second clothoid's end with its curvature, along the circle of radius Rm about
  // its centre, to the third clothoid's start.
  const V arcStart{o.sx, o.sy}, arcEnd{o.ex, o.ey};
  EXPECT_NEAR(norm(o.s[1].point(o.s[1].len) - arcStart), 0.0, 1e-10);
  EXPECT_NEAR(norm(V{o.s[2].bx, o.s[2].by} - arcEnd), 0.0, 1e-12);
  EXPECT_NEAR(std::fabs(o.s[1].k(o.s[1].len)), 1.0 / c.rm, 1e-12);
  EXPECT_NEAR(std::fabs(o.s[2].k(0)), 1.0 / c.rm, 1e-12);
  const V centre = o.s[1].centre(o.s[1].len);
  EXPECT_NEAR(norm(o.s[2].centre(0) - centre), 0.0, 1e-10);
  // The arc's end is its start turned about the centre by lambda / Rm in the arc's sense.
  const double turn = (secondCcw ? 1 : -1) * o.lambda / c.rm;
  const V r = arcStart - centre;
  const V end =
      add(centre, V{r.x * std::cos(turn) - r.y * std::sin(turn), r.x * std::sin(turn) + r.y * std::cos(turn)});
  EXPECT_NEAR(norm(end - arcEnd), 0.0, 1e-10);
  // And the third clothoid starts along the arc's end tangent.
  const double endAngle = std::atan2(o.s[1].dir(o.s[1].len).y, o.s[1].dir(o.s[1].len).x) + turn;
  EXPECT_NEAR(norm(o.s[2].dir(0) - unitAt(endAngle)), 0.0, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveChain,
    ::testing::Values(Case{"SS1", &RV_JCL_SS1, true, 100, 40, 50, 150, 60, 45, 30, 80, 1},
                      Case{"SS1_clockwise", &RV_JCL_SS1, true, 100, 40, 50, 150, 60, 45, 30, 80, 2},
                      Case{"SS1_long_arc", &RV_JCL_SS1, true, 300, 80, 30, 60, 150, 20, 120, 250, 1},
                      Case{"UU1", &RV_JCL_UU1, false, 100, 40, 50, 150, 60, 45, 30, 80, 1},
                      Case{"UU1_clockwise", &RV_JCL_UU1, false, 200, 100, 20, 90, 30, 60, 70, 120, 2},
                      Case{"UU1_short_clothoids", &RV_JCL_UU1, false, 50, 5, 8, 400, 200, 10, 4, 70, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Mirror symmetry: for UU1 with equal radii, equal outer and equal inner lengths, the chain is symmetric
// about the perpendicular bisector of the centres: the middle arc's ends lie equally far from the nearer
// centre, the chain's ends likewise, and the clothoids' lengths pair up. The circles come from a chain
// built forward with those lengths.
TEST(CurveChainSymmetry, SymmetricDataGiveASymmetricChain) {
  const double r = 100, rm = 200, l1 = 60, l2 = 40;
  const std::vector<Pose> built =
      walk({{0.01, 0, l1}, {0, 1 / rm, l2}, {1 / rm, 1 / rm, 90}, {1 / rm, 0, l2}, {0, 1 / r, l1}});
  const V A = centreOf(built[0], 1 / r), B = centreOf(built[5], 1 / r);
  double a[3] = {A.x, A.y, r}, b[3] = {B.x, B.y, r}, d[5] = {l1, l2, rm, l2, l1};
  Out o;
  ASSERT_EQ(call(&RV_JCL_UU1, a, b, d, 1, o), 0);
  EXPECT_NEAR(norm(V{o.sx, o.sy} - A), norm(V{o.ex, o.ey} - B), 1e-10);
  EXPECT_NEAR(norm(V{o.sx, o.sy} - B), norm(V{o.ex, o.ey} - A), 1e-10);
  EXPECT_NEAR(norm(V{o.s[0].bx, o.s[0].by} - B), norm(o.s[3].point(o.s[3].len) - A), 1e-10);
  EXPECT_NEAR(o.lambda, 90, 1e-8);
}

TEST(CurveChainFailures, ImpossibleOrBadRequestsTouchNothing) {
  struct Bad {
    const char* what;
    Routine routine;
    double a[3], b[3], d[5];
    int choice, code;
  } cases[] = {
      {"same centre", &RV_JCL_SS1, {0, 0, 100}, {0, 0, 80}, {40, 50, 150, 45, 30}, 1, -2},
      {"circles too far apart for any arc", &RV_JCL_UU1, {0, 0, 100}, {5000, 0, 80}, {40, 50, 150, 45, 30}, 1, -2},
      {"clothoid beyond a right angle of the middle arc",
       &RV_JCL_SS1,
       {0, 0, 100},
       {400, 0, 80},
       {40, 500, 150, 45, 30},
       1,
       -2},
      {"clothoid beyond a right angle of the first circle",
       &RV_JCL_UU1,
       {0, 0, 100},
       {400, 0, 80},
       {400, 50, 150, 45, 30},
       2,
       -2},
      {"middle radius 0", &RV_JCL_SS1, {0, 0, 100}, {400, 0, 80}, {40, 50, 0, 45, 30}, 1, -1},
      {"length 0", &RV_JCL_UU1, {0, 0, 100}, {400, 0, 80}, {40, 50, 150, 0, 30}, 1, -1},
      {"choice 0", &RV_JCL_SS1, {0, 0, 100}, {400, 0, 80}, {40, 50, 150, 45, 30}, 0, -1},
      {"radius not a number", &RV_JCL_UU1, {0, 0, 100}, {400, 0, std::nan("")}, {40, 50, 150, 45, 30}, 1, -1},
  };
  for (Bad& c : cases) {
    Out o;
    for (Block& s : o.s) s = {7, 7, 7, 7, 7, 7, 7};
    o.sx = o.sy = o.ex = o.ey = o.rho = o.lambda = 7;
    EXPECT_EQ(call(c.routine, c.a, c.b, c.d, c.choice, o), c.code) << c.what;
    for (const Block& s : o.s)
      for (double v : {s.r1, s.r2, s.len, s.bx, s.by, s.dx, s.dy}) EXPECT_EQ(v, 7.0) << c.what;
    for (double v : {o.sx, o.sy, o.ex, o.ey, o.rho, o.lambda}) EXPECT_EQ(v, 7.0) << c.what;
  }
}

}  // namespace engine_curve_chain_test
