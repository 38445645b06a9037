/*
 * Answers curve queries by building a fresh axis polyline, passing it to a small lambda and
 * freeing it before returning, so nothing is cached and each such query pays for a new build.
 * Start point, end point and closedness skip the polyline and read the street's own vertices,
 * leaving out a vertex that belongs to a continuation: with five vertices and both ends continued,
 * the ends are vertices 1 and 3. The macro calls getParamAtPoint and the parameter form of
 * getSplitCurves without defining them, so the class has to supply both. Extension runs the other
 * way, from a lengthened axis back to the street.
 */
#pragma once
// What both streets answer alike as host curves: the queries put to the axis polyline (built for each
// query, a plan polyline for both), the ends of the own vertices and the closedness of a street whose end
// continues into its own start. RVCV_STREET_AXIS_QUERIES(Street) defines those members of a street class.
#include <memory>

#include "RvCvStreetGeometry.h"
#include "dbents.h"
#include "dbpl.h"

// The answer of `query` put to the street's axis polyline; eOk, the outputs untouched, without an axis.
template <class Street, class Query>
Acad::ErrorStatus rvcvStreetAxisAnswer(const Street& street, Query&& query) {
  // Starts as null so that the test and the delete below have a defined value even when
  // CreateAxesPoly returns without setting it.
  AcDbPolyline* made = nullptr;
  // Both conditions count: a false answer rejects the axis even if a polyline was handed back, and
  // a true answer with a null pointer still leaves nothing to query.
  if (!street.CreateAxesPoly(made) || made == nullptr) {
    // Ownership lies here as soon as the pointer is set, so a polyline left behind by a false
    // answer is freed; for null the delete does nothing.
    delete made;
    // The status does not tell a caller that the axis was absent; whatever the output held before
    // the call stands. This is why isPlanar starts from false and subSubentPtr from null: those
    // become their answers here. For getStartParam the result is the value the caller put in the
    // variable.
    return Acad::eOk;
  }
  // Owns the polyline from here on, so it is freed on return and also if the query throws.
  std::unique_ptr<AcDbPolyline> axis(made);
  // The query runs while the axis is alive and the axis is destroyed right after, so a query must
  // copy its results out and keep no pointer or reference to the polyline. Its status goes back to
  // the caller unchanged.
  return query(*axis);
}

// Extends the axis (a new polyline, owned from here; null when none was built) to the parameter, then
// the street's end to the extended axis's end when the parameter lies beyond it.
template <class Street, class Axis>
Acad::ErrorStatus rvcvExtendStreetAlongAxis(Street& street, Axis* made, double newParam) {
  // Without an axis the street stays as it is and the caller still gets eOk.
  if (made == nullptr) return Acad::eOk;
  // Takes ownership before the first call that can fail, so each early return below frees the
  // axis; the caller must not use or delete the pointer afterwards.
  std::unique_ptr<Axis> axis(made);
  // The range is read before the axis is extended, because extending moves one of its limits. Read
  // afterwards, the new parameter would no longer lie beyond the range and the street's end would
  // not be moved.
  double start = 0.0, end = 0.0;
  axis->getStartParam(start);
  axis->getEndParam(end);
  // The axis is extended first and serves only to find the target point; the street is not touched
  // until this has succeeded.
  Acad::ErrorStatus es = axis->extend(newParam);
  if (es != Acad::eOk) return es;
  AcGePoint3d point;
  // With a range of 0 to 3, a parameter of -0.5 moves the street's start, 4.5 moves its end, and 2
  // or exactly 3 moves neither.
  if (newParam < start) {
    // Read after the extension, so this is the new start point; if it cannot be read, the street
    // is left unchanged.
    if ((es = axis->getStartPoint(point)) != Acad::eOk) return es;
    // kTrue selects the start as the end to be moved. The street's own status replaces the axis's
    // and becomes the result.
    es = street.extend(Adesk::kTrue, point);
  } else if (newParam > end) {
    if ((es = axis->getEndPoint(point)) != Acad::eOk) return es;
    // kFalse selects the end; the street receives a point, not the parameter, so its own extend
    // need not know the axis's parameter range.
    es = street.extend(Adesk::kFalse, point);
  }
  // For a parameter within the old range this is still the eOk from extending the axis, with the
  // street unchanged; otherwise it is what the street's extend returned.
  return es;
}

// clang-format off
#define RVCV_STREET_AXIS_QUERIES(Street) \
Adesk::Boolean Street::isClosed() const { \
  assertReadEnabled(); \
  if (!mCore.endContinued) return false; \
  AcGePoint3d start, end; \
  if (mCore.vertices.isEmpty()) return false; \
  getStartPoint(start); \
  getEndPoint(end); \
  return start.isEqualTo(end); \
} \
 \
Adesk::Boolean Street::isPeriodic() const { return false; } \
 \
Adesk::Boolean Street::isPlanar() const { \
  bool planar = false; \
  rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { \
    planar = axis.isPlanar(); \
    return Acad::eOk; \
  }); \
  return planar; \
} \
 \
Acad::ErrorStatus Street::getPlane(AcGePlane& plane, AcDb::Planarity& type) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getPlane(plane, type); }); \
} \
 \
