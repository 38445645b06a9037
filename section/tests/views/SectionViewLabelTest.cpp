// The section view label entity: values, locations and direction of both kinds as a label style reads
// them while the label is drawn in its view, no values outside the grid, the vocabularies by the style's
// node, erase and unerase against the view's list, filing, and the converter of its placements.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "RvCmColor.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLineStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelLayout.h"
#include "RvDbSectionViewLabel.h"
#include "RvDbTreeNode.h"
#include "RvStFeatureData.h"
#include "SectionViewTestSupport.h"
#include "afxdisp.h"
#include "dbobjptr.h"

namespace {

using SvLabelEntity = RvDbSectionViewLabel;

// Opens the protected connection to a label style for the test.
class ConnectingLabel : public RvDbSectionViewLabel {
public:
  using RvDbSectionViewLabel::RvDbSectionViewLabel;
  void connect(RvDbLabelStyle* style) { connectToLabelStyle(style); }
};

// A view at (100, 200) over offsets -10 to 20 and elevations -10 to 110, scales 10, over a ground from
// (-5, 101) to (15, 103) and a level design at 102.5.
class SectionViewLabelTest : public rvscviewtest::ViewDrawingTest {
protected:
  void SetUp() override {
    ViewDrawingTest::SetUp();
    addSection({AcGePoint2d(-5, 101), AcGePoint2d(15, 103)});
    addSection({AcGePoint2d(0, 102.5), AcGePoint2d(10, 102.5)}, true);
    viewId = addView(AcGePoint3d(100, 200, 0));
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    view->setOffsetDynamic(false);
    ASSERT_TRUE(view->setOffsetElevation(-10, 20, -10, 110));
    auto* style = new RvDbLabelStyle;
    ASSERT_EQ(db.addAcDbObject(labelStyleId, style), Acad::eOk);
    style->close();
  }
  void TearDown() override {
    endDraw();
    ViewDrawingTest::TearDown();
  }
  // Publishes the label as drawn in the view (open for read until endDraw).
  void beginDraw(SvLabelEntity& label) {
    endDraw();
    ASSERT_EQ(acdbOpenObject(openView, viewId, AcDb::kForRead), Acad::eOk);
    label.initLabelDraw(nullptr, openView);
    drawn = &label;
  }
  void endDraw() {
    drawn = nullptr;
    if (openView != nullptr) openView->close();
    openView = nullptr;
  }
  // The drawing context of the label being drawn, to which its style's callbacks are bound.
  const SvLabelEntity::LayoutData* context() const { return drawn != nullptr ? &drawn->layout_data : nullptr; }
  // A value of the label being drawn; empty when it gives none.
  std::optional<double> svLabelNumber(const CString& name) const {
    COleVariant value;
    if (SvLabelEntity::layout_FeatureGetValue(context(), name, value, nullptr) == 0) return std::nullopt;
    return value.dblVal;
  }
  // A label appended to model space and listed in the view; its id.
  AcDbObjectId addListedLabel(SvLabelEntity* label) {
    const AcDbObjectId id = rvsctest::appendEntity(db, label);
    {
      AcDbObjectPointer<SvLabelEntity> added(id, AcDb::kForRead);
      EXPECT_EQ(added.openStatus(), Acad::eOk);
      if (added.openStatus() == Acad::eOk) { EXPECT_TRUE(added->appendStyleReferences()); }
    }
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    EXPECT_EQ(view.openStatus(), Acad::eOk);
    if (view.openStatus() == Acad::eOk) view->labelSet().append(id);
    return id;
  }
  AcDbObjectIdArray listedLabels() {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead, true);
    return view.openStatus() == Acad::eOk ? view->labelSet().getLabelsArray() : AcDbObjectIdArray();
  }
  static Acad::ErrorStatus eraseObject(const AcDbObjectId& id, bool erasing) {
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus opened = acdbOpenObject(object, id, AcDb::kForWrite, true);
    if (opened != Acad::eOk) return opened;
    const Acad::ErrorStatus es = object->erase(erasing);
    object->close();
    return es;
  }

  AcDbObjectId viewId, labelStyleId;
  RvDbSectionView* openView = nullptr;
  SvLabelEntity* drawn = nullptr;
};

