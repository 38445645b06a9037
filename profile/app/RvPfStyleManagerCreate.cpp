// Creation of the profile style branch of a drawing, and the conversion of branches written by earlier
// releases. Both only add what is missing: an existing style or node is never replaced.
#include <iterator>
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbSettingsProfile.h"
#include "RvDbTreeNode.h"
#include "RvPfStyleBranch.h"
#include "RvPfStyleManager.h"
#include "dbobjptr.h"
#include "rvstTree.h"

using namespace rvpfbranch;

namespace {

using RvPfNodePointer = AcDbObjectPointer<RvDbTreeNode>;

constexpr RvPf::StyleType kRvpfLabelLeaves[] = {
    RvPf::kStyleLabelSet,   RvPf::kStyleLabelStation, RvPf::kStyleLabelPVI, RvPf::kStyleLabelTangent,
    RvPf::kStyleLabelCurve, RvPf::kStyleLabelHGP,     RvPf::kStyleLabelVGP, RvPf::kStyleLabelStationData};
// Elevation first: the order of the leaves in a new drawing.
constexpr RvPf::StyleType kRvpfTableLeaves[] = {RvPf::kStyleTableElevation, RvPf::kStyleTableEntity,
                                                RvPf::kStyleTableStationData};
constexpr RvPf::StyleType kRvpfViewLabelLeaves[] = {RvPf::kStyleViewLabelStationElevation, RvPf::kStyleViewLabelDepth};
constexpr RvPf::StyleType kRvpfBandLeaves[] = {RvPf::kStyleBandSet, RvPf::kStyleBandProfile, RvPf::kStyleBandVG,
                                               RvPf::kStyleBandHG,  RvPf::kStyleBandSD,      RvPf::kStyleBandError};

constexpr const char16_t* kRvpfVGBlackName = u"Черный профиль";
constexpr const char16_t* kRvpfVGRedName = u"Красный профиль";

// The ready-made profile data band styles beside the standard one.
struct RvPfProfileBandVariant {
  const char16_t* name;
  void (RvDbProfileViewBandStyleProfile::*fill)();
};
constexpr RvPfProfileBandVariant kRvpfProfileBandVariants[] = {
    {u"Пикеты", &RvDbProfileViewBandStyleProfile::createDefaultStation},
    {u"Отметки", &RvDbProfileViewBandStyleProfile::createDefaultElevation},
    {u"Расстояния", &RvDbProfileViewBandStyleProfile::createDefaultDistance},
};

// The ids of a node's entries in their order.
AcDbObjectIdArray rvpfEntriesOf(const AcDbObjectId& nodeId) {
  AcDbObjectIdArray ids;
  RvPfNodePointer node(nodeId, AcDb::kForRead);
  if (node.openStatus() == Acad::eOk) node->getObjectArray(ids, false);
  return ids;
}

// Creates the leaves in the open folder in the given order.
void rvpfCreateLeaves(RvDbTreeNode& folder, const RvPf::StyleType* types, int count) {
  for (int i = 0; i < count; ++i) createBranchNode(folder, types[i]);
}

// Opens every label style of the leaf for write and applies the change.
template <class Change>
void rvpfChangeLabelStyles(const AcDbObjectId& leafId, Change change) {
  for (const AcDbObjectId& id : rvpfEntriesOf(leafId)) {
    AcDbObjectPointer<RvDbLabelStyle> style(id, AcDb::kForWrite);
    if (style.openStatus() == Acad::eOk) change(*style);
  }
}

}  // namespace

