#pragma once
// The components of the nine default label styles of the profile branch.
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvPfStyleManager.h"

namespace rvpfstyles {

// A new label style of a label type (32-38, 81, 82) named and laid out; null for other types.
std::unique_ptr<RvDbLabelStyle> buildDefaultLabelStyle(RvPf::StyleType type, const CString& name);

}  // namespace rvpfstyles
