#include "plan/RvRsPlanEntitySpiral.h"

#include "RvDbSpiral.h"
#include "RvPlanGeometry.h"
#include "acgi.h"
#include "gelent2d.h"
#include "plan/RvRsAlignmentPlan.h"

namespace {
constexpr double kStraightRadius = 1e20;
constexpr double kFarBasePoint = 100000.0;

// A radius a spiral end can have: 0 or 1e20 (either way) for a straight end, or a measure no smaller
// than the drawing's tolerance; a smaller one bends beyond anything that can be drawn.
bool isSpiralRadius(double radius) {
  return radius == 0.0 || std::fabs(radius) == kStraightRadius ||
         (rvdbIsMeasure(radius) && std::fabs(radius) >= AcGeContext::gTol.equalPoint());
}

double curvatureOf(double radius) {
  if (std::fabs(radius) >= kStraightRadius || radius == 0.0 || radius == kRvPlanNoValue) return 0.0;
  return 1.0 / radius;
}
}  // namespace

RvRsPlanEntitySpiral::RvRsPlanEntitySpiral(AcDbObject* owner) : RvRsPlanEntity(owner) {}

RvRsPlanEntitySpiral::RvRsPlanEntitySpiral(const RvRsPlanEntitySpiral& other)
    : RvRsPlanEntity(other),
      mBasePoint(other.mBasePoint),
      mStartAngle(other.mStartAngle),
      mStartRadius(other.mStartRadius),
      mEndRadius(other.mEndRadius),
      mBaseLength(other.mBaseLength),
      mOffset(other.mOffset),
      mBlockLength(other.mBlockLength),
      mDrawSegments(other.mDrawSegments),
      mAddToPrevPI(other.mAddToPrevPI) {}

RvRsPlanEntitySpiral::RvRsPlanEntitySpiral(const AcGePoint2d& basePoint, double startRadius, double startAngle,
                                           double endRadius, double baseLength, double offset)
    : RvRsPlanEntity(nullptr),
      mBasePoint(basePoint),
      mStartAngle(startAngle),
      mStartRadius(startRadius),
      mEndRadius(endRadius),
      mBaseLength(baseLength),
      mOffset(offset) {}

RvRsPlanEntitySpiral::RvRsPlanEntitySpiral(const RvGeSpiral& spiral) : RvRsPlanEntity(nullptr) { set(spiral); }

RvRsPlanEntitySpiral::RvRsPlanEntitySpiral(const RvDbSpiral* spiral) : RvRsPlanEntity(nullptr) {
  if (spiral) set(static_cast<const AcDbEntity*>(spiral));
}

RvRsPlanEntitySpiral& RvRsPlanEntitySpiral::operator=(const RvRsPlanEntitySpiral& other) {
  if (this == &other) return *this;
  RvRsPlanEntity::operator=(other);
  mBasePoint = other.mBasePoint;
  mStartAngle = other.mStartAngle;
  mStartRadius = other.mStartRadius;
  mEndRadius = other.mEndRadius;
  mBaseLength = other.mBaseLength;
  mOffset = other.mOffset;
  mBlockLength = other.mBlockLength;
  mDrawSegments = other.mDrawSegments;
  mAddToPrevPI = other.mAddToPrevPI;
  return *this;
}

void RvRsPlanEntitySpiral::set(const AcDbEntity* entity) {
  const RvDbSpiral* spiral = RvDbSpiral::cast(entity);
  if (!spiral) return;
  const AcGeVector3d dir = spiral->startDirection();
  set(AcGePoint2d(spiral->basePoint().x, spiral->basePoint().y), spiral->startRadius(),
      rvplan::angleOf(AcGeVector2d(dir.x, dir.y)), spiral->endRadius(), spiral->baseLength(), spiral->offset());
}

void RvRsPlanEntitySpiral::set(const RvGeSpiral& spiral) {
  set(spiral.basePoint(), spiral.startRadius(), rvplan::angleOf(spiral.startDirection()), spiral.endRadius(),
      spiral.baseLength(), spiral.offset());
}

