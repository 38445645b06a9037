// The style manager's catalogue operations: default entries of the soil-class and index folders, the
// searches by key and by the index's texts, and the import sub-folders.
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbTreeNode.h"
#include "RvGoStyleManager.h"
#include "dbobjptr.h"

namespace {

constexpr const ACHAR* kGroundTypeText = u"Класс грунта";
constexpr const ACHAR* kGeoindexTypeText = u"Класс геоиндекса";
// The data codes of the import sub-folders, which make their style types 11 and 13.
constexpr int kGroundImportData = 11;
constexpr int kGeoindexImportData = 13;

// A default entry under the name in the folder: added to the drawing, stamped and owned by the folder.
template <class Entry>
AcDbObjectId createCatalogEntry(const AcDbObjectId& folderId, const CString& name, const ACHAR* typeText,
                                AcDbDatabase* database) {
  if (folderId.isNull() || database == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForWrite);
  if (folder.openStatus() != Acad::eOk || folder->isKeyExist(name)) return AcDbObjectId::kNull;
  auto* entry = new Entry;
  entry->setName(name);
  entry->setTypeString(typeText);
  AcDbObjectId id;
  if (database->addAcDbObject(id, entry) != Acad::eOk) {
    delete entry;
    return AcDbObjectId::kNull;
  }
  entry->updateCreated(false);
  entry->close();
  folder->setAt(name, id, true);
  return id;
}

// The key in the folder or, depth first, in its sub-folders; sub-folders that do not open are passed over.
AcDbObjectId findCatalogKey(const RvDbTreeNode* folder, const CString& name) {
  if (folder == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId found;
  if (folder->at(name, found)) return found;
  for (int i = 0; i < folder->count(); ++i) {
    AcDbObjectPointer<RvDbTreeNode> child(folder->at(i), AcDb::kForRead);
    if (child.openStatus() != Acad::eOk) continue;
    found = findCatalogKey(child.object(), name);
    if (!found.isNull()) return found;
  }
  return AcDbObjectId::kNull;
}

// The sub-folder "Импортированные" of a catalogue folder, made when asked.
AcDbObjectId importFolder(const AcDbObjectId& folderId, int create, int data) {
  if (folderId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (folder->at(RvGoStyleManager::kNodeKey_Import, id)) return id;
  if (create == 0 || folder->upgradeOpen() != Acad::eOk) return AcDbObjectId::kNull;
  const CString& key = RvGoStyleManager::kNodeKey_Import;
  return folder->create(key, key.GetString(), data, true);
}

}  // namespace

AcDbObjectId RvGoStyleManager::createDefaultClassGround(const CString& name, AcDbDatabase* database) const {
  return createCatalogEntry<RvDbGeologyClassGround>(rootClassGround(database), name, kGroundTypeText, database);
}

AcDbObjectId RvGoStyleManager::createDefaultClassGeoindex(const CString& name, AcDbDatabase* database) const {
  return createCatalogEntry<RvDbGeologyClassGeoindex>(rootClassGeoindex(database), name, kGeoindexTypeText, database);
}

AcDbObjectId RvGoStyleManager::findClassGround(const RvDbTreeNode* folder, const CString& name) const {
  return findCatalogKey(folder, name);
}

AcDbObjectId RvGoStyleManager::findClassGeoindexByName(const RvDbTreeNode* folder, const CString& name) const {
  return findCatalogKey(folder, name);
}

AcDbObjectId RvGoStyleManager::findClassGeoindexByFormat(const RvDbTreeNode* folder,
                                                         const AcArray<CString>& parts) const {
  if (folder == nullptr || parts.length() < RvDbGeologyClassGeoindex::kPartCount) return AcDbObjectId::kNull;
  AcDbObjectIdArray ids;
  folder->getAllObjects(ids, false);
  AcDbObjectId last;
  for (const AcDbObjectId& id : ids) {
    RvDbGeologyClassGeoindex* index = nullptr;
    if (acdbOpenObject(index, id, AcDb::kForRead, true) != Acad::eOk) continue;
    bool same = true;
    for (int i = 0; same && i < RvDbGeologyClassGeoindex::kPartCount; ++i) same = index->part(i) == parts[i];
    index->close();
    if (same) last = id;
  }
  return last;
}

AcDbObjectId RvGoStyleManager::folderImportGround(AcDbDatabase* database, int create) const {
  return importFolder(rootClassGround(database), create, kGroundImportData);
}

AcDbObjectId RvGoStyleManager::folderImportGeoindex(AcDbDatabase* database, int create) const {
  return importFolder(rootClassGeoindex(database), create, kGeoindexImportData);
}
