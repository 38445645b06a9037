// Damaged applied subassemblies: every cut of a drawing record or archive is refused and leaves the record
// as it was; every single-byte change is refused (nothing changed) or read, and what is taken answers its
// look-ups and files itself again. Counts that no list could hold are refused. The valid forms are the
// seeds of the fuzz target corridor_applied_subassemblies.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorAppliedFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "rvdamage.h"

namespace {

constexpr const char* kAppliedSeeds = "corridor_applied_subassemblies";

const uint8_t* appliedBytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// A record with something of its own, to see that a refused reading leaves it alone.
void fillHeld(RvRsAppliedSubassembly& held) {
  held.addPoint(9.0, 9.0, 9, {CString(u"Своя")});
  held.setPointCodes(9, {CString(u"Своя")});
  held.setChangedTargetDescription(u"Цель", u"Своя");
}

TEST(CorridorAppliedDamage, EveryCutOrChangedDrawingRecord) {
  RvRsAppliedSubassembly sample;
  rvcrappliedfuzz::fillSample(sample);
  const std::string bytes = rvcrappliedfuzz::drawingBytes(sample);
  rvdamage::writeSeed(kAppliedSeeds, "drawing", "d" + bytes);
  RvRsAppliedSubassembly held;
  fillHeld(held);
  const std::string heldBytes = rvcrappliedfuzz::drawingBytes(held);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvRsAppliedSubassembly read;
    fillHeld(read);
    EXPECT_NE(rvcrappliedfuzz::readDrawing(appliedBytesOf(cut), cut.size(), read), Acad::eOk) << cut.size();
    EXPECT_EQ(rvcrappliedfuzz::drawingBytes(read), heldBytes) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvRsAppliedSubassembly read;
    fillHeld(read);
    if (rvcrappliedfuzz::readDrawing(appliedBytesOf(changed), changed.size(), read) == Acad::eOk) {
      rvcrappliedfuzz::askApplied(read);
    } else {
      EXPECT_EQ(rvcrappliedfuzz::drawingBytes(read), heldBytes);
    }
  });
}

TEST(CorridorAppliedDamage, EveryCutOrChangedArchive) {
  RvRsAppliedSubassembly sample;
  rvcrappliedfuzz::fillSample(sample);
  const std::string bytes = rvcrappliedfuzz::archiveBytes(sample);
  rvdamage::writeSeed(kAppliedSeeds, "archive", "a" + bytes);
  RvRsAppliedSubassembly held;
  fillHeld(held);
  const std::string heldBytes = rvcrappliedfuzz::archiveBytes(held);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvRsAppliedSubassembly read;
    fillHeld(read);
    EXPECT_NE(rvcrappliedfuzz::readArchive(cut, read), 1) << cut.size();
    EXPECT_EQ(rvcrappliedfuzz::archiveBytes(read), heldBytes) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvRsAppliedSubassembly read;
    fillHeld(read);
    if (rvcrappliedfuzz::readArchive(changed, read) == 1) {
      rvcrappliedfuzz::askApplied(read);
    } else {
      EXPECT_EQ(rvcrappliedfuzz::archiveBytes(read), heldBytes);
    }
  });
}

TEST(CorridorAppliedDamage, OversizedAndNegativeCountsAreRefused) {
  for (const Adesk::UInt32 points : {0xFFFFFFFFu, 0x80000000u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, nullptr);
    filer.writeUInt32(5);
    filer.writeHardPointerId(AcDbObjectId());
    filer.writeUInt32(points);
    const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
    RvRsAppliedSubassembly read;
    EXPECT_NE(rvcrappliedfuzz::readDrawing(appliedBytesOf(bytes), bytes.size(), read), Acad::eOk);
    EXPECT_FALSE(read.isUpdated());
  }
  // A code entry of a negative number of codes.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, nullptr);
  filer.writeUInt32(0);
  filer.writeHardPointerId(AcDbObjectId());
  for (int list = 0; list < 5; ++list) filer.writeUInt32(0);
  filer.writeUInt32(1);
  filer.writeInt32(4);
  filer.writeInt32(-3);
  const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  RvRsAppliedSubassembly read;
  EXPECT_NE(rvcrappliedfuzz::readDrawing(appliedBytesOf(bytes), bytes.size(), read), Acad::eOk);
}

}  // namespace
