// The older grading object: its defaults, the footprint set-up from each kind of source with the lists it
// rebuilds, the hand-over of the computation to the installed component, the grading editor, colours and
// linetypes with their ByBlock answers, copying, and filing (DWG versions 2 and 1, DXF, the readers'
// refusals).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "OlderGradeSupport.h"
#include "RvCmColor.h"
#include "dbfiler.h"
#include "rvtext.h"

namespace rvsfoldergradetest {

class OlderGrade : public rvsftest::TerrainDrawingTest {};

constexpr double kTwoThirds = 2.0 / 3.0;

TEST_F(OlderGrade, ANewObjectHasItsDefaults) {
  RvDbGrade g;
  EXPECT_TRUE(g.name().IsEmpty());
  EXPECT_EQ(g.gradeSide(), RvDbGrade::kSideRight);
  EXPECT_EQ(g.baseElevation(), 0.0);
  EXPECT_EQ(g.stepElevation(), 1.0);
  EXPECT_EQ(g.coordType(), RvDbGrade::kCoordNorthEast);
  EXPECT_EQ(g.gradeTarget(), RvDbGrade::kTargetElevation);
  EXPECT_EQ(g.targetElevation(), 10.0);
  EXPECT_EQ(g.targetElevationType(), RvDbGrade::kElevationRelative);
  EXPECT_EQ(g.targetDistance(), 10.0);
  EXPECT_EQ(g.targetDistanceType(), RvDbGrade::kDistanceFill);
  EXPECT_EQ(g.minimalRegionLength(), 1.0);
  EXPECT_EQ(g.cutSlopeType(), RvDbGrade::kSlopeRatio);
  EXPECT_EQ(g.fillSlopeType(), RvDbGrade::kSlopeRatio);
  EXPECT_EQ(g.cutSlopeValue(), kTwoThirds);
  EXPECT_EQ(g.fillSlopeValue(), kTwoThirds);
  EXPECT_EQ(g.convexType(), 3);
  EXPECT_EQ(g.accuracyType(), RvDbGrade::kAccuracyFixed);
  EXPECT_EQ(g.stepLine(), 5.0);
  EXPECT_EQ(g.stepArc(), 5.0);
  EXPECT_TRUE(g.targetRegions().isEmpty() && g.slopeTags().isEmpty() && g.convexTypes().isEmpty());
  EXPECT_EQ(g.footprint()->numVerts(), 0);
  EXPECT_EQ(g.footprint()->approximate(), 1.0);
  EXPECT_EQ(g.colorFootprint().colorIndex(), 256);
  EXPECT_EQ(g.colorCutProjection().colorIndex(), 5);
  EXPECT_EQ(g.colorFillProjection().colorIndex(), 1);
  EXPECT_EQ(g.colorCutDaylight().colorIndex(), 5);
  EXPECT_EQ(g.colorFillDaylight().colorIndex(), 1);
  EXPECT_EQ(g.colorCutSurface().colorIndex(), 5);
  EXPECT_EQ(g.colorFillSurface().colorIndex(), 1);
  for (const AcDbObjectId& id : {g.linetypeFootprint(), g.linetypeCutProjection(), g.linetypeFillProjection(),
                                 g.linetypeCutDaylight(), g.linetypeFillDaylight()})
    EXPECT_EQ(id, db.byLayerLinetype());
  EXPECT_TRUE(g.visibleCutProjection() && g.visibleFillProjection() && g.visibleCutDaylight() &&
              g.visibleFillDaylight());
  EXPECT_FALSE(g.visibleFootprintSurface() || g.visibleCutSurface() || g.visibleFillSurface());
  EXPECT_TRUE(g.gripFootprint() && g.gripTargetRegion() && g.gripSlopeTag() && g.gripSlopeValue());
}

// A stored ByBlock colour answers the object's own; an unknown linetype name stores ByLayer, a ByBlock
// linetype answers the object's own.
TEST_F(OlderGrade, ByBlockAnswersTheObjectsOwnColourAndLinetype) {
  auto* grade = new RvDbGrade;
  grade->setColorIndex(3);
  const AcDbObjectId id = rvsftest::appendEntity(db, grade);
  AcDbObjectPointer<RvDbGrade> g(id, AcDb::kForWrite);
  EXPECT_EQ(g->colorFootprintSurface().colorIndex(), 3);
  g->setColorFootprint(Adesk::UInt16(0));
  EXPECT_EQ(g->colorFootprint().colorIndex(), 3);
  g->setColorCutDaylight(Adesk::UInt16(7));
  EXPECT_EQ(g->colorCutDaylight().colorIndex(), 7);
  g->setLinetypeFootprint(u"НетТакого");
  EXPECT_EQ(g->linetypeFootprint(), db.byLayerLinetype());
  g->setLinetypeCutDaylight(u"Continuous");
  EXPECT_EQ(g->linetypeCutDaylight(), db.continuousLinetype());
  g->setLinetype(db.continuousLinetype());
  g->setLinetypeFillDaylight(db.byBlockLinetype());
  EXPECT_EQ(g->linetypeFillDaylight(), db.continuousLinetype());
}

// From a line: two vertices, one region over the whole footprint with the object's target, slope tags
// at both ends; a vertical cut slope and a horizontal fill slope as their stand-in values; one convex
// value per vertex however often the footprint is set up.
TEST_F(OlderGrade, InitFromALineRebuildsTheRegionsTagsAndConvexValues) {
  RvDbGrade g;
  g.setTargetSurfaceName(u"Рельеф");
  g.setTargetElevation(4.5);
  AcDbLine line(AcGePoint3d(0, 0, 1), AcGePoint3d(10, 0, 2));
  ASSERT_EQ(g.init(&line), Acad::eOk);
  ASSERT_EQ(g.footprint()->numVerts(), 2);
  double e = 0.0;
  ASSERT_EQ(g.footprint()->getEndParam(e), Acad::eOk);
  ASSERT_EQ(g.targetRegions().length(), 1);
  const RvDbGrade::TargetRegion& region = g.targetRegions()[0];
  EXPECT_EQ(region.startParam, 0.0);
  EXPECT_EQ(region.endParam, e);
  EXPECT_EQ(region.gradeTarget, RvDbGrade::kTargetElevation);
  EXPECT_EQ(region.surfaceName, CString(u"Рельеф"));
  EXPECT_EQ(region.elevation, 4.5);
  EXPECT_EQ(region.distanceType, RvDbGrade::kDistanceFill);
  ASSERT_EQ(g.slopeTags().length(), 2);
  EXPECT_EQ(g.slopeTags()[0], AcGePoint3d(0, kTwoThirds, kTwoThirds));
  EXPECT_EQ(g.slopeTags()[1], AcGePoint3d(e, kTwoThirds, kTwoThirds));
  g.setCutSlopeType(RvDbGrade::kSlopeVertical);
  g.setFillSlopeType(RvDbGrade::kSlopeHorizontal);
  ASSERT_EQ(g.init(&line), Acad::eOk);
  for (const AcGePoint3d& tag : g.slopeTags()) {
    EXPECT_EQ(tag.y, 1e-200);
    EXPECT_EQ(tag.z, 1e200);
  }
  EXPECT_EQ(g.convexTypes().length(), 2);
  for (int value : g.convexTypes()) EXPECT_EQ(value, 3);
  EXPECT_EQ(g.init(static_cast<const AcDbLine*>(nullptr)), Acad::eNullEntityPointer);
  EXPECT_EQ(g.footprint()->numVerts(), 2);
}

// An arc from 350 to 10 degrees crosses the zero angle: one arc segment of a 20-degree sweep on its own
// side; a circle gives a closed footprint of the circle's length; a lightweight polyline its vertices.
TEST_F(OlderGrade, InitFromArcsCirclesAndPolylines) {
  const double r = 10.0, rad = M_PI / 180.0;
  AcDbArc arc(AcGePoint3d(5, 5, 2), r, 350 * rad, 10 * rad);
  RvDbGrade g;
  ASSERT_EQ(g.init(&arc), Acad::eOk);
  ASSERT_EQ(g.footprint()->numVerts(), 2);
  AcGePoint3d start, end;
  double bulge = 0.0;
  g.footprint()->getPointAt(0, start);
  g.footprint()->getPointAt(1, end);
  g.footprint()->getBulgeAt(0, bulge);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(5 + r * std::cos(10 * rad), 5 - r * std::sin(10 * rad), 2)));
  EXPECT_TRUE(end.isEqualTo(AcGePoint3d(5 + r * std::cos(10 * rad), 5 + r * std::sin(10 * rad), 2)));
  EXPECT_NEAR(bulge, std::tan(20 * rad / 4), 1e-12);

  AcDbCircle circle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 2.0);
  ASSERT_EQ(g.init(&circle), Acad::eOk);
  EXPECT_TRUE(g.footprint()->isClosed());
  double endParam = 0.0, length = 0.0;
  g.footprint()->getEndParam(endParam);
  g.footprint()->getDistAtParam(endParam, length);
  EXPECT_NEAR(length, 4.0 * M_PI, 1e-9);
  EXPECT_EQ(g.convexTypes().length(), g.footprint()->numVerts());
  EXPECT_EQ(g.targetRegions()[0].endParam, endParam);

  AcDbPolyline plan;
  for (int i = 0; i < 3; ++i) plan.addVertexAt(i, AcGePoint2d(i * 5.0, i % 2));
  ASSERT_EQ(g.init(&plan), Acad::eOk);
  EXPECT_EQ(g.footprint()->numVerts(), 3);
  EXPECT_EQ(g.convexTypes().length(), 3);
}

