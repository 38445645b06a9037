// The numerics module's answer to the host's application messages.
#include "RvNumericsModule.h"
#include "rxclass.h"
#include "rxdlinkr.h"

namespace {

// The host's dynamic linker, when the system registry holds one under its name.
AcRxDynamicLinker* hostDynamicLinker() {
  AcRxObject* entry = acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER);
  if (entry == nullptr || entry->isA() == nullptr || !entry->isA()->isDerivedFrom(AcRxDynamicLinker::desc())) {
    return nullptr;
  }
  return static_cast<AcRxDynamicLinker*>(entry);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg != AcRx::kInitAppMsg) return AcRx::kRetOK;
  if (AcRxDynamicLinker* linker = hostDynamicLinker()) {
    // Unlocked so that the host may unload the module later; the module keeps no per-document state.
    linker->unlockApplication(appId);
    linker->registerAppMDIAware(appId);
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
