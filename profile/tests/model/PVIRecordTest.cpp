// The PVI record: defaults and copies, position and grade edits (with the profile's recalculation and
// rollback), grades, tangents, validity, grade breaks, bulk data and the description with its counter.
#include <gtest/gtest.h>

#include <memory>

#include "../segments/SegmentTestSupport.h"
#include "RvDbAlignment.h"
#include "dbobjptr.h"
#include "PVITestSupport.h"
#include "RvDbProfile.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "dbapserv.h"
#include "rxboiler.h"

using rvpfpvitest::PVIChain;
using rvpfpvitest::PVITestRecord;

namespace {

// Both test suites call this, and the static local makes the registration run once per process.
// rxInit has to come before acrxBuildClassHierarchy, which places the newly declared classes in
// the runtime's class tree.
void registerPVIProfileClasses() {
  static const bool registered = [] {
    rvpfsegtest::registerSegmentClasses();
    RvDbProfile::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
}

class PVIRecordTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerPVIProfileClasses(); }
};

// A profile outside any drawing with PVIs at the given points.
std::unique_ptr<RvDbProfile> pviTestProfile(std::initializer_list<AcGePoint2d> points) {
  auto profile = std::make_unique<RvDbProfile>();
  for (const AcGePoint2d& p : points) EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
  return profile;
}

TEST_F(PVIRecordTest, NewRecordHasTheDefaults) {
  const RvRsProfilePVI pvi(120.5, 33.25);
  EXPECT_EQ(pvi.number(), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<int32_t>(pvi.number()), -1);
  EXPECT_EQ(pvi.station(), 120.5);
  EXPECT_EQ(pvi.elevation(), 33.25);
  EXPECT_EQ(pvi.position(), AcGePoint2d(120.5, 33.25));
  EXPECT_EQ(pvi.curveType(), RvRsProfilePVI::kCurveNone);
  EXPECT_EQ(pvi.curveCondition(), RvRsProfilePVI::kByLengthProjection);
  EXPECT_TRUE(pvi.visibility());
  EXPECT_TRUE(pvi.useInReport());
  EXPECT_EQ(pvi.coordinatePlan(), AcGePoint2d(-1e20, -1e20));
  EXPECT_EQ(pvi.curveConditionalLengthProjection(), 0);
  EXPECT_EQ(pvi.curveConditionalRadius(), 0);
  EXPECT_EQ(pvi.curveConditionalThroughPoint(), AcGePoint2d(0, 0));
  EXPECT_EQ(pvi.descriptionFormatString(), CString(u"%def%"));
  EXPECT_FALSE(pvi.isUserDescription());
  EXPECT_EQ(pvi.prevPVI(), nullptr);
  EXPECT_EQ(pvi.nextPVI(), nullptr);
  EXPECT_EQ(pvi.index(), 0);
  EXPECT_EQ(pvi.ownerProfile(), nullptr);
  // The reset curve: the degenerate arc of radius 1 and parabolas of zero length at the origin.
  const AcGeCircArc2d arc = pvi.curveCircular();
  EXPECT_EQ(arc.center(), AcGePoint2d(0, 0));
  EXPECT_EQ(arc.radius(), 1);
  EXPECT_EQ(arc.startAng(), 0);
  EXPECT_EQ(arc.endAng(), 0);
  EXPECT_FALSE(arc.isClockWise());
  for (const RvGeParabola& p : {pvi.curveParabolic(), pvi.curveAsymmetric1(), pvi.curveAsymmetric2()}) {
    rvpfpvitest::expectSameParabola(p, RvGeParabola(AcGePoint2d(0, 0), 0, 0, 0), 0);
  }
  // Without a curve the start point falls back to the PVI itself, here (120.5, 33.25), while the
  // mid point stays at the origin.
  EXPECT_EQ(pvi.curveStartPoint(), pvi.position());
  EXPECT_EQ(pvi.curveMidPoint(), AcGePoint2d(0, 0));
}

