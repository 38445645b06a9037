// How a building draws, read from the record of what it drew and from the pieces it keeps for explode:
// plan or 3D by the regeneration, the widths of the wall line, the sides of the blind area, the masks of
// straight and arc openings in the background colour (white on a plot), the porch and the opening line
// on their faces, the porch mask, the roof, and the pictures in plan and 3D.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "BuildingTestSupport.h"
#include "aced.h"
#include "acedads.h"
#include "adscodes.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvobServices.h"

namespace {

using namespace rvcvbuildingtest;

constexpr Adesk::UInt32 kModelBackground = 0x302010;  // red 0x10, green 0x20, blue 0x30

class BuildingDraw : public rvcvtest::SitePlanDrawingTest {
protected:
  void SetUp() override {
    rvcvtest::SitePlanDrawingTest::SetUp();
    ASSERT_TRUE(acedGetCurrentColors(&previousColors));
    AcColorSettings colors = previousColors;
    colors.dwGfxModelBkColor = kModelBackground;
    ASSERT_TRUE(acedSetCurrentColors(&colors));
    setViewDirection(AcGeVector3d(0, 0, 1));
  }
  void TearDown() override {
    acedSetCurrentColors(&previousColors);
    setViewDirection(AcGeVector3d(0, 0, 1));
    rvcvtest::SitePlanDrawingTest::TearDown();
  }
  static void setViewDirection(const AcGeVector3d& dir) {
    resbuf view{};
    view.restype = RT3DPOINT;
    view.resval.rpoint[0] = dir.x;
    view.resval.rpoint[1] = dir.y;
    view.resval.rpoint[2] = dir.z;
    ASSERT_EQ(acedSetVar(u"VIEWDIR", &view), RTNORM);
  }
  AcColorSettings previousColors{};
};

RvCmColor indexColor(Adesk::UInt16 index) {
  RvCmColor color;
  color.setColorIndex(index);
  return color;
}

RvGiDisplayList drawn(RvDbBuilding& building, AcGiRegenType type = kAcGiStandardDisplay, bool dragging = false,
                      bool plotting = false) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.regenType = type;
  options.dragging = dragging;
  options.plotGeneration = plotting;
  RvGiRecordingContext context(list, options);
  EXPECT_TRUE(context.draw(&building));
  return list;
}

// The pieces of the last drawing, handed over by explode.
std::vector<std::unique_ptr<AcDbPolyline>> pieces(const RvDbBuilding& building) {
  AcDbVoidPtrArray set;
  EXPECT_EQ(building.explode(set), Acad::eOk);
  std::vector<std::unique_ptr<AcDbPolyline>> result;
  for (void* item : set) {
    auto* entity = static_cast<AcDbEntity*>(item);
    auto* poly = AcDbPolyline::cast(entity);
    EXPECT_NE(poly, nullptr);
    if (poly == nullptr) delete entity;
    else result.emplace_back(poly);
  }
  return result;
}

double constantWidth(const AcDbPolyline& poly) {
  double width = -1.0;
  EXPECT_EQ(poly.getConstantWidth(width), Acad::eOk);
  return width;
}

bool isColor(const AcCmEntityColor& color, int red, int green, int blue) {
  return color.isByColor() && color.red() == red && color.green() == green && color.blue() == blue;
}

// Filled primitives (polygons and shells) in the colour.
std::vector<const RvGiPrimitive*> filledIn(const RvGiDisplayList& list, int red, int green, int blue) {
  std::vector<const RvGiPrimitive*> found;
  for (const RvGiPrimitive& prim : list.primitives()) {
    const bool filled = prim.kind == RvGiPrimitive::kShell ||
                        (prim.kind == RvGiPrimitive::kPolygon && prim.traits.fillType == kAcGiFillAlways);
    if (filled && isColor(prim.traits.trueColor, red, green, blue)) found.push_back(&prim);
  }
  return found;
}

void expectBox(const std::vector<AcGePoint3d>& points, double x0, double y0, double x1, double y1) {
  ASSERT_FALSE(points.empty());
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const AcGePoint3d& p : points) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(minX, x0, 1e-9);
  EXPECT_NEAR(minY, y0, 1e-9);
  EXPECT_NEAR(maxX, x1, 1e-9);
  EXPECT_NEAR(maxY, y1, 1e-9);
}

