// The well's symbols: the circle of its drawn diameter at the output scale in plan, the cylinder from
// its bottom to its top in 3D, the choice between them by the regeneration, the hit test and the
// editing of its diameter grip.
#include <gtest/gtest.h>

#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbNodeScheme.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaftKinds.h"
#include "StructureTestSupport.h"
#include "acedads.h"
#include "adscodes.h"
#include "rvobServices.h"

namespace {

using rvnttest::addVertices;
using rvstructtest::gripIndices;
using rvstructtest::planOf;
using rvstructtest::primitivesOf;
using rvstructtest::spaceOf;

// A well at (10, 5), the middle of (0, 5)-(20, 5), at the output scale 2: its drawn diameter 1 makes a
// circle of radius 1. The pipe arrives at 100.0 and leaves at 99.5 under the design ground 102.0.
class ShaftDrawing : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
    addVertices(net, {{0, 5}, {10, 5}, {20, 5}}, 10);
    net.segmentInfo(0)->setZInEndOfSegment(100.0);
    net.segmentInfo(1)->setZInStartOfSegment(99.5);
    net.setLinetypeScale(1.5);
    net.setShaftLineWidth(0.3);
    net.setColorIndex(5);
    well = net.addShaft(1, RvDbVertex::kShaft);
    ASSERT_NE(well, nullptr);
    well->setZRedTop(102.0);
    well->setColorIndex(3);
  }
  void TearDown() override {
    rvobSetOutputScale(1.0, &db);
    PipingDrawingTest::TearDown();
  }
  RvDbNet net;
  RvDbShaft* well = nullptr;
};

// Two half circles of radius 0.5 x 2 about the vertex, closed, in the well's colour, as wide as the
// output scale x the linetype scale x the structure line width: 2 x 1.5 x 0.3.
TEST_F(ShaftDrawing, ThePlanCircleIsTheDrawnDiameterAtTheOutputScale) {
  const RvGiDisplayList list = planOf(*well);
  ASSERT_EQ(list.size(), 1u);
  const RvGiPrimitive& circle = list[0];
  ASSERT_EQ(circle.kind, RvGiPrimitive::kPolyline);
  double least = 0.0, greatest = 0.0;
  rvstructtest::planDistances(circle, AcGePoint2d(10, 5), least, greatest);
  EXPECT_NEAR(least, 1.0, 1e-9);
  EXPECT_NEAR(greatest, 1.0, 1e-9);
  EXPECT_TRUE(circle.points.front().isEqualTo(circle.points.back()));
  EXPECT_DOUBLE_EQ(circle.width, 2.0 * 1.5 * 0.3);
  EXPECT_EQ(circle.traits.colorIndex, 3);
  // While the host drags: a circle of the same radius, no width.
  const RvGiDisplayList dragged = planOf(*well, true);
  ASSERT_EQ(dragged.size(), 1u);
  ASSERT_EQ(dragged[0].kind, RvGiPrimitive::kCircle);
  EXPECT_TRUE(dragged[0].center.isEqualTo(AcGePoint3d(10, 5, 0)));
  EXPECT_DOUBLE_EQ(dragged[0].radius, 1.0);
  // A defined node scheme moves the circle by its offset, shown or not; the diameter grip stays on
  // the circle about the vertex, towards -X, while the network does not show the scheme.
  well->nodeScheme()->setScheme(u"У");
  well->nodeScheme()->setOffset(1.0, 2.0);
  net.setViewNodeScheme(false);
  const RvGiDisplayList moved = planOf(*well);
  ASSERT_EQ(moved.size(), 1u);
  rvstructtest::planDistances(moved[0], AcGePoint2d(11, 7), least, greatest);
  EXPECT_NEAR(least, 1.0, 1e-9);
  EXPECT_NEAR(greatest, 1.0, 1e-9);
  const rvstructtest::Grips grips(*well);
  ASSERT_EQ(grips.points.length(), 1);
  EXPECT_TRUE(grips.points[0].isEqualTo(AcGePoint3d(9, 5, 102)));
}

