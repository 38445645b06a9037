#include "RvStPlacement.h"

#include <memory>

#include "RvDbCurveDecorator.h"
#include "acutads.h"
#include "dbcurve.h"
#include "dbmain.h"
#include "geplane.h"
#include "rvbsServices.h"
#include "rvgeGeometry.h"

bool RvStPlacement::isCaсhed = false;
AcGePoint2d RvStPlacement::location(RvStPlacement::kNoValue, RvStPlacement::kNoValue);
AcGeVector2d RvStPlacement::direction(RvStPlacement::kNoValue, RvStPlacement::kNoValue);

namespace rvplacement {
const AcGePoint2d kNoPoint(RvStPlacement::kNoValue, RvStPlacement::kNoValue);

// The registry of converters by placement type; created with the module, gone with it.
std::map<int, RvStPlacementConvertLocationFunc>& registry() {
  static std::map<int, RvStPlacementConvertLocationFunc> rvstInitPlacementConvertLocationMap;
  return rvstInitPlacementConvertLocationMap;
}

// A refusal of an object that the design expects to open.
void reportInternalError(int line, Acad::ErrorStatus es) { rvTraceFault(u"RvStPlacement", line, es); }

bool isEqualNumber(double a, double b) { return isEqual(a, b, AcGeContext::gTol); }

// The point at param on the segment from start to end.
AcGePoint2d pointOnSegment(const AcGePoint2d& start, const AcGePoint2d& end, double param) {
  return start + (end - start) * param;
}

// The parameter of the point of the segment start-end closest to point (0 for a degenerate segment).
double paramOnSegment(const AcGePoint2d& start, const AcGePoint2d& end, const AcGePoint2d& point) {
  const AcGeVector2d along = end - start;
  const double lengthSq = along.dotProduct(along);
  if (lengthSq <= 0.0) return 0.0;
  double param = (point - start).dotProduct(along) / lengthSq;
  if (param < 0.0) param = 0.0;
  if (param > 1.0) param = 1.0;
  return param;
}

// The entity opened for read for a scope; null when it does not open.
struct ReadEntity {
  explicit ReadEntity(const AcDbObjectId& id) { status = acdbOpenObject(entity, id, AcDb::kForRead); }
  ~ReadEntity() {
    if (entity != nullptr) entity->close();
  }
  ReadEntity(const ReadEntity&) = delete;
  ReadEntity& operator=(const ReadEntity&) = delete;
  AcDbEntity* entity = nullptr;
  Acad::ErrorStatus status = Acad::eOk;
};

AcDbCurve* asCurve(AcDbEntity* entity) {
  return entity != nullptr && entity->isKindOf(AcDbCurve::desc()) ? static_cast<AcDbCurve*>(entity) : nullptr;
}

// The plan location on a host curve for the curve-only types; the no-value point when it has none.
AcGePoint2d curveLocation(AcDbCurve* curve, int type, double distance, double param, int vertexIndex) {
  AcGePoint3d point;
  Acad::ErrorStatus es = Acad::eInvalidInput;
  if (type == RvSt::kPlacementDistance) {
    es = curve->getPointAtDist(distance, point);
  } else if (type == RvSt::kPlacementParam) {
    RvDbCurveDecorator decorator(curve);
    es = decorator.getPointAtParam(param, point);
  } else if (type == RvSt::kPlacementVertexIndex) {
    es = curve->getPointAtParam(static_cast<double>(vertexIndex), point);
  }
  return es == Acad::eOk ? AcGePoint2d(point.x, point.y) : kNoPoint;
}

// The plan tangent of a curve at a plan location, through the curve's projection onto XY; the X axis
// when the projection or its queries fail.
AcGeVector2d curveDirection(const AcDbCurve* curve, const AcGePoint2d& location) {
  const AcGeVector2d xAxis(1.0, 0.0);
  AcDbCurve* projected = nullptr;
  if (curve->getProjectedCurve(AcGePlane::kXYPlane, AcGeVector3d::kZAxis, projected) != Acad::eOk ||
      projected == nullptr) {
    return xAxis;
  }
  std::unique_ptr<AcDbCurve> owned(projected);
  AcGePoint3d at(location.x, location.y, 0.0);
  double dist = 0.0;
  if (owned->getDistAtPoint(at, dist) != Acad::eOk) {
    AcGePoint3d closest;
    if (owned->getClosestPointTo(at, closest, false) != Acad::eOk) return xAxis;
    at = closest;
    if (owned->getDistAtPoint(at, dist) != Acad::eOk) return xAxis;
  }
  AcGeVector3d derivative;
  if (owned->getFirstDeriv(at, derivative) != Acad::eOk) return xAxis;
  return AcGeVector2d(derivative.x, derivative.y);
}

// Unit length under the global tolerance; a zero vector stays zero.
AcGeVector2d normalised(AcGeVector2d vector) { return vector.normalize(AcGeContext::gTol); }
}  // namespace rvplacement

