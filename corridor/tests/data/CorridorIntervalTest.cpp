// A station interval of the corridor data: its sampling defaults and additional stations, unique names,
// deep copies, the assembly's targets set and reconciled, and the stations of imaginary design sections
// from the plan, the profile and the target objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CorridorDataTestSupport.h"
#include "plan/RvRsPlanEntitySpiral.h"

namespace {

using rvcrdatatest::CorridorDataTest;

// Copies the stations into a vector so that their count compares with the expected vector's size
// without a cast.
std::vector<double> ivStations(const AcArray<double>& stations) { return {stations.begin(), stations.end()}; }

TEST(CorridorIntervalSampleData, NewIntervalDefaults) {
  const RvRsCorridorInterval interval(10.0, 90.0);
  const RvRsCorridorIntervalSampleData& sampling = interval.intervalSampleData();
  EXPECT_EQ(interval.number(), 0u);
  EXPECT_TRUE(interval.name().IsEmpty());
  EXPECT_TRUE(interval.assemblyId().isNull());
  EXPECT_EQ(interval.targets().length(), 0);
  EXPECT_FALSE(interval.isTransition());
  // The sampling data is a member of the interval and points back to it, so this address must be
  // that of the interval at hand.
  EXPECT_EQ(sampling.parentInterval(), &interval);
  for (double step : {sampling.curveStep(), sampling.tangentStep(), sampling.spiralStep(), sampling.vericalCurveStep()})
    EXPECT_EQ(step, 25.0);
  EXPECT_TRUE(sampling.usePlanGeomPoints());
  EXPECT_TRUE(sampling.useProfileGeomPoints());
  EXPECT_FALSE(sampling.usePVIPoints());
  EXPECT_FALSE(sampling.useHorisontalTargetGeomPoints());
  EXPECT_FALSE(sampling.useVerticalTargetGeomPoints());
  EXPECT_TRUE(sampling.interpolate());
  EXPECT_EQ(sampling.additionalStaionCount(), 0);
}

TEST(CorridorIntervalSampleData, AdditionalStationsStayAscendingWithTheirDescriptions) {
  RvRsCorridorInterval interval(10.0, 90.0);
  RvRsCorridorIntervalSampleData& sampling = interval.intervalSampleData();
  // The result is the index at which the station was inserted, or -1 when it is refused. 40 goes
  // to 0, 20 then goes before it to 0, and 30 lands between them at 1.
  EXPECT_EQ(sampling.addAdditionalStaion(40.0, u"сорок"), 0);
  EXPECT_EQ(sampling.addAdditionalStaion(20.0, u"двадцать"), 0);
  EXPECT_EQ(sampling.addAdditionalStaion(30.0, u"тридцать"), 1);
  // A station already in the list is refused, and its first description stays.
  EXPECT_EQ(sampling.addAdditionalStaion(30.0, u"ещё"), -1);
  EXPECT_EQ(sampling.addAdditionalStaion(9.99, u"до"), -1);
  EXPECT_EQ(sampling.addAdditionalStaion(90.01, u"после"), -1);
  // NaN compares false with both bounds, so a plain check for less than the start or greater than
  // the end would let it in. It has to be refused on purpose, or the ascending order would be
  // lost.
  EXPECT_EQ(sampling.addAdditionalStaion(std::nan(""), u"не число"), -1);
  // The end of the interval counts as inside when adding, in contrast to
  // removeOutsideAdditionalStations below.
  EXPECT_EQ(sampling.addAdditionalStaion(90.0, u"конец"), 3);
  const struct {
    double station;
    const char16_t* text;
  } expected[] = {{20, u"двадцать"}, {30, u"тридцать"}, {40, u"сорок"}, {90, u"конец"}};
  ASSERT_EQ(sampling.additionalStaionCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(sampling.additionalStation(i), expected[i].station);
    EXPECT_EQ(sampling.additionalStationDesctription(i), CString(expected[i].text));
    // The overload is chosen by the argument's type: an int is an index, a double is a station.
    // Both ways must lead to the same text.
    EXPECT_EQ(sampling.additionalStationDesctription(expected[i].station), CString(expected[i].text));
  }
  EXPECT_TRUE(sampling.additionalStationDesctription(35.0).IsEmpty());
  // An index past the end gives -1e20 instead of a station.
  EXPECT_EQ(sampling.additionalStation(4), -1e20);
  EXPECT_TRUE(sampling.additionalStationDesctription(-1).IsEmpty());

  // Index 1 is station 30, so only that text changes. Index 9 is outside and is ignored.
  sampling.setAdditionalStationSedDescription(1, u"30");
  sampling.setAdditionalStationSedDescription(9, u"никуда");
  EXPECT_EQ(sampling.additionalStationDesctription(30.0), CString(u"30"));

  sampling.removeOutsideAdditionalStations();  // the end station goes
  ASSERT_EQ(sampling.additionalStaionCount(), 3);
  EXPECT_EQ(sampling.additionalStation(2), 40.0);
  sampling.removeAdditionalStationAt(3);  // past the end: nothing
  // The decimal point matters: 20.0 removes by station, while a bare 20 would be taken as an
  // index. From 20, 30, 40 this leaves 30, 40, and index 0 then takes 30, so only 40 remains.
  sampling.removeAdditionalStationAt(20.0);
  sampling.removeAdditionalStationAt(0);
  ASSERT_EQ(sampling.additionalStaionCount(), 1);
  EXPECT_EQ(sampling.additionalStationDesctription(0), CString(u"сорок"));
  sampling.clearAdditionalStations();
  EXPECT_EQ(sampling.additionalStaionCount(), 0);
}

TEST(CorridorIntervalSampleData, CopiesTheSettingsButNotTheParent) {
  RvRsCorridorInterval a(0, 50), b(0, 50);
  RvRsCorridorIntervalSampleData& source = a.intervalSampleData();
  // The four steps get different values and the flags get the opposite of their defaults, so a
  // field that is left out or swapped in the assignment shows up below.
  source.setCurveStep(1.0);
  source.setTangentStep(2.0);
  source.setSpiralStep(3.0);
  source.setVerticalCurveStep(4.0);
  source.setUsePlanGeomPoints(false);
  source.setUseProfileGeomPoints(false);
  source.setUsePVIPoints(true);
  source.setUseHorisontalTargetGeomPoints(true);
  source.setUseVerticalTargetGeomPoints(true);
  source.setInterpolate(false);
  source.addAdditionalStaion(5.0, u"п");
  b.intervalSampleData() = source;
  const RvRsCorridorIntervalSampleData& copy = b.intervalSampleData();
  // Assigning the settings must not carry the parent pointer along. Otherwise the data inside b
  // would point to a, and would dangle once a is gone.
  EXPECT_EQ(copy.parentInterval(), &b);
  EXPECT_EQ(copy.curveStep(), 1.0);
  EXPECT_EQ(copy.tangentStep(), 2.0);
  EXPECT_EQ(copy.spiralStep(), 3.0);
  EXPECT_EQ(copy.vericalCurveStep(), 4.0);
  EXPECT_FALSE(copy.usePlanGeomPoints());
  EXPECT_FALSE(copy.useProfileGeomPoints());
  EXPECT_TRUE(copy.usePVIPoints());
  EXPECT_TRUE(copy.useHorisontalTargetGeomPoints());
  EXPECT_TRUE(copy.useVerticalTargetGeomPoints());
  EXPECT_FALSE(copy.interpolate());
  ASSERT_EQ(copy.additionalStaionCount(), 1);
  EXPECT_EQ(copy.additionalStationDesctription(5.0), CString(u"п"));
}

TEST(CorridorInterval, CopiesHaveIndependentTargets) {
  RvRsCorridorInterval source(0, 10);
  source.setNumber(3);
  source.setName(u"Исходный");
  source.setIsTransition(true);
  source.targets().append(new RvRsTarget(u"Кромка", u"", RvRsTarget::kOffsetTarget, u"W"));
  RvRsCorridorInterval copy(source);
  ASSERT_EQ(copy.targets().length(), 1);
  // The array holds plain pointers. If the copy shared them, renaming its target would rename the
  // source's target too, and two intervals would refer to one object.
  EXPECT_NE(copy.targets()[0], source.targets()[0]);
  copy.targets()[0]->setName(u"Изменена");
  EXPECT_EQ(source.targets()[0]->name(), CString(u"Кромка"));
  EXPECT_EQ(copy.number(), 3u);
  EXPECT_EQ(copy.name(), CString(u"Исходный"));
  EXPECT_TRUE(copy.isTransition());
  // The copy constructor has to point the sampling data at the new interval, not at the source.
  EXPECT_EQ(copy.intervalSampleData().parentInterval(), &copy);

  RvRsCorridorInterval assigned;
  // The interval has a target of its own before the assignment. One target with the key W
  // afterwards shows that the old list was replaced, not extended.
  assigned.targets().append(new RvRsTarget);
  assigned = source;
  ASSERT_EQ(assigned.targets().length(), 1);
  EXPECT_EQ(assigned.targets()[0]->key(), CString(u"W"));
  AcArray<RvRsTarget*> clones;
  // The clones are handed to the caller, who deletes them. The targets still in the intervals are
  // not deleted here.
  source.getTargetClones(clones, nullptr);
  ASSERT_EQ(clones.length(), 1);
  EXPECT_NE(clones[0], source.targets()[0]);
  for (RvRsTarget* clone : clones) delete clone;
}

// Gives the tests an alignment and a corridor data on it, which stays open for writing while a
// test runs. A test that needs the corridor data closed does so itself and opens it again before
// it uses the intervals.
class CorridorIntervalOnAlignment : public CorridorDataTest {
protected:
  void SetUp() override {
    CorridorDataTest::SetUp();
    alignmentId = addAlignment(rvcrdatatest::tangentCurvePlan());
    dataId = addCorridorData(alignmentId);
    data.open(dataId, AcDb::kForWrite);
    // A failed ASSERT in SetUp keeps gtest from running the test body, so no test works with a
    // pointer that did not open.
    ASSERT_EQ(data.openStatus(), Acad::eOk);
  }
  void TearDown() override {
    // The corridor data is closed before the base class takes its own setup down.
    data.close();
    CorridorDataTest::TearDown();
  }
  // An interval of the corridor data from start to end.
  RvRsCorridorInterval& interval(double start, double end) {
    RvRsCorridorInterval* made = data->appendInterval();
    made->setStationStart(start);
    made->setStationEnd(end);
    return *made;
  }
  AcDbObjectId alignmentId, dataId;
  AcDbObjectPointer<RvDbCorridorData> data;
};

TEST_F(CorridorIntervalOnAlignment, RenamingToATakenNameCountsUp) {
  RvRsCorridorInterval& a = interval(0, 10);
  RvRsCorridorInterval& b = interval(10, 20);
  a.setName(u"Съезд");
  // The name is taken by interval 0, so the setter stores it with a counter in brackets. For the
  // third interval both the plain name and "(1)" are taken, which leads to "(2)".
  b.setName(u"Съезд");
  EXPECT_EQ(data->intervalAt(1)->name(), CString(u"Съезд (1)"));
  data->appendInterval()->setName(u"Съезд");
  EXPECT_EQ(data->intervalAt(2)->name(), CString(u"Съезд (2)"));
  data->intervalAt(0)->setName(u"Съезд");  // its own name is no clash
  EXPECT_EQ(data->intervalAt(0)->name(), CString(u"Съезд"));
}

// The plan: tangent 0-50, curve 50-120.
TEST_F(CorridorIntervalOnAlignment, PlanStationsStepAlongEachElement) {
  {
    // The block lets go of the alignment before the station calls below need it.
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    ASSERT_EQ(alignment->plan().count(), 2);
    EXPECT_NEAR(alignment->plan().at(0)->endStation(), 50.0, 1e-9);
    EXPECT_NEAR(alignment->plan().at(1)->endStation(), 120.0, 1e-9);
  }
  RvRsCorridorInterval& i = interval(20, 100);
  i.intervalSampleData().setTangentStep(25.0);
  i.intervalSampleData().setCurveStep(20.0);
  AcArray<double> stations;
  // The list comes raw: element by element, the stepped stations first and then the element's ends
  // that lie inside the interval. It is neither sorted nor free of repeats. The tangent's start at
  // 0 and the curve's end at 120 fall outside 20 to 100, and so does the next curve step, 110.
  i.getStationsForImaginaryRedSectionsByAligPlan(stations);
  // Tangent: 20, 45 stepped, its end 50; curve: 50, 70, 90 stepped, its start 50.
  const std::vector<double> expected = {20, 45, 50, 50, 70, 90, 50};
  ASSERT_EQ(stations.length(), static_cast<int>(expected.size()));
  for (int k = 0; k < stations.length(); ++k) EXPECT_NEAR(stations[k], expected[k], 1e-9) << k;

  AcArray<int> numbers;
  numbers.append(static_cast<int>(i.number()));
  // The merged list is sorted, the three 50s become one, and the end of the interval, 100, is
  // added although the plan walk did not give it.
  const AcArray<double> merged = data->implicitStations(numbers);
  const std::vector<double> implicit = {20, 45, 50, 70, 90, 100};
  ASSERT_EQ(merged.length(), static_cast<int>(implicit.size()));
  for (int k = 0; k < merged.length(); ++k) EXPECT_NEAR(merged[k], implicit[k], 1e-9) << k;
}

TEST_F(CorridorIntervalOnAlignment, PlanWalkEndsAndSkipsAsTheIntervalLies) {
  // In the first row the tangent adds its end 50, then the curve steps by its default 25 to 50 and
  // 75 and adds its start 50. In the second the steps are 0, 10, 20, followed by the tangent's
  // start 0. A step that would land on the interval's end, 100 or 30, is not taken.
  const struct {
    double start, end, tangentStep;
    bool geometry;
    std::vector<double> expected;
  } cases[] = {
      {50, 100, 0.0, true, {50, 50, 75, 50}},  // the tangent ending at the start gives its end point
      {0, 30, 10.0, true, {0, 10, 20, 0}},     // the curve starts after the end: the walk stops
      {0, 30, -5.0, false, {}},                // a negative step adds nothing and ends
      {0, 30, 0.0, false, {}},                 // a zero step adds nothing
  };
  for (const auto& c : cases) {
    // Each case adds another interval to the same corridor data. They may overlap, because the
    // walk looks only at the interval it is called on.
    RvRsCorridorInterval& i = interval(c.start, c.end);
    i.intervalSampleData().setTangentStep(c.tangentStep);
    i.intervalSampleData().setUsePlanGeomPoints(c.geometry);
    AcArray<double> stations;
    i.getStationsForImaginaryRedSectionsByAligPlan(stations);
    const std::vector<double> got = ivStations(stations);
    // The sizes must agree before the loop indexes both vectors. The start and the step in the
    // message tell which row failed.
    ASSERT_EQ(got.size(), c.expected.size()) << c.start << " " << c.tangentStep;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.expected[k], 1e-9) << c.start << " " << k;
  }
}

