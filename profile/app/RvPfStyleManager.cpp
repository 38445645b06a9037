// The profile style branch: its keys, the lookups of nodes and styles, the type of an object and the
// type strings and help pages of the types.
#include "RvPfStyleManager.h"

#include "RvDbExpressionStorage.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsProfile.h"
#include "RvDbTableStyle.h"
#include "RvDbTreeNode.h"
#include "RvPfStyleBranch.h"
#include "dbobjptr.h"
#include "RvStStyleFiling.h"
#include "rvstTree.h"
#include "rxclass.h"

using namespace rvpfbranch;

const CString RvPfStyleManager::kNodeKey_Module_Root = kModuleRootKey;
const CString RvPfStyleManager::kNodeKey_Profile_Root = u"Profile";
const CString RvPfStyleManager::kNodeKey_Profile_Object_Styles = u"Profile_Object_Styles";
const CString RvPfStyleManager::kNodeKey_Profile_Label_Styles = u"Profile_Label_Styles";
const CString RvPfStyleManager::kNodeKey_Profile_Table_Styles = u"Profile_Table_Styles";
const CString RvPfStyleManager::kNodeKey_Profile_Station_Data_Set = u"Profile_Station_Data_Set";
const CString RvPfStyleManager::kNodeKey_Profile_Label_Set = u"Profile_Label_Set";
const CString RvPfStyleManager::kNodeKey_Profile_Label_Station = u"Profile_Label_Station";
const CString RvPfStyleManager::kNodeKey_Profile_Label_PVI = u"Profile_Label_PVI";
const CString RvPfStyleManager::kNodeKey_Profile_Label_Tangent = u"Profile_Label_Tangent";
const CString RvPfStyleManager::kNodeKey_Profile_Label_Curve = u"Profile_Label_Curve";
const CString RvPfStyleManager::kNodeKey_Profile_Label_HGP = u"Profile_Label_HGP";
const CString RvPfStyleManager::kNodeKey_Profile_Label_VGP = u"Profile_Label_VGP";
const CString RvPfStyleManager::kNodeKey_Profile_Label_StationData = u"Profile_Label_StationData";
const CString RvPfStyleManager::kNodeKey_Profile_Table_Elevation = u"Profile_Table_Elevation";
const CString RvPfStyleManager::kNodeKey_Profile_Table_Entity = u"Profile_Table_Entity";
const CString RvPfStyleManager::kNodeKey_Profile_Table_StationData = u"Profile_Table_StationData";
const CString RvPfStyleManager::kNodeKey_View_Root = u"View";
const CString RvPfStyleManager::kNodeKey_View_Object_Styles = u"View_Object_Styles";
const CString RvPfStyleManager::kNodeKey_View_Label_Styles = u"View_Label_Styles";
const CString RvPfStyleManager::kNodeKey_View_Band_Styles = u"View_Band_Styles";
const CString RvPfStyleManager::kNodeKey_View_Label_StationElevation = u"View_Label_StationElevation";
const CString RvPfStyleManager::kNodeKey_View_Label_Depth = u"View_Label_Depth";
const CString RvPfStyleManager::kNodeKey_View_Band_Set = u"View_Band_Set";
const CString RvPfStyleManager::kNodeKey_View_Band_Profile = u"View_Band_Profile";
const CString RvPfStyleManager::kNodeKey_View_Band_VG = u"View_Band_VG";
const CString RvPfStyleManager::kNodeKey_View_Band_HG = u"View_Band_HG";
const CString RvPfStyleManager::kNodeKey_View_Band_SD = u"View_Band_SD";
const CString RvPfStyleManager::kNodeKey_View_Band_Error = u"View_Band_Error";
const CString RvPfStyleManager::kNodeKey_Profile_Settings = kSettingsKey;
const CString RvPfStyleManager::kStandardName = rvpfbranch::kStandardName;

