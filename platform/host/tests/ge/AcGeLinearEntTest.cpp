#include <gtest/gtest.h>

#include <cmath>

#include "geline2d.h"
#include "geline3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "geray2d.h"
#include "geray3d.h"
#include "geplane.h"

namespace {
TEST(AcGeLineSeg2d, EndsMidLengthAndParameters) {
  const AcGeLineSeg2d seg(AcGePoint2d(1, 1), AcGePoint2d(4, 5));
  EXPECT_TRUE(seg.startPoint().isEqualTo(AcGePoint2d(1, 1)));
  EXPECT_TRUE(seg.endPoint().isEqualTo(AcGePoint2d(4, 5)));
  EXPECT_TRUE(seg.midPoint().isEqualTo(AcGePoint2d(2.5, 3)));
  EXPECT_DOUBLE_EQ(seg.length(), 5.0);
  EXPECT_TRUE(seg.evalPoint(0.2).isEqualTo(AcGePoint2d(1.6, 1.8)));
  EXPECT_NEAR(seg.paramOf(AcGePoint2d(2.5, 3)), 0.5, 1e-15);
  EXPECT_NEAR(seg.length(0.0, 0.4), 2.0, 1e-15);
  EXPECT_TRUE(seg.direction().isEqualTo(AcGeVector2d(0.6, 0.8)));
  EXPECT_TRUE(seg.isKindOf(AcGe::kLinearEnt2d));
  EXPECT_TRUE(seg.isKindOf(AcGe::kCurve2d));
  EXPECT_FALSE(seg.isKindOf(AcGe::kCircArc2d));
}

TEST(AcGeLineSeg2d, ClosestPointIsClampedToTheSegment) {
  const AcGeLineSeg2d seg(AcGePoint2d(0, 0), AcGePoint2d(10, 0));
  EXPECT_TRUE(seg.closestPointTo(AcGePoint2d(3, 7)).isEqualTo(AcGePoint2d(3, 0)));
  EXPECT_TRUE(seg.closestPointTo(AcGePoint2d(-3, 7)).isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_TRUE(seg.closestPointTo(AcGePoint2d(13, -1)).isEqualTo(AcGePoint2d(10, 0)));
  EXPECT_TRUE(seg.isOn(AcGePoint2d(5, 0)));
  EXPECT_FALSE(seg.isOn(AcGePoint2d(11, 0)));
  EXPECT_FALSE(seg.isOn(AcGePoint2d(5, 1e-6)));
  // The unbounded line through the same points contains (11, 0).
  EXPECT_TRUE(AcGeLine2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)).isOn(AcGePoint2d(11, 0)));
  EXPECT_FALSE(AcGeRay2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)).isOn(AcGePoint2d(-1, 0)));
}

struct CrossCase {
  AcGePoint2d a0, a1, b0, b1;
  bool aUnbounded;
  bool meets;
  AcGePoint2d at;
};

TEST(AcGeLinearEnt2d, IntersectWithRespectsExtentsAndParallels) {
  const CrossCase cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, false, true, {1, 1}},
      {{0, 0}, {1, 1}, {0, 4}, {4, 0}, false, false, {}},     // crossing at (2,2) beyond the first segment
      {{0, 0}, {1, 1}, {0, 4}, {4, 0}, true, true, {2, 2}},   // the line reaches it
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false, {}},     // parallel
      {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false, {}},     // overlapping: no single point
      {{0, 0}, {2, 0}, {2, 0}, {2, 5}, false, true, {2, 0}},  // meeting at an end point
  };
  for (const auto& c : cases) {
    const AcGeLineSeg2d b(c.b0, c.b1);
    AcGePoint2d p;
    bool met;
    if (c.aUnbounded) met = AcGeLine2d(c.a0, c.a1).intersectWith(b, p);
    else met = AcGeLineSeg2d(c.a0, c.a1).intersectWith(b, p);
    EXPECT_EQ(met, c.meets) << c.a0.x << "," << c.a0.y << " - " << c.b0.x << "," << c.b0.y;
    if (met && c.meets) { EXPECT_TRUE(p.isEqualTo(c.at, AcGeTol(1e-12, 1e-12))); }
  }
}

TEST(AcGeLinearEnt2d, ParallelPerpendicularColinear) {
  const AcGeLineSeg2d a(AcGePoint2d(0, 0), AcGePoint2d(1, 1));
  EXPECT_TRUE(a.isParallelTo(AcGeLine2d(AcGePoint2d(5, 0), AcGeVector2d(-2, -2))));
  EXPECT_TRUE(a.isPerpendicularTo(AcGeLine2d(AcGePoint2d(5, 0), AcGeVector2d(1, -1))));
  EXPECT_TRUE(a.isColinearTo(AcGeLineSeg2d(AcGePoint2d(3, 3), AcGePoint2d(4, 4))));
  EXPECT_FALSE(a.isColinearTo(AcGeLineSeg2d(AcGePoint2d(3, 3.1), AcGePoint2d(4, 4.1))));
  AcGeLine2d bis;
  a.getBisector(bis);
  EXPECT_TRUE(bis.isOn(AcGePoint2d(0, 1)));
  EXPECT_TRUE(bis.isOn(AcGePoint2d(1, 0)));
}

TEST(AcGeLineSeg2d, ReverseAndTransform) {
  AcGeLineSeg2d s(AcGePoint2d(1, 2), AcGePoint2d(3, 2));
  s.reverseParam();
  EXPECT_TRUE(s.startPoint().isEqualTo(AcGePoint2d(3, 2)));
  EXPECT_TRUE(s.endPoint().isEqualTo(AcGePoint2d(1, 2)));
  s.translateBy(AcGeVector2d(0, 1));
  EXPECT_TRUE(s.startPoint().isEqualTo(AcGePoint2d(3, 3)));
}

TEST(AcGeLinearEnt3d, IntersectionOfSkewAndCrossingLines) {
  AcGePoint3d p;
  const AcGeLineSeg3d a(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 2));
  EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d(AcGePoint3d(2, 0, 1), AcGePoint3d(0, 2, 1)), p));
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d(1, 1, 1), AcGeTol(1e-12, 1e-12)));
  // Skew lines (distance 1 apart) do not meet.
  EXPECT_FALSE(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0))
                   .intersectWith(AcGeLine3d(AcGePoint3d(0, 0, 1), AcGeVector3d(0, 1, 0)), p));
  EXPECT_TRUE(AcGeRay3d(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, -1)).intersectWith(AcGePlane::kXYPlane, p));
  EXPECT_TRUE(p.isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_FALSE(AcGeRay3d(AcGePoint3d(0, 0, 5), AcGeVector3d(0, 0, 1)).intersectWith(AcGePlane::kXYPlane, p));
  EXPECT_DOUBLE_EQ(AcGeLineSeg3d(AcGePoint3d(1, 2, 3), AcGePoint3d(3, 5, 9)).length(), 7.0);
}
}  // namespace