// A spiral steps by the spiral step.
TEST_F(CorridorIntervalOnAlignment, PlanStationsAlongASpiral) {
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), 1e20, 0.0, -250.0, 30.0, 0.0));
  const AcDbObjectId spiralAlignment = addAlignment(plan);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(spiralAlignment, AcDb::kForRead);
    ASSERT_EQ(alignment->plan().count(), 1);
    ASSERT_EQ(alignment->plan().at(0)->type(), RvSt::kPlanEntitySpiral);
    ASSERT_NEAR(alignment->plan().at(0)->endStation(), 30.0, 1e-9);
  }
  // The corridor data is moved to the spiral's alignment, since the interval finds its plan
  // through the corridor data.
  data->setAlignmentId(spiralAlignment);
  RvRsCorridorInterval& i = interval(0, 30);
  i.intervalSampleData().setSpiralStep(10.0);
  // The tangent step differs from the spiral step on purpose: stepping by 1 would give some thirty
  // stations instead of 0, 10, 20.
  i.intervalSampleData().setTangentStep(1.0);
  AcArray<double> stations;
  // The steps stop before 30, and the spiral's start and end then follow as geometry points, which
  // gives 0, 10, 20, 0, 30.
  i.getStationsForImaginaryRedSectionsByAligPlan(stations);
  const std::vector<double> expected = {0, 10, 20, 0, 30};
  const std::vector<double> got = ivStations(stations);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-9) << k;
}

