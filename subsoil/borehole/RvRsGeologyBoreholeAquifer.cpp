#include "RvRsGeologyBoreholeAquifer.h"

#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvGoFiling.h"
#include "RvGoObjects.h"

RvRsGeologyBoreholeAquifer::RvRsGeologyBoreholeAquifer(AcDbObject* owner) : RvRsObject(owner) {
  mDetectionDate.getLocalTime();
}

RvRsGeologyBoreholeAquifer::RvRsGeologyBoreholeAquifer(const RvRsGeologyBoreholeAquifer& other) = default;

RvRsGeologyBoreholeAquifer::~RvRsGeologyBoreholeAquifer() = default;

RvRsGeologyBoreholeAquifer& RvRsGeologyBoreholeAquifer::operator=(const RvRsGeologyBoreholeAquifer& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  RvRsObject::operator=(other);
  mAquiferId = other.mAquiferId;
  mDepth = other.mDepth;
  mDetectionDate = other.mDetectionDate;
  return *this;
}

RvDbGeologyBorehole* RvRsGeologyBoreholeAquifer::ownerBorehole() const {
  return RvDbGeologyBorehole::cast(ownerDbObject());
}

AcDbObjectId RvRsGeologyBoreholeAquifer::aquiferId() const {
  assertReadEnabled();
  return mAquiferId;
}
void RvRsGeologyBoreholeAquifer::setAquiferId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mAquiferId = id;
}
double RvRsGeologyBoreholeAquifer::depth() const {
  assertReadEnabled();
  return mDepth;
}
void RvRsGeologyBoreholeAquifer::setDepth(double depth) {
  assertWriteEnabled();
  mDepth = depth;
}
AcDbDate RvRsGeologyBoreholeAquifer::detectionDate() const {
  assertReadEnabled();
  return mDetectionDate;
}
void RvRsGeologyBoreholeAquifer::setDetectionDate(const AcDbDate& date) {
  assertWriteEnabled();
  mDetectionDate = date;
}
CString RvRsGeologyBoreholeAquifer::detectionDateString() const { return rvgoDateString(detectionDate()); }

double RvRsGeologyBoreholeAquifer::elevationRelative() const { return -depth(); }

double RvRsGeologyBoreholeAquifer::elevationAbsolute() const {
  const RvDbGeologyBorehole* borehole = ownerBorehole();
  return borehole == nullptr ? kRvGoNoValue : borehole->elevation() - depth();
}

Acad::ErrorStatus RvRsGeologyBoreholeAquifer::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mAquiferId));
  filer->writeDouble(mDepth);
  mDetectionDate.dwgOut(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologyBoreholeAquifer::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es;
  AcDbObjectId aquifer;
  double depth = 0.0;
  AcDbDate date = mDetectionDate;
  in.read(aquifer, RvDbGeologyAquifer::desc()).measure(depth);
  if (version >= 2) rvgofile::date(in, date);
  if (!in.ok()) return in.status();
  mAquiferId = aquifer;
  mDepth = depth;
  mDetectionDate = date;
  return Acad::eOk;
}
