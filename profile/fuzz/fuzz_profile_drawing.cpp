// Fuzz target of drawings holding profiles in profile views: the drawing file's target (built with
// this file) with the presentation, alignment and profile classes registered, so that their readers,
// the audit of what they name and their drawing are reached.
#include "RvAgObjectsApp.h"
#include "RvDbLabelSet.h"
#include "RvPfObjectsApp.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvPresentationInitClasses();
  RvDbLabelSet::rxInit();
  rvAlignmentInitClasses();
  rvProfileInitClasses();
  return 0;
}
