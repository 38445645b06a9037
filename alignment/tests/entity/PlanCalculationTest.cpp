// Rebuilding a plan from its PI records: moved PIs are refitted, numbers and locks carry over, and
// every refusal leaves the plan exactly as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../AlignmentTestSupport.h"
#include "RvAgPlanCalculation.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentStyle.h"
#include "RvMtAlignment.h"
#include "dbpl.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace {

constexpr double kCalcTol = 1e-6;
using PIList = AcArray<RvRsAlignmentPlan::PIInfo>;

// A plan through the vertices with an arc (or spiral-arc-spiral) of the radius at each inner vertex.
RvRsAlignmentPlan filletedPlan(std::initializer_list<AcGePoint2d> vertices, double radius, double spiral = 0) {
  AcDbPolyline polyline;
  for (const AcGePoint2d& p : vertices) polyline.addVertexAt(polyline.numVerts(), p);
  RvMtAlignment mt;
  for (int v = 1; v + 1 < int(vertices.size()); ++v) {
    RvMtAlignment::VertexSmooth record;
    record.vertex = v;
    record.curveRadius = radius;
    record.useCurve = 1;
    record.inSpiralLength = record.outSpiralLength = spiral;
    mt.getVertexes().append(record);
  }
  EXPECT_EQ(mt.setPolyline(polyline), 1);
  return mt.plan();
}

PIList editRecords(const RvRsAlignmentPlan& plan) {
  PIList records;
  plan.getTangentIntersectionPoints(records, 0, 1, 1);
  return records;
}

// Every element field a caller can see: kind, number, ends, length.
void expectUnchanged(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan& before) {
  ASSERT_EQ(plan.count(), before.count());
  EXPECT_EQ(plan.lastNumber(), before.lastNumber());
  EXPECT_EQ(plan.blockStartPoint(), before.blockStartPoint());
  EXPECT_EQ(plan.blockEndDirection(), before.blockEndDirection());
  EXPECT_EQ(plan.useFullLength(), before.useFullLength());
  for (int i = 0; i < plan.count(); ++i) {
    EXPECT_EQ(plan.at(i)->type(), before.at(i)->type()) << i;
    EXPECT_EQ(plan.at(i)->number(), before.at(i)->number()) << i;
    EXPECT_EQ(plan.at(i)->startPoint(), before.at(i)->startPoint()) << i;
    EXPECT_EQ(plan.at(i)->endPoint(), before.at(i)->endPoint()) << i;
    EXPECT_EQ(plan.at(i)->length(), before.at(i)->length()) << i;
    if (const RvRsPlanEntityCurve* arc = plan.at(i)->asCurve()) {
      EXPECT_EQ(arc->blockRadius(), before.at(i)->asCurve()->blockRadius()) << i;
      EXPECT_EQ(arc->radius(), before.at(i)->asCurve()->radius()) << i;
    }
  }
}

TEST(PlanCalculation, UnchangedRecordsRebuildTheSamePlanWithItsNumbers) {
  RvRsAlignmentPlan plan = filletedPlan({{0, 0}, {100, 0}, {150, 86.60254037844386}}, 50);
  const RvRsAlignmentPlan before(plan);
  ASSERT_EQ(rvagCalculatePlan(plan, editRecords(plan), false), 1);
  ASSERT_EQ(plan.count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(plan.at(i)->type(), before.at(i)->type());
    EXPECT_EQ(plan.at(i)->number(), before.at(i)->number());
    EXPECT_TRUE(plan.at(i)->startPoint().isEqualTo(before.at(i)->startPoint(), AcGeTol(kCalcTol, kCalcTol)));
  }
  EXPECT_NEAR(plan.length(), 194.62485, 1e-4);
}

TEST(PlanCalculation, MovedPIRefitsTheArcBetweenTheNewTangents) {
  RvRsAlignmentPlan plan = filletedPlan({{0, 0}, {100, 0}, {150, 86.60254037844386}}, 50);
  plan.at(1)->asCurve()->setBlockRadius(0);
  const int arcNumber = plan.at(1)->number();
  PIList records = editRecords(plan);
  ASSERT_EQ(records.length(), 3);
  records[1].piPoint = AcGePoint2d(100, 50);  // the PI moves up; the start and end stay
  ASSERT_EQ(rvagCalculatePlan(plan, records, true), 1);
  ASSERT_EQ(plan.count(), 3);
  const RvRsPlanEntityCurve* arc = plan.at(1)->asCurve();
  ASSERT_NE(arc, nullptr);
  EXPECT_NEAR(std::fabs(arc->radius()), 50, kCalcTol);
  EXPECT_EQ(arc->number(), arcNumber);
  EXPECT_EQ(arc->blockRadius(), 0);
  // The arc is tangent to the new lines: its centre is R from both.
  const AcGePoint2d centre = arc->centerPoint();
  const AcGeLine2d first(AcGePoint2d(0, 0), AcGePoint2d(100, 50)),
      second(AcGePoint2d(100, 50), AcGePoint2d(150, 86.60254037844386));
  EXPECT_NEAR(first.distanceTo(centre), 50, 1e-6);
  EXPECT_NEAR(second.distanceTo(centre), 50, 1e-6);
  EXPECT_TRUE(plan.at(0)->startPoint().isEqualTo(AcGePoint2d(0, 0)));
  EXPECT_TRUE(plan.endPoint().isEqualTo(AcGePoint2d(150, 86.60254037844386), AcGeTol(1e-9, 1e-9)));
}

