// The slope entity: settings and their checks, the style link through erase and unerase, its lines from
// drawing entities, the outline, the current slope, copies, transformations, plain models and the listing.
#include <gtest/gtest.h>

#include <cmath>

#include "../TopoplanTestSupport.h"
#include "SlopeTestSupport.h"
#include "dbents.h"
#include "dbidmap.h"
#include "dbobjptr.h"
#include "gemat3d.h"

namespace {

using namespace rvtctest;
using namespace rvtcslopetest;

class SlopeEntity : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  AcDbDatabase* db() { return drawing.db(); }
  // The hand-worked band in model space, computed.
  AcDbObjectId addBand() {
    auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
    slope->setDatabaseDefaults(db());
    slope->calculateModelShade();
    return addToModelSpace(db(), slope.release());
  }
  AcDbObjectIdArray referencesOf(const AcDbObjectId& styleId) {
    AcDbObjectPointer<RvDbSlope2dStyle> style(styleId, AcDb::kForRead);
    AcDbObjectIdArray ids;
    if (style.openStatus() == Acad::eOk) style->referenceEntityGetArray(ids);
    return ids;
  }
  WorkingDrawing drawing;
};

// A new slope: type 1, method 0, direction 0, end treatment 2, percentages 0, step 2, long 1e10 (to the
// toe), short 1.5, lineweights ByLayer, Continuous lines, no fill, weed angle 0.
TEST_F(SlopeEntity, ANewSlopeHoldsTheDefaultsAndSettersCheckTheirValues) {
  RvDbSlope2d slope;
  EXPECT_EQ(slope.slopeType(), RvDbSlope2d::kSlopeDashDot);
  EXPECT_EQ(slope.buildMethod(), RvDbSlope2d::kBuildCalculated);
  EXPECT_EQ(slope.shadeDeadMethod(), RvDbSlope2d::kDeadFull);
  EXPECT_EQ(slope.stepShading(), 2.0);
  EXPECT_EQ(slope.lengthLong(), 1e10);
  EXPECT_EQ(slope.lengthShort(), 1.5);
  EXPECT_EQ(slope.lineWeightShort(), AcDb::kLnWtByLayer);
  EXPECT_EQ(slope.linetypeUp(), db()->continuousLinetype());
  EXPECT_EQ(slope.linetypeDown(), db()->continuousLinetype());
  EXPECT_EQ(slope.backgroundFill(), 0);
  EXPECT_EQ(slope.styleId(), AcDbObjectId::kNull);
  EXPECT_EQ(slope.setStepShading(0.0), Acad::eInvalidInput);
  EXPECT_EQ(slope.setStepShading(-1.0), Acad::eInvalidInput);
  EXPECT_EQ(slope.setSlopeType(static_cast<RvDbSlope2d::SlopeType>(4)), Acad::eInvalidInput);
  EXPECT_EQ(slope.setLineWeightUp(static_cast<AcDb::LineWeight>(26)), Acad::eInvalidInput);
  EXPECT_EQ(slope.setPercentMethodLong(static_cast<RvDbSlope2d::PercentMethod>(4)), Acad::eInvalidInput);
  slope.setWeedAngle(0.6);
  EXPECT_EQ(slope.weedAngle(), 0.0);
  slope.setWeedAngle(0.5);
  EXPECT_EQ(slope.weedAngle(), 0.5);
  slope.setBackgroundFill(7);
  EXPECT_EQ(slope.backgroundFill(), 1);
  EXPECT_EQ(slope.stepShading(), 2.0);
  EXPECT_EQ(slope.slopeType(), RvDbSlope2d::kSlopeDashDot);
  EXPECT_EQ(slope.setLinetypeUp(u"НЕТ ТАКОГО"), Acad::eKeyNotFound);
  EXPECT_EQ(slope.linetypeUp(), db()->continuousLinetype());
  EXPECT_EQ(slope.setLinetypeDown(u"ByLayer"), Acad::eOk);
  EXPECT_EQ(slope.linetypeDown(), db()->byLayerLinetype());
}

