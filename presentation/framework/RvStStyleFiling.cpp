// The filing of new styles in their folders and the folders' expression storages.
#include "RvStStyleFiling.h"

#include <utility>

#include "dbmain.h"

AcDbObjectId rvstAddAndFileStyle(RvDbTreeNode& folder, std::unique_ptr<RvDbStyleObject> style, const CString& name,
                                 AcDbDatabase* db) {
  AcDbObjectId id;
  if (!style || db->addAcDbObject(id, style.get()) != Acad::eOk) return AcDbObjectId::kNull;
  style->updateCreated(true);
  style.release()->close();
  folder.setAt(name, id, true);
  return id;
}

AcDbObjectId rvstFileNewStyle(const AcDbObjectId& folderId, const CString& name, const CString& typeString,
                              AcDbDatabase* db, const std::function<std::unique_ptr<RvDbStyleObject>()>& make) {
  if (folderId.isNull() || db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
  if (folder.openStatus() != Acad::eOk || folder->isKeyExist(name)) return AcDbObjectId::kNull;
  std::unique_ptr<RvDbStyleObject> style = make();
  if (!style) return AcDbObjectId::kNull;
  style->setName(name);
  style->setTypeString(typeString);
  return rvstAddAndFileStyle(*folder, std::move(style), name, db);
}

AcDbObjectId rvstFolderExpressionStorage(const AcDbObjectId& folderId) {
  if (folderId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return folder->expressionStorageId();
}

void rvstAddExpressionStorage(RvDbTreeNode* folder, AcDbDatabase* db) {
  if (folder == nullptr || db == nullptr || !folder->expressionStorageId().isNull()) return;
  auto storage = std::make_unique<RvDbExpressionStorage>();
  AcDbObjectId id;
  if (db->addAcDbObject(id, storage.get()) != Acad::eOk) return;
  storage->setOwnerId(folder->objectId());
  storage->updateCreated(true);
  storage.release()->close();
  folder->setExpressionStorageId(id);
}

void rvstAddFolderExpressionStorage(const AcDbObjectId& folderId, AcDbDatabase* db) {
  if (folderId.isNull()) return;
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
  if (folder.openStatus() == Acad::eOk) rvstAddExpressionStorage(folder.object(), db);
}
