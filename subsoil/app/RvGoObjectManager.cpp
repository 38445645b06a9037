// The geology object manager: the sites under "Geology_Root", the objects each lists, their redraw, the
// settings per kind, the geology number, and the conversions of older drawings at load.
#include "RvGoObjectManager.h"

#include <iterator>

#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvDbGeologySection.h"
#include "RvDbGeologySectionView.h"
#include "RvDbGeologySite.h"
#include "RvDbLabeling.h"
#include "RvDbSettingsGeology.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "RvGoStyleManager.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "acedads.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvdbEntities.h"
#include "rvstDrawingSettings.h"
#include "rvstTree.h"
#include "rvutSelection.h"

namespace {

// Drawings before this version keep no style references.
constexpr int kGoStyleReferencesVersion = 37;

const ACHAR* goDxfName(int kind) {
  switch (kind) {
    case RvGo::kObjectBorehole: return u"RVDBGEOLOGYBOREHOLE";
    case RvGo::kObjectBoreholeView: return u"RVDBGEOLOGYBOREHOLEVIEW";
    case RvGo::kObjectSampleLine: return u"RVDBGEOLOGYSAMPLELINE";
    case RvGo::kObjectSection: return u"RVDBGEOLOGYSECTION";
    case RvGo::kObjectSectionView: return u"RVDBGEOLOGYSECTIONVIEW";
    case RvGo::kObjectViewLabel: return u"RVDBGEOLOGYVIEWLABEL";
    default: return nullptr;
  }
}

void goSelectByDxfName(const ACHAR* dxfName, AcDbObjectIdArray& ids) {
  resbuf* filter = acutBuildList(RTDXF0, dxfName, RTNONE);
  if (filter == nullptr) return;
  AcDbObjectIdArray selected;
  if (rvdbSelectAll(filter, selected)) ids.append(selected);
  acutRelRb(filter);
}

AcApDocument* goCurrentDocument() { return acDocManager != nullptr ? acDocManager->curDocument() : nullptr; }

AcDbDatabase* goCurrentDatabase() {
  AcApDocument* document = goCurrentDocument();
  return document != nullptr ? document->database() : nullptr;
}

// What a site lists of the kind, appended.
void goAppendOfSite(const RvDbGeologySite& site, int kind, AcDbObjectIdArray& ids) {
  switch (kind) {
    case RvGo::kObjectElement: ids.append(site.elementObjectIdArray()); break;
    case RvGo::kObjectAquifer: ids.append(site.aquiferObjectIdArray()); break;
    case RvGo::kObjectBorehole: ids.append(site.boreholeObjectIdArray()); break;
    case RvGo::kObjectSampleLine: ids.append(site.sampleLineObjectIdArray()); break;
    case RvGo::kObjectExtendedData: ids.append(site.extendedDataObjectIdArray()); break;
    case RvGo::kObjectBoreholeView:
      for (const AcDbObjectId& id : site.boreholeObjectIdArray()) {
        AcDbObjectPointer<RvDbGeologyBorehole> borehole(id, AcDb::kForRead);
        if (borehole.openStatus() != Acad::eOk) continue;
        AcDbObjectIdArray views;
        borehole->viewObjectIdArray(views);
        ids.append(views);
      }
      break;
    case RvGo::kObjectSection:
      for (const AcDbObjectId& id : site.extendedDataObjectIdArray()) {
        AcDbObjectPointer<RvDbGeologyExtendedData> data(id, AcDb::kForRead);
        if (data.openStatus() == Acad::eOk && !data->sectionId().isNull()) ids.append(data->sectionId());
      }
      break;
    case RvGo::kObjectSectionView:
      for (const AcDbObjectId& id : site.sampleLineObjectIdArray()) {
        AcDbObjectPointer<RvDbGeologySampleLine> line(id, AcDb::kForRead);
        if (line.openStatus() == Acad::eOk) ids.append(line->viewIds());
      }
      break;
    case RvGo::kObjectViewLabel:
      for (const AcDbObjectId& id : site.sampleLineObjectIdArray()) {
        AcDbObjectPointer<RvDbGeologySampleLine> line(id, AcDb::kForRead);
        if (line.openStatus() != Acad::eOk) continue;
        for (const AcDbObjectId& viewId : line->viewIds()) {
          AcDbObjectPointer<RvDbGeologySectionView> view(viewId, AcDb::kForRead);
          if (view.openStatus() == Acad::eOk) ids.append(view->labelSet().getLabelsArray());
        }
      }
      break;
    default: break;
  }
}

// The settings of the drawing opened for read.
class GoSettingsReader {
public:
  explicit GoSettingsReader(AcDbDatabase* database)
      : mSettings(RvGoStyleManager().settings(database), AcDb::kForRead) {}
  const RvDbSettingsGeology* operator->() const { return mSettings.object(); }
  explicit operator bool() const { return mSettings.openStatus() == Acad::eOk; }

private:
  AcDbObjectPointer<RvDbSettingsGeology> mSettings;
};

void goRequestUpdate(const AcDbObjectId& id) {
  ads_name name = {0, 0};
  if (acdbGetAdsName(name, id) == Acad::eOk) acdbEntUpd(name);
}

}  // namespace