// Grade -1/10 over a run of 10 (no rounding settings in the drawing): the slope length is sqrt(101).
TEST_F(SectionViewLabelTest, GradeValuesLocationsAndDirection) {
  SvLabelEntity label(viewId, AcGePoint2d(-5, 100), AcGePoint2d(5, 99), AcDbObjectId::kNull);
  EXPECT_EQ(label.type(), SvLabelEntity::kTypeGrade);
  EXPECT_EQ(label.middleOE(), AcGePoint2d(0, 99.5));
  beginDraw(label);
  ASSERT_EQ(context()->label, &label);
  EXPECT_NEAR(*svLabelNumber(u"Уклон между Точкой 1 и Точкой 2"), -0.1, 1e-12);
  EXPECT_NEAR(*svLabelNumber(u"Длина горизонтальной проекции"), 10.0, 1e-12);
  EXPECT_NEAR(*svLabelNumber(u"Длина уклона"), 10.049876, 1e-6);
  EXPECT_EQ(svLabelNumber(u"Смещение Точки 1"), -5.0);
  EXPECT_EQ(svLabelNumber(u"Отметка Точки 2"), 99.0);
  EXPECT_NEAR(*svLabelNumber(u"Разность отметок Точка 1 - Точка 2"), 1.0, 1e-12);
  EXPECT_EQ(svLabelNumber(u"Смещение точки вставки"), std::nullopt);
  // Drawing points: position + (offset x 10, (elevation + 10) x 10).
  AcGePoint2d at;
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 62, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(50, 1300)));
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 64, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(150, 1290)));
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 63, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(100, 1295)));
  // The anchor: half-way along the segment.
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 67, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(100, 1295)));
  // An undeclared code gives no point and leaves it alone.
  at = AcGePoint2d(7, 7);
  EXPECT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 99, at, nullptr), 0);
  EXPECT_EQ(at, AcGePoint2d(7, 7));
  AcGeVector2d direction;
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetDirection(context(), direction), 1);
  EXPECT_NEAR(direction.x, 100 / std::hypot(100.0, 10.0), 1e-12);
  EXPECT_NEAR(direction.y, -10 / std::hypot(100.0, 10.0), 1e-12);
  // Swapped, the values follow the new order.
  label.swap();
  EXPECT_EQ(svLabelNumber(u"Смещение Точки 1"), 5.0);
  EXPECT_NEAR(*svLabelNumber(u"Длина горизонтальной проекции"), -10.0, 1e-12);
  label.endLabelDraw(nullptr, nullptr);
  EXPECT_EQ(context()->view, nullptr);
  EXPECT_EQ(context()->label, nullptr);
}

TEST_F(SectionViewLabelTest, TwoPointsAtOneOffsetHaveNoGrade) {
  SvLabelEntity label(viewId, AcGePoint2d(0, 0), AcGePoint2d(0, 1), AcDbObjectId::kNull);
  beginDraw(label);
  ASSERT_NE(context()->view, nullptr);
  EXPECT_EQ(svLabelNumber(u"Уклон между Точкой 1 и Точкой 2"), std::nullopt);
  EXPECT_EQ(svLabelNumber(u"Длина горизонтальной проекции"), 0.0);
  EXPECT_EQ(svLabelNumber(u"Длина уклона"), 1.0);
}

// The drawing context is the label's own: a copy made or assigned while the label draws has none and leaves
// the drawn label's context as it is, while the placement and names come across.
TEST_F(SectionViewLabelTest, CopiesTakeNoDrawingContext) {
  SvLabelEntity drawnLabel(viewId, AcDbObjectId::kNull, AcGePoint2d(5, 104), AcDbObjectId::kNull);
  drawnLabel.setSectionName1(u"Земля");
  beginDraw(drawnLabel);
  ASSERT_EQ(drawnLabel.layout_data.label, &drawnLabel);
  const SvLabelEntity copy(drawnLabel);
  SvLabelEntity assigned;
  assigned = drawnLabel;
  for (const SvLabelEntity* other : {&copy, static_cast<const SvLabelEntity*>(&assigned)}) {
    EXPECT_EQ(other->layout_data.view, nullptr);
    EXPECT_EQ(other->layout_data.label, nullptr);
    EXPECT_EQ(other->type(), SvLabelEntity::kTypeOffsetElevation);
    EXPECT_EQ(other->sectionName1(), CString(u"Земля"));
    EXPECT_DOUBLE_EQ(other->placement().offset(), 5.0);
    EXPECT_DOUBLE_EQ(other->placement().elevation(), 104.0);
  }
  // Assigning to the drawn label keeps the context it is drawn with.
  drawnLabel = copy;
  EXPECT_EQ(drawnLabel.layout_data.label, &drawnLabel);
  EXPECT_EQ(drawnLabel.layout_data.view, openView);
  drawnLabel.endLabelDraw(nullptr, nullptr);
  EXPECT_EQ(drawnLabel.layout_data.view, nullptr);
  EXPECT_EQ(drawnLabel.layout_data.label, nullptr);
}

