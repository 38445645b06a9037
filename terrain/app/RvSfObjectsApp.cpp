// The terrain module's library entry and application object: the registration of the classes, the
// service and the property-filter extensions, the drawing-load and drawing-unload steps that tie the
// grading objects to their footprint curves, and the exported functions.
#include "RvSfObjectsApp.h"

#include "RvDbGradeNew.h"
#include "RvDbPropertyFilterVetoCustomizationPE.h"
#include "RvSfRegistration.h"
#include "acdocman.h"
#include "adui.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvutSelection.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace {

constexpr const ACHAR* kPresentationModule = u"RvPresentation";
// The classes that carry the property-filter extensions.
constexpr const ACHAR* kContourPreviewClassName = u"RvDbContourPreview";
constexpr const ACHAR* kOlderGradeClassName = u"RvDbGrade";
constexpr const ACHAR* kGradeNewDxfName = u"RVDBGRADENEW";
constexpr Adesk::Int32 kMostTrimDecimals = 15;

AFX_EXTENSION_MODULE gTerrainExtension{};
bool gTerrainExtensionAttached = false;
// The one application object of the process, made by the library entry.
RvSfObjectsApp* gTerrainApp = nullptr;

}  // namespace

// An extension added to one class, kept with the class it was added to so that a class registered
// under that name since is not touched.
struct RvSfObjectsApp::FilterExtension {
  RvDbPropertyFilterVetoCustomizationPE extension;
  AcRxClass* target;
};

RvSfObjectsApp::RvSfObjectsApp() : mGradeReactor(std::make_unique<RvSfGrdReactor>()) {}

RvSfObjectsApp::~RvSfObjectsApp() = default;

bool RvSfObjectsApp::setRedPointTrimPrecision(Adesk::Int32 precision) {
  if (precision < 0 || precision > kMostTrimDecimals) return false;
  mRedPointTrimPrecision = precision;
  return true;
}

CStringArray* RvSfObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(kPresentationModule);
  return &required;
}

AcRx::AppRetCode RvSfObjectsApp::OnkLoadDwgMsg() {
  resbuf* filter = acutBuildList(RTDXF0, kGradeNewDxfName, 0);
  AcDbObjectIdArray grades;
  const bool found = rvdbSelectAll(filter, grades);
  acutRelRb(filter);
  if (!found) return AcRx::kRetOK;
  for (const AcDbObjectId& gradeId : grades) {
    RvDbGradeNew* grade = nullptr;
    if (acdbOpenObject(grade, gradeId, AcDb::kForWrite) != Acad::eOk) continue;
    const AcDbObjectId footprintId = grade->footprintObjectId();
    AcDbCurve* curve = nullptr;
    if (acdbOpenObject(curve, footprintId, AcDb::kForWrite) == Acad::eOk) {
      curve->addReactor(mGradeReactor.get());
      grade->addReactor(mGradeReactor.get());
      mGradeReactor->append(gradeId, footprintId);
      curve->close();
    }
    grade->close();
  }
  return AcRx::kRetOK;
}

AcRx::AppRetCode RvSfObjectsApp::OnkUnloadDwgMsg() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  if (document != nullptr) mGradeReactor->detachDatabase(document->database());
  return AcRx::kRetOK;
}

void RvSfObjectsApp::RegisterDatabaseObjects() {
  rvTerrainInitClasses();
  acrxRegisterService(kRvTerrainService);
  acrxBuildClassHierarchy();
  // Found by name: a build without the class gets no extension.
  const auto attach = [](std::unique_ptr<FilterExtension>& slot, const ACHAR* className) {
    AcRxClass* target = acrxFindClass(className);
    if (target == nullptr || slot) return;
    slot.reset(new FilterExtension{RvDbPropertyFilterVetoCustomizationPE(target, true, true), target});
    target->addX(AcDbPropertyFilterCustomizationPE::desc(), &slot->extension);
  };
  attach(mContourPreviewExtension, kContourPreviewClassName);
  attach(mGradeExtension, kOlderGradeClassName);
}

void RvSfObjectsApp::UnregisterDatabaseObjects() {
  const auto detach = [](std::unique_ptr<FilterExtension>& slot, const ACHAR* className) {
    if (!slot) return;
    if (AcRxClass* target = acrxFindClass(className); target == slot->target)
      target->delX(AcDbPropertyFilterCustomizationPE::desc());
    slot.reset();
  };
  detach(mGradeExtension, kOlderGradeClassName);
  detach(mContourPreviewExtension, kContourPreviewClassName);
  rvTerrainRemoveClasses();
  if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kRvTerrainService);
}

const RvDbPropertyFilterVetoCustomizationPE* RvSfObjectsApp::filterExtension(const ACHAR* className) const {
  const CString name(className != nullptr ? className : u"");
  if (name == kContourPreviewClassName && mContourPreviewExtension) return &mContourPreviewExtension->extension;
  if (name == kOlderGradeClassName && mGradeExtension) return &mGradeExtension->extension;
  return nullptr;
}

// ---- exported functions ----

RvSfObjectsApp* rvsfGetApplication() { return gTerrainApp; }

void rvsfSetMathematicsGrade(RvMtGrade* grade) {
  if (gTerrainApp != nullptr) gTerrainApp->setMathematicsGrade(grade);
}

RvMtGrade* rvsfGetMathematicsGrade() { return gTerrainApp != nullptr ? gTerrainApp->mathematicsGrade() : nullptr; }

Adesk::Int32 rvsfGetRedPointTrimPrecison() { return gTerrainApp != nullptr ? gTerrainApp->redPointTrimPrecision() : 2; }

void rvsfSetRedPointTrimPrecison(Adesk::Int32 precision) {
  if (gTerrainApp != nullptr) gTerrainApp->setRedPointTrimPrecision(precision);
}

// ---- library entry ----

extern "C" BOOL RvTerrainDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gTerrainExtensionAttached && AfxInitExtensionModule(gTerrainExtension, instance)) {
      gTerrainExtensionAttached = true;
      gTerrainExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gTerrainExtension, FALSE);
    }
    InitAcUiDLL();
    gTerrainApp = new RvSfObjectsApp();
    gTerrainApp->m_hModule = instance;
    gTerrainApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gTerrainExtensionAttached) {
      AfxTermExtensionModule(gTerrainExtension, FALSE);
      gTerrainExtension = AFX_EXTENSION_MODULE{};
      gTerrainExtensionAttached = false;
    }
    delete gTerrainApp;
    gTerrainApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvTerrainDllMain)

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gTerrainApp != nullptr ? gTerrainApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

int acrxGetApiVersion() { return ACRX_API_VERSION; }