// The circle at the bottom 99.5 with the thickness 102.0 - 99.5 stands as the cylinder up to the top,
// in the network's colour; the thickness is given back afterwards.
TEST_F(ShaftDrawing, TheCylinderStandsFromTheBottomToTheTop) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.regenType = kAcGiHideOrShadeCommand;
  RvGiRecordingContext context(list, options);
  EXPECT_TRUE(well->draw3d(context.worldDraw()));
  EXPECT_EQ(context.worldDraw()->subEntityTraits().thickness(), 0.0);
  ASSERT_EQ(list.size(), 1u);
  const RvGiPrimitive& cylinder = list[0];
  ASSERT_EQ(cylinder.kind, RvGiPrimitive::kCircle);
  EXPECT_TRUE(cylinder.center.isEqualTo(AcGePoint3d(10, 5, 99.5)));
  EXPECT_DOUBLE_EQ(cylinder.radius, 1.0);
  EXPECT_DOUBLE_EQ(cylinder.traits.thickness, 2.5);
  EXPECT_TRUE(cylinder.extrusion.isEqualTo(AcGeVector3d(0, 0, 2.5)));
  EXPECT_EQ(cylinder.traits.colorIndex, 5);
  // A tray below the pipes lowers the bottom.
  well->setZLotka(99.0);
  const RvGiDisplayList deeper = spaceOf(*well);
  ASSERT_EQ(deeper.size(), 1u);
  EXPECT_TRUE(deeper[0].center.isEqualTo(AcGePoint3d(10, 5, 99.0)));
  EXPECT_DOUBLE_EQ(deeper[0].traits.thickness, 3.0);
}

// Inside within the drawn diameter x the output scale (twice the drawn radius) of the vertex point,
// whatever the node scheme's offset.
TEST_F(ShaftDrawing, APointIsInsideWithinTwiceTheDrawnRadius) {
  EXPECT_TRUE(well->isPointInside(AcGePoint2d(10 + 0.9 * 2.0, 5)));
  EXPECT_TRUE(well->isPointInside(AcGePoint2d(10, 5 - 0.9 * 2.0)));
  EXPECT_FALSE(well->isPointInside(AcGePoint2d(10 + 1.0 * 2.0, 5)));
  well->nodeScheme()->setScheme(u"У");
  well->nodeScheme()->setOffset(5.0, 0.0);
  EXPECT_TRUE(well->isPointInside(AcGePoint2d(9, 5)));
  EXPECT_FALSE(well->isPointInside(AcGePoint2d(15, 5)));
  well->setVirtualMode(true);
  EXPECT_FALSE(well->isPointInside(AcGePoint2d(10, 5)));
}

// The grip at (9, 5) dragged by (-1, 0) stands 2 from the vertex: the drawn diameter becomes 2 x 2 / 2
// = 2 and the inscription (2, 0, 0) moves out by half the growth to (2.5, 0, 0). Along a shown node
// scheme's main way (0, 4) the grip stands at (10, 7); dragged by (0, 1) it makes the diameter 3 and
// the main way (0, 3). A grip dragged onto the vertex changes nothing.
TEST_F(ShaftDrawing, TheDiameterGripSetsTheDrawnDiameter) {
  EXPECT_EQ(well->moveGripPoint(gripIndices({0}), AcGeVector3d(-1, 0, 7)), 1);
  EXPECT_DOUBLE_EQ(well->drawShaftDiameter(), 2.0);
  EXPECT_TRUE(well->vectorInscription().isEqualTo(AcGeVector3d(2.5, 0, 0)));
  well->nodeScheme()->setScheme(u"У");
  well->nodeScheme()->setVectorMainWay(AcGeVector2d(0, 4));
  ASSERT_TRUE(rvstructtest::Grips(*well).points[0].isEqualTo(AcGePoint3d(10, 7, 102)));
  well->moveGripPoint(gripIndices({0}), AcGeVector3d(0, 1, 0));
  EXPECT_DOUBLE_EQ(well->drawShaftDiameter(), 3.0);
  EXPECT_TRUE(well->vectorInscription().isEqualTo(AcGeVector3d(3, 0, 0)));
  EXPECT_TRUE(well->nodeScheme()->vectorMainWay().isEqualTo(AcGeVector2d(0, 3)));
  well->moveGripPoint(gripIndices({0}), AcGeVector3d(0, -3, 0));
  EXPECT_DOUBLE_EQ(well->drawShaftDiameter(), 3.0);
  // The inscription grip (the second) moves the inscription by the offset at the output scale.
  well->moveGripPoint(gripIndices({1}), AcGeVector3d(2, 0, 0));
  EXPECT_TRUE(well->vectorInscription().isEqualTo(AcGeVector3d(4, 0, 0)));
  // An inscription on the vertex has no way out: it stays there.
  well->setVectorInscription(AcGeVector3d(0, 0, 0));
  well->moveGripPoint(gripIndices({0}), AcGeVector3d(0, 1, 0));
  EXPECT_DOUBLE_EQ(well->drawShaftDiameter(), 4.0);
  EXPECT_TRUE(well->vectorInscription().isEqualTo(AcGeVector3d(0, 0, 0)));
  // A joined well takes no grip editing.
  well->setVirtualMode(true);
  EXPECT_EQ(well->moveGripPoint(gripIndices({0, 1}), AcGeVector3d(5, 0, 0)), 1);
  EXPECT_DOUBLE_EQ(well->drawShaftDiameter(), 4.0);
}

