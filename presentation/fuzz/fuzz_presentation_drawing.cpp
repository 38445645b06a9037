// Fuzz target of drawings holding the presentation module's objects (label styles, labels, the style
// tree): the drawing file's target (built with this file) with the module's classes registered, so
// that their readers, the audit of what they name and their drawing are reached.
void rvPresentationInitClasses();

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvPresentationInitClasses();
  return 0;
}
