// Bulges from three points, arcs from bulges and tangents, split arcs, division of curves by distance
// and by chord height, against hand-worked geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "dbents.h"
#include "rvutArcs.h"

namespace {

constexpr double kArcsPi = 3.141592653589793;

struct ThreePointCase {
  AcGePoint2d start, on, end;
  double bulge;
};

TEST(RvUtArcs, BulgeFromThreePoints) {
  const double quarter = std::tan(kArcsPi / 8);  // a quarter circle
  const ThreePointCase cases[] = {
      {{0, 0}, {1, 1}, {2, 0}, -1},       // clockwise half circle
      {{0, 0}, {1, -1}, {2, 0}, 1},       // counter-clockwise half circle
      {{0, 0}, {1, 0}, {2, 0}, 0},        // collinear
      {{0, 0}, {1, 0.00005}, {2, 0}, 0},  // collinear within 1e-4
      {{0, 0}, {0, 0}, {2, 0}, -1},       // start = on
      {{0, 0}, {1, 1}, {0, 0}, 1},        // start = end
      {{0, 0}, {2, 0}, {2, 0}, 1},        // on = end
      {{1, 0}, {std::sqrt(0.5), std::sqrt(0.5)}, {0, 1}, quarter},
      {{0, 1}, {std::sqrt(0.5), std::sqrt(0.5)}, {1, 0}, -quarter},
      {{1, 0}, {-1, 0}, {0, -1}, std::tan(3 * kArcsPi / 8)},  // three quarters counter-clockwise
  };
  for (const ThreePointCase& c : cases) {
    double bulge = 99;
    rvutGetBulgeFrom3Point(c.start, c.on, c.end, bulge);
    EXPECT_NEAR(bulge, c.bulge, 1e-12) << c.on.x << "," << c.on.y;
  }
}

struct BulgeArcCase {
  double bulge;
  AcGePoint3d centre;
  double radius, normalZ;
  AcGePoint3d middle;  // the arc's point halfway along
};

TEST(RvUtArcs, ArcFromChordAndBulge) {
  const AcGeLineSeg3d chord(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  // Sagitta = bulge x half chord; radius = (half chord^2 + sagitta^2) / (2 sagitta).
  const BulgeArcCase cases[] = {
      {1, {1, 0, 0}, 1, 1, {1, -1, 0}},           {-1, {1, 0, 0}, 1, -1, {1, 1, 0}},
      {0.5, {1, 0.75, 0}, 1.25, 1, {1, -0.5, 0}}, {-0.5, {1, -0.75, 0}, 1.25, -1, {1, 0.5, 0}},
      {2, {1, -0.75, 0}, 1.25, 1, {1, -2, 0}},  // more than a half circle: the centre lies across
  };
  for (const BulgeArcCase& c : cases) {
    AcGeCircArc3d arc;
    ASSERT_TRUE(rvutGetArcByBulge(arc, chord, c.bulge));
    EXPECT_TRUE(arc.center().isEqualTo(c.centre, AcGeTol(1e-12, 1e-12))) << c.bulge;
    EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
    EXPECT_EQ(arc.normal().z, c.normalZ);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), 4 * std::atan(std::fabs(c.bulge)), 1e-12);
    EXPECT_TRUE(arc.startPoint().isEqualTo(chord.startPoint(), AcGeTol(1e-12, 1e-12)));
    EXPECT_TRUE(arc.endPoint().isEqualTo(chord.endPoint(), AcGeTol(1e-12, 1e-12)));
    const AcGePoint3d mid = arc.evalPoint(0.5 * (arc.startAng() + arc.endAng()));
    EXPECT_TRUE(mid.isEqualTo(c.middle, AcGeTol(1e-12, 1e-12))) << c.bulge << ": " << mid.x << "," << mid.y;
  }
}

TEST(RvUtArcs, ArcFromBulgeEdges) {
  AcGeCircArc3d arc(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 3);
  EXPECT_FALSE(rvutGetArcByBulge(arc, AcGeLineSeg3d(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0)), 0.5));
  EXPECT_EQ(arc.radius(), 3);  // untouched
  EXPECT_TRUE(rvutGetArcByBulge(arc, AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)), 0));
}

