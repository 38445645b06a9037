// The DWG record of a pipe network: the current version read back field for field (also through a saved
// and reopened drawing), older versions built by hand, newer records refused.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../PipingTestSupport.h"
#include "NetworkSample.h"
#include "RvDbConnector.h"
#include "RvDbNodeScheme.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "RvGeDwgIO.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gedwgio.h"

namespace {

using rvnttest::addVertices;
using rvnttest::expectSameNetwork;
using rvnttest::fillNetwork;
using rvnttest::readRecord;
using rvnttest::recordBytes;

std::string handBuiltNetwork(Adesk::Int16 version, const CString& textStyle = u"Standard");

class NetworkFiling : public rvnttest::PipingDrawingTest {
protected:
  // A text style of the drawing besides "Standard".
  AcDbObjectId addTextStyle(const CString& name) { return rvnttest::addTextStyle(db, name); }
};

TEST_F(NetworkFiling, TheCurrentRecordReadsBackEveryField) {
  const AcDbObjectId style = addTextStyle(u"Узкий");
  RvDbNet written;
  fillNetwork(written, style);
  ASSERT_EQ(written.textStyleId(), style);
  const std::string bytes = recordBytes(written, &db);
  RvDbNet read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_EQ(read.versionRvDbNet(), 44);
  expectSameNetwork(written, read, true);
  EXPECT_EQ(read.textStyleId(), style);
  EXPECT_EQ(static_cast<RvDbShaft*>(read.vertex(1))->typeRing(), u"КЦ-15");
  EXPECT_EQ(recordBytes(read, &db), bytes);
}

TEST_F(NetworkFiling, ASavedDrawingReopensWithTheNetwork) {
  addTextStyle(u"Узкий");
  auto* net = new RvDbNet;
  fillNetwork(*net, rvnttest::addNetworkLabel(db));
  const AcDbObjectId id = rvnttest::appendNet(db, net);
  std::vector<Adesk::UInt8> file;
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvnttest::reopenedObjectId(db, id, back, file);
  AcDbObjectPointer<RvDbNet> reopened(backId, AcDb::kForRead);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  AcDbObjectPointer<RvDbNet> original(id, AcDb::kForRead);
  expectSameNetwork(*original, *reopened, true);
  reopened.close();
  // The reopened drawing saves to the same bytes.
  std::vector<Adesk::UInt8> again;
  ASSERT_EQ(back.writeToBuffer(again), Acad::eOk);
  EXPECT_TRUE(again == file);
}

TEST_F(NetworkFiling, ANetworkOfOneVertexReadFromADrawingErasesItself) {
  auto* net = new RvDbNet;
  addVertices(*net, {{0, 0}});
  const AcDbObjectId id = rvnttest::appendNet(db, net);
  std::vector<Adesk::UInt8> file;
  AcDbDatabase back(false, true);
  const AcDbObjectId backId = rvnttest::reopenedObjectId(db, id, back, file);
  AcDbObjectPointer<RvDbNet> reopened(backId, AcDb::kForRead, true);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  EXPECT_TRUE(reopened->isErased());
}

// Undo and copies read the network as it was: a network of one vertex (being drawn) stays.
TEST_F(NetworkFiling, UndoAndCopiesKeepANetworkOfOneVertex) {
  auto* made = new RvDbNet;
  addVertices(*made, {{0, 0}});
  const AcDbObjectId id = rvnttest::appendNet(db, made);
  for (AcDb::FilerType type : {AcDb::kUndoFiler, AcDb::kCopyFiler}) {
    SCOPED_TRACE(type);
    AcDbObjectPointer<RvDbNet> net(id, AcDb::kForWrite);
    ASSERT_EQ(net.openStatus(), Acad::eOk);
    AcDbBinaryDwgFiler out(type, &db);
    ASSERT_EQ(net->dwgOutFields(&out), Acad::eOk);
    AcDbBinaryDwgFiler in(out.data(), out.size(), type, &db);
    ASSERT_EQ(net->dwgInFields(&in), Acad::eOk);
    EXPECT_FALSE(net->isErased());
    EXPECT_EQ(net->numVerts(), 1);
  }
}

// Reading again (as undo does) leaves the stored profile points only: none are added twice, and those
// of a record that holds none are gone.
TEST_F(NetworkFiling, ReadingAgainKeepsOnlyTheStoredProfilePoints) {
  RvDbNet net;
  addVertices(net, {{0, 0}, {10, 0}});
  net.addPrfPoint(1.0, 2.0, 1);
  net.addPrfPoint(3.0, 4.0, 0);
  net.addViewPrfPoint(5.0, 6.0);
  const std::string bytes = recordBytes(net, &db);
  net.addPrfPoint(7.0, 8.0, 1);
  net.addViewPrfPoint(9.0, 9.0);
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(readRecord(net, bytes, &db), Acad::eOk);
    EXPECT_EQ(net.numberPrfPoints(1), 1);
    EXPECT_EQ(net.numberPrfPoints(0), 1);
    ASSERT_EQ(net.numberViewPrfPoints(), 1);
    double x = 0, y = 0;
    net.getViewPrfPoint(0, x, y);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 6.0);
  }
  ASSERT_EQ(readRecord(net, handBuiltNetwork(12), &db), Acad::eOk);
  EXPECT_EQ(net.numberPrfPoints(1), 0);
  EXPECT_EQ(net.numberPrfPoints(0), 0);
  EXPECT_EQ(net.numberViewPrfPoints(), 0);
}

