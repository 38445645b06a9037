// Where profile label anchors land in the view, which way labels turn, whether a station-data graph
// runs backwards, and the grips of PVI and tangent labels. The test view draws (s, e) at
// (0.5 s, 5 (e - 90)) and spans (0, 0)-(100, 100) in the drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "../model/ProfileEntityTestSupport.h"
#include "ProfileLabelFieldsTestSupport.h"
#include "RvDbProfileViewStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"

using rvpffieldtest::drawnAt;
using Gen = RvRsProfileGenerator;

namespace {

struct PlaceCase {
  unsigned number;
  double station;
  double elevation;
};

class ProfileLabelPlaceTest : public rvpffieldtest::ProfileLabelFieldsDrawingTest {
protected:
  // The anchor's drawing point; fails the test when it is not located.
  void expectAnchorAt(unsigned number, const AcGePoint2d& expected, const RvRsLabelEntity* component = nullptr) {
    SCOPED_TRACE(number);
    AcGePoint2d point(-1, -1);
    EXPECT_EQ(Gen::layout_FeatureGetLocation(&context, number, point, component), 1);
    EXPECT_NEAR(point.x, expected.x, 1e-9);
    EXPECT_NEAR(point.y, expected.y, 1e-9);
  }
  void expectAnchorsAt(std::initializer_list<PlaceCase> cases) {
    for (const PlaceCase& c : cases) expectAnchorAt(c.number, drawnAt(c.station, c.elevation));
  }
  void expectNoAnchor(std::initializer_list<unsigned> numbers, const RvRsLabelEntity* component = nullptr) {
    for (unsigned number : numbers) {
      AcGePoint2d point;
      EXPECT_EQ(Gen::layout_FeatureGetLocation(&context, number, point, component), 0) << number;
    }
  }
  // A view style of the direction and offset flag, entered in the drawing's view style folder.
  AcDbObjectId placeViewStyle(const char16_t* name, bool reversed, bool negateOffset) {
    auto* style = new RvDbProfileViewStyle;
    style->setGraphDirection(reversed ? RvPf::kGraphRightToLeft : RvPf::kGraphLeftToRight);
    style->setUseNegateOffset(negateOffset);
    return addStyle(u"View_Object_Styles", name, style);
  }
};

}  // namespace

TEST_F(ProfileLabelPlaceTest, PVIAnchors) {
  label(Gen::kPVI, 1);
  expectAnchorsAt(
      {{10, 100, 102}, {11, 100, 102}, {12, 100, rvpffieldtest::kViewTop}, {13, 100, rvpffieldtest::kViewBottom}});
  expectNoAnchor({14, 20, 40, 49, 9999});
  useOtherProfile(95.0);
  expectAnchorsAt({{14, 100, 95}});
}

TEST_F(ProfileLabelPlaceTest, SizeAnchorsFollowTheDimensionSetting) {
  // The PVI (100, 102) is drawn at (50, 60).
  const struct {
    Gen::DimensionType type;
    double value;
    AcGePoint2d expected;
  } cases[] = {{Gen::kDimensionAbove, 5.0, AcGePoint2d(50, 65)},
               {Gen::kDimensionBelow, 5.0, AcGePoint2d(50, 55)},
               {Gen::kDimensionAtElevation, 100.0, drawnAt(100, 100)},
               {Gen::kDimensionAbove, 0.0, AcGePoint2d(50, 60)}};
  for (const auto& c : cases) {
    generator.setDimensionType(c.type);
    generator.setDimensionValue(c.value);
    label(Gen::kPVI, 1);
    expectAnchorAt(11, c.expected);
    // Plain anchors do not move.
    expectAnchorAt(10, AcGePoint2d(50, 60));
  }
  EXPECT_EQ(drawnAt(100, 100).y, 50.0);
}

TEST_F(ProfileLabelPlaceTest, AnchorsOutsideTheViewAreWrittenButNotLocated) {
  ASSERT_TRUE(view.setEndElevation(101.0));
  label(Gen::kPVI, 1);
  AcGePoint2d point;
  EXPECT_EQ(Gen::layout_FeatureGetLocation(&context, 10, point, nullptr), 0);
  EXPECT_NEAR(point.x, 50.0, 1e-9);
  EXPECT_NEAR(point.y, 60.0, 1e-9);
  expectAnchorsAt({{13, 100, rvpffieldtest::kViewBottom}});
  // Without a generator or a view nothing is located.
  context.currentGenerator = nullptr;
  expectNoAnchor({13});
}

