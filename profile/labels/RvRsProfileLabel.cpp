#include "RvRsProfileLabel.h"

#include "RvPfFiling.h"

RvRsProfileLabel::RvRsProfileLabel(AcDbObject* owner) : RvRsLabel(owner) {}

RvRsProfileLabel::RvRsProfileLabel(const RvRsProfileLabel& other) : RvRsLabel(other) {}

RvRsProfileLabel::~RvRsProfileLabel() = default;

RvRsProfileLabel& RvRsProfileLabel::operator=(const RvRsProfileLabel& other) {
  RvRsLabel::operator=(other);
  return *this;
}

Acad::ErrorStatus RvRsProfileLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsProfileLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  return filer->filerStatus();
}
