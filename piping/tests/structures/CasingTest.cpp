// The casing over a stretch of a segment: its ends on the network, its outline and hit tests, its side
// positions, grips, the plan drawing of each drawing type as the SVG picture shows it, and its 3D body.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"
#include "StructureTestSupport.h"
#include "girecord.h"
#include "rvobServices.h"

namespace {

using rvstructtest::PictureLine;

constexpr double kCasingPictureScale = 50.0;
constexpr double kCasingPictureMargin = 10.0;
constexpr double kCasingPictureTolerance = 2e-3 / kCasingPictureScale + 1e-9;

// Reaches the casing's corners.
class CasingCorners : public RvDbCase {
public:
  using RvDbCase::getCorners;
  using RvDbCase::getDistForPnt;
  using RvDbCase::getYByX;
  using RvDbCase::RvDbCase;
};

bool casingNear(const AcGePoint3d& actual, const AcGePoint3d& expected) { return actual.distanceTo(expected) < 1e-9; }
bool casingNear(const AcGeVector3d& actual, const AcGeVector3d& expected) {
  return (actual - expected).length() < 1e-9;
}

void casingExpectPoint(const AcGePoint2d& actual, double x, double y, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, x, tolerance);
  EXPECT_NEAR(actual.y, y, tolerance);
}

// A network without structures along the x axis and a casing on one of its segments, at the output
// scale 1 with a drawn casing width of 1 (half-width 1 without the network's widths).
class Casing : public rvnttest::PipingDrawingTest {
protected:
  CasingCorners* place(std::initializer_list<AcGePoint2d> points, int segment, double from, double to,
                       double bulge = 0.0) {
    rvnttest::addVertices(net, points);
    net.setDrawCaseWidth(1.0);
    auto* casing = new CasingCorners(net.segmentInfo(segment));
    casing->setId(7);
    casing->setStartDist(from);
    casing->setEndDist(to);
    casing->setBulge(bulge);
    net.segmentInfo(segment)->addCase(casing);
    return casing;
  }
  std::vector<PictureLine> plan(const RvDbCase& casing) {
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_TRUE(casing.draw2d(context.worldDraw()));
    std::vector<PictureLine> lines = rvstructtest::pictureLines(list, kCasingPictureScale, kCasingPictureMargin);
    for (PictureLine& line : lines)
      if (line.points.size() > 1 && line.points.front().isEqualTo(line.points.back(), AcGeTol()))
        line.points.pop_back();
    return lines;
  }
  RvDbNet net;
};

TEST_F(Casing, TheStraightOutlineHoldsItsBand) {
  CasingCorners* casing = place({{0, 0}, {20, 0}}, 0, 0.0, 10.0);
  AcGePoint2d c0, c1, c2, c3;
  ASSERT_TRUE(casing->getCorners(c0, c1, c2, c3));
  casingExpectPoint(c0, 0, 1);
  casingExpectPoint(c1, 10, 1);
  casingExpectPoint(c2, 10, -1);
  casingExpectPoint(c3, 0, -1);
  EXPECT_EQ(casing->isInside(AcGePoint3d(5, 0.5, 0)), 1);
  EXPECT_EQ(casing->isInside(AcGePoint3d(5, 1.5, 0)), 0);
  EXPECT_EQ(casing->isInside(AcGePoint3d(11, 0, 0)), 0);
  AcGePoint3d closest;
  ASSERT_EQ(casing->getClosestPointTo(AcGePoint3d(5, 3, 7), closest), Acad::eOk);
  EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(5, 1, 0)));
  EXPECT_NEAR(casing->getYByX(4.0), 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(casing->length2d(), 10.0);
  // A casing of no length has no outline.
  casing->setEndDist(0.0);
  EXPECT_FALSE(casing->getCorners(c0, c1, c2, c3));
  EXPECT_EQ(casing->getClosestPointTo(AcGePoint3d(5, 3, 0), closest), Acad::eDegenerateGeometry);
}

