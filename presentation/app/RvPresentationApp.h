#pragma once
// The presentation module's application object, as far as the styled framework needs it: the module
// frame that loads the kernel module first and registers the framework's run-time classes.
#include "RvBsApp.h"

class RvPresentationApp : public RvBsApp {
 public:
  const ACHAR* GetModuleName() override { return u"RvPresentation"; }
  bool IsModuleARX() override { return false; }
  // The outside kernel module "RvKernel".
  CStringArray* GetRequiredModules() override;
  void RegisterDatabaseObjects() override;
};

// Registers the framework's run-time classes (repeated calls do nothing).
void rvPresentationInitClasses();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
