// Points of intersection of a plan's tangents: record kinds, groups, halving, movability, the older
// array form, and the stations where elements meet.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {
constexpr double kPiPoints = 3.14159265358979323846;
constexpr double kDeg = kPiPoints / 180;
using PIRecords = AcArray<RvRsAlignmentPlan::PIInfo>;

void expectPiPoint(const AcGePoint2d& actual, double x, double y, double tol = 1e-6) {
  EXPECT_NEAR(actual.x, x, tol);
  EXPECT_NEAR(actual.y, y, tol);
}

std::vector<int> piTypesOf(const PIRecords& records) {
  std::vector<int> types;
  for (const auto& r : records) types.push_back(int(r.piType));
  return types;
}

AcGePoint2d piPolar(const AcGePoint2d& centre, double radius, double angle) {
  return AcGePoint2d(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
}

// Tangent, arc about (0, 0) of radius r from angle a0 sweeping `sweep` (positive left), tangent; the
// tangents are 20 long.
void fillTangentCurveTangent(RvRsAlignmentPlan& plan, double r, double a0, double sweep) {
  const AcGePoint2d s = piPolar(AcGePoint2d(0, 0), r, a0), e = piPolar(AcGePoint2d(0, 0), r, a0 + sweep);
  const double side = sweep > 0 ? 1 : -1;
  const AcGeVector2d in(-std::sin(a0) * side, std::cos(a0) * side);
  const AcGeVector2d out(-std::sin(a0 + sweep) * side, std::cos(a0 + sweep) * side);
  plan.append(new RvRsPlanEntityTangent(s - in * 20, s));
  plan.append(new RvRsPlanEntityCurve(s, AcGePoint2d(0, 0), e, sweep > 0 ? 0 : 1));
  plan.append(new RvRsPlanEntityTangent(e, e + out * 20));
}

// Tangent from (-1000, 0), entry spiral 60, curve of radius 300, exit spiral 60, tangent to
// 1000 (cos 40, sin 40): a symmetric layout about the PI (0, 0). Returns the tangent length from the
// PI to the spirals' outer ends.
double fillSpiralCurveSpiral(RvRsAlignmentPlan& plan) {
  const double r = 300, ls = 60, turn = 40 * kDeg;
  RvRsPlanEntitySpiral probe(AcGePoint2d(0, 0), -1e20, 0.0, r, ls, 0);
  const AcGePoint2d sEnd = probe.endPoint(0);
  const double theta = ls / (2 * r);
  const double shift = sEnd.y - r * (1 - std::cos(theta));
  const double k = sEnd.x - r * std::sin(theta);
  const double ts = (r + shift) * std::tan(turn / 2) + k;
  plan.append(new RvRsPlanEntityTangent(-1000, 0, -ts, 0));
  auto* in = new RvRsPlanEntitySpiral(AcGePoint2d(-ts, 0), -1e20, 0.0, r, ls, 0);
  plan.append(in);
  const AcGePoint2d e = in->endPoint(0);
  const double dir = in->endDirection(0);
  const AcGePoint2d centre(e.x - r * std::sin(dir), e.y + r * std::cos(dir));
  const double a0 = std::atan2(e.y - centre.y, e.x - centre.x);
  const AcGePoint2d ce = piPolar(centre, r, a0 + turn - 2 * theta);
  auto* curve = new RvRsPlanEntityCurve(e, centre, ce, 0);
  plan.append(curve);
  // The exit spiral is an entry spiral run backwards from the curve's end.
  auto* out = new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), 1e20, 0.0, r, ls, 0);
  out->rotateBy(turn + kPiPoints, AcGePoint2d(0, 0));
  out->move(ce - out->endPoint(0));
  plan.append(out);
  const AcGePoint2d far(1000 * std::cos(turn), 1000 * std::sin(turn));
  plan.append(new RvRsPlanEntityTangent(out->endPoint(0), far));
  return ts;
}
}  // namespace

