// Damaged drawing records of calculation targets: every cut is refused and leaves the target as it was;
// every single-byte change is refused or read, and what is taken files itself again. Counts that no list
// could hold are refused. The valid records are the seeds of the fuzz target corridor_targets.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorTargetFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "dbents.h"
#include "rvdamage.h"

namespace {

constexpr const char* kTargetSeeds = "corridor_targets";

using CorridorTargetDamage = rvcrtest::CorridorDrawingTest;

const uint8_t* targetBytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

RvRsTarget targetDamageSample(AcDbDatabase& db) {
  const AcDbObjectId id = rvcrtest::appendLine(db);
  RvRsTarget target(u"Кромка", u"Левая", RvRsTarget::kSurfaceTarget, u"O3");
  target.setSelectionType(RvRsTarget::kMaximumOffset);
  target.setSubassemblyId(id);
  target.addObjectId(id);
  target.setCodesArray({CString(u"Верх"), CString(u"Низ")});
  target.setSurfaceNamesArray({RvTargetSurface{u"Рельеф", 1}});
  return target;
}

TEST_F(CorridorTargetDamage, EveryCutOrChangedDrawingRecord) {
  const RvRsTarget sample = targetDamageSample(db);
  const std::string bytes = rvcrtest::recordBytes(sample, &db);
  rvdamage::writeSeed(kTargetSeeds, "surface", rvcrtest::recordBytes(sample));
  const RvRsTarget untouched(u"Был", u"", RvRsTarget::kOffsetTarget, u"K");
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvRsTarget read(untouched);
    EXPECT_NE(rvcrtargetfuzz::readDrawingTarget(targetBytesOf(cut), cut.size(), read, &db), Acad::eOk) << cut.size();
    EXPECT_TRUE(rvcrtargetfuzz::sameFiledTarget(read, untouched)) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvRsTarget read(untouched);
    if (rvcrtargetfuzz::readDrawingTarget(targetBytesOf(changed), changed.size(), read, &db) == Acad::eOk) {
      rvcrtargetfuzz::askTarget(read, &db);
    } else {
      EXPECT_TRUE(rvcrtargetfuzz::sameFiledTarget(read, untouched));
    }
  });
}

// A count past the largest list, as a damaged record or a reader of signed counts would see it.
TEST_F(CorridorTargetDamage, OversizedCountsAreRefused) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  filer.writeUInt32(1);
  filer.writeString(u"Н");
  filer.writeString(u"");
  filer.writeString(u"K");
  filer.writeInt32(RvRsTarget::kOffsetTarget);
  filer.writeInt32(RvRsTarget::kNearest);
  filer.writeHardPointerId(AcDbObjectId());
  filer.writeUInt32(0xFFFFFFF0u);
  const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  RvRsTarget read;
  EXPECT_NE(rvcrtargetfuzz::readDrawingTarget(targetBytesOf(bytes), bytes.size(), read, &db), Acad::eOk);
  EXPECT_TRUE(read.name().IsEmpty());
}

}  // namespace
