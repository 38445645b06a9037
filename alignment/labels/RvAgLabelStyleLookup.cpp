#include "RvAgLabelStyleLookup.h"

#include "RvDbTreeNode.h"
#include "rvstTree.h"

namespace {
// Folder keys of the label kinds 31 to 43, in code order.
constexpr const ACHAR* kLabelFolderKeys[] = {
    u"Alignment_Label_Set",         u"Alignment_Label_Station",     u"Alignment_Label_HGP",
    u"Alignment_Label_PI",          u"Alignment_Label_Equation",    u"Alignment_Label_Profile_VGP",
    u"Alignment_Label_Profile_PVI", u"Alignment_Label_SO",          u"Alignment_Label_Point_On",
    u"Alignment_Label_Tangent",     u"Alignment_Label_Curve",       u"Alignment_Label_Spiral",
    u"Alignment_Label_Break",
};

// The entry of a tree node; null when the node does not open or lacks the key.
AcDbObjectId labelTreeEntry(const AcDbObjectId& nodeId, const ACHAR* key) {
  RvDbTreeNode* node = nullptr;
  if (nodeId.isNull() || acdbOpenObject(node, nodeId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (!node->at(CString(key), id)) id = AcDbObjectId::kNull;
  node->close();
  return id;
}
}  // namespace

AcDbObjectId rvagLabelStyleRoot(RvAg::StyleType kind, AcDbDatabase* db) {
  if (db == nullptr || kind < RvAg::kStyleLabelSet || kind > RvAg::kStyleLabelBreak) return AcDbObjectId::kNull;
  AcDbObjectId id = rvstGetStylesRoot(db);
  for (const ACHAR* key : {u"Alignments_Root", u"Alignment", u"Alignment_Label_Styles"}) id = labelTreeEntry(id, key);
  return labelTreeEntry(id, kLabelFolderKeys[kind - RvAg::kStyleLabelSet]);
}
