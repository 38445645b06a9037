// The marker rules that the assembly and point styles share: the base markers, the square and circle,
// the size types, rotation in the current UCS, host points and blocks; the assembly style's base line and
// title, and the point style's defaults.
#include <cmath>
#include <memory>

#include "../CorridorTestSupport.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvGiWorldDraw.h"
#include "RvStFeatureData.h"
#include "RvStLayoutBinding.h"
#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvobServices.h"

namespace {

using rvcrtest::CorridorDrawingTest;
using rvcrtest::expectPoint;

constexpr double kMarkerPi = 3.141592653589793;

// A style whose protected drawing steps the tests call directly.
class ProbedAssemblyStyle : public RvDbCorridorAssemblyStyle {
public:
  bool base(const AcGePoint3d& p, double r, AcGiWorldDraw* d) const { return drawBaseMarker(p, r, d); }
  bool additional(const AcGePoint3d& p, double r, AcGiWorldDraw* d) const { return drawAdditionalMarker(p, r, d); }
  bool pointWithLine(AcGiWorldDraw* d, const AcGePoint2d& p) const { return drawPointWithLine(d, nullptr, p, 0, 1); }
  void title(AcGiWorldDraw* d, const AcGePoint2d& anchor, double h, double v, const LayoutData& values) const {
    drawTitle(d, nullptr, anchor, h, v, values);
  }
  using RvDbCorridorAssemblyStyle::layout_FeatureGetValue;
};

void expectSegment(const RvGiPrimitive& prim, double x1, double y1, double x2, double y2) {
  ASSERT_EQ(prim.points.size(), 2u);
  expectPoint(prim.points[0], x1, y1);
  expectPoint(prim.points[1], x2, y2);
}

class CorridorMarker : public CorridorDrawingTest {
protected:
  // The style with size type 1 and size 0.8: half-sizes 0.4.
  void SetUp() override {
    CorridorDrawingTest::SetUp();
    style.setMarkerSizeType(RvCr::kSizeDrawingUnits);
    ASSERT_TRUE(style.setMarkerSize(0.8));
  }
  ProbedAssemblyStyle style;
  RvGiDisplayList list;
  RvGiRecordingContext context{list};
  const AcGePoint3d at{10, 5, 0};
};

TEST_F(CorridorMarker, CrossesSquareAndCircleOfSizePointEight) {
  style.setMarkerType(RvCr::kMarkerCross);
  ASSERT_TRUE(style.base(at, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  expectSegment(list[0], 10.8, 5, 9.2, 5);
  expectSegment(list[1], 10, 5.8, 10, 4.2);
  EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
  list.clear();

  style.setMarkerType(RvCr::kMarkerDiagonalCross);
  ASSERT_TRUE(style.base(at, kMarkerPi / 6, context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  // (0.8, 0) turned by 30 + 45 degrees.
  expectPoint(list[0].points[0], 10.207055, 5.772741);
  expectPoint(list[0].points[1], 9.792945, 4.227259);
  list.clear();

  style.setMarkerType(RvCr::kMarkerStroke);
  ASSERT_TRUE(style.base(at, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 1u);
  expectSegment(list[0], 10, 5, 10, 5.4);
  list.clear();

  style.setMarkerType(RvCr::kMarkerDot);
  ASSERT_TRUE(style.base(at, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 1u);
  expectSegment(list[0], 10, 5, 10, 5);
  list.clear();

  style.setAdditionalMarkerType(RvCr::kAdditionalSquare | RvCr::kAdditionalCircle);
  ASSERT_TRUE(style.additional(at, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(list[0].points.size(), 5u);
  expectPoint(list[0].points[0], 9.6, 4.6);
  expectPoint(list[0].points[2], 10.4, 5.4);
  expectPoint(list[0].points[4], 9.6, 4.6);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kCircle);
  EXPECT_NEAR(list[1].radius, 0.4, 1e-12);
  expectPoint(list[1].center, 10, 5);
}

// Unequal x and y scales: the corridor's diagonal cross is the upright one turned by π/4, arms 2a and 2b
// long. Size 2 scaled by (1, 3) gives a = 1 and b = 3: (2, 0) and (0, 6) turned by 45 degrees are (√2,
// √2) and (-3√2, 3√2) about the point. A size type without a size: the crosses, the square and the
// circle report it and draw nothing, the dot still draws.
TEST_F(CorridorMarker, DiagonalCrossOfUnequalScalesIsTheTurnedCrossAndAnUnknownSizeDrawsNoSymbol) {
  style.setMarkerType(RvCr::kMarkerDiagonalCross);
  style.setMarkerSizeType(RvCr::kSizeScaled);
  ASSERT_TRUE(style.setMarkerSize(2.0));
  style.setMarkerScale(1, 3, 1);
  ASSERT_TRUE(style.base(at, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  const double r = std::sqrt(2.0);
  expectSegment(list[0], 10 + r, 5 + r, 10 - r, 5 - r);
  expectSegment(list[1], 10 - 3 * r, 5 + 3 * r, 10 + 3 * r, 5 - 3 * r);
  list.clear();

  style.setMarkerSizeType(static_cast<RvCr::MarkerSizeType>(7));
  style.setAdditionalMarkerType(RvCr::kAdditionalSquare | RvCr::kAdditionalCircle);
  EXPECT_FALSE(style.base(at, 0.0, context.worldDraw()));
  EXPECT_FALSE(style.additional(at, 0.0, context.worldDraw()));
  EXPECT_EQ(list.size(), 0u);
  style.setMarkerType(RvCr::kMarkerDot);
  EXPECT_TRUE(style.base(at, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 1u);
  expectSegment(list[0], 10, 5, 10, 5);
}

TEST_F(CorridorMarker, BaseLineIsEightHalfHeightsLong) {
  ASSERT_TRUE(style.pointWithLine(context.worldDraw(), AcGePoint2d(10, 5)));
  // The diagonal cross, the circle, then the line from y + 1.6 to y - 1.6.
  ASSERT_EQ(list.size(), 4u);
  expectSegment(list[3], 10, 6.6, 10, 3.4);
  EXPECT_NEAR(list[3].points[0].distanceTo(list[3].points[1]), 3.2, 1e-12);

  // Size 0 draws no marker; the line is drawn with no length.
  list.clear();
  ASSERT_TRUE(style.setMarkerSize(0.0));
  EXPECT_FALSE(style.setMarkerSize(-1.0));
  ASSERT_TRUE(style.pointWithLine(context.worldDraw(), AcGePoint2d(10, 5)));
  ASSERT_EQ(list.size(), 1u);
  expectSegment(list[0], 10, 5, 10, 5);
}

TEST_F(CorridorMarker, SizeTypesGiveTheirHalfSizes) {
  ASSERT_TRUE(rvobSetOutputScale(50.0, &db));
  resbuf oldView{};
  acedGetVar(u"VIEWSIZE", &oldView);
  resbuf view{};
  view.restype = RTREAL;
  view.resval.rreal = 200.0;
  acedSetVar(u"VIEWSIZE", &view);
  style.setMarkerScale(2, 3, 1);
  style.setMarkerType(RvCr::kMarkerCross);
  struct Case {
    RvCr::MarkerSizeType type;
    double halfWidth, halfHeight;
  };
  const Case cases[] = {{RvCr::kSizeOutputScale, 20, 20},     // 0.8 * 50 / 2
                        {RvCr::kSizeDrawingUnits, 0.4, 0.4},  // 0.8 / 2
                        {RvCr::kSizeViewPercent, 0.4, 0.4},   // 200 / 100 * 0.8 * 0.5 / 2
                        {RvCr::kSizeScaled, 0.8, 1.2}};       // 0.8 * (2, 3) / 2
  for (const Case& c : cases) {
    list.clear();
    style.setMarkerSizeType(c.type);
    ASSERT_TRUE(style.base(at, 0.0, context.worldDraw())) << c.type;
    ASSERT_EQ(list.size(), 2u);
    expectSegment(list[0], 10 + 2 * c.halfWidth, 5, 10 - 2 * c.halfWidth, 5);
    expectSegment(list[1], 10, 5 + 2 * c.halfHeight, 10, 5 - 2 * c.halfHeight);
  }
  acedSetVar(u"VIEWSIZE", &oldView);
  ASSERT_TRUE(rvobSetOutputScale(1.0, &db));

  // A size type without a size draws no marker and no line.
  list.clear();
  style.setMarkerSizeType(static_cast<RvCr::MarkerSizeType>(7));
  EXPECT_FALSE(style.pointWithLine(context.worldDraw(), AcGePoint2d(10, 5)));
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(CorridorMarker, NothingIsDrawnWithoutAContext) {
  EXPECT_TRUE(style.base(at, 0.0, nullptr));
  EXPECT_TRUE(style.additional(at, 0.0, nullptr));
  RvDbCorridorPointStyle point;
  EXPECT_TRUE(point.drawPoint(nullptr, at));
}

// A new point style: a dot and a circle 0.02 of the output scale across.
TEST_F(CorridorMarker, NewPointStyleAtOutputScaleFifty) {
  ASSERT_TRUE(rvobSetOutputScale(50.0, &db));
  RvDbCorridorPointStyle point;
  ASSERT_TRUE(point.drawPoint(context.worldDraw(), AcGePoint3d(1, 2, 3)));
  ASSERT_TRUE(rvobSetOutputScale(1.0, &db));
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(list[0].points.size(), 2u);
  expectPoint(list[0].points[0], 1, 2, 3);
  expectPoint(list[0].points[1], 1, 2, 3);
  EXPECT_EQ(list[1].kind, RvGiPrimitive::kCircle);
  EXPECT_NEAR(list[1].radius, 0.5, 1e-12);
  expectPoint(list[1].center, 1, 2, 3);
  ASSERT_NE(point.display2dMarker(), nullptr);
  EXPECT_EQ(point.display2dMarker()->name(), CString(u"Точка"));
  EXPECT_EQ(point.display3dMarker()->name(), CString(u"Точка"));
}

TEST_F(CorridorMarker, BlockFormScalesTheBlockOnlyForSizeTypeThree) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbBlockTableRecord;
  record->setName(u"Знак точки");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, record), Acad::eOk);
  table->close();
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  ASSERT_EQ(record->appendAcDbEntity(line), Acad::eOk);
  line->close();
  record->close();

  RvDbCorridorPointStyle point;
  EXPECT_FALSE(point.setMarkerBlock(AcDbObjectId::kNull));
  point.setMarkerForm(RvCr::kFormBlock);
  EXPECT_TRUE(point.drawPoint(context.worldDraw(), at));
  EXPECT_EQ(list.size(), 0u);  // no block yet
  ASSERT_TRUE(point.setMarkerBlock(blockId));
  point.setMarkerScale(2, 3, 1);
  point.setMarkerSizeType(RvCr::kSizeScaled);
  ASSERT_TRUE(point.drawPoint(context.worldDraw(), at));
  ASSERT_EQ(list.size(), 1u);
  expectSegment(list[0], 10, 5, 12, 8);
  list.clear();
  point.setMarkerSizeType(RvCr::kSizeDrawingUnits);
  ASSERT_TRUE(point.drawPoint(context.worldDraw(), at));
  ASSERT_EQ(list.size(), 1u);
  expectSegment(list[0], 10, 5, 11, 6);

  // The product's own world draw takes the block's pieces over as entities.
  RvGiWorldDraw capture;
  ASSERT_TRUE(point.drawPoint(&capture, at));
  EXPECT_EQ(capture.numEntities(), 1);
  AcArray<void*> entities;
  capture.entityArray(entities);
  for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
}

TEST_F(CorridorMarker, HostPointFormDrawsAtThePoint) {
  style.setMarkerForm(RvCr::kFormPoint);
  ASSERT_TRUE(style.pointWithLine(context.worldDraw(), AcGePoint2d(10, 5)));
  ASSERT_GE(list.size(), 2u);
  AcGePoint3d low, high;
  ASSERT_TRUE(list.extents(low, high));
  EXPECT_NEAR(low.x, 10, 1e-6);
  EXPECT_NEAR(high.x, 10, 1e-6);
}

// The UCS belongs to a document: the test makes its own.
TEST_F(CorridorMarker, UcsRotationTurnsTheMarkerWithTheUcs) {
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  AcGeMatrix3d ucs;
  ucs.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  ASSERT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  style.setMarkerType(RvCr::kMarkerStroke);
  ASSERT_TRUE(style.setMarkerRotationType(RvCr::kRotationCurrentUcs));
  ASSERT_TRUE(style.pointWithLine(context.worldDraw(), AcGePoint2d(10, 5)));
  acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
  acDocManager->closeDocument(doc);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  // The stroke up (0, 0.4) turned by 90 degrees points along -x.
  ASSERT_GE(list.size(), 1u);
  expectSegment(list[0], 10, 5, 9.6, 5);
}

TEST_F(CorridorMarker, TitleTakesTheAssemblysValuesOnlyWhileItIsComposed) {
  style.setTitleContent(u"<[Название констуркции(CP)]> / <[Количество смещений(CP)]>");
  style.setTitleOffsetX(1.0);
  style.title(context.worldDraw(), AcGePoint2d(100, 50), 2.0, 5.0, {true, u"Дорога", u"Две полосы", 3});
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[0].text, u"Дорога / 3");
  EXPECT_NEAR(list[0].height, 1.5, 1e-12);  // 0.3 times the vertical factor 5
  // Outside a title the callback gives nothing: the assembly may be closed.
  COleVariant value(u"старое");
  EXPECT_EQ(ProbedAssemblyStyle::layout_FeatureGetValue(nullptr, u"Название констуркции", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"старое"));
  RvStFeatureData data;
  style.connectToTitleData(data);
  EXPECT_EQ(data.valueCount(), 3);
  EXPECT_NE(data.valueAt(u"Описание констуркции"), nullptr);
  EXPECT_EQ(data.featureGetValueFunc(), &ProbedAssemblyStyle::layout_FeatureGetValue);
  EXPECT_EQ(data.featureGetValueFunc()(u"Название констуркции", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"старое"));
  // Bound to the values of a title, the callback answers them.
  const RvDbCorridorAssemblyStyle::LayoutData values{true, u"A", u"B", 2};
  EXPECT_EQ(ProbedAssemblyStyle::layout_FeatureGetValue(&values, u"Неизвестное", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"старое"));
  EXPECT_EQ(ProbedAssemblyStyle::layout_FeatureGetValue(&values, u"Описание констуркции", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"B"));
  {
    const RvStLayoutBinding bound(data, values);
    EXPECT_EQ(data.featureGetValueFunc()(u"Название констуркции", value, nullptr), 1);
    EXPECT_EQ(CString(value.bstrVal), CString(u"A"));
  }
  // Values that are not a title's being composed answer nothing.
  const RvDbCorridorAssemblyStyle::LayoutData idle{false, u"A", u"B", 2};
  EXPECT_EQ(ProbedAssemblyStyle::layout_FeatureGetValue(&idle, u"Описание констуркции", value, nullptr), 1);
  EXPECT_EQ(CString(value.bstrVal), CString(u"A"));
}

// In a view of scales 2 and 5 the title's offsets grow by 2 across and 5 up, its height by 5; the
// product's own world draw takes the text whole.
TEST_F(CorridorMarker, TitleOffsetsAndHeightFollowTheFactors) {
  style.setTitleOffsetX(1.0);
  const RvDbCorridorAssemblyStyle::LayoutData road{true, u"Дорога", CString(), 2};
  RvGiWorldDraw capture;
  style.title(&capture, AcGePoint2d(100, 50), 2.0, 5.0, road);
  AcArray<void*> entities;
  capture.entityArray(entities);
  ASSERT_EQ(entities.length(), 1);
  std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(entities[0]));
  // One line, its box centred over (102, 57.5) and standing on it.
  auto* text = AcDbText::cast(entity.get());
  ASSERT_NE(text, nullptr);
  EXPECT_NEAR(text->height(), 1.5, 1e-12);
  AcDbExtents box;
  ASSERT_EQ(text->getGeomExtents(box), Acad::eOk);
  EXPECT_NEAR((box.minPoint().x + box.maxPoint().x) / 2, 102, 1e-6);
  EXPECT_NEAR(box.minPoint().y, 57.5, 1e-6);
  // Without its component shown nothing is drawn.
  style.displayTitleText(&capture)->setVisible(false);
  style.title(&capture, AcGePoint2d(100, 50), 1.0, 1.0, road);
  EXPECT_EQ(capture.numEntities(), 0);
}

}  // namespace