void RvRsPlanEntitySpiral::set(const AcGePoint2d& basePoint, double startRadius, double startAngle, double endRadius,
                               double baseLength, double offset) {
  assertWriteEnabled(true, true);
  mBasePoint = basePoint;
  mStartRadius = startRadius;
  mStartAngle = startAngle;
  mEndRadius = endRadius;
  mBaseLength = baseLength;
  mOffset = offset;
}

AcGePoint2d RvRsPlanEntitySpiral::basePoint() const { return mBasePoint; }
double RvRsPlanEntitySpiral::startAngle() const { return mStartAngle; }
double RvRsPlanEntitySpiral::startRadius() const { return mStartRadius; }
double RvRsPlanEntitySpiral::endRadius() const { return mEndRadius; }
double RvRsPlanEntitySpiral::baseLength() const { return mBaseLength; }
double RvRsPlanEntitySpiral::offset() const { return mOffset; }
void RvRsPlanEntitySpiral::setOffset(double offset) {
  assertWriteEnabled(true, true);
  mOffset = offset;
}
int RvRsPlanEntitySpiral::isClockWise() const { return mStartRadius > 0; }

RvGeSpiral RvRsPlanEntitySpiral::spiral() const {
  assertReadEnabled();
  return RvGeSpiral(mBasePoint, rvplan::unitAt(mStartAngle), mStartRadius, std::fabs(mEndRadius), mBaseLength, mOffset);
}

double RvRsPlanEntitySpiral::angle() const {
  return rvplan::unitAt(startDirection(0)).angleTo(rvplan::unitAt(endDirection(0)));
}

AcGePoint2d RvRsPlanEntitySpiral::intersection() const {
  RvGeSpiral s = spiral();
  AcGePoint2d point;
  if (s.math_getPointTangentIntersect(point) < 0) return noValuePoint();
  return point;
}

int RvRsPlanEntitySpiral::blockLength() const { return mBlockLength; }
void RvRsPlanEntitySpiral::setBlockLength(int lock) {
  assertWriteEnabled(true, true);
  mBlockLength = lock != 0;
}
bool RvRsPlanEntitySpiral::addToPrevPI() const { return mAddToPrevPI; }
void RvRsPlanEntitySpiral::setAddToPrevPI(bool value) {
  assertWriteEnabled(true, true);
  mAddToPrevPI = value;
}

bool RvRsPlanEntitySpiral::givesHalf() const {
  const RvRsAlignmentPlan* owner = plan();
  if (!owner || !prevEntity() || !nextEntity() || !owner->useFullLength()) return false;
  const int p = prevEntity()->type(), n = nextEntity()->type();
  const bool exclude = owner->useFullLengthExcludeLast();
  const bool curvedP = p == RvSt::kPlanEntityCurve || p == RvSt::kPlanEntitySpiral;
  const bool curvedN = n == RvSt::kPlanEntityCurve || n == RvSt::kPlanEntitySpiral;
  return (p == RvSt::kPlanEntityTangent && n == RvSt::kPlanEntityCurve && !exclude) ||
         (p == RvSt::kPlanEntityCurve && n == RvSt::kPlanEntityTangent && !exclude) || (curvedP && curvedN);
}

bool RvRsPlanEntitySpiral::givesAll() const {
  const RvRsAlignmentPlan* owner = plan();
  if (!owner || !prevEntity() || !nextEntity() || !owner->useFullLength() || !owner->useFullLengthExcludeLast())
    return false;
  const int p = prevEntity()->type(), n = nextEntity()->type();
  const bool curvedP = p == RvSt::kPlanEntityCurve || p == RvSt::kPlanEntitySpiral;
  const bool curvedN = n == RvSt::kPlanEntityCurve || n == RvSt::kPlanEntitySpiral;
  return (p == RvSt::kPlanEntityTangent && curvedN) || (curvedP && n == RvSt::kPlanEntityTangent);
}

