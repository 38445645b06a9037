// The piping module's library entry and application object: class registration and the service, the
// drawing-load step with the database reactor, the casing labels' placement converter and the hooks.
#include "RvNtObjectsApp.h"

#include "RvDbNetworkLabel.h"
#include "RvNtRegistration.h"
#include "RvStPlacement.h"
#include "RvStValue.h"
#include "RvStValueInteger.h"
#include "RvStValueTypes.h"
#include "acdocman.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rvntSettingsValue.h"
#include "rvstValueFactory.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace {
constexpr const ACHAR* kPipingRequiredModule = u"RvPresentation";

AFX_EXTENSION_MODULE gPipingExtension{};
bool gPipingExtensionAttached = false;
RvNtObjectsApp* gPipingApp = nullptr;

AcDbDatabase* currentValidDrawing() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document == nullptr || !rvstIsDrawingValid(document)) return nullptr;
  return document->database();
}
}  // namespace

RvNtObjectsApp* rvntObjectsApp() { return gPipingApp; }

RvNtObjectsApp::RvNtObjectsApp() {
  for (unsigned int i = 0; i < kSettingsValueCount; ++i) mValues[i].reset(rvstDefaultValue(static_cast<int>(i)));
  // The factory makes no paper value: the module holds its own.
  if (!mValues[RvSt::kValuePaper]) mValues[RvSt::kValuePaper] = std::make_unique<RvStValuePaper>();
}

RvNtObjectsApp::~RvNtObjectsApp() = default;

RvStValue* RvNtObjectsApp::settingsValue(unsigned int index) const {
  return index < kSettingsValueCount ? mValues[index].get() : nullptr;
}

AcRx::AppRetCode RvNtObjectsApp::OnkInitAppMsg() {
  if (!mDatabaseReactor) mDatabaseReactor = std::make_unique<RvNtDatabaseReactor>();
  // A converter of that type registered before stays; initialisation goes on either way.
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementNetworkCase, &rvntCaseConvertLocation);
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvNtObjectsApp::OnkUnloadAppMsg() {
  // Nothing may point into the module once it is unloaded: the converter, the hooks and the reactor go.
  RvStPlacement::removePlacementConvertLocationFunc(&rvntCaseConvertLocation);
  mRtClkHandler = nullptr;
  mElevationAtPoint = nullptr;
  mGripFixTypeGet = nullptr;
  mGripFixTypeSet = nullptr;
  mDatabaseReactor.reset();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvNtObjectsApp::OnkLoadDwgMsg() {
  // A drawing of a version this build cannot handle is left as it is.
  AcDbDatabase* database = currentValidDrawing();
  if (database == nullptr) return AcRx::kRetOK;
  mStyleManager.createDatabase(database);
  if (mDatabaseReactor) mDatabaseReactor->attach(database);
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvNtObjectsApp::OnkUnloadDwgMsg() {
  AcDbDatabase* database = currentValidDrawing();
  if (database != nullptr && mDatabaseReactor) mDatabaseReactor->detach(database);
  return AcRx::kRetOK;
}

CStringArray* RvNtObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kPipingRequiredModule);
  return &required;
}

void RvNtObjectsApp::RegisterDatabaseObjects() {
  rvPipingInitClasses();
  acrxRegisterService(kRvPipingService);
  acrxBuildClassHierarchy();
}

void RvNtObjectsApp::UnregisterDatabaseObjects() {
  rvPipingRemoveClasses();
  if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kRvPipingService);
}

extern "C" BOOL RvPipingDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gPipingExtensionAttached && AfxInitExtensionModule(gPipingExtension, instance)) {
      gPipingExtensionAttached = true;
      gPipingExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gPipingExtension, FALSE);
    }
    gPipingApp = new RvNtObjectsApp();
    gPipingApp->m_hModule = instance;
    gPipingApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gPipingExtensionAttached) {
      AfxTermExtensionModule(gPipingExtension, FALSE);
      gPipingExtension = AFX_EXTENSION_MODULE{};
      gPipingExtensionAttached = false;
    }
    delete gPipingApp;
    gPipingApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvPipingDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gPipingApp != nullptr ? gPipingApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }

// ---- hooks ----

GripRtClkHandler rvntRtClkHandler() { return gPipingApp != nullptr ? gPipingApp->rtClkHandler() : nullptr; }
RvNtElevationAtPointFunc rvntElevationAtPoint() {
  return gPipingApp != nullptr ? gPipingApp->elevationAtPoint() : nullptr;
}
RvNtGripFixTypeGetFunc rvntGripFixTypeGetFunc() {
  return gPipingApp != nullptr ? gPipingApp->gripFixTypeGetFunc() : nullptr;
}

void rvntSetRtClkHandler(GripRtClkHandler handler) {
  if (gPipingApp != nullptr) gPipingApp->setRtClkHandler(handler);
}
void rvntSetElevationAtPointPtr(RvNtElevationAtPointFunc function) {
  if (gPipingApp != nullptr) gPipingApp->setElevationAtPoint(function);
}
void rvntSetGripFixTypeGetFunc(RvNtGripFixTypeGetFunc function) {
  if (gPipingApp != nullptr) gPipingApp->setGripFixTypeGetFunc(function);
}
void rvntSetGripFixTypeSetFunc(RvNtGripFixTypeSetFunc function) {
  if (gPipingApp != nullptr) gPipingApp->setGripFixTypeSetFunc(function);
}

RvStValue* rvntSettingsValue(unsigned int index) {
  return gPipingApp != nullptr ? gPipingApp->settingsValue(index) : nullptr;
}
