// The borehole's derived values, record lists, sorting, sounding readings, copies and filing.
#include "GeologyTestSupport.h"

#include <climits>
#include <cmath>

#include "RvDbAlignment.h"
#include "RvGoTypes.h"
#include "gepoly2d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "dbobjptr.h"

using rvgotest::GeologyDrawingTest;

namespace {

// Takes day first, but AcDbDate::setDate wants the month first, so boreholeTestDate(3, 4, 2021) is
// 3 April 2021. The fixed time 10:20:30 makes a copy or a filed record that keeps the day but
// loses the time compare unequal.
AcDbDate boreholeTestDate(int day, int month, int year) {
  AcDbDate date;
  date.setDate(month, day, year);
  date.setTime(10, 20, 30, 0);
  return date;
}

// A borehole that fills every field and list with values unlike the defaults.
void fillBorehole(RvDbGeologyBorehole& b, const AcDbObjectId& someId) {
  // One id serves as site, alignment, label style, layer element, aquifer and view. The checks
  // compare ids and don't open the objects behind them, so a single object in the drawing is
  // enough for the caller.
  b.setGeologySiteId(someId);
  // The enum values here are cast from plain numbers because the tests need a value that must
  // survive, not a particular kind. 18 differs from the 255 that a new borehole holds.
  b.setBoreholeType(static_cast<RvGo::BoreholeType>(18));
  b.setPosition(AcGePoint3d(12.5, -3.25, 101.75));
  b.setStartDate(boreholeTestDate(3, 4, 2021));
  b.setEndDate(boreholeTestDate(5, 6, 2022));
  b.setIsVirtual(true);
  b.setPositionType(static_cast<RvGo::BoreholePositionType>(2));
  b.setPicketPlusOffset(7, 12.5, -4.0);
  b.setAlignmentId(someId);
  b.setLabelStyleId(someId);
  b.setIndividualMarkerRotationType(static_cast<RvGo::MarkerRotationType>(1));
  b.setIndividualMarkerRotation(0.75);
  b.setDepthExtrapolation(true);
  // One layer has an element and the other has a null id, so copying and filing meet both. The
  // layers add up to a depth of 3.5, and the aquifer at 1.25 and the probe at 0.5 lie within it.
  b.elementAppend(someId, 2.0);
  b.elementAppend(AcDbObjectId::kNull, 1.5);
  b.aquiferAppend(someId, 1.25);
  // aquiferAppend takes no date and probeAppend no number, so these are set afterwards through the
  // pointer that the At call returns, which edits the record held in the list.
  b.aquiferAt(0)->setDetectionDate(boreholeTestDate(7, 8, 2020));
  b.probeAppend(0.5, RvGo::kProbeWater);
  b.probeAt(0)->setNumber(4);
  // The arguments are depth, lateral value and frontal value, in that order. The three differ
  // within each reading, so values put in the wrong list would show.
  b.addResistancelData(1.0, 0.5, 4.0);
  b.addResistancelData(2.0, 1.0, 12.0);
  b.viewAppend(someId);
}

// Here a is the source and b the copy; the order matters because the owner check below looks at b.
// Doubles are compared exactly, since neither copying nor filing does any arithmetic on them. A
// failed ASSERT on a count leaves this helper before the lists are indexed, but the calling test
// carries on.
void expectSameBorehole(const RvDbGeologyBorehole& a, const RvDbGeologyBorehole& b) {
  EXPECT_EQ(a.geologySiteId(), b.geologySiteId());
  EXPECT_EQ(a.boreholeType(), b.boreholeType());
  EXPECT_EQ(a.position(), b.position());
  EXPECT_EQ(a.startDate(), b.startDate());
  EXPECT_EQ(a.endDate(), b.endDate());
  EXPECT_EQ(a.isVirtual(), b.isVirtual());
  EXPECT_EQ(a.positionType(), b.positionType());
  int p1 = 0, p2 = 0;
  double plus1 = 0, plus2 = 0, off1 = 0, off2 = 0;
  a.picketPlusOffset(p1, plus1, off1);
  b.picketPlusOffset(p2, plus2, off2);
  EXPECT_EQ(p1, p2);
  EXPECT_EQ(plus1, plus2);
  EXPECT_EQ(off1, off2);
  EXPECT_EQ(a.alignmentId(), b.alignmentId());
  EXPECT_EQ(a.labelStyleId(), b.labelStyleId());
  EXPECT_EQ(a.individualMarkerRotationType(), b.individualMarkerRotationType());
  EXPECT_EQ(a.individualMarkerRotation(), b.individualMarkerRotation());
  EXPECT_EQ(a.depthExtrapolation(), b.depthExtrapolation());
  ASSERT_EQ(a.elementCount(), b.elementCount());
  for (int i = 0; i < a.elementCount(); ++i) {
    EXPECT_EQ(a.elementAt(i)->elementId(), b.elementAt(i)->elementId());
    EXPECT_EQ(a.elementAt(i)->power(), b.elementAt(i)->power());
    // A layer points back to the borehole that holds it. A plain member-by-member copy would leave
    // b's layers pointing at a, so the copy has to set the owner anew on its own layers.
    EXPECT_EQ(b.elementAt(i)->ownerBorehole(), &b);
  }
  ASSERT_EQ(a.aquiferCount(), b.aquiferCount());
  for (int i = 0; i < a.aquiferCount(); ++i) {
    EXPECT_EQ(a.aquiferAt(i)->aquiferId(), b.aquiferAt(i)->aquiferId());
    EXPECT_EQ(a.aquiferAt(i)->depth(), b.aquiferAt(i)->depth());
    EXPECT_EQ(a.aquiferAt(i)->detectionDate(), b.aquiferAt(i)->detectionDate());
  }
  ASSERT_EQ(a.probeCount(), b.probeCount());
  for (int i = 0; i < a.probeCount(); ++i) {
    EXPECT_EQ(a.probeAt(i)->depth(), b.probeAt(i)->depth());
    EXPECT_EQ(a.probeAt(i)->probeType(), b.probeAt(i)->probeType());
    EXPECT_EQ(a.probeAt(i)->number(), b.probeAt(i)->number());
  }
  // A reading is spread over three getters that share one index, so one count guards all three
  // comparisons.
  ASSERT_EQ(a.resistanceCount(), b.resistanceCount());
  for (int i = 0; i < a.resistanceCount(); ++i) {
    EXPECT_EQ(a.resistanceDepthAt(i), b.resistanceDepthAt(i));
    EXPECT_EQ(a.lateralValueAt(i), b.lateralValueAt(i));
    EXPECT_EQ(a.frontalValueAt(i), b.frontalValueAt(i));
  }
  ASSERT_EQ(a.viewCount(), b.viewCount());
  for (int i = 0; i < a.viewCount(); ++i) EXPECT_EQ(a.viewAt(i), b.viewAt(i));
}

}  // namespace

