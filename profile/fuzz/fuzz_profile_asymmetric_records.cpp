// libFuzzer target: any bytes as the filed record of an asymmetric vertical curve. The reader must
// refuse them or take them without crashing; what it takes can be measured, edited and split.
#include <cstddef>
#include <cstdint>

#include "RvDbLabelSet.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewStyle.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    RvDbLabelSet::rxInit();
    RvDbProfileViewBandSet::rxInit();
    RvDbProfileViewStyle::rxInit();
    RvDbProfileView::rxInit();
    RvDbProfileEntity::rxInit();
    RvDbProfileEntityCurveParabolic::rxInit();
    RvDbProfileEntityCurveAsymmetric::rxInit();
    acrxBuildClassHierarchy();
    return true;
  }();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  acdbHostApplicationServices()->setWorkingDatabase(db);
  RvDbProfileEntityCurveAsymmetric curve;
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  if (curve.dwgInFields(&filer) != Acad::eOk) return 0;
  (void)curve.areaAt(-1e3, 1e3, 0.0);
  (void)curve.minElevation();
  (void)curve.maxElevation();
  (void)curve.lengthFull();
  AcGeDoubleArray params;
  params.append(curve.lengthProj1() / 2);
  params.append(curve.lengthProj1() + curve.lengthProj2() / 2);
  AcDbVoidPtrArray pieces;
  (void)curve.getSplitCurves(params, pieces);
  for (void* piece : pieces) delete static_cast<AcDbObject*>(piece);
  (void)curve.setShiftPoint(curve.shiftPoint());
  return 0;
}
