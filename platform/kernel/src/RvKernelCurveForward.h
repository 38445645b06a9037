#pragma once
// Definitions of the curve protocol declared by RV_KERNEL_CURVE_PROTOCOL: each query goes to the
// class's host curve (a host curve of the same geometry). The host curve answers for an object outside any
// database, so the read check is made here on the kernel curve itself.
#include <memory>

#include "dbcurve.h"

// When another kernel curve is the other side of a crossing, its host curve stands for it.
std::unique_ptr<AcDbCurve> rvobShapeOf(const AcDbEntity* entity);
// Replaces the host lines and arcs among new curves by kernel lines and arcs with the properties of
// source (the pieces and offsets of a kernel curve are kernel curves).
void rvobToKernelCurves(const AcDbEntity* source, AcDbVoidPtrArray& curves);

#define RV_KERNEL_FORWARD_NEW_CURVES(CLASS, NAME, SIG, ARGS, OUT) \
  Acad::ErrorStatus CLASS::NAME SIG const {                       \
    assertReadEnabled();                                          \
    std::unique_ptr<AcDbCurve> c = hostCurve();                   \
    if (!c) return Acad::eNotApplicable;                          \
    AcDbVoidPtrArray made;                                        \
    Acad::ErrorStatus es = c->NAME ARGS;                          \
    rvobToKernelCurves(this, made);                               \
    for (int i = 0; i < made.length(); ++i) OUT.append(made[i]);  \
    return es;                                                    \
  }

#define RV_KERNEL_FORWARD_1(CLASS, RET, NAME, SIG, ARGS, CONSTQ) \
  RET CLASS::NAME SIG CONSTQ {                                   \
    assertReadEnabled();                                         \
    std::unique_ptr<AcDbCurve> c = hostCurve();                  \
    if (!c) return Acad::eNotApplicable;                         \
    return c->NAME ARGS;                                         \
  }

#define RV_KERNEL_DEFINE_CURVE_PROTOCOL(CLASS)                                                                         \
  Adesk::Boolean CLASS::isClosed() const {                                                                             \
    assertReadEnabled();                                                                                               \
    std::unique_ptr<AcDbCurve> c = hostCurve();                                                                        \
    return c ? c->isClosed() : Adesk::kFalse;                                                                          \
  }                                                                                                                    \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getStartParam, (double& p), (p), const)                                \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getEndParam, (double& p), (p), const)                                  \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getStartPoint, (AcGePoint3d & p), (p), const)                          \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getEndPoint, (AcGePoint3d & p), (p), const)                            \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getPointAtParam, (double t, AcGePoint3d& p), (t, p), const)            \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getParamAtPoint, (const AcGePoint3d& p, double& t), (p, t), const)     \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getDistAtParam, (double t, double& d), (t, d), const)                  \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getParamAtDist, (double d, double& t), (d, t), const)                  \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getDistAtPoint, (const AcGePoint3d& p, double& d), (p, d), const)      \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getPointAtDist, (double d, AcGePoint3d& p), (d, p), const)             \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getFirstDeriv, (double t, AcGeVector3d& v), (t, v), const)             \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getFirstDeriv, (const AcGePoint3d& p, AcGeVector3d& v), (p, v), const) \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getSecondDeriv, (double t, AcGeVector3d& v), (t, v), const)            \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getSecondDeriv, (const AcGePoint3d& p, AcGeVector3d& v), (p, v),       \
                      const)                                                                                           \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getClosestPointTo,                                                     \
                      (const AcGePoint3d& g, AcGePoint3d& p, Adesk::Boolean e), (g, p, e), const)                      \
  RV_KERNEL_FORWARD_1(CLASS, Acad::ErrorStatus, getArea, (double& a), (a), const)                                      \
  RV_KERNEL_FORWARD_NEW_CURVES(CLASS, getOffsetCurves, (double d, AcDbVoidPtrArray& o), (d, made), o)                  \
  RV_KERNEL_FORWARD_NEW_CURVES(CLASS, getSplitCurves, (const AcGeDoubleArray& t, AcDbVoidPtrArray& o), (t, made), o)   \
  RV_KERNEL_FORWARD_NEW_CURVES(CLASS, getSplitCurves, (const AcGePoint3dArray& t, AcDbVoidPtrArray& o), (t, made), o)  \
  Acad::ErrorStatus CLASS::subGetGeomExtents(AcDbExtents& e) const {                                                   \
    assertReadEnabled();                                                                                               \
    std::unique_ptr<AcDbCurve> c = hostCurve();                                                                        \
    return c ? c->getGeomExtents(e) : Acad::eInvalidExtents;                                                           \
  }                                                                                                                    \
  Acad::ErrorStatus CLASS::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points, \
                                            Adesk::GsMarker, Adesk::GsMarker) const {                                  \
    assertReadEnabled();                                                                                               \
    std::unique_ptr<AcDbCurve> c = hostCurve();                                                                        \
    std::unique_ptr<AcDbCurve> other = rvobShapeOf(pEnt);                                                              \
    if (!c) return Acad::eNotApplicable;                                                                               \
    return c->intersectWith(other ? other.get() : pEnt, intType, points);                                              \
  }                                                                                                                    \
  Acad::ErrorStatus CLASS::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& plane,   \
                                            AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {        \
    assertReadEnabled();                                                                                               \
    std::unique_ptr<AcDbCurve> c = hostCurve();                                                                        \
    std::unique_ptr<AcDbCurve> other = rvobShapeOf(pEnt);                                                              \
    if (!c) return Acad::eNotApplicable;                                                                               \
    return c->intersectWith(other ? other.get() : pEnt, intType, plane, points);                                       \
  }
