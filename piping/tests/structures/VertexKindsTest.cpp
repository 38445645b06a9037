// The structure kinds of network vertices: what the factory makes for each code, which families each
// kind answers for, which break the pipe line, and their numbering types.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "../PipingTestSupport.h"
#include "RvDbVertexKinds.h"

namespace {

using V = RvDbVertex;

// Checks what a network's vertex factory makes for a code and how the made vertex describes
// itself. A table holds the expected answers for freshly made vertices, and one test runs through
// it row by row. A second test changes the data of single kinds and checks that breaking and
// numbering follow, and a third checks how ids are drawn from a shared counter.
struct KindRow {
  int code;
  V::TypeVertex made;
  // The complete set of codes isKindOf must accept; a code left out is expected to be refused.
  std::set<int> kindOf;
  bool breaks;
  V::TypeVertexNumber number;
};

// Codes without a kind of their own, here 7, 9, 23 and -4, are expected to give a plain vertex.
const KindRow kKindRows[] = {
    {0, V::kVertex, {0}, false, V::kNumberNone},
    {1, V::kConnector, {1, 0}, false, V::kNumberNone},
    {2, V::kShaft, {2, 1, 0}, true, V::kNumberShaft},
    {3, V::kChamber, {3, 2, 1, 0}, true, V::kNumberChamber},
    {4, V::kFireHydrant, {4, 2, 1, 0}, true, V::kNumberFireHydrant},
    {5, V::kCornerVertex, {5, 0}, false, V::kNumberCorner},
    // The lamp stands on the connector but does not answer as one; a new lamp has no lamp type and no
    // numbering type.
    {6, V::kLight, {6, 0}, true, V::kNumberNone},
    {7, V::kVertex, {0}, false, V::kNumberNone},
    {8, V::kConnectorToBuliding, {8, 0}, false, V::kNumberOutletFromBuilding},
    {9, V::kVertex, {0}, false, V::kNumberNone},
    {10, V::kConnectorToConstruction, {10, 0}, false, V::kNumberNone},
    {11, V::kGasTransition, {11, 0}, false, V::kNumberNone},
    {12, V::kGasRegulator, {12, 0}, false, V::kNumberNone},
    {13, V::kGasBibb, {13, 0}, false, V::kNumberNone},
    {14, V::kStormCollector, {14, 2, 1, 0}, true, V::kNumberStormCollector},
    {15, V::kHydroLock, {15, 2, 1, 0}, true, V::kNumberHydroLock},
    {16, V::kWaterInlet, {16, 2, 1, 0}, true, V::kNumberWaterInlet},
    {17, V::kDock, {17, 1, 0}, false, V::kNumberDockSliding},
    {18, V::kCompensator, {18, 0}, false, V::kNumberCompensator},
    {19, V::kCompensatorVertex, {19, 5, 0}, false, V::kNumberCompensatorVertex},
    {20, V::kFixedStay, {20, 5, 0}, false, V::kNumberFixedStay},
    {21, V::kSlideStay, {21, 5, 0}, false, V::kNumberSlideStay},
    {22, V::kVertexConstruction, {22, 2, 1, 0}, true, V::kNumberVertexConstruction},
    {23, V::kVertex, {0}, false, V::kNumberNone},
    {-4, V::kVertex, {0}, false, V::kNumberNone},
};

class VertexKinds : public rvnttest::PipingDrawingTest {};

TEST_F(VertexKinds, TheFactoryMakesEachKindWithItsFamiliesBreaksAndNumbering) {
  RvDbNet net;
  for (const KindRow& row : kKindRows) {
    SCOPED_TRACE(row.code);
    // With false no id is drawn from the counter, so the id stays -1; the cast lets codes outside
    // the enumeration reach the factory.
    std::unique_ptr<V> made(net.createVertex(static_cast<V::TypeVertex>(row.code), false));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->typeVertex(), row.made);
    EXPECT_EQ(made->ownerNet(), &net);
    EXPECT_EQ(made->id(), -1);
    // The range runs one past the known codes at both ends, so wrong acceptances show as well as
    // missing ones. For code 3 the answer must be true for 3, 2, 1 and 0 and false for the other
    // 21 values.
    for (int kind = -1; kind <= 23; ++kind) {
      EXPECT_EQ(made->isKindOf(static_cast<V::TypeVertex>(kind)), row.kindOf.count(kind) == 1) << kind;
    }
    EXPECT_EQ(made->isBreakEntity(), row.breaks);
    EXPECT_EQ(made->typeVertexNumber(), row.number);
  }
}

