// The report of opening a drawing and the modules' drawing-load steps (rvdbaudit.h).
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DbImpl.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbproxy.h"
#include "dbsymtb.h"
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
    if (p.reason == RvDbProxyReason::kNotReadToEnd) why = u"the class's reader read less or more than its record holds";
    if (p.reason == RvDbProxyReason::kUnreadable)
      why = u"the class's reader refused the data (" + std::u16string(acadErrorStatusText(p.status)) + u")";
    out.push_back(u"proxy: " + reportNumber(p.count) + u" " + p.className + u" kept as " +
                  (p.count == 1 ? u"a proxy: " : u"proxies: ") + why);
  }
  for (const std::u16string& f : findings) out.push_back(u"audit: " + f);
  for (const std::u16string& r : remade) out.push_back(u"load: " + r);
  for (const std::u16string& n : notes) out.push_back(u"note: " + n);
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

// The texts of an object's fields as a file holds them, in order.
std::vector<std::u16string> filedTexts(AcDbObject* obj, AcDbDatabase* db) {
  std::vector<std::u16string> texts;
  AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  ++om->readers;
  const Acad::ErrorStatus es = obj->dwgOutFields(&out);
  --om->readers;
  if (es != Acad::eOk) return texts;
  AcDbBinaryDwgFiler scan(out.data(), out.size(), AcDb::kFileFiler, nullptr);
  while (!scan.atEnd()) {
    if (scan.peekTag() != AcDbBinaryDwgFiler::kTagString) {
      if (!scan.skipItem()) break;
      continue;
    }
    ACHAR* text = nullptr;
    if (scan.readString(&text) != Acad::eOk) break;
    texts.push_back(text != nullptr ? text : u"");
    acutDelString(text);
  }
  return texts;
}

// The key of an entry of a dictionary; empty for an object that no dictionary holds.
std::u16string dictionaryKey(AcDbObject* obj) {
  AcDbStub* owner = obj->ownerId().stub();
  auto* dict = AcDbDictionary::cast(owner != nullptr ? owner->object : nullptr);
  if (dict == nullptr) return std::u16string();
  ACHAR* key = nullptr;
  ++AcDbObjectImpl::of(dict)->readers;
  const Acad::ErrorStatus es = dict->nameAt(obj->objectId(), key);
  --AcDbObjectImpl::of(dict)->readers;
  std::u16string found = es == Acad::eOk && key != nullptr ? key : u"";
  acutDelString(key);
  return found;
}

// A name and its copy with one code unit changed, as a damaged file gives it.
bool oneUnitApart(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  size_t differ = 0;
  for (size_t i = 0; i < a.size(); ++i) differ += a[i] != b[i] ? 1 : 0;
  return differ == 1;
}

// Whether a stored object is the one made again but for a damaged name: the same texts, one of them
// one code unit apart.
bool renamedCopy(const std::vector<std::u16string>& made, const std::vector<std::u16string>& stored) {
  if (made.size() != stored.size()) return false;
  size_t differ = 0;
  for (size_t i = 0; i < made.size(); ++i) {
    if (made[i] == stored[i]) continue;
    if (!oneUnitApart(made[i], stored[i])) return false;
    ++differ;
  }
  return differ == 1;
}

// Whether the owner holds beside a name of the object made (a text of its fields, its key) a text one
// code unit apart from it: the damaged key of the stored one beside the key made again.
bool damagedKeyBeside(const std::vector<std::u16string>& made, const std::vector<std::u16string>& owner) {
  for (const std::u16string& name : made) {
    if (name.empty() || std::find(owner.begin(), owner.end(), name) == owner.end()) continue;
    for (const std::u16string& text : owner)
      if (oneUnitApart(name, text)) return true;
  }
  return false;
}

bool isLiveObject(const AcDbStub& stub) { return stub.object && !AcDbObjectImpl::of(stub.object)->erased; }
}  // namespace

void rvdbReportFinding(AcDbDatabase* db, const std::u16string& what) {
  if (db != nullptr && db->impl()->readSeed != 0) db->impl()->openReport.findings.push_back(what);
}

void rvdbLoadStepBegin(AcDbDatabase* db) {
  if (db) db->impl()->loadStepSeed = db->impl()->handseed.value();
}

namespace {

Adesk::UInt64 ownerHandle(const AcDbObject* obj) { return obj->ownerId().handle().value(); }

// What the stored objects share with the objects a load step made: of each class made, the stored
// objects' fields (ids left out), and the stored objects by their owner and class.
struct StoredLikeMade {
  std::map<std::u16string, std::set<std::string>> fields;
  std::map<std::pair<Adesk::UInt64, std::u16string>, std::vector<AcDbObject*>> byOwner;
};

StoredLikeMade storedLike(AcDbDatabaseImpl& m, AcDbDatabase* db,
                          const std::map<std::u16string, std::vector<AcDbObject*>>& made) {
  StoredLikeMade stored;
  for (auto it = m.stubs.begin(); it != m.stubs.end() && it->first < m.readSeed; ++it) {
    if (!isLiveObject(*it->second)) continue;
    AcDbObject* obj = it->second->object;
    auto kind = made.find(reportClassName(obj));
    if (kind == made.end()) continue;
    stored.fields[kind->first].insert(fieldsWithoutIds(obj, db));
    stored.byOwner[{ownerHandle(obj), kind->first}].push_back(obj);
  }
  return stored;
}

}  // namespace