// A label drawn while another is being drawn (a label of the view drawn from within the draw of the
// first): each style answers for its own label, before, during and after the inner draw.
TEST_F(SectionViewLabelTest, ALabelDrawnWithinAnotherReadsItsOwn) {
  SvLabelEntity outer(viewId, AcDbObjectId::kNull, AcGePoint2d(5, 104), AcDbObjectId::kNull);
  SvLabelEntity inner(viewId, AcDbObjectId::kNull, AcGePoint2d(-3, 50), AcDbObjectId::kNull);
  RvStFeatureData outerData, innerData;
  SvLabelEntity::connectToLabelStyleDataOffsetElevation(outerData, &outer.layout_data);
  SvLabelEntity::connectToLabelStyleDataOffsetElevation(innerData, &inner.layout_data);
  const auto offsetOf = [](const RvStFeatureData& data) -> std::optional<double> {
    COleVariant value;
    if (data.getValue(u"Смещение точки вставки", value, nullptr) == 0) return std::nullopt;
    return value.dblVal;
  };
  beginDraw(outer);
  EXPECT_EQ(offsetOf(outerData), 5.0);
  EXPECT_EQ(offsetOf(innerData), std::nullopt);
  inner.initLabelDraw(nullptr, openView);
  EXPECT_EQ(offsetOf(outerData), 5.0);
  EXPECT_EQ(offsetOf(innerData), -3.0);
  // Drawing points: position + (offset x 10, (elevation + 10) x 10).
  AcGePoint2d at;
  ASSERT_EQ(outerData.getLocation(60, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(150, 1340)));
  ASSERT_EQ(innerData.getLocation(60, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(70, 800)));
  inner.endLabelDraw(nullptr, nullptr);
  EXPECT_EQ(offsetOf(outerData), 5.0);
  EXPECT_EQ(offsetOf(innerData), std::nullopt);
  outer.endLabelDraw(nullptr, nullptr);
  EXPECT_EQ(offsetOf(outerData), std::nullopt);
}

TEST_F(SectionViewLabelTest, OffsetElevationValuesReadTheSections) {
  SvLabelEntity label(viewId, AcDbObjectId::kNull, AcGePoint2d(5, 104), AcDbObjectId::kNull);
  EXPECT_EQ(label.type(), SvLabelEntity::kTypeOffsetElevation);
  label.setSectionName1(u"Земля");
  label.setSectionName2(u"Проект");
  beginDraw(label);
  EXPECT_EQ(svLabelNumber(u"Смещение точки вставки"), 5.0);
  EXPECT_EQ(svLabelNumber(u"Отметка точки вставки"), 104.0);
  EXPECT_NEAR(*svLabelNumber(u"Отметка Сечения 1"), 102.0, 1e-9);
  EXPECT_NEAR(*svLabelNumber(u"Отметка Сечения 2"), 102.5, 1e-9);
  EXPECT_NEAR(*svLabelNumber(u"Разность отметок Сечение 1 - Сечение 2"), -0.5, 1e-9);
  EXPECT_NEAR(*svLabelNumber(u"Разность отметок Сечение 2 - Сечение 1"), 0.5, 1e-9);
  COleVariant text;
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetValue(context(), u"Название Сечения 1", text, nullptr), 1);
  AcGePoint2d at;
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 60, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(150, 1340)));
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 66, at, nullptr), 1);
  EXPECT_TRUE(at.isEqualTo(AcGePoint2d(150, 1325)));
  AcGeVector2d direction;
  ASSERT_EQ(SvLabelEntity::layout_FeatureGetDirection(context(), direction), 1);
  EXPECT_EQ(direction, AcGeVector2d::kXAxis);
  // A name the line has no section of gives no elevation, no difference and no location.
  label.setSectionName1(u"Нет такого");
  EXPECT_EQ(svLabelNumber(u"Отметка Сечения 1"), std::nullopt);
  EXPECT_EQ(svLabelNumber(u"Разность отметок Сечение 1 - Сечение 2"), std::nullopt);
  EXPECT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 65, at, nullptr), 0);
}

