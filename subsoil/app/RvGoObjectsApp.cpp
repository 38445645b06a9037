// The geology module's library entry and application object: class registration with the service and
// the element's property-filter extension, the drawing-load pass, the reactor's life and the unloading
// of the product's outside geology modules.
#include "RvGoObjectsApp.h"

#include "RvDbGeologyElement.h"
#include "RvDbPropertyFilterVetoCustomizationPE.h"
#include "RvGoDatabaseReactor.h"
#include "RvGoRegistration.h"
#include "RvGoViewLabels.h"
#include "RvStPlacement.h"
#include "acdocman.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace goapp {

constexpr const ACHAR* kProfileModule = u"RvProfile";
constexpr const ACHAR* kSectionModule = u"RvSection";
// The product's outside geology modules, unloaded with this one.
constexpr const ACHAR* kOutsideModules[] = {u"RvSubsoilDesk.arx", u"RvSubsoilCalc.arx"};

AFX_EXTENSION_MODULE gSubsoilExtension{};
bool gSubsoilExtensionAttached = false;
RvGoObjectsApp* gSubsoilApp = nullptr;

AcApDocument* currentDocument() { return acDocManager != nullptr ? acDocManager->curDocument() : nullptr; }

}  // namespace goapp

using namespace goapp;

RvGoObjectsApp* rvgoObjectsApp() { return gSubsoilApp; }

RvGoObjectManager* rvgoObjectManager() {
  if (gSubsoilApp != nullptr) return gSubsoilApp->objectManager();
  // Before the library entry (static users): a manager of its own, which keeps no state either.
  static RvGoObjectManager manager;
  return &manager;
}

RvGoObjectsApp::RvGoObjectsApp() = default;

RvGoObjectsApp::~RvGoObjectsApp() = default;

AcRx::AppRetCode RvGoObjectsApp::OnkInitAppMsg() {
  if (!mDatabaseReactor) mDatabaseReactor = std::make_unique<RvGoDatabaseReactor>();
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementGeologySE, &rvgoConvertGeologyPlacement);
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvGoObjectsApp::OnkUnloadAppMsg() {
  mDatabaseReactor.reset();
  // The converter lives in this module's code, which goes with the unload.
  RvStPlacement::removePlacementConvertLocationFunc(&rvgoConvertGeologyPlacement);
  // Only modules that are there: the unload of one that is not loaded says nothing.
  for (const ACHAR* module : kOutsideModules) {
    if (acrxAppIsLoaded(module)) acrxUnloadModule(module, true);
  }
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvGoObjectsApp::OnkLoadDwgMsg() {
  AcApDocument* document = currentDocument();
  if (document == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  AcDbDatabase* database = document->database();
  mStyleManager.createDatabase(database);
  mObjectManager.createDatabase(database);
  mObjectManager.createStyleReferences();
  if (mDatabaseReactor) mDatabaseReactor->attach(database);
  mObjectManager.refactorDB();
  rvgoConvertOldViewLabels();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvGoObjectsApp::OnkUnloadDwgMsg() {
  AcApDocument* document = currentDocument();
  if (document != nullptr && mDatabaseReactor) mDatabaseReactor->detach(document->database());
  return AcRx::kRetOK;
}

CStringArray* RvGoObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kProfileModule);
  required.Add(kSectionModule);
  return &required;
}

void RvGoObjectsApp::RegisterDatabaseObjects() {
  rvSubsoilInitClasses();
  acrxRegisterService(kRvSubsoilService);
  acrxBuildClassHierarchy();
  AcRxClass* element = RvDbGeologyElement::desc();
  if (element == nullptr || mFilterExtension) return;
  mFilterExtension = std::make_unique<RvDbPropertyFilterVetoCustomizationPE>(element, true, true);
  mFilterExtensionClass = element;
  element->addX(AcDbPropertyFilterCustomizationPE::desc(), mFilterExtension.get());
}

void RvGoObjectsApp::UnregisterDatabaseObjects() {
  if (mFilterExtension) {
    if (AcRxClass* element = acrxFindClass(u"RvDbGeologyElement"); element == mFilterExtensionClass) {
      element->delX(AcDbPropertyFilterCustomizationPE::desc());
    }
    mFilterExtension.reset();
    mFilterExtensionClass = nullptr;
  }
  rvSubsoilRemoveClasses();
  if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kRvSubsoilService);
}

extern "C" BOOL RvSubsoilDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gSubsoilExtensionAttached && AfxInitExtensionModule(gSubsoilExtension, instance)) {
      gSubsoilExtensionAttached = true;
      gSubsoilExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gSubsoilExtension, FALSE);
    }
    gSubsoilApp = new RvGoObjectsApp();
    gSubsoilApp->m_hModule = instance;
    gSubsoilApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gSubsoilExtensionAttached) {
      AfxTermExtensionModule(gSubsoilExtension, FALSE);
      gSubsoilExtension = AFX_EXTENSION_MODULE{};
      gSubsoilExtensionAttached = false;
    }
    delete gSubsoilApp;
    gSubsoilApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvSubsoilDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gSubsoilApp != nullptr ? gSubsoilApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
