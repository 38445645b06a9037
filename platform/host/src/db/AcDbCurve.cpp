#include <algorithm>
#include <cmath>

#include "DbCurvePath.h"
#include "DbSmoothCurve.h"
#include "dbcurve.h"
#include "dbents.h"
#include "geplane.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbCurve, AcDbEntity)

AcDbCurve::AcDbCurve() = default;
AcDbCurve::~AcDbCurve() = default;

// Smooth curves answer from their own description.
#define RV_SMOOTH(...)                     \
  {                                        \
    assertReadEnabled();                   \
    RvDbSmoothCurve smooth;                \
    if (getSmooth(smooth)) { __VA_ARGS__ } \
  }

#define RV_PATH_OR_NA  \
  assertReadEnabled(); \
  RvDbCurvePath path;  \
  if (!getPath(path) || path.empty()) return Acad::eNotApplicable;

Adesk::Boolean AcDbCurve::isClosed() const {
  RvDbCurvePath path;
  if (!getPath(path) || path.empty()) return false;
  return path.closed || path.pieces.front().p0.isEqualTo(path.pieces.back().p1);
}

Adesk::Boolean AcDbCurve::isPeriodic() const { return false; }

Acad::ErrorStatus AcDbCurve::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  RV_PATH_OR_NA
  // The plane of the first arc, else of the first two independent pieces.
  for (const auto& pc : path.pieces)
    if (pc.arc) {
      plane.set(pc.center, pc.xAxis.crossProduct(pc.yAxis));
      type = AcDb::kPlanar;
      return Acad::eOk;
    }
  AcGePoint3d o = path.pieces.front().p0;
  AcGeVector3d first = path.pieces.front().p1 - o;
  for (const auto& pc : path.pieces) {
    AcGeVector3d n = first.crossProduct(pc.p1 - o);
    if (n.length() > 1e-12 * std::max(1.0, first.length())) {
      plane.set(o, n);
      type = AcDb::kPlanar;
      return Acad::eOk;
    }
  }
  type = AcDb::kLinear;
  plane.set(o, first.isZeroLength() ? AcGeVector3d::kZAxis : first.perpVector());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getStartParam(double& param) const {
  RV_SMOOTH(param = smooth.startParam(); return Acad::eOk;)
  RV_PATH_OR_NA
  param = path.startParam();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCurve::getEndParam(double& param) const {
  RV_SMOOTH(param = smooth.endParam(); return Acad::eOk;)
  RV_PATH_OR_NA
  param = path.endParam();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
  RV_SMOOTH(point = smooth.point(smooth.startParam()); return Acad::eOk;)
  RV_PATH_OR_NA
  point = path.pieces.front().p0;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
  RV_SMOOTH(point = smooth.point(smooth.endParam()); return Acad::eOk;)
  RV_PATH_OR_NA
  point = path.pieces.back().p1;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCurve::getPointAtParam(double param, AcGePoint3d& point) const {
  RV_SMOOTH(if (!smooth.contains(param)) return Acad::eInvalidInput; point = smooth.point(param); return Acad::eOk;)
  RV_PATH_OR_NA
  return path.pointAt(param, point);
}
Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  RV_SMOOTH(const double t = smooth.closestParam(point);
            if (smooth.point(t).distanceTo(point) > rvdbOnCurveTol(point)) return Acad::eInvalidInput; param = t;
            return Acad::eOk;)
  RV_PATH_OR_NA
  AcGePoint3d nearest;
  double t = path.closestParam(point, false, nearest);
  if (nearest.distanceTo(point) > rvdbOnCurveTol(point)) return Acad::eInvalidInput;
  param = t;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCurve::getDistAtParam(double param, double& dist) const {
  RV_SMOOTH(if (!smooth.contains(param)) return Acad::eInvalidInput; dist = smooth.length(smooth.startParam(), param);
            return Acad::eOk;)
  RV_PATH_OR_NA
  return path.distAt(param, dist);
}
Acad::ErrorStatus AcDbCurve::getParamAtDist(double dist, double& param) const {
  RV_SMOOTH(if (dist < 0.0 || dist > smooth.length(smooth.startParam(), smooth.endParam()) +
                                         rvdbOnCurveTol(AcGePoint3d::kOrigin)) return Acad::eInvalidInput;
            param = smooth.paramAtLength(dist); return Acad::eOk;)
  RV_PATH_OR_NA
  return path.paramAtDist(dist, param);
}
Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double t;
  Acad::ErrorStatus es = getParamAtPoint(point, t);
  return es == Acad::eOk ? getDistAtParam(t, dist) : es;
}
Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
  double t;
  Acad::ErrorStatus es = getParamAtDist(dist, t);
  return es == Acad::eOk ? getPointAtParam(t, point) : es;
}
Acad::ErrorStatus AcDbCurve::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  RV_SMOOTH(if (!smooth.contains(param)) return Acad::eInvalidInput; firstDeriv = smooth.deriv(param);
            return Acad::eOk;)
  RV_PATH_OR_NA
  return path.derivAt(param, firstDeriv);
}
Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  double t;
  Acad::ErrorStatus es = getParamAtPoint(point, t);
  return es == Acad::eOk ? getFirstDeriv(t, firstDeriv) : es;
}
Acad::ErrorStatus AcDbCurve::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  RV_SMOOTH(if (!smooth.contains(param)) return Acad::eInvalidInput; secDeriv = smooth.secondDeriv(param);
            return Acad::eOk;)
  RV_PATH_OR_NA
  return path.deriv2At(param, secDeriv);
}
Acad::ErrorStatus AcDbCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  double t;
  Acad::ErrorStatus es = getParamAtPoint(point, t);
  return es == Acad::eOk ? getSecondDeriv(t, secDeriv) : es;
}
Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                               Adesk::Boolean extend) const {
  RV_SMOOTH(pointOnCurve = smooth.point(smooth.closestParam(givenPoint)); return Acad::eOk;)
  RV_PATH_OR_NA
  path.closestParam(givenPoint, extend, pointOnCurve);
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                               AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  // Seen along the direction: the nearest point of the curve projected onto the plane normal to it.
  RV_PATH_OR_NA
  if (direction.isZeroLength()) return Acad::eInvalidInput;
  const AcGeVector3d d = direction.normal();
  // Distance across the direction: the distance of the two points seen along it.
  auto across = [&](const RvDbCurvePath::Piece& pc, double u) {
    AcGeVector3d v = pc.pointAt(u) - givenPoint;
    return (v - d * v.dotProduct(d)).length();
  };
  double best = -1;
  for (const auto& pc : path.pieces) {
    // Samples find the neighbourhood of the nearest point (a line's distance has one minimum, an arc's
    // at most one between neighbouring samples).
    constexpr int kSamples = 64;
    int bestK = 0;
    double bestK_dist = across(pc, 0.0);
    for (int k = 1; k <= kSamples; ++k) {
      double dist = across(pc, double(k) / kSamples);
      if (dist < bestK_dist) {
        bestK_dist = dist;
        bestK = k;
      }
    }
    // Then the nearest point is where the slope of the distance changes sign: bisection on the slope
    // (half the derivative of the squared distance across the direction) is exact to the last bits.
    auto slope = [&](double u) {
      AcGeVector3d v = pc.pointAt(u) - givenPoint, t = pc.derivAt(u);
      return (v - d * v.dotProduct(d)).dotProduct(t - d * t.dotProduct(d));
    };
    double lo = std::max(0.0, double(bestK - 1) / kSamples), hi = std::min(1.0, double(bestK + 1) / kSamples);
    double u = double(bestK) / kSamples;
    if (slope(lo) < 0.0 && slope(hi) > 0.0) {
      for (int i = 0; i < 200; ++i) {
        double mid = (lo + hi) / 2.0;
        if (mid <= lo || mid >= hi) break;
        (slope(mid) < 0.0 ? lo : hi) = mid;
      }
      u = (lo + hi) / 2.0;
    }
    double dist = across(pc, u);
    if (best < 0 || dist < best) {
      best = dist;
      pointOnCurve = pc.pointAt(u);
    }
  }
  return Acad::eOk;
}
Acad::ErrorStatus AcDbCurve::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCrv) const {
  return getProjectedCurve(plane, plane.normal(), projCrv);
}
// eInvalidInput for a direction along the plane; eNotApplicable when the projection is not a curve of
// this kind (an arc seen at an angle).
Acad::ErrorStatus AcDbCurve::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                               AcDbCurve*& projCrv) const {
  assertReadEnabled();
  projCrv = nullptr;
  if (projDir.isZeroLength() || std::abs(projDir.normal().dotProduct(plane.normal())) < 1e-12)
    return Acad::eInvalidInput;
  projCrv = projected(plane, projDir);
  return projCrv ? Acad::eOk : Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbCurve::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& curves) const {
  assertReadEnabled();
  return offsetCurves(offsetDist, curves);
}