TEST_F(GeologyDrawingTest, NewBoreholeHasNoDepthAndUnknownKind) {
  RvDbGeologyBorehole b;
  // With no layers the depth is 0, so the bottom lies at the mouth's own elevation, 120.
  b.setElevation(120.0);
  EXPECT_EQ(b.depth(), 0.0);
  EXPECT_EQ(b.bottomElevation(), 120.0);
  EXPECT_EQ(int(b.boreholeType()), 255);
  EXPECT_TRUE(b.labelStyleId().isNull());
  AcDbDate today;
  today.getLocalTime();
  // The start date of a new borehole is taken from the local clock. The time of day is left out of
  // the comparison because the clock moves on between the two readings.
  EXPECT_EQ(b.startDate().year(), today.year());
  EXPECT_EQ(b.startDate().day(), today.day());
  EXPECT_EQ(b.objectTypeName(), CString(u"Выработка"));
}

TEST_F(GeologyDrawingTest, LayerElevationsFromTheMouth) {
  RvDbGeologyBorehole b;
  b.setElevation(100.0);
  // Layers store a thickness, not a depth, and are stacked down from the mouth in list order.
  // Thicknesses 2, 1.5 and 3 put the boundaries at depths 2, 3.5 and 6.5, so the bottom is at 100
  // - 6.5 = 93.5.
  for (double power : {2.0, 1.5, 3.0}) b.elementAppend(AcDbObjectId::kNull, power);
  EXPECT_DOUBLE_EQ(b.depth(), 6.5);
  EXPECT_DOUBLE_EQ(b.bottomElevation(), 93.5);
  // The second layer starts where the first ends: its top is 100 - 2 = 98 and its bottom 98 - 1.5
  // = 96.5. Relative elevations are measured from the mouth and are negative below it.
  const RvRsGeologyBoreholeElement* second = b.elementAt(1);
  EXPECT_DOUBLE_EQ(second->elevationUpperAbsolute(), 98.0);
  EXPECT_DOUBLE_EQ(second->elevationBottomAbsolute(), 96.5);
  EXPECT_DOUBLE_EQ(second->elevationUpperRelative(), -2.0);
  EXPECT_DOUBLE_EQ(second->elevationBottomRelative(), -3.5);
  // Aquifers and probes hold their own depth from the mouth, whatever the layers are: 100 - 4 = 96
  // for the aquifer and 100 - 2.5 = 97.5 for the probe.
  b.aquiferAppend(AcDbObjectId::kNull, 4.0);
  b.probeAppend(2.5, RvGo::kProbeDisturbed);
  EXPECT_DOUBLE_EQ(b.aquiferAt(0)->elevationRelative(), -4.0);
  EXPECT_DOUBLE_EQ(b.aquiferAt(0)->elevationAbsolute(), 96.0);
  EXPECT_DOUBLE_EQ(b.probeAt(0)->elevationAbsolute(), 97.5);
}