TEST(PlanPoints, TwoTangentsGiveACornerBetweenTheEnds) {
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  plan.append(new RvRsPlanEntityTangent(10, 0, 10, 10));
  PIRecords records;
  EXPECT_EQ(plan.getTangentIntersectionPoints(records, 0, 1, 1), 1);
  ASSERT_EQ(piTypesOf(records), (std::vector<int>{5, 0, 5}));
  const auto& corner = records[1];
  expectPiPoint(corner.piPoint, 10, 0);
  EXPECT_DOUBLE_EQ(corner.piStation, 10);
  EXPECT_DOUBLE_EQ(corner.projectedStation, 10);
  expectPiPoint(corner.fromPoint, 0, 0);
  expectPiPoint(corner.toPoint, 10, 10);
  EXPECT_EQ(corner.firstIndex, 0);
  EXPECT_EQ(corner.lastIndex, 1);
  EXPECT_EQ(corner.leftTurn, 1);
  EXPECT_EQ(corner.auxiliary, 0);
  EXPECT_EQ(corner.hasCurveData, 0);
  EXPECT_EQ(corner.movable, 1);
  EXPECT_EQ(corner.arcRadius, -1e20);
  EXPECT_DOUBLE_EQ(records[2].piStation, 20);
  EXPECT_DOUBLE_EQ(records[2].projectedStation, 20);
  EXPECT_EQ(records[2].firstIndex, 1);
  EXPECT_EQ(records[0].auxiliary, 1);
  EXPECT_EQ(records[0].firstIndex, 0);
  expectPiPoint(records[0].piPoint, 0, 0);
  // Without ends only the corner; the call empties the array first.
  EXPECT_EQ(plan.getTangentIntersectionPoints(records, 0, 0, 0), 1);
  EXPECT_EQ(piTypesOf(records), (std::vector<int>{0}));
  RvRsAlignmentPlan empty;
  EXPECT_EQ(empty.getTangentIntersectionPoints(records, 0, 1, 1), 1);
  EXPECT_EQ(records.length(), 0);
}

TEST(PlanPoints, OneCurveBetweenTangents) {
  // Radius 10 about the origin from (0, -10) a quarter turn to the left: tangent lines y = -10 and x = 10.
  for (const double sense : {1.0, -1.0}) {
    SCOPED_TRACE(sense);
    RvRsAlignmentPlan plan;
    fillTangentCurveTangent(plan, 10, sense > 0 ? -kPiPoints / 2 : kPiPoints / 2, sense * kPiPoints / 2);
    PIRecords records;
    plan.getTangentIntersectionPoints(records, 0, 0, 1);
    ASSERT_EQ(piTypesOf(records), (std::vector<int>{1}));
    const auto& r = records[0];
    expectPiPoint(r.piPoint, 10, -10 * sense);
    // The curve's signed radius: negative turning left.
    EXPECT_NEAR(r.arcRadius, -10 * sense, 1e-9);
    EXPECT_EQ(r.hasCurveData, 1);
    EXPECT_EQ(r.spiralInLength, -1e20);
    EXPECT_EQ(r.firstIndex, 1);
    EXPECT_EQ(r.lastIndex, 1);
    EXPECT_EQ(r.leftTurn, sense > 0 ? 1 : 0);
    expectPiPoint(r.fromPoint, 0, -10 * sense);
    expectPiPoint(r.toPoint, 10, 0);
    // The station of the curve's start plus the tangent length R tan(45 deg).
    EXPECT_NEAR(r.piStation, 20 + 10, 1e-9);
    // The PI projects onto the curve's middle: 20 + R pi / 4.
    EXPECT_NEAR(r.projectedStation, 20 + 10 * kPiPoints / 4, 1e-6);
    EXPECT_EQ(r.movable, 1);
  }
}

