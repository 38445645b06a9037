// Replacing an object in the database: handOverTo gives its place to a new object, swapIdWith exchanges
// the places of two objects; whatever refers to the ids then reaches the object now in the place, also
// after a save and reopen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "acutads.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "rvdbaudit.h"
#include "rvdbundo.h"
#include "rvtext.h"

namespace hand_over_swap_test {

// An xrecord whose data is one text, put in a dictionary under a name.
AcDbObjectId addNamedText(const AcDbObjectId& dictId, const ACHAR* key, const ACHAR* text) {
  AcDbDictionary* dict = nullptr;
  EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbXrecord();
  resbuf* data = acutBuildList(AcDb::kDxfText, text, 0);
  record->setFromRbChain(*data);
  acutRelRb(data);
  AcDbObjectId id;
  EXPECT_EQ(dict->setAt(key, record, id), Acad::eOk);
  record->close();
  dict->close();
  return id;
}

// The text of such an xrecord.
std::u16string textOf(const AcDbObjectId& id) {
  AcDbXrecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return u"?";
  resbuf* chain = nullptr;
  record->rbChain(&chain);
  record->close();
  const std::u16string text = chain && chain->restype == AcDb::kDxfText ? chain->resval.rstring : u"?";
  acutRelRb(chain);
  return text;
}

// The object a referring xrecord's hard pointer (its only group) names.
AcDbObjectId referenceOf(const AcDbObjectId& referring) {
  AcDbXrecord* record = nullptr;
  if (acdbOpenObject(record, referring, AcDb::kForRead) != Acad::eOk) return {};
  resbuf* chain = nullptr;
  record->rbChain(&chain);
  record->close();
  AcDbObjectId id;
  if (chain && chain->restype == AcDb::kDxfHardPointerId) acdbGetObjectId(id, chain->resval.rlname);
  acutRelRb(chain);
  return id;
}

AcDbObjectId addDictionary(AcDbDatabase& db, const ACHAR* key) {
  AcDbDictionary* nod = nullptr;
  EXPECT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* dict = new AcDbDictionary();
  AcDbObjectId id;
  EXPECT_EQ(nod->setAt(key, dict, id), Acad::eOk);
  dict->close();
  nod->close();
  return id;
}

// What opening the drawing found, for failure messages.
std::string reportOf(const AcDbDatabase& db) {
  std::string text;
  for (const std::u16string& line : rvdbOpenReport(&db).lines()) text += rv::toUtf8(line) + "\n";
  return text;
}

std::unique_ptr<AcDbDatabase> saveAndReopen(const AcDbDatabase& db) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  auto back = std::make_unique<AcDbDatabase>(false, true);
  EXPECT_EQ(back->readFromBuffer(bytes.data(), bytes.size()), Acad::eOk) << reportOf(*back);
  return back;
}

AcDbObjectId idOfHandle(AcDbDatabase& db, const AcDbHandle& handle) {
  AcDbObjectId id;
  EXPECT_EQ(db.getAcDbObjectId(id, false, handle), Acad::eOk);
  return id;
}

// Styles "old" (in node D1) and "new" (in node D2), and a record in the NOD that refers to "old".
struct SwapDrawing : ::testing::Test {
  AcDbDatabase db;
  AcDbObjectId first, second, oldId, newId, referring;
  void SetUp() override {
    first = addDictionary(db, u"D1");
    second = addDictionary(db, u"D2");
    oldId = addNamedText(first, u"style", u"old");
    newId = addNamedText(second, u"style", u"new");
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord();
    ads_name name;
    acdbGetAdsName(name, oldId);
    resbuf* data = acutBuildList(AcDb::kDxfHardPointerId, name, 0);
    record->setFromRbChain(*data);
    acutRelRb(data);
    ASSERT_EQ(nod->setAt(u"user", record, referring), Acad::eOk);
    record->close();
    nod->close();
  }
};