TEST_F(GeologyDrawingTest, RemovalByElementTakesConsecutiveLayers) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId e1 = rvgotest::addElement(db, site, u"1");
  const AcDbObjectId e2 = rvgotest::addElement(db, site, u"2");
  RvDbGeologyBorehole b;
  // Two layers of e2 stand next to each other on purpose. A forward loop that removes an item and
  // then still steps on would jump over the second of them and leave three layers instead of two.
  for (const AcDbObjectId& e : {e1, e2, e2, e1, e2}) b.elementAppend(e, 1.0);
  b.elementRemove(e2);
  ASSERT_EQ(b.elementCount(), 2);
  EXPECT_EQ(b.elementAt(0)->elementId(), e1);
  EXPECT_EQ(b.elementAt(1)->elementId(), e1);
  // The same trap for aquifers, this time with the neighbouring pair at the front of the list.
  b.aquiferAppend(e1, 1.0);
  b.aquiferAppend(e1, 2.0);
  b.aquiferAppend(e2, 3.0);
  b.aquiferRemove(e1);
  ASSERT_EQ(b.aquiferCount(), 1);
  EXPECT_EQ(b.aquiferAt(0)->aquiferId(), e2);
}

TEST_F(GeologyDrawingTest, AquiferValidateDropsWhatLiesBelowTheBottom) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId deep = rvgotest::addAquifer(db, site, u"Глубокий");
  const AcDbObjectId level = rvgotest::addAquifer(db, site, u"Верхний");
  RvDbGeologyBorehole b;
  // The single layer makes the borehole 5 deep. The aquifer at 6 lies below the bottom and is
  // dropped, while the one at exactly 5 stays, so the limit is inclusive.
  b.elementAppend(AcDbObjectId::kNull, 5.0);
  b.aquiferAppend(deep, 6.0);
  b.aquiferAppend(level, 5.0);
  b.aquiferValidate();
  ASSERT_EQ(b.aquiferCount(), 1);
  EXPECT_EQ(b.aquiferAt(0)->aquiferId(), level);
}

TEST_F(GeologyDrawingTest, ProbeNumbers) {
  RvDbGeologyBorehole b;
  b.probeAppend(1.0, RvGo::kProbeDisturbed);
  b.probeAppend(2.0, RvGo::kProbeUndisturbed);
  // A new probe carries -1, meaning no number yet. Such probes don't count towards the next
  // number, which therefore starts at 1.
  EXPECT_EQ(b.probeAt(0)->number(), -1);
  EXPECT_EQ(b.probeNextNumber(), 1);
  // The next number is one more than the largest in use, 7 + 1 = 8. The free numbers below it,
  // such as 4 to 6, are not filled in.
  b.probeAt(0)->setNumber(3);
  b.probeAt(1)->setNumber(7);
  EXPECT_EQ(b.probeNextNumber(), 8);
  EXPECT_EQ(b.probeIsNumberExist(7), 1);
  EXPECT_EQ(b.probeIsNumberExist(5), 0);
}

