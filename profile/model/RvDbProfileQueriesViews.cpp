// The profile's questions that involve its views and its alignment: its line between two stations, its
// clip boundary and direction in a view, the segment nearest to a drawing point, and the plan
// coordinates of its PVIs.
#include "RvDbProfile.h"
#include "RvDbProfileEntity.h"

void RvDbProfile::getPolyline(double, double, const RvDbProfileStyle*, AcGePoint2dArray& points) const {
  points.removeAll();
}

bool RvDbProfile::getBoundaryForClip(AcGePolyline2d&, const RvDbProfileView*, const RvDbProfileStyle*) const {
  return false;
}

AcGeVector2d RvDbProfile::directionAt(double, const RvDbProfileView*) const { return AcGeVector2d::kXAxis; }

RvDbProfileEntity* RvDbProfile::getClosestEntityTo(const AcGePoint3d&) const { return nullptr; }

bool RvDbProfile::updateCoordinatePlan() { return false; }
bool RvDbProfile::updateStationByCoordinate() { return false; }
void RvDbProfile::updateParamAtStation() {}
void RvDbProfile::updateStationAtParam() {}
void RvDbProfile::viewUpdateAll() const {}
