#pragma once
// RvStObjectDataManager: the process-wide service over object data. Property sets live under the
// object-data root of a drawing (styles root, "General", "General_Object_Data", keyed by set name); an
// object is linked to a set by a 1005 handle of the set in its extended data under
// "GENERAL_OBJECT_DATA", and its values live in the set's storage. The manager links and unlinks,
// reads, writes, copies and resets values, and keeps the storages consistent when objects are copied
// or erased through its object reactor, attached to every object that carries data.
// Values of the semantic registry belong to the semantic data and are not served here.
#include <map>
#include <memory>

#include "acarray.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbidar.h"
#include "dbmain.h"

class RvDbDataStorage;
class RvStValue;
class RvStObjectDataManager;

// Watches objects that carry object data: an erased object leaves the storages of its linked sets.
class RvStObjectDataReactor : public AcDbObjectReactor {
public:
  void cancelled(const AcDbObject*) override {}
  void copied(const AcDbObject*, const AcDbObject*) override {}
  void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
  void goodbye(const AcDbObject*) override {}
  void openedForModify(const AcDbObject*) override {}
  void modified(const AcDbObject*) override {}
  void subObjModified(const AcDbObject*, const AcDbObject*) override {}
  void modifyUndone(const AcDbObject*) override {}
  void modifiedXData(const AcDbObject*) override {}
  void unappended(const AcDbObject*) override {}
  void reappended(const AcDbObject*) override {}
  void objectClosed(const AcDbObjectId) override {}
};

class RvStObjectDataManager {
public:
  static RvStObjectDataManager* instance();

  // The object-data root of the drawing; null when it has none.
  AcDbObjectId objectDataRoot(AcDbDatabase* db);
  // The drawing's property sets ordered by name; the array stays as it was without a root.
  void getAllPropertySetArray(AcDbObjectIdArray& ids, AcDbDatabase* db);
  AcDbObjectId propertySetIdByName(const CString& name, AcDbDatabase* db);

  // Links the object to the set (once) and gives it the defaults in the set's storage; false when the
  // object cannot be opened for write.
  bool objectAppendPropertySet(const AcDbObjectId& object, const AcDbObjectId& set);
  // Unlinks and drops the object's values; false when the object is not linked to the set.
  bool objectRemovePropertySet(const AcDbObjectId& object, const AcDbObjectId& set);
  // Writes every property's default for the object; false when it is not linked or the set cannot be opened.
  bool objectClearDataPropertySet(const AcDbObjectId& object, const AcDbObjectId& set);
  bool objectErased(const AcDbObjectId& object, const AcDbObjectId& set);
  bool objectIsPropertySetExist(const AcDbObjectId& object, const AcDbObjectId& set);
  void objectGetPropertySetArray(const AcDbObjectId& object, AcDbObjectIdArray& sets);

  bool getValue(const AcDbObjectId& object, const AcDbObjectId& set, const CString& name, COleVariant& value);
  bool getValue(const AcDbObjectId& object, const AcDbObjectId& set, int number, COleVariant& value);
  bool setValue(const AcDbObjectId& object, const AcDbObjectId& set, const CString& name, const COleVariant& value,
                bool redraw);
  // One value, or every value of the set for an empty name; a property the source has no value of is
  // passed over.
  bool copyValue(const AcDbObjectId& source, const AcDbObjectId& target, const AcDbObjectId& set, const CString& name,
                 bool redraw);
  // getValue, with a yes/no value given as its caption.
  bool getValueForCaption(const AcDbObjectId& object, const AcDbObjectId& set, const CString& name, COleVariant& value);
  // The value object of a field "OD:set:property" of the working drawing; the caller owns it.
  bool getPropertyRvStValue(const CString& fieldName, RvStValue*& value);
  // The property's kind code, -1 when the set cannot be opened or has no such property.
  int propertyType(const AcDbObjectId& set, const CString& name);
  bool convertValueNameToGuid(const AcDbObjectId& set, const CString& name, CString& guid);

  // Repairs an object just added to a drawing: its linked sets' storages get a record for it and the
  // object the reactor.
  void fixValues(const AcDbObject* object);
  // Attaches the reactor to every object holding values of a set of the working drawing (each set's
  // list of referencing objects checked against the objects' links first).
  void createDataConnection();

  // The reactor does nothing while switched off (the manager switches it off around its own changes
  // of extended data).
  static bool isObjectDataReactorActive();
  static void setObjectDataReactorActive(bool active);

protected:
  // The set's storage opened in the mode (the caller closes it); null when either cannot be opened
  // or the set is the semantic registry.
  RvDbDataStorage* storageByPropertySetId(const AcDbObjectId& set, AcDb::OpenMode mode);
  RvStObjectDataReactor* objectDataReactor() const { return mReactor.get(); }

private:
  friend class RvStObjectDataReactor;
  class DrawingWatcher;
  RvStObjectDataManager();
  virtual ~RvStObjectDataManager();
  RvStObjectDataManager(const RvStObjectDataManager&) = delete;
  RvStObjectDataManager& operator=(const RvStObjectDataManager&) = delete;
  void forgetDrawing(const AcDbDatabase* db);
  // Touches the object (so that it counts as modified) and redraws it.
  static void touchAndRedraw(const AcDbObjectId& object);

  // Roots found so far, by drawing; a drawing's entry goes when the drawing goes, so a later drawing
  // at the same address finds its own root.
  std::map<const AcDbDatabase*, AcDbObjectId> mRoots;
  std::unique_ptr<RvStObjectDataReactor> mReactor;
  std::unique_ptr<DrawingWatcher> mWatcher;
};

RvStObjectDataManager* rvstObjectDataManager();
