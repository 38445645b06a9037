// The vertex chain of a pipe network: insertions and removals keep the vertex and segment lists, the
// annotations and the connections in step; kinds change in place; ids are never handed out twice.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"

namespace {

using rvnttest::addVertices;

// Five vertices along the X axis, 10 apart, ids 0 to 4.
void straightChain(RvDbNet& net) { addVertices(net, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}); }

// One vertex object per plan vertex, numVerts - 1 records (none for fewer than two vertices).
void expectListsInStep(const RvDbNet& net) {
  const int n = net.numVerts();
  for (int i = 0; i < n; ++i) EXPECT_NE(net.vertex(i), nullptr) << i;
  EXPECT_EQ(net.vertex(n), nullptr);
  EXPECT_EQ(net.numSegments(), n >= 2 ? n - 1 : 0);
  for (int k = 0; k + 1 < n; ++k) EXPECT_NE(net.segmentInfo(k), nullptr) << k;
  EXPECT_EQ(net.segmentInfo(n - 1), nullptr);
}

class NetworkChain : public rvnttest::PipingDrawingTest {};

TEST_F(NetworkChain, InsertionInsideCopiesTheSplitSegmentAndAtTheEndsMakesFreshRecords) {
  RvDbNet net;
  straightChain(net);
  net.segmentInfo(1)->setTypePipe(u"Сталь");
  net.segmentInfo(1)->setPipeDiam(0.4);
  net.segmentInfo(1)->setZInStartOfSegment(101.0);
  ASSERT_NE(net.addVertexAt(2, AcGePoint2d(15, 0), RvDbVertex::kVertex, 50), nullptr);
  expectListsInStep(net);
  // Both halves of the split segment 1 carry its data.
  for (int k : {1, 2}) {
    EXPECT_EQ(net.segmentInfo(k)->typePipe(), u"Сталь") << k;
    EXPECT_DOUBLE_EQ(net.segmentInfo(k)->pipeDiam(), 0.4) << k;
    EXPECT_DOUBLE_EQ(net.segmentInfo(k)->zInStartOfSegment(), 101.0) << k;
  }
  // New end segments start fresh.
  ASSERT_NE(net.addVertexAt(0, AcGePoint2d(-10, 0), RvDbVertex::kVertex, 51), nullptr);
  ASSERT_NE(net.addVertexAt(net.numVerts(), AcGePoint3d(50, 0, 7), RvDbVertex::kShaft, 52), nullptr);
  expectListsInStep(net);
  EXPECT_TRUE(net.segmentInfo(0)->typePipe().IsEmpty());
  EXPECT_TRUE(net.segmentInfo(net.numSegments() - 1)->typePipe().IsEmpty());
  EXPECT_EQ(net.vertex(net.numVerts() - 1)->typeVertex(), RvDbVertex::kShaft);
  int id = -1;
  ASSERT_TRUE(net.getVertexId(3, id));
  EXPECT_EQ(id, 50);
  AcGePoint2d p;
  ASSERT_TRUE(net.getPointAt(3, p));
  EXPECT_EQ(p, AcGePoint2d(15, 0));
}

TEST_F(NetworkChain, InsertionsOutsideTheChainAreRefused) {
  RvDbNet net;
  straightChain(net);
  EXPECT_EQ(net.addVertexAt(-1, AcGePoint2d(0, 5), RvDbVertex::kVertex, 60), nullptr);
  EXPECT_EQ(net.addVertexAt(6, AcGePoint2d(0, 5), RvDbVertex::kVertex, 60), nullptr);
  ASSERT_TRUE(net.connect(0, CString(u"Другая"), 3));
  ASSERT_TRUE(net.connect(1, CString(u"Третья"), 4));
  EXPECT_EQ(net.addVertexAt(0, AcGePoint2d(-10, 0), RvDbVertex::kVertex, 60), nullptr);
  EXPECT_EQ(net.addVertexAt(5, AcGePoint2d(50, 0), RvDbVertex::kVertex, 60), nullptr);
  EXPECT_NE(net.addVertexAt(1, AcGePoint2d(5, 0), RvDbVertex::kVertex, 60), nullptr);
  EXPECT_EQ(net.numVerts(), 6);
}