TEST_F(PVIRecordTest, CopiesKeepTheNumberAndNotTheLinks) {
  PVIChain chain{{0, 0}, {100, 2}, {200, 0}};
  chain[1].setVisibility(false);
  chain[1].setUseInReport(false);
  chain[1].setCoordinatePlan(AcGePoint2d(5, 6));
  chain[1].setDescription(u"Вершина");
  ASSERT_TRUE(chain[1].setCurveParabolic(0, 40, 0));
  const PVITestRecord copy(chain[1]);
  rvpfpvitest::expectSamePVI(copy, chain[1]);
  EXPECT_EQ(copy.prevPVI(), nullptr);
  EXPECT_EQ(copy.nextPVI(), nullptr);
  // An assigned record keeps its own links.
  chain[2] = chain[1];
  rvpfpvitest::expectSamePVI(chain[2], chain[1]);
  EXPECT_EQ(chain[2].prevPVI(), &chain[1]);
  EXPECT_EQ(chain[2].nextPVI(), nullptr);
  // The number was assigned along with the other fields and is now 1, as in chain[1], but index()
  // follows the links and still gives 2.
  EXPECT_EQ(chain[2].index(), 2);
}

TEST_F(PVIRecordTest, GradesOfTheChain) {
  PVIChain chain{{0, 10}, {100, 12}, {250, 9}};
  struct Case {
    size_t index;
    double in;
    double out;
  };
  // Grades are rise over run: (12 - 10) / 100 = 0.02 and (9 - 12) / 150 = -0.02. An end PVI has 0
  // on its open side, so the grade change is 0.02 at both ends and -0.04 in the middle.
  const Case cases[] = {{0, 0, 0.02}, {1, 0.02, -0.02}, {2, -0.02, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(chain[c.index].gradeIn(0), c.in, 1e-15) << c.index;
    EXPECT_NEAR(chain[c.index].gradeOut(0), c.out, 1e-15) << c.index;
    EXPECT_NEAR(chain[c.index].gradeChange(0), c.out - c.in, 1e-15) << c.index;
  }
}

TEST_F(PVIRecordTest, PositionEditsRespectTheNeighbours) {
  PVIChain chain{{0, 10}, {100, 12}, {200, 9}};
  // The station has to lie strictly between the neighbours: 0 and 200 themselves are refused as
  // well as 250, and a refused edit leaves the old station. false leaves out the recalculation by
  // a profile, which these records do not have.
  EXPECT_FALSE(chain[1].setStation(0, false));
  EXPECT_FALSE(chain[1].setStation(200, false));
  EXPECT_FALSE(chain[1].setStation(250, false));
  EXPECT_EQ(chain[1].station(), 100);
  EXPECT_TRUE(chain[1].setStation(150, false));
  EXPECT_EQ(chain[1].station(), 150);
  EXPECT_FALSE(chain[0].setGradeIn(0.5, false));
  EXPECT_FALSE(chain[2].setGradeOut(0.5, false));
  // 0.02 over 150 from the previous PVI: 3 above it; neighbours stay.
  EXPECT_TRUE(chain[1].setGradeIn(0.02, false));
  EXPECT_NEAR(chain[1].elevation(), 13, 1e-12);
  // The grade out is measured to the next PVI, 50 further on: 9 + 0.01 * 50 = 9.5. This replaces
  // the height set by the grade in, since one elevation serves both grades.
  EXPECT_TRUE(chain[1].setGradeOut(-0.01, false));
  EXPECT_NEAR(chain[1].elevation(), 9.5, 1e-12);
  EXPECT_EQ(chain[0].elevation(), 10);
  EXPECT_EQ(chain[2].elevation(), 9);
  EXPECT_TRUE(chain[1].setElevation(-4, false));
  EXPECT_EQ(chain[1].elevation(), -4);
  EXPECT_TRUE(chain[1].setPosition(AcGePoint2d(300, 1), false));  // not checked against the neighbours
  EXPECT_EQ(chain[1].position(), AcGePoint2d(300, 1));
  EXPECT_FALSE(chain[1].isValid(0));
}

TEST_F(PVIRecordTest, GradeInOfTheProfileMovesOnlyThisPVI) {
  auto profile = pviTestProfile({{0, 5}, {100, 6}, {200, 4}});
  RvRsProfilePVI* pvi = profile->pviAt(1);
  ASSERT_EQ(pvi->ownerProfile(), profile.get());
  // 5 + 0.02 * 100 = 7. true has the profile recalculate after the change, and the heights of the
  // neighbours must not move with it.
  EXPECT_TRUE(pvi->setGradeIn(0.02, true));
  EXPECT_NEAR(pvi->elevation(), 7, 1e-12);
  EXPECT_EQ(profile->pviAt(0)->elevation(), 5);
  EXPECT_EQ(profile->pviAt(2)->elevation(), 4);
}

TEST_F(PVIRecordTest, EditThatFailsToRecalculateRollsBack) {
  auto profile = pviTestProfile({{0, 0}, {100, 2}, {200, 0}, {300, 2}});
  // The curves of length 80 reach 40 to each side: 60 to 140 and 160 to 240, with 20 of tangent
  // between them.
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(0, 80, 0));
  ASSERT_TRUE(profile->pviAt(2)->setCurveParabolic(0, 80, 0));
  ASSERT_TRUE(profile->calculate());
  RvRsProfilePVI* second = profile->pviAt(1);
  RvRsProfilePVI* third = profile->pviAt(2);
  // Both PVIs are kept for comparison because a recalculation may touch the neighbour's curve too,
  // and a rollback limited to the edited PVI would then leave the other one changed.
  const PVITestRecord before2(*second);
  const PVITestRecord before3(*third);
  // At 150 the curves would overlap: refused, every field as before.
  EXPECT_FALSE(third->setStation(150, true));
  rvpfpvitest::expectSamePVI(*third, before3);
  rvpfpvitest::expectSamePVI(*second, before2);
  // As with setStation, the curve would run from 110 to 190 and overlap the one that ends at 140,
  // so the move is undone.
  EXPECT_FALSE(third->setPosition(AcGePoint2d(150, 0), true));
  rvpfpvitest::expectSamePVI(*third, before3);
  // Without recalculation the change is kept unchecked.
  EXPECT_TRUE(third->setStation(150, false));
  EXPECT_EQ(third->station(), 150);
  EXPECT_FALSE(profile->calculate());
}

