// The grips of a pipe network: the grip list in its order on hosts with and without line middles, a
// closed network, the chamber's middle, a blocked network, a grip edit through the host's callbacks
// with the picture after the release, the right-click handler, the object snaps after a move and the
// casing check.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "NetworkGripSupport.h"
#include "RvDbCase.h"
#include "RvDbShaftKinds.h"
#include "RvKernelTypes.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvgripedit.h"

namespace netgrip {

using netgriptest::GripList;
using netgriptest::NetworkGripTest;
using netgriptest::planAt;
using rvnttest::addVertices;

// (0,0)-(10,0)-(20,0)-(30,0) falling from 100 by 1 a segment, the middle segment a half circle below
// its chord; inscriptions at 0.5 and 2.5, a break from 2.2 to 2.6, and at the last vertex a connector
// with the inscription "У1" 2 to its right.
void fillOrderedNetwork(RvDbNet& net) {
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  net.setBulgeAt(1, 1.0);
  netgriptest::setElevations(net, {{100, 99}, {99, 98}, {98, 97}});
  AcGeDoubleArray inscriptions;
  inscriptions.append(0.5);
  inscriptions.append(2.5);
  net.setInscriptions(inscriptions);
  ASSERT_EQ(net.addBreakOfNet(2.2, 2.6), 1);
  net.setNumberShaftVisible(true);
  net.setPrefixMap({{RvDbVertex::kNumberCorner, u"У1"}});
  net.changeTypeVertex(3, RvDbVertex::kConnector)->setTypeVertexNumber(RvDbVertex::kNumberCorner);
}

struct ExpectedGrip {
  int kind;
  AcGePoint3d at;
  int ownerKind;
  int ownerId;
  AcGeVector2d direction;  // compared as a unit vector
};

void expectGrips(const GripList& grips, const std::vector<ExpectedGrip>& expected) {
  ASSERT_EQ(grips.status, Acad::eOk);
  ASSERT_EQ(grips.size(), static_cast<int>(expected.size()));
  for (int i = 0; i < grips.size(); ++i) {
    SCOPED_TRACE(i);
    const ExpectedGrip& e = expected[static_cast<size_t>(i)];
    EXPECT_EQ(grips.kinds[i], e.kind);
    EXPECT_NEAR(grips.points[i].distanceTo(e.at), 0.0, 1e-9)
        << grips.points[i].x << " " << grips.points[i].y << " " << grips.points[i].z;
    EXPECT_EQ(grips.ownerKinds[i], e.ownerKind);
    EXPECT_EQ(grips.ownerIds[i], e.ownerId);
    EXPECT_TRUE(grips.directions[i].normal().isEqualTo(e.direction))
        << grips.directions[i].x << " " << grips.directions[i].y;
  }
}

// Hosts before 18.1 have no middles on straight segments; an arc's middle is always there.
TEST_F(NetworkGripTest, TheGripListComesInItsOrderWithLineMiddlesByHostRelease) {
  RvDbNet net;
  fillOrderedNetwork(net);
  const AcGeVector2d x = AcGeVector2d::kXAxis, back(-1, 0);
  const ExpectedGrip v0{RvOb::kGripVertex, {0, 0, 100}, 1, 0, x}, v1{RvOb::kGripVertex, {10, 0, 99}, 1, 1, x},
      arc{RvOb::kGripArcMiddle, {15, -5, 98.5}, 0, 0, x}, v2{RvOb::kGripVertex, {20, 0, 98}, 1, 2, x},
      v3{RvOb::kGripVertex, {30, 0, 97}, 1, 3, x};
  const std::vector<ExpectedGrip> rest = {
      {RvOb::kGripMiddle, {5, 0, 99.5}, 0, 0, back}, {RvOb::kGripMiddle, {25, 0, 97.5}, 0, 0, back},
      {RvOb::kGripMiddle, {32, 0, 0}, 0, 0, x},      {RvOb::kGripEnd, {22, 0, 97.8}, 0, 0, back},
      {RvOb::kGripEnd, {26, 0, 97.4}, 0, 0, x},
  };
  rvSetHostVersionString(u"18.0");
  std::vector<ExpectedGrip> expected = {v0, v1, arc, v2, v3};
  expected.insert(expected.end(), rest.begin(), rest.end());
  expectGrips(GripList(net), expected);
  // The moves count the grips alike: grip 1 is vertex 1, grip 5 the first inscription.
  ASSERT_EQ(netgriptest::moveGrips(net, {1, 5}, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_TRUE(planAt(net, 1).isEqualTo({10, 1}));
  EXPECT_TRUE(planAt(net, 0).isEqualTo({0, 0}));
  EXPECT_NEAR(net.inscription(0), 0.5, 1e-9);  // projected onto the network as it was before the move
  ASSERT_EQ(netgriptest::moveGrips(net, {1}, AcGeVector3d(0, -1, 0)), Acad::eOk);

  rvSetHostVersionString(u"18.1");
  expected = {v0, {RvOb::kGripLineMiddle, {5, 0, 99.5}, 0, 0, x},  v1, arc,
              v2, {RvOb::kGripLineMiddle, {25, 0, 97.5}, 0, 0, x}, v3};
  expected.insert(expected.end(), rest.begin(), rest.end());
  expectGrips(GripList(net), expected);
}

// A structure whose pipes leave at a circle about its vertex.
class CircleChamber : public RvDbChamber {
public:
  CircleChamber(RvDbNet* owner, double radius) : RvDbChamber(owner), mRadius(radius) {}
  AcGePoint3d pointConnectSegment(int side) const override {
    AcGePoint3d at = coordinate3d();
    at.x += side == 0 ? -mRadius : mRadius;
    return at;
  }

private:
  double mRadius;
};

// Along X only, a well and a chamber of radius 2 at the inner vertex: the middle after a well is that of
// the piece inside it, the one after a chamber that of the pipe beyond its outline; the structure's grip
// stands at its bottom.
TEST_F(NetworkGripTest, TheMiddleAfterAStructureFollowsItsKind) {
  for (bool chamber : {false, true}) {
    SCOPED_TRACE(chamber);
    RvDbNet net;
    addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
    netgriptest::setElevations(net, {{100, 98.5}, {99, 98}});
    struct Access : RvDbNet {
      static void put(RvDbNet& target, std::unique_ptr<RvDbVertex> made) {
        (target.*(&Access::replaceVertex))(1, std::move(made));
      }
    };
    if (chamber) {
      Access::put(net, std::make_unique<CircleChamber>(&net, 2.0));
    } else {
      rvnttest::putTestShaft(net, 1, 2.0);
    }
    const GripList grips(net);
    ASSERT_GE(grips.size(), 5);
    // The lower pipe at the structure, not the leaving one the 3D form has there.
    EXPECT_TRUE(grips.points[2].isEqualTo(AcGePoint3d(10, 0, 98.5)));
    EXPECT_EQ(grips.kinds[3], RvOb::kGripLineMiddle);
    EXPECT_NEAR(grips.points[3].x, chamber ? 16.0 : 11.0, 1e-9);
    EXPECT_TRUE(grips.points[4].isEqualTo(AcGePoint3d(20, 0, 98)));
  }
}

// An arc leaving a well has one middle, on its pipe beyond the well's outline, though the 3D form runs
// straight inside the well first: the grip list keeps step with the plan's grips, and vertex 1 stays
// grip 2.
TEST_F(NetworkGripTest, AnArcLeavingAWellHasOneMiddle) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.setBulgeAt(0, 0.5);
  rvnttest::putTestShaft(net, 0, 2.0);
  const GripList grips(net);
  ASSERT_GE(grips.size(), 5);
  const int kinds[] = {RvOb::kGripVertex, RvOb::kGripArcMiddle, RvOb::kGripVertex, RvOb::kGripLineMiddle,
                       RvOb::kGripVertex};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(grips.kinds[i], kinds[i]) << i;
  EXPECT_TRUE(grips.points[2].isEqualTo(AcGePoint3d(10, 0, 0)));
  ASSERT_EQ(netgriptest::moveGrips(net, {2}, AcGeVector3d(0, 2, 0)), Acad::eOk);
  EXPECT_TRUE(planAt(net, 1).isEqualTo({10, 2}));
  EXPECT_TRUE(planAt(net, 0).isEqualTo({0, 0}));
}

// A closed square: the closing vertex has no grip, and moving the first vertex takes it along; moving
// the closing segment's middle takes both its ends, the closing vertex with the first.
TEST_F(NetworkGripTest, AClosedNetworkHasNoGripForItsClosingVertex) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  net.setClosed(true);
  const GripList grips(net);
  ASSERT_EQ(grips.size(), 6);  // three vertices and three middles
  EXPECT_EQ(grips.kinds[5], RvOb::kGripLineMiddle);
  EXPECT_TRUE(grips.points[5].isEqualTo(AcGePoint3d(5, 5, 0)));

  ASSERT_EQ(netgriptest::moveGrips(net, {0}, AcGeVector3d(1, 1, 0)), Acad::eOk);
  EXPECT_TRUE(planAt(net, 0).isEqualTo({1, 1}));
  EXPECT_TRUE(planAt(net, 3).isEqualTo({1, 1}));
  EXPECT_TRUE(planAt(net, 1).isEqualTo({10, 0}));

  ASSERT_EQ(netgriptest::moveGrips(net, {5}, AcGeVector3d(-1, 0, 0)), Acad::eOk);
  EXPECT_TRUE(planAt(net, 2).isEqualTo({9, 10}));
  EXPECT_TRUE(planAt(net, 3).isEqualTo({0, 1}));
  EXPECT_TRUE(planAt(net, 0).isEqualTo({0, 1}));
  EXPECT_TRUE(planAt(net, 1).isEqualTo({10, 0}));
}

TEST_F(NetworkGripTest, ABlockedNetworkOffersNoGrips) {
  auto* net = new RvDbNet;
  addVertices(*net, {{0, 0}, {10, 0}});
  net->setBlocked(true);
  const AcDbObjectId id = rvnttest::appendNet(db, net);
  RvGripEdit edit(id);
  EXPECT_EQ(edit.select(), Acad::eOnLockedLayer);
  EXPECT_EQ(static_cast<int>(Acad::eOnLockedLayer), 87);
  EXPECT_TRUE(edit.grips().isEmpty());
}

// The pixel points of every polyline of the picture.
std::vector<std::vector<std::pair<double, double>>> svgPolylines(const std::string& svg) {
  std::vector<std::vector<std::pair<double, double>>> lines;
  const std::regex polyline(R"re(<polyline points="([^"]*)")re");
  const std::regex point(R"re(([-0-9.e]+),([-0-9.e]+))re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline); it != std::sregex_iterator(); ++it) {
    const std::string text = (*it)[1];
    std::vector<std::pair<double, double>> line;
    for (auto p = std::sregex_iterator(text.begin(), text.end(), point); p != std::sregex_iterator(); ++p)
      line.emplace_back(std::stod((*p)[1]), std::stod((*p)[2]));
    lines.push_back(line);
  }
  return lines;
}

// The distinct heights (pixels, 0.01 apart) of the picture's polyline points.
std::set<long> svgHeights(const std::string& svg) {
  std::set<long> heights;
  for (const auto& line : svgPolylines(svg))
    for (const auto& [px, py] : line) heights.insert(std::lround(py * 100.0));
  return heights;
}

std::string modelSpacePicture(AcDbDatabase& db) {
  RvGiDisplayList list;
  EXPECT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  RvGiSvgOptions options;
  options.pixelsPerUnit = 10.0;
  return rvgiToSvg(list, options);
}

int callsOf(const RvGripEdit& edit, RvGripEditCall::Kind kind) {
  int count = 0;
  for (const RvGripEditCall& call : edit.log()) count += call.kind == kind ? 1 : 0;
  return count;
}

// Hover, hot, drag and release of vertex 1 of (0,0)-(10,0)-(20,0), drawn by the recording context: the
// grips draw their own glyphs, the hot grip shows its dimensions, the drag moves a copy, and the
// picture after the release has the vertex 5 units (50 pixels) above the ends.
TEST_F(NetworkGripTest, AScriptedGripEditMovesTheVertexInThePicture) {
  auto* made = new RvDbNet;
  addVertices(*made, {{0, 0}, {10, 0}, {20, 0}});
  made->setUniqueName(u"K1");
  const AcDbObjectId id = rvnttest::appendNet(db, made);
  EXPECT_EQ(svgHeights(modelSpacePicture(db)).size(), 1u);

  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 5);
  EXPECT_EQ(callsOf(edit, RvGripEditCall::kDefaultDraw), 0);
  EXPECT_EQ(callsOf(edit, RvGripEditCall::kWorldDraw), 5);
  const auto* info = static_cast<const RvNtGripInfo*>(edit.grips()[2]->appData());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->ownerKind, RvDbNet::kGripOwnerVertex);
  EXPECT_EQ(info->vertexIndex, 1);
  EXPECT_EQ(info->gripIndex, 2);

  ASSERT_EQ(edit.hover(2), Acad::eOk);
  EXPECT_EQ(edit.dimensions().length(), 4);
  ASSERT_EQ(edit.hot(2), AcDbGripOperations::eOk);
  ASSERT_EQ(edit.dimensions().length(), 4);
  ASSERT_EQ(edit.drag(AcGePoint3d(10, 5, 0)), Acad::eOk);
  EXPECT_FALSE(edit.dragPicture().primitives().empty());
  {
    // The drag moved a copy only.
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForRead);
    ASSERT_EQ(net.openStatus(), Acad::eOk);
    EXPECT_TRUE(planAt(*net, 1).isEqualTo({10, 0}));
  }
  ASSERT_EQ(edit.release(AcGePoint3d(10, 5, 0)), Acad::eOk);
  EXPECT_EQ(RvDbNet::m_strCurrentNet, CString(u"K1"));
  {
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForRead);
    ASSERT_EQ(net.openStatus(), Acad::eOk);
    EXPECT_TRUE(planAt(*net, 1).isEqualTo({10, 5}));
  }
  const std::set<long> heights = svgHeights(modelSpacePicture(db));
  ASSERT_EQ(heights.size(), 2u);
  EXPECT_EQ(*heights.rbegin() - *heights.begin(), 5000);
  // The grips are offered again at the moved vertex.
  ASSERT_EQ(edit.grips().length(), 5);
  EXPECT_TRUE(edit.grips()[2]->gripPoint().isEqualTo(AcGePoint3d(10, 5, 0)));
}

