// Geometric helpers, group boundaries and colour ramps: closed forms and hand-worked cases.
#include <gtest/gtest.h>

#include <cmath>

#include "rvgeGeometry.h"
#include "rvstGroups.h"

namespace {
constexpr double kGeometryPi = 3.141592653589793;
}

// With a base of pi/2 and the last argument true, the azimuth is the base minus the direction,
// wrapped to stay non-negative. Direction pi gives pi/2 - pi = -pi/2, which is expected as 3*pi/2.
TEST(GeometryHelpers, AzimuthsAndBearings) {
  EXPECT_NEAR(rvgeDirectionToAzimuth(0.0, false, kGeometryPi / 2, true), kGeometryPi / 2, 1e-12);
  EXPECT_NEAR(rvgeDirectionToAzimuth(kGeometryPi / 2, false, kGeometryPi / 2, true), 0.0, 1e-12);
  EXPECT_NEAR(rvgeDirectionToAzimuth(kGeometryPi, false, kGeometryPi / 2, true), 3 * kGeometryPi / 2, 1e-12);
  // The inverse with the same base and flags must undo the first call: 0.7 becomes pi/2 - 0.7,
  // about 0.871, and comes back as 0.7.
  EXPECT_NEAR(
      rvgeAzimuthToDirection(rvgeDirectionToAzimuth(0.7, false, kGeometryPi / 2, true), false, kGeometryPi / 2, true),
      0.7, 1e-12);
  double bearing = 0.0;
  CString text;
  // An azimuth of 135 degrees falls in the south-east quadrant, 45 degrees off the axis, so the
  // bearing is a quadrant text plus an angle within that quadrant.
  rvgeAzimuthToBearing(3 * kGeometryPi / 4, bearing, text);
  EXPECT_EQ(text, CString(u"ЮВ"));
  EXPECT_NEAR(bearing, kGeometryPi / 4, 1e-12);
  // A negative azimuth is accepted: -45 degrees is the same direction as 315, which lies in the
  // north-west quadrant.
  rvgeAzimuthToBearing(-kGeometryPi / 4, bearing, text);
  EXPECT_EQ(text, CString(u"СЗ"));
  EXPECT_NEAR(bearing, kGeometryPi / 4, 1e-12);
}

TEST(GeometryHelpers, BulgesGradesAndElevations) {
  const AcGePoint2d a(0, 0);
  const AcGePoint2d b(2, 0);
  EXPECT_NEAR(rvgeBulgeFromRadius(a, b, 1.0), 1.0, 1e-12);  // a semicircle
  EXPECT_EQ(rvgeBulgeFromRadius(a, b, 0.5), 0.0);           // too short to join them
  // The sign of the radius picks the arc, minor for positive and major for negative. Here the
  // chord equals the diameter, both arcs sweep 180 degrees, and the two signs agree on tan(45) =
  // 1.
  EXPECT_NEAR(rvgeBulgeFromRadius(a, b, -1.0), 1.0, 1e-12);
  // Radius 2 over a chord of 2: sweep 60 degrees, bulge tan(15); the major arc tan(75).
  EXPECT_NEAR(rvgeBulgeFromRadius(a, b, 2.0), std::tan(kGeometryPi / 12), 1e-12);
  EXPECT_NEAR(rvgeBulgeFromRadius(a, b, -2.0), std::tan(5 * kGeometryPi / 12), 1e-12);
  // Grade is rise over distance, (12 - 10) / 100 = 0.02. The next call shows that the sign of the
  // distance is dropped, so measuring backwards does not turn a climb into a fall.
  EXPECT_DOUBLE_EQ(rvgeElevationToGrade(100.0, 12.0, 10.0), 0.02);
  EXPECT_DOUBLE_EQ(rvgeElevationToGrade(-100.0, 12.0, 10.0), 0.02);
  // A zero distance has no grade; the result is exactly 0 instead of a division by zero.
  EXPECT_EQ(rvgeElevationToGrade(0.0, 12.0, 10.0), 0.0);
  EXPECT_EQ(rvgeGradeToElevation(0.0, 0.5, 7.0), 7.0);
  // The distance loses its sign here too: 7 + 50 * 0.02 = 8, not 6.
  EXPECT_DOUBLE_EQ(rvgeGradeToElevation(-50.0, 0.02, 7.0), 8.0);
  // Both ends share one plan position, so there is no length to interpolate along and -1e20 marks
  // the missing elevation. Callers must check for it before using the result.
  EXPECT_EQ(rvgeInterpolateElevation(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 5), AcGePoint2d(1, 1)), -1e20);
  // The point lies a quarter of the way along the plan line: 10 + (12 - 10) * 1/4 = 10.5.
  EXPECT_DOUBLE_EQ(rvgeInterpolateElevation(AcGePoint3d(0, 0, 10), AcGePoint3d(4, 0, 12), AcGePoint2d(1, 0)), 10.5);
  AcGeDoubleArray values;
  values.append(1.0);
  values.append(2.5);
  values.append(2.5);
  // The search value is 1e-7 away from both stored 2.5s, well within the tolerance, and the lower
  // index wins.
  EXPECT_EQ(rvgeFindDoubleInArray(values, 2.5000001, 1e-3), 1);
  EXPECT_EQ(rvgeFindDoubleInArray(values, 3.0, 1e-3), -1);
  const AcGeCircArc2d ccw(AcGePoint2d(0, 0), 1.0, 0.0, kGeometryPi / 2);
  // A bulge is the tangent of a quarter of the sweep: the sweep is pi/2, so the bulge is
  // tan(pi/8), positive for a counter-clockwise arc.
  EXPECT_NEAR(rvstBulgeAcGeCircArc2d(ccw), std::tan(kGeometryPi / 8), 1e-12);
}

