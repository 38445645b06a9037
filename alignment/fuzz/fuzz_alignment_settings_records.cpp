// libFuzzer target: any bytes as the filed record of the alignment settings object. The reader must
// refuse or take them without crashing, and every accessor answers afterwards.
#include <cstddef>
#include <cstdint>

#include "RvAgObjectsApp.h"
#include "RvDbSettingsAlignment.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (rvPresentationInitClasses(), rvAlignmentInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvDbSettingsAlignment settings;
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  settings.dwgInFields(&filer);
  for (int kind = -1; kind <= 80; ++kind) {
    settings.layerName(kind);
    settings.styleId(kind);
    settings.showTooltip(kind);
    settings.alignmentTablePointTypeCaption(kind);
  }
  settings.upgradeDefault(db);
  return 0;
}
