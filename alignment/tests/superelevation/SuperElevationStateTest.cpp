// The cross-section state of an alignment's superelevation at a station, between curves, outside them,
// and control points added from it.
#include <gtest/gtest.h>

#include <cmath>

#include "../AlignmentTestSupport.h"
#include "SuperElevationTestSupport.h"
#include "gegbl.h"

namespace {

using SeStation = RvRsSuperElevationCriticalStation;

// Curves on plan curves 100-300 and 500-700 whose runoffs are exactly their plan curves: full
// superelevation stations at both ends. The second curve's lanes have the normal grade 0.03.
class StationStateTest : public ::testing::Test {
protected:
  // The module's classes are registered once, before the first test of the suite, since every
  // SetUp creates plan entities and superelevation curves.
  static void SetUpTestSuite() { rvagtest::registerClasses(); }
  void SetUp() override {
    // The elements end at 100, 300, 500, 700 and 1000, so the arcs are the entities with indexes 1
    // and 3, which are the indexes addCurve is given.
    rvsetest::PlanBuilder(alignment.plan())
        .tangent(100)
        .arc(200, 500, true)
        .tangent(200)
        .arc(200, 800, false)
        .tangent(300);
    // Curves without stations all start at 0 and each goes before the others: the later one first.
    addCurve(3, 0.03, 0.05);
    addCurve(1, 0.02, 0.08);
  }
  void addCurve(int index, double laneGrade, double fullGrade) {
    auto* curve = new RvRsSuperElevationCurve();
    curve->setAlignCurveNumber(alignment.plan().at(index)->number());
    curve->setName(index == 1 ? u"Кривая 1" : u"Кривая 2");
    curve->setLaneLeftNormalGrade(laneGrade);
    curve->setLaneRightNormalGrade(laneGrade);
    alignment.superElevation().append(curve);
    // The curve just appended has no stations yet, so it counts as starting at 0 and is the first
    // one. It must be fetched before its stations are added, because they move its start to 100 or
    // 500.
    RvRsSuperElevationCurve* added = alignment.superElevation().first();
    const RvRsPlanEntity* element = alignment.plan().at(index);
    for (auto [type, at] : {std::pair{SeStation::kFullStart, element->startStation(0)},
                            std::pair{SeStation::kFullEnd, element->endStation(0)}}) {
      // The station begins with the curve's normal grades, and only the outer left lane is
      // overridden below. This makes full superelevation (0.05 or 0.08) easy to tell from the
      // negative normal grade.
      SeStation s = added->createDefaultCriticalStation();
      s.setStationType(type);
      s.setStation(at);
      s.setGradeLaneOutsideLeft(fullGrade);
      added->append(s);
    }
  }
  RvRsSuperElevation& record() { return alignment.superElevation(); }
  RvDbAlignment alignment;
};

TEST_F(StationStateTest, DefaultStateBetweenCurvesBlendsTheirLanes) {
  // 400 is halfway from 300 to 500, so the lanes give -(0.02 + 0.03) / 2 = -0.025. Both curves
  // have the same shoulder grade, so the blend leaves it at -0.04. The state is attributed to the
  // earlier curve.
  const SeStation between = record().criticalDefaultAt(400);
  EXPECT_NEAR(between.gradeLaneInsideLeft(), -0.025, 1e-12);
  EXPECT_NEAR(between.gradeLaneOutsideRight(), -0.025, 1e-12);
  EXPECT_NEAR(between.gradeShoulderInsideLeft(), -0.04, 1e-12);
  EXPECT_EQ(between.superElevationCurve(), record().atIndex(0));
  const SeStation inside = record().criticalDefaultAt(300);
  EXPECT_NEAR(inside.gradeLaneInsideLeft(), -0.02, 1e-12);
  EXPECT_NEAR(inside.station(), 300, 1e-9);
  // A station past the end by less than the point tolerance still has to answer the first curve's
  // lane grade.
  const double half = AcGeContext::gTol.equalPoint() / 2;
  EXPECT_NEAR(record().criticalDefaultAt(300 + half).gradeLaneInsideLeft(), -0.02, 1e-12);
}

TEST_F(StationStateTest, InterpolatedStateFollowsTheCurveInsideAndTheDefaultsOutside) {
  // Both ends of the first curve hold 0.08, so the state in its middle is 0.08 as well.
  const SeStation mid = record().criticalInterpolatedAt(200);
  EXPECT_NEAR(mid.gradeLaneOutsideLeft(), 0.08, 1e-12);
  EXPECT_EQ(mid.superElevationCurve(), record().atIndex(0));
  const SeStation between = record().criticalInterpolatedAt(450);
  // Three quarters of the way from 300 to 500: -0.02 * 0.25 - 0.03 * 0.75.
  EXPECT_NEAR(between.gradeLaneOutsideLeft(), -0.0275, 1e-12);
  // Outside the curves the normal grade applies, not the 0.08 or 0.05 of the nearest full station:
  // 50 takes it from the first curve and 900 from the second.
  const SeStation before = record().criticalInterpolatedAt(50);
  EXPECT_NEAR(before.gradeLaneOutsideLeft(), -0.02, 1e-12);
  const SeStation after = record().criticalInterpolatedAt(900);
  EXPECT_NEAR(after.gradeLaneOutsideLeft(), -0.03, 1e-12);
  EXPECT_EQ(after.superElevationCurve(), record().atIndex(1));
}

TEST_F(StationStateTest, ControlPointsJoinTheCurveOnTheSideOfTheMiddle) {
  // The middle of the curve is 200. 150 lies before it and is stored as an offset from the start,
  // 150 - 100 = 50; 250 lies after it and is stored from the end, 250 - 300 = -50.
  ASSERT_EQ(record().appendInterpolatedCriticalStation(150), 1);
  RvRsSuperElevationCurve* first = record().atIndex(0);
  const int early = first->findCriticalStationByType(SeStation::kUserStart);
  ASSERT_GE(early, 0);
  EXPECT_NEAR(first->at(early).storedStation(), 50, 1e-9);
  ASSERT_EQ(record().appendInterpolatedCriticalStation(250), 1);
  const int late = first->findCriticalStationByType(SeStation::kUserEnd);
  ASSERT_GE(late, 0);
  EXPECT_NEAR(first->at(late).storedStation(), -50, 1e-9);
  EXPECT_NEAR(first->at(late).station(), 250, 1e-9);
  EXPECT_EQ(first->count(), 4);
  // 400 is outside both curves. It joins the earlier one as an end point and becomes its last
  // station, beyond the full end at 300.
  ASSERT_EQ(record().appendInterpolatedCriticalStation(400), 1);
  EXPECT_EQ(first->last().stationType(), SeStation::kUserEnd);
  EXPECT_NEAR(first->last().station(), 400, 1e-9);
}

TEST(SuperElevationStateEmpty, RecordWithoutCurvesAnswersANewCurvesDefaults) {
  RvRsSuperElevation record;
  const SeStation state = record.criticalInterpolatedAt(10);
  EXPECT_EQ(state.superElevationCurve(), nullptr);
  EXPECT_EQ(state.gradeLaneInsideLeft(), -0.02);
  EXPECT_EQ(state.widthLaneOutsideRight(), 10.0);
  EXPECT_EQ(record.criticalDefaultAt(10).gradeShoulderOutsideLeft(), -0.04);
  // With no curve to take the point, nothing is added and the answer is 0.
  EXPECT_EQ(record.appendInterpolatedCriticalStation(10), 0);
}

// The curve begins at 0, so the stretch from 0 to its start has no length. Blending over it would
// divide by zero, hence the check for a finite station. The left lane is set to 0.03 to tell the
// curve's own grade from the 0.02 a new curve has.
TEST(SuperElevationStateEmpty, FirstCurveStartingAtZeroAnswersItsDefaultsBeforeIt) {
  RvRsSuperElevation record;
  auto* curve = new RvRsSuperElevationCurve();
  curve->setLaneLeftNormalGrade(0.03);
  for (double at : {0.0, 50.0}) {
    SeStation s;
    s.setStationType(at == 0.0 ? SeStation::kAlignmentStart : SeStation::kFullStart);
    s.setStation(at);
    curve->append(s);
  }
  record.append(curve);
  const SeStation before = record.criticalDefaultAt(-5);
  EXPECT_EQ(before.gradeLaneInsideLeft(), -0.03);
  EXPECT_TRUE(std::isfinite(before.station()));
  EXPECT_EQ(record.criticalInterpolatedAt(-5).gradeLaneInsideLeft(), -0.03);
}

}  // namespace