// An inscription at 2.5 and a break (2.2, 2.8) on segment 2: a vertex inserted before that segment moves
// them on by one; one inserted after leaves them.
TEST_F(NetworkChain, InscriptionsAndBreaksMoveWithInsertedVertices) {
  const struct {
    int index;
    double inscription, breakFrom, breakTo;
  } cases[] = {{1, 3.5, 3.2, 3.8}, {2, 3.5, 3.2, 3.8}, {3, 2.5, 2.2, 2.8}, {0, 3.5, 3.2, 3.8}, {5, 2.5, 2.2, 2.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    RvDbNet net;
    straightChain(net);
    AcGeDoubleArray inscriptions;
    inscriptions.append(2.5);
    net.setInscriptions(inscriptions);
    ASSERT_TRUE(net.addBreakOfNet(2.2, 2.8));
    ASSERT_NE(net.addVertexAt(c.index, AcGePoint2d(10.0 * c.index - 5.0, 3.0), RvDbVertex::kVertex, 70), nullptr);
    ASSERT_EQ(net.numberInscriptions(), 1);
    EXPECT_DOUBLE_EQ(net.inscription(0), c.inscription);
    double from = 0.0, to = 0.0;
    ASSERT_TRUE(net.getBreakOfNet(0, from, to));
    EXPECT_DOUBLE_EQ(from, c.breakFrom);
    EXPECT_DOUBLE_EQ(to, c.breakTo);
  }
}

// The same annotations go with vertex 2 or 3 (the ends of their segment) and move back by one when a
// vertex before them goes.
TEST_F(NetworkChain, InscriptionsAndBreaksGoWithTheVerticesOfTheirSegment) {
  const struct {
    int index;
    bool kept;
    double inscription, breakFrom, breakTo;
  } cases[] = {{0, true, 1.5, 1.2, 1.8},
               {1, true, 1.5, 1.2, 1.8},
               {2, false, 0, 0, 0},
               {3, false, 0, 0, 0},
               {4, true, 2.5, 2.2, 2.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    RvDbNet net;
    straightChain(net);
    AcGeDoubleArray inscriptions;
    inscriptions.append(2.5);
    net.setInscriptions(inscriptions);
    ASSERT_TRUE(net.addBreakOfNet(2.2, 2.8));
    ASSERT_TRUE(net.removeVertexAt(c.index));
    expectListsInStep(net);
    ASSERT_EQ(net.numberInscriptions(), c.kept ? 1 : 0);
    ASSERT_EQ(net.numBreakOfNet(), c.kept ? 1 : 0);
    if (!c.kept) continue;
    EXPECT_DOUBLE_EQ(net.inscription(0), c.inscription);
    double from = 0.0, to = 0.0;
    ASSERT_TRUE(net.getBreakOfNet(0, from, to));
    EXPECT_DOUBLE_EQ(from, c.breakFrom);
    EXPECT_DOUBLE_EQ(to, c.breakTo);
  }
}

TEST_F(NetworkChain, RemovingAnInnerVertexKeepsTheNextSegmentsDataAndTheEarlierStartElevation) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  RvDbSegmentInfo* first = net.segmentInfo(0);
  first->setPipeName(u"А");
  first->setZInStartOfSegment(100.0);
  first->setZInEndOfSegment(99.0);
  RvDbSegmentInfo* second = net.segmentInfo(1);
  second->setPipeName(u"Б");
  second->setPipeDiam(0.3);
  second->setZInStartOfSegment(98.0);
  second->setZInEndOfSegment(97.0);
  ASSERT_TRUE(net.removeVertexAt(1));
  expectListsInStep(net);
  EXPECT_EQ(net.segmentInfo(0), second);
  EXPECT_EQ(second->pipeName(), u"Б");
  EXPECT_DOUBLE_EQ(second->pipeDiam(), 0.3);
  EXPECT_DOUBLE_EQ(second->zInStartOfSegment(), 100.0);
  EXPECT_DOUBLE_EQ(second->zInEndOfSegment(), 97.0);
}

TEST_F(NetworkChain, RemovingAConnectedEndClearsItsConnection) {
  for (int atEnd : {0, 1}) {
    SCOPED_TRACE(atEnd);
    RvDbNet net;
    straightChain(net);
    ASSERT_TRUE(net.connect(atEnd, CString(u"Другая"), 7));
    ASSERT_TRUE(net.removeVertexAt(atEnd ? 4 : 0));
    EXPECT_FALSE(net.isConnected(atEnd));
    EXPECT_FALSE(net.vertex(atEnd ? 3 : 0)->isVirtualMode());
    // Inner removals leave the connections alone.
    ASSERT_TRUE(net.connect(atEnd, CString(u"Другая"), 7));
    ASSERT_TRUE(net.removeVertexAt(1));
    EXPECT_TRUE(net.isConnected(atEnd));
  }
}

TEST_F(NetworkChain, RemovalsDownToNothingAndOutsideTheChain) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  EXPECT_FALSE(net.removeVertexAt(2));
  EXPECT_FALSE(net.removeVertexAt(-1));
  ASSERT_TRUE(net.removeVertexAt(1));
  expectListsInStep(net);
  ASSERT_TRUE(net.removeVertexAt(0));
  EXPECT_EQ(net.numVerts(), 0);
  expectListsInStep(net);
}

