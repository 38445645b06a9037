// kernel32.dll: the system entry points that the setup program binds by name.
#include "rvsystem.h"

extern "C" __attribute__((visibility("default"))) void GetNativeSystemInfo(LPSYSTEM_INFO info) {
  rvSystem::nativeSystemInfo(info);
}
