#pragma once
// A numbered-data registry (semantic properties, quantities) owns one storage object in the drawing,
// kept by id. This is what the registries share in looking after it: adding it, bringing it in line with
// the registry, letting it go when the registry is copied or cloned, and erasing it with the registry.
#include <memory>

#include "RvStObjectCopies.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"

namespace rvregistry_storage {

// Adds the new storage to the registry's drawing, owned by the registry; false (and the storage gone)
// when the registry is not in a drawing, has a storage already or the drawing refuses the object.
inline bool add(AcDbObject* registry, std::unique_ptr<AcDbObject> storage, AcDbObjectId& storageId) {
  if (!storage || registry->objectId().isNull() || registry->database() == nullptr || !storageId.isNull()) {
    return false;
  }
  AcDbObjectId id;
  if (registry->database()->addAcDbObject(id, storage.get()) != Acad::eOk) return false;
  AcDbObject* added = storage.release();
  added->setOwnerId(registry->objectId());
  added->close();
  storageId = id;
  return true;
}

// Runs `follow(storage)` on the storage opened for write, for it to follow the registry's numbers; false
// when there is none or it cannot be opened.
template <class Storage, class Follow>
bool update(const AcDbObjectId& storageId, Follow&& follow) {
  if (storageId.isNull()) return false;
  AcDbObjectPointer<Storage> storage(storageId, AcDb::kForWrite);
  if (storage.openStatus() != Acad::eOk) return false;
  follow(*storage);
  return true;
}

// After a copy the registry starts without a storage. One it had before is its alone and is erased;
// the source's storage (null without a source) stays with the source.
inline void releaseAfterCopy(const AcDbObjectId& ownStorage, const AcDbObjectId& sourceStorage,
                             AcDbObjectId& storageId) {
  if (!ownStorage.isNull() && ownStorage != sourceStorage) rvdbEraseObject(ownStorage);
  storageId.setNull();
}

// A deep clone shares the source's storage id at first; the clone lets it go.
inline void releaseAfterClone(AcDbObjectId& storageId) {
  if (!storageId.isNull()) rvdbEraseObject(storageId);
  storageId.setNull();
}

// The registry's copy of another by its base's copy (rvstCopyFromOver, with its answers): the records taken
// are given to the registry (adopt), then it starts with an empty storage of its own (releaseAfterCopy).
template <class Base, class Registry, class Adopt>
Acad::ErrorStatus copyWithOwnStorage(Registry& registry, const AcRxObject* other, AcDbObjectId Registry::*storageId,
                                     const Adopt& adopt) {
  const AcDbObjectId ownStorage = registry.*storageId;
  return rvstCopyFromOver<Base>(registry, other, [&](const Registry& source) {
    adopt();
    releaseAfterCopy(ownStorage, source.*storageId, registry.*storageId);
    registry.createStorage();
  });
}

// After a deep clone the registry lets the source's storage go and starts with an empty one of its own.
template <class Registry>
bool renewAfterClone(Registry& registry, AcDbObjectId& storageId) {
  registry.assertWriteEnabled(true, true);
  releaseAfterClone(storageId);
  registry.createStorage();
  return true;
}

// Erases (or brings back) the storage with its registry; a storage that cannot be opened is left alone.
inline void followErase(const AcDbObjectId& storageId, Adesk::Boolean erasing) {
  if (storageId.isNull()) return;
  AcDbObject* storage = nullptr;
  if (acdbOpenObject(storage, storageId, AcDb::kForWrite, true) != Acad::eOk) return;
  if (storage->isErased() != static_cast<bool>(erasing)) storage->erase(erasing);
  storage->close();
}
}  // namespace rvregistry_storage
