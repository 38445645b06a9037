// Damaged records of the surface lines and the older grading object: every cut of a small valid record of
// a boundary, of a fault breakline, of the older grading object (both stored versions) and of the
// breakline's and the grading object's DXF records is refused; a refused drawing record leaves the object
// as it was; every single-byte change is refused the same way or read as the format allows, never crashing
// or hanging, and what is taken answers its queries and files itself again. The valid records are the
// seeds of the fuzz target terrain_features.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../grading/OlderGradeSupport.h"
#include "FeatureTestSupport.h"
#include "RecordDamageSupport.h"
#include "RvDbBoundary.h"
#include "RvDbBreakline.h"
#include "acutads.h"
#include "rvdamage.h"

namespace rvsffeaturedamagetest {

using rvsftest::filedBytes;
using rvsftest::readFiled;

// The seeds begin with the kind of record they hold (the fuzz target reads the rest by that kind).
constexpr char kFeatureBoundarySeed = 'b';
constexpr char kFeatureBreaklineSeed = 'l';
constexpr char kFeatureGradeSeed = 'g';
constexpr char kFeatureBreaklineDxfSeed = 'd';
constexpr char kFeatureGradeDxfSeed = 'x';

class FeatureRecordDamage : public rvsftest::TerrainDrawingTest {};

std::string seedOf(char kind, const std::string& bytes) { return std::string(1, kind) + bytes; }

std::unique_ptr<RvDbBreakline> damageFault() {
  auto fault = std::make_unique<RvDbBreakline>(0);
  rvsffeaturetest::fillLine(*fault, {{0, 0, 1}, {10, 0, 2, 0.5}, {10, 10, 3}});
  fault->setBreaklineType(RvDbBreakline::kFaultPositive);
  fault->setNumber(3);
  fault->setSurfaceName(u"Р");
  return fault;
}

// An older grading object on a three-vertex footprint, one element in every result list.
std::unique_ptr<RvDbGrade> damageGrade() {
  rvsfoldergradetest::OneOfEachComponent component;
  rvsfoldergradetest::InstalledComponent installed(&component);
  auto grade = rvsfoldergradetest::olderGradeOn({{0, 0, 5}, {10, 0, 5}, {10, 10, 6}});
  grade->setName(u"Г");
  grade->calculate();
  return grade;
}

// The first version's record: the current one with the version 1 and without the boundaries (its last
// list, here emptied).
std::string firstVersionGradeRecord(AcDbDatabase* db) {
  auto grade = damageGrade();
  grade->boundaries().clear();
  const std::string current = filedBytes(*grade, db);
  AcDbBinaryDwgFiler head(AcDb::kFileFiler, db);
  grade->RvDbEntity::dwgOutFields(&head);
  const size_t versionAt = head.size();
  head.writeUInt32(1);
  // The version and the boundaries' count are a type tag and four bytes each.
  return rvsftest::writtenBytes(head) + current.substr(versionAt + 5, current.size() - versionAt - 10);
}

// A line taken from damaged bytes answers its queries and files itself again alike.
template <class Line>
void checkTakenLine(Line& read, AcDbDatabase* db) {
  AcGePoint3dArray samples;
  read.getSamplePoints(samples);
  AcDbVoidPtrArray pieces;
  read.explode(pieces);
  const rvsffeaturetest::Handed exploded(pieces);
  const std::string again = filedBytes(read, db);
  Line reread;
  ASSERT_EQ(readFiled(reread, again, db), Acad::eOk);
  EXPECT_EQ(filedBytes(reread, db), again);
}

void checkTakenBreakline(RvDbBreakline& read, AcDbDatabase* db) {
  if (read.isFault()) {
    for (int i = 0; i < read.numVerts(); ++i) EXPECT_NE(read.elevationUpAt(i), RvDbBreakline::kNoValue) << i;
    read.elevationUpAtParam(0.5);
    RvDb3dPolyline upper(1.0, 0.0);
    read.getUpPolyline(upper, 1.0);
  }
  checkTakenLine(read, db);
}

void checkTakenGrade(RvDbGrade& read, AcDbDatabase* db) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  read.list();
  acutSetPrintStream(nullptr);
  RvGiDisplayList list;
  RvGiRecordingContext context(list);
  context.draw(&read);
  read.resetInternalArrays();
  EXPECT_EQ(read.convexTypes().length(), read.footprint()->numVerts());
  const std::unique_ptr<AcRxObject> copy(read.clone());
  const std::string again = filedBytes(read, db);
  RvDbGrade reread;
  ASSERT_EQ(readFiled(reread, again, db), Acad::eOk);
  EXPECT_EQ(filedBytes(reread, db), again);
}

