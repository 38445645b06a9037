// Fuzz target of the surface faces file (.tin).
#include "surface_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return rvFuzzSurfaceFile(RvFuzzSurfaceFile::faces, data, size);
}
