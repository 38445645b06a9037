// The parts of a network between the structures that interrupt its pipe: their count, their pipes and
// indexes in the 3D form, the part of a parameter, and the copies that draw a stretch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDb3dPolyline.h"

namespace {

using rvnttest::addVertices;

class NetworkPart : public rvnttest::PipingDrawingTest {
protected:
  // Five vertices 10 apart along X at elevations 10, 9 ... 6, wells of radius 1 where asked.
  void makeLine(RvDbNet& net, const std::vector<int>& wells) {
    addVertices(net, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
    for (int i = 0; i < 5; ++i) net.setZInVertex(i, 10.0 - i);
    for (int i : wells) rvnttest::putTestShaft(net, i, 1.0);
  }
};

TEST_F(NetworkPart, ThePartsBetweenInterruptingStructures) {
  struct Case {
    std::vector<int> wells;
    int parts;
  };
  const Case cases[] = {
      {{}, 1},        {{0}, 1},       {{4}, 1},
      {{2}, 2},       {{0, 4}, 1},    {{0, 2}, 2},
      {{1, 3}, 3},    {{0, 2, 4}, 2}, {{0, 1, 2, 3, 4}, 4},
      {{1, 2, 4}, 3},
  };
  for (const Case& c : cases) {
    RvDbNet net;
    makeLine(net, c.wells);
    EXPECT_EQ(net.numPartOfNet(), c.parts) << c.wells.size();
    RvDb3dPolyline part(1.0, 0.0);
    int first = 0, last = 0;
    EXPECT_EQ(net.getPartOfNet(c.parts - 1, part, first, last), 1);
    EXPECT_EQ(net.getPartOfNet(c.parts, part, first, last), 0);
    EXPECT_EQ(net.getPartOfNet(-1, part, first, last), 0);
    // The last vertex lies in the last part.
    int at = -1;
    ASSERT_EQ(net.getPartOfNetNumber(4.0, at), 1);
    EXPECT_EQ(at, c.parts - 1);
  }
}

TEST_F(NetworkPart, APartsPipeRunsFromOutlineToOutline) {
  RvDbNet net;
  makeLine(net, {0, 2, 4});
  // The 3D form: 0 (0,0), 1 (1,0), 2 (10,0), 3 (19,0), 4 (20,0), 5 (21,0), 6 (30,0), 7 (39,0), 8 (40,0).
  RvDb3dPolyline part(1.0, 0.0);
  part.addVertexAt(0, AcGePoint3d(-5, -5, -5));
  int first = -1, last = -1;
  ASSERT_EQ(net.getPartOfNet(0, part, first, last), 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 3);
  ASSERT_EQ(part.numVerts(), 3);
  const AcGePoint3d expected[] = {{1, 0, 10}, {10, 0, 9}, {19, 0, 8}};
  for (int i = 0; i < 3; ++i) {
    AcGePoint3d p;
    part.getPointAt(i, p);
    EXPECT_NEAR(p.distanceTo(expected[i]), 0.0, 1e-9) << i;
    EXPECT_NEAR(part.elevationAt(i), expected[i].z, 1e-12) << i;
  }
  ASSERT_EQ(net.getPartOfNet(1, part, first, last), 1);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 7);
  AcGePoint3d end;
  part.getPointAt(part.numVerts() - 1, end);
  EXPECT_NEAR(end.distanceTo(AcGePoint3d(39, 0, 6)), 0.0, 1e-9);

