#pragma once
// The numerics module's two entry points and its extension record.
//
// The library entry runs when the module is mapped (process attach) and unmapped (process detach): it
// links the module into the MFC extension-library chain once and unlinks it once. acrxEntryPoint answers
// the host's application messages: on initialisation the module unlocks itself (so that the host may
// unload it) and declares itself MDI-aware; every message is answered with success.
#include "afxdll.h"
#include "rxdefs.h"

// What the library entry keeps for the life of the process. Starts cleared.
struct RvNumericsExtensionRecord {
  bool attached = false;                // guards against a second attach and a detach without attach
  HINSTANCE defaultResource = nullptr;  // the host's resource handle at the attach
  HINSTANCE moduleResource = nullptr;   // the module's instance handle
  AFX_EXTENSION_MODULE mfc{};           // MFC's extension record, filled by its initialisation
};

// The library entry's work on a record: process attach and detach as described above, nothing for the
// thread notifications. Returns 1 for every reason, also when MFC's initialisation failed.
BOOL rvNumericsLibraryEntry(RvNumericsExtensionRecord& record, HINSTANCE instance, DWORD reason);

// The module's library entry (on its own record), called when the module is mapped and unmapped.
extern "C" BOOL RvNumericsDllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
// The module's own record (for diagnostics and tests).
const RvNumericsExtensionRecord& rvNumericsExtensionRecord();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
