// The band record of a profile view: defaults, names, copies and filing at every version.
#include <gtest/gtest.h>

#include "../ProfileViewTestObjects.h"
#include "RvDbLabelSet.h"
#include "RvRsProfileViewBand.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
// filledBand returns by value, so a test can read into or change its band and call again for an
// untouched reference.
class BandRecordTest : public rvpfviewtest::ViewDrawingTest {
protected:
  // A band with every filed field away from its default.
  RvRsProfileViewBand filledBand() {
    // A new band has type kBandProfileData, so a type lost in a copy or a read shows up as a
    // difference.
    RvRsProfileViewBand band(RvRsProfileViewBand::kBandHorizontalGeometry);
    band.setVisibility(false);
    band.setStyle(idA());
    band.setDescription(u"Описание");
    band.setGap(2.5);
    // The ids given as alignment and profiles belong to objects of other classes, so the getters
    // answer null for them. Their stored values can be compared through the filed bytes.
    band.setAlignment(idB());
    band.setProfile1(idC());
    band.setUseAliasProfile1(true);
    band.setAliasProfile1(u"ЗЕМЛЯ");
    band.setProfile2(idA());
    band.setUseAliasProfile2(true);
    band.setAliasProfile2(u"ПРОЕКТ");
    band.setUseStartStation(true);
    band.setStartStation(120.5);
    band.setUseEndStation(true);
    band.setEndStation(980.25);
    band.setWeeding(7.5);
    band.stationDataNameArray().append(u"Первый");
    band.stationDataNameArray().append(u"Второй");
    band.styleSelector().setUseSelector(true);
    band.styleSelector().append(1, 2, idB());
    return band;
  }
};

// Leaves out alignment, profile1 and profile2, because their getters answer null for the ids
// filledBand uses and would match even if an id were lost. The byte comparison at the end covers
// them.
void expectSameFields(RvRsProfileViewBand& read, RvRsProfileViewBand& expected) {
  EXPECT_EQ(read.type(), expected.type());
  EXPECT_EQ(read.location(), expected.location());
  EXPECT_EQ(read.visibility(), expected.visibility());
  EXPECT_EQ(read.style(), expected.style());
  EXPECT_EQ(read.description(), expected.description());
  EXPECT_EQ(read.gap(), expected.gap());
  EXPECT_EQ(read.useAliasProfile1(), expected.useAliasProfile1());
  EXPECT_EQ(read.aliasProfile1(), expected.aliasProfile1());
  EXPECT_EQ(read.useAliasProfile2(), expected.useAliasProfile2());
  EXPECT_EQ(read.aliasProfile2(), expected.aliasProfile2());
  EXPECT_EQ(read.useStartStation(), expected.useStartStation());
  EXPECT_EQ(read.startStation(), expected.startStation());
  EXPECT_EQ(read.useEndStation(), expected.useEndStation());
  EXPECT_EQ(read.endStation(), expected.endStation());
  EXPECT_EQ(read.weeding(), expected.weeding());
  EXPECT_EQ(read.stationDataNameArray(), expected.stationDataNameArray());
  EXPECT_EQ(read.styleSelector().useSelector(), expected.styleSelector().useSelector());
  // Stops this helper when the counts differ, since the loop uses one index for both selectors.
  // The calling test still goes on after the helper returns.
  ASSERT_EQ(read.styleSelector().count(), expected.styleSelector().count());
  for (int i = 0; i < read.styleSelector().count(); ++i) {
    EXPECT_EQ(read.styleSelector().at(i).lower, expected.styleSelector().at(i).lower);
    EXPECT_EQ(read.styleSelector().at(i).upper, expected.styleSelector().at(i).upper);
    EXPECT_EQ(read.styleSelector().at(i).styleId, expected.styleSelector().at(i).styleId);
  }
  // Both copies keep the same stored links: written out again they give the same bytes.
  EXPECT_EQ(recordBytes(read, nullptr), recordBytes(expected, nullptr));
}

// Items 2 to 7 of a band record.
void writeHead(AcDbDwgFiler& f, Adesk::UInt8 type, const AcDbObjectId& style) {
  // This is the location, and 1 reads back as kBandBottom. New bands stand at kBandTop, so the
  // value must come from the stream.
  f.writeUInt8(1);
  f.writeUInt8(type);
  f.writeBool(false);
  f.writeHardPointerId(AcDbHardPointerId(style));
  f.writeString(u"старая");
  f.writeDouble(4.0);
}

