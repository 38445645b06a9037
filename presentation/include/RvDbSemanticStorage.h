#pragma once
// RvDbSemanticStorage: the storage of the drawing's semantic registry. For every property number of the
// registry it keeps one record that maps the drawing entities carrying that property to their values.
// Each entity also lists the numbers it carries in its extended data; the records keep both sides in
// step through the semantic data manager.
#include "RvNumberedStorage.h"
#include "afxdisp.h"
#include "dbidar.h"

class RvDbSemanticPropertyGroup;
class RvDbSemanticStorage;
class RvRsDataProperty;
class RvRsSemanticStorageValue;
class RvStSemanticDataManager;
class RvStSemanticDataReactor;
template <class Kind>
class RvStNumberedDataManager;

// A semantic property to the storage and the manager they share with the quantities: values of the
// registry's properties, each new one the property's default and each set one in its range, held by any
// drawing object.
struct RvSemanticKind {
  using Value = COleVariant;
  using Definition = RvRsDataProperty;
  using Registry = RvDbDataPropertySet;
  using Group = RvDbSemanticPropertyGroup;
  using Record = RvRsSemanticStorageValue;
  using Storage = RvDbSemanticStorage;
  using Manager = RvStSemanticDataManager;
  using Reactor = RvStSemanticDataReactor;
  using Holder = AcDbObject;
  static constexpr const ACHAR* kRootKey = u"General_Semantic_Data";
  static constexpr const ACHAR* kRegistryKey = u"General_Semantic_Data_Registry";
  static constexpr const ACHAR* kGroupRootKey = u"General_Semantic_Data_Group";
  // The reactor reaches the objects when the drawing's data are connected.
  static constexpr bool kWatchRepaired = false;
  static Value initialValue(const Definition& definition);
  static bool accepts(const Definition& definition, const Value& value);
  static Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const Value& value);
  static Acad::ErrorStatus readValue(AcDbDwgFiler* filer, Value& value);
};

// The values of one registry property, by entity.
class RvRsSemanticStorageValue : public RvRsNumberedStorageValue<RvSemanticKind> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  ~RvRsSemanticStorageValue() override;

protected:
  friend class RvDbSemanticStorage;
  friend class RvDbNumberedStorage<RvSemanticKind>;
  friend class RvStSemanticDataManager;
  friend class RvStNumberedDataManager<RvSemanticKind>;
  explicit RvRsSemanticStorageValue(AcDbObject* owner);
  RvRsSemanticStorageValue(const RvRsSemanticStorageValue& other);
  RvRsSemanticStorageValue& operator=(const RvRsSemanticStorageValue& other);
};

class RvDbSemanticStorage : public RvDbNumberedStorage<RvSemanticKind> {
public:
  ACRX_DECLARE_MEMBERS(RvDbSemanticStorage);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbSemanticStorage();
  // Copies only the styled-object fields.
  RvDbSemanticStorage(const RvDbSemanticStorage& other);
  RvDbSemanticStorage& operator=(const RvDbSemanticStorage& other);
  ~RvDbSemanticStorage() override;

protected:
  friend class RvStSemanticDataManager;
  friend class RvStNumberedDataManager<RvSemanticKind>;
  RvDbDataPropertySet* propertySet(AcDb::OpenMode mode) const { return openRegistry(mode); }
  RvRsSemanticStorageValue* semanticValue(int number) const { return record(number); }
  void updateStorage(RvDbDataPropertySet* set) override { alignWithRegistry(set); }
};
