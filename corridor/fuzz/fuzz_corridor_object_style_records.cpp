// libFuzzer target: any bytes as the filed record of a corridor style, by the first byte ('a' assembly,
// 'p' point, 'l' link, 's' shape, 'o' slope, 'd' surface description; any other byte tries them all on
// the rest). The readers must refuse or take them without crashing; what they take has every component
// its accessors address, answers its settings and files itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CorridorFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rvcrfuzz::registerClassesOnce();
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("aplsod", kind) == nullptr || kind == '\0';
  auto wanted = [&](char k) { return every || kind == k; };
  if (wanted('a')) {
    rvcrfuzz::tryRecord<RvDbCorridorAssemblyStyle>(body, length, db,
                                                   [](auto& s) { rvcrfuzz::askAssemblyStyle(s, db); });
  }
  if (wanted('p')) {
    rvcrfuzz::tryRecord<RvDbCorridorPointStyle>(body, length, db, [](auto& s) { rvcrfuzz::askPointStyle(s, db); });
  }
  if (wanted('l')) {
    rvcrfuzz::tryRecord<RvDbCorridorLinkStyle>(body, length, db, [](auto& s) { rvcrfuzz::askLinkStyle(s, db); });
  }
  if (wanted('s')) {
    rvcrfuzz::tryRecord<RvDbCorridorShapeStyle>(body, length, db, [](auto& s) { rvcrfuzz::askShapeStyle(s, db); });
  }
  if (wanted('o')) {
    rvcrfuzz::tryRecord<RvDbCorridorSlopeStyle>(body, length, db, [](auto& s) { rvcrfuzz::askSlopeStyle(s, db); });
  }
  if (wanted('d')) {
    rvcrfuzz::tryRecord<RvDbCorridorSurfaceDescStyle>(body, length, db,
                                                      [](auto& s) { rvcrfuzz::askSurfaceDescStyle(s, db); });
  }
  return 0;
}