constexpr GUID kHandBuiltGuid = {0x11223344, 0x5566, 0x7788, {9, 10, 11, 12, 13, 14, 15, 16}};

// The network record of an older version written by hand: two plain vertices ids 5 and 6, the fields of
// the version, and segment and vertex records of the layout the version holds (without their own
// versions before network version 6).
std::string handBuiltNetwork(Adesk::Int16 version, const CString& textStyle) {
  AcDbBinaryDwgFiler f;
  rvnttest::writeHandBuiltNetworkStart(f, version, RvDbVertex::kVertex, RvDbVertex::kVertex, 0.1);
  // The vertices: fields of vertex version 0.
  for (Adesk::Int32 id : {5, 6}) rvnttest::writeHandBuiltVertex(f, id, version >= 6);
  if (version >= 6) f.writeBoolean(true);
  if (version >= 8) f.writeBoolean(false);
  if (version >= 9) f.writeString(textStyle);
  if (version >= 12) f.writeDouble(3.0);
  if (version >= 13) {
    f.writeDouble(100.0);
    f.writeDouble(20.0);
    f.writeBool(true);
    f.writeInt16(1);
    f.writeInt16(3);
  }
  if (version >= 14) f.writeBool(false);
  if (version >= 15) {
    f.writeDouble(2.0);
    f.writeDouble(3.0);
    f.writeBoolean(true);
    f.writeBoolean(true);
    f.writeBoolean(true);
  }
  if (version >= 16) {
    for (int list = 0; list < 3; ++list) f.writeInt32(0);
    f.writeBoolean(true);
  }
  if (version >= 17) {
    f.writeInt32(2);
    f.writeString(u"А");
    f.writeString(u"Б");
  }
  if (version >= 18) {
    f.writeBoolean(false);
    RvCmColor().dwgOut(&f);
  }
  if (version >= 20) {
    f.writeHardPointerId(AcDbObjectId::kNull);
    RvDbNetworkLabelSet().dwgOutFields(&f);
    f.writeBoolean(false);
    f.writeBoolean(false);
    f.writeBoolean(true);
    f.writeInt32(0);
  }
  if (version >= 21) {
    f.writeHardPointerId(AcDbObjectId::kNull);
    RvGeDwgIO::outFields(&f, kHandBuiltGuid);
    f.writeBool(true);
    f.writeBool(true);
  }
  return rvnttest::filedBytes(f);
}

