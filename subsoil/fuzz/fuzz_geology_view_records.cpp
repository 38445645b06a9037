// libFuzzer target: any bytes as the filed record of a geology section view with its band set and label
// set, of the label set alone (with legacy records), of the view style, of the section data band style and
// of a view label. The reader must refuse or take them without crashing, and what it took answers every
// query afterwards.
#include <cstddef>
#include <cstdint>

#include "RvDbGeologySectionView.h"
#include "RvDbGeologySectionViewBandStyle.h"
#include "RvDbGeologySectionViewStyle.h"
#include "RvDbGeologyViewLabel.h"
#include "RvGoRegistration.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

AcDbDatabase* geologyViewFuzzDrawing() {
  static bool registered = (rvPresentationInitClasses(), rvSubsoilInitClasses(), true);
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  return db;
}

template <class Record>
bool readGeologyViewFuzzRecord(Record& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  const bool taken = record.dwgInFields(&filer) == Acad::eOk;
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db);
  record.dwgOutFields(&out);
  return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = geologyViewFuzzDrawing();
  RvDbGeologySectionView view;
  if (readGeologyViewFuzzRecord(view, data, size, db)) {
    AcArray<void*> parts;
    view.getFaultViews(parts);
    for (void* part : parts) delete static_cast<RvDbGeologySectionView*>(part);
    view.acadBoundFull();
    view.transToViewForGeology(AcGePoint3d(1, 2, 0));
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    for (Adesk::GsMarker m = -2; m <= view.segmentStarts().length() + 1; ++m)
      view.getOsnapPoints(AcDb::kOsModeMid, m, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, ids);
  }
  RvRsGeologySectionViewLabelSet labels;
  if (readGeologyViewFuzzRecord(labels, data, size, db)) {
    for (int i = 0; i < labels.countOld(); ++i) labels.atOld(i)->positionSE();
  }
  RvDbGeologySectionViewStyle viewStyle;
  readGeologyViewFuzzRecord(viewStyle, data, size, db);
  RvDbGeologySectionViewBandStyleSection bandStyle;
  if (readGeologyViewFuzzRecord(bandStyle, data, size, db)) bandStyle.layoutDistance().count();
  RvDbGeologyViewLabel label;
  if (readGeologyViewFuzzRecord(label, data, size, db)) label.positionSE();
  return 0;
}
