// The parabola's closed forms against hand-worked values, quadrature and dense sampling.
#include "RvGeParabola.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {
// Arc length of y' = g0 + (g1 − g0)·t/L over [0, L] by composite Simpson quadrature.
double simpsonArcLength(double g0, double g1, double l, int intervals = 20000) {
  // The length element over a station is √(1 + g²), with the grade g changing linearly from g0 to
  // g1. The length l must not be zero because it divides here.
  const auto f = [&](double t) {
    const double g = g0 + (g1 - g0) * t / l;
    return std::sqrt(1 + g * g);
  };
  // The step takes the sign of l, so a negative length gives a negative arc length, matching the
  // curve's signed distances. The number of intervals has to be even.
  const double h = l / intervals;
  double sum = f(0) + f(l);
  for (int i = 1; i < intervals; ++i) sum += (i % 2 == 1 ? 4 : 2) * f(i * h);
  return sum * h / 3;
}

// The nearest of n + 1 evenly spaced curve points to p.
AcGePoint2d sampledNearest(const RvGeParabola& p, const AcGePoint2d& q, int n) {
  AcGePoint2d best = p.basePoint();
  for (int i = 0; i <= n; ++i) {
    // The product with lengthProj is formed first, so the division is done in floating point and i
    // / n is not cut to zero.
    const AcGePoint2d c = p.pointAtLengthProj(p.lengthProj() * i / n);
    // The strict comparison keeps the earlier sample when two are equally near.
    if (c.distanceTo(q) < best.distanceTo(q)) best = c;
  }
  return best;
}

// y = 0.01·x² − 1 over [−10, 10].
RvGeParabola bowl() { return RvGeParabola(AcGePoint2d(-10, 0), -0.2, 0.2, 20); }
}  // namespace

TEST(ParabolaGeometry, ThreePointsAndVertex) {
  // The three points give y = 0.04x - 0.0004x², which has its vertex at (50, 1). The vertex radius
  // is 100 / (0.04 + 0.04) = 1250, positive for a crest.
  const RvGeParabola p(AcGePoint2d(0, 0), AcGePoint2d(50, 1), AcGePoint2d(100, 0));
  EXPECT_NEAR(p.gradeIn(), 0.04, 1e-12);
  EXPECT_NEAR(p.gradeOut(), -0.04, 1e-12);
  EXPECT_DOUBLE_EQ(p.lengthProj(), 100);
  EXPECT_NEAR(p.topPoint().x, 50, 1e-9);
  EXPECT_NEAR(p.topPoint().y, 1, 1e-9);
  EXPECT_NEAR(p.topRadius(), 1250, 1e-9);
  // The same parabola through a middle point off its centre.
  const RvGeParabola q(AcGePoint2d(0, 0), AcGePoint2d(20, 0.64), AcGePoint2d(100, 0));
  EXPECT_NEAR(q.gradeIn(), 0.04, 1e-12);
  EXPECT_NEAR(q.gradeOut(), -0.04, 1e-12);
}

TEST(ParabolaGeometry, DegenerateConstructionsGiveTheDefault) {
  const AcGePoint2d a(0, 0), b(5, 1), c(10, 0);
  const RvGeParabola cases[] = {RvGeParabola(a, AcGePoint2d(0, 1), c), RvGeParabola(a, AcGePoint2d(12, 1), c),
                                RvGeParabola(a, b, AcGePoint2d(5, 3)), RvGeParabola(a, AcGeVector2d(0, 1), c)};
  // The cases are a middle point at the start's station, one beyond the end, an end at the
  // middle's station, and a vertical start direction. None defines a parabola over growing
  // stations, so each must yield the default from the origin with grades 0 to 1 and length 1.
  for (const RvGeParabola& p : cases) {
    EXPECT_EQ(p.basePoint(), AcGePoint2d::kOrigin);
    EXPECT_EQ(p.gradeIn(), 0);
    EXPECT_EQ(p.gradeOut(), 1);
    EXPECT_EQ(p.lengthProj(), 1);
  }
}

