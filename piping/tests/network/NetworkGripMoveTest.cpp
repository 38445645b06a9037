// Moving the grips of a pipe network: a vertex onto its neighbour, breaks kept within their segment,
// name inscriptions checked and projected, the elevation rules after a vertex drag worked by hand, the
// grip-fix-type hook, the stretches the next dragging draw shows, and an offset that is no vector.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "NetworkGripSupport.h"
#include "RvKernelTypes.h"
#include "girecord.h"

namespace netgripmove {

using netgriptest::moveGrips;
using netgriptest::NetworkGripTest;
using netgriptest::planAt;
using rvnttest::addVertices;

// With the host's line middles the grips of a network along X are vertex k at 2k and the middle of
// segment k at 2k + 1, then the inscriptions, the vertex objects' grips and the breaks.
int vertexGrip(int k) { return 2 * k; }

void expectElevations(const RvDbNet& net, const std::vector<std::pair<double, double>>& expected) {
  ASSERT_EQ(net.numSegments(), static_cast<int>(expected.size()));
  for (int k = 0; k < net.numSegments(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(net.segmentInfo(k)->zInStartOfSegment(), expected[static_cast<size_t>(k)].first, 1e-12);
    EXPECT_NEAR(net.segmentInfo(k)->zInEndOfSegment(), expected[static_cast<size_t>(k)].second, 1e-12);
  }
}

// The plan move is refused; the break moved in the same call keeps its new place.
TEST_F(NetworkGripTest, MovingAVertexOntoItsNeighbourChangesNothing) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  netgriptest::setElevations(net, {{100, 99}, {99, 98}});
  netgriptest::setGrades(net, std::atan(0.1));
  AcGeDoubleArray inscriptions;
  inscriptions.append(1.5);
  net.setInscriptions(inscriptions);
  ASSERT_EQ(net.addBreakOfNet(0.2, 0.4), 1);
  RvDbNet::m_eGripFixType = RvDbNet::kGripFixAllGrades;
  // Vertex 1 onto vertex 0, the inscription along, and the break's start 10 to the left.
  ASSERT_EQ(moveGrips(net, {vertexGrip(1), 5, 6}, AcGeVector3d(-10, 0, 0)), Acad::eOk);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(planAt(net, k).isEqualTo({10.0 * k, 0})) << k;
  expectElevations(net, {{100, 99}, {99, 98}});
  EXPECT_EQ(net.inscription(0), 1.5);
  double from = -1, to = -1;
  net.getBreakOfNet(0, from, to);
  EXPECT_EQ(from, 0.0);
  EXPECT_EQ(to, 0.4);
}

// A break from 0.2 to 0.4 on (0,0)-(10,0)-(20,0): its start is grip 5 and its end grip 6.
TEST_F(NetworkGripTest, ABreakStaysWithinItsSegment) {
  const struct {
    int grip;
    AcGeVector3d offset;
    double from, to;
  } cases[] = {
      {6, {11, 0, 0}, 0.2, 0.4},                            // the end over vertex 1: refused
      {5, {3, 0, 0}, 0.2, 0.4},                             // the start past the end: refused
      {5, {-1, 0, 0}, 0.1, 0.4}, {6, {5, 3, 0}, 0.2, 0.9},  // projected back onto the segment
      {6, {-2, 0, 0}, 0.2, 0.2},                            // the end onto the start
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grip * 100 + c.offset.x);
    RvDbNet net;
    addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
    ASSERT_EQ(net.addBreakOfNet(0.2, 0.4), 1);
    ASSERT_EQ(moveGrips(net, {c.grip}, c.offset), Acad::eOk);
    double from = -1, to = -1;
    net.getBreakOfNet(0, from, to);
    EXPECT_NEAR(from, c.from, 1e-12);
    EXPECT_NEAR(to, c.to, 1e-12);
  }
}

