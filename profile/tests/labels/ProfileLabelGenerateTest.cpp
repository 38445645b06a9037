// Which features of a profile each generator kind labels in a view, and the drawing of those labels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../model/ProfileEntityTestSupport.h"
#include "ProfileLabelTestSupport.h"
#include "RvAgStyleManager.h"
#include "RvDbLabelStyle.h"
#include "RvStDrawingStorage.h"
#include "RvDbProfile.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileView.h"
#include "RvDbTreeNode.h"
#include "RvMtProfile.h"
#include "RvPfGenerateLabels.h"
#include "RvPfStyleManager.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "gisvg.h"

namespace {

using Gen = RvRsProfileGenerator;

// The crossing of the design grade line 104 - 0.02 s with the other profile 99 + 0.01 s.
constexpr double kGenerateCrossing = 5.0 / 0.03;

// A drawing with the design profile (0, 100), (100, 102), (200, 100) whose middle PVI carries a
// parabola of projected length 40 (so its curve runs from 80 to 120), another profile straight from
// (0, 99) to (200, 101), and a view over stations 0-200, elevations 90-110.
class ProfileLabelGenerateTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  static void SetUpTestSuite() {
    rvpfentitytest::registerProfileEntityClasses();
    rvpflabeltest::registerProfileLabelClasses();
  }

  void SetUp() override {
    rvpfentitytest::ProfileEntityDrawingTest::SetUp();
    // This local hides the member of the same name, which stays null until openDesign() is called.
    auto design = rvpfentitytest::detachedProfile({{0, 100}, {100, 102}, {200, 100}});
    ASSERT_TRUE(design->pviAt(1)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, 40, 0));
    design->setName(u"Проектный");
    // release() gives up the fixture's ownership; from here on the profile is reached through its
    // id and has to be opened and closed around each use.
    designId = addProfile(design.release());
    auto other = rvpfentitytest::detachedProfile({{0, 99}, {200, 101}});
    other->setName(u"Существующий");
    otherId = addProfile(other.release());
    ASSERT_TRUE(view.setStationElevation(0, 90, 200, 110));
    styleId = addGenerateStyle(RvPf::kStyleLabelPVI, u"Видимый");
    generator.setStyleId(styleId);
  }

  void TearDown() override {
    // A test left early by a failed ASSERT can still hold the design open, so it is closed before
    // the base fixture takes the drawing down.
    closeProfile();
    rvpfentitytest::ProfileEntityDrawingTest::TearDown();
  }

  // A default label style of the type entered in the drawing; its id.
  AcDbObjectId addGenerateStyle(RvPf::StyleType type, const CString& name, bool visible = true) {
    std::unique_ptr<RvDbLabelStyle> style = RvPfStyleManager().createDefaultLabelStyle(type, name);
    EXPECT_NE(style, nullptr);
    // The failure is already recorded by the EXPECT above; the null id lets the calling test run
    // on without dereferencing a missing style.
    if (!style) return AcDbObjectId::kNull;
    style->visibility().setValue(visible);
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, style.get()), Acad::eOk);
    // Once added, the style belongs to the database but is still open. release() keeps the
    // unique_ptr from deleting it, and close() lets later code open it by id.
    style.release()->close();
    return id;
  }

  // Opens the design for reading and keeps it in the member, closing an earlier opening first so
  // that repeated calls do not pile up readers. The caller must call closeProfile() before opening
  // the design for write, because that open fails while a reader remains.
  RvDbProfile* openDesign() {
    closeProfile();
    EXPECT_EQ(acdbOpenObject(design, designId, AcDb::kForRead), Acad::eOk);
    return design;
  }

  void closeProfile() {
    if (design != nullptr) design->close();
    // Null marks the design as not open, which makes a second call, such as the one from
    // TearDown(), do nothing.
    design = nullptr;
  }

  // The stations the generator labels.
  std::vector<double> stations() {
    std::vector<double> out;
    for (const ProfileLabelFeature& f : generator.labelFeatures(openDesign(), &view)) out.push_back(f.station);
    closeProfile();
    return out;
  }

  // Gives the PVI index of each labelled feature in the generator's order; the design is open only
  // while the features are gathered and copied.
  std::vector<int> pviIndices() {
    std::vector<int> out;
    for (const ProfileLabelFeature& f : generator.labelFeatures(openDesign(), &view)) out.push_back(f.pviIndex);
    closeProfile();
    return out;
  }

  // Compares in order, so a test also fixes the sequence in which stations are listed. The size
  // check guards the indexing below; when it fails it leaves this helper only, and the calling
  // test goes on.
  static void expectStations(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << what << " #" << i;
  }

  AcDbObjectId designId;
  AcDbObjectId otherId;
  AcDbObjectId styleId;
  // Non-null only between openDesign() and closeProfile().
  RvDbProfile* design = nullptr;
  RvDbProfileView view;
  Gen generator;
};

