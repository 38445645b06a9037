// Damaged network records: every cut of a small valid segment, vertex and network record is refused, and
// every single-byte change is refused or read as the format allows, never crashing or hanging; what is
// taken files itself again. The valid records are the seeds of the fuzz target network_records.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"
#include "RvDbNodeScheme.h"
#include "rvdamage.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;

// The seeds of the fuzz target begin with the kind of record they hold: 's' segment, 'v' vertex, 'n'
// network (the target reads the rest by that kind).
constexpr char kDamageSegmentSeed = 's';
constexpr char kDamageVertexSeed = 'v';
constexpr char kDamageNetworkSeed = 'n';
// The network record is the largest: every other byte of it is changed.
constexpr size_t kDamageNetworkStride = 2;

class NetworkRecordDamage : public rvnttest::PipingDrawingTest {
protected:
  // Damaged ids must not leave the process-wide id counter behind them.
  rvnttest::VertexIdCounter counter{rvnttest::VertexIdCounter::value()};
};

std::string smallSegmentRecord(RvDbNet& net) {
  RvDbSegmentInfo record(&net);
  record.setPipeName(u"Т");
  record.setPipeDiam(0.2);
  record.setZInStartOfSegment(10.0);
  record.setInChannel(true);
  auto* casing = new RvDbCase(&record);
  casing->setId(1);
  casing->setTypePipe(u"С");
  record.addCase(casing);
  return recordBytes(record);
}

std::string smallVertexRecord(RvDbNet& net) {
  RvDbVertex v(&net);
  v.setId(3);
  v.setPrefix(u"К");
  v.nodeScheme()->setScheme(u"У");
  return recordBytes(v);
}

// Two vertices, the second a well, with a connection and an inscription.
std::string smallNetworkRecord(AcDbDatabase* db) {
  RvDbNet net;
  rvnttest::addVertices(net, {{0, 0}, {10, 0}}, 1);
  net.addShaft(1, RvDbVertex::kShaft);
  net.setUniqueName(u"С1");
  net.connect(0, CString(u"С0"), 4);
  AcGeDoubleArray inscriptions;
  inscriptions.append(0.5);
  net.setInscriptions(inscriptions);
  return recordBytes(net, db);
}

TEST_F(NetworkRecordDamage, EveryCutOrChangedSegmentRecord) {
  RvDbNet net;
  const std::string valid = smallSegmentRecord(net);
  rvdamage::writeSeed("network_records", "segment", std::string(1, kDamageSegmentSeed) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbSegmentInfo read(&net);
    EXPECT_NE(readRecord(read, cut), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbSegmentInfo read(&net);
    if (readRecord(read, changed) != Acad::eOk) return;
    for (int i = 0; i < read.numberCases(); ++i) EXPECT_EQ(read.getCase(i)->ownerSegment(), &read);
    recordBytes(read);
  });
}

TEST_F(NetworkRecordDamage, EveryCutOrChangedVertexRecord) {
  RvDbNet net;
  const std::string valid = smallVertexRecord(net);
  rvdamage::writeSeed("network_records", "vertex", std::string(1, kDamageVertexSeed) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbVertex read(&net);
    EXPECT_NE(readRecord(read, cut), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbVertex read(&net);
    if (readRecord(read, changed) != Acad::eOk) return;
    recordBytes(read);
  });
}

TEST_F(NetworkRecordDamage, EveryCutOrChangedNetworkRecord) {
  const std::string valid = smallNetworkRecord(&db);
  rvdamage::writeSeed("network_records", "network", std::string(1, kDamageNetworkSeed) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbNet read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbNet read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    // Whatever was taken keeps one structure and position per vertex and one record per segment.
    EXPECT_EQ(read.numSegments(), read.numVerts() >= 2 ? read.numVerts() - 1 : 0);
    for (int i = 0; i < read.numVerts(); ++i) ASSERT_NE(read.vertex(i), nullptr);
    recordBytes(read, &db);
  }, kDamageNetworkStride);
}

}  // namespace