TEST_F(GeologyDrawingTest, SoundingRangeAndNextDepth) {
  RvDbGeologyBorehole b;
  double min = -1, max = -1;
  // Without readings the range falls back to 0 to 10. The outputs start at -1 to show that both
  // are really written.
  b.resistanceRange(min, max);
  EXPECT_EQ(min, 0.0);
  EXPECT_EQ(max, 10.0);
  // The argument is a step added to the depth of the last reading. With no reading it counts from
  // 0 and gives 0.5; after the reading at 3.0 it gives 3.5.
  EXPECT_EQ(b.nextResistanceDepth(0.5), 0.5);
  b.addResistancelData(1.0, 0.5, 4.0);
  b.addResistancelData(3.0, 1.0, 12.0);
  // The range covers both kinds of value together: the minimum 0.5 is a lateral value and the
  // maximum 12 a frontal one.
  b.resistanceRange(min, max);
  EXPECT_EQ(min, 0.5);
  EXPECT_EQ(max, 12.0);
  EXPECT_EQ(b.nextResistanceDepth(0.5), 3.5);
  EXPECT_EQ(b.depthExists(3.0), 1);
  EXPECT_EQ(b.depthExists(2.0), 0);
  // Removing a reading must take its depth, lateral and frontal values together. If one list kept
  // its old entry, index 0 would mix two readings.
  b.removeResistanceAt(0);
  ASSERT_EQ(b.resistanceCount(), 1);
  EXPECT_EQ(b.lateralValueAt(0), 1.0);
  EXPECT_EQ(b.frontalValueAt(0), 12.0);
}

// Equal depths never swap: the records of one depth keep their order.
TEST_F(GeologyDrawingTest, SortsByDepthKeepingEqualDepthsInOrder) {
  RvDbGeologyBorehole b;
  const double depths[] = {3.0, 1.0, 3.0, 2.0, 1.0};
  // Each record carries its append index, as the probe number, as the lateral value and, times
  // ten, as the frontal value. After sorting, the index tells where the record came from and
  // whether both values moved along with their depth.
  for (int i = 0; i < 5; ++i) {
    b.probeAppend(depths[i], RvGo::kProbeDisturbed);
    b.probeAt(i)->setNumber(i);
    b.addResistancelData(depths[i], double(i), 10.0 * i);
  }
  b.probeSort();
  b.resistanceSort();
  // Append indexes in sorted order: depth 1.0 holds 1 then 4, depth 2.0 holds 3, and depth 3.0
  // holds 0 then 2. A sort that isn't stable could give 4 before 1 or 2 before 0.
  const int order[] = {1, 4, 3, 0, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(b.probeAt(i)->number(), order[i]) << i;
    EXPECT_EQ(b.lateralValueAt(i), double(order[i])) << i;
    EXPECT_EQ(b.frontalValueAt(i), 10.0 * order[i]) << i;
  }
}

// Indexes outside a list do nothing and answer no record or no value.
TEST_F(GeologyDrawingTest, IndexesOutsideTheListsDoNothing) {
  RvDbGeologyBorehole b;
  b.elementAppend(AcDbObjectId::kNull, 1.0);
  b.elementAppend(AcDbObjectId::kNull, 2.0);
  b.aquiferAppend(AcDbObjectId::kNull, 1.0);
  b.probeAppend(1.0, RvGo::kProbeWater);
  b.addResistancelData(1.0, 2.0, 3.0);
  // The three indexes are below the list, just past any list here, and the largest int, for which
  // a bounds check written as index + 1 would overflow.
  for (int bad : {-1, 5, INT_MAX}) {
    EXPECT_EQ(b.elementAt(bad), nullptr);
    EXPECT_EQ(b.aquiferAt(bad), nullptr);
    EXPECT_EQ(b.probeAt(bad), nullptr);
    // The view list is empty here. Views are returned as ids rather than pointers, so the answer
    // for a bad index is a null id.
    EXPECT_TRUE(b.viewAt(bad).isNull());
    EXPECT_EQ(b.resistanceDepthAt(bad), kRvGoNoValue);
    b.elementRemoveAt(bad);
    b.aquiferRemoveAt(bad);
    b.probeRemoveAt(bad);
    b.viewRemoveAt(bad);
    b.removeResistanceAt(bad);
    b.setResistanceDepthAt(bad, 9.0);
    b.setLateralValueAt(bad, 9.0);
    b.setFrontalValueAt(bad, 9.0);
    // A move has two indexes, and either one being outside must leave the order alone.
    b.elementMove(bad, 0);
    b.elementMove(0, bad);
  }
  EXPECT_EQ(b.elementCount(), 2);
  EXPECT_EQ(b.aquiferCount(), 1);
  EXPECT_EQ(b.probeCount(), 1);
  EXPECT_EQ(b.resistanceCount(), 1);
  // The value is still 3.0, so none of the setters called with 9.0 reached the one real reading.
  EXPECT_EQ(b.frontalValueAt(0), 3.0);
  // A valid move for contrast: thicknesses 1, 2 become 2, 1. This also shows that the refused
  // moves above had left the original order in place.
  b.elementMove(0, 1);
  EXPECT_EQ(b.elementAt(0)->power(), 2.0);
  EXPECT_EQ(b.elementAt(1)->power(), 1.0);
}

