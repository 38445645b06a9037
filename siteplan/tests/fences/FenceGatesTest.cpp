// The fence's gates: the clearance rules of adding, resizing and removing gates, the anchor of a gate on
// an arc, the gate grips and their moves with the polyline's own grips, splits, offsets and snaps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../SitePlanTestSupport.h"
#include "FenceTestSupport.h"
#include "dbgrip.h"

namespace fencegatestest {

using namespace rvcvfencetest;

using FenceGates = rvcvtest::SitePlanDrawingTest;

// A fence that shows its protected gate checks.
class OpenFence : public RvDb3dFence {
public:
  using RvDb3dFence::IsDrawLittle;
  using RvDb3dFence::SetArcSeg;
  using RvDb3dFence::SetLineSegments;
  using RvDb3dFence::TestInsertGate;
};

std::unique_ptr<OpenFence> openFenceThrough(std::initializer_list<FenceVertex> vertices) {
  auto fence = std::make_unique<OpenFence>();
  int i = 0;
  for (const FenceVertex& v : vertices) fence->addVertexAt(i++, AcGePoint3d(v.x, v.y, 0.0), v.bulge);
  return fence;
}

// q 0.5, s 1: gates of width 1 at x = 8 and x = 10, two apart.
TEST_F(FenceGates, AddGateKeepsClearOfTheOtherGatesAndTheVertices) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}});
  int flag = -1;
  // Two gates 2 apart need no clearance of their own to be placed: they are placed without posts.
  fence->setLenthSqure(0.0);
  ASSERT_EQ(fence->addGate(AcGePoint3d(8, 0, 0), 1.0, flag), 1);
  EXPECT_EQ(flag, 1);
  ASSERT_EQ(fence->addGate(AcGePoint3d(10, 0, 0), 1.0, flag), 1);
  fence->setLenthSqure(0.5);
  EXPECT_EQ(fence->addGate(AcGePoint3d(12, 0, 0), 1.0, flag), 0);
  // Between them: distance 1 <= 0.5 + 0.5 + 2 * 0.5.
  EXPECT_EQ(fence->addGate(AcGePoint3d(9, 0, 0), 1.0, flag), 0);
  EXPECT_EQ(flag, 0);
  // Near a vertex: 0.9 <= 0.5 + 0.5.
  flag = -1;
  EXPECT_EQ(fence->addGate(AcGePoint3d(0.9, 0, 0), 1.0, flag), 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(fence->countGates(), 2);
  // Just clear of the vertex; the point is taken onto the fence.
  ASSERT_EQ(fence->addGate(AcGePoint3d(1.01, 3, 0), 1.0, flag), 1);
  EXPECT_TRUE(fence->coordinate(2).isEqualTo(AcGePoint3d(1.01, 0, 0)));
  // The scaled rule of addGate: at s = 2 the gates need 2 * s * q more.
  fence->setLinetypeScale(2.0);
  EXPECT_EQ(fence->addGate(AcGePoint3d(12.9, 0, 0), 1.0, flag), 0);
  fence->setLinetypeScale(1.0);
  EXPECT_EQ(fence->addGate(AcGePoint3d(12.9, 0, 0), 1.0, flag), 1);
}

