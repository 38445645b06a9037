// Deep clone and wblock clone: clones put into their owners, ids translated through the mapping, what
// is named by hard pointer carried into another drawing, records matched by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dbapserv.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbidmap.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "rvdbtest.h"

namespace {

// An object that names another by hard pointer (as an object names its style) and one by soft pointer.
class RvTestLinked : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvTestLinked);
  Adesk::Int32 number = 0;
  AcDbHardPointerId hard;
  AcDbSoftPointerId soft;
  // Because it is not filed, a clone starts at 0 and counts only the translations done on itself.
  int translations = 0;  // id-translation reads seen (not filed)

  // The base class writes first and then the three fields in a fixed order. dwgInFields must read
  // them in the same order, since the filer stores no names to match by.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeInt32(number);
    f->writeHardPointerId(hard);
    f->writeSoftPointerId(soft);
    // The separate writes are not checked one by one; the filer's status reports a failure in any
    // of them.
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    f->readInt32(&number);
    f->readHardPointerId(&hard);
    f->readSoftPointerId(&soft);
    // Cloning reads the object again through a filer of this type to exchange its ids. Counting
    // those reads lets a test prove that a clone was translated exactly once.
    if (f->filerType() == AcDb::kIdXlateFiler) ++translations;
    return f->filerStatus();
  }
};
// clang-format off
ACRX_DXF_DEFINE_MEMBERS(RvTestLinked, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, RVTESTLINKED,
                        RvTest|Product Desc: test)
// clang-format on

// The dictionary of that key below the named-object dictionary, made when missing.
AcDbObjectId dictionaryOf(AcDbDatabase& db, const ACHAR* key) {
  // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
  // function that returns an id.
  AcDbDictionary* named = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  // Either branch fills id: getAt with the entry found, or setAt with the id of the new
  // dictionary.
  if (named->getAt(key, id) != Acad::eOk) {
    auto* made = new AcDbDictionary;
    EXPECT_EQ(named->setAt(key, made, id), Acad::eOk);
    // setAt leaves the new dictionary open, so it has to be closed before others can open it.
    made->close();
  }
  named->close();
  return id;
}

// Puts a new RvTestLinked under the key and returns its id. The two ids it names are null unless
// given, and both dictionary and object are closed on return, so that a following clone can open
// them.
AcDbObjectId addLinked(const AcDbObjectId& dictionary, const ACHAR* key, int number, AcDbObjectId hard = {},
                       AcDbObjectId soft = {}) {
  AcDbDictionary* owner = nullptr;
  EXPECT_EQ(acdbOpenObject(owner, dictionary, AcDb::kForWrite), Acad::eOk);
  auto* linked = new RvTestLinked;
  linked->number = number;
  linked->hard = hard;
  linked->soft = soft;
  AcDbObjectId id;
  EXPECT_EQ(owner->setAt(key, linked, id), Acad::eOk);
  linked->close();
  owner->close();
  return id;
}

AcDbObjectId valueOf(const AcDbIdMapping& map, const AcDbObjectId& key) {
  // Only the key matters here; compute() looks it up and fills in the rest of the pair. A key that
  // is not in the map gives a null id.
  AcDbIdPair pair(key, AcDbObjectId(), false);
  return map.compute(pair) ? pair.value() : AcDbObjectId();
}

