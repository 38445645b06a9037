// The default alignment label set. The label set class is not part of the module yet: until it is, the
// branch gets no label set.
#include "RvAgBranchLabelSet.h"

#include "RvDbStyleObject.h"

namespace rvag {

std::unique_ptr<RvDbStyleObject> createBranchLabelSet() { return nullptr; }

}  // namespace rvag
