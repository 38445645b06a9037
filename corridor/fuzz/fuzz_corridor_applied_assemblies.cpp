// libFuzzer target: any bytes as an applied assembly's drawing record, by the first byte with its version
// ('v') or in the form without one ('n'; any other byte tries both on the rest). The readers must refuse
// or take them without crashing; a record taken answers its queries, is edited, copied and filed again.
#include <cstddef>
#include <cstdint>

#include "CorridorAppliedAssemblyFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const bool every = kind != 'v' && kind != 'n';
  for (const bool versioned : {true, false}) {
    if (!every && (kind == 'v') != versioned) continue;
    RvRsAppliedAssembly assembly;
    if (rvcrappliedasmfuzz::readDrawing(data + 1, size - 1, assembly, versioned) == Acad::eOk)
      rvcrappliedasmfuzz::askAppliedAssembly(assembly);
  }
  return 0;
}
