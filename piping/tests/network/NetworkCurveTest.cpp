// The curve protocol of a network: parameters by 3D length, conversions to and from the 3D form, points,
// distances, stations of vertices, closest points, planes, offsets as new networks, splits, crossings,
// transformation and explosion.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "../PipingTestSupport.h"
#include "RvDb3dPolyline.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "geplane.h"
#include "rvobServices.h"

namespace {

using rvnttest::addVertices;
using rvnttest::OwnedEntities;


void expectNetPointNear(const AcGePoint3d& actual, const AcGePoint3d& expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class NetworkCurve : public rvnttest::PipingDrawingTest {
protected:
  // (0,0) - (10,0) - (10,10) at elevations 0, 0 and 5: segment 1 is sqrt(125) long in space.
  void makeCorner(RvDbNet& net) {
    addVertices(net, {{0, 0}, {10, 0}, {10, 10}});
    net.setZInVertex(0, 0.0);
    net.setZInVertex(1, 0.0);
    net.setZInVertex(2, 5.0);
  }
};

TEST_F(NetworkCurve, ParametersRunByThreeDimensionalLength) {
  RvDbNet net;
  makeCorner(net);
  double param = -1;
  EXPECT_EQ(net.getStartParam(param), Acad::eOk);
  EXPECT_EQ(param, 0.0);
  ASSERT_EQ(net.getEndParam(param), Acad::eOk);
  EXPECT_DOUBLE_EQ(param, 2.0);
  AcGePoint3d p;
  ASSERT_EQ(net.getPointAtParam(1.5, p), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(10, 5, 2.5));
  double dist = 0;
  ASSERT_EQ(net.getDistAtParam(1.5, dist), Acad::eOk);
  EXPECT_NEAR(dist, 10.0 + std::sqrt(125.0) / 2.0, 1e-9);
  ASSERT_EQ(net.getParamAtDist(dist, param), Acad::eOk);
  EXPECT_NEAR(param, 1.5, 1e-9);
  ASSERT_EQ(net.getParamAtPoint(AcGePoint3d(10, 5, 0), param), Acad::eOk);
  EXPECT_NEAR(param, 1.5, 1e-9);
  ASSERT_EQ(net.getDistAtPoint(AcGePoint3d(5, 0, 0), dist), Acad::eOk);
  EXPECT_NEAR(dist, 5.0, 1e-9);
  ASSERT_EQ(net.getPointAtDist(10.0 + std::sqrt(125.0), p), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(10, 10, 5));
  AcGeVector3d tangent;
  ASSERT_EQ(net.getFirstDeriv(1.5, tangent), Acad::eOk);
  EXPECT_NEAR(tangent.normal().dotProduct(AcGeVector3d(0, 10, 5).normal()), 1.0, 1e-12);
  ASSERT_EQ(net.getFirstDeriv(AcGePoint3d(4, 0, 0), tangent), Acad::eOk);
  EXPECT_NEAR(tangent.normal().x, 1.0, 1e-12);
  ASSERT_EQ(net.getStartPoint(p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint3d(0, 0, 0));
  ASSERT_EQ(net.getEndPoint(p), Acad::eOk);
  EXPECT_EQ(p, AcGePoint3d(10, 10, 0));
  // Parameters off the network are refused.
  EXPECT_NE(net.getPointAtParam(2.5, p), Acad::eOk);
  EXPECT_NE(net.getPointAtParam(2.0 + 1e-6, p), Acad::eOk);
  EXPECT_NE(net.getDistAtParam(-0.5, dist), Acad::eOk);
  EXPECT_NE(net.getParamAtPoint(AcGePoint3d(20, 20, 0), param), Acad::eOk);
}

// Through a well the parameter's share is measured along the whole form from vertex to vertex, the
// piece inside the outline included.
TEST_F(NetworkCurve, AWellsOutlinePointCountsInTheShareOfItsSegment) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.setZInVertex(0, 0.0);
  net.setZInVertex(1, 2.0);
  net.setZInVertex(2, 2.0);
  rvnttest::putTestWell(net, 1, 0.5);
  // Vertex 0 to the outline point (9.5, 0, 2), then 0.5 to the centre.
  const double outside = std::sqrt(9.5 * 9.5 + 4.0);
  const double half = (outside + 0.5) / 2.0;
  const double share = half / outside;
  AcGePoint3d p;
  ASSERT_EQ(net.getPointAtParam(0.5, p), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(9.5 * share, 0, 2.0 * share));
  double param = 0;
  ASSERT_EQ(net.getParamAtPoint(p, param), Acad::eOk);
  EXPECT_NEAR(param, 0.5, 1e-9);
  ASSERT_EQ(net.getEndParam(param), Acad::eOk);
  EXPECT_DOUBLE_EQ(param, 2.0);
  ASSERT_EQ(net.getPointAtParam(1.0, p), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(10, 0, 2));
  // The conversions by themselves: the form's parameter 2 is vertex 1, parameter 1 the outline point.
  EXPECT_DOUBLE_EQ(net.convertParamToLocal(1.0), 2.0);
  EXPECT_NEAR(net.convertParamToGlobal(1.0), outside / (outside + 0.5), 1e-12);
  EXPECT_DOUBLE_EQ(net.convertParamToGlobal(4.0), 2.0);
  EXPECT_DOUBLE_EQ(net.convertParamToLocal(2.0), 4.0);
  for (double outsideParam : {-0.1, 5.0, 7.0}) EXPECT_EQ(net.convertParamToGlobal(outsideParam), -1.0);
  for (double outsideParam : {-0.1, 3.0}) EXPECT_EQ(net.convertParamToLocal(outsideParam), -1.0);
}

TEST_F(NetworkCurve, ALoneVertexHasNoParameters) {
  RvDbNet net;
  addVertices(net, {{1, 2}});
  EXPECT_EQ(net.convertParamToGlobal(0.0), -1.0);
  EXPECT_EQ(net.convertParamToLocal(0.0), -1.0);
  double param = 0;
  EXPECT_NE(net.getEndParam(param), Acad::eOk);
  AcGePoint3d p;
  EXPECT_NE(net.getPointAtParam(0.0, p), Acad::eOk);
  RvDbNet empty;
  EXPECT_NE(empty.getEndParam(param), Acad::eOk);
  EXPECT_NE(empty.getStartPoint(p), Acad::eOk);
  EXPECT_EQ(empty.segmentIndex(AcGePoint3d(0, 0, 0)), -1);
}

// Stations of vertices: start station 1000 on a plan network of 50 + 60, both orders.
TEST_F(NetworkCurve, VertexStationsAndDistances) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {30, 40}, {30, 100}});
  net.setStartStation(1000.0);
  const double increasing[] = {1000, 1050, 1110};
  const double decreasing[] = {1110, 1060, 1000};
  const double fromStart[] = {0, 50, 110};
  const double fromPrevious[] = {0, 50, 60};
  for (int i = 0; i < 3; ++i) {
    const RvDbVertex* v = net.vertex(i);
    EXPECT_NEAR(v->station(), increasing[i], 1e-9) << i;
    EXPECT_NEAR(v->distanceFromStart(), fromStart[i], 1e-9) << i;
    EXPECT_NEAR(v->distanceFromPrevious(), fromPrevious[i], 1e-9) << i;
  }
  net.setStationOrder(RvDbNet::kStationDecreasing);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(net.vertex(i)->station(), decreasing[i], 1e-9) << i;
}

