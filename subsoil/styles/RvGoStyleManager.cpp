// The lookups of the geology style branch: its keys, the folder of each style type, the standard entry
// of a folder and the settings object.
#include "RvGoStyleManager.h"

#include "RvDbTreeNode.h"
#include "RvGoStyleFaults.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "rvstTree.h"

// These keys are what the lookups search for in the drawing. A changed key would leave the branch
// of an existing drawing unfound, and the lookups would answer null.
const CString RvGoStyleManager::kNodeKey_Root = u"Geology";
const CString RvGoStyleManager::kNodeKey_Settings = u"Geology_Settings";
const CString RvGoStyleManager::kNodeKey_Import = u"Импортированные";

namespace {

// A folder of the branch: its type, its key and the type of the folder that holds it.
struct RvGoFolder {
  RvGo::StyleType type;
  const ACHAR* key;
  RvGo::StyleType parent;
};

// One row for each folder, and the key has to match the one stored in the drawing. The chain of
// parents must end at kStyleRoot, or styleRoot would not stop; rows are also listed with a parent
// before its children, though the lookup does not depend on that order.
const RvGoFolder kGeologyFolders[] = {
    {RvGo::kStyleClassifier, u"Classifier", RvGo::kStyleRoot},
    {RvGo::kStyleElementRoot, u"Element", RvGo::kStyleRoot},
    {RvGo::kStyleBoreholeRoot, u"Borehole", RvGo::kStyleRoot},
    {RvGo::kStyleBoreholeViewRoot, u"Borehole_View", RvGo::kStyleRoot},
    {RvGo::kStyleLineRoot, u"Sample_Line", RvGo::kStyleRoot},
    {RvGo::kStyleSectionRoot, u"Section", RvGo::kStyleRoot},
    {RvGo::kStyleSectionViewRoot, u"Section_View", RvGo::kStyleRoot},
    {RvGo::kStyleClassGround, u"Class_Ground", RvGo::kStyleClassifier},
    {RvGo::kStyleClassGeoindex, u"Class_Geoindex", RvGo::kStyleClassifier},
    {RvGo::kStyleElementObject, u"Element_Object_Styles", RvGo::kStyleElementRoot},
    {RvGo::kStyleBoreholeObject, u"Borehole_Object_Styles", RvGo::kStyleBoreholeRoot},
    {RvGo::kStyleBoreholeLabelRoot, u"Borehole_Label_Styles", RvGo::kStyleBoreholeRoot},
    {RvGo::kStyleBoreholeLabelBorehole, u"Borehole_Label_Borehole", RvGo::kStyleBoreholeLabelRoot},
    {RvGo::kStyleBoreholeViewObject, u"Borehole_View_Object_Styles", RvGo::kStyleBoreholeViewRoot},
    {RvGo::kStyleBoreholeViewColumnRoot, u"Borehole_View_Column_Styles", RvGo::kStyleBoreholeViewRoot},
    {RvGo::kStyleBoreholeViewColumnSet, u"Borehole_View_Column_Set", RvGo::kStyleBoreholeViewColumnRoot},
    {RvGo::kStyleBoreholeViewColumnElement, u"Borehole_View_Column_Element", RvGo::kStyleBoreholeViewColumnRoot},
    {RvGo::kStyleBoreholeViewColumnConsistency, u"Borehole_View_Column_Consistency",
     RvGo::kStyleBoreholeViewColumnRoot},
    {RvGo::kStyleBoreholeViewColumnProbe, u"Borehole_View_Column_Probe", RvGo::kStyleBoreholeViewColumnRoot},
    {RvGo::kStyleBoreholeViewColumnAquifer, u"Borehole_View_Column_Aquifer", RvGo::kStyleBoreholeViewColumnRoot},
    {RvGo::kStyleBoreholeViewColumnGraph, u"Borehole_View_Column_Graph", RvGo::kStyleBoreholeViewColumnRoot},
    {RvGo::kStyleLineObject, u"Line_Object_Styles", RvGo::kStyleLineRoot},
    {RvGo::kStyleLineLabelRoot, u"Line_Label_Styles", RvGo::kStyleLineRoot},
    {RvGo::kStyleLineLabelLine, u"Line_Label_Line", RvGo::kStyleLineLabelRoot},
    {RvGo::kStyleSectionObject, u"Section_Object_Styles", RvGo::kStyleSectionRoot},
    {RvGo::kStyleSectionLabelRoot, u"Section_Label_Styles", RvGo::kStyleSectionRoot},
    {RvGo::kStyleSectionLabelBorehole, u"Section_Label_Borehole", RvGo::kStyleSectionLabelRoot},
    {RvGo::kStyleSectionLabelProbe, u"Section_Label_Probe", RvGo::kStyleSectionLabelRoot},
    {RvGo::kStyleSectionLabelAquifer, u"Section_Label_Aquifer", RvGo::kStyleSectionLabelRoot},
    {RvGo::kStyleSectionLabelElement, u"Section_Label_Element", RvGo::kStyleSectionLabelRoot},
    {RvGo::kStyleSectionViewObject, u"Section_View_Object_Styles", RvGo::kStyleSectionViewRoot},
    {RvGo::kStyleSectionViewLabelRoot, u"Section_View_Label_Styles", RvGo::kStyleSectionViewRoot},
    {RvGo::kStyleSectionViewBandRoot, u"Section_View_Band_Styles", RvGo::kStyleSectionViewRoot},
    {RvGo::kStyleSectionViewLabelPoint, u"Section_View_Label_Point", RvGo::kStyleSectionViewLabelRoot},
    {RvGo::kStyleSectionViewBandSet, u"Section_View_Band_Set", RvGo::kStyleSectionViewBandRoot},
    {RvGo::kStyleSectionViewBandSection, u"Section_View_Band_Section", RvGo::kStyleSectionViewBandRoot},
};

// The root has no row and gives null like an unknown type, which is why styleRoot deals with
// kStyleRoot before calling this. The pointer leads into the constant table and stays valid.
const RvGoFolder* geologyFolder(RvGo::StyleType type) {
  for (const RvGoFolder& folder : kGeologyFolders) {
    if (folder.type == type) return &folder;
  }
  return nullptr;
}

}  // namespace

