// The section style set: its code entries, the fixed entries of each kind, the lookup of surfaces by
// code, the embedding object that guards it, and the records of both.
#include "RvDbSectionStyleSet.h"

#include "RvDbStyleObject.h"
#include "RvScEmbedded.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStObjectCopies.h"
#include "rvstNames.h"
#include "rxboiler.h"

namespace {
// The versions of an entry that added the additional label style and the second surface.
constexpr Adesk::UInt32 kScCodeVersionAdditional = 2;
constexpr Adesk::UInt32 kScCodeVersionOtherSurface = 3;
// The version of the set that added the flag and the number.
constexpr Adesk::UInt32 kScStyleSetVersionFlag = 2;
constexpr int kScCodeIgnoreCase = 1;
}  // namespace

// ---- entry ----

RvRsSectionStyleSetCode::RvRsSectionStyleSetCode(AcDbObject* owner) : RvRsObject(owner) {}
RvRsSectionStyleSetCode::RvRsSectionStyleSetCode(const RvRsSectionStyleSetCode& other) = default;
RvRsSectionStyleSetCode::~RvRsSectionStyleSetCode() = default;
RvRsSectionStyleSetCode& RvRsSectionStyleSetCode::operator=(const RvRsSectionStyleSetCode& other) = default;

RvDbSectionStyleSet* RvRsSectionStyleSetCode::ownerStyleSet() const {
  return RvDbSectionStyleSet::cast(ownerDbObject());
}

CString RvRsSectionStyleSetCode::code() const {
  assertReadEnabled();
  return mFields.code;
}

CString RvRsSectionStyleSetCode::description() const {
  assertReadEnabled();
  return mFields.description;
}

void RvRsSectionStyleSetCode::setDescription(const CString& description) {
  assertWriteEnabled();
  mFields.description = description;
}

bool RvRsSectionStyleSetCode::visibility() const {
  assertReadEnabled();
  return mFields.visibility;
}

void RvRsSectionStyleSetCode::setVisibility(bool visible) {
  assertWriteEnabled();
  mFields.visibility = visible;
}

AcDbObjectId RvRsSectionStyleSetCode::objectStyleId() const {
  assertReadEnabled();
  return mFields.objectStyleId;
}

void RvRsSectionStyleSetCode::setObjectStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.objectStyleId = id;
}

AcDbObjectId RvRsSectionStyleSetCode::labelStyleId() const {
  assertReadEnabled();
  return mFields.labelStyleId;
}

void RvRsSectionStyleSetCode::setLabelStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.labelStyleId = id;
}

AcDbObjectId RvRsSectionStyleSetCode::labelStyleIdAdditional() const {
  assertReadEnabled();
  return mFields.labelStyleIdAdditional;
}

void RvRsSectionStyleSetCode::setLabelStyleIdAdditional(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.labelStyleIdAdditional = id;
}

CString RvRsSectionStyleSetCode::blackSurface() const {
  assertReadEnabled();
  return mFields.otherSurface;
}

void RvRsSectionStyleSetCode::setOtherSurface(const CString& name) {
  assertWriteEnabled();
  mFields.otherSurface = name;
}

Acad::ErrorStatus RvRsSectionStyleSetCode::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mFields.code);
  filer->writeString(mFields.description);
  filer->writeBool(mFields.visibility);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.objectStyleId));
  filer->writeHardPointerId(AcDbHardPointerId(mFields.labelStyleId));
  filer->writeHardPointerId(AcDbHardPointerId(mFields.labelStyleIdAdditional));
  filer->writeString(mFields.otherSurface);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionStyleSetCode::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version < 1) return filer->filerStatus();
  Fields read = mFields;
  AcRxClass* const style = RvDbStyleObject::desc();
  in.read(read.code).read(read.description).read(read.visibility).read(read.objectStyleId, style);
  in.read(read.labelStyleId, style);
  if (version >= kScCodeVersionAdditional) in.read(read.labelStyleIdAdditional, style);
  if (version >= kScCodeVersionOtherSurface) in.read(read.otherSurface);
  if (!in.ok()) return in.status();
  mFields = read;
  return Acad::eOk;
}

// ---- set ----

const ACHAR* const RvDbSectionStyleSet::kCodeDefault = u"<ПО УМОЛЧАНИЮ>";
const ACHAR* const RvDbSectionStyleSet::kCodeNoCodes = u"<БЕЗ КОДА>";

RVST_DEFINE_MEMBERS(RvDbSectionStyleSet, rvscClass(u"RvDbLabelSet", u"RVDBSECTIONSTYLESET", u"RvSection",
                                                   u"Стиль точек сечения", RvSc::kSeparatorShort))

RvDbSectionStyleSet::RvDbSectionStyleSet() {
  for (Kind* kind : {&mPoints, &mSurfaces, &mVolumes}) initKind(*kind);
}

void RvDbSectionStyleSet::initKind(Kind& kind) {
  kind.codeDefault.mFields.code = kCodeDefault;
  kind.codeNoCodes.mFields.code = kCodeNoCodes;
  giveOwner(kind);
}

RvDbSectionStyleSet::RvDbSectionStyleSet(const RvDbSectionStyleSet& other) : RvDbSectionStyleSet() { *this = other; }

RvDbSectionStyleSet::~RvDbSectionStyleSet() = default;

