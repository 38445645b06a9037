// libFuzzer target: any bytes as the filed record of a profile and of its per-view override record.
// Readers must refuse them or take them whole without crashing; a profile that took them is queried,
// recalculated and filed again.
#include <cstddef>
#include <cstdint>

#include "RvPfObjectsApp.h"
#include "RvDbLabelSet.h"
#include "RvDbProfile.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewStyle.h"
#include "RvRsProfileOverride.h"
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
  {
    RvDbProfile profile;
    AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
    if (profile.dwgInFields(&filer) == Acad::eOk) {
      (void)profile.minElevation();
      (void)profile.elevationAt(profile.startStation());
      (void)profile.calculate();
      AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
      (void)profile.dwgOutFields(&out);
    }
  }
  RvRsProfileOverride record;
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  if (record.dwgInFields(&filer) == Acad::eOk) {
    AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
    (void)record.dwgOutFields(&out);
  }
  return 0;
}