namespace rvpfbranch {

const BranchNode* branchNode(RvPf::StyleType type) {
  for (const BranchNode& node : kBranchNodes) {
    if (node.type == type) return &node;
  }
  return nullptr;
}

AcDbObjectId entryOf(const AcDbObjectId& node, const CString& key) {
  if (node.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  AcDbObjectId id;
  if (tree.openStatus() != Acad::eOk || !tree->at(key, id)) return AcDbObjectId::kNull;
  return id;
}

AcDbObjectId createBranchNode(RvDbTreeNode& parent, RvPf::StyleType type) {
  const BranchNode* node = branchNode(type);
  if (node == nullptr) return AcDbObjectId::kNull;
  return parent.create(node->key, node->caption, 0, node->sorted, -1);
}

bool isLabelStyleType(RvPf::StyleType type) {
  return (type >= RvPf::kStyleLabelStation && type <= RvPf::kStyleLabelStationData) ||
         type == RvPf::kStyleViewLabelStationElevation || type == RvPf::kStyleViewLabelDepth;
}

bool isTableStyleType(RvPf::StyleType type) {
  return type >= RvPf::kStyleTableEntity && type <= RvPf::kStyleTableStationData;
}

}  // namespace rvpfbranch

namespace {

// An owner chain longer than this is taken for a damaged drawing rather than followed on.
constexpr int kRvpfMaxOwnerDepth = 64;

// The type of the node key (letter case ignored); with `styleLeavesOnly` only the leaves that hold label
// or table styles count.
RvPf::StyleType rvpfTypeOfKey(const CString& key, bool styleLeavesOnly) {
  for (const BranchNode& node : kBranchNodes) {
    if (key.CompareNoCase(node.key) != 0) continue;
    if (styleLeavesOnly && !isLabelStyleType(node.type) && !isTableStyleType(node.type)) return RvPf::kStyleUnknown;
    // The table folder stands for no style of its own.
    if (node.type == RvPf::kStyleTableRoot) return RvPf::kStyleUnknown;
    return node.type;
  }
  return RvPf::kStyleUnknown;
}

}  // namespace

// Style classes recognised by their exact class name, so that no class needs to be registered, with the
// builders of their types.
using RvPfStyleClass = RvStStyleClass<RvPfStyleManager, RvPf::StyleType>;
const RvPfStyleClass RvPfStyleManager::kStyleClasses[10] = {
    {RvPf::kStyleProfile, u"RvDbProfileStyle", &RvPfStyleManager::createDefaultProfileObjectStyle},
    {RvPf::kStyleView, u"RvDbProfileViewStyle", &RvPfStyleManager::createDefaultProfileViewObjectStyle},
    {RvPf::kStyleLabelSet, u"RvDbProfileLabelSet", &RvPfStyleManager::createDefaultProfileLabelSet},
    {RvPf::kStyleStationDataSet, u"RvDbProfileStationDataSet", &RvPfStyleManager::createDefaultProfileStationDataSet},
    {RvPf::kStyleBandSet, u"RvDbProfileViewBandSet", &RvPfStyleManager::createDefaultProfileViewBandSet},
    {RvPf::kStyleBandProfile, u"RvDbProfileViewBandStyleProfile",
     &RvPfStyleManager::createDefaultProfileViewBandStyleProfile},
    {RvPf::kStyleBandVG, u"RvDbProfileViewBandStyleVG", &RvPfStyleManager::createDefaultProfileViewBandStyleVG},
    {RvPf::kStyleBandHG, u"RvDbProfileViewBandStyleHG", &RvPfStyleManager::createDefaultProfileViewBandStyleHG},
    {RvPf::kStyleBandSD, u"RvDbProfileViewBandStyleSD", &RvPfStyleManager::createDefaultProfileViewBandStyleSD},
    {RvPf::kStyleBandError, u"RvDbProfileViewBandStyleError",
     &RvPfStyleManager::createDefaultProfileViewBandStyleError},
};

AcDbObjectId RvPfStyleManager::root(AcDbDatabase* db) const {
  if (db == nullptr) return AcDbObjectId::kNull;
  return entryOf(rvstGetStylesRoot(db), kNodeKey_Module_Root);
}

AcDbObjectId RvPfStyleManager::profileRoot(AcDbDatabase* db) const { return entryOf(root(db), kNodeKey_Profile_Root); }

AcDbObjectId RvPfStyleManager::viewRoot(AcDbDatabase* db) const { return entryOf(root(db), kNodeKey_View_Root); }

AcDbObjectId RvPfStyleManager::styleRoot(RvPf::StyleType type, AcDbDatabase* db) const {
  if (type == RvPf::kStyleProfileRoot) return profileRoot(db);
  if (type == RvPf::kStyleViewRoot) return viewRoot(db);
  const BranchNode* node = branchNode(type);
  if (node == nullptr) return AcDbObjectId::kNull;
  return entryOf(styleRoot(node->parent, db), CString(node->key));
}

AcDbObjectId RvPfStyleManager::styleStandard(RvPf::StyleType type, AcDbDatabase* db) const {
  return entryOf(styleRoot(type, db), kStandardName);
}

AcDbObjectId RvPfStyleManager::settings(AcDbDatabase* db) const {
  return entryOf(profileRoot(db), kNodeKey_Profile_Settings);
}

AcDbObjectId RvPfStyleManager::styleDefault(RvPf::StyleType type, AcDbDatabase* db) const {
  const AcDbObjectId settingsId = settings(db);
  if (settingsId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbSettingsProfile> object(settingsId, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return object->styleId(type);
}

AcDbObjectId RvPfStyleManager::styleExpressionStorage(RvPf::StyleType type, AcDbDatabase* db) const {
  return rvstFolderExpressionStorage(styleRoot(type, db));
}

RvPf::StyleType RvPfStyleManager::styleType(const AcDbObjectId& id) const { return styleTypeAtDepth(id, 0); }

// A tree node counts by any key of the branch, the folder of a label or table style only as a leaf that
// holds such styles.
RvPf::StyleType RvPfStyleManager::styleTypeAtDepth(const AcDbObjectId& id, int depth) const {
  const auto ofClass = [](const CString& name) { return rvstKindOfStyleClass(kStyleClasses, name); };
  const auto ofNode = [](const CString& key) { return rvpfTypeOfKey(key, false); };
  const auto ofFolder = [](const CString& key) { return rvpfTypeOfKey(key, true); };
  return rvstStyleKindAtDepth(id, depth, kRvpfMaxOwnerDepth, RvPf::kStyleUnknown, ofClass, ofNode, ofFolder);
}

CString RvPfStyleManager::styleTypeString(RvPf::StyleType type) const {
  const BranchNode* node = branchNode(type);
  return node != nullptr && node->typeString != nullptr ? CString(node->typeString) : CString(kUnknownStyle);
}

CString RvPfStyleManager::styleHelpTheme(RvPf::StyleType type) const {
  const BranchNode* node = branchNode(type);
  return node != nullptr && node->help != nullptr ? CString(node->help) : CString();
}
