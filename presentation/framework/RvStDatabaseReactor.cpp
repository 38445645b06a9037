// The presentation module's database reactor.
#include "RvStDatabaseReactor.h"

#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbTableData.h"
#include "RvDbTreeNode.h"
#include "RvStObjectDataManager.h"
#include "RvStQuantityDataManager.h"
#include "RvStSemanticDataManager.h"

RvStDatabaseReactor::~RvStDatabaseReactor() = default;

namespace {
// Files an appended table document in the folder of its document type, keyed by its name.
void fileTable(const AcDbDatabase* database, const RvDbTableData* table) {
  AcDbDatabase* db = const_cast<AcDbDatabase*>(database);
  const AcDbObjectId folderId = rvstDocumentManager().root(table->documentType(), db);
  RvDbTreeNode* folder = nullptr;
  if (folderId.isNull() || acdbOpenObject(folder, folderId, AcDb::kForWrite) != Acad::eOk) return;
  RvStDatabaseReactor::fileTableInFolder(folder, table->name(), table->objectId());
  folder->close();
}
}  // namespace

void RvStDatabaseReactor::objectAppended(const AcDbDatabase* database, const AcDbObject* object) {
  if (object == nullptr) return;
  // Style references, the first matching kind only (labels come first once they exist). The results
  // are not used: an object whose style cannot be opened stays unregistered with it.
  if (const RvDbStyleEntity* entity = RvDbStyleEntity::cast(object)) {
    entity->appendStyleReferences();
  } else if (const RvDbStyleCurve* curve = RvDbStyleCurve::cast(object)) {
    curve->appendStyleReferences();
  }
  if (const RvDbTableData* table = RvDbTableData::cast(object)) fileTable(database, table);
  // The data managers connect the object to its stored data when its extended data links it there.
  if (RvStObjectDataManager* objectData = RvStObjectDataManager::instance()) objectData->fixValues(object);
  if (RvStSemanticDataManager* semantic = RvStSemanticDataManager::instance()) semantic->fixValues(object);
  if (RvStQuantityDataManager* quantities = RvStQuantityDataManager::instance()) quantities->fixValues(object);
}

CString RvStDatabaseReactor::fileTableInFolder(RvDbTreeNode* folder, const CString& name, const AcDbObjectId& tableId) {
  if (folder == nullptr || tableId.isNull()) return CString();
  // The table is already filed: its entry stays as it is.
  const int existing = folder->indexOf(tableId);
  if (existing >= 0) {
    CString key;
    AcDbObjectId id;
    folder->at(existing, key, id);
    return key;
  }
  const CString key = folder->uniqueKey(name);
  folder->setAtReference(key, tableId);
  return key;
}
