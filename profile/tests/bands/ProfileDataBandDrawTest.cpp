// The full form of the profile data band: which marks it places where, the distances between breakpoints
// with rounding and balancing, and the label values taken from real profiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewStyle.h"
#include "RvMtProfile.h"
#include "RvRsDisplayStyle.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "RvRsStyleSelector.h"
#include "RvDbProfileStationDataSet.h"
#include "afxdisp.h"
#include "girecord.h"

namespace {
using FullBand = RvDbProfileViewBandStyleProfile;
using rvpfentitytest::detachedProfile;

struct FullBandMark {
  int kind;
  FullBand::LayoutData data;
};

class ProfileDataBandDrawTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  static void SetUpTestSuite() {
    rvpfentitytest::ProfileEntityDrawingTest::SetUpTestSuite();
    static const bool registered = [] {
      FullBand::rxInit();
      acrxBuildClassHierarchy();
      return true;
    }();
    (void)registered;
  }
  void SetUp() override {
    ProfileEntityDrawingTest::SetUp();
    observing.emplace([this](int kind, const FullBand::LayoutData& data) { marks.push_back({kind, data}); });
  }
  void TearDown() override {
    observing.reset();
    RvMtProfile::closeAlignmentView();
    ProfileEntityDrawingTest::TearDown();
  }
  // Draws the full form over the view's own range; the marks seen.
  void drawFull(FullBand& style, RvDbProfileView& view, RvDbProfile* profile1 = nullptr,
                RvDbProfile* profile2 = nullptr, double bottom = 0.0) {
    marks.clear();
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    ASSERT_EQ(style.drawBandFull(context.worldDraw(), bottom, &view, profile1, profile2, view.startStation(),
                                 view.endStation(), 0.0, nullptr, nullptr),
              1);
  }
  std::vector<double> stationsOf(int kind) const {
    std::vector<double> out;
    for (const FullBandMark& m : marks) {
      if (m.kind == kind) out.push_back(m.data.station);
    }
    return out;
  }
  std::vector<const FullBandMark*> marksOf(int kind) const {
    std::vector<const FullBandMark*> out;
    for (const FullBandMark& m : marks) {
      if (m.kind == kind) out.push_back(&m);
    }
    return out;
  }
  static std::vector<double> range(double from, double to, double step) {
    std::vector<double> out;
    for (double s = from; s <= to + 1e-9; s += step) out.push_back(s);
    return out;
  }
  static void onlyDistances(FullBand& style) {
    for (int kind = 0; kind < FullBand::kKindCount; ++kind) style.displayOfKind(kind)->setVisible(false);
    style.displayDistance()->setVisible(true);
  }

  std::vector<FullBandMark> marks;
  std::optional<FullBand::MarkObserving> observing;
};

TEST_F(ProfileDataBandDrawTest, PicketsPointsAndKilometresAlongTheView) {
  FullBand style;
  style.displayPoint()->setVisible(true);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 1000, 50);
  drawFull(style, view);
  EXPECT_EQ(stationsOf(FullBand::kStartPoint), std::vector<double>{0.0});
  EXPECT_EQ(stationsOf(FullBand::kEndPoint), std::vector<double>{1000.0});
  EXPECT_EQ(stationsOf(FullBand::kStation), range(100, 900, 100));
  EXPECT_EQ(stationsOf(FullBand::kPoint), range(50, 950, 100));
  EXPECT_TRUE(stationsOf(FullBand::kKilometre).empty());
  // On 0 to 2000 the picket at 1000 is kilometre 1 and no station mark.
  view.setStationElevation(0, 0, 2000, 50);
  drawFull(style, view);
  const auto kilometres = marksOf(FullBand::kKilometre);
  ASSERT_EQ(kilometres.size(), 1u);
  EXPECT_EQ(kilometres[0]->data.station, 1000.0);
  EXPECT_EQ(kilometres[0]->data.kilometreNumber, 1);
  const std::vector<double> pickets = stationsOf(FullBand::kStation);
  EXPECT_EQ(std::count(pickets.begin(), pickets.end(), 1000.0), 0);
  EXPECT_EQ(pickets.size(), 18u);
  // Hidden kilometres still keep the picket from a station mark.
  style.displayKilometre()->setVisible(false);
  drawFull(style, view);
  EXPECT_TRUE(stationsOf(FullBand::kKilometre).empty());
  EXPECT_EQ(stationsOf(FullBand::kStation).size(), 18u);
}

