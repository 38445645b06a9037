// The host curve protocol of a pipe network: every query builds the 3D form (get3dPolyline) and asks
// it, converting between the network's parameters (vertex index plus the share of the segment's 3D
// length) and the form's own; offsets as new networks, splits, crossings, projection, transformation
// and explosion.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "RvDb3dPolyline.h"
#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvGiWorldDraw.h"
#include "dbpl.h"
#include "geplane.h"
#include "rvobServices.h"

namespace {
// Parameters and lengths closer than this are equal.
constexpr double kCurveTolerance = 1e-10;
// Samples per piece of the 3D form when looking for the point nearest to a line of sight.
constexpr int kSightSamples = 64;
constexpr int kSightBisections = 200;

// The 3D form with its vertex marks.
struct NetCurveForm {
  RvDb3dPolyline polyline{1.0, 0.0};
  AcDbIntArray marks;
  AcDbIntArray mask;
};

// Asks the network's 3D form at the form's parameter of the network parameter; eInvalidInput off the
// network.
template <class Ask>
Acad::ErrorStatus askAtNetworkParam(const RvDbNet& net, double param, Ask&& ask) {
  NetCurveForm form;
  net.get3dPolyline(form.polyline, &form.marks, &form.mask);
  const double local = net.convertParamToLocal(param, form.polyline, form.marks, form.mask);
  if (local < 0.0) return Acad::eInvalidInput;
  return ask(form.polyline, local);
}

// Asks the network's 3D form for a parameter of its own and answers it as a network parameter.
template <class Ask>
Acad::ErrorStatus networkParamOf(const RvDbNet& net, double& param, Ask&& ask) {
  NetCurveForm form;
  net.get3dPolyline(form.polyline, &form.marks, &form.mask);
  double local = 0.0;
  if (const Acad::ErrorStatus es = ask(form.polyline, local); es != Acad::eOk) return es;
  const double converted = net.convertParamToGlobal(local, form.polyline, form.marks);
  if (converted < 0.0) return Acad::eInvalidInput;
  param = converted;
  return Acad::eOk;
}

// The form's index of the next network vertex after `from`, or its last vertex when there is none.
int nextNetworkVertex(const AcDbIntArray& marks, int from) {
  for (int j = from + 1; j < marks.length(); ++j)
    if (marks[j] == 1) return j;
  return marks.length() - 1;
}

// The distance of the form at its parameter; 0 when the form cannot tell.
double formDistance(const RvDb3dPolyline& form, double param) {
  double dist = 0.0;
  form.getDistAtParam(param, dist);
  return dist;
}

// The part of a vector across the unit direction.
AcGeVector3d acrossSight(const AcGeVector3d& v, const AcGeVector3d& d) { return v - d * v.dotProduct(d); }

// The point of the form nearest to the line through `given` along the unit direction `d`, found per
// piece by samples and then by bisection on the slope of the distance.
double nearestToSight(const RvDb3dPolyline& form, const AcGePoint3d& given, const AcGeVector3d& d,
                      AcGePoint3d& nearest) {
  auto pointAt = [&](double t) {
    AcGePoint3d p;
    form.getPointAtParam(t, p);
    return p;
  };
  auto distance = [&](double t) { return acrossSight(pointAt(t) - given, d).length(); };
  auto slope = [&](double t) {
    AcGeVector3d tangent;
    form.getFirstDeriv(t, tangent);
    return acrossSight(pointAt(t) - given, d).dotProduct(acrossSight(tangent, d));
  };
  double best = std::numeric_limits<double>::max();
  const int pieces = form.numVerts() - 1;
  for (int i = 0; i < pieces; ++i) {
    int bestK = 0;
    double bestDist = distance(i);
    for (int k = 1; k <= kSightSamples; ++k) {
      const double dist = distance(i + static_cast<double>(k) / kSightSamples);
      if (dist < bestDist) {
        bestDist = dist;
        bestK = k;
      }
    }
    double lo = i + std::max(0, bestK - 1) / static_cast<double>(kSightSamples);
    double hi = i + std::min(kSightSamples, bestK + 1) / static_cast<double>(kSightSamples);
    double t = i + static_cast<double>(bestK) / kSightSamples;
    if (slope(lo) < 0.0 && slope(hi) > 0.0) {
      for (int step = 0; step < kSightBisections; ++step) {
        const double mid = 0.5 * (lo + hi);
        if (mid <= lo || mid >= hi) break;
        (slope(mid) < 0.0 ? lo : hi) = mid;
      }
      t = 0.5 * (lo + hi);
    }
    const double dist = distance(t);
    if (dist < best) {
      best = dist;
      nearest = pointAt(t);
    }
  }
  return best;
}

// The point of the ray from `start` along `tangent` (t >= 0) nearest to the line of sight.
double nearestOnRay(const AcGePoint3d& start, const AcGeVector3d& tangent, const AcGePoint3d& given,
                    const AcGeVector3d& d, AcGePoint3d& nearest) {
  const AcGeVector3d w = acrossSight(start - given, d), u = acrossSight(tangent, d);
  const double uu = u.dotProduct(u);
  const double t = uu > 0.0 ? std::max(0.0, -w.dotProduct(u) / uu) : 0.0;
  nearest = start + tangent * t;
  return (w + u * t).length();
}

// Whether all the points lie in one plane, and which: the plane through the first point and the first
// two directions that span one; a line when there are none.
void planeOfPoints(const AcGePoint3dArray& points, AcGePlane& plane, AcDb::Planarity& type) {
  const AcGePoint3d origin = points.isEmpty() ? AcGePoint3d::kOrigin : points[0];
  AcGeVector3d first, normal;
  for (const AcGePoint3d& p : points) {
    const AcGeVector3d v = p - origin;
    if (first.isZeroLength()) {
      first = v;
    } else if (normal.isZeroLength() &&
               first.crossProduct(v).length() > kCurveTolerance * first.length() * v.length()) {
      normal = first.crossProduct(v).normal();
    }
  }
  if (normal.isZeroLength()) {
    type = AcDb::kLinear;
    plane.set(origin, first.isZeroLength() ? AcGeVector3d::kZAxis : first.perpVector());
    return;
  }
  plane.set(origin, normal);
  type = AcDb::kPlanar;
  for (const AcGePoint3d& p : points) {
    if (std::fabs((p - origin).dotProduct(normal)) > kCurveTolerance * std::max(1.0, (p - origin).length())) {
      type = AcDb::kNonPlanar;
      return;
    }
  }
}
}  // namespace

