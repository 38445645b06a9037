// S and U transitions between two circles computed by the engine: the first clothoid starts on the first
// circle with its curvature, the two clothoids meet with position, direction and curvature 0 in common,
// and the second ends on the second circle with its curvature; A^2 = R L for each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "RvNumericsEngine.h"
#include "transition_support.h"

namespace engine_transition_circles_test {

using namespace transition_test;

using Routine = std::function<int(double* a, double* b, double* value, int* choice, Block& s, Block& t)>;

#define RV_BLOCK(b) &b.r1, &b.r2, &b.len, &b.bx, &b.by, &b.dx, &b.dy
Routine inOrder(decltype(&RV_JCL_S1) r) {
  return [r](double* a, double* b, double* v, int* c, Block& s, Block& t) {
    return r(&a[0], &a[1], &a[2], v, &b[0], &b[1], &b[2], c, RV_BLOCK(s), RV_BLOCK(t));
  };
}
Routine outOrder(decltype(&RV_JCL_S2) r) {
  return [r](double* a, double* b, double* v, int* c, Block& s, Block& t) {
    return r(&a[0], &a[1], &a[2], &b[0], &b[1], &b[2], v, c, RV_BLOCK(s), RV_BLOCK(t));
  };
}

struct Case {
  const char* name;
  Routine routine;
  bool sShape;
  int given;  // 1 entry length, 2 exit length, 3 ratio
  double a[3], b[3], value;
  int choice;
};

class TwoClothoidTransition : public ::testing::TestWithParam<Case> {};

TEST_P(TwoClothoidTransition, JointsContinuous) {
  Case c = GetParam();
  Block s, t;
  ASSERT_EQ(c.routine(c.a, c.b, &c.value, &c.choice, s, t), 0) << c.name;
  const V A{c.a[0], c.a[1]}, B{c.b[0], c.b[1]};
  const double R1 = c.a[2], R2 = c.b[2];
  // On the first circle with its curvature, in the chosen sense.
  EXPECT_NEAR(std::fabs(s.k(0)), 1.0 / R1, 1e-12);
  EXPECT_EQ(s.k(0) > 0, c.choice == 1);
  EXPECT_NEAR(norm(s.centre(0) - A), 0.0, 1e-9);
  EXPECT_NEAR(norm(s.point(0) - A), R1, 1e-9);
  // The joint: same point, same direction, curvature 0 on both sides.
  EXPECT_NEAR(norm(s.point(s.len) - V{t.bx, t.by}), 0.0, 1e-9);
  EXPECT_NEAR(norm(s.dir(s.len) - t.dir(0)), 0.0, 1e-12);
  EXPECT_NEAR(s.k(s.len), 0.0, 1e-15);
  EXPECT_NEAR(t.k(0), 0.0, 1e-15);
  // On the second circle with its curvature: of the other sign for S, the same for U.
  EXPECT_NEAR(std::fabs(t.k(t.len)), 1.0 / R2, 1e-12);
  EXPECT_EQ((t.k(t.len) > 0) == (s.k(0) > 0), !c.sShape);
  EXPECT_NEAR(norm(t.centre(t.len) - B), 0.0, 1e-9);
  EXPECT_NEAR(norm(t.point(t.len) - B), R2, 1e-9);
  // The given value.
  if (c.given == 1) { EXPECT_NEAR(s.len, c.value, 1e-12); }
  if (c.given == 2) { EXPECT_NEAR(t.len, c.value, 1e-12); }
  if (c.given == 3) { EXPECT_NEAR(t.len / s.len, c.value, 1e-12); }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoClothoidTransition,
    ::testing::Values(Case{"S1", inOrder(&RV_JCL_S1), true, 1, {0, 0, 100}, {210, 40, 80}, 50, 1},
                      Case{"S1 clockwise", inOrder(&RV_JCL_S1), true, 1, {0, 0, 100}, {210, 40, 80}, 50, 2},
                      Case{"S2", outOrder(&RV_JCL_S2), true, 2, {-20, 5, 60}, {150, -90, 120}, 40, 1},
                      Case{"S3", outOrder(&RV_JCL_S3), true, 3, {0, 0, 100}, {190, 80, 80}, 1.5, 2},
                      Case{"U1", inOrder(&RV_JCL_U1), false, 1, {0, 0, 100}, {70, 10, 50}, 40, 1},
                      Case{"U2", outOrder(&RV_JCL_U2), false, 2, {0, 0, 100}, {-70, 10, 50}, 30, 2},
                      Case{"U3", outOrder(&RV_JCL_U3), false, 3, {0, 0, 100}, {70, 10, 50}, 0.5, 1}));

// Hand-worked symmetric S: R1 = R2 = R and L1 = L2 = L put the centres symmetric about the inflection
// point, each at (x_m, R + p) from it, with the shift p and x_m from their series.
TEST(STransition, SymmetricCaseFromTheShiftSeries) {
  const double R = 100, L = 50;
  const double p =
      L * L / (24 * R) - std::pow(L, 4) / (2688 * std::pow(R, 3)) + std::pow(L, 6) / (506880 * std::pow(R, 5));
  const double xm = L / 2 - std::pow(L, 3) / (240 * R * R) + std::pow(L, 5) / (34560 * std::pow(R, 4));
  const double D = 2 * std::hypot(xm, R + p);
  double a[3] = {0, 0, R}, b[3] = {D, 0, R}, value = L;
  int choice = 1;
  Block s, t;
  ASSERT_EQ(inOrder(&RV_JCL_S1)(a, b, &value, &choice, s, t), 0);
  EXPECT_NEAR(t.len, L, 1e-6);
  EXPECT_NEAR(t.bx, D / 2, 1e-6);  // the inflection point midway
  EXPECT_NEAR(t.by, 0.0, 1e-6);
  EXPECT_NEAR(std::sqrt(R * s.len) * std::sqrt(R * s.len), R * L, 1e-9);
}

TEST(STransition, ImpossibleOrBadRequestsFailAndTouchNothing) {
  struct Bad {
    double a[3], b[3], value;
    int choice, code;
  } cases[] = {
      {{0, 0, 100}, {120, 0, 80}, 50, 1, -2},    // circles overlap: no S
      {{0, 0, 100}, {0, 0, 80}, 50, 1, -2},      // same centre
      {{0, 0, 100}, {210, 40, 80}, 50, 3, -1},   // choice neither 1 nor 2
      {{0, 0, 100}, {210, 40, 80}, 0, 1, -1},    // length 0
      {{0, 0, 0}, {210, 40, 80}, 50, 1, -1},     // radius 0
      {{0, 0, 100}, {210, 40, 80}, 400, 1, -2},  // entry clothoid beyond a right angle
  };
  for (Bad& c : cases) {
    Block s{7, 7, 7, 7, 7, 7, 7}, t{7, 7, 7, 7, 7, 7, 7};
    EXPECT_EQ(inOrder(&RV_JCL_S1)(c.a, c.b, &c.value, &c.choice, s, t), c.code);
    EXPECT_EQ(s.r1, 7);
    EXPECT_EQ(t.len, 7);
  }
}

}  // namespace engine_transition_circles_test
