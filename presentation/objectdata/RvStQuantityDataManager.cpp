#include "RvStQuantityDataManager.h"

#include "RvNumberConnections.h"

#include "RvDbQuantityDataGroup.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvDbTreeNode.h"
#include "RvStValueDouble.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvdbEntities.h"
#include "rvstTree.h"

namespace rvquantity_manager {
constexpr const ACHAR* kGeneralKey = u"General";
constexpr const ACHAR* kQuantityRootKey = u"General_Quantity_Data";
constexpr const ACHAR* kRegistryKey = u"General_Quantity_Data_Registry";
constexpr const ACHAR* kGroupRootKey = u"General_Quantity_Data_Group";
constexpr const ACHAR* kFieldPrefix = u"SD:";
constexpr int kFieldPrefixLength = 3;

// Switched off while the manager or a value list changes an entity's extended data.
bool gQuantityReactorActive = true;

AcDbObjectId treeEntry(const AcDbObjectId& nodeId, const ACHAR* key) {
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  AcDbObjectId id;
  if (node.openStatus() != Acad::eOk || !node->at(CString(key), id)) return AcDbObjectId::kNull;
  return id;
}

AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services ? services->workingDatabase() : nullptr;
}


}  // namespace rvquantity_manager

void RvStQuantityDataReactor::erased(const AcDbObject* object, Adesk::Boolean erasing) {
  if (!erasing || !RvStQuantityDataManager::isQuantityDataReactorActive() || !object) return;
  RvStQuantityDataManager::instance()->objectErase(object->objectId());
}

// The host announces a copy before it appends it. The copy gets the reactor too, so that a copy deleted
// after a failed append is forgotten (its goodbye) before another object can take its address.
void RvStQuantityDataReactor::copied(const AcDbObject* object, const AcDbObject* copy) {
  if (!object || !copy) return;
  RvStQuantityDataManager* manager = RvStQuantityDataManager::instance();
  manager->rememberCopy(copy, object->objectId());
  copy->addReactor(manager->mReactor.get());
}

void RvStQuantityDataReactor::goodbye(const AcDbObject* object) {
  if (object) RvStQuantityDataManager::instance()->forgetCopy(object);
}

RvStQuantityDataManager::RvStQuantityDataManager()
    : mReactor(std::make_unique<RvStQuantityDataReactor>()),
      mCopySources(std::make_unique<rvnumber_connections::CopySources>()) {}

void RvStQuantityDataManager::rememberCopy(const AcDbObject* copy, const AcDbObjectId& source) {
  mCopySources->remember(copy, source);
}
void RvStQuantityDataManager::forgetCopy(const AcDbObject* copy) { mCopySources->forget(copy); }
bool RvStQuantityDataManager::isCopyPending(const AcDbObject* copy) const { return mCopySources->isPending(copy); }
RvStQuantityDataManager::~RvStQuantityDataManager() = default;

RvStQuantityDataManager* RvStQuantityDataManager::instance() {
  static RvStQuantityDataManager manager;
  return &manager;
}

RvStQuantityDataManager* rvstQuantityDataManager() { return RvStQuantityDataManager::instance(); }

bool RvStQuantityDataManager::isQuantityDataReactorActive() { return rvquantity_manager::gQuantityReactorActive; }
void RvStQuantityDataManager::setQuantityDataReactorActive(bool active) {
  rvquantity_manager::gQuantityReactorActive = active;
}

// ---- lookups ----

// Looked up each time rather than cached: a cache keyed by the drawing could outlive the drawing.
AcDbObjectId RvStQuantityDataManager::quantityDataRoot(AcDbDatabase* db) {
  if (!db) return AcDbObjectId::kNull;
  const AcDbObjectId general = rvquantity_manager::treeEntry(rvstGetStylesRoot(db), rvquantity_manager::kGeneralKey);
  if (general.isNull()) return general;
  return rvquantity_manager::treeEntry(general, rvquantity_manager::kQuantityRootKey);
}

AcDbObjectId RvStQuantityDataManager::quantityDataRegistry(AcDbDatabase* db) {
  return rvquantity_manager::treeEntry(quantityDataRoot(db), rvquantity_manager::kRegistryKey);
}

AcDbObjectId RvStQuantityDataManager::quantityDataGroupRoot(AcDbDatabase* db) {
  return rvquantity_manager::treeEntry(quantityDataRoot(db), rvquantity_manager::kGroupRootKey);
}

