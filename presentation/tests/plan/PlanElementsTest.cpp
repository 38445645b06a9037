// Plan elements: the curve's closed-form values, tangents, spirals against Fresnel integrals by
// Simpson's rule, breaks and switches, sampling and splitting.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntitySwitch.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
constexpr double kPlanElementsPi = 3.14159265358979323846;

void expectPoint(const AcGePoint2d& actual, double x, double y, double tol = 1e-6) {
  EXPECT_NEAR(actual.x, x, tol);
  EXPECT_NEAR(actual.y, y, tol);
}

// Exact comparison works because -1e20 is a marker that gets assigned, not a computed result. A
// tolerance could hide a point that is merely far away.
bool isNoValue(const AcGePoint2d& p) { return p.x == -1e20 && p.y == -1e20; }

// The clothoid from the origin along +X turning left, curvature s / (R L): the point at distance s by
// Simpson's rule on the Fresnel integrals.
AcGePoint2d fresnelPoint(double s, double rl) {
  // Simpson's rule needs an even number of intervals. With an odd n the weights 1, 4, 2, ..., 4, 1
  // would no longer pair up.
  const int n = 2000;
  const double h = s / n;
  double x = 0, y = 0;
  for (int i = 0; i <= n; ++i) {
    const double u = i * h;
    const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
    // The heading at distance u is the integral of the curvature u / (R L), which is u squared
    // over 2 R L. Its cosine and sine are the integrands for x and y.
    x += w * std::cos(u * u / (2 * rl));
    y += w * std::sin(u * u / (2 * rl));
  }
  return AcGePoint2d(x * h / 3, y * h / 3);
}

// A fixture whose elements the tests own.
template <class T>
std::unique_ptr<T> own(RvRsPlanEntity* element) {
  // The cast is unchecked, so T must be the element's real type. A null element gives an empty
  // pointer, which the splitting test relies on.
  return std::unique_ptr<T>(static_cast<T*>(element));
}
}  // namespace

TEST(PlanEntityCurve, CounterClockwiseArcGivesItsClosedFormElements) {
  const AcGePoint2d end(500 * std::cos(kPlanElementsPi / 6), 500 * std::sin(kPlanElementsPi / 6));
  // The arguments are start, centre, end and sense, where 0 runs counter-clockwise and 1
  // clockwise. A left turn is reported with a negative radius, and the tangent, chord and
  // bisectrix take the same sign.
  RvRsPlanEntityCurve curve(AcGePoint2d(500, 0), AcGePoint2d(0, 0), end, 0);
  const double angle = kPlanElementsPi / 6;
  EXPECT_NEAR(curve.radius(), -500, 1e-9);
  EXPECT_NEAR(curve.length(0), 500 * angle, 1e-7);
  EXPECT_NEAR(curve.length(0), 261.7993878, 1e-6);
  EXPECT_NEAR(curve.tangent(), -500 * std::tan(angle / 2), 1e-7);
  EXPECT_NEAR(curve.tangent(), -133.9745962, 1e-6);
  // The size is 2 R sin(angle / 2): 1000 * sin 15 degrees = 258.819.
  EXPECT_NEAR(curve.chord(), -258.8190451, 1e-6);
  // This is the distance from the PI to the arc, R (1 / cos 15 degrees - 1) = 500 * 0.0352762 =
  // 17.638, signed like the radius.
  EXPECT_NEAR(curve.bisectrix(), -17.6380902, 1e-6);
  EXPECT_NEAR(curve.middleOrdinate(), 6.1498046, 1e-6);
  // The bulge is tan(angle / 4) = tan 7.5 degrees. Its sign is opposite to the radius's: positive
  // for counter-clockwise.
  EXPECT_NEAR(curve.bulge(), 0.1316525, 1e-7);
  // The tangent at (500, 0) is the vertical x = 500, so the PI lies straight above the start by
  // the tangent length.
  expectPoint(curve.intersection(0), 500, 133.9745962);
  EXPECT_NEAR(curve.degree(), -1.0 / 500, 1e-12);
  EXPECT_NEAR(curve.angle(), angle, 1e-12);
}

