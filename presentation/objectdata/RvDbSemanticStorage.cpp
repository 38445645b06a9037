#include "RvDbSemanticStorage.h"

#include <set>
#include <vector>

#include "RvDbDataPropertySet.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvDbTreeNode.h"
#include "RvFilingChecks.h"
#include "RvNumberedLists.h"
#include "RvObjectValues.h"
#include "RvGeDwgIO.h"
#include "RvStSemanticDataManager.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rxboiler.h"

ACRX_DXF_DEFINE_MEMBERS(RvDbSemanticStorage, RvDbStorage, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 1,
                        RVDBSEMANTICSTORAGE, "RvPresentation|Product Desc: Хранилище значений семантики")

// ---- record ----

RvRsSemanticStorageValue::RvRsSemanticStorageValue(AcDbObject* owner) : RvRsObject(owner) {}
RvRsSemanticStorageValue::RvRsSemanticStorageValue(const RvRsSemanticStorageValue& other) = default;
RvRsSemanticStorageValue& RvRsSemanticStorageValue::operator=(const RvRsSemanticStorageValue& other) = default;
RvRsSemanticStorageValue::~RvRsSemanticStorageValue() = default;

bool RvRsSemanticStorageValue::getValueByObjectId(const AcDbObjectId& id, COleVariant& value) const {
  assertReadEnabled();
  return rvobject_values::get(mValues, id, value);
}

bool RvRsSemanticStorageValue::setValueByObjectId(const AcDbObjectId& id, const COleVariant& value) {
  assertWriteEnabled();
  return rvobject_values::set(mValues, id, value);
}

bool RvRsSemanticStorageValue::isObjectExist(const AcDbObjectId& id) const {
  assertReadEnabled();
  return rvobject_values::contains(mValues, id);
}

int RvRsSemanticStorageValue::objectCount() const {
  assertReadEnabled();
  return static_cast<int>(mValues.size());
}

void RvRsSemanticStorageValue::getObjectIdArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  rvobject_values::appendIds(mValues, ids);
}

RvDbSemanticStorage* RvRsSemanticStorageValue::storage() const { return RvDbSemanticStorage::cast(ownerDbObject()); }

bool RvRsSemanticStorageValue::appendObject(const AcDbObjectId& id, const RvRsDataProperty& definition,
                                            bool withoutConnection) {
  assertWriteEnabled();
  auto connect = [&id, &definition] {
    RvStSemanticDataManager* manager = RvStSemanticDataManager::instance();
    RvStSemanticDataManager::ReactorPause pause;
    return manager->semanticAppendConnection(id, definition.number(), manager->semanticDataReactor());
  };
  auto initial = [&definition] { return COleVariant(definition.defaultValueVariant()); };
  return rvobject_values::append(mValues, id, withoutConnection, connect, initial);
}

bool RvRsSemanticStorageValue::removeObject(const AcDbObjectId& id, int number) {
  assertWriteEnabled();
  return rvobject_values::remove(mValues, id, [&id, number] {
    RvStSemanticDataManager::ReactorPause pause;
    return RvStSemanticDataManager::instance()->semanticRemoveConnection(id, number);
  });
}

void RvRsSemanticStorageValue::eraseObject(const AcDbObjectId& id) {
  assertWriteEnabled();
  mValues.erase(id);
}

void RvRsSemanticStorageValue::removeAllObjects(int number) {
  assertWriteEnabled();
  RvStSemanticDataManager::ReactorPause pause;
  rvobject_values::removeAll(mValues, [number](const AcDbObjectId& id) {
    RvStSemanticDataManager::instance()->semanticRemoveConnection(id, number);
  });
}

Acad::ErrorStatus RvRsSemanticStorageValue::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return rvobject_values::write(filer, kCurrentVersionNumber, mValues, [](AcDbDwgFiler* out, const COleVariant& value) {
    return RvGeDwgIO::outFields(out, value);
  });
}

// Objects that are gone (null ids) are dropped; a damaged record leaves the list as it was.
Acad::ErrorStatus RvRsSemanticStorageValue::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvobject_values::read(filer, kCurrentVersionNumber, mValues, [](AcDbDwgFiler* in, COleVariant& value) {
    return RvGeDwgIO::inFields(in, value);
  });
}

// ---- storage ----

RvDbSemanticStorage::RvDbSemanticStorage() = default;
RvDbSemanticStorage::RvDbSemanticStorage(const RvDbSemanticStorage& other) : RvDbStorage(other) {}

RvDbSemanticStorage& RvDbSemanticStorage::operator=(const RvDbSemanticStorage& other) {
  if (this != &other) RvDbStorage::operator=(other);
  return *this;
}

RvDbSemanticStorage::~RvDbSemanticStorage() = default;

RvDbDataPropertySet* RvDbSemanticStorage::propertySet(AcDb::OpenMode mode) const {
  RvDbDataPropertySet* set = nullptr;
  if (acdbOpenObject(set, ownerId(), mode) != Acad::eOk) return nullptr;
  return set;
}

