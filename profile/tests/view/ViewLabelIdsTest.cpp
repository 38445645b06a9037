// The ids of a profile view's labels: list rules and filing.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvRsProfileViewLabelSet.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
class ViewLabelIdsTest : public rvpfviewtest::ViewDrawingTest {};
}  // namespace

TEST_F(ViewLabelIdsTest, ListRules) {
  RvRsProfileViewLabelSet set;
  set.append(idA());
  set.append(idB());
  set.append(idA());
  ASSERT_EQ(set.count(), 2);
  EXPECT_EQ(set.at(1), idB());
  EXPECT_TRUE(set.at(2).isNull());
  EXPECT_TRUE(set.at(-1).isNull());
  set.remove(idC());
  set.remove(idA());
  EXPECT_EQ(set.getLabelsArray().length(), 1);
  EXPECT_EQ(set.at(0), idB());
  set.removeAll();
  EXPECT_EQ(set.count(), 0);
}

TEST_F(ViewLabelIdsTest, Filing) {
  RvRsProfileViewLabelSet source;
  source.append(idA());
  source.append(idC());
  RvRsProfileViewLabelSet read;
  read.append(idB());
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  ASSERT_EQ(read.count(), 2);
  EXPECT_EQ(read.at(0), idA());
  EXPECT_EQ(read.at(1), idC());
  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
    Acad::ErrorStatus status;  // checked when not eOk
    int count;                 // ids afterwards; the set held idB before
  } cases[] = {
      {"null ids are dropped",
       handBytes(&db,
                 [&](AcDbDwgFiler& f) {
                   f.writeUInt32(2);
                   f.writeInt32(2);
                   f.writeSoftPointerId(AcDbSoftPointerId());
                   f.writeSoftPointerId(AcDbSoftPointerId(idA()));
                 }),
       true, Acad::eOk, 1},
      {"an old record without labels",
       handBytes(&db,
                 [](AcDbDwgFiler& f) {
                   f.writeUInt32(1);
                   f.writeInt32(0);
                 }),
       true, Acad::eOk, 0},
      {"version 0 empties", handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), true, Acad::eOk, 0},
      {"a newer record", handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(3); }), false, Acad::eMakeMeProxy, 1},
      {"a negative count",
       handBytes(&db,
                 [](AcDbDwgFiler& f) {
                   f.writeUInt32(2);
                   f.writeInt32(-1);
                 }),
       false, Acad::eDwgObjectImproperlyRead, 1},
      {"a count the stream does not hold",
       handBytes(&db,
                 [&](AcDbDwgFiler& f) {
                   f.writeUInt32(2);
                   f.writeInt32(1000000);
                   f.writeSoftPointerId(AcDbSoftPointerId(idA()));
                 }),
       false, Acad::eOk, 1},
  };
  for (const Case& c : cases) {
    RvRsProfileViewLabelSet set;
    set.append(idB());
    const Acad::ErrorStatus status = readRecord(set, c.bytes, &db);
    EXPECT_EQ(status == Acad::eOk, c.accepted) << c.what;
    if (c.status != Acad::eOk) { EXPECT_EQ(status, c.status) << c.what; }
    EXPECT_EQ(set.count(), c.count) << c.what;
  }
  // A label record the stream announces but does not hold leaves the set as it was.
  RvRsProfileViewLabelSet legacy;
  legacy.append(idB());
  EXPECT_NE(readRecord(legacy,
                       handBytes(&db,
                                 [](AcDbDwgFiler& f) {
                                   f.writeUInt32(1);
                                   f.writeInt32(1);
                                 }),
                       &db),
            Acad::eOk);
  EXPECT_EQ(legacy.at(0), idB());
}