TEST_F(NetworkChain, ChangingTheKindKeepsTheIdAndTheVertexData) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}}, 5);
  RvDbVertex* old = net.vertex(1);
  old->setZRedTop(120.5);
  old->setPrefix(u"К-");
  old->setDepthUnderPipe(0.3);
  old->setColorIndex(3);
  old->setVertexNumber(12);
  RvDbVertex* made = net.changeTypeVertex(1, RvDbVertex::kChamber);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(net.vertex(1), made);
  EXPECT_EQ(made->typeVertex(), RvDbVertex::kChamber);
  EXPECT_EQ(made->id(), 6);
  EXPECT_DOUBLE_EQ(made->zRedTop(), 120.5);
  EXPECT_EQ(made->prefix(), u"К-");
  EXPECT_DOUBLE_EQ(made->depthUnderPipe(), 0.3);
  EXPECT_EQ(made->getColorIndex(), 3);
  EXPECT_EQ(made->vertexNumber(), 12);
  AcGePoint2d p;
  ASSERT_TRUE(net.getPointAt(1, p));
  EXPECT_EQ(p, AcGePoint2d(10, 0));
  EXPECT_EQ(made->ownerNet(), &net);
  // The same kind, or no vertex, changes nothing.
  EXPECT_EQ(net.changeTypeVertex(1, RvDbVertex::kChamber), nullptr);
  EXPECT_EQ(net.changeTypeVertex(3, RvDbVertex::kShaft), nullptr);
  EXPECT_EQ(net.vertex(1), made);
}

TEST_F(NetworkChain, WellsTakeTheNetworksDrawnSizes) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 20);
  net.setDrawShaftDiamDefault(1.5);
  net.setDrawChamberSizeDefault(3.0, 1.2);
  RvDbShaft* well = net.addShaft(1, RvDbVertex::kShaft);
  ASSERT_NE(well, nullptr);
  EXPECT_DOUBLE_EQ(well->drawShaftDiameter(), 1.5);
  double length = 0.0, width = 0.0;
  well->getDrawChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 3.0);
  EXPECT_DOUBLE_EQ(width, 1.2);
  RvDbShaft* chamber = net.addShaft(3, RvDbVertex::kChamber);
  ASSERT_NE(chamber, nullptr);
  EXPECT_EQ(chamber->typeVertex(), RvDbVertex::kChamber);
  // Only plain vertices become wells, and only wells and chambers are made.
  EXPECT_EQ(net.addShaft(1, RvDbVertex::kChamber), nullptr);
  EXPECT_EQ(net.addShaft(2, RvDbVertex::kFireHydrant), nullptr);
  EXPECT_EQ(net.addShaft(9, RvDbVertex::kShaft), nullptr);
  // Wells are counted in vertex order.
  EXPECT_EQ(net.numShafts(), 2);
  EXPECT_EQ(net.shaft(0), well);
  EXPECT_EQ(net.shaft(1), chamber);
  EXPECT_EQ(net.shaft(2), nullptr);
  int k = 0, id = 0;
  ASSERT_TRUE(net.getShaftIndex(23, k));
  EXPECT_EQ(k, 1);
  EXPECT_FALSE(net.getShaftIndex(22, k));
  EXPECT_EQ(k, -1);
  ASSERT_TRUE(net.getShaftId(0, id));
  EXPECT_EQ(id, 21);
  EXPECT_FALSE(net.getShaftId(2, id));
  EXPECT_EQ(id, -1);
  ASSERT_TRUE(net.removeShaft(1));
  EXPECT_EQ(net.vertex(1)->typeVertex(), RvDbVertex::kVertex);
  EXPECT_FALSE(net.removeShaft(1));
  EXPECT_EQ(net.numShafts(), 1);
}

