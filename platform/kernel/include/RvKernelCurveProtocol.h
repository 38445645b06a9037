#pragma once
// The host curve protocol of a kernel curve, declared in one place for every kernel curve class. Each
// class answers it through a host curve of the same geometry (its host curve), so that parameters, points,
// distances, closest points, extents and crossings agree with the host's own curves.
#include <memory>

#include "dbcurve.h"

#define RV_KERNEL_CURVE_PROTOCOL                                                                                    \
public:                                                                                                             \
  Adesk::Boolean isClosed() const override;                                                                         \
  Acad::ErrorStatus getStartParam(double& param) const override;                                                    \
  Acad::ErrorStatus getEndParam(double& param) const override;                                                      \
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;                                               \
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;                                                 \
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;                               \
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;                        \
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;                                      \
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;                                      \
  Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const override;                          \
  Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const override;                                 \
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;                           \
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const override;               \
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;                            \
  Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const override;                \
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,                     \
                                      Adesk::Boolean extend = false) const override;                                \
  Acad::ErrorStatus getArea(double& area) const override;                                                           \
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;              \
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;  \
  Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override; \
                                                                                                                    \
protected:                                                                                                          \
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;                                         \
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,     \
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;   \
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,   \
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,                        \
                                     Adesk::GsMarker otherGsMarker) const override;                                 \
                                                                                                                    \
public:                                                                                                             \
  /* A new host curve of the same geometry, outside any database (the caller owns it). */                           \
  std::unique_ptr<AcDbCurve> hostCurve() const;                                                                     \
                                                                                                                    \
public:
