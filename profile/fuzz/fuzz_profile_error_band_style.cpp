// libFuzzer target: any bytes as the filed record of an error-control band style of a profile view.
// The reader must refuse or take them without crashing.
#include <cstddef>
#include <cstdint>

#include "RvPfObjectsApp.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvDbProfileViewBandStyleError.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvProfileInitClasses();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvDbProfileViewBandStyleError style;
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  style.dwgInFields(&filer);
  (void)style.gradeMinimum();
  return 0;
}
