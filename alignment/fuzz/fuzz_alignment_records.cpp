// libFuzzer target: any bytes as the filed record of an alignment and of its superelevation record.
// The readers must refuse or take them without crashing; what the alignment takes must answer its
// station and description queries and file itself again.
#include <cstddef>
#include <cstdint>

#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvPresentationApp.h"
#include "dbfiler.h"

namespace {
bool registerOnce() {
  rvPresentationInitClasses();
  rvAlignmentInitClasses();
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = registerOnce();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  {
    AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
    RvDbAlignment alignment;
    if (alignment.dwgInFields(&filer) == Acad::eOk) {
      alignment.lengthToStation(alignment.plan().length() / 2);
      alignment.stationOffset(AcGePoint2d(1, 2));
      alignment.pointLocation(alignment.plan().length() / 3, 1.0);
      for (int i = 1; i + 1 < alignment.descriptionPI().length(); ++i) alignment.descriptionPI(i);
      AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
      alignment.dwgOutFields(&again);
    }
  }
  {
    AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
    RvRsSuperElevation record;
    record.dwgInFields(&filer);
  }
  return 0;
}
