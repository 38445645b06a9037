// Breaking of multi-curve PIs into sub-curves: the chosen elements and the sub-curves' start, end and
// PI points, checked against the plan's own stations and tangent lines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PITableTestSupport.h"
#include "RvAgPIBreaking.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

void expectSamePoint(const AcGePoint2d& actual, const AcGePoint2d& expected, double tol = 1e-6) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// The point lies on the line through `through` with the direction of the plan at `station`.
void expectOnTangentLine(const AcGePoint2d& point, const AcGePoint2d& through, const AcGeVector2d& direction) {
  const AcGeVector2d d = direction.normal();
  const AcGeVector2d v = point - through;
  EXPECT_NEAR(v.x * d.y - v.y * d.x, 0.0, 1e-6);
}

std::vector<int> breakIndices(const RvAgPIBreaking& result) {
  std::vector<int> indices;
  for (const RvAgPIBreakEntry& e : result.entries) indices.push_back(e.isArc ? e.elementIndex : -e.elementIndex);
  return indices;
}

}  // namespace

TEST(PIBreaking, TheCompoundRunIsOneMultiCurvePI) {
  const RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  ASSERT_EQ(plan.count(), 7);
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  plan.getTangentIntersectionPoints(records, 1, 1, 0);
  ASSERT_EQ(records.length(), 3);
  EXPECT_EQ(records[1].piType, RvSt::kPIOtherGroup);
  EXPECT_EQ(records[1].firstIndex, 1);
  EXPECT_EQ(records[1].lastIndex, 5);
}

TEST(PIBreaking, PerArcBreakingMeetsAtTheMiddleSpiralsMidpoint) {
  const RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  const RvAgPIBreaking result =
      rvagBreakPIRecord(plan, rvagpitest::piRecordOf(1, 5, RvSt::kPIOtherGroup), RvAg::kBreakMultiCurvePerArc);
  ASSERT_EQ(breakIndices(result), (std::vector<int>{2, 4}));
  ASSERT_EQ(result.piPoints.size(), 2u);
  // The middle spiral is 30 long: its midpoint is 15 along it.
  const double middle = plan.at(3)->startStation(0) + 15;
  const AcGePoint2d midPoint = plan.pointLocation(middle, 0);
  expectSamePoint(result.endPoints[0], midPoint);
  expectSamePoint(result.startPoints[1], midPoint);
  // The end spirals go whole with their arcs.
  expectSamePoint(result.startPoints[0], AcGePoint2d(0, 0));
  expectSamePoint(result.endPoints[1], plan.at(5)->endPoint(0));
  // Each PI point is where the sub-curve's two tangent lines meet.
  EXPECT_NEAR(result.piPoints[0].y, 0.0, 1e-6);
  expectOnTangentLine(result.piPoints[0], midPoint, plan.direction(middle));
  expectOnTangentLine(result.piPoints[1], midPoint, plan.direction(middle));
  const double exitStation = plan.at(6)->startStation(0);
  expectOnTangentLine(result.piPoints[1], plan.at(6)->startPoint(0), plan.direction(exitStation + 1));
  EXPECT_EQ(rvagPIRecordRowCount(plan, rvagpitest::piRecordOf(1, 5, RvSt::kPIOtherGroup), 1), 2);
}

TEST(PIBreaking, EachElementBreakingGivesTheMiddleSpiralItsOwnSubCurve) {
  const RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  const RvAgPIBreaking result =
      rvagBreakPIRecord(plan, rvagpitest::piRecordOf(1, 5, RvSt::kPIOtherGroup), RvAg::kBreakMultiCurveEach);
  ASSERT_EQ(breakIndices(result), (std::vector<int>{2, -3, 4}));
  // The run's ends take the end spirals whole; inside, every element keeps its own ends.
  expectSamePoint(result.startPoints[0], AcGePoint2d(0, 0));
  expectSamePoint(result.endPoints[0], plan.at(2)->endPoint(0));
  expectSamePoint(result.startPoints[1], plan.at(3)->startPoint(0));
  expectSamePoint(result.endPoints[1], plan.at(3)->endPoint(0));
  expectSamePoint(result.startPoints[2], plan.at(4)->startPoint(0));
  expectSamePoint(result.endPoints[2], plan.at(5)->endPoint(0));
  const double spiralStart = plan.at(3)->startStation(0);
  expectOnTangentLine(result.piPoints[1], plan.at(3)->startPoint(0), plan.direction(spiralStart));
  expectOnTangentLine(result.piPoints[1], plan.at(3)->endPoint(0), plan.direction(spiralStart + 30));
}