// Outside the grid the label is drawn without layout data: nothing to show.
TEST_F(SectionViewLabelTest, LabelsOutsideTheGridShowNoValues) {
  SvLabelEntity outside(viewId, AcDbObjectId::kNull, AcGePoint2d(25, 100), AcDbObjectId::kNull);
  beginDraw(outside);
  EXPECT_EQ(context()->view, nullptr);
  EXPECT_EQ(svLabelNumber(u"Смещение точки вставки"), std::nullopt);
  AcGePoint2d at;
  EXPECT_EQ(SvLabelEntity::layout_FeatureGetLocation(context(), 60, at, nullptr), 0);
  // On the border it is inside.
  SvLabelEntity border(viewId, AcDbObjectId::kNull, AcGePoint2d(20, 110), AcDbObjectId::kNull);
  beginDraw(border);
  EXPECT_EQ(svLabelNumber(u"Смещение точки вставки"), 20.0);
  // A grade label needs both ends inside.
  SvLabelEntity grade(viewId, AcGePoint2d(0, 100), AcGePoint2d(21, 100), AcDbObjectId::kNull);
  beginDraw(grade);
  EXPECT_EQ(context()->view, nullptr);
  // A label of neither kind is published but has no values; its type text is the label base's.
  SvLabelEntity none;
  beginDraw(none);
  EXPECT_EQ(context()->label, &none);
  EXPECT_EQ(svLabelNumber(u"Смещение точки вставки"), std::nullopt);
  AcGeVector2d direction;
  EXPECT_EQ(SvLabelEntity::layout_FeatureGetDirection(context(), direction), 0);
  EXPECT_EQ(none.labelTypeString(), RvDbLabel().labelTypeString());
  EXPECT_EQ(outside.labelTypeString(), CString(u"Подпись окна сечения - смещение-отметка"));
  EXPECT_EQ(grade.labelTypeString(), CString(u"Подпись окна сечения - уклон"));
  EXPECT_EQ(grade.labeledObjectString(), CString(u"Окно сечения"));
  // Another entity than a section view publishes nothing.
  endDraw();
  RvDbSampleLine line;
  outside.initLabelDraw(nullptr, &line);
  EXPECT_EQ(outside.layout_data.label, nullptr);
}

// The vocabulary follows the node of the style tree that holds the style.
TEST_F(SectionViewLabelTest, VocabulariesByTheStyleNode) {
  auto* style = new RvDbLabelStyle;
  AcDbObjectId styleId;
  ASSERT_EQ(db.addAcDbObject(styleId, style), Acad::eOk);
  style->close();
  {
    AcDbObjectPointer<RvDbTreeNode> node(branch.nodes[RvSc::kStyleViewLabelGrade], AcDb::kForWrite);
    ASSERT_EQ(node.openStatus(), Acad::eOk);
    node->setAt(u"Уклон", styleId, true);
  }
  AcDbObjectPointer<RvDbLabelStyle> grade(styleId, AcDb::kForWrite);
  ASSERT_EQ(grade.openStatus(), Acad::eOk);
  ConnectingLabel label(viewId, AcDbObjectId::kNull, AcGePoint2d(0, 100), AcDbObjectId::kNull);
  label.connect(grade.object());
  const RvStFeatureData& data = grade->featureData();
  ASSERT_EQ(data.valueCount(), 9);
  EXPECT_EQ(data.valueAt(4)->name(), CString(u"Уклон между Точкой 1 и Точкой 2"));
  ASSERT_EQ(data.locationCount(), 4);
  EXPECT_EQ(data.locationCaption(1), CString(u"Середина отрезка"));
  EXPECT_EQ(data.locationIsertion(), 67u);
  EXPECT_EQ(data.featureGetValueFunc(), &SvLabelEntity::layout_FeatureGetValue);
  grade.close();

  RvStFeatureData pointData;
  SvLabelEntity::connectToLabelStyleDataOffsetElevation(pointData, nullptr);
  ASSERT_EQ(pointData.valueCount(), 9);
  EXPECT_EQ(pointData.valueAt(8)->name(), CString(u"Номер ИГЭ"));
  ASSERT_EQ(pointData.locationCount(), 3);
  EXPECT_EQ(pointData.locationIsertion(), 60u);

  // A style outside the tree is left as it is.
  RvDbLabelStyle loose;
  const int before = loose.featureData().valueCount();
  label.connect(&loose);
  EXPECT_EQ(loose.featureData().valueCount(), before);
}

