#pragma once
// The topoplan module's application object and library entry. The module (RvTopoplan21.dbx) defines the
// topographic plan's objects: the conventional-sign rules and traits kept in the drawing and what is drawn
// by them. The application object registers the module's run-time classes and its service, keeps the rule
// cache of every loaded drawing and the editor reactor that follows layout switches, and prepares each
// drawing that is loaded. The product's command modules reach it through rvtcGetObjectApp.
#include <memory>

#include "RvBsApp.h"
#include "RvTcObjectManager.h"
#include "RvTcStyleManager.h"

class AcDbDatabase;
class RvTcObDataCache;
class RvTcObEditorReactor;
class RvTcObEventLineType;
class RvTcObImpLineTypeEventManager;
class RvTcEventLineTypeManager;

class RvTopoplanApp : public RvBsApp {
public:
  explicit RvTopoplanApp(HINSTANCE instance);
  ~RvTopoplanApp() override;

  // Module start: the editor reactor joins the host editor, the linetype event manager's reactors the
  // host's document manager and editor, and the module's linetype sink the manager. Always kRetOK.
  AcRx::AppRetCode OnkInitAppMsg() override;
  // Module end: the editor reactor, the linetype sink and the manager's reactors go. Always kRetOK.
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  // Drawing load (undo recording off): for a drawing this build can work with, the attached labels'
  // connections, the style references of older drawings and the data managers' object connections; for
  // every drawing the rule cache reads the drawing, its legacy rule polylines become topolines and the
  // view-dependent objects are drawn again; last, a drawing this build can work with is watched for rule
  // linetypes. Always kRetOK.
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  // Drawing unload: the rule cache drops the working drawing, and it is no longer watched. Always kRetOK.
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvTopoplan"; }
  // "RvPresentation".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  // The rule view topolines are drawn in, in the working drawing (RvTcObDataCache::getLineView).
  int getGraphView();
  void setGraphView(int view);
  // Set by the command modules around their work. A non-zero value also locks the module against
  // unloading, counting the requests; 0 counts one off and unlocks the module when the last one goes.
  // More 0s than requests leave the count at 0.
  void setObjectEnable(int enable);
  int objectEnable() const { return mObjectEnable; }
  // The number of enable requests not yet counted off.
  static int objectEnableCount();

  RvTcObDataCache* dataCache() { return mDataCache.get(); }
  RvTcObjectManager* objectManager() { return &mObjectManager; }
  RvTcStyleManager* styleManager() { return &mStyleManager; }
  // Null outside module start and end.
  RvTcObEditorReactor* editorReactor() { return mEditorReactor.get(); }
  // The linetype event manager, the module's own sink and the facade outside modules register sinks with.
  RvTcObImpLineTypeEventManager* eventManager() { return mEventManager.get(); }
  RvTcObEventLineType* eventSink() { return mEventSink.get(); }
  RvTcEventLineTypeManager* eventFacade() { return mEventFacade.get(); }

private:
  std::unique_ptr<RvTcObDataCache> mDataCache;
  int mObjectEnable = 0;
  std::unique_ptr<RvTcObEditorReactor> mEditorReactor;
  RvTcObjectManager mObjectManager;
  RvTcStyleManager mStyleManager;
  std::unique_ptr<RvTcObImpLineTypeEventManager> mEventManager;
  std::unique_ptr<RvTcObEventLineType> mEventSink;
  std::unique_ptr<RvTcEventLineTypeManager> mEventFacade;
};

// The application object of the process: never null while the module is loaded.
RvTopoplanApp* rvtcGetObjectApp();
// The application's object and style managers; null without the application object.
RvTcObjectManager* rvtcObjectManager();
RvTcStyleManager* rvtcStyleManager();
// RvTcObjectManager::root and RvTcStyleManager::styleRoot of the database.
AcDbObjectId rvtcObjectsRoot(AcDbDatabase* database);
AcDbObjectId rvtcStylesRoot(int kind, AcDbDatabase* database);

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvTopoplanService = u"RvTopoplanService";

// Registers the module's run-time classes in their order (registered classes are left alone) and builds
// the class hierarchy; removes them in the module's removal order.
void rvTopoplanInitClasses();
void rvTopoplanRemoveClasses();
// The names of the module's classes in registration order.
const ACHAR* const* rvTopoplanClassNames(int& count);

// Marks every topoline and 2D slope of the working drawing (DXF classes "RVDB3DPOLYLINEPARAM" and
// "RVDBSLOPE2D") for drawing again; entities that do not open for write are passed over. The argument is
// not read.
void rvtcRegenViewDependentObjects(void* unused = nullptr);

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();
