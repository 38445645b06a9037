// The design section's drawing, grips, object snaps and subentities.
#include "RvDbRedSection.h"

#include "dbents.h"

Adesk::Boolean RvDbRedSection::subWorldDraw(AcGiWorldDraw* draw) { return Adesk::kFalse; }

void RvDbRedSection::subViewportDraw(AcGiViewportDraw* draw) {}

void RvDbRedSection::drawAll(RvDbCorridorCodeStyleSet* styleSet, AcGiWorldDraw* draw, RvDbSectionView* view,
                             int dragging) {}

Acad::ErrorStatus RvDbRedSection::subGetGeomExtents(AcDbExtents& extents) const { return Acad::eOk; }

Acad::ErrorStatus RvDbRedSection::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const {
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedSection::subGetGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize, int gripSize,
                                                   const AcGeVector3d& viewDirection, int flags) const {
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedSection::getSubassemblyGripPoints(AcDbGripDataPtrArray& grips, double viewUnitSize,
                                                           int gripSize, const AcGeVector3d& viewDirection,
                                                           int flags) const {
  return Acad::eOk;
}

AcDbGripData* RvDbRedSection::grip_create(const AcGePoint3d& point, void* record) const { return nullptr; }

bool RvDbRedSection::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                                    AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint,
                                    double gripSize) {
  return true;
}

void RvDbRedSection::grip_viewportDraw(AcDbGripData* grip, AcGiViewportDraw* draw, const AcDbObjectId& entityId,
                                       AcDbGripOperations::DrawType drawType, AcGePoint3d* imageGripPoint,
                                       int gripSize) {}

void RvDbRedSection::dim_gripDimensionFunc(AcDbGripData* grip, const AcDbObjectId& entityId, double dimScale,
                                           AcDbDimDataPtrArray& dimData) {}

AcGeVector3d RvDbRedSection::dim_setDimValueFunc(AcDbDimData* dimData, AcDbEntity* entity, double value,
                                                 const AcGeVector3d& offset) {
  return offset;
}

Acad::ErrorStatus RvDbRedSection::subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                                      int flags) {
  return Acad::eOk;
}

Acad::ErrorStatus RvDbRedSection::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker marker,
                                                              const AcGePoint3d& pickPoint,
                                                              const AcGeMatrix3d& viewXform, int& pathCount,
                                                              AcDbFullSubentPath*& paths, int insertCount,
                                                              AcDbObjectId* insertStack) const {
  pathCount = 0;
  paths = nullptr;
  return Acad::eInvalidInput;
}

Acad::ErrorStatus RvDbRedSection::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                              AcArray<Adesk::GsMarker>& markers) const {
  return Acad::eOk;
}

void RvDbRedSection::highlightSubassembly(const AcDbObjectId& subassemblyId) const {}

AcGePoint2d RvDbRedSection::acadLocationPoint(RvSt::AnchorLocationType type) { return AcGePoint2d::kOrigin; }
