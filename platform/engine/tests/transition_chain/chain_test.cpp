// The transition chain: walking against closed forms, and placement of chains between circles and from a
// tangent, checked by the contact conditions at both ends.
#include <gtest/gtest.h>

#include <cmath>

#include "../../src/transition_chain.h"

namespace engine_chain_test {

using namespace rv::transition;
using rv::clothoid::norm;

constexpr double kPi = 3.14159265358979323846;

TEST(TransitionChain, WalkFollowsArcsAndStraights) {
  // A quarter circle from the origin along +X about (0, 10) ends at (10, 10) heading +Y; a straight of 5
  // goes on to (10, 15).
  const std::vector<Pose> poses = walk({{0.1, 0.1, 10.0 * kPi / 2.0}, {0.0, 0.0, 5.0}});
  ASSERT_EQ(poses.size(), 3u);
  EXPECT_NEAR(poses[1].point.x, 10.0, 1e-12);
  EXPECT_NEAR(poses[1].point.y, 10.0, 1e-12);
  EXPECT_NEAR(poses[2].point.x, 10.0, 1e-12);
  EXPECT_NEAR(poses[2].point.y, 15.0, 1e-12);
  EXPECT_NEAR(poses[2].dir.y, 1.0, 1e-15);
}

TEST(TransitionChain, ScanRootsFindsEachSignChangeButNotAJump) {
  const auto roots = scanRoots([](double x) { return std::sin(x); }, 0.5, 10.0, 64, 1e-12);
  ASSERT_EQ(roots.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(roots[i], kPi * (i + 1), 1e-12);
  EXPECT_TRUE(scanRoots([](double x) { return x < 1.0 ? -1.0 : 1.0; }, 0.0, 2.0, 16, 1e-9).empty());
}

// Contact of a pose with a circle: on it, tangent to it, turning with it.
void expectOnCircle(const Pose& p, Vec2 centre, double k) {
  const double r = 1.0 / std::fabs(k);
  EXPECT_NEAR(norm(p.point - centre), r, 1e-9 * (1.0 + r));
  const Vec2 towards = (1.0 / r) * (centre - p.point);
  const Vec2 inward = k > 0.0 ? leftOf(p.dir) : Vec2{p.dir.y, -p.dir.x};
  EXPECT_NEAR(towards.x, inward.x, 1e-10);
  EXPECT_NEAR(towards.y, inward.y, 1e-10);
}

TEST(TransitionChain, EggClothoidBetweenNestedCirclesIsPlacedOnBoth) {
  // One clothoid from curvature 1/100 to 1/40 over the searched length; the circles nested.
  const double ka = 0.01, kb = 0.025;
  const Vec2 a{0.0, 0.0}, b{30.0, 20.0};
  std::vector<Placed> placed;
  const int n = circleToCircle(
      [&](double l, std::vector<Piece>& chain) {
        chain = {{ka, kb, l}};
        return true;
      },
      a, ka, b, kb, 1e-6, 400.0, placed);
  ASSERT_GE(n, 1);
  const Placed& p = placed.front();
  expectOnCircle(p.poses.front(), a, ka);
  expectOnCircle(p.poses.back(), b, kb);
}

TEST(TransitionChain, TangentToCircleThroughAnArc) {
  // Clothoid from straight to 1/50 over 40, then an arc of radius 50 of the searched length, reaching
  // the circle about (20, 60) of radius 30 (turning the same way, compound curve).
  const double km = 0.02, kc = 1.0 / 30.0;
  const Vec2 p{-100.0, 5.0}, u{1.0, 0.0}, c{20.0, 60.0};
  std::vector<Placed> placed;
  lineToCircle(
      [&](double t, std::vector<Piece>& chain) {
        chain = {{0.0, km, 40.0}, {km, km, t}, {kc, kc, 0.0}};
        return true;
      },
      p, u, c, kc, 0.0, 150.0, placed);
  ASSERT_FALSE(placed.empty());
  const Pose& start = placed.front().poses.front();
  EXPECT_NEAR(start.point.y, 5.0, 1e-12);
  EXPECT_NEAR(start.dir.x, 1.0, 1e-15);
  expectOnCircle(placed.front().poses.back(), c, kc);
}

}  // namespace engine_chain_test