TEST_F(ProfileLabelPlaceTest, CurveAnchorsAndTheCrestExtremum) {
  label(Gen::kCurveCrest, 1);
  // The parabola runs from (80, 101.6) to (120, 101.6) over its top (100, 101.8).
  expectNoAnchor({11, 14});
  expectAnchorsAt({{10, 100, 102},
                   {12, 100, rvpffieldtest::kViewTop},
                   {40, 80, 101.6},
                   {41, 120, 101.6},
                   {49, 100, 101.8},
                   {42, 100, 101.8},
                   {47, 80, rvpffieldtest::kViewBottom},
                   {48, 120, rvpffieldtest::kViewBottom}});
  AcGePoint2d start;
  AcGePoint2d middle;
  AcGePoint2d end;
  ASSERT_EQ(Gen::layout_FeatureGetLocation(&context, 44, start, nullptr), 1);
  ASSERT_EQ(Gen::layout_FeatureGetLocation(&context, 45, middle, nullptr), 1);
  ASSERT_EQ(Gen::layout_FeatureGetLocation(&context, 46, end, nullptr), 1);
  EXPECT_NEAR(middle.x, (start.x + end.x) / 2, 1e-9);
  EXPECT_NEAR(middle.y, (start.y + end.y) / 2, 1e-9);
  // A PVI without a curve has no curve anchors.
  label(Gen::kCurveCrest, 0);
  expectNoAnchor({40, 41, 44, 47, 49});
  expectAnchorsAt({{10, 0, 100}});
}

TEST_F(ProfileLabelPlaceTest, ExtremumOfOneSignedGradesFallsOnACurveEnd) {
  // Grades +0.05 then +0.01 (a crest rising throughout): the higher end is the curve end (120, 102.2);
  // grades -0.05 then -0.01 (a sag falling throughout): the lower end is the curve end (120, 97.8).
  const struct {
    double middle;
    double last;
    double endElevation;
  } cases[] = {{105, 106, 105.2}, {95, 94, 94.8}};
  for (const auto& c : cases) {
    profile = rvpfentitytest::detachedProfile({{0, 100}, {100, c.middle}, {200, c.last}});
    ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, 40, 0));
    label(Gen::kCurveCrest, 1);
    expectAnchorsAt({{49, 120, c.endElevation}});
  }
}

TEST_F(ProfileLabelPlaceTest, SagExtremumOfTheInvertedProfile) {
  profile = rvpfentitytest::detachedProfile({{0, 100}, {100, 98}, {200, 100}});
  ASSERT_TRUE(profile->pviAt(1)->setCurveParabolic(RvRsProfilePVI::kByLengthProjection, 40, 0));
  label(Gen::kCurveSag, 1);
  expectAnchorsAt({{49, 100, 98.2}});
}

TEST_F(ProfileLabelPlaceTest, TangentAnchorsAndSizeLine) {
  label(Gen::kTangent, 1);
  // From (0, 100) to the curve start (80, 101.6); the size line at the upper end's 101.6.
  expectAnchorsAt({{30, 0, 100}, {31, 40, 100.8}, {32, 80, 101.6}, {33, 0, 101.6}, {34, 40, 101.6}, {35, 80, 101.6}});
  expectNoAnchor({10, 20, 40});
  // The falling tangent after the curve has its size line at its upper start.
  label(Gen::kTangent, 2);
  expectAnchorsAt({{30, 120, 101.6}, {32, 200, 100}, {33, 120, 101.6}, {35, 200, 101.6}});
  label(Gen::kTangent, 0);
  expectNoAnchor({30, 31, 32, 33, 34, 35});
}

TEST_F(ProfileLabelPlaceTest, StationAnchorsOfTheStationKinds) {
  const Gen::GeneratorType kinds[] = {Gen::kStationMajor, Gen::kHGP, Gen::kVGPNegative};
  for (Gen::GeneratorType kind : kinds) {
    label(kind, -1, 50.0);
    expectAnchorsAt({{20, 50, 101},
                     {50, 50, 101},
                     {160, 50, 101},
                     {21, 50, 101},
                     {22, 50, 90},
                     {54, 50, 90},
                     {53, 50, 110},
                     {162, 50, 110}});
    expectNoAnchor({52, 30});
  }
  // Off the profile there is no elevation to stand on.
  label(Gen::kStationMajor, -1, 250.0);
  expectNoAnchor({20});
  useOtherProfile(92.0);
  label(Gen::kVGPPositive, -1, 50.0);
  expectAnchorsAt({{52, 50, 92}});
}

