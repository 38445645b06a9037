// Damaged applied assemblies: every cut of a drawing record, with or without its version, is refused and
// leaves the record as it was; every single-byte change is refused (nothing changed) or read, and what is
// taken answers its queries and files itself again. The valid forms are the seeds of the fuzz target
// corridor_applied_assemblies.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorAppliedAssemblyFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "RvDbSubassembly.h"
#include "rvdamage.h"

namespace {

constexpr const char* kAppliedAssemblySeeds = "corridor_applied_assemblies";

class CorridorAppliedAssemblyDamage : public rvcrtest::CorridorDocumentTest {
protected:
  void SetUp() override {
    CorridorDocumentTest::SetUp();
    first = rvcrtest::appendEntity(*db, new RvDbSubassembly);
    second = rvcrtest::appendEntity(*db, new RvDbSubassembly);
  }
  // A record with something of its own, to see that a refused reading leaves it alone.
  void fillHeld(RvRsAppliedAssembly& held) {
    auto* own = new RvRsAppliedSubassembly;
    own->setBaseSubassemblyId(second);
    own->addPoint(9.0, 9.0, 9, {CString(u"Своя")});
    held.addAppliedSubassembly(own, 1);
    held.setAssemblyShiftOffsetElevation(7, AcGePoint2d(9.0, 9.0));
    held.setStation(9.0);
  }
  void check(const std::string& bytes, bool versioned) {
    RvRsAppliedAssembly held;
    fillHeld(held);
    const std::string heldBytes = rvcrappliedasmfuzz::drawingBytes(held, db);
    auto readInto = [&](const std::string& data, RvRsAppliedAssembly& into) {
      return rvcrappliedasmfuzz::readDrawing(reinterpret_cast<const uint8_t*>(data.data()), data.size(), into,
                                             versioned, db);
    };
    rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
      RvRsAppliedAssembly read;
      fillHeld(read);
      EXPECT_NE(readInto(cut, read), Acad::eOk) << cut.size();
      EXPECT_EQ(rvcrappliedasmfuzz::drawingBytes(read, db), heldBytes) << cut.size();
    });
    rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
      RvRsAppliedAssembly read;
      fillHeld(read);
      if (readInto(changed, read) == Acad::eOk) {
        rvcrappliedasmfuzz::askAppliedAssembly(read, db);
      } else {
        EXPECT_EQ(rvcrappliedasmfuzz::drawingBytes(read, db), heldBytes);
      }
    });
  }
  AcDbObjectId first, second;
};

TEST_F(CorridorAppliedAssemblyDamage, EveryCutOrChangedRecord) {
  RvRsAppliedAssembly sample;
  rvcrappliedasmfuzz::fillSample(sample, first, second);
  const std::string bytes = rvcrappliedasmfuzz::drawingBytes(sample, db);
  rvdamage::writeSeed(kAppliedAssemblySeeds, "versioned", "v" + bytes);
  check(bytes, true);
}

TEST_F(CorridorAppliedAssemblyDamage, EveryCutOrChangedRecordWithoutVersion) {
  RvRsAppliedAssembly sample;
  rvcrappliedasmfuzz::fillSample(sample, first, second);
  // The form without version is the versioned one without its version and the parts after the shifts.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  filer.writeUInt32(1);
  sample.appliedSubassembly(first)->dwgOutFields(&filer);
  filer.writeUInt32(1);
  filer.writePoint2d(AcGePoint2d(5.0, 0.25));
  filer.writeInt32(1);
  const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  rvdamage::writeSeed(kAppliedAssemblySeeds, "unversioned", "n" + bytes);
  check(bytes, false);
}

}  // namespace
