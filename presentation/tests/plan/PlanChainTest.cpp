// The plan chain: appending, numbering, polylines both ways, stations, offsets, directions, polylines
// along the chain, continuity checks and line crossings, full-length borrowing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gelent2d.h"
#include "geline2d.h"
#include "gepoly2d.h"
#include "dbpl.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
constexpr double kPiChain = 3.14159265358979323846;

// Checks each coordinate on its own with an absolute tolerance, and a miss does not stop the test.
// It also compares results of stationOffset, where x is the station and y the offset. Failures are
// reported at the lines in here, so loops that call it need SCOPED_TRACE to show which station and
// offset failed.
void expectChainPoint(const AcGePoint2d& actual, double x, double y, double tol = 1e-6) {
  EXPECT_NEAR(actual.x, x, tol);
  EXPECT_NEAR(actual.y, y, tol);
}

// The two tangents (0, 0)-(10, 0) and (10, 0)-(10, 10).
void fillCorner(RvRsAlignmentPlan& plan) {
  // The plan takes over each element it accepts, so nothing here is deleted. The second tangent
  // must begin where the first ends, because append refuses an element that touches the chain with
  // neither end.
  plan.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  plan.append(new RvRsPlanEntityTangent(10, 0, 10, 10));
}

// A polyline (0,0), (10,0) bulge 1, (10,10), (0,10).
void fillPolyline(AcDbPolyline& pl) {
  pl.addVertexAt(0, AcGePoint2d(0, 0), 0, -1, -1);
  // A bulge belongs to the segment that starts at its vertex and is the tangent of a quarter of
  // the arc's angle. Bulge 1 is therefore a half circle turning left, and over the chord of 10 it
  // has radius 5, centre (10, 5) and length 5 * pi.
  pl.addVertexAt(1, AcGePoint2d(10, 0), 1, -1, -1);
  pl.addVertexAt(2, AcGePoint2d(10, 10), 0, -1, -1);
  pl.addVertexAt(3, AcGePoint2d(0, 10), 0, -1, -1);
}

// Tangent (-100, 0)-(0, 0), entry spiral to radius 300 over 60 turning left, then a curve of 100.
void fillTangentSpiralCurve(RvRsAlignmentPlan& plan) {
  plan.append(new RvRsPlanEntityTangent(-100, 0, 0, 0));
  auto* spiral = new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), -1e20, 0.0, 300, 60, 0);
  const AcGePoint2d end = spiral->endPoint(0);
  const double dir = spiral->endDirection(0);
  plan.append(spiral);
  // The centre lies one radius to the left of the end direction, along the normal (-sin, cos), so
  // the curve continues the spiral without a kink.
  const AcGePoint2d centre(end.x - 300 * std::sin(dir), end.y + 300 * std::cos(dir));
  // Going on counterclockwise by arc length over radius, 100 / 300 rad, makes the curve 100 long
  // and the whole chain 100 + 60 + 100 = 260.
  const double a0 = std::atan2(end.y - centre.y, end.x - centre.x) + 100.0 / 300;
  plan.append(new RvRsPlanEntityCurve(end, centre,
                                      AcGePoint2d(centre.x + 300 * std::cos(a0), centre.y + 300 * std::sin(a0)), 0));
}
}  // namespace

// The value -1e20 stands for "no value" in points, directions and degrees, while lengths and flags
// fall back to 0, indexes to -1 and elements to null. Removing from an empty plan must do nothing.
TEST(AlignmentPlan, EmptyPlanHasNoValues) {
  RvRsAlignmentPlan plan;
  EXPECT_EQ(plan.startPoint().x, -1e20);
  EXPECT_EQ(plan.startDirection(), -1e20);
  EXPECT_EQ(plan.endStation(), 0);
  EXPECT_EQ(plan.isValid(), 0);
  EXPECT_EQ(plan.stationOffset(AcGePoint2d(1, 1)).x, -1e20);
  EXPECT_EQ(plan.findEntity(0.0, nullptr), -1);
  EXPECT_EQ(plan.pointLocation(0, 0).x, -1e20);
  EXPECT_EQ(plan.degree(0), -1e20);
  EXPECT_EQ(plan.at(0), nullptr);
  EXPECT_EQ(plan.first(), nullptr);
  EXPECT_EQ(plan.last(), nullptr);
  plan.removeAt(3);
  plan.removeFirst();
  plan.removeLast();
  EXPECT_EQ(plan.count(), 0);
}

