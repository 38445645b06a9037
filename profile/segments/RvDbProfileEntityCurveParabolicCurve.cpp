// The parabolic curve as a drawing entity: drawing, extents, polyline images and the host curve
// protocol, every point mapped through the owner profile view.
#include <algorithm>
#include <cmath>

#include "RvDbArc.h"
#include "RvDbLine.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvPfConvert.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbpl.h"
#include "geplane.h"

namespace {

// The drawing image of a station-elevation point, the origin without a view.
AcGePoint3d rvpfParabolicToDrawing(const RvPfOwnerViewReader& view, const AcGePoint2d& point, bool throughFaults) {
  // With no readable view the result is the origin and not an error, so a caller that must tell
  // the two apart has to test the view itself.
  if (view.get() == nullptr) return AcGePoint3d::kOrigin;
  return view->transToAcad(point, throughFaults);
}

// The station-elevation image of a drawing point, (0, 0) without a view.
AcGePoint2d rvpfParabolicToStEl(const RvPfOwnerViewReader& view, const AcGePoint3d& point) {
  if (view.get() == nullptr) return AcGePoint2d::kOrigin;
  return view->transToStEl(point, true);
}

// An object that is not in a database yet has none of its own, so the host's working database
// stands in. The polyline images need one to look up the continuous linetype.
AcDbDatabase* rvpfParabolicDatabaseOf(const AcDbObject* object) {
  AcDbDatabase* db = object->database();
  return db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

double RvDbProfileEntityCurveParabolic::gradeAt(double t) const {
  const double l = mParabola.lengthProj();
  if (l == 0) return mParabola.gradeIn();
  return mParabola.gradeIn() + (mParabola.gradeOut() - mParabola.gradeIn()) * t / l;
}

// The range runs from 0 to the signed projected length, both ends included. With a length of -100,
// t = -30 passes, because the sign turns it into 30 before the test, while t = 30 fails. A NaN
// fails both comparisons.
bool RvDbProfileEntityCurveParabolic::paramInRange(double t) const {
  const double l = mParabola.lengthProj();
  const double sign = l < 0 ? -1.0 : 1.0;
  return sign * t >= 0 && std::fabs(t) <= std::fabs(l);
}

// t is a difference of stations, not a length along the curve; distances must first go through
// getParamAtDist.
AcGePoint2d RvDbProfileEntityCurveParabolic::pointAtOffset(double t) const {
  return AcGePoint2d(mParabola.basePoint().x + t, elevationAt(t));
}

// The plane passes through the drawing image of the start point, with the Z axis as its normal.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  plane.set(rvpfParabolicToDrawing(view, mParabola.basePoint(), true), AcGeVector3d::kZAxis);
  // The curve bends in the drawing plane: planar, not a line.
  type = AcDb::kPlanar;
  return Acad::eOk;
}

// The curve parameter is the station offset from the base point, so it starts at 0 whatever the
// start station is.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getStartParam(double& param) const {
  assertReadEnabled();
  param = 0.0;
  return Acad::eOk;
}

// The end parameter is the projected length and carries its sign. All conversions between points
// and parameters here depend on this scale.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getEndParam(double& param) const {
  assertReadEnabled();
  param = mParabola.lengthProj();
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  point = rvpfParabolicToDrawing(view, startStationElevation(), true);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  point = rvpfParabolicToDrawing(view, endStationElevation(), true);
  return Acad::eOk;
}

// Out of range parameters are refused before the view is opened, and the output point is then left
// as it was.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  if (!paramInRange(param)) return Acad::eInvalidInput;
  RvPfOwnerViewReader view(ownerView());
  point = rvpfParabolicToDrawing(view, pointAtOffset(param), true);
  return Acad::eOk;
}

// The drawing point is taken back to station and elevation, projected onto the curve, and the
// station difference becomes the parameter. The tolerance is therefore measured in
// station-elevation units. The parameter is written even when the point is refused, so callers
// must look at the status first.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  const AcGePoint2d given = rvpfParabolicToStEl(view, point);
  view.close();
  const AcGePoint2d closest = mParabola.closestPointTo(given, false);
  param = closest.x - mParabola.basePoint().x;
  // The given point itself must lie on the curve.
  if (given.distanceTo(closest) > AcGeContext::gTol.equalPoint() || !paramInRange(param)) return Acad::eInvalidInput;
  return Acad::eOk;
}

