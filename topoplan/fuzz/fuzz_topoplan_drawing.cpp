// Fuzz target of drawings holding conventional-sign rules and traits: the drawing file's target (built
// with this file) with the presentation and topoplan classes registered, so that their readers and the
// audit of what they name are reached.
#include "RvTopoplanApp.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvPresentationInitClasses();
  rvTopoplanInitClasses();
  return 0;
}
