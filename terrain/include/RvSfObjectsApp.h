#pragma once
// The terrain module's application object and library entry. The module (RvTerrain21.dbx) is an object
// enabler: it registers its database classes, the service "RvTerrainService" and the property-filter
// extensions of the contour preview and the older grading object, adds no commands, and ties every
// grading object of a loaded drawing to its footprint curve through the module's one grading reactor.
// The product's command modules reach it through the exported classes and the rvsf functions.
#include <cstdint>
#include <memory>

#include "RvBsApp.h"
#include "RvSfGrdReactor.h"

class RvDbPropertyFilterVetoCustomizationPE;
class RvMtGrade;

class RvSfObjectsApp : public RvBsApp {
public:
  RvSfObjectsApp();
  // Deletes the grading reactor (the extensions are gone with the unload message).
  ~RvSfObjectsApp() override;

  // Attaches the grading reactor to every grading object of the current drawing and to its footprint
  // curve. Always kRetOK.
  AcRx::AppRetCode OnkLoadDwgMsg() override;
  // Drops the pairs of the current drawing, taking the reactor off its objects. Always kRetOK.
  AcRx::AppRetCode OnkUnloadDwgMsg() override;
  const ACHAR* GetModuleName() override { return u"RvTerrain"; }
  // "RvPresentation".
  CStringArray* GetRequiredModules() override;
  bool IsModuleARX() override { return false; }
  // The classes this build holds, the service, the class hierarchy, then the extensions of the contour
  // preview and of the older grading object (each when its class is registered).
  void RegisterDatabaseObjects() override;
  // The extensions (the older grading object's first), the classes and the service.
  void UnregisterDatabaseObjects() override;

  RvSfGrdReactor* gradeReactor() { return mGradeReactor.get(); }
  // The installed grading component (not owned); null until one is installed.
  RvMtGrade* mathematicsGrade() const { return mMathematicsGrade; }
  void setMathematicsGrade(RvMtGrade* grade) { mMathematicsGrade = grade; }
  Adesk::Int32 redPointTrimPrecision() const { return mRedPointTrimPrecision; }
  // Decimals from 0 to 15; any other value is refused (false) and the precision kept.
  bool setRedPointTrimPrecision(Adesk::Int32 precision);

  // Written by the splitting of breaklines and boundaries; read by the command modules.
  Adesk::Int32 lastSplitBreaklineNumber = INT32_MIN;
  Adesk::Int32 lastSplitBoundaryNumber = -1;
  Adesk::Int32 lastSplitClosed = 0;

  // The extension added to a class of the module, null while none is (the class not registered).
  const RvDbPropertyFilterVetoCustomizationPE* filterExtension(const ACHAR* className) const;

private:
  struct FilterExtension;
  std::unique_ptr<RvSfGrdReactor> mGradeReactor;
  RvMtGrade* mMathematicsGrade = nullptr;
  Adesk::Int32 mRedPointTrimPrecision = 2;
  std::unique_ptr<FilterExtension> mContourPreviewExtension;
  std::unique_ptr<FilterExtension> mGradeExtension;
};

// The module's service in the host's service dictionary.
inline constexpr const ACHAR* kRvTerrainService = u"RvTerrainService";

// ---- exported functions ----
extern "C" {
// The module's application object (never null while the module is mapped).
RvSfObjectsApp* rvsfGetApplication();
// Installs the grading component; the caller keeps it and keeps it alive while installed.
void rvsfSetMathematicsGrade(RvMtGrade* grade);
RvMtGrade* rvsfGetMathematicsGrade();
Adesk::Int32 rvsfGetRedPointTrimPrecison();
// Values outside 0 .. 15 are refused; the precision stays.
void rvsfSetRedPointTrimPrecison(Adesk::Int32 precision);

AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId);
int acrxGetApiVersion();
}