using rvplacement::kNoPoint;

RvStPlacement::CacheScope::CacheScope(const AcGePoint2d& cachedLocation, const AcGeVector2d& cachedDirection)
    : mHadCached(isCaсhed), mHadLocation(location), mHadDirection(direction) {
  location = cachedLocation;
  direction = cachedDirection;
  isCaсhed = true;
}

RvStPlacement::CacheScope::~CacheScope() {
  location = mHadLocation;
  direction = mHadDirection;
  isCaсhed = mHadCached;
}

RvStPlacement::RvStPlacement(AcDbObject* owner) : RvRsObject(owner) {}

RvStPlacement::RvStPlacement(const RvStPlacement& other) : RvRsObject(nullptr) { *this = other; }

RvStPlacement::~RvStPlacement() = default;

RvStPlacement& RvStPlacement::operator=(const RvStPlacement& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mFields = other.mFields;
  return *this;
}

void RvStPlacement::reset() { mFields = Fields(); }

void RvStPlacement::setType(RvSt::PlacementType type) { mFields.type = type; }

void RvStPlacement::initDistance(double distance) {
  assertWriteEnabled(true, true);
  mFields.distance = distance;
  setType(RvSt::kPlacementDistance);
}

void RvStPlacement::initParam(double param) {
  assertWriteEnabled(true, true);
  mFields.param = param;
  setType(RvSt::kPlacementParam);
}

void RvStPlacement::initVertexIndex(int index) {
  assertWriteEnabled(true, true);
  mFields.vertexIndex = index;
  setType(RvSt::kPlacementVertexIndex);
}

void RvStPlacement::initPIIndex(int index) {
  assertWriteEnabled(true, true);
  mFields.vertexIndex = index;
  setType(RvSt::kPlacementPIIndex);
}

void RvStPlacement::initElement(int elementIndex, double elementParam) {
  assertWriteEnabled(true, true);
  mFields.elementIndex = elementIndex;
  mFields.elementParam = elementParam;
  setType(RvSt::kPlacementElement);
}

void RvStPlacement::initNetworkCase(int index, double value) {
  assertWriteEnabled(true, true);
  mFields.elementIndex = index;
  mFields.elementParam = value;
  setType(RvSt::kPlacementNetworkCase);
}

void RvStPlacement::initCoordinate(const AcGePoint2d& point) {
  assertWriteEnabled(true, true);
  mFields.coordinate = point;
  setType(RvSt::kPlacementCoordinate);
}

void RvStPlacement::initStationOffset(double station, double offset) {
  assertWriteEnabled(true, true);
  mFields.station = station;
  mFields.offset = offset;
  setType(RvSt::kPlacementStationOffset);
}

void RvStPlacement::initStationElevation(double station, double elevation) {
  assertWriteEnabled(true, true);
  mFields.station = station;
  mFields.elevation = elevation;
  setType(RvSt::kPlacementStationElevation);
}

void RvStPlacement::initOffsetElevation(double offset, double elevation) {
  assertWriteEnabled(true, true);
  mFields.offset = offset;
  mFields.elevation = elevation;
  setType(RvSt::kPlacementOffsetElevation);
}

void RvStPlacement::initGeologySE(double station, double elevation) {
  assertWriteEnabled(true, true);
  mFields.station = station;
  mFields.elevation = elevation;
  setType(RvSt::kPlacementGeologySE);
}