AcDbObjectId entryOf(const AcDbObjectId& dictionary, const ACHAR* key) {
  AcDbDictionary* owner = nullptr;
  // A null id cannot be opened and gives a null id back, so calls can be nested: looking below a
  // missing dictionary ends in null instead of a crash.
  if (acdbOpenObject(owner, dictionary, AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectId id;
  // The status is not needed, as a missing key shows as an id that is still null.
  owner->getAt(key, id);
  owner->close();
  return id;
}

// Registers the test class before each test that uses this fixture. The class hierarchy is built
// again after rxInit(), because a class must be in it before casts and opens can recognise its
// objects.
struct Cloning : ::testing::Test {
  void SetUp() override {
    RvTestLinked::rxInit();
    acrxBuildClassHierarchy();
  }
};

TEST(IdMapping, PairsAreEnteredReplacedFoundAndWalkedInOrder) {
  AcDbDatabase db;
  // Any three different ids will do as keys and values; the tables of a new drawing supply them
  // without adding objects.
  const AcDbObjectId a = db.layerTableId(), b = db.linetypeTableId(), c = db.textStyleTableId();
  AcDbIdMapping map(AcDb::kDcWblock, AcDb::kDrcReplace);
  EXPECT_EQ(map.deepCloneContext(), AcDb::kDcWblock);
  EXPECT_EQ(map.duplicateRecordCloning(), AcDb::kDrcReplace);
  // A pair without a key could never be found again, so it is refused.
  EXPECT_EQ(map.assign(AcDbIdPair(AcDbObjectId(), a, true)), Acad::eNullObjectId);
  ASSERT_EQ(map.assign(AcDbIdPair(a, b, true, true)), Acad::eOk);
  ASSERT_EQ(map.assign(AcDbIdPair(b, c, false)), Acad::eOk);
  ASSERT_EQ(map.assign(AcDbIdPair(a, c, true, false)), Acad::eOk);  // replaces, keeps its place
  AcDbIdPair found(a, AcDbObjectId(), false);
  ASSERT_TRUE(map.compute(found));
  // The second assignment for a replaced the whole pair: the value went from b to c and the
  // primary flag from true to false.
  EXPECT_EQ(found.value(), c);
  EXPECT_TRUE(found.isCloned());
  EXPECT_FALSE(found.isPrimary());
  AcDbIdPair missing(c, AcDbObjectId(), false);
  // c was entered only as a value, and values are not searched.
  EXPECT_FALSE(map.compute(missing));
  std::vector<AcDbObjectId> keys;
  AcDbIdMappingIter it(map);
  for (it.start(); !it.done(); it.next()) {
    AcDbIdPair pair;
    ASSERT_TRUE(it.getMap(pair));
    keys.push_back(pair.key());
  }
  // a still comes first although it was assigned last, since replacing a pair does not move it to
  // the end.
  EXPECT_EQ(keys, (std::vector<AcDbObjectId>{a, b}));
  EXPECT_TRUE(map.del(a));
  // Deleting reports whether the key was there, so the second try says false; only b is left.
  EXPECT_FALSE(map.del(a));
  EXPECT_EQ(map.length(), 1);
  AcDbDatabase* dest = nullptr;
  // The destination is set by a clone operation, and this map has been through none.
  EXPECT_EQ(map.destDb(dest), Acad::eNoDatabase);
}

TEST_F(Cloning, DeepCloneCopiesIntoTheOwnerAndKeepsIdsOfObjectsNotCloned) {
  AcDbDatabase db;
  const AcDbObjectId line = rvdbtest::appendToModelSpace(db, new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(4, 6, 0)));
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(line);
  // The map starts empty and is filled by the call; it is the way to learn the id of the clone.
  ASSERT_EQ(db.deepCloneObjects(ids, db.modelSpaceId(), map), Acad::eOk);
  AcDbIdPair pair(line, AcDbObjectId(), false);
  ASSERT_TRUE(map.compute(pair));
  EXPECT_TRUE(pair.isCloned());
  // Primary marks an object that the caller listed itself.
  EXPECT_TRUE(pair.isPrimary());
  ASSERT_NE(pair.value(), line);
  AcDbObjectPointer<AcDbLine> original(line, AcDb::kForRead), copy(pair.value(), AcDb::kForRead);
  ASSERT_EQ(copy.openStatus(), Acad::eOk);
  EXPECT_EQ(copy->startPoint(), original->startPoint());
  EXPECT_EQ(copy->endPoint(), original->endPoint());
  // The layer was not cloned, so the clone's layer id has no pair to follow and stays as it was.
  EXPECT_EQ(copy->layerId(), original->layerId());
  EXPECT_EQ(copy->ownerId(), db.modelSpaceId());
  AcDbDatabase* dest = nullptr;
  EXPECT_EQ(map.destDb(dest), Acad::eOk);
  EXPECT_EQ(dest, &db);
}

TEST_F(Cloning, IdsBetweenObjectsClonedTogetherFollowTheClones) {
  AcDbDatabase db;
  const AcDbObjectId styles = dictionaryOf(db, u"Стили");
  const AcDbObjectId copies = dictionaryOf(db, u"Копии");
  const AcDbObjectId style = addLinked(styles, u"Основной", 1);
  // Names the style both ways, hard and soft, so one object shows how each kind of pointer is
  // translated.
  const AcDbObjectId user = addLinked(styles, u"Пользователь", 2, style, style);
  const AcDbObjectId alone = addLinked(styles, u"Один", 3, style);
  AcDbIdMapping map;
  AcDbObjectIdArray together;
  together.append(style);
  together.append(user);
  // The last argument defers the translation of ids. The clones exist and are in the map after
  // this call, but their ids may still name the sources.
  ASSERT_EQ(db.deepCloneObjects(together, copies, map, true), Acad::eOk);  // translated by the next call
  AcDbObjectIdArray single;
  single.append(alone);
  // Using the same map finishes what was deferred and also lets this clone find the style's copy
  // made by the call before.
  ASSERT_EQ(db.deepCloneObjects(single, copies, map), Acad::eOk);
  const AcDbObjectId styleCopy = entryOf(copies, u"Основной");
  ASSERT_FALSE(styleCopy.isNull());
  EXPECT_EQ(valueOf(map, style), styleCopy);
  AcDbObjectPointer<RvTestLinked> userCopy(entryOf(copies, u"Пользователь"), AcDb::kForRead);
  ASSERT_EQ(userCopy.openStatus(), Acad::eOk);
  EXPECT_EQ(userCopy->number, 2);
  EXPECT_EQ(AcDbObjectId(userCopy->hard), styleCopy);
  EXPECT_EQ(AcDbObjectId(userCopy->soft), styleCopy);
  // One translation, not two: the deferred clone is translated when the second call ends and not
  // again.
  EXPECT_EQ(userCopy->translations, 1);
  AcDbObjectPointer<RvTestLinked> aloneCopy(entryOf(copies, u"Один"), AcDb::kForRead);
  ASSERT_EQ(aloneCopy.openStatus(), Acad::eOk);
  EXPECT_EQ(AcDbObjectId(aloneCopy->hard), styleCopy);  // the style was cloned in the same mapping
  AcDbObjectPointer<RvTestLinked> userItself(user, AcDb::kForRead);
  EXPECT_EQ(AcDbObjectId(userItself->hard), style);  // the source is unchanged
}

TEST_F(Cloning, DeepCloneRefusesAnOwnerOfAnotherDrawing) {
  AcDbDatabase db, other;
  const AcDbObjectId line = rvdbtest::appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(line);
  // A deep clone stays inside one drawing, so an owner from another database is refused.
  EXPECT_EQ(db.deepCloneObjects(ids, other.modelSpaceId(), map), Acad::eWrongDatabase);
  // The refusal comes before anything is entered, which leaves the map as empty as it was.
  EXPECT_EQ(map.length(), 0);
}

TEST_F(Cloning, WblockCarriesHardPointersAndRecordsAndDropsSoftOnes) {
  AcDbDatabase source, target;
  const AcDbObjectId style = addLinked(dictionaryOf(source, u"Стили"), u"Основной", 7);
  const AcDbObjectId stranger = addLinked(dictionaryOf(source, u"Прочее"), u"Чужой", 8);
  // Only this object is handed to the clone call below. It reaches the style by its hard pointer
  // and the stranger by its soft one, so what arrives in the target shows which pointers are
  // followed.
  const AcDbObjectId user = addLinked(dictionaryOf(source, u"Связи"), u"Пользователь", 9, style, stranger);
  AcDbObjectId roads;
  {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(source.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord;
    record->setName(u"Дороги");
    ASSERT_EQ(layers->add(roads, record), Acad::eOk);
    record->close();
    layers->close();
  }
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
  // The layer is set while the line is still outside the drawing; its id already belongs to the
  // source, where the line is then appended.
  line->setLayer(roads);
  const AcDbObjectId lineId = rvdbtest::appendToModelSpace(source, line);

  AcDbIdMapping map;
  AcDbObjectIdArray objects;
  objects.append(user);
  ASSERT_EQ(source.wblockCloneObjects(objects, dictionaryOf(target, u"Связи"), map, AcDb::kDrcIgnore), Acad::eOk);
  AcDbObjectIdArray entities;
  entities.append(lineId);
  // The entities get a map of their own, so the line and its layer are translated without help
  // from the pairs of the first call.
  AcDbIdMapping entityMap;
  ASSERT_EQ(source.wblockCloneObjects(entities, target.modelSpaceId(), entityMap, AcDb::kDrcIgnore), Acad::eOk);

  // Read with entryOf and not dictionaryOf, because dictionaryOf would make a missing dictionary
  // and hide that it had not been carried over. The style must sit under the same two keys as in
  // the source.
  const AcDbObjectId styleCopy = entryOf(entryOf(target.namedObjectsDictionaryId(), u"Стили"), u"Основной");
  ASSERT_FALSE(styleCopy.isNull());
  EXPECT_EQ(styleCopy.database(), &target);
  EXPECT_TRUE(entryOf(target.namedObjectsDictionaryId(), u"Прочее").isNull());  // soft: not carried
  AcDbObjectPointer<RvTestLinked> userCopy(entryOf(dictionaryOf(target, u"Связи"), u"Пользователь"), AcDb::kForRead);
  ASSERT_EQ(userCopy.openStatus(), Acad::eOk);
  EXPECT_EQ(userCopy->number, 9);
  EXPECT_EQ(AcDbObjectId(userCopy->hard), styleCopy);
  // The soft pointer becomes null: the source's id would be meaningless in the target drawing.
  EXPECT_TRUE(AcDbObjectId(userCopy->soft).isNull());
  AcDbObjectPointer<RvTestLinked> styleObject(styleCopy, AcDb::kForRead);
  EXPECT_EQ(styleObject->number, 7);

  AcDbObjectPointer<AcDbLine> lineCopy(valueOf(entityMap, lineId), AcDb::kForRead);
  ASSERT_EQ(lineCopy.openStatus(), Acad::eOk);
  EXPECT_EQ(lineCopy->endPoint(), AcGePoint3d(3, 4, 0));
  // The layer came along because the line names it. It is checked by name, as its id in the target
  // is a new one.
  AcDbObjectPointer<AcDbLayerTableRecord> layer(lineCopy->layerId(), AcDb::kForRead);
  ASSERT_EQ(layer.openStatus(), Acad::eOk);
  EXPECT_EQ(std::u16string(layer->getName()), u"Дороги");
  EXPECT_EQ(lineCopy->layerId().database(), &target);
  EXPECT_EQ(lineCopy->ownerId(), target.modelSpaceId());
}

TEST_F(Cloning, WblockUsesAnExistingEntryOfTheSameKey) {
  AcDbDatabase source, target;
  const AcDbObjectId style = addLinked(dictionaryOf(source, u"Стили"), u"Основной", 1);
  const AcDbObjectId user = addLinked(dictionaryOf(source, u"Связи"), u"Пользователь", 2, style);
  // The target already has this entry, with number 5 against the source's 1, so the number tells
  // which object was used.
  const AcDbObjectId present = addLinked(dictionaryOf(target, u"Стили"), u"Основной", 5);
  AcDbIdMapping map;
  AcDbObjectIdArray objects;
  objects.append(user);
  ASSERT_EQ(source.wblockCloneObjects(objects, dictionaryOf(target, u"Связи"), map, AcDb::kDrcIgnore), Acad::eOk);
  AcDbObjectPointer<RvTestLinked> userCopy(entryOf(dictionaryOf(target, u"Связи"), u"Пользователь"), AcDb::kForRead);
  ASSERT_EQ(userCopy.openStatus(), Acad::eOk);
  // With kDrcIgnore the existing entry wins, and the clone's hard pointer is turned to it.
  EXPECT_EQ(AcDbObjectId(userCopy->hard), present);
  AcDbObjectPointer<RvTestLinked> kept(present, AcDb::kForRead);
  // The entry was not overwritten by the source's 1 either.
  EXPECT_EQ(kept->number, 5);
}

TEST_F(Cloning, WblockMakesANewDrawingOfTheEntities) {
  AcDbDatabase source;
  const AcDbObjectId line =
      rvdbtest::appendToModelSpace(source, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0)));
  AcDbObjectIdArray ids;
  ids.append(line);
  AcDbDatabase* output = nullptr;
  ASSERT_EQ(source.wblock(output, ids, AcGePoint3d::kOrigin), Acad::eOk);
  ASSERT_NE(output, nullptr);
  // wblock hands a new database over to the caller, so it is owned here and deleted when the test
  // ends.
  std::unique_ptr<AcDbDatabase> owned(output);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, output->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  space->newIterator(it);
  int count = 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(it->getEntity(entity, AcDb::kForRead), Acad::eOk);
    // cast() gives null for another class, so this also proves that the copy is still a line.
    auto* copy = AcDbLine::cast(entity);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->endPoint(), AcGePoint3d(0, 5, 0));
    entity->close();
    ++count;
  }
  // The iterator was made for the caller, who has to delete it.
  delete it;
  space->close();
  EXPECT_EQ(count, 1);
}


