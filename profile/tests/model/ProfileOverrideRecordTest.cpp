/*
 * Pins down the defaults, the copying and the filing of a profile's override record. A record
 * holds flags, a style id and a label set, and its label set must name the same owner as the
 * record through construction, copy, assignment and a change of owner. Filing goes through byte
 * strings that are written, read back, cut short and changed, and a refused read must leave the
 * target record as it was constructed.
 */
#include <gtest/gtest.h>

#include "ProfileEntityTestSupport.h"
#include "RvDbProfileLabelSet.h"
#include "RvRsProfileOverride.h"
#include "rvdamage.h"

namespace {

class ProfileOverrideRecordTest : public rvpfentitytest::ProfileEntityDrawingTest {};

TEST_F(ProfileOverrideRecordTest, ANewRecordDrawsOverridesNothingAndAnswersTheStandardStyle) {
  const AcDbObjectId standard = addStandardProfileStyle();
  const AcDbObjectId profileId = addProfile(new RvDbProfile);
  RvDbProfile* profile = nullptr;
  ASSERT_EQ(acdbOpenObject(profile, profileId, AcDb::kForWrite), Acad::eOk);
  {
    RvRsProfileOverride record(profile);
    EXPECT_TRUE(record.drawProfile());
    EXPECT_FALSE(record.overrideStyle());
    EXPECT_FALSE(record.overrideLabelSet());
    // No style is stored yet, so styleId() falls back to the drawing's standard style while
    // storedStyleId() stays null.
    EXPECT_EQ(record.styleId(), standard);
    EXPECT_TRUE(record.storedStyleId().isNull());
    EXPECT_EQ(record.style(), nullptr);
    EXPECT_EQ(record.labelSet().ownerDbObject(), profile);
    // A stored id wins over the fallback even though overrideStyle() is still false: styleId()
    // does not look at the flag.
    record.setStyleId(idC());
    EXPECT_EQ(record.styleId(), idC());
  }
  profile->close();
  // Without an owner the fallback finds no style, and the answer is a null id.
  RvRsProfileOverride ownerless;
  EXPECT_TRUE(ownerless.styleId().isNull());
}

TEST_F(ProfileOverrideRecordTest, CopiesGiveTheLabelSetTheRecordsOwner) {
  RvDbProfile first;
  RvDbProfile second;
  RvRsProfileOverride source(&first);
  source.setOverrideStyle(true);
  ASSERT_NE(source.labelSet().append(RvRsProfileGenerator::kTangent, AcDbObjectId::kNull), nullptr);
  RvRsProfileOverride copy(source);
  EXPECT_TRUE(copy.overrideStyle());
  EXPECT_EQ(copy.ownerDbObject(), &first);
  EXPECT_EQ(copy.labelSet().ownerDbObject(), &first);
  EXPECT_EQ(copy.labelSet().count(), 1);
  RvRsProfileOverride assigned(&second);
  assigned = source;
  EXPECT_EQ(assigned.ownerDbObject(), &first);
  EXPECT_EQ(assigned.labelSet().ownerDbObject(), &first);
  assigned.setOwnerDbObject(&second);
  EXPECT_EQ(assigned.labelSet().ownerDbObject(), &second);
}

TEST_F(ProfileOverrideRecordTest, FilingRoundTripsAndRefusesNewerOrDamagedRecords) {
  RvRsProfileOverride record;
  // Values unlike the defaults, so that a field missed by the write or by the read shows after the
  // round trip.
  record.setDrawProfile(false);
  record.setOverrideLabelSet(true);
  record.setStyleId(idB());
  ASSERT_NE(record.labelSet().append(RvRsProfileGenerator::kPVI, AcDbObjectId::kNull), nullptr);
  const std::string bytes = rvpfviewtest::recordBytes(record, &db);
  RvRsProfileOverride back;
  ASSERT_EQ(rvpfviewtest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_FALSE(back.drawProfile());
  EXPECT_FALSE(back.overrideStyle());
  EXPECT_TRUE(back.overrideLabelSet());
  EXPECT_EQ(back.storedStyleId(), idB());
  EXPECT_EQ(back.labelSet().count(), 1);
  EXPECT_EQ(rvpfviewtest::recordBytes(back, &db), bytes);

  rvdamage::writeSeed("profile_entity_records", "override", bytes);
  rvdamage::forEachPrefix(bytes, [&](const std::string& prefix) {
    RvRsProfileOverride damaged;
    EXPECT_NE(rvpfviewtest::readRecord(damaged, prefix, &db), Acad::eOk) << prefix.size();
    // The filed flag is false, so a true here proves that nothing read before the cut was kept.
    EXPECT_TRUE(damaged.drawProfile());
    EXPECT_TRUE(damaged.storedStyleId().isNull());
  });
  // A changed byte may still give a readable record, so the status is ignored; the read just has
  // to return.
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvRsProfileOverride damaged;
    (void)rvpfviewtest::readRecord(damaged, changed, &db);
  });
  RvRsProfileOverride newer;
  // Version 2 is refused before the flag behind it is taken: false follows, yet drawProfile()
  // stays true.
  const std::string v2 = rvpfviewtest::handBytes(&db, [](AcDbDwgFiler& f) {
    f.writeUInt32(2);
    f.writeBool(false);
  });
  EXPECT_EQ(rvpfviewtest::readRecord(newer, v2, &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(newer.drawProfile());
  // Version 0 reads as a record without fields: eOk, and the false behind it is not taken.
  const std::string v0 = rvpfviewtest::handBytes(&db, [](AcDbDwgFiler& f) {
    f.writeUInt32(0);
    f.writeBool(false);
  });
  RvRsProfileOverride empty;
  EXPECT_EQ(rvpfviewtest::readRecord(empty, v0, &db), Acad::eOk);
  EXPECT_TRUE(empty.drawProfile());
}

}  // namespace
