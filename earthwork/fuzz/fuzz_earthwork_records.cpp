// libFuzzer target: any bytes as the filed record of a material list ('s'), a material section ('m') or
// a computation object ('c') by the first byte (any other byte tries them all on the rest). The readers
// must refuse or take them without crashing; what they take answers its materials, criteria, areas and
// sections, and files itself again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "EarthworkFuzzRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  rvvlfuzz::registerClassesOnce();
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  const bool every = std::strchr("smc", kind) == nullptr || kind == '\0';
  if (every || kind == 's') rvvlfuzz::tryRecord<RvDbVolumeMaterialSet>(body, length, rvvlfuzz::askMaterialSet);
  if (every || kind == 'm') rvvlfuzz::tryRecord<RvDbVolumeMaterialSection>(body, length, rvvlfuzz::askSection);
  if (every || kind == 'c')
    rvvlfuzz::tryRecord<RvDbVolumeComputeMaterials>(body, length, rvvlfuzz::askComputeMaterials);
  return 0;
}
