#pragma once
// RvDbBreak: the break mark of a plan element: at its position, two strokes of the given size along
// the start and end angles (radians, in the plane of the normal). The stroke size is in paper units
// and is multiplied by the drawing's output scale when drawn.
#include "RvDbEntity.h"

class RvDbBreak : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbBreak);
  RvDbBreak();
  RvDbBreak(const AcGePoint3d& position, double startAngle, double endAngle, double size, const AcGeVector3d& normal);
  ~RvDbBreak() override;

  AcGePoint3d position() const;
  double startAngle() const;
  double endAngle() const;
  double size() const;
  AcGeVector3d normal() const;
  void setPosition(const AcGePoint3d& position);
  void setAngles(double startAngle, double endAngle);
  void setSize(double size);

  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;

private:
  AcGePoint3d mPosition;
  double mStartAngle = 0, mEndAngle = 0, mSize = 0.2;
  AcGeVector3d mNormal{0, 0, 1};
};
