// The linetype event manager: its three reactors, the records it collects per drawing and the handing
// out of what was collected to the registered sinks.
#include "RvTcObImpLineTypeEventManager.h"

#include <algorithm>
#include <string>

#include "RvDbSlope2d.h"
#include "RvTcEventLineType.h"
#include "RvTcLineServices.h"
#include "RvTcObDataCache.h"
#include "acdocman.h"
#include "aced.h"
#include "acedreactor.h"
#include "afxstr.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbsymtb.h"

namespace {

using ModifiedList = std::vector<std::unique_ptr<tagModifiedObject>>;

constexpr const ACHAR* kEventCeltype = u"celtype";
constexpr const ACHAR* kEventUndoCommand = u"U";

AcDbDatabase* eventWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

bool eventSameName(const ACHAR* name, const ACHAR* expected) {
  return name != nullptr && CString(name).CompareNoCase(expected) == 0;
}

bool eventRuleLinetype(const AcDbObjectId& linetype, AcDbDatabase* db) {
  RvTcObDataCache* cache = rvtcLineCache();
  return cache != nullptr && !linetype.isNull() && cache->isLinetypeAssocWithRule(linetype, db) != 0;
}

std::unique_ptr<tagModifiedObject> eventRecord(const AcDbObjectId& object, const AcDbObjectId& linetype,
                                               Adesk::Int32 kind) {
  auto record = std::make_unique<tagModifiedObject>();
  record->objectId = object;
  record->linetypeId = linetype;
  record->kind = kind;
  return record;
}

}  // namespace

// ---- the database reactor ----

class RvTcObImpLineTypeEventManager::TcDatabaseReactor : public AcDbDatabaseReactor {
public:
  explicit TcDatabaseReactor(RvTcObImpLineTypeEventManager& owner) : mOwner(owner) {}

  void objectAppended(const AcDbDatabase* dwg, const AcDbObject* object) override {
    // A slope appended with a style joins the style's reference list now that it has an id.
    if (RvDbSlope2d* slope = RvDbSlope2d::cast(object)) slope->appendStyleReferences();
    auto pending = mPending.find(dwg);
    if (pending == mPending.end() || AcDbLinetypeTableRecord::cast(object) == nullptr) return;
    pending->second.push_back(
        eventRecord(object->objectId(), AcDbObjectId::kNull, tagModifiedObject::kLinetypeAppended));
    // The host tells of a new record when it is closed, whole, and of no change after that: the append is
    // its change.
    objectModified(dwg, object);
  }

  void objectOpenedForModify(const AcDbDatabase* dwg, const AcDbObject* object) override {
    ModifiedList* pending = collecting(dwg);
    if (pending == nullptr) return;
    std::unique_ptr<tagModifiedObject> record;
    if (const AcDbLayerTableRecord* layer = AcDbLayerTableRecord::cast(object)) {
      record = eventRecord(layer->objectId(), layer->linetypeObjectId(), tagModifiedObject::kLayerLinetype);
    } else if (const AcDbEntity* entity = AcDbEntity::cast(object)) {
      // The parts of old-style polylines and block references come and go with their owners.
      if (AcDbVertex::cast(object) != nullptr || AcDbSequenceEnd::cast(object) != nullptr) return;
      record = eventRecord(entity->objectId(), entity->linetypeId(), tagModifiedObject::kEntityOpened);
    } else {
      return;
    }
    // An earlier record of the object is from an open that ended without a change: it gives way.
    const AcDbObjectId id = record->objectId;
    pending->erase(std::remove_if(pending->begin(), pending->end(),
                                  [&](const auto& r) {
                                    return r->kind != tagModifiedObject::kLinetypeAppended && r->objectId == id;
                                  }),
                   pending->end());
    pending->push_back(std::move(record));
  }

