// The corner and fitting kinds' drawings: the stays' line and crosses across the pipe (the bisector at
// a bend), their cross at the vertex and their circle; the gas regulator's and transition's triangles
// and the bibb's bar; the dock's rectangle, pier and cap, its grips and their editing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbConnectionKinds.h"
#include "RvDbCornerKinds.h"
#include "RvDbDock.h"
#include "RvKernelTypes.h"
#include "StructureTestSupport.h"
#include "rvobServices.h"

namespace {

using rvstructtest::gripIndices;
using rvstructtest::Grips;
using rvstructtest::planOf;
using rvstructtest::primitivesOf;
using rvstructtest::spaceOf;

constexpr double kHalfRoot2 = 0.70710678118654752;

class CornerFittingKinds : public rvnttest::PipingDrawingTest {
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
  // The points as vertices of the network, the kind at vertex `at`.
  template <class Kind>
  Kind* place(std::initializer_list<AcGePoint2d> points, int at, RvDbVertex::TypeVertex type) {
    int i = 0;
    for (const AcGePoint2d& p : points) {
      net.addVertexAt(i, p, i == at ? type : RvDbVertex::kVertex, i + 1);
      ++i;
    }
    auto* made = dynamic_cast<Kind*>(net.vertex(at));
    if (made != nullptr) made->setColorIndex(2);
    return made;
  }
  RvDbNet net;
};

struct Stroke {
  AcGePoint2d from, to;
};

// The drawn polylines as their two ends.
std::vector<Stroke> strokesOf(const RvGiDisplayList& list) {
  std::vector<Stroke> strokes;
  for (const RvGiPrimitive* p : primitivesOf(list, RvGiPrimitive::kPolyline)) {
    EXPECT_EQ(p->points.size(), 2u);
    if (p->points.size() != 2) continue;
    strokes.push_back({{p->points[0].x, p->points[0].y}, {p->points[1].x, p->points[1].y}});
  }
  return strokes;
}

void expectStroke(const Stroke& s, const AcGePoint2d& from, const AcGePoint2d& to) {
  EXPECT_NEAR(s.from.x, from.x, 1e-9);
  EXPECT_NEAR(s.from.y, from.y, 1e-9);
  EXPECT_NEAR(s.to.x, to.x, 1e-9);
  EXPECT_NEAR(s.to.y, to.y, 1e-9);
}

// ---- the stays ----

// Mid-way on a straight pipe at scale 1: a line of 12 across the pipe, then an X of half-arm 2 at each
// end (the first arms of both ends at +45 degrees to the line, then the second ones), all at the
// network's line width and in the vertex's colour.
TEST_F(CornerFittingKinds, AStayMidWayDrawsALineAcrossWithACrossAtEachEnd) {
  auto* stay = place<RvDbFixedStay>({{0, 20}, {10, 20}, {20, 20}}, 1, RvDbVertex::kFixedStay);
  ASSERT_NE(stay, nullptr);
  const RvGiDisplayList list = planOf(*stay);
  const std::vector<Stroke> strokes = strokesOf(list);
  ASSERT_EQ(strokes.size(), 5u);
  const double h = 2.0 * kHalfRoot2;
  expectStroke(strokes[0], {10, 14}, {10, 26});
  expectStroke(strokes[1], {10 + h, 14 - h}, {10 - h, 14 + h});
  expectStroke(strokes[2], {10 + h, 26 - h}, {10 - h, 26 + h});
  expectStroke(strokes[3], {10 + h, 14 + h}, {10 - h, 14 - h});
  expectStroke(strokes[4], {10 + h, 26 + h}, {10 - h, 26 - h});
  for (const RvGiPrimitive& p : list.primitives()) {
    EXPECT_DOUBLE_EQ(p.width, 0.3);
    EXPECT_EQ(p.traits.colorIndex, 2);
  }
  // While the host drags the strokes have no width.
  const RvGiDisplayList dragged = planOf(*stay, true);
  for (const RvGiPrimitive& p : dragged.primitives()) EXPECT_EQ(p.width, 0.0);
  EXPECT_FALSE(stay->isBreakEntity());
  stay->setVirtualMode(true);
  EXPECT_EQ(planOf(*stay).size(), 0u);
}

// At a bend the line lies along the bisector of the two legs; at an end it is perpendicular to the
// only leg; a network of one vertex takes the origin for the missing neighbour. Scale 2 doubles the
// sizes.
TEST_F(CornerFittingKinds, TheStayLineFollowsTheBisectorAndIsPerpendicularAtTheEnds) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  auto* bend = place<RvDbSlideStay>({{0, 0}, {10, 0}, {10, 10}}, 1, RvDbVertex::kSlideStay);
  ASSERT_NE(bend, nullptr);
  std::vector<Stroke> strokes = strokesOf(planOf(*bend));
  ASSERT_EQ(strokes.size(), 5u);
  // The bisector of (-1, 0) and (0, 1), 12 either side of (10, 0).
  expectStroke(strokes[0], {10 + 12 * kHalfRoot2, -12 * kHalfRoot2}, {10 - 12 * kHalfRoot2, 12 * kHalfRoot2});
  EXPECT_NEAR(strokes[1].from.distanceTo(strokes[1].to), 8.0, 1e-9);