TEST_F(ProfileDataBandDrawTest, StoredValuesThatCannotCountGiveNoKilometresOrPoints) {
  FullBand style;
  style.displayPoint()->setVisible(true);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 2000, 50);
  struct Case {
    int ratio;
    double interval;
    size_t pickets, points;
  } cases[] = {{0, 50, 19, 20}, {-10, 50, 19, 20}, {10, -50, 18, 0}, {10, 0, 18, 0}};
  for (const Case& c : cases) {
    style.setKilometreRatio(c.ratio);
    style.setPointInterval(c.interval);
    drawFull(style, view);
    EXPECT_TRUE(stationsOf(FullBand::kKilometre).empty() == (c.ratio <= 0)) << c.ratio;
    EXPECT_EQ(stationsOf(FullBand::kStation).size(), c.pickets) << c.ratio << " " << c.interval;
    EXPECT_EQ(stationsOf(FullBand::kPoint).size(), c.points) << c.ratio << " " << c.interval;
  }
}

TEST_F(ProfileDataBandDrawTest, StationShiftMovesTheMarkByTheElevation) {
  FullBand style;
  style.setStationShift(true);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 1000, 50);
  auto profile = detachedProfile({{0, 10}, {1000, 10}});
  drawFull(style, view, profile.get());
  const auto pickets = marksOf(FullBand::kStation);
  ASSERT_FALSE(pickets.empty());
  const double x310 = view.transToAcad(310, 0, false).x;
  for (const FullBandMark* m : pickets) {
    if (m->data.station != 300.0) continue;
    EXPECT_DOUBLE_EQ(m->data.left, x310);
    EXPECT_DOUBLE_EQ(m->data.right, x310);
  }
}

TEST_F(ProfileDataBandDrawTest, RoundedDistancesAreBalancedOverEveryPairOfMainStations) {
  struct Case {
    std::vector<double> breakpoints;
    std::vector<double> rounded;
    std::vector<double> balanced;
  } cases[] = {
      {{0, 33.4, 66.7, 100, 150, 200}, {0, 33, 33, 33, 50, 50}, {0, 34, 33, 33, 50, 50}},
      {{0, 100, 133.4, 166.7, 200}, {0, 100, 33, 33, 33}, {0, 100, 34, 33, 33}},
  };
  const std::vector<double> mains = {0, 100, 200};
  for (const Case& c : cases) {
    std::vector<double> d = FullBand::breakpointDistances(c.breakpoints, true, 0);
    EXPECT_EQ(d, c.rounded);
    FullBand::balanceDistances(d, c.breakpoints, mains, 0, 1e-4);
    EXPECT_EQ(d, c.balanced);
  }
  // Not rounded: the plain steps.
  const std::vector<double> plain = FullBand::breakpointDistances({100, 120, 185.3}, false, 0);
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_NEAR(plain[1], 20, 1e-12);
  EXPECT_NEAR(plain[2], 65.3, 1e-12);
  EXPECT_TRUE(FullBand::breakpointDistances({}, true, 0).empty());
}

