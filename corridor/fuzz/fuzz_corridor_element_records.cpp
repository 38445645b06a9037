// libFuzzer target: any bytes as the filed record of a corridor point, link or shape, by the first byte
// ('p', 'l', 's'; any other byte tries them all on the rest), read in a holder of points numbered 1, 2
// and 10000. The readers must refuse or take them without crashing; what they take answers its codes,
// points, outline and area, and files itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CorridorFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static RvRsAppliedSubassembly* holder = [] {
    auto* made = new RvRsAppliedSubassembly;
    rvcrfuzz::fillHolder(*made);
    return made;
  }();
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("pls", kind) == nullptr || kind == '\0';
  if (every || kind == 'p') rvcrfuzz::tryElement<RvRsCorridorPoint>(body, length, *holder, rvcrfuzz::askPoint);
  if (every || kind == 'l') rvcrfuzz::tryElement<RvRsCorridorLink>(body, length, *holder, rvcrfuzz::askLink);
  if (every || kind == 's') rvcrfuzz::tryElement<RvRsCorridorShape>(body, length, *holder, rvcrfuzz::askShape);
  return 0;
}