TEST_F(ProfileLabelPlaceTest, StationDataAnchorsByRecordKind) {
  RvRsProfileStationData record;
  record.setUseElevation(true);
  record.setUseStartElevation(false);
  record.setUseEndElevation(false);
  record.columnAppend(u"Глубина", RvSt::kValueElevation, CString());
  record.columnAppend(u"Имя", RvSt::kValueString, CString());
  RvRsProfileStationDataValue* row = record.newValue();
  row->setStation(50.0);
  row->setElevation(95.0);
  row->setValue(0, 95.5);
  label(Gen::kStationData);
  context.currentStationDataRow = row;
  expectAnchorsAt({{60, 50, 101}, {61, 50, 101}, {62, 50, 110}, {63, 50, 90}, {140, 50, 95}});
  expectNoAnchor({64, 100, 141, 144, 148, 72, 142});
  // Anchors on a named column need a component naming an Elevation column.
  RvRsLabelEntityLine line;
  expectNoAnchor({73, 1100}, nullptr);
  expectNoAnchor({73, 1100}, &line);
  line.elevationSD() = CString(u"Имя");
  expectNoAnchor({73}, &line);
  line.elevationSD() = CString(u"Глубина");
  expectAnchorAt(73, drawnAt(50, 95.5), &line);
  // The depth 101 - 95.5 lies below the view: written, not located.
  AcGePoint2d depth;
  EXPECT_EQ(Gen::layout_FeatureGetLocation(&context, 1100, depth, &line), 0);
  EXPECT_NEAR(depth.y, drawnAt(50, 5.5).y, 1e-9);

  record.setIsValueRange(true);
  row->setStartStation(50.0);
  row->setEndStation(150.0);
  line.startElevationSD() = CString(u"Глубина");
  expectAnchorsAt({{64, 50, 101}, {100, 100, 101.8}, {68, 150, 101}, {141, 50, 95}, {143, 150, 95}});
  expectAnchorAt(75, drawnAt(50, 95.5), &line);
  expectNoAnchor({60, 140, 142, 146, 150, 77}, &line);
}

TEST_F(ProfileLabelPlaceTest, DirectionsByKind) {
  // The tangent into the middle PVI rises 1.6 over 80: drawn 8 over 40.
  label(Gen::kTangent, 1);
  AcGeVector2d direction(0, 0);
  EXPECT_EQ(Gen::layout_FeatureGetDirection(&context, direction), 1);
  EXPECT_NEAR(std::atan2(direction.y, direction.x), std::atan(0.2), 1e-12);
  EXPECT_NEAR(std::atan2(direction.y, direction.x), 0.1973956, 1e-7);
  EXPECT_NEAR(direction.length(), 1.0, 1e-12);
  for (Gen::GeneratorType kind : {Gen::kPVI, Gen::kCurveSag, Gen::kStationData}) {
    label(kind, 1);
    direction.set(3, 4);
    EXPECT_EQ(Gen::layout_FeatureGetDirection(&context, direction), 1);
    EXPECT_EQ(direction, AcGeVector2d::kXAxis);
  }
  for (Gen::GeneratorType kind : {Gen::kHGP, Gen::kVGPPositive, Gen::kWorkElevation}) {
    label(kind, 1, 50.0);
    direction.set(3, 4);
    EXPECT_EQ(Gen::layout_FeatureGetDirection(&context, direction), 1);
    EXPECT_EQ(direction, AcGeVector2d(3, 4));
  }
  // A station label follows the drawn profile over ±0.001 (from the station itself at the start).
  const struct {
    double station;
    double span;
    double grade;
  } cases[] = {{50.0, 0.002, 0.02}, {0.0, 0.001, 0.02}, {200.0, 0.001, -0.02}};
  for (const auto& c : cases) {
    label(Gen::kStationMinor, -1, c.station);
    EXPECT_EQ(Gen::layout_FeatureGetDirection(&context, direction), 1);
    EXPECT_NEAR(direction.x, 0.5 * c.span, 1e-12);
    EXPECT_NEAR(direction.y, 5.0 * c.grade * c.span, 1e-9);
  }
  label(Gen::kStartEnd, -1, 500.0);
  direction.set(3, 4);
  Gen::layout_FeatureGetDirection(&context, direction);
  EXPECT_EQ(direction, AcGeVector2d::kXAxis);
}