int RvGoObjectManager::createDatabase(AcDbDatabase* database) const {
  if (database == nullptr) return 0;
  AcDbObjectPointer<RvDbTreeNode> objects(rvstGetObjectsRoot(database), AcDb::kForWrite);
  if (objects.openStatus() != Acad::eOk) return 0;
  if (!objects->isKeyExist(kRootKey)) objects->create(kRootKey, kRootKey, 1, false);
  return 1;
}

AcDbObjectId RvGoObjectManager::root(AcDbDatabase* database) const {
  if (database == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId objectsRoot = rvstGetObjectsRoot(database);
  if (objectsRoot.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> objects(objectsRoot, AcDb::kForRead);
  AcDbObjectId id;
  if (objects.openStatus() != Acad::eOk || !objects->at(kRootKey, id)) return AcDbObjectId::kNull;
  return id;
}

bool RvGoObjectManager::getObjectArray(int kind, AcDbObjectIdArray& ids, AcDbDatabase* database) const {
  const AcDbObjectId rootId = root(database);
  if (rootId.isNull()) return false;
  AcDbObjectIdArray sites;
  {
    AcDbObjectPointer<RvDbTreeNode> node(rootId, AcDb::kForRead);
    if (node.openStatus() != Acad::eOk) return false;
    node->getObjectArray(sites, false);
  }
  if (sites.isEmpty()) return false;
  if (kind == RvGo::kObjectSite) {
    ids = sites;
    return true;
  }
  for (const AcDbObjectId& id : sites) {
    AcDbObjectPointer<RvDbGeologySite> site(id, AcDb::kForRead);
    if (site.openStatus() == Acad::eOk) goAppendOfSite(*site, kind, ids);
  }
  return !ids.isEmpty();
}

bool RvGoObjectManager::getObjectArrayBySSGet(int kind, AcDbObjectIdArray& ids) const {
  ids.setLogicalLength(0);
  const ACHAR* dxfName = goDxfName(kind);
  if (dxfName == nullptr) return false;
  goSelectByDxfName(dxfName, ids);
  return !ids.isEmpty();
}

int RvGoObjectManager::objectType(const AcDbObjectId& id) const {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return -1;
  const AcRxClass* cls = object->isA();
  const AcRxClass* kinds[] = {RvDbGeologySite::desc(),
                              RvDbGeologyElement::desc(),
                              RvDbGeologyAquifer::desc(),
                              RvDbGeologyBorehole::desc(),
                              acrxFindClass(u"RvDbGeologyBoreholeView"),
                              RvDbGeologySampleLine::desc(),
                              RvDbGeologySection::desc(),
                              RvDbGeologySectionView::desc()};
  for (int kind = 0; kind < static_cast<int>(std::size(kinds)); ++kind) {
    if (kinds[kind] != nullptr && cls == kinds[kind]) return kind;
  }
  return -1;
}

void RvGoObjectManager::updateObjects(int kind, AcDbDatabase* database) const {
  AcDbObjectIdArray ids;
  getObjectArray(kind, ids, database);
  for (const AcDbObjectId& id : ids) {
    // An object without an entity name is still marked for redraw.
    goRequestUpdate(id);
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) object->recordGraphicsModified(true);
  }
  acedUpdateDisplay();
}

void RvGoObjectManager::updateSections(const AcDbObjectId& styleId, AcDbDatabase* database) const {
  AcDbObjectIdArray ids;
  getObjectArray(RvGo::kObjectSection, ids, database);
  for (const AcDbObjectId& id : ids) {
    goRequestUpdate(id);
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite);
    if (object.openStatus() != Acad::eOk) continue;
    // Sections of the style are extended anew by its widths and their polygons rebuilt; every section
    // is redrawn.
    if (object->isA() == RvDbGeologySection::desc()) {
      auto* section = static_cast<RvDbGeologySection*>(object.object());
      if (section->styleId() == styleId && section->updateSectionByStyle()) section->createPolygon();
    }
    object->recordGraphicsModified(true);
  }
  acedUpdateDisplay();
}