TEST(PlanEntityCurve, ClockwiseArcFlipsTheSigns) {
  const AcGePoint2d end(500 * std::cos(kPlanElementsPi / 6), 500 * std::sin(kPlanElementsPi / 6));
  // The arc of the previous test run backwards: the ends are swapped and the sense is 1. The PI
  // does not depend on the direction of travel, so it stays put while the signs change.
  RvRsPlanEntityCurve curve(end, AcGePoint2d(0, 0), AcGePoint2d(500, 0), 1);
  EXPECT_NEAR(curve.radius(), 500, 1e-9);
  EXPECT_NEAR(curve.tangent(), 133.9745962, 1e-6);
  EXPECT_NEAR(curve.chord(), 258.8190451, 1e-6);
  EXPECT_NEAR(curve.bisectrix(), 17.6380902, 1e-6);
  EXPECT_NEAR(curve.bulge(), -0.1316525, 1e-7);
  expectPoint(curve.intersection(0), 500, 133.9745962);
}

TEST(PlanEntityCurve, ThreePointArcAndQuarterCircle) {
  // In this form the second point lies on the arc and is not its centre. Passing over (5, 5) from
  // left to right is a clockwise half circle, hence radius +5 and bulge -tan(180 / 4 degrees) =
  // -1.
  RvRsPlanEntityCurve arc(AcGePoint2d(0, 0), AcGePoint2d(5, 5), AcGePoint2d(10, 0));
  expectPoint(arc.centerPoint(), 5, 0);
  EXPECT_NEAR(arc.radius(), 5, 1e-9);
  EXPECT_NEAR(arc.bulge(), -1, 1e-9);
  expectPoint(arc.startPoint(0), 0, 0);
  expectPoint(arc.endPoint(0), 10, 0);

  RvRsPlanEntityCurve quarter(AcGePoint2d(10, 0), AcGePoint2d(0, 0), AcGePoint2d(0, 10), 0);
  EXPECT_NEAR(quarter.length(0), 5 * kPlanElementsPi, 1e-9);
  EXPECT_NEAR(quarter.bulge(), std::tan(kPlanElementsPi / 8), 1e-9);
  expectPoint(quarter.intersection(0), 10, 10);
  expectPoint(quarter.pointLocation(5 * kPlanElementsPi, 0), 0, 10);
  // A station past the end is refused rather than clamped to the end point.
  EXPECT_TRUE(isNoValue(quarter.pointLocation(5 * kPlanElementsPi + 1, 0)));
  expectPoint(quarter.pointLocation(0, 1), 11, 0);  // right of travel going north is east
  EXPECT_NEAR(quarter.startDirection(0), kPlanElementsPi / 2, 1e-12);
  EXPECT_NEAR(quarter.endDirection(0), kPlanElementsPi, 1e-12);
  EXPECT_NEAR(quarter.startAzimuth(0), 0, 1e-12);
  // An azimuth is pi/2 minus the direction, brought into 0 to 2 pi. The end direction pi gives
  // -pi/2, which wraps to 3 pi/2.
  EXPECT_NEAR(quarter.endAzimuth(0), 3 * kPlanElementsPi / 2, 1e-12);
  quarter.flip();
  EXPECT_NEAR(quarter.radius(), 10, 1e-9);
  quarter.flip();
  EXPECT_NEAR(quarter.radius(), -10, 1e-9);
  expectPoint(quarter.startPoint(0), 10, 0);
}