TEST_F(ProfileLabelPlaceTest, GraphReversedOnlyForStationDataWithNegatedOffsets) {
  const struct {
    const char16_t* name;
    bool reversed;
    bool negate;
    bool expected;
  } cases[] = {{u"А", true, true, true}, {u"Б", true, false, false}, {u"В", false, true, false}};
  for (const auto& c : cases) {
    view.setStyleId(placeViewStyle(c.name, c.reversed, c.negate));
    label(Gen::kStationData);
    bool reversed = !c.expected;
    EXPECT_EQ(Gen::layout_FeatureGetIsGraphReversed(&context, reversed), c.expected ? 1 : 0);
    EXPECT_EQ(reversed, c.expected);
  }
  view.setStyleId(placeViewStyle(u"Г", true, true));
  label(Gen::kPVI, 1);
  bool untouched = true;
  EXPECT_EQ(Gen::layout_FeatureGetIsGraphReversed(&context, untouched), 0);
  EXPECT_TRUE(untouched);
  // A style that does not open reads as a forward graph.
  view.setStyleId(db.layerTableId());
  label(Gen::kStationData);
  bool reversed = true;
  EXPECT_EQ(Gen::layout_FeatureGetIsGraphReversed(&context, reversed), 0);
  EXPECT_FALSE(reversed);
}

TEST_F(ProfileLabelPlaceTest, GripsOfPVILabelsByNumber) {
  generator.setGeneratorType(Gen::kPVI);
  const unsigned key = profile->pviAt(1)->number();
  const AcGePoint3d base(50, 60, 0);
  EXPECT_EQ(generator.gripPoint(key, 0.0, profile.get(), &view), base);
  // An unpinned record keeps the passed offset.
  EXPECT_TRUE(generator.moveGripPoint(key, 0.0, AcGeVector2d(3, 4), profile.get(), &view));
  ASSERT_NE(generator.overrideLabel(key), nullptr);
  EXPECT_EQ(generator.overrideLabel(key)->offset(), AcGeVector2d(3, 4));
  EXPECT_EQ(generator.gripPoint(key, 0.0, profile.get(), &view), AcGePoint3d(53, 64, 0));
  // A pinned record stores the base point plus the offset as its fixed position.
  RvRsLabel pinned;
  pinned.setIsPinned(true);
  generator.setOverrideLabel(key, pinned);
  EXPECT_TRUE(generator.moveGripPoint(key, 0.0, AcGeVector2d(1, 2), profile.get(), &view));
  EXPECT_EQ(generator.overrideLabel(key)->offset(), AcGeVector2d(51, 62));
  EXPECT_EQ(generator.gripPoint(key, 0.0, profile.get(), &view), AcGePoint3d(51, 62, 0));
  // A key naming no PVI: the origin, and nothing is stored.
  const unsigned missing = 999;
  EXPECT_EQ(generator.gripPoint(missing, 0.0, profile.get(), &view), AcGePoint3d::kOrigin);
  EXPECT_FALSE(generator.moveGripPoint(missing, 0.0, AcGeVector2d(1, 1), profile.get(), &view));
  EXPECT_EQ(generator.overrideLabel(missing), nullptr);
  EXPECT_FALSE(generator.moveGripPoint(key, 0.0, AcGeVector2d(1, 1), nullptr, &view));
}

TEST_F(ProfileLabelPlaceTest, GripsOfTangentAndOtherLabels) {
  generator.setGeneratorType(Gen::kTangent);
  const unsigned key = profile->pviAt(1)->number();
  // The middle of the tangent (0, 100)-(80, 101.6) is (40, 100.8).
  const AcGePoint2d middle = drawnAt(40, 100.8);
  const AcGePoint3d grip = generator.gripPoint(key, 0.0, profile.get(), &view);
  EXPECT_NEAR(grip.x, middle.x, 1e-9);
  EXPECT_NEAR(grip.y, middle.y, 1e-9);
  EXPECT_TRUE(generator.moveGripPoint(key, 0.0, AcGeVector2d(-2, 1), profile.get(), &view));
  const AcGePoint3d moved = generator.gripPoint(key, 0.0, profile.get(), &view);
  EXPECT_NEAR(moved.x, middle.x - 2, 1e-9);
  EXPECT_NEAR(moved.y, middle.y + 1, 1e-9);
  // Other kinds grip at the origin, moved by their record.
  RvRsProfileGenerator station;
  station.setGeneratorType(Gen::kStationMajor);
  EXPECT_EQ(station.gripPoint(key, 0.0, profile.get(), &view), AcGePoint3d::kOrigin);
  EXPECT_TRUE(station.moveGripPoint(key, 0.0, AcGeVector2d(7, 8), profile.get(), &view));
  EXPECT_EQ(station.gripPoint(key, 0.0, profile.get(), &view), AcGePoint3d(7, 8, 0));
}