  RvDbNet ends;
  ends.addVertexAt(0, AcGePoint2d(0, 20), RvDbVertex::kFixedStay, 1);
  ends.addVertexAt(1, AcGePoint2d(10, 20), RvDbVertex::kVertex, 2);
  ends.addVertexAt(2, AcGePoint2d(10, 30), RvDbVertex::kSlideStay, 3);
  expectStroke(strokesOf(planOf(*ends.vertex(0)))[0], {0, 8}, {0, 32});
  // The last leg runs up to (10, 30): the line runs across it, from the left to the right.
  expectStroke(strokesOf(planOf(*ends.vertex(2)))[0], {-2, 30}, {22, 30});

  RvDbNet alone;
  alone.addVertexAt(0, AcGePoint2d(10, 0), RvDbVertex::kFixedStay, 1);
  // The origin lies in -X: the line runs along Y.
  expectStroke(strokesOf(planOf(*alone.vertex(0)))[0], {10, 12}, {10, -12});
}

// Type 1: an X of half-arm 4 at the vertex, its arms at +-45 degrees to the stay line; type 2 nothing;
// type 3 a circle of diameter 2 and a break; any other type only the cross at the line's first end.
TEST_F(CornerFittingKinds, TheStaysDrawingTypes) {
  auto* stay = place<RvDbFixedStay>({{0, 20}, {10, 20}, {20, 20}}, 1, RvDbVertex::kFixedStay);
  ASSERT_NE(stay, nullptr);
  stay->setTypeDrawing(1);
  std::vector<Stroke> strokes = strokesOf(planOf(*stay));
  ASSERT_EQ(strokes.size(), 2u);
  const double h = 4.0 * kHalfRoot2;
  expectStroke(strokes[0], {10 + h, 20 - h}, {10 - h, 20 + h});
  expectStroke(strokes[1], {10 + h, 20 + h}, {10 - h, 20 - h});

  stay->setTypeDrawing(2);
  EXPECT_EQ(planOf(*stay).size(), 0u);
  EXPECT_FALSE(stay->isBreakEntity());

  stay->setTypeDrawing(3);
  EXPECT_TRUE(stay->isBreakEntity());
  RvGiDisplayList circle = planOf(*stay);
  ASSERT_EQ(circle.size(), 1u);
  double least = 0.0, greatest = 0.0;
  rvstructtest::planDistances(circle[0], AcGePoint2d(10, 20), least, greatest);
  EXPECT_NEAR(least, 1.0, 1e-9);
  EXPECT_NEAR(greatest, 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(circle[0].width, 0.3);
  // While dragging a host circle.
  circle = planOf(*stay, true);
  const std::vector<const RvGiPrimitive*> circles = primitivesOf(circle, RvGiPrimitive::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_DOUBLE_EQ(circles[0]->radius, 1.0);
  auto* slide = dynamic_cast<RvDbSlideStay*>(net.changeTypeVertex(1, RvDbVertex::kSlideStay));
  ASSERT_NE(slide, nullptr);
  slide->setTypeDrawing(3);
  slide->setColorIndex(2);
  const RvGiDisplayList slideDragged = planOf(*slide, true);
  const std::vector<const RvGiPrimitive*> slideCircles = primitivesOf(slideDragged, RvGiPrimitive::kCircle);
  ASSERT_EQ(slideCircles.size(), 1u);

  slide->setTypeDrawing(7);
  strokes = strokesOf(planOf(*slide));
  ASSERT_EQ(strokes.size(), 2u);
  const double a = 2.0 * kHalfRoot2;
  expectStroke(strokes[0], {10 + a, 14 - a}, {10 - a, 14 + a});
  expectStroke(strokes[1], {10 + a, 14 + a}, {10 - a, 14 - a});
}

// A stay that the network's vertex list does not hold (one being made, replaced or copied) has no place
// to stand: it draws nothing, not at the plan origin (no vertex has its id -1) nor at the vertex whose
// id it has, in any drawing type, dragged or not.
TEST_F(CornerFittingKinds, AStayOutsideTheNetworksVertexListDrawsNothing) {
  place<RvDbVertex>({{0, 20}, {10, 20}, {20, 20}}, 0, RvDbVertex::kVertex);
  net.setNumberShaftVisible(true);
  for (int id : {-1, 2}) {
    for (int type : {int{RvDbStay::kDrawingFull}, int{RvDbStay::kDrawingCross}, int{RvDbStay::kDrawingCircle}, 7}) {
      SCOPED_TRACE(id * 100 + type);
      RvDbFixedStay fixed(&net);
      RvDbSlideStay slide(&net);
      for (RvDbStay* stay : {static_cast<RvDbStay*>(&fixed), static_cast<RvDbStay*>(&slide)}) {
        stay->setId(id);
        stay->setTypeDrawing(type);
        EXPECT_EQ(planOf(*stay).size(), 0u);
        EXPECT_EQ(planOf(*stay, true).size(), 0u);
        EXPECT_TRUE(stay->drawCircle(nullptr));
      }
    }
  }
  // In the list the same stay draws its circle about its vertex.
  net.setNumberShaftVisible(false);
  auto* placed = dynamic_cast<RvDbFixedStay*>(net.changeTypeVertex(1, RvDbVertex::kFixedStay));
  ASSERT_NE(placed, nullptr);
  placed->setTypeDrawing(RvDbStay::kDrawingCircle);
  const RvGiDisplayList circle = planOf(*placed);
  ASSERT_EQ(circle.size(), 1u);
  double least = 0.0, greatest = 0.0;
  rvstructtest::planDistances(circle[0], AcGePoint2d(10, 20), least, greatest);
  EXPECT_NEAR(least, 1.0, 1e-9);
  EXPECT_NEAR(greatest, 1.0, 1e-9);
}

// The identities, the copies (a fixed stay onto a slide stay copies only the base fields) and the
// compensator vertex's number.
TEST_F(CornerFittingKinds, StayAndCompensatorVertexCopies) {
  RvDbFixedStay fixed(&net);
  fixed.setTypeDrawing(1);
  fixed.setFStayLength(9.0);
  fixed.setDrawDiam(3.0);
  fixed.setZRedTop(44.0);
  RvDbSlideStay slide(&net);
  EXPECT_EQ(slide.copyFrom(&fixed), 1);
  EXPECT_EQ(slide.zRedTop(), 44.0);
  EXPECT_EQ(slide.getTypeDrawing(), 0);
  EXPECT_EQ(slide.getSStayLength(), 6.0);
  EXPECT_EQ(slide.drawDiam(), 2.0);
  RvDbFixedStay other(&net);
  other.copyFrom(&fixed);
  EXPECT_EQ(other.getTypeDrawing(), 1);
  EXPECT_EQ(other.getFStayLength(), 9.0);
  EXPECT_EQ(other.drawDiam(), 3.0);
  EXPECT_EQ(other.getFStayAccros(), 2.0);
  EXPECT_EQ(other.getFStaySize(), 4.0);
  EXPECT_EQ(other.versionRvDbFixedStay(), 2);

  RvDbCompensatorVertex a(&net), b(&net);
  EXPECT_EQ(a.compensatorNumber(), -1);
  a.setCompensatorNumber(4);
  b.copyFrom(&a);
  EXPECT_EQ(b.compensatorNumber(), 4);
  RvDbCornerVertex corner(&net);
  EXPECT_EQ(corner.versionRvDbCornerVertex(), 1);
  for (const RvDbVertex* v : {static_cast<const RvDbVertex*>(&a), static_cast<const RvDbVertex*>(&fixed)}) {
    EXPECT_TRUE(v->isKindOf(RvDbVertex::kCornerVertex));
    EXPECT_TRUE(v->isKindOf(RvDbVertex::kVertex));
  }
  EXPECT_FALSE(slide.isKindOf(RvDbVertex::kFixedStay));
}

// ---- the gas fittings ----

// The closed outline's corners E1, E2, apex.
void expectTriangle(const RvGiPrimitive& outline, const AcGePoint2d& e1, const AcGePoint2d& e2,
                    const AcGePoint2d& apex) {
  ASSERT_EQ(outline.points.size(), 4u);
  const AcGePoint2d expected[] = {e1, e2, apex, e1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(outline.points[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(outline.points[i].y, expected[i].y, 1e-9) << i;
  }
}

// On a straight leg the regulator's base lies a unit behind the vertex, 3 x scale wide, its apex 1.6
// beyond the vertex; at the first vertex its apex points away from the network; a vertex less than a
// unit from the start takes its base on the first leg's extension, not at the origin. 3D draws the same.
TEST_F(CornerFittingKinds, TheGasRegulatorsTriangle) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  auto* regulator = place<RvDbGasRegulator>({{0, 0}, {10, 0}, {20, 0}}, 1, RvDbVertex::kGasRegulator);
  ASSERT_NE(regulator, nullptr);
  RvGiDisplayList list = planOf(*regulator);
  ASSERT_EQ(list.size(), 1u);
  expectTriangle(list[0], {9, 3}, {9, -3}, {11.6, 0});
  EXPECT_DOUBLE_EQ(list[0].width, 2.0 * 0.3);
  EXPECT_EQ(list[0].traits.colorIndex, 2);
  const RvGiDisplayList space = spaceOf(*regulator);
  ASSERT_EQ(space.size(), 1u);
  EXPECT_EQ(space[0].points, list[0].points);
  // Dragged: three lines.
  EXPECT_EQ(planOf(*regulator, true).size(), 3u);

  RvDbNet first;
  first.addVertexAt(0, AcGePoint2d(0, 0), RvDbVertex::kGasRegulator, 1);
  first.addVertexAt(1, AcGePoint2d(10, 0), RvDbVertex::kVertex, 2);
  expectTriangle(planOf(*first.vertex(0))[0], {1, -3}, {1, 3}, {-1.6, 0});

  RvDbNet near;
  near.addVertexAt(0, AcGePoint2d(0, 0), RvDbVertex::kVertex, 1);
  near.addVertexAt(1, AcGePoint2d(0.5, 0), RvDbVertex::kGasRegulator, 2);
  near.addVertexAt(2, AcGePoint2d(10, 0), RvDbVertex::kVertex, 3);
  // The base two units (the scale) before the start: D = (0.5 - -2) x 2 = 5 along X.
  expectTriangle(planOf(*near.vertex(1))[0], {-2, 7.5}, {-2, -7.5}, {0.6, 0});
}

// The bibb is a bar of 3 across the pipe; alone it is a bar across X; the transition's filled triangle
// at the first vertex has its base centre a scale's length before the start.
TEST_F(CornerFittingKinds, TheGasBibbsBarAndTheTransitionsTriangle) {
  auto* bibb = place<RvDbGasBibb>({{0, 0}, {10, 0}, {20, 0}}, 1, RvDbVertex::kGasBibb);
  ASSERT_NE(bibb, nullptr);
  std::vector<Stroke> strokes = strokesOf(planOf(*bibb));
  ASSERT_EQ(strokes.size(), 1u);
  expectStroke(strokes[0], {10, 1.5}, {10, -1.5});
  RvDbNet alone;
  alone.addVertexAt(0, AcGePoint2d(5, 5), RvDbVertex::kGasBibb, 1);
  expectStroke(strokesOf(planOf(*alone.vertex(0)))[0], {5, 6.5}, {5, 3.5});
  EXPECT_TRUE(alone.vertex(0)->isKindOf(RvDbVertex::kGasBibb));
  EXPECT_FALSE(alone.vertex(0)->isKindOf(RvDbVertex::kGasRegulator));

  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  RvDbNet start;
  start.addVertexAt(0, AcGePoint2d(0, 0), RvDbVertex::kGasTransition, 1);
  start.addVertexAt(1, AcGePoint2d(10, 0), RvDbVertex::kVertex, 2);
  RvDbVertex* transition = start.vertex(0);
  EXPECT_TRUE(transition->isKindOf(RvDbVertex::kGasTransition));
  EXPECT_FALSE(transition->isKindOf(RvDbVertex::kGasRegulator));
  const RvGiDisplayList list = planOf(*transition);
  const std::vector<const RvGiPrimitive*> outlines = primitivesOf(list, RvGiPrimitive::kPolyline);
  ASSERT_FALSE(outlines.empty());
  // D = (0 - -2) x 2 = 4 along X: the base 12 wide about (-2, 0), the apex 2.6 ahead of it.
  expectTriangle(*outlines.back(), {-2, 6}, {-2, -6}, {0.6, 0});
  // The fill comes first.
  EXPECT_GT(list.size(), outlines.size());
}

// ---- the dock ----

// Numbering by support type; the plan rectangle turned by the axis; in 3D the pier half as wide as the
// cap, two thirds of the height, the cap above it, from the design ground elevation.
TEST_F(CornerFittingKinds, TheDocksRectanglePierAndCap) {
  auto* dock = place<RvDbDock>({{0, 20}, {10, 20}, {20, 20}}, 1, RvDbVertex::kDock);
  ASSERT_NE(dock, nullptr);
  EXPECT_EQ(dock->typeVertexNumber(), 23);
  dock->setTypeStay(0);
  EXPECT_EQ(dock->typeVertexNumber(), 18);
  dock->setTypeStay(1);
  EXPECT_EQ(dock->isNeedExtGripPoint(), 1);
  dock->setDockDrawSize(4, 2);
  dock->setDockDrawSize(-1, 5);
  RvGiDisplayList list = planOf(*dock);
  ASSERT_EQ(list.size(), 1u);
  const std::vector<AcGePoint3d>& corners = list[0].points;
  const AcGePoint2d expected[] = {{8, 19}, {8, 21}, {12, 21}, {12, 19}, {8, 19}};
  ASSERT_EQ(corners.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(AcGePoint2d(corners[i].x, corners[i].y).isEqualTo(expected[i])) << i;
  EXPECT_DOUBLE_EQ(list[0].width, 0.3);
  dock->setVectorAxis(AcGeVector2d(0, 1));
  EXPECT_TRUE(AcGePoint2d(planOf(*dock)[0].points[0].x, planOf(*dock)[0].points[0].y).isEqualTo({11, 18}));

  dock->setVectorAxis(AcGeVector2d(1, 0));
  dock->setHeight(3.0);
  double z = 0.0;
  net.getZInVertex(1, z);
  EXPECT_EQ(z, 3.0);
  dock->setZRedTop(50.0);
  const RvGiDisplayList space = spaceOf(*dock);
  const std::vector<const RvGiPrimitive*> blocks = primitivesOf(space, RvGiPrimitive::kPolyline);
  ASSERT_GE(blocks.size(), 2u);
  EXPECT_NEAR(blocks[0]->points[0].x, 9.0, 1e-12);
  EXPECT_NEAR(blocks[0]->points[2].x, 11.0, 1e-12);
  EXPECT_NEAR(blocks[0]->points[0].z, 50.0, 1e-12);
  EXPECT_TRUE(blocks[0]->extrusion.isEqualTo(AcGeVector3d(0, 0, 2)));
  EXPECT_NEAR(blocks[1]->points[0].x, 8.0, 1e-12);
  EXPECT_NEAR(blocks[1]->points[0].z, 52.0, 1e-12);
  EXPECT_TRUE(blocks[1]->extrusion.isEqualTo(AcGeVector3d(0, 0, 1)));
  EXPECT_EQ(blocks[0]->traits.colorIndex, 5);
  EXPECT_GT(space.size(), 2u);
}

// The size grip dragged to 3 along the axis and 1 across from the vertex gives 6 x 2 and moves the
// inscription 2 further out; the setter leaves it; the rotation grip turns the axis.
TEST_F(CornerFittingKinds, TheDocksGrips) {
  auto* dock = place<RvDbDock>({{0, 20}, {10, 20}, {20, 20}}, 1, RvDbVertex::kDock);
  ASSERT_NE(dock, nullptr);
  dock->setVectorInscription(AcGeVector3d(2, 0, 0));
  const Grips grips(*dock);
  ASSERT_GE(grips.points.length(), 2);
  EXPECT_TRUE(grips.points[0].isEqualTo(AcGePoint3d(11, 20, dock->zTop())));
  EXPECT_TRUE(grips.points[1].isEqualTo(AcGePoint3d(9, 21, dock->zTop())));
  EXPECT_EQ(grips.types[0], RvOb::kGripRotation);
  EXPECT_EQ(grips.types[1], RvOb::kGripSize);
  EXPECT_TRUE(grips.directions[0].isEqualTo(AcGeVector2d(0, 1)));
  EXPECT_EQ(dock->moveGripPoint(gripIndices({1}), AcGeVector3d(13 - 9, 21 - 21, 0)), 1);
  double w = 0.0, l = 0.0;
  dock->getDockDrawSize(w, l);
  EXPECT_NEAR(w, 6.0, 1e-12);
  EXPECT_NEAR(l, 2.0, 1e-12);
  EXPECT_TRUE(dock->vectorInscription().isEqualTo(AcGeVector3d(4, 0, 0)));
  dock->setDockDrawSize(2, 2);
  EXPECT_TRUE(dock->vectorInscription().isEqualTo(AcGeVector3d(4, 0, 0)));
  // The rotation grip (11, 20) dragged to (10, 21): a quarter turn.
  dock->moveGripPoint(gripIndices({0}), AcGeVector3d(-1, 1, 0));
  EXPECT_TRUE(dock->vectorAxis().isEqualTo(AcGeVector2d(0, 1)));
  dock->setVirtualMode(true);
  EXPECT_EQ(Grips(*dock).points.length(), 0);
}

// The dock's height goes to its own vertex: a dock being made (id -1) changes no vertex that has the
// id -1, a dock in the list not the earlier vertex that has its id too, and a dock outside the list no
// vertex at all.
TEST_F(CornerFittingKinds, TheDocksHeightGoesToItsOwnVertexOnly) {
  net.addVertexAt(0, AcGePoint2d(0, 0), RvDbVertex::kVertex, -1);
  net.addVertexAt(1, AcGePoint2d(10, 0), RvDbVertex::kVertex, 0);
  net.setZInVertex(0, 50.0);
  net.setZInVertex(1, 50.0);
  auto* dock = dynamic_cast<RvDbDock*>(net.addVertexAt(2, AcGePoint2d(20, 0), RvDbVertex::kDock, 0));
  ASSERT_NE(dock, nullptr);
  for (int i : {1, 2}) net.setZInVertex(i, 50.0);
  const auto elevationAt = [&](int i) {
    double z = 0.0;
    net.getZInVertex(i, z);
    return z;
  };
  EXPECT_EQ(elevationAt(0), 50.0);
  dock->setHeight(3.0);
  EXPECT_EQ(elevationAt(1), 50.0);
  EXPECT_EQ(elevationAt(2), 3.0);
  RvDbDock loose(&net);
  loose.setId(0);
  loose.setHeight(7.0);
  EXPECT_EQ(loose.getHeight(), 7.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(elevationAt(i), 50.0) << i;
  EXPECT_EQ(elevationAt(2), 3.0);
}

// Copies between docks keep the target's axis; the drawing parameters carry only the axis.
TEST_F(CornerFittingKinds, DockCopies) {
  RvDbDock source(&net), target(&net);
  source.setHeight(4.0);
  source.setDockSize(3, 5);
  source.setDockDrawSize(6, 7);
  source.setTypeStay(0);
  source.setVectorAxis(AcGeVector2d(0, 1));
  target.copyFrom(&source);
  double w = 0.0, l = 0.0;
  EXPECT_EQ(target.getHeight(), 4.0);
  target.getDockSize(w, l);
  EXPECT_EQ(w, 3.0);
  EXPECT_EQ(l, 5.0);
  target.getDockDrawSize(w, l);
  EXPECT_EQ(w, 6.0);
  EXPECT_EQ(l, 7.0);
  EXPECT_EQ(target.getTypeStay(), 0);
  EXPECT_EQ(target.vectorAxis(), AcGeVector2d(1, 0));
  RvDbDock drawn(&net);
  drawn.copyDrawingParam(&source);
  EXPECT_EQ(drawn.vectorAxis(), AcGeVector2d(0, 1));
  EXPECT_EQ(drawn.getHeight(), 1.0);
  EXPECT_EQ(drawn.getTypeStay(), 1);
}

}  // namespace
