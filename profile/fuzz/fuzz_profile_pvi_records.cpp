// libFuzzer target: any bytes as the filed record of a PVI in the middle of a three-PVI chain. The
// reader must refuse them or take them whole; what it takes is queried, recomputed and filed again.
#include <cstddef>
#include <cstdint>

#include "RvPfObjectsApp.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvRsProfilePVI.h"
#include "dbfiler.h"

void rvPresentationInitClasses();

namespace {

// The record with the members its profile calls.
class FuzzPVI : public RvRsProfilePVI {
public:
  FuzzPVI(double station, double elevation) : RvRsProfilePVI(station, elevation) {}
  using RvRsProfilePVI::areaAt;
  using RvRsProfilePVI::dwgInFields;
  using RvRsProfilePVI::dwgOutFields;
  using RvRsProfilePVI::getDataAt;
  using RvRsProfilePVI::setNextPVI;
  using RvRsProfilePVI::setPrevPVI;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    rvPresentationInitClasses();
    rvProfileInitClasses();
    return true;
  }();
  (void)registered;
  FuzzPVI first(0, 8), pvi(100, 10), last(200, 8);
  first.setNextPVI(&pvi);
  pvi.setPrevPVI(&first);
  pvi.setNextPVI(&last);
  last.setPrevPVI(&pvi);
  AcDbBinaryDwgFiler in(data, size);
  if (pvi.dwgInFields(&in) != Acad::eOk) return 0;
  double elevation = 0, grade = 0;
  (void)pvi.getDataAt(pvi.station(), elevation, grade);
  (void)pvi.areaAt(-1e3, 1e3, 0.0);
  (void)pvi.curveHighPoint();
  (void)pvi.curveDimension();
  (void)pvi.lengthFull();
  (void)pvi.curveMaxRadius(0);
  (void)pvi.isValid(1);
  AcDbBinaryDwgFiler out;
  (void)pvi.dwgOutFields(&out);
  return 0;
}