bool RvGoObjectManager::isNameExists(int kind, const CString& name, AcDbDatabase* database) const {
  AcDbObjectIdArray ids;
  getObjectArray(kind, ids, database);
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) continue;
    CString objectName;
    if (auto* styled = RvDbStyleObject::cast(object.object())) {
      objectName = styled->name();
    } else if (auto* entity = RvDbStyleEntity::cast(object.object())) {
      objectName = entity->name();
    } else {
      continue;
    }
    if (objectName.CompareNoCase(name) == 0) return true;
  }
  return false;
}

int RvGoObjectManager::geologyNewNumber(AcDbDatabase* database) const {
  AcDbObjectPointer<RvDbTreeNode> node(root(database), AcDb::kForRead);
  return node.openStatus() == Acad::eOk ? node->data() : 0;
}

void RvGoObjectManager::setGeologyNewNumber(int number, AcDbDatabase* database) const {
  AcDbObjectPointer<RvDbTreeNode> node(root(database), AcDb::kForWrite);
  if (node.openStatus() == Acad::eOk) node->setData(number);
}

CString RvGoObjectManager::objectLayer(int kind, AcDbDatabase* database) const {
  GoSettingsReader settings(database);
  return settings ? settings->layerName(static_cast<RvGo::ObjectType>(kind)) : CString(u"0");
}