TEST_F(ProfileDataBandDrawTest, DistancesOfTheDrawingAreRoundedAndBalanced) {
  FullBand style;
  onlyDistances(style);
  style.setProfile1UsePVI(true);
  style.setProfile1UseVGP(false);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 200, 50);
  struct Case {
    std::vector<AcGePoint2d> pvis;
    std::vector<double> distances;
  } cases[] = {{{{0, 1}, {33.4, 2}, {66.7, 1}, {100, 2}, {150, 1}, {200, 2}}, {34, 33, 33, 50, 50}},
               {{{0, 1}, {100, 2}, {133.4, 1}, {166.7, 2}, {200, 1}}, {100, 34, 33, 33}}};
  for (const Case& c : cases) {
    auto profile = std::make_unique<RvDbProfile>();
    for (const AcGePoint2d& p : c.pvis) ASSERT_NE(profile->pviAppend(p.x, p.y), nullptr);
    drawFull(style, view, profile.get());
    std::vector<double> seen;
    for (const FullBandMark* m : marksOf(FullBand::kDistance)) seen.push_back(m->data.distance);
    EXPECT_EQ(seen, c.distances);
  }
}

// An alignment 0 to 300 whose equations cut the picket between 120 and 185.3.
class ProfileDataBandCutTest : public ProfileDataBandDrawTest {
protected:
  void SetUp() override {
    ProfileDataBandDrawTest::SetUp();
    view.setStationElevation(0, 0, 300, 50);
    view.setAlignmentId(addAlignment(0.0, {AcGePoint2d(0, 0), AcGePoint2d(300, 0)}, [](RvDbAlignment& a) {
      a.setUseEquations(true);
      RvStStationEquation::Value record(120.0, 185.3);
      record.startNumber = 1;
      record.endNumber = 2;
      EXPECT_TRUE(a.equations()[RvSt::kStationDigit2].append(record));
    }));
    ASSERT_EQ(RvMtProfile::openAlignmentView(&view), 1);
    profile = detachedProfile({{100, 1}, {150, 2}, {200, 1}});
    onlyDistances(style);
    style.setStationUse(false);
    style.setProfile1UsePVI(true);
    style.setProfile1UseVGP(false);
    style.setRoundDistance(false);
  }
  std::vector<std::pair<double, double>> intervals() const {
    std::vector<std::pair<double, double>> out;
    for (const FullBandMark* m : marksOf(FullBand::kDistance))
      out.emplace_back(m->data.startStation, m->data.endStation);
    return out;
  }
  RvDbProfileView view;
  std::unique_ptr<RvDbProfile> profile;
  FullBand style;
};

TEST_F(ProfileDataBandCutTest, WithoutEquationUseTheCutSplitsTheBreakpoints) {
  drawFull(style, view, profile.get());
  const auto seen = marksOf(FullBand::kDistance);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0]->data.startStation, 100.0);
  EXPECT_EQ(seen[0]->data.endStation, 120.0);
  EXPECT_NEAR(seen[0]->data.distance, 20.0, 1e-9);
  EXPECT_EQ(seen[1]->data.startStation, 185.3);
  EXPECT_EQ(seen[1]->data.endStation, 200.0);
  EXPECT_NEAR(seen[1]->data.distance, 14.7, 1e-9);
}

TEST_F(ProfileDataBandCutTest, WithEquationUseADistanceInsideACutStandsHigher) {
  style.setEquationUse(true);
  style.setDistanceSDPercent(0.5);
  style.setHeight(20);
  // Breakpoints 100, 150, 200 stay; 150 to 185.3 is not a breakpoint pair, and neither interval lies
  // inside the cut, so both keep the band's bottom.
  drawFull(style, view, profile.get(), nullptr, -40);
  const std::vector<std::pair<double, double>> expected = {{100, 150}, {150, 200}};
  EXPECT_EQ(intervals(), expected);
  for (const FullBandMark* m : marksOf(FullBand::kDistance)) EXPECT_EQ(m->data.bottom, -40.0);
  // Breakpoints 130 and 150 lie inside the cut: that interval stands at half the band height.
  profile = detachedProfile({{100, 1}, {130, 2}, {150, 2}, {200, 1}});
  drawFull(style, view, profile.get(), nullptr, -40);
  for (const FullBandMark* m : marksOf(FullBand::kDistance)) {
    const bool inside = m->data.startStation == 130.0 && m->data.endStation == 150.0;
    EXPECT_EQ(m->data.bottom, inside ? -30.0 : -40.0) << m->data.startStation;
  }
  // The draw's marks carried its state; the style keeps none of it.
  EXPECT_TRUE(style.layout_data.atRest());
  EXPECT_EQ(style.layout_data.current().bottom, 0.0);
}

