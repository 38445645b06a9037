// The project module: the product folder is the folder of this module's file, and the help folder
// (which holds the e-book viewer and the product's e-book) is its "Help" subfolder.
#include "afxstr.h"
#include "rxdefs.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "windows.h"

namespace {

CString moduleFolder() {
  ACHAR path[MAX_PATH * 4] = {};
  HINSTANCE self = rvModuleFromAddress(reinterpret_cast<const void*>(&moduleFolder));
  CString file(path, static_cast<int>(GetModuleFileNameW(self, path, static_cast<DWORD>(std::size(path)))));
  int backslash = file.ReverseFind(u'\\');
  int slash = file.ReverseFind(u'/');
  return file.Left((backslash > slash ? backslash : slash) + 1);
}

}  // namespace

// Both end with a backslash, so that callers append file names directly.
extern "C" CString rvprGetProductFolder() { return moduleFolder(); }
extern "C" CString rvprGetProductHelpFolder() { return moduleFolder() + u"Help\\"; }

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg != AcRx::kInitAppMsg) return AcRx::kRetOK;
  if (AcRxDynamicLinker* linker = acrxDynamicLinker) {
    linker->unlockApplication(appId);
    linker->registerAppMDIAware(appId);
  }
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
