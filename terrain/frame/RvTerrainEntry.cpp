// The module's entry: loading the terrain module declares it MDI-aware and registers its classes;
// unloading removes them again.
#include "RvSfRegistration.h"
#include "rxdefs.h"
#include "rxdlinkr.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    rvTerrainInitClasses();
  } else if (msg == AcRx::kUnloadAppMsg) {
    rvTerrainRemoveClasses();
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