// Standard display, explode and proxy graphics draw the plan symbol in a plan view, else the 3D one;
// hide, shade and render the 3D one; another regeneration nothing. A virtual well draws nothing.
TEST_F(ShaftDrawing, TheRegenerationChoosesThePlanOrThe3dSymbol) {
  auto setViewDirection = [](double z) {
    resbuf view{};
    view.restype = RT3DPOINT;
    view.resval.rpoint[0] = z > 0 ? 0.0 : -1.0;
    view.resval.rpoint[1] = z > 0 ? 0.0 : -1.0;
    view.resval.rpoint[2] = 1.0;
    ASSERT_EQ(acedSetVar(u"VIEWDIR", &view), RTNORM);
  };
  const struct {
    AcGiRegenType regen;
    bool planView;
    int drawn;  // 2 the plan symbol, 3 the 3D one, 0 nothing
  } cases[] = {{kAcGiStandardDisplay, true, 2},  {kAcGiForExplode, true, 2},      {kAcGiSaveWorldDrawForProxy, true, 2},
               {kAcGiStandardDisplay, false, 3}, {kAcGiForExplode, false, 3},     {kAcGiHideOrShadeCommand, true, 3},
               {kAcGiRenderCommand, true, 3},    {eAcGiRegenTypeInvalid, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.regen << " " << c.planView);
    setViewDirection(c.planView ? 1.0 : -1.0);
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = c.regen;
    RvGiRecordingContext context(list, options);
    EXPECT_TRUE(well->worldDraw(context.worldDraw()));
    if (c.drawn == 0) {
      EXPECT_EQ(list.size(), 0u);
      continue;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].kind, c.drawn == 2 ? RvGiPrimitive::kPolyline : RvGiPrimitive::kCircle);
  }
  setViewDirection(1.0);
  well->setVirtualMode(true);
  EXPECT_EQ(planOf(*well).size(), 0u);
  EXPECT_EQ(spaceOf(*well).size(), 0u);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_TRUE(well->worldDraw(context.worldDraw()));
  EXPECT_EQ(list.size(), 0u);
}

// The network draws the hydraulic lock, the storm collector and the water inlet itself: their own
// world draw draws nothing, so a network of one of them alone shows nothing in 3D, where a lone well
// shows its cylinder.
TEST_F(ShaftDrawing, KindsDrawnByTheirNetworkOnly) {
  for (RvDbVertex::TypeVertex kind :
       {RvDbVertex::kHydroLock, RvDbVertex::kStormCollector, RvDbVertex::kWaterInlet, RvDbVertex::kShaft}) {
    SCOPED_TRACE(kind);
    RvDbNet lone;
    addVertices(lone, {{0, 0}});
    RvDbVertex* structure = lone.changeTypeVertex(0, kind);
    ASSERT_NE(structure, nullptr);
    RvGiDisplayList own;
    RvGiRecordingContext ownContext(own);
    EXPECT_TRUE(structure->worldDraw(ownContext.worldDraw()));
    RvGiDisplayList list;
    RvGiRecordingOptions options;
    options.regenType = kAcGiHideOrShadeCommand;
    RvGiRecordingContext context(list, options);
    EXPECT_TRUE(lone.draw3d(context.worldDraw()));
    const size_t expected = kind == RvDbVertex::kShaft ? 1u : 0u;
    EXPECT_EQ(own.size(), expected);
    EXPECT_EQ(list.size(), expected);
    // Drawn by the network in plan.
    EXPECT_GT(planOf(*structure).size(), 0u);
  }
}

}  // namespace
