// A surface entry of the older section object: its defaults, the selection of its points and its
// record in every version.
#include "RvRsSectionSurface.h"

#include "RvDbSection.h"
#include "RvRsSectionPoint.h"
#include "RvScFiling.h"
#include "rvutColors.h"

namespace {

// The last version without each group of later fields.
constexpr Adesk::UInt32 kScSurfaceVersionCodes = 1;
constexpr Adesk::UInt32 kScSurfaceVersionColor = 2;
constexpr Adesk::UInt32 kScSurfaceVersionSoftId = 3;
constexpr Adesk::UInt32 kScSurfaceVersionLinkCodes = 4;
constexpr Adesk::UInt32 kScSurfaceVersionNumber = 5;

void writeScTexts(AcDbDwgFiler* filer, const AcArray<CString>& texts) {
  filer->writeInt32(texts.length());
  for (int i = 0; i < texts.length(); ++i) filer->writeString(texts[i]);
}

// A count and that many texts; a negative count as none, as older writers meant it.
void readScTexts(rvscfile::Reader& in, AcArray<CString>& texts) {
  Adesk::Int32 count = 0;
  in.count(count, rvscfile::NegativeCount::kEmpty);
  AcArray<CString> read;
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    CString text;
    in.read(text);
    if (in.ok()) read.append(text);
  }
  if (in.ok()) texts = read;
}

}  // namespace

RvRsSectionSurface::Fields RvRsSectionSurface::defaultFields() {
  Fields fields;
  fields.color = rvedStringToColor(u"BYLAYER");
  return fields;
}

RvRsSectionSurface::RvRsSectionSurface(AcDbObject* owner) : RvRsObject(owner), mFields(defaultFields()) {}

RvRsSectionSurface::RvRsSectionSurface(const RvRsSectionSurface& other) = default;

RvRsSectionSurface& RvRsSectionSurface::operator=(const RvRsSectionSurface& other) = default;

RvRsSectionSurface::~RvRsSectionSurface() = default;

bool RvRsSectionSurface::contains(const CString& code) const {
  assertReadEnabled();
  for (int i = 0; i < mFields.codes.length(); ++i) {
    if (mFields.codes[i].CompareNoCase(code) == 0) return true;
  }
  return false;
}

void RvRsSectionSurface::getPointIndexArray(AcArray<int>& out) const {
  assertReadEnabled();
  const RvDbSection* section = RvDbSection::cast(ownerDbObject());
  if (section == nullptr) return;
  for (int i = 0; i < section->pointCount(); ++i) {
    const RvRsSectionPoint* point = section->pointAt(i);
    if (contains(point->code()) || mFields.name.CompareNoCase(point->surfaceName()) == 0) out.append(i);
  }
}

Acad::ErrorStatus RvRsSectionSurface::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeString(mFields.name);
  filer->writeString(mFields.secondText);
  writeScTexts(filer, mFields.codes);
  filer->writeBool(mFields.flag);
  if (const Acad::ErrorStatus es = mFields.color.dwgOut(filer); es != Acad::eOk) return es;
  filer->writeBool(mFields.autoUpdate);
  filer->writeBool(mFields.updateOnlyInterpolation);
  filer->writeString(mFields.reliefSurfaceName);
  filer->writeSoftPointerId(AcDbSoftPointerId(mFields.objectId));
  filer->writeInt32(mFields.createdObjectType);
  writeScTexts(filer, mFields.linkCodes);
  filer->writeInt32(mFields.number);
  filer->writeBool(mFields.addThisAlignPoint);
  filer->writeBool(mFields.markPointType);
  filer->writeInt8(mFields.outBorderMode);
  filer->writeDouble(mFields.outBorderElevation);
  filer->writeBool(mFields.roundElevation);
  filer->writeInt8(mFields.precitionElevation);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionSurface::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version == 0) return filer->filerStatus();
  // Fields an older version does not hold keep their defaults.
  Fields fields = defaultFields();
  in.read(fields.name).read(fields.secondText);
  readScTexts(in, fields.codes);
  if (version > kScSurfaceVersionCodes) {
    in.read(fields.flag);
    if (in.ok()) in.nested(fields.color.dwgIn(filer));
  }
  if (version > kScSurfaceVersionColor) {
    in.read(fields.autoUpdate).read(fields.updateOnlyInterpolation).read(fields.reliefSurfaceName);
    in.softId(fields.objectId);
  }
  if (version > kScSurfaceVersionSoftId) {
    in.read(fields.createdObjectType);
    readScTexts(in, fields.linkCodes);
  }
  if (version > kScSurfaceVersionLinkCodes) in.read(fields.number);
  if (version > kScSurfaceVersionNumber) {
    in.read(fields.addThisAlignPoint).read(fields.markPointType).read(fields.outBorderMode);
    in.measure(fields.outBorderElevation).read(fields.roundElevation).read(fields.precitionElevation);
  }
  if (!in.ok()) return in.status();
  mFields = fields;
  return Acad::eOk;
}
