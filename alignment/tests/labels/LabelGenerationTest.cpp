// Generated alignment labels: where each generator kind places its labels, which style and number a
// major station gets (kilometre labels included), the minor marks, the values the callbacks answer and
// the drawing that leaves the draw context reset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "../AlignmentTestSupport.h"
#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvGiWorldDraw.h"
#include "RvRsAlignmentGenerator.h"
#include "RvMtAlignment.h"
#include "RvRsLabelEntityText.h"
#include "afxdisp.h"
#include "dbmain.h"
#include "dbobjptr.h"
#include "dbpl.h"

namespace rvaglabelgen {
using Generator = RvRsAlignmentGenerator;
using Labels = std::vector<Generator::GeneratedLabel>;
constexpr double kTol = 1e-5;

class LabelGeneration : public rvagtest::StyledAlignmentTest {
protected:
  void SetUp() override {
    rvagtest::StyledAlignmentTest::SetUp();
    stationStyle = addLabelStyle(true);
    kilometreStyle = addLabelStyle(true);
    minorStyle = addLabelStyle(true);
  }
  void TearDown() override {
    if (mOpen != nullptr) mOpen->close();
    rvagtest::StyledAlignmentTest::TearDown();
  }

  AcDbObjectId addLabelStyle(bool visible) {
    auto* style = new RvDbLabelStyle();
    style->visibility() = visible;
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    style->close();
    return id;
  }

  // The alignment of the plan, kept open for write until the test ends.
  RvDbAlignment* openAlignment(const RvRsAlignmentPlan& plan) {
    const AcDbObjectId id = addAlignment(plan);
    EXPECT_EQ(acdbOpenObject(mOpen, id, AcDb::kForWrite), Acad::eOk);
    return mOpen;
  }
  RvDbAlignment* straightAlignment(double length) {
    RvRsAlignmentPlan plan;
    rvagtest::setPolylinePlan(plan, {AcGePoint2d(0.0, 0.0), AcGePoint2d(length, 0.0)});
    return openAlignment(plan);
  }

  // A generator of the type in the alignment's label set, over its own range from..to (the flags off:
  // the own start and end apply instead of the alignment's).
  Generator* addGenerator(RvDbAlignment* alignment, Generator::GeneratorType type, double from, double to) {
    Generator* g = alignment->labelSet().append(type, stationStyle);
    g->setUseStart(false);
    g->setStart(from);
    g->setUseEnd(false);
    g->setEnd(to);
    return g;
  }

  AcDbObjectId stationStyle;
  AcDbObjectId kilometreStyle;
  AcDbObjectId minorStyle;

private:
  RvDbAlignment* mOpen = nullptr;
};

std::vector<double> lengthsOf(const Labels& labels) {
  std::vector<double> lengths;
  for (const auto& label : labels) lengths.push_back(label.values.length);
  return lengths;
}

void expectLengths(const Labels& labels, const std::vector<double>& expected) {
  const std::vector<double> got = lengthsOf(labels);
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], kTol) << i;
}

TEST_F(LabelGeneration, MajorStationsWithKilometreRatioTenUseTheKilometreStyleAtEveryTenthStation) {
  RvDbAlignment* alignment = straightAlignment(3150.0);
  Generator* g = addGenerator(alignment, Generator::kStation, 0.0, 3150.0);
  g->setUseKilometreStyle(true);
  g->setKilometreStyle(kilometreStyle);
  g->setKilometreRatio(10);
  const Labels labels = g->generatedLabels(alignment);
  // Whole stations every 100 from 100 to 3100; the start and the end carry no major label.
  std::vector<double> expected;
  for (int n = 1; n <= 31; ++n) expected.push_back(100.0 * n);
  expectLengths(labels, expected);
  for (size_t i = 0; i < labels.size(); ++i) {
    const int count = int(i) + 1;
    const bool kilometre = count % 10 == 0;
    EXPECT_EQ(labels[i].kilometre, kilometre) << count;
    EXPECT_EQ(labels[i].styleId, kilometre ? kilometreStyle : stationStyle) << count;
    EXPECT_EQ(labels[i].values.kilometreNumber, count / 10) << count;
  }
  EXPECT_EQ(labels[9].values.kilometreNumber, 1);
  EXPECT_EQ(labels[14].values.kilometreNumber, 1);  // count 15: number 1 in the generator's style
  EXPECT_EQ(labels[19].values.kilometreNumber, 2);
  EXPECT_EQ(labels[29].values.kilometreNumber, 3);
}

