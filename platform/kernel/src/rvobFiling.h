#pragma once
// Filing conventions of the kernel's classes: each class writes its host base, then its own version,
// then its fields. A newer version than the loaded kernel knows makes the object a proxy, so that its
// bytes survive unchanged.
#include "dbfiler.h"

namespace rvob {
inline Acad::ErrorStatus writeVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  filer->writeUInt16(version);
  return filer->filerStatus();
}

inline Acad::ErrorStatus readVersion(AcDbDwgFiler* filer, Adesk::UInt16 known) {
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > known) return Acad::eMakeMeProxy;
  return Acad::eOk;
}
}  // namespace rvob
