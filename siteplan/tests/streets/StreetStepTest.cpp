// The plan street's step along its offset lines against hand-worked corners: concentric arcs of a left
// turn, sharp outer corners, a width that tapers along a segment, the two ends of a corner arc, the
// failures, and the vertex editing that refuses a vertex making an offset line uncomputable.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"

namespace {

using namespace rvcvstreettest;

class StreetStep : public ::testing::Test {
protected:
  static void SetUpTestSuite() { rvcvtest::registerSitePlanClasses(); }
};

// A left turn of 90 degrees at (50, 0) of radius 5: left bands 3 and 2, right bands 3 and 3.
std::unique_ptr<RvDbStreet> leftTurn(RvRsStreetVertex::RvJoinType joinType) {
  auto street = std::make_unique<RvDbStreet>();
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(50, 0), AcGePoint2d(50, 50)})
    EXPECT_EQ(street->appendVertex(cornerAt(p.x, p.y, 5.0, joinType, {0, 3, 2}, {0, 3, 3})), 1);
  return street;
}

struct StepResult {
  int result = 0;
  AcGePoint3d point;
  AcGeLineSeg2d piece;
  AcGeCircArc2d arc;
};

// The steps at vertex 0 and then at vertex 1 along offset index `offset` on the side.
StepResult stepToCorner(const RvDbStreet& street, int offset, int side) {
  StepResult r;
  EXPECT_EQ(street.calcStreet(0, r.point, offset, side, nullptr, nullptr, nullptr), 1);
  r.result = street.calcStreet(1, r.point, offset, side, nullptr, &r.piece, &r.arc);
  return r;
}

// The corner arcs of the turn: the inner edge takes the vertex radius, the offsets nearer the axis
// larger radii, the outer side radii wider by the whole inner side, all about the centre (40, 10).
TEST_F(StreetStep, ALeftTurnGivesConcentricCornerArcs) {
  const auto street = leftTurn(RvRsStreetVertex::kJoinArc);
  const AcGePoint2d centre(40, 10);
  const struct {
    int offset, side;
    double radius;
  } cases[] = {{2, 1, 5.0}, {1, 1, 7.0}, {1, -1, 13.0}, {2, -1, 16.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " side " << c.side);
    const StepResult r = stepToCorner(*street, c.offset, c.side);
    ASSERT_EQ(r.result, 1);
    EXPECT_NEAR(r.arc.radius(), c.radius, 1e-9);
    EXPECT_NEAR(r.arc.center().distanceTo(centre), 0.0, 1e-6);
    // The arc leaves the line of the first segment (y = +-offset width) and ends on that of the second.
    const double width = street->getVertexAt(1)->getWidth(c.offset, c.side);
    EXPECT_NEAR(r.arc.startPoint().distanceTo(AcGePoint2d(40, c.side * width)), 0.0, 1e-9);
    EXPECT_NEAR(r.arc.endPoint().distanceTo(AcGePoint2d(50 - c.side * width, 10)), 0.0, 1e-9);
    EXPECT_NEAR(r.point.distanceTo(AcGePoint3d(50 - c.side * width, 10, 0)), 0.0, 1e-9);
    EXPECT_TRUE(r.piece.startPoint().isEqualTo(AcGePoint2d(0, c.side * width)));
    EXPECT_TRUE(r.piece.endPoint().isEqualTo(r.arc.startPoint()));
  }
  // The axis polyline's corner arc: the vertex radius and the whole inner side, 5 + 5.
  AcDbPolyline* built = nullptr;
  ASSERT_EQ(street->CreateAxesPoly(built), 1);
  const std::unique_ptr<AcDbPolyline> axis(built);
  AcGeCircArc2d axisArc;
  ASSERT_EQ(axis->getArcSegAt(1, axisArc), Acad::eOk);
  EXPECT_NEAR(axisArc.radius(), 10.0, 1e-9);
  EXPECT_NEAR(axisArc.center().distanceTo(centre), 0.0, 1e-6);
}

// With a sharp corner kind the outer side meets at the corner point of its offset lines; the inner side
// keeps its arcs.
TEST_F(StreetStep, ASharpCornerKindLeavesTheOuterSideSharp) {
  const auto street = leftTurn(RvRsStreetVertex::kJoinSharp);
  for (int offset : {1, 2}) {
    SCOPED_TRACE(offset);
    const double width = street->getVertexAt(1)->getWidth(offset, -1);
    const StepResult r = stepToCorner(*street, offset, -1);
    ASSERT_EQ(r.result, 1);
    EXPECT_LT(r.arc.startPoint().distanceTo(r.arc.endPoint()), 1e-10);
    EXPECT_NEAR(r.point.distanceTo(AcGePoint3d(50 + width, -width, 0)), 0.0, 1e-9);
    EXPECT_TRUE(r.piece.endPoint().isEqualTo(AcGePoint2d(50 + width, -width)));
    // Both ends of the corner are the corner point.
    AcGePoint3d start;
    street->calcStreet(0, start, -offset, -1, nullptr, nullptr, nullptr);
    ASSERT_EQ(street->calcStreet(1, start, -offset, -1, nullptr, nullptr, nullptr), 1);
    EXPECT_TRUE(start.isEqualTo(r.point));
  }
  EXPECT_NEAR(stepToCorner(*street, 2, 1).arc.radius(), 5.0, 1e-9);
}

