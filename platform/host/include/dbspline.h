#pragma once
// AcDbSpline: a NURBS curve (degree, knots, control points and, when rational, weights), with the fit
// data it was made from when it was made from fit points. A spline made from fit points passes
// through them: one cubic piece between each two fit points, its tangents at the fit points those of
// the neighbouring chords (Catmull-Rom with chord-length parameters; the given end tangents when there
// are any; a fit list that returns to its first point closes smoothly). Its parameter runs along the
// chords, so that at fit point i it is the length of the fit polygon up to it. Changing a control
// point drops the fit data, as on the host.
#include <vector>

#include "dbcurve.h"
#include "gedblar.h"
#include "gept3dar.h"

class AcDbSpline : public AcDbCurve {
public:
  ACRX_DECLARE_MEMBERS(AcDbSpline);
  AcDbSpline();
  AcDbSpline(const AcGePoint3dArray& fitPoints, int order = 4, double fitTolerance = 0.0);
  AcDbSpline(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent, const AcGeVector3d& endTangent,
             int order = 4, double fitTolerance = 0.0);
  AcDbSpline(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
             const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots, const AcGeDoubleArray& weights,
             double controlPtTol = 0.0, double knotTol = 0.0);

  // eInvalidInput (nothing changed) unless degree >= 1, there are degree + 1 control points or more,
  // control points + degree + 1 knots that never decrease and span a range, and for a rational spline
  // one positive weight per control point.
  Acad::ErrorStatus setNurbsData(int degree, Adesk::Boolean rational, Adesk::Boolean closed, Adesk::Boolean periodic,
                                 const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& knots,
                                 const AcGeDoubleArray& weights, double controlPtTol = 0.0, double knotTol = 0.0);
  Acad::ErrorStatus getNurbsData(int& degree, Adesk::Boolean& rational, Adesk::Boolean& closed,
                                 Adesk::Boolean& periodic, AcGePoint3dArray& controlPoints, AcGeDoubleArray& knots,
                                 AcGeDoubleArray& weights, double& controlPtTol, double& knotTol) const;
  // eInvalidInput for fewer than two distinct fit points or an order other than 4. Zero tangents leave
  // the ends free.
  Acad::ErrorStatus setFitData(const AcGePoint3dArray& fitPoints, int degree, double fitTolerance,
                               const AcGeVector3d& startTangent, const AcGeVector3d& endTangent);
  Acad::ErrorStatus getFitData(AcGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                               Adesk::Boolean& tangentsExist, AcGeVector3d& startTangent,
                               AcGeVector3d& endTangent) const;
  Acad::ErrorStatus purgeFitData();

  int degree() const;
  Adesk::Boolean isRational() const;
  Adesk::Boolean hasFitData() const;
  int numFitPoints() const;
  Acad::ErrorStatus getFitPointAt(int index, AcGePoint3d& point) const;
  Acad::ErrorStatus setFitPointAt(int index, const AcGePoint3d& point);
  // index = numFitPoints appends.
  Acad::ErrorStatus insertFitPointAt(int index, const AcGePoint3d& point);
  Acad::ErrorStatus removeFitPointAt(int index);
  double fitTolerance() const;
  int numControlPoints() const;
  Acad::ErrorStatus getControlPointAt(int index, AcGePoint3d& point) const;
  Acad::ErrorStatus setControlPointAt(int index, const AcGePoint3d& point);
  double weightAt(int index) const;
  int numKnots() const;
  bool isNull() const;

  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override { return false; }
  Adesk::Boolean isPlanar() const override;
  // The area inside a closed planar spline (of its chords' polygon to the sampling accuracy).
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  bool getSmooth(RvDbSmoothCurve& smooth) const override;
  bool getPath(RvDbCurvePath& path) const override;
  AcDbCurve* projected(const AcGePlane& plane, const AcGeVector3d& dir) const override;
  Acad::ErrorStatus offsetCurves(double dist, AcDbVoidPtrArray& out) const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  void subList() const override;

private:
  // Control points, knots and weights through the fit points.
  void buildFromFit();
  // Whether the control points are those the host lays through the fit points (none without them).
  bool controlPointsFromFit() const;
  AcGeVector3d planeNormal() const;
  Adesk::Int16 mDegree = 3;
  bool mRational = false, mClosedFlag = false, mPeriodic = false;
  std::vector<AcGePoint3d> mControl;
  std::vector<double> mKnots, mWeights;
  std::vector<AcGePoint3d> mFit;
  double mFitTolerance = 0.0;
  AcGeVector3d mStartTangent, mEndTangent;
  // The flags (group 70) of the DXF file it was read from, -1 for none; whether that file gave its fit
  // tolerance (group 44).
  Adesk::Int16 mDxfFlags = -1;
  bool mDxfFitTolerance = false;
};
