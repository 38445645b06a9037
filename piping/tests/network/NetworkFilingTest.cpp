// The DWG record of a pipe network: the current version read back field for field (also through a saved
// and reopened drawing), older versions built by hand, newer records refused.
#include <gtest/gtest.h>

#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbConnector.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gedwgio.h"

namespace {

using rvnttest::addVertices;
using rvnttest::readRecord;
using rvnttest::recordBytes;

class NetworkFiling : public rvnttest::PipingDrawingTest {
protected:
  // A text style of the drawing besides "Standard".
  AcDbObjectId addTextStyle(const CString& name) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db.getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
};

// A network with three vertices (plain, well, connector with a join), every field away from its default.
void fillNetwork(RvDbNet& net, const AcDbObjectId& label) {
  addVertices(net, {{0, 0}, {10, 0}, {20, 5}}, 3);
  net.setBulgeAt(1, 0.25);
  net.addShaft(1, RvDbVertex::kShaft)->setTypeRing(u"КЦ-15");
  auto* connector = static_cast<RvDbConnector*>(net.changeTypeVertex(2, RvDbVertex::kConnector));
  connector->addJoinedNet(u"Ветка", 8);
  net.segmentInfo(0)->setPipeName(u"Труба");
  net.setZInVertex(1, 12.5);
  net.setUniqueName(u"В1");
  net.setTypeNet(u"Водопровод");
  net.setDescription(u"Описание");
  net.setDirection(false);
  net.setIsDesigned(0);
  net.setIsNetTrack(0);
  net.setPipeDiamDefault(0.3);
  net.setPipeLineWidth(0.7);
  net.setNameTextHeight(2.5);
  net.setVertexNumberTextHeight(3.5);
  net.setTextStyle(u"Узкий");
  net.setMinBias(0.002);
  net.setShaftDiamDefault(1.25);
  net.setChamberSizeDefault(2.5, 3.5);
  net.setDrawChamberSizeDefault(4.0, 1.5);
  net.setDrawShaftDiamDefault(2.0);
  net.setShaftLineWidth(0.4);
  net.setNumberShaftVisible(true);
  net.setApproximateByArc(2.0);
  net.setStartStation(150.0);
  net.setStationOrder(RvDbNet::kStationDecreasing);
  net.setStationDrawingStatus(true);
  net.setStationInterval(50.0);
  net.setIsPipe(false);
  net.setViewSrfSection(true);
  net.setDrawChannelWidth(2.5);
  net.setDrawCaseWidth(1.75);
  net.setUseNetWidthInChannel(true);
  net.setUseNetWidthInCase(true);
  net.setDrawMultiPipe(true);
  net.setClosed(true);
  net.setViewNodeScheme(false);
  net.setTypeCase(2);
  net.setDrawFireAction(false);
  RvCmColor colour;
  colour.setColorIndex(5);
  net.setFireActionColor(colour);
  net.setIsSelfFlowing(true);
  net.setPipeAligment(RvNt::kAligmentAxis);
  net.setProjectGUID(GUID{0x01020304, 0x0506, 0x0708, {1, 2, 3, 4, 5, 6, 7, 8}});
  net.setErasedFromProject(true);
  net.setBlocked(true);
  AcGeDoubleArray inscriptions;
  inscriptions.append(0.5);
  inscriptions.append(1.75);
  net.setInscriptions(inscriptions);
  net.addBreakOfNet(1.2, 1.4);
  net.addPrfPoint(5.0, 1.0, 1);
  net.addPrfPoint(2.0, 3.0, 1);
  net.addPrfPoint(7.0, 4.0, 0);
  net.addViewPrfPoint(9.0, 8.0);
  net.addViewPrfPoint(1.0, 2.0);
  net.setPrefixMap({{0, u"К-"}, {25, u"КМ-"}, {27, u"не пишется"}});
  net.connect(0, CString(u"Начало"), 11);
  net.connect(1, CString(u"Конец"), 12);
  net.labelSet().labelAppend(label);
  net.labelSet().referenceAppend(label);
}

void expectSameNetwork(const RvDbNet& a, const RvDbNet& b, bool prefixesAsFiled) {
  ASSERT_EQ(a.numVerts(), b.numVerts());
  for (int i = 0; i < a.numVerts(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a.vertex(i)->typeVertex(), b.vertex(i)->typeVertex());
    EXPECT_EQ(a.vertex(i)->id(), b.vertex(i)->id());
    EXPECT_EQ(a.vertex(i)->isVirtualMode(), b.vertex(i)->isVirtualMode());
    EXPECT_EQ(a.vertex(i)->numJoinNet(), b.vertex(i)->numJoinNet());
    AcGePoint2d p, q;
    a.getPointAt(i, p);
    b.getPointAt(i, q);
    EXPECT_EQ(p, q);
    EXPECT_EQ(a.bulgeAt(i), b.bulgeAt(i));
  }
  for (int k = 0; k < a.numSegments(); ++k) {
    EXPECT_EQ(a.segmentInfo(k)->pipeName(), b.segmentInfo(k)->pipeName()) << k;
    EXPECT_EQ(a.segmentInfo(k)->zInEndOfSegment(), b.segmentInfo(k)->zInEndOfSegment()) << k;
  }
  EXPECT_EQ(a.uniqueName(), b.uniqueName());
  EXPECT_EQ(a.typeNet(), b.typeNet());
  EXPECT_EQ(a.description(), b.description());
  EXPECT_EQ(a.direction(), b.direction());
  EXPECT_EQ(a.isDesigned(), b.isDesigned());
  EXPECT_EQ(a.isNetTrack(), b.isNetTrack());
  EXPECT_EQ(a.pipeDiamDefault(), b.pipeDiamDefault());
  EXPECT_EQ(a.pipeLineWidth(), b.pipeLineWidth());
  EXPECT_EQ(a.nameTextHeight(), b.nameTextHeight());
  EXPECT_EQ(a.vertexNumberTextHeight(), b.vertexNumberTextHeight());
  EXPECT_EQ(a.textStyle(), b.textStyle());
  EXPECT_EQ(a.minBias(), b.minBias());
  EXPECT_EQ(a.shaftDiamDefault(), b.shaftDiamDefault());
  double a1, a2, b1, b2;
  a.getChamberSizeDefault(a1, a2);
  b.getChamberSizeDefault(b1, b2);
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
  a.getDrawChamberSizeDefault(a1, a2);
  b.getDrawChamberSizeDefault(b1, b2);
  EXPECT_EQ(a1, b1);
  EXPECT_EQ(a2, b2);
  EXPECT_EQ(a.drawShaftDiamDefault(), b.drawShaftDiamDefault());
  EXPECT_EQ(a.shaftLineWidth(), b.shaftLineWidth());
  EXPECT_EQ(a.isNumberShaftVisible(), b.isNumberShaftVisible());
  EXPECT_EQ(a.approximateByArc(), b.approximateByArc());
  EXPECT_EQ(a.startStation(), b.startStation());
  EXPECT_EQ(a.stationOrder(), b.stationOrder());
  EXPECT_EQ(a.StationDrawingStatus(), b.StationDrawingStatus());
  EXPECT_EQ(a.stationInterval(), b.stationInterval());
  EXPECT_EQ(a.isPipe(), b.isPipe());
  EXPECT_EQ(a.isViewSrfSection(), b.isViewSrfSection());
  EXPECT_EQ(a.getDrawChannelWidth(), b.getDrawChannelWidth());
  EXPECT_EQ(a.getDrawCaseWidth(), b.getDrawCaseWidth());
  EXPECT_EQ(a.isUseNetWidthInChannel(), b.isUseNetWidthInChannel());
  EXPECT_EQ(a.isUseNetWidthInCase(), b.isUseNetWidthInCase());
  EXPECT_EQ(a.isDrawMultiPipe(), b.isDrawMultiPipe());
  EXPECT_EQ(a.isClosed(), b.isClosed());
  EXPECT_EQ(a.isViewNodeScheme(), b.isViewNodeScheme());
  EXPECT_EQ(a.typeCase(), b.typeCase());
  EXPECT_EQ(a.drawFireAction(), b.drawFireAction());
  EXPECT_EQ(a.fireActionColor(), b.fireActionColor());
  EXPECT_EQ(a.isSelfFlowing(), b.isSelfFlowing());
  EXPECT_EQ(a.pipeAligment(), b.pipeAligment());
  EXPECT_TRUE(a.projectGUID() == b.projectGUID());
  EXPECT_EQ(a.isErasedFromProject(), b.isErasedFromProject());
  EXPECT_EQ(a.isBlocked(), b.isBlocked());
  AcGeDoubleArray x, y;
  a.getInscriptions(x);
  b.getInscriptions(y);
  EXPECT_TRUE(x == y);
  ASSERT_EQ(a.numBreakOfNet(), b.numBreakOfNet());
  for (int i = 0; i < a.numBreakOfNet(); ++i) {
    double f1, t1, f2, t2;
    a.getBreakOfNet(i, f1, t1);
    b.getBreakOfNet(i, f2, t2);
    EXPECT_EQ(f1, f2);
    EXPECT_EQ(t1, t2);
  }
  for (int first : {0, 1}) {
    ASSERT_EQ(a.numberPrfPoints(first), b.numberPrfPoints(first));
    for (int i = 0; i < a.numberPrfPoints(first); ++i) {
      double ax, ay, bx, by;
      a.getPrfPoint(i, ax, ay, first);
      b.getPrfPoint(i, bx, by, first);
      EXPECT_EQ(ax, bx);
      EXPECT_EQ(ay, by);
    }
  }
  ASSERT_EQ(a.numberViewPrfPoints(), b.numberViewPrfPoints());
  for (int i = 0; i < a.numberViewPrfPoints(); ++i) {
    double ax = 0, ay = 0, bx = 1, by = 1;
    a.getViewPrfPoint(i, ax, ay);
    b.getViewPrfPoint(i, bx, by);
    EXPECT_EQ(ax, bx);
    EXPECT_EQ(ay, by);
  }
  std::map<int, CString> pa, pb;
  a.getPrefixMap(pa);
  b.getPrefixMap(pb);
  if (prefixesAsFiled) {
    // The record holds the texts of keys 0 to 26, empty where the map has none.
    ASSERT_EQ(pb.size(), 27u);
    for (int key = 0; key < 27; ++key) EXPECT_EQ(pb[key], pa.count(key) ? pa[key] : CString()) << key;
  } else {
    EXPECT_TRUE(pa == pb);
  }
  for (int atEnd : {0, 1}) {
    CString na, nb;
    int ia = 0, ib = 0;
    EXPECT_EQ(a.getConnection(atEnd, na, ia), b.getConnection(atEnd, nb, ib));
    EXPECT_EQ(na, nb);
    EXPECT_EQ(ia, ib);
  }
  // Ids by their handles, which a reopened drawing keeps.
  auto handles = [](const AcDbObjectIdArray& ids) {
    std::vector<AcDbHandle> list;
    for (const AcDbObjectId& id : ids) list.push_back(id.handle());
    return list;
  };
  EXPECT_EQ(handles(a.labelSet().getLabelsArray()), handles(b.labelSet().getLabelsArray()));
  EXPECT_EQ(handles(a.labelSet().getReferencesArray()), handles(b.labelSet().getReferencesArray()));
  EXPECT_EQ(a.textStyleId().handle(), b.textStyleId().handle());
}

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
  const AcDbObjectId style = addTextStyle(u"Узкий");
  auto* net = new RvDbNet;
  fillNetwork(*net, style);
  const AcDbObjectId id = rvnttest::appendNet(db, net);
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db.writeToBuffer(file), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eOk);
  AcDbObjectId backId;
  ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbNet> reopened(backId, AcDb::kForRead);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  AcDbObjectPointer<RvDbNet> original(id, AcDb::kForRead);
  expectSameNetwork(*original, *reopened, true);
}

