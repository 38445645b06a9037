/*
 * Runs the life of a database object: opening and closing, change notifications, undo of one write
 * open, identity exchange, binary and DXF filing, extended data, reactors and copies. The state
 * sits in an AcDbObjectImpl, whose stub ties the object to its database entry; an object outside a
 * database passes the open checks. During a write open, assertWriteEnabled must run before a
 * change, because it files the old state out for undo and sets the modified flag. close then
 * notifies the reactors and drops that record, while cancel files it back in first. The same
 * dwgOutFields and dwgInFields pair serves storage, undo snapshots and copies, so the two must
 * stay in step.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "DbIdFilers.h"
#include "DbImpl.h"
#include "rvdbundo.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbsymtb.h"
#include "rxregsvc.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObjectReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntityReactor, AcDbObjectReactor)
ACRX_DXF_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, OBJECT, "AcDb")

namespace {
constexpr int kMaxReaders = 256;
// Version of the base object's own fields in filing.
constexpr Adesk::UInt32 kObjectFilingVersion = 1;
}  // namespace

// The chain belongs to this impl. Code that passes it on must null the pointer here, as handOverTo
// does with std::exchange, or the chain would be released twice.
AcDbObjectImpl::~AcDbObjectImpl() { acutRelRb(xdata); }

// The undo data covers one write open, so it is dropped where that open ends. The fields go
// together: a snapshotTaken left set would keep the next write open from recording its own state,
// and partialBeforeSnapshot counts entries of partialUndo.
void AcDbObjectImpl::forgetUndo() {
  undoSnapshot.clear();
  snapshotTaken = false;
  undoSwaps.clear();
  partialUndo.clear();
  partialBeforeSnapshot = 0;
}

// The object's own reactors hear first, then the database's. databaseHearing is set just for the
// second round.
void AcDbObjectImpl::sendModified() {
  notify([&](auto* r) { r->modified(self); });
  databaseHearing = true;
  if (AcDbDatabase* d = db()) d->mImpl->forEachReactor([&](AcDbDatabaseReactor* r) { r->objectModified(d, self); });
  databaseHearing = false;
}

// erase calls this at once rather than leaving it to close, so reactors hear of the erasure while
// the object is still open for write.
void AcDbObjectImpl::sendErased(bool erasing) {
  notify([&](auto* r) { r->erased(self, erasing); });
  if (AcDbDatabase* d = db())
    d->mImpl->forEachReactor([&](AcDbDatabaseReactor* r) { r->objectErased(d, self, erasing); });
}

// Goes to the database's reactors alone; the object's own reactors get no call for an append.
void AcDbObjectImpl::sendAppended() {
  databaseHearing = true;
  if (AcDbDatabase* d = db()) d->mImpl->forEachReactor([&](AcDbDatabaseReactor* r) { r->objectAppended(d, self); });
  databaseHearing = false;
}

// The impl needs the way back to its object, because its send methods pass self to the reactors.
AcDbObject::AcDbObject() : mImpl(std::make_unique<AcDbObjectImpl>()) { mImpl->self = this; }

AcDbObject::~AcDbObject() {
  // Iterates over a copy because a reactor may call removeReactor from goodbye, which would
  // invalidate iterators into the live list.
  std::vector<AcDbObjectReactor*> copy = mImpl->transientReactors;
  for (AcDbObjectReactor* r : copy) r->goodbye(this);
  // An object of a database is deleted only by its database; should a caller delete it anyway, its
  // entry must not point at freed memory.
  if (mImpl->stub && mImpl->stub->object == this) mImpl->stub->object = nullptr;
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(mImpl->stub); }
AcDbObjectId AcDbObject::ownerId() const { return mImpl->owner; }
// Changes this end of the link only. Whatever list the owner keeps of its objects is not touched
// here.
Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId objId) {
  mImpl->owner = objId;
  return Acad::eOk;
}
void AcDbObject::getAcDbHandle(AcDbHandle& handle) const { handle = this->handle(); }
AcDbHandle AcDbObject::handle() const { return mImpl->stub ? mImpl->stub->handle : AcDbHandle(); }
AcDbDatabase* AcDbObject::database() const { return mImpl->db(); }
// Before the object is added to a database, the intended one stands in; the result is null if
// neither is set.
AcDbDatabase* AcDbObject::databaseToUse() const { return mImpl->db() ? mImpl->db() : mImpl->intendedDb; }
AcDbDatabase* AcDbObject::intendedDatabase() const { return mImpl->intendedDb; }
Acad::ErrorStatus AcDbObject::setIntendedDatabase(AcDbDatabase* db) {
  if (mImpl->resident()) return Acad::eAlreadyInDb;
  mImpl->intendedDb = db;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
  if (!mImpl->resident()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  // An erased dictionary counts as none, so a new one may take its place; a live one is refused.
  if (!mImpl->extDict.isNull() && !mImpl->extDict.isErased()) return Acad::eAlreadyInDb;
  auto* dict = new AcDbDictionary;
  AcDbObjectId id;
  Acad::ErrorStatus es = database()->addAcDbObject(id, dict);
  // Until the database has accepted the dictionary it belongs to this function, which must delete
  // it on failure. After that the database owns it and it may only be closed.
  if (es != Acad::eOk) {
    delete dict;
    return es;
  }
  // The dictionary points back at this object twice, as its owner and as a persistent reactor.
  // rvdbRetargetExtensionDictionary has to change both when the owner moves to another id.
  dict->setOwnerId(objectId());
  dict->addPersistentReactor(objectId());
  dict->close();
  mImpl->extDict = id;
  return Acad::eOk;
}

AcDbObjectId AcDbObject::extensionDictionary() const {
  // Hides an erased dictionary but leaves its id in the field, because erase needs that id to
  // bring the dictionary back when the object is unerased.
  if (mImpl->extDict.isNull() || mImpl->extDict.isErased()) return AcDbObjectId::kNull;
  return mImpl->extDict;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (extensionDictionary().isNull()) return Acad::eOk;
  AcDbDictionary* dict = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(dict, mImpl->extDict, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  // Only an empty dictionary is released. With entries left it must still be closed before
  // returning, or it would stay open for write.
  if (dict->numEntries() > 0) {
    dict->close();
    return Acad::eNotApplicable;
  }
  dict->erase();
  dict->close();
  mImpl->extDict.setNull();
  return Acad::eOk;
}

// --- handing over and swapping ids -------------------------------------------------------------

namespace {
// An extension dictionary follows its owner to a new id: its owner and its reactor on the owner.
void rvdbRetargetExtensionDictionary(const AcDbObjectId& dictId, const AcDbObjectId& from, const AcDbObjectId& to) {
  // Works on the fields directly, so the dictionary need not be open and sends no notification. If
  // its object is not in memory, nothing is changed.
  AcDbStub* stub = dictId.stub();
  if (stub == nullptr || stub->object == nullptr) return;
  AcDbObjectImpl* dict = AcDbObjectImpl::of(stub->object);
  if (dict->owner == from) dict->owner = to;
  std::replace(dict->persistentReactors.begin(), dict->persistentReactors.end(), from, to);
}
}  // namespace

Acad::ErrorStatus AcDbObject::handOverTo(AcDbObject* newObject, Adesk::Boolean keepXData, Adesk::Boolean keepExtDict) {
  AcDbObjectImpl& m = *mImpl;
  if (newObject == nullptr) return Acad::eNullObjectPointer;
  if (newObject == this) return Acad::eInvalidInput;
  if (!m.resident()) return Acad::eNotInDatabase;
  if (!m.writer) return Acad::eNotOpenForWrite;
  if (newObject->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (newObject->isA() == nullptr) return Acad::eWrongObjectType;  // its class is not registered
  if (m.erased) return Acad::eWasErased;
  // The subclass may refuse here, before any field has moved, so an error leaves this function's
  // part of both objects as it was.
  const Acad::ErrorStatus es = subHandOverTo(newObject);
  if (es != Acad::eOk) return es;
  AcDbObjectImpl& n = *newObject->mImpl;
  // The new object takes the database's entry, open for write as this one was.
  n.stub = m.stub;
  // The entry stays and only its object changes, so ids held elsewhere now lead to the new object
  // and keep the same handle. For that reason a kept extension dictionary needs no retargeting,
  // unlike in an id exchange.
  n.stub->object = newObject;
  n.intendedDb = nullptr;
  n.owner = m.owner;
  // Persistent reactors move along with the entry; transient ones stay with the old object.
  n.persistentReactors = std::move(m.persistentReactors);
  n.writer = true;
  n.readers = n.notifiers = 0;
  n.newObject = m.newObject;
  n.appendPending = m.appendPending;
  n.modified = true;
  if (keepXData) {
    // The new object's own chain is released before it takes this one, and the exchange nulls the
    // old pointer so that only one impl releases the chain. Without keepXData the chain stays here
    // and goes with the old object.
    acutRelRb(n.xdata);
    n.xdata = std::exchange(m.xdata, nullptr);
  }
  // Taken off this object in either case. A dictionary that is not kept is erased at the end, once
  // the new object is in place.
  const AcDbObjectId dict = std::exchange(m.extDict, AcDbObjectId());
  if (keepExtDict) n.extDict = dict;
  // This object leaves the database.
  m.stub = nullptr;
  m.owner.setNull();
  m.persistentReactors.clear();
  m.writer = m.newObject = m.appendPending = m.modified = false;
  m.readers = m.notifiers = 0;
  m.forgetUndo();
  if (!keepExtDict && !dict.isNull()) {
    AcDbObject* dropped = nullptr;
    if (acdbOpenObject(dropped, dict, AcDb::kForWrite) == Acad::eOk) {
      dropped->erase();
      dropped->close();
    }
  }
  // This is the result of success, not an error: the old object has left the database, which will
  // no longer delete it, so that falls to the caller.
  return Acad::eObjectToBeDeleted;
}

namespace {

// Exchanges the places of two objects of one database: each takes the other's stub, id, handle and
// owner, and the extended data and extension dictionaries when asked (a kept dictionary follows its
// owner to the new id).
void rvdbExchangeIds(AcDbObject* self, AcDbObjectImpl& m, AcDbObjectId otherId, bool swapXdata, bool swapExtDict) {
  AcDbStub* otherStub = otherId.stub();
  AcDbObjectImpl& o = *AcDbObjectImpl::of(otherStub->object);
  // Read before the stubs are exchanged, since objectId goes through the stub; afterwards this id
  // names the other object.
  const AcDbObjectId mine = self->objectId();
  std::swap(m.stub->object, otherStub->object);
  std::swap(m.stub, o.stub);
  // What the owners hold are the ids: each object now has the owner of its new id.
  std::swap(m.owner, o.owner);
  if (swapXdata) std::swap(m.xdata, o.xdata);
  if (swapExtDict) {
    // Swapped dictionaries need no new owner. If A has id 1 and dictionary D, then after the
    // exchange B has id 1 and also D, whose owner is still id 1.
    std::swap(m.extDict, o.extDict);
  } else {
    // Here the dictionaries stay with their objects, whose ids have changed. If A moves from id 1
    // to id 2 and keeps D, the owner and reactor entries of D must change from 1 to 2.
    rvdbRetargetExtensionDictionary(m.extDict, mine, otherId);
    rvdbRetargetExtensionDictionary(o.extDict, otherId, mine);
  }
}

// Gives the objects that this write open exchanged ids with their ids back, the last exchange first.
void rvdbUndoIdSwaps(AcDbObject* self, AcDbObjectImpl& m) {
  // Must run from the last exchange to the first. An object with id 1 that swapped with 2 and then
  // with 3 has recorded 1, 2 and now holds 3; going back through 2 and then 1 returns every object
  // involved to its first id.
  while (!m.undoSwaps.empty()) {
    const AcDbObjectImpl::IdSwap swap = m.undoSwaps.back();
    m.undoSwaps.pop_back();
    AcDbStub* previous = swap.previousId.stub();
    // An exchange is skipped when the earlier id has no object in memory or is already held by
    // this object.
    if (previous == nullptr || previous->object == nullptr || previous->object == self) continue;
    rvdbExchangeIds(self, m, swap.previousId, swap.swapXdata, swap.swapExtDict);
  }
}

}  // namespace

Acad::ErrorStatus AcDbObject::swapIdWith(AcDbObjectId otherId, Adesk::Boolean swapXdata, Adesk::Boolean swapExtDict) {
  AcDbObjectImpl& m = *mImpl;
  if (!m.resident()) return Acad::eNotInDatabase;
  if (!m.writer) return Acad::eNotOpenForWrite;
  if (otherId.isNull()) return Acad::eNullObjectId;
  if (otherId.database() != database()) return Acad::eWrongDatabase;
  AcDbObject* other = otherId.stub()->object;
  if (other == nullptr) return Acad::eInvalidObjectId;
  if (other == this) return Acad::eInvalidInput;
  // The subclass is asked first, while both objects still hold their own ids, and may refuse the
  // exchange.
  const Acad::ErrorStatus es = subSwapIdWith(otherId, swapXdata, swapExtDict);
  if (es != Acad::eOk) return es;
  // The exchange is a change of this write open: recorded like the first change of its data.
  const bool recorded = !m.undoing && !m.newObject && database()->undoRecording();
  // Must come before the exchange, so that the snapshot holds the owner that belongs to the old
  // id. Putting back undoes the exchanges first and then files that snapshot in.
  assertWriteEnabled();
  const AcDbObjectId mine = objectId();
  rvdbExchangeIds(this, m, otherId, swapXdata, swapExtDict);
  // Records the id held before the exchange, together with the two choices, so that the same call
  // made against that id reverses it.
  if (recorded) m.undoSwaps.push_back({mine, swapXdata != 0, swapExtDict != 0});
  return Acad::eOk;
}

// --- open state -------------------------------------------------------------------------------

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  // An object outside a database and one already open for write both count as success.
  if (!mImpl->resident() || mImpl->writer) return Acad::eOk;
  if (mImpl->readers == 0) return Acad::eNotOpenForRead;
  // The single read open turns into the write open, so there may be no other reader: with readers
  // at 2 the upgrade fails and both reads stay open.
  if (mImpl->readers > 1) return Acad::eHadMultipleReaders;
  if (mImpl->notifying) return Acad::eWasNotifying;
  mImpl->readers = 0;
  mImpl->writer = true;
  // Sent once the writer flag is set, so the reactors already see the object as open for write.
  if (AcDbDatabase* d = database())
    d->mImpl->forEachReactor([&](AcDbDatabaseReactor* r) { r->objectOpenedForModify(d, this); });
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (!mImpl->resident()) return Acad::eOk;
  if (!mImpl->writer) return Acad::eNotOpenForWrite;
  // The notification goes out while the object is still open for write. After that the undo data
  // is dropped, so a later cancel cannot take these changes back.
  if (mImpl->modified) mImpl->sendModified();
  mImpl->modified = mImpl->modifiedXData = mImpl->modifiedGraphics = false;
  mImpl->writer = false;
  mImpl->readers = 1;
  mImpl->forgetUndo();
  return Acad::eOk;
}

// Pairs with downgradeToNotify, which must be given the same wasWritable. If the object was
// already open for write, it is true and the downgrade leaves that open alone; otherwise the
// downgrade ends the write access gained here.
Acad::ErrorStatus AcDbObject::upgradeFromNotify(Adesk::Boolean& wasWritable) {
  wasWritable = mImpl->writer;
  if (mImpl->writer) return Acad::eOk;
  if (mImpl->readers > 0) return Acad::eWasOpenForRead;
  mImpl->writer = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeToNotify(Adesk::Boolean wasWritable) {
  if (!wasWritable) mImpl->writer = false;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close() {
  AcDbObjectImpl& m = *mImpl;
  if (!m.resident()) return Acad::eOk;
  if (!m.isOpen()) return Acad::eNotOpenForRead;
  // A notify open is always the innermost: it comes and goes while the object hears a notification,
  // whatever open the object was in before, and its close must not end that open.
  if (m.notifiers > 0) {
    --m.notifiers;
    return Acad::eOk;
  }
  // A read open that a reactor took while the write open closes ends without ending that open.
  if (m.closing && m.readers > 0) {
    --m.readers;
    return Acad::eOk;
  }
  // Reached only when the open being ended is neither a notify open nor a read open taken during
  // the closing of a write open.
  subClose();
  if (m.writer) {
    // Marks the span in which reactors are called. A read open they take is counted in readers,
    // and the test above uses this flag to end it alone.
    m.closing = true;
    // A newly added object is announced as appended, and that replaces the modified notification
    // even if the modified flag is set as well.
    if (m.appendPending) {
      m.appendPending = false;
      m.sendAppended();
    } else if (m.modified) {
      m.sendModified();
    }
    m.closing = false;
    // The flags are cleared only after the notifications, so a reactor can still ask what changed
    // and whether the object is new.
    m.writer = false;
    m.modified = m.modifiedXData = m.modifiedGraphics = false;
    m.newObject = false;
    m.eraseToggled = false;
    m.forgetUndo();
  } else if (m.readers > 0) {
    --m.readers;
  }
  AcDbObjectId id = objectId();
  // The loop runs over a copy, but each reactor is looked up in the live list before its call. If
  // the first reactor removes the second from its objectClosed, the second is not called, and its
  // pointer is not used.
  std::vector<AcDbObjectReactor*> copy = m.transientReactors;
  for (AcDbObjectReactor* r : copy)
    if (std::find(m.transientReactors.begin(), m.transientReactors.end(), r) != m.transientReactors.end())
      r->objectClosed(id);
  return Acad::eOk;
}

namespace {

// Puts the object back as this write open found it, from what it recorded: the id exchanges undone, the
// state before its first change filed in, then the changes the object recorded itself before that state
// was taken undone, the last first (those after it are covered by it).
void rvdbPutBackRecorded(AcDbObject* self, AcDbObjectImpl& m) {
  // The exchanges go first because the owner in the snapshot belongs to the id this object had
  // when it was recorded.
  rvdbUndoIdSwaps(self, m);
  if (!m.undoSnapshot.empty()) {
    AcDbBinaryDwgFiler filer(m.undoSnapshot.data(), m.undoSnapshot.size(), AcDb::kUndoFiler, self->database());
    self->dwgInFields(&filer);
  }
  // Counts the partial records still to be undone. With two records made before the snapshot and
  // one after it, partialBeforeSnapshot is 2: the snapshot covers the third, and the loop applies
  // index 1, then index 0. Without a snapshot all of them are applied.
  const size_t partial = m.snapshotTaken ? m.partialBeforeSnapshot : m.partialUndo.size();
  for (size_t i = partial; i-- > 0;) {
    const AcDbBinaryDwgFiler& record = *m.partialUndo[i];
    AcDbBinaryDwgFiler filer(record.data(), record.size(), AcDb::kUndoFiler, self->database());
    void* classObj = nullptr;
    // A record must begin with the address of the class that wrote it. That address is read off
    // here, and applyPartialUndo finds the filer placed just after it; a record without a readable
    // address is passed over.
    if (filer.readAddress(&classObj) == Acad::eOk) self->applyPartialUndo(&filer, static_cast<AcRxClass*>(classObj));
  }
}

}  // namespace

// Ends a write open without its changes: the object is put back from what was recorded of them (when the
// database records undo), and the reactors hear cancelled, not modified.
Acad::ErrorStatus AcDbObject::cancel() {
  AcDbObjectImpl& m = *mImpl;
  if (!m.resident()) return Acad::eOk;
  // Without a write open there is nothing to put back, so a read or notify open just ends through
  // close.
  if (!m.writer) return close();
  // While this is set, neither assertWriteEnabled nor undoFiler records anything, so filing the
  // old state back in does not create new undo data.
  m.undoing = true;
  rvdbPutBackRecorded(this, m);
  m.undoing = false;
  subCancel();
  // Reactors hear this with the earlier state already back and the object still open for write.
  m.notify([&](auto* r) { r->cancelled(this); });
  m.writer = false;
  m.modified = m.modifiedXData = m.modifiedGraphics = false;
  m.forgetUndo();
  return Acad::eOk;
}

Acad::ErrorStatus rvdbUndoWriteOpen(AcDbObject* object) {
  if (object == nullptr) return Acad::eNullObjectPointer;
  AcDbObjectImpl& m = *AcDbObjectImpl::of(object);
  // A pending notify open is refused because the close below would end that one instead of the
  // write open.
  if (!m.resident() || !m.writer || m.notifiers > 0) return Acad::eNotOpenForWrite;
  m.undoing = true;
  rvdbPutBackRecorded(object, m);
  // Unlike cancel, this ends through close, so the put-back counts as a change and is announced.
  // undoing stays set until close returns, which lets reactors tell it from an ordinary change
  // through isUndoing.
  m.modified = true;
  const Acad::ErrorStatus es = object->close();
  m.undoing = false;
  return es;
}

AcDbDwgFiler* AcDbObject::undoFiler() {
  AcDbObjectImpl& m = *mImpl;
  // A null result means that nothing is to be recorded, so callers must test for it. A new object
  // gets none, having no earlier state to go back to.
  if (!m.resident() || !m.writer || m.undoing || m.newObject || !database()->undoRecording()) return nullptr;
  m.partialUndo.push_back(std::make_unique<AcDbBinaryDwgFiler>(AcDb::kUndoFiler, database()));
  // The filer stays owned by this object and lives until forgetUndo; the caller writes to it but
  // must not delete it.
  return m.partialUndo.back().get();
}

// The base class knows no partial records. A class that writes to undoFiler has to override this
// to read its own back.
Acad::ErrorStatus AcDbObject::applyPartialUndo(AcDbDwgFiler*, AcRxClass*) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbObject::erase(Adesk::Boolean erasing) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  // Erasing twice is reported as eWasErased, while unerasing an object that is not erased is a
  // quiet success.
  if (mImpl->erased == erasing) return erasing ? Acad::eWasErased : Acad::eOk;
  Acad::ErrorStatus es = subErase(erasing);
  if (es != Acad::eOk) return es;
  mImpl->erased = erasing;
  // Flipped rather than set, so an erase followed by an unerase within one write open ends as not
  // toggled.
  mImpl->eraseToggled = !mImpl->eraseToggled;
  mImpl->modified = true;
  mImpl->sendErased(erasing);
  // The extension dictionary goes with its owner.
  if (!mImpl->extDict.isNull()) {
    AcDbObject* dict = nullptr;
    // Opened with erased objects allowed, since on an unerase the dictionary is itself still
    // erased. The field is used directly because extensionDictionary would return null for it.
    if (acdbOpenObject(dict, mImpl->extDict, AcDb::kForWrite, true) == Acad::eOk) {
      dict->erase(erasing);
      dict->close();
    }
  }
  return Acad::eOk;
}

void AcDbObject::assertReadEnabled() const {
  // An object outside a database has no open state and passes.
  if (mImpl->resident() && !mImpl->isOpen())
    acrx_abort(u"!%s@%d: %s", u"dbobject", 0, acadErrorStatusText(Acad::eNotOpenForRead));
}

// To be called before the change, not after it, since the snapshot must show the old state. It is
// taken once per write open and never for a new object. autoUndo off skips the snapshot, and
// recordModified off leaves the modified flag as it is.
void AcDbObject::assertWriteEnabled(Adesk::Boolean autoUndo, Adesk::Boolean recordModified) {
  AcDbObjectImpl& m = *mImpl;
  if (m.resident() && !m.writer) {
    acrx_abort(u"!%s@%d: %s", u"dbobject", 0, acadErrorStatusText(Acad::eNotOpenForWrite));
    return;
  }
  // Like the host, the state before the first change of a write open is recorded for undo.
  if (autoUndo && m.resident() && !m.snapshotTaken && !m.undoing && !m.newObject && database()->undoRecording()) {
    m.snapshotTaken = true;
    // Splits the partial records into those older than the snapshot, which must still be undone
    // one by one, and later ones, which the snapshot already covers.
    m.partialBeforeSnapshot = m.partialUndo.size();
    m.undoing = true;  // filing out must not record again
    AcDbBinaryDwgFiler filer(AcDb::kUndoFiler, database());
    if (dwgOutFields(&filer) == Acad::eOk) m.undoSnapshot.assign(filer.data(), filer.data() + filer.size());
    m.undoing = false;
  }
  if (recordModified) m.modified = true;
}

void AcDbObject::assertNotifyEnabled() const {
  if (mImpl->resident() && !mImpl->isOpen())
    acrx_abort(u"!%s@%d: %s", u"dbobject", 0, acadErrorStatusText(Acad::eNotOpenForRead));
}

bool AcDbObject::isDatabaseResident() const { return mImpl->resident(); }
bool AcDbObject::isErased() const { return mImpl->erased; }
bool AcDbObject::isEraseStatusToggled() const { return mImpl->eraseToggled; }
// Outside a database, reading, writing and notifying all count as enabled. Within one, any kind of
// open allows reading, but only a write open allows writing.
bool AcDbObject::isReadEnabled() const { return !mImpl->resident() || mImpl->isOpen(); }
bool AcDbObject::isWriteEnabled() const { return !mImpl->resident() || mImpl->writer; }
bool AcDbObject::isNotifyEnabled() const { return !mImpl->resident() || mImpl->isOpen(); }
bool AcDbObject::isModified() const { return mImpl->modified; }
bool AcDbObject::isModifiedXData() const { return mImpl->modifiedXData; }
bool AcDbObject::isModifiedGraphics() const { return mImpl->modifiedGraphics; }
bool AcDbObject::isNewObject() const { return mImpl->newObject; }
bool AcDbObject::isNotifying() const { return mImpl->notifying; }
bool AcDbObject::isUndoing() const { return mImpl->undoing; }
bool AcDbObject::isCancelling() const { return false; }
bool AcDbObject::isReallyClosing() const { return mImpl->closing; }
int AcDbObject::numReaders() const { return mImpl->readers; }

bool AcDbObject::isAProxy() const {
  static const ACHAR* const kProxyNames[] = {u"AcDbProxyObject", u"AcDbProxyEntity"};
  // Climbs the parent chain comparing names, so a class derived from either proxy class counts as
  // a proxy too.
  for (AcRxClass* c = isA(); c; c = c->myParent())
    for (const ACHAR* n : kProxyNames)
      if (std::u16string_view(c->name()) == n) return true;
  return false;
}

// --- filing -----------------------------------------------------------------------------------

std::u16string rvdbReadText(AcDbDwgFiler* filer) {
  // readString hands over an allocated buffer, which is released here with std::free; a null
  // result is read as empty text.
  ACHAR* text = nullptr;
  filer->readString(&text);
  std::u16string out = text != nullptr ? text : u"";
  std::free(text);
  return out;
}

// Result-buffer chains in filing (extended data here, xrecords too).
Acad::ErrorStatus rvdbWriteResbufChain(AcDbDwgFiler* filer, const resbuf* rb);
Acad::ErrorStatus rvdbReadResbufChain(AcDbDwgFiler* filer, resbuf*& out);

// The order is the format: version, owner, extension dictionary, reactor count and ids, then the
// extended data. dwgInFields reads in exactly this order, so a change here needs the same change
// there and a new version number.
Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kObjectFilingVersion);
  filer->writeSoftPointerId(mImpl->owner);
  filer->writeHardOwnershipId(mImpl->extDict);
  filer->writeUInt32(Adesk::UInt32(mImpl->persistentReactors.size()));
  for (const AcDbObjectId& id : mImpl->persistentReactors) filer->writeSoftPointerId(id);
  rvdbWriteResbufChain(filer, mImpl->xdata);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
  // A record with a newer layout cannot be read field by field, so the caller is told to make a
  // proxy of it.
  if (version > kObjectFilingVersion) return Acad::eMakeMeProxy;
  // Everything is read into locals and assigned only at the end, so a failed read leaves the
  // object's fields as they were.
  AcDbSoftPointerId owner;
  AcDbHardOwnershipId ext;
  Adesk::UInt32 n = 0;
  filer->readSoftPointerId(&owner);
  filer->readHardOwnershipId(&ext);
  if (filer->readUInt32(&n) != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbObjectId> reactors;
  // The loop also watches the filer's status, so a count larger than the data ends at the first
  // failed read.
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcDbSoftPointerId id;
    filer->readSoftPointerId(&id);
    reactors.push_back(id);
  }
  resbuf* xdata = nullptr;
  Acad::ErrorStatus es = rvdbReadResbufChain(filer, xdata);
  if (es != Acad::eOk || filer->filerStatus() != Acad::eOk) {
    // The chain reader leaves the links it managed to read in xdata even when it fails, and they
    // must be released here.
    acutRelRb(xdata);
    return es != Acad::eOk ? es : filer->filerStatus();
  }
  mImpl->owner = owner;
  mImpl->extDict = ext;
  mImpl->persistentReactors = std::move(reactors);
  acutRelRb(mImpl->xdata);
  mImpl->xdata = xdata;
  return Acad::eOk;
}

// The base groups: the handle (105 for dimension styles, whose 5 is taken by a variable), the
// persistent reactors and the extension dictionary in their application groups, and the owner.
Acad::ErrorStatus AcDbObject::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  const bool dimStyle = isKindOf(AcDbDimStyleTableRecord::desc());
  filer->writeAcDbHandle(AcDb::DxfCode(dimStyle ? 105 : AcDb::kDxfHandle), handle());
  // A group opens with a control string that starts with a brace and ends with a lone closing one;
  // dxfInFields relies on these names. An object without reactors or dictionary writes no group at
  // all.
  if (!mImpl->persistentReactors.empty()) {
    filer->writeString(AcDb::kDxfControlString, u"{ACAD_REACTORS");
    for (const AcDbObjectId& id : mImpl->persistentReactors) filer->writeObjectId(AcDb::kDxfSoftPointerId, id);
    filer->writeString(AcDb::kDxfControlString, u"}");
  }
  if (!mImpl->extDict.isNull()) {
    filer->writeString(AcDb::kDxfControlString, u"{ACAD_XDICTIONARY");
    filer->writeObjectId(AcDb::kDxfHardOwnershipId, mImpl->extDict);
    filer->writeString(AcDb::kDxfControlString, u"}");
  }
  // The owner has the same group code as the reactors. Only its place outside any application
  // group tells the reader which is meant.
  filer->writeObjectId(AcDb::kDxfSoftPointerId, mImpl->owner);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  resbuf rb;
  // The reader takes what it recognises (the handle is the loader's) and stops before the first
  // subclass marker or the next object; application groups of other applications are passed over.
  std::u16string group;  // the application group being read, empty outside one
  std::vector<AcDbObjectId> reactors;
  // Kept so that an object without subclass markers can be read again from here by its subclasses.
  const size_t start = filer->position();
  filer->setObjectStart(start);
  bool marker = false;
  while (filer->readResBuf(&rb) == Acad::eOk) {
    if (rb.restype == AcDb::kDxfSubclass || rb.restype == AcDb::kDxfStart) {
      marker = rb.restype == AcDb::kDxfSubclass;
      // The item is given back so that the next reader, a subclass or the loader, meets it first.
      filer->pushBackItem();
      break;
    }
    if (rb.restype == AcDb::kDxfControlString) {
      const std::u16string text = rb.resval.rstring;
      // A text with an opening brace starts a group and any other control string ends it. For
      // {ACAD_REACTORS, 330, 330, }, 330 the first two ids become reactors and the last, read with
      // an empty group, becomes the owner.
      group = !text.empty() && text[0] == u'{' ? text : u"";
      continue;
    }
    AcDbObjectId id;
    // The value is a union, so rlname may be read only for codes that carry an object id; for
    // others id stays null.
    if (AcDbResbuf::kindOfCode(rb.restype) == AcDbResbuf::ValueKind::kObjectId) acdbGetObjectId(id, rb.resval.rlname);
    if (group == u"{ACAD_REACTORS" && rb.restype == AcDb::kDxfSoftPointerId) {
      if (!id.isNull()) reactors.push_back(id);
    } else if (group == u"{ACAD_XDICTIONARY" && rb.restype == AcDb::kDxfHardOwnershipId) {
      mImpl->extDict = id;
    } else if (group.empty() && rb.restype == AcDb::kDxfSoftPointerId) {
      mImpl->owner = id;
    }
  }
  // Without any reactor in the input the present list is kept, not emptied.
  if (!reactors.empty()) mImpl->persistentReactors = std::move(reactors);
  // An object of the oldest form, without subclass markers: its subclasses read their groups from
  // the same place.
  if (!marker && filer->filerStatus() == Acad::eOk) filer->setPosition(start);
  // Running out of input is a normal end for the last object, so it is reported as success.
  return filer->filerStatus() == Acad::eEndOfFile ? Acad::eOk : filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgIn(AcDbDwgFiler* filer) { return dwgInFields(filer); }
Acad::ErrorStatus AcDbObject::dwgOut(AcDbDwgFiler* filer) const { return dwgOutFields(filer); }
Acad::ErrorStatus AcDbObject::dxfIn(AcDbDxfFiler* filer) { return dxfInFields(filer); }
Acad::ErrorStatus AcDbObject::dxfOut(AcDbDxfFiler* filer) const { return dxfOutFields(filer); }

// --- extended data ----------------------------------------------------------------------------

using AcDbResbuf::ValueKind;

Acad::ErrorStatus rvdbWriteResbufChain(AcDbDwgFiler* filer, const resbuf* rb) {
  // The count goes first because the links carry no end mark. The type of a value is not written:
  // the reader derives it from the group code, so both switches must treat the kinds alike.
  Adesk::UInt32 n = 0;
  for (const resbuf* p = rb; p; p = p->rbnext) ++n;
  filer->writeUInt32(n);
  for (const resbuf* p = rb; p; p = p->rbnext) {
    filer->writeInt16(p->restype);
    switch (AcDbResbuf::kindOfCode(p->restype)) {
      case ValueKind::kString:
      case ValueKind::kHandle: filer->writeString(p->resval.rstring ? p->resval.rstring : u""); break;
      case ValueKind::kReal: filer->writeDouble(p->resval.rreal); break;
      case ValueKind::kPoint:
        filer->writeDouble(p->resval.rpoint[0]);
        filer->writeDouble(p->resval.rpoint[1]);
        filer->writeDouble(p->resval.rpoint[2]);
        break;
      case ValueKind::kInt8:
      case ValueKind::kBool:
      // The 8-bit and boolean kinds are held in the 16-bit member too, and are filed at that
      // width.
      case ValueKind::kInt16: filer->writeInt16(p->resval.rint); break;
      case ValueKind::kInt32: filer->writeInt32(p->resval.rlong); break;
      case ValueKind::kInt64: filer->writeInt64(p->resval.mnInt64); break;
      case ValueKind::kObjectId: {
        // An id is held in the link as an ads name, and is converted so that the filer handles it
        // as an object id; reading turns it back.
        AcDbObjectId id;
        acdbGetObjectId(id, p->resval.rlname);
        filer->writeSoftPointerId(id);
        break;
      }
      case ValueKind::kBinary: filer->writeBChunk(p->resval.rbinary); break;
      // A code without a value kind is filed as the code alone, and the reader likewise takes
      // nothing after it.
      case ValueKind::kNone: break;
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus rvdbReadResbufChain(AcDbDwgFiler* filer, resbuf*& out) {
  // On failure out keeps the links read so far, and the caller has to release them.
  out = nullptr;
  Adesk::UInt32 n = 0;
  if (filer->readUInt32(&n) != Acad::eOk) return filer->filerStatus();
  resbuf* tail = nullptr;
  for (Adesk::UInt32 i = 0; i < n; ++i) {
    Adesk::Int16 code = 0;
    if (filer->readInt16(&code) != Acad::eOk) return filer->filerStatus();
    // Each link is hung into the chain before its value is read, so a failed read leaves nothing
    // outside the chain that the caller releases.
    resbuf* rb = acutNewRb(code);
    if (!rb) return Acad::eOutOfMemory;
    (tail ? tail->rbnext : out) = rb;
    tail = rb;
    switch (AcDbResbuf::kindOfCode(code)) {
      case ValueKind::kString:
      case ValueKind::kHandle: filer->readString(&rb->resval.rstring); break;
      case ValueKind::kReal: filer->readDouble(&rb->resval.rreal); break;
      case ValueKind::kPoint:
        for (double& v : rb->resval.rpoint) filer->readDouble(&v);
        break;
      case ValueKind::kInt8:
      case ValueKind::kBool:
      case ValueKind::kInt16: filer->readInt16(&rb->resval.rint); break;
      case ValueKind::kInt32: filer->readInt32(&rb->resval.rlong); break;
      case ValueKind::kInt64: filer->readInt64(&rb->resval.mnInt64); break;
      case ValueKind::kObjectId: {
        AcDbSoftPointerId id;
        filer->readSoftPointerId(&id);
        acdbGetAdsName(rb->resval.rlname, id);
        break;
      }
      case ValueKind::kBinary: filer->readBChunk(&rb->resval.rbinary); break;
      case ValueKind::kNone: break;
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  }
  return Acad::eOk;
}

namespace {
// Splits a chain into the groups of each application: (name, first value link or null).
struct AppGroup {
  // The name is a copy, but head points into the chain that was split, so a group is usable only
  // while that chain exists.
  std::u16string name;
  resbuf* head;  // the 1001 link
};

std::vector<AppGroup> splitApps(resbuf* chain) {
  // Links before the first application name belong to no group. An empty chain gives no groups,
  // and a name that occurs twice gives two.
  std::vector<AppGroup> groups;
  for (resbuf* p = chain; p; p = p->rbnext)
    if (p->restype == AcDb::kDxfRegAppName) groups.push_back({p->resval.rstring ? p->resval.rstring : u"", p});
  return groups;
}

bool sameRegappName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    // Only ASCII letters are folded, which also keeps the argument within the range std::toupper
    // accepts. So "acad" matches "ACAD", while accented letters must match exactly.
    if (x < 128) x = char16_t(std::toupper(x));
    if (y < 128) y = char16_t(std::toupper(y));
    if (x != y) return false;
  }
  return true;
}

// A copy of the links from `from` up to (not including) the next application name.
resbuf* copyGroup(const resbuf* from) {
  resbuf* head = nullptr;
  resbuf** tail = &head;
  for (const resbuf* p = from; p; p = p->rbnext) {
    // The first link is itself an application name and must not end the copy. From A, value, B the
    // copy starting at A holds A and its value.
    if (p != from && p->restype == AcDb::kDxfRegAppName) break;
    // acutCopyRb copies everything that follows a link, so a single link is cut loose on the stack
    // first.
    resbuf one = *p;
    one.rbnext = nullptr;
    *tail = acutCopyRb(&one);
    tail = &(*tail)->rbnext;
  }
  return head;
}
}  // namespace

resbuf* AcDbObject::xData(const ACHAR* regappName) const {
  assertReadEnabled();
  // The result is a copy that the caller must release with acutRelRb. No name asks for the whole
  // chain, and a name without data gives null.
  if (!regappName) return acutCopyRb(mImpl->xdata);
  for (const AppGroup& g : splitApps(mImpl->xdata))
    if (sameRegappName(g.name, regappName)) return copyGroup(g.head);
  return nullptr;
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata) {
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  // A chain must open with an application name, or its first values would belong to no group. Both
  // checks come before assertWriteEnabled, so a refused chain records no snapshot and marks
  // nothing modified.
  if (xdata && xdata->restype != AcDb::kDxfRegAppName) return Acad::eInvalidInput;
  for (const resbuf* p = xdata; p; p = p->rbnext)
    if (p->restype < AcDb::kDxfXdAsciiString || p->restype > AcDb::kDxfXdMax) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Keep the groups of applications the new chain does not name, in their order, then append the
  // new groups that carry values.
  std::vector<AppGroup> incoming = splitApps(const_cast<resbuf*>(xdata));
  // Suppose the object holds groups A and B, and the new chain has A without values and C with
  // some. A is replaced by nothing, B is kept and C is appended, leaving B, C. A null chain names
  // no application, so all present groups stay.
  std::vector<AppGroup> current = splitApps(mImpl->xdata);
  resbuf* result = nullptr;
  resbuf** tail = &result;
  auto append = [&](resbuf* chain) {
    *tail = chain;
    while (*tail) tail = &(*tail)->rbnext;
  };
  for (const AppGroup& g : current) {
    bool replaced = std::any_of(incoming.begin(), incoming.end(),
                                [&](const AppGroup& n) { return sameRegappName(n.name, g.name); });
    if (!replaced) append(copyGroup(g.head));
  }
  for (const AppGroup& g : incoming)
    if (g.head->rbnext && g.head->rbnext->restype != AcDb::kDxfRegAppName) append(copyGroup(g.head));
  // Only now may the old chain go, because the groups in current point into it. The result is made
  // of copies, so the caller keeps its own chain.
  acutRelRb(mImpl->xdata);
  mImpl->xdata = result;
  mImpl->modifiedXData = true;
  return Acad::eOk;
}

std::vector<AcDbObjectId> rvdbLiveIds(const std::vector<AcDbObjectId>& ids) {
  std::vector<AcDbObjectId> live;
  for (const AcDbObjectId& id : ids)
    if (!id.isErased()) live.push_back(id);
  return live;
}

void rvdbWriteOwnedIds(AcDbDwgFiler* filer, const std::vector<AcDbObjectId>& ids) {
  // The count written is that of the live ids, so erased objects are not filed and the reader gets
  // as many ids as it was told.
  const std::vector<AcDbObjectId> live = rvdbLiveIds(ids);
  filer->writeUInt32(Adesk::UInt32(live.size()));
  for (const AcDbObjectId& id : live) filer->writeHardOwnershipId(id);
}

void rvdbReadOwnedId(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids) {
  // Reads a single id; the count that rvdbWriteOwnedIds puts first is for the caller to read and
  // loop over.
  AcDbHardOwnershipId id;
  filer->readHardOwnershipId(&id);
  ids.push_back(id);
}

void rvdbEraseOwned(const std::vector<AcDbObjectId>& ids, bool erasing) {
  for (const AcDbObjectId& id : ids) {
    AcDbObject* obj = nullptr;
    // Erased objects are opened too, since this also serves to unerase. An object that cannot be
    // opened is passed over, and one already in the wanted state is only closed.
    if (acdbOpenObject(obj, id, AcDb::kForWrite, true) != Acad::eOk) continue;
    if (obj->isErased() != erasing) obj->erase(erasing);
    obj->close();
  }
}

// --- reactors ---------------------------------------------------------------------------------

void AcDbObject::addReactor(AcDbObjectReactor* reactor) const {
  if (!reactor) return;
  // Held as a bare pointer, once however often it is added. A reactor must therefore be removed
  // before it is deleted, as notifications go through this pointer.
  auto& v = mImpl->transientReactors;
  if (std::find(v.begin(), v.end(), reactor) == v.end()) v.push_back(reactor);
}

void AcDbObject::removeReactor(AcDbObjectReactor* reactor) const {
  auto& v = mImpl->transientReactors;
  v.erase(std::remove(v.begin(), v.end(), reactor), v.end());
}

void AcDbObject::addPersistentReactor(AcDbObjectId objId) {
  assertWriteEnabled();
  auto& v = mImpl->persistentReactors;
  // Held by id, so these links are filed and come back with undo, unlike transient reactors. Null
  // and repeated ids are ignored.
  if (!objId.isNull() && std::find(v.begin(), v.end(), objId) == v.end()) v.push_back(objId);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId objId) {
  assertWriteEnabled();
  auto& v = mImpl->persistentReactors;
  auto it = std::find(v.begin(), v.end(), objId);
  if (it == v.end()) return Acad::eKeyNotFound;
  v.erase(it);
  return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId objId) const {
  const auto& v = mImpl->persistentReactors;
  return std::find(v.begin(), v.end(), objId) != v.end();
}

AcDbObjectIdArray AcDbObject::persistentReactors() const {
  AcDbObjectIdArray ids;
  for (const AcDbObjectId& id : mImpl->persistentReactors) ids.append(id);
  return ids;
}

// --- copies -----------------------------------------------------------------------------------

// Copies go through the object's own filing with a copy filer, which keeps ids as they are.
Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other) {
  if (!other) return Acad::eNullObjectPointer;
  const AcDbObject* src = AcDbObject::cast(other);
  // The classes must be identical, not merely related, because the source's filed fields are read
  // straight back by this object's own dwgInFields.
  if (!src || src->isA() != isA()) return Acad::eNotThatKindOfClass;
  if (src == this) return Acad::eOk;
  AcDbBinaryDwgFiler filer(rvdb::copyFilerType(), src->database());
  Acad::ErrorStatus es = src->dwgOutFields(&filer);
  if (es != Acad::eOk) return es;
  filer.rewind();
  // Saved because dwgInFields overwrites both with the source's values.
  AcDbObjectId owner = mImpl->owner, ext = mImpl->extDict;
  es = dwgInFields(&filer);
  // The copy does not take over the source's place in the drawing; a clone keeps the source's extension
  // dictionary id until the translation gives it the dictionary's clone.
  mImpl->owner = owner;
  if (!rvdb::isCloneFiler(filer.filerType())) mImpl->extDict = ext;
  return es;
}

namespace {
// Kept per thread, so a clone operation in one thread does not change the way another one copies.
thread_local AcDb::FilerType tCopyFilerType = AcDb::kCopyFiler;
}  // namespace

AcDb::FilerType rvdb::copyFilerType() { return tCopyFilerType; }

// The former type is restored when the scope ends, so nested scopes return to the enclosing one's
// type.
rvdb::ScopedCloneCopy::ScopedCloneCopy(AcDb::FilerType type) : mPrevious(tCopyFilerType) { tCopyFilerType = type; }
rvdb::ScopedCloneCopy::~ScopedCloneCopy() { tCopyFilerType = mPrevious; }

AcRxObject* AcDbObject::clone() const {
  // Creates an empty object of the run-time class and fills it through copyFrom. The caller owns
  // the result; null means that the class could not create an object or that the copy failed.
  AcRxObject* made = isA() ? isA()->create() : nullptr;
  AcDbObject* copy = AcDbObject::cast(made);
  if (!copy) {
    delete made;
    return nullptr;
  }
  if (copy->copyFrom(this) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

// Sets or clears this one flag; the general modified flag is left alone.
void AcDbObject::recordGraphicsModified(Adesk::Boolean setModified) { mImpl->modifiedGraphics = setModified; }