AcGePoint2d RvRsPlanEntitySpiral::pointAtParamOfSpiral(double t) const {
  RvGeSpiral s = spiral();
  if (std::fabs(mBasePoint.x) > kFarBasePoint || std::fabs(mBasePoint.y) > kFarBasePoint) {
    // Far from the origin the clothoid is evaluated about the origin and moved back.
    s.setBasePoint(AcGePoint2d::kOrigin);
    const AcGePoint2d p = s.evalPoint(t);
    if (p.x == kRvPlanNoValue) return noValuePoint();
    return p + mBasePoint.asVector();
  }
  return s.evalPoint(t);
}

double RvRsPlanEntitySpiral::directionAtParamOfSpiral(double t) const {
  RvGeSpiral s = spiral();
  return rvplan::angleOf(s.tangent(t));
}

int RvRsPlanEntitySpiral::intersectWith(const AcGeLine2d& line, AcGePoint2dArray& points) const {
  RvGeSpiral s = spiral();
  AcArray<AcGePoint2d> found;
  s.intersectWith(line, found);
  for (const AcGePoint2d& p : found) points.append(p);
  return found.isEmpty() ? 0 : 1;
}

int RvRsPlanEntitySpiral::getSamplePoints(AcGePoint2dArray& points, RvSt::FixingType kind, double step, int count,
                                          int) const {
  assertReadEnabled();
  const double len = length(0);
  RvGeSpiral s = spiral();
  const int before = points.length();
  switch (kind) {
    case RvSt::kFixingEnds:
      points.append(s.evalPoint(0));
      points.append(s.evalPoint(1));
      break;
    case RvSt::kFixingStep:
      if (step > 0.0 && std::isfinite(step) && len / step < 1e6) s.getSamplePoints(int(std::floor(len / step)), points);
      break;
    case RvSt::kFixingCount:
      if (count < 1000000) s.getSamplePoints(count, points);
      break;
    case RvSt::kFixingWhole:
      rvplan::samplePath(
          len, kind, step, count, [&](double d) { return len > 0 ? s.evalPoint(d / len) : s.evalPoint(0); }, points);
      break;
    default: break;
  }
  if (points.length() == before) {
    points.append(s.evalPoint(0));
    points.append(s.evalPoint(1));
  }
  return 1;
}

RvSt::PlanEntityType RvRsPlanEntitySpiral::type() const { return RvSt::kPlanEntitySpiral; }

AcGePoint2d RvRsPlanEntitySpiral::startPoint(int full) const {
  assertReadEnabled();
  return pointAtParamOfSpiral(full && givesHalf() ? 0.5 : 0.0);
}
AcGePoint2d RvRsPlanEntitySpiral::endPoint(int full) const {
  assertReadEnabled();
  return pointAtParamOfSpiral(full && givesHalf() ? 0.5 : 1.0);
}
double RvRsPlanEntitySpiral::startDirection(int full) const {
  return directionAtParamOfSpiral(full && givesHalf() ? 0.5 : 0.0);
}
double RvRsPlanEntitySpiral::endDirection(int full) const {
  return directionAtParamOfSpiral(full && givesHalf() ? 0.5 : 1.0);
}
double RvRsPlanEntitySpiral::startAzimuth(int full) const { return rvplan::azimuthOf(startDirection(full)); }
double RvRsPlanEntitySpiral::endAzimuth(int full) const { return rvplan::azimuthOf(endDirection(full)); }
double RvRsPlanEntitySpiral::startDegree() const { return curvatureOf(mStartRadius); }
double RvRsPlanEntitySpiral::endDegree() const { return curvatureOf(std::fabs(mEndRadius)); }

double RvRsPlanEntitySpiral::length(int full) const {
  assertReadEnabled();
  if (full && (givesHalf() || givesAll())) return 0.0;
  if (mOffset == 0.0) return mBaseLength;
  RvGeSpiral s = spiral();
  return s.length();
}

