// libFuzzer target: any bytes as the filed record of a profile data band style, in every version it has
// had. The reader must refuse or take them without crashing, and leave a complete list of display
// components behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "RvPfObjectsApp.h"
#include "RvDbLabelSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewStyle.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    RvDbLabelSet::rxInit();
    rvProfileInitClasses();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvDbProfileViewBandStyleProfile style;
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  style.dwgInFields(&filer);
  if (style.displayStyle2dCount() < RvDbProfileViewBandStyleProfile::kDisplayCount) std::abort();
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  style.dwgOutFields(&out);
  return 0;
}
