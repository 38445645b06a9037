#include "RvStSemanticDataManager.h"

#include "RvNumberConnections.h"
#include "RvNumberedDataAccess.h"

#include <vector>

#include "RvDbDataPropertySet.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvDbSemanticStorage.h"
#include "RvDbTreeNode.h"
#include "RvRsDataPropertyKinds.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvdbEntities.h"
#include "rvstTree.h"
#include "rvstValueFactory.h"
#include "rvutSelection.h"

namespace rvsemantic_manager {
constexpr const ACHAR* kSemanticRootKey = u"General_Semantic_Data";
constexpr const ACHAR* kRegistryKey = u"General_Semantic_Data_Registry";
constexpr const ACHAR* kGroupRootKey = u"General_Semantic_Data_Group";
constexpr const ACHAR* kSemanticPrefix = u"SD:";

// Switched off while the manager or a storage record changes an entity's extended data.
bool gSemanticReactorActive = true;

using rvnumbered_access::treeEntry;
using rvnumbered_access::workingDatabase;

// The entities of the working drawing that have extended data of the application.
AcDbObjectIdArray entitiesWithApplication(const ACHAR* application) {
  AcDbObjectIdArray ids;
  resbuf* filter = acutBuildList(rvnumber_connections::kAppGroup, application, 0);
  if (!filter) return ids;
  rvdbSelectAll(filter, ids);
  acutRelRb(filter);
  return ids;
}

}  // namespace rvsemantic_manager

void RvStSemanticDataReactor::erased(const AcDbObject* object, Adesk::Boolean erasing) {
  if (!erasing || !RvStSemanticDataManager::isSemanticDataReactorActive() || !object) return;
  RvStSemanticDataManager::instance()->objectErase(object->objectId());
}

// The host announces a copy before it appends it. The copy gets the reactor too, so that a copy deleted
// after a failed append is forgotten (its goodbye) before another object can take its address.
void RvStSemanticDataReactor::copied(const AcDbObject* object, const AcDbObject* copy) {
  if (!object || !copy) return;
  RvStSemanticDataManager* manager = RvStSemanticDataManager::instance();
  manager->rememberCopy(copy, object->objectId());
  copy->addReactor(manager->mReactor.get());
}

void RvStSemanticDataReactor::goodbye(const AcDbObject* object) {
  if (object) RvStSemanticDataManager::instance()->forgetCopy(object);
}

RvStSemanticDataManager::RvStSemanticDataManager()
    : mReactor(std::make_unique<RvStSemanticDataReactor>()),
      mCopySources(std::make_unique<rvnumber_connections::CopySources>()) {}

void RvStSemanticDataManager::rememberCopy(const AcDbObject* copy, const AcDbObjectId& source) {
  mCopySources->remember(copy, source);
}
void RvStSemanticDataManager::forgetCopy(const AcDbObject* copy) { mCopySources->forget(copy); }
bool RvStSemanticDataManager::isCopyPending(const AcDbObject* copy) const { return mCopySources->isPending(copy); }
RvStSemanticDataManager::~RvStSemanticDataManager() = default;

RvStSemanticDataManager* RvStSemanticDataManager::instance() {
  static RvStSemanticDataManager manager;
  return &manager;
}

RvStSemanticDataManager* rvstSemanticDataManager() { return RvStSemanticDataManager::instance(); }

bool RvStSemanticDataManager::isSemanticDataReactorActive() { return rvsemantic_manager::gSemanticReactorActive; }
void RvStSemanticDataManager::setSemanticDataReactorActive(bool active) {
  rvsemantic_manager::gSemanticReactorActive = active;
}

// ---- lookups ----

// Looked up each time rather than cached: a cache keyed by the drawing could outlive the drawing.
AcDbObjectId RvStSemanticDataManager::semanticDataRoot(AcDbDatabase* db) {
  return rvnumbered_access::dataRoot(db, rvsemantic_manager::kSemanticRootKey);
}

AcDbObjectId RvStSemanticDataManager::semanticDataRegistry(AcDbDatabase* db) {
  return rvsemantic_manager::treeEntry(semanticDataRoot(db), rvsemantic_manager::kRegistryKey);
}

AcDbObjectId RvStSemanticDataManager::semanticDataGroupRoot(AcDbDatabase* db) {
  return rvsemantic_manager::treeEntry(semanticDataRoot(db), rvsemantic_manager::kGroupRootKey);
}

RvDbDataPropertySet* RvStSemanticDataManager::propertySet(AcDb::OpenMode mode, AcDbDatabase* db) {
  return rvnumbered_access::openObject<RvDbDataPropertySet>(semanticDataRegistry(db), mode);
}

RvDbSemanticStorage* RvStSemanticDataManager::storage(AcDb::OpenMode mode, AcDbDatabase* db) {
  return rvnumbered_access::openStorageOf<RvDbSemanticStorage>(propertySet(mode, db), mode);
}

// ---- lists ----

