// The horizontal-geometry band's data of an alignment: elements classified into band kinds with their
// ranges, breaks, PIs and PI groups, the carrying of stations into another view alignment, and the
// named values of elements and PI groups.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <iterator>
#include <vector>

#include "../ProfileViewTestObjects.h"
#include "RvDbAlignment.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvMtProfile.h"
#include "RvRsDisplayStyle.h"
#include "girecord.h"
#include "gisvg.h"
#include "rxboiler.h"
#include "afxdisp.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntitySwitch.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "RvRsLabelEntity.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"

namespace rvpfhgtest {

constexpr double kInf = 1e20;
constexpr double kNone = -1e20;

// Appends elements to a plan, each starting where the last ends, along its end direction.
class PlanBuilder {
public:
  explicit PlanBuilder(RvRsAlignmentPlan& plan) : mPlan(plan) {}
  PlanBuilder& tangent(double length) {
    const AcGePoint2d s = end();
    const double d = direction();
    append(new RvRsPlanEntityTangent(s, AcGePoint2d(s.x + length * std::cos(d), s.y + length * std::sin(d))));
    return *this;
  }
  // A circular curve of the radius and length; right is clockwise.
  PlanBuilder& curve(double radius, double length, bool right) {
    const AcGePoint2d s = end();
    const double d = direction();
    const double side = right ? -1.0 : 1.0;
    const AcGePoint2d c(s.x - side * radius * std::sin(d), s.y + side * radius * std::cos(d));
    const double a0 = std::atan2(s.y - c.y, s.x - c.x);
    const double a1 = a0 + side * length / radius;
    append(new RvRsPlanEntityCurve(s, c, AcGePoint2d(c.x + radius * std::cos(a1), c.y + radius * std::sin(a1)),
                                   right ? 1 : 0));
    return *this;
  }
  // A spiral between the radii (kInf straight) over the length; right turns clockwise.
  PlanBuilder& spiral(double startRadius, double endRadius, double length, bool right) {
    append(new RvRsPlanEntitySpiral(end(), right ? startRadius : -startRadius, direction(), endRadius, length, 0));
    return *this;
  }
  // A break turning by the angle; right is clockwise.
  PlanBuilder& breakBy(double angle, bool right) {
    const double d = direction();
    append(new RvRsPlanEntityBreak(end(), d, right ? d - angle : d + angle));
    return *this;
  }
  PlanBuilder& switchAtEnd() {
    append(new RvRsPlanEntitySwitch(end(), 1));
    return *this;
  }

private:
  AcGePoint2d end() const { return mPlan.count() == 0 ? AcGePoint2d(0, 0) : mPlan.last()->endPoint(0); }
  double direction() const { return mPlan.count() == 0 ? 0.0 : mPlan.last()->endDirection(0); }
  void append(RvRsPlanEntity* element) { ASSERT_EQ(mPlan.append(element), 1); }
  RvRsAlignmentPlan& mPlan;
};

// Heights along a straight grade: 10 + station / 2.
class HalfGradeProfile : public RvPfElevationSource {
public:
  double elevationAt(double station) const override { return 10.0 + station / 2.0; }
};

// The drawing context with the view slot reachable for the tests.
struct HGContext : RvMtProfile {
  static int openView(const AcDbObjectId& id) { return openSlot(s_alignmentView, id); }
  static int closeView() { return closeSlot(s_alignmentView); }
};

class BandHGDataTest : public rvpfviewtest::ViewDrawingTest {
protected:
  void TearDown() override {
    if (mBandOpen) RvMtProfile::closeAlignmentBandHG();
    if (mViewOpen) HGContext::closeView();
    rvpfviewtest::ViewDrawingTest::TearDown();
  }
  // Adds an alignment whose plan the function fills; its id.
  AcDbObjectId addPlanAlignment(int number, const std::function<void(PlanBuilder&)>& fill, int startNumberPI = 1) {
    auto* alignment = new RvDbAlignment;
    PlanBuilder builder(alignment->plan());
    fill(builder);
    alignment->setNumber(number);
    alignment->setStartNumberPI(startNumberPI);
    return appendEntityTo(alignment);
  }
  static void movePlan(const AcDbObjectId& id, const AcGeVector2d& offset) {
    RvDbAlignment* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForWrite), Acad::eOk);
    a->plan().move(offset);
    a->close();
  }
  // Puts the alignment into the band slot.
  void holdBand(const AcDbObjectId& id) {
    RvDbAlignment* alignment = nullptr;
    ASSERT_EQ(acdbOpenObject(alignment, id, AcDb::kForRead), Acad::eOk);
    RvMtProfile::openAlignmentBandHG(alignment);
    mBandOpen = true;
    mBandId = id;
  }
  void holdView(const AcDbObjectId& id) {
    ASSERT_EQ(HGContext::openView(id), 1);
    mViewOpen = true;
  }
  struct Elements {
    AcArray<int> kinds;
    AcArray<double> starts, ends;
    AcArray<int> indices;
  };
  Elements elements() {
    Elements e;
    EXPECT_EQ(RvMtProfile::getAlignmentBandHG_Elements(e.kinds, e.starts, e.ends, e.indices), 1);
    return e;
  }
  struct Breaks {
    AcArray<double> stations;
    AcArray<int> side, indices;
  };
  Breaks breaks() {
    Breaks b;
    EXPECT_EQ(RvMtProfile::getAlignmentBandHG_Break(b.stations, b.side, b.indices), 1);
    return b;
  }
  struct Groups {
    AcArray<RvRsAlignmentPlan::PIInfo> records;
    AcArray<int> kinds, recordIndices;
    AcArray<double> groupStarts, groupEnds, entryStarts, entryEnds, curveStarts, curveEnds, exitStarts, exitEnds;
    int result = 0;
  };
  Groups groups() {
    Groups g;
    g.result = RvMtProfile::getAlignmentBandHG_PI_Array(g.records, g.kinds, g.groupStarts, g.groupEnds, g.recordIndices,
                                                        g.entryStarts, g.entryEnds, g.curveStarts, g.curveEnds,
                                                        g.exitStarts, g.exitEnds);
    return g;
  }
  // A value of the element at the index; the call's result.
  int value(int index, const ACHAR* name, COleVariant& v, const RvPfElevationSource* p1 = nullptr,
            const RvPfElevationSource* p2 = nullptr) {
    const Groups g = groups();
    return RvMtProfile::getAlignmentBandHG_Value(index, CString(name), g.records, v, nullptr, p1, p2);
  }
  double number(int index, const ACHAR* name) {
    COleVariant v;
    EXPECT_EQ(value(index, name, v), 1) << CStringA(name);
    return v.vt == VT_R8 ? v.dblVal : kNone;
  }

  AcDbObjectId mBandId;
  bool mBandOpen = false;
  bool mViewOpen = false;
};

