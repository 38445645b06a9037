/*
 * Attaches numbered data to drawing objects and keeps the records in step when those objects are
 * copied or erased, with the same templates for quantities and semantic data. The manager finds
 * the registry and the storage below a data root in the drawing and opens them anew for each
 * operation. An object's numbers also stand in its extended data, from which fixValues completes
 * the storage records. The reactor tells the manager about erased and copied objects and can be
 * switched off while extended data is being changed.
 */
#include "RvStNumberedDataManager.h"

#include "RvDbDataPropertySet.h"
#include "RvDbQuantityDataGroup.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvDbSemanticStorage.h"
#include "RvNumberConnections.h"
#include "RvNumberedDataAccess.h"
#include "RvStQuantityDataManager.h"
#include "RvStSemanticDataManager.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"

// ---- reactor ----

template <class Kind>
void RvStNumberedDataReactor<Kind>::erased(const AcDbObject* object, Adesk::Boolean erasing) {
  // The host also calls this when an erase is undone, with erasing false; nothing is removed from
  // the storage then.
  if (!erasing || !Kind::Manager::reactorActive() || !object) return;
  Kind::Manager::instance()->objectErase(object->objectId());
}

// The host announces a copy before it appends it. The copy gets the reactor too, so that a copy deleted
// after a failed append is forgotten (its goodbye) before another object can take its address.
template <class Kind>
void RvStNumberedDataReactor<Kind>::copied(const AcDbObject* object, const AcDbObject* copy) {
  if (!object || !copy) return;
  auto* manager = Kind::Manager::instance();
  // The copy is remembered by its address, because it has no object id before it is appended to
  // the drawing. fixValues later asks with the same address.
  manager->rememberCopy(copy, object->objectId());
  copy->addReactor(manager->reactor());
}

template <class Kind>
void RvStNumberedDataReactor<Kind>::goodbye(const AcDbObject* object) {
  // Comes for any object the reactor is attached to, originals included, so forgetCopy is also
  // called for objects that were not remembered as copies.
  if (object) Kind::Manager::instance()->forgetCopy(object);
}

// ---- manager ----

namespace rvnumbered_manager {
// Per kind of data, switched off while the manager or a storage record changes an object's extended
// data; process-wide because the reactor that reads it serves every drawing.
template <class Kind>
bool& reactorActive() {
  // Each kind gets its own instance of this function and so its own flag: a pause for quantities
  // does not silence the reactor for semantic data.
  static bool active = true;
  return active;
}
}  // namespace rvnumbered_manager

// The manager owns the reactor while the watched objects hold just a pointer to it, so the manager
// has to live as long as they can send notifications.
template <class Kind>
RvStNumberedDataManager<Kind>::RvStNumberedDataManager()
    : mReactor(std::make_unique<Reactor>()), mCopySources(std::make_unique<rvnumber_connections::CopySources>()) {}

template <class Kind>
RvStNumberedDataManager<Kind>::~RvStNumberedDataManager() = default;

template <class Kind>
void RvStNumberedDataManager<Kind>::rememberCopy(const AcDbObject* copy, const AcDbObjectId& source) {
  mCopySources->remember(copy, source);
}

