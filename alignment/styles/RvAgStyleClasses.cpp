// Registration of the runtime classes of the module's styles.
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"
#include "rxclass.h"

void rvagInitStyleClasses() {
  RvDbAlignmentStyle::rxInit();
  RvDbAlignmentErrorStyle::rxInit();
  acrxBuildClassHierarchy();
}

void rvagRemoveStyleClasses() {
  deleteAcRxClass(RvDbAlignmentErrorStyle::desc());
  deleteAcRxClass(RvDbAlignmentStyle::desc());
}
