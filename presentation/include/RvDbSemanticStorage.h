#pragma once
// RvDbSemanticStorage: the storage of the drawing's semantic registry. For every property number of the
// registry it keeps one record that maps the drawing entities carrying that property to their values.
// Each entity also lists the numbers it carries in its extended data; the records keep both sides in
// step through the semantic data manager.
#include <map>
#include <memory>

#include "RvDbStorage.h"
#include "RvRsObject.h"
#include "afxdisp.h"
#include "dbidar.h"

class RvDbSemanticStorage;
class RvRsDataProperty;

// The values of one registry property, by entity.
class RvRsSemanticStorageValue : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  ~RvRsSemanticStorageValue() override;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvDbSemanticStorage;
  friend class RvStSemanticDataManager;
  explicit RvRsSemanticStorageValue(AcDbObject* owner);
  RvRsSemanticStorageValue(const RvRsSemanticStorageValue& other);
  RvRsSemanticStorageValue& operator=(const RvRsSemanticStorageValue& other);

  bool getValueByObjectId(const AcDbObjectId& id, COleVariant& value) const;
  bool setValueByObjectId(const AcDbObjectId& id, const COleVariant& value);
  bool isObjectExist(const AcDbObjectId& id) const;
  int objectCount() const;
  void getObjectIdArray(AcDbObjectIdArray& ids) const;
  RvDbSemanticStorage* storage() const;
  // Adds the entity with the property's default value; with connection the entity's extended data
  // must take the number first. False when the entity was not added.
  bool appendObject(const AcDbObjectId& id, const RvRsDataProperty& definition, bool withoutConnection);
  // Drops the entity when its extended data gave the number up; false otherwise.
  bool removeObject(const AcDbObjectId& id, int number);
  void eraseObject(const AcDbObjectId& id);
  void removeAllObjects(int number);

private:
  std::map<AcDbObjectId, COleVariant> mValues;
};

class RvDbSemanticStorage : public RvDbStorage {
public:
  ACRX_DECLARE_MEMBERS(RvDbSemanticStorage);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbSemanticStorage();
  // Copies only the styled-object fields.
  RvDbSemanticStorage(const RvDbSemanticStorage& other);
  RvDbSemanticStorage& operator=(const RvDbSemanticStorage& other);
  ~RvDbSemanticStorage() override;

  // False when there is no record of the number, the registry cannot be opened or the entity was not
  // added (its extended data could not take the number).
  bool appendObject(const AcDbObjectId& id, int number, bool withoutConnection);
  // False when there is no record, the entity is not in it, or its extended data kept the number.
  bool removeObject(const AcDbObjectId& id, int number);
  // Drops every value of an erased entity; its extended data stay.
  bool eraseObject(const AcDbObjectId& id);
  bool getValue(const AcDbObjectId& id, const CString& name, COleVariant& value) const;
  bool getValue(const AcDbObjectId& id, int number, COleVariant& value) const;
  bool setValue(const AcDbObjectId& id, const CString& name, const COleVariant& value);
  void getObjectIdArray(int number, AcDbObjectIdArray& ids) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  friend class RvStSemanticDataManager;
  RvDbDataPropertySet* propertySet(AcDb::OpenMode mode) const;
  void clearStorage();
  RvRsSemanticStorageValue* semanticValue(int number) const;
  int referenceCount(const AcDbObjectId& id) const;
  int referenceCount(int number) const;
  void updateStorage(RvDbDataPropertySet* set) override;

private:
  void dropReference(const AcDbObjectId& id);
  // Makes new empty records owned by this storage.
  auto newRecord() {
    return [this] { return std::unique_ptr<RvRsSemanticStorageValue>(new RvRsSemanticStorageValue(this)); };
  }
  std::map<Adesk::Int32, std::unique_ptr<RvRsSemanticStorageValue>> mRecords;
};
