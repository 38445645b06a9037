// Fuzz target of drawings holding grading objects: the drawing file's target (built with this file) with
// the presentation and terrain classes registered, so that the grading object's reader, the audit of what
// it names and its drawing are reached.
#include "RvSfRegistration.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvPresentationInitClasses();
  rvTerrainInitClasses();
  return 0;
}
