// libFuzzer target: any bytes as the filed record of a profile view band, a band set, a view style, a
// band style, a view's label id set and a whole profile view. Readers must refuse or take them without
// crashing.
#include <cstddef>
#include <cstdint>

#include "RvPfObjectsApp.h"
#include "RvDbLabelSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvDbProfileViewStyle.h"
#include "RvRsProfileViewBand.h"
#include "RvRsProfileViewLabelSet.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
template <class T>
void readViewRecord(T& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  record.dwgInFields(&filer);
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
  RvRsProfileViewBand band;
  readViewRecord(band, data, size, db);
  RvDbProfileViewBandSet bands;
  readViewRecord(bands, data, size, db);
  RvDbProfileViewStyle style;
  readViewRecord(style, data, size, db);
  RvDbProfileViewBandStyle bandStyle;
  readViewRecord(bandStyle, data, size, db);
  RvRsProfileViewLabelSet labels;
  readViewRecord(labels, data, size, db);
  RvDbProfileView view;
  readViewRecord(view, data, size, db);
  (void)view.transToAcad(100.0, 10.0, true);
  return 0;
}
