/*
 * Covers what curves offer along their parameter range: sampling by count or by chord tolerance,
 * trimmed offsets, lengths, and the mapping between points and parameters. Segments, arcs,
 * polylines and a composite curve are used, each with its own parameter: a fraction of the
 * segment, an angle, a fit point index plus fraction, or the members' ranges laid end to end.
 * Sampling and offset calls append to the caller's arrays, so the tests start with a fresh array
 * or account for what it already holds. Offset curves come back as untyped pointers that the tests
 * delete themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gearc2d.h"
#include "gearc3d.h"
#include "gecomp3d.h"
#include "geline2d.h"
#include "geline3d.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "gepoly2d.h"
#include "gepoly3d.h"

namespace ge_curve_sampling_test {
constexpr double kCurveSamplingPi = 3.14159265358979323846;
const AcGeTol kFine(1e-12, 1e-12);

TEST(AcGeCurve2d, SamplePointsByCountIncludeBothEnds) {
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0, 0.0, kCurveSamplingPi);
  AcGePoint2dArray pts;
  pts.append(AcGePoint2d(9, 9));  // sampling appends to what is there
  arc.getSamplePoints(3, pts);
  // One point was there already and three were added, so the samples occupy indices 1 to 3.
  ASSERT_EQ(pts.length(), 4);
  EXPECT_TRUE(pts[1].isEqualTo(AcGePoint2d(1, 0), kFine));
  EXPECT_TRUE(pts[2].isEqualTo(AcGePoint2d(0, 1), kFine));
  EXPECT_TRUE(pts[3].isEqualTo(AcGePoint2d(-1, 0), kFine));
  AcGePoint2dArray five;
  AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(8, 0)).getSamplePoints(5, five);
  ASSERT_EQ(five.length(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(five[i].isEqualTo(AcGePoint2d(2.0 * i, 0)));
  AcGePoint2dArray none;
  AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)).getSamplePoints(5, none);  // unbounded
  // The unbounded line has no ends to divide, and a count of zero asks for nothing; both calls
  // leave the shared array empty.
  arc.getSamplePoints(0, none);
  EXPECT_EQ(none.length(), 0);
}

TEST(AcGeCurve2d, SamplePointsByToleranceKeepChordsClose) {
  const double r = 10.0, eps = 0.01;
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), r, 0.0, kCurveSamplingPi / 2);
  AcGePoint2dArray pts;
  AcGeDoubleArray params;
  arc.getSamplePoints(0.0, kCurveSamplingPi / 2, eps, pts, params);
  ASSERT_EQ(pts.length(), params.length());
  // The fewest even pieces with sagitta r (1 - cos(step / 2)) <= eps.
  const int expected = static_cast<int>(std::ceil((kCurveSamplingPi / 2) / (2 * std::acos(1 - eps / r))));
  // With r = 10 and eps = 0.01 the largest step is about 0.0895, and pi/2 holds 17.56 of these.
  // Rounding up gives 18 pieces, hence 19 points.
  EXPECT_EQ(pts.length(), expected + 1);
  for (int i = 0; i + 1 < pts.length(); ++i) {
    const double chord = pts[i].distanceTo(pts[i + 1]);
    // The sagitta is recomputed from the chord by Pythagoras, independently of the angle formula
    // above; the small surplus absorbs rounding.
    EXPECT_LE(r - std::sqrt(r * r - chord * chord / 4), eps + 1e-12);
    EXPECT_TRUE(arc.evalPoint(params[i]).isEqualTo(pts[i]));
  }
  EXPECT_DOUBLE_EQ(params.first(), 0.0);
  EXPECT_DOUBLE_EQ(params.last(), kCurveSamplingPi / 2);
  AcGePoint2dArray seg;
  AcGeDoubleArray segParams;
  AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(3, 4)).getSamplePoints(0.25, 0.75, 1e-6, seg, segParams);
  // A straight piece has no deviation at any tolerance, so its two ends suffice. The last is 0.75
  // of (3, 4), that is (2.25, 3).
  ASSERT_EQ(seg.length(), 2);
  EXPECT_TRUE(seg[1].isEqualTo(AcGePoint2d(2.25, 3)));
}

TEST(AcGeCurve2d, TrimmedOffsetIsPositiveToTheLeft) {
  AcGeVoidPointerArray out;
  AcGeLineSeg2d(AcGePoint2d(0, 0), AcGePoint2d(10, 0)).getTrimmedOffset(2.0, out);
  ASSERT_EQ(out.length(), 1);
  auto* seg = static_cast<AcGeLineSeg2d*>(out[0]);
  EXPECT_TRUE(seg->startPoint().isEqualTo(AcGePoint2d(0, 2)));
  EXPECT_TRUE(seg->endPoint().isEqualTo(AcGePoint2d(10, 2)));
  delete seg;
  // Clearing drops the pointer but does not free the curve, so the delete has to come first.
  // Without the clearing, the next offsets would be appended after a dangling entry.
  out.removeAll();
  // Left of a counter-clockwise arc is towards the centre; of a clockwise one, away from it.
  AcGeCircArc2d(AcGePoint2d(0, 0), 5.0, 0.0, kCurveSamplingPi).getTrimmedOffset(2.0, out);
  AcGeCircArc2d(AcGePoint2d(0, 0), 5.0, 0.0, kCurveSamplingPi, AcGeVector2d::kXAxis, true).getTrimmedOffset(2.0, out);
  AcGeCircArc2d(AcGePoint2d(0, 0), 5.0, 0.0, kCurveSamplingPi).getTrimmedOffset(6.0, out);  // collapses: nothing
  // The first two radii become 5 - 2 = 3 and 5 + 2 = 7. The third would be 5 - 6 = -1 and adds no
  // entry, not even a null one.
  ASSERT_EQ(out.length(), 2);
  EXPECT_DOUBLE_EQ(static_cast<AcGeCircArc2d*>(out[0])->radius(), 3.0);
  EXPECT_DOUBLE_EQ(static_cast<AcGeCircArc2d*>(out[1])->radius(), 7.0);
  EXPECT_TRUE(static_cast<AcGeCircArc2d*>(out[0])->startPoint().isEqualTo(AcGePoint2d(3, 0)));
  for (void* p : out) delete static_cast<AcGeCurve2d*>(p);
}

TEST(AcGePolyline2d, FitPointsParametersAndLength) {
  AcGePoint2dArray pts;
  pts.append(AcGePoint2d(0, 0));
  pts.append(AcGePoint2d(3, 4));
  pts.append(AcGePoint2d(3, 10));
  AcGePolyline2d poly(pts);
  EXPECT_EQ(poly.numFitPoints(), 3);
  EXPECT_TRUE(poly.fitPointAt(1).isEqualTo(AcGePoint2d(3, 4)));
  EXPECT_TRUE(poly.fitPointAt(7).isEqualTo(AcGePoint2d::kOrigin));  // out of range
  // The whole part of the parameter selects the piece and the rest is the fraction along it: 1.5
  // is halfway from (3, 4) to (3, 10).
  EXPECT_TRUE(poly.evalPoint(1.5).isEqualTo(AcGePoint2d(3, 7)));
  EXPECT_NEAR(poly.length(), 11.0, 1e-12);
  EXPECT_NEAR(poly.length(0.5, 1.5), 2.5 + 3.0, 1e-12);
  // The pieces are 5 and 6 long. A length of 8 uses up the first and 3 of the second, so the
  // parameter is 1 + 3/6.
  EXPECT_NEAR(poly.paramAtLength(0.0, 8.0), 1.5, 1e-12);
  // The point is off the polyline; its nearest point (3, 7) supplies the parameter.
  EXPECT_NEAR(poly.paramOf(AcGePoint2d(5, 7)), 1.5, 1e-12);
  EXPECT_TRUE(poly.closestPointTo(AcGePoint2d(-1, -1)).isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_FALSE(poly.isClosed());
  EXPECT_TRUE(poly.isKindOf(AcGe::kCurve2d));
  AcGePoint2dArray samples;
  poly.getSamplePoints(3, samples);
  ASSERT_EQ(samples.length(), 3);
  // Samples are spaced evenly in the parameter, not in length: the middle is parameter 1, the
  // corner, whereas half the length would give (3, 4.5).
  EXPECT_TRUE(samples[1].isEqualTo(AcGePoint2d(3, 4)));
  AcGeDoubleArray params;
  AcGePoint2dArray between;
  poly.getSamplePoints(0.5, 2.0, 0.1, between, params);
  ASSERT_EQ(between.length(), 3);  // 0.5, the corner, 2
  EXPECT_TRUE(between[1].isEqualTo(AcGePoint2d(3, 4)));
}

TEST(AcGePolyline2d, ClosedWithinTolerance) {
  AcGePoint2dArray pts;
  pts.append(AcGePoint2d(0, 0));
  pts.append(AcGePoint2d(1, 0));
  pts.append(AcGePoint2d(1, 1));
  pts.append(AcGePoint2d(0, 1e-6));
  const AcGePolyline2d poly(pts);
  // The gap of 1e-6 between first and last point is wider than the default tolerance but within
  // the 1e-5 passed next.
  EXPECT_FALSE(poly.isClosed());
  EXPECT_TRUE(poly.isClosed(AcGeTol(1e-5, 1e-5)));
  AcGePolyline2d empty;
  EXPECT_EQ(empty.numFitPoints(), 0);
  // Without fit points, evaluation falls back to the origin and the length is zero, so an empty
  // polyline can be queried.
  EXPECT_TRUE(empty.evalPoint(0.5).isEqualTo(AcGePoint2d::kOrigin));
  EXPECT_DOUBLE_EQ(empty.length(), 0.0);
}

TEST(AcGePolyline3d, ReverseAndTransform) {
  AcGePoint3dArray pts;
  pts.append(AcGePoint3d(0, 0, 0));
  pts.append(AcGePoint3d(0, 0, 2));
  AcGePolyline3d poly(pts);
  poly.reverseParam();
  EXPECT_TRUE(poly.startPoint().isEqualTo(AcGePoint3d(0, 0, 2)));
  poly.translateBy(AcGeVector3d(1, 0, 0));
  EXPECT_TRUE(poly.endPoint().isEqualTo(AcGePoint3d(1, 0, 0)));
  EXPECT_DOUBLE_EQ(poly.length(), 2.0);
}

TEST(AcGeLineSeg3d, SetIntervalMovesTheEndsAlongTheCarrier) {
  AcGeLineSeg3d seg(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // The bounds are parameters of the present segment and may lie beyond its ends: 0.2 and 1.5 of
  // length 10 give x = 2 and x = 15.
  ASSERT_TRUE(seg.setInterval(AcGeInterval(0.2, 1.5)));
  EXPECT_TRUE(seg.startPoint().isEqualTo(AcGePoint3d(2, 0, 0)));
  EXPECT_TRUE(seg.endPoint().isEqualTo(AcGePoint3d(15, 0, 0)));
  EXPECT_DOUBLE_EQ(seg.length(), 13.0);
  // Parameters still refer to the original carrier after the change: x = 5 is 0.5 of 10, not a
  // fraction of the new length 13.
  EXPECT_NEAR(seg.paramOf(AcGePoint3d(5, 0, 0)), 0.5, 1e-15);
  seg.reverseParam();
  EXPECT_TRUE(seg.startPoint().isEqualTo(AcGePoint3d(15, 0, 0)));
  EXPECT_TRUE(seg.endPoint().isEqualTo(AcGePoint3d(2, 0, 0)));
  // A default interval has no bounds, so it cannot supply two ends and is refused.
  EXPECT_FALSE(seg.setInterval(AcGeInterval()));
}

TEST(AcGeCircArc3d, TangentLineRunsAgainstTheDirectionOfTravel) {
  const AcGeCircArc3d arc(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 0.0, kCurveSamplingPi);
  AcGeLine3d t;
  ASSERT_TRUE(arc.tangent(AcGePoint3d(1, 0, 0), t));
  // The two directions are opposite by design of the interface: the tangent line points backwards,
  // the tangent vector at the same place points along the travel.
  EXPECT_TRUE(t.direction().isEqualTo(AcGeVector3d(0, -1, 0), kFine));
  EXPECT_TRUE(arc.tangentAt(0.0).isEqualTo(AcGeVector3d(0, 1, 0), kFine));
}

TEST(AcGeCircArc3d, IntersectionsWithArcs) {
  const AcGeCircArc3d a(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0);
  const AcGeCircArc3d b(AcGePoint3d(1, 0, 0), AcGeVector3d::kZAxis, 1.0);
  int n = 0;
  AcGePoint3d p1, p2;
  ASSERT_TRUE(a.intersectWith(b, n, p1, p2));
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(p1.x, 0.5, 1e-14);
  EXPECT_NEAR(std::fabs(p1.y), std::sqrt(3.0) / 2, 1e-14);
  // A circle in the XZ plane through (1,0,0) and (-1,0,0) meets the XY unit circle there.
  const AcGeCircArc3d upright(AcGePoint3d(0, 0, 0), AcGeVector3d::kYAxis, 1.0);
  // The planes differ, so the common points must lie on the line where they meet, the X axis.
  // Which of the two is reported first is left open.
  ASSERT_TRUE(a.intersectWith(upright, n, p1, p2));
  EXPECT_EQ(n, 2);
  EXPECT_NEAR(std::fabs(p1.x), 1.0, 1e-12);
  EXPECT_NEAR(p1.x, -p2.x, 1e-12);
}

TEST(AcGeCompositeCurve3d, ParametersRunThroughTheCurvesInTurn) {
  AcGeLineSeg3d first(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // With the reference vector along -Y, angle 0 is at (10, 0, 0), exactly where the segment ends;
  // pi/2 is at (15, 5, 0) and pi at (10, 10, 0).
  AcGeCircArc3d second(AcGePoint3d(10, 5, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, -1, 0), 5.0, 0.0, kCurveSamplingPi);
  AcGeVoidPointerArray list;
  list.append(&first);
  list.append(&second);
  AcGeCompositeCurve3d comp(list);
  first.set(AcGePoint3d(99, 99, 99), AcGePoint3d(100, 100, 100));  // the composite holds copies
  AcGeInterval range;
  comp.getInterval(range);
  EXPECT_DOUBLE_EQ(range.lowerBound(), 0.0);
  // The range adds up parameter spans, not lengths: 1 for the segment and pi for the arc, whose
  // length is 5pi.
  EXPECT_DOUBLE_EQ(range.upperBound(), 1.0 + kCurveSamplingPi);
  int seg = -1;
  // The boundary between the curves belongs to the first.
  EXPECT_DOUBLE_EQ(comp.globalToLocalParam(1.0, seg), 1.0);
  EXPECT_EQ(seg, 0);
  // Subtracting the segment's span of 1 leaves the arc's own angle; the member index comes back
  // through the second argument.
  EXPECT_NEAR(comp.globalToLocalParam(1.0 + kCurveSamplingPi / 2, seg), kCurveSamplingPi / 2, 1e-15);
  EXPECT_EQ(seg, 1);
  EXPECT_NEAR(comp.localToGlobalParam(kCurveSamplingPi / 2, 1), 1.0 + kCurveSamplingPi / 2, 1e-15);
  EXPECT_TRUE(comp.evalPoint(0.5).isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_TRUE(comp.evalPoint(1.0 + kCurveSamplingPi / 2).isEqualTo(AcGePoint3d(15, 5, 0), kFine));
  EXPECT_TRUE(comp.evalPoint(1.0 + kCurveSamplingPi).isEqualTo(AcGePoint3d(10, 10, 0), kFine));
  EXPECT_NEAR(comp.length(), 10.0 + 5.0 * kCurveSamplingPi, 1e-12);
  EXPECT_NEAR(comp.paramOf(AcGePoint3d(16, 5, 0)), 1.0 + kCurveSamplingPi / 2, 1e-12);
  // Of the length 12 the segment takes 10. The remaining 2 on radius 5 is an angle of 2/5, added
  // to the segment's span of 1.
  EXPECT_NEAR(comp.paramAtLength(0.0, 12.0), 1.0 + 2.0 / 5.0, 1e-12);
  AcGeVoidPointerArray curves;
  comp.getCurveList(curves);
  ASSERT_EQ(curves.length(), 2);
  EXPECT_TRUE(static_cast<AcGeLineSeg3d*>(curves[0])->endPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
  AcGePoint3dArray pts;
  AcGeDoubleArray params;
  comp.getSamplePoints(0.0, 1.0 + kCurveSamplingPi, 0.01, pts, params);
  EXPECT_TRUE(pts.first().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(pts.last().isEqualTo(AcGePoint3d(10, 10, 0), kFine));
  // Strict growth means that the joint at parameter 1 is not listed twice, once as the end of the
  // segment and again as the start of the arc.
  for (int i = 0; i + 1 < params.length(); ++i) EXPECT_LT(params[i], params[i + 1]);
  const AcGeCompositeCurve3d copy(comp);
  EXPECT_NEAR(copy.length(), comp.length(), 1e-12);
}
}  // namespace ge_curve_sampling_test
