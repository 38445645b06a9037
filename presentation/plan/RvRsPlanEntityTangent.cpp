#include "plan/RvRsPlanEntityTangent.h"

#include "RvDbLine.h"
#include "RvPlanGeometry.h"
#include "acgi.h"
#include "dbents.h"
#include "gelnsg2d.h"
#include "gelnsg3d.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntitySpiral.h"

RvRsPlanEntityTangent::RvRsPlanEntityTangent(AcDbObject* owner) : RvRsPlanEntity(owner) {}

RvRsPlanEntityTangent::RvRsPlanEntityTangent(const RvRsPlanEntityTangent& other)
    : RvRsPlanEntity(other),
      mStart(other.mStart),
      mEnd(other.mEnd),
      mBlockLength(other.mBlockLength),
      mBlockDirection(other.mBlockDirection) {}

RvRsPlanEntityTangent::RvRsPlanEntityTangent(const AcDbLine* line) : RvRsPlanEntity(nullptr) {
  if (!line) return;
  mStart.set(line->startPoint().x, line->startPoint().y);
  mEnd.set(line->endPoint().x, line->endPoint().y);
}

RvRsPlanEntityTangent::RvRsPlanEntityTangent(const RvDbLine* line) : RvRsPlanEntity(nullptr) {
  if (!line) return;
  mStart.set(line->startPoint().x, line->startPoint().y);
  mEnd.set(line->endPoint().x, line->endPoint().y);
}

RvRsPlanEntityTangent::RvRsPlanEntityTangent(const AcDbCurve* curve) : RvRsPlanEntity(nullptr) {
  if (const AcDbLine* line = AcDbLine::cast(curve)) {
    *this = RvRsPlanEntityTangent(line);
  } else if (const RvDbLine* own = RvDbLine::cast(curve)) {
    *this = RvRsPlanEntityTangent(own);
  }
}

RvRsPlanEntityTangent::RvRsPlanEntityTangent(const AcGeLineSeg2d& segment)
    : RvRsPlanEntity(nullptr), mStart(segment.startPoint()), mEnd(segment.endPoint()) {}

RvRsPlanEntityTangent::RvRsPlanEntityTangent(const AcGeLineSeg3d& segment) : RvRsPlanEntity(nullptr) {
  mStart.set(segment.startPoint().x, segment.startPoint().y);
  mEnd.set(segment.endPoint().x, segment.endPoint().y);
}

RvRsPlanEntityTangent::RvRsPlanEntityTangent(const AcGePoint2d& start, const AcGePoint2d& end)
    : RvRsPlanEntity(nullptr), mStart(start), mEnd(end) {}

RvRsPlanEntityTangent::RvRsPlanEntityTangent(double startX, double startY, double endX, double endY)
    : RvRsPlanEntity(nullptr), mStart(startX, startY), mEnd(endX, endY) {}

RvRsPlanEntityTangent& RvRsPlanEntityTangent::operator=(const RvRsPlanEntityTangent& other) {
  if (this == &other) return *this;
  RvRsPlanEntity::operator=(other);
  mStart = other.mStart;
  mEnd = other.mEnd;
  mBlockLength = other.mBlockLength;
  mBlockDirection = other.mBlockDirection;
  return *this;
}

void RvRsPlanEntityTangent::set(const AcGePoint2d& start, const AcGePoint2d& end) {
  assertWriteEnabled(true, true);
  mStart = start;
  mEnd = end;
}
void RvRsPlanEntityTangent::setStartPoint(const AcGePoint2d& point) {
  assertWriteEnabled(true, true);
  mStart = point;
}
void RvRsPlanEntityTangent::setEndPoint(const AcGePoint2d& point) {
  assertWriteEnabled(true, true);
  mEnd = point;
}

void RvRsPlanEntityTangent::setLength(double length, int mode) {
  assertWriteEnabled(true, true);
  if (mStart.isEqualTo(mEnd)) return;  // no direction to keep
  if (mode == 0) {
    mEnd = mStart + (mEnd - mStart).normal() * length;
  } else if (mode == 2) {
    mStart = mEnd + (mStart - mEnd).normal() * length;
  } else {
    const AcGePoint2d mid = mStart + (mEnd - mStart) * 0.5;
    const AcGePoint2d start = mid + (mStart - mid).normal() * (length / 2);
    mEnd = mid + (mEnd - mid).normal() * (length / 2);
    mStart = start;
  }
}

