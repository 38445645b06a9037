// Damaged records of the network labels, the casings and the label sets: every cut of a small valid
// record is refused; every single-byte change is refused or read as the format allows, never crashing
// or hanging; what is taken answers its queries, draws and files itself again. The valid records are
// the seeds of the fuzz target network_labels (first byte 'l' a label, 'c' a casing, 's' a label set).
#include <gtest/gtest.h>

#include <string>

#include "../../fuzz/NetworkLabelsExercise.h"
#include "NetworkLabelSupport.h"
#include "RvDbCase.h"
#include "RvDbNetworkLabelSet.h"
#include "RvDbSegmentInfo.h"
#include "girecord.h"
#include "rvdamage.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;
using Label = RvDbNetworkLabel;

class NetworkLabelDamage : public rvntlabeltest::NetworkLabelTest {};

// A network of two segments whose first carries the casing read.
void casingNetwork(RvDbNet& net) {
  rvnttest::addVertices(net, {{0, 0}, {10, 0}, {20, 5}});
  net.segmentInfo(0)->setTypePipe(u"ПЭ");
  net.segmentInfo(0)->setPipeDiam(0.3);
}

TEST_F(NetworkLabelDamage, EveryCutOrChangedLabelRecord) {
  const AcDbObjectId a = addPipe({{0, 0}, {30, 0}}, u"А", 100.0, 0.2);
  const AcDbObjectId b = addPipe({{5, -5}, {10, 5}}, u"Б", 98.0, 0.5);
  Label written(a, b, 0.25, 0.5, standardStyle(RvNt::kStyleNetworkLabelIntersection));
  written.setDeltaStandard(0.7);
  written.setName(u"П-1");
  const std::string valid = recordBytes(written, &db);
  rvdamage::writeSeed("network_labels", "label", "l" + valid);
  {
    Label read;
    ASSERT_EQ(readRecord(read, valid, &db), Acad::eOk);
    EXPECT_EQ(recordBytes(read, &db), valid);
  }
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    Label read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(read.type(), Label::kLabelNone);
  });
  AcDbObjectPointer<RvDbNet> net(a, AcDb::kForRead);
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    Label read;
    if (readRecord(read, changed, &db) != Acad::eOk) return;
    rvntlabelsexercise::askLabel(read, net.object(), &db);
  });
}

TEST_F(NetworkLabelDamage, EveryCutOrChangedCasingRecord) {
  RvDbNet net;
  casingNetwork(net);
  RvDbCase written(net.segmentInfo(0));
  written.setId(5);
  written.setStartDist(2.0);
  written.setEndDist(8.0);
  written.setBulge(0.1);
  written.setWallWidth(0.01);
  written.setDiameterOuter(0.6);
  written.setPipeName(u"Ф");
  written.setTag2(u"т");
  const std::string valid = recordBytes(written);
  rvdamage::writeSeed("network_labels", "casing", "c" + valid);
  {
    RvDbCase read(net.segmentInfo(0));
    ASSERT_EQ(readRecord(read, valid), Acad::eOk);
    EXPECT_EQ(recordBytes(read), valid);
  }
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbCase read(net.segmentInfo(0));
    EXPECT_NE(readRecord(read, cut), Acad::eOk) << cut.size();
    EXPECT_EQ(read.endDist(), 0.0);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbNet other;
    casingNetwork(other);
    auto* read = new RvDbCase(other.segmentInfo(0));
    other.segmentInfo(0)->addCase(read);
    if (readRecord(*read, changed) != Acad::eOk) return;
    rvntlabelsexercise::askCasing(*read, other);
  });
}

// The version above 2 is refused with 301, and the casing keeps what it had.
TEST_F(NetworkLabelDamage, ANewerCasingVersionIsRefused) {
  RvDbNet net;
  casingNetwork(net);
  AcDbBinaryDwgFiler f(AcDb::kFileFiler);
  f.writeInt16(3);
  f.writeInt32(9);
  RvDbCase read(net.segmentInfo(0));
  read.setId(2);
  EXPECT_EQ(readRecord(read, rvnttest::filedBytes(f)), Acad::eMakeMeProxy);
  EXPECT_EQ(read.id(), 2u);
}

TEST_F(NetworkLabelDamage, EveryCutOrChangedLabelSetRecord) {
  RvDbNetworkLabelSet written;
  written.labelAppend(db.layerTableId());
  written.labelAppend(db.textStyleTableId());
  written.referenceAppend(db.layerTableId());
  const std::string valid = recordBytes(written, &db);
  rvdamage::writeSeed("network_labels", "set", "s" + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbNetworkLabelSet read;
    EXPECT_NE(readRecord(read, cut, &db), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbNetworkLabelSet read;
    read.labelAppend(db.layerTableId());
    if (readRecord(read, changed, &db) != Acad::eOk) {
      // A refused record keeps the lists.
      EXPECT_EQ(read.labelCount(), 1);
      return;
    }
    rvntlabelsexercise::askLabelSet(read, &db);
  });
}

}  // namespace
