// Fuzz target of drawings holding the kernel's curves: the drawing file's target (built with this file)
// with the kernel's classes registered, so that their readers and their drawing are reached.
#include "rvobServices.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rvobInitKernelClasses();
  return 0;
}
