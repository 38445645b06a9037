// The earthwork module's library entry and application object: registration of the classes and the
// service, and the drawing-load and unload steps.
#include "RvVlObjectsApp.h"

#include "RvVlRegistration.h"
#include "acdocman.h"
#include "adui.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace {

constexpr const ACHAR* kVlCorridorModule = u"RvCorridor";

AFX_EXTENSION_MODULE gEarthworkExtension{};
bool gEarthworkExtensionAttached = false;
// The one application object of the process, made by the library entry.
RvVlObjectsApp* gEarthworkApp = nullptr;

}  // namespace

RvVlObjectsApp* rvvlObjectsApp() { return gEarthworkApp; }

RvVlStyleManager* rvvlStyleManager() {
  // The managers keep no state: a process-wide one serves while no application object exists.
  static RvVlStyleManager fallback;
  return gEarthworkApp != nullptr ? gEarthworkApp->styleManager() : &fallback;
}

RvVlObjectManager* rvvlObjectManager() {
  static RvVlObjectManager fallback;
  return gEarthworkApp != nullptr ? gEarthworkApp->objectManager() : &fallback;
}

RvVlObjectsApp::RvVlObjectsApp() : mReactor(std::make_unique<RvVlDatabaseReactor>()) {}

RvVlObjectsApp::~RvVlObjectsApp() = default;

AcRx::AppRetCode RvVlObjectsApp::OnkLoadDwgMsg() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  // A drawing of a version this build cannot handle is left as it is and gets no reactor.
  if (document == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  AcDbDatabase* database = document->database();
  mStyleManager.createDatabase(database);
  mObjectManager.createDatabase(database);
  database->addReactor(mReactor.get());
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvVlObjectsApp::OnkUnloadDwgMsg() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document != nullptr && document->database() != nullptr) document->database()->removeReactor(mReactor.get());
  return AcRx::kRetOK;
}

CStringArray* RvVlObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kVlCorridorModule);
  return &required;
}

void RvVlObjectsApp::RegisterDatabaseObjects() {
  rvEarthworkInitClasses();
  acrxRegisterService(kRvEarthworkService);
  acrxBuildClassHierarchy();
}

void RvVlObjectsApp::UnregisterDatabaseObjects() {
  rvEarthworkRemoveClasses();
  if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kRvEarthworkService);
}

extern "C" BOOL RvEarthworkDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gEarthworkExtensionAttached && AfxInitExtensionModule(gEarthworkExtension, instance)) {
      gEarthworkExtensionAttached = true;
      gEarthworkExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gEarthworkExtension, FALSE);
    }
    InitAcUiDLL();
    gEarthworkApp = new RvVlObjectsApp();
    gEarthworkApp->m_hModule = instance;
    gEarthworkApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gEarthworkExtensionAttached) {
      AfxTermExtensionModule(gEarthworkExtension, FALSE);
      gEarthworkExtension = AFX_EXTENSION_MODULE{};
      gEarthworkExtensionAttached = false;
    }
    delete gEarthworkApp;
    gEarthworkApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvEarthworkDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gEarthworkApp != nullptr ? gEarthworkApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
