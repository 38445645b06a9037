// libFuzzer target: any bytes as the filed record of a profile elevation table, elements table and
// station-data table. Readers must refuse or take them without crashing; what was taken is queried and
// filed again.
#include <cstddef>
#include <cstdint>

#include "RvDbTableDataProfileElevation.h"
#include "RvDbTableDataProfileEntity.h"
#include "RvDbTableDataProfileStationData.h"
#include "RvPfObjectsApp.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "rxboiler.h"

void rvPresentationInitClasses();

namespace {
template <class T>
void fuzzProfileTableRecord(const uint8_t* data, size_t size, AcDbDatabase* db) {
  T table;
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (table.dwgInFields(&in) != Acad::eOk) return;
  (void)table.approximateItemCount();
  (void)table.rangeEndValue();
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  table.dwgOutFields(&out);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvProfileInitClasses();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  fuzzProfileTableRecord<RvDbTableDataProfileElevation>(data, size, db);
  fuzzProfileTableRecord<RvDbTableDataProfileEntity>(data, size, db);
  fuzzProfileTableRecord<RvDbTableDataProfileStationData>(data, size, db);
  return 0;
}
