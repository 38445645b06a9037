#include "AlignmentTestSupport.h"

#include "RvDbAlignmentStyle.h"

void rvPresentationInitClasses();

namespace rvagtest {

void registerAlignmentClasses() {
  static const bool registered = (rvPresentationInitClasses(), rvagInitStyleClasses(), true);
  (void)registered;
}

}  // namespace rvagtest