  void objectModified(const AcDbDatabase* dwg, const AcDbObject* object) override {
    ModifiedList* pending = collecting(dwg);
    if (pending == nullptr) return;
    tagDbStatus* status = mOwner.status(dwg);
    const AcDbObjectId id = object->objectId();
    const AcDbLayerTableRecord* layer = AcDbLayerTableRecord::cast(object);
    const AcDbEntity* entity = layer == nullptr ? AcDbEntity::cast(object) : nullptr;
    const bool linetypeRecord = AcDbLinetypeTableRecord::cast(object) != nullptr;
    for (const auto& record : *pending) {
      if (layer != nullptr) {
        if (record->kind == tagModifiedObject::kLayerLinetype && record->objectId == id &&
            layer->linetypeObjectId() != record->linetypeId)
          status->modifiedObjects.push_back(eventRecord(id, record->linetypeId, tagModifiedObject::kLayerLinetype));
      } else if (entity != nullptr) {
        if (record->objectId == id && entity->linetypeId() != record->linetypeId)
          status->modifiedObjects.push_back(eventRecord(id, record->linetypeId, tagModifiedObject::kEntityLinetype));
      } else if (linetypeRecord && record->kind == tagModifiedObject::kLinetypeAppended) {
        status->modifiedObjects.push_back(eventRecord(record->objectId, AcDbObjectId::kNull, record->kind));
      }
    }
    // Only what this change answered goes: other objects opened meanwhile are still to report theirs.
    pending->erase(std::remove_if(pending->begin(), pending->end(),
                                  [&](const auto& r) {
                                    return r->objectId == id ||
                                           (linetypeRecord && r->kind == tagModifiedObject::kLinetypeAppended);
                                  }),
                   pending->end());
  }

  void headerSysVarWillChange(const AcDbDatabase* dwg, const ACHAR* name) override {
    if (eventSameName(name, kEventCeltype)) mSavedCeltype[dwg] = dwg->celtype();
  }

  void headerSysVarChanged(const AcDbDatabase* dwg, const ACHAR* name, Adesk::Boolean) override {
    if (!eventSameName(name, kEventCeltype)) return;
    auto saved = mSavedCeltype.find(dwg);
    AcDbObjectId previous;
    if (saved != mSavedCeltype.end()) {
      previous = saved->second;
      mSavedCeltype.erase(saved);
    }
    auto* db = const_cast<AcDbDatabase*>(dwg);
    if (!eventRuleLinetype(db->celtype(), db)) return;
    if (previous.isNull() || eventRuleLinetype(previous, db)) previous = db->continuousLinetype();
    db->setCeltype(previous);
    mSavedCeltype.erase(dwg);
  }

  // A drawing that goes is no longer watched.
  void goodbye(const AcDbDatabase* dwg) override {
    mPending.erase(dwg);
    mSavedCeltype.erase(dwg);
    mOwner.mStatusByDatabase.erase(dwg);
  }

  void attach(const AcDbDatabase* db) {
    mPending[db].clear();
    db->removeReactor(this);
    db->addReactor(this);
  }
  void detach(const AcDbDatabase* db) {
    db->removeReactor(this);
    mPending.erase(db);
    mSavedCeltype.erase(db);
  }
  void emptyPending(const AcDbDatabase* db) {
    auto pending = mPending.find(db);
    if (pending != mPending.end()) pending->second.clear();
  }
  const ModifiedList* pending(const AcDbDatabase* db) const {
    auto found = mPending.find(db);
    return found == mPending.end() ? nullptr : &found->second;
  }

private:
  // The pending records of a drawing that collects now: attached, not handing out, not undoing.
  ModifiedList* collecting(const AcDbDatabase* dwg) {
    const tagDbStatus* status = mOwner.status(dwg);
    if (status == nullptr || status->isProcessing != 0 || status->isUndo != 0) return nullptr;
    auto pending = mPending.find(dwg);
    return pending == mPending.end() ? nullptr : &pending->second;
  }

  RvTcObImpLineTypeEventManager& mOwner;
  std::map<const AcDbDatabase*, ModifiedList> mPending;
  std::map<const AcDbDatabase*, AcDbObjectId> mSavedCeltype;
};

// ---- the editor reactor ----

class RvTcObImpLineTypeEventManager::TcEditorReactor : public AcEditorReactor {
public:
  explicit TcEditorReactor(RvTcObImpLineTypeEventManager& owner) : mOwner(owner) {}

