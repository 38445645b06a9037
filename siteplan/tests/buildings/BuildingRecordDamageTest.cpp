// Damaged building records, DWG and DXF (seeds of the fuzz target marked 'd' and 'x'). Every cut is refused and leaves
// the building as it was; every changed byte is refused (the building as it was) or read, and a building read answers
// its queries, checks and moves its openings, files again to a record that reads back the same, draws and is edited.
#include <gtest/gtest.h>

#include <memory>

#include "../../fuzz/BuildingFuzzSupport.h"
#include "../SitePlanTestSupport.h"
#include "BuildingTestSupport.h"
#include "rvdamage.h"
#include "rvtext.h"

namespace {

using namespace rvcvbuildingtest;
using rvcvtest::readRecord;
using rvcvtest::recordBytes;

using BuildingRecordDamage = rvcvtest::SitePlanDrawingTest;

// A DXF record is changed at every third byte: the text is long.
constexpr size_t kBuildingDxfStride = 3;

void askDamagedBuilding(RvDbBuilding& b, AcDbDatabase* db) {
  for (int i = -1; i <= b.apertureCount(); ++i) {
    b.apertureInsertPoint(i);
    b.aperturePorchColor(i);
    b.apertureRiskColor(i);
    b.apertureWidth(i);
    b.justAperture(i);
  }
  delete[] b.getLineTypeName();
  const std::unique_ptr<AcDbPolyline> work(b.GetWorkPoly());
  if (b.apertureCount() > 0) {
    int first = 0;
    b.MoveAperture(first, AcGeVector3d(0.5, 0.5, 0));
  }
  b.addAperture(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 2, 0), 0.5, 1, 0.1, 0.1, 0.1, RvCmColor(), RvCmColor(), 0.5, 0.5,
                0.1, 0.1, 1, 1, 0);
  const std::string again = recordBytes(b, db);
  RvDbBuilding reread;
  EXPECT_EQ(readRecord(reread, again, db), Acad::eOk);
  EXPECT_EQ(recordBytes(reread, db), again);
  b.RemoveAperture(AcGePoint3d(1, 1, 0));
  rvcvExerciseBuildingEdits(b);
}

// The building's own part of its record: what follows the host entity's fields (which the host's reader
// may leave half read when it refuses them).
std::string buildingPart(const RvDbBuilding& b, AcDbDatabase* db) {
  AcDbBinaryDwgFiler entity(AcDb::kFileFiler, db);
  b.AcDbEntity::dwgOutFields(&entity);
  return recordBytes(b, db).substr(entity.size());
}

void expectBuildingRecordSurvivesDamage(const std::string& valid, AcDbDatabase* db) {
  const std::string fresh = buildingPart(RvDbBuilding(), db);
  RvDbBuilding cut;
  rvdamage::forEachPrefix(
      valid, [&](const std::string& bytes) { EXPECT_NE(readRecord(cut, bytes, db), Acad::eOk) << bytes.size(); });
  EXPECT_EQ(buildingPart(cut, db), fresh);
  auto changed = std::make_unique<RvDbBuilding>();
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    if (readRecord(*changed, bytes, db) != Acad::eOk) {
      EXPECT_EQ(buildingPart(*changed, db), fresh);
      return;
    }
    askDamagedBuilding(*changed, db);
    changed = std::make_unique<RvDbBuilding>();
  });
}

OlderBuilding damageOlderSample() {
  OlderBuilding b;
  b.outline = {{0, 0}, {20, 0}, {20, 10}};
  OlderOpening o;
  o.param = 0.5;
  o.width = 1.0;
  o.porchWidth = 2.0;
  o.porchShow = 1;
  o.just = 1;
  o.riskColor = buildingTrueColor(1, 2, 3).color();
  o.sidePoint = AcGePoint3d(10, 2, 0);
  b.openings = {o, o};
  b.openings[1].param = 1.5;
  return b;
}

TEST_F(BuildingRecordDamage, CurrentRecords) {
  RvDbBuilding building;
  fillBuilding(building, AcDbObjectId::kNull);
  const std::string valid = recordBytes(building, db());
  rvdamage::writeSeed("building_records", "building", "d" + valid);
  expectBuildingRecordSurvivesDamage(valid, db());
}

TEST_F(BuildingRecordDamage, OlderRecords) {
  for (Adesk::UInt16 version : {1, 4}) {
    SCOPED_TRACE(version);
    const std::string valid = olderBuildingRecord(db(), version, damageOlderSample());
    rvdamage::writeSeed("building_records", version == 1 ? "building_v1" : "building_v4", "d" + valid);
    expectBuildingRecordSurvivesDamage(valid, db());
  }
}

// The DXF record as UTF-8 text, marked 'x' for the fuzz target. A cut right after the version is a record
// as older writers wrote it; the last cut, which lacks only the final line's end, is still whole.
TEST_F(BuildingRecordDamage, DxfRecords) {
  RvDbBuilding building;
  fillBuilding(building, AcDbObjectId::kNull);
  AcDbDxfFiler out(db());
  ASSERT_EQ(building.dxfOutFields(&out), Acad::eOk);
  const std::string valid = rv::toUtf8(out.text());
  rvdamage::writeSeed("building_records", "building_dxf", "x" + valid);
  const auto read = [this](const std::string& text, RvDbBuilding& into) {
    const std::u16string wide = rv::fromUtf8(text);
    AcDbDxfFiler in(wide.c_str(), db());
    return into.dxfInFields(&in);
  };
  const std::string fresh = buildingPart(RvDbBuilding(), db());
  const size_t versionOnly = valid.find(" 90\n");
  ASSERT_NE(versionOnly, std::string::npos);
  rvdamage::forEachPrefix(valid.substr(0, valid.size() - 1), [&](const std::string& cut) {
    RvDbBuilding taken;
    const Acad::ErrorStatus es = read(cut, taken);
    // The version's line read whole, with or without its end.
    if (cut.size() == versionOnly || cut.size() + 1 == versionOnly) {
      EXPECT_EQ(es, Acad::eOk);
    } else {
      EXPECT_NE(es, Acad::eOk) << cut.size();
    }
    EXPECT_EQ(buildingPart(taken, db()), fresh) << cut.size();
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbBuilding taken;
        if (read(changed, taken) != Acad::eOk) {
          EXPECT_EQ(buildingPart(taken, db()), fresh);
          return;
        }
        askDamagedBuilding(taken, db());
      },
      kBuildingDxfStride);
}

}  // namespace