// An entity of model space with an extension dictionary holding one object under "ДАННЫЕ".
AcDbObjectId lineWithExtensionData(AcDbDatabase& db, int number) {
  // The helpers from here on build and inspect objects that own others, to check that a clone gets
  // its own copies down the whole chain: entity, extension dictionary, entry.
  const AcDbObjectId id = rvdbtest::appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbObject* line = nullptr;
  EXPECT_EQ(acdbOpenObject(line, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(line->createExtensionDictionary(), Acad::eOk);
  const AcDbObjectId dictionary = line->extensionDictionary();
  // Closed before the entry is added, since addLinked opens the dictionary for itself by id.
  line->close();
  addLinked(dictionary, u"ДАННЫЕ", number);
  return id;
}

// Gives the id of the object's extension dictionary, or null when the object cannot be opened or
// has none.
AcDbObjectId extensionOf(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return {};
  const AcDbObjectId dictionary = object->extensionDictionary();
  object->close();
  return dictionary;
}

AcDbObjectId ownerOf(const AcDbObjectId& id) {
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return {};
  const AcDbObjectId owner = object->ownerId();
  object->close();
  return owner;
}

int numberOf(const AcDbObjectId& id) {
  AcDbObjectPointer<RvTestLinked> linked(id, AcDb::kForRead);
  // An id that does not open as RvTestLinked gives -1, a value none of the tests store, so a wrong
  // entry cannot pass for a good one.
  return linked.openStatus() == Acad::eOk ? linked->number : -1;
}

// The clone's extension dictionary is its own, owned by the clone, with a clone of the source's entry.
void expectOwnExtension(const AcDbObjectId& source, const AcDbObjectId& clone, int number) {
  // Source and clone may lie in different drawings; each id is opened through its own database, so
  // the same check serves deep clone, wblock and insert.
  const AcDbObjectId sourceDictionary = extensionOf(source);
  const AcDbObjectId dictionary = extensionOf(clone);
  ASSERT_FALSE(dictionary.isNull());
  EXPECT_NE(dictionary, sourceDictionary);
  // A dictionary that was copied but still owned by the source would fail here, even though its id
  // is new.
  EXPECT_EQ(ownerOf(dictionary), clone);
  const AcDbObjectId entry = entryOf(dictionary, u"ДАННЫЕ");
  ASSERT_FALSE(entry.isNull());
  // Having the right number is not enough: the entry must be another object than the source's, or
  // both entities would share it.
  EXPECT_NE(entry, entryOf(sourceDictionary, u"ДАННЫЕ"));
  EXPECT_EQ(ownerOf(entry), dictionary);
  EXPECT_EQ(numberOf(entry), number);
  // Matters after a clone into another drawing, where the entry must have moved there with its
  // owner.
  EXPECT_EQ(entry.database(), clone.database());
}

}  // namespace

TEST_F(Cloning, DeepCloneTakesAlongWhatTheObjectOwns) {
  AcDbDatabase db;
  const AcDbObjectId line = lineWithExtensionData(db, 17);
  AcDbIdMapping map;
  // Only the line is listed; the dictionary and its entry have to follow because the line owns
  // them.
  ASSERT_EQ(db.deepCloneObjects(AcDbObjectIdArray({line}), db.modelSpaceId(), map), Acad::eOk);
  const AcDbObjectId clone = valueOf(map, line);
  ASSERT_FALSE(clone.isNull());
  expectOwnExtension(line, clone, 17);
  // The source keeps its own.
  EXPECT_EQ(ownerOf(extensionOf(line)), line);
  EXPECT_EQ(numberOf(entryOf(extensionOf(line), u"ДАННЫЕ")), 17);
}

TEST_F(Cloning, DeepCloneOfABlockReferenceClonesItsAttributes) {
  AcDbDatabase db;
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* sign = new AcDbBlockTableRecord;
  sign->setName(u"ЗНАК");
  AcDbObjectId signId;
  ASSERT_EQ(table->add(signId, sign), Acad::eOk);
  sign->close();
  table->close();
  auto* reference = new AcDbBlockReference(AcGePoint3d(1, 2, 0), signId);
  const AcDbObjectId id = rvdbtest::appendToModelSpace(db, reference);
  AcDbBlockReference* opened = nullptr;
  // The reference is opened again for write, because appending an attribute changes the reference,
  // which becomes the owner.
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId attribute;
  auto* pending = new AcDbAttribute(AcGePoint3d(1, 2, 0), u"ПК 12", u"ПИКЕТ");
  ASSERT_EQ(opened->appendAttribute(attribute, pending), Acad::eOk);
  pending->close();
  opened->close();
  AcDbIdMapping map;
  ASSERT_EQ(db.deepCloneObjects(AcDbObjectIdArray({id}), db.modelSpaceId(), map), Acad::eOk);
  const AcDbObjectId clone = valueOf(map, id);
  ASSERT_EQ(acdbOpenObject(opened, clone, AcDb::kForRead), Acad::eOk);
  // The iterator belongs to the caller. The ids are gathered while the reference is open, and the
  // attribute is opened by id after it is closed.
  std::unique_ptr<AcDbObjectIterator> it(opened->attributeIterator());
  std::vector<AcDbObjectId> attributes;
  for (it->start(); !it->done(); it->step()) attributes.push_back(it->objectId());
  opened->close();
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_NE(attributes[0], attribute);
  // The copied attribute must hang on the new reference, not on the one it was copied from.
  EXPECT_EQ(ownerOf(attributes[0]), clone);
  AcDbAttribute* copied = nullptr;
  ASSERT_EQ(acdbOpenObject(copied, attributes[0], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(std::u16string(copied->textStringConst()), u"ПК 12");
  EXPECT_EQ(std::u16string(copied->tagConst()), u"ПИКЕТ");
  copied->close();
}

TEST_F(Cloning, WblockAndInsertTakeAlongWhatTheEntitiesOwn) {
  AcDbDatabase source;
  const AcDbObjectId line = lineWithExtensionData(source, 23);
  AcDbDatabase target;
  AcDbIdMapping map;
  // First way into another drawing: the line itself is cloned into the target's model space, and
  // the map tells its new id.
  ASSERT_EQ(source.wblockCloneObjects(AcDbObjectIdArray({line}), target.modelSpaceId(), map, AcDb::kDrcIgnore),
            Acad::eOk);
  expectOwnExtension(line, valueOf(map, line), 23);

  AcDbDatabase into;
  AcDbObjectId block;
  // Second way: the whole model space of the source becomes a block definition here. There is no
  // map to ask, so the clone is taken from the block's entity list, which must hold exactly one
  // entity.
  ASSERT_EQ(into.insert(block, u"С ДАННЫМИ", &source), Acad::eOk);
  AcDbBlockTableRecord* record = nullptr;
  ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForRead), Acad::eOk);
  const auto ids = record->entityIds();
  record->close();
  ASSERT_EQ(ids.size(), 1u);
  expectOwnExtension(line, ids[0], 23);
}

TEST_F(Cloning, WblockKeepsTheBasePointThroughSaveAndReload) {
  AcDbDatabase source;
  const AcDbObjectId line =
      rvdbtest::appendToModelSpace(source, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 5, 0)));
  AcDbDatabase* output = nullptr;
  // Three different coordinates, one of them negative and one with a fraction, so swapped or
  // rounded values would show.
  const AcGePoint3d base(12.5, -3, 7);
  ASSERT_EQ(source.wblock(output, AcDbObjectIdArray({line}), base), Acad::eOk);
  std::unique_ptr<AcDbDatabase> owned(output);
  EXPECT_EQ(output->insbase(), base);
  // The base point belongs to the new drawing; the source keeps its own at the origin.
  EXPECT_EQ(source.insbase(), AcGePoint3d::kOrigin);
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(output->writeToBuffer(bytes), Acad::eOk);
  // Made without default contents, as the read below supplies them.
  AcDbDatabase reloaded(false, true);
  ASSERT_EQ(reloaded.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  EXPECT_EQ(reloaded.insbase(), base);
}

