// libFuzzer target: any bytes as the filed record of an alignment plan, and as the record of each
// plan element kind. Readers must refuse or take them without crashing, and what they take must answer
// its station queries.
#include <cstddef>
#include <cstdint>

#include "dbfiler.h"
#include "plan/RvRsAlignmentPlan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    AcDbBinaryDwgFiler filer(data, size);
    RvRsAlignmentPlan plan;
    if (plan.dwgInFields(&filer) == Acad::eOk) {
      plan.stationOffset(AcGePoint2d(1, 2));
      plan.pointLocation(plan.endStation() / 2, 1.0);
      plan.direction(plan.endStation() / 3);
    }
  }
  for (int code : {0, 1, 2, 4, 5}) {
    AcDbBinaryDwgFiler filer(data, size);
    std::unique_ptr<RvRsPlanEntity> element = RvRsAlignmentPlan::createOfType(code);
    if (element->dwgInFields(&filer) == Acad::eOk) element->stationOffset(AcGePoint2d(1, 2));
  }
  return 0;
}