TEST_F(LabelGeneration, AKilometreRatioOfZeroOrLessGivesNoKilometreLabelsOrNumbers) {
  RvDbAlignment* alignment = straightAlignment(1250.0);
  Generator* g = addGenerator(alignment, Generator::kStation, 0.0, 1250.0);
  g->setUseKilometreStyle(true);
  g->setKilometreStyle(kilometreStyle);
  for (int ratio : {0, -1, -10}) {
    SCOPED_TRACE(ratio);
    g->setKilometreRatio(ratio);
    const Labels labels = g->generatedLabels(alignment);
    ASSERT_EQ(labels.size(), 12u);
    for (const auto& label : labels) {
      EXPECT_FALSE(label.kilometre);
      EXPECT_EQ(label.styleId, stationStyle);
      EXPECT_EQ(label.values.kilometreNumber, 0);
    }
  }
}

TEST_F(LabelGeneration, MinorMarksFollowTheirStepInsideTheMajorRangeAndAStepOfZeroGivesNone) {
  RvDbAlignment* alignment = straightAlignment(450.0);
  Generator* g = addGenerator(alignment, Generator::kStation, 0.0, 250.0);
  auto* minor = new Generator();
  minor->setGeneratorType(Generator::kStationMinor);
  minor->setStyleId(minorStyle);
  minor->setUseStart(true);
  minor->setUseEnd(true);
  minor->setStep(0.0);
  g->minorAppend(minor);
  expectLengths(g->generatedLabels(alignment), {100.0, 200.0});

  minor->setStep(20.0);
  const Labels labels = g->generatedLabels(alignment);
  // Majors first, then the marks between whole stations up to the major generator's end 250.
  expectLengths(labels, {100.0, 200.0, 20.0, 40.0, 60.0, 80.0, 120.0, 140.0, 160.0, 180.0, 220.0, 240.0});
  for (size_t i = 2; i < labels.size(); ++i) EXPECT_EQ(labels[i].styleId, minorStyle);

  minor->setVisibility(false);
  expectLengths(g->generatedLabels(alignment), {100.0, 200.0});
}

TEST_F(LabelGeneration, StartAndEndDrawTwoLabelsAndKeepTheirMarkersOutsideTheRange) {
  RvDbAlignment* alignment = straightAlignment(450.0);
  Generator* g = addGenerator(alignment, Generator::kStartEnd, 0.0, 450.0);
  Labels labels = g->generatedLabels(alignment);
  expectLengths(labels, {0.0, 450.0});
  EXPECT_TRUE(labels[0].showLabel && labels[1].showLabel);
  EXPECT_TRUE(labels[1].markerPoint.isEqualTo(AcGePoint3d(450.0, 0.0, 0.0)));
  g->setEnd(300.0);
  labels = g->generatedLabels(alignment);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_TRUE(labels[0].showLabel);
  EXPECT_FALSE(labels[1].showLabel);
}

TEST_F(LabelGeneration, GeometryPointsLieWhereTheElementsMeetAndStyleCasesPickByTheKindsAround) {
  // The R 50 corner: the arc runs from 100 - T to 100 - T + R * pi / 3, T = 50 tan 30°.
  RvDbAlignment* alignment = openAlignment(rvagtest::cornerPlanR50());
  const double tangent = 50.0 * std::tan(M_PI / 6.0);
  const double arcStart = 100.0 - tangent;
  const double arcEnd = arcStart + 50.0 * M_PI / 3.0;
  Generator* g = addGenerator(alignment, Generator::kHGP, 0.0, 1000.0);
  expectLengths(g->generatedLabels(alignment), {arcStart, arcEnd});

  g->setUseStyleCaseHGP(true);
  g->setStyleIdHGPTangentCurve(kilometreStyle);
  g->setStyleIdHGPCurveTangent(minorStyle);
  Labels labels = g->generatedLabels(alignment);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].styleId, kilometreStyle);
  EXPECT_EQ(labels[1].styleId, minorStyle);
  // A missing case style skips its point.
  g->setStyleIdHGPCurveTangent(AcDbObjectId::kNull);
  expectLengths(g->generatedLabels(alignment), {arcStart});
}

