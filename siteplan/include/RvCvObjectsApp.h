#pragma once
// The site-plan module's application object and library entry. The module (RvSitePlan21.dbx) is an
// object enabler: it defines the site-plan database classes and adds no commands; the product's command
// modules drive its objects through the exported classes and the rvcv functions. The application object
// registers the classes, the service and the property-filter extension of the 3D street, keeps the editor
// reactor that follows TILEMODE, and prepares every drawing that is loaded (its style branch and settings)
// and has its fences drawn again.
#include <memory>

#include "RvBsApp.h"

class RvCvObEditorReactor;
class RvDbPropertyFilterVetoCustomizationPE;

class RvCvObjectsApp : public RvBsApp {
public:
  RvCvObjectsApp();
  // Deletes the editor reactor (detached already by the unload message).
  ~RvCvObjectsApp() override;

  // Attaches the editor reactor to the host editor when the system registry holds one. Always kRetOK.
  AcRx::AppRetCode OnkInitAppMsg() override;
  // Detaches it again when it was attached. Always kRetOK.
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  // For a drawing this build can work with: the object manager, the style branch with the default list
  // styles, the expression storages and the settings (made or brought up to date), then the fences drawn
  // again. Always kRetOK.
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvSitePlan"; }
  // "RvKernel".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  // The classes this build holds, the service, the class hierarchy and the extension on the 3D street.
  void RegisterDatabaseObjects() override;
  // The extension, the classes and the service, in that order.
  void UnregisterDatabaseObjects() override;

  RvCvObEditorReactor* editorReactor() { return mEditorReactor.get(); }
  bool reactorAttached() const { return mReactorAttached; }
  // The extension added to the 3D street; null while it is not added (also while this build does not
  // hold the 3D street).
  const RvDbPropertyFilterVetoCustomizationPE* streetFilterExtension() const { return mFilterExtension.get(); }

private:
  std::unique_ptr<RvCvObEditorReactor> mEditorReactor;
  bool mReactorAttached = false;
  std::unique_ptr<RvDbPropertyFilterVetoCustomizationPE> mFilterExtension;
  const AcRxClass* mFilterExtensionClass = nullptr;
};

// The application object of the process: never null while the module is loaded.
RvCvObjectsApp* rvcvObjectsApp();

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvSitePlanService = u"RvSitePlanService";

// Marks every 3D fence of the current drawing (DXF type "RVDB3DFENCE") for drawing again; fences that do
// not open for write are passed over.
void rvcvRedrawFences();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
