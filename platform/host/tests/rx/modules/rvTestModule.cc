// A module for the dynamic linker's tests. It appends "<module> <message>" to the file named by
// RV_TEST_MODULE_LOG for every message it receives, so that a test sees the messages even after the
// module is unmapped. Build switches: RV_TEST_ENTRY exports acrxEntryPoint, RV_TEST_UNLOCK unlocks and
// declares MDI-awareness on initialisation, RV_TEST_REFUSE refuses initialisation, RV_TEST_OTHER_API
// claims another host library generation, RV_TEST_MARK exports rvTestModuleMark, which a module built with
// RV_TEST_USES_MARK calls when it initialises (so that its library needs the marking module's).
#include <cstdio>
#include <cstdlib>

#include "rxdlinkr.h"

#if defined(RV_TEST_MARK)
extern "C" int rvTestModuleMark() { return 1; }
#endif
#if defined(RV_TEST_USES_MARK)
extern "C" int rvTestModuleMark();
#endif

#if defined(RV_TEST_ENTRY)
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
#if defined(RV_TEST_USES_MARK)
  if (msg == AcRx::kInitAppMsg && rvTestModuleMark() != 1) return AcRx::kRetError;
#endif
  if (const char* log = std::getenv("RV_TEST_MODULE_LOG")) {
    if (FILE* f = std::fopen(log, "a")) {
      std::fprintf(f, "%s%d %d\n", RV_TEST_MODULE_BASE, rv::hostFamily(), static_cast<int>(msg));
      std::fclose(f);
    }
  }
#if defined(RV_TEST_REFUSE)
  if (msg == AcRx::kInitAppMsg) return AcRx::kRetError;
#endif
#if defined(RV_TEST_UNLOCK)
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
  }
#endif
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() {
#if defined(RV_TEST_OTHER_API)
  return ACRX_API_VERSION + 1;
#else
  return ACRX_API_VERSION;
#endif
}
#endif
