#include "RvDbQuantityStorage.h"

#include <set>

#include "RvDbQuantityDataGroup.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbTreeNode.h"
#include "RvFilingChecks.h"
#include "RvNumberedLists.h"
#include "RvObjectValues.h"
#include "RvStQuantityDataManager.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbQuantityStorage, RvDbStorage, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1,
                        RVDBQUANTITYSTORAGE, "RvPresentation|Product Desc: Хранилище значений объмов работ")

// ---- value list ----

RvRsQuantityStorageValue::RvRsQuantityStorageValue(AcDbObject* owner) : RvRsObject(owner) {}
RvRsQuantityStorageValue::RvRsQuantityStorageValue(const RvRsQuantityStorageValue& other) = default;
RvRsQuantityStorageValue& RvRsQuantityStorageValue::operator=(const RvRsQuantityStorageValue& other) = default;
RvRsQuantityStorageValue::~RvRsQuantityStorageValue() = default;

bool RvRsQuantityStorageValue::getValueByObjectId(const AcDbObjectId& id, RvRsQuantityValue& value) const {
  assertReadEnabled();
  return rvobject_values::get(mValues, id, value);
}

bool RvRsQuantityStorageValue::setValueByObjectId(const AcDbObjectId& id, const RvRsQuantityValue& value) {
  assertWriteEnabled();
  return rvobject_values::set(mValues, id, value);
}

bool RvRsQuantityStorageValue::isObjectExist(const AcDbObjectId& id) const {
  assertReadEnabled();
  return rvobject_values::contains(mValues, id);
}

int RvRsQuantityStorageValue::objectCount() const {
  assertReadEnabled();
  return static_cast<int>(mValues.size());
}

void RvRsQuantityStorageValue::getObjectIdArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  rvobject_values::appendIds(mValues, ids);
}

RvDbQuantityStorage* RvRsQuantityStorageValue::storage() const { return RvDbQuantityStorage::cast(ownerDbObject()); }

bool RvRsQuantityStorageValue::appendObject(const AcDbObjectId& id, const RvRsQuantityDefinition& definition,
                                            bool connected) {
  assertWriteEnabled();
  auto connect = [&id, &definition] {
    RvStQuantityDataManager* manager = RvStQuantityDataManager::instance();
    RvStQuantityDataManager::ReactorPause pause;
    return manager->quantityAppendConnection(id, definition.number(), manager->quantityDataReactor());
  };
  auto initial = [&definition] { return RvRsQuantityValue(&definition); };
  return rvobject_values::append(mValues, id, connected, connect, initial);
}

bool RvRsQuantityStorageValue::removeObject(const AcDbObjectId& id, int number) {
  assertWriteEnabled();
  return rvobject_values::remove(mValues, id, [&id, number] {
    RvStQuantityDataManager::ReactorPause pause;
    return RvStQuantityDataManager::instance()->quantityRemoveConnection(id, number);
  });
}

void RvRsQuantityStorageValue::eraseObject(const AcDbObjectId& id) {
  assertWriteEnabled();
  mValues.erase(id);
}

void RvRsQuantityStorageValue::removeAllObjects(int number) {
  assertWriteEnabled();
  RvStQuantityDataManager::ReactorPause pause;
  rvobject_values::removeAll(mValues, [number](const AcDbObjectId& id) {
    RvStQuantityDataManager::instance()->quantityRemoveConnection(id, number);
  });
}

Acad::ErrorStatus RvRsQuantityStorageValue::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  auto writeValue = [](AcDbDwgFiler* out, const RvRsQuantityValue& value) { return value.dwgOutFields(out); };
  return rvobject_values::write(filer, kCurrentVersionNumber, mValues, writeValue);
}

// Objects that are gone (null ids) are dropped; a damaged record leaves the list as it was.
Acad::ErrorStatus RvRsQuantityStorageValue::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvobject_values::read(filer, kCurrentVersionNumber, mValues, [](AcDbDwgFiler* in, RvRsQuantityValue& value) {
    return value.dwgInFields(in);
  });
}

// ---- storage ----

RvDbQuantityStorage::RvDbQuantityStorage() = default;
RvDbQuantityStorage::RvDbQuantityStorage(const RvDbQuantityStorage& other) : RvDbStorage(other) {}

RvDbQuantityStorage& RvDbQuantityStorage::operator=(const RvDbQuantityStorage& other) {
  if (this != &other) RvDbStorage::operator=(other);
  return *this;
}

RvDbQuantityStorage::~RvDbQuantityStorage() = default;

RvDbQuantityDataRegistry* RvDbQuantityStorage::quantityRegistry(AcDb::OpenMode mode) const {
  RvDbQuantityDataRegistry* registry = nullptr;
  if (acdbOpenObject(registry, ownerId(), mode) != Acad::eOk) return nullptr;
  return registry;
}

void RvDbQuantityStorage::clearStorage() {
  assertWriteEnabled();
  mLists.clear();
}