TEST_F(ProfileDataBandCutTest, CutStationsAreMarkedAsIntervals) {
  for (int kind = 0; kind < FullBand::kKindCount; ++kind) style.displayOfKind(kind)->setVisible(false);
  style.displayEquation()->setVisible(true);
  drawFull(style, view);
  const auto cuts = marksOf(FullBand::kEquation);
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0]->data.startStation, 120.0);
  EXPECT_EQ(cuts[0]->data.endStation, 185.3);
  EXPECT_NEAR(cuts[0]->data.cutLength, 65.3, 1e-9);
  EXPECT_DOUBLE_EQ(cuts[0]->data.left, view.transToAcad(120, 0, false).x);
  EXPECT_DOUBLE_EQ(cuts[0]->data.right, view.transToAcad(185.3, 0, false).x);
}

TEST_F(ProfileDataBandDrawTest, PvisVerticalGeometryAndZeroWork) {
  FullBand style;
  for (int kind = 0; kind < FullBand::kKindCount; ++kind) style.displayOfKind(kind)->setVisible(false);
  for (int kind : {FullBand::kProfile1PVI, FullBand::kProfile1VGP, FullBand::kIntersect}) {
    style.displayOfKind(kind)->setVisible(true);
  }
  RvDbProfileView view;
  view.setStationElevation(0, 0, 400, 0);
  // Profile 1 rises from 10 to 20 over 0..200, profile 2 falls from 20 to 10: they cross at 100 (15).
  auto profile1 = detachedProfile({{0, 10}, {200, 20}, {400, 20}});
  auto profile2 = detachedProfile({{0, 20}, {200, 10}});
  profile1->pviAt(1)->setVisibility(false);
  style.layout_data->endStation = 777.0;  // a value left by someone else: each mark sets its own
  drawFull(style, view, profile1.get(), profile2.get());
  EXPECT_EQ(stationsOf(FullBand::kProfile1PVI), (std::vector<double>{0, 400}));
  for (const FullBandMark* m : marksOf(FullBand::kProfile1PVI)) EXPECT_EQ(m->data.pviProfile, profile1.get());
  const auto zero = marksOf(FullBand::kIntersect);
  ASSERT_EQ(zero.size(), 1u);
  EXPECT_NEAR(zero[0]->data.station, 100.0, 1e-6);
  EXPECT_EQ(zero[0]->data.endStation, zero[0]->data.station);
  EXPECT_NEAR(zero[0]->data.left, view.transToAcad(100, 15, false).x, 1e-6);
  // A superimposed profile 1 gets no PVI marks of its own.
  profile1->setProfileType(RvPf::kProfileSuperimposed);
  drawFull(style, view, profile1.get(), profile2.get());
  EXPECT_TRUE(stationsOf(FullBand::kProfile1PVI).empty());
  EXPECT_EQ(marksOf(FullBand::kIntersect).size(), 1u);
}

