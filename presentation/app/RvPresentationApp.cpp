// The presentation module's library entry and application object.
#include "RvPresentationApp.h"

#include "RvDbStyleCopyHelper.h"
#include "RvDbStyleCurve.h"
#include "RvDbStyleEntity.h"
#include "RvDbStyleObject.h"
#include "RvDbTreeNode.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvobServices.h"
#include "rxdlinkr.h"

namespace {
AFX_EXTENSION_MODULE gExtension{};
bool gExtensionAttached = false;
RvPresentationApp* gApp = nullptr;
}  // namespace

void rvPresentationInitClasses() {
  rvobInitKernelClasses();
  RvDbStyleObject::rxInit();
  RvDbStyleEntity::rxInit();
  RvDbStyleCurve::rxInit();
  RvDbStyleCopyHelper::rxInit();
  RvDbTreeNode::rxInit();
  acrxBuildClassHierarchy();
}

CStringArray* RvPresentationApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(u"RvKernel");
  return &required;
}

void RvPresentationApp::RegisterDatabaseObjects() { rvPresentationInitClasses(); }

extern "C" BOOL RvPresentationDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gExtensionAttached && AfxInitExtensionModule(gExtension, instance)) {
      gExtensionAttached = true;
      gExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gExtension, FALSE);
    }
    gApp = new RvPresentationApp();
    gApp->m_hModule = instance;
    gApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gExtensionAttached) {
      AfxTermExtensionModule(gExtension, FALSE);
      gExtension = AFX_EXTENSION_MODULE{};
      gExtensionAttached = false;
    }
    delete gApp;
    gApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvPresentationDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gApp != nullptr ? gApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