TEST_F(PVIRecordTest, RoundedGradesUseTheDrawingsPrecision) {
  // The third decimal of 10.004 is there to expose rounding: to two places it would become 10.00
  // and the grade 0.02 instead of 0.01996.
  PVIChain chain{{0, 10.004}, {100, 12.0}};
  // Without a drawing setting the rounding leaves the elevations as they are.
  EXPECT_NEAR(chain[1].gradeIn(1), chain[1].gradeIn(0), 1e-15);
  EXPECT_NEAR(chain[1].gradeIn(0), (12.0 - 10.004) / 100, 1e-15);
}

TEST_F(PVIRecordTest, TangentsRunBetweenCurveEnds) {
  PVIChain chain{{0, 8}, {100, 10}, {200, 8}, {300, 9}};
  // Grade 0.02 over half of 40 puts the curve's ends 0.4 below the PVI, at (80, 9.6) and (120,
  // 9.6). With false the tangents stop at these points; with true they run from PVI to PVI.
  ASSERT_TRUE(chain[1].setCurveParabolic(0, 40, 0));
  const AcGeLineSeg2d before = chain[1].tangentBefore(false);
  EXPECT_EQ(before.startPoint(), AcGePoint2d(0, 8));
  EXPECT_EQ(before.endPoint(), AcGePoint2d(80, 9.6));
  EXPECT_EQ(chain[1].tangentBefore(true).endPoint(), AcGePoint2d(100, 10));
  const AcGeLineSeg2d after = chain[1].tangentAfter(false);
  EXPECT_EQ(after.startPoint(), AcGePoint2d(120, 9.6));
  EXPECT_EQ(after.endPoint(), AcGePoint2d(200, 8));
  EXPECT_EQ(chain[2].tangentBefore(false).startPoint(), AcGePoint2d(120, 9.6));
  EXPECT_EQ(chain[2].tangentBefore(true).startPoint(), AcGePoint2d(100, 10));
  // Labels sit on the higher end over the same stations.
  const AcGeLineSeg2d dimension = chain[1].tangentAfterDimension(false);
  // The segment is level: both ends take the greater height, here 9.6 against 8 at station 200.
  // For the tangent after PVI 2 it is 9 against 8.
  EXPECT_EQ(dimension.startPoint(), AcGePoint2d(120, 9.6));
  EXPECT_EQ(dimension.endPoint(), AcGePoint2d(200, 9.6));
  EXPECT_EQ(chain[2].tangentAfterDimension(true).startPoint(), AcGePoint2d(200, 9));
  // tangent() is the chord of the PVI's own curve, from its start to its end. PVI 2 has no curve
  // and so gives length 0 below.
  const AcGeLineSeg2d tangent = chain[1].tangent();
  EXPECT_EQ(tangent.startPoint(), AcGePoint2d(80, 9.6));
  EXPECT_EQ(tangent.endPoint(), AcGePoint2d(120, 9.6));
  // The ends of the chain.
  EXPECT_EQ(chain[0].tangentBefore(false).length(), 0);
  EXPECT_EQ(chain[0].tangentBefore(false).startPoint(), AcGePoint2d(0, 8));
  EXPECT_EQ(chain[3].tangentAfter(true).length(), 0);
  EXPECT_EQ(chain[0].tangentBeforeDimension(false).startPoint(), AcGeLineSeg2d().startPoint());
  EXPECT_EQ(chain[3].tangentAfterDimension(false).endPoint(), AcGeLineSeg2d().endPoint());
  EXPECT_EQ(chain[2].tangent().length(), 0);
}