void rvdbLoadStepEnd(AcDbDatabase* db, const ACHAR* moduleName) {
  if (!db) return;
  AcDbDatabaseImpl& m = *db->impl();
  const Adesk::UInt64 from = std::max(m.loadStepSeed, m.readSeed), to = m.handseed.value();
  if (m.readSeed == 0 || to <= from) return;
  std::map<std::u16string, std::vector<AcDbObject*>> made;
  // Whether every object the step made lies in a stored owner: a step that makes a branch of its own
  // (a module's first time in the drawing) made no default again beside a damaged name.
  bool storedOwnersOnly = true;
  for (auto it = m.stubs.lower_bound(from); it != m.stubs.end() && it->first < to; ++it) {
    if (!isLiveObject(*it->second)) continue;
    made[reportClassName(it->second->object)].push_back(it->second->object);
    const Adesk::UInt64 owner = ownerHandle(it->second->object);
    storedOwnersOnly = storedOwnersOnly && owner != 0 && owner < m.readSeed;
  }
  if (made.empty()) return;
  const StoredLikeMade stored = storedLike(m, db, made);
  // A default made beside a stored object of its class, whose name or key is the new one's damaged:
  // the stored one was not found under it.
  const auto besideDamagedName = [&](const std::u16string& name, AcDbObject* obj) {
    if (!storedOwnersOnly) return false;
    const Adesk::UInt64 owner = ownerHandle(obj);
    const auto siblings = stored.byOwner.find({owner, name});
    if (siblings == stored.byOwner.end()) return false;
    const std::vector<std::u16string> texts = filedTexts(obj, db);
    std::vector<std::u16string> names = texts;
    names.push_back(dictionaryKey(obj));
    AcDbStub* ownerStub = obj->ownerId().stub();
    if (ownerStub != nullptr && ownerStub->object != nullptr &&
        damagedKeyBeside(names, filedTexts(ownerStub->object, db)))
      return true;
    return std::any_of(siblings->second.begin(), siblings->second.end(),
                       [&](AcDbObject* sibling) { return renamedCopy(texts, filedTexts(sibling, db)); });
  };
  // Made again: the same fields as a stored object of its class, or beside a stored one whose name
  // was damaged (their fields differ in the name, and in the times they were made).
  const auto madeAgain = [&](const std::u16string& name, AcDbObject* obj) {
    const auto held = stored.fields.find(name);
    if (held != stored.fields.end() && held->second.count(fieldsWithoutIds(obj, db)) > 0) return true;
    return besideDamagedName(name, obj);
  };
  size_t total = 0;
  std::u16string classes;
  for (const auto& entry : made) {
    // Named, not bound: clang 14 (the fuzz build) cannot capture a structured binding in a lambda.
    const std::u16string& name = entry.first;
    const auto& objects = entry.second;
    const size_t n =
        size_t(std::count_if(objects.begin(), objects.end(), [&](AcDbObject* obj) { return madeAgain(name, obj); }));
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

void rvdbNoteExternalReferences(AcDbDatabase& db, const ACHAR* fileName) {
  AcDbDatabaseImpl& impl = *db.impl();
  const AcDbStub* tableStub = impl.roots[AcDbDatabaseImpl::kBlockTable].stub();
  auto* table = tableStub ? AcDbBlockTable::cast(tableStub->object) : nullptr;
  if (!table) return;
  namespace fs = std::filesystem;
  fs::path folder = fileName && *fileName ? fs::path(rv::osPath(fileName)).parent_path() : fs::path();
  if (fileName && *fileName && folder.empty()) folder = ".";
  for (const AcDbObjectId& id : table->recordIds()) {
    auto* block = id.stub() && !id.isErased() ? AcDbBlockTableRecord::cast(id.stub()->object) : nullptr;
    if (!block) continue;
    AcDbObjectImpl* om = AcDbObjectImpl::of(block);
    ++om->readers;
    const bool xref = block->isFromExternalReference(), overlay = block->isFromOverlayReference();
    const ACHAR* pathText = nullptr;
    block->pathName(pathText);
    const std::u16string name = block->getName(), path = pathText ? pathText : u"";
    --om->readers;
    if (!xref) continue;
    // Where the file would be beside the drawing: the path as given from the drawing's folder, else its
    // file name alone there (a path of the machine that wrote it).
    std::u16string local = path;
    std::replace(local.begin(), local.end(), u'\\', u'/');
    std::error_code ec;
    fs::path beside;
    if (!folder.empty() && !local.empty()) {
      const fs::path given(rv::osPath(local));
      for (const fs::path& candidate : {given.is_relative() ? folder / given : fs::path(), folder / given.filename()})
        if (beside.empty() && !candidate.empty() && fs::is_regular_file(candidate, ec)) beside = candidate;
    }
    impl.openReport.notes.push_back(u"the external reference \"" + name + u"\"" + (overlay ? u" (an overlay)" : u"") +
                                    u" is kept, not drawn: its file \"" + path + u"\" is not loaded" +
                                    (folder.empty() ? u""
                                     : beside.empty()
                                         ? u" (it is not beside the drawing)"
                                         : u" (it is beside the drawing: " + rv::fromUtf8(beside.string()) + u")"));
  }
}
