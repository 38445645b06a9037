// The connector's list of joined networks and the well's sizes, elevations, size grip and records.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "../PipingTestSupport.h"
#include "RvDbNodeScheme.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaftKinds.h"
#include "RvKernelTypes.h"
#include "rvobServices.h"

namespace {

using rvnttest::addVertices;

class ConnectorShaft : public rvnttest::PipingDrawingTest {};

TEST_F(ConnectorShaft, JoinsAreListedInOrderAndRemovedOneByOne) {
  RvDbNet net;
  RvDbConnector connector(&net);
  ASSERT_TRUE(connector.addJoinedNet(u"A", 5));
  ASSERT_TRUE(connector.addJoinedNet(u"B", 6));
  ASSERT_TRUE(connector.addJoinedNet(u"A", 5));
  EXPECT_EQ(connector.numJoinNet(), 3);
  int index = 7;
  EXPECT_FALSE(connector.getJoinIndex(u"A", 6, index));
  EXPECT_EQ(index, -1);
  EXPECT_FALSE(connector.getJoinIndex(u"a", 5, index));
  ASSERT_TRUE(connector.getJoinIndex(u"B", 6, index));
  EXPECT_EQ(index, 1);
  ASSERT_TRUE(connector.setJoinOffset(2, 1.5));
  EXPECT_FALSE(connector.setJoinOffset(3, 1.0));
  EXPECT_FALSE(connector.setJoinOffset(-1, 1.0));
  EXPECT_EQ(connector.joinOffset(3), 0.0);
  EXPECT_EQ(connector.joinOffset(-1), 0.0);
  // By name the first entry goes; the others keep their order and values.
  ASSERT_TRUE(connector.delJoinedNet(CString(u"A")));
  ASSERT_EQ(connector.numJoinNet(), 2);
  CString name;
  int id = 0;
  ASSERT_TRUE(connector.getJoinedNet(1, name, id));
  EXPECT_EQ(name, u"A");
  EXPECT_DOUBLE_EQ(connector.joinOffset(1), 1.5);
  EXPECT_FALSE(connector.delJoinedNet(CString(u"C")));
  EXPECT_FALSE(connector.getJoinedNet(2, name, id));
  // A joined copy takes no joins and reports none, but entries go by index.
  connector.setVirtualMode(true);
  EXPECT_FALSE(connector.addJoinedNet(u"D", 1));
  EXPECT_FALSE(connector.getJoinedNet(0, name, id));
  EXPECT_FALSE(connector.setJoinProjection(0, 1.0));
  EXPECT_FALSE(connector.delJoinedNet(CString(u"B")));
  EXPECT_TRUE(connector.delJoinedNet(0));
  EXPECT_EQ(connector.numJoinNet(), 1);
}

TEST_F(ConnectorShaft, ACopyKeepsTheJoinsWithoutTheirElevations) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  net.setZInVertex(1, 42.0);
  auto* source = static_cast<RvDbConnector*>(net.changeTypeVertex(1, RvDbVertex::kConnector));
  ASSERT_TRUE(source->addJoinedNet(u"A", 5));
  EXPECT_DOUBLE_EQ(source->elevationJoinSegment(0), 42.0);
  source->setJoinOffset(0, 0.5);
  source->setJoinProjection(0, 0.25);
  source->setOffsetSegment(1, 0.1);
  source->setProjectionSegment(0, 0.2);
  RvDbShaft copy(&net);
  ASSERT_EQ(copy.copyFrom(source), 1);
  ASSERT_EQ(copy.numJoinNet(), 1);
  EXPECT_DOUBLE_EQ(copy.joinOffset(0), 0.5);
  EXPECT_DOUBLE_EQ(copy.joinProjection(0), 0.25);
  EXPECT_DOUBLE_EQ(copy.elevationJoinSegment(0), 0.0);
  EXPECT_DOUBLE_EQ(copy.offsetSegment(1), 0.1);
  EXPECT_DOUBLE_EQ(copy.projectionSegment(0), 0.2);
  // A plain vertex has nothing of the connector to give.
  RvDbVertex plain(&net);
  ASSERT_EQ(copy.copyFrom(&plain), 1);
  EXPECT_EQ(copy.numJoinNet(), 1);
}

