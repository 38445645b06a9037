// Property sets, their object-data storages and the object-data manager on a small drawing: numbering
// and names, copies, values keyed by GUID across renames, filing at every version with every field
// compared after a save and reload, damaged records, and linking, unlinking, copying and erasing
// objects with the erase reactor on and off, the 1005 extended data checked each time.
#include <new>
#include <string>

#include "../PresentationTestObjects.h"
#include "RvDbDataPropertySet.h"
#include "RvDbDataStorage.h"
#include "RvRsDataPropertyKinds.h"
#include "RvStObjectDataManager.h"
#include "RvStValue.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbidmap.h"
#include "rvdamage.h"
#include "rvdbEntities.h"
#include "rvstTree.h"


namespace {
using ODBytes = std::vector<Adesk::UInt8>;
constexpr const ACHAR* kOdApp = u"GENERAL_OBJECT_DATA";

// Builds the styles tree down to the object-data root of a drawing; the root's id.
AcDbObjectId addObjectDataRoot(AcDbDatabase& drawing) {
  AcDbDictionary* named = nullptr;
  EXPECT_EQ(drawing.getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
  auto* product = new AcDbDictionary();
  AcDbObjectId productId;
  named->setAt(u"VESTREL", product, productId);
  named->close();
  auto* styles = new RvDbTreeNode(u"Styles");
  AcDbObjectId stylesId;
  product->setAt(u"Styles", styles, stylesId);
  product->close();
  const AcDbObjectId general = styles->create(u"General");
  styles->close();
  Opened<RvDbTreeNode> generalNode(general, AcDb::kForWrite);
  return generalNode->create(u"General_Object_Data");
}

// A set under the root, with its storage.
AcDbObjectId addSet(AcDbDatabase& drawing, const AcDbObjectId& root, const CString& name, bool semantic = false) {
  auto* set = new RvDbDataPropertySet(semantic);
  set->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(drawing.addAcDbObject(id, set), Acad::eOk);
  {
    Opened<RvDbTreeNode> node(root, AcDb::kForWrite);
    node->setAt(name, id, true);
  }
  set->setOwnerId(root);
  set->createStorage();
  set->close();
  return id;
}

// Adds a definition to the set; its GUID text (empty when it was refused).
CString addProperty(const AcDbObjectId& setId, int kind, const CString& name) {
  Opened<RvDbDataPropertySet> set(setId, AcDb::kForWrite);
  const RvRsDataProperty* p = RvDbDataPropertySet::createProperty(kind, name, set.object);
  return p ? p->propertyGUIDString() : CString();
}

AcDbObjectId storageOf(const AcDbObjectId& setId) {
  Opened<RvDbDataPropertySet> set(setId);
  return set->storageId();
}

// The 1005 handles an object keeps under the object-data application.
int linkCount(const AcDbObjectId& object) {
  Opened<AcDbObject> opened(object, AcDb::kForRead, true);
  resbuf* chain = opened->xData(kOdApp);
  int count = 0;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) count += rb->restype == 1005;
  acutRelRb(chain);
  return count;
}

AcDbObjectIdArray referencesOf(const AcDbObjectId& setId) {
  Opened<RvDbDataPropertySet> set(setId);
  AcDbObjectIdArray ids;
  set->referenceEntityGetArray(ids);
  return ids;
}

bool storageHolds(const AcDbObjectId& setId, const AcDbObjectId& object) {
  Opened<RvDbDataStorage> storage(storageOf(setId));
  return storage->isObjectExist(object);
}

COleVariant i4(int value) { return COleVariant(static_cast<LONG>(value)); }

bool sameVariant(const COleVariant& a, const COleVariant& b) {
  if (a.vt != b.vt) return false;
  switch (a.vt) {
    case VT_EMPTY: return true;
    case VT_BSTR: return CString(a.bstrVal) == CString(b.bstrVal);
    case VT_R8:
    case VT_DATE: return a.dblVal == b.dblVal;
    case VT_I8: return a.llVal == b.llVal;
    case VT_I4:
    case VT_ERROR: return a.lVal == b.lVal;
    default: return a.iVal == b.iVal;
  }
}

class ObjectData : public PresentationTest {
protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    root = addObjectDataRoot(db);
    road = addSet(db, root, u"Дорога");
    width = addProperty(road, RvSt::kDataPropertyDouble, u"Ширина");
    lanes = addProperty(road, RvSt::kDataPropertyInteger, u"Полосы");
    paved = addProperty(road, RvSt::kDataPropertyBoolean, u"Покрытие");
    {
      Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
      set->atName(u"Полосы")->asInteger()->setDefaultValue(2);
      set->atName(u"Полосы")->asInteger()->setUseRange(true);
      set->atName(u"Полосы")->asInteger()->setRangeMaximum(8);
    }
    line = addLine();
  }
  void TearDown() override {
    RvStObjectDataManager::setObjectDataReactorActive(true);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  AcDbObjectId addLine() { return appendEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))); }
  RvStObjectDataManager& manager() { return *rvstObjectDataManager(); }

  AcDbObjectId root, road, line;
  CString width, lanes, paved;
};
}  // namespace

// ---- the set

