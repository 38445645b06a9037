// The grading object's records: a saved and reopened drawing keeps every field and saves to the same
// bytes again; records of the earlier versions, built here item by item, read as their layouts say; the
// DXF record carries every field and a record of the version alone still reads; damaged counts and
// surfaces are refused and leave the object as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "../TerrainTestSupport.h"
#include "GradeHandRecord.h"
#include "dbcolor.h"
#include "dbents.h"
#include "gedwgio.h"
#include "rvdamage.h"
#include "rvtext.h"

namespace {

using rvsftest::filedBytes;
using rvsftest::HandRecord;
using rvsftest::readFiled;

// Checks the binary and DXF records of RvDbGradeNew in both directions. Binary records come from
// filedBytes or are put together block by block with HandRecord, and readFiled loads them into a
// fresh object. The blocks must be written in the order of the layout, which depends on the
// version given to HandRecord: versions 1 and 3 carry a legacy block and no corner records, while
// version 4 stores the corners and surfaces. The refusal tests first put a value into the object
// and then check that the failed read left it there.
class GradeNewFiling : public rvsftest::TerrainDrawingTest {};

// What items 2 to 15 of the hand-built records hold.
void expectHandSettings(RvDbGradeNew& read) {
  EXPECT_EQ(read.name(), u"Старая");
  EXPECT_EQ(read.description(), u"Версия");
  EXPECT_EQ(read.gradeSide(), RvDbGradeNew::kSideLeft);
  EXPECT_EQ(read.baseElevation(), 1.5);
  EXPECT_EQ(read.footprint()->numVerts(), 4);
  EXPECT_TRUE(read.footprint()->isClosed());
  EXPECT_EQ(read.gradeTarget(), RvDbGradeNew::kTargetDistance);
  EXPECT_EQ(read.targetSurfaceName(), u"Земля");
  ASSERT_EQ(read.targetRegions().length(), 1);
  EXPECT_EQ(read.targetRegions()[0].surfaceName, u"Регион");
  EXPECT_EQ(read.cutSlopeValue(), 2.0);
  EXPECT_EQ(read.fillSlopeType(), RvDbGradeNew::kSlopePercent);
  EXPECT_EQ(read.slopeTags().length(), 2);
  EXPECT_EQ(read.convexTypes().length(), 4);
  EXPECT_EQ(read.accuracyType(), RvDbGradeNew::kAccuracyAutomatic);
  EXPECT_EQ(read.stepArc(), 0.5);
  // Fatal, because the next line dereferences the first daylight line.
  ASSERT_EQ(read.cutDaylights().size(), 1u);
  EXPECT_EQ(read.cutDaylights()[0]->fitPointAt(1), AcGePoint3d(11, -1, 4));
  EXPECT_TRUE(read.fillDaylights().empty());
}

// The square runs counter-clockwise, every turn a quarter turn to the left: with the slopes on the left
// (side 0) the offset lines of the two segments overlap at each corner (type 1).
void expectRebuiltCorners(RvDbGradeNew& read) {
  ASSERT_EQ(read.cornerSlovingArray().length(), 4);
  for (const RvDbGradeNew::CornerSolving& corner : read.cornerSlovingArray()) {
    EXPECT_EQ(corner.cornerType, 1);
    EXPECT_EQ(corner.reserved, 2);
    EXPECT_EQ(corner.solvingType, 1);
  }
}

TEST_F(GradeNewFiling, SavedAndReopenedDrawingKeepsEveryFieldAndSavesTheSameBytesAgain) {
  auto* source = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  const AcDbObjectId sourceId = rvsftest::appendEntity(db, source);
  auto* contourSource = new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(5, 5, 0));
  const AcDbObjectId contourId = rvsftest::appendEntity(db, contourSource);
  auto* grade = new RvDbGradeNew;
  rvsftest::fillGrade(*grade, sourceId, contourId);
  // A second object filled in the same way serves as the reference, because the first one passes
  // to the drawing when it is appended.
  RvDbGradeNew expected;
  rvsftest::fillGrade(expected, sourceId, contourId);
  const AcDbObjectId gradeId = rvsftest::appendEntity(db, grade);
  ASSERT_FALSE(gradeId.isNull());

