#pragma once
// Helpers of the tangent-circle chain tests: pieces of linear curvature evaluated by Simpson's rule, and
// the joint and contact conditions of a written chain.
#include <gtest/gtest.h>

#include <cmath>

#include "../transition/transition_support.h"

namespace tangent_chain_test {

using transition_test::Block;
using transition_test::Bulge;
using transition_test::leftOf;
using transition_test::V;

constexpr double kPi = 3.14159265358979323846;

inline V add(V a, V b) { return transition_test::operator+(a, b); }
inline V scale(double k, V a) { return transition_test::operator*(k, a); }
inline V unit(V a) { return scale(1.0 / transition_test::norm(a), a); }

// A piece (curvature k0 to k1, counter-clockwise positive, not changing sign inside) from a point along a
// unit direction, as a spiral block.
inline Block piece(V start, V dir, double k0, double k1, double len) {
  return transition_test::blockAt({k0, k1, len}, start, dir);
}

inline V endPoint(const Block& b) { return b.point(b.len); }
inline V endDir(const Block& b) { return b.dir(b.len); }

inline void expectNearV(V got, V want, double tol, const char* what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
}

// The arc leaves `from` (point and direction) with curvature k over its length: its end point and
// direction follow from the circle about the centre of curvature.
inline void expectArcFrom(const Bulge& a, V from, V dir, double k, V& endPointOut, V& endDirOut) {
  expectNearV(V{a.sx, a.sy}, from, 1e-9, "arc start");
  EXPECT_NEAR(a.k(), k, 1e-12 * std::fabs(k));
  a.endFrom(dir, endPointOut, endDirOut);
  expectNearV(V{a.ex, a.ey}, endPointOut, 1e-9, "arc end");
  EXPECT_GE(a.lambda, 0.0);
}

// A block continues from a point and direction with the given start curvature.
inline void expectJoint(const Block& b, V point, V dir, double k, const char* what) {
  expectNearV(V{b.bx, b.by}, point, 1e-9, what);
  expectNearV(V{b.dx, b.dy}, dir, 1e-10, what);
  EXPECT_NEAR(b.k(0), k, 1e-12) << what;
}

// The block ends on the circle (centre c, radius r), tangent to it, with its curvature: the centre of
// curvature at the end is the circle's centre.
inline void expectEndsOnCircle(const Block& b, V c, double r) {
  const V e = endPoint(b);
  EXPECT_NEAR(transition_test::norm(transition_test::operator-(e, c)), r, 1e-9 * (1 + r));
  EXPECT_NEAR(transition_test::dot(endDir(b), transition_test::operator-(e, c)), 0.0, 1e-9 * (1 + r));
  EXPECT_NEAR(std::fabs(b.k(b.len)), 1.0 / r, 1e-12);
  expectNearV(b.centre(b.len), c, 1e-8 * (1 + r), "centre of curvature at the end");
}

// The block starts straight on the tangent through p along the unit vector u (u may be reversed).
inline void expectStartsOnTangent(const Block& b, V p, V u) {
  EXPECT_NEAR(transition_test::cross(u, transition_test::operator-(V{b.bx, b.by}, p)), 0.0, 1e-9);
  expectNearV(V{b.dx, b.dy}, u, 1e-12, "start direction");
  EXPECT_GE(std::fabs(b.r1), 1e19);
}

}  // namespace tangent_chain_test