// The inscription (2, 0, 0) moves outward by half the growth of the drawn symbol: a diameter of 3 moves
// it by 1, a chamber 4 long (the larger side grows from 2 to 4) by 1 more.
TEST_F(ConnectorShaft, DrawnSizesMoveTheInscription) {
  RvDbNet net;
  RvDbShaft shaft(&net);
  EXPECT_DOUBLE_EQ(shaft.drawShaftDiameter(), 1.0);
  double length = 0.0, width = 0.0;
  shaft.getDrawChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 2.0);
  EXPECT_DOUBLE_EQ(width, 1.0);
  shaft.setDrawShaftDiameter(3.0);
  EXPECT_EQ(shaft.vectorInscription(), AcGeVector3d(3, 0, 0));
  shaft.setDrawChamberSize(4.0, 1.0);
  EXPECT_EQ(shaft.vectorInscription(), AcGeVector3d(4, 0, 0));
  shaft.setDrawShaftDiameter(-1.0);
  EXPECT_DOUBLE_EQ(shaft.drawShaftDiameter(), 3.0);
  shaft.setChamberSize(0.0, 5.0);
  shaft.getChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 2.0);
  EXPECT_DOUBLE_EQ(width, 2.0);
  shaft.setShaftDiameter(-0.5);
  EXPECT_DOUBLE_EQ(shaft.shaftDiameter(), 1.0);
  // An inscription on the vertex itself has nowhere to move.
  shaft.setVectorInscription(AcGeVector3d(0, 0, 0));
  shaft.setDrawShaftDiameter(5.0);
  EXPECT_EQ(shaft.vectorInscription(), AcGeVector3d(0, 0, 0));
  EXPECT_DOUBLE_EQ(shaft.drawShaftDiameter(), 5.0);
}

// Incoming pipe at 100.0, outgoing at 99.5, design ground 102.0: top 102.0, bottom 99.5; a tray at 99.0
// is the bottom, one at 99.8 is not.
TEST_F(ConnectorShaft, TopAndBottomOfAWell) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}, {20, 0}});
  net.segmentInfo(0)->setZInEndOfSegment(100.0);
  net.segmentInfo(1)->setZInStartOfSegment(99.5);
  RvDbShaft* well = net.addShaft(1, RvDbVertex::kShaft);
  well->setZRedTop(102.0);
  EXPECT_DOUBLE_EQ(well->zTop(), 102.0);
  EXPECT_DOUBLE_EQ(well->zBottom(), 99.5);
  well->setZLotka(99.0);
  EXPECT_DOUBLE_EQ(well->zBottom(), 99.0);
  EXPECT_DOUBLE_EQ(well->zLotka(), 99.0);
  well->setZLotka(99.8);
  EXPECT_DOUBLE_EQ(well->zBottom(), 99.5);
  well->undefineZLotka(0);
  EXPECT_FALSE(well->isZLotkaDefined());
  // Alone in its network the well stands on 1.0 (or its ground); outside it, on its ground.
  RvDbNet lone;
  addVertices(lone, {{0, 0}});
  RvDbShaft* alone = lone.addShaft(0, RvDbVertex::kShaft);
  alone->setZRedTop(0.5);
  EXPECT_DOUBLE_EQ(alone->zTop(), 1.0);
  EXPECT_DOUBLE_EQ(alone->zBottom(), 0.0);
  RvDbShaft stray(&net);
  stray.setZRedTop(7.0);
  EXPECT_DOUBLE_EQ(stray.zTop(), 7.0);
}

