#include "RvTcLineServices.h"

#include <algorithm>

#include "CTpDataRule.h"
#include "CTpDataRuleView.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "acedads.h"
#include "acutads.h"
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

std::vector<AcDbObjectId> rvtcSelectEntities(const resbuf* filter) {
  std::vector<AcDbObjectId> ids;
  ads_name selection;
  if (acedSSGet(u"_X", nullptr, nullptr, filter, selection) != RTNORM) return ids;
  Adesk::Int32 count = 0;
  acedSSLength(selection, &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name name;
    AcDbObjectId id;
    if (acedSSName(selection, i, name) == RTNORM && acdbGetObjectId(id, name) == Acad::eOk) ids.push_back(id);
  }
  acedSSFree(selection);
  return ids;
}

AcDbObjectId rvtcByLayerLinetype(AcDbDatabase* db) {
  return db != nullptr ? acdbSymUtil()->linetypeByLayerId(db) : AcDbObjectId::kNull;
}

bool rvtcRuleSetup(const AcDbEntity& line, const AcDbObjectId& ruleId, int viewNumber, int justification,
                   double userWidth, RvTcRuleSetup& setup) {
  setup.db = rvtcDrawingOf(&line);
  setup.cache = rvtcLineCache();
  CTpDataRule* rule = nullptr;
  if (!ruleId.isValid() || setup.cache == nullptr || setup.db == nullptr ||
      !rvtcRuleView(ruleId, viewNumber, setup.db, rule, setup.view))
    return false;
  setup.band = rvtcRuleBand(*setup.view, line.linetypeScale() * setup.db->ltscale(), justification, userWidth);
  RvTcObDataCache* cache = setup.cache;
  AcDbDatabase* db = setup.db;
  setup.settings.trait = [cache, db](const AcDbObjectId& id) -> const CTpDataTrait* {
    CTpDataTrait* trait = nullptr;
    return cache->GetDataTrait(trait, id, db) != 0 ? trait : nullptr;
  };
  setup.settings.mostEntries = 16 * static_cast<size_t>(std::max(0, cache->getMaxElements(db))) + 64;
  return true;
}
