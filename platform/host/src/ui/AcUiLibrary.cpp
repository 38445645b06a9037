// Initialisation of the host's user-interface library.
#include "adui.h"

namespace {

// How many modules prepared the library, for the whole process: the library is process-wide.
int& acUiInitCalls() {
  static int calls = 0;
  return calls;
}

}  // namespace

void InitAcUiDLL() { ++acUiInitCalls(); }

int rvAcUiInitCount() { return acUiInitCalls(); }