AcDbGripOperations::ReturnValue countingRightClick(AcDbGripDataPtrArray&, const AcDbObjectId&, const ACHAR*& menu,
                                                   ContextMenuItemIndexPtr&) {
  menu = u"ВЕРШИНА";
  return AcDbGripOperations::eOk;
}

// Only vertex grips carry the handler the command modules install, and without it none do.
TEST_F(NetworkGripTest, VertexGripsCarryTheRightClickHandler) {
  auto* made = new RvDbNet;
  addVertices(*made, {{0, 0}, {10, 0}});
  AcGeDoubleArray inscriptions;
  inscriptions.append(0.5);
  made->setInscriptions(inscriptions);
  const AcDbObjectId id = rvnttest::appendNet(db, made);
  rvntSetRtClkHandler(countingRightClick);
  RvGripEdit edit(id);
  ASSERT_EQ(edit.select(), Acad::eOk);
  ASSERT_EQ(edit.grips().length(), 4);  // two vertices, the middle, the inscription
  for (int i = 0; i < 4; ++i) {
    const bool vertexGrip = i == 0 || i == 2;
    EXPECT_EQ(edit.grips()[i]->rtClk() != nullptr, vertexGrip) << i;
    EXPECT_EQ(edit.grips()[i]->bitFlags() & 0x800u, 0u);
  }
  ASSERT_EQ(edit.hot(2), AcDbGripOperations::eOk);
  EXPECT_EQ(edit.rightClick(), AcDbGripOperations::eOk);
  EXPECT_EQ(edit.menuName(), u"ВЕРШИНА");
  edit.end();
  rvntSetRtClkHandler(nullptr);
  ASSERT_EQ(edit.select(), Acad::eOk);
  EXPECT_EQ(edit.grips()[0]->rtClk(), nullptr);
}

