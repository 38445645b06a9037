// The corridor code style set: its entries, naming and selection, the default entries, copies and filing.
#include "RvDbCorridorCodeStyleSet.h"

#include "RvCrRegistration.h"
#include "RvCrStyleManager.h"
#include "RvDbTreeNode.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStObjectCopies.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvstDrawingSettings.h"
#include "rvstNames.h"

const CString RvDbCorridorCodeStyleSet::kCodeDefault = u"<ПО УМОЛЧАНИЮ>";
const CString RvDbCorridorCodeStyleSet::kCodeNone = u"<БЕЗ КОДА>";

RVST_DEFINE_MEMBERS(RvDbCorridorCodeStyleSet, rvcrClass(u"RvDbLabelSet", u"RVDBCORRIDORCODESTYLESET",
                                                        rvcrRegistrationText(u"Набор стилей кодов")))

namespace rvcrcodeset {

// Names of the entries and styles the default set adds.
constexpr const ACHAR* kMarkedPoint = u"Помеченная точка";
constexpr const ACHAR* kLayoutLinks[] = {u"Компоновка", u"Компоновка - да", u"Компоновка - нет"};
// The greatest suffix number a new code is tried with.
constexpr int kMaxSuffix = 999999;

bool sameCode(const CString& a, const CString& b) { return isStringEqual(a, b, 1); }

// The entry of a node under the name; null when there is none.
AcDbObjectId childOf(const AcDbObjectPointer<RvDbTreeNode>& node, const CString& name) {
  AcDbObjectId id;
  return node->at(name, id) ? id : AcDbObjectId::kNull;
}

}  // namespace rvcrcodeset

using namespace rvcrcodeset;

RvDbCorridorCodeStyleSet::RvDbCorridorCodeStyleSet() {
  for (Kind& kind : mKinds) {
    kind.codeDefault = makeEntry(kCodeDefault);
    kind.codeNone = makeEntry(kCodeNone);
  }
}

RvDbCorridorCodeStyleSet::RvDbCorridorCodeStyleSet(const RvDbCorridorCodeStyleSet& other) : RvDbCorridorCodeStyleSet() {
  *this = other;
}

RvDbCorridorCodeStyleSet::~RvDbCorridorCodeStyleSet() = default;

RvDbCorridorCodeStyleSet::Entry RvDbCorridorCodeStyleSet::makeEntry(const CString& code) {
  Entry entry(new RvRsCorridorCodeStyle(ownerDbObject()));
  entry->setCode(code);
  entry->setOwnerStyleSet(this);
  return entry;
}

RvDbCorridorCodeStyleSet& RvDbCorridorCodeStyleSet::operator=(const RvDbCorridorCodeStyleSet& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  RvDbLabelSet::operator=(other);
  for (int k = 0; k < 3; ++k) {
    Kind& mine = mKinds[k];
    const Kind& theirs = other.mKinds[k];
    *mine.codeDefault = *theirs.codeDefault;
    *mine.codeNone = *theirs.codeNone;
    for (RvRsCorridorCodeStyle* entry : {mine.codeDefault.get(), mine.codeNone.get()}) {
      entry->setOwnerDbObject(ownerDbObject());
      entry->setOwnerStyleSet(this);
    }
    mine.entries.clear();
    for (const auto& entry : theirs.entries) {
      Entry copy(new RvRsCorridorCodeStyle(*entry));
      copy->setOwnerDbObject(ownerDbObject());
      copy->setOwnerStyleSet(this);
      mine.entries.push_back(std::move(copy));
    }
  }
  return *this;
}

AcDbObject* RvDbCorridorCodeStyleSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbCorridorCodeStyleSet*>(this);
}

void RvDbCorridorCodeStyleSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (Kind& kind : mKinds) {
    kind.codeDefault->setOwnerDbObject(ownerDbObject());
    kind.codeNone->setOwnerDbObject(ownerDbObject());
    for (auto& entry : kind.entries) entry->setOwnerDbObject(ownerDbObject());
  }
}

void RvDbCorridorCodeStyleSet::assertReadEnabled() const {
  if (mOwner != nullptr) {
    mOwner->assertReadEnabled();
  } else {
    AcDbObject::assertReadEnabled();
  }
}

void RvDbCorridorCodeStyleSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (mOwner != nullptr) {
    mOwner->assertWriteEnabled(autoUndo, recordModified);
  } else {
    AcDbObject::assertWriteEnabled(autoUndo, recordModified);
  }
}

// ---- the lists ----

int RvDbCorridorCodeStyleSet::count(KindIndex kind) const {
  assertReadEnabled();
  return static_cast<int>(mKinds[kind].entries.size());
}

RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::lookup(KindIndex kind, const CString& code) const {
  for (const auto& entry : mKinds[kind].entries)
    if (sameCode(entry->mCode, code)) return entry.get();
  return nullptr;
}

bool RvDbCorridorCodeStyleSet::contains(KindIndex kind, const CString& code) const {
  assertReadEnabled();
  return lookup(kind, code) != nullptr;
}

CString RvDbCorridorCodeStyleSet::next(KindIndex kind, const CString& code) const {
  assertReadEnabled();
  if (lookup(kind, code) == nullptr) return code;
  CString name;
  for (int n = 1; n <= kMaxSuffix; ++n) {
    name.Format(u"%s (%d)", static_cast<const ACHAR*>(code), n);
    if (lookup(kind, name) == nullptr) break;
  }
  return name;
}

RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::append(KindIndex kind, const CString& code) {
  assertWriteEnabled();
  const RvRsCorridorCodeStyle& standard = *mKinds[kind].codeDefault;
  Entry entry = makeEntry(next(kind, code));
  entry->mObjectStyleId = standard.mObjectStyleId;
  entry->mLabelStyleId = standard.mLabelStyleId;
  mKinds[kind].entries.push_back(std::move(entry));
  return mKinds[kind].entries.back().get();
}

bool RvDbCorridorCodeStyleSet::rename(KindIndex kind, int index, const CString& code) {
  assertWriteEnabled();
  RvRsCorridorCodeStyle* entry = at(kind, index);
  if (entry == nullptr) return false;
  if (entry->mCode == code) return false;
  // Only the letter case differs: reported done, the stored code kept.
  if (sameCode(entry->mCode, code)) return true;
  if (lookup(kind, code) != nullptr) return false;
  entry->mCode = code;
  return true;
}

RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::at(KindIndex kind, int index) const {
  assertReadEnabled();
  const auto& entries = mKinds[kind].entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
  return entries[static_cast<size_t>(index)].get();
}

RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::at(KindIndex kind, const CString& code) const {
  assertReadEnabled();
  return lookup(kind, code);
}

bool RvDbCorridorCodeStyleSet::removeAt(KindIndex kind, int index) {
  assertWriteEnabled();
  auto& entries = mKinds[kind].entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) return false;
  entries.erase(entries.begin() + index);
  return true;
}

bool RvDbCorridorCodeStyleSet::remove(KindIndex kind, const CString& code) {
  assertWriteEnabled();
  auto& entries = mKinds[kind].entries;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (sameCode((*it)->mCode, code)) {
      entries.erase(it);
      return true;
    }
  }
  return false;
}

void RvDbCorridorCodeStyleSet::removeAll(KindIndex kind) { mKinds[kind].entries.clear(); }

#define RVCR_CODE_LISTS(Plural, Single, kind)                                                                         \
  int RvDbCorridorCodeStyleSet::Plural##Count() const { return count(kind); }                                         \
  bool RvDbCorridorCodeStyleSet::Plural##Contains(const CString& code) const { return contains(kind, code); }         \
  CString RvDbCorridorCodeStyleSet::Plural##Next(const CString& code) const { return next(kind, code); }              \
  RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::Plural##Append(const CString& code) { return append(kind, code); } \
  bool RvDbCorridorCodeStyleSet::Plural##Rename(int index, const CString& code) { return rename(kind, index, code); } \
  RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::Single##At(int index) const { return at(kind, index); }            \
  RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::Single##At(const CString& code) const { return at(kind, code); }   \
  bool RvDbCorridorCodeStyleSet::Single##RemoveAt(int index) { return removeAt(kind, index); }                        \
  bool RvDbCorridorCodeStyleSet::Single##Remove(const CString& code) { return remove(kind, code); }                   \
  void RvDbCorridorCodeStyleSet::Plural##RemoveAll() { removeAll(kind); }                                             \
  RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::Single##CodeDefault() const {                                      \
    assertReadEnabled();                                                                                              \
    return mKinds[kind].codeDefault.get();                                                                            \
  }                                                                                                                   \
  RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::Single##CodeNoCodes() const {                                      \
    assertReadEnabled();                                                                                              \
    return mKinds[kind].codeNone.get();                                                                               \
  }

RVCR_CODE_LISTS(points, point, kPoints)
RVCR_CODE_LISTS(links, link, kLinks)
RVCR_CODE_LISTS(shapes, shape, kShapes)

// ---- selection ----

