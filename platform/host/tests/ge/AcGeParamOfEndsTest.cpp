// A curve's own end points answer its end parameters: pieces and labels placed at the start of an arc
// must not land a full turn further on.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "gearc2d.h"
#include "gearc3d.h"
#include "gecomp3d.h"
#include "geell3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "genurb3d.h"
#include "gepoly2d.h"
#include "gepoly3d.h"

namespace ge_param_of_ends_test {
constexpr double kEndsPi = 3.14159265358979323846;
constexpr int kRandomArcs = 10000;

struct RandomArcs {
  std::mt19937_64 rng{20261218};
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  // A sweep of any size short of the full circle.
  double sweep() { return uniform(1e-6, 2 * kEndsPi - 1e-6); }
};

TEST(ArcParamOfEnds, RandomCircularArcs3dAnswerTheirEndAngles) {
  RandomArcs r;
  int startMisses = 0, endMisses = 0;
  for (int i = 0; i < kRandomArcs; ++i) {
    // Normals up, down and anywhere.
    AcGeVector3d normal(r.uniform(-1, 1), r.uniform(-1, 1), r.uniform(-1, 1));
    if (i % 3 == 0) normal = AcGeVector3d(0, 0, 1);
    if (i % 3 == 1) normal = AcGeVector3d(0, 0, -1);
    const double start = r.uniform(-4 * kEndsPi, 4 * kEndsPi);
    const AcGeCircArc3d arc(AcGePoint3d(r.uniform(-1e3, 1e3), r.uniform(-1e3, 1e3), r.uniform(-10, 10)), normal,
                            AcGeVector3d(r.uniform(-1, 1), r.uniform(-1, 1), 0.3), r.uniform(0.01, 500), start,
                            start + r.sweep());
    if (std::fabs(arc.paramOf(arc.startPoint()) - arc.startAng()) > 1e-12) ++startMisses;
    if (std::fabs(arc.paramOf(arc.endPoint()) - arc.endAng()) > 1e-12) ++endMisses;
  }
  EXPECT_EQ(startMisses, 0);
  EXPECT_EQ(endMisses, 0);
}

TEST(ArcParamOfEnds, RandomCircularArcs2dAnswerTheirEndAngles) {
  RandomArcs r;
  int startMisses = 0, endMisses = 0;
  for (int i = 0; i < kRandomArcs; ++i) {
    const double start = r.uniform(-4 * kEndsPi, 4 * kEndsPi);
    const AcGeCircArc2d arc(AcGePoint2d(r.uniform(-1e3, 1e3), r.uniform(-1e3, 1e3)), r.uniform(0.01, 500), start,
                            start + r.sweep(), AcGeVector2d(r.uniform(-1, 1), r.uniform(0.1, 1)), i % 2 == 0);
    if (std::fabs(arc.paramOf(arc.startPoint()) - arc.startAng()) > 1e-12) ++startMisses;
    if (std::fabs(arc.paramOf(arc.endPoint()) - arc.endAng()) > 1e-12) ++endMisses;
  }
  EXPECT_EQ(startMisses, 0);
  EXPECT_EQ(endMisses, 0);
}

TEST(ArcParamOfEnds, PointsOffTheEndsKeepTheirAngles) {
  // Only points within the tolerance of an end are taken as that end; others keep start + their turn.
  const AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), AcGeVector3d(1, 0, 0), 10.0, 1.0, 2.0);
  EXPECT_NEAR(arc.paramOf(arc.evalPoint(1.5)), 1.5, 1e-14);
  // A point a little before the start (not within the tolerance) lies almost a full turn on.
  EXPECT_NEAR(arc.paramOf(arc.evalPoint(1.0 - 1e-6)), 1.0 - 1e-6 + 2 * kEndsPi, 1e-12);
  EXPECT_NEAR(arc.paramOf(arc.evalPoint(2.0 + 1e-6)), 2.0 + 1e-6, 1e-12);
  // A full circle answers the start for its start (and end) point.
  const AcGeCircArc2d circle(AcGePoint2d(3, 4), 2.0);
  EXPECT_DOUBLE_EQ(circle.paramOf(circle.startPoint()), circle.startAng());
}

TEST(CurveParamOfEnds, OtherCurvesAnswerTheirIntervalEnds) {
  RandomArcs r;
  const AcGeTol exact(1e-12, 1e-12);
  for (int i = 0; i < 200; ++i) {
    const AcGePoint3d a(r.uniform(-100, 100), r.uniform(-100, 100), r.uniform(-5, 5));
    const AcGePoint3d b(r.uniform(-100, 100), r.uniform(-100, 100), r.uniform(-5, 5));
    const AcGePoint3d c(r.uniform(-100, 100), r.uniform(-100, 100), r.uniform(-5, 5));
    const AcGeLineSeg3d seg(a, b);
    const AcGePolyline3d poly(AcGePoint3dArray{a, b, c});
    const AcGeLineSeg2d seg2(AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y));
    const AcGePolyline2d poly2(AcGePoint2dArray{AcGePoint2d(a.x, a.y), AcGePoint2d(b.x, b.y), AcGePoint2d(c.x, c.y)});
    const double start = r.uniform(-10, 10);
    const AcGeEllipArc3d ellipse(a, AcGeVector3d(r.uniform(-1, 1), r.uniform(-1, 1), 0.2), AcGeVector3d(0.1, 0.2, 1),
                                 r.uniform(1, 50), r.uniform(0.5, 30), start, start + r.sweep());
    const AcGeNurbCurve3d nurbs(AcGePoint3dArray{a, b, c}, AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0));
    const AcGeNurbCurve3d ellipseNurbs(ellipse);
    AcGeLineSeg3d first(a, b);
    AcGeCircArc3d second(b, AcGePoint3d((b.x + c.x) / 2 + 1, (b.y + c.y) / 2, b.z), c);
    const AcGeCompositeCurve3d chain(AcGeVoidPointerArray{&first, &second});  // the chain copies them
    const AcGeCurve3d* curves3[] = {&seg, &poly, &ellipse, &nurbs, &ellipseNurbs, &chain};
    for (const AcGeCurve3d* curve : curves3) {
      AcGeInterval range;
      AcGePoint3d s, e;
      curve->getInterval(range, s, e);
      EXPECT_NEAR(curve->paramOf(s), range.lowerBound(), 1e-12) << "kind " << curve->type();
      EXPECT_NEAR(curve->paramOf(e), range.upperBound(), 1e-12 * (1 + std::fabs(range.upperBound())))
          << "kind " << curve->type();
    }
    for (const AcGeCurve2d* curve : {static_cast<const AcGeCurve2d*>(&seg2), static_cast<const AcGeCurve2d*>(&poly2)}) {
      AcGeInterval range;
      AcGePoint2d s, e;
      curve->getInterval(range, s, e);
      EXPECT_NEAR(curve->paramOf(s), range.lowerBound(), 1e-12);
      EXPECT_NEAR(curve->paramOf(e), range.upperBound(), 1e-12);
    }
  }
}

}  // namespace ge_param_of_ends_test