// Distances are arc lengths of the stored parabola, measured in station and elevation without the
// view's mapping. The parabola reports failure as 0, which becomes eInvalidInput.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  return mParabola.getDistAtParam(param, dist, false) == 0 ? Acad::eInvalidInput : Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  return mParabola.getParamAtDist(dist, param, false) == 0 ? Acad::eInvalidInput : Acad::eOk;
}

// The station of the point alone decides the result. Unlike getParamAtPoint, the elevation is not
// compared with the curve, so a point above or below it gets the distance of the curve point at
// the same station.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  const double station = rvpfParabolicToStEl(view, point).x;
  view.close();
  return getDistAtParam(station - mParabola.basePoint().x, dist);
}

// The distance is turned into a station offset first, since pointAtOffset does not accept arc
// lengths. A failed conversion leaves the output point untouched.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getPointAtDist(double dist, AcGePoint3d& point) const {
  assertReadEnabled();
  double t = 0.0;
  if (mParabola.getParamAtDist(dist, t, false) == 0) return Acad::eInvalidInput;
  RvPfOwnerViewReader view(ownerView());
  point = rvpfParabolicToDrawing(view, pointAtOffset(t), true);
  return Acad::eOk;
}

// The direction is normalized in station and elevation before it is mapped into the drawing, so it
// tells where the curve heads, not how fast the parameter moves along it. The parameter is not
// range checked: outside the curve the linear grade law simply continues.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  const double sign = mParabola.lengthProj() < 0 ? -1.0 : 1.0;
  const AcGeVector2d along = AcGeVector2d(1.0, sign * gradeAt(param)).normal(AcGeContext::gTol);
  firstDeriv = rvpfGetAcadVector(along, ownerView());
  return Acad::eOk;
}

// The point need not lie on the curve, as its nearest curve point is used. The view reader is
// closed before the other overload goes through the owner view again.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getFirstDeriv(const AcGePoint3d& point,
                                                                 AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  const AcGePoint2d closest = mParabola.closestPointTo(rvpfParabolicToStEl(view, point), false);
  view.close();
  return getFirstDeriv(closest.x - mParabola.basePoint().x, firstDeriv);
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getSecondDeriv(double, AcGeVector3d&) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getSecondDeriv(const AcGePoint3d&, AcGeVector3d&) const {
  return Acad::eNotImplementedYet;
}

// Nearness is judged in station-elevation coordinates, and the found point is then mapped to the
// drawing. When extend is set, the search may go past the ends.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                                     AcGePoint3d& pointOnCurve,
                                                                     Adesk::Boolean extend) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  const AcGePoint2d closest = mParabola.closestPointTo(rvpfParabolicToStEl(view, givenPoint), extend);
  pointOnCurve = rvpfParabolicToDrawing(view, closest, true);
  return Acad::eOk;
}

// The projection direction is ignored; the result is that of the plain overload.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d&,
                                                                     AcGePoint3d& pointOnCurve,
                                                                     Adesk::Boolean extend) const {
  return getClosestPointTo(givenPoint, pointOnCurve, extend);
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getOffsetCurves(double, AcDbVoidPtrArray&) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getArea(double&) const { return Acad::eNotImplementedYet; }

// Cuts at 30 and 70 on a curve of length 100 give the pieces 0 to 30, 30 to 70 and 70 to 100. An
// empty list gives one piece covering the whole curve. The new entities are handed over through
// curveSegments, and the caller becomes responsible for them.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getSplitCurves(const AcGeDoubleArray& params,
                                                                  AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  // The host hands the array in as const but expects it back sorted.
  auto& sorted = const_cast<AcGeDoubleArray&>(params);
  std::sort(sorted.asArrayPtr(), sorted.asArrayPtr() + sorted.length());
  // The end parameter is appended to a copy, so that the last piece reaches the end of the curve
  // while the caller's array gains no element.
  AcGeDoubleArray cuts(sorted);
  const double l = mParabola.lengthProj();
  cuts.append(l);
  double previous = 0.0;
  AcGePoint2d previousPoint = mParabola.basePoint();
  double previousGrade = mParabola.gradeIn();
  for (int i = 0; i < cuts.length(); ++i) {
    const double p = cuts[i];
    // Cuts at or before the start and cuts past the end are dropped; the appended end parameter
    // passes this test and closes the last piece.
    if (!(p > 0 && p <= l)) continue;
    const double length = p - previous;
    // A repeated cut, or one at the end itself, would make a piece of no length. Since previous is
    // not advanced here, the skipped sliver goes to the next piece.
    if (length < AcGeContext::gTol.equalPoint()) continue;
    auto* piece = new RvDbProfileEntityCurveParabolic(*this);
    piece->mParabola.set(previousPoint, previousGrade, gradeAt(p), length);
    curveSegments.append(piece);
    previous = p;
    // The next start is computed from the undivided curve and not from the piece just made, so
    // neighbours share the same point and grade and rounding does not build up along the chain.
    previousPoint = pointAtOffset(p);
    previousGrade = gradeAt(p);
  }
  return Acad::eOk;
}

