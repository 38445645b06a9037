#include "RvTcLineServices.h"

#include "CTpDataRule.h"
#include "CTpDataRuleView.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "dbsymutl.h"

RvTcObDataCache* rvtcLineCache() {
  RvTopoplanApp* app = rvtcGetObjectApp();
  return app != nullptr ? app->dataCache() : nullptr;
}

bool rvtcObjectsEnabled() {
  const RvTopoplanApp* app = rvtcGetObjectApp();
  return app != nullptr && app->objectEnable() != 0;
}

int rvtcCurrentLineView() {
  RvTopoplanApp* app = rvtcGetObjectApp();
  return app != nullptr ? app->getGraphView() : 0;
}

AcDbDatabase* rvtcDrawingOf(const AcDbObject* object) {
  AcDbDatabase* own = object != nullptr ? object->database() : nullptr;
  return own != nullptr ? own : acdbHostApplicationServices()->workingDatabase();
}

bool rvtcRuleView(const AcDbObjectId& ruleId, int viewNumber, AcDbDatabase* db, CTpDataRule*& rule,
                  CTpDataRuleView*& view) {
  rule = nullptr;
  view = nullptr;
  RvTcObDataCache* cache = rvtcLineCache();
  if (cache == nullptr || ruleId.isNull() || cache->GetDataRule(rule, ruleId, db) == 0 || rule == nullptr) {
    rule = nullptr;
    return false;
  }
  view = rule->GetView(viewNumber != 0 ? viewNumber : cache->getLineView());
  return view != nullptr;
}

int rvtcWidthFlags(const AcDbObjectId& ruleId, int viewNumber, AcDbDatabase* db, double userWidth) {
  CTpDataRule* rule = nullptr;
  CTpDataRuleView* view = nullptr;
  if (rvtcRuleView(ruleId, viewNumber, db, rule, view)) return view->GetOffsetRequest();
  return userWidth > 0.0 ? 1 : 0;
}

AcDbObjectId rvtcContinuousLinetype(AcDbDatabase* db) {
  return db != nullptr ? acdbSymUtil()->linetypeContinuousId(db) : AcDbObjectId::kNull;
}

AcDbObjectId rvtcByLayerLinetype(AcDbDatabase* db) {
  return db != nullptr ? acdbSymUtil()->linetypeByLayerId(db) : AcDbObjectId::kNull;
}
