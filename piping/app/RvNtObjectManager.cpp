// The piping module's object manager: networks and labels of the current drawing, and the layers of the
// network tables.
#include "RvNtObjectManager.h"

#include "RvDbNet.h"
#include "RvDbNetworkLabel.h"
#include "RvDbSettingsNetwork.h"
#include "RvNtStyleManager.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbobjptr.h"
#include "dbsymtb.h"
#include "rvutSelection.h"

namespace {
// The DXF name selecting the objects of a type; null for a type the manager does not select.
const ACHAR* ntSelectedDxfName(int type) {
  switch (type) {
    case RvNt::kObjectNetwork: return u"RVDBNET";
    case RvNt::kObjectNetworkLabel: return u"RVDBNETWORKLABEL";
    default: return nullptr;
  }
}

bool isTableType(int type) {
  return type == RvNt::kObjectTableNetworkEntity || type == RvNt::kObjectTableNetworkWell ||
         type == RvNt::kObjectTableNetworkIntersectionPoints;
}

AcDbDatabase* ntDatabaseOr(AcDbDatabase* database) {
  return database != nullptr ? database : acdbHostApplicationServices()->workingDatabase();
}
}  // namespace

int RvNtObjectManager::createDatabase(AcDbDatabase*) const { return 1; }

AcDbObjectId RvNtObjectManager::root(AcDbDatabase*) const { return AcDbObjectId::kNull; }

int RvNtObjectManager::objectType(const AcDbObjectId& id) const {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return -1;
  const AcRxClass* cls = entity->isA();
  if (cls == RvDbNet::desc()) return RvNt::kObjectNetwork;
  if (cls == RvDbNetworkLabel::desc()) return RvNt::kObjectNetworkLabel;
  return -1;
}

bool RvNtObjectManager::getObjectArray(int type, AcDbObjectIdArray& ids, AcDbDatabase*) const {
  ids.setLogicalLength(0);
  const ACHAR* dxfName = ntSelectedDxfName(type);
  if (dxfName == nullptr) return false;
  resbuf* filter = acutBuildList(RTDXF0, dxfName, RTNONE);
  if (filter == nullptr) return false;
  const bool found = rvdbSelectAll(filter, ids);
  acutRelRb(filter);
  return found && !ids.isEmpty();
}

void RvNtObjectManager::updateObjects(int type, AcDbDatabase* database) const {
  AcDbObjectIdArray ids;
  getObjectArray(type, ids, database);
  for (int i = 0; i < ids.length(); ++i) {
    ads_name name = {0, 0};
    if (acdbGetAdsName(name, ids[i]) != Acad::eOk) continue;
    acdbEntUpd(name);
    AcDbObjectPointer<AcDbEntity> entity(ids[i], AcDb::kForWrite);
    if (entity.openStatus() == Acad::eOk) entity->recordGraphicsModified(true);
  }
  acedUpdateDisplay();
}

CString RvNtObjectManager::objectLayer(int type, AcDbDatabase* database) const {
  AcDbObjectPointer<RvDbSettingsNetwork> settings(RvNtStyleManager().settings(ntDatabaseOr(database)), AcDb::kForRead);
  if (settings.openStatus() != Acad::eOk || !isTableType(type)) return u"0";
  return settings->layerName(static_cast<RvNt::ObjectType>(type));
}

void RvNtObjectManager::setObjectLayer(int type, const CString& name, AcDbDatabase* database) const {
  if (!isTableType(type)) return;
  AcDbObjectPointer<RvDbSettingsNetwork> settings(RvNtStyleManager().settings(ntDatabaseOr(database)), AcDb::kForWrite);
  if (settings.openStatus() == Acad::eOk) settings->setLayerName(static_cast<RvNt::ObjectType>(type), name);
}

AcDbObjectId RvNtObjectManager::objectLayerId(int, const CString& pattern, const CString& star, const CString& hash,
                                              AcDbDatabase* database) const {
  database = ntDatabaseOr(database);
  if (database == nullptr) return AcDbObjectId::kNull;
  CString name = pattern;
  name.Replace(u"*", star);
  name.Replace(u"#", hash);
  AcDbObjectId id;
  {
    AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return database->layerZero();
    if (table->getAt(name.GetString(), id) == Acad::eOk) return id;
  }
  AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForWrite);
  if (table.openStatus() == Acad::eOk) {
    auto* record = new AcDbLayerTableRecord();
    if (record->setName(name.GetString()) == Acad::eOk && table->add(id, record) == Acad::eOk) {
      record->close();
      return id;
    }
    // A name the layer table refuses: the drawing's layer "0".
    delete record;
  }
  return database->layerZero();
}