TEST(ParabolaGeometry, DefaultParabolaMeasures) {
  RvGeParabola p;
  // The default curve is y = x²/2 over [0, 1], so the figures below can be worked out by hand.
  EXPECT_NEAR(p.endPoint().x, 1, 1e-15);
  EXPECT_NEAR(p.endPoint().y, 0.5, 1e-15);
  EXPECT_NEAR(p.topPoint().x, 0, 1e-15);
  // One unit of length over a grade change of 0 - 1 gives -1; a sag has a negative radius.
  EXPECT_DOUBLE_EQ(p.topRadius(), -1);
  // The area lies between chord and curve: the integral of x/2 - x²/2 over [0, 1] is 1/4 - 1/6 =
  // 1/12.
  EXPECT_NEAR(p.area(), 1.0 / 12, 1e-15);
  EXPECT_NEAR(p.length(), 0.5 * (std::sqrt(2.0) + std::asinh(1.0)), 1e-12);
  EXPECT_NEAR(p.length(), 1.1477936, 1e-7);
  // Curvature of y = x²/2 at x: 1/(1 + x²)^1.5, negative for a sag by the sign convention.
  EXPECT_NEAR(p.curvatureAtParam(0.5), -1 / std::pow(1.25, 1.5), 1e-12);
  EXPECT_NEAR(p.radiusAtParam(0), -1, 1e-12);
}

TEST(ParabolaGeometry, ArcLengthAgreesWithQuadrature) {
  struct Case {
    double g0, g1, l;
  } const cases[] = {{0.02, -0.02, 40}, {-0.05, 0.03, 250}, {0.5, -1.5, 30}, {0, 1, 1}};
  for (const auto& c : cases) {
    // The base point (7, 3) is arbitrary, since the arc length must not depend on where the curve
    // lies.
    const RvGeParabola p(AcGePoint2d(7, 3), c.g0, c.g1, c.l);
    EXPECT_NEAR(p.length(), simpsonArcLength(c.g0, c.g1, c.l), 1e-9);
    double s = 0;
    EXPECT_EQ(p.getDistAtParam(c.l / 3, s, false), 1);
    // A third of the way along, the grade has made a third of its change, so the partial length is
    // the full integral of a shorter parabola.
    EXPECT_NEAR(s, simpsonArcLength(c.g0, c.g0 + (c.g1 - c.g0) / 3, c.l / 3), 1e-9);
  }
  EXPECT_NEAR(RvGeParabola(AcGePoint2d(0, 0), 0.02, -0.02, 40).length(), 40.0026665, 1e-7);
}

TEST(ParabolaGeometry, ParamsAtDistanceGradeAndCurvature) {
  const RvGeParabola p(AcGePoint2d(0, 0), 0.04, -0.04, 100);
  double t = 0;
  double s = 0;
  // The distance at parameter 30 is computed first and then inverted, so the check does not need a
  // hand-worked arc length.
  p.getDistAtParam(30, s, false);
  ASSERT_EQ(p.getParamAtDist(s, t, false), 1);
  EXPECT_NEAR(t, 30, 1e-8);
  // The value -7 is outside the curve's range, so it can only survive if the refused call writes
  // nothing.
  t = -7;
  EXPECT_EQ(p.getParamAtDist(p.length() + 1, t, false), 0);
  EXPECT_EQ(t, -7);  // untouched
  EXPECT_NEAR(p.paramAtGrade(0), 50, 1e-12);
  EXPECT_NEAR(p.pointAtGrade(0).y, 1, 1e-12);
  // The grade falls by 0.0008 per unit, so at 25 it is 0.04 - 0.02 = 0.02.
  EXPECT_NEAR(p.gradeAtParam(25), 0.02, 1e-15);
  // At the vertex the grade is 0 and the curvature 1/topRadius.
  EXPECT_NEAR(p.paramAtCurvature(1.0 / 1250), 50, 1e-9);
  EXPECT_NEAR(p.paramAtRadius(1250), 50, 1e-9);
  // The value 1e20 reports that no parameter has the requested radius or curvature.
  EXPECT_EQ(p.paramAtRadius(0), 1e20);
  EXPECT_EQ(p.paramAtCurvature(1.0), 1e20);  // sharper than the vertex: no grade has it
  AcGePoint2d q;
  EXPECT_EQ(p.getPointAtDist(s, q, false), 1);
  EXPECT_NEAR(q.x, 30, 1e-8);
  EXPECT_EQ(p.getPointAtDist(-1, q, false), 0);
  // Unlike getParamAtDist, this refused call does change its output: q had station 30 before and
  // now holds (0, 0).
  EXPECT_EQ(q, AcGePoint2d(0, 0));
}

