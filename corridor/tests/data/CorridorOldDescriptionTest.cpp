// The older corridor surface description and its additional station sets: defaults, copies, filing of
// every field, the layouts of versions 0 to 6 as their writers filed them, newer versions kept as proxies,
// the conversions into an entry of the corridor data, and damaged records (every cut, every changed byte)
// refused without a crash, the object as it was. The valid records are the seeds of the fuzz target
// corridor_old_descriptions.
#include <gtest/gtest.h>

#include "../../fuzz/CorridorOldDescFuzzRecords.h"
#include "../CorridorTestSupport.h"
#include "RvDbCorridorData.h"
#include "RvRsCorridorSlopeDescription.h"
#include "RvRsCorridorSurfaceDescription.h"
#include "rvdamage.h"

namespace {

// Views the string's bytes without copying them, so the string has to outlive the pointer.
const uint8_t* odBytesOf(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

// The sample set for filing and damage tests. Both stations lie between the start and the end and
// ascend, and each has its own description, so an exchange of two entries would be noticed.
RvCrAdditionalStationSet odStationSet() {
  RvCrAdditionalStationSet set(120.0, 340.5);
  set.setName(u"Доп. пикеты");
  set.appendStation(150.0, u"Съезд");
  set.appendStation(201.25, u"Труба");
  return set;
}

// A description with every field away from its default, its ids those of the drawing's lines.
class CorridorOldDescription : public rvcrtest::CorridorDrawingTest {
protected:
  void SetUp() override {
    CorridorDrawingTest::SetUp();
    // The class must be registered before acrxFindClass can find it or cast can recognise its
    // objects.
    RvDbCorridorSurfaceDesc::rxInit();
    // The ids come from real lines in the drawing, so they can be filed and read back. In fill, 0
    // and 1 are the objects, 2 the style, 3 the alignment and 4 the owner.
    for (AcDbObjectId& id : ids) id = rvcrtest::appendLine(db);
  }
  void fill(RvDbCorridorSurfaceDesc& desc) {
    desc.setName(u"Откос левый");
    desc.setDescription(u"Из старого чертежа");
    desc.appendCode(RvCrSelectedCode(u"Верх"));
    RvCrSelectedCode link(u"Кромка", RvCrSelectedCode::kLinkCode);
    link.setFirstFlag(true);
    desc.appendCode(link);
    desc.setObjectIds(AcDbObjectIdArray{ids[0], ids[1]});
    desc.setFlagA(true);
    desc.setFlagB(false);
    // Only group 1 is changed; groups 0 and 2 keep their defaults, so a reader that mixes up the
    // groups is caught.
    desc.setSamplingGroup(1, {2, 12.5, 4});
    desc.setStyleId(ids[2]);
    desc.setBoundaryType(0);
    desc.setAlignmentId(ids[3]);
    desc.setDirectionType(2);
    desc.setLinkPriority(1);
    desc.setUseDifferentTypeLinks(false);
    desc.setSlope(true);
    AcArray<CString> minCodes, maxCodes;
    minCodes.append(u"Бровка");
    maxCodes.append(u"Подошва");
    maxCodes.append(u"Дно");
    desc.setSlopeCodes(minCodes, maxCodes);
    // The values stand for direction type, calculate direction and line number. The two sets
    // differ in all three, so an exchange of Min and Max shows.
    desc.setSlopeLines({1, 3, 1}, {2, 0, 4});
    desc.appendStationSet(odStationSet());
    desc.setOwnerId(ids[4]);
  }
  // The bytes a writer of the version filed: the items of that version in the order of the layout.
  std::string olderBytes(const RvDbCorridorSurfaceDesc& desc, Adesk::UInt32 version) {
    AcDbBinaryDwgFiler f(AcDb::kFileFiler, &db);
    // The qualified call writes the base class part alone. An ordinary call would reach the
    // override and file the whole current layout.
    desc.RvDbStyleObject::dwgOutFields(&f);
    f.writeUInt32(version);
    // The record carries no field names, so the order of these writes is the layout itself. Moving
    // one line would make every later item be read as something else.
    f.writeUInt32(desc.codes().length());
    for (const RvCrSelectedCode& code : desc.codes()) code.dwgOutFields(&f);
    f.writeUInt32(desc.objectIds().length());
    for (const AcDbObjectId& id : desc.objectIds()) f.writeHardPointerId(id);
    f.writeBool(desc.flagA());
    f.writeBool(desc.flagB());
    for (int g = 0; g < 3; ++g) {
      f.writeInt32(desc.samplingGroup(g).mode);
      f.writeDouble(desc.samplingGroup(g).step);
      f.writeInt32(desc.samplingGroup(g).count);
    }
    f.writeInt32(desc.boundaryType());
    f.writeHardPointerId(desc.alignmentId());
    // The owner is filed here in every version. What differs is its meaning on reading: before
    // version 6 it comes back as the former owner.
    f.writeHardPointerId(desc.ownerId());
    f.writeHardPointerId(desc.styleId());
    f.writeInt32(desc.directionType());
    // Versions 0 and 1 end after the direction type, so their bytes differ only in the version
    // number.
    if (version >= 2) {
      f.writeBool(desc.isSlope());
      for (const AcArray<CString>* codes : {&desc.minSlopeCodes(), &desc.maxSlopeCodes()}) {
        // The loop compares addresses to pick the slope line that goes with the code list at hand.
        const auto line = codes == &desc.minSlopeCodes() ? desc.minSlopeLine() : desc.maxSlopeLine();
        f.writeUInt32(codes->length());
        for (const CString& code : *codes) f.writeString(code);
        f.writeInt32(line.directionType);
        f.writeInt32(line.calculateDirection);
        f.writeInt32(line.lineNumber);
      }
    }
    if (version >= 3) f.writeInt32(desc.linkPriority());
    // Only version 4 has these two items. They stand before the link flag, so a reader that did
    // not skip them would take the wrong bytes for it.
    if (version == 4) {
      f.writeBool(true);
      f.writeDouble(77.5);
    }
    if (version >= 4) f.writeBool(desc.useDifferentTypeLinks());
    if (version >= 5) {
      f.writeUInt32(desc.stationSets().length());
      for (const RvCrAdditionalStationSet& set : desc.stationSets()) set.dwgOutFields(&f);
    }
    if (version >= 6) f.writeHardPointerId(desc.formerOwnerId());
    // The string is built from pointer and length, because the record contains zero bytes that
    // would otherwise end it early.
    return std::string(reinterpret_cast<const char*>(f.data()), f.size());
  }

  AcDbObjectId ids[5];
};

TEST(CorridorAdditionalStationSet, DefaultsCopiesAndFiling) {
  const RvCrAdditionalStationSet fresh;
  EXPECT_EQ(fresh.stationStart(), 0.0);
  EXPECT_EQ(fresh.stationEnd(), 0.0);
  for (double step : {fresh.curveStep(), fresh.tangentStep(), fresh.spiralStep(), fresh.verticalCurveStep()})
    EXPECT_EQ(step, 25.0);
  const bool flags[] = {true, true, false, false, false, true};
  // The flags do not share one default, so they are compared one by one, with the index in the
  // message.
  for (int i = 0; i < RvCrAdditionalStationSet::kFlagCount; ++i) EXPECT_EQ(fresh.flag(i), flags[i]) << i;
  EXPECT_TRUE(fresh.name().IsEmpty());
  EXPECT_TRUE(fresh.stations().isEmpty());

  const RvCrAdditionalStationSet set = odStationSet();
  RvCrAdditionalStationSet copy;
  // The copy is declared first and then assigned, so that the assignment operator runs and not the
  // copy constructor.
  copy = set;
  EXPECT_TRUE(rvcrolddescfuzz::sameStationSet(copy, set));
  RvCrAdditionalStationSet back;
  ASSERT_EQ(rvcrtest::readRecord(back, rvcrtest::recordBytes(set)), Acad::eOk);
  EXPECT_TRUE(rvcrolddescfuzz::sameStationSet(back, set));
  EXPECT_EQ(back.stations()[1], 201.25);
  EXPECT_EQ(back.stationDescriptions()[1], CString(u"Труба"));
}

// Version 1 has no name; a version above 2 is kept as a proxy; a count below zero is damage.
TEST(CorridorAdditionalStationSet, OlderAndNewerLayouts) {
  AcDbBinaryDwgFiler f(AcDb::kFileFiler, nullptr);
  // Writes a version 1 record by hand: start, end and the four steps, then six flags, the count
  // and the station with its description.
  f.writeUInt32(1);
  for (double value : {10.0, 20.0, 5.0, 6.0, 7.0, 8.0}) f.writeDouble(value);
  // These flags are the exact opposite of the defaults, so a flag left unread would show the wrong
  // value.
  for (bool flag : {false, false, true, true, true, false}) f.writeBool(flag);
  f.writeUInt32(1);
  f.writeDouble(15.0);
  f.writeString(u"Ось");
  const std::string v1(reinterpret_cast<const char*>(f.data()), f.size());
  RvCrAdditionalStationSet read;
  // The object has a name before reading. Version 1 files none, so the reader must clear the old
  // name and not leave it in place.
  read.setName(u"Было");
  ASSERT_EQ(rvcrtest::readRecord(read, v1), Acad::eOk);
  EXPECT_EQ(read.stationStart(), 10.0);
  EXPECT_EQ(read.verticalCurveStep(), 8.0);
  EXPECT_TRUE(read.flag(2));
  EXPECT_FALSE(read.flag(5));
  ASSERT_EQ(read.stations().length(), 1);
  EXPECT_EQ(read.stationDescriptions()[0], CString(u"Ось"));
  EXPECT_TRUE(read.name().IsEmpty());

  const std::string bytes = rvcrtest::recordBytes(odStationSet());
  RvCrAdditionalStationSet untouched;
  // Only the version number is changed, from 2 to 3, so the refusal is due to the version and not
  // to the rest of the record.
  EXPECT_EQ(rvcrtest::readRecord(untouched, rvcrtest::withVersion(bytes, 2, 3)), Acad::eMakeMeProxy);
  EXPECT_TRUE(rvcrolddescfuzz::sameStationSet(untouched, RvCrAdditionalStationSet()));
  // The station count sits after the version, six doubles and six flags.
  AcDbBinaryDwgFiler head(AcDb::kFileFiler, nullptr);
  // This record is written only for its size, which is the offset of the station count. The values
  // in it play no part.
  head.writeUInt32(2);
  for (int i = 0; i < 6; ++i) head.writeDouble(0.0);
  for (int i = 0; i < 6; ++i) head.writeBool(false);
  std::string negative = bytes;
  AcDbBinaryDwgFiler count(AcDb::kFileFiler, nullptr);
  count.writeInt32(-1);
  // The -1 overwrites the count in place with the same number of bytes, so the remainder of the
  // record keeps its position.
  negative.replace(head.size(), count.size(), reinterpret_cast<const char*>(count.data()), count.size());
  EXPECT_NE(rvcrtest::readRecord(untouched, negative), Acad::eOk);
  EXPECT_TRUE(rvcrolddescfuzz::sameStationSet(untouched, RvCrAdditionalStationSet()));
}

TEST_F(CorridorOldDescription, DefaultsAndRegistration) {
  // The one argument is the alignment; all other fields must show their defaults.
  const RvDbCorridorSurfaceDesc desc(ids[3]);
  EXPECT_TRUE(desc.codes().isEmpty());
  EXPECT_TRUE(desc.objectIds().isEmpty());
  EXPECT_FALSE(desc.flagA());
  EXPECT_TRUE(desc.flagB());
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(desc.samplingGroup(g).mode, 0);
    EXPECT_EQ(desc.samplingGroup(g).step, 10.0);
    EXPECT_EQ(desc.samplingGroup(g).count, 10);
  }
  EXPECT_TRUE(desc.styleId().isNull());
  EXPECT_EQ(desc.boundaryType(), 1);
  EXPECT_EQ(desc.alignmentId(), ids[3]);
  EXPECT_EQ(desc.directionType(), 0);
  EXPECT_EQ(desc.linkPriority(), 0);
  EXPECT_TRUE(desc.useDifferentTypeLinks());
  EXPECT_FALSE(desc.isSlope());
  for (const auto& line : {desc.minSlopeLine(), desc.maxSlopeLine()}) {
    EXPECT_EQ(line.directionType, 0);
    EXPECT_EQ(line.calculateDirection, 2);
    EXPECT_EQ(line.lineNumber, 0);
  }
  EXPECT_TRUE(desc.stationSets().isEmpty());
  EXPECT_TRUE(desc.formerOwnerId().isNull());
  AcRxClass* cls = acrxFindClass(u"RvDbCorridorSurfaceDesc");
  ASSERT_NE(cls, nullptr);
  // The created object belongs to the caller. The unique_ptr frees it, while fromFactory only
  // looks at the same object.
  std::unique_ptr<AcRxObject> made(cls->create());
  auto* fromFactory = RvDbCorridorSurfaceDesc::cast(made.get());
  ASSERT_NE(fromFactory, nullptr);
  // The class factory has no alignment to pass on, so the id is null, unlike in the object built
  // above.
  EXPECT_TRUE(fromFactory->alignmentId().isNull());
}

TEST_F(CorridorOldDescription, CopiesAndTheCurrentLayoutKeepEveryField) {
  RvDbCorridorSurfaceDesc desc;
  fill(desc);
  RvDbCorridorSurfaceDesc assigned;
  assigned = desc;
  EXPECT_TRUE(rvcrolddescfuzz::sameDescription(assigned, desc));
  // clone returns a base pointer to a new object, so it is cast before the comparison and freed by
  // the unique_ptr.
  std::unique_ptr<AcRxObject> cloned(desc.clone());
  ASSERT_NE(RvDbCorridorSurfaceDesc::cast(cloned.get()), nullptr);
  EXPECT_TRUE(rvcrolddescfuzz::sameDescription(*RvDbCorridorSurfaceDesc::cast(cloned.get()), desc));

  const std::string bytes = rvcrtest::recordBytes(desc, &db);
  // The current writer files exactly the layout of version 6.
  EXPECT_EQ(bytes, olderBytes(desc, 6));
  RvDbCorridorSurfaceDesc back;
  ASSERT_EQ(rvcrtest::readRecord(back, bytes, &db), Acad::eOk);
  EXPECT_TRUE(rvcrolddescfuzz::sameDescription(back, desc));
  // A record of version 6 gives the owner back as owner and leaves the former owner null; the test
  // of the older layouts shows the opposite case.
  EXPECT_EQ(back.ownerId(), ids[4]);
  EXPECT_TRUE(back.formerOwnerId().isNull());
  EXPECT_EQ(back.codes()[1].code(), CString(u"Кромка"));
  EXPECT_TRUE(back.codes()[1].firstFlag());
  EXPECT_EQ(back.samplingGroup(1).step, 12.5);
  EXPECT_EQ(back.maxSlopeCodes()[1], CString(u"Дно"));
  EXPECT_EQ(back.maxSlopeLine().lineNumber, 4);
  EXPECT_EQ(back.stationSets()[0].name(), CString(u"Доп. пикеты"));
}

// Each older layout is read with the defaults of the items it lacks; before version 6 the owner filed
// becomes the former owner and the object belongs to none.
TEST_F(CorridorOldDescription, OlderLayoutsAreRead) {
  RvDbCorridorSurfaceDesc desc;
  fill(desc);
  for (Adesk::UInt32 version = 0; version <= 6; ++version) {
    // Adds the version to each failure message of this round.
    SCOPED_TRACE(version);
    RvDbCorridorSurfaceDesc read;
    // The items checked first are present in all versions. For the others the expected value
    // switches at the version that introduced them.
    ASSERT_EQ(rvcrtest::readRecord(read, olderBytes(desc, version), &db), Acad::eOk);
    EXPECT_EQ(read.name(), desc.name());
    EXPECT_EQ(read.codes().length(), 2);
    EXPECT_EQ(read.alignmentId(), ids[3]);
    EXPECT_EQ(read.styleId(), ids[2]);
    EXPECT_EQ(read.directionType(), 2);
    EXPECT_EQ(read.isSlope(), version >= 2);
    EXPECT_EQ(read.maxSlopeCodes().length(), version >= 2 ? 2 : 0);
    // 3 is the filed value and 2 the default, so a reader that does not set the default itself, or
    // never reads the item, fails here.
    EXPECT_EQ(read.minSlopeLine().calculateDirection, version >= 2 ? 3 : 2);
    EXPECT_EQ(read.linkPriority(), version >= 3 ? 1 : 0);
    // The filed flag is false and the default is true. Version 4 gives false only if its two
    // additional items were skipped correctly.
    EXPECT_EQ(read.useDifferentTypeLinks(), version < 4);
    EXPECT_EQ(read.stationSets().length(), version >= 5 ? 1 : 0);
    EXPECT_EQ(read.ownerId(), version >= 6 ? ids[4] : AcDbObjectId::kNull);
    // The two owner checks mirror each other: the filed id lands in exactly one of the fields, and
    // the other one is null.
    EXPECT_EQ(read.formerOwnerId(), version >= 6 ? AcDbObjectId::kNull : ids[4]);
  }
}

// A newer version is kept as a proxy and a refused base part is passed on, the object as it was in both.
TEST_F(CorridorOldDescription, NewerVersionsAndARefusedBasePart) {
  RvDbCorridorSurfaceDesc desc;
  fill(desc);
  const std::string bytes = rvcrtest::recordBytes(desc, &db);
  // The base part is filed on its own to learn its length, because the version number of this
  // class follows directly after it.
  AcDbBinaryDwgFiler base(AcDb::kFileFiler, &db);
  desc.RvDbStyleObject::dwgOutFields(&base);
  RvDbCorridorSurfaceDesc untouched;
  EXPECT_EQ(rvcrtest::readRecord(untouched, rvcrtest::withVersion(bytes, 6, 7, base.size()), &db), Acad::eMakeMeProxy);
  EXPECT_TRUE(rvcrolddescfuzz::sameDescription(untouched, RvDbCorridorSurfaceDesc()));
  // Three bytes end inside the base part, so the reading fails before this class gets to its own
  // version.
  EXPECT_NE(rvcrtest::readRecord(untouched, bytes.substr(0, 3), &db), Acad::eOk);
  EXPECT_TRUE(rvcrolddescfuzz::sameDescription(untouched, RvDbCorridorSurfaceDesc()));
}

// The conversions act for their own kind only; names are made unique among the entries of the corridor
// data, every interval is covered, with implicit stations when the older object had station sets.
TEST_F(CorridorOldDescription, ConversionsIntoTheCorridorData) {
  // The fixture registers only the older class, so the corridor data has to be registered here.
  RvDbCorridorData::rxInit();
  RvDbCorridorData data(AcDbObjectId::kNull, 0);
  RvDbCorridorSurfaceDesc surface;
  surface.setName(u"Верх");
  surface.appendCode(RvCrSelectedCode(u"Верх"));
  // The object is not marked as a slope, so this call adds nothing.
  surface.convertToCoridorSlopeDescription(&data);
  EXPECT_EQ(data.slopeDescriptionsCount(), 0);
  surface.convertToCoridorSurfaceDescription(&data);
  // The same object is converted twice to force a clash of names: the first entry stays "Верх" and
  // the second becomes "Верх (1)".
  surface.convertToCoridorSurfaceDescription(&data);
  ASSERT_EQ(data.surfaceDescriptionsCount(), 2);
  const RvDbCorridorData& read = data;
  EXPECT_EQ(read.surfaceDescriptionAt(0)->name(), CString(u"Верх"));
  EXPECT_EQ(read.surfaceDescriptionAt(1)->name(), CString(u"Верх (1)"));
  EXPECT_EQ(read.surfaceDescriptionAt(1)->numCodes(), 1);
  // The new entries keep the defaults of what is not converted.
  EXPECT_EQ(read.surfaceDescriptionAt(0)->drawBreaklines(), RvRsCorridorSurfaceDescription().drawBreaklines());

  RvDbCorridorSurfaceDesc slope;
  fill(slope);
  // The reverse case: fill marks the object as a slope, so the surface count stays at 2.
  slope.convertToCoridorSurfaceDescription(&data);
  EXPECT_EQ(data.surfaceDescriptionsCount(), 2);
  slope.convertToCoridorSlopeDescription(&data);
  slope.convertToCoridorSlopeDescription(&data);
  ASSERT_EQ(data.slopeDescriptionsCount(), 2);
  // The second entry is examined, because it shows the counted name as well as the converted
  // fields.
  const RvRsCorridorSlopeDescription* entry = read.slopeDescriptionAt(1);
  EXPECT_EQ(entry->name(), CString(u"Откос левый (1)"));
  EXPECT_EQ(entry->description(), CString(u"Из старого чертежа"));
  EXPECT_EQ(entry->styleId(), ids[2]);
  EXPECT_EQ(entry->directionType(), 2);
  EXPECT_EQ(entry->priorityLink(), 1);
  // Min was filled with 1, 3, 1 and Max with 2, 0, 4, so a mix-up of the two sides or of the order
  // within a side gives a wrong number here.
  EXPECT_EQ(entry->slopeDirectionTypeMin(), 1);
  EXPECT_EQ(entry->slopeCalculateDirectionMin(), 3);
  EXPECT_EQ(entry->slopeLineNumberMin(), 1);
  EXPECT_EQ(entry->slopeDirectionTypeMax(), 2);
  EXPECT_EQ(entry->slopeCalculateDirectionMax(), 0);
  EXPECT_EQ(entry->slopeLineNumberMax(), 4);
  EXPECT_EQ(entry->numSlopeCodesMax(), 2);
  // Compared with a newly built entry instead of a fixed value, so the check still holds if the
  // default changes.
  EXPECT_EQ(entry->autoUpdate(), RvRsCorridorSlopeDescription().autoUpdate());
}

class CorridorOldDescriptionDamage : public CorridorOldDescription {};

TEST_F(CorridorOldDescriptionDamage, EveryCutOrChangedDrawingRecord) {
  RvDbCorridorSurfaceDesc desc;
  fill(desc);
  // Without a drawing, as the fuzz target reads them.
  const std::string bytes = rvcrtest::recordBytes(desc);
  // The leading letter tells the two kinds of seed apart: d before a description, s before a
  // station set.
  rvdamage::writeSeed("corridor_old_descriptions", "description", std::string("d") + bytes);
  const RvDbCorridorSurfaceDesc untouched;
  // No item at the end of the record is optional, so even a record one byte short has to be
  // refused. The size in the message is the length of the cut.
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    RvDbCorridorSurfaceDesc read;
    EXPECT_NE(rvcrolddescfuzz::readDrawingRecord(odBytesOf(cut), cut.size(), read), Acad::eOk) << cut.size();
    EXPECT_TRUE(rvcrolddescfuzz::sameDescription(read, untouched)) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvDbCorridorSurfaceDesc read;
    // A changed byte may still give a readable record, for instance with another number or letter.
    // Both outcomes are accepted: a record that was read is queried through askDescription, and a
    // refused one must leave the object at its defaults.
    if (rvcrolddescfuzz::readDrawingRecord(odBytesOf(changed), changed.size(), read) == Acad::eOk) {
      rvcrolddescfuzz::askDescription(read);
    } else {
      EXPECT_TRUE(rvcrolddescfuzz::sameDescription(read, untouched));
    }
  });
}