// Without a component the results are emptied and stay empty; with one, it gets the object and its
// lists, whatever it answers.
TEST_F(OlderGrade, CalculateHandsTheObjectToTheInstalledComponent) {
  auto g = olderGradeOn({{0, 0, 5}, {10, 0, 5}});
  {
    InstalledComponent none(nullptr);
    g->cutDaylights().emplace_back(olderLine({{0, 0, 0}, {1, 0, 0}}));
    g->calculate();
    EXPECT_TRUE(g->cutDaylights().empty());
  }
  OneOfEachComponent component;
  InstalledComponent installed(&component);
  g->calculate();
  g->calculate();
  EXPECT_EQ(component.calls, 2);
  EXPECT_EQ(component.computed, g.get());
  EXPECT_EQ(component.cutDaylights, &g->cutDaylights());
  EXPECT_EQ(component.boundaries, &g->boundaries());
  for (auto* list : {&g->cutDaylights(), &g->fillDaylights(), &g->cutPolygons(), &g->fillPolygons(), &g->boundaries()})
    EXPECT_EQ(list->size(), 1u);
  EXPECT_EQ(g->cutProjections().size(), 1u);
  EXPECT_EQ(g->fillDaylights()[0]->fitPointAt(0), AcGePoint3d(0, -2, 4));
  // The object that goes is the component's no longer.
  g.reset();
  EXPECT_EQ(component.gradeObject, nullptr);
  EXPECT_EQ(component.cutDaylights, nullptr);
}

