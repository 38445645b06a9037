#include "RvRsGeologyBoreholeProbe.h"

#include "RvDbGeologyBorehole.h"
#include "RvGoFiling.h"

RvRsGeologyBoreholeProbe::RvRsGeologyBoreholeProbe(AcDbObject* owner) : RvRsObject(owner) {}

RvRsGeologyBoreholeProbe::RvRsGeologyBoreholeProbe(const RvRsGeologyBoreholeProbe& other) = default;

RvRsGeologyBoreholeProbe::~RvRsGeologyBoreholeProbe() = default;

RvRsGeologyBoreholeProbe& RvRsGeologyBoreholeProbe::operator=(const RvRsGeologyBoreholeProbe& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  RvRsObject::operator=(other);
  mDepth = other.mDepth;
  mProbeType = other.mProbeType;
  mNumber = other.mNumber;
  return *this;
}

RvDbGeologyBorehole* RvRsGeologyBoreholeProbe::ownerBorehole() const {
  return RvDbGeologyBorehole::cast(ownerDbObject());
}

double RvRsGeologyBoreholeProbe::depth() const {
  assertReadEnabled();
  return mDepth;
}
void RvRsGeologyBoreholeProbe::setDepth(double depth) {
  assertWriteEnabled();
  mDepth = depth;
}
RvGo::ProbeType RvRsGeologyBoreholeProbe::probeType() const {
  assertReadEnabled();
  return static_cast<RvGo::ProbeType>(mProbeType);
}
void RvRsGeologyBoreholeProbe::setProbeType(RvGo::ProbeType type) {
  assertWriteEnabled();
  mProbeType = static_cast<Adesk::UInt8>(type);
}
int RvRsGeologyBoreholeProbe::number() const {
  assertReadEnabled();
  return mNumber;
}
void RvRsGeologyBoreholeProbe::setNumber(int number) {
  assertWriteEnabled();
  mNumber = number;
}

double RvRsGeologyBoreholeProbe::elevationRelative() const { return -depth(); }

double RvRsGeologyBoreholeProbe::elevationAbsolute() const {
  const RvDbGeologyBorehole* borehole = ownerBorehole();
  return borehole == nullptr ? kRvGoNoValue : borehole->elevation() - depth();
}

Acad::ErrorStatus RvRsGeologyBoreholeProbe::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeDouble(mDepth);
  filer->writeUInt8(mProbeType);
  filer->writeInt32(mNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologyBoreholeProbe::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es;
  double depth = 0.0;
  Adesk::UInt8 type = 0;
  Adesk::Int32 number = 0;
  in.measure(depth).read(type).read(number);
  // A sample is of one of the three kinds: another is a damaged record, refused.
  if (in.ok() && type > RvGo::kProbeWater) in.refuse();
  if (!in.ok()) return in.status();
  mDepth = depth;
  mProbeType = type;
  mNumber = number;
  return Acad::eOk;
}