void RvRsPlanEntitySpiral::move(const AcGeVector2d& offset) {
  assertWriteEnabled(true, true);
  mBasePoint += offset;
}
void RvRsPlanEntitySpiral::rotateBy(double angle, const AcGePoint2d& centre) {
  assertWriteEnabled(true, true);
  mBasePoint = rvplan::rotated(mBasePoint, angle, centre);
  mStartAngle = rvplan::angleOf(rvplan::unitAt(mStartAngle + angle));
}
void RvRsPlanEntitySpiral::flip() {
  RvGeSpiral s = spiral();
  s.reverseParam();
  assertWriteEnabled(true, true);
  mBasePoint = s.basePoint();
  mStartAngle = rvplan::angleOf(s.startDirection());
  mStartRadius = s.startRadius();
  mEndRadius = s.endRadius();
  mOffset = s.offset();
  mBaseLength = s.length();
}
RvRsPlanEntity* RvRsPlanEntitySpiral::clone() const { return new RvRsPlanEntitySpiral(*this); }
AcDbEntity* RvRsPlanEntitySpiral::acadEntity() const {
  const AcGeVector2d dir = rvplan::unitAt(mStartAngle);
  return new RvDbSpiral(AcGePoint3d(mBasePoint.x, mBasePoint.y, 0), AcGeVector3d(dir.x, dir.y, 0), mStartRadius,
                        mEndRadius, mBaseLength, mOffset, 10);
}

AcGePoint2d RvRsPlanEntitySpiral::stationOffset(const AcGePoint2d& point) const {
  assertReadEnabled();
  RvGeSpiral s = spiral();
  const AcGePoint2d p0 = s.evalPoint(0), p1 = s.evalPoint(1);
  if (rvplan::samePoint(p0, p1)) return noValuePoint();
  AcArray<AcGePoint2d> feet;
  if (!s.getNormalPoints(point, feet) || feet.isEmpty()) return noValuePoint();
  AcGePoint2d foot = feet[0];
  if (feet.length() >= 2 && feet[1].distanceTo(point) < foot.distanceTo(point)) foot = feet[1];
  const double t = s.paramOf(foot);
  if (t == kRvPlanNoValue) return noValuePoint();
  const double station = s.length() * t;
  const AcGeVector2d along = s.tangent(t);
  const AcGeVector2d rel = point - foot;
  const double magnitude = rel.length();
  // Right of the direction of travel is positive.
  const double side = along.x * rel.y - along.y * rel.x;
  return AcGePoint2d(station, side > 0 ? -magnitude : magnitude);
}

AcGePoint2d RvRsPlanEntitySpiral::pointLocation(double station, double offset) const {
  assertReadEnabled();
  const double s = std::fabs(station);
  const double len = length(0);
  if (s > len || len <= 0.0) return noValuePoint();
  const AcGePoint2d p = pointAtParamOfSpiral(s / len);
  if (isNoValue(p)) return p;
  if (offset == 0.0) return p;
  RvGeSpiral curve = spiral();
  return rvplan::offsetPoint(p, curve.tangent(s / len).normal(), offset);
}

AcGeVector2d RvRsPlanEntitySpiral::direction(double station) const {
  assertReadEnabled();
  const double len = length(0);
  if (std::fabs(station) > len || len <= 0.0) return noValueVector();
  RvGeSpiral s = spiral();
  return s.tangent(std::fabs(station) / len);
}

double RvRsPlanEntitySpiral::degree(double station) const {
  const double len = length(0);
  if (std::fabs(station) > len || len <= 0.0) return kRvPlanNoValue;
  RvGeSpiral s = spiral();
  return curvatureOf(s.radiusAtParam(std::fabs(station) / len));
}