TEST_F(ProfileDataBandDrawTest, StationDataMarksAndBreakpoints) {
  FullBand style;
  for (int kind = 0; kind < FullBand::kKindCount; ++kind) style.displayOfKind(kind)->setVisible(false);
  style.displayStationData()->setVisible(true);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 1000, 50);
  auto profile = detachedProfile({{0, 10}, {1000, 10}});
  RvDbProfileStationDataSet& set = profile->stationDataSet();
  auto* wells = new RvRsProfileStationData;
  wells->setName(u"Колодцы");
  // 100 stands on a picket; 230.00001 repeats 230 within the band's tolerance; 450 is hidden.
  for (double station : {100.0, 230.0, 230.00001, 450.0}) {
    RvRsProfileStationDataValue* value = wells->newValue();
    value->setStation(station);
    value->setVisibility(station != 450.0);
  }
  set.append(wells);
  auto* pipes = new RvRsProfileStationData;
  pipes->setName(u"Трубы");
  pipes->setIsValueRange(true);
  RvRsProfileStationDataValue* pipe = pipes->newValue();
  pipe->setStartStation(310.0);
  pipe->setEndStation(340.0);
  pipe->setVisibility(true);
  set.append(pipes);
  AcArray<CString> names;
  for (const char16_t* name : {u"Колодцы", u"Трубы", u"Нет такой"}) names.append(CString(name));
  marks.clear();
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  ASSERT_EQ(style.drawBandFull(context.worldDraw(), 0, &view, profile.get(), nullptr, 0, 1000, 0, nullptr, &names), 1);
  EXPECT_EQ(stationsOf(FullBand::kStationData), (std::vector<double>{230, 310, 340}));
  // The same stations split the distances when station data is used.
  onlyDistances(style);
  style.setStationUse(false);
  style.setProfile1UseVGP(false);
  style.setRoundDistance(false);
  marks.clear();
  ASSERT_EQ(style.drawBandFull(context.worldDraw(), 0, &view, profile.get(), nullptr, 0, 1000, 0, nullptr, &names), 1);
  std::vector<double> starts;
  for (const FullBandMark* m : marksOf(FullBand::kDistance)) starts.push_back(m->data.startStation);
  EXPECT_EQ(starts, (std::vector<double>{100, 230, 310}));
}

TEST_F(ProfileDataBandDrawTest, CurveExtremaStandAtTheirOwnPoint) {
  FullBand style;
  for (int kind = 0; kind < FullBand::kKindCount; ++kind) style.displayOfKind(kind)->setVisible(false);
  style.displayProfile1ExtremumPlus()->setVisible(true);
  style.displayProfile1ExtremumMinus()->setVisible(true);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 300, 0);
  // A crest at 100 and a sag at 200, parabolas 40 long with grade changes of -0.04 and +0.04: the high
  // point lies 0.2 below the crest PVI, the low point 0.2 above the sag PVI.
  auto profile = detachedProfile({{0, 0}, {100, 2}, {200, 0}, {300, 2}});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 40, 0));
  ASSERT_TRUE(profile->pviAt(2)->setCurveParabolic(0, 40, 0));
  drawFull(style, view, profile.get());
  const auto high = marksOf(FullBand::kProfile1ExtremumPlus);
  const auto low = marksOf(FullBand::kProfile1ExtremumMinus);
  ASSERT_EQ(high.size(), 1u);
  ASSERT_EQ(low.size(), 1u);
  EXPECT_NEAR(high[0]->data.station, 100.0, 1e-9);
  EXPECT_NEAR(high[0]->data.left, view.transToAcad(100, 1.8, false).x, 1e-9);
  EXPECT_NEAR(low[0]->data.station, 200.0, 1e-9);
}

TEST_F(ProfileDataBandDrawTest, AReversedViewSwapsTheEndsOfIntervals) {
  auto* viewStyle = new RvDbProfileViewStyle;
  viewStyle->setGraphDirection(RvPf::kGraphRightToLeft);
  const AcDbObjectId styleId = addStyle(u"View_Object_Styles", u"Справа налево", viewStyle);
  RvDbProfileView view;
  view.setStyleId(styleId);
  view.setStationElevation(0, 0, 200, 50);
  ASSERT_TRUE(view.isGraphReversed());
  FullBand style;
  onlyDistances(style);
  drawFull(style, view);
  const auto intervals = marksOf(FullBand::kDistance);
  ASSERT_EQ(intervals.size(), 2u);
  for (const FullBandMark* m : intervals) {
    EXPECT_DOUBLE_EQ(m->data.left, view.transToAcad(m->data.endStation, 0, false).x);
    EXPECT_DOUBLE_EQ(m->data.right, view.transToAcad(m->data.startStation, 0, false).x);
    EXPECT_LT(m->data.left, m->data.right);
  }
}

