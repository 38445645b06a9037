// Fuzz target of drawings holding sections roots and sample lines: the drawing file's target (built with
// this file) with the presentation, alignment, piping and section classes registered, so that the
// section readers, the audit of what they name and their drawing are reached.
#include "RvAgObjectsApp.h"
#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "RvScRegistration.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvPresentationInitClasses();
  rvAlignmentInitClasses();
  rvPipingInitClasses();
  rvSectionInitClasses();
  return 0;
}