int RvRsPlanEntitySpiral::getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to,
                                              RvRsPlanEntity*& piece) const {
  piece = nullptr;
  RvGeSpiral s = spiral();
  double d1 = 0, d2 = 0, r1 = 0, r2 = 0;
  if (s.math_getDistAtPoint(from, d1) < 0 || s.math_getDistAtPoint(to, d2) < 0) return 0;
  if (s.math_getRadiusAtDist(d1, r1) < 0 || s.math_getRadiusAtDist(d2, r2) < 0) return 0;
  auto* copy = new RvRsPlanEntitySpiral(*this);
  copy->mBasePoint = from;
  copy->mStartAngle = rvplan::angleOf(direction(d1));
  copy->mStartRadius = r1;
  copy->mEndRadius = r2;
  copy->mBaseLength = d2 - d1;
  copy->mOffset = 0.0;
  piece = copy;
  return 1;
}

int RvRsPlanEntitySpiral::getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first,
                                               RvRsPlanEntity*& second) const {
  first = nullptr;
  second = nullptr;
  if (createSplitCurveIfItOne(at, first, second)) return 1;
  const double a = stationOffset(at).x;
  if (a == kRvPlanNoValue) return 1;
  RvGeSpiral s = spiral();
  const double r = s.radiusAtParam(a / length(0));
  auto* head = new RvRsPlanEntitySpiral(*this);
  head->mBasePoint = startPoint(0);
  head->mStartAngle = startDirection(0);
  head->mEndRadius = r;
  head->mBaseLength = a;
  head->mOffset = 0.0;
  auto* tail = new RvRsPlanEntitySpiral(*this);
  tail->mBasePoint = at;
  tail->mStartAngle = rvplan::angleOf(direction(a));
  tail->mStartRadius = r;
  tail->mBaseLength = length(0) - a;
  tail->mOffset = 0.0;
  first = head;
  second = tail;
  return 1;
}

Acad::ErrorStatus RvRsPlanEntitySpiral::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kVersion); es != Acad::eOk) return es;
  filer->writePoint2d(mBasePoint);
  filer->writeDouble(mStartAngle);
  filer->writeDouble(mStartRadius);
  filer->writeDouble(mEndRadius);
  filer->writeDouble(mBaseLength);
  filer->writeDouble(mOffset);
  filer->writeBool(mBlockLength);
  filer->writeBool(mAddToPrevPI);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsPlanEntitySpiral::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvplan::readVersion(filer, kVersion, version); es != Acad::eOk) return es;
  if (version < 1) return filer->filerStatus();
  RvRsPlanEntitySpiral read(*this);
  filer->readMeasure(&read.mBasePoint);
  filer->readFinite(&read.mStartAngle);
  filer->readDouble(&read.mStartRadius);
  filer->readDouble(&read.mEndRadius);
  filer->checkValue(isSpiralRadius(read.mStartRadius) && isSpiralRadius(read.mEndRadius));
  filer->readMeasure(&read.mBaseLength);
  filer->readMeasure(&read.mOffset);
  filer->readBool(&read.mBlockLength);
  if (version >= 2) filer->readBool(&read.mAddToPrevPI);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mBasePoint = read.mBasePoint;
  mStartAngle = read.mStartAngle;
  mStartRadius = read.mStartRadius;
  mEndRadius = read.mEndRadius;
  mBaseLength = read.mBaseLength;
  mOffset = read.mOffset;
  mBlockLength = read.mBlockLength;
  mAddToPrevPI = read.mAddToPrevPI;
  return Acad::eOk;
}

void RvRsPlanEntitySpiral::draw(AcGiWorldDraw* draw) const { this->draw(draw, 0); }

void RvRsPlanEntitySpiral::draw(AcGiWorldDraw* draw, int) const {
  assertReadEnabled();
  if (!draw) return;
  const int pieces = std::max(1, mDrawSegments);
  const double len = length(0);
  if (!(len > 0.0)) return;
  RvGeSpiral s = spiral();
  AcArray<AcGePoint3d> points;
  if (s.math_getPolyline(len / pieces, points) < 0 || points.length() < 2) return;
  for (AcGePoint3d& p : points) p.z = 0.0;
  draw->geometry().polyline(Adesk::UInt32(points.length()), points.asArrayPtr(), nullptr, -1);
}
