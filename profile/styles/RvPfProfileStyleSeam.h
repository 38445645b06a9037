#pragma once
// The default profile object style of the branch, kept apart so that the class can join the module on
// its own.
#include <memory>

class RvDbStyleObject;

namespace rvpfstyles {

// A new profile object style as its constructor makes it; null while the module has no such class.
std::unique_ptr<RvDbStyleObject> createProfileObjectStyle();

}  // namespace rvpfstyles
