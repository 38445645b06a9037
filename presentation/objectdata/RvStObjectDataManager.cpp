#include "RvStObjectDataManager.h"

#include <vector>

#include "RvDbDataPropertySet.h"
#include "RvDbDataStorage.h"
#include "RvDbTreeNode.h"
#include "RvNumberConnections.h"
#include "RvRsDataPropertyKinds.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvstTree.h"

namespace {
constexpr const ACHAR* kOdGeneralEntry = u"General";
constexpr const ACHAR* kOdObjectDataEntry = u"General_Object_Data";
constexpr const ACHAR* kOdFieldPrefix = u"OD:";
constexpr int kOdFieldPrefixLength = 3;
constexpr char16_t kOdFieldSeparator = u':';

// Process-wide by design: the reactor's activity is one switch for every drawing.
bool gOdObjectDataReactorActive = true;

AcDbObjectId odEntryOf(const AcDbObjectId& nodeId, const ACHAR* key) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  AcDbObjectId id;
  if (node.openStatus() != Acad::eOk || !node->at(CString(key), id)) return AcDbObjectId::kNull;
  return id;
}

AcDbDatabase* odWorkingDrawing() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}

// Switches the reactor off for the scope of the manager's own change of extended data.
class OdReactorPause {
public:
  OdReactorPause() { RvStObjectDataManager::setObjectDataReactorActive(false); }
  ~OdReactorPause() { RvStObjectDataManager::setObjectDataReactorActive(true); }
  OdReactorPause(const OdReactorPause&) = delete;
  OdReactorPause& operator=(const OdReactorPause&) = delete;
};

// The names of the set's properties in their order; false when the set cannot be opened.
bool odPropertyNamesOf(const AcDbObjectId& setId, std::vector<CString>& names) {
  AcDbObjectPointer<RvDbDataPropertySet> set(setId, AcDb::kForRead);
  if (set.openStatus() != Acad::eOk) return false;
  for (int i = 0; i < set->count(); ++i) names.push_back(set->at(i)->name());
  return true;
}
}  // namespace

// Drops a drawing's cached root when the drawing goes.
class RvStObjectDataManager::DrawingWatcher : public AcDbDatabaseReactor {
public:
  explicit DrawingWatcher(RvStObjectDataManager& manager) : mManager(manager) {}
  void goodbye(const AcDbDatabase* db) override { mManager.forgetDrawing(db); }

private:
  RvStObjectDataManager& mManager;
};

void RvStObjectDataReactor::erased(const AcDbObject* object, Adesk::Boolean erasing) {
  if (!erasing || !RvStObjectDataManager::isObjectDataReactorActive() || !object) return;
  AcDbObjectIdArray sets;
  rvstLabelGetConnectedIdArray(RvDbDataPropertySet::kObjectDataApplication, object, sets);
  RvStObjectDataManager* manager = RvStObjectDataManager::instance();
  for (int i = 0; i < sets.length(); ++i) manager->objectErased(object->objectId(), sets[i]);
}

RvStObjectDataManager::RvStObjectDataManager()
    : mReactor(std::make_unique<RvStObjectDataReactor>()), mWatcher(std::make_unique<DrawingWatcher>(*this)) {}

RvStObjectDataManager::~RvStObjectDataManager() {
  for (const auto& entry : mRoots) entry.first->removeReactor(mWatcher.get());
}

RvStObjectDataManager* RvStObjectDataManager::instance() {
  static RvStObjectDataManager manager;
  return &manager;
}

RvStObjectDataManager* rvstObjectDataManager() { return RvStObjectDataManager::instance(); }

bool RvStObjectDataManager::isObjectDataReactorActive() { return gOdObjectDataReactorActive; }
void RvStObjectDataManager::setObjectDataReactorActive(bool active) { gOdObjectDataReactorActive = active; }

void RvStObjectDataManager::forgetDrawing(const AcDbDatabase* db) { mRoots.erase(db); }

AcDbObjectId RvStObjectDataManager::objectDataRoot(AcDbDatabase* db) {
  if (!db) return AcDbObjectId::kNull;
  if (const auto found = mRoots.find(db); found != mRoots.end()) return found->second;
  const AcDbObjectId general = odEntryOf(rvstGetStylesRoot(db), kOdGeneralEntry);
  if (general.isNull()) return AcDbObjectId::kNull;
  const AcDbObjectId root = odEntryOf(general, kOdObjectDataEntry);
  if (root.isNull()) return root;
  mRoots[db] = root;
  db->addReactor(mWatcher.get());
  return root;
}

