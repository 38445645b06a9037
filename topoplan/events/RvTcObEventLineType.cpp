// The module's linetype sink, the exported sink base and the facade through which sinks are registered.
#include "RvTcObEventLineType.h"

#include "RvStClassRegistration.h"
#include "RvDb3dPolylineParam.h"
#include "RvTcLineServices.h"
#include "RvTcObDataCache.h"
#include "RvTcObImpLineTypeEventManager.h"
#include "RvTopoplanApp.h"
#include "dbmain.h"
#include "dbsymtb.h"

RVST_DEFINE_MEMBERS(RvTcEventLineType, rvstBaseClass(u"AcRxObject"))

void RvTcEventLineType::eventEntityLineTypeChanged(const AcDbObjectId&, const AcDbObjectId&, AcDbDatabase*) {}
void RvTcEventLineType::eventLinetypeAppend(const ACHAR*, const AcDbObjectId&, AcDbDatabase*) {}
void RvTcEventLineType::eventLayerLinetypeChanged(const AcDbObjectId&, const AcDbObjectId&, AcDbDatabase*) {}

void RvTcEventLineTypeManager::addEvent(RvTcEventLineType* sink) {
  if (RvTopoplanApp* app = rvtcGetObjectApp()) app->eventManager()->addEvent(sink);
}

void RvTcEventLineTypeManager::removeEvent(RvTcEventLineType* sink) {
  if (RvTopoplanApp* app = rvtcGetObjectApp()) app->eventManager()->removeEvent(sink);
}

RvTcEventLineTypeManager* rvtcEventLineTypeManagerPtr() {
  RvTopoplanApp* app = rvtcGetObjectApp();
  return app != nullptr ? app->eventFacade() : nullptr;
}

namespace {
bool sinkRuleLinetype(const AcDbObjectId& linetype, AcDbDatabase* db) {
  RvTcObDataCache* cache = rvtcLineCache();
  return cache != nullptr && !linetype.isNull() && cache->isLinetypeAssocWithRule(linetype, db) != 0;
}
}  // namespace

void RvTcObEventLineType::eventEntityLineTypeChanged(const AcDbObjectId& entityId, const AcDbObjectId& previous,
                                                     AcDbDatabase* db) {
  if (rvtcObjectsEnabled()) return;
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, entityId, AcDb::kForWrite) != Acad::eOk) return;
  // Exactly one end of the change a rule linetype: a rule's linetype given to or taken from an ordinary
  // entity. Topolines carry their rule's linetype.
  if (RvDb3dPolylineParam::cast(entity) == nullptr &&
      sinkRuleLinetype(entity->linetypeId(), db) != sinkRuleLinetype(previous, db))
    entity->setLinetype(previous, true);
  entity->close();
}

void RvTcObEventLineType::eventLayerLinetypeChanged(const AcDbObjectId& layerId, const AcDbObjectId& previous,
                                                    AcDbDatabase* db) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForWrite) != Acad::eOk) return;
  if (sinkRuleLinetype(layer->linetypeObjectId(), db)) layer->setLinetypeObjectId(previous);
  layer->close();
}