TEST_F(SectionViewLabelTest, EraseUnlistsUneraseListsAgainAndTheViewKeepsItsList) {
  const AcDbObjectId first =
      addListedLabel(new SvLabelEntity(viewId, AcGePoint2d(0, 100), AcGePoint2d(5, 101), labelStyleId));
  const AcDbObjectId second =
      addListedLabel(new SvLabelEntity(viewId, labelStyleId, AcGePoint2d(5, 104), AcDbObjectId()));
  ASSERT_EQ(eraseObject(first, true), Acad::eOk);
  EXPECT_EQ(listedLabels(), AcDbObjectIdArray({second}));
  ASSERT_EQ(eraseObject(first, false), Acad::eOk);
  EXPECT_EQ(listedLabels(), AcDbObjectIdArray({second, first}));
  // Erasing the view erases its labels and leaves its list alone.
  ASSERT_EQ(eraseObject(viewId, true), Acad::eOk);
  EXPECT_TRUE(rvsctest::isErased(first));
  EXPECT_TRUE(rvsctest::isErased(second));
  EXPECT_EQ(listedLabels(), AcDbObjectIdArray({second, first}));
}

TEST_F(SectionViewLabelTest, EraseOnALockedLayerIsRefusedBeforeAnythingChanges) {
  const AcDbObjectId id =
      addListedLabel(new SvLabelEntity(viewId, AcGePoint2d(0, 100), AcGePoint2d(5, 101), labelStyleId));
  const AcDbObjectId layerId = rvsctest::lockedLayer(db, u"Закрытый");
  {
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    view->setLayer(layerId);
  }
  EXPECT_EQ(eraseObject(id, true), Acad::eOnLockedLayer);
  EXPECT_EQ(listedLabels(), AcDbObjectIdArray({id}));
  EXPECT_FALSE(rvsctest::isErased(id));
}

