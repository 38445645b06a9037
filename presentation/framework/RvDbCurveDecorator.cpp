#include "RvDbCurveDecorator.h"

#include <cmath>

#include "RvDb3dPolyline.h"
#include "RvDbArc.h"
#include "RvDbLine.h"
#include "dbents.h"
#include "dbpl.h"
#include "gearc2d.h"
#include "gearc3d.h"
#include "gecomp3d.h"
#include "gecurv3d.h"
#include "geintrvl.h"
#include "geplane.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntityTangent.h"
#include "rvbsServices.h"
#include "rvutArcs.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbCurveDecorator, rvstClass(u"AcDbCurve", u"RVDBCURVEDECORATOR",
                                                  u"\"RvPresentation|Product Desc: Декоратор для AcDbCurve\"", 1))

namespace rvcurvedecorator {
constexpr double kNoValue = RvDbCurveDecorator::kNoValue;
constexpr double kPlanWidth = -1.0;
const AcGePoint3d kNoPoint3d(kNoValue, kNoValue, kNoValue);
const AcGePoint2d kNoPoint2d(kNoValue, kNoValue);

bool equalWithin(double a, double b) { return isEqual(a, b, AcGeContext::gTol); }

// A parameter equal to the end within tolerance is the end exactly.
double snapToEnd(double param) { return equalWithin(param, 1.0) ? 1.0 : param; }

// The plan arc of an arc-kind curve: its circular plan element and the arc length over its interval.
struct PlanArc {
  explicit PlanArc(const AcDbCurve* curve) : element(curve) {
    const AcGeCircArc2d arc = element.curve();
    AcGeInterval range;
    arc.getInterval(range);
    length = arc.length(range.lowerBound(), range.upperBound(), AcGeContext::gTol.equalPoint());
  }
  RvRsPlanEntityCurve element;
  double length = 0.0;
};

// The plan segment of a line-kind curve, from the XY of its start to the XY of its end.
struct PlanSegment {
  explicit PlanSegment(const AcDbCurve* curve) {
    const RvRsPlanEntityTangent element(curve);
    start = element.startPoint();
    end = element.endPoint();
  }
  AcGePoint2d pointAt(double t) const { return start + (end - start) * t; }
  double length() const { return start.distanceTo(end); }
  double paramOf(const AcGePoint2d& point) const {
    const AcGeVector2d along = end - start;
    const double squared = along.dotProduct(along);
    return squared > 0.0 ? (point - start).dotProduct(along) / squared : 0.0;
  }
  AcGePoint2d start, end;
};

double endDistance(const AcDbCurve* curve) {
  double endParam = 0.0, distance = kNoValue;
  if (curve->getEndParam(endParam) != Acad::eOk) return kNoValue;
  if (curve->getDistAtParam(endParam, distance) != Acad::eOk) return kNoValue;
  return distance;
}

// Runs the geometry of a temporary plan polyline.
Acad::ErrorStatus polylineGeCurve(AcDbPolyline& polyline, AcGeCurve3d*& curve, const AcGeTol& tol) {
  return polyline.getAcGeCurve(curve, tol);
}

std::unique_ptr<AcDbCurve> hostShapeOf(const AcDbCurve* curve) {
  if (const RvDbLine* line = RvDbLine::cast(curve)) return line->hostCurve();
  if (const RvDbArc* arc = RvDbArc::cast(curve)) return arc->hostCurve();
  return nullptr;
}

AcGePoint3d onPlan(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// The arc through three plan points as geometry at elevation 0.
AcGeCurve3d* planArcGeometry(const AcGePoint2d& start, const AcGePoint2d& middle, const AcGePoint2d& end) {
  return new AcGeCircArc3d(onPlan(start), onPlan(middle), onPlan(end));
}

int walkedVertexCount(const AcDb3dPolyline* polyline) {
  int count = 0;
  AcDbObjectIterator* it = polyline->vertexIterator();
  if (it == nullptr) return 0;
  for (it->start(); !it->done(); it->step()) ++count;
  delete it;
  return count;
}
}  // namespace rvcurvedecorator

RvDbCurveDecorator::RvDbCurveDecorator(AcDbCurve* curve) { bind(curve); }

RvDbCurveDecorator::RvDbCurveDecorator(const RvDbCurveDecorator& other) : AcDbCurve() { bind(other.mCurve); }

RvDbCurveDecorator& RvDbCurveDecorator::operator=(AcDbCurve* curve) {
  bind(curve);
  return *this;
}

RvDbCurveDecorator::~RvDbCurveDecorator() = default;

void RvDbCurveDecorator::bind(AcDbCurve* curve) {
  mPlan.reset();
  mShape.reset();
  mCurve = curve;
  if (mCurve == nullptr) return;
  mShape = rvcurvedecorator::hostShapeOf(mCurve);
  AcDbCurve* projected = nullptr;
  if (mCurve->getProjectedCurve(AcGePlane::kXYPlane, AcGeVector3d::kZAxis, projected) == Acad::eOk) {
    mPlan.reset(projected);
    return;
  }
  delete projected;
  projected = nullptr;
  if (mShape && mShape->getProjectedCurve(AcGePlane::kXYPlane, AcGeVector3d::kZAxis, projected) == Acad::eOk) {
    mPlan.reset(projected);
    return;
  }
  delete projected;
  // A kernel 3D polyline keeps its plan polyline at elevation 0: that is its projection.
  if (const RvDb3dPolyline* polyline = RvDb3dPolyline::cast(mCurve))
    mPlan.reset(AcDbCurve::cast(polyline->polyline()->clone()));
}

bool RvDbCurveDecorator::pointAbove(const AcGePoint2d& plan, AcGePoint3d& found) const {
  if (mCurve == nullptr) return false;
  const AcDbCurve* searched = mShape ? mShape.get() : mCurve;
  if (searched->getClosestPointTo(rvcurvedecorator::onPlan(plan), AcGeVector3d::kZAxis, found, false) == Acad::eOk)
    return true;
  const RvDb3dPolyline* polyline = RvDb3dPolyline::cast(mCurve);
  if (polyline == nullptr || !mPlan) return false;
  AcGePoint3d foot;
  if (mPlan->getClosestPointTo(rvcurvedecorator::onPlan(plan), AcGeVector3d::kZAxis, foot, false) != Acad::eOk)
    return false;
  found.set(foot.x, foot.y, polyline->elevationAtPoint(foot));
  return true;
}

bool RvDbCurveDecorator::isLineKind(const AcDbCurve* curve) {
  return curve && (curve->isKindOf(AcDbLine::desc()) || curve->isKindOf(RvDbLine::desc()));
}

bool RvDbCurveDecorator::isArcKind(const AcDbCurve* curve) {
  return curve && (curve->isKindOf(AcDbArc::desc()) || curve->isKindOf(RvDbArc::desc()));
}

RvDbCurveDecorator::Kind RvDbCurveDecorator::kind() const {
  if (mCurve == nullptr) return Kind::kNone;
  if (isLineKind(mCurve)) return Kind::kLine;
  if (isArcKind(mCurve)) return Kind::kArc;
  return Kind::kOther;
}

int RvDbCurveDecorator::segmentCountOf(const AcDbCurve* curve) {
  if (curve == nullptr) return -1;
  if (isLineKind(curve) || isArcKind(curve)) return 1;
  int vertices = -1;
  if (const AcDbPolyline* polyline = AcDbPolyline::cast(curve)) vertices = static_cast<int>(polyline->numVerts());
  else if (const RvDb3dPolyline* kernel = RvDb3dPolyline::cast(curve)) vertices = kernel->numVerts();
  else if (const AcDb3dPolyline* polyline3d = AcDb3dPolyline::cast(curve)) {
    if (polyline3d->polyType() != AcDb::k3dSimplePoly) return -1;
    vertices = rvcurvedecorator::walkedVertexCount(polyline3d);
  }
  if (vertices < 0) return -1;
  return curve->isClosed() ? vertices : (vertices > 0 ? vertices - 1 : 0);
}

double RvDbCurveDecorator::curveParam(double param) const {
  double start = 0.0, end = 0.0;
  switch (kind()) {
    case Kind::kNone: return rvcurvedecorator::kNoValue;
    case Kind::kLine: mCurve->getEndParam(end); return end * param;
    case Kind::kArc:
      mCurve->getStartParam(start);
      mCurve->getEndParam(end);
      return start + std::abs(end - start) * param;
    case Kind::kOther: break;
  }
  return param;
}

Acad::ErrorStatus RvDbCurveDecorator::getStartParam(double& param) const {
  const Kind k = kind();
  if (k == Kind::kNone) return Acad::eNotApplicable;
  if (k == Kind::kOther) return mCurve->getStartParam(param);
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurveDecorator::getEndParam(double& param) const {
  const Kind k = kind();
  if (k == Kind::kNone) return Acad::eNotApplicable;
  if (k == Kind::kOther) return mCurve->getEndParam(param);
  param = 1.0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurveDecorator::getPointAtParam(double param, AcGePoint3d& point) const {
  const Kind k = kind();
  if (k == Kind::kNone) return Acad::eNotApplicable;
  if (k == Kind::kOther) return mCurve->getPointAtParam(param, point);
  const double t = rvcurvedecorator::snapToEnd(param);
  AcGePoint2d plan;
  if (k == Kind::kLine) plan = rvcurvedecorator::PlanSegment(mCurve).pointAt(t);
  else {
    const rvcurvedecorator::PlanArc arc(mCurve);
    plan = arc.element.pointLocation(arc.length * t, 0.0);
  }
  AcGePoint3d above;
  point.set(plan.x, plan.y, pointAbove(plan, above) ? above.z : rvcurvedecorator::kNoValue);
  return Acad::eOk;
}

// An arc-kind point that does not project onto the arc has no parameter: eInvalidInput and -1e20.
Acad::ErrorStatus RvDbCurveDecorator::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  const Kind k = kind();
  if (k == Kind::kNone) return Acad::eNotApplicable;
  if (k == Kind::kOther) return mCurve->getParamAtPoint(point, param);
  const AcGePoint2d plan(point.x, point.y);
  if (k == Kind::kLine) {
    param = rvcurvedecorator::PlanSegment(mCurve).paramOf(plan);
    return Acad::eOk;
  }
  const rvcurvedecorator::PlanArc arc(mCurve);
  double station = rvcurvedecorator::kNoValue, offset = rvcurvedecorator::kNoValue;
  arc.element.stationOffset(plan, station, offset);
  if (station == rvcurvedecorator::kNoValue || arc.length <= 0.0) {
    param = rvcurvedecorator::kNoValue;
    return Acad::eInvalidInput;
  }
  param = station / arc.length;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurveDecorator::getDistAtParam(double param, double& dist) const {
  const Kind k = kind();
  if (k == Kind::kNone) return Acad::eNotApplicable;
  if (k == Kind::kOther) return mCurve->getDistAtParam(param, dist);
  const double t = rvcurvedecorator::snapToEnd(param);
  dist =
      (k == Kind::kLine ? rvcurvedecorator::PlanSegment(mCurve).length() : rvcurvedecorator::PlanArc(mCurve).length) *
      t;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurveDecorator::getParamAtDist(double dist, double& param) const {
  const Kind k = kind();
  if (k == Kind::kNone) return Acad::eNotApplicable;
  if (k == Kind::kOther) return mCurve->getParamAtDist(dist, param);
  const double length =
      k == Kind::kLine ? rvcurvedecorator::PlanSegment(mCurve).length() : rvcurvedecorator::PlanArc(mCurve).length;
  param = length > 0.0 ? dist / length : 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbCurveDecorator::getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol& tol) const {
  if (mCurve == nullptr) return Acad::eNotApplicable;
  if (kind() == Kind::kArc) {
    const rvcurvedecorator::PlanArc arc(mCurve);
    AcDbPolyline polyline;
    polyline.addVertexAt(0, arc.element.startPoint(), arc.element.bulge(), rvcurvedecorator::kPlanWidth,
                         rvcurvedecorator::kPlanWidth);
    polyline.addVertexAt(1, arc.element.endPoint(), 0.0, rvcurvedecorator::kPlanWidth, rvcurvedecorator::kPlanWidth);
    if (rvcurvedecorator::polylineGeCurve(polyline, curve, tol) == Acad::eOk) return Acad::eOk;
    // A host without polyline geometry: the same plan arc made directly.
    curve = rvcurvedecorator::planArcGeometry(arc.element.startPoint(), arc.element.pointLocation(arc.length / 2, 0.0),
                                              arc.element.endPoint());
    return Acad::eOk;
  }
  if (const AcDbCircle* circle = AcDbCircle::cast(mCurve)) {
    // Two half circles through the quadrant points, clockwise from the rightmost point.
    const AcGePoint2d c(circle->center().x, circle->center().y);
    const double r = circle->radius();
    const AcGePoint2d right(c.x + r, c.y), bottom(c.x, c.y - r), left(c.x - r, c.y), top(c.x, c.y + r);
    double first = 0.0, second = 0.0;
    rvutGetBulgeFrom3Point(right, bottom, left, first);
    rvutGetBulgeFrom3Point(left, top, right, second);
    AcDbPolyline polyline;
    polyline.addVertexAt(0, right, first, rvcurvedecorator::kPlanWidth, rvcurvedecorator::kPlanWidth);
    polyline.addVertexAt(1, left, second, rvcurvedecorator::kPlanWidth, rvcurvedecorator::kPlanWidth);
    polyline.setClosed(true);
    if (rvcurvedecorator::polylineGeCurve(polyline, curve, tol) == Acad::eOk) return Acad::eOk;
    // A host without polyline geometry: the same two half circles made directly.
    std::unique_ptr<AcGeCurve3d> lower(rvcurvedecorator::planArcGeometry(right, bottom, left));
    std::unique_ptr<AcGeCurve3d> upper(rvcurvedecorator::planArcGeometry(left, top, right));
    AcGeVoidPointerArray halves;
    halves.append(lower.get());
    halves.append(upper.get());
    curve = new AcGeCompositeCurve3d(halves);
    return Acad::eOk;
  }
  return mCurve->getAcGeCurve(curve, tol);
}

double RvDbCurveDecorator::length2d() const {
  return mPlan ? rvcurvedecorator::endDistance(mPlan.get()) : rvcurvedecorator::kNoValue;
}

double RvDbCurveDecorator::length3d() const {
  return mCurve ? rvcurvedecorator::endDistance(mCurve) : rvcurvedecorator::kNoValue;
}

double RvDbCurveDecorator::area() const {
  if (!mPlan) return rvcurvedecorator::kNoValue;
  double value = rvcurvedecorator::kNoValue;
  mPlan->getArea(value);
  return value;
}

double RvDbCurveDecorator::station(const AcGePoint2d& point) const {
  if (!mPlan) return rvcurvedecorator::kNoValue;
  AcGePoint3d found;
  if (mPlan->getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), AcGeVector3d::kZAxis, found, false) != Acad::eOk)
    return rvcurvedecorator::kNoValue;
  double distance = rvcurvedecorator::kNoValue;
  mPlan->getDistAtPoint(found, distance);
  return distance;
}

AcGePoint2d RvDbCurveDecorator::pointLocation(double station) const {
  if (!mPlan) return rvcurvedecorator::kNoPoint2d;
  AcGePoint3d point;
  const Acad::ErrorStatus es = rvcurvedecorator::equalWithin(station, length2d())
                                   ? mPlan->getEndPoint(point)
                                   : mPlan->getPointAtDist(station, point);
  if (es != Acad::eOk) return rvcurvedecorator::kNoPoint2d;
  return AcGePoint2d(point.x, point.y);
}

double RvDbCurveDecorator::param3dAtStation(double station) const {
  if (!mPlan) return rvcurvedecorator::kNoValue;
  double param = rvcurvedecorator::kNoValue;
  if (rvcurvedecorator::equalWithin(station, length2d())) {
    getEndParam(param);
    return param;
  }
  AcGePoint3d planPoint, curvePoint;
  if (mPlan->getPointAtDist(station, planPoint) != Acad::eOk) return rvcurvedecorator::kNoValue;
  if (!pointAbove(AcGePoint2d(planPoint.x, planPoint.y), curvePoint)) return rvcurvedecorator::kNoValue;
  if (getParamAtPoint(curvePoint, param) != Acad::eOk) return rvcurvedecorator::kNoValue;
  return param;
}

bool RvDbCurveDecorator::getVertexDistArray(AcArray<double>& distances) const {
  if (!mPlan) return false;
  const int segments = segmentCountOf(mCurve);
  if (segments <= 0) return false;
  double distance = 0.0;
  for (int i = 0; i <= segments; ++i) {
    getDistAtParam(static_cast<double>(i), distance);
    distances.append(distance);
  }
  return true;
}

bool RvDbCurveDecorator::getPointDistArray(double step, AcArray<double>& distances, double start) const {
  if (!mPlan || !(step > 0.0)) return false;
  const double total = length2d();
  for (double value = start; value < total; value += step) distances.append(value);
  distances.append(total);
  return true;
}

bool RvDbCurveDecorator::getSamplePointsDist(double fromParam, double toParam, double approximation,
                                             AcArray<double>& distances) const {
  AcGeCurve3d* geometry = nullptr;
  if (getAcGeCurve(geometry, AcGeContext::gTol) != Acad::eOk || geometry == nullptr) return false;
  AcGePoint3dArray points;
  AcGeDoubleArray params;
  geometry->getSamplePoints(fromParam, toParam, approximation, points, params);
  delete geometry;
  for (int i = 0; i < points.length(); ++i) {
    double distance = 0.0;
    if (mCurve->getDistAtPoint(points[i], distance) == Acad::eOk) distances.append(distance);
  }
  return !distances.isEmpty();
}

AcGePoint3d RvDbCurveDecorator::startPosition() const {
  AcGePoint3d point = rvcurvedecorator::kNoPoint3d;
  if (mCurve) mCurve->getStartPoint(point);
  return point;
}

AcGePoint3d RvDbCurveDecorator::endPosition() const {
  AcGePoint3d point = rvcurvedecorator::kNoPoint3d;
  if (mCurve) mCurve->getEndPoint(point);
  return point;
}

double RvDbCurveDecorator::directionAt(bool atEnd) const {
  if (mCurve == nullptr) return rvcurvedecorator::kNoValue;
  double param = 0.0;
  if ((atEnd ? mCurve->getEndParam(param) : mCurve->getStartParam(param)) != Acad::eOk)
    return rvcurvedecorator::kNoValue;
  AcGeVector3d derivative;
  if (mCurve->getFirstDeriv(param, derivative) != Acad::eOk) return rvcurvedecorator::kNoValue;
  return derivative.convert2d().angle();
}

double RvDbCurveDecorator::startDirection() const { return directionAt(false); }
double RvDbCurveDecorator::endDirection() const { return directionAt(true); }
