#pragma once
// AcDbWipeout: a polygon that hides what lies behind it, drawn as a polygon filled in the colour behind
// the drawing (with its frame when the frame is shown). The vertices are world points in the plane of
// the normal; the polygon is closed implicitly.
//
// DXF (WIPEOUT): an image without a picture whose clip boundary is the polygon: 10 the image's corner,
// 11 and 12 its sides, 13 its size, 71 the boundary's kind (1 a rectangle by two corners, 2 a polygon),
// 14 each boundary vertex in the image's units from its top left corner. A file's wipeout keeps its
// groups as read (its frame hidden, as files show wipeouts by default); a host wipeout writes those of
// its polygon's bounding box, then its fields.
#include <memory>

#include "dbmain.h"
#include "gept3dar.h"

namespace rvdb {
class KeptGroups;
}

class AcDbWipeout : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbWipeout);
  AcDbWipeout();
  ~AcDbWipeout() override;

  // eInvalidInput for fewer than 3 distinct points or points that are not finite.
  Acad::ErrorStatus setVertices(const AcGePoint3dArray& vertices);
  Acad::ErrorStatus getVertices(AcGePoint3dArray& vertices) const;
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  bool isFrameVisible() const;
  Acad::ErrorStatus setFrameVisible(bool visible);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

private:
  void dropFileGroups();
  std::vector<AcGePoint3d> mVertices;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  bool mFrame = true;
  std::unique_ptr<rvdb::KeptGroups> mGroups;
};