template <class Kind>
void RvStNumberedDataManager<Kind>::forgetCopy(const AcDbObject* copy) {
  mCopySources->forget(copy);
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::isCopyPending(const AcDbObject* copy) const {
  return mCopySources->isPending(copy);
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::reactorActive() {
  return rvnumbered_manager::reactorActive<Kind>();
}

template <class Kind>
void RvStNumberedDataManager<Kind>::setReactorActive(bool active) {
  rvnumbered_manager::reactorActive<Kind>() = active;
}

// ---- lookups ----

template <class Kind>
AcDbObjectId RvStNumberedDataManager<Kind>::dataRoot(AcDbDatabase* db) {
  // The root is looked up again on each call and no id is kept, so one manager can serve several
  // drawings, each through its own db argument.
  return rvnumbered_access::dataRoot(db, Kind::kRootKey);
}

template <class Kind>
AcDbObjectId RvStNumberedDataManager<Kind>::dataRegistry(AcDbDatabase* db) {
  return rvnumbered_access::treeEntry(dataRoot(db), Kind::kRegistryKey);
}

template <class Kind>
AcDbObjectId RvStNumberedDataManager<Kind>::dataGroupRoot(AcDbDatabase* db) {
  return rvnumbered_access::treeEntry(dataRoot(db), Kind::kGroupRootKey);
}

template <class Kind>
typename Kind::Registry* RvStNumberedDataManager<Kind>::openRegistry(AcDb::OpenMode mode, AcDbDatabase* db) {
  return rvnumbered_access::openObject<Registry>(dataRegistry(db), mode);
}

template <class Kind>
typename Kind::Storage* RvStNumberedDataManager<Kind>::storage(AcDb::OpenMode mode, AcDbDatabase* db) {
  // The storage is reached through the registry, and both are opened in the same mode. Whoever
  // calls this has to test for null and close the result: the methods below pass it to useAndClose
  // or, like setValue and fixValues, close it themselves.
  return rvnumbered_access::openStorageOf<Storage>(openRegistry(mode, db), mode);
}

// ---- lists ----

template <class Kind>
void RvStNumberedDataManager<Kind>::getAllNumberArray(AcArray<int>& numbers, AcDbDatabase* db) {
  rvnumbered_access::appendNumbersAndClose(openRegistry(AcDb::kForRead, db), numbers);
}

template <class Kind>
void RvStNumberedDataManager<Kind>::getAllPropertyGroupArray(AcDbObjectIdArray& groups, AcDbDatabase* db) {
  rvnumbered_access::groupsUnder(dataGroupRoot(db), groups);
}

template <class Kind>
void RvStNumberedDataManager<Kind>::getPropertyObjectIdArray(int number, AcDbObjectIdArray& ids, AcDbDatabase* db) {
  rvnumbered_access::useAndClose(storage(AcDb::kForRead, db), [&](auto& opened) {
    opened.getObjectIdArray(number, ids);
    // useAndClose passes on a success flag; the list is the real result here, so the flag is
    // constant and goes unused.
    return true;
  });
}

template <class Kind>
void RvStNumberedDataManager<Kind>::getAllObjectIdArray(AcDbObjectIdArray& ids, AcDbDatabase* db) {
  AcArray<int> numbers;
  // The numbers are collected completely before the storage is asked for the holders of each, and
  // every such question opens and closes the storage once.
  getAllNumberArray(numbers, db);
  auto idsOf = [this, db](int number, AcDbObjectIdArray& holders) { getPropertyObjectIdArray(number, holders, db); };
  rvnumbered_access::appendHolders(numbers, idsOf, ids);
}

// ---- attaching and detaching ----

template <class Kind>
bool RvStNumberedDataManager<Kind>::objectAppendProperty(const AcDbObjectId& id, int number, AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, db),
                                        [&](auto& opened) { return opened.appendObject(id, number, false); });
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::objectRemoveProperty(const AcDbObjectId& id, int number, AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, db),
                                        [&](auto& opened) { return opened.removeObject(id, number); });
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::objectRemoveAll(const AcDbObjectId& id, AcDbDatabase* db) {
  AcArray<int> numbers;
  // The numbers are copied into a local array first, because each removal changes the connections
  // they are read from. An object whose numbers cannot be read gives false, and nothing is
  // removed.
  if (!getConnectedNumberArray(id, numbers)) return false;
  return rvnumbered_access::everyNumber(numbers, [&](int number) { return objectRemoveProperty(id, number, db); });
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::objectAppendPropertyGroup(const AcDbObjectId& id, const AcDbObjectId& groupId,
                                                              AcDbDatabase* db) {
  AcArray<int> numbers;
  // A group that cannot be read gives false before anything has been attached.
  if (!rvnumbered_access::groupNumbers<typename Kind::Group>(groupId, numbers)) return false;
  return rvnumbered_access::everyNumber(numbers, [&](int number) { return objectAppendProperty(id, number, db); });
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::objectErase(const AcDbObjectId& id) {
  // The reactor supplies just an id, so the storage is taken from the working database and not
  // from a drawing named by the caller.
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, rvnumbered_access::workingDatabase()),
                                        [&](auto& opened) { return opened.eraseObject(id); });
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::objectIsPropertyExist(const AcDbObjectId& id, int number) {
  // Answered from the object's extended data; the storage is not opened for it.
  return isConnectionExist(id, number);
}

template <class Kind>
void RvStNumberedDataManager<Kind>::objectGetPropertyNumberArray(const AcDbObjectId& id, AcArray<int>& numbers) {
  getConnectedNumberArray(id, numbers);
}

// ---- values ----

template <class Kind>
bool RvStNumberedDataManager<Kind>::getValue(const AcDbObjectId& id, const CString& name, Value& value,
                                             AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForRead, db),
                                        [&](auto& opened) { return opened.getValue(id, name, value); });
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::getValue(const AcDbObjectId& id, int number, Value& value, AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForRead, db),
                                        [&](auto& opened) { return opened.getValue(id, number, value); });
}

