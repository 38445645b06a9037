#pragma once
// Helpers of the S and U transition tests: a chain of linear-curvature pieces walked forward by Simpson's
// rule (independently of the engine), and the contact checks of spiral blocks against circles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../transition/transition_support.h"

namespace su_test {

using transition_test::Block;
using transition_test::V;

using transition_test::leftOf;
using transition_test::Piece;
using transition_test::unitAt;
using transition_test::operator+;
using transition_test::operator*;
inline V add(V a, V b) { return a + b; }
inline V scale(double k, V a) { return k * a; }

// A point with its tangent angle.
struct Pose {
  V p;
  double angle;
  V dir() const { return unitAt(angle); }
};

inline Pose forward(Pose from, Piece piece) {
  const auto angle = [&](double s) {
    return from.angle + piece.k0 * s + 0.5 * (piece.k1 - piece.k0) * s * s / piece.len;
  };
  const int n = 4000;
  const double h = piece.len / n;
  double sx = 0, sy = 0;
  for (int i = 0; i <= n; ++i) {
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    sx += w * std::cos(angle(i * h));
    sy += w * std::sin(angle(i * h));
  }
  return {{from.p.x + sx * h / 3, from.p.y + sy * h / 3}, angle(piece.len)};
}

// The start pose of every piece and the end pose, from the origin along +X.
inline std::vector<Pose> walk(const std::vector<Piece>& chain) {
  std::vector<Pose> poses{{{0, 0}, 0}};
  for (const Piece& p : chain) poses.push_back(forward(poses.back(), p));
  return poses;
}

// Centre of curvature of a pose with curvature k.
inline V centreOf(const Pose& p, double k) { return add(p.p, scale(1.0 / k, leftOf(p.dir()))); }

// The block starts on the circle (centre, radius) with its curvature, run counter-clockwise when ccw.
inline void expectStartsOn(const Block& s, V centre, double radius, bool ccw) {
  EXPECT_NEAR(std::fabs(s.k(0)), 1.0 / radius, 1e-12);
  EXPECT_EQ(s.k(0) > 0, ccw);
  EXPECT_NEAR(norm(s.centre(0) - centre), 0.0, 1e-10);
  EXPECT_NEAR(norm(V{s.bx, s.by} - centre), radius, 1e-10);
  EXPECT_NEAR(dot(s.dir(0), V{s.bx, s.by} - centre), 0.0, 1e-10);
}

// The block ends on the circle with its curvature, run counter-clockwise when ccw.
inline void expectEndsOn(const Block& t, V centre, double radius, bool ccw) {
  EXPECT_NEAR(std::fabs(t.k(t.len)), 1.0 / radius, 1e-12);
  EXPECT_EQ(t.k(t.len) > 0, ccw);
  EXPECT_NEAR(norm(t.centre(t.len) - centre), 0.0, 1e-10);
  EXPECT_NEAR(norm(t.point(t.len) - centre), radius, 1e-10);
  EXPECT_NEAR(dot(t.dir(t.len), t.point(t.len) - centre), 0.0, 1e-10);
}

// The second block starts where the first ends, in its direction and with its curvature.
inline void expectJoint(const Block& a, const Block& b) {
  EXPECT_NEAR(norm(a.point(a.len) - V{b.bx, b.by}), 0.0, 1e-10);
  EXPECT_NEAR(norm(a.dir(a.len) - b.dir(0)), 0.0, 1e-12);
  EXPECT_NEAR(a.k(a.len), b.k(0), 1e-12);
}

}  // namespace su_test
