#pragma once
// RvNtObjectsApp: the piping module's application object. It registers the module's run-time classes and
// its service, prepares every valid drawing that is loaded and watches it with the database reactor,
// registers the placement converter of casing labels, and holds the hooks that the product's command
// modules install through the exported setters below, and the typed values the module formats with.
// Each hook may be null; the network then leaves out the step that would call it.
#include <array>
#include <memory>

#include "RvBsApp.h"
#include "RvDbNet.h"
#include "RvNtDatabaseReactor.h"
#include "RvNtObjectManager.h"
#include "RvNtStyleManager.h"
#include "dbgrip.h"

class AcGePoint2d;
class RvStValue;

// The ground elevation at a plan point: the point, the elevation found and 1; non-zero when found.
typedef int (*RvNtElevationAtPointFunc)(const AcGePoint2d* point, double* elevation, int flag);
// The elevation rule of grip moves for a network by its unique name; non-zero when the output is valid.
typedef int (*RvNtGripFixTypeGetFunc)(const CString& uniqueName, RvDbNet::GripFixType* type);
// Stored for the command modules; nothing in this module calls it.
typedef int (*RvNtGripFixTypeSetFunc)(const CString& uniqueName, RvDbNet::GripFixType type);

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvPipingService = u"RvPipingService";

class RvNtObjectsApp : public RvBsApp {
public:
  // Integer to paper: the indexes 0 to 12 of rvntSettingsValue.
  static constexpr unsigned int kSettingsValueCount = 13;

  RvNtObjectsApp();
  ~RvNtObjectsApp() override;

  AcRx::AppRetCode OnkInitAppMsg() override;
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvPiping"; }
  // "RvPresentation".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  RvNtObjectManager* objectManager() { return &mObjectManager; }
  RvNtStyleManager* styleManager() { return &mStyleManager; }
  // Between the initialisation and the unload message; null otherwise.
  RvNtDatabaseReactor* databaseReactor() { return mDatabaseReactor.get(); }

  GripRtClkHandler rtClkHandler() const { return mRtClkHandler; }
  void setRtClkHandler(GripRtClkHandler handler) { mRtClkHandler = handler; }
  RvNtElevationAtPointFunc elevationAtPoint() const { return mElevationAtPoint; }
  void setElevationAtPoint(RvNtElevationAtPointFunc function) { mElevationAtPoint = function; }
  RvNtGripFixTypeGetFunc gripFixTypeGetFunc() const { return mGripFixTypeGet; }
  void setGripFixTypeGetFunc(RvNtGripFixTypeGetFunc function) { mGripFixTypeGet = function; }
  RvNtGripFixTypeSetFunc gripFixTypeSetFunc() const { return mGripFixTypeSet; }
  void setGripFixTypeSetFunc(RvNtGripFixTypeSetFunc function) { mGripFixTypeSet = function; }

  // Null for an index outside 0 .. 12.
  RvStValue* settingsValue(unsigned int index) const;

private:
  RvNtObjectManager mObjectManager;
  RvNtStyleManager mStyleManager;
  GripRtClkHandler mRtClkHandler = nullptr;
  RvNtElevationAtPointFunc mElevationAtPoint = nullptr;
  RvNtGripFixTypeGetFunc mGripFixTypeGet = nullptr;
  RvNtGripFixTypeSetFunc mGripFixTypeSet = nullptr;
  std::unique_ptr<RvNtDatabaseReactor> mDatabaseReactor;
  // Destroyed in reverse order with the object.
  std::array<std::unique_ptr<RvStValue>, kSettingsValueCount> mValues;
};

// The application object of the process (null before the library entry and after it ends).
RvNtObjectsApp* rvntObjectsApp();

// The hooks, null while no application object exists.
GripRtClkHandler rvntRtClkHandler();
RvNtElevationAtPointFunc rvntElevationAtPoint();
RvNtGripFixTypeGetFunc rvntGripFixTypeGetFunc();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();

// Each setter replaces the hook stored before; null removes it. The module's unload removes them all.
extern "C" void rvntSetRtClkHandler(GripRtClkHandler handler);
extern "C" void rvntSetElevationAtPointPtr(RvNtElevationAtPointFunc function);
extern "C" void rvntSetGripFixTypeGetFunc(RvNtGripFixTypeGetFunc function);
extern "C" void rvntSetGripFixTypeSetFunc(RvNtGripFixTypeSetFunc function);