TEST(PlanEntityCurve, StationOffsetAndDistanceToTheCentre) {
  // Turning left the centre is at |R| + o, turning right at |R| - o.
  RvRsPlanEntityCurve left(AcGePoint2d(10, 0), AcGePoint2d(0, 0), AcGePoint2d(0, 10), 0);
  RvRsPlanEntityCurve right(AcGePoint2d(0, 10), AcGePoint2d(0, 0), AcGePoint2d(10, 0), 1);
  // The stations include 0 and the full length 5 pi, so the projection must also accept points
  // whose foot is exactly at an end of the arc.
  for (double s : {0.0, 3.0, 7.5, 5 * kPlanElementsPi})
    for (double o : {-2.0, 0.0, 1.5}) {
      SCOPED_TRACE(s);
      SCOPED_TRACE(o);
      const AcGePoint2d pl = left.pointLocation(s, o);
      EXPECT_NEAR(pl.distanceTo(AcGePoint2d(0, 0)), 10 + o, 1e-9);
      expectPoint(left.stationOffset(pl), s, o, 1e-9);
      const AcGePoint2d pr = right.pointLocation(s, o);
      EXPECT_NEAR(pr.distanceTo(AcGePoint2d(0, 0)), 10 - o, 1e-9);
      expectPoint(right.stationOffset(pr), s, o, 1e-9);
    }
  EXPECT_TRUE(isNoValue(left.stationOffset(AcGePoint2d(-5, -5))));  // no foot on the arc
  // The centre is equally far from all points of the arc, so it has no single foot.
  EXPECT_TRUE(isNoValue(left.stationOffset(AcGePoint2d(0, 0))));
}

TEST(PlanEntityCurve, ParallelTangentsHaveNoPiAndSettersKeepTheCurve) {
  // The tangents at (10, 0) and (-10, 0) are both vertical and do not meet. With no PI to hold,
  // the three setters below must leave the ends and the radius as they were.
  RvRsPlanEntityCurve half(AcGePoint2d(10, 0), AcGePoint2d(0, 0), AcGePoint2d(-10, 0), 0);
  EXPECT_TRUE(isNoValue(half.intersection(0)));
  half.setRadius(20, 0, 1);
  half.setTangent(5);
  half.setStartPoint(AcGePoint2d(10, -3));
  expectPoint(half.startPoint(0), 10, 0);
  expectPoint(half.endPoint(0), -10, 0);
  EXPECT_NEAR(half.radius(), -10, 1e-12);
}

TEST(PlanEntityCurve, SettersKeepThePi) {
  RvRsPlanEntityCurve quarter(AcGePoint2d(10, 0), AcGePoint2d(0, 0), AcGePoint2d(0, 10), 0);
  // The PI (10, 10) and the 90 degree angle are held while the arc slides along the tangents
  // towards the corner. At 90 degrees the tangent length equals the radius, so it becomes 5.
  quarter.setRadius(-5, 0, 1);
  EXPECT_NEAR(quarter.radius(), -5, 1e-6);
  expectPoint(quarter.intersection(0), 10, 10, 1e-6);
  EXPECT_NEAR(quarter.angle(), kPlanElementsPi / 2, 1e-9);
  // The length is given without a sign, and the curve keeps its left turn, so the getter answers
  // -4.
  quarter.setTangent(4);
  EXPECT_NEAR(quarter.tangent(), -4, 1e-6);
  expectPoint(quarter.intersection(0), 10, 10, 1e-6);
  quarter.setRadius(8, 1, 0);  // about the same centre
  EXPECT_NEAR(std::fabs(quarter.radius()), 8, 1e-9);
}

TEST(PlanEntityCurve, WholeStepSamplingAndSmallSteps) {
  // An arc of length 7: steps 2.5 give 0, 2, 4, 6 and the end.
  const double r = 7 / (kPlanElementsPi / 2);
  RvRsPlanEntityCurve curve(AcGePoint2d(r, 0), AcGePoint2d(0, 0), AcGePoint2d(0, r), 0);
  AcGePoint2dArray points;
  EXPECT_EQ(curve.getSamplePoints(points, RvSt::kFixingWhole, 2.5, 0, 0), 1);
  ASSERT_EQ(points.length(), 5);
  // Reading the station back from each sample checks its spacing along the arc without recomputing
  // coordinates.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(curve.stationOffset(points[i]).x, 2.0 * i, 1e-9);
  expectPoint(points[4], 0, r);
  // A step below 1 advances by whole units; a step of 0 for kind 0 gives the two ends.
  RvRsPlanEntityCurve quarter(AcGePoint2d(10, 0), AcGePoint2d(0, 0), AcGePoint2d(0, 10), 0);
  points.setLogicalLength(0);
  quarter.getSamplePoints(points, RvSt::kFixingWhole, 0.25, 0, 0);
  // The length 5 pi is about 15.708, so there are sixteen whole stations, 0 to 15, plus the end.
  EXPECT_EQ(points.length(), 17);  // 0, 1, ... 15 and the end at 5 pi
  points.setLogicalLength(0);
  curve.getSamplePoints(points, RvSt::kFixingStep, 0.0, 0, 0);
  EXPECT_EQ(points.length(), 2);
  points.setLogicalLength(0);
  // A negative step is handled like a step of 0 and yields just the two ends.
  curve.getSamplePoints(points, RvSt::kFixingStep, -3.0, 0, 0);
  EXPECT_EQ(points.length(), 2);
}

