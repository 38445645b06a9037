// The superelevation record's frame: owner, back reference and its own versioned record.
#include "RvRsSuperElevation.h"

#include "dbfiler.h"

RvRsSuperElevation::RvRsSuperElevation(AcDbObject* owner) : RvRsObject(owner) {}

RvRsSuperElevation::RvRsSuperElevation(const RvRsSuperElevation& other) : RvRsObject(other) {}

RvRsSuperElevation& RvRsSuperElevation::operator=(const RvRsSuperElevation& other) {
  if (this == &other) return *this;
  AcDbObject* owner = ownerDbObject();
  RvRsObject::operator=(other);
  // The record stays with the object that embeds it.
  RvRsObject::setOwnerDbObject(owner);
  return *this;
}

RvRsSuperElevation::~RvRsSuperElevation() = default;

Acad::ErrorStatus RvRsSuperElevation::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt32(kVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSuperElevation::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) {
    const Acad::ErrorStatus es = filer->filerStatus();
    return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
  }
  if (version > kVersion) return Acad::eMakeMeProxy;
  if (version == 0) return Acad::eDwgObjectImproperlyRead;
  return filer->filerStatus();
}
