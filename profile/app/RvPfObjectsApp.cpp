// The profile module's library entry and application object: class registration, the service, the
// property-filter extension of the legacy curve class, the drawing-load step and the reactor switches.
#include "RvPfObjectsApp.h"

#include <iterator>

#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"
#include "RvDbProfileEntityCurve.h"
#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyle.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewBandStyleHG.h"
#include "RvDbProfileViewBandStyleProfile.h"
#include "RvDbProfileViewBandStyleSD.h"
#include "RvDbProfileViewBandStyleVG.h"
#include "RvDbProfileViewLabel.h"
#include "RvDbProfileViewStyle.h"
#include "RvDbSettingsProfile.h"
#include "RvDbTableDataProfileElevation.h"
#include "RvDbTableDataProfileEntity.h"
#include "RvDbTableDataProfileStationData.h"
#include "RvPfStyleManager.h"
#include "RvPfDatabaseReactor.h"
#include "RvPfLegacyCurves.h"
#include "RvPfServices.h"
#include "acdocman.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace rvpfapp {

constexpr const ACHAR* kAlignmentModule = u"RvAlignment";
// The class that carries the property-filter extension.
constexpr const ACHAR* kLegacyCurveClassName = u"RvDbProfileEntityCurve";

struct ModuleClass {
  const ACHAR* name;
  void (*init)();
};

// The module's run-time classes in registration order. The view label takes its place here as it comes.
const ModuleClass kProfileClasses[] = {
    {u"RvDbProfileStationDataSet", &RvDbProfileStationDataSet::rxInit},
    {u"RvDbProfileStyle", &RvDbProfileStyle::rxInit},
    {u"RvDbProfileLabelSet", &RvDbProfileLabelSet::rxInit},
    {u"RvDbProfile", &RvDbProfile::rxInit},
    {u"RvDbProfileViewStyle", &RvDbProfileViewStyle::rxInit},
    {u"RvDbProfileViewBandSet", &RvDbProfileViewBandSet::rxInit},
    {u"RvDbProfileViewBandStyle", &RvDbProfileViewBandStyle::rxInit},
    {u"RvDbProfileViewBandStyleProfile", &RvDbProfileViewBandStyleProfile::rxInit},
    {u"RvDbProfileViewBandStyleVG", &RvDbProfileViewBandStyleVG::rxInit},
    {u"RvDbProfileViewBandStyleHG", &RvDbProfileViewBandStyleHG::rxInit},
    {u"RvDbProfileViewBandStyleSD", &RvDbProfileViewBandStyleSD::rxInit},
    {u"RvDbProfileViewBandStyleError", &RvDbProfileViewBandStyleError::rxInit},
    {u"RvDbProfileView", &RvDbProfileView::rxInit},
    {u"RvDbProfileViewLabel", &RvDbProfileViewLabel::rxInit},
    {u"RvDbSettingsProfile", &RvDbSettingsProfile::rxInit},
    {u"RvDbProfileEntity", &RvDbProfileEntity::rxInit},
    {u"RvDbProfileEntityTangent", &RvDbProfileEntityTangent::rxInit},
    {u"RvDbProfileEntityCurveParabolic", &RvDbProfileEntityCurveParabolic::rxInit},
    {u"RvDbProfileEntityCurveCircular", &RvDbProfileEntityCurveCircular::rxInit},
    {u"RvDbProfileEntityCurveAsymmetric", &RvDbProfileEntityCurveAsymmetric::rxInit},
    {u"RvDbProfileEntityCurve", &RvDbProfileEntityCurve::rxInit},
    {u"RvDbTableDataProfileElevation", &RvDbTableDataProfileElevation::rxInit},
    {u"RvDbTableDataProfileEntity", &RvDbTableDataProfileEntity::rxInit},
    {u"RvDbTableDataProfileStationData", &RvDbTableDataProfileStationData::rxInit},
};