// The arc of bulge b leaves the chord by phi = 2 atan b: the corners stand on the normals of its ends.
// The band bends below the chord: a point there is inside, and its closest point of the straight corner
// polygon lies on the chord c2-c3.
TEST_F(Casing, TheBulgedOutlineStandsOnTheArcsNormals) {
  const double b = 0.2, phi = 2.0 * std::atan(b);
  CasingCorners* casing = place({{0, 0}, {20, 0}}, 0, 0.0, 10.0, b);
  AcGePoint2d c0, c1, c2, c3;
  ASSERT_TRUE(casing->getCorners(c0, c1, c2, c3));
  casingExpectPoint(c0, std::sin(phi), std::cos(phi));
  casingExpectPoint(c1, 10 - std::sin(phi), std::cos(phi));
  casingExpectPoint(c2, 10 + std::sin(phi), -std::cos(phi));
  casingExpectPoint(c3, -std::sin(phi), -std::cos(phi));
  const AcGePoint3d sagging(5, -1.5, 0);
  EXPECT_EQ(casing->isInside(sagging), 1);
  EXPECT_EQ(casing->isInside(AcGePoint3d(5, 0.5, 0)), 0);
  AcGePoint3d closest;
  ASSERT_EQ(casing->getClosestPointTo(sagging, closest), Acad::eOk);
  EXPECT_NEAR(closest.x, 5.0, 1e-9);
  EXPECT_NEAR(closest.y, -std::cos(phi), 1e-9);
}

// On the second segment of a bent network the distances run from its start vertex (10, 0); the ends
// take the elevations between the segment's 100 and 96.
TEST_F(Casing, TheEndsLieAlongTheirSegmentAtItsElevations) {
  CasingCorners* casing = place({{0, 0}, {10, 0}, {10, 10}}, 1, 2.0, 6.0);
  net.segmentInfo(1)->setZInStartOfSegment(100.0);
  net.segmentInfo(1)->setZInEndOfSegment(96.0);
  EXPECT_TRUE(casingNear(casing->startPoint(), AcGePoint3d(10, 2, 99.2)));
  EXPECT_TRUE(casingNear(casing->endPoint(), AcGePoint3d(10, 6, 97.6)));
  EXPECT_NEAR(casing->length2d(), 4.0, 1e-9);
  EXPECT_NEAR(casing->length3d(), std::hypot(4.0, 1.6), 1e-9);
  // The side lines: c0-c1 left of the course at x = 9, c3-c2 right of it at x = 11.
  const AcGePoint3d onLeft = casing->pointAtParam(0.5, true);
  EXPECT_TRUE(casingNear(onLeft, AcGePoint3d(9, 4, 98.4)));
  EXPECT_NEAR(casing->paramAtPoint(AcGePoint2d(11, 3), false), 0.25, 1e-12);
  const AcGeVector2d along = casing->directionAtParam(0.5, false);
  EXPECT_NEAR(along.x, 0.0, 1e-12);
  EXPECT_GT(along.y, 0.0);
  AcGePoint3d side;
  double param = 0.0;
  bool first = true;
  casing->getPointOnSideData(AcGePoint3d(12, 5, 0), side, param, first);
  EXPECT_FALSE(first);
  EXPECT_NEAR(param, 0.75, 1e-12);
  EXPECT_TRUE(side.isEqualTo(AcGePoint3d(11, 5, 0)));
  // Without a network there are no ends.
  RvDbCase loose(nullptr);
  loose.setEndDist(3.0);
  EXPECT_TRUE(loose.endPoint().isEqualTo(AcGePoint3d::kOrigin));
}

// With the network's line and several pipes drawn, the outline widens by half the line and by one line
// per further pipe: 3 pipes (and 1 cable) add 2 x scale x linetype scale x line width on each side.
TEST_F(Casing, TheNetworksLinesWidenTheOutline) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  CasingCorners* casing = place({{0, 0}, {20, 0}}, 0, 0.0, 10.0);
  net.setLinetypeScale(1.5);
  net.setPipeLineWidth(0.5);
  net.segmentInfo(0)->setPipeCount(3);
  net.segmentInfo(0)->setCableCount(1);
  AcGePoint2d c0, c1, c2, c3;
  ASSERT_TRUE(casing->getCorners(c0, c1, c2, c3));
  EXPECT_NEAR(c0.y, 2.0, 1e-12);
  net.setDrawMultiPipe(true);
  ASSERT_TRUE(casing->getCorners(c0, c1, c2, c3));
  EXPECT_NEAR(c0.y, 2.0 + 2 * 2.0 * 1.5 * 0.5, 1e-12);
  net.setUseNetWidthInCase(true);
  ASSERT_TRUE(casing->getCorners(c0, c1, c2, c3));
  EXPECT_NEAR(c3.y, -(2.0 + 3.0 + 0.5 * 2.0 * 1.5 * 0.5), 1e-12);
  rvobSetOutputScale(1.0, &db);
}

