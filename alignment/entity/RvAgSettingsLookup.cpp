// The way from the drawing's styles root to the alignment settings object and the style folders.
#include "RvAgSettingsLookup.h"

#include "RvDbTreeNode.h"
#include "rvstTree.h"

namespace {
// The entry under the key of the tree node; null when the node is null, does not open or lacks the key.
AcDbObjectId rvagNodeEntry(const AcDbObjectId& nodeId, const ACHAR* key) {
  RvDbTreeNode* node = nullptr;
  if (nodeId.isNull() || acdbOpenObject(node, nodeId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  const AcDbObjectId entry = node->at(CString(key));
  node->close();
  return entry;
}

AcDbObjectId rvagModuleRoot(AcDbDatabase* database) {
  return rvagNodeEntry(rvstGetStylesRoot(database), RvAg::kTreeKeyModuleRoot);
}

AcDbObjectId rvagAlignmentRoot(AcDbDatabase* database) {
  return rvagNodeEntry(rvagModuleRoot(database), RvAg::kTreeKeyAlignmentRoot);
}

constexpr const ACHAR* kRvagLabelFolderKeys[] = {
    u"Alignment_Label_Set",         u"Alignment_Label_Station", u"Alignment_Label_HGP",
    u"Alignment_Label_PI",          u"Alignment_Label_Equation", u"Alignment_Label_Profile_VGP",
    u"Alignment_Label_Profile_PVI", u"Alignment_Label_SO",       u"Alignment_Label_Point_On",
    u"Alignment_Label_Tangent",     u"Alignment_Label_Curve",    u"Alignment_Label_Spiral",
    u"Alignment_Label_Break"};
constexpr const ACHAR* kRvagTableFolderKeys[] = {u"Alignment_Table_Entity", u"Alignment_Table_PI",
                                                 u"Alignment_Table_Segment", u"Alignment_Table_Along_Point"};
constexpr const ACHAR* kRvagCorridorFolderKeys[] = {u"Corridor_Style_Set", u"Corridor_Polyline",
                                                    u"Corridor_Surface"};
}  // namespace

AcDbObjectId rvagSettingsId(AcDbDatabase* database) {
  return rvagNodeEntry(rvagAlignmentRoot(database), RvAg::kTreeKeySettings);
}

AcDbObjectId rvagStyleFolderId(int styleKind, AcDbDatabase* database) {
  if (styleKind == 20) return rvagNodeEntry(rvagAlignmentRoot(database), u"Alignment_Object_Styles");
  if (styleKind == 60) return rvagNodeEntry(rvagAlignmentRoot(database), u"Alignment_Error_Styles");
  if (styleKind >= 31 && styleKind <= 43) {
    const AcDbObjectId labels = rvagNodeEntry(rvagAlignmentRoot(database), u"Alignment_Label_Styles");
    return rvagNodeEntry(labels, kRvagLabelFolderKeys[styleKind - 31]);
  }
  if (styleKind >= 51 && styleKind <= 54) {
    const AcDbObjectId tables = rvagNodeEntry(rvagAlignmentRoot(database), u"Alignment_Table_Styles");
    return rvagNodeEntry(tables, kRvagTableFolderKeys[styleKind - 51]);
  }
  if (styleKind >= 71 && styleKind <= 73) {
    const AcDbObjectId corridor = rvagNodeEntry(rvagModuleRoot(database), u"Corridor");
    return rvagNodeEntry(corridor, kRvagCorridorFolderKeys[styleKind - 71]);
  }
  return AcDbObjectId();
}
