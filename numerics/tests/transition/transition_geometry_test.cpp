// The transition members with the library behind them: the spirals they return, read through the
// spiral's own curve interface, touch the given circles and tangent with matching curvature.
#include "../fillet/fillet_support.h"

namespace {

using F = RvGeFillet;

// The spiral at parameter t (0 start, 1 end) touches the circle: it lies on it, runs perpendicular to
// the radius, and turns about the circle's centre (positive radius: clockwise).
void expectTouches(RvGeSpiral& s, double t, AcGePoint2d centre, double r, double signedRadius) {
  const AcGePoint2d p = s.evalPoint(t);
  const AcGeVector2d tangent = s.tangent(t).normal();
  const AcGeVector2d towards = centre - p;
  EXPECT_NEAR(towards.length(), r, 1e-9 * r) << "t " << t;
  EXPECT_NEAR(tangent.dotProduct(towards.normal()), 0.0, 1e-10) << "t " << t;
  const double side = tangent.x * towards.y - tangent.y * towards.x;  // > 0: centre to the left
  EXPECT_EQ(side > 0, signedRadius < 0) << "t " << t;
}

// Two spirals joined: the same point, the same direction, the same curvature.
void expectJoined(RvGeSpiral& a, RvGeSpiral& b) {
  EXPECT_LT(a.endPoint().distanceTo(b.startPoint()), 1e-10);
  EXPECT_NEAR(a.tangent(1.0).normal().dotProduct(b.tangent(0.0).normal()), 1.0, 1e-12);
  const bool aStraightEnd = std::fabs(a.endRadius()) >= 1e19, bStraightStart = std::fabs(b.startRadius()) >= 1e19;
  EXPECT_EQ(aStraightEnd, bStraightStart);
  if (!aStraightEnd) { EXPECT_NEAR(std::fabs(a.endRadius()), std::fabs(b.startRadius()), 1e-9); }
}

TEST(TransitionGeometry, EggShapedTransitionBetweenNestedCircles) {
  // Circle 2 (radius 50) inside circle 1 (radius 100), the centres 49.49 apart; two clothoids of 20 each,
  // the joint radius solved (two clothoids of 20 bring the centres no closer than about 49.34, reached with
  // the joint curvature halfway).
  AcGeCircArc2d outer(AcGePoint2d(0, 0), 100.0, 0.0, 1.0);
  const AcGeCircArc2d inner(AcGePoint2d(40, 29.15), 50.0, 0.0, 1.0);
  for (int choice : {0, 1}) {
    RvGeSpiral first, second;
    ASSERT_EQ(F::math_fillet_CC_int_clothoid_clothoid_length(outer, inner, 20.0, 20.0, choice, first, second), 0);
    const double sense = choice ? -1.0 : 1.0;  // choice non-zero: counter-clockwise (negative radii)
    EXPECT_NEAR(first.startRadius(), sense * 100.0, 1e-9);
    EXPECT_NEAR(second.endRadius(), 50.0, 1e-9);
    EXPECT_NEAR(first.length(), 20.0, 1e-9);
    EXPECT_NEAR(second.length(), 20.0, 1e-9);
    // The joint radius lies between the two: the curvature grows monotonically (egg shape).
    EXPECT_GT(first.endRadius(), 50.0);
    EXPECT_LT(first.endRadius(), 100.0);
    expectTouches(first, 0.0, outer.center(), 100.0, sense);
    expectTouches(second, 1.0, inner.center(), 50.0, sense);
    expectJoined(first, second);
  }
}

TEST(TransitionGeometry, SShapedTransitionBetweenCirclesTurningOppositeWays) {
  const AcGeCircArc2d left(AcGePoint2d(0, 0), 50.0, 0.0, 1.0), right(AcGePoint2d(120, 0), 60.0, 0.0, 1.0);
  RvGeSpiral entry, exit;
  ASSERT_EQ(F::math_fillet_CC_clothoid_S_clothoid_in_length(left, right, 40.0, 1, entry, exit), 0);
  EXPECT_NEAR(entry.length(), 40.0, 1e-9);
  expectTouches(entry, 0.0, left.center(), 50.0, -1.0);
  expectTouches(exit, 1.0, right.center(), 60.0, 1.0);
  EXPECT_NEAR(std::fabs(entry.startRadius()), 50.0, 1e-9);
  EXPECT_NEAR(exit.endRadius(), 60.0, 1e-9);
  expectJoined(entry, exit);  // the inflection: both straight at the joint
}

TEST(TransitionGeometry, TangentToCircleClothoidStartsStraightOnTheTangent) {
  const AcGeCircArc2d circle(AcGePoint2d(0, 52), 50.0, 0.0, 1.0);
  RvGeSpiral s;
  ASSERT_EQ(F::math_fillet_TC_clothoid(AcGePoint2d(-200, 0), AcGePoint2d(200, 0), circle, s), 0);
  EXPECT_GE(std::fabs(s.startRadius()), 1e19);
  EXPECT_NEAR(s.startPoint().y, 0.0, 1e-10);
  EXPECT_NEAR(std::fabs(s.tangent(0.0).normal().x), 1.0, 1e-12);
  EXPECT_NEAR(s.endRadius(), 50.0, 1e-9);
  expectTouches(s, 1.0, circle.center(), 50.0, -1.0);
  // The shift of 2 against the series p = L^2 / 24R - L^4 / 2688R^3.
  const double L = s.length();
  EXPECT_NEAR(L * L / (24 * 50.0) - std::pow(L, 4) / (2688 * std::pow(50.0, 3)), 2.0, 1e-4);
}

}  // namespace