int snapCount(const RvDbNet& net) {
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  EXPECT_EQ(net.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(12, 1, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, ids),
            Acad::eOk);
  return snaps.length();
}

// The snaps of the piece under the pick point: its two ends; none after a grip move until the network
// is drawn again outside a drag.
TEST_F(NetworkGripTest, SnapsWaitForTheNextDrawingThatIsNoDrag) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  ASSERT_EQ(net.getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(12, 1, 0), AcGePoint3d(), AcGeMatrix3d(), snaps, ids),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 2);
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(10, 0, 0)) || snaps[1].isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(snaps[0].isEqualTo(AcGePoint3d(20, 0, 0)) || snaps[1].isEqualTo(AcGePoint3d(20, 0, 0)));

  ASSERT_EQ(netgriptest::moveGrips(net, {4}, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(snapCount(net), 0);
  RvGiDisplayList list;
  RvGiRecordingOptions dragging;
  dragging.dragging = true;
  {
    RvGiRecordingContext context(list, dragging);
    context.draw(&net);
  }
  EXPECT_EQ(snapCount(net), 0);
  {
    RvGiRecordingContext context(list);
    context.draw(&net);
  }
  EXPECT_EQ(snapCount(net), 2);
  EXPECT_EQ(net.getActiveGripBounds(AcDbIntArray()), 1);
}

// A casing past its segment's end after an edit is put back inside it.
TEST_F(NetworkGripTest, TheCasingCheckKeepsCasingsOnTheirSegment) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {10, 6}});
  const struct {
    double start, end;
    double checkedStart, checkedEnd;
  } cases[] = {{15, 18, 1e-10, 10 - 1e-10}, {2, 12, 2, 10 - 1e-10}, {2, 8, 2, 8}, {11, 9, 1e-10, 9}};
  for (const auto& c : cases) {
    auto* casing = new RvDbCase(net.segmentInfo(0));
    casing->setStartDist(c.start);
    casing->setEndDist(c.end);
    net.segmentInfo(0)->addCase(casing);
  }
  auto* second = new RvDbCase(net.segmentInfo(1));
  second->setStartDist(7);
  net.segmentInfo(1)->addCase(second);
  net.verifyCases();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(net.segmentInfo(0)->getCase(i)->startDist(), cases[i].checkedStart);
    EXPECT_EQ(net.segmentInfo(0)->getCase(i)->endDist(), cases[i].checkedEnd);
  }
  EXPECT_EQ(second->startDist(), 1e-10);
}