// ---- conversions ----

double RvDbNet::convertParamToGlobal(double param3d, const RvDb3dPolyline& form, const AcDbIntArray& marks) const {
  if (!(param3d >= 0.0) || param3d >= marks.length() || numVerts() == 1) return -1.0;
  const int upTo = static_cast<int>(param3d);
  int b = -1, i = -1;
  for (int j = 0; j <= upTo; ++j) {
    if (marks[j] != 1) continue;
    ++b;
    i = j;
  }
  if (i < 0) return -1.0;
  const int e = nextNetworkVertex(marks, i);
  const double start = formDistance(form, i);
  const double s = formDistance(form, e) - start;
  if (std::fabs(s) < kCurveTolerance) return b;
  return b + (formDistance(form, param3d) - start) / s;
}

double RvDbNet::convertParamToGlobal(double param3d) const {
  RvDb3dPolyline form(1.0, 0.0);
  AcDbIntArray marks;
  get3dPolyline(form, &marks, nullptr);
  return convertParamToGlobal(param3d, form, marks);
}

double RvDbNet::convertParamToLocal(double param, const RvDb3dPolyline& form, const AcDbIntArray& marks,
                                    const AcDbIntArray&) const {
  const int n = numVerts();
  // The parameters of a network end at its last vertex.
  if (!(param >= 0.0) || param > n - 1 || n == 1) return -1.0;
  const int vertexIndex = static_cast<int>(param);
  int b = -1;
  for (int j = 0, seen = -1; j < marks.length(); ++j) {
    if (marks[j] == 1 && ++seen == vertexIndex) {
      b = j;
      break;
    }
  }
  if (b < 0) return -1.0;
  const double fraction = param - vertexIndex;
  if (fraction < kCurveTolerance) return b;
  const int e = nextNetworkVertex(marks, b);
  const double start = formDistance(form, b);
  const double s = formDistance(form, e) - start;
  double local = -1.0;
  if (form.getParamAtDist(start + fraction * s, local) != Acad::eOk) return -1.0;
  return local;
}

double RvDbNet::convertParamToLocal(double param) const {
  NetCurveForm form;
  get3dPolyline(form.polyline, &form.marks, &form.mask);
  return convertParamToLocal(param, form.polyline, form.marks, form.mask);
}

// ---- parameters, points and distances ----

Acad::ErrorStatus RvDbNet::getStartParam(double& param) const {
  assertReadEnabled();
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNet::getEndParam(double& param) const {
  assertReadEnabled();
  // A lone vertex has no parameter range: its conversion fails.
  const Acad::ErrorStatus es =
      networkParamOf(*this, param, [&](const RvDb3dPolyline& form, double& local) { return form.getEndParam(local); });
  return es == Acad::eInvalidInput ? Acad::eDegenerateGeometry : es;
}

Acad::ErrorStatus RvDbNet::getStartPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (numVerts() == 0) return Acad::eDegenerateGeometry;
  return mPolyline.getStartPoint(point);
}

