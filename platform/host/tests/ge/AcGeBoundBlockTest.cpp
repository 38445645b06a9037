/*
 * Checks two- and three-dimensional bounding boxes with GoogleTest: corner sorting, growth,
 * containment, disjointness, and the boxes reported by a segment and an arc. The tests share
 * nothing but the value of pi. Inside a test the order of steps matters, because extending,
 * swelling and translating change the box in place and later expectations read the accumulated
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gearc2d.h"
#include "geblok2d.h"
#include "geblok3d.h"
#include "gelnsg2d.h"

namespace {
constexpr double kBoundBlockPi = 3.14159265358979323846;

TEST(AcGeBoundBlock2d, CornersInAnyOrderExtendAndContain) {
  AcGeBoundBlock2d box(AcGePoint2d(4, -1), AcGePoint2d(1, 3));
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint2d(1, -1)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint2d(4, 3)));
  EXPECT_TRUE(box.contains(AcGePoint2d(1, 3)));  // the boundary belongs to the box
  EXPECT_TRUE(box.contains(AcGePoint2d(2.5, 0)));
  EXPECT_FALSE(box.contains(AcGePoint2d(4.001, 0)));
  box.extend(AcGePoint2d(-2, 10));
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint2d(-2, -1)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint2d(4, 10)));
  box.swell(1.0);
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint2d(-3, -2)));
  // Shrinking stops at the centre.
  AcGeBoundBlock2d small(AcGePoint2d(0, 0), AcGePoint2d(2, 2));
  // Unclamped, -5 would put the minimum at (5, 5) and the maximum at (-3, -3), an inverted box.
  small.swell(-5.0);
  EXPECT_TRUE(small.minPoint().isEqualTo(AcGePoint2d(1, 1)));
  EXPECT_TRUE(small.maxPoint().isEqualTo(AcGePoint2d(1, 1)));
}

TEST(AcGeBoundBlock2d, EmptyBoxesAndDisjointness) {
  AcGeBoundBlock2d empty;
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_FALSE(empty.contains(AcGePoint2d(0, 0)));
  empty.extend(AcGePoint2d(5, 5));
  EXPECT_FALSE(empty.isEmpty());
  EXPECT_TRUE(empty.contains(AcGePoint2d(5, 5)));
  const AcGeBoundBlock2d a(AcGePoint2d(0, 0), AcGePoint2d(1, 1));
  EXPECT_FALSE(a.isDisjoint(AcGeBoundBlock2d(AcGePoint2d(1, 1), AcGePoint2d(2, 2))));  // touching corners
  EXPECT_TRUE(a.isDisjoint(AcGeBoundBlock2d(AcGePoint2d(1.5, 0), AcGePoint2d(2, 2))));
}

TEST(AcGeBoundBlock2d, OfCurves) {
  const AcGeBoundBlock2d seg = AcGeLineSeg2d(AcGePoint2d(3, 1), AcGePoint2d(-1, 2)).boundBlock();
  EXPECT_TRUE(seg.minPoint().isEqualTo(AcGePoint2d(-1, 1)));
  EXPECT_TRUE(seg.maxPoint().isEqualTo(AcGePoint2d(3, 2)));
  // The upper half circle of radius 2 about (1,1): x from -1 to 3, y from 1 to 3.
  const AcGeBoundBlock2d arc = AcGeCircArc2d(AcGePoint2d(1, 1), 2.0, 0.0, kBoundBlockPi).boundBlock();
  // The top at y = 3 lies at angle pi/2, between the ends; a box built from the two end points
  // would stop at y = 1.
  EXPECT_NEAR(arc.minPoint().x, -1.0, 1e-12);
  EXPECT_NEAR(arc.maxPoint().x, 3.0, 1e-12);
  EXPECT_NEAR(arc.minPoint().y, 1.0, 1e-12);
  EXPECT_NEAR(arc.maxPoint().y, 3.0, 1e-12);
}

TEST(AcGeBoundBlock3d, ExtendContainTranslate) {
  AcGeBoundBlock3d box(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3));
  box.extend(AcGePoint3d(-1, 5, 1));
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(-1, 0, 0)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(1, 5, 3)));
  EXPECT_TRUE(box.contains(AcGePoint3d(0, 4, 2)));
  EXPECT_FALSE(box.contains(AcGePoint3d(0, 4, 3.5)));
  box.translateBy(AcGeVector3d(1, 1, 1));
  EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(0, 1, 1)));
  // The moved box reaches (2, 6, 4), so the y ranges overlap; a gap along x or z is enough for
  // disjointness.
  EXPECT_TRUE(box.isDisjoint(AcGeBoundBlock3d(AcGePoint3d(5, 5, 5), AcGePoint3d(6, 6, 6))));
}
}  // namespace