void RvStObjectDataManager::getAllPropertySetArray(AcDbObjectIdArray& ids, AcDbDatabase* db) {
  AcDbObjectPointer<RvDbTreeNode> root(objectDataRoot(db), AcDb::kForRead);
  if (root.openStatus() != Acad::eOk) return;
  root->getObjectArray(ids, true);
}

AcDbObjectId RvStObjectDataManager::propertySetIdByName(const CString& name, AcDbDatabase* db) {
  return odEntryOf(objectDataRoot(db), name.GetString());
}

RvDbDataStorage* RvStObjectDataManager::storageByPropertySetId(const AcDbObjectId& setId, AcDb::OpenMode mode) {
  AcDbObjectId storageId;
  {
    AcDbObjectPointer<RvDbDataPropertySet> set(setId, AcDb::kForRead);
    if (set.openStatus() != Acad::eOk || set->isSemanticRegistry()) return nullptr;
    storageId = set->storageId();
  }
  RvDbDataStorage* storage = nullptr;
  if (acdbOpenObject(storage, storageId, mode) != Acad::eOk) return nullptr;
  return storage;
}

bool RvStObjectDataManager::objectAppendPropertySet(const AcDbObjectId& object, const AcDbObjectId& set) {
  bool linked = false;
  {
    OdReactorPause pause;
    linked = rvstLabelAppendConnection(RvDbDataPropertySet::kObjectDataApplication, object, set, mReactor.get());
  }
  if (!linked) return false;
  if (RvDbDataStorage* storage = storageByPropertySetId(set, AcDb::kForWrite)) {
    storage->appendObject(object);
    storage->close();
  }
  return true;
}

bool RvStObjectDataManager::objectRemovePropertySet(const AcDbObjectId& object, const AcDbObjectId& set) {
  bool removed = false;
  {
    OdReactorPause pause;
    removed = rvstLabelRemoveConnection(RvDbDataPropertySet::kObjectDataApplication, object, set);
  }
  if (!removed) return false;
  if (RvDbDataStorage* storage = storageByPropertySetId(set, AcDb::kForWrite)) {
    storage->removeObject(object);
    storage->close();
  }
  return true;
}

bool RvStObjectDataManager::objectClearDataPropertySet(const AcDbObjectId& object, const AcDbObjectId& setId) {
  if (!objectIsPropertySetExist(object, setId)) return false;
  std::vector<std::pair<CString, COleVariant>> defaults;
  {
    AcDbObjectPointer<RvDbDataPropertySet> set(setId, AcDb::kForRead);
    if (set.openStatus() != Acad::eOk) return false;
    for (int i = 0; i < set->count(); ++i) defaults.emplace_back(set->at(i)->name(), set->at(i)->defaultValueVariant());
  }
  for (const auto& [name, value] : defaults) setValue(object, setId, name, value, false);
  return true;
}

bool RvStObjectDataManager::objectErased(const AcDbObjectId& object, const AcDbObjectId& set) {
  RvDbDataStorage* storage = storageByPropertySetId(set, AcDb::kForWrite);
  if (!storage) return false;
  const bool removed = storage->removeObject(object);
  storage->close();
  return removed;
}

bool RvStObjectDataManager::objectIsPropertySetExist(const AcDbObjectId& object, const AcDbObjectId& set) {
  return rvstLabelIsConnectionExist(RvDbDataPropertySet::kObjectDataApplication, object, set);
}

void RvStObjectDataManager::objectGetPropertySetArray(const AcDbObjectId& object, AcDbObjectIdArray& sets) {
  rvstLabelGetConnectedIdArray(RvDbDataPropertySet::kObjectDataApplication, object, sets);
}

bool RvStObjectDataManager::getValue(const AcDbObjectId& object, const AcDbObjectId& set, const CString& name,
                                     COleVariant& value) {
  RvDbDataStorage* storage = storageByPropertySetId(set, AcDb::kForRead);
  if (!storage) return false;
  const bool found = storage->getValue(object, name, value);
  storage->close();
  return found;
}

bool RvStObjectDataManager::getValue(const AcDbObjectId& object, const AcDbObjectId& set, int number,
                                     COleVariant& value) {
  RvDbDataStorage* storage = storageByPropertySetId(set, AcDb::kForRead);
  if (!storage) return false;
  const bool found = storage->getValue(object, number, value);
  storage->close();
  return found;
}

void RvStObjectDataManager::touchAndRedraw(const AcDbObjectId& object) {
  {
    AcDbObjectPointer<AcDbObject> touched(object, AcDb::kForWrite);
    if (touched.openStatus() != Acad::eOk) return;
    touched->assertWriteEnabled(true, true);
  }
  rvdbUpdateEntity(object);
}