// The geometry points of the design are 0, 80, 120 and 200: the parabola contributes its two ends
// in place of the PVI at 100. The sign of design minus other decides which of the two kinds takes
// a point.
TEST_F(ProfileLabelGenerateTest, VerticalGeometryPointsBySignOfTheDifference) {
  generator.setProfile(otherId);
  generator.setGeneratorType(Gen::kVGPPositive);
  // Design minus other: +1 at 0, 101.6 - 99.8 at 80, 101.6 - 100.2 at 120, -1 at 200.
  expectStations(stations(), {0, 80, 120}, "positive");
  generator.setGeneratorType(Gen::kVGPNegative);
  // At 200 the design is at 100 and the other profile at 101, which makes this the one point
  // below.
  expectStations(stations(), {200}, "negative");
  // Without a usable other profile nothing is labelled.
  generator.setProfile(AcDbObjectId::kNull);
  EXPECT_TRUE(stations().empty());
  generator.setProfile(view.objectId());
  EXPECT_TRUE(stations().empty());
}

TEST_F(ProfileLabelGenerateTest, EqualElevationsArePositiveNotNegative) {
  // Against a flat 100 the differences at 0, 80, 120 and 200 are 0, 1.6, 1.6 and 0. Zero goes with
  // the positive kind, so the negative kind is left with nothing.
  auto level = rvpfentitytest::detachedProfile({{0, 100}, {200, 100}});
  generator.setProfile(addProfile(level.release()));
  generator.setGeneratorType(Gen::kVGPPositive);
  // The ends lie on both profiles at elevation 100.
  expectStations(stations(), {0, 80, 120, 200}, "positive");
  generator.setGeneratorType(Gen::kVGPNegative);
  EXPECT_TRUE(stations().empty());
}

// The expected order shows how the list grows: the start and end give 0 and 200, the PVIs add only
// 100, the geometry points add 80 and 120, and the crossing comes last because the extremum at 100
// is already there.
TEST_F(ProfileLabelGenerateTest, WorkStationsAreLabelledOnceEach) {
  generator.setProfile(otherId);
  generator.setGeneratorType(Gen::kWorkElevation);
  // The ends, the PVIs, the geometry points and the extremum of both profiles repeat stations 0, 100
  // and 200; each station is labelled once, in the order it was first listed; the profiles cross at
  // 166.666667.
  expectStations(stations(), {0, 200, 100, 80, 120, kGenerateCrossing}, "work stations");
}

TEST_F(ProfileLabelGenerateTest, WorkStationsOnlyFromTheChosenSources) {
  generator.setProfile(otherId);
  generator.setGeneratorType(Gen::kWorkElevation);
  // The station mark switches are not touched here. They yield nothing for this design because it
  // has no alignment; the next test sets one and gets marks from the same defaults.
  for (auto setter : {&Gen::setWorkPointStart, &Gen::setWorkPointEnd, &Gen::setWorkPointPVIProfile1,
                      &Gen::setWorkPointPVIProfile2, &Gen::setWorkPointVGProfile1, &Gen::setWorkPointVGProfile2,
                      &Gen::setWorkPointExtremumProfile1, &Gen::setWorkPointExtremumProfile2}) {
    (generator.*setter)(false);
  }
  expectStations(stations(), {kGenerateCrossing}, "crossing only");
  generator.setWorkPointIntersect(false);
  // The grade runs evenly from +0.02 at 80 to -0.02 at 120, so it is zero halfway, at 100. The
  // crossing had to be switched off first for this station to stand alone.
  generator.setWorkPointExtremumProfile1(true);
  expectStations(stations(), {100}, "extremum of the parabola");
}

