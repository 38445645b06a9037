/*
 * Keeps, for every number a registry defines, a record that maps drawing objects to their values;
 * one pair of templates serves both quantities and semantic properties. The storage finds a record
 * by number, and the record does the map work through rvobject_values, tying objects to numbers
 * through the Kind's manager. The registry is the storage's owner and is told when an object gains
 * a value or loses its last one. Records come into being in alignWithRegistry and dwgInFields, so
 * appendObject fails for a number the storage has not been aligned with.
 */
#include "RvNumberedStorage.h"

#include <set>

#include "RvDbDataPropertySet.h"
#include "RvDbQuantityDataGroup.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvStQuantityDataManager.h"
#include "RvStSemanticDataManager.h"
#include "dbapserv.h"
#include "RvFilingChecks.h"
#include "RvNumberedLists.h"
#include "RvObjectValues.h"
#include "dbfiler.h"

// ---- record ----

template <class Kind>
RvRsNumberedStorageValue<Kind>::RvRsNumberedStorageValue(AcDbObject* owner) : RvRsObject(owner) {}
template <class Kind>
RvRsNumberedStorageValue<Kind>::RvRsNumberedStorageValue(const RvRsNumberedStorageValue& other) = default;
template <class Kind>
RvRsNumberedStorageValue<Kind>& RvRsNumberedStorageValue<Kind>::operator=(const RvRsNumberedStorageValue& other) =
    default;
template <class Kind>
RvRsNumberedStorageValue<Kind>::~RvRsNumberedStorageValue() = default;

template <class Kind>
bool RvRsNumberedStorageValue<Kind>::getValueByObjectId(const AcDbObjectId& id, Value& value) const {
  assertReadEnabled();
  return rvobject_values::get(mValues, id, value);
}

template <class Kind>
bool RvRsNumberedStorageValue<Kind>::setValueByObjectId(const AcDbObjectId& id, const Value& value) {
  assertWriteEnabled();
  return rvobject_values::set(mValues, id, value);
}

template <class Kind>
bool RvRsNumberedStorageValue<Kind>::isObjectExist(const AcDbObjectId& id) const {
  assertReadEnabled();
  return rvobject_values::contains(mValues, id);
}

template <class Kind>
int RvRsNumberedStorageValue<Kind>::objectCount() const {
  assertReadEnabled();
  return static_cast<int>(mValues.size());
}

template <class Kind>
void RvRsNumberedStorageValue<Kind>::getObjectIdArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  rvobject_values::appendIds(mValues, ids);
}

// The record keeps no pointer to its storage: it casts its owner, so the result is null when the
// owner is of another class.
template <class Kind>
typename Kind::Storage* RvRsNumberedStorageValue<Kind>::storage() const {
  return Storage::cast(ownerDbObject());
}

template <class Kind>
bool RvRsNumberedStorageValue<Kind>::appendObject(const AcDbObjectId& id, const Definition& definition,
                                                  bool connected) {
  assertWriteEnabled();
  // Both steps are passed as functions because append runs them only after its checks: a null id
  // or an object already in the map causes neither a connection nor a new value.
  auto connect = [&id, &definition] { return Kind::Manager::instance()->connectQuietly(id, definition.number()); };
  auto initial = [&definition] { return Kind::initialValue(definition); };
  return rvobject_values::append(mValues, id, connected, connect, initial);
}

// The entry goes only when the manager reports the disconnection, so map and manager stay in step.
// Compare eraseObject, which drops the entry without asking the manager.
template <class Kind>
bool RvRsNumberedStorageValue<Kind>::removeObject(const AcDbObjectId& id, int number) {
  assertWriteEnabled();
  return rvobject_values::remove(mValues, id,
                                 [&id, number] { return Kind::Manager::instance()->disconnectQuietly(id, number); });
}

template <class Kind>
void RvRsNumberedStorageValue<Kind>::eraseObject(const AcDbObjectId& id) {
  assertWriteEnabled();
  mValues.erase(id);
}

// The results of the disconnections are ignored here: the map ends up empty even if the manager
// refuses some objects.
template <class Kind>
void RvRsNumberedStorageValue<Kind>::removeAllObjects(int number) {
  assertWriteEnabled();
  rvobject_values::removeAll(
      mValues, [number](const AcDbObjectId& id) { Kind::Manager::instance()->disconnectQuietly(id, number); });
}

template <class Kind>
Acad::ErrorStatus RvRsNumberedStorageValue<Kind>::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return rvobject_values::write(filer, Kind::Record::kCurrentVersionNumber, mValues, &Kind::writeValue);
}

