// Extension-library records and the CDynLinkLibrary chain.
#include <algorithm>
#include <mutex>

#include "afx.h"
#include "afxresource_p.h"

IMPLEMENT_DYNAMIC(CDynLinkLibrary, CObject)

namespace rv::afx {
std::vector<CRuntimeClass*> classesOfModule(HINSTANCE module);
}

namespace {

// The libraries linked into the host program's module state, newest first.
struct LibraryList {
  std::recursive_mutex mutex;
  std::vector<CDynLinkLibrary*> libraries;
};

LibraryList& libraryList() {
  static auto* l = new LibraryList();
  return *l;
}

AFX_MODULE_STATE g_moduleState{};

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (state.bInitialized) return TRUE;
  if (!module) return FALSE;
  state.hModule = module;
  state.hResource = module;
  std::vector<CRuntimeClass*> classes = rv::afx::classesOfModule(module);
  state.pFirstSharedClass = classes.empty() ? nullptr : classes.front();
  state.pFirstSharedFactory = nullptr;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
  if (!state.bInitialized) return;
  std::vector<CDynLinkLibrary*> doomed;
  {
    LibraryList& l = libraryList();
    std::lock_guard<std::recursive_mutex> lock(l.mutex);
    for (CDynLinkLibrary* library : l.libraries)
      if (all || library->m_hModule == state.hModule) doomed.push_back(library);
  }
  for (CDynLinkLibrary* library : doomed) delete library;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : CDynLinkLibrary(state.hModule, state.hResource) {
  m_bSystem = system;
  m_classList = rv::afx::classesOfModule(state.hModule);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource), m_bSystem(FALSE) {
  LibraryList& l = libraryList();
  std::lock_guard<std::recursive_mutex> lock(l.mutex);
  m_pNextDLL = l.libraries.empty() ? nullptr : l.libraries.front();
  l.libraries.insert(l.libraries.begin(), this);
  rv::afx::linkResourceModule(m_hResource);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  LibraryList& l = libraryList();
  std::lock_guard<std::recursive_mutex> lock(l.mutex);
  auto it = std::find(l.libraries.begin(), l.libraries.end(), this);
  if (it != l.libraries.end()) l.libraries.erase(it);
  rv::afx::unlinkResourceModule(m_hResource);
}

std::vector<CDynLinkLibrary*> rvAfxDynLinkLibraries() {
  LibraryList& l = libraryList();
  std::lock_guard<std::recursive_mutex> lock(l.mutex);
  return l.libraries;
}

AFX_MODULE_STATE* AfxGetStaticModuleState() { return &g_moduleState; }
AFX_MODULE_STATE* AfxGetModuleState() { return &g_moduleState; }
AFX_MODULE_STATE* AfxGetAppModuleState() { return &g_moduleState; }
