// Symbol-table helpers on a new drawing: look-ups, layers added and revived, text styles created once,
// shape-file styles refused, dimension styles, dictionaries, name lists and erasing by layer.
#include <gtest/gtest.h>

#include <vector>

#include "acdocman.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvtext.h"
#include "rvutEntities.h"
#include "rvutSymbolTables.h"
#include "rvtesttext.h"

namespace {

// Symbol-table helpers are run against a real drawing that each test opens anew and closes
// afterwards, so layers and styles added by one test do not reach the next. The helpers work on
// the host's current database, which SetUp therefore checks against the new document. Tests
// prepare records or lines directly through the host's classes, call a helper, then open the
// resulting objects to check their state. Objects opened or returned open must be closed before a
// conflicting open of the same object, which governs the order of many steps.
std::vector<CString> listOf(const CStringArray& names) {
  std::vector<CString> out;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) out.push_back(names[i]);
  return out;
}

class Tables : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    db = acdbHostApplicationServices()->workingDatabase();
    // Some helpers take no database argument, so the working database must be the one of this
    // document; otherwise the tests would inspect a different drawing.
    ASSERT_EQ(db, doc->database());
  }
  void TearDown() override { acDocManager->closeDocument(doc); }

  // Builds the record directly with the host's classes, so a test can have an entry that the
  // helpers refuse. Once added, the record belongs to the database and is closed, not deleted.
  AcDbObjectId addTextStyleRecord(const ACHAR* name, bool shapeFile) {
    AcDbTextStyleTable* table = nullptr;
    EXPECT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord();
    record->setName(name);
    record->setIsShapeFile(shapeFile);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->close();
    table->close();
    return id;
  }
  // The layer must exist already, because setLayer looks the name up. Line and space are closed
  // before returning so that the tested helper can open them.
  AcDbObjectId addLine(const ACHAR* layer) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    EXPECT_EQ(line->setLayer(layer), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    line->close();
    space->close();
    return id;
  }
  bool erased(const AcDbObjectId& id) {
    // The last argument allows erased objects to be opened. Without it an erased line would fail
    // to open and be reported as not erased.
    AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead, true);
    return entity.openStatus() == Acad::eOk && entity->isErased();
  }

  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
};

TEST_F(Tables, LookUpsReportTheHostsStatuses) {
  AcDbObjectId id;
  EXPECT_EQ(rvdbGetLayerIdFromString(u"0", id), Acad::eOk);
  EXPECT_EQ(id, db->layerZero());
  EXPECT_EQ(rvdbGetLinetypeIdFromString(u"continuous", id), Acad::eOk);
  EXPECT_EQ(id, db->continuousLinetype());
  EXPECT_EQ(rvdbGetDimStyleIdFromString(u"Standard", id), Acad::eOk);
  EXPECT_EQ(rvdbGetLayerIdFromString(u"missing", id), Acad::eKeyNotFound);
  // A null name and an empty one are told apart: null is an invalid key, while an empty name is
  // simply not found.
  EXPECT_EQ(rvdbGetTextStyleIdFromString(nullptr, id), Acad::eInvalidKey);
  EXPECT_EQ(rvdbGetTextStyleIdFromString(u"", id), Acad::eKeyNotFound);
  EXPECT_EQ(rvdbGetTextStyleIdFromString(u"Standard", id), Acad::eOk);
  EXPECT_EQ(rvdbGetDb(), db);
}

TEST_F(Tables, ShapeFileStylesAreRefused) {
  addTextStyleRecord(u"SHAPES", true);
  AcDbObjectId id;
  // The record is in the table, yet the look-up reports it as missing and leaves the id null, so a
  // shape file cannot be taken for a text style.
  EXPECT_EQ(rvdbGetTextStyleIdFromString(u"SHAPES", id), Acad::eKeyNotFound);
  EXPECT_TRUE(id.isNull());
}