TEST_F(NetworkFiling, ANetworkOfOneVertexReadFromADrawingErasesItself) {
  auto* net = new RvDbNet;
  addVertices(*net, {{0, 0}});
  const AcDbObjectId id = rvnttest::appendNet(db, net);
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db.writeToBuffer(file), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eOk);
  AcDbObjectId backId;
  ASSERT_EQ(back.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
  AcDbObjectPointer<RvDbNet> reopened(backId, AcDb::kForRead, true);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  EXPECT_TRUE(reopened->isErased());
}

// The network record of an older version written by hand: two plain vertices ids 5 and 6, the fields of
// the version, and segment and vertex records of the layout the version holds (without their own
// versions before network version 6).
std::string handBuiltNetwork(Adesk::Int16 version, const CString& textStyle = u"Standard") {
  RvDbNet base;
  AcDbBinaryDwgFiler f;
  base.RvDbCurve::dwgOutFields(&f);
  f.writeInt16(version);
  AcGeIntArray kinds, ids;
  kinds.append(0);
  kinds.append(0);
  ids.append(5);
  ids.append(6);
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(30, 40));
  AcGeDoubleArray bulges, none;
  bulges.append(0.1);
  AcGeDwgIO::outFields(&f, kinds);
  AcGeDwgIO::outFields(&f, ids);
  AcGeDwgIO::outFields(&f, points);
  AcGeDwgIO::outFields(&f, bulges);
  f.writeString(u"Код");
  f.writeString(u"Описание");
  f.writeString(u"Сеть");
  f.writeBoolean(true);
  f.writeDouble(0.25);
  f.writeDouble(0.6);
  f.writeDouble(2.0);
  AcGeDwgIO::outFields(&f, none);
  AcGeDwgIO::outFields(&f, none);
  AcGeDwgIO::outFields(&f, none);
  f.writeDouble(0.001);
  f.writeBoolean(false);
  f.writeBoolean(false);
  for (int i = 0; i < 7; ++i) f.writeDouble(1.0 + i);
  f.writeBoolean(true);
  f.writeDouble(4.0);
  // The segment: a version from network version 6 on, then the fields of segment version 0.
  if (version >= 6) f.writeInt16(0);
  f.writeDouble(0.25);
  f.writeDouble(10.0);
  f.writeDouble(9.0);
  f.writeDouble(0.0);
  f.writeString(u"Сталь");
  f.writeString(u"");
  f.writeDouble(-1.0);
  // The vertices: fields of vertex version 0.
  for (Adesk::Int32 id : {5, 6}) {
    if (version >= 6) f.writeInt16(0);
    f.writeBoolean(false);
    f.writeInt32(id);
    f.writeDouble(0.0);
    f.writeDouble(0.0);
    f.writeVector3d(AcGeVector3d(2, 0, 0));
    f.writeInt32(-1);
  }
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
  return rvnttest::filedBytes(f);
}