TEST_F(PVIRecordTest, ValidityChecksCurvesAgainstTheirNeighbours) {
  PVIChain chain{{0, 0}, {100, 2}, {200, 0}, {300, 2}};
  chain[1].setCurveParabolic(0, 80, 0);
  chain[2].setCurveParabolic(0, 80, 0);
  EXPECT_TRUE(chain.recalculate());
  for (size_t i = 0; i < chain.size(); ++i) EXPECT_TRUE(chain[i].isValid(1)) << i;
  // A longer curve at the first PVI would end beyond the next curve's start.
  PVIChain overlapping{{0, 0}, {100, 2}, {200, 0}, {300, 2}};
  ASSERT_TRUE(overlapping[2].setCurveParabolic(0, 120, 0));
  // The length goes in through setData, which stores it without computing the curve. Half of 120
  // takes this curve to 160, past the start of the next one at 200 - 60 = 140, so isValid refuses
  // it.
  overlapping[1].setData(1, 1, 100, 2, 2, 0, 120, 0, 0, 0, AcGePoint2d(), 0, AcGePoint2d(), AcGeCircArc2d(),
                         RvGeParabola(), RvGeParabola(), RvGeParabola());
  EXPECT_FALSE(overlapping[1].isValid(0));
  EXPECT_FALSE(overlapping.recalculate());
  // A curve on an end PVI is never valid.
  PVIChain ends{{0, 0}, {100, 2}, {200, 0}};
  ends[0].setCurveCondition(RvRsProfilePVI::kByRadius);
  // A curve of length 20 at station 0 would need a tangent on both sides, but there is nothing
  // before the first PVI.
  ends[0].setData(1, 1, 0, 0, 2, 0, 20, 0, 0, 0, AcGePoint2d(), 0, AcGePoint2d(), AcGeCircArc2d(), RvGeParabola(),
                  RvGeParabola(), RvGeParabola());
  EXPECT_FALSE(ends[0].isValid(0));
  EXPECT_FALSE(ends.recalculate());
}

TEST_F(PVIRecordTest, GradeBreaksWhereACurveStartsOnAPlainVertex) {
  // The curve at (200, -1) reaches back to (100, 1) and on to (300, 0).
  PVIChain chain{{0, 0}, {100, 1}, {200, -1}, {300, 0}};
  ASSERT_TRUE(chain[2].setCurveParabolic(0, 200, 0));
  EXPECT_NEAR(chain[2].curveStartStation(), 100, 1e-9);
  EXPECT_NEAR(chain[2].curveEndStation(), 300, 1e-9);
  // The curve uses up the whole tangent on each side and ends on vertices without curves. At
  // station 100 the grade changes at once from 0.01 to -0.02, the grade at which the curve begins.
  EXPECT_TRUE(chain[2].isGradeInBreak());
  EXPECT_TRUE(chain[2].isGradeOutBreak());
  EXPECT_FALSE(chain[1].isGradeInBreak());
  // A shorter curve leaves tangents between.
  ASSERT_TRUE(chain[2].setCurveParabolic(0, 100, 0));
  EXPECT_FALSE(chain[2].isGradeInBreak());
  EXPECT_FALSE(chain[2].isGradeOutBreak());
}

