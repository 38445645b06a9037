// The preparation of a drawing's piping style tree at its load: the module folder with its network and
// trench folders, their default styles and storages, the conversion of the older folder "Net", and the
// network settings.
#include <iterator>
#include <span>

#include "RvDbNetTrenchTableStyle.h"
#include "RvDbSettingsNetwork.h"
#include "RvDbTreeNode.h"
#include "RvNtStyleFolders.h"
#include "RvNtStyleManager.h"
#include "rvstTree.h"

namespace {

using NtCreateNode = rvntstyles::Node;
using NtManager = RvNtStyleManager;

// The folder in which older drawings kept the trench table styles, and the keys it used.
constexpr const ACHAR* kOldNetKey = u"Net";
constexpr const ACHAR* kOldTablesKey = u"Net_Tables";

// The three trench table folders of an older drawing: old key, type (its key and caption are the new ones).
struct NtOldTrenchFolder {
  const ACHAR* oldKey;
  RvNt::StyleType type;
};
constexpr NtOldTrenchFolder kOldTrenchFolders[] = {
    {u"Net_Table_Trench_Segment", RvNt::kStyleTrenchTableSegment},
    {u"Net_Table_Trench_Ditch", RvNt::kStyleTrenchTableDitch},
    {u"Net_Table_Trench_Summary", RvNt::kStyleTrenchTableSummary},
};
constexpr int kOldTrenchFolderCount = static_cast<int>(std::size(kOldTrenchFolders));

// The child a folder keeps under its new key, or else under its old one: the entry the renaming below
// leaves under the new key.
AcDbObjectId ntRenamedChild(const RvDbTreeNode& folder, const ACHAR* newKey, const ACHAR* oldKey) {
  AcDbObjectId id;
  if (folder.at(newKey, id)) return id;
  return folder.at(oldKey);
}

// The conversion of the older folder "Net" into the folder "Trench" of the module folder. Every folder and
// standard style it changes is opened for write before anything is changed, so that a drawing whose old
// folder cannot be converted whole keeps it as it was (and a later load tries again).
class NtNetConversion {
public:
  // True when the old folder, its table folder, the three trench table folders and their standard styles
  // all open for write; they stay open.
  bool open(const AcDbObjectId& oldId) {
    if (mOld.open(oldId, AcDb::kForWrite) != Acad::eOk) return false;
    const AcDbObjectId tablesId = ntRenamedChild(*mOld, NtManager::kNodeKey_Trench_Table_Styles, kOldTablesKey);
    if (mTables.open(tablesId, AcDb::kForWrite) != Acad::eOk) return false;
    for (int i = 0; i < kOldTrenchFolderCount; ++i) {
      const NtOldTrenchFolder& old = kOldTrenchFolders[i];
      const AcDbObjectId folderId = ntRenamedChild(*mTables, rvntstyles::folderOf(old.type)->key, old.oldKey);
      if (mFolders[i].open(folderId, AcDb::kForWrite) != Acad::eOk) return false;
      if (mStandards[i].open(mFolders[i]->at(NtManager::kStandardName), AcDb::kForWrite) != Acad::eOk) return false;
    }
    return true;
  }

