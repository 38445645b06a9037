// The attached general label as an object: its kinds and texts, the style a segment label takes from the
// segment under it, the replacement of its two styles, the switch between a fixed point and a station and
// offset, its marker position, elevations, erase with its object's connection, and its registration.
#include "GeneralLabelTestSupport.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbLabelStyle.h"
#include "RvTcKinds.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rvstTree.h"
#include "rxclass.h"

namespace {

using Label = RvDbGeneralLabelEntity;

class EntityLabelTest : public rvtclabeltest::GeneralLabelTest {
protected:
  void SetUp() override {
    GeneralLabelTest::SetUp();
    tangent = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTangent, u"Стандартный", {});
    curve = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelCurve, u"Стандартный", {});
  }
  // An open polyline: a straight segment from (0,0) to (10,0), then an arc to (20,10).
  AcDbObjectId addLineThenArc() {
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, AcGePoint2d(0, 0));
    polyline->addVertexAt(1, AcGePoint2d(10, 0), 0.4142135623730951);
    polyline->addVertexAt(2, AcGePoint2d(20, 10));
    return rvtclabeltest::appendEntity(db(), polyline);
  }
  // Appends the label and enters it into its styles' lists, as the command modules do.
  AcDbObjectId addLabel(Label* label) {
    const AcDbObjectId id = rvtclabeltest::appendEntity(db(), label);
    AcDbObjectPointer<Label> added(id, AcDb::kForRead);
    EXPECT_TRUE(added->appendStyleReferences());
    return id;
  }
  AcDbObjectId styleOf(const AcDbObjectId& labelId) {
    AcDbObjectPointer<Label> label(labelId, AcDb::kForRead);
    return label.openStatus() == Acad::eOk ? label->styleId() : AcDbObjectId::kNull;
  }
  int referenceCount(const AcDbObjectId& styleId) {
    AcDbObjectPointer<RvDbLabelStyle> style(styleId, AcDb::kForRead);
    return style.openStatus() == Acad::eOk ? style->referenceEntityCount() : -1;
  }

  AcDbObjectId tangent;
  AcDbObjectId curve;
};

// The parameter's integer part names the segment; at the end vertex of an open polyline the last segment.
TEST_F(EntityLabelTest, ASegmentLabelTakesTheStyleOfTheSegmentUnderIt) {
  const AcDbObjectId polyline = addLineThenArc();
  const struct {
    double param;
    bool arc;
  } rows[] = {{0.0, false}, {0.9, false}, {1.0, true}, {1.5, true}, {2.0, true}};
  for (const auto& row : rows) {
    const Label label(tangent, curve, row.param, polyline);
    EXPECT_EQ(label.styleId(), row.arc ? curve : tangent) << row.param;
    EXPECT_EQ(label.type(), Label::kTypeSegment);
  }
  // A host line takes the tangent style, a host arc the curve style, whatever the parameter.
  const AcDbObjectId line = rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  const AcDbObjectId arc = rvtclabeltest::appendEntity(db(), new AcDbArc(AcGePoint3d(0, 0, 0), 5.0, 0.0, 1.0));
  EXPECT_EQ(Label(curve, curve, 0.3, line).styleId(), curve);
  EXPECT_EQ(Label(tangent, curve, 7.0, line).styleId(), tangent);
  EXPECT_EQ(Label(tangent, curve, 0.3, arc).styleId(), curve);
}

// A zero-length segment is neither straight nor an arc: the label moved onto one keeps the style it has.
TEST_F(EntityLabelTest, AZeroLengthSegmentKeepsTheStyle) {
  auto* polyline = new AcDbPolyline;
  polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  polyline->addVertexAt(1, AcGePoint2d(10, 0));
  polyline->addVertexAt(2, AcGePoint2d(10, 0));
  const AcDbObjectId id = rvtclabeltest::appendEntity(db(), polyline);
  Label label(tangent, curve, 0.5, id);
  EXPECT_EQ(label.styleId(), curve);
  label.placement().initParam(1.5);
  label.setupCurrentLabelStyle();
  EXPECT_EQ(label.styleId(), curve);
}

