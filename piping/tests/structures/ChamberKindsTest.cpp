// The rectangular well kinds: the chamber's rectangle turned by its axis in plan and 3D, its hit test,
// its rotation and size grips and where its pipes meet it; the storm collector's four drawings by type;
// the water inlet's tray moved by its offset with its grating.
#include <gtest/gtest.h>

#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbNodeScheme.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaftKinds.h"
#include "RvKernelTypes.h"
#include "StructureTestSupport.h"
#include "rvobServices.h"

namespace {

using rvnttest::addVertices;
using rvstructtest::gripIndices;
using rvstructtest::Grips;
using rvstructtest::makeKind;
using rvstructtest::planOf;
using rvstructtest::primitivesOf;
using rvstructtest::spaceOf;

// The primitive's points are these, in order (a closed outline repeats its first point).
void expectPoints(const RvGiPrimitive& primitive, const std::vector<AcGePoint2d>& expected) {
  ASSERT_EQ(primitive.points.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(primitive.points[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(primitive.points[i].y, expected[i].y, 1e-9) << i;
  }
}

// The drawn lines after the outline, as their end points.
std::vector<std::vector<AcGePoint2d>> gratingLines(const RvGiDisplayList& list) {
  std::vector<std::vector<AcGePoint2d>> lines;
  const std::vector<const RvGiPrimitive*> polylines = primitivesOf(list, RvGiPrimitive::kPolyline);
  for (size_t i = 1; i < polylines.size(); ++i) {
    std::vector<AcGePoint2d> ends;
    for (const AcGePoint3d& p : polylines[i]->points) ends.emplace_back(p.x, p.y);
    lines.push_back(ends);
  }
  return lines;
}

void expectLines(const RvGiDisplayList& list, const std::vector<std::vector<AcGePoint2d>>& expected) {
  const std::vector<std::vector<AcGePoint2d>> lines = gratingLines(list);
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(lines[i].size(), 2u);
    EXPECT_TRUE(lines[i][0].isEqualTo(expected[i][0])) << lines[i][0].x << " " << lines[i][0].y;
    EXPECT_TRUE(lines[i][1].isEqualTo(expected[i][1])) << lines[i][1].x << " " << lines[i][1].y;
  }
}

// (0, 20), (10, 20), (20, 20) with the pipe at 55.0 in the middle under the ground 57.0, and the
// structure made new at the middle vertex: drawn 2 long and 1 wide, as a well is made.
class ChamberKinds : public rvnttest::PipingDrawingTest {
protected:
  void SetUp() override {
    PipingDrawingTest::SetUp();
    net.setShaftLineWidth(0.3);
    net.setColorIndex(5);
  }
  void TearDown() override {
    rvobSetOutputScale(1.0, &db);
    PipingDrawingTest::TearDown();
  }
  template <class Kind>
  Kind* place(RvDbVertex::TypeVertex type) {
    net.addVertexAt(0, AcGePoint2d(0, 20), RvDbVertex::kVertex, 1);
    net.addVertexAt(1, AcGePoint2d(10, 20), type, 2);
    net.addVertexAt(2, AcGePoint2d(20, 20), RvDbVertex::kVertex, 3);
    net.setZInVertex(1, 55.0);
    auto* made = dynamic_cast<Kind*>(net.vertex(1));
    if (made != nullptr) made->setZRedTop(57.0);
    return made;
  }
  RvDbChamber* chamber() { return place<RvDbChamber>(RvDbVertex::kChamber); }
  RvDbNet net;
};

// A new chamber stands along X with its inscription at (3, 0, 0); its outline runs through the four
// corners from the lower left, closed, not scaled by the output scale (only its width is).
TEST_F(ChamberKinds, TheChamberIsItsDrawnRectangleTurnedByItsAxis) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  RvDbChamber* made = chamber();
  EXPECT_EQ(made->vectorAxis(), AcGeVector2d(1, 0));
  EXPECT_TRUE(made->vectorInscription().isEqualTo(AcGeVector3d(3, 0, 0)));
  EXPECT_TRUE(made->isNeedExtGripPoint());
  made->setColorIndex(2);
  const RvGiDisplayList list = planOf(*made);
  ASSERT_EQ(list.size(), 1u);
  expectPoints(list[0], {{9, 19.5}, {9, 20.5}, {11, 20.5}, {11, 19.5}, {9, 19.5}});
  EXPECT_DOUBLE_EQ(list[0].width, 2.0 * 0.3);
  EXPECT_EQ(list[0].traits.colorIndex, 2);
  EXPECT_DOUBLE_EQ(planOf(*made, true)[0].width, 0.0);
  // Turned a quarter by its axis (0, 1).
  made->setVectorAxis(AcGeVector2d(0, 1));
  expectPoints(planOf(*made)[0], {{10.5, 19}, {9.5, 19}, {9.5, 21}, {10.5, 21}, {10.5, 19}});
  // A defined node scheme moves the plan outline only while it is shown, the 3D one always.
  made->setVectorAxis(AcGeVector2d(1, 0));
  made->nodeScheme()->setScheme(u"У");
  made->nodeScheme()->setOffset(0, 1);
  expectPoints(planOf(*made)[0], {{9, 20.5}, {9, 21.5}, {11, 21.5}, {11, 20.5}, {9, 20.5}});
  net.setViewNodeScheme(false);
  expectPoints(planOf(*made)[0], {{9, 19.5}, {9, 20.5}, {11, 20.5}, {11, 19.5}, {9, 19.5}});
  // In 3D the outline at the bottom 55.0 extruded up to the top 57.0, in the network's colour.
  RvGiDisplayList space = spaceOf(*made);
  ASSERT_EQ(space.size(), 1u);
  expectPoints(space[0], {{9, 20.5}, {9, 21.5}, {11, 21.5}, {11, 20.5}, {9, 20.5}});
  EXPECT_DOUBLE_EQ(space[0].points[0].z, 55.0);
  EXPECT_TRUE(space[0].extrusion.isEqualTo(AcGeVector3d(0, 0, 2)));
  EXPECT_EQ(space[0].traits.colorIndex, 5);
  made->setVirtualMode(true);
  EXPECT_EQ(planOf(*made).size(), 0u);
  EXPECT_EQ(spaceOf(*made).size(), 0u);
}

TEST_F(ChamberKinds, APointIsInsideTheChambersRectangle) {
  RvDbChamber* made = chamber();
  const struct {
    AcGePoint2d point;
    bool inside;
  } along[] = {{{10.9, 20.4}, true}, {{9.1, 19.6}, true}, {{11.1, 20}, false}, {{10, 20.6}, false}},
    across[] = {{{10.4, 20.9}, true}, {{10.9, 20}, false}};
  for (const auto& c : along) EXPECT_EQ(made->isPointInside(c.point), c.inside) << c.point.x << " " << c.point.y;
  made->setVectorAxis(AcGeVector2d(0, 2));
  for (const auto& c : across) EXPECT_EQ(made->isPointInside(c.point), c.inside) << c.point.x << " " << c.point.y;
  made->setVirtualMode(true);
  EXPECT_FALSE(made->isPointInside(AcGePoint2d(10, 20)));
}

// The rotation grip at (11, 20), the size grip at (9, 20.5), at the top 57.0; turned by the axis (0, 1)
// the rotation grip stands at (10, 21). The size grip dragged to (8, 21) makes the chamber 4 x 2 and
// moves the inscription (3, 0, 0) out by (4 - 2) / 2 to (4, 0, 0).
TEST_F(ChamberKinds, TheRotationAndSizeGripsOfAChamber) {
  RvDbChamber* made = chamber();
  Grips grips(*made);
  EXPECT_EQ(grips.result, 1);
  ASSERT_EQ(grips.points.length(), 2);
  EXPECT_TRUE(grips.points[0].isEqualTo(AcGePoint3d(11, 20, 57)));
  EXPECT_TRUE(grips.points[1].isEqualTo(AcGePoint3d(9, 20.5, 57)));
  EXPECT_EQ(grips.types[0], RvOb::kGripRotation);
  EXPECT_EQ(grips.types[1], RvOb::kGripSize);
  EXPECT_TRUE(grips.directions[0].isEqualTo(AcGeVector2d(0, 1)));
  EXPECT_EQ(grips.directions[1], AcGeVector2d::kXAxis);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(grips.kinds[i], 0);
    EXPECT_EQ(grips.ids[i], 0);
  }
  made->setVectorAxis(AcGeVector2d(0, 1));
  EXPECT_TRUE(Grips(*made).points[0].isEqualTo(AcGePoint3d(10, 21, 57)));
  made->setVectorAxis(AcGeVector2d(1, 0));
  EXPECT_EQ(made->moveGripPoint(gripIndices({1}), AcGeVector3d(8, 21, 0) - AcGeVector3d(9, 20.5, 0)), 1);
  double length = 0.0, width = 0.0;
  made->getDrawChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 4.0);
  EXPECT_DOUBLE_EQ(width, 2.0);
  EXPECT_TRUE(made->vectorInscription().isEqualTo(AcGeVector3d(4, 0, 0)));
  // The rotation grip, now at (12, 20), dragged to (10, 22): a quarter turn; the axis stays a unit.
  made->setVectorAxis(AcGeVector2d(3, 0));
  made->moveGripPoint(gripIndices({0}), AcGeVector3d(-2, 2, 0));
  EXPECT_TRUE(made->vectorAxis().isEqualTo(AcGeVector2d(0, 1)));
  // The third grip is the inscription's (offset at the output scale).
  made->moveGripPoint(gripIndices({2}), AcGeVector3d(0, 1, 0));
  EXPECT_TRUE(made->vectorInscription().isEqualTo(AcGeVector3d(4, 1, 0)));
  // A joined chamber offers no grips and takes no grip editing.
  made->setVirtualMode(true);
  EXPECT_EQ(Grips(*made).points.length(), 0);
  EXPECT_EQ(made->moveGripPoint(gripIndices({0, 1, 2}), AcGeVector3d(1, 1, 0)), 1);
  EXPECT_TRUE(made->vectorInscription().isEqualTo(AcGeVector3d(4, 1, 0)));
}

