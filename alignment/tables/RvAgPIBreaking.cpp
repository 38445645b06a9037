// Breaking of multi-curve PIs into sub-curves.
#include "RvAgPIBreaking.h"

#include <algorithm>
#include <cmath>

#include "geline2d.h"
#include "plan/RvRsPlanEntitySpiral.h"

namespace {

using PIRecord = RvRsAlignmentPlan::PIInfo;

bool rvagBreakIsType(const RvRsAlignmentPlan& plan, int index, RvSt::PlanEntityType type) {
  const RvRsPlanEntity* element = plan.at(index);
  return element != nullptr && element->type() == type;
}

// A spiral when every arc takes its spirals and a spiral touching no arc stands alone: whether it is
// an entry; `afterSpiralOrStart` is false right after an arc.
bool rvagSpiralEntryPerArc(const RvRsAlignmentPlan& plan, int index, int last, bool& afterSpiralOrStart) {
  if (!afterSpiralOrStart) {
    afterSpiralOrStart = true;  // the spiral leaves the arc before it
    return false;
  }
  const bool leadsIntoArc = index < last && rvagBreakIsType(plan, index + 1, RvSt::kPlanEntityCurve);
  return !leadsIntoArc;
}

// A spiral when every arc and every inner spiral is a sub-curve of its own.
bool rvagSpiralEntryEach(const RvRsAlignmentPlan& plan, int index, int first, int last, bool& afterSpiralOrStart) {
  if (index > first && index < last) {
    afterSpiralOrStart = true;
    return true;
  }
  if (!afterSpiralOrStart) return false;
  if (index == last) return true;
  return !rvagBreakIsType(plan, index + 1, RvSt::kPlanEntityCurve);
}

void rvagSelectEntries(const RvRsAlignmentPlan& plan, int first, int last, int breakType,
                       std::vector<RvAgPIBreakEntry>& entries) {
  bool afterSpiralOrStart = true;
  for (int index = first; index <= last; ++index) {
    if (rvagBreakIsType(plan, index, RvSt::kPlanEntityCurve)) {
      entries.push_back({index, true});
      afterSpiralOrStart = false;
      continue;
    }
    if (!rvagBreakIsType(plan, index, RvSt::kPlanEntitySpiral)) continue;
    const bool entry = breakType == RvAg::kBreakMultiCurvePerArc
                           ? rvagSpiralEntryPerArc(plan, index, last, afterSpiralOrStart)
                           : rvagSpiralEntryEach(plan, index, first, last, afterSpiralOrStart);
    if (entry) entries.push_back({index, false});
  }
}

// The spiral at the index; null for another kind or an index outside the chain.
const RvRsPlanEntitySpiral* rvagBreakSpiralAt(const RvRsAlignmentPlan& plan, int index) {
  const RvRsPlanEntity* element = plan.at(index);
  return element != nullptr ? element->asSpiral() : nullptr;
}

// The middle of a spiral and the direction of its tangent there.
void rvagSpiralMiddle(const RvRsPlanEntitySpiral& spiral, AcGePoint2d& point, double& direction) {
  RvGeSpiral curve = spiral.spiral();
  const double t = curve.paramOf(curve.length() / 2);
  point = curve.evalPoint(t);
  direction = curve.tangent(t).angle();
}

// The full-length flags hand the end spirals of a run to the neighbouring tangents rather than the arc.
bool rvagEndSpiralsHalved(const RvRsAlignmentPlan& plan, int breakType) {
  return plan.useFullLength() && !plan.useFullLengthExcludeLast() && breakType == RvAg::kBreakMultiCurvePerArc;
}

AcGePoint2d rvagLinesMeet(const AcGePoint2d& p1, double a1, const AcGePoint2d& p2, double a2) {
  const AcGeLine2d first(p1, AcGeVector2d(std::cos(a1), std::sin(a1)));
  const AcGeLine2d second(p2, AcGeVector2d(std::cos(a2), std::sin(a2)));
  AcGePoint2d meet;
  if (!first.intersectWith(second, meet)) return RvRsPlanEntity::noValuePoint();
  return meet;
}

void rvagEntryPoints(const RvRsAlignmentPlan& plan, const PIRecord& record, int breakType, RvAgPIBreaking& result,
                     int j) {
  const int n = result.count();
  const RvAgPIBreakEntry& entry = result.entries[j];
  const RvRsPlanEntity* element = plan.at(entry.elementIndex);
  AcGePoint2d p1 = element->startPoint(0), p2 = element->endPoint(0);
  double a1 = element->startDirection(0), a2 = element->endDirection(0);
  if (entry.isArc && (breakType == RvAg::kBreakMultiCurvePerArc || j == 0) && entry.elementIndex > record.firstIndex) {
    if (const RvRsPlanEntitySpiral* spiral = rvagBreakSpiralAt(plan, entry.elementIndex - 1)) {
      rvagSpiralMiddle(*spiral, p1, a1);
      const bool whole = j > 0 ? !result.entries[j - 1].isArc : !rvagEndSpiralsHalved(plan, breakType);
      if (whole) {
        p1 = spiral->startPoint(0);
        a1 = spiral->startDirection(0);
      }
    }
  }
  if (entry.isArc && (breakType == RvAg::kBreakMultiCurvePerArc || j == n - 1) &&
      entry.elementIndex < record.lastIndex) {
    if (const RvRsPlanEntitySpiral* spiral = rvagBreakSpiralAt(plan, entry.elementIndex + 1)) {
      rvagSpiralMiddle(*spiral, p2, a2);
      const bool whole = j < n - 1 ? !result.entries[j + 1].isArc : !rvagEndSpiralsHalved(plan, breakType);
      if (whole) {
        p2 = spiral->endPoint(0);
        a2 = spiral->endDirection(0);
      }
    }
  }
  result.startPoints.push_back(p1);
  result.endPoints.push_back(p2);
  result.piPoints.push_back(rvagLinesMeet(p1, a1, p2, a2));
}

}  // namespace

RvAgPIBreaking rvagBreakPIRecord(const RvRsAlignmentPlan& plan, const PIRecord& record, int breakType) {
  RvAgPIBreaking result;
  if (breakType == RvAg::kBreakMultiCurveNone || record.piType != RvSt::kPIOtherGroup) return result;
  const int first = std::max(0, int(record.firstIndex));
  const int last = std::min(plan.count() - 1, int(record.lastIndex));
  rvagSelectEntries(plan, first, last, breakType, result.entries);
  for (int j = 0; j < result.count(); ++j) rvagEntryPoints(plan, record, breakType, result, j);
  return result;
}

int rvagPIRecordRowCount(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record, int breakType) {
  return std::max(1, rvagBreakPIRecord(plan, record, breakType).count());
}
