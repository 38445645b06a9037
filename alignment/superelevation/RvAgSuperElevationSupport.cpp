// Events, station texts and table look-ups of the superelevation classes.
#include "RvAgSuperElevationSupport.h"

#include "RvAgTableSuperElevation.h"
#include "RvDbAlignment.h"
#include "dbid.h"
#include "gegbl.h"

namespace rvagse {

void raiseEvent(RvSt::EventType kind, const CString& shortText, const CString& details, const AcGePoint2d* location) {
  RvAgObjectsApp* app = rvagObjectsApp();
  if (app == nullptr || app->riseEventFunc == nullptr) return;
  AcGePoint2d point = location != nullptr ? *location : AcGePoint2d();
  app->riseEventFunc(kind, CString(kEventTitle), shortText, details, location != nullptr ? &point : nullptr,
                     AcDbObjectId::kNull);
}

CString stationText(double station, RvDbAlignment* alignment) {
  return rvdbStationToString(station, alignment, true, nullptr);
}

double pointTolerance() { return AcGeContext::gTol.equalPoint(); }

RvAgTableSuperElevation* designTable(const CString& name) {
  RvAgTableSuperElevationManager* manager = rvagTableSuperElevationManager();
  return manager != nullptr ? manager->getTable(name) : nullptr;
}

}  // namespace rvagse
