#pragma once
// The storages of numbered data, the quantities and the semantic properties users attach to drawing
// objects. Both keep one record per number of their registry, each record mapping the objects that
// hold the number to their values, and both keep the objects' extended data in step through their
// data manager. RvRsNumberedStorageValue<Kind> is such a record and RvDbNumberedStorage<Kind> such a
// storage; `Kind` says what differs (see RvDbQuantityStorage.h and RvDbSemanticStorage.h): the value
// type, the registry and its definitions, the groups, how a value is filed and what a new value is.
// Each record and storage files the version its own class names.
#include <map>
#include <memory>

#include "RvDbStorage.h"
#include "RvRsObject.h"
#include "dbidar.h"

template <class Kind>
class RvRsNumberedStorageValue : public RvRsObject {
public:
  ~RvRsNumberedStorageValue() override;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Objects that are gone (null ids) are dropped; a damaged record leaves the list as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  using Value = typename Kind::Value;
  using Definition = typename Kind::Definition;
  using Storage = typename Kind::Storage;

  explicit RvRsNumberedStorageValue(AcDbObject* owner);
  RvRsNumberedStorageValue(const RvRsNumberedStorageValue& other);
  RvRsNumberedStorageValue& operator=(const RvRsNumberedStorageValue& other);

  bool getValueByObjectId(const AcDbObjectId& id, Value& value) const;
  bool setValueByObjectId(const AcDbObjectId& id, const Value& value);
  bool isObjectExist(const AcDbObjectId& id) const;
  int objectCount() const;
  void getObjectIdArray(AcDbObjectIdArray& ids) const;
  Storage* storage() const;
  // Adds the object with the definition's default value, tying its extended data to the number first
  // unless it is `connected` already. False when the object was not added.
  bool appendObject(const AcDbObjectId& id, const Definition& definition, bool connected);
  // Drops the object when its extended data gave the number up; false otherwise.
  bool removeObject(const AcDbObjectId& id, int number);
  void eraseObject(const AcDbObjectId& id);
  void removeAllObjects(int number);

private:
  std::map<AcDbObjectId, Value> mValues;
};

template <class Kind>
class RvDbNumberedStorage : public RvDbStorage {
public:
  using Value = typename Kind::Value;

  ~RvDbNumberedStorage() override;

  // False when there is no record of the number, the registry cannot be opened or the object was not
  // added (its extended data could not take the number).
  bool appendObject(const AcDbObjectId& id, int number, bool connected);
  // False when there is no record, the object is not in it, or its extended data kept the number.
  bool removeObject(const AcDbObjectId& id, int number);
  // Drops every value of an erased object; its extended data stay.
  bool eraseObject(const AcDbObjectId& id);
  bool getValue(const AcDbObjectId& id, const CString& name, Value& value) const;
  bool getValue(const AcDbObjectId& id, int number, Value& value) const;
  // False also for a value the definition does not accept.
  bool setValue(const AcDbObjectId& id, const CString& name, const Value& value);
  // Nothing for a number without a record.
  void getObjectIdArray(int number, AcDbObjectIdArray& ids) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  using Record = typename Kind::Record;
  using Registry = typename Kind::Registry;

  RvDbNumberedStorage();
  // Copies only the styled-object fields.
  RvDbNumberedStorage(const RvDbNumberedStorage& other);
  RvDbNumberedStorage& operator=(const RvDbNumberedStorage& other);

  // The registry (the owner) opened in the mode; the caller closes it. Null when it cannot be opened.
  Registry* openRegistry(AcDb::OpenMode mode) const;
  Record* record(int number) const;
  int referenceCount(const AcDbObjectId& id) const;
  int referenceCount(int number) const;
  void clearStorage();
  // Brings the records in line with the registry's definitions (the registry is open for write): a
  // record for every number, the records of other numbers dropped with the numbers gone from the
  // objects' extended data, from the registry's referencing list and from the drawing's groups.
  void alignWithRegistry(Registry* registry);

private:
  void dropReference(const AcDbObjectId& id);
  std::unique_ptr<Record> newRecord();

  std::map<Adesk::Int32, std::unique_ptr<Record>> mRecords;
};
