// libFuzzer target: any bytes as the filed record of the grade-line strip entity. The reader must
// refuse them or take them whole; what it takes is filed again.
#include <cstddef>
#include <cstdint>

#include "RvDbProfileViewBandEditVG.h"
#include "RvPfObjectsApp.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvProfileInitClasses();
    RvDbProfileViewBandEditVG::rxInit();
    return true;
  }();
  (void)registered;
  RvDbProfileViewBandEditVG entity;
  AcDbBinaryDwgFiler in(data, size);
  if (entity.dwgInFields(&in) != Acad::eOk) return 0;
  (void)entity.viewId();
  (void)entity.profileId();
  AcDbBinaryDwgFiler out;
  (void)entity.dwgOutFields(&out);
  return 0;
}
