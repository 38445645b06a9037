// libFuzzer target: any bytes as the filed record of a profile display style. The reader must refuse
// or take them without crashing; what it takes is filed again.
#include <cstddef>
#include <cstdint>

#include "RvDbProfileStyle.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    RvDbProfileStyle::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvDbProfileStyle style;
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  if (style.dwgInFields(&filer) != Acad::eOk) return 0;
  (void)style.display2dAreaCut();
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  style.dwgOutFields(&out);
  return 0;
}
