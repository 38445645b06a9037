// The audit of a drawing just read and the report of opening it (rvdbaudit.h).
//
// The audit learns what each object names by filing it out: every id item with the kind it is filed
// as (hard or soft, ownership or pointer). From that it checks, in this order:
//   owners      an object's owner exists and may own it (a record its own table, an entity a block or
//               another entity) and holds it as owned; when another object holds it as owned and may
//               own it, that object becomes its owner, otherwise a missing or impossible owner is set
//               to none and the object is kept; one that names no owner but is held takes its holder
//               as owner (the writers file it so: rvdbAdoptHeldOwners), reported; so does one that names
//               none and is held as owned by one proxy of an outside DXF file (an owner code, 350 to 369,
//               of its groups), as another writer's dictionary with a default holds its placeholder
//   holders     an object held as owned by another than its owner (a root by anything)
//   references  a reference to a handle the drawing does not hold, to an object of another kind than
//               its field keeps (as the object's reader noted: AcDbDwgFiler::readHardPointerIdOfKind),
//               to a user of the object that does not name it (readHardPointerIdOfUser),
//               or a pointer to a symbol table (which only its records name, as their owner); these
//               and the wrong holders' references are set to null by filing the object out and in
//               again with those ids null (an object whose reader refuses that is left as it was)
//   records     an entity's layer and line type (which an entity of a block always has), and the
//               header's current records, name records of their kind; others are set to layer "0", the
//               line type "ByLayer" or the table's first record
//   reached     every object is reached from the roots (the symbol tables and the named-object
//               dictionary, and objects added free: without an owner, held by nothing) through what
//               holds it as owned; one that is not is kept and reported
//   measures    reals beyond any measure of a drawing (kRvDbMaxMeasure) that readers took: reported,
//               kept (a real that is no number its reader was refused already, and the object is a proxy)
//   mended      values outside their sets that readers set to their defaults (an entity's line weight):
//               reported
// Proxies are checked, never changed: their data goes back to the file as it came.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <span>
#include <unordered_map>
#include <string>

#include "DbDxf.h"
#include "DbIdFilers.h"
#include "DbImpl.h"
#include "dbdict.h"
#include "dbpl.h"
#include "dbproxy.h"
#include "dbsymtb.h"
#include "dbtable.h"
#include "rvdbaudit.h"
#include "rvtext.h"

namespace {

using Tag = AcDbBinaryDwgFiler::Tag;

std::u16string hexHandle(Adesk::UInt64 handle) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string text;
  do {
    text.insert(text.begin(), kDigits[handle & 0xFu]);
    handle >>= 4;
  } while (handle != 0);
  return text;
}

const AcDbProxyClassInfo* auditProxyInfo(const AcDbObject* obj) {
  if (auto* p = AcDbProxyObject::cast(obj)) return &p->classInfo();
  if (auto* p = AcDbProxyEntity::cast(obj)) return &p->classInfo();
  return nullptr;
}

std::u16string auditClassName(const AcDbObject* obj) {
  if (const AcDbProxyClassInfo* info = auditProxyInfo(obj)) return info->name;
  return obj->isA()->name();
}

// The object an entry stands for; null for none, or one the drawing does not hold.
AcDbObject* objectOf(const AcDbStub* stub) { return stub ? stub->object : nullptr; }

// "object 2F (RvDbTreeNode)"
std::u16string objectText(const AcDbStub* stub) {
  std::u16string text = u"object " + hexHandle(stub->handle.value());
  if (const AcDbObject* obj = objectOf(stub)) text += u" (" + auditClassName(obj) + u")";
  return text;
}

using FiledRef = rvdb::FiledId;

// The handles a proxy kept with its DXF groups holds as owned (groups 350 and 360: a dictionary's
// entries, a layout's, an object's extension dictionary), which its groups keep as text.
std::vector<AcDbHandle> dxfOwnedHandles(const AcDbObject* obj) {
  std::vector<AcDbHandle> handles;
  const auto* po = AcDbProxyObject::cast(obj);
  const auto* pe = po ? nullptr : AcDbProxyEntity::cast(obj);
  if (!po && !pe) return handles;
  for (const rvdb::DxfKeptGroup& g : rvdb::dxfKeptGroups(po ? po->dxfGroups() : pe->dxfGroups()))
    if ((g.code == 350 || g.code == 360) && !g.text.empty() &&
        g.text.find_first_not_of(u"0123456789ABCDEFabcdef") == std::u16string::npos)
      handles.emplace_back(g.text.c_str());
  return handles;
}

}  // namespace

// The classes of the drawing's most numerous entities, whose readers read no ids beyond those of every
// object and entity, and the block, whose reader reads its entities (a null one dropped, as a null id
// is no id read): each id kept as read, in the order and with the kind read, and filed so.
bool rvdbKeepsIdsAsRead(const AcRxClass* c) {
  return c == AcDbLine::desc() || c == AcDbArc::desc() || c == AcDbCircle::desc() || c == AcDbPolyline::desc() ||
         c == AcDbBlockTableRecord::desc();
}

namespace {

// One object of the drawing as the audit sees it.
struct Audited {
  AcDbStub* stub = nullptr;
  AcDbObject* object = nullptr;
  bool proxy = false;
  bool root = false;
  // What it files, its own owner apart: refsCount items of the audit's store from refsAt.
  size_t refsAt = 0;
  size_t refsCount = 0;
  bool refsRead = false;  // the items are those of the ids read (AcDbDatabaseImpl::idsRead)
};

// Files the object out (it is read-enabled for the call) as a file would hold it.
bool fileOutForAudit(AcDbObject* obj, AcDbDwgFiler& out) {
  AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
  ++om->readers;
  const Acad::ErrorStatus es = obj->dwgOutFields(&out);
  --om->readers;
  return es == Acad::eOk && out.filerStatus() == Acad::eOk;
}

// Reads the object's fields again (it is write-enabled for the call).
Acad::ErrorStatus fileInForAudit(AcDbObject* obj, const AcDbBinaryDwgFiler& bytes, AcDbDatabase* db) {
  AcDbObjectImpl* om = AcDbObjectImpl::of(obj);
  AcDbBinaryDwgFiler in(bytes.data(), bytes.size(), AcDb::kFileFiler, db);
  const bool wasWriter = om->writer;
  om->writer = true;
  Acad::ErrorStatus es = obj->dwgInFields(&in);
  if (es == Acad::eOk) es = in.filerStatus();
  om->writer = wasWriter;
  om->modified = false;
  return es;
}

// A file filer that notes the ids an object writes, with the kind each is filed as, and keeps nothing
// else: what the audit learns of an object without the cost of its bytes. One serves every object.
class RefNoter final : public AcDbDwgFiler {
public:
  RefNoter(AcDbDatabase* db, std::vector<FiledRef>* into) : refs(into), mDb(db) {}
  // Where the ids noted go (appended).
  std::vector<FiledRef>* refs = nullptr;

  AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
  AcDbDatabase* database() const override { return mDb; }

  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override {
    return note(id, Tag::kTagHardOwnership);
  }
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override {
    return note(id, Tag::kTagSoftOwnership);
  }
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override { return note(id, Tag::kTagHardPointer); }
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override { return note(id, Tag::kTagSoftPointer); }

  // Every other item is let pass; nothing is read through this filer.
#define RV_AUDIT_PASS(Name, Type)                                               \
  Acad::ErrorStatus read##Name(Type*) override { return Acad::eNotApplicable; } \
  Acad::ErrorStatus write##Name(Type) override { return filerStatus(); }
  RV_AUDIT_PASS(Int64, Adesk::Int64)
  RV_AUDIT_PASS(Int32, Adesk::Int32)
  RV_AUDIT_PASS(Int16, Adesk::Int16)
  RV_AUDIT_PASS(Int8, Adesk::Int8)
  RV_AUDIT_PASS(UInt64, Adesk::UInt64)
  RV_AUDIT_PASS(UInt32, Adesk::UInt32)
  RV_AUDIT_PASS(UInt16, Adesk::UInt16)
  RV_AUDIT_PASS(UInt8, Adesk::UInt8)
  RV_AUDIT_PASS(Boolean, Adesk::Boolean)
  RV_AUDIT_PASS(Double, double)
#undef RV_AUDIT_PASS
#define RV_AUDIT_PASS_REF(Name, Type)                                           \
  Acad::ErrorStatus read##Name(Type*) override { return Acad::eNotApplicable; } \
  Acad::ErrorStatus write##Name(const Type&) override { return filerStatus(); }
  RV_AUDIT_PASS_REF(BChunk, ads_binary)
  RV_AUDIT_PASS_REF(AcDbHandle, AcDbHandle)
  RV_AUDIT_PASS_REF(Point2d, AcGePoint2d)
  RV_AUDIT_PASS_REF(Point3d, AcGePoint3d)
  RV_AUDIT_PASS_REF(Vector2d, AcGeVector2d)
  RV_AUDIT_PASS_REF(Vector3d, AcGeVector3d)
  RV_AUDIT_PASS_REF(Scale3d, AcGeScale3d)
#undef RV_AUDIT_PASS_REF
  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId*) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId*) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId*) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId*) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus readString(ACHAR**) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeString(const ACHAR*) override { return filerStatus(); }
  Acad::ErrorStatus readBool(bool*) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeBool(bool) override { return filerStatus(); }
  Acad::ErrorStatus readBytes(void*, Adesk::UIntPtr) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeBytes(const void*, Adesk::UIntPtr) override { return filerStatus(); }
  Acad::ErrorStatus readAddress(void**) override { return Acad::eNotApplicable; }
  Acad::ErrorStatus writeAddress(const void*) override { return filerStatus(); }

private:
  Acad::ErrorStatus note(const AcDbObjectId& id, Adesk::UInt8 tag) {
    if (filerStatus() != Acad::eOk) return filerStatus();
    if (!id.isNull()) refs->push_back({id.stub(), tag});
    return Acad::eOk;
  }
  AcDbDatabase* mDb;
};

class DrawingAudit {
public:
  DrawingAudit(AcDbDatabase& db, RvDbOpenReport& report) : mDb(db), mImpl(*db.impl()), mReport(report) {}

  void run() {
    collect();
    checkOwners();
    checkHolders();
    checkReferences();
    checkRecords();
    checkLayerColours();
    checkReached();
    checkMeasures();
    checkMended();
    checkNesting();
  }

private:
  using Hold = std::pair<const AcDbStub*, AcDbStub*>;  // an object held as owned, and its holder

  // The holders of one object.
  struct Holds {
    std::vector<Hold>::const_iterator from, to;
    std::vector<Hold>::const_iterator begin() const { return from; }
    std::vector<Hold>::const_iterator end() const { return to; }
    bool empty() const { return from == to; }
    bool has(const AcDbStub* holder) const {
      return std::any_of(from, to, [&](const Hold& h) { return h.second == holder; });
    }
  };

  void finding(std::u16string text) { mReport.findings.push_back(std::move(text)); }

  std::span<const FiledRef> refsOf(const Audited& a) const {
    return {(a.refsRead ? mImpl.idsRead.data() : mRefs.data()) + a.refsAt, a.refsCount};
  }

  // The holders of mObjects[i].
  Holds holdsAt(size_t i) const {
    return {mHolds.begin() + std::ptrdiff_t(mHoldsAt[i]), mHolds.begin() + std::ptrdiff_t(mHoldsAt[i + 1])};
  }

  // The object's place in mObjects (in handle order); mObjects.size() for none.
  size_t indexOf(const AcDbStub* stub) const {
    if (!objectOf(stub)) return mObjects.size();
    const Adesk::UInt64 h = stub->handle.value();
    if (h < mIndexByHandle.size()) {
      const size_t i = mIndexByHandle[size_t(h)];
      return i < mObjects.size() && mObjects[i].stub == stub ? i : mObjects.size();
    }
    auto it = std::lower_bound(mObjects.begin(), mObjects.end(), h,
                               [](const Audited& a, Adesk::UInt64 v) { return a.stub->handle.value() < v; });
    return it != mObjects.end() && it->stub == stub ? size_t(it - mObjects.begin()) : mObjects.size();
  }

