// The hydraulic lock and the vertex construction: wells with a version of their own in their records.
#include "RvDbShaftKinds.h"

#include "RvNtFiling.h"
#include "dbfiler.h"

// Draws nothing; true tells AcGi that no per-viewport drawing is needed.
bool RvDbHydroLock::worldDraw(AcGiWorldDraw*) { return true; }

Acad::ErrorStatus RvDbHydroLock::dwgOutFields(AcDbDwgFiler* filer) const {
  // The lock's version goes ahead of the well's record, and dwgInFields reads it in that order.
  filer->writeInt16(kHydroLockVersion);
  return RvDbShaft::dwgOutFields(filer);
}

Acad::ErrorStatus RvDbHydroLock::dwgInFields(AcDbDwgFiler* filer) {
  // Its version comes first in every record, whatever the network's version.
  if (filer->readInt16(&mHydroLockVersion) != Acad::eOk) return rvntfile::failure(filer);
  // The unsigned cast turns a negative version into a large one, -1 into 65535, so this test
  // refuses it too.
  if (static_cast<Adesk::UInt16>(mHydroLockVersion) > kHydroLockVersion) return rvntfile::kNewerVersion;
  return RvDbShaft::dwgInFields(filer);
}

RvDbVertexConstruction::RvDbVertexConstruction(RvDbNet* owner) : RvDbShaft(owner) {
  setVectorInscription(AcGeVector3d(3.0, 0.0, 0.0));
}

Acad::ErrorStatus RvDbVertexConstruction::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbShaft::dwgOutFields(filer); es != Acad::eOk) return es;
  // Here the version follows the well's record, the reverse of the hydraulic lock, so the two
  // layouts are not interchangeable.
  filer->writeInt16(kVertexConstructionVersion);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbVertexConstruction::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbShaft::dwgInFields(filer); es != Acad::eOk) return es;
  // Read whatever the network's version, since the writer always adds it.
  if (filer->readInt16(&mVertexConstructionVersion) != Acad::eOk) return rvntfile::failure(filer);
  if (static_cast<Adesk::UInt16>(mVertexConstructionVersion) > kVertexConstructionVersion)
    return rvntfile::kNewerVersion;
  return Acad::eOk;
}
