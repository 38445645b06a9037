// A volume entry of the older section object: its defaults and its record in both versions.
#include "RvRsSectionVolume.h"

#include "RvScFiling.h"
#include "rvutColors.h"

namespace {
// The version with the texts only.
constexpr Adesk::UInt32 kScOldVolumeVersionFirst = 1;
}  // namespace

RvRsSectionVolume::RvRsSectionVolume(AcDbObject* owner) : RvRsObject(owner) {
  mFields.color = rvedStringToColor(u"BYLAYER");
}

RvRsSectionVolume::RvRsSectionVolume(const RvRsSectionVolume& other) = default;

RvRsSectionVolume& RvRsSectionVolume::operator=(const RvRsSectionVolume& other) = default;

RvRsSectionVolume::~RvRsSectionVolume() = default;

CString RvRsSectionVolume::text(int index) const {
  assertReadEnabled();
  return index >= 0 && index < kTextCount ? mFields.texts[index] : CString();
}

void RvRsSectionVolume::setText(int index, const CString& text) {
  assertWriteEnabled();
  if (index >= 0 && index < kTextCount) mFields.texts[index] = text;
}

Acad::ErrorStatus RvRsSectionVolume::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  for (const CString& text : mFields.texts) filer->writeString(text);
  filer->writeBool(mFields.flag);
  if (const Acad::ErrorStatus es = mFields.color.dwgOut(filer); es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionVolume::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  Fields fields = mFields;
  for (CString& text : fields.texts) in.read(text);
  if (version > kScOldVolumeVersionFirst) {
    in.read(fields.flag);
    if (in.ok()) in.nested(fields.color.dwgIn(filer));
  }
  if (!in.ok()) return in.status();
  mFields = fields;
  return Acad::eOk;
}
