#include "RvStQuantityDataManager.h"

#include "RvDbQuantityDataRegistry.h"
#include "RvNumberConnections.h"
#include "RvStValueDouble.h"

namespace rvquantity_manager {
constexpr const ACHAR* kFieldPrefix = u"SD:";
constexpr int kFieldPrefixLength = 3;
}  // namespace rvquantity_manager

RvStQuantityDataManager::RvStQuantityDataManager() = default;
RvStQuantityDataManager::~RvStQuantityDataManager() = default;

RvStQuantityDataManager* RvStQuantityDataManager::instance() {
  static RvStQuantityDataManager manager;
  return &manager;
}

RvStQuantityDataManager* rvstQuantityDataManager() { return RvStQuantityDataManager::instance(); }

bool RvStQuantityDataManager::getValueForCaption(const AcDbObjectId& id, const CString& name, RvRsQuantityValue& value,
                                                 AcDbDatabase* db) {
  return getValue(id, name, value, db);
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
