// Elevations along a network: the pipe bottom between the well outlines and inside them, the elevation
// kinds with casings and the tray, the design and existing ground, the grade in the flow direction and
// which of two crossing networks lies above.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "../PipingTestSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"

namespace {

using rvnttest::addVertices;

class NetworkElevation : public rvnttest::PipingDrawingTest {
protected:
  // (0,0) - (100,0), the pipe bottom from 100 down to 99: a steel pipe of D 0.2, wall 0.01.
  void makeFalling(RvDbNet& net) {
    addVertices(net, {{0, 0}, {100, 0}});
    net.setZInVertex(0, 100.0);
    net.setZInVertex(1, 99.0);
    net.segmentInfo(0)->setTypePipe(u"Стальная");
    net.segmentInfo(0)->setPipeDiam(0.2);
    net.segmentInfo(0)->setWallWidth(0.01);
  }
};

TEST_F(NetworkElevation, ThePipeBottomBetweenAndInsideTheWellOutlines) {
  RvDbNet net;
  makeFalling(net);
  net.setZInVertex(0, 10.0);
  net.setZInVertex(1, 9.0);
  ASSERT_NE(rvnttest::putTestShaft(net, 0, 1.0), nullptr);
  ASSERT_NE(rvnttest::putTestShaft(net, 1, 1.0), nullptr);
  // The 3D form: one metre level inside each well, the pipe from (1,0,10) to (99,0,9) between them.
  const double pipe = std::sqrt(98.0 * 98.0 + 1.0), whole = pipe + 2.0;
  double z = 0.0;
  // Inside an outline the segment's stored elevation at that end.
  ASSERT_EQ(net.getZInParam(0.5 / whole, z), 1);
  EXPECT_EQ(z, 10.0);
  ASSERT_EQ(net.getZInParam((whole - 0.5) / whole, z), 1);
  EXPECT_EQ(z, 9.0);
  // Between the outlines linear in the distance from the outline the pipe leaves.
  for (double param : {0.25, 0.5, 0.9}) {
    const double along = param * whole - 1.0;
    ASSERT_EQ(net.getZInParam(param, z), 1) << param;
    EXPECT_NEAR(z, 10.0 - along / pipe, 1e-9) << param;
  }
  double atPoint = 0.0, param = 0.0;
  ASSERT_EQ(net.getParamAtPoint(AcGePoint3d(30, 0, 0), param), Acad::eOk);
  net.getZInParam(param, z);
  ASSERT_EQ(net.getZInPoint(AcGePoint2d(30, 0), atPoint), 1);
  EXPECT_NEAR(atPoint, z, 1e-12);
  EXPECT_NEAR(atPoint, 10.0 - 29.0 / 98.0, 1e-9);
  EXPECT_EQ(net.getZInPoint(AcGePoint2d(30, 5), atPoint), 0);
}

TEST_F(NetworkElevation, ThePipeBottomAtVerticesAndOffTheNetwork) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.setZInVertex(0, 5.0);
  net.segmentInfo(0)->setZInEndOfSegment(4.0);
  net.segmentInfo(1)->setZInStartOfSegment(3.5);
  net.setZInVertex(2, 3.0);
  double z = 0.0;
  ASSERT_EQ(net.getZInParam(0.0, z), 1);
  EXPECT_EQ(z, 5.0);
  // The two stored elevations differ: the following segment's, and 0.
  EXPECT_EQ(net.getZInParam(1.0, z), 0);
  EXPECT_EQ(z, 3.5);
  ASSERT_EQ(net.getZInParam(2.0, z), 1);
  EXPECT_EQ(z, 3.0);
  // Without wells the segment's own elevations from vertex to vertex, by the distance along the 3D
  // form (which runs to the following segment's 3.5 at vertex 1).
  ASSERT_EQ(net.getZInParam(0.5, z), 1);
  EXPECT_NEAR(z, 5.0 - 0.5 * std::sqrt(100.0 + 1.5 * 1.5) / std::sqrt(100.0 + 1.0), 1e-9);
  ASSERT_EQ(net.getZInParam(1.5, z), 1);
  EXPECT_NEAR(z, 3.25, 1e-9);
  for (double off : {-0.5, 3.0, 2.5, std::nan("")}) EXPECT_EQ(net.getZInParam(off, z), 0) << off;
}

