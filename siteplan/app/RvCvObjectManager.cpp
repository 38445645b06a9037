// The object manager: the object root, the lists' layers named by the settings, and the lists of a kind.
#include "RvCvObjectManager.h"

#include <iterator>

#include "RvCvSelection.h"
#include "RvCvStyleManager.h"
#include "RvDbSettingsCivil.h"
#include "RvDbTableData.h"
#include "RvDbTreeNode.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvstTree.h"

namespace {

constexpr const ACHAR* kObjectsRootEntry = u"Civli_Root";
constexpr const ACHAR* kDefaultLayerName = u"0";

// The DXF name of the lists of each kind, by kind.
struct RvCvListKind {
  RvCv::ObjectType type;
  const ACHAR* dxfName;
};
constexpr RvCvListKind kListKinds[] = {
    {RvCv::kObjectTableCommonPavement, u"RVDBTABLEDATACIVILCOMMONPAVEMENT"},
    {RvCv::kObjectTableCommonArchitectural, u"RVDBTABLEDATACIVILCOMMONARCHITECTURAL"},
    {RvCv::kObjectTableCommonLandscape, u"RVDBTABLEDATACIVILCOMMONLANDSCAPE"},
};

const ACHAR* listDxfName(RvCv::ObjectType type) {
  for (const RvCvListKind& kind : kListKinds) {
    if (kind.type == type) return kind.dxfName;
  }
  return nullptr;
}

AcDbDatabase* managerWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The layer of the name in the drawing, made with default properties when missing; `fallback` when it
// can be neither found nor made.
AcDbObjectId layerNamed(AcDbDatabase* database, const CString& name, const AcDbObjectId& fallback) {
  AcDbLayerTable* layers = nullptr;
  if (database == nullptr || database->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return fallback;
  AcDbObjectId id;
  if (layers->getAt(name, id) == Acad::eOk) {
    layers->close();
    return id;
  }
  if (layers->upgradeOpen() != Acad::eOk) {
    layers->close();
    return fallback;
  }
  auto* record = new AcDbLayerTableRecord;
  record->setName(name);
  if (layers->add(id, record) == Acad::eOk) {
    record->close();
  } else {
    delete record;
    id = fallback;
  }
  layers->close();
  return id;
}

AcDbObjectId layerZero(AcDbDatabase* database) {
  AcDbLayerTable* layers = nullptr;
  AcDbObjectId id;
  if (database == nullptr || database->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return id;
  layers->getAt(kDefaultLayerName, id);
  layers->close();
  return id;
}

}  // namespace

RvCvObjectManager& RvCvObjectManager::instance() {
  static RvCvObjectManager manager;
  return manager;
}

int RvCvObjectManager::createDatabase(AcDbDatabase*) { return 1; }

AcDbObjectId RvCvObjectManager::root(AcDbDatabase* database) {
  AcDbObjectPointer<RvDbTreeNode> objects(rvstGetObjectsRoot(database), AcDb::kForRead);
  if (objects.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  return objects->at(kObjectsRootEntry);
}

CString RvCvObjectManager::objectLayer(RvCv::ObjectType type, AcDbDatabase* database) {
  if (listDxfName(type) == nullptr) return kDefaultLayerName;
  AcDbObjectPointer<RvDbSettingsCivil> settings(RvCvStyleManager::instance().settings(database), AcDb::kForRead);
  if (settings.openStatus() != Acad::eOk) return kDefaultLayerName;
  return settings->layerName(type);
}

void RvCvObjectManager::setObjectLayer(RvCv::ObjectType type, const CString& name, AcDbDatabase* database) {
  if (listDxfName(type) == nullptr) return;
  AcDbObjectPointer<RvDbSettingsCivil> settings(RvCvStyleManager::instance().settings(database), AcDb::kForWrite);
  if (settings.openStatus() == Acad::eOk) settings->setLayerName(type, name);
}

AcDbObjectId RvCvObjectManager::objectLayerId(RvCv::ObjectType type) {
  AcDbDatabase* database = managerWorkingDatabase();
  CString name = objectLayer(type, database);
  if (name.IsEmpty()) name = kDefaultLayerName;
  return layerNamed(database, name, layerZero(database));
}

AcDbObjectId RvCvObjectManager::objectLayerId(RvCv::ObjectType, const CString& pattern, const CString& starText,
                                              const CString& hashText, AcDbDatabase* database) {
  CString name = pattern;
  name.Replace(u"*", starText);
  name.Replace(u"#", hashText);
  if (name.IsEmpty()) name = kDefaultLayerName;
  return layerNamed(database, name, layerZero(database));
}

RvCv::ObjectType RvCvObjectManager::objectType(const AcDbObjectId& id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  return RvCv::kObjectNone;
}

bool RvCvObjectManager::getObjectArray(RvCv::ObjectType type, AcDbObjectIdArray& ids, AcDbDatabase*) {
  ids.setLogicalLength(0);
  const ACHAR* dxfName = listDxfName(type);
  return dxfName != nullptr && rvcvSelectByDxfName(dxfName, ids);
}

void RvCvObjectManager::updateObjects(RvCv::ObjectType type, AcDbDatabase* database) {
  AcDbObjectIdArray ids;
  getObjectArray(type, ids, database);
  for (const AcDbObjectId& id : ids) {
    ads_name name;
    if (acdbGetAdsName(name, id) == Acad::eOk) acdbEntUpd(name);
  }
  rvcvMarkForRedraw(ids);
  acedUpdateDisplay();
}

// The lists carry no stored-style name of their own: the name compared is the list's own (RvDbTableData's
// name, "Ведомость ..." unless renamed).
int RvCvObjectManager::isNameExists(RvCv::ObjectType type, const CString& name, AcDbDatabase* database) {
  AcDbObjectIdArray ids;
  if (!getObjectArray(type, ids, database)) return 0;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<RvDbTableData> list(id, AcDb::kForRead);
    if (list.openStatus() == Acad::eOk && list->name().CompareNoCase(name) == 0) return 1;
  }
  return 0;
}
