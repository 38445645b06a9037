// The corridor module's library entry and application object: the thirteen classes with the service,
// the design-section bounds given to the section module, the reactor's life and the kind registry.
#include "RvCrObjectsApp.h"

#include <iterator>

#include "RvCrDatabaseReactor.h"
#include "RvCrSubassembly.h"
#include "RvDbAssembly.h"
#include "RvDbCorridorAssemblyStyle.h"
#include "RvDbCorridorCodeStyleSet.h"
#include "RvDbCorridorData.h"
#include "RvDbCorridorLinkStyle.h"
#include "RvDbCorridorPointStyle.h"
#include "RvDbCorridorShapeStyle.h"
#include "RvDbCorridorSlopeStyle.h"
#include "RvDbCorridorSurfaceDesc.h"
#include "RvDbCorridorSurfaceDescStyle.h"
#include "RvDbRedSection.h"
#include "RvDbSettingsCorridor.h"
#include "RvDbSubassembly.h"
#include "RvScExports.h"
#include "acdocman.h"
#include "adui.h"
#include "afxdllx.h"
#include "dbobjptr.h"
#include "rvdllentry.h"
#include "rvstDrawingSettings.h"
#include "rxclass.h"
#include "rxdict.h"
#include "rxregsvc.h"

namespace crframe {

constexpr const ACHAR* kCrRequiredModules[] = {u"RvSection", u"RvTerrain", u"RvPiping"};

// The module's classes in registration order; they are removed in the same order.
struct CrFrameClass {
  const ACHAR* name;
  void (*init)();
};
const CrFrameClass kCrFrameClasses[] = {
    {u"RvDbCorridorAssemblyStyle", [] { RvDbCorridorAssemblyStyle::rxInit(); }},
    {u"RvDbCorridorPointStyle", [] { RvDbCorridorPointStyle::rxInit(); }},
    {u"RvDbCorridorLinkStyle", [] { RvDbCorridorLinkStyle::rxInit(); }},
    {u"RvDbCorridorShapeStyle", [] { RvDbCorridorShapeStyle::rxInit(); }},
    {u"RvDbCorridorCodeStyleSet", [] { RvDbCorridorCodeStyleSet::rxInit(); }},
    {u"RvDbCorridorSlopeStyle", [] { RvDbCorridorSlopeStyle::rxInit(); }},
    {u"RvDbCorridorSurfaceDescStyle", [] { RvDbCorridorSurfaceDescStyle::rxInit(); }},
    {u"RvDbSettingsCorridor", [] { RvDbSettingsCorridor::rxInit(); }},
    {u"RvDbSubassembly", [] { RvDbSubassembly::rxInit(); }},
    {u"RvDbAssembly", [] { RvDbAssembly::rxInit(); }},
    {u"RvDbRedSection", [] { RvDbRedSection::rxInit(); }},
    {u"RvDbCorridorSurfaceDesc", [] { RvDbCorridorSurfaceDesc::rxInit(); }},
    {u"RvDbCorridorData", [] { RvDbCorridorData::rxInit(); }},
};

AFX_EXTENSION_MODULE gCorridorExtension{};
bool gCorridorExtensionAttached = false;
// The one application object of the process, made and deleted by the library entry.
RvCrObjectsApp* gCorridorApp = nullptr;

AcApDocument* crFrameCurrentDocument() { return acDocManager != nullptr ? acDocManager->curDocument() : nullptr; }

}  // namespace crframe

using namespace crframe;

RvCrObjectsApp* rvcrApplication() { return gCorridorApp; }

RvCrObjectsApp::RvCrObjectsApp() : mDatabaseReactor(std::make_unique<RvCrDatabaseReactor>()) {}

RvCrObjectsApp::~RvCrObjectsApp() {
  // Kinds still registered now are left to the modules that made them: only the entries go.
  for (auto& entry : mKinds) static_cast<void>(entry.second.release());
}

AcRx::AppRetCode RvCrObjectsApp::OnkUnloadDwgMsg() {
  AcApDocument* document = crFrameCurrentDocument();
  if (document == nullptr || !rvstIsDrawingValid(document) || document->database() == nullptr) return AcRx::kRetOK;
  document->database()->removeReactor(mDatabaseReactor.get());
  return AcRx::kRetOK;
}

