// The geology branch of a drawing's style tree: made with its standard styles on the first load, its
// point label styles allowed dragging on later ones, its settings made or brought up to date; the style
// type of a style or folder, the type texts and help pages, and the drawing's default styles.
#include <initializer_list>
#include <map>

#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbGeologySampleLineStyle.h"
#include "RvDbGeologySectionStyle.h"
#include "RvDbGeologySectionViewBandSet.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbLabelStyle.h"
#include "RvDbSettingsGeology.h"
#include "RvDbTreeNode.h"
#include "RvGoStyleFaults.h"
#include "RvGoStyleManager.h"
#include "dbobjptr.h"
#include "rvstTree.h"

namespace {

constexpr const ACHAR* kGeologyRootCaption = u"ГЕОЛОГИЯ";
constexpr const ACHAR* kUnknownStyleText = u"Неизвестный стиль";

// The label folders a label style's owner may be.
const RvGo::StyleType kGeologyLabelFolders[] = {
    RvGo::kStyleBoreholeLabelBorehole, RvGo::kStyleLineLabelLine,       RvGo::kStyleSectionViewLabelPoint,
    RvGo::kStyleSectionLabelBorehole,  RvGo::kStyleSectionLabelElement, RvGo::kStyleSectionLabelProbe,
    RvGo::kStyleSectionLabelAquifer,
};

// The standard styles each branch gets after its folders, in creation order: the column set after the
// column styles it refers to, the section style after the label styles it refers to.
struct RvGoBranchStandards {
  RvGo::StyleType branch;
  std::initializer_list<RvGo::StyleType> standards;
};
const RvGoBranchStandards kGeologyBranchStandards[] = {
    {RvGo::kStyleClassifier, {}},
    {RvGo::kStyleElementRoot, {RvGo::kStyleElementObject}},
    {RvGo::kStyleBoreholeRoot, {RvGo::kStyleBoreholeObject, RvGo::kStyleBoreholeLabelBorehole}},
    {RvGo::kStyleBoreholeViewRoot,
     {RvGo::kStyleBoreholeViewObject, RvGo::kStyleBoreholeViewColumnElement, RvGo::kStyleBoreholeViewColumnConsistency,
      RvGo::kStyleBoreholeViewColumnProbe, RvGo::kStyleBoreholeViewColumnAquifer, RvGo::kStyleBoreholeViewColumnGraph,
      RvGo::kStyleBoreholeViewColumnSet}},
    {RvGo::kStyleLineRoot, {RvGo::kStyleLineObject, RvGo::kStyleLineLabelLine}},
    {RvGo::kStyleSectionRoot,
     {RvGo::kStyleSectionLabelBorehole, RvGo::kStyleSectionLabelProbe, RvGo::kStyleSectionLabelAquifer,
      RvGo::kStyleSectionLabelElement, RvGo::kStyleSectionObject}},
    {RvGo::kStyleSectionViewRoot,
     {RvGo::kStyleSectionViewObject, RvGo::kStyleSectionViewLabelPoint, RvGo::kStyleSectionViewBandSection,
      RvGo::kStyleSectionViewBandSet}},
};
// The section data band styles beside the standard one, made after the band set.
constexpr const ACHAR* kGeologyBandStyleElevations = u"Отметки";
constexpr const ACHAR* kGeologyBandStyleDistances = u"Расстояния";

// The branch folder (a direct child of "Geology") a folder lies in.
RvGo::StyleType branchOf(const RvGoFolder& folder) {
  const RvGoFolder* at = &folder;
  while (at->parent != RvGo::kStyleRoot) {
    const RvGoFolder* up = rvgoGeologyFolder(at->parent);
    if (up == nullptr) break;
    at = up;
  }
  return at->type;
}

// A folder made in its parent with its key, caption and sort flag; null (said) when the parent does not
// open for write.
AcDbObjectId makeFolder(const AcDbObjectId& parentId, const RvGoFolder& folder, int line) {
  AcDbObjectPointer<RvDbTreeNode> parent(parentId, AcDb::kForWrite);
  if (parent.openStatus() != Acad::eOk) {
    rvgoReportStyleFault(line, parent.openStatus());
    return AcDbObjectId::kNull;
  }
  return parent->create(folder.key, folder.caption, 0, folder.sorted);
}

// Later loads: point label styles that were kept from dragging may be dragged.
void allowPointLabelDragging(const AcDbObjectId& folderId) {
  AcDbObjectIdArray entries;
  {
    AcDbObjectPointer<RvDbTreeNode> folder(folderId, AcDb::kForRead);
    if (folder.openStatus() != Acad::eOk) return;
    folder->getObjectArray(entries, false);
  }
  for (const AcDbObjectId& id : entries) {
    AcDbObjectPointer<RvDbLabelStyle> style(id, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk || style->canBeDragged().value()) continue;
    if (style->upgradeOpen() == Acad::eOk) style->canBeDragged() = true;
  }
}

}  // namespace

