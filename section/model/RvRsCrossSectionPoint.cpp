// A point of a cross section: its fields, the codes kept unique in the section, the re-sort of the
// section when the point moves, and its record.
#include "RvRsCrossSectionPoint.h"

#include "RvDbCrossSection.h"
#include "RvScFiling.h"

RvRsCrossSectionPoint::RvRsCrossSectionPoint(double offset, double elevation, AcDbObject* owner)
    : RvRsObject(owner), mPosition(offset, elevation) {}

RvRsCrossSectionPoint::RvRsCrossSectionPoint(const RvRsCrossSectionPoint& other) = default;

RvRsCrossSectionPoint::~RvRsCrossSectionPoint() = default;

RvRsCrossSectionPoint& RvRsCrossSectionPoint::operator=(const RvRsCrossSectionPoint& other) = default;

RvDbCrossSection* RvRsCrossSectionPoint::ownerSection() const { return RvDbCrossSection::cast(ownerDbObject()); }

CString RvRsCrossSectionPoint::code() const {
  assertReadEnabled();
  return mCode;
}

bool RvRsCrossSectionPoint::setCode(const CString& code) {
  assertWriteEnabled();
  if (code.IsEmpty() || code.CompareNoCase(mCode) == 0) return false;
  if (const RvDbCrossSection* section = ownerSection(); section != nullptr && section->pointIsContains(code))
    return false;
  mCode = code;
  return true;
}

CString RvRsCrossSectionPoint::description() const {
  assertReadEnabled();
  return mDescription;
}

void RvRsCrossSectionPoint::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
}

AcGePoint2d RvRsCrossSectionPoint::position() const {
  assertReadEnabled();
  return mPosition;
}

double RvRsCrossSectionPoint::offset() const {
  assertReadEnabled();
  return mPosition.x;
}

double RvRsCrossSectionPoint::elevation() const {
  assertReadEnabled();
  return mPosition.y;
}

bool RvRsCrossSectionPoint::visibility() const {
  assertReadEnabled();
  return mVisibility;
}

void RvRsCrossSectionPoint::setVisibility(bool visible) {
  assertWriteEnabled();
  mVisibility = visible;
}

bool RvRsCrossSectionPoint::setElevation(double elevation) {
  assertWriteEnabled();
  mPosition.y = elevation;
  return true;
}

bool RvRsCrossSectionPoint::setOffset(double offset) {
  assertWriteEnabled();
  mPosition.x = offset;
  resortOwner();
  return true;
}

bool RvRsCrossSectionPoint::setPosition(const AcGePoint2d& position) {
  assertWriteEnabled();
  mPosition = position;
  resortOwner();
  return true;
}

void RvRsCrossSectionPoint::resortOwner() {
  if (RvDbCrossSection* section = ownerSection()) section->sortPoints();
}

Acad::ErrorStatus RvRsCrossSectionPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mCode);
  filer->writeString(mDescription);
  filer->writeDouble(mPosition.x);
  filer->writeDouble(mPosition.y);
  filer->writeBool(mVisibility);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsCrossSectionPoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  CString code, description;
  AcGePoint2d position;
  bool visibility = true;
  in.read(code).read(description).measure(position.x).measure(position.y).read(visibility);
  if (!in.ok()) return in.status();
  mCode = code;
  mDescription = description;
  mPosition = position;
  mVisibility = visibility;
  return Acad::eOk;
}
