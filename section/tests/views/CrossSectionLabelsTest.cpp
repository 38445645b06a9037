// Labels of cross sections in section views: the offsets of major and minor labels, which positions a
// generator labels (view range, ground, own limits, visibility, steps that are not positive), and the
// values, locations and direction its label styles read.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "RvDbCrossSection.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionView.h"
#include "RvRsCrossSectionGenerator.h"
#include "RvRsCrossSectionPoint.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "SectionViewTestSupport.h"
#include "afxdisp.h"
#include "dbobjptr.h"

namespace {

using Gen = RvRsCrossSectionGenerator;

std::vector<double> range(double from, double to, double step) {
  std::vector<double> out;
  for (double v = from; v <= to + 1e-9; v += step) out.push_back(v);
  return out;
}

void expectOffsets(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-12) << i;
}

TEST(CrossSectionLabelOffsets, MajorsExtendedAndMinorsAcrossASection) {
  const std::vector<double> majors = Gen::majorOffsets(-25.0, 37.0, 10.0);
  expectOffsets(majors, {-20, -10, 0, 10, 20, 30});
  const std::vector<double> extended = Gen::extendedMajorOffsets(majors, -25.0, 37.0, 10.0);
  expectOffsets(extended, range(-30, 40, 10));
  std::vector<double> minors;
  Gen::appendMinorOffsets(extended, 2.0, minors);
  // Pair by pair away from 0, stopping before the next major.
  expectOffsets(minors, {-22, -24, -26, -28, -12, -14, -16, -18, -2, -4, -6, -8, 2,  4,
                         6,   8,   12,  14,  16,  18,  22,  24,  26, 28, 32, 34, 36, 38});
  // A second minor generator appends its own to the list of the first.
  Gen::appendMinorOffsets({0, 10}, 5.0, minors);
  EXPECT_EQ(minors.size(), 29u);
  EXPECT_EQ(minors.back(), 5.0);
}

TEST(CrossSectionLabelOffsets, EndsWithinTheToleranceAreLabelled) {
  expectOffsets(Gen::majorOffsets(-9.99999999999, 5.0, 10.0), {-9.99999999999, 0});
  expectOffsets(Gen::majorOffsets(-10.0, 19.99999999999, 10.0), {-10, 0, 10, 19.99999999999});
  expectOffsets(Gen::majorOffsets(1e-11, 25.0, 10.0), {1e-11, 10, 20});
}

TEST(CrossSectionLabelOffsets, AStepThatIsNotPositiveGivesNothing) {
  for (const double step : {0.0, -10.0, std::nan(""), HUGE_VAL}) {
    EXPECT_TRUE(Gen::majorOffsets(-25.0, 37.0, step).empty()) << step;
    EXPECT_TRUE(Gen::extendedMajorOffsets({0.0}, -25.0, 37.0, step).empty()) << step;
    std::vector<double> minors;
    Gen::appendMinorOffsets({-10.0, 0.0, 10.0}, step, minors);
    EXPECT_TRUE(minors.empty()) << step;
  }
}

TEST(CrossSectionLabelOffsets, ASectionWithinOneStepUsesTheMultiplesAroundIt) {
  const std::vector<double> majors = Gen::majorOffsets(3.0, 7.0, 10.0);
  EXPECT_TRUE(majors.empty());
  const std::vector<double> extended = Gen::extendedMajorOffsets(majors, 3.0, 7.0, 10.0);
  expectOffsets(extended, {0, 10});
  std::vector<double> minors;
  Gen::appendMinorOffsets(extended, 2.0, minors);
  expectOffsets(minors, {2, 4, 6, 8});
}

