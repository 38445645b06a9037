// Fuzz target of drawings holding alignments and their styles: the drawing file's target (built with
// this file) with the presentation and alignment classes registered, so that their readers, the audit
// of what they name and their drawing are reached.
#include "RvAgObjectsApp.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvPresentationInitClasses();
  rvAlignmentInitClasses();
  return 0;
}
