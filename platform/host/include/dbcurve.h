#pragma once
// AcDbCurve: the curve protocol of the host. Parameters run from getStartParam to getEndParam; what a
// parameter means is the curve's own (distance on a line, angle on an arc, vertex number on a
// polyline). Points off the curve give eInvalidInput; curves that do not implement a query answer
// eNotApplicable.
#include "dbmain.h"
#include "gedblar.h"

class AcGeCurve3d;
class RvDbCurvePath;
class RvDbSmoothCurve;

class AcDbSpline;

class AcDbCurve : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbCurve);
  ~AcDbCurve() override;

  virtual Adesk::Boolean isClosed() const;
  virtual Adesk::Boolean isPeriodic() const;
  Adesk::Boolean isPlanar() const override { return true; }
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& type) const override;

  virtual Acad::ErrorStatus getStartParam(double& param) const;
  virtual Acad::ErrorStatus getEndParam(double& param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
  virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
  virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const;
  virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const;
  virtual Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const;
  virtual Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const;
  // The nearest point of the curve; with extend, of the curve extended (lines without end, arcs to
  // the full circle).
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                              Adesk::Boolean extend = false) const;
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                              AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const;
  virtual Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCrv) const;
  virtual Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                              AcDbCurve*& projCrv) const;
  // New curves at the signed distance, added to offsetCurves (the caller owns them). A positive
  // distance goes to the right of the direction of travel seen from the normal: outwards for arcs
  // and circles (a larger radius) and for counter-clockwise closed polylines.
  virtual Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const;
  virtual Acad::ErrorStatus getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                            AcDbVoidPtrArray& offsetCurves) const;
  // New curves between the given parameters (or points), in order; the caller owns them.
  virtual Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const;
  virtual Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const;
  virtual Acad::ErrorStatus extend(double newParam);
  virtual Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint);
  virtual Acad::ErrorStatus getArea(double& area) const;
  // The curve as a new spline the caller owns; the base makes none (eNotImplementedYet).
  virtual Acad::ErrorStatus getSpline(AcDbSpline*& spline) const;
  virtual Acad::ErrorStatus reverseCurve();
  virtual Acad::ErrorStatus getAcGeCurve(AcGeCurve3d*& pGeCurve, const AcGeTol& tol = AcGeContext::gTol) const;

protected:
  AcDbCurve();
  // The curve as line and arc pieces with their parameter ranges; false for curves that answer the
  // protocol themselves.
  virtual bool getPath(RvDbCurvePath& path) const { return false; }
  // Curves that are neither lines nor arcs (ellipses, splines) describe themselves by their point and
  // derivative functions; the protocol then answers from them exactly and uses the path (chords) only
  // for drawing, extents and crossings. False for the others.
  virtual bool getSmooth(RvDbSmoothCurve& smooth) const { return false; }
  // A new curve of this kind for the parameter range [from, to] of this one (split curves).
  virtual AcDbCurve* subCurve(double from, double to) const { return nullptr; }
  // A new curve: this one moved along dir onto the plane; null when the result is not of this kind.
  virtual AcDbCurve* projected(const AcGePlane& plane, const AcGeVector3d& dir) const { return nullptr; }
  // New curves at the offset (getOffsetCurves's sign convention).
  virtual Acad::ErrorStatus offsetCurves(double dist, AcDbVoidPtrArray& out) const { return Acad::eNotApplicable; }
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Snaps from the line and arc pieces: ends, piece midpoints, arc centres, the nearest point to the
  // pick and the feet of perpendiculars from the last point. Other modes give no point.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Crossings with another curve built of lines and arcs (seen from above for the form with a
  // projection plane; in space, at equal heights, for the other); eNotApplicable for other entities.
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

private:
  Acad::ErrorStatus intersect(const AcDbEntity* pEnt, AcDb::Intersect intType, bool sameZ,
                              AcGePoint3dArray& points) const;
};