TEST_F(CorridorIntervalOnAlignment, ProfileStationsFromVerticalCurvesAndPVIs) {
  const AcDbObjectId profileId = addProfile(alignmentId, {{0, 100}, {60, 103}, {120, 100}});
  {
    AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForWrite);
    ASSERT_EQ(profile.openStatus(), Acad::eOk);
    // A curve with a projected length of 20 around the PVI at 60 reaches from 50 to 70. The
    // expected lists below rest on these two stations, so they are checked first.
    ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, 20.0, 0.0));
    ASSERT_NEAR(profile->pviAt(1)->curveStartStation(), 50.0, 1e-9);
    ASSERT_NEAR(profile->pviAt(1)->curveEndStation(), 70.0, 1e-9);
  }
  data->setProfileId(profileId);
  // The walk goes PVI by PVI: the steps along its curve, the ends of the curve, then the PVI
  // itself. Row one steps 50, 58, 66 and adds 50 and 70. In row two the curve's start 50 lies
  // before 55, so 70, 60 and 120 remain. Row three gives PVI 0, the steps 50 and 60, then PVI 60.
  // In row four the curve and its PVI lie beyond the end.
  const struct {
    double start, end, step;
    bool geometry, pvis;
    std::vector<double> expected;
  } cases[] = {
      {0, 120, 8.0, true, false, {50, 58, 66, 50, 70}},
      {55, 120, 0.0, true, true, {70, 60, 120}},
      {0, 65, 10.0, false, true, {0, 50, 60, 60}},
      {0, 40, 10.0, true, false, {}},
  };
  for (const auto& c : cases) {
    RvRsCorridorInterval& i = interval(c.start, c.end);
    i.intervalSampleData().setVerticalCurveStep(c.step);
    i.intervalSampleData().setUseProfileGeomPoints(c.geometry);
    i.intervalSampleData().setUsePVIPoints(c.pvis);
    AcArray<double> stations;
    i.getStationsForImaginaryRedSectionsByAligProfile(stations);
    const std::vector<double> got = ivStations(stations);
    ASSERT_EQ(got.size(), c.expected.size()) << c.start << " " << c.end;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.expected[k], 1e-9) << c.start << " " << k;
  }
}

