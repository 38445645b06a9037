// Copy, WBLOCK and undo of styled entities and curves: clones keep every field but the draw block,
// their style ids are mapped and the style lists name the clones; undo moves an object back between
// the style lists.
#include <memory>

#include "../PresentationTestObjects.h"
#include "dbdict.h"
#include "dbidmap.h"

namespace {

AcDbObjectIdArray usersOf(const AcDbObjectId& style) {
  Opened<RvTestStyle> object(style);
  AcDbObjectIdArray ids;
  object->referenceEntityGetArray(ids);
  return ids;
}

AcDbObjectId mapped(const AcDbIdMapping& map, const AcDbObjectId& key) {
  AcDbIdPair pair(key, AcDbObjectId(), false);
  return map.compute(pair) ? pair.value() : AcDbObjectId();
}

// A style kept under the named-object dictionary as "Стили" / key.
AcDbObjectId addKeptStyle(AcDbDatabase& db, const ACHAR* key) {
  AcDbDictionary* named = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId stylesId;
  if (named->getAt(u"Стили", stylesId) != Acad::eOk) {
    auto* styles = new AcDbDictionary;
    EXPECT_EQ(named->setAt(u"Стили", styles, stylesId), Acad::eOk);
    styles->close();
  }
  named->close();
  AcDbDictionary* styles = nullptr;
  EXPECT_EQ(acdbOpenObject(styles, stylesId, AcDb::kForWrite), Acad::eOk);
  auto* style = new RvTestStyle;
  AcDbObjectId id;
  EXPECT_EQ(styles->setAt(key, style, id), Acad::eOk);
  style->close();
  styles->close();
  return id;
}

class StyledCopy : public PresentationTest {
protected:
  template <class T>
  AcDbObjectId appendStyled(AcDbDatabase& in, const AcDbObjectId& style, const ACHAR* name, int number) {
    const AcDbObjectId id = appendEntity(in, new T());
    Opened<T> object(id, AcDb::kForWrite);
    object->setName(name);
    object->setNumber(number);
    object->setStyleId(style);
    object->setDrawBlockId(in.modelSpaceId());  // any id: only its absence in the clone matters
    return id;
  }

  template <class T>
  void copyKeepsFieldsAndJoinsTheStyle() {
    const AcDbObjectId style = addKeptStyle(db, u"Основной");
    const AcDbObjectId original = appendStyled<T>(db, style, u"Ось 1", 7);
    AcDbIdMapping map;
    ASSERT_EQ(db.deepCloneObjects(AcDbObjectIdArray({original}), db.modelSpaceId(), map), Acad::eOk);
    const AcDbObjectId copy = mapped(map, original);
    ASSERT_FALSE(copy.isNull());
    ASSERT_NE(copy, original);
    {
      Opened<T> clone(copy);
      Opened<T> source(original);
      EXPECT_EQ(clone->name(), source->name());
      EXPECT_EQ(clone->number(), 7);
      EXPECT_EQ(clone->styleId(), style);
      EXPECT_TRUE(clone->drawBlockId().isNull());
      EXPECT_EQ(source->drawBlockId(), db.modelSpaceId());
      EXPECT_EQ(clone->ownerId(), db.modelSpaceId());
    }
    EXPECT_EQ(usersOf(style), AcDbObjectIdArray({original, copy}));
  }