// Replacing the style in use moves the label to the new one; replacing the other style only stores it.
TEST_F(EntityLabelTest, ReplacingTheStyleInUseSwitchesTheLabel) {
  const AcDbObjectId line = rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
  const AcDbObjectId other = rvtclabeltest::addLabelStyle(db(), RvTc::kStyleGeneralLabelTangent, u"Другой", {});
  const AcDbObjectId id = addLabel(new Label(tangent, curve, 0.5, line));
  {
    AcDbObjectPointer<Label> label(id, AcDb::kForWrite);
    label->setStyleCurveId(other);
    EXPECT_EQ(label->styleId(), tangent);
    EXPECT_EQ(label->styleCurveId(), other);
    label->setStyleTangentId(other);
    EXPECT_EQ(label->styleId(), other);
    EXPECT_EQ(label->styleTangentId(), other);
  }
  EXPECT_EQ(referenceCount(tangent), 0);
  EXPECT_EQ(referenceCount(other), 1);
}

// A fixed point beside the curve becomes the station and offset of that point, and fixed again at it.
TEST_F(EntityLabelTest, AFixedPointAndAStationOffsetTurnIntoEachOther) {
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
  Label label(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(30, 4), line);
  EXPECT_TRUE(label.fixCoordinateXY());
  label.setFixCoordinateXY(false);
  EXPECT_FALSE(label.fixCoordinateXY());
  EXPECT_EQ(label.placement().placementType(), RvSt::kPlacementCurveSO);
  EXPECT_NEAR(label.placement().station(), 30.0, 1e-12);
  EXPECT_NEAR(label.placement().offset(), -4.0, 1e-12);
  EXPECT_EQ(label.placement().coordinate(), AcGePoint2d(30, 4));
  label.setFixCoordinateXY(true);
  EXPECT_TRUE(label.fixCoordinateXY());
  EXPECT_EQ(label.placement().coordinate(), AcGePoint2d(30, 4));
  // The same switch twice changes nothing.
  label.setFixCoordinateXY(true);
  EXPECT_EQ(label.placement().placementType(), RvSt::kPlacementCoordinate);
}

// Without a curve to measure on (none, or one that is gone) the label stays at its fixed point.
TEST_F(EntityLabelTest, WithoutACurveTheLabelStaysFixed) {
  Label loose(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(30, 4), AcDbObjectId::kNull);
  loose.setFixCoordinateXY(false);
  EXPECT_TRUE(loose.fixCoordinateXY());
  EXPECT_EQ(loose.placement().coordinate(), AcGePoint2d(30, 4));
  const AcDbObjectId point = rvtclabeltest::appendEntity(db(), new AcDbPoint(AcGePoint3d(0, 0, 0)));
  Label onPoint(AcDbObjectId::kNull, AcDbObjectId::kNull, AcGePoint2d(30, 4), point);
  onPoint.setFixCoordinateXY(false);
  EXPECT_TRUE(onPoint.fixCoordinateXY());
}

// Outside drawing, the marker of a station-offset label stands at its place on the curve, at Z 0.
TEST_F(EntityLabelTest, TheMarkerOutsideDrawingIsThePlacementOnTheObject) {
  const AcDbObjectId line =
      rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 5), AcGePoint3d(100, 0, 5)));
  const Label so(AcDbObjectId::kNull, AcDbObjectId::kNull, 25.0, -3.0, AcGePoint2d(25, 3), line);
  const AcGePoint3d marker = so.markerPosition();
  EXPECT_NEAR(marker.x, 25.0, 1e-9);
  EXPECT_NEAR(std::fabs(marker.y), 3.0, 1e-9);
  EXPECT_EQ(marker.z, 0.0);
  const Label on(AcDbObjectId::kNull, AcDbObjectId::kNull, Label::PointOnParam{0.25}, line);
  EXPECT_EQ(on.markerPosition(), AcGePoint3d(25, 0, 0));
}