TEST_F(ProfileLabelGenerateTest, AKilometreMarkThatIsAlsoAMajorMarkIsLabelledOnce) {
  RvDbProfile* writable = nullptr;
  ASSERT_EQ(acdbOpenObject(writable, designId, AcDb::kForWrite), Acad::eOk);
  // A length of 3000 puts kilometre marks well past the design's end at 200, which gives the range
  // limit something to drop. For work elevations the alignment id on the profile is enough; the
  // station mark kind tested further down also needs the alignment opened through RvMtProfile.
  writable->setAlignmentId(addAlignment(0.0, {{0, 0}, {3000, 0}}));
  // The write opening must end here, since stations() opens the same profile for reading.
  writable->close();
  generator.setProfile(otherId);
  generator.setGeneratorType(Gen::kWorkElevation);
  for (auto setter :
       {&Gen::setWorkPointStart, &Gen::setWorkPointEnd, &Gen::setWorkPointStationMinor, &Gen::setWorkPointPVIProfile1,
        &Gen::setWorkPointPVIProfile2, &Gen::setWorkPointVGProfile1, &Gen::setWorkPointVGProfile2,
        &Gen::setWorkPointIntersect, &Gen::setWorkPointExtremumProfile1, &Gen::setWorkPointExtremumProfile2}) {
    (generator.*setter)(false);
  }
  // Station 0 is both the kilometre mark and a major mark; the marks beyond the profile get no label.
  expectStations(stations(), {0, 100, 200}, "marks");
  // Station 0 survives the loss of the major marks, which shows that it was listed by both sources
  // and merged into one label above.
  generator.setWorkPointStationMajor(false);
  expectStations(stations(), {0}, "kilometre marks");
}

// Checks that the sign of design minus other picks the style of each work station. The differences
// in listed order are +1 at 0, -1 at 200, +1.8 at 100, +1.8 at 80, +1.4 at 120 and 0 at the
// crossing.
TEST_F(ProfileLabelGenerateTest, WorkElevationStylesBySign) {
  generator.setProfile(otherId);
  generator.setGeneratorType(Gen::kWorkElevation);
  generator.setUseWorkElevationStyles(true);
  const AcDbObjectId plus = addGenerateStyle(RvPf::kStyleLabelVGP, u"Выше");
  const AcDbObjectId minus = addGenerateStyle(RvPf::kStyleLabelVGP, u"Ниже");
  const AcDbObjectId zero = addGenerateStyle(RvPf::kStyleLabelVGP, u"Равно", false);
  generator.setStylePositive(plus);
  generator.setStyleNegative(minus);
  generator.setStyleZero(zero);
  std::vector<ProfileLabelFeature> features = generator.labelFeatures(openDesign(), &view);
  closeProfile();
  // Stops the test on a wrong count, because the loop below uses the same index for the features
  // and the expected rows.
  ASSERT_EQ(features.size(), 6u);
  const struct {
    double station;
    AcDbObjectId style;
  } expected[] = {{0, plus}, {200, minus}, {100, plus}, {80, plus}, {120, plus}, {kGenerateCrossing, zero}};
  for (size_t i = 0; i < features.size(); ++i) {
    EXPECT_NEAR(features[i].station, expected[i].station, 1e-6) << i;
    // The styles' own visibility is not consulted.
    EXPECT_EQ(features[i].styleId, expected[i].style) << i;
  }
  // Without the above and below styles only the crossing keeps a label.
  generator.setStylePositive(AcDbObjectId::kNull);
  // otherId names a profile, not a label style. A null id and an id of the wrong class both cost
  // the station its label instead of falling back to the generator's own style.
  generator.setStyleNegative(otherId);
  features = generator.labelFeatures(openDesign(), &view);
  closeProfile();
  ASSERT_EQ(features.size(), 1u);
  EXPECT_NEAR(features[0].station, kGenerateCrossing, 1e-6);
}

