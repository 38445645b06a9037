// Elevations, stations and directions of curves measured on their plan projection.
#include <memory>

#include "dbcurve.h"
#include "geplane.h"
#include "plan/RvRsAlignmentPlan.h"
#include "rvgeGeometry.h"

namespace rvgecurvestations {
constexpr double kNoValue = -1e20;

struct CurveDeleter {
  void operator()(AcDbCurve* curve) const { delete curve; }
};
using OwnedCurve = std::unique_ptr<AcDbCurve, CurveDeleter>;

// The curve projected orthogonally onto the XY plane, or null.
OwnedCurve planProjection(const AcDbCurve& curve) {
  AcDbCurve* projected = nullptr;
  if (curve.getOrthoProjectedCurve(AcGePlane::kXYPlane, projected) != Acad::eOk) {
    delete projected;
    return nullptr;
  }
  return OwnedCurve(projected);
}

AcGeVector2d planVector(const AcGeVector3d& v) { return AcGeVector2d(v.x, v.y); }
}  // namespace rvgecurvestations

double rvgeGetCurveElevationByPoint2d(const AcDbCurve* curve, const AcGePoint2d& point) {
  if (curve == nullptr) return rvgecurvestations::kNoValue;
  AcGePoint3d onCurve;
  if (curve->getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), AcGeVector3d::kZAxis, onCurve, false) != Acad::eOk)
    return rvgecurvestations::kNoValue;
  return onCurve.z;
}

bool rvgeGetCurveStationDirectionByPoint(const AcDbCurve* curve, AcGePoint2d& point, double& station,
                                         AcGeVector2d& direction) {
  if (curve == nullptr) return false;
  const rvgecurvestations::OwnedCurve projection = rvgecurvestations::planProjection(*curve);
  if (!projection) return false;
  AcGePoint3d at(point.x, point.y, 0.0);
  if (projection->getDistAtPoint(at, station) != Acad::eOk) {
    AcGePoint3d closest;
    if (projection->getClosestPointTo(at, closest, false) != Acad::eOk) return false;
    at = closest;
    point.set(at.x, at.y);
    if (projection->getDistAtPoint(at, station) != Acad::eOk) return false;
  }
  AcGeVector3d derivative;
  if (projection->getFirstDeriv(at, derivative) != Acad::eOk) return false;
  direction = rvgecurvestations::planVector(derivative);
  return true;
}

bool rvgeGetCurveStationDirectionByParam(const AcDbCurve* curve, double param, double& station,
                                         AcGeVector2d& direction) {
  if (curve == nullptr) return false;
  const rvgecurvestations::OwnedCurve projection = rvgecurvestations::planProjection(*curve);
  if (!projection) return false;
  AcGeVector3d derivative;
  double endParam = 0.0;
  if (curve->isClosed() && curve->getEndParam(endParam) == Acad::eOk && param == endParam) {
    double projectionEnd = 0.0;
    if (projection->getEndParam(projectionEnd) != Acad::eOk ||
        projection->getDistAtParam(projectionEnd, station) != Acad::eOk ||
        projection->getFirstDeriv(projectionEnd, derivative) != Acad::eOk)
      return false;
    direction = rvgecurvestations::planVector(derivative);
    return true;
  }
  AcGePoint3d onCurve, onProjection;
  if (curve->getPointAtParam(param, onCurve) != Acad::eOk ||
      projection->getClosestPointTo(onCurve, onProjection, false) != Acad::eOk ||
      projection->getDistAtPoint(onProjection, station) != Acad::eOk ||
      projection->getFirstDeriv(onProjection, derivative) != Acad::eOk)
    return false;
  direction = rvgecurvestations::planVector(derivative);
  return true;
}

// A temporary plan of the curve answers both ways.
bool rvgeConvertCurveStationOffset(const AcDbCurve* curve, double& station, double& offset, AcGePoint2d& point,
                                   bool toPoint) {
  if (curve == nullptr) return false;
  const RvRsAlignmentPlan plan(curve, nullptr);
  if (plan.count() == 0) return false;
  if (toPoint) {
    point = plan.pointLocation(station, offset);
    return !RvRsPlanEntity::isNoValue(point);
  }
  plan.stationOffset(point, station, offset);
  return station != rvgecurvestations::kNoValue;
}