void RvStPlacement::initGradeSE(const AcGePoint2d& start, const AcGePoint2d& end, double param) {
  assertWriteEnabled(true, true);
  mFields.startPoint = start;
  mFields.endPoint = end;
  mFields.param = param;
  setType(RvSt::kPlacementGradeSE);
}

void RvStPlacement::initGradeOE(const AcGePoint2d& start, const AcGePoint2d& end, double param) {
  assertWriteEnabled(true, true);
  mFields.startPoint = start;
  mFields.endPoint = end;
  mFields.param = param;
  setType(RvSt::kPlacementGradeOE);
}

void RvStPlacement::initPoint(const AcGePoint3d& point) {
  assertWriteEnabled(true, true);
  mFields.coordinate.set(point.x, point.y);
  mFields.elevation = point.z;
  setType(RvSt::kPlacementPoint);
}

void RvStPlacement::initTwoPoints(const AcGePoint3d& start, const AcGePoint3d& end, double param) {
  assertWriteEnabled(true, true);
  mFields.startPoint.set(start.x, start.y);
  mFields.endPoint.set(end.x, end.y);
  mFields.startElevation = start.z;
  mFields.endElevation = end.z;
  mFields.param = param;
  setType(RvSt::kPlacementTwoPoints);
}

void RvStPlacement::initCurveSO(double station, double offset, const AcGePoint2d& point) {
  assertWriteEnabled(true, true);
  mFields.station = station;
  mFields.offset = offset;
  mFields.coordinate = point;
  setType(RvSt::kPlacementCurveSO);
}

namespace rvplacement {
// A placement of the owner set by one of its init factories.
template <class Init>
RvStPlacement made(AcDbObject* owner, Init&& init) {
  RvStPlacement placement(owner);
  init(placement);
  return placement;
}
}  // namespace rvplacement

RvStPlacement RvStPlacement::newDistance(double distance, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initDistance(distance); });
}
RvStPlacement RvStPlacement::newParam(double param, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initParam(param); });
}
RvStPlacement RvStPlacement::newVertexIndex(int index, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initVertexIndex(index); });
}
RvStPlacement RvStPlacement::newPIIndex(int index, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initPIIndex(index); });
}
RvStPlacement RvStPlacement::newElement(int elementIndex, double elementParam, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initElement(elementIndex, elementParam); });
}
RvStPlacement RvStPlacement::newNetworkCase(int index, double value, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initNetworkCase(index, value); });
}
RvStPlacement RvStPlacement::newCoordinate(const AcGePoint2d& point, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initCoordinate(point); });
}
RvStPlacement RvStPlacement::newStationOffset(double station, double offset, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initStationOffset(station, offset); });
}
RvStPlacement RvStPlacement::newStationElevation(double station, double elevation, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initStationElevation(station, elevation); });
}
RvStPlacement RvStPlacement::newOffsetElevation(double offset, double elevation, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initOffsetElevation(offset, elevation); });
}
RvStPlacement RvStPlacement::newGeologySE(double station, double elevation, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initGeologySE(station, elevation); });
}
RvStPlacement RvStPlacement::newGradeSE(const AcGePoint2d& start, const AcGePoint2d& end, double param,
                                        AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initGradeSE(start, end, param); });
}
RvStPlacement RvStPlacement::newGradeOE(const AcGePoint2d& start, const AcGePoint2d& end, double param,
                                        AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initGradeOE(start, end, param); });
}
RvStPlacement RvStPlacement::newPoint(const AcGePoint3d& point, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initPoint(point); });
}
RvStPlacement RvStPlacement::newTwoPoints(const AcGePoint3d& start, const AcGePoint3d& end, double param,
                                          AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initTwoPoints(start, end, param); });
}
RvStPlacement RvStPlacement::newCurveSO(double station, double offset, const AcGePoint2d& point, AcDbObject* owner) {
  return rvplacement::made(owner, [&](RvStPlacement& p) { p.initCurveSO(station, offset, point); });
}

RvSt::PlacementType RvStPlacement::placementType() const {
  assertReadEnabled();
  return static_cast<RvSt::PlacementType>(mFields.type);
}

