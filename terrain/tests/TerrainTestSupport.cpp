// The terrain module's shared test helpers.
#include "TerrainTestSupport.h"

#include <sstream>

#include "RvPresentationApp.h"
#include "RvSfRegistration.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvtext.h"
#include "rvutColors.h"

namespace rvsftest {

void registerClasses() {
  rvPresentationInitClasses();
  rvTerrainInitClasses();
}

AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbObjectId id;
  AcDbBlockTableRecord* space = nullptr;
  if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  if (space->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
  else delete entity;
  space->close();
  return id;
}

std::string dxfText(const AcDbObject& object, AcDbDatabase* db) {
  AcDbDxfFiler out(db);
  object.dxfOutFields(&out);
  return rv::toUtf8(out.text());
}

Acad::ErrorStatus readDxf(AcDbObject& object, const std::string& text, AcDbDatabase* db) {
  const std::u16string wide = rv::fromUtf8(text);
  AcDbDxfFiler in(wide.c_str(), db);
  return object.dxfInFields(&in);
}

namespace {

AcGePolyline3d* gradeTestLine(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : points) fit.append(p);
  return new AcGePolyline3d(fit);
}

void fillSurface(RvDbGradeNew::GradeSurface& surface, double z) {
  surface.points.append(AcGePoint3d(0, 0, z));
  surface.points.append(AcGePoint3d(1, 0, z));
  surface.points.append(AcGePoint3d(0, 1, z + 1));
  surface.points.append(AcGePoint3d(1, 1, z + 1));
  surface.first.append(0);
  surface.second.append(1);
  surface.third.append(2);
  surface.first.append(1);
  surface.second.append(3);
  surface.third.append(2);
}

void expectSameSurface(const RvDbGradeNew::GradeSurface& read, const RvDbGradeNew::GradeSurface& was) {
  EXPECT_EQ(read.points, was.points);
  EXPECT_EQ(read.first, was.first);
  EXPECT_EQ(read.second, was.second);
  EXPECT_EQ(read.third, was.third);
}

void expectSameStyle(RvDbGradeNewStyle& read, RvDbGradeNewStyle& was) {
  EXPECT_EQ(read.footprintTextStyle(), was.footprintTextStyle());
  EXPECT_EQ(read.footprintTextHeight(), was.footprintTextHeight());
  EXPECT_EQ(read.footprintTextOffsetX(), was.footprintTextOffsetX());
  EXPECT_EQ(read.footprintTextOffsetY(), was.footprintTextOffsetY());
  ASSERT_EQ(read.displayStyle2dCount(), was.displayStyle2dCount());
  ASSERT_EQ(read.displayStyle3dCount(), was.displayStyle3dCount());
  for (int i = 0; i < was.displayStyle2dCount(); ++i) {
    for (const auto& [a, b] : {std::pair{read.displayStyle2dAt(i), was.displayStyle2dAt(i)},
                               std::pair{read.displayStyle3dAt(i), was.displayStyle3dAt(i)}}) {
      EXPECT_EQ(a->name(), b->name()) << i;
      EXPECT_EQ(a->visible(), b->visible()) << i;
      EXPECT_EQ(a->color(), b->color()) << i;
    }
  }
}

}  // namespace

void expectSameLines(const RvDbGradeNew::PolylineList& read, const RvDbGradeNew::PolylineList& was) {
  ASSERT_EQ(read.size(), was.size());
  for (size_t i = 0; i < read.size(); ++i) {
    ASSERT_EQ(read[i]->numFitPoints(), was[i]->numFitPoints()) << i;
    for (int k = 0; k < read[i]->numFitPoints(); ++k) EXPECT_EQ(read[i]->fitPointAt(k), was[i]->fitPointAt(k));
  }
}

void expectSameSegments(const RvDbGradeNew::SegmentList& read, const RvDbGradeNew::SegmentList& was) {
  ASSERT_EQ(read.size(), was.size());
  for (size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i]->startPoint(), was[i]->startPoint()) << i;
    EXPECT_EQ(read[i]->endPoint(), was[i]->endPoint()) << i;
  }
}

std::string gradeListing(const AcDbEntity& grade) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  grade.list();
  acutSetPrintStream(nullptr);
  const std::string text = out.str();
  const size_t own = text.find("        Имя:");
  return own == std::string::npos ? text : text.substr(own);
}

