#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acutads.h"
#include "dbdict.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"
#include "rvdbundo.h"

namespace {
// A fresh drawing with one xrecord in the named-object dictionary.
struct Drawing : ::testing::Test {
  AcDbDatabase db;
  AcDbObjectId xrecId;
  void SetUp() override {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* x = new AcDbXrecord;
    ASSERT_EQ(nod->setAt(u"TEST", x, xrecId), Acad::eOk);
    EXPECT_TRUE(x->isWriteEnabled());
    x->close();
    nod->close();
  }
};

struct Recorder : AcDbObjectReactor {
  std::vector<std::string> events;
  void modified(const AcDbObject*) override { events.push_back("modified"); }
  void erased(const AcDbObject*, Adesk::Boolean e) override { events.push_back(e ? "erased" : "unerased"); }
  void openedForModify(const AcDbObject*) override { events.push_back("openedForModify"); }
  void objectClosed(const AcDbObjectId) override { events.push_back("closed"); }
};

// An xrecord that counts the modifications of the objects it watches.
struct Watcher : AcDbXrecord {
  static inline int count = 0;
  void modified(const AcDbObject*) override { ++count; }
};

struct DbRecorder : AcDbDatabaseReactor {
  std::vector<std::string> events;
  void objectAppended(const AcDbDatabase*, const AcDbObject*) override { events.push_back("appended"); }
  void objectModified(const AcDbDatabase*, const AcDbObject*) override { events.push_back("modified"); }
  void objectErased(const AcDbDatabase*, const AcDbObject*, Adesk::Boolean e) override {
    events.push_back(e ? "erased" : "unerased");
  }
  void objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) override { events.push_back("openedForModify"); }
};
}  // namespace

TEST_F(Drawing, OpenModesFollowTheHostRules) {
  struct Case {
    AcDb::OpenMode first;
    AcDb::OpenMode second;
    Acad::ErrorStatus expected;
  } cases[] = {
      {AcDb::kForRead, AcDb::kForRead, Acad::eOk},
      {AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenForRead},
      {AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenForWrite},
      {AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenForWrite},
      {AcDb::kForWrite, AcDb::kForNotify, Acad::eOk},
      {AcDb::kForRead, AcDb::kForNotify, Acad::eOk},
  };
  for (const Case& c : cases) {
    AcDbObject* a = nullptr;
    ASSERT_EQ(acdbOpenObject(a, xrecId, c.first), Acad::eOk);
    AcDbObject* b = nullptr;
    EXPECT_EQ(acdbOpenObject(b, xrecId, c.second), c.expected) << c.first << " then " << c.second;
    if (b) {
      EXPECT_EQ(b, a);
      b->close();
      // The first open is still in force.
      EXPECT_EQ(a->isWriteEnabled(), c.first == AcDb::kForWrite) << c.first << " then " << c.second;
      EXPECT_TRUE(a->isReadEnabled());
    } else {
      EXPECT_EQ(b, nullptr);
    }
    a->close();
    EXPECT_EQ(db.numberOfOpenObjects(), 0);
  }
}

TEST_F(Drawing, NullIdAndWrongClass) {
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  AcDbDictionary* dict = nullptr;
  EXPECT_EQ(acdbOpenObject(dict, xrecId, AcDb::kForRead), Acad::eNotThatKindOfClass);
  EXPECT_EQ(dict, nullptr);
  // The failed typed open leaves the object closed.
  AcDbXrecord* x = nullptr;
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  x->close();
  AcDbEntity* ent = nullptr;
  EXPECT_EQ(acdbOpenAcDbEntity(ent, xrecId, AcDb::kForRead), Acad::eNotThatKindOfClass);
}

