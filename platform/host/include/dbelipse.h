#pragma once
// AcDbEllipse: an elliptical arc about its centre in the plane of its normal. The parameter t gives
// the point centre + majorAxis cos t + minorAxis sin t, minorAxis = radiusRatio |majorAxis| along
// normal x majorAxis; angles are polar angles from the major axis (angle = atan2(b sin t, a cos t)).
// The arc runs from the start to the end parameter counter-clockwise about the normal.
#include "dbcurve.h"

class AcDbEllipse : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDbEllipse);
  AcDbEllipse();
  // The whole ellipse for the angles 0 and 2 pi.
  AcDbEllipse(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
              double radiusRatio, double startAngle = 0.0, double endAngle = 6.28318530717958647692);

  // eInvalidInput (and nothing changed) for a zero normal or major axis, a major axis not
  // perpendicular to the normal, or a ratio outside (0, 1].
  Acad::ErrorStatus set(const AcGePoint3d& center, const AcGeVector3d& unitNormal, const AcGeVector3d& majorAxis,
                        double radiusRatio, double startAngle = 0.0, double endAngle = 6.28318530717958647692);
  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d& center);
  AcGeVector3d normal() const;
  AcGeVector3d majorAxis() const;
  AcGeVector3d minorAxis() const;
  double majorRadius() const;
  double minorRadius() const;
  double radiusRatio() const;
  double startAngle() const;
  double endAngle() const;
  Acad::ErrorStatus setStartAngle(double angle);
  Acad::ErrorStatus setEndAngle(double angle);
  double startParam() const;
  double endParam() const;
  double paramAtAngle(double angle) const;
  double angleAtParam(double param) const;
  bool isNull() const;

  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override { return isClosed(); }
  // The area inside a closed ellipse (pi a b); of an arc the area between it and its chord.
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  bool getSmooth(RvDbSmoothCurve& smooth) const override;
  bool getPath(RvDbCurvePath& path) const override;
  AcDbCurve* subCurve(double from, double to) const override;
  AcDbCurve* projected(const AcGePlane& plane, const AcGeVector3d& dir) const override;
  Acad::ErrorStatus offsetCurves(double dist, AcDbVoidPtrArray& out) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  void subList() const override;

private:
  AcGePoint3d mCenter;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  AcGeVector3d mMajor = AcGeVector3d(1, 0, 0);
  double mRatio = 1.0;
  double mStartParam = 0.0, mEndParam = 6.28318530717958647692;
};
