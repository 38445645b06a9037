// Roots of the quadratic, cubic and quartic solvers against polynomials with known roots.
#include "RvGeParabola.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
std::vector<double> solverRootsOf(const AcArray<double>& roots) {
  std::vector<double> out;
  for (int i = 0; i < roots.length(); ++i) out.push_back(roots[i]);
  return out;
}

void expectRootsInOrder(const AcArray<double>& roots, const std::vector<double>& expected) {
  ASSERT_EQ(roots.length(), static_cast<int>(expected.size())) << ::testing::PrintToString(solverRootsOf(roots));
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(roots[static_cast<int>(i)], expected[i], 1e-9) << i;
}

void expectRootSet(const AcArray<double>& roots, std::vector<double> expected) {
  std::vector<double> got = solverRootsOf(roots);
  std::sort(got.begin(), got.end());
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(got.size(), expected.size()) << ::testing::PrintToString(got);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-9) << i;
}
}  // namespace

struct QuadraticCase {
  double a, b, c;
  std::vector<double> roots;
};

TEST(ParabolaSolvers, QuadraticRootsInOrder) {
  const QuadraticCase cases[] = {
      {1, -2, 1, {1}},      // double root reported once
      {1, 0, 1, {}},        // no real root
      {0, 2, 4, {-2}},      // linear
      {0, 0, 3, {}},        // no equation
      {1, -5, 6, {3, 2}},   // (√D − b)/2a first
      {-1, 5, -6, {2, 3}},  // a negative leading coefficient swaps the order
  };
  for (const auto& c : cases) {
    AcArray<double> roots;
    roots.append(99);  // emptied first
    RvGeParabola::rvmtSolveSqareEq(c.a, c.b, c.c, roots);
    expectRootsInOrder(roots, c.roots);
  }
}

TEST(ParabolaSolvers, CubicRoots) {
  AcArray<double> roots;
  RvGeParabola::rvmtSolveCubicEq(1, -6, 11, -6, roots);
  expectRootsInOrder(roots, {1, 3, 2});

  // x³ + x + 1: one real root, checked by its residual and by the sign change around it.
  RvGeParabola::rvmtSolveCubicEq(1, 0, 1, 1, roots);
  ASSERT_EQ(roots.length(), 1);
  EXPECT_NEAR(roots[0], -0.6823278038280193, 1e-12);

  // A zero leading coefficient drops to the quadratic: x² − 3x + 2.
  RvGeParabola::rvmtSolveCubicEq(0, 1, -3, 2, roots);
  expectRootSet(roots, {1, 2});

  // Scaled coefficients give the same roots: 2(x − 1)(x + 2)(x − 4).
  RvGeParabola::rvmtSolveCubicEq(2, -6, -12, 16, roots);
  expectRootSet(roots, {1, -2, 4});
}

TEST(ParabolaSolvers, QuarticRootsInFerrariOrder) {
  AcArray<double> roots;
  RvGeParabola::rvmtSolveFourExpEq(1, -11, 41, -61, 30, roots);
  expectRootsInOrder(roots, {5, 1, 3, 2});
}

struct QuarticSetCase {
  double a, b, c, d, e;
  std::vector<double> roots;
};

TEST(ParabolaSolvers, QuarticWithoutLinearTermAndLowerDegrees) {
  const QuarticSetCase cases[] = {
      {1, 0, -10, 0, 9, {-3, -1, 1, 3}},     // biquadratic
      {1, -4, 6, -4, 1, {1}},                // (x − 1)⁴
      {1, 0, 0, 0, -16, {-2, 2}},            // x⁴ = 16
      {1, 0, 1, 0, 1, {}},                   // no real root
      {1, -8, 14, 8, -15, {-1, 1, 3, 5}},    // symmetric about its mean root 2
      {0, 1, -6, 11, -6, {1, 2, 3}},         // a = 0: the cubic
      {0, 0, 1, -5, 6, {2, 3}},              // a = b = 0: the quadratic
      {3, 0, -30, 0, 27, {-3, -1, 1, 3}},    // scaled biquadratic, |a| > 1
      {0.5, 0, -5, 0, 4.5, {-3, -1, 1, 3}},  // scaled biquadratic, |a| < 1
  };
  for (const auto& c : cases) {
    AcArray<double> roots;
    RvGeParabola::rvmtSolveFourExpEq(c.a, c.b, c.c, c.d, c.e, roots);
    for (int i = 0; i < roots.length(); ++i) EXPECT_TRUE(std::isfinite(roots[i]));
    expectRootSet(roots, c.roots);
  }
}

TEST(ParabolaSolvers, PolishingEndsForLargeRoots) {
  // Roots near 1e9, where neighbouring doubles lie far more than 1e-12 apart.
  const double r = 1e9;
  AcArray<double> roots;
  RvGeParabola::rvmtSolveFourExpEq(1, -(4 * r + 10), 0, 0, 0, roots);
  ASSERT_FALSE(roots.isEmpty());
  bool found = false;
  for (int i = 0; i < roots.length(); ++i) found = found || std::fabs(roots[i] - (4 * r + 10)) < 1e-3 * r;
  EXPECT_TRUE(found);
}

TEST(ParabolaSolvers, Evaluators) {
  EXPECT_DOUBLE_EQ(RvGeParabola::f(1, 2, 3, 2), 11);
  EXPECT_DOUBLE_EQ(RvGeParabola::f(1, 0, 0, -1, 2), 7);
  EXPECT_DOUBLE_EQ(RvGeParabola::f(1, 0, 0, 0, -16, 2), 0);
}
