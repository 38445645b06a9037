// The topoplan object manager: the object roots, the objects of a kind in a drawing, their layers, their
// redraw, the label connections and style references of a loaded drawing.
#include "RvTcObjectManager.h"

#include <vector>

#include "RvDbEntity.h"
#include "RvDbGeneralLabelEntity.h"
#include "RvDbGeneralLabelNote.h"
#include "RvDbGeneralLabelTwoPoints.h"
#include "RvDbLabel.h"
#include "RvDbSettingsGeneral.h"
#include "RvDbSettingsTopoplan.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "RvTcGeneralLabelReactor.h"
#include "RvTcStyleManager.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstDrawingSettings.h"
#include "rvstTree.h"
#include "rxclass.h"

namespace rvtcobjects {

constexpr const ACHAR* kLayerZeroName = u"0";
constexpr const ACHAR* kNoteDxfName = u"RVDBGENERALLABELNOTE";
constexpr const ACHAR* kTwoPointsDxfName = u"RVDBGENERALLABELTWOPOINTS";
constexpr const ACHAR* kEntityDxfName = u"RVDBGENERALLABELENTITY";
constexpr const ACHAR* kSlopeDxfName = u"RVDBSLOPE2D";
// Drawings of this version and later keep the users of every style.
constexpr unsigned int kStyleReferencesVersion = 37;

// Whether the module's module-wide reactor switch is on: on at module load.
bool gGeneralLabelReactorActive = true;

AcDbDatabase* databaseOr(AcDbDatabase* database) {
  return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}

// The DXF class names of the objects of a kind; empty for kinds that are no entities of the module.
std::vector<const ACHAR*> dxfNamesOf(int kind) {
  switch (kind) {
    case RvTc::kObjectGeneralLabel: return {kNoteDxfName, kTwoPointsDxfName, kEntityDxfName};
    case RvTc::kObjectGeneralLabelNote: return {kNoteDxfName};
    case RvTc::kObjectGeneralLabelTwoPoints: return {kTwoPointsDxfName};
    case RvTc::kObjectGeneralLabelEntity: return {kEntityDxfName};
    case RvTc::kObjectSlope2d: return {kSlopeDxfName};
    default: return {};
  }
}

bool hasDxfName(const AcDbObject& object, const std::vector<const ACHAR*>& names) {
  const ACHAR* dxf = object.isA()->dxfName();
  if (dxf == nullptr) return false;
  for (const ACHAR* name : names) {
    if (CString(dxf).CompareNoCase(name) == 0) return true;
  }
  return false;
}

// Every entity of the drawing's layouts (model space and paper spaces) of one of the DXF class names, in
// layout and drawing order.
void selectInDrawing(AcDbDatabase* database, const std::vector<const ACHAR*>& names, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  AcDbBlockTable* table = nullptr;
  if (database == nullptr || names.empty() || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
  std::vector<AcDbObjectId> layouts;
  AcDbBlockTableIterator* it = nullptr;
  if (table->newIterator(it) == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbBlockTableRecord* record = nullptr;
      if (it->getRecord(record) != Acad::eOk) continue;
      if (record->isLayout()) layouts.push_back(record->objectId());
      record->close();
    }
    delete it;
  }
  table->close();
  for (const AcDbObjectId& layoutId : layouts) {
    AcDbObjectPointer<AcDbBlockTableRecord> layout(layoutId, AcDb::kForRead);
    if (layout.openStatus() != Acad::eOk) continue;
    for (const AcDbObjectId& id : layout->entityIds()) {
      AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
      if (entity.openStatus() == Acad::eOk && hasDxfName(*entity.object(), names)) ids.append(id);
    }
  }
}

// The entry of a tree node; null when the node does not open or lacks the key.
AcDbObjectId objectNodeEntry(const AcDbObjectId& nodeId, const CString& key) {
  if (nodeId.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(nodeId, AcDb::kForRead);
  AcDbObjectId id;
  if (node.openStatus() != Acad::eOk || !node->at(key, id)) return AcDbObjectId::kNull;
  return id;
}

// The layer of the name in the drawing, added with the host's defaults when missing; layer "0" when it can
// be neither found nor added.
AcDbObjectId layerIdOrNew(AcDbDatabase* database, const CString& name) {
  if (database == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id = database->layerZero();
  {
    AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
    AcDbObjectId found;
    if (table.openStatus() == Acad::eOk && table->getAt(name.GetString(), found) == Acad::eOk) return found;
  }
  AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForWrite);
  if (table.openStatus() != Acad::eOk) return id;
  auto* record = new AcDbLayerTableRecord();
  AcDbObjectId added;
  if (record->setName(name.GetString()) != Acad::eOk || table->add(added, record) != Acad::eOk) {
    delete record;
    return id;
  }
  record->close();
  return added;
}

// The layer name of a kind in the drawing's settings; "0" without settings or for a kind without a layer.
CString settingsLayerName(int kind, AcDbDatabase* database) {
  const RvTcStyleManager styles;
  if (kind == RvTc::kObjectSlope2d) {
    AcDbObjectPointer<RvDbSettingsTopoplan> settings(styles.settingsTopoplan(database), AcDb::kForRead);
    return settings.openStatus() == Acad::eOk ? settings->layerName(kind) : CString(kLayerZeroName);
  }
  AcDbObjectPointer<RvDbSettingsGeneral> settings(styles.settingsGeneral(database), AcDb::kForRead);
  return settings.openStatus() == Acad::eOk ? settings->layerName(kind) : CString(kLayerZeroName);
}

// A slope's own style reference: its style opened as a style object lists it. The slope class lives in
// its own part of the module; the reference needs only the kernel entity's style.
void appendEntityStyleReference(const AcDbObjectId& id) {
  AcDbObjectId styleId;
  {
    AcDbObjectPointer<RvDbEntity> entity(id, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return;
    styleId = entity->styleId();
  }
  if (styleId.isNull()) return;
  AcDbObjectPointer<RvDbStyleObject> style(styleId, AcDb::kForWrite);
  if (style.openStatus() == Acad::eOk) style->referenceEntityAppend(id);
}

}  // namespace rvtcobjects

using namespace rvtcobjects;

RvTcObjectManager::RvTcObjectManager() : mReactor(std::make_unique<RvTcGeneralLabelReactor>()) {}

RvTcObjectManager& RvTcObjectManager::operator=(const RvTcObjectManager&) { return *this; }

RvTcObjectManager::~RvTcObjectManager() = default;

int RvTcObjectManager::createDatabase(AcDbDatabase*) { return 1; }

AcDbObjectId RvTcObjectManager::root(AcDbDatabase* database) const {
  return objectNodeEntry(rvstGetObjectsRoot(databaseOr(database)), kGeneralRootKey);
}

AcDbObjectId RvTcObjectManager::rootLabel(AcDbDatabase* database) const {
  return objectNodeEntry(root(database), kGeneralLabelRootKey);
}

CString RvTcObjectManager::objectLayer(int kind, AcDbDatabase* database) const {
  return settingsLayerName(kind, databaseOr(database));
}

void RvTcObjectManager::setObjectLayer(int kind, const CString& name, AcDbDatabase* database) const {
  const RvTcStyleManager styles;
  database = databaseOr(database);
  if (kind == RvTc::kObjectSlope2d) {
    AcDbObjectPointer<RvDbSettingsTopoplan> settings(styles.settingsTopoplan(database), AcDb::kForWrite);
    if (settings.openStatus() == Acad::eOk) settings->setLayerName(kind, name);
    return;
  }
  AcDbObjectPointer<RvDbSettingsGeneral> settings(styles.settingsGeneral(database), AcDb::kForWrite);
  if (settings.openStatus() == Acad::eOk) settings->setLayerName(kind, name);
}

AcDbObjectId RvTcObjectManager::objectLayerId(int, const CString& pattern, const CString& text1, const CString& text2,
                                              AcDbDatabase* database) const {
  CString name = pattern;
  name.Replace(u"*", text1);
  name.Replace(u"#", text2);
  return layerIdOrNew(databaseOr(database), name);
}

AcDbObjectId RvTcObjectManager::objectLayerId(int kind) const {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  CString name = settingsLayerName(kind, database);
  if (name.IsEmpty()) name = kLayerZeroName;
  return layerIdOrNew(database, name);
}

int RvTcObjectManager::objectType(const AcDbObjectId& id) const {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return RvTc::kObjectNone;
  const AcRxClass* cls = object->isA();
  if (cls == RvDbGeneralLabelNote::desc()) return RvTc::kObjectGeneralLabelNote;
  if (cls == RvDbGeneralLabelTwoPoints::desc()) return RvTc::kObjectGeneralLabelTwoPoints;
  if (cls == RvDbGeneralLabelEntity::desc()) return RvTc::kObjectGeneralLabelEntity;
  // The slope belongs to its own part of the module; it is known by its class name.
  const AcRxClass* slope = acrxFindClass(u"RvDbSlope2d");
  if (slope != nullptr && cls == slope) return RvTc::kObjectSlope2d;
  return RvTc::kObjectNone;
}

bool RvTcObjectManager::getObjectArray(int kind, AcDbObjectIdArray& ids, AcDbDatabase* database) const {
  ids.setLogicalLength(0);
  const std::vector<const ACHAR*> names = dxfNamesOf(kind);
  if (names.empty()) return false;
  selectInDrawing(databaseOr(database), names, ids);
  return !ids.isEmpty();
}

void RvTcObjectManager::updateObjects(int kind, AcDbDatabase* database) const {
  AcDbObjectIdArray ids;
  getObjectArray(kind, ids, database);
  for (int i = 0; i < ids.length(); ++i) {
    ads_name name = {0, 0};
    // An object the host gives no name is passed over.
    if (acdbGetAdsName(name, ids[i]) != Acad::eOk) continue;
    acdbEntUpd(name);
    AcDbObjectPointer<AcDbObject> object(ids[i], AcDb::kForWrite);
    if (object.openStatus() == Acad::eOk) object->recordGraphicsModified(true);
  }
  acedUpdateDisplay();
}

int RvTcObjectManager::isNameExists(int kind, const CString& name, AcDbDatabase* database) const {
  AcDbObjectIdArray ids;
  getObjectArray(kind, ids, database);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectPointer<RvDbStyleObject> object(ids[i], AcDb::kForRead);
    if (object.openStatus() == Acad::eOk && object->name().CompareNoCase(name) == 0) return 1;
  }
  return 0;
}

void RvTcObjectManager::createLabelConnection() const {
  AcDbObjectIdArray ids;
  selectInDrawing(acdbHostApplicationServices()->workingDatabase(), {kEntityDxfName}, ids);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectId labelled;
    {
      AcDbObjectPointer<RvDbLabel> label(ids[i], AcDb::kForRead);
      if (label.openStatus() != Acad::eOk) continue;
      labelled = label->labeledObject();
    }
    if (labelled.isNull()) continue;
    rvstLabelAppendConnection(RvDbGeneralLabelEntity::kConnectionName, labelled, ids[i], mReactor.get());
  }
}

void RvTcObjectManager::createStyleReferences() const {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  // Compared unsigned, so that a drawing without a version record (-1) counts as a new one.
  const auto version = static_cast<unsigned int>(rvstDatabaseDrawingVersion(database));
  if (version >= kStyleReferencesVersion) return;
  AcDbObjectIdArray ids;
  selectInDrawing(database, dxfNamesOf(RvTc::kObjectGeneralLabel), ids);
  for (int i = 0; i < ids.length(); ++i) {
    AcDbObjectPointer<RvDbLabel> label(ids[i], AcDb::kForRead);
    if (label.openStatus() == Acad::eOk) label->appendStyleReferences();
  }
  selectInDrawing(database, {kSlopeDxfName}, ids);
  for (int i = 0; i < ids.length(); ++i) appendEntityStyleReference(ids[i]);
}

AcDbObjectReactor* RvTcObjectManager::generalLabelReactor() const { return mReactor.get(); }

void RvTcObjectManager::setGeneralLabelReactorActive(bool active) { gGeneralLabelReactorActive = active; }

bool RvTcObjectManager::isGeneralLabelReactorActive() { return gGeneralLabelReactorActive; }
