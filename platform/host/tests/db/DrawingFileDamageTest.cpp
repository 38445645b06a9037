// Drawing files from outside: a folder given as a file, a failed save, values outside their sets, and
// every single-byte change of a small drawing with its checksum made right again, so that the loader
// itself meets the damage. A loaded drawing is regenerated, as the host program does before drawing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dbents.h"
#include "dbpl.h"
#include "dbregion.h"
#include "dbsymtb.h"
#include "girecord.h"
#include "rvdbaudit.h"
#include "rvdamage.h"
#include "rvfile.h"
#include "rvfilesizelimit.h"
#include "rvtext.h"

namespace {
namespace fs = std::filesystem;

constexpr size_t kPrefixLength = 8 + 4 + 8;  // magic, format version, body length
constexpr AcDb::LineWeight kMarkedWeight = AcDb::kLnWt158;

// A 6 x 4 square region less a circle of radius 1.
AcDbRegion* regionWithAHole() {
  AcDbLine sides[] = {
      AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6, 0, 0)), AcDbLine(AcGePoint3d(6, 0, 0), AcGePoint3d(6, 4, 0)),
      AcDbLine(AcGePoint3d(6, 4, 0), AcGePoint3d(0, 4, 0)), AcDbLine(AcGePoint3d(0, 4, 0), AcGePoint3d(0, 0, 0))};
  AcDbCircle hole(AcGePoint3d(3, 2, 0), AcGeVector3d::kZAxis, 1);
  AcDbVoidPtrArray outline, holes, made;
  for (AcDbLine& side : sides) outline.append(&side);
  holes.append(&hole);
  EXPECT_EQ(AcDbRegion::createFromCurves(outline, made), Acad::eOk);
  EXPECT_EQ(AcDbRegion::createFromCurves(holes, made), Acad::eOk);
  EXPECT_EQ(made.length(), 2);
  auto* region = static_cast<AcDbRegion*>(made[0]);
  std::unique_ptr<AcDbRegion> circle(static_cast<AcDbRegion*>(made[1]));
  EXPECT_EQ(region->booleanOper(AcDb::kBoolSubtract, circle.get()), Acad::eOk);
  return region;
}

struct DrawingDamage : ::testing::Test {
  void SetUp() override {
    dir = fs::path(::testing::TempDir()) / ("rv_dwg_damage_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::u16string wide(const fs::path& p) {
    const std::string s = p.string();
    return std::u16string(s.begin(), s.end());
  }

  // A line of a marked weight, a circle, a polyline with a bulge and a region with a hole in model space.
  static std::string smallDrawing(RvDrawingLayout layout = RvDrawingLayout::kCompact) {
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
    line->setLineWeight(kMarkedWeight);
    auto* circle = new AcDbCircle(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 2.5);
    auto* pl = new AcDbPolyline;
    pl->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    pl->addVertexAt(1, AcGePoint2d(4, 0));
    pl->addVertexAt(2, AcGePoint2d(4, 3));
    AcDbRegion* region = regionWithAHole();
    for (AcDbEntity* e : {static_cast<AcDbEntity*>(line), static_cast<AcDbEntity*>(circle),
                          static_cast<AcDbEntity*>(pl), static_cast<AcDbEntity*>(region)}) {
      AcDbObjectId id;
      EXPECT_EQ(space->appendAcDbEntity(id, e), Acad::eOk);
      e->close();
    }
    space->close();
    std::vector<Adesk::UInt8> bytes;
    EXPECT_EQ(db.writeToBuffer(bytes, layout), Acad::eOk);
    return std::string(bytes.begin(), bytes.end());
  }

  // The file with its body's checksum made right for its (changed) body.
  static std::string withChecksum(const std::string& file) { return rvdamage::withBodyChecksum(file, kPrefixLength); }

  static Acad::ErrorStatus load(AcDbDatabase& db, const std::string& file) {
    return db.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(file.data()), file.size());
  }

  static void regenerate(AcDbDatabase& db) {
    RvGiDisplayList list;
    ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  }

  fs::path dir;
};

TEST_F(DrawingDamage, AFolderIsRefusedWithAStatus) {
  AcDbDatabase db(false, true);
  EXPECT_EQ(db.readDwgFile(wide(dir).c_str()), Acad::eFileAccessErr);
  EXPECT_EQ(db.readDwgFile(wide(dir / "missing.dwg").c_str()), Acad::eFileNotFound);
  EXPECT_EQ(db.objectIds(true).length(), 0);
}

TEST_F(DrawingDamage, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const fs::path file = dir / "site.dwg";
  AcDbDatabase db;
  ASSERT_EQ(db.saveAs(wide(file).c_str()), Acad::eOk);
  const std::string before = rvdamage::fileBytes(file);
  ASSERT_GT(before.size(), 1024u);
  Acad::ErrorStatus es = Acad::eOk;
  {
    // Files of at most 1024 bytes: the write fails part way.
    rvtest::FileSizeLimit limit(1024);
    es = db.saveAs(wide(file).c_str());
  }
  EXPECT_EQ(es, Acad::eFileAccessErr);
  EXPECT_EQ(rv::fileWriteReason(true), "the file is too large (EFBIG)");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_EQ(rvdamage::fileBytes(file), before);
}

