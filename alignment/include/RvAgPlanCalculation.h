#pragma once
// Rebuilding an alignment's plan from its PI records: straight tangents between the PIs, the
// transition refitted at every PI that has one, breaks and other curved runs taken over from the old
// plan, locks and element numbers carried over to the elements that replace the old ones. The plan is
// replaced as a whole or not at all.
#include "acarray.h"
#include "plan/RvRsAlignmentPlan.h"

// `records` are the PI records of `plan` with the start and end records and the break and joint records,
// possibly with points, radii or lengths changed. enableEntCountChanging off: an edit that would make a
// tangent disappear or appear where the old plan had none is refused. 1 with `plan` replaced; 0 with
// `plan` exactly as it was (a transition that does not fit, a refused edit, an element that does not join).
int rvagCalculatePlan(RvRsAlignmentPlan& plan, const AcArray<RvRsAlignmentPlan::PIInfo>& records,
                      bool enableEntCountChanging);