TEST(AlignmentPlan, CornerOfTwoTangents) {
  RvRsAlignmentPlan plan;
  fillCorner(plan);
  EXPECT_EQ(plan.endStation(), 20);
  EXPECT_EQ(plan.length(), 20);
  EXPECT_EQ(plan.isStationValid(20), 1);
  EXPECT_EQ(plan.isStationValid(20.5), 0);
  EXPECT_EQ(plan.startDirection(), 0);
  EXPECT_NEAR(plan.endDirection(), kPiChain / 2, 1e-15);
  // A parameter is the element's index plus the fraction along it: station 15 is 5 of 10 into
  // element 1, hence 1.5.
  EXPECT_EQ(plan.paramAtStation(15), 1.5);
  EXPECT_EQ(plan.stationAtParam(1.5), 15);
  // Positive offsets lie to the right of travel. At station 15 the chain heads up from (10, 0), so
  // offset 1 moves (10, 5) to (11, 5); on the first tangent, heading along x, it moves down
  // instead.
  expectChainPoint(plan.pointLocation(15, 1), 11, 5);
  expectChainPoint(plan.pointLocation(5, 1), 5, -1);
  expectChainPoint(plan.pointLocation(20, 0), 10, 10);
  EXPECT_EQ(plan.pointLocation(20.5, 0).x, -1e20);
  expectChainPoint(AcGePoint2d(plan.direction(15).x, plan.direction(15).y), 0, 1);
  EXPECT_EQ(plan.direction(25).x, -1e20);
  EXPECT_EQ(plan.degree(15), 0);
  // The end of the chain has the parameter count(), here 2, which is one past the last index.
  // Parameters 2 and 2.5 both give the end station, but 3 and negative ones give no value.
  EXPECT_EQ(plan.paramAtStation(plan.endStation()), 2);
  EXPECT_EQ(plan.stationAtParam(2), 20);
  EXPECT_EQ(plan.stationAtParam(2.5), 20);
  EXPECT_EQ(plan.stationAtParam(3), -1e20);
  EXPECT_EQ(plan.stationAtParam(-1), -1e20);
  EXPECT_EQ(plan.stationAtParam(-7.5), -1e20);
  double fraction = 0;
  // A station before the start is still assigned to the first element, with a negative fraction:
  // -2 / 10 = -0.2.
  EXPECT_EQ(plan.findEntity(-2.0, &fraction), 0);
  EXPECT_EQ(fraction, -0.2);
  // The joint belongs to the earlier element.
  expectChainPoint(plan.stationOffset(AcGePoint2d(10, 0)), 10, 0);
  AcGePoint2dArray breaks;
  EXPECT_EQ(plan.isTangentValid(breaks), 0);
  ASSERT_EQ(breaks.length(), 1);
  expectChainPoint(breaks[0], 10, 0);
  RvRsAlignmentPlan straight;
  straight.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  straight.append(new RvRsPlanEntityTangent(10, 0, 20, 0));
  AcGePoint2dArray none;
  EXPECT_EQ(straight.isTangentValid(none), 1);
  EXPECT_TRUE(none.isEmpty());
}