// A copy carries the aquifer dates, the probe numbers and the sounding readings.
TEST_F(GeologyDrawingTest, CopyCarriesEveryRecordWhole) {
  const AcDbObjectId site = rvgotest::addSite(db);
  RvDbGeologyBorehole source;
  fillBorehole(source, site);
  const RvDbGeologyBorehole copy(source);
  expectSameBorehole(source, copy);
  RvDbGeologyBorehole assigned;
  // The target already has a reading of its own. Assignment must replace the list; if it appended,
  // there would be three readings instead of the source's two.
  assigned.addResistancelData(9.0, 9.0, 9.0);
  assigned = source;
  expectSameBorehole(source, assigned);
}

TEST_F(GeologyDrawingTest, BoreholeFilesEveryFieldAndReadsTwiceOnce) {
  const AcDbObjectId site = rvgotest::addSite(db);
  RvDbGeologyBorehole source;
  fillBorehole(source, site);
  const std::string bytes = rvgotest::recordBytes(source, &db);
  RvDbGeologyBorehole back;
  ASSERT_EQ(rvgotest::readRecord(back, bytes, &db), Acad::eOk);
  expectSameBorehole(source, back);
  // Undo reads the same data into the same borehole again.
  ASSERT_EQ(rvgotest::readRecord(back, bytes, &db), Acad::eOk);
  // Reading must empty each list before filling it. Otherwise the second pass would leave four
  // layers instead of two, and the other lists would double as well.
  expectSameBorehole(source, back);
}

TEST_F(GeologyDrawingTest, BoreholeSavesAndReopensInADrawing) {
  const AcDbObjectId site = rvgotest::addSite(db);
  const AcDbObjectId e1 = rvgotest::addElement(db, site, u"1");
  const AcDbObjectId id = rvgotest::addBorehole(db, site, u"С-1", AcGePoint3d(5, 6, 100), {{e1, 2.0}, {e1, 3.0}});
  // Built without default contents and without a document, as AcDbDatabase needs when a drawing is
  // to be read into it.
  AcDbDatabase back(false, true);
  ASSERT_TRUE(rvgotest::saveAndReopen(db, back));
  AcDbObjectPointer<RvDbGeologyBorehole> original(id, AcDb::kForRead);
  // An object id belongs to one database, so id can't be used to open the object in back. sameIn
  // gives the id of its counterpart there.
  AcDbObjectPointer<RvDbGeologyBorehole> reopened(rvgotest::sameIn(back, id), AcDb::kForRead);
  ASSERT_EQ(reopened.openStatus(), Acad::eOk);
  EXPECT_EQ(reopened->name(), CString(u"С-1"));
  // References inside the record must have been turned into ids of the reopened drawing too, both
  // for the site and for the layers' element.
  EXPECT_EQ(reopened->geologySiteId(), rvgotest::sameIn(back, site));
  ASSERT_EQ(reopened->elementCount(), 2);
  EXPECT_EQ(reopened->elementAt(0)->elementId(), rvgotest::sameIn(back, e1));
  EXPECT_EQ(reopened->depth(), 5.0);
  EXPECT_EQ(reopened->position(), original->position());
}