  template <class T>
  void wblockMapsTheStyle() {
    const AcDbObjectId style = addKeptStyle(db, u"Основной");
    const AcDbObjectId other = addKeptStyle(db, u"Другой");
    const AcDbObjectId first = appendStyled<T>(db, style, u"Первый", 1);
    const AcDbObjectId second = appendStyled<T>(db, style, u"Второй", 2);
    appendStyled<T>(db, other, u"Третий", 3);  // not written: its style stays behind
    AcDbDatabase* output = nullptr;
    ASSERT_EQ(db.wblock(output, AcDbObjectIdArray({first, second}), AcGePoint3d::kOrigin), Acad::eOk);
    std::unique_ptr<AcDbDatabase> target(output);

    AcDbDictionary* named = nullptr;
    ASSERT_EQ(target->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    AcDbObjectId stylesId;
    EXPECT_EQ(named->getAt(u"Стили", stylesId), Acad::eOk);
    named->close();
    AcDbObjectId styleCopy, otherCopy;
    {
      Opened<AcDbDictionary> styles(stylesId);
      EXPECT_EQ(styles->getAt(u"Основной", styleCopy), Acad::eOk);
      EXPECT_NE(styles->getAt(u"Другой", otherCopy), Acad::eOk);
    }
    ASSERT_FALSE(styleCopy.isNull());
    EXPECT_EQ(styleCopy.database(), target.get());
    const AcDbObjectIdArray users = usersOf(styleCopy);
    ASSERT_EQ(users.length(), 2);
    for (const AcDbObjectId& user : users) {
      EXPECT_EQ(user.database(), target.get());
      Opened<T> clone(user);
      EXPECT_EQ(clone->styleId(), styleCopy);
      EXPECT_TRUE(clone->drawBlockId().isNull());
      EXPECT_EQ(clone->ownerId(), target->modelSpaceId());
    }
    EXPECT_EQ(usersOf(style), AcDbObjectIdArray({first, second}));  // the source is unchanged
  }

  template <class T>
  void undoMovesBackBetweenStyleLists() {
    const AcDbObjectId first = addObject(db, new RvTestStyle());
    const AcDbObjectId second = addObject(db, new RvTestStyle());
    const AcDbObjectId id = appendStyled<T>(db, first, u"Ось", 1);
    EXPECT_EQ(usersOf(first), AcDbObjectIdArray({id}));
    {
      Opened<T> object(id, AcDb::kForWrite);
      object->setStyleId(second);
      EXPECT_TRUE(usersOf(first).isEmpty());
      EXPECT_EQ(usersOf(second), AcDbObjectIdArray({id}));
      ASSERT_EQ(object.object->cancel(), Acad::eOk);  // undo of the open
      object.object = nullptr;
    }
    {
      Opened<T> object(id);
      EXPECT_EQ(object->styleId(), first);
    }
    EXPECT_EQ(usersOf(first), AcDbObjectIdArray({id}));
    EXPECT_TRUE(usersOf(second).isEmpty());
    {
      Opened<T> object(id, AcDb::kForWrite);
      ASSERT_EQ(object->erase(), Acad::eOk);
    }
    EXPECT_TRUE(usersOf(first).isEmpty());
    {
      Opened<T> object(id, AcDb::kForWrite, true);
      ASSERT_EQ(object->erase(false), Acad::eOk);
    }
    EXPECT_EQ(usersOf(first), AcDbObjectIdArray({id}));
    {
      Opened<T> object(id, AcDb::kForWrite);
      object->setName(u"Новое имя");
      ASSERT_EQ(object.object->cancel(), Acad::eOk);  // an undo that leaves the style alone
      object.object = nullptr;
    }
    EXPECT_EQ(usersOf(first), AcDbObjectIdArray({id}));
  }
};

TEST_F(StyledCopy, CopyOfAnEntityKeepsItsFieldsAndJoinsTheStyle) { copyKeepsFieldsAndJoinsTheStyle<RvTestEntity>(); }

TEST_F(StyledCopy, CopyOfACurveKeepsItsFieldsAndJoinsTheStyle) { copyKeepsFieldsAndJoinsTheStyle<RvTestCurve>(); }

TEST_F(StyledCopy, WblockOfEntitiesTakesTheirStyleAlong) { wblockMapsTheStyle<RvTestEntity>(); }

TEST_F(StyledCopy, WblockOfCurvesTakesTheirStyleAlong) { wblockMapsTheStyle<RvTestCurve>(); }

TEST_F(StyledCopy, UndoOfAnEntityKeepsTheStyleListsTrue) { undoMovesBackBetweenStyleLists<RvTestEntity>(); }

TEST_F(StyledCopy, UndoOfACurveKeepsTheStyleListsTrue) { undoMovesBackBetweenStyleLists<RvTestCurve>(); }

TEST_F(StyledCopy, InsertedDrawingBringsTheStyleOfItsStyledEntities) {
  AcDbDatabase source;
  const AcDbObjectId style = addKeptStyle(source, u"Основной");
  const AcDbObjectId entity = appendStyled<RvTestEntity>(source, style, u"Ось", 4);
  {
    Opened<RvTestEntity> object(entity, AcDb::kForWrite);
    object->setDrawBlockId(AcDbObjectId());  // a block of its own is refused by the insert's check
  }
  AcDbObjectId blockId;
  ASSERT_EQ(db.insert(blockId, u"Вставка", &source), Acad::eOk);
  AcDbObjectIdArray inBlock;
  {
    Opened<AcDbBlockTableRecord> block(blockId);
    for (const AcDbObjectId& id : block->entityIds()) inBlock.append(id);
  }
  ASSERT_EQ(inBlock.length(), 1);
  Opened<RvTestEntity> copy(inBlock[0]);
  EXPECT_EQ(copy->number(), 4);
  const AcDbObjectId styleCopy = copy->styleId();
  ASSERT_FALSE(styleCopy.isNull());
  EXPECT_EQ(styleCopy.database(), &db);
  EXPECT_EQ(usersOf(styleCopy), AcDbObjectIdArray({inBlock[0]}));
  EXPECT_EQ(usersOf(style), AcDbObjectIdArray({entity}));
}

namespace {
// Inserts a drawing whose styled object has a draw block of its own: the copy comes without it.
template <class T>
void insertLeavesTheDrawBlockBehind(AcDbDatabase& db, const ACHAR* blockName) {
  AcDbDatabase source;
  const AcDbObjectId entity = appendEntity(source, new T());
  AcDbObjectId drawBlock;
  {
    Opened<T> object(entity, AcDb::kForWrite);
    object->setNumber(9);
    object->setHasProject(true);
    ASSERT_TRUE(object->createDrawBlock());
    drawBlock = object->drawBlockId();
  }
  ASSERT_FALSE(drawBlock.isNull());
  AcDbObjectId blockId;
  ASSERT_EQ(db.insert(blockId, blockName, &source), Acad::eOk);
  AcDbObjectIdArray inBlock;
  {
    Opened<AcDbBlockTableRecord> block(blockId);
    for (const AcDbObjectId& id : block->entityIds()) inBlock.append(id);
  }
  ASSERT_EQ(inBlock.length(), 1);
  Opened<T> copy(inBlock[0]);
  EXPECT_EQ(copy->number(), 9);
  EXPECT_TRUE(copy->hasProject());
  EXPECT_TRUE(copy->drawBlockId().isNull());
  Opened<T> original(entity);
  EXPECT_EQ(original->drawBlockId(), drawBlock);
}
}  // namespace

TEST_F(StyledCopy, InsertTakesStyledObjectsWithADrawBlockAndLeavesTheBlockBehind) {
  insertLeavesTheDrawBlockBehind<RvTestEntity>(db, u"Сущность");
  insertLeavesTheDrawBlockBehind<RvTestCurve>(db, u"Кривая");
}

TEST_F(StyledCopy, CopiedStyleStartsWithoutUsers) {
  const AcDbObjectId style = addKeptStyle(db, u"Основной");
  appendStyled<RvTestEntity>(db, style, u"Ось", 1);
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  auto* copies = new AcDbDictionary;
  AcDbObjectId copiesId;
  ASSERT_EQ(named->setAt(u"Копии", copies, copiesId), Acad::eOk);
  copies->close();
  named->close();
  AcDbIdMapping map;
  ASSERT_EQ(db.deepCloneObjects(AcDbObjectIdArray({style}), copiesId, map), Acad::eOk);
  const AcDbObjectId copy = mapped(map, style);
  ASSERT_FALSE(copy.isNull());
  EXPECT_TRUE(usersOf(copy).isEmpty());
  EXPECT_EQ(usersOf(style).length(), 1);
}

}  // namespace