// The slope joins its style's references when appended and leaves them when erased; unerased it joins
// them again. An erase whose style does not open still succeeds.
TEST_F(SlopeEntity, TheStyleKnowsItsSlopesThroughEraseAndUnerase) {
  const AcDbObjectId first = addSlopeStyle(db(), u"Откос А", new RvDbSlope2dStyle);
  const AcDbObjectId second = addSlopeStyle(db(), u"Откос Б", new RvDbSlope2dStyle);
  const AcDbObjectId id = addBand();
  {
    AcDbObjectPointer<RvDbSlope2d> slope(id, AcDb::kForWrite);
    slope->setStyleId(first);
  }
  EXPECT_EQ(referencesOf(first).length(), 1);
  {
    AcDbObjectPointer<RvDbSlope2d> slope(id, AcDb::kForWrite);
    slope->setStyleId(second);
  }
  EXPECT_EQ(referencesOf(first).length(), 0);
  ASSERT_EQ(referencesOf(second).length(), 1);
  EXPECT_EQ(referencesOf(second)[0], id);
  auto erase = [&](bool erasing) {
    AcDbObject* slope = nullptr;
    EXPECT_EQ(acdbOpenObject(slope, id, AcDb::kForWrite, true), Acad::eOk);
    const Acad::ErrorStatus es = slope->erase(erasing);
    slope->close();
    return es;
  };
  EXPECT_EQ(erase(true), Acad::eOk);
  EXPECT_EQ(referencesOf(second).length(), 0);
  EXPECT_EQ(erase(false), Acad::eOk);
  EXPECT_EQ(referencesOf(second).length(), 1);
  // The style held open elsewhere: the erase is done all the same.
  AcDbObject* held = nullptr;
  ASSERT_EQ(acdbOpenObject(held, second, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(erase(true), Acad::eOk);
  held->close();
  AcDbObject* slope = nullptr;
  ASSERT_EQ(acdbOpenObject(slope, id, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(slope->isErased());
  slope->close();
}

// A slope of a style takes the style's settings before it computes; a change of the style recomputes every
// slope of its list.
TEST_F(SlopeEntity, AStyleGivesItsSettingsAndRecomputesItsSlopes) {
  auto* made = new RvDbSlope2dStyle;
  ASSERT_EQ(made->setBuildMethod(RvDbSlope2d::kBuildNormals), Acad::eOk);
  ASSERT_EQ(made->setSlopeType(RvDbSlope2d::kSlopeLongOnly), Acad::eOk);
  ASSERT_EQ(made->setLengthLong(1e10), Acad::eOk);
  const AcDbObjectId styleId = addSlopeStyle(db(), u"Откос", made);
  const AcDbObjectId id = addBand();
  {
    AcDbObjectPointer<RvDbSlope2d> slope(id, AcDb::kForWrite);
    slope->setStyleId(styleId);
    EXPECT_EQ(slope->evaluateSlope(), 1);
    EXPECT_EQ(slope->slopeType(), RvDbSlope2d::kSlopeLongOnly);
    // Every pair from x = 2 to 24 and the two end lines.
    EXPECT_EQ(slope->longHachures().size(), 14u);
    EXPECT_TRUE(slope->shortHachures().empty());
  }
  {
    AcDbObjectPointer<RvDbSlope2dStyle> style(styleId, AcDb::kForWrite);
    ASSERT_EQ(style->setStepShading(4.0), Acad::eOk);
    style->referenceUpdate();
  }
  AcDbObjectPointer<RvDbSlope2d> slope(id, AcDb::kForRead);
  EXPECT_EQ(slope->stepShading(), 4.0);
  // Stations every 4 from x = 4 to 24 and the end lines.
  EXPECT_EQ(slope->longHachures().size(), 8u);
}

// Lines from drawing entities: exactly a lightweight polyline, a kernel 3D polyline, a 2D or a 3D polyline
// of the host; a line entity or an id that does not open changes nothing.
TEST_F(SlopeEntity, LinesComeFromPolylinesOfEveryKind) {
  RvDbSlope2d slope;
  AcGePoint3dArray points;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(10, 10, 0)}) points.append(p);
  auto* kernel = new RvDb3dPolyline(kernelLine({{0, 0}, {5, 5}}));
  const struct {
    AcDbEntity* entity;
    int replaced;
    int vertices;
  } cases[] = {
      {planLine({{0, 0}, {3, 0}, {3, 3}}).release(), 1, 3},
      {planLine({{0, 0}, {3, 0}, {3, 3}}, true).release(), 1, 4},  // closed: the first vertex again
      {kernel, 1, 2},
      {new AcDb2dPolyline(AcDb::k2dSimplePoly, points), 1, 3},
      {new AcDb3dPolyline(AcDb::k3dSimplePoly, points), 1, 3},
      {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), 0, 3},
  };
  for (const auto& c : cases) {
    const AcDbObjectId id = addToModelSpace(db(), c.entity);
    EXPECT_EQ(slope.SetPolylineId(id, true), c.replaced);
    EXPECT_EQ(slope.GetPolyline(true).numVerts(), c.vertices);
  }
  EXPECT_EQ(slope.SetPolylineId(AcDbObjectId::kNull, false), 0);
}

TEST_F(SlopeEntity, AdjustCloseRepeatsTheFirstVertexOfAClosedLine) {
  const struct {
    std::unique_ptr<AcDbPolyline> polyline;
    unsigned int vertices;
  } cases[] = {
      {planLine({{0, 0}, {4, 0}, {4, 4}}, true), 4},
      {planLine({{0, 0}, {4, 0}, {4, 4}, {0, 0}}, true), 4},  // already repeated
      {planLine({{0, 0}, {4, 0}, {4, 4}}), 3},                // open
      {planLine({{0, 0}, {4, 0}, {0, 0}}), 4},                // open, ending where it starts
      {planLine({{1, 1}}), 1},
  };
  for (const auto& c : cases) {
    RvDbSlope2d::AdjustClose(c.polyline.get());
    EXPECT_EQ(c.polyline->numVerts(), c.vertices);
  }
}

// The outline: the crest, then the toe from its end nearer the crest's end; an arc walked backwards keeps
// its circle with its bulge negated.
TEST_F(SlopeEntity, TheOutlineRunsAroundTheBand) {
  auto forward = makeSlope({{0, 0}, {10, 0}}, {{10, -5}, {0, -5}});
  EXPECT_EQ(verticesOf(*forward->GetContour()), (std::vector<AcGePoint2d>{{0, 0}, {10, 0}, {10, -5}, {0, -5}}));
  EXPECT_TRUE(forward->GetContour()->isClosed());
  auto backward = makeSlope({{0, 0}, {10, 0}}, {{0, -5, 0.5}, {10, -5}});
  const AcDbPolyline& outline = *backward->GetContour();
  EXPECT_EQ(verticesOf(outline), (std::vector<AcGePoint2d>{{0, 0}, {10, 0}, {10, -5}, {0, -5}}));
  double bulge = 0.0;
  outline.getBulgeAt(2, bulge);
  EXPECT_NEAR(bulge, -0.5, 1e-9);
}

// RecalcSlope replaces the chosen line of the current slope and computes it again.
TEST_F(SlopeEntity, TheCurrentSlopeTakesANewLine) {
  const AcDbObjectId id = addBand();
  {
    AcDbObjectPointer<RvDbSlope2d> slope(id, AcDb::kForRead);
    RvDbSlope2d::SetCurClass(slope.object(), false);
  }
  EXPECT_EQ(RvDbSlope2d::m_idSlope2d, id);
  EXPECT_FALSE(RvDbSlope2d::m_bUp);
  auto toe = planLine({{0, -20}, {25, -20}});
  RvDbSlope2d::RecalcSlope(*toe);
  {
    AcDbObjectPointer<RvDbSlope2d> slope(id, AcDb::kForRead);
    EXPECT_NEAR(slope->longHachures().front().length(), 20.0, 1e-9);
  }
  RvDbSlope2d::SetCurClass(nullptr, true);
  EXPECT_TRUE(RvDbSlope2d::m_idSlope2d.isNull());
}

// A copy keeps the lists apart and the build method; another class is refused; a copy into another owner
// is not made.
TEST_F(SlopeEntity, CopiesAreWholeAndOnlyIntoTheSameOwner) {
  auto source = bandSlope(RvDbSlope2d::kSlopeLongShort);
  source->calculateModelShade();
  RvDbSlope2d copy;
  ASSERT_EQ(copy.copyFrom(source.get()), Acad::eOk);
  EXPECT_EQ(copy.buildMethod(), RvDbSlope2d::kBuildNormals);
  EXPECT_EQ(copy.longHachures().size(), source->longHachures().size());
  EXPECT_EQ(copy.shortHachures().size(), source->shortHachures().size());
  EXPECT_NEAR(copy.shortHachures()[0].length(), 1.5, 1e-9);
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  EXPECT_EQ(copy.copyFrom(&line), Acad::eNotThatKindOfClass);
  EXPECT_EQ(copy.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(copy.copyFrom(&copy), Acad::eOk);
  EXPECT_EQ(copy.longHachures().size(), source->longHachures().size());
  std::unique_ptr<AcRxObject> cloned(source->clone());
  ASSERT_NE(RvDbSlope2d::cast(cloned.get()), nullptr);

  const AcDbObjectId id = addBand();
  AcDbObjectIdArray ids;
  ids.append(id);
  auto copies = [&](const AcDbObjectId& owner) {
    AcDbIdMapping map;
    EXPECT_EQ(db()->deepCloneObjects(ids, owner, map), Acad::eOk);
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    return map.compute(pair) && !pair.value().isNull() ? 1 : 0;
  };
  EXPECT_EQ(copies(db()->modelSpaceId()), 1);
  EXPECT_EQ(copies(db()->paperSpaceId()), 0);
}

// A move takes the lines and the result along; after a drag the hachures are computed anew.
TEST_F(SlopeEntity, TransformationsMoveEverythingAndComputeAfterADrag) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->calculateModelShade();
  const AcGeMatrix3d shift = AcGeMatrix3d::translation(AcGeVector3d(5, 3, 0));
  ASSERT_EQ(slope->transformBy(shift), Acad::eOk);
  EXPECT_TRUE(slope->longHachures().front().startPoint().isEqualTo(AcGePoint3d(5, 3, 0)));
  EXPECT_TRUE(slope->shortHachures().front().startPoint().isEqualTo(AcGePoint3d(7, 3, 0)));
  AcGePoint2d first;
  slope->weededCrest().getPointAt(0, first);
  EXPECT_TRUE(first.isEqualTo(AcGePoint2d(5, 3)));
  // Stretched to twice its width after a drag, the band is hachured again: stations up to x = 50.
  slope->dragStatus(AcDb::kDragEnd);
  EXPECT_EQ(slope->recalcPending(), 1);
  ASSERT_EQ(slope->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(5, 3, 0))), Acad::eOk);
  EXPECT_EQ(slope->recalcPending(), 0);
  EXPECT_NEAR(slope->longHachures().back().startPoint().x, 55.0, 1e-9);
  EXPECT_EQ(slope->shortHachures().size(), 13u);
}