int RvPfStyleManager::createDatabase(AcDbDatabase* db) {
  if (db == nullptr) return 0;
  const AcDbObjectId stylesRootId = rvstGetStylesRoot(db);
  {
    RvPfNodePointer stylesRoot(stylesRootId, AcDb::kForWrite);
    if (stylesRoot.openStatus() != Acad::eOk) return 0;
    AcDbObjectId moduleRootId;
    if (stylesRoot->at(kNodeKey_Module_Root, moduleRootId)) {
      // Earlier releases kept "Profile" and "View" directly under the styles root.
      RvPfNodePointer moduleRoot(moduleRootId, AcDb::kForWrite);
      if (moduleRoot.openStatus() == Acad::eOk) {
        for (const CString& key : {kNodeKey_Profile_Root, kNodeKey_View_Root}) {
          AcDbObjectId older;
          if (!stylesRoot->at(key, older)) continue;
          moduleRoot->setAt(key, older, true);
          stylesRoot->remove(key);
        }
      }
    }
  }
  AcDbObjectId profileRootId;
  AcDbObjectId viewRootId;
  {
    RvPfNodePointer moduleRoot(root(db), AcDb::kForWrite);
    if (moduleRoot.openStatus() != Acad::eOk) return 0;
    AcDbObjectId existing;
    if (moduleRoot->at(kNodeKey_Profile_Root, existing)) {
      moduleRoot.close();
      return fixDatabaseOldStyles(db, existing);
    }
    profileRootId = createBranchNode(*moduleRoot, RvPf::kStyleProfileRoot);
    viewRootId = createBranchNode(*moduleRoot, RvPf::kStyleViewRoot);
  }
  {
    RvPfNodePointer profileRootNode(profileRootId, AcDb::kForWrite);
    if (profileRootNode.openStatus() != Acad::eOk) return 0;
    for (RvPf::StyleType type :
         {RvPf::kStyleProfile, RvPf::kStyleLabelRoot, RvPf::kStyleTableRoot, RvPf::kStyleStationDataSet}) {
      createBranchNode(*profileRootNode, type);
    }
  }
  createDefaultProfileObjectStyle(kStandardName, db);
  createDefaultProfileStationDataSet(kStandardName, db);
  if (!ensureLabelLeaves(db, RvPf::kStyleLabelRoot, kRvpfLabelLeaves, std::size(kRvpfLabelLeaves))) return 0;
  createDefaultProfileLabelSet(kStandardName, db);
  if (!ensureTableStyles(db, profileRootId)) return 0;
  {
    RvPfNodePointer viewRootNode(viewRootId, AcDb::kForWrite);
    if (viewRootNode.openStatus() != Acad::eOk) return 0;
    for (RvPf::StyleType type : {RvPf::kStyleView, RvPf::kStyleViewLabelRoot, RvPf::kStyleBandRoot}) {
      createBranchNode(*viewRootNode, type);
    }
  }
  createDefaultProfileViewObjectStyle(kStandardName, db);
  if (!ensureLabelLeaves(db, RvPf::kStyleViewLabelRoot, kRvpfViewLabelLeaves, std::size(kRvpfViewLabelLeaves))) {
    return 0;
  }
  {
    RvPfNodePointer bandRoot(styleRoot(RvPf::kStyleBandRoot, db), AcDb::kForWrite);
    if (bandRoot.openStatus() != Acad::eOk) return 0;
    rvpfCreateLeaves(*bandRoot, kRvpfBandLeaves, std::size(kRvpfBandLeaves));
  }
  createDefaultProfileViewBandStyleProfile(kStandardName, db);
  createDefaultProfileViewBandStyleVG(kStandardName, db);
  createDefaultProfileViewBandStyleHG(kStandardName, db);
  createDefaultProfileViewBandStyleSD(kStandardName, db);
  createDefaultProfileViewBandStyleError(kStandardName, db);
  createDefaultProfileViewBandSet(kStandardName, db);
  // The existing-ground ("black") and design ("red") profile's vertical geometry bands.
  if (const AcDbObjectId id = createDefaultProfileViewBandStyleVG(kRvpfVGBlackName, db); !id.isNull()) {
    AcDbObjectPointer<RvDbProfileViewBandStyleVG> style(id, AcDb::kForWrite);
    if (style.openStatus() == Acad::eOk) style->createDefaultEG();
  }
  createDefaultProfileViewBandStyleVG(kRvpfVGRedName, db);
  for (const RvPfProfileBandVariant& variant : kRvpfProfileBandVariants) {
    const AcDbObjectId id = createDefaultProfileViewBandStyleProfile(variant.name, db);
    if (id.isNull()) continue;
    AcDbObjectPointer<RvDbProfileViewBandStyleProfile> style(id, AcDb::kForWrite);
    if (style.openStatus() == Acad::eOk) ((*style).*variant.fill)();
  }
  if (!ensureSettings(db, profileRootId)) return 0;
  RvPfNodePointer profileRootNode(profileRootId, AcDb::kForWrite);
  if (profileRootNode.openStatus() != Acad::eOk) return 0;
  profileRootNode->setData(kCurrentStyleVersion);
  return 1;
}

bool RvPfStyleManager::ensureLabelLeaves(AcDbDatabase* db, RvPf::StyleType folderType, const RvPf::StyleType* types,
                                         int count) {
  {
    RvPfNodePointer folder(styleRoot(folderType, db), AcDb::kForWrite);
    if (folder.openStatus() != Acad::eOk) return false;
    rvpfCreateLeaves(*folder, types, count);
  }
  for (int i = 0; i < count; ++i) {
    if (isLabelStyleType(types[i])) createDefaultProfileLabelStyle(types[i], kStandardName, db);
  }
  return true;
}

