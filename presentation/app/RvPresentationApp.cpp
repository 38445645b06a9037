// The presentation module's library entry and application object.
#include "RvPresentationApp.h"

#include "RvDbBaseView.h"
#include "RvDbCurveDecorator.h"
#include "RvDbDataPropertySet.h"
#include "RvDbDataStorage.h"
#include "RvDbEntityDecorator.h"
#include "RvDbLabel.h"
#include "RvDbLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvDbLabeling.h"
#include "RvDbMarkerStyle.h"
#include "RvDbSettings.h"
#include "RvDbStationDataSet.h"
#include "RvDbStorageMap.h"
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
#include "RvDbTableData.h"
#include "RvDbTableDataSource.h"
#include "RvDbTreeNode.h"
#include "RvStDrawingStorage.h"
#include "RvStPlacement.h"
#include "RvStSemanticDataManager.h"
#include "acdocman.h"
#include "afxdllx.h"
#include "dbapserv.h"
#include "gegbl.h"
#include "rvdllentry.h"
#include "rvobServices.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "rxsrvice.h"

namespace {
// The outside kernel module is no module of this frame: its file name enters the module map here, so
// that the frame can load it before this module.
constexpr const ACHAR* kKernelModule = u"RvKernel";
constexpr const ACHAR* kPresentationService = u"RvPresentationService";

void registerKernelModule() {
  CString file;
  if (RvBsApp::g_mapModules.Lookup(CString(kKernelModule), file)) return;
  RvBsApp::g_mapModules.SetAt(CString(kKernelModule), CString(kKernelModule) + RVBS_MODULE_SUFFIX + u".dbx");
}

struct RvModuleClass {
  const ACHAR* name;
  void (*init)();
};

// The module's run-time classes in registration order, each after the classes it derives from; removal
// runs in the reverse order.
const RvModuleClass kModuleClasses[] = {
    {u"RvDbStyleCopyHelper", &RvDbStyleCopyHelper::rxInit},
    {u"RvDbStyleObject", &RvDbStyleObject::rxInit},
    {u"RvDbStyleEntity", &RvDbStyleEntity::rxInit},
    {u"RvDbCurveDecorator", &RvDbCurveDecorator::rxInit},
    {u"RvDbEntityDecorator", &RvDbEntityDecorator::rxInit},
    {u"RvDbStyleCurve", &RvDbStyleCurve::rxInit},
    {u"RvDbBaseView", &RvDbBaseView::rxInit},
    {u"RvDbLabeling", &RvDbLabeling::rxInit},
    {u"RvDbLabel", &RvDbLabel::rxInit},
    {u"RvDbSettings", &RvDbSettings::rxInit},
    {u"RvDbSettingsBase", &RvDbSettingsBase::rxInit},
    {u"RvDbStorageMap", &RvDbStorageMap::rxInit},
    {u"RvDbTreeNode", &RvDbTreeNode::rxInit},
    {u"RvDbObjectStyle", &RvDbObjectStyle::rxInit},
    {u"RvDbLabelSet", &RvDbLabelSet::rxInit},
    {u"RvDbLabelStyle", &RvDbLabelStyle::rxInit},
    {u"RvDbTableStyle", &RvDbTableStyle::rxInit},
    {u"RvDbStationDataSet", &RvDbStationDataSet::rxInit},
    {u"RvDbExpressionStorage", &RvDbExpressionStorage::rxInit},
    {u"RvDbMarkerStyle", &RvDbMarkerStyle::rxInit},
    {u"RvDbTableData", &RvDbTableData::rxInit},
    {u"RvDbStorage", &RvDbStorage::rxInit},
    {u"RvDbSemanticPropertyGroup", &RvDbSemanticPropertyGroup::rxInit},
    {u"RvDbSemanticStorage", &RvDbSemanticStorage::rxInit},
    {u"RvDbDataPropertySet", &RvDbDataPropertySet::rxInit},
    {u"RvDbDataStorage", &RvDbDataStorage::rxInit},
    {u"RvDbQuantityDataRegistry", &RvDbQuantityDataRegistry::rxInit},
    {u"RvDbQuantityStorage", &RvDbQuantityStorage::rxInit},
    {u"RvDbQuantityDataGroup", &RvDbQuantityDataGroup::rxInit},
    {u"RvDbTableDataSource", &RvDbTableDataSource::rxInit},
};

AFX_EXTENSION_MODULE gExtension{};
bool gExtensionAttached = false;
RvStStylesApp* gApp = nullptr;
}  // namespace

RvStStylesApp* rvstStylesApp() { return gApp; }

