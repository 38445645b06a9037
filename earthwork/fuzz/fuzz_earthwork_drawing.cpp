// Fuzz target of drawings holding computation objects and material sections: the drawing file's target
// (built with this file) with the classes of the modules below and the earthwork classes registered, so
// that the earthwork readers, the audit of what they name and their drawing are reached.
#include "EarthworkFuzzRecords.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvvlfuzz::registerClassesOnce();
  return 0;
}
