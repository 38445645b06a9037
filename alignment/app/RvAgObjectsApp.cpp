// The alignment module's library entry and application object: class registration, the service, the
// property-filter extension of the corridor class, the drawing-load step and the callback lists.
#include "RvAgObjectsApp.h"

#include <algorithm>
#include <iterator>

#include "RvAgLabelConvert.h"
#include "RvAgRegistration.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentLabel.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbAlignmentStyle.h"
#include "RvDbCorridor.h"
#include "RvDbCorridorStylePolyline.h"
#include "RvDbCorridorStyleSet.h"
#include "RvDbCorridorStyleSurface.h"
#include "RvDbSettingsAlignment.h"
#include "RvDbTableDataAlignmentAlongPoint.h"
#include "RvDbTableDataAlignmentEntity.h"
#include "RvDbTableDataAlignmentPI.h"
#include "RvDbTableDataAlignmentSegment.h"
#include "acdocman.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "rxregsvc.h"
#include "rvutModule.h"

namespace {
constexpr const ACHAR* kPresentationModule = u"RvPresentation";
// The class that carries the property-filter extension.
constexpr const ACHAR* kAgAppCorridorClassName = u"RvDbCorridor";

struct RvAgModuleClass {
  const ACHAR* name;
  void (*init)();
};

// The module's run-time classes in registration order; removal runs in the reverse order.
const RvAgModuleClass kAlignmentClasses[] = {
    {u"RvDbAlignment", &RvDbAlignment::rxInit},
    {u"RvDbAlignmentStyle", &RvDbAlignmentStyle::rxInit},
    {u"RvDbAlignmentErrorStyle", &RvDbAlignmentErrorStyle::rxInit},
    {u"RvDbAlignmentLabelSet", &RvDbAlignmentLabelSet::rxInit},
    {u"RvDbSettingsAlignment", &RvDbSettingsAlignment::rxInit},
    {u"RvDbCorridor", &RvDbCorridor::rxInit},
    {u"RvDbCorridorStyleSet", &RvDbCorridorStyleSet::rxInit},
    {u"RvDbCorridorStylePolyline", &RvDbCorridorStylePolyline::rxInit},
    {u"RvDbCorridorStyleSurface", &RvDbCorridorStyleSurface::rxInit},
    {u"RvDbAlignmentLabel", &RvDbAlignmentLabel::rxInit},
    {u"RvDbTableDataAlignmentEntity", &RvDbTableDataAlignmentEntity::rxInit},
    {u"RvDbTableDataAlignmentPI", &RvDbTableDataAlignmentPI::rxInit},
    {u"RvDbTableDataAlignmentSegment", &RvDbTableDataAlignmentSegment::rxInit},
    {u"RvDbTableDataAlignmentAlongPoint", &RvDbTableDataAlignmentAlongPoint::rxInit},
};

AFX_EXTENSION_MODULE gAlignmentExtension{};
bool gAlignmentExtensionAttached = false;
RvAgObjectsApp* gAlignmentApp = nullptr;
bool gAlignmentReactorActive = true;

CString separatorText(RvAg::RegistrationSeparator separator) {
  if (separator == RvAg::kSeparatorBlanks) return CString(u' ', 24) + u"|";
  const CString tabs(u'\t', 6);
  return separator == RvAg::kSeparatorTabsBlank ? tabs + u" |" : tabs + u"|";
}

template <class Func>
void appendOnce(std::vector<Func>& list, Func func) {
  if (func == nullptr || std::find(list.begin(), list.end(), func) != list.end()) return;
  list.push_back(func);
}

template <class Func>
void removeFrom(std::vector<Func>& list, Func func) {
  list.erase(std::remove(list.begin(), list.end(), func), list.end());
}
}  // namespace

CString rvagRegistrationText(const CString& caption, RvAg::RegistrationSeparator separator) {
  const CString sep = separatorText(separator);
  return CString(u"\"RvAlignment") + sep + u"Product Desc:     " + caption + sep + u"Company:          ВЕСТРА" + sep +
         u"WEB Address:      " + RvAg::kMakerWebAddress + u"\"";
}

