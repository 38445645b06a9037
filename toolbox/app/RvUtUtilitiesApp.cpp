// The toolbox module's application object, its library entry and its module-wide values.
#include "RvUtUtilitiesApp.h"

#include "adui.h"
#include "afxdllx.h"
#include "rvdllentry.h"
#include "rvtime.h"
#include "rvutModule.h"

namespace {

// The module's record of the MFC extension chain, its application object and its random generator, for
// the life of the process and written only by the library entry. Constant-initialised, so they are clear
// before any constructor of the module runs.
AFX_EXTENSION_MODULE gExtension{};
bool gExtensionAttached = false;
HINSTANCE gResourceInstance = nullptr;
RvUtUtilitiesApp* gApp = nullptr;
std::mt19937* gRandom = nullptr;

RvUtSettings* settings() { return gApp != nullptr ? &gApp->m_settings : nullptr; }

double heightFactor(AcDbDatabase* db) {
  RvUtSettings* s = settings();
  if (s == nullptr || s->m_pOutputScaleFunc == nullptr) return 1.0;
  return s->m_pOutputScaleFunc(db);
}

}  // namespace

CStringArray* RvUtUtilitiesApp::GetRequiredModules() {
  static CStringArray required;
  required.RemoveAll();
  required.Add(u"RvCore");
  return &required;
}

void RvUtUtilitiesApp::RegisterCommandObjects() { AddCommandClass(new RvUtUtilitiesCmd()); }

RvUtUtilitiesApp* rvutGetApp() { return gApp; }

HINSTANCE rvutGetInstance() {
  return gResourceInstance != nullptr ? gResourceInstance : (gApp ? gApp->m_hModule : nullptr);
}

std::mt19937& rvutRandomGenerator() {
  // Only before attach or after detach is there no generator of the module's; one seeded alike serves.
  static std::mt19937 fallback(static_cast<uint32_t>(_time64(nullptr)));
  return gRandom != nullptr ? *gRandom : fallback;
}

void rvutSetGetOutputScaleFunc(RvUtOutputScaleFunc func) {
  if (RvUtSettings* s = settings()) s->m_pOutputScaleFunc = func;
}

int rvutGetTxtHeightType() { return 1; }

double rvutGetTxtHeightKoef(AcDbDatabase* db) { return heightFactor(db); }

double rvutCalculateTxtHeightToDrw(double height, AcDbDatabase* db) { return height * heightFactor(db); }

double rvutCalculateTxtHeightToDlg(double height, AcDbDatabase* db) { return height / heightFactor(db); }

void rvutSetProjectData(int state, const GUID& guid) {
  RvUtSettings* s = settings();
  if (s == nullptr) return;
  s->m_nProjectState = state;
  s->m_guidProject = guid;
}

int rvutGetProjectData(int& state, GUID& guid) {
  RvUtSettings* s = settings();
  state = s != nullptr ? s->m_nProjectState : 0;
  guid = s != nullptr ? s->m_guidProject : GUID_NULL;
  return state;
}

extern "C" BOOL RvToolboxDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    if (!gExtensionAttached && AfxInitExtensionModule(gExtension, instance)) {
      gExtensionAttached = true;
      gExtension.hResource = instance;
      gResourceInstance = instance;
      // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
      new CDynLinkLibrary(gExtension, FALSE);
    }
    InitAcUiDLL();
    gApp = new RvUtUtilitiesApp();
    gApp->m_hModule = instance;
    gApp->RegisterModuleName();
    gRandom = new std::mt19937(static_cast<uint32_t>(_time64(nullptr)));
  } else if (reason == DLL_PROCESS_DETACH) {
    if (gExtensionAttached) {
      AfxTermExtensionModule(gExtension, FALSE);
      gExtension = AFX_EXTENSION_MODULE{};
      gExtensionAttached = false;
      gResourceInstance = nullptr;
    }
    delete gApp;
    gApp = nullptr;
    delete gRandom;
    gRandom = nullptr;
  }
  return TRUE;
}

RV_DLL_ENTRY(RvToolboxDllMain)

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  return gApp != nullptr ? gApp->acrxEntryPoint(msg, appId) : AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
