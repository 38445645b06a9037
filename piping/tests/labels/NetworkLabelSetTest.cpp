// The network's register of labels: its two lists, its checks (the network's), its record.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "RvDbNetworkLabelSet.h"
#include "dbobjptr.h"
#include "rxregsvc.h"

namespace {

class NetworkLabelSet : public rvnttest::PipingDrawingTest {
protected:
  // Ids of objects of the drawing to list: its layer and text style tables.
  AcDbObjectId first() { return db.layerTableId(); }
  AcDbObjectId second() { return db.textStyleTableId(); }
};

TEST_F(NetworkLabelSet, ListsKeepTheirOrderAndDuplicates) {
  RvDbNetworkLabelSet set;
  set.labelAppend(first());
  set.labelAppend(second());
  set.labelAppend(first());
  EXPECT_EQ(set.labelCount(), 3);
  set.labelRemove(first());
  ASSERT_EQ(set.labelCount(), 2);
  EXPECT_EQ(set.labelAt(0), second());
  EXPECT_EQ(set.labelAt(1), first());
  EXPECT_TRUE(set.labelAt(2).isNull());
  set.labelRemove(AcDbObjectId::kNull);
  set.labelRemoveAt(5);
  EXPECT_EQ(set.labelCount(), 2);
  set.referenceAppend(second());
  set.referenceRemoveAt(0);
  EXPECT_EQ(set.referenceCount(), 0);
  set.labelRemoveAll();
  EXPECT_EQ(set.getLabelsArray().length(), 0);
  EXPECT_EQ(set.ownerDbObject(), &set);
}

TEST_F(NetworkLabelSet, TheRecordReadsBackBothListsAndRefusesANewerOne) {
  RvDbNetworkLabelSet written;
  written.labelAppend(first());
  written.referenceAppend(second());
  written.referenceAppend(first());
  const std::string bytes = rvnttest::recordBytes(written, &db);
  RvDbNetworkLabelSet read;
  ASSERT_EQ(rvnttest::readRecord(read, bytes, &db), Acad::eOk);
  EXPECT_TRUE(read.getLabelsArray() == written.getLabelsArray());
  EXPECT_TRUE(read.getReferencesArray() == written.getReferencesArray());
  // The version (UInt32) follows the base label set's record.
  for (Adesk::UInt32 version : {2u, 0u}) {
    SCOPED_TRACE(version);
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    RvDbLabelSet().dwgOutFields(&f);
    f.writeUInt32(version);
    f.writeInt32(0);
    f.writeInt32(0);
    RvDbNetworkLabelSet kept;
    kept.labelAppend(first());
    EXPECT_EQ(rvnttest::readRecord(kept, rvnttest::filedBytes(f), &db), version == 2 ? Acad::eMakeMeProxy : Acad::eOk);
    EXPECT_EQ(kept.labelCount(), 1);
  }
}

// The set of a network answers the network's checks: a network open for read cannot change it.
TEST_F(NetworkLabelSet, TheNetworksSetChecksTheNetwork) {
  auto* net = new RvDbNet;
  rvnttest::addVertices(*net, {{0, 0}, {1, 1}});
  EXPECT_EQ(net->labelSet().ownerDbObject(), net);
  const AcDbObjectId id = rvnttest::appendNet(db, net);
  {
    AcDbObjectPointer<RvDbNet> writer(id, AcDb::kForWrite);
    writer->labelSet().labelAppend(first());
  }
  AcDbObjectPointer<RvDbNet> reader(id, AcDb::kForRead);
  EXPECT_EQ(reader->labelSet().labelCount(), 1);
  int aborts = 0;
  const AcRxAbortHandler previous = acrxSetAbortHandler([&](const ACHAR*) { ++aborts; });
  reader->labelSet().labelRemoveAll();
  acrxSetAbortHandler(previous);
  EXPECT_EQ(aborts, 1);
}

}  // namespace
