// libFuzzer target: any bytes as the filed record of a vertical-geometry band style. The reader must
// refuse or take them without crashing; what it took is then written again and its components used.
#include <cstddef>
#include <cstdint>

#include "RvDbProfileViewBandStyleVG.h"
#include "RvRsDisplayStyle.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    RvDbProfileViewBandStyle::rxInit();
    RvDbProfileViewBandStyleVG::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvDbProfileViewBandStyleVG style;
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (style.dwgInFields(&in) != Acad::eOk) return 0;
  (void)style.displayProjCurveLabel()->name();
  style.setDrawLabelMode(RvPf::kDrawLabelMode0);
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  style.dwgOutFields(&out);
  return 0;
}
