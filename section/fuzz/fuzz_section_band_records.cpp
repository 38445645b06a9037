// libFuzzer target: any bytes as the filed record of a section view band style: the base ('d'), the
// section-data band style ('s') or the segment band style ('g') by the first byte (any other byte tries
// them all on the rest). The readers must refuse or take them without crashing; what they take must draw
// a band of a small view and file itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "SectionBandFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvscfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("dsg", kind) == nullptr || kind == '\0';
  auto wanted = [&](char k) { return every || kind == k; };
  if (wanted('d')) {
    rvscfuzz::tryRecord<RvDbSectionViewBandStyle>(body, length, db, [](RvDbSectionViewBandStyle& style) {
      rvscfuzz::BandScene scene;
      rvscfuzz::askBandStyle(style, scene);
      rvscfuzz::fileAgain(style, db);
    });
  }
  if (wanted('s')) {
    rvscfuzz::tryRecord<RvDbSectionViewBandStyleSection>(
        body, length, db, [](RvDbSectionViewBandStyleSection& style) { rvscfuzz::askBandStyleSection(style, db); });
  }
  if (wanted('g')) {
    rvscfuzz::tryRecord<RvDbSectionViewBandStyleSegment>(
        body, length, db, [](RvDbSectionViewBandStyleSegment& style) { rvscfuzz::askBandStyleSegment(style, db); });
  }
  return 0;
}