void Street::getEcs(AcGeMatrix3d&) const {} \
 \
Acad::ErrorStatus Street::getStartParam(double& param) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getStartParam(param); }); \
} \
 \
Acad::ErrorStatus Street::getEndParam(double& param) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getEndParam(param); }); \
} \
 \
Acad::ErrorStatus Street::getStartPoint(AcGePoint3d& point) const { \
  assertReadEnabled(); \
  const int index = mCore.startContinued ? 1 : 0; \
  if (index < mCore.vertices.length()) point = rvcvgeom::onPlan(rvcvgeom::plan(mCore.vertices[index]->getVertex())); \
  return Acad::eOk; \
} \
 \
Acad::ErrorStatus Street::getEndPoint(AcGePoint3d& point) const { \
  assertReadEnabled(); \
  const int index = mCore.vertices.length() - 1 - (mCore.endContinued ? 1 : 0); \
  if (index >= 0) point = rvcvgeom::onPlan(rvcvgeom::plan(mCore.vertices[index]->getVertex())); \
  return Acad::eOk; \
} \
 \
Acad::ErrorStatus Street::getPointAtParam(double param, AcGePoint3d& point) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getPointAtParam(param, point); }); \
} \
 \
Acad::ErrorStatus Street::getDistAtParam(double param, double& dist) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getDistAtParam(param, dist); }); \
} \
 \
Acad::ErrorStatus Street::getParamAtDist(double dist, double& param) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getParamAtDist(dist, param); }); \
} \
 \
Acad::ErrorStatus Street::getDistAtPoint(const AcGePoint3d& point, double& dist) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getDistAtPoint(point, dist); }); \
} \
 \
Acad::ErrorStatus Street::getPointAtDist(double dist, AcGePoint3d& point) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getPointAtDist(dist, point); }); \
} \
 \
Acad::ErrorStatus Street::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getFirstDeriv(param, firstDeriv); }); \
} \
 \
Acad::ErrorStatus Street::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getFirstDeriv(point, firstDeriv); }); \
} \
 \
Acad::ErrorStatus Street::getSecondDeriv(double param, AcGeVector3d& secDeriv) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getSecondDeriv(param, secDeriv); }); \
} \
 \
Acad::ErrorStatus Street::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getSecondDeriv(point, secDeriv); }); \
} \
 \
Acad::ErrorStatus Street::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve, \
                                                Adesk::Boolean extend) const { \
  return rvcvStreetAxisAnswer( \
      *this, [&](const AcDbPolyline& axis) { return axis.getClosestPointTo(givenPoint, pointOnCurve, extend); }); \
} \
 \
Acad::ErrorStatus Street::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction, \
                                                AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { \
    return axis.getClosestPointTo(givenPoint, direction, pointOnCurve, extend); \
  }); \
} \
 \
Acad::ErrorStatus Street::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCrv) const { \
  return rvcvStreetAxisAnswer(*this, \
                              [&](const AcDbPolyline& axis) { return axis.getOrthoProjectedCurve(plane, projCrv); }); \
} \
 \
Acad::ErrorStatus Street::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir, \
                                                AcDbCurve*& projCrv) const { \
  return rvcvStreetAxisAnswer(*this, \
                          [&](const AcDbPolyline& axis) { return axis.getProjectedCurve(plane, projDir, projCrv); }); \
} \
 \
Acad::ErrorStatus Street::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const { \
  return rvcvStreetAxisAnswer(*this, \
                          [&](const AcDbPolyline& axis) { return axis.getOffsetCurves(offsetDist, offsetCurves); }); \
} \
 \
Acad::ErrorStatus Street::getSpline(AcDbSpline*& spline) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getSpline(spline); }); \
} \
 \
Acad::ErrorStatus Street::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const { \
  AcGeDoubleArray params; \
  for (const AcGePoint3d& point : points) { \
    double param = 0.0; \
    const Acad::ErrorStatus es = getParamAtPoint(point, param); \
    if (es != Acad::eOk) return es; \
    params.append(param); \
  } \
  return getSplitCurves(params, curveSegments); \
} \
 \
Acad::ErrorStatus Street::subGetGeomExtents(AcDbExtents& extents) const { \
  return rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { return axis.getGeomExtents(extents); }); \
} \
 \
Acad::ErrorStatus Street::subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path, \
                                                      AcArray<Adesk::GsMarker>& markers) const { \
  return rvcvStreetAxisAnswer(*this, \
                              [&](const AcDbPolyline& axis) { return axis.getGsMarkersAtSubentPath(path, markers); }); \
} \
 \
AcDbEntity* Street::subSubentPtr(const AcDbFullSubentPath& path) const { \
  AcDbEntity* entity = nullptr; \
  rvcvStreetAxisAnswer(*this, [&](const AcDbPolyline& axis) { \
    entity = axis.subentPtr(path); \
    return Acad::eOk; \
  }); \
  return entity; \
} \
 \
Acad::ErrorStatus Street::subGetTransformedCopy(const AcGeMatrix3d&, AcDbEntity*&) const { \
  return Acad::eNotImplementedYet; \
}
// clang-format on