TEST_F(ObjectData, NumbersAreNeverReused) {
  Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
  EXPECT_EQ(set->at(0)->number(), 1);
  EXPECT_EQ(set->at(1)->number(), 2);
  EXPECT_EQ(set->at(2)->number(), 3);
  set->removeAt(1);
  ASSERT_NE(RvDbDataPropertySet::createProperty(RvSt::kDataPropertyString, u"Имя", set.object), nullptr);
  EXPECT_EQ(set->atName(u"Имя")->number(), 4);
  EXPECT_EQ(set->numberByName(u"нет такого"), 0);
  EXPECT_EQ(set->atNumber(0), nullptr);
  set->removeAll();
  EXPECT_EQ(set->count(), 0);
  EXPECT_EQ(set->nextNumber(), 5);
}

TEST_F(ObjectData, NamesAreUniqueWithoutRegardToCase) {
  Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
  ASSERT_NE(RvDbDataPropertySet::createProperty(RvSt::kDataPropertyString, u"Depth", set.object), nullptr);
  ASSERT_NE(RvDbDataPropertySet::createProperty(RvSt::kDataPropertyString, u"Depth", set.object), nullptr);
  EXPECT_TRUE(set->isExistByName(u"Depth (1)"));
  EXPECT_EQ(set->nextName(u"Depth"), u"Depth (2)");
  EXPECT_EQ(set->nextName(u"depth"), u"depth (2)");
  EXPECT_EQ(set->nextName(u"Новое"), u"Новое");
  auto* twin = new RvRsDataPropertyString(u"ШИРИНА");
  EXPECT_FALSE(set->append(twin));
  EXPECT_EQ(twin->number(), -1);
  delete twin;
  // Renaming inside the set: another definition's name is refused, a change of case is taken.
  RvRsDataProperty* lanesDef = set->atName(u"Полосы");
  EXPECT_FALSE(lanesDef->setName(u"ширина"));
  EXPECT_TRUE(set->atName(u"Ширина")->setName(u"ШИРИНА"));
  EXPECT_EQ(set->atName(u"ширина")->name(), u"ШИРИНА");
}

TEST_F(ObjectData, MovingAndLookingUp) {
  Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
  EXPECT_FALSE(set->movePropertyUp(0));
  EXPECT_FALSE(set->movePropertyDown(2));
  EXPECT_TRUE(set->movePropertyDown(0));
  EXPECT_EQ(set->at(0)->name(), u"Полосы");
  EXPECT_TRUE(set->movePropertyUp(1));
  EXPECT_EQ(set->at(0)->name(), u"Ширина");
  CString guid;
  EXPECT_TRUE(set->getGuidByName(u"ширина", guid));
  EXPECT_EQ(guid, width);
  EXPECT_TRUE(set->getGuidByNumber(2, guid));
  EXPECT_EQ(guid, lanes);
  EXPECT_FALSE(set->getGuidByNumber(9, guid));
  CString lower = width;
  lower.MakeLower();
  EXPECT_TRUE(set->isExistByGuid(lower));
  EXPECT_FALSE(set->isExistByGuid(u"{00000000-0000-0000-0000-000000000000}"));
}

TEST_F(ObjectData, ExpressionNamesFollowTheRoleOfTheSet) {
  {
    Opened<RvDbDataPropertySet> set(road);
    EXPECT_EQ(set->atName(u"Ширина")->nameForExpression(), u"OD:Дорога:Ширина");
    EXPECT_EQ(set->atName(u"Ширина")->referenceCount(), 0);
  }
  const AcDbObjectId semantic = addSet(db, root, u"Семантика", true);
  ASSERT_FALSE(addProperty(semantic, RvSt::kDataPropertyDouble, u"Ширина").IsEmpty());
  Opened<RvDbDataPropertySet> set(semantic);
  EXPECT_EQ(set->atName(u"Ширина")->nameForExpression(), u"SD:Ширина");
  EXPECT_TRUE(set->isSemanticRegistry());
}

TEST_F(ObjectData, CopiesWithAndWithoutNewIdentity) {
  Opened<RvDbDataPropertySet> source(road);
  const RvDbDataPropertySet same(*source.object, 0);
  const RvDbDataPropertySet fresh(*source.object, 1);
  EXPECT_EQ(same.storageId(), source->storageId());
  EXPECT_TRUE(fresh.storageId().isNull());
  ASSERT_EQ(fresh.count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(same.at(i)->propertyGUIDString(), source->at(i)->propertyGUIDString());
    EXPECT_NE(fresh.at(i)->propertyGUIDString(), source->at(i)->propertyGUIDString());
    EXPECT_EQ(fresh.at(i)->name(), source->at(i)->name());
    EXPECT_EQ(fresh.at(i)->number(), source->at(i)->number());
    EXPECT_EQ(fresh.at(i)->propertySet(), &fresh);
  }
  EXPECT_EQ(fresh.nextNumber(), 4);
}

TEST_F(ObjectData, CreateStorageOnlyOnceAndOnlyInADrawing) {
  RvDbDataPropertySet loose;
  EXPECT_FALSE(loose.createStorage());
  Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
  const AcDbObjectId before = set->storageId();
  EXPECT_FALSE(before.isNull());
  EXPECT_FALSE(set->createStorage());
  EXPECT_EQ(set->storageId(), before);
}