void RvStSemanticDataManager::getAllPropertyNumberArray(AcArray<int>& numbers, AcDbDatabase* db) {
  rvnumbered_access::appendNumbersAndClose(propertySet(AcDb::kForRead, db), numbers);
}

void RvStSemanticDataManager::getAllPropertyNameArray(AcArray<CString>& names, int kind, AcDbDatabase* db) {
  RvDbDataPropertySet* set = propertySet(AcDb::kForRead, db);
  if (!set) return;
  for (int i = 0; i < set->count(); ++i) {
    if (kind == -1 || set->at(i)->propertyType() == kind) names.append(set->at(i)->name());
  }
  set->close();
}

void RvStSemanticDataManager::getAllPropertyGroupArray(AcDbObjectIdArray& groups, AcDbDatabase* db) {
  rvnumbered_access::groupsUnder(semanticDataGroupRoot(db), groups);
}

void RvStSemanticDataManager::getPropertyObjectIdArray(int number, AcDbObjectIdArray& ids, AcDbDatabase* db) {
  rvnumbered_access::useAndClose(storage(AcDb::kForRead, db), [&](auto& opened) {
    opened.getObjectIdArray(number, ids);
    return true;
  });
}

void RvStSemanticDataManager::getAllObjectIdArray(AcDbObjectIdArray& ids, AcDbDatabase* db) {
  AcArray<int> numbers;
  getAllPropertyNumberArray(numbers, db);
  auto idsOf = [this, db](int number, AcDbObjectIdArray& carriers) { getPropertyObjectIdArray(number, carriers, db); };
  rvnumbered_access::appendHolders(numbers, idsOf, ids);
}

// ---- attaching and detaching ----

bool RvStSemanticDataManager::objectAppendProperty(const AcDbObjectId& id, int number, AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, db),
                                        [&](auto& opened) { return opened.appendObject(id, number, false); });
}

bool RvStSemanticDataManager::objectRemoveProperty(const AcDbObjectId& id, int number, AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, db),
                                        [&](auto& opened) { return opened.removeObject(id, number); });
}

bool RvStSemanticDataManager::objectRemoveAll(const AcDbObjectId& id, AcDbDatabase* db) {
  AcArray<int> numbers;
  if (!semanticGetConnectedNumberArray(id, numbers)) return false;
  return rvnumbered_access::everyNumber(numbers, [&](int number) { return objectRemoveProperty(id, number, db); });
}

bool RvStSemanticDataManager::objectAppendPropertyGroup(const AcDbObjectId& id, const AcDbObjectId& groupId,
                                                        AcDbDatabase* db) {
  AcArray<int> numbers;
  if (!rvnumbered_access::groupNumbers<RvDbSemanticPropertyGroup>(groupId, numbers)) return false;
  return rvnumbered_access::everyNumber(numbers, [&](int number) { return objectAppendProperty(id, number, db); });
}

bool RvStSemanticDataManager::objectErase(const AcDbObjectId& id) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForWrite, rvsemantic_manager::workingDatabase()),
                                        [&](auto& opened) { return opened.eraseObject(id); });
}

bool RvStSemanticDataManager::objectIsPropertyExist(const AcDbObjectId& id, int number) {
  return semanticIsConnectionExist(id, number);
}

void RvStSemanticDataManager::objectGetPropertyNumberArray(const AcDbObjectId& id, AcArray<int>& numbers) {
  semanticGetConnectedNumberArray(id, numbers);
}

// ---- values ----

bool RvStSemanticDataManager::getValue(const AcDbObjectId& id, const CString& name, COleVariant& value,
                                       AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForRead, db),
                                        [&](auto& opened) { return opened.getValue(id, name, value); });
}

bool RvStSemanticDataManager::getValue(const AcDbObjectId& id, int number, COleVariant& value, AcDbDatabase* db) {
  return rvnumbered_access::useAndClose(storage(AcDb::kForRead, db),
                                        [&](auto& opened) { return opened.getValue(id, number, value); });
}

