// RvGeSpiral on the native library: the curve interface against closed forms and hand-worked values.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "RvGeSpiral.h"
#include "dbpl.h"

namespace {

const double kPi = 3.14159265358979323846;

// Clockwise from straight to radius 100 over 50 from (10, 20) heading north: A^2 = 5000, end tangent
// turned by L / (2R) = 0.25 rad to the right.
RvGeSpiral entry(double offset = 0.0) {
  return RvGeSpiral(AcGePoint2d(10, 20), AcGeVector2d(0, 1), 1e20, 100.0, 50.0, offset);
}

// Local end point from the series x = L - L^5/(40 A^4) + L^9/(3456 A^8) - ...,
// y = L^3/(6 A^2) - L^7/(336 A^6) + ..., summed to full precision (term n: tau^n / (n! (2n + 1)) with
// tau = L^2 / (2 A^2), alternately to x and y with the signs + + - -). Heading north and turning right,
// local x is north and local y is east.
AcGePoint2d entryEnd() {
  double L = 50.0, tau = 0.25;
  long double x = 0, y = 0, term = 1;
  for (int n = 0; n < 40; ++n) {
    long double part = term / (2 * n + 1);
    if (n % 4 == 0) x += part;
    if (n % 4 == 1) y += part;
    if (n % 4 == 2) x -= part;
    if (n % 4 == 3) y -= part;
    term *= tau / (n + 1);
  }
  return AcGePoint2d(10 + L * static_cast<double>(y), 20 + L * static_cast<double>(x));
}

TEST(SpiralGeometry, EndPointTangentAndRadius) {
  RvGeSpiral s = entry();
  EXPECT_TRUE(s.isValid());
  EXPECT_EQ(s.length(), 50.0);
  AcGePoint2d end = s.endPoint();
  EXPECT_NEAR(end.x, entryEnd().x, 1e-12);
  EXPECT_NEAR(end.y, entryEnd().y, 1e-12);
  EXPECT_NEAR(s.startPoint().distanceTo(AcGePoint2d(10, 20)), 0.0, 1e-15);
  AcGeVector2d t = s.tangent(1.0);
  EXPECT_NEAR(t.x, std::sin(0.25), 1e-14);
  EXPECT_NEAR(t.y, std::cos(0.25), 1e-14);
  EXPECT_NEAR(s.radiusAtParam(0.5), 200.0, 1e-9);  // A^2 / 25
  EXPECT_EQ(s.radiusAtParam(0.0), 1e20);
  EXPECT_NEAR(s.paramAtRadius(125.0), 0.8, 1e-12);  // 5000 / 125 = 40
}

TEST(SpiralGeometry, ParameterRoundTrip) {
  for (double offset : {0.0, 3.0, -3.0}) {
    RvGeSpiral s = entry(offset);
    for (double t : {0.0, 0.2, 0.5, 0.77, 1.0}) {
      AcGePoint2d p = s.evalPoint(t);
      EXPECT_NEAR(s.paramOf(p), t, 1e-10) << offset << " " << t;
      EXPECT_TRUE(s.isOn(p));
    }
    // The offset curve of a right turn offset to the right is shorter by offset x turn.
    EXPECT_NEAR(s.length(), 50.0 - offset * 0.25, 1e-12);
  }
}

TEST(SpiralGeometry, ReversedSpiralHasTheSamePoints) {
  for (double offset : {0.0, 2.0}) {
    RvGeSpiral s = entry(offset);
    RvGeSpiral r = s;
    r.reverseParam();
    EXPECT_EQ(r.offset(), -offset);
    EXPECT_NEAR(r.startRadius(), -100.0, 0.0);  // left turn when run backwards
    EXPECT_EQ(r.endRadius(), 1e20);
    for (double t : {0.0, 0.3, 1.0}) EXPECT_NEAR(r.evalPoint(1.0 - t).distanceTo(s.evalPoint(t)), 0.0, 1e-11);
  }
}

TEST(SpiralGeometry, BuiltFromItsOwnPointsGivesItsValuesBack) {
  RvGeSpiral s = entry();
  RvGeSpiral fromPoint(AcGePoint2d(10, 20), AcGeVector2d(0, 1), s.endPoint());
  EXPECT_EQ(fromPoint.startRadius(), 1e20);
  EXPECT_NEAR(fromPoint.endRadius(), 100.0, 1e-9);
  EXPECT_NEAR(fromPoint.baseLength(), 50.0, 1e-10);
  RvGeSpiral fromEnds(AcGePoint2d(10, 20), 1e20, s.endPoint(), 100.0, 0.0, 1);
  EXPECT_EQ(fromEnds.startRadius(), 1e20);
  EXPECT_NEAR(fromEnds.baseLength(), 50.0, 1e-10);
  EXPECT_NEAR(fromEnds.startDirection().x, 0.0, 1e-12);
  EXPECT_NEAR(fromEnds.startDirection().y, 1.0, 1e-12);
  // The wrong sense cannot reach the point: all fields 0.
  RvGeSpiral wrong(AcGePoint2d(10, 20), 1e20, s.endPoint(), 100.0, 0.0, 0);
  EXPECT_NE(wrong.baseLength(), 50.0);
  RvGeSpiral fromRadius;
  ASSERT_EQ(fromRadius.math_getSpiralByPointRadius(AcGePoint2d(10, 20), 1e20, s.endPoint(), AcGeVector2d(0, 1)), 0);
  EXPECT_NEAR(fromRadius.endRadius(), 100.0, 1e-9);
}

TEST(SpiralGeometry, FullSpiralAndLimits) {
  RvGeSpiral s(AcGePoint2d(0, 0), AcGeVector2d(1, 0), 200.0, 100.0, 50.0, 0.0);
  RvGeSpiral full;
  ASSERT_EQ(s.math_getFullSpiral(full), 0);
  EXPECT_EQ(full.startRadius(), 1e20);
  EXPECT_NEAR(full.baseLength(), 100.0, 1e-12);
  EXPECT_NEAR(full.evalPoint(0.5).distanceTo(AcGePoint2d(0, 0)), 0.0, 1e-11);
  double a = 0, b = 0;
  ASSERT_EQ(s.math_getMaxLength(a, b), 0);
  EXPECT_NEAR(b, 100.0 * std::sqrt(kPi), 1e-10);
}

TEST(SpiralGeometry, Intersections) {
  RvGeSpiral s = entry();
  AcGePoint2d a = s.evalPoint(0.2);
  AcGePoint2d b = s.evalPoint(0.8);
  AcArray<AcGePoint2d> points;
  ASSERT_TRUE(s.intersectWith(AcGeLineSeg2d(a, b), points));
  ASSERT_EQ(points.length(), 2);
  EXPECT_NEAR(points[0].distanceTo(a), 0.0, 1e-9);
  EXPECT_NEAR(points[1].distanceTo(b), 0.0, 1e-9);
  // The middle of the chord holds neither point, the whole line both.
  AcGePoint2d m1 = a + (b - a) * 0.4, m2 = a + (b - a) * 0.6;
  ASSERT_TRUE(s.intersectWith(AcGeLineSeg2d(m1, m2), points));
  EXPECT_EQ(points.length(), 0);
  ASSERT_TRUE(s.intersectWith(AcGeLine2d(m1, m2), points));
  EXPECT_EQ(points.length(), 2);
  // A circle about the point at t = 0.5 with radius 5 crosses the curve twice, 5 away.
  AcGePoint2d c = s.evalPoint(0.5);
  ASSERT_TRUE(s.intersectWith(AcGeCircArc2d(c, 5.0), points));
  ASSERT_EQ(points.length(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(points[i].distanceTo(c), 5.0, 1e-9);
  // The half circle on the side of the start holds only the first of them (either sense of the arc).
  AcGeVector2d back = (s.evalPoint(0.0) - c).normal();
  double ang = back.angle();
  AcGeCircArc2d ccw(c, 5.0, ang - kPi / 2, ang + kPi / 2);
  ASSERT_TRUE(s.intersectWith(ccw, points));
  ASSERT_EQ(points.length(), 1);
  EXPECT_NEAR(s.paramOf(points[0]), 0.4, 0.01);
  AcGeCircArc2d cw(c, 5.0, -(ang + kPi / 2), -(ang - kPi / 2), AcGeVector2d::kXAxis, true);
  ASSERT_TRUE(s.intersectWith(cw, points));
  ASSERT_EQ(points.length(), 1);
  EXPECT_NEAR(points[0].distanceTo(ccw.evalPoint(ccw.paramOf(points[0]))), 0.0, 1e-9);
}

TEST(SpiralGeometry, TangentLineAndClosestPoint) {
  RvGeSpiral s = entry();
  AcGePoint2d p = s.evalPoint(0.6);
  AcGeLine2d line;
  EXPECT_TRUE(s.tangent(p, line));
  EXPECT_NEAR(line.pointOnLine().distanceTo(p), 0.0, 1e-12);
  AcGeVector2d t = s.tangent(0.6);
  EXPECT_NEAR(line.direction().x, t.x, 1e-9);
  // A point 4 to the left of the curve at t = 0.6 projects back onto it.
  AcGePoint2d q = p + t.perpVector() * 4.0;
  EXPECT_NEAR(s.closestPointTo(q).distanceTo(p), 0.0, 1e-9);
  EXPECT_NEAR(s.distanceTo(q), 4.0, 1e-9);
  EXPECT_FALSE(s.isOn(q));
  AcArray<AcGePoint2d> feet;
  EXPECT_TRUE(s.getNormalPoints(q, feet));
}

TEST(SpiralGeometry, PolylineAndSamples) {
  RvGeSpiral s = entry();
  AcArray<AcGePoint3d> points;
  ASSERT_EQ(s.math_getPolyline(50.0 / 8, points), 0);
  ASSERT_EQ(points.length(), 9);
  EXPECT_NEAR(AcGePoint2d(points[8].x, points[8].y).distanceTo(entryEnd()), 0.0, 1e-11);
  for (int i = 0; i < 8; ++i) EXPECT_GT(points[i].z, 0.0);  // clockwise pieces
  EXPECT_EQ(points[8].z, 0.0);
  AcArray<AcGePoint2d> samples;
  AcArray<double> params;
  s.getSamplePoints(0.0, 1.0, 10.0, samples, params);
  ASSERT_EQ(params.length(), 6);
  EXPECT_EQ(params[5], 1.0);
  EXPECT_NEAR(samples[5].distanceTo(entryEnd()), 0.0, 1e-11);
}

// The host polyline follows the curve: vertices on it, bulges of clockwise arcs whose middles lie on it.
TEST(SpiralGeometry, HostPolyline) {
  RvGeSpiral s = entry();
  std::unique_ptr<AcDbPolyline> pl(s.getDbPolyline(10));
  ASSERT_EQ(pl->numVerts(), 11u);
  for (unsigned int i = 0; i < 11; ++i) {
    AcGePoint2d p;
    ASSERT_EQ(pl->getPointAt(i, p), Acad::eOk);
    EXPECT_NEAR(p.distanceTo(s.evalPoint(i / 10.0)), 0.0, 1e-11);
    double bulge = 1;
    pl->getBulgeAt(i, bulge);
    if (i == 10) {
      EXPECT_EQ(bulge, 0.0);
      continue;
    }
    EXPECT_LT(bulge, 0.0);
    // The arc's middle: the chord's middle moved by |bulge| x half chord, to the left of the chord for a
    // clockwise (negative) bulge.
    AcGePoint2d q = s.evalPoint((i + 1) / 10.0);
    AcGeVector2d chord = q - p;
    AcGePoint2d mid = p + chord * 0.5 - chord.perpVector() * (bulge * 0.5);
    EXPECT_NEAR(s.distanceTo(mid), 0.0, 1e-6) << i;
  }
  // No polyline: empty, still the caller's.
  RvGeSpiral broken(AcGePoint2d(0, 0), AcGeVector2d(1, 0), 0.0, 100.0, 50.0, 1.0);
  std::unique_ptr<AcDbPolyline> none(broken.getDbPolyline(10));
  EXPECT_EQ(none->numVerts(), 0u);
  std::unique_ptr<AcDbPolyline> zero(s.getDbPolyline(0));
  EXPECT_EQ(zero->numVerts(), 0u);
}

}  // namespace
