// The per-view record of a cross section: its flags, its style with the standard one as fallback, its
// label set and its record.
#include "RvRsCrossSectionOverride.h"

#include "RvDbSectionView.h"
#include "RvDbStyleObject.h"
#include "RvScFiling.h"
#include "RvScStyleManager.h"
#include "dbapserv.h"

RvRsCrossSectionOverride::RvRsCrossSectionOverride(const AcDbObjectId& viewId, AcDbObject* owner)
    : RvRsObject(owner), mViewId(viewId) {
  mLabelSet.setOwnerDbObject(owner);
}

RvRsCrossSectionOverride::RvRsCrossSectionOverride(const RvRsCrossSectionOverride& other)
    : RvRsCrossSectionOverride(AcDbObjectId::kNull, nullptr) {
  *this = other;
}

RvRsCrossSectionOverride::~RvRsCrossSectionOverride() = default;

RvRsCrossSectionOverride& RvRsCrossSectionOverride::operator=(const RvRsCrossSectionOverride& other) {
  if (&other == this) return *this;
  mViewId = other.mViewId;
  mDrawSection = other.mDrawSection;
  mOverrideStyle = other.mOverrideStyle;
  mOverrideLabelSet = other.mOverrideLabelSet;
  mStyleId = other.mStyleId;
  mLabelSet = other.mLabelSet;
  mLabelSet.setOwnerDbObject(ownerDbObject());
  return *this;
}

void RvRsCrossSectionOverride::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  mLabelSet.setOwnerDbObject(owner);
}

AcDbObjectId RvRsCrossSectionOverride::sourceObjectId() const {
  assertReadEnabled();
  return mViewId;
}

void RvRsCrossSectionOverride::setSourceObjectId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mViewId = id;
}

bool RvRsCrossSectionOverride::drawSection() const {
  assertReadEnabled();
  return mDrawSection;
}

void RvRsCrossSectionOverride::setDrawSection(bool draw) {
  assertWriteEnabled();
  mDrawSection = draw;
}

bool RvRsCrossSectionOverride::overrideStyle() const {
  assertReadEnabled();
  return mOverrideStyle;
}

void RvRsCrossSectionOverride::setOverrideStyle(bool use) {
  assertWriteEnabled();
  mOverrideStyle = use;
}

bool RvRsCrossSectionOverride::overrideLabelSet() const {
  assertReadEnabled();
  return mOverrideLabelSet;
}

void RvRsCrossSectionOverride::setOverrideLabelSet(bool use) {
  assertWriteEnabled();
  mOverrideLabelSet = use;
}

AcDbObjectId RvRsCrossSectionOverride::styleId() const {
  assertReadEnabled();
  if (!mStyleId.isNull()) return mStyleId;
  const AcDbObject* owner = ownerDbObject();
  if (owner == nullptr) return AcDbObjectId::kNull;
  return RvScStyleManager().styleStandard(RvSc::kStyleSectionObject, owner->database());
}

void RvRsCrossSectionOverride::setStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mStyleId = id;
}

RvDbStyleObject* RvRsCrossSectionOverride::style() const {
  assertReadEnabled();
  RvDbStyleObject* opened = nullptr;
  if (mStyleId.isNull() || acdbOpenObject(opened, mStyleId, AcDb::kForRead) != Acad::eOk) return nullptr;
  return opened;
}

RvDbCrossSectionLabelSet& RvRsCrossSectionOverride::labelSet() { return mLabelSet; }
const RvDbCrossSectionLabelSet& RvRsCrossSectionOverride::labelSet() const { return mLabelSet; }

void RvRsCrossSectionOverride::createDefault() {
  assertWriteEnabled();
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  mStyleId = RvScStyleManager().styleDefault(RvSc::kStyleSectionObject, database);
  mLabelSet.createDefault();
}

Acad::ErrorStatus RvRsCrossSectionOverride::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeSoftPointerId(AcDbSoftPointerId(mViewId));
  filer->writeBool(mDrawSection);
  filer->writeBool(mOverrideStyle);
  filer->writeBool(mOverrideLabelSet);
  filer->writeHardPointerId(AcDbHardPointerId(mStyleId));
  mLabelSet.dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCrossSectionOverride::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  AcDbObjectId viewId, styleId;
  bool draw = true, useStyle = false, useLabelSet = false;
  in.softId(viewId, RvDbSectionView::desc()).read(draw).read(useStyle).read(useLabelSet);
  in.read(styleId, RvDbStyleObject::desc());
  if (!in.ok()) return in.status();
  RvDbCrossSectionLabelSet labelSet;
  in.nested(labelSet.dwgInFields(filer));
  if (!in.ok()) return in.status();
  mViewId = viewId;
  mDrawSection = draw;
  mOverrideStyle = useStyle;
  mOverrideLabelSet = useLabelSet;
  mStyleId = styleId;
  mLabelSet = labelSet;
  mLabelSet.setOwnerDbObject(ownerDbObject());
  return Acad::eOk;
}
