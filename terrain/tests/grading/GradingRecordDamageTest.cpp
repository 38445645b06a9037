// Damaged grading records: every cut of a small valid record of the grading object (current version and
// the first one with its legacy block), of its display style and of its DXF record is refused and leaves
// the object as it was; every single-byte change is refused the same way or read as the format allows,
// never crashing or hanging, and what is taken answers its queries and files itself again. The valid
// records are the seeds of the fuzz target grading_records.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../TerrainTestSupport.h"
#include "GradeHandRecord.h"
#include "acutads.h"
#include "rvdamage.h"

namespace {

using rvsftest::filedBytes;
using rvsftest::readFiled;

// The seeds begin with the kind of record they hold (the fuzz target reads the rest by that kind).
constexpr char kDamageGradeSeed = 'g';
constexpr char kDamageStyleSeed = 's';
constexpr char kDamageDxfSeed = 'x';
// The current record is the largest: every other byte is changed; every third character of the DXF one.
constexpr size_t kDamageGradeStride = 2;
constexpr size_t kDamageDxfStride = 3;

class GradingRecordDamage : public rvsftest::TerrainDrawingTest {};

// A small record with something in every part: an open footprint of three vertices, a region, tags,
// corners, one line in a result list, a contour and a fill surface of one triangle.
std::string smallGradeRecord(AcDbDatabase* db) {
  RvDbGradeNew grade;
  RvDb3dPolyline open(1.0, 0.0);
  open.addVertexAt(0, AcGePoint3d(0, 0, 10), 0.5);
  open.addVertexAt(1, AcGePoint3d(10, 0, 11), 0.0);
  open.addVertexAt(2, AcGePoint3d(10, 10, 12), 0.0);
  grade.init(&open, AcDbObjectId::kNull);
  grade.setName(u"Г");
  grade.updateCornerType();
  RvDb3dPolyline contour(1.0, 0.0);
  contour.addVertexAt(0, AcGePoint3d(-5, 5, 0), 0.0);
  contour.addVertexAt(1, AcGePoint3d(15, 5, 0), 0.0);
  grade.setContour(&contour);
  AcGePoint3dArray line;
  line.append(AcGePoint3d(0, -1, 9));
  line.append(AcGePoint3d(10, -1, 9));
  grade.fillDaylights().emplace_back(new AcGePolyline3d(line));
  RvDbGradeNew::GradeSurface& fill = grade.fillSurface();
  for (int i = 0; i < 3; ++i) fill.points.append(AcGePoint3d(i, i % 2, 9));
  fill.first.append(0);
  fill.second.append(1);
  fill.third.append(2);
  return filedBytes(grade, db);
}

std::string firstVersionRecord() {
  rvsftest::HandRecord record(1);
  record.settings();
  record.legacyBlock();
  record.lists();
  return record.bytes();
}

// The groups of the grading object's own part of a DXF record (the host entity's reader takes its own
// groups before the object's part is read).
std::string ownGroups(const std::string& text) {
  return text.substr(std::min(text.size(), text.find("100\nRvDbGradeNew")));
}

// A grading object taken from damaged bytes answers what it is asked and files itself again alike.
void checkTakenGrade(RvDbGradeNew& read, AcDbDatabase* db) {
  std::ostringstream out;
  acutSetPrintStream(&out);
  read.list();
  acutSetPrintStream(nullptr);
  read.updateCornerType();
  EXPECT_EQ(read.cornerSlovingArray().length(), read.footprint()->numVerts());
  const std::unique_ptr<AcGePolyline3d> outline(RvDbGradeNew::convertDbToGePolyline(read.footprint()));
  read.isPointInside(AcGePoint3d(5, 1, 0));
  read.getSideByPoint(AcGePoint3d(5, 1, 0));
  const std::string again = filedBytes(read, db);
  RvDbGradeNew reread;
  ASSERT_EQ(readFiled(reread, again, db), Acad::eOk);
  EXPECT_EQ(filedBytes(reread, db), again);
}

// Reads the bytes into an object that holds a record already: refused, it still files the same bytes.
template <class Record, class Check>
void expectRefusedOrTaken(const std::string& bytes, const std::string& before, AcDbDatabase* db, Check check) {
  Record read;
  ASSERT_EQ(readFiled(read, before, db), Acad::eOk);
  if (readFiled(read, bytes, db) == Acad::eOk) return check(read);
  EXPECT_EQ(filedBytes(read, db), before);
}

TEST_F(GradingRecordDamage, EveryCutOrChangedGradingRecord) {
  const std::string valid = smallGradeRecord(&db);
  const std::string before = filedBytes(RvDbGradeNew(), &db);
  rvdamage::writeSeed("grading_records", "grading", std::string(1, kDamageGradeSeed) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbGradeNew read;
    EXPECT_NE(readFiled(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(filedBytes(read, &db), before) << cut.size();
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        expectRefusedOrTaken<RvDbGradeNew>(changed, before, &db,
                                           [&](RvDbGradeNew& read) { checkTakenGrade(read, &db); });
      },
      kDamageGradeStride);
}

TEST_F(GradingRecordDamage, EveryCutOrChangedRecordOfTheFirstVersion) {
  const std::string valid = firstVersionRecord();
  {
    RvDbGradeNew read;
    ASSERT_EQ(readFiled(read, valid), Acad::eOk);
    ASSERT_EQ(read.footprint()->numVerts(), 4);
  }
  const std::string before = filedBytes(RvDbGradeNew(), &db);
  rvdamage::writeSeed("grading_records", "grading-v1", std::string(1, kDamageGradeSeed) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbGradeNew read;
    EXPECT_NE(readFiled(read, cut, &db), Acad::eOk) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    expectRefusedOrTaken<RvDbGradeNew>(changed, before, &db, [&](RvDbGradeNew& read) { checkTakenGrade(read, &db); });
  });
}

TEST_F(GradingRecordDamage, EveryCutOrChangedStyleRecord) {
  RvDbGradeNewStyle style;
  style.setFootprintTextStyle(u"Ш");
  const std::string valid = filedBytes(style, &db);
  const std::string before = filedBytes(RvDbGradeNewStyle(), &db);
  rvdamage::writeSeed("grading_records", "style", std::string(1, kDamageStyleSeed) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& cut) {
    RvDbGradeNewStyle read;
    EXPECT_NE(readFiled(read, cut, &db), Acad::eOk) << cut.size();
    EXPECT_EQ(filedBytes(read, &db), before) << cut.size();
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
    expectRefusedOrTaken<RvDbGradeNewStyle>(changed, before, &db, [&](RvDbGradeNewStyle& read) {
      EXPECT_EQ(read.displayStyle2dCount(), RvDbGradeNewStyle::kComponentCount);
      EXPECT_NE(read.displayFootprint(nullptr), nullptr);
      RvDbGradeNewStyle reread;
      EXPECT_EQ(readFiled(reread, filedBytes(read, &db), &db), Acad::eOk);
    });
  });
}

