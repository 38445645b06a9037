// Points, tangents, radii, lengths, offsets and reversal of the clothoid routines against closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "spiral_values.h"

namespace clothoid_eval_test {

const double kClothoidEvalPi = 3.14159265358979323846;

// End point of a clothoid from straight over length L to radius R, by its power series in
// tau = L / (2R): x = L sum (-1)^n tau^2n / ((4n+1)(2n)!), y = L sum (-1)^n tau^(2n+1) / ((4n+3)(2n+1)!).
Xy seriesEnd(double L, double R) {
  long double tau = static_cast<long double>(L) / (2.0L * R);
  long double x = 0, y = 0, term = 1;  // tau^m / m!
  for (int m = 0; m < 60; ++m) {
    long double part = term / (2 * m + 1);
    switch (m % 4) {
      case 0: x += part; break;
      case 1: y += part; break;
      case 2: x -= part; break;
      case 3: y -= part; break;
    }
    term *= tau / (m + 1);
  }
  return {static_cast<double>(L * x), static_cast<double>(L * y)};
}

struct Transition {
  double L;
  double R;
};

// From nearly straight to half a turn.
const Transition kTransitions[] = {{1e-3, 1e4},
                                   {0.5, 1000.0},
                                   {40.0, 250.0},
                                   {100.0, 100.0},
                                   {60.0, 20.0},
                                   {120.0, 20.0},
                                   {1.0, 1.0 / kClothoidEvalPi}};

SpiralValues transition(double L, double R, double sign = -1.0) {
  SpiralValues s;
  s.r1 = sign * 1e20;  // counter-clockwise for sign -1
  s.r2 = R;
  s.len = L;
  return s;
}

TEST(ClothoidPoints, EndPointMatchesTheSeries) {
  for (const Transition& t : kTransitions) {
    Xy p = pointAt(transition(t.L, t.R), t.L);
    Xy e = seriesEnd(t.L, t.R);
    EXPECT_NEAR(p.x, e.x, 1e-13 * std::fabs(e.x)) << t.L << " " << t.R;
    EXPECT_NEAR(p.y, e.y, 1e-13 * std::fabs(e.y)) << t.L << " " << t.R;
  }
}

// The terms the road-design tables use: x = L - L^5/(40 A^4) + L^9/(3456 A^8),
// y = L^3/(6 A^2) - L^7/(336 A^6) + L^11/(42240 A^10); the next terms are below 1e-16 here.
TEST(ClothoidPoints, SmallAngleTerms) {
  double L = 10.0, R = 1000.0, A2 = R * L;
  Xy p = pointAt(transition(L, R), L);
  EXPECT_NEAR(p.x, L - std::pow(L, 5) / (40 * A2 * A2) + std::pow(L, 9) / (3456 * std::pow(A2, 4)), 2e-15);
  EXPECT_NEAR(p.y,
              std::pow(L, 3) / (6 * A2) - std::pow(L, 7) / (336 * std::pow(A2, 3)) +
                  std::pow(L, 11) / (42240 * std::pow(A2, 5)),
              1e-17);
}

TEST(ClothoidPoints, ClockwiseIsTheMirrorImage) {
  for (const Transition& t : kTransitions) {
    Xy ccw = pointAt(transition(t.L, t.R, -1.0), 0.7 * t.L);
    Xy cw = pointAt(transition(t.L, t.R, 1.0), 0.7 * t.L);
    EXPECT_EQ(cw.x, ccw.x);
    EXPECT_EQ(cw.y, -ccw.y);
  }
}

// Moving and turning the spiral moves and turns its points.
TEST(ClothoidPoints, BasePointAndDirection) {
  SpiralValues s = transition(40.0, 250.0);
  Xy local = pointAt(s, 25.0);
  s.bx = 1000.0;
  s.by = -50.0;
  s.dx = 0.0;
  s.dy = 3.0;  // not of unit length: only its direction counts
  Xy p = pointAt(s, 25.0);
  EXPECT_NEAR(p.x, 1000.0 - local.y, 1e-12);
  EXPECT_NEAR(p.y, -50.0 + local.x, 1e-12);
}

TEST(ClothoidTangent, TurnIsLSquaredOverTwoASquared) {
  for (const Transition& t : kTransitions) {
    if (t.L / (2 * t.R) >= kClothoidEvalPi) continue;  // the angle is reported in (-pi, pi]
    for (double f : {0.25, 0.5, 1.0}) {
      double d = f * t.L;
      double angle = 0.0;
      Xy tan = tangentAt(transition(t.L, t.R), d, &angle);
      double expected = d * d / (2 * t.R * t.L);
      EXPECT_NEAR(angle, expected, 1e-14 * (1 + expected));
      EXPECT_NEAR(tan.x, std::cos(expected), 1e-14);
      EXPECT_NEAR(tan.y, std::sin(expected), 1e-14);
    }
  }
}

// Radius times distance from the straight point is A^2 = R L; the sign gives the sense.
TEST(ClothoidRadius, InverseToTheDistance) {
  SpiralValues cw = transition(80.0, 400.0, 1.0);
  EXPECT_NEAR(radiusAt(cw, 20.0), 400.0 * 80.0 / 20.0, 1e-9);
  EXPECT_NEAR(radiusAt(cw, 80.0), 400.0, 1e-11);
  EXPECT_EQ(radiusAt(cw, 0.0), 1e20);
  SpiralValues ccw = transition(80.0, 400.0, -1.0);
  EXPECT_NEAR(radiusAt(ccw, 20.0), -1600.0, 1e-9);
  EXPECT_EQ(radiusAt(ccw, 0.0), -1e20);
  // Between two radii the curvature runs linearly: 1/200 to 1/100 over 50.
  SpiralValues between{200.0, 100.0, 50.0, 0, 0, 1, 0, 0};
  EXPECT_NEAR(radiusAt(between, 25.0), 1.0 / (0.5 / 200 + 0.5 / 100), 1e-10);
}

TEST(ClothoidRadius, CentreLiesOnTheNormal) {
  SpiralValues s = transition(80.0, 400.0, 1.0);
  double d = 40.0, px = 0, py = 0, r = 0, cx = 0, cy = 0;
  ASSERT_EQ(RV_JCL_F5A(RV_SPIRAL_ARGS(s), &d, &px, &py, &r, &cx, &cy), 0);
  Xy t = tangentAt(s, d);
  EXPECT_NEAR(std::hypot(cx - px, cy - py), 800.0, 1e-9);
  // Clockwise: the centre is to the right of the direction of travel.
  EXPECT_NEAR((cx - px) * t.y - (cy - py) * t.x, 800.0, 1e-9);
}

TEST(ClothoidDistance, PointThenDistanceGivesItBack) {
  for (double off : {0.0, 2.5, -4.0}) {
    SpiralValues s{150.0, 60.0, 90.0, 10.0, 20.0, 0.6, 0.8, off};
    double total = lengthOf(s);
    for (double f : {0.0, 0.1, 0.37, 0.5, 0.93, 1.0}) {
      double d = f * total;
      EXPECT_NEAR(distanceAt(s, pointAt(s, d)), d, 1e-9) << off << " " << f;
    }
  }
}

// The parallel curve: offset o to the right of a curve turning by theta counter-clockwise is longer by
// o theta; each point lies o to the right of the clothoid's point with the same tangent.
TEST(ClothoidOffset, LengthAndPoints) {
  SpiralValues base = transition(50.0, 100.0, -1.0);  // turns 0.25 rad counter-clockwise
  SpiralValues right = base;
  right.off = 2.0;
  EXPECT_NEAR(lengthOf(right), 50.0 + 2.0 * 0.25, 1e-13);
  SpiralValues left = base;
  left.off = -2.0;
  EXPECT_NEAR(lengthOf(left), 50.0 - 2.0 * 0.25, 1e-13);
  EXPECT_EQ(lengthOf(base), 50.0);

  // The base length s maps to the distance s + o s^2 / (2 R L).
  double s = 30.0;
  double d = s + 2.0 * s * s / (2 * 100.0 * 50.0);
  Xy p = pointAt(right, d);
  Xy q = pointAt(base, s);
  Xy t = tangentAt(base, s);
  EXPECT_NEAR(p.x, q.x + 2.0 * t.y, 1e-12);
  EXPECT_NEAR(p.y, q.y - 2.0 * t.x, 1e-12);
  // Its radius is the clothoid's radius plus the offset on the outer side.
  EXPECT_NEAR(radiusAt(right, d), -(100.0 * 50.0 / s + 2.0), 1e-9);
}

TEST(ClothoidOffset, BeyondTheCentreIsRefused) {
  SpiralValues s = transition(50.0, 10.0, 1.0);  // clockwise, centre to the right, radius 10 at the end
  s.off = 12.0;
  double l = 0;
  EXPECT_EQ(RV_JCL_F12(RV_SPIRAL_ARGS(s), &l), -4);
  EXPECT_EQ(RV_JCL_F15(RV_SPIRAL_ARGS(s)), -4);
  s.off = -12.0;  // the outer side is always fine
  EXPECT_EQ(RV_JCL_F15(RV_SPIRAL_ARGS(s)), 0);
}

TEST(ClothoidReverse, SamePointsOtherWay) {
  SpiralValues s{300.0, 120.0, 80.0, 5.0, 7.0, 0.0, 1.0, 1.5};
  SpiralValues r;
  ASSERT_EQ(RV_JCL_F1A(RV_SPIRAL_ARGS(s), RV_SPIRAL_ARGS(r)), 0);
  EXPECT_EQ(r.r1, -120.0);  // turns counter-clockwise when run backwards
  EXPECT_EQ(r.r2, 300.0);
  EXPECT_EQ(r.len, 80.0);
  EXPECT_EQ(r.off, 1.5);  // written unchanged; the same curve needs it negated
  r.off = -r.off;
  double total = lengthOf(s);
  EXPECT_NEAR(lengthOf(r), total, 1e-12);
  for (double f : {0.0, 0.3, 0.75, 1.0}) {
    Xy a = pointAt(s, f * total);
    Xy b = pointAt(r, (1.0 - f) * total);
    EXPECT_NEAR(distanceBetween(a, b), 0.0, 1e-11) << f;
  }
  // Twice reversed is the spiral itself.
  SpiralValues back;
  ASSERT_EQ(RV_JCL_F1A(RV_SPIRAL_ARGS(r), RV_SPIRAL_ARGS(back)), 0);
  EXPECT_EQ(back.r1, s.r1);
  EXPECT_EQ(back.r2, s.r2);
  EXPECT_NEAR(back.bx, s.bx, 1e-12);
  EXPECT_NEAR(back.by, s.by, 1e-12);
  EXPECT_NEAR(back.dx, s.dx, 1e-15);
  EXPECT_NEAR(back.dy, s.dy, 1e-15);
}

TEST(ClothoidReverse, StraightEndKeepsTheSense) {
  SpiralValues s = transition(40.0, 200.0, 1.0);  // clockwise from straight
  SpiralValues r;
  ASSERT_EQ(RV_JCL_F1A(RV_SPIRAL_ARGS(s), RV_SPIRAL_ARGS(r)), 0);
  EXPECT_EQ(r.r1, -200.0);
  EXPECT_EQ(r.r2, 1e20);
}

// The tangents at the ends of a clothoid from straight meet on the start tangent at x - y / tan(tau).
TEST(ClothoidTangentIntersection, OnTheStartTangent) {
  SpiralValues s = transition(60.0, 90.0, -1.0);
  Xy e = seriesEnd(60.0, 90.0);
  double tau = 60.0 / 180.0;
  double px = 0, py = 0;
  ASSERT_EQ(RV_JCL_F2A(RV_SPIRAL_ARGS(s), &px, &py), 0);
  EXPECT_NEAR(px, e.x - e.y / std::tan(tau), 1e-11);
  EXPECT_NEAR(py, 0.0, 1e-12);
  SpiralValues arc{50.0, 50.0, 50.0 * kClothoidEvalPi, 0, 0, 1, 0, 0};  // half a circle: parallel end tangents
  EXPECT_EQ(RV_JCL_F2A(RV_SPIRAL_ARGS(arc), &px, &py), -2);
}

TEST(ClothoidDistanceAtRadius, ReachedRadii) {
  SpiralValues s = transition(80.0, 400.0, 1.0);
  double r = 800.0, d = 0;
  ASSERT_EQ(RV_JCL_F13(RV_SPIRAL_ARGS(s), &r, &d), 0);
  EXPECT_NEAR(d, 40.0, 1e-12);
  r = -800.0;  // the magnitude counts
  ASSERT_EQ(RV_JCL_F13(RV_SPIRAL_ARGS(s), &r, &d), 0);
  EXPECT_NEAR(d, 40.0, 1e-12);
  r = 1e20;
  ASSERT_EQ(RV_JCL_F13(RV_SPIRAL_ARGS(s), &r, &d), 0);
  EXPECT_EQ(d, 0.0);
  r = 300.0;  // tighter than the end radius
  EXPECT_EQ(RV_JCL_F13(RV_SPIRAL_ARGS(s), &r, &d), -2);
}

struct ValidityCase {
  SpiralValues s;
  int code;
};

TEST(ClothoidValidity, Table) {
  const ValidityCase cases[] = {
      {{1e20, 100.0, 50.0, 0, 0, 1, 0, 0}, 0},       {{-200.0, 100.0, 50.0, 3, 4, 0, -2, 1.0}, 0},
      {{100.0, 100.0, 50.0, 0, 0, 1, 0, 0}, 0},  // an arc is usable
      {{1e20, 100.0, 0.0, 0, 0, 1, 0, 0}, -1},   // no length
      {{1e20, 100.0, -5.0, 0, 0, 1, 0, 0}, -1},      {{0.0, 100.0, 50.0, 0, 0, 1, 0, 0}, -1},
      {{1e20, 0.0, 50.0, 0, 0, 1, 0, 0}, -1},        {{1e20, 100.0, 50.0, 0, 0, 0, 0, 0}, -1},  // no direction
      {{1e20, 100.0, NAN, 0, 0, 1, 0, 0}, -1},       {{1e20, 100.0, 50.0, INFINITY, 0, 1, 0, 0}, -1},
      {{100.0, 100.0, 50.0, 0, 0, 1, 0, 100.0}, -4},
  };
  for (const ValidityCase& c : cases) {
    SpiralValues s = c.s;
    EXPECT_EQ(RV_JCL_F15(RV_SPIRAL_ARGS(s)), c.code) << s.r1 << " " << s.r2 << " " << s.len << " " << s.off;
  }
}

TEST(ClothoidDistance, OutOfReachIsRefused) {
  SpiralValues s = transition(10.0, 100.0);
  Xy p;
  EXPECT_EQ(pointAt(s, -1e20, p), -1);
  EXPECT_EQ(pointAt(s, 25.0, p), -1);
  EXPECT_EQ(pointAt(s, NAN, p), -1);
  EXPECT_EQ(pointAt(s, 15.0, p), 0);  // the clothoid extended
  EXPECT_EQ(RV_JCL_F3(RV_SPIRAL_ARGS(s), nullptr, &p.x, &p.y), -1);
}

TEST(ClothoidPolyline, EqualPiecesEndIncluded) {
  SpiralValues s = transition(100.0, 50.0, 1.0);
  double records[3 * 32] = {};
  int count = 0, capacity = 32;
  double step = 100.0 / 7.0;
  ASSERT_EQ(RV_JCL_F0A(RV_SPIRAL_ARGS(s), &step, records, &count, &capacity), 0);
  ASSERT_EQ(count, 8);
  for (int i = 0; i < count; ++i) {
    Xy p = pointAt(s, 100.0 * i / 7.0);
    EXPECT_NEAR(records[3 * i], p.x, 1e-11);
    EXPECT_NEAR(records[3 * i + 1], p.y, 1e-11);
  }
  EXPECT_EQ(records[3 * 7 + 2], 0.0);
  // Each piece's radius is near the clothoid's radius at its middle, clockwise positive.
  for (int i = 0; i < 7; ++i) {
    double r = radiusAt(s, 100.0 * (i + 0.5) / 7.0);
    EXPECT_GT(records[3 * i + 2], 0.0);
    EXPECT_NEAR(records[3 * i + 2], r, 0.05 * r) << i;
  }
  // A step that does not divide the length gives pieces no longer than it.
  step = 30.0;
  ASSERT_EQ(RV_JCL_F0A(RV_SPIRAL_ARGS(s), &step, records, &count, &capacity), 0);
  EXPECT_EQ(count, 5);
  Xy end = pointAt(s, 100.0);
  EXPECT_NEAR(records[3 * 4], end.x, 1e-11);
  EXPECT_NEAR(records[3 * 4 + 1], end.y, 1e-11);
}

TEST(ClothoidPolyline, BadStepOrCapacity) {
  SpiralValues s = transition(100.0, 50.0, 1.0);
  double records[3 * 4] = {};
  int count = 99, capacity = 4;
  for (double step : {0.0, -1.0, double(NAN)}) {
    EXPECT_EQ(RV_JCL_F0A(RV_SPIRAL_ARGS(s), &step, records, &count, &capacity), -1);
    EXPECT_EQ(count, 0);
  }
  double step = 10.0;  // 11 points do not fit 4
  EXPECT_EQ(RV_JCL_F0A(RV_SPIRAL_ARGS(s), &step, records, &count, &capacity), -3);
  step = 1e-300;
  EXPECT_EQ(RV_JCL_F0A(RV_SPIRAL_ARGS(s), &step, records, &count, &capacity), -3);
}

}  // namespace clothoid_eval_test