void RvDbSemanticStorage::clearStorage() {
  assertWriteEnabled();
  mRecords.clear();
}

RvRsSemanticStorageValue* RvDbSemanticStorage::semanticValue(int number) const {
  const auto found = mRecords.find(number);
  return found != mRecords.end() ? found->second.get() : nullptr;
}

int RvDbSemanticStorage::referenceCount(const AcDbObjectId& id) const {
  assertReadEnabled();
  int count = 0;
  for (const auto& entry : mRecords) count += entry.second->isObjectExist(id) ? 1 : 0;
  return count;
}

int RvDbSemanticStorage::referenceCount(int number) const {
  const RvRsSemanticStorageValue* record = semanticValue(number);
  return record ? record->objectCount() : 0;
}

bool RvDbSemanticStorage::appendObject(const AcDbObjectId& id, int number, bool withoutConnection) {
  assertWriteEnabled();
  RvRsSemanticStorageValue* record = semanticValue(number);
  if (!record) return false;
  RvDbDataPropertySet* set = propertySet(AcDb::kForWrite);
  if (!set) return false;
  bool added = true;
  if (const RvRsDataProperty* property = set->atNumber(number)) {
    added = record->appendObject(id, *property, withoutConnection);
    if (added) set->referenceEntityAppend(id);
  }
  set->close();
  return added;
}

void RvDbSemanticStorage::dropReference(const AcDbObjectId& id) {
  if (referenceCount(id) > 0) return;
  if (RvDbDataPropertySet* set = propertySet(AcDb::kForWrite)) {
    set->referenceEntityRemove(id);
    set->close();
  }
}

bool RvDbSemanticStorage::removeObject(const AcDbObjectId& id, int number) {
  assertWriteEnabled();
  RvRsSemanticStorageValue* record = semanticValue(number);
  if (!record || !record->isObjectExist(id)) return false;
  if (!record->removeObject(id, number)) return false;
  dropReference(id);
  return true;
}

bool RvDbSemanticStorage::eraseObject(const AcDbObjectId& id) {
  assertWriteEnabled();
  for (auto& entry : mRecords) entry.second->eraseObject(id);
  if (RvDbDataPropertySet* set = propertySet(AcDb::kForWrite)) {
    set->referenceEntityRemove(id);
    set->close();
  }
  return true;
}

bool RvDbSemanticStorage::getValue(const AcDbObjectId& id, const CString& name, COleVariant& value) const {
  assertReadEnabled();
  RvDbDataPropertySet* set = propertySet(AcDb::kForRead);
  if (!set) return false;
  const int number = set->numberByName(name);
  set->close();
  return getValue(id, number, value);
}

bool RvDbSemanticStorage::getValue(const AcDbObjectId& id, int number, COleVariant& value) const {
  assertReadEnabled();
  const RvRsSemanticStorageValue* record = semanticValue(number);
  return record && record->getValueByObjectId(id, value);
}

bool RvDbSemanticStorage::setValue(const AcDbObjectId& id, const CString& name, const COleVariant& value) {
  assertWriteEnabled();
  RvDbDataPropertySet* set = propertySet(AcDb::kForRead);
  if (!set) return false;
  const RvRsDataProperty* property = set->atName(name);
  const int number = property ? property->number() : 0;
  const bool inRange = property && property->checkValueByRange(value);
  set->close();
  RvRsSemanticStorageValue* record = semanticValue(number);
  return inRange && record && record->setValueByObjectId(id, value);
}

void RvDbSemanticStorage::getObjectIdArray(int number, AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  if (const RvRsSemanticStorageValue* record = semanticValue(number)) record->getObjectIdArray(ids);
}

void RvDbSemanticStorage::updateStorage(RvDbDataPropertySet* set) {
  assertWriteEnabled();
  if (!set) return;
  std::set<Adesk::Int32> numbers;
  for (int i = 0; i < set->count(); ++i) numbers.insert(set->at(i)->number());
  AcDbObjectIdArray orphans;
  rvnumbered_lists::alignLists(mRecords, numbers, newRecord(), [&orphans](int number, RvRsSemanticStorageValue& gone) {
    gone.getObjectIdArray(orphans);
    gone.removeAllObjects(number);
  });
  for (const AcDbObjectId& id : orphans) {
    if (referenceCount(id) == 0) set->referenceEntityRemove(id);
  }
  // Groups of the working drawing lose the numbers that are gone.
  rvnumbered_lists::pruneGroups<RvDbSemanticPropertyGroup>(
      RvStSemanticDataManager::instance()->semanticDataGroupRoot(acdbHostApplicationServices()->workingDatabase()), numbers);
}

Acad::ErrorStatus RvDbSemanticStorage::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStorage::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return rvnumbered_lists::writeLists(filer, mRecords);
}

// A damaged record leaves the storage without records.
Acad::ErrorStatus RvDbSemanticStorage::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStorage::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  mRecords.clear();
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  return rvnumbered_lists::readLists(filer, mRecords, newRecord());
}