namespace {}  // namespace

namespace {
// Records the copy notices of the object it watches: the copy's geometry, whether the copy was in a
// drawing yet, and (through the reactor it puts on the copy) the copy's goodbye.
struct RvTestCopyWatcher : AcDbObjectReactor {
  int copies = 0;
  // Starts as true, the opposite of what the test expects, so the check cannot pass when no notice
  // came.
  bool copyWasInADrawing = true;
  AcGePoint3d copyStart;
  // Kept to compare addresses only. After goodbye the object is gone, so this pointer must not be
  // followed.
  const AcDbObject* lastCopy = nullptr;
  int goodbyes = 0;
  const AcDbObject* lastGoodbye = nullptr;

  void copied(const AcDbObject*, const AcDbObject* newObj) override {
    ++copies;
    lastCopy = newObj;
    // An object gets its id when it is added to a database, so a null id means the copy is not in
    // the drawing yet.
    copyWasInADrawing = !newObj->objectId().isNull();
    // Taken during the notice itself, to prove that the geometry was already copied when reactors
    // were told.
    if (const auto* line = AcDbLine::cast(newObj)) copyStart = line->startPoint();
    // From here the watcher hears of the copy's own end. It must be removed again from a copy that
    // outlives the watcher.
    newObj->addReactor(this);
  }
  void goodbye(const AcDbObject* dbObj) override {
    // The watcher sits on the source too, whose goodbye must not be counted as the copy's.
    if (dbObj != lastCopy) return;
    ++goodbyes;
    lastGoodbye = dbObj;
  }
};

// Deep clones one object through its database into the owner; the status of the clone.
Acad::ErrorStatus rvTestCloneOne(AcDbDatabase& db, const AcDbObjectId& source, const AcDbObjectId& owner) {
  // The map is dropped on return, so this suits tests that need only the status.
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(source);
  return db.deepCloneObjects(ids, owner, map);
}
}  // namespace