TEST_F(ProfileLabelGenerateTest, PVIsHonourCurvesVisibilityAndRange) {
  generator.setGeneratorType(Gen::kPVI);
  // The middle PVI carries the parabola and is left out until labels in curves are switched on.
  EXPECT_EQ(pviIndices(), (std::vector<int>{0, 2}));
  generator.setShowPVILabelInCurve(true);
  EXPECT_EQ(pviIndices(), (std::vector<int>{0, 1, 2}));
  // With the flag off, the generator's own start counts instead of the profile's. A start of 50
  // drops the PVI at 0 and keeps those at 100 and 200.
  generator.setUseStart(false);
  generator.setStart(50);
  EXPECT_EQ(pviIndices(), (std::vector<int>{1, 2}));
  RvDbProfile* writable = nullptr;
  ASSERT_EQ(acdbOpenObject(writable, designId, AcDb::kForWrite), Acad::eOk);
  // Hiding a PVI removes its label but does not renumber the others, so index 1 still means the
  // PVI at 100.
  writable->pviAt(2)->setVisibility(false);
  writable->close();
  EXPECT_EQ(pviIndices(), (std::vector<int>{1}));
}

TEST_F(ProfileLabelGenerateTest, TangentsAndCurves) {
  generator.setGeneratorType(Gen::kTangent);
  // A tangent is known by the PVI it leads to: index 1 is the stretch from 0 to 80 and index 2 the
  // one from 120 to 200. Index 0 has no tangent before it.
  EXPECT_EQ(pviIndices(), (std::vector<int>{1, 2}));
  generator.setGeneratorType(Gen::kCurveCrest);
  EXPECT_EQ(pviIndices(), (std::vector<int>{1}));
  // The range must hold the whole curve, 80 to 120.
  generator.setUseEnd(false);
  generator.setEnd(119);
  EXPECT_TRUE(pviIndices().empty());
  // The limit is inclusive: an end of exactly 120 keeps the curve that 119 cut off.
  generator.setEnd(120);
  EXPECT_EQ(pviIndices(), (std::vector<int>{1}));
  // The range still admits the curve, so the empty result comes from its shape: grades of +0.02
  // then -0.02 make a crest.
  generator.setGeneratorType(Gen::kCurveSag);
  EXPECT_TRUE(pviIndices().empty());
}

TEST_F(ProfileLabelGenerateTest, StationDataRowsTakeTheStyleTheirColumnNames) {
  // The storage and the style folders have to exist before styleRoot() can give a folder to open.
  rvstCheckDrawingStorage(&db);
  ASSERT_EQ(RvAgStyleManager().createDatabase(&db), 1);
  ASSERT_EQ(RvPfStyleManager().createDatabase(&db), 1);
  const AcDbObjectId sand = addGenerateStyle(RvPf::kStyleLabelStationData, u"Песок");
  RvDbTreeNode* folder = nullptr;
  ASSERT_EQ(acdbOpenObject(folder, RvPfStyleManager().styleRoot(RvPf::kStyleLabelStationData, &db), AcDb::kForWrite),
            Acad::eOk);
  // addGenerateStyle() only enters the style in the database. Rows find a style by its name in
  // this folder, so the style is filed here under the same text as the rows use.
  folder->setAt(u"Песок", sand, true);
  folder->close();
  RvDbProfile* writable = nullptr;
  ASSERT_EQ(acdbOpenObject(writable, designId, AcDb::kForWrite), Acad::eOk);
  auto* record = new RvRsProfileStationData();
  record->setName(u"Скважины");
  ASSERT_TRUE(record->columnAppend(u"Грунт", RvSt::kValueString, CString()));
  ASSERT_TRUE(record->columnAppend(u"Глубина", RvSt::kValueDouble, CString()));
  // Each row tests one case: 20 names a filed style, 40 names a style that does not exist, 60 is
  // hidden, and 250 lies beyond the view's end at 200.
  const struct {
    double station;
    const char16_t* soil;
    bool visible;
  } rows[] = {{20, u"Песок", true}, {40, u"Глина", true}, {60, u"Песок", false}, {250, u"Песок", true}};
  for (const auto& r : rows) {
    RvRsProfileStationDataValue* row = record->newValue();
    row->setStation(r.station);
    row->setValue(0, CString(r.soil));
    row->setVisibility(r.visible);
  }
  writable->stationDataSet().append(record);
  writable->close();
  generator.setGeneratorType(Gen::kStationData);
  generator.setStationDataName(u"Скважины");
  // The generator's own style: every visible row in the view.
  std::vector<ProfileLabelFeature> features = generator.labelFeatures(openDesign(), &view);
  closeProfile();
  ASSERT_EQ(features.size(), 2u);
  EXPECT_EQ(features[0].styleId, styleId);
  // The pointer is only compared with null, not followed, because the profile is already closed.
  ASSERT_NE(features[1].row, nullptr);
  // "#Грунт": each row with the style its text names; a row naming none gets no label.
  generator.setStyleId(addGenerateStyle(RvPf::kStyleLabelStationData, u"#Грунт"));
  features = generator.labelFeatures(openDesign(), &view);
  closeProfile();
  ASSERT_EQ(features.size(), 1u);
  EXPECT_EQ(features[0].styleId, sand);
  EXPECT_DOUBLE_EQ(features[0].station, 20.0);
  // A column of another kind leaves every row to the generator's style.
  const AcDbObjectId byDepth = addGenerateStyle(RvPf::kStyleLabelStationData, u"#Глубина");
  // The second column holds doubles, so its values are not read as style names, and rows 20 and 40
  // both keep this style.
  generator.setStyleId(byDepth);
  features = generator.labelFeatures(openDesign(), &view);
  closeProfile();
  ASSERT_EQ(features.size(), 2u);
  EXPECT_EQ(features[1].styleId, byDepth);
  // An unknown record labels nothing.
  generator.setStationDataName(u"Нет");
  // The style in use is still the visible one that labelled two rows above, so the empty result is
  // due to the record name alone.
  EXPECT_TRUE(stations().empty());
}