#define RV_PLACEMENT_FIELD(Type, getter, setter, member) \
  Type RvStPlacement::getter() const {                   \
    assertReadEnabled();                                 \
    return mFields.member;                               \
  }                                                      \
  void RvStPlacement::setter(Type value) {               \
    assertWriteEnabled(true, true);                      \
    mFields.member = value;                              \
  }

RV_PLACEMENT_FIELD(double, distance, setDistance, distance)
RV_PLACEMENT_FIELD(double, param, setParam, param)
RV_PLACEMENT_FIELD(int, vertexIndex, setVertexIndex, vertexIndex)
RV_PLACEMENT_FIELD(double, station, setStation, station)
RV_PLACEMENT_FIELD(double, offset, setOffset, offset)
RV_PLACEMENT_FIELD(double, elevation, setElevation, elevation)
RV_PLACEMENT_FIELD(int, elementIndex, setElementIndex, elementIndex)
RV_PLACEMENT_FIELD(double, elementParam, setElementParam, elementParam)
RV_PLACEMENT_FIELD(double, startElevation, setStartElevation, startElevation)
RV_PLACEMENT_FIELD(double, endElevation, setEndElevation, endElevation)
#undef RV_PLACEMENT_FIELD

AcGePoint2d RvStPlacement::coordinate() const {
  assertReadEnabled();
  return mFields.coordinate;
}
void RvStPlacement::setCoordinate(const AcGePoint2d& value) {
  assertWriteEnabled(true, true);
  mFields.coordinate = value;
}
AcGePoint2d RvStPlacement::startPoint() const {
  assertReadEnabled();
  return mFields.startPoint;
}
void RvStPlacement::setStartPoint(const AcGePoint2d& value) {
  assertWriteEnabled(true, true);
  mFields.startPoint = value;
}
AcGePoint2d RvStPlacement::endPoint() const {
  assertReadEnabled();
  return mFields.endPoint;
}
void RvStPlacement::setEndPoint(const AcGePoint2d& value) {
  assertWriteEnabled(true, true);
  mFields.endPoint = value;
}

bool RvStPlacement::isPlacementOnEntity() const {
  const int type = mFields.type;
  return type == RvSt::kPlacementDistance || type == RvSt::kPlacementParam || type == RvSt::kPlacementElement ||
         type == RvSt::kPlacementNetworkCase;
}

bool RvStPlacement::isPlacementOnCoordinate() const {
  return mFields.type == RvSt::kPlacementCoordinate || mFields.type == RvSt::kPlacementPoint;
}

bool RvStPlacement::isPlacementBetweenPoints() const {
  const int type = mFields.type;
  return type == RvSt::kPlacementGradeSE || type == RvSt::kPlacementGradeOE || type == RvSt::kPlacementTwoPoints;
}

AcGePoint2d RvStPlacement::pointBetween() const {
  return rvplacement::pointOnSegment(mFields.startPoint, mFields.endPoint, mFields.param);
}

// The converter's point for a copy of this placement; for the grade types the copy first takes the
// pair point (station or offset, and elevation).
AcGePoint2d RvStPlacement::converterLocation(AcDbEntity* object, RvStPlacementConvertLocationFunc func,
                                             const AcGePoint2d* pair) const {
  RvStPlacement copy;
  copy = *this;
  if (pair != nullptr && mFields.type == RvSt::kPlacementGradeSE) {
    copy.mFields.station = pair->x;
    copy.mFields.elevation = pair->y;
  } else if (pair != nullptr && mFields.type == RvSt::kPlacementGradeOE) {
    copy.mFields.offset = pair->x;
    copy.mFields.elevation = pair->y;
  }
  AcGePoint2d point = kNoPoint;
  func(object, copy, point, 1);
  return point;
}

AcGePoint2d RvStPlacement::locationFromPlacement(AcDbEntity* object) const {
  if (isCaсhed) return location;
  const int type = mFields.type;
  if (type == RvSt::kPlacementNone) return kNoPoint;
  if (isPlacementOnCoordinate()) return mFields.coordinate;
  if (type == RvSt::kPlacementTwoPoints) return pointBetween();
  if (object == nullptr) return kNoPoint;
  if (RvStPlacementConvertLocationFunc func = placementConvertLocationFunc(static_cast<RvSt::PlacementType>(type))) {
    const AcGePoint2d pair = pointBetween();
    return converterLocation(object, func, &pair);
  }
  AcDbCurve* curve = rvplacement::asCurve(object);
  if (curve == nullptr) return kNoPoint;
  return rvplacement::curveLocation(curve, type, mFields.distance, mFields.param, mFields.vertexIndex);
}