  // Takes the ids the object's reader read as what it names, its own owner apart, when its owner is
  // the one read (the first id every object's reader reads, when there is one); false when it is not.
  bool takeRefsRead(Audited& a, const AcDbDatabaseImpl::IdsRead& read) const {
    const AcDbStub* owner = AcDbObjectImpl::of(a.object)->owner.stub();
    if (read.owner != owner) return false;
    const size_t skip = owner ? 1 : 0;
    if (owner) {
      const FiledRef* first = read.count != 0 ? &mImpl.idsRead[read.from] : nullptr;
      if (!first || first->tag != Tag::kTagSoftPointer || first->stub != owner) return false;
    }
    a.refsRead = true;
    a.refsAt = read.from + skip;
    a.refsCount = read.count - skip;
    return true;
  }

  // Notes what the object names in the store, its own owner apart (the first soft pointer of its base
  // fields, checked apart): the ids its reader read (`read`, when there are and they are what it
  // names), else what it files out. A proxy writes its data whole, ids within, so it is filed and
  // scanned.
  void noteRefs(Audited& a, const AcDbDatabaseImpl::IdsRead* read = nullptr) {
    if (read && takeRefsRead(a, *read)) return;
    const AcDbStub* owner = AcDbObjectImpl::of(a.object)->owner.stub();
    a.refsRead = false;
    a.refsAt = mRefs.size();
    mNoter.resetFilerStatus();
    if (a.proxy || !fileOutForAudit(a.object, mNoter)) {
      mRefs.resize(a.refsAt);
      AcDbBinaryDwgFiler out(AcDb::kFileFiler, &mDb);
      if (fileOutForAudit(a.object, out))
        out.forEachIdHandle([&](AcDbHandle h, Adesk::UInt8 tag) { mRefs.push_back({mImpl.stubFor(h, true), tag}); });
    }
    auto ownerRef = std::find_if(mRefs.begin() + std::ptrdiff_t(a.refsAt), mRefs.end(), [&](const FiledRef& r) {
      return owner && r.tag == Tag::kTagSoftPointer && r.stub == owner;
    });
    if (ownerRef != mRefs.end()) mRefs.erase(ownerRef);
    a.refsCount = mRefs.size() - a.refsAt;
  }

  void collect() {
    mRootHandles[0] = ~Adesk::UInt64(0);
    for (const AcDbObjectId& root : mImpl.roots) {
      if (!root.stub()) continue;
      mRootHandles[0] = std::min(mRootHandles[0], root.stub()->handle.value());
      mRootHandles[1] = std::max(mRootHandles[1], root.stub()->handle.value());
    }
    mObjects.reserve(mImpl.stubs.size());
    // The ids read are in the order of rising handles, as the objects are walked here: those of the
    // dense index first, then those beyond it.
    auto read = mImpl.idsReadOf.begin();
    const auto take = [&](AcDbStub* stub) {
      if (!stub || !stub->object) return;
      Audited a;
      a.stub = stub;
      a.object = stub->object;
      a.proxy = mProxyClass.of(stub->object, [](const AcDbObject* o) { return auditProxyInfo(o) != nullptr; });
      a.root = isRoot(stub);
      const Adesk::UInt64 handle = stub->handle.value();
      while (read != mImpl.idsReadOf.end() && read->object->handle.value() < handle) ++read;
      noteRefs(a, read != mImpl.idsReadOf.end() && read->object == stub ? &*read : nullptr);
      mObjects.push_back(a);
    };
    // By place, not by iterator: a reference to a handle no object has yet makes its stub, which may grow
    // the index under the walk (the stubs made so have no object and are passed over).
    for (size_t i = 0; i < mImpl.stubIndex.size(); ++i) take(mImpl.stubIndex[i]);
    for (auto it = mImpl.stubs.lower_bound(mImpl.stubIndex.size()); it != mImpl.stubs.end(); ++it) take(it->second);
    // The places of the objects of the low handles, which are nearly all (mImpl.stubIndex reaches as
    // far as the handles are dense).
    mIndexByHandle.assign(mImpl.stubIndex.size(), mObjects.size());
    for (size_t i = 0; i < mObjects.size(); ++i) {
      const Adesk::UInt64 h = mObjects[i].stub->handle.value();
      if (h < mIndexByHandle.size()) mIndexByHandle[size_t(h)] = i;
    }
    // The holders of each object, object by object: counted, then laid out in one pass.
    std::vector<size_t> held;
    for (const Audited& a : mObjects)
      for (const FiledRef& r : refsOf(a))
        if (r.owns()) held.push_back(indexOf(r.stub));
    mHoldsAt.assign(mObjects.size() + 1, 0);
    for (size_t i : held)
      if (i < mObjects.size()) ++mHoldsAt[i + 1];
    for (size_t i = 0; i < mObjects.size(); ++i) mHoldsAt[i + 1] += mHoldsAt[i];
    mHolds.resize(mHoldsAt.back());
    std::vector<size_t> next(mHoldsAt.begin(), mHoldsAt.end() - 1);
    size_t k = 0;
    for (const Audited& a : mObjects)
      for (const FiledRef& r : refsOf(a)) {
        if (!r.owns()) continue;
        const size_t i = held[k++];
        if (i < mObjects.size()) mHolds[next[i]++] = {r.stub, a.stub};
      }
  }

  // What the proxies of outside DXF files hold as owned, by the owner codes (350 to 369) of their groups,
  // each held object with its holders; gathered when first asked for, as few objects need it.
  void gatherProxyHolds() {
    mProxyHoldsGathered = true;
    for (const Audited& a : mObjects) {
      if (!a.proxy) continue;
      const auto* proxy = AcDbProxyObject::cast(a.object);
      if (!proxy) continue;
      for (const rvdb::DxfKeptGroup& g : rvdb::dxfKeptGroups(proxy->dxfGroups())) {
        if (g.code < 350 || g.code > 369) continue;
        const AcDbHandle handle(g.text.c_str());
        if (handle.isNull()) continue;
        if (AcDbStub* held = mImpl.stubFor(handle, false); held && held->object) mProxyHolds.emplace(held, a.stub);
      }
    }
  }

