// Filing of the segments: save and reload of every field, the records of older layouts, newer and
// damaged records, and the legacy curve read, converted and written back.
#include <gtest/gtest.h>

#include <memory>

#include "RvDbProfileEntityCurve.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "SegmentTestSupport.h"
#include "rvdamage.h"

using rvpfviewtest::handBytes;
using rvpfviewtest::readRecord;
using rvpfviewtest::recordBytes;

namespace {

// Gives the tests two sources of bytes: records written by a filled segment and records put
// together by hand from the styled part and single filer writes. Comparing the two fixes the
// layout itself, which a plain save and reload can't do, because a writer and a reader changed in
// the same wrong way would still agree with each other.
class SegmentFilingTest : public rvpfsegtest::SegmentDrawingTest {
protected:
  // The styled-curve part every segment record starts with, as a fresh segment writes it.
  std::string styledPart() {
    // A hand-built record equals a saved one only while the segment's styled-curve fields are
    // still those of a fresh segment. The name is not among the fields written by hand, so it
    // travels in this part.
    RvDbProfileEntityTangent fresh;
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    // The qualified call bypasses virtual dispatch, so the tangent's own override doesn't run and
    // the bytes end where the styled part ends.
    EXPECT_EQ(fresh.RvDbStyleCurve::dwgOutFields(&filer), Acad::eOk);
    // The bytes are copied with an explicit size because they may contain zeros and must outlive
    // the local filer.
    return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
  }

  // The four coordinates all differ, so a reader that swaps start with end or station with
  // elevation fails the test.
  void fillTangent(RvDbProfileEntityTangent& t) {
    t.setName(u"Уклон 1");
    t.setOwnerView(viewId);
    t.setArrowVisible(false);
    t.setStartStationElevation(AcGePoint2d(120.5, 31.25));
    t.setEndStationElevation(AcGePoint2d(340.75, 29.5));
    t.setBlockType(RvDbProfileEntityTangent::kBlockEnd);
    t.setBlockGradeType(RvDbProfileEntityTangent::kBlockLength);
  }

  void fillCircular(RvDbProfileEntityCurveCircular& c) {
    c.setName(u"Кривая 2");
    c.setOwnerView(viewId);
    c.setArrowVisible(false);
    c.set(AcGePoint2d(10, 1), AcGePoint2d(20, 2), AcGePoint2d(30, 1));
    c.setSegmentCount(37);
    // The pattern on, off, on, off, off, on is neither symmetric nor periodic, so flags read in
    // reverse or shifted by one place don't match it.
    for (int type : {0, 2, 5}) c.setBlockFlag(type, true);
  }

  // Both grades and the length have different values, so two doubles read in the wrong order are
  // noticed.
  void fillParabolic(RvDbProfileEntityCurveParabolic& p) {
    p.setName(u"Парабола 3");
    p.setOwnerView(viewId);
    p.setArrowVisible(false);
    p.set(AcGePoint2d(250.5, 41.25), 0.035, -0.0125, 180.75);
    p.setSegmentCount(-3);  // stored unchanged
    for (int type : {1, 3, 4}) p.setBlockFlag(type, true);
  }

  // The parabolic record after the base block, written by hand.
  std::string parabolicRecord(Adesk::UInt32 version) {
    // The leading 1 is the version of the base block, followed by the owner view and the arrow
    // flag. Only the second number, the parabola's own version, follows the parameter. After it
    // come the start point, start grade, end grade, projected length, segment count and six block
    // flags. The order of these writes is the file format.
    return styledPart() + handBytes(&db, [&](AcDbDwgFiler& f) {
             f.writeUInt32(1);
             f.writeHardPointerId(AcDbHardPointerId(viewId));
             f.writeBool(true);
             f.writeUInt32(version);
             f.writePoint2d(AcGePoint2d(7, 8));
             f.writeDouble(0.25);
             f.writeDouble(-0.5);
             f.writeDouble(12);
             f.writeUInt32(64);
             for (int type = 0; type < 6; ++type) f.writeBool(type == 0 || type == 5);
           });
  }