RvStClassFacts rvagClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption,
                         RvAg::RegistrationSeparator separator, int proxyFlags) {
  return rvstModuleClass(parent, RvAg::kClassDwgVersion, RvAg::kClassMaintenanceRelease, dxfName,
                         rvagRegistrationText(caption, separator), proxyFlags);
}

RvAgObjectsApp* rvagObjectsApp() { return gAlignmentApp; }

void rvAlignmentInitClasses() {
  for (const RvAgModuleClass& cls : kAlignmentClasses) cls.init();
  acrxBuildClassHierarchy();
}

void rvAlignmentRemoveClasses() {
  for (auto it = std::rbegin(kAlignmentClasses); it != std::rend(kAlignmentClasses); ++it) {
    if (AcRxClass* cls = acrxFindClass(it->name)) deleteAcRxClass(cls);
  }
}

bool rvagIsAlignmentRactorActive() { return gAlignmentReactorActive; }

RvAgObjectsApp::RvAgObjectsApp() = default;

RvAgObjectsApp::~RvAgObjectsApp() = default;

AcRx::AppRetCode RvAgObjectsApp::OnkInitAppMsg() {
  if (!mDatabaseReactor) mDatabaseReactor = std::make_unique<RvAgDatabaseReactor>();
  rvagRegisterPlacementConverters();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvAgObjectsApp::OnkUnloadAppMsg() {
  rvagRemovePlacementConverters();
  mDatabaseReactor.reset();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvAgObjectsApp::OnkLoadDwgMsg() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  AcDbDatabase* db = document->database();
  // A valid drawing is prepared in this order: the object roots of the current project, the style
  // branch, the style references of old drawings, the database reactor and the conversion of old label
  // records.
  int projectState = 0;
  GUID project{};
  if (rvutGetProjectData(projectState, project) != 0) mObjectManager.createDatabase(db);
  mStyleManager.createDatabase(db);
  mObjectManager.createStyleReferences();
  if (mDatabaseReactor) mDatabaseReactor->attach(db);
  rvagConvertOldLabels();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvAgObjectsApp::OnkUnloadDwgMsg() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document == nullptr || !rvstIsDrawingValid(document) || !mDatabaseReactor) return AcRx::kRetOK;
  mDatabaseReactor->detach(document->database());
  return AcRx::kRetOK;
}

CStringArray* RvAgObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kPresentationModule);
  return &required;
}

void RvAgObjectsApp::RegisterDatabaseObjects() {
  rvAlignmentInitClasses();
  acrxRegisterService(kRvAlignmentService);
  acrxBuildClassHierarchy();
  AcRxClass* corridor = acrxFindClass(kAgAppCorridorClassName);
  if (corridor == nullptr || mFilterExtension) return;
  mFilterExtension = std::make_unique<RvDbPropertyFilterVetoCustomizationPE>(corridor, true, true);
  mFilterExtensionClass = corridor;
  corridor->addX(AcDbPropertyFilterCustomizationPE::desc(), mFilterExtension.get());
}

void RvAgObjectsApp::UnregisterDatabaseObjects() {
  if (mFilterExtension) {
    if (AcRxClass* corridor = acrxFindClass(kAgAppCorridorClassName); corridor == mFilterExtensionClass) {
      corridor->delX(AcDbPropertyFilterCustomizationPE::desc());
    }
    mFilterExtension.reset();
    mFilterExtensionClass = nullptr;
  }
  rvAlignmentRemoveClasses();
  AcRxDictionary* services = acrxServiceDictionary;
  if (services != nullptr) delete services->remove(kRvAlignmentService);
}

void RvAgObjectsApp::appendModifiedFunc(RvAgAlignmentModifiedFunc func) { appendOnce(mModifiedFuncs, func); }
void RvAgObjectsApp::removeModifiedFunc(RvAgAlignmentModifiedFunc func) { removeFrom(mModifiedFuncs, func); }
void RvAgObjectsApp::appendErasedFunc(RvAgAlignmentErasedFunc func) { appendOnce(mErasedFuncs, func); }
void RvAgObjectsApp::removeErasedFunc(RvAgAlignmentErasedFunc func) { removeFrom(mErasedFuncs, func); }

