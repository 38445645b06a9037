#pragma once
// RvStQuantityDataManager: the process-wide entry point to the quantities attached to drawing objects.
// It finds a drawing's quantity registry, storage and group tree in the styles tree, keeps the numbers
// of the quantities an entity holds in the entity's extended data, and offers attaching, detaching,
// reading and writing of quantity values.
#include "RvDbQuantityStorage.h"
#include "RvStNumberedDataManager.h"

class RvStValue;

class RvStQuantityDataReactor : public RvStNumberedDataReactor<RvQuantityKind> {};

class RvStQuantityDataManager : public RvStNumberedDataManager<RvQuantityKind> {
public:
  static constexpr const ACHAR* kApplication = u"GENERAL_QUANTITY_DATA";

  static RvStQuantityDataManager* instance();

  AcDbObjectId quantityDataRoot(AcDbDatabase* db) { return dataRoot(db); }
  AcDbObjectId quantityDataRegistry(AcDbDatabase* db) { return dataRegistry(db); }
  AcDbObjectId quantityDataGroupRoot(AcDbDatabase* db) { return dataGroupRoot(db); }
  void getAllQuantityNumberArray(AcArray<int>& numbers, AcDbDatabase* db) { getAllNumberArray(numbers, db); }

  bool getValueForCaption(const AcDbObjectId& id, const CString& name, RvRsQuantityValue& value, AcDbDatabase* db);
  // The value object of a quantity field "SD:name": the definition's formatted value; the caller owns
  // it. False when there is none.
  bool getPropertyRvStValue(const CString& fieldName, RvStValue*& value, AcDbDatabase* db);

  static bool isQuantityDataReactorActive() { return reactorActive(); }
  static void setQuantityDataReactorActive(bool active) { setReactorActive(active); }

protected:
  friend class RvRsQuantityStorageValue;
  friend class RvDbQuantityStorage;
  RvDbQuantityDataRegistry* registry(AcDb::OpenMode mode, AcDbDatabase* db) { return openRegistry(mode, db); }
  RvStQuantityDataReactor* quantityDataReactor() const { return reactor(); }

  bool quantityIsConnectionExist(const AcDbObjectId& id, int number) { return isConnectionExist(id, number); }
  bool quantityAppendConnection(const AcDbObjectId& id, int number, AcDbObjectReactor* watcher) {
    return appendConnection(id, number, watcher);
  }
  bool quantityRemoveConnection(const AcDbObjectId& id, int number) { return removeConnection(id, number); }
  bool quantityGetConnectedNumberArray(const AcDbObjectId& id, AcArray<int>& numbers) {
    return getConnectedNumberArray(id, numbers);
  }

private:
  RvStQuantityDataManager();
  ~RvStQuantityDataManager() override;
};

RvStQuantityDataManager* rvstQuantityDataManager();
