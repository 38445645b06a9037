#pragma once
// The alignment module's application object and exported functions. The application object registers
// the module's run-time classes, its service and the property-filter extension of the corridor class,
// prepares every drawing that is loaded and holds the callbacks through which other modules answer what
// the alignment module cannot answer itself (profile data, profile checks, superelevation events,
// erase notifications); the alignment module does not link against those modules.
#include <memory>
#include <vector>

#include "RvAgStyleManager.h"
#include "RvAgDatabaseReactor.h"
#include "RvAgObjectManager.h"
#include "RvBsApp.h"
#include "RvDbPropertyFilterVetoCustomizationPE.h"
#include "RvRsSuperElevation.h"
#include "acarray.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class AcDbObject;
class AcDbDatabase;
class RvDbAlignment;
class RvDbAlignmentErrorStyle;
class RvStValue;

namespace RvSt {
// Kinds of the events the superelevation calculation raises; how they are shown belongs to the module
// that installs the rise-event callback.
enum EventType : int { kEventMessage = 0, kEventWarning = 1, kEventError = 2 };
}  // namespace RvSt

// ---- callback signatures ----
using RvAgRiseEventFunc = void (*)(RvSt::EventType type, const CString& source, const CString& summary,
                                   const CString& message, AcGePoint2d* location, const AcDbObjectId& object);
using RvAgProfileDataAtStationFunc = bool (*)(AcDbObject* profile, double station, double* elevation, double* grade);
using RvAgProfileSegmentAtStationFunc = bool (*)(AcDbObject* profile, double station, double* length,
                                                 double* tangentGrade, double* curveRadius);
using RvAgProfileStationsFunc = bool (*)(AcDbObject* profile, AcArray<double>& stations);
using RvAgProfilePVIFunc = bool (*)(AcDbObject* profile, AcArray<double>& station, AcArray<double>& elevation,
                                    AcArray<double>& gradeIn, AcArray<double>& gradeOut, AcArray<double>& gradeChange,
                                    AcArray<double>& tangentBefore, AcArray<double>& tangentAfter,
                                    AcArray<double>& profileElevation, AcArray<double>& curveRadius,
                                    AcArray<double>& curveLength, AcArray<double>& curveAngle,
                                    AcArray<double>& curveDegree, AcArray<double>& curveTangent, AcArray<double>& chord,
                                    AcArray<double>& middleOrdinate, AcArray<double>& external,
                                    AcArray<AcGePoint2d>* curveStarts, AcArray<AcGePoint2d>* curveEnds);
using RvAgProfileErrorFunc = bool (*)(AcDbObject* profile, RvDbAlignmentErrorStyle* checkStyle, AcArray<int>& codes,
                                      AcArray<double>& stations, AcArray<CString>& messages,
                                      AcArray<AcGePoint2d>& curveZones, AcArray<CString>& curveZoneMessages,
                                      AcArray<AcGePoint2d>& violationZones, AcArray<CString>& violationZoneMessages);
using RvAgBorderErrorFunc = void (*)(RvDbAlignment* alignment, const AcDbObjectId& borderLayerId,
                                     AcArray<AcGePoint3d>& borderPoints);
using RvAgSubEraseFunc = void (*)(const AcDbObjectId& surveyObjectId);
using RvAgAlignmentModifiedFunc = void (*)(AcDbObject* alignment);
using RvAgAlignmentErasedFunc = void (*)(AcDbObject* alignment, bool erasing);

class RvAgObjectsApp : public RvBsApp {
public:
  RvAgObjectsApp();
  ~RvAgObjectsApp() override;

  AcRx::AppRetCode OnkInitAppMsg() override;
  AcRx::AppRetCode OnkUnloadAppMsg() override;
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvAlignment"; }
  // "RvPresentation".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  void RegisterDatabaseObjects() override;
  void UnregisterDatabaseObjects() override;

  RvAgStyleManager* styleManager() { return &mStyleManager; }
  RvAgTableSuperElevationManager* tableSuperElevationManager() { return &mTableSuperElevationManager; }
  RvAgObjectManager* objectManager() { return &mObjectManager; }
  // The database reactor between the initialisation and the unload message; null otherwise.
  RvAgDatabaseReactor* databaseReactor() { return mDatabaseReactor.get(); }

  // ---- callbacks (null: the value is not available) ----
  RvAgRiseEventFunc riseEventFunc = nullptr;
  RvAgProfileDataAtStationFunc profileDataAtStationFunc = nullptr;
  RvAgProfileSegmentAtStationFunc profileSegmentAtStationFunc = nullptr;
  RvAgProfileStationsFunc profileDataVGPFunc = nullptr;
  RvAgProfileStationsFunc profileDataExtremumFunc = nullptr;
  RvAgProfilePVIFunc profileDataPVIFunc = nullptr;
  RvAgProfileErrorFunc profileErrorDataFunc = nullptr;
  RvAgBorderErrorFunc borderErrorDataFunc = nullptr;
  RvAgSubEraseFunc subEraseFunc = nullptr;