// The editor's object takes the polyline as its footprint and is computed; without one nothing happens;
// an editor object that goes switches the editor off.
TEST_F(OlderGrade, TheEditorRecomputesItsObject) {
  OneOfEachComponent component;
  InstalledComponent installed(&component);
  RvDb3dPolyline edited(1.0, 0.0);
  edited.addVertexAt(0, AcGePoint3d(1, 1, 3), 0.0);
  edited.addVertexAt(1, AcGePoint3d(9, 1, 3), 0.0);
  edited.addVertexAt(2, AcGePoint3d(9, 9, 3), 0.0);
  RvDbGrade::SetRecalculateForEditor(nullptr);
  RvDbGrade::ReCalculateGrade(&edited);
  EXPECT_EQ(component.calls, 0);
  auto g = olderGradeOn({{0, 0, 5}, {10, 0, 5}});
  auto other = olderGradeOn({{0, 0, 5}, {10, 0, 5}});
  RvDbGrade::SetRecalculateForEditor(g.get());
  other->initForEditor(&edited);
  EXPECT_EQ(g->footprint()->numVerts(), 3);
  EXPECT_EQ(other->footprint()->numVerts(), 2);
  EXPECT_EQ(g->convexTypes().length(), 3);
  EXPECT_EQ(component.calls, 0);
  RvDbGrade::ReCalculateGrade(&edited);
  EXPECT_EQ(component.calls, 1);
  EXPECT_EQ(component.computed, g.get());
  EXPECT_EQ(g->cutDaylights().size(), 1u);
  g.reset();
  EXPECT_EQ(RvDbGrade::recalculateForEditor(), nullptr);
  RvDbGrade::calculateForEditor();
  EXPECT_EQ(component.calls, 1);
}