// With `update` the object is opened for write and closed again, so that it is drawn anew.
template <class Kind>
bool RvStNumberedDataManager<Kind>::setValue(const AcDbObjectId& id, const CString& name, const Value& value,
                                             bool update, AcDbDatabase* db) {
  Storage* found = storage(AcDb::kForWrite, db);
  if (!found) return false;
  const bool ok = found->setValue(id, name, value);
  // The storage is closed before the object is opened for write, so the two are not held open
  // together.
  found->close();
  if (update) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) object->close();
    rvdbUpdateEntity(id);
  }
  // Tells whether the storage took the value. The redraw above runs whatever the outcome, and a
  // failure to open the object does not alter this result.
  return ok;
}

template <class Kind>
void RvStNumberedDataManager<Kind>::fixValues(const AcDbObject* object) {
  if (!object) return;
  const AcDbObjectId source = mCopySources->take(object);
  AcArray<int> numbers;
  // The object's own extended data decides which records are completed. A copied object brings
  // these numbers along while the records still list the original alone.
  rvnumber_connections::numbersOf(object, Kind::Manager::kApplication, numbers);
  if (numbers.isEmpty()) return;
  Storage* found = storage(AcDb::kForWrite, rvnumbered_access::workingDatabase());
  if (!found) return;
  if (Kind::kWatchRepaired) object->addReactor(reactor());  // attached once however often it is added
  const AcDbObjectId id = object->objectId();
  for (int number : numbers) {
    typename Kind::Record* record = found->record(number);
    // Must be found out before appendObject, which enters the object in the record; asked
    // afterwards, no object would count as new.
    const bool fresh = record && !record->isObjectExist(id);
    found->appendObject(id, number, true);
    Value sourceValue;
    // If A holds a value under number 7, its copy B also carries 7 but is missing from the record:
    // B is appended and then given the value of A. An object already listed keeps its own value.
    // fresh implies that record is not null, so the test also guards the pointer.
    if (fresh && record->getValueByObjectId(source, sourceValue)) record->setValueByObjectId(id, sourceValue);
  }
  found->close();
}

template <class Kind>
void RvStNumberedDataManager<Kind>::createDataConnection() {
  // Such reactors live in memory and are not saved with the drawing, so they have to be attached
  // again to all objects that hold data of this kind. This covers the working database alone.
  AcDbObjectIdArray ids;
  getAllObjectIdArray(ids, rvnumbered_access::workingDatabase());
  rvnumber_connections::attachReactor(ids, reactor());
}

// ---- connections in extended data ----

template <class Kind>
bool RvStNumberedDataManager<Kind>::connectQuietly(const AcDbObjectId& id, int number) {
  // The pause lasts until the method returns, so the change to the extended data happens inside
  // it. The reactor is passed along for the object that now holds data.
  ReactorPause pause;
  return appendConnection(id, number, reactor());
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::disconnectQuietly(const AcDbObjectId& id, int number) {
  ReactorPause pause;
  return removeConnection(id, number);
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::isConnectionExist(const AcDbObjectId& id, int number) {
  // Kind::Holder and the application name are what tells the kinds apart here; the reading of the
  // extended data is shared code.
  return rvnumber_connections::isConnected<typename Kind::Holder>(id, Kind::Manager::kApplication, number);
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::getConnectedNumberArray(const AcDbObjectId& id, AcArray<int>& numbers) {
  return rvnumber_connections::connectedNumbers<typename Kind::Holder>(id, Kind::Manager::kApplication, numbers);
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::appendConnection(const AcDbObjectId& id, int number, AcDbObjectReactor* watcher) {
  return rvnumber_connections::connect<typename Kind::Holder>(id, Kind::Manager::kApplication, number, watcher);
}

template <class Kind>
bool RvStNumberedDataManager<Kind>::removeConnection(const AcDbObjectId& id, int number) {
  return rvnumber_connections::disconnect<typename Kind::Holder>(id, Kind::Manager::kApplication, number);
}

// The member definitions stand in this source file, so other files can link to them just for the
// kinds instantiated here. A further kind needs both a reactor and a manager line.
template class RvStNumberedDataReactor<RvQuantityKind>;
template class RvStNumberedDataManager<RvQuantityKind>;
template class RvStNumberedDataReactor<RvSemanticKind>;
template class RvStNumberedDataManager<RvSemanticKind>;