// Inscriptions at 0.2 and 1.5 of (0,0)-(10,0)-(20,0), the second one grip 6: a move that brings it
// closer to the first than the name's length (about 6.4) is not applied.
TEST_F(NetworkGripTest, AMovedInscriptionIsCheckedAndProjected) {
  const struct {
    AcGeVector3d offset;
    double second;
  } cases[] = {{{-3, 0, 0}, 1.2}, {{-12, 0, 0}, 1.5}, {{1, 4, 0}, 1.6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset.x);
    RvDbNet net;
    addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
    net.setTypeNet(u"Сеть");
    AcGeDoubleArray inscriptions;
    inscriptions.append(0.2);
    inscriptions.append(1.5);
    net.setInscriptions(inscriptions);
    ASSERT_EQ(moveGrips(net, {6}, c.offset), Acad::eOk);
    EXPECT_EQ(net.inscription(0), 0.2);
    EXPECT_NEAR(net.inscription(1), c.second, 1e-12);
  }
  // A lone vertex has no parameter range to project onto: its inscriptions stay.
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  AcGeDoubleArray atVertex;
  atVertex.append(0.0);
  atVertex.append(0.0);
  lone.setInscriptions(atVertex);
  ASSERT_EQ(lone.numberInscriptions(), 2);
  // Its own grip comes first, as the plan's single grip: the inscriptions are grips 1 and 2.
  const netgriptest::GripList grips(lone);
  ASSERT_EQ(grips.size(), 3);
  EXPECT_EQ(grips.ownerKinds[0], RvDbNet::kGripOwnerVertex);
  EXPECT_EQ(grips.kinds[1], RvOb::kGripMiddle);
  ASSERT_EQ(moveGrips(lone, {1, 2}, AcGeVector3d(5, 0, 0)), Acad::eOk);
  EXPECT_EQ(lone.inscription(0), 0.0);
  EXPECT_EQ(lone.inscription(1), 0.0);
  EXPECT_TRUE(planAt(lone, 0).isEqualTo({0, 0}));
}

// What the ground-elevation hook was asked.
struct GroundCall {
  AcGePoint2d at;
  int flag = 0;
  int calls = 0;
};
GroundCall& groundCall() {
  static GroundCall call;
  return call;
}

int groundOf101AndAHalf(const AcGePoint2d* at, double* elevation, int flag) {
  groundCall() = {*at, flag, groundCall().calls + 1};
  *elevation = 101.5;
  return 1;
}