// The points become parameters in a local array, so the sorting done by the other overload does
// not reorder the caller's points. When no point lies on the curve, the result is a single piece
// as long as the curve.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::getSplitCurves(const AcGePoint3dArray& points,
                                                                  AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  AcGeDoubleArray params;
  for (int i = 0; i < points.length(); ++i) {
    double t = 0.0;
    // Points off the curve are left out.
    if (getParamAtPoint(points[i], t) == Acad::eOk) params.append(t);
  }
  return getSplitCurves(params, curveSegments);
}

// The new parameter must be finite and lie outside the present range, because this call lengthens
// the curve and does not trim it.
Acad::ErrorStatus RvDbProfileEntityCurveParabolic::extend(double newParam) {
  const double l = mParabola.lengthProj();
  if (!std::isfinite(newParam) || (newParam >= 0 && newParam <= l)) return Acad::eInvalidInput;
  // Both values have to be read from the old parabola, as gradeAt divides by the length that is
  // about to change. With grades 0.02 and -0.02 over 100, a new parameter of 150 gives -0.04; the
  // change of grade per unit of station stays -0.0004, so the old part keeps its shape.
  const double grade = gradeAt(newParam);
  const AcGePoint2d point = pointAtOffset(newParam);
  assertWriteEnabled();
  if (newParam > l) {
    mParabola.setLengthProj(newParam);
    mParabola.setGradeOut(grade);
    return Acad::eOk;
  }
  // Extending backwards moves the base point and keeps the end. In the same example -50 gives a
  // start grade of 0.04 and a length of 150, which again ends at the old end station with grade
  // -0.02.
  mParabola.set(point, grade, mParabola.gradeOut(), std::fabs(newParam) + l);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  RvPfOwnerViewReader view(ownerView());
  const AcGePoint2d target = rvpfParabolicToStEl(view, toPoint);
  view.close();
  // The target must already lie on the continued parabola, so that extending to it does not bend
  // the curve.
  if (target.distanceTo(mParabola.closestPointTo(target, true)) > AcGeContext::gTol.equalPoint()) {
    return Acad::eInvalidInput;
  }
  const double d = target.x - mParabola.basePoint().x;
  const double l = mParabola.lengthProj();
  if (d >= 0 && d <= l) return Acad::eInvalidInput;
  // The target must be beyond the end that extendStart names; a point beyond the opposite end is
  // refused, not swapped.
  if ((d > l && !extendStart) || (d < 0 && extendStart)) return extend(d);
  return Acad::eInvalidInput;
}

// This is the common source of points for drawing and for both polyline images. Without a view it
// returns false and leaves the array untouched.
bool RvDbProfileEntityCurveParabolic::drawingSamples(AcGePoint3dArray& points) const {
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr) return false;
  AcArray<AcGePoint2d> stationPoints;
  // The clamp comes before the increment, so the number of pieces can exceed the upper limit by
  // one. A setting of 20 within the limits gives 21 pieces and a request for 22 points.
  const int pieces = std::clamp(mSegmentCount, kMinSampledSegments, kMaxSampledSegments) + 1;
  mParabola.getSamplePointsProj(pieces + 1, stationPoints);
  points.removeAll();
  for (int i = 0; i < stationPoints.length(); ++i) points.append(view->transToAcad(stationPoints[i], false));
  return true;
}

// The list is replaced only after sampling has succeeded, so a failure leaves its old contents in
// place. The polyline is not added to a database here; it passes to the caller through the list.
bool RvDbProfileEntityCurveParabolic::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  if (!drawingSamples(points)) return false;
  auto* polyline = new AcDbPolyline();
  polyline->setPropertiesFrom(this);
  // This must follow setPropertiesFrom, which copies the linetype of the curve and would overwrite
  // the continuous one.
  polyline->setLinetype(rvpfParabolicDatabaseOf(this)->continuousLinetype());
  for (int i = 0; i < points.length(); ++i) {
    polyline->addVertexAt(static_cast<unsigned int>(i), AcGePoint2d(points[i].x, points[i].y), 0.0, -1.0, -1.0);
  }
  entities.removeAll();
  entities.append(polyline);
  return true;
}