template <class Kind>
Acad::ErrorStatus RvRsNumberedStorageValue<Kind>::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvobject_values::read(filer, Kind::Record::kCurrentVersionNumber, mValues, &Kind::readValue);
}

// ---- storage ----

template <class Kind>
RvDbNumberedStorage<Kind>::RvDbNumberedStorage() = default;
// Only the base part is copied. Records are owned through unique pointers and were made with the
// source as their owner, so the copy starts without any.
template <class Kind>
RvDbNumberedStorage<Kind>::RvDbNumberedStorage(const RvDbNumberedStorage& other) : RvDbStorage(other) {}

// Assignment likewise leaves the target's own records as they were.
template <class Kind>
RvDbNumberedStorage<Kind>& RvDbNumberedStorage<Kind>::operator=(const RvDbNumberedStorage& other) {
  if (this != &other) RvDbStorage::operator=(other);
  return *this;
}

template <class Kind>
RvDbNumberedStorage<Kind>::~RvDbNumberedStorage() = default;

// Passing this as the owner is what lets the record find its way back in storage().
template <class Kind>
std::unique_ptr<typename Kind::Record> RvDbNumberedStorage<Kind>::newRecord() {
  return std::unique_ptr<Record>(new Record(this));
}

// A non-null result is open and must be closed by the caller on every path. Null means that the
// owner could not be opened in this mode as a registry of this Kind.
template <class Kind>
typename Kind::Registry* RvDbNumberedStorage<Kind>::openRegistry(AcDb::OpenMode mode) const {
  Registry* registry = nullptr;
  if (acdbOpenObject(registry, ownerId(), mode) != Acad::eOk) return nullptr;
  return registry;
}

template <class Kind>
void RvDbNumberedStorage<Kind>::clearStorage() {
  assertWriteEnabled();
  mRecords.clear();
}

// The pointer is borrowed from mRecords and dies with the record. Access is not asserted here, so
// the callers do that first.
template <class Kind>
typename Kind::Record* RvDbNumberedStorage<Kind>::record(int number) const {
  const auto found = mRecords.find(number);
  return found != mRecords.end() ? found->second.get() : nullptr;
}

// Counts the records that hold the object: one with values under numbers 2 and 5 gives 2. The
// overload taking a number counts the other way, the objects in one record.
template <class Kind>
int RvDbNumberedStorage<Kind>::referenceCount(const AcDbObjectId& id) const {
  assertReadEnabled();
  int count = 0;
  for (const auto& entry : mRecords) count += entry.second->isObjectExist(id) ? 1 : 0;
  return count;
}

template <class Kind>
int RvDbNumberedStorage<Kind>::referenceCount(int number) const {
  assertReadEnabled();
  const Record* found = record(number);
  return found ? found->objectCount() : 0;
}

template <class Kind>
bool RvDbNumberedStorage<Kind>::appendObject(const AcDbObjectId& id, int number, bool connected) {
  assertWriteEnabled();
  Record* found = record(number);
  if (!found) return false;
  Registry* registry = openRegistry(AcDb::kForWrite);
  if (!registry) return false;
  bool added = true;
  if (const auto* definition = registry->atNumber(number)) {
    added = found->appendObject(id, *definition, connected);
    // The registry hears of the object only after the record has taken it, so a refused connection
    // leaves no reference behind.
    if (added) registry->referenceEntityAppend(id);
  }
  // The definition belongs to the registry, so the registry stays open until the record has
  // finished with it.
  registry->close();
  return added;
}

// The registry lists an object while some record holds it.
template <class Kind>
void RvDbNumberedStorage<Kind>::dropReference(const AcDbObjectId& id) {
  // The count runs over all records: an object removed from number 2 but still held under 5 stays
  // listed.
  if (referenceCount(id) > 0) return;
  if (Registry* registry = openRegistry(AcDb::kForWrite)) {
    registry->referenceEntityRemove(id);
    registry->close();
  }
}

template <class Kind>
bool RvDbNumberedStorage<Kind>::removeObject(const AcDbObjectId& id, int number) {
  assertWriteEnabled();
  Record* found = record(number);
  if (!found || !found->isObjectExist(id)) return false;
  if (!found->removeObject(id, number)) return false;
  // This must follow the removal from the record; before it the count would still include this
  // number and the registry would keep the object.
  dropReference(id);
  return true;
}

