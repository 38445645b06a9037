#include "RvTcObDataCache.h"

#include <cmath>
#include <numbers>

#include "CTpDataRule.h"
#include "CTpDataTrait.h"
#include "RvDbRule.h"
#include "RvDbTrait.h"
#include "RvTcTypes.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"

namespace {

// The drawing's storage the cache reads.
constexpr const ACHAR* kCacheTopoDictionary = u"Topo";
constexpr const ACHAR* kCacheRuleDictionary = u"Rule";
constexpr const ACHAR* kCacheTraitDictionary = u"Sign";
constexpr const ACHAR* kCacheOptionsDictionary = u"Mapcord";
constexpr const ACHAR* kCacheOptionsRecord = u"Setting";
// The keys of the options record and the one format it is read in.
constexpr const ACHAR* kOptionVersion = u"version";
constexpr const ACHAR* kOptionUseDistMin = u"bUseDistMin";
constexpr const ACHAR* kOptionUseAngleMin = u"bUseAngleMin";
constexpr const ACHAR* kOptionDistMin = u"dDistMin";
constexpr const ACHAR* kOptionAngleMin = u"dAngleMin";
constexpr const ACHAR* kOptionCountSubObj = u"nCountSubObj";
constexpr Adesk::Int32 kOptionsFormat = 2;
constexpr int kOptionKeyGroup = AcDb::kDxfText;
constexpr int kOptionIntegerGroup = AcDb::kDxfInt32;
constexpr int kOptionRealGroup = AcDb::kDxfReal;

constexpr int kCacheFirstLineView = 1;
constexpr int kCacheLastLineView = 4;

bool sameOptionKey(const resbuf* item, const ACHAR* key) {
  return item->restype == kOptionKeyGroup && item->resval.rstring != nullptr &&
         CString(item->resval.rstring).CompareNoCase(key) == 0;
}

// The key item "version" whose value is a 32-bit integer; null when the list has none.
const resbuf* cacheOptionsVersionItem(const resbuf* list) {
  for (const resbuf* item = list; item != nullptr; item = item->rbnext) {
    if (sameOptionKey(item, kOptionVersion) && item->rbnext != nullptr && item->rbnext->restype == kOptionIntegerGroup)
      return item;
  }
  return nullptr;
}

}  // namespace

struct RvTcObDataCache::tagDocData {
  AcDbObjectId ruleDictionaryId;
  AcDbObjectId traitDictionaryId;
  AcDbObjectId settingsDictionaryId;
  std::unordered_map<AcDbObjectId, std::unique_ptr<CTpDataRule>> rules;
  std::unordered_map<AcDbObjectId, std::unique_ptr<CTpDataTrait>> traits;
  std::unordered_map<AcDbObjectId, AcDbObjectId> ruleByLinetype;
  std::unordered_map<AcDbObjectId, AcDbObjectId> linetypeByRule;
  Adesk::Int32 lineView = kCacheFirstLineView;
  tagPolylineParamOptions options;
  Adesk::Int32 switchedLayout = 0;
  AcGeVector3d lastViewDir = AcGeVector3d::kZAxis;
};

RvTcObDataCache::RvTcObDataCache() = default;
RvTcObDataCache::~RvTcObDataCache() = default;

RvTcObDataCache::tagDocData* RvTcObDataCache::record(AcDbDatabase* db) const {
  auto found = mRecords.find(db);
  return found != mRecords.end() ? found->second.get() : nullptr;
}

void RvTcObDataCache::storeRule(tagDocData& data, const AcDbObjectId& id, const CTpDataRule& rule) {
  std::unique_ptr<CTpDataRule>& held = data.rules[id];
  if (held) {
    *held = rule;
  } else {
    held = std::make_unique<CTpDataRule>(rule);
  }
}

void RvTcObDataCache::storeTrait(tagDocData& data, const AcDbObjectId& id, const CTpDataTrait& trait) {
  std::unique_ptr<CTpDataTrait>& held = data.traits[id];
  if (held) {
    *held = trait;
  } else {
    held = std::make_unique<CTpDataTrait>(trait);
  }
}

