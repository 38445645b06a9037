// The sample network of the filing tests and the comparison of two networks.
#include "NetworkSample.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "../PipingTestSupport.h"
#include "RvDbConnector.h"
#include "RvDbNetworkLabel.h"
#include "RvDbNodeScheme.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"

namespace rvnttest {

// The object is made with new and handed to the database, which owns it once added; from then on
// it is closed and never deleted here. The check is EXPECT_EQ because ASSERT_EQ returns from a
// function without a value and so compiles only in a void one.
AcDbObjectId addNetworkLabel(AcDbDatabase& db) {
  auto* label = new RvDbNetworkLabel();
  AcDbObjectId id;
  EXPECT_EQ(db.addAcDbObject(id, label), Acad::eOk);
  label->close();
  return id;
}

// A network with three vertices (plain, well, connector with a join), every field away from its default.
void fillNetwork(RvDbNet& net, const AcDbObjectId& label) {
  // The points come first because the calls below address vertices 0 to 2 and segment 0 by index.
  addVertices(net, {{0, 0}, {10, 0}, {20, 5}}, 3);
  // A bulge is the tangent of a quarter of the arc's angle: 0.25 bends the segment from (10,0) to
  // (20,5) through 4·atan(0.25), about 56 degrees.
  net.setBulgeAt(1, 0.25);
  RvDbShaft* well = net.addShaft(1, RvDbVertex::kShaft);
  well->setTypeRing(u"КЦ-15");
  well->nodeScheme()->setScheme(u"Узел 1");
  well->nodeScheme()->setBlockName(u"УЗЕЛ-1");
  // A unit vector (0.36 + 0.64 = 1), so normalising it on the way would not change it.
  well->nodeScheme()->setVectorMainWay(AcGeVector2d(0.6, 0.8));
  well->nodeScheme()->setOffset(1.5, -2.5);
  // The cast is unchecked: the kind asked for and the class cast to must be changed together.
  auto* connector = static_cast<RvDbConnector*>(net.changeTypeVertex(2, RvDbVertex::kConnector));
  connector->addJoinedNet(u"Ветка", 8);
  net.segmentInfo(0)->setPipeName(u"Труба");
  net.setZInVertex(1, 12.5);
  // A field left at its default would compare equal even if filing dropped it. A new field of the
  // network therefore needs a value of its own here and a check in expectSameNetwork.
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
  // The two sizes of a pair differ, so a reader that swaps them is caught.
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
  // The bytes of the first three parts all differ, so a part read in the wrong byte order or in
  // another's place shows up.
  net.setProjectGUID(GUID{0x01020304, 0x0506, 0x0708, {1, 2, 3, 4, 5, 6, 7, 8}});
  net.setErasedFromProject(true);
  net.setBlocked(true);
  AcGeDoubleArray inscriptions;
  inscriptions.append(0.5);
  inscriptions.append(1.75);
  net.setInscriptions(inscriptions);
  net.addBreakOfNet(1.2, 1.4);
  // Two points go in with 1 and one with 0, so a mix-up of the two lists already changes their
  // counts. The first coordinates descend (5, then 2); the comparison goes by index, so whatever
  // order the network keeps has to survive filing.
  net.addPrfPoint(5.0, 1.0, 1);
  net.addPrfPoint(2.0, 3.0, 1);
  net.addPrfPoint(7.0, 4.0, 0);
  net.addViewPrfPoint(9.0, 8.0);
  net.addViewPrfPoint(1.0, 2.0);
  // Key 27 lies just past the keys 0 to 26 that a record holds: it is lost in filing, yet must be
  // there when two maps are compared whole.
  net.setPrefixMap({{0, u"К-"}, {25, u"КМ-"}, {27, u"не пишется"}});
  // Names and numbers differ between the ends, so exchanged connections do not pass.
  net.connect(0, CString(u"Начало"), 11);
  net.connect(1, CString(u"Конец"), 12);
  net.labelSet().labelAppend(label);
  net.labelSet().referenceAppend(label);
}

// The networks are not interchangeable when prefixesAsFiled is set: a is the source and b the one
// read back. Numbers are compared exactly, without a tolerance, so a text format has to carry
// every digit. A failed ASSERT leaves only this function, and the calling test runs on.
void expectSameNetwork(const RvDbNet& a, const RvDbNet& b, bool prefixesAsFiled) {
  // Fatal, because the loops below take their count from a and index b with it.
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
  // The segment records and structures file alike: every field of theirs came back.
  ASSERT_EQ(a.numSegments(), b.numSegments());
  for (int k = 0; k < a.numSegments(); ++k) {
    // The name is checked apart from the bytes so that a mismatch in it is reported as readable
    // text.
    EXPECT_EQ(a.segmentInfo(k)->pipeName(), b.segmentInfo(k)->pipeName()) << k;
    EXPECT_EQ(recordBytes(*a.segmentInfo(k)), recordBytes(*b.segmentInfo(k))) << k;
  }
  // The ring type, the node scheme and the joined network's name set by fillNetwork have no check
  // of their own here; they rest on these bytes.
  for (int i = 0; i < a.numVerts(); ++i) EXPECT_EQ(recordBytes(*a.vertex(i)), recordBytes(*b.vertex(i))) << i;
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
    // The starting values differ on purpose: if neither call filled its outputs, 0 against 1 would
    // fail instead of passing as equal.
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
    // With the map of fillNetwork, keys 0 and 25 are compared with their texts, key 1 with an
    // empty one, and key 27 of the source is not looked at.
    for (int key = 0; key < 27; ++key) EXPECT_EQ(pb[key], pa.count(key) ? pa[key] : CString()) << key;
  } else {
    // Here the maps must match whole, with the same keys and no empty texts added.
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
    // The lists keep their order and repeats, so the same ids in another order count as a
    // difference.
    std::vector<AcDbHandle> list;
    for (const AcDbObjectId& id : ids) list.push_back(id.handle());
    return list;
  };
  EXPECT_EQ(handles(a.labelSet().getLabelsArray()), handles(b.labelSet().getLabelsArray()));
  EXPECT_EQ(handles(a.labelSet().getReferencesArray()), handles(b.labelSet().getReferencesArray()));
  EXPECT_EQ(a.textStyleId().handle(), b.textStyleId().handle());
}

}  // namespace rvnttest
