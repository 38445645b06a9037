// Footprints taken from drawing objects between two parameters, the contour that clips them, the ray
// projection onto the contour and the side queries, each against the drawing's own objects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../TerrainTestSupport.h"
#include "dbents.h"
#include "dbpl.h"

namespace {

class GradeNewSources : public rvsftest::TerrainDrawingTest {
protected:
  // A lightweight polyline through the plan points in model space.
  AcDbObjectId polylineOf(std::initializer_list<AcGePoint2d> points, bool closed) {
    auto* plan = new AcDbPolyline;
    for (const AcGePoint2d& p : points) plan->addVertexAt(plan->numVerts(), p, 0.0);
    plan->setClosed(closed);
    return rvsftest::appendEntity(db, plan);
  }
  // The five-vertex open source of the tests.
  AcDbObjectId fiveVertices() { return polylineOf({{0, 0}, {10, 0}, {20, 5}, {30, 5}, {40, 0}}, false); }
  AcDbObjectId square() { return polylineOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true); }
};

std::vector<AcGePoint2d> planOf(const RvDb3dPolyline& polyline) {
  std::vector<AcGePoint2d> points;
  for (int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint3d p;
    polyline.getPointAt(i, p);
    points.emplace_back(p.x, p.y);
  }
  return points;
}

void expectPlan(const RvDb3dPolyline& polyline, std::initializer_list<AcGePoint2d> expected) {
  const std::vector<AcGePoint2d> points = planOf(polyline);
  ASSERT_EQ(points.size(), expected.size());
  size_t i = 0;
  for (const AcGePoint2d& p : expected) {
    EXPECT_TRUE(points[i].isEqualTo(p)) << i << ": " << points[i].x << ", " << points[i].y;
    ++i;
  }
}

// Even-odd test of a point against a closed polygon.
bool evenOddInside(const std::vector<AcGePoint2d>& polygon, const AcGePoint2d& p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const AcGePoint2d& a = polygon[i];
    const AcGePoint2d& b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

TEST_F(GradeNewSources, AnOpenSourceGivesTheStretchBetweenTheParametersInEitherOrder) {
  const AcDbObjectId source = fiveVertices();
  RvDbGradeNew g;
  g.setFootprintObjectId(source);
  ASSERT_TRUE(g.loadFootprintFromObject());
  expectPlan(*g.footprint(), {{0, 0}, {10, 0}, {20, 5}, {30, 5}, {40, 0}});
  EXPECT_EQ(g.cornerSlovingArray().length(), 5);
  for (const auto& [start, end] : {std::pair{1.0, 3.0}, std::pair{3.0, 1.0}}) {
    SCOPED_TRACE(start);
    g.setFootprintParams(start, end);
    expectPlan(*g.footprint(), {{10, 0}, {20, 5}, {30, 5}});
    EXPECT_EQ(g.cornerSlovingArray().length(), 3);
    EXPECT_EQ(g.footprintStartParam(), start);
  }
  // An end beyond the vertices is stored as the last one.
  g.setFootprintParams(RvDbGradeNew::kNoValue, 9.0);
  EXPECT_EQ(g.footprintEndParam(), 4.0);
  EXPECT_EQ(g.footprint()->numVerts(), 5);
  // A stretch from the start or to the end: the one piece of the two on its side.
  g.setFootprintParams(0.0, 2.0);
  expectPlan(*g.footprint(), {{0, 0}, {10, 0}, {20, 5}});
  g.setFootprintParams(2.0, 4.0);
  expectPlan(*g.footprint(), {{20, 5}, {30, 5}, {40, 0}});
}

// The setters of one parameter reload whatever updateFromObject says; the setter of both only while it
// is set.
TEST_F(GradeNewSources, TheParameterSettersReloadTheFootprint) {
  const AcDbObjectId source = fiveVertices();
  RvDbGradeNew g;
  g.setFootprintObjectId(source);
  g.setUpdateFromObject(false);
  g.setFootprintParams(1.0, 3.0);
  EXPECT_EQ(g.footprint()->numVerts(), 0);
  g.setFootprintEndParam(2.0);
  expectPlan(*g.footprint(), {{10, 0}, {20, 5}});
  g.setFootprintStartParam(0.0);
  expectPlan(*g.footprint(), {{0, 0}, {10, 0}, {20, 5}});
}

// A closed source: from the start to the end parameter in the polyline's direction, across its closing
// vertex when the start lies after the end. An open source that comes back to its first vertex is taken
// as closed without the repeat.
TEST_F(GradeNewSources, AClosedSourceGivesTheStretchFromStartToEnd) {
  RvDbGradeNew g;
  g.setFootprintObjectId(square());
  g.setFootprintParams(1.0, 3.0);
  expectPlan(*g.footprint(), {{10, 0}, {10, 10}, {0, 10}});
  EXPECT_FALSE(g.footprint()->isClosed());
  g.setFootprintParams(3.0, 1.0);
  expectPlan(*g.footprint(), {{0, 10}, {0, 0}, {10, 0}});
  g.setFootprintParams(1.5, 4.0);
  expectPlan(*g.footprint(), {{10, 5}, {10, 10}, {0, 10}, {0, 0}});

  RvDbGradeNew again;
  again.setFootprintObjectId(polylineOf({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, false));
  ASSERT_TRUE(again.loadFootprintFromObject());
  expectPlan(*again.footprint(), {{0, 0}, {10, 0}, {10, 10}});
  EXPECT_TRUE(again.footprint()->isClosed());
}

TEST_F(GradeNewSources, AnUnreadableOrForeignObjectLeavesTheFootprint) {
  RvDbGradeNew g;
  const RvDb3dPolyline kept = [] {
    RvDb3dPolyline p(1.0, 0.0);
    p.addVertexAt(0, AcGePoint3d(1, 1, 0), 0.0);
    p.addVertexAt(1, AcGePoint3d(2, 2, 0), 0.0);
    return p;
  }();
  g.init(&kept, AcDbObjectId::kNull);
  EXPECT_FALSE(g.loadFootprintFromObject());
  RvDb3dPolyline out(1.0, 0.0);
  EXPECT_EQ(g.getObjectPolyline(&out), 0);
  EXPECT_EQ(g.updateContour(), 0);
  EXPECT_EQ(g.clipFootprintByContour(), 0);
  // A point is no curve: nothing is loaded from it.
  g.setFootprintObjectId(rvsftest::appendEntity(db, new AcDbPoint(AcGePoint3d(5, 5, 0))));
  EXPECT_TRUE(g.loadFootprintFromObject());
  expectPlan(*g.footprint(), {{1, 1}, {2, 2}});
  // An erased object cannot be read either.
  const AcDbObjectId gone = fiveVertices();
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, gone, AcDb::kForWrite), Acad::eOk);
  entity->erase();
  entity->close();
  g.setFootprintObjectId(gone);
  EXPECT_FALSE(g.loadFootprintFromObject());
  expectPlan(*g.footprint(), {{1, 1}, {2, 2}});
}

