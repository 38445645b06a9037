// The asymmetric curve as a host curve: parameters, distances, derivatives, closest points, splits,
// extends, intersections and extents over both halves, every point mapped through the owner view.
#include <algorithm>
#include <cmath>

#include "RvDbArc.h"
#include "RvDbLine.h"
#include "RvDbProfileEntityCurveAsymmetric.h"
#include "RvDbProfileEntityCurveCircular.h"
#include "RvDbProfileEntityCurveParabolic.h"
#include "RvDbProfileEntityTangent.h"
#include "RvDbProfileView.h"
#include "RvPfAsymmetricHalves.h"
#include "RvPfConvert.h"
#include "dbents.h"
#include "geplane.h"

namespace {

// The drawing image of a station-elevation point, the origin without a view.
AcGePoint3d rvpfAsymToDrawing(const RvPfOwnerViewReader& view, const AcGePoint2d& point, bool throughFaults) {
  if (view.get() == nullptr) return AcGePoint3d::kOrigin;
  return view->transToAcad(point, throughFaults);
}

// The station-elevation image of a drawing point, (0, 0) without a view.
AcGePoint2d rvpfAsymToStEl(const RvPfOwnerViewReader& view, const AcGePoint3d& point) {
  if (view.get() == nullptr) return AcGePoint2d::kOrigin;
  return view->transToStEl(point, true);
}

double rvpfAsymArcLength(const RvGeParabola& half) {
  double s = 0.0;
  half.getDistAtParam(half.lengthProj(), s, false);
  return s;
}

// The distance along the second half of a distance from the start beyond the first half. The whole
// length, summed from both halves, may pass the second half's own by a rounding: it is its end.
double rvpfAsymRestOnSecond(double dist, double s1, const RvGeParabola& second) {
  const double rest = dist - s1;
  const double s2 = rvpfAsymArcLength(second);
  return rest > s2 && rest - s2 <= AcGeContext::gTol.equalPoint() ? s2 : rest;
}

}  // namespace

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  plane.set(rvpfAsymToDrawing(view, mStart, true), AcGeVector3d::kZAxis);
  // Both halves bend in the drawing plane: planar, not a line.
  type = AcDb::kPlanar;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getStartParam(double& param) const {
  assertReadEnabled();
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getEndParam(double& param) const {
  assertReadEnabled();
  param = mLength1 + mLength2;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  point = rvpfAsymToDrawing(view, mStart, true);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  point = rvpfAsymToDrawing(view, endStationElevation(), true);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  AcGePoint2d onCurve;
  if (param <= mLength1) {
    if (!rvpfasym::inHalf(param, mLength1)) return Acad::eInvalidInput;
    onCurve = rvpfasym::pointOn(parabola1(), param);
  } else {
    if (!rvpfasym::inHalf(param - mLength1, mLength2)) return Acad::eInvalidInput;
    onCurve = rvpfasym::pointOn(parabola2(), param - mLength1);
  }
  RvPfOwnerViewReader view(ownerView());
  point = rvpfAsymToDrawing(view, onCurve, true);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  const AcGePoint2d given = rvpfAsymToStEl(view, point);
  view.close();
  // The nearer half answers; the given point itself must lie on it.
  const bool first = firstIsNearer(given);
  const RvGeParabola half = first ? parabola1() : parabola2();
  const AcGePoint2d closest = half.closestPointTo(given, false);
  if (given.distanceTo(closest) > AcGeContext::gTol.equalPoint()) return Acad::eInvalidInput;
  param = closest.x - mStart.x;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  if (param <= mLength1) {
    return parabola1().getDistAtParam(param, dist, false) == 0 ? Acad::eInvalidInput : Acad::eOk;
  }
  double second = 0.0;
  const int found = parabola2().getDistAtParam(param - mLength1, second, false);
  dist = rvpfAsymArcLength(parabola1()) + second;
  return found == 0 ? Acad::eInvalidInput : Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  const double s1 = rvpfAsymArcLength(parabola1());
  if (dist <= s1) return parabola1().getParamAtDist(dist, param, false) == 0 ? Acad::eInvalidInput : Acad::eOk;
  const RvGeParabola second = parabola2();
  double u = 0.0;
  if (second.getParamAtDist(rvpfAsymRestOnSecond(dist, s1, second), u, false) == 0) return Acad::eInvalidInput;
  param = mLength1 + u;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  const double station = rvpfAsymToStEl(view, point).x;
  view.close();
  if (parabola1().getDistAtParam(station - mStart.x, dist, false) == 1) return Acad::eOk;
  const RvGeParabola second = parabola2();
  double s2 = 0.0;
  if (second.getDistAtParam(station - second.basePoint().x, s2, false) == 0) {
    dist = s2;
    return Acad::eInvalidInput;
  }
  dist = rvpfAsymArcLength(parabola1()) + s2;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getPointAtDist(double dist, AcGePoint3d& point) const {
  assertReadEnabled();
  const RvGeParabola first = parabola1();
  const double s1 = rvpfAsymArcLength(first);
  const RvGeParabola second = parabola2();
  const RvGeParabola& half = dist <= s1 ? first : second;
  double t = 0.0;
  if (half.getParamAtDist(dist <= s1 ? dist : rvpfAsymRestOnSecond(dist, s1, second), t, false) == 0) {
    return Acad::eInvalidInput;
  }
  RvPfOwnerViewReader view(ownerView());
  point = rvpfAsymToDrawing(view, rvpfasym::pointOn(half, t), true);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  const bool first = param <= mLength1;
  const double grade = first ? rvpfasym::gradeOn(parabola1(), param) : rvpfasym::gradeOn(parabola2(), param - mLength1);
  const double sign = rvpfasym::signOf(first ? mLength1 : mLength2);
  const AcGeVector2d along = AcGeVector2d(1.0, sign * grade).normal(AcGeContext::gTol);
  firstDeriv = rvpfGetAcadVector(along, ownerView());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getFirstDeriv(const AcGePoint3d& point,
                                                                  AcGeVector3d& firstDeriv) const {
  double param = 0.0;
  const Acad::ErrorStatus es = getParamAtPoint(point, param);
  if (es != Acad::eOk) return es;
  return getFirstDeriv(param, firstDeriv);
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getSecondDeriv(double, AcGeVector3d&) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getSecondDeriv(const AcGePoint3d&, AcGeVector3d&) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                                      AcGePoint3d& pointOnCurve,
                                                                      Adesk::Boolean extend) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  const AcGePoint2d given = rvpfAsymToStEl(view, givenPoint);
  const RvGeParabola half = firstIsNearer(given) ? parabola1() : parabola2();
  pointOnCurve = rvpfAsymToDrawing(view, half.closestPointTo(given, extend), true);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getClosestPointTo(const AcGePoint3d& givenPoint,
                                                                      const AcGeVector3d&, AcGePoint3d& pointOnCurve,
                                                                      Adesk::Boolean extend) const {
  return getClosestPointTo(givenPoint, pointOnCurve, extend);
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getOrthoProjectedCurve(const AcGePlane&, AcDbCurve*&) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getProjectedCurve(const AcGePlane&, const AcGeVector3d&,
                                                                      AcDbCurve*&) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getOffsetCurves(double, AcDbVoidPtrArray&) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getArea(double&) const { return Acad::eNotImplementedYet; }

RvDbProfileEntityCurveParabolic* RvDbProfileEntityCurveAsymmetric::parabolicPiece(const AcGePoint2d& start,
                                                                                  double startGrade, double endGrade,
                                                                                  double lengthProj) const {
  auto* piece = new RvDbProfileEntityCurveParabolic(AcGePoint2d::kOrigin, 0, 1, 1);
  piece->RvDbProfileEntity::operator=(*this);
  piece->set(start, startGrade, endGrade, lengthProj);
  return piece;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getSplitCurves(const AcGeDoubleArray& params,
                                                                   AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  // The host hands the array in as const but expects it back sorted.
  auto& sorted = const_cast<AcGeDoubleArray&>(params);
  std::sort(sorted.asArrayPtr(), sorted.asArrayPtr() + sorted.length());
  AcGeDoubleArray cuts(sorted);
  const double total = mLength1 + mLength2;
  cuts.append(total);
  const RvGeParabola first = parabola1();
  const RvGeParabola second = parabola2();
  const double tol = AcGeContext::gTol.equalPoint();
  double previous = 0.0;
  AcGePoint2d previousPoint = mStart;
  double previousGrade = mStartGrade;
  bool crossed = false;
  for (int i = 0; i < cuts.length(); ++i) {
    const double p = cuts[i];
    if (!(p > 0 && p <= total)) continue;
    if (p <= mLength1 || crossed) {
      // A piece of one half: a parabolic segment.
      const bool onFirst = p <= mLength1;
      if (p == mLength1) crossed = true;
      const double endGrade = onFirst ? rvpfasym::gradeOn(first, p) : rvpfasym::gradeOn(second, p - mLength1);
      RvDbProfileEntityCurveParabolic* piece = parabolicPiece(previousPoint, previousGrade, endGrade, p - previous);
      if (piece->lengthProj() < tol) {
        delete piece;
        continue;
      }
      curveSegments.append(piece);
      previous = p;
      previousPoint = onFirst ? rvpfasym::pointOn(first, p) : rvpfasym::pointOn(second, p - mLength1);
      previousGrade = endGrade;
      continue;
    }
    // The piece across the shift point: the rest of the first half and the second half up to p.
    crossed = true;
    auto* piece = new RvDbProfileEntityCurveAsymmetric(*this);
    piece->set(RvGeParabola(previousPoint, previousGrade, mShiftGrade, mLength1 - previous),
               rvpfasym::pointOn(second, p - mLength1));
    if (piece->lengthProj() < tol) {
      delete piece;
      continue;
    }
    curveSegments.append(piece);
    previous = p;
    previousPoint = piece->endStationElevation();
    previousGrade = rvpfasym::gradeOn(second, p - mLength1);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::getSplitCurves(const AcGePoint3dArray& points,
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

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::extendTo(bool atStart, const AcGePoint2d& target) {
  const RvGeParabola half = atStart ? parabola1() : parabola2();
  if (target.distanceTo(half.closestPointTo(target, true)) > AcGeContext::gTol.equalPoint()) {
    return Acad::eInvalidInput;
  }
  const double d = target.x - mStart.x;
  const double total = mLength1 + mLength2;
  if (d >= 0 && d <= total) return Acad::eInvalidInput;
  if (d > total && !atStart) {
    const double u = target.x - half.basePoint().x;
    assertWriteEnabled();
    mEndGrade = rvpfasym::gradeOn(half, u);
    mLength2 = u;
    return Acad::eOk;
  }
  if (d < 0 && atStart) {
    assertWriteEnabled();
    mStartGrade = rvpfasym::gradeOn(half, d);
    mLength1 += std::fabs(d);
    mStart = target;
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  RvPfOwnerViewReader view(ownerView());
  const AcGePoint2d target = rvpfAsymToStEl(view, toPoint);
  view.close();
  return extendTo(extendStart, target);
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::extend(double newParam) {
  const double total = mLength1 + mLength2;
  if (!std::isfinite(newParam) || (newParam >= 0 && newParam <= total)) return Acad::eInvalidInput;
  // The target on the extended half, taken in station-elevation terms so that no round trip through
  // the drawing moves it off its parabola.
  const bool atStart = newParam < 0;
  const AcGePoint2d target =
      atStart ? rvpfasym::pointOn(parabola1(), newParam) : rvpfasym::pointOn(parabola2(), newParam - mLength1);
  return extendTo(atStart, target);
}

namespace {

// The arc through three station-elevation points; false when they lie on one line.
bool rvpfAsymArcThrough(const AcGePoint2d& p, const AcGePoint2d& q, const AcGePoint2d& r, AcGeCircArc2d& arc) {
  const AcGeVector2d u = q - p;
  const AcGeVector2d w = r - p;
  if (std::fabs(u.x * w.y - u.y * w.x) <= AcGeContext::gTol.equalPoint() * std::max(u.length(), w.length())) {
    return false;
  }
  arc.set(p, q, r);
  return true;
}

// A host arc's start, middle and end in station-elevation terms.
bool rvpfAsymArcOf(const AcDbEntity* entity, const RvDbProfileView* view, AcGeCircArc2d& arc) {
  AcGePoint3d a;
  AcGePoint3d m;
  AcGePoint3d b;
  if (const auto* own = RvDbArc::cast(entity)) {
    a = own->startPoint();
    m = own->middlePoint();
    b = own->endPoint();
  } else {
    const auto* curve = static_cast<const AcDbCurve*>(entity);
    double from = 0.0;
    double to = 0.0;
    if (curve->getStartParam(from) != Acad::eOk || curve->getEndParam(to) != Acad::eOk) return false;
    if (curve->getPointAtParam(from, a) != Acad::eOk || curve->getPointAtParam((from + to) / 2, m) != Acad::eOk ||
        curve->getPointAtParam(to, b) != Acad::eOk) {
      return false;
    }
  }
  return rvpfAsymArcThrough(view->transToStEl(a, false), view->transToStEl(m, false), view->transToStEl(b, false), arc);
}

// The other entity's curves in station-elevation terms, each given to `with`.
template <class With>
void rvpfAsymOtherCurves(const AcDbEntity* entity, const RvDbProfileView* view, With with) {
  if (const auto* tangent = RvDbProfileEntityTangent::cast(entity)) {
    const AcGePoint2d p = tangent->startStationElevation();
    const AcGePoint2d q = tangent->endStationElevation();
    if (!p.isEqualTo(q)) with(AcGeLineSeg2d(p, q));
  } else if (const auto* circular = RvDbProfileEntityCurveCircular::cast(entity)) {
    AcGeCircArc2d arc;
    if (rvpfAsymArcThrough(circular->startStationElevation(), circular->middlePoint(), circular->endStationElevation(),
                           arc)) {
      with(arc);
    }
  } else if (const auto* parabolic = RvDbProfileEntityCurveParabolic::cast(entity)) {
    with(parabolic->parabola());
  } else if (const auto* asymmetric = RvDbProfileEntityCurveAsymmetric::cast(entity)) {
    with(asymmetric->parabola1());
    with(asymmetric->parabola2());
  } else if (AcDbLine::cast(entity) != nullptr || RvDbLine::cast(entity) != nullptr) {
    const auto* line = static_cast<const AcDbCurve*>(entity);
    AcGePoint3d a;
    AcGePoint3d b;
    if (line->getStartPoint(a) != Acad::eOk || line->getEndPoint(b) != Acad::eOk) return;
    const AcGePoint2d p = view->transToStEl(a, false);
    const AcGePoint2d q = view->transToStEl(b, false);
    if (!p.isEqualTo(q)) with(AcGeLineSeg2d(p, q));
  } else if (AcDbArc::cast(entity) != nullptr || RvDbArc::cast(entity) != nullptr) {
    AcGeCircArc2d arc;
    if (rvpfAsymArcOf(entity, view, arc)) with(arc);
  }
}

}  // namespace

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                                     AcGePoint3dArray& points, Adesk::GsMarker,
                                                                     Adesk::GsMarker) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  if (view.get() == nullptr || entity == nullptr) return Acad::eOk;
  const RvGeParabola first = parabola1();
  const RvGeParabola second = parabola2();
  AcArray<AcGePoint2d> ofFirst;
  AcArray<AcGePoint2d> ofSecond;
  rvpfAsymOtherCurves(entity, view.get(), [&](const auto& other) {
    AcArray<AcGePoint2d> found;
    first.intersectWith(other, found, intType);
    ofFirst.append(found);
    found.removeAll();
    second.intersectWith(other, found, intType);
    ofSecond.append(found);
  });
  for (int i = 0; i < ofFirst.length(); ++i) points.append(view->transToAcad(ofFirst[i], false));
  for (int i = 0; i < ofSecond.length(); ++i) points.append(view->transToAcad(ofSecond[i], false));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                                                     const AcGePlane&, AcGePoint3dArray& points,
                                                                     Adesk::GsMarker thisGsMarker,
                                                                     Adesk::GsMarker otherGsMarker) const {
  // The projection plane changes nothing: the curve lies in the drawing plane.
  return subIntersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus RvDbProfileEntityCurveAsymmetric::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  RvPfOwnerViewReader view(ownerView());
  const RvGeParabola first = parabola1();
  const RvGeParabola second = parabola2();
  extents.addPoint(rvpfAsymToDrawing(view, mStart, true));
  const double t = mStartGrade * mLength1 / (mStartGrade - mShiftGrade);
  if (std::isfinite(t) && rvpfasym::inHalf(t, mLength1)) {
    extents.addPoint(rvpfAsymToDrawing(view, rvpfasym::pointOn(first, t), true));
  }
  extents.addPoint(rvpfAsymToDrawing(view, second.basePoint(), true));
  const double u = mShiftGrade * mLength2 / (mShiftGrade - mEndGrade);
  if (std::isfinite(u) && rvpfasym::inHalf(u, mLength2)) {
    extents.addPoint(rvpfAsymToDrawing(view, rvpfasym::pointOn(second, u), true));
  }
  extents.addPoint(rvpfAsymToDrawing(view, rvpfasym::endOf(second), true));
  return Acad::eOk;
}
