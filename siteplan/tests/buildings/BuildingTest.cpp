// The building's defaults, working polygon, linetype choice, registration facts and accessors.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "BuildingTestSupport.h"
#include "RvStFrameworkTypes.h"
#include "dbsymtb.h"
#include "rvobServices.h"
#include "rvtext.h"

namespace {

using namespace rvcvbuildingtest;

using BuildingModel = rvcvtest::SitePlanDrawingTest;

AcDbObjectId addBuildingLinetype(AcDbDatabase* db, const ACHAR* name) {
  AcDbLinetypeTable* table = nullptr;
  AcDbObjectId id;
  if (db->getLinetypeTable(table, AcDb::kForWrite) != Acad::eOk) return id;
  auto* record = new AcDbLinetypeTableRecord();
  record->setName(name);
  table->add(id, record);
  record->close();
  table->close();
  return id;
}

AcDbObjectId linetypeOf(AcDbDatabase* db, const ACHAR* name) {
  AcDbLinetypeTable* table = nullptr;
  AcDbObjectId id;
  if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  table->close();
  return id;
}

std::u16string takeLinetypeName(ACHAR* name) {
  std::u16string text = name;
  delete[] name;
  return text;
}

TEST_F(BuildingModel, ANewBuildingHasTheDefaults) {
  RvDbBuilding b;
  EXPECT_EQ(b.apertureCount(), 0);
  EXPECT_EQ(b.justLine(), 2);
  EXPECT_EQ(b.houseWidth(), 0.7);
  EXPECT_EQ(b.houseElevation(), 0.0);
  EXPECT_FALSE(b.isShowOtmostka());
  EXPECT_EQ(b.otmotstkaWidth(), 1.0);
  EXPECT_EQ(b.getOtmostkaType(), 1);
  EXPECT_TRUE(b.is3dVis());
  EXPECT_EQ(b.floorNum(), 2);
  EXPECT_EQ(b.floorHeight(), 3.0);
  EXPECT_TRUE(b.isDrawRoof());
  EXPECT_TRUE(b.otmostkaColor().isByLayer());
  EXPECT_EQ(b.otmostkaColor().colorIndex(), 256);
  EXPECT_TRUE(b.roofColor().isByLayer());
  EXPECT_TRUE(b.houseColor().isByLayer());
  EXPECT_TRUE(b.getBuildingLineTypeId().isNull());
  EXPECT_EQ(b.typeBuilding(), 0);
  EXPECT_EQ(b.numVerts(), 0u);
  EXPECT_EQ(b.typeString(), u"Здание");
  EXPECT_EQ(b.entityType(), RvSt::kEntityBuilding);
  EXPECT_EQ(static_cast<int>(b.entityType()), 600);
  CLSID id{};
  ASSERT_EQ(b.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xC7AC2A19u);
  EXPECT_EQ(id.Data4[7], 0x7A);
  EXPECT_STREQ(rv::toUtf8(b.isA()->name()).c_str(), "RvDbBuilding");
  EXPECT_STREQ(rv::toUtf8(b.isA()->myParent()->name()).c_str(), "RvDbCurve");
  EXPECT_STREQ(rv::toUtf8(b.isA()->dxfName()).c_str(), "RVDBBUILDING");
}

// The working polygon of the counter-clockwise 10 x 6 rectangle of wall width 0.7: the outline for
// justification 1 and for width 0, otherwise the outline moved out (to the right of the outline's
// direction, positive offsets) or in by half the width times the output scale. Mitred corners keep the
// rectangle: (10 + 2d) x (6 + 2d).
TEST_F(BuildingModel, TheWorkingPolygonIsTheWallLinesCentre) {
  const struct {
    int just;
    double width, scale, area, corner;
  } cases[] = {
      {1, 0.7, 1.0, 60.0, 0.0},         {2, 0.7, 1.0, 10.7 * 6.7, -0.35}, {0, 0.7, 1.0, 9.3 * 5.3, 0.35},
      {7, 0.7, 1.0, 10.7 * 6.7, -0.35}, {2, 0.0, 1.0, 60.0, 0.0},         {0, 0.0, 1.0, 60.0, 0.0},
      {1, 0.0, 1.0, 60.0, 0.0},         {2, 0.7, 2.0, 11.4 * 7.4, -0.7},  {0, 0.7, 2.0, 8.6 * 4.6, 0.7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.just << " " << c.width << " " << c.scale);
    ASSERT_TRUE(rvobSetOutputScale(c.scale, db()));
    RvDbBuilding b;
    b.setPolyline(*rectangle10x6());
    b.setJustLine(c.just);
    b.setHouseWidth(c.width);
    const std::unique_ptr<AcDbPolyline> work(b.GetWorkPoly());
    double area = 0.0;
    ASSERT_EQ(work->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, c.area, 1e-9);
    AcGePoint3d onWall;
    ASSERT_EQ(work->getClosestPointTo(AcGePoint3d(c.corner, c.corner, 0), onWall), Acad::eOk);
    EXPECT_NEAR(onWall.distanceTo(AcGePoint3d(c.corner, c.corner, 0)), 0.0, 1e-9);
  }
  rvobSetOutputScale(1.0, db());
}

TEST_F(BuildingModel, TheHouseTypeChoosesTheLinetype) {
  const AcDbObjectId continuous = linetypeOf(db(), u"CONTINUOUS");
  ASSERT_FALSE(continuous.isNull());
  const AcDbObjectId dashed = addBuildingLinetype(db(), u"DASHED2");
  RvDbBuilding b;
  b.setBuildingLineTypeId(dashed);
  // Without "G_BUILDING_LINE" type 1 keeps the id; any other type takes "CONTINUOUS".
  b.setHouseType(1);
  EXPECT_EQ(b.typeBuilding(), 1);
  EXPECT_EQ(b.getBuildingLineTypeId(), dashed);
  b.setHouseType(0);
  EXPECT_EQ(b.getBuildingLineTypeId(), continuous);
  const AcDbObjectId building = addBuildingLinetype(db(), u"G_BUILDING_LINE");
  b.setHouseType(1);
  EXPECT_EQ(b.getBuildingLineTypeId(), building);
  EXPECT_EQ(takeLinetypeName(b.getLineTypeName()), u"G_BUILDING_LINE");
  // A name is taken for type 1 only, and only when the drawing has it.
  b.setLineTypeFromName(u"DASHED2");
  EXPECT_EQ(b.getBuildingLineTypeId(), dashed);
  b.setLineTypeFromName(u"NO_SUCH");
  EXPECT_EQ(b.getBuildingLineTypeId(), dashed);
  b.setHouseType(3);
  b.setLineTypeFromName(u"G_BUILDING_LINE");
  EXPECT_EQ(b.getBuildingLineTypeId(), continuous);
  // Other types name the entity's own linetype; a record that does not open names "CONTINUOUS".
  b.setLinetype(dashed);
  EXPECT_EQ(takeLinetypeName(b.getLineTypeName()), u"DASHED2");
  b.setHouseType(1);
  b.setBuildingLineTypeId(AcDbObjectId::kNull);
  EXPECT_EQ(takeLinetypeName(b.getLineTypeName()), u"CONTINUOUS");
}

TEST_F(BuildingModel, AnIndexOutsideTheOpeningsAnswersFixedValues) {
  RvDbBuilding b;
  b.setPolyline(*outlineOf({{0, 0}, {10, 0}}, false));
  b.setJustLine(1);
  ASSERT_EQ(b.addAperture(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 1, 0), 1.0, 1, 0.1, 0.1, 0.1, RvCmColor(), RvCmColor(),
                          0.5, 0.5, 0.1, 0.1, 1, 1, 1),
            1);
  for (int i : {-1, 1, 1000}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.justAperture(i), 1);
    EXPECT_EQ(b.apertureWidth(i), -1.0);
    EXPECT_EQ(b.aperturePorchLen(i), -1.0);
    EXPECT_EQ(b.aperturePorchWidht(i), -1.0);
    EXPECT_EQ(b.aperturePorchHeight(i), -1.0);
    EXPECT_EQ(b.aperturePorchLineWidht(i), -1.0);
    EXPECT_EQ(b.apertureRiskLen(i), -1.0);
    EXPECT_EQ(b.apertureRiskWidht(i), -1.0);
    EXPECT_EQ(b.apertureRiskHeight(i), -1.0);
    EXPECT_EQ(b.isAperturePorch(i), -1);
    EXPECT_EQ(b.isApertureRisk(i), -1);
    EXPECT_EQ(b.isApertureLine(i), -1);
    EXPECT_EQ(b.aperturePorchColor(i).color(), RvCmColor().color());
    EXPECT_EQ(b.apertureRiskColor(i).color(), RvCmColor().color());
    EXPECT_EQ(b.apertureInsertPoint(i), AcGePoint3d::kOrigin);
    b.setApertureWidth(i, 9.0);
    b.setAperturePorchColor(i, buildingTrueColor(1, 2, 3));
  }
  EXPECT_EQ(b.apertureWidth(0), 1.0);
  EXPECT_EQ(b.aperturePorchColor(0).color(), RvCmColor().color());
  // The insertion point is the working polygon's point at the parameter, whatever the outline became.
  EXPECT_EQ(b.apertureInsertPoint(0), AcGePoint3d(5, 0, 0));
  b.setPointAt(1, AcGePoint2d(20, 0));
  EXPECT_EQ(b.apertureInsertPoint(0), AcGePoint3d(10, 0, 0));
}