// The DXF record as UTF-8 text. A cut right after the version is a record of the version alone, as
// earlier writers wrote it; the last cut lacks only the final line's end and is still whole.
TEST_F(GradingRecordDamage, EveryCutOrChangedDxfRecord) {
  RvDbGradeNew grade;
  ASSERT_EQ(readFiled(grade, smallGradeRecord(&db), &db), Acad::eOk);
  const std::string valid = rvsftest::dxfText(grade, &db);
  rvdamage::writeSeed("grading_records", "grading-dxf", std::string(1, kDamageDxfSeed) + valid);
  const size_t versionOnly = valid.find(" 90\n6\n") + 6;
  ASSERT_NE(versionOnly, std::string::npos + 6);
  const std::string before = ownGroups(rvsftest::dxfText(RvDbGradeNew(), &db));
  rvdamage::forEachPrefix(valid.substr(0, valid.size() - 1), [&](const std::string& cut) {
    RvDbGradeNew read;
    const Acad::ErrorStatus es = rvsftest::readDxf(read, cut, &db);
    if (cut.size() == versionOnly || cut.size() + 1 == versionOnly) {
      EXPECT_EQ(es, Acad::eOk) << cut.size();
    } else {
      EXPECT_NE(es, Acad::eOk) << cut.size();
    }
    EXPECT_EQ(ownGroups(rvsftest::dxfText(read, &db)), before) << cut.size();
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbGradeNew read;
        if (rvsftest::readDxf(read, changed, &db) != Acad::eOk) {
          EXPECT_EQ(ownGroups(rvsftest::dxfText(read, &db)), before);
          return;
        }
        checkTakenGrade(read, &db);
      },
      kDamageDxfStride);
}

}  // namespace