TEST_F(CorridorIntervalOnAlignment, TargetStationsAreSortedInsideAndUnique) {
  // A polyline target beside the tangent and the curve.
  auto* edge = new AcDbPolyline;
  edge->addVertexAt(0, AcGePoint2d(10, 5));
  edge->addVertexAt(1, AcGePoint2d(30, 6));
  edge->addVertexAt(2, AcGePoint2d(45, 6));
  const AcDbObjectId edgeId = rvcrtest::appendEntity(*db, edge);
  // Its vertices lie beside the tangent at stations 10, 30 and 45; twice bound, 10 before the interval.
  const std::vector<double> expected = {30.0, 45.0};
  // The interval starts at 15, so the vertex at station 10 drops out, while 30 and 45 are inside.
  RvRsCorridorInterval& i = interval(15, 100);
  auto* target = new RvRsTarget(u"Кромка", u"", RvRsTarget::kOffsetTarget, u"W");
  target->addObjectId(edgeId);
  i.targets().append(target);
  i.targets().append(new RvRsTarget(u"Дно", u"", RvRsTarget::kElevationTarget, u"E"));  // no objects
  auto* twice = new RvRsTarget(u"Кромка 2", u"", RvRsTarget::kAssemblyOffsetTarget, u"W2");
  // The same polyline is bound through a second target of another offset kind. Its stations must
  // still come out once.
  twice->addObjectId(edgeId);
  i.targets().append(twice);
  AcArray<double> none;
  i.getStationsForImaginaryRedSectionsByTarget(none);
  EXPECT_EQ(none.length(), 0);  // both target flags off
  // This flag admits the offset targets alone. The elevation targets wait for the vertical flag
  // set further down.
  i.intervalSampleData().setUseHorisontalTargetGeomPoints(true);
  AcArray<double> stations;
  i.getStationsForImaginaryRedSectionsByTarget(stations);
  const std::vector<double> got = ivStations(stations);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-9) << k;

  // A profile target: the ends of its vertical curve (50, 70) and its PVIs without curve (0, 120).
  const AcDbObjectId profileId = addProfile(alignmentId, {{0, 100}, {60, 103}, {120, 100}});
  {
    AcDbObjectPointer<RvDbProfile> profile(profileId, AcDb::kForWrite);
    ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, 20.0, 0.0));
  }
  auto* level = new RvRsTarget(u"Уровень", u"", RvRsTarget::kAssemblyElevationTarget, u"E2");
  level->addObjectId(profileId);
  i.targets().append(level);
  // With both flags on, the two kinds go into one ascending list. The PVIs at 0 and 120 lie
  // outside 15 to 100, so the profile adds only 50 and 70. The elevation target without objects
  // adds nothing.
  i.intervalSampleData().setUseVerticalTargetGeomPoints(true);
  AcArray<double> both;
  i.getStationsForImaginaryRedSectionsByTarget(both);
  const std::vector<double> all = {30.0, 45.0, 50.0, 70.0};
  const std::vector<double> gotAll = ivStations(both);
  ASSERT_EQ(gotAll.size(), all.size());
  for (size_t k = 0; k < all.size(); ++k) EXPECT_NEAR(gotAll[k], all[k], 1e-9) << k;
}

