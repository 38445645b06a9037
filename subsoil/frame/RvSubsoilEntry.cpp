// The module's entry: loading the geology module declares it MDI-aware and registers its classes;
// unloading removes them again.
#include "RvGoRegistration.h"
#include "rxdefs.h"
#include "rxdlinkr.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    rvSubsoilInitClasses();
  } else if (msg == AcRx::kUnloadAppMsg) {
    rvSubsoilRemoveClasses();
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