// One gate centred on a segment of 10: a width of 8.9 keeps rules 1 and 2 but needs 8.9 + 1 + 0.2 > 10.
TEST_F(FenceGates, EditGateRefusesWhatBreaksTheRulesAndKeepsTheWidth) {
  auto fence = fenceThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(5, 0, 0), 1.0, flag), 1);
  flag = -1;
  EXPECT_EQ(fence->editGate(AcGePoint3d(5, 0, 0), 8.9, flag), 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(fence->gateWidthByIndex(0), 1.0);
  EXPECT_EQ(fence->TestFromMoveGRP(), 1);
  // A vertex within w/2 + q of the point.
  EXPECT_EQ(fence->editGate(AcGePoint3d(5, 0, 0), 9.5, flag), 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(fence->editGate(AcGePoint3d(5, 0, 0), 8.7, flag), 1);
  EXPECT_EQ(fence->gateWidthByIndex(0), 8.7);
  // Away from every gate and vertex: no gate there.
  flag = -1;
  EXPECT_EQ(fence->editGate(AcGePoint3d(10, 5, 0), 1.0, flag), 0);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(fence->getWidthGate(AcGePoint3d(10, 5, 0)), -1.0);
  EXPECT_EQ(fence->getWidthGate(AcGePoint3d(8, 0, 0)), 8.7);
  EXPECT_EQ(fence->removeGate(AcGePoint3d(10, 5, 0)), 0);
  EXPECT_EQ(fence->removeGate(AcGePoint3d(9.5, 0, 0)), 1);
  EXPECT_EQ(fence->countGates(), 0);
  EXPECT_EQ(fence->getWidthGate(AcGePoint3d(5, 0, 0)), -1.0);
}

// A half circle of radius 5 about the origin from (-5, 0) through (0, -5) to (5, 0); a gate 6 wide at
// (0, -5) anchors at the midpoint of its chord, 5 - sqrt(25 - 9) = 1 towards the centre.
TEST_F(FenceGates, AGateOnAnArcAnchorsAtTheMiddleOfItsChord) {
  auto fence = openFenceThrough({{-5, 0, 1.0}, {5, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(0, -5, 0), 6.0, flag), 1);
  ASSERT_TRUE(fence->coordinate(0).isEqualTo(AcGePoint3d(0, -5, 0)));
  // Zone: within 3 + 0.5 of the anchor (0, -4).
  EXPECT_EQ(fence->IsDrawLittle(AcGePoint3d(0, -0.55, 0)), 0);  // 3.45 from the anchor, 4.45 from the gate
  EXPECT_EQ(fence->IsDrawLittle(AcGePoint3d(0, -8.45, 0)), 1);  // 4.45 from the anchor, 3.45 from the gate
  EXPECT_EQ(fence->IsDrawLittle(AcGePoint3d(3.4, -4, 0)), 0);
  // The chord ends lie on the arc: the gate's edges are 3 before and after along its tangent.
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, -5, 0));
  AcGeDoubleArray widths;
  widths.append(6.0);
  AcGeCircArc3d arc;
  ASSERT_EQ(fence->getArcSegAt(0, arc), Acad::eOk);
  const AcGePoint3dArray gaps = fence->SetArcSeg(points, arc, widths);
  ASSERT_EQ(gaps.length(), 4);
  EXPECT_NEAR(gaps[1].distanceTo(AcGePoint3d::kOrigin), 5.0, 1e-9);
  EXPECT_NEAR(gaps[0].distanceTo(gaps[3]), 10.0, 1e-9);
  // Arc length 3.5 each side of the gate point.
  EXPECT_NEAR(std::fabs(std::atan2(gaps[1].x, -gaps[1].y)) * 5.0, 3.5, 1e-9);
  EXPECT_NEAR(std::fabs(std::atan2(gaps[2].x, -gaps[2].y)) * 5.0, 3.5, 1e-9);
}

TEST_F(FenceGates, AGateWiderThanItsArcIsRefusedAndAStoredOneAnchorsAtItsPoint) {
  auto fence = openFenceThrough({{-5, 0, 1.0}, {5, 0, 0}});
  int flag = -1;
  EXPECT_EQ(fence->addGate(AcGePoint3d(0, -5, 0), 10.5, flag), 0);
  EXPECT_EQ(flag, 0);
  ASSERT_EQ(fence->addGate(AcGePoint3d(0, -5, 0), 2.0, flag), 1);
  EXPECT_EQ(fence->editGate(AcGePoint3d(0, -5, 0), 10.5, flag), 0);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(fence->gateWidthByIndex(0), 2.0);
  // A stored width beyond the diameter (as a record may hold): its zone is about its gate point.
  fence->setGateByIndex(0, 10.5);
  EXPECT_EQ(fence->IsDrawLittle(AcGePoint3d(0, -10.7, 0)), 0);
  EXPECT_EQ(fence->IsDrawLittle(AcGePoint3d(0, -10.8, 0)), 1);
}

