// libFuzzer target: any bytes as a subassembly parameter value, by the first byte as its drawing record
// ('d') or its archive form ('a'; any other byte tries both on the rest). The readers must refuse or
// take them without crashing; a value taken files itself again both ways.
#include <cstddef>
#include <cstdint>

#include "CorridorParamFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const bool every = kind != 'd' && kind != 'a';
  if (every || kind == 'd') {
    RvRsParamValue value;
    if (rvcrparamfuzz::readDrawingValue(data + 1, size - 1, value) == Acad::eOk) rvcrparamfuzz::askValue(value);
  }
  if (every || kind == 'a') {
    RvRsParamValue value;
    if (rvcrparamfuzz::readArchiveValue(data + 1, size - 1, value) == 1) rvcrparamfuzz::askValue(value);
  }
  return 0;
}