TEST_F(CorridorOldDescriptionDamage, EveryCutOrChangedStationSet) {
  const std::string bytes = rvcrtest::recordBytes(odStationSet());
  rvdamage::writeSeed("corridor_old_descriptions", "station-set", std::string("s") + bytes);
  // The bounds 1 and 2 are not the defaults. A reader that reset the object before failing would
  // therefore be noticed, which a comparison with a default set could not show.
  const RvCrAdditionalStationSet untouched(1.0, 2.0);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    // Each round starts from a fresh copy, so one failed reading cannot influence the next.
    RvCrAdditionalStationSet read(untouched);
    EXPECT_NE(rvcrolddescfuzz::readDrawingRecord(odBytesOf(cut), cut.size(), read), Acad::eOk) << cut.size();
    EXPECT_TRUE(rvcrolddescfuzz::sameStationSet(read, untouched)) << cut.size();
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvCrAdditionalStationSet read(untouched);
    // As with the descriptions, a record that can still be read is queried, and a refused one must
    // leave the copy equal to its start.
    if (rvcrolddescfuzz::readDrawingRecord(odBytesOf(changed), changed.size(), read) == Acad::eOk) {
      rvcrolddescfuzz::askStationSet(read);
    } else {
      EXPECT_TRUE(rvcrolddescfuzz::sameStationSet(read, untouched));
    }
  });
}

}  // namespace