// Every setting and list away from its default, the linetypes named in the drawing.
void fillOlderGrade(RvDbGrade& g, AcDbDatabase& db) {
  g.setName(u"Площадка");
  g.setDescription(u"Въезд");
  g.setGradeSide(RvDbGrade::kSideLeft);
  g.setBaseElevation(0.25);
  g.setStepElevation(0.5);
  g.setCoordType(RvDbGrade::kCoordXY);
  g.setGradeTarget(RvDbGrade::kTargetSurface);
  g.setTargetSurfaceName(u"Рельеф");
  g.setTargetElevation(-2.5);
  g.setTargetElevationType(RvDbGrade::kElevationAbsolute);
  g.setTargetDistance(3.5);
  g.setTargetDistanceType(RvDbGrade::kDistanceCut);
  g.setMinimalRegionLength(2.0);
  g.setCutSlopeType(RvDbGrade::kSlopePercent);
  g.setCutSlopeValue(1.5);
  g.setFillSlopeType(RvDbGrade::kSlopeHorizontal);
  g.setFillSlopeValue(2.5);
  g.resetInternalArrays();
  RvDbGrade::TargetRegion second = g.targetRegions()[0];
  second.startParam = 1.0;
  second.gradeTarget = RvDbGrade::kTargetDistance;
  second.surfaceName = u"Котлован";
  g.targetRegions().append(second);
  g.slopeTags().insertAt(1, AcGePoint3d(0.5, 1, 2));
  g.convexTypes()[0] = 1;
  g.setConvexType(RvDbGrade::ConvexType(2));
  g.setAccuracyType(RvDbGrade::kAccuracyAutomatic);
  g.setStepLine(2.0);
  g.setStepArc(0.5);
  g.setColorFootprint(Adesk::UInt16(2));
  g.setColorCutProjection(Adesk::UInt16(3));
  g.setColorFillProjection(Adesk::UInt16(4));
  g.setColorCutDaylight(Adesk::UInt16(6));
  g.setColorFillDaylight(Adesk::UInt16(7));
  g.setColorFootprintSurface(Adesk::UInt16(8));
  g.setColorCutSurface(Adesk::UInt16(9));
  g.setColorFillSurface(Adesk::UInt16(10));
  g.setLinetypeFootprint(db.continuousLinetype());
  g.setLinetypeCutProjection(db.byBlockLinetype());
  g.setLinetypeFillProjection(db.continuousLinetype());
  g.setLinetypeCutDaylight(db.continuousLinetype());
  g.setLinetypeFillDaylight(db.byBlockLinetype());
  g.setVisibleCutProjection(false);
  g.setVisibleFillProjection(false);
  g.setVisibleCutDaylight(false);
  g.setVisibleFillDaylight(false);
  g.setVisibleFootprintSurface(true);
  g.setVisibleCutSurface(true);
  g.setVisibleFillSurface(true);
  g.setGripFootprint(false);
  g.setGripTargetRegion(false);
  g.setGripSlopeTag(false);
  g.setGripSlopeValue(false);
}

