// Damaged design-section records: every cut of a drawing record is refused; every single-byte change is
// refused or read, and what is taken answers its queries, is copied and files itself again. The valid
// forms are the seeds of the fuzz target corridor_red_sections.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorRedSectionFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "rvdamage.h"

namespace {

constexpr const char* kRedSeeds = "corridor_red_sections";
// Entity records carry the styled base's many bytes: every second byte is changed.
constexpr size_t kRedStride = 2;

const uint8_t* redDamageBytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

class CorridorRedSectionDamage : public rvcrtest::CorridorDrawingTest {
protected:
  static void SetUpTestSuite() { rvcrredfuzz::registerRedSectionOnce(); }
  void damage(const char* seed, const std::string& bytes) {
    rvdamage::writeSeed(kRedSeeds, seed, bytes);
    rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
      RvDbRedSection read;
      EXPECT_NE(rvcrredfuzz::readDrawing(redDamageBytes(cut), cut.size(), read, &db), Acad::eOk) << seed << cut.size();
    });
    rvdamage::forEachByteChange(
        bytes,
        [&](const std::string& changed) {
          RvDbRedSection read;
          if (rvcrredfuzz::readDrawing(redDamageBytes(changed), changed.size(), read, &db) == Acad::eOk)
            rvcrredfuzz::askRedSection(read, &db);
        },
        kRedStride);
  }
};

TEST_F(CorridorRedSectionDamage, EveryCutOrChangedRecord) {
  RvDbRedSection section;
  rvcrredfuzz::fillSample(section, rvcrtest::appendLine(db), rvcrtest::appendLine(db));
  damage("red-section", rvcrredfuzz::drawingBytes(section, &db));
  // An older record, whose applied assembly has no version of its own.
  RvDbRedSection empty;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  empty.RvDbStyleEntity::dwgOutFields(&filer);
  filer.writeUInt32(3);
  for (int i = 0; i < 4; ++i) filer.writeHardPointerId(AcDbObjectId());
  filer.writeUInt32(0);
  filer.writeUInt32(0);
  filer.writeUInt32(1);
  filer.writePoint2d(AcGePoint2d(5.0, 0.25));
  filer.writeInt32(1);
  filer.writePoint2d(AcGePoint2d(1.0, 10.0));
  filer.writePoint2d(AcGePoint2d(2.0, 3.0));
  filer.writePoint3d(AcGePoint3d(4.0, 5.0, 6.0));
  filer.writeVector3d(AcGeVector3d(0.0, -1.0, 0.0));
  filer.writeBoolean(Adesk::kFalse);
  const std::string old(reinterpret_cast<const char*>(filer.data()), filer.size());
  RvDbRedSection read;
  ASSERT_EQ(rvcrredfuzz::readDrawing(redDamageBytes(old), old.size(), read, &db), Acad::eOk);
  damage("red-section-v3", old);
}

TEST_F(CorridorRedSectionDamage, CountsPastTheEndAndValuesNoPlacementCouldHoldAreRefused) {
  RvDbRedSection valid;
  for (const Adesk::UInt32 count : {1u, 0xFFFFFFFFu}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    valid.RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(4);
    for (int i = 0; i < 4; ++i) filer.writeHardPointerId(AcDbObjectId());
    filer.writeUInt32(count);
    const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
    RvDbRedSection read;
    EXPECT_NE(rvcrredfuzz::readDrawing(redDamageBytes(bytes), bytes.size(), read, &db), Acad::eOk) << count;
  }
  // A plane normal that is no number.
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  valid.dwgOutFields(&filer);
  std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  bytes.replace(bytes.size() - sizeof nan, sizeof nan, reinterpret_cast<const char*>(&nan), sizeof nan);
  RvDbRedSection read;
  EXPECT_NE(rvcrredfuzz::readDrawing(redDamageBytes(bytes), bytes.size(), read, &db), Acad::eOk);
}

}  // namespace
