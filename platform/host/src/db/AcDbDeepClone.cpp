// Deep clone and wblock clone: the id mapping, the objects' default cloning and the database's
// clone-then-translate operations.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DbIdFilers.h"
#include "DbImpl.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbidmap.h"
#include "dbmain.h"
#include "dbsymtb.h"

// ---------------------------------------------------------------------------------------------------------
// The mapping.

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
  if (pair.key().isNull()) return Acad::eNullObjectId;
  for (AcDbIdPair& entry : mPairs) {
    if (entry.key() != pair.key()) continue;
    entry = pair;
    return Acad::eOk;
  }
  mPairs.push_back(pair);
  return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
  for (const AcDbIdPair& entry : mPairs) {
    if (entry.key() != pair.key()) continue;
    pair = entry;
    return true;
  }
  return false;
}

bool AcDbIdMapping::change(const AcDbIdPair& pair) {
  for (AcDbIdPair& entry : mPairs) {
    if (entry.key() != pair.key()) continue;
    entry = pair;
    return true;
  }
  return false;
}

bool AcDbIdMapping::del(AcDbObjectId key) {
  return std::erase_if(mPairs, [&](const AcDbIdPair& entry) { return entry.key() == key; }) != 0;
}

Acad::ErrorStatus AcDbIdMapping::destDb(AcDbDatabase*& db) const {
  db = mDest;
  return db != nullptr ? Acad::eOk : Acad::eNoDatabase;
}

