#include "RvStQuantityDataManager.h"

#include "RvNumberConnections.h"
#include "RvNumberedDataAccess.h"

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
constexpr const ACHAR* kQuantityRootKey = u"General_Quantity_Data";
constexpr const ACHAR* kRegistryKey = u"General_Quantity_Data_Registry";
constexpr const ACHAR* kGroupRootKey = u"General_Quantity_Data_Group";
constexpr const ACHAR* kFieldPrefix = u"SD:";
constexpr int kFieldPrefixLength = 3;

// Switched off while the manager or a value list changes an entity's extended data.
bool gQuantityReactorActive = true;

using rvnumbered_access::treeEntry;
using rvnumbered_access::workingDatabase;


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
  return rvnumbered_access::dataRoot(db, rvquantity_manager::kQuantityRootKey);
}

AcDbObjectId RvStQuantityDataManager::quantityDataRegistry(AcDbDatabase* db) {
  return rvquantity_manager::treeEntry(quantityDataRoot(db), rvquantity_manager::kRegistryKey);
}

AcDbObjectId RvStQuantityDataManager::quantityDataGroupRoot(AcDbDatabase* db) {
  return rvquantity_manager::treeEntry(quantityDataRoot(db), rvquantity_manager::kGroupRootKey);
}

RvDbQuantityDataRegistry* RvStQuantityDataManager::registry(AcDb::OpenMode mode, AcDbDatabase* db) {
  return rvnumbered_access::openObject<RvDbQuantityDataRegistry>(quantityDataRegistry(db), mode);
}

RvDbQuantityStorage* RvStQuantityDataManager::storage(AcDb::OpenMode mode, AcDbDatabase* db) {
  return rvnumbered_access::openStorageOf<RvDbQuantityStorage>(registry(mode, db), mode);
}

// ---- lists ----

void RvStQuantityDataManager::getAllQuantityNumberArray(AcArray<int>& numbers, AcDbDatabase* db) {
  rvnumbered_access::appendNumbersAndClose(registry(AcDb::kForRead, db), numbers);
}

void RvStQuantityDataManager::getAllPropertyGroupArray(AcDbObjectIdArray& groups, AcDbDatabase* db) {
  rvnumbered_access::groupsUnder(quantityDataGroupRoot(db), groups);
}

void RvStQuantityDataManager::getPropertyObjectIdArray(int number, AcDbObjectIdArray& ids, AcDbDatabase* db) {
  rvnumbered_access::useAndClose(storage(AcDb::kForRead, db), [&](auto& opened) {
    opened.getObjectIdArray(number, ids);
    return true;
  });
}

void RvStQuantityDataManager::getAllObjectIdArray(AcDbObjectIdArray& ids, AcDbDatabase* db) {
  AcArray<int> numbers;
  getAllQuantityNumberArray(numbers, db);
  auto idsOf = [this, db](int number, AcDbObjectIdArray& holders) { getPropertyObjectIdArray(number, holders, db); };
  rvnumbered_access::appendHolders(numbers, idsOf, ids);
}

// ---- attaching and detaching ----

bool RvStQuantityDataManager::objectAppendProperty(const AcDbObjectId& id, int number, AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, db),
                                        [&](auto& opened) { return opened.appendObject(id, number, false); });
}

bool RvStQuantityDataManager::objectRemoveProperty(const AcDbObjectId& id, int number, AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, db),
                                        [&](auto& opened) { return opened.removeObject(id, number); });
}

bool RvStQuantityDataManager::objectRemoveAll(const AcDbObjectId& id, AcDbDatabase* db) {
  AcArray<int> numbers;
  if (!quantityGetConnectedNumberArray(id, numbers)) return false;
  return rvnumbered_access::everyNumber(numbers, [&](int number) { return objectRemoveProperty(id, number, db); });
}

bool RvStQuantityDataManager::objectAppendPropertyGroup(const AcDbObjectId& id, const AcDbObjectId& groupId,
                                                        AcDbDatabase* db) {
  AcArray<int> numbers;
  if (!rvnumbered_access::groupNumbers<RvDbQuantityDataGroup>(groupId, numbers)) return false;
  return rvnumbered_access::everyNumber(numbers, [&](int number) { return objectAppendProperty(id, number, db); });
}

bool RvStQuantityDataManager::objectErase(const AcDbObjectId& id) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, rvquantity_manager::workingDatabase()),
                                        [&](auto& opened) { return opened.eraseObject(id); });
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
  return rvnumbered_access::useAndClose(storage(AcDb::kForRead, db),
                                        [&](auto& opened) { return opened.getValue(id, name, value); });
}

bool RvStQuantityDataManager::getValue(const AcDbObjectId& id, int number, RvRsQuantityValue& value,
                                       AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForRead, db),
                                        [&](auto& opened) { return opened.getValue(id, number, value); });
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