const ACHAR* const kProfileClassNames[] = {
    u"RvDbProfileStationDataSet",
    u"RvDbProfileStyle",
    u"RvDbProfileLabelSet",
    u"RvDbProfile",
    u"RvDbProfileViewStyle",
    u"RvDbProfileViewBandSet",
    u"RvDbProfileViewBandStyle",
    u"RvDbProfileViewBandStyleProfile",
    u"RvDbProfileViewBandStyleVG",
    u"RvDbProfileViewBandStyleHG",
    u"RvDbProfileViewBandStyleSD",
    u"RvDbProfileViewBandStyleError",
    u"RvDbProfileView",
    u"RvDbProfileViewLabel",
    u"RvDbSettingsProfile",
    u"RvDbProfileEntity",
    u"RvDbProfileEntityTangent",
    u"RvDbProfileEntityCurveParabolic",
    u"RvDbProfileEntityCurveCircular",
    u"RvDbProfileEntityCurveAsymmetric",
    u"RvDbProfileEntityCurve",
    u"RvDbTableDataProfileElevation",
    u"RvDbTableDataProfileEntity",
    u"RvDbTableDataProfileStationData",
};
static_assert(std::size(kProfileClassNames) == std::size(kProfileClasses));

// Removal order: the table data sources, the settings, the profile and its parts, the view and its styles, the segment
// classes, their base and last the legacy curve.
const ACHAR* const kProfileRemovalOrder[] = {
    u"RvDbTableDataProfileStationData",
    u"RvDbTableDataProfileEntity",
    u"RvDbTableDataProfileElevation",
    u"RvDbSettingsProfile",
    u"RvDbProfile",
    u"RvDbProfileLabelSet",
    u"RvDbProfileStyle",
    u"RvDbProfileStationDataSet",
    u"RvDbProfileViewLabel",
    u"RvDbProfileView",
    u"RvDbProfileViewBandStyleError",
    u"RvDbProfileViewBandStyleSD",
    u"RvDbProfileViewBandStyleHG",
    u"RvDbProfileViewBandStyleVG",
    u"RvDbProfileViewBandStyleProfile",
    u"RvDbProfileViewBandStyle",
    u"RvDbProfileViewBandSet",
    u"RvDbProfileViewStyle",
    u"RvDbProfileEntityTangent",
    u"RvDbProfileEntityCurveParabolic",
    u"RvDbProfileEntityCurveCircular",
    u"RvDbProfileEntityCurveAsymmetric",
    u"RvDbProfileEntity",
    u"RvDbProfileEntityCurve",
};
static_assert(std::size(kProfileRemovalOrder) == std::size(kProfileClasses));

AFX_EXTENSION_MODULE gProfileExtension{};
bool gProfileExtensionAttached = false;
RvPfObjectsApp* gProfileApp = nullptr;
bool gProfileReactorActive = true;

bool switchState(RvPfReactorSwitchOff::Which which) {
  return which == RvPfReactorSwitchOff::kProfile ? rvpfIsProfileRactorActive() : rvpfIsViewRactorActive();
}

void setSwitch(RvPfReactorSwitchOff::Which which, bool active) {
  if (which == RvPfReactorSwitchOff::kProfile) {
    rvpfSetProfileRactorActive(active ? 1 : 0);
  } else {
    rvpfSetViewRactorActive(active ? 1 : 0);
  }
}

AcApDocument* currentDocument() { return acDocManager != nullptr ? acDocManager->curDocument() : nullptr; }

}  // namespace rvpfapp

using namespace rvpfapp;

RvPfObjectsApp* rvpfObjectsApp() { return gProfileApp; }

void rvProfileInitClasses() {
  for (const ModuleClass& cls : kProfileClasses) {
    if (acrxFindClass(cls.name) == nullptr) cls.init();
  }
  acrxBuildClassHierarchy();
}

void rvProfileRemoveClasses() {
  for (const ACHAR* name : kProfileRemovalOrder) {
    if (AcRxClass* cls = acrxFindClass(name)) deleteAcRxClass(cls);
  }
}

const ACHAR* const* rvProfileClassNames(int& count) {
  count = static_cast<int>(std::size(kProfileClassNames));
  return kProfileClassNames;
}

bool rvpfIsProfileRactorActive() { return gProfileReactorActive; }
void rvpfSetProfileRactorActive(int active) { gProfileReactorActive = active != 0; }