// Casing distances are plan distances: a segment's plan length bounds them, not its length in space. The
// first segment rises 10 over 10 in plan (14.14 in space); the second is a half circle over the chord
// of 10 (5 pi = 15.708 in plan).
TEST_F(NetworkGripTest, TheCasingCheckMeasuresTheSegmentsInPlan) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.setBulgeAt(1, 1.0);
  net.setZInVertex(0, 0.0);
  net.setZInVertex(1, 10.0);
  net.setZInVertex(2, 10.0);
  const double arc = 5.0 * std::numbers::pi;
  const struct {
    int segment;
    double start, end;
    double checkedStart, checkedEnd;
  } cases[] = {
      {0, 12, 13, 1e-10, 10 - 1e-10}, {0, 2, 11, 2, 10 - 1e-10},       {0, 2, 9, 2, 9}, {1, 11, 14, 11, 14},
      {1, 2, 16, 2, arc - 1e-10},     {1, 16, 17, 1e-10, arc - 1e-10},
  };
  std::vector<RvDbCase*> casings;
  for (const auto& c : cases) {
    auto* casing = new RvDbCase(net.segmentInfo(c.segment));
    casing->setStartDist(c.start);
    casing->setEndDist(c.end);
    net.segmentInfo(c.segment)->addCase(casing);
    casings.push_back(casing);
  }
  net.verifyCases();
  for (size_t i = 0; i < casings.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(casings[i]->startDist(), cases[i].checkedStart);
    EXPECT_DOUBLE_EQ(casings[i]->endDist(), cases[i].checkedEnd);
  }
}

}  // namespace netgrip
