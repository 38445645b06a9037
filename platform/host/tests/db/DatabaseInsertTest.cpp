// Copying a drawing's model space into another drawing as a block definition, and the two layouts
// with the current one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbapserv.h"
#include "dbents.h"
#include "dblayout.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

// The database and the ids of the records that fill() adds to it. The ids refer into db, so they
// are of use only while the Source lives.
struct Source {
  AcDbDatabase db;
  AcDbObjectId layer, linetype, style;
};

// Adds a record to the table the getter opens, after `setUp` has given it its fields.
template <class Table, class Record, class SetUp>
AcDbObjectId addRecord(AcDbDatabase& db, Acad::ErrorStatus (AcDbDatabase::*getTable)(Table*&, AcDb::OpenMode),
                       const ACHAR* name, SetUp setUp) {
  Table* table = nullptr;
  // The fatal ASSERT macros return without a value and cannot be used in a function that returns
  // one, so failures here are only recorded with EXPECT.
  EXPECT_EQ((db.*getTable)(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new Record;
  // The name is set before the add, because the table files the record under it.
  record->setName(name);
  setUp(*record);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, record), Acad::eOk);
  // After a successful add the record belongs to the table, so it is closed and not deleted.
  record->close();
  table->close();
  return id;
}

AcDbObjectId addLinetype(AcDbDatabase& db, const ACHAR* name, double length) {
  // Record occurs only in the body of addRecord and cannot be deduced from the arguments, so it
  // has to be named here.
  return addRecord<AcDbLinetypeTable, AcDbLinetypeTableRecord>(
      db, &AcDbDatabase::getLinetypeTable, name, [&](AcDbLinetypeTableRecord& r) { r.setPatternLength(length); });
}

AcDbObjectId addLayer(AcDbDatabase& db, const ACHAR* name, Adesk::UInt16 colour, AcDbObjectId linetype) {
  return addRecord<AcDbLayerTable, AcDbLayerTableRecord>(db, &AcDbDatabase::getLayerTable, name,
                                                         [&](AcDbLayerTableRecord& r) {
                                                           AcCmColor c;
                                                           c.setColorIndex(colour);
                                                           r.setColor(c);
                                                           // A null id leaves the new record with its default
                                                           // linetype.
                                                           if (!linetype.isNull()) r.setLinetypeObjectId(linetype);
                                                         });
}

AcDbObjectId addStyle(AcDbDatabase& db, const ACHAR* name, double xScale) {
  return addRecord<AcDbTextStyleTable, AcDbTextStyleTableRecord>(
      db, &AcDbDatabase::getTextStyleTable, name, [&](AcDbTextStyleTableRecord& r) { r.setXScale(xScale); });
}

// Hands a new entity over to the model space and closes it; the pointer must not be used after the
// call. A failed ASSERT leaves only this helper, and the calling test goes on.
void append(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(space->appendAcDbEntity(entity), Acad::eOk);
  entity->close();
  space->close();
}

// A source drawing: a line on a new layer with a new line type, a circle on layer "0", a text in a
// new text style.
void fill(Source& s) {
  // The linetype comes first because the layer refers to it by id.
  s.linetype = addLinetype(s.db, u"ШТРИХ", 12.5);
  s.layer = addLayer(s.db, u"Оси", 3, s.linetype);
  s.style = addStyle(s.db, u"Узкий", 0.75);
  auto* line = new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0));
  // The defaults are applied before the individual settings, since the call sets layer, linetype,
  // scale and colour and would overwrite them.
  line->setDatabaseDefaults(&s.db);
  line->setLayer(s.layer);
  line->setLinetype(s.linetype);
  line->setLinetypeScale(2.0);
  line->setColorIndex(5);
  append(s.db, line);
  auto* circle = new AcDbCircle(AcGePoint3d(-3, 0.5, 0), AcGeVector3d::kZAxis, 2.25);
  // The circle keeps the defaults, so it refers to the records that every new drawing has, layer
  // "0" and the by-layer linetype.
  circle->setDatabaseDefaults(&s.db);
  append(s.db, circle);
  auto* text = new AcDbText;
  text->setDatabaseDefaults(&s.db);
  text->setPosition(AcGePoint3d(10, 20, 0));
  text->setHeight(3.5);
  text->setRotation(0.5);
  text->setTextString(u"Пикет 12");
  text->setTextStyle(s.style);
  append(s.db, text);
}