// Tangent, right spiral-curve-spiral, tangent, right break, tangent, left spiral-curve-spiral-curve-
// spiral, tangent, right spiral-curve-spiral-curve-spiral, tangent and a switch.
void fillMixedPlan(PlanBuilder& b) {
  b.tangent(100).spiral(kInf, 200, 40, true).curve(200, 50, true).spiral(200, kInf, 40, true).tangent(100);
  b.breakBy(0.3, true).tangent(50);
  b.spiral(kInf, 100, 30, false).curve(100, 20, false).spiral(100, 300, 40, false).curve(300, 30, false);
  b.spiral(300, kInf, 30, false).tangent(40);
  b.spiral(kInf, 150, 20, true).curve(150, 10, true).spiral(150, 400, 20, true).curve(400, 20, true);
  b.spiral(400, kInf, 20, true).tangent(30).switchAtEnd();
}

TEST_F(BandHGDataTest, EmptySlotGivesNothing) {
  AcArray<int> kinds{7}, indices;
  AcArray<double> starts, ends;
  EXPECT_EQ(RvMtProfile::getAlignmentBandHG_Elements(kinds, starts, ends, indices), 0);
  EXPECT_EQ(kinds.length(), 1);  // untouched
  AcArray<int> side;
  EXPECT_EQ(RvMtProfile::getAlignmentBandHG_Break(starts, side, indices), 0);
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  AcArray<int> numbers, curves, entry, exit;
  AcArray<CString> descriptions;
  EXPECT_EQ(RvMtProfile::getAlignmentBandHG_PI_Data(records, kinds, numbers, descriptions, curves, entry, exit), 0);
  COleVariant v;
  EXPECT_EQ(RvMtProfile::getAlignmentBandHG_Value(0, CString(u"Длина"), records, v, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(v.vt, VT_EMPTY);
}

TEST_F(BandHGDataTest, ClassifiesEveryKindWithRangesAndLeavesSwitchesOut) {
  holdBand(addPlanAlignment(1, fillMixedPlan));
  const Elements e = elements();
  // kind, plan index, length of the element (the range runs on from the previous end).
  struct Row {
    int kind;
    int index;
    double length;
  };
  const Row rows[] = {{0, 0, 100}, {1, 1, 40},  {2, 2, 50},  {3, 3, 40},  {0, 4, 100}, {9, 5, 0},   {0, 6, 50},
                      {4, 7, 30},  {5, 8, 20},  {8, 9, 40},  {5, 10, 30}, {6, 11, 30}, {0, 12, 40}, {1, 13, 20},
                      {2, 14, 10}, {7, 15, 20}, {2, 16, 20}, {3, 17, 20}, {0, 18, 30}};
  ASSERT_EQ(e.kinds.length(), int(std::size(rows)));
  ASSERT_EQ(e.starts.length(), e.kinds.length());
  ASSERT_EQ(e.ends.length(), e.kinds.length());
  ASSERT_EQ(e.indices.length(), e.kinds.length());
  double station = 0.0;
  for (int k = 0; k < e.kinds.length(); ++k) {
    EXPECT_EQ(e.kinds[k], rows[k].kind) << k;
    EXPECT_EQ(e.indices[k], rows[k].index) << k;
    EXPECT_NEAR(e.starts[k], station, 1e-6) << k;
    station += rows[k].length;
    EXPECT_NEAR(e.ends[k], station, 1e-6) << k;
  }
}

TEST_F(BandHGDataTest, SpiralsWithBothEndsStraightCountAsFromTangent) {
  // A spiral whose radius is infinite at both ends: right gives 1, left 4.
  for (const bool right : {true, false}) {
    const AcDbObjectId id =
        addPlanAlignment(1, [right](PlanBuilder& b) { b.tangent(10).spiral(kInf, kInf, 10, right); });
    holdBand(id);
    const Elements e = elements();
    ASSERT_EQ(e.kinds.length(), 2);
    EXPECT_EQ(e.kinds[1], right ? 1 : 4);
    RvMtProfile::closeAlignmentBandHG();
    mBandOpen = false;
  }
}

TEST_F(BandHGDataTest, FullLengthRangesFoldSpiralsIntoTheCurve) {
  const AcDbObjectId id = addPlanAlignment(1, [](PlanBuilder& b) {
    b.tangent(100).spiral(kInf, 200, 40, true).curve(200, 50, true).spiral(200, kInf, 40, true).tangent(100);
  });
  {
    RvDbAlignment* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForWrite), Acad::eOk);
    a->plan().setUseFullLength(true);
    a->close();
  }
  holdBand(id);
  const Elements e = elements();
  ASSERT_EQ(e.kinds.length(), 5);
  // Each spiral gives half of itself to the tangent and half to the curve: 120, 0, 90, 0, 120.
  const double ends[] = {120, 120, 210, 210, 330};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(e.ends[k], ends[k], 1e-6) << k;
  EXPECT_NEAR(e.starts[1], e.ends[1], 1e-9);
  // There are no breaks here.
  EXPECT_EQ(breaks().stations.length(), 0);
}