  // The one proxy of an outside file that holds the object as owned; null when none does or several do.
  AcDbStub* soleProxyHolder(const AcDbStub* stub) {
    if (!mProxyHoldsGathered) gatherProxyHolds();
    const auto [from, to] = mProxyHolds.equal_range(stub);
    if (from == to || std::next(from) != to) return nullptr;
    return from->second;
  }

  // The root table a record of this kind belongs in; -1 for an object that is no record.
  static int tableOfRecord(const AcDbObject* obj) {
    using R = AcDbDatabaseImpl;
    if (!obj->isKindOf(AcDbSymbolTableRecord::desc())) return -1;
    if (obj->isKindOf(AcDbBlockTableRecord::desc())) return R::kBlockTable;
    if (obj->isKindOf(AcDbLayerTableRecord::desc())) return R::kLayerTable;
    if (obj->isKindOf(AcDbLinetypeTableRecord::desc())) return R::kLinetypeTable;
    if (obj->isKindOf(AcDbTextStyleTableRecord::desc())) return R::kTextStyleTable;
    if (obj->isKindOf(AcDbDimStyleTableRecord::desc())) return R::kDimStyleTable;
    if (obj->isKindOf(AcDbViewportTableRecord::desc())) return R::kViewportTable;
    if (obj->isKindOf(AcDbViewTableRecord::desc())) return R::kViewTable;
    if (obj->isKindOf(AcDbUCSTableRecord::desc())) return R::kUCSTable;
    if (obj->isKindOf(AcDbRegAppTableRecord::desc())) return R::kRegAppTable;
    return -2;  // a record of no table of this drawing
  }

  // Whether `owner` may own `obj`: a record its own table, an entity a block or another entity, a
  // dictionary anything (an extension dictionary), any other object anything but a table or record.
  bool mayOwn(const AcDbObject* owner, const AcDbObject* obj) const {
    if (!owner) return false;
    if (mEntityClass.of(obj, [](const AcDbObject* o) { return o->isKindOf(AcDbEntity::desc()); }))
      return mOwnsEntitiesClass.of(owner, [](const AcDbObject* o) {
        return o->isKindOf(AcDbBlockTableRecord::desc()) || o->isKindOf(AcDbEntity::desc());
      });
    // A proxy object's class is not known here: whatever holds it may own it.
    if (AcDbProxyObject::cast(obj)) return true;
    const int table = tableOfRecord(obj);
    if (table != -1) return table >= 0 && owner->objectId() == mImpl.roots[table];
    if (obj->isKindOf(AcDbDictionary::desc())) return true;
    return !owner->isKindOf(AcDbSymbolTable::desc()) && !owner->isKindOf(AcDbSymbolTableRecord::desc());
  }

  void checkOwners() {
    for (size_t i = 0; i < mObjects.size(); ++i) {
      Audited& a = mObjects[i];
      AcDbObjectImpl* om = AcDbObjectImpl::of(a.object);
      AcDbStub* const owner = om->owner.stub();
      if (a.root) {
        if (!owner) continue;
        om->owner = AcDbObjectId::kNull;
        finding(objectText(a.stub) + u": a root of the drawing names the owner " + hexHandle(owner->handle.value()) +
                u"; set to none");
        continue;
      }
      const Holds holders = holdsAt(i);
      // An object added without an owner that nothing holds is free, as the database lets it be; one that
      // a proxy of an outside file alone holds, in its groups, is that proxy's.
      if (!owner && holders.empty()) {
        if (AcDbStub* holder = soleProxyHolder(a.stub)) {
          om->owner = AcDbObjectId(holder);
          finding(objectText(a.stub) + u" has no owner; owner set to " + objectText(holder) + u", which holds it");
        }
        continue;
      }
      AcDbObject* ownerObject = objectOf(owner);
      if (ownerObject && (holders.empty() || holders.has(owner)) && mayOwn(ownerObject, a.object)) continue;

      // Why the owner is wrong.
      std::u16string what;
      if (!owner) what = u"has no owner";
      else if (!ownerObject)
        what = u"names the owner " + hexHandle(owner->handle.value()) + u", which the drawing does not hold";
      else
        what = u"names the owner " + objectText(owner) +
               (mayOwn(ownerObject, a.object) ? u", which does not hold it" : u", which cannot own it");

      // The one object that holds it as owned and may own it becomes its owner.
      std::vector<AcDbStub*> able;
      for (const Hold& h : holders)
        if (mayOwn(objectOf(h.second), a.object)) able.push_back(h.second);
      if (able.size() == 1) {
        // The writers file every object with the owner that holds it (rvdbAdoptHeldOwners): a file
        // of one that names none was written otherwise.
        om->owner = AcDbObjectId(able.front());
        finding(objectText(a.stub) + u" " + what + u"; owner set to " + objectText(able.front()) + u", which holds it");
        continue;
      }
      if (ownerObject && mayOwn(ownerObject, a.object)) {
        finding(objectText(a.stub) + u" " + what + u"; kept");
        continue;
      }
      if (owner) om->owner = AcDbObjectId::kNull;
      finding(objectText(a.stub) + u" " + what + (owner ? u"; owner set to none, kept" : u"; kept"));
    }
  }

  // An object held as owned by another than its owner (a root by anything): that holder's reference
  // is set to null, as one to nothing is.
  void checkHolders() {
    for (size_t i = 0; i < mObjects.size(); ++i) {
      const Audited& a = mObjects[i];
      const AcDbStub* owner = AcDbObjectImpl::of(a.object)->owner.stub();
      if (!a.root && !owner) continue;
      for (const Hold& h : holdsAt(i))
        if (a.root || h.second != owner) mWrongHolds[h.second].insert(a.stub);
    }
  }