// The contour's ends project to parameters 3 and 1 of the open source: the contour is stored the other
// way round and the footprint is the stretch 1 to 3.
TEST_F(GradeNewSources, AContourOfReversedEndsIsTurnedAndClipsTheOpenFootprint) {
  RvDbGradeNew g;
  g.setFootprintObjectId(fiveVertices());
  g.setContourId(rvsftest::appendEntity(db, new AcDbLine(AcGePoint3d(30, 8, 0), AcGePoint3d(10, -3, 0))));
  ASSERT_EQ(g.updateContour(), 1);
  expectPlan(*g.contour(), {{10, -3}, {30, 8}});
  EXPECT_EQ(g.footprintStartParam(), 1.0);
  EXPECT_EQ(g.footprintEndParam(), 3.0);
  expectPlan(*g.footprint(), {{10, 0}, {20, 5}, {30, 5}});
  // A later reload cuts the same stretch.
  ASSERT_TRUE(g.loadFootprintFromObject());
  expectPlan(*g.footprint(), {{10, 0}, {20, 5}, {30, 5}});
}

// Around a closed source the contour runs outside one corner or the opposite one: the footprint is the
// stretch that faces it. On the far side the contour is turned and the parameters exchanged.
TEST_F(GradeNewSources, AContourAroundAClosedFootprintKeepsTheStretchThatFacesIt) {
  const AcDbObjectId source = square();
  {
    RvDbGradeNew g;
    g.setFootprintObjectId(source);
    g.setContourId(polylineOf({{12, -2}, {14, 14}, {-2, 12}}, false));
    ASSERT_EQ(g.updateContour(), 1);
    expectPlan(*g.footprint(), {{10, 0}, {10, 10}, {0, 10}});
    expectPlan(*g.contour(), {{12, -2}, {14, 14}, {-2, 12}});
    EXPECT_EQ(g.footprintStartParam(), 1.0);
    EXPECT_EQ(g.footprintEndParam(), 3.0);
  }
  {
    RvDbGradeNew g;
    g.setFootprintObjectId(source);
    g.setContourId(polylineOf({{12, -2}, {-3, -3}, {-2, 12}}, false));
    ASSERT_EQ(g.updateContour(), 1);
    expectPlan(*g.footprint(), {{0, 10}, {0, 0}, {10, 0}});
    expectPlan(*g.contour(), {{-2, 12}, {-3, -3}, {12, -2}});
    EXPECT_EQ(g.footprintStartParam(), 3.0);
    EXPECT_EQ(g.footprintEndParam(), 1.0);
  }
}

// A closed contour object gets its first point again at its end; one whose ends meet is marked closed.
TEST_F(GradeNewSources, TheContourOfAClosedObjectEndsWhereItStarts) {
  RvDbGradeNew g;
  g.setContourId(polylineOf({{0, 0}, {5, 0}, {5, 5}}, true));
  ASSERT_EQ(g.updateContour(), 1);
  expectPlan(*g.contour(), {{0, 0}, {5, 0}, {5, 5}, {0, 0}});
  EXPECT_TRUE(g.contour()->isClosed());
  g.setContourId(polylineOf({{0, 0}, {5, 0}, {5, 5}, {0, 0}}, false));
  ASSERT_EQ(g.updateContour(), 1);
  EXPECT_EQ(g.contour()->numVerts(), 4);
  EXPECT_TRUE(g.contour()->isClosed());
}