TEST_F(CorridorIntervalOnAlignment, WithoutAnOpenableAlignmentNothingIsAdded) {
  RvRsCorridorInterval& i = interval(0, 100);
  data->setAlignmentId(AcDbObjectId::kNull);
  i.intervalSampleData().setUseHorisontalTargetGeomPoints(true);
  // One array passes through all three calls, so a station added by any of them would show in the
  // final length.
  AcArray<double> stations;
  i.getStationsForImaginaryRedSectionsByAligPlan(stations);
  i.getStationsForImaginaryRedSectionsByAligProfile(stations);
  i.getStationsForImaginaryRedSectionsByTarget(stations);
  EXPECT_EQ(stations.length(), 0);
}

TEST_F(CorridorIntervalOnAlignment, AssemblyTargetsAreTakenAndReconciled) {
  data.close();
  const AcDbObjectId assemblyId = addAssembly(u"Сборка");
  const AcDbObjectId left = addSubassembly(assemblyId, u"Левая", onOffset(0));
  const AcDbObjectId right = addSubassembly(assemblyId, u"Правая", onOffset(0));
  // A plain line with two uses: an object to bind to the targets, and later an id that is no
  // assembly.
  const AcDbObjectId marker = rvcrtest::appendLine(*db);
  data.open(dataId, AcDb::kForWrite);
  RvRsCorridorInterval& i = interval(0, 100);
  // Setting the assembly builds the target list at once: two targets for the axis offset and one
  // for each of the two subassemblies.
  i.setAssemblyId(assemblyId);
  // The axis offset's two targets, then one per lane.
  ASSERT_EQ(i.targets().length(), 4);
  EXPECT_EQ(i.targets()[0]->key(), CString(u"O0"));
  EXPECT_EQ(i.targets()[1]->key(), CString(u"E0"));
  EXPECT_EQ(i.targets()[2]->subassemblyId(), left);
  EXPECT_EQ(i.targets()[3]->subassemblyId(), right);
  for (const RvRsTarget* target : i.targets()) EXPECT_EQ(target->ownerDbObject(), data.object());
  // Objects are bound to the elevation target and to the left lane only. O0 and the right lane
  // stay empty, so the table below can tell a kept target from a new one.
  i.targets()[1]->addObjectId(marker);  // the user's settings
  i.targets()[2]->addObjectId(marker);
  data.close();

  {  // the right lane goes, a third arrives
    AcDbObjectPointer<RvDbSubassembly> sub(right, AcDb::kForWrite);
    ASSERT_EQ(sub.openStatus(), Acad::eOk);
    ASSERT_EQ(sub->erase(), Acad::eOk);
    AcDbObjectPointer<RvDbAssembly> assembly(assemblyId, AcDb::kForWrite);
    // The assembly still lists the erased subassembly until it is taken out here. Both pointers
    // close at the end of the block, before the corridor data is opened again.
    assembly->removeSubassembly(sub.object());
  }
  const AcDbObjectId third = addSubassembly(assemblyId, u"Третья", onOffset(0));
  data.open(dataId, AcDb::kForWrite);
  data->updateTargetData();
  // The interval is fetched anew, because the earlier reference dates from before the corridor
  // data was closed.
  const RvRsCorridorInterval* updated = data->intervalAt(0);
  ASSERT_EQ(updated->targets().length(), 4);
  // A target whose source is still in the assembly keeps its bound objects: E0 and the left lane
  // have one each. The third lane is new and starts with none. Both lanes have the key
  // WidthTarget, so the key alone cannot match them and the subassembly id has to count as well.
  const struct {
    const char16_t* key;
    AcDbObjectId sub;
    int objects;
  } expected[] = {{u"O0", AcDbObjectId::kNull, 0},
                  {u"E0", AcDbObjectId::kNull, 1},
                  {u"WidthTarget", left, 1},
                  {u"WidthTarget", third, 0}};
  for (int k = 0; k < 4; ++k) {
    const RvRsTarget* target = updated->targets()[k];
    EXPECT_EQ(target->key(), CString(expected[k].key)) << k;
    EXPECT_EQ(target->subassemblyId(), expected[k].sub) << k;
    EXPECT_EQ(target->objectIdCount(), expected[k].objects) << k;
    EXPECT_EQ(target->ownerDbObject(), data.object()) << k;
  }
  EXPECT_EQ(updated->targets()[2]->objectIdAt(0), marker);

  // The marker is a line, so no assembly can supply targets and the list is emptied, yet the id is
  // stored as given.
  data->intervalAt(0)->setAssemblyId(marker);  // no assembly: the id stays, the targets go
  EXPECT_EQ(data->intervalAt(0)->assemblyId(), marker);
  EXPECT_EQ(data->intervalAt(0)->targets().length(), 0);
  data->intervalAt(0)->updateTargetData();  // nothing to open: nothing changes
  EXPECT_EQ(data->intervalAt(0)->targets().length(), 0);
}

}  // namespace
