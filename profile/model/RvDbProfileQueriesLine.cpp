// The profile line between two stations and the profile's clip boundary in a view.
#include "RvDbProfile.h"

void RvDbProfile::getPolyline(double, double, const RvDbProfileStyle*, AcGePoint2dArray& points) const {
  points.removeAll();
}

bool RvDbProfile::getBoundaryForClip(AcGePolyline2d&, const RvDbProfileView*, const RvDbProfileStyle*) const {
  return false;
}