  void commandWillStart(const ACHAR* command) override {
    tagDbStatus* status = mOwner.status(eventWorkingDatabase());
    if (status == nullptr) return;
    status->modifiedObjects.clear();
    status->isCommandActive = 1;
    if (eventSameName(command, kEventUndoCommand)) status->isUndo = 1;
  }
  void commandEnded(const ACHAR*) override {
    AcDbDatabase* db = eventWorkingDatabase();
    const tagDbStatus* status = mOwner.status(db);
    if (status != nullptr && !status->modifiedObjects.empty()) mOwner.fireEvents(db);
    mOwner.clearEvents();
  }
  void commandCancelled(const ACHAR*) override { mOwner.clearEvents(); }
  void commandFailed(const ACHAR*) override { mOwner.clearEvents(); }

private:
  RvTcObImpLineTypeEventManager& mOwner;
};

// ---- the document-manager reactor ----

class RvTcObImpLineTypeEventManager::TcDocManagerReactor : public AcApDocManagerReactor {
public:
  explicit TcDocManagerReactor(RvTcObImpLineTypeEventManager& owner) : mOwner(owner) {}

  void documentLockModeWillChange(AcApDocument* document, AcAp::DocLockMode, AcAp::DocLockMode, AcAp::DocLockMode,
                                  const ACHAR*) override {
    if (document == nullptr || (document->lockMode(true) & AcAp::kWrite) == 0) return;
    fireOutsideCommands(document->database());
  }
  void documentLockModeChanged(AcApDocument* document, AcAp::DocLockMode, AcAp::DocLockMode, AcAp::DocLockMode,
                               const ACHAR* command) override {
    if (document == nullptr) return;
    if (command != nullptr && command[0] == u'#') {
      mOwner.mDatabaseReactor->emptyPending(document->database());
      return;
    }
    fireOutsideCommands(document->database());
  }
  void documentLockModeChangeVetoed(AcApDocument*, const ACHAR*) override { mOwner.clearEvents(); }

private:
  // Write operations outside commands report when the write lock changes; commands at their end.
  void fireOutsideCommands(AcDbDatabase* db) {
    const tagDbStatus* status = mOwner.status(db);
    if (status != nullptr && !status->modifiedObjects.empty() && status->isCommandActive == 0) mOwner.fireEvents(db);
  }

  RvTcObImpLineTypeEventManager& mOwner;
};

// ---- the manager ----

RvTcObImpLineTypeEventManager::RvTcObImpLineTypeEventManager()
    : mDocManagerReactor(std::make_unique<TcDocManagerReactor>(*this)),
      mEditorReactor(std::make_unique<TcEditorReactor>(*this)),
      mDatabaseReactor(std::make_unique<TcDatabaseReactor>(*this)) {}

// The drawings still watched are alive (a drawing that goes says goodbye): they are left.
RvTcObImpLineTypeEventManager::~RvTcObImpLineTypeEventManager() {
  for (const auto& entry : mStatusByDatabase) entry.first->removeReactor(mDatabaseReactor.get());
}

AcApDocManagerReactor* RvTcObImpLineTypeEventManager::docManagerReactor() const { return mDocManagerReactor.get(); }
AcEditorReactor* RvTcObImpLineTypeEventManager::editorReactor() const { return mEditorReactor.get(); }
AcDbDatabaseReactor* RvTcObImpLineTypeEventManager::databaseReactor() const { return mDatabaseReactor.get(); }

void RvTcObImpLineTypeEventManager::addHostReactors() {
  if (AcApDocManager* documents = acDocManager) documents->addReactor(mDocManagerReactor.get());
  if (AcEditor* editor = acedEditor) editor->addReactor(mEditorReactor.get());
}

void RvTcObImpLineTypeEventManager::removeHostReactors() {
  if (AcApDocManager* documents = acDocManager) documents->removeReactor(mDocManagerReactor.get());
  if (AcEditor* editor = acedEditor) editor->removeReactor(mEditorReactor.get());
}

void RvTcObImpLineTypeEventManager::addEvent(RvTcEventLineType* sink) {
  if (sink != nullptr) mSinks.push_back(sink);
}

void RvTcObImpLineTypeEventManager::removeEvent(RvTcEventLineType* sink) {
  auto found = std::find(mSinks.begin(), mSinks.end(), sink);
  if (found != mSinks.end()) mSinks.erase(found);
}