// Items 9 to 14.
void writeProfiles(AcDbDwgFiler& f) {
  f.writeSoftPointerId(AcDbSoftPointerId());
  f.writeBool(true);
  f.writeString(u"П1");
  f.writeSoftPointerId(AcDbSoftPointerId());
  f.writeBool(false);
  f.writeString(u"П2");
}
}  // namespace

// Besides the named kinds, the value 7 is tried: the band keeps the number as its type and answers
// an empty type name.
TEST_F(BandRecordTest, NewBandsOfEveryKind) {
  struct Case {
    RvRsProfileViewBand::BandType type;
    const char16_t* name;
  } cases[] = {{RvRsProfileViewBand::kBandProfileData, u"Данные профиля"},
               {RvRsProfileViewBand::kBandVerticalGeometry, u"Вертикальная геометрия"},
               {RvRsProfileViewBand::kBandHorizontalGeometry, u"Горизонтальная геометрия"},
               {RvRsProfileViewBand::kBandStationData, u"Пикетажные данные"},
               {RvRsProfileViewBand::kBandErrorControl, u"Контроль нарушений"},
               {static_cast<RvRsProfileViewBand::BandType>(7), u""}};
  for (const Case& c : cases) {
    RvRsProfileViewBand band(c.type);
    EXPECT_EQ(band.type(), c.type);
    EXPECT_EQ(band.typeString(), CString(c.name));
    EXPECT_TRUE(band.visibility());
    EXPECT_EQ(band.gap(), 0.0);
    EXPECT_EQ(band.location(), RvRsProfileViewBand::kBandTop);
    EXPECT_TRUE(band.profile1().isNull());
    EXPECT_TRUE(band.profile2().isNull());
    EXPECT_TRUE(band.alignment().isNull());
    EXPECT_TRUE(band.stationDataNameArray().isEmpty());
    // With no names stored the joined string is a placeholder text and not an empty string,
    // whatever the kind of band.
    EXPECT_EQ(band.stationDataNameString(), CString(u"<НЕТ ЗНАЧЕНИЯ>"));
    EXPECT_EQ(band.prevBand(), nullptr);
    EXPECT_EQ(band.nextBand(), nullptr);
  }
  EXPECT_EQ(RvRsProfileViewBand().type(), RvRsProfileViewBand::kBandProfileData);
}

TEST_F(BandRecordTest, StationDataNames) {
  RvRsProfileViewBand band;
  band.setStationDataName(u"Один");
  EXPECT_EQ(band.stationDataNameArray().length(), 1);
  EXPECT_EQ(band.stationDataName(), CString(u"Один"));
  // An empty name clears the list instead of storing an empty entry, so the length goes from 1 to
  // 0.
  band.setStationDataName(u"");
  EXPECT_TRUE(band.stationDataNameArray().isEmpty());
  EXPECT_EQ(band.stationDataName(), CString());
  struct Case {
    RvRsProfileViewBand::BandType type;
    const char16_t* joined;
  } cases[] = {{RvRsProfileViewBand::kBandProfileData, u"А; Б"}, {RvRsProfileViewBand::kBandStationData, u""}};
  // stationDataName answers a name when the list holds just one, so with two it is empty for both
  // kinds. stationDataNameString joins them with a semicolon and a space for profile data, and
  // gives an empty string for station data.
  for (const Case& c : cases) {
    RvRsProfileViewBand two(c.type);
    two.stationDataNameArray().append(u"А");
    two.stationDataNameArray().append(u"Б");
    EXPECT_EQ(two.stationDataName(), CString());
    EXPECT_EQ(two.stationDataNameString(), CString(c.joined));
  }
}

// Ids that open as another class than a profile or an alignment are answered as null; the stored
// ids stay and are filed.
TEST_F(BandRecordTest, LinksToObjectsOfAnotherClassReadAsNull) {
  RvRsProfileViewBand band = filledBand();
  EXPECT_TRUE(band.alignment().isNull());
  EXPECT_TRUE(band.profile1().isNull());
  EXPECT_TRUE(band.profile2().isNull());
  // The same idA was stored as the second profile, where it reads as null. The style getter
  // returns it unchanged.
  EXPECT_EQ(band.style(), idA());
}

