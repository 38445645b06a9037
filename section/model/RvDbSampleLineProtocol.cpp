// The sample line's host protocol and curve protocol, answered by its plan polyline (the vertices of its
// last valid computation): snaps, transformation, extents, subentities, crossings and every curve query.
#include "RvDbSampleLine.h"
#include "dbents.h"
#include "dbspline.h"
#include "guiddef.h"
#include "rvutModule.h"

namespace {
// The status every failure of the polyline's offset and split curves is reported with.
constexpr Acad::ErrorStatus kSampleLineCurveFailure = Acad::eNotImplementedYet;
}  // namespace

// Each curve query goes to the plan polyline with the same arguments and result.
#define RVSC_SAMPLE_LINE_FORWARD(RESULT, NAME, SIGNATURE, ARGUMENTS) \
  RESULT RvDbSampleLine::NAME SIGNATURE const {                      \
    assertReadEnabled();                                             \
    return mPlanPolyline.NAME ARGUMENTS;                             \
  }

RVSC_SAMPLE_LINE_FORWARD(Adesk::Boolean, isClosed, (), ())
RVSC_SAMPLE_LINE_FORWARD(Adesk::Boolean, isPeriodic, (), ())
RVSC_SAMPLE_LINE_FORWARD(Adesk::Boolean, isPlanar, (), ())
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getPlane, (AcGePlane & plane, AcDb::Planarity& type), (plane, type))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getStartParam, (double& param), (param))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getEndParam, (double& param), (param))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getStartPoint, (AcGePoint3d & point), (point))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getEndPoint, (AcGePoint3d & point), (point))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getPointAtParam, (double param, AcGePoint3d& point), (param, point))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getParamAtPoint, (const AcGePoint3d& point, double& param), (point, param))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getDistAtParam, (double param, double& dist), (param, dist))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getParamAtDist, (double dist, double& param), (dist, param))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getDistAtPoint, (const AcGePoint3d& point, double& dist), (point, dist))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getPointAtDist, (double dist, AcGePoint3d& point), (dist, point))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getFirstDeriv, (const AcGePoint3d& point, AcGeVector3d& deriv),
                         (point, deriv))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getFirstDeriv, (double param, AcGeVector3d& deriv), (param, deriv))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getSecondDeriv, (const AcGePoint3d& point, AcGeVector3d& deriv),
                         (point, deriv))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getSecondDeriv, (double param, AcGeVector3d& deriv), (param, deriv))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getClosestPointTo,
                         (const AcGePoint3d& given, const AcGeVector3d& direction, AcGePoint3d& onCurve,
                          Adesk::Boolean extend),
                         (given, direction, onCurve, extend))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getClosestPointTo,
                         (const AcGePoint3d& given, AcGePoint3d& onCurve, Adesk::Boolean extend),
                         (given, onCurve, extend))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getOrthoProjectedCurve, (const AcGePlane& plane, AcDbCurve*& curve),
                         (plane, curve))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getProjectedCurve,
                         (const AcGePlane& plane, const AcGeVector3d& direction, AcDbCurve*& curve),
                         (plane, direction, curve))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getSpline, (AcDbSpline * &spline), (spline))
RVSC_SAMPLE_LINE_FORWARD(Acad::ErrorStatus, getArea, (double& area), (area))

#undef RVSC_SAMPLE_LINE_FORWARD

Acad::ErrorStatus RvDbSampleLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  return mPlanPolyline.getOffsetCurves(offsetDist, offsetCurves) == Acad::eOk ? Acad::eOk : kSampleLineCurveFailure;
}

Acad::ErrorStatus RvDbSampleLine::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& segments) const {
  assertReadEnabled();
  return mPlanPolyline.getSplitCurves(points, segments) == Acad::eOk ? Acad::eOk : kSampleLineCurveFailure;
}

Acad::ErrorStatus RvDbSampleLine::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& segments) const {
  assertReadEnabled();
  return mPlanPolyline.getSplitCurves(params, segments) == Acad::eOk ? Acad::eOk : kSampleLineCurveFailure;
}

Acad::ErrorStatus RvDbSampleLine::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  assertWriteEnabled();
  return mPlanPolyline.extend(extendStart, toPoint);
}

Acad::ErrorStatus RvDbSampleLine::extend(double newParam) {
  assertWriteEnabled();
  return mPlanPolyline.extend(newParam);
}

void RvDbSampleLine::getEcs(AcGeMatrix3d& retVal) const {
  assertReadEnabled();
  mPlanPolyline.getEcs(retVal);
}

// ---- host protocol ----

Acad::ErrorStatus RvDbSampleLine::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (osnapMode == AcDb::kOsModeIns) {
    snapPoints.append(AcGePoint3d(mCoordinate.x, mCoordinate.y, 0.0));
    return Acad::eOk;
  }
  return mPlanPolyline.getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

Acad::ErrorStatus RvDbSampleLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  return mPlanPolyline.transformBy(xform);
}

Acad::ErrorStatus RvDbSampleLine::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const {
  assertReadEnabled();
  return mPlanPolyline.getTransformedCopy(xform, entity);
}

bool RvDbSampleLine::belongsToCurrentProject() const {
  if (!hasProject()) return true;
  int state = 0;
  GUID current{};
  if (rvutGetProjectData(state, current) == 0) return false;
  return current == projectGUID() && !isErasedFromProject();
}

Acad::ErrorStatus RvDbSampleLine::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  if (!belongsToCurrentProject()) return Acad::eNotImplementedYet;
  return mPlanPolyline.getGeomExtents(extents);
}

Acad::ErrorStatus RvDbSampleLine::subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                              const AcGePoint3d& pickPoint,
                                                              const AcGeMatrix3d& viewXform, int& numPaths,
                                                              AcDbFullSubentPath*& subentPaths, int numInserts,
                                                              AcDbObjectId* entAndInsertStack) const {
  assertReadEnabled();
  return mPlanPolyline.getSubentPathsAtGsMarker(type, gsMark, pickPoint, viewXform, numPaths, subentPaths, numInserts,
                                                entAndInsertStack);
}

Acad::ErrorStatus RvDbSampleLine::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                              AcArray<Adesk::GsMarker>& markers) const {
  assertReadEnabled();
  return mPlanPolyline.getGsMarkersAtSubentPath(path, markers);
}

AcDbEntity* RvDbSampleLine::subSubentPtr(const AcDbFullSubentPath& path) const {
  assertReadEnabled();
  return mPlanPolyline.subentPtr(path);
}

Acad::ErrorStatus RvDbSampleLine::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                                   AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                   Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  return mPlanPolyline.intersectWith(pEnt, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbSampleLine::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType,
                                                   const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                   Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  assertReadEnabled();
  return mPlanPolyline.intersectWith(pEnt, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

void RvDbSampleLine::subList() const { RvDbStyleEntity::subList(); }