TEST(PlanCalculation, SpiralTransitionKeepsItsLengthsAndNumbers) {
  RvRsAlignmentPlan plan = filletedPlan({{0, 0}, {500, 0}, {900, 300}}, 300, 60);
  ASSERT_EQ(plan.count(), 5);
  const int numbers[] = {plan.at(1)->number(), plan.at(2)->number(), plan.at(3)->number()};
  PIList records = editRecords(plan);
  ASSERT_EQ(records.length(), 3);
  records[1].piPoint = AcGePoint2d(520, -20);
  ASSERT_EQ(rvagCalculatePlan(plan, records, false), 1);
  ASSERT_EQ(plan.count(), 5);
  EXPECT_NEAR(plan.at(1)->length(), 60, 1e-4);
  EXPECT_NEAR(plan.at(3)->length(), 60, 1e-4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(plan.at(i + 1)->number(), numbers[i]);
}

TEST(PlanCalculation, EveryFailureLeavesThePlanFieldForField) {
  struct Case {
    const char* what;
    double radius;
  };
  // A radius the corner cannot hold; a transition grown so far that it starts at the plan's start
  // (T = 100 exactly: R = 100 / tan 30) refused while element counts are locked.
  const Case cases[] = {{"too large", 1000}, {"swallows the tangent", 100 / std::tan(M_PI / 6)}};
  for (const Case& c : cases) {
    RvRsAlignmentPlan plan = filletedPlan({{0, 0}, {100, 0}, {150, 86.60254037844386}}, 50);
    plan.setUseFullLength(true);
    plan.at(1)->asCurve()->setBlockRadius(0);
    const RvRsAlignmentPlan before(plan);
    PIList records = editRecords(plan);
    records[1].arcRadius = c.radius;
    EXPECT_EQ(rvagCalculatePlan(plan, records, false), 0) << c.what;
    expectUnchanged(plan, before);
  }
}

TEST(PlanCalculation, TransitionSwallowingTheTangentIsAllowedWhenCountsMayChange) {
  RvRsAlignmentPlan plan = filletedPlan({{0, 0}, {100, 0}, {150, 86.60254037844386}}, 50);
  PIList records = editRecords(plan);
  records[1].arcRadius = 100 / std::tan(M_PI / 6);
  ASSERT_EQ(rvagCalculatePlan(plan, records, true), 1);
  // T = 100 on both sides: the arc runs from the plan's start to its end, no tangent remains.
  ASSERT_EQ(plan.count(), 1);
  EXPECT_EQ(plan.at(0)->type(), RvSt::kPlanEntityCurve);
  EXPECT_TRUE(plan.startPoint().isEqualTo(AcGePoint2d(0, 0), AcGeTol(1e-6, 1e-6)));
}

TEST(PlanCalculation, ElementThatDoesNotJoinFailsTheWholeCall) {
  // Two arcs meeting at a kink; the second is taken over after a tangent to (0, 50), and nothing
  // connects that tangent's end with the old arc's start.
  RvRsAlignmentPlan plan;
  ASSERT_EQ(plan.append(new RvRsPlanEntityCurve(AcGePoint2d(0, 0), AcGePoint2d(5, 2), AcGePoint2d(10, 0))), 1);
  ASSERT_EQ(plan.append(new RvRsPlanEntityCurve(AcGePoint2d(10, 0), AcGePoint2d(15, -2), AcGePoint2d(20, 0))), 1);
  const RvRsAlignmentPlan before(plan);
  RvRsAlignmentPlan::PIInfo start, joint, run, end;
  start.piType = end.piType = RvSt::kPIChainEnd;
  start.piPoint = AcGePoint2d(0, 0);
  joint.piType = RvSt::kPITangents;
  joint.piPoint = AcGePoint2d(0, 50);
  joint.firstIndex = joint.lastIndex = 0;
  run.piType = RvSt::kPIOtherGroup;
  run.firstIndex = run.lastIndex = 1;
  run.piPoint = AcGePoint2d(20, 0);
  run.fromPoint = AcGePoint2d(10, 0);
  end.piPoint = AcGePoint2d(20, 0);
  end.firstIndex = end.lastIndex = 1;
  PIList records;
  for (const auto& r : {start, joint, run, end}) records.append(r);
  EXPECT_EQ(rvagCalculatePlan(plan, records, true), 0);
  expectUnchanged(plan, before);
}

TEST(PlanCalculation, StartAndEndOnlyGiveOneTangentAndBreaksKeepTheirNumber) {
  RvRsAlignmentPlan plan = filletedPlan({{0, 0}, {100, 0}, {150, 86.60254037844386}}, 50);
  PIList ends;
  RvRsAlignmentPlan::PIInfo start, end;
  start.piType = end.piType = RvSt::kPIChainEnd;
  start.piPoint = AcGePoint2d(0, 0);
  end.piPoint = AcGePoint2d(300, 0);
  end.firstIndex = end.lastIndex = 2;
  ends.append(start);
  ends.append(end);
  const int lastNumber = plan.at(2)->number();
  ASSERT_EQ(rvagCalculatePlan(plan, ends, true), 1);
  ASSERT_EQ(plan.count(), 1);
  EXPECT_EQ(plan.at(0)->number(), lastNumber);
  EXPECT_NEAR(plan.length(), 300, kCalcTol);

  // tangent - break - tangent: the break follows the moved PIs and keeps its number.
  RvRsAlignmentPlan broken;
  broken.append(new RvRsPlanEntityTangent(AcGePoint2d(0, 0), AcGePoint2d(100, 0)));
  broken.append(new RvRsPlanEntityBreak(AcGePoint2d(100, 0), 0.0, M_PI / 2));
  broken.append(new RvRsPlanEntityTangent(AcGePoint2d(100, 0), AcGePoint2d(100, 100)));
  const int breakNumber = broken.at(1)->number();
  PIList records = editRecords(broken);
  int breakRecord = -1;
  for (int i = 0; i < records.length(); ++i)
    if (records[i].piType == RvSt::kPIBreak) breakRecord = i;
  ASSERT_GE(breakRecord, 0);
  records[breakRecord].piPoint = AcGePoint2d(100, -100);
  ASSERT_EQ(rvagCalculatePlan(broken, records, false), 1);
  ASSERT_EQ(broken.count(), 3);
  const RvRsPlanEntityBreak* mark = broken.at(1)->asBreak();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->number(), breakNumber);
  EXPECT_NEAR(mark->startAngle(), -M_PI / 4, kCalcTol);
  EXPECT_NEAR(mark->endAngle(), M_PI / 2, kCalcTol);
}

