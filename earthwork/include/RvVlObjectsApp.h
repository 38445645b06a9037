#pragma once
// The earthwork module's application object and library entry. The module (RvEarthwork21.dbx) is an
// object enabler standing on the corridor module: it registers the computation object, the material
// section and the material list and the service RvEarthworkService, prepares every drawing on load (the
// node of material lists, the registry, the database reactor) and offers the object and style managers.
// It adds no commands.
#include <memory>

#include "RvBsApp.h"
#include "RvVlDatabaseReactor.h"
#include "RvVlObjectManager.h"
#include "RvVlStyleManager.h"

class RvVlObjectsApp : public RvBsApp {
public:
  RvVlObjectsApp();
  ~RvVlObjectsApp() override;

  // For a usable drawing of the current document: the node of material lists, the registry, then the
  // reactor attached to its database. 0.
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  // The reactor detached from the current document's database. 0.
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvEarthwork"; }
  // "RvCorridor".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  RvVlStyleManager* styleManager() { return &mStyleManager; }
  RvVlObjectManager* objectManager() { return &mObjectManager; }
  RvVlDatabaseReactor* databaseReactor() { return mReactor.get(); }

private:
  RvVlStyleManager mStyleManager;
  RvVlObjectManager mObjectManager;
  std::unique_ptr<RvVlDatabaseReactor> mReactor;
};

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvEarthworkService = u"RvEarthworkService";

// The application object of the process; null while the module is not loaded.
RvVlObjectsApp* rvvlObjectsApp();
// Its managers; a process-wide manager when no application object exists (they keep no state).
RvVlStyleManager* rvvlStyleManager();
RvVlObjectManager* rvvlObjectManager();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
