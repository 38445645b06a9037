// libFuzzer target: any bytes as a design section's drawing record. The reader must refuse or take them
// without crashing; a record taken answers its queries, is copied and files itself again, reading back
// the same.
#include <cstddef>
#include <cstdint>

#include "CorridorRedSectionFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvcrredfuzz::registerRedSectionOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  RvDbRedSection section;
  if (rvcrredfuzz::readDrawing(data, size, section, db) == Acad::eOk) rvcrredfuzz::askRedSection(section, db);
  return 0;
}
