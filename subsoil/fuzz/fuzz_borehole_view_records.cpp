// libFuzzer target: any bytes as the filed record of a borehole style, a column view style, a column
// style, a column record, a column set and a column view. The readers must refuse or take them without
// crashing, and what they took answers its queries and files again.
#include <cstddef>
#include <cstdint>

#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvGoRegistration.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* boreholeViewFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSubsoilInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class Record>
bool readBoreholeViewFuzzRecord(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  const bool taken = record.dwgInFields(&filer) == Acad::eOk;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  record.dwgOutFields(&out);
  return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = boreholeViewFuzzDrawing();
  {
    RvDbGeologyBoreholeStyle style;
    if (readBoreholeViewFuzzRecord(style, data, size, db)) style.markerScale();
    RvDbGeologyBoreholeViewStyle viewStyle;
    readBoreholeViewFuzzRecord(viewStyle, data, size, db);
    RvDbGeologyBoreholeViewColumnStyle columnStyle;
    readBoreholeViewFuzzRecord(columnStyle, data, size, db);
  }
  {
    RvRsGeologyBoreholeViewColumn column(RvRsGeologyBoreholeViewColumn::kColumnElement);
    if (readBoreholeViewFuzzRecord(column, data, size, db)) column.typeString();
    RvDbGeologyBoreholeViewColumnSet set;
    if (readBoreholeViewFuzzRecord(set, data, size, db))
      for (int i = 0; i < set.count(); ++i) set.at(i)->acadBound();
  }
  RvDbGeologyBoreholeView view;
  if (readBoreholeViewFuzzRecord(view, data, size, db)) {
    view.transElevationToAcad(100.0);
    view.transAcadToElevation(-10.0);
    for (int type = 0; type <= 12; ++type) view.acadLocationPoint(type);
    AcDbExtents extents;
    view.getGeomExtents(extents);
  }
  return 0;
}
