#include "RvDbCorridorStyleSet.h"

#include "RvAgFiling.h"
#include "RvAgObjectsApp.h"
#include "RvAgRegistration.h"
#include "RvAgStyleManager.h"
#include "RvDbTreeNode.h"
#include "RvStObjectCopies.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbCorridorStyleSet, rvagClass(u"RvDbLabelSet", u"RVDBCORRIDORSTYLESET", u"Набор стилей коридора",
                                                    RvAg::kSeparatorTabsBlank))

namespace rvagcorridorset {
constexpr const char16_t* kDefaultCode = u"<ПО УМОЛЧАНИЮ>";
constexpr const char16_t* kNoCode = u"<БЕЗ КОДА>";
constexpr const char16_t* kStandardStyleName = u"Стандартный";
// The highest suffix tried for a free code; when every one is taken the last candidate is answered.
constexpr int kMaxCodeSuffix = 999999;

// The entry of the "Стандартный" style in the folder of the kind of the working drawing; null when the
// folder cannot be opened or has no such entry. Without the module's application (a set made by
// another program) the tree is looked up by a manager of its own.
AcDbObjectId standardStyle(RvAg::StyleType kind) {
  RvAgStyleManager ownManager;
  RvAgStyleManager* manager = rvagStyleManager() != nullptr ? rvagStyleManager() : &ownManager;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(manager->styleRoot(kind, db), AcDb::kForRead);
  AcDbObjectId id;
  if (folder.openStatus() != Acad::eOk || !folder->at(kStandardStyleName, id)) return AcDbObjectId::kNull;
  return id;
}
}  // namespace rvagcorridorset

RvDbCorridorStyleSet::RvDbCorridorStyleSet() : mPolylines(makeCodes()), mSurfaces(makeCodes()) {}

RvDbCorridorStyleSet::RvDbCorridorStyleSet(const RvDbCorridorStyleSet& other)
    : RvDbLabelSet(), mPolylines(makeCodes()), mSurfaces(makeCodes()) {
  *this = other;
}

RvDbCorridorStyleSet::~RvDbCorridorStyleSet() = default;

RvDbCorridorStyleSet::Codes RvDbCorridorStyleSet::makeCodes() const {
  Codes codes;
  codes.codeDefault = makeEntry(rvagcorridorset::kDefaultCode);
  codes.codeNoCodes = makeEntry(rvagcorridorset::kNoCode);
  return codes;
}

std::unique_ptr<RvRsCorridorStyleSetCode> RvDbCorridorStyleSet::makeEntry(const CString& code) const {
  auto* self = const_cast<RvDbCorridorStyleSet*>(this);
  return std::unique_ptr<Entry>(new Entry(ownerDbObject(), self, code));
}

RvDbCorridorStyleSet& RvDbCorridorStyleSet::operator=(const RvDbCorridorStyleSet& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbLabelSet::operator=(other);
  copyCodes(mPolylines, other.mPolylines);
  copyCodes(mSurfaces, other.mSurfaces);
  return *this;
}

// The entries take the source's values and keep this set and its owner.
void RvDbCorridorStyleSet::copyCodes(Codes& to, const Codes& from) const {
  auto copyEntry = [this](const Entry& source) {
    std::unique_ptr<Entry> entry = makeEntry(CString());
    entry->RvRsObject::operator=(source);
    entry->mCode = source.mCode;
    entry->mDescription = source.mDescription;
    entry->mVisibility = source.mVisibility;
    entry->mObjectStyleId = source.mObjectStyleId;
    entry->RvRsObject::setOwnerDbObject(ownerDbObject());
    return entry;
  };
  to.codeDefault = copyEntry(*from.codeDefault);
  to.codeNoCodes = copyEntry(*from.codeNoCodes);
  to.codes.clear();
  for (const auto& entry : from.codes) to.codes.push_back(copyEntry(*entry));
}

AcRxObject* RvDbCorridorStyleSet::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbCorridorStyleSet::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

void RvDbCorridorStyleSet::createDefault() {
  using rvagcorridorset::standardStyle;
  assertWriteEnabled();
  const AcDbObjectId polylineStyle = standardStyle(RvAg::kStyleCorridorPolyline);
  mPolylines.codeDefault->mObjectStyleId = polylineStyle;
  mPolylines.codeNoCodes->mObjectStyleId = polylineStyle;
  const AcDbObjectId surfaceStyle = standardStyle(RvAg::kStyleCorridorSurface);
  mSurfaces.codeDefault->mObjectStyleId = surfaceStyle;
  mSurfaces.codeNoCodes->mObjectStyleId = surfaceStyle;
}