class CrossSectionLabels : public rvscviewtest::ViewDrawingTest {
protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    sectionId = addSection({AcGePoint2d(-25, 100), AcGePoint2d(0, 102), AcGePoint2d(0, 104), AcGePoint2d(37, 101)});
    viewId = addView(AcGePoint3d(0, 0, 0));
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    ASSERT_TRUE(view->setOffsetElevation(-20.0, 20.0, 90.0, 110.0));
    styleId = addLabelStyle(true);
    hiddenStyleId = addLabelStyle(false);
  }
  AcDbObjectId addLabelStyle(bool visible) {
    auto* style = new RvDbLabelStyle;
    style->visibility().setValue(visible);
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    style->close();
    return id;
  }
  // The labels the generator draws of the section in the view.
  int labels(Gen& generator) {
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    return generator.generateLabels(nullptr, section.object(), line.object(), view.object());
  }
  Gen majorWithMinor(double step, double minorStep) {
    Gen major;
    major.setGeneratorType(Gen::kOffsetMajor);
    major.setStyleId(styleId);
    major.setStep(step);
    auto* minor = new Gen;
    minor->setGeneratorType(Gen::kOffsetMinor);
    minor->setStyleId(styleId);
    minor->setStep(minorStep);
    major.minorAppend(minor);
    return major;
  }
  AcDbObjectId sectionId, viewId, styleId, hiddenStyleId;
};

TEST_F(CrossSectionLabels, OffsetLabelsWithinTheViewWhereTheSectionHasGround) {
  // Majors -20..20 in the view (5), minors between them in the view (16).
  Gen generator = majorWithMinor(10.0, 2.0);
  EXPECT_EQ(labels(generator), 5 + 16);
  // Under a hidden major style the minors are still placed between the majors.
  generator.setStyleId(hiddenStyleId);
  EXPECT_EQ(labels(generator), 16);
  Gen zero = majorWithMinor(0.0, 2.0);
  EXPECT_EQ(labels(zero), 0);
  Gen zeroMinor = majorWithMinor(10.0, 0.0);
  EXPECT_EQ(labels(zeroMinor), 5);
  generator.setVisibility(false);
  EXPECT_EQ(labels(generator), 0);
  Gen minorAlone;
  minorAlone.setGeneratorType(Gen::kOffsetMinor);
  minorAlone.setStyleId(styleId);
  EXPECT_EQ(labels(minorAlone), 0);
  // Nothing of a generation stays behind: a style connected outside one answers no section and no
  // generator.
  RvDbLabelStyle outside;
  generator.connectToLabelStyle(&outside);
  COleVariant value;
  AcGePoint2d at;
  EXPECT_EQ(outside.featureData().getValue(u"Смещение точки", value, nullptr), 0);
  EXPECT_EQ(outside.featureData().getLocation(20, at, nullptr), 0);
}

TEST_F(CrossSectionLabels, BreakPointAndSegmentLabelsKeepTheirLimits) {
  {
    AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
    section->pointAt(1)->setVisibility(false);
  }
  Gen points;
  points.setGeneratorType(Gen::kBreakPoints);
  points.setStyleId(styleId);
  // -25 and 37 lie outside the view, the point at (0, 102) is hidden.
  EXPECT_EQ(labels(points), 1);
  Gen segments;
  segments.setGeneratorType(Gen::kSegments);
  segments.setStyleId(styleId);
  EXPECT_EQ(labels(segments), 3);  // every point, the view range not applied
  segments.setUseStart(false);
  segments.setStart(0.0);
  EXPECT_EQ(labels(segments), 2);  // middles at -12.5, 0 and 18.5
  points.setUseEnd(false);
  points.setEnd(-1.0);
  EXPECT_EQ(labels(points), 0);
  segments.setStyleId(hiddenStyleId);
  EXPECT_EQ(labels(segments), 0);
}

TEST_F(CrossSectionLabels, LabelsAsEntitiesHideTheGenerators) {
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForWrite);
  section->labelSet().append(Gen::kBreakPoints, styleId);
  section->labelSet().append(Gen::kSegments, styleId);
  AcArray<void*> entities;
  ASSERT_TRUE(section->modelLabels(entities, 1));
  for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  for (int g = 0; g < section->labelSet().count(); ++g) EXPECT_FALSE(section->labelSet().at(g)->visibility()) << g;
}

