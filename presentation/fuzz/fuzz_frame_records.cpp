// libFuzzer target: any bytes as the filed record of a storage map, a station data set, a projection
// source and a projection source set. Readers must refuse or take them without crashing.
#include <cstddef>
#include <cstdint>

#include "RvDbStationDataSet.h"
#include "RvDbStorageMap.h"
#include "RvRsProjectionSource.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
template <class T>
void readFrameRecord(const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  T object;
  object.dwgInFields(&filer);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool registered = (rvPresentationInitClasses(), RvDbStationDataSet::rxInit(), RvDbStorageMap::rxInit(),
                            acrxBuildClassHierarchy(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  readFrameRecord<RvDbStorageMap>(data, size, db);
  readFrameRecord<RvDbStationDataSet>(data, size, db);
  readFrameRecord<RvRsProjectionSource>(data, size, db);
  readFrameRecord<RvRsProjectionSourceSet>(data, size, db);
  return 0;
}
