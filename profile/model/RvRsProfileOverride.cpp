#include "RvRsProfileOverride.h"

#include "RvDbObjectStyle.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStyle.h"
#include "RvPfViewStyleTree.h"
#include "dbmain.h"

RvRsProfileOverride::RvRsProfileOverride(AcDbObject* owner)
    : RvRsObject(owner), mLabelSet(std::make_unique<RvDbProfileLabelSet>()) {
  mLabelSet->setOwnerDbObject(owner);
}

RvRsProfileOverride::RvRsProfileOverride(const RvRsProfileOverride& other)
    : RvRsObject(other), mLabelSet(std::make_unique<RvDbProfileLabelSet>()) {
  *this = other;
}

RvRsProfileOverride::~RvRsProfileOverride() = default;

RvRsProfileOverride& RvRsProfileOverride::operator=(const RvRsProfileOverride& other) {
  if (this == &other) return *this;
  RvRsObject::operator=(other);
  mDrawProfile = other.mDrawProfile;
  mOverrideStyle = other.mOverrideStyle;
  mOverrideLabelSet = other.mOverrideLabelSet;
  mStyleId = other.mStyleId;
  *mLabelSet = *other.mLabelSet;
  mLabelSet->setOwnerDbObject(ownerDbObject());
  return *this;
}

void RvRsProfileOverride::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  mLabelSet->setOwnerDbObject(owner);
}

bool RvRsProfileOverride::drawProfile() const {
  assertReadEnabled();
  return mDrawProfile;
}

void RvRsProfileOverride::setDrawProfile(bool draw) {
  assertWriteEnabled();
  mDrawProfile = draw;
}

bool RvRsProfileOverride::overrideStyle() const {
  assertReadEnabled();
  return mOverrideStyle;
}

void RvRsProfileOverride::setOverrideStyle(bool override) {
  assertWriteEnabled();
  mOverrideStyle = override;
}

bool RvRsProfileOverride::overrideLabelSet() const {
  assertReadEnabled();
  return mOverrideLabelSet;
}

void RvRsProfileOverride::setOverrideLabelSet(bool override) {
  assertWriteEnabled();
  mOverrideLabelSet = override;
}

AcDbObjectId RvRsProfileOverride::styleId() const {
  assertReadEnabled();
  if (!mStyleId.isNull()) return mStyleId;
  const AcDbObject* owner = ownerDbObject();
  if (owner == nullptr) return AcDbObjectId::kNull;
  return rvpfview::standardProfileStyle(owner->database());
}

AcDbObjectId RvRsProfileOverride::storedStyleId() const {
  assertReadEnabled();
  return mStyleId;
}

void RvRsProfileOverride::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyleId = id;
}

RvDbObjectStyle* RvRsProfileOverride::style() const {
  assertReadEnabled();
  if (mStyleId.isNull()) return nullptr;
  RvDbObjectStyle* style = nullptr;
  if (acdbOpenObject(style, mStyleId, AcDb::kForRead) != Acad::eOk) return nullptr;
  return style;
}

RvDbProfileLabelSet& RvRsProfileOverride::labelSet() {
  assertReadEnabled();
  return *mLabelSet;
}

const RvDbProfileLabelSet& RvRsProfileOverride::labelSet() const {
  assertReadEnabled();
  return *mLabelSet;
}

Acad::ErrorStatus RvRsProfileOverride::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writeBool(mDrawProfile);
  filer->writeBool(mOverrideStyle);
  filer->writeBool(mOverrideLabelSet);
  filer->writeHardPointerId(AcDbHardPointerId(mStyleId));
  const Acad::ErrorStatus setStatus = mLabelSet->dwgOutFields(filer);
  if (setStatus != Acad::eOk) return setStatus;
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProfileOverride::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = filer->readUInt32(&version);
  if (es != Acad::eOk) return es;
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  bool draw = true;
  bool overrideStyle = false;
  bool overrideLabelSet = false;
  AcDbHardPointerId styleId;
  if (filer->readBool(&draw) != Acad::eOk || filer->readBool(&overrideStyle) != Acad::eOk ||
      filer->readBool(&overrideLabelSet) != Acad::eOk ||
      filer->readHardPointerIdOfKind(&styleId, RvDbProfileStyle::desc()) != Acad::eOk) {
    const Acad::ErrorStatus status = filer->filerStatus();
    return status != Acad::eOk ? status : Acad::eDwgObjectImproperlyRead;
  }
  const Acad::ErrorStatus setStatus = mLabelSet->dwgInFields(filer);
  if (setStatus != Acad::eOk) return setStatus;
  mDrawProfile = draw;
  mOverrideStyle = overrideStyle;
  mOverrideLabelSet = overrideLabelSet;
  mStyleId = styleId;
  return filer->filerStatus();
}