void expectSamePolyline(const RvDb3dPolyline& read, const RvDb3dPolyline& was) {
  EXPECT_EQ(read.isClosed(), was.isClosed());
  EXPECT_EQ(read.approximate(), was.approximate());
  EXPECT_EQ(read.approximateArc(), was.approximateArc());
  ASSERT_EQ(read.numVerts(), was.numVerts());
  for (int i = 0; i < was.numVerts(); ++i) {
    AcGePoint3d a, b;
    double bulgeA = 0, bulgeB = 0;
    read.getPointAt(i, a);
    was.getPointAt(i, b);
    read.getBulgeAt(i, bulgeA);
    was.getBulgeAt(i, bulgeB);
    EXPECT_EQ(a.x, b.x) << i;
    EXPECT_EQ(a.y, b.y) << i;
    EXPECT_EQ(a.z, b.z) << i;
    EXPECT_EQ(bulgeA, bulgeB) << i;
  }
}

void fillGrade(RvDbGradeNew& grade, const AcDbObjectId& footprintId, const AcDbObjectId& contourId) {
  RvDb3dPolyline square(1.0, 0.0);
  square.addVertexAt(0, AcGePoint3d(0, 0, 100.5), 0.0);
  square.addVertexAt(1, AcGePoint3d(10, 0, 100.25), 0.25);
  square.addVertexAt(2, AcGePoint3d(10, 10, 101), 0.0);
  square.addVertexAt(3, AcGePoint3d(0, 10, 100), 0.0);
  square.setClosed(true);
  grade.init(&square, footprintId);
  grade.setName(u"Площадка 1");
  grade.setDescription(u"Насыпь под здание");
  grade.setBaseElevation(2.5);
  grade.setStepElevation(0.5);
  grade.setCoordType(RvDbGradeNew::kCoordXY);
  grade.setGradeTarget(RvDbGradeNew::kTargetDistance);
  grade.setTargetSurfaceName(u"Рельеф");
  grade.setTargetElevation(98.75);
  grade.setTargetElevationType(RvDbGradeNew::kElevationAbsolute);
  grade.setTargetDistance(7.5);
  grade.setTargetDistanceType(RvDbGradeNew::kDistanceCut);
  grade.setMinimalRegionLength(2.0);
  grade.setCutSlopeType(RvDbGradeNew::kSlopePercent);
  grade.setCutSlopeValue(2.0);
  grade.setFillSlopeType(RvDbGradeNew::kSlopeVertical);
  grade.setFillSlopeValue(3.0);
  grade.resetInternalArrays();
  RvDbGradeNew::TargetRegion second;
  second.startParam = 2.0;
  second.endParam = 4.0;
  second.gradeTarget = RvDbGradeNew::kTargetSurface;
  second.surfaceName = u"Котлован";
  second.elevation = -1.5;
  second.elevationType = RvDbGradeNew::kElevationAbsolute;
  second.distance = 3.25;
  second.distanceType = RvDbGradeNew::kDistanceFill;
  grade.targetRegions().append(second);
  grade.slopeTags().insertAt(1, AcGePoint3d(1.5, 1.25, RvDbGradeNew::kHorizontalSlope));
  grade.convexTypes()[2] = 7;
  grade.setConvexType(RvDbGradeNew::ConvexType(4));
  grade.setAccuracyType(RvDbGradeNew::kAccuracyAutomatic);
  grade.setStepLine(2.5);
  grade.setStepArc(0.75);
  grade.setCutDeltaElevation(1.75);
  grade.setFillDeltaElevation(-2.25);
  grade.setClockWise(2);
  grade.setSlopeLongLength(3.0);
  grade.setSlopeLongPercent(0.7);
  grade.setSlopeShortLength(0.4);
  grade.setSlopeShortPercent(0.3);
  grade.setSlopeLongLengthByPercent(false);
  grade.setSlopeShortLengthByPercent(true);
  grade.setSlopeShadingStep(1.5);
  grade.setContourId(contourId);
  grade.setContourSurfaceName(u"Контур");
  grade.setContourOutMode(RvDbGradeNew::kContourDaylightFollows);
  grade.setContourOutGradeType(RvDbGradeNew::kContourCut);
  grade.setContourOutElevationType(RvDbGradeNew::ContourOutElevationType(3));
  RvDb3dPolyline contour(1.0, 0.0);
  contour.addVertexAt(0, AcGePoint3d(-5, -5, 90), -0.5);
  contour.addVertexAt(1, AcGePoint3d(15, -5, 91), 0.0);
  contour.addVertexAt(2, AcGePoint3d(15, 15, 92), 0.0);
  grade.setContour(&contour);
  grade.setUpdateFromObject(false);
  grade.setFootprintParams(0.5, 3.5);
  grade.setGradeSide(RvDbGradeNew::kSideLeft);
  grade.cornerSlovingArray()[1].solvingType = 0;
  grade.cornerSlovingArray()[2].solvingType = 2;
  grade.cornerSlovingArray()[3].reserved = 9;
  RvDbGradeNewStyle* style = grade.style();
  style->setFootprintTextStyle(u"Standard");
  style->setFootprintTextHeight(3.5);
  style->setFootprintOffsetX(-1.0);
  style->setFootprintOffsetY(1.25);
  style->displayStyle2dAt(RvDbGradeNewStyle::kSurfaceCut)->setVisible(true);
  style->displayStyle3dAt(RvDbGradeNewStyle::kFootprint)->setColor(rvutConvertColorIndex(3));
  grade.cutDaylights().emplace_back(gradeTestLine({{-2, -2, 99}, {12, -2, 99}}));
  grade.fillDaylights().emplace_back(gradeTestLine({{-3, -3, 98}, {13, -3, 98}, {13, 13, 98}}));
  grade.cutProjections().emplace_back(std::make_unique<AcGeLineSeg3d>(AcGePoint3d(0, 0, 100), AcGePoint3d(0, -2, 99)));
  grade.fillProjections().emplace_back(
      std::make_unique<AcGeLineSeg3d>(AcGePoint3d(10, 0, 100), AcGePoint3d(12, 0, 98)));
  grade.cutPolygons().emplace_back(gradeTestLine({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 0, 0}}));
  grade.fillPolygons().emplace_back(gradeTestLine({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}));
  grade.boundaries().emplace_back(gradeTestLine({{-4, -4, 97}, {14, -4, 97}, {14, 14, 97}, {-4, -4, 97}}));
  fillSurface(grade.footprintSurface(), 100);
  fillSurface(grade.fillSurface(), 98);
  fillSurface(grade.cutSurface(), 96);
}

