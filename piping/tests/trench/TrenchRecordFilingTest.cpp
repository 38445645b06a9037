// The trench records filed and read back into records of another trench, field for field; the older
// ditch layout built by hand; version 0, newer versions and bad counts.
#include <gtest/gtest.h>

#include "../PipingTestSupport.h"
#include "TrenchTestSupport.h"
#include "dbfiler.h"

namespace {

using rvnttest::readRecord;
using rvnttest::recordBytes;
using rvnttrenchtest::TrenchPipe;

std::string versionOnly(Adesk::UInt32 version) {
  AcDbBinaryDwgFiler filer;
  filer.writeUInt32(version);
  return rvnttest::filedBytes(filer);
}

// The bytes with the leading 32-bit version replaced.
std::string withVersion(const std::string& bytes, Adesk::UInt32 version) {
  AcDbBinaryDwgFiler filer;
  filer.writeUInt32(version);
  const std::string head = rvnttest::filedBytes(filer);
  return head + bytes.substr(head.size());
}

// A ditch in the layout of version 1: the fields of the current one without the bucket settings and the
// shaft number that follow the colour.
std::string ditchVersion1(const RvRsNetTrenchDitch& ditch) {
  const std::string current = recordBytes(ditch);
  AcDbBinaryDwgFiler tail;
  tail.writeInt32(ditch.bucketType());
  tail.writeInt32(ditch.bucketVolumeType());
  tail.writeDouble(ditch.bucketVolume());
  tail.writeInt32(ditch.shaftNumber());
  const std::string bucket = rvnttest::filedBytes(tail);
  EXPECT_EQ(current.substr(current.size() - bucket.size()), bucket);
  return withVersion(current.substr(0, current.size() - bucket.size()), 1);
}

class TrenchRecordFiling : public rvnttest::PipingDrawingTest {
protected:
  RvDbNetTrench saved;
  RvDbNetTrench opened;
};

TEST_F(TrenchRecordFiling, SegmentReopensEqualInATrench) {
  saved.createNewSegment();
  RvRsNetTrenchSegment* segment = saved.createNewSegment();
  rvnttrenchtest::fillSegment(*segment);
  ASSERT_GT(segment->trenchVolume(), 0.0);
  const std::string bytes = recordBytes(*segment);
  RvRsNetTrenchSegment* read = opened.createNewSegment();
  read->setIndexInGroup(6);
  ASSERT_EQ(readRecord(*read, bytes), Acad::eOk);
  EXPECT_EQ(read->number(), 1);
  rvnttrenchtest::expectSameSegment(*segment, *read);
  // What is not filed stays; the pipes read belong to the trench that reads them.
  EXPECT_EQ(read->indexInGroup(), 6);
  EXPECT_EQ(read->highlightColor().colorIndex(), 5);
  ASSERT_EQ(read->numberPipes(), 2);
  EXPECT_EQ(read->params(1)->ownerDbObject(), &opened);
  EXPECT_EQ(recordBytes(*read), bytes);
}

TEST_F(TrenchRecordFiling, PipeRecordReopensEqual) {
  RvRsNetTrenchSegment* segment = saved.createNewSegment();
  TrenchPipe* pipe = segment->addParams();
  rvnttrenchtest::fillPipe(*pipe, 1);
  const std::string bytes = recordBytes(*pipe);
  TrenchPipe* read = opened.createNewSegment()->addParams();
  ASSERT_EQ(readRecord(*read, bytes), Acad::eOk);
  rvnttrenchtest::expectSamePipe(*pipe, *read);
}

TEST_F(TrenchRecordFiling, DitchReopensEqualWithItsBucket) {
  RvRsNetTrenchDitch* ditch = saved.createNewDitch();
  rvnttrenchtest::fillDitch(*ditch);
  ASSERT_EQ(ditch->bucketType(), RvDbNetTrench::kBucketEquipment3);
  ASSERT_EQ(ditch->bucketVolume(), 1.1);
  ASSERT_NEAR(ditch->shortage(), 0.25, 1e-12);
  const std::string bytes = recordBytes(*ditch);
  RvRsNetTrenchDitch* read = opened.createNewDitch();
  read->setNumber(5);
  ASSERT_EQ(readRecord(*read, bytes), Acad::eOk);
  rvnttrenchtest::expectSameDitch(*ditch, *read);
  EXPECT_EQ(read->shaftNumber(), 7);
  EXPECT_EQ(read->bucketVolumeType(), RvDbNetTrench::kVolumeOther);
  EXPECT_EQ(recordBytes(*read), bytes);
}

TEST_F(TrenchRecordFiling, OlderDitchLeavesItsBucketAsItWas) {
  RvRsNetTrenchDitch* ditch = saved.createNewDitch();
  rvnttrenchtest::fillDitch(*ditch);
  RvRsNetTrenchDitch* read = opened.createNewDitch();
  read->setShaftNumber(3);
  ASSERT_EQ(readRecord(*read, ditchVersion1(*ditch)), Acad::eOk);
  EXPECT_EQ(read->bucketType(), RvDbNetTrench::kBucketNone);
  EXPECT_EQ(read->bucketVolumeType(), RvDbNetTrench::kVolumeOther);
  EXPECT_EQ(read->bucketVolume(), 0.0);
  EXPECT_EQ(read->shaftNumber(), 3);
  // The filed shortage and every other field come back.
  EXPECT_NEAR(read->shortage(), 0.25, 1e-12);
  EXPECT_EQ(read->shaftPosition(), ditch->shaftPosition());
  EXPECT_EQ(read->direction(), ditch->direction());
  EXPECT_EQ(read->perimeter(), ditch->perimeter());
  EXPECT_EQ(read->color(), ditch->color());
  CString text;
  read->getProperty(RvRsNetTrenchDitch::kPropertyDescription, text);
  EXPECT_EQ(text, CString(u"У дороги"));
}

TEST_F(TrenchRecordFiling, DitchNumberIsTheSecondFiledOne) {
  RvRsNetTrenchDitch* ditch = saved.createNewDitch();
  ditch->setNumber(4);
  ditch->setShaftId(8);
  AcDbBinaryDwgFiler filer;
  ditch->dwgOutFields(&filer);
  std::string bytes = rvnttest::filedBytes(filer);
  // Version, shaft id, number, net name, number: change the second number to 9.
  AcDbBinaryDwgFiler head;
  head.writeUInt32(RvRsNetTrenchDitch::kCurrentVersionNumber);
  head.writeInt32(8);
  head.writeInt32(4);
  head.writeString(u"");
  const size_t at = rvnttest::filedBytes(head).size();
  AcDbBinaryDwgFiler nine;
  nine.writeInt32(9);
  const std::string replaced = rvnttest::filedBytes(nine);
  bytes.replace(at, replaced.size(), replaced);
  RvRsNetTrenchDitch* read = opened.createNewDitch();
  ASSERT_EQ(readRecord(*read, bytes), Acad::eOk);
  EXPECT_EQ(read->number(), 9);
}

TEST_F(TrenchRecordFiling, VersionZeroReadsNothingAndNewerVersionsAreRefused) {
  RvRsNetTrenchSegment* segment = saved.createNewSegment();
  rvnttrenchtest::fillSegment(*segment);
  RvRsNetTrenchDitch* ditch = saved.createNewDitch();
  rvnttrenchtest::fillDitch(*ditch);
  TrenchPipe* pipe = segment->params(0);
  const std::string segmentBefore = recordBytes(*segment), ditchBefore = recordBytes(*ditch),
                    pipeBefore = recordBytes(*pipe);

  EXPECT_EQ(readRecord(*segment, versionOnly(0)), Acad::eOk);
  EXPECT_EQ(readRecord(*ditch, versionOnly(0)), Acad::eOk);
  EXPECT_EQ(readRecord(*pipe, versionOnly(0)), Acad::eOk);
  EXPECT_EQ(recordBytes(*segment), segmentBefore);
  EXPECT_EQ(recordBytes(*ditch), ditchBefore);
  EXPECT_EQ(recordBytes(*pipe), pipeBefore);

  EXPECT_EQ(readRecord(*segment, withVersion(segmentBefore, 2)), Acad::eMakeMeProxy);
  EXPECT_EQ(readRecord(*ditch, withVersion(ditchBefore, 3)), Acad::eMakeMeProxy);
  EXPECT_EQ(readRecord(*pipe, withVersion(pipeBefore, 2)), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_EQ(recordBytes(*segment), segmentBefore);
  EXPECT_EQ(recordBytes(*ditch), ditchBefore);
  EXPECT_EQ(recordBytes(*pipe), pipeBefore);
}

TEST_F(TrenchRecordFiling, BadCountsFailTheReadAndChangeNothing) {
  RvRsNetTrenchSegment* segment = saved.createNewSegment();
  rvnttrenchtest::fillSegment(*segment);
  RvRsNetTrenchSegment* empty = saved.createNewSegment();
  const std::string before = recordBytes(*segment);
  // The pipe count stands right after the description in the record of an empty segment.
  const std::string emptyBytes = recordBytes(*empty);
  AcDbBinaryDwgFiler tail;
  tail.writeInt32(0);
  tail.writeInt32(0);
  AcCmColor().dwgOut(&tail);
  const size_t countAt = emptyBytes.size() - rvnttest::filedBytes(tail).size();
  const Adesk::Int32 counts[] = {-1, 1, 1 << 20};
  for (Adesk::Int32 count : counts) {
    AcDbBinaryDwgFiler filer;
    filer.writeInt32(count);
    std::string bad = emptyBytes;
    const std::string replaced = rvnttest::filedBytes(filer);
    bad.replace(countAt, replaced.size(), replaced);
    EXPECT_NE(readRecord(*segment, bad), Acad::eOk) << count;
    EXPECT_EQ(recordBytes(*segment), before) << count;
  }
}

TEST_F(TrenchRecordFiling, GradeOfNoSlopeIsFlooredWhenRead) {
  RvRsNetTrenchDitch* ditch = saved.createNewDitch();
  // As an older program could store it.
  ditch->setGrade(1.0);
  std::string bytes = recordBytes(*ditch);
  AcDbBinaryDwgFiler one, zero;
  one.writeDouble(1.0);
  zero.writeDouble(0.0);
  const std::string from = rvnttest::filedBytes(one), to = rvnttest::filedBytes(zero);
  const size_t at = bytes.find(from);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, to.size(), to);
  RvRsNetTrenchDitch* read = opened.createNewDitch();
  ASSERT_EQ(readRecord(*read, bytes), Acad::eOk);
  EXPECT_EQ(read->grade(), 1e-10);
}

}  // namespace
