// RvGeFillet conventions: the segment corner and the two forms of curve setting.
#include "fillet_support.h"

namespace {

TEST(FilletCorner, FarEndsAndVertex) {
  struct Case {
    AcGePoint2d a0, a1, b0, b1, far1, corner, far2;
  } cases[] = {
      // Segments meeting at a common end point: the other two ends.
      {{0, 0}, {10, 0}, {10, 0}, {10, 5}, {0, 0}, {10, 0}, {10, 5}},
      // Segments apart: the vertex lies beyond both; the ends farther from it.
      {{0, 0}, {4, 0}, {10, 2}, {10, 8}, {0, 0}, {10, 0}, {10, 8}},
      // The vertex exactly midway along the first segment: a tie gives its start point.
      {{-5, 0}, {5, 0}, {0, 3}, {0, 9}, {-5, 0}, {0, 0}, {0, 9}},
  };
  for (const Case& c : cases) {
    AcGePoint2d far1(99, 99), corner(99, 99), far2(99, 99);
    ASSERT_EQ(RvGeFillet::math_getConer(AcGeLineSeg2d(c.a0, c.a1), AcGeLineSeg2d(c.b0, c.b1), far1, corner, far2), 1);
    EXPECT_EQ(far1, c.far1);
    EXPECT_NEAR(corner.distanceTo(c.corner), 0.0, 1e-12);
    EXPECT_EQ(far2, c.far2);
  }
}

TEST(FilletCorner, RefusesZeroLengthAndParallelSegments) {
  const AcGePoint2d untouched(7, 7);
  AcGePoint2d far1 = untouched, corner = untouched, far2 = untouched;
  const AcGeLineSeg2d point(AcGePoint2d(1, 1), AcGePoint2d(1, 1)), x(AcGePoint2d(0, 0), AcGePoint2d(5, 0));
  EXPECT_EQ(RvGeFillet::math_getConer(point, x, far1, corner, far2), 0);
  EXPECT_EQ(RvGeFillet::math_getConer(x, point, far1, corner, far2), 0);
  EXPECT_EQ(RvGeFillet::math_getConer(x, AcGeLineSeg2d(AcGePoint2d(0, 1), AcGePoint2d(5, 1)), far1, corner, far2), 0);
  EXPECT_EQ(RvGeFillet::math_getConer(x, AcGeLineSeg2d(AcGePoint2d(6, 0), AcGePoint2d(9, 0)), far1, corner, far2), 0);
  EXPECT_EQ(far1, untouched);
  EXPECT_EQ(corner, untouched);
  EXPECT_EQ(far2, untouched);
}

TEST(FilletSetCurve, CentreFormSense) {
  const AcGePoint2d start(10, 0), end(0, 10), centre(0, 0);
  struct Case {
    double s;
    bool clockwise;
    double included;
  } cases[] = {
      {0.0, false, kFilletPi / 2},
      {-3.0, false, kFilletPi / 2},
      {std::nan(""), false, kFilletPi / 2},
      {3.0, true, 3 * kFilletPi / 2},  // clockwise the long way round
  };
  for (const Case& c : cases) {
    AcGeCircArc2d arc, viaPointer;
    RvGeFillet::setCurve(arc, start, end, centre, c.s);
    RvGeFillet::setCurve(&viaPointer, start, end, centre, c.s);
    expectArc(arc, start, end, centre, c.clockwise);
    EXPECT_NEAR(arc.includedAngle(), c.included, 1e-12);
    EXPECT_NEAR(arc.radius(), 10, 1e-12);
    expectArc(viaPointer, start, end, centre, c.clockwise);
  }
}

// Only the start's distance to the centre places the middle point; the end is taken as given.
TEST(FilletSetCurve, CentreFormMiddleAtTheStartDistance) {
  AcGeCircArc2d arc;
  RvGeFillet::setCurve(arc, AcGePoint2d(3, 4), AcGePoint2d(-7, 0), AcGePoint2d(0, 0), -1);
  const double h = 5 / std::sqrt(2.0);
  EXPECT_NEAR(arc.startPoint().distanceTo(AcGePoint2d(3, 4)), 0, 1e-12);
  EXPECT_NEAR(arc.endPoint().distanceTo(AcGePoint2d(-7, 0)), 0, 1e-12);
  EXPECT_NEAR(arc.center().distanceTo(AcGePoint2d(-h, h)), arc.radius(), 1e-12);
  EXPECT_FALSE(arc.isClockWise());
}

TEST(FilletSetCurve, CentreFormOppositePointsGiveHalfCircles) {
  for (double s : {-2.0, 2.0}) {
    AcGeCircArc2d arc;
    RvGeFillet::setCurve(arc, AcGePoint2d(5, 0), AcGePoint2d(-5, 0), AcGePoint2d(0, 0), s);
    expectArc(arc, AcGePoint2d(5, 0), AcGePoint2d(-5, 0), AcGePoint2d(0, 0), s > 0);
    EXPECT_NEAR(arc.includedAngle(), kFilletPi, 1e-12);
  }
}

TEST(FilletSetCurve, BulgeForm) {
  AcGeCircArc2d arc(AcGePoint2d(1, 1), 3);
  RvGeFillet::setCurve(arc, AcGePoint2d(0, 0), AcGePoint2d(20, 0), 5.0, 0.0);
  EXPECT_EQ(arc.center(), AcGePoint2d(1, 1));
  EXPECT_EQ(arc.radius(), 3);
  // Length 10 pi on radius -10: a counter-clockwise half circle.
  RvGeFillet::setCurve(&arc, AcGePoint2d(0, 0), AcGePoint2d(20, 0), 10 * kFilletPi, -10.0);
  expectArc(arc, AcGePoint2d(0, 0), AcGePoint2d(20, 0), AcGePoint2d(10, 0), false);
  EXPECT_NEAR(arc.includedAngle(), kFilletPi, 1e-12);
  AcGeCircArc2d cw;
  RvGeFillet::setCurve(cw, AcGePoint2d(0, 0), AcGePoint2d(20, 0), 10 * kFilletPi, 10.0);
  EXPECT_TRUE(cw.isClockWise());
}

}  // namespace
