// A point of the older section object: its defaults and its record in both versions.
#include "RvRsSectionPoint.h"

#include "RvScFiling.h"
#include "rvutColors.h"

namespace {
// The version without visibility and colour.
constexpr Adesk::UInt32 kScOldPointVersionFirst = 1;
}  // namespace

RvRsSectionPoint::RvRsSectionPoint(double offset, double elevation, AcDbObject* owner) : RvRsObject(owner) {
  mFields.offset = offset;
  mFields.elevation = elevation;
  mFields.color = rvedStringToColor(u"BYLAYER");
}

RvRsSectionPoint::RvRsSectionPoint(const RvRsSectionPoint& other) = default;

RvRsSectionPoint& RvRsSectionPoint::operator=(const RvRsSectionPoint& other) = default;

RvRsSectionPoint::~RvRsSectionPoint() = default;

Acad::ErrorStatus RvRsSectionPoint::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mFields.code);
  filer->writeString(mFields.description);
  filer->writeDouble(mFields.offset);
  filer->writeDouble(mFields.elevation);
  filer->writeString(mFields.surfaceName);
  filer->writeBool(mFields.visibility);
  if (const Acad::ErrorStatus es = mFields.color.dwgOut(filer); es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionPoint::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  Fields fields = mFields;
  in.read(fields.code).read(fields.description).measure(fields.offset).measure(fields.elevation);
  in.read(fields.surfaceName);
  if (version > kScOldPointVersionFirst) {
    in.read(fields.visibility);
    if (in.ok()) in.nested(fields.color.dwgIn(filer));
  }
  if (!in.ok()) return in.status();
  mFields = fields;
  return Acad::eOk;
}