TEST_F(NetworkChain, IdsHandedOutPassEveryIdAddedSetOrRead) {
  rvnttest::VertexIdCounter counter(-1);
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}}, 7);
  EXPECT_EQ(rvnttest::VertexIdCounter::next(), 10);
  ASSERT_TRUE(net.setVertexId(0, 40));
  EXPECT_EQ(rvnttest::VertexIdCounter::next(), 41);
  // A vertex made with a new id takes the next one.
  std::unique_ptr<RvDbVertex> made(net.createVertex(RvDbVertex::kVertex, true));
  EXPECT_EQ(made->id(), 42);

  // Ids read from a drawing count too.
  const std::string record = rvnttest::recordBytes(net);
  rvnttest::VertexIdCounter fresh(-1);
  RvDbNet back;
  ASSERT_EQ(rvnttest::readRecord(back, record), Acad::eOk);
  EXPECT_EQ(rvnttest::VertexIdCounter::next(), 41);
}

TEST_F(NetworkChain, IdsAndIndexes) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}}, 30);
  int index = -1, id = -1;
  ASSERT_TRUE(net.getVertexIndex(31, index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(net.getVertexIndex(99, index));
  EXPECT_EQ(net.vertexById(32), net.vertex(2));
  EXPECT_EQ(net.vertexById(99), nullptr);
  EXPECT_FALSE(net.getVertexId(3, id));
  EXPECT_FALSE(net.setVertexId(-1, 5));
  // Two vertices with one id: the lower index is found.
  ASSERT_TRUE(net.setVertexId(2, 30));
  ASSERT_TRUE(net.getVertexIndex(30, index));
  EXPECT_EQ(index, 0);
}

TEST_F(NetworkChain, ElevationsAtVerticesAreStoredInBothNeighbouringRecords) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  double z = -1.0;
  EXPECT_FALSE(net.getZInVertex(3, z));
  EXPECT_DOUBLE_EQ(z, 0.0);
  ASSERT_TRUE(net.setZInVertex(1, 95.5));
  EXPECT_DOUBLE_EQ(net.segmentInfo(0)->zInEndOfSegment(), 95.5);
  EXPECT_DOUBLE_EQ(net.segmentInfo(1)->zInStartOfSegment(), 95.5);
  ASSERT_TRUE(net.getZInVertex(1, z));
  EXPECT_DOUBLE_EQ(z, 95.5);
  ASSERT_TRUE(net.setZInVertex(2, 94.0));
  EXPECT_DOUBLE_EQ(net.segmentInfo(1)->zInEndOfSegment(), 94.0);
  ASSERT_TRUE(net.getZInVertex(2, z));
  EXPECT_DOUBLE_EQ(z, 94.0);
  // Two stored elevations that differ: the one of the segment leaving, and the answer 0.
  net.segmentInfo(0)->setZInEndOfSegment(96.0);
  EXPECT_FALSE(net.getZInVertex(1, z));
  EXPECT_DOUBLE_EQ(z, 95.5);
  EXPECT_FALSE(net.setZInVertex(3, 1.0));
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  EXPECT_FALSE(lone.setZInVertex(0, 1.0));
}