TEST(PlanEntityTangent, PointsDirectionsAndLengthModes) {
  RvRsPlanEntityTangent t(0, 0, 10, 0);
  // Positive offsets lie to the right of travel, so heading along +X an offset of 2 is at y = -2.
  expectPoint(t.pointLocation(4, 2), 4, -2);
  expectPoint(t.pointLocation(4, -2), 4, 2);
  // A negative station on a tangent is read by its size: -4 gives the point at 4.
  expectPoint(t.pointLocation(-4, 0), 4, 0);
  expectPoint(t.pointLocation(10, 0), 10, 0);
  EXPECT_TRUE(isNoValue(t.pointLocation(10.001, 0)));
  expectPoint(t.stationOffset(AcGePoint2d(3, -7)), 3, 7);
  RvRsPlanEntityTangent north(0, 0, 0, 5);
  EXPECT_NEAR(north.direction(), kPlanElementsPi / 2, 1e-15);
  EXPECT_NEAR(north.azimuth(), 0, 1e-15);
  EXPECT_NEAR(RvRsPlanEntityTangent(0, 0, -5, 0).azimuth(), 3 * kPlanElementsPi / 2, 1e-15);
  struct Case {
    int mode;
    double sx, sy, ex, ey;
  } cases[] = {{0, 0, 0, 6, 8}, {2, -3, -4, 3, 4}, {1, -1.5, -2, 4.5, 6}};
  for (const Case& c : cases) {
    // The segment has length 5 and direction (0.6, 0.8). Mode 0 holds the start, 2 holds the end
    // and 1 holds the middle: from (1.5, 2), five units each way reach (-1.5, -2) and (4.5, 6).
    RvRsPlanEntityTangent seg(0, 0, 3, 4);
    seg.setLength(10, c.mode);
    expectPoint(seg.startPoint(0), c.sx, c.sy);
    expectPoint(seg.endPoint(0), c.ex, c.ey);
  }
  // Without length there is no direction to project onto, so the answer is no value.
  EXPECT_TRUE(isNoValue(RvRsPlanEntityTangent(1, 1, 1, 1).stationOffset(AcGePoint2d(0, 0))));
  EXPECT_EQ(t.blockLength(), 1);
  EXPECT_EQ(t.blockDirection(), 1);
}