// The plain models are the two lines with the slope's properties and Continuous; explode gives what plan
// drawing draws.
TEST_F(SlopeEntity, PlainModelsAndExplode) {
  auto slope = bandSlope(RvDbSlope2d::kSlopeLongShort);
  slope->setDatabaseDefaults(db());
  slope->setColorIndex(3);
  slope->calculateModelShade();
  AcArray<void*> models;
  ASSERT_TRUE(slope->model2d(models));
  ASSERT_EQ(models.length(), 2);
  for (int i = 0; i < models.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(models[i]);
    EXPECT_EQ(entity->colorIndex(), 3);
    EXPECT_EQ(entity->linetypeId(), db()->continuousLinetype());
    delete entity;
  }
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(slope->explode(pieces), Acad::eOk);
  // Eight long and six short hachures, the thinned crest and the toe; no fill (it is off).
  EXPECT_EQ(pieces.length(), 8 + 6 + 2);
  RvDbSlope2d::CleanArray(pieces);
  EXPECT_EQ(pieces.length(), 0);
}

// The listing prints the settings and both lines; ByBlock and Default lineweights by name.
TEST_F(SlopeEntity, TheListingNamesSettingsAndVertices) {
  auto slope = makeSlope({{0, 0}, {10, 0, 1.0}, {20, 0}}, {{0, -5}, {20, -5}});
  ASSERT_EQ(slope->setLineWeightUp(AcDb::kLnWtByBlock), Acad::eOk);
  ASSERT_EQ(slope->setLineWeightDown(AcDb::kLnWtByLwDefault), Acad::eOk);
  ASSERT_EQ(slope->setLineWeightLong(AcDb::kLnWt035), Acad::eOk);
  ASSERT_EQ(slope->setLengthShort(-40.0), Acad::eOk);
  PrintCapture printed;
  slope->list();
  const std::string text = printed.text();
  for (const char* part :
       {"Вес линии бровки: BYBLOCK", "Вес линии подошвы: Default", "длинных штрихов: 0.35", "коротких штрихов: BYLAYER",
        "Тип линии бровки: Continuous", "40.0000% от текущей длины полного штриха",
        "Координаты точек бровки откоса:", "Координаты точек подошвы откоса:", "кривизна:  1.0000", "радиус:  5.0000",
        "начальный угол:  180.0000", "точка 3:  X= 20.0000"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

}  // namespace