// The normal point is where the line through the centre and the given point meets the arc, on
// either side of the centre. That is why (-1, -1) still lands on the first-quadrant arc at (sqrt
// 2, sqrt 2), while the line through (1, -1) misses it both ways. The centre itself gives no
// direction and counts as not found.
TEST(GeometryHelpers, NormalPointOnArcs) {
  struct Case {
    AcGeCircArc2d arc;
    AcGePoint2d point;
    bool found;
    AcGePoint2d expected;
  } cases[] = {
      {AcGeCircArc2d(AcGePoint2d(0, 0), 2.0, 0.0, kGeometryPi / 2), AcGePoint2d(3, 3), true,
       AcGePoint2d(std::sqrt(2.0), std::sqrt(2.0))},
      {AcGeCircArc2d(AcGePoint2d(0, 0), 2.0, 0.0, kGeometryPi / 2), AcGePoint2d(-1, -1), true,
       AcGePoint2d(std::sqrt(2.0), std::sqrt(2.0))},
      {AcGeCircArc2d(AcGePoint2d(0, 0), 2.0, 0.0, kGeometryPi / 2), AcGePoint2d(1, -1), false,
       AcGePoint2d(-1e20, -1e20)},
      // An arc from 300 to 60 degrees crosses the zero angle; the point on the X axis lies over it.
      {AcGeCircArc2d(AcGePoint2d(0, 0), 2.0, -kGeometryPi / 3, kGeometryPi / 3), AcGePoint2d(5, 0), true,
       AcGePoint2d(2, 0)},
      {AcGeCircArc2d(AcGePoint2d(1, 1), 1.0, 5 * kGeometryPi / 3, 7 * kGeometryPi / 3), AcGePoint2d(1.5, 1), true,
       AcGePoint2d(2, 1)},
      {AcGeCircArc2d(AcGePoint2d(0, 0), 2.0, 0.0, kGeometryPi / 2), AcGePoint2d(0, 0), false,
       AcGePoint2d(-1e20, -1e20)},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Starting from (7, 7) proves that a failed search overwrites the output with -1e20 and does
    // not leave the caller's old point in it.
    AcGePoint2d out(7, 7);
    EXPECT_EQ(rvgeGetNormalPoint(cases[i].arc, cases[i].point, out), cases[i].found) << i;
    EXPECT_NEAR(out.x, cases[i].expected.x, 1e-9) << i;
    EXPECT_NEAR(out.y, cases[i].expected.y, 1e-9) << i;
  }
}

