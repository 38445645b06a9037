// libFuzzer target: any bytes as the drawing record of a calculation target. The reader must refuse or
// take them without crashing; a target taken answers its lists, is copied and files itself again, reading
// back the same fields.
#include <cstddef>
#include <cstdint>

#include "CorridorTargetFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RvRsTarget target;
  if (rvcrtargetfuzz::readDrawingTarget(data, size, target) == Acad::eOk) rvcrtargetfuzz::askTarget(target);
  return 0;
}
