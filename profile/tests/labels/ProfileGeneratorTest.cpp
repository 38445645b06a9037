// The profile label generator: kinds and names, minor generators, copying, overrides, the drawing
// context, and filing with its stored versions.
#include <gtest/gtest.h>

#include "ProfileLabelTestSupport.h"
#include "rvdamage.h"
#include "RvDbProfile.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfileLabel.h"

using rvpflabeltest::expectSameGenerator;
using rvpflabeltest::fillGenerator;
using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {
using Generator = RvRsProfileGenerator;

// Adds two sources of records to the label fixture. One is a filled generator tree that goes
// through the real writer. The other writes a record field by field, so it can also produce
// versions that the writer does not file.
class ProfileGeneratorTest : public rvpflabeltest::ProfileLabelDrawingTest {
protected:
  // A major-station generator with two minor generators, all filled.
  void fillMajorWithMinors(Generator& major) {
    // fillGenerator sets a generator type of its own (seed 1 gives kind 10 in the layout test), so
    // the wanted type has to be set after it, here and for the minors.
    fillGenerator(major, idA(), idB(), 1);
    major.setGeneratorType(Generator::kStationMajor);
    for (int seed : {2, 3}) {
      auto* minor = new Generator();
      fillGenerator(*minor, idA(), idB(), seed);
      minor->setGeneratorType(Generator::kStationMinor);
      // The major takes over the raw pointer, so nothing here deletes it.
      major.minorAppend(minor);
    }
  }

  // The fields of one hand-written generator record after the base part.
  struct OldRecord {
    // Decides which of the fields below are written at all; the generator's own version number,
    // not that of the base part.
    Adesk::UInt32 version = 4;
    // Index i holds row 10 + i, so index 9 is the intersection and index 10 the station data. The
    // flags are false while a new generator has them true, which lets a test tell a row that was
    // read from one that was left alone.
    bool rows10to20[11] = {};  // start ... VG profile 2, intersect, station data
    bool extremum[2] = {};
    // True for the same reason turned round: a new generator has this flag and the next one false.
    bool useWorkElevationStyles = true;
    bool showPVILabelInCurve = true;
  };
  // Writes the rows that the given version has and stops where it ends. Versions 0 and 1 differ
  // only in the number itself, and version 5 gets the version 4 rows under a number the reader
  // does not accept.
  std::string oldGeneratorBytes(const OldRecord& r) {
    return handBytes(&db, [&](AcDbDwgFiler& f) {
      rvpflabeltest::writeBaseGeneratorFields(f, u"старый", idA());
      f.writeUInt32(r.version);
      f.writeUInt8(Generator::kCurveSag);
      f.writeDouble(55.5);
      f.writeSoftPointerId(AcDbObjectId::kNull);
      f.writeString(u"Земля");
      f.writeUInt8(Generator::kDimensionAtElevation);
      f.writeDouble(120.0);
      // The count of minors. It comes before the version 2 rows, and zero means that no minor
      // records are needed.
      f.writeInt32(0);
      // Leaves only the lambda, so the record ends right after the minor count.
      if (r.version < 2) return;
      for (bool flag : r.rows10to20) f.writeBool(flag);
      // The version 3 flags sit between version 2 fields instead of at the end. In a version 2
      // record the elevation style flag directly follows row 20, so a reader that did not check
      // the version here would shift everything after it.
      if (r.version >= 3) {
        f.writeBool(r.extremum[0]);
        f.writeBool(r.extremum[1]);
      }
      f.writeBool(r.useWorkElevationStyles);
      f.writeHardPointerId(idA());
      f.writeHardPointerId(idB());
      f.writeHardPointerId(idC());
      if (r.version >= 4) f.writeBool(r.showPVILabelInCurve);
    });
  }
};

// A chain of generators, each the only minor of the one before, in version 1 records.
void writeGeneratorChain(AcDbDwgFiler& f, int length) {
  // A version 1 record ends with its minor count, so a minor's record can directly follow the
  // count of its parent and the nesting can be written as a flat loop. Length 3 files the counts
  // 1, 1 and 0.
  for (int i = 0; i < length; ++i) {
    rvpflabeltest::writeBaseGeneratorFields(f, u"", AcDbObjectId::kNull);
    f.writeUInt32(1);
    f.writeUInt8(Generator::kStationMajor);
    f.writeDouble(100.0);
    f.writeSoftPointerId(AcDbObjectId::kNull);
    f.writeString(u"");
    f.writeUInt8(0);
    f.writeDouble(0.0);
    f.writeInt32(i + 1 < length ? 1 : 0);
  }
}
}  // namespace