CStringArray* RvCrObjectsApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  for (const ACHAR* name : kCrRequiredModules) required.Add(name);
  return &required;
}

void RvCrObjectsApp::RegisterDatabaseObjects() {
  for (const CrFrameClass& cls : kCrFrameClasses) cls.init();
  acrxRegisterService(kRvCorridorService);
  acrxBuildClassHierarchy();
  rvscSetRedSectionBoundFunc(&rvcrRedSectionBounds);
}

void RvCrObjectsApp::UnregisterDatabaseObjects() {
  for (const CrFrameClass& cls : kCrFrameClasses) {
    if (AcRxClass* found = acrxFindClass(cls.name)) deleteAcRxClass(found);
  }
  if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kRvCorridorService);
}

namespace {

AcGePoint2dArray appPlanPoints(const AcGePolyline2d* plan) {
  AcGePoint2dArray points;
  for (int i = 0; plan != nullptr && i < plan->numFitPoints(); ++i) points.append(plan->fitPointAt(i));
  return points;
}

template <class Polyline>
bool appNoneNull(const std::vector<std::unique_ptr<Polyline>>& polylines) {
  for (const auto& polyline : polylines) {
    if (polyline == nullptr) return false;
  }
  return true;
}

template <class Polyline>
void appCopyInto(const std::vector<Polyline>& kept, std::vector<std::unique_ptr<Polyline>>& out) {
  for (const Polyline& polyline : kept) out.push_back(std::make_unique<Polyline>(polyline));
}

}  // namespace

void RvCrObjectsApp::setSurfaceSectionFunc(SurfaceSectionFunc func) {
  mSurfaceSectionFunc = func;
  mSurfaceSection = nullptr;
}

void RvCrObjectsApp::setSurfaceSectionSource(SurfaceSectionSource source) {
  mSurfaceSectionFunc = nullptr;
  mSurfaceSection = std::move(source);
}

const RvCrObjectsApp::KeptSurfaceSection* RvCrObjectsApp::keptSurfaceSection(const CString& surfaceName,
                                                                             const AcGePoint2dArray& plan) const {
  for (const KeptSurfaceSection& kept : mKeptSurfaceSections) {
    if (kept.name == surfaceName && kept.plan == plan) return &kept;
  }
  return nullptr;
}

int RvCrObjectsApp::getSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline, AcArray<void*>& first,
                                      AcArray<void*>& second) const {
  if (mSurfaceSectionFunc == nullptr) {
    RvCrSurfaceSection section;
    const int answer = getSurfaceSection(surfaceName, planPolyline, section);
    for (auto& polyline : section.spatial) first.append(polyline.release());
    for (auto& polyline : section.along) second.append(polyline.release());
    return answer;
  }
  // The plain callback gets the caller's own lists, as it expects.
  if (!mKeepSurfaceSections) return mSurfaceSectionFunc(surfaceName, planPolyline, first, second);
  const AcGePoint2dArray plan = appPlanPoints(planPolyline);
  if (const KeptSurfaceSection* kept = keptSurfaceSection(surfaceName, plan)) {
    for (const AcGePolyline3d& polyline : kept->first) first.append(new AcGePolyline3d(polyline));
    for (const AcGePolyline2d& polyline : kept->second) second.append(new AcGePolyline2d(polyline));
    return kept->answer;
  }
  // Only lists the callback filled from empty with a section, which then hold 3D and 2D polylines, are
  // read and kept; any other answer is handed over as it is and asked again next time.
  const bool given = first.isEmpty() && second.isEmpty();
  KeptSurfaceSection kept;
  kept.name = surfaceName;
  kept.plan = plan;
  kept.answer = mSurfaceSectionFunc(surfaceName, planPolyline, first, second);
  if (!given || kept.answer == 0) return kept.answer;
  for (void* made : first) {
    if (made == nullptr) return kept.answer;
    kept.first.push_back(*static_cast<const AcGePolyline3d*>(made));
  }
  for (void* made : second) {
    if (made == nullptr) return kept.answer;
    kept.second.push_back(*static_cast<const AcGePolyline2d*>(made));
  }
  mKeptSurfaceSections.push_back(std::move(kept));
  return mKeptSurfaceSections.back().answer;
}

