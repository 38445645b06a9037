// The default alignment label set of the style branch.
#include "RvAgBranchLabelSet.h"

#include "RvDbAlignmentLabelSet.h"

namespace rvag {

std::unique_ptr<RvDbStyleObject> createBranchLabelSet() {
  auto labelSet = std::make_unique<RvDbAlignmentLabelSet>();
  labelSet->createDefault();
  return labelSet;
}

}  // namespace rvag
