// The report of opening a drawing and the modules' drawing-load steps (rvdbaudit.h).
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "DbImpl.h"
#include "dbproxy.h"
#include "rvdbaudit.h"
#include "rvtext.h"

namespace {
std::u16string reportNumber(size_t n) { return rv::fromUtf8(std::to_string(n)); }
}  // namespace

bool RvDbOpenReport::damaged() const {
  if (!findings.empty() || !remade.empty()) return true;
  for (const Proxies& p : proxies)
    if (p.reason != RvDbProxyReason::kUnknownClass && p.reason != RvDbProxyReason::kUnsupported) return true;
  return false;
}

void RvDbOpenReport::addProxy(const std::u16string& className, RvDbProxyReason reason, Acad::ErrorStatus status) {
  for (Proxies& p : proxies) {
    if (p.className != className || p.reason != reason || p.status != status) continue;
    ++p.count;
    return;
  }
  proxies.push_back({className, reason, status, 1});
}

std::vector<std::u16string> RvDbOpenReport::lines() const {
  std::vector<std::u16string> out;
  for (const Proxies& p : proxies) {
    std::u16string why = u"no loaded module defines the class";
    if (p.reason == RvDbProxyReason::kNewerVersion) why = u"of a newer version than the loaded class reads";
    if (p.reason == RvDbProxyReason::kUnsupported) why = u"the host does not read that form of the class";
    if (p.reason == RvDbProxyReason::kUnreadable)
      why = u"the class's reader refused the data (" + std::u16string(acadErrorStatusText(p.status)) + u")";
    out.push_back(u"proxy: " + reportNumber(p.count) + u" " + p.className + u" kept as " +
                  (p.count == 1 ? u"a proxy: " : u"proxies: ") + why);
  }
  for (const std::u16string& f : findings) out.push_back(u"audit: " + f);
  for (const std::u16string& r : remade) out.push_back(u"load: " + r);
  return out;
}

const RvDbOpenReport& rvdbOpenReport(const AcDbDatabase* db) {
  static const RvDbOpenReport kNothing;
  return db ? db->impl()->openReport : kNothing;
}

namespace {

std::u16string reportClassName(const AcDbObject* obj) {
  if (auto* p = AcDbProxyObject::cast(obj)) return p->classInfo().name;
  if (auto* p = AcDbProxyEntity::cast(obj)) return p->classInfo().name;
  return obj->isA()->name();
}

// An object's fields as a file holds them, with the objects it names left out: what a default object
// made again shares with the one the drawing holds.
std::string fieldsWithoutIds(AcDbObject* obj, AcDbDatabase* db) {
  AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  ++om->readers;
  const Acad::ErrorStatus es = obj->dwgOutFields(&out);
  --om->readers;
  if (es != Acad::eOk) return std::string();
  std::string bytes(reinterpret_cast<const char*>(out.data()), out.size());
  AcDbBinaryDwgFiler scan(out.data(), out.size(), AcDb::kFileFiler, nullptr);
  while (!scan.atEnd()) {
    const Adesk::UInt8 tag = scan.peekTag();
    const size_t at = scan.position();
    if (!scan.skipItem()) break;
    if (tag >= AcDbBinaryDwgFiler::kTagHardOwnership && tag <= AcDbBinaryDwgFiler::kTagSoftPointer)
      std::fill(bytes.begin() + std::ptrdiff_t(at + 1), bytes.begin() + std::ptrdiff_t(scan.position()), '\0');
  }
  return bytes;
}

bool isLiveObject(const AcDbStub& stub) { return stub.object && !AcDbObjectImpl::of(stub.object)->erased; }
}  // namespace

void rvdbLoadStepBegin(AcDbDatabase* db) {
  if (db) db->impl()->loadStepSeed = db->impl()->handseed.value();
}

void rvdbLoadStepEnd(AcDbDatabase* db, const ACHAR* moduleName) {
  if (!db) return;
  AcDbDatabaseImpl& m = *db->impl();
  const Adesk::UInt64 from = std::max(m.loadStepSeed, m.readSeed), to = m.handseed.value();
  if (m.readSeed == 0 || to <= from) return;
  std::map<std::u16string, std::vector<AcDbObject*>> made;
  for (auto it = m.stubs.lower_bound(from); it != m.stubs.end() && it->first < to; ++it)
    if (isLiveObject(*it->second)) made[reportClassName(it->second->object)].push_back(it->second->object);
  if (made.empty()) return;
  std::map<std::u16string, std::set<std::string>> stored;
  for (auto it = m.stubs.begin(); it != m.stubs.end() && it->first < m.readSeed; ++it) {
    if (!isLiveObject(*it->second)) continue;
    auto kind = made.find(reportClassName(it->second->object));
    if (kind != made.end()) stored[kind->first].insert(fieldsWithoutIds(it->second->object, db));
  }
  size_t total = 0;
  std::u16string classes;
  for (const auto& [name, objects] : made) {
    auto held = stored.find(name);
    if (held == stored.end()) continue;
    size_t n = 0;
    for (AcDbObject* obj : objects) n += held->second.count(fieldsWithoutIds(obj, db));
    if (n == 0) continue;
    total += n;
    classes += (classes.empty() ? u"" : u", ") + reportNumber(n) + u" " + name;
  }
  if (total == 0) return;
  // The module by its file's name, as it was loaded.
  std::u16string module = moduleName ? moduleName : u"a module";
  const size_t slash = module.find_last_of(u"/\\");
  if (slash != std::u16string::npos) module.erase(0, slash + 1);
  m.openReport.remade.push_back(module + u" made " + reportNumber(total) +
                                (total == 1 ? u" default object" : u" default objects") +
                                u" again that the drawing holds (" + classes + u"): the stored ones were not found");
}
