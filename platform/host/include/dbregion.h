#pragma once
// AcDbRegion: a flat area bounded by closed loops of lines and circular arcs in one plane. Loops lying
// inside others are holes (and loops inside holes islands again). Regions are made from closed curves
// (createFromCurves) or from a hatch's boundary (AcDbHatch::getRegionArea), and answer their area and
// perimeter.
#include <vector>

#include "dbmain.h"
#include "gepnt2d.h"

namespace AcDb {
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
}  // namespace AcDb

class AcDbHatch;

class AcDbRegion : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbRegion);
  AcDbRegion();
  ~AcDbRegion() override;

  // One new region (the caller owns it) for each closed loop the curves make: lines, arcs and open
  // lightweight polylines joined end to end, or a circle or closed lightweight polyline alone. Curves
  // that close no loop are left out. eInvalidInput when the curves are not in one plane or close no
  // loop; eNotImplementedYet for other kinds of curve; eNotAnEntity for an element that is no curve.
  static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions);

  // Subtracting a region that lies wholly inside this one (crossing none of its loops) makes holes of
  // its outer loops; subtracting one wholly outside changes nothing; uniting with one wholly outside
  // takes its loops over. The other region is emptied. eInvalidInput for another plane or a null
  // region; eNotImplementedYet for overlapping regions and intersection.
  Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion);

  // The enclosed area: outer loops less their holes.
  Acad::ErrorStatus getArea(double& area) const;
  // The length of every loop, holes included.
  Acad::ErrorStatus getPerimeter(double& perimeter) const;
  AcGeVector3d normal() const;
  bool isNull() const;
  int rvNumLoops() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // The loops are drawn; the area is not filled.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
  friend class AcDbHatch;
  friend class RvDbRegionBuilder;
  struct Loop {
    std::vector<AcGePoint2d> pts;
    std::vector<double> bulges;
  };
  std::vector<Loop> mLoops;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  double mElevation = 0;
};
