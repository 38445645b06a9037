// libFuzzer target: any bytes as the filed record of a corridor string style, a corridor surface style
// and a corridor style set. Readers must refuse or take them without crashing; a style read from any
// bytes keeps its display components, a refused set keeps its entries, a taken one files again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AlignmentFuzzDrawing.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = alignmentFuzzDrawing();
  RvDbCorridorStylePolyline string;
  readAlignmentFuzzRecord(string, data, size, db);
  if (string.displayStyle2dCount() < RvDbCorridorStylePolyline::kComponentCount ||
      string.displayStyle3dCount() < RvDbCorridorStylePolyline::kComponentCount)
    std::abort();
  RvDbCorridorStyleSurface surface;
  readAlignmentFuzzRecord(surface, data, size, db);
  if (surface.displayStyle2dCount() < RvDbCorridorStyleSurface::kComponentCount ||
      surface.displayStyle3dCount() < RvDbCorridorStyleSurface::kComponentCount)
    std::abort();
  RvDbCorridorStyleSet set;
  set.polylineAppend(u"KEPT");
  if (readAlignmentFuzzRecord(set, data, size, db) != Acad::eOk) {
    if (set.polylineCount() != 1 || set.polylineAt(u"kept") == nullptr) std::abort();
    return 0;
  }
  for (Adesk::Int32 i = 0; i < set.polylineCount(); ++i) set.polylineNextCode(set.polylineAt(i)->code());
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  if (set.dwgOutFields(&out) != Acad::eOk) std::abort();
  return 0;
}
