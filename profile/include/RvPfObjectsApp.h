#pragma once
// The profile module's application object and exported functions. The application object registers the
// module's run-time classes, its service and the property-filter extension of the legacy curve class,
// prepares every drawing that is loaded (style branch, database reactor) and holds the callbacks through
// which outside command modules answer geology questions and hear of changed and erased profiles.
#include <memory>

#include "RvAgObjectsApp.h"
#include "RvBsApp.h"
#include "RvPfConvert.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"
#include "gevec3d.h"

class AcDbObject;
class AcDbDatabase;
class RvPfDatabaseReactor;
class RvStValue;

// ---- callback signatures ----
using RvPfGeologyElementNameFunc = CString (*)(const AcDbObjectId& geologyId, const AcGePoint2d& stationElevation,
                                               AcDbObject* label);
using RvPfGeologySectionBorderFunc = int (*)(const AcDbObjectId& geologyId, AcGePoint2d& minimum, AcGePoint2d& maximum);
using RvPfGeologyProfileByViewFunc = void* (*)(const AcDbObjectId& viewId);
using RvPfProfileModifiedFunc = void (*)(AcDbObject* profile);
using RvPfProfileErasedFunc = void (*)(AcDbObject* profile, bool erasing);

class RvPfObjectsApp : public RvBsApp {
public:
  RvPfObjectsApp();
  ~RvPfObjectsApp() override;

  AcRx::AppRetCode OnkInitAppMsg() override;
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvProfile"; }
  // "RvAlignment".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  // The database reactor between the initialisation and the unload message; null otherwise.
  RvPfDatabaseReactor* databaseReactor() { return mDatabaseReactor.get(); }

  // The element-name callback's answer; empty without a callback.
  CString geologyElementNameByPoint(const AcDbObjectId& geologyId, const AcGePoint2d& stationElevation,
                                    AcDbObject* label) const;
  // The section-border callback's answer; 0 without a callback.
  int geologySectionBorder(const AcDbObjectId& geologyId, AcGePoint2d& minimum, AcGePoint2d& maximum) const;

  // ---- callbacks set by outside modules (null: not installed; never called when null) ----
  RvPfGeologyElementNameFunc geologyElementNameFunc = nullptr;
  RvPfGeologySectionBorderFunc geologySectionBorderFunc = nullptr;
  // Kept for the outside modules; nothing in the module calls it.
  RvPfGeologyProfileByViewFunc geologyProfileByViewFunc = nullptr;
  RvPfProfileModifiedFunc profileModifiedFunc = nullptr;
  RvPfProfileErasedFunc profileErasedFunc = nullptr;

private:
  std::unique_ptr<RvPfDatabaseReactor> mDatabaseReactor;
  // The extension added to the legacy curve class, owned until it is removed again.
  std::unique_ptr<RvDbPropertyFilterVetoCustomizationPE> mFilterExtension;
  const AcRxClass* mFilterExtensionClass = nullptr;
};

// The application object of the process (null before the library entry and after it ends).
RvPfObjectsApp* rvpfObjectsApp();

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvProfileService = u"RvProfileService";

// Registers the module's run-time classes in order (registered classes are left alone) and builds the
// class hierarchy.
void rvProfileInitClasses();
// Removes them in the module's removal order.
void rvProfileRemoveClasses();
// Drawing load: every label record kept inside a profile view of the current drawing becomes a view
// label entity in model space listed in its view; a record whose label cannot be appended stays. The
// number of labels made.
int rvpfConvertViewStoredLabels();
// The names of the module's classes in registration order.
const ACHAR* const* rvProfileClassNames(int& count);

// The profile reactor switch: the database reactor does not process profiles while it is off. On at load;
// the view switch is beside the view conversions.
bool rvpfIsProfileRactorActive();

// Switches one reactor off for the lifetime of the guard and back to its earlier state afterwards.
class RvPfReactorSwitchOff {
public:
  enum Which : int { kProfile = 0, kView = 1 };
  explicit RvPfReactorSwitchOff(Which which);
  ~RvPfReactorSwitchOff();
  RvPfReactorSwitchOff(const RvPfReactorSwitchOff&) = delete;
  RvPfReactorSwitchOff& operator=(const RvPfReactorSwitchOff&) = delete;

private:
  Which mWhich;
  bool mWas;
};

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();

// ---- exported functions ----
RvStValue* rvpfSettingsValue(int kind);
void rvpfSetProfileRactorModifiedFunc(RvPfProfileModifiedFunc func);
void rvpfSetProfileRactorErasedFunc(RvPfProfileErasedFunc func);
// Non-zero is on.
void rvpfSetProfileRactorActive(int active);
void rvpfSetProfileGetGeologyElementNameFunc(RvPfGeologyElementNameFunc func);
void rvpfSetProfileGetGeologySectionBorderFunc(RvPfGeologySectionBorderFunc func);
void rvpfSetProfileGetGeologyProfileByViewFunc(RvPfGeologyProfileByViewFunc func);
CString rvpfGeologyElementNameByPointForSection(const AcDbObjectId& geologyId, const AcGePoint2d& stationElevation,
                                                AcDbObject* label);

// Texts of the working database's value settings: the editing text with a non-zero prompt flag, else
// the display text; empty when the drawing has no value of the kind. The readers return non-zero when
// the text was read.
CString rvpfIntegerToString(int value);
int rvpfStringToInteger(const CString& text, int& value);
int rvpfStringToDouble(const CString& text, double& value);
CString rvpfDistanceToString(double value, int prompt);
int rvpfStringToDistance(const CString& text, double& value);
CString rvpfCoordinateToString(double value, int prompt);
int rvpfStringToCoordinate(const CString& text, double& value);
CString rvpfElevationToString(double value, int prompt);
int rvpfStringToElevation(const CString& text, double& value);
CString rvpfAngleToString(double value, int prompt);
int rvpfStringToAngle(const CString& text, double& value);
CString rvpfDirectionToString(double value, int prompt);
int rvpfStringToDirection(const CString& text, double& value);
CString rvpfAreaToString(double value, int prompt);
int rvpfStringToArea(const CString& text, double& value);
CString rvpfVolumeToString(double value, int prompt);
int rvpfStringToVolume(const CString& text, double& value);
CString rvpfGradeToString(double value, int prompt);
int rvpfStringToGrade(const CString& text, double& value);
CString rvpfPaperToString(double value, int prompt);
int rvpfStringToPaper(const CString& text, double& value);
