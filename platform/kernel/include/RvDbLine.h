#pragma once
// RvDbLine: the kernel's straight line. Its parameter is the distance from the start point, from 0 to
// the length; it draws as one line and files its two end points.
#include "RvDbCurve.h"
#include "RvKernelCurveProtocol.h"

class RvDbLine : public RvDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbLine);
  RV_KERNEL_CURVE_PROTOCOL
  RvDbLine();
  RvDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
  ~RvDbLine() override;

  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
  double length() const;

  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
  AcGePoint3d mStart, mEnd;
};