TEST_F(GradeNewSources, APolylineNeedsClippingWhenAnEndFallsInsideTheFootprint) {
  RvDbGradeNew g;
  g.setFootprintObjectId(fiveVertices());
  ASSERT_TRUE(g.loadFootprintFromObject());
  const auto polyline = [](AcGePoint3d a, AcGePoint3d b) {
    RvDb3dPolyline p(1.0, 0.0);
    p.addVertexAt(0, a, 0.0);
    p.addVertexAt(1, b, 0.0);
    return p;
  };
  const RvDb3dPolyline toTheEnds = polyline(AcGePoint3d(-3, -1, 0), AcGePoint3d(42, -1, 0));
  const RvDb3dPolyline toAnInnerPoint = polyline(AcGePoint3d(-3, -1, 0), AcGePoint3d(25, 8, 0));
  EXPECT_EQ(g.isNeedClipFootprint(&toTheEnds), 0);
  EXPECT_EQ(g.isNeedClipFootprint(&toAnInnerPoint), 1);
}

// A ray along +X from the origin meets the contour x = 5 at (5, 0); of two crossings the nearer counts;
// a ray along the contour meets nothing and leaves the output as it was.
TEST_F(GradeNewSources, TheRayMeetsTheContourAtItsNearestCrossing) {
  RvDbGradeNew g;
  RvDb3dPolyline contour(1.0, 0.0);
  contour.addVertexAt(0, AcGePoint3d(5, -10, 0), 0.0);
  contour.addVertexAt(1, AcGePoint3d(5, 10, 0), 0.0);
  contour.addVertexAt(2, AcGePoint3d(9, 10, 0), 0.0);
  contour.addVertexAt(3, AcGePoint3d(9, -10, 0), 0.0);
  g.setContour(&contour);
  AcGePoint3d out(-1, -1, -1);
  ASSERT_TRUE(g.getContourProjectionByDirect(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), out));
  EXPECT_TRUE(out.isEqualTo(AcGePoint3d(5, 0, 0))) << out.x << ", " << out.y;
  ASSERT_TRUE(g.getContourProjectionByDirect(AcGePoint3d(20, 2, 0), AcGeVector3d(-1, 0, 0), out));
  EXPECT_TRUE(out.isEqualTo(AcGePoint3d(9, 2, 0))) << out.x << ", " << out.y;
  out.set(-1, -1, -1);
  EXPECT_FALSE(g.getContourProjectionByDirect(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0), out));
  EXPECT_EQ(out, AcGePoint3d(-1, -1, -1));
}

// On a square running counter-clockwise (its inside on the left of travel) and one running clockwise,
// for points off the border: inside as an even-odd test says, the side pointing at the point's position,
// and the two directions that lead inside and outside.
TEST_F(GradeNewSources, SideQueriesOnASquareAgreeWithAnEvenOddTest) {
  const std::vector<AcGePoint2d> corners = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (const bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise);
    RvDb3dPolyline square(1.0, 0.0);
    for (const AcGePoint2d& c : corners)
      square.addVertexAt(clockwise ? 0 : square.numVerts(), AcGePoint3d(c.x, c.y, 0), 0.0);
    square.setClosed(true);
    RvDbGradeNew g;
    g.init(&square, AcDbObjectId::kNull);
    const RvDbGradeNew::GradeSide inward = clockwise ? RvDbGradeNew::kSideRight : RvDbGradeNew::kSideLeft;
    const RvDbGradeNew::GradeSide outward = clockwise ? RvDbGradeNew::kSideLeft : RvDbGradeNew::kSideRight;
    EXPECT_TRUE(g.getPositionBySide(inward));
    EXPECT_FALSE(g.getPositionBySide(outward));
    RvDbGradeNew::GradeSide side = RvDbGradeNew::kSideLeft;
    ASSERT_TRUE(g.getSideByPosition(true, side));
    EXPECT_EQ(side, inward);
    ASSERT_TRUE(g.getSideByPosition(false, side));
    EXPECT_EQ(side, outward);
    // Every point lies at least 1.25 from the border, clear of the offsets the queries take.
    for (double x = -4.25; x < 15; x += 2.5) {
      for (double y = -4.25; y < 15; y += 2.5) {
        const AcGePoint3d p(x, y, 0);
        const bool inside = evenOddInside(corners, AcGePoint2d(x, y));
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_EQ(g.isPointInside(p), inside);
        int flag = -1;
        EXPECT_EQ(g.getPointFootprintPosition(p, flag), inside);
        EXPECT_EQ(g.getSideByPoint(p), inside ? inward : outward);
        EXPECT_EQ(flag, g.getSideByPoint(p) == RvDbGradeNew::kSideRight ? 1 : 0);
      }
    }
  }
}

}  // namespace
