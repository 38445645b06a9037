#include "RvStSemanticDataManager.h"

#include <vector>

#include "RvDbDataPropertySet.h"
#include "RvDbSemanticStorage.h"
#include "RvNumberConnections.h"
#include "RvNumberedDataAccess.h"
#include "RvRsDataPropertyKinds.h"
#include "acutads.h"
#include "rvstValueFactory.h"
#include "rvutSelection.h"

namespace rvsemantic_manager {
constexpr const ACHAR* kSemanticPrefix = u"SD:";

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

RvStSemanticDataManager::RvStSemanticDataManager() = default;
RvStSemanticDataManager::~RvStSemanticDataManager() = default;

RvStSemanticDataManager* RvStSemanticDataManager::instance() {
  static RvStSemanticDataManager manager;
  return &manager;
}

RvStSemanticDataManager* rvstSemanticDataManager() { return RvStSemanticDataManager::instance(); }

void RvStSemanticDataManager::getAllPropertyNameArray(AcArray<CString>& names, int kind, AcDbDatabase* db) {
  RvDbDataPropertySet* set = propertySet(AcDb::kForRead, db);
  if (!set) return;
  for (int i = 0; i < set->count(); ++i) {
    if (kind == -1 || set->at(i)->propertyType() == kind) names.append(set->at(i)->name());
  }
  set->close();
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