  // The roots' handles lie within mRootHandles (the first and last), which decides most objects at once.
  bool isRoot(const AcDbStub* stub) const { return rootAt(stub, AcDbDatabaseImpl::kRootCount); }
  bool isSymbolTable(const AcDbStub* stub) const { return rootAt(stub, AcDbDatabaseImpl::kNamedObjects); }
  bool rootAt(const AcDbStub* stub, int count) const {
    const Adesk::UInt64 h = stub->handle.value();
    if (h < mRootHandles[0] || h > mRootHandles[1]) return false;
    for (int i = 0; i < count; ++i)
      if (mImpl.roots[i].stub() == stub) return true;
    return false;
  }

  const AcDbDwgFiler::ReadNotes& readNotesOf(const AcDbStub* stub) const {
    static const AcDbDwgFiler::ReadNotes kNone;
    if (mImpl.readNotes.empty()) return kNone;
    auto it = mImpl.readNotes.find(stub->handle.value());
    return it == mImpl.readNotes.end() ? kNone : it->second;
  }

  // Whether the object files an id of `named` (a user of a style names its style).
  bool namesObject(const AcDbObject* object, const AcDbStub* named) const {
    const size_t i = indexOf(object->objectId().stub());
    if (i == mObjects.size()) return false;
    const std::span<const FiledRef> refs = refsOf(mObjects[i]);
    return std::any_of(refs.begin(), refs.end(), [&](const FiledRef& r) { return r.stub == named; });
  }

  // Whether a pointer read by kind names an object its field may keep.
  bool keepsPointer(const Audited& a, const AcDbDwgFiler::PointerKind& k, const AcDbObject* named) const {
    if (k.kind && !named->isKindOf(k.kind)) return false;
    return !k.namesBack || namesObject(named, a.stub);
  }

  // Whether checkReferences may find anything of the object: a reference to nothing or to a symbol
  // table, a pointer its reader noted, a holder that does not own what it holds. Most objects have
  // none, and are passed without the lists the findings need.
  bool mayBeWrong(const Audited& a) const {
    for (const FiledRef& r : refsOf(a))
      if (!objectOf(r.stub) || (!r.owns() && isSymbolTable(r.stub))) return true;
    if (!readNotesOf(a.stub).kinds.empty()) return true;
    return !mWrongHolds.empty() && mWrongHolds.count(a.stub) != 0;
  }

  void checkReferences() {
    for (Audited& a : mObjects) {
      if (!mayBeWrong(a)) continue;
      std::set<const AcDbStub*> gone;
      std::vector<std::u16string> whats;
      std::u16string nothing;
      for (const FiledRef& r : refsOf(a)) {
        if (objectOf(r.stub) || !gone.insert(r.stub).second) continue;
        nothing += (nothing.empty() ? u"" : u", ") + hexHandle(r.stub->handle.value());
      }
      if (!nothing.empty())
        whats.push_back(objectText(a.stub) + u" names " + nothing + u", which the drawing does not hold");
      // A symbol table is named by its records as their owner, by nothing else: a pointer to one is a
      // handle damaged into a small number, as a null id's few bits make one.
      for (const FiledRef& r : refsOf(a)) {
        if (r.owns() || !isSymbolTable(r.stub) || !gone.insert(r.stub).second) continue;
        whats.push_back(objectText(a.stub) + u" names the table " + objectText(r.stub) + u" where no field keeps one");
      }
      for (const AcDbDwgFiler::PointerKind& k : readNotesOf(a.stub).kinds) {
        const AcDbObject* named = objectOf(k.id.stub());
        if (!named || auditProxyInfo(named) || keepsPointer(a, k, named) || !gone.insert(k.id.stub()).second) continue;
        // Of its kind, it fails only by not naming the object (a user of a style).
        if (!k.kind || named->isKindOf(k.kind)) {
          whats.push_back(objectText(a.stub) + u" lists " + objectText(k.id.stub()) +
                          u" among its users, which does not name it");
          continue;
        }
        whats.push_back(objectText(a.stub) + u" names " + objectText(k.id.stub()) +
                        u" where it keeps objects of the class " + k.kind->name());
      }
      auto wrong = mWrongHolds.find(a.stub);
      if (wrong != mWrongHolds.end()) {
        for (const AcDbStub* held : wrong->second) {
          const AcDbStub* owner = AcDbObjectImpl::of(held->object)->owner.stub();
          const std::u16string whose = owner ? u"has the owner " + hexHandle(owner->handle.value())
                                             : std::u16string(u"is a root of the drawing");
          whats.push_back(objectText(a.stub) + u" holds " + objectText(held) + u" as owned, which " + whose);
          gone.insert(held);
        }
      }
      if (whats.empty()) continue;
      const char16_t* done = a.proxy                   ? u"; kept in its proxy"
                             : nullReferences(a, gone) ? u"; set to null"
                                                       : u"; its reader refuses null there, kept";
      for (const std::u16string& what : whats) finding(what + done);
    }
  }

  // Files the object out and in again with the references to `gone` null; false (the object as it was)
  // when its reader refuses that.
  bool nullReferences(Audited& a, const std::set<const AcDbStub*>& gone) {
    AcDbBinaryDwgFiler before(AcDb::kFileFiler, &mDb);
    const auto nullIfGone = [&gone](const AcDbObjectId& id) {
      return gone.count(id.stub()) ? AcDbObjectId::kNull : id;
    };
    rvdb::IdMappingFiler<AcDbBinaryDwgFiler> after(nullIfGone, AcDb::kFileFiler, &mDb);
    if (!fileOutForAudit(a.object, before) || !fileOutForAudit(a.object, after)) return false;
    if (fileInForAudit(a.object, after, &mDb) == Acad::eOk) {
      noteRefs(a);
      return true;
    }
    fileInForAudit(a.object, before, &mDb);
    return false;
  }

  // Whether an id names an object of one class, the last answer kept (the records named do not change
  // while they are checked).
  struct RecordTest {
    AcRxClass* cls;
    const AcDbStub* last = nullptr;
    bool lastIs = false;
    bool of(const AcDbObjectId& id) {
      if (!last || id.stub() != last) {
        last = id.stub();
        lastIs = recordOf(id, cls) != nullptr;
      }
      return lastIs;
    }
  };

