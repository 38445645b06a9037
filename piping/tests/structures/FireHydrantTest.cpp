// The fire hydrant: the half disc towards its axis, the action circle (left out where pipes are
// trimmed), the diameter and direction grips and their editing, and the axis it is filed with when it
// has none.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbShaftKinds.h"
#include "RvGiWorldDraw.h"
#include "RvKernelTypes.h"
#include "StructureTestSupport.h"
#include "dbpl.h"
#include "rvobServices.h"

namespace {

using rvnttest::addVertices;
using rvstructtest::gripIndices;
using rvstructtest::Grips;
using rvstructtest::planOf;

// A hydrant at (10, 0), the middle of (0, 0)-(20, 0), with the pipe at 40.0 under the ground 42.0.
class FireHydrant : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    net.addVertexAt(0, AcGePoint2d(0, 0), RvDbVertex::kVertex, 1);
    net.addVertexAt(1, AcGePoint2d(10, 0), RvDbVertex::kFireHydrant, 2);
    net.addVertexAt(2, AcGePoint2d(20, 0), RvDbVertex::kVertex, 3);
    net.setZInVertex(1, 40.0);
    hydrant = dynamic_cast<RvDbFireHydrant*>(net.vertex(1));
    ASSERT_NE(hydrant, nullptr);
    hydrant->setZRedTop(42.0);
  }
  void TearDown() override {
    rvobSetOutputScale(1.0, &db);
    PipingDrawingTest::TearDown();
  }
  RvDbNet net;
  RvDbFireHydrant* hydrant = nullptr;
};

// At the output scale 2 with the axis (0, 1): the well's circle of radius 1, then a half circle of
// radius s x d / 4 = 0.5 from (10.5, 0) to (9.5, 0) through (10, 0.5), 1.0 wide, which fills the half
// of the circle towards the axis. With a zero axis the half disc runs from (10, -0.5) to (10, 0.5)
// through (10.5, 0). While the host drags, a line across the circle from P + 2v to P - 2v.
TEST_F(FireHydrant, TheHalfDiscFillsTheHalfTowardsTheAxis) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  EXPECT_EQ(hydrant->vectorAxis(), AcGeVector2d(0, 0));
  hydrant->setVectorAxis(AcGeVector2d(0, 1));
  RvGiDisplayList list = planOf(*hydrant);
  ASSERT_EQ(list.size(), 2u);
  double least = 0.0, greatest = 0.0;
  rvstructtest::planDistances(list[0], AcGePoint2d(10, 0), least, greatest);
  EXPECT_NEAR(least, 1.0, 1e-9);
  const RvGiPrimitive& disc = list[1];
  rvstructtest::planDistances(disc, AcGePoint2d(10, 0), least, greatest);
  EXPECT_NEAR(least, 0.5, 1e-9);
  EXPECT_NEAR(greatest, 0.5, 1e-9);
  EXPECT_TRUE(disc.points.front().isEqualTo(AcGePoint3d(10.5, 0, 0)));
  EXPECT_TRUE(disc.points.back().isEqualTo(AcGePoint3d(9.5, 0, 0)));
  for (const AcGePoint3d& p : disc.points) EXPECT_GE(p.y, -1e-12);
  EXPECT_DOUBLE_EQ(disc.width, 1.0);
  hydrant->setVectorAxis(AcGeVector2d(0, 0));
  list = planOf(*hydrant);
  EXPECT_TRUE(list[1].points.front().isEqualTo(AcGePoint3d(10, -0.5, 0)));
  EXPECT_TRUE(list[1].points.back().isEqualTo(AcGePoint3d(10, 0.5, 0)));
  for (const AcGePoint3d& p : list[1].points) EXPECT_GE(p.x, 10 - 1e-12);
  hydrant->setVectorAxis(AcGeVector2d(0, 3));
  const RvGiDisplayList dragged = planOf(*hydrant, true);
  ASSERT_EQ(dragged.size(), 2u);
  ASSERT_EQ(dragged[1].points.size(), 2u);
  EXPECT_TRUE(dragged[1].points[0].isEqualTo(AcGePoint3d(11, 0, 0)));
  EXPECT_TRUE(dragged[1].points[1].isEqualTo(AcGePoint3d(9, 0, 0)));
  EXPECT_DOUBLE_EQ(dragged[1].width, 0.0);
  // The 3D symbol is the well's cylinder.
  const RvGiDisplayList space = rvstructtest::spaceOf(*hydrant);
  ASSERT_EQ(space.size(), 1u);
  EXPECT_EQ(space[0].kind, RvGiPrimitive::kCircle);
}

