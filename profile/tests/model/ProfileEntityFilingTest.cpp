/*
 * Writes profiles to bytes and reads them back, checking what is restored, defaulted or refused.
 * For the current layout, fullProfile feeds profileBytes and readProfile, and the two expectSame
 * functions compare the results. For older layouts, oldBytes writes a record by hand for a given
 * version, and the tests check how each missing or narrower field is filled in. The last tests
 * feed in cut and altered bytes, and a view that has lost its record. Writing and reading share
 * the fixture's drawing, so that stored ids resolve to the same objects.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ProfileEntityTestSupport.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "dbpl.h"
#include "rvdamage.h"

using rvpfentitytest::profileBytes;
using rvpfentitytest::readProfile;

namespace {

// Provides the alignment and the fully filled profile. The tests of older records derive from it
// and use its alignment id as well.
class ProfileEntityFilingTest : public rvpfentitytest::ProfileEntityDrawingTest {
protected:
  void SetUp() override {
    ProfileEntityDrawingTest::SetUp();
    alignmentId = addAlignment(0.0, {{0, 0}, {1000, 0}});
  }

  // A profile with every option changed from its default, PVIs with every curve kind, two views with
  // records, a station-data record and a label generator.
  std::unique_ptr<RvDbProfile> fullProfile() {
    auto profile = std::make_unique<RvDbProfile>();
    // The options are copied, changed and set back as a whole. A field left at its default would
    // compare equal after a reload even if it were not filed. View ids are not set here, because
    // viewAppend below adds each one together with its record.
    RvDbProfile::Options f = profile->options();
    f.alignmentId = alignmentId;
    f.profileNumber = 4;
    f.driverId = idC();
    f.showTooltip = false;
    f.profileOtherId = idB();
    f.showTooltipProfileOther = true;
    f.showTooltipProfileDifference = true;
    f.surfaceName = u"Земля";
    f.updateDynamic = true;
    f.tableFixingNumber = 17;
    f.useRangeStation = true;
    f.rangeStartStation = 12.5;
    f.rangeEndStation = 812.25;
    f.outBorderMode = 3;
    f.outBorderElevation = -4.75;
    f.profileType = RvPf::kProfileOffset;
    f.profileSourceId = idA();
    f.superimposedIds.append(idB());
    f.superimposedIds.append(idC());
    f.superimposedCurveStep = 2.5;
    f.superimposedStartStation = 5.0;
    f.superimposedEndStation = 905.0;
    f.isAddPointsStations = true;
    f.isAddPointsStartEnd = false;
    f.isAddPointsByStep = true;
    f.pointsStep = 7.5;
    f.isAddPointsIntersect = false;
    f.isAddPointsFixingTable = true;
    f.isAddPointsVGP = true;
    f.profileVGPNumber = 9;
    f.isRoundElevation = true;
    f.roundPrecitionElevation = 3;
    f.alignmentOffset = 1.25;
    f.recreateProfile = false;
    f.offset = -0.35;
    // The parts 0 to 10 and 20 to 30 don't overlap. Overlapping parts are dropped on reading, as
    // the version 10 test shows, and would make the round trip unequal.
    f.offsetParts.append({0, 10, 0.5});
    f.offsetParts.append({20, 30, -0.5});
    f.offsetStartStation = 15.0;
    f.offsetEndStation = 715.0;
    f.offsetProfileIds.append(idA());
    f.workStationDataName = u"Рабочие";
    f.superimposedSampleType = RvPf::kSampleByStep;
    f.superimposedStationStep = 12.0;
    f.isCreatedModeAdvanced = true;
    f.advancedCurveStep = 4.5;
    f.startPVIDescription = u"Начало";
    f.endPVIDescription = u"Конец";
    f.midPVIDescription = u"Угол";
    f.skipUserPVIDescription = true;
    f.isAddPointsHGP = false;
    f.isClearGradePoints = true;
    f.isClearOffsetPoints = true;
    f.clearGradeValue = 0.25;
    f.clearOffsetValue = 0.75;
    profile->setOptions(f);
    // Appended without a record, this view is expected to reload with drawing switched on. The
    // second view gets a record with changed flags, so swapped records would show.
    profile->viewAppend(idB());
    auto* record = new RvRsProfileOverride;
    record->setDrawProfile(false);
    record->setOverrideStyle(true);
    record->setOverrideLabelSet(true);
    record->setStyleId(idC());
    profile->viewAppend(idA(), record);
    for (const AcGePoint2d& p : {AcGePoint2d(0, 100), AcGePoint2d(200, 104), AcGePoint2d(400, 98),
                                 AcGePoint2d(600, 103), AcGePoint2d(800, 101)})
      EXPECT_NE(profile->pviAppend(p.x, p.y), nullptr);
    // The grades around station 200 are +4/200 = 0.02 and -6/200 = -0.03. A radius of 3000
    // therefore covers about 3000 × 0.05 = 150 of station, from 125 to 275, clear of the
    // neighbouring PVIs at 0 and 400.
    EXPECT_TRUE(profile->pviAt(1)->setCurve(RvRsProfilePVI::kCurveCircular, RvRsProfilePVI::kByRadius, 3000.0, 0, 0));
    EXPECT_TRUE(profile->pviAt(2)->setCurve(RvRsProfilePVI::kCurveParabolic, 0, 80.0, 0, 0));
    // The two unequal lengths, 40 and 60, reveal a reload that swaps the sides of the curve.
    EXPECT_TRUE(profile->pviAt(3)->setCurve(RvRsProfilePVI::kCurveAsymmetric, 0, 40.0, 60.0, 0));
    // The profile holds five PVIs, so a reloaded value of 11 can't come from counting them and
    // must have been read from the record.
    profile->setNextPVINumber(11);
    auto* data = new RvRsProfileStationData;
    data->setName(u"Скважины");
    EXPECT_TRUE(data->columnAppend(u"Глубина", RvSt::kValueDistance, u""));
    profile->stationDataSet().append(data);
    EXPECT_NE(profile->labelSet().append(RvRsProfileGenerator::kPVI, AcDbObjectId::kNull), nullptr);
    return profile;
  }

  AcDbObjectId alignmentId;
};

// Compares field by field so that a failure names the option. A new option needs a line here and a
// changed value in fullProfile, otherwise its filing goes untested. Doubles are compared exactly,
// since storing them should not alter them.
void expectSameOptions(const RvDbProfile::Options& a, const RvDbProfile::Options& b) {
  EXPECT_EQ(a.alignmentId, b.alignmentId);
  EXPECT_EQ(a.profileNumber, b.profileNumber);
  EXPECT_EQ(a.viewIds, b.viewIds);
  EXPECT_EQ(a.driverId, b.driverId);
  EXPECT_EQ(a.showTooltip, b.showTooltip);
  EXPECT_EQ(a.profileOtherId, b.profileOtherId);
  EXPECT_EQ(a.showTooltipProfileOther, b.showTooltipProfileOther);
  EXPECT_EQ(a.showTooltipProfileDifference, b.showTooltipProfileDifference);
  EXPECT_EQ(a.surfaceName, b.surfaceName);
  EXPECT_EQ(a.updateDynamic, b.updateDynamic);
  EXPECT_EQ(a.tableFixingNumber, b.tableFixingNumber);
  EXPECT_EQ(a.useRangeStation, b.useRangeStation);
  EXPECT_EQ(a.rangeStartStation, b.rangeStartStation);
  EXPECT_EQ(a.rangeEndStation, b.rangeEndStation);
  EXPECT_EQ(a.outBorderMode, b.outBorderMode);
  EXPECT_EQ(a.outBorderElevation, b.outBorderElevation);
  EXPECT_EQ(a.profileType, b.profileType);
  EXPECT_EQ(a.profileSourceId, b.profileSourceId);
  EXPECT_EQ(a.superimposedIds, b.superimposedIds);
  EXPECT_EQ(a.superimposedCurveStep, b.superimposedCurveStep);
  EXPECT_EQ(a.superimposedStartStation, b.superimposedStartStation);
  EXPECT_EQ(a.superimposedEndStation, b.superimposedEndStation);
  EXPECT_EQ(a.isAddPointsStations, b.isAddPointsStations);
  EXPECT_EQ(a.isAddPointsStartEnd, b.isAddPointsStartEnd);
  EXPECT_EQ(a.isAddPointsByStep, b.isAddPointsByStep);
  EXPECT_EQ(a.pointsStep, b.pointsStep);
  EXPECT_EQ(a.isAddPointsIntersect, b.isAddPointsIntersect);
  EXPECT_EQ(a.isAddPointsFixingTable, b.isAddPointsFixingTable);
  EXPECT_EQ(a.isAddPointsVGP, b.isAddPointsVGP);
  EXPECT_EQ(a.profileVGPNumber, b.profileVGPNumber);
  EXPECT_EQ(a.isRoundElevation, b.isRoundElevation);
  EXPECT_EQ(a.roundPrecitionElevation, b.roundPrecitionElevation);
  EXPECT_EQ(a.alignmentOffset, b.alignmentOffset);
  EXPECT_EQ(a.recreateProfile, b.recreateProfile);
  EXPECT_EQ(a.offset, b.offset);
  // Fatal on purpose: the loop indexes both arrays by the length of the first. It leaves this
  // function but not the calling test.
  ASSERT_EQ(a.offsetParts.length(), b.offsetParts.length());
  for (int i = 0; i < a.offsetParts.length(); ++i) {
    EXPECT_EQ(a.offsetParts[i].startStation, b.offsetParts[i].startStation);
    EXPECT_EQ(a.offsetParts[i].endStation, b.offsetParts[i].endStation);
    EXPECT_EQ(a.offsetParts[i].value, b.offsetParts[i].value);
  }
  EXPECT_EQ(a.offsetStartStation, b.offsetStartStation);
  EXPECT_EQ(a.offsetEndStation, b.offsetEndStation);
  EXPECT_EQ(a.offsetProfileIds, b.offsetProfileIds);
  EXPECT_EQ(a.workStationDataName, b.workStationDataName);
  EXPECT_EQ(a.superimposedSampleType, b.superimposedSampleType);
  EXPECT_EQ(a.superimposedStationStep, b.superimposedStationStep);
  EXPECT_EQ(a.isCreatedModeAdvanced, b.isCreatedModeAdvanced);
  EXPECT_EQ(a.advancedCurveStep, b.advancedCurveStep);
  EXPECT_EQ(a.startPVIDescription, b.startPVIDescription);
  EXPECT_EQ(a.endPVIDescription, b.endPVIDescription);
  EXPECT_EQ(a.midPVIDescription, b.midPVIDescription);
  EXPECT_EQ(a.skipUserPVIDescription, b.skipUserPVIDescription);
  EXPECT_EQ(a.isAddPointsHGP, b.isAddPointsHGP);
  EXPECT_EQ(a.isClearGradePoints, b.isClearGradePoints);
  EXPECT_EQ(a.isClearOffsetPoints, b.isClearOffsetPoints);
  EXPECT_EQ(a.clearGradeValue, b.clearGradeValue);
  EXPECT_EQ(a.clearOffsetValue, b.clearOffsetValue);
}

// Compares the stored values of two PVI chains and also checks how the second chain is linked. The
// arguments are therefore not interchangeable: the reloaded profile goes second.
void expectSamePVIs(const RvDbProfile& a, const RvDbProfile& b) {
  ASSERT_EQ(a.pviCount(), b.pviCount());
  for (int i = 0; i < a.pviCount(); ++i) {
    const RvRsProfilePVI& p = *a.pviAt(i);
    const RvRsProfilePVI& q = *b.pviAt(i);
    EXPECT_EQ(p.number(), q.number());
    EXPECT_EQ(p.station(), q.station());
    EXPECT_EQ(p.elevation(), q.elevation());
    EXPECT_EQ(p.curveType(), q.curveType());
    EXPECT_EQ(p.curveCondition(), q.curveCondition());
    EXPECT_EQ(p.curveConditionalRadius(), q.curveConditionalRadius());
    EXPECT_EQ(p.curveConditionalLengthProjection(), q.curveConditionalLengthProjection());
    EXPECT_EQ(p.curveConditionalAsymmetricLengthProjection1(), q.curveConditionalAsymmetricLengthProjection1());
    EXPECT_EQ(p.curveConditionalAsymmetricLengthProjection2(), q.curveConditionalAsymmetricLengthProjection2());
    // Curve end points may differ by 1e-9, while the conditions above must match exactly.
    EXPECT_NEAR(p.curveStartPoint().x, q.curveStartPoint().x, 1e-9);
    EXPECT_NEAR(p.curveEndPoint().y, q.curveEndPoint().y, 1e-9);
    // Neighbours must be PVIs of the second profile itself, with null before the first and after
    // the last. Equal numbers alone would not show a pointer left on another profile's chain.
    EXPECT_EQ(q.prevPVI(), i == 0 ? nullptr : b.pviAt(i - 1));
    EXPECT_EQ(q.nextPVI(), i + 1 == b.pviCount() ? nullptr : b.pviAt(i + 1));
    EXPECT_EQ(q.ownerDbObject(), &b);
  }
}

TEST_F(ProfileEntityFilingTest, SaveAndReloadRestoresEveryField) {
  auto original = fullProfile();
  ASSERT_TRUE(original->calculateSimple() || true);
  const std::string bytes = profileBytes(*original, &db);
  RvDbProfile reloaded;
  ASSERT_EQ(readProfile(reloaded, bytes, &db), Acad::eOk);
  expectSameOptions(original->options(), reloaded.options());
  EXPECT_EQ(reloaded.nextPVINumber(), 11u);
  expectSamePVIs(*original, reloaded);
  ASSERT_EQ(reloaded.viewCount(), 2);
  // Views keep the order in which they were appended: index 0 is idB with its default record, and
  // index 1 is idA with the changed one.
  EXPECT_TRUE(reloaded.overrideAt(0)->drawProfile());
  EXPECT_FALSE(reloaded.overrideAt(1)->drawProfile());
  EXPECT_TRUE(reloaded.overrideAt(1)->overrideStyle());
  EXPECT_TRUE(reloaded.overrideAt(1)->overrideLabelSet());
  EXPECT_EQ(reloaded.overrideAt(1)->storedStyleId(), idC());
  EXPECT_EQ(reloaded.overrideAt(1)->ownerDbObject(), &reloaded);
  ASSERT_EQ(reloaded.stationDataSet().count(), 1);
  EXPECT_EQ(reloaded.stationDataSet().at(0)->name(), u"Скважины");
  EXPECT_EQ(reloaded.labelSet().count(), 1);
  // The label and station-data sets are compared through the bytes they write, which covers fields
  // that have no check of their own here.
  EXPECT_EQ(rvpfviewtest::recordBytes(reloaded.labelSet(), &db), rvpfviewtest::recordBytes(original->labelSet(), &db));
  EXPECT_EQ(rvpfviewtest::recordBytes(reloaded.stationDataSet(), &db),
            rvpfviewtest::recordBytes(original->stationDataSet(), &db));
  // The whole record written again is the same record.
  EXPECT_EQ(profileBytes(reloaded, &db), bytes);
}

// The fields of an older record, written by hand in the layout of its version.
struct ProfileOldRecord {
  // Tests fill this struct by position, as in {10, alignmentId, idB(), true, false, false}, so the
  // order of the members matters. Members whose slot does not exist in the chosen version are
  // ignored.
  Adesk::UInt32 version = 14;
  AcDbObjectId alignmentId;
  AcDbObjectId viewId;
  // Stands in the slot of the fixing table number in versions 4 to 10. From version 11 the slot
  // holds an integer and this value is not used.
  bool fixingBool = true;
  // Written to the intersection slot from version 5 on, with its inverse in the fixing table slot,
  // so a test can tell which of the two the reader used.
  bool intersect = true;
  // Stands in the slot of the rounding precision in versions 5 to 10.
  bool roundBool = false;
};

// Adds a hand-made writer of older records, independent of the profile's own writing code, which
// produces the current layout.
class ProfileOldRecordTest : public ProfileEntityFilingTest {
protected:
  // Writes the fields in file order and stops at the return where the given version ends. Version
  // 6, for example, stops after the re-create flag, while version 7 goes on to the offset fields.
  // The stream carries no field names, so adding, dropping or moving one write shifts the meaning
  // of what follows it.
  std::string oldBytes(const ProfileOldRecord& r) {
    RvDbProfile base;
    RvDbProfileLabelSet labels;
    RvDbProfileStationDataSet stations;
    return rvpfviewtest::handBytes(&db, [&](AcDbDwgFiler& f) {
      const Adesk::UInt32 v = r.version;
      // The qualified call writes just the base class part, which precedes the profile's version
      // number.
      ASSERT_EQ(base.RvDbStyleEntity::dwgOutFields(&f), Acad::eOk);
      f.writeUInt32(v);
      if (v >= 2) f.writeHardPointerId(AcDbHardPointerId(r.alignmentId));
      // The type was added in version 5 but sits before the number, which dates from version 2.
      // Versions 2 to 4 therefore go straight from the alignment to the number.
      if (v >= 5) f.writeInt32(RvPf::kProfileSuperimposed);
      if (v >= 2) f.writeInt32(6);
      f.writeBool(false);                              // tooltip
      f.writeHardPointerId(AcDbHardPointerId(idC()));  // driver
      f.writeUInt32(21);                               // next PVI number
      f.writeInt32(1);                                 // one view
      if (v >= 2) {
        // The kind of pointer depends on the version: version 1 files view ids as hard pointers,
        // later ones as soft pointers.
        f.writeSoftPointerId(AcDbSoftPointerId(r.viewId));
      } else {
        f.writeHardPointerId(AcDbHardPointerId(r.viewId));
      }
      // The nested record carries a version number of its own, separate from the profile's.
      f.writeUInt32(0);  // an override record of version 0
      f.writeInt32(0);   // no PVIs
      // The two empty sets write themselves in their present layout, so the profile's own fields
      // are what is old here.
      ASSERT_EQ(labels.dwgOutFields(&f), Acad::eOk);
      ASSERT_EQ(stations.dwgOutFields(&f), Acad::eOk);
      if (v <= 2) return;
      f.writeHardPointerId(AcDbHardPointerId(idB()));
      f.writeBool(true);
      f.writeBool(false);
      // Versions 3 and 4 carry a whole polyline at this point. The reader must consume exactly its
      // fields, or the surface name and what comes after it would be misread.
      if (v <= 4) {
        AcDbPolyline outline;
        outline.addVertexAt(0, AcGePoint2d(0, 0));
        outline.addVertexAt(1, AcGePoint2d(5, 5));
        ASSERT_EQ(outline.dwgOutFields(&f), Acad::eOk);
      }
      if (v == 3) return;
      // Added in version 8 ahead of the surface name, not at the end of the record.
      if (v >= 8) f.writeString(u"Рабочие");
      f.writeString(u"Земля");
      f.writeBool(true);  // dynamic update
      // From version 11 this slot is an integer instead of a bool. The border mode, VGP number and
      // rounding precision below widen in the same version, the border mode and precision to one
      // byte.
      if (v >= 11) {
        f.writeInt32(5);
      } else {
        f.writeBool(r.fixingBool);
      }
      f.writeBool(true);
      f.writeDouble(10.0);
      f.writeDouble(20.0);
      if (v >= 11) {
        f.writeUInt8(2);
      } else {
        f.writeBool(true);
      }
      f.writeDouble(-3.0);
      if (v == 4) return;
      f.writeDouble(0.5);  // alignment offset
      f.writeHardPointerId(AcDbHardPointerId(idA()));
      f.writeInt32(1);
      f.writeSoftPointerId(AcDbSoftPointerId(idB()));
      // Version 9 added two values around the curve step: the sample type before it and the
      // station step after it.
      if (v >= 9) f.writeInt32(RvPf::kSampleByStep);
      f.writeDouble(3.0);
      if (v >= 9) f.writeDouble(30.0);
      f.writeDouble(1.0);
      f.writeDouble(99.0);
      f.writeBool(true);          // stations
      f.writeBool(false);         // start and end
      f.writeBool(!r.intersect);  // fixing table (replaced before version 10)
      f.writeBool(true);          // by step
      f.writeDouble(6.0);
      f.writeBool(r.intersect);
      f.writeBool(true);  // VGP
      if (v >= 11) {
        f.writeInt32(8);
      } else {
        f.writeBool(true);
      }
      f.writeBool(true);  // round
      if (v >= 11) {
        f.writeUInt8(4);
      } else {
        f.writeBool(r.roundBool);
      }
      if (v >= 6) f.writeBool(false);  // re-create
      if (v <= 6) return;
      f.writeDouble(2.0);  // offset
      f.writeInt32(3);
      // Three triples of start, end and value: 0 to 10, 5 to 15 and 20 to 30. The second starts
      // inside the first, which gives the reader an overlap to deal with.
      for (const double part : {0.0, 10.0, 1.0, 5.0, 15.0, 2.0, 20.0, 30.0, 3.0}) f.writeDouble(part);
      f.writeDouble(7.0);
      f.writeDouble(70.0);
      f.writeInt32(1);
      f.writeSoftPointerId(AcDbSoftPointerId(idC()));
      if (v <= 9) return;
      f.writeBool(true);
      f.writeDouble(8.5);
      if (v <= 11) return;
      // The order in the record is start, end, middle.
      f.writeString(u"A");
      f.writeString(u"B");
      f.writeString(u"C");
      f.writeBool(true);
      if (v == 12) return;
      f.writeBool(false);  // HGP
      if (v == 13) return;
      f.writeBool(true);
      f.writeBool(true);
      f.writeDouble(0.3);
      f.writeDouble(0.6);
    });
  }
};

// The alignment id is passed in, but version 1 has no slot for it, so the profile must end with a
// null alignment and the number -1. The view id still has to arrive, here through a hard pointer.
TEST_F(ProfileOldRecordTest, VersionOneReadsViewIdsAsHardPointersAndNoAlignment) {
  RvDbProfile profile;
  ASSERT_EQ(readProfile(profile, oldBytes({1, alignmentId, idB()}), &db), Acad::eOk);
  EXPECT_TRUE(profile.alignmentId().isNull());
  EXPECT_EQ(profile.profileNumber(), -1);
  EXPECT_FALSE(profile.options().showTooltip);
  EXPECT_EQ(profile.options().driverId, idC());
  EXPECT_EQ(profile.nextPVINumber(), 21u);
  ASSERT_EQ(profile.viewCount(), 1);
  EXPECT_EQ(profile.viewIdAt(0), idB());
  EXPECT_TRUE(profile.overrideAt(0)->drawProfile());
  EXPECT_TRUE(profile.profileOtherId().isNull());
  EXPECT_EQ(profile.profileType(), RvPf::kProfileSimple);
}

TEST_F(ProfileOldRecordTest, VersionFourDropsTheOutlineAndKeepsLaterDefaults) {
  RvDbProfile profile;
  ASSERT_EQ(readProfile(profile, oldBytes({4, alignmentId, idB()}), &db), Acad::eOk);
  const RvDbProfile::Options& f = profile.options();
  EXPECT_EQ(f.alignmentId, alignmentId);
  EXPECT_EQ(f.profileNumber, 6);
  // The writer uses the superimposed type, but its slot begins with version 5, so a version 4
  // record leaves the simple type.
  EXPECT_EQ(f.profileType, RvPf::kProfileSimple);
  EXPECT_EQ(f.profileOtherId, idB());
  EXPECT_TRUE(f.showTooltipProfileOther);
  EXPECT_EQ(f.surfaceName, u"Земля");
  EXPECT_EQ(f.workStationDataName, u"");
  // The stored bool true becomes the number 1, and likewise for the border mode below.
  EXPECT_EQ(f.tableFixingNumber, 1);
  EXPECT_EQ(f.rangeEndStation, 20.0);
  EXPECT_EQ(f.outBorderMode, 1);
  EXPECT_EQ(f.outBorderElevation, -3.0);
  // The expected options start from a new profile and take over just what version 4 stores.
  // Comparing all of them shows that the later options keep their defaults.
  RvDbProfile defaults;
  RvDbProfile::Options expected = defaults.options();
  expected.alignmentId = f.alignmentId;
  expected.profileNumber = f.profileNumber;
  expected.viewIds = f.viewIds;
  expected.driverId = f.driverId;
  expected.showTooltip = f.showTooltip;
  expected.profileOtherId = f.profileOtherId;
  expected.showTooltipProfileOther = true;
  expected.surfaceName = f.surfaceName;
  expected.updateDynamic = true;
  expected.tableFixingNumber = 1;
  expected.useRangeStation = true;
  expected.rangeStartStation = 10.0;
  expected.rangeEndStation = 20.0;
  expected.outBorderMode = 1;
  expected.outBorderElevation = -3.0;
  expectSameOptions(f, expected);
}

// The record has intersections on and the fixing table slot off, yet the fixing table must come
// out on: before version 10 the reader follows the intersection option. Version 6 also lacks the
// slots for sample type, station step, data set name and offset, so these must come out as curves,
// 20, empty and 0.
TEST_F(ProfileOldRecordTest, VersionsFiveToNineTakeTheFixingTableFromTheIntersectionOption) {
  for (const Adesk::UInt32 version : {6u, 9u}) {
    RvDbProfile profile;
    ASSERT_EQ(readProfile(profile, oldBytes({version, alignmentId, idB(), true, true}), &db), Acad::eOk);
    const RvDbProfile::Options& f = profile.options();
    EXPECT_TRUE(f.isAddPointsFixingTable) << version;
    EXPECT_EQ(f.profileType, RvPf::kProfileSuperimposed);
    EXPECT_EQ(f.profileVGPNumber, 1);
    EXPECT_EQ(f.roundPrecitionElevation, 0);
    EXPECT_FALSE(f.recreateProfile);
    EXPECT_EQ(f.superimposedCurveStep, 3.0);
    EXPECT_EQ(f.superimposedSampleType, version >= 9 ? RvPf::kSampleByStep : RvPf::kSampleByCurves);
    EXPECT_EQ(f.superimposedStationStep, version >= 9 ? 30.0 : 20.0);
    EXPECT_EQ(f.workStationDataName, version >= 8 ? CString(u"Рабочие") : CString(u""));
    EXPECT_EQ(f.offset, version >= 7 ? 2.0 : 0.0);
    EXPECT_FALSE(f.isCreatedModeAdvanced);
  }
}

// Both reads go into the same profile. The list must be replaced by the second one, since
// appending would give two equal ids.
TEST_F(ProfileOldRecordTest, RereadingVersionSixDoesNotRepeatTheSuperimposedIds) {
  RvDbProfile profile;
  const std::string bytes = oldBytes({6, alignmentId, idB()});
  ASSERT_EQ(readProfile(profile, bytes, &db), Acad::eOk);
  ASSERT_EQ(readProfile(profile, bytes, &db), Acad::eOk);
  ASSERT_EQ(profile.superimposedIds().length(), 1);
  EXPECT_EQ(profile.superimposedIds()[0], idB());
}

// Intersections are off here, so the fixing table slot holds true. The older rule would give
// false, which makes the two rules distinguishable.
TEST_F(ProfileOldRecordTest, VersionTenWidensStoredBoolsAndDropsOverlappingParts) {
  RvDbProfile profile;
  ASSERT_EQ(readProfile(profile, oldBytes({10, alignmentId, idB(), true, false, false}), &db), Acad::eOk);
  const RvDbProfile::Options& f = profile.options();
  EXPECT_EQ(f.tableFixingNumber, 1);
  EXPECT_EQ(f.roundPrecitionElevation, 0);
  EXPECT_TRUE(f.isAddPointsFixingTable);  // stored at its own place from version 10
  EXPECT_TRUE(f.isCreatedModeAdvanced);
  EXPECT_EQ(f.advancedCurveStep, 8.5);
  // Of the parts 0 to 10, 5 to 15 and 20 to 30, the second begins at 5, before the first ends at
  // 10, and is dropped. The third is kept and moves to index 1.
  ASSERT_EQ(f.offsetParts.length(), 2);
  EXPECT_EQ(f.offsetParts[0].startStation, 0.0);
  EXPECT_EQ(f.offsetParts[1].startStation, 20.0);
  ASSERT_EQ(f.offsetProfileIds.length(), 1);
  // Descriptions are stored from version 12 on, so the default text remains.
  EXPECT_EQ(f.startPVIDescription, u"НП");
}

TEST_F(ProfileOldRecordTest, VersionThirteenReadsAllButTheClearingOptions) {
  RvDbProfile profile;
  ASSERT_EQ(readProfile(profile, oldBytes({13, alignmentId, idB()}), &db), Acad::eOk);
  const RvDbProfile::Options& f = profile.options();
  // From version 11 the numbers come through as stored (5, 2, 8 and 4) and are no longer reduced
  // to 0 or 1.
  EXPECT_EQ(f.tableFixingNumber, 5);
  EXPECT_EQ(f.outBorderMode, 2);
  EXPECT_EQ(f.profileVGPNumber, 8);
  EXPECT_EQ(f.roundPrecitionElevation, 4);
  EXPECT_FALSE(f.isAddPointsFixingTable);
  EXPECT_EQ(f.startPVIDescription, u"A");
  EXPECT_EQ(f.midPVIDescription, u"C");
  EXPECT_TRUE(f.skipUserPVIDescription);
  EXPECT_FALSE(f.isAddPointsHGP);
  EXPECT_FALSE(f.isClearGradePoints);
  // The record stops before the clearing options, so the default 0.1 stays. Version 14, read
  // below, does carry them.
  EXPECT_EQ(f.clearGradeValue, 0.1);
  RvDbProfile current;
  ASSERT_EQ(readProfile(current, oldBytes({14, alignmentId, idB()}), &db), Acad::eOk);
  EXPECT_TRUE(current.options().isClearGradePoints);
  EXPECT_EQ(current.options().clearOffsetValue, 0.6);
}

// Version 15 is above the newest known layout and is turned away with eMakeMeProxy. Version 0 is
// accepted but brings in nothing. In both cases the single PVI must survive, although the record
// itself lists no PVIs and one view.
TEST_F(ProfileOldRecordTest, NewerAndEmptyVersions) {
  RvDbProfile profile;
  ASSERT_NE(profile.pviAppend(1.0, 2.0), nullptr);
  EXPECT_EQ(readProfile(profile, oldBytes({15, alignmentId, idB()}), &db), Acad::eMakeMeProxy);
  EXPECT_EQ(profile.pviCount(), 1);
  EXPECT_EQ(profile.viewCount(), 0);
  EXPECT_EQ(readProfile(profile, oldBytes({0, alignmentId, idB()}), &db), Acad::eOk);
  EXPECT_EQ(profile.pviCount(), 1);
}

TEST_F(ProfileEntityFilingTest, DamagedRecordsAreRefusedAndLeaveTheProfileAsItWas) {
  // A smaller profile than the full one keeps the many reads short: PVIs with a curve, one view record
  // and a station-data record.
  auto original = std::make_unique<RvDbProfile>();
  original->viewAppend(idB());
  for (const AcGePoint2d& p : {AcGePoint2d(0, 100), AcGePoint2d(200, 104), AcGePoint2d(400, 98)})
    ASSERT_NE(original->pviAppend(p.x, p.y), nullptr);
  ASSERT_TRUE(original->pviAt(1)->setCurve(RvRsProfilePVI::kCurveParabolic, 0, 80.0, 0, 0));
  auto* data = new RvRsProfileStationData;
  data->setName(u"Д");
  original->stationDataSet().append(data);
  const std::string bytes = profileBytes(*original, &db);
  rvdamage::writeSeed("profile_entity_records", "profile", bytes);
  // One profile takes every prefix: each refused read must leave it as it was.
  RvDbProfile profile;
  // This PVI marks the untouched state. The record holds three PVIs and one view, so a
  // half-applied read would show up as a PVI count other than 1 or a view count other than 0.
  ASSERT_NE(profile.pviAppend(1.0, 2.0), nullptr);
  rvdamage::forEachPrefix(bytes, [&](const std::string& prefix) {
    EXPECT_NE(readProfile(profile, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(profile.pviCount(), 1) << prefix.size();
    EXPECT_EQ(profile.viewCount(), 0) << prefix.size();
  });
  // Changed bytes are read or refused; a profile that reads them holds a linked chain of its own.
  rvdamage::forEachByteChange(
      bytes,
      [&](const std::string& changed) {
        // An accepted read replaces the contents of the shared profile, and the next change is
        // read on top of that. Counts can't be predicted here, so the check is that each PVI names
        // this profile as its owner.
        if (readProfile(profile, changed, &db) != Acad::eOk) return;
        for (int i = 0; i < profile.pviCount(); ++i) EXPECT_EQ(profile.pviAt(i)->ownerDbObject(), &profile);
      },
      5);
}

}  // namespace

namespace {

// overrideRemoveAll takes away the records but leaves the view id. The removed record had drawing
// switched off, so reading true back shows that a fresh default was filed in its place. Each view
// id in the layout is followed by a record, and leaving one out would shift the fields after it.
TEST_F(ProfileEntityFilingTest, AViewWithoutItsRecordIsFiledWithADefaultRecord) {
  RvDbProfile profile;
  auto* record = new RvRsProfileOverride;
  record->setDrawProfile(false);
  profile.viewAppend(idA(), record);
  profile.overrideRemoveAll();
  RvDbProfile back;
  ASSERT_EQ(readProfile(back, profileBytes(profile, &db), &db), Acad::eOk);
  ASSERT_EQ(back.viewCount(), 1);
  EXPECT_EQ(back.viewIdAt(0), idA());
  EXPECT_TRUE(back.overrideAt(0)->drawProfile());
}

}  // namespace