// The versions before 3 hold a second id list after the column windows; version 1 has no
// depth-extrapolation flag; a newer version is refused with 301.
TEST_F(GeologyDrawingTest, OlderBoreholeVersionsReadAsWritten) {
  for (Adesk::UInt32 version : {1u, 2u}) {
    RvDbGeologyBorehole base;
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    // The class-qualified call bypasses virtual dispatch and writes just the base part. The
    // borehole's own part can then be written by hand in an older layout.
    base.RvDbStyleEntity::dwgOutFields(&filer);
    filer.writeUInt32(version);
    // The data holds no field names, so from here on the order and width of every write must match
    // what the reader expects. One value too many or too few shifts everything after it.
    filer.writeHardPointerId(AcDbHardPointerId());
    filer.writeInt8(9);
    filer.writePoint3d(AcGePoint3d(1, 2, 3));
    AcDbDate date = boreholeTestDate(1, 2, 2003);
    // The same date is written twice, for the start and the end.
    date.dwgOut(&filer);
    date.dwgOut(&filer);
    filer.writeBoolean(false);
    filer.writeUInt8(0);
    filer.writeInt32(4);
    filer.writeDouble(5.0);
    filer.writeDouble(6.0);
    filer.writeSoftPointerId(AcDbSoftPointerId());
    for (int list = 0; list < 3; ++list) filer.writeInt32(0);
    filer.writeInt32(0);  // column windows
    filer.writeInt32(1);  // the dropped list
    // This id belongs to a list that the borehole no longer keeps. The list is given one entry so
    // that the reader has to step over it; if it didn't, the rotation 0.25 and the reading count
    // checked below would come out wrong.
    filer.writeSoftPointerId(AcDbSoftPointerId());
    filer.writeHardPointerId(AcDbHardPointerId());
    filer.writeUInt8(1);
    filer.writeDouble(0.25);
    // The sounding is filed as three lists one after another, each with its own count, here one
    // value of 1.5 in each.
    for (int list = 0; list < 3; ++list) {
      filer.writeInt32(1);
      filer.writeDouble(1.5);
    }
    // Version 1 data ends before this flag. The reader must not ask for it then, and the borehole
    // keeps the flag false.
    if (version == 2) filer.writeBool(true);
    const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
    RvDbGeologyBorehole back;
    ASSERT_EQ(rvgotest::readRecord(back, bytes, &db), Acad::eOk) << version;
    EXPECT_EQ(int(back.boreholeType()), 9);
    EXPECT_EQ(back.position(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(back.individualMarkerRotation(), 0.25);
    EXPECT_EQ(back.resistanceCount(), 1);
    EXPECT_EQ(back.depthExtrapolation(), version == 2);
  }
  RvDbGeologyBorehole base;
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  base.RvDbStyleEntity::dwgOutFields(&newer);
  // The version number alone is enough, because the reader must refuse it before touching any
  // field after it.
  newer.writeUInt32(4);
  RvDbGeologyBorehole back;
  EXPECT_EQ(rvgotest::readRecord(back, std::string(reinterpret_cast<const char*>(newer.data()), newer.size()), &db),
            Acad::eMakeMeProxy);
}

// Record versions: the aquifer record's version 1 has no date; newer versions are refused with 301.
TEST_F(GeologyDrawingTest, VersionsOfTheRecords) {
  AcDbBinaryDwgFiler v1(AcDb::kFileFiler);
  v1.writeUInt32(1);
  v1.writeHardPointerId(AcDbHardPointerId());
  v1.writeDouble(2.5);
  RvRsGeologyBoreholeAquifer aquifer;
  // Version 1 has no date to read, so the record must keep the one it had before. It is noted here
  // because the constructor chose it, not the test.
  const AcDbDate before = aquifer.detectionDate();
  ASSERT_EQ(rvgotest::readRecord(aquifer, std::string(reinterpret_cast<const char*>(v1.data()), v1.size())), Acad::eOk);
  EXPECT_EQ(aquifer.depth(), 2.5);
  EXPECT_EQ(aquifer.detectionDate(), before);
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler);
  // Version 3 is too new for the aquifer, layer and probe records alike, so the same bytes serve
  // all three.
  newer.writeUInt32(3);
  const std::string newerBytes(reinterpret_cast<const char*>(newer.data()), newer.size());
  EXPECT_EQ(rvgotest::readRecord(aquifer, newerBytes), Acad::eMakeMeProxy);
  RvRsGeologyBoreholeElement layer;
  EXPECT_EQ(rvgotest::readRecord(layer, newerBytes), Acad::eMakeMeProxy);
  RvRsGeologyBoreholeProbe probe;
  EXPECT_EQ(rvgotest::readRecord(probe, newerBytes), Acad::eMakeMeProxy);
}

TEST_F(GeologyDrawingTest, ViewNamesIgnoreLetterCase) {
  const AcDbObjectId a = rvgotest::addColumnWindow(db, u"Окно");
  const AcDbObjectId b = rvgotest::addColumnWindow(db, u"окно (1)");
  RvDbGeologyBorehole borehole;
  borehole.viewAppend(a);
  borehole.viewAppend(b);
  // Appending a view that is already in the list changes nothing, so the count stays at 2.
  borehole.viewAppend(a);
  EXPECT_EQ(borehole.viewCount(), 2);
  EXPECT_EQ(borehole.viewIsNameExist(u"ОКНО"), 1);
  // "окно" is taken by "Окно" once case is ignored, and "окно (1)" is taken too, so the first free
  // suffix is 2. A name that nobody uses comes back unchanged, without a suffix.
  EXPECT_EQ(borehole.viewNextName(u"окно"), CString(u"окно (2)"));
  EXPECT_EQ(borehole.viewNextName(u"Свободное"), CString(u"Свободное"));
}

TEST_F(GeologyDrawingTest, NoPositionFromStationWithoutPlus) {
  RvDbGeologyBorehole b;
  b.setPosition(AcGePoint3d(1, 2, 3));
  // A station needs both its picket and its plus. Here the plus holds the no-value mark, and
  // further down the picket is INT_MIN. Each time the call returns 0 and the position stays as
  // set.
  b.setPicketPlusOffset(1, kRvGoNoValue, 2.0);
  EXPECT_EQ(b.updatePositionByStation(AcDbObjectId::kNull), 0);
  b.setPicketPlusOffset(INT_MIN, 1.0, 2.0);
  EXPECT_EQ(b.updatePositionByStation(AcDbObjectId::kNull), 0);
  EXPECT_EQ(b.position(), AcGePoint3d(1, 2, 3));
}

// The mouth moves in plan to the station "picket + plus" and the offset along the alignment given; the
// elevation stays.
TEST_F(GeologyDrawingTest, PositionFromStationAlongAnAlignment) {
  RvRsAlignmentPlan plan;
  AcGePoint2dArray points;
  points.append(AcGePoint2d(0, 0));
  points.append(AcGePoint2d(200, 0));
  ASSERT_EQ(plan.append(AcGePolyline2d(points)), 1);
  auto* alignment = new RvDbAlignment;
  alignment->plan() = plan;
  AcDbObjectId alignmentId;
  ASSERT_EQ(db.addAcDbObject(alignmentId, alignment), Acad::eOk);
  // The database owns the alignment once it has been added, so it is closed here, not deleted. It
  // must be closed before updatePositionByStation can open it by id.
  alignment->close();
  RvDbGeologyBorehole b;
  b.setPosition(AcGePoint3d(7, 8, 99));
  // A picket counts 100 units, so picket 1 plus 25 is station 125.
  b.setPicketPlusOffset(1, 25.0, 0.0);
  ASSERT_EQ(b.updatePositionByStation(alignmentId), 1);
  EXPECT_NEAR(b.position().x, 125.0, 1e-9);
  EXPECT_NEAR(b.position().y, 0.0, 1e-9);
  EXPECT_EQ(b.elevation(), 99.0);
  b.setPicketPlusOffset(0, 50.0, 5.0);
  ASSERT_EQ(b.updatePositionByStation(alignmentId), 1);
  EXPECT_NEAR(b.position().x, 50.0, 1e-9);
  // The absolute value leaves open which side of the alignment a positive offset lies on.
  EXPECT_NEAR(std::abs(b.position().y), 5.0, 1e-9);
  // Off the alignment's stations: no point, nothing moves.
  b.setPicketPlusOffset(9, 0.0, 0.0);
  // Picket 9 is station 900, far beyond the end of the alignment at 200.
  const AcGePoint3d before = b.position();
  EXPECT_EQ(b.updatePositionByStation(alignmentId), 0);
  EXPECT_EQ(b.position(), before);
}