TEST(PlanPoints, SpiralCurveSpiralGivesOneRecordAtThePi) {
  RvRsAlignmentPlan plan;
  const double ts = fillSpiralCurveSpiral(plan);
  ASSERT_EQ(plan.count(), 5);
  // The layout's closed form: the spirals begin 1000 - Ts from the start.
  EXPECT_NEAR(1000 - ts, 860.63701, 1e-5);
  expectPiPoint(plan.at(4)->startPoint(0), ts * std::cos(40 * kDeg), ts * std::sin(40 * kDeg), 1e-6);
  PIRecords records;
  plan.getTangentIntersectionPoints(records, 0, 1, 1);
  ASSERT_EQ(piTypesOf(records), (std::vector<int>{5, 3, 5}));
  const auto& r = records[1];
  expectPiPoint(r.piPoint, 0, 0, 1e-6);
  EXPECT_NEAR(r.piStation, 1000, 1e-6);
  EXPECT_NEAR(plan.stationOffset(r.fromPoint).x, 860.63701, 1e-5);
  EXPECT_EQ(r.firstIndex, 1);
  EXPECT_EQ(r.lastIndex, 3);
  EXPECT_NEAR(r.arcRadius, 300, 1e-9);
  EXPECT_NEAR(r.spiralInLength, 60, 1e-9);
  EXPECT_NEAR(r.spiralOutLength, 60, 1e-6);
  EXPECT_EQ(r.hasCurveData, 1);
  EXPECT_EQ(r.leftTurn, 1);
  EXPECT_EQ(r.movable, 1);
  EXPECT_EQ(records[0].movable, 1);
  EXPECT_EQ(records[2].movable, 1);

  // In the full-length mode the group is measured from the middles of its spirals.
  plan.setUseFullLength(true);
  plan.getTangentIntersectionPoints(records, 1, 0, 0);
  ASSERT_EQ(records.length(), 1);
  const AcGePoint2d middle = plan.at(1)->pointLocation(30, 0);
  expectPiPoint(records[0].fromPoint, middle.x, middle.y, 1e-9);
  plan.setUseFullLength(false);

  // A spiral of the group joined with a direction jump: the group is walked into sub-groups instead.
  plan.at(3)->rotateBy(1e-5, plan.at(3)->startPoint(0));
  plan.getTangentIntersectionPoints(records, 0, 0, 1);
  EXPECT_EQ(piTypesOf(records), (std::vector<int>{4, 4}));
  EXPECT_EQ(records[0].firstIndex, 1);
  EXPECT_EQ(records[0].lastIndex, 2);
  EXPECT_EQ(records[1].firstIndex, 3);
  EXPECT_EQ(records[1].lastIndex, 3);
  EXPECT_EQ(records[0].hasCurveData, 0);
}

TEST(PlanPoints, GroupTurningMoreThanHalfARoundIsHalved) {
  // A 200 degree curve of radius 10 from (0, -10): halves of 100 degrees, cut in the curve's middle.
  RvRsAlignmentPlan plan;
  fillTangentCurveTangent(plan, 10, -kPiPoints / 2, 200 * kDeg);
  PIRecords records;
  plan.getTangentIntersectionPoints(records, 0, 1, 1);
  ASSERT_EQ(piTypesOf(records), (std::vector<int>{5, 4, 4, 5}));
  const double t = 10 * std::tan(50 * kDeg);
  const auto& a = records[1];
  const auto& b = records[2];
  expectPiPoint(a.piPoint, t, -10);
  EXPECT_NEAR(a.piStation, 20 + t, 1e-9);
  const AcGePoint2d cut = piPolar(AcGePoint2d(0, 0), 10, 10 * kDeg);
  expectPiPoint(a.toPoint, cut.x, cut.y);
  expectPiPoint(b.fromPoint, cut.x, cut.y);
  expectPiPoint(b.piPoint, cut.x + t * std::cos(100 * kDeg), cut.y + t * std::sin(100 * kDeg));
  for (const auto* half : {&a, &b}) {
    EXPECT_EQ(half->splitHalf, 1);
    EXPECT_EQ(half->firstIndex, 1);
    EXPECT_EQ(half->lastIndex, 1);
    EXPECT_EQ(half->movable, 0);
    EXPECT_EQ(half->hasCurveData, 0);
  }
  // The ends next to a halved group may not move either.
  EXPECT_EQ(records[0].movable, 0);
  EXPECT_EQ(records[3].movable, 0);

  // A curve too small to be halved turns by 200 degrees all the same: it gives no record.
  RvRsAlignmentPlan tiny;
  fillTangentCurveTangent(tiny, 1e-13, -kPiPoints / 2, 200 * kDeg);
  ASSERT_EQ(tiny.count(), 3);
  tiny.getTangentIntersectionPoints(records, 0, 0, 1);
  EXPECT_EQ(records.length(), 0);
}