extern "C" BOOL RvAlignmentDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gAlignmentExtensionAttached && AfxInitExtensionModule(gAlignmentExtension, instance)) {
      gAlignmentExtensionAttached = true;
      gAlignmentExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gAlignmentExtension, FALSE);
    }
    gAlignmentApp = new RvAgObjectsApp();
    gAlignmentApp->m_hModule = instance;
    gAlignmentApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gAlignmentExtensionAttached) {
      AfxTermExtensionModule(gAlignmentExtension, FALSE);
      gAlignmentExtension = AFX_EXTENSION_MODULE{};
      gAlignmentExtensionAttached = false;
    }
    delete gAlignmentApp;
    gAlignmentApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvAlignmentDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gAlignmentApp != nullptr ? gAlignmentApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }

// ---- exported functions ----

RvAgStyleManager* rvagStyleManager() { return gAlignmentApp != nullptr ? gAlignmentApp->styleManager() : nullptr; }

AcDbObjectId rvagModuleStylesRoot(AcDbDatabase* db) {
  return gAlignmentApp != nullptr ? gAlignmentApp->styleManager()->root(db) : AcDbObjectId::kNull;
}
AcDbObjectId rvagStylesRoot(RvAg::StyleType type, AcDbDatabase* db) {
  return gAlignmentApp != nullptr ? gAlignmentApp->styleManager()->styleRoot(type, db) : AcDbObjectId::kNull;
}
AcDbObjectId rvagAlignmentStylesRoot(AcDbDatabase* db) {
  return gAlignmentApp != nullptr ? gAlignmentApp->styleManager()->alignmentRoot(db) : AcDbObjectId::kNull;
}

RvAgObjectManager* rvagObjectManager() { return gAlignmentApp != nullptr ? gAlignmentApp->objectManager() : nullptr; }

AcDbObjectId rvagAlignmentObjectsRoot(AcDbDatabase* database) {
  RvAgObjectManager* manager = rvagObjectManager();
  return manager != nullptr ? manager->root(RvAg::kObjectAlignment, database) : AcDbObjectId();
}

RvAgTableSuperElevationManager* rvagTableSuperElevationManager() {
  return gAlignmentApp != nullptr ? gAlignmentApp->tableSuperElevationManager() : nullptr;
}

void rvagSetRiseEventFunc(RvAgRiseEventFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->riseEventFunc = func;
}
void rvagSetAlignmentGetProfileDataAtStationFunc(RvAgProfileDataAtStationFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->profileDataAtStationFunc = func;
}
void rvagSetAlignmentGetProfileSegmentAtStationFunc(RvAgProfileSegmentAtStationFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->profileSegmentAtStationFunc = func;
}
void rvagSetAlignmentGetProfileDataVGPFunc(RvAgProfileStationsFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->profileDataVGPFunc = func;
}
void rvagSetAlignmentGetProfileDataExtremumFunc(RvAgProfileStationsFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->profileDataExtremumFunc = func;
}
void rvagSetAlignmentGetProfileDataPVIFunc(RvAgProfilePVIFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->profileDataPVIFunc = func;
}
void rvagSetAlignmentGetProfileErrorDataFunc(RvAgProfileErrorFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->profileErrorDataFunc = func;
}
void rvagSetAlignmentGetBorderErrorDataFunc(RvAgBorderErrorFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->borderErrorDataFunc = func;
}
void rvagSetAlignmentSubEraseFunc(RvAgSubEraseFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->subEraseFunc = func;
}
void rvagAppendAlignmentRactorModifiedFunc(RvAgAlignmentModifiedFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->appendModifiedFunc(func);
}
void rvagRemoveAlignmentRactorModifiedFunc(RvAgAlignmentModifiedFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->removeModifiedFunc(func);
}
void rvagAppendAlignmentRactorErasedFunc(RvAgAlignmentErasedFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->appendErasedFunc(func);
}
void rvagRemoveAlignmentRactorErasedFunc(RvAgAlignmentErasedFunc func) {
  if (gAlignmentApp != nullptr) gAlignmentApp->removeErasedFunc(func);
}
void rvagSetAlignmentRactorActive(bool active) { gAlignmentReactorActive = active; }
bool rvagIsAlignmentExist() { return false; }
