#include "RvTcObConvertObjects.h"

#include <memory>

#include "RvDb3dPolylineParam.h"
#include "RvDbPolylineParam.h"
#include "RvTcLineServices.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "rxmfcapi.h"

namespace {

constexpr const ACHAR* kConvertMeterText = u"Converting objects...";

// Converts the entity of the id (opened for read) and closes whatever it is then.
void convertEntityOf(RvTcObConvertObjects& converter, const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return;
  converter.convertEntity(entity);
  entity->close();
}

void convertBlockDefinitions(RvTcObConvertObjects& converter, AcDbDatabase* db) {
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
  AcDbBlockTableIterator* records = nullptr;
  if (table->newIterator(records) != Acad::eOk) {
    table->close();
    return;
  }
  const std::unique_ptr<AcDbBlockTableIterator> recordsOwned(records);
  const AcDbObjectId modelSpace = acdbSymUtil()->blockModelSpaceId(db);
  const AcDbObjectId paperSpace = acdbSymUtil()->blockPaperSpaceId(db);
  for (; !records->done(); records->step()) {
    AcDbObjectId recordId;
    if (records->getRecordId(recordId) != Acad::eOk || recordId == modelSpace || recordId == paperSpace) continue;
    AcDbBlockTableRecord* record = nullptr;
    if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk) continue;
    AcDbBlockTableRecordIterator* entities = nullptr;
    if (record->newIterator(entities) == Acad::eOk) {
      const std::unique_ptr<AcDbBlockTableRecordIterator> entitiesOwned(entities);
      for (; !entities->done(); entities->step()) {
        AcDbObjectId entityId;
        if (entities->getEntityId(entityId) == Acad::eOk) convertEntityOf(converter, entityId);
      }
    }
    record->close();
  }
  table->close();
}

void convertSelected(RvTcObConvertObjects& converter) {
  resbuf* filter = acutBuildList(RTDXF0, u"RVDBPOLYLINEPARAM", 0);
  const std::vector<AcDbObjectId> ids = rvtcSelectEntities(filter);
  acutRelRb(filter);
  if (ids.empty()) return;
  acedSetStatusBarProgressMeter(kConvertMeterText, 0, static_cast<int>(ids.size()));
  for (size_t i = 0; i < ids.size(); ++i) {
    convertEntityOf(converter, ids[i]);
    acedSetStatusBarProgressMeterPos(static_cast<int>(i));
  }
  acedRestoreStatusBar();
}

}  // namespace

void RvTcObConvertObjects::convertDrawing() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  convertBlockDefinitions(*this, db);
  convertSelected(*this);
}

Acad::ErrorStatus RvTcObConvertObjects::convertEntity(AcDbEntity*& entity) {
  RvDbPolylineParam* legacy = RvDbPolylineParam::cast(entity);
  if (legacy == nullptr) return Acad::eInvalidInput;
  if (!legacy->isWriteEnabled()) {
    const Acad::ErrorStatus es = legacy->upgradeOpen();
    if (es != Acad::eOk) return es;
  }
  // The legacy polyline's own rule, directly: its linetype comes with its properties.
  auto topoline = std::make_unique<RvDb3dPolylineParam>(legacy->getRuleId());
  topoline->setPropertiesFrom(legacy);
  for (unsigned int i = 0; i < legacy->numVerts(); ++i) {
    AcGePoint3d point;
    double bulge = 0.0;
    legacy->getPointAt(i, point);
    legacy->getBulgeAt(i, bulge);
    topoline->addVertexAt(static_cast<int>(i), point, bulge);
  }
  topoline->setClosed(legacy->isClosed());
  if (!legacy->normal().isZeroLength()) topoline->setNormal(legacy->normal());
  topoline->setGraphView(legacy->getGraphView());
  if (legacy->getUserWidth() >= 0.0) topoline->setUserWidth(legacy->getUserWidth());
  if (legacy->getJustification() <= RvDb3dPolylineParam::kJustifyRight)
    topoline->setJustification(legacy->getJustification());
  const Acad::ErrorStatus es = legacy->handOverTo(topoline.get(), Adesk::kTrue, Adesk::kTrue);
  if (es != Acad::eObjectToBeDeleted) return es;
  delete legacy;
  entity = topoline.release();
  return Acad::eOk;
}

void rvtcConvertPolylineParams() {
  RvTcObConvertObjects converter;
  converter.convertDrawing();
}

Acad::ErrorStatus rvtcConvertPolylineParam(AcDbEntity*& entity) {
  RvTcObConvertObjects converter;
  return converter.convertEntity(entity);
}
