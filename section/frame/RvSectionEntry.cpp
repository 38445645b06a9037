// The module's entry: loading the section module declares it MDI-aware and registers its classes;
// unloading removes them again.
#include "RvScRegistration.h"
#include "rxdefs.h"
#include "rxdlinkr.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    rvSectionInitClasses();
  } else if (msg == AcRx::kUnloadAppMsg) {
    rvSectionRemoveClasses();
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
