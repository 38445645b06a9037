// libFuzzer target: any bytes as the filed record of the profile module's settings object. The reader
// must refuse or take them without crashing; what was taken is queried, upgraded and filed again.
#include <cstddef>
#include <cstdint>

#include "RvDbSettingsProfile.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rxboiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    RvDbSettingsProfile::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvDbSettingsProfile settings(db);
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (settings.dwgInFields(&in) != Acad::eOk) return 0;
  for (int type = 0; type < 100; ++type) (void)settings.styleId(static_cast<RvPf::StyleType>(type));
  for (int i = -1; i < 5; ++i) (void)settings.profileEntityTypeCaption(i);
  (void)settings.stationSnapStep();
  (void)settings.elevationSnapStep();
  settings.upgradeDefault(db);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  settings.dwgOutFields(&out);
  return 0;
}