AcDbObjectId RvGoObjectManager::objectLayerId(int, const CString& pattern, const CString& star, const CString& hash,
                                              AcDbDatabase* database) const {
  if (database == nullptr) return AcDbObjectId::kNull;
  CString name = pattern;
  name.Replace(u"*", star);
  name.Replace(u"#", hash);
  AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
  if (table.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (table->getAt(name.GetString(), id) == Acad::eOk) return id;
  if (table->upgradeOpen() != Acad::eOk) return AcDbObjectId::kNull;
  auto* record = new AcDbLayerTableRecord();
  if (record->setName(name.GetString()) == Acad::eOk && table->add(id, record) == Acad::eOk) {
    record->close();
    return id;
  }
  delete record;
  return AcDbObjectId::kNull;
}

int RvGoObjectManager::objectShowTooltip(int kind, AcDbDatabase* database) const {
  GoSettingsReader settings(database);
  return settings ? settings->showTooltip(static_cast<RvGo::ObjectType>(kind)) : 1;
}

int RvGoObjectManager::objectNewObjectTooltip(int kind, AcDbDatabase* database) const {
  GoSettingsReader settings(database);
  return settings ? settings->newObjectTooltip(static_cast<RvGo::ObjectType>(kind)) : 1;
}

void RvGoObjectManager::createStyleReferences() const {
  AcApDocument* document = goCurrentDocument();
  if (document == nullptr) return;
  const int version = rvstDrawingVersion(document);
  if (version == kRvstNoDrawingVersion || version >= kGoStyleReferencesVersion) return;
  AcDbObjectIdArray entities;
  for (int kind : {RvGo::kObjectBorehole, RvGo::kObjectBoreholeView, RvGo::kObjectSampleLine, RvGo::kObjectSection,
                   RvGo::kObjectSectionView})
    goSelectByDxfName(goDxfName(kind), entities);
  for (const AcDbObjectId& id : entities) {
    AcDbObjectPointer<RvDbStyleEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() == Acad::eOk) entity->appendStyleReferences();
  }
  AcDbObjectIdArray labels;
  goSelectByDxfName(goDxfName(RvGo::kObjectViewLabel), labels);
  for (const AcDbObjectId& id : labels) {
    AcDbObjectPointer<RvDbLabeling> label(id, AcDb::kForRead);
    if (label.openStatus() == Acad::eOk) label->appendStyleReferences();
  }
}

void RvGoObjectManager::refactorDB() const {
  AcDbDatabase* database = goCurrentDatabase();
  AcDbObjectIdArray lines;
  getObjectArray(RvGo::kObjectSampleLine, lines, database);
  for (const AcDbObjectId& lineId : lines) {
    AcDbObjectPointer<RvDbGeologySampleLine> line(lineId, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk || !line->geologyExtendedDataId().isNull()) continue;
    const AcDbObjectId siteId = line->geologySiteId();
    const RvDbGeologySampleLine::Legacy legacy = line->legacy();
    const AcDbObjectId ownerId = legacy.ownerKind != 0 ? legacy.ownerId : lineId;
    line->close();

    auto* data = new RvDbGeologyExtendedData(siteId, ownerId);
    data->setIsNeedRecalculateSection(legacy.needRecalculate);
    data->setSecionId(legacy.sectionId);
    data->setAlignmentProfileId(legacy.profileId);
    data->setSurfaceName(legacy.surfaceName);
    data->boreholeAppend(legacy.boreholeIds);
    AcDbObjectId dataId;
    // The old line keeps its data until the data object is in the drawing.
    if (rvdbAppendEntityWithID(data, dataId, kRvdbModelSpace) != Acad::eOk) {
      delete data;
      continue;
    }
    data->updateReferences();
    data->close();
    // A line that stood for an alignment has served its purpose.
    if (legacy.ownerKind == 1) {
      AcDbObjectPointer<RvDbGeologySampleLine> old(lineId, AcDb::kForWrite);
      if (old.openStatus() == Acad::eOk) old->erase();
    }
    AcDbObjectPointer<RvDbGeologySection> section(legacy.sectionId, AcDb::kForWrite);
    if (section.openStatus() != Acad::eOk) continue;
    section->setGeologyExtendedDataId(dataId);
    AcDbObjectPointer<RvDbGeologyExtendedData> made(dataId, AcDb::kForWrite);
    if (made.openStatus() == Acad::eOk) made->setSecionId(section->objectId());
  }
}

void RvGoObjectManager::testBD() const {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray data;
  getObjectArray(RvGo::kObjectExtendedData, data, database);
  for (const AcDbObjectId& id : data) {
    AcDbObjectPointer<RvDbGeologyExtendedData> object(id, AcDb::kForWrite);
    if (object.openStatus() != Acad::eOk) continue;
    AcDbObjectPointer<AcDbObject> owner(object->sampleObjectId(), AcDb::kForWrite);
  }
}