// The size grip stands on the drawn circle, half the drawn diameter times the output scale from the
// vertex: towards -X, or along a shown node scheme's main way.
TEST_F(ConnectorShaft, TheSizeGripStandsOnTheDrawnCircle) {
  ASSERT_TRUE(rvobSetOutputScale(2.0, &db));
  RvDbNet net;
  addVertices(net, {{10, 5}, {20, 5}}, 30);
  net.setZInVertex(0, 3.0);
  RvDbShaft* well = net.addShaft(0, RvDbVertex::kShaft);
  AcGePoint3dArray points;
  AcDbIntArray types, kinds, ids;
  AcGeVector2dArray directions;
  EXPECT_EQ(well->getGripPoints(points, &types, &directions, &kinds, &ids), 1);
  ASSERT_EQ(points.length(), 1);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(9, 5, 3)));
  EXPECT_EQ(types[0], RvOb::kGripSize);
  EXPECT_EQ(directions[0], AcGeVector2d::kXAxis);
  EXPECT_EQ(kinds[0], 2);
  EXPECT_EQ(ids[0], 30);
  well->nodeScheme()->setScheme(u"Узел");
  well->nodeScheme()->setVectorMainWay(AcGeVector2d(0, 4));
  points.setLogicalLength(0);
  well->getGripPoints(points, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(10, 6, 3)));
  // A node scheme the network does not show leaves the grip towards -X; a joined well has none.
  net.setViewNodeScheme(false);
  points.setLogicalLength(0);
  well->getGripPoints(points, nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(points[0].isEqualTo(AcGePoint3d(9, 5, 3)));
  well->setVirtualMode(true);
  points.setLogicalLength(0);
  EXPECT_EQ(well->getGripPoints(points, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(points.length(), 0);
  rvobSetOutputScale(1.0, &db);
}

// A kind change keeps what both kinds hold: a chamber made a well keeps the connector's and the well's
// data (the tray taken as the chamber's computed bottom, the shaft number not at all); a well made a
// plain vertex only the vertex's data.
TEST_F(ConnectorShaft, ChangingAChamberToAWellKeepsTheWellData) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  net.setZInVertex(1, 40.0);
  auto* chamber = static_cast<RvDbShaft*>(net.changeTypeVertex(1, RvDbVertex::kChamber));
  chamber->setShaftDiameter(1.5);
  chamber->setChamberSize(3.0, 2.5);
  chamber->setDrawShaftDiameter(1.25);
  chamber->setDrawChamberSize(2.5, 1.5);
  chamber->setTypeRing(u"КС-15");
  chamber->setMaterialRing(u"Бетон");
  chamber->setVectorAxis(AcGeVector2d(0, 1));
  chamber->setZLotka(41.0);
  chamber->setShaftNumber(12);
  chamber->addJoinedNet(u"Ветка", 3);
  chamber->setOffsetSegment(0, 0.2);
  chamber->setZRedTop(43.0);
  chamber->setColorIndex(4);
  chamber->setActionRadius(2.5);
  const AcGeVector3d inscription = chamber->vectorInscription();
  auto* well = static_cast<RvDbShaft*>(net.changeTypeVertex(1, RvDbVertex::kShaft));
  ASSERT_NE(well, nullptr);
  EXPECT_EQ(well->typeVertex(), RvDbVertex::kShaft);
  EXPECT_DOUBLE_EQ(well->shaftDiameter(), 1.5);
  double length = 0.0, width = 0.0;
  well->getChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 3.0);
  EXPECT_DOUBLE_EQ(width, 2.5);
  EXPECT_DOUBLE_EQ(well->drawShaftDiameter(), 1.25);
  well->getDrawChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 2.5);
  EXPECT_DOUBLE_EQ(width, 1.5);
  EXPECT_EQ(well->typeRing(), u"КС-15");
  EXPECT_EQ(well->materialRing(), u"Бетон");
  EXPECT_EQ(well->vectorAxis(), AcGeVector2d(0, 1));
  // The tray 41.0 lay above the pipe at 40.0: the well's tray is the chamber's bottom, 40.0.
  EXPECT_TRUE(well->isZLotkaDefined());
  EXPECT_DOUBLE_EQ(well->zLotka(), 40.0);
  EXPECT_EQ(well->shaftNumber(), 0);
  EXPECT_EQ(well->numJoinNet(), 1);
  EXPECT_DOUBLE_EQ(well->offsetSegment(0), 0.2);
  EXPECT_DOUBLE_EQ(well->zRedTop(), 43.0);
  // A plain vertex keeps only the vertex data: its record is a plain vertex's with those values.
  RvDbVertex* plain = net.changeTypeVertex(1, RvDbVertex::kVertex);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(typeid(*plain), typeid(RvDbVertex));
  EXPECT_EQ(plain->numJoinNet(), 0);
  EXPECT_DOUBLE_EQ(plain->zRedTop(), 43.0);
  EXPECT_EQ(plain->getColorIndex(), 4);
  EXPECT_DOUBLE_EQ(plain->actionRadius(), 2.5);
  EXPECT_EQ(plain->vectorInscription(), inscription);
  EXPECT_EQ(plain->storedTypeVertexNumber(), RvDbVertex::kNumberShaft);
  EXPECT_EQ(plain->typeVertexNumber(), RvDbVertex::kNumberNone);
  RvDbVertex expected(&net);
  expected.copyFrom(plain);
  expected.setId(plain->id());
  expected.setTypeVertexNumber(RvDbVertex::kNumberShaft);
  EXPECT_EQ(rvnttest::recordBytes(*plain), rvnttest::recordBytes(expected));
}

