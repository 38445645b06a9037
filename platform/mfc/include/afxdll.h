#pragma once
// MFC extension libraries: the per-module record that a module's library entry fills, and the
// CDynLinkLibrary object that links the module's resources and run-time classes into the chain that
// resource and class look-ups walk (see afxres.h).
#include <vector>

#include "afxobject.h"
#include "afxres.h"

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
  CRuntimeClass* pFirstSharedClass;  // the newest registered class of the module, null for none
  void* pFirstSharedFactory;
};

// Fills the record for the module whose instance handle is `module` (its own handle, see
// rvModuleFromAddress) and takes over the module's registered classes. FALSE for a null handle. A
// record that is already initialised stays as it is and gives TRUE.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Deletes the CDynLinkLibrary objects of the record's module (of every module with `all`), which unlinks
// them from the chain. Does nothing for a record that was never initialised.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

class CDynLinkLibrary : public CObject {
  DECLARE_DYNAMIC(CDynLinkLibrary)
public:
  // Links the record's module into the chain, at its head (newest first), as MFC does.
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
  CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
  ~CDynLinkLibrary() override;

  HMODULE m_hModule;
  HMODULE m_hResource;
  std::vector<CRuntimeClass*> m_classList;
  BOOL m_bSystem;
  CDynLinkLibrary* m_pNextDLL = nullptr;  // unused: the chain is kept by the library itself
};

// The linked libraries, newest first (for tests and diagnostics).
std::vector<CDynLinkLibrary*> rvAfxDynLinkLibraries();

// Module-state switching of regular MFC libraries: one state here, so these do nothing.
struct AFX_MODULE_STATE {
  int unused;
};
AFX_MODULE_STATE* AfxGetStaticModuleState();
AFX_MODULE_STATE* AfxGetModuleState();
AFX_MODULE_STATE* AfxGetAppModuleState();
#define AFX_MANAGE_STATE(p) ((void)(p))