TEST_F(SectionViewLabelTest, EveryFieldSurvivesFiling) {
  SvLabelEntity source(viewId, AcDbObjectId::kNull, AcGePoint2d(5, 104), AcDbObjectId::kNull);
  source.setSectionName1(u"Земля");
  source.setSectionName2(u"Проект");
  SvLabelEntity read;
  ASSERT_EQ(rvsctest::readRecord(read, rvsctest::recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(read.type(), SvLabelEntity::kTypeOffsetElevation);
  EXPECT_EQ(read.sectionName1(), source.sectionName1());
  EXPECT_EQ(read.sectionName2(), source.sectionName2());
  EXPECT_EQ(read.labeledObject(), viewId);
  EXPECT_EQ(read.placement(), source.placement());
  EXPECT_EQ(rvsctest::recordBytes(read, &db), rvsctest::recordBytes(source, &db));
  // A copy has every field too.
  const SvLabelEntity copy(source);
  EXPECT_EQ(rvsctest::recordBytes(copy, &db), rvsctest::recordBytes(source, &db));
  // A newer version is refused and leaves the own fields.
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  SvLabelEntity().RvDbLabel::dwgOutFields(&newer);
  newer.writeUInt32(SvLabelEntity::kCurrentVersionNumber + 1);
  SvLabelEntity target;
  target.setSectionName1(u"Прежнее");
  EXPECT_EQ(rvsctest::readRecord(target, rvsctest::filedBytes(newer), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(target.sectionName1(), CString(u"Прежнее"));
  CLSID id{};
  ASSERT_EQ(source.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xEE19DAD2u);
}

// Offset-elevation and grade placements convert through the view's grid, both ways.
TEST_F(SectionViewLabelTest, ThePlacementConverterWorksInsideTheGridOnly) {
  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForRead);
  ASSERT_EQ(view.openStatus(), Acad::eOk);
  RvStPlacement placement = RvStPlacement::newOffsetElevation(5, 104, nullptr);
  AcGePoint2d point(1, 1);
  ASSERT_TRUE(rvscSectionViewConvertLocation(view.object(), placement, point, 1));
  EXPECT_TRUE(point.isEqualTo(AcGePoint2d(150, 1340)));
  ASSERT_TRUE(rvscSectionViewConvertLocation(view.object(), placement, point = AcGePoint2d(0, 200), 0));
  EXPECT_NEAR(placement.offset(), -10.0, 1e-12);
  EXPECT_NEAR(placement.elevation(), -10.0, 1e-12);
  // Outside the grid: nothing.
  placement.setOffset(30);
  point = AcGePoint2d(1, 1);
  EXPECT_FALSE(rvscSectionViewConvertLocation(view.object(), placement, point, 1));
  EXPECT_EQ(point, AcGePoint2d(1, 1));
  EXPECT_FALSE(rvscSectionViewConvertLocation(view.object(), placement, point = AcGePoint2d(-1000, 0), 0));
  // Another entity, or a placement of another type: false, point unchanged.
  RvDbSampleLine line;
  placement.setOffset(5);
  point = AcGePoint2d(1, 1);
  EXPECT_FALSE(rvscSectionViewConvertLocation(&line, placement, point, 1));
  RvStPlacement station = RvStPlacement::newStationElevation(5, 104, nullptr);
  EXPECT_FALSE(rvscSectionViewConvertLocation(view.object(), station, point, 1));
  EXPECT_EQ(point, AcGePoint2d(1, 1));
  // Registered with the placements: a grade placement finds its start through the view.
  const RvStPlacement grade = RvStPlacement::newGradeOE(AcGePoint2d(-5, 100), AcGePoint2d(5, 99), 0.5, nullptr);
  EXPECT_TRUE(grade.startLocationFromPlacement(view.object()).isEqualTo(AcGePoint2d(50, 1300)));
}

// A label style that draws a stroke of the colour from one location to another.
AcDbObjectId svStrokeStyle(AcDbDatabase& db, unsigned from, unsigned to, Adesk::UInt16 colour) {
  auto* style = new RvDbLabelStyle;
  RvRsLabelLayout& layout = style->layout();
  layout.useScale() = false;
  layout.layer() = db.layerZero();
  auto* stroke = new RvRsLabelEntityLine(nullptr);
  stroke->startPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  stroke->startPointAnchorPoint() = from;
  stroke->useEndPointAnchor() = true;
  stroke->endPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  stroke->endPointAnchorPoint() = to;
  RvCmColor c;
  c.setColorIndex(colour);
  stroke->color() = c;
  EXPECT_TRUE(layout.append(stroke));
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, style), Acad::eOk);
  style->close();
  return id;
}

// The picture of a view with a grade label (red, start to end) and an offset-elevation label (yellow,
// its point to the ground section below it), and of the sample line in plan with its style and a label
// (blue, start to end): the strokes stand at the computed drawing points, the same after reopening;
// the view exports its labels as plain entities.
TEST_F(SectionViewLabelTest, PictureOfLabelsAndTheLineInPlan) {
  // The label styles stand in the nodes of their types: that gives them their vocabularies.
  const auto inNode = [&](const AcDbObjectId& style, int type, const ACHAR* key) {
    AcDbObjectPointer<RvDbTreeNode> node(branch.nodes[type], AcDb::kForWrite);
    EXPECT_EQ(node.openStatus(), Acad::eOk);
    if (node.openStatus() == Acad::eOk) node->setAt(key, style, true);
    return style;
  };
  const AcDbObjectId gradeStyle = inNode(svStrokeStyle(db, 62, 64, 1), RvSc::kStyleViewLabelGrade, u"Штрих");
  const AcDbObjectId pointStyle = inNode(svStrokeStyle(db, 60, 65, 2), RvSc::kStyleViewLabelOffsetElevation, u"Штрих");
  const AcDbObjectId grade =
      addListedLabel(new SvLabelEntity(viewId, AcGePoint2d(-5, 100), AcGePoint2d(5, 99), gradeStyle));
  auto* point = new SvLabelEntity(viewId, pointStyle, AcGePoint2d(5, 104), AcDbObjectId());
  point->setSectionName1(u"Земля");
  addListedLabel(point);
  {
    auto* lineStyle = new RvDbSampleLineStyle;
    AcDbObjectId lineStyleId;
    ASSERT_EQ(db.addAcDbObject(lineStyleId, lineStyle), Acad::eOk);
    lineStyle->close();
    AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
    line->setStyleId(lineStyleId);
    line->setLabelStyleId(svStrokeStyle(db, 10, 12, 5));
  }
  const std::string withoutGrid = rvscviewtest::svgPictureOf(db);
  {
    // The grid through a view style, a mark of another alignment and an intertrack dimension over it.
    AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
    view->setStyleId(addViewStyle());
    auto* mark = new RvRsSectionViewAlignment(-3.0, 101.0);
    view->alignmentSet().append(mark);
    auto* other = new RvRsSectionViewAlignment(4.0, 102.0);
    view->alignmentSet().append(other);
    auto* dimension = new RvRsSectionViewIntertrack;
    view->intertrackSet().append(dimension);
    dimension->append(mark->number(), false);
    dimension->append(other->number(), false);
  }
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  const AcGePoint2d lineStart = line->startPoint(), lineEnd = line->endPoint();
  line.close();
  const std::string svg = rvscviewtest::svgPictureOf(db);
  // The grid is in the picture too.
  EXPECT_GT(svg.size(), withoutGrid.size());
  const auto gradeStroke = rvscviewtest::svgStrokes(svg, rvscviewtest::svgColour(1));
  const auto pointStroke = rvscviewtest::svgStrokes(svg, rvscviewtest::svgColour(2));
  const auto lineStroke = rvscviewtest::svgStrokes(svg, rvscviewtest::svgColour(5));
  ASSERT_EQ(gradeStroke.size(), 1u);
  ASSERT_EQ(pointStroke.size(), 1u);
  ASSERT_EQ(lineStroke.size(), 1u);
  // The picture's y grows downwards: the grade stroke runs 100 units right and 10 down, from the start.
  EXPECT_NEAR(gradeStroke[0].back().first - gradeStroke[0].front().first, 100.0, 2e-3);
  EXPECT_NEAR(gradeStroke[0].back().second - gradeStroke[0].front().second, 10.0, 2e-3);
  // The point label goes down from 104 to the ground's 102 at offset 5: 20 units, straight down.
  EXPECT_NEAR(pointStroke[0].back().first - pointStroke[0].front().first, 0.0, 2e-3);
  EXPECT_NEAR(pointStroke[0].back().second - pointStroke[0].front().second, 20.0, 2e-3);
  // The start of the point label is 100 right of the grade's start and 40 above it (104 against 100).
  EXPECT_NEAR(pointStroke[0].front().first - gradeStroke[0].front().first, 100.0, 2e-3);
  EXPECT_NEAR(pointStroke[0].front().second - gradeStroke[0].front().second, -40.0, 2e-3);
  // The line's label runs along the line from its start to its end.
  EXPECT_NEAR(lineStroke[0].back().first - lineStroke[0].front().first, lineEnd.x - lineStart.x, 2e-3);
  EXPECT_NEAR(lineStroke[0].back().second - lineStroke[0].front().second, -(lineEnd.y - lineStart.y), 2e-3);

  AcDbDatabase back(false, true);
  ASSERT_FALSE(rvsctest::saveAndReopen(db, back, grade).isNull());
  EXPECT_EQ(rvscviewtest::svgPictureOf(back), svg);

  AcDbObjectPointer<RvDbSectionView> view(viewId, AcDb::kForWrite);
  AcArray<void*> entities;
  ASSERT_TRUE(view->modelLabels(entities, 1));
  EXPECT_GE(entities.length(), 2);
  for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  view.close();
  AcDbObjectPointer<SvLabelEntity> hidden(grade, AcDb::kForRead);
  EXPECT_EQ(hidden->visibility(), AcDb::kInvisible);
}

}  // namespace
