// The runoff of a curve: the worked case of a single curve between long tangents, checked against the
// hand-worked stations and grades, the layouts between neighbouring curves, the widening, and the cases
// whose formulas have no answer.
#include <gtest/gtest.h>

#include <cmath>

#include "../AlignmentTestSupport.h"
#include "SuperElevationTestSupport.h"

namespace {

using SeStation = RvRsSuperElevationCriticalStation;

class RunoffTest : public rvsetest::TableFolderTest {
protected:
  // A superelevation curve on the plan element at `index`, with the folder's table.
  RvRsSuperElevationCurve* addCurve(int index) {
    // The plan number is set before the append because the curve is then looked up by it. The
    // record may place a curve elsewhere than at its end, so neither first() nor last() would do.
    // The returned pointer must not be used after removeAll().
    auto* curve = new RvRsSuperElevationCurve();
    curve->setTableSuperElevationName(kTableName);
    curve->setAlignCurveNumber(alignment.plan().at(index)->number());
    alignment.superElevation().append(curve);
    return alignment.superElevation().atNumber(alignment.plan().at(index)->number());
  }
  void saveTable(const RvAgTableSuperElevation& table) {
    // createTable gives the manager's own table, which then takes over the content of the test's
    // table. A failed ASSERT here ends only this helper, not the test that called it.
    RvAgTableSuperElevation* listed = manager().createTable(table.name());
    *listed = table;
    ASSERT_NE(manager().save(listed), 0);
  }
  // A curve on the worked plan's arc with the table "Широкая", whose width W is 2 at every radius.
  RvRsSuperElevationCurve* addCurveWithWideTable() {
    // The plan is built here too, so a test using this helper must not build one itself.
    rvsetest::buildWorkedPlan(alignment.plan());
    RvAgTableSuperElevation wide(u"Широкая");
    // A single row is enough: its width also holds for radius 500, beyond its own radius of 100.
    wide.superElevationWidthArray() = {{100, 2.0}};
    saveTable(wide);
    RvRsSuperElevationCurve* curve = addCurve(1);
    curve->setTableSuperElevationName(u"Широкая");
    return curve;
  }
  // A curve without stations counts as finite, so tests of refused runoffs must also check which
  // stations are there.
  bool allFinite(const RvRsSuperElevationCurve& curve) const {
    for (int i = 0; i < curve.count(); ++i) {
      if (!std::isfinite(curve.at(i).station())) return false;
      for (int k = 0; k < SeStation::kValueCount; ++k) {
        if (!std::isfinite(curve.at(i).value(k))) return false;
      }
    }
    return true;
  }
  RvDbAlignment alignment;
};

// Hand-worked from the runoff formulas for R 500 (m = 0.06 from the row of radius 500), o = n = 0.02,
// so = v = 0.04, d = min(50, 300) = 50: u1 = 0.02 * 50 / 0.08 = 12.5, u2 = 0.04 * 50 / 0.08 = 25,
// u3 = 0.02 * (50 - 25) / 0.04 = 12.5; before the curve S = 300 - 50 = 250, code 2 at S - 10; after it
// E = 500 + 50, code 106 at E + 10. The outer side of the clockwise curve is the left one.
struct WorkedRow {
  // The numeric station type: 1 to 7 run from the alignment's start to the full grade, 101 to 107
  // from the end of the full grade to the alignment's end.
  int code;
  double station;
  // Compared with the left fields, and the inner values with the right ones, because the arc is
  // clockwise.
  double outerLane;
  double outerShoulder;
  double innerLane;
  double innerShoulder;
};
// The rows stand in the order of the stations, as the test compares them by index. With the values
// above, code 4 lies at 250 + 12.5 = 262.5, code 5 at 250 + 25 = 275 and code 6 at 275 + 12.5 =
// 287.5. There the inner lane reaches the shoulder's 0.04, and both turn on together to 0.06 at
// 300. The end mirrors this from 500 to 560.
constexpr WorkedRow kWorkedRows[] = {
    {1, 0, -0.02, -0.04, -0.02, -0.04},     {2, 240, -0.02, -0.04, -0.02, -0.04},
    {3, 250, -0.02, -0.02, -0.02, -0.04},   {4, 262.5, 0, 0, -0.02, -0.04},
    {5, 275, 0.02, 0.02, -0.02, -0.04},     {6, 287.5, 0.04, 0.04, -0.04, -0.04},
    {7, 300, 0.06, 0.06, -0.06, -0.06},     {101, 500, 0.06, 0.06, -0.06, -0.06},
    {102, 512.5, 0.04, 0.04, -0.04, -0.04}, {103, 525, 0.02, 0.02, -0.02, -0.04},
    {104, 537.5, 0, 0, -0.02, -0.04},       {105, 550, -0.02, -0.02, -0.02, -0.04},
    {106, 560, -0.02, -0.04, -0.02, -0.04}, {107, 1000, -0.02, -0.04, -0.02, -0.04},
};

TEST_F(RunoffTest, WorkedCurveBetweenLongTangents) {
  rvsetest::buildWorkedPlan(alignment.plan());
  RvRsSuperElevationCurve* curve = addCurve(1);
  curve->calculate(1, 1);
  EXPECT_EQ(curve->isCalculated(), 1);
  EXPECT_EQ(curve->name(), CString(u"Кривая 1"));
  ASSERT_EQ(curve->count(), int(std::size(kWorkedRows)));
  for (int i = 0; i < curve->count(); ++i) {
    const SeStation& s = curve->at(i);
    const WorkedRow& row = kWorkedRows[i];
    EXPECT_EQ(int(s.stationType()), row.code) << i;
    EXPECT_NEAR(s.station(), row.station, 1e-9) << row.code;
    EXPECT_NEAR(s.gradeLaneOutsideLeft(), row.outerLane, 1e-12) << row.code;
    EXPECT_NEAR(s.gradeShoulderOutsideLeft(), row.outerShoulder, 1e-12) << row.code;
    EXPECT_NEAR(s.gradeLaneOutsideRight(), row.innerLane, 1e-12) << row.code;
    EXPECT_NEAR(s.gradeShoulderOutsideRight(), row.innerShoulder, 1e-12) << row.code;
    // The inside fields keep the normal section.
    EXPECT_EQ(s.gradeLaneInsideLeft(), -0.02);
    EXPECT_EQ(s.widthLaneInsideRight(), 10.0);
    EXPECT_EQ(s.direction(), 1);
    // Widening W = 0.5 at R 500 comes out of the inner (right) shoulder: lane and shoulder stay 15.
    EXPECT_NEAR(s.widthLaneOutsideRight() + s.widthShoulderOutsideRight(), 15.0, 1e-9) << row.code;
    EXPECT_EQ(s.widthLaneOutsideLeft(), 10.0);
  }
  SeStation at270;
  // Station 270 lies between code 4 at 262.5, where the outer lane is level, and code 5 at 275,
  // where it has 0.02: 7.5 / 12.5 = 0.6 of the way, which gives 0.012.
  ASSERT_EQ(curve->createInterpolatedCriticalStation(270, at270), 1);
  EXPECT_NEAR(at270.gradeLaneOutsideLeft(), 0.02 * 7.5 / 12.5, 1e-12);
  EXPECT_NEAR(at270.gradeLaneOutsideLeft(), 0.012, 1e-12);
  // Index 6 is code 7, the start of the full grade at 300, where the whole widening of 0.5 is
  // reached.
  const SeStation& full = curve->at(6);
  EXPECT_NEAR(full.widthLaneOutsideRight(), 10.5, 1e-12);
  EXPECT_NEAR(full.widthShoulderOutsideRight(), 4.5, 1e-12);
  // Along the ramps the widening is W times the share of the ramp: (262.5 - 240) / 60 and (560 - 525) / 60.
  EXPECT_NEAR(curve->at(3).widthLaneOutsideRight(), 10 + 0.5 * 22.5 / 60, 1e-12);
  EXPECT_NEAR(curve->at(9).widthLaneOutsideRight(), 10 + 0.5 * 35 / 60, 1e-12);
  // Indexes 0 and 12 are codes 1 and 106. The widening ramps run from 240 to 300 and from 500 to
  // 560, so nothing is added before 240 or from 560 on.
  EXPECT_EQ(curve->at(0).widthLaneOutsideRight(), 10.0);
  EXPECT_EQ(curve->at(12).widthLaneOutsideRight(), 10.0);
  const auto first = rvsetest::stationList(*curve);
  // A second calculation replaces the stations of the first. If it added to them, or started from
  // the widened values, the lists would differ.
  curve->calculate(1, 1);
  EXPECT_EQ(rvsetest::stationList(*curve), first);
  curve->calculate(1, 0);
  EXPECT_EQ(rvsetest::stationList(*curve), first);
}

TEST_F(RunoffTest, WorkedCurveRaisesItsEvents) {
  rvsetest::buildWorkedPlan(alignment.plan());
  RvRsSuperElevationCurve* curve = addCurve(1);
  curve->calculate(1, 1);
  const auto& raised = events.events();
  ASSERT_FALSE(raised.empty());
  EXPECT_EQ(raised.front().kind, 0);
  EXPECT_EQ(raised.front().title, CString(u"Вираж"));
  EXPECT_EQ(raised.front().brief.Find(u"Расчет кривой \"Кривая 1\": ПК "), 0);
  EXPECT_EQ(events.countOf(2), 0);
  bool sawStart = false;
  for (const auto& e : raised) {
    // The event is found by its text, as its place among the others is not fixed here.
    if (e.brief != CString(u"Кривая 1: полный отгон виража в начале")) continue;
    sawStart = true;
    ASSERT_TRUE(e.hasPoint);
    // The full grade starts at station 300, the end of the first tangent, which runs along the x
    // axis from the origin.
    EXPECT_NEAR(e.point.x, 300, 1e-9);
    EXPECT_NEAR(e.point.y, 0, 1e-9);
  }
  EXPECT_TRUE(sawStart);
  int shoulders = 0;
  for (const auto& e : raised) shoulders += e.brief.Find(u"Добавлено вращение внутренней обочины") >= 0 ? 1 : 0;
  // One for each end of the curve: the full grade of 0.06 is above the shoulder's 0.04, so the
  // inner shoulder turns with the lane at both ends.
  EXPECT_EQ(shoulders, 2);
  events.clear();
  // Without an event function the calculation must still run through and simply report nothing.
  rvagSetRiseEventFunc(nullptr);
  curve->calculate(1, 1);
  EXPECT_TRUE(events.events().empty());
}

TEST_F(RunoffTest, LowFullGradeLeavesTheInnerShoulderAtItsNormalGrade) {
  // R 900 lies between the rows 800 and 1000 of grade 0.03: m = 0.03 is not above v = 0.04.
  rvsetest::PlanBuilder(alignment.plan()).tangent(300).arc(200, 900, false).tangent(500);
  RvRsSuperElevationCurve* curve = addCurve(1);
  curve->calculate(1, 1);
  // The search answers -1 for a type that was not laid. Codes 6 and 102 mark where the inner
  // shoulder starts and stops turning, and here it never turns.
  EXPECT_EQ(curve->findCriticalStationByType(SeStation::kInnerShoulderStart), -1);
  EXPECT_EQ(curve->findCriticalStationByType(SeStation::kInnerShoulderEnd), -1);
  const SeStation& full = curve->at(curve->findCriticalStationByType(SeStation::kFullStart));
  // Counter-clockwise: the outer side is the right one.
  EXPECT_NEAR(full.gradeLaneOutsideRight(), 0.03, 1e-12);
  EXPECT_NEAR(full.gradeLaneOutsideLeft(), -0.03, 1e-12);
  // The inner lane stops at 0.03, flatter than the shoulder, which therefore stays at 0.04.
  EXPECT_NEAR(full.gradeShoulderOutsideLeft(), -0.04, 1e-12);
  // The direction is 1 for a clockwise curve and -1 for a counter-clockwise one.
  EXPECT_EQ(full.direction(), -1);
  for (const auto& e : events.events()) EXPECT_EQ(e.brief.Find(u"обочины"), -1);
}

TEST_F(RunoffTest, UserLengthAndTheAlignmentStart) {
  rvsetest::buildWorkedPlan(alignment.plan());
  RvRsSuperElevationCurve* curve = addCurve(1);
  curve->setUseUserLengthOnStart(1);
  curve->setStartUserLength(80);
  curve->calculate(1, 1);
  // The user's length of 80 takes the place of the 50 from the table: 300 - 80 = 220.
  EXPECT_NEAR(curve->at(curve->findCriticalStationByType(SeStation::kRunoffStart)).station(), 220, 1e-9);
  // A length of 400 would start the runoff at 300 - 400 = -100, before the alignment begins.
  curve->setStartUserLength(400);
  events.clear();
  curve->calculate(1, 1);
  EXPECT_EQ(curve->findCriticalStationByType(SeStation::kFullStart), -1);
  // Both ends are worked out independently: the refused start does not stop the end from being
  // laid.
  EXPECT_EQ(curve->findCriticalStationByType(SeStation::kFullEnd) >= 0, true);
  bool reported = false;
  for (const auto& e : events.events())
    reported |= e.kind == 2 && e.brief == CString(u"Выход отгона виража начала за пределы трассы");
  EXPECT_TRUE(reported);
}

TEST_F(RunoffTest, SameDirectedCurvesAcrossAShortTangentStayBanked) {
  // Tangent 50 < 100 between two clockwise curves: the first ends with 101 at 400 and 105 at 450, the
  // second begins with 3 at 400 and 7 at 450, both at the inner lanes' grade between the curves.
  rvsetest::PlanBuilder(alignment.plan()).tangent(300).arc(100, 500, true).tangent(50).arc(100, 500, true).tangent(450);
  RvRsSuperElevationCurve* first = addCurve(1);
  RvRsSuperElevationCurve* second = addCurve(3);
  first->calculate(1, 1);
  second->calculate(1, 1);
  const SeStation& end = first->at(first->findCriticalStationByType(SeStation::kRunoffEnd));
  EXPECT_NEAR(end.station(), 450, 1e-9);
  // The outer lane comes down from 0.06 only to the 0.02 of the inner lanes, so the section keeps
  // a one-sided slope.
  EXPECT_NEAR(end.gradeLaneOutsideLeft(), 0.02, 1e-12);
  EXPECT_NEAR(first->at(first->findCriticalStationByType(SeStation::kFullEnd)).station(), 400, 1e-9);
  // The outer lane never passes through 0 between the curves, so neither the first curve's end nor
  // the second one's start has a level crown station.
  EXPECT_EQ(first->findCriticalStationByType(SeStation::kLevelCrownEnd), -1);
  const SeStation& start = second->at(second->findCriticalStationByType(SeStation::kRunoffStart));
  EXPECT_NEAR(start.station(), 400, 1e-9);
  EXPECT_NEAR(start.gradeLaneOutsideLeft(), 0.02, 1e-12);
  EXPECT_NEAR(second->at(second->findCriticalStationByType(SeStation::kFullStart)).station(), 450, 1e-9);
  EXPECT_EQ(second->findCriticalStationByType(SeStation::kLevelCrownStart), -1);
}

// A full runoff with its outer shoulder part takes 50 + 10 = 60, more than the tangent from 400 to
// 440. The first curve's runoff therefore falls from 0.06 at 400 to level at 450, and the second
// one's rises from level at 390 to 0.06 at 440. Code 102 at 430 is 20 before the level section and
// code 6 at 410 is 20 after it, hence 0.024 at both.
TEST_F(RunoffTest, OppositeCurvesAcrossAShortTangentReachALevelSection) {
  // Tangent 40 < 60 between a clockwise and a counter-clockwise curve: g6 = 0.06 * 20 / 50 = 0.024.
  rvsetest::PlanBuilder(alignment.plan())
      .tangent(300)
      .arc(100, 500, true)
      .tangent(40)
      .arc(100, 500, false)
      .tangent(460);
  RvRsSuperElevationCurve* first = addCurve(1);
  RvRsSuperElevationCurve* second = addCurve(3);
  first->calculate(1, 1);
  second->calculate(1, 1);
  const std::vector<std::pair<int, double>> firstEnd = {{101, 400}, {102, 430}, {106, 450}};
  for (const auto& [code, at] : firstEnd) {
    const int i = first->findCriticalStationByType(SeStation::StationType(code));
    ASSERT_GE(i, 0) << code;
    EXPECT_NEAR(first->at(i).station(), at, 1e-9) << code;
  }
  EXPECT_NEAR(first->at(first->findCriticalStationByType(SeStation::kInnerShoulderEnd)).gradeLaneOutsideLeft(), 0.024,
              1e-12);
  // Code 106 is level here, not at the normal -0.02 that it has beside a long tangent.
  EXPECT_EQ(first->at(first->findCriticalStationByType(SeStation::kOuterShoulderEnd)).gradeLaneOutsideLeft(), 0.0);
  const std::vector<std::pair<int, double>> secondStart = {{2, 390}, {6, 410}, {7, 440}};
  for (const auto& [code, at] : secondStart) {
    const int i = second->findCriticalStationByType(SeStation::StationType(code));
    ASSERT_GE(i, 0) << code;
    EXPECT_NEAR(second->at(i).station(), at, 1e-9) << code;
  }
  // The second curve turns left: its outer lane is the right one.
  EXPECT_NEAR(second->at(second->findCriticalStationByType(SeStation::kInnerShoulderStart)).gradeLaneOutsideRight(),
              0.024, 1e-12);
}

// The arcs meet at 400 with no tangent between them. The transition of 50 is laid half on each
// arc, so the first curve gives up its full grade at 375 and the second one has its own from 425.
TEST_F(RunoffTest, CurvesTouchingTheSameWayShareACentredTransition) {
  rvsetest::PlanBuilder(alignment.plan()).tangent(300).arc(100, 500, true).arc(100, 600, true).tangent(500);
  RvRsSuperElevationCurve* first = addCurve(1);
  RvRsSuperElevationCurve* second = addCurve(2);
  first->calculate(1, 1);
  second->calculate(1, 1);
  EXPECT_NEAR(first->at(first->findCriticalStationByType(SeStation::kFullEnd)).station(), 400 - 25, 1e-9);
  EXPECT_NEAR(second->at(second->findCriticalStationByType(SeStation::kFullStart)).station(), 400 + 25, 1e-9);
}

TEST_F(RunoffTest, MissingOrEmptyTablesAreReportedAndLayNothing) {
  rvsetest::buildWorkedPlan(alignment.plan());
  RvAgTableSuperElevation empty(u"Пустая");
  empty.superElevationGradeArray().clear();
  saveTable(empty);
  for (const char16_t* name : {u"Нет такой", u"Пустая"}) {
    // Each round starts with a new curve, since the last one was removed with the record's
    // content.
    RvRsSuperElevationCurve* curve = addCurve(1);
    curve->setTableSuperElevationName(name);
    events.clear();
    curve->calculate(1, 1);
    EXPECT_EQ(curve->count(), 0);
    EXPECT_EQ(curve->isCalculated(), 0);
    // Exactly one event: the calculation stops before the usual opening message of kind 0 is
    // raised.
    ASSERT_EQ(events.events().size(), 1u);
    EXPECT_EQ(events.events()[0].kind, 2);
    // Only the start of the text is compared, as the stations of the curve follow it. The curve
    // already has its name, although nothing was calculated.
    EXPECT_EQ(events.events()[0].brief.Find(u"Не задана таблица виражей для кривой \"Кривая 1\": ПК "), 0);
    alignment.superElevation().removeAll();
  }
}

// In the second case the outer lane grade of -0.06 and the full grade of 0.06 add up to 0, the
// divisor of u1 and u2. In the third the inner lane grade equals the full grade, so the divisor of
// u3 is 0. Neither infinity nor NaN may get into a station or a value.
TEST_F(RunoffTest, FormulasWithoutAnAnswerRaiseTheEndsErrorAndLayNothing) {
  rvsetest::buildWorkedPlan(alignment.plan());
  RvAgTableSuperElevation noGrade(u"Без уклона");
  noGrade.superElevationGradeArray() = {{1000, -1e20}};
  saveTable(noGrade);
  const struct {
    const char16_t* table;
    double outerLaneGrade;  // left lanes, the outer side of the clockwise curve
    double innerLaneGrade;
  } cases[] = {{u"Без уклона", 0.02, 0.02}, {kTableName, -0.06, 0.02}, {kTableName, 0.02, 0.06}};
  for (const auto& c : cases) {
    RvRsSuperElevationCurve* curve = addCurve(1);
    curve->setTableSuperElevationName(c.table);
    curve->setLaneLeftNormalGrade(c.outerLaneGrade);
    curve->setLaneRightNormalGrade(c.innerLaneGrade);
    events.clear();
    curve->calculate(1, 1);
    EXPECT_TRUE(allFinite(*curve));
    EXPECT_EQ(curve->findCriticalStationByType(SeStation::kFullStart), -1);
    EXPECT_EQ(curve->findCriticalStationByType(SeStation::kFullEnd), -1);
    // One error for the start of the curve and one for its end, as the same formulas fail at both.
    EXPECT_EQ(events.countOf(2), 2);
    alignment.superElevation().removeAll();
  }
}

TEST_F(RunoffTest, ZeroLengthOppositeRunoffIsRefused) {
  rvsetest::PlanBuilder(alignment.plan())
      .tangent(300)
      .arc(100, 500, true)
      .tangent(40)
      .arc(100, 500, false)
      .tangent(460);
  RvRsSuperElevationCurve* second = addCurve(3);
  second->setUseUserLengthOnStart(1);
  // The grade g6 of the opposite layout is a share of the runoff's length, 20 / 50 in the case
  // above; with a length of 0 it would divide by zero.
  second->setStartUserLength(0);
  second->calculate(1, 1);
  EXPECT_TRUE(allFinite(*second));
  EXPECT_EQ(second->findCriticalStationByType(SeStation::kFullStart), -1);
  // Only the start is refused. The end of the curve has a long tangent and no user length, so it
  // raises no error.
  EXPECT_EQ(events.countOf(2), 1);
}

TEST_F(RunoffTest, NarrowShoulderAddsAControlStationAndKeepsTheMinimum) {
  // W = 2 at every radius; the right (inner) shoulder of 2.5 gives 1 before it reaches the minimum 1.5.
  RvRsSuperElevationCurve* curve = addCurveWithWideTable();
  // The shoulder can give only 2.5 - 1.5 = 1 of the 2 needed. The lane is still widened by the
  // whole 2, so from there on lane and shoulder together grow wider, from 12.5 to 13.5 at the full
  // grade.
  curve->setShoulderRightNormalWidth(2.5);
  curve->calculate(1, 1);
  // r0 = 240, r1 = 300, L = 60: the shoulder reaches 1.5 at 240 + (2.5 - 1.5) * 60 / 2 = 270.
  const int control = curve->findCriticalStationByType(SeStation::kWideningInnerStart);
  ASSERT_GE(control, 0);
  EXPECT_NEAR(curve->at(control).station(), 270, 1e-9);
  EXPECT_NEAR(curve->at(control).widthShoulderOutsideRight(), 1.5, 1e-12);
  // Half of the ramp is done at 270, so the lane has half of the widening: 10 + 2 * 30 / 60 = 11.
  EXPECT_NEAR(curve->at(control).widthLaneOutsideRight(), 11.0, 1e-12);
  const SeStation& full = curve->at(curve->findCriticalStationByType(SeStation::kFullStart));
  EXPECT_NEAR(full.widthLaneOutsideRight(), 12.0, 1e-12);
  EXPECT_NEAR(full.widthShoulderOutsideRight(), 1.5, 1e-12);
  const int after = curve->findCriticalStationByType(SeStation::kWideningInnerEnd);
  ASSERT_GE(after, 0);
  // The end mirrors the start: its ramp finishes at 560, and the shoulder leaves its minimum 30
  // before that.
  EXPECT_NEAR(curve->at(after).station(), 560 - 30, 1e-9);
  // Stations stay in order after the insertions.
  for (int i = 1; i < curve->count(); ++i) EXPECT_LE(curve->at(i - 1).station(), curve->at(i).station());
  int controls = 0;
  for (const auto& e : events.events()) controls += e.brief.Find(u"общей ширины внутренней полосы") >= 0 ? 1 : 0;
  EXPECT_EQ(controls, 2);
}

TEST_F(RunoffTest, ControlStationOnAnExistingStationKeepsTheRunoffWhole) {
  RvRsSuperElevationCurve* curve = addCurveWithWideTable();
  // The shoulder reaches the minimum at 240 + (2.25 - 1.5) * 60 / 2 = 262.5, the level crown's station.
  curve->setShoulderRightNormalWidth(2.25);
  curve->calculate(1, 1);
  // No second station is laid on top of the level crown; the existing one takes the control
  // station's part.
  EXPECT_EQ(curve->findCriticalStationByType(SeStation::kWideningInnerStart), -1);
  const int level = curve->findCriticalStationByType(SeStation::kLevelCrownStart);
  ASSERT_GE(level, 0);
  EXPECT_NEAR(curve->at(level).station(), 262.5, 1e-9);
  // By 262.5 the widening is 2 * 22.5 / 60 = 0.75, which brings the shoulder from 2.25 to exactly
  // its minimum.
  EXPECT_NEAR(curve->at(level).widthShoulderOutsideRight(), 1.5, 1e-12);
  EXPECT_NEAR(curve->at(level).widthLaneOutsideRight(), 10 + 2.0 * 22.5 / 60, 1e-12);
  const SeStation& full = curve->at(curve->findCriticalStationByType(SeStation::kFullStart));
  EXPECT_NEAR(full.widthLaneOutsideRight(), 12.0, 1e-12);
  EXPECT_NEAR(full.widthShoulderOutsideRight(), 1.5, 1e-12);
  // The stations before the meeting point are untouched: code 2 still stands at index 1 with its
  // normal lane width.
  EXPECT_EQ(curve->findCriticalStationByType(SeStation::kOuterShoulderStart), 1);
  EXPECT_EQ(curve->at(1).widthLaneOutsideRight(), 10.0);
}

TEST_F(RunoffTest, OuterSideIsWidenedWhenAsked) {
  RvRsSuperElevationCurve* curve = addCurveWithWideTable();
  // Without this flag the outer lane keeps its normal 10, as in the worked case.
  curve->setUseWidthChangingForOutsideLine(1);
  curve->setShoulderLeftNormalWidth(3.0);
  curve->calculate(1, 1);
  // The left (outer) shoulder of 3 gives 1.5 before the minimum: at 240 + 1.5 * 60 / 2 = 285.
  const int outer = curve->findCriticalStationByType(SeStation::kWideningOuterStart);
  ASSERT_GE(outer, 0);
  // Station 285 falls between codes 5 and 6, at 275 and 287.5, so here a station of its own is
  // inserted.
  EXPECT_NEAR(curve->at(outer).station(), 285, 1e-9);
  const SeStation& full = curve->at(curve->findCriticalStationByType(SeStation::kFullStart));
  EXPECT_NEAR(full.widthLaneOutsideLeft(), 12.0, 1e-12);
  EXPECT_NEAR(full.widthShoulderOutsideLeft(), 1.5, 1e-12);
  // The right shoulder of 5 gives all of W: no inner control station.
  EXPECT_EQ(curve->findCriticalStationByType(SeStation::kWideningInnerStart), -1);
  // The shoulder goes from 5 to 3, still above the minimum of 1.5.
  EXPECT_NEAR(full.widthShoulderOutsideRight(), 3.0, 1e-12);
}

TEST_F(RunoffTest, TableWithoutWidthsWidensNothing) {
  rvsetest::buildWorkedPlan(alignment.plan());
  RvAgTableSuperElevation noWidth(u"Без уширения");
  // Only the width rows are cleared. A table made from a name already has grade rows, so the
  // runoff itself is still laid.
  noWidth.superElevationWidthArray().clear();
  saveTable(noWidth);
  RvRsSuperElevationCurve* curve = addCurve(1);
  curve->setTableSuperElevationName(u"Без уширения");
  curve->calculate(1, 1);
  ASSERT_GT(curve->count(), 0);
  for (int i = 0; i < curve->count(); ++i) {
    EXPECT_EQ(curve->at(i).widthLaneOutsideRight(), 10.0);
    EXPECT_EQ(curve->at(i).widthShoulderOutsideRight(), 5.0);
  }
}

TEST_F(RunoffTest, UnknownSectionTypeIsReported) {
  rvsetest::buildWorkedPlan(alignment.plan());
  RvRsSuperElevationCurve* curve = addCurve(1);
  // A section type that calculate does not know is refused before any station is laid, with a
  // single error of kind 2.
  curve->setAlignType(static_cast<RvAg::SuperElevationType>(3));
  curve->calculate(1, 1);
  EXPECT_EQ(curve->count(), 0);
  ASSERT_EQ(events.events().size(), 1u);
  EXPECT_EQ(events.events()[0].kind, 2);
  // The text is looked for anywhere in the message, not at its beginning as in the other checks of
  // an error's start.
  EXPECT_GE(events.events()[0].brief.Find(u" Указанный тип виража не реализован! Создайте вираж заново."), 0);
}

}  // namespace