TEST_F(Cloning, TheSourcesReactorsHearOfTheCopyBeforeItIsAppended) {
  AcDbDatabase db;
  const AcDbObjectId line = rvdbtest::appendToModelSpace(db, new AcDbLine(AcGePoint3d(3, 4, 0), AcGePoint3d(7, 1, 0)));
  RvTestCopyWatcher watcher;
  {
    // The inner block closes the source before the clone starts; the reactor stays attached after
    // closing.
    AcDbObjectPointer<AcDbLine> source(line, AcDb::kForRead);
    source->addReactor(&watcher);
  }
  AcDbIdMapping map;
  AcDbObjectIdArray ids;
  ids.append(line);
  ASSERT_EQ(db.deepCloneObjects(ids, db.modelSpaceId(), map), Acad::eOk);
  EXPECT_EQ(watcher.copies, 1);
  EXPECT_FALSE(watcher.copyWasInADrawing);
  EXPECT_EQ(watcher.copyStart, AcGePoint3d(3, 4, 0));
  EXPECT_EQ(watcher.goodbyes, 0);  // the copy lives on in the drawing
  AcDbIdPair pair(line, AcDbObjectId(), false);
  ASSERT_TRUE(map.compute(pair));
  AcDbObjectPointer<AcDbLine> copy(pair.value(), AcDb::kForRead);
  ASSERT_EQ(copy.openStatus(), Acad::eOk);
  // Same address, so the object was appended as announced and not copied once more.
  EXPECT_EQ(copy.object(), watcher.lastCopy);  // the object announced is the one appended
  // The watcher is declared after the database and is destroyed before it. A reactor left on the
  // copy or the source would be called on a dead watcher when the database deletes its objects.
  copy->removeReactor(&watcher);
  AcDbObjectPointer<AcDbLine> source(line, AcDb::kForRead);
  source->removeReactor(&watcher);
}

// An entity cannot go into the layer table: the copy announced is deleted, and says goodbye first.
TEST_F(Cloning, ACopyWhoseAppendFailsSaysGoodbyeAfterItsNotice) {
  AcDbDatabase db;
  const AcDbObjectId line = rvdbtest::appendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
  RvTestCopyWatcher watcher;
  {
    AcDbObjectPointer<AcDbLine> source(line, AcDb::kForRead);
    source->addReactor(&watcher);
  }
  // The append fails only after the copy was made and announced, which is why one notice is still
  // expected.
  EXPECT_EQ(rvTestCloneOne(db, line, db.layerTableId()), Acad::eWrongObjectType);
  EXPECT_EQ(watcher.copies, 1);
  EXPECT_EQ(watcher.goodbyes, 1);
  // The goodbye came from the very copy that was announced, so the failed clone was deleted and
  // not left behind.
  EXPECT_EQ(watcher.lastGoodbye, watcher.lastCopy);
  AcDbObjectPointer<AcDbLine> source(line, AcDb::kForRead);
  // Only the source still needs this; the copy is gone, and its reactor list with it.
  source->removeReactor(&watcher);
}