  // Without interrupting structures the one part is the network, vertex for vertex.
  RvDbNet plain;
  makeLine(plain, {});
  ASSERT_EQ(plain.getPartOfNet(0, part, first, last), 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 4);
  EXPECT_EQ(part.numVerts(), 5);
}

// Where a well's outline cuts an arc segment, the piece keeps its own part of the arc. The half circles
// (0,0)-(20,0) and (20,0)-(40,0) of bulge b = +-1 have radius 10 about (10,0) and (30,0); a well of
// radius 10 cuts such an arc 60 degrees from its end (a chord of 10 on a circle of 10), so a piece cut
// at one end spans 120 degrees (bulge tan 30 degrees) and one cut at both ends 60 (tan 15 degrees), and
// it is 10 x its angle long.
TEST_F(NetworkPart, APieceCutByAWellKeepsItsPartOfTheArc) {
  const double third = std::tan(std::numbers::pi / 6.0), sixth = std::tan(std::numbers::pi / 12.0);
  const struct {
    const char* name;
    double bulge;
    std::vector<int> wells;
    std::vector<double> bulges;
    std::vector<double> angles;  // of the pieces, degrees
  } cases[] = {
      {"no well", 1.0, {}, {1.0, 1.0}, {180, 180}},
      {"a well at the start", 1.0, {0}, {third, 1.0}, {120, 180}},
      {"clockwise", -1.0, {0}, {-third, -1.0}, {120, 180}},
      {"a well at the start and in the middle", 1.0, {0, 1}, {third}, {120}},
      {"wells at both ends of the part", -1.0, {1, 2}, {-sixth}, {60}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RvDbNet net;
    addVertices(net, {{0, 0}, {20, 0}, {40, 0}});
    net.setBulgeAt(0, c.bulge);
    net.setBulgeAt(1, c.bulge);
    for (int i : c.wells) rvnttest::putTestShaft(net, i, 10.0);
    RvDb3dPolyline part(1.0, 0.0);
    int first = 0, last = 0;
    ASSERT_EQ(net.getPartOfNet(net.numPartOfNet() - 1, part, first, last), 1);
    ASSERT_EQ(part.numVerts(), static_cast<int>(c.bulges.size()) + 1);
    for (int j = 0; j + 1 < part.numVerts(); ++j) {
      double bulge = 0.0;
      part.getBulgeAt(j, bulge);
      EXPECT_NEAR(bulge, c.bulges[static_cast<size_t>(j)], 1e-9) << j;
      double from = 0.0, to = 0.0;
      part.getDistAtParam(j, from);
      part.getDistAtParam(j + 1, to);
      EXPECT_NEAR(to - from, 10.0 * c.angles[static_cast<size_t>(j)] * std::numbers::pi / 180.0, 1e-6) << j;
    }
  }
}

TEST_F(NetworkPart, ThePartOfAParameter) {
  RvDbNet net;
  makeLine(net, {0, 2, 4});
  struct Case {
    double param;
    int part;
  };
  const Case cases[] = {{0.0, 0}, {0.5, 0}, {1.5, 0}, {2.0, 1}, {3.5, 1}, {4.0, 1}, {4.5, 1}};
  for (const Case& c : cases) {
    int part = -1;
    ASSERT_EQ(net.getPartOfNetNumber(c.param, part), 1) << c.param;
    EXPECT_EQ(part, c.part) << c.param;
  }
  int part = 7;
  EXPECT_EQ(net.getPartOfNetNumber(-0.1, part), 0);
  EXPECT_EQ(net.getPartOfNetNumber(5.0, part), 0);
  EXPECT_EQ(part, 7);
}

TEST_F(NetworkPart, AStretchIsDrawnByACopy) {
  RvDbNet net;
  makeLine(net, {2});
  const std::unique_ptr<RvDbNet> stretch(net.getPartOfNetDrawing(3, 1));
  ASSERT_NE(stretch, nullptr);
  ASSERT_EQ(stretch->numVerts(), 3);
  for (int i = 0; i < 3; ++i) {
    int id = -1;
    AcGePoint2d p;
    stretch->getVertexId(i, id);
    stretch->getPointAt(i, p);
    EXPECT_EQ(id, i + 1);
    EXPECT_EQ(p, AcGePoint2d(10.0 * (i + 1), 0));
  }
  double z = 0.0;
  stretch->getZInVertex(2, z);
  EXPECT_EQ(z, 7.0);
  EXPECT_TRUE(stretch->vertex(1)->isBreakEntity());
  // The network itself keeps its vertices.
  EXPECT_EQ(net.numVerts(), 5);
}

}  // namespace
