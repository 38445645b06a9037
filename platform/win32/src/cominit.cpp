// COM initialisation counts per thread.
#include "objbase.h"

namespace {
// Answers S_OK to a thread's first initialisation and S_FALSE to nested ones, and never counts
// below zero.
thread_local int gInitCount = 0;
}

HRESULT CoInitialize(LPVOID) { return ++gInitCount == 1 ? S_OK : S_FALSE; }
HRESULT CoInitializeEx(LPVOID reserved, DWORD) { return CoInitialize(reserved); }
void CoUninitialize() {
  if (gInitCount > 0) --gInitCount;
}
int rvComInitCount() { return gInitCount; }
