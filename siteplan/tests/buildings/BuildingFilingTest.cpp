// The building's records: a drawing saved and reopened keeps every field, opening and colour; records of
// every older version, built item by item, are read and converted; DXF keeps everything.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "BuildingTestSupport.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "gedwgio.h"
#include "rvtext.h"
#include "rvutColors.h"

namespace {

using namespace rvcvbuildingtest;
using rvcvtest::readRecord;
using rvcvtest::recordBytes;

using BuildingFiling = rvcvtest::SitePlanDrawingTest;

// Gives the id of the CONTINUOUS linetype. The id starts out null and is returned so when the
// linetype table cannot be opened.
AcDbObjectId continuousOf(AcDbDatabase* db) {
  AcDbLinetypeTable* table = nullptr;
  AcDbObjectId id;
  if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(u"CONTINUOUS", id);
  table->close();
  return id;
}

// Puts a new building into model space and returns its id. The database owns the building once it
// is appended, and the building is closed here, so a caller reaches it afterwards through the id
// and not through the old pointer. The checks are EXPECT because gtest's ASSERT macros need a
// function that returns void.
AcDbObjectId appendBuilding(AcDbDatabase* db, RvDbBuilding* building) {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* space = nullptr;
  AcDbObjectId id;
  EXPECT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite), Acad::eOk);
  // The block table is needed only to find model space, so it is closed before the append.
  blocks->close();
  EXPECT_EQ(space->appendAcDbEntity(id, building), Acad::eOk);
  space->close();
  building->close();
  return id;
}

// Finds the first building in the order model space is walked, or gives a null id when there is
// none.
AcDbObjectId firstBuildingOf(AcDbDatabase* db) {
  AcDbBlockTable* blocks = nullptr;
  AcDbBlockTableRecord* space = nullptr;
  AcDbObjectId found;
  if (db->getBlockTable(blocks, AcDb::kForRead) != Acad::eOk) return found;
  blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead);
  blocks->close();
  AcDbBlockTableRecordIterator* it = nullptr;
  space->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    // An entity that cannot be opened is passed over; continue still runs the loop's step, so the
    // walk moves on.
    if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
    // The isNull test keeps the first match while the walk goes on to the end. The id is taken
    // while the entity is still open.
    if (RvDbBuilding::cast(entity) != nullptr && found.isNull()) found = entity->objectId();
    entity->close();
  }
  // newIterator hands the iterator to the caller, who must delete it.
  delete it;
  space->close();
  return found;
}

