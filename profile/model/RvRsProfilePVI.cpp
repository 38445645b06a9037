// The PVI record: fields, copies, position and grade edits with rollback, tangents, validity, grade
// breaks and bulk data.
#include "RvRsProfilePVI.h"

#include <algorithm>
#include <cmath>

#include "RvDbProfile.h"
#include "dbapserv.h"
#include "rvbsServices.h"
#include "rvstDrawingSettings.h"

const char16_t* const RvRsProfilePVI::kDefaultDescription = u"%def%";
const char16_t* const RvRsProfilePVI::kValueCounter = u"Следующий счетчик";
const char16_t* const RvRsProfilePVI::kValueStation = u"Пикет точки перелома";
const char16_t* const RvRsProfilePVI::kValueElevation = u"Отметка точки перелома";

RvRsProfilePVI::RvRsProfilePVI(double station, double elevation) {
  mFields.station = station;
  mFields.elevation = elevation;
  mFields.description = kDefaultDescription;
  resetCurve();
}

RvRsProfilePVI::RvRsProfilePVI(const RvRsProfilePVI& other) : RvRsObject(other), mFields(other.mFields) {}

RvRsProfilePVI& RvRsProfilePVI::operator=(const RvRsProfilePVI& other) {
  if (this == &other) return *this;
  RvRsObject::operator=(other);
  mFields = other.mFields;
  ownerChainChanged();
  return *this;
}

RvRsProfilePVI::~RvRsProfilePVI() = default;

// ---- plain accessors ----

uint32_t RvRsProfilePVI::number() const {
  assertReadEnabled();
  return mFields.number;
}

double RvRsProfilePVI::station() const {
  assertReadEnabled();
  return mFields.station;
}

double RvRsProfilePVI::elevation() const {
  assertReadEnabled();
  return mFields.elevation;
}

AcGePoint2d RvRsProfilePVI::position() const {
  assertReadEnabled();
  return AcGePoint2d(mFields.station, mFields.elevation);
}

bool RvRsProfilePVI::visibility() const {
  assertReadEnabled();
  return mFields.visibility;
}

void RvRsProfilePVI::setVisibility(bool visible) {
  assertWriteEnabled();
  mFields.visibility = visible;
}

AcGePoint2d RvRsProfilePVI::coordinatePlan() const {
  assertReadEnabled();
  return mFields.coordinatePlan;
}

void RvRsProfilePVI::setCoordinatePlan(const AcGePoint2d& point) {
  assertWriteEnabled();
  mFields.coordinatePlan = point;
}

bool RvRsProfilePVI::useInReport() const {
  assertReadEnabled();
  return mFields.useInReport;
}

void RvRsProfilePVI::setUseInReport(bool use) {
  assertWriteEnabled();
  mFields.useInReport = use;
}

RvRsProfilePVI::CurveType RvRsProfilePVI::curveType() const {
  assertReadEnabled();
  return mFields.curveType;
}

RvRsProfilePVI::CurveCondition RvRsProfilePVI::curveCondition() const {
  assertReadEnabled();
  return mFields.curveCondition;
}

void RvRsProfilePVI::setCurveCondition(CurveCondition condition) {
  assertWriteEnabled();
  mFields.curveCondition = condition;
}

RvRsProfilePVI* RvRsProfilePVI::prevPVI() const {
  assertReadEnabled();
  return mPrev;
}

RvRsProfilePVI* RvRsProfilePVI::nextPVI() const {
  assertReadEnabled();
  return mNext;
}

int RvRsProfilePVI::index() const {
  assertReadEnabled();
  int count = 0;
  for (const RvRsProfilePVI* pvi = mPrev; pvi != nullptr; pvi = pvi->mPrev) ++count;
  return count;
}

void RvRsProfilePVI::assertWriteEnabled(bool autoUndo, bool recordModified) {
  RvRsObject::assertWriteEnabled(autoUndo, recordModified);
  ownerChainChanged();
}

void RvRsProfilePVI::ownerChainChanged() const {
  if (RvDbProfile* profile = RvDbProfile::cast(ownerDbObject())) profile->pviChainChanged();
}

RvDbProfile* RvRsProfilePVI::ownerProfile() const {
  assertReadEnabled();
  AcDbObject* owner = ownerDbObject();
  return owner == nullptr ? nullptr : RvDbProfile::cast(owner);
}

void RvRsProfilePVI::setOwnerProfile(RvDbProfile* profile) { setOwnerDbObject(profile); }

void RvRsProfilePVI::setNumber(uint32_t number) {
  assertWriteEnabled();
  mFields.number = number;
}