TEST_F(NetworkCurve, TheSegmentUnderAPoint) {
  RvDbNet net;
  makeCorner(net);
  const struct {
    AcGePoint3d point;
    int segment;
  } cases[] = {{{5, 0, 0}, 0}, {{10, 3, 7}, 1}, {{10, 10, 0}, 1}, {{0, 0, 0}, 0}, {{4, -2, 3}, 0}, {{13, 8, 0}, 1}};
  for (const auto& c : cases) EXPECT_EQ(net.segmentIndex(c.point), c.segment) << c.point.x << " " << c.point.y;
}

// A casing from 2 to 6 along the first segment, drawn 1 wide on either side: the band x 2..6, y -1..1;
// on an arc the band follows the arc.
TEST_F(NetworkCurve, TheCasingUnderAPoint) {
  RvDbNet net;
  makeCorner(net);
  net.setZInVertex(1, 0.0);
  auto* casing = new RvDbCase(net.segmentInfo(0));
  casing->setId(5);
  casing->setStartDist(2.0);
  casing->setEndDist(6.0);
  net.segmentInfo(0)->addCase(casing);
  const struct {
    AcGePoint3d point;
    bool inside;
  } cases[] = {{{4, 0.5, 0}, true}, {{4, -0.9, 7}, true}, {{2.1, 0.99, 0}, true}, {{4, 1.5, 0}, false},
               {{7, 0, 0}, false},  {{1.5, 0, 0}, false}, {{10, 5, 0}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << " " << c.point.y);
    EXPECT_EQ(net.findCase(c.point), c.inside ? casing : nullptr);
    EXPECT_EQ(casing->isInside(c.point), c.inside ? 1 : 0);
  }
  // Wider with the network's line: half the pipe line width more on either side.
  net.setUseNetWidthInCase(true);
  net.setPipeLineWidth(1.0);
  EXPECT_EQ(net.findCase(AcGePoint3d(4, 1.4, 0)), casing);
  EXPECT_EQ(net.findCase(AcGePoint3d(4, 1.6, 0)), nullptr);
  // Along half a circle of radius 5 about (5, 0) the band is a ring piece from radius 4 to 6.
  RvDbNet arc;
  addVertices(arc, {{0, 0}, {10, 0}});
  arc.setBulgeAt(0, -1.0);
  auto* bent = new RvDbCase(arc.segmentInfo(0));
  bent->setStartDist(0.0);
  bent->setEndDist(5.0 * std::numbers::pi);
  bent->setBulge(-1.0);
  arc.segmentInfo(0)->addCase(bent);
  EXPECT_EQ(arc.findCase(AcGePoint3d(5, 5.5, 0)), bent);
  EXPECT_EQ(arc.findCase(AcGePoint3d(5, 4.5, 0)), bent);
  EXPECT_EQ(arc.findCase(AcGePoint3d(5, 3.5, 0)), nullptr);
  EXPECT_EQ(arc.findCase(AcGePoint3d(5, 6.5, 0)), nullptr);
}