TEST(RvUtArcs, ArcFromStartTangent) {
  // Leaving (0, 0) along +X and reaching (2, 2): the quarter circle about (0, 2).
  AcGeCircArc3d arc;
  ASSERT_TRUE(
      rvutGetArcByTangent(arc, AcGeVector3d(1, 0, 0), AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0))));
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(0, 2, 0), AcGeTol(1e-12, 1e-12)));
  EXPECT_NEAR(arc.radius(), 2, 1e-12);
  EXPECT_NEAR(arc.endAng() - arc.startAng(), kArcsPi / 2, 1e-12);
  EXPECT_GT(arc.normal().z, 0);
  // Leaving along -X to the same point: three quarters of the circle about (0, 2), clockwise.
  ASSERT_TRUE(
      rvutGetArcByTangent(arc, AcGeVector3d(-1, 0, 0), AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 2, 0))));
  EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(0, 2, 0), AcGeTol(1e-12, 1e-12)));
  EXPECT_NEAR(arc.endAng() - arc.startAng(), 3 * kArcsPi / 2, 1e-12);
  EXPECT_LT(arc.normal().z, 0);

  const AcGeLineSeg3d chord(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
  EXPECT_FALSE(rvutGetArcByTangent(arc, AcGeVector3d(0, 0, 0), chord));
  EXPECT_FALSE(rvutGetArcByTangent(arc, AcGeVector3d(1, 0, 0), chord));  // along the chord: no centre
  EXPECT_FALSE(
      rvutGetArcByTangent(arc, AcGeVector3d(1, 0, 0), AcGeLineSeg3d(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0))));
}

TEST(RvUtArcs, SplitArcAndBulgeOfCurve) {
  const AcGeCircArc2d half(AcGePoint2d(0, 0), 1, 0, kArcsPi);
  double b1 = 0, b2 = 0;
  rvutSplitArc(half, AcGePoint2d(0, 1), b1, b2);
  EXPECT_NEAR(b1, std::tan(kArcsPi / 8), 1e-12);
  EXPECT_NEAR(b2, std::tan(kArcsPi / 8), 1e-12);
  rvutSplitArc(half, AcGePoint2d(std::cos(kArcsPi / 3), std::sin(kArcsPi / 3)), b1, b2);
  EXPECT_NEAR(b1, std::tan(kArcsPi / 12), 1e-12);
  EXPECT_NEAR(b2, std::tan(kArcsPi / 6), 1e-12);

  double bulge = 5;
  EXPECT_TRUE(rvutGetBulgeFromCurve3d(
      AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, -1), AcGeVector3d::kXAxis, 2, 0, kArcsPi), bulge));
  EXPECT_NEAR(bulge, -1, 1e-12);
  EXPECT_TRUE(rvutGetBulgeFromCurve3d(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), bulge));
  EXPECT_EQ(bulge, 0);
}

TEST(RvUtArcs, DivideCurveByDistance) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGePoint3dArray points;
  EXPECT_EQ(rvutDivideCurve(points, &line, 3, 1), 1);
  ASSERT_EQ(points.length(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(points[i].isEqualTo(AcGePoint3d(1 + 3 * i, 0, 0)));

  // A quarter circle of radius 2 (length pi): distances 0, 1, 2, 3 at angles of half a radian each.
  AcDbArc arc(AcGePoint3d(0, 0, 0), 2, 0, kArcsPi / 2);
  points.setLogicalLength(0);
  EXPECT_EQ(rvutDivideCurve(points, &arc, 1, 0), 1);
  ASSERT_EQ(points.length(), 4);
  EXPECT_TRUE(points[3].isEqualTo(AcGePoint3d(2 * std::cos(1.5), 2 * std::sin(1.5), 0)));

  AcDbPoint notCurve(AcGePoint3d(1, 1, 0));
  points.setLogicalLength(0);
  EXPECT_EQ(rvutDivideCurve(points, &notCurve, 1, 0), 0);
  EXPECT_EQ(rvutDivideCurve(points, &line, 0, 0), 0);  // would never end
  EXPECT_EQ(rvutDivideCurve(points, &line, -2, 0), 0);
  EXPECT_EQ(points.length(), 0);
}

TEST(RvUtArcs, PointsByChordHeight) {
  // On a circle of radius R a chord over the angle a has the height R (1 - cos(a / 2)): the height of a
  // 30-degree chord divides a quarter circle into three.
  const double radius = 10, h = radius * (1 - std::cos(kArcsPi / 12));
  AcDbArc arc(AcGePoint3d(0, 0, 0), radius, 0, kArcsPi / 2);
  AcGePoint2dArray points;
  EXPECT_TRUE(rvutGetPointsByChordHeight(&arc, h, points, 0));
  ASSERT_EQ(points.length(), 4);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kArcsPi / 6;
    EXPECT_NEAR(points[i].x, radius * std::cos(a), 1e-6) << i;
    EXPECT_NEAR(points[i].y, radius * std::sin(a), 1e-6) << i;
  }

  AcDbLine line(AcGePoint3d(1, 2, 0), AcGePoint3d(7, 5, 0));
  points.setLogicalLength(0);
  EXPECT_TRUE(rvutGetPointsByChordHeight(&line, 0.1, points, 0));
  ASSERT_EQ(points.length(), 2);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint2d(1, 2)));
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint2d(7, 5)));

  points.setLogicalLength(0);
  EXPECT_FALSE(rvutGetPointsByChordHeight(&arc, 0, points, 0));
  EXPECT_FALSE(rvutGetPointsByChordHeight(&arc, -1, points, 0));
  EXPECT_FALSE(rvutGetPointsByChordHeight(nullptr, 1, points, 0));
  EXPECT_EQ(points.length(), 0);
}

}  // namespace
