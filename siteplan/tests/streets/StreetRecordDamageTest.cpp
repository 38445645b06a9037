// Damaged street records and catalogue files. Every cut of a record is refused and leaves the street as it
// was; every changed byte is refused (the street as it was) or read, and a street read answers its
// queries, draws, builds its polylines and files again to a record that reads back the same. A catalogue file cut or
// changed loads whole sections only: those before the damage are kept as they were.
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "RvDb3dPolyline.h"
#include "StreetTestSupport.h"
#include "rvdamage.h"
#include "rvtesttext.h"

namespace {

using namespace rvcvstreettest;
using rvcvtest::readRecord;
using rvcvtest::recordBytes;

using StreetRecordDamage = rvcvtest::SitePlanDrawingTest;

// The geometry of a street read from damaged bytes: its drawing, its axis and every offset line as
// polylines (3D ones too), the closest line and the stations. Each may fail; none may crash or hang.
template <class Street>
void askDamagedGeometry(Street& street) {
  drawnBy(street);
  drawnBy(street, nullptr, true);
  const auto owned = [](auto* made) { delete made; };
  AcDbPolyline* line = nullptr;
  if (street.CreateAxesPoly(line) == 1) owned(line);
  for (int k = 0; k <= street.getWidthNum(); ++k) {
    for (int side : {-1, 1}) {
      line = nullptr;
      if (street.CreateOffsetPoly(line, k, side) == 1) owned(line);
      if constexpr (std::is_same_v<Street, RvDbStreet3D>) {
        RvDb3dPolyline* spatial = nullptr;
        if (street.CreateOffset3DPoly(spatial, k, side) == 1) owned(spatial);
      }
    }
  }
  if constexpr (std::is_same_v<Street, RvDbStreet3D>) {
    RvDb3dPolyline* axis = nullptr;
    if (street.CreateAxes3DPoly(axis) == 1) owned(axis);
  } else {
    street.pointAtStation(street.stationAtPoint(AcGePoint2d(5.0, 1.0)));
  }
  line = nullptr;
  street.getClosestPLineTo(AcGePoint3d(5.0, 1.0, 0.0), line);
  owned(line);
}

// What a street read from damaged bytes is asked: every vertex's widths, slopes and colours, the names,
// colours and lists, and its record again.
template <class Street>
void askDamagedStreet(Street& street, AcDbDatabase* db) {
  const int n = street.getWidthNum();
  for (int i = 0; i < 6; ++i) {
    const RvRsStreetVertex* v = street.getVertexAt(i);
    if (v == nullptr) continue;
    for (int k = -1; k <= n + 1; ++k) {
      for (int side : {-1, 1}) {
        v->getWidth(k, side);
        v->getWidthRelative(k, side);
        v->getSlope(k, side);
        v->getBandColor(k, side);
        v->getThickness(k);
        v->getLineType(k);
        v->getScale(k);
      }
    }
  }
  for (int k = -1; k <= n + 1; ++k) {
    street.getOffsetColorAt(k);
    street.getLeftEndVertex(k);
    street.getRightStartVertex(k);
    if constexpr (std::is_same_v<Street, RvDbStreet>) {
      street.getNameOffset(k);
      street.getNameOffsetCoupling(k);
      street.getAcColorOffset(k);
      street.getColorIndexOffset(k);
    }
  }
  street.numVerts();
  askDamagedGeometry(street);
  const std::string again = recordBytes(street, db);
  Street reread;
  EXPECT_EQ(readRecord(reread, again, db), Acad::eOk);
  EXPECT_EQ(recordBytes(reread, db), again);
}

template <class Street>
void expectRecordSurvivesDamage(const std::string& valid, AcDbDatabase* db) {
  Street made;
  const std::string fresh = recordBytes(made, db);
  // The valid record's street has geometry to damage: it draws.
  Street whole;
  ASSERT_EQ(readRecord(whole, valid, db), Acad::eOk);
  EXPECT_GT(drawnBy(whole).size(), 0u);
  Street cut;
  rvdamage::forEachPrefix(
      valid, [&](const std::string& bytes) { EXPECT_NE(readRecord(cut, bytes, db), Acad::eOk) << bytes.size(); });
  EXPECT_EQ(recordBytes(cut, db), fresh);
  auto changed = std::make_unique<Street>();
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    if (readRecord(*changed, bytes, db) != Acad::eOk) {
      EXPECT_EQ(recordBytes(*changed, db), fresh);
      return;
    }
    askDamagedStreet(*changed, db);
    changed = std::make_unique<Street>();
  });
}