TEST_F(BandRecordTest, CopiesTakeEveryFieldButOwnerAndNeighbours) {
  RvRsProfileViewBand source = filledBand();
  // Error markers are not filed, so the byte comparison cannot tell whether they were copied. They
  // are checked separately below, together with the error strings.
  source.errorGsMarkerArray().append(12);
  source.errorStringArray().append(u"ошибка");
  RvRsProfileViewBand owned;
  RvDbLabelSet ownerObject;  // not in a drawing: passes every check
  owned.setOwnerDbObject(&ownerObject);
  // Assignment replaces the fields but leaves the target with the owner it had, while the copy
  // constructor further down starts with no owner.
  owned = source;
  expectSameFields(owned, source);
  EXPECT_EQ(owned.errorGsMarkerArray().length(), 1);
  EXPECT_EQ(owned.errorStringArray()[0], CString(u"ошибка"));
  EXPECT_EQ(owned.ownerDbObject(), &ownerObject);
  // ownerObject is declared after owned and so is destroyed first. Clearing the link here keeps
  // owned from pointing to a dead object.
  owned.setOwnerDbObject(nullptr);
  RvRsProfileViewBand copy(source);
  expectSameFields(copy, source);
  EXPECT_EQ(copy.ownerDbObject(), nullptr);
}

TEST_F(BandRecordTest, SaveAndReloadKeepsEveryFiledField) {
  RvRsProfileViewBand source = filledBand();
  source.errorGsMarkerArray().append(3);
  // Starts as another kind than the horizontal geometry in the record, so the comparison fails if
  // the type is not read.
  RvRsProfileViewBand read(RvRsProfileViewBand::kBandStationData);
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  expectSameFields(read, source);
  EXPECT_TRUE(read.errorGsMarkerArray().isEmpty());  // transient
}

TEST_F(BandRecordTest, OlderRecordsReadAsTheirLayoutsSay) {
  const AcDbObjectId style = idA();
  // Version 1: no alignment, no station range, one name, no selector.
  RvRsProfileViewBand v1 = filledBand();
  ASSERT_EQ(readRecord(v1,
                       handBytes(&db,
                                 [&](AcDbDwgFiler& f) {
                                   f.writeUInt32(1);
                                   writeHead(f, 0, style);
                                   writeProfiles(f);
                                   // In version 1 the weeding follows the profiles directly, and a
                                   // single name without a count ends the record.
                                   f.writeDouble(3.0);
                                   f.writeString(u"");
                                 }),
                       &db),
            Acad::eOk);
  EXPECT_EQ(v1.type(), RvRsProfileViewBand::kBandProfileData);
  EXPECT_EQ(v1.location(), RvRsProfileViewBand::kBandBottom);
  EXPECT_FALSE(v1.visibility());
  EXPECT_EQ(v1.description(), CString(u"старая"));
  EXPECT_EQ(v1.gap(), 4.0);
  EXPECT_EQ(v1.aliasProfile1(), CString(u"П1"));
  EXPECT_FALSE(v1.useAliasProfile2());
  EXPECT_EQ(v1.weeding(), 3.0);
  ASSERT_EQ(v1.stationDataNameArray().length(), 1);  // appended even when empty
  EXPECT_EQ(v1.stationDataNameArray()[0], CString());
  EXPECT_EQ(v1.startStation(), 120.5);  // absent from the layout: kept
  EXPECT_TRUE(v1.styleSelector().useSelector());
  EXPECT_EQ(v1.styleSelector().count(), 1);

  // Version 2 holds the alignment; version 3 adds the selector; version 4 the station range.
  for (Adesk::UInt32 version : {2u, 3u, 4u}) {
    RvRsProfileViewBand band = filledBand();
    ASSERT_EQ(readRecord(band,
                         handBytes(&db,
                                   [&](AcDbDwgFiler& f) {
                                     f.writeUInt32(version);
                                     writeHead(f, 3, style);
                                     f.writeSoftPointerId(AcDbSoftPointerId());
                                     writeProfiles(f);
                                     // The range stands between the profiles and the weeding, as a
                                     // flag and a value for the start and then for the end.
                                     // Written elsewhere, it would shift every later item.
                                     if (version >= 4) {
                                       f.writeBool(false);
                                       f.writeDouble(10.0);
                                       f.writeBool(false);
                                       f.writeDouble(20.0);
                                     }
                                     f.writeDouble(1.0);
                                     f.writeString(u"Имя");
                                     if (version >= 3) {
                                       f.writeUInt32(1);
                                       f.writeBool(false);
                                       // The selector's count of 0 replaces the one entry
                                       // filledBand appended, which is how the test sees that the
                                       // selector was read.
                                       f.writeInt32(0);
                                     }
                                   }),
                         &db),
              Acad::eOk)
        << version;
    EXPECT_EQ(band.type(), RvRsProfileViewBand::kBandStationData) << version;
    EXPECT_EQ(band.stationDataName(), CString(u"Имя")) << version;
    EXPECT_EQ(band.styleSelector().count(), version >= 3 ? 0 : 1) << version;
    EXPECT_EQ(band.startStation(), version >= 4 ? 10.0 : 120.5) << version;
    // filledBand switches the end station on, and the version 4 record switches it off. Below
    // version 4 the flag is not in the stream and stays true.
    EXPECT_EQ(band.useEndStation(), version < 4) << version;
  }
}