TEST_F(Tables, AddLayerThenReviveKeepingItsColour) {
  AcDbObjectId id;
  ASSERT_EQ(rvdbAddLayer(u"Дороги", id, 3, AcDb::kLnWt050), Acad::eOk);
  {
    // The inner block ends the write open before the layer is looked at again by the calls below.
    AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    ASSERT_EQ(layer.openStatus(), Acad::eOk);
    EXPECT_EQ(layer->color().colorIndex(), 3);
    EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt050);
    layer->setIsOff(true);
    layer->setIsFrozen(true);
    layer->setIsLocked(true);
  }
  EXPECT_TRUE(rvdbIsLayerLocked(id));
  AcDbObjectId again;
  // The name differs in case, and the colour and weight differ from the first call. The existing
  // layer is found, switched on, thawed and unlocked, but keeps colour 3 and its 0.50 weight; the
  // new values apply just to layers being created.
  EXPECT_EQ(rvdbAddLayer(u"дороги", again, 5, AcDb::kLnWt100), Acad::eOk);
  EXPECT_EQ(again, id);
  AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
  EXPECT_FALSE(layer->isOff());
  EXPECT_FALSE(layer->isFrozen());
  EXPECT_FALSE(layer->isLocked());
  EXPECT_EQ(layer->color().colorIndex(), 3);
  EXPECT_EQ(layer->lineWeight(), AcDb::kLnWt050);
}

TEST_F(Tables, BlankLayerNameStandsForLayerZero) {
  AcDbObjectId id;
  EXPECT_EQ(rvdbAddLayer(u"   ", id, 1, AcDb::kLnWtByLayer), Acad::eOk);
  EXPECT_EQ(id, db->layerZero());
  // An asterisk is not allowed in a layer name. The add must fail and leave no half-made layer
  // behind, which the look-up confirms.
  EXPECT_NE(rvdbAddLayer(u"bad*name", id, 1, AcDb::kLnWtByLayer), Acad::eOk);
  EXPECT_EQ(rvdbGetLayerIdFromString(u"bad*name", id), Acad::eKeyNotFound);
}

TEST_F(Tables, LayerObjectsAndEntityLayers) {
  AcDbObjectId layerId;
  ASSERT_EQ(rvdbAddLayer(u"Locked", layerId, 2, AcDb::kLnWtByLayer), Acad::eOk);
  // The layer comes back open in the requested mode, and the caller has to close it; the later
  // lock check needs to open it again.
  AcDbLayerTableRecord* layer = rvdbGetLayerObject(u"Locked", AcDb::kForWrite);
  ASSERT_NE(layer, nullptr);
  layer->setIsLocked(true);
  layer->close();
  EXPECT_EQ(rvdbGetLayerObject(u"missing", AcDb::kForRead), nullptr);
  const AcDbObjectId line = addLine(u"Locked");
  EXPECT_TRUE(rvdbIsEntityLayerLocked(line));
  EXPECT_FALSE(rvdbIsEntityLayerLocked(addLine(u"0")));
  // A null entity id counts as not locked instead of being an error.
  EXPECT_FALSE(rvdbIsEntityLayerLocked(AcDbObjectId()));
}