bool RvPfStyleManager::ensureTableStyles(AcDbDatabase* db, const AcDbObjectId& profileRootId) {
  AcDbObjectId tableRootId;
  {
    RvPfNodePointer profileRootNode(profileRootId, AcDb::kForWrite);
    if (profileRootNode.openStatus() != Acad::eOk) return false;
    tableRootId = createBranchNode(*profileRootNode, RvPf::kStyleTableRoot);
  }
  {
    RvPfNodePointer tableRoot(tableRootId, AcDb::kForWrite);
    if (tableRoot.openStatus() != Acad::eOk) return false;
    rvpfCreateLeaves(*tableRoot, kRvpfTableLeaves, std::size(kRvpfTableLeaves));
  }
  for (RvPf::StyleType type : kRvpfTableLeaves) createDefaultProfileTableStyle(type, kStandardName, db);
  return true;
}

bool RvPfStyleManager::ensureSettings(AcDbDatabase* db, const AcDbObjectId& profileRootId) {
  const AcDbObjectId existing = entryOf(profileRootId, kNodeKey_Profile_Settings);
  if (!existing.isNull()) {
    AcDbObjectPointer<RvDbSettingsProfile> settingsObject(existing, AcDb::kForWrite);
    if (settingsObject.openStatus() == Acad::eOk) settingsObject->upgradeDefault(db);
    return true;
  }
  // The defaults are read from the branch before "Profile" is opened for write.
  auto settingsObject = std::make_unique<RvDbSettingsProfile>(db);
  settingsObject->createDefault(db);
  RvPfNodePointer profileRootNode(profileRootId, AcDb::kForWrite);
  if (profileRootNode.openStatus() != Acad::eOk) return false;
  AcDbObjectId id;
  if (db->addAcDbObject(id, settingsObject.get()) != Acad::eOk) return true;
  settingsObject.release()->close();
  profileRootNode->setAt(kNodeKey_Profile_Settings, id, true);
  return true;
}

int RvPfStyleManager::fixDatabaseOldStyles(AcDbDatabase* db, const AcDbObjectId& profileRootId) {
  int version = 0;
  {
    RvPfNodePointer profileRootNode(profileRootId, AcDb::kForRead);
    if (profileRootNode.openStatus() != Acad::eOk) return 0;
    version = profileRootNode->data();
  }
  if (version == 0) convertVersion0(db);
  if (version < kCurrentStyleVersion && !ensureTableStyles(db, profileRootId)) return 0;
  if (!ensureSettings(db, profileRootId)) return 0;
  RvPfNodePointer profileRootNode(profileRootId, AcDb::kForWrite);
  if (profileRootNode.openStatus() != Acad::eOk) return 0;
  // A branch written by a newer release keeps its version.
  if (profileRootNode->data() < kCurrentStyleVersion) profileRootNode->setData(kCurrentStyleVersion);
  return 1;
}

void RvPfStyleManager::convertVersion0(AcDbDatabase* db) {
  bool addedErrorLeaf = false;
  {
    RvPfNodePointer bandRoot(styleRoot(RvPf::kStyleBandRoot, db), AcDb::kForWrite);
    if (bandRoot.openStatus() == Acad::eOk && !bandRoot->isKeyExist(kNodeKey_View_Band_Error)) {
      createBranchNode(*bandRoot, RvPf::kStyleBandError);
      addedErrorLeaf = true;
    }
  }
  if (addedErrorLeaf) createDefaultProfileViewBandStyleError(kStandardName, db);
  for (RvPf::StyleType type = RvPf::kStyleLabelStation; type <= RvPf::kStyleLabelStationData;
       type = static_cast<RvPf::StyleType>(type + 1)) {
    rvpfChangeLabelStyles(styleRoot(type, db),
                          [](RvDbLabelStyle& style) { style.layout().useScale().setValue(false); });
    if (type != RvPf::kStyleLabelStationData) createDefaultExpressStorage(type, db);
  }
  for (const AcDbObjectId& id : rvpfEntriesOf(styleRoot(RvPf::kStyleBandVG, db))) {
    AcDbObjectPointer<RvDbProfileViewBandStyleVG> style(id, AcDb::kForWrite);
    if (style.openStatus() == Acad::eOk) style->updateDefaultCurve();
  }
  for (const AcDbObjectId& id : rvpfEntriesOf(styleRoot(RvPf::kStyleBandHG, db))) {
    AcDbObjectPointer<RvDbProfileViewBandStyleHG> style(id, AcDb::kForWrite);
    if (style.openStatus() == Acad::eOk) style->updateDefaultCurve();
  }
  createDefaultExpressStorage(RvPf::kStyleBandVG, db);
  createDefaultExpressStorage(RvPf::kStyleBandHG, db);
  for (RvPf::StyleType type : kRvpfViewLabelLeaves) {
    rvpfChangeLabelStyles(styleRoot(type, db), [](RvDbLabelStyle& style) {
      if (!style.canBeDragged().value()) style.canBeDragged().setValue(true);
    });
    createDefaultExpressStorage(type, db);
  }
}