TEST_F(ProfileGeneratorTest, DefaultsFollowTheRecordTable) {
  const Generator g;
  EXPECT_EQ(g.generatorType(), Generator::kPVI);
  EXPECT_EQ(g.dimensionType(), Generator::kDimensionAbove);
  EXPECT_EQ(g.dimensionValue(), 0.0);
  EXPECT_EQ(g.reservedValue(), 100.0);
  EXPECT_TRUE(g.profile().isNull());
  EXPECT_EQ(g.stationDataName(), CString());
  // The thirteen work point flags start on, while the two flags checked next start off. The
  // older-version test depends on both, since a row missing from a record leaves these values in
  // place.
  for (bool flag : {g.workPointStart(), g.workPointEnd(), g.workPointKilometre(), g.workPointStationMajor(),
                    g.workPointStationMinor(), g.workPointPVIProfile1(), g.workPointPVIProfile2(),
                    g.workPointVGProfile1(), g.workPointVGProfile2(), g.workPointStationData(), g.workPointIntersect(),
                    g.workPointExtremumProfile1(), g.workPointExtremumProfile2()})
    EXPECT_TRUE(flag);
  EXPECT_FALSE(g.useWorkElevationStyles());
  EXPECT_FALSE(g.showPVILabelInCurve());
  EXPECT_TRUE(g.stylePositive().isNull());
  EXPECT_TRUE(g.styleNegative().isNull());
  EXPECT_TRUE(g.styleZero().isNull());
  EXPECT_EQ(g.majorGenerator(), nullptr);
  EXPECT_EQ(g.minorCount(), 0);
  EXPECT_EQ(g.overrideLabelCount(), 0);
  // The base generator's defaults.
  EXPECT_TRUE(g.visibility());
  EXPECT_TRUE(g.useStart());
  EXPECT_TRUE(g.useEnd());
  EXPECT_EQ(g.step(), 100.0);
}

TEST_F(ProfileGeneratorTest, EveryKindHasItsDisplayName) {
  const struct {
    int kind;
    const char16_t* name;
  } cases[] = {
      {0, u"Главные пикеты"},
      {1, u"     Вспомогательные пикеты"},
      {2, u"Точки перелома профиля"},
      {3, u"Прямые"},
      {4, u"Выпуклые кривые"},
      {5, u"Вогнутые кривые"},
      {6, u"Точки горизонтальной геометрии"},
      {7, u"Точки вертикальной геометрии (+)"},
      {8, u"Точки вертикальной геометрии (-)"},
      {9, u"Пикетажные данные"},
      {10, u"Рабочие отметки"},
      {11, u"Точки начала и конца профиля"},
      {12, u""},
      {255, u""},
  };
  // One generator serves all the cases, so the name has to follow the current type and cannot be
  // fixed at construction. Kinds 12 and 255 have no name and give an empty string; the kind is
  // filed as one byte, so 255 is the highest a record can hold.
  Generator g;
  for (const auto& c : cases) {
    g.setGeneratorType(static_cast<Generator::GeneratorType>(c.kind));
    EXPECT_EQ(g.generatorName(), CString(c.name)) << c.kind;
  }
  g.setGeneratorType(Generator::kStationMinor);
  const CString minorName = g.generatorName();
  // The indent is part of the name and is exactly five spaces: the first five characters are blank
  // and the sixth is not.
  EXPECT_EQ(minorName.Left(5), CString(u"     "));
  EXPECT_NE(minorName.GetAt(5), u' ');
}

TEST_F(ProfileGeneratorTest, MinorGeneratorsAreOwnedLinkedAndBoundsChecked) {
  Generator major;
  auto* first = new Generator();
  auto* second = new Generator();
  major.minorAppend(first);
  major.minorAppend(second);
  ASSERT_EQ(major.minorCount(), 2);
  EXPECT_EQ(major.minorAt(0), first);
  EXPECT_EQ(major.minorAt(1), second);
  EXPECT_EQ(first->majorGenerator(), &major);
  // An index below zero or equal to the count gives null, and the same indexes passed to
  // minorRemoveAt leave the list as it is.
  EXPECT_EQ(major.minorAt(-1), nullptr);
  EXPECT_EQ(major.minorAt(2), nullptr);
  major.minorRemoveAt(2);
  major.minorRemoveAt(-1);
  EXPECT_EQ(major.minorCount(), 2);
  // The major owned the first minor, so that pointer is not used from here on. The second one
  // moves down to index 0.
  major.minorRemoveAt(0);
  ASSERT_EQ(major.minorCount(), 1);
  EXPECT_EQ(major.minorAt(0), second);
  // A null minor is ignored and not stored, so the count does not grow.
  major.minorAppend(nullptr);
  EXPECT_EQ(major.minorCount(), 1);
}