void expectSameOlderGrade(RvDbGrade& read, RvDbGrade& was, bool withResults) {
  rvsftest::expectSameSharedGradeFields(read, was);
  EXPECT_EQ(read.colorFootprint(), was.colorFootprint());
  EXPECT_EQ(read.colorCutProjection(), was.colorCutProjection());
  EXPECT_EQ(read.colorFillProjection(), was.colorFillProjection());
  EXPECT_EQ(read.colorCutDaylight(), was.colorCutDaylight());
  EXPECT_EQ(read.colorFillDaylight(), was.colorFillDaylight());
  EXPECT_EQ(read.colorFootprintSurface(), was.colorFootprintSurface());
  EXPECT_EQ(read.colorCutSurface(), was.colorCutSurface());
  EXPECT_EQ(read.colorFillSurface(), was.colorFillSurface());
  EXPECT_EQ(read.linetypeFootprint(), was.linetypeFootprint());
  EXPECT_EQ(read.linetypeCutProjection(), was.linetypeCutProjection());
  EXPECT_EQ(read.linetypeFillProjection(), was.linetypeFillProjection());
  EXPECT_EQ(read.linetypeCutDaylight(), was.linetypeCutDaylight());
  EXPECT_EQ(read.linetypeFillDaylight(), was.linetypeFillDaylight());
  EXPECT_EQ(read.visibleCutProjection(), was.visibleCutProjection());
  EXPECT_EQ(read.visibleFillProjection(), was.visibleFillProjection());
  EXPECT_EQ(read.visibleCutDaylight(), was.visibleCutDaylight());
  EXPECT_EQ(read.visibleFillDaylight(), was.visibleFillDaylight());
  EXPECT_EQ(read.visibleFootprintSurface(), was.visibleFootprintSurface());
  EXPECT_EQ(read.visibleCutSurface(), was.visibleCutSurface());
  EXPECT_EQ(read.visibleFillSurface(), was.visibleFillSurface());
  EXPECT_EQ(read.gripFootprint(), was.gripFootprint());
  EXPECT_EQ(read.gripTargetRegion(), was.gripTargetRegion());
  EXPECT_EQ(read.gripSlopeTag(), was.gripSlopeTag());
  EXPECT_EQ(read.gripSlopeValue(), was.gripSlopeValue());
  if (withResults) rvsftest::expectSameGradeResults(read, was);
}

// Clone copies every setting and no result.
TEST_F(OlderGrade, CloneCopiesEverySetting) {
  OneOfEachComponent component;
  InstalledComponent installed(&component);
  auto g = olderGradeOn({{0, 0, 5}, {10, 0, 5}, {10, 10, 6}}, true);
  fillOlderGrade(*g, db);
  g->calculate();
  const std::unique_ptr<RvDbGrade> copy(RvDbGrade::cast(g->clone()));
  ASSERT_NE(copy, nullptr);
  expectSameOlderGrade(*copy, *g, false);
}

// Save and reopen keeps every field and what the component computed, the additional polylines among
// them (they are filed again alike).
TEST_F(OlderGrade, SaveAndReopenKeepEveryFieldAndTheComponentsLists) {
  OneOfEachComponent component;
  InstalledComponent installed(&component);
  auto g = olderGradeOn({{0, 0, 5}, {10, 0, 5}, {10, 10, 6}}, true);
  fillOlderGrade(*g, db);
  g->calculate();
  const std::string bytes = rvsftest::filedBytes(*g, &db);
  RvDbGrade read;
  ASSERT_EQ(rvsftest::readFiled(read, bytes, &db), Acad::eOk);
  expectSameOlderGrade(read, *g, true);
  EXPECT_EQ(rvsftest::filedBytes(read, &db), bytes);
}

