#pragma once
// AcDbWipeout: a polygon that hides what lies behind it, drawn as a filled polygon (with its frame when
// the frame is shown). The vertices are world points in the plane of the normal; the polygon is closed
// implicitly.
#include "dbmain.h"
#include "gept3dar.h"

class AcDbWipeout : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbWipeout);
  AcDbWipeout();

  // eInvalidInput for fewer than 3 distinct points or points that are not finite.
  Acad::ErrorStatus setVertices(const AcGePoint3dArray& vertices);
  Acad::ErrorStatus getVertices(AcGePoint3dArray& vertices) const;
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  bool isFrameVisible() const;
  Acad::ErrorStatus setFrameVisible(bool visible);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

private:
  std::vector<AcGePoint3d> mVertices;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  bool mFrame = true;
};
