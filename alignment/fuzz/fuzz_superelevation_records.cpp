// libFuzzer target: any bytes as the filed superelevation of an alignment, of one of its curves and of
// one critical station. The readers must refuse or take them without crashing; what they take must
// answer the station queries and file itself again.
#include <cstddef>
#include <cstdint>

#include "RvRsSuperElevation.h"
#include "dbfiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    AcDbBinaryDwgFiler filer(data, size);
    RvRsSuperElevation record;
    if (record.dwgInFields(&filer) == Acad::eOk) {
      record.criticalInterpolatedAt(100.0);
      record.criticalDefaultAt(100.0);
      for (int i = 0; i < record.count(); ++i) {
        RvRsSuperElevationCriticalStation out;
        record.atIndex(i)->createInterpolatedCriticalStation(record.atIndex(i)->stationStart(), out);
      }
      AcDbBinaryDwgFiler again;
      record.dwgOutFields(&again);
    }
  }
  {
    AcDbBinaryDwgFiler filer(data, size);
    RvRsSuperElevationCurve curve;
    if (curve.dwgInFields(&filer) == Acad::eOk) {
      AcDbBinaryDwgFiler again;
      curve.dwgOutFields(&again);
    }
  }
  {
    AcDbBinaryDwgFiler filer(data, size);
    RvRsSuperElevationCriticalStation station;
    station.dwgInFields(&filer);
  }
  return 0;
}
