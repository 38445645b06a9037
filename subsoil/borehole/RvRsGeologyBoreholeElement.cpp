#include "RvRsGeologyBoreholeElement.h"

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyElement.h"
#include "RvGoFiling.h"

RvRsGeologyBoreholeElement::RvRsGeologyBoreholeElement(AcDbObject* owner) : RvRsObject(owner) {}

RvRsGeologyBoreholeElement::RvRsGeologyBoreholeElement(const RvRsGeologyBoreholeElement& other) = default;

RvRsGeologyBoreholeElement::~RvRsGeologyBoreholeElement() = default;

RvRsGeologyBoreholeElement& RvRsGeologyBoreholeElement::operator=(const RvRsGeologyBoreholeElement& other) {
  if (&other == this) return *this;
  assertWriteEnabled();
  RvRsObject::operator=(other);
  mElementId = other.mElementId;
  mPower = other.mPower;
  return *this;
}

RvDbGeologyBorehole* RvRsGeologyBoreholeElement::ownerBorehole() const {
  return RvDbGeologyBorehole::cast(ownerDbObject());
}

AcDbObjectId RvRsGeologyBoreholeElement::elementId() const {
  assertReadEnabled();
  return mElementId;
}
void RvRsGeologyBoreholeElement::setElementId(const AcDbObjectId& id) {
  assertWriteEnabled();
  mElementId = id;
}
double RvRsGeologyBoreholeElement::power() const {
  assertReadEnabled();
  return mPower;
}
void RvRsGeologyBoreholeElement::setPower(double power) {
  assertWriteEnabled();
  mPower = power;
}

double RvRsGeologyBoreholeElement::elevationUpperAbsolute() const {
  assertReadEnabled();
  const RvDbGeologyBorehole* borehole = ownerBorehole();
  if (borehole == nullptr) return kRvGoNoValue;
  double top = borehole->elevation();
  for (int i = 0; i < borehole->elementCount(); ++i) {
    const RvRsGeologyBoreholeElement* layer = borehole->elementAt(i);
    if (layer == this) return top;
    top -= layer->mPower;
  }
  return kRvGoNoValue;
}

double RvRsGeologyBoreholeElement::elevationBottomAbsolute() const {
  const double top = elevationUpperAbsolute();
  return top == kRvGoNoValue ? kRvGoNoValue : top - mPower;
}

double RvRsGeologyBoreholeElement::elevationUpperRelative() const {
  const double top = elevationUpperAbsolute();
  return top == kRvGoNoValue ? kRvGoNoValue : top - ownerBorehole()->elevation();
}

double RvRsGeologyBoreholeElement::elevationBottomRelative() const {
  const double bottom = elevationBottomAbsolute();
  return bottom == kRvGoNoValue ? kRvGoNoValue : bottom - ownerBorehole()->elevation();
}

Acad::ErrorStatus RvRsGeologyBoreholeElement::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeHardPointerId(AcDbHardPointerId(mElementId));
  filer->writeDouble(mPower);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsGeologyBoreholeElement::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvgofile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk || version == 0) return es;
  AcDbObjectId element;
  double power = 0.0;
  in.read(element, RvDbGeologyElement::desc()).measure(power);
  if (!in.ok()) return in.status();
  mElementId = element;
  mPower = power;
  return Acad::eOk;
}