// A negative offset index hands back the start of the corner arc, a positive one its end.
TEST_F(StreetStep, TheSignOfTheOffsetIndexChoosesTheEndOfTheArc) {
  const auto street = leftTurn(RvRsStreetVertex::kJoinArc);
  AcGePoint3d start, end;
  street->calcStreet(0, start, -1, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street->calcStreet(1, start, -1, 1, nullptr, nullptr, nullptr), 1);
  street->calcStreet(0, end, 1, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street->calcStreet(1, end, 1, 1, nullptr, nullptr, nullptr), 1);
  EXPECT_NEAR(start.distanceTo(AcGePoint3d(40, 3, 0)), 0.0, 1e-9);
  EXPECT_NEAR(end.distanceTo(AcGePoint3d(47, 10, 0)), 0.0, 1e-9);
  // Side values below 1 are the right side.
  AcGePoint3d right;
  street->calcStreet(0, right, 1, 0, nullptr, nullptr, nullptr);
  EXPECT_TRUE(right.isEqualTo(AcGePoint3d(0, -3, 0)));
}

// A width of 2.0 at vertex 1 and 4.0 at vertex 2 of a straight street: the offset line moves out
// linearly along the segment, 3.0 off the axis at its middle.
TEST_F(StreetStep, AWidthChangeTapersAlongTheSegment) {
  RvDbStreet street;
  ASSERT_EQ(street.appendVertex(vertexAt(0, 0, {0, 2.0})), 1);
  ASSERT_EQ(street.appendVertex(vertexAt(10, 0, {0, 2.0})), 1);
  ASSERT_EQ(street.appendVertex(vertexAt(30, 0, {0, 4.0})), 1);
  AcGePoint3d point;
  AcGeLineSeg2d piece;
  street.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street.calcStreet(1, point, 1, 1, nullptr, &piece, nullptr), 1);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(10, 2, 0)));
  ASSERT_EQ(street.calcStreet(2, point, 1, 1, nullptr, &piece, nullptr), 1);
  EXPECT_TRUE(piece.startPoint().isEqualTo(AcGePoint2d(10, 2)));
  EXPECT_TRUE(piece.evalPoint(0.5).isEqualTo(AcGePoint2d(20, 3)));
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(30, 4, 0)));
}

// Equal widths on a straight vertex: the offset lines run on in line, the arc is the corner point B.
TEST_F(StreetStep, CollinearOffsetLinesGiveADegenerateArcAtTheVertexOffset) {
  RvDbStreet street;
  for (double x : {0.0, 10.0, 20.0})
    ASSERT_EQ(street.appendVertex(cornerAt(x, 0, 4.0, RvRsStreetVertex::kJoinArc, {0, 2.0})), 1);
  AcGePoint3d point;
  AcGeCircArc2d arc;
  street.calcStreet(0, point, 1, -1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street.calcStreet(1, point, 1, -1, nullptr, nullptr, &arc), 1);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(10, -2, 0)));
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint2d(10, -2)));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(10, -2)));
}

// An inner edge of radius 0 (the fillet refuses it) is a degenerate arc at the corner point.
TEST_F(StreetStep, AnInnerEdgeOfRadiusZeroIsTheCornerPoint) {
  RvDbStreet street;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(50, 0), AcGePoint2d(50, 50)})
    ASSERT_EQ(street.appendVertex(cornerAt(p.x, p.y, 0.0, RvRsStreetVertex::kJoinArc, {0, 3, 2})), 1);
  AcGePoint3d point;
  AcGeCircArc2d arc;
  street.calcStreet(0, point, 2, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street.calcStreet(1, point, 2, 1, nullptr, nullptr, &arc), 1);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(45, 5, 0)));
  EXPECT_TRUE(arc.startPoint().isEqualTo(AcGePoint2d(45, 5)));
  EXPECT_TRUE(arc.endPoint().isEqualTo(AcGePoint2d(45, 5)));
  // Offset 1 on that side keeps the width difference as its radius, 2.
  street.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr);
  ASSERT_EQ(street.calcStreet(1, point, 1, 1, nullptr, nullptr, &arc), 1);
  EXPECT_NEAR(arc.radius(), 2.0, 1e-9);
}

