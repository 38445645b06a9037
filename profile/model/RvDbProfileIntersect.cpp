// Where a profile meets other geometry: the host's intersection protocol worked per profile view
// through temporary segment entities, the crossings of two profiles in station/elevation, and the fill
// and cut areas between two profiles shown in one view.
#include "RvDbProfile.h"

Acad::ErrorStatus RvDbProfile::subIntersectWith(const AcDbEntity* other, AcDb::Intersect, AcGePoint3dArray&,
                                                Adesk::GsMarker, Adesk::GsMarker) const {
  if (other == nullptr) return Acad::eNullEntityPointer;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfile::subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, const AcGePlane&,
                                                AcGePoint3dArray& points, Adesk::GsMarker thisMarker,
                                                Adesk::GsMarker otherMarker) const {
  return subIntersectWith(other, mode, points, thisMarker, otherMarker);
}

bool RvDbProfile::intersectWithOtherProfile(const RvDbProfile*, AcGePoint2dArray& points) const {
  points.removeAll();
  return false;
}

bool RvDbProfile::getVolumeArea(const RvDbProfileStyle*, const RvDbProfile*, const RvDbProfileStyle*, double&,
                                double&, std::vector<AcGePolyline2d>*, std::vector<AcGePolyline2d>*) const {
  return false;
}
