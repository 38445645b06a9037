// Grip data and the subentity defaults of the entity base.
#include "dbgrip.h"
#include "dbmain.h"

AcDbGripData::AcDbGripData(const AcGePoint3d& point, void* appData, GripOperationPtr hotGrip,
                           GripOperationPtr hoverGrip, GripWorldDrawPtr worldDraw, GripViewportDrawPtr viewportDraw,
                           GripOpStatusPtr opStatus, GripToolTipPtr toolTip, GripDimensionPtr hoverDimension,
                           GripDimensionPtr hotGripDimension, unsigned int bitFlags,
                           const AcGePoint3d* alternateBasePoint)
    : mPoint(point),
      mAppData(appData),
      mHotGrip(hotGrip),
      mHover(hoverGrip),
      mWorldDraw(worldDraw),
      mViewportDraw(viewportDraw),
      mOpStatus(opStatus),
      mToolTip(toolTip),
      mHoverDimension(hoverDimension),
      mHotGripDimension(hotGripDimension),
      mFlags(bitFlags) {
  setAlternateBasePoint(alternateBasePoint);
}

void AcDbGripData::setAlternateBasePoint(const AcGePoint3d* point) {
  mHasAlternateBase = point != nullptr;
  mAlternateBase = point != nullptr ? *point : AcGePoint3d();
}

Acad::ErrorStatus AcDbEntity::subGetSubentPathsAtGsMarker(AcDb::SubentType, Adesk::GsMarker, const AcGePoint3d&,
                                                          const AcGeMatrix3d&, int& numPaths,
                                                          AcDbFullSubentPath*& subentPaths, int, AcDbObjectId*) const {
  numPaths = 0;
  subentPaths = nullptr;
  return Acad::eNotApplicable;
}