// The failures: the axis, a street that turns back on itself, a vertex index outside the street; a
// street of one vertex succeeds without output.
TEST_F(StreetStep, TheAxisAUTurnAndAnIndexOutsideFailAndOneVertexSucceedsEmpty) {
  const auto street = leftTurn(RvRsStreetVertex::kJoinArc);
  AcGePoint3d point;
  EXPECT_EQ(street->calcStreet(1, point, 0, 1, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(street->calcStreet(3, point, 1, 1, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(street->calcStreet(-1, point, 1, 1, nullptr, nullptr, nullptr), 0);

  StreetFields back = freeStreetFields({{0, 0}, {10, 0}, {0, 0}}, {0, 3.0});
  RvDbStreet uTurn;
  readStreet(uTurn, back);
  point.set(0, 0, 0);
  ASSERT_EQ(uTurn.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr), 1);
  AcGeLineSeg2d piece(AcGePoint2d(7, 7), AcGePoint2d(8, 8));
  const AcGePoint3d before = point;
  EXPECT_EQ(uTurn.calcStreet(1, point, 1, 1, nullptr, &piece, nullptr), 0);
  EXPECT_EQ(point, before);
  EXPECT_TRUE(piece.startPoint().isEqualTo(AcGePoint2d(7, 7)));

  RvDbStreet single;
  ASSERT_EQ(single.appendVertex(vertexAt(5, 5, {0, 3.0})), 1);
  AcGePoint3d untouched(1, 2, 3);
  AcGeCircArc2d arc(AcGePoint2d(9, 9), 2.0);
  EXPECT_EQ(single.calcStreet(0, untouched, 1, 1, nullptr, &piece, &arc), 1);
  EXPECT_EQ(untouched, AcGePoint3d(1, 2, 3));
  EXPECT_LT(arc.startPoint().distanceTo(arc.endPoint()), 1e-10);
}

// The last vertex of a street whose end joins a street that cannot be opened: the plain end is handed
// back, and the step fails.
TEST_F(StreetStep, AnEndJoinedToAStreetThatCannotBeOpenedFails) {
  StreetFields fields = freeStreetFields({{0, 0}, {10, 0}}, {0, 3.0});
  fields.endJoin = 2;
  RvDbStreet street;
  readStreet(street, fields);
  AcGePoint3d point;
  AcGeLineSeg2d piece;
  street.calcStreet(0, point, 1, 1, nullptr, nullptr, nullptr);
  EXPECT_EQ(street.calcStreet(1, point, 1, 1, nullptr, &piece, nullptr), 0);
  EXPECT_TRUE(point.isEqualTo(AcGePoint3d(10, 3, 0)));
  EXPECT_TRUE(piece.startPoint().isEqualTo(AcGePoint2d(0, 3)));
  EXPECT_TRUE(piece.endPoint().isEqualTo(AcGePoint2d(10, 3)));
}

// A vertex after which an offset line cannot be computed is refused: appended, the street keeps its
// count and end points (its record does not change); set in place, the old vertex is put back.
TEST_F(StreetStep, TheEditingRefusesAVertexThatMakesAnOffsetLineUncomputable) {
  RvDbStreet street;
  ASSERT_EQ(street.appendVertex(vertexAt(0, 0, {0, 3.0})), 1);
  ASSERT_EQ(street.appendVertex(vertexAt(10, 0, {0, 3.0})), 1);
  const std::string before = rvcvtest::recordBytes(street, nullptr);
  std::unique_ptr<RvRsStreetVertex> back(vertexAt(0, 0, {0, 3.0}));
  EXPECT_EQ(street.appendVertex(back.get()), 0);
  EXPECT_EQ(street.numVerts(), 2);
  EXPECT_EQ(rvcvtest::recordBytes(street, nullptr), before);

  ASSERT_EQ(street.appendVertex(vertexAt(20, 0, {0, 3.0})), 1);
  RvRsStreetVertex* last = street.getVertexAt(2);
  std::unique_ptr<RvRsStreetVertex> onTop(vertexAt(0, 0, {0, 3.0}));
  EXPECT_EQ(street.setVertexAt(2, onTop.get()), 0);
  EXPECT_EQ(street.getVertexAt(2), last);
  // A radius too large for its corner cannot be fitted either.
  std::unique_ptr<RvRsStreetVertex> tight(cornerAt(10, 0, 500.0, RvRsStreetVertex::kJoinArc, {0, 3.0}));
  tight->setVertex(AcGePoint3d(10, 5, 0));
  EXPECT_EQ(street.setVertexAt(1, tight.get()), 0);
  EXPECT_EQ(street.getVertexAt(1)->getVertex(), AcGePoint3d(10, 0, 0));
}

}  // namespace
