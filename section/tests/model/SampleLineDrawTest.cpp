// The plan drawing of a sample line through its style's components and its plan label with the values
// of the line.
#include <gtest/gtest.h>

#include <optional>

#include "../SectionTestSupport.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLine.h"
#include "RvDbSampleLineStyle.h"
#include "RvRsSamplePoint.h"
#include "RvStFeatureData.h"
#include "acedads.h"
#include "afxdisp.h"
#include "dbobjptr.h"
#include "girecord.h"

namespace {

// The straight alignment along X with a line at station 50 reaching 10 m left and 20 m right: its
// vertices run from (50, 10) to (50, -20).
class SampleLineDraw : public rvsctest::SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    alignmentId = rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 50.0, 1.5707963267948966, 10.0, 20.0, u"Линия");
    auto* style = new RvDbSampleLineStyle;
    ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
    style->close();
  }
  // What the line draws; its answer in `drawn`.
  RvGiDisplayList drawLine(bool* drawn = nullptr) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
    const bool answer = line->worldDraw(context.worldDraw()) == Adesk::kTrue;
    if (drawn != nullptr) *drawn = answer;
    return list;
  }
  void setStyles(const AcDbObjectId& style, const AcDbObjectId& label) {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setStyleId(style);
    line->setLabelStyleId(label);
  }
  AcDbObjectId labelStyle(bool visible) {
    auto* style = new RvDbLabelStyle;
    style->visibility().setValue(visible);
    AcDbObjectId id;
    EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
    style->close();
    return id;
  }
  AcDbObjectId alignmentId, rootId, lineId, styleId;
};

TEST_F(SampleLineDraw, TheComponentsOfTheStyle) {
  bool drawn = true;
  // Without a style nothing is drawn.
  EXPECT_EQ(drawLine(&drawn).size(), 0u);
  EXPECT_FALSE(drawn);
  setStyles(styleId, AcDbObjectId());
  RvGiDisplayList list = drawLine(&drawn);
  EXPECT_TRUE(drawn);
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].kind, RvGiPrimitive::kPolyline);
  ASSERT_EQ(list[0].points.size(), 2u);
  EXPECT_TRUE(list[0].points.front().isEqualTo(AcGePoint3d(50, 10, 0)));
  EXPECT_TRUE(list[0].points.back().isEqualTo(AcGePoint3d(50, -20, 0)));
  // The source points: circles of radius 1 at the valid points only.
  {
    AcDbObjectPointer<RvDbSampleLineStyle> style(styleId, AcDb::kForWrite);
    style->displayStyle2dAt(RvDbSampleLineStyle::kLine)->setVisible(false);
    style->displayStyle2dAt(RvDbSampleLineStyle::kPoint)->setVisible(true);
  }
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    ASSERT_NE(line->samplePointAppend(-5.0, 12.0), nullptr);
  }
  list = drawLine();
  int circles = 0;
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kCircle) continue;
    ++circles;
    EXPECT_NEAR(p.radius, 1.0, 1e-12);
  }
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  int valid = 0;
  for (int i = 0; i < line->countSamplePoint(); ++i) valid += line->samplePointAt(i)->isValid() ? 1 : 0;
  EXPECT_EQ(circles, valid);
}

TEST_F(SampleLineDraw, AnInvalidLineDrawsNothing) {
  setStyles(styleId, AcDbObjectId());
  {
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setStation(5000.0);
    line->updateLine();
    ASSERT_FALSE(line->isValid());
  }
  bool drawn = true;
  EXPECT_EQ(drawLine(&drawn).size(), 0u);
  EXPECT_FALSE(drawn);
}

// The label machinery is asked only for a label style that is shown, in a plan view.
TEST_F(SampleLineDraw, NoLabelForAHiddenStyleOrOutsidePlanView) {
  setStyles(styleId, labelStyle(false));
  const size_t plain = drawLine().size();
  EXPECT_EQ(plain, 1u);
  resbuf turned{};
  turned.restype = RT3DPOINT;
  turned.resval.rpoint[0] = turned.resval.rpoint[1] = turned.resval.rpoint[2] = 1.0;
  setStyles(styleId, labelStyle(true));
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &turned), RTNORM);
  // In a turned view the 3D components are all hidden: nothing, and no label.
  EXPECT_EQ(drawLine().size(), 0u);
  resbuf down{};
  down.restype = RT3DPOINT;
  down.resval.rpoint[2] = 1.0;
  ASSERT_EQ(acedSetVar(u"VIEWDIR", &down), RTNORM);
}

TEST_F(SampleLineDraw, LabelValuesAndLocations) {
  RvStFeatureData data;
  RvDbSampleLine::connectToLabelStyleDataLine(data);
  ASSERT_EQ(data.valueCount(), 6);
  EXPECT_EQ(data.valueAt(2)->name(), CString(u"Пикет линии сечения"));
  ASSERT_EQ(data.locationCount(), 3);
  EXPECT_EQ(data.locationNumber(1), 11u);
  COleVariant value;
  EXPECT_EQ(RvDbSampleLine::layout_FeatureGetValue(nullptr, u"Длина линии сечения", value, nullptr), 0);
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  RvDbSampleLine::LabelDrawContext context{line.object()};
  ASSERT_EQ(RvDbSampleLine::layout_FeatureGetValue(&context, u"Длина линии сечения", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, 30.0, 1e-9);
  ASSERT_EQ(RvDbSampleLine::layout_FeatureGetValue(&context, u"Левое смещение", value, nullptr), 1);
  EXPECT_NEAR(value.dblVal, -10.0, 1e-9);
  ASSERT_EQ(RvDbSampleLine::layout_FeatureGetValue(&context, u"Пикет линии сечения", value, nullptr), 1);
  EXPECT_EQ(value.vt, VT_BSTR);
  EXPECT_EQ(RvDbSampleLine::layout_FeatureGetValue(&context, u"Неизвестное", value, nullptr), 0);
  AcGePoint2d at;
  ASSERT_EQ(RvDbSampleLine::layout_FeatureGetLocation(&context, 10, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(50, 10)));
  ASSERT_EQ(RvDbSampleLine::layout_FeatureGetLocation(&context, 11, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(50, 0)));
  AcGeVector2d direction;
  ASSERT_EQ(RvDbSampleLine::layout_FeatureGetDirection(&context, direction), 1);
  EXPECT_TRUE(direction.isEqualTo(line->middleDirection()));
  EXPECT_EQ(RvDbSampleLine::layout_FeatureGetLocation(&context, 13, at, nullptr), 0);
  ASSERT_EQ(RvDbSampleLine::layout_FeatureGetDirection(&context, direction), 1);
  EXPECT_EQ(direction, AcGeVector2d::kXAxis);
}

}  // namespace
