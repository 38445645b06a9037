// The module's entry: loading the piping module declares it MDI-aware and registers the pipe network
// and the classes it files; unloading removes them again. Each drawing loaded is prepared.
#include "RvNtDrawingLoad.h"
#include "RvNtRegistration.h"
#include "rxdefs.h"
#include "rxdlinkr.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    rvPipingInitClasses();
  } else if (msg == AcRx::kLoadDwgMsg) {
    rvntPrepareLoadedDrawing();
  } else if (msg == AcRx::kUnloadAppMsg) {
    rvPipingRemoveClasses();
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
