#include "PITableTestSupport.h"

#include <cmath>

#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntityTangent.h"

namespace rvagpitest {
namespace {
// Appends a left-turning arc of the radius and sweep continuing the chain's end.
void appendLeftArc(RvRsAlignmentPlan& plan, double radius, double sweep) {
  const AcGePoint2d s = plan.endPoint();
  const double dir = plan.endDirection();
  const AcGePoint2d centre(s.x - radius * std::sin(dir), s.y + radius * std::cos(dir));
  const double a0 = std::atan2(s.y - centre.y, s.x - centre.x) + sweep;
  plan.append(new RvRsPlanEntityCurve(s, centre, AcGePoint2d(centre.x + radius * std::cos(a0),
                                                             centre.y + radius * std::sin(a0)), 0));
}
}  // namespace

RvRsAlignmentPlan compoundRunPlan() {
  RvRsAlignmentPlan plan;
  plan.append(new RvRsPlanEntityTangent(-100, 0, 0, 0));
  plan.append(new RvRsPlanEntitySpiral(AcGePoint2d(0, 0), -1e20, 0.0, 200, 40, 0));
  appendLeftArc(plan, 200, 0.3);
  plan.append(new RvRsPlanEntitySpiral(plan.endPoint(), -200, plan.endDirection(), 100, 30, 0));
  appendLeftArc(plan, 100, 0.4);
  plan.append(new RvRsPlanEntitySpiral(plan.endPoint(), -100, plan.endDirection(), 1e20, 40, 0));
  const AcGePoint2d e = plan.endPoint();
  const double dir = plan.endDirection();
  plan.append(new RvRsPlanEntityTangent(e.x, e.y, e.x + 100 * std::cos(dir), e.y + 100 * std::sin(dir)));
  return plan;
}

RvRsAlignmentPlan::PIInfo piRecordOf(int firstIndex, int lastIndex, RvSt::PIType kind) {
  RvRsAlignmentPlan::PIInfo record;
  record.firstIndex = firstIndex;
  record.lastIndex = lastIndex;
  record.piType = kind;
  return record;
}

}  // namespace rvagpitest
