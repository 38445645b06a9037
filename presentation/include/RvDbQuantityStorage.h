#pragma once
// Quantity values and their storage. A drawing object attached to a quantity gets a value (how the
// quantity attaches to it, the consumption rate, an optional expression and a description); the
// registry's storage keeps, for every quantity number, the objects holding a value of it. Each object
// also lists the numbers it holds in its extended data; the storage keeps both sides in step through
// the quantity data manager.
#include <map>
#include <memory>

#include "RvDbStorage.h"
#include "RvRsObject.h"
#include "RvRsQuantityDefinition.h"
#include "afxdisp.h"
#include "dbidar.h"

class RvDbQuantityDataRegistry;
class RvDbQuantityStorage;
class RvStFeatureData;
class RvStValue;

class RvRsQuantityValue : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The amount of an object whose length or area is asked for but that has none.
  static constexpr double kNoAmount = -1e20;

  // With a definition: its default attach type with that type's consumption and expression.
  explicit RvRsQuantityValue(const RvRsQuantityDefinition* definition = nullptr);
  RvRsQuantityValue(const RvRsQuantityValue& other);
  RvRsQuantityValue& operator=(const RvRsQuantityValue& other);
  ~RvRsQuantityValue() override;

  RvSt::QuantityAttachType attachType() const { return mAttachType; }
  void setAttachType(RvSt::QuantityAttachType type) { mAttachType = type; }
  double consumption() const { return mConsumption; }
  void setConsumption(double value) { mConsumption = value; }
  CString expression() const { return mExpression; }
  void setExpression(const CString& text) { mExpression = text; }
  CString description() const { return mDescription; }
  void setDescription(const CString& text) { mDescription = text; }

  static CString quantityAttachTypeStringValue(int type);
  // The amount for the object: the expression's number when it gives one, else the consumption per
  // object, per metre (plan or 3D length) or per square metre. kNoAmount for an object without the
  // length or area the attach type needs.
  double calculateValue(const AcDbObjectId& id, int number, int planLength) const;
  int expressionValue(const AcDbObjectId& id, int number, COleVariant& value) const;
  static void connectToFeatureData(RvStFeatureData* featureData, bool unused = false);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // The object and quantity number whose expression is being evaluated.
  static AcDbObjectId g_idCurrent;
  static Adesk::Int32 g_nCurrentDefNumber;

private:
  static int layout_FeatureGetDataObjectInfo(AcDbObjectId& id);
  static int layout_FeatureGetValue(const CString& name, COleVariant& value, const RvStValue* format);

  RvSt::QuantityAttachType mAttachType = RvSt::kAttachPerObject;
  double mConsumption = 1.0;
  CString mExpression;
  CString mDescription;
};

// The values of one quantity number, by object.
class RvRsQuantityStorageValue : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  ~RvRsQuantityStorageValue() override;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvDbQuantityStorage;
  friend class RvStQuantityDataManager;
  explicit RvRsQuantityStorageValue(AcDbObject* owner);
  RvRsQuantityStorageValue(const RvRsQuantityStorageValue& other);
  RvRsQuantityStorageValue& operator=(const RvRsQuantityStorageValue& other);

  bool getValueByObjectId(const AcDbObjectId& id, RvRsQuantityValue& value) const;
  bool setValueByObjectId(const AcDbObjectId& id, const RvRsQuantityValue& value);
  bool isObjectExist(const AcDbObjectId& id) const;
  int objectCount() const;
  void getObjectIdArray(AcDbObjectIdArray& ids) const;
  RvDbQuantityStorage* storage() const;
  // Adds the object with the definition's default value, connecting it first unless it is connected
  // already. False when the object was not added.
  bool appendObject(const AcDbObjectId& id, const RvRsQuantityDefinition& definition, bool connected);
  // Drops the object when its extended data gave the number up; false otherwise.
  bool removeObject(const AcDbObjectId& id, int number);
  void eraseObject(const AcDbObjectId& id);
  void removeAllObjects(int number);

private:
  std::map<AcDbObjectId, RvRsQuantityValue> mValues;
};

class RvDbQuantityStorage : public RvDbStorage {
public:
  ACRX_DECLARE_MEMBERS(RvDbQuantityStorage);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbQuantityStorage();
  RvDbQuantityStorage(const RvDbQuantityStorage& other);
  RvDbQuantityStorage& operator=(const RvDbQuantityStorage& other);
  ~RvDbQuantityStorage() override;

  // False when there is no list of the number, the registry cannot be opened or the object was not
  // added (its extended data could not take the number).
  bool appendObject(const AcDbObjectId& id, int number, bool connected);
  // False when there is no list, the object is not in it, or its extended data kept the number.
  bool removeObject(const AcDbObjectId& id, int number);
  // Drops every value of an erased object; its extended data stay.
  bool eraseObject(const AcDbObjectId& id);
  bool getValue(const AcDbObjectId& id, const CString& name, RvRsQuantityValue& value) const;
  bool getValue(const AcDbObjectId& id, int number, RvRsQuantityValue& value) const;
  bool setValue(const AcDbObjectId& id, const CString& name, const RvRsQuantityValue& value);
  // Nothing for a number without a list.
  void getObjectIdArray(int number, AcDbObjectIdArray& ids) const;
  // Brings the lists in line with the registry's definitions (the registry is open for write).
  void updateStorage(RvDbQuantityDataRegistry* registry);

  int referenceCount(const AcDbObjectId& id) const;
  int referenceCount(int number) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  friend class RvStQuantityDataManager;
  RvDbQuantityDataRegistry* quantityRegistry(AcDb::OpenMode mode) const;
  RvRsQuantityStorageValue* quantityValue(int number) const;
  void clearStorage();

private:
  void dropReference(const AcDbObjectId& id);
  // Makes new empty records owned by this storage.
  auto newRecord() {
    return [this] { return std::unique_ptr<RvRsQuantityStorageValue>(new RvRsQuantityStorageValue(this)); };
  }
  std::map<Adesk::Int32, std::unique_ptr<RvRsQuantityStorageValue>> mLists;
};