TEST_F(ObjectData, ErasingTheSetErasesItsStorage) {
  const AcDbObjectId storage = storageOf(road);
  {
    Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
    ASSERT_EQ(set->erase(true), Acad::eOk);
  }
  EXPECT_TRUE(Opened<AcDbObject>(storage, AcDb::kForRead, true)->isErased());
  {
    Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite, true);
    ASSERT_EQ(set->erase(false), Acad::eOk);
  }
  EXPECT_FALSE(Opened<AcDbObject>(storage)->isErased());
}

// ---- the storage

TEST_F(ObjectData, AttachingGivesDefaultsOnce) {
  Opened<RvDbDataStorage> storage(storageOf(road), AcDb::kForWrite);
  EXPECT_TRUE(storage->appendObject(line));
  EXPECT_FALSE(storage->appendObject(line));
  COleVariant value;
  ASSERT_TRUE(storage->getValue(line, u"полосы", value));
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(value.lVal, 2);
  ASSERT_TRUE(storage->getValue(line, 3, value));
  EXPECT_EQ(value.vt, VT_I2);
  EXPECT_EQ(value.iVal, 0);
  ASSERT_TRUE(storage->getValueByGuid(line, width, value));
  EXPECT_EQ(value.vt, VT_R8);
  EXPECT_FALSE(storage->getValue(line, u"нет такого", value));
  EXPECT_FALSE(storage->getValue(addLine(), u"Полосы", value));
}

TEST_F(ObjectData, SetValueRespectsRangeAndNeverAddsKeys) {
  Opened<RvDbDataStorage> storage(storageOf(road), AcDb::kForWrite);
  ASSERT_TRUE(storage->appendObject(line));
  EXPECT_TRUE(storage->setValue(line, u"Полосы", i4(4)));
  EXPECT_FALSE(storage->setValue(line, u"Полосы", i4(9)));
  COleVariant value;
  ASSERT_TRUE(storage->getValue(line, u"Полосы", value));
  EXPECT_EQ(value.lVal, 4);
  EXPECT_FALSE(storage->setValue(line, u"Нет", i4(1)));
  EXPECT_FALSE(storage->setValue(addLine(), u"Полосы", i4(1)));
}

TEST_F(ObjectData, RemovingAnObjectDropsItsValuesAndItsReference) {
  {
    Opened<RvDbDataStorage> storage(storageOf(road), AcDb::kForWrite);
    ASSERT_TRUE(storage->appendObject(line));
  }
  EXPECT_EQ(referencesOf(road), AcDbObjectIdArray({line}));
  const AcDbObjectId other = addLine();
  Opened<RvDbDataStorage> storage(storageOf(road), AcDb::kForWrite);
  EXPECT_FALSE(storage->removeObject(other));
  EXPECT_TRUE(storage->removeObject(line));
  EXPECT_FALSE(storage->isObjectExist(line));
  storage.object->close();
  storage.object = nullptr;
  EXPECT_TRUE(referencesOf(road).isEmpty());
}

TEST_F(ObjectData, ValuesFollowDefinitionsByGuid) {
  {
    Opened<RvDbDataStorage> storage(storageOf(road), AcDb::kForWrite);
    ASSERT_TRUE(storage->appendObject(line));
    ASSERT_TRUE(storage->setValue(line, u"Ширина", COleVariant(3.75)));
  }
  {
    Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
    ASSERT_TRUE(set->atName(u"Ширина")->setName(u"Ширина проезжей части"));
    RvRsDataProperty* added = RvDbDataPropertySet::createProperty(RvSt::kDataPropertyString, u"Название", set.object);
    added->asString()->setDefaultValue(u"безымянная");
    set->removeAt(set->count() - 2);  // the yes/no property
    ASSERT_TRUE(set->updateStorage());
  }
  Opened<RvDbDataStorage> storage(storageOf(road));
  COleVariant value;
  ASSERT_TRUE(storage->getValue(line, u"Ширина проезжей части", value));
  EXPECT_EQ(value.dblVal, 3.75);
  ASSERT_TRUE(storage->getValue(line, u"Название", value));
  EXPECT_EQ(CString(value.bstrVal), u"безымянная");
  EXPECT_FALSE(storage->getValueByGuid(line, paved, value));
}

TEST_F(ObjectData, UpdateWithoutStorageFails) {
  RvDbDataPropertySet loose;
  EXPECT_FALSE(loose.updateStorage());
}

// ---- filing

