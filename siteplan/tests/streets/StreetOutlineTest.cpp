// The closed outline of a street's offset: the arc inscribed in a corner, the chaining of polylines by
// their common ends, the pieces that close the ends, and the areas and listings built on them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"
#include "acutads.h"
#include "rvcvExports.h"

namespace {

using namespace rvcvstreettest;

constexpr double kHalfTurnBulge = 1.0;  // tan(pi / 4): a half circle

AcGePoint2d pointOf(const AcDbPolyline& line, unsigned int i) {
  AcGePoint2d p;
  line.getPointAt(i, p);
  return p;
}
double bulgeAt(const AcDbPolyline& line, unsigned int i) {
  double b = 0.0;
  line.getBulgeAt(i, b);
  return b;
}

std::unique_ptr<AcDbPolyline> polyline(std::initializer_list<std::pair<AcGePoint2d, double>> vertices) {
  auto line = std::make_unique<AcDbPolyline>();
  for (const auto& [p, bulge] : vertices) line->addVertexAt(line->numVerts(), p, bulge);
  return line;
}

struct Expected {
  AcGePoint2d point;
  double bulge;
};
void expectVertices(const AcDbPolyline& line, std::initializer_list<Expected> expected) {
  ASSERT_EQ(line.numVerts(), expected.size());
  unsigned int i = 0;
  for (const Expected& e : expected) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(pointOf(line, i).distanceTo(e.point), 0.0, 1e-9);
    EXPECT_NEAR(bulgeAt(line, i), e.bulge, 1e-12);
    ++i;
  }
}

TEST(StreetInscribedArc, TangentPointsMiddleAndRadiiTooLarge) {
  AcGeCircArc2d arc;
  ASSERT_TRUE(localInscribeArcByRadius({10, 0}, {0, 0}, {0, 10}, 2.0, arc));
  EXPECT_NEAR(arc.startPoint().distanceTo({2, 0}), 0.0, 1e-9);
  EXPECT_NEAR(arc.endPoint().distanceTo({0, 2}), 0.0, 1e-9);
  // The middle lies on the bisector, r from the centre (2, 2): 2 - sqrt(2) from each leg.
  const double m = 2.0 - std::sqrt(2.0);
  EXPECT_NEAR(arc.evalPoint(0.5 * (arc.startAng() + arc.endAng())).distanceTo({m, m}), 0.0, 1e-9);
  EXPECT_NEAR(m, 0.585786, 1e-6);
  EXPECT_NEAR(arc.radius(), 2.0, 1e-12);

  // A corner of 60 degrees and r 1: the tangent points lie 1 / tan(30 degrees) from the vertex.
  const AcGePoint2d p2(10 * std::cos(M_PI / 3), 10 * std::sin(M_PI / 3));
  ASSERT_TRUE(localInscribeArcByRadius({10, 0}, {0, 0}, p2, 1.0, arc));
  EXPECT_NEAR(arc.startPoint().distanceTo({0, 0}), 1.7320508, 1e-7);
  EXPECT_NEAR(arc.endPoint().distanceTo({0, 0}), 1.7320508, 1e-7);
  EXPECT_NEAR(arc.center().distanceTo({std::sqrt(3.0), 1.0}), 0.0, 1e-9);

  // Too large a radius puts a tangent point beyond a leg; the arc is left as it was.
  const AcGeCircArc2d before = arc;
  EXPECT_FALSE(localInscribeArcByRadius({10, 0}, {0, 0}, {0, 10}, 10.5, arc));
  EXPECT_FALSE(localInscribeArcByRadius({3, 0}, {0, 0}, {0, 10}, 5.0, arc));
  EXPECT_FALSE(localInscribeArcByRadius({10, 0}, {0, 0}, {-10, 0}, 1.0, arc));
  EXPECT_FALSE(localInscribeArcByRadius({10, 0}, {0, 0}, {0, 10}, 0.0, arc));
  EXPECT_TRUE(arc.center().isEqualTo(before.center()));
}

// B is a half circle from (10, 0) to (10, 10) (bulge 1, counter-clockwise) then a line to (0, 10). Each
// case meets A (a line from (0, 0) to (10, 0) or its reverse) at one of B's ends.
TEST(StreetJoinPoly, TheFourWaysKeepEveryArc) {
  RvDbStreet street;
  const auto arcThenLine = [] { return polyline({{{10, 0}, kHalfTurnBulge}, {{10, 10}, 0.0}, {{0, 10}, 0.0}}); };
  const auto reversedB = [] { return polyline({{{0, 10}, 0.0}, {{10, 10}, -kHalfTurnBulge}, {{10, 0}, 0.0}}); };
  {  // A's last meets B's first: B is appended as it runs.
    std::unique_ptr<AcDbPolyline> a = polyline({{{0, 0}, 0.0}, {{10, 0}, 0.0}});
    AcDbPolyline* joined = a.release();
    ASSERT_EQ(street.joinPoly(joined, arcThenLine().get()), 1);
    a.reset(joined);
    expectVertices(*a, {{{0, 0}, 0}, {{10, 0}, 0}, {{10, 0}, kHalfTurnBulge}, {{10, 10}, 0}, {{0, 10}, 0}});
  }
  {  // A's last meets B's last: B is appended backwards, each bulge negated and moved.
    AcDbPolyline* joined = polyline({{{0, 0}, 0.0}, {{10, 0}, 0.0}}).release();
    ASSERT_EQ(street.joinPoly(joined, reversedB().get()), 1);
    std::unique_ptr<AcDbPolyline> a(joined);
    expectVertices(*a, {{{0, 0}, 0}, {{10, 0}, 0}, {{10, 0}, kHalfTurnBulge}, {{10, 10}, 0}, {{0, 10}, 0}});
  }
  {  // A's first meets B's last: B goes in front as it runs.
    AcDbPolyline* joined = polyline({{{10, 0}, 0.0}, {{0, 0}, 0.0}}).release();
    ASSERT_EQ(street.joinPoly(joined, reversedB().get()), 1);
    std::unique_ptr<AcDbPolyline> a(joined);
    expectVertices(*a, {{{0, 10}, 0}, {{10, 10}, -kHalfTurnBulge}, {{10, 0}, 0}, {{10, 0}, 0}, {{0, 0}, 0}});
  }
  {  // A's first meets B's first: B goes in front reversed.
    AcDbPolyline* joined = polyline({{{10, 0}, 0.0}, {{0, 0}, 0.0}}).release();
    ASSERT_EQ(street.joinPoly(joined, arcThenLine().get()), 1);
    std::unique_ptr<AcDbPolyline> a(joined);
    expectVertices(*a, {{{0, 10}, 0}, {{10, 10}, -kHalfTurnBulge}, {{10, 0}, 0}, {{10, 0}, 0}, {{0, 0}, 0}});
  }
  {  // No common end: nothing changes and the outline is not taken as closed.
    AcDbPolyline* joined = polyline({{{0, 0}, 0.0}, {{5, 0}, 0.0}}).release();
    EXPECT_EQ(street.joinPoly(joined, arcThenLine().get()), 0);
    std::unique_ptr<AcDbPolyline> a(joined);
    expectVertices(*a, {{{0, 0}, 0}, {{5, 0}, 0}});
  }
}

