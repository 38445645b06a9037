// The network's 3D form and plan polyline with their maps, the plan and 3D models, and the flattening of
// entities onto the plan.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDb3dPolyline.h"
#include "RvDbSegmentInfo.h"
#include "dbents.h"
#include "dbpl.h"

namespace {

using rvnttest::addVertices;
using rvnttest::OwnedEntities;

std::vector<int> formList(const AcDbIntArray& values) { return std::vector<int>(values.begin(), values.end()); }


class NetworkForm : public rvnttest::PipingDrawingTest {};

TEST_F(NetworkForm, PlainVerticesGiveTheVerticesThemselves) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 5}});
  net.setBulgeAt(1, 0.3);
  net.setZInVertex(0, 5.0);
  net.setZInVertex(1, 4.0);
  net.setZInVertex(2, 3.0);
  RvDb3dPolyline form(1.0, 0.0);
  AcDbIntArray vertexMap, segmentMap;
  EXPECT_EQ(net.get3dPolyline(form, &vertexMap, &segmentMap), 1);
  ASSERT_EQ(form.numVerts(), 3);
  EXPECT_EQ(formList(vertexMap), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(formList(segmentMap), (std::vector<int>{1, 1}));
  const AcGePoint3d expected[] = {{0, 0, 5}, {10, 0, 4}, {20, 5, 3}};
  const double bulges[] = {0.0, 0.3, 0.0};
  for (int i = 0; i < 3; ++i) {
    AcGePoint3d p;
    form.getPointAt(i, p);
    EXPECT_EQ(p, expected[i]) << i;
    double bulge = -1.0;
    form.getBulgeAt(i, bulge);
    EXPECT_EQ(bulge, bulges[i]) << i;
  }
  // The maps may be left out; earlier contents of the output go.
  EXPECT_EQ(net.get3dPolyline(form), 1);
  EXPECT_EQ(form.numVerts(), 3);
}

TEST_F(NetworkForm, AWellAddsThePointsWherePipesMeetItsOutline) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.setZInVertex(1, 7.0);
  rvnttest::putTestWell(net, 1, 0.5);
  RvDb3dPolyline form(1.0, 0.0);
  AcDbIntArray vertexMap, segmentMap;
  vertexMap.append(9);
  EXPECT_EQ(net.get3dPolyline(form, &vertexMap, &segmentMap), 0);
  ASSERT_EQ(form.numVerts(), 5);
  EXPECT_EQ(formList(vertexMap), (std::vector<int>{1, 0, 1, 0, 1}));
  EXPECT_EQ(formList(segmentMap), (std::vector<int>{1, 0, 0, 1}));
  const double xs[] = {0, 9.5, 10, 10.5, 20};
  for (int i = 0; i < 5; ++i) {
    AcGePoint3d p;
    form.getPointAt(i, p);
    EXPECT_NEAR(p.x, xs[i], 1e-12) << i;
    EXPECT_EQ(p.y, 0.0) << i;
  }
  EXPECT_EQ(form.elevationAt(1), 7.0);
  // The plan polyline holds the same points at elevation 0.
  AcDbPolyline plan;
  AcDbIntArray planVertices, planSegments;
  EXPECT_EQ(net.getPolyline(plan, &planVertices, &planSegments), 0);
  ASSERT_EQ(plan.numVerts(), 5u);
  EXPECT_TRUE(planVertices == vertexMap);
  EXPECT_TRUE(planSegments == segmentMap);
  AcGePoint2d p;
  plan.getPointAt(3, p);
  EXPECT_NEAR(p.x, 10.5, 1e-12);
  EXPECT_EQ(plan.elevation(), 0.0);
}

TEST_F(NetworkForm, WellsAtTheEndsAddOnlyTheirInnerSide) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  rvnttest::putTestWell(net, 0, 1.0);
  rvnttest::putTestWell(net, 1, 2.0);
  RvDb3dPolyline form(1.0, 0.0);
  AcDbIntArray vertexMap, segmentMap;
  EXPECT_EQ(net.get3dPolyline(form, &vertexMap, &segmentMap), 0);
  EXPECT_EQ(formList(vertexMap), (std::vector<int>{1, 0, 0, 1}));
  EXPECT_EQ(formList(segmentMap), (std::vector<int>{0, 1, 0}));
  AcGePoint3d p;
  form.getPointAt(1, p);
  EXPECT_NEAR(p.x, 1.0, 1e-12);
  form.getPointAt(2, p);
  EXPECT_NEAR(p.x, 8.0, 1e-12);
}