TEST(Groups, BoundariesByMethod) {
  const auto array = [](std::initializer_list<double> v) {
    AcGeDoubleArray a;
    for (double x : v) a.append(x);
    return a;
  };
  AcGeDoubleArray b;
  // Three groups have four boundaries, both extremes included. The input is unsorted, yet the
  // boundaries rise from 1 to 4 in steps of (4 - 1) / 3 = 1.
  rvstCreateGroups(array({4, 1, 3, 2}), b, 0, 3);
  ASSERT_EQ(b.length(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(b[i], i + 1.0);
  rvstCreateGroups(array({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}), b, 1, 3);
  ASSERT_EQ(b.length(), 4);
  EXPECT_EQ(b[0], 0.0);
  EXPECT_EQ(b[1], 3.0);
  EXPECT_EQ(b[2], 6.0);
  EXPECT_EQ(b[3], 9.0);
  // Eleven values do not divide evenly into three groups; the last boundary must still be the
  // maximum, or the value 10 would belong to no group.
  rvstCreateGroups(array({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), b, 1, 3);
  ASSERT_EQ(b.length(), 4);
  EXPECT_EQ(b[3], 10.0);
  // This method does not keep the requested count: four groups are asked for and three boundaries
  // come back. The mean is 13 / 4 = 3.25 and 45.5625 is (10 - 3.25) squared, which puts the middle
  // boundary near 8.02.
  rvstCreateGroups(array({0, 1, 2, 10}), b, 2, 4);
  ASSERT_EQ(b.length(), 3);
  EXPECT_EQ(b[0], 0.0);
  EXPECT_NEAR(b[1], 3.25 + std::sqrt(45.5625 / 2), 1e-12);
  EXPECT_EQ(b[2], 10.0);
  // An unknown method must empty the array: b still holds the three boundaries of the previous
  // call, which would otherwise pass for a result.
  rvstCreateGroups(array({1, 2}), b, 7, 3);
  EXPECT_TRUE(b.isEmpty());
  rvstCreateGroups(AcGeDoubleArray(), b, 0, 3);
  EXPECT_TRUE(b.isEmpty());
}

TEST(Groups, ColourRamps) {
  struct Rgb {
    int r, g, b;
  };
  // Channels are whole numbers with fractions cut off. Ramp 1 with three colours runs 255, 127, 0,
  // since 255 / 2 = 127.5 becomes 127. Both ends of the ramp are included, and a single colour
  // takes its start.
  struct Case {
    int ramp;
    int count;
    std::vector<Rgb> colors;
  } cases[] = {
      {0, 2, {{255, 0, 0}, {0, 0, 0}}},
      {0, 1, {{255, 0, 0}}},
      {1, 3, {{0, 255, 0}, {0, 127, 0}, {0, 0, 0}}},
      {3, 2, {{255, 0, 127}, {127, 0, 255}}},
      {4, 2, {{127, 63, 95}, {288 - 193, 63, 127}}},
      {5, 2, {{76, 19, 0}, {0, 76, 0}}},
      {6, 4, {{0, 191, 255}, {0, 57, 76}, {0, 57 - 48, 76}, {0, 0, 133 - 95}}},
  };
  for (const Case& c : cases) {
    AcArray<RvCmColor> colors;
    ASSERT_TRUE(rvstGetColorPalette(c.ramp, c.count, colors)) << c.ramp;
    // The sizes must match before the loop, which indexes the expected colours by the length of
    // the returned array.
    ASSERT_EQ(static_cast<size_t>(colors.length()), c.colors.size()) << c.ramp;
    for (int i = 0; i < colors.length(); ++i) {
      EXPECT_EQ(colors[i].red(), c.colors[i].r) << c.ramp << " " << i;
      EXPECT_EQ(colors[i].green(), c.colors[i].g) << c.ramp << " " << i;
      EXPECT_EQ(colors[i].blue(), c.colors[i].b) << c.ramp << " " << i;
    }
  }
  AcArray<RvCmColor> colors;
  // Zero colours and an unknown ramp number are both refused by the return value, and for a zero
  // count the array stays empty as well.
  EXPECT_FALSE(rvstGetColorPalette(0, 0, colors));
  EXPECT_TRUE(colors.isEmpty());
  EXPECT_FALSE(rvstGetColorPalette(7, 3, colors));
}