  // A test of an object's class (`test` must answer by its class alone), the answers for the last few
  // classes kept: a drawing's objects are of a few classes, mixed.
  struct ClassTest {
    static constexpr size_t kKept = 8;
    const AcRxClass* classes[kKept] = {};
    bool answers[kKept] = {};
    size_t next = 0;  // the place the next class takes
    template <class Test>
    bool of(const AcDbObject* obj, Test test) {
      const AcRxClass* c = obj->isA();
      for (size_t i = 0; i < kKept; ++i)
        if (classes[i] == c) return answers[i];
      const bool answer = test(obj);
      classes[next] = c;
      answers[next] = answer;
      next = (next + 1) % kKept;
      return answer;
    }
  };

  // The object an id names when it is one of the class; null otherwise.
  static AcDbObject* recordOf(const AcDbObjectId& id, AcRxClass* cls) {
    AcDbObject* obj = objectOf(id.stub());
    return obj && obj->isKindOf(cls) ? obj : nullptr;
  }

  // The first record of a table, for a header variable that must name one.
  AcDbObjectId firstRecord(AcDbDatabaseImpl::Root root) const {
    AcDbObject* table = recordOf(mImpl.roots[root], AcDbSymbolTable::desc());
    if (!table) return AcDbObjectId::kNull;
    for (const AcDbObjectId& id : static_cast<AcDbSymbolTable*>(table)->recordIds())
      if (recordOf(id, AcDbSymbolTableRecord::desc())) return id;
    return AcDbObjectId::kNull;
  }

  void checkRecords() {
    AcDbHeaderVars& v = mImpl.vars;
    const struct {
      AcDbObjectId* id;
      AcRxClass* cls;
      AcDbObjectId fallback;
      const char16_t* name;
    } header[] = {
        {&v.clayer, AcDbLayerTableRecord::desc(), mImpl.layerZero, u"current layer"},
        {&v.celtype, AcDbLinetypeTableRecord::desc(), mImpl.byLayer, u"current line type"},
        {&v.textstyle, AcDbTextStyleTableRecord::desc(), firstRecord(AcDbDatabaseImpl::kTextStyleTable),
         u"current text style"},
        {&v.dimstyle, AcDbDimStyleTableRecord::desc(), firstRecord(AcDbDatabaseImpl::kDimStyleTable),
         u"current dimension style"},
    };
    for (const auto& h : header) {
      // With no record of the kind to take instead (its records kept as proxies), the variable stays.
      if (h.id->isNull() || recordOf(*h.id, h.cls) || h.fallback.isNull()) continue;
      finding(u"the " + std::u16string(h.name) + u" names " + hexHandle(h.id->handle().value()) +
              u", which is no record of its kind; set to " + hexHandle(h.fallback.handle().value()));
      *h.id = h.fallback;
    }
    // The current table style may be null, which means the drawing's "Standard" table style.
    const AcDbObject* tablestyle = v.tablestyle.isNull() ? nullptr : objectOf(v.tablestyle.stub());
    if (tablestyle && !auditProxyInfo(tablestyle) && !tablestyle->isKindOf(AcDbTableStyle::desc())) {
      finding(u"the current table style names " + objectText(v.tablestyle.stub()) +
              u", which is no table style; set to null (the \"Standard\" table style)");
      v.tablestyle = AcDbObjectId::kNull;
    }
    // The entities name a few records each many times: each kind's last answer is kept.
    RecordTest isBlock{AcDbBlockTableRecord::desc()}, isLayer{AcDbLayerTableRecord::desc()},
        isLinetype{AcDbLinetypeTableRecord::desc()};
    for (Audited& a : mObjects) {
      if (a.proxy || !mEntityClass.of(a.object, [](const AcDbObject* o) { return o->isKindOf(AcDbEntity::desc()); }))
        continue;
      auto* entity = static_cast<AcDbEntity*>(a.object);
      AcDbObjectImpl* om = AcDbObjectImpl::of(entity);
      ++om->readers;
      const AcDbObjectId layer = entity->layerId(), linetype = entity->linetypeId();
      const Adesk::UInt32 colour = entity->entityColor().color();
      --om->readers;
      // An entity of a block always has a layer and a line type: appending it gives them.
      const bool inBlock = isBlock.of(om->owner);
      const bool badLayer = layer.isNull() ? inBlock : !isLayer.of(layer);
      const bool badLinetype = linetype.isNull() ? inBlock : !isLinetype.of(linetype);
      const bool badColour = !rvcmIsColorValue(colour);
      if (!badLayer && !badLinetype && !badColour) continue;
      om->writer = true;
      if (badColour) {
        entity->setColor(AcCmColor());
        finding(objectText(a.stub) + u" has the colour " + colourText(colour) +
                u", which is no colour; set to \"ByLayer\"");
      }
      if (badLayer) {
        entity->setLayer(mImpl.layerZero);
        finding(objectText(a.stub) +
                (layer.isNull() ? u" has no layer" : u" is on " + objectText(layer.stub()) + u", which is no layer") +
                u"; set to layer \"0\"");
      }
      if (badLinetype) {
        entity->setLinetype(mImpl.byLayer);
        finding(objectText(a.stub) +
                (linetype.isNull()
                     ? u" has no line type"
                     : u" has the line type " + objectText(linetype.stub()) + u", which is no line type") +
                u"; set to \"ByLayer\"");
      }
      om->writer = false;
      om->modified = false;
    }
  }

  // A layer's colour that is no colour (of no method the host knows, or an index beyond 257) becomes white.
  void checkLayerColours() {
    for (Audited& a : mObjects) {
      if (a.proxy || !a.object->isKindOf(AcDbLayerTableRecord::desc())) continue;
      auto* layer = static_cast<AcDbLayerTableRecord*>(a.object);
      AcDbObjectImpl* om = AcDbObjectImpl::of(layer);
      ++om->readers;
      const Adesk::UInt32 colour = layer->entityColor().color();
      --om->readers;
      if (rvcmIsColorValue(colour)) continue;
      om->writer = true;
      AcCmColor white;
      white.setColorIndex(7);
      layer->setColor(white);
      om->writer = false;
      om->modified = false;
      finding(objectText(a.stub) + u" has the colour " + colourText(colour) +
              u", which is no colour; set to 7 (white)");
    }
  }

