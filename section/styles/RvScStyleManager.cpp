// The lookups of the section style branch: its keys, the folders, the node of each style type and what
// the nodes hold (the standard style, the settings object, the expression storage).
#include "RvScStyleManager.h"

#include "RvDbSettingsSection.h"
#include "RvDbTreeNode.h"
#include "dbobjptr.h"
#include "rvstTree.h"
#include "rvutMessages.h"
#include "windows.h"

const CString RvScStyleManager::kNodeKey_Module_Root = u"Sections_Root";
const CString RvScStyleManager::kNodeKey_Line_Root = u"Sample_Line";
const CString RvScStyleManager::kNodeKey_Line_Object_Styles = u"Line_Object_Styles";
const CString RvScStyleManager::kNodeKey_Line_Label_Styles = u"Line_Label_Styles";
const CString RvScStyleManager::kNodeKey_Line_Label_Line = u"Line_Label_Line";
const CString RvScStyleManager::kNodeKey_Section_Root = u"Section";
const CString RvScStyleManager::kNodeKey_Section_Object_Styles = u"Section_Object_Styles";
const CString RvScStyleManager::kNodeKey_Section_Label_Styles = u"Section_Label_Styles";
const CString RvScStyleManager::kNodeKey_Section_Label_Set = u"Section_Label_Set";
const CString RvScStyleManager::kNodeKey_Section_Label_Point = u"Section_Label_Point";
const CString RvScStyleManager::kNodeKey_Section_Label_Tangent = u"Section_Label_Surface";
const CString RvScStyleManager::kNodeKey_Section_Label_Offset = u"Section_Label_Offset";
const CString RvScStyleManager::kNodeKey_View_Root = u"Section_View";
const CString RvScStyleManager::kNodeKey_View_Object_Styles = u"View_Object_Styles";
const CString RvScStyleManager::kNodeKey_View_GroupPlot_Styles = u"View_GroupPlot_Styles";
const CString RvScStyleManager::kNodeKey_View_Label_Styles = u"View_Label_Styles";
const CString RvScStyleManager::kNodeKey_View_Label_OffsetElevation = u"View_Label_OffsetElevation";
const CString RvScStyleManager::kNodeKey_View_Label_Grade = u"View_Label_Grade";
const CString RvScStyleManager::kNodeKey_View_Label_Alignment = u"View_Label_Alignment";
const CString RvScStyleManager::kNodeKey_View_Label_Intertrack = u"View_Label_Intertrack";
const CString RvScStyleManager::kNodeKey_View_Label_Projection = u"View_Label_Projection";
const CString RvScStyleManager::kNodeKey_View_Band_Styles = u"View_Band_Styles";
const CString RvScStyleManager::kNodeKey_View_Band_Set = u"View_Band_Set";
const CString RvScStyleManager::kNodeKey_View_Band_Section = u"View_Band_Section";
const CString RvScStyleManager::kNodeKey_View_Band_Segment = u"View_Band_Segment";
const CString RvScStyleManager::kNodeKey_Section_Settings = u"Section_Settings";