void RvTcObDataCache::LoadData(AcDbDatabase* db) {
  if (db == nullptr) return;
  std::unique_ptr<tagDocData>& held = mRecords[db];
  if (!held) held = std::make_unique<tagDocData>();
  tagDocData& data = *held;
  AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
  if (named.openStatus() != Acad::eOk) return;
  AcDbObjectId topoId;
  if (named->getAt(kCacheTopoDictionary, topoId) == Acad::eOk) loadRules(data, topoId, db);
  named.close();
  loadOptions(data, db);
}

void RvTcObDataCache::loadRules(tagDocData& data, const AcDbObjectId& topoId, AcDbDatabase* db) {
  AcDbObjectPointer<AcDbDictionary> topo(topoId, AcDb::kForRead);
  if (topo.openStatus() != Acad::eOk) return;
  AcDbObjectId rulesId, traitsId;
  if (topo->getAt(kCacheRuleDictionary, rulesId) == Acad::eOk) {
    AcDbObjectPointer<AcDbDictionary> rules(rulesId, AcDb::kForRead);
    if (rules.openStatus() == Acad::eOk) {
      data.ruleDictionaryId = rulesId;
      std::unique_ptr<AcDbDictionaryIterator> it(rules->newIterator());
      for (; !it->done(); it->next()) {
        AcDbObjectPointer<RvDbRule> rule(it->objectId(), AcDb::kForRead);
        if (rule.openStatus() != Acad::eOk) continue;
        storeRule(data, rule->objectId(), rule->rule);
        if (rule->linetypeId.isValid()) setLinkRuleAndLinetype(rule->objectId(), rule->linetypeId, db);
      }
    }
  }
  if (topo->getAt(kCacheTraitDictionary, traitsId) == Acad::eOk) {
    AcDbObjectPointer<AcDbDictionary> traits(traitsId, AcDb::kForRead);
    if (traits.openStatus() == Acad::eOk) {
      data.traitDictionaryId = traitsId;
      std::unique_ptr<AcDbDictionaryIterator> it(traits->newIterator());
      for (; !it->done(); it->next()) {
        AcDbObjectPointer<RvDbTrait> trait(it->objectId(), AcDb::kForRead);
        if (trait.openStatus() == Acad::eOk) storeTrait(data, trait->objectId(), trait->trait);
      }
    }
  }
}

// The options record is a flat list of key (group 1) and value pairs. Only format 2 is read; the second
// pass starts at the first item, so that keys before "version" count too.
void RvTcObDataCache::loadOptions(tagDocData& data, AcDbDatabase* db) {
  AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
  if (named.openStatus() != Acad::eOk) return;
  AcDbObjectId settingsId, recordId;
  if (named->getAt(kCacheOptionsDictionary, settingsId) != Acad::eOk) return;
  named.close();
  AcDbObjectPointer<AcDbDictionary> settings(settingsId, AcDb::kForRead);
  if (settings.openStatus() != Acad::eOk) return;
  data.settingsDictionaryId = settingsId;
  if (settings->getAt(kCacheOptionsRecord, recordId) != Acad::eOk) return;
  AcDbObjectPointer<AcDbXrecord> options(recordId, AcDb::kForRead);
  if (options.openStatus() != Acad::eOk) return;
  resbuf* list = nullptr;
  if (options->rbChain(&list) != Acad::eOk) return;
  const resbuf* version = cacheOptionsVersionItem(list);
  if (version == nullptr || version->rbnext->resval.rlong != kOptionsFormat) {
    acutRelRb(list);
    return;
  }
  tagPolylineParamOptions& o = data.options;
  for (const resbuf* item = list; item != nullptr && item->rbnext != nullptr; item = item->rbnext) {
    const resbuf* value = item->rbnext;
    const bool integer = value->restype == kOptionIntegerGroup;
    const bool real = value->restype == kOptionRealGroup;
    if (sameOptionKey(item, kOptionUseDistMin) && integer) o.bUseDistMin = value->resval.rlong == 1 ? 1 : 0;
    if (sameOptionKey(item, kOptionUseAngleMin) && integer) o.bUseAngleMin = value->resval.rlong == 1 ? 1 : 0;
    if (sameOptionKey(item, kOptionDistMin) && real) o.dDistMin = value->resval.rreal;
    if (sameOptionKey(item, kOptionAngleMin) && real) o.dAngleMin = value->resval.rreal;
    if (sameOptionKey(item, kOptionCountSubObj) && integer) o.nCountSubObj = value->resval.rlong;
  }
  acutRelRb(list);
}