  // The lists the database reactor calls in order; a callback is listed once.
  const std::vector<RvAgAlignmentModifiedFunc>& modifiedFuncs() const { return mModifiedFuncs; }
  const std::vector<RvAgAlignmentErasedFunc>& erasedFuncs() const { return mErasedFuncs; }
  void appendModifiedFunc(RvAgAlignmentModifiedFunc func);
  void removeModifiedFunc(RvAgAlignmentModifiedFunc func);
  void appendErasedFunc(RvAgAlignmentErasedFunc func);
  void removeErasedFunc(RvAgAlignmentErasedFunc func);

private:
  RvAgStyleManager mStyleManager;
  std::unique_ptr<RvAgDatabaseReactor> mDatabaseReactor;
  RvAgObjectManager mObjectManager;
  RvAgTableSuperElevationManager mTableSuperElevationManager;
  std::vector<RvAgAlignmentModifiedFunc> mModifiedFuncs;
  std::vector<RvAgAlignmentErasedFunc> mErasedFuncs;
  // The extension added to the corridor class, owned until it is removed again.
  std::unique_ptr<RvDbPropertyFilterVetoCustomizationPE> mFilterExtension;
  const AcRxClass* mFilterExtensionClass = nullptr;
};

// The application object of the process (null before the library entry and after it ends).
RvAgObjectsApp* rvagObjectsApp();

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvAlignmentService = u"RvAlignmentService";

// Registers the module's run-time classes in order (registered classes are left alone).
void rvAlignmentInitClasses();
// Removes them in the reverse order.
void rvAlignmentRemoveClasses();

// The reactor-active flag: the alignment database reactor does nothing while it is false.
bool rvagIsAlignmentRactorActive();

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
extern "C" int acrxGetApiVersion();

// ---- exported functions ----
// Null before the library entry and after it ends.
RvAgStyleManager* rvagStyleManager();
RvAgTableSuperElevationManager* rvagTableSuperElevationManager();
// The working database's value object of a kind, owned by the drawing settings; null without settings.
RvStValue* rvagSettingsValue(int kind);
CString rvagDoubleToString(double value);
CString rvagDistanceToString(double value, bool prompt);
CString rvagCoordinateToString(double value, bool prompt);
CString rvagElevationToString(double value, bool prompt);
CString rvagAngleToString(double value, bool prompt);
CString rvagDirectionToString(double value, bool prompt);
CString rvagAreaToString(double value, bool prompt);
CString rvagVolumeToString(double value, bool prompt);
CString rvagGradeToString(double value, bool prompt);
CString rvagPaperToString(double value, bool prompt);
// "?????" for the no-value marker, otherwise as rvagDistanceToString.
CString rvagOffsetToString(double value, bool prompt);
CString rvagVariantToString(const COleVariant& value);
CString rvagIntegerToString(int value);
CString rvagPoint2dToString(const AcGePoint2d& point, bool prompt);
CString rvagPoint3dToString(const AcGePoint3d& point, bool prompt);
// The distance value's prompt reading; non-zero on success.
int rvagStringToOffset(const CString& text, double& value);

// The style branch's module root, the node of a style kind and the alignment root (see RvAgStyleManager).
AcDbObjectId rvagModuleStylesRoot(AcDbDatabase* db);
AcDbObjectId rvagStylesRoot(RvAg::StyleType type, AcDbDatabase* db);
AcDbObjectId rvagAlignmentStylesRoot(AcDbDatabase* db);

void rvagSetRiseEventFunc(RvAgRiseEventFunc func);
void rvagSetAlignmentGetProfileDataAtStationFunc(RvAgProfileDataAtStationFunc func);
void rvagSetAlignmentGetProfileSegmentAtStationFunc(RvAgProfileSegmentAtStationFunc func);
void rvagSetAlignmentGetProfileDataVGPFunc(RvAgProfileStationsFunc func);
void rvagSetAlignmentGetProfileDataExtremumFunc(RvAgProfileStationsFunc func);
void rvagSetAlignmentGetProfileDataPVIFunc(RvAgProfilePVIFunc func);
void rvagSetAlignmentGetProfileErrorDataFunc(RvAgProfileErrorFunc func);
void rvagSetAlignmentGetBorderErrorDataFunc(RvAgBorderErrorFunc func);
void rvagSetAlignmentSubEraseFunc(RvAgSubEraseFunc func);
// Appending a callback that is listed already changes nothing; a module that appends removes its
// callbacks before it is unloaded.
void rvagAppendAlignmentRactorModifiedFunc(RvAgAlignmentModifiedFunc func);
void rvagRemoveAlignmentRactorModifiedFunc(RvAgAlignmentModifiedFunc func);
void rvagAppendAlignmentRactorErasedFunc(RvAgAlignmentErasedFunc func);
void rvagRemoveAlignmentRactorErasedFunc(RvAgAlignmentErasedFunc func);
void rvagSetAlignmentRactorActive(bool active);
// Always false.
bool rvagIsAlignmentExist();
