#pragma once
// Quantity values and their storage. A drawing object attached to a quantity gets a value (how the
// quantity attaches to it, the consumption rate, an optional expression and a description); the
// registry's storage keeps, for every quantity number, the objects holding a value of it. Each object
// also lists the numbers it holds in its extended data; the storage keeps both sides in step through
// the quantity data manager.
#include <map>
#include <memory>

#include "RvNumberedStorage.h"
#include "RvRsObject.h"
#include "RvRsQuantityDefinition.h"
#include "afxdisp.h"
#include "dbidar.h"

class RvDbQuantityDataGroup;
class RvDbQuantityDataRegistry;
class RvDbQuantityStorage;
class RvRsQuantityStorageValue;
class RvStFeatureData;
class RvStQuantityDataManager;
class RvStQuantityDataReactor;
class RvStValue;
template <class Kind>
class RvStNumberedDataManager;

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
  // Prepares feature data for quantity expressions outside an evaluation: its values answer for no
  // object.
  static void connectToFeatureData(RvStFeatureData* featureData, bool unused = false);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  // The object and quantity number whose expression is being evaluated; the evaluation binds the callbacks
  // to it while it evaluates.
  struct Evaluation {
    AcDbObjectId object;
    Adesk::Int32 number = 0;
  };
  static int layout_FeatureGetDataObjectInfo(const Evaluation& evaluation, AcDbObjectId& id);
  static int layout_FeatureGetValue(const Evaluation& evaluation, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  RvSt::QuantityAttachType mAttachType = RvSt::kAttachPerObject;
  double mConsumption = 1.0;
  CString mExpression;
  CString mDescription;
};

// A quantity to the storage and the manager they share with the semantic properties: values made from
// the registry's definitions, held by entities.
struct RvQuantityKind {
  using Value = RvRsQuantityValue;
  using Definition = RvRsQuantityDefinition;
  using Registry = RvDbQuantityDataRegistry;
  using Group = RvDbQuantityDataGroup;
  using Record = RvRsQuantityStorageValue;
  using Storage = RvDbQuantityStorage;
  using Manager = RvStQuantityDataManager;
  using Reactor = RvStQuantityDataReactor;
  using Holder = AcDbEntity;
  static constexpr const ACHAR* kRootKey = u"General_Quantity_Data";
  static constexpr const ACHAR* kRegistryKey = u"General_Quantity_Data_Registry";
  static constexpr const ACHAR* kGroupRootKey = u"General_Quantity_Data_Group";
  // An object repaired after its append gets the reactor, so that its erasure reaches the storage.
  static constexpr bool kWatchRepaired = true;
  static Value initialValue(const Definition& definition);
  static bool accepts(const Definition&, const Value&) { return true; }
  static Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const Value& value);
  static Acad::ErrorStatus readValue(AcDbDwgFiler* filer, Value& value);
};

// The values of one quantity number, by object.
class RvRsQuantityStorageValue : public RvRsNumberedStorageValue<RvQuantityKind> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  ~RvRsQuantityStorageValue() override;

protected:
  friend class RvDbQuantityStorage;
  friend class RvDbNumberedStorage<RvQuantityKind>;
  friend class RvStQuantityDataManager;
  friend class RvStNumberedDataManager<RvQuantityKind>;
  explicit RvRsQuantityStorageValue(AcDbObject* owner);
  RvRsQuantityStorageValue(const RvRsQuantityStorageValue& other);
  RvRsQuantityStorageValue& operator=(const RvRsQuantityStorageValue& other);
};

class RvDbQuantityStorage : public RvDbNumberedStorage<RvQuantityKind> {
public:
  ACRX_DECLARE_MEMBERS(RvDbQuantityStorage);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbQuantityStorage();
  RvDbQuantityStorage(const RvDbQuantityStorage& other);
  RvDbQuantityStorage& operator=(const RvDbQuantityStorage& other);
  ~RvDbQuantityStorage() override;

  // Brings the lists in line with the registry's definitions (the registry is open for write).
  void updateStorage(RvDbQuantityDataRegistry* registry) { alignWithRegistry(registry); }

  using RvDbNumberedStorage::referenceCount;

protected:
  friend class RvStQuantityDataManager;
  friend class RvStNumberedDataManager<RvQuantityKind>;
  RvDbQuantityDataRegistry* quantityRegistry(AcDb::OpenMode mode) const { return openRegistry(mode); }
  RvRsQuantityStorageValue* quantityValue(int number) const { return record(number); }
};