TEST(AlignmentPlan, PolylinesAlongTheChainAndLineCrossings) {
  RvRsAlignmentPlan plan;
  fillCorner(plan);
  AcGePolyline2d all;
  // Passing -1e20 for both stations asks for the whole chain. The shared joint must appear once,
  // so two tangents give three points, not four.
  ASSERT_EQ(
      plan.getPolyline(all, -1e20, -1e20, RvSt::kFixingEnds, 0, 0, RvSt::kFixingEnds, 0, 0, RvSt::kFixingEnds, 0, 0),
      1);
  ASSERT_EQ(all.numFitPoints(), 3);
  expectChainPoint(all.fitPointAt(0), 0, 0);
  expectChainPoint(all.fitPointAt(1), 10, 0);
  expectChainPoint(all.fitPointAt(2), 10, 10);
  AcGePolyline2d part;
  ASSERT_EQ(plan.getPolyline(part, 5, 15, RvSt::kFixingEnds, 0, 0, RvSt::kFixingEnds, 0, 0, RvSt::kFixingEnds, 0, 0),
            1);
  ASSERT_EQ(part.numFitPoints(), 3);
  expectChainPoint(part.fitPointAt(0), 5, 0);
  expectChainPoint(part.fitPointAt(1), 10, 0);
  expectChainPoint(part.fitPointAt(2), 10, 5);

  AcGePoint2dArray points;
  ASSERT_EQ(plan.intersectWith(AcGeLine2d(AcGePoint2d(5, -3), AcGeVector2d(0, 1)), points), 1);
  ASSERT_EQ(points.length(), 1);
  expectChainPoint(points[0], 5, 0);
  // The array still holds the point of the previous call, so a length of 2 shows that the results
  // replace the old content. The diagonal meets the chain only at its two ends, which count as
  // crossings.
  ASSERT_EQ(plan.intersectWith(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 1)), points), 1);
  ASSERT_EQ(points.length(), 2);
  expectChainPoint(points[0], 0, 0);
  expectChainPoint(points[1], 10, 10);
  AcGePoint2d nearest;
  // With a reference point, the overload returns just the crossing closest to it: (10, 10) is
  // about 1.4 from (9, 9), (0, 0) about 12.7.
  ASSERT_EQ(plan.intersectWith(AcGeLine2d(AcGePoint2d(0, 0), AcGeVector2d(1, 1)), AcGePoint2d(9, 9), nearest), 1);
  expectChainPoint(nearest, 10, 10);
}

TEST(AlignmentPlan, AppendFlipsRefusesAndNumbers) {
  RvRsAlignmentPlan plan;
  fillCorner(plan);
  EXPECT_EQ(plan.at(0)->number(), 1);
  EXPECT_EQ(plan.at(1)->number(), 2);
  // lastNumber() is the number the next unnumbered element will get, not the last one given.
  EXPECT_EQ(plan.lastNumber(), 3);
  auto* back = new RvRsPlanEntityTangent(10, 10, 10, 0);
  auto* reversed = new RvRsPlanEntityTangent(20, 10, 10, 10);
  // Only the far end of this tangent touches the chain's end at (10, 10), so append turns the
  // element itself round before linking it.
  EXPECT_EQ(plan.append(reversed), 1);
  expectChainPoint(reversed->startPoint(0), 10, 10);
  EXPECT_EQ(reversed->number(), 3);
  EXPECT_EQ(plan.lastNumber(), 4);
  auto* far = new RvRsPlanEntityTangent(30, 0, 40, 0);
  EXPECT_EQ(plan.append(far), 0);
  // A refused element stays with the caller, who has to delete it.
  delete far;
  delete back;
  auto* numbered = new RvRsPlanEntityTangent(20, 10, 30, 10);
  // A number set beforehand is kept and does not move the running number, which stays at 4.
  numbered->setNumber(17);
  EXPECT_EQ(plan.append(numbered), 1);
  EXPECT_EQ(numbered->number(), 17);
  EXPECT_EQ(plan.lastNumber(), 4);
  EXPECT_EQ(plan.atNumber(17), numbered);
  EXPECT_EQ(plan.at(1)->prevEntity(), plan.at(0));
  EXPECT_EQ(plan.at(1)->nextEntity(), plan.at(2));
  EXPECT_EQ(plan.at(1)->plan(), &plan);
  plan.removeAt(1);
  EXPECT_EQ(plan.count(), 3);
  EXPECT_EQ(plan.at(0)->nextEntity(), plan.at(1));
  EXPECT_EQ(plan.at(1)->prevEntity(), plan.at(0));
  plan.removeAt(9);
  EXPECT_EQ(plan.count(), 3);
  // The copy has elements of its own: their plan and neighbour links must point into the copy,
  // while numbers are carried over.
  RvRsAlignmentPlan copy(plan);
  ASSERT_EQ(copy.count(), 3);
  EXPECT_EQ(copy.at(2)->number(), 17);
  EXPECT_EQ(copy.at(2)->plan(), &copy);
  EXPECT_EQ(copy.at(1)->prevEntity(), copy.at(0));
}

