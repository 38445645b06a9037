// Fuzz target of drawings holding pipe networks: the drawing file's target (built with this file) with
// the presentation and piping classes registered, so that the network's readers, the audit of what it
// names and its drawing are reached.
#include "RvNtRegistration.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvPresentationInitClasses();
  rvPipingInitClasses();
  return 0;
}