namespace {
// Saves the drawing and reads it back into a new one.
std::unique_ptr<AcDbDatabase> reloaded(AcDbDatabase& drawing) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(drawing.writeToBuffer(bytes), Acad::eOk);
  auto back = std::make_unique<AcDbDatabase>(false, true);
  EXPECT_EQ(back->readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  return back;
}

AcDbObjectId sameHandle(AcDbDatabase& drawing, const AcDbObjectId& id) {
  AcDbObjectId found;
  EXPECT_EQ(drawing.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
  return found;
}
}  // namespace

TEST_F(ObjectData, SetsDefinitionsAndEveryValueTypeSurviveSaveAndReload) {
  {
    Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
    set->setDescription(u"Описание набора");
    RvRsDataProperty* link = RvDbDataPropertySet::createProperty(RvSt::kDataPropertyHyperlink, u"Ссылка", set.object);
    link->asHyperlink()->domenAppend(u"a|b", u"Подпись");
    link->setExportToIfc(true);
    set->atName(u"Ширина")->asDouble()->domenAppend(3.5, u"узкая");
  }
  const AcDbObjectId second = addLine();
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  ASSERT_TRUE(manager().objectAppendPropertySet(second, road));
  COleVariant date(45000.25, VT_DATE);
  COleVariant big;
  big.vt = VT_I8;
  big.llVal = 1234567890123LL;
  const COleVariant values[] = {COleVariant(short(1)),
                                i4(-7),
                                COleVariant(0.1 + 0.2),
                                COleVariant(u"текст;с|знаками"),
                                COleVariant(short(1), VT_BOOL),
                                date,
                                big,
                                COleVariant()};
  const CString names[] = {u"Покрытие", u"Полосы", u"Ширина", u"Ссылка"};
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(i);
    const CString& name = names[i % 4];
    {
      Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
      set->atName(u"Полосы")->asInteger()->setUseRange(false);
    }
    ASSERT_TRUE(manager().setValue(line, road, name, values[i], false));
    const std::unique_ptr<AcDbDatabase> back = reloaded(db);
    const AcDbObjectId backSet = sameHandle(*back, road);
    const AcDbObjectId backLine = sameHandle(*back, line);
    Opened<RvDbDataPropertySet> a(road), b(backSet);
    EXPECT_EQ(b->name(), a->name());
    EXPECT_EQ(b->description(), a->description());
    EXPECT_EQ(b->isSemanticRegistry(), a->isSemanticRegistry());
    EXPECT_EQ(b->nextNumber(), a->nextNumber());
    EXPECT_EQ(b->storageId().handle(), a->storageId().handle());
    ASSERT_EQ(b->count(), a->count());
    for (int k = 0; k < a->count(); ++k) {
      EXPECT_EQ(b->at(k)->propertyToString(), a->at(k)->propertyToString());
      EXPECT_EQ(b->at(k)->domenToString(), a->at(k)->domenToString());
      EXPECT_EQ(b->at(k)->propertyGUIDString(), a->at(k)->propertyGUIDString());
      EXPECT_EQ(b->at(k)->exportToIfc(), a->at(k)->exportToIfc());
      EXPECT_EQ(b->at(k)->visibility(), a->at(k)->visibility());
      EXPECT_EQ(b->at(k)->domenType(), a->at(k)->domenType());
      EXPECT_EQ(b->at(k)->propertySet(), b.object);
    }
    AcDbObjectIdArray refsA, refsB;
    a->referenceEntityGetArray(refsA);
    b->referenceEntityGetArray(refsB);
    ASSERT_EQ(refsB.length(), refsA.length());
    Opened<RvDbDataStorage> sa(a->storageId()), sb(b->storageId());
    AcDbObjectIdArray objectsA, objectsB;
    sa->getObjectArray(objectsA);
    sb->getObjectArray(objectsB);
    ASSERT_EQ(objectsB.length(), 2);
    for (int k = 0; k < objectsA.length(); ++k) {
      const AcDbObjectId counterpart = sameHandle(*back, objectsA[k]);
      EXPECT_TRUE(refsB.contains(counterpart));
      for (int p = 0; p < a->count(); ++p) {
        COleVariant va, vb;
        ASSERT_TRUE(sa->getValueByGuid(objectsA[k], a->at(p)->propertyGUIDString(), va));
        ASSERT_TRUE(sb->getValueByGuid(counterpart, a->at(p)->propertyGUIDString(), vb));
        EXPECT_TRUE(sameVariant(va, vb)) << va.vt << " " << vb.vt;
      }
    }
    COleVariant stored;
    ASSERT_TRUE(sb->getValue(backLine, name, stored));
    EXPECT_TRUE(sameVariant(stored, values[i])) << stored.vt;
    EXPECT_EQ(linkCount(backLine), 1);
  }
}

namespace {
// The bytes of a storage with one object, written by hand: base prefix, version, count, the object
// and its record with the older value form (type byte, then the payload for 2, 3, 5 and 8).
ODBytes handStorage(AcDbDatabase& drawing, const AcDbObjectId& object, Adesk::UInt32 baseVersion, Adesk::UInt32 version,
                    Adesk::UInt32 recordVersion) {
  RvDbDataStorage prefixSource;
  AcDbBinaryDwgFiler w(AcDb::kFileFiler, &drawing);
  prefixSource.RvDbStyleObject::dwgOutFields(&w);
  w.writeUInt32(baseVersion);
  w.writeUInt32(version);
  w.writeInt32(1);
  w.writeSoftPointerId(AcDbSoftPointerId(object));
  w.writeUInt32(recordVersion);
  w.writeInt32(5);
  w.writeString(u"{A}");
  w.writeUInt8(VT_I2);
  w.writeBool(true);
  w.writeString(u"{B}");
  w.writeUInt8(VT_I4);
  w.writeInt32(-3);
  w.writeString(u"{C}");
  w.writeUInt8(VT_R8);
  w.writeDouble(2.5);
  w.writeString(u"{D}");
  w.writeUInt8(VT_BSTR);
  w.writeString(u"строка");
  w.writeString(u"{E}");
  w.writeUInt8(VT_DATE);
  return ODBytes(w.data(), w.data() + w.size());
}
}  // namespace