TEST_F(ProfileDataBandDrawTest, TheSelectorChoosesTheDistanceStyleByWidth) {
  auto* other = new FullBand;
  const AcDbObjectId otherId = addStyle(u"View_Band_Profile", u"Узкие", other);
  auto* notABand = new RvDbProfileViewStyle;
  const AcDbObjectId viewStyleId = addStyle(u"View_Object_Styles", u"Не полоса", notABand);
  RvDbProfileView view;
  view.setStationElevation(0, 0, 200, 50);
  const double width = view.transToAcad(100, 0, false).x - view.transToAcad(0, 0, false).x;
  FullBand style;
  onlyDistances(style);
  struct Case {
    AcDbObjectId id;
    size_t drawn;
  } cases[] = {{otherId, 2}, {viewStyleId, 0}};
  for (const Case& c : cases) {
    RvRsStyleSelector selector;
    selector.setUseSelector(true);
    ASSERT_TRUE(selector.append(width - 1, width + 1, c.id));
    marks.clear();
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    ASSERT_EQ(style.drawBandFull(context.worldDraw(), 0, &view, nullptr, nullptr, 0, 200, 0, &selector, nullptr), 1);
    EXPECT_EQ(marksOf(FullBand::kDistance).size(), c.drawn);
  }
  // Widths outside every range keep this style's layout.
  RvRsStyleSelector narrow;
  narrow.setUseSelector(true);
  ASSERT_TRUE(narrow.append(0, width / 2, viewStyleId));
  marks.clear();
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  ASSERT_EQ(style.drawBandFull(context.worldDraw(), 0, &view, nullptr, nullptr, 0, 200, 0, &narrow, nullptr), 1);
  EXPECT_EQ(marksOf(FullBand::kDistance).size(), 2u);
}

TEST_F(ProfileDataBandDrawTest, NotAPlanViewDrawsNothing) {
  FullBand style;
  RvDbProfileView view;
  view.setStationElevation(0, 0, 1000, 50);
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext context(list, options);
  marks.clear();
  EXPECT_EQ(style.drawBandFull(context.worldDraw(), 0, &view, nullptr, nullptr, 0, 1000, 0, nullptr, nullptr), 0);
  EXPECT_TRUE(marks.empty());
}