  // Moves the old folder from the Styles node into the module folder (both open for write) under "Trench"
  // and gives it, its table folder and the three trench table folders their new keys and captions.
  void apply(RvDbTreeNode& styles, RvDbTreeNode& module) {
    const rvntstyles::Folder* trench = rvntstyles::folderOf(RvNt::kStyleTrenchRoot);
    const rvntstyles::Folder* tables = rvntstyles::folderOf(RvNt::kStyleTrenchTableStyles);
    // The old folder is open here, so the module folder's entry cannot make itself its owner.
    module.setAt(trench->key, mOld->objectId(), false);
    mOld->setOwnerId(module.objectId());
    styles.remove(mOld->objectId());
    mOld->setKey(trench->key);
    mOld->setCaption(trench->caption);
    mOld->renameKey(kOldTablesKey, tables->key);
    mTables->setKey(tables->key);
    mTables->setCaption(tables->caption);
    mTables->setNeedSort(false);
    for (const NtOldTrenchFolder& old : kOldTrenchFolders)
      mTables->renameKey(old.oldKey, rvntstyles::folderOf(old.type)->key);
    mTables->moveKey(NtManager::kNodeKey_Trench_Table_Segment, 0);
    for (int i = 0; i < kOldTrenchFolderCount; ++i) {
      const rvntstyles::Folder* folder = rvntstyles::folderOf(kOldTrenchFolders[i].type);
      mFolders[i]->setKey(folder->key);
      mFolders[i]->setCaption(folder->caption);
      // Closed first: the renamed style keeps its folder's entry under its name.
      mFolders[i].close();
      mStandards[i]->setName(NtManager::kStandardName);
    }
  }

private:
  NtCreateNode mOld;
  NtCreateNode mTables;
  NtCreateNode mFolders[kOldTrenchFolderCount];
  AcDbObjectPointer<RvDbNetTrenchTableStyle> mStandards[kOldTrenchFolderCount];
};

// The folders made together in one parent, in their order.
constexpr RvNt::StyleType kNtLabelFolderTypes[] = {RvNt::kStyleNetworkLabelVertex, RvNt::kStyleNetworkLabelSegment,
                                                   RvNt::kStyleNetworkLabelPointOn, RvNt::kStyleNetworkLabelCase,
                                                   RvNt::kStyleNetworkLabelIntersection};
constexpr RvNt::StyleType kNtNetworkTableFolderTypes[] = {RvNt::kStyleNetworkTableEntity, RvNt::kStyleNetworkTableWell,
                                                          RvNt::kStyleNetworkTableIntersectionPoints};
constexpr RvNt::StyleType kNtTrenchTableFolderTypes[] = {RvNt::kStyleTrenchTableSegment, RvNt::kStyleTrenchTableDitch,
                                                         RvNt::kStyleTrenchTableSummary};

// Makes the folders of the types in the parent, opened for write once for all of them; false when it
// does not open.
bool ntCreateFolders(const AcDbObjectId& parentId, std::span<const RvNt::StyleType> types) {
  NtCreateNode parent(parentId, AcDb::kForWrite);
  if (parent.openStatus() != Acad::eOk) return false;
  for (RvNt::StyleType type : types) rvntstyles::createFolder(*parent, type);
  return true;
}

bool ntCreateFolder(const AcDbObjectId& parentId, RvNt::StyleType type) {
  return ntCreateFolders(parentId, std::span<const RvNt::StyleType>(&type, 1));
}

}  // namespace

int RvNtStyleManager::createDatabase(AcDbDatabase* database) {
  AcDbObjectId moduleId;
  bool converted = false;
  {
    NtCreateNode styles(rvstGetStylesRoot(database), AcDb::kForWrite);
    if (styles.openStatus() != Acad::eOk) return 0;
    if (!styles->at(kNodeKey_Module_Root, moduleId)) {
      const AcDbObjectId oldId = styles->at(kOldNetKey);
      NtNetConversion conversion;
      if (!oldId.isNull() && !conversion.open(oldId)) return 0;
      moduleId = rvntstyles::createFolder(*styles, RvNt::kStyleModuleRoot);
      if (moduleId.isNull()) return 0;
      if (!oldId.isNull()) {
        NtCreateNode module(moduleId, AcDb::kForWrite);
        if (module.openStatus() != Acad::eOk) {
          styles->remove(moduleId);
          return 0;
        }
        conversion.apply(*styles, *module);
        converted = true;
      }
    }
  }
  if (createNetworkNodes(moduleId, database) == 0) return 0;
  if (createTrenchNodes(moduleId, database) == 0) return 0;
  if (converted) {
    NtCreateNode module(moduleId, AcDb::kForWrite);
    if (module.openStatus() != Acad::eOk) return 0;
    module->moveKey(kNodeKey_Network_Root, 0);
  }
  return ensureSettings(moduleId, database);
}

