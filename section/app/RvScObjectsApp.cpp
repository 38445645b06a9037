// The section module's library entry and application object: class registration with the service,
// the placement converter, the drawing-load pass and the reactor's life.
#include "RvScObjectsApp.h"

#include "RvDbSectionViewLabel.h"
#include "RvDbTreeNode.h"
#include "RvScDatabaseReactor.h"
#include "RvScExports.h"
#include "RvScOldSections.h"
#include "RvScRegistration.h"
#include "acdocman.h"
#include "adui.h"
#include "afxdllx.h"
#include "dbobjptr.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace scapp {

constexpr const ACHAR* kProfileModule = u"RvProfile";
constexpr const ACHAR* kPipingModule = u"RvPiping";
// The data of the style tree's section node once the older data of the drawing was converted.
constexpr int kOldDataConverted = 1;

AFX_EXTENSION_MODULE gSectionExtension{};
bool gSectionExtensionAttached = false;
RvScObjectsApp* gSectionApp = nullptr;

AcApDocument* currentDocument() { return acDocManager != nullptr ? acDocManager->curDocument() : nullptr; }

// Marks the drawing converted before the conversions run, so that a conversion that stops half-way is
// never run on the drawing again; false when the drawing was marked already or the node does not open.
bool markOldDataConverted(AcDbDatabase* database) {
  AcDbObjectPointer<RvDbTreeNode> node(rvscStyleManager()->sectionRoot(database), AcDb::kForRead);
  if (node.openStatus() != Acad::eOk || node->data() != 0) return false;
  if (node->upgradeOpen() != Acad::eOk) return false;
  node->setData(kOldDataConverted);
  return true;
}

}  // namespace scapp

using namespace scapp;

RvScObjectsApp* rvscObjectsApp() { return gSectionApp; }

void rvscPrepareDrawing(RvScDatabaseReactor* reactor) {
  AcApDocument* document = currentDocument();
  if (document == nullptr || !rvstIsDrawingValid(document)) return;
  AcDbDatabase* database = document->database();
  if (reactor != nullptr) reactor->attach(database);
  // The style tree with its default styles and settings, or the older tree repaired.
  rvscStyleManager()->createDatabase(database);
  if (markOldDataConverted(database)) {
    rvscConvertOldSections();
    rvscConvertOldViewLabels();
  }
  rvscUpdateSectionsRoots();
}

RvScObjectsApp::RvScObjectsApp() = default;

RvScObjectsApp::~RvScObjectsApp() = default;

AcRx::AppRetCode RvScObjectsApp::OnkInitAppMsg() {
  if (!mDatabaseReactor) mDatabaseReactor = std::make_unique<RvScDatabaseReactor>();
  rvscInstallPlacementConverters();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvScObjectsApp::OnkUnloadAppMsg() {
  // The converter lives in this module's code: it must not stay registered once the module is gone.
  rvscRemovePlacementConverters();
  // The reactor leaves every drawing still open before it goes.
  mDatabaseReactor.reset();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvScObjectsApp::OnkLoadDwgMsg() {
  rvscPrepareDrawing(mDatabaseReactor.get());
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvScObjectsApp::OnkUnloadDwgMsg() {
  AcApDocument* document = currentDocument();
  if (document == nullptr || !rvstIsDrawingValid(document) || !mDatabaseReactor) return AcRx::kRetOK;
  mDatabaseReactor->detach(document->database());
  return AcRx::kRetOK;
}

CStringArray* RvScObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kProfileModule);
  required.Add(kPipingModule);
  return &required;
}

void RvScObjectsApp::RegisterDatabaseObjects() {
  rvSectionInitClasses();
  acrxRegisterService(kRvSectionService);
  acrxBuildClassHierarchy();
}

void RvScObjectsApp::UnregisterDatabaseObjects() {
  rvSectionRemoveClasses();
  if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kRvSectionService);
}

extern "C" BOOL RvSectionDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gSectionExtensionAttached && AfxInitExtensionModule(gSectionExtension, instance)) {
      gSectionExtensionAttached = true;
      gSectionExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gSectionExtension, FALSE);
    }
    InitAcUiDLL();
    gSectionApp = new RvScObjectsApp();
    gSectionApp->m_hModule = instance;
    gSectionApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gSectionExtensionAttached) {
      AfxTermExtensionModule(gSectionExtension, FALSE);
      gSectionExtension = AFX_EXTENSION_MODULE{};
      gSectionExtensionAttached = false;
    }
    delete gSectionApp;
    gSectionApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvSectionDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gSectionApp != nullptr ? gSectionApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
