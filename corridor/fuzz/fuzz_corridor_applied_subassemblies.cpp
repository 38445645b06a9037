// libFuzzer target: any bytes as an applied subassembly, by the first byte as its drawing record ('d') or
// its archive form ('a'; any other byte tries both on the rest). The readers must refuse or take them
// without crashing; a record taken answers its look-ups, is copied and files itself again both ways.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CorridorAppliedFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const bool every = kind != 'd' && kind != 'a';
  if (every || kind == 'd') {
    RvRsAppliedSubassembly applied;
    if (rvcrappliedfuzz::readDrawing(data + 1, size - 1, applied) == Acad::eOk) rvcrappliedfuzz::askApplied(applied);
  }
  if (every || kind == 'a') {
    RvRsAppliedSubassembly applied;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (rvcrappliedfuzz::readArchive(bytes, applied) == 1) rvcrappliedfuzz::askApplied(applied);
  }
  return 0;
}
