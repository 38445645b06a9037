#pragma once
// The geology module's application object. It registers the module's run-time classes, its service and
// the property-filter extension of the element class, prepares every drawing that is loaded (style
// tree, settings, "Geology_Root", style references of older drawings, the database reactor, the
// conversion of older section lines) and unloads the product's outside geology modules with itself.
#include <memory>

#include "RvBsApp.h"
#include "RvGoObjectManager.h"
#include "RvGoStyleManager.h"

class RvDbPropertyFilterVetoCustomizationPE;
class RvGoDatabaseReactor;

class RvGoObjectsApp : public RvBsApp {
public:
  RvGoObjectsApp();
  ~RvGoObjectsApp() override;

  AcRx::AppRetCode OnkInitAppMsg() override;
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvSubsoil"; }
  // "RvProfile", "RvSection".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  RvGoObjectManager* objectManager() { return &mObjectManager; }
  RvGoStyleManager* styleManager() { return &mStyleManager; }
  // Between the initialisation and the unload message; null otherwise.
  RvGoDatabaseReactor* databaseReactor() { return mDatabaseReactor.get(); }

private:
  RvGoObjectManager mObjectManager;
  RvGoStyleManager mStyleManager;
  std::unique_ptr<RvGoDatabaseReactor> mDatabaseReactor;
  // The extension added to the element class, owned until it is removed again.
  std::unique_ptr<RvDbPropertyFilterVetoCustomizationPE> mFilterExtension;
  const AcRxClass* mFilterExtensionClass = nullptr;
};

// The application object of the process (null before the library entry and after it ends).
RvGoObjectsApp* rvgoObjectsApp();

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvSubsoilService = u"RvSubsoilService";

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