TEST(ParabolaGeometry, RangeFlagsOfTheIntResults) {
  // The return value tells only whether the parameter is accepted. Distance and point are filled
  // in for refused parameters too, by continuing the same formula.
  const RvGeParabola p(AcGePoint2d(0, 0), 0.04, -0.04, 100);
  struct Case {
    double t;
    bool extend;
    int expected;
  } const cases[] = {{50, false, 1}, {200, false, 0}, {200, true, 1}, {-1, false, 0}, {-1, true, 1}};
  for (const auto& c : cases) {
    double s = 0;
    EXPECT_EQ(p.getDistAtParam(c.t, s, c.extend), c.expected) << c.t;
    // The grade at t is 0.04 - 0.08·t/100, so the quadrature also works outside the range: for t =
    // 200 it ends at -0.12, and for t = -1 the distance is negative.
    EXPECT_NEAR(s, simpsonArcLength(0.04, 0.04 - 0.08 * c.t / 100, c.t), 1e-8) << c.t;  // computed in both cases
    AcGePoint2d q;
    EXPECT_EQ(p.getPointAtParam(c.t, q, c.extend), c.expected);
    // For t = 200 the height is 8 - 16 = -8, written although the call returns 0 without
    // extension.
    EXPECT_NEAR(q.y, 0.04 * c.t - 0.0004 * c.t * c.t, 1e-12);
  }
}

TEST(ParabolaGeometry, MirrorAndSwitchDirection) {
  RvGeParabola p(AcGePoint2d(0, 0), 0.02, -0.03, 100);
  // The end (100, -0.5) is reflected to (-100, -0.5) and becomes the new base. The grades are
  // swapped and negated so that the length can stay positive.
  p.mirrorVert(AcGePoint2d(0, 0));
  EXPECT_NEAR(p.basePoint().x, -100, 1e-12);
  EXPECT_NEAR(p.basePoint().y, -0.5, 1e-12);
  EXPECT_DOUBLE_EQ(p.gradeIn(), 0.03);
  EXPECT_DOUBLE_EQ(p.gradeOut(), -0.02);
  EXPECT_DOUBLE_EQ(p.lengthProj(), 100);

  const RvGeParabola original(AcGePoint2d(10, 5), 0.02, -0.03, 100);
  RvGeParabola back = original;
  // Here the curve stays in place and only its direction changes. The base moves to the old end
  // and the length turns negative, so the grades are swapped but keep their signs.
  back.switchDirection();
  EXPECT_DOUBLE_EQ(back.gradeIn(), original.gradeOut());
  EXPECT_DOUBLE_EQ(back.lengthProj(), -100);
  for (double x : {10.0, 35.0, 60.0, 110.0})
    EXPECT_NEAR(back.pointAtLengthProj(x - back.basePoint().x).y, original.pointAtLengthProj(x - 10).y, 1e-12);
  // The second switch must undo the first completely, including the base point.
  back.switchDirection();
  EXPECT_NEAR(back.basePoint().x, 10, 1e-12);
  EXPECT_NEAR(back.basePoint().y, 5, 1e-12);
  EXPECT_DOUBLE_EQ(back.gradeIn(), 0.02);
  EXPECT_DOUBLE_EQ(back.lengthProj(), 100);
}