// The pipe to (20, 20) leaves through the middle of the right side, (11, 20); the one to (10, 30)
// through the middle of the top, (10, 20.5); the one from (0, 20) arrives at the left side; all at the
// network's elevation 55.0 at the vertex.
TEST_F(ChamberKinds, PipesMeetTheChamberOnItsSides) {
  RvDbChamber* made = chamber();
  EXPECT_TRUE(made->pointConnectSegment(1).isEqualTo(AcGePoint3d(11, 20, 55)));
  EXPECT_TRUE(made->pointConnectSegment(0).isEqualTo(AcGePoint3d(9, 20, 55)));
  net.setPointAt(2, AcGePoint2d(10, 30));
  EXPECT_TRUE(made->pointConnectSegment(1).isEqualTo(AcGePoint3d(10, 20.5, 55)));
  // An offset of 0.3 aims from (10.3, 20.3) and meets the right side 0.3 from its middle; one of 0.6,
  // more than half the width, meets it a third of the width from the middle.
  net.setPointAt(2, AcGePoint2d(20, 20));
  made->setOffsetSegment(1, 0.3);
  EXPECT_TRUE(made->pointConnectSegment(1).isEqualTo(AcGePoint3d(11, 20.3, 55)));
  net.setPointAt(2, AcGePoint2d(12, 19));
  made->setOffsetSegment(1, 0.6);
  EXPECT_TRUE(made->pointConnectSegment(1).isEqualTo(AcGePoint3d(11, 20 + 1.0 / 3.0, 55)));
  // Turned a quarter, the pipe to (20, 20) meets the side that was the bottom one, at (10.5, 20).
  made->setOffsetSegment(1, 0.0);
  net.setPointAt(2, AcGePoint2d(20, 20));
  made->setVectorAxis(AcGeVector2d(0, 1));
  EXPECT_TRUE(made->pointConnectSegment(1).isEqualTo(AcGePoint3d(10.5, 20, 55)));
  // A neighbour inside the rectangle is met nowhere: the aim point.
  made->setVectorAxis(AcGeVector2d(1, 0));
  net.setPointAt(2, AcGePoint2d(10.5, 20.2));
  EXPECT_TRUE(made->pointConnectSegment(1).isEqualTo(AcGePoint3d(10, 20, 55)));
  // At the ends of the network there is no pipe on one side: the vertex point.
  RvDbChamber* last = makeKind<RvDbChamber>(net, 2, RvDbVertex::kChamber);
  EXPECT_TRUE(last->pointConnectSegment(1).isEqualTo(last->coordinate3d()));
  RvDbChamber* first = makeKind<RvDbChamber>(net, 0, RvDbVertex::kChamber);
  EXPECT_TRUE(first->pointConnectSegment(0).isEqualTo(first->coordinate3d()));
  // A chamber its network does not hold meets pipes nowhere.
  RvDbChamber stray(&net);
  EXPECT_TRUE(stray.pointConnectSegment(1).isEqualTo(AcGePoint3d(0, 0, 0)));
}

