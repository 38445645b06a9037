#include "plan/RvRsPlanEntity.h"

#include "RvPlanGeometry.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityBreak.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"
#include "plan/RvRsPlanEntitySwitch.h"
#include "plan/RvRsPlanEntityTangent.h"

RvRsPlanEntity::RvRsPlanEntity(AcDbObject* owner) : RvRsObject(owner) {}

RvRsPlanEntity::RvRsPlanEntity(const RvRsPlanEntity& other) : RvRsObject(nullptr), mNumber(other.mNumber) {}

RvRsPlanEntity::~RvRsPlanEntity() = default;

RvRsPlanEntity& RvRsPlanEntity::operator=(const RvRsPlanEntity& other) {
  if (this == &other) return *this;
  if (mPlan) mPlan->dropStationIndex();
  RvRsObject::operator=(other);
  mNumber = other.mNumber;
  mPrevious = other.mPrevious;
  mNext = other.mNext;
  mPlan = other.mPlan;
  if (mPlan) mPlan->dropStationIndex();
  return *this;
}

void RvRsPlanEntity::assertWriteEnabled(bool autoUndo, bool recordModified) {
  RvRsObject::assertWriteEnabled(autoUndo, recordModified);
  if (mPlan) mPlan->dropStationIndex();
}

int RvRsPlanEntity::intersectWith(const AcGeLine2d&, AcGePoint2dArray&) const {
  assertReadEnabled();
  return 0;
}
int RvRsPlanEntity::getSamplePoints(AcGePoint2dArray&, RvSt::FixingType, double, int, int) const {
  assertReadEnabled();
  return 0;
}
void RvRsPlanEntity::set(AcDbEntity*) { assertWriteEnabled(true, true); }
RvSt::PlanEntityType RvRsPlanEntity::type() const { return RvSt::kPlanEntityNone; }
AcGePoint2d RvRsPlanEntity::startPoint(int) const { return AcGePoint2d(0, 0); }
double RvRsPlanEntity::startEasting(int full) const { return startPoint(full).x; }
double RvRsPlanEntity::startNorthing(int full) const { return startPoint(full).y; }
AcGePoint2d RvRsPlanEntity::endPoint(int) const { return AcGePoint2d(0, 0); }
double RvRsPlanEntity::endEasting(int full) const { return endPoint(full).x; }
double RvRsPlanEntity::endNorthing(int full) const { return endPoint(full).y; }
double RvRsPlanEntity::startStation(int full) const { return planStationOf(startPoint(full)); }
double RvRsPlanEntity::startOffset(int) const { return 0.0; }
double RvRsPlanEntity::endStation(int full) const { return planStationOf(endPoint(full)); }
double RvRsPlanEntity::endOffset(int) const { return 0.0; }
double RvRsPlanEntity::startDirection(int) const { return 0.0; }
double RvRsPlanEntity::endDirection(int) const { return 0.0; }
double RvRsPlanEntity::startAzimuth(int) const { return 0.0; }
double RvRsPlanEntity::endAzimuth(int) const { return 0.0; }
double RvRsPlanEntity::startDegree() const { return 0.0; }
double RvRsPlanEntity::endDegree() const { return 0.0; }
double RvRsPlanEntity::length(int) const { return 0.0; }
void RvRsPlanEntity::move(const AcGeVector2d&) { assertWriteEnabled(true, true); }
void RvRsPlanEntity::rotateBy(double, const AcGePoint2d&) { assertWriteEnabled(true, true); }
void RvRsPlanEntity::flip() { assertWriteEnabled(true, true); }
RvRsPlanEntity* RvRsPlanEntity::clone() const { return nullptr; }
AcDbEntity* RvRsPlanEntity::acadEntity() const { return nullptr; }
AcGePoint2d RvRsPlanEntity::stationOffset(const AcGePoint2d&) const { return noValuePoint(); }

void RvRsPlanEntity::stationOffset(const AcGePoint2d& point, double& station, double& offset) const {
  const AcGePoint2d so = stationOffset(point);
  station = so.x;
  offset = so.y;
}

AcGePoint2d RvRsPlanEntity::pointLocation(const AcGePoint2d& so) const { return pointLocation(so.x, so.y); }
AcGePoint2d RvRsPlanEntity::pointLocation(double, double) const { return noValuePoint(); }

AcGePoint2d RvRsPlanEntity::pointAtParam(double param) const {
  const double len = length(0);
  if (len == 0.0) return noValuePoint();
  return pointLocation(len * param, 0.0);
}

AcGeVector2d RvRsPlanEntity::directionAtParam(double param) const {
  const double len = length(0);
  if (len == 0.0) return noValueVector();
  return direction(len * param);
}

double RvRsPlanEntity::paramAtPoint(const AcGePoint2d& point) const {
  const double len = length(0);
  if (len == 0.0) return kRvPlanNoValue;
  const double s = stationOffset(point).x;
  if (s == kRvPlanNoValue) return kRvPlanNoValue;
  return s / len;
}

AcGeVector2d RvRsPlanEntity::direction(double) const { return noValueVector(); }
double RvRsPlanEntity::degree(double) const { return 0.0; }

Acad::ErrorStatus RvRsPlanEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kBaseVersion);
  filer->writeInt32(mNumber);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsPlanEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvplan::readVersion(filer, kBaseVersion, version); es != Acad::eOk) return es;
  Adesk::Int32 number = -1;
  if (const Acad::ErrorStatus es = filer->readInt32(&number); es != Acad::eOk) return es;
  mNumber = number;
  return filer->filerStatus();
}

void RvRsPlanEntity::draw(AcGiWorldDraw*) const { assertReadEnabled(); }

void RvRsPlanEntity::setNumber(int number) {
  assertWriteEnabled(true, true);
  mNumber = number;
}

bool RvRsPlanEntity::isNoValue(const AcGePoint2d& point) { return point.isEqualTo(noValuePoint(), AcGeContext::gTol); }

int RvRsPlanEntity::createSplitCurveIfItOne(const AcGePoint2d& at, RvRsPlanEntity*& first,
                                            RvRsPlanEntity*& second) const {
  if (isNoValue(at)) {
    first = clone();
    return 1;
  }
  const AcGePoint2d start = startPoint(0), end = endPoint(0);
  if (rvplan::samePoint(start, end)) return 1;
  if (rvplan::samePoint(at, start)) {
    second = clone();
    return 1;
  }
  if (rvplan::samePoint(at, end)) {
    first = clone();
    return 1;
  }
  return 0;
}

double RvRsPlanEntity::planStationOf(const AcGePoint2d& point) const {
  if (!mPlan) return kRvPlanNoValue;
  return mPlan->stationOffset(point).x;
}

#define RV_PLAN_CAST(Name, Class, Code)                                                          \
  Class* RvRsPlanEntity::Name() { return type() == Code ? static_cast<Class*>(this) : nullptr; } \
  const Class* RvRsPlanEntity::Name() const { return type() == Code ? static_cast<const Class*>(this) : nullptr; }
RV_PLAN_CAST(asTangent, RvRsPlanEntityTangent, RvSt::kPlanEntityTangent)
RV_PLAN_CAST(asCurve, RvRsPlanEntityCurve, RvSt::kPlanEntityCurve)
RV_PLAN_CAST(asSpiral, RvRsPlanEntitySpiral, RvSt::kPlanEntitySpiral)
RV_PLAN_CAST(asBreak, RvRsPlanEntityBreak, RvSt::kPlanEntityBreak)
RV_PLAN_CAST(asSwitch, RvRsPlanEntitySwitch, RvSt::kPlanEntitySwitch)
#undef RV_PLAN_CAST
