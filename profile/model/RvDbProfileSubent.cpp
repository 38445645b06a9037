// The host's entity protocol of a profile: its extents are the frames of its views, and the part of the
// profile drawn in a view is the class subentity whose index is the view's 1-based index.
#include "RvDbProfile.h"

const GUID RvDbProfile::kClassId = {0x6536B605, 0xC33C, 0x4E4A, {0xBC, 0x3D, 0x07, 0x9D, 0xFC, 0xBE, 0x53, 0x6F}};

GUID RvDbProfile::classId() const { return kClassId; }
bool RvDbProfile::isPlanar() const { return true; }

Acad::ErrorStatus RvDbProfile::subGetGeomExtents(AcDbExtents&) const { return Acad::eOk; }
Acad::ErrorStatus RvDbProfile::subDeleteSubentPaths(const AcDbFullSubentPathArray&) { return Acad::eOk; }
Acad::ErrorStatus RvDbProfile::subGetGripPointsAtSubentPath(const AcDbFullSubentPath&, AcDbGripDataPtrArray&, double,
                                                            int, const AcGeVector3d&, int) const {
  return Acad::eOk;
}
Acad::ErrorStatus RvDbProfile::subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray&, const AcDbVoidPtrArray&,
                                                              const AcGeVector3d&, int) {
  return Acad::eOk;
}
Acad::ErrorStatus RvDbProfile::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                           AcArray<Adesk::GsMarker>& markers) const {
  markers.append(path.subentId().index());
  return Acad::eOk;
}
Acad::ErrorStatus RvDbProfile::subGetSubentPathsAtGsMarker(AcDb::SubentType, Adesk::GsMarker, const AcGePoint3d&,
                                                           const AcGeMatrix3d&, int& numPaths,
                                                           AcDbFullSubentPath*& paths, int, AcDbObjectId*) const {
  numPaths = 0;
  paths = nullptr;
  return Acad::eInvalidInput;
}
Acad::ErrorStatus RvDbProfile::subHighlight(const AcDbFullSubentPath& path, bool highlightAll) const {
  return RvDbStyleEntity::subHighlight(path, highlightAll);
}
Acad::ErrorStatus RvDbProfile::subUnhighlight(const AcDbFullSubentPath& path, bool highlightAll) const {
  return RvDbStyleEntity::subUnhighlight(path, highlightAll);
}
