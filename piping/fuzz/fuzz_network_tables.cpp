// libFuzzer target: any bytes as the drawing record of a network table, the class picked by the first
// byte ('e' elements, 'c' crossings, 'w' wells; any other byte tries all three on the rest). The readers
// must refuse or take them without crashing; a taken table counts and builds its rows and is filed again.
#include <cstddef>
#include <cstdint>

#include "NetworkTablesExercise.h"
#include "PipingFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const bool every = kind != 'e' && kind != 'c' && kind != 'w';
  AcDbDatabase* db = rvntfuzz::database();
  if (kind == 'e' || every) rvnttables::readNetworkTable<RvDbTableDataNetworkEntity>(data + 1, size - 1, db);
  if (kind == 'c' || every)
    rvnttables::readNetworkTable<RvDbTableDataNetworkIntersectionPoints>(data + 1, size - 1, db);
  if (kind == 'w' || every) rvnttables::readNetworkTable<RvDbTableDataNetworkWell>(data + 1, size - 1, db);
  return 0;
}
