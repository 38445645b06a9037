#pragma once
// RvBsBaseApp: the core module's application object. It owns the command watcher, makes sure that every
// drawing it sees holds the product dictionary "VESTREL" with its "Command" record, and attaches the
// watcher to the working database at every drawing load.
#include <memory>

#include "RvBsApp.h"

class RvBsCommandWatcherReactor;

class RvBsBaseApp : public RvBsApp {
public:
  // Enters the modules the core module needs or knows into the module map.
  RvBsBaseApp();
  ~RvBsBaseApp() override;

  AcRx::AppRetCode OnkInitAppMsg() override;
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvCore"; }
  CStringArray* GetRequiredModules() override;
  void RegisterCommandObjects() override;

  RvBsCommandWatcherReactor* GetCommandWatcher() const { return m_pWatcher.get(); }

private:
  std::unique_ptr<RvBsCommandWatcherReactor> m_pWatcher;
};

// The core module's application object (null outside process attach .. detach).
RvBsBaseApp* rvbsGetBaseApp();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