TEST(PlanEntityTangent, SamplingAndSplitting) {
  RvRsPlanEntityTangent t(0, 0, 10, 0);
  AcGePoint2dArray points;
  // The step 2.5 is cut to 2. The end at 10 falls on a step and must not be added twice, which
  // would make seven points.
  t.getSamplePoints(points, RvSt::kFixingWhole, 2.5, 0, 0);
  ASSERT_EQ(points.length(), 6);
  const double expected[] = {0, 2, 4, 6, 8, 10};
  for (int i = 0; i < 6; ++i) expectPoint(points[i], expected[i], 0);
  points.setLogicalLength(0);
  t.getSamplePoints(points, RvSt::kFixingCount, 0, 3, 0);
  ASSERT_EQ(points.length(), 3);
  expectPoint(points[1], 5, 0);
  points.setLogicalLength(0);
  // For the whole-step kind a step of 0 advances by 1, giving 0 to 10. The plain step kind gives
  // only the two ends for it.
  t.getSamplePoints(points, RvSt::kFixingWhole, 0.0, 0, 0);  // never stalls
  EXPECT_EQ(points.length(), 11);

  RvRsPlanEntity* first = nullptr;
  RvRsPlanEntity* second = nullptr;
  // A split at the end point puts the whole tangent in first and null in second. The pieces belong
  // to the caller, so each one is handed to own before the next call overwrites the pointers.
  t.getObjectSplitCurves(AcGePoint2d(10, 0), first, second);
  auto whole = own<RvRsPlanEntityTangent>(first);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(second, nullptr);
  // A split at the start is the reverse case: everything goes to second, and first is set to null.
  t.getObjectSplitCurves(AcGePoint2d(0, 0), first, second);
  auto after = own<RvRsPlanEntityTangent>(second);
  EXPECT_EQ(first, nullptr);
  t.getObjectSplitCurves(AcGePoint2d(4, 0), first, second);
  auto a = own<RvRsPlanEntityTangent>(first), b = own<RvRsPlanEntityTangent>(second);
  expectPoint(a->endPoint(0), 4, 0);
  expectPoint(b->startPoint(0), 4, 0);
  // With no split point, first receives a copy of the whole tangent.
  t.getObjectSplitCurves(RvRsPlanEntity::noValuePoint(), first, second);
  auto copy = own<RvRsPlanEntityTangent>(first);
  ASSERT_NE(copy, nullptr);
  RvRsPlanEntityTangent degenerate(1, 1, 1, 1);
  // The pointers still hold results of the earlier call, one already owned by copy. Clearing them
  // lets the checks below show that a refused split delivers no pieces.
  first = second = nullptr;
  EXPECT_EQ(degenerate.getObjectSplitCurves(AcGePoint2d(1, 2), first, second), 1);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(second, nullptr);
}

TEST(PlanEntitySpiral, EntrySpiralMatchesTheFresnelIntegrals) {
  // Straight to radius 300 over 60, turning left.
  RvRsPlanEntitySpiral spiral(AcGePoint2d(0, 0), -1e20, 0.0, 300, 60, 0);
  const double rl = 300 * 60;
  const AcGePoint2d end = fresnelPoint(60, rl);
  expectPoint(spiral.endPoint(0), end.x, end.y, 1e-5);
  expectPoint(spiral.endPoint(0), 59.94003, 1.99857, 1e-5);
  // The end heading is L / (2 R) = 3600 / 36000 = 0.1 radian.
  EXPECT_NEAR(spiral.endDirection(0), 60.0 * 60 / (2 * rl), 1e-9);
  const AcGePoint2d mid = fresnelPoint(30, rl);
  expectPoint(spiral.pointLocation(30, 0), mid.x, mid.y, 1e-5);
  // A check by hand: near the start y is about s cubed over 6 R L = 27000 / 108000 = 0.25.
  expectPoint(spiral.pointLocation(30, 0), 29.99813, 0.24999, 1e-5);
  EXPECT_NEAR(spiral.length(0), 60, 1e-9);
  // A radius of size 1e20 stands for a straight, and its curvature must come out as exactly 0, not
  // as a tiny number.
  EXPECT_EQ(spiral.startDegree(), 0);
  EXPECT_NEAR(spiral.endDegree(), 1.0 / 300, 1e-15);
  EXPECT_EQ(spiral.isClockWise(), 0);
  // On a spiral that starts straight, the sign of the 1e20 radius chooses the sense: negative
  // turns left, positive right.
  EXPECT_EQ(RvRsPlanEntitySpiral(AcGePoint2d(0, 0), 1e20, 0.0, 300, 60, 0).isClockWise(), 1);
  expectPoint(spiral.pointLocation(60, 0), spiral.endPoint(0).x, spiral.endPoint(0).y, 1e-9);
  EXPECT_TRUE(isNoValue(spiral.pointLocation(60.001, 0)));
  // The curvature here is signed like a curve's radius, while endDegree above is positive for the
  // same left turn.
  EXPECT_NEAR(spiral.degree(30), -30.0 / rl, 1e-9);  // turning left
  EXPECT_EQ(spiral.degree(61), -1e20);
}

