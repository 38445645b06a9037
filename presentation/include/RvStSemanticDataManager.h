#pragma once
// RvStSemanticDataManager: the process-wide entry point to the semantic data of every open drawing. It
// finds a drawing's semantic registry, storage and group tree in the styles tree, keeps the numbers of
// the properties an entity carries in the entity's extended data, and offers attaching, detaching,
// reading, writing and copying of semantic values.
#include "RvDbSemanticStorage.h"
#include "RvStNumberedDataManager.h"
#include "afxdisp.h"

class RvStValue;

class RvStSemanticDataReactor : public RvStNumberedDataReactor<RvSemanticKind> {};

class RvStSemanticDataManager : public RvStNumberedDataManager<RvSemanticKind> {
public:
  static constexpr const ACHAR* kApplication = u"GENERAL_SEMANTIC_DATA";

  static RvStSemanticDataManager* instance();

  AcDbObjectId semanticDataRoot(AcDbDatabase* db) { return dataRoot(db); }
  AcDbObjectId semanticDataRegistry(AcDbDatabase* db) { return dataRegistry(db); }
  AcDbObjectId semanticDataGroupRoot(AcDbDatabase* db) { return dataGroupRoot(db); }

  void getAllPropertyNumberArray(AcArray<int>& numbers, AcDbDatabase* db) { getAllNumberArray(numbers, db); }
  // Names of the properties of the kind, or of all kinds for -1.
  void getAllPropertyNameArray(AcArray<CString>& names, int kind, AcDbDatabase* db);

  // getValue, with a yes/no value given as its caption.
  bool getValueForCaption(const AcDbObjectId& id, const CString& name, COleVariant& value, AcDbDatabase* db);
  // The value object of a field "SD:property"; the caller owns it. False when there is none.
  bool getPropertyRvStValue(const CString& fieldName, RvStValue*& value, AcDbDatabase* db);
  void copyValuesFrom(const AcDbObjectId& id) { mCopySource = id; }
  bool pasteValuesTo(const AcDbObjectIdArray& ids);

  // Repairs a loaded working drawing: an entity drops the numbers the registry no longer has, and a
  // number whose value the storage lacks is attached anew (at the end, with the default value).
  void fixStorageValues();

  static bool isSemanticDataReactorActive() { return reactorActive(); }
  static void setSemanticDataReactorActive(bool active) { setReactorActive(active); }

protected:
  friend class RvRsSemanticStorageValue;
  friend class RvDbSemanticStorage;
  RvDbDataPropertySet* propertySet(AcDb::OpenMode mode, AcDbDatabase* db) { return openRegistry(mode, db); }
  RvStSemanticDataReactor* semanticDataReactor() const { return reactor(); }

  bool semanticIsConnectionExist(const AcDbObjectId& id, int number) { return isConnectionExist(id, number); }
  bool semanticAppendConnection(const AcDbObjectId& id, int number, AcDbObjectReactor* watcher) {
    return appendConnection(id, number, watcher);
  }
  bool semanticRemoveConnection(const AcDbObjectId& id, int number) { return removeConnection(id, number); }
  bool semanticGetConnectedNumberArray(const AcDbObjectId& id, AcArray<int>& numbers) {
    return getConnectedNumberArray(id, numbers);
  }

private:
  // fixStorageValues for one entity.
  void fixStoredValuesOf(const AcDbObjectId& id, AcDbDatabase* db);
  RvStSemanticDataManager();
  ~RvStSemanticDataManager() override;

  AcDbObjectId mCopySource;
};

RvStSemanticDataManager* rvstSemanticDataManager();