TEST_F(BandHGDataTest, BreaksWithStationSideAndIndex) {
  holdBand(addPlanAlignment(
      1, [](PlanBuilder& b) { b.tangent(100).breakBy(0.3, true).tangent(50).breakBy(0.2, false).tangent(25); }));
  const Breaks b = breaks();
  ASSERT_EQ(b.stations.length(), 2);
  EXPECT_NEAR(b.stations[0], 100, 1e-9);
  EXPECT_NEAR(b.stations[1], 150, 1e-9);
  EXPECT_EQ(b.side[0], 1);
  EXPECT_EQ(b.side[1], 0);
  EXPECT_EQ(b.indices[0], 1);
  EXPECT_EQ(b.indices[1], 3);
}

TEST_F(BandHGDataTest, PIListNumbersDescribesAndFindsCurveAndSpirals) {
  holdBand(addPlanAlignment(
      1,
      [](PlanBuilder& b) {
        b.tangent(100).curve(100, 50, true).tangent(100).spiral(kInf, 200, 40, false).curve(200, 50, false);
        b.spiral(200, kInf, 40, false).tangent(100);
      },
      7));
  AcArray<RvRsAlignmentPlan::PIInfo> records;
  AcArray<int> kinds, numbers, curves, entry, exit;
  AcArray<CString> descriptions;
  // Descriptions the alignment has not yet brought in step with its PIs read as empty.
  ASSERT_EQ(RvMtProfile::getAlignmentBandHG_PI_Data(records, kinds, numbers, descriptions, curves, entry, exit), 1);
  ASSERT_EQ(descriptions.length(), 2);
  EXPECT_EQ(descriptions[1], CString());
  {
    RvMtProfile::closeAlignmentBandHG();
    RvDbAlignment* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, mBandId, AcDb::kForWrite), Acad::eOk);
    AcArray<CString> texts;
    for (const ACHAR* t : {u"Н", u"ВУ-А", u"ВУ-Б", u"К"}) texts.append(CString(t));
    a->setDescriptionPI(texts);
    a->close();
    holdBand(mBandId);
  }
  ASSERT_EQ(RvMtProfile::getAlignmentBandHG_PI_Data(records, kinds, numbers, descriptions, curves, entry, exit), 1);
  ASSERT_EQ(records.length(), 2);
  ASSERT_EQ(descriptions.length(), 2);
  EXPECT_EQ(descriptions[0], CString(u"ВУ-А"));
  EXPECT_EQ(descriptions[1], CString(u"ВУ-Б"));
  ASSERT_EQ(kinds.length(), 2);
  EXPECT_EQ(kinds[0], RvPf::BandHG_PI_Right);
  EXPECT_EQ(kinds[1], RvPf::BandHG_PI_Left);
  EXPECT_EQ(numbers[0], 7);
  EXPECT_EQ(numbers[1], 8);
  EXPECT_EQ(descriptions.length(), 2);
  EXPECT_EQ(curves[0], 1);
  EXPECT_EQ(entry[0], -1);
  EXPECT_EQ(exit[0], -1);
  EXPECT_EQ(curves[1], 4);
  EXPECT_EQ(entry[1], 3);
  EXPECT_EQ(exit[1], 5);
  // The PI of the single curve lies one tangent length (R tan(a/2)) past the curve's start.
  EXPECT_NEAR(records[0].piStation, 100 + 100 * std::tan(0.25), 1e-6);
}

TEST_F(BandHGDataTest, GroupsWithPartRanges) {
  holdBand(addPlanAlignment(1, [](PlanBuilder& b) {
    b.tangent(100).spiral(kInf, 200, 40, true).curve(200, 50, true).spiral(200, kInf, 40, true).tangent(100);
    b.spiral(kInf, 150, 30, false).spiral(150, kInf, 30, false).tangent(50);
  }));
  const Groups g = groups();
  EXPECT_NE(g.result, 0);
  ASSERT_EQ(g.kinds.length(), 2);
  EXPECT_EQ(g.records[0].piType, RvSt::kPIChainEnd);  // the start record comes first
  struct Row {
    int kind;
    double group[2], entry[2], curve[2], exit[2];
  };
  const Row rows[] = {{20, {100, 230}, {100, 140}, {140, 190}, {190, 230}},
                      {23, {330, 390}, {330, 360}, {kNone, kNone}, {360, 390}}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(g.kinds[k], rows[k].kind) << k;
    const RvRsAlignmentPlan::PIInfo& r = g.records[g.recordIndices[k]];
    EXPECT_TRUE(r.piType == RvSt::kPISpiralCurveSpiral || r.piType == RvSt::kPISpirals) << k;
    const double got[8] = {g.groupStarts[k], g.groupEnds[k], g.entryStarts[k], g.entryEnds[k],
                           g.curveStarts[k], g.curveEnds[k], g.exitStarts[k],  g.exitEnds[k]};
    const double want[8] = {rows[k].group[0], rows[k].group[1], rows[k].entry[0], rows[k].entry[1],
                            rows[k].curve[0], rows[k].curve[1], rows[k].exit[0],  rows[k].exit[1]};
    for (int j = 0; j < 8; ++j) EXPECT_NEAR(got[j], want[j], 1e-6) << k << " " << j;
  }
}

TEST_F(BandHGDataTest, SpiralCurveWithoutExitSpiralEndsAtTheCurve) {
  holdBand(addPlanAlignment(
      1, [](PlanBuilder& b) { b.tangent(100).spiral(kInf, 200, 40, true).curve(200, 50, true).tangent(100); }));
  const Groups g = groups();
  ASSERT_EQ(g.kinds.length(), 1);
  EXPECT_EQ(g.kinds[0], RvPf::BandHG_ComboSpiCurSpiPlus);
  EXPECT_NEAR(g.exitStarts[0], 190, 1e-6);
  EXPECT_NEAR(g.exitEnds[0], 190, 1e-6);
  EXPECT_NEAR(g.groupEnds[0], 190, 1e-6);
}

TEST_F(BandHGDataTest, SameAlignmentNumberConvertsNothing) {
  const AcDbObjectId id = addPlanAlignment(3, [](PlanBuilder& b) { b.tangent(100).breakBy(0.3, true).tangent(50); });
  const AcDbObjectId other = addPlanAlignment(3, [](PlanBuilder& b) { b.tangent(10); });
  holdBand(id);
  holdView(other);
  const Elements e = elements();
  ASSERT_EQ(e.kinds.length(), 3);
  EXPECT_NEAR(e.ends[2], 150, 1e-9);
}