// Type 0 the rectangle; type 1 (and a negative type) with three grating lines across its longer side
// at its quarters; type 2 the well's circle with four lines a third of the drawn diameter apart, whose
// ends lie on the circle at the output scale 1; a greater type exactly the well's circle.
TEST_F(ChamberKinds, TheStormCollectorDrawsByItsType) {
  auto* collector = place<RvDbStormCollector>(RvDbVertex::kStormCollector);
  ASSERT_NE(collector, nullptr);
  EXPECT_EQ(collector->getType(), 0);
  EXPECT_EQ(collector->vectorAxis(), AcGeVector2d(0, 0));
  EXPECT_TRUE(collector->vectorInscription().isEqualTo(AcGeVector3d(3, 0, 0)));
  RvGiDisplayList list = planOf(*collector);
  ASSERT_EQ(list.size(), 1u);
  expectPoints(list[0], {{9, 19.5}, {9, 20.5}, {11, 20.5}, {11, 19.5}, {9, 19.5}});
  for (int type : {1, -3}) {
    SCOPED_TRACE(type);
    collector->setType(type);
    expectLines(planOf(*collector),
                {{{10.5, 19.5}, {10.5, 20.5}}, {{10, 19.5}, {10, 20.5}}, {{9.5, 19.5}, {9.5, 20.5}}});
  }
  collector->setDrawChamberSize(1.0, 2.0);
  expectLines(planOf(*collector), {{{9.5, 20.5}, {10.5, 20.5}}, {{9.5, 20}, {10.5, 20}}, {{9.5, 19.5}, {10.5, 19.5}}});
  // In 3D the extruded outline and four lines at the top: across at a sixth of the length from the
  // middle, along at a sixth of the width.
  collector->setDrawChamberSize(3.0, 1.2);
  const RvGiDisplayList space = spaceOf(*collector);
  ASSERT_EQ(space.size(), 5u);
  EXPECT_TRUE(space[0].extrusion.isEqualTo(AcGeVector3d(0, 0, 2)));
  const double expected[4][4] = {
      {9.5, 19.4, 9.5, 20.6}, {10.5, 19.4, 10.5, 20.6}, {8.5, 20.2, 11.5, 20.2}, {8.5, 19.8, 11.5, 19.8}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const RvGiPrimitive& line = space[static_cast<size_t>(i) + 1];
    ASSERT_EQ(line.points.size(), 2u);
    EXPECT_TRUE(line.points[0].isEqualTo(AcGePoint3d(expected[i][0], expected[i][1], 57)));
    EXPECT_TRUE(line.points[1].isEqualTo(AcGePoint3d(expected[i][2], expected[i][3], 57)));
    EXPECT_TRUE(line.extrusion.isZeroLength());
  }
  // Type 2: the lines first, their ends 0.5 from the vertex, then the circle.
  collector->setType(2);
  list = planOf(*collector);
  ASSERT_EQ(list.size(), 5u);
  for (size_t i = 0; i < 4; ++i) {
    double least = 0.0, greatest = 0.0;
    rvstructtest::planDistances(list[i], AcGePoint2d(10, 20), least, greatest);
    EXPECT_NEAR(greatest, 0.5, 1e-12) << i;
  }
  EXPECT_NEAR(list[0].points[0].x, 10 - 1.0 / 6.0, 1e-12);
  EXPECT_NEAR(list[2].points[0].y, 20 - 1.0 / 6.0, 1e-12);
  double least = 0.0, greatest = 0.0;
  rvstructtest::planDistances(list[4], AcGePoint2d(10, 20), least, greatest);
  EXPECT_NEAR(least, 0.5, 1e-9);
  EXPECT_EQ(spaceOf(*collector)[0].kind, RvGiPrimitive::kCircle);
  // At the output scale 2 the circle doubles, the lines stay.
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  list = planOf(*collector);
  rvstructtest::planDistances(list[0], AcGePoint2d(10, 20), least, greatest);
  EXPECT_NEAR(greatest, 0.5, 1e-12);
  rvstructtest::planDistances(list[4], AcGePoint2d(10, 20), least, greatest);
  EXPECT_NEAR(least, 1.0, 1e-9);
  // A greater type is a well's circle: the same drawing as a well's, and the well's grip.
  collector->setType(3);
  const RvGiDisplayList round = planOf(*collector);
  RvDbShaft well(&net);
  well.setId(collector->id());
  const RvGiDisplayList plain = planOf(well);
  ASSERT_EQ(round.size(), plain.size());
  EXPECT_EQ(round[0].points, plain[0].points);
  const Grips grips(*collector);
  ASSERT_EQ(grips.points.length(), 1);
  EXPECT_EQ(grips.types[0], RvOb::kGripSize);
  EXPECT_EQ(grips.kinds[0], RvDbVertex::kShaft);
}

