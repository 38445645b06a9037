// libFuzzer target: any bytes as the filed record of a tangent, a circular curve, a parabolic curve and a legacy curve.
// Readers must refuse or take them without crashing; what they take can be measured and converted.
#include <cstddef>
#include <cstdint>

#include "RvPfObjectsApp.h"
#include "RvDbLabelSet.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurve.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewStyle.h"
#include "dbapserv.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {
template <class T>
bool readSegmentRecord(T& record, const uint8_t* data, size_t size, AcDbDatabase* db) {
  AcDbBinaryDwgFiler filer(data, size, AcDb::kFileFiler, db);
  return record.dwgInFields(&filer) == Acad::eOk;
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
  RvDbProfileEntityTangent tangent;
  if (readSegmentRecord(tangent, data, size, db)) {
    (void)tangent.areaAt(-1e3, 1e3, 0.0);
    (void)tangent.setGradeByBlockType(0.01);
  }
  RvDbProfileEntityCurveCircular circular;
  if (readSegmentRecord(circular, data, size, db)) {
    (void)circular.areaAt(-1e3, 1e3, 0.0);
    (void)circular.middlePoint();
    (void)circular.startGrade();
  }
  RvDbProfileEntityCurveParabolic parabolic;
  if (readSegmentRecord(parabolic, data, size, db)) {
    (void)parabolic.areaAt(-1e3, 1e3, 0.0);
    (void)parabolic.minElevation();
    (void)parabolic.lengthFull();
  }
  RvDbProfileEntityCurve legacy;
  if (readSegmentRecord(legacy, data, size, db)) delete legacy.convertToEntityCurve();
  return 0;
}