bool RvDbProfileEntityCurveParabolic::model3d(AcArray<void*>& entities) const {
  assertReadEnabled();
  AcGePoint3dArray points;
  if (!drawingSamples(points)) return false;
  // Unlike the flat image, this one keeps the Z of the mapped points. The last argument leaves the
  // polyline open.
  auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, points, false);
  polyline->setPropertiesFrom(this);
  polyline->setLinetype(rvpfParabolicDatabaseOf(this)->continuousLinetype());
  entities.removeAll();
  entities.append(polyline);
  return true;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  extents.addPoint(rvpfParabolicToDrawing(view, startStationElevation(), true));
  const double g0 = mParabola.gradeIn();
  const double g1 = mParabola.gradeOut();
  // The highest or lowest point lies where the grade is zero, at g0 * l / (g0 - g1). Grades 0.03
  // and -0.01 over 200 give 150, and without that point the crest would stick out of the extents.
  // Grades 0.03 and 0.01 give 300, past the end, so the two end points are enough. Equal grades
  // have no such point and would divide by zero.
  if (g0 != g1) {
    const double vertex = g0 * mParabola.lengthProj() / (g0 - g1);
    if (paramInRange(vertex)) extents.addPoint(rvpfParabolicToDrawing(view, pointAtOffset(vertex), true));
  }
  extents.addPoint(rvpfParabolicToDrawing(view, endStationElevation(), true));
  return Acad::eOk;
}

// Returning true tells the host that no drawing per viewport is needed, and it is also the answer
// when there is nothing to show, as with a missing view or one that uses faults.
Adesk::Boolean RvDbProfileEntityCurveParabolic::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!drawsFor(mode)) return false;
  setDrawTraits(mode);
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr || view->useFaults()) return true;
  // The frame is fetched while the view is open, because the clipping needs it after the view is
  // closed. drawingSamples then opens its own reader.
  const AcGeBoundBlock2d frame = view->acadBound();
  view.close();
  AcGePoint3dArray points;
  if (!drawingSamples(points)) return true;
  double drawnLength = 0.0;
  for (int i = 1; i < points.length(); ++i) {
    drawClipped(mode, frame, points[i - 1], points[i]);
    // The full chord is added whether or not the frame clips it, so the length passed to the arrow
    // does not depend on the visible part.
    drawnLength += points[i - 1].distanceTo(points[i]);
  }
  if (isArrowVisible() && drawnLength > 0.0) {
    // The arrow sits at the middle of the curve by arc length and points along it.
    double middle = 0.0;
    mParabola.getParamAtDist(lengthFull() / 2, middle, false);
    AcGeVector3d along;
    getFirstDeriv(middle, along);
    // The first reader was closed before sampling, so the view is opened again here, and the arrow
    // is left out when that fails.
    RvPfOwnerViewReader again(ownerView());
    if (again.get() != nullptr)
      drawArrow(mode, frame, again->transToAcad(pointAtOffset(middle), false), along, drawnLength);
  }
  recordGraphicsModified(true);
  return true;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                                     const AcGePoint3d& pickPoint,
                                                                     const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                                                     AcGePoint3dArray& snapPoints,
                                                                     AcDbIntArray&) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  // The view stays open until the end, since both the input points and the results are mapped
  // through it.
  if (view.get() == nullptr) return view.status();
  AcArray<AcGePoint2d> found;
  switch (osnapMode) {
    case AcDb::kOsModeEnd:
      found.append(startStationElevation());
      found.append(endStationElevation());
      break;
    case AcDb::kOsModeMid:
    case AcDb::kOsModeCen: {
      // The middle snap is halfway in station, not in arc length, so it can differ slightly from
      // the place of the arrow. The centre snap gives the same point.
      const double half = mParabola.lengthProj() / 2;
      if (paramInRange(half)) found.append(pointAtOffset(half));
      break;
    }
    // The perpendicular snap starts from the last point entered, while the tangent and nearest
    // snaps both use the curve point closest to the pick.
    case AcDb::kOsModePerp: mParabola.getNormalPoints(view->transToStEl(lastPoint, true), found, false); break;
    case AcDb::kOsModeTan:
    case AcDb::kOsModeNear: found.append(mParabola.closestPointTo(view->transToStEl(pickPoint, true), false)); break;
    default: break;
  }
  for (int i = 0; i < found.length(); ++i) snapPoints.append(view->transToAcad(found[i], true));
  return Acad::eOk;
}

