#pragma once
// The presentation module's application object: it loads the kernel module first, registers the
// module's run-time classes, keeps the per-document settings and the database reactor, prepares the
// drawing storage of every valid drawing on load and writes the version and settings on save.
#include <memory>

#include "RvBsApp.h"
#include "RvBsDataManager.h"
#include "RvStDatabaseReactor.h"
#include "RvStSettingsDrawing.h"

class RvStStylesApp : public RvBsApp {
public:
  // The host's process-wide equal-point tolerance the module's geometry relies on.
  static constexpr double kEqualPointTolerance = 1e-8;

  // Sets the equal-point tolerance; the destructor gives back the value it found.
  RvStStylesApp();
  ~RvStStylesApp() override;

  AcRx::AppRetCode OnkInitAppMsg() override;
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  AcRx::AppRetCode OnkSaveMsg() override;
  const ACHAR* GetModuleName() override { return u"RvPresentation"; }
  // The outside kernel module "RvKernel".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  RvBsDataManager<RvStSettingsDrawing>* dataManager() const { return m_dataManager.get(); }
  RvStDatabaseReactor* databaseReactor() const { return m_databaseReactor.get(); }

private:
  std::unique_ptr<RvBsDataManager<RvStSettingsDrawing>> m_dataManager;
  std::unique_ptr<RvStDatabaseReactor> m_databaseReactor;
  double m_previousEqualPoint = 0.0;
};

// The application object of the process (null before the library entry and after it ends).
RvStStylesApp* rvstStylesApp();

// Registers the module's run-time classes in order (repeated calls do nothing).
void rvPresentationInitClasses();
// Removes them in the reverse order.
void rvPresentationRemoveClasses();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