TEST(PlanEntitySpiral, StationOffsetRoundTripAndFarBasePoint) {
  RvRsPlanEntitySpiral spiral(AcGePoint2d(0, 0), -1e20, 0.0, 300, 60, 0);
  for (double s : {5.0, 20.0, 45.0})
    for (double o : {-3.0, 2.0}) {
      SCOPED_TRACE(s);
      const AcGePoint2d p = spiral.pointLocation(s, o);
      expectPoint(spiral.stationOffset(p), s, o, 1e-6);
    }
  RvRsPlanEntitySpiral far(AcGePoint2d(500000, 6000000), -1e20, 0.0, 300, 60, 0);
  const AcGePoint2d near = spiral.endPoint(0);
  // A large base point may only shift the result. The tight tolerance shows that the shape is not
  // lost in the rounding of coordinates in the millions.
  expectPoint(far.endPoint(0), near.x + 500000, near.y + 6000000, 1e-6);
}

TEST(PlanEntitySpiral, DrawCountBelowOneDrawsOnePiece) {
  RvRsPlanEntitySpiral spiral(AcGePoint2d(0, 0), -1e20, 0.0, 300, 60, 0);
  spiral.setDrawSegmentCount(0);
  AcGePoint2dArray points;
  spiral.getSamplePoints(points, RvSt::kFixingWhole, 0.5, 0, 0);
  // The step 0.5 is raised to 1, so the length 60 gives stations 0 to 60.
  EXPECT_EQ(points.length(), 61);
}

TEST(PlanEntityBreak, AnglesSensesAndDirections) {
  RvRsPlanEntityBreak a(AcGePoint2d(0, 0), 0.1, 6.2);
  // The plain difference 6.1 exceeds pi, so the short way round is taken: about 0.183, passing
  // backwards through 0, which makes it clockwise.
  EXPECT_NEAR(a.angle(), 2 * kPlanElementsPi - 6.1, 1e-12);
  EXPECT_TRUE(a.isClockWise());
  RvRsPlanEntityBreak b(AcGePoint2d(0, 0), 1.0, 0);
  // The break from 1.0 to 0 turns clockwise. The setter keeps the start and the sense, so the end
  // becomes 1.0 - 0.3 = 0.7.
  b.setAngle(0.3);
  EXPECT_NEAR(b.endAngle(), 0.7, 1e-15);
  EXPECT_NEAR(b.angle(), 0.3, 1e-15);
  EXPECT_TRUE(b.isClockWise());
  RvRsPlanEntityBreak c(AcGePoint2d(0, 0), 0.5, 1.0);
  c.flip();
  EXPECT_NEAR(c.startAngle(), 0.5 + kPlanElementsPi, 1e-15);
  EXPECT_NEAR(c.endAngle(), 1.0 + kPlanElementsPi, 1e-15);
  RvRsPlanEntityBreak d(AcGePoint2d(1, 2), 0, 0.5);
  d.rotateBy(kPlanElementsPi, AcGePoint2d(0, 0));
  expectPoint(d.position(), -1, -2, 1e-12);
  EXPECT_NEAR(d.startAngle(), kPlanElementsPi, 1e-12);
  EXPECT_NEAR(d.endAngle(), kPlanElementsPi + 0.5, 1e-12);
  EXPECT_NEAR(RvRsPlanEntityBreak(AcGePoint2d(0, 0), 0, 0).startAzimuth(0), kPlanElementsPi / 2, 1e-15);
  EXPECT_NEAR(RvRsPlanEntityBreak(AcGePoint2d(0, 0), kPlanElementsPi / 2, 0).startAzimuth(0), 0, 1e-15);
  EXPECT_EQ(d.length(0), 0);
  EXPECT_EQ(d.type(), RvSt::kPlanEntityBreak);
  EXPECT_EQ(d.asCurve(), nullptr);
  EXPECT_EQ(d.asBreak(), &d);

  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  plan.append(new RvRsPlanEntityBreak(AcGePoint2d(10, 0), 0, kPlanElementsPi / 2));
  plan.append(new RvRsPlanEntityTangent(10, 0, 10, 10));
  // Between headings (1, 0) and (0, 1) the vector points to the outer side of the left turn. It is
  // not a unit vector; its length is the square root of 2.
  const AcGeVector2d between = plan.at(1)->directionAtParam(0);
  EXPECT_NEAR(between.x, 1, 1e-12);
  EXPECT_NEAR(between.y, -1, 1e-12);
  RvRsAlignmentPlan curved;
  curved.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  curved.append(new RvRsPlanEntityBreak(AcGePoint2d(10, 0), 0, 0));
  curved.append(new RvRsPlanEntityCurve(AcGePoint2d(10, 0), AcGePoint2d(10, 10), AcGePoint2d(20, 10), 0));
  const AcGeVector2d plain = curved.at(1)->directionAtParam(0);
  EXPECT_EQ(plain.x, 1);
  EXPECT_EQ(plain.y, 0);
  // A break has no length of its own and starts where the tangent of length 10 before it ends.
  EXPECT_NEAR(curved.at(1)->startStation(0), 10, 1e-12);
}

