#pragma once
// RvDbArc: the kernel's circular arc in a plane parallel to XY. It keeps the arc as centre, radius and
// the counter-clockwise angles from startAngle to endAngle, and the direction of travel it was made
// with (isClockWise: travelled from the end angle back to the start angle). Its curve parameter is the
// angle, from startAngle to endAngle, as for the host's arc.
#include "RvDbCurve.h"
#include "RvKernelCurveProtocol.h"

class RvDbArc : public RvDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbArc);
  RV_KERNEL_CURVE_PROTOCOL
  RvDbArc();
  // The arc from start about centre to end, turning clockwise or counter-clockwise; the end point
  // gives only the end angle (it is put on the circle through the start point).
  RvDbArc(const AcGePoint3d& start, const AcGePoint3d& centre, const AcGePoint3d& end, bool clockwise);
  // The arc through three points, travelled from start through pointOnArc to end.
  RvDbArc(const AcGePoint3d& start, const AcGePoint3d& pointOnArc, const AcGePoint3d& end);
  RvDbArc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle);
  ~RvDbArc() override;

  AcGePoint3d center() const;
  double radius() const;
  double startAngle() const;
  double endAngle() const;
  bool isClockWise() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d& centre);
  Acad::ErrorStatus setRadius(double radius);
  Acad::ErrorStatus setAngles(double startAngle, double endAngle);
  Acad::ErrorStatus setClockWise(bool clockwise);
  // The travel start and end points, and the point halfway along the arc.
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  AcGePoint3d middlePoint() const;
  // The included angle, 0 to 2 pi.
  double totalAngle() const;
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

private:
  AcGePoint3d pointAt(double angle) const;
  AcGePoint3d mCenter;
  double mRadius = 0, mStartAngle = 0, mEndAngle = 0;
  bool mClockwise = false;
};