// With one code its entry is taken even when invisible; with several the first code whose entry is
// visible, else the entry of the last code (the element then is not drawn); with no entry found the
// default entry, and for an element without codes the no-code entry.
const RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::select(KindIndex kind, const AcArray<CString>& codes,
                                                              bool* builtIn) const {
  const int n = codes.length();
  const RvRsCorridorCodeStyle* found = nullptr;
  for (int i = 0; i < n; ++i) {
    found = lookup(kind, codes[i]);
    if (found != nullptr && (n < 2 || found->mVisibility)) break;
  }
  if (builtIn != nullptr) *builtIn = found == nullptr;
  if (found != nullptr) return found;
  return n == 0 ? mKinds[kind].codeNone.get() : mKinds[kind].codeDefault.get();
}

const RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::selectPoint(const AcArray<CString>& codes, bool* builtIn) const {
  return select(kPoints, codes, builtIn);
}
const RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::selectLink(const AcArray<CString>& codes, bool* builtIn) const {
  return select(kLinks, codes, builtIn);
}
const RvRsCorridorCodeStyle* RvDbCorridorCodeStyleSet::selectShape(const AcArray<CString>& codes, bool* builtIn) const {
  return select(kShapes, codes, builtIn);
}

// ---- defaults ----

void RvDbCorridorCodeStyleSet::createDefault() {
  assertWriteEnabled();
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document == nullptr || !rvstIsDrawingValid(document)) return;
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  const RvCrStyleManager manager;
  const RvCr::StyleType roots[] = {RvCr::kStyleObjectPoint, RvCr::kStyleObjectLink, RvCr::kStyleObjectShape};
  for (int k = 0; k < 3; ++k) {
    AcDbObjectPointer<RvDbTreeNode> node(manager.styleRoot(roots[k], database), AcDb::kForRead);
    if (node.openStatus() != Acad::eOk) continue;
    const AcDbObjectId standard = childOf(node, RvCrStyleManager::kStandardName);
    for (RvRsCorridorCodeStyle* entry : {mKinds[k].codeDefault.get(), mKinds[k].codeNone.get()}) {
      entry->mObjectStyleId = standard;
      entry->mLabelStyleId = AcDbObjectId::kNull;
    }
    if (k == kPoints) {
      pointsAppend(kMarkedPoint)->mObjectStyleId = childOf(node, kMarkedPoint);
    } else if (k == kLinks) {
      for (const ACHAR* name : kLayoutLinks) linksAppend(name)->mObjectStyleId = childOf(node, name);
    }
  }
}

// ---- copies and filing ----

AcRxObject* RvDbCorridorCodeStyleSet::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorCodeStyleSet::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

Acad::ErrorStatus RvDbCorridorCodeStyleSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  for (const Kind& kind : mKinds) {
    kind.codeDefault->dwgOutFields(filer);
    kind.codeNone->dwgOutFields(filer);
    filer->writeInt32(static_cast<Adesk::Int32>(kind.entries.size()));
    for (const auto& entry : kind.entries) entry->dwgOutFields(filer);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorCodeStyleSet::readKind(Kind& kind, AcDbDwgFiler* filer) {
  rvscfile::Reader in(filer);
  in.nested(kind.codeDefault->dwgInFields(filer));
  if (in.ok()) in.nested(kind.codeNone->dwgInFields(filer));
  Adesk::Int32 n = 0;
  in.count(n, rvscfile::NegativeCount::kEmpty);
  // Entries are added one by one: a count larger than the record fails at the first missing entry.
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    Entry entry = makeEntry(CString());
    in.nested(entry->dwgInFields(filer));
    if (in.ok()) kind.entries.push_back(std::move(entry));
  }
  return in.status();
}

Acad::ErrorStatus RvDbCorridorCodeStyleSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The entries are read into copies of the built-in entries and new lists first: a refused record
  // leaves the set as it was.
  const RvDbLabelSet keptBase(*this);
  const auto refuse = [&](Acad::ErrorStatus es) {
    RvDbLabelSet::operator=(keptBase);
    return es;
  };
  Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer);
  if (es != Acad::eOk) return refuse(es);
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return refuse(es);
  Kind read[3];
  for (int k = 0; k < 3; ++k) {
    read[k].codeDefault.reset(new RvRsCorridorCodeStyle(*mKinds[k].codeDefault));
    read[k].codeNone.reset(new RvRsCorridorCodeStyle(*mKinds[k].codeNone));
  }
  // An older record holds no entries: the built-in entries keep their values.
  if (version >= 1) {
    for (Kind& kind : read) {
      es = readKind(kind, filer);
      if (es != Acad::eOk) return refuse(es);
    }
  }
  for (int k = 0; k < 3; ++k) {
    Kind& mine = mKinds[k];
    *mine.codeDefault = *read[k].codeDefault;
    *mine.codeNone = *read[k].codeNone;
    mine.entries = std::move(read[k].entries);
  }
  setOwnerDbObject(mOwner);
  return filer->filerStatus();
}

#undef RVCR_CODE_LISTS