// The marked weight as each layout files it, and another weight filed in the same number of bytes.
struct FiledWeight {
  RvDrawingLayout layout;
  std::string (*bytes)(Adesk::Int32 weight);
};

// Tagged: a 32-bit little-endian number.
std::string taggedWeight(Adesk::Int32 weight) {
  std::string b;
  for (int i = 0; i < 4; ++i) b += static_cast<char>(weight >> (8 * i));
  return b;
}

// Compact: the header of a 32-bit integer item whose number follows (kind 3, form 7), then the
// zigzag-coded number as two LEB128 bytes (every weight here codes below 2^14).
std::string compactWeight(Adesk::Int32 weight) {
  const auto z = static_cast<Adesk::UInt32>(weight < 0 ? -2 * weight - 1 : 2 * weight);
  return std::string{static_cast<char>(3 | (7 << 5)), static_cast<char>(0x80 | (z & 0x7F)), static_cast<char>(z >> 7)};
}

// A line weight outside the host's set is mended as other values out of their sets are: the line is read
// with the weight "ByLayer" and the rest of the drawing with it, and the audit says so.
TEST_F(DrawingDamage, ALineWeightOutsideTheHostsSetIsSetToByLayerAndSaid) {
  for (const FiledWeight& filed :
       {FiledWeight{RvDrawingLayout::kTagged, taggedWeight}, FiledWeight{RvDrawingLayout::kCompact, compactWeight}}) {
    const std::string valid = smallDrawing(filed.layout);
    // The marked weight is filed once.
    const std::string marked = filed.bytes(kMarkedWeight);
    const size_t at = valid.find(marked);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(valid.find(marked, at + 1), std::string::npos);
    for (const Adesk::Int32 weight : {7, 1000, -4, 212}) {
      std::string changed = valid;
      changed.replace(at, marked.size(), filed.bytes(weight));
      SCOPED_TRACE(weight);
      AcDbDatabase db(false, true);
      EXPECT_EQ(load(db, withChecksum(changed)), Acad::eDwgObjectImproperlyRead);
      const std::vector<std::u16string> findings = rvdbOpenReport(&db).findings;
      ASSERT_EQ(findings.size(), 1u);
      const std::string said =
          "has the line weight " + std::to_string(weight) + ", which is no line weight; set to \"ByLayer\"";
      EXPECT_NE(rv::toUtf8(findings[0]).find(said), std::string::npos) << rv::toUtf8(findings[0]);
      EXPECT_TRUE(rvdbOpenReport(&db).proxies.empty());
      // Every entity is read, the line among them.
      size_t entities = 0;
      AcDbObjectId lineId;
      const AcDbObjectIdArray ids = db.objectIds();
      for (int i = 0; i < ids.length(); ++i) {
        AcDbObject* obj = nullptr;
        if (acdbOpenObject(obj, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        if (obj->isKindOf(AcDbEntity::desc())) ++entities;
        if (obj->isKindOf(AcDbLine::desc())) lineId = ids[i];
        obj->close();
      }
      EXPECT_EQ(entities, 4u);
      AcDbLine* line = nullptr;
      ASSERT_EQ(acdbOpenObject(line, lineId, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(line->lineWeight(), AcDb::kLnWtByLayer);
      EXPECT_EQ(line->endPoint(), AcGePoint3d(10, 5, 0));
      line->close();
    }
    AcDbDatabase db(false, true);
    EXPECT_EQ(load(db, valid), Acad::eOk);
  }
}

TEST_F(DrawingDamage, EveryByteChangedBehindTheChecksumIsRefusedOrDrawn) {
  for (const RvDrawingLayout layout : {RvDrawingLayout::kCompact, RvDrawingLayout::kTagged}) {
    const std::string valid = smallDrawing(layout);
    rvdamage::writeSeed("drawing_file", layout == RvDrawingLayout::kCompact ? "small.dwg" : "small-tagged.dwg", valid);
    size_t loaded = 0;
    // Every seventh byte: each load builds a whole drawing, and the fuzz target covers the rest.
    constexpr size_t kStride = 7;
    rvdamage::forEachByteChange(
        valid,
        [&](const std::string& changed) {
          AcDbDatabase db(false, true);
          if (load(db, withChecksum(changed)) != Acad::eOk) return;
          ++loaded;
          regenerate(db);
        },
        kStride);
    // Changes inside coordinates still make a drawing.
    EXPECT_GT(loaded, 0u);
  }
}

TEST_F(DrawingDamage, EveryPrefixWithItsChecksumMadeRightIsRefused) {
  for (const RvDrawingLayout layout : {RvDrawingLayout::kCompact, RvDrawingLayout::kTagged}) {
    const std::string valid = smallDrawing(layout);
    rvdamage::forEachPrefix(valid, [&](const std::string& prefix) {
      AcDbDatabase db(false, true);
      EXPECT_NE(load(db, withChecksum(prefix)), Acad::eOk) << prefix.size();
    });
  }
}
}  // namespace
