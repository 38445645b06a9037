// Openings on the wall: which placements are taken and which refused (touching, overlapping, enclosing,
// bending round a corner, wrapping past the start of a closed wall), the extent a wide porch gives,
// the porch side, moving and removing.
#include <gtest/gtest.h>

#include <cmath>

#include "../SitePlanTestSupport.h"
#include "BuildingTestSupport.h"

namespace {

using namespace rvcvbuildingtest;

class BuildingOpenings : public rvcvtest::SitePlanDrawingTest {
protected:
  // The open wall (0,0)-(10,0)-(20,0)-(20,10) with the outline as the wall's centre.
  void SetUp() override {
    rvcvtest::SitePlanDrawingTest::SetUp();
    wall.setPolyline(*outlineOf({{0, 0}, {10, 0}, {20, 0}, {20, 10}}, false));
    wall.setJustLine(1);
  }
  // An opening at the point of the wall, its porch towards the side point; 1 when taken.
  static int add(RvDbBuilding& b, double x, double y, double width, int just, double side = 1.0,
                 double porchWidth = 0.0, double porchLineWidth = 0.0, int porchShow = 0,
                 const RvCmColor& porchColor = RvCmColor()) {
    return b.addAperture(AcGePoint3d(x, y, 0), AcGePoint3d(x, y + side, 0), width, just, 0.2, 0.05, 0.1, RvCmColor(),
                         porchColor, 1.0, porchWidth, porchLineWidth, 0.3, 1, porchShow, 0);
  }
  RvDbBuilding wall;
};

TEST_F(BuildingOpenings, OpeningsApartAreTakenTouchingOnesRefused) {
  ASSERT_EQ(add(wall, 2, 0, 1.0, 1), 1);  // [1.5, 2.5]
  ASSERT_EQ(add(wall, 6, 0, 1.0, 1), 1);  // [5.5, 6.5]
  EXPECT_EQ(wall.apertureCount(), 2);
  const struct {
    double x, width;
    int just, taken;
  } cases[] = {
      {2.5 + 5e-11, 1.0, 0, 0},  // starts where the first ends, within the tolerance
      {5.5 - 5e-11, 1.0, 2, 0},  // ends where the second starts
      {2.5, 3.0, 0, 0},          // fills the gap exactly
      {2.0, 0.5, 1, 0},          // inside the first
      {6.0, 3.0, 1, 0},          // holds the second on both sides
      {3.0, 0.5, 0, 1},          // within the gap
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.width << " " << c.just);
    RvDbBuilding b;
    b.setPolyline(*wall.polyline());
    b.setJustLine(1);
    add(b, 2, 0, 1.0, 1);
    add(b, 6, 0, 1.0, 1);
    EXPECT_EQ(add(b, c.x, 0, c.width, c.just), c.taken);
    EXPECT_EQ(b.apertureCount(), 2 + c.taken);
  }
}

TEST_F(BuildingOpenings, AnOpeningMayCoverAVertexOnlyWhereTheWallRunsStraightOn) {
  EXPECT_EQ(add(wall, 20, 0, 2.0, 1), 0);    // the 90 degree corner
  EXPECT_EQ(add(wall, 10, 0, 2.0, 1), 1);    // two collinear segments
  EXPECT_EQ(add(wall, 19.5, 0, 2.0, 0), 0);  // running round the corner from before it
  EXPECT_EQ(add(wall, 20, 5, 2.0, 1), 1);    // within the last segment
  EXPECT_EQ(wall.apertureCount(), 2);
}