TEST_F(VertexKinds, KindsWhoseAnswersFollowTheirData) {
  RvDbNet net;
  RvDbLight light(&net);
  light.setTypeLight(5);
  EXPECT_EQ(light.typeVertexNumber(), 9);
  // A new lamp breaks the line, as its table row says; clearing this flag turns that off.
  light.setIntersected(0);
  EXPECT_FALSE(light.isBreakEntity());
  // The largest int shows that a huge type gives no number instead of wrapping into a valid one; 9
  // then tests just past the last numbered type, 8.
  light.setTypeLight(0x7FFFFFFF);
  EXPECT_EQ(light.typeVertexNumber(), V::kNumberNone);
  light.setTypeLight(9);
  EXPECT_EQ(light.typeVertexNumber(), V::kNumberNone);
  light.setTypeLight(8);
  EXPECT_EQ(light.typeVertexNumber(), V::kNumberLightLast);
  RvDbDock dock(&net);
  // A new dock numbers as sliding; stay type 0 switches it to fixed.
  dock.setTypeStay(0);
  EXPECT_EQ(dock.typeVertexNumber(), V::kNumberDockFixed);
  RvDbConnectorToBuliding entry(&net);
  // Direction 0 turns the default outlet numbering into inlet numbering.
  entry.setDirectionConnector(0);
  EXPECT_EQ(entry.typeVertexNumber(), V::kNumberInletToBuilding);
  for (V::TypeVertex code : {V::kFixedStay, V::kSlideStay}) {
    std::unique_ptr<V> made(net.createVertex(code, false));
    auto* stay = static_cast<RvDbStay*>(made.get());
    // New stays do not break the line, but drawing type 3 makes both kinds do so.
    stay->setTypeDrawing(3);
    EXPECT_TRUE(stay->isBreakEntity()) << code;
    stay->setTypeDrawing(0x10003);  // the low 16 bits are kept
    EXPECT_EQ(stay->getTypeDrawing(), 3);
  }
  // Only the connector answers with the numbering type stored.
  RvDbConnector connector(&net);
  connector.setTypeVertexNumber(V::kNumberConnectionPoint);
  EXPECT_EQ(connector.typeVertexNumber(), V::kNumberConnectionPoint);
  RvDbShaft shaft(&net);
  shaft.setTypeVertexNumber(V::kNumberConnectionPoint);
  EXPECT_EQ(shaft.typeVertexNumber(), V::kNumberShaft);
}

TEST_F(VertexKinds, VerticesTakeNewIdsFromTheCounter) {
  // The counter holds the last id given out, so starting at 100 makes 101 the first new id. The
  // creation order below decides which vertex gets which id.
  rvnttest::VertexIdCounter counter(100);
  RvDbNet net;
  std::unique_ptr<V> first(net.createVertex(V::kShaft, true));
  std::unique_ptr<V> second(net.createVertex(V::kVertex, true));
  EXPECT_EQ(first->id(), 101);
  EXPECT_EQ(second->id(), 102);
  // At the largest id the counter stops instead of running over.
  rvnttest::VertexIdCounter full(0x7FFFFFFF);
  // next() is static and reads the shared counter, which the second object has just set although
  // the first is still in scope.
  EXPECT_EQ(rvnttest::VertexIdCounter::next(), 0x7FFFFFFF);
}

}  // namespace
