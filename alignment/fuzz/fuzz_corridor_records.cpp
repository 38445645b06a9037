// libFuzzer target: any bytes as the filed record of a corridor result. The reader must refuse them or
// take them whole without crashing; a refused record leaves the corridor's regions, a taken one keeps
// its records owned by their region and corridor, gives extents and files again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AlignmentFuzzDrawing.h"
#include "RvDbCorridor.h"

namespace {
bool corridorFuzzOwnersHold(const RvDbCorridor& corridor) {
  for (Adesk::Int32 i = 0; i < corridor.count(); ++i) {
    const RvRsCorridorRegion* region = corridor.at(i);
    if (region->ownerCorridor() != &corridor) return false;
    for (Adesk::Int32 k = 0; k < region->polylineCount(); ++k)
      if (region->polylineAt(k)->ownerRegion() != region) return false;
    for (Adesk::Int32 k = 0; k < region->surfaceCount(); ++k)
      if (region->surfaceAt(k)->ownerRegion() != region) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = alignmentFuzzDrawing();
  RvDbCorridor corridor;
  auto* kept = new RvRsCorridorRegion(&corridor);
  kept->setNumber(77);
  corridor.append(kept);
  if (readAlignmentFuzzRecord(corridor, data, size, db) != Acad::eOk) {
    if (corridor.count() != 1 || corridor.atNumber(77) != kept) std::abort();
    return 0;
  }
  if (!corridorFuzzOwnersHold(corridor)) std::abort();
  AcDbExtents extents;
  corridor.getGeomExtents(extents);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  if (corridor.dwgOutFields(&out) != Acad::eOk) std::abort();
  return 0;
}