AcGePoint2d RvStPlacement::locationFromPlacement(const AcDbObjectId& object) const {
  if (isCaсhed) return location;
  if (object.isNull()) return locationFromPlacement(static_cast<AcDbEntity*>(nullptr));
  rvplacement::ReadEntity opened(object);
  if (opened.entity == nullptr) {
    rvplacement::reportInternalError(__LINE__, opened.status);
    return kNoPoint;
  }
  return locationFromPlacement(opened.entity);
}

AcGeVector2d RvStPlacement::directionFromPlacement(AcDbEntity* object) const {
  if (isCaсhed) return direction;
  AcGeVector2d result(1.0, 0.0);
  if (isPlacementOnEntity()) {
    if (const AcDbCurve* curve = rvplacement::asCurve(object)) {
      result = rvplacement::curveDirection(curve, locationFromPlacement(object));
    }
  } else if (isPlacementBetweenPoints()) {
    result = endLocationFromPlacement(object) - startLocationFromPlacement(object);
  }
  return rvplacement::normalised(result);
}

AcGeVector2d RvStPlacement::directionFromPlacement(const AcDbObjectId& object) const {
  if (isCaсhed) return direction;
  if (object.isNull()) return directionFromPlacement(static_cast<AcDbEntity*>(nullptr));
  rvplacement::ReadEntity opened(object);
  if (opened.entity == nullptr) return AcGeVector2d(1.0, 0.0);
  return directionFromPlacement(opened.entity);
}

AcGePoint2d RvStPlacement::pairEndLocation(AcDbEntity* object, bool atStart) const {
  const AcGePoint2d& stored = atStart ? mFields.startPoint : mFields.endPoint;
  if (mFields.type == RvSt::kPlacementTwoPoints) return stored;
  if (object == nullptr) return kNoPoint;
  RvStPlacementConvertLocationFunc func = placementConvertLocationFunc(static_cast<RvSt::PlacementType>(mFields.type));
  if (func == nullptr) return kNoPoint;
  if (mFields.type != RvSt::kPlacementGradeSE && mFields.type != RvSt::kPlacementGradeOE) return kNoPoint;
  return converterLocation(object, func, &stored);
}

AcGePoint2d RvStPlacement::startLocationFromPlacement(AcDbEntity* object) const {
  return pairEndLocation(object, true);
}

AcGePoint2d RvStPlacement::endLocationFromPlacement(AcDbEntity* object) const { return pairEndLocation(object, false); }

AcGePoint2d RvStPlacement::startLocationFromPlacement(const AcDbObjectId& object) const {
  if (mFields.type == RvSt::kPlacementTwoPoints) return mFields.startPoint;
  if (object.isNull()) return kNoPoint;
  rvplacement::ReadEntity opened(object);
  return opened.entity == nullptr ? kNoPoint : startLocationFromPlacement(opened.entity);
}

AcGePoint2d RvStPlacement::endLocationFromPlacement(const AcDbObjectId& object) const {
  if (mFields.type == RvSt::kPlacementTwoPoints) return mFields.endPoint;
  if (object.isNull()) return kNoPoint;
  rvplacement::ReadEntity opened(object);
  return opened.entity == nullptr ? kNoPoint : endLocationFromPlacement(opened.entity);
}

// The point of the sloped line between the two 3D points that lies over the plan location; the
// origin when the pair has no plan extent (the line gives no point seen along Z).
AcGePoint3d RvStPlacement::twoPointsLocation3d() const {
  const AcGePoint2d plan = pointBetween();
  const AcGePoint2d& start = mFields.startPoint;
  const AcGePoint2d& end = mFields.endPoint;
  const AcGeVector2d along = end - start;
  if (along.length() <= AcGeContext::gTol.equalPoint()) return AcGePoint3d::kOrigin;
  const double t = (plan - start).dotProduct(along) / along.dotProduct(along);
  const AcGePoint2d onLine = start + along * t;
  return AcGePoint3d(onLine.x, onLine.y, mFields.startElevation + t * (mFields.endElevation - mFields.startElevation));
}

