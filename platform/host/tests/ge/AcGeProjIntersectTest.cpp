// Intersections seen along a projection direction, and the world/ECS conversions.
#include <gtest/gtest.h>

#include <cmath>

#include "dbxutil.h"
#include "gearc3d.h"
#include "geline3d.h"
#include "gelnsg3d.h"

namespace {
void expectPoint3(const AcGePoint3d& p, double x, double y, double z, double tol = 1e-12) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}
}  // namespace

TEST(AcGeProjIntersect, SegmentsAtDifferentHeightsMeetInPlan) {
  // (0,-10,0)-(0,10,0) and (-5,3,7)-(5,3,9): seen from above they cross at (0, 3).
  const AcGeLineSeg3d a(AcGePoint3d(0, -10, 0), AcGePoint3d(0, 10, 0));
  const AcGeLineSeg3d b(AcGePoint3d(-5, 3, 7), AcGePoint3d(5, 3, 9));
  AcGePoint3d onA, onB;
  ASSERT_TRUE(a.projIntersectWith(b, AcGeVector3d::kZAxis, onA, onB));
  expectPoint3(onA, 0, 3, 0);
  expectPoint3(onB, 0, 3, 8);
  AcGePoint3d dummy;
  EXPECT_FALSE(a.intersectWith(b, dummy));  // in 3D they pass each other
  // Beyond the segment's end no crossing; the unbounded line crosses.
  const AcGeLineSeg3d shortB(AcGePoint3d(2, 3, 7), AcGePoint3d(5, 3, 9));
  EXPECT_FALSE(a.projIntersectWith(shortB, AcGeVector3d::kZAxis, onA, onB));
  const AcGeLine3d longB(AcGePoint3d(2, 3, 7), AcGeVector3d(3, 0, 2));
  ASSERT_TRUE(a.projIntersectWith(longB, AcGeVector3d::kZAxis, onA, onB));
  expectPoint3(onB, 0, 3, 7 - 4.0 / 3);
  // Parallel projections and a projection along a segment give nothing.
  EXPECT_FALSE(
      a.projIntersectWith(AcGeLineSeg3d(AcGePoint3d(1, 0, 5), AcGePoint3d(1, 4, 9)), AcGeVector3d::kZAxis, onA, onB));
  EXPECT_FALSE(a.projIntersectWith(b, AcGeVector3d::kYAxis, onA, onB));
  EXPECT_FALSE(a.projIntersectWith(b, AcGeVector3d(0, 0, 0), onA, onB));
}

TEST(AcGeProjIntersect, CircleAndArcAboveASegment) {
  // A circle of radius 5 about (0, 0, 4) and the segment (0,-10,0)-(0,10,0) seen from above: (0,-5), (0,5).
  const AcGeCircArc3d circle(AcGePoint3d(0, 0, 4), AcGeVector3d::kZAxis, 5);
  const AcGeLineSeg3d chain(AcGePoint3d(0, -10, 0), AcGePoint3d(0, 10, 0));
  int n = 0;
  AcGePoint3d a1, a2, l1, l2;
  ASSERT_TRUE(circle.projIntersectWith(chain, AcGeVector3d::kZAxis, n, a1, a2, l1, l2));
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(std::fabs(a1.y), 5, 1e-12);
  EXPECT_NEAR(a1.y, -a2.y, 1e-12);
  EXPECT_NEAR(a1.z, 4, 1e-12);
  EXPECT_NEAR(l1.z, 0, 1e-12);
  EXPECT_NEAR(l1.y, a1.y, 1e-12);
  // The upper half (angles 0 to pi) only at (0, 5).
  const AcGeCircArc3d upper(AcGePoint3d(0, 0, 4), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 5, 0, AcGe::kPi);
  ASSERT_TRUE(upper.projIntersectWith(chain, AcGeVector3d::kZAxis, n, a1, a2, l1, l2));
  ASSERT_EQ(n, 1);
  expectPoint3(a1, 0, 5, 4);
  expectPoint3(l1, 0, 5, 0);
  // A tilted circle seen along its own plane's direction: an ellipse in plan, crossed at y = +-5.
  const AcGeCircArc3d tilted(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 1).normal(), 5);
  ASSERT_TRUE(tilted.projIntersectWith(chain, AcGeVector3d::kZAxis, n, a1, a2, l1, l2));
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(std::fabs(l1.y), 5, 1e-12);
  EXPECT_NEAR(std::fabs(a1.x), 0, 1e-12);
  // A segment beside the circle in plan: nothing.
  const AcGeLineSeg3d beside(AcGePoint3d(10, 5, 0), AcGePoint3d(20, 5, 0));
  EXPECT_FALSE(circle.projIntersectWith(beside, AcGeVector3d::kZAxis, n, a1, a2, l1, l2));
  EXPECT_EQ(n, 0);
}

TEST(AcGeEcs, WorldAndEcsConvertBothWays) {
  // The ECS of the Z axis is the world; of the X axis, by the arbitrary axis rule, X is world Y and Y is
  // world Z.
  const ads_point up = {0, 0, 1}, east = {1, 0, 0}, zero = {0, 0, 0};
  ads_point q = {0, 0, 0};
  const ads_point p = {1, 2, 3};
  ASSERT_TRUE(acdbWcs2Ecs(p, q, up, false));
  EXPECT_NEAR(q[0], 1, 1e-15);
  EXPECT_NEAR(q[1], 2, 1e-15);
  EXPECT_NEAR(q[2], 3, 1e-15);
  ASSERT_TRUE(acdbWcs2Ecs(p, q, east, false));
  EXPECT_NEAR(q[0], 2, 1e-15);
  EXPECT_NEAR(q[1], 3, 1e-15);
  EXPECT_NEAR(q[2], 1, 1e-15);
  ads_point back = {0, 0, 0};
  ASSERT_TRUE(acdbEcs2Wcs(q, back, east, false));
  EXPECT_NEAR(back[0], 1, 1e-15);
  EXPECT_NEAR(back[1], 2, 1e-15);
  EXPECT_NEAR(back[2], 3, 1e-15);
  const ads_point down = {0, 0, -1};
  ASSERT_TRUE(acdbWcs2Ecs(p, q, down, true));
  EXPECT_NEAR(q[0], -1, 1e-15);
  EXPECT_NEAR(q[1], 2, 1e-15);
  EXPECT_NEAR(q[2], -3, 1e-15);
  ads_point untouched = {7, 7, 7};
  EXPECT_FALSE(acdbWcs2Ecs(p, untouched, zero, false));
  EXPECT_EQ(untouched[0], 7);
}