void RvRsProfilePVI::setPrevPVI(RvRsProfilePVI* pvi) {
  assertWriteEnabled();
  mPrev = pvi;
}

void RvRsProfilePVI::setNextPVI(RvRsProfilePVI* pvi) {
  assertWriteEnabled();
  mNext = pvi;
}

// ---- position and grades ----

template <class Change>
bool RvRsProfilePVI::changePosition(Change change, bool recalculate) {
  assertWriteEnabled();
  const Fields before = mFields;
  change();
  if (!recalculate) return true;
  RvDbProfile* profile = ownerProfile();
  // A record outside a profile has nothing to recalculate.
  if (profile == nullptr || profile->calculate()) return true;
  mFields = before;
  (void)profile->calculate();
  return false;
}

bool RvRsProfilePVI::setPosition(const AcGePoint2d& point, bool recalculate) {
  return changePosition(
      [&] {
        mFields.station = point.x;
        mFields.elevation = point.y;
      },
      recalculate);
}

bool RvRsProfilePVI::setStation(double station, bool recalculate) {
  assertWriteEnabled();
  if (mPrev != nullptr && !(mPrev->station() < station)) return false;
  if (mNext != nullptr && !(station < mNext->station())) return false;
  return changePosition([&] { mFields.station = station; }, recalculate);
}

bool RvRsProfilePVI::setElevation(double elevation, bool recalculate) {
  return changePosition([&] { mFields.elevation = elevation; }, recalculate);
}

bool RvRsProfilePVI::setGradeIn(double grade, bool recalculate) {
  assertWriteEnabled();
  if (mPrev == nullptr) return false;
  const double elevation = mPrev->elevation() + (mFields.station - mPrev->station()) * grade;
  return changePosition([&] { mFields.elevation = elevation; }, recalculate);
}

bool RvRsProfilePVI::setGradeOut(double grade, bool recalculate) {
  assertWriteEnabled();
  if (mNext == nullptr) return false;
  const double elevation = mNext->elevation() - (mNext->station() - mFields.station) * grade;
  return changePosition([&] { mFields.elevation = elevation; }, recalculate);
}

double RvRsProfilePVI::roundedElevation(const RvRsProfilePVI* pvi, int round) const {
  const double elevation = pvi->elevation();
  if (round == 0) return elevation;
  return rvstRoundProfileGradeElevation(elevation, acdbHostApplicationServices()->workingDatabase());
}

double RvRsProfilePVI::gradeIn(int round) const {
  assertReadEnabled();
  if (mPrev == nullptr) return 0.0;
  return (roundedElevation(this, round) - roundedElevation(mPrev, round)) / (mFields.station - mPrev->station());
}

double RvRsProfilePVI::gradeOut(int round) const {
  assertReadEnabled();
  if (mNext == nullptr) return 0.0;
  return (roundedElevation(mNext, round) - roundedElevation(this, round)) / (mNext->station() - mFields.station);
}

double RvRsProfilePVI::gradeChange(int round) const { return gradeOut(round) - gradeIn(round); }

// ---- tangents ----

AcGeLineSeg2d RvRsProfilePVI::tangentBefore(bool usePVIs) const {
  assertReadEnabled();
  const AcGePoint2d here = usePVIs ? position() : curveStartPoint();
  if (mPrev == nullptr) return AcGeLineSeg2d(position(), position());
  const AcGePoint2d there = usePVIs ? mPrev->position() : mPrev->curveEndPoint();
  return AcGeLineSeg2d(there, here);
}

AcGeLineSeg2d RvRsProfilePVI::tangentAfter(bool usePVIs) const {
  assertReadEnabled();
  const AcGePoint2d here = usePVIs ? position() : curveEndPoint();
  if (mNext == nullptr) return AcGeLineSeg2d(position(), position());
  const AcGePoint2d there = usePVIs ? mNext->position() : mNext->curveStartPoint();
  return AcGeLineSeg2d(here, there);
}

// The segment over the same stations at the higher of its two end elevations.
AcGeLineSeg2d RvRsProfilePVI::raisedSegment(const AcGeLineSeg2d& segment) {
  const AcGePoint2d start = segment.startPoint();
  const AcGePoint2d end = segment.endPoint();
  const double top = std::max(start.y, end.y);
  return AcGeLineSeg2d(AcGePoint2d(start.x, top), AcGePoint2d(end.x, top));
}

AcGeLineSeg2d RvRsProfilePVI::tangentBeforeDimension(bool usePVIs) const {
  assertReadEnabled();
  if (mPrev == nullptr) return AcGeLineSeg2d();
  return raisedSegment(tangentBefore(usePVIs));
}