Acad::ErrorStatus AcDbCurve::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                             AcDbVoidPtrArray& curves) const {
  return getOffsetCurves(offsetDist, curves);
}

// Pieces between consecutive parameters, the parameters sorted and taken within the curve; the ends
// of the curve are added. A closed curve split at inner parameters gives its pieces in order.
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  RV_PATH_OR_NA
  double t0 = path.startParam(), t1 = path.endParam();
  std::vector<double> cuts{t0};
  std::vector<double> sorted;
  for (int i = 0; i < params.length(); ++i) sorted.push_back(params[i]);
  std::sort(sorted.begin(), sorted.end());
  double tol = 1e-10 * std::max(1.0, std::abs(t1 - t0));
  for (double t : sorted) {
    if (t < t0 - tol || t > t1 + tol) return Acad::eInvalidInput;
    if (t - cuts.back() > tol) cuts.push_back(t);
  }
  if (t1 - cuts.back() > tol) cuts.push_back(t1);
  else cuts.back() = t1;
  std::vector<AcDbCurve*> made;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    AcDbCurve* piece = subCurve(cuts[i], cuts[i + 1]);
    if (!piece) {
      for (AcDbCurve* c : made) delete c;
      return Acad::eNotApplicable;
    }
    made.push_back(piece);
  }
  for (AcDbCurve* c : made) curveSegments.append(c);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  AcGeDoubleArray params;
  for (int i = 0; i < points.length(); ++i) {
    double t;
    Acad::ErrorStatus es = getParamAtPoint(points[i], t);
    if (es != Acad::eOk) return es;
    params.append(t);
  }
  return getSplitCurves(params, curveSegments);
}

