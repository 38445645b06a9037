// Stands for the profile style manager's branch builder until the manager exists in the module: the
// drawing load calls it in the manager's place, and it leaves the drawing as it is.
#include "RvPfAppSeams.h"

namespace rvpfapp {

void createStyleBranch(AcDbDatabase*) {}

}  // namespace rvpfapp