void expectSameGrade(RvDbGradeNew& read, RvDbGradeNew& was) {
  expectSameSharedGradeFields(read, was);
  EXPECT_EQ(read.footprintObjectId(), was.footprintObjectId());
  EXPECT_EQ(read.updateFromObject(), was.updateFromObject());
  EXPECT_EQ(read.footprintStartParam(), was.footprintStartParam());
  EXPECT_EQ(read.footprintEndParam(), was.footprintEndParam());
  EXPECT_EQ(read.cutDeltaElevation(), was.cutDeltaElevation());
  EXPECT_EQ(read.fillDeltaElevation(), was.fillDeltaElevation());
  EXPECT_EQ(read.slopeLongLength(), was.slopeLongLength());
  EXPECT_EQ(read.slopeLongPercent(), was.slopeLongPercent());
  EXPECT_EQ(read.slopeShortLength(), was.slopeShortLength());
  EXPECT_EQ(read.slopeShortPercent(), was.slopeShortPercent());
  EXPECT_EQ(read.slopeLongLengthByPercent(), was.slopeLongLengthByPercent());
  EXPECT_EQ(read.slopeShortLengthByPercent(), was.slopeShortLengthByPercent());
  EXPECT_EQ(read.slopeShadingStep(), was.slopeShadingStep());
  EXPECT_EQ(read.contourId(), was.contourId());
  EXPECT_EQ(read.contourSurfaceName(), was.contourSurfaceName());
  EXPECT_EQ(read.contourOutMode(), was.contourOutMode());
  EXPECT_EQ(read.contourOutGradeType(), was.contourOutGradeType());
  EXPECT_EQ(read.contourOutElevationType(), was.contourOutElevationType());
  expectSamePolyline(*read.contour(), *was.contour());
  EXPECT_EQ(read.cornerSlovingArray(), was.cornerSlovingArray());
  expectSameStyle(*read.style(), *was.style());
  expectSameGradeResults(read, was);
  expectSameSurface(read.footprintSurface(), was.footprintSurface());
  expectSameSurface(read.fillSurface(), was.fillSurface());
  expectSameSurface(read.cutSurface(), was.cutSurface());
}

void TerrainDrawingTest::SetUp() {
  mPrevious = acdbHostApplicationServices()->workingDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

void TerrainDrawingTest::TearDown() { acdbHostApplicationServices()->setWorkingDatabase(mPrevious); }

}  // namespace rvsftest
