#include <gtest/gtest.h>

#include <cmath>

#include "gearc3d.h"
#include "geell3d.h"
#include "gelnsg3d.h"
#include "genurb3d.h"
#include "gepoly3d.h"

namespace ge_nurb_curve_test {
constexpr double kNurbPi = 3.14159265358979323846;

const AcGePoint3dArray& fivePoints() {
  static const AcGePoint3dArray points{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 4, 1), AcGePoint3d(22, 3, 2),
                                       AcGePoint3d(30, -6, 2), AcGePoint3d(41, 0, 0)};
  return points;
}

// The parameters of the curve's knots inside its interval and its ends: where the cubic pieces meet.
AcGeDoubleArray distinctKnots(const AcGeNurbCurve3d& c) {
  AcGeDoubleArray knots;
  c.knots().getDistinctKnots(knots);
  return knots;
}

TEST(AcGeNurbCurve3d, FitPointsWithEndTangentsArePassedThrough) {
  const AcGeVector3d startTangent(1, 2, 0), endTangent(0, 1, -1);
  const AcGeNurbCurve3d curve(fivePoints(), startTangent, endTangent);
  ASSERT_FALSE(curve.isNull());
  EXPECT_EQ(curve.degree(), 3);
  EXPECT_TRUE(curve.hasFitData());
  // The fit points lie at the joints, at their chord-length parameters.
  const AcGeDoubleArray knots = distinctKnots(curve);
  ASSERT_EQ(knots.length(), 5);
  double chord = 0.0;
  for (int i = 0; i < 5; ++i) {
    if (i > 0) chord += fivePoints()[i].distanceTo(fivePoints()[i - 1]);
    EXPECT_NEAR(knots[i], chord, 1e-12);
    EXPECT_LT(curve.evalPoint(knots[i]).distanceTo(fivePoints()[i]), 1e-9) << i;
    EXPECT_LT(curve.closestPointTo(fivePoints()[i]).distanceTo(fivePoints()[i]), 1e-9) << i;
  }
  EXPECT_TRUE(curve.evalDerivative(knots.first()).normal().isEqualTo(startTangent.normal(), AcGeTol(1e-12, 1e-12)));
  EXPECT_TRUE(curve.evalDerivative(knots.last()).normal().isEqualTo(endTangent.normal(), AcGeTol(1e-12, 1e-12)));
  // C2 at the inner fit points.
  for (int i = 1; i < 4; ++i) {
    const double t = knots[i];
    EXPECT_TRUE(curve.evalDerivative(t - 1e-9).isEqualTo(curve.evalDerivative(t + 1e-9), AcGeTol(1e-6, 1e-6)));
    EXPECT_TRUE(
        curve.evalSecondDerivative(t - 1e-12).isEqualTo(curve.evalSecondDerivative(t + 1e-12), AcGeTol(1e-7, 1e-7)));
  }
}

TEST(AcGeNurbCurve3d, FreeEndsHaveNoCurvatureAndRepeatsCountOnce) {
  AcGePoint3dArray points = fivePoints();
  points.insertAt(2, points[2]);  // a repeated point
  const AcGeNurbCurve3d curve(points);
  EXPECT_EQ(curve.numFitPoints(), 5);
  AcGeInterval range;
  curve.getInterval(range);
  EXPECT_LT(curve.evalSecondDerivative(range.lowerBound()).length(), 1e-12);
  EXPECT_LT(curve.evalSecondDerivative(range.upperBound()).length(), 1e-12);
  // A straight row of fit points gives the straight line.
  const AcGeNurbCurve3d line(AcGePoint3dArray{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 1), AcGePoint3d(3, 3, 3)});
  for (double t = 0; t <= 3 * std::sqrt(3.0); t += 0.3) {
    const AcGePoint3d p = line.evalPoint(t);
    EXPECT_NEAR(p.x, p.y, 1e-12);
    EXPECT_NEAR(p.y, p.z, 1e-12);
  }
}