// Label values read from real profiles.
TEST_F(ProfileDataBandDrawTest, ElevationAndAreaValuesComeFromTheProfiles) {
  FullBand::LayoutData d;
  auto upper = detachedProfile({{0, 10.126}, {100, 10.126}});
  auto lower = detachedProfile({{0, -2.5}, {100, -2.5}});
  d.profile1 = upper.get();
  d.profile2 = lower.get();
  d.station = 50;
  d.startStation = 0;
  d.endStation = 40;
  auto number = [&d](const char16_t* name) {
    COleVariant value;
    EXPECT_EQ(FullBand::layout_FeatureGetValue(d, name, value, nullptr), 1) << CStringA(name).GetString();
    return value.dblVal;
  };
  EXPECT_DOUBLE_EQ(number(u"Отметка Профиля 1"), 10.126);
  EXPECT_DOUBLE_EQ(number(u"Отметка Профиля 2"), -2.5);
  // Areas between each line and elevation 0 over 0..40, their differences not rounded.
  EXPECT_NEAR(number(u"Площадь Профиля 1"), 405.04, 1e-9);
  EXPECT_NEAR(number(u"Площадь Профиля 2"), 100.0, 1e-9);
  EXPECT_NEAR(number(u"Разность площади Профиль 1 - Профиль 2"), 305.04, 1e-9);
  EXPECT_NEAR(number(u"Разность площади Профиль 2 - Профиль 1"), -305.04, 1e-9);
  // Differences of elevations: with no rounding set for the drawing, the plain difference.
  EXPECT_NEAR(number(u"Разность отметок Профиль 1 - Профиль 2"), 12.626, 1e-9);
  EXPECT_NEAR(number(u"Разность отметок Профиль 2 - Профиль 1"), -12.626, 1e-9);
  // The length difference of a negative elevation is 100 minus its size.
  d.profile1 = lower.get();
  EXPECT_DOUBLE_EQ(number(u"Значение разности длин"), 97.5);
  // Off the profile there is no elevation.
  d.station = 150;
  COleVariant kept(1.5);
  EXPECT_EQ(FullBand::layout_FeatureGetValue(d, u"Отметка Профиля 1", kept, nullptr), 0);
  EXPECT_EQ(kept.dblVal, 1.5);
}

TEST_F(ProfileDataBandDrawTest, PviValuesComeFromThePvi) {
  FullBand::LayoutData d;
  // Grades 0.02 in and -0.03 out at 100; a parabola 40 long at the PVI.
  auto profile = detachedProfile({{0, 0}, {100, 2}, {200, -1}});
  auto other = detachedProfile({{0, 1}, {200, 1}});
  d.pviProfile = d.profile1 = profile.get();
  d.profile2 = other.get();
  d.pviIndex = 1;
  d.station = 100;
  auto number = [&d](const char16_t* name) {
    COleVariant value;
    EXPECT_EQ(FullBand::layout_FeatureGetValuePVI(d, name, value, nullptr), 1) << CStringA(name).GetString();
    return value.dblVal;
  };
  EXPECT_DOUBLE_EQ(number(u"Отметка точки перелома"), 2.0);
  EXPECT_NEAR(number(u"Входной уклон"), 0.02, 1e-12);
  EXPECT_NEAR(number(u"Выходной уклон"), -0.03, 1e-12);
  EXPECT_NEAR(number(u"Разность уклонов"), -0.05, 1e-12);
  EXPECT_DOUBLE_EQ(number(u"Отметка другого профиля"), 1.0);
  EXPECT_DOUBLE_EQ(number(u"Разность отметок Этот - Другой"), 1.0);
  EXPECT_DOUBLE_EQ(number(u"Разность отметок Другой - Этот"), -1.0);
  COleVariant station;
  ASSERT_EQ(FullBand::layout_FeatureGetValuePVI(d, u"Пикет точки перелома", station, nullptr), 1);
  EXPECT_EQ(station.vt, VT_BSTR);
  // No curve: no curve elevation. With a parabola 40 long the curve passes 0.25 below the PVI.
  COleVariant none;
  EXPECT_EQ(FullBand::layout_FeatureGetValuePVI(d, u"Отметка на кривой", none, nullptr), 0);
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 40, 0));
  EXPECT_NEAR(number(u"Отметка на кривой"), 2.0 - 0.05 * 40 / 8, 1e-9);
  // Unknown names are not answered.
  COleVariant kept(3.5);
  EXPECT_EQ(FullBand::layout_FeatureGetValuePVI(d, u"Неизвестное", kept, nullptr), 0);
  EXPECT_EQ(kept.dblVal, 3.5);
}

}  // namespace

