// Fuzz target of drawings holding the site-plan branch, settings and lists: the drawing file's target
// (built with this file) with the presentation and site-plan classes registered, so that their readers
// and the audit of what they name are reached.
#include "RvCvRegistration.h"

void rvPresentationInitClasses();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvPresentationInitClasses();
  rvSitePlanInitClasses();
  return 0;
}