TEST_F(BuildingModel, ColourSettersKeepTheColourTexts) {
  RvDbBuilding b;
  b.setPolyline(*outlineOf({{0, 0}, {10, 0}}, false));
  b.setJustLine(1);
  ASSERT_EQ(b.addAperture(AcGePoint3d(5, 0, 0), AcGePoint3d(5, 1, 0), 1.0, 1, 0.1, 0.1, 0.1, RvCmColor(), RvCmColor(),
                          0.5, 0.5, 0.1, 0.1, 1, 1, 1),
            1);
  b.setAperturePorchColor(0, buildingTrueColor(10, 20, 30));
  RvCmColor green;
  green.setColorIndex(3);
  b.setApertureRiskColor(0, green);
  EXPECT_EQ(b.aperturePorchColor(0).color(), buildingTrueColor(10, 20, 30).color());
  EXPECT_EQ(b.apertureRiskColor(0).color(), green.color());
  // The texts are what is filed: a reread building has the colours.
  RvDbBuilding read;
  ASSERT_EQ(rvcvtest::readRecord(read, rvcvtest::recordBytes(b, db()), db()), Acad::eOk);
  EXPECT_EQ(read.aperturePorchColor(0).color(), buildingTrueColor(10, 20, 30).color());
  EXPECT_EQ(read.apertureRiskColor(0).color(), green.color());
  // The house colour is the entity's colour too; setColor passes the colour on.
  RvCmColor blue;
  blue.setColorIndex(5);
  b.setHouseColor(blue);
  EXPECT_EQ(b.color().colorIndex(), 5);
  RvCmColor red;
  red.setColorIndex(1);
  EXPECT_EQ(b.setColor(red, true, db()), Acad::eOk);
  EXPECT_EQ(b.houseColor().colorIndex(), 1);
  EXPECT_EQ(b.color().colorIndex(), 1);
}

TEST_F(BuildingModel, OutlineEditsChangeTheOutlineOnly) {
  RvDbBuilding b;
  EXPECT_EQ(b.addVertexAt(0, AcGePoint2d(0, 0), 0.0), Acad::eOk);
  EXPECT_EQ(b.addVertexAt(1, AcGePoint2d(4, 0), 0.5), Acad::eOk);
  EXPECT_EQ(b.setBulgeAt(0, 0.25), Acad::eOk);
  double bulge = 0.0;
  EXPECT_EQ(b.getBulgeAt(0, bulge), Acad::eOk);
  EXPECT_EQ(bulge, 0.25);
  EXPECT_EQ(b.setClosed(Adesk::kTrue), Acad::eOk);
  EXPECT_TRUE(b.isClosed());
  EXPECT_EQ(b.polyline()->numVerts(), 2u);
  EXPECT_NE(b.removeVertexAt(7), Acad::eOk);
  EXPECT_EQ(b.removeVertexAt(1), Acad::eOk);
  EXPECT_EQ(b.numVerts(), 1u);
}

}  // namespace