Acad::ErrorStatus AcDbIdMapping::setDestDb(AcDbDatabase* db) {
  if (db == nullptr) return Acad::eNullObjectPointer;
  mDest = db;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbIdMapping::origDb(AcDbDatabase*& db) const {
  db = mOrig;
  return db != nullptr ? Acad::eOk : Acad::eNoDatabase;
}

bool AcDbIdMappingIter::getMap(AcDbIdPair& pair) const {
  if (done()) return false;
  pair = mMap.mPairs[mIndex];
  return true;
}

bool AcDbIdMappingIter::next() {
  if (done()) return false;
  ++mIndex;
  return !done();
}

// ---------------------------------------------------------------------------------------------------------
// Cloning one object.

namespace rvdb {
namespace {

bool isMapped(const AcDbIdMapping& map, const AcDbObjectId& id) {
  AcDbIdPair pair(id, AcDbObjectId(), false);
  return map.compute(pair);
}

// The key under which the source object stands in its owner dictionary; empty when its owner is not one.
std::u16string keyInOwner(const AcDbObject& source) {
  AcDbDictionary* owner = nullptr;
  if (acdbOpenObject(owner, source.ownerId(), AcDb::kForRead) != Acad::eOk) return {};
  ACHAR* name = nullptr;
  std::u16string key;
  if (owner->nameAt(source.objectId(), name) == Acad::eOk && name != nullptr) key = name;
  acutDelString(name);
  owner->close();
  return key;
}

// Whether the owner is the clone of the source's owner: the source is a sub-object (an extension
// dictionary, an entry of a cloned dictionary, an attribute, an entity of a cloned block) cloned along
// with its owner, which names it already by the source's id for the translation to replace.
bool ownerIsClonedOwner(const AcDbObject& source, const AcDbObject& owner, const AcDbIdMapping& map) {
  AcDbIdPair pair(source.ownerId(), AcDbObjectId(), false);
  return map.compute(pair) && pair.isCloned() && pair.value() == owner.objectId();
}

// Puts the new clone into its owner: a sub-object beside its cloned owner, an entity into a block, a
// record into a symbol table, an object into a dictionary under the source's key, anything else beside
// its owner in the owner's database. `existing` is set instead when the dictionary already holds an
// entry of that key and the mapping keeps existing entries; the clone is then not added.
Acad::ErrorStatus addToOwner(const AcDbObject& source, AcDbObject& clone, AcDbObject& owner, const AcDbIdMapping& map,
                             AcDbObjectId& existing) {
  auto* entity = AcDbEntity::cast(&clone);
  const bool subObject = ownerIsClonedOwner(source, owner, map);
  if (auto* block = AcDbBlockTableRecord::cast(&owner); block != nullptr && entity != nullptr && !subObject)
    return block->appendAcDbEntity(entity);
  if (auto* table = AcDbSymbolTable::cast(&owner); table != nullptr && !subObject) {
    auto* record = AcDbSymbolTableRecord::cast(&clone);
    return record != nullptr ? table->add(record) : Acad::eWrongObjectType;
  }
  if (auto* dictionary = AcDbDictionary::cast(&owner); dictionary != nullptr && !subObject) {
    const std::u16string key = keyInOwner(source);
    if (key.empty()) return Acad::eInvalidKey;
    if (dictionary->getAt(key.c_str(), existing) == Acad::eOk && map.duplicateRecordCloning() != AcDb::kDrcReplace)
      return Acad::eOk;
    existing = AcDbObjectId();
    AcDbObjectId added;
    return dictionary->setAt(key.c_str(), &clone, added);
  }
  if (owner.database() == nullptr) return Acad::eNoDatabase;
  Acad::ErrorStatus es = owner.database()->addAcDbObject(&clone);
  if (es == Acad::eOk) es = clone.setOwnerId(owner.objectId());
  return es;
}

// The source's reactors learn of the copy before it is put into its owner; a copy whose append then
// fails is deleted, and its own reactors get its goodbye.
void announceCopy(const AcDbObject& source, const AcDbObject* copy) {
  AcDbObjectImpl::of(&source)->notify([&](auto* reactor) { reactor->copied(&source, copy); });
}

// Clones what the source owns (not erased) under the source's clone, with the same kind of clone.
Acad::ErrorStatus cloneOwned(const std::vector<AcDbObjectId>& owned, AcDbObject& clone, AcDbIdMapping& map,
                             AcDb::FilerType kind) {
  for (const AcDbObjectId& id : owned) {
    if (id.isErased()) continue;
    AcDbObject* part = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(part, id, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    AcDbObject* partClone = nullptr;
    es = kind == AcDb::kDeepCloneFiler ? part->deepClone(&clone, partClone, map, false)
                                       : part->wblockClone(&clone, partClone, map, false);
    if (partClone != nullptr) partClone->close();
    part->close();
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

// The default clone of both kinds: a copy of the object's fields made through a filer of the clone's
// kind (its ids, those of what it owns included, still the source's) put into the owner and entered
// into the mapping, then what it owns cloned under it, as the host's deep and wblock cloning follow
// ownership.
Acad::ErrorStatus cloneInto(const AcDbObject& source, AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& map,
                            bool isPrimary, AcDb::FilerType kind) {
  clone = nullptr;
  if (owner == nullptr) return Acad::eNullObjectPointer;
  if (isMapped(map, source.objectId())) return Acad::eOk;  // met before: cloned or matched once
  IdCollector ids(source.database(), kind);
  source.dwgOutFields(&ids);
  std::unique_ptr<AcDbObject> copy;
  {
    ScopedCloneCopy copying(kind);
    copy.reset(AcDbObject::cast(source.clone()));
  }
  if (!copy) return Acad::eNotApplicable;
  announceCopy(source, copy.get());
  AcDbObjectId existing;
  Acad::ErrorStatus es = addToOwner(source, *copy, *owner, map, existing);
  if (es != Acad::eOk) return es;
  if (!existing.isNull()) return map.assign(AcDbIdPair(source.objectId(), existing, false, isPrimary));
  clone = copy.release();
  es = map.assign(AcDbIdPair(source.objectId(), clone->objectId(), true, isPrimary));
  if (es != Acad::eOk) return es;
  return cloneOwned(ids.owned, *clone, map, kind);
}

}  // namespace
}  // namespace rvdb

Acad::ErrorStatus AcDbObject::deepClone(AcDbObject* pOwnerObject, AcDbObject*& pClonedObject, AcDbIdMapping& idMap,
                                        Adesk::Boolean isPrimary) const {
  return rvdb::cloneInto(*this, pOwnerObject, pClonedObject, idMap, isPrimary, AcDb::kDeepCloneFiler);
}

Acad::ErrorStatus AcDbObject::wblockClone(AcRxObject* pOwnerObject, AcDbObject*& pClonedObject, AcDbIdMapping& idMap,
                                          Adesk::Boolean isPrimary) const {
  return rvdb::cloneInto(*this, AcDbObject::cast(pOwnerObject), pClonedObject, idMap, isPrimary,
                         AcDb::kWblockCloneFiler);
}

// ---------------------------------------------------------------------------------------------------------
// Cloning sets of objects.

namespace rvdb {
namespace {

// Rewrites the ids of every clone of the mapping through it. Ids of objects not met become null when
// the clones are in another database and stay otherwise; ids of the destination stay (a clone may have
// been named by another clone's fix-up while the translation ran).
Acad::ErrorStatus translateClones(const AcDbIdMapping& map, bool keepUnmapped) {
  AcDbDatabase* destination = nullptr;
  map.destDb(destination);
  const auto to = [&](const AcDbObjectId& id) {
    AcDbIdPair pair(id, AcDbObjectId(), false);
    if (id.isNull() || map.compute(pair)) return pair.value();
    return keepUnmapped || id.database() == destination ? id : AcDbObjectId();
  };
  AcDbIdMappingIter it(map);
  for (it.start(); !it.done(); it.next()) {
    AcDbIdPair pair;
    it.getMap(pair);
    if (!pair.isCloned()) continue;
    AcDbObject* clone = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(clone, pair.value(), AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    IdTranslator filer(AcDb::kIdXlateFiler, clone->database(), to);
    es = clone->dwgOutFields(&filer);
    const AcDbObjectId owner = clone->ownerId();
    if (es == Acad::eOk) {
      filer.rewind();
      es = clone->dwgInFields(&filer);
      clone->setOwnerId(owner);
    }
    clone->close();
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

// Clones each object under the owner with the given clone operation of the objects.
template <class CloneOne>
Acad::ErrorStatus clonePrimaries(const AcDbObjectIdArray& ids, const AcDbObjectId& ownerId, CloneOne cloneOne) {
  AcDbObject* owner = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(owner, ownerId, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  for (const AcDbObjectId& id : ids) {
    AcDbObject* source = nullptr;
    es = acdbOpenObject(source, id, AcDb::kForRead);
    if (es != Acad::eOk) break;
    AcDbObject* clone = nullptr;
    es = cloneOne(*source, owner, clone);
    if (clone != nullptr) clone->close();
    source->close();
    if (es != Acad::eOk) break;
  }
  owner->close();
  return es;
}

// Carries across what the wblock clones name by hard pointer and the symbol-table records they name.
class WblockFollower {
public:
  WblockFollower(AcDbDatabase& source, AcDbDatabase& target, AcDbIdMapping& map)
      : mSource(source), mTarget(target), mMap(map) {
    const AcDbObjectId pairs[][2] = {{source.blockTableId(), target.blockTableId()},
                                     {source.layerTableId(), target.layerTableId()},
                                     {source.linetypeTableId(), target.linetypeTableId()},
                                     {source.textStyleTableId(), target.textStyleTableId()},
                                     {source.dimStyleTableId(), target.dimStyleTableId()},
                                     {source.viewportTableId(), target.viewportTableId()},
                                     {source.UCSTableId(), target.UCSTableId()},
                                     {source.regAppTableId(), target.regAppTableId()},
                                     {source.viewTableId(), target.viewTableId()},
                                     {source.namedObjectsDictionaryId(), target.namedObjectsDictionaryId()}};
    for (const auto& pair : pairs) {
      if (!isMapped(mMap, pair[0])) mMap.assign(AcDbIdPair(pair[0], pair[1], false, false));
    }
  }

  // Follows the clones made so far and those made while following, until none is left.
  Acad::ErrorStatus followAll() {
    for (size_t done = 0;;) {
      std::vector<AcDbObjectId> clones = clonesFrom(done);
      if (clones.empty()) return Acad::eOk;
      done += clones.size();
      for (const AcDbObjectId& clone : clones) {
        const Acad::ErrorStatus es = follow(clone);
        if (es != Acad::eOk) return es;
      }
    }
  }

private:
  std::vector<AcDbObjectId> clonesFrom(size_t first) const {
    std::vector<AcDbObjectId> clones;
    AcDbIdMappingIter it(mMap);
    size_t index = 0;
    for (it.start(); !it.done(); it.next()) {
      AcDbIdPair pair;
      it.getMap(pair);
      if (pair.isCloned() && index++ >= first) clones.push_back(pair.value());
    }
    return clones;
  }

  Acad::ErrorStatus follow(const AcDbObjectId& cloneId) {
    AcDbObject* clone = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(clone, cloneId, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    IdCollector ids(&mSource, AcDb::kWblockCloneFiler);
    clone->dwgOutFields(&ids);
    clone->close();
    for (const AcDbObjectId& id : ids.pointers) {
      if (isMapped(mMap, id) || id.database() != &mSource) continue;
      const bool hard = std::find(ids.hardPointers.begin(), ids.hardPointers.end(), id) != ids.hardPointers.end();
      es = carryAcross(id, hard);
      if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
  }

  // A record is matched by name or copied; another object named by hard pointer is cloned under the
  // counterpart of its owner; one named only by soft pointer is left (its id becomes null).
  Acad::ErrorStatus carryAcross(const AcDbObjectId& id, bool hard) {
    AcDbObject* object = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(object, id, AcDb::kForRead);
    if (es != Acad::eOk) return es;
    auto* record = AcDbSymbolTableRecord::cast(object);
    if (record != nullptr) es = matchRecord(*record);
    else if (hard) es = cloneUnderOwner(*object);
    object->close();
    return es;
  }

  Acad::ErrorStatus matchRecord(const AcDbSymbolTableRecord& record) {
    AcDbIdPair table(record.ownerId(), AcDbObjectId(), false);
    if (!mMap.compute(table)) return Acad::eNotImplementedYet;
    AcDbSymbolTable* target = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(target, table.value(), AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    AcDbObjectId existing;
    if (target->getAt(record.getName(), existing) == Acad::eOk) {
      target->close();
      return mMap.assign(AcDbIdPair(record.objectId(), existing, false));
    }
    AcDbObject* clone = nullptr;
    es = record.wblockClone(target, clone, mMap, false);
    if (clone != nullptr) clone->close();
    target->close();
    return es;
  }

  Acad::ErrorStatus cloneUnderOwner(const AcDbObject& object) {
    AcDbObjectId owner;
    Acad::ErrorStatus es = counterpartOfOwner(object.ownerId(), owner);
    if (es != Acad::eOk) return es;
    AcDbObject* target = nullptr;
    es = acdbOpenObject(target, owner, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    AcDbObject* clone = nullptr;
    es = object.wblockClone(target, clone, mMap, false);
    if (clone != nullptr) clone->close();
    target->close();
    return es;
  }

  // The target's counterpart of a source owner: mapped already, or an empty owner of the same class made
  // under the counterpart of its own owner with the same key (an entry of that key already there serves).
  Acad::ErrorStatus counterpartOfOwner(const AcDbObjectId& sourceOwner, AcDbObjectId& owner) {
    AcDbIdPair pair(sourceOwner, AcDbObjectId(), false);
    if (mMap.compute(pair)) {
      owner = pair.value();
      return Acad::eOk;
    }
    AcDbDictionary* source = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(source, sourceOwner, AcDb::kForRead);
    if (es != Acad::eOk) return Acad::eNotImplementedYet;  // only dictionaries are made anew
    const AcDbObjectId grandOwner = source->ownerId();
    const std::u16string key = keyInOwner(*source);
    std::unique_ptr<AcDbDictionary> made(AcDbDictionary::cast(source->isA()->create()));
    if (made) made->setTreatElementsAsHard(source->isTreatElementsAsHard());
    source->close();
    if (!made || key.empty()) return Acad::eNotImplementedYet;
    AcDbObjectId parentId;
    es = counterpartOfOwner(grandOwner, parentId);
    if (es != Acad::eOk) return es;
    AcDbDictionary* parent = nullptr;
    es = acdbOpenObject(parent, parentId, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    if (parent->getAt(key.c_str(), owner) != Acad::eOk) {
      es = parent->setAt(key.c_str(), made.get(), owner);
      if (es == Acad::eOk) made.release()->close();
    }
    parent->close();
    if (es == Acad::eOk) es = mMap.assign(AcDbIdPair(sourceOwner, owner, false));
    return es;
  }

  AcDbDatabase& mSource;
  AcDbDatabase& mTarget;
  AcDbIdMapping& mMap;
};

}  // namespace
}  // namespace rvdb

Acad::ErrorStatus AcDbDatabase::deepCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                 AcDbIdMapping& idMap, bool deferXlation) {
  if (owner.database() != this) return Acad::eWrongDatabase;
  idMap.setDestDb(this);
  idMap.rvSetOrigDb(this);
  const Acad::ErrorStatus es =
      rvdb::clonePrimaries(objectIds, owner, [&](const AcDbObject& source, AcDbObject* target, AcDbObject*& clone) {
        if (source.database() != this) return Acad::eWrongDatabase;
        return source.deepClone(target, clone, idMap, true);
      });
  if (es != Acad::eOk || deferXlation) return es;
  return rvdb::translateClones(idMap, true);
}

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& objectIds, const AcDbObjectId& owner,
                                                   AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                                   bool deferXlation) {
  AcDbDatabase* target = owner.database();
  if (target == nullptr) return Acad::eNoDatabase;
  if (target == this) return Acad::eWrongDatabase;
  idMap.setDestDb(target);
  idMap.rvSetOrigDb(this);
  idMap.rvSetDuplicateRecordCloning(drc);
  rvdb::WblockFollower follower(*this, *target, idMap);
  Acad::ErrorStatus es = rvdb::clonePrimaries(
      objectIds, owner, [&](const AcDbObject& source, AcDbObject* targetOwner, AcDbObject*& clone) {
        if (source.database() != this) return Acad::eWrongDatabase;
        return source.wblockClone(targetOwner, clone, idMap, true);
      });
  if (es == Acad::eOk) es = follower.followAll();
  if (es != Acad::eOk || deferXlation) return es;
  return rvdb::translateClones(idMap, false);
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& pOutputDb, const AcDbObjectIdArray& outObjIds,
                                       const AcGePoint3d& basePoint) {
  pOutputDb = nullptr;
  auto output = std::make_unique<AcDbDatabase>(true, true);
  output->setInsbase(basePoint);
  AcDbIdMapping map(AcDb::kDcWblkObjects);
  const Acad::ErrorStatus es = wblockCloneObjects(outObjIds, output->modelSpaceId(), map, AcDb::kDrcIgnore);
  if (es != Acad::eOk) return es;
  pOutputDb = output.release();
  return Acad::eOk;
}