std::vector<AcGePoint3d> vertices(const AcDbPolyline& poly) {
  std::vector<AcGePoint3d> points;
  for (unsigned int i = 0; i < poly.numVerts(); ++i) {
    AcGePoint3d p;
    poly.getPointAt(i, p);
    points.push_back(p);
  }
  return points;
}

// The 10 x 6 rectangle with the wall line on the outline.
std::unique_ptr<RvDbBuilding> centredRectangle() {
  auto building = std::make_unique<RvDbBuilding>();
  building->setPolyline(*rectangle10x6());
  building->setJustLine(1);
  return building;
}

// An opening on the building at the point, its porch on the side of the side point.
void addOpening(RvDbBuilding& b, const AcGePoint3d& at, const AcGePoint3d& side, double width, int line, int porch,
                int ticks, double porchLen = 2.0) {
  ASSERT_EQ(b.addAperture(at, side, width, 1, 0.5, 0.1, 0.3, indexColor(1), indexColor(2), porchLen, 1.6, 0.1, 0.4,
                          ticks, porch, line),
            1);
}

// vis3d, the regeneration and the view decide between the plan (wall line as wide as the scaled wall)
// and the walls in 3D (as high as the storeys).
TEST_F(BuildingDraw, RegenerationAndViewChoosePlanOr3D) {
  struct Case {
    bool vis3d;
    AcGiRegenType type;
    bool planView;
    bool expect3d;
  };
  const Case cases[] = {
      {false, kAcGiStandardDisplay, false, false}, {false, kAcGiHideOrShadeCommand, true, false},
      {true, kAcGiStandardDisplay, true, false},   {true, kAcGiStandardDisplay, false, true},
      {true, kAcGiHideOrShadeCommand, true, true}, {true, kAcGiShadedDisplay, true, true},
      {true, kAcGiForExplode, true, false},        {true, kAcGiSaveWorldDrawForProxy, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vis3d << " " << c.type << " " << c.planView);
    setViewDirection(c.planView ? AcGeVector3d(0, 0, 1) : AcGeVector3d(-1, -1, 1));
    auto building = centredRectangle();
    building->set3dVis(c.vis3d ? 1 : 0);
    drawn(*building, c.type);
    const auto kept = pieces(*building);
    ASSERT_FALSE(kept.empty());
    // The walls are kept first in 3D, the wall line last in plan.
    EXPECT_EQ(kept.front()->thickness(), c.expect3d ? 6.0 : 0.0);
    EXPECT_DOUBLE_EQ(constantWidth(c.expect3d ? *kept.front() : *kept.back()), 0.7);
  }
  // Any other regeneration draws nothing.
  auto building = centredRectangle();
  EXPECT_EQ(drawn(*building, eAcGiRegenTypeInvalid).size(), 0u);
}

TEST_F(BuildingDraw, WallLineWidthsInPlanAnd3D) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, db()));
  auto building = centredRectangle();
  building->set3dVis(0);
  const RvGiDisplayList plan = drawn(*building);
  ASSERT_GE(plan.size(), 1u);
  EXPECT_EQ(plan[0].kind, RvGiPrimitive::kPolyline);
  EXPECT_DOUBLE_EQ(plan[0].width, 1.4);
  EXPECT_DOUBLE_EQ(plan[0].traits.lineTypeScale, 2.0);
  EXPECT_DOUBLE_EQ(constantWidth(*pieces(*building).back()), 1.4);

  building->set3dVis(1);
  drawn(*building, kAcGiHideOrShadeCommand);
  auto walls = pieces(*building);
  EXPECT_DOUBLE_EQ(constantWidth(*walls[0]), 0.7);
  EXPECT_DOUBLE_EQ(walls[0]->thickness(), 6.0);
  drawn(*building, kAcGiHideOrShadeCommand, true);
  walls = pieces(*building);
  EXPECT_DOUBLE_EQ(constantWidth(*walls[0]), 0.0);
  EXPECT_DOUBLE_EQ(walls[0]->thickness(), 6.0);
}