TEST_F(FenceGates, LineSegmentsOpenAtTheGates) {
  auto fence = openFenceThrough({{0, 0, 0}, {20, 0, 0}});
  AcGePoint3dArray points;
  points.append(AcGePoint3d(5, 0, 0));
  points.append(AcGePoint3d(12, 0, 0));
  AcGeDoubleArray widths;
  widths.append(1.0);
  widths.append(3.0);
  const AcGePoint3dArray cut = fence->SetLineSegments(points, AcGePoint3d(0, 0, 0), AcGePoint3d(20, 0, 0), widths);
  const double xs[] = {0, 4, 6, 10, 14, 20};
  ASSERT_EQ(cut.length(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(cut[i].isEqualTo(AcGePoint3d(xs[i], 0, 0))) << i;
  // Sorted along the segment with their widths.
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(12, 0, 0), 3.0, flag), 1);
  ASSERT_EQ(fence->addGate(AcGePoint3d(5, 0, 0), 1.0, flag), 1);
  AcGeDoubleArray sortedWidths;
  const AcGePoint3dArray sorted = fence->GetGateForSeg(0, sortedWidths);
  ASSERT_EQ(sorted.length(), 2);
  EXPECT_TRUE(sorted[0].isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_EQ(sortedWidths[0], 1.0);
  EXPECT_EQ(sortedWidths[1], 3.0);
  EXPECT_EQ(fence->TestInsertGate(AcGePoint3d(12, 0, 0), 0), 1);
  EXPECT_EQ(fence->TestInsertGate(AcGePoint3d(7, 0, 0), 0), 0);
}

// The grip-data form: the base's grips, then one per gate of kind 5 with its index.
struct FenceGrips {
  AcDbGripDataPtrArray grips;
  RvDb3dFence& fence;
  explicit FenceGrips(RvDb3dFence& f) : fence(f) {
    EXPECT_EQ(fence.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
  }
  ~FenceGrips() {
    fence.gripStatus(AcDb::kGripsToBeDeleted);
    for (AcDbGripData* grip : grips) delete grip;
  }
  void* record(int i) const { return grips[i]->appData(); }
};

TEST_F(FenceGates, GateGripsFollowTheBasesAndMoveTheirGateAlongTheFence) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}, {20, 10, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(5, 0, 0), 1.0, flag), 1);
  AcGePoint3dArray points;
  AcDbIntArray modes, ids;
  ASSERT_EQ(fence->getGripPoints(points, modes, ids), Acad::eOk);
  // Three vertices, two middles, one gate.
  ASSERT_EQ(points.length(), 6);
  EXPECT_TRUE(points[5].isEqualTo(AcGePoint3d(5, 0, 0)));
  {
    FenceGrips grips(*fence);
    ASSERT_EQ(grips.grips.length(), 6);
    const auto* gate = static_cast<const RvDb3dPolyline::GripAppData*>(grips.record(5));
    EXPECT_EQ(gate->kind, RvDb3dFence::kGateGripKind);
    EXPECT_EQ(gate->index, 0);
    // A gate grip with a vertex grip: nothing moves.
    AcDbVoidPtrArray both;
    both.append(grips.record(1));
    both.append(grips.record(5));
    ASSERT_EQ(fence->moveGripPointsAt(both, AcGeVector3d(2, 0, 0), 0), Acad::eOk);
    AcGePoint3d vertex;
    fence->getPointAt(1, vertex);
    EXPECT_TRUE(vertex.isEqualTo(AcGePoint3d(20, 0, 0)));
    EXPECT_TRUE(fence->coordinate(0).isEqualTo(AcGePoint3d(5, 0, 0)));
    // The gate grip alone moves the gate to the fence's point nearest its target.
    AcDbVoidPtrArray gateOnly;
    gateOnly.append(grips.record(5));
    ASSERT_EQ(fence->moveGripPointsAt(gateOnly, AcGeVector3d(3, 2, 0), 0), Acad::eOk);
    EXPECT_TRUE(fence->coordinate(0).isEqualTo(AcGePoint3d(8, 0, 0)));
  }
  // By index: a target too near a vertex leaves the gate where it stood.
  AcDbIntArray gateIndex;
  gateIndex.append(5);
  ASSERT_EQ(fence->moveGripPointsAt(gateIndex, AcGeVector3d(11.6, 0, 0)), Acad::eOk);
  EXPECT_TRUE(fence->coordinate(0).isEqualTo(AcGePoint3d(8, 0, 0)));
  ASSERT_EQ(fence->moveGripPointsAt(gateIndex, AcGeVector3d(-4, 0, 0)), Acad::eOk);
  EXPECT_TRUE(fence->coordinate(0).isEqualTo(AcGePoint3d(4, 0, 0)));
}

