// The joins of a street's ends: each offset line turns through a fillet of its end radius into the
// coupled offset line of the street it meets (or of itself), and the searches behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../SitePlanTestSupport.h"
#include "StreetTestSupport.h"
#include "dbobjptr.h"
#include "geline2d.h"
#include "gisvg.h"
#include "girecord.h"

namespace {

using namespace rvcvstreettest;

class StreetJoin : public rvcvtest::SitePlanDrawingTest {};

CStringArray names(std::initializer_list<const ACHAR*> list) {
  CStringArray out;
  for (const ACHAR* name : list) out.Add(name);
  return out;
}

RvDbStreet* newStreet(const std::vector<AcGePoint2d>& points, std::initializer_list<double> widths = {0, 3, 2},
                      double radius = 0.0, RvRsStreetVertex::RvJoinType join = RvRsStreetVertex::kJoinSharp) {
  auto* street = new RvDbStreet();
  for (const AcGePoint2d& p : points) EXPECT_EQ(street->appendVertex(cornerAt(p.x, p.y, radius, join, widths)), 1);
  return street;
}

// The last step of offset line k on the side: the piece arriving at the end and the fillet.
struct EndStep {
  int result = 0;
  AcGePoint3d point;
  AcGeLineSeg2d line;
  AcGeCircArc2d arc;
};
EndStep lastStep(const RvDbStreet& street, int k, int side) {
  EndStep step;
  for (int i = 0; i < street.numVerts(); ++i) {
    step.result = street.calcStreet(i, step.point, k, side, nullptr, &step.line, &step.arc);
    if (step.result != 1) break;
  }
  return step;
}

// The fillet has the radius and the centre, starts on the joining street's offset line (the vertical line
// x = joiningX) and ends on the horizontal line y = joinedY.
void expectFillet(const EndStep& step, double radius, const AcGePoint2d& centre, double joiningX, double joinedY) {
  ASSERT_EQ(step.result, 1);
  EXPECT_NEAR(step.arc.radius(), radius, 1e-9);
  EXPECT_NEAR(step.arc.center().distanceTo(centre), 0.0, 1e-9);
  // Tangent to both lines: the centre is the radius away from each, the ends are its feet.
  EXPECT_NEAR(step.arc.startPoint().distanceTo({joiningX, centre.y}), 0.0, 1e-9);
  EXPECT_NEAR(step.arc.endPoint().distanceTo({centre.x, joinedY}), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(centre.x - joiningX), radius, 1e-9);
  EXPECT_NEAR(std::fabs(centre.y - joinedY), radius, 1e-9);
  EXPECT_NEAR(step.line.endPoint().distanceTo(step.arc.startPoint()), 0.0, 1e-9);
  EXPECT_NEAR(step.point.distanceTo(AcGePoint3d(centre.x, joinedY, 0)), 0.0, 1e-9);
}

// Street B comes down from (50, 50) (or from x) to the middle of A's straight axis (0, 0)-(100, 0) (or
// through the points given); both have bands 3 and 2 either side; B's end radii are 6 on the left and 8 on
// the right. B's coupling "ТРОТУАР" meets A's "Тротуар" (offset 1, y = 3); its coupling "Нет" meets
// nothing, so A's last offset (y = 5).
struct TJunction {
  AcDbObjectId a, b;
};
TJunction tJunction(AcDbDatabase* db, const std::vector<AcGePoint2d>& axis = {{0, 0}, {100, 0}}, double x = 50) {
  RvDbStreet* a = newStreet(axis);
  a->setOffsetNames(names({u"Ось", u"Тротуар", u"Газон"}));
  TJunction t;
  t.a = appendToModelSpace(db, a);
  RvDbStreet* b = newStreet({{x, 50}, {x, 0}});
  b->setOffsetNames(names({u"Ось", u"Проезд", u"Тротуар"}));
  b->setNameOffsetCoupling(names({u"Ось", u"ТРОТУАР", u"Нет"}));
  b->setLeftEndRadius(6.0);
  b->setRightEndRadius(8.0);
  b->setEndId(t.a);
  b->setEndJoin(RvCv::kJoinStreet);
  t.b = appendToModelSpace(db, b);
  return t;
}

TEST_F(StreetJoin, BothEdgesOfATJunctionBendAwayFromEachOther) {
  const TJunction t = tJunction(db());
  AcDbObjectPointer<RvDbStreet> b(t.b, AcDb::kForRead);
  ASSERT_EQ(b.openStatus(), Acad::eOk);
  // B runs towards -y: its left lies at x > 50. The left edge (x = 55) meets A's last offset (y = 5)
  // with radius 6; the inner offset (x = 53) meets "Тротуар" (y = 3) with 6 + 2.
  expectFillet(lastStep(*b, 2, 1), 6.0, {61, 11}, 55, 5);
  expectFillet(lastStep(*b, 1, 1), 8.0, {61, 11}, 53, 3);
  // The right edge (x = 45) with radius 8, the inner one (x = 47) with 10: centres on the other side.
  expectFillet(lastStep(*b, 2, -1), 8.0, {37, 13}, 45, 5);
  expectFillet(lastStep(*b, 1, -1), 10.0, {37, 13}, 47, 3);
  // The joined street is only read: its end join is left as it was.
  AcDbObjectPointer<RvDbStreet> a(t.a, AcDb::kForRead);
  EXPECT_EQ(a->getEndJoin(), RvCv::kJoinFree);
}

// B comes down from (47, 50) onto A, whose straight axis has vertices between (0, 0) and (100, 0): the
// fillets are those of a straight A wherever its vertices stand, the right edges (x = 42 and 44) turning
// west about (34, y), the left ones (x = 52 and 50) east about (58, y). With collinear vertices every
// piece meets B's edge line at the same point, and the fillet towards the far end of a nearer piece
// would bend back over B ((50, 5) instead of (34, 5) on the edge y = 5).
TEST_F(StreetJoin, AJunctionOnCollinearVerticesFilletsAsOnAStraightAxis) {
  const std::vector<std::vector<AcGePoint2d>> axes = {{{0, 0}, {100, 0}},
                                                      {{0, 0}, {40, 0}, {45, 0}, {50, 0}, {100, 0}},
                                                      {{0, 0}, {45, 0}, {50, 0}, {100, 0}},
                                                      {{0, 0}, {47, 0}, {100, 0}}};
  const struct Edge {
    int k, side;
    double radius;
    AcGePoint2d centre;
    double joiningX, joinedY;
  } edges[] = {{2, -1, 8.0, {34, 13}, 42, 5},
               {1, -1, 10.0, {34, 13}, 44, 3},
               {2, 1, 6.0, {58, 11}, 52, 5},
               {1, 1, 8.0, {58, 11}, 50, 3}};
  for (const auto& axis : axes) {
    SCOPED_TRACE(axis.size());
    const TJunction t = tJunction(db(), axis, 47);
    AcDbObjectPointer<RvDbStreet> joining(t.b, AcDb::kForRead);
    ASSERT_EQ(joining.openStatus(), Acad::eOk);
    for (const Edge& e : edges) {
      SCOPED_TRACE(e.joiningX);
      expectFillet(lastStep(*joining, e.k, e.side), e.radius, e.centre, e.joiningX, e.joinedY);
    }
  }
}

// B' starts where B ended and runs up: its left (x < 50) start edge turns into A's edge through a fillet
// of the left start radius; A's own end, joined back to B', is not followed by the search.
TEST_F(StreetJoin, AStartJoinsThroughItsStartRadius) {
  RvDbStreet* a = newStreet({{0, 0}, {100, 0}});
  a->setOffsetNames(names({u"Ось", u"Тротуар", u"Газон"}));
  const AcDbObjectId aId = appendToModelSpace(db(), a);
  RvDbStreet* b = newStreet({{50, 0}, {50, 50}});
  b->setOffsetNames(names({u"Ось", u"Тротуар", u"Газон"}));
  b->setNameOffsetCoupling(names({u"Ось", u"Тротуар", u"Газон"}));
  b->setLeftStartRadius(6.0);
  b->setRightStartRadius(8.0);
  b->setStartId(aId);
  b->setStartJoin(RvCv::kJoinStreet);
  const AcDbObjectId bId = appendToModelSpace(db(), b);
  {
    AcDbObjectPointer<RvDbStreet> joined(aId, AcDb::kForWrite);
    joined->setEndId(bId);
    joined->setEndJoin(RvCv::kJoinStreet);
  }
  AcDbObjectPointer<RvDbStreet> street(bId, AcDb::kForRead);
  AcDbObjectPointer<RvDbStreet> joined(aId, AcDb::kForRead);
  AcGePoint3d point;
  AcGeCircArc2d arc;
  ASSERT_EQ(street->calcStreet(0, point, 2, 1, nullptr, nullptr, &arc), 1);
  EXPECT_NEAR(arc.radius(), 6.0, 1e-9);
  EXPECT_NEAR(arc.center().distanceTo({39, 11}), 0.0, 1e-9);
  EXPECT_NEAR(point.distanceTo(AcGePoint3d(45, 11, 0)), 0.0, 1e-9);
  // Walked the other way the offset line starts on A.
  ASSERT_EQ(street->calcStreet(0, point, -2, 1, nullptr, nullptr, &arc), 1);
  EXPECT_NEAR(point.distanceTo(AcGePoint3d(39, 5, 0)), 0.0, 1e-9);
  ASSERT_EQ(street->calcStreet(0, point, 2, -1, nullptr, nullptr, &arc), 1);
  EXPECT_NEAR(arc.radius(), 8.0, 1e-9);
  EXPECT_NEAR(arc.center().distanceTo({63, 13}), 0.0, 1e-9);
  EXPECT_EQ(joined->getEndJoin(), RvCv::kJoinStreet);
}

// A joined street that cannot be opened fails the step, leaving the plain end point.
TEST_F(StreetJoin, AJoinedStreetThatIsGoneFailsTheStep) {
  const TJunction t = tJunction(db());
  {
    AcDbObjectPointer<RvDbStreet> a(t.a, AcDb::kForWrite);
    ASSERT_EQ(a->erase(), Acad::eOk);
  }
  AcDbObjectPointer<RvDbStreet> b(t.b, AcDb::kForRead);
  const EndStep step = lastStep(*b, 2, 1);
  EXPECT_EQ(step.result, 0);
  EXPECT_NEAR(step.point.distanceTo(AcGePoint3d(55, 0, 0)), 0.0, 1e-9);
}

// B ends on A's corner arc: A turns left at (100, 0) with corner radius 25, so its axis arc has radius
// 25 + 5 about (70, 30) and its right (outer) offsets are concentric arcs of radii 33 and 35. B comes in
// from outside the bend along the radius at -45 degrees.
TEST_F(StreetJoin, AnEndOnACornerArcTouchesTheArc) {
  RvDbStreet* a = newStreet({{0, 0}, {100, 0}, {100, 100}}, {0, 3, 2}, 25.0, RvRsStreetVertex::kJoinArc);
  a->setOffsetNames(names({u"Ось", u"Проезд", u"Тротуар"}));
  const AcDbObjectId aId = appendToModelSpace(db(), a);
  const AcGePoint2d centre(70, 30);
  const AcGeVector2d out = AcGeVector2d(1, -1).normal();
  RvDbStreet* b = newStreet({centre + out * 60.0, centre + out * 30.0});
  b->setOffsetNames(names({u"Ось", u"Проезд", u"Тротуар"}));
  b->setNameOffsetCoupling(names({u"Ось", u"Проезд", u"Тротуар"}));
  b->setLeftEndRadius(6.0);
  b->setRightEndRadius(8.0);
  b->setEndId(aId);
  b->setEndJoin(RvCv::kJoinStreet);
  const AcDbObjectId bId = appendToModelSpace(db(), b);
  AcDbObjectPointer<RvDbStreet> joining(bId, AcDb::kForRead);
  struct Case {
    int k, side;
    double r, offsetRadius;
  } cases[] = {{2, 1, 6.0, 35.0}, {2, -1, 8.0, 35.0}, {1, 1, 8.0, 33.0}, {1, -1, 10.0, 33.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k * c.side);
    const EndStep step = lastStep(*joining, c.k, c.side);
    ASSERT_EQ(step.result, 1);
    EXPECT_NEAR(step.arc.radius(), c.r, 1e-9);
    // Outside the bend the fillet touches the offset arc from outside.
    EXPECT_NEAR(step.arc.center().distanceTo(centre), c.offsetRadius + c.r, 1e-9);
    EXPECT_NEAR(step.arc.endPoint().distanceTo(centre), c.offsetRadius, 1e-9);
    // And it is tangent to B's offset line, which lies the offset's width beside B's axis.
    const AcGeLine2d axis(centre + out * 60.0, centre + out * 30.0);
    const double width = c.k == 2 ? 5.0 : 3.0;
    const AcGeLine2d offsetLine(axis.pointOnLine() + axis.direction().perpVector() * (c.side * width),
                                axis.direction());
    EXPECT_NEAR(offsetLine.distanceTo(step.arc.center()), c.r, 1e-9);
    EXPECT_NEAR(offsetLine.distanceTo(step.arc.startPoint()), 0.0, 1e-9);
  }
}

// A ring (0, 0) - (100, 0) - (100, 100) - (0, 100) - (0, 0) of bands 3 and 2 whose end joins its own
// start, with end radii 6 on the left and 8 on the right.
AcDbObjectId selfJoinedRing(AcDbDatabase* db) {
  RvDbStreet* ring = newStreet({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
  ring->setOffsetNames(names({u"Ось", u"Проезд", u"Тротуар"}));
  ring->setNameOffsetCoupling(names({u"Ось", u"Проезд", u"Тротуар"}));
  ring->setLeftEndRadius(6.0);
  ring->setRightEndRadius(8.0);
  ring->setEndJoin(RvCv::kJoinSelf);
  return appendToModelSpace(db, ring);
}

// The ring (0, 0) - (100, 0) - (100, 100) - (0, 100) - (0, 0) whose end joins its own start: outside, the
// last offset line meets the first in a sharp corner; inside, a fillet of the end radius joins them.
TEST_F(StreetJoin, ARingClosesSharpOutsideAndRoundInside) {
  const AcDbObjectId id = selfJoinedRing(db());
  AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForRead);
  const EndStep outside = lastStep(*street, 2, -1);
  ASSERT_EQ(outside.result, 1);
  EXPECT_EQ(outside.arc.radius(), 0.0);
  EXPECT_NEAR(outside.point.distanceTo(AcGePoint3d(-5, -5, 0)), 0.0, 1e-9);
  // Inside the last piece runs down x = 5 and the first piece's offset along y = 5.
  expectFillet(lastStep(*street, 2, 1), 6.0, {11, 11}, 5, 5);
}

// The T of the first test drawn: the fillets drawn at B's end have the radii and are tangent to both
// streets' offset lines.
TEST_F(StreetJoin, TheDrawnTJunctionAndItsOffsetArea) {
  const TJunction t = tJunction(db());
  RvGiDisplayList picture;
  {
    AcDbObjectPointer<RvDbStreet> b(t.b, AcDb::kForWrite);
    picture = drawnBy(*b);
  }
  const std::vector<const RvGiPrimitive*> arcs = primitivesOf(picture, RvGiPrimitive::kArc);
  struct Expected {
    double r;
    AcGePoint2d centre;
  } expected[] = {{6, {61, 11}}, {8, {61, 11}}, {8, {37, 13}}, {10, {37, 13}}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.r);
    int found = 0;
    for (const RvGiPrimitive* arc : arcs)
      if (std::fabs(arc->radius - e.r) < 1e-9 && AcGePoint2d(arc->center.x, arc->center.y).distanceTo(e.centre) < 1e-9)
        ++found;
    EXPECT_EQ(found, 1);
  }
  RvGiDisplayList whole;
  ASSERT_EQ(rvgiDrawModelSpace(db(), whole), Acad::eOk);
  EXPECT_TRUE(rvgiWriteSvg(whole, u"street-t-junction.svg"));

  // B's offset 2 closed at A: the end piece is A's offset between the two fillet ends. By hand: the
  // 10 x 45 strip between the start at y = 50 and A's edge at y = 5, and beside each fillet the square
  // of its radius less a quarter circle.
  // Its offset 2 is named as A's offset it ends on.
  StreetFields f = freeStreetFields({{50, 50}, {50, 0}}, {0, 3, 2});
  f.names = {u"Ось", u"Тротуар", u"Газон"};
  f.couplings = {u"Ось", u"ТРОТУАР", u"Нет"};
  f.endJoin = RvCv::kJoinStreet;
  f.endStreetId = t.a;
  f.endDirection = 1;
  f.radii[0] = f.radii[1] = 0.0;
  f.radii[2] = 6.0;
  f.radii[3] = 8.0;
  f.leftStartPoints = {{50, 50, 0}, {53, 50, 0}, {55, 50, 0}};
  f.rightStartPoints = {{50, 50, 0}, {47, 50, 0}, {45, 50, 0}};
  f.leftEndPoints = {{50, 0, 0}, {61, 3, 0}, {61, 5, 0}};
  f.rightEndPoints = {{50, 0, 0}, {37, 3, 0}, {37, 5, 0}};
  f.leftStartVertices = f.rightStartVertices = f.leftEndVertices = f.rightEndVertices = {0, 0, 0};
  f.colors.assign(3, RvCmColor());
  RvDbStreet closed;
  readStreet(closed, f, db());
  const double expectedArea = 10 * 45 + (36 - 9 * M_PI) + (64 - 16 * M_PI);
  EXPECT_NEAR(closed.area(2), expectedArea, 1e-6);
}

TEST_F(StreetJoin, TheDrawnRing) {
  const AcDbObjectId id = selfJoinedRing(db());
  RvGiDisplayList picture;
  {
    AcDbObjectPointer<RvDbStreet> street(id, AcDb::kForWrite);
    picture = drawnBy(*street);
  }
  // Inside: the edge's fillet of radius 6 about (11, 11) and the inner offset's of 8 about the same.
  int fillets = 0;
  for (const RvGiPrimitive* arc : primitivesOf(picture, RvGiPrimitive::kArc)) {
    const AcGePoint2d c(arc->center.x, arc->center.y);
    if (c.distanceTo({11, 11}) < 1e-9 && (std::fabs(arc->radius - 6) < 1e-9 || std::fabs(arc->radius - 8) < 1e-9))
      ++fillets;
  }
  EXPECT_EQ(fillets, 2);
  RvGiDisplayList whole;
  ASSERT_EQ(rvgiDrawModelSpace(db(), whole), Acad::eOk);
  EXPECT_TRUE(rvgiWriteSvg(whole, u"street-ring.svg"));
}

// A 3D street of one section with a band 3 wide either side, level; the last vertex with the radius.
RvDbStreet3D* newStreet3D(std::initializer_list<AcGePoint2d> points, double lastRadius) {
  const Band b = band(0.0, 3.0, 1, u"", u"", trueColor(1, 2, 3));
  RvRsStreetSection catalogue;
  catalogue.appendSection(section(u"Узкий", {b}, {b}));
  auto* street = new RvDbStreet3D();
  street->setSection(catalogue);
  for (const AcGePoint2d& p : points) {
    auto* vertex = new RvRsStreetVertex(street);
    vertex->setVertex(AcGePoint3d(p.x, p.y, 0.0));
    vertex->setSectionIndex(0);
    vertex->setRadius(lastRadius);
    EXPECT_EQ(street->appendVertex(vertex), 1);
  }
  return street;
}

// The 3D T: B comes down from (50, 50) onto A (0, 0)-(100, 0). With no radius each offset line of B
// ends in a corner on A's offset line y = 3; with radius 4 it turns through a fillet of 4 towards the
// side of A it meets, bending away from B's axis.
TEST_F(StreetJoin, The3DStreetsEndTurnsIntoTheJoinedStreetsOffset) {
  for (double radius : {0.0, 4.0}) {
    SCOPED_TRACE(radius);
    const AcDbObjectId a = appendToModelSpace(db(), newStreet3D({{0, 0}, {100, 0}}, 0.0));
    RvDbStreet3D* joining = newStreet3D({{50, 50}, {50, 0}}, radius);
    joining->setEndId(a);
    joining->setEndJoin(RvCv::kJoinStreet);
    const AcDbObjectId b = appendToModelSpace(db(), joining);
    AcDbObjectPointer<RvDbStreet3D> street(b, AcDb::kForRead);
    for (int side : {1, -1}) {
      AcGePoint3d point;
      AcGeLineSeg3d line;
      AcGeCircArc3d arc;
      ASSERT_EQ(street->calcStreet(0, point, 1, side, nullptr, &line, &arc), 1);
      ASSERT_EQ(street->calcStreet(1, point, 1, side, nullptr, &line, &arc), 1);
      const double x = 50 + 3 * side;
      if (radius == 0.0) {
        EXPECT_NEAR(point.distanceTo(AcGePoint3d(x, 3, 0)), 0.0, 1e-9);
        continue;
      }
      EXPECT_NEAR(arc.radius(), 4.0, 1e-9);
      EXPECT_NEAR(arc.center().distanceTo(AcGePoint3d(x + 4 * side, 7, 0)), 0.0, 1e-9);
      EXPECT_NEAR(point.distanceTo(AcGePoint3d(x + 4 * side, 3, 0)), 0.0, 1e-9);
      EXPECT_NEAR(line.endPoint().distanceTo(AcGePoint3d(x, 7, 0)), 0.0, 1e-9);
    }
  }
}

// A 3D street whose start lies on its own last segment (100, 0)-(0, 0): both start lines turn into the
// offset line y = 3 of that segment, in sharp corners (no radius) where their lines x = 47 and x = 53
// cross it.
TEST_F(StreetJoin, The3DStreetsStartTurnsIntoItsOwnLastSegment) {
  RvDbStreet3D* loop = newStreet3D({{50, 0}, {50, 50}, {100, 50}, {100, 0}, {0, 0}}, 0.0);
  loop->setStartJoin(RvCv::kJoinSelf);
  const AcDbObjectId id = appendToModelSpace(db(), loop);
  AcDbObjectPointer<RvDbStreet3D> street(id, AcDb::kForRead);
  for (int side : {1, -1}) {
    SCOPED_TRACE(side);
    AcGePoint3d point;
    AcGeCircArc3d arc;
    ASSERT_EQ(street->calcStreet(0, point, 1, side, nullptr, nullptr, &arc), 1);
    EXPECT_NEAR(point.distanceTo(AcGePoint3d(50 - 3 * side, 3, 0)), 0.0, 1e-9);
    ASSERT_EQ(street->calcStreet(0, point, -1, side, nullptr, nullptr, &arc), 1);
    EXPECT_NEAR(point.distanceTo(AcGePoint3d(50 - 3 * side, 3, 0)), 0.0, 1e-9);
  }
}

// A 3D start on another street (0, 0)-(40, 0)-(100, 0): the search side comes from the normal of that
// street's segment from vertex 2 back to vertex 1, and only the start line on the other side turns into
// it; the step of the line on the same side fails. So the two start lines are never both joined.
TEST_F(StreetJoin, The3DStreetsStartOnAnotherStreetJoinsOneSideOnly) {
  const AcDbObjectId a = appendToModelSpace(db(), newStreet3D({{0, 0}, {40, 0}, {100, 0}}, 0.0));
  for (double towards : {1.0, -1.0}) {
    SCOPED_TRACE(towards);
    RvDbStreet3D* joining = newStreet3D({{60, 0}, {60, 50 * towards}}, 0.0);
    joining->setStartId(a);
    joining->setStartJoin(RvCv::kJoinStreet);
    const AcDbObjectId b = appendToModelSpace(db(), joining);
    AcDbObjectPointer<RvDbStreet3D> street(b, AcDb::kForRead);
    // Running up (+y) the normal (0, -1) gives the search side -1, which only the left line (s = +1)
    // takes; running down the search side is +1, taken by the right line (s = -1).
    const int joined = towards > 0 ? 1 : -1;
    AcGePoint3d point;
    AcGeCircArc3d arc;
    EXPECT_EQ(street->calcStreet(0, point, 1, joined, nullptr, nullptr, &arc), 1);
    EXPECT_EQ(street->calcStreet(0, point, 1, -joined, nullptr, nullptr, &arc), 0);
  }
}

TEST(StreetJoinGeometry, TheStartDirectionOfAnArc) {
  const AcGeCircArc2d ccw(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
  EXPECT_TRUE(RvDbStreet::getStartDirectionOfArc(ccw).isEqualTo(AcGeVector2d(0, 1)));
  const AcGeCircArc2d cw(AcGePoint2d(-1, 0), AcGePoint2d(0, 1), AcGePoint2d(1, 0));
  EXPECT_TRUE(RvDbStreet::getStartDirectionOfArc(cw).isEqualTo(AcGeVector2d(0, 1)));
  const AcGeCircArc2d down(AcGePoint2d(1, 0), AcGePoint2d(0, -1), AcGePoint2d(-1, 0));
  EXPECT_TRUE(RvDbStreet::getStartDirectionOfArc(down).isEqualTo(AcGeVector2d(0, -1)));
}

}  // namespace