TEST_F(BuildingFiling, AReopenedDrawingKeepsEveryFieldOpeningAndColour) {
  auto* building = new RvDbBuilding();
  fillBuilding(*building, continuousOf(db()));
  building->setHouseType(0);
  // The expected state is taken through a record while the building is still open, because
  // appendBuilding closes it and gives it to the database.
  RvDbBuilding expected;
  ASSERT_EQ(readRecord(expected, recordBytes(*building, db()), db()), Acad::eOk);
  appendBuilding(db(), building);
  AcApDocument* reopened = rvcvtest::saveAndReopen(db(), "building");
  ASSERT_NE(reopened, nullptr);
  const AcDbObjectId id = firstBuildingOf(reopened->database());
  {
    // The pointer lives in its own block so that the building is closed before closeDocument takes
    // its database away.
    AcDbObjectPointer<RvDbBuilding> read(id, AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    expectSameBuilding(*read, expected);
    EXPECT_EQ(read->apertureCount(), 2);
    EXPECT_EQ(read->aperturePorchColor(0).color(), buildingTrueColor(200, 100, 50).color());
    EXPECT_EQ(read->apertureRiskColor(1).color(), buildingTrueColor(1, 2, 3).color());
    EXPECT_FALSE(read->getBuildingLineTypeId().isNull());
  }
  acDocManager->closeDocument(reopened);
}

TEST_F(BuildingFiling, ARecordReadBackIsTheSame) {
  RvDbBuilding written;
  fillBuilding(written, continuousOf(db()));
  const std::string bytes = recordBytes(written, db());
  RvDbBuilding read;
  ASSERT_EQ(readRecord(read, bytes, db()), Acad::eOk);
  expectSameBuilding(read, written);
  // Filing the read building again must give the same bytes, which also covers filed items that
  // have no getter compared here.
  EXPECT_EQ(recordBytes(read, db()), bytes);
  // A clone is made through the same filing.
  const std::unique_ptr<RvDbBuilding> copy(RvDbBuilding::cast(written.clone()));
  ASSERT_NE(copy, nullptr);
  expectSameBuilding(*copy, written);
  // The entity's own colour is compared by itself, next to the building's fields.
  EXPECT_EQ(copy->color(), written.color());
}

// Version 8 is one above the newest version read, 7. Both hand-made records add no items of their
// own, so whatever the building holds afterwards was there before the read.
TEST_F(BuildingFiling, NewerVersionsAreRefusedAndVersionZeroReadsNothing) {
  RvDbBuilding b;
  fillBuilding(b, AcDbObjectId::kNull);
  RvDbBuilding before;
  // A snapshot of b made through a record, to compare with after each of the two reads.
  ASSERT_EQ(readRecord(before, recordBytes(b, db()), db()), Acad::eOk);
  EXPECT_EQ(readRecord(b, buildingHandRecord(db(), 8, [](AcDbDwgFiler&) {}), db()), Acad::eMakeMeProxy);
  // Pins the number behind the status as well as its name.
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  expectSameBuilding(b, before);
  // Version 0 restores the host entity's fields only (here a new building's: the colour ByLayer).
  EXPECT_EQ(readRecord(b, buildingHandRecord(db(), 0, [](AcDbDwgFiler&) {}), db()), Acad::eOk);
  expectSameBuilding(b, before);
  EXPECT_TRUE(b.color().isByLayer());
}

// The wall (0,0)-(20,0) and two openings with their packed colours and side points on either face.
OlderBuilding olderSample() {
  OlderBuilding b;
  b.outline = {{0, 0}, {20, 0}};
  b.roofColor = buildingTrueColor(9, 8, 7).color();
  OlderOpening first;
  // The parameter is a fraction of the wall: 0.25 of the length 20 puts the opening at x = 5, and
  // the second one's 0.75 at x = 15.
  first.param = 0.25;
  first.width = 1.0;
  first.riskHeight = 0.1;
  first.riskLen = 0.2;
  first.porchWidth = 2.0;
  first.porchHeight = 0.3;
  first.porchLen = 1.5;
  // Colours are held here as packed numbers, so the tests compare them with color() of what was
  // read.
  first.riskColor = buildingTrueColor(10, 20, 30).color();
  first.porchColor = buildingTrueColor(40, 50, 60).color();
  first.riskShow = 1;
  first.porchShow = 1;
  first.just = 1;
  // The wall runs towards +x, so a point with y = 3 lies on its left, which is read as porch side
  // 1. The second opening's point, with y = -3, lies on the right and is read as 0.
  first.sidePoint = AcGePoint3d(5, 3, 0);
  // The second opening starts as a copy, so only the parameter, width, alignment, risk colour and
  // side point tell the two apart; the porch colour and the other sizes are shared.
  OlderOpening second = first;
  second.param = 0.75;
  second.width = 2.0;
  second.just = 0;
  second.riskColor = buildingTrueColor(70, 80, 90).color();
  second.sidePoint = AcGePoint3d(15, -3, 0);
  b.openings = {first, second};
  return b;
}

TEST_F(BuildingFiling, OlderRecordsAreConverted) {
  const OlderBuilding sample = olderSample();
  // The same sample is written in each of the four layouts, so the expected values differ only
  // where a version is tested below.
  for (Adesk::UInt16 version : {1, 2, 3, 4}) {
    SCOPED_TRACE(version);
    RvDbBuilding read;
    ASSERT_EQ(readRecord(read, olderBuildingRecord(db(), version, sample), db()), Acad::eOk);
    // The sample sets only the outline, the roof colour and the openings, so these values come
    // from the helper's defaults or from the conversion.
    EXPECT_EQ(read.justLine(), 1);
    EXPECT_EQ(read.typeBuilding(), 1);
    EXPECT_FALSE(read.isDrawRoof());
    EXPECT_FALSE(read.is3dVis());
    EXPECT_EQ(read.houseElevation(), 12.5);
    EXPECT_EQ(read.houseWidth(), 0.5);
    EXPECT_EQ(read.floorNum(), 5);
    EXPECT_EQ(read.floorHeight(), 2.8);
    EXPECT_EQ(read.roofColor().color(), buildingTrueColor(9, 8, 7).color());
    EXPECT_EQ(read.numVerts(), 2u);
    ASSERT_EQ(read.apertureCount(), 2);
    // These two widths are not set in the sample. A version 1 record yields zero for both,
    // versions 2 to 4 yield 0.15 and 0.25.
    const double riskWidth = version == 1 ? 0.0 : 0.15;
    const double porchLineWidth = version == 1 ? 0.0 : 0.25;
    for (int i = 0; i < 2; ++i) {
      const OlderOpening& o = sample.openings[i];
      EXPECT_EQ(read.apertureParam(i), o.param);
      // The insertion point must agree with the parameter along the wall: 20 * 0.25 = 5 for the
      // first opening, 20 * 0.75 = 15 for the second.
      EXPECT_TRUE(read.apertureInsertPoint(i).isEqualTo(AcGePoint3d(20 * o.param, 0, 0)));
      EXPECT_EQ(read.apertureWidth(i), o.width);
      EXPECT_EQ(read.apertureRiskLen(i), o.riskLen);
      EXPECT_EQ(read.apertureRiskHeight(i), o.riskHeight);
      EXPECT_EQ(read.apertureRiskWidht(i), riskWidth);
      EXPECT_EQ(read.aperturePorchLineWidht(i), porchLineWidth);
      EXPECT_EQ(read.aperturePorchLen(i), o.porchLen);
      EXPECT_EQ(read.aperturePorchWidht(i), o.porchWidth);
      EXPECT_EQ(read.aperturePorchHeight(i), o.porchHeight);
      EXPECT_EQ(read.isApertureLine(i), 0);
      EXPECT_EQ(read.isAperturePorch(i), o.porchShow);
      EXPECT_EQ(read.isApertureRisk(i), o.riskShow);
      EXPECT_EQ(read.justAperture(i), o.just);
      EXPECT_EQ(read.apertureRiskColor(i).color(), o.riskColor);
      EXPECT_EQ(read.aperturePorchColor(i).color(), o.porchColor);
    }
    // The side points lie left of the first opening and right of the second.
    EXPECT_EQ(read.aperturePorchSide(0), 1);
    EXPECT_EQ(read.aperturePorchSide(1), 0);
    // Filed again in the current layout, the colours come from the texts.
    RvDbBuilding again;
    // A converted building must survive being written and read once more without a change.
    ASSERT_EQ(readRecord(again, recordBytes(read, db()), db()), Acad::eOk);
    expectSameBuilding(again, read);
  }
}

// A record of versions 5 to 7 in the current layout, item by item.
struct CurrentRecordSpec {
  Adesk::UInt16 version = 7;
  // Also decides whether the blind-area line is in the record at all.
  bool showOtmostka = true;
  OutlinePoints otmostka = {{-1, -1}, {21, -1}};
  // How many colours each list holds; they may differ from the two openings to test lists that are
  // too short or too long.
  int porchColors = 2, riskColors = 2;
  // Entries of the parameter list and of the lists after it.
  int params = 2, tail = 2;
  // Only the first opening's parameter can be changed; the second one's is fixed at 0.75.
  double firstParam = 0.25;
  // The first opening's porch side (versions 6 and 7) and alignment.
  int firstSide = 0, firstJust = 1;
};

// Writes a record by hand, without the building's own writer, so that the reader is tested against
// a fixed layout. The items carry no names, so their order is the format: one moved or left out
// shifts the meaning of those after it.
std::string currentLayoutRecord(AcDbDatabase* db, const CurrentRecordSpec& s, const AcDbObjectId& linetype) {
  return buildingHandRecord(db, s.version, [&](AcDbDwgFiler& f) {
    outlineOf({{0, 0}, {20, 0}}, false)->dwgOutFields(&f);
    f.writeInt32(1);     // justLine
    f.writeInt32(2);     // houseType
    f.writeInt32(0);     // otmostkaType
    // The version 7 test compares whole records byte for byte, so the building has to write this
    // same number back.
    f.writeInt32(7);     // reserved
    f.writeDouble(0.4);  // houseWidth
    f.writeDouble(3.5);  // elevation
    buildingTrueColor(1, 1, 1).dwgOut(&f);
    f.writeBoolean(s.showOtmostka);
    buildingTrueColor(2, 2, 2).dwgOut(&f);
    f.writeDouble(1.25);  // otmostkaWidth
    // Present only when the flag written above is true, so the reader has to go by that flag to
    // know whether a line follows.
    if (s.showOtmostka) outlineOf(s.otmostka, false)->dwgOutFields(&f);
    f.writeBoolean(false);  // vis3d
    f.writeDouble(3.3);     // floorHeight
    f.writeInt32(4);        // floorNum
    buildingTrueColor(3, 3, 3).dwgOut(&f);
    f.writeBoolean(false);  // drawRoof
    f.writeInt32(s.porchColors);
    // Porch colours vary in red and risk colours in green, as (100,0,0), (101,0,0) and (0,100,0),
    // (0,101,0), so a mixed-up list or index shows up in the checks.
    for (int i = 0; i < s.porchColors; ++i) buildingTrueColor(100 + i, 0, 0).dwgOut(&f);
    f.writeInt32(s.riskColors);
    for (int i = 0; i < s.riskColors; ++i) buildingTrueColor(0, 100 + i, 0).dwgOut(&f);
    // The linetype exists from version 7 on; a record of version 5 or 6 goes straight on to the
    // points.
    if (s.version >= 7) f.writeHardPointerId(linetype);
    AcGePoint3dArray points;
    // The points are (5,0,0) and (15,0,0), matching the parameters 0.25 and 0.75 on a wall of
    // length 20. There are two whatever the spec says, and this leading list fixes the number of
    // openings.
    for (int i = 0; i < 2; ++i) points.append(AcGePoint3d(5 + 10 * i, 0, 0));
    AcGeDwgIO::outFields(&f, points);
    // Version 5 files a point beside the wall where later versions file the side itself. (5,-1) is
    // right of the wall and (15,1) left of it, so they stand for the same sides, 0 and 1, as the
    // default numbers below.
    if (s.version == 5) {
      AcGePoint3dArray sides;
      sides.append(AcGePoint3d(5, -1, 0));
      sides.append(AcGePoint3d(15, 1, 0));
      AcGeDwgIO::outFields(&f, sides);
    } else {
      AcGeIntArray sides;
      sides.append(s.firstSide);
      sides.append(1);
      AcGeDwgIO::outFields(&f, sides);
    }
    // Writes a list of at most two values. With n = 1 the second is left out, and with n = 0 an
    // empty list is still written, so the order of the lists holds.
    const auto doubles = [&f](int n, double first, double second) {
      AcGeDoubleArray values;
      if (n > 0) values.append(first);
      if (n > 1) values.append(second);
      AcGeDwgIO::outFields(&f, values);
    };
    const auto ints = [&f](int n, int first, int second) {
      AcGeIntArray values;
      if (n > 0) values.append(first);
      if (n > 1) values.append(second);
      AcGeDwgIO::outFields(&f, values);
    };
    // The parameter list has its own count, so it can be shortened apart from the ten-odd lists
    // that follow it.
    doubles(s.params, s.firstParam, 0.75);  // param
    doubles(s.tail, 1.0, 2.0);              // width
    ints(s.tail, s.firstJust, 2);           // just
    doubles(s.tail, 0.1, 0.2);              // riskLen
    doubles(s.tail, 0.01, 0.02);            // riskWidth
    doubles(s.tail, 0.3, 0.4);              // riskHeight
    doubles(s.tail, 1.1, 1.2);              // porchLen
    doubles(s.tail, 2.1, 2.2);              // porchWidth
    doubles(s.tail, 0.05, 0.06);            // porchLineWidth
    doubles(s.tail, 0.5, 0.6);              // porchHeight
    // The first opening shows its risk and not its porch, the second the reverse, so exchanged
    // flags or openings would be noticed.
    ints(s.tail, 1, 0);                     // riskShow
    ints(s.tail, 0, 1);                     // porchShow
    ints(s.tail, 1, 1);                     // line
  });
}

// The bytes a polyline files by itself, used to search for it inside a building's record. The
// length is passed to the string because the data may contain zero bytes.
std::string polylineBytes(const AcDbPolyline& polyline, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  polyline.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

TEST_F(BuildingFiling, RecordsOfVersionsFiveToSevenAreRead) {
  const AcDbObjectId linetype = continuousOf(db());
  for (Adesk::UInt16 version : {5, 6, 7}) {
    SCOPED_TRACE(version);
    CurrentRecordSpec spec;
    spec.version = version;
    const std::string record = currentLayoutRecord(db(), spec, linetype);
    RvDbBuilding read;
    ASSERT_EQ(readRecord(read, record, db()), Acad::eOk);
    EXPECT_EQ(read.justLine(), 1);
    EXPECT_EQ(read.typeBuilding(), 2);
    EXPECT_EQ(read.getOtmostkaType(), 0);
    EXPECT_EQ(read.houseWidth(), 0.4);
    EXPECT_EQ(read.houseElevation(), 3.5);
    EXPECT_EQ(read.houseColor().color(), buildingTrueColor(1, 1, 1).color());
    EXPECT_TRUE(read.isShowOtmostka());
    EXPECT_EQ(read.otmostkaColor().color(), buildingTrueColor(2, 2, 2).color());
    EXPECT_EQ(read.otmotstkaWidth(), 1.25);
    EXPECT_FALSE(read.is3dVis());
    EXPECT_EQ(read.floorHeight(), 3.3);
    EXPECT_EQ(read.floorNum(), 4);
    EXPECT_EQ(read.roofColor().color(), buildingTrueColor(3, 3, 3).color());
    EXPECT_FALSE(read.isDrawRoof());
    // Records without the linetype item leave the id null.
    EXPECT_EQ(read.getBuildingLineTypeId(), version == 7 ? linetype : AcDbObjectId::kNull);
    ASSERT_EQ(read.apertureCount(), 2);
    // Version 5 judges the porch sides from its side points: right of the first, left of the second.
    EXPECT_EQ(read.aperturePorchSide(0), 0);
    // The second opening is checked from here on, since its values differ from the first one's and
    // would reveal a list read at the wrong index.
    EXPECT_EQ(read.aperturePorchSide(1), 1);
    EXPECT_EQ(read.apertureParam(1), 0.75);
    EXPECT_EQ(read.apertureWidth(1), 2.0);
    EXPECT_EQ(read.justAperture(1), 2);
    EXPECT_EQ(read.apertureRiskLen(1), 0.2);
    EXPECT_EQ(read.apertureRiskWidht(1), 0.02);
    EXPECT_EQ(read.apertureRiskHeight(1), 0.4);
    EXPECT_EQ(read.aperturePorchLen(1), 1.2);
    EXPECT_EQ(read.aperturePorchWidht(1), 2.2);
    EXPECT_EQ(read.aperturePorchLineWidht(1), 0.06);
    EXPECT_EQ(read.aperturePorchHeight(1), 0.6);
    EXPECT_EQ(read.isApertureRisk(1), 0);
    EXPECT_EQ(read.isAperturePorch(1), 1);
    EXPECT_EQ(read.isApertureLine(1), 1);
    EXPECT_EQ(read.aperturePorchColor(1).color(), buildingTrueColor(101, 0, 0).color());
    EXPECT_EQ(read.apertureRiskColor(1).color(), buildingTrueColor(0, 101, 0).color());
    // The blind-area line is kept while the blind area is shown.
    EXPECT_NE(recordBytes(read, db()).find(polylineBytes(*outlineOf(spec.otmostka, false), db())), std::string::npos);
    // A building is written in the current layout, so only a version 7 record can come back byte
    // for byte.
    if (version == 7) { EXPECT_EQ(recordBytes(read, db()), record); }
  }
  // With the blind area hidden the record has no line, and the reader must still find the items
  // after the flag; writing the building again must not bring a line in.
  CurrentRecordSpec hidden;
  hidden.showOtmostka = false;
  RvDbBuilding read;
  ASSERT_EQ(readRecord(read, currentLayoutRecord(db(), hidden, linetype), db()), Acad::eOk);
  EXPECT_FALSE(read.isShowOtmostka());
  EXPECT_EQ(recordBytes(read, db()).find(polylineBytes(*outlineOf(hidden.otmostka, false), db())), std::string::npos);
}

// Colour lists of another length than the openings give each opening the colour whose text is there;
// lists shorter than the leading one give the missing entries the defaults.
TEST_F(BuildingFiling, ShortListsGiveTheDefaultsOfWhatIsMissing) {
  CurrentRecordSpec colours;
  // One porch colour for two openings leaves the second with the default colour. Of the three risk
  // colours the third, (0,102,0), has no opening to go to.
  colours.porchColors = 1;
  colours.riskColors = 3;
  RvDbBuilding read;
  ASSERT_EQ(readRecord(read, currentLayoutRecord(db(), colours, AcDbObjectId::kNull), db()), Acad::eOk);
  ASSERT_EQ(read.apertureCount(), 2);
  EXPECT_EQ(read.aperturePorchColor(0).color(), buildingTrueColor(100, 0, 0).color());
  EXPECT_EQ(read.aperturePorchColor(1).color(), RvCmColor().color());
  EXPECT_EQ(read.apertureRiskColor(0).color(), buildingTrueColor(0, 100, 0).color());
  EXPECT_EQ(read.apertureRiskColor(1).color(), buildingTrueColor(0, 101, 0).color());
  // One colour text per opening afterwards: the texts follow removals.
  read.RemoveAperture(AcGePoint3d(5, 0, 0));
  ASSERT_EQ(read.apertureCount(), 1);
  EXPECT_EQ(read.apertureRiskColor(0).color(), buildingTrueColor(0, 101, 0).color());

  CurrentRecordSpec lists;
  // One parameter and one entry in each later list, against two filed points: there are still two
  // openings, and the second is filled from the defaults.
  lists.params = 1;
  lists.tail = 1;
  RvDbBuilding shorter;
  ASSERT_EQ(readRecord(shorter, currentLayoutRecord(db(), lists, AcDbObjectId::kNull), db()), Acad::eOk);
  ASSERT_EQ(shorter.apertureCount(), 2);
  EXPECT_EQ(shorter.apertureWidth(0), 1.0);
  // A fresh Aperture supplies the expected defaults, so the checks follow the struct if its
  // defaults are changed.
  const RvDbBuilding::Aperture none;
  EXPECT_EQ(shorter.apertureParam(1), none.param);
  EXPECT_EQ(shorter.apertureWidth(1), none.width);
  EXPECT_EQ(shorter.justAperture(1), none.just);
  EXPECT_EQ(shorter.aperturePorchLen(1), none.porchLen);
  EXPECT_EQ(shorter.isApertureLine(1), none.line);
  // The point is the one filed.
  EXPECT_TRUE(shorter.apertureInsertPoint(0).isEqualTo(AcGePoint3d(5, 0, 0)));

  // Version 1 with one entry in every list after the two parameters.
  OlderBuilding older = olderSample();
  older.listEntries = 1;
  RvDbBuilding converted;
  ASSERT_EQ(readRecord(converted, olderBuildingRecord(db(), 1, older), db()), Acad::eOk);
  ASSERT_EQ(converted.apertureCount(), 2);
  EXPECT_EQ(converted.apertureWidth(0), 1.0);
  // Both parameters are in the record, so the second opening keeps its 0.75 while its width, side
  // and colour fall back to the defaults.
  EXPECT_EQ(converted.apertureParam(1), 0.75);
  EXPECT_EQ(converted.apertureWidth(1), none.width);
  EXPECT_EQ(converted.aperturePorchSide(1), none.porchSide);
  EXPECT_EQ(converted.apertureRiskColor(1).color(), RvCmColor().color());
}

// An opening lies from, about or up to its point, and its porch left or right of the wall: another
// alignment or side from a filer no audit reads (a copy, an undo record) refuses the record, which leaves
// the building as it was; a drawing file's are mended and reported (the demonstration's damage test).
TEST_F(BuildingFiling, AnOpeningsAlignmentOrPorchSideBeyondItsKindsIsRefusedWhereNoAuditReadsIt) {
  // Sides 0 and 1 and alignments 0 to 2 are accepted. The refused cases lie just outside either
  // end, with the largest 32-bit int as an extreme.
  const struct {
    int side, just;
    bool sound;
  } cases[] = {
      {0, 0, true}, {1, 2, true}, {-1, 1, false}, {2, 1, false}, {2147483647, 1, false}, {0, -1, false}, {0, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << ", alignment " << c.just);
    RvDbBuilding read;
    // The building is first filled from a sound record with side 0 and alignment 1; these are the
    // values a refused record has to leave in place.
    ASSERT_EQ(readRecord(read, currentLayoutRecord(db(), CurrentRecordSpec(), AcDbObjectId::kNull), db()), Acad::eOk);
    CurrentRecordSpec spec;
    spec.firstSide = c.side;
    spec.firstJust = c.just;
    const Acad::ErrorStatus es = readRecord(read, currentLayoutRecord(db(), spec, AcDbObjectId::kNull), db());
    // Holds for both outcomes: the accepted record has two openings, and so has the building a
    // refusal leaves alone.
    ASSERT_EQ(read.apertureCount(), 2);
    if (c.sound) {
      EXPECT_EQ(es, Acad::eOk);
      EXPECT_EQ(read.aperturePorchSide(0), c.side);
      EXPECT_EQ(read.justAperture(0), c.just);
    } else {
      EXPECT_EQ(es, Acad::eDwgObjectImproperlyRead);
      EXPECT_EQ(read.aperturePorchSide(0), 0);
      EXPECT_EQ(read.justAperture(0), 1);
    }
  }
}

// A parameter far beyond the wall (a damaged record's) gives a porch side from the wall's last segment and
// no point on the wall.
TEST_F(BuildingFiling, AParameterBeyondTheWallIsReadWithoutFault) {
  CurrentRecordSpec far;
  // Version 5 is the one whose porch side is worked out from the wall, so it makes the reader use
  // the parameter.
  far.version = 5;
  // Greater than the largest 32-bit int, 2147483647, so the value could not be turned into an int
  // segment number without overflowing.
  far.firstParam = 6.4e9;
  RvDbBuilding read;
  ASSERT_EQ(readRecord(read, currentLayoutRecord(db(), far, AcDbObjectId::kNull), db()), Acad::eOk);
  ASSERT_EQ(read.apertureCount(), 2);
  EXPECT_EQ(read.apertureParam(0), 6.4e9);
  EXPECT_EQ(read.aperturePorchSide(0), 0);  // (5,-1) lies right of the wall (0,0)-(20,0)
  // The record files (5,0,0) for this opening, yet the origin is what is returned when the
  // parameter meets no point of the wall.
  EXPECT_EQ(read.apertureInsertPoint(0), AcGePoint3d::kOrigin);
}

TEST_F(BuildingFiling, ADxfCopyKeepsEverything) {
  RvDbBuilding written;
  fillBuilding(written, continuousOf(db()));
  AcDbDxfFiler out(db());
  ASSERT_EQ(written.dxfOutFields(&out), Acad::eOk);
  const std::u16string text = out.text();
  // The building's data opens with its class marker, group 100, followed at once by the version in
  // group 70.
  EXPECT_NE(text.find(u"100\nRvDbBuilding\n 70\n7\n"), std::u16string::npos);
  RvDbBuilding read;
  AcDbDxfFiler in(text.c_str(), db());
  ASSERT_EQ(read.dxfInFields(&in), Acad::eOk);
  expectSameBuilding(read, written);
  AcDbDxfFiler again(db());
  ASSERT_EQ(read.dxfOutFields(&again), Acad::eOk);
  // The second output must equal the first text character for character, which goes beyond the
  // fields compared above.
  EXPECT_EQ(std::u16string(again.text()), text);
}

TEST_F(BuildingFiling, OlderDxfRecordsKeepTheFieldsAndDamagedOnesAreRefused) {
  RvDbBuilding written;
  fillBuilding(written, AcDbObjectId::kNull);
  AcDbDxfFiler out(db());
  ASSERT_EQ(written.dxfOutFields(&out), Acad::eOk);
  const std::u16string text = out.text();
  // The first group 90 comes right after the version, so the text cut off here holds the marker
  // and the version and none of the fields.
  const size_t afterVersion = text.find(u" 90\n");
  ASSERT_NE(afterVersion, std::u16string::npos);
  // Reads a building from DXF text and returns the status. The message is copied out on request
  // because the filer ends with the call.
  const auto readText = [this](RvDbBuilding& b, const std::u16string& t, std::u16string* message = nullptr) {
    AcDbDxfFiler in(t.c_str(), db());
    const Acad::ErrorStatus es = b.dxfInFields(&in);
    if (message != nullptr) *message = in.errorMessage();
    return es;
  };
  // A record of the marker and the version only, as written before.
  RvDbBuilding kept;
  fillBuilding(kept, AcDbObjectId::kNull);
  // A value set after filling, to show that a record without fields leaves the existing ones alone
  // instead of resetting them.
  kept.setFloorNum(17);
  ASSERT_EQ(readText(kept, text.substr(0, afterVersion)), Acad::eOk);
  EXPECT_EQ(kept.floorNum(), 17);
  EXPECT_EQ(kept.apertureCount(), 2);
  // A newer version, and no version group.
  std::u16string newer = text;
  // The searched text is six characters long, counting the leading space and both line ends, and
  // is replaced by one of the same length.
  newer.replace(newer.find(u" 70\n7\n"), 6, u" 70\n8\n");
  RvDbBuilding b;
  EXPECT_EQ(readText(b, newer), Acad::eMakeMeProxy);
  std::u16string noVersion = text;
  // Turning group 70 into 71 leaves the number 7 in place but takes away the code the reader
  // expects straight after the marker.
  noVersion.replace(noVersion.find(u" 70\n7\n"), 6, u" 71\n7\n");
  std::u16string message;
  EXPECT_EQ(readText(b, noVersion, &message), Acad::eInvalidDxfCode);
  EXPECT_EQ(message, u"\nError: expected object version group code 70");
  // The building was new before both refused reads, so having no openings shows that neither took
  // anything over.
  EXPECT_EQ(b.apertureCount(), 0);
}

}  // namespace