struct PICase {
  const char* name;
  RvRsAlignmentPlan (*plan)();
  double turnDegrees;
  double radius;
  double tangent;
  double chord;
  double domer;
  double bisectrix;
  double shift;
};

class LabelGenerationPI : public LabelGeneration, public ::testing::WithParamInterface<PICase> {};

TEST_P(LabelGenerationPI, APILabelCarriesTheRunValuesOfTheCorner) {
  const PICase& c = GetParam();
  RvDbAlignment* alignment = openAlignment(c.plan());
  alignment->setStartNumberPI(1);
  Generator* g = addGenerator(alignment, Generator::kPI, 0.0, 1000.0);
  const Labels labels = g->generatedLabels(alignment);
  ASSERT_EQ(labels.size(), 1u);
  const Generator::LayoutData& v = labels[0].values;
  EXPECT_EQ(v.piNumber, 1);
  EXPECT_NEAR(v.piTurnAngle, c.turnDegrees * M_PI / 180.0, 1e-9);
  EXPECT_EQ(v.piTurnLeft, 1);
  EXPECT_NEAR(std::fabs(v.piRadius), c.radius, kTol);
  EXPECT_NEAR(v.piTangentIn, c.tangent, 1e-4);
  EXPECT_NEAR(v.piTangentOut, c.tangent, 1e-4);
  EXPECT_NEAR(v.piChord, c.chord, 1e-4);
  EXPECT_NEAR(v.piDomer, c.domer, 1e-4);
  EXPECT_NEAR(v.piCurvature, 1.0 / v.piRadius, 1e-12);
  EXPECT_NEAR(v.piBisectrix, c.bisectrix, 1e-4);
  EXPECT_NEAR(v.piShift, c.shift, 1e-4);
  EXPECT_TRUE(labels[0].markerPoint.isEqualTo(AcGePoint3d(v.piPoint.x, v.piPoint.y, 0.0)));
}

// A start number near the largest int: the PI numbers count up from it and stop at the largest.
TEST_F(LabelGeneration, PINumbersFromTheLargestStartStopThere) {
  AcDbPolyline polyline;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(200, 100), AcGePoint2d(300, 100)})
    polyline.addVertexAt(polyline.numVerts(), p);
  RvMtAlignment mt;
  for (int vertex : {1, 2}) {
    RvMtAlignment::VertexSmooth record;
    record.vertex = vertex;
    record.curveRadius = 30;
    record.useCurve = 1;
    mt.getVertexes().append(record);
  }
  ASSERT_EQ(mt.setPolyline(polyline), 1);
  RvDbAlignment* alignment = openAlignment(mt.plan());
  constexpr int kLargest = std::numeric_limits<int>::max();
  for (const auto& [start, numbers] :
       {std::pair{kLargest - 1, std::vector<int>{kLargest - 1, kLargest}},
        std::pair{kLargest, std::vector<int>{kLargest, kLargest}}, std::pair{-1, std::vector<int>{-1, 0}}}) {
    SCOPED_TRACE(start);
    alignment->setStartNumberPI(start);
    Generator* g = addGenerator(alignment, Generator::kPI, 0.0, 1000.0);
    const Labels labels = g->generatedLabels(alignment);
    ASSERT_EQ(labels.size(), numbers.size());
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i].values.piNumber, numbers[i]);
  }
}