// The action radius 3 at the output scale 2: a circle of radius 6 about the vertex, in the network's
// colour as a full colour, not drawn without a radius, while the network draws no fire action, or
// into the capturing draw that trims the pipes.
TEST_F(FireHydrant, TheActionCircleIsLeftOutWherePipesAreTrimmed) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  AcCmColor colour;
  colour.setRGB(10, 20, 30);
  net.setColor(colour);
  hydrant->setActionRadius(3.0);
  RvGiDisplayList list = planOf(*hydrant);
  ASSERT_EQ(list.size(), 3u);
  double least = 0.0, greatest = 0.0;
  rvstructtest::planDistances(list[2], AcGePoint2d(10, 0), least, greatest);
  EXPECT_NEAR(least, 6.0, 1e-9);
  EXPECT_NEAR(greatest, 6.0, 1e-9);
  EXPECT_TRUE(list[2].traits.hasTrueColor);
  EXPECT_EQ(list[2].traits.trueColor.red(), 10);
  EXPECT_EQ(list[2].traits.trueColor.blue(), 30);
  EXPECT_DOUBLE_EQ(list[2].width, 0.0);
  {
    RvGiWorldDraw capture;
    EXPECT_TRUE(hydrant->draw2d(&capture));
    EXPECT_EQ(capture.numEntities(), 2);
    AcArray<void*> entities;
    capture.entityArray(entities);
    for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  }
  net.setDrawFireAction(false);
  EXPECT_EQ(planOf(*hydrant).size(), 2u);
  net.setDrawFireAction(true);
  hydrant->setActionRadius(0.0);
  EXPECT_EQ(planOf(*hydrant).size(), 2u);
}

// The pipes stop at the hydrant's circle (radius 0.5 at scale 1), not at its action circle.
TEST_F(FireHydrant, PipesStopAtTheCircleNotAtTheActionCircle) {
  hydrant->setActionRadius(3.0);
  hydrant->setVectorAxis(AcGeVector2d(0, 1));
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  net.draw2d(context.worldDraw());
  std::vector<std::pair<double, double>> pieces;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kPolyline && p.points.size() == 2 && p.traits.colorIndex == net.colorIndex())
      pieces.emplace_back(p.points.front().x, p.points.back().x);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(pieces[0].first, 0.0, 1e-9);
  EXPECT_NEAR(pieces[0].second, 9.5, 1e-9);
  EXPECT_NEAR(pieces[1].first, 10.5, 1e-9);
  EXPECT_NEAR(pieces[1].second, 20.0, 1e-9);
}

// At the output scale 2 with the axis (0, 2): the diameter grip across the axis at (9, 0), the
// direction grip along it at (10, 1), both at the top 42.0.
TEST_F(FireHydrant, TheDiameterAndDirectionGrips) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  hydrant->setVectorAxis(AcGeVector2d(0, 2));
  const Grips grips(*hydrant);
  EXPECT_EQ(grips.result, 1);
  ASSERT_EQ(grips.points.length(), 2);
  EXPECT_TRUE(grips.points[0].isEqualTo(AcGePoint3d(9, 0, 42)));
  EXPECT_EQ(grips.types[0], RvOb::kGripSize);
  EXPECT_EQ(grips.directions[0], AcGeVector2d::kXAxis);
  EXPECT_EQ(grips.kinds[0], RvDbVertex::kShaft);
  EXPECT_EQ(grips.ids[0], 2);
  EXPECT_TRUE(grips.points[1].isEqualTo(AcGePoint3d(10, 1, 42)));
  EXPECT_EQ(grips.types[1], RvOb::kGripRotation);
  EXPECT_TRUE(grips.directions[1].isEqualTo(AcGeVector2d(-1, 0)));
  EXPECT_EQ(grips.kinds[1], 0);
  EXPECT_EQ(grips.ids[1], 0);
  // Without an axis both stand at the vertex.
  hydrant->setVectorAxis(AcGeVector2d(0, 0));
  const Grips none(*hydrant);
  EXPECT_TRUE(none.points[0].isEqualTo(AcGePoint3d(10, 0, 42)));
  EXPECT_TRUE(none.points[1].isEqualTo(AcGePoint3d(10, 0, 42)));
  hydrant->setVirtualMode(true);
  EXPECT_EQ(Grips(*hydrant).points.length(), 0);
}