TEST_F(ProfileGeneratorTest, TheOwnerReachesEveryMinor) {
  // Both owners are declared before the generator, so they are destroyed after it.
  RvDbProfileLabelSet ownerA;
  RvDbProfileLabelSet ownerB;
  Generator major(&ownerA);
  auto* minor = new Generator();
  major.minorAppend(minor);
  // Appending hands the major's owner to the minor at once, without a separate call.
  EXPECT_EQ(minor->ownerDbObject(), &ownerA);
  auto* nested = new Generator();
  minor->minorAppend(nested);
  // The new owner has to pass through the minor to the nested one, two levels down.
  major.setOwnerDbObject(&ownerB);
  EXPECT_EQ(major.ownerDbObject(), &ownerB);
  EXPECT_EQ(minor->ownerDbObject(), &ownerB);
  EXPECT_EQ(nested->ownerDbObject(), &ownerB);
}

TEST_F(ProfileGeneratorTest, CopiesGetNewMinorsLinkedToTheCopy) {
  Generator major;
  fillMajorWithMinors(major);
  const Generator copy(major);
  ASSERT_EQ(copy.minorCount(), 2);
  for (int i = 0; i < 2; ++i) {
    // The copy is deep: its minors are new objects whose back link names the copy. Sharing them
    // would leave two majors owning the same minor.
    EXPECT_NE(copy.minorAt(i), major.minorAt(i));
    EXPECT_EQ(copy.minorAt(i)->majorGenerator(), &copy);
    EXPECT_EQ(copy.minorAt(i)->ownerDbObject(), nullptr);
  }
  expectSameGenerator(major, copy);

  RvDbProfileLabelSet owner;
  Generator assigned(&owner);
  // Three minors against two in the source show that assignment replaces the list; merging would
  // leave a count other than 2.
  assigned.minorAppend(new Generator());
  assigned.minorAppend(new Generator());
  assigned.minorAppend(new Generator());
  assigned = major;
  ASSERT_EQ(assigned.minorCount(), 2);
  // Assignment takes the fields and minors but keeps the target's own owner, which the new minors
  // then receive too.
  EXPECT_EQ(assigned.ownerDbObject(), &owner);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(assigned.minorAt(i)->majorGenerator(), &assigned);
    EXPECT_EQ(assigned.minorAt(i)->ownerDbObject(), &owner);
  }
  expectSameGenerator(major, assigned);
  // Assigning a generator its own minor replaces the minors by copies of that minor's.
  Generator* firstMinor = assigned.minorAt(0);
  firstMinor->minorAppend(new Generator());
  // The source lies inside the tree that this assignment replaces, so its data must be taken
  // before the old minors go. The count falls from 2 to 1, the nested minor just added, and
  // firstMinor is not used afterwards.
  assigned = *firstMinor;
  EXPECT_EQ(assigned.minorCount(), 1);
  EXPECT_EQ(assigned.generatorType(), Generator::kStationMinor);
}

TEST_F(ProfileGeneratorTest, OverridesStayInMemoryAndAreNotCopied) {
  Generator g;
  RvRsProfileLabel label;
  label.setStyleId(idA());
  label.setOffset(AcGeVector2d(2.0, -3.0));
  label.setIsPinned(true);
  g.setOverrideLabel(7, label);
  label.setStyleId(idB());
  // A second label under the same key replaces the first, so keys 7 and 9 make a count of 2 after
  // three calls.
  g.setOverrideLabel(7, label);
  g.setOverrideLabel(9, RvRsProfileLabel());
  ASSERT_EQ(g.overrideLabelCount(), 2);
  const RvRsLabel* kept = g.overrideLabel(7);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->styleId(), idB());
  EXPECT_EQ(kept->offset(), AcGeVector2d(2.0, -3.0));
  EXPECT_TRUE(kept->isPinned());
  EXPECT_EQ(g.overrideLabel(8), nullptr);

  const Generator copy(g);
  EXPECT_EQ(copy.overrideLabelCount(), 0);
  Generator assigned;
  assigned.setOverrideLabel(1, label);
  // The target keeps its own override under key 1 and receives neither 7 nor 9.
  assigned = g;
  EXPECT_EQ(assigned.overrideLabelCount(), 1);
  EXPECT_NE(assigned.overrideLabel(1), nullptr);

  // Reading neither files nor replaces the map.
  Generator fresh;
  ASSERT_EQ(readRecord(fresh, recordBytes(g, &db), &db), Acad::eOk);
  EXPECT_EQ(fresh.overrideLabelCount(), 0);
  ASSERT_EQ(readRecord(assigned, recordBytes(g, &db), &db), Acad::eOk);
  EXPECT_EQ(assigned.overrideLabelCount(), 1);

  // cleanUp leaves the overrides alone; removeAll is the call that drops them.
  g.cleanUp();
  EXPECT_EQ(g.overrideLabelCount(), 2);
  g.removeAll();
  EXPECT_EQ(g.overrideLabelCount(), 0);
}

