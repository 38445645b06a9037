#include "RvDbTrait.h"

#include "RvTcRegistration.h"
#include "dbfiler.h"
#include "rxboiler.h"

Adesk::UInt32 RvDbTrait::kCurrentVersionNumber = 4;

namespace {
// Records from this version on hold the trait.
constexpr Adesk::UInt16 kTraitDataVersion = 2;
}  // namespace

RVST_DEFINE_MEMBERS(RvDbTrait, rvtcClass(u"AcDbObject", u"RVDBTRAIT", u"Object of RvDbTrait", RvTc::kClassProxyFlags))

RvDbTrait::RvDbTrait(const CTpDataTrait* source) {
  if (source != nullptr) trait = *source;
}

Acad::ErrorStatus RvDbTrait::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt16(static_cast<Adesk::UInt16>(kCurrentVersionNumber)) != Acad::eOk) return filer->filerStatus();
  trait.dwgOutFields(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbTrait::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version < kTraitDataVersion) return filer->filerStatus();
  return trait.dwgInFields(filer);
}

Acad::ErrorStatus RvDbTrait::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  return AcDbObject::dxfOutFields(filer);
}

Acad::ErrorStatus RvDbTrait::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  return AcDbObject::dxfInFields(filer);
}
