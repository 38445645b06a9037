#pragma once
// RvDbSpiral: the kernel's transition curve (clothoid): the curvature changes linearly with the
// distance from the base point, from that of startRadius to that of endRadius over baseLength. The six
// numbers mean what they mean to the numerics module's spiral, so a spiral copied across unchanged is
// the same curve: the start radius is signed (positive turns clockwise, negative counter-clockwise), the
// end radius is a magnitude turning the same way, and a radius of 0 or of magnitude 1e19 or more is a
// straight (a straight start of +0 or +1e20 turns clockwise, -0 or -1e20 counter-clockwise). The curve
// may be offset sideways (positive to the right of the direction of travel) as a parallel curve. Its
// parameter is the distance along the base spiral, from 0 to baseLength; distances are measured along
// the (offset) curve itself.
#include "RvDbCurve.h"

class RvDbSpiral : public RvDbCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbSpiral);
  RvDbSpiral();
  // approximation: number of pieces per drawn segment group (at least 1).
  RvDbSpiral(const AcGePoint3d& basePoint, const AcGeVector3d& startDirection, double startRadius, double endRadius,
             double baseLength, double offset, int approximation);
  ~RvDbSpiral() override;

  AcGePoint3d basePoint() const;
  AcGeVector3d startDirection() const;
  double startRadius() const;
  double endRadius() const;
  double baseLength() const;
  double offset() const;
  int approximation() const;
  Acad::ErrorStatus set(const AcGePoint3d& basePoint, const AcGeVector3d& startDirection, double startRadius,
                        double endRadius, double baseLength, double offset);
  double length() const;

  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  Adesk::Boolean isClosed() const override { return Adesk::kFalse; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      Adesk::Boolean extend = false) const override;
  // Pieces between the given parameters (those strictly inside the curve, in increasing order): each a
  // spiral of the same clothoid and offset, starting where its piece starts. Status eDegenerateGeometry
  // for a spiral of no length.
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  // Splitting at points goes through the parameters of the points.
  using RvDbCurve::getSplitCurves;
  // The parallel spiral, positive distances to the right of the direction of travel (the host curves'
  // sense); eInvalidInput when the offset would reach a centre of curvature.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;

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
  double curvature(double s) const;
  double turn(double s) const;
  double heading(double s) const;
  AcGePoint3d pointAt(double s) const;
  // The point of the base spiral itself (no offset).
  AcGePoint3d basePointAt(double s) const;
  double distAt(double s) const;
  void samples(AcGePoint3dArray& points) const;
  AcGePoint3d mBase;
  AcGeVector3d mDirection{1, 0, 0};
  double mStartRadius = 0, mEndRadius = 0, mLength = 0, mOffset = 0;
  Adesk::Int32 mApproximation = 10;
};