TEST_F(NetworkFiling, OlderVersionsReadTheFieldsTheyHold) {
  const struct {
    Adesk::Int16 version;
    bool closed;
    double numberHeight, startStation;
    bool channels;
    size_t prefixes;
  } cases[] = {{5, false, 1.8, 0.0, false, 0},   {6, true, 1.8, 0.0, false, 0},   {12, true, 3.0, 0.0, false, 0},
               {13, true, 3.0, 100.0, false, 0}, {16, true, 3.0, 100.0, true, 0}, {20, true, 3.0, 100.0, true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    RvDbNet read;
    ASSERT_EQ(readRecord(read, handBuiltNetwork(c.version), &db), Acad::eOk);
    EXPECT_EQ(read.versionRvDbNet(), c.version);
    ASSERT_EQ(read.numVerts(), 2);
    EXPECT_EQ(read.vertex(1)->id(), 6);
    EXPECT_DOUBLE_EQ(read.bulgeAt(0), 0.1);
    EXPECT_EQ(read.uniqueName(), u"Код");
    EXPECT_EQ(read.segmentInfo(0)->materialPipe(), u"Сталь");
    EXPECT_DOUBLE_EQ(read.segmentInfo(0)->zInStartOfSegment(), 10.0);
    EXPECT_EQ(read.segmentInfo(0)->versionRvDbSegmentInfo(), 0);
    EXPECT_EQ(read.vertex(0)->versionRvDbVertex(), 0);
    EXPECT_EQ(read.isClosed(), c.closed);
    EXPECT_DOUBLE_EQ(read.vertexNumberTextHeight(), c.numberHeight);
    EXPECT_DOUBLE_EQ(read.startStation(), c.startStation);
    EXPECT_DOUBLE_EQ(read.stationInterval(), c.startStation > 0 ? 20.0 : 100.0);
    EXPECT_EQ(read.stationOrder(), c.startStation > 0 ? RvDbNet::kStationDecreasing : RvDbNet::kStationIncreasing);
    EXPECT_EQ(read.isUseNetWidthInCase(), c.channels);
    std::map<int, CString> prefixes;
    read.getPrefixMap(prefixes);
    EXPECT_EQ(prefixes.size(), c.prefixes);
    // Before version 21 the text style id is looked up by the stored name.
    EXPECT_EQ(read.textStyle(), u"Standard");
    EXPECT_FALSE(read.textStyleId().isNull());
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

// Newer records, and those of the older network format (versions below 5), are kept as they are: 301
// lets the host keep such a network as a proxy with its bytes.
TEST_F(NetworkFiling, NewerAndOlderFormatRecordsAreRefused) {
  for (Adesk::Int16 version : {45, 1000, -1, 4, 1, 0}) {
    SCOPED_TRACE(version);
    RvDbNet read;
    EXPECT_EQ(readRecord(read, handBuiltNetwork(version), &db), Acad::eMakeMeProxy);
    EXPECT_EQ(read.numVerts(), 0);
  }
}

}  // namespace
