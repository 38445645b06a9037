// The topoplan module's library entry and application object: class registration, the service, the rule
// cache and the editor reactor, the drawing-load and drawing-unload steps and the object-enable lock.
#include "RvTopoplanApp.h"

#include "RvStObjectDataManager.h"
#include "RvStQuantityDataManager.h"
#include "RvStSemanticDataManager.h"
#include "RvTcLineServices.h"
#include "RvTcObConvertObjects.h"
#include "RvTcObDataCache.h"
#include "RvTcObEditorReactor.h"
#include "RvTcObEventLineType.h"
#include "RvTcObImpLineTypeEventManager.h"
#include "acdocman.h"
#include "acedads.h"
#include "adui.h"
#include "afxdllx.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "rxregsvc.h"

namespace {

constexpr const ACHAR* kPresentationModule = u"RvPresentation";

AFX_EXTENSION_MODULE gTopoplanExtension{};
bool gTopoplanExtensionAttached = false;
// The one application object of the process, which every function of the module reaches.
RvTopoplanApp* gTopoplanApp = nullptr;
// Enable requests not yet counted off: the module stays locked while there are any.
int gTopoplanEnableCount = 0;

AcApDocument* topoplanCurrentDocument() { return acDocManager != nullptr ? acDocManager->curDocument() : nullptr; }
AcDbDatabase* topoplanWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

RvTopoplanApp* rvtcGetObjectApp() { return gTopoplanApp; }

RvTcObjectManager* rvtcObjectManager() { return gTopoplanApp != nullptr ? gTopoplanApp->objectManager() : nullptr; }

RvTcStyleManager* rvtcStyleManager() { return gTopoplanApp != nullptr ? gTopoplanApp->styleManager() : nullptr; }

AcDbObjectId rvtcObjectsRoot(AcDbDatabase* database) {
  return gTopoplanApp != nullptr ? gTopoplanApp->objectManager()->root(database) : AcDbObjectId::kNull;
}

AcDbObjectId rvtcStylesRoot(int kind, AcDbDatabase* database) { return RvTcStyleManager().styleRoot(kind, database); }

RvTopoplanApp::RvTopoplanApp(HINSTANCE instance)
    : mDataCache(std::make_unique<RvTcObDataCache>()),
      mEventManager(std::make_unique<RvTcObImpLineTypeEventManager>()),
      mEventSink(std::make_unique<RvTcObEventLineType>()),
      mEventFacade(std::make_unique<RvTcEventLineTypeManager>()) {
  m_hModule = instance;
}

RvTopoplanApp::~RvTopoplanApp() = default;

AcRx::AppRetCode RvTopoplanApp::OnkInitAppMsg() {
  if (!mEditorReactor) mEditorReactor = std::make_unique<RvTcObEditorReactor>(mDataCache.get());
  mEventManager->addHostReactors();
  mEventFacade->addEvent(mEventSink.get());
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvTopoplanApp::OnkUnloadAppMsg() {
  mEditorReactor.reset();
  mEventFacade->removeEvent(mEventSink.get());
  mEventManager->removeHostReactors();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvTopoplanApp::OnkLoadDwgMsg() {
  AcApDocument* document = topoplanCurrentDocument();
  const bool valid = document != nullptr && rvstIsDrawingValid(document);
  if (valid) {
    // The style branches with their defaults, the topoplan one only after the general one.
    if (mStyleManager.createDatabaseGeneral(document->database()) != 0)
      mStyleManager.createDatabaseTopoplan(document->database());
    mObjectManager.createLabelConnection();
    mObjectManager.createStyleReferences();
    // The objects carrying semantic, object and quantity data hear of their changes again.
    if (RvStSemanticDataManager* semantic = rvstSemanticDataManager()) semantic->createDataConnection();
    if (RvStObjectDataManager* objects = rvstObjectDataManager()) objects->createDataConnection();
    if (RvStQuantityDataManager* quantities = rvstQuantityDataManager()) quantities->createDataConnection();
  }
  mDataCache->LoadData(topoplanWorkingDatabase());
  {
    // Legacy rule polylines become topolines, drawn by the rules just read.
    RvTcObConvertObjects converting;
    converting.convertDrawing();
  }
  rvtcRegenViewDependentObjects();
  if (valid) mEventManager->attachDatabase();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvTopoplanApp::OnkUnloadDwgMsg() {
  mDataCache->UnLoadData(topoplanWorkingDatabase());
  AcApDocument* document = topoplanCurrentDocument();
  if (document != nullptr && rvstIsDrawingValid(document)) mEventManager->detachDatabase();
  return AcRx::kRetOK;
}

CStringArray* RvTopoplanApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kPresentationModule);
  return &required;
}

void RvTopoplanApp::RegisterDatabaseObjects() {
  rvTopoplanInitClasses();
  acrxRegisterService(kRvTopoplanService);
}

void RvTopoplanApp::UnregisterDatabaseObjects() {
  rvTopoplanRemoveClasses();
  AcRxDictionary* services = AcRxDictionary::cast(acrxSysRegistry()->at(ACRX_SERVICE_DICTIONARY));
  if (services != nullptr) delete services->remove(kRvTopoplanService);
}

int RvTopoplanApp::getGraphView() { return mDataCache->getLineView(); }

void RvTopoplanApp::setGraphView(int view) { mDataCache->setLineView(view); }

void RvTopoplanApp::setObjectEnable(int enable) {
  mObjectEnable = enable;
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  if (enable != 0) {
    ++gTopoplanEnableCount;
    if (linker != nullptr) linker->lockApplication(GetAppID());
    return;
  }
  if (gTopoplanEnableCount == 0) return;
  if (--gTopoplanEnableCount == 0 && linker != nullptr) linker->unlockApplication(GetAppID());
}

int RvTopoplanApp::objectEnableCount() { return gTopoplanEnableCount; }

void rvtcRegenViewDependentObjects(void*) {
  resbuf* filter = acutBuildList(-4, u"<OR", RTDXF0, u"RVDB3DPOLYLINEPARAM", RTDXF0, u"RVDBSLOPE2D", -4, u"OR>", 0);
  const std::vector<AcDbObjectId> ids = rvtcSelectEntities(filter);
  acutRelRb(filter);
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) continue;
    entity->recordGraphicsModified(true);
    entity->close();
  }
}

extern "C" BOOL RvTopoplanDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gTopoplanExtensionAttached && AfxInitExtensionModule(gTopoplanExtension, instance)) {
      gTopoplanExtensionAttached = true;
      gTopoplanExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gTopoplanExtension, FALSE);
    }
    InitAcUiDLL();
    gTopoplanApp = new RvTopoplanApp(instance);
    gTopoplanApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gTopoplanExtensionAttached) {
      AfxTermExtensionModule(gTopoplanExtension, FALSE);
      gTopoplanExtension = AFX_EXTENSION_MODULE{};
      gTopoplanExtensionAttached = false;
    }
    delete gTopoplanApp;
    gTopoplanApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvTopoplanDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gTopoplanApp != nullptr ? gTopoplanApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