TEST_F(ConnectorShaft, TheWellRecordReadsBackItsFields) {
  RvDbNet net;
  RvDbChamber written(&net);
  written.setId(4);
  written.addJoinedNet(u"Ветка", 9);
  written.setJoinOffset(0, 0.75);
  written.setOffsetSegment(0, 0.3);
  written.setZLotka(88.5);
  written.setVectorAxis(AcGeVector2d(1, 1));
  written.setDrawShaftDiameter(2.0);
  written.setDrawChamberSize(3.0, 1.5);
  written.setMaterialRing(u"Ж/б");
  written.setTypeRing(u"КЦ-20");
  written.setShaftDiameter(2.0);
  written.setChamberSize(4.0, 3.0);
  const std::string bytes = rvnttest::recordBytes(written);
  RvDbChamber read(&net);
  ASSERT_EQ(rvnttest::readRecord(read, bytes), Acad::eOk);
  EXPECT_EQ(read.id(), 4);
  ASSERT_EQ(read.numJoinNet(), 1);
  EXPECT_DOUBLE_EQ(read.joinOffset(0), 0.75);
  EXPECT_DOUBLE_EQ(read.offsetSegment(0), 0.3);
  EXPECT_TRUE(read.isZLotkaDefined());
  EXPECT_DOUBLE_EQ(read.zBottom(), 0.0);  // the well is in no network: no pipes, the tray below them
  EXPECT_EQ(read.vectorAxis(), AcGeVector2d(1, 1));
  EXPECT_DOUBLE_EQ(read.drawShaftDiameter(), 2.0);
  EXPECT_EQ(read.typeRing(), u"КЦ-20");
  EXPECT_EQ(read.materialRing(), u"Ж/б");
  EXPECT_DOUBLE_EQ(read.shaftDiameter(), 2.0);
  double length = 0.0, width = 0.0;
  read.getChamberSize(length, width);
  EXPECT_DOUBLE_EQ(width, 3.0);
  read.getDrawChamberSize(length, width);
  EXPECT_DOUBLE_EQ(length, 3.0);
  EXPECT_EQ(rvnttest::recordBytes(read), bytes);
  EXPECT_EQ(read.versionRvDbConnector(), 1);
  EXPECT_EQ(read.versionRvDbShaft(), 1);
  // The five join lists go together: one cut short is refused.
  AcDbBinaryDwgFiler f;
  RvDbVertex(&net).dwgOutFields(&f);
  f.writeInt16(1);
  for (int i = 0; i < 4; ++i) f.writeDouble(0.0);
  f.writeInt32(2);
  f.writeString(u"A");
  f.writeString(u"B");
  f.writeInt32(1);  // one id for two names
  f.writeInt32(1);
  for (int list = 0; list < 3; ++list) {
    f.writeInt32(1);
    f.writeDouble(0.0);
  }
  RvDbConnector shortLists(&net);
  EXPECT_EQ(rvnttest::readRecord(shortLists, rvnttest::filedBytes(f)), Acad::eDwgObjectImproperlyRead);
  EXPECT_EQ(shortLists.numJoinNet(), 0);
}

}  // namespace