bool RvStSemanticDataManager::setValue(const AcDbObjectId& id, const CString& name, const COleVariant& value,
                                       bool update, AcDbDatabase* db) {
  RvDbSemanticStorage* found = storage(AcDb::kForWrite, db);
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

bool RvStSemanticDataManager::getValueForCaption(const AcDbObjectId& id, const CString& name, COleVariant& value,
                                                 AcDbDatabase* db) {
  if (!getValue(id, name, value, db)) return false;
  if (value.vt != VT_I2) return true;
  RvDbDataPropertySet* set = propertySet(AcDb::kForRead, db);
  if (!set) return true;
  if (const auto* yesNo = dynamic_cast<const RvRsDataPropertyBoolean*>(set->atName(name))) {
    value = COleVariant(yesNo->captionValue(value.iVal != 0));
  }
  set->close();
  return true;
}

// The value object of a semantic field: a default value of the property's kind, named as in
// expressions and formatted by the property's format. The caller owns it.
bool RvStSemanticDataManager::getPropertyRvStValue(const CString& fieldName, RvStValue*& value, AcDbDatabase* db) {
  if (fieldName.Find(rvsemantic_manager::kSemanticPrefix) < 0) return false;
  RvDbDataPropertySet* set = propertySet(AcDb::kForRead, db);
  if (!set) return value != nullptr;
  if (const RvRsDataProperty* property = set->atName(fieldName.Mid(3))) {
    value = rvstDefaultValue(property->valueType(), property->nameForExpression().GetString(),
                             property->valueFormat().GetString());
  }
  set->close();
  return value != nullptr;
}

bool RvStSemanticDataManager::pasteValuesTo(const AcDbObjectIdArray& ids) {
  if (mCopySource.isNull()) return false;
  AcDbObjectIdArray targets = ids;
  const int source = targets.find(mCopySource);
  if (source >= 0) targets.removeAt(source);
  if (targets.isEmpty()) return false;
  AcArray<int> numbers;
  if (!semanticGetConnectedNumberArray(mCopySource, numbers)) return false;
  RvDbSemanticStorage* found = storage(AcDb::kForWrite, rvsemantic_manager::workingDatabase());
  if (!found) return false;
  for (int number : numbers) {
    RvRsSemanticStorageValue* record = found->semanticValue(number);
    COleVariant value;
    if (!record || !record->getValueByObjectId(mCopySource, value)) continue;
    for (const AcDbObjectId& target : targets) {
      if (!record->isObjectExist(target)) found->appendObject(target, number, false);
      if (record->isObjectExist(target)) record->setValueByObjectId(target, value);
    }
  }
  found->close();
  return true;
}

void RvStSemanticDataManager::fixValues(const AcDbObject* object) {
  if (!object) return;
  const AcDbObjectId source = mCopySources->take(object);
  AcArray<int> numbers;
  rvnumber_connections::numbersOf(object, kApplication, numbers);
  if (numbers.isEmpty()) return;
  RvDbSemanticStorage* found = storage(AcDb::kForWrite, rvsemantic_manager::workingDatabase());
  if (!found) return;
  const AcDbObjectId id = object->objectId();
  for (int number : numbers) {
    RvRsSemanticStorageValue* record = found->semanticValue(number);
    const bool fresh = record && !record->isObjectExist(id);
    found->appendObject(id, number, true);
    COleVariant sourceValue;
    if (fresh && record->getValueByObjectId(source, sourceValue)) record->setValueByObjectId(id, sourceValue);
  }
  found->close();
}

void RvStSemanticDataManager::createDataConnection() {
  AcDbObjectIdArray ids;
  getAllObjectIdArray(ids, rvsemantic_manager::workingDatabase());
  rvnumber_connections::attachReactor(ids, mReactor.get());
}

void RvStSemanticDataManager::fixStorageValues() {
  AcDbDatabase* db = rvsemantic_manager::workingDatabase();
  if (!db) return;
  for (const AcDbObjectId& id : rvsemantic_manager::entitiesWithApplication(kApplication)) fixStoredValuesOf(id, db);
}

// A registry that cannot be opened leaves the entity as it is: its numbers cannot be told apart.
void RvStSemanticDataManager::fixStoredValuesOf(const AcDbObjectId& id, AcDbDatabase* db) {
  AcArray<int> numbers;
  if (!semanticGetConnectedNumberArray(id, numbers)) return;
  std::vector<std::pair<int, CString>> known;
  std::vector<int> unknown;
  {
    RvDbDataPropertySet* set = propertySet(AcDb::kForRead, db);
    if (!set) return;
    for (int number : numbers) {
      if (const RvRsDataProperty* property = set->atNumber(number)) {
        known.emplace_back(number, property->name());
      } else {
        unknown.push_back(number);
      }
    }
    set->close();
  }
  for (int number : unknown) {
    objectRemoveProperty(id, number, db);
    ReactorPause pause;
    semanticRemoveConnection(id, number);
  }
  for (const auto& [number, name] : known) {
    COleVariant value;
    if (getValue(id, name, value, db)) continue;
    if (!objectRemoveProperty(id, number, db)) {
      ReactorPause pause;
      semanticRemoveConnection(id, number);
    }
    objectAppendProperty(id, number, db);
  }
}

// ---- connections in extended data ----

bool RvStSemanticDataManager::semanticIsConnectionExist(const AcDbObjectId& id, int number) {
  return rvnumber_connections::isConnected<AcDbObject>(id, kApplication, number);
}

bool RvStSemanticDataManager::semanticGetConnectedNumberArray(const AcDbObjectId& id, AcArray<int>& numbers) {
  return rvnumber_connections::connectedNumbers<AcDbObject>(id, kApplication, numbers);
}

bool RvStSemanticDataManager::semanticAppendConnection(const AcDbObjectId& id, int number, AcDbObjectReactor* reactor) {
  return rvnumber_connections::connect<AcDbObject>(id, kApplication, number, reactor);
}

bool RvStSemanticDataManager::semanticRemoveConnection(const AcDbObjectId& id, int number) {
  return rvnumber_connections::disconnect<AcDbObject>(id, kApplication, number);
}