double RvRsPlanEntityTangent::direction() const {
  assertReadEnabled();
  return rvplan::angleOf(mEnd - mStart);
}
double RvRsPlanEntityTangent::azimuth() const { return rvplan::azimuthOf(direction()); }
AcGeLineSeg2d RvRsPlanEntityTangent::tangent(int full) const { return AcGeLineSeg2d(startPoint(full), endPoint(full)); }
int RvRsPlanEntityTangent::blockLength() const {
  assertReadEnabled();
  return mBlockLength;
}
void RvRsPlanEntityTangent::setBlockLength(int lock) {
  assertWriteEnabled(true, true);
  mBlockLength = lock != 0;
}
int RvRsPlanEntityTangent::blockDirection() const {
  assertReadEnabled();
  return mBlockDirection;
}
void RvRsPlanEntityTangent::setBlockDirection(int lock) {
  assertWriteEnabled(true, true);
  mBlockDirection = lock != 0;
}

bool RvRsPlanEntityTangent::useFullLengthStart() const {
  const RvRsAlignmentPlan* owner = plan();
  return owner && prevEntity() && owner->useFullLength() && !owner->useFullLengthExcludeLast() &&
         prevEntity()->type() == RvSt::kPlanEntitySpiral;
}
bool RvRsPlanEntityTangent::useFullLengthEnd() const {
  const RvRsAlignmentPlan* owner = plan();
  return owner && nextEntity() && owner->useFullLength() && !owner->useFullLengthExcludeLast() &&
         nextEntity()->type() == RvSt::kPlanEntitySpiral;
}

int RvRsPlanEntityTangent::intersectWith(const AcGeLine2d& line, AcGePoint2dArray& points) const {
  assertReadEnabled();
  AcGePoint2d meet;
  if (!tangent(0).intersectWith(line, meet)) return 0;
  points.append(meet);
  return 1;
}

int RvRsPlanEntityTangent::getSamplePoints(AcGePoint2dArray& points, RvSt::FixingType kind, double step, int count,
                                           int) const {
  assertReadEnabled();
  const double len = mStart.distanceTo(mEnd);
  if (kind == RvSt::kFixingEnds) {
    points.append(mStart);
    points.append(mEnd);
  } else {
    rvplan::samplePath(
        len, kind, step, count, [&](double d) { return len > 0 ? mStart + (mEnd - mStart) * (d / len) : mStart; },
        points);
  }
  if (points.isEmpty()) {
    points.append(mStart);
    points.append(mEnd);
  }
  return 1;
}

void RvRsPlanEntityTangent::set(AcDbEntity* entity) {
  const RvDbLine* line = RvDbLine::cast(entity);
  if (!line) return;
  set(AcGePoint2d(line->startPoint().x, line->startPoint().y), AcGePoint2d(line->endPoint().x, line->endPoint().y));
}

RvSt::PlanEntityType RvRsPlanEntityTangent::type() const { return RvSt::kPlanEntityTangent; }

AcGePoint2d RvRsPlanEntityTangent::startPoint(int full) const {
  assertReadEnabled();
  if (full && useFullLengthStart()) return prevEntity()->asSpiral()->pointAtParam(0.5);
  return mStart;
}
AcGePoint2d RvRsPlanEntityTangent::endPoint(int full) const {
  assertReadEnabled();
  if (full && useFullLengthEnd()) return nextEntity()->asSpiral()->pointAtParam(0.5);
  return mEnd;
}

double RvRsPlanEntityTangent::startDirection(int full) const {
  if (full && useFullLengthStart()) return rvplan::angleOf(prevEntity()->directionAtParam(0.5));
  return direction();
}
double RvRsPlanEntityTangent::endDirection(int full) const {
  if (full && useFullLengthEnd()) return rvplan::angleOf(nextEntity()->directionAtParam(0.5));
  return direction();
}
double RvRsPlanEntityTangent::startAzimuth(int) const { return azimuth(); }
double RvRsPlanEntityTangent::endAzimuth(int) const { return azimuth(); }

double RvRsPlanEntityTangent::length(int full) const {
  assertReadEnabled();
  double len = mStart.distanceTo(mEnd);
  const RvRsAlignmentPlan* owner = plan();
  if (!full || !owner || !owner->useFullLength() || owner->useFullLengthExcludeLast()) return len;
  if (prevEntity() && prevEntity()->type() == RvSt::kPlanEntitySpiral) len += prevEntity()->length(0) / 2;
  if (nextEntity() && nextEntity()->type() == RvSt::kPlanEntitySpiral) len += nextEntity()->length(0) / 2;
  return len;
}