TEST(AcGeNurbCurve3d, ElevatingTheDegreeKeepsTheCurve) {
  const AcGeNurbCurve3d cubic(fivePoints(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, -1, 0));
  AcGeNurbCurve3d quartic = cubic;
  quartic.elevateDegree(1);
  EXPECT_EQ(quartic.degree(), 4);
  AcGeInterval a, b;
  cubic.getInterval(a);
  quartic.getInterval(b);
  EXPECT_DOUBLE_EQ(a.lowerBound(), b.lowerBound());
  EXPECT_DOUBLE_EQ(a.upperBound(), b.upperBound());
  AcGePoint3dArray before, after;
  cubic.getSamplePoints(20, before);
  quartic.getSamplePoints(20, after);
  ASSERT_EQ(after.length(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_LT(before[i].distanceTo(after[i]), 1e-12) << i;
  // Every knot's multiplicity grew by one: the inner (double) knots are triple now, the ends 5-fold.
  EXPECT_EQ(quartic.knots().multiplicityAt(0), 5);
  EXPECT_EQ(quartic.knots().multiplicityAt(5), 3);
  EXPECT_EQ(quartic.numKnots(), cubic.numKnots() + 2 + 3);
  // A rational curve (an elliptical arc) by two.
  const AcGeEllipArc3d ellipse(AcGePoint3d(1, 2, 3), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), 7, 2, 0.1, 5.9);
  AcGeNurbCurve3d rational(ellipse);
  const AcGeNurbCurve3d original = rational;
  rational.elevateDegree(2);
  EXPECT_EQ(rational.degree(), 4);
  for (int i = 0; i <= 40; ++i) {
    const double t = 0.1 + 5.8 * i / 40;
    EXPECT_LT(rational.evalPoint(t).distanceTo(original.evalPoint(t)), 1e-12) << t;
  }
  // Nothing for a step below one.
  AcGeNurbCurve3d same = cubic;
  same.elevateDegree(0);
  EXPECT_EQ(same.degree(), 3);
}

TEST(AcGeNurbCurve3d, ClosingMakesAPeriodicCurveThroughTheFitPoints) {
  const AcGePoint3dArray square{AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0),
                                AcGePoint3d(0, 10, 0)};
  AcGeNurbCurve3d curve(square);
  EXPECT_FALSE(curve.isClosed());
  curve.makeClosed();
  EXPECT_TRUE(curve.isClosed());
  EXPECT_TRUE(curve.isPeriodic());
  AcGeInterval range;
  curve.getInterval(range);
  EXPECT_NEAR(range.length(), 40.0, 1e-12);  // the closing chord is one more piece
  for (const AcGePoint3d& p : square) EXPECT_LT(curve.closestPointTo(p).distanceTo(p), 1e-9);
  // Smooth across the seam: first and second derivatives agree at both ends.
  const double a = range.lowerBound(), b = range.upperBound();
  EXPECT_TRUE(curve.evalDerivative(a).isEqualTo(curve.evalDerivative(b), AcGeTol(1e-12, 1e-12)));
  EXPECT_TRUE(curve.evalSecondDerivative(a).isEqualTo(curve.evalSecondDerivative(b), AcGeTol(1e-12, 1e-12)));
  // By symmetry the closed curve through a square's corners is symmetric about its diagonal.
  const AcGePoint3d mid = curve.evalPoint(5.0);
  EXPECT_NEAR(mid.x, 5.0, 1e-12);
  // Fit points that return to the first close the same way.
  AcGePoint3dArray returning = square;
  returning.append(square.first());
  const AcGeNurbCurve3d same(returning);
  EXPECT_TRUE(same.isPeriodic());
  EXPECT_LT(same.evalPoint(17.0).distanceTo(curve.evalPoint(17.0)), 1e-12);
  // A curve without fit data closes by a straight piece.
  AcGeNurbCurve3d line{AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))};
  line.elevateDegree(1);
  line.makeClosed();
  EXPECT_TRUE(line.isClosed());
  EXPECT_FALSE(line.isPeriodic());
}

TEST(AcGeNurbCurve3d, EllipticalArcsAreExact) {
  const AcGeEllipArc3d ellipse(AcGePoint3d(5, 0, 0), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1), 9.0, 4.0, -0.5, 4.0);
  const AcGeNurbCurve3d curve(ellipse);
  EXPECT_TRUE(curve.isRational());
  EXPECT_EQ(curve.degree(), 2);
  AcGeInterval range;
  curve.getInterval(range);
  EXPECT_DOUBLE_EQ(range.lowerBound(), -0.5);
  EXPECT_DOUBLE_EQ(range.upperBound(), 4.0);
  EXPECT_TRUE(curve.startPoint().isEqualTo(ellipse.startPoint(), AcGeTol(1e-12, 1e-12)));
  EXPECT_TRUE(curve.endPoint().isEqualTo(ellipse.endPoint(), AcGeTol(1e-12, 1e-12)));
  // Every point lies on the ellipse: (y / 9)^2 + (z / 4)^2 = 1 in its plane x = 5.
  for (int i = 0; i <= 100; ++i) {
    const AcGePoint3d p = curve.evalPoint(-0.5 + 4.5 * i / 100);
    EXPECT_NEAR(p.x, 5.0, 1e-12);
    EXPECT_NEAR((p.y / 9) * (p.y / 9) + (p.z / 4) * (p.z / 4), 1.0, 1e-13);
  }
  EXPECT_NEAR(curve.length(), ellipse.length(), 1e-9);
  // Asked for more spans, it has them (two knots at each inner joint) and is the same curve; too few for
  // pieces under half a turn takes the quarter turns.
  const AcGeNurbCurve3d sevenSpans(ellipse, 7);
  EXPECT_EQ(sevenSpans.numKnots(), 3 + 2 * 6 + 3);
  const AcGeNurbCurve3d oneSpan(ellipse, 1);
  EXPECT_EQ(oneSpan.numKnots(), curve.numKnots());
  for (int i = 0; i <= 20; ++i) {
    const AcGePoint3d p = sevenSpans.evalPoint(-0.5 + 4.5 * i / 20);
    EXPECT_NEAR((p.y / 9) * (p.y / 9) + (p.z / 4) * (p.z / 4), 1.0, 1e-13);
  }
  // A circle's length is its circumference.
  const AcGeNurbCurve3d circle{AcGeEllipArc3d(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 3.0))};
  EXPECT_NEAR(circle.length(), 6 * kNurbPi, 1e-10);
  const double half = circle.paramAtLength(0.0, 3 * kNurbPi);
  EXPECT_TRUE(circle.evalPoint(half).isEqualTo(AcGePoint3d(-3, 0, 0), AcGeTol(1e-9, 1e-9)));
}