TEST_F(NetworkElevation, ElevationKindsCasingsAndTheTray) {
  RvDbNet net;
  makeFalling(net);
  const AcGePoint3d middle(50, 0, 0);
  struct Case {
    RvNt::ElevationType kind;
    double expected;
  };
  // At 99.5: D 0.2 and wall 0.01 (outer 0.22).
  const Case cases[] = {{RvNt::kElevationOuterBottom, 99.5},
                        {RvNt::kElevationInnerBottom, 99.51},
                        {RvNt::kElevationAxis, 99.61},
                        {RvNt::kElevationInnerTop, 99.71},
                        {RvNt::kElevationOuterTop, 99.72}};
  for (const Case& c : cases) {
    EXPECT_NEAR(net.elevation(middle, c.kind), c.expected, 1e-9) << c.kind;
    EXPECT_NEAR(net.elevation(0.5, c.kind), c.expected, 1e-9) << c.kind;
  }
  EXPECT_EQ(net.elevation(AcGePoint3d(50, 30, 0), RvNt::kElevationAxis), RvNt::kNoValue);
  EXPECT_EQ(net.elevation(1.5, RvNt::kElevationAxis), RvNt::kNoValue);

  // A casing of outer diameter 0.5 from 40 to 60 along the segment.
  auto* casing = new RvDbCase(net.segmentInfo(0));
  casing->setStartDist(40.0);
  casing->setEndDist(60.0);
  casing->setDiameterOuter(0.5);
  net.segmentInfo(0)->addCase(casing);
  EXPECT_NEAR(net.elevationTop(0.5, false), 99.72, 1e-9);
  EXPECT_NEAR(net.elevationBottom(0.5, false), 99.5, 1e-9);
  EXPECT_NEAR(net.elevationTop(0.5, true), 99.61 + 0.25, 1e-9);
  EXPECT_NEAR(net.elevationBottom(0.5, true), 99.61 - 0.25, 1e-9);
  EXPECT_NEAR(net.elevationBottom(middle, true), 99.61 - 0.25, 1e-9);
  // Outside the casing the pipe itself.
  EXPECT_NEAR(net.elevationTop(0.1, true), 99.9 + 0.22, 1e-9);
  EXPECT_NEAR(net.elevationBottom(AcGePoint3d(10, 0, 0), true), 99.9, 1e-9);
  EXPECT_EQ(net.elevationTop(AcGePoint3d(10, 8, 0), true), RvNt::kNoValue);

  EXPECT_EQ(net.elevationTray(0.5), RvNt::kNoValue);
  net.setIsSelfFlowing(true);
  EXPECT_NEAR(net.elevationTray(0.5), 99.51, 1e-9);
  EXPECT_NEAR(net.elevationTray(middle), 99.51, 1e-9);
}

TEST_F(NetworkElevation, TheUpperOfTwoCrossingNetworksByTheirBottoms) {
  RvDbNet lower, upper;
  makeFalling(lower);
  addVertices(upper, {{50, -10}, {50, 10}});
  upper.setZInVertex(0, 100.0);
  upper.setZInVertex(1, 100.0);
  EXPECT_FALSE(lower.isUpperAtCrossing(0.5, &upper, 0.5));
  EXPECT_TRUE(upper.isUpperAtCrossing(0.5, &lower, 0.5));
  // On a tie this network is the upper one.
  upper.setZInVertex(0, 99.5);
  upper.setZInVertex(1, 99.5);
  EXPECT_TRUE(lower.isUpperAtCrossing(0.5, &upper, 0.5));
  EXPECT_TRUE(upper.isUpperAtCrossing(0.5, &lower, 0.5));
}

TEST_F(NetworkElevation, GroundElevationsRunLinearlyBetweenVertices) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  const double red[] = {10.0, 12.0, 11.0}, black[] = {8.0, 9.0, 7.0};
  for (int i = 0; i < 3; ++i) {
    net.vertex(i)->setZRedTop(red[i]);
    net.vertex(i)->setZBlackTop(black[i]);
  }
  EXPECT_DOUBLE_EQ(net.elevationRed(0.5), 11.0);
  EXPECT_DOUBLE_EQ(net.elevationRed(1.25), 11.75);
  EXPECT_DOUBLE_EQ(net.elevationRed(2.0), 11.0);
  EXPECT_DOUBLE_EQ(net.elevationBlack(1.5), 8.0);
  EXPECT_DOUBLE_EQ(net.elevationBlack(0.0), 8.0);
  EXPECT_DOUBLE_EQ(net.elevationRed(AcGePoint3d(15, 0, 0)), 11.5);
  // A point beside the network takes its closest point's.
  EXPECT_DOUBLE_EQ(net.elevationBlack(AcGePoint3d(5, 3, 0)), 8.5);
  for (double off : {-0.1, 2.1}) {
    EXPECT_EQ(net.elevationRed(off), RvNt::kNoValue);
    EXPECT_EQ(net.elevationBlack(off), RvNt::kNoValue);
  }
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  EXPECT_EQ(lone.elevationRed(0.0), RvNt::kNoValue);
  EXPECT_EQ(lone.elevationBlack(AcGePoint3d(0, 0, 0)), RvNt::kNoValue);
}