TEST(ParabolaGeometry, NegativeLengthRunsTheSameCurveBackwards) {
  const RvGeParabola forward(AcGePoint2d(0, 0), 0.04, -0.04, 100);
  RvGeParabola back = forward;
  back.switchDirection();
  // Distances and parameters carry the sign of the length on a reversed curve, so a positive
  // distance such as 1 is out of range below.
  EXPECT_NEAR(back.length(), -forward.length(), 1e-9);
  double t = 0;
  ASSERT_EQ(back.getParamAtDist(-forward.length() / 4, t, false), 1);
  double s = 0;
  back.getDistAtParam(t, s, false);
  EXPECT_NEAR(s, -forward.length() / 4, 1e-7);  // bisection to the global tolerance
  EXPECT_EQ(back.getParamAtDist(1, t, false), 0);
  // Sampling by step walks towards smaller stations and ends.
  AcArray<AcGePoint2d> points;
  AcArray<double> params;
  // The step is given as a positive size and the direction follows from the two parameters. The
  // samples are 0, -25, -50, -75 and -100, the third being the vertex.
  back.getSamplePointsProj(0, -100, 25, points, params);
  ASSERT_EQ(params.length(), 5);
  EXPECT_DOUBLE_EQ(params[4], -100);
  EXPECT_NEAR(points[2].x, 50, 1e-12);
  EXPECT_NEAR(points[2].y, 1, 1e-12);
  // Closest point and split keep working.
  const AcGePoint2d q = back.closestPointTo(AcGePoint2d(50, 3), false);
  EXPECT_NEAR(q.x, 50, 1e-7);
  RvGeParabola* first = nullptr;
  RvGeParabola* second = nullptr;
  // The split parameter is negative like the length. The pieces measure -40 and -60, and the
  // second still ends at station 0.
  back.getSplitCurves(-40, first, second);
  // The pieces arrive as raw pointers that the caller must delete, so they are taken into owners
  // before any assertion can leave the test.
  std::unique_ptr<RvGeParabola> a(first), b(second);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->lengthProj(), -40, 1e-9);
  EXPECT_NEAR(a->gradeOut(), b->gradeIn(), 1e-9);
  EXPECT_NEAR(b->endPoint().x, 0, 1e-9);
}

TEST(ParabolaGeometry, EqualGradesAreAStraightPiece) {
  // With equal grades the vertex formulas would divide by a zero grade change, so this case needs
  // its own handling.
  const RvGeParabola line(AcGePoint2d(0, 1), 0.03, 0.03, 50);
  EXPECT_NEAR(line.length(), 50 * std::sqrt(1 + 0.03 * 0.03), 1e-12);
  // A straight piece reports 1e20 for its radius and (-1e20, -1e20) for its centre, so callers
  // must test for these values.
  EXPECT_EQ(line.topRadius(), 1e20);
  EXPECT_EQ(line.radiusAtParam(10), 1e20);
  EXPECT_EQ(line.area(), 0);
  EXPECT_EQ(line.center(), AcGePoint2d(-1e20, -1e20));
  double t = 0;
  ASSERT_EQ(line.getParamAtDist(line.length() / 2, t, false), 1);
  EXPECT_NEAR(t, 25, 1e-7);
  const AcGePoint2d q = line.closestPointTo(AcGePoint2d(20, 5), false);
  // The foot of the perpendicular onto y = 1 + 0.03x.
  const double foot = (20 + 0.03 * 4) / (1 + 0.03 * 0.03);
  // The foot is at about station 20.10, slightly uphill of the query because the line rises
  // towards it.
  EXPECT_NEAR(q.x, foot, 1e-9);
  AcArray<AcGePoint2d> points;
  EXPECT_EQ(line.intersectWith(AcGeLineSeg2d(AcGePoint2d(10, 0), AcGePoint2d(10, 5)), points), 1);
  EXPECT_NEAR(points[0].y, 1.3, 1e-12);
  // None of these has a true answer on a straight line, or they lean on the grade change. The
  // requirement is only that no infinity or NaN escapes.
  for (const double v : {line.topPoint().x, line.topPoint().y, line.paramAtGrade(0.1), line.curvatureAtParam(3),
                         line.paramAtCurvature(0.1), line.gradeAtDist(10)})
    EXPECT_TRUE(std::isfinite(v));
  AcArray<AcGeVector2d> tangents;
  // Off the line no tangent passes through the point; on it there is one, the line itself.
  EXPECT_EQ(line.tangentAtPoint(AcGePoint2d(0, 5), tangents), 0);
  EXPECT_EQ(line.tangentAtPoint(AcGePoint2d(10, 1.3), tangents), 1);
}