TEST_F(ProfileLabelGenerateTest, StartAndEndEvenOutsideTheView) {
  generator.setGeneratorType(Gen::kStartEnd);
  // The view now covers 50 to 150, which leaves both ends of the profile outside it.
  ASSERT_TRUE(view.setStationElevation(50, 90, 150, 110));
  expectStations(stations(), {0, 200}, "ends");
}

// An offset profile is labelled at the ends of the overlap between its offset range and its PVIs:
// the larger of the two starts and the smaller of the two ends. With PVIs from 0 to 200, the range
// 50 to 150 stays as it is, and -10 to 250 becomes 0 to 200.
TEST_F(ProfileLabelGenerateTest, OffsetProfileEndsAtItsOffsetRange) {
  RvDbProfile* writable = nullptr;
  ASSERT_EQ(acdbOpenObject(writable, designId, AcDb::kForWrite), Acad::eOk);
  writable->setProfileType(RvPf::kProfileOffset);
  writable->setOffsetRange(50, 150);
  writable->close();
  generator.setGeneratorType(Gen::kStartEnd);
  expectStations(stations(), {50, 150}, "inside the PVI range");
  ASSERT_EQ(acdbOpenObject(writable, designId, AcDb::kForWrite), Acad::eOk);
  writable->setOffsetRange(-10, 250);
  writable->close();
  expectStations(stations(), {0, 200}, "beyond the PVI range");
}

TEST_F(ProfileLabelGenerateTest, InvisibleGeneratorOrStyleLabelsNothing) {
  generator.setGeneratorType(Gen::kStartEnd);
  generator.setVisibility(false);
  EXPECT_TRUE(stations().empty());
  // Switched back on so that the next checks depend on the style alone.
  generator.setVisibility(true);
  generator.setStyleId(addGenerateStyle(RvPf::kStyleLabelPVI, u"Скрытый", false));
  EXPECT_TRUE(stations().empty());
  // A style that does not open labels nothing.
  generator.setStyleId(otherId);
  EXPECT_TRUE(stations().empty());
  // Kinds outside the list and minor marks on their own label nothing.
  generator.setStyleId(styleId);
  generator.setGeneratorType(Gen::kStationMinor);
  EXPECT_TRUE(stations().empty());
  generator.setGeneratorType(static_cast<Gen::GeneratorType>(40));
  EXPECT_TRUE(stations().empty());
}