TEST(PlanEntitySwitch, BranchesAndMoves) {
  RvRsPlanEntitySwitch s(AcGePoint2d(10, 0), 0);
  EXPECT_EQ(s.isTransit(), 0.0);
  EXPECT_EQ(s.count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(s.at(i).angle, 0);
    EXPECT_EQ(s.at(i).length, 0);
    EXPECT_TRUE(s.at(i).blockAngle);
    EXPECT_TRUE(s.at(i).blockLength);
  }
  s.setAngleA(1.0);
  s.setAngleB(0.2);
  // B's angle is taken back from A's direction: with base angle 0 this is 1.0 - 0.2 = 0.8.
  EXPECT_NEAR(s.directionB(), 0.8, 1e-15);
  EXPECT_NEAR(s.azimuthB(), kPlanElementsPi / 2 - 0.8, 1e-15);
  RvRsPlanEntitySwitch f(AcGePoint2d(0, 0), 1);
  f.setBaseAngle(5.0);
  f.flip();
  // 5.0 + pi = 8.142 passes a full turn and wraps to about 1.858. The second flip adds pi again
  // and returns to 5.0.
  EXPECT_NEAR(f.baseAngle(), std::fmod(5.0 + kPlanElementsPi, 2 * kPlanElementsPi), 1e-15);
  f.flip();
  EXPECT_NEAR(f.baseAngle(), 5.0, 1e-12);
  RvRsPlanEntitySwitch r(AcGePoint2d(10, 0), 1);
  r.rotateBy(kPlanElementsPi / 2, AcGePoint2d(0, 0));
  expectPoint(r.position(), 0, 10, 1e-12);
  EXPECT_NEAR(r.baseAngle(), kPlanElementsPi / 2, 1e-12);
  EXPECT_EQ(r.startEasting(0), r.endEasting(0));
  EXPECT_EQ(r.startNorthing(0), r.endNorthing(0));
  // This switch was not appended to a plan, so it has no station to report.
  EXPECT_EQ(r.startStation(0), -1e20);
}

TEST(PlanEntityBase, ZeroLengthParametersHaveNoValue) {
  RvRsPlanEntityTangent zero(2, 2, 2, 2);
  // A parameter is a fraction of the length, which has no meaning when the length is 0.
  EXPECT_TRUE(isNoValue(zero.pointAtParam(0.5)));
  EXPECT_EQ(zero.directionAtParam(0.5).x, -1e20);
  EXPECT_EQ(zero.paramAtPoint(AcGePoint2d(2, 2)), -1e20);
  RvRsPlanEntityTangent t(0, 0, 10, 0);
  expectPoint(t.pointAtParam(0.25), 2.5, 0);
  // Only the foot of the point counts: 7.5 of 10 is 0.75, and the offset of 3 plays no part.
  EXPECT_NEAR(t.paramAtPoint(AcGePoint2d(7.5, 3)), 0.75, 1e-12);
}