void RvRsPlanEntityTangent::move(const AcGeVector2d& offset) {
  assertWriteEnabled(true, true);
  mStart += offset;
  mEnd += offset;
}
void RvRsPlanEntityTangent::rotateBy(double angle, const AcGePoint2d& centre) {
  assertWriteEnabled(true, true);
  mStart = rvplan::rotated(mStart, angle, centre);
  mEnd = rvplan::rotated(mEnd, angle, centre);
}
void RvRsPlanEntityTangent::flip() {
  assertWriteEnabled(true, true);
  std::swap(mStart, mEnd);
}
RvRsPlanEntity* RvRsPlanEntityTangent::clone() const { return new RvRsPlanEntityTangent(*this); }
AcDbEntity* RvRsPlanEntityTangent::acadEntity() const {
  return new RvDbLine(AcGePoint3d(mStart.x, mStart.y, 0), AcGePoint3d(mEnd.x, mEnd.y, 0));
}

AcGePoint2d RvRsPlanEntityTangent::stationOffset(const AcGePoint2d& point) const {
  assertReadEnabled();
  if (rvplan::samePoint(mStart, mEnd)) return noValuePoint();
  const AcGeVector2d along = mEnd - mStart;
  const double len = along.length();
  const AcGeVector2d unit = along / len;
  const AcGeVector2d rel = point - mStart;
  double station = rel.x * unit.x + rel.y * unit.y;
  const double tol = AcGeContext::gTol.equalPoint();
  if (station < -tol || station > len + tol) return noValuePoint();  // the foot lies beyond the ends
  station = std::min(std::max(station, 0.0), len);
  const double offset = rel.x * unit.y - rel.y * unit.x;  // positive to the right
  return AcGePoint2d(station, offset);
}

AcGePoint2d RvRsPlanEntityTangent::pointLocation(double station, double offset) const {
  assertReadEnabled();
  const double s = std::fabs(station);
  const double len = mStart.distanceTo(mEnd);
  if (s > len || len == 0.0) return noValuePoint();
  const AcGeVector2d unit = (mEnd - mStart) / len;
  return rvplan::offsetPoint(mStart + unit * s, unit, offset);
}

AcGeVector2d RvRsPlanEntityTangent::direction(double station) const {
  assertReadEnabled();
  if (std::fabs(station) > mStart.distanceTo(mEnd)) return noValueVector();
  if (mStart.isEqualTo(mEnd)) return noValueVector();
  return (mEnd - mStart).normal();
}

int RvRsPlanEntityTangent::getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to,
                                               RvRsPlanEntity*& piece) const {
  auto* copy = new RvRsPlanEntityTangent(*this);
  copy->mStart = from;
  copy->mEnd = to;
  piece = copy;
  return 1;
}

int RvRsPlanEntityTangent::getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first,
                                                RvRsPlanEntity*& second) const {
  first = nullptr;
  second = nullptr;
  if (createSplitCurveIfItOne(at, first, second)) return 1;
  getObjectSplitCurve(mStart, at, first);
  getObjectSplitCurve(at, mEnd, second);
  return 1;
}

Acad::ErrorStatus RvRsPlanEntityTangent::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kVersion); es != Acad::eOk) return es;
  filer->writePoint2d(mStart);
  filer->writePoint2d(mEnd);
  filer->writeBool(mBlockLength);
  filer->writeBool(mBlockDirection);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsPlanEntityTangent::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvplan::readVersion(filer, kVersion, version); es != Acad::eOk) return es;
  AcGePoint2d start, end;
  bool blockLength = true, blockDirection = true;
  filer->readMeasure(&start);
  filer->readMeasure(&end);
  filer->readBool(&blockLength);
  filer->readBool(&blockDirection);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mStart = start;
  mEnd = end;
  mBlockLength = blockLength;
  mBlockDirection = blockDirection;
  return Acad::eOk;
}

void RvRsPlanEntityTangent::draw(AcGiWorldDraw* draw) const {
  assertReadEnabled();
  if (!draw) return;
  const AcGePoint3d points[2] = {AcGePoint3d(mStart.x, mStart.y, 0), AcGePoint3d(mEnd.x, mEnd.y, 0)};
  draw->geometry().polyline(2, points, nullptr, -1);
}