TEST_F(EntityLabelTest, TheWorkingElevationIsDesignMinusExisting) {
  Label label;
  label.setElevationRed(105.30);
  label.setElevationBlack(104.80);
  EXPECT_NEAR(label.elevationWork(), 0.50, 1e-12);
  label.setElevationWork(1.0);
  EXPECT_NEAR(label.elevationRed(), 105.80, 1e-12);
  EXPECT_EQ(label.elevationBlack(), 104.80);
}

TEST_F(EntityLabelTest, EachKindNamesItself) {
  const AcDbObjectId line = rvtclabeltest::appendEntity(db(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_EQ(Label(tangent, curve, 0.5, line).labelTypeString(), CString(u"Подпись объекта - Сегмент"));
  EXPECT_EQ(Label(tangent, curve, AcGePoint2d(0, 0), line).labelTypeString(),
            CString(u"Подпись объекта - Пикет - Смещение"));
  EXPECT_EQ(Label(tangent, curve, Label::PointOnParam{0.5}, line).labelTypeString(),
            CString(u"Подпись объекта - Точка на объекте"));
  const Label unread;
  EXPECT_EQ(unread.type(), Label::kTypeNone);
  EXPECT_EQ(unread.labelTypeString(), RvDbLabel().labelTypeString());
  EXPECT_EQ(unread.labeledObjectString(), CString(u"Объект"));
  EXPECT_TRUE(unread.isAutoUpdateElevationRed());
  EXPECT_TRUE(unread.isAutoUpdateElevationBlack());
  CLSID id{};
  ASSERT_EQ(unread.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xDAC1D2FFu);
}

TEST_F(EntityLabelTest, TheClassRegistersWithItsDxfNameAndCaption) {
  const AcRxClass* cls = acrxFindClass(u"RvDbGeneralLabelEntity");
  ASSERT_NE(cls, nullptr);
  EXPECT_EQ(CString(cls->dxfName()), CString(u"RVDBGENERALLABELENTITY"));
  EXPECT_EQ(cls->myParent(), RvDbLabel::desc());
  EXPECT_EQ(cls->proxyFlags(), 0);
  EXPECT_GE(CString(cls->appName()).Find(u"RvTopoplan|Product Desc: Класс общей подписи - Объект|Company: "), 0);
}

// Erasing a label takes it out of its object's connections; on a locked layer the erase is refused before
// anything changes.
TEST_F(EntityLabelTest, ErasingALabelOnALockedLayerIsRefusedAndChangesNothing) {
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  const AcDbObjectId lineId = rvtclabeltest::appendEntity(db(), line);
  const AcDbObjectId labelId = addLabel(new Label(tangent, curve, 0.5, lineId));
  ASSERT_TRUE(rvstLabelAppendConnection(Label::kConnectionName, lineId, labelId));
  ASSERT_EQ(referenceCount(tangent), 1);
  AcDbObjectId locked;
  {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db()->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord;
    record->setName(u"Закрытый");
    record->setIsLocked(true);
    ASSERT_EQ(table->add(locked, record), Acad::eOk);
    record->close();
    table->close();
    AcDbObjectPointer<AcDbLine> onLocked(lineId, AcDb::kForWrite);
    onLocked->setLayer(locked);
  }
  {
    AcDbObjectPointer<Label> label(labelId, AcDb::kForWrite);
    EXPECT_EQ(label->erase(), Acad::eOnLockedLayer);
    EXPECT_FALSE(label->isErased());
  }
  EXPECT_EQ(referenceCount(tangent), 1);
  EXPECT_TRUE(rvstLabelIsConnectionExist(Label::kConnectionName, lineId, labelId));
  {
    AcDbObjectPointer<AcDbLine> unlocked(lineId, AcDb::kForWrite);
    unlocked->setLayer(db()->layerZero());
  }
  {
    AcDbObjectPointer<Label> label(labelId, AcDb::kForWrite);
    EXPECT_EQ(label->erase(), Acad::eOk);
  }
  EXPECT_EQ(referenceCount(tangent), 0);
  EXPECT_FALSE(rvstLabelIsConnectionExist(Label::kConnectionName, lineId, labelId));
}

}  // namespace