// The gate's parameter 0.2 keeps it at a fifth of its segment; a segment of 3 is too short for a gate of
// 2 (2 + 1 + 0.2), so dragging the vertex there is undone.
TEST_F(FenceGates, VertexMovesCarryTheGatesAndAreUndoneWhenTheyBreakTheRules) {
  auto fence = fenceThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(5, 0, 0), 2.0, flag), 1);
  AcDbIntArray vertex;
  vertex.append(1);
  ASSERT_EQ(fence->moveGripPointsAt(vertex, AcGeVector3d(-7, 0, 0)), Acad::eOk);
  AcGePoint3d corner;
  fence->getPointAt(1, corner);
  EXPECT_TRUE(corner.isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(fence->coordinate(0).isEqualTo(AcGePoint3d(5, 0, 0)));
  ASSERT_EQ(fence->moveGripPointsAt(vertex, AcGeVector3d(10, 0, 0)), Acad::eOk);
  fence->getPointAt(1, corner);
  EXPECT_TRUE(corner.isEqualTo(AcGePoint3d(20, 0, 0)));
  EXPECT_TRUE(fence->coordinate(0).isEqualTo(AcGePoint3d(10, 0, 0)));
}

TEST_F(FenceGates, SplittingBetweenTwoGatesGivesTwoFencesOfOneGateAndEveryParameter) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(5, 0, 0), 1.0, flag), 1);
  ASSERT_EQ(fence->addGate(AcGePoint3d(15, 0, 0), 2.0, flag), 1);
  fence->SetHeightFence(2.5);
  fence->setWidthLines(0.2);
  fence->setLenthLittleLine(0.7);
  fence->setDistBetWeenLines(4.0);
  fence->setLenthSqure(0.4);
  fence->setWidthGate2d(1.2);
  fence->setLinetypeScale(1.5);
  fence->setColorIndex(3);
  AcGePoint3dArray at;
  at.append(AcGePoint3d(10, 0, 0));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(fence->getSplitCurves(at, pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  std::unique_ptr<AcRxObject> first(static_cast<AcRxObject*>(pieces[0])), second(static_cast<AcRxObject*>(pieces[1]));
  for (auto* made : {first.get(), second.get()}) {
    const auto* piece = RvDb3dFence::cast(made);
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->countGates(), 1);
    EXPECT_EQ(piece->heightFence(), 2.5);
    EXPECT_EQ(piece->widthLines(), 0.2);
    EXPECT_EQ(piece->lenthLittleLine(), 0.7);
    EXPECT_EQ(piece->distBetWeenLines(), 4.0);
    EXPECT_EQ(piece->lenthSquare(), 0.4);
    EXPECT_EQ(piece->widthGate2d(), 1.2);
    EXPECT_EQ(piece->linetypeScale(), 1.5);
    EXPECT_EQ(piece->colorIndex(), 3);
    EXPECT_EQ(piece->linetypeId(), fence->linetypeId());
  }
  EXPECT_TRUE(RvDb3dFence::cast(first.get())->coordinate(0).isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_EQ(RvDb3dFence::cast(first.get())->gateWidthByIndex(0), 1.0);
  EXPECT_TRUE(RvDb3dFence::cast(second.get())->coordinate(0).isEqualTo(AcGePoint3d(15, 0, 0)));
  EXPECT_EQ(RvDb3dFence::cast(second.get())->gateWidthByIndex(0), 2.0);
}

TEST_F(FenceGates, OffsetsAreFencesOfEveryParameterWithoutGates) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}, {20, 10, 0}});
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(5, 0, 0), 1.0, flag), 1);
  fence->SetHeightFence(3.0);
  fence->setDistBetWeenLines(5.0);
  fence->setLinetypeScale(2.0);
  AcDbVoidPtrArray offsets;
  ASSERT_EQ(fence->getOffsetCurves(1.0, offsets), Acad::eOk);
  ASSERT_EQ(offsets.length(), 1);
  std::unique_ptr<AcRxObject> made(static_cast<AcRxObject*>(offsets[0]));
  const auto* offset = RvDb3dFence::cast(made.get());
  ASSERT_NE(offset, nullptr);
  EXPECT_EQ(offset->countGates(), 0);
  EXPECT_EQ(offset->heightFence(), 3.0);
  EXPECT_EQ(offset->distBetWeenLines(), 5.0);
  EXPECT_EQ(offset->linetypeScale(), 2.0);
  EXPECT_EQ(offset->numVerts(), 3);
}

// The end snaps of the segment under the pick point only.
TEST_F(FenceGates, SnapsTakeTheSegmentUnderThePickPoint) {
  auto fence = fenceThrough({{0, 0, 0}, {20, 0, 0}, {20, 10, 0}});
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(fence->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(20.5, 6, 0), AcGePoint3d(20.5, 6, 0),
                                  AcGeMatrix3d::kIdentity, snaps, ids),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 2);
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(20, 0, 0)));
  EXPECT_TRUE(snaps[1].isEqualTo(AcGePoint3d(20, 10, 0)));
}

}  // namespace fencegatestest
