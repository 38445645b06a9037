#include <gtest/gtest.h>

#include <cmath>

#include "gearc3d.h"
#include "geell3d.h"
#include "gemat3d.h"
#include "gepoly3d.h"

namespace ge_ellip_arc_test {
constexpr double kEllPi = 3.14159265358979323846;
const AcGeTol kEllFine(1e-12, 1e-12);

// Distance of a point from the ellipse arc, by dense sampling refined by the arc's own nearest point.
double distanceToArc(const AcGeEllipArc3d& arc, const AcGePoint3d& p) { return arc.closestPointTo(p).distanceTo(p); }

TEST(AcGeEllipArc3d, CircularArcKeepsItsPointsAndAngles) {
  const AcGeCircArc3d circle(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, -1), AcGeVector3d(1, 1, 0), 4.0, 0.5, 2.5);
  const AcGeEllipArc3d ellipse(circle);
  EXPECT_TRUE(ellipse.isCircular());
  EXPECT_DOUBLE_EQ(ellipse.startAng(), 0.5);
  EXPECT_DOUBLE_EQ(ellipse.endAng(), 2.5);
  for (double t = 0.5; t <= 2.5; t += 0.25) EXPECT_TRUE(ellipse.evalPoint(t).isEqualTo(circle.evalPoint(t), kEllFine));
  EXPECT_TRUE(ellipse.normal().isEqualTo(circle.normal()));
  EXPECT_NEAR(ellipse.length(), 4.0 * 2.0, 1e-12);
}

TEST(AcGeEllipArc3d, LengthsAgreeWithTheEllipticIntegral) {
  // Perimeter 4 a E(m) with m = 1 - b^2 / a^2: a = 2, b = 1 gives m = 0.75, E(0.75) = 1.2110560275684595.
  const AcGeEllipArc3d full(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), 2.0, 1.0);
  EXPECT_NEAR(full.length(), 8.0 * 1.2110560275684595, 1e-10);
  // A quarter from the end of the major axis is a quarter of the perimeter (symmetry).
  EXPECT_NEAR(full.length(0.0, kEllPi / 2), 2.0 * 1.2110560275684595, 1e-10);
  const double t = full.paramAtLength(0.3, 5.0);
  EXPECT_NEAR(full.length(0.3, t), 5.0, 1e-9);
  EXPECT_NEAR(full.length(full.paramAtLength(2.0, 1.5, false), 2.0), 1.5, 1e-9);
}

TEST(AcGeEllipArc3d, ChordsOfToleranceSamplingStayWithinIt) {
  const double eps = 0.01;
  const AcGeEllipArc3d arc(AcGePoint3d(10, -5, 2), AcGeVector3d(1, 1, 0), AcGeVector3d(-1, 1, 0.5), 30.0, 6.0, -0.4,
                           4.9);
  AcGePoint3dArray pts;
  AcGeDoubleArray params;
  arc.getSamplePoints(arc.startAng(), arc.endAng(), eps, pts, params);
  ASSERT_GT(pts.length(), 2);
  EXPECT_TRUE(pts.first().isEqualTo(arc.startPoint()));
  EXPECT_TRUE(pts.last().isEqualTo(arc.endPoint()));
  double worst = 0.0;
  for (int i = 0; i + 1 < pts.length(); ++i) {
    // Every point of the chord lies within eps of the arc.
    for (int k = 1; k < 16; ++k)
      worst = std::max(worst, distanceToArc(arc, pts[i] + (pts[i + 1] - pts[i]) * (k / 16.0)));
    EXPECT_TRUE(arc.evalPoint(params[i]).isEqualTo(pts[i]));
  }
  EXPECT_LE(worst, eps * (1 + 1e-9));
  // Not wastefully fine: the worst chord uses a good part of the tolerance.
  EXPECT_GT(worst, eps / 8);
  const AcGePolyline3d poly(arc, eps);
  EXPECT_EQ(poly.numFitPoints(), pts.length());
}

TEST(AcGeEllipArc3d, ParamOfClosestPointAndEnds) {
  const AcGeEllipArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0), 5.0, 2.0, 0.2, 3.0);
  EXPECT_NEAR(arc.paramOf(arc.evalPoint(1.7)), 1.7, 1e-14);
  EXPECT_DOUBLE_EQ(arc.paramOf(arc.startPoint()), 0.2);
  EXPECT_DOUBLE_EQ(arc.paramOf(arc.endPoint()), 3.0);
  // The nearest point of (0, 10) is the end of the major axis (t = 0 lies outside: the start answers).
  EXPECT_TRUE(arc.closestPointTo(AcGePoint3d(0, 10, 0)).isEqualTo(arc.startPoint()));
  // From the centre's side of the vertex at t = pi/2 (the point (-2, 0)), the vertex is nearest.
  EXPECT_TRUE(arc.closestPointTo(AcGePoint3d(-3, 0, 1)).isEqualTo(AcGePoint3d(-2, 0, 0), kEllFine));
}

TEST(AcGeEllipArc3d, ReverseAndTransformKeepThePath) {
  AcGeEllipArc3d arc(AcGePoint3d(1, 1, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0), 3.0, 1.0, 0.3, 2.0);
  AcGeEllipArc3d back = arc;
  back.reverseParam();
  EXPECT_TRUE(back.startPoint().isEqualTo(arc.endPoint(), kEllFine));
  EXPECT_TRUE(back.endPoint().isEqualTo(arc.startPoint(), kEllFine));
  EXPECT_TRUE(back.evalPoint(-1.0).isEqualTo(arc.evalPoint(1.0), kEllFine));
  // A non-uniform scaling: the images of the old points lie on the new ellipse, ends included.
  AcGeMatrix3d stretch;
  stretch.setToScaling(1.0);
  stretch.entry[1][1] = 3.0;
  AcGeEllipArc3d image = arc;
  image.transformBy(stretch);
  for (double t = 0.3; t <= 2.0; t += 0.1) {
    AcGePoint3d p = arc.evalPoint(t);
    p.transformBy(stretch);
    EXPECT_LT(distanceToArc(image, p), 1e-9) << t;
  }
  AcGePoint3d s = arc.startPoint(), e = arc.endPoint();
  s.transformBy(stretch);
  e.transformBy(stretch);
  EXPECT_TRUE(image.startPoint().isEqualTo(s, kEllFine));
  EXPECT_TRUE(image.endPoint().isEqualTo(e, kEllFine));
  EXPECT_NEAR(image.majorRadius(), 3.0, 1e-12);  // y radius 1 * 3 against x radius 3: a circle
  EXPECT_NEAR(image.minorRadius(), 3.0, 1e-12);
}

}  // namespace ge_ellip_arc_test