  // A legacy record of the version, written by hand: clockwise, flags 1 and 4, count 12, arrow on.
  std::string legacyRecord(Adesk::UInt32 version) {
    // This layout has a single version number and no base block: start, end and centre points come
    // first, and the owner view comes last. Both the direction and the arrow are true, so this
    // record can't tell which of the two flags is filed first.
    return styledPart() + handBytes(&db, [&](AcDbDwgFiler& f) {
             f.writeUInt32(version);
             f.writePoint2d(AcGePoint2d(0, 0));
             f.writePoint2d(AcGePoint2d(10, 0));
             f.writePoint2d(AcGePoint2d(5, -20));
             f.writeBool(true);
             f.writeBool(true);
             for (int type = 0; type < 6; ++type) f.writeBool(type == 1 || type == 4);
             f.writeInt32(12);
             f.writeHardPointerId(AcDbHardPointerId(viewId));
           });
  }
};

TEST_F(SegmentFilingTest, TangentSavedAndReloadedKeepsEveryField) {
  RvDbProfileEntityTangent source;
  fillTangent(source);
  source.setIndexPVI(3);  // not filed
  RvDbProfileEntityTangent back;
  // A failed read ends the test here, since the field checks below would only repeat the same
  // failure.
  ASSERT_EQ(readRecord(back, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(back.name(), CString(u"Уклон 1"));
  EXPECT_EQ(back.ownerView(), viewId);
  EXPECT_FALSE(back.isArrowVisible());
  EXPECT_EQ(back.startStationElevation(), AcGePoint2d(120.5, 31.25));
  EXPECT_EQ(back.endStationElevation(), AcGePoint2d(340.75, 29.5));
  EXPECT_EQ(back.blockType(), RvDbProfileEntityTangent::kBlockEnd);
  EXPECT_EQ(back.blockGradeType(), RvDbProfileEntityTangent::kBlockLength);
  // The source held 3, so 0 shows that the index stayed out of the record.
  EXPECT_EQ(back.indexPVI(), 0);
  // Saving the reloaded segment must give the same bytes, which also covers filed fields that no
  // getter above looks at.
  EXPECT_EQ(recordBytes(back, &db), recordBytes(source, &db));
}

TEST_F(SegmentFilingTest, TangentOfTheFirstLayoutReadsAndWritesTheCurrentOne) {
  // The first layout has no base block: the arrow flag follows the points and the owner view
  // closes the record.
  const std::string old = styledPart() + handBytes(&db, [&](AcDbDwgFiler& f) {
                            f.writeUInt32(1);
                            f.writePoint2d(AcGePoint2d(1, 2));
                            f.writePoint2d(AcGePoint2d(3, 4));
                            f.writeBool(false);
                            f.writeUInt8(2);
                            f.writeUInt8(3);
                            f.writeHardPointerId(AcDbHardPointerId(viewId));
                          });
  RvDbProfileEntityTangent t;
  ASSERT_EQ(readRecord(t, old, &db), Acad::eOk);
  EXPECT_EQ(t.startStationElevation(), AcGePoint2d(1, 2));
  EXPECT_EQ(t.endStationElevation(), AcGePoint2d(3, 4));
  EXPECT_FALSE(t.isArrowVisible());
  EXPECT_EQ(t.blockType(), 2);
  EXPECT_EQ(t.blockGradeType(), 3);
  EXPECT_EQ(t.ownerView(), viewId);
  // In the current layout the tangent's own version comes first, then the base block with its
  // version, owner and arrow, then the points and the two locks. The parabolic and circular
  // records put the base block before their own version, so the two orders must not be mixed up.
  const std::string current = styledPart() + handBytes(&db, [&](AcDbDwgFiler& f) {
                                f.writeUInt32(2);
                                f.writeUInt32(1);
                                f.writeHardPointerId(AcDbHardPointerId(viewId));
                                f.writeBool(false);
                                f.writePoint2d(AcGePoint2d(1, 2));
                                f.writePoint2d(AcGePoint2d(3, 4));
                                f.writeUInt8(2);
                                f.writeUInt8(3);
                              });
  // Reading the first layout and saving gives version 2, so an old tangent is brought up to date
  // by its next save.
  EXPECT_EQ(recordBytes(t, &db), current);
}

TEST_F(SegmentFilingTest, UnknownVersionsAreRefused) {
  // Tangent: version 0 and 3 of its own, a base block of version 2.
  for (const Adesk::UInt32 version : {0u, 3u}) {
    // The record stops right after the version number. The status must still be the proxy one and
    // not an end-of-data error, so the version has to be judged before any further field is read.
    RvDbProfileEntityTangent t;
    EXPECT_EQ(readRecord(t, styledPart() + handBytes(&db, [&](AcDbDwgFiler& f) { f.writeUInt32(version); }), &db),
              Acad::eMakeMeProxy);
  }
  RvDbProfileEntityTangent t;
  EXPECT_EQ(readRecord(t,
                       styledPart() + handBytes(&db,
                                                [&](AcDbDwgFiler& f) {
                                                  // The tangent's own version 2 is accepted here, and
                                                  // the refusal comes from the base block, whose
                                                  // version 2 is unknown.
                                                  f.writeUInt32(2);
                                                  f.writeUInt32(2);
                                                }),
                       &db),
            Acad::eMakeMeProxy);
  // Circular: only version 1 of its own, after a base block of version 1.
  for (const Adesk::UInt32 version : {0u, 2u}) {
    // Unlike the parabola, which reads version 0, the arc refuses it. The base block has to be
    // complete and valid, or the read would fail before it reached this version.
    RvDbProfileEntityCurveCircular c;
    EXPECT_EQ(readRecord(c,
                         styledPart() + handBytes(&db,
                                                  [&](AcDbDwgFiler& f) {
                                                    f.writeUInt32(1);
                                                    f.writeHardPointerId(AcDbHardPointerId(viewId));
                                                    f.writeBool(true);
                                                    f.writeUInt32(version);
                                                  }),
                         &db),
              Acad::eMakeMeProxy);
  }
  RvDbProfileEntityCurve legacy;
  // All the fields follow in this record, so the version alone causes the refusal. Versions 0 and
  // 1 of the legacy curve are read by the tests further down.
  EXPECT_EQ(readRecord(legacy, legacyRecord(2), &db), Acad::eMakeMeProxy);
}

TEST_F(SegmentFilingTest, CircularSavedAndReloadedKeepsEveryField) {
  RvDbProfileEntityCurveCircular source;
  fillCircular(source);
  RvDbProfileEntityCurveCircular back;
  ASSERT_EQ(readRecord(back, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(back.name(), CString(u"Кривая 2"));
  EXPECT_EQ(back.ownerView(), viewId);
  EXPECT_FALSE(back.isArrowVisible());
  // The expected points come from the source's getters and not from literals, so this checks the
  // filing alone, whatever set makes of its three arguments.
  EXPECT_EQ(back.startStationElevation(), source.startStationElevation());
  EXPECT_EQ(back.endStationElevation(), source.endStationElevation());
  EXPECT_EQ(back.centerStationElevation(), source.centerStationElevation());
  EXPECT_EQ(back.isClockWise(), source.isClockWise());
  EXPECT_EQ(back.segmentCount(), 37);
  for (int type = 0; type < RvDbProfileEntityCurveCircular::kBlockCount; ++type) {
    EXPECT_EQ(back.blockByType(type), type == 0 || type == 2 || type == 5) << type;
  }
  // Equal bytes after the second save show that reading and writing lose nothing, the styled part
  // included.
  EXPECT_EQ(recordBytes(back, &db), recordBytes(source, &db));
}

TEST_F(SegmentFilingTest, ParabolicSavedAndReloadedKeepsEveryField) {
  RvDbProfileEntityCurveParabolic source;
  fillParabolic(source);
  RvDbProfileEntityCurveParabolic back;
  ASSERT_EQ(readRecord(back, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(back.name(), CString(u"Парабола 3"));
  EXPECT_EQ(back.ownerView(), viewId);
  EXPECT_FALSE(back.isArrowVisible());
  EXPECT_EQ(back.startStationElevation(), AcGePoint2d(250.5, 41.25));
  EXPECT_EQ(back.startGrade(), 0.035);
  EXPECT_EQ(back.endGrade(), -0.0125);
  EXPECT_EQ(back.lengthProj(), 180.75);
  // A negative count must pass through the 32-bit field that the hand-built record writes as
  // unsigned: -3 is filed as 4294967293 and comes back as -3.
  EXPECT_EQ(back.segmentCount(), -3);
  // Checks the flags that are off as well as those that are on, so a reader that sets all six
  // fails.
  for (int type = 0; type < RvDbProfileEntityCurveParabolic::kBlockCount; ++type) {
    EXPECT_EQ(back.blockByType(type), type == 1 || type == 3 || type == 4) << type;
  }
  EXPECT_EQ(recordBytes(back, &db), recordBytes(source, &db));
}

TEST_F(SegmentFilingTest, ParabolicRecordLayoutAndVersions) {
  // The current record is the hand-built one of version 1.
  RvDbProfileEntityCurveParabolic p;
  ASSERT_EQ(readRecord(p, parabolicRecord(1), &db), Acad::eOk);
  EXPECT_EQ(p.startStationElevation(), AcGePoint2d(7, 8));
  EXPECT_EQ(p.startGrade(), 0.25);
  EXPECT_EQ(p.endGrade(), -0.5);
  EXPECT_EQ(p.lengthProj(), 12);
  EXPECT_EQ(p.segmentCount(), 64);
  EXPECT_TRUE(p.isArrowVisible());
  EXPECT_EQ(p.ownerView(), viewId);
  for (int type = 0; type < 6; ++type) EXPECT_EQ(p.blockByType(type), type == 0 || type == 5) << type;
  // The segment was read from a styled part with fresh values, so its own save can be compared
  // byte for byte with the hand-built record.
  EXPECT_EQ(recordBytes(p, &db), parabolicRecord(1));
  // Version 0 reads the same fields; a newer version is refused before any of them.
  RvDbProfileEntityCurveParabolic older;
  // Only the version number differs from the record above, and a save would write 1 in its place.
  ASSERT_EQ(readRecord(older, parabolicRecord(0), &db), Acad::eOk);
  EXPECT_EQ(older.lengthProj(), 12);
  RvDbProfileEntityCurveParabolic newer;
  EXPECT_EQ(readRecord(newer, parabolicRecord(2), &db), Acad::eMakeMeProxy);
  // Fixes the numeric value of the status too, so a header that gives it another number fails
  // here.
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  // The record holds the point (7, 8) and the count 64, yet the segment keeps its fresh values:
  // the refusal comes before any of the parabola's own fields is assigned.
  EXPECT_EQ(newer.startStationElevation(), AcGePoint2d(0, 0));
  EXPECT_EQ(newer.segmentCount(), RvDbProfileEntityCurveParabolic::kDefaultSegmentCount);
}

TEST_F(SegmentFilingTest, DamagedParabolicRecordsChangeNothing) {
  RvDbProfileEntityCurveParabolic parabolic;
  fillParabolic(parabolic);
  const std::string bytes = recordBytes(parabolic, &db);
  rvdamage::writeSeed("profile_segment_records", "parabolic", bytes);
  // An untouched segment supplies the expected values, so the checks follow the class defaults if
  // those change.
  const RvDbProfileEntityCurveParabolic fresh;
  // The block flags close the record, so a prefix that loses just the last of them has already
  // delivered the point, the grades, the length and the count. The checks hold only if the reader
  // keeps what it read aside and assigns it after the whole record has arrived.
  rvdamage::forEachPrefix(bytes, [&](const std::string& prefix) {
    RvDbProfileEntityCurveParabolic p;
    EXPECT_NE(readRecord(p, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(p.startStationElevation(), fresh.startStationElevation());
    EXPECT_EQ(p.lengthProj(), fresh.lengthProj());
    EXPECT_EQ(p.segmentCount(), fresh.segmentCount());
    // Flag 1 is on in the filled segment, so finding it off shows that no flags were taken from
    // the cut record.
    EXPECT_FALSE(p.blockByType(1));
  });
  rvdamage::forEachByteChange(bytes, [&](const std::string& changed) {
    RvDbProfileEntityCurveParabolic p;
    // A changed byte may still give a valid record, for instance with another coordinate, so
    // success is allowed. The measures below then run on whatever was read, and their results are
    // dropped because no value can be expected.
    if (readRecord(p, changed, &db) != Acad::eOk) return;
    (void)p.areaAt(0, 1000, 0);
    (void)p.minElevation();
    (void)p.lengthFull();
    (void)p.middlePoint();
  });
}

TEST_F(SegmentFilingTest, LegacyCurveOfVersionZeroConvertsWithFlagsDirectionAndCount) {
  RvDbProfileEntityCurve legacy;
  ASSERT_EQ(readRecord(legacy, legacyRecord(0), &db), Acad::eOk);
  // The caller owns the converted segment, which was never added to the drawing, so the smart
  // pointer has to delete it.
  std::unique_ptr<RvDbProfileEntityCurveCircular> circular(legacy.convertToEntityCurve());
  ASSERT_NE(circular, nullptr);
  EXPECT_EQ(circular->startStationElevation(), AcGePoint2d(0, 0));
  EXPECT_EQ(circular->endStationElevation(), AcGePoint2d(10, 0));
  EXPECT_EQ(circular->centerStationElevation(), AcGePoint2d(5, -20));
  EXPECT_TRUE(circular->isClockWise());
  EXPECT_TRUE(circular->isArrowVisible());
  EXPECT_EQ(circular->segmentCount(), 12);
  EXPECT_EQ(circular->ownerView(), viewId);
  for (int type = 0; type < 6; ++type) EXPECT_EQ(circular->blockByType(type), type == 1 || type == 4) << type;
  // The centre lies 20 below the chord with the radius sqrt(25 + 400), about 20.62. Going
  // clockwise from (0, 0) to (10, 0), the arc passes over the top at about 0.62, which makes it a
  // crest.
  EXPECT_EQ(circular->isCrest(), 1);
}

TEST_F(SegmentFilingTest, LegacyCurveSavedUnconvertedWritesBackWhatItRead) {
  RvDbProfileEntityCurve legacy;
  ASSERT_EQ(readRecord(legacy, legacyRecord(1), &db), Acad::eOk);
  EXPECT_EQ(recordBytes(legacy, &db), legacyRecord(1));
  RvDbProfileEntityCurve older;
  ASSERT_EQ(readRecord(older, legacyRecord(0), &db), Acad::eOk);
  // Versions 0 and 1 hold the same fields in the same order, so an older record comes back with
  // just its version number raised to 1.
  EXPECT_EQ(recordBytes(older, &db), legacyRecord(1));
}

TEST_F(SegmentFilingTest, DamagedRecordsChangeNothing) {
  RvDbProfileEntityTangent tangent;
  fillTangent(tangent);
  RvDbProfileEntityCurveCircular circular;
  fillCircular(circular);
  const std::string tangentBytes = recordBytes(tangent, &db);
  const std::string circularBytes = recordBytes(circular, &db);
  const std::string legacyBytes = legacyRecord(1);
  rvdamage::writeSeed("profile_segment_records", "tangent", tangentBytes);
  rvdamage::writeSeed("profile_segment_records", "circular", circularBytes);
  rvdamage::writeSeed("profile_segment_records", "legacy", legacyBytes);
  // Fresh segments of each class give the values that a refused read must leave in place.
  const RvDbProfileEntityTangent freshTangent;
  const RvDbProfileEntityCurveCircular freshCircular;
  const RvDbProfileEntityCurve freshLegacy;
  // A prefix never reads whole; the segment's own fields stay as they were.
  rvdamage::forEachPrefix(tangentBytes, [&](const std::string& prefix) {
    RvDbProfileEntityTangent t;
    // Each prefix gets a new segment, so nothing left from an earlier read can hide or cause a
    // failure.
    EXPECT_NE(readRecord(t, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(t.startStationElevation(), freshTangent.startStationElevation());
    EXPECT_EQ(t.endStationElevation(), freshTangent.endStationElevation());
    EXPECT_EQ(t.blockType(), freshTangent.blockType());
  });
  rvdamage::forEachPrefix(circularBytes, [&](const std::string& prefix) {
    RvDbProfileEntityCurveCircular c;
    EXPECT_NE(readRecord(c, prefix, &db), Acad::eOk) << prefix.size();
    EXPECT_EQ(c.segmentCount(), freshCircular.segmentCount());
    EXPECT_EQ(c.startStationElevation(), freshCircular.startStationElevation());
  });
  rvdamage::forEachPrefix(legacyBytes, [&](const std::string& prefix) {
    RvDbProfileEntityCurve l;
    EXPECT_NE(readRecord(l, prefix, &db), Acad::eOk) << prefix.size();
    // The count is filed just before the owner view. A prefix that loses only the owner already
    // holds the count, and must still not pass it on.
    EXPECT_EQ(l.segmentCount(), freshLegacy.segmentCount());
  });
  // Changed bytes read or are refused; what reads can be measured and drawn from.
  rvdamage::forEachByteChange(tangentBytes, [&](const std::string& changed) {
    RvDbProfileEntityTangent t;
    if (readRecord(t, changed, &db) != Acad::eOk) return;
    (void)t.areaAt(0, 1000, 0);
    (void)t.lengthFull();
  });
  rvdamage::forEachByteChange(circularBytes, [&](const std::string& changed) {
    RvDbProfileEntityCurveCircular c;
    if (readRecord(c, changed, &db) != Acad::eOk) return;
    (void)c.areaAt(0, 1000, 0);
    (void)c.middlePoint();
  });
  rvdamage::forEachByteChange(legacyBytes, [&](const std::string& changed) {
    RvDbProfileEntityCurve l;
    if (readRecord(l, changed, &db) != Acad::eOk) return;
    // The conversion is run for its own sake and the result is freed at once. Deleting a null
    // pointer does nothing, so no check is needed for a conversion that gives none.
    delete l.convertToEntityCurve();
  });
}

}  // namespace