// ---- owner ----

void RvDbCorridorStyleSet::assertReadEnabled() const {
  if (mOwner != nullptr) {
    mOwner->assertReadEnabled();
    return;
  }
  AcDbObject::assertReadEnabled();
}

void RvDbCorridorStyleSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  if (mOwner != nullptr) {
    mOwner->assertWriteEnabled(autoUndo, recordModified);
    return;
  }
  AcDbObject::assertWriteEnabled(autoUndo, recordModified);
}

AcDbObject* RvDbCorridorStyleSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbCorridorStyleSet*>(this);
}

void RvDbCorridorStyleSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (Codes* codes : {&mPolylines, &mSurfaces}) {
    codes->codeDefault->setOwnerDbObject(ownerDbObject());
    codes->codeNoCodes->setOwnerDbObject(ownerDbObject());
    for (const auto& entry : codes->codes) entry->setOwnerDbObject(ownerDbObject());
  }
}

// ---- shared list operations ----

RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::at(const Codes& codes, Adesk::Int32 index) const {
  assertReadEnabled();
  if (index < 0 || size_t(index) >= codes.codes.size()) return nullptr;
  return codes.codes[size_t(index)].get();
}

RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::find(const Codes& codes, const CString& code) const {
  assertReadEnabled();
  for (const auto& entry : codes.codes) {
    if (entry->mCode.CompareNoCase(code) == 0) return entry.get();
  }
  return nullptr;
}

CString RvDbCorridorStyleSet::nextCode(const Codes& codes, const CString& code) const {
  if (find(codes, code) == nullptr) return code;
  CString candidate;
  for (int j = 1; j <= rvagcorridorset::kMaxCodeSuffix; ++j) {
    candidate = code;
    candidate.AppendFormat(u" (%d)", j);
    if (find(codes, candidate) == nullptr) return candidate;
  }
  return candidate;
}

RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::append(Codes& codes, const CString& code) {
  assertWriteEnabled();
  std::unique_ptr<Entry> entry = makeEntry(nextCode(codes, code));
  entry->mObjectStyleId = codes.codeDefault->mObjectStyleId;
  codes.codes.push_back(std::move(entry));
  return codes.codes.back().get();
}

bool RvDbCorridorStyleSet::rename(Codes& codes, Adesk::Int32 index, const CString& code) {
  assertWriteEnabled();
  Entry* entry = at(codes, index);
  if (entry == nullptr || find(codes, code) != nullptr) return false;
  entry->mCode = code;
  return true;
}

bool RvDbCorridorStyleSet::removeAt(Codes& codes, Adesk::Int32 index) {
  assertWriteEnabled();
  if (index >= 0 && size_t(index) < codes.codes.size()) codes.codes.erase(codes.codes.begin() + index);
  return true;
}

bool RvDbCorridorStyleSet::remove(Codes& codes, const CString& code) {
  assertWriteEnabled();
  for (auto it = codes.codes.begin(); it != codes.codes.end(); ++it) {
    if ((*it)->mCode.CompareNoCase(code) != 0) continue;
    codes.codes.erase(it);
    return true;
  }
  return false;
}

// ---- strings ----

RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::polylineCodeDefault() const {
  assertReadEnabled();
  return mPolylines.codeDefault.get();
}
RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::polylineCodeNoCodes() const {
  assertReadEnabled();
  return mPolylines.codeNoCodes.get();
}
Adesk::Int32 RvDbCorridorStyleSet::polylineCount() const {
  assertReadEnabled();
  return Adesk::Int32(mPolylines.codes.size());
}
RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::polylineAt(Adesk::Int32 index) const { return at(mPolylines, index); }
RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::polylineAt(const CString& code) const { return find(mPolylines, code); }
bool RvDbCorridorStyleSet::polylineContains(const CString& code) const { return find(mPolylines, code) != nullptr; }
CString RvDbCorridorStyleSet::polylineNextCode(const CString& code) const { return nextCode(mPolylines, code); }
RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::polylineAppend(const CString& code) { return append(mPolylines, code); }
bool RvDbCorridorStyleSet::polylineRenameCode(Adesk::Int32 index, const CString& code) {
  return rename(mPolylines, index, code);
}
bool RvDbCorridorStyleSet::polylineRemoveAt(Adesk::Int32 index) { return removeAt(mPolylines, index); }
bool RvDbCorridorStyleSet::polylineRemove(const CString& code) { return remove(mPolylines, code); }
void RvDbCorridorStyleSet::polylineRemoveAll() { mPolylines.codes.clear(); }

