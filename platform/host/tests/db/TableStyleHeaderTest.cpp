// The drawing's current table style: set, filed with the drawing, and safe when what was filed is not
// a table style; drawings saved before it was filed open unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbdict.h"
#include "dbfiler.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "rvdamage.h"
#include "rvdbaudit.h"

namespace table_style_header_test {

std::vector<Adesk::UInt8> saved(const AcDbDatabase& db) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  return bytes;
}

// A second table style next to "Standard".
AcDbObjectId addTableStyle(AcDbDatabase& db, const ACHAR* name) {
  AcDbObjectId dictionaryId, id;
  EXPECT_EQ(rvdbTableStyleDictionary(&db, dictionaryId), Acad::eOk);
  AcDbDictionary* styles = nullptr;
  EXPECT_EQ(acdbOpenObject(styles, dictionaryId, AcDb::kForWrite), Acad::eOk);
  auto* style = new AcDbTableStyle();
  EXPECT_EQ(styles->setAt(name, style, id), Acad::eOk);
  style->close();
  styles->close();
  return id;
}

TEST(TableStyleHeader, TheStandardStyleAnswersUntilAnotherIsSet) {
  AcDbDatabase db;
  EXPECT_TRUE(db.tablestyle().isNull());  // no table style yet
  AcDbObjectId standard;
  ASSERT_EQ(rvdbStandardTableStyle(&db, standard), Acad::eOk);
  EXPECT_EQ(db.tablestyle(), standard);
  const AcDbObjectId mine = addTableStyle(db, u"Ведомость");
  ASSERT_EQ(db.setTablestyle(mine), Acad::eOk);
  EXPECT_EQ(db.tablestyle(), mine);
  // Only a live table style of this drawing is taken.
  AcDbDatabase other;
  const AcDbObjectId foreign = addTableStyle(other, u"Чужой");
  EXPECT_EQ(db.setTablestyle(foreign), Acad::eWrongDatabase);
  EXPECT_EQ(db.setTablestyle(db.layerZero()), Acad::eWrongObjectType);
  EXPECT_EQ(db.setTablestyle(AcDbObjectId::kNull), Acad::eInvalidInput);
  EXPECT_EQ(db.tablestyle(), mine);
  // Erased, it gives way to the standard style.
  AcDbObject* style = nullptr;
  ASSERT_EQ(acdbOpenObject(style, mine, AcDb::kForWrite), Acad::eOk);
  style->erase();
  style->close();
  EXPECT_EQ(db.tablestyle(), standard);
  EXPECT_EQ(db.setTablestyle(mine), Acad::eInvalidInput);
}

TEST(TableStyleHeader, TheSetStyleSurvivesSaveAndReopen) {
  AcDbDatabase db;
  AcDbObjectId standard;
  ASSERT_EQ(rvdbStandardTableStyle(&db, standard), Acad::eOk);
  const AcDbObjectId mine = addTableStyle(db, u"Ведомость");
  ASSERT_EQ(db.setTablestyle(mine), Acad::eOk);
  const std::vector<Adesk::UInt8> bytes = saved(db);
  for (const RvDrawingLayout layout : {RvDrawingLayout::kCompact, RvDrawingLayout::kTagged}) {
    std::vector<Adesk::UInt8> file;
    ASSERT_EQ(db.writeToBuffer(file, layout), Acad::eOk);
    AcDbDatabase back(false, true);
    ASSERT_EQ(back.readFromBuffer(file.data(), file.size()), Acad::eOk);
    EXPECT_EQ(back.tablestyle().handle(), mine.handle());
    EXPECT_EQ(saved(back), bytes);
  }
}