TEST(AlignmentPlan, ARunningNumberAtItsLargestStaysThere) {
  RvRsAlignmentPlan plan;
  // The first tangent gets max - 1 and the second max. The counter must then stay put, since
  // adding one more would overflow a signed int.
  plan.setLastNumber(std::numeric_limits<int>::max() - 1);
  fillCorner(plan);
  EXPECT_EQ(plan.at(0)->number(), std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(plan.at(1)->number(), std::numeric_limits<int>::max());
  EXPECT_EQ(plan.lastNumber(), std::numeric_limits<int>::max());
}

TEST(AlignmentPlan, LightweightPolylineWithAnArc) {
  AcDbPolyline pl;
  fillPolyline(pl);
  RvRsAlignmentPlan plan(&pl, nullptr);
  ASSERT_EQ(plan.count(), 3);
  EXPECT_EQ(plan.at(0)->type(), RvSt::kPlanEntityTangent);
  ASSERT_NE(plan.at(1)->asCurve(), nullptr);
  expectChainPoint(plan.at(1)->asCurve()->centerPoint(), 10, 5);
  // A left turn has a negative radius, as the centre is on the side of negative offsets.
  EXPECT_NEAR(plan.at(1)->asCurve()->radius(), -5, 1e-9);
  EXPECT_EQ(plan.at(2)->type(), RvSt::kPlanEntityTangent);
  EXPECT_NEAR(plan.endStation(), 20 + 5 * kPiChain, 1e-9);
  // A quarter circle, 2.5 * pi, past the arc's start at (10, 0) is the outermost point of the half
  // circle, (15, 5).
  expectChainPoint(plan.pointLocation(10 + 2.5 * kPiChain, 0), 15, 5);
  // The stations cover both tangents, the arc, a joint and both chain ends. The offsets stay below
  // the radius of 5, so no point reaches the arc's centre, where the station would be ambiguous.
  for (double s : {0.0, 4.0, 10.0, 12.0, 10 + 5 * kPiChain - 0.5, 27.0, 20 + 5 * kPiChain})
    for (double o : {-1.5, 0.0, 2.0}) {
      SCOPED_TRACE(s);
      SCOPED_TRACE(o);
      const AcGePoint2d so = plan.stationOffset(plan.pointLocation(s, o));
      expectChainPoint(so, s, o, 1e-6);
    }
}

TEST(AlignmentPlan, PolylineTouchingWithItsLastVertexIsTakenBackwards) {
  RvRsAlignmentPlan plan;
  // This tangent arrives at (0, 10) at 45 degrees, which the arc does not continue. Append asks
  // only that ends touch; kinks are left for isTangentValid to report.
  plan.append(new RvRsPlanEntityTangent(-10, 0, 0, 10));
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, -10), 0, -1, -1);
  pl.addVertexAt(1, AcGePoint2d(0, 0), 1, -1, -1);
  pl.addVertexAt(2, AcGePoint2d(0, 10), 0, -1, -1);
  EXPECT_EQ(plan.append(&pl), 1);
  ASSERT_EQ(plan.count(), 3);
  expectChainPoint(plan.at(1)->startPoint(0), 0, 10);
  expectChainPoint(plan.at(1)->endPoint(0), 0, 0);
  expectChainPoint(plan.at(2)->endPoint(0), 0, -10);
  EXPECT_NEAR(plan.at(1)->asCurve()->radius(), 5, 1e-9);  // the left turn travelled back turns right
  AcDbPolyline away;
  away.addVertexAt(0, AcGePoint2d(50, 50), 0, -1, -1);
  away.addVertexAt(1, AcGePoint2d(60, 50), 0, -1, -1);
  // Neither end of this polyline touches the chain's end at (0, -10), so it is refused as a whole
  // and the count stays 3.
  EXPECT_EQ(plan.append(&away), 0);
  EXPECT_EQ(plan.count(), 3);
  AcGePoint2dArray fit;
  fit.append(AcGePoint2d(0, -10));
  fit.append(AcGePoint2d(5, -10));
  EXPECT_EQ(plan.append(AcGePolyline2d(fit)), 1);
  EXPECT_EQ(plan.count(), 4);
}