TEST_F(Drawing, UpgradeAndDowngrade) {
  AcDbObject* a = nullptr;
  ASSERT_EQ(acdbOpenObject(a, xrecId, AcDb::kForRead), Acad::eOk);
  AcDbObject* b = nullptr;
  ASSERT_EQ(acdbOpenObject(b, xrecId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a->upgradeOpen(), Acad::eHadMultipleReaders);
  b->close();
  EXPECT_EQ(a->upgradeOpen(), Acad::eOk);
  EXPECT_TRUE(a->isWriteEnabled());
  EXPECT_EQ(a->downgradeOpen(), Acad::eOk);
  EXPECT_FALSE(a->isWriteEnabled());
  EXPECT_TRUE(a->isReadEnabled());
  a->close();
  EXPECT_EQ(a->close(), Acad::eNotOpenForRead);
}

TEST_F(Drawing, EraseNeedsWriteAndHidesTheObject) {
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, xrecId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(obj->erase(), Acad::eNotOpenForWrite);
  obj->close();
  ASSERT_EQ(acdbOpenObject(obj, xrecId, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(obj->erase(), Acad::eOk);
  EXPECT_TRUE(obj->isErased());
  obj->close();
  EXPECT_TRUE(xrecId.isErased());
  EXPECT_EQ(acdbOpenObject(obj, xrecId, AcDb::kForRead), Acad::eWasErased);
  ASSERT_EQ(acdbOpenObject(obj, xrecId, AcDb::kForWrite, true), Acad::eOk);
  EXPECT_EQ(obj->erase(false), Acad::eOk);
  obj->close();
  EXPECT_FALSE(xrecId.isErased());
  // An erased dictionary entry is not found by name.
  ASSERT_EQ(acdbOpenObject(obj, xrecId, AcDb::kForWrite), Acad::eOk);
  obj->erase();
  obj->close();
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod), Acad::eOk);
  AcDbObjectId found;
  EXPECT_EQ(nod->getAt(u"TEST", found), Acad::eKeyNotFound);
  EXPECT_FALSE(nod->has(u"test"));
  nod->close();
}

TEST_F(Drawing, ReactorsHearModifyEraseAndClose) {
  Recorder rec;
  DbRecorder dbRec;
  db.addReactor(&dbRec);
  AcDbXrecord* x = nullptr;
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForRead), Acad::eOk);
  x->addReactor(&rec);
  x->close();
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  resbuf* rb = acutBuildList(1, u"text", 0);
  ASSERT_EQ(x->setFromRbChain(*rb), Acad::eOk);
  acutRelRb(rb);
  x->close();
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  x->erase();
  x->close();
  std::vector<std::string> expected = {"closed",          "openedForModify", "modified", "closed",
                                       "openedForModify", "erased",          "modified", "closed"};
  EXPECT_EQ(rec.events, expected);
  std::vector<std::string> dbExpected = {"openedForModify", "modified", "openedForModify", "erased", "modified"};
  EXPECT_EQ(dbRec.events, dbExpected);
  // A removed reactor hears nothing after its removal (the open itself it heard).
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite, true), Acad::eOk);
  x->removeReactor(&rec);
  x->erase(false);
  x->close();
  expected.push_back("openedForModify");
  EXPECT_EQ(rec.events, expected);
  db.removeReactor(&dbRec);
}

TEST_F(Drawing, AppendIsAnnouncedAtFirstClose) {
  DbRecorder dbRec;
  db.addReactor(&dbRec);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* x = new AcDbXrecord;
  AcDbObjectId id;
  ASSERT_EQ(nod->setAt(u"SECOND", x, id), Acad::eOk);
  EXPECT_TRUE(dbRec.events.empty() || dbRec.events == std::vector<std::string>{"openedForModify"});
  x->close();
  nod->close();
  EXPECT_NE(std::find(dbRec.events.begin(), dbRec.events.end(), "appended"), dbRec.events.end());
  db.removeReactor(&dbRec);
  EXPECT_EQ(db.addAcDbObject(x), Acad::eAlreadyInDb);
}

TEST_F(Drawing, PersistentReactorIsNotified) {
  // A second xrecord watches the first through a persistent reactor.
  Watcher::count = 0;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* w = new Watcher;
  AcDbObjectId wid;
  ASSERT_EQ(nod->setAt(u"WATCHER", w, wid), Acad::eOk);
  w->close();
  nod->close();
  AcDbObject* x = nullptr;
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  x->addPersistentReactor(wid);
  x->close();
  EXPECT_EQ(Watcher::count, 1);
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  EXPECT_TRUE(x->hasPersistentReactor(wid));
  EXPECT_EQ(x->removePersistentReactor(wid), Acad::eOk);
  EXPECT_EQ(x->removePersistentReactor(wid), Acad::eKeyNotFound);
  x->close();
}


