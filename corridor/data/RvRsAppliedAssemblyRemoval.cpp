// The applied assembly's removal of one applied subassembly, for a design section whose assembly lost
// a subassembly.
#include "RvRsAppliedAssembly.h"

#include "RvRsAppliedSubassembly.h"

bool RvRsAppliedAssembly::removeAppliedSubassembly(const AcDbObjectId& subassemblyId) {
  const auto found = mApplied.find(subassemblyId);
  if (found == mApplied.end()) return false;
  mApplied.erase(found);
  mOrder.remove(subassemblyId);
  return true;
}