int RvGoStyleManager::createDatabase(AcDbDatabase* database) const {
  if (database == nullptr) return 0;
  AcDbObjectId geology;
  bool made = false;
  {
    AcDbObjectPointer<RvDbTreeNode> styles(rvstGetStylesRoot(database), AcDb::kForWrite);
    if (styles.openStatus() != Acad::eOk) return 0;
    if (!styles->at(kNodeKey_Root, geology)) {
      geology = styles->create(kNodeKey_Root, kGeologyRootCaption, 0, false);
      made = true;
    }
  }
  if (made) {
    std::map<int, AcDbObjectId> folders{{RvGo::kStyleRoot, geology}};
    for (const RvGoFolder& folder : rvgoGeologyFolders()) {
      if (folder.parent == RvGo::kStyleRoot) folders[folder.type] = makeFolder(geology, folder, __LINE__);
    }
    for (const RvGoBranchStandards& branch : kGeologyBranchStandards) {
      for (const RvGoFolder& folder : rvgoGeologyFolders()) {
        if (folder.parent == RvGo::kStyleRoot || branchOf(folder) != branch.branch) continue;
        folders[folder.type] = makeFolder(folders[folder.parent], folder, __LINE__);
      }
      for (RvGo::StyleType type : branch.standards) createDefault(type, RvGo::kStandardStyleName, database);
    }
    createDefaultSectionViewBandStyleElevation(kGeologyBandStyleElevations, database);
    createDefaultSectionViewBandStyleDistance(kGeologyBandStyleDistances, database);
  } else {
    allowPointLabelDragging(styleRoot(RvGo::kStyleSectionViewLabelPoint, database));
  }

  AcDbObjectId settingsId;
  {
    AcDbObjectPointer<RvDbTreeNode> root(geology, AcDb::kForRead);
    if (root.openStatus() != Acad::eOk) {
      rvgoReportStyleFault(__LINE__, root.openStatus());
      return 1;
    }
    root->at(kNodeKey_Settings, settingsId);
  }
  if (!settingsId.isNull()) {
    AcDbObjectPointer<RvDbSettingsGeology> settings(settingsId, AcDb::kForWrite);
    if (settings.openStatus() == Acad::eOk) settings->upgradeDefault(database);
    return 1;
  }
  // The defaults look the standard styles up through "Geology", so it is opened for write only after.
  auto* settings = new RvDbSettingsGeology(database);
  settings->createDefault(database);
  AcDbObjectPointer<RvDbTreeNode> root(geology, AcDb::kForWrite);
  if (root.openStatus() != Acad::eOk || database->addAcDbObject(settingsId, settings) != Acad::eOk) {
    delete settings;
    return 1;
  }
  settings->close();
  root->setAt(kNodeKey_Settings, settingsId, true);
  return 1;
}

RvGo::StyleType RvGoStyleManager::styleType(const AcDbObjectId& id) const {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return RvGo::kStyleUnknown;
  const AcRxClass* cls = object->isA();
  if (const std::optional<RvGo::StyleType> type = rvstKindOfStyleClass(kStyleClasses, CString(cls->name())))
    return *type;
  if (cls == RvDbTreeNode::desc()) {
    const auto* node = static_cast<const RvDbTreeNode*>(object.object());
    const CString key = node->key();
    if (key == kNodeKey_Root) return RvGo::kStyleRoot;
    if (key == u"Classifier") return RvGo::kStyleClassifier;
    if (node->data() == RvGo::kStyleClassGroundImport) return RvGo::kStyleClassGroundImport;
    if (key == u"Class_Ground") return RvGo::kStyleClassGround;
    if (node->data() == RvGo::kStyleClassGeoindexImport) return RvGo::kStyleClassGeoindexImport;
    for (const RvGoFolder& folder : rvgoGeologyFolders()) {
      if (key == folder.key) return folder.type;
    }
    return RvGo::kStyleUnknown;
  }
  if (cls != RvDbLabelStyle::desc()) return RvGo::kStyleUnknown;
  const AcDbObjectId ownerId = object->ownerId();
  object->close();
  if (ownerId.isNull()) return RvGo::kStyleUnknown;
  AcDbObjectPointer<AcDbObject> owner(ownerId, AcDb::kForRead);
  if (owner.openStatus() != Acad::eOk) {
    rvgoReportStyleFault(__LINE__, owner.openStatus());
    return RvGo::kStyleUnknown;
  }
  if (owner->isA() != RvDbTreeNode::desc()) {
    owner->close();
    return styleType(ownerId);
  }
  const CString key = static_cast<const RvDbTreeNode*>(owner.object())->key();
  for (RvGo::StyleType type : kGeologyLabelFolders) {
    if (key == rvgoGeologyFolder(type)->key) return type;
  }
  return RvGo::kStyleUnknown;
}

CString RvGoStyleManager::styleTypeString(RvGo::StyleType type) const {
  const RvGoFolder* folder = rvgoGeologyFolder(type);
  return folder != nullptr && folder->typeText != nullptr ? CString(folder->typeText) : CString(kUnknownStyleText);
}

CString RvGoStyleManager::styleHelpTheme(RvGo::StyleType type) const {
  const RvGoFolder* folder = rvgoGeologyFolder(type);
  return folder != nullptr && folder->help != nullptr ? CString(folder->help) : CString();
}

AcDbObjectId RvGoStyleManager::styleDefault(RvGo::StyleType type, AcDbDatabase* database) const {
  const AcDbObjectId id = settings(database);
  if (id.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbSettingsGeology> settingsObject(id, AcDb::kForRead);
  return settingsObject.openStatus() == Acad::eOk ? settingsObject->styleId(type) : AcDbObjectId::kNull;
}
