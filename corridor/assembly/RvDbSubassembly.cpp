// The subassembly entity: registration, life cycle, kind, naming, parameters, codes, targets, points of
// the result and filing.
#include "RvDbSubassembly.h"

#include <limits>

#include "RvCrRegistration.h"
#include "RvCrArchiveDates.h"
#include "RvCrObjectManager.h"
#include "RvDbAssembly.h"
#include "RvDbRedSection.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorShape.h"
#include "RvRsParamValue.h"
#include "RvRsTarget.h"
#include "RvScFiling.h"
#include "RvScRegistration.h"
#include "RvStObjectCopies.h"
#include "afxarchive.h"
#include "dbfiler.h"
#include "rvcrExports.h"
#include "rvstNames.h"

namespace {

// Every proxy edit allowed.
constexpr int kSubassemblyProxyFlags = 3071;
// The first version that files the library item name.
constexpr Adesk::UInt32 kLibraryItemVersion = 2;
// The archive versions up to this one carry a value after the kind name that nothing reads.
constexpr Adesk::Int32 kArchiveSkippedValueVersion = 4;
// Code parameters: their keys begin with this text (letter case ignored).
constexpr const ACHAR* kCodesKeyPrefix = u"codes";

// Appends each code the list does not hold yet, letter case ignored.
void subAppendNewCodes(const AcArray<CString>& codes, AcArray<CString>& list) {
  for (const CString& code : codes) {
    bool held = false;
    for (const CString& other : list) {
      if (isStringEqual(code, other, 1)) {
        held = true;
        break;
      }
    }
    if (!held) list.append(code);
  }
}

bool subIsCodesKey(const CString& key) {
  const CString prefix(kCodesKeyPrefix);
  return key.GetLength() >= prefix.GetLength() && isStringEqual(key.Left(prefix.GetLength()), prefix, 1);
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbSubassembly,
                    rvcrClass(u"RvDbStyleEntity", u"RVDBSUBASSEMBLY",
                              rvscRegistrationText(u"RvCrObjects", u"Object of RvDbSubassembly", RvSc::kSeparatorLong),
                              kSubassemblyProxyFlags))

RvDbSubassembly::RvDbSubassembly() : mApplied(std::make_unique<RvRsAppliedSubassembly>(this)) { setName(CString()); }

RvDbSubassembly::RvDbSubassembly(const RvDbSubassembly& other) : RvDbStyleEntity() { *this = other; }

RvDbSubassembly& RvDbSubassembly::operator=(const RvDbSubassembly& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  setPropertiesFrom(&other);
  RvDbStyleEntity::operator=(other);
  RvDbStyleEntity::setName(other.name());
  mAssemblyId = other.mAssemblyId;
  mPosition = other.mPosition;
  mLink = other.mLink;
  mKindName = other.mKindName;
  mLibraryItemName = other.mLibraryItemName;
  mGripModified = other.mGripModified;
  mArchivedBase = other.mArchivedBase;
  auto applied = other.mApplied ? std::make_unique<RvRsAppliedSubassembly>(*other.mApplied)
                                : std::make_unique<RvRsAppliedSubassembly>();
  applied->setOwnerDbObject(this);
  mApplied = std::move(applied);
  return *this;
}

RvDbSubassembly::~RvDbSubassembly() = default;

AcRxObject* RvDbSubassembly::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbSubassembly::subGetClassID(CLSID* classId) const {
  if (classId == nullptr) return Acad::eInvalidInput;
  // {E93B9F28-C306-450A-AED8-A8C46207BBDC}
  *classId = CLSID{0xE93B9F28, 0xC306, 0x450A, {0xAE, 0xD8, 0xA8, 0xC4, 0x62, 0x07, 0xBB, 0xDC}};
  return Acad::eOk;
}

// ---- kind ----

void RvDbSubassembly::setSubassemblyBaseClassName(const CString& name) {
  assertWriteEnabled();
  mKindName = name;
  RvCrSubassembly* kind = rvcrSubassemblyBaseClass(name);
  mLibraryItemName = kind != nullptr ? kind->name() : name;
}

CString RvDbSubassembly::subassemblyBaseClassName() const {
  assertReadEnabled();
  return mKindName;
}

RvCrSubassembly* RvDbSubassembly::subassemblyBaseClass() const {
  assertReadEnabled();
  return rvcrSubassemblyBaseClass(mKindName);
}

CString RvDbSubassembly::libraryItemName() const {
  assertReadEnabled();
  return mLibraryItemName;
}

void RvDbSubassembly::setLibraryItemName(const CString& name) {
  assertWriteEnabled();
  mLibraryItemName = name;
}

// ---- attachment ----

AcDbObjectId RvDbSubassembly::idAssembly() const {
  assertReadEnabled();
  return mAssemblyId;
}

void RvDbSubassembly::setIdAssembly(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAssemblyId = id;
}

AcGePoint2d RvDbSubassembly::position() const {
  assertReadEnabled();
  return mPosition;
}

void RvDbSubassembly::setPosition(const AcGePoint2d& position) {
  assertWriteEnabled();
  mPosition = position;
}

RvDbSubassembly::BasePointLink RvDbSubassembly::basePointLink() const {
  assertReadEnabled();
  return mLink;
}

void RvDbSubassembly::setBasePointLink(const BasePointLink& link) {
  assertWriteEnabled();
  mLink = link;
}

RvRsAppliedSubassembly* RvDbSubassembly::appliedSubassembly() const { return mApplied.get(); }

bool RvDbSubassembly::isGripPointModified() const {
  assertReadEnabled();
  return mGripModified;
}

void RvDbSubassembly::setGripPointModified(bool modified) {
  assertWriteEnabled();
  mGripModified = modified;
}

Adesk::Int32 RvDbSubassembly::archivedBaseReference() const {
  assertReadEnabled();
  return mArchivedBase;
}

// ---- naming ----

void RvDbSubassembly::setName(const CString& name) {
  assertWriteEnabled();
  CString unique = name;
  if (!objectId().isNull() && rvcrObjectManager()->isSubassemblyExist(mAssemblyId, unique, 1)) return;
  RvDbStyleEntity::setName(unique);
}

// ---- parameters ----

void RvDbSubassembly::setInputParamValue(const RvRsParamValue& value) {
  assertWriteEnabled();
  mApplied->addParamChanged(const_cast<RvRsParamValue*>(&value), 1);
}

void RvDbSubassembly::setInputParamValue(RvRsParamValue* value, int copy) {
  assertWriteEnabled();
  mApplied->addParamChanged(value, copy);
}

void RvDbSubassembly::setGripPointsParamValue(const RvRsParamValue& value) {
  assertWriteEnabled();
  mApplied->addParamGripPoints(const_cast<RvRsParamValue*>(&value), 1);
}

void RvDbSubassembly::setGripPointsParamValue(RvRsParamValue* value, int copy) {
  assertWriteEnabled();
  mApplied->addParamGripPoints(value, copy);
}

void RvDbSubassembly::getInputParams(AcArray<RvCrParam>& params, bool flag) const {
  assertReadEnabled();
  params.setLogicalLength(0);
  RvCrSubassembly* kind = subassemblyBaseClass();
  if (kind == nullptr) return;
  kind->GetInputParameters(params, flag);
  for (RvCrParam& param : params) {
    if (const RvRsParamValue* stored = mApplied->changedParamByKey(param.key())) param.setParamValue(*stored);
  }
}

void RvDbSubassembly::getOutputParams(AcArray<RvCrParam>& params) const {
  assertReadEnabled();
  params.setLogicalLength(0);
  if (RvCrSubassembly* kind = subassemblyBaseClass()) kind->GetOutputParameters(*mApplied, params);
}

void RvDbSubassembly::getParamsGripPoints(AcArray<RvCrParam>& params) const {
  assertReadEnabled();
  params.setLogicalLength(0);
  RvCrSubassembly* kind = subassemblyBaseClass();
  if (kind == nullptr) return;
  kind->GetGripPontsParameters(params);
  for (RvCrParam& param : params) {
    if (const RvRsParamValue* stored = mApplied->gripPointParamByKey(param.key())) param.setParamValue(*stored);
  }
}

bool RvDbSubassembly::getInputParamByKey(const CString& key, RvCrParam& param) const {
  assertReadEnabled();
  RvCrSubassembly* kind = subassemblyBaseClass();
  if (kind == nullptr) return false;
  AcArray<RvCrParam> params;
  kind->GetInputParameters(params, false);
  for (const RvCrParam& definition : params) {
    if (definition.key() != key) continue;
    param = definition;
    if (const RvRsParamValue* stored = mApplied->changedParamByKey(key)) param.setParamValue(*stored);
    return true;
  }
  return false;
}

bool RvDbSubassembly::isParamExist(const CString& key) const {
  assertReadEnabled();
  RvCrSubassembly* kind = subassemblyBaseClass();
  if (kind == nullptr) return false;
  AcArray<RvCrParam> params;
  kind->GetInputParameters(params, false);
  for (const RvCrParam& definition : params) {
    if (isStringEqual(definition.key(), key, 1)) return true;
  }
  return false;
}

// ---- codes ----

void RvDbSubassembly::getCodes(AcArray<CString>& points, AcArray<CString>& links, AcArray<CString>& shapes,
                               int clear) const {
  assertReadEnabled();
  if (clear != 0) {
    points.setLogicalLength(0);
    links.setLogicalLength(0);
    shapes.setLogicalLength(0);
  }
  if (subassemblyBaseClass() == nullptr) return;
  for (const RvRsCorridorPoint* point : mApplied->points()) {
    AcArray<CString> codes;
    mApplied->getPointCodes(point->number(), codes);
    subAppendNewCodes(codes, points);
  }
  for (const RvRsCorridorLink* link : mApplied->links()) {
    AcArray<CString> codes;
    mApplied->getLinkCodes(link->number(), codes);
    subAppendNewCodes(codes, links);
  }
  for (const RvRsCorridorShape* shape : mApplied->shapes()) {
    AcArray<CString> codes;
    for (int i = 0; i < shape->codesCount(); ++i) codes.append(shape->codeAt(i));
    subAppendNewCodes(codes, shapes);
  }
}

void RvDbSubassembly::copyCodes(RvDbSubassembly* other) {
  assertWriteEnabled();
  if (other == nullptr) return;
  RvCrSubassembly* kind = subassemblyBaseClass();
  RvCrSubassembly* otherKind = other->subassemblyBaseClass();
  if (kind == nullptr || otherKind == nullptr || kind->baseClassName() != otherKind->baseClassName()) return;
  const RvRsAppliedSubassembly& from = *other->appliedSubassembly();
  for (int n = 0; n < mApplied->points().length(); ++n) {
    AcArray<CString> codes;
    from.getPointCodes(n, codes);
    mApplied->setPointCodes(n, codes);
  }
  for (int n = 0; n < mApplied->links().length(); ++n) {
    AcArray<CString> codes;
    from.getLinkCodes(n, codes);
    mApplied->setLinkCodes(n, codes);
  }
  RvRsAppliedSubassembly::ParamMap own, others;
  mApplied->getParamsChanged(own, 1, 0);
  for (const auto& entry : own) {
    if (subIsCodesKey(entry.first)) mApplied->removeParamChanged(entry.first);
  }
  from.getParamsChanged(others, 1, 0);
  for (const auto& entry : others) {
    if (subIsCodesKey(entry.first)) mApplied->addParamChanged(entry.second, 1);
  }
}

// ---- targets ----

void RvDbSubassembly::getTargets(AcArray<RvRsTarget*>& targets, AcDbObject* owner) const {
  assertReadEnabled();
  RvCrCalculatedState state(objectId(), RvCrCalculatedState::kModeAssembly);
  RvCrCalculatedState::ParamMap params;
  mApplied->getParamsChanged(params, 1, 0);
  // For a design section the values redefined at its station count over the subassembly's own.
  const RvDbRedSection* section = RvDbRedSection::desc() != nullptr ? RvDbRedSection::cast(owner) : nullptr;
  if (section != nullptr) {
    const RvRsAppliedSubassembly* here = section->appliedAssembly().appliedSubassembly(objectId());
    if (here != nullptr) here->getParamsChanged(params, 0, 1);
  }
  state.setInputParameters(params);
  if (RvCrSubassembly* kind = subassemblyBaseClass()) kind->GetTargets(targets, state);
  for (RvRsTarget* target : targets) {
    if (target == nullptr) continue;
    CString description;
    if (mApplied->getChangedTargetDescription(target->name(), description) != 0) target->setDescription(description);
    target->setSubassemblyId(objectId());
    target->setOwnerDbObject(owner);
  }
}

int RvDbSubassembly::hasDistanceToSurface() const {
  assertReadEnabled();
  RvCrSubassembly* kind = subassemblyBaseClass();
  if (kind == nullptr || !kind->hasDistanceToSurface()) return 0;
  // The targets made for the question are this function's.
  RvCrOwnedList<RvRsTarget> targets;
  getTargets(targets.items(), nullptr);
  for (const RvRsTarget* target : targets) {
    if (target != nullptr && target->type() == RvRsTarget::kSurfaceTarget) return 1;
  }
  return 0;
}

// ---- points of the result ----

RvRsCorridorPoint* RvDbSubassembly::pointByNumber(int number) const {
  assertReadEnabled();
  return mApplied->pointByNumber(number);
}

AcGePoint2d RvDbSubassembly::point2dByNumber(int number) const {
  assertReadEnabled();
  for (const RvRsCorridorPoint* point : mApplied->points()) {
    if (point->number() == number) return point->asPoint2d();
  }
  return mPosition;
}

int RvDbSubassembly::numberOfClosestPointTo(const AcGePoint2d& at) const {
  assertReadEnabled();
  double best = 1e20;
  int number = 0;
  for (const RvRsCorridorPoint* point : mApplied->points()) {
    const double distance = at.distanceTo(point->asPoint2d());
    if (distance < best) {
      best = distance;
      number = point->number();
    }
  }
  return number;
}

void RvDbSubassembly::getInformationOfClosestElementTo(const AcGePoint2d& point, RvCr::SubassemblyElementType& type,
                                                       CString& codes) const {
  assertReadEnabled();
  double distance = 0.0;
  mApplied->getInformationOfClosestElementTo(point, type, codes, distance);
}

// ---- filing ----

Acad::ErrorStatus RvDbSubassembly::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writeString(mKindName);
  filer->writeHardPointerId(mAssemblyId);
  filer->writePoint2d(mPosition);
  filer->writeInt32(mLink.offsetNumber);
  filer->writeHardPointerId(mLink.idBaseSubassembly);
  filer->writeInt32(mLink.pointNumber);
  filer->writePoint2d(mLink.shift);
  filer->writeString(name());
  filer->writeString(mLibraryItemName);
  if ((es = mApplied->dwgOutFields(filer)) != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbSubassembly::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvscfile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  CString kindName, readName, libraryItem;
  AcDbObjectId assembly;
  AcGePoint2d position;
  BasePointLink link;
  in.read(kindName).read(assembly, RvDbAssembly::desc()).measure(position).read(link.offsetNumber);
  in.read(link.idBaseSubassembly, RvDbSubassembly::desc());
  in.read(link.pointNumber).measure(link.shift).read(readName);
  if (version >= kLibraryItemVersion) in.read(libraryItem);
  if (!in.ok()) return in.status();
  auto applied = std::make_unique<RvRsAppliedSubassembly>(this);
  if ((es = applied->dwgInFields(filer)) != Acad::eOk) return es;
  mKindName = kindName;
  mAssemblyId = assembly;
  mPosition = position;
  mLink = link;
  // The name is kept as read: another subassembly of the drawing may bear it while the drawing loads.
  RvDbStyleEntity::setName(readName);
  RvCrSubassembly* kind = rvcrSubassemblyBaseClass(kindName);
  if (kind != nullptr && readName.IsEmpty()) setName(kind->name());
  mLibraryItemName = version >= kLibraryItemVersion ? libraryItem : name();
  mApplied = std::move(applied);
  mArchivedBase = 0;
  return Acad::eOk;
}

int RvDbSubassembly::serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    assertReadEnabled();
    const auto base = mLink.idBaseSubassembly.isNull()
                          ? mArchivedBase
                          : static_cast<Adesk::Int32>(static_cast<Adesk::UInt32>(mLink.idBaseSubassembly.asOldId()));
    archive << static_cast<Adesk::Int32>(kCurrentVersionNumber) << mKindName << mPosition.x << mPosition.y
            << mLink.offsetNumber << base << mLink.pointNumber << mLink.shift.x << mLink.shift.y;
    rvcrStoreArchiveDate(archive, creationDate(), RvCrDateOrder::kMonthDay);
    rvcrStoreArchiveDate(archive, modificationDate(), RvCrDateOrder::kMonthDay);
    archive << name() << description() << mLibraryItemName << createdName() << modifiedName();
    mApplied->serialize(archive);
    return 1;
  }
  assertWriteEnabled();
  Adesk::Int32 version = 0;
  archive >> version;
  if (version > static_cast<Adesk::Int32>(kCurrentVersionNumber)) return 0;
  CString kindName, readName, text, libraryItem, creator, modifier;
  AcGePoint2d position;
  BasePointLink link;
  Adesk::Int32 base = 0;
  archive >> kindName;
  if (version <= kArchiveSkippedValueVersion) {
    Adesk::Int32 skipped = 0;
    archive >> skipped;
  }
  archive >> position.x >> position.y >> link.offsetNumber >> base >> link.pointNumber >> link.shift.x >> link.shift.y;
  // Coordinates the drawing form could not hold are damage.
  for (double value : {position.x, position.y, link.shift.x, link.shift.y})
    if (!rvdbIsMeasure(value)) return 0;
  AcDbDate created, modified;
  if (!rvcrLoadArchiveDate(archive, created, RvCrDateOrder::kMonthDay) ||
      !rvcrLoadArchiveDate(archive, modified, RvCrDateOrder::kMonthDay))
    return 0;
  archive >> readName >> text >> libraryItem >> creator >> modifier;
  // The applied subassembly takes its part whole or not at all; its result is not part of the form.
  if (mApplied->serialize(archive) != 1) return 0;
  mKindName = kindName;
  mPosition = position;
  mLink = link;
  mArchivedBase = base;
  RvDbStyleEntity::setName(readName);
  setDescription(text);
  mLibraryItemName = libraryItem;
  setCreatorName(creator);
  setModifierName(modifier);
  setCreationDate(created);
  setModificationDate(modified);
  return 1;
}
