// Damaged network records: every cut of a small valid segment, vertex, node scheme, network, older-format
// network and network DXF record is refused, and every single-byte change is refused or read as the
// format allows, never crashing or hanging; what is taken answers its queries and files itself again.
// The valid records are the seeds of the fuzz target network_records.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbCase.h"
#include "RvDbSegmentInfo.h"
#include "RvDbNodeScheme.h"
#include "RvDbShaft.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "rvdamage.h"
#include "rvtext.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;

// The seeds of the fuzz target begin with the kind of record they hold: 's' segment, 'v' vertex, 'n'
// network (the target reads the rest by that kind).
constexpr char kDamageSegmentSeed = 's';
constexpr char kDamageVertexSeed = 'v';
constexpr char kDamageNetworkSeed = 'n';
constexpr char kDamageSchemeSeed = 'm';
constexpr char kDamageDxfSeed = 'x';
// The network records are the largest: every other byte of the DWG record and every third character of
// the DXF one are changed.
constexpr size_t kDamageNetworkStride = 2;
constexpr size_t kDamageDxfStride = 3;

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

// A network of the older format (version 3): two points, a well with its diameter, an inscription and
// the fields of the version.
std::string smallOldNetworkRecord() {
  RvDbNet base;
  AcDbBinaryDwgFiler f;
  base.RvDbCurve::dwgOutFields(&f);
  f.writeInt16(3);
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(10, 0, 0));
  AcGeIntArray wells;
  wells.append(1);
  AcGeDoubleArray diameters, inscriptions;
  diameters.append(1.5);
  inscriptions.append(0.5);
  AcGeDwgIO::outFields(&f, points);
  AcGeDwgIO::outFields(&f, wells);
  AcGeDwgIO::outFields(&f, diameters);
  AcGeDwgIO::outFields(&f, inscriptions);
  f.writeString(u"К");
  f.writeDouble(1.0);
  f.writeBoolean(true);
  f.writeDouble(0.5);
  f.writeDouble(0.3);
  f.writeDouble(0.2);
  f.writeDouble(1.8);
  f.writeString(u"О");
  return rvnttest::filedBytes(f);
}

// A network taken from damaged bytes keeps one structure and position per vertex and one record per
// segment, answers the queries of its 3D form and files itself again.
void checkTakenNetwork(RvDbNet& read, AcDbDatabase* db) {
  EXPECT_EQ(read.numSegments(), read.numVerts() >= 2 ? read.numVerts() - 1 : 0);
  for (int i = 0; i < read.numVerts(); ++i) ASSERT_NE(read.vertex(i), nullptr);
  double end = 0.0;
  if (read.getEndParam(end) == Acad::eOk) {
    AcGePoint3d p;
    read.getPointAtParam(end / 2.0, p);
  }
  recordBytes(read, db);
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
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbNet read;
        if (readRecord(read, changed, &db) != Acad::eOk) return;
        checkTakenNetwork(read, &db);
      },
      kDamageNetworkStride);
}

TEST_F(NetworkRecordDamage, EveryCutOrChangedNodeSchemeRecord) {
  RvDbNet net;
  RvDbNodeScheme scheme(&net);
  scheme.setScheme(u"У");
  scheme.setBlockName(u"Б");
  scheme.setOffset(1.0, 2.0);
  const std::string valid = recordBytes(scheme);
  rvdamage::writeSeed("network_records", "scheme", std::string(1, kDamageSchemeSeed) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbNodeScheme read(&net);
    EXPECT_NE(readRecord(read, cut), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbNodeScheme read(&net);
    if (readRecord(read, changed) != Acad::eOk) return;
    EXPECT_EQ(read.versionRvDbNodeScheme(), 1);
    recordBytes(read);
  });
}

TEST_F(NetworkRecordDamage, EveryCutOrChangedOlderNetworkRecord) {
  const std::string valid = smallOldNetworkRecord();
  {
    RvDbNet read;
    ASSERT_EQ(readRecord(read, valid, &db), Acad::eOk);
    ASSERT_EQ(read.numVerts(), 2);
    ASSERT_NE(dynamic_cast<RvDbShaft*>(read.vertex(1)), nullptr);
  }
  rvdamage::writeSeed("network_records", "older-network", std::string(1, kDamageNetworkSeed) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbNet read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbNet read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    checkTakenNetwork(read, &db);
  });
}

// The DXF record as UTF-8 text. The last cut, which lacks only the final line's end, is still whole.
TEST_F(NetworkRecordDamage, EveryCutOrChangedNetworkDxfRecord) {
  RvDbNet net;
  rvnttest::addVertices(net, {{0, 0}, {10, 0}}, 1);
  net.setUniqueName(u"С1");
  AcDbDxfFiler out(&db);
  ASSERT_EQ(net.dxfOutFields(&out), Acad::eOk);
  const std::string valid = rv::toUtf8(out.text());
  rvdamage::writeSeed("network_records", "network-dxf", std::string(1, kDamageDxfSeed) + valid);
  auto read = [&](const std::string& text, RvDbNet& into) {
    const std::u16string wide = rv::fromUtf8(text);
    AcDbDxfFiler in(wide.c_str(), &db);
    return into.dxfInFields(&in);
  };
  // Cut right after the names, the record is one of the names only, as older writers wrote it.
  const size_t namesOnly = valid.find(" 90\n");
  ASSERT_NE(namesOnly, std::string::npos);
  rvdamage::forEachPrefix(valid.substr(0, valid.size() - 1), [&](const std::string& cut) {
    RvDbNet taken;
    if (cut.size() == namesOnly) {
      EXPECT_EQ(read(cut, taken), Acad::eOk);
      EXPECT_EQ(taken.numVerts(), 0);
      return;
    }
    EXPECT_NE(read(cut, taken), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbNet taken;
        if (read(changed, taken) != Acad::eOk) return;
        checkTakenNetwork(taken, &db);
      },
      kDamageDxfStride);
}

// The kinds, ids and points of the vertices come in three arrays of one length: other lengths are
// damage, refused before anything is indexed.
TEST_F(NetworkRecordDamage, ArraysOfDifferentLengthsAreRefused) {
  const struct { int kinds, ids, points; } cases[] = {{3, 2, 2}, {2, 3, 2}, {2, 2, 3}, {0, 2, 2}, {2, 2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kinds << " " << c.ids << " " << c.points);
    RvDbNet base;
    AcDbBinaryDwgFiler f;
    base.RvDbCurve::dwgOutFields(&f);
    f.writeInt16(44);
    AcGeIntArray kinds, ids;
    AcGePoint2dArray points;
    for (int i = 0; i < c.kinds; ++i) kinds.append(0);
    for (int i = 0; i < c.ids; ++i) ids.append(i);
    for (int i = 0; i < c.points; ++i) points.append(AcGePoint2d(i, 0));
    AcGeDwgIO::outFields(&f, kinds);
    AcGeDwgIO::outFields(&f, ids);
    AcGeDwgIO::outFields(&f, points);
    AcGeDwgIO::outFields(&f, AcGeDoubleArray());
    RvDbNet read;
    EXPECT_EQ(readRecord(read, rvnttest::filedBytes(f), &db), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(read.numVerts(), 0);
  }
}

}  // namespace