Acad::ErrorStatus RvDbNet::getEndPoint(AcGePoint3d& point) const {
  assertReadEnabled();
  if (numVerts() == 0) return Acad::eDegenerateGeometry;
  return mPolyline.getPointAt(mPolyline.numVerts() - 1, point);
}

Acad::ErrorStatus RvDbNet::getPointAtParam(double param, AcGePoint3d& point) const {
  assertReadEnabled();
  return askAtNetworkParam(
      *this, param, [&](const RvDb3dPolyline& form, double local) { return form.getPointAtParam(local, point); });
}

Acad::ErrorStatus RvDbNet::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  assertReadEnabled();
  return networkParamOf(*this, param,
                        [&](const RvDb3dPolyline& form, double& local) { return form.getParamAtPoint(point, local); });
}

Acad::ErrorStatus RvDbNet::getDistAtParam(double param, double& dist) const {
  assertReadEnabled();
  return askAtNetworkParam(*this, param,
                           [&](const RvDb3dPolyline& form, double local) { return form.getDistAtParam(local, dist); });
}

Acad::ErrorStatus RvDbNet::getParamAtDist(double dist, double& param) const {
  assertReadEnabled();
  return networkParamOf(*this, param,
                        [&](const RvDb3dPolyline& form, double& local) { return form.getParamAtDist(dist, local); });
}

Acad::ErrorStatus RvDbNet::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  assertReadEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  return form.getDistAtPoint(point, dist);
}

Acad::ErrorStatus RvDbNet::getPointAtDist(double dist, AcGePoint3d& point) const {
  assertReadEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  return form.getPointAtDist(dist, point);
}

Acad::ErrorStatus RvDbNet::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  return askAtNetworkParam(
      *this, param, [&](const RvDb3dPolyline& form, double local) { return form.getFirstDeriv(local, firstDeriv); });
}

Acad::ErrorStatus RvDbNet::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  assertReadEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  double local = 0.0;
  if (const Acad::ErrorStatus es = form.getParamAtPoint(point, local); es != Acad::eOk) return es;
  return form.getFirstDeriv(local, firstDeriv);
}

Acad::ErrorStatus RvDbNet::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                             Adesk::Boolean extend) const {
  assertReadEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  return form.getClosestPointTo(givenPoint, pointOnCurve, extend);
}

Acad::ErrorStatus RvDbNet::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                             AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  assertReadEnabled();
  if (direction.isZeroLength()) return Acad::eInvalidInput;
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  if (form.numVerts() < 2) return Acad::eDegenerateGeometry;
  const AcGeVector3d d = direction.normal();
  AcGePoint3d nearest;
  double best = nearestToSight(form, givenPoint, d, nearest);
  if (extend) {
    // The ends continue along their tangents.
    double end = 0.0;
    form.getEndParam(end);
    for (const auto& [param, sense] : {std::pair{0.0, -1.0}, std::pair{end, 1.0}}) {
      AcGePoint3d at, onRay;
      AcGeVector3d tangent;
      form.getPointAtParam(param, at);
      form.getFirstDeriv(param, tangent);
      const double dist = nearestOnRay(at, tangent * sense, givenPoint, d, onRay);
      if (dist < best) {
        best = dist;
        nearest = onRay;
      }
    }
  }
  pointOnCurve = nearest;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNet::getPlane(AcGePlane& plane, AcDb::Planarity& type) const {
  assertReadEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  AcGePoint3dArray points;
  if (const Acad::ErrorStatus es = form.getSamplePoints(points); es != Acad::eOk) return es;
  if (points.isEmpty()) return Acad::eDegenerateGeometry;
  planeOfPoints(points, plane, type);
  return Acad::eOk;
}

// ---- new curves ----

Acad::ErrorStatus RvDbNet::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  if (std::fabs(offsetDist) < kCurveTolerance) return Acad::eOk;
  std::unique_ptr<AcDbEntity> made(rvobGetOffsetPoly(&mPolyline, offsetDist));
  const AcDbPolyline* offset = AcDbPolyline::cast(made.get());
  if (offset == nullptr || offset->numVerts() != mPolyline.numVerts()) return Acad::eInvalidInput;
  auto net = std::make_unique<RvDbNet>();
  if (const Acad::ErrorStatus es = net->copyFrom(this); es != Acad::eOk) return es;
  for (unsigned i = 0; i < offset->numVerts(); ++i) {
    AcGePoint2d p;
    offset->getPointAt(i, p);
    net->setPointAt(static_cast<int>(i), p);
  }
  offsetCurves.append(net.release());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbNet::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d&, double offsetDist,
                                                           AcDbVoidPtrArray& offsetCurves) const {
  return getOffsetCurves(offsetDist, offsetCurves);
}

