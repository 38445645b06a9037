// Common tangents of two circles computed by the engine: each segment runs from a point of the first
// circle to a point of the second and is perpendicular to both radii there; hand-worked cases exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RvNumericsEngine.h"

namespace common_tangent_tests {

constexpr double kCommonTangentTol = 1e-10;

struct Circle {
  double x, y, r;
};

struct Result {
  int code = 99;
  int count = -7;
  double records[40] = {};
};

Result tangents(Circle a, Circle b) {
  Result out;
  double tolerance = 1e-10;
  out.code = RV_JCL_RR4(&a.x, &a.y, &a.r, &b.x, &b.y, &b.r, &tolerance, out.records, &out.count);
  return out;
}

// Every reported segment touches both circles; returns the number of outer ones (centres on one side).
int checkTouching(const Result& res, Circle a, Circle b) {
  int outer = 0;
  for (int i = 0; i < res.count; ++i) {
    const double* s = res.records + 4 * i;
    EXPECT_NEAR(std::hypot(s[0] - a.x, s[1] - a.y), a.r, kCommonTangentTol) << i;
    EXPECT_NEAR(std::hypot(s[2] - b.x, s[3] - b.y), b.r, kCommonTangentTol) << i;
    double ux = s[2] - s[0], uy = s[3] - s[1];
    const double len = std::hypot(ux, uy);
    if (len > kCommonTangentTol) {
      ux /= len;
      uy /= len;
      EXPECT_NEAR(ux * (s[0] - a.x) + uy * (s[1] - a.y), 0.0, kCommonTangentTol) << i;
      EXPECT_NEAR(ux * (s[2] - b.x) + uy * (s[3] - b.y), 0.0, kCommonTangentTol) << i;
      const double sideA = ux * (a.y - s[1]) - uy * (a.x - s[0]);
      const double sideB = ux * (b.y - s[1]) - uy * (b.x - s[0]);
      if (sideA * sideB > 0) ++outer;
    }
  }
  return outer;
}

TEST(CommonTangents, TwoUnitCirclesFourApartGiveTheHandWorkedLines) {
  const Result res = tangents({0, 0, 1}, {4, 0, 1});
  ASSERT_EQ(res.code, 0);
  ASSERT_EQ(res.count, 4);
  // Outer: y = 1 and y = -1; inner: through (2, 0) at 30 degrees, touching at (0.5, +-sqrt(3)/2).
  const double h = std::sqrt(3.0) / 2;
  const double expected[4][4] = {{0, -1, 4, -1}, {0, 1, 4, 1}, {0.5, -h, 3.5, h}, {0.5, h, 3.5, -h}};
  for (const auto& e : expected) {
    bool found = false;
    for (int i = 0; i < 4; ++i) {
      const double* s = res.records + 4 * i;
      if (std::fabs(s[0] - e[0]) < kCommonTangentTol && std::fabs(s[1] - e[1]) < kCommonTangentTol &&
          std::fabs(s[2] - e[2]) < kCommonTangentTol && std::fabs(s[3] - e[3]) < kCommonTangentTol)
        found = true;
    }
    EXPECT_TRUE(found) << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
  }
  // The outer pair first.
  EXPECT_NEAR(std::fabs(res.records[1]), 1.0, kCommonTangentTol);
  EXPECT_NEAR(std::fabs(res.records[5]), 1.0, kCommonTangentTol);
}

TEST(CommonTangents, EveryPositionOfTwoCirclesGivesItsNumberOfTangents) {
  struct Case {
    Circle a, b;
    int count, outer;
  };
  const Case cases[] = {
      {{0, 0, 3}, {10, 0, 2}, 4, 2},     // apart
      {{1, -2, 3}, {-4, 7, 1.5}, 4, 2},  // apart, oblique
      {{0, 0, 3}, {5, 0, 2}, 3, 2},      // touching from outside: one inner tangent, of length 0
      {{0, 0, 3}, {4, 0, 3}, 2, 2},      // overlapping
      {{0, 0, 5}, {0, 3, 2}, 1, 0},      // touching from inside: one tangent of length 0
  };
  for (const Case& c : cases) {
    const Result res = tangents(c.a, c.b);
    EXPECT_EQ(res.code, 0);
    ASSERT_EQ(res.count, c.count) << c.a.x << " " << c.b.x;
    EXPECT_EQ(checkTouching(res, c.a, c.b), c.outer);
  }
}

TEST(CommonTangents, NestedConcentricOrBadCirclesGiveNone) {
  const Result nested = tangents({0, 0, 5}, {1, 0, 1});
  EXPECT_EQ(nested.code, -2);
  EXPECT_EQ(nested.count, 0);
  const Result concentric = tangents({2, 2, 5}, {2, 2, 1});
  EXPECT_EQ(concentric.code, -2);
  EXPECT_EQ(concentric.count, 0);
  for (Circle bad : {Circle{0, 0, 0}, Circle{0, 0, -1}, Circle{NAN, 0, 1}}) {
    const Result res = tangents(bad, {9, 0, 1});
    EXPECT_EQ(res.code, -1);
    EXPECT_EQ(res.count, -7);  // nothing written
  }
}

}  // namespace common_tangent_tests
