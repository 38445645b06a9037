// libFuzzer target: any bytes as the filed record of a profile view label entity, a legacy view label
// record and a view's label list with its legacy records. Readers must refuse or take them without
// crashing, and what they took must file again.
#include <cstddef>
#include <cstdint>

#include "RvDbLabelSet.h"
#include "RvDbProfileViewLabel.h"
#include "RvPfObjectsApp.h"
#include "RvRsProfileViewLabelSet.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
template <class T>
void readViewLabelRecord(T& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler in(data, size, AcDb::kFileFiler, db);
  if (record.dwgInFields(&in) != Acad::eOk) return;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  record.dwgOutFields(&out);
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
  RvDbProfileViewLabel label;
  readViewLabelRecord(label, data, size, db);
  RvRsProfileViewLabel record;
  readViewLabelRecord(record, data, size, db);
  RvRsProfileViewLabelSet set;
  readViewLabelRecord(set, data, size, db);
  (void)set.countOld();
  return 0;
}