Acad::ErrorStatus RvDbNet::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  NetCurveForm form;
  get3dPolyline(form.polyline, &form.marks, &form.mask);
  AcGeDoubleArray local;
  for (double param : params) {
    const double converted = convertParamToLocal(param, form.polyline, form.marks, form.mask);
    if (converted < 0.0) return Acad::eInvalidInput;
    local.append(converted);
  }
  return form.polyline.getSplitCurves(local, curveSegments);
}

Acad::ErrorStatus RvDbNet::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  return form.getSplitCurves(points, curveSegments);
}

Acad::ErrorStatus RvDbNet::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                             AcDbCurve*& projCrv) const {
  assertReadEnabled();
  AcDbPolyline plan;
  getPolyline(plan);
  return plan.getProjectedCurve(plane, projDir, projCrv);
}

// ---- crossings, transformation, explosion ----

namespace rvntcurve {
// What the plan polyline of a network's 3D form crosses for the entity: the plan polyline of a kernel 3D
// polyline, of another network's 3D form (built into `form`), or the entity itself.
const AcDbEntity* planCurveOf(const AcDbEntity* entity, RvDb3dPolyline& form) {
  if (const auto* kernel = RvDb3dPolyline::cast(entity); kernel != nullptr && kernel->polyline() != nullptr)
    return kernel->polyline();
  if (const auto* network = RvDbNet::cast(entity); network != nullptr) {
    network->get3dPolyline(form);
    if (form.polyline() != nullptr) return form.polyline();
  }
  return entity;
}
}  // namespace rvntcurve

using rvntcurve::planCurveOf;

Acad::ErrorStatus RvDbNet::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, AcGePoint3dArray& points,
                                            Adesk::GsMarker, Adesk::GsMarker) const {
  assertReadEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  RvDb3dPolyline otherForm(1.0, 0.0);
  const AcDbEntity* other = planCurveOf(pEnt, otherForm);
  return form.polyline()->intersectWith(other, intType, points);
}

Acad::ErrorStatus RvDbNet::subIntersectWith(const AcDbEntity* pEnt, AcDb::Intersect intType, const AcGePlane& projPlane,
                                            AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const {
  assertReadEnabled();
  RvDb3dPolyline form(1.0, 0.0);
  get3dPolyline(form);
  RvDb3dPolyline otherForm(1.0, 0.0);
  const AcDbEntity* other = planCurveOf(pEnt, otherForm);
  return form.polyline()->intersectWith(other, intType, projPlane, points);
}

Acad::ErrorStatus RvDbNet::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // A blocked network stays where it is; its structures and elevations never move with the plan.
  if (mBlocked) return Acad::eOnLockedLayer;
  return mPolyline.transformBy(xform);
}

Acad::ErrorStatus RvDbNet::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  // A copy draws, so that drawing changes nothing of this network.
  std::unique_ptr<RvDbNet> copy(RvDbNet::cast(clone()));
  if (copy == nullptr) return Acad::eOutOfMemory;
  RvGiWorldDraw capture(const_cast<RvDbNet*>(this));
  copy->draw2d(&capture);
  capture.entityArray(entitySet);
  return Acad::eOk;
}

// ---- segment and casing under a point ----

int RvDbNet::segmentIndex(const AcGePoint3d& point) const {
  assertReadEnabled();
  const int n = numVerts();
  if (n < 2) return -1;
  double param = 0.0;
  if (getParamAtPoint(point, param) != Acad::eOk) {
    AcGePoint3d closest;
    if (getClosestPointTo(point, closest) != Acad::eOk) return -1;
    closest.z = 0.0;
    if (getParamAtPoint(closest, param) != Acad::eOk) return -1;
  }
  return std::min(static_cast<int>(param), n - 2);
}

RvDbCase* RvDbNet::findCase(const AcGePoint3d& point) const {
  assertReadEnabled();
  const int n = numVerts();
  AcGePoint3d closest;
  double param = 0.0;
  if (n < 2 || getClosestPointTo(point, closest) != Acad::eOk || getParamAtPoint(closest, param) != Acad::eOk)
    return nullptr;
  const RvDbSegmentInfo* record = segmentInfo(std::clamp(static_cast<int>(param), 0, n - 2));
  for (int i = 0; i < record->numberCases(); ++i) {
    RvDbCase* casing = record->getCase(i);
    if (casing != nullptr && casing->isInside(point)) return casing;
  }
  return nullptr;
}