// R 50 corner: T = 50 tan 30° = 28.86751, L = 50 pi / 3, chord = 2 R sin 30° = 50, domer = 2T - L,
// bisectrix R (1 / cos 30° - 1) and no shift (the arc is the one tangent to both lines).
// Spiral corner (40°, R 300, spirals 60): tangent, chord and domer worked out by hand; the spirals move
// the arc in by p = Ls² / 24R - Ls⁴ / 2688R³, so bisectrix (R + p) / cos 20° - R and shift p / cos 20°.
INSTANTIATE_TEST_SUITE_P(Corners, LabelGenerationPI,
                         ::testing::Values(PICase{"r50", &rvagtest::cornerPlanR50, 60.0, 50.0, 28.8675135, 50.0,
                                                  5.3751485, 7.7350269, 0.0},
                                           PICase{"spirals", &rvagtest::spiralCornerPlan, 40.0, 300.0, 139.36299,
                                                  261.91675, 9.28648, 19.78523, 0.53190}),
                         [](const ::testing::TestParamInfo<PICase>& info) { return std::string(info.param.name); });

TEST_F(LabelGeneration, APIOfTwoSpiralsAndACurveAnswersTheValuesOfEachOfItsElements) {
  RvDbAlignment* alignment = openAlignment(rvagtest::spiralCornerPlan());
  Generator* g = addGenerator(alignment, Generator::kPI, 0.0, 1000.0);
  const Labels labels = g->generatedLabels(alignment);
  ASSERT_EQ(labels.size(), 1u);
  Generator::LayoutData context = labels[0].values;
  context.alignment = alignment;
  struct Expected {
    const ACHAR* name;
    double value;
  };
  // Spirals of 60 and a curve of R 300 whose arc turns by 40° less the two spiral angles 60 / 600.
  const Expected cases[] = {{u"Клотоида 1 - Длина", 60.0},
                            {u"Клотоида 2 - Длина", 60.0},
                            {u"Кривая - Радиус", 300.0},
                            {u"Кривая - Длина", 300.0 * (40.0 * M_PI / 180.0 - 0.2)},
                            {u"ВУ - Радиус", 300.0}};
  for (const Expected& c : cases) {
    COleVariant value;
    ASSERT_EQ(Generator::layout_FeatureGetValuePI(&context, c.name, value, nullptr), 1) << CStringA(c.name).GetString();
    EXPECT_NEAR(std::fabs(value.dblVal), c.value, 1e-6) << CStringA(c.name).GetString();
  }
  // Without a first spiral its values have none.
  context.piSpiral1 = nullptr;
  COleVariant none;
  EXPECT_EQ(Generator::layout_FeatureGetValuePI(&context, u"Клотоида 1 - Длина", none, nullptr), 0);
}

// Profile answers of a test profile: geometry points, extrema and two PVIs, one between whole
// stations and one on a whole station.
bool testProfileVGP(AcDbObject*, AcArray<double>& stations) {
  stations = AcArray<double>();
  for (double s : {50.0, 120.0, 400.0}) stations.append(s);
  return true;
}
bool testProfileExtrema(AcDbObject*, AcArray<double>& stations) {
  stations = AcArray<double>();
  stations.append(75.0);
  return true;
}
bool testProfilePVI(AcDbObject*, AcArray<double>& station, AcArray<double>& elevation, AcArray<double>& gradeIn,
                    AcArray<double>& gradeOut, AcArray<double>& gradeChange, AcArray<double>& tangentBefore,
                    AcArray<double>& tangentAfter, AcArray<double>& profileElevation, AcArray<double>& curveRadius,
                    AcArray<double>& curveLength, AcArray<double>& curveAngle, AcArray<double>& curveDegree,
                    AcArray<double>& curveTangent, AcArray<double>& chord, AcArray<double>& middleOrdinate,
                    AcArray<double>& external, AcArray<AcGePoint2d>*, AcArray<AcGePoint2d>*) {
  const double stations[2] = {150.0, 200.0};
  const double grades[2][2] = {{0.02, -0.01}, {-0.01, -0.01}};
  for (int i = 0; i < 2; ++i) {
    station.append(stations[i]);
    elevation.append(10.0 + i);
    gradeIn.append(grades[i][0]);
    gradeOut.append(grades[i][1]);
    gradeChange.append(grades[i][1] - grades[i][0]);
    for (AcArray<double>* list : {&tangentBefore, &tangentAfter, &profileElevation, &curveRadius, &curveLength,
                                  &curveAngle, &curveDegree, &curveTangent, &chord, &middleOrdinate, &external}) {
      list->append(1.0);
    }
  }
  return true;
}