TEST(PIBreaking, FullLengthPlansGiveTheEndSpiralsHalvesToTheTangents) {
  RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  plan.setUseFullLength(true);
  const RvAgPIBreaking result =
      rvagBreakPIRecord(plan, rvagpitest::piRecordOf(1, 5, RvSt::kPIOtherGroup), RvAg::kBreakMultiCurvePerArc);
  ASSERT_EQ(result.count(), 2);
  expectSamePoint(result.startPoints[0], plan.pointLocation(120, 0));
  const double exitMiddle = plan.at(5)->startStation(0) + 20;
  expectSamePoint(result.endPoints[1], plan.pointLocation(exitMiddle, 0));
  // Excluding the last keeps the ends whole.
  plan.setUseFullLengthExcludeLast(true);
  const RvAgPIBreaking whole =
      rvagBreakPIRecord(plan, rvagpitest::piRecordOf(1, 5, RvSt::kPIOtherGroup), RvAg::kBreakMultiCurvePerArc);
  expectSamePoint(whole.startPoints[0], AcGePoint2d(0, 0));
}

TEST(PIBreaking, RunsThatGiveNoEntries) {
  const RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  struct Case {
    int first, last;
    RvSt::PIType kind;
    int breakType;
  };
  const Case cases[] = {
      {1, 5, RvSt::kPIOtherGroup, RvAg::kBreakMultiCurveNone},
      {1, 5, RvSt::kPISpiralCurveSpiral, RvAg::kBreakMultiCurvePerArc},
      {2, 2, RvSt::kPICurve, RvAg::kBreakMultiCurveEach},
      {0, 0, RvSt::kPIOtherGroup, RvAg::kBreakMultiCurvePerArc},  // a tangent only
      {6, 6, RvSt::kPIOtherGroup, RvAg::kBreakMultiCurveEach},
  };
  for (const Case& c : cases) {
    const auto record = rvagpitest::piRecordOf(c.first, c.last, c.kind);
    EXPECT_TRUE(rvagBreakPIRecord(plan, record, c.breakType).empty()) << c.first << " " << c.kind;
    EXPECT_EQ(rvagPIRecordRowCount(plan, record, c.breakType), 1);
  }
}

TEST(PIBreaking, SpiralsTouchingNoArcStandAlone) {
  const RvRsAlignmentPlan plan = rvagpitest::compoundRunPlan();
  // Spiral then arc: the spiral leads into the arc (one entry); a lone spiral is its own entry.
  EXPECT_EQ(breakIndices(rvagBreakPIRecord(plan, rvagpitest::piRecordOf(3, 4, RvSt::kPIOtherGroup), 1)),
            (std::vector<int>{4}));
  EXPECT_EQ(breakIndices(rvagBreakPIRecord(plan, rvagpitest::piRecordOf(3, 3, RvSt::kPIOtherGroup), 1)),
            (std::vector<int>{-3}));
  EXPECT_EQ(breakIndices(rvagBreakPIRecord(plan, rvagpitest::piRecordOf(3, 3, RvSt::kPIOtherGroup), 2)),
            (std::vector<int>{-3}));
  // Arc then spiral at the end: the spiral leaves the arc.
  EXPECT_EQ(breakIndices(rvagBreakPIRecord(plan, rvagpitest::piRecordOf(4, 5, RvSt::kPIOtherGroup), 1)),
            (std::vector<int>{4}));
  EXPECT_EQ(breakIndices(rvagBreakPIRecord(plan, rvagpitest::piRecordOf(4, 5, RvSt::kPIOtherGroup), 2)),
            (std::vector<int>{4}));
}

TEST(PIBreaking, ASubCurveThatDoesNotTurnGetsNoPIPoint) {
  // A half circle: its two tangent lines are parallel and never meet.
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityCurve(AcGePoint2d(0, -50), AcGePoint2d(0, 0), AcGePoint2d(0, 50), 0));
  const RvAgPIBreaking result = rvagBreakPIRecord(plan, rvagpitest::piRecordOf(0, 0, RvSt::kPIOtherGroup), 1);
  ASSERT_EQ(result.count(), 1);
  EXPECT_TRUE(RvRsPlanEntity::isNoValue(result.piPoints[0]));
  expectSamePoint(result.startPoints[0], AcGePoint2d(0, -50));
  // A record reaching before the chain's start looks for no spiral there.
  EXPECT_EQ(rvagBreakPIRecord(plan, rvagpitest::piRecordOf(-1, 1, RvSt::kPIOtherGroup), 1).count(), 1);
}