TEST_F(ObjectData, OlderValueFormReadsAndNewerVersionsAreRefused) {
  RvDbDataStorage storage;
  ASSERT_EQ(fileIn(&storage, handStorage(db, line, 1, 1, 1), &db), Acad::eOk);
  COleVariant v;
  ASSERT_TRUE(storage.getValueByGuid(line, u"{A}", v));
  EXPECT_EQ(v.vt, VT_I2);
  EXPECT_EQ(v.iVal, 1);
  ASSERT_TRUE(storage.getValueByGuid(line, u"{B}", v));
  EXPECT_EQ(v.lVal, -3);
  ASSERT_TRUE(storage.getValueByGuid(line, u"{C}", v));
  EXPECT_EQ(v.dblVal, 2.5);
  ASSERT_TRUE(storage.getValueByGuid(line, u"{D}", v));
  EXPECT_EQ(CString(v.bstrVal), u"строка");
  ASSERT_TRUE(storage.getValueByGuid(line, u"{E}", v));
  EXPECT_EQ(v.vt, VT_EMPTY);
  struct Case {
    Adesk::UInt32 base, version, record;
  };
  for (const Case c : {Case{2, 1, 1}, Case{1, 2, 1}, Case{1, 1, 2}}) {
    RvDbDataStorage refused;
    EXPECT_EQ(fileIn(&refused, handStorage(db, line, c.base, c.version, c.record), &db), Acad::eMakeMeProxy);
    EXPECT_FALSE(refused.isObjectExist(line));
  }
  // A record of an object gone from the drawing is dropped.
  RvDbDataStorage orphan;
  ASSERT_EQ(fileIn(&orphan, handStorage(db, AcDbObjectId::kNull, 1, 1, 1), &db), Acad::eOk);
  AcDbObjectIdArray ids;
  orphan.getObjectArray(ids);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(ObjectData, PlainStorageBaseRefusesANewerVersion) {
  RvDbStorage base;
  const ODBytes valid = fileOut(&base, &db);
  RvDbStorage back;
  EXPECT_EQ(fileIn(&back, valid, &db), Acad::eOk);
  ODBytes newer = valid;
  AcDbBinaryDwgFiler w(AcDb::kFileFiler, &db);
  base.RvDbStyleObject::dwgOutFields(&w);
  w.writeUInt32(2);
  EXPECT_EQ(fileIn(&back, ODBytes(w.data(), w.data() + w.size()), &db), Acad::eMakeMeProxy);
}

TEST_F(ObjectData, SetRecordsOfANewerVersionOrUnknownKindAreRefused) {
  Opened<RvDbDataPropertySet> source(road);
  AcDbBinaryDwgFiler newer(AcDb::kFileFiler, &db);
  source->RvDbStyleObject::dwgOutFields(&newer);
  newer.writeUInt32(2);
  RvDbDataPropertySet set;
  EXPECT_EQ(fileIn(&set, ODBytes(newer.data(), newer.data() + newer.size()), &db), Acad::eMakeMeProxy);
  AcDbBinaryDwgFiler unknown(AcDb::kFileFiler, &db);
  source->RvDbStyleObject::dwgOutFields(&unknown);
  unknown.writeUInt32(1);
  unknown.writeInt32(1);
  unknown.writeUInt8(5);
  EXPECT_EQ(fileIn(&set, ODBytes(unknown.data(), unknown.data() + unknown.size()), &db),
            Acad::eDwgObjectImproperlyRead);
  AcDbBinaryDwgFiler empty(AcDb::kFileFiler, &db);
  source->RvDbStyleObject::dwgOutFields(&empty);
  empty.writeUInt32(0);
  RvDbDataPropertySet copy(*source.object, 0);
  EXPECT_EQ(fileIn(&copy, ODBytes(empty.data(), empty.data() + empty.size()), &db), Acad::eOk);
  EXPECT_EQ(copy.count(), 0);
}

TEST_F(ObjectData, ReadingDropsObjectsThatNoLongerNameTheSet) {
  const AcDbObjectId kept = addLine();
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  ASSERT_TRUE(manager().objectAppendPropertySet(kept, road));
  // The link goes without the manager, as when extended data are edited by hand.
  ASSERT_TRUE(rvstLabelRemoveConnection(kOdApp, line, road));
  const std::unique_ptr<AcDbDatabase> back = reloaded(db);
  // Objects filed after the set are read after it: connecting the loaded drawing checks them.
  acdbHostApplicationServices()->setWorkingDatabase(back.get());
  manager().createDataConnection();
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  EXPECT_EQ(referencesOf(sameHandle(*back, road)), AcDbObjectIdArray({sameHandle(*back, kept)}));
  // Read in place, with every object at hand, the check runs at once.
  {
    Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
    ASSERT_EQ(fileIn(set.object, fileOut(set.object, &db), &db), Acad::eOk);
  }
  EXPECT_EQ(referencesOf(road), AcDbObjectIdArray({kept}));
  // The semantic registry keeps its list as stored.
  const AcDbObjectId semantic = addSet(db, root, u"Семантика", true);
  {
    Opened<RvDbDataPropertySet> set(semantic, AcDb::kForWrite);
    set->referenceEntityAppend(line);
  }
  const std::unique_ptr<AcDbDatabase> again = reloaded(db);
  EXPECT_EQ(referencesOf(sameHandle(*again, semantic)).length(), 1);
}

TEST_F(ObjectData, DamagedSetAndStorageRecordsAreRefusedOrRead) {
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  ASSERT_TRUE(manager().setValue(line, road, u"Ширина", COleVariant(7.5), false));
  ODBytes setBytes, storageBytes;
  {
    Opened<RvDbDataPropertySet> set(road);
    setBytes = fileOut(set.object, &db);
    Opened<RvDbDataStorage> storage(set->storageId());
    storageBytes = fileOut(storage.object, &db);
  }
  const auto checkSet = [&](const std::string& damaged) {
    RvDbDataPropertySet set;
    const ODBytes bytes(damaged.begin(), damaged.end());
    if (fileIn(&set, bytes, &db) != Acad::eOk) EXPECT_EQ(set.count(), 0);
    else fileOut(&set, &db);
  };
  const auto checkStorage = [&](const std::string& damaged) {
    RvDbDataStorage storage;
    const ODBytes bytes(damaged.begin(), damaged.end());
    if (fileIn(&storage, bytes, &db) != Acad::eOk) EXPECT_FALSE(storage.isObjectExist(line));
    else fileOut(&storage, &db);
  };
  const std::string setText(setBytes.begin(), setBytes.end());
  const std::string storageText(storageBytes.begin(), storageBytes.end());
  rvdamage::forEachPrefix(setText, checkSet);
  rvdamage::forEachByteChange(setText, checkSet);
  rvdamage::forEachPrefix(storageText, checkStorage);
  rvdamage::forEachByteChange(storageText, checkStorage);
}

// ---- the manager

TEST_F(ObjectData, RootIsFoundUnderTheStylesTree) {
  EXPECT_EQ(manager().objectDataRoot(&db), root);
  AcDbDatabase bare;
  EXPECT_TRUE(manager().objectDataRoot(&bare).isNull());
  AcDbObjectIdArray sets;
  sets.append(line);
  manager().getAllPropertySetArray(sets, &bare);
  EXPECT_EQ(sets.length(), 1);
  const AcDbObjectId bridge = addSet(db, root, u"Мост");
  manager().getAllPropertySetArray(sets, &db);
  EXPECT_EQ(sets, AcDbObjectIdArray({road, bridge}));
  EXPECT_EQ(manager().propertySetIdByName(u"мост", &db), bridge);
  EXPECT_TRUE(manager().propertySetIdByName(u"Тоннель", &db).isNull());
}

TEST_F(ObjectData, ARootCachedForAClosedDrawingIsNotFoundForTheNextDrawingAtItsAddress) {
  alignas(AcDbDatabase) unsigned char place[sizeof(AcDbDatabase)];
  auto* first = new (place) AcDbDatabase();
  const AcDbObjectId firstRoot = addObjectDataRoot(*first);
  EXPECT_EQ(manager().objectDataRoot(first), firstRoot);
  first->~AcDbDatabase();
  auto* second = new (place) AcDbDatabase();
  EXPECT_TRUE(manager().objectDataRoot(second).isNull());
  const AcDbObjectId secondRoot = addObjectDataRoot(*second);
  EXPECT_EQ(manager().objectDataRoot(second), secondRoot);
  second->~AcDbDatabase();
}

TEST_F(ObjectData, LinkingTwiceKeepsOneLinkAndOneRecord) {
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  EXPECT_EQ(linkCount(line), 1);
  EXPECT_TRUE(storageHolds(road, line));
  EXPECT_EQ(referencesOf(road), AcDbObjectIdArray({line}));
  EXPECT_TRUE(manager().objectIsPropertySetExist(line, road));
  AcDbObjectIdArray sets;
  manager().objectGetPropertySetArray(line, sets);
  EXPECT_EQ(sets, AcDbObjectIdArray({road}));
  EXPECT_FALSE(manager().objectAppendPropertySet(AcDbObjectId::kNull, road));
}

TEST_F(ObjectData, UnlinkingRemovesTheLinkAndTheValues) {
  const AcDbObjectId bridge = addSet(db, root, u"Мост");
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  EXPECT_FALSE(manager().objectRemovePropertySet(line, bridge));
  EXPECT_EQ(linkCount(line), 1);
  EXPECT_TRUE(manager().objectRemovePropertySet(line, road));
  EXPECT_EQ(linkCount(line), 0);
  EXPECT_FALSE(storageHolds(road, line));
  EXPECT_TRUE(referencesOf(road).isEmpty());
  EXPECT_FALSE(manager().objectIsPropertySetExist(line, road));
}

TEST_F(ObjectData, ValuesThroughTheManager) {
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  EXPECT_TRUE(manager().setValue(line, road, u"Полосы", i4(6), true));
  EXPECT_FALSE(manager().setValue(line, road, u"Полосы", i4(60), false));
  COleVariant value;
  ASSERT_TRUE(manager().getValue(line, road, 2, value));
  EXPECT_EQ(value.lVal, 6);
  ASSERT_TRUE(manager().getValue(line, road, u"Покрытие", value));
  EXPECT_EQ(value.vt, VT_I2);
  ASSERT_TRUE(manager().getValueForCaption(line, road, u"Покрытие", value));
  EXPECT_EQ(CString(value.bstrVal), u"Нет");
  ASSERT_TRUE(manager().setValue(line, road, u"Покрытие", COleVariant(short(1)), false));
  ASSERT_TRUE(manager().getValueForCaption(line, road, u"Покрытие", value));
  EXPECT_EQ(CString(value.bstrVal), u"Да");
  ASSERT_TRUE(manager().getValueForCaption(line, road, u"Полосы", value));
  EXPECT_EQ(value.lVal, 6);
  EXPECT_EQ(manager().propertyType(road, u"Покрытие"), 0);
  EXPECT_EQ(manager().propertyType(road, u"нет"), -1);
  EXPECT_EQ(manager().propertyType(line, u"Покрытие"), -1);
  CString guid;
  EXPECT_TRUE(manager().convertValueNameToGuid(road, u"Ширина", guid));
  EXPECT_EQ(guid, width);
  EXPECT_FALSE(manager().getValue(addLine(), road, u"Полосы", value));
}

TEST_F(ObjectData, ClearingWritesDefaultsOnlyForLinkedObjects) {
  const AcDbObjectId other = addLine();
  EXPECT_FALSE(manager().objectClearDataPropertySet(other, road));
  EXPECT_FALSE(storageHolds(road, other));
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  ASSERT_TRUE(manager().setValue(line, road, u"Полосы", i4(5), false));
  EXPECT_TRUE(manager().objectClearDataPropertySet(line, road));
  COleVariant value;
  ASSERT_TRUE(manager().getValue(line, road, u"Полосы", value));
  EXPECT_EQ(value.lVal, 2);
}

TEST_F(ObjectData, CopyingOneValueOrAll) {
  const AcDbObjectId target = addLine();
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  ASSERT_TRUE(manager().objectAppendPropertySet(target, road));
  ASSERT_TRUE(manager().setValue(line, road, u"Полосы", i4(3), false));
  ASSERT_TRUE(manager().setValue(line, road, u"Ширина", COleVariant(7.0), false));
  EXPECT_TRUE(manager().copyValue(line, target, road, u"Полосы", false));
  COleVariant value;
  ASSERT_TRUE(manager().getValue(target, road, u"Ширина", value));
  EXPECT_EQ(value.dblVal, 0.0);
  EXPECT_TRUE(manager().copyValue(line, target, road, CString(), true));
  ASSERT_TRUE(manager().getValue(target, road, u"Ширина", value));
  EXPECT_EQ(value.dblVal, 7.0);
  ASSERT_TRUE(manager().getValue(target, road, u"Полосы", value));
  EXPECT_EQ(value.lVal, 3);
  // A source without values is passed over; a target without a record refuses.
  EXPECT_TRUE(manager().copyValue(addLine(), target, road, CString(), false));
  EXPECT_FALSE(manager().copyValue(line, addLine(), road, CString(), false));
}

TEST_F(ObjectData, FieldValueObjects) {
  RvStValue* value = nullptr;
  EXPECT_FALSE(manager().getPropertyRvStValue(u"OD:Дорога", value));
  EXPECT_FALSE(manager().getPropertyRvStValue(u"Дорога:Ширина", value));
  EXPECT_FALSE(manager().getPropertyRvStValue(u"OD:Мост:Ширина", value));
  ASSERT_TRUE(manager().getPropertyRvStValue(u"OD:дорога:Ширина", value));
  const std::unique_ptr<RvStValue> made(value);
  EXPECT_EQ(made->valueType(), RvSt::kValueDouble);
  EXPECT_EQ(made->name(), u"OD:Дорога:Ширина");
}

namespace {
// Copies a drawing's entity in place and lets the manager repair the copy, as the module's database
// reactor does for every appended object.
class FixOnAppend : public AcDbDatabaseReactor {
public:
  void objectAppended(const AcDbDatabase*, const AcDbObject* object) override {
    rvstObjectDataManager()->fixValues(object);
  }
};
}  // namespace

TEST_F(ObjectData, ErasingWithTheReactorOnAndOff) {
  for (bool active : {true, false}) {
    SCOPED_TRACE(active);
    const AcDbObjectId object = addLine();
    ASSERT_TRUE(manager().objectAppendPropertySet(object, road));
    RvStObjectDataManager::setObjectDataReactorActive(active);
    ASSERT_TRUE(rvdbEraseObject(object));
    RvStObjectDataManager::setObjectDataReactorActive(true);
    EXPECT_EQ(storageHolds(road, object), !active);
    EXPECT_EQ(referencesOf(road).contains(object), !active);
    // The extended data stay on the erased object.
    EXPECT_EQ(linkCount(object), 1);
  }
}

TEST_F(ObjectData, CopiesOfLinkedObjectsGetTheirOwnRecords) {
  FixOnAppend fixer;
  db.addReactor(&fixer);
  const AcDbObjectId bridge = addSet(db, root, u"Мост");
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  ASSERT_TRUE(manager().objectAppendPropertySet(line, bridge));
  AcDbIdMapping map;
  ASSERT_EQ(db.deepCloneObjects(AcDbObjectIdArray({line}), db.modelSpaceId(), map), Acad::eOk);
  db.removeReactor(&fixer);
  AcDbIdPair pair(line, AcDbObjectId(), false);
  ASSERT_TRUE(map.compute(pair));
  const AcDbObjectId copy = pair.value();
  ASSERT_FALSE(copy.isNull());
  EXPECT_EQ(linkCount(copy), 2);
  EXPECT_TRUE(storageHolds(road, copy));
  EXPECT_TRUE(storageHolds(bridge, copy));
  EXPECT_EQ(referencesOf(road), AcDbObjectIdArray({line, copy}));
  // The copy carries the reactor: erasing it removes its records and leaves the original's.
  ASSERT_TRUE(rvdbEraseObject(copy));
  EXPECT_FALSE(storageHolds(road, copy));
  EXPECT_FALSE(storageHolds(bridge, copy));
  EXPECT_TRUE(storageHolds(road, line));
  EXPECT_EQ(referencesOf(road), AcDbObjectIdArray({line}));
}

TEST_F(ObjectData, ConnectingALoadedDrawingAttachesTheReactor) {
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  const std::unique_ptr<AcDbDatabase> back = reloaded(db);
  acdbHostApplicationServices()->setWorkingDatabase(back.get());
  manager().createDataConnection();
  const AcDbObjectId backLine = sameHandle(*back, line);
  const AcDbObjectId backRoad = sameHandle(*back, road);
  EXPECT_TRUE(storageHolds(backRoad, backLine));
  ASSERT_TRUE(rvdbEraseObject(backLine));
  EXPECT_FALSE(storageHolds(backRoad, backLine));
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

// A set refuses a null source and an object of another class, and takes itself as success without a
// copy: each leaves the set unmodified, with its storage and the objects it holds.
TEST_F(ObjectData, ACopyFromNothingAnotherClassOrItselfChangesNothing) {
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  const AcDbObjectId storage = storageOf(road);
  AcDbLine other;
  {
    Opened<RvDbDataPropertySet> set(road, AcDb::kForWrite);
    const int count = set->count();
    EXPECT_EQ(set->copyFrom(nullptr), Acad::eNullObjectPointer);
    EXPECT_EQ(set->copyFrom(&other), Acad::eNotThatKindOfClass);
    EXPECT_EQ(set->copyFrom(set.object), Acad::eOk);
    EXPECT_FALSE(set->isModified());
    EXPECT_EQ(set->storageId(), storage);
    EXPECT_EQ(set->count(), count);
  }
  EXPECT_FALSE(Opened<AcDbObject>(storage, AcDb::kForRead, true)->isErased());
  EXPECT_TRUE(storageHolds(road, line));
}

TEST_F(ObjectData, ACopiedSetStartsWithAnEmptyStorageOfItsOwn) {
  ASSERT_TRUE(manager().objectAppendPropertySet(line, road));
  const AcDbObjectId copyId = addSet(db, root, u"Копия");
  const AcDbObjectId oldStorage = storageOf(copyId);
  const AcDbObjectId sourceStorage = storageOf(road);
  {
    Opened<RvDbDataPropertySet> source(road);
    Opened<RvDbDataPropertySet> copy(copyId, AcDb::kForWrite);
    ASSERT_EQ(copy->copyFrom(source.object), Acad::eOk);
    ASSERT_EQ(copy->count(), 3);
    EXPECT_EQ(copy->at(0)->propertyGUIDString(), width);
    EXPECT_EQ(copy->at(0)->propertySet(), copy.object);
    EXPECT_FALSE(copy->storageId().isNull());
    EXPECT_NE(copy->storageId(), oldStorage);
    EXPECT_NE(copy->storageId(), sourceStorage);
  }
  EXPECT_TRUE(Opened<AcDbObject>(oldStorage, AcDb::kForRead, true)->isErased());
  EXPECT_TRUE(storageHolds(road, line));
  EXPECT_FALSE(storageHolds(copyId, line));
  // After a deep clone the clone's storage is replaced by an empty one.
  AcDbObjectId cloned;
  {
    Opened<RvDbDataPropertySet> copy(copyId, AcDb::kForWrite);
    cloned = copy->storageId();
    EXPECT_TRUE(copy->cleanupAfterDeepClone());
    EXPECT_NE(copy->storageId(), cloned);
    EXPECT_FALSE(copy->storageId().isNull());
  }
  EXPECT_TRUE(Opened<AcDbObject>(cloned, AcDb::kForRead, true)->isErased());
}