// Each version reads the fields it holds (the hand-built values) and keeps the others as a new network
// has them.
TEST_F(NetworkFiling, OlderVersionsReadTheFieldsTheyHold) {
  for (Adesk::Int16 v : {5, 6, 8, 9, 12, 13, 14, 15, 16, 17, 18, 20, 21}) {
    SCOPED_TRACE(v);
    RvDbNet read;
    ASSERT_EQ(readRecord(read, handBuiltNetwork(v), &db), Acad::eOk);
    EXPECT_EQ(read.versionRvDbNet(), v);
    ASSERT_EQ(read.numVerts(), 2);
    EXPECT_EQ(read.vertex(1)->id(), 6);
    EXPECT_DOUBLE_EQ(read.bulgeAt(0), 0.1);
    EXPECT_EQ(read.uniqueName(), u"Код");
    EXPECT_DOUBLE_EQ(read.approximateByArc(), 4.0);
    EXPECT_EQ(read.segmentInfo(0)->materialPipe(), u"Сталь");
    EXPECT_DOUBLE_EQ(read.segmentInfo(0)->zInStartOfSegment(), 10.0);
    EXPECT_EQ(read.segmentInfo(0)->versionRvDbSegmentInfo(), 0);
    EXPECT_EQ(read.vertex(0)->versionRvDbVertex(), 0);
    // Before version 6 a network held no node schemes: theirs take version 0 and keep their values.
    const RvDbNodeScheme* scheme = read.vertex(0)->nodeScheme();
    EXPECT_EQ(scheme->versionRvDbNodeScheme(), v < 6 ? 0 : 1);
    EXPECT_EQ(scheme->vectorMainWay(), AcGeVector2d(1, 0));
    EXPECT_FALSE(scheme->isDefined());
    EXPECT_EQ(read.isClosed(), v >= 6);
    EXPECT_EQ(read.isViewNodeScheme(), v < 8);
    EXPECT_DOUBLE_EQ(read.vertexNumberTextHeight(), v >= 12 ? 3.0 : 1.8);
    // Station fields from version 13: before it 0, 100, increasing and not drawn.
    EXPECT_DOUBLE_EQ(read.startStation(), v >= 13 ? 100.0 : 0.0);
    EXPECT_DOUBLE_EQ(read.stationInterval(), v >= 13 ? 20.0 : 100.0);
    EXPECT_EQ(read.stationOrder(), v >= 13 ? RvDbNet::kStationDecreasing : RvDbNet::kStationIncreasing);
    EXPECT_EQ(read.StationDrawingStatus(), v >= 13);
    EXPECT_EQ(read.typeCase(), v >= 13 ? 3 : 0);
    EXPECT_EQ(read.isPipe(), v < 14);
    EXPECT_DOUBLE_EQ(read.getDrawChannelWidth(), v >= 15 ? 2.0 : 1.5);
    EXPECT_EQ(read.isUseNetWidthInCase(), v >= 15);
    EXPECT_EQ(read.isViewSrfSection(), v >= 16);
    std::map<int, CString> prefixes;
    read.getPrefixMap(prefixes);
    EXPECT_EQ(prefixes.size(), v >= 17 ? 2u : 0u);
    EXPECT_EQ(read.drawFireAction(), v < 18);
    EXPECT_EQ(read.isSelfFlowing(), v >= 20);
    EXPECT_EQ(read.isDesigned(), v < 20);
    EXPECT_TRUE(read.projectGUID() == (v >= 21 ? kHandBuiltGuid : GUID{}));
    EXPECT_EQ(read.isBlocked(), v >= 21);
    EXPECT_EQ(read.isErasedFromProject(), v >= 21);
    // Before version 21 the text style id is looked up by the stored name; from 21 it is filed.
    EXPECT_EQ(read.textStyle(), u"Standard");
    EXPECT_EQ(read.textStyleId().isNull(), v >= 21);
  }
}

TEST_F(NetworkFiling, BeforeVersion21TheTextStyleIsFoundByName) {
  const AcDbObjectId style = addTextStyle(u"Чертёжный");
  RvDbNet found;
  ASSERT_EQ(readRecord(found, handBuiltNetwork(20, u"Чертёжный"), &db), Acad::eOk);
  EXPECT_EQ(found.textStyle(), u"Чертёжный");
  EXPECT_EQ(found.textStyleId(), style);
  // A name the drawing lacks stays, with the id reset gave (that of "Standard").
  RvDbNet missing;
  ASSERT_EQ(readRecord(missing, handBuiltNetwork(20, u"Нет такого"), &db), Acad::eOk);
  EXPECT_EQ(missing.textStyle(), u"Нет такого");
  AcDbObjectId standard;
  AcDbTextStyleTable* table = nullptr;
  ASSERT_EQ(db.getTextStyleTable(table), Acad::eOk);
  table->getAt(u"Standard", standard);
  table->close();
  EXPECT_EQ(missing.textStyleId(), standard);
}

// Newer records are kept as they are: 301 lets the host keep such a network as a proxy with its bytes.
TEST_F(NetworkFiling, NewerRecordsAreRefused) {
  for (Adesk::Int16 version : {45, 1000, -1}) {
    SCOPED_TRACE(version);
    RvDbNet read;
    EXPECT_EQ(readRecord(read, handBuiltNetwork(version), &db), Acad::eMakeMeProxy);
    EXPECT_EQ(read.numVerts(), 0);
  }
}

// A place or a bulge beyond what measures a drawing (1e15) is damage, as a NaN is: the network could
// not be drawn from it.
TEST_F(NetworkFiling, PlacesAndBulgesBeyondMeasuresAreRefused) {
  const struct {
    double x;
    double bulge;
    Acad::ErrorStatus read;
  } cases[] = {{1e15, 1e15, Acad::eOk},
               {1e16, 0.5, Acad::eDwgObjectImproperlyRead},
               {10.0, -1e16, Acad::eDwgObjectImproperlyRead},
               {std::nan(""), 0.0, Acad::eDwgObjectImproperlyRead}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    RvDbNet net;
    addVertices(net, {{0, 0}, {c.x, 0}});
    net.setBulgeAt(0, c.bulge);
    RvDbNet read;
    EXPECT_EQ(readRecord(read, recordBytes(net, &db), &db), c.read);
  }
}

}  // namespace
