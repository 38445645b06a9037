// libFuzzer target: any bytes as the filed record of a corridor code style set with its entries, a
// corridor label generator or the corridor settings, by the first byte ('c', 'g', 's'; any other byte
// tries them all on the rest). The readers must refuse or take them without crashing; what they take
// answers its lookups and files itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CorridorCodeStyleFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvcrfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("cgs", kind) == nullptr || kind == '\0';
  auto wanted = [&](char k) { return every || kind == k; };
  if (wanted('c')) {
    rvcrfuzz::tryRecord<RvDbCorridorCodeStyleSet>(body, length, db, [](auto& s) { rvcrfuzz::askCodeStyleSet(s, db); });
  }
  if (wanted('g')) {
    rvcrfuzz::tryRecord<RvRsCorridorGenerator>(body, length, db,
                                               [](auto& g) { rvcrfuzz::askCorridorGenerator(g, db); });
  }
  if (wanted('s')) {
    rvcrfuzz::tryRecord<RvDbSettingsCorridor>(body, length, db, [](auto& s) { rvcrfuzz::askCorridorSettings(s, db); });
  }
  return 0;
}