RvDbSectionStyleSet& RvDbSectionStyleSet::operator=(const RvDbSectionStyleSet& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbLabelSet::operator=(other);
  assignKind(mPoints, other.mPoints);
  assignKind(mSurfaces, other.mSurfaces);
  assignKind(mVolumes, other.mVolumes);
  mFlag = other.mFlag;
  mNumber = other.mNumber;
  return *this;
}

void RvDbSectionStyleSet::assignKind(Kind& to, const Kind& from) {
  to.codeDefault.mFields = from.codeDefault.mFields;
  to.codeNoCodes.mFields = from.codeNoCodes.mFields;
  Entries copies;
  for (const auto& entry : from.codes) copies.push_back(std::make_unique<RvRsSectionStyleSetCode>(*entry));
  to.codes = std::move(copies);
  giveOwner(to);
}

void RvDbSectionStyleSet::giveOwner(Kind& kind) {
  AcDbObject* owner = ownerDbObject();
  kind.codeDefault.setOwnerDbObject(owner);
  kind.codeNoCodes.setOwnerDbObject(owner);
  for (const auto& entry : kind.codes) entry->setOwnerDbObject(owner);
}

AcRxObject* RvDbSectionStyleSet::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbSectionStyleSet::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

// ---- embedding object ----

void RvDbSectionStyleSet::assertReadEnabled() const { rvscembed::assertRead(mOwner, *this); }

void RvDbSectionStyleSet::assertWriteEnabled(bool autoUndo, bool recordModified) {
  rvscembed::assertWrite(mOwner, *this, autoUndo, recordModified);
}

AcDbObject* RvDbSectionStyleSet::ownerDbObject() const {
  return mOwner != nullptr ? mOwner : const_cast<RvDbSectionStyleSet*>(this);
}

void RvDbSectionStyleSet::setOwnerDbObject(AcDbObject* owner) {
  mOwner = owner;
  for (Kind* kind : {&mPoints, &mSurfaces, &mVolumes}) giveOwner(*kind);
}

// ---- entries ----

void RvDbSectionStyleSet::pointRemoveAll() { Entries().swap(mPoints.codes); }
void RvDbSectionStyleSet::surfaceRemoveAll() { Entries().swap(mSurfaces.codes); }
void RvDbSectionStyleSet::volumeRemoveAll() { Entries().swap(mVolumes.codes); }

RvRsSectionStyleSetCode* RvDbSectionStyleSet::surfaceAt(const CString& code) const {
  assertReadEnabled();
  for (const auto& entry : mSurfaces.codes) {
    if (isStringEqual(entry->mFields.code, code, kScCodeIgnoreCase)) return entry.get();
  }
  return nullptr;
}

RvRsSectionStyleSetCode* RvDbSectionStyleSet::surfaceCodeNoCodes() const {
  assertReadEnabled();
  return const_cast<RvRsSectionStyleSetCode*>(&mSurfaces.codeNoCodes);
}

// ---- filing ----

Acad::ErrorStatus RvDbSectionStyleSet::writeKind(AcDbDwgFiler* filer, const Kind& kind) {
  kind.codeDefault.dwgOutFields(filer);
  kind.codeNoCodes.dwgOutFields(filer);
  filer->writeInt32(static_cast<Adesk::Int32>(kind.codes.size()));
  for (const auto& entry : kind.codes) entry->dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionStyleSet::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  for (const Kind* kind : {&mPoints, &mSurfaces, &mVolumes}) writeKind(filer, *kind);
  filer->writeBool(mFlag);
  filer->writeDouble(mNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSectionStyleSet::readKind(AcDbDwgFiler* filer, Kind& kind) const {
  rvscfile::Reader in(filer);
  in.nested(kind.codeDefault.dwgInFields(filer));
  if (in.ok()) in.nested(kind.codeNoCodes.dwgInFields(filer));
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kEmpty);
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    auto entry = std::make_unique<RvRsSectionStyleSetCode>();
    in.nested(entry->dwgInFields(filer));
    if (in.ok()) kind.codes.push_back(std::move(entry));
  }
  return in.status();
}

Acad::ErrorStatus RvDbSectionStyleSet::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbLabelSet::dwgInFields(filer); es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != 1 && version != kCurrentVersionNumber) {
    for (Kind* kind : {&mPoints, &mSurfaces, &mVolumes}) kind->codes.clear();
    return filer->filerStatus();
  }
  // Read beside the set's own, which stay when the record is refused.
  Kind read[3];
  const Kind* own[3] = {&mPoints, &mSurfaces, &mVolumes};
  for (int i = 0; i < 3; ++i) {
    read[i].codeDefault.mFields = own[i]->codeDefault.mFields;
    read[i].codeNoCodes.mFields = own[i]->codeNoCodes.mFields;
    if (const Acad::ErrorStatus es = readKind(filer, read[i]); es != Acad::eOk) return es;
  }
  bool flag = mFlag;
  double number = mNumber;
  if (version >= kScStyleSetVersionFlag) in.read(flag).finite(number);
  if (!in.ok()) return in.status();
  Kind* target[3] = {&mPoints, &mSurfaces, &mVolumes};
  for (int i = 0; i < 3; ++i) {
    target[i]->codeDefault.mFields = read[i].codeDefault.mFields;
    target[i]->codeNoCodes.mFields = read[i].codeNoCodes.mFields;
    target[i]->codes = std::move(read[i].codes);
    giveOwner(*target[i]);
  }
  mFlag = flag;
  mNumber = number;
  return Acad::eOk;
}