// (0,0)-(10,0)-(20,0)-(30,0) with grades atan 0.1, falling 1 a segment from 100; vertex 1 dragged to
// (10, 7.5) makes both its segments 12.5 long in plan, and 0.1 x 12.5 = 1.25. By hand:
// 1: end0 = 100 - 1.25 = 98.75 (d = -0.25), start1 = 98.75, end1 = 98.75 - 1.25 = 97.5 (e = -0.5), segment 2
//    lower by 0.5;
// 3: end0 = start1 = 98.75, end1 stays;
// 4: start1 = 98 + 1.25 = 99.25, end0 changes by its change, +0.25;
// 2: the ground 101.5 at the new place against the red top 101: both elevations at the vertex +0.5;
// against the flow (direction cleared) the grade rises: end0 = 100 + 1.25.
TEST_F(NetworkGripTest, TheFixTypeRulesAfterAVertexDragWorkedByHand) {
  using Elevations = std::vector<std::pair<double, double>>;
  using enum RvDbNet::GripFixType;
  const int v1 = vertexGrip(1);
  const Elevations stored = {{100, 99}, {99, 98}, {98, 97}};
  const struct {
    const char* name;
    RvDbNet::GripFixType type;
    bool groundHook;
    bool forward;
    int grip;
    Elevations expected;
  } cases[] = {
      {"none", kGripFixNone, false, true, v1, stored},
      {"all grades", kGripFixAllGrades, false, true, v1, {{100, 98.75}, {98.75, 97.5}, {97.5, 96.5}}},
      {"entering grade", kGripFixEnteringGrade, false, true, v1, {{100, 98.75}, {98.75, 98}, {98, 97}}},
      {"leaving grade", kGripFixLeavingGrade, false, true, v1, {{100, 99.25}, {99.25, 98}, {98, 97}}},
      {"ground", kGripFixGroundDepth, true, true, v1, {{100, 99.5}, {99.5, 98}, {98, 97}}},
      {"ground without hook", kGripFixGroundDepth, false, true, v1, stored},
      {"against the flow", kGripFixEnteringGrade, false, false, v1, {{100, 101.25}, {101.25, 98}, {98, 97}}},
      // A middle grip moves two vertices: no rule follows.
      {"two vertices", kGripFixAllGrades, false, true, 1, stored},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RvDbNet net;
    addVertices(net, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    netgriptest::setElevations(net, {{100, 99}, {99, 98}, {98, 97}});
    netgriptest::setGrades(net, std::atan(0.1));
    net.setDirection(c.forward);
    net.vertex(1)->setZRedTop(101.0);
    groundCall() = {};
    rvntSetElevationAtPointPtr(c.groundHook ? groundOf101AndAHalf : nullptr);
    RvDbNet::m_eGripFixType = c.type;
    ASSERT_EQ(moveGrips(net, {c.grip}, AcGeVector3d(0, 7.5, 0)), Acad::eOk);
    expectElevations(net, c.expected);
    // The ground rule leaves the vertex standing on the ground it found.
    const bool groundFound = c.type == kGripFixGroundDepth && c.groundHook;
    EXPECT_EQ(net.vertex(1)->zRedTop(), groundFound ? 101.5 : 101.0);
    if (c.groundHook) {
      EXPECT_EQ(groundCall().calls, 1);
      EXPECT_TRUE(groundCall().at.isEqualTo({10, 7.5}));
      EXPECT_EQ(groundCall().flag, 1);
    }
  }
}

// A ground that rises 0.1 a unit northwards from 100.
int groundRisingNorth(const AcGePoint2d* at, double* elevation, int) {
  *elevation = 100.0 + 0.1 * at->y;
  return 1;
}

// Drags under the ground rule keep the depth under the ground found, one after the other: vertex 1 of
// (0,0)-(10,0)-(20,0), its red top 101 and pipe at 99, dragged north by 7.5 (ground 100.75), then by 2.5
// more (ground 101), then back to y = 0 (ground 100). The pipe stays 2 under the ground: 98.75, 99, 98;
// the segments' grades follow their elevations over their plan lengths.
TEST_F(NetworkGripTest, RepeatedGroundRuleDragsKeepTheDepthUnderTheGroundFound) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  netgriptest::setElevations(net, {{100, 99}, {99, 98}});
  net.vertex(1)->setZRedTop(101.0);
  rvntSetElevationAtPointPtr(groundRisingNorth);
  RvDbNet::m_eGripFixType = RvDbNet::kGripFixGroundDepth;
  const struct {
    double north;  // the drag
    double ground;
    double pipe;
  } drags[] = {{7.5, 100.75, 98.75}, {2.5, 101.0, 99.0}, {-10.0, 100.0, 98.0}};
  double y = 0.0;
  for (const auto& d : drags) {
    SCOPED_TRACE(d.north);
    ASSERT_EQ(moveGrips(net, {vertexGrip(1)}, AcGeVector3d(0, d.north, 0)), Acad::eOk);
    y += d.north;
    EXPECT_NEAR(net.vertex(1)->zRedTop(), d.ground, 1e-12);
    expectElevations(net, {{100, d.pipe}, {d.pipe, 98}});
    const double length = std::hypot(10.0, y);
    EXPECT_NEAR(net.segmentInfo(0)->bias(), std::atan((100.0 - d.pipe) / length), 1e-12);
    EXPECT_NEAR(net.segmentInfo(1)->bias(), std::atan((d.pipe - 98.0) / length), 1e-12);
  }
}

// The hook answers the entering-grade rule for "K1" only, and is handed a zero to fill.
int fixTypeOfK1(const CString& name, RvDbNet::GripFixType* type) {
  EXPECT_EQ(*type, RvDbNet::kGripFixNone);
  if (name != u"K1") return 0;
  *type = RvDbNet::kGripFixEnteringGrade;
  return 1;
}

