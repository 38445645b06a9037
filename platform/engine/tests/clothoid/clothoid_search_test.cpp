// Closest points, feet of normals, tangent points and intersections of the clothoid routines.
#include <gtest/gtest.h>

#include <cmath>

#include "spiral_values.h"

namespace engine_clothoid_search_test {

// Clockwise from radius 300 to radius 120 over 80, moved and turned, offset 1.5 to the right.
SpiralValues sample(double off = 0.0) { return {300.0, 120.0, 80.0, 5.0, 7.0, 0.6, 0.8, off}; }

// The point at distance h to the right of the curve's point at d (on the normal there).
Xy besideCurve(SpiralValues s, double d, double h) {
  Xy p = pointAt(s, d);
  Xy t = tangentAt(s, d);
  return {p.x + h * t.y, p.y - h * t.x};
}

TEST(ClothoidClosest, PointOnTheNormal) {
  for (double off : {0.0, 1.5}) {
    SpiralValues s = sample(off);
    double total = lengthOf(s);
    for (double f : {0.1, 0.5, 0.9}) {
      for (double h : {-20.0, -1.0, 3.0, 30.0}) {
        Xy q = besideCurve(s, f * total, h);
        Xy c;
        ASSERT_EQ(RV_JCL_F7(RV_SPIRAL_ARGS(s), &q.x, &q.y, &c.x, &c.y), 0);
        Xy expected = pointAt(s, f * total);
        EXPECT_NEAR(distanceBetween(c, expected), 0.0, 1e-9) << off << " " << f << " " << h;
        EXPECT_NEAR(distanceAt(s, q), f * total, 1e-9);
      }
    }
  }
}

TEST(ClothoidClosest, BeyondTheEndsGivesTheEnds) {
  SpiralValues s = sample();
  Xy start = pointAt(s, 0.0);
  Xy t = tangentAt(s, 0.0);
  Xy behind{start.x - 10 * t.x, start.y - 10 * t.y};
  Xy c;
  ASSERT_EQ(RV_JCL_F7(RV_SPIRAL_ARGS(s), &behind.x, &behind.y, &c.x, &c.y), 0);
  EXPECT_NEAR(distanceBetween(c, start), 0.0, 1e-12);
  EXPECT_EQ(distanceAt(s, behind), 0.0);
  double bad = NAN;
  EXPECT_EQ(RV_JCL_F7(RV_SPIRAL_ARGS(s), &bad, &behind.y, &c.x, &c.y), -1);
}

// From the centre side far beyond the centre of curvature a point has several normals to the curve.
TEST(ClothoidNormals, FeetAreOnTheCurveAndPerpendicular) {
  SpiralValues s = sample(1.5);
  Xy q = besideCurve(s, 40.0, 5.0);
  double feet[200] = {};
  int n = RV_JCL_F16(RV_SPIRAL_ARGS(s), &q.x, &q.y, feet);
  ASSERT_GE(n, 1);
  bool found = false;
  for (int i = 0; i < n; ++i) {
    Xy f{feet[2 * i], feet[2 * i + 1]};
    double d = distanceAt(s, f);
    EXPECT_NEAR(distanceBetween(pointAt(s, d), f), 0.0, 1e-9);
    Xy t = tangentAt(s, d);
    EXPECT_NEAR((q.x - f.x) * t.x + (q.y - f.y) * t.y, 0.0, 1e-9);
    if (distanceBetween(f, pointAt(s, 40.0)) < 1e-9) found = true;
  }
  EXPECT_TRUE(found);

  // A half circle (the limit of constant curvature) about (0, 10): from a point right of the centre
  // the only normal within the arc meets it at (10, 10).
  SpiralValues arc{-10.0, 10.0, 10.0 * 3.14159265358979323846, 0, 0, 1, 0, 0};
  Xy inside{5.0, 10.0};
  n = RV_JCL_F16(RV_SPIRAL_ARGS(arc), &inside.x, &inside.y, feet);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(feet[0], 10.0, 1e-9);
  EXPECT_NEAR(feet[1], 10.0, 1e-9);
}

// From the meeting point of the end tangents the two ends are tangent points.
TEST(ClothoidTangentPoints, FromTheTangentIntersection) {
  SpiralValues s = sample();
  Xy p;
  ASSERT_EQ(RV_JCL_F2A(RV_SPIRAL_ARGS(s), &p.x, &p.y), 0);
  double points[2000] = {};
  int n = RV_JCL_F14(RV_SPIRAL_ARGS(s), &p.x, &p.y, points);
  ASSERT_EQ(n, 2);
  EXPECT_NEAR(distanceBetween({points[0], points[1]}, pointAt(s, 0.0)), 0.0, 1e-9);
  EXPECT_NEAR(distanceBetween({points[2], points[3]}, pointAt(s, 80.0)), 0.0, 1e-9);
  // From a point on a tangent line in the middle: that point of tangency.
  Xy m = pointAt(s, 33.0);
  Xy t = tangentAt(s, 33.0);
  Xy q{m.x + 50 * t.x, m.y + 50 * t.y};
  n = RV_JCL_F14(RV_SPIRAL_ARGS(s), &q.x, &q.y, points);
  ASSERT_GE(n, 1);
  EXPECT_NEAR(distanceBetween({points[0], points[1]}, m), 0.0, 1e-8);
}

TEST(ClothoidSegment, ChordMeetsTheCurveAtItsEnds) {
  SpiralValues s = sample(1.5);
  Xy a = pointAt(s, 20.0);
  Xy b = pointAt(s, 60.0);
  double p1x, p1y, p2x, p2y;
  int f1 = -1, f2 = -1;
  ASSERT_EQ(RV_JCL_F9(RV_SPIRAL_ARGS(s), &a.x, &a.y, &b.x, &b.y, &p1x, &p1y, &f1, &p2x, &p2y, &f2), 3);
  EXPECT_NEAR(distanceBetween({p1x, p1y}, a), 0.0, 1e-9);
  EXPECT_NEAR(distanceBetween({p2x, p2y}, b), 0.0, 1e-9);
  EXPECT_EQ(f1, 1);
  EXPECT_EQ(f2, 1);
  // The middle half of the chord holds neither point: both flagged off the segment.
  Xy c{0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y};
  Xy d{0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y};
  ASSERT_EQ(RV_JCL_F9(RV_SPIRAL_ARGS(s), &c.x, &c.y, &d.x, &d.y, &p1x, &p1y, &f1, &p2x, &p2y, &f2), 3);
  EXPECT_EQ(f1, 0);
  EXPECT_EQ(f2, 0);
  EXPECT_NEAR(distanceBetween({p1x, p1y}, a), 0.0, 1e-9);
}

TEST(ClothoidSegment, CrossingTouchingAndMissing) {
  SpiralValues s = sample();
  double p1x, p1y, p2x, p2y;
  int f1, f2;
  // Across the curve along its normal at 30: one crossing.
  Xy a = besideCurve(s, 30.0, -5.0);
  Xy b = besideCurve(s, 30.0, 5.0);
  ASSERT_EQ(RV_JCL_F9(RV_SPIRAL_ARGS(s), &a.x, &a.y, &b.x, &b.y, &p1x, &p1y, &f1, &p2x, &p2y, &f2), 1);
  EXPECT_NEAR(distanceBetween({p1x, p1y}, pointAt(s, 30.0)), 0.0, 1e-9);
  EXPECT_EQ(f1, 1);
  // Along the tangent at 30: touching there.
  Xy m = pointAt(s, 30.0);
  Xy t = tangentAt(s, 30.0);
  Xy c{m.x - 3 * t.x, m.y - 3 * t.y};
  Xy d{m.x + 3 * t.x, m.y + 3 * t.y};
  ASSERT_EQ(RV_JCL_F9(RV_SPIRAL_ARGS(s), &c.x, &c.y, &d.x, &d.y, &p1x, &p1y, &f1, &p2x, &p2y, &f2), 2);
  EXPECT_NEAR(distanceBetween({p1x, p1y}, m), 0.0, 1e-5);
  // Parallel to that tangent on the outer side: nothing.
  Xy e{c.x - 5 * t.y, c.y + 5 * t.x};
  Xy g{d.x - 5 * t.y, d.y + 5 * t.x};
  EXPECT_EQ(RV_JCL_F9(RV_SPIRAL_ARGS(s), &e.x, &e.y, &g.x, &g.y, &p1x, &p1y, &f1, &p2x, &p2y, &f2), 0);
  EXPECT_EQ(RV_JCL_F9(RV_SPIRAL_ARGS(s), &e.x, &e.y, &e.x, &e.y, &p1x, &p1y, &f1, &p2x, &p2y, &f2), -1);
}

// A circle about the curve's point at d meets the curve about r before and after it.
TEST(ClothoidArc, CircleAboutAPointOfTheCurve) {
  SpiralValues s = sample();
  Xy q = pointAt(s, 40.0);
  double r = 10.0;
  double records[3000] = {};
  int flags[1000] = {};
  Xy full = {q.x + r, q.y};
  int n = RV_JCL_F10(RV_SPIRAL_ARGS(s), &q.x, &q.y, &r, &full.x, &full.y, &full.x, &full.y, records, flags);
  ASSERT_EQ(n, 2);
  for (int i = 0; i < n; ++i) {
    Xy p{records[3 * i], records[3 * i + 1]};
    EXPECT_NEAR(distanceBetween(p, q), r, 1e-9);
    EXPECT_NEAR(distanceBetween(pointAt(s, records[3 * i + 2]), p), 0.0, 1e-9);
    EXPECT_EQ(flags[i], 1);  // the full circle
  }
  EXPECT_LT(records[2], 40.0);
  EXPECT_GT(records[5], 40.0);
  // The half circle counter-clockwise from the first point to the second holds only its ends ... and
  // the arc from the second point on to the first holds both as well; a quarter arc around the first
  // point holds only that one.
  Xy first{records[0], records[1]};
  double a0 = std::atan2(first.y - q.y, first.x - q.x);
  Xy s0{q.x + r * std::cos(a0 - 0.5), q.y + r * std::sin(a0 - 0.5)};
  Xy e0{q.x + r * std::cos(a0 + 0.5), q.y + r * std::sin(a0 + 0.5)};
  n = RV_JCL_F10(RV_SPIRAL_ARGS(s), &q.x, &q.y, &r, &s0.x, &s0.y, &e0.x, &e0.y, records, flags);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 0);
}

