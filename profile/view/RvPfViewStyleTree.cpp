/*
 * Finds nodes of the view's style branch by walking down from the styles root, one key per level.
 * styleFolder resolves a type through its parent in kViewNodeKeys, and nodeEntry opens a node,
 * reads one entry and closes the node. A null id from one step passes through the later steps, so
 * callers need to test only the final result.
 */
#include "RvPfViewStyleTree.h"

#include "RvDbTreeNode.h"
#include "RvPfStyleManager.h"
#include "rvstTree.h"

namespace rvpfview {
namespace {
constexpr const ACHAR* kModuleRootKey = u"Alignments_Root";
constexpr const ACHAR* kViewRootKey = u"View";
constexpr const ACHAR* kStandardName = u"Стандартный";

struct ViewNodeKey {
  int type;
  int parent;
  const ACHAR* key;
};

// Each chain of parents has to end at kStyleViewRoot, because styleFolder recurses along it. The
// order of the rows does not matter.
constexpr ViewNodeKey kViewNodeKeys[] = {
    {kStyleViewObject, kStyleViewRoot, u"View_Object_Styles"},
    {kStyleViewLabels, kStyleViewRoot, u"View_Label_Styles"},
    {kStyleViewBands, kStyleViewRoot, u"View_Band_Styles"},
    {kStyleViewLabelStationElevation, kStyleViewLabels, u"View_Label_StationElevation"},
    {kStyleViewLabelDepth, kStyleViewLabels, u"View_Label_Depth"},
    {kStyleViewBandSet, kStyleViewBands, u"View_Band_Set"},
    {kStyleViewBandProfile, kStyleViewBands, u"View_Band_Profile"},
    {kStyleViewBandVG, kStyleViewBands, u"View_Band_VG"},
    {kStyleViewBandHG, kStyleViewBands, u"View_Band_HG"},
    {kStyleViewBandSD, kStyleViewBands, u"View_Band_SD"},
    {kStyleViewBandError, kStyleViewBands, u"View_Band_Error"},
};

// The entry of a node under the key; null when the node does not open or lacks the key.
AcDbObjectId nodeEntry(const AcDbObjectId& nodeId, const ACHAR* key) {
  if (nodeId.isNull()) return AcDbObjectId::kNull;
  RvDbTreeNode* node = nullptr;
  if (acdbOpenObject(node, nodeId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (!node->at(CString(key), id)) id = AcDbObjectId::kNull;
  node->close();
  return id;
}
}  // namespace

AcDbObjectId styleFolder(int styleType, AcDbDatabase* db) {
  if (db == nullptr) return AcDbObjectId::kNull;
  if (styleType == kStyleViewRoot) return nodeEntry(nodeEntry(rvstGetStylesRoot(db), kModuleRootKey), kViewRootKey);
  for (const ViewNodeKey& entry : kViewNodeKeys) {
    // Type 91 asks for its parent 90, which asks for root 60; the path is Alignments_Root, View,
    // View_Band_Styles, View_Band_Set.
    if (entry.type == styleType) return nodeEntry(styleFolder(entry.parent, db), entry.key);
  }
  return AcDbObjectId::kNull;
}

AcDbObjectId standardStyle(int styleType, AcDbDatabase* db) {
  return nodeEntry(styleFolder(styleType, db), kStandardName);
}

// Profile styles have no row in kViewNodeKeys, so the style manager finds this one.
AcDbObjectId standardProfileStyle(AcDbDatabase* db) {
  return RvPfStyleManager().styleStandard(RvPf::kStyleProfile, db);
}

}  // namespace rvpfview