// A pipe that runs on an arc between two outlines keeps the arc's circle: its bulge is that of its own
// part of the arc, not the whole segment's.
TEST_F(NetworkForm, APipeBetweenOutlinesStaysOnTheSegmentsArc) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  net.setBulgeAt(0, -1.0);  // half a circle about (5, 0) of radius 5, clockwise: through (5, 5)
  rvnttest::putTestWell(net, 0, 1.0);
  rvnttest::putTestWell(net, 1, 1.0);
  RvDb3dPolyline form(1.0, 0.0);
  AcDbIntArray segmentMap;
  net.get3dPolyline(form, nullptr, &segmentMap);
  ASSERT_EQ(form.numVerts(), 4);
  ASSERT_EQ(segmentMap[1], 1);
  for (double t : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    AcGePoint3d p;
    ASSERT_EQ(form.getPointAtParam(t, p), Acad::eOk);
    EXPECT_NEAR(std::hypot(p.x - 5.0, p.y), 5.0, 1e-9) << t;
    EXPECT_GE(p.y, 0.0) << t;
  }
  AcGePoint3d top;
  form.getPointAtParam(1.5, top);
  EXPECT_NEAR(top.x, 5.0, 1e-9);
  EXPECT_NEAR(top.y, 5.0, 1e-9);
}

TEST_F(NetworkForm, TheThreeDimensionalModelBreaksWhereTheElevationJumps) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  net.segmentInfo(0)->setZInStartOfSegment(11.0);
  net.segmentInfo(0)->setZInEndOfSegment(10.0);
  net.segmentInfo(1)->setZInStartOfSegment(9.5);
  net.segmentInfo(1)->setZInEndOfSegment(9.0);
  net.segmentInfo(2)->setZInStartOfSegment(9.0);
  net.segmentInfo(2)->setZInEndOfSegment(8.0);
  OwnedEntities models;
  EXPECT_TRUE(net.model3d(models.list));
  ASSERT_EQ(models.list.length(), 2);
  const std::vector<std::vector<AcGePoint3d>> expected = {{{0, 0, 11}, {10, 0, 10}},
                                                          {{10, 0, 9.5}, {20, 0, 9}, {30, 0, 8}}};
  for (int k = 0; k < 2; ++k) {
    auto* course = AcDb3dPolyline::cast(models.at(k));
    ASSERT_NE(course, nullptr);
    AcGePoint3dArray points;
    course->getVertices(points);
    EXPECT_EQ(std::vector<AcGePoint3d>(points.begin(), points.end()), expected[k]) << k;
    EXPECT_FALSE(course->isClosed());
  }
}

TEST_F(NetworkForm, ALoneVertexGivesOneEmptyModelAndThePlanModelCopiesThePlan) {
  RvDbNet lone;
  addVertices(lone, {{3, 4}});
  OwnedEntities models;
  lone.model3d(models.list);
  ASSERT_EQ(models.list.length(), 1);
  AcGePoint3dArray points;
  AcDb3dPolyline::cast(models.at(0))->getVertices(points);
  EXPECT_TRUE(points.isEmpty());

  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {10, 10}});
  net.setBulgeAt(0, 0.5);
  OwnedEntities plans;
  EXPECT_TRUE(net.model2d(plans.list));
  ASSERT_EQ(plans.list.length(), 1);
  auto* plan = AcDbPolyline::cast(plans.at(0));
  ASSERT_NE(plan, nullptr);
  ASSERT_EQ(plan->numVerts(), 3u);
  double bulge = 0;
  plan->getBulgeAt(0, bulge);
  EXPECT_EQ(bulge, 0.5);
  AcGePoint2d p;
  plan->getPointAt(2, p);
  EXPECT_EQ(p, AcGePoint2d(10, 10));
}

TEST_F(NetworkForm, ProjectionFlattensCopiesOntoThePlan) {
  OwnedEntities in;
  in.list.append(new AcDbLine(AcGePoint3d(0, 0, 1), AcGePoint3d(4, 3, 2)));
  in.list.append(new AcDbCircle(AcGePoint3d(1, 2, 5), AcGeVector3d::kZAxis, 3));
  auto* raised = new AcDbPolyline;
  raised->addVertexAt(0, AcGePoint2d(0, 0));
  raised->addVertexAt(1, AcGePoint2d(5, 0));
  raised->setElevation(6);
  in.list.append(raised);
  OwnedEntities out;
  out.list.append(nullptr);
  RvDbNet::projection(in.list, out.list);
  ASSERT_EQ(out.list.length(), 3);
  auto* line = AcDbLine::cast(out.at(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(4, 3, 0));
  auto* circle = AcDbCircle::cast(out.at(1));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->center(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(circle->radius(), 3.0);
  auto* flat = AcDbPolyline::cast(out.at(2));
  ASSERT_NE(flat, nullptr);
  EXPECT_EQ(flat->elevation(), 0.0);
  // The entities handed in stay as they were.
  EXPECT_EQ(AcDbLine::cast(in.at(0))->startPoint().z, 1.0);
  EXPECT_EQ(AcDbCircle::cast(in.at(1))->center().z, 5.0);
  EXPECT_EQ(raised->elevation(), 6.0);
}

}  // namespace