// The record of the first version: the same fields and seven lists (the boundaries last in the current
// one, here empty, are left off). It reads with an empty boundaries list even into an object that had
// boundaries. Versions 0 and 3 are proxies, the object unchanged.
TEST_F(OlderGrade, TheFirstVersionHasNoBoundaries) {
  auto g = olderGradeOn({{0, 0, 5}, {10, 0, 5}});
  fillOlderGrade(*g, db);
  g->cutDaylights().emplace_back(olderLine({{0, 0, 0}, {1, 2, 3}}));
  AcDbBinaryDwgFiler entity(AcDb::kFileFiler, &db);
  g->RvDbEntity::dwgOutFields(&entity);
  const size_t versionAt = entity.size();
  const std::string current = rvsftest::filedBytes(*g, &db);
  // Each filed item is its type tag and its value: the version and the boundaries' count take 5 bytes.
  AcDbBinaryDwgFiler count(AcDb::kFileFiler, &db);
  count.writeInt32(0);
  ASSERT_EQ(current.substr(current.size() - 5), rvsftest::writtenBytes(count));
  const auto withVersion = [&](Adesk::UInt32 version, size_t cut) {
    AcDbBinaryDwgFiler head(AcDb::kFileFiler, &db);
    g->RvDbEntity::dwgOutFields(&head);
    head.writeUInt32(version);
    return rvsftest::writtenBytes(head) + current.substr(versionAt + 5, current.size() - versionAt - 5 - cut);
  };
  const std::string first = withVersion(1, 5);
  ASSERT_EQ(withVersion(2, 0), current);

  OneOfEachComponent component;
  auto read = olderGradeOn({{0, 0, 0}, {1, 0, 0}});
  {
    InstalledComponent installed(&component);
    read->calculate();
  }
  ASSERT_EQ(read->boundaries().size(), 1u);
  ASSERT_EQ(rvsftest::readFiled(*read, first, &db), Acad::eOk);
  expectSameOlderGrade(*read, *g, true);
  EXPECT_TRUE(read->boundaries().empty());
  EXPECT_TRUE(read->fillDaylights().empty());

  for (Adesk::UInt32 version : {0u, 3u}) {
    RvDbGrade untouched;
    EXPECT_EQ(rvsftest::readFiled(untouched, withVersion(version, 0), &db), Acad::eMakeMeProxy) << version;
    EXPECT_EQ(untouched.footprint()->numVerts(), 0);
  }
}

// DXF keeps every field; a record of the version group alone (earlier writers) reads with the object's
// defaults; a record without the version group is refused naming it.
TEST_F(OlderGrade, DxfKeepsEveryField) {
  OneOfEachComponent component;
  InstalledComponent installed(&component);
  auto g = olderGradeOn({{0, 0, 5}, {10, 0, 5}, {10, 10, 6}}, true);
  fillOlderGrade(*g, db);
  g->calculate();
  const std::string text = rvsftest::dxfText(*g, &db);
  RvDbGrade read;
  ASSERT_EQ(rvsftest::readDxf(read, text, &db), Acad::eOk) << text;
  expectSameOlderGrade(read, *g, true);

  const size_t version = text.find("100\nRvDbGrade\n 90\n2\n");
  ASSERT_NE(version, std::string::npos) << text;
  const std::string earlier = text.substr(0, version + std::string("100\nRvDbGrade\n 90\n2\n").size());
  RvDbGrade fromEarlier, defaults;
  ASSERT_EQ(rvsftest::readDxf(fromEarlier, earlier, &db), Acad::eOk);
  expectSameOlderGrade(fromEarlier, defaults, true);

  RvDbGrade refused;
  const std::u16string wide = rv::fromUtf8(text.substr(0, version) + "100\nRvDbGrade\n 70\n2\n");
  AcDbDxfFiler in(wide.c_str(), &db);
  EXPECT_EQ(refused.dxfInFields(&in), Acad::eInvalidDxfCode);
  EXPECT_EQ(std::u16string(in.errorMessage()), u"\nError: expected group code 90 (version #)");
  const std::u16string newer = rv::fromUtf8(text.substr(0, version) + "100\nRvDbGrade\n 90\n3\n");
  AcDbDxfFiler newerIn(newer.c_str(), &db);
  EXPECT_EQ(refused.dxfInFields(&newerIn), Acad::eMakeMeProxy);
}

}  // namespace rvsfoldergradetest
