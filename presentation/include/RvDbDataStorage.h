#pragma once
// RvDbDataStorage: the values that drawing objects hold for the definitions of one object-data
// property set. The set creates and owns it; every attached object gets a value for each definition,
// starting from the definition's default, keyed by the definition's GUID text, so renaming or
// reordering definitions never disturbs stored values. RvRsDataStorageValue is one object's record.
// Values are filed by their type (the typed variant form), so every kind of value survives a save.
#include <map>
#include <memory>

#include "RvDbStorage.h"
#include "RvRsObject.h"
#include "acarray.h"
#include "afxdisp.h"
#include "dbidar.h"

class RvDbDataStorage;
class RvRsDataProperty;

class RvRsDataStorageValue : public RvRsObject {
public:
  ~RvRsDataStorageValue() override;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // eMakeMeProxy (301) for a newer version; a damaged record is refused and leaves the values as
  // they were.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvDbDataStorage;
  // The default value of each definition of the set (none without a set).
  RvRsDataStorageValue(const class RvDbDataPropertySet* set, AcDbObject* owner);
  RvRsDataStorageValue(const RvRsDataStorageValue& other);
  RvRsDataStorageValue& operator=(const RvRsDataStorageValue& other);

  bool getValueByGuid(const CString& guid, COleVariant& value) const;
  // Replaces an existing value; false (nothing added) for a key not held.
  bool setValueByGuid(const CString& guid, const COleVariant& value);
  bool isPropertyExist(const CString& guid) const;
  void getPropertyGuidArray(AcArray<CString>& guids) const;
  RvDbDataStorage* storage() const;
  // The definition's default under its GUID text, replacing a value held.
  void appendProperty(const RvRsDataProperty* property);
  void removeProperty(const CString& guid);

private:
  struct OrdinalLess {
    bool operator()(const CString& a, const CString& b) const { return a.Compare(b.GetString()) < 0; }
  };
  std::map<CString, COleVariant, OrdinalLess> mValues;
};

class RvDbDataStorage : public RvDbStorage {
public:
  ACRX_DECLARE_MEMBERS(RvDbDataStorage);
  RvDbDataStorage();
  RvDbDataStorage(const RvDbDataStorage& other);
  RvDbDataStorage& operator=(const RvDbDataStorage& other);
  ~RvDbDataStorage() override;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  bool isObjectExist(const AcDbObjectId& id) const;
  // Gives the object the defaults of every definition and lists it with the set; false when it has
  // a record already or the set cannot be opened for write.
  bool appendObject(const AcDbObjectId& id);
  // False when the object has no record or the set cannot be opened for write.
  bool removeObject(const AcDbObjectId& id);
  // Values by definition name (letter case ignored), number or GUID text; false when the object has
  // no record or no value of that definition.
  bool getValue(const AcDbObjectId& id, const CString& name, COleVariant& value) const;
  bool getValue(const AcDbObjectId& id, int number, COleVariant& value) const;
  bool getValueByGuid(const AcDbObjectId& id, const CString& guid, COleVariant& value) const;
  // Replaces the object's value of the definition; false without record or definition, or when the
  // definition's range refuses the value. A value is never added under a new key.
  bool setValue(const AcDbObjectId& id, const CString& name, const COleVariant& value);
  // The owning set opened in the mode (the caller closes it); null when it cannot be opened.
  RvDbDataPropertySet* propertySet(AcDb::OpenMode mode) const;
  // The attached objects, in the storage's order.
  void getObjectArray(AcDbObjectIdArray& ids) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void updateStorage(RvDbDataPropertySet* set) override;
  void clearStorage();
  RvRsDataStorageValue* objectValue(const AcDbObjectId& id) const;
  CString convertValueNameToGuid(const CString& name) const;
  CString convertValueNumberToGuid(int number) const;
  bool checkValueByRange(const CString& name, const COleVariant& value) const;

private:
  std::map<AcDbObjectId, std::unique_ptr<RvRsDataStorageValue>> mRecords;
};