class LabelGenerationProfiles : public LabelGeneration {
protected:
  void SetUp() override {
    LabelGeneration::SetUp();
    RvAgObjectsApp* app = rvagObjectsApp();
    ASSERT_NE(app, nullptr);
    mVGP = app->profileDataVGPFunc;
    mExtremum = app->profileDataExtremumFunc;
    mPVI = app->profileDataPVIFunc;
    rvagSetAlignmentGetProfileDataVGPFunc(&testProfileVGP);
    rvagSetAlignmentGetProfileDataExtremumFunc(&testProfileExtrema);
    rvagSetAlignmentGetProfileDataPVIFunc(&testProfilePVI);
    profile = rvagtest::addLinked(db, u"Профиль");
  }
  void TearDown() override {
    rvagSetAlignmentGetProfileDataVGPFunc(mVGP);
    rvagSetAlignmentGetProfileDataExtremumFunc(mExtremum);
    rvagSetAlignmentGetProfileDataPVIFunc(mPVI);
    LabelGeneration::TearDown();
  }
  AcDbObjectId profile;

private:
  RvAgProfileStationsFunc mVGP = nullptr;
  RvAgProfileStationsFunc mExtremum = nullptr;
  RvAgProfilePVIFunc mPVI = nullptr;
};

TEST_F(LabelGenerationProfiles, ProfilePointsAreLabelledInsideTheRangeAndOnlyWithAProfile) {
  RvDbAlignment* alignment = straightAlignment(450.0);
  Generator* vgp = addGenerator(alignment, Generator::kProfileVGP, 0.0, 300.0);
  Generator* extrema = addGenerator(alignment, Generator::kProfileExtremum, 0.0, 300.0);
  EXPECT_TRUE(vgp->generatedLabels(alignment).empty());
  EXPECT_TRUE(extrema->generatedLabels(alignment).empty());
  vgp->setProfile1(profile);
  extrema->setProfile1(profile);
  expectLengths(vgp->generatedLabels(alignment), {50.0, 120.0});
  expectLengths(extrema->generatedLabels(alignment), {75.0});
  // Through the second profile alone the geometry points are the same.
  vgp->setProfile1(AcDbObjectId::kNull);
  vgp->setProfile2(profile);
  expectLengths(vgp->generatedLabels(alignment), {50.0, 120.0});
}

TEST_F(LabelGenerationProfiles, APVIBetweenWholeStationsHasItsDistancesAndOneOnAStationHasNone) {
  RvDbAlignment* alignment = straightAlignment(450.0);
  Generator* g = addGenerator(alignment, Generator::kProfilePVI, 0.0, 450.0);
  g->setProfile1(profile);
  Labels labels = g->generatedLabels(alignment);
  expectLengths(labels, {150.0, 200.0});
  EXPECT_DOUBLE_EQ(labels[0].values.pviDistancePrevious, 50.0);
  EXPECT_DOUBLE_EQ(labels[0].values.pviDistanceNext, 50.0);
  EXPECT_EQ(labels[1].values.pviDistancePrevious, Generator::kNoValue);
  EXPECT_EQ(labels[1].values.pviDistanceNext, Generator::kNoValue);
  EXPECT_EQ(labels[0].markerStyleId, g->markerStyleId());
  // Style cases: rising then falling is entry 3 * 1 + 2, falling then falling 3 * 2 + 2; no markers.
  g->setUseStyleCasePVI(true);
  g->setStyleIdPVIUphillDownhill(kilometreStyle);
  g->setMarkerStyleId(minorStyle);
  labels = g->generatedLabels(alignment);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].styleId, kilometreStyle);
  EXPECT_TRUE(labels[0].markerStyleId.isNull());
}

TEST_F(LabelGeneration, AnInvisibleGeneratorOrStyleAndAMinorTypeAloneGenerateNothing) {
  RvDbAlignment* alignment = straightAlignment(450.0);
  Generator* g = addGenerator(alignment, Generator::kStation, 0.0, 450.0);
  ASSERT_EQ(g->generatedLabels(alignment).size(), 4u);
  g->setVisibility(false);
  EXPECT_TRUE(g->generatedLabels(alignment).empty());
  g->setVisibility(true);
  g->setStyleId(addLabelStyle(false));
  EXPECT_TRUE(g->generatedLabels(alignment).empty());
  Generator minor;
  minor.setGeneratorType(Generator::kStationMinor);
  minor.setStyleId(stationStyle);
  minor.setUseEnd(true);
  EXPECT_TRUE(minor.generatedLabels(alignment).empty());
}