AcDbObjectId rvgoEntryOf(const AcDbObjectId& node, const CString& key, int line) {
  // A null folder passes through without a report, so one break high in the tree is not reported
  // again at each level below it.
  if (node.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(node, AcDb::kForRead);
  // An object of another class under this id also fails to open here. The line comes from the
  // caller, so the trace points at the lookup that failed and not at this function.
  if (folder.openStatus() != Acad::eOk) {
    rvgoReportStyleFault(line, folder.openStatus());
    return AcDbObjectId::kNull;
  }
  AcDbObjectId id;
  // A missing key is an ordinary answer and is not reported. The folder closes on return; the id
  // can still be used.
  return folder->at(key, id) ? id : AcDbObjectId::kNull;
}

void rvgoReportStyleFault(int line, Acad::ErrorStatus es) {
  acutPrintf(u"!%s@%d: %s", u"RvGoStyleManager", line, acadErrorStatusText(es));
}

AcDbObjectId RvGoStyleManager::root(AcDbDatabase* database) const {
  // The creators and lookups rely on this test: they pass their database down unchecked, and a
  // null one ends here as a null id.
  if (database == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId styles = rvstGetStylesRoot(database);
  if (styles.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(styles, AcDb::kForRead);
  AcDbObjectId id;
  // The status is tested before the node is used, as a node that did not open must not be
  // dereferenced. Either failure gives null without a report.
  if (node.openStatus() != Acad::eOk || !node->at(kNodeKey_Root, id)) return AcDbObjectId::kNull;
  return id;
}

// This and the next eight methods are names for fixed styleRoot calls. Nothing is cached, so each
// call walks the tree again.
AcDbObjectId RvGoStyleManager::rootClassifier(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleClassifier, database);
}
AcDbObjectId RvGoStyleManager::rootClassGround(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleClassGround, database);
}
AcDbObjectId RvGoStyleManager::rootClassGeoindex(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleClassGeoindex, database);
}
AcDbObjectId RvGoStyleManager::rootElement(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleElementRoot, database);
}
AcDbObjectId RvGoStyleManager::rootBorehole(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleBoreholeRoot, database);
}
AcDbObjectId RvGoStyleManager::rootBoreholeView(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleBoreholeViewRoot, database);
}
AcDbObjectId RvGoStyleManager::rootLine(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleLineRoot, database);
}
AcDbObjectId RvGoStyleManager::rootSection(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleSectionRoot, database);
}
AcDbObjectId RvGoStyleManager::rootSectionView(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleSectionViewRoot, database);
}

// Answers the id of the folder without opening the folder itself, so a caller can then open it for
// write.
AcDbObjectId RvGoStyleManager::styleRoot(RvGo::StyleType type, AcDbDatabase* database) const {
  if (type == RvGo::kStyleRoot) return root(database);
  const RvGoFolder* folder = geologyFolder(type);
  if (folder == nullptr) return AcDbObjectId::kNull;
  // The parent is resolved first, by recursion up to the root. For kStyleSectionLabelBorehole the
  // keys are followed as Geology, Section, Section_Label_Styles, Section_Label_Borehole. If
  // Section is missing, the levels below get null and the result is null.
  return rvgoEntryOf(styleRoot(folder->parent, database), folder->key, __LINE__);
}

// One step more than styleRoot: the folder itself is opened for read, so this fails while a
// creator holds that folder open for write. Null also means that the folder has no standard entry.
AcDbObjectId RvGoStyleManager::styleStandard(RvGo::StyleType type, AcDbDatabase* database) const {
  return rvgoEntryOf(styleRoot(type, database), RvGo::kStandardStyleName, __LINE__);
}

// The settings object lies directly under the branch root beside the folders. It has no style type
// and no row in the table, so it is looked up by its key.
AcDbObjectId RvGoStyleManager::settings(AcDbDatabase* database) const {
  return rvgoEntryOf(root(database), kNodeKey_Settings, __LINE__);
}