TEST(AcDbDatabase, UndoRecordingFlagAndHandleSeed) {
  AcDbDatabase db;
  EXPECT_TRUE(db.undoRecording());
  db.disableUndoRecording(true);
  EXPECT_FALSE(db.undoRecording());
  db.disableUndoRecording(false);
  EXPECT_TRUE(db.undoRecording());

  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(ms->appendAcDbEntity(nullptr), Acad::eNullEntityPointer);
  ms->close();
  // A new handle follows the highest one in use, also after a reload.
  AcDbHandle seed = db.handseed();
  std::vector<Adesk::UInt8> bytes;
  ASSERT_EQ(db.writeToBuffer(bytes), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(back.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* added = new AcDbXrecord;
  AcDbObjectId id;
  ASSERT_EQ(nod->setAt(u"NEW", added, id), Acad::eOk);
  added->close();
  nod->close();
  EXPECT_EQ(id.handle(), seed);
}

TEST_F(Drawing, CancelAndUndoPutTheObjectBackWhileUndoIsRecorded) {
  auto setText = [&](const ACHAR* text) {
    AcDbXrecord* x = nullptr;
    EXPECT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
    resbuf* rb = acutBuildList(1, text, 0);
    EXPECT_EQ(x->setFromRbChain(*rb), Acad::eOk);
    acutRelRb(rb);
    return x;
  };
  auto text = [&]() {
    AcDbXrecord* x = nullptr;
    EXPECT_EQ(acdbOpenObject(x, xrecId, AcDb::kForRead), Acad::eOk);
    resbuf* rb = nullptr;
    x->rbChain(&rb);
    x->close();
    std::u16string t = rb ? rb->resval.rstring : u"";
    acutRelRb(rb);
    return t;
  };
  setText(u"first")->close();
  struct Cancelled : AcDbObjectReactor {
    int count = 0;
    void cancelled(const AcDbObject*) override { ++count; }
  } rec;
  AcDbXrecord* x = setText(u"second");
  x->addReactor(&rec);
  ASSERT_EQ(x->cancel(), Acad::eOk);
  EXPECT_EQ(rec.count, 1);
  x->removeReactor(&rec);
  EXPECT_EQ(text(), u"first");

  // An undo of the open puts the object back too, and the reactors hear it modified while undoing.
  struct Undone : AcDbDatabaseReactor {
    int modified = 0, undoing = 0;
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override {
      ++modified;
      undoing += object->isUndoing() ? 1 : 0;
    }
  } heard;
  db.addReactor(&heard);
  x = setText(u"second");
  EXPECT_FALSE(x->isUndoing());
  ASSERT_EQ(rvdbUndoWriteOpen(x), Acad::eOk);
  EXPECT_FALSE(x->isUndoing());
  EXPECT_EQ(heard.modified, 1);
  EXPECT_EQ(heard.undoing, 1);
  EXPECT_EQ(text(), u"first");
  db.removeReactor(&heard);
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(rvdbUndoWriteOpen(x), Acad::eNotOpenForWrite);
  x->close();

  db.disableUndoRecording(true);
  setText(u"third")->cancel();
  EXPECT_EQ(text(), u"third");  // nothing was recorded to go back to
  db.disableUndoRecording(false);
}

TEST_F(Drawing, CancelGivesABlockBackTheEntitiesItHadBeforeTheOpen) {
  auto entityCount = [&]() {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    const size_t n = space->entityIds().size();
    space->close();
    return n;
  };
  auto appendLines = [&](int count) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (int i = 0; i < count; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(i, 0, 0), AcGePoint3d(i, 1, 0));
      EXPECT_EQ(space->appendAcDbEntity(line), Acad::eOk);
      line->close();
    }
    return space;
  };
  const size_t before = entityCount();
  appendLines(2)->close();
  ASSERT_EQ(entityCount(), before + 2);
  std::vector<AcDbObjectId> kept;
  {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    kept = space->entityIds();
    space->close();
  }
  ASSERT_EQ(appendLines(3)->cancel(), Acad::eOk);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(space->entityIds(), kept);
  space->close();
}