TEST_F(NetworkElevation, TheGradeIsTheRiseInTheFlowDirection) {
  RvDbNet net;
  makeFalling(net);
  // A fall of 1 over 100.
  EXPECT_NEAR(net.grade(0.5), -0.0099996667, 1e-10);
  EXPECT_NEAR(net.grade(AcGePoint3d(20, 0, 0)), -std::atan(0.01), 1e-12);
  net.setDirection(false);
  EXPECT_NEAR(net.grade(0.5), 0.0099996667, 1e-10);
  net.setDirection(true);
  // Between the well outlines the pipe is 98 long in plan.
  rvnttest::putTestShaft(net, 0, 1.0);
  rvnttest::putTestShaft(net, 1, 1.0);
  EXPECT_NEAR(net.grade(0.5), -std::atan(1.0 / 98.0), 1e-12);
  // Along a half circle over the chord of 100 the plan length is 50 pi.
  RvDbNet arc;
  makeFalling(arc);
  arc.setBulgeAt(0, 1.0);
  EXPECT_NEAR(arc.grade(0.5), -std::atan(1.0 / (50.0 * std::numbers::pi)), 1e-12);
  EXPECT_EQ(arc.grade(1.5), RvNt::kNoValue);
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  EXPECT_EQ(lone.grade(AcGePoint3d(0, 0, 0)), RvNt::kNoValue);
}

// The stored grade of a segment (the angle by which it falls in the flow direction) follows the
// elevations set at its vertices: atan(fall / plan length), its sign turned against the flow.
TEST_F(NetworkElevation, TheStoredGradesFollowTheElevationsSetAtTheVertices) {
  const double second = std::sqrt(40.0 * 40.0 + 10.0 * 10.0);
  const struct {
    const char* name;
    bool forward;
    double z[3];
    double grades[2];
  } cases[] = {
      {"falling 0.2 over 40 and over sqrt(1700)",
       true,
       {120.0, 119.8, 119.6},
       {std::atan(0.2 / 40.0), std::atan(0.2 / second)}},
      {"against the flow", false, {120.0, 119.8, 119.6}, {-std::atan(0.2 / 40.0), -std::atan(0.2 / second)}},
      {"rising, then level", true, {120.0, 120.4, 120.4}, {-std::atan(0.4 / 40.0), 0.0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RvDbNet net;
    addVertices(net, {{0, 0}, {40, 0}, {80, 10}});
    net.setDirection(c.forward);
    for (int i = 0; i < 3; ++i) net.setZInVertex(i, c.z[i]);
    for (int k = 0; k < 2; ++k) {
      EXPECT_NEAR(net.segmentInfo(k)->bias(), c.grades[k], 1e-12) << k;
      // The same pipe as the network's grade sees it.
      EXPECT_NEAR(net.segmentInfo(k)->bias(), -net.grade(k + 0.5), 1e-12) << k;
    }
  }
  // Along a half circle over the chord of 20 the plan length is 10 pi: a fall of pi is a grade of 0.1.
  RvDbNet arc;
  addVertices(arc, {{0, 0}, {20, 0}});
  arc.setBulgeAt(0, 1.0);
  arc.setZInVertex(0, 10.0);
  arc.setZInVertex(1, 10.0 - std::numbers::pi);
  EXPECT_NEAR(arc.segmentInfo(0)->bias(), std::atan(0.1), 1e-12);
  // An elevation changes the grades of the segments at its vertex only.
  RvDbNet four;
  addVertices(four, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  four.segmentInfo(0)->setBias(0.25);
  four.setZInVertex(3, -1.0);
  EXPECT_EQ(four.segmentInfo(0)->bias(), 0.25);
  EXPECT_EQ(four.segmentInfo(1)->bias(), 0.0);
  EXPECT_NEAR(four.segmentInfo(2)->bias(), std::atan(0.1), 1e-12);
}

}  // namespace