// At scale 2 and a wall of 0.7 the blind area's line lies 1.0 + 0.7 from the outline: type 0 outside the
// counter-clockwise rectangle (its positive offsets), type 1 inside.
TEST_F(BuildingDraw, BlindAreaLiesOnTheSideOfItsType) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, db()));
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    auto building = centredRectangle();
    building->set3dVis(0);
    building->setShowOtmostka(1);
    building->setOtmostkaType(type);
    building->setOtmostkaColor(buildingTrueColor(1, 2, 3));
    const RvGiDisplayList list = drawn(*building);
    const auto kept = pieces(*building);
    ASSERT_EQ(kept.size(), 2u);
    // In plan the wall line is kept last.
    if (type == 0) {
      expectBox(vertices(*kept[0]), -1.7, -1.7, 11.7, 7.7);
    } else {
      expectBox(vertices(*kept[0]), 1.7, 1.7, 8.3, 4.3);
    }
    EXPECT_TRUE(kept[0]->isClosed());
    EXPECT_EQ(constantWidth(*kept[0]), 0.0);
    ASSERT_GE(list.size(), 2u);
    EXPECT_TRUE(isColor(list[1].traits.trueColor, 1, 2, 3));
  }
}

// An opening 2 wide centred on the right wall: a mask of 2 along the wall and the wall's 0.7 across it, in
// the model background's colour; white when plotting.
TEST_F(BuildingDraw, StraightOpeningMaskTurnsWithItsWall) {
  for (bool plotting : {false, true}) {
    SCOPED_TRACE(plotting);
    // The mask keeps the wall's own width whatever the output scale.
    ASSERT_TRUE(rvobSetOutputScale(plotting ? 2.0 : 1.0, db()));
    auto building = centredRectangle();
    building->set3dVis(0);
    addOpening(*building, AcGePoint3d(10, 3, 0), AcGePoint3d(12, 3, 0), 2.0, 0, 0, 0);
    const RvGiDisplayList list = drawn(*building, kAcGiStandardDisplay, false, plotting);
    const auto masks = plotting ? filledIn(list, 255, 255, 255) : filledIn(list, 0x10, 0x20, 0x30);
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0]->kind, RvGiPrimitive::kPolygon);
    expectBox(masks[0]->points, 9.65, 2.0, 10.35, 4.0);
    if (plotting) { EXPECT_TRUE(filledIn(list, 0x10, 0x20, 0x30).empty()); }
  }
  // A drawing showing a layout masks in the layout's background.
  AcColorSettings colors{};
  ASSERT_TRUE(acedGetCurrentColors(&colors));
  colors.dwGfxLayoutBkColor = 0x605040;
  ASSERT_TRUE(acedSetCurrentColors(&colors));
  db()->setTileMode(false);
  auto building = centredRectangle();
  building->set3dVis(0);
  addOpening(*building, AcGePoint3d(10, 3, 0), AcGePoint3d(12, 3, 0), 2.0, 0, 0, 0);
  EXPECT_EQ(filledIn(drawn(*building), 0x40, 0x50, 0x60).size(), 1u);
  db()->setTileMode(true);
}

// An opening of no known justification (a damaged or foreign record's) has no extent: nothing of it is
// drawn, neither its mask nor its porch, line or ticks.
TEST_F(BuildingDraw, OpeningOfUnknownJustificationDrawsNothing) {
  auto building = centredRectangle();
  building->set3dVis(0);
  addOpening(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 3, 0), 1.2, 1, 1, 1);
  building->setApertureJust(0, 3);
  const RvGiDisplayList list = drawn(*building);
  EXPECT_TRUE(filledIn(list, 0x10, 0x20, 0x30).empty());
  EXPECT_EQ(list.size(), 1u);  // the wall line
  EXPECT_EQ(pieces(*building).size(), 1u);
}

// On an arc the mask is a solid band 1.2 wall widths wide (0.84 for 0.7) about the arc.
TEST_F(BuildingDraw, ArcOpeningMaskIsASolidBand) {
  auto building = std::make_unique<RvDbBuilding>();
  auto outline = outlineOf({{0, 0}, {10, 0}}, true);
  outline->setBulgeAt(0, 1.0);  // a half circle about (5, 0) through (5, -5), closed by the diameter
  building->setPolyline(*outline);
  building->setJustLine(1);
  building->set3dVis(0);
  addOpening(*building, AcGePoint3d(5, -5, 0), AcGePoint3d(5, -8, 0), 2.0, 0, 0, 0);
  const RvGiDisplayList list = drawn(*building);
  const auto masks = filledIn(list, 0x10, 0x20, 0x30);
  ASSERT_EQ(masks.size(), 1u);
  EXPECT_EQ(masks[0]->kind, RvGiPrimitive::kShell);
  double inner = 1e300, outer = 0.0;
  for (const AcGePoint3d& p : masks[0]->points) {
    const double r = p.distanceTo(AcGePoint3d(5, 0, p.z));
    inner = std::min(inner, r);
    outer = std::max(outer, r);
  }
  EXPECT_NEAR(inner, 5.0 - 0.42, 1e-9);
  EXPECT_NEAR(outer, 5.0 + 0.42, 1e-9);
  // The band spans the opening's 2 along the arc (the chord of its ends at radius 5).
  const double halfAngle = 1.0 / 5.0;
  for (const AcGePoint3d& p : masks[0]->points) EXPECT_LE(std::fabs(std::atan2(p.x - 5.0, -p.y)), halfAngle + 1e-9);
}