namespace {
// Whether the drawing is made in this session: it was read from no file.
bool rvIsDrawingMadeNow(AcDbDatabase* database) {
  const ACHAR* name = nullptr;
  return database->getFilename(name) != Acad::eOk || name == nullptr || *name == 0;
}
}  // namespace

// The settings of a document, made on first request; null while the module holds no manager.
RvStSettingsDrawing* rvstDocumentSettings(AcApDocument* document) {
  if (gApp == nullptr || gApp->dataManager() == nullptr) return nullptr;
  return gApp->dataManager()->documentData(document);
}

void rvPresentationInitClasses() {
  rvobInitKernelClasses();
  for (const RvModuleClass& cls : kModuleClasses) cls.init();
  acrxBuildClassHierarchy();
}

void rvPresentationRemoveClasses() {
  for (auto it = std::rbegin(kModuleClasses); it != std::rend(kModuleClasses); ++it) {
    deleteAcRxClass(acrxFindClass(it->name));
  }
}

RvStStylesApp::RvStStylesApp() {
  m_previousEqualPoint = AcGeContext::gTol.equalPoint();
  AcGeContext::gTol.setEqualPoint(kEqualPointTolerance);
}

RvStStylesApp::~RvStStylesApp() {
  // The reactor leaves every drawing before it goes (also when the module never got its unload).
  m_databaseReactor.reset();
  m_dataManager.reset();
  AcGeContext::gTol.setEqualPoint(m_previousEqualPoint);
}

AcRx::AppRetCode RvStStylesApp::OnkInitAppMsg() {
  if (!m_dataManager) m_dataManager = std::make_unique<RvBsDataManager<RvStSettingsDrawing>>();
  if (!m_databaseReactor) m_databaseReactor = std::make_unique<RvStDatabaseReactor>();
  // Labels placed by station and offset on any host curve; a converter already registered stays.
  RvStPlacement::appendPlacementConvertLocationFunc(RvSt::kPlacementCurveSO, &rvstCurveStationOffsetConvertLocation);
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvStStylesApp::OnkUnloadAppMsg() {
  // Detached from every drawing by its destructor before it is deleted.
  m_databaseReactor.reset();
  m_dataManager.reset();
  // The converter goes with the module's code.
  RvStPlacement::removePlacementConvertLocationFunc(&rvstCurveStationOffsetConvertLocation);
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvStStylesApp::OnkLoadDwgMsg() {
  AcApDocument* document = acDocManager->curDocument();
  if (document == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  AcDbDatabase* database = document->database();
  // Before the storage check, whose style-key conversion would re-key a damaged key in silence.
  rvstCheckTreeKeys(database);
  rvstCheckDrawingStorage(database);
  // A drawing made now gets its settings record with its storage, not by its first save: saved and
  // opened again, it holds what it held.
  if (rvIsDrawingMadeNow(database) && m_dataManager) {
    if (RvStSettingsDrawing* settings = m_dataManager->documentData(document)) settings->saveSettings();
  }
  rvstDocumentManager().createDatabase(database);
  RvStSemanticDataManager::instance()->fixStorageValues();
  if (m_databaseReactor) m_databaseReactor->attach(database);
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvStStylesApp::OnkUnloadDwgMsg() {
  AcApDocument* document = acDocManager->curDocument();
  if (document == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  if (m_databaseReactor) m_databaseReactor->detach(document->database());
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvStStylesApp::OnkSaveMsg() {
  AcApDocument* document = acDocManager->curDocument();
  if (document == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  rvstWriteDrawingVersion(database);
  if (!m_dataManager) return AcRx::kRetOK;
  if (RvStSettingsDrawing* settings = m_dataManager->databaseData(database)) settings->saveSettings();
  return AcRx::kRetOK;
}

CStringArray* RvStStylesApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kKernelModule);
  return &required;
}

void RvStStylesApp::RegisterDatabaseObjects() {
  rvPresentationInitClasses();
  AcRxDictionary* services = acrxServiceDictionary;
  if (services != nullptr && services->at(kPresentationService) == nullptr) {
    services->atPut(kPresentationService, new AcRxService());
  }
  acrxBuildClassHierarchy();
}

void RvStStylesApp::UnregisterDatabaseObjects() {
  rvPresentationRemoveClasses();
  if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kPresentationService);
}

extern "C" BOOL RvPresentationDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gExtensionAttached && AfxInitExtensionModule(gExtension, instance)) {
      gExtensionAttached = true;
      gExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gExtension, FALSE);
    }
    gApp = new RvStStylesApp();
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