Acad::ErrorStatus AcDbCurve::extend(double) { return Acad::eNotApplicable; }
Acad::ErrorStatus AcDbCurve::extend(Adesk::Boolean, const AcGePoint3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::getSpline(AcDbSpline*& spline) const {
  spline = nullptr;
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbCurve::getArea(double& area) const {
  RV_PATH_OR_NA
  area = 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::reverseCurve() { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::getAcGeCurve(AcGeCurve3d*& pGeCurve, const AcGeTol&) const {
  pGeCurve = nullptr;
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::subGetGeomExtents(AcDbExtents& extents) const {
  RV_PATH_OR_NA
  extents = AcDbExtents();
  path.extents(extents);
  return Acad::eOk;
}

// Curves made of lines and arcs meet each other here; other entities answer eNotApplicable.
Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                              Adesk::GsMarker, Adesk::GsMarker) const {
  return intersect(pEnt, intType, true, points);
}

Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane&,
                                              AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {
  return intersect(pEnt, intType, false, points);
}

namespace {
// A ray or an xline as a path: the piece from its base point one unit along it, which meets other curves
// when extended, and the side of the base point that the ray keeps.
struct UnboundedLinePath {
  bool unbounded = false;
  bool bothWays = false;
  AcGePoint3d base;
  AcGeVector3d dir;

  bool take(const AcDbCurve* curve, RvDbCurvePath& path) {
    const AcDbRay* ray = AcDbRay::cast(curve);
    if (!ray) return false;
    unbounded = true;
    bothWays = AcDbXline::cast(curve) != nullptr;
    base = ray->basePoint();
    dir = ray->unitDir();
    path.addLine(base, base + dir, 0.0, 1.0);
    return true;
  }
  // Whether a crossing of the extended piece lies on the ray (within the host's point tolerance).
  bool holds(const AcGePoint3d& p) const {
    if (!unbounded || bothWays) return true;
    const AcGeVector3d planDir(dir.x, dir.y, 0.0), offset(p.x - base.x, p.y - base.y, 0.0);
    return offset.dotProduct(planDir) >= -AcGeContext::gTol.equalPoint();
  }
};
}  // namespace

Acad::ErrorStatus AcDbCurve::intersect(const AcDbEntity* pEnt, AcDb::Intersect intType, bool sameZ,
                                       AcGePoint3dArray& points) const {
  if (!pEnt) return Acad::eNullEntityPointer;
  const AcDbCurve* other = AcDbCurve::cast(pEnt);
  RvDbCurvePath a, b;
  UnboundedLinePath lineA, lineB;
  if (!(getPath(a) || lineA.take(this, a)) || a.empty()) return Acad::eNotApplicable;
  bool extThis = intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth || lineA.unbounded;
  // A vertical ray or construction line is a single point seen from above: it meets the curve where the
  // curve passes above or below its base point (a ray only on its own side).
  const AcDbRay* ray = AcDbRay::cast(pEnt);
  if (ray != nullptr && std::hypot(ray->unitDir().x, ray->unitDir().y) <= 1e-12) {
    if (!sameZ) return Acad::eNotApplicable;
    const AcGeVector3d dir = ray->unitDir();
    const AcGePoint3d base = ray->basePoint();
    const bool bothWays = AcDbXline::cast(pEnt) != nullptr;
    for (const AcGePoint3d& p : rvdbPointsAbove(a, extThis, base.x, base.y)) {
      if (bothWays || (p.z - base.z) * dir.z >= -rvdbOnCurveTol(p)) points.append(p);
    }
    return Acad::eOk;
  }
  // So is a vertical line: it meets the curve where the curve passes through its height range (at any
  // height when the line is extended).
  if (const AcDbLine* line = AcDbLine::cast(pEnt); line != nullptr && sameZ) {
    const AcGePoint3d s = line->startPoint(), e = line->endPoint();
    if (std::hypot(e.x - s.x, e.y - s.y) <= 1e-12 && std::abs(e.z - s.z) > 1e-12) {
      const bool extendLine = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth;
      const double low = std::min(s.z, e.z), high = std::max(s.z, e.z);
      for (const AcGePoint3d& p : rvdbPointsAbove(a, extThis, s.x, s.y)) {
        const double tol = rvdbOnCurveTol(p);
        if (extendLine || (p.z >= low - tol && p.z <= high + tol)) points.append(p);
      }
      return Acad::eOk;
    }
  }
  // Any other ray or construction line is its line, unbounded, kept to its own side for a ray.
  if (!other || !(other->getPath(b) || lineB.take(other, b)) || b.empty()) return Acad::eNotApplicable;
  bool extArg = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth || lineB.unbounded;
  for (const AcGePoint3d& p : rvdbIntersect(a, extThis, b, extArg, sameZ))
    if (lineA.holds(p) && lineB.holds(p)) points.append(p);
  return Acad::eOk;
}

namespace {
// Appends a point unless it repeats the last one (closed chains meet their start again).
void appendDistinct(AcGePoint3dArray& pts, const AcGePoint3d& p) {
  if (pts.length() > 0 && pts[pts.length() - 1].isEqualTo(p)) return;
  pts.append(p);
}

bool isFullCircle(const RvDbCurvePath::Piece& pc) {
  return pc.arc && std::abs(std::abs(pc.sweep) - 2 * 3.14159265358979323846) < 1e-12;
}

// Feet of the perpendiculars from p on a piece: the projection on a line piece, and on an arc the
// two points where the radius through p's projection meets it, each only inside the piece.
void perpendicularFeet(const RvDbCurvePath::Piece& pc, const AcGePoint3d& p, AcGePoint3dArray& out) {
  if (!pc.arc) {
    double u = pc.closestU(p, true);
    if (u >= -1e-12 && u <= 1 + 1e-12) out.append(pc.pointAt(std::clamp(u, 0.0, 1.0)));
    return;
  }
  AcGeVector3d d = p - pc.center;
  double x = d.dotProduct(pc.xAxis), y = d.dotProduct(pc.yAxis);
  if (std::hypot(x, y) < 1e-12) return;
  for (double a : {std::atan2(y, x), std::atan2(y, x) + 3.14159265358979323846}) {
    // The angle's place along the sweep, u in [0, 1] when inside.
    double rel = (a - pc.a0) / pc.sweep;
    double turn = 2 * 3.14159265358979323846 / std::abs(pc.sweep);
    rel -= std::floor(rel / turn) * turn;
    if (rel <= 1 + 1e-12) out.append(pc.pointAt(std::min(rel, 1.0)));
  }
}
}  // namespace

Acad::ErrorStatus AcDbCurve::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                               const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                               AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  // A curve that answers the curve protocol itself offers no snap points here, as entities do by default.
  RvDbCurvePath path;
  if (getPath(path)) rvdbPathOsnaps(path, mode, pickPoint, lastPoint, snaps);
  return Acad::eOk;
}

void rvdbMarkedOsnaps(const RvDbCurvePath& path, Adesk::GsMarker marker, AcDb::OsnapMode mode,
                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint, AcGePoint3dArray& snaps) {
  if (marker < 1 || static_cast<size_t>(marker) > path.pieces.size()) {
    rvdbPathOsnaps(path, mode, pickPoint, lastPoint, snaps);
    return;
  }
  RvDbCurvePath segment;
  segment.pieces.assign(1, path.pieces[static_cast<size_t>(marker - 1)]);
  rvdbPathOsnaps(segment, mode, pickPoint, lastPoint, snaps);
}

void rvdbPathOsnaps(const RvDbCurvePath& path, AcDb::OsnapMode mode, const AcGePoint3d& pickPoint,
                    const AcGePoint3d& lastPoint, AcGePoint3dArray& snaps) {
  if (path.empty()) return;
  switch (mode) {
    case AcDb::kOsModeEnd:
      for (const auto& pc : path.pieces) {
        if (isFullCircle(pc)) continue;
        appendDistinct(snaps, pc.pointAt(0));
        if (&pc == &path.pieces.back() && !path.closed) appendDistinct(snaps, pc.pointAt(1));
      }
      break;
    case AcDb::kOsModeMid:
      for (const auto& pc : path.pieces)
        if (!isFullCircle(pc) && pc.length() > 0) snaps.append(pc.pointAt(0.5));
      break;
    case AcDb::kOsModeCen:
      for (const auto& pc : path.pieces)
        if (pc.arc) appendDistinct(snaps, pc.center);
      break;
    case AcDb::kOsModeNear: {
      AcGePoint3d nearest;
      path.closestParam(pickPoint, false, nearest);
      snaps.append(nearest);
      break;
    }
    case AcDb::kOsModePerp:
      for (const auto& pc : path.pieces) perpendicularFeet(pc, lastPoint, snaps);
      break;
    default: break;
  }
}