TEST_F(NetworkGripTest, TheGripFixTypeHookChoosesTheRuleByTheNetworksName) {
  rvntSetGripFixTypeGetFunc(fixTypeOfK1);
  RvDbNet::m_eGripFixType = RvDbNet::kGripFixLeavingGrade;
  RvDbNet other;
  addVertices(other, {{0, 0}, {10, 0}});
  other.setUniqueName(u"K2");
  ASSERT_EQ(moveGrips(other, {vertexGrip(1)}, AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(RvDbNet::m_eGripFixType, RvDbNet::kGripFixLeavingGrade);
  EXPECT_EQ(RvDbNet::m_strCurrentNet, CString(u"K2"));

  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  netgriptest::setElevations(net, {{100, 99}, {99, 98}});
  netgriptest::setGrades(net, std::atan(0.1));
  net.setUniqueName(u"K1");
  ASSERT_EQ(moveGrips(net, {vertexGrip(1)}, AcGeVector3d(0, 7.5, 0)), Acad::eOk);
  EXPECT_EQ(RvDbNet::m_eGripFixType, RvDbNet::kGripFixEnteringGrade);
  EXPECT_EQ(RvDbNet::m_strCurrentNet, CString(u"K1"));
  // sqrt(100 + 56.25) = 12.5: end0 = 100 - 1.25.
  expectElevations(net, {{100, 98.75}, {98.75, 98}});
}

// The x range the pipe lines of a dragging draw cover.
std::pair<double, double> draggedRange(RvDbNet& net) {
  RvGiDisplayList list;
  RvGiRecordingOptions options;
  options.dragging = true;
  RvGiRecordingContext context(list, options);
  context.draw(&net);
  std::pair<double, double> range{1e300, -1e300};
  for (const RvGiPrimitive& p : list.primitives()) {
    if (p.kind != RvGiPrimitive::kPolyline) continue;
    for (const AcGePoint3d& at : p.points) range = {std::min(range.first, at.x), std::max(range.second, at.x)};
  }
  return range;
}

// After a move the drag draws only the stretches it changed: the last vertex of five moves the
// stretch from vertex 2 on, a vertex object's grip the segments at its vertex.
TEST_F(NetworkGripTest, TheDragDrawsTheStretchesAMoveChanged) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}});
  ASSERT_EQ(moveGrips(net, {vertexGrip(4)}, AcGeVector3d(0, 3, 0)), Acad::eOk);
  EXPECT_TRUE(planAt(net, 4).isEqualTo({40, 3}));
  const auto [from, to] = draggedRange(net);
  EXPECT_NEAR(from, 20.0, 1e-9);
  EXPECT_NEAR(to, 40.0, 1e-9);

  net.setNumberShaftVisible(true);
  net.setPrefixMap({{RvDbVertex::kNumberCorner, u"У"}});
  net.changeTypeVertex(1, RvDbVertex::kConnector)->setTypeVertexNumber(RvDbVertex::kNumberCorner);
  const AcGeVector3d before = net.vertex(1)->vectorInscription();
  // Nine plan grips, then the vertex's inscription grip.
  ASSERT_EQ(moveGrips(net, {9}, AcGeVector3d(1, 2, 0)), Acad::eOk);
  EXPECT_TRUE(net.vertex(1)->vectorInscription().isEqualTo(before + AcGeVector3d(1, 2, 0)));
  EXPECT_TRUE(planAt(net, 1).isEqualTo({10, 0}));
  const auto [first, last] = draggedRange(net);
  EXPECT_NEAR(first, 0.0, 1e-9);
  EXPECT_NEAR(last, 20.0, 1e-9);
}

TEST_F(NetworkGripTest, AnOffsetThatIsNoVectorMovesNothing) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(moveGrips(net, {0}, AcGeVector3d(nan, 0, 0)), Acad::eInvalidInput);
  EXPECT_EQ(moveGrips(net, {2}, AcGeVector3d(0, std::numeric_limits<double>::infinity(), 0)), Acad::eInvalidInput);
  EXPECT_TRUE(planAt(net, 0).isEqualTo({0, 0}));
  EXPECT_TRUE(planAt(net, 1).isEqualTo({10, 0}));
}

}  // namespace netgripmove