TEST_F(NetworkCurve, TheClosestPointSeenAlongADirection) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  AcGePoint3d p;
  ASSERT_EQ(net.getClosestPointTo(AcGePoint3d(7, 4, 0), p), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(7, 0, 0));
  // Seen along (1, 1, 0) the point (7, 4) lies over (3, 0).
  ASSERT_EQ(net.getClosestPointTo(AcGePoint3d(7, 4, 0), AcGeVector3d(1, 1, 0), p), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(3, 0, 0));
  // Seen straight down, as without a direction.
  ASSERT_EQ(net.getClosestPointTo(AcGePoint3d(7, 4, 9), AcGeVector3d(0, 0, -1), p), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(7, 0, 0));
  // Over the extension before the start only when extending.
  ASSERT_EQ(net.getClosestPointTo(AcGePoint3d(-3, 4, 0), AcGeVector3d(1, 1, 0), p), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(0, 0, 0));
  ASSERT_EQ(net.getClosestPointTo(AcGePoint3d(-3, 4, 0), AcGeVector3d(1, 1, 0), p, true), Acad::eOk);
  expectNetPointNear(p, AcGePoint3d(-7, 0, 0));
  EXPECT_EQ(net.getClosestPointTo(AcGePoint3d(7, 4, 0), AcGeVector3d(0, 0, 0), p), Acad::eInvalidInput);
}

TEST_F(NetworkCurve, ThePlaneOfTheForm) {
  AcGePlane plane;
  AcDb::Planarity type = AcDb::kNonPlanar;
  RvDbNet flat;
  addVertices(flat, {{0, 0}, {10, 0}, {10, 10}});
  ASSERT_EQ(flat.getPlane(plane, type), Acad::eOk);
  EXPECT_EQ(type, AcDb::kPlanar);
  EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kZAxis));
  RvDbNet straight;
  addVertices(straight, {{0, 0}, {10, 0}, {20, 0}});
  ASSERT_EQ(straight.getPlane(plane, type), Acad::eOk);
  EXPECT_EQ(type, AcDb::kLinear);
  RvDbNet twisted;
  makeCorner(twisted);
  twisted.addVertexAt(3, AcGePoint2d(0, 10), RvDbVertex::kVertex, 9);
  twisted.setZInVertex(2, 5.0);
  twisted.setZInVertex(3, 0.0);
  ASSERT_EQ(twisted.getPlane(plane, type), Acad::eOk);
  EXPECT_EQ(type, AcDb::kNonPlanar);
}