TEST_F(BandHGDataTest, RangesCarriedIntoAnotherViewAlignment) {
  // The view runs along y = 0 from x = 0 to 100; the band 5 above it from x = -50 to 200.
  const AcDbObjectId view = addPlanAlignment(1, [](PlanBuilder& b) { b.tangent(100); });
  const AcDbObjectId band = addPlanAlignment(2, [](PlanBuilder& b) {
    b.tangent(70).breakBy(0, true).tangent(60).breakBy(0, true).tangent(70).breakBy(0, true).tangent(50);
  });
  movePlan(band, AcGeVector2d(-50, 5));
  holdBand(band);
  holdView(view);
  const Elements e = elements();
  // Tangent -50..20: only its end reaches the view; the break at 20; 20..80 whole; break at 80;
  // 80..150 narrowed to the view's end; the break at 150 and the tangent 150..200 lie past the end.
  struct Row {
    int index;
    double start, end;
  };
  const Row rows[] = {{0, 0, 20}, {1, 20, 20}, {2, 20, 80}, {3, 80, 80}, {4, 80, 100}};
  ASSERT_EQ(e.kinds.length(), int(std::size(rows)));
  for (int k = 0; k < e.kinds.length(); ++k) {
    EXPECT_EQ(e.indices[k], rows[k].index) << k;
    EXPECT_NEAR(e.starts[k], rows[k].start, 1e-6) << k;
    EXPECT_NEAR(e.ends[k], rows[k].end, 1e-6) << k;
  }
  const Breaks b = breaks();
  ASSERT_EQ(b.stations.length(), 2);
  EXPECT_NEAR(b.stations[0], 20, 1e-6);
  EXPECT_NEAR(b.stations[1], 80, 1e-6);
  EXPECT_EQ(b.indices[1], 3);
}

TEST_F(BandHGDataTest, BandStationsCarriedIntoTheViewStationing) {
  // The band starts 50 before the view along the same line: its station 100 is the view's 50. PIs of
  // the extended drawing are carried the same way.
  const AcDbObjectId view = addPlanAlignment(1, [](PlanBuilder& b) { b.tangent(100); });
  const AcDbObjectId band = addPlanAlignment(2, [](PlanBuilder& b) { b.tangent(250); });
  movePlan(band, AcGeVector2d(-50, 0));
  holdBand(band);
  EXPECT_EQ(RvMtProfile::stationBandHGToView(100), 100);  // no view alignment: unchanged
  holdView(view);
  EXPECT_NEAR(RvMtProfile::stationBandHGToView(100), 50, 1e-9);
  EXPECT_EQ(RvMtProfile::stationBandHGToView(10), kNone);  // before the view alignment
}

TEST_F(BandHGDataTest, ElementBeyondBothViewEndsSpansTheView) {
  const AcDbObjectId view = addPlanAlignment(1, [](PlanBuilder& b) { b.tangent(100); });
  const AcDbObjectId band = addPlanAlignment(2, [](PlanBuilder& b) { b.tangent(250); });
  movePlan(band, AcGeVector2d(-50, 5));
  holdBand(band);
  holdView(view);
  Elements e = elements();
  ASSERT_EQ(e.kinds.length(), 1);
  EXPECT_NEAR(e.starts[0], 0, 1e-9);
  EXPECT_NEAR(e.ends[0], 100, 1e-9);
}

TEST_F(BandHGDataTest, ElementBeyondOneViewEndIsDropped) {
  const AcDbObjectId view = addPlanAlignment(1, [](PlanBuilder& b) { b.tangent(100); });
  const AcDbObjectId band = addPlanAlignment(2, [](PlanBuilder& b) { b.tangent(50); });
  movePlan(band, AcGeVector2d(150, 5));
  holdBand(band);
  holdView(view);
  EXPECT_EQ(elements().kinds.length(), 0);
}

// A tangent of 100, a right arc R 100 of length 50, a tangent of 100, PIs numbered from 7.
void fillArcPlan(PlanBuilder& b) { b.tangent(100).curve(100, 50, true).tangent(100); }

TEST_F(BandHGDataTest, ArcValuesFollowTheClosedFormulas) {
  holdBand(addPlanAlignment(1, fillArcPlan, 7));
  const double r = 100, a = 0.5, t = r * std::tan(a / 2);
  struct Row {
    const ACHAR* name;
    double expected;
  };
  const Row rows[] = {{u"Радиус", r},
                      {u"Кривая - Длина", 50},
                      {u"Угол кривой", a},
                      {u"Кривизна", 0.01},
                      {u"Тангенс", t},
                      {u"Длина хорды", 2 * r * std::sin(a / 2)},
                      {u"Домер", 2 * t - 50},
                      {u"Биссектриса", r * (1 / std::cos(a / 2) - 1)},
                      {u"ВУ - Пикет", 100 + t},
                      {u"ВУ - Восток", 100 + t},
                      {u"ВУ - Север", 0},
                      {u"ВУ кривой - Восток", 100 + t},
                      {u"ВУ - Угол поворота", a},
                      {u"ВУ - Радиус", r},
                      {u"ВУ - Длина", 50},
                      {u"ВУ - Кривизна", 0.01},
                      {u"ВУ - Тангенс", t},
                      {u"ВУ - Длина хорды", 2 * r * std::sin(a / 2)},
                      {u"ВУ - Домер", 2 * t - 50},
                      {u"ВУ - Биссектриса", r * (1 / std::cos(a / 2) - 1)},
                      {u"Центр - Восток", 100},
                      {u"Кривая - Центр - Север", -100},
                      {u"Начало - Восток", 100},
                      {u"Конец полной кривой - Восток", 100 + r * std::sin(a)},
                      {u"Кривая - Конец - Север", -r * (1 - std::cos(a))}};
  for (const Row& row : rows) EXPECT_NEAR(number(1, row.name), row.expected, 1e-6) << CStringA(row.name);
  // The hand values of the arc R 100, length 50.
  EXPECT_NEAR(number(1, u"Тангенс"), 25.534192, 1e-6);
  EXPECT_NEAR(number(1, u"Длина хорды"), 49.480792, 1e-6);
  EXPECT_NEAR(number(1, u"Биссектриса"), 3.208502, 1e-6);
  EXPECT_NEAR(number(1, u"Домер"), 1.068384, 1e-6);
}

