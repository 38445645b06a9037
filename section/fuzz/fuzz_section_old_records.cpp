// libFuzzer target: any bytes as the filed record of an older section point, surface entry, volume
// entry or whole older section object, by the first byte ('p', 'f', 'v', 'o'; any other byte tries them
// all on the rest). The readers must refuse or take them without crashing; what they take must select
// its points, be copied and file itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "RvDbSection.h"
#include "SectionFuzzRecords.h"

namespace {
using rvscfuzz::fileAgain;
using rvscfuzz::tryRecord;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvscfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("pfvo", kind) == nullptr || kind == '\0';
  auto wanted = [&](char k) { return every || kind == k; };
  auto file = [](const auto& record) { fileAgain(record, db); };
  if (wanted('p')) tryRecord<RvRsSectionPoint>(body, length, db, file);
  if (wanted('f')) tryRecord<RvRsSectionSurface>(body, length, db, file);
  if (wanted('v')) tryRecord<RvRsSectionVolume>(body, length, db, file);
  if (wanted('o')) {
    tryRecord<RvDbSection>(body, length, db, [&](const RvDbSection& section) {
      for (int i = 0; i < section.surfaceCount(); ++i) {
        AcArray<int> indexes;
        section.surfaceAt(i)->getPointIndexArray(indexes);
      }
      const RvDbSection copy(section);
      fileAgain(copy, db);
    });
  }
  return 0;
}