// A station whose texts would stand nearer than their height to those of the view's end mark, moved into the
// band, is not marked: beside the end's station, which holds its hundreds, it would read as one number with it
// ("10" and "10+03.00"). Three metres before the end (a metre and a half in the band) a picket or a kilometre is
// left out; a hundred before, it stays; at the view's start alike.
TEST_F(ProfileDataBandDrawTest, AStationCrowdingTheViewsEndMarkIsLeftOut) {
  FullBand style;
  style.createDefault();
  const struct {
    double from, to;
    int kind;
    std::vector<double> marked;
  } cases[] = {
      {0, 903, FullBand::kStation, range(100, 800, 100)},  {0, 1003, FullBand::kKilometre, {}},
      {0, 1003, FullBand::kStation, range(100, 900, 100)}, {0, 1100, FullBand::kKilometre, {1000.0}},
      {0, 1100, FullBand::kStation, range(100, 900, 100)}, {697, 1000, FullBand::kStation, range(800, 900, 100)},
      {697, 1000, FullBand::kStartPoint, {697.0}},         {0, 903, FullBand::kEndPoint, {903.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " - " << c.to << ", kind " << c.kind);
    RvDbProfileView view;
    view.setStationElevation(c.from, 0, c.to, 50);
    drawFull(style, view);
    EXPECT_EQ(stationsOf(c.kind), c.marked);
  }
}

// The elevations of the elevation form are written across the band, centred on their marks: those of the
// view's ends would stand across the band's sides and be struck through by them, so they are moved into the
// band as a whole, a quarter of the text's height clear of the side; the inner marks stay on their stations.
TEST_F(ProfileDataBandDrawTest, TheViewEndsTextsStandInsideTheBand) {
  FullBand style;
  style.createDefaultElevation();
  // The ends and the stations only: the profile's PVIs at the ends would be marks of their own there.
  style.setProfile1UsePVI(false);
  style.setProfile1UseVGP(false);
  style.displayProfile1VGP()->setVisible(false);
  auto profile = detachedProfile({{0, 10}, {1000, 10}});
  RvDbProfileView view;
  view.setStationElevation(0, 0, 1000, 50);
  marks.clear();
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  ASSERT_EQ(
      style.drawBandFull(context.worldDraw(), 0.0, &view, profile.get(), nullptr, 0.0, 1000.0, 0.0, nullptr, nullptr),
      1);
  const auto stations = marksOf(FullBand::kStation);
  ASSERT_GE(stations.size(), 2u);
  // The band's sides, from two stations' marks, which stand where their stations are.
  const double step =
      (stations[1]->data.left - stations[0]->data.left) / (stations[1]->data.station - stations[0]->data.station);
  const double side0 = stations[0]->data.left - step * stations[0]->data.station;
  const double side1 = side0 + step * 1000.0;
  std::vector<std::pair<double, double>> spans;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kText || p.text.empty()) continue;
    const std::vector<AcGePoint3d> box = p.outline(0.01);
    if (box.empty()) continue;
    double low = box[0].x, high = box[0].x;
    for (const AcGePoint3d& corner : box) {
      low = std::min(low, corner.x);
      high = std::max(high, corner.x);
    }
    spans.emplace_back(low, high);
  }
  // A text at each station 100 to 900 and at both ends, every one inside the band.
  ASSERT_GE(spans.size(), stations.size() + 2);
  std::sort(spans.begin(), spans.end());
  for (const auto& [low, high] : spans) {
    EXPECT_GT(low, std::min(side0, side1));
    EXPECT_LT(high, std::max(side0, side1));
  }
  const double height = spans.front().second - spans.front().first;
  EXPECT_NEAR(spans.front().first, std::min(side0, side1) + height / 4.0, 1e-6);
  EXPECT_NEAR(spans.back().second, std::max(side0, side1) - height / 4.0, 1e-6);
  // The inner ones centred on their stations.
  for (const FullBandMark* mark : stations) {
    const auto centred = [&](const std::pair<double, double>& span) {
      return std::fabs((span.first + span.second) / 2.0 - mark->data.left) < 1e-6;
    };
    EXPECT_EQ(std::count_if(spans.begin(), spans.end(), centred), 1) << mark->data.station;
  }
}