namespace {

// A node below a folder: the type, its key and the type of the folder that holds it.
struct RvScBranchNode {
  RvSc::StyleType type;
  const CString* key;
  RvSc::StyleType parent;
};

using M = RvScStyleManager;
const RvScBranchNode kScBranchNodes[] = {
    {RvSc::kStyleLineObject, &M::kNodeKey_Line_Object_Styles, RvSc::kStyleLineRoot},
    {RvSc::kStyleLineLabelRoot, &M::kNodeKey_Line_Label_Styles, RvSc::kStyleLineRoot},
    {RvSc::kStyleLineLabelLine, &M::kNodeKey_Line_Label_Line, RvSc::kStyleLineLabelRoot},
    {RvSc::kStyleSectionObject, &M::kNodeKey_Section_Object_Styles, RvSc::kStyleSectionRoot},
    {RvSc::kStyleSectionLabelRoot, &M::kNodeKey_Section_Label_Styles, RvSc::kStyleSectionRoot},
    {RvSc::kStyleSectionLabelSet, &M::kNodeKey_Section_Label_Set, RvSc::kStyleSectionLabelRoot},
    {RvSc::kStyleSectionLabelPoint, &M::kNodeKey_Section_Label_Point, RvSc::kStyleSectionLabelRoot},
    {RvSc::kStyleSectionLabelTangent, &M::kNodeKey_Section_Label_Tangent, RvSc::kStyleSectionLabelRoot},
    {RvSc::kStyleSectionLabelOffset, &M::kNodeKey_Section_Label_Offset, RvSc::kStyleSectionLabelRoot},
    {RvSc::kStyleViewObject, &M::kNodeKey_View_Object_Styles, RvSc::kStyleViewRoot},
    {RvSc::kStyleViewGroupPlot, &M::kNodeKey_View_GroupPlot_Styles, RvSc::kStyleViewRoot},
    {RvSc::kStyleViewLabelRoot, &M::kNodeKey_View_Label_Styles, RvSc::kStyleViewRoot},
    {RvSc::kStyleViewLabelOffsetElevation, &M::kNodeKey_View_Label_OffsetElevation, RvSc::kStyleViewLabelRoot},
    {RvSc::kStyleViewLabelGrade, &M::kNodeKey_View_Label_Grade, RvSc::kStyleViewLabelRoot},
    {RvSc::kStyleViewLabelAlignment, &M::kNodeKey_View_Label_Alignment, RvSc::kStyleViewLabelRoot},
    {RvSc::kStyleViewLabelIntertrack, &M::kNodeKey_View_Label_Intertrack, RvSc::kStyleViewLabelRoot},
    {RvSc::kStyleViewLabelProjection, &M::kNodeKey_View_Label_Projection, RvSc::kStyleViewLabelRoot},
    {RvSc::kStyleViewBandRoot, &M::kNodeKey_View_Band_Styles, RvSc::kStyleViewRoot},
    {RvSc::kStyleViewBandSet, &M::kNodeKey_View_Band_Set, RvSc::kStyleViewBandRoot},
    {RvSc::kStyleViewBandSection, &M::kNodeKey_View_Band_Section, RvSc::kStyleViewBandRoot},
    {RvSc::kStyleViewBandSegment, &M::kNodeKey_View_Band_Segment, RvSc::kStyleViewBandRoot},
};

// The codes of the older layout that a caller must no longer ask for, with the warning each shows.
struct RvScObsoleteType {
  RvSc::StyleType type;
  const ACHAR* message;
};
constexpr RvScObsoleteType kScObsoleteTypes[] = {
    {RvSc::kSectionStyleSet, u"Ошибка обращения к типу RvSc::kSectionStyleSet"},
    {RvSc::kSectionObjectStyles, u"Ошибка обращения к типу kSectionObjectStyles"},
    {RvSc::kSectionObjectStylePoint, u"Ошибка обращения к типу kSectionObjectStylePoint"},
    {RvSc::kSectionObjectStyleSection, u"Ошибка обращения к типу kSectionObjectStyleSection"},
    {RvSc::kSectionObjectStyleVolume, u"Ошибка обращения к типу kSectionObjectStyleVolume"},
};

// The entry of a node under the key (letter case ignored by the node); null when the node does not open
// or has no such entry.
AcDbObjectId rvscEntryOf(const AcDbObjectId& node, const CString& key) {
  if (node.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> tree(node, AcDb::kForRead);
  AcDbObjectId id;
  if (tree.openStatus() != Acad::eOk || !tree->at(key, id)) return AcDbObjectId::kNull;
  return id;
}

}  // namespace

AcDbObjectId RvScStyleManager::root(AcDbDatabase* database) const {
  if (database == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId styles = rvstGetStylesRoot(database);
  if (styles.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> tree(styles, AcDb::kForRead);
  if (tree.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId module;
  return tree->at(kNodeKey_Module_Root, module) ? module : styles;
}

AcDbObjectId RvScStyleManager::lineRoot(AcDbDatabase* database) const {
  return rvscEntryOf(root(database), kNodeKey_Line_Root);
}

AcDbObjectId RvScStyleManager::sectionRoot(AcDbDatabase* database) const {
  return rvscEntryOf(root(database), kNodeKey_Section_Root);
}

AcDbObjectId RvScStyleManager::viewRoot(AcDbDatabase* database) const {
  return rvscEntryOf(root(database), kNodeKey_View_Root);
}

AcDbObjectId RvScStyleManager::styleRoot(RvSc::StyleType type, AcDbDatabase* database) const {
  switch (type) {
    case RvSc::kStyleLineRoot: return lineRoot(database);
    case RvSc::kStyleSectionRoot: return sectionRoot(database);
    case RvSc::kStyleViewRoot: return viewRoot(database);
    default: break;
  }
  for (const RvScBranchNode& node : kScBranchNodes) {
    if (node.type == type) return rvscEntryOf(styleRoot(node.parent, database), *node.key);
  }
  for (const RvScObsoleteType& obsolete : kScObsoleteTypes) {
    if (obsolete.type == type) rvutMessage(obsolete.message, MB_ICONWARNING | MB_OK, nullptr, nullptr);
  }
  return AcDbObjectId::kNull;
}

AcDbObjectId RvScStyleManager::styleStandard(RvSc::StyleType type, AcDbDatabase* database) const {
  return rvscEntryOf(styleRoot(type, database), RvSc::kStandardStyleName);
}

AcDbObjectId RvScStyleManager::settings(AcDbDatabase* database) const {
  return rvscEntryOf(lineRoot(database), kNodeKey_Section_Settings);
}

AcDbObjectId RvScStyleManager::styleDefault(RvSc::StyleType type, AcDbDatabase* database) const {
  const AcDbObjectId id = settings(database);
  if (id.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbSettingsSection> object(id, AcDb::kForRead);
  return object.openStatus() == Acad::eOk ? object->styleId(type) : AcDbObjectId::kNull;
}

AcDbObjectId RvScStyleManager::styleExpressionStorage(RvSc::StyleType type, AcDbDatabase* database) const {
  if (database == nullptr || rvstGetStylesRoot(database).isNull()) return AcDbObjectId::kNull;
  const AcDbObjectId node = styleRoot(type, database);
  if (node.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(node, AcDb::kForRead);
  return folder.openStatus() == Acad::eOk ? folder->expressionStorageId() : AcDbObjectId::kNull;
}