// A catalogue of two sections with bands on both sides, as the damage tests' valid records and files.
RvRsStreetSection damageCatalogue() {
  RvRsStreetSection catalogue;
  catalogue.appendSection(section(u"Улица", {band(0.02, 3.5, 1, u"x", u"y", trueColor(10, 20, 30))},
                                  {band(-0.02, 3.0, 2, u"", u"п", RvCmColor())}, u"примечание"));
  catalogue.appendSection(section(u"B", {band(0.0, 1.0, 3, u"", u"", RvCmColor())}, {}));
  return catalogue;
}

TEST_F(StreetRecordDamage, PlanStreetRecords) {
  StreetFields fields = filledStreetFields();
  giveStreetIds(fields, db());
  RvDbStreet entity;
  const std::string current = planStreetRecord(entity, 4, fields, db());
  const std::string first = planStreetRecord(entity, 1, fields, db());
  rvdamage::writeSeed("street_records", "plan_street", current);
  rvdamage::writeSeed("street_records", "plan_street_v1", first);
  expectRecordSurvivesDamage<RvDbStreet>(current, db());
  expectRecordSurvivesDamage<RvDbStreet>(first, db());
}

TEST_F(StreetRecordDamage, Street3DRecords) {
  const RvRsStreetSection catalogue = damageCatalogue();
  StreetFields fields = filledStreetFields();
  giveStreetIds(fields, db());
  fields.catalogue = [&catalogue](AcDbDwgFiler& filer) { catalogue.dwgOutFields(&filer); };
  RvDbStreet3D entity;
  const std::string valid = street3DRecord(entity, 1, fields, db());
  rvdamage::writeSeed("street_records", "street3d", valid);
  expectRecordSurvivesDamage<RvDbStreet3D>(valid, db());
}

// The sections a damaged file gave are sections of the valid file, in its order, each whole.
void expectLeadingSections(const RvRsStreetSection& read, const RvRsStreetSection& valid) {
  ASSERT_LE(read.numSections(), valid.numSections());
  for (int i = 0; i < read.numSections(); ++i) expectSameSection(read.getSectionAt(i), valid.getSectionAt(i));
}

TEST(StreetSectionDamage, EveryCutAndChangedByteOfACatalogueFile) {
  StreetFileFolder folder;
  const RvRsStreetSection catalogue = damageCatalogue();
  RvRsStreetSection saved(catalogue);
  saved.setFileName(folder.windowsPath("valid.sec"));
  ASSERT_EQ(saved.Save(), 1);
  const std::string valid = readBytes(folder.path("valid.sec"));
  rvdamage::writeSeed("street_sections", "two_sections", valid);
  // Where the first section ends: the length of the file of that section alone.
  RvRsStreetSection first;
  first.appendSection(catalogue.getSectionAt(0));
  first.setFileName(folder.windowsPath("first.sec"));
  ASSERT_EQ(first.Save(), 1);
  const size_t firstEnds = readBytes(folder.path("first.sec")).size();

  const CString damaged = folder.windowsPath("damaged.sec");
  const auto load = [&](const std::string& bytes, RvRsStreetSection& read) {
    writeBytes(folder.path("damaged.sec"), bytes);
    read.setFileName(damaged);
    return read.Load();
  };
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    SCOPED_TRACE(bytes.size());
    RvRsStreetSection read;
    const int answer = load(bytes, read);
    expectLeadingSections(read, catalogue);
    // Only the cuts before the first section and between the sections read whole; a cut after the first
    // keeps it.
    const size_t noSections = archiveText(u"Vestrel Street sections File.").size() + 8;
    EXPECT_EQ(answer, bytes.size() == firstEnds || bytes.size() == noSections ? 1 : 0);
    EXPECT_EQ(read.numSections(), bytes.size() >= firstEnds ? 1 : 0);
  });
  rvdamage::forEachByteChange(valid, [&](const std::string& bytes) {
    size_t at = 0;
    while (bytes[at] == valid[at]) ++at;
    SCOPED_TRACE(at);
    RvRsStreetSection read;
    const int answer = load(bytes, read);
    if (at >= firstEnds) {
      ASSERT_GE(read.numSections(), 1);
      expectSameSection(read.getSectionAt(0), catalogue.getSectionAt(0));
    }
    if (answer != 1) return;
    for (int s = 0; s < read.numSections(); ++s) {
      const RvRsStreetSection::COneSection one = read.getSectionAt(s);
      for (int b = -1; b < 3; ++b) {
        if (!one.leftBands.IsEmpty()) read.getBandColor(s, b, 1);
        if (!one.rightBands.IsEmpty()) read.getBandColor(s, b, 0);
      }
    }
  });
}

}  // namespace