  // The process id in the name keeps test processes running at the same time out of each other's
  // files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rv_grade_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string first = (folder / "first.dwg").string(), second = (folder / "second.dwg").string();
  ASSERT_EQ(db.saveAs(rv::fromUtf8(first).c_str()), Acad::eOk);
  {
    // Made without a default drawing, as readDwgFile needs an empty database to read into.
    AcDbDatabase reopened(false, true);
    ASSERT_EQ(reopened.readDwgFile(rv::fromUtf8(first).c_str()), Acad::eOk);
    AcDbObjectId readId;
    // The object is looked up by its handle, which survives saving; an object id is valid only
    // within its own database and session. The false means that no new id is made for an unknown
    // handle.
    ASSERT_EQ(reopened.getAcDbObjectId(readId, false, gradeId.handle()), Acad::eOk);
    RvDbGradeNew* read = nullptr;
    ASSERT_EQ(acdbOpenObject(read, readId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(read->footprintObjectId().handle(), sourceId.handle());
    EXPECT_EQ(read->contourId().handle(), contourId.handle());
    // The ids name the reopened drawing's objects: compared by handle above, then taken as they are.
    expected.setFootprintObjectId(read->footprintObjectId());
    expected.setContourId(read->contourId());
    rvsftest::expectSameGrade(*read, expected);
    // The two flags hold different values, so reading them in the wrong order would show here.
    EXPECT_FALSE(read->slopeLongLengthByPercent());
    EXPECT_TRUE(read->slopeShortLengthByPercent());
    // Closed while its database still exists, as reopened is destroyed at the end of this block.
    read->close();
    ASSERT_EQ(reopened.saveAs(rv::fromUtf8(second).c_str()), Acad::eOk);
  }
  // Equal bytes mean that reading and saving again neither lost nor altered anything in the file,
  // including data that expectSameGrade does not compare.
  EXPECT_EQ(rvdamage::fileBytes(first), rvdamage::fileBytes(second));
  std::filesystem::remove_all(folder);
}

TEST_F(GradeNewFiling, TheHatchingFlagsAreFiledEachFromItsOwnValue) {
  // Both pairs hold unequal values, so a flag written from the other one's value comes back wrong.
  // Both flags are true in a new object, so the false one must have come from the record.
  for (const auto& [shortByPercent, longByPercent] : {std::pair{true, false}, std::pair{false, true}}) {
    RvDbGradeNew grade;
    grade.setSlopeShortLengthByPercent(shortByPercent);
    grade.setSlopeLongLengthByPercent(longByPercent);
    RvDbGradeNew read;
    ASSERT_EQ(readFiled(read, filedBytes(grade)), Acad::eOk);
    EXPECT_EQ(read.slopeShortLengthByPercent(), shortByPercent);
    EXPECT_EQ(read.slopeLongLengthByPercent(), longByPercent);
  }
}

TEST_F(GradeNewFiling, VersionOneSkipsTheLegacyBlockAndRebuildsTheCorners) {
  HandRecord record(1);
  record.settings();
  record.legacyBlock();
  record.lists();
  RvDbGradeNew read;
  ASSERT_EQ(readFiled(read, record.bytes()), Acad::eOk);
  expectHandSettings(read);
  // Version 1 has no fields for the heights, the hatching or the contour, so these must equal
  // those of an untouched object.
  const RvDbGradeNew defaults;
  EXPECT_EQ(read.cutDeltaElevation(), defaults.cutDeltaElevation());
  EXPECT_EQ(read.slopeLongLength(), defaults.slopeLongLength());
  EXPECT_EQ(read.slopeShadingStep(), defaults.slopeShadingStep());
  EXPECT_EQ(read.contourOutGradeType(), RvDbGradeNew::kContourFill);
  EXPECT_EQ(read.contour()->numVerts(), 0);
  EXPECT_TRUE(read.updateFromObject());
  // The record holds no corners, so they are derived from the footprint and the side it does hold.
  expectRebuiltCorners(read);
  EXPECT_EQ(read.style()->footprintTextHeight(), 2.0);
}

TEST_F(GradeNewFiling, VersionThreeAddsTheHeightsAndTheHatching) {
  HandRecord record(3);
  record.settings();
  record.legacyBlock();
  record.lists();
  // The heights and then the hatching follow the lists; this is all that version 3 adds to the
  // version 1 record.
  record.heights();
  record.shading();
  RvDbGradeNew read;
  ASSERT_EQ(readFiled(read, record.bytes()), Acad::eOk);
  expectHandSettings(read);
  EXPECT_EQ(read.cutDeltaElevation(), 0.75);
  EXPECT_EQ(read.fillDeltaElevation(), -0.5);
  EXPECT_EQ(read.slopeLongLength(), 2.5);
  EXPECT_EQ(read.slopeShortPercent(), 0.1);
  // Only the short flag differs from its default of true, so swapped flags would fail both this
  // check and the next.
  EXPECT_FALSE(read.slopeShortLengthByPercent());
  EXPECT_TRUE(read.slopeLongLengthByPercent());
  EXPECT_EQ(read.slopeShadingStep(), 2.0);
  EXPECT_EQ(read.contourSurfaceName(), u"");
  expectRebuiltCorners(read);
}

TEST_F(GradeNewFiling, VersionFourHoldsTheContourCornersStyleAndSurfaces) {
  HandRecord record(4);
  record.settings();
  // The lists follow the settings directly here. A reader that still skipped a legacy block would
  // lose its place and misread everything after it.
  record.lists();
  record.heights();
  record.shading();
  record.contour();
  record.style(4.5);
  record.surfaces();
  RvDbGradeNew read;
  ASSERT_EQ(readFiled(read, record.bytes()), Acad::eOk);
  expectHandSettings(read);
  EXPECT_EQ(read.contourSurfaceName(), u"Контурная");
  EXPECT_EQ(read.contourOutMode(), RvDbGradeNew::kContourDaylightFollows);
  EXPECT_EQ(read.contourOutGradeType(), RvDbGradeNew::kContourCut);
  EXPECT_EQ(read.contour()->numVerts(), 2);
  EXPECT_FALSE(read.updateFromObject());
  EXPECT_EQ(read.footprintStartParam(), 1.0);
  EXPECT_EQ(read.footprintEndParam(), 3.0);
  // The corner records as stored, not rebuilt.
  ASSERT_EQ(read.cornerSlovingArray().length(), 4);
  for (int i = 0; i < 4; ++i) {
    // The stored types run 0, 1, 2, 0 with solving type 0. Rebuilding from this footprint would
    // give type 1 and solving type 1 throughout, so the two cases cannot be confused.
    EXPECT_EQ(read.cornerSlovingArray()[i].cornerType, i % 3) << i;
    EXPECT_EQ(read.cornerSlovingArray()[i].solvingType, 0) << i;
  }
  EXPECT_EQ(read.style()->footprintTextHeight(), 4.5);
  EXPECT_EQ(read.fillSurface().points.length(), 3);
  EXPECT_EQ(read.fillSurface().third.length(), 1);
  EXPECT_EQ(read.footprintSurface().points.length(), 0);
}

TEST_F(GradeNewFiling, VersionsZeroAndNewerThanSixAreRefusedAndChangeNothing) {
  // The accepted versions are 1 to 6, so 0 and 7 are the nearest values outside at either end.
  for (const Adesk::UInt32 version : {0u, 7u, 1000u}) {
    SCOPED_TRACE(version);
    HandRecord record(version);
    // Settings follow the version, so there is data to read and the refusal comes from the
    // version, not from an early end of the record.
    record.settings();
    RvDbGradeNew read;
    read.setName(u"Прежняя");
    read.cutDaylights().emplace_back(new AcGePolyline3d);
    // In ObjectARX this status makes the host keep the record as a proxy, so a drawing from a
    // newer version does not lose the object.
    EXPECT_EQ(readFiled(read, record.bytes()), Acad::eMakeMeProxy);
    EXPECT_EQ(read.name(), u"Прежняя");
    EXPECT_EQ(read.cutDaylights().size(), 1u);
  }
}

// A count beyond the record ends where the data ends: the read is refused and the object keeps what it
// had, whatever the count.
TEST_F(GradeNewFiling, CountsBeyondTheRecordAreRefused) {
  // The smallest count is just 2 and the largest is the highest signed 32-bit value, which must
  // not lead to an allocation of that size before the data is found to be missing.
  for (const Adesk::Int32 count : {2, 1000, 0x7FFFFFFF}) {
    SCOPED_TRACE(count);
    HandRecord record(1);
    record.settings();
    record.legacyBlock();
    // The count stands where the lists would begin, and nothing follows it.
    record.filer().writeInt32(count);
    RvDbGradeNew read;
    read.setName(u"Прежняя");
    EXPECT_NE(readFiled(read, record.bytes()), Acad::eOk);
    // The settings before the bad count include a name and read without trouble, so the reader may
    // hand values to the object only once the whole record has been read.
    EXPECT_EQ(read.name(), u"Прежняя");
    EXPECT_TRUE(read.cutDaylights().empty());
  }
}

// The index arrays of a surface are parallel and name its points.
TEST_F(GradeNewFiling, SurfacesWithUnequalIndexArraysOrIndexesOutsideThePointsAreRefused) {
  // Each case is one triangle over three points, with -1 for an entry left out. The first is
  // valid; the second names point 3 where the last is 2; the third has no first index; the fourth
  // has two first indexes against one second and one third.
  const struct {
    int first, second, third;
    int extraFirst;
  } cases[] = {{0, 1, 2, -1}, {0, 1, 3, -1}, {-1, 1, 2, -1}, {0, 1, 2, 0}};
  for (const auto& c : cases) {
    HandRecord record(6);
    record.settings();
    record.lists();
    record.heights();
    record.shading();
    record.contour();
    record.style(2.0);
    AcDbBinaryDwgFiler& f = record.filer();
    // The surfaces are filed as footprint, fill and cut, each as its points followed by three
    // index arrays, so the damage below falls in the last one.
    for (int s = 0; s < 2; ++s) {  // the footprint and fill surfaces empty
      AcGeDwgIO::outFields(&f, AcGePoint3dArray());
      for (int i = 0; i < 3; ++i) AcGeDwgIO::outFields(&f, AcGeIntArray());
    }
    AcGePoint3dArray points;
    for (int i = 0; i < 3; ++i) points.append(AcGePoint3d(i, 0, 0));
    AcGeIntArray a, b, t;
    if (c.first >= 0) a.append(c.first);
    if (c.extraFirst >= 0) a.append(c.extraFirst);
    b.append(c.second);
    t.append(c.third);
    AcGeDwgIO::outFields(&f, points);
    AcGeDwgIO::outFields(&f, a);
    AcGeDwgIO::outFields(&f, b);
    AcGeDwgIO::outFields(&f, t);
    RvDbGradeNew read;
    // Works out the expected result from the case: {0, 1, 2, -1} meets all three conditions, while
    // {0, 1, 3, -1} fails on the third index.
    const bool good = c.first >= 0 && c.third < 3 && c.extraFirst < 0;
    EXPECT_EQ(readFiled(read, record.bytes()) == Acad::eOk, good) << c.first << c.second << c.third << c.extraFirst;
    EXPECT_EQ(read.cutSurface().first.length(), good ? 1 : 0);
  }
}

TEST_F(GradeNewFiling, TheDxfRecordCarriesEveryField) {
  // The line is in the drawing, so the reference written to the text can be resolved again when it
  // is read against the same database.
  const AcDbObjectId sourceId = rvsftest::appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  RvDbGradeNew grade;
  rvsftest::fillGrade(grade, sourceId, AcDbObjectId::kNull);
  const std::string text = rvsftest::dxfText(grade, &db);
  EXPECT_NE(text.find("100\nRvDbGradeNew\n 90\n6\n"), std::string::npos) << text;
  RvDbGradeNew read;
  ASSERT_EQ(rvsftest::readDxf(read, text, &db), Acad::eOk);
  rvsftest::expectSameGrade(read, grade);
  // Writing the object that was read must give the same text, which also shows up any rounding of
  // numbers on the way.
  EXPECT_EQ(rvsftest::dxfText(read, &db), text);
}

TEST_F(GradeNewFiling, AnEarlierDxfRecordOfTheVersionAloneReads) {
  RvDbGradeNew grade;
  const std::string text = rvsftest::dxfText(grade, &db);
  const size_t version = text.find(" 90\n6\n");
  ASSERT_NE(version, std::string::npos);
  RvDbGradeNew read;
  read.setName(u"Прежняя");
  // The searched text is 6 characters long, so the cut falls right after the version and no field
  // follows it. The read succeeds and the name set before stays.
  EXPECT_EQ(rvsftest::readDxf(read, text.substr(0, version + 6), &db), Acad::eOk);
  EXPECT_EQ(read.name(), u"Прежняя");
}

TEST_F(GradeNewFiling, DxfRecordsWithoutTheVersionOrOfANewerOneAreRefused) {
  RvDbGradeNew grade;
  const std::string text = rvsftest::dxfText(grade, &db);
  const size_t version = text.find(" 90\n6\n");
  ASSERT_NE(version, std::string::npos);
  RvDbGradeNew read;
  std::string newer = text;
  // Only the version number changes, so the rest of the record is still well formed and the
  // refusal can be put down to the 7.
  newer.replace(version, 6, " 90\n7\n");
  EXPECT_EQ(rvsftest::readDxf(read, newer, &db), Acad::eMakeMeProxy);

  std::string missing = text;
  // The value stays and only the group code becomes 91, so the reader does not find the code it
  // expects first.
  missing.replace(version, 6, " 91\n6\n");
  const std::u16string wide = rv::fromUtf8(missing);
  // The filer is made here because its error message is read after the call. The wide string is
  // held in a variable so that the pointer stays valid during the read.
  AcDbDxfFiler in(wide.c_str(), &db);
  EXPECT_EQ(read.dxfInFields(&in), Acad::eInvalidDxfCode);
  EXPECT_EQ(CString(in.errorMessage()), u"\nError: expected group code 90 (version #)");
}

}  // namespace