TEST(AlignmentPlan, MixedPlanWithASpiralRoundTripsStationAndOffset) {
  RvRsAlignmentPlan plan;
  fillTangentSpiralCurve(plan);
  ASSERT_EQ(plan.count(), 3);
  EXPECT_NEAR(plan.endStation(), 260, 1e-6);
  // 159 and 161 lie on either side of the joint between spiral and curve at station 160, and 100
  // is the joint between tangent and spiral.
  for (double s : {50.0, 100.0, 110.0, 130.0, 159.0, 161.0, 200.0, 259.0})
    for (double o : {-4.0, 0.0, 3.0}) {
      SCOPED_TRACE(s);
      SCOPED_TRACE(o);
      expectChainPoint(plan.stationOffset(plan.pointLocation(s, o)), s, o, 1e-6);
    }
  // The degree is the signed curvature, 1 / radius, negative for a left turn.
  EXPECT_NEAR(plan.degree(190), -1.0 / 300, 1e-12);
  AcGePoint2dArray breaks;
  EXPECT_EQ(plan.isTangentValid(breaks), 1);
  EXPECT_EQ(plan.isDegreeValid(1e-6, breaks), 1);
}

TEST(AlignmentPlan, FullLengthBorrowing) {
  // Tangent 100, spiral 40, curve, spiral 40, tangent 100: the curve takes half of each spiral.
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(-100, 0, 0, 0));
  auto* in = new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), -1e20, 0.0, 200, 40, 0);
  plan.append(in);
  const AcGePoint2d e = in->endPoint(0);
  const double dir = in->endDirection(0);
  const AcGePoint2d centre(e.x - 200 * std::sin(dir), e.y + 200 * std::cos(dir));
  // 0.3 rad at radius 200 gives the curve an own length of 60.
  const double a1 = std::atan2(e.y - centre.y, e.x - centre.x) + 0.3;
  const AcGePoint2d ce(centre.x + 200 * std::cos(a1), centre.y + 200 * std::sin(a1));
  auto* curve = new RvRsPlanEntityCurve(e, centre, ce, 0);
  plan.append(curve);
  // The exit spiral is the entry spiral run backwards from the curve's end.
  auto* out = new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), 1e20, 0.0, 200, 40, 0);
  // The entry spiral starts at direction 0, so dir is also the angle it turns through. The exit
  // spiral adds the same angle to the curve's end direction.
  const double outDir = curve->endDirection(0) + dir;
  // The extra half turn points the spiral back towards the curve. The move then puts its tight end
  // on the curve's end, and append has to flip it because its start lies elsewhere.
  out->rotateBy(outDir + 3.14159265358979323846, AcGePoint2d(0, 0));
  out->move(ce - out->endPoint(0));
  EXPECT_EQ(plan.append(out), 1);
  ASSERT_EQ(plan.count(), 4);
  const double own = curve->length(0);
  plan.setUseFullLength(true);
  // Argument 0 asks for an element's own geometry, 1 for the geometry with borrowing: 60 + 20 + 20
  // = 100 here.
  EXPECT_NEAR(curve->length(1), own + 40, 1e-9);
  const AcGePoint2d mid = in->pointAtParam(0.5);
  expectChainPoint(curve->startPoint(1), mid.x, mid.y, 1e-9);
  // A spiral that has given away both halves shrinks to a point at its middle; the tangent before
  // it takes the other half, 100 + 20 = 120.
  EXPECT_EQ(in->length(1), 0);
  expectChainPoint(in->startPoint(1), mid.x, mid.y, 1e-9);
  expectChainPoint(in->endPoint(1), mid.x, mid.y, 1e-9);
  EXPECT_NEAR(plan.at(0)->length(1), 120, 1e-9);
  expectChainPoint(plan.at(0)->endPoint(1), mid.x, mid.y, 1e-9);
  plan.setUseFullLengthExcludeLast(true);
  // The entry spiral goes whole to the curve; the exit spiral ends the chain and stays its own.
  EXPECT_NEAR(curve->length(1), own + 40, 1e-9);
  // The curve's length is own + 40 in both modes, now from 40 + 0 instead of 20 + 20, so only the
  // end points tell the modes apart.
  expectChainPoint(curve->endPoint(1), ce.x, ce.y, 1e-9);
  expectChainPoint(curve->startPoint(1), 0, 0, 1e-9);
  EXPECT_EQ(in->length(1), 0);
  expectChainPoint(in->startPoint(1), 0, 0, 1e-9);
  EXPECT_NEAR(plan.at(0)->length(1), 100, 1e-9);
}