  static std::u16string colourText(Adesk::UInt32 colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(colour));
    return asciiText(text);
  }

  void checkReached() {
    std::vector<bool> reached(mObjects.size(), false);
    std::vector<size_t> todo;
    // The roots, and the objects added free (without an owner, held by nothing): what they own hangs
    // under them.
    for (size_t i = 0; i < mObjects.size(); ++i) {
      const Audited& a = mObjects[i];
      if (a.root || (AcDbObjectImpl::of(a.object)->owner.isNull() && holdsAt(i).empty())) todo.push_back(i);
    }
    while (!todo.empty()) {
      const size_t i = todo.back();
      todo.pop_back();
      if (reached[i]) continue;
      reached[i] = true;
      for (const FiledRef& r : refsOf(mObjects[i])) {
        // Only what takes the holder as its owner hangs under it.
        if (!r.owns() || !objectOf(r.stub) || AcDbObjectImpl::of(r.stub->object)->owner.stub() != mObjects[i].stub)
          continue;
        const size_t owned = indexOf(r.stub);
        if (owned < mObjects.size() && !reached[owned]) todo.push_back(owned);
      }
      // What a proxy's DXF groups hold as owned that takes it as its owner.
      if (!mObjects[i].proxy) continue;
      for (const AcDbHandle& h : dxfOwnedHandles(mObjects[i].object)) {
        AcDbStub* stub = mImpl.stubFor(h, false);
        if (!objectOf(stub) || AcDbObjectImpl::of(stub->object)->owner.stub() != mObjects[i].stub) continue;
        const size_t owned = indexOf(stub);
        if (owned < mObjects.size() && !reached[owned]) todo.push_back(owned);
      }
    }
    for (size_t i = 0; i < mObjects.size(); ++i)
      if (!reached[i]) finding(objectText(mObjects[i].stub) + u" is reached from no root of the drawing; kept");
  }

  // Reals beyond any measure that readers took (a coordinate of 4.9e21): reported, kept.
  void checkMeasures() {
    for (const Audited& a : mObjects) {
      const AcDbDwgFiler::ReadNotes& notes = readNotesOf(a.stub);
      if (notes.largeReals == 0) continue;
      char first[32];
      std::snprintf(first, sizeof first, "%.6g", notes.firstLargeReal);
      const std::u16string count = asciiText(std::to_string(notes.largeReals).c_str());
      finding(objectText(a.stub) + u" holds " + count + (notes.largeReals == 1 ? u" real" : u" reals") +
              u" beyond any measure of a drawing (the first " + asciiText(first) + u"); kept");
    }
  }

  // Values outside their sets that readers set to their defaults.
  void checkMended() {
    if (mImpl.mended.empty()) return;
    for (const Audited& a : mObjects) {
      auto it = mImpl.mended.find(a.stub->handle.value());
      if (it == mImpl.mended.end()) continue;
      for (const std::u16string& mended : it->second) finding(objectText(a.stub) + u" has " + mended);
    }
  }

  // Blocks that insert themselves, directly or through others (drawn once: the reference that comes
  // round to a block being drawn draws nothing), and references nested deeper than the host draws.
  void checkNesting() {
    // Each block's references, with the block each inserts.
    std::unordered_map<const AcDbStub*, std::vector<std::pair<const AcDbStub*, const AcDbStub*>>> inserts;
    std::vector<const AcDbStub*> blocks;
    for (const Audited& a : mObjects) {
      if (a.proxy || AcDbObjectImpl::of(a.object)->erased || !a.object->isKindOf(AcDbBlockTableRecord::desc()))
        continue;
      blocks.push_back(a.stub);
      for (const AcDbObjectId& id : static_cast<AcDbBlockTableRecord*>(a.object)->entityIds()) {
        auto* reference = AcDbBlockReference::cast(objectOf(id.stub()));
        if (!reference || AcDbObjectImpl::of(reference)->erased) continue;
        AcDbObjectImpl* om = AcDbObjectImpl::of(reference);
        ++om->readers;
        const AcDbObjectId block = reference->blockTableRecord();
        --om->readers;
        if (AcDbBlockTableRecord::cast(objectOf(block.stub()))) inserts[a.stub].emplace_back(id.stub(), block.stub());
      }
    }
    auto nameOf = [](const AcDbStub* block) {
      return std::u16string(static_cast<AcDbBlockTableRecord*>(block->object)->getName());
    };
    // Depth first from each block, without recursion (a chain of blocks may be 100 000 long): a block
    // inserted while on the path is a cycle; each block's nesting is the deepest of those it inserts.
    enum class Seen : unsigned char { kNot, kOnPath, kDone };
    std::unordered_map<const AcDbStub*, Seen> seen;
    std::unordered_map<const AcDbStub*, size_t> nesting;
    const std::vector<std::pair<const AcDbStub*, const AcDbStub*>> none;
    auto insertsOf = [&](const AcDbStub* block) -> const auto& {
      auto it = inserts.find(block);
      return it == inserts.end() ? none : it->second;
    };
    struct Step {
      const AcDbStub* block;
      size_t next;
    };
    std::vector<Step> path;
    const AcDbStub* deepest = nullptr;
    for (const AcDbStub* start : blocks) {
      if (seen[start] != Seen::kNot) continue;
      seen[start] = Seen::kOnPath;
      path.push_back({start, 0});
      while (!path.empty()) {
        const AcDbStub* block = path.back().block;
        const auto& refs = insertsOf(block);
        if (path.back().next < refs.size()) {
          const auto [reference, target] = refs[path.back().next++];
          Seen& state = seen[target];
          if (state == Seen::kOnPath) {
            finding(u"the block \"" + nameOf(target) + u"\" inserts itself" +
                    (target == block ? u"" : u" through \"" + nameOf(block) + u"\"") + u" (the reference " +
                    hexHandle(reference->handle.value()) +
                    u"); it is drawn once, the reference that comes round "
                    u"to it drawing nothing");
          } else if (state == Seen::kNot) {
            state = Seen::kOnPath;
            path.push_back({target, 0});
          }
          continue;
        }
        size_t depth = 0;
        for (const auto& [reference, target] : refs)
          if (seen[target] == Seen::kDone) depth = std::max(depth, nesting[target] + 1);
        nesting[block] = depth;
        seen[block] = Seen::kDone;
        const bool space = static_cast<AcDbBlockTableRecord*>(block->object)->isLayout();
        if (!space && (!deepest || depth > nesting[deepest])) deepest = block;
        path.pop_back();
      }
    }
    if (deepest && nesting[deepest] >= kRvDbMostNestedReferences)
      mReport.notes.push_back(u"the block \"" + nameOf(deepest) + u"\" holds references nested " +
                              asciiText(std::to_string(nesting[deepest]).c_str()) +
                              u" deep; the host draws references nested " +
                              asciiText(std::to_string(kRvDbMostNestedReferences).c_str()) + u" deep, no deeper");
  }

