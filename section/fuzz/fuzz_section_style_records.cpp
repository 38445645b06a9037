// libFuzzer target: any bytes as the filed record of a section style, a section point style, an older
// surface style or an older volume style, by the first byte ('c', 'p', 's', 'v'; any other byte tries
// them all on the rest). The readers must refuse or take them without crashing; what they take has
// every component its accessors address and files itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "SectionStyleFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvscfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("cpsv", kind) == nullptr || kind == '\0';
  auto wanted = [&](char k) { return every || kind == k; };
  if (wanted('c')) {
    rvscfuzz::tryRecord<RvDbSectionStyleSection>(body, length, db,
                                                 [](RvDbSectionStyleSection& s) { rvscfuzz::askSectionStyle(s, db); });
  }
  if (wanted('p')) {
    rvscfuzz::tryRecord<RvDbSectionStylePoint>(body, length, db,
                                               [](RvDbSectionStylePoint& s) { rvscfuzz::askOlderStyle(s, db); });
  }
  if (wanted('s')) {
    rvscfuzz::tryRecord<RvDbSectionStyleSurface>(body, length, db,
                                                 [](RvDbSectionStyleSurface& s) { rvscfuzz::askOlderStyle(s, db); });
  }
  if (wanted('v')) {
    rvscfuzz::tryRecord<RvDbSectionStyleVolume>(body, length, db,
                                                [](RvDbSectionStyleVolume& s) { rvscfuzz::askOlderStyle(s, db); });
  }
  return 0;
}