RvDbQuantityDataRegistry* RvStQuantityDataManager::registry(AcDb::OpenMode mode, AcDbDatabase* db) {
  RvDbQuantityDataRegistry* found = nullptr;
  if (acdbOpenObject(found, quantityDataRegistry(db), mode) != Acad::eOk) return nullptr;
  return found;
}

RvDbQuantityStorage* RvStQuantityDataManager::storage(AcDb::OpenMode mode, AcDbDatabase* db) {
  RvDbQuantityDataRegistry* found = registry(mode, db);
  if (!found) return nullptr;
  const AcDbObjectId id = found->storageId();
  found->close();
  RvDbQuantityStorage* opened = nullptr;
  if (acdbOpenObject(opened, id, mode) != Acad::eOk) return nullptr;
  return opened;
}

// ---- lists ----

void RvStQuantityDataManager::getAllQuantityNumberArray(AcArray<int>& numbers, AcDbDatabase* db) {
  RvDbQuantityDataRegistry* found = registry(AcDb::kForRead, db);
  if (!found) return;
  for (int i = 0; i < found->count(); ++i) numbers.append(found->at(i)->number());
  found->close();
}

void RvStQuantityDataManager::getAllPropertyGroupArray(AcDbObjectIdArray& groups, AcDbDatabase* db) {
  AcDbObjectPointer<RvDbTreeNode> root(quantityDataGroupRoot(db), AcDb::kForRead);
  if (root.openStatus() != Acad::eOk) return;
  groups.removeAll();
  root->getObjectArray(groups, true);
}

void RvStQuantityDataManager::getPropertyObjectIdArray(int number, AcDbObjectIdArray& ids, AcDbDatabase* db) {
  RvDbQuantityStorage* found = storage(AcDb::kForRead, db);
  if (!found) return;
  found->getObjectIdArray(number, ids);
  found->close();
}

void RvStQuantityDataManager::getAllObjectIdArray(AcDbObjectIdArray& ids, AcDbDatabase* db) {
  AcArray<int> numbers;
  getAllQuantityNumberArray(numbers, db);
  for (int number : numbers) {
    AcDbObjectIdArray holders;
    getPropertyObjectIdArray(number, holders, db);
    for (const AcDbObjectId& id : holders) {
      if (!ids.contains(id)) ids.append(id);
    }
  }
}

// ---- attaching and detaching ----

bool RvStQuantityDataManager::objectAppendProperty(const AcDbObjectId& id, int number, AcDbDatabase* db) {
  RvDbQuantityStorage* found = storage(AcDb::kForWrite, db);
  if (!found) return false;
  const bool added = found->appendObject(id, number, false);
  found->close();
  return added;
}

bool RvStQuantityDataManager::objectRemoveProperty(const AcDbObjectId& id, int number, AcDbDatabase* db) {
  RvDbQuantityStorage* found = storage(AcDb::kForWrite, db);
  if (!found) return false;
  const bool removed = found->removeObject(id, number);
  found->close();
  return removed;
}

bool RvStQuantityDataManager::objectRemoveAll(const AcDbObjectId& id, AcDbDatabase* db) {
  AcArray<int> numbers;
  if (!quantityGetConnectedNumberArray(id, numbers)) return false;
  for (int number : numbers) {
    if (!objectRemoveProperty(id, number, db)) return false;
  }
  return true;
}

bool RvStQuantityDataManager::objectAppendPropertyGroup(const AcDbObjectId& id, const AcDbObjectId& groupId,
                                                        AcDbDatabase* db) {
  AcArray<int> numbers;
  {
    AcDbObjectPointer<RvDbQuantityDataGroup> group(groupId, AcDb::kForRead);
    if (group.openStatus() != Acad::eOk) return false;
    for (int i = 0; i < group->count(); ++i) numbers.append(group->at(i));
  }
  for (int number : numbers) {
    if (!objectAppendProperty(id, number, db)) return false;
  }
  return true;
}

bool RvStQuantityDataManager::objectErase(const AcDbObjectId& id) {
  RvDbQuantityStorage* found = storage(AcDb::kForWrite, rvquantity_manager::workingDatabase());
  if (!found) return false;
  const bool erased = found->eraseObject(id);
  found->close();
  return erased;
}

bool RvStQuantityDataManager::objectIsPropertyExist(const AcDbObjectId& id, int number) {
  return quantityIsConnectionExist(id, number);
}

