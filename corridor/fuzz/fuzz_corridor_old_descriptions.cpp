// libFuzzer target: any bytes as the drawing record of an older corridor surface description ('d') or of
// an additional station set ('s'), chosen by the first byte (any other byte tries both on the rest).
// The readers must refuse or take them without crashing or hanging; a record taken copies itself and
// files itself again, reading back the same fields.
#include <cstddef>
#include <cstdint>

#include "CorridorOldDescFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  if (kind != 's') {
    RvDbCorridorSurfaceDesc desc;
    if (rvcrolddescfuzz::readDrawingRecord(body, length, desc) == Acad::eOk) rvcrolddescfuzz::askDescription(desc);
  }
  if (kind != 'd') {
    RvCrAdditionalStationSet set;
    if (rvcrolddescfuzz::readDrawingRecord(body, length, set) == Acad::eOk) rvcrolddescfuzz::askStationSet(set);
  }
  return 0;
}
