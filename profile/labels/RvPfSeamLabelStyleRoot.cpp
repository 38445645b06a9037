// Stands for the profile style manager's node lookup of the label style folders until the manager
// exists in the module; it walks the same keys.
#include "RvDbTreeNode.h"
#include "RvPfLabelSeams.h"
#include "rvstTree.h"

namespace {

const ACHAR* rvpfLabelFolderKey(int styleType) {
  switch (styleType) {
    case 32: return u"Profile_Label_Station";
    case 33: return u"Profile_Label_PVI";
    case 34: return u"Profile_Label_Tangent";
    case 35: return u"Profile_Label_Curve";
    case 36: return u"Profile_Label_HGP";
    case 37: return u"Profile_Label_VGP";
    case 38: return u"Profile_Label_StationData";
    default: return nullptr;
  }
}

// The entry under the key of the node; null when the node does not open or lacks the key.
AcDbObjectId rvpfLabelChildNode(const AcDbObjectId& node, const ACHAR* key) {
  if (node.isNull()) return AcDbObjectId::kNull;
  RvDbTreeNode* open = nullptr;
  if (acdbOpenObject(open, node, AcDb::kForRead) != Acad::eOk || open == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId child = open->at(CString(key));
  open->close();
  return child;
}

}  // namespace

AcDbObjectId rvpflabel::labelStyleRoot(int styleType, AcDbDatabase* db) {
  const ACHAR* leaf = rvpfLabelFolderKey(styleType);
  if (leaf == nullptr || db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId node = rvpfLabelChildNode(rvstGetStylesRoot(db), u"Alignments_Root");
  node = rvpfLabelChildNode(node, u"Profile");
  node = rvpfLabelChildNode(node, u"Profile_Label_Styles");
  return rvpfLabelChildNode(node, leaf);
}
