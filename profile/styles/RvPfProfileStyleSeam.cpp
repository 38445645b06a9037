// The profile object style class is not part of the module yet: the branch keeps its folder empty and
// the settings name no default profile style until it is.
#include "RvPfProfileStyleSeam.h"

#include "RvDbStyleObject.h"

namespace rvpfstyles {

std::unique_ptr<RvDbStyleObject> createProfileObjectStyle() { return nullptr; }

}  // namespace rvpfstyles