TEST(ParabolaGeometry, IntersectionsWithLineAndCircle) {
  const RvGeParabola p = bowl();
  AcArray<AcGePoint2d> points;
  // Setting 0.01x² - 1 to -0.5 gives x = ±√50 ≈ ±7.07, inside both the bowl and the segment.
  ASSERT_EQ(p.intersectWith(AcGeLineSeg2d(AcGePoint2d(-20, -0.5), AcGePoint2d(20, -0.5)), points), 1);
  ASSERT_EQ(points.length(), 2);
  // The magnitude is compared because the order of the two points is not prescribed.
  EXPECT_NEAR(std::fabs(points[0].x), std::sqrt(50.0), 1e-7);
  EXPECT_NEAR(points[0].x, -points[1].x, 1e-9);
  EXPECT_NEAR(points[0].y, -0.5, 1e-12);

  // The circle is centred on the vertex's vertical: its quartic has no linear term.
  const AcGeCircArc2d circle(AcGePoint2d(0, 0), 5);
  ASSERT_EQ(p.intersectWith(circle, points), 1);
  ASSERT_EQ(points.length(), 2);
  // x² = 100·(y + 1) and x² + y² = 25 give y² + 100y + 75 = 0.
  const double y = -50 + std::sqrt(2425.0);
  const double x = std::sqrt(100 * (y + 1));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(std::fabs(points[i].x), x, 1e-9);
    EXPECT_NEAR(std::fabs(points[i].x), 4.9425602, 1e-7);
    EXPECT_NEAR(points[i].y, y, 1e-9);
    EXPECT_NEAR(points[i].y, -0.7557110, 1e-7);
  }
}

TEST(ParabolaGeometry, IntersectionModes) {
  const RvGeParabola p = bowl();
  AcArray<AcGePoint2d> points;
  // The segment would cross only when extended.
  const AcGeLineSeg2d shortSeg(AcGePoint2d(-2, -0.5), AcGePoint2d(2, -0.5));
  EXPECT_EQ(p.intersectWith(shortSeg, points, AcDb::kOnBothOperands), 0);
  EXPECT_EQ(points.length(), 0);
  EXPECT_EQ(p.intersectWith(shortSeg, points, AcDb::kExtendArg), 1);
  EXPECT_EQ(points.length(), 2);
  // Beyond the parabola's ends only with this one extended.
  const AcGeLineSeg2d high(AcGePoint2d(-30, 3), AcGePoint2d(30, 3));
  // The height 3 is reached at x = ±20, twice as far out as the bowl's ends, although the segment
  // itself is long enough.
  EXPECT_EQ(p.intersectWith(high, points, AcDb::kOnBothOperands), 0);
  EXPECT_EQ(p.intersectWith(high, points, AcDb::kExtendThis), 1);
  EXPECT_EQ(points.length(), 2);
  EXPECT_NEAR(std::fabs(points[0].x), 20, 1e-9);

  // Parabola with parabola: y = 0.01x² − 1 and y = −0.01x² + 1 meet at x = ±10.
  const RvGeParabola cap(AcGePoint2d(-10, 0), 0.2, -0.2, 20);
  EXPECT_EQ(p.intersectWith(cap, points), 1);
  EXPECT_EQ(points.length(), 2);
  EXPECT_NEAR(std::fabs(points[0].x), 10, 1e-9);
  // y = −1 + 0.4x − 0.01x² meets the bowl at x = 0 and 20; the second lies beyond the bowl.
  const RvGeParabola shifted(AcGePoint2d(0, -1), 0.4, -0.4, 40);
  EXPECT_EQ(p.intersectWith(shifted, points, AcDb::kOnBothOperands), 1);
  EXPECT_EQ(points.length(), 1);
  // Only the bowl needs extending, as the other curve already covers stations 0 to 40.
  EXPECT_EQ(p.intersectWith(shifted, points, AcDb::kExtendThis), 1);
  EXPECT_EQ(points.length(), 2);
}

