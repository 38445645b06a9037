// The R-series routines: the clothoid from straight at a point and direction through an end point and the
// clothoid inscribed in a triangle, checked for continuity against an independently evaluated clothoid,
// and the lengths service on two values, whose meaning is not stated, which answers -1 and writes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "../transition/transition_support.h"
#include "RvNumericsEngine.h"

namespace engine_rseries_test {

using transition_test::Block;
using transition_test::cross;
using transition_test::dot;
using transition_test::norm;
using transition_test::V;

#define RV_BLOCK(b) &b.r1, &b.r2, &b.len, &b.bx, &b.by, &b.dx, &b.dy

// Clothoids from straight, given by A and the end radius R (so L = A^2 / R): the end point of each is
// the target handed to the routine.
struct Generator {
  double a, r;  // parameter and end radius
  int sense;    // +1 counter-clockwise
  double bx, by, angle;
};

TEST(RSeries, ClothoidFromStraightMeetsTheEndPointWithContinuity) {
  const Generator gens[] = {{100, 250, -1, 10, 20, 0.9272952180016122},
                            {36.742346141747674, 30, 1, -3, 1, 0},
                            {44.721359549995796, 20, -1, 0, 0, -1.5707963267948966}};
  for (const Generator& g : gens) {
    SCOPED_TRACE(g.a);
    Block gen;
    gen.r1 = g.sense > 0 ? -1e20 : 1e20;
    gen.r2 = g.r;
    gen.len = g.a * g.a / g.r;
    gen.bx = g.bx;
    gen.by = g.by;
    gen.dx = std::cos(g.angle);
    gen.dy = std::sin(g.angle);
    const V end = gen.point(gen.len);

    double p1x = g.bx, p1y = g.by, dx = gen.dx, dy = gen.dy, p2x = end.x, p2y = end.y;
    Block got;
    ASSERT_EQ(RV_JCL_R12(&p1x, &p1y, &dx, &dy, &p2x, &p2y, RV_BLOCK(got)), 0);

    // Starts at P1, along the direction, with zero curvature.
    EXPECT_NEAR(got.bx, g.bx, 1e-10);
    EXPECT_NEAR(got.by, g.by, 1e-10);
    EXPECT_NEAR(cross(V{got.dx, got.dy}, V{dx, dy}), 0.0, 1e-10);
    EXPECT_GT(dot(V{got.dx, got.dy}, V{dx, dy}), 0.0);
    EXPECT_TRUE(Block::straight(got.r1));
    EXPECT_NEAR(got.k(0), 0.0, 1e-15);

    // A^2 = R L.
    EXPECT_NEAR(std::fabs(got.r2) * got.len, g.a * g.a, 1e-8 * g.a * g.a);

    // Ends at P2 with the generating clothoid's direction and curvature, turning the same way.
    const V reached = got.point(got.len);
    EXPECT_NEAR(norm(reached - end), 0.0, 1e-9);
    EXPECT_NEAR(cross(got.dir(got.len), gen.dir(gen.len)), 0.0, 1e-10);
    EXPECT_NEAR(got.k(got.len), gen.k(gen.len), 1e-12);
    EXPECT_NEAR(std::fabs(got.k(got.len)), 1.0 / g.r, 1e-12);
    EXPECT_EQ(got.sense(), g.sense);

    // The tangent turns by L / (2 R) = L^2 / (2 A^2).
    const V from{got.dx, got.dy}, to = got.dir(got.len);
    const double turn = std::atan2(cross(from, to), dot(from, to));
    EXPECT_NEAR(std::fabs(turn), gen.len / (2 * g.r), 1e-10);
  }
}

// The triangle of a clothoid from straight: its start, the crossing of its start and end tangents, and a
// point 5 beyond its end along the end tangent.
struct Triangle {
  V p1, p2, p3, end;
};
Triangle triangleOf(const Block& gen) {
  const V p1{gen.bx, gen.by}, u1{gen.dx, gen.dy};
  const V end = gen.point(gen.len), d = gen.dir(gen.len);
  const double lambda = cross(end - p1, d) / cross(u1, d);
  return {p1, {p1.x + lambda * u1.x, p1.y + lambda * u1.y}, {end.x + 5 * d.x, end.y + 5 * d.y}, end};
}

Block generated(double a, double r, int sense, double bx, double by, double angle) {
  Block g;
  g.r1 = sense > 0 ? -1e20 : 1e20;
  g.r2 = r;
  g.len = a * a / r;
  g.bx = bx;
  g.by = by;
  g.dx = std::cos(angle);
  g.dy = std::sin(angle);
  return g;
}

TEST(RSeries, ClothoidFromTriangleTouchesBothSides) {
  // Turns L / (2 R): 0.08, 0.75, 1.25 (the fixed twin refuses more than a right angle) and 2.5 radians.
  const struct {
    Block gen;
    bool fixedAccepts;
  } rows[] = {{generated(100, 250, -1, 10, 20, 0.9272952180016122), true},
              {generated(36.742346141747674, 30, 1, -3, 1, 0), true},
              {generated(50, 20, 1, 5, -7, 2.0), false},
              {generated(44.721359549995796, 20, -1, 0, 0, -1.5707963267948966), false}};
  for (const auto& row : rows) {
    const Block& gen = row.gen;
    SCOPED_TRACE(gen.len);
    const Triangle t = triangleOf(gen);
    for (bool fixed : {false, true}) {
      double in[6] = {t.p1.x, t.p1.y, t.p2.x, t.p2.y, t.p3.x, t.p3.y};
      Block got;
      const int code = fixed ? RV_JCS_A10(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], RV_BLOCK(got))
                             : RV_JCL_A10(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], RV_BLOCK(got));
      if (fixed && !row.fixedAccepts) {
        EXPECT_EQ(code, -2);
        EXPECT_EQ(got.len, 0);  // nothing written
        continue;
      }
      ASSERT_EQ(code, 0) << fixed;
      // From straight at p1 along p1 -> p2.
      EXPECT_TRUE(Block::straight(got.r1));
      EXPECT_NEAR(got.bx, t.p1.x, 1e-10);
      EXPECT_NEAR(got.by, t.p1.y, 1e-10);
      EXPECT_NEAR(got.dx, gen.dx, 1e-12);
      EXPECT_NEAR(got.dy, gen.dy, 1e-12);
      // The generating clothoid: its radius and length, so A^2 = R L.
      EXPECT_NEAR(got.r2, gen.r2, 1e-9 * gen.r2);
      EXPECT_NEAR(got.len, gen.len, 1e-9 * gen.len);
      EXPECT_NEAR(got.r2 * got.len, gen.r2 * gen.len, 1e-8 * gen.r2 * gen.len);
      // Ends on the second side, tangent to it, with the curvature 1 / R and the same sense.
      const V e = got.point(got.len);
      EXPECT_NEAR(norm(e - t.end), 0.0, 1e-8);
      const V side = t.p3 - t.p2;
      EXPECT_NEAR(cross(e - t.p2, side) / norm(side), 0.0, 1e-8);
      EXPECT_NEAR(cross(got.dir(got.len), side) / norm(side), 0.0, 1e-10);
      EXPECT_GT(dot(got.dir(got.len), side), 0.0);
      EXPECT_NEAR(got.k(got.len), gen.k(gen.len), 1e-12);
      EXPECT_EQ(got.sense(), gen.sense());
    }
  }
}