void RvStQuantityDataManager::objectGetPropertyNumberArray(const AcDbObjectId& id, AcArray<int>& numbers) {
  quantityGetConnectedNumberArray(id, numbers);
}

// ---- values ----

bool RvStQuantityDataManager::getValue(const AcDbObjectId& id, const CString& name, RvRsQuantityValue& value,
                                       AcDbDatabase* db) {
  RvDbQuantityStorage* found = storage(AcDb::kForRead, db);
  if (!found) return false;
  const bool ok = found->getValue(id, name, value);
  found->close();
  return ok;
}

bool RvStQuantityDataManager::getValue(const AcDbObjectId& id, int number, RvRsQuantityValue& value,
                                       AcDbDatabase* db) {
  RvDbQuantityStorage* found = storage(AcDb::kForRead, db);
  if (!found) return false;
  const bool ok = found->getValue(id, number, value);
  found->close();
  return ok;
}

bool RvStQuantityDataManager::getValueForCaption(const AcDbObjectId& id, const CString& name,
                                                 RvRsQuantityValue& value, AcDbDatabase* db) {
  return getValue(id, name, value, db);
}

bool RvStQuantityDataManager::setValue(const AcDbObjectId& id, const CString& name, const RvRsQuantityValue& value,
                                       bool update, AcDbDatabase* db) {
  RvDbQuantityStorage* found = storage(AcDb::kForWrite, db);
  if (!found) return false;
  const bool ok = found->setValue(id, name, value);
  found->close();
  if (update) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) object->close();
    rvdbUpdateEntity(id);
  }
  return ok;
}

// A quantity field shows an amount: a real-number value named as the field and formatted by the
// definition's value format.
bool RvStQuantityDataManager::getPropertyRvStValue(const CString& fieldName, RvStValue*& value, AcDbDatabase* db) {
  if (fieldName.Find(rvquantity_manager::kFieldPrefix) < 0) return false;
  RvDbQuantityDataRegistry* found = registry(AcDb::kForRead, db);
  if (!found) return value != nullptr;
  const CString name = fieldName.Mid(rvquantity_manager::kFieldPrefixLength);
  if (const RvRsQuantityDefinition* definition = found->atName(name)) {
    auto* amount = new RvStValueDouble(definition->valueFormat());
    amount->setName(name);
    value = amount;
  }
  found->close();
  return value != nullptr;
}

void RvStQuantityDataManager::fixValues(const AcDbObject* object) {
  if (!object) return;
  const AcDbObjectId source = mCopySources->take(object);
  AcArray<int> numbers;
  rvnumber_connections::numbersOf(object, kApplication, numbers);
  if (numbers.isEmpty()) return;
  RvDbQuantityStorage* found = storage(AcDb::kForWrite, rvquantity_manager::workingDatabase());
  if (!found) return;
  object->addReactor(mReactor.get());  // attached once however often it is added
  const AcDbObjectId id = object->objectId();
  for (int number : numbers) {
    RvRsQuantityStorageValue* list = found->quantityValue(number);
    const bool fresh = list && !list->isObjectExist(id);
    found->appendObject(id, number, true);
    RvRsQuantityValue sourceValue;
    if (fresh && list->getValueByObjectId(source, sourceValue)) list->setValueByObjectId(id, sourceValue);
  }
  found->close();
}

void RvStQuantityDataManager::createDataConnection() {
  AcDbObjectIdArray ids;
  getAllObjectIdArray(ids, rvquantity_manager::workingDatabase());
  rvnumber_connections::attachReactor(ids, mReactor.get());
}

// ---- connections in extended data ----

bool RvStQuantityDataManager::quantityIsConnectionExist(const AcDbObjectId& id, int number) {
  return rvnumber_connections::isConnected<AcDbEntity>(id, kApplication, number);
}

bool RvStQuantityDataManager::quantityGetConnectedNumberArray(const AcDbObjectId& id, AcArray<int>& numbers) {
  return rvnumber_connections::connectedNumbers<AcDbEntity>(id, kApplication, numbers);
}

bool RvStQuantityDataManager::quantityAppendConnection(const AcDbObjectId& id, int number, AcDbObjectReactor* reactor) {
  return rvnumber_connections::connect<AcDbEntity>(id, kApplication, number, reactor);
}

bool RvStQuantityDataManager::quantityRemoveConnection(const AcDbObjectId& id, int number) {
  return rvnumber_connections::disconnect<AcDbEntity>(id, kApplication, number);
}