TEST(ParabolaGeometry, ClosestPointsAgreeWithSampling) {
  const RvGeParabola p = bowl();
  // The queries lie above the vertex, below the curve, beyond either end and on the curve. Beyond
  // the ends the answer must stop at the end point: (25, 1) maps to (10, 0).
  const AcGePoint2d queries[] = {{0, 3}, {3, -2}, {-12, 0.5}, {25, 1}, {-4, -0.84}};
  for (const AcGePoint2d& q : queries) {
    const AcGePoint2d got = p.closestPointTo(q, false);
    // A million intervals over 20 units put the samples 0.00002 apart, far finer than the
    // tolerance on x.
    const AcGePoint2d sampled = sampledNearest(p, q, 1000000);
    EXPECT_NEAR(got.distanceTo(q), sampled.distanceTo(q), 1e-6) << q.x << "," << q.y;
    EXPECT_NEAR(got.x, sampled.x, 1e-3);
  }
  // A point on the curve is its own closest point.
  const AcGePoint2d on = p.pointAtLengthProj(7);
  EXPECT_EQ(p.closestPointTo(on, false), on);
  EXPECT_EQ(p.distanceTo(on, false), 0);
  EXPECT_EQ(p.isOn(on, false), 1);
  double t = 0;
  EXPECT_EQ(p.getParamAtPoint(on, t, false), 1);
  EXPECT_NEAR(t, 7, 1e-12);
  AcGeLine2d line;
  EXPECT_TRUE(p.tangentAtPointOn(on, line));
  EXPECT_NEAR(line.direction().y / line.direction().x, p.gradeAtParam(7), 1e-12);
}

TEST(ParabolaGeometry, NormalFeetAndTangentsThroughAPoint) {
  const RvGeParabola p = bowl();
  // From the axis point (0, 49) the feet are the vertex and the two points where x² = 100·(49 + 1 − 50)…
  AcArray<AcGePoint2d> feet;
  p.getNormalPoints(AcGePoint2d(0, 10), feet, true);
  // Normal through (0, 10): x = 0 or 0.02x·(10 − y) = x  ⇒ y = −40 — off the curve above −1, so x² = −3900: none.
  ASSERT_EQ(feet.length(), 1);
  EXPECT_NEAR(feet[0].x, 0, 1e-9);
  // The outer feet lie at x ≈ ±33.2, beyond the bowl's ends, and count only because the last
  // argument asks for the extended curve. The result of 3 also shows that the array is refilled.
  p.getNormalPoints(AcGePoint2d(0, 60), feet, true);
  ASSERT_EQ(feet.length(), 3);  // y_foot = 10 ⇒ x = ±√1100
  // Tangents from (0, −2): touch points where 0.02x·x = 0.01x² − 1 + 2 ⇒ x = ±10.
  AcArray<AcGeVector2d> tangents;
  ASSERT_EQ(p.tangentAtPoint(AcGePoint2d(0, -2), tangents), 2);
  // The vectors are not normalised: they reach from the query point to the touch points, so their
  // x component is ±10.
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(std::fabs(tangents[i].x), 10, 1e-9);
  EXPECT_EQ(p.tangentAtPoint(AcGePoint2d(0, 0), tangents), 0);  // inside the bowl
}