TEST_F(NetworkCurve, OffsetsAreNewNetworks) {
  RvDbNet net;
  makeCorner(net);
  net.setUniqueName(u"В2");
  net.segmentInfo(1)->setPipeName(u"Труба");
  OwnedEntities none;
  EXPECT_EQ(net.getOffsetCurves(0.0, none.list), Acad::eOk);
  EXPECT_EQ(none.list.length(), 0);
  // Inwards: to the left of the way.
  OwnedEntities curves;
  ASSERT_EQ(net.getOffsetCurves(-1.0, curves.list), Acad::eOk);
  ASSERT_EQ(curves.list.length(), 1);
  auto* offset = RvDbNet::cast(curves.at(0));
  ASSERT_NE(offset, nullptr);
  ASSERT_EQ(offset->numVerts(), 3);
  const AcGePoint2d expected[] = {{0, 1}, {9, 1}, {9, 10}};
  for (int i = 0; i < 3; ++i) {
    AcGePoint2d p;
    offset->getPointAt(i, p);
    EXPECT_NEAR(p.x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(p.y, expected[i].y, 1e-9) << i;
    EXPECT_EQ(offset->vertex(i)->id(), net.vertex(i)->id());
  }
  EXPECT_EQ(offset->uniqueName(), u"В2");
  EXPECT_EQ(offset->segmentInfo(1)->pipeName(), u"Труба");
  double z = 0;
  offset->getZInVertex(2, z);
  EXPECT_EQ(z, 5.0);
  // The network itself stays.
  AcGePoint2d first;
  net.getPointAt(0, first);
  EXPECT_EQ(first, AcGePoint2d(0, 0));
  // Through the other entry, whose normal takes no part.
  OwnedEntities byNormal;
  ASSERT_EQ(net.getOffsetCurvesGivenPlaneNormal(AcGeVector3d::kXAxis, -1.0, byNormal.list), Acad::eOk);
  EXPECT_EQ(byNormal.list.length(), 1);
}

// A plain network of three vertices (0,0), (10,0), (10,10) at the distance +1 and -1, in memory and in
// the drawing: one new network each time, on the mitred parallel to the right of the way (+1) or to
// its left (-1).
TEST_F(NetworkCurve, APlainCornerOffsetsToEitherSide) {
  const struct {
    double distance;
    AcGePoint2d expected[3];
  } cases[] = {{1.0, {{0, -1}, {11, -1}, {11, 10}}}, {-1.0, {{0, 1}, {9, 1}, {9, 10}}}};
  auto* resident = new RvDbNet;
  addVertices(*resident, {{0, 0}, {10, 0}, {10, 10}});
  const AcDbObjectId id = rvnttest::appendNet(db, resident);
  AcDbObjectPointer<RvDbNet> opened(id, AcDb::kForRead);
  ASSERT_EQ(opened.openStatus(), Acad::eOk);
  RvDbNet free;
  addVertices(free, {{0, 0}, {10, 0}, {10, 10}});
  for (const RvDbNet* net : {static_cast<const RvDbNet*>(&free), static_cast<const RvDbNet*>(opened.object())}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.distance);
      SCOPED_TRACE(net->isDatabaseResident());
      OwnedEntities curves;
      ASSERT_EQ(net->getOffsetCurves(c.distance, curves.list), Acad::eOk);
      ASSERT_EQ(curves.list.length(), 1);
      const auto* offset = RvDbNet::cast(curves.at(0));
      ASSERT_NE(offset, nullptr);
      ASSERT_EQ(offset->numVerts(), 3);
      for (int i = 0; i < 3; ++i) {
        AcGePoint2d p;
        offset->getPointAt(i, p);
        EXPECT_NEAR(p.x, c.expected[i].x, 1e-9) << i;
        EXPECT_NEAR(p.y, c.expected[i].y, 1e-9) << i;
      }
    }
  }
}

TEST_F(NetworkCurve, AnOffsetThatFailsIsRefused) {
  // Half a circle of radius 5 has no offset 6 towards its centre; a lone vertex has none at all.
  RvDbNet arc;
  addVertices(arc, {{0, 0}, {10, 0}});
  arc.setBulgeAt(0, 1.0);
  OwnedEntities curves;
  EXPECT_EQ(arc.getOffsetCurves(-6.0, curves.list), Acad::eInvalidInput);
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  EXPECT_EQ(lone.getOffsetCurves(1.0, curves.list), Acad::eInvalidInput);
  EXPECT_EQ(curves.list.length(), 0);
}

