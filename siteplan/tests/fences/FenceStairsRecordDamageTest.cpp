// Damaged fence and stairs records, DWG and DXF (seeds of the fuzz target marked 'f', 'x' and 's'). Every
// cut is refused and leaves the object's own fields as they were; every changed byte is refused (the
// fields as they were) or read, and what was read answers its queries, draws and files again to a record
// that reads back the same.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "FenceTestSupport.h"
#include "girecord.h"
#include "rvdamage.h"
#include "rvtext.h"

namespace fencestairsdamagetest {

using namespace rvcvfencetest;
using rvcvtest::readRecord;
using rvcvtest::recordBytes;

using FenceStairsRecordDamage = rvcvtest::SitePlanDrawingTest;

constexpr size_t kFenceDxfStride = 3;

// The fence's own part of its record: what follows the 3D polyline's fields.
std::string fencePart(const RvDb3dFence& fence, AcDbDatabase* db) {
  AcDbBinaryDwgFiler base(AcDb::kFileFiler, db);
  fence.RvDb3dPolyline::dwgOutFields(&base);
  return recordBytes(fence, db).substr(base.size());
}

std::string stairsPart(const RvDbStairs& stairs, AcDbDatabase* db) {
  AcDbBinaryDwgFiler entity(AcDb::kFileFiler, db);
  stairs.AcDbEntity::dwgOutFields(&entity);
  return recordBytes(stairs, db).substr(entity.size());
}

void drawDamaged(AcDbEntity& entity, AcGiRegenType type) { recordedDraw(entity, type); }

void askDamagedFence(RvDb3dFence& f, AcDbDatabase* db) {
  for (int i = -1; i <= f.countGates(); ++i) {
    f.coordinate(i);
    f.gateWidthByIndex(i);
  }
  f.TestFromMoveGRP();
  f.getWidthGate(AcGePoint3d(1, 0, 0));
  // In plan: the ticks, the broken line and the gate symbols (the panels follow the base's samples).
  drawDamaged(f, kAcGiStandardDisplay);
  int flag = 0;
  f.addGate(AcGePoint3d(3, 0, 0), 0.5, flag);
  f.editGate(AcGePoint3d(3, 0, 0), 0.75, flag);
  AcDbIntArray grips;
  grips.append(0);
  f.moveGripPointsAt(grips, AcGeVector3d(0.5, 0.5, 0));
  const std::string again = recordBytes(f, db);
  RvDb3dFence reread;
  EXPECT_EQ(readRecord(reread, again, db), Acad::eOk);
  EXPECT_EQ(recordBytes(reread, db), again);
  f.removeGate(AcGePoint3d(3, 0, 0));
}

void askDamagedStairs(RvDbStairs& s, AcDbDatabase* db) {
  s.stairsLength();
  s.stairsHeight();
  s.endElevation();
  drawDamaged(s, kAcGiStandardDisplay);
  drawDamaged(s, kAcGiHideOrShadeCommand);
  AcDbVoidPtrArray parts;
  s.explode(parts);
  for (void* part : parts) delete static_cast<AcDbEntity*>(part);
  const std::string again = recordBytes(s, db);
  RvDbStairs reread;
  EXPECT_EQ(readRecord(reread, again, db), Acad::eOk);
  EXPECT_EQ(recordBytes(reread, db), again);
  s.reCalculateStair(5.0);
}

TEST_F(FenceStairsRecordDamage, FenceRecords) {
  const std::string valid = recordBytes(*fullFence(), db());
  rvdamage::writeSeed("fence_stairs_records", "fence", "f" + valid);
  const std::string fresh = fencePart(RvDb3dFence(), db());
  RvDb3dFence cut;
  rvdamage::forEachPrefix(
      valid, [&](const std::string& bytes) { EXPECT_NE(readRecord(cut, bytes, db()), Acad::eOk) << bytes.size(); });
  EXPECT_EQ(fencePart(cut, db()), fresh);
  auto changed = std::make_unique<RvDb3dFence>();
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    if (readRecord(*changed, bytes, db()) != Acad::eOk) {
      EXPECT_EQ(fencePart(*changed, db()), fresh);
      return;
    }
    askDamagedFence(*changed, db());
    changed = std::make_unique<RvDb3dFence>();
  });
}

// The DXF record as UTF-8 text. A cut right after the height's line is a record as the first writers wrote
// it; other cuts are refused or read as far as they are whole (the last value may lose digits).
TEST_F(FenceStairsRecordDamage, FenceDxfRecords) {
  AcDbDxfFiler out(db());
  ASSERT_EQ(fullFence()->dxfOutFields(&out), Acad::eOk);
  const std::string valid = rv::toUtf8(out.text());
  rvdamage::writeSeed("fence_stairs_records", "fence_dxf", "x" + valid);
  const auto read = [this](const std::string& text, RvDb3dFence& into) {
    const std::u16string wide = rv::fromUtf8(text);
    AcDbDxfFiler in(wide.c_str(), db());
    return into.dxfInFields(&in);
  };
  const std::string fresh = fencePart(RvDb3dFence(), db());
  const size_t heightOnly = valid.find(" 41\n", valid.find("RvDb3dFence"));
  ASSERT_NE(heightOnly, std::string::npos);
  rvdamage::forEachPrefix(valid, [&](const std::string& text) {
    RvDb3dFence taken;
    const Acad::ErrorStatus es = read(text, taken);
    if (text.size() == heightOnly) { EXPECT_EQ(es, Acad::eOk); }
    if (es != Acad::eOk) {
      EXPECT_EQ(fencePart(taken, db()), fresh) << text.size();
      return;
    }
    askDamagedFence(taken, db());
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& text) {
        RvDb3dFence taken;
        if (read(text, taken) != Acad::eOk) {
          EXPECT_EQ(fencePart(taken, db()), fresh);
          return;
        }
        askDamagedFence(taken, db());
      },
      kFenceDxfStride);
}

TEST_F(FenceStairsRecordDamage, StairsRecords) {
  const std::string valid = recordBytes(*fullStairs(), db());
  rvdamage::writeSeed("fence_stairs_records", "stairs", "s" + valid);
  const std::string fresh = stairsPart(RvDbStairs(), db());
  RvDbStairs cut;
  rvdamage::forEachPrefix(
      valid, [&](const std::string& bytes) { EXPECT_NE(readRecord(cut, bytes, db()), Acad::eOk) << bytes.size(); });
  EXPECT_EQ(stairsPart(cut, db()), fresh);
  auto changed = std::make_unique<RvDbStairs>();
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    if (readRecord(*changed, bytes, db()) != Acad::eOk) {
      EXPECT_EQ(stairsPart(*changed, db()), fresh);
      return;
    }
    askDamagedStairs(*changed, db());
    changed = std::make_unique<RvDbStairs>();
  });
}

}  // namespace fencestairsdamagetest
