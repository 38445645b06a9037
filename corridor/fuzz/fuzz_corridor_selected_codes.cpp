// libFuzzer target: any bytes as the drawing record of a selected code of a surface description. The
// reader must refuse or take them without crashing; a code taken copies itself and files itself again,
// reading back the same fields.
#include <cstddef>
#include <cstdint>

#include "CorridorSelectedCodeFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RvCrSelectedCode code;
  if (rvcrcodefuzz::readDrawingCode(data, size, code) == Acad::eOk) rvcrcodefuzz::askCode(code);
  return 0;
}
