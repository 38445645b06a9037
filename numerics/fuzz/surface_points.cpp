// Fuzz target of the surface points file (.pnt).
#include "surface_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return rvFuzzSurfaceFile(RvFuzzSurfaceFile::points, data, size);
}