AcGePoint3d RvStPlacement::locationFromPlacement3d(const AcDbObjectId& object) const {
  const int type = mFields.type;
  if (type == RvSt::kPlacementNone) return AcGePoint3d::kOrigin;
  if (type == RvSt::kPlacementCoordinate) return AcGePoint3d(mFields.coordinate.x, mFields.coordinate.y, 0.0);
  if (type == RvSt::kPlacementPoint) {
    return AcGePoint3d(mFields.coordinate.x, mFields.coordinate.y, mFields.elevation);
  }
  if (type == RvSt::kPlacementTwoPoints) return twoPointsLocation3d();
  rvplacement::ReadEntity opened(object);
  if (opened.entity == nullptr) {
    rvplacement::reportInternalError(__LINE__, opened.status);
    return AcGePoint3d(kNoValue, kNoValue, kNoValue);
  }
  const AcGePoint2d plan = locationFromPlacement(opened.entity);
  if (!isPlacementOnEntity()) return AcGePoint3d(plan.x, plan.y, 0.0);
  double z = kNoValue;
  if (const AcDbCurve* curve = rvplacement::asCurve(opened.entity)) {
    AcGePoint3d closest;
    if (curve->getClosestPointTo(AcGePoint3d(plan.x, plan.y, 0.0), AcGeVector3d::kZAxis, closest, false) == Acad::eOk) {
      z = closest.z;
    }
  }
  return AcGePoint3d(plan.x, plan.y, z);
}

void RvStPlacement::movePair(const AcGePoint2d& point, LocationPoint which) {
  switch (which) {
    case kLocation: mFields.param = rvplacement::paramOnSegment(mFields.startPoint, mFields.endPoint, point); break;
    case kStartPoint: mFields.startPoint = point; break;
    case kEndPoint: mFields.endPoint = point; break;
    case kMiddlePoint: {
      const AcGePoint2d middle = rvplacement::pointOnSegment(mFields.startPoint, mFields.endPoint, 0.5);
      const AcGeVector2d shift = point - middle;
      mFields.startPoint += shift;
      mFields.endPoint += shift;
      break;
    }
  }
}

bool RvStPlacement::updatePlacementFromLocation(const AcGePoint3d& point, const AcDbObjectId& object,
                                                LocationPoint which) {
  const AcGePoint2d plan(point.x, point.y);
  if (isPlacementOnCoordinate()) {
    assertWriteEnabled(true, true);
    mFields.coordinate = plan;
    return true;
  }
  if (mFields.type == RvSt::kPlacementTwoPoints) {
    assertWriteEnabled(true, true);
    movePair(plan, which);
    return true;
  }
  rvplacement::ReadEntity opened(object);
  if (opened.entity == nullptr) return false;
  return updateFromObject(point, opened.entity, which);
}

bool RvStPlacement::updateFromObject(const AcGePoint3d& point, AcDbEntity* object, LocationPoint which) {
  const int type = mFields.type;
  if (RvStPlacementConvertLocationFunc func = placementConvertLocationFunc(static_cast<RvSt::PlacementType>(type))) {
    RvStPlacement copy;
    copy = *this;
    AcGePoint2d plan(point.x, point.y);
    if (!func(object, copy, plan, 0)) return false;
    assertWriteEnabled(true, true);
    if (type == RvSt::kPlacementGradeSE || type == RvSt::kPlacementGradeOE) {
      const double first = type == RvSt::kPlacementGradeSE ? copy.mFields.station : copy.mFields.offset;
      movePair(AcGePoint2d(first, copy.mFields.elevation), which);
    } else {
      mFields = copy.mFields;
    }
    return true;
  }
  AcDbCurve* curve = rvplacement::asCurve(object);
  if (curve == nullptr) return false;
  if (type != RvSt::kPlacementDistance && type != RvSt::kPlacementParam && type != RvSt::kPlacementVertexIndex) {
    return false;
  }
  AcGePoint3d onCurve;
  if (curve->getClosestPointTo(point, AcGeVector3d::kZAxis, onCurve, false) != Acad::eOk) return false;
  double value = 0.0;
  if (type == RvSt::kPlacementDistance) {
    if (curve->getDistAtPoint(onCurve, value) != Acad::eOk) return false;
    assertWriteEnabled(true, true);
    mFields.distance = value;
  } else if (type == RvSt::kPlacementParam) {
    RvDbCurveDecorator decorator(curve);
    if (decorator.getParamAtPoint(onCurve, value) != Acad::eOk) return false;
    assertWriteEnabled(true, true);
    mFields.param = value;
  } else {
    if (curve->getParamAtPoint(onCurve, value) != Acad::eOk) return false;
    assertWriteEnabled(true, true);
    mFields.vertexIndex = static_cast<Adesk::Int32>(value + 0.5);
  }
  return true;
}

