// The numerics module's library entry: links the module into the MFC extension-library chain when the
// module is mapped and unlinks it when it is unmapped.
#include "RvNumericsModule.h"

#include "afxdllx.h"
#include "rvdllentry.h"

namespace {

// The module's record, for the life of the process and written only by the library entry. Constant-
// initialised, so it is cleared before any constructor of the module runs.
RvNumericsExtensionRecord gExtension;

void processAttach(RvNumericsExtensionRecord& record, HINSTANCE instance) {
  if (record.attached) return;
  record.attached = AfxInitExtensionModule(record.mfc, instance) != FALSE;
  if (!record.attached) return;
  record.defaultResource = AfxGetResourceHandle();
  record.moduleResource = instance;
  record.mfc.hResource = instance;
  // Owned by MFC's chain from here on; AfxTermExtensionModule deletes it.
  new CDynLinkLibrary(record.mfc, FALSE);
}

void processDetach(RvNumericsExtensionRecord& record) {
  if (!record.attached) return;
  AfxTermExtensionModule(record.mfc, FALSE);
  record.defaultResource = nullptr;
  record.moduleResource = nullptr;
  record.attached = false;
}

}  // namespace

BOOL rvNumericsLibraryEntry(RvNumericsExtensionRecord& record, HINSTANCE instance, DWORD reason) {
  if (reason == DLL_PROCESS_ATTACH) {
    processAttach(record, instance);
  } else if (reason == DLL_PROCESS_DETACH) {
    processDetach(record);
  }
  // Success for every reason, also when the initialisation failed: the module still loads.
  return TRUE;
}

extern "C" BOOL RvNumericsDllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  return rvNumericsLibraryEntry(gExtension, instance, reason);
}

const RvNumericsExtensionRecord& rvNumericsExtensionRecord() { return gExtension; }

RV_DLL_ENTRY(RvNumericsDllMain)