int RvCrObjectsApp::getSurfaceSection(const CString& surfaceName, AcGePolyline2d* planPolyline,
                                      RvCrSurfaceSection& section) const {
  section.spatial.clear();
  section.along.clear();
  if (mSurfaceSectionFunc != nullptr) {
    // The plain callback's lists, taken over as the module's callers always took them: the first holds 3D
    // polylines and the second 2D ones.
    AcArray<void*> first, second;
    const int answer = getSurfaceSection(surfaceName, planPolyline, first, second);
    for (void* made : first) section.spatial.emplace_back(static_cast<AcGePolyline3d*>(made));
    for (void* made : second) section.along.emplace_back(static_cast<AcGePolyline2d*>(made));
    return answer;
  }
  if (!mSurfaceSection) return 0;
  if (!mKeepSurfaceSections) return mSurfaceSection(surfaceName, planPolyline, section);
  const AcGePoint2dArray plan = appPlanPoints(planPolyline);
  if (const KeptSurfaceSection* kept = keptSurfaceSection(surfaceName, plan)) {
    appCopyInto(kept->first, section.spatial);
    appCopyInto(kept->second, section.along);
    return kept->answer;
  }
  KeptSurfaceSection kept;
  kept.name = surfaceName;
  kept.plan = plan;
  kept.answer = mSurfaceSection(surfaceName, planPolyline, section);
  // As for the plain callback, only a section is kept: a non-zero answer without a null polyline.
  if (kept.answer == 0 || !appNoneNull(section.spatial) || !appNoneNull(section.along)) return kept.answer;
  for (const auto& polyline : section.spatial) kept.first.push_back(*polyline);
  for (const auto& polyline : section.along) kept.second.push_back(*polyline);
  mKeptSurfaceSections.push_back(std::move(kept));
  return mKeptSurfaceSections.back().answer;
}

void RvCrObjectsApp::setKeepSurfaceSections(bool keep) {
  mKeepSurfaceSections = keep;
  if (!keep) mKeptSurfaceSections.clear();
}

void RvCrObjectsApp::registerSubassemblyBaseClass(RvCrSubassembly* kind) {
  if (kind == nullptr) return;
  std::unique_ptr<RvCrSubassembly>& filed = mKinds[kind->baseClassName()];
  if (filed.get() != kind) filed.reset(kind);
}

void RvCrObjectsApp::unregisterSubassemblyBaseClasses() {
  for (auto& entry : mKinds) entry.second.reset();
  mKinds.clear();
}

RvCrSubassembly* RvCrObjectsApp::subassemblyBaseClass(const CString& name) const {
  const auto found = mKinds.find(name);
  return found == mKinds.end() ? nullptr : found->second.get();
}

RvCrSubassembly* RvCrObjectsApp::subassemblyBaseClass(int index) const {
  if (index < 0 || index >= subassembliesRegisteredCount()) return nullptr;
  return std::next(mKinds.begin(), index)->second.get();
}

int rvcrRedSectionBounds(const AcDbObjectId& id, AcGePoint2d& lowest, AcGePoint2d& highest) {
  AcDbObjectPointer<RvDbRedSection> section(id, AcDb::kForRead);
  if (section.openStatus() != Acad::eOk) return 0;
  section->getBoundaries(lowest, highest);
  return 1;
}

extern "C" BOOL RvCorridorDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gCorridorExtensionAttached && AfxInitExtensionModule(gCorridorExtension, instance)) {
      gCorridorExtensionAttached = true;
      gCorridorExtension.hResource = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gCorridorExtension, FALSE);
    }
    InitAcUiDLL();
    gCorridorApp = new RvCrObjectsApp();
    gCorridorApp->m_hModule = instance;
    gCorridorApp->RegisterModuleName();
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gCorridorExtensionAttached) {
      AfxTermExtensionModule(gCorridorExtension, FALSE);
      gCorridorExtension = AFX_EXTENSION_MODULE{};
      gCorridorExtensionAttached = false;
    }
    delete gCorridorApp;
    gCorridorApp = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvCorridorDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gCorridorApp != nullptr ? gCorridorApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