class StreetOutline : public rvcvtest::SitePlanDrawingTest {};

// The free street (0, 0)-(10, 0) of left width 3 and right width 2 at offset 1, its end and start points
// as the intersection search leaves them.
StreetFields freeStreetOfFiveMetres() {
  StreetFields f = freeStreetFields({{0, 0}, {10, 0}}, {0, 3});
  for (VertexFields& v : f.vertices) v.right = {0, 2};
  f.names = {u"Ось", u"Проезд"};
  f.couplings = {u"Ось", u"Проезд"};
  f.leftStartPoints = {{0, 0, 0}, {0, 3, 0}};
  f.rightStartPoints = {{0, 0, 0}, {0, -2, 0}};
  f.leftEndPoints = {{10, 0, 0}, {10, 3, 0}};
  f.rightEndPoints = {{10, 0, 0}, {10, -2, 0}};
  f.leftStartVertices = f.rightStartVertices = f.leftEndVertices = f.rightEndVertices = {0, 0};
  f.colors.assign(2, RvCmColor());
  return f;
}

TEST_F(StreetOutline, AFreeStreetsAreaAndListing) {
  RvDbStreet street;
  readStreet(street, freeStreetOfFiveMetres(), db());
  AcDbPolyline* start = nullptr;
  ASSERT_EQ(street.CreateOffsetPolyStart(start, 1), 1);
  std::unique_ptr<AcDbPolyline> startPiece(start);
  expectVertices(*startPiece, {{{0, 3}, 0}, {{0, -2}, 0}});
  EXPECT_NEAR(street.area(1), 50.0, 1e-9);
  std::ostringstream listed;
  acutSetPrintStream(&listed);
  street.list();
  acutSetPrintStream(nullptr);
  EXPECT_NE(listed.str().find("Площадь смещения \"Проезд\" = 50.000000"), std::string::npos) << listed.str();
}

// End lists that lack the offset's entry give no piece (the pointer unchanged) and no area.
TEST_F(StreetOutline, EndListsWithoutTheOffsetGiveNoPiece) {
  StreetFields f = freeStreetOfFiveMetres();
  f.leftStartPoints = {{0, 0, 0}};
  f.rightStartPoints = {{0, 0, 0}};
  f.leftStartVertices = f.rightStartVertices = {0};
  RvDbStreet street;
  readStreet(street, f, db());
  AcDbPolyline* untouched = nullptr;
  EXPECT_EQ(street.CreateOffsetPolyStart(untouched, 1), 0);
  EXPECT_EQ(untouched, nullptr);
  AcDbPolyline* end = nullptr;
  ASSERT_EQ(street.CreateOffsetPolyEnd(end, 1), 1);
  delete end;
  EXPECT_EQ(street.area(1), -1.0);
}

// A 3D street lists each offset's left and right areas together: bands reaching 3.5 and 6 from the axis
// on each side, over 10.
TEST(StreetOutline3D, AreasListLeftPlusRight) {
  rvcvtest::registerSitePlanClasses();
  const Band b = band(0.0, 3.5, 1, u"", u"", trueColor(1, 2, 3));
  const Band outer = band(0.0, 6.0, 1, u"", u"", trueColor(1, 2, 3));
  RvRsStreetSection catalogue;
  catalogue.appendSection(section(u"Узкий", {b, outer}, {b, outer}));
  RvDbStreet3D street;
  street.setSection(catalogue);
  for (double x : {0.0, 10.0}) {
    auto* vertex = new RvRsStreetVertex(&street);
    vertex->setVertex(AcGePoint3d(x, 0.0, 0.0));
    vertex->setSectionIndex(0);
    ASSERT_EQ(street.appendVertex(vertex), 1);
  }
  EXPECT_NEAR(street.area(1, 1), 35.0, 1e-9);
  EXPECT_NEAR(street.area(1, -1), 35.0, 1e-9);
  std::ostringstream listed;
  acutSetPrintStream(&listed);
  street.list();
  acutSetPrintStream(nullptr);
  EXPECT_NE(listed.str().find("Площадь 1-го смещения = 70.000000"), std::string::npos) << listed.str();
  EXPECT_NE(listed.str().find("Площадь 2-го смещения = 120.000000"), std::string::npos) << listed.str();
}

}  // namespace
