// A command module for the topoplan module's tests, standing for the product's command modules: RVTCENABLE
// asks for a number and hands it to the module's setObjectEnable. (Its source ends in .cc so that the test
// program does not compile it.)
#include "RvTopoplanApp.h"
#include "aced.h"
#include "acedads.h"
#include "rxdlinkr.h"

namespace {

constexpr const ACHAR* kTopoplanTestGroup = u"RVTC_TEST_COMMANDS";

void enableCommand() {
  int value = 0;
  if (acedGetInt(u"\nРазрешение: ", &value) != RTNORM) return;
  if (RvTopoplanApp* app = rvtcGetObjectApp()) app->setObjectEnable(value);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    acedRegCmds->addCommand(kTopoplanTestGroup, u"RVTCENABLE", u"RVTCENABLE", Acad::kModal, enableCommand);
  }
  if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kTopoplanTestGroup);
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