TEST(RSeries, ClothoidFromTriangleRejectsDegenerateCorners) {
  const struct {
    double in[6];
    int code;
  } rows[] = {{{0, 0, 10, 0, 20, 0}, -2},     // straight through
              {{0, 0, 10, 0, 0, 0}, -2},      // turned back on itself
              {{0, 0, 0, 0, 20, 5}, -1},      // first side of length 0
              {{0, 0, 10, 0, 10, 0}, -1},     // second side of length 0
              {{0, NAN, 10, 0, 20, 5}, -1}};  // not finite
  for (const auto& row : rows) {
    double in[6];
    for (int i = 0; i < 6; ++i) in[i] = row.in[i];
    Block got;
    got.len = 123;
    EXPECT_EQ(RV_JCL_A10(&in[0], &in[1], &in[2], &in[3], &in[4], &in[5], RV_BLOCK(got)), row.code);
    EXPECT_EQ(got.len, 123);
  }
  double x = 0;
  EXPECT_EQ(RV_JCL_A10(&x, &x, &x, &x, &x, nullptr, &x, &x, &x, &x, &x, &x, &x), -1);
}

TEST(RSeries, LengthsServiceAnswersMinusOneAndWritesNothing) {
  constexpr int kSlots = 24;
  std::vector<double> v(kSlots);
  auto reset = [&] {
    for (int i = 0; i < kSlots; ++i) v[i] = 100 + i;
  };
  double* p = nullptr;
  const std::vector<std::function<int()>> calls = {
      [&] { return RV_JCL_F22(&p[0], &p[1], &p[2], &p[3]); },
  };
  for (size_t c = 0; c < calls.size(); ++c) {
    reset();
    p = v.data();
    EXPECT_EQ(calls[c](), -1) << c;
    for (int i = 0; i < kSlots; ++i) EXPECT_EQ(v[i], 100 + i) << c << " slot " << i;
  }
}

}  // namespace engine_rseries_test
