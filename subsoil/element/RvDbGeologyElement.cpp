#include "RvDbGeologyElement.h"

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbGeologySite.h"
#include "RvGoFiling.h"
#include "RvGoRegistration.h"
#include "dbobjptr.h"
#include "rvdbaudit.h"

RVST_DEFINE_MEMBERS(RvDbGeologyElement, rvgoClass(u"RvDbStyleEntity", u"RVDBGEOLOGYELEMENT", u"ИГЭ", true))

RvDbGeologyElement::RvDbGeologyElement() = default;

RvDbGeologyElement::RvDbGeologyElement(const RvDbGeologyElement& other)
    : RvDbStyleEntity(other),
      mSiteId(other.mSiteId),
      mGroundMain(other.mGroundMain),
      mGroundInclude(other.mGroundInclude),
      mGeoindex(other.mGeoindex),
      mConsistency(other.mConsistency),
      mColor(other.mColor) {}

RvDbGeologyElement::~RvDbGeologyElement() = default;

RvDbGeologyElement& RvDbGeologyElement::operator=(const RvDbGeologyElement& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleEntity::operator=(other);
  mSiteId = other.mSiteId;
  mGroundMain = other.mGroundMain;
  mGroundInclude = other.mGroundInclude;
  mGeoindex = other.mGeoindex;
  mConsistency = other.mConsistency;
  mColor = other.mColor;
  return *this;
}

CString RvDbGeologyElement::objectTypeName() const { return u"ИГЭ"; }

AcDbObjectId RvDbGeologyElement::geologySiteId() const {
  assertReadEnabled();
  return mSiteId;
}
void RvDbGeologyElement::setGeologySiteId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mSiteId = id;
}
AcDbObjectId RvDbGeologyElement::groundMain() const {
  assertReadEnabled();
  return mGroundMain;
}
void RvDbGeologyElement::setGroundMain(const AcDbObjectId& id) {
  assertWriteEnabled();
  mGroundMain = id;
}
AcDbObjectId RvDbGeologyElement::groundInclude() const {
  assertReadEnabled();
  return mGroundInclude;
}
void RvDbGeologyElement::setGroundInclude(const AcDbObjectId& id) {
  assertWriteEnabled();
  mGroundInclude = id;
}
AcDbObjectId RvDbGeologyElement::geoindex() const {
  assertReadEnabled();
  return mGeoindex;
}
void RvDbGeologyElement::setGeoindex(const AcDbObjectId& id) {
  assertWriteEnabled();
  mGeoindex = id;
}

RvGo::ConsistencyType RvDbGeologyElement::consistency() const {
  assertReadEnabled();
  return static_cast<RvGo::ConsistencyType>(mConsistency);
}

void RvDbGeologyElement::setConsistency(RvGo::ConsistencyType consistency) {
  assertWriteEnabled();
  mConsistency = static_cast<Adesk::UInt8>(static_cast<unsigned>(consistency) & 0xFFu);
}

RvCmColor RvDbGeologyElement::color() const {
  assertReadEnabled();
  return mColor;
}
void RvDbGeologyElement::setColor(const RvCmColor& color) {
  assertWriteEnabled();
  mColor = color;
}

void RvDbGeologyElement::updateReferences() {
  assertReadEnabled();
  AcDbObjectPointer<RvDbGeologySite> site(mSiteId, AcDb::kForWrite);
  if (site.openStatus() == Acad::eOk) site->elementAppend(objectId());
}

Acad::ErrorStatus RvDbGeologyElement::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleEntity::subErase(erasing);
  if (es != Acad::eOk || isUndoing()) return es;
  // The site erasing its elements is open already and goes away with them.
  if (isParentForEraseSet() && idParenForErase() == mSiteId) {
    if (!erasing) return Acad::eOk;
    auto* site = RvDbGeologySite::cast(parenForErase());
    if (site == nullptr) return Acad::eOk;
    for (const AcDbObjectId& boreholeId : site->boreholeObjectIdArray()) {
      AcDbObjectPointer<RvDbGeologyBorehole> borehole(boreholeId, AcDb::kForWrite);
      if (borehole.openStatus() == Acad::eOk) borehole->elementRemove(objectId());
    }
    return Acad::eOk;
  }
  AcDbObjectPointer<RvDbGeologySite> site(mSiteId, AcDb::kForWrite);
  if (site.openStatus() != Acad::eOk) return Acad::eOk;
  if (!erasing) {
    site->elementAppend(objectId());
    return Acad::eOk;
  }
  site->elementRemove(objectId());
  for (const AcDbObjectId& boreholeId : site->boreholeObjectIdArray()) {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(boreholeId, AcDb::kForWrite);
    if (borehole.openStatus() == Acad::eOk) borehole->elementRemove(objectId());
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyElement::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mSiteId));
  filer->writeHardPointerId(AcDbHardPointerId(mGroundMain));
  filer->writeHardPointerId(AcDbHardPointerId(mGroundInclude));
  filer->writeHardPointerId(AcDbHardPointerId(mGeoindex));
  filer->writeHardPointerId(AcDbHardPointerId(styleId()));
  filer->writeInt8(static_cast<Adesk::Int8>(mConsistency));
  mColor.dwgOut(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyElement::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = RvDbStyleEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) != Acad::eOk) return es;
  if (version == 0) return filer->filerStatus();
  AcDbObjectId site = mSiteId, main = mGroundMain, include = mGroundInclude, index = mGeoindex, styleCopy;
  Adesk::Int8 consistency = static_cast<Adesk::Int8>(mConsistency);
  RvCmColor color = mColor;
  in.read(site, RvDbGeologySite::desc())
      .read(main, RvDbGeologyClassGround::desc())
      .read(include, RvDbGeologyClassGround::desc())
      .read(index, RvDbGeologyClassGeoindex::desc())
      .read(styleCopy, RvDbGeologyElementStyle::desc())  // a copy of the base's style, not kept
      .read(consistency);
  rvgofile::color(in, color);
  if (!in.ok()) return in.status();
  // One of the seven consistencies or none (-1, the byte 255): another is damage, set to none and said.
  Adesk::Int32 kind = consistency;
  if (!rvdbMendInteger(filer, u"the consistency", kind, RvGo::kConsistencyNone, RvGo::kConsistencyFluid,
                       RvGo::kConsistencyNone, u"none"))
    return Acad::eDwgObjectImproperlyRead;
  consistency = static_cast<Adesk::Int8>(kind);
  mSiteId = site;
  mGroundMain = main;
  mGroundInclude = include;
  mGeoindex = index;
  mConsistency = static_cast<Adesk::UInt8>(consistency);
  mColor = color;
  return filer->filerStatus();
}