RvRsQuantityStorageValue* RvDbQuantityStorage::quantityValue(int number) const {
  const auto found = mLists.find(number);
  return found != mLists.end() ? found->second.get() : nullptr;
}

int RvDbQuantityStorage::referenceCount(const AcDbObjectId& id) const {
  assertReadEnabled();
  int count = 0;
  for (const auto& entry : mLists) count += entry.second->isObjectExist(id) ? 1 : 0;
  return count;
}

int RvDbQuantityStorage::referenceCount(int number) const {
  assertReadEnabled();
  const RvRsQuantityStorageValue* list = quantityValue(number);
  return list ? list->objectCount() : 0;
}

bool RvDbQuantityStorage::appendObject(const AcDbObjectId& id, int number, bool connected) {
  assertWriteEnabled();
  RvRsQuantityStorageValue* list = quantityValue(number);
  if (!list) return false;
  RvDbQuantityDataRegistry* registry = quantityRegistry(AcDb::kForWrite);
  if (!registry) return false;
  bool added = true;
  if (const RvRsQuantityDefinition* definition = registry->atNumber(number)) {
    added = list->appendObject(id, *definition, connected);
    if (added) registry->referenceEntityAppend(id);
  }
  registry->close();
  return added;
}

void RvDbQuantityStorage::dropReference(const AcDbObjectId& id) {
  if (referenceCount(id) > 0) return;
  if (RvDbQuantityDataRegistry* registry = quantityRegistry(AcDb::kForWrite)) {
    registry->referenceEntityRemove(id);
    registry->close();
  }
}

bool RvDbQuantityStorage::removeObject(const AcDbObjectId& id, int number) {
  assertWriteEnabled();
  RvRsQuantityStorageValue* list = quantityValue(number);
  if (!list || !list->isObjectExist(id)) return false;
  if (!list->removeObject(id, number)) return false;
  dropReference(id);
  return true;
}

bool RvDbQuantityStorage::eraseObject(const AcDbObjectId& id) {
  assertWriteEnabled();
  for (auto& entry : mLists) entry.second->eraseObject(id);
  dropReference(id);
  return true;
}

bool RvDbQuantityStorage::getValue(const AcDbObjectId& id, const CString& name, RvRsQuantityValue& value) const {
  assertReadEnabled();
  RvDbQuantityDataRegistry* registry = quantityRegistry(AcDb::kForRead);
  if (!registry) return false;
  const int number = registry->numberByName(name);
  registry->close();
  return getValue(id, number, value);
}

bool RvDbQuantityStorage::getValue(const AcDbObjectId& id, int number, RvRsQuantityValue& value) const {
  assertReadEnabled();
  const RvRsQuantityStorageValue* list = quantityValue(number);
  return list && list->getValueByObjectId(id, value);
}

bool RvDbQuantityStorage::setValue(const AcDbObjectId& id, const CString& name, const RvRsQuantityValue& value) {
  assertWriteEnabled();
  RvDbQuantityDataRegistry* registry = quantityRegistry(AcDb::kForRead);
  if (!registry) return false;
  const RvRsQuantityDefinition* definition = registry->atName(name);
  const int number = definition ? definition->number() : 0;
  registry->close();
  RvRsQuantityStorageValue* list = definition ? quantityValue(number) : nullptr;
  return list && list->setValueByObjectId(id, value);
}

void RvDbQuantityStorage::getObjectIdArray(int number, AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  if (const RvRsQuantityStorageValue* list = quantityValue(number)) list->getObjectIdArray(ids);
}

void RvDbQuantityStorage::updateStorage(RvDbQuantityDataRegistry* registry) {
  assertWriteEnabled();
  if (!registry) return;
  std::set<Adesk::Int32> numbers;
  for (int i = 0; i < registry->count(); ++i) numbers.insert(registry->at(i)->number());
  AcDbObjectIdArray orphans;
  rvnumbered_lists::alignLists(mLists, numbers, newRecord(), [&orphans](int number, RvRsQuantityStorageValue& gone) {
    gone.getObjectIdArray(orphans);
    gone.removeAllObjects(number);
  });
  for (const AcDbObjectId& id : orphans) {
    if (referenceCount(id) == 0) registry->referenceEntityRemove(id);
  }
  // Groups of the working drawing lose the numbers that are gone.
  rvnumbered_lists::pruneGroups<RvDbQuantityDataGroup>(
      RvStQuantityDataManager::instance()->quantityDataGroupRoot(acdbHostApplicationServices()->workingDatabase()), numbers);
}

Acad::ErrorStatus RvDbQuantityStorage::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStorage::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return rvnumbered_lists::writeLists(filer, mLists);
}

// A damaged record leaves the storage without lists.
Acad::ErrorStatus RvDbQuantityStorage::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStorage::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  mLists.clear();
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  return rvnumbered_lists::readLists(filer, mLists, newRecord());
}