TEST(ClothoidSpirals, CrossingOfTwoSpirals) {
  SpiralValues a = sample();
  // A second spiral through the first one's point at 50, crossing it at right angles.
  Xy m = pointAt(a, 50.0);
  Xy t = tangentAt(a, 50.0);
  SpiralValues b{-400.0, 200.0, 60.0, m.x - 30 * t.y, m.y + 30 * t.x, t.y, -t.x, 0.0};
  double records[300] = {};
  int capacity = 100;
  int n = RV_JCL_F11(RV_SPIRAL_ARGS(a), RV_SPIRAL_ARGS(b), records, &capacity);
  ASSERT_EQ(n, 1);
  Xy p{records[0], records[1]};
  // On both curves.
  Xy c;
  ASSERT_EQ(RV_JCL_F7(RV_SPIRAL_ARGS(a), &p.x, &p.y, &c.x, &c.y), 0);
  EXPECT_NEAR(distanceBetween(c, p), 0.0, 1e-9);
  ASSERT_EQ(RV_JCL_F7(RV_SPIRAL_ARGS(b), &p.x, &p.y, &c.x, &c.y), 0);
  EXPECT_NEAR(distanceBetween(c, p), 0.0, 1e-9);
  EXPECT_NEAR(records[2], distanceAt(a, p), 1e-9);
  // A spiral and its mirror image through the same start meet only there.
  SpiralValues mirror = a;
  mirror.r1 = -a.r1;
  n = RV_JCL_F11(RV_SPIRAL_ARGS(a), RV_SPIRAL_ARGS(mirror), records, &capacity);
  ASSERT_EQ(n, 1);
  EXPECT_NEAR(distanceBetween({records[0], records[1]}, {a.bx, a.by}), 0.0, 1e-9);
  capacity = 0;
  EXPECT_EQ(RV_JCL_F11(RV_SPIRAL_ARGS(a), RV_SPIRAL_ARGS(b), records, &capacity), -3);
}

}  // namespace engine_clothoid_search_test