TEST_F(ProfileGeneratorTest, TheOtherProfileIsHiddenUnlessItOpensAsAProfile) {
  Generator g;
  EXPECT_TRUE(g.profile().isNull());
  g.setProfile(idA());  // model space, no profile
  EXPECT_TRUE(g.profile().isNull());
  const AcDbObjectId profileId = appendEntityTo(new RvDbProfile());
  g.setProfile(profileId);
  EXPECT_EQ(g.profile(), profileId);
  // The id was set while the profile still opened, so the getter has to check it at the time of
  // the call and not only in setProfile.
  eraseObject(profileId);
  EXPECT_TRUE(g.profile().isNull());
}

TEST_F(ProfileGeneratorTest, ClearLayoutResetsTheDrawingContext) {
  Generator g;
  ProfileLabelContext context;
  context.currentGenerator = &g;
  context.currentPviIndex = 4;
  context.currentStation = 250.0;
  context.alignmentName = u"Трасса 1";
  EXPECT_EQ(context.currentPviIndex, 4);
  Generator::clearLayout(context);
  EXPECT_EQ(context.currentView, nullptr);
  EXPECT_EQ(context.currentProfile, nullptr);
  EXPECT_EQ(context.currentGenerator, nullptr);
  // The cleared index is -1, because 0 could be taken for the first point.
  EXPECT_EQ(context.currentPviIndex, -1);
  EXPECT_EQ(context.currentStation, 0.0);
  EXPECT_EQ(context.otherProfile, nullptr);
  EXPECT_EQ(context.currentStationDataRow, nullptr);
  EXPECT_EQ(context.alignmentName, CString());
}

TEST_F(ProfileGeneratorTest, SaveAndReloadKeepsEveryFieldAndNestedMinors) {
  Generator major;
  fillMajorWithMinors(major);
  // Gives the tree a third level, with default values, under the second minor only.
  major.minorAt(1)->minorAppend(new Generator());
  const std::string bytes = recordBytes(major, &db);
  Generator read;
  ASSERT_EQ(readRecord(read, bytes, &db), Acad::eOk);
  expectSameGenerator(major, read);
  // The back link must lead to the direct parent, not to the top generator.
  EXPECT_EQ(read.minorAt(1)->minorAt(0)->majorGenerator(), read.minorAt(1));
  // The other profile id, which no accessor shows here, is written back as it was read.
  EXPECT_EQ(recordBytes(read, &db), bytes);
}

TEST_F(ProfileGeneratorTest, TheRecordLayoutIsTheFiledOrder) {
  Generator g;
  fillGenerator(g, idA(), idB(), 1);
  g.setWorkPointIntersect(true);  // tells rows 19 and 20 apart
  // The expected bytes are written out by hand. A round trip would still pass if writer and reader
  // changed their order together; this comparison would not.
  const std::string expected = handBytes(&db, [&](AcDbDwgFiler& f) {
    f.writeUInt32(RvRsLabelGenerator::kCurrentVersionNumber);
    f.writeString(g.name());
    f.writeBool(false);
    f.writeHardPointerId(idA());
    f.writeBool(false);
    f.writeBool(false);
    f.writeDouble(11.0);
    f.writeDouble(901.0);
    f.writeDouble(21.0);
    // The generator's own version, filed after the base fields and separate from the base version
    // at the start of the record.
    f.writeUInt32(4);
    f.writeUInt8(10);
    f.writeDouble(8.25);
    f.writeSoftPointerId(idB());
    f.writeString(g.stationDataName());
    f.writeUInt8(2);
    f.writeDouble(3.5);
    f.writeInt32(0);
    for (int row = 10; row <= 18; ++row) f.writeBool(false);
    f.writeBool(true);   // 19: intersection
    f.writeBool(false);  // 20: station data
    f.writeBool(false);
    f.writeBool(false);
    f.writeBool(true);
    // The first and last style ids are the same here. The older-version test files idC last and so
    // pins the positive style to the first place and the zero style to the last.
    f.writeHardPointerId(idA());
    f.writeHardPointerId(idB());
    f.writeHardPointerId(idA());
    f.writeBool(true);
  });
  EXPECT_EQ(recordBytes(g, &db), expected);
}