bool RvStPlacement::operator==(const RvStPlacement& other) const {
  using rvplacement::isEqualNumber;
  const Fields& a = mFields;
  const Fields& b = other.mFields;
  if (a.type == RvSt::kPlacementNone || b.type == RvSt::kPlacementNone || a.type != b.type) return false;
  switch (a.type) {
    case RvSt::kPlacementDistance: return isEqualNumber(a.distance, b.distance);
    case RvSt::kPlacementParam: return isEqualNumber(a.param, b.param);
    case RvSt::kPlacementVertexIndex:
    case RvSt::kPlacementPIIndex: return a.vertexIndex == b.vertexIndex;
    case RvSt::kPlacementElement:
    case RvSt::kPlacementNetworkCase:
      return a.elementIndex == b.elementIndex && isEqualNumber(a.elementParam, b.elementParam);
    case RvSt::kPlacementCoordinate: return a.coordinate.isEqualTo(b.coordinate);
    case RvSt::kPlacementStationOffset:
    case RvSt::kPlacementCurveSO: return isEqualNumber(a.station, b.station) && isEqualNumber(a.offset, b.offset);
    case RvSt::kPlacementStationElevation:
    case RvSt::kPlacementGeologySE:
      return isEqualNumber(a.station, b.station) && isEqualNumber(a.elevation, b.elevation);
    case RvSt::kPlacementOffsetElevation:
      return isEqualNumber(a.offset, b.offset) && isEqualNumber(a.elevation, b.elevation);
    case RvSt::kPlacementGradeSE:
    case RvSt::kPlacementGradeOE:
      return a.startPoint.isEqualTo(b.startPoint) && a.endPoint.isEqualTo(b.endPoint) &&
             isEqualNumber(a.param, b.param);
    case RvSt::kPlacementPoint: return a.coordinate.isEqualTo(b.coordinate) && isEqualNumber(a.elevation, b.elevation);
    case RvSt::kPlacementTwoPoints:
      return a.startPoint.isEqualTo(b.startPoint) && a.endPoint.isEqualTo(b.endPoint) &&
             isEqualNumber(a.param, b.param) && isEqualNumber(a.startElevation, b.startElevation) &&
             isEqualNumber(a.endElevation, b.endElevation);
    default: return false;
  }
}

bool RvStPlacement::appendPlacementConvertLocationFunc(RvSt::PlacementType type,
                                                       RvStPlacementConvertLocationFunc func) {
  return rvplacement::registry().emplace(static_cast<int>(type), func).second;
}

RvStPlacementConvertLocationFunc RvStPlacement::placementConvertLocationFunc(RvSt::PlacementType type) {
  const auto& entries = rvplacement::registry();
  const auto found = entries.find(static_cast<int>(type));
  return found == entries.end() ? nullptr : found->second;
}

int RvStPlacement::removePlacementConvertLocationFunc(RvStPlacementConvertLocationFunc func) {
  auto& entries = rvplacement::registry();
  int dropped = 0;
  for (auto it = entries.begin(); it != entries.end();) {
    if (it->second != func) {
      ++it;
      continue;
    }
    it = entries.erase(it);
    ++dropped;
  }
  return dropped;
}