TEST_F(BandRecordTest, VersionZeroEmptiesTheNamesAndNewerIsRefused) {
  RvRsProfileViewBand band = filledBand();
  // The stream holds the version number and nothing after it, so reading must stop there and still
  // succeed. The names are emptied, while the gap of 2.5 stays.
  ASSERT_EQ(readRecord(band, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(0); }), &db), Acad::eOk);
  EXPECT_TRUE(band.stationDataNameArray().isEmpty());
  EXPECT_EQ(band.gap(), 2.5);
  RvRsProfileViewBand kept = filledBand();
  // Version 6 is one above the version 5 layout used further down. The refusal must come before
  // any field is changed, which the comparison with a fresh filled band checks.
  EXPECT_EQ(readRecord(kept, handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(6); }), &db), Acad::eMakeMeProxy);
  RvRsProfileViewBand reference = filledBand();
  expectSameFields(kept, reference);
}

TEST_F(BandRecordTest, DamagedRecordsAreRefusedAndChangeNothing) {
  const std::string valid = recordBytes(filledBand(), &db);
  rvdamage::writeSeed("profile_view_records", "band", valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
    // The record holds a horizontal geometry band. Starting from another kind shows even a type
    // that was taken over before the read failed.
    RvRsProfileViewBand band(RvRsProfileViewBand::kBandErrorControl);
    RvRsProfileViewBand untouched(RvRsProfileViewBand::kBandErrorControl);
    EXPECT_NE(readRecord(band, prefix, &db), Acad::eOk) << prefix.size();
    expectSameFields(band, untouched);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    // A changed byte may still give a readable record, so the result is not checked. The point is
    // that reading ends and that the names can still be joined afterwards.
    RvRsProfileViewBand band;
    readRecord(band, changed, &db);
    (void)band.stationDataNameString();
  });
  // A name count the stream does not hold.
  RvRsProfileViewBand counted = filledBand();
  const std::string huge = handBytes(&db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(5);
    writeHead(f, 0, idA());
    f.writeSoftPointerId(AcDbSoftPointerId());
    writeProfiles(f);
    // Writes the start and the end of the station range, a flag and a value for each.
    for (int i = 0; i < 2; ++i) {
      f.writeBool(false);
      f.writeDouble(0.0);
    }
    f.writeDouble(0.0);
    // From this layout on a count precedes the names. It announces 2147483647 names while one
    // follows, so a reader that trusted it would reserve far too much memory or run past the end.
    f.writeInt32(0x7fffffff);
    f.writeString(u"одна");
  });
  EXPECT_NE(readRecord(counted, huge, &db), Acad::eOk);
  // The two names of filledBand are still there, so the list must not be cleared before the whole
  // record has been read.
  EXPECT_EQ(counted.stationDataNameArray().length(), 2);
}