TEST_F(LabelGeneration, CallbacksAnswerFromTheDrawContextAndNothingWithoutAnAlignment) {
  RvDbAlignment* alignment = straightAlignment(450.0);
  Generator::LayoutData context;
  COleVariant value;
  AcGePoint2d point(1.0, 2.0);
  EXPECT_EQ(Generator::layout_FeatureGetValue(&context, u"Номер километра", value, nullptr), 0);
  EXPECT_EQ(Generator::layout_FeatureGetLocation(&context, 10, point, nullptr), 0);
  // Callbacks bound to no context answer as without an alignment.
  EXPECT_EQ(Generator::layout_FeatureGetValue(nullptr, u"Номер километра", value, nullptr), 0);
  EXPECT_EQ(Generator::layout_FeatureGetValuePI(nullptr, u"ВУ - Номер", value, nullptr), 0);
  EXPECT_EQ(Generator::layout_FeatureGetLocation(nullptr, 10, point, nullptr), 0);

  context.alignment = alignment;
  context.length = 120.0;
  context.kilometreNumber = 7;
  ASSERT_EQ(Generator::layout_FeatureGetValue(&context, u"Номер километра", value, nullptr), 1);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 7);
  ASSERT_EQ(Generator::layout_FeatureGetLocation(&context, 10, point, nullptr), 1);
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(120.0, 0.0)));
  // An unknown name answers success and leaves the value as it was.
  const COleVariant untouched(LONG(5));
  value = untouched;
  EXPECT_EQ(Generator::layout_FeatureGetValue(&context, u"Нет такого поля", value, nullptr), 1);
  EXPECT_EQ(value.lVal, 5);
  // No profile: no profile values.
  EXPECT_EQ(Generator::layout_FeatureGetValue(&context, u"Название Профиля 1", value, nullptr), 0);
  // A PI without a curve has no radius, while its tangent has a value.
  context.piTangent = 12.0;
  context.piTangentIn = 12.0;
  EXPECT_EQ(Generator::layout_FeatureGetValuePI(&context, u"ВУ - Радиус", value, nullptr), 0);
  ASSERT_EQ(Generator::layout_FeatureGetValuePI(&context, u"ВУ - Входной тангенс", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 12.0);
}

TEST_F(LabelGeneration, DrawingTheLabelsLeavesNothingBoundToTheDrawContext) {
  RvDbAlignment* alignment = straightAlignment(450.0);
  Generator* g = addGenerator(alignment, Generator::kStation, 0.0, 450.0);
  // The style's text shows the station number of each label.
  {
    AcDbObjectPointer<RvDbLabelStyle> style(stationStyle, AcDb::kForWrite);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    auto* text = new RvRsLabelEntityText(nullptr);
    text->contents() = CString(u"<[Номер километра(CP)]>");
    ASSERT_TRUE(style->layout().append(text));
  }
  RvGiWorldDraw draw;
  g->generateLabels(&draw, alignment);
  AcArray<void*> entities;
  draw.entityArray(entities);
  EXPECT_GT(entities.length(), 0);
  for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  // The label style is disconnected: no callback is left bound to the ended draw.
  {
    AcDbObjectPointer<RvDbLabelStyle> style(stationStyle, AcDb::kForRead);
    ASSERT_EQ(style.openStatus(), Acad::eOk);
    EXPECT_FALSE(style->layout().featureData().featureGetValueFunc());
    EXPECT_EQ(style->layout().featureData().valueCount(), 0);
  }
  // An invisible generator draws nothing.
  g->setVisibility(false);
  RvGiWorldDraw hidden;
  g->generateLabels(&hidden, alignment);
  EXPECT_EQ(hidden.numEntities(), 0);
}
}  // namespace rvaglabelgen