AcGeLineSeg2d RvRsProfilePVI::tangentAfterDimension(bool usePVIs) const {
  assertReadEnabled();
  if (mNext == nullptr) return AcGeLineSeg2d();
  return raisedSegment(tangentAfter(usePVIs));
}

AcGeLineSeg2d RvRsProfilePVI::tangent() const {
  assertReadEnabled();
  return AcGeLineSeg2d(curveStartPoint(), curveEndPoint());
}

// ---- validity and grade breaks ----

bool RvRsProfilePVI::isValid(int checkNext) {
  assertWriteEnabled();
  const double tol = AcGeContext::gTol.equalPoint();
  if (hasCurve()) {
    if (mPrev == nullptr || mNext == nullptr) return false;
    if (!calculate()) return false;
    const double overlapBefore = curveStartStation() - mPrev->curveEndStation();
    if (overlapBefore < 0 && std::fabs(overlapBefore) > tol) return false;
    if (checkNext != 0) {
      const double overlapAfter = mNext->curveStartStation() - curveEndStation();
      if (overlapAfter < 0 && std::fabs(overlapAfter) > tol) return false;
    }
  }
  if (mPrev != nullptr && mPrev->station() >= mFields.station) return false;
  if (mNext != nullptr && mFields.station >= mNext->station()) return false;
  return true;
}

bool RvRsProfilePVI::isGradeInBreak() const {
  assertReadEnabled();
  if (!hasCurve() || mPrev == nullptr || mPrev->hasCurve()) return false;
  if (tangentBefore(false).length() > AcGeContext::gTol.equalPoint()) return false;
  return !isEqual(gradeIn(0), mPrev->gradeIn(0), AcGeContext::gTol);
}

bool RvRsProfilePVI::isGradeOutBreak() const {
  assertReadEnabled();
  if (!hasCurve() || mNext == nullptr || mNext->hasCurve()) return false;
  if (tangentAfter(false).length() > AcGeContext::gTol.equalPoint()) return false;
  return !isEqual(gradeOut(0), mNext->gradeOut(0), AcGeContext::gTol);
}

// ---- bulk data ----

void RvRsProfilePVI::setData(int visibility, int useInReport, double station, double elevation, int curveType,
                             int curveCondition, double lengthProjection, double asymmetricLength1,
                             double asymmetricLength2, double radius, const AcGePoint2d& throughPoint, double midShift,
                             const AcGePoint2d& coordinatePlan, const AcGeCircArc2d& circular,
                             const RvGeParabola& parabolic, const RvGeParabola& asymmetric1,
                             const RvGeParabola& asymmetric2) {
  assertWriteEnabled();
  mFields.visibility = visibility != 0;
  mFields.useInReport = useInReport != 0;
  mFields.station = station;
  mFields.elevation = elevation;
  mFields.curveType = static_cast<CurveType>(curveType);
  mFields.curveCondition = static_cast<CurveCondition>(curveCondition);
  mFields.lengthProjection = lengthProjection;
  mFields.asymmetricLength1 = asymmetricLength1;
  mFields.asymmetricLength2 = asymmetricLength2;
  mFields.radius = radius;
  mFields.throughPoint = throughPoint;
  mFields.midShift = midShift;
  mFields.coordinatePlan = coordinatePlan;
  mFields.circular = circular;
  mFields.parabolic = parabolic;
  mFields.asymmetric1 = asymmetric1;
  mFields.asymmetric2 = asymmetric2;
}

void RvRsProfilePVI::getData(int& visibility, int& useInReport, double& station, double& elevation, int& curveType,
                             int& curveCondition, double& lengthProjection, double& asymmetricLength1,
                             double& asymmetricLength2, double& radius, AcGePoint2d& throughPoint, double& midShift,
                             AcGePoint2d& coordinatePlan, AcGeCircArc2d& circular, RvGeParabola& parabolic,
                             RvGeParabola& asymmetric1, RvGeParabola& asymmetric2) const {
  assertReadEnabled();
  visibility = mFields.visibility ? 1 : 0;
  useInReport = mFields.useInReport ? 1 : 0;
  station = mFields.station;
  elevation = mFields.elevation;
  curveType = mFields.curveType;
  curveCondition = mFields.curveCondition;
  lengthProjection = mFields.lengthProjection;
  asymmetricLength1 = mFields.asymmetricLength1;
  asymmetricLength2 = mFields.asymmetricLength2;
  radius = mFields.radius;
  throughPoint = mFields.throughPoint;
  midShift = mFields.midShift;
  coordinatePlan = mFields.coordinatePlan;
  circular = mFields.circular;
  parabolic = mFields.parabolic;
  asymmetric1 = mFields.asymmetric1;
  asymmetric2 = mFields.asymmetric2;
}