TEST_F(CrossSectionLabels, ValuesAndLocationsOfTheCurrentLabel) {
  AcDbObjectPointer<RvDbCrossSection> section(sectionId, AcDb::kForRead);
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  Gen segments;
  segments.setGeneratorType(Gen::kSegments);
  RvDbLabelStyle style;
  Gen::LayoutData context;
  segments.connectToLabelStyle(&style);
  std::optional<RvStLayoutBinding> bound;
  bound.emplace(style.layout(), context);
  RvStFeatureData& data = style.featureData();
  EXPECT_EQ(data.valueCount(), 13);
  EXPECT_EQ(data.locationCount(), 12);
  context.section = section.object();
  context.view = view.object();
  context.sampleLine = line.object();
  context.generator = &segments;
  COleVariant value;
  // A vertical step has no grade; a sloping one has its rise over its run.
  context.segmentStart = AcGePoint2d(0, 102);
  context.segmentEnd = AcGePoint2d(0, 104);
  EXPECT_EQ(data.getValue(u"Уклон", value, nullptr), 0);
  EXPECT_EQ(data.getValue(u"Длина уклона", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 2.0);
  context.segmentStart = AcGePoint2d(0, 104);
  context.segmentEnd = AcGePoint2d(37, 101);
  ASSERT_EQ(data.getValue(u"Уклон", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, -3.0 / 37.0, 1e-12);
  ASSERT_EQ(data.getValue(u"Изменение отметки", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, 3.0, 1e-9);
  ASSERT_EQ(data.getValue(u"Длина горизонтальной проекции", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 37.0);
  // A name the section does not publish counts as answered and leaves the value as it was; without a
  // section nothing is answered.
  value = COleVariant(u"прежнее");
  EXPECT_EQ(data.getValue(u"Нет такого", value, nullptr), 1);
  EXPECT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(CString(value.bstrVal), CString(u"прежнее"));
  context.section = nullptr;
  EXPECT_EQ(data.getValue(u"Нет такого", value, nullptr), 0);
  EXPECT_EQ(data.getValue(u"Длина уклона", value, nullptr), 0);
  context.section = section.object();
  // The segment's direction in the drawing and its middle at the section's highest elevation.
  AcGeVector2d direction;
  EXPECT_EQ(data.getFeatureDirection(direction, 0), 1);
  const AcGePoint3d a = view->transToAcad(0, 104), b = view->transToAcad(37, 101);
  EXPECT_NEAR(direction.x, (b.x - a.x) / a.distanceTo(b), 1e-12);
  context.highest = 104.0;
  AcGePoint2d point;
  data.getLocation(34, point, nullptr);
  const AcGePoint3d top = view->transToAcad(18.5, 104.0);
  EXPECT_NEAR(point.x, top.x, 1e-9);
  EXPECT_NEAR(point.y, top.y, 1e-9);

  // A dimension location at elevation 100 with the dimension type "at elevation".
  Gen offsets;
  offsets.setGeneratorType(Gen::kOffsetMajor);
  offsets.setDimensionType(Gen::kDimensionAtElevation);
  offsets.setDimensionValue(100.0);
  bound.reset();
  offsets.connectToLabelStyle(&style);
  bound.emplace(style.layout(), context);
  context.generator = &offsets;
  context.offsetPosition = AcGePoint2d(10.0, 101.0);
  EXPECT_EQ(data.getLocation(100, point, nullptr), 1);
  const AcGePoint3d anchored = view->transToAcad(10.0, 100.0);
  EXPECT_NEAR(point.y, anchored.y, 1e-9);
  data.getLocation(22, point, nullptr);
  EXPECT_NEAR(point.y, view->transToAcad(10.0, 90.0).y, 1e-9);
  ASSERT_EQ(data.getValue(u"Смещение точки", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 10.0);
  // Point values need the current point of a break-point label.
  EXPECT_EQ(data.getValue(u"Код точки", value, nullptr), 0);
  Gen::disconnectFromLabelStyle(&style);
  EXPECT_EQ(style.featureData().valueCount(), 0);
}

}  // namespace