// Reads the name while the smart pointer holds the record open; the pointer closes it on return.
// An id that cannot be opened gives an empty string, so the caller's comparison fails instead of
// the test crashing.
std::u16string nameOf(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbSymbolTableRecord> record(id, AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return u"";
  return record->getName();
}

std::vector<AcDbObjectId> entitiesOf(const AcDbObjectId& block) {
  AcDbObjectPointer<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  EXPECT_EQ(record.openStatus(), Acad::eOk);
  // On a failed open the list is empty, so nothing is read through a pointer that holds no object.
  return record.openStatus() == Acad::eOk ? record->entityIds() : std::vector<AcDbObjectId>{};
}

bool hasBlock(AcDbDatabase& db, const ACHAR* name) {
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
  const bool has = table->has(name);
  table->close();
  return has;
}

}  // namespace

TEST(DatabaseInsert, CopiesEveryEntityWithItsRecordsFieldForField) {
  Source s;
  fill(s);
  AcDbDatabase target;
  // The target has a layer of the same name in another colour: it is used as it is.
  const AcDbObjectId targetAxes = addLayer(target, u"Оси", 1, AcDbObjectId());
  AcDbObjectId block;
  ASSERT_EQ(target.insert(block, u"КОЛОДЕЦ", &s.db), Acad::eOk);
  ASSERT_FALSE(block.isNull());
  // The new id must belong to the target; one that still pointed into the source would dangle once
  // the source is destroyed.
  EXPECT_EQ(block.database(), &target);
  EXPECT_EQ(nameOf(block), u"КОЛОДЕЦ");
  const std::vector<AcDbObjectId> ids = entitiesOf(block);
  // The copies keep the order in which fill() appended them: line, circle, text. The indexes below
  // rely on it.
  ASSERT_EQ(ids.size(), 3u);
  for (const AcDbObjectId& id : ids) EXPECT_EQ(id.database(), &target);

  AcDbObjectPointer<AcDbLine> line(ids[0], AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  EXPECT_EQ(line->ownerId(), block);
  EXPECT_EQ(line->startPoint(), AcGePoint3d(1, 2, 0));
  EXPECT_EQ(line->endPoint(), AcGePoint3d(4, 6, 0));
  // The layer is matched by name, so the line's copy points at the target's existing record.
  EXPECT_EQ(line->layerId(), targetAxes);
  EXPECT_EQ(line->colorIndex(), 5);
  EXPECT_EQ(line->linetypeScale(), 2.0);
  // The target had no such linetype, so the record was copied as well, and its pattern length
  // shows that its fields came along and not just its name.
  ASSERT_EQ(line->linetypeId().database(), &target);
  EXPECT_EQ(nameOf(line->linetypeId()), u"ШТРИХ");
  AcDbObjectPointer<AcDbLinetypeTableRecord> linetype(line->linetypeId(), AcDb::kForRead);
  ASSERT_EQ(linetype.openStatus(), Acad::eOk);
  EXPECT_EQ(linetype->patternLength(), 12.5);
  AcDbObjectPointer<AcDbLayerTableRecord> axes(targetAxes, AcDb::kForRead);
  // Still 1: the source's colour 3 must not overwrite a layer that the target already had.
  EXPECT_EQ(axes->color().colorIndex(), 1);

  AcDbObjectPointer<AcDbCircle> circle(ids[1], AcDb::kForRead);
  ASSERT_EQ(circle.openStatus(), Acad::eOk);
  EXPECT_EQ(circle->center(), AcGePoint3d(-3, 0.5, 0));
  EXPECT_EQ(circle->radius(), 2.25);
  // Layer "0" and the by-layer linetype exist in both drawings, so the references move to the
  // target's own records.
  EXPECT_EQ(circle->layerId(), target.layerZero());
  EXPECT_EQ(circle->linetypeId(), target.byLayerLinetype());

  AcDbObjectPointer<AcDbText> text(ids[2], AcDb::kForRead);
  ASSERT_EQ(text.openStatus(), Acad::eOk);
  EXPECT_EQ(text->position(), AcGePoint3d(10, 20, 0));
  EXPECT_EQ(text->height(), 3.5);
  EXPECT_EQ(text->rotation(), 0.5);
  EXPECT_EQ(std::u16string(text->textStringConst()), u"Пикет 12");
  // The text style is carried across in the same way, width factor included.
  ASSERT_EQ(text->textStyle().database(), &target);
  AcDbObjectPointer<AcDbTextStyleTableRecord> style(text->textStyle(), AcDb::kForRead);
  ASSERT_EQ(style.openStatus(), Acad::eOk);
  EXPECT_EQ(std::u16string(style->getName()), u"Узкий");
  EXPECT_EQ(style->xScale(), 0.75);
}

// With no layer of that name in the target, the layer itself is copied, and the linetype it refers
// to must be moved over too.
TEST(DatabaseInsert, CopiesALayerMissingInTheTargetWithItsLineType) {
  Source s;
  fill(s);
  AcDbDatabase target;
  AcDbObjectId block;
  ASSERT_EQ(target.insert(block, u"КОЛОДЕЦ", &s.db), Acad::eOk);
  AcDbObjectPointer<AcDbLine> line(entitiesOf(block)[0], AcDb::kForRead);
  ASSERT_EQ(line.openStatus(), Acad::eOk);
  AcDbObjectPointer<AcDbLayerTableRecord> layer(line->layerId(), AcDb::kForRead);
  ASSERT_EQ(layer.openStatus(), Acad::eOk);
  EXPECT_EQ(layer->database(), &target);
  EXPECT_EQ(std::u16string(layer->getName()), u"Оси");
  EXPECT_EQ(layer->color().colorIndex(), 3);
  // The layer and the line share one linetype in the source, so they must share one copy in the
  // target; two separate copies would give different ids here.
  EXPECT_EQ(layer->linetypeObjectId(), line->linetypeId());
  // The source keeps its own objects.
  AcDbObjectPointer<AcDbLayerTableRecord> sourceLayer(s.layer, AcDb::kForRead);
  EXPECT_EQ(sourceLayer.openStatus(), Acad::eOk);
  // The three entities are copied, not moved out of the source's model space.
  EXPECT_EQ(entitiesOf(s.db.modelSpaceId()).size(), 3u);
}

TEST(DatabaseInsert, ACopyFiledAndReadBackKeepsTheBlock) {
  Source s;
  fill(s);
  AcDbDatabase target;
  AcDbObjectId block;
  ASSERT_EQ(target.insert(block, u"КОЛОДЕЦ", &s.db), Acad::eOk);
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(target.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(back.getBlockTable(table, AcDb::kForRead), Acad::eOk);
  // The block id from the target is of no use in the reloaded database, so the block is looked up
  // by name.
  AcDbObjectId backBlock;
  EXPECT_EQ(table->getAt(u"КОЛОДЕЦ", backBlock), Acad::eOk);
  table->close();
  const std::vector<AcDbObjectId> ids = entitiesOf(backBlock);
  ASSERT_EQ(ids.size(), 3u);
  AcDbObjectPointer<AcDbCircle> circle(ids[1], AcDb::kForRead);
  ASSERT_EQ(circle.openStatus(), Acad::eOk);
  EXPECT_EQ(circle->radius(), 2.25);
}

// None of these may create anything: a missing source, a drawing inserted into itself, a name with
// a forbidden character, an empty name, and a name already taken.
TEST(DatabaseInsert, RefusesBadRequestsLeavingTheTargetUnchanged) {
  Source s;
  fill(s);
  AcDbDatabase target;
  AcDbObjectId block;
  EXPECT_EQ(target.insert(block, u"A", nullptr), Acad::eInvalidInput);
  EXPECT_EQ(target.insert(block, u"A", &target), Acad::eInvalidInput);
  EXPECT_EQ(target.insert(block, u"A|B", &s.db), Acad::eInvalidSymbolTableName);
  EXPECT_EQ(target.insert(block, u"", &s.db), Acad::eInvalidSymbolTableName);
  ASSERT_EQ(target.insert(block, u"КОЛОДЕЦ", &s.db), Acad::eOk);
  AcDbObjectId again;
  // Block names are compared without regard to case, Cyrillic letters included, so the lower-case
  // spelling counts as a duplicate.
  EXPECT_EQ(target.insert(again, u"колодец", &s.db), Acad::eDuplicateRecordName);
  EXPECT_TRUE(again.isNull());
  // The block that holds the name keeps its contents; the refused insert neither replaced it nor
  // added to it.
  EXPECT_EQ(entitiesOf(block).size(), 3u);
}

TEST(DatabaseInsert, RefusesEntitiesItCannotCarryAcrossBeforeAnyChange) {
  Source s;
  fill(s);
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(s.db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* inner = new AcDbBlockTableRecord;
  inner->setName(u"ВНУТРИ");
  AcDbObjectId innerId;
  ASSERT_EQ(table->add(innerId, inner), Acad::eOk);
  inner->close();
  table->close();
  // The reference is appended last, after the line, circle and text. An insert that checked
  // entities only as it copied them would already have changed the target before reaching it.
  append(s.db, new AcDbBlockReference(AcGePoint3d(0, 0, 0), innerId));
  AcDbDatabase target;
  AcDbObjectId block;
  EXPECT_EQ(target.insert(block, u"КОЛОДЕЦ", &s.db), Acad::eNotImplementedYet);
  EXPECT_TRUE(block.isNull());
  EXPECT_FALSE(hasBlock(target, u"КОЛОДЕЦ"));
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(target.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  // The layer is used by the first entity, so its absence shows that the refusal came before any
  // record was copied.
  EXPECT_FALSE(layers->has(u"Оси"));
  layers->close();
}

TEST(LayoutManager, SetsAndFindsTheCurrentLayoutByNameAndId) {
  AcDbDatabase db;
  AcDbLayoutManager* manager = acdbHostApplicationServices()->layoutManager();
  ASSERT_NE(manager, nullptr);
  // A layout is identified here by the id of its space, model or paper. Names are matched without
  // regard to case, and an unknown or null name gives a null id.
  EXPECT_EQ(manager->findLayoutNamed(u"Model", &db), db.modelSpaceId());
  EXPECT_EQ(manager->findLayoutNamed(u"layout1", &db), db.paperSpaceId());
  EXPECT_TRUE(manager->findLayoutNamed(u"Лист9", &db).isNull());
  EXPECT_TRUE(manager->findLayoutNamed(nullptr, &db).isNull());

  ASSERT_EQ(manager->setCurrentLayout(u"Layout1", &db), Acad::eOk);
  // The tile mode follows the current layout: off for the paper layout, on for the model.
  EXPECT_FALSE(db.tileMode());
  EXPECT_EQ(std::u16string(manager->findActiveLayout(true, &db)), u"Layout1");
  // Switching by id must have the same effect as switching by name.
  ASSERT_EQ(manager->setCurrentLayoutId(db.modelSpaceId()), Acad::eOk);
  EXPECT_TRUE(db.tileMode());
  EXPECT_EQ(std::u16string(manager->findActiveLayout(true, &db)), u"Model");
  // Without model space allowed the paper layout is the active one.
  EXPECT_EQ(std::u16string(manager->findActiveLayout(false, &db)), u"Layout1");
}

TEST(LayoutManager, RefusesUnknownLayoutsWithoutSwitching) {
  AcDbDatabase db;
  AcDbLayoutManager* manager = acdbHostApplicationServices()->layoutManager();
  // Starting from the model layout gives the refused calls a known state, which the last check of
  // db finds unchanged.
  ASSERT_EQ(manager->setCurrentLayout(u"Model", &db), Acad::eOk);
  EXPECT_EQ(manager->setCurrentLayout(u"Лист9", &db), Acad::eKeyNotFound);
  EXPECT_EQ(manager->setCurrentLayout(nullptr, &db), Acad::eKeyNotFound);
  EXPECT_EQ(manager->setCurrentLayoutId(AcDbObjectId()), Acad::eKeyNotFound);
  // A valid id is not enough: it has to be that of a layout's space, and a layer is refused like a
  // null id.
  EXPECT_EQ(manager->setCurrentLayoutId(db.layerZero()), Acad::eKeyNotFound);
  AcDbDatabase other;
  // The call takes no database, so it works on the one the id belongs to: the other drawing
  // switches to paper while db stays in the model.
  EXPECT_EQ(manager->setCurrentLayoutId(other.paperSpaceId()), Acad::eOk);
  EXPECT_FALSE(other.tileMode());
  EXPECT_TRUE(db.tileMode());
}