int RvNtStyleManager::createNetworkNodes(const AcDbObjectId& moduleFolderId, AcDbDatabase* database) {
  AcDbObjectId networkId;
  {
    NtCreateNode module(moduleFolderId, AcDb::kForWrite);
    if (module.openStatus() != Acad::eOk) return 0;
    if (module->at(kNodeKey_Network_Root, networkId)) {
      module.close();
      // Only the table folders and styles of a prepared drawing are made again where missing.
      createTableNodes(networkId, database);
      return 1;
    }
    networkId = rvntstyles::createFolder(*module, RvNt::kStyleNetworkRoot);
  }
  if (!ntCreateFolder(networkId, RvNt::kStyleNetworkLabelStyles)) return 0;
  if (!ntCreateFolders(rvntstyles::entryOf(networkId, kNodeKey_Network_Label_Styles), kNtLabelFolderTypes)) return 0;
  // A label folder that does not open is passed over.
  for (RvNt::StyleType type : kNtLabelFolderTypes) createDefaultNetworkLabelStyle(type, kStandardName, database);
  createAdditionalNetworkLabelStyles(database);
  return createTableNodes(networkId, database);
}

int RvNtStyleManager::createTableNodes(const AcDbObjectId& networkFolderId, AcDbDatabase* database) {
  if (!ntCreateFolder(networkFolderId, RvNt::kStyleNetworkTableStyles)) return 0;
  if (!ntCreateFolders(rvntstyles::entryOf(networkFolderId, kNodeKey_Network_Table_Styles), kNtNetworkTableFolderTypes))
    return 0;
  // A folder that does not open is passed over.
  createDefaultNetworkTableStyle(RvNt::kStyleNetworkTableEntity, kStandardName, database);
  createAdditionalNetworkTableStyle(RvNt::kStyleNetworkTableEntity, kNameTableVertices, database);
  createAdditionalNetworkTableStyle(RvNt::kStyleNetworkTableEntity, kNameTableSegments, database);
  createDefaultNetworkTableStyle(RvNt::kStyleNetworkTableWell, kStandardName, database);
  createDefaultNetworkTableStyle(RvNt::kStyleNetworkTableIntersectionPoints, kStandardName, database);
  return 1;
}

int RvNtStyleManager::createTrenchNodes(const AcDbObjectId& moduleFolderId, AcDbDatabase* database) {
  AcDbObjectId trenchId;
  {
    NtCreateNode module(moduleFolderId, AcDb::kForWrite);
    if (module.openStatus() != Acad::eOk) return 0;
    if (module->isKeyExist(kNodeKey_Trench_Root)) return 1;
    trenchId = rvntstyles::createFolder(*module, RvNt::kStyleTrenchRoot);
  }
  if (!ntCreateFolder(trenchId, RvNt::kStyleTrenchTableStyles)) return 0;
  if (!ntCreateFolders(rvntstyles::entryOf(trenchId, kNodeKey_Trench_Table_Styles), kNtTrenchTableFolderTypes))
    return 0;
  for (RvNt::StyleType type : kNtTrenchTableFolderTypes) createDefaultTrenchTableStyle(type, kStandardName, database);
  return 1;
}

int RvNtStyleManager::ensureSettings(const AcDbObjectId& moduleFolderId, AcDbDatabase* database) {
  AcDbObjectId settingsId;
  {
    NtCreateNode module(moduleFolderId, AcDb::kForRead);
    if (module.openStatus() != Acad::eOk) return 0;
    module->at(kNodeKey_Network_Settings, settingsId);
  }
  if (!settingsId.isNull()) {
    // Settings that do not open are left as they are.
    AcDbObjectPointer<RvDbSettingsNetwork> network(settingsId, AcDb::kForWrite);
    if (network.openStatus() == Acad::eOk) network->upgradeDefault(database);
    return 1;
  }
  // The defaults name the styles made above, found through the module folder, which is closed meanwhile.
  auto* network = new RvDbSettingsNetwork(database);
  network->createDefault(database);
  NtCreateNode module(moduleFolderId, AcDb::kForWrite);
  if (module.openStatus() != Acad::eOk) {
    delete network;
    return 0;
  }
  rvntstyles::adoptStyle(*module, kNodeKey_Network_Settings, network);
  return 1;
}