// The porch of 3 and its line of 0.2 on an opening of 1 reach 1.5 + 0.1 each side of the centre.
TEST_F(BuildingOpenings, AWidePorchSetsTheExtent) {
  ASSERT_EQ(add(wall, 5, 0, 1.0, 1, 1.0, 3.0, 0.2, 1), 1);
  const struct {
    double x;
    int just, taken;
  } cases[] = {{6.6, 0, 0}, {6.6 + 1e-6, 0, 1}, {3.4, 2, 0}, {3.4 - 1e-6, 2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    RvDbBuilding b;
    b.setPolyline(*wall.polyline());
    b.setJustLine(1);
    add(b, 5, 0, 1.0, 1, 1.0, 3.0, 0.2, 1);
    EXPECT_EQ(add(b, c.x, 0, 0.5, c.just), c.taken);
  }
  // Justified at its start or its end, the porch stays centred on the opening's centre.
  RvDbBuilding starting;
  starting.setPolyline(*wall.polyline());
  starting.setJustLine(1);
  ASSERT_EQ(add(starting, 5, 0, 1.0, 0, 1.0, 3.0, 0.2, 1), 1);  // centre 5.5: [3.9, 7.1]
  EXPECT_EQ(add(starting, 7.1, 0, 0.5, 0), 0);
  EXPECT_EQ(add(starting, 3.9 - 1e-6, 0, 0.5, 2), 1);
  // A porch that is not shown, or not wider than the opening, leaves the opening's own extent.
  RvDbBuilding hidden;
  hidden.setPolyline(*wall.polyline());
  hidden.setJustLine(1);
  ASSERT_EQ(add(hidden, 5, 0, 1.0, 1, 1.0, 3.0, 0.2, 0), 1);
  EXPECT_EQ(add(hidden, 5.5 + 1e-6, 0, 0.5, 0), 1);
}

TEST_F(BuildingOpenings, JustificationsOtherThanTheThreeAreRefused) {
  EXPECT_EQ(add(wall, 5, 0, 1.0, 3), 0);
  EXPECT_EQ(add(wall, 5, 0, 1.0, -1), 0);
  EXPECT_EQ(wall.apertureCount(), 0);
}

// The closed outline's vertex 0 lies in the middle of its bottom side: an opening centred there wraps past
// the start, and whatever lies within the wrapped part is refused.
TEST_F(BuildingOpenings, OnAClosedWallAnOpeningWrapsPastTheStart) {
  RvDbBuilding b;
  b.setPolyline(*outlineOf({{5, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}, true));
  b.setJustLine(1);
  ASSERT_EQ(add(b, 5, 0, 2.0, 1), 1);  // [4, 6] across vertex 0
  EXPECT_EQ(add(b, 4.5, 0, 0.4, 1), 0);
  EXPECT_EQ(add(b, 5.5, 0, 0.4, 1), 0);
  EXPECT_EQ(add(b, 6.0, 0, 0.5, 0), 0);  // touches its end
  EXPECT_EQ(add(b, 2.0, 0, 0.5, 1), 1);
  EXPECT_EQ(b.apertureCount(), 2);
  // A wrapped opening holds the points on both sides of the start.
  b.RemoveAperture(AcGePoint3d(4.2, 0, 0));
  EXPECT_EQ(b.apertureCount(), 1);
  EXPECT_EQ(add(b, 5.8, 0, 0.3, 1), 1);
  b.RemoveAperture(AcGePoint3d(5.8, 0, 0));
  EXPECT_EQ(b.apertureCount(), 1);
  // A new opening that wraps round an existing one is refused too.
  EXPECT_EQ(add(b, 5, 0, 7.0, 1), 0);
}

// Moving an opening into the wrapped part of another is refused as adding it there is.
TEST_F(BuildingOpenings, MovingIntoAWrappedOpeningIsRefused) {
  RvDbBuilding b;
  b.setPolyline(*outlineOf({{5, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}, true));
  b.setJustLine(1);
  ASSERT_EQ(add(b, 5, 0, 2.0, 1), 1);  // [4, 6] across vertex 0
  ASSERT_EQ(add(b, 2, 0, 0.5, 1), 1);
  const double before = b.apertureParam(1);
  int index = 1;
  b.MoveAperture(index, AcGeVector3d(2.5, 0, 0));  // to (4.5, 0)
  EXPECT_EQ(b.apertureParam(1), before);
  b.MoveAperture(index, AcGeVector3d(4.5, 0, 0));  // to (6.5, 0): [6.25, 6.75], past the wrapped one
  EXPECT_TRUE(b.apertureInsertPoint(1).isEqualTo(AcGePoint3d(6.5, 0, 0)));
}

// Vertex 0 of a closed wall is judged between the closing segment and the first one.
TEST_F(BuildingOpenings, VertexZeroOfAClosedWallIsACornerWhereTheWallTurns) {
  RvDbBuilding b;
  b.setPolyline(*rectangle10x6());
  b.setJustLine(1);
  EXPECT_EQ(add(b, 0, 0, 2.0, 1), 0);
  EXPECT_EQ(add(b, 10, 0, 2.0, 1), 0);
  EXPECT_EQ(add(b, 5, 0, 2.0, 1), 1);
}

// The wall's direction at a vertex is the arriving segment's at its end: an arc that runs tangentially
// into a straight segment makes no corner. The quarter circle from (5,5) clockwise about (0,5) arrives at
// (0,0) heading along -x, as the segment on to (-10,0) goes on.
TEST_F(BuildingOpenings, AnArcRunningTangentiallyIntoAStraightMakesNoCorner) {
  AcDbPolyline outline;
  outline.addVertexAt(0, AcGePoint2d(5, 5), -std::tan(M_PI / 8));
  outline.addVertexAt(1, AcGePoint2d(0, 0));
  outline.addVertexAt(2, AcGePoint2d(-10, 0));
  RvDbBuilding b;
  b.setPolyline(outline);
  b.setJustLine(1);
  EXPECT_EQ(add(b, 0, 0, 2.0, 1), 1);
  // Bent the other way the arc meets the straight at a right angle.
  AcDbPolyline bent;
  bent.addVertexAt(0, AcGePoint2d(5, 5), -std::tan(M_PI / 8));
  bent.addVertexAt(1, AcGePoint2d(0, 0));
  bent.addVertexAt(2, AcGePoint2d(0, -10));
  RvDbBuilding c;
  c.setPolyline(bent);
  c.setJustLine(1);
  EXPECT_EQ(add(c, 0, 0, 2.0, 1), 0);
}

TEST_F(BuildingOpenings, ThePorchSideFollowsTheSidePoint) {
  ASSERT_EQ(add(wall, 2, 0, 1.0, 1, 1.0), 1);
  ASSERT_EQ(add(wall, 5, 0, 1.0, 1, -1.0), 1);
  ASSERT_EQ(add(wall, 8, 0, 1.0, 1, 0.0), 1);  // on the wall
  ASSERT_EQ(add(wall, 20, 5, 1.0, 1, 0.0), 1);
  EXPECT_EQ(wall.aperturePorchSide(0), 1);  // left of the direction (0,0) -> (10,0)
  EXPECT_EQ(wall.aperturePorchSide(1), 0);
  EXPECT_EQ(wall.aperturePorchSide(2), 1);
  EXPECT_EQ(wall.aperturePorchSide(3), 1);
  // On an arc the side is judged against the arc's tangent: the bulge 1 from (0,0) to (10,0) runs
  // counter-clockwise below the chord, its centre (5,0) on its left.
  RvDbBuilding arc;
  AcDbPolyline outline;
  outline.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
  outline.addVertexAt(1, AcGePoint2d(10, 0));
  arc.setPolyline(outline);
  arc.setJustLine(1);
  ASSERT_EQ(arc.addAperture(AcGePoint3d(5, -5, 0), AcGePoint3d(5, -2, 0), 1.0, 1, 0, 0, 0, RvCmColor(), RvCmColor(), 0,
                            0, 0, 0, 0, 0, 0),
            1);
  ASSERT_EQ(arc.addAperture(AcGePoint3d(10, 0, 0), AcGePoint3d(12, 0, 0), 1.0, 2, 0, 0, 0, RvCmColor(), RvCmColor(), 0,
                            0, 0, 0, 0, 0, 0),
            1);
  EXPECT_EQ(arc.aperturePorchSide(0), 1);
  EXPECT_EQ(arc.aperturePorchSide(1), 0);
}

TEST_F(BuildingOpenings, MovingAnOpening) {
  ASSERT_EQ(add(wall, 2, 0, 1.0, 1, 1.0), 1);
  ASSERT_EQ(add(wall, 6, 0, 1.0, 1, 1.0), 1);
  const double before = wall.apertureParam(0);
  // Along the wall and across it: the porch turns to the other face.
  int index = 0;
  wall.MoveAperture(index, AcGeVector3d(1, -2, 0));
  EXPECT_NEAR(wall.apertureParam(0), 0.3, 1e-12);
  EXPECT_EQ(wall.aperturePorchSide(0), 0);
  EXPECT_TRUE(wall.apertureInsertPoint(0).isEqualTo(AcGePoint3d(3, 0, 0)));
  // Onto the other opening: everything stays.
  wall.MoveAperture(index, AcGeVector3d(2.5, 0, 0));
  EXPECT_NEAR(wall.apertureParam(0), 0.3, 1e-12);
  EXPECT_EQ(wall.aperturePorchSide(0), 0);
  EXPECT_NEAR(wall.apertureParam(1), 0.6, 1e-12);
  // Round the corner: refused.
  wall.MoveAperture(index, AcGeVector3d(17, 0, 0));
  EXPECT_NEAR(wall.apertureParam(0), 0.3, 1e-12);
  // An index outside the list does nothing.
  for (int bad : {-1, 2}) {
    int i = bad;
    wall.MoveAperture(i, AcGeVector3d(1, 0, 0));
  }
  EXPECT_NEAR(wall.apertureParam(0), 0.3, 1e-12);
  EXPECT_NEAR(wall.apertureParam(1), 0.6, 1e-12);
  EXPECT_NE(wall.apertureParam(0), before);
}

TEST_F(BuildingOpenings, RemovingAtAnOpeningsMiddleTakesItsColourTexts) {
  RvCmColor red, blue;
  red.setColorIndex(1);
  blue.setColorIndex(5);
  ASSERT_EQ(add(wall, 2, 0, 1.0, 1, 1.0, 0, 0, 0, red), 1);
  ASSERT_EQ(add(wall, 6, 0, 1.0, 1, 1.0, 0, 0, 0, blue), 1);
  EXPECT_EQ(wall.RemoveAperture(AcGePoint3d(4, 0, 0)), 1);
  EXPECT_EQ(wall.apertureCount(), 2);
  EXPECT_EQ(wall.RemoveAperture(AcGePoint3d(2.5, 0, 0)), 1);  // at its end: not inside
  EXPECT_EQ(wall.apertureCount(), 2);
  EXPECT_EQ(wall.RemoveAperture(AcGePoint3d(2, 0, 0)), 1);
  ASSERT_EQ(wall.apertureCount(), 1);
  EXPECT_EQ(wall.aperturePorchColor(0).color(), blue.color());
  // The texts left belong to the opening left: a reread building has its colour.
  RvDbBuilding read;
  ASSERT_EQ(rvcvtest::readRecord(read, rvcvtest::recordBytes(wall, db()), db()), Acad::eOk);
  ASSERT_EQ(read.apertureCount(), 1);
  EXPECT_EQ(read.aperturePorchColor(0).color(), blue.color());
  RvDbBuilding empty;
  EXPECT_EQ(empty.RemoveAperture(AcGePoint3d(0, 0, 0)), 1);
}

// A bulge too small to be an arc (a denormal, as a damaged drawing may hold) and a far vertex make the
// wall's offset no polygon: openings on it are refused or placed, never computed from values that are not
// numbers, and the building still files.
TEST_F(BuildingOpenings, ADegenerateWallGivesNoFault) {
  AcDbPolyline outline;
  outline.addVertexAt(0, AcGePoint2d(5, 0));
  outline.addVertexAt(1, AcGePoint2d(42949672960.0, 0));
  outline.addVertexAt(2, AcGePoint2d(10, 6), 5.4e-311);
  outline.addVertexAt(3, AcGePoint2d(0, 4.9e-24));
  outline.addVertexAt(4, AcGePoint2d(0, 0));
  outline.setClosed(Adesk::kTrue);
  RvDbBuilding b;
  b.setPolyline(outline);
  for (const auto& [x, y] : {std::pair{7.0, 0.0}, {10.0, 6.0}, {0.0, 3.0}, {1e10, 0.0}}) add(b, x, y, 1.0, 1);
  int first = 0;
  b.MoveAperture(first, AcGeVector3d(0.5, 0.5, 0));
  b.RemoveAperture(AcGePoint3d(7, 0, 0));
  RvDbBuilding read;
  EXPECT_EQ(rvcvtest::readRecord(read, rvcvtest::recordBytes(b, db()), db()), Acad::eOk);
  EXPECT_EQ(read.apertureCount(), b.apertureCount());
}

}  // namespace