TEST_F(PVIRecordTest, BulkDataGoesInAndOutUnchanged) {
  PVITestRecord pvi(10, 20);
  const AcGeCircArc2d arc(AcGePoint2d(3, 4), 50, 0.25, 1.5, AcGeVector2d(0, 1), true);
  const RvGeParabola p(AcGePoint2d(1, 2), 0.03, -0.02, 40);
  const RvGeParabola a1(AcGePoint2d(5, 6), 0.01, 0.0, 15);
  const RvGeParabola a2(AcGePoint2d(20, 6.1), 0.0, -0.04, 25);
  pvi.setDescription(u"Своё");
  pvi.setNumber(7);
  // The report flag goes in as 5 and comes out as 1: flags are ints in this call but are kept as
  // yes or no.
  pvi.setData(0, 5, 110.5, 22.25, 3, 2, 31, 32, 33, 340, AcGePoint2d(7, 8), 1.5, AcGePoint2d(900, 800), arc, p, a1, a2);
  int visibility = -1, useInReport = -1, type = -1, condition = -1;
  double station = 0, elevation = 0, length = 0, length1 = 0, length2 = 0, radius = 0, shift = 0;
  AcGePoint2d through, plan;
  AcGeCircArc2d arcOut;
  RvGeParabola pOut, a1Out, a2Out;
  pvi.getData(visibility, useInReport, station, elevation, type, condition, length, length1, length2, radius, through,
              shift, plan, arcOut, pOut, a1Out, a2Out);
  EXPECT_EQ(visibility, 0);
  EXPECT_EQ(useInReport, 1);
  EXPECT_EQ(station, 110.5);
  EXPECT_EQ(elevation, 22.25);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(condition, 2);
  EXPECT_EQ(length, 31);
  EXPECT_EQ(length1, 32);
  EXPECT_EQ(length2, 33);
  EXPECT_EQ(radius, 340);
  EXPECT_EQ(through, AcGePoint2d(7, 8));
  EXPECT_EQ(shift, 1.5);
  EXPECT_EQ(plan, AcGePoint2d(900, 800));
  EXPECT_EQ(arcOut.center(), arc.center());
  EXPECT_EQ(arcOut.endAng(), arc.endAng());
  EXPECT_TRUE(arcOut.isClockWise());
  rvpfpvitest::expectSameParabola(pOut, p, 0);
  rvpfpvitest::expectSameParabola(a1Out, a1, 0);
  rvpfpvitest::expectSameParabola(a2Out, a2, 0);
  // Number and description stay; the curve is not recomputed.
  EXPECT_EQ(pvi.number(), 7u);
  EXPECT_EQ(pvi.descriptionFormatString(), CString(u"Своё"));
  EXPECT_EQ(pvi.midShiftAsymmetric(), 1.5);
  // The length comes from the stored first asymmetric parabola, 15 long, and not from the
  // conditional length 32 given to setData.
  EXPECT_EQ(pvi.lengthProjectionAsymmetric1(), 15);
}

TEST_F(PVIRecordTest, UserDescriptionComparesWithoutCase) {
  RvRsProfilePVI pvi(0, 0);
  pvi.setDescription(u"%DEF%");
  EXPECT_FALSE(pvi.isUserDescription());
  pvi.setDescription(u"Вершина 1");
  EXPECT_TRUE(pvi.isUserDescription());
  EXPECT_EQ(pvi.description(), CString(u"Вершина 1"));
  pvi.setNullDescription();
  EXPECT_EQ(pvi.descriptionFormatString(), CString(u"%def%"));
}

