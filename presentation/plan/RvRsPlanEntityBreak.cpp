#include "plan/RvRsPlanEntityBreak.h"

#include "RvDbBreak.h"
#include "RvPlanGeometry.h"
#include "acgi.h"

using rvplan::kPi;
using rvplan::kTwoPi;

namespace {
constexpr double kBreakMarkRadius = 5.0;
constexpr double kBreakEntitySize = 0.2;
constexpr Adesk::UInt16 kBreakColourIndex = 1;
}  // namespace

RvRsPlanEntityBreak::RvRsPlanEntityBreak(AcDbObject* owner) : RvRsPlanEntity(owner) {}

RvRsPlanEntityBreak::RvRsPlanEntityBreak(const RvRsPlanEntityBreak& other)
    : RvRsPlanEntity(other),
      mPosition(other.mPosition),
      mStartAngle(other.mStartAngle),
      mEndAngle(other.mEndAngle),
      mBlockAngle(other.mBlockAngle) {}

RvRsPlanEntityBreak::RvRsPlanEntityBreak(RvDbBreak* entity) : RvRsPlanEntity(nullptr) { set(entity); }

RvRsPlanEntityBreak::RvRsPlanEntityBreak(const AcGePoint2d& position, double startAngle, double endAngle)
    : RvRsPlanEntity(nullptr), mPosition(position), mStartAngle(startAngle), mEndAngle(endAngle) {}

RvRsPlanEntityBreak& RvRsPlanEntityBreak::operator=(const RvRsPlanEntityBreak& other) {
  if (this == &other) return *this;
  RvRsPlanEntity::operator=(other);
  mPosition = other.mPosition;
  mStartAngle = other.mStartAngle;
  mEndAngle = other.mEndAngle;
  mBlockAngle = other.mBlockAngle;
  return *this;
}

AcGePoint2d RvRsPlanEntityBreak::position() const {
  assertReadEnabled();
  return mPosition;
}
void RvRsPlanEntityBreak::setPosition(const AcGePoint2d& position) {
  assertWriteEnabled(true, true);
  mPosition = position;
}
double RvRsPlanEntityBreak::startAngle() const {
  assertReadEnabled();
  return mStartAngle;
}
void RvRsPlanEntityBreak::setStartAngle(double angle) {
  assertWriteEnabled(true, true);
  mStartAngle = angle;
}
double RvRsPlanEntityBreak::endAngle() const {
  assertReadEnabled();
  return mEndAngle;
}
void RvRsPlanEntityBreak::setEndAngle(double angle) {
  assertWriteEnabled(true, true);
  mEndAngle = angle;
}
double RvRsPlanEntityBreak::angle() const {
  const double a = std::fabs(endAngle() - startAngle());
  return a > kPi ? kTwoPi - a : a;
}
void RvRsPlanEntityBreak::setAngle(double value) { setEndAngle(startAngle() - value); }
bool RvRsPlanEntityBreak::isClockWise() const {
  const double s = mStartAngle > kPi ? mStartAngle - kTwoPi : mStartAngle;
  const double e = mEndAngle > kPi ? mEndAngle - kTwoPi : mEndAngle;
  return !(e > s);
}
int RvRsPlanEntityBreak::blockAngle() const { return mBlockAngle; }
void RvRsPlanEntityBreak::setBlockAngle(int lock) {
  assertWriteEnabled(true, true);
  mBlockAngle = lock != 0;
}

void RvRsPlanEntityBreak::set(AcDbEntity* entity) {
  const RvDbBreak* mark = RvDbBreak::cast(entity);
  if (!mark) return;
  assertWriteEnabled(true, true);
  mPosition.set(mark->position().x, mark->position().y);
  mStartAngle = mark->startAngle();
  mEndAngle = mark->endAngle();
}

RvSt::PlanEntityType RvRsPlanEntityBreak::type() const { return RvSt::kPlanEntityBreak; }
AcGePoint2d RvRsPlanEntityBreak::startPoint(int) const { return position(); }
AcGePoint2d RvRsPlanEntityBreak::endPoint(int) const { return position(); }
double RvRsPlanEntityBreak::startDirection(int) const { return startAngle(); }
double RvRsPlanEntityBreak::endDirection(int) const { return endAngle(); }
double RvRsPlanEntityBreak::startAzimuth(int) const { return rvplan::azimuthOf(startAngle()); }
double RvRsPlanEntityBreak::endAzimuth(int) const { return rvplan::azimuthOf(endAngle()); }
double RvRsPlanEntityBreak::length(int) const { return 0.0; }