tagDbStatus* RvTcObImpLineTypeEventManager::status(const AcDbDatabase* db) const {
  auto found = mStatusByDatabase.find(db);
  return found == mStatusByDatabase.end() ? nullptr : found->second.get();
}

const std::vector<std::unique_ptr<tagModifiedObject>>* RvTcObImpLineTypeEventManager::pending(
    const AcDbDatabase* db) const {
  return mDatabaseReactor->pending(db);
}

void RvTcObImpLineTypeEventManager::attachDatabase() {
  AcDbDatabase* db = eventWorkingDatabase();
  if (db == nullptr) return;
  mStatusByDatabase[db] = std::make_unique<tagDbStatus>();
  mDatabaseReactor->attach(db);
  resetRuleLinetypes(db);
}

void RvTcObImpLineTypeEventManager::detachDatabase() {
  AcDbDatabase* db = eventWorkingDatabase();
  if (db == nullptr) return;
  mDatabaseReactor->detach(db);
  mStatusByDatabase.erase(db);
}

void RvTcObImpLineTypeEventManager::resetRuleLinetypes(AcDbDatabase* db) {
  tagDbStatus* status = this->status(db);
  // The module's own corrections are not changes to report.
  if (status != nullptr) status->isProcessing = 1;
  if (eventRuleLinetype(db->celtype(), db)) db->setCeltype(db->byLayerLinetype());
  AcDbLayerTable* layers = nullptr;
  if (db->getLayerTable(layers, AcDb::kForRead) == Acad::eOk) {
    const std::vector<AcDbObjectId> ids = layers->recordIds();
    layers->close();
    const AcDbObjectId continuous = db->continuousLinetype();
    for (const AcDbObjectId& id : ids) {
      AcDbLayerTableRecord* layer = nullptr;
      if (acdbOpenObject(layer, id, AcDb::kForWrite) != Acad::eOk) continue;
      if (eventRuleLinetype(layer->linetypeObjectId(), db)) layer->setLinetypeObjectId(continuous);
      layer->close();
    }
  }
  if (status != nullptr) status->isProcessing = 0;
}

void RvTcObImpLineTypeEventManager::fireEvents(AcDbDatabase* db) {
  tagDbStatus* status = this->status(db);
  if (status == nullptr || status->isProcessing != 0) return;
  status->isProcessing = 1;
  for (size_t i = 0; i < status->modifiedObjects.size(); ++i) {
    const std::unique_ptr<tagModifiedObject> record = std::move(status->modifiedObjects[i]);
    if (!record) continue;
    // A sink may add or remove sinks while it is called: the list as it stands now is called.
    const std::vector<RvTcEventLineType*> sinks = mSinks;
    switch (record->kind) {
      case tagModifiedObject::kEntityLinetype:
        for (RvTcEventLineType* sink : sinks)
          sink->eventEntityLineTypeChanged(record->objectId, record->linetypeId, db);
        break;
      case tagModifiedObject::kLinetypeAppended: {
        AcDbLinetypeTableRecord* linetype = nullptr;
        if (acdbOpenObject(linetype, record->objectId, AcDb::kForRead) != Acad::eOk) break;
        const ACHAR* name = nullptr;
        const bool named = linetype->getName(name) == Acad::eOk && name != nullptr;
        const std::u16string copy = named ? std::u16string(name) : std::u16string();
        linetype->close();
        if (!named) break;
        for (RvTcEventLineType* sink : sinks) sink->eventLinetypeAppend(copy.c_str(), record->objectId, db);
        break;
      }
      case tagModifiedObject::kLayerLinetype:
        for (RvTcEventLineType* sink : sinks) sink->eventLayerLinetypeChanged(record->objectId, record->linetypeId, db);
        break;
      default: break;
    }
  }
  status->modifiedObjects.clear();
  status->isProcessing = 0;
}

void RvTcObImpLineTypeEventManager::clearEvents() {
  tagDbStatus* status = this->status(eventWorkingDatabase());
  if (status == nullptr) return;
  status->modifiedObjects.clear();
  status->isCommandActive = 0;
  status->isUndo = 0;
}