TEST_F(BandHGDataTest, CurvePINumberIsThePIListNumber) {
  holdBand(addPlanAlignment(1, fillArcPlan, 7));
  COleVariant v;
  ASSERT_EQ(value(1, u"ВУ - Номер", v), 1);
  ASSERT_EQ(v.vt, VT_I4);
  EXPECT_EQ(v.lVal, 7);
  ASSERT_EQ(value(1, u"ВУ - Сторона поворота", v), 1);
  EXPECT_EQ(CString(v.bstrVal), CString(u"Вправо"));
  ASSERT_EQ(value(1, u"Кривая - Начало - Пикет", v), 1);
  EXPECT_EQ(v.vt, VT_BSTR);
}

TEST_F(BandHGDataTest, UnknownNamesAndMissingValuesAnswerZeroAndLeaveTheValue) {
  // A compound curve (two right arcs back to back) has no single circular curve.
  holdBand(addPlanAlignment(
      1, [](PlanBuilder& b) { b.tangent(100).curve(100, 30, true).curve(200, 30, true).tangent(100); }));
  const Groups g = groups();
  ASSERT_EQ(g.kinds.length(), 1);
  EXPECT_EQ(g.kinds[0], RvPf::BandHG_MultiCurve);
  for (const ACHAR* name :
       {u"ВУ - Кривизна", u"ВУ - Радиус", u"ВУ - Биссектриса", u"Нет такого значения", u"Длина предыдущей клотоиды"}) {
    COleVariant v(3.5);
    EXPECT_EQ(value(1, name, v), 0) << CStringA(name);
    EXPECT_EQ(v.dblVal, 3.5) << CStringA(name);
  }
  for (int index : {0, 3}) {
    COleVariant v(3.5);
    EXPECT_EQ(value(index, u"Нет такого значения", v), 0);
    EXPECT_EQ(v.dblVal, 3.5);
  }
}

TEST_F(BandHGDataTest, TangentValuesAndElevations) {
  holdBand(addPlanAlignment(1, fillArcPlan));
  const HalfGradeProfile grade;
  struct Row {
    const ACHAR* name;
    double expected;
  };
  const Row rows[] = {{u"Длина", 100},
                      {u"Полная длина", 100},
                      {u"Начало полной прямой - Восток", 0},
                      {u"Конец - Восток", 100},
                      {u"Начало - Отметка - Профиль 1", 10},
                      {u"Середина - Отметка - Профиль 1", 35},
                      {u"Конец - Отметка - Профиль 1", 60}};
  for (const Row& row : rows) {
    COleVariant v;
    ASSERT_EQ(value(0, row.name, v, &grade), 1) << CStringA(row.name);
    EXPECT_NEAR(v.dblVal, row.expected, 1e-9) << CStringA(row.name);
  }
  COleVariant v;
  ASSERT_EQ(value(0, u"Начало - Отметка - Профиль 2", v, &grade), 1);
  EXPECT_EQ(v.dblVal, kNone);
}

TEST_F(BandHGDataTest, SpiralValuesWithPrefixes) {
  holdBand(addPlanAlignment(1, [](PlanBuilder& b) {
    b.tangent(100).spiral(kInf, 200, 40, true).curve(200, 50, true).spiral(200, kInf, 40, true).tangent(100);
  }));
  // A clothoid from straight to R over L turns by L / (2 R).
  for (const ACHAR* name : {u"Длина", u"Клотоида 1 - Длина", u"Клотоида 2 - Длина"})
    EXPECT_NEAR(number(1, name), 40, 1e-6) << CStringA(name);
  EXPECT_NEAR(number(1, u"Угол поворота"), 40.0 / 400.0, 1e-6);
  EXPECT_NEAR(std::fabs(number(1, u"Точка стыка - Радиус")), 200, 1e-6);
  EXPECT_NEAR(std::fabs(number(1, u"Клотоида 2 - Точка стыка - Радиус")), 200, 1e-6);
  EXPECT_NEAR(number(1, u"Начало - Восток"), 100, 1e-9);
  // Values of the spiral-curve-spiral group.
  const Groups g = groups();
  ASSERT_EQ(g.kinds.length(), 1);
  const RvRsAlignmentPlan::PIInfo& record = g.records[g.recordIndices[0]];
  COleVariant v;
  ASSERT_EQ(RvMtProfile::getAlignmentBandHG_PI_Value(record, CString(u"ВУ - Радиус"), v, nullptr), 1);
  EXPECT_NEAR(std::fabs(v.dblVal), 200, 1e-9);
  ASSERT_EQ(RvMtProfile::getAlignmentBandHG_PI_Value(record, CString(u"ВУ - Длина"), v, nullptr), 1);
  EXPECT_NEAR(v.dblVal, 130, 1e-6);
  ASSERT_EQ(RvMtProfile::getAlignmentBandHG_PI_Value(record, CString(u"Начало - Восток"), v, nullptr), 1);
  EXPECT_NEAR(v.dblVal, 100, 1e-9);
  ASSERT_EQ(RvMtProfile::getAlignmentBandHG_PI_Value(record, CString(u"ВУ - Кривизна"), v, nullptr), 1);
  EXPECT_NEAR(std::fabs(v.dblVal), 1.0 / 200, 1e-12);
  v = COleVariant(3.5);
  EXPECT_EQ(RvMtProfile::getAlignmentBandHG_PI_Value(record, CString(u"Нет такого значения"), v, nullptr), 0);
  EXPECT_EQ(v.dblVal, 3.5);
}