TEST(TableStyleHeader, AFiledReferenceToAnotherObjectIsNotTakenForATableStyle) {
  // The header's table style made to name layer "0": the drawing opens with the audit's report, and the current table
  // style is the standard one.
  AcDbDatabase db;
  AcDbObjectId standard;
  ASSERT_EQ(rvdbStandardTableStyle(&db, standard), Acad::eOk);
  ASSERT_EQ(db.setTablestyle(standard), Acad::eOk);
  std::vector<Adesk::UInt8> file;
  ASSERT_EQ(db.writeToBuffer(file, RvDrawingLayout::kTagged), Acad::eOk);
  // In the tagged layout the header ends with the insertion base (a tagged point, here the origin) and
  // the table style (a tagged hard pointer: the handle as 64 bits, little-endian).
  auto handleBytes = [](const AcDbHandle& h) {
    std::string b;
    for (int i = 0; i < 8; ++i) b += static_cast<char>(h.value() >> (8 * i));
    return b;
  };
  const std::string insbase = std::string(1, char(AcDbBinaryDwgFiler::kTagPoint3d)) + std::string(24, '\0');
  const std::string filed = insbase + char(AcDbBinaryDwgFiler::kTagHardPointer) + handleBytes(standard.handle());
  std::string bytes(file.begin(), file.end());
  const size_t at = bytes.find(filed);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at + insbase.size() + 1, 8, handleBytes(db.layerZero().handle()));
  bytes = rvdamage::withBodyChecksum(bytes, 8 + 4 + 8);
  AcDbDatabase back(false, true);
  // The audit of the drawing read reports the variable and sets it to null: the drawing's "Standard".
  ASSERT_EQ(back.readFromBuffer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size()),
            Acad::eDwgObjectImproperlyRead);
  ASSERT_EQ(rvdbOpenReport(&back).findings.size(), 1u);
  EXPECT_NE(rvdbOpenReport(&back).findings[0].find(u"the current table style names object"), std::u16string::npos);
  EXPECT_EQ(back.tablestyle().handle(), standard.handle());
  // A drawing without table styles answers null.
  AcDbDatabase empty;
  EXPECT_TRUE(empty.tablestyle().isNull());
}

TEST(TableStyleHeader, ADrawingSavedBeforeOpensUnchanged) {
  // Saved by the host program before the current table style was filed: a line, an arc, a circle, a
  // closed polyline with a bulge and a text in model space.
  const std::string path = std::string(RV_TEST_DATA_DIR) + "/drawing-before-platform-services.dwg";
  AcDbDatabase db(false, true);
  ASSERT_EQ(db.readDwgFile(std::u16string(path.begin(), path.end()).c_str()), Acad::eOk);
  EXPECT_TRUE(db.tablestyle().isNull());
  EXPECT_EQ(db.objectIds().length(), 25);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  ASSERT_EQ(space->newIterator(it), Acad::eOk);
  std::vector<std::u16string> kinds;
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    ASSERT_EQ(it->getEntity(e, AcDb::kForRead), Acad::eOk);
    kinds.push_back(e->isA()->name());
    if (auto* line = AcDbLine::cast(e)) {
      EXPECT_TRUE(line->startPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
      EXPECT_TRUE(line->endPoint().isEqualTo(AcGePoint3d(100, 0, 0)));
    }
    if (auto* pl = AcDbPolyline::cast(e)) {
      double bulge = 0;
      ASSERT_EQ(pl->getBulgeAt(3, bulge), Acad::eOk);
      EXPECT_EQ(bulge, -1.0);
      EXPECT_TRUE(pl->isClosed());
    }
    if (auto* text = AcDbText::cast(e)) { EXPECT_EQ(std::u16string(text->textStringConst()), u"Чертёж"); }
    e->close();
  }
  delete it;
  space->close();
  EXPECT_EQ(kinds, (std::vector<std::u16string>{u"AcDbLine", u"AcDbArc", u"AcDbCircle", u"AcDbPolyline", u"AcDbText"}));
  // Saved again it reopens as the same drawing.
  const std::vector<Adesk::UInt8> bytes = saved(db);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  EXPECT_EQ(saved(back), bytes);
}

}  // namespace table_style_header_test