TEST_F(NetworkCurve, SplitsArePiecesOfTheForm) {
  RvDbNet net;
  makeCorner(net);
  AcGeDoubleArray params;
  params.append(1.5);
  OwnedEntities pieces;
  ASSERT_EQ(net.getSplitCurves(params, pieces.list), Acad::eOk);
  ASSERT_EQ(pieces.list.length(), 2);
  auto* first = RvDb3dPolyline::cast(pieces.at(0));
  auto* second = RvDb3dPolyline::cast(pieces.at(1));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  AcGePoint3d end, start;
  first->getEndPoint(end);
  second->getStartPoint(start);
  expectNetPointNear(end, AcGePoint3d(10, 5, 2.5));
  expectNetPointNear(start, AcGePoint3d(10, 5, 2.5));
  EXPECT_EQ(first->numVerts(), 3);

  AcGePoint3dArray points;
  points.append(AcGePoint3d(5, 0, 0));
  OwnedEntities atPoints;
  ASSERT_EQ(net.getSplitCurves(points, atPoints.list), Acad::eOk);
  ASSERT_EQ(atPoints.list.length(), 2);
  RvDb3dPolyline::cast(atPoints.at(0))->getEndPoint(end);
  expectNetPointNear(end, AcGePoint3d(5, 0, 0));

  params.append(7.0);
  OwnedEntities refused;
  EXPECT_EQ(net.getSplitCurves(params, refused.list), Acad::eInvalidInput);
}

TEST_F(NetworkCurve, CrossingsAreFoundInPlan) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  AcDbLine line(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
  AcGePoint3dArray points;
  ASSERT_EQ(net.intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  expectNetPointNear(points[0], AcGePoint3d(5, 0, 0));
  // A kernel 3D polyline crosses by its plan polyline, whatever its elevation.
  RvDb3dPolyline raised(1.0, 0.0);
  raised.addVertexAt(0, AcGePoint3d(2, -5, 7));
  raised.addVertexAt(1, AcGePoint3d(2, 5, 7));
  points.removeAll();
  ASSERT_EQ(net.intersectWith(&raised, AcDb::kOnBothOperands, points), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  EXPECT_NEAR(points[0].x, 2.0, 1e-9);
  EXPECT_NEAR(points[0].y, 0.0, 1e-9);
  points.removeAll();
  ASSERT_EQ(net.intersectWith(&raised, AcDb::kOnBothOperands, AcGePlane::kXYPlane, points), Acad::eOk);
  EXPECT_EQ(points.length(), 1);
}

TEST_F(NetworkCurve, ABlockedNetworkIsNotMoved) {
  RvDbNet net;
  makeCorner(net);
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(5, 6, 7));
  net.setBlocked(true);
  EXPECT_EQ(net.transformBy(move), Acad::eOnLockedLayer);
  AcGePoint2d p;
  net.getPointAt(1, p);
  EXPECT_EQ(p, AcGePoint2d(10, 0));
  net.setBlocked(false);
  ASSERT_EQ(net.transformBy(move), Acad::eOk);
  net.getPointAt(1, p);
  EXPECT_EQ(p, AcGePoint2d(15, 6));
  // Elevations are the segment records' and do not move.
  double z = -1;
  net.getZInVertex(2, z);
  EXPECT_EQ(z, 5.0);
}

TEST_F(NetworkCurve, TheProjectedCurveIsThePlanForm) {
  RvDbNet net;
  makeCorner(net);
  AcDbCurve* projected = nullptr;
  ASSERT_EQ(net.getProjectedCurve(AcGePlane::kXYPlane, AcGeVector3d::kZAxis, projected), Acad::eOk);
  std::unique_ptr<AcDbCurve> owned(projected);
  auto* plan = AcDbPolyline::cast(projected);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->numVerts(), 3u);
}

// The explosion holds what the plan view draws: a polyline for each segment, at the scaled width in the
// network's colour.
TEST_F(NetworkCurve, ExplodingGivesThePlanView) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {10, 10}});
  net.setPipeLineWidth(0.8);
  net.setLinetypeScale(2.0);
  net.setColorIndex(3);
  OwnedEntities pieces;
  ASSERT_EQ(net.explode(pieces.list), Acad::eOk);
  ASSERT_EQ(pieces.list.length(), 2);
  const AcGePoint2d ends[] = {{0, 0}, {10, 0}, {10, 10}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    auto* line = AcDbPolyline::cast(pieces.at(i));
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->numVerts(), 2u);
    AcGePoint2d start, end;
    line->getPointAt(0, start);
    line->getPointAt(1, end);
    EXPECT_EQ(start, ends[i]);
    EXPECT_EQ(end, ends[i + 1]);
    double width = 0;
    ASSERT_EQ(line->getConstantWidth(width), Acad::eOk);
    EXPECT_DOUBLE_EQ(width, rvobGetOutputScale(nullptr) * 2.0 * 0.8);
    EXPECT_EQ(line->colorIndex(), 3);
  }
}

}  // namespace