TEST_F(BandHGDataTest, BreakValues) {
  holdBand(addPlanAlignment(1, [](PlanBuilder& b) { b.tangent(100).breakBy(0.3, true).tangent(50); }));
  const HalfGradeProfile grade;
  EXPECT_NEAR(number(1, u"Восток"), 100, 1e-9);
  EXPECT_NEAR(number(1, u"Север"), 0, 1e-9);
  EXPECT_NEAR(std::fabs(number(1, u"Угол поворота")), 0.3, 1e-9);
  COleVariant v;
  ASSERT_EQ(value(1, u"Отметка - Профиль 1", v, &grade), 1);
  EXPECT_NEAR(v.dblVal, 60, 1e-9);
  ASSERT_EQ(value(1, u"Пикет", v), 1);
  EXPECT_EQ(v.vt, VT_BSTR);
}

// The full drawing of the band over a view of stations 0 to 500.
class BandHGDrawTest : public BandHGDataTest {
protected:
  static void SetUpTestSuite() {
    rvpfviewtest::registerViewClasses();
    RvDbProfileViewBandStyleHG::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    BandHGDataTest::SetUp();
    view.setStationElevation(0, 0, 500, 50);
  }
  double x(double station) { return view.transToAcad(station, view.startElevation(), false).x; }
  // Only the graph components shown.
  static void graphOnly(RvDbProfileViewBandStyleHG& style) {
    for (int i = 7; i <= 26; ++i) style.displayStyle2dAt(i)->setVisible(false);
  }
  // The two-point lines of the list.
  static std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines(const RvGiDisplayList& list) {
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> out;
    for (size_t i = 0; i < list.size(); ++i) {
      const RvGiPrimitive& p = list[i];
      if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2) out.emplace_back(p.points[0], p.points[1]);
    }
    return out;
  }
  static bool hasLine(const std::vector<std::pair<AcGePoint3d, AcGePoint3d>>& all, double x0, double y0, double x1,
                      double y1) {
    for (const auto& [a, b] : all) {
      if (std::fabs(a.x - x0) < 1e-6 && std::fabs(a.y - y0) < 1e-6 && std::fabs(b.x - x1) < 1e-6 &&
          std::fabs(b.y - y1) < 1e-6)
        return true;
    }
    return false;
  }
  RvDbProfileView view;
};

TEST_F(BandHGDrawTest, GraphLevelsOfTangentsCurvesAndSpirals) {
  holdBand(addPlanAlignment(1, [](PlanBuilder& b) {
    b.tangent(100).spiral(kInf, 200, 40, true).curve(200, 50, true).spiral(200, kInf, 40, true).tangent(50);
    b.curve(100, 60, false).tangent(60);
  }));
  RvDbProfileViewBandStyleHG style;
  graphOnly(style);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  const double bottom = -40;
  ASSERT_EQ(style.drawBandFullExtend(context.worldDraw(), bottom, &view, nullptr, nullptr, nullptr, 0, 500), 1);
  const auto all = lines(list);
  // H 25, shift 0.2: tangents at bottom + 12.5, right curves at + 17.5, left curves at + 7.5.
  const double ym = bottom + 12.5, up = bottom + 17.5, down = bottom + 7.5;
  EXPECT_TRUE(hasLine(all, x(0), ym, x(100), ym));
  EXPECT_TRUE(hasLine(all, x(100), ym, x(140), up));  // entry spiral
  EXPECT_TRUE(hasLine(all, x(140), up, x(190), up));  // right curve, no connectors beside spirals
  EXPECT_FALSE(hasLine(all, x(140), ym, x(140), up));
  EXPECT_TRUE(hasLine(all, x(190), up, x(230), ym));  // exit spiral
  EXPECT_TRUE(hasLine(all, x(230), ym, x(280), ym));
  EXPECT_TRUE(hasLine(all, x(280), ym, x(280), down));  // left curve between tangents: both steps
  EXPECT_TRUE(hasLine(all, x(340), ym, x(340), down));
  EXPECT_TRUE(hasLine(all, x(280), down, x(340), down));
  // Ticks are off by default.
  EXPECT_FALSE(hasLine(all, x(100), bottom, x(100), bottom + 25));
  style.displayGraphVerticalTick()->setVisible(true);
  RvGiDisplayList withTicks;
  RvGiRecordingContext tickContext(withTicks);
  style.drawBandFullExtend(tickContext.worldDraw(), bottom, &view, nullptr, nullptr, nullptr, 0, 500);
  EXPECT_TRUE(hasLine(lines(withTicks), x(100), bottom, x(100), bottom + 25));
}

TEST_F(BandHGDrawTest, RoundCurveNarrowerThanTwoShiftsHasNoLevelLine) {
  // The view draws a station as half a drawing unit: a curve of 6 is 3 wide, narrower than 2 s = 10;
  // one of 30 is 15 wide.
  holdBand(addPlanAlignment(
      1, [](PlanBuilder& b) { b.tangent(100).curve(100, 6, true).tangent(100).curve(100, 30, true).tangent(50); }));
  ASSERT_NEAR(x(106) - x(100), 3, 1e-9);
  RvDbProfileViewBandStyleHG style;
  graphOnly(style);
  style.setGraphRoundCurve(true);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  style.drawBandFullExtend(context.worldDraw(), 0, &view, nullptr, nullptr, nullptr, 0, 500);
  const auto all = lines(list);
  EXPECT_FALSE(hasLine(all, x(100), 17.5, x(106), 17.5));
  // The wide curve keeps its level between the quarter circles of radius s = 5.
  EXPECT_TRUE(hasLine(all, x(206) + 5, 17.5, x(236) - 5, 17.5));
  int arcs = 0;
  for (size_t i = 0; i < list.size(); ++i) arcs += list[i].kind == RvGiPrimitive::kArc ? 1 : 0;
  EXPECT_EQ(arcs, 2);
}

TEST_F(BandHGDrawTest, ElementSpanningTheRangeIsClipped) {
  // One tangent from -100 to 900 runs past both ends of the drawn range.
  const AcDbObjectId id = addPlanAlignment(1, [](PlanBuilder& b) { b.tangent(1000); });
  movePlan(id, AcGeVector2d(-100, 0));
  holdBand(id);
  RvDbProfileViewBandStyleHG style;
  graphOnly(style);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  style.drawBandFullSimple(context.worldDraw(), 0, &view, nullptr, nullptr, nullptr, 50, 450);
  EXPECT_TRUE(hasLine(lines(list), x(50), 12.5, x(450), 12.5));
}