TEST_F(Tables, TextStylesAreCreatedOnce) {
  AcDbObjectId first, second;
  // The angle is passed in degrees and stored in radians: 15 becomes about 0.2618. Of the flags
  // 0x104 the style keeps 0x04.
  ASSERT_EQ(rvdbAddTextStyle(first, u"Подписи", u"arial.ttf", 2.5, 0.8, 15.0, 0x104), Acad::eOk);
  AcDbObjectPointer<AcDbTextStyleTableRecord> style(first, AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  EXPECT_EQ(style->textSize(), 2.5);
  EXPECT_EQ(style->xScale(), 0.8);
  EXPECT_DOUBLE_EQ(style->obliquingAngle(), 15.0 * 3.141592653589793 / 180.0);
  EXPECT_EQ(style->flagBits(), 0x04);
  const ACHAR* font = nullptr;
  style->fileName(font);
  EXPECT_EQ(CString(font), CString(u"arial.ttf"));
  style.close();
  // An existing name succeeds and returns the first id, although font, size and scale differ, so
  // success does not mean that the requested settings are in force.
  EXPECT_EQ(rvdbAddTextStyle(second, u"Подписи", u"other.ttf", 9.0, 1.0, 0.0, 0), Acad::eOk);
  EXPECT_EQ(second, first);
  AcDbObjectId bad;
  // A negative text size is refused, and no record with that name remains.
  EXPECT_NE(rvdbAddTextStyle(bad, u"Bad", u"x.ttf", -1.0, 1.0, 0.0, 0), Acad::eOk);
  EXPECT_EQ(rvdbGetTextStyleIdFromString(u"Bad", bad), Acad::eKeyNotFound);
}

TEST_F(Tables, ProductTextStyles) {
  CStringArray before;
  rvutGetTextStyleNames(before);
  EXPECT_EQ(rvutCreateTextStyleESKD1(), Acad::eOk);
  EXPECT_EQ(rvutCreateTextStyleESKD1(), Acad::eOk);
  EXPECT_EQ(rvutCreateTextStyleGost2304(), Acad::eOk);
  CStringArray after;
  rvutGetTextStyleNames(after);
  // Three calls add two styles, which shows that the repeated ESKD1 call succeeded without adding
  // another.
  EXPECT_EQ(after.GetSize(), before.GetSize() + 2);
  AcDbObjectId id;
  ASSERT_EQ(rvdbGetTextStyleIdFromString(u"ESKD1", id), Acad::eOk);
  AcDbObjectPointer<AcDbTextStyleTableRecord> eskd(id, AcDb::kForRead);
  // This angle is in radians, slightly under 15 degrees, and is compared exactly. The text size 0
  // leaves the height to be chosen for each text.
  EXPECT_EQ(eskd->obliquingAngle(), 0.2617);
  EXPECT_EQ(eskd->xScale(), 1.2);
  EXPECT_EQ(eskd->textSize(), 0.0);
  ASSERT_EQ(rvdbGetTextStyleIdFromString(u"ГОСТ 2.304", id), Acad::eOk);
}

TEST_F(Tables, ProductTextStyleReportsAFailedAdd) {
  // A shape-file entry holds the name: the style cannot be found, and adding it again fails.
  addTextStyleRecord(u"ESKD1", true);
  EXPECT_EQ(rvutCreateTextStyleESKD1(), Acad::eDuplicateRecordName);
}

TEST_F(Tables, CurrentDimensionStyle) {
  AcDbDimStyleTable* table = nullptr;
  ASSERT_EQ(db->getDimStyleTable(table, AcDb::kForWrite), Acad::eOk);
  auto* style = new AcDbDimStyleTableRecord();
  style->setName(u"ГОСТ");
  AcDbObjectId id;
  ASSERT_EQ(table->add(id, style), Acad::eOk);
  style->close();
  table->close();
  EXPECT_EQ(rvedSetCurrentDimStyle(u"ГОСТ"), Acad::eOk);
  EXPECT_EQ(db->dimstyle(), id);
  // A missing name must leave the current style unchanged, as the following check confirms.
  EXPECT_EQ(rvedSetCurrentDimStyle(u"missing"), Acad::eKeyNotFound);
  EXPECT_EQ(db->dimstyle(), id);
}

TEST_F(Tables, DictionariesAreCreatedOnce) {
  AcDbDictionary* first = rvutGetDictionary(u"RV_TEST");
  ASSERT_NE(first, nullptr);
  // The id is taken while the dictionary is open; after close the pointer must not be used. Each
  // successful call returns an open dictionary that the caller closes.
  const AcDbObjectId id = first->objectId();
  first->close();
  AcDbDictionary* second = rvutGetDictionary(u"RV_TEST");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->objectId(), id);
  second->close();
}

