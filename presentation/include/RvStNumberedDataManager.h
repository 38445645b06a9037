#pragma once
// The data managers of numbered data, the quantities and the semantic properties users attach to
// drawing objects. Each finds a drawing's registry, storage and group tree in the styles tree, keeps the
// numbers an object holds in the object's extended data (under its application name), and offers
// attaching, detaching, reading and writing of values. RvStNumberedDataManager<Kind> is what both do
// alike and RvStNumberedDataReactor<Kind> their object reactor; `Kind` names the manager, its
// registry, storage and groups, the keys of the styles tree, the application and the kind of object
// that carries the numbers (see RvStQuantityDataManager.h and RvStSemanticDataManager.h).
#include <memory>

#include "acarray.h"
#include "afxstr.h"
#include "dbidar.h"
#include "dbmain.h"

namespace rvnumber_connections {
class CopySources;
}
template <class Kind>
class RvRsNumberedStorageValue;
template <class Kind>
class RvDbNumberedStorage;

// Removes an erased object from the storage of the working drawing, and remembers which object a copy
// was made from so that the copy gets the source's values when it is appended.
template <class Kind>
class RvStNumberedDataReactor : public AcDbObjectReactor {
public:
  void erased(const AcDbObject* object, Adesk::Boolean erasing) override;
  void copied(const AcDbObject* object, const AcDbObject* copy) override;
  // A copy deleted before it reached a drawing (its append failed) is forgotten.
  void goodbye(const AcDbObject* object) override;
};

template <class Kind>
class RvStNumberedDataManager {
public:
  using Value = typename Kind::Value;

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

  bool getValue(const AcDbObjectId& id, const CString& name, Value& value, AcDbDatabase* db);
  bool getValue(const AcDbObjectId& id, int number, Value& value, AcDbDatabase* db);
  bool setValue(const AcDbObjectId& id, const CString& name, const Value& value, bool update, AcDbDatabase* db);

  // Repairs an object just appended to a drawing: the numbers its extended data list get values,
  // those of the object it was copied from when it is a copy, else the definitions' defaults.
  void fixValues(const AcDbObject* object);
  // Attaches the reactor to every object holding a value in the working drawing.
  void createDataConnection();

  // Whether a copy announced by the host still waits for its append to take its source's values.
  bool isCopyPending(const AcDbObject* copy) const;

protected:
  using Registry = typename Kind::Registry;
  using Storage = typename Kind::Storage;
  using Reactor = typename Kind::Reactor;

  // Switches the reactor off for the guard's lifetime: the manager's and the storage's own changes of
  // extended data are no erasures or edits of the user.
  struct ReactorPause {
    ReactorPause() { setReactorActive(false); }
    ~ReactorPause() { setReactorActive(true); }
    ReactorPause(const ReactorPause&) = delete;
    ReactorPause& operator=(const ReactorPause&) = delete;
  };

  RvStNumberedDataManager();
  virtual ~RvStNumberedDataManager();
  RvStNumberedDataManager(const RvStNumberedDataManager&) = delete;
  RvStNumberedDataManager& operator=(const RvStNumberedDataManager&) = delete;

  static bool reactorActive();
  static void setReactorActive(bool active);

  // Looked up each time rather than cached: a cache keyed by the drawing could outlive the drawing.
  AcDbObjectId dataRoot(AcDbDatabase* db);
  AcDbObjectId dataRegistry(AcDbDatabase* db);
  AcDbObjectId dataGroupRoot(AcDbDatabase* db);
  void getAllNumberArray(AcArray<int>& numbers, AcDbDatabase* db);

  Registry* openRegistry(AcDb::OpenMode mode, AcDbDatabase* db);
  // The storage opened in the mode (the registry is opened in the same mode on the way); the caller
  // closes it. Null when either cannot be opened.
  Storage* storage(AcDb::OpenMode mode, AcDbDatabase* db);
  Reactor* reactor() const { return mReactor.get(); }

  // The number into or out of the object's extended data with the reactor paused, as the storage's
  // records change their objects.
  bool connectQuietly(const AcDbObjectId& id, int number);
  bool disconnectQuietly(const AcDbObjectId& id, int number);

  bool isConnectionExist(const AcDbObjectId& id, int number);
  bool appendConnection(const AcDbObjectId& id, int number, AcDbObjectReactor* reactor);
  bool removeConnection(const AcDbObjectId& id, int number);
  bool getConnectedNumberArray(const AcDbObjectId& id, AcArray<int>& numbers);

  friend class RvStNumberedDataReactor<Kind>;
  friend class RvRsNumberedStorageValue<Kind>;
  friend class RvDbNumberedStorage<Kind>;
  void rememberCopy(const AcDbObject* copy, const AcDbObjectId& source);
  void forgetCopy(const AcDbObject* copy);

private:
  std::unique_ptr<Reactor> mReactor;
  std::unique_ptr<rvnumber_connections::CopySources> mCopySources;
};