TEST(ParabolaGeometry, SamplingAndSplitting) {
  const RvGeParabola p(AcGePoint2d(0, 0), 0.04, -0.04, 100);
  AcArray<AcGePoint2d> points;
  // One point cannot include both ends, so a count below two gives an empty result.
  p.getSamplePoints(1, points);
  EXPECT_EQ(points.length(), 0);
  p.getSamplePoints(2, points);
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0], p.basePoint());
  EXPECT_EQ(points[1], p.endPoint());
  p.getSamplePoints(5, points);
  ASSERT_EQ(points.length(), 5);
  // This overload spaces its points evenly along the curve, whereas getSamplePointsProj spaces
  // them evenly in stations.
  EXPECT_NEAR(points[2].x, 50, 1e-8);  // symmetric curve: the middle by arc length is the vertex
  p.getSamplePointsProj(11, points);
  ASSERT_EQ(points.length(), 11);
  EXPECT_NEAR(points[3].x, 30, 1e-12);
  AcArray<double> params;
  p.getSamplePointsProj(10, 45, 10, points, params);
  ASSERT_EQ(params.length(), 5);  // 10, 20, 30, 40 and the end 45
  EXPECT_DOUBLE_EQ(params[4], 45);
  p.getSamplePointsProj(10, 45, 0, points, params);  // a zero step ends at once with the end param
  EXPECT_EQ(params.length(), 1);
  // A step pointing away from the end parameter gives no samples at all, not even the end.
  p.getSamplePointsProj(10, 45, -1, points, params);
  EXPECT_EQ(params.length(), 0);

  RvGeParabola* first = nullptr;
  RvGeParabola* second = nullptr;
  p.getSplitCurves(50, first, second);
  std::unique_ptr<RvGeParabola> a(first), b(second);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->gradeOut(), b->gradeIn(), 1e-12);
  EXPECT_NEAR(a->lengthProj(), 50, 1e-12);
  EXPECT_NEAR(b->lengthProj(), 50, 1e-12);
  // The parameter is just past the end. Both pointers still hold the addresses owned by a and b,
  // so finding them null shows that the call itself reset them.
  p.getSplitCurves(100.000001, first, second);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
}

TEST(ParabolaGeometry, ChordHeightPointsAndTheirLimits) {
  const RvGeParabola p(AcGePoint2d(0, 0), 0.3, -0.3, 100);
  AcArray<AcGePoint2d> points;
  // The curve rises only 7.5 above its chord, so an allowance of 100 is met by the single chord
  // between the ends.
  p.getPointsByChordHeight(100, points);
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[1], p.endPoint());
  const double h = 0.05;
  // The array is emptied before each further call, so the counts belong to that call alone.
  points.removeAll();
  // Near the vertex a chord of width d stands 0.003·d²/4 off the curve, so a height of 0.05 allows
  // chords of about 8.2 stations.
  p.getPointsByChordHeight(h, points);
  ASSERT_GT(points.length(), 3);
  for (int i = 0; i + 1 < points.length(); ++i) {
    const AcGePoint2d mid(0.5 * (points[i].x + points[i + 1].x), 0.5 * (points[i].y + points[i + 1].y));
    // The distance from the chord's middle to the nearest curve point serves as the chord height.
    const double height = sampledNearest(p, mid, 200000).distanceTo(mid);
    EXPECT_LE(height, h + 1e-4) << i;
    // Inner chords must use the allowed height in full. The last chord simply takes what is left,
    // so it has only the upper bound.
    if (i + 2 < points.length()) { EXPECT_NEAR(height, h, 1e-4) << i; }
  }
  // Heights that cannot be met end with the two ends.
  for (double bad : {0.0, -1.0, std::nan("")}) {
    points.removeAll();
    p.getPointsByChordHeight(bad, points);
    EXPECT_EQ(points.length(), 2);
  }
}