void RvRsPlanEntityBreak::move(const AcGeVector2d& offset) {
  assertWriteEnabled(true, true);
  mPosition += offset;
}
void RvRsPlanEntityBreak::rotateBy(double angle, const AcGePoint2d& centre) {
  assertWriteEnabled(true, true);
  mPosition = rvplan::rotated(mPosition, angle, centre);
  mStartAngle = rvplan::angleOf(rvplan::unitAt(mStartAngle + angle));
  mEndAngle = rvplan::angleOf(rvplan::unitAt(mEndAngle + angle));
}
void RvRsPlanEntityBreak::flip() {
  assertWriteEnabled(true, true);
  mStartAngle += kPi;
  mEndAngle += kPi;
}
RvRsPlanEntity* RvRsPlanEntityBreak::clone() const { return new RvRsPlanEntityBreak(*this); }
AcDbEntity* RvRsPlanEntityBreak::acadEntity() const {
  return new RvDbBreak(AcGePoint3d(mPosition.x, mPosition.y, 0), mStartAngle, mEndAngle, kBreakEntitySize,
                       AcGeVector3d::kZAxis);
}
AcGePoint2d RvRsPlanEntityBreak::pointAtParam(double) const { return position(); }

AcGeVector2d RvRsPlanEntityBreak::directionAtParam(double) const {
  const RvRsPlanEntity* before = prevEntity();
  const RvRsPlanEntity* after = nextEntity();
  if (before && after && before->type() == RvSt::kPlanEntityTangent && after->type() == RvSt::kPlanEntityTangent)
    return rvplan::unitAt(before->endDirection(0)) - rvplan::unitAt(after->startDirection(0));
  return AcGeVector2d(1, 0);
}
double RvRsPlanEntityBreak::paramAtPoint(const AcGePoint2d&) const { return 0.0; }

int RvRsPlanEntityBreak::getObjectSplitCurve(const AcGePoint2d& from, const AcGePoint2d& to,
                                             RvRsPlanEntity*& piece) const {
  piece = nullptr;
  if (rvplan::samePoint(from, to) && rvplan::samePoint(to, mPosition)) {
    auto* copy = new RvRsPlanEntityBreak(*this);
    copy->mPosition = from;
    piece = copy;
  }
  return 1;
}

int RvRsPlanEntityBreak::getObjectSplitCurves(const AcGePoint2d& at, RvRsPlanEntity*& first,
                                              RvRsPlanEntity*& second) const {
  first = nullptr;
  second = nullptr;
  if (isNoValue(at)) first = clone();
  return 1;
}

Acad::ErrorStatus RvRsPlanEntityBreak::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  if (const Acad::ErrorStatus es = filer->writeUInt32(kVersion); es != Acad::eOk) return es;
  filer->writePoint2d(mPosition);
  filer->writeDouble(mStartAngle);
  filer->writeDouble(mEndAngle);
  filer->writeBool(mBlockAngle);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsPlanEntityBreak::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvRsPlanEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvplan::readVersion(filer, kVersion, version); es != Acad::eOk) return es;
  AcGePoint2d position;
  double startAngle = 0, endAngle = 0;
  bool blockAngle = true;
  filer->readMeasure(&position);
  filer->readFinite(&startAngle);
  filer->readFinite(&endAngle);
  filer->readBool(&blockAngle);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mPosition = position;
  mStartAngle = startAngle;
  mEndAngle = endAngle;
  mBlockAngle = blockAngle;
  return Acad::eOk;
}

void RvRsPlanEntityBreak::draw(AcGiWorldDraw* draw) const {
  assertReadEnabled();
  if (!draw) return;
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const Adesk::UInt16 remembered = traits.color();
  traits.setColor(kBreakColourIndex);
  draw->geometry().circle(AcGePoint3d(mPosition.x, mPosition.y, 0), kBreakMarkRadius, AcGeVector3d::kZAxis);
  traits.setColor(remembered);
}
