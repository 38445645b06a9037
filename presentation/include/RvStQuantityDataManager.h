#pragma once
// RvStQuantityDataManager: the process-wide entry point to the quantities attached to drawing objects.
// It finds a drawing's quantity registry, storage and group tree in the styles tree, keeps the numbers
// of the quantities an entity holds in the entity's extended data, and offers attaching, detaching,
// reading and writing of quantity values.
#include <memory>

#include "acarray.h"
#include "afxstr.h"
#include "dbidar.h"
#include "dbmain.h"

namespace rvnumber_connections {
class CopySources;
}
class RvDbQuantityDataRegistry;
class RvDbQuantityStorage;
class RvRsQuantityValue;
class RvStValue;

// Removes an erased entity from the quantity storage of the working drawing, and remembers which
// object a copy was made from so that the copy gets the source's values when it is appended.
class RvStQuantityDataReactor : public AcDbObjectReactor {
public:
  void erased(const AcDbObject* object, Adesk::Boolean erasing) override;
  void copied(const AcDbObject* object, const AcDbObject* copy) override;
  // A copy deleted before it reached a drawing (its append failed) is forgotten.
  void goodbye(const AcDbObject* object) override;
};

class RvStQuantityDataManager {
public:
  static constexpr const ACHAR* kApplication = u"GENERAL_QUANTITY_DATA";

  static RvStQuantityDataManager* instance();

  AcDbObjectId quantityDataRoot(AcDbDatabase* db);
  AcDbObjectId quantityDataRegistry(AcDbDatabase* db);
  AcDbObjectId quantityDataGroupRoot(AcDbDatabase* db);

  void getAllQuantityNumberArray(AcArray<int>& numbers, AcDbDatabase* db);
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

  bool getValue(const AcDbObjectId& id, const CString& name, RvRsQuantityValue& value, AcDbDatabase* db);
  bool getValue(const AcDbObjectId& id, int number, RvRsQuantityValue& value, AcDbDatabase* db);
  bool getValueForCaption(const AcDbObjectId& id, const CString& name, RvRsQuantityValue& value, AcDbDatabase* db);
  bool setValue(const AcDbObjectId& id, const CString& name, const RvRsQuantityValue& value, bool update,
                AcDbDatabase* db);
  // The value object of a quantity field "SD:name": the definition's formatted value; the caller owns
  // it. False when there is none.
  bool getPropertyRvStValue(const CString& fieldName, RvStValue*& value, AcDbDatabase* db);

  // Repairs an object just appended to a drawing: the numbers its extended data list get values,
  // those of the object it was copied from when it is a copy, else the definitions' defaults.
  void fixValues(const AcDbObject* object);
  // Attaches the reactor to every object holding a quantity value in the working drawing.
  void createDataConnection();

  static bool isQuantityDataReactorActive();
  static void setQuantityDataReactorActive(bool active);

  // Whether a copy announced by the host still waits for its append to take its source's values.
  bool isCopyPending(const AcDbObject* copy) const;

protected:
  // Switches the reactor off for the guard's lifetime: the storage's own changes of extended data are
  // no erasures or edits of the user.
  struct ReactorPause {
    ReactorPause() { setQuantityDataReactorActive(false); }
    ~ReactorPause() { setQuantityDataReactorActive(true); }
    ReactorPause(const ReactorPause&) = delete;
    ReactorPause& operator=(const ReactorPause&) = delete;
  };

  friend class RvRsQuantityStorageValue;
  friend class RvDbQuantityStorage;
  friend class RvStQuantityDataReactor;
  RvDbQuantityDataRegistry* registry(AcDb::OpenMode mode, AcDbDatabase* db);
  // The storage opened in the mode (the registry is opened in the same mode on the way); the caller
  // closes it. Null when either cannot be opened.
  RvDbQuantityStorage* storage(AcDb::OpenMode mode, AcDbDatabase* db);
  RvStQuantityDataReactor* quantityDataReactor() const { return mReactor.get(); }

  bool quantityIsConnectionExist(const AcDbObjectId& id, int number);
  bool quantityAppendConnection(const AcDbObjectId& id, int number, AcDbObjectReactor* reactor);
  bool quantityRemoveConnection(const AcDbObjectId& id, int number);
  bool quantityGetConnectedNumberArray(const AcDbObjectId& id, AcArray<int>& numbers);
  void rememberCopy(const AcDbObject* copy, const AcDbObjectId& source);
  void forgetCopy(const AcDbObject* copy);

private:
  RvStQuantityDataManager();
  virtual ~RvStQuantityDataManager();
  RvStQuantityDataManager(const RvStQuantityDataManager&) = delete;
  RvStQuantityDataManager& operator=(const RvStQuantityDataManager&) = delete;

  std::unique_ptr<RvStQuantityDataReactor> mReactor;
  std::unique_ptr<rvnumber_connections::CopySources> mCopySources;
};

RvStQuantityDataManager* rvstQuantityDataManager();