public:
  // The loader's filer of the object being read and where its reader's mends go (rvdbMendValue).
  static inline thread_local const AcDbDwgFiler* tMendFiler = nullptr;
  static inline thread_local std::vector<std::u16string>* tMended = nullptr;

private:
  static std::u16string asciiText(const char* text) { return std::u16string(text, text + std::strlen(text)); }

  AcDbDatabase& mDb;
  AcDbDatabaseImpl& mImpl;
  RvDbOpenReport& mReport;
  std::vector<Audited> mObjects;  // in handle order
  std::vector<FiledRef> mRefs;
  // Each object held as owned with what holds it, object by object in the order of mObjects: the
  // holders of mObjects[i] are mHolds[mHoldsAt[i]] to mHolds[mHoldsAt[i + 1]].
  std::vector<Hold> mHolds;
  std::vector<size_t> mHoldsAt;
  // The place in mObjects of the object of each low handle; mObjects.size() for none.
  std::vector<size_t> mIndexByHandle;
  // The objects each holder holds as owned without owning them.
  std::unordered_map<const AcDbStub*, std::set<const AcDbStub*>> mWrongHolds;
  // What the proxies of outside DXF files hold as owned (gatherProxyHolds).
  std::unordered_multimap<const AcDbStub*, AcDbStub*> mProxyHolds;
  bool mProxyHoldsGathered = false;
  RefNoter mNoter{&mDb, &mRefs};
  // Whether an object is an entity, and whether it may own entities, by its class (mayOwn).
  mutable ClassTest mEntityClass, mOwnsEntitiesClass;
  ClassTest mProxyClass;  // whether an object is a proxy
  Adesk::UInt64 mRootHandles[2] = {0, 0};
};

}  // namespace

void rvdbAuditLoaded(AcDbDatabase& db, RvDbOpenReport& report) { DrawingAudit(db, report).run(); }

bool rvdbHasObjectOpenForWrite(const AcDbDatabaseImpl& db) {
  return std::any_of(db.stubs.begin(), db.stubs.end(), [](const auto& entry) {
    return entry.second->object && AcDbObjectImpl::of(entry.second->object)->writer;
  });
}

void rvdbAdoptHeldOwners(AcDbDatabase& db) {
  AcDbDatabaseImpl& m = *db.impl();
  const auto isRoot = [&](const AcDbStub* stub) {
    return std::any_of(std::begin(m.roots), std::end(m.roots), [&](const AcDbObjectId& r) { return r.stub() == stub; });
  };
  const auto ownerless = [&](AcDbStub* stub) {
    return stub && stub->object && !AcDbObjectId(stub).isErased() && AcDbObjectImpl::of(stub->object)->owner.isNull() &&
           !isRoot(stub);
  };
  // Most drawings have no such object: nothing is filed out for them.
  if (std::none_of(m.stubs.begin(), m.stubs.end(), [&](const auto& entry) { return ownerless(entry.second); })) return;
  for (const auto& [handle, stub] : m.stubs) {
    AcDbObject* holder = stub->object;
    if (!holder || AcDbObjectId(stub).isErased()) continue;
    rvdb::IdCollector ids(&db, AcDb::kFileFiler);
    if (!fileOutForAudit(holder, ids)) continue;
    for (const AcDbObjectId& id : ids.owned) {
      AcDbStub* held = id.stub();
      if (held == stub || !ownerless(held)) continue;
      // Records belong to their tables, entities to blocks or other entities, as the audit has it.
      if (held->object->isKindOf(AcDbSymbolTableRecord::desc())) continue;
      if (held->object->isKindOf(AcDbEntity::desc()) && !holder->isKindOf(AcDbBlockTableRecord::desc()) &&
          !holder->isKindOf(AcDbEntity::desc()))
        continue;
      AcDbObjectImpl::of(held->object)->owner = AcDbObjectId(stub);
    }
  }
}

bool rvdbMendValue(AcDbDwgFiler* filer, std::u16string what) {
  if (filer == nullptr || filer != DrawingAudit::tMendFiler || DrawingAudit::tMended == nullptr) return false;
  DrawingAudit::tMended->push_back(std::move(what));
  return true;
}

bool rvdbMendInteger(AcDbDwgFiler* filer, const char16_t* what, Adesk::Int32& value, Adesk::Int32 first,
                     Adesk::Int32 last, Adesk::Int32 sound, const char16_t* soundName) {
  if (value >= first && value <= last) return true;
  const auto number = [](Adesk::Int32 n) { return rv::fromUtf8(std::to_string(n)); };
  if (!rvdbMendValue(filer, std::u16string(what) + u" " + number(value) + u", beyond " + number(first) + u" to " +
                                number(last) + u"; set to " + number(sound) + u" (" + soundName + u")"))
    return false;
  value = sound;
  return true;
}

void rvdbSetMendTarget(const AcDbDwgFiler* filer, std::vector<std::u16string>* mended) {
  DrawingAudit::tMendFiler = filer;
  DrawingAudit::tMended = mended;
}