bool RvStObjectDataManager::setValue(const AcDbObjectId& object, const AcDbObjectId& set, const CString& name,
                                     const COleVariant& value, bool redraw) {
  RvDbDataStorage* storage = storageByPropertySetId(set, AcDb::kForWrite);
  if (!storage) return false;
  const bool written = storage->setValue(object, name, value);
  storage->close();
  if (redraw) touchAndRedraw(object);
  return written;
}

bool RvStObjectDataManager::copyValue(const AcDbObjectId& source, const AcDbObjectId& target, const AcDbObjectId& set,
                                      const CString& name, bool redraw) {
  RvDbDataStorage* storage = storageByPropertySetId(set, AcDb::kForWrite);
  if (!storage) return false;
  std::vector<CString> names;
  if (!name.IsEmpty()) names.push_back(name);
  else odPropertyNamesOf(set, names);
  bool copied = true;
  for (const CString& each : names) {
    COleVariant value;
    if (!storage->getValue(source, each, value)) continue;
    if (!storage->setValue(target, each, value)) {
      copied = false;
      break;
    }
  }
  storage->close();
  if (redraw && copied) touchAndRedraw(target);
  return copied;
}

bool RvStObjectDataManager::getValueForCaption(const AcDbObjectId& object, const AcDbObjectId& setId,
                                               const CString& name, COleVariant& value) {
  if (!getValue(object, setId, name, value)) return false;
  if (value.vt != VT_I2) return true;
  AcDbObjectPointer<RvDbDataPropertySet> set(setId, AcDb::kForRead);
  if (set.openStatus() != Acad::eOk) return true;
  const RvRsDataProperty* property = set->atName(name);
  const RvRsDataPropertyBoolean* yesNo = property ? property->asBoolean() : nullptr;
  if (yesNo) value = COleVariant(yesNo->captionValue((value.iVal & 0xFF) != 0));
  return true;
}

bool RvStObjectDataManager::getPropertyRvStValue(const CString& fieldName, RvStValue*& value) {
  if (fieldName.Find(kOdFieldPrefix) < 0) return false;
  const CString rest = fieldName.Mid(kOdFieldPrefixLength);
  const int separator = rest.Find(kOdFieldSeparator);
  if (separator < 0) return false;
  const AcDbObjectId setId = propertySetIdByName(rest.Left(separator), odWorkingDrawing());
  AcDbObjectPointer<RvDbDataPropertySet> set(setId, AcDb::kForRead);
  if (set.openStatus() != Acad::eOk) return false;
  const RvRsDataProperty* property = set->atName(rest.Mid(separator + 1));
  if (!property) return false;
  RvStValue* made = nullptr;
  property->getRvStValue(made);
  if (!made) return false;
  value = made;
  return true;
}

int RvStObjectDataManager::propertyType(const AcDbObjectId& setId, const CString& name) {
  AcDbObjectPointer<RvDbDataPropertySet> set(setId, AcDb::kForRead);
  if (set.openStatus() != Acad::eOk) return -1;
  const RvRsDataProperty* property = set->atName(name);
  return property ? property->propertyType() : -1;
}

bool RvStObjectDataManager::convertValueNameToGuid(const AcDbObjectId& setId, const CString& name, CString& guid) {
  AcDbObjectPointer<RvDbDataPropertySet> set(setId, AcDb::kForRead);
  if (set.openStatus() != Acad::eOk) return false;
  return set->getGuidByName(name, guid);
}

void RvStObjectDataManager::fixValues(const AcDbObject* object) {
  AcDbObjectIdArray sets;
  if (!object || !rvstLabelGetConnectedIdArray(RvDbDataPropertySet::kObjectDataApplication, object, sets)) return;
  object->addReactor(mReactor.get());
  const AcDbObjectId id = object->objectId();
  for (int i = 0; i < sets.length(); ++i) {
    RvDbDataStorage* storage = storageByPropertySetId(sets[i], AcDb::kForWrite);
    if (!storage) continue;
    if (!storage->isObjectExist(id)) storage->appendObject(id);
    storage->close();
  }
}

void RvStObjectDataManager::createDataConnection() {
  AcDbObjectIdArray sets;
  getAllPropertySetArray(sets, odWorkingDrawing());
  AcDbObjectIdArray objects;
  for (int i = 0; i < sets.length(); ++i) {
    AcDbObjectPointer<RvDbDataPropertySet> set(sets[i], AcDb::kForWrite);
    if (set.openStatus() != Acad::eOk) continue;
    set->dropStaleReferences();
    AcDbObjectIdArray references;
    set->referenceEntityGetArray(references);
    for (int k = 0; k < references.length(); ++k)
      if (!objects.contains(references[k])) objects.append(references[k]);
  }
  rvnumber_connections::attachReactor(objects, mReactor.get());
}
