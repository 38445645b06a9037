#pragma once
// Plans of the PI table tests: a compound run of spiral, arc, spiral, arc, spiral between two tangents.
#include "plan/RvRsAlignmentPlan.h"

namespace rvagpitest {

// Tangent (-100, 0)-(0, 0); entry spiral of 40 to R 200; arc R 200 turning 0.3 rad left; spiral of 30
// from R 200 to R 100; arc R 100 turning 0.4 rad left; exit spiral of 40 from R 100; tangent of 100.
// Chain indices 0 to 6.
RvRsAlignmentPlan compoundRunPlan();

// A record of the kind and element range, as the plan's PI derivation makes them.
RvRsAlignmentPlan::PIInfo piRecordOf(int firstIndex, int lastIndex, RvSt::PIType kind);

}  // namespace rvagpitest