TEST_F(ProfileGeneratorTest, OlderVersionsReadTheirRowsAndKeepTheRest) {
  struct Case {
    Adesk::UInt32 version;
    bool readsWorkPoints;
    bool readsExtremum;
    bool readsCurvePVI;
  } cases[] = {{0, false, false, false},
               {1, false, false, false},
               {2, true, false, false},
               {3, true, true, false},
               {4, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    OldRecord record;
    record.version = c.version;
    // The two neighbouring rows get different values, so reading them in the wrong order would
    // show in the intersection check.
    record.rows10to20[10] = true;  // row 20, station data; row 19, intersection, stays false
    record.showPVILabelInCurve = true;
    Generator g;
    ASSERT_EQ(readRecord(g, oldGeneratorBytes(record), &db), Acad::eOk);
    // Rows 2-9 in every version.
    EXPECT_EQ(g.name(), CString(u"старый"));
    EXPECT_EQ(g.generatorType(), Generator::kCurveSag);
    EXPECT_EQ(g.reservedValue(), 55.5);
    EXPECT_EQ(g.stationDataName(), CString(u"Земля"));
    EXPECT_EQ(g.dimensionType(), Generator::kDimensionAtElevation);
    EXPECT_EQ(g.dimensionValue(), 120.0);
    // The record holds false and a new generator true, so the flag is false exactly when the row
    // was read. Version 1 leaves it true; version 2 turns it false.
    EXPECT_EQ(g.workPointStart(), !c.readsWorkPoints);
    EXPECT_EQ(g.workPointVGProfile2(), !c.readsWorkPoints);
    EXPECT_EQ(g.workPointIntersect(), !c.readsWorkPoints);
    // True in every version, either read from row 20 or kept from the default.
    EXPECT_TRUE(g.workPointStationData());
    EXPECT_EQ(g.useWorkElevationStyles(), c.readsWorkPoints);
    EXPECT_EQ(g.stylePositive(), c.readsWorkPoints ? idA() : AcDbObjectId::kNull);
    EXPECT_EQ(g.styleZero(), c.readsWorkPoints ? idC() : AcDbObjectId::kNull);
    EXPECT_EQ(g.workPointExtremumProfile1(), !c.readsExtremum);
    EXPECT_EQ(g.workPointExtremumProfile2(), !c.readsExtremum);
    EXPECT_EQ(g.showPVILabelInCurve(), c.readsCurvePVI);
  }
}

TEST_F(ProfileGeneratorTest, AnAbsentRowKeepsTheCurrentValue) {
  OldRecord record;
  record.version = 3;
  Generator g;
  // Set away from its default of false, so that a reader which reset missing rows to defaults
  // would be caught.
  g.setShowPVILabelInCurve(true);
  ASSERT_EQ(readRecord(g, oldGeneratorBytes(record), &db), Acad::eOk);
  EXPECT_TRUE(g.showPVILabelInCurve());
  // Shows that the version 3 rows were really read and the record was not just skipped.
  EXPECT_FALSE(g.workPointExtremumProfile1());
}

TEST_F(ProfileGeneratorTest, ANewerVersionIsRefusedWith301AndNothingAfterIt) {
  OldRecord record;
  record.version = 5;
  Generator g;
  g.setGeneratorType(Generator::kHGP);
  g.minorAppend(new Generator());
  EXPECT_EQ(readRecord(g, oldGeneratorBytes(record), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  // The record holds a sag curve, a dimension value of 120.0 and no minors. The old type, minor
  // and 0.0 show that the refusal came before any of these were stored.
  EXPECT_EQ(g.generatorType(), Generator::kHGP);
  EXPECT_EQ(g.minorCount(), 1);
  EXPECT_EQ(g.dimensionValue(), 0.0);
}

TEST_F(ProfileGeneratorTest, EveryCutRecordIsRefusedAndChangesNothing) {
  Generator major;
  fillMajorWithMinors(major);
  const std::string bytes = recordBytes(major, &db);
  rvdamage::writeSeed("profile_label_records", "generator", bytes);
  rvdamage::forEachPrefix(bytes, [&](const std::string& cut) {
    // Once one length has failed, the remaining ones are skipped, so a single fault does not
    // repeat its message for every prefix.
    if (HasFailure()) return;
    Generator target;
    // Another seed and swapped ids make the target differ from the record, so a field taken from a
    // cut record before the refusal would show up.
    fillGenerator(target, idB(), idA(), 8);
    target.minorAppend(new Generator());
    // Works as a snapshot because copying also copies the minors; later changes to the target
    // cannot reach it.
    const Generator before(target);
    EXPECT_NE(readRecord(target, cut, &db), Acad::eOk) << cut.size();
    expectSameGenerator(before, target);
  });
}

TEST_F(ProfileGeneratorTest, ChangedBytesAreReadOrRefusedWithoutHarm) {
  Generator major;
  fillMajorWithMinors(major);
  const std::string bytes = recordBytes(major, &db);
  // The read status is ignored on purpose: a changed byte inside a number, for example, can still
  // give a readable record. What counts is that the target can be filed without an error
  // afterwards.
  rvdamage::forEachByteChange(bytes, [&](const std::string& damaged) {
    Generator target;
    (void)readRecord(target, damaged, &db);
    // Whatever was taken can be written again.
    Acad::ErrorStatus es = Acad::eOk;
    (void)recordBytes(target, &db, &es);
    EXPECT_EQ(es, Acad::eOk);
  });
}

TEST_F(ProfileGeneratorTest, MinorNestingHasADepthLimit) {
  // The chain length includes the top generator, which is not itself a minor, hence the one added
  // to the limit.
  const int deepest = Generator::kMaxMinorDepth + 1;
  Generator g;
  ASSERT_EQ(readRecord(g, handBytes(&db, [&](AcDbDwgFiler& f) { writeGeneratorChain(f, deepest); }), &db), Acad::eOk);
  int depth = 1;
  // Counting starts at 1 for the top generator and stops at the first one without a minor.
  for (const Generator* at = &g; at->minorCount() == 1; at = at->minorAt(0)) ++depth;
  EXPECT_EQ(depth, deepest);
  Generator refused;
  EXPECT_EQ(readRecord(refused, handBytes(&db, [&](AcDbDwgFiler& f) { writeGeneratorChain(f, deepest + 1); }), &db),
            Acad::eDwgObjectImproperlyRead);
  // The refused read leaves no part of the chain behind in the target.
  EXPECT_EQ(refused.minorCount(), 0);
}

TEST_F(ProfileGeneratorTest, TheOverrideRecordFilesOnlyItsVersion) {
  RvRsProfileLabel label;
  label.setStyleId(idA());
  label.setIsFlip(true);
  // The style and flip flag set above do not reach the record, which is the version number alone.
  // Copying and assignment in memory do carry the style.
  EXPECT_EQ(recordBytes(label, &db), handBytes(&db, [](AcDbDwgFiler& f) { f.writeUInt32(1); }));
  const RvRsProfileLabel copy(label);
  EXPECT_EQ(copy.styleId(), idA());
  EXPECT_TRUE(copy.isFlip());
  RvRsProfileLabel assigned;
  assigned = label;
  EXPECT_EQ(assigned.styleId(), idA());

  const struct {
    Adesk::UInt32 version;
    Acad::ErrorStatus status;
  } cases[] = {{0, Acad::eOk}, {1, Acad::eOk}, {2, Acad::eMakeMeProxy}, {1000, Acad::eMakeMeProxy}};
  // Versions 0 and 1 are accepted and anything tried above 1 is refused, just like a newer
  // generator record.
  for (const auto& c : cases) {
    RvRsProfileLabel read;
    EXPECT_EQ(readRecord(read, handBytes(&db, [&](AcDbDwgFiler& f) { f.writeUInt32(c.version); }), &db), c.status)
        << c.version;
  }
  RvRsProfileLabel empty;
  // With no bytes there is not even a version to read, and that must be an error, not an empty
  // label.
  EXPECT_NE(readRecord(empty, std::string(), &db), Acad::eOk);
}