TEST_F(ProfileLabelGenerateTest, StationMarksSkipTheEndsAndDrawMinorsWithTheirStyles) {
  RvDbProfile* writable = nullptr;
  ASSERT_EQ(acdbOpenObject(writable, designId, AcDb::kForWrite), Acad::eOk);
  writable->setAlignmentId(addAlignment(0.0, {{0, 0}, {300, 0}}));
  writable->close();
  generator.setGeneratorType(Gen::kStationMajor);
  const AcDbObjectId minorStyle = addGenerateStyle(RvPf::kStyleLabelStation, u"Малые");
  auto* minor = new Gen();
  minor->setGeneratorType(Gen::kStationMinor);
  // Multiples of 50 give 0, 50, 100, 150 and 200. The ends are skipped and 100 already has its
  // major mark, which leaves 50 and 150, listed after the major marks.
  minor->setStep(50);
  minor->setStyleId(minorStyle);
  minor->setVisibility(false);  // only the style's visibility counts
  generator.minorAppend(minor);
  // Without the alignment opened for the profile nothing is labelled.
  EXPECT_TRUE(stations().empty());
  // The opened alignment is held by RvMtProfile, not by this fixture, and TearDown() does not
  // close it, so the test pairs this call with closeAlignmentProfile().
  ASSERT_EQ(RvMtProfile::openAlignmentProfile(openDesign()), 1);
  // Passes the member directly: another openDesign() would close and reopen the profile for which
  // the alignment was just opened.
  std::vector<ProfileLabelFeature> features = generator.labelFeatures(design, &view);
  closeProfile();
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  // Major marks every 100: 0 and 200 are the profile's ends; minor marks at 50 and 150.
  ASSERT_EQ(features.size(), 3u);
  EXPECT_DOUBLE_EQ(features[0].station, 100.0);
  EXPECT_EQ(features[0].styleId, styleId);
  EXPECT_DOUBLE_EQ(features[1].station, 50.0);
  EXPECT_DOUBLE_EQ(features[2].station, 150.0);
  EXPECT_EQ(features[1].styleId, minorStyle);
}

// The drawing's context is its own and ends with it: the label style keeps no callback bound to it.
TEST_F(ProfileLabelGenerateTest, NothingOfTheDrawingStaysWithTheStyle) {
  generator.setGeneratorType(Gen::kPVI);
  RvGiDisplayList list;
  RvGiRecordingContext recorder(list);
  generator.generateLabels(recorder.worldDraw(), openDesign(), &view);
  closeProfile();
  // Proves that the style was really used for drawing; without this, the checks below would also
  // hold for a generator that drew nothing.
  EXPECT_FALSE(list.primitives().empty());
  RvDbLabelStyle* style = nullptr;
  ASSERT_EQ(acdbOpenObject(style, styleId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(style->featureData().featureGetValueFunc(), nullptr);
  EXPECT_EQ(style->featureData().valueCount(), 0);
  style->close();
}

TEST_F(ProfileLabelGenerateTest, PictureOfAViewWithStationPVITangentAndCrestLabels) {
  RvDbProfile* writable = nullptr;
  ASSERT_EQ(acdbOpenObject(writable, designId, AcDb::kForWrite), Acad::eOk);
  writable->setAlignmentId(addAlignment(0.0, {{0, 0}, {300, 0}}));
  writable->close();
  const struct {
    Gen::GeneratorType kind;
    RvPf::StyleType styleType;
  } kinds[] = {{Gen::kStationMajor, RvPf::kStyleLabelStation},
               {Gen::kPVI, RvPf::kStyleLabelPVI},
               {Gen::kTangent, RvPf::kStyleLabelTangent},
               {Gen::kCurveCrest, RvPf::kStyleLabelCurve}};
  RvGiDisplayList list;
  RvGiRecordingContext recorder(list);
  // One opening serves the whole loop. Only the station marks are known to need it, but the design
  // must stay open for every kind, hence the plain member in the call below.
  ASSERT_EQ(RvMtProfile::openAlignmentProfile(openDesign()), 1);
  size_t before = 0;
  for (const auto& k : kinds) {
    Gen g;
    g.setGeneratorType(k.kind);
    g.setStyleId(addGenerateStyle(k.styleType, u"Стандартный"));
    g.generateLabels(recorder.worldDraw(), design, &view);
    // The list is shared by the four kinds, so it has to grow with each of them; a check for a
    // non-empty list would let later kinds draw nothing unnoticed.
    EXPECT_GT(list.size(), before) << static_cast<int>(k.kind);
    before = list.size();
  }
  closeProfile();
  EXPECT_EQ(RvMtProfile::closeAlignmentProfile(), 1);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // The drawing itself is not compared with a reference: the test ends at the svg tag and a
  // successful write.
  EXPECT_TRUE(rvgiWriteSvg(list, u"profile-labels.svg"));
}

}  // namespace