namespace {

// The arc through the station-elevation images of a host curve's start, middle parameter and end.
bool rvpfParabolicArcOf(const AcDbCurve* curve, const RvDbProfileView* view, AcGeCircArc2d& arc) {
  double from = 0.0;
  double to = 0.0;
  AcGePoint3d a;
  AcGePoint3d m;
  AcGePoint3d b;
  if (curve->getStartParam(from) != Acad::eOk || curve->getEndParam(to) != Acad::eOk) return false;
  if (curve->getPointAtParam(from, a) != Acad::eOk || curve->getPointAtParam((from + to) / 2, m) != Acad::eOk ||
      curve->getPointAtParam(to, b) != Acad::eOk) {
    return false;
  }
  const AcGePoint2d p = view->transToStEl(a, false);
  const AcGePoint2d q = view->transToStEl(m, false);
  const AcGePoint2d r = view->transToStEl(b, false);
  const AcGeVector2d u = q - p;
  const AcGeVector2d w = r - p;
  // Three points on one line make no arc.
  if (std::fabs(u.x * w.y - u.y * w.x) <= AcGeContext::gTol.equalPoint() * std::max(u.length(), w.length())) {
    return false;
  }
  arc.set(p, q, r);
  return true;
}

}  // namespace

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                                    AcGePoint3dArray& points, Adesk::GsMarker,
                                                                    Adesk::GsMarker) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  // A missing view or entity counts as no intersection, not as an error. An entity type without a
  // branch below ends the same way, with no points added.
  if (view.get() == nullptr || entity == nullptr) return Acad::eOk;
  AcArray<AcGePoint2d> found;
  if (const auto* tangent = RvDbProfileEntityTangent::cast(entity)) {
    mParabola.intersectWith(AcGeLineSeg2d(tangent->startStationElevation(), tangent->endStationElevation()), found,
                            intType);
  } else if (const auto* circular = RvDbProfileEntityCurveCircular::cast(entity)) {
    AcGeCircArc2d arc;
    // Profile entities already hold stations and elevations, so they need no mapping before the
    // intersection.
    arc.set(circular->startStationElevation(), circular->middlePoint(), circular->endStationElevation());
    mParabola.intersectWith(arc, found, intType);
  } else if (const auto* parabolic = RvDbProfileEntityCurveParabolic::cast(entity)) {
    mParabola.intersectWith(parabolic->mParabola, found, intType);
  } else if (AcDbLine::cast(entity) != nullptr || RvDbLine::cast(entity) != nullptr) {
    // Both line classes are used through their common curve base, which supplies the end points.
    const auto* line = static_cast<const AcDbCurve*>(entity);
    AcGePoint3d a;
    AcGePoint3d b;
    if (line->getStartPoint(a) == Acad::eOk && line->getEndPoint(b) == Acad::eOk) {
      const AcGePoint2d p = view->transToStEl(a, false);
      const AcGePoint2d q = view->transToStEl(b, false);
      // A line whose two ends fall on the same station and elevation has no direction and is
      // skipped.
      if (!p.isEqualTo(q)) mParabola.intersectWith(AcGeLineSeg2d(p, q), found, intType);
    }
  } else if (AcDbArc::cast(entity) != nullptr || RvDbArc::cast(entity) != nullptr) {
    AcGeCircArc2d arc;
    if (rvpfParabolicArcOf(static_cast<const AcDbCurve*>(entity), view.get(), arc)) {
      mParabola.intersectWith(arc, found, intType);
    }
  }
  // Host lines and arcs were brought in with the same flag value, so the results go back by the
  // matching transformation.
  for (int i = 0; i < found.length(); ++i) points.append(view->transToAcad(found[i], false));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveParabolic::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                                    const AcGePlane&, AcGePoint3dArray& points,
                                                                    Adesk::GsMarker thisGsMarker,
                                                                    Adesk::GsMarker otherGsMarker) const {
  // The projection plane changes nothing: the curve lies in the drawing plane.
  return subIntersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
}
