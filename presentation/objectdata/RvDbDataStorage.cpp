#include "RvDbDataStorage.h"

#include "RvDbDataPropertySet.h"
#include "RvFilingChecks.h"
#include "RvGeDwgIO.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbDataStorage, rvstClass(u"RvDbStorage", u"RVDBDATASTORAGE",
                                               u"\"RvPresentation|Product Desc: Хранилище значений свойств\"", 1))

// ---- one object's record

RvRsDataStorageValue::RvRsDataStorageValue(const RvDbDataPropertySet* set, AcDbObject* owner) : RvRsObject(owner) {
  if (!set) return;
  for (int i = 0; i < set->count(); ++i) appendProperty(set->at(i));
}

RvRsDataStorageValue::RvRsDataStorageValue(const RvRsDataStorageValue& other) = default;
RvRsDataStorageValue& RvRsDataStorageValue::operator=(const RvRsDataStorageValue& other) = default;
RvRsDataStorageValue::~RvRsDataStorageValue() = default;

bool RvRsDataStorageValue::getValueByGuid(const CString& guid, COleVariant& value) const {
  assertReadEnabled();
  const auto found = mValues.find(guid);
  if (found == mValues.end()) return false;
  value = found->second;
  return true;
}

bool RvRsDataStorageValue::setValueByGuid(const CString& guid, const COleVariant& value) {
  assertWriteEnabled(true, true);
  const auto found = mValues.find(guid);
  if (found == mValues.end()) return false;
  found->second = value;
  return true;
}

bool RvRsDataStorageValue::isPropertyExist(const CString& guid) const {
  assertReadEnabled();
  return !guid.IsEmpty() && mValues.count(guid) != 0;
}

void RvRsDataStorageValue::getPropertyGuidArray(AcArray<CString>& guids) const {
  assertReadEnabled();
  for (const auto& entry : mValues) guids.append(entry.first);
}

RvDbDataStorage* RvRsDataStorageValue::storage() const { return RvDbDataStorage::cast(ownerDbObject()); }

void RvRsDataStorageValue::appendProperty(const RvRsDataProperty* property) {
  assertWriteEnabled(true, true);
  if (property) mValues[property->propertyGUIDString()] = property->defaultValueVariant();
}

void RvRsDataStorageValue::removeProperty(const CString& guid) {
  assertWriteEnabled(true, true);
  mValues.erase(guid);
}