// ---- surfaces ----

RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::surfaceCodeDefault() const {
  assertReadEnabled();
  return mSurfaces.codeDefault.get();
}
RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::surfaceCodeNoCodes() const {
  assertReadEnabled();
  return mSurfaces.codeNoCodes.get();
}
Adesk::Int32 RvDbCorridorStyleSet::surfaceCount() const {
  assertReadEnabled();
  return Adesk::Int32(mSurfaces.codes.size());
}
RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::surfaceAt(Adesk::Int32 index) const { return at(mSurfaces, index); }
RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::surfaceAt(const CString& code) const { return find(mSurfaces, code); }
bool RvDbCorridorStyleSet::surfaceContains(const CString& code) const { return find(mSurfaces, code) != nullptr; }
CString RvDbCorridorStyleSet::surfaceNextCode(const CString& code) const { return nextCode(mSurfaces, code); }
RvRsCorridorStyleSetCode* RvDbCorridorStyleSet::surfaceAppend(const CString& code) { return append(mSurfaces, code); }
bool RvDbCorridorStyleSet::surfaceRenameCode(Adesk::Int32 index, const CString& code) {
  return rename(mSurfaces, index, code);
}
bool RvDbCorridorStyleSet::surfaceRemoveAt(Adesk::Int32 index) { return removeAt(mSurfaces, index); }
bool RvDbCorridorStyleSet::surfaceRemove(const CString& code) { return remove(mSurfaces, code); }
void RvDbCorridorStyleSet::surfaceRemoveAll() { mSurfaces.codes.clear(); }

// ---- filing ----

Acad::ErrorStatus RvDbCorridorStyleSet::writeCodes(AcDbDwgFiler* filer, const Codes& codes) {
  RVAG_FILING_TRY(codes.codeDefault->dwgOutFields(filer));
  RVAG_FILING_TRY(codes.codeNoCodes->dwgOutFields(filer));
  RVAG_FILING_TRY(filer->writeInt32(Adesk::Int32(codes.codes.size())));
  for (const auto& entry : codes.codes) RVAG_FILING_TRY(entry->dwgOutFields(filer));
  return Acad::eOk;
}

// Reads one list's fixed and listed entries into fresh entries of this set.
Acad::ErrorStatus RvDbCorridorStyleSet::readCodes(AcDbDwgFiler* filer, Codes& codes) const {
  RVAG_FILING_TRY(codes.codeDefault->dwgInFields(filer));
  RVAG_FILING_TRY(codes.codeNoCodes->dwgInFields(filer));
  Adesk::Int32 count = 0;
  RVAG_FILING_TRY(rvagfile::readCount(filer, count));
  for (Adesk::Int32 i = 0; i < count; ++i) {
    std::unique_ptr<Entry> entry = makeEntry(CString());
    RVAG_FILING_TRY(entry->dwgInFields(filer));
    codes.codes.push_back(std::move(entry));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCorridorStyleSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  RVAG_FILING_TRY(RvDbLabelSet::dwgOutFields(filer));
  RVAG_FILING_TRY(filer->writeUInt32(kCurrentVersionNumber));
  RVAG_FILING_TRY(writeCodes(filer, mPolylines));
  RVAG_FILING_TRY(writeCodes(filer, mSurfaces));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbCorridorStyleSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  RVAG_FILING_TRY(RvDbLabelSet::dwgInFields(filer));
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  Codes polylines = makeCodes();
  Codes surfaces = makeCodes();
  if (version == 0) {
    // A set of the first release kept no entries: the lists are emptied, the fixed entries stay.
    mPolylines.codes.clear();
    mSurfaces.codes.clear();
    return filer->filerStatus();
  }
  RVAG_FILING_TRY(readCodes(filer, polylines));
  RVAG_FILING_TRY(readCodes(filer, surfaces));
  RVAG_FILING_TRY(filer->filerStatus());
  mPolylines = std::move(polylines);
  mSurfaces = std::move(surfaces);
  return Acad::eOk;
}
