// The presentation module's library entry and application object.
#include "RvPresentationApp.h"

#include "RvDbDataPropertySet.h"
#include "RvDbDataStorage.h"
#include "RvDbExpressionStorage.h"
#include "RvDbQuantityDataGroup.h"
#include "RvDbQuantityDataRegistry.h"
#include "RvDbQuantityStorage.h"
#include "RvDbSemanticPropertyGroup.h"
#include "RvDbSemanticStorage.h"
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
// The outside kernel module is no module of this frame: its file name enters the module map here, so
// that the frame can load it before this module.
constexpr const ACHAR* kKernelModule = u"RvKernel";

void registerKernelModule() {
  CString file;
  if (RvBsApp::g_mapModules.Lookup(CString(kKernelModule), file)) return;
  RvBsApp::g_mapModules.SetAt(CString(kKernelModule), CString(kKernelModule) + RVBS_MODULE_SUFFIX + u".dbx");
}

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
  RvDbStorage::rxInit();
  RvDbDataStorage::rxInit();
  RvDbDataPropertySet::rxInit();
  RvDbExpressionStorage::rxInit();
  RvDbQuantityDataRegistry::rxInit();
  RvDbQuantityDataGroup::rxInit();
  RvDbQuantityStorage::rxInit();
  RvDbSemanticStorage::rxInit();
  RvDbSemanticPropertyGroup::rxInit();
  acrxBuildClassHierarchy();
}

CStringArray* RvPresentationApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kKernelModule);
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
    registerKernelModule();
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