TEST_F(BandHGDrawTest, GraphSegmentsForLabels) {
  RvDbProfileViewBandStyleHG style;
  struct SegmentProbe : RvDbProfileViewBandStyleHG {
    using RvDbProfileViewBandStyleHG::calculateGrahpSegment;
  };
  auto& probe = static_cast<SegmentProbe&>(style);
  const RvStDrawState drawing(style.layout_data);  // the steps of one draw
  RvDbProfileViewBandStyleHG::LayoutData& d = *style.layout_data;
  d.yBottom = 0;
  d.xStart = 100;
  d.xEnd = 140;
  struct Case {
    int kind, previous, next;
    bool round;
    double p[2], q[2];
  };
  const Case cases[] = {{1, 0, 2, false, {100, 12.5}, {140, 17.5}}, {5, 0, 0, false, {100, 7.5}, {140, 7.5}},
                        {2, 0, 0, true, {105, 17.5}, {135, 17.5}},  {2, 1, 3, true, {100, 17.5}, {140, 17.5}},
                        {8, 5, 5, false, {100, 7.5}, {140, 7.5}},   {6, 5, 0, false, {100, 7.5}, {140, 12.5}}};
  for (const Case& c : cases) {
    style.setGraphRoundCurve(c.round);
    probe.calculateGrahpSegment(c.kind, c.previous, c.next);
    ASSERT_TRUE(d.graphSegmentValid) << c.kind;
    EXPECT_EQ(d.graphSegment.startPoint(), AcGePoint2d(c.p[0], c.p[1])) << c.kind;
    EXPECT_EQ(d.graphSegment.endPoint(), AcGePoint2d(c.q[0], c.q[1])) << c.kind;
  }
  probe.calculateGrahpSegment(0, -1, -1);
  EXPECT_FALSE(d.graphSegmentValid);
}

TEST_F(BandHGDrawTest, WithoutTheBandAlignmentNothingIsDrawn) {
  RvDbProfileViewBandStyleHG style;
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_EQ(style.drawBand(context.worldDraw(), 0, &view, nullptr, nullptr, 0, 500, nullptr), 0);
  EXPECT_EQ(style.drawBandFullExtend(context.worldDraw(), 0, &view, nullptr, nullptr, nullptr, 0, 500), 0);
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(BandHGDrawTest, LabelsOfPIsAndGroupsCarryTheirOwnNumbers) {
  // Two PIs numbered from 5: a left spiral-curve-spiral, then a single right arc.
  holdBand(addPlanAlignment(
      1,
      [](PlanBuilder& b) {
        b.tangent(100).spiral(kInf, 200, 40, false).curve(200, 50, false).spiral(200, kInf, 40, false);
        b.tangent(100).curve(100, 50, true).tangent(100);
      },
      5));
  RvDbProfileViewBandStyleHG style;
  style.displayLabelComboSpiCurSpiMinus()->setVisible(true);
  style.displayLabelPI_Left()->setVisible(true);
  style.displayLabelPI_Right()->setVisible(true);
  // A text of the PI number in the group and PI layouts.
  for (RvRsLabelLayout* layout :
       {&style.layoutComboSpiCurSpiMinus(), &style.layoutPI_Right(), &style.layoutPI_Left()}) {
    auto* text = new RvRsLabelEntityText;
    text->setName(u"Номер");
    text->contents().setValue(u"<[ВУ - Номер(Sn)]>");
    text->anchorEntity().setValue(CString(kRvLabelObjectAnchor));
    // Group layouts place their texts over a member: the middle of the curve.
    text->anchorPoint().setValue(layout == &style.layoutComboSpiCurSpiMinus() ? 124u : 84u);
    ASSERT_TRUE(layout->append(text));
  }
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  ASSERT_EQ(style.drawBandFullExtend(context.worldDraw(), 0, &view, nullptr, nullptr, nullptr, 0, 500), 1);
  std::vector<std::string> numbers;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == RvGiPrimitive::kText) numbers.push_back(std::string(CStringA(CString(list[i].text.c_str()))));
  }
  // PI 5 (left), PI 6 (right), then the group label with its own PI's number, 5.
  const std::vector<std::string> expected = {"5", "6", "5"};
  EXPECT_EQ(numbers, expected);
}

TEST_F(BandHGDrawTest, FormsPlacePIsAtTheirOwnStations) {
  holdBand(addPlanAlignment(1, fillArcPlan, 1));
  RvDbProfileViewBandStyleHG style;
  style.displayLabelPI_Right()->setVisible(true);
  auto* text = new RvRsLabelEntityText;
  text->setName(u"Номер");
  text->contents().setValue(u"<[ВУ - Номер(Sn)]>");
  text->anchorEntity().setValue(CString(kRvLabelObjectAnchor));
  text->anchorPoint().setValue(84u);
  text->attachment().setValue(4u);
  ASSERT_TRUE(style.layoutPI_Right().append(text));
  auto textX = [&](bool extended, bool curvePIs) {
    style.setCurvePIVisibility(curvePIs);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    extended ? style.drawBandFullExtend(context.worldDraw(), 0, &view, nullptr, nullptr, nullptr, 0, 500)
             : style.drawBandFullSimple(context.worldDraw(), 0, &view, nullptr, nullptr, nullptr, 0, 500);
    std::vector<double> xs;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].kind == RvGiPrimitive::kText) xs.push_back(list[i].position.x);
    }
    return xs;
  };
  // The arc R 100, length 50 from station 100: its PI lies R tan(1/4) along the incoming tangent, the
  // nearest plan point to it at the middle of the arc, 125.
  const std::vector<double> extended = textX(true, true);
  const std::vector<double> simple = textX(false, true);
  ASSERT_EQ(extended.size(), 1u);
  ASSERT_EQ(simple.size(), 1u);
  EXPECT_NE(extended[0], simple[0]);
  EXPECT_NEAR(simple[0] - extended[0], x(100 + 100 * std::tan(0.25)) - x(125), 1e-3);
  // A PI whose group holds a circular curve is labelled only while curve PIs are shown.
  EXPECT_EQ(textX(true, false).size(), 0u);
}