// The rectangular storm collector takes the rectangle's grips; its zero axis is drawn along X, and the
// rotation grip turns it from there (a zero axis turned would stay zero and the grip do nothing). Its
// hit test is the well's circle, its pipes meet it at its vertex.
TEST_F(ChamberKinds, TheStormCollectorsGripsAndHitTest) {
  auto* collector = place<RvDbStormCollector>(RvDbVertex::kStormCollector);
  EXPECT_TRUE(collector->isNeedExtGripPoint());
  Grips grips(*collector);
  ASSERT_EQ(grips.points.length(), 2);
  EXPECT_TRUE(grips.points[0].isEqualTo(AcGePoint3d(11, 20, 57)));
  collector->moveGripPoint(gripIndices({0}), AcGeVector3d(-1, 1, 0));
  EXPECT_TRUE(collector->vectorAxis().isEqualTo(AcGeVector2d(0, 1)));
  EXPECT_TRUE(collector->isPointInside(AcGePoint2d(10, 20.9)));
  EXPECT_FALSE(collector->isPointInside(AcGePoint2d(10.9, 20.4 + 0.6)));
  EXPECT_TRUE(collector->pointConnectSegment(1).isEqualTo(collector->coordinate3d()));
}

// A tray 2 x 1 has four bars across it 0.5 apart, the last on its right side; one 1 x 2 three bars
// along it; an offset of 100 moves the tray by half its width along its local Y axis.
TEST_F(ChamberKinds, TheWaterInletsTrayAndGrating) {
  auto* inlet = place<RvDbWaterInlet>(RvDbVertex::kWaterInlet);
  ASSERT_NE(inlet, nullptr);
  EXPECT_TRUE(inlet->isNeedExtGripPoint());
  EXPECT_EQ(inlet->getType(), 1);
  EXPECT_EQ(inlet->getOffset(), 0.0);
  EXPECT_TRUE(inlet->vectorInscription().isEqualTo(AcGeVector3d(2, 0, 0)));
  inlet->setDrawChamberSize(2.0, 1.0);
  RvGiDisplayList list = planOf(*inlet);
  expectPoints(list[0], {{9, 19.5}, {9, 20.5}, {11, 20.5}, {11, 19.5}, {9, 19.5}});
  std::vector<std::vector<AcGePoint2d>> bars;
  for (double x : {-0.5, 0.0, 0.5, 1.0}) bars.push_back({{10 + x, 19.5}, {10 + x, 20.5}});
  expectLines(list, bars);
  inlet->setDrawChamberSize(1.0, 2.0);
  bars.clear();
  for (double y : {-0.5, 0.0, 0.5}) bars.push_back({{9.5, 20 + y}, {10.5, 20 + y}});
  expectLines(planOf(*inlet), bars);
  // Moved by its offset: the outline and the bars, not the vertex.
  inlet->setDrawChamberSize(2.0, 1.0);
  inlet->setOffset(100);
  list = planOf(*inlet);
  expectPoints(list[0], {{9, 20}, {9, 21}, {11, 21}, {11, 20}, {9, 20}});
  EXPECT_TRUE(gratingLines(list)[0][0].isEqualTo(AcGePoint2d(9.5, 20)));
  const Grips grips(*inlet);
  EXPECT_TRUE(grips.points[0].isEqualTo(AcGePoint3d(11, 20.5, 57)));
  EXPECT_TRUE(grips.points[1].isEqualTo(AcGePoint3d(9, 21, 57)));
  // The size grip measures the width from the moved middle: dragged to (8.5, 22) it makes 3 x 3.
  inlet->moveGripPoint(gripIndices({1}), AcGeVector3d(-0.5, 1, 0));
  double length = 0.0, width = 0.0;
  inlet->getDrawChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 3.0);
  EXPECT_DOUBLE_EQ(width, 3.0);
  // The same bars in 3D, at the top.
  inlet->setOffset(0);
  inlet->setDrawChamberSize(2.0, 1.0);
  EXPECT_EQ(spaceOf(*inlet).size(), 5u);
  // A plain tray, a tray too small for a bar, and one beyond any real tray have no bars.
  inlet->setType(0);
  EXPECT_EQ(planOf(*inlet).size(), 1u);
  inlet->setType(1);
  inlet->setDrawChamberSize(0.45, 0.4);
  EXPECT_EQ(planOf(*inlet).size(), 1u);
  inlet->setDrawChamberSize(0.4, 0.45);
  EXPECT_EQ(planOf(*inlet).size(), 1u);
  inlet->setDrawChamberSize(1e9, 1.0);
  EXPECT_EQ(planOf(*inlet).size(), 1u);
}

TEST_F(ChamberKinds, TheWaterInletsOffsetStaysWithinAHundredPerCent) {
  RvDbWaterInlet inlet(&net);
  const struct {
    short set;
    double stored;
  } cases[] = {{150, 100}, {-101, -100}, {-100, -100}, {40, 40}, {32767, 100}, {-32768, -100}};
  for (const auto& c : cases) {
    inlet.setOffset(c.set);
    EXPECT_EQ(inlet.getOffset(), c.stored) << c.set;
  }
  // A kind change keeps the well's data only: back from a storm collector the inlet has its defaults.
  auto* made = place<RvDbWaterInlet>(RvDbVertex::kWaterInlet);
  made->setOffset(40);
  made->setType(0);
  makeKind<RvDbStormCollector>(net, 1, RvDbVertex::kStormCollector)->setType(2);
  made = makeKind<RvDbWaterInlet>(net, 1, RvDbVertex::kWaterInlet);
  EXPECT_EQ(made->getOffset(), 0.0);
  EXPECT_EQ(made->getType(), 1);
}

}  // namespace