TEST(AcGeNurbCurve3d, ToleranceSamplingKeepsChordsClose) {
  const double eps = 0.01;
  const AcGeNurbCurve3d curve(fivePoints(), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 1, 0));
  const AcGePolyline3d poly(curve, eps);
  ASSERT_GT(poly.numFitPoints(), 5);
  AcGeInterval range;
  curve.getInterval(range);
  // Each piece of the curve between two samples stays within eps of its chord.
  AcGePoint3dArray pts;
  AcGeDoubleArray params;
  curve.getSamplePoints(range.lowerBound(), range.upperBound(), eps, pts, params);
  EXPECT_EQ(pts.length(), poly.numFitPoints());
  double worst = 0.0;
  for (int i = 0; i + 1 < pts.length(); ++i) {
    const AcGeLineSeg3d chord(pts[i], pts[i + 1]);
    for (int k = 1; k < 32; ++k) {
      const AcGePoint3d p = curve.evalPoint(params[i] + (params[i + 1] - params[i]) * k / 32);
      worst = std::max(worst, chord.closestPointTo(p).distanceTo(p));
    }
  }
  EXPECT_LE(worst, eps);
  EXPECT_GT(worst, eps / 8);
}

TEST(AcGeNurbCurve3d, InvalidDefinitionsGiveANullCurve) {
  const AcGePoint3dArray points{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0)};
  const double good[] = {0, 0, 0, 1, 1, 1};
  const double decreasing[] = {0, 0, 0, 1, 0.5, 1};
  const double flat[] = {1, 1, 1, 1, 1, 1};
  EXPECT_FALSE(AcGeNurbCurve3d(2, AcGeKnotVector(6, good), points).isNull());
  EXPECT_TRUE(AcGeNurbCurve3d(2, AcGeKnotVector(5, good), points).isNull());
  EXPECT_TRUE(AcGeNurbCurve3d(2, AcGeKnotVector(6, decreasing), points).isNull());
  EXPECT_TRUE(AcGeNurbCurve3d(2, AcGeKnotVector(6, flat), points).isNull());
  EXPECT_TRUE(AcGeNurbCurve3d(0, AcGeKnotVector(6, good), points).isNull());
  EXPECT_TRUE(AcGeNurbCurve3d(2, AcGeKnotVector(6, good), points, AcGeDoubleArray{1, -1, 1}).isNull());
  EXPECT_TRUE(AcGeNurbCurve3d(2, AcGeKnotVector(6, good), points, AcGeDoubleArray{1, 1}).isNull());
  const AcGeNurbCurve3d null(2, AcGeKnotVector(5, good), points);
  EXPECT_TRUE(null.evalPoint(0.5).isEqualTo(AcGePoint3d::kOrigin));
  EXPECT_EQ(null.length(), 0.0);
  // The quadratic Bezier arc evaluates by its formula.
  const AcGeNurbCurve3d bezier(2, AcGeKnotVector(6, good), points);
  EXPECT_TRUE(bezier.evalPoint(0.5).isEqualTo(AcGePoint3d(1, 0.5, 0)));
  EXPECT_TRUE(bezier.evalDerivative(0.0).isEqualTo(AcGeVector3d(2, 2, 0)));
}

TEST(AcGeNurbCurve3d, ReverseAndTransformKeepThePath) {
  AcGeNurbCurve3d curve(fivePoints(), AcGeVector3d(1, 0, 0), AcGeVector3d(1, 0, 0));
  const AcGeNurbCurve3d original = curve;
  curve.reverseParam();
  EXPECT_TRUE(curve.startPoint().isEqualTo(original.endPoint()));
  EXPECT_TRUE(curve.endPoint().isEqualTo(original.startPoint()));
  AcGeInterval range;
  original.getInterval(range);
  const double t = 0.3 * range.upperBound();
  EXPECT_LT(curve.evalPoint(range.lowerBound() + range.upperBound() - t).distanceTo(original.evalPoint(t)), 1e-12);
  curve.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 5)));
  EXPECT_NEAR(curve.endPoint().z, original.startPoint().z + 5, 1e-12);
  AcGePoint3d fit;
  ASSERT_TRUE(curve.getFitPointAt(0, fit));
  EXPECT_TRUE(fit.isEqualTo(AcGePoint3d(41, 0, 5)));
  curve.setControlPointAt(1, AcGePoint3d(0, 0, 0));
  EXPECT_FALSE(curve.hasFitData());
}

}  // namespace ge_nurb_curve_test