// The diameter grip at (9, 0) dragged by (-1, 0) makes the drawn diameter 2 x 2 / 2 = 2; the direction
// grip at (10, 1) dragged to (11, 0) turns the axis to (1, 0); dragged straight onto the vertex it
// shows no direction and the axis stays. The third grip moves the inscription.
TEST_F(FireHydrant, GripEditingSetsTheDiameterAndTheAxis) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  hydrant->setVectorAxis(AcGeVector2d(0, 1));
  EXPECT_EQ(hydrant->moveGripPoint(gripIndices({0}), AcGeVector3d(-1, 0, 0)), 1);
  EXPECT_DOUBLE_EQ(hydrant->drawShaftDiameter(), 2.0);
  EXPECT_TRUE(hydrant->vectorInscription().isEqualTo(AcGeVector3d(2.5, 0, 0)));
  // Now the direction grip stands at (10, 2).
  hydrant->moveGripPoint(gripIndices({1}), AcGeVector3d(1, -2, 0));
  EXPECT_TRUE(hydrant->vectorAxis().isEqualTo(AcGeVector2d(1, 0)));
  hydrant->moveGripPoint(gripIndices({1}), AcGeVector3d(-2, 0, 0));
  EXPECT_TRUE(hydrant->vectorAxis().isEqualTo(AcGeVector2d(1, 0)));
  hydrant->moveGripPoint(gripIndices({2}), AcGeVector3d(0, 4, 0));
  EXPECT_TRUE(hydrant->vectorInscription().isEqualTo(AcGeVector3d(2.5, 2, 0)));
  hydrant->setVirtualMode(true);
  hydrant->moveGripPoint(gripIndices({0, 1, 2}), AcGeVector3d(5, 5, 0));
  EXPECT_DOUBLE_EQ(hydrant->drawShaftDiameter(), 2.0);
  EXPECT_TRUE(hydrant->vectorAxis().isEqualTo(AcGeVector2d(1, 0)));
}

// A hydrant without an axis is filed with one along the pipe arriving at it, at the first vertex along
// the pipe leaving it, and alone (or outside its network) with (0, 2) turned by -135 degrees; it keeps
// the axis it is filed with. An axis of its own is filed as it is.
TEST_F(FireHydrant, AHydrantWithoutAxisIsFiledWithADefaultOne) {
  auto filedAxis = [](const RvDbFireHydrant& filed) {
    RvDbNet other;
    RvDbFireHydrant read(&other);
    EXPECT_EQ(rvnttest::readRecord(read, rvnttest::recordBytes(filed)), Acad::eOk);
    return read.vectorAxis();
  };
  net.setPointAt(0, AcGePoint2d(4, -8));
  EXPECT_TRUE(filedAxis(*hydrant).isEqualTo(AcGeVector2d(0.6, 0.8)));
  EXPECT_TRUE(hydrant->vectorAxis().isEqualTo(AcGeVector2d(0.6, 0.8)));
  RvDbNet second;
  addVertices(second, {{0, 0}, {10, 0}});
  auto* atEnd = dynamic_cast<RvDbFireHydrant*>(second.changeTypeVertex(1, RvDbVertex::kFireHydrant));
  EXPECT_TRUE(filedAxis(*atEnd).isEqualTo(AcGeVector2d(1, 0)));
  auto* atStart = dynamic_cast<RvDbFireHydrant*>(second.changeTypeVertex(0, RvDbVertex::kFireHydrant));
  second.setPointAt(1, AcGePoint2d(0, -5));
  EXPECT_TRUE(filedAxis(*atStart).isEqualTo(AcGeVector2d(0, -1)));
  RvDbNet lone;
  addVertices(lone, {{3, 3}});
  auto* alone = dynamic_cast<RvDbFireHydrant*>(lone.changeTypeVertex(0, RvDbVertex::kFireHydrant));
  const AcGeVector2d expected(std::sqrt(2.0), -std::sqrt(2.0));
  EXPECT_TRUE(filedAxis(*alone).isEqualTo(expected));
  EXPECT_NEAR(expected.x, 1.414214, 1e-6);
  RvDbFireHydrant stray(&net);
  EXPECT_TRUE(filedAxis(stray).isEqualTo(expected));
  // An axis of its own, however short, is its own.
  RvDbFireHydrant own(&net);
  own.setVectorAxis(AcGeVector2d(0, 1e-9));
  EXPECT_TRUE(filedAxis(own).isEqualTo(AcGeVector2d(0, 1e-9)));
}

}  // namespace