RvPfReactorSwitchOff::RvPfReactorSwitchOff(Which which) : mWhich(which), mWas(switchState(which)) {
  setSwitch(which, false);
}
RvPfReactorSwitchOff::~RvPfReactorSwitchOff() { setSwitch(mWhich, mWas); }

RvPfObjectsApp::RvPfObjectsApp() = default;

RvPfObjectsApp::~RvPfObjectsApp() = default;

AcRx::AppRetCode RvPfObjectsApp::OnkInitAppMsg() {
  if (!mDatabaseReactor) mDatabaseReactor = std::make_unique<RvPfDatabaseReactor>();
  rvpfInstallServices();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvPfObjectsApp::OnkUnloadAppMsg() {
  rvpfRemoveServices();
  mDatabaseReactor.reset();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvPfObjectsApp::OnkLoadDwgMsg() {
  AcApDocument* document = currentDocument();
  if (document == nullptr || !rvstIsDrawingValid(document)) return AcRx::kRetOK;
  AcDbDatabase* db = document->database();
  RvPfStyleManager().createDatabase(db);
  if (mDatabaseReactor) mDatabaseReactor->attach(db);
  convertLegacyProfileCurves(db);
  rvpfConvertViewStoredLabels();
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvPfObjectsApp::OnkUnloadDwgMsg() {
  AcApDocument* document = currentDocument();
  if (document == nullptr || !rvstIsDrawingValid(document) || !mDatabaseReactor) return AcRx::kRetOK;
  mDatabaseReactor->detach(document->database());
  return AcRx::kRetOK;
}

CStringArray* RvPfObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kAlignmentModule);
  return &required;
}

void RvPfObjectsApp::RegisterDatabaseObjects() {
  rvProfileInitClasses();
  acrxRegisterService(kRvProfileService);
  acrxBuildClassHierarchy();
  AcRxClass* legacy = acrxFindClass(kLegacyCurveClassName);
  if (legacy == nullptr || mFilterExtension) return;
  mFilterExtension = std::make_unique<RvDbPropertyFilterVetoCustomizationPE>(legacy, true, true);
  mFilterExtensionClass = legacy;
  legacy->addX(AcDbPropertyFilterCustomizationPE::desc(), mFilterExtension.get());
}

void RvPfObjectsApp::UnregisterDatabaseObjects() {
  if (mFilterExtension) {
    if (AcRxClass* legacy = acrxFindClass(kLegacyCurveClassName); legacy == mFilterExtensionClass) {
      legacy->delX(AcDbPropertyFilterCustomizationPE::desc());
    }
    mFilterExtension.reset();
    mFilterExtensionClass = nullptr;
  }
  rvProfileRemoveClasses();
  AcRxDictionary* services = acrxServiceDictionary;
  if (services != nullptr) delete services->remove(kRvProfileService);
}

CString RvPfObjectsApp::geologyElementNameByPoint(const AcDbObjectId& geologyId, const AcGePoint2d& stationElevation,
                                                  AcDbObject* label) const {
  return geologyElementNameFunc != nullptr ? geologyElementNameFunc(geologyId, stationElevation, label) : CString();
}

int RvPfObjectsApp::geologySectionBorder(const AcDbObjectId& geologyId, AcGePoint2d& minimum,
                                         AcGePoint2d& maximum) const {
  return geologySectionBorderFunc != nullptr ? geologySectionBorderFunc(geologyId, minimum, maximum) : 0;
}

extern "C" BOOL RvProfileDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gProfileExtensionAttached && AfxInitExtensionModule(gProfileExtension, instance)) {
      gProfileExtensionAttached = true;
      gProfileExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gProfileExtension, FALSE);
    }
    gProfileApp = new RvPfObjectsApp();
    gProfileApp->m_hModule = instance;
    gProfileApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gProfileExtensionAttached) {
      AfxTermExtensionModule(gProfileExtension, FALSE);
      gProfileExtension = AFX_EXTENSION_MODULE{};
      gProfileExtensionAttached = false;
    }
    delete gProfileApp;
    gProfileApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvProfileDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gProfileApp != nullptr ? gProfileApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
