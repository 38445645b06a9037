#pragma once
// Helpers of the outer and inner transition tests: chains of pieces with linear curvature walked by
// Simpson's rule independently of the engine, and the contact conditions of spiral and bulge blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../transition/transition_support.h"

namespace outer_test {

using transition_test::Block;
using transition_test::cross;
using transition_test::dot;
using transition_test::norm;
using transition_test::V;

using transition_test::Bulge;
using transition_test::leftOf;
using transition_test::Piece;
using transition_test::unitAt;
using transition_test::operator+;
using transition_test::operator*;

struct Pose {
  V p;
  V d;
};

// A piece as a spiral block started at the pose (the block evaluates itself by Simpson's rule).
inline Block blockOf(const Piece& piece, const Pose& at) { return transition_test::blockAt(piece, at.p, at.d); }

// The start pose of each piece and the end pose.
inline std::vector<Pose> walk(const std::vector<Piece>& chain, Pose start) {
  std::vector<Pose> poses{start};
  for (const Piece& piece : chain) {
    Block b = blockOf(piece, poses.back());
    poses.push_back({b.point(b.len), b.dir(b.len)});
  }
  return poses;
}

// Centre of the circle of curvature k (signed) touching the pose.
inline V centreAt(const Pose& at, double k) { return at.p + (1.0 / k) * leftOf(at.d); }

inline double sensed(int choice, double r) { return (choice == 1 ? 1.0 : -1.0) / r; }

// The spiral starts on the circle (centre, curvature k signed): on it, tangent, with its curvature.
inline void expectStartsOn(const Block& b, V centre, double k) {
  EXPECT_NEAR(b.k(0), k, 1e-12 * std::fabs(k));
  EXPECT_NEAR(norm(b.centre(0) - centre), 0.0, 1e-10);
  EXPECT_NEAR(norm(b.point(0) - centre), 1.0 / std::fabs(k), 1e-10);
}
inline void expectEndsOn(const Block& b, V centre, double k) {
  EXPECT_NEAR(b.k(b.len), k, 1e-12 * std::fabs(k));
  EXPECT_NEAR(norm(b.centre(b.len) - centre), 0.0, 1e-10);
  EXPECT_NEAR(norm(b.point(b.len) - centre), 1.0 / std::fabs(k), 1e-10);
}
// Position and direction continuous from the end of a to the start of b; curvature too when asked.
inline void expectJoined(const Block& a, const Block& b, bool curvature) {
  EXPECT_NEAR(norm(a.point(a.len) - V{b.bx, b.by}), 0.0, 1e-10);
  EXPECT_NEAR(norm(a.dir(a.len) - b.dir(0)), 0.0, 1e-10);
  if (curvature) { EXPECT_NEAR(a.k(a.len), b.k(0), 1e-12 * std::fabs(b.k(0))); }
}

// The arc continues the spiral's end (point, direction, and its curvature when asked) and ends at its end
// point; returns the end pose.
inline Pose expectArcAfter(const Block& s, const Bulge& g, bool curvature) {
  EXPECT_NEAR(norm(s.point(s.len) - V{g.sx, g.sy}), 0.0, 1e-10);
  if (curvature) { EXPECT_NEAR(s.k(s.len), g.k(), 1e-12 * std::fabs(g.k())); }
  Pose end;
  g.endFrom(s.dir(s.len), end.p, end.d);
  EXPECT_NEAR(norm(end.p - V{g.ex, g.ey}), 0.0, 1e-10);
  return end;
}

// A pose on the circle (centre, signed curvature k): on it and tangent to it in its sense.
inline void expectPoseOn(const Pose& at, V centre, double k) {
  EXPECT_NEAR(norm(centreAt(at, k) - centre), 0.0, 1e-10);
}

}  // namespace outer_test
