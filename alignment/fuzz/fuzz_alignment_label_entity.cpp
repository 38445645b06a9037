// libFuzzer target: any bytes as the filed record of an alignment label entity. The reader must refuse
// or take them without crashing; what it takes answers its texts and files itself again.
#include <cstddef>
#include <cstdint>

#include "RvAgObjectsApp.h"
#include "RvDbAlignmentLabel.h"
#include "RvPresentationApp.h"
#include "dbfiler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvAlignmentInitClasses();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  RvDbAlignmentLabel label;
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (label.dwgInFields(&in) != Acad::eOk) return 0;
  label.labelTypeString();
  label.gripInsertionVisibility();
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  label.dwgOutFields(&out);
  return 0;
}