namespace rvplacement {
// Writes or reads the fields of a placement type in filing order; Filer is the writer's or the
// reader's adapter below.
template <class Io, class F>
void fileTypeFields(Io& io, F& f) {
  switch (static_cast<Adesk::UInt16>(f.type)) {
    case RvSt::kPlacementDistance: io.number(f.distance); break;
    case RvSt::kPlacementParam: io.number(f.param); break;
    case RvSt::kPlacementVertexIndex:
    case RvSt::kPlacementPIIndex: io.integer(f.vertexIndex); break;
    case RvSt::kPlacementElement:
    case RvSt::kPlacementNetworkCase:
      io.integer(f.elementIndex);
      io.number(f.elementParam);
      break;
    case RvSt::kPlacementCoordinate: io.point(f.coordinate); break;
    case RvSt::kPlacementStationOffset:
      io.number(f.station);
      io.number(f.offset);
      break;
    case RvSt::kPlacementStationElevation:
    case RvSt::kPlacementGeologySE:
      io.number(f.station);
      io.number(f.elevation);
      break;
    case RvSt::kPlacementOffsetElevation:
      io.number(f.offset);
      io.number(f.elevation);
      break;
    case RvSt::kPlacementGradeSE:
    case RvSt::kPlacementGradeOE:
      io.point(f.startPoint);
      io.point(f.endPoint);
      io.number(f.param);
      break;
    case RvSt::kPlacementPoint:
      io.point(f.coordinate);
      io.number(f.elevation);
      break;
    case RvSt::kPlacementTwoPoints:
      io.point(f.startPoint);
      io.point(f.endPoint);
      io.number(f.param);
      io.number(f.startElevation);
      io.number(f.endElevation);
      break;
    case RvSt::kPlacementCurveSO:
      io.number(f.station);
      io.number(f.offset);
      io.point(f.coordinate);
      break;
    default: break;
  }
}

struct PlacementWriter {
  AcDbDwgFiler* filer;
  void number(double value) { filer->writeDouble(value); }
  void integer(Adesk::Int32 value) { filer->writeInt32(value); }
  void point(const AcGePoint2d& value) { filer->writePoint2d(value); }
};

// Every number of a placement is a measure of the drawing (a distance, parameter, station, offset,
// elevation or coordinate): one that is not finite or lies beyond what a drawing means is refused.
struct PlacementReader {
  AcDbDwgFiler* filer;
  bool ok = true;
  void number(double& value) { ok = ok && filer->readMeasure(&value) == Acad::eOk; }
  void integer(Adesk::Int32& value) { ok = ok && filer->readInt32(&value) == Acad::eOk; }
  void point(AcGePoint2d& value) { ok = ok && filer->readMeasure(&value) == Acad::eOk; }
};

Acad::ErrorStatus readFailureOf(AcDbDwgFiler* filer) {
  const Acad::ErrorStatus es = filer->filerStatus();
  return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
}
}  // namespace rvplacement

Acad::ErrorStatus RvStPlacement::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt16(mFields.type);
  rvplacement::PlacementWriter writer{filer};
  Fields fields = mFields;
  rvplacement::fileTypeFields(writer, fields);
  return filer->filerStatus();
}

Acad::ErrorStatus RvStPlacement::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvplacement::readFailureOf(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version < 1) return filer->filerStatus();
  Fields read = mFields;
  if (filer->readInt16(&read.type) != Acad::eOk) return rvplacement::readFailureOf(filer);
  rvplacement::PlacementReader reader{filer};
  rvplacement::fileTypeFields(reader, read);
  if (!reader.ok) return rvplacement::readFailureOf(filer);
  mFields = read;
  return filer->filerStatus();
}

bool rvstCurveStationOffsetConvertLocation(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point,
                                           int direction) {
  const AcDbCurve* curve = rvplacement::asCurve(entity);
  if (curve == nullptr || placement.placementType() != RvSt::kPlacementCurveSO) return false;
  if (direction != 0) {
    double station = placement.station();
    double offset = placement.offset();
    return rvgeConvertCurveStationOffset(curve, station, offset, point, true);
  }
  double station = RvStPlacement::kNoValue;
  double offset = RvStPlacement::kNoValue;
  AcGePoint2d picked = point;
  if (!rvgeConvertCurveStationOffset(curve, station, offset, picked, false)) return false;
  placement.setStation(station);
  placement.setOffset(offset);
  return true;
}
