#pragma once
// Breaking of a multi-curve PI (a run of arcs and spirals between two tangents) into sub-curves with
// PI points of their own, as the PI table lists them.
#include <vector>

#include "adesk.h"
#include "gepnt2d.h"
#include "plan/RvRsAlignmentPlan.h"

namespace RvAg {
// How the PI table lists a multi-curve PI; kept in one byte.
enum BreakMultiCurveType : Adesk::UInt8 {
  kBreakMultiCurveNone = 0,    // one row for the whole run
  kBreakMultiCurvePerArc = 1,  // one sub-curve per arc with its spirals, and every spiral touching no arc
  kBreakMultiCurveEach = 2,    // one sub-curve per arc and per inner spiral
};
}  // namespace RvAg

// One sub-curve: the plan element it stands for.
struct RvAgPIBreakEntry {
  int elementIndex = -1;
  bool isArc = false;
};

// The sub-curves of one PI record in entry order with their start, end and PI points. A sub-curve
// whose two lines do not meet (they are parallel) gets the plan's no-value point as its PI point.
struct RvAgPIBreaking {
  std::vector<RvAgPIBreakEntry> entries;
  std::vector<AcGePoint2d> startPoints;
  std::vector<AcGePoint2d> endPoints;
  std::vector<AcGePoint2d> piPoints;
  bool empty() const { return entries.empty(); }
  int count() const { return int(entries.size()); }
};

// The sub-curves of a record: none for break type 0, a record of another kind than the multi-curve,
// or a run with no qualifying element (the caller then treats the record as one whole PI).
RvAgPIBreaking rvagBreakPIRecord(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record, int breakType);
// The number of rows the record gives in the PI table: its sub-curves, at least 1.
int rvagPIRecordRowCount(const RvRsAlignmentPlan& plan, const RvRsAlignmentPlan::PIInfo& record, int breakType);
