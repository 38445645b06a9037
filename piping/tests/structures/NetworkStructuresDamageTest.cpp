// Damaged records of the structure kinds: every cut of a small valid record of the connector, the well,
// each well kind and the corner, dock, connection and fitting kinds, and of a network holding them all,
// is refused; every single-byte change is refused or
// read as the format allows, never crashing or hanging; what is taken draws, offers and moves its
// grips, answers its queries and files itself again. The valid records are the seeds of the fuzz
// target network_structures.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "../PipingTestSupport.h"
#include "RvDbConnectionKinds.h"
#include "RvDbCornerKinds.h"
#include "RvDbDock.h"
#include "RvDbLight.h"
#include "RvDbShaftKinds.h"
#include "StructureTestSupport.h"
#include "rvdamage.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;

// The seeds begin with the byte that tells the fuzz target what they hold: a kind code (below 23) for
// a structure record read at the middle vertex of a network, 'n' for a whole network.
constexpr char kStructuresNetworkSeed = 'n';
// The network record is the largest: every other byte of it is changed.
constexpr size_t kStructuresNetworkStride = 2;

constexpr RvDbVertex::TypeVertex kDamagedKinds[] = {RvDbVertex::kConnector,
                                                    RvDbVertex::kShaft,
                                                    RvDbVertex::kChamber,
                                                    RvDbVertex::kFireHydrant,
                                                    RvDbVertex::kStormCollector,
                                                    RvDbVertex::kHydroLock,
                                                    RvDbVertex::kWaterInlet,
                                                    RvDbVertex::kVertexConstruction,
                                                    RvDbVertex::kCompensatorVertex,
                                                    RvDbVertex::kFixedStay,
                                                    RvDbVertex::kSlideStay,
                                                    RvDbVertex::kCompensator,
                                                    RvDbVertex::kConnectorToBuliding,
                                                    RvDbVertex::kConnectorToConstruction,
                                                    RvDbVertex::kDock,
                                                    RvDbVertex::kLight,
                                                    RvDbVertex::kGasRegulator};

class NetworkStructuresDamage : public rvnttest::PipingDrawingTest {
protected:
  // Damaged ids must not leave the process-wide id counter behind them.
  rvnttest::VertexIdCounter counter{rvnttest::VertexIdCounter::value()};
};

// The receiving network: (0, 0), the structure at (10, 0), (20, 5), with the structure's id 2.
void damageNetwork(RvDbNet& net) {
  rvnttest::addVertices(net, {{0, 0}, {10, 0}, {20, 5}}, 1);
  net.setZInVertex(1, 30.0);
}

// A structure of the kind with its own fields set: a join, a tray, rings, an axis, its type, its
// symbol's sizes, its text.
std::string smallStructureRecord(RvDbNet& net, RvDbVertex::TypeVertex kind) {
  RvDbVertex* made = net.changeTypeVertex(1, kind);
  if (auto* connector = dynamic_cast<RvDbConnector*>(made)) {
    connector->addJoinedNet(u"В", 7);
    connector->setOffsetSegment(1, 0.25);
  }
  if (auto* well = dynamic_cast<RvDbShaft*>(made)) {
    well->setZLotka(29.0);
    well->setTypeRing(u"К");
    well->setVectorAxis(AcGeVector2d(0, 1));
  }
  if (auto* collector = dynamic_cast<RvDbStormCollector*>(made)) collector->setType(1);
  if (auto* inlet = dynamic_cast<RvDbWaterInlet*>(made)) inlet->setOffset(30);
  if (auto* stay = dynamic_cast<RvDbStay*>(made)) {
    stay->setTypeDrawing(3);
    stay->setDrawDiam(1.5);
  }
  if (auto* compensatorVertex = dynamic_cast<RvDbCompensatorVertex*>(made)) compensatorVertex->setCompensatorNumber(2);
  if (auto* construction = dynamic_cast<RvDbConnectorToConstruction*>(made)) construction->setDwgInscription(u"С");
  if (auto* building = dynamic_cast<RvDbConnectorToBuliding*>(made)) building->setDirectionConnector(0);
  if (auto* light = dynamic_cast<RvDbLight*>(made)) {
    light->setTypeLight(5);
    light->setIntersected(0);
  }
  if (auto* dock = dynamic_cast<RvDbDock*>(made)) {
    dock->setDockDrawSize(3.0, 1.5);
    dock->setVectorAxis(AcGeVector2d(0, 1));
    dock->setTypeStay(0);
  }
  return recordBytes(*made);
}