TEST_F(NetworkChain, SegmentsAndBulges) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.setBulgeAt(1, 0.5);
  net.setBulgeAt(2, 0.7);  // no such segment
  EXPECT_DOUBLE_EQ(net.bulgeAt(1), 0.5);
  EXPECT_DOUBLE_EQ(net.bulgeAt(2), 0.0);
  EXPECT_DOUBLE_EQ(net.segmentInfo(1)->bulge(), 0.5);
  ASSERT_TRUE(net.segmentInfo(0)->setBulge(-0.25));
  EXPECT_DOUBLE_EQ(net.bulgeAt(0), -0.25);
  EXPECT_EQ(net.segmentIndex(net.segmentInfo(1)), 1);
  RvDbSegmentInfo stray(&net);
  EXPECT_EQ(net.segmentIndex(&stray), -1);
  EXPECT_FALSE(stray.setBulge(0.3));
  EXPECT_EQ(net.segment(1.5), net.segmentInfo(1));
  EXPECT_EQ(net.segment(2.0), net.segmentInfo(1));
  EXPECT_EQ(net.segment(2.5), nullptr);
  AcGePoint3d start, end;
  double bulge = 0.0;
  EXPECT_FALSE(net.getSegment(2, start, end, bulge));
  EXPECT_FALSE(net.getSegment(-1, start, end, bulge));
  net.setZInVertex(1, 50.0);
  ASSERT_TRUE(net.getSegment(1, start, end, bulge));
  EXPECT_EQ(start, AcGePoint3d(10, 0, 50));
  EXPECT_EQ(end, AcGePoint3d(20, 0, 0));
  EXPECT_DOUBLE_EQ(bulge, 0.5);
  net.setLinearNet();
  EXPECT_DOUBLE_EQ(net.bulgeAt(1), 0.0);
}

TEST_F(NetworkChain, BreaksLieWithinOneSegment) {
  RvDbNet net;
  straightChain(net);
  EXPECT_FALSE(net.addBreakOfNet(1.2, 2.1));
  EXPECT_FALSE(net.addBreakOfNet(1.8, 1.2));
  EXPECT_FALSE(net.addBreakOfNet(-0.1, 0.5));
  EXPECT_FALSE(net.addBreakOfNet(3.5, 4.5));
  EXPECT_TRUE(net.addBreakOfNet(1.2, 1.8));
  double from = 0.0, to = 0.0;
  EXPECT_FALSE(net.getBreakOfNet(1, from, to));
  EXPECT_EQ(from, -1.0);
  EXPECT_EQ(to, -1.0);
  EXPECT_TRUE(net.removeBreakOfNet(0));
  EXPECT_EQ(net.numBreakOfNet(), 0);
}

TEST_F(NetworkChain, ResetEmptiesTheNetworkAndSetsItsDrawingParametersBack) {
  RvDbNet net;
  straightChain(net);
  ASSERT_TRUE(net.connect(0, CString(u"Другая"), 1));
  net.setPipeLineWidth(2.0);
  net.setShaftLineWidth(1.0);
  net.setApproximateByArc(1.0);
  net.setDirection(false);
  ASSERT_TRUE(net.addBreakOfNet(1.2, 1.8));
  net.labelSet().labelAppend(AcDbObjectId::kNull);
  net.reset();
  EXPECT_EQ(net.numVerts(), 0);
  expectListsInStep(net);
  EXPECT_FALSE(net.isConnected(0));
  EXPECT_DOUBLE_EQ(net.pipeLineWidth(), 0.5);
  EXPECT_DOUBLE_EQ(net.shaftLineWidth(), 0.3);
  EXPECT_DOUBLE_EQ(net.approximateByArc(), 5.0);
  EXPECT_TRUE(net.direction());
  EXPECT_EQ(net.labelSet().labelCount(), 0);
  EXPECT_EQ(net.textStyle(), u"Standard");
  // Breaks stay.
  EXPECT_EQ(net.numBreakOfNet(), 1);
}

}  // namespace