TEST_F(SwapDrawing, ReferencesToAnIdReachTheObjectNowInItsPlace) {
  const AcDbHandle oldHandle = oldId.handle(), newHandle = newId.handle();
  AcDbObject* oldStyle = nullptr;
  ASSERT_EQ(acdbOpenObject(oldStyle, oldId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(oldStyle->swapIdWith(newId), Acad::eOk);
  // The object opened for write now has the other id and handle, and the other owner.
  EXPECT_EQ(oldStyle->objectId(), newId);
  EXPECT_EQ(oldStyle->handle(), newHandle);
  EXPECT_EQ(oldStyle->ownerId(), second);
  ASSERT_EQ(oldStyle->close(), Acad::eOk);
  EXPECT_EQ(textOf(oldId), u"new");
  EXPECT_EQ(textOf(newId), u"old");
  AcDbObject* moved = nullptr;
  ASSERT_EQ(acdbOpenObject(moved, oldId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(moved->ownerId(), first);
  EXPECT_EQ(moved->handle(), oldHandle);
  moved->close();
  // The reference and the owners' entries keep their ids: they now reach the swapped objects.
  EXPECT_EQ(referenceOf(referring), oldId);
  EXPECT_EQ(textOf(referenceOf(referring)), u"new");

  // Saved and reopened, every reference stays on its object.
  std::unique_ptr<AcDbDatabase> back = saveAndReopen(db);
  const AcDbObjectId backOld = idOfHandle(*back, oldHandle), backNew = idOfHandle(*back, newHandle);
  EXPECT_EQ(textOf(backOld), u"new");
  EXPECT_EQ(textOf(backNew), u"old");
  EXPECT_EQ(textOf(referenceOf(idOfHandle(*back, referring.handle()))), u"new");
  for (const auto& [dictHandle, expected] : {std::pair{first.handle(), u"new"}, std::pair{second.handle(), u"old"}}) {
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, idOfHandle(*back, dictHandle), AcDb::kForRead), Acad::eOk);
    AcDbObjectId entry;
    ASSERT_EQ(dict->getAt(u"style", entry), Acad::eOk);
    dict->close();
    EXPECT_EQ(textOf(entry), expected);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, entry, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(obj->ownerId().handle(), dictHandle);
    obj->close();
  }
}

TEST_F(SwapDrawing, ExtensionDictionariesAndExtendedDataStayUnlessAsked) {
  ASSERT_TRUE(acdbRegApp(u"RVTEST", &db));
  AcDbObject* oldStyle = nullptr;
  ASSERT_EQ(acdbOpenObject(oldStyle, oldId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(oldStyle->createExtensionDictionary(), Acad::eOk);
  const AcDbObjectId dict = oldStyle->extensionDictionary();
  resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, u"RVTEST", AcDb::kDxfXdInteger16, 5, 0);
  ASSERT_EQ(oldStyle->setXData(xdata), Acad::eOk);
  acutRelRb(xdata);
  ASSERT_EQ(oldStyle->swapIdWith(newId), Acad::eOk);
  EXPECT_EQ(oldStyle->extensionDictionary(), dict);
  resbuf* kept = oldStyle->xData(u"RVTEST");
  EXPECT_NE(kept, nullptr);
  acutRelRb(kept);
  oldStyle->close();
  // The dictionary's owner follows its object to the new id.
  AcDbObject* d = nullptr;
  ASSERT_EQ(acdbOpenObject(d, dict, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(d->ownerId(), newId);
  d->close();
  // Swapped back with both flags, the dictionary and the data go to the other object.
  AcDbObject* again = nullptr;
  ASSERT_EQ(acdbOpenObject(again, newId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(again->swapIdWith(oldId, true, true), Acad::eOk);
  EXPECT_TRUE(again->extensionDictionary().isNull());
  EXPECT_EQ(again->xData(u"RVTEST"), nullptr);
  again->close();
  AcDbObject* other = nullptr;
  ASSERT_EQ(acdbOpenObject(other, newId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(other->extensionDictionary(), dict);
  EXPECT_EQ(textOf(newId), u"new");
  other->close();
}

// Undo sees an exchange as a change of the write open: cancelling the open or undoing it gives both
// objects their ids, handles and owners back (two exchanges in one open too); without undo recording
// the exchange stays.
TEST_F(SwapDrawing, UndoOfTheWriteOpenGivesTheIdsBack) {
  const AcDbObjectId third = addNamedText(second, u"third", u"third");
  const struct {
    const char* name;
    bool recording;
    bool twoSwaps;
    Acad::ErrorStatus (*end)(AcDbObject*);
  } cases[] = {
      {"cancel", true, false, [](AcDbObject* o) { return o->cancel(); }},
      {"undo", true, false, [](AcDbObject* o) { return rvdbUndoWriteOpen(o); }},
      {"undo of two exchanges", true, true, [](AcDbObject* o) { return rvdbUndoWriteOpen(o); }},
      {"cancel without recording", false, false, [](AcDbObject* o) { return o->cancel(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db.disableUndoRecording(!c.recording);
    AcDbObject* oldStyle = nullptr;
    ASSERT_EQ(acdbOpenObject(oldStyle, oldId, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(oldStyle->swapIdWith(newId), Acad::eOk);
    if (c.twoSwaps) { ASSERT_EQ(oldStyle->swapIdWith(third), Acad::eOk); }
    ASSERT_EQ(c.end(oldStyle), Acad::eOk);
    const bool back = c.recording;
    EXPECT_EQ(textOf(oldId), back ? u"old" : u"new");
    EXPECT_EQ(textOf(newId), back ? u"new" : u"old");
    EXPECT_EQ(textOf(third), u"third");
    EXPECT_EQ(textOf(referenceOf(referring)), back ? u"old" : u"new");
    AcDbObject* reopened = nullptr;
    ASSERT_EQ(acdbOpenObject(reopened, oldId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(reopened->ownerId(), first);
    EXPECT_EQ(reopened->objectId(), oldId);
    reopened->close();
    if (back) continue;
    // Put the objects back for the next case.
    ASSERT_EQ(acdbOpenObject(reopened, oldId, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(reopened->swapIdWith(newId), Acad::eOk);
    reopened->close();
    ASSERT_EQ(textOf(oldId), u"old");
  }
  db.disableUndoRecording(false);
}

TEST_F(SwapDrawing, RefusedSwapsChangeNothing) {
  AcDbDatabase otherDb;
  const AcDbObjectId foreign = addNamedText(addDictionary(otherDb, u"X"), u"style", u"foreign");
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, oldId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(obj->swapIdWith(newId), Acad::eNotOpenForWrite);
  ASSERT_EQ(obj->upgradeOpen(), Acad::eOk);
  EXPECT_EQ(obj->swapIdWith(foreign), Acad::eWrongDatabase);
  EXPECT_EQ(obj->swapIdWith(AcDbObjectId::kNull), Acad::eNullObjectId);
  EXPECT_EQ(obj->swapIdWith(oldId), Acad::eInvalidInput);
  obj->close();
  EXPECT_EQ(textOf(oldId), u"old");
  AcDbXrecord loose;
  EXPECT_EQ(loose.swapIdWith(newId), Acad::eNotInDatabase);
}

TEST(HandOverTo, TheNewObjectTakesIdHandleDataAndDictionary) {
  AcDbDatabase db;
  ASSERT_TRUE(acdbRegApp(u"RVTEST", &db));
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
  space->close();
  const AcDbHandle handle = line->handle();
  ASSERT_EQ(line->createExtensionDictionary(), Acad::eOk);
  const AcDbObjectId dict = line->extensionDictionary();
  addNamedText(dict, u"note", u"kept");
  resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, u"RVTEST", AcDb::kDxfXdAsciiString, u"данные", 0);
  ASSERT_EQ(line->setXData(xdata), Acad::eOk);
  acutRelRb(xdata);

  auto* circle = new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2.0);
  // A layer and a line type of the drawing: the drawing's audit would report an entity without them.
  circle->setDatabaseDefaults(&db);
  ASSERT_EQ(line->handOverTo(circle), Acad::eObjectToBeDeleted);
  // The old object is left outside the database without the data it handed over.
  EXPECT_FALSE(line->isDatabaseResident());
  EXPECT_TRUE(line->objectId().isNull());
  EXPECT_EQ(line->xData(), nullptr);
  EXPECT_TRUE(line->extensionDictionary().isNull());
  delete line;
  EXPECT_EQ(circle->objectId(), id);
  EXPECT_EQ(circle->handle(), handle);
  EXPECT_EQ(circle->ownerId(), db.modelSpaceId());
  EXPECT_TRUE(circle->isWriteEnabled());
  EXPECT_EQ(circle->extensionDictionary(), dict);
  resbuf* moved = circle->xData(u"RVTEST");
  ASSERT_NE(moved, nullptr);
  ASSERT_NE(moved->rbnext, nullptr);
  EXPECT_EQ(std::u16string(moved->rbnext->resval.rstring), u"данные");
  acutRelRb(moved);
  ASSERT_EQ(circle->close(), Acad::eOk);

  std::unique_ptr<AcDbDatabase> back = saveAndReopen(db);
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, idOfHandle(*back, handle), AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(ent->isKindOf(AcDbCircle::desc()));
  EXPECT_EQ(ent->extensionDictionary().handle(), dict.handle());
  resbuf* reread = ent->xData(u"RVTEST");
  EXPECT_NE(reread, nullptr);
  acutRelRb(reread);
  ent->close();
  AcDbDictionary* backDict = nullptr;
  ASSERT_EQ(acdbOpenObject(backDict, idOfHandle(*back, dict.handle()), AcDb::kForRead), Acad::eOk);
  AcDbObjectId note;
  EXPECT_EQ(backDict->getAt(u"note", note), Acad::eOk);
  backDict->close();
  EXPECT_EQ(textOf(note), u"kept");
}

TEST(HandOverTo, WithoutKeepingTheNewObjectStartsBareAndTheDictionaryGoes) {
  AcDbDatabase db;
  ASSERT_TRUE(acdbRegApp(u"RVTEST", &db));
  const AcDbObjectId node = addDictionary(db, u"N");
  const AcDbObjectId id = addNamedText(node, u"x", u"old");
  AcDbObject* old = nullptr;
  ASSERT_EQ(acdbOpenObject(old, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(old->createExtensionDictionary(), Acad::eOk);
  const AcDbObjectId dict = old->extensionDictionary();
  resbuf* xdata = acutBuildList(AcDb::kDxfRegAppName, u"RVTEST", AcDb::kDxfXdInteger16, 1, 0);
  old->setXData(xdata);
  acutRelRb(xdata);
  auto* fresh = new AcDbXrecord();
  ASSERT_EQ(old->handOverTo(fresh, false, false), Acad::eObjectToBeDeleted);
  delete old;
  EXPECT_EQ(fresh->xData(), nullptr);
  EXPECT_TRUE(fresh->extensionDictionary().isNull());
  EXPECT_EQ(fresh->ownerId(), node);
  fresh->close();
  EXPECT_TRUE(dict.isErased());
}

TEST(HandOverTo, RefusalsChangeNothing) {
  AcDbDatabase db;
  const AcDbObjectId node = addDictionary(db, u"N");
  const AcDbObjectId id = addNamedText(node, u"x", u"old");
  const AcDbObjectId other = addNamedText(node, u"y", u"other");
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
  AcDbXrecord fresh;
  EXPECT_EQ(obj->handOverTo(&fresh), Acad::eNotOpenForWrite);
  ASSERT_EQ(obj->upgradeOpen(), Acad::eOk);
  EXPECT_EQ(obj->handOverTo(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(obj->handOverTo(obj), Acad::eInvalidInput);
  AcDbObject* resident = nullptr;
  ASSERT_EQ(acdbOpenObject(resident, other, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(obj->handOverTo(resident), Acad::eAlreadyInDb);
  resident->close();
  obj->close();
  EXPECT_EQ(textOf(id), u"old");
  AcDbXrecord loose;
  EXPECT_EQ(loose.handOverTo(&fresh), Acad::eNotInDatabase);
}

}  // namespace hand_over_swap_test
