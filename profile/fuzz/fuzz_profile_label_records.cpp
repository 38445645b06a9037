// libFuzzer target: any bytes as the filed record of a profile label set, a profile label generator
// (with its minor generators) and a label override record. Readers must refuse or take them without
// crashing; what they take is filed again.
#include <cstddef>
#include <cstdint>

#include "RvPfObjectsApp.h"
#include "RvDbLabelSet.h"
#include "RvDbProfileLabelSet.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
template <class T>
void readAndWriteLabelRecord(T& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (record.dwgInFields(&in) != Acad::eOk) return;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  (void)record.dwgOutFields(&out);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    RvDbLabelSet::rxInit();
    rvProfileInitClasses();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvDbProfileLabelSet set;
  readAndWriteLabelRecord(set, data, size, db);
  set.sort();
  RvRsProfileGenerator generator;
  readAndWriteLabelRecord(generator, data, size, db);
  RvRsProfileLabel label;
  readAndWriteLabelRecord(label, data, size, db);
  return 0;
}