TEST_F(Drawing, ANotifyOpenInsideAWriteOpenLeavesTheWriteOpen) {
  // The extension dictionary tells its owner when it changes: the owner is opened for notify and
  // closed again while the caller still holds it open for write.
  AcDbXrecord* owner = nullptr;
  ASSERT_EQ(acdbOpenObject(owner, xrecId, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(owner->createExtensionDictionary(), Acad::eOk);
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, owner->extensionDictionary(), AcDb::kForWrite), Acad::eOk);
  auto* entry = new AcDbXrecord;
  AcDbObjectId entryId;
  ASSERT_EQ(dict->setAt(u"entry", entry, entryId), Acad::eOk);
  entry->close();
  ASSERT_EQ(dict->close(), Acad::eOk);
  EXPECT_TRUE(owner->isWriteEnabled());
  resbuf* data = acutBuildList(AcDb::kDxfInt16, 3, 0);
  EXPECT_EQ(owner->setFromRbChain(*data), Acad::eOk);
  acutRelRb(data);
  EXPECT_EQ(owner->close(), Acad::eOk);
  EXPECT_EQ(owner->close(), Acad::eNotOpenForRead);  // the one open is closed once
}

// A reactor that hears an object's write open close may read the object (not write it); its read open
// ends without ending the write open that is closing.
TEST_F(Drawing, AReactorMayReadTheObjectWhoseWriteOpenCloses) {
  struct Reader : AcDbObjectReactor {
    AcDbObjectId id;
    Acad::ErrorStatus readStatus = Acad::eOk, writeStatus = Acad::eOk, closeStatus = Acad::eOk;
    bool stillWriting = false;
    void modified(const AcDbObject* object) override {
      AcDbObject* read = nullptr;
      readStatus = acdbOpenObject(read, id, AcDb::kForRead);
      if (read != nullptr) closeStatus = read->close();
      stillWriting = object->isWriteEnabled();
      AcDbObject* written = nullptr;
      writeStatus = acdbOpenObject(written, id, AcDb::kForWrite);
      if (written != nullptr) written->close();
    }
  } reader;
  reader.id = xrecId;
  AcDbXrecord* x = nullptr;
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  x->addReactor(&reader);
  resbuf* data = acutBuildList(AcDb::kDxfInt16, 5, 0);
  ASSERT_EQ(x->setFromRbChain(*data), Acad::eOk);
  acutRelRb(data);
  AcDbObject* other = nullptr;
  EXPECT_EQ(acdbOpenObject(other, xrecId, AcDb::kForRead), Acad::eWasOpenForWrite);  // not outside the close
  ASSERT_EQ(x->close(), Acad::eOk);
  EXPECT_EQ(reader.readStatus, Acad::eOk);
  EXPECT_EQ(reader.closeStatus, Acad::eOk);
  EXPECT_TRUE(reader.stillWriting);
  EXPECT_NE(reader.writeStatus, Acad::eOk);
  // Closed once: it opens for write again.
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  x->removeReactor(&reader);
  EXPECT_EQ(x->close(), Acad::eOk);
}

// A database reactor that hears of the modified object may read it too, not write it.
TEST_F(Drawing, ADatabaseReactorMayReadTheObjectWhoseWriteOpenCloses) {
  struct Reader : AcDbDatabaseReactor {
    AcDbObjectId id;
    Acad::ErrorStatus readStatus = Acad::eNotApplicable, writeStatus = Acad::eOk;
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override {
      if (object->objectId() != id) return;
      AcDbObject* read = nullptr;
      readStatus = acdbOpenObject(read, id, AcDb::kForRead);
      if (read != nullptr) read->close();
      AcDbObject* written = nullptr;
      writeStatus = acdbOpenObject(written, id, AcDb::kForWrite);
      if (written != nullptr) written->close();
    }
  } reader;
  reader.id = xrecId;
  db.addReactor(&reader);
  AcDbXrecord* x = nullptr;
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  resbuf* data = acutBuildList(AcDb::kDxfInt16, 6, 0);
  ASSERT_EQ(x->setFromRbChain(*data), Acad::eOk);
  acutRelRb(data);
  ASSERT_EQ(x->close(), Acad::eOk);
  db.removeReactor(&reader);
  EXPECT_EQ(reader.readStatus, Acad::eOk);
  EXPECT_NE(reader.writeStatus, Acad::eOk);
  ASSERT_EQ(acdbOpenObject(x, xrecId, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(x->close(), Acad::eOk);
}
