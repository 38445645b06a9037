#pragma once
// The section module's application object. It registers the module's run-time classes and its
// service, keeps the database reactor between the initialisation and the unload message, installs the
// placement converter of labels in section views, and prepares every drawing that is loaded: the
// database reactor, the style tree, the one-time conversion of older section data (marked by the data
// of the style tree's section node) and the sections roots of the alignments.
//
// The callbacks other modules install, the reactor switches and the current section item are
// module-wide data reached through the exported functions (RvScExports.h).
#include <memory>

#include "RvBsApp.h"
#include "RvScStyleManager.h"

class RvScDatabaseReactor;

class RvScObjectsApp : public RvBsApp {
public:
  RvScObjectsApp();
  ~RvScObjectsApp() override;

  AcRx::AppRetCode OnkInitAppMsg() override;
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvSection"; }
  // "RvProfile", "RvPiping"; one list for the process, refilled on every call.
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  RvScStyleManager* styleManager() { return &mStyleManager; }
  // Between the initialisation and the unload message; null otherwise.
  RvScDatabaseReactor* databaseReactor() { return mDatabaseReactor.get(); }

private:
  std::unique_ptr<RvScDatabaseReactor> mDatabaseReactor;
  RvScStyleManager mStyleManager;
};

// The application object of the process (null before the library entry and after it ends).
RvScObjectsApp* rvscObjectsApp();

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvSectionService = u"RvSectionService";

// The drawing-load pass on the working drawing of the current document (also run by tests without the
// library entry): nothing for a drawing this build does not handle.
void rvscPrepareDrawing(RvScDatabaseReactor* reactor);

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