TEST(PlanCalculation, TooFewRecordsAreRefused) {
  RvRsAlignmentPlan plan = filletedPlan({{0, 0}, {100, 0}, {150, 86.60254037844386}}, 50);
  const RvRsAlignmentPlan before(plan);
  EXPECT_EQ(rvagCalculatePlan(plan, PIList(), true), 0);
  expectUnchanged(plan, before);
}

}  // namespace

namespace {

// Exposes the entity's plan rebuild to the test.
class PlanCalculationAlignment : public RvDbAlignment {
public:
  using RvDbAlignment::calculatePlan;
};

class AlignmentPlanCalculation : public rvagtest::WorkingDrawingTest {
protected:
  // The R 50 corner on an alignment of the drawing whose style allows or forbids count changes.
  void makeAlignment(bool enableEntCountChanging) {
    auto* style = new RvDbAlignmentStyle();
    style->setEnableEntCountChanging(enableEntCountChanging);
    AcDbObjectId styleId;
    ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
    style->close();
    alignment.plan() = filletedPlan({{0, 0}, {100, 0}, {150, 86.60254037844386}}, 50);
    alignment.setStyleId(styleId);
  }
  PlanCalculationAlignment alignment;
};

TEST_F(AlignmentPlanCalculation, TheStyleSwitchDecidesWhetherTangentsMayVanish) {
  for (const bool enable : {false, true}) {
    SCOPED_TRACE(enable);
    makeAlignment(enable);
    const RvRsAlignmentPlan before(alignment.plan());
    PIList records = editRecords(alignment.plan());
    records[1].arcRadius = 100 / std::tan(M_PI / 6);  // T = 100: the arc swallows both tangents
    EXPECT_EQ(alignment.calculatePlan(records), enable ? 1 : 0);
    if (enable) {
      EXPECT_EQ(alignment.plan().count(), 1);
    } else {
      expectUnchanged(alignment.plan(), before);
    }
  }
}

}  // namespace