using rvsfdamagetest::damageDxf;
using rvsfdamagetest::damageRecord;

TEST_F(FeatureRecordDamage, EveryCutOrChangedBoundaryRecord) {
  RvDbBoundary boundary(1);
  rvsffeaturetest::fillLine(boundary, {{0, 0, 1}, {10, 0, 2, 0.5}, {10, 10, 3}}, true);
  boundary.setNumber(2);
  boundary.setDescription(u"Д");
  boundary.setSurfaceName(u"Р");
  const std::string valid = filedBytes(boundary, &db);
  rvdamage::writeSeed("terrain_features", "boundary", seedOf(kFeatureBoundarySeed, valid));
  RvDbBoundary held(3);
  rvsffeaturetest::fillLine(held, {{5, 5, 5}, {6, 6, 6}});
  damageRecord<RvDbBoundary>(valid, filedBytes(held, &db), &db, [&](RvDbBoundary& read) { checkTakenLine(read, &db); });
}

TEST_F(FeatureRecordDamage, EveryCutOrChangedBreaklineRecord) {
  const std::string valid = filedBytes(*damageFault(), &db);
  rvdamage::writeSeed("terrain_features", "breakline", seedOf(kFeatureBreaklineSeed, valid));
  RvDbBreakline held(0);
  rvsffeaturetest::fillLine(held, {{5, 5, 5}, {6, 6, 6}});
  held.setBreaklineType(RvDbBreakline::kFaultNegative);
  damageRecord<RvDbBreakline>(valid, filedBytes(held, &db), &db,
                              [&](RvDbBreakline& read) { checkTakenBreakline(read, &db); });
}

TEST_F(FeatureRecordDamage, EveryCutOrChangedOlderGradeRecord) {
  const std::string valid = filedBytes(*damageGrade(), &db);
  rvdamage::writeSeed("terrain_features", "grade", seedOf(kFeatureGradeSeed, valid));
  const std::string before = filedBytes(*rvsfoldergradetest::olderGradeOn({{1, 1, 1}, {2, 2, 2}}), &db);
  damageRecord<RvDbGrade>(valid, before, &db, [&](RvDbGrade& read) { checkTakenGrade(read, &db); });
}

TEST_F(FeatureRecordDamage, EveryCutOrChangedOlderGradeRecordOfTheFirstVersion) {
  const std::string valid = firstVersionGradeRecord(&db);
  {
    RvDbGrade read;
    ASSERT_EQ(readFiled(read, valid, &db), Acad::eOk);
    ASSERT_EQ(read.cutDaylights().size(), 1u);
  }
  rvdamage::writeSeed("terrain_features", "grade-v1", seedOf(kFeatureGradeSeed, valid));
  const std::string before = filedBytes(RvDbGrade(), &db);
  damageRecord<RvDbGrade>(valid, before, &db, [&](RvDbGrade& read) { checkTakenGrade(read, &db); });
}

TEST_F(FeatureRecordDamage, EveryCutOrChangedDxfRecord) {
  const std::string line = rvsftest::dxfText(*damageFault(), &db);
  const std::string grade = rvsftest::dxfText(*damageGrade(), &db);
  rvdamage::writeSeed("terrain_features", "breakline-dxf", seedOf(kFeatureBreaklineDxfSeed, line));
  rvdamage::writeSeed("terrain_features", "grade-dxf", seedOf(kFeatureGradeDxfSeed, grade));
  damageDxf<RvDbBreakline>(line, "100\nRvDbBreakline", &db,
                           [&](RvDbBreakline& read) { checkTakenBreakline(read, &db); });
  damageDxf<RvDbGrade>(grade, "100\nRvDbGrade", &db, [&](RvDbGrade& read) { checkTakenGrade(read, &db); });
}

}  // namespace rvsffeaturedamagetest