TEST_F(PVIRecordTest, PublishedValueNames) {
  RvStFeatureData data;
  // Argument 0 publishes three names, including the counter; argument 1 leaves the counter out.
  // The same data object serves both calls, so the count of 2 also shows that the second call
  // replaces the first list.
  RvRsProfilePVI::connectToPVINameData(&data, 0);
  ASSERT_EQ(data.valueCount(), 3);
  EXPECT_NE(data.valueAt(CString(u"Следующий счетчик")), nullptr);
  EXPECT_NE(data.valueAt(CString(u"Пикет точки перелома")), nullptr);
  EXPECT_NE(data.valueAt(CString(u"Отметка точки перелома")), nullptr);
  EXPECT_EQ(data.featureGetValueFunc(), &RvRsProfilePVI::layout_FeatureGetValue);
  RvRsProfilePVI::connectToPVINameData(&data, 1);
  EXPECT_EQ(data.valueCount(), 2);
  EXPECT_EQ(data.valueAt(CString(u"Следующий счетчик")), nullptr);
  // Outside a description nothing is answered.
  COleVariant value;
  EXPECT_EQ(RvRsProfilePVI::layout_FeatureGetValue(nullptr, u"Отметка точки перелома", value, nullptr), 0);
}

TEST_F(PVIRecordTest, DescriptionsCountTheDefaultPVIs) {
  auto profile = pviTestProfile({{0, 1}, {100, 2}, {200, 3}, {300, 4}, {400, 5}});
  RvDbProfile::Options options = profile->options();
  options.startPVIDescription = u"Н <[Отметка точки перелома(P1)]>";
  options.midPVIDescription = u"ВУ<[Следующий счетчик]>";
  options.endPVIDescription = u"К<[Следующий счетчик]>";
  profile->setOptions(options);
  EXPECT_EQ(profile->pviAt(0)->description(), CString(u"Н 1.0"));
  // The counter gives the number of counted PVIs before this one, so PVI 1 shows 1 and PVI 3 shows
  // 3.
  EXPECT_EQ(profile->pviAt(1)->description(), CString(u"ВУ1"));
  EXPECT_EQ(profile->pviAt(3)->description(), CString(u"ВУ3"));
  // The end format has no counter to show.
  EXPECT_EQ(profile->pviAt(4)->description(), CString(u"К"));
  // A user-described PVI counts unless those are skipped; the first one counts always.
  profile->pviAt(0)->setDescription(u"Начало");
  profile->pviAt(2)->setDescription(u"Своя");
  EXPECT_EQ(profile->pviAt(3)->description(), CString(u"ВУ3"));
  options.skipUserPVIDescription = true;
  profile->setOptions(options);
  // PVI 0 and PVI 1 count and PVI 2 is skipped, which gives 2. PVI 0 has a user text as well; if
  // it were skipped too, the result would be 1.
  EXPECT_EQ(profile->pviAt(3)->description(), CString(u"ВУ2"));
  EXPECT_EQ(profile->pviAt(0)->description(), CString(u"Начало"));
  EXPECT_EQ(profile->pviAt(2)->description(), CString(u"Своя"));
}

// A drawing with an alignment for the station values of descriptions.
class PVIDescriptionDrawingTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() { registerPVIProfileClasses(); }
};

TEST_F(PVIDescriptionDrawingTest, StationValueIsTheAlignmentsStationText) {
  const AcDbObjectId alignmentId = addAlignment(1000, {{0, 0}, {500, 0}});
  auto profile = pviTestProfile({{0, 1}, {125.5, 2}, {300, 3}});
  profile->setAlignmentId(alignmentId);
  RvDbProfile::Options options = profile->options();
  options.midPVIDescription = u"<[Пикет точки перелома]> / <[Отметка точки перелома(P2)]>";
  profile->setOptions(options);
  // The expected text is made by the station function itself, so the test does not depend on its
  // format. The block below closes the alignment before the description is asked for, which
  // reaches it through the id given to the profile.
  CString expected;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    ASSERT_EQ(alignment.openStatus(), Acad::eOk);
    expected = rvdbStationToString(125.5, alignment.object(), false, nullptr);
  }
  // An empty text or question marks would mean that no station was found, and the comparison below
  // could then pass with both sides wrong.
  EXPECT_FALSE(expected.IsEmpty());
  EXPECT_NE(expected, CString(u"?????"));
  EXPECT_EQ(profile->pviAt(1)->description(), expected + CString(u" / 2.00"));
}

}  // namespace