// Drops the object from every record without disconnecting it, then updates the registry once. The
// answer is true even when no record held the object.
template <class Kind>
bool RvDbNumberedStorage<Kind>::eraseObject(const AcDbObjectId& id) {
  assertWriteEnabled();
  for (auto& entry : mRecords) entry.second->eraseObject(id);
  dropReference(id);
  return true;
}

template <class Kind>
bool RvDbNumberedStorage<Kind>::getValue(const AcDbObjectId& id, const CString& name, Value& value) const {
  assertReadEnabled();
  Registry* registry = openRegistry(AcDb::kForRead);
  if (!registry) return false;
  const int number = registry->numberByName(name);
  registry->close();
  return getValue(id, number, value);
}

template <class Kind>
bool RvDbNumberedStorage<Kind>::getValue(const AcDbObjectId& id, int number, Value& value) const {
  assertReadEnabled();
  const Record* found = record(number);
  return found && found->getValueByObjectId(id, value);
}

// Replaces the value of an object that already has one; an object that was not appended under this
// number gives false. The Kind decides whether the definition accepts the value.
template <class Kind>
bool RvDbNumberedStorage<Kind>::setValue(const AcDbObjectId& id, const CString& name, const Value& value) {
  assertWriteEnabled();
  Registry* registry = openRegistry(AcDb::kForRead);
  if (!registry) return false;
  const auto* definition = registry->atName(name);
  // Number and verdict are taken out before the registry closes, since the definition must not be
  // used afterwards. The 0 for an unknown name is not looked up, because accepted is then false.
  const int number = definition ? definition->number() : 0;
  const bool accepted = definition && Kind::accepts(*definition, value);
  registry->close();
  Record* found = accepted ? record(number) : nullptr;
  return found && found->setValueByObjectId(id, value);
}

template <class Kind>
void RvDbNumberedStorage<Kind>::getObjectIdArray(int number, AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  if (const Record* found = record(number)) found->getObjectIdArray(ids);
}

// Brings the records in line with the registry's numbers. The caller passes the registry open and
// it stays open, so this method neither opens nor closes it.
template <class Kind>
void RvDbNumberedStorage<Kind>::alignWithRegistry(Registry* registry) {
  assertWriteEnabled();
  if (!registry) return;
  std::set<Adesk::Int32> numbers;
  for (int i = 0; i < registry->count(); ++i) numbers.insert(registry->at(i)->number());
  // Ids are gathered before removeAllObjects empties the record. An object held by two dropped
  // records is listed twice.
  AcDbObjectIdArray orphans;
  auto make = [this] { return newRecord(); };
  rvnumbered_lists::alignLists(mRecords, numbers, make, [&orphans](int number, Record& gone) {
    gone.getObjectIdArray(orphans);
    gone.removeAllObjects(number);
  });
  // Checked only after the alignment, when dropped records no longer count. If number 2 goes, an
  // object also held under 1 keeps its reference, while one held only under 2 loses it.
  for (const AcDbObjectId& id : orphans) {
    if (referenceCount(id) == 0) registry->referenceEntityRemove(id);
  }
  // Groups of the working drawing lose the numbers that are gone.
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  rvnumbered_lists::pruneGroups<typename Kind::Group>(Kind::Manager::instance()->dataGroupRoot(db), numbers);
}

// Base part, storage version, then the records; dwgInFields reads in the same order.
template <class Kind>
Acad::ErrorStatus RvDbNumberedStorage<Kind>::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStorage::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(Kind::Storage::kCurrentVersionNumber);
  return rvnumbered_lists::writeLists(filer, mRecords);
}

// A damaged record leaves the storage without records.
template <class Kind>
Acad::ErrorStatus RvDbNumberedStorage<Kind>::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStorage::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  const Adesk::UInt32 current = Kind::Storage::kCurrentVersionNumber;
  // A record of a newer version is left to AutoCAD as a proxy, before any present record is
  // touched.
  if (version > current) return Acad::eMakeMeProxy;
  mRecords.clear();
  // An older version yields an empty storage: its records are not read.
  if (version != current) return filer->filerStatus();
  return rvnumbered_lists::readLists(filer, mRecords, [this] { return newRecord(); });
}

// The template bodies live in this source file, so a further Kind needs its own pair of
// instantiations here to link.
template class RvRsNumberedStorageValue<RvQuantityKind>;
template class RvDbNumberedStorage<RvQuantityKind>;
template class RvRsNumberedStorageValue<RvSemanticKind>;
template class RvDbNumberedStorage<RvSemanticKind>;