TEST(PlanPoints, ReverseCurvesMeetAtAJoint) {
  // Tangent to (0, -10); left quarter about (0, 0) to (10, 0); right quarter about (20, 0) to (20, -10).
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(-20, -10, 0, -10));
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(0, -10), AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0));
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(10, 0), AcGePoint2d(20, 0), AcGePoint2d(20, 10), 1));
  plan.append(new RvRsPlanEntityTangent(20, 10, 40, 10));
  ASSERT_EQ(plan.count(), 4);
  PIRecords records;
  plan.getTangentIntersectionPoints(records, 0, 0, 1);
  ASSERT_EQ(piTypesOf(records), (std::vector<int>{4, 7, 4}));
  EXPECT_NEAR(records[0].arcRadius, -10, 1e-9);
  EXPECT_NEAR(records[2].arcRadius, 10, 1e-9);
  expectPiPoint(records[0].piPoint, 10, -10);
  expectPiPoint(records[2].piPoint, 10, 10);
  expectPiPoint(records[1].piPoint, 10, 0);
  EXPECT_NEAR(records[1].piStation, 20 + 5 * kPiPoints, 1e-9);
  EXPECT_EQ(records[1].firstIndex, 1);
  EXPECT_EQ(records[1].lastIndex, 2);
  EXPECT_EQ(records[1].auxiliary, 1);
  EXPECT_EQ(records[1].movable, 1);
  EXPECT_EQ(records[0].movable, 0);
  // Without joints the two curves still give their own records.
  plan.getTangentIntersectionPoints(records, 0, 0, 0);
  EXPECT_EQ(piTypesOf(records), (std::vector<int>{4, 4}));
}

TEST(PlanPoints, ChainEndingInACurveAndGroupsWithoutAStart) {
  RvRsAlignmentPlan open;
  open.append(new RvRsPlanEntityTangent(-20, -10, 0, -10));
  open.append(new RvRsPlanEntityCurve(AcGePoint2d(0, -10), AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0));
  PIRecords records;
  open.getTangentIntersectionPoints(records, 0, 0, 1);
  ASSERT_EQ(piTypesOf(records), (std::vector<int>{4}));
  expectPiPoint(records[0].piPoint, 10, -10);

  // A break between the tangent and the curve: with joints a break record reaching past the break;
  // without, the curve's group has no known start and gives no record.
  RvRsAlignmentPlan broken;
  broken.append(new RvRsPlanEntityTangent(-20, -10, 0, -10));
  broken.append(new RvRsPlanEntityBreak(AcGePoint2d(0, -10), kPiPoints / 4, 0));
  broken.append(new RvRsPlanEntityCurve(AcGePoint2d(0, -10), AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0));
  broken.append(new RvRsPlanEntityTangent(10, 0, 10, 20));
  ASSERT_EQ(broken.count(), 4);
  broken.getTangentIntersectionPoints(records, 0, 1, 0);
  EXPECT_EQ(piTypesOf(records), (std::vector<int>{5, 5}));
  broken.getTangentIntersectionPoints(records, 0, 0, 1);
  ASSERT_EQ(piTypesOf(records), (std::vector<int>{6}));
  expectPiPoint(records[0].piPoint, 0, -10);
  EXPECT_DOUBLE_EQ(records[0].piStation, 20);
  EXPECT_EQ(records[0].firstIndex, 0);
  EXPECT_EQ(records[0].lastIndex, 2);
  EXPECT_EQ(records[0].movable, 1);
}