TEST_F(Tables, TableStylesAreLookedUpInTheirDictionary) {
  AcDbObjectId id;
  if (AcDbDictionary* styles = rvutGetDictionary(u"ACAD_TABLESTYLE")) {
    // A plain dictionary serves as the entry, since the look-up goes by name and returns the id
    // without needing a real table style.
    auto* entry = new AcDbDictionary();
    AcDbObjectId entryId;
    ASSERT_EQ(styles->setAt(u"Ведомость", entry, entryId), Acad::eOk);
    entry->close();
    styles->close();
    EXPECT_TRUE(rvdbGetTableStyleIdFromString(u"Ведомость", id));
    EXPECT_EQ(id, entryId);
    AcDbObjectId none;
    // The result is true even for an unknown name, so a caller must test the id for null to know
    // whether the style exists.
    EXPECT_TRUE(rvdbGetTableStyleIdFromString(u"missing", none));
    EXPECT_TRUE(none.isNull());
  }
}

TEST_F(Tables, NameListsAppendOrReplace) {
  AcDbObjectId id;
  rvdbAddLayer(u"A", id, 1, AcDb::kLnWtByLayer);
  CStringArray names;
  names.Add(u"old");
  // The layer list replaces what the array held, so "old" disappears. The linetype and dimension
  // style lists below append, and "old" stays first.
  rvedLayCopyAll(names);
  EXPECT_EQ(listOf(names), (std::vector<CString>{u"0", u"A"}));
  names.RemoveAll();
  names.Add(u"old");
  rvutGetLineTypeNames(names);
  ASSERT_GE(names.GetSize(), 2);
  EXPECT_EQ(names[0], CString(u"old"));
  rvutGetDimStyleNames(names);
  EXPECT_EQ(names[names.GetSize() - 1], CString(u"Standard"));
}

TEST_F(Tables, PrecisionIsTheLinearUnitPrecision) {
  resbuf value{};
  // The type code tells the host which member of the union to read, so it has to agree with the
  // integer set on the next line.
  value.restype = RTSHORT;
  value.resval.rint = 5;
  ASSERT_EQ(acedSetVar(u"LUPREC", &value), RTNORM);
  EXPECT_EQ(rvutGetPrecision(), 5);
}

TEST_F(Tables, EraseByLayerMatchesTheNameExactly) {
  // "#" and "@" are pattern characters of layer filters (a digit, a letter) and plain ones in names.
  AcDbObjectId id;
  for (const ACHAR* name : {u"Road", u"Road1", u"Road#", u"R@ad"})
    ASSERT_EQ(rvdbAddLayer(name, id, 1, AcDb::kLnWtByLayer), Acad::eOk);
  const AcDbObjectId road = addLine(u"Road");
  const AcDbObjectId road1 = addLine(u"Road1");
  const AcDbObjectId roadHash = addLine(u"Road#");
  const AcDbObjectId roadHash2 = addLine(u"Road#");
  // Used as a pattern, "Road#" would also match Road1. The count of 2 covers the two lines on that
  // very layer.
  EXPECT_EQ(rvutEraseAllEntitiesByLayer(u"Road#"), 2);
  EXPECT_TRUE(erased(roadHash));
  EXPECT_TRUE(erased(roadHash2));
  EXPECT_FALSE(erased(road1));
  // As a pattern "R@ad" would match Road; as a name it is an existing layer without entities, so
  // nothing is erased.
  EXPECT_EQ(rvutEraseAllEntitiesByLayer(u"R@ad"), 0);
  EXPECT_FALSE(erased(road));
  // Exact matching still ignores case, as layer names do.
  EXPECT_EQ(rvutEraseAllEntitiesByLayer(u"road"), 1);
  EXPECT_TRUE(erased(road));
  EXPECT_FALSE(erased(road1));
  EXPECT_EQ(rvutEraseAllEntitiesByLayer(u"missing"), 0);
  // The line on this layer was erased above, and erased entities are not counted again.
  EXPECT_EQ(rvutEraseAllEntitiesByLayer(u"Road"), 0);
}

}  // namespace
