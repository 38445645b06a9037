// libFuzzer target: any bytes as the filed record of the presentation module's settings object. The
// reader must refuse them or take them without crashing; what it takes must file out again.
#include <cstddef>
#include <cstdint>

#include "RvDbSettings.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (rvPresentationInitClasses(), true);
  (void)registered;
  AcDbBinaryDwgFiler in(data, size);
  RvDbSettingsBase settings;
  if (settings.dwgInFields(&in) != Acad::eOk) return 0;
  AcDbBinaryDwgFiler out;
  settings.dwgOutFields(&out);
  for (int type = 0; type <= 15; ++type) settings.valueFormat(RvSt::ValueType(type));
  return 0;
}
