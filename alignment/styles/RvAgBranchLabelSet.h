#pragma once
// The default alignment label set of the style branch.
#include <memory>

class RvDbStyleObject;

namespace rvag {

// A new alignment label set with its default contents, not yet in a drawing; null when none can be made.
std::unique_ptr<RvDbStyleObject> createBranchLabelSet();

}  // namespace rvag