// Porch side 1 puts the porch on the left of the wall's direction and the opening line on the right face
// (half the scaled wall from the centre line); porch side 0 the other way round. Ticks cross the wall at
// both ends of the opening.
TEST_F(BuildingDraw, PorchAndOpeningLineOnOppositeFaces) {
  for (int side : {1, 0}) {
    SCOPED_TRACE(side);
    auto building = centredRectangle();
    building->set3dVis(0);
    // The bottom wall runs along +x; left is +y.
    addOpening(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, side == 1 ? 3 : -3, 0), 1.2, 1, 1, 1);
    ASSERT_EQ(building->aperturePorchSide(0), side);
    drawn(*building);
    const auto kept = pieces(*building);
    // The opening line, the porch, two ticks, the wall line.
    ASSERT_EQ(kept.size(), 5u);
    const double faceY = side == 1 ? -0.35 : 0.35;
    expectBox(vertices(*kept[0]), 4.4, faceY, 5.6, faceY);
    const double porchY = side == 1 ? 2.0 : -2.0;
    expectBox(vertices(*kept[1]), 4.2, std::min(0.0, porchY), 5.8, std::max(0.0, porchY));
    EXPECT_FALSE(kept[1]->isClosed());
    EXPECT_DOUBLE_EQ(constantWidth(*kept[1]), 0.1);
    expectBox(vertices(*kept[2]), 4.4, -0.25, 4.4, 0.25);
    expectBox(vertices(*kept[3]), 5.6, -0.25, 5.6, 0.25);
    EXPECT_DOUBLE_EQ(constantWidth(*kept[2]), 0.1);
  }
}

// The porch outside crosses the blind-area line; a mask hides that piece only while the blind area is
// wider than the wall.
TEST_F(BuildingDraw, PorchMaskOnlyWhenTheBlindAreaIsWiderThanTheWall) {
  for (double blindWidth : {1.0, 0.7}) {
    SCOPED_TRACE(blindWidth);
    // White on a plot, as the opening's mask.
    if (blindWidth == 1.0) {
      auto building = centredRectangle();
      building->set3dVis(0);
      building->setShowOtmostka(1);
      building->setOtmostkaType(0);
      addOpening(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, -3, 0), 1.2, 0, 1, 0, 3.0);
      EXPECT_EQ(filledIn(drawn(*building, kAcGiStandardDisplay, false, true), 255, 255, 255).size(), 2u);
    }
    auto building = centredRectangle();
    building->set3dVis(0);
    building->setShowOtmostka(1);
    building->setOtmostkaType(0);
    building->setOtmostkaWidth(blindWidth);
    addOpening(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, -3, 0), 1.2, 0, 1, 0, 3.0);
    const RvGiDisplayList list = drawn(*building);
    const auto masks = filledIn(list, 0x10, 0x20, 0x30);
    if (blindWidth == 0.7) {
      EXPECT_EQ(masks.size(), 1u);
      continue;
    }
    ASSERT_EQ(masks.size(), 2u);
    // The blind-area line at 0.35 + 1.0 below the wall, covered 0.3 each side where the porch (1.6 wide)
    // crosses it.
    expectBox(masks[1]->points, 4.2, -1.65, 5.8, -1.05);
  }
}