TEST(PlanPoints, ParallelTangentLinesGiveNoPi) {
  // Two spirals of opposite sense back to back: the tangent lines before and after are parallel.
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(-100, 0, 0, 0));
  auto* left = new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), -1e20, 0.0, 300, 60, 0);
  plan.append(left);
  auto* right = new RvRsPlanEntitySpiral(left->endPoint(0), 1e20, left->endDirection(0), 300, 60, 0);
  plan.append(right);
  const AcGePoint2d end = right->endPoint(0);
  ASSERT_NEAR(right->endDirection(0), 0, 1e-12);
  plan.append(new RvRsPlanEntityTangent(end.x, end.y, end.x + 100, end.y));
  ASSERT_EQ(plan.count(), 4);
  PIRecords records;
  plan.getTangentIntersectionPoints(records, 0, 0, 1);
  ASSERT_EQ(piTypesOf(records), (std::vector<int>{2}));
  EXPECT_EQ(records[0].piPoint.x, -1e20);
  EXPECT_EQ(records[0].piPoint.y, -1e20);
  EXPECT_NEAR(records[0].piStation, 100, 1e-9);
  EXPECT_NEAR(records[0].projectedStation, 100, 1e-9);
  EXPECT_NEAR(records[0].spiralInLength, 60, 1e-9);
  EXPECT_EQ(records[0].arcRadius, -1e20);
}

TEST(PlanPoints, HorizontalGeometryPointsOfACorner) {
  RvRsAlignmentPlan plan;
  AcArray<double> stations, directions;
  AcArray<int> types;
  EXPECT_EQ(plan.getHorizontalGeometryPoints(stations, &directions, &types, 0), 0);
  EXPECT_EQ(stations.length(), 0);
  plan.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  plan.append(new RvRsPlanEntityTangent(10, 0, 10, 10));
  EXPECT_EQ(plan.getHorizontalGeometryPoints(stations, &directions, &types, 0), 1);
  ASSERT_EQ(stations.length(), 3);
  EXPECT_DOUBLE_EQ(stations[0], 0);
  EXPECT_DOUBLE_EQ(stations[1], 10);
  EXPECT_DOUBLE_EQ(stations[2], 20);
  ASSERT_EQ(directions.length(), 3);
  EXPECT_NEAR(directions[0], kPiPoints / 2, 1e-12);
  EXPECT_NEAR(directions[1], kPiPoints / 2, 1e-12);
  EXPECT_NEAR(directions[2], kPiPoints, 1e-12);
  ASSERT_EQ(types.length(), 2);
  EXPECT_EQ(types[0], 0);
  EXPECT_EQ(types[1], 0);
  // The arrays are appended to; the optional ones may be left out.
  EXPECT_EQ(plan.getHorizontalGeometryPoints(stations, nullptr, nullptr, 1), 1);
  EXPECT_EQ(stations.length(), 6);
}

TEST(PlanPoints, OlderArrayForm) {
  RvRsAlignmentPlan corner;
  corner.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  corner.append(new RvRsPlanEntityTangent(10, 0, 10, -10));
  AcGePoint2dArray points, back, ahead;
  AcArray<double> stations;
  AcArray<int> clockwise, backIndices, aheadIndices;
  EXPECT_EQ(
      corner.getTangentIntersectionPoints(points, stations, clockwise, &back, &ahead, &backIndices, &aheadIndices), 1);
  ASSERT_EQ(points.length(), 1);
  expectPiPoint(points[0], 10, 0);
  EXPECT_DOUBLE_EQ(stations[0], 10);
  EXPECT_EQ(clockwise[0], 1);
  expectPiPoint(back[0], 0, 0);
  expectPiPoint(ahead[0], 10, -10);
  EXPECT_EQ(backIndices[0], 0);
  EXPECT_EQ(aheadIndices[0], 1);

  RvRsAlignmentPlan curved;
  fillTangentCurveTangent(curved, 10, -kPiPoints / 2, kPiPoints / 2);
  points.setLogicalLength(0);
  stations.setLogicalLength(0);
  clockwise.setLogicalLength(0);
  EXPECT_EQ(curved.getTangentIntersectionPoints(points, stations, clockwise, nullptr, nullptr, nullptr, nullptr), 1);
  ASSERT_EQ(points.length(), 1);
  expectPiPoint(points[0], 10, -10);
  EXPECT_NEAR(stations[0], 20 + 10 * kPiPoints / 4, 1e-6);
  EXPECT_EQ(clockwise[0], 0);
  // Fewer than two elements: nothing.
  RvRsAlignmentPlan single;
  single.append(new RvRsPlanEntityTangent(0, 0, 10, 0));
  EXPECT_EQ(single.getTangentIntersectionPoints(points, stations, clockwise, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(points.length(), 1);
}
