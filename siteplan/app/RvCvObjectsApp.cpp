// The site-plan module's library entry and application object: the editor reactor, the registration of
// the classes, the service and the 3D street's property-filter extension, and the drawing-load steps.
#include "RvCvObjectsApp.h"

#include "RvCvObEditorReactor.h"
#include "RvCvObjectManager.h"
#include "RvCvRegistration.h"
#include "RvCvSelection.h"
#include "RvCvStyleManager.h"
#include "RvDbPropertyFilterVetoCustomizationPE.h"
#include "acdocman.h"
#include "adui.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace {

constexpr const ACHAR* kKernelModule = u"RvKernel";
// The class that carries the property-filter extension.
constexpr const ACHAR* kStreet3DClassName = u"RvDbStreet3D";
constexpr const ACHAR* kFenceDxfName = u"RVDB3DFENCE";

AFX_EXTENSION_MODULE gSitePlanExtension{};
bool gSitePlanExtensionAttached = false;
// The one application object of the process, made by the library entry.
RvCvObjectsApp* gSitePlanApp = nullptr;

// The host editor when the system registry holds one.
AcEditor* sitePlanEditor() { return AcEditor::cast(acrxSysRegistry()->at(ACAD_EDITOR)); }

}  // namespace

RvCvObjectsApp* rvcvObjectsApp() { return gSitePlanApp; }

RvCvObjectsApp::RvCvObjectsApp() : mEditorReactor(std::make_unique<RvCvObEditorReactor>()) {}

RvCvObjectsApp::~RvCvObjectsApp() = default;

AcRx::AppRetCode RvCvObjectsApp::OnkInitAppMsg() {
  if (AcEditor* editor = sitePlanEditor(); editor != nullptr && !mReactorAttached) {
    editor->addReactor(mEditorReactor.get());
    mReactorAttached = true;
  }
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvCvObjectsApp::OnkUnloadAppMsg() {
  if (!mReactorAttached) return AcRx::kRetOK;
  if (AcEditor* editor = sitePlanEditor()) {
    editor->removeReactor(mEditorReactor.get());
    mReactorAttached = false;
  }
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvCvObjectsApp::OnkLoadDwgMsg() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  // A drawing of a version this build cannot handle is left as it is.
  if (document == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  RvCvObjectManager::instance();
  RvCvStyleManager::instance().createDatabase(document->database());
  rvcvRedrawFences();
  return AcRx::kRetOK;
}

CStringArray* RvCvObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kKernelModule);
  return &required;
}

void RvCvObjectsApp::RegisterDatabaseObjects() {
  rvSitePlanInitClasses();
  acrxRegisterService(kRvSitePlanService);
  acrxBuildClassHierarchy();
  // The 3D street is found by name, as its descriptor may not be cached yet; a build without it gets no
  // extension.
  AcRxClass* street = acrxFindClass(kStreet3DClassName);
  if (street == nullptr || mFilterExtension) return;
  mFilterExtension = std::make_unique<RvDbPropertyFilterVetoCustomizationPE>(street, true, true);
  mFilterExtensionClass = street;
  street->addX(AcDbPropertyFilterCustomizationPE::desc(), mFilterExtension.get());
}

void RvCvObjectsApp::UnregisterDatabaseObjects() {
  if (mFilterExtension) {
    // Only from the class it was added to: a class of the name registered since is not touched.
    if (AcRxClass* street = acrxFindClass(kStreet3DClassName); street == mFilterExtensionClass) {
      street->delX(AcDbPropertyFilterCustomizationPE::desc());
    }
    mFilterExtension.reset();
    mFilterExtensionClass = nullptr;
  }
  rvSitePlanRemoveClasses();
  if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kRvSitePlanService);
}

void rvcvRedrawFences() {
  AcDbObjectIdArray fences;
  if (rvcvSelectByDxfName(kFenceDxfName, fences)) rvcvMarkForRedraw(fences);
}

extern "C" BOOL RvSitePlanDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gSitePlanExtensionAttached && AfxInitExtensionModule(gSitePlanExtension, instance)) {
      gSitePlanExtensionAttached = true;
      gSitePlanExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gSitePlanExtension, FALSE);
    }
    InitAcUiDLL();
    gSitePlanApp = new RvCvObjectsApp();
    gSitePlanApp->m_hModule = instance;
    gSitePlanApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gSitePlanExtensionAttached) {
      AfxTermExtensionModule(gSitePlanExtension, FALSE);
      gSitePlanExtension = AFX_EXTENSION_MODULE{};
      gSitePlanExtensionAttached = false;
    }
    delete gSitePlanApp;
    gSitePlanApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvSitePlanDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gSitePlanApp != nullptr ? gSitePlanApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