TEST_F(BuildingDraw, RoofOnlyOverAClosedOutline) {
  // Open: no roof.
  auto open = std::make_unique<RvDbBuilding>();
  open->setPolyline(*outlineOf({{0, 0}, {10, 0}, {10, 6}}, false));
  open->setJustLine(1);
  const RvGiDisplayList openList = drawn(*open, kAcGiHideOrShadeCommand);
  for (const RvGiPrimitive& prim : openList.primitives()) EXPECT_NE(prim.kind, RvGiPrimitive::kPolygon);

  // Closed with an arc: 30 points on it, every point at storeys x height + elevation.
  auto building = std::make_unique<RvDbBuilding>();
  auto outline = outlineOf({{0, 0}, {10, 0}, {10, 6}, {0, 6}}, true);
  outline->setBulgeAt(1, 1.0);  // a half circle about (10, 3) of radius 3
  building->setPolyline(*outline);
  building->setJustLine(1);
  building->setHouseElevation(100.0);
  building->setFloorNum(3);
  building->setFloorHeight(2.5);
  building->setRoofColor(buildingTrueColor(9, 8, 7));
  const RvGiDisplayList list = drawn(*building, kAcGiHideOrShadeCommand);
  const auto roofs = filledIn(list, 9, 8, 7);
  ASSERT_EQ(roofs.size(), 1u);
  int onArc = 0;
  for (const AcGePoint3d& p : roofs[0]->points) {
    EXPECT_DOUBLE_EQ(p.z, 107.5);
    if (std::fabs(AcGePoint3d(p.x, p.y, 0).distanceTo(AcGePoint3d(10, 3, 0)) - 3.0) < 1e-9) ++onArc;
  }
  EXPECT_EQ(onArc, 30);
  EXPECT_EQ(roofs[0]->points.size(), 32u);  // and the two corners of the left side
  // None while dragging.
  EXPECT_TRUE(filledIn(drawn(*building, kAcGiHideOrShadeCommand, true), 9, 8, 7).empty());
}

// In 3D the walls rise to the storeys, the porch to its height and the ticks to theirs, all at the
// building's elevation.
TEST_F(BuildingDraw, In3DPorchAndTicksRiseToTheirHeights) {
  auto building = centredRectangle();
  building->setHouseElevation(50.0);
  addOpening(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 3, 0), 1.2, 0, 1, 1);
  drawn(*building, kAcGiHideOrShadeCommand);
  const auto kept = pieces(*building);
  // The walls, the porch, two ticks.
  ASSERT_EQ(kept.size(), 4u);
  const double heights[] = {6.0, 0.4, 0.3, 0.3};
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_DOUBLE_EQ(kept[i]->thickness(), heights[i]) << i;
    EXPECT_DOUBLE_EQ(kept[i]->elevation(), 50.0) << i;
  }
}

TEST_F(BuildingDraw, RegenerationsKeepOneSetOfPieces) {
  auto building = centredRectangle();
  building->set3dVis(0);
  building->setShowOtmostka(1);
  addOpening(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 3, 0), 1.2, 1, 1, 1);
  drawn(*building);
  drawn(*building);
  // Wall line, blind area, opening line, porch, two ticks.
  EXPECT_EQ(pieces(*building).size(), 6u);
  // Explode hands them over: a second explode gives nothing until the next drawing.
  EXPECT_TRUE(pieces(*building).empty());
}

// The picture's size at 10 pixels a unit with its margin of 16: in plan the blind area (1.7 out) bounds
// the building, 13.4 x 9.4; in 3D the walls and roof are drawn in the building's colours.
TEST_F(BuildingDraw, PicturesInPlanAnd3D) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, db()));
  auto building = centredRectangle();
  building->setShowOtmostka(1);
  building->setOtmostkaType(0);
  building->setHouseColor(indexColor(5));
  building->setRoofColor(buildingTrueColor(200, 10, 10));
  addOpening(*building, AcGePoint3d(5, 0, 0), AcGePoint3d(5, 3, 0), 1.2, 1, 1, 1);
  RvGiSvgOptions options;
  options.pixelsPerUnit = 10.0;
  const std::string plan = rvgiToSvg(drawn(*building), options);
  EXPECT_NE(plan.find("width=\"166\" height=\"126\""), std::string::npos) << plan.substr(0, 300);
  EXPECT_NE(plan.find("#0000ff"), std::string::npos);           // the wall line
  EXPECT_NE(plan.find("#ffff00"), std::string::npos);           // the porch
  EXPECT_NE(plan.find("#ff0000"), std::string::npos);           // the ticks
  EXPECT_NE(plan.find("fill=\"#102030\""), std::string::npos);  // the mask
  EXPECT_EQ(plan.find("#c80a0a"), std::string::npos);           // no roof in plan

  setViewDirection(AcGeVector3d(-1, -1, 1));
  options.viewDirection = AcGeVector3d(-1, -1, 1);
  const std::string view = rvgiToSvg(drawn(*building), options);
  EXPECT_NE(view.find("fill=\"#c80a0a\""), std::string::npos);  // the roof
  EXPECT_NE(view.find("#0000ff"), std::string::npos);
}

}  // namespace