void RvTcObDataCache::UnLoadData(AcDbDatabase* db) { mRecords.erase(db); }

void RvTcObDataCache::AddData(const RvDbRule* rule) {
  if (rule == nullptr) return;
  AcDbDatabase* db = rule->database();
  if (tagDocData* data = record(db)) storeRule(*data, rule->objectId(), rule->rule);
  setLinkRuleAndLinetype(rule->objectId(), rule->linetypeId, db);
}

void RvTcObDataCache::AddData(const RvDbTrait* trait) {
  if (trait == nullptr) return;
  if (tagDocData* data = record(trait->database())) storeTrait(*data, trait->objectId(), trait->trait);
}

int RvTcObDataCache::GetDataRule(CTpDataRule*& rule, const AcDbObjectId& ruleId, AcDbDatabase* db) {
  tagDocData* data = record(db);
  if (data == nullptr) return 0;
  if (auto found = data->rules.find(ruleId); found != data->rules.end()) {
    rule = found->second.get();
    return 1;
  }
  AcDbObjectPointer<RvDbRule> object(ruleId, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return 0;
  AddData(object.object());
  object.close();
  auto found = data->rules.find(ruleId);
  if (found == data->rules.end()) return 0;
  rule = found->second.get();
  return 1;
}

int RvTcObDataCache::GetDataTrait(CTpDataTrait*& trait, const AcDbObjectId& traitId, AcDbDatabase* db) {
  tagDocData* data = record(db);
  if (data == nullptr) return 0;
  if (auto found = data->traits.find(traitId); found != data->traits.end()) {
    trait = found->second.get();
    return 1;
  }
  AcDbObjectPointer<RvDbTrait> object(traitId, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return 0;
  AddData(object.object());
  object.close();
  auto found = data->traits.find(traitId);
  if (found == data->traits.end()) return 0;
  trait = found->second.get();
  return 1;
}

static AcDbDatabase* cacheWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

void RvTcObDataCache::setLineView(int view) {
  tagDocData* data = record(cacheWorkingDatabase());
  if (data != nullptr && view >= kCacheFirstLineView && view <= kCacheLastLineView) data->lineView = view;
}

int RvTcObDataCache::getLineView() const {
  const tagDocData* data = record(cacheWorkingDatabase());
  return data != nullptr ? data->lineView : 0;
}

// The id a link map holds for a key, null when it holds none.
static AcDbObjectId cacheLinkOf(const std::unordered_map<AcDbObjectId, AcDbObjectId>& links, const AcDbObjectId& key) {
  auto found = links.find(key);
  return found != links.end() ? found->second : AcDbObjectId::kNull;
}

int RvTcObDataCache::getRuleIdByLinetypeId(AcDbObjectId& ruleId, const AcDbObjectId& linetypeId,
                                           AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  if (data == nullptr || data->ruleByLinetype.count(linetypeId) == 0) return 0;
  ruleId = cacheLinkOf(data->ruleByLinetype, linetypeId);
  return 1;
}

int RvTcObDataCache::getLineTypeIdByRuleId(AcDbObjectId& linetypeId, const AcDbObjectId& ruleId,
                                           AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  if (data == nullptr || data->linetypeByRule.count(ruleId) == 0) return 0;
  linetypeId = cacheLinkOf(data->linetypeByRule, ruleId);
  return 1;
}

Acad::ErrorStatus RvTcObDataCache::setLinkRuleAndLinetype(const AcDbObjectId& ruleId, const AcDbObjectId& linetypeId,
                                                          AcDbDatabase* db) {
  tagDocData* data = record(db);
  if (data == nullptr) return RvTc::kNoDrawingRecord;
  const AcDbObjectId oldRule = cacheLinkOf(data->ruleByLinetype, linetypeId);
  const AcDbObjectId oldLinetype = cacheLinkOf(data->linetypeByRule, ruleId);
  if (oldRule.isValid() && oldLinetype.isValid()) return RvTc::kBothLinked;
  // The partner an end leaves behind loses its link too.
  if (oldRule.isValid() && oldRule != ruleId) data->linetypeByRule.erase(oldRule);
  if (oldLinetype.isValid() && oldLinetype != linetypeId) data->ruleByLinetype.erase(oldLinetype);
  data->ruleByLinetype[linetypeId] = ruleId;
  data->linetypeByRule[ruleId] = linetypeId;
  return Acad::eOk;
}

int RvTcObDataCache::isLinetypeAssocWithRule(const AcDbObjectId& linetypeId, AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  return data != nullptr && data->ruleByLinetype.count(linetypeId) != 0 ? 1 : 0;
}

int RvTcObDataCache::isGraphOptimizeByAngle(AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  return data != nullptr ? data->options.bUseAngleMin : 0;
}

void RvTcObDataCache::setGraphOptimizeByAngle(AcDbDatabase* db, int use) {
  if (tagDocData* data = record(db)) data->options.bUseAngleMin = use;
}

double RvTcObDataCache::getValueGraphOptimizeByAngle(AcDbDatabase* db, bool inRadians) const {
  const tagDocData* data = record(db);
  if (data == nullptr) return 0.0;
  const double degrees = data->options.dAngleMin;
  return inRadians ? std::fmod(degrees / 180.0 * std::numbers::pi, 2.0 * std::numbers::pi) : degrees;
}

void RvTcObDataCache::setValueGraphOptimizeByAngle(AcDbDatabase* db, const double& angle, bool inRadians) {
  tagDocData* data = record(db);
  if (data == nullptr) return;
  data->options.dAngleMin = inRadians ? std::fmod(angle / std::numbers::pi * 180.0, 360.0) : angle;
}

int RvTcObDataCache::isGraphOptimizeByDistance(AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  return data != nullptr ? data->options.bUseDistMin : 0;
}

void RvTcObDataCache::setGraphOptimizeByDistance(AcDbDatabase* db, int use) {
  if (tagDocData* data = record(db)) data->options.bUseDistMin = use;
}

double RvTcObDataCache::getValueGraphOptimizeByDistance(AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  return data != nullptr ? data->options.dDistMin : 0.0;
}

void RvTcObDataCache::setValueGraphOptimizeByDistance(AcDbDatabase* db, const double& distance) {
  if (tagDocData* data = record(db)) data->options.dDistMin = distance;
}

void RvTcObDataCache::getOptionsPolylineParam(tagPolylineParamOptions& options) const {
  if (const tagDocData* data = record(cacheWorkingDatabase())) options = data->options;
}

void RvTcObDataCache::setOptionsPolylineParam(const tagPolylineParamOptions& options) {
  if (tagDocData* data = record(cacheWorkingDatabase())) data->options = options;
}

int RvTcObDataCache::getMaxElements(AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  return data != nullptr ? data->options.nCountSubObj : 0;
}

int RvTcObDataCache::isSwitchedLayout(AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  return data != nullptr ? data->switchedLayout : 0;
}

void RvTcObDataCache::setSwitchedLayout(AcDbDatabase* db, int switched) {
  if (tagDocData* data = record(db)) data->switchedLayout = switched;
}

AcGeVector3d RvTcObDataCache::lastViewDir(AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  return data != nullptr ? data->lastViewDir : AcGeVector3d::kZAxis;
}

void RvTcObDataCache::setLastViewDir(AcDbDatabase* db, const AcGeVector3d& direction) {
  if (tagDocData* data = record(db)) data->lastViewDir = direction;
}

void RvTcObDataCache::getRuleList(CStringArray& names, AcDbDatabase* db) const {
  names.RemoveAll();
  const tagDocData* data = record(db);
  if (data == nullptr) return;
  for (const auto& entry : data->rules) names.Add(entry.second->GetName());
}

int RvTcObDataCache::getRuleID(const CString& name, AcDbObjectId& ruleId, AcDbDatabase* db) const {
  const tagDocData* data = record(db);
  if (data == nullptr || name.IsEmpty()) return 0;
  for (const auto& entry : data->rules) {
    if (entry.second->GetName().CompareNoCase(name) != 0) continue;
    ruleId = entry.first;
    return 1;
  }
  return 0;
}
