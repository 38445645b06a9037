// libFuzzer target: any bytes as the drawing record of a corridor station interval ('i'), its sampling
// settings ('d'), a surface description ('s'), a slope description ('l') or a whole corridor data object
// in the old filing order ('c'), chosen by the first byte (any other byte tries them all on the rest). The readers must
// refuse or take them without crashing or hanging; a record taken answers its accessors by index, copies itself and
// files itself again, reading back the same fields.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CorridorDataFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  static const bool registered = rvcrdatafuzz::registerCorridorDataOnce();
  (void)registered;
  const bool every = kind == '\0' || std::strchr("idslc", kind) == nullptr;
  if (every || kind == 'i') {
    RvRsCorridorInterval interval;
    if (rvcrdatafuzz::readDrawingRecord(body, length, interval) == Acad::eOk) rvcrdatafuzz::askInterval(interval);
  }
  if (every || kind == 'd') {
    RvRsCorridorIntervalSampleData sampling;
    if (rvcrdatafuzz::readDrawingRecord(body, length, sampling) == Acad::eOk) rvcrdatafuzz::askSampleData(sampling);
  }
  if (every || kind == 's') {
    RvRsCorridorSurfaceDescription surface;
    if (rvcrdatafuzz::readDrawingRecord(body, length, surface) == Acad::eOk) rvcrdatafuzz::askSurface(surface);
  }
  if (every || kind == 'l') {
    RvRsCorridorSlopeDescription slope;
    if (rvcrdatafuzz::readDrawingRecord(body, length, slope) == Acad::eOk) rvcrdatafuzz::askSlope(slope);
  }
  if (every || kind == 'c') {
    RvDbCorridorData corridor;
    if (rvcrdatafuzz::readDrawingRecord(body, length, corridor) == Acad::eOk) rvcrdatafuzz::askCorridorData(corridor);
  }
  return 0;
}
