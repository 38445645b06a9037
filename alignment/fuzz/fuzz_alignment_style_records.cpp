// libFuzzer target: any bytes as the filed record of an alignment display style and of a design-norm
// check style. Readers must refuse or take them without crashing; a style read from any bytes keeps
// all its display components.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "AlignmentFuzzDrawing.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = alignmentFuzzDrawing();
  RvDbAlignmentStyle display;
  readAlignmentFuzzRecord(display, data, size, db);
  if (display.displayStyle2dCount() < RvDbAlignmentStyle::kComponentCount ||
      display.displayStyle3dCount() < RvDbAlignmentStyle::kComponentCount)
    std::abort();
  RvDbAlignmentErrorStyle check;
  readAlignmentFuzzRecord(check, data, size, db);
  double lo = 0, hi = 0;
  check.getSpiralLength(450, 600, lo, hi, 1);
  return 0;
}
