// Damaged records of slopes (version 10 with and without a style, and a version 3 record of host
// entities) and of slope styles: every cut record is refused with a status and leaves the object as it
// was; every changed byte is refused, leaving the object as it was, or read so that it files again the same
// and computes, draws, explodes and lists without a crash. The records double as the seeds of the fuzz
// target topoplan_slopes, whose first byte names the reader.
#include <gtest/gtest.h>

#include "../TopoplanTestSupport.h"
#include "SlopeSeedDrawing.h"
#include "SlopeTestSupport.h"
#include "dbents.h"
#include "rvdamage.h"
#include "rvdwgchanges.h"

namespace {

using namespace rvtctest;
using namespace rvtcslopetest;

enum SlopeFuzzReader : char { kFuzzSlopeRecord = 0, kFuzzSlopeStyleRecord = 1 };

class SlopeDamage : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  void SetUp() override { styleId = rvtcslopeseed::makeSeedStyle(db()); }
  AcDbDatabase* db() { return drawing.db(); }

  template <class Object, class Use>
  void expectDamageRefusedOrReadWhole(const Object& original, const char* seed, SlopeFuzzReader reader, Use&& use) {
    const std::string valid = dwgBytes(original, db());
    rvdamage::writeSeed("topoplan_slopes", seed, std::string(1, reader) + valid);
    // What a refused record must leave: the object as it was before.
    Object kept;
    ASSERT_EQ(readDwg(kept, valid, db()), Acad::eOk);
    const std::string keptBytes = dwgBytes(kept, db());
    rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
      EXPECT_NE(readDwg(kept, prefix, db()), Acad::eOk) << prefix.size();
      EXPECT_EQ(dwgBytes(kept, db()), keptBytes) << prefix.size();
    });
    int read = 0;
    rvdamage::forEachByteChange(valid, [&](const std::string& changed) {
      Object object;
      ASSERT_EQ(readDwg(object, valid, db()), Acad::eOk);
      const Acad::ErrorStatus es = readDwg(object, changed, db());
      // A record the host is to keep as it stands (a proxy) says so; any other refusal leaves the object.
      if (es == Acad::eMakeMeProxy) return;
      if (es != Acad::eOk) {
        EXPECT_EQ(dwgBytes(object, db()), keptBytes);
        return;
      }
      ++read;
      const std::string filed = dwgBytes(object, db());
      Object again;
      ASSERT_EQ(readDwg(again, filed, db()), Acad::eOk);
      EXPECT_EQ(dwgBytes(again, db()), filed);
      use(object);
    });
    EXPECT_GT(read, 0);
  }

  PrintCapture quiet;
  WorkingDrawing drawing;
  AcDbObjectId styleId;
};

TEST_F(SlopeDamage, DamagedSlopeRecordsAreRefusedOrReadWhole) {
  auto own = makeSlope({{0, 0}, {10, 0, 0.4}, {20, 0}}, {{0, -8}, {20, -8}});
  own->setDatabaseDefaults(db());
  own->setBuildMethod(RvDbSlope2d::kBuildNormals);
  own->setSlopeType(RvDbSlope2d::kSlopeDashDot);
  own->setStepShading(4.0);
  own->setBackgroundFill(1);
  own->calculateModelShade();
  ASSERT_GT(own->dots().length(), 0);
  auto use = [&](RvDbSlope2d& slope) { rvtcslopeseed::useSlope(slope, db()); };
  expectDamageRefusedOrReadWhole(*own, "slope", kFuzzSlopeRecord, use);
  auto styled = makeSlope({{0, 0}, {16, 0}}, {{0, -6}, {16, -6}});
  styled->setDatabaseDefaults(db());
  styled->setStyleId(styleId);
  styled->evaluateSlope();
  expectDamageRefusedOrReadWhole(*styled, "styled-slope", kFuzzSlopeRecord, use);
}

// A version 3 record holds its hachures as host entities: line, point and face records inside it.
TEST_F(SlopeDamage, DamagedOldRecordsOfHostEntitiesAreRefusedOrReadWhole) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db());
  RvDbSlope2d blank;
  blank.setDatabaseDefaults(db());
  ASSERT_EQ(blank.AcDbEntity::dwgOutFields(&filer), Acad::eOk);
  filer.writeUInt32(3);
  kernelLine({{0, 0}, {12, 0}}).dwgOutFields(&filer);
  kernelLine({{0, -4}, {12, -4}}).dwgOutFields(&filer);
  for (double w : {0.25, 0.25, 0.35, 0.18, 1.5, 3.0}) filer.writeDouble(w);
  filer.writeUInt32(0);
  filer.writeBool(false);
  filer.writeUInt32(1);
  AcDbLine(AcGePoint3d(6, 0, 0), AcGePoint3d(6, -4, 0)).dwgOutFields(&filer);
  filer.writeUInt32(2);
  AcDbLine(AcGePoint3d(3, 0, 0), AcGePoint3d(3, -1, 0)).dwgOutFields(&filer);
  AcDbPoint(AcGePoint3d(3, -1.5, 0)).dwgOutFields(&filer);
  filer.writeUInt32(0);
  filer.writeUInt32(1);
  AcDbFace(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), AcGePoint3d(1, 1, 0)).dwgOutFields(&filer);
  RvDbSlope2d old;
  ASSERT_EQ(readDwg(old, bytesOf(filer), db()), Acad::eOk);
  auto use = [&](RvDbSlope2d& slope) { rvtcslopeseed::useSlope(slope, db()); };
  // Read once, the record is filed as version 10: the old layout is damaged as it is.
  const std::string valid = bytesOf(filer);
  rvdamage::writeSeed("topoplan_slopes", "slope-v3", std::string(1, kFuzzSlopeRecord) + valid);
  rvdamage::forEachPrefix(valid, [&](const std::string& prefix) { EXPECT_NE(readDwg(old, prefix, db()), Acad::eOk); });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& changed) {
        RvDbSlope2d slope;
        if (readDwg(slope, changed, db()) == Acad::eOk) use(slope);
      },
      3);
}

TEST_F(SlopeDamage, DamagedStyleRecordsAreRefusedOrReadWhole) {
  RvDbSlope2dStyle style;
  style.setName(u"Откос");
  style.setSlopeType(RvDbSlope2d::kSlopeLongTwoShort);
  style.setBuildMethod(RvDbSlope2d::kBuildNormals);
  style.setWeedAngle(0.2);
  style.display2dShortTouches()->setVisible(false);
  expectDamageRefusedOrReadWhole(style, "style", kFuzzSlopeStyleRecord,
                                 [&](RvDbSlope2dStyle& read) { rvtcslopeseed::useStyle(read, db()); });
}

// A drawing holding a style and a slope of it, damaged one byte at a time behind its checksum: each change
// is refused, opened with a report of the damage, or opened as the same drawing.
TEST_F(SlopeDamage, EveryByteOfASlopeDrawingChangedIsRefusedOrReportedOrChangesAValueOnly) {
  auto slope = makeSlope({{0, 0}, {12, 0}}, {{0, -5}, {12, -5}});
  slope->setDatabaseDefaults(db());
  const AcDbObjectId id = addToModelSpace(db(), slope.release());
  {
    AcDbObjectPointer<RvDbSlope2d> open(id, AcDb::kForWrite);
    open->setStyleId(styleId);
    open->evaluateSlope();
  }
  const std::string file = rvdwg::fileOf(*db());
  rvdamage::writeSeed("topoplan_drawing", "slope.dwg", file);
  rvdwg::expectNoSilentChangeFrom(file, u"RvDbSlope2dStyle", 3);
}

}  // namespace