TEST_F(BandHGDrawTest, ProjectedSchematicBumpsAndHalfEllipses) {
  // H 10: a curve drawn 5 long (L = H/2) is a bump, one drawn 4 long a half ellipse, below the line
  // for a left curve. The view draws a station as half a drawing unit.
  const AcDbObjectId id = addPlanAlignment(
      1, [](PlanBuilder& b) { b.tangent(100).curve(100, 8, false).tangent(100).curve(100, 10, true).tangent(50); });
  holdBand(id);
  RvDbProfileViewBandStyleHG style;
  style.setHeight(10);
  style.setUseProjectGraphic(true);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  const double bottom = -20, m = bottom + 5;
  ASSERT_EQ(style.drawBand(context.worldDraw(), bottom, &view, nullptr, nullptr, 0, 500, nullptr), 1);
  const auto all = lines(list);
  EXPECT_TRUE(hasLine(all, x(0), m, x(100), m));
  EXPECT_TRUE(hasLine(all, x(108), m, x(208), m));
  EXPECT_TRUE(hasLine(all, x(218), m, x(268), m));
  std::vector<const RvGiPrimitive*> arcs;
  double lowest = m, highest = m;
  for (size_t i = 0; i < list.size(); ++i) {
    const RvGiPrimitive& p = list[i];
    if (p.kind == RvGiPrimitive::kArc) arcs.push_back(&p);
    for (const AcGePoint3d& point : p.points) {
      if (point.x > x(100) + 1e-9 && point.x < x(108) - 1e-9) lowest = std::min(lowest, point.y);
      if (point.x > x(100) + 1e-9 && point.x < x(108) - 1e-9) highest = std::max(highest, point.y);
    }
  }
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_NEAR(arcs[0]->center.x, x(208) + 2.5, 1e-9);
  EXPECT_NEAR(arcs[1]->center.x, x(218) - 2.5, 1e-9);
  EXPECT_EQ(arcs[0]->radius, 2.5);
  EXPECT_EQ(arcs[0]->startVector, AcGeVector3d(0, 1, 0));
  EXPECT_EQ(arcs[1]->startVector, AcGeVector3d(1, 0, 0));
  // The half ellipse of the left curve reaches H/4 below the middle line and never above it.
  EXPECT_NEAR(lowest, m - 2.5, 1e-6);
  EXPECT_LE(highest, m + 1e-9);
}

TEST_F(BandHGDrawTest, ProjectedElementSpanningTheRangeIsClipped) {
  const AcDbObjectId id = addPlanAlignment(1, [](PlanBuilder& b) { b.tangent(1000); });
  movePlan(id, AcGeVector2d(-100, 0));
  holdBand(id);
  RvDbProfileViewBandStyleHG style;
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  RvDbAlignment* alignment = RvMtProfile::alignmentBandHG();
  ASSERT_EQ(style.drawBandProj(context.worldDraw(), 0, &view, alignment->plan(), 50, 450), 1);
  EXPECT_TRUE(hasLine(lines(list), x(50), 12.5, x(450), 12.5));
  RvRsAlignmentPlan empty;
  EXPECT_EQ(style.drawBandProj(context.worldDraw(), 0, &view, empty, 50, 450), 0);
}

TEST_F(BandHGDrawTest, PicturesOfTheThreeForms) {
  holdBand(addPlanAlignment(1, [](PlanBuilder& b) {
    b.tangent(100).spiral(kInf, 200, 40, true).curve(200, 50, true).spiral(200, kInf, 40, true).tangent(100);
  }));
  RvDbProfileViewBandStyleHG style;
  style.createDefault();
  style.displayGraphVerticalTick()->setVisible(true);
  style.displayLabelPI_Right()->setVisible(true);
  struct Form {
    RvPf::ViewBandDrawLabelMode mode;
    bool projected;
    const char16_t* file;
  };
  for (const Form& form : {Form{RvPf::kDrawLabelMode0, false, u"band-hg-simple.svg"},
                           Form{RvPf::kDrawLabelMode1, false, u"band-hg-extended.svg"},
                           Form{RvPf::kDrawLabelMode1, true, u"band-hg-projected.svg"}}) {
    style.setDrawLabelMode(form.mode);
    style.setUseProjectGraphic(form.projected);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    ASSERT_EQ(style.drawBand(context.worldDraw(), -30, &view, nullptr, nullptr, 0, 330, nullptr), 1);
    int texts = 0;
    for (size_t i = 0; i < list.size(); ++i) texts += list[i].kind == RvGiPrimitive::kText ? 1 : 0;
    // Every form writes the lengths of the tangents, the curve and the spirals.
    EXPECT_GT(texts, 0);
    const std::string svg = rvgiToSvg(list);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_TRUE(rvgiWriteSvg(list, form.file));
  }
}

TEST_F(BandHGDrawTest, ProjectedTextsFitTheBand) {
  holdBand(addPlanAlignment(1, [](PlanBuilder& b) {
    b.tangent(100).spiral(kInf, 200, 40, true).curve(200, 50, true).spiral(200, kInf, 40, true).tangent(100);
  }));
  RvDbProfileViewBandStyleHG style;
  style.setHeight(10);
  style.setUseProjectGraphic(true);
  style.setProjSpiralTextHeight(2.0);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  ASSERT_EQ(style.drawBand(context.worldDraw(), 0, &view, nullptr, nullptr, 0, 330, nullptr), 1);
  // A spiral text of 2.0 would stand higher than H / 8 with its gap: it starts at (10 / 8) / 1.1.
  std::vector<std::string> spiralTexts;
  int texts = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind != RvGiPrimitive::kText) continue;
    ++texts;
    const std::string text = std::string(CStringA(CString(list[i].text.c_str())));
    if (text.find("L1") != std::string::npos || text.find("L2") != std::string::npos) {
      spiralTexts.push_back(text);
      EXPECT_NEAR(list[i].height, 1.25 / 1.1, 1e-6) << text;
    }
  }
  EXPECT_EQ(spiralTexts.size(), 2u);
  EXPECT_GT(texts, 2);
}

}  // namespace rvpfhgtest
