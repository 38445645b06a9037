#pragma once
// RvStSemanticDataManager: the process-wide entry point to the semantic data of every open drawing. It
// finds a drawing's semantic registry, storage and group tree in the styles tree, keeps the numbers of
// the properties an entity carries in the entity's extended data, and offers attaching, detaching,
// reading, writing and copying of semantic values.
#include <memory>

#include "acarray.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbidar.h"
#include "dbmain.h"

namespace rvnumber_connections {
class CopySources;
}
class RvDbDataPropertySet;
class RvDbSemanticStorage;
class RvStValue;

// Removes an erased entity from the semantic storage of the working drawing.
// Also remembers which object a copy was made from, so that the copy gets the source's values when it
// is appended.
class RvStSemanticDataReactor : public AcDbObjectReactor {
public:
  void erased(const AcDbObject* object, Adesk::Boolean erasing) override;
  void copied(const AcDbObject* object, const AcDbObject* copy) override;
  // A copy deleted before it reached a drawing (its append failed) is forgotten.
  void goodbye(const AcDbObject* object) override;
};

class RvStSemanticDataManager {
public:
  static constexpr const ACHAR* kApplication = u"GENERAL_SEMANTIC_DATA";

  static RvStSemanticDataManager* instance();

  AcDbObjectId semanticDataRoot(AcDbDatabase* db);
  AcDbObjectId semanticDataRegistry(AcDbDatabase* db);
  AcDbObjectId semanticDataGroupRoot(AcDbDatabase* db);

  void getAllPropertyNumberArray(AcArray<int>& numbers, AcDbDatabase* db);
  // Names of the properties of the kind, or of all kinds for -1.
  void getAllPropertyNameArray(AcArray<CString>& names, int kind, AcDbDatabase* db);
  void getAllPropertyGroupArray(AcDbObjectIdArray& groups, AcDbDatabase* db);
  void getPropertyObjectIdArray(int number, AcDbObjectIdArray& ids, AcDbDatabase* db);
  void getAllObjectIdArray(AcDbObjectIdArray& ids, AcDbDatabase* db);

  bool objectAppendProperty(const AcDbObjectId& id, int number, AcDbDatabase* db);
  bool objectRemoveProperty(const AcDbObjectId& id, int number, AcDbDatabase* db);
  bool objectRemoveAll(const AcDbObjectId& id, AcDbDatabase* db);
  bool objectAppendPropertyGroup(const AcDbObjectId& id, const AcDbObjectId& group, AcDbDatabase* db);
  bool objectErase(const AcDbObjectId& id);
  bool objectIsPropertyExist(const AcDbObjectId& id, int number);
  void objectGetPropertyNumberArray(const AcDbObjectId& id, AcArray<int>& numbers);

  bool getValue(const AcDbObjectId& id, const CString& name, COleVariant& value, AcDbDatabase* db);
  bool getValue(const AcDbObjectId& id, int number, COleVariant& value, AcDbDatabase* db);
  bool setValue(const AcDbObjectId& id, const CString& name, const COleVariant& value, bool update,
                AcDbDatabase* db);
  // getValue, with a yes/no value given as its caption.
  bool getValueForCaption(const AcDbObjectId& id, const CString& name, COleVariant& value, AcDbDatabase* db);
  // The value object of a field "SD:property"; the caller owns it. False when there is none.
  bool getPropertyRvStValue(const CString& fieldName, RvStValue*& value, AcDbDatabase* db);
  void copyValuesFrom(const AcDbObjectId& id) { mCopySource = id; }
  bool pasteValuesTo(const AcDbObjectIdArray& ids);

  // Repairs an object just appended to a drawing: the numbers its extended data list get values,
  // those of the object it was copied from when it is a copy, else the properties' defaults.
  void fixValues(const AcDbObject* object);
  // Attaches the semantic reactor to every entity of the working drawing that carries semantic data.
  void createDataConnection();
  // Repairs a loaded working drawing: an entity drops the numbers the registry no longer has, and a
  // number whose value the storage lacks is attached anew (at the end, with the default value).
  void fixStorageValues();

  static bool isSemanticDataReactorActive();
  static void setSemanticDataReactorActive(bool active);
  // Whether a copy announced by the host still waits for its append to take its source's values.
  bool isCopyPending(const AcDbObject* copy) const;

protected:
  // Switches the reactor off for the guard's lifetime: the manager's own changes of extended data are
  // no erasures or edits of the user.
  struct ReactorPause {
    ReactorPause() { setSemanticDataReactorActive(false); }
    ~ReactorPause() { setSemanticDataReactorActive(true); }
    ReactorPause(const ReactorPause&) = delete;
    ReactorPause& operator=(const ReactorPause&) = delete;
  };

  friend class RvRsSemanticStorageValue;
  friend class RvStSemanticDataReactor;
  void rememberCopy(const AcDbObject* copy, const AcDbObjectId& source);
  void forgetCopy(const AcDbObject* copy);
  friend class RvDbSemanticStorage;
  RvDbDataPropertySet* propertySet(AcDb::OpenMode mode, AcDbDatabase* db);
  // The storage opened in the mode (the registry is opened in the same mode on the way); the caller
  // closes it. Null when either cannot be opened.
  RvDbSemanticStorage* storage(AcDb::OpenMode mode, AcDbDatabase* db);
  RvStSemanticDataReactor* semanticDataReactor() const { return mReactor.get(); }

  bool semanticIsConnectionExist(const AcDbObjectId& id, int number);
  bool semanticAppendConnection(const AcDbObjectId& id, int number, AcDbObjectReactor* reactor);
  bool semanticRemoveConnection(const AcDbObjectId& id, int number);
  bool semanticGetConnectedNumberArray(const AcDbObjectId& id, AcArray<int>& numbers);

private:
  // fixStorageValues for one entity.
  void fixStoredValuesOf(const AcDbObjectId& id, AcDbDatabase* db);
  RvStSemanticDataManager();
  virtual ~RvStSemanticDataManager();
  RvStSemanticDataManager(const RvStSemanticDataManager&) = delete;
  RvStSemanticDataManager& operator=(const RvStSemanticDataManager&) = delete;

  std::unique_ptr<RvStSemanticDataReactor> mReactor;
  AcDbObjectId mCopySource;
  std::unique_ptr<rvnumber_connections::CopySources> mCopySources;
};

RvStSemanticDataManager* rvstSemanticDataManager();