Acad::ErrorStatus RvRsDataStorageValue::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writeInt32(static_cast<Adesk::Int32>(mValues.size()));
  for (const auto& [guid, value] : mValues) {
    filer->writeString(guid.GetString());
    if ((es = RvGeDwgIO::outFields(filer, value)) != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsDataStorageValue::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  decltype(mValues) values;
  if (version == 1) {
    Adesk::Int32 count = 0;
    if (const Acad::ErrorStatus es = rvfile::readCount(filer, count); es != Acad::eOk) return es;
    for (Adesk::Int32 i = 0; i < count; ++i) {
      CString guid;
      // A value of a type without a filed form reads as an empty value.
      COleVariant value;
      if (!rvfile::readString(filer, guid)) return rvfile::readFailure(filer);
      if (const Acad::ErrorStatus es = RvGeDwgIO::inFields(filer, value); es != Acad::eOk) return es;
      values[guid] = value;
    }
  }
  mValues = std::move(values);
  return filer->filerStatus();
}

// ---- the storage

RvDbDataStorage::RvDbDataStorage() = default;
RvDbDataStorage::RvDbDataStorage(const RvDbDataStorage& other) : RvDbStorage(other) {}

RvDbDataStorage& RvDbDataStorage::operator=(const RvDbDataStorage& other) {
  RvDbStorage::operator=(other);
  return *this;
}

RvDbDataStorage::~RvDbDataStorage() = default;

Acad::ErrorStatus RvDbDataStorage::subErase(Adesk::Boolean erasing) { return RvDbStorage::subErase(erasing); }

bool RvDbDataStorage::isObjectExist(const AcDbObjectId& id) const {
  assertReadEnabled();
  return mRecords.count(id) != 0;
}

RvDbDataPropertySet* RvDbDataStorage::propertySet(AcDb::OpenMode mode) const {
  RvDbDataPropertySet* set = nullptr;
  if (acdbOpenObject(set, ownerId(), mode) != Acad::eOk) return nullptr;
  return set;
}

bool RvDbDataStorage::appendObject(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  if (id.isNull() || mRecords.count(id) != 0) return false;
  RvDbDataPropertySet* set = propertySet(AcDb::kForWrite);
  if (!set) return false;
  mRecords[id] = std::unique_ptr<RvRsDataStorageValue>(new RvRsDataStorageValue(set, this));
  set->referenceEntityAppend(id);
  set->close();
  return true;
}

bool RvDbDataStorage::removeObject(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  RvDbDataPropertySet* set = propertySet(AcDb::kForWrite);
  if (!set) return false;
  const auto found = mRecords.find(id);
  const bool held = found != mRecords.end();
  if (held) {
    mRecords.erase(found);
    set->referenceEntityRemove(id);
  }
  set->close();
  return held;
}

RvRsDataStorageValue* RvDbDataStorage::objectValue(const AcDbObjectId& id) const {
  const auto found = mRecords.find(id);
  return found != mRecords.end() ? found->second.get() : nullptr;
}

CString RvDbDataStorage::convertValueNameToGuid(const CString& name) const {
  AcDbObjectPointer<RvDbDataPropertySet> set(ownerId(), AcDb::kForRead);
  CString guid;
  if (set.openStatus() != Acad::eOk || !set->getGuidByName(name, guid)) return CString();
  return guid;
}

CString RvDbDataStorage::convertValueNumberToGuid(int number) const {
  AcDbObjectPointer<RvDbDataPropertySet> set(ownerId(), AcDb::kForRead);
  CString guid;
  if (set.openStatus() != Acad::eOk || !set->getGuidByNumber(number, guid)) return CString();
  return guid;
}

bool RvDbDataStorage::checkValueByRange(const CString& name, const COleVariant& value) const {
  AcDbObjectPointer<RvDbDataPropertySet> set(ownerId(), AcDb::kForRead);
  if (set.openStatus() != Acad::eOk) return false;
  const RvRsDataProperty* property = set->atName(name);
  return property && property->checkValueByRange(value);
}

bool RvDbDataStorage::getValueByGuid(const AcDbObjectId& id, const CString& guid, COleVariant& value) const {
  assertReadEnabled();
  const RvRsDataStorageValue* record = objectValue(id);
  return record && record->getValueByGuid(guid, value);
}

bool RvDbDataStorage::getValue(const AcDbObjectId& id, const CString& name, COleVariant& value) const {
  assertReadEnabled();
  if (!objectValue(id)) return false;
  return getValueByGuid(id, convertValueNameToGuid(name), value);
}

bool RvDbDataStorage::getValue(const AcDbObjectId& id, int number, COleVariant& value) const {
  assertReadEnabled();
  if (!objectValue(id)) return false;
  return getValueByGuid(id, convertValueNumberToGuid(number), value);
}

bool RvDbDataStorage::setValue(const AcDbObjectId& id, const CString& name, const COleVariant& value) {
  assertWriteEnabled(true, true);
  RvRsDataStorageValue* record = objectValue(id);
  if (!record || !checkValueByRange(name, value)) return false;
  return record->setValueByGuid(convertValueNameToGuid(name), value);
}

void RvDbDataStorage::getObjectArray(AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  for (const auto& entry : mRecords) ids.append(entry.first);
}

void RvDbDataStorage::clearStorage() {
  assertWriteEnabled(true, true);
  mRecords.clear();
}

void RvDbDataStorage::updateStorage(RvDbDataPropertySet* set) {
  assertWriteEnabled(true, true);
  if (!set) return;
  for (auto& entry : mRecords) {
    RvRsDataStorageValue& record = *entry.second;
    for (int i = 0; i < set->count(); ++i) {
      const RvRsDataProperty* property = set->at(i);
      if (!record.isPropertyExist(property->propertyGUIDString())) record.appendProperty(property);
    }
    AcArray<CString> guids;
    record.getPropertyGuidArray(guids);
    for (int i = 0; i < guids.length(); ++i)
      if (!set->isExistByGuid(guids[i])) record.removeProperty(guids[i]);
  }
}

Acad::ErrorStatus RvDbDataStorage::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStorage::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writeInt32(static_cast<Adesk::Int32>(mRecords.size()));
  for (const auto& [id, record] : mRecords) {
    filer->writeSoftPointerId(AcDbSoftPointerId(id));
    if ((es = record->dwgOutFields(filer)) != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbDataStorage::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStorage::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  // Read completely before anything changes, so that a damaged record leaves the storage as it was.
  decltype(mRecords) records;
  if (version == 1) {
    Adesk::Int32 count = 0;
    if ((es = rvfile::readCount(filer, count)) != Acad::eOk) return es;
    for (Adesk::Int32 i = 0; i < count; ++i) {
      AcDbSoftPointerId id;
      if (filer->readSoftPointerId(&id) != Acad::eOk) return rvfile::readFailure(filer);
      std::unique_ptr<RvRsDataStorageValue> record(new RvRsDataStorageValue(nullptr, this));
      if ((es = record->dwgInFields(filer)) != Acad::eOk) return es;
      // A record of an object gone from the drawing is dropped.
      if (!id.isNull()) records[id] = std::move(record);
    }
  }
  mRecords = std::move(records);
  return filer->filerStatus();
}