TEST_F(Casing, GripsMoveTheEndsAlongTheSegmentAndTheMiddleOnlyWithinIt) {
  CasingCorners* casing = place({{0, 0}, {10, 0}, {20, 0}}, 1, 2.0, 6.0);
  AcGePoint3dArray points;
  AcDbIntArray types, kinds, ids;
  AcGeVector2dArray directions;
  EXPECT_EQ(casing->getGripPoints(points, &types, &directions, &kinds, &ids), 1);
  ASSERT_EQ(points.length(), 3);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(12, 0, 0)));
  EXPECT_TRUE(points[1].isEqualTo(AcGePoint3d(16, 0, 0)));
  EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(14, 0, 0)));
  EXPECT_EQ(types[0], RvOb::kGripEnd);
  EXPECT_EQ(types[2], RvOb::kGripMiddle);
  EXPECT_EQ(kinds[1], 3);
  EXPECT_EQ(kinds[2], 4);
  EXPECT_TRUE(directions[0].isEqualTo(AcGeVector2d(-2, 0)));
  EXPECT_TRUE(directions[1].isEqualTo(AcGeVector2d(2, 0)));
  EXPECT_EQ(ids[2], 7);
  // Arrays not asked for are skipped.
  AcGePoint3dArray only;
  EXPECT_EQ(casing->getGripPoints(only, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(only.length(), 3);

  EXPECT_NEAR(casing->getDistForPnt(AcGePoint3d(12, 0, 0), AcGePoint3d(15, 4, 0)), 3.0, 1e-12);
  // The middle stays when an end would leave the segment, and moves both ends otherwise.
  EXPECT_EQ(casing->moveGripPoint(2, AcGeVector3d(5, 0, 0)), 1);
  EXPECT_DOUBLE_EQ(casing->startDist(), 2.0);
  EXPECT_DOUBLE_EQ(casing->endDist(), 6.0);
  EXPECT_EQ(casing->moveGripPoint(5, AcGeVector3d(3, 1, 0)), 1);
  EXPECT_NEAR(casing->startDist(), 5.0, 1e-12);
  EXPECT_NEAR(casing->endDist(), 9.0, 1e-12);
  // An end dragged before the segment's start vertex stops at 0.
  EXPECT_EQ(casing->moveGripPoint(0, AcGeVector3d(-50, 0, 0)), 1);
  EXPECT_DOUBLE_EQ(casing->startDist(), 0.0);
  EXPECT_EQ(casing->moveGripPoint(1, AcGeVector3d(-1, 0, 0)), 1);
  EXPECT_NEAR(casing->endDist(), 8.0, 1e-12);
  // A negative index moves nothing; without a segment nothing moves.
  EXPECT_EQ(casing->moveGripPoint(-1, AcGeVector3d(-1, 0, 0)), 1);
  EXPECT_NEAR(casing->endDist(), 8.0, 1e-12);
  RvDbCase loose(nullptr);
  EXPECT_EQ(loose.moveGripPoint(0, AcGeVector3d(1, 0, 0)), 0);
}

// The network's grip list begins with its casings' grips, and moving one of them moves the casing.
TEST_F(Casing, TheNetworksGripListBeginsWithItsCasings) {
  CasingCorners* casing = place({{0, 0}, {10, 0}, {20, 0}}, 1, 2.0, 6.0);
  AcGePoint3dArray points;
  AcDbIntArray modes, ids, kinds, ownerKinds, ownerIds;
  AcGeVector2dArray directions;
  ASSERT_EQ(net.getGripPoints(points, modes, ids, &kinds, &directions, &ownerKinds, &ownerIds), Acad::eOk);
  ASSERT_GE(points.length(), 3 + 3);
  EXPECT_TRUE(points[2].isEqualTo(AcGePoint3d(14, 0, 0)));
  EXPECT_EQ(ownerKinds[0], RvDbNet::kGripOwnerCaseEnd);
  EXPECT_EQ(ownerKinds[2], RvDbNet::kGripOwnerCaseMiddle);
  EXPECT_EQ(ownerIds[1], 7);
  EXPECT_EQ(ownerKinds[3], RvDbNet::kGripOwnerVertex);
  AcDbIntArray moved;
  moved.append(2);
  ASSERT_EQ(net.moveGripPointsAt(moved, AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_NEAR(casing->startDist(), 3.0, 1e-12);
  EXPECT_NEAR(casing->endDist(), 7.0, 1e-12);
  // The first plan grip follows the casings'.
  AcDbIntArray vertex;
  vertex.append(3);
  ASSERT_EQ(net.moveGripPointsAt(vertex, AcGeVector3d(0, 1, 0)), Acad::eOk);
  AcGePoint2d first;
  net.getPointAt(0, first);
  EXPECT_TRUE(first.isEqualTo(AcGePoint2d(0, 1)));
}

// ---- the plan drawing ----

void casingExpectThrough(const PictureLine& line, const std::vector<AcGePoint2d>& points) {
  ASSERT_EQ(line.points.size(), points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    EXPECT_NEAR(line.points[i].x, points[i].x, kCasingPictureTolerance) << i;
    EXPECT_NEAR(line.points[i].y, points[i].y, kCasingPictureTolerance) << i;
  }
}

// The straight casing from (0, 0) to (10, 0) of half-width 1; the ticks are 1 long (the drawn width).
TEST_F(Casing, EachDrawingTypeOfAStraightCasing) {
  RvDbCase* casing = place({{0, 0}, {20, 0}}, 0, 0.0, 10.0);
  const double r = std::sqrt(0.5);
  net.setTypeCase(0);
  std::vector<PictureLine> lines = plan(*casing);
  ASSERT_EQ(lines.size(), 1u);
  casingExpectThrough(lines[0], {{0, 1}, {10, 1}, {10, -1}, {0, -1}});
  net.setTypeCase(1);
  lines = plan(*casing);
  ASSERT_EQ(lines.size(), 2u);
  // Each tick leaves its corner outwards along the end line, turned by 45 degrees.
  casingExpectThrough(lines[0], {{-r, 1 + r}, {0, 1}, {10, 1}, {10 + r, 1 + r}});
  casingExpectThrough(lines[1], {{10 + r, -1 - r}, {10, -1}, {0, -1}, {-r, -1 - r}});
  net.setTypeCase(2);
  lines = plan(*casing);
  ASSERT_EQ(lines.size(), 2u);
  casingExpectThrough(lines[0], {{0, 2}, {0, 1}, {10, 1}, {10, 2}});
  casingExpectThrough(lines[1], {{10, -2}, {10, -1}, {0, -1}, {0, -2}});
  net.setTypeCase(3);
  lines = plan(*casing);
  ASSERT_EQ(lines.size(), 2u);
  casingExpectThrough(lines[0], {{0, 1}, {10, 1}});
  casingExpectThrough(lines[1], {{10, -1}, {0, -1}});
}

// The centre of the arc from p to q with the bulge: on the chord's normal, at the radius less the sagitta
// from the chord's middle, to the left of the chord for a positive bulge.
AcGePoint2d casingArcCentre(const AcGePoint2d& p, const AcGePoint2d& q, double bulge, double& radius) {
  const double chord = p.distanceTo(q);
  radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  const AcGeVector2d along = (q - p).normal();
  const AcGeVector2d left(-along.y, along.x);
  const double side = bulge > 0 ? 1.0 : -1.0;
  return p + (q - p) / 2 + left * (side * (radius - std::fabs(bulge) * chord / 2));
}

// The points from..to of the line lie on the arc from p to q of the bulge (tessellated).
void casingExpectOnArc(const PictureLine& line, size_t from, size_t to, const AcGePoint2d& p, const AcGePoint2d& q,
                       double bulge) {
  double radius = 0.0;
  const AcGePoint2d centre = casingArcCentre(p, q, bulge, radius);
  ASSERT_LT(to, line.points.size());
  casingExpectPoint(line.points[from], p.x, p.y, kCasingPictureTolerance);
  casingExpectPoint(line.points[to], q.x, q.y, kCasingPictureTolerance);
  for (size_t i = from; i <= to; ++i)
    EXPECT_NEAR(line.points[i].distanceTo(centre), radius, 2 * kCasingPictureTolerance);
}

// The bulged casing's sides are arcs of opposite bulge through its corners; its type-1 ticks turn the
// other way round.
TEST_F(Casing, EachDrawingTypeOfABulgedCasing) {
  const double b = 0.2, phi = 2.0 * std::atan(b), s = std::sin(phi), c = std::cos(phi);
  RvDbCase* casing = place({{0, 0}, {20, 0}}, 0, 0.0, 10.0, b);
  const AcGePoint2d c0(s, c), c1(10 - s, c), c2(10 + s, -c), c3(-s, -c);
  for (int type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    net.setTypeCase(static_cast<Adesk::Int16>(type));
    const std::vector<PictureLine> lines = plan(*casing);
    ASSERT_EQ(lines.size(), type == 0 ? 1u : 2u);
    if (type == 0) {
      // c0 to c1 on its arc, straight to c2, on the other arc to c3, straight back.
      const PictureLine& outline = lines[0];
      size_t at1 = 0;
      while (at1 < outline.points.size() && !outline.points[at1].isEqualTo(c1, AcGeTol())) ++at1;
      ASSERT_LT(at1 + 1, outline.points.size());
      casingExpectOnArc(outline, 0, at1, c0, c1, b);
      casingExpectOnArc(outline, at1 + 1, outline.points.size() - 1, c2, c3, -b);
      continue;
    }
    const size_t ticks = type == 3 ? 0 : 1;
    const PictureLine& top = lines[0];
    const PictureLine& bottom = lines[1];
    ASSERT_GT(top.points.size(), 4u);
    casingExpectOnArc(top, ticks, top.points.size() - 1 - ticks, c0, c1, b);
    casingExpectOnArc(bottom, ticks, bottom.points.size() - 1 - ticks, c2, c3, -b);
    if (type == 3) continue;
    // t1 leaves c0 along c0 - c3 (the normal (s, c)), turned by -45 degrees for type 1; t4 leaves c3 along
    // c3 - c0, turned by +45 degrees.
    const double turn = type == 1 ? std::numbers::pi / 4 : 0.0;
    AcGeVector2d t1(s, c), t4(-s, -c);
    t1.rotateBy(-turn);
    t4.rotateBy(turn);
    casingExpectPoint(top.points[0], c0.x + t1.x, c0.y + t1.y, kCasingPictureTolerance);
    casingExpectPoint(bottom.points.back(), c3.x + t4.x, c3.y + t4.y, kCasingPictureTolerance);
  }
}

// ---- the 3D body ----

std::vector<RvGiPrimitive> casingCirclesOf(const RvDbCase& casing) {
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  EXPECT_TRUE(casing.draw3d(context.worldDraw()));
  std::vector<RvGiPrimitive> circles;
  for (const RvGiPrimitive& p : list.primitives())
    if (p.kind == RvGiPrimitive::kCircle) circles.push_back(p);
  return circles;
}

// On the second segment (which begins no part of the network) the body lies on that segment's pipe axis,
// half a diameter above its bottom, 1.5 diameters wide and extruded between the ends' projections on it.
TEST_F(Casing, TheBodyFollowsTheSegmentsOwnPipeAxis) {
  RvDbCase* casing = place({{0, 0}, {10, 0}, {20, 0}}, 1, 2.0, 6.0);
  RvDbSegmentInfo* segment = net.segmentInfo(1);
  segment->setZInStartOfSegment(100.0);
  segment->setZInEndOfSegment(99.0);
  segment->setTypePipe(u"ПЭ 100");
  segment->setPipeDiam(0.4);
  const std::vector<RvGiPrimitive> circles = casingCirclesOf(*casing);
  ASSERT_EQ(circles.size(), 1u);
  // The axis runs from (10, 0, 100.2) along (10, 0, -1); the start (12, 0, 99.8) projects onto it at
  // (2 x 10 + 0.4 x 1) / 101 of that vector.
  EXPECT_TRUE(casingNear(circles[0].center, AcGePoint3d(10, 0, 100.2) + AcGeVector3d(10, 0, -1) * (20.4 / 101)));
  EXPECT_NEAR(circles[0].radius, 0.3, 1e-12);
  const AcGeVector3d axis(4.0, 0.0, -0.4);
  EXPECT_TRUE(casingNear(circles[0].normal, axis.normal()));
  EXPECT_NEAR(circles[0].extrusion.length(), axis.length(), 1e-9);
  // No pipe, or no length: no body.
  segment->setPipeDiam(-1e20);
  EXPECT_TRUE(casingCirclesOf(*casing).empty());
  segment->setPipeDiam(0.4);
  casing->setEndDist(2.0);
  EXPECT_TRUE(casingCirclesOf(*casing).empty());
}

}  // namespace
