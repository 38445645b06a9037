// Filing of the grade-line strip entity: save and reload of both ids, the version rules and damaged
// records.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbProfileViewBandEditVG.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
class ProfileBandEditVGFilingTest : public rvpfviewtest::ViewDrawingTest {
protected:
  static void SetUpTestSuite() {
    rvpfviewtest::registerViewClasses();
    RvDbProfileViewBandEditVG::rxInit();
  }

  // The styled entity's part of a record, as a new entity writes it.
  std::string bandEditBasePart() {
    RvDbProfileViewBandEditVG entity;
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    EXPECT_EQ(entity.RvDbStyleEntity::dwgOutFields(&filer), Acad::eOk);
    return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  }

  // A record of the version with the two ids after it.
  std::string bandEditRecord(Adesk::UInt32 version, bool withIds) {
    return bandEditBasePart() + handBytes(&db, [&](AcDbDwgFiler& f) {
             f.writeUInt32(version);
             if (!withIds) return;
             f.writeHardPointerId(AcDbHardPointerId(idA()));
             f.writeHardPointerId(AcDbHardPointerId(idC()));
           });
  }
};
}  // namespace

TEST_F(ProfileBandEditVGFilingTest, SaveAndReloadKeepBothIds) {
  RvDbProfileViewBandEditVG source;
  source.setData(idA(), idC());
  Acad::ErrorStatus written = Acad::eInvalidInput;
  const std::string bytes = recordBytes(source, &db, &written);
  EXPECT_EQ(written, Acad::eOk);
  EXPECT_EQ(bytes, bandEditRecord(1, true));
  RvDbProfileViewBandEditVG reloaded;
  ASSERT_EQ(readRecord(reloaded, bytes, &db), Acad::eOk);
  EXPECT_EQ(reloaded.viewId(), idA());
  EXPECT_EQ(reloaded.profileId(), idC());
  EXPECT_EQ(recordBytes(reloaded, &db), bytes);
}

TEST_F(ProfileBandEditVGFilingTest, VersionsOtherThanTheCurrentOne) {
  struct Case {
    Adesk::UInt32 version;
    bool withIds;
    Acad::ErrorStatus status;
  };
  // A newer record is refused before anything of the entity is read; version 0 holds nothing more.
  const Case cases[] = {{2, true, Acad::eMakeMeProxy}, {0xFFFFFFFFu, false, Acad::eMakeMeProxy}, {0, false, Acad::eOk}};
  for (const Case& c : cases) {
    RvDbProfileViewBandEditVG entity;
    entity.setData(idB(), idB());
    EXPECT_EQ(readRecord(entity, bandEditRecord(c.version, c.withIds), &db), c.status) << c.version;
    EXPECT_EQ(entity.viewId(), idB()) << c.version;
    EXPECT_EQ(entity.profileId(), idB()) << c.version;
  }
}

TEST_F(ProfileBandEditVGFilingTest, DamagedRecordsAreRefusedOrRead) {
  RvDbProfileViewBandEditVG source;
  source.setData(idA(), idC());
  const std::string valid = recordBytes(source, &db);
  rvdamage::writeSeed("profile_band_edit_records", "band_edit", valid);
  // A cut record is refused and leaves the entity's ids as they were.
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    RvDbProfileViewBandEditVG entity;
    EXPECT_NE(readRecord(entity, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_TRUE(entity.viewId().isNull()) << prefix.size();
    EXPECT_TRUE(entity.profileId().isNull()) << prefix.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    RvDbProfileViewBandEditVG entity;
    if (readRecord(entity, changed, &db) != Acad::eOk) return;
    // What was read files again.
    Acad::ErrorStatus written = Acad::eInvalidInput;
    (void)recordBytes(entity, &db, &written);
    EXPECT_EQ(written, Acad::eOk);
  });
}