// What a structure taken from damaged bytes must bear: its drawings, grips and their editing, its hit
// test, connection points and elevations, and filing again.
void askStructure(RvDbVertex& taken) {
  rvstructtest::planOf(taken);
  rvstructtest::planOf(taken, true);
  rvstructtest::spaceOf(taken);
  const rvstructtest::Grips grips(taken);
  taken.moveGripPoint(rvstructtest::gripIndices({0, 1, 2}), AcGeVector3d(0.5, 0.5, 0.0));
  taken.isPointInside(AcGePoint2d(10.2, 0.1));
  taken.pointConnectSegment(0);
  taken.pointConnectSegment(1);
  taken.zTop();
  taken.zBottom(0);
  AcGePoint2dArray crossings;
  taken.getIntersectPoint(AcGePoint2d(0, 0), AcGePoint2d(10, 0), 0.0, crossings);
  recordBytes(taken);
}

TEST_F(NetworkStructuresDamage, EveryCutOrChangedStructureRecord) {
  for (RvDbVertex::TypeVertex kind : kDamagedKinds) {
    SCOPED_TRACE(kind);
    RvDbNet net;
    damageNetwork(net);
    const std::string valid = smallStructureRecord(net, kind);
    const std::string name = "kind-" + std::to_string(kind);
    rvdamage::writeSeed("network_structures", name.c_str(), std::string(1, static_cast<char>(kind)) + valid);
    RvDbVertex* into = net.vertex(1);
    ASSERT_EQ(readRecord(*into, valid), Acad::eOk);
    EXPECT_EQ(recordBytes(*into), valid);
    rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
      RvDbNet other;
      damageNetwork(other);
      RvDbVertex* read = other.changeTypeVertex(1, kind);
      EXPECT_NE(readRecord(*read, cut), Acad::eOk) << cut.size();
    });
    rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
      RvDbNet other;
      damageNetwork(other);
      RvDbVertex* read = other.changeTypeVertex(1, kind);
      if (readRecord(*read, changed) != Acad::eOk) return;
      askStructure(*read);
    });
  }
}

// A network with a well of each kind between a plain start and end.
std::string smallStructuresNetwork(AcDbDatabase* db) {
  RvDbNet net;
  rvnttest::addVertices(net, {{0, 0}}, 1);
  int i = 1;
  for (RvDbVertex::TypeVertex kind : kDamagedKinds) {
    net.addVertexAt(i, AcGePoint2d(10.0 * i, 0.0), kind, i + 1);
    ++i;
  }
  net.addVertexAt(i, AcGePoint2d(10.0 * i, 5.0), RvDbVertex::kVertex, i + 1);
  dynamic_cast<RvDbConnector*>(net.vertex(1))->addJoinedNet(u"В", 7);
  dynamic_cast<RvDbStormCollector*>(net.vertex(5))->setType(2);
  return recordBytes(net, db);
}

TEST_F(NetworkStructuresDamage, EveryCutOrChangedNetworkOfStructures) {
  const std::string valid = smallStructuresNetwork(&db);
  rvdamage::writeSeed("network_structures", "network", std::string(1, kStructuresNetworkSeed) + valid);
  {
    RvDbNet read;
    ASSERT_EQ(readRecord(read, valid, &db), Acad::eOk);
    EXPECT_EQ(read.numVerts(), static_cast<int>(std::size(kDamagedKinds)) + 2);
    EXPECT_EQ(recordBytes(read, &db), valid);
  }
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbNet read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbNet read;
        if (readRecord(read, changed, &db) != Acad::eOk) return;
        // One structure per vertex, each answering its queries; the network files itself again.
        ASSERT_EQ(read.numSegments(), read.numVerts() >= 2 ? read.numVerts() - 1 : 0);
        for (int k = 0; k < read.numVerts(); ++k) {
          RvDbVertex* v = read.vertex(k);
          ASSERT_NE(v, nullptr);
          v->pointConnectSegment(1);
          v->zTop();
          rvstructtest::Grips grips(*v);
        }
        recordBytes(read, &db);
      },
      kStructuresNetworkStride);
}

// A filed bulge too small for an arc the geometry can compute with (a denormal) is a straight segment:
// the network's 3D form and its drawing keep their numbers.
TEST_F(NetworkStructuresDamage, ABulgeTooSmallForAnArcIsAStraightSegment) {
  RvDbNet written;
  rvnttest::addVertices(written, {{0, 0}, {10, 0}, {20, 0}});
  written.addShaft(1, RvDbVertex::kShaft);
  written.setBulgeAt(1, 0.5);
  for (double tiny : {2.5e-321, -1e-200}) {
    SCOPED_TRACE(tiny);
    written.setBulgeAt(0, tiny);
    RvDbNet read;
    ASSERT_EQ(readRecord(read, recordBytes(written, &db), &db), Acad::eOk);
    EXPECT_EQ(read.bulgeAt(0), 0.0);
    EXPECT_EQ(read.bulgeAt(1), 0.5);
    double length = 0.0;
    ASSERT_EQ(read.getDistAtParam(1.0, length), Acad::eOk);
    EXPECT_NEAR(length, 10.0, 1e-9);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    EXPECT_TRUE(read.draw2d(context.worldDraw()));
  }
}

}  // namespace
