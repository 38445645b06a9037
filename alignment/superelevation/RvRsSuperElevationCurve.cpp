// A superelevation curve: parameters, its list of critical stations, cross-sections and its record.
#include "RvRsSuperElevationCurve.h"

#include "RvAgFiling.h"
#include "RvAgSuperElevationSupport.h"
#include "RvDbAlignment.h"
#include "RvRsSuperElevation.h"
#include "dbfiler.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "rvutNumbers.h"

namespace {

// Holds the parameters of one superelevation curve and its critical stations, sorted by station.
// The curve knows its plan element by number and reaches it through the superelevation record, so
// lookups give null until that link is set. Stations are added in order, built from the normal
// section, or interpolated for a place between two of them. Each station points back to its curve,
// and relinkStations must run after the list is copied. Reading fills a copy and assigns it at the
// end.
constexpr Adesk::UInt32 kCurveVersionLaneCounts = 2;
constexpr const char16_t* kDefaultCurveName = u"Кривая ";

// Types that may occur several times in one curve; append lets a station of another type replace
// the earlier one of that type.
bool keepsDuplicates(RvRsSuperElevationCriticalStation::StationType type) {
  return type == RvRsSuperElevationCriticalStation::kPlain || type == RvRsSuperElevationCriticalStation::kUserStart ||
         type == RvRsSuperElevationCriticalStation::kUserEnd;
}

}  // namespace

RvRsSuperElevationCurve::RvRsSuperElevationCurve(AcDbObject* owner) : RvRsObject(owner) {}

// Starts with a null owner, which the assignment keeps, so a copy belongs to no database object
// until it is given one. The link to the superelevation record is copied.
RvRsSuperElevationCurve::RvRsSuperElevationCurve(const RvRsSuperElevationCurve& other) : RvRsObject(nullptr) {
  *this = other;
}

RvRsSuperElevationCurve::~RvRsSuperElevationCurve() = default;

RvRsSuperElevationCurve& RvRsSuperElevationCurve::operator=(const RvRsSuperElevationCurve& other) {
  if (this == &other) return *this;
  AcDbObject* owner = ownerDbObject();
  RvRsObject::operator=(other);
  RvRsObject::setOwnerDbObject(owner);
  mSerialNumber = other.mSerialNumber;
  mAlignCurveNumber = other.mAlignCurveNumber;
  mName = other.mName;
  mTableName = other.mTableName;
  mStations = other.mStations;
  mSuperElevation = other.mSuperElevation;
  setParams(&other);
  mIsCalculated = other.mIsCalculated;
  // The copied stations still point at the other curve; without this they would compute from its
  // plan element, or from a destroyed object once it is gone.
  relinkStations();
  return *this;
}

void RvRsSuperElevationCurve::relinkStations() {
  for (RvRsSuperElevationCriticalStation& station : mStations) {
    station.setSuperElevationCurve(this);
    station.setOwnerDbObject(ownerDbObject());
  }
}

void RvRsSuperElevationCurve::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  relinkStations();
}

// Copies the design parameters and leaves out the name, the numbers, the stations and the
// calculated flag. The assignment relies on it too, so a new parameter belongs here as well as in
// both record methods.
void RvRsSuperElevationCurve::setParams(const RvRsSuperElevationCurve* other) {
  assertWriteEnabled();
  if (other == nullptr || other == this) return;
  mRotationPoint = other->mRotationPoint;
  mAlignType = other->mAlignType;
  mLaneLeftNormalWidth = other->mLaneLeftNormalWidth;
  mLaneLeftNormalGrade = other->mLaneLeftNormalGrade;
  mLaneRightNormalWidth = other->mLaneRightNormalWidth;
  mLaneRightNormalGrade = other->mLaneRightNormalGrade;
  mShoulderLeftNormalWidth = other->mShoulderLeftNormalWidth;
  mShoulderLeftNormalGrade = other->mShoulderLeftNormalGrade;
  mShoulderRightNormalWidth = other->mShoulderRightNormalWidth;
  mShoulderRightNormalGrade = other->mShoulderRightNormalGrade;
  mUseSmoothCurves = other->mUseSmoothCurves;
  mTableName = other->mTableName;
  mWidenOutside = other->mWidenOutside;
  mUseUserLengthOnStart = other->mUseUserLengthOnStart;
  mStartShift = other->mStartShift;
  mStartUserLength = other->mStartUserLength;
  mUseUserLengthOnEnd = other->mUseUserLengthOnEnd;
  mEndShift = other->mEndShift;
  mEndUserLength = other->mEndUserLength;
  mLaneLeftCount = other->mLaneLeftCount;
  mLaneRightCount = other->mLaneRightCount;
}

RvDbAlignment* RvRsSuperElevationCurve::alignment() const {
  return mSuperElevation != nullptr ? mSuperElevation->alignment() : nullptr;
}

RvRsPlanEntity* RvRsSuperElevationCurve::planElement() const {
  // The element is looked up anew on each call, so no pointer into the plan is kept; -1 means that
  // none is assigned.
  if (mAlignCurveNumber == -1) return nullptr;
  const RvDbAlignment* owner = alignment();
  return owner != nullptr ? owner->plan().atNumber(mAlignCurveNumber) : nullptr;
}

RvRsPlanEntityCurve* RvRsSuperElevationCurve::curve() const {
  RvRsPlanEntity* element = planElement();
  if (element == nullptr || element->type() != RvSt::kPlanEntityCurve) return nullptr;
  return static_cast<RvRsPlanEntityCurve*>(element);
}

int RvRsSuperElevationCurve::direction() const {
  const RvRsPlanEntityCurve* element = curve();
  if (element == nullptr) return 0;
  // 1 for a clockwise curve, -1 for the other way; 0 above means that there is no plan curve to
  // ask.
  return element->isClockWise() != 0 ? 1 : -1;
}

double RvRsSuperElevationCurve::stationStart() const {
  assertReadEnabled();
  // 0.0 is also a valid station, so a caller has to check count to recognise an empty curve.
  return mStations.empty() ? 0.0 : mStations.front().station();
}

double RvRsSuperElevationCurve::stationEnd() const {
  assertReadEnabled();
  return mStations.empty() ? 0.0 : mStations.back().station();
}

RvRsSuperElevationCurve* RvRsSuperElevationCurve::prev() const {
  if (mSuperElevation == nullptr) return nullptr;
  for (int i = 1; i < mSuperElevation->count(); ++i) {
    // Matched by serial number, not by address, so a copy with the same number finds the same
    // neighbours. The search begins at 1, as the first curve has none before it.
    if (mSuperElevation->atIndex(i)->mSerialNumber == mSerialNumber) return mSuperElevation->atIndex(i - 1);
  }
  return nullptr;
}

RvRsSuperElevationCurve* RvRsSuperElevationCurve::next() const {
  if (mSuperElevation == nullptr) return nullptr;
  for (int i = 0; i + 1 < mSuperElevation->count(); ++i) {
    if (mSuperElevation->atIndex(i)->mSerialNumber == mSerialNumber) return mSuperElevation->atIndex(i + 1);
  }
  return nullptr;
}

int RvRsSuperElevationCurve::findCriticalStationByStation(double station) const {
  assertReadEnabled();
  for (size_t i = 0; i < mStations.size(); ++i) {
    // Exact comparison without a tolerance: pass a value obtained from station() of one of this
    // curve's stations.
    if (mStations[i].station() == station) return static_cast<int>(i);
  }
  return -1;
}

int RvRsSuperElevationCurve::findCriticalStationByType(StationType type) const {
  assertReadEnabled();
  for (size_t i = 0; i < mStations.size(); ++i) {
    if (mStations[i].stationType() == type) return static_cast<int>(i);
  }
  return -1;
}

int RvRsSuperElevationCurve::append(const RvRsSuperElevationCriticalStation& station) {
  assertWriteEnabled();
  station.assertReadEnabled();
  RvRsSuperElevationCriticalStation added(station);
  // Linked before its station is read, since the stored offset is then counted from this curve's
  // plan element.
  added.setSuperElevationCurve(this);
  if (!keepsDuplicates(added.stationType())) {
    // The earlier station of the type goes before the position is searched, as its removal shifts
    // the indexes.
    const int same = findCriticalStationByType(added.stationType());
    if (same >= 0) mStations.erase(mStations.begin() + same);
  }
  const double at = added.station();
  size_t index = 0;
  for (; index < mStations.size(); ++index) {
    const double here = mStations[index].station();
    if (here > at) break;
    // With stations 100, 150 and 200, adding 150 replaces index 1, whatever its type, while adding
    // 160 stops at 200 and is inserted at index 2.
    if (here == at) {
      mStations[index] = added;
      mStations[index].setOwnerDbObject(ownerDbObject());
      return static_cast<int>(index);
    }
  }
  mStations.insert(mStations.begin() + static_cast<std::ptrdiff_t>(index), added);
  mStations[index].setOwnerDbObject(ownerDbObject());
  return static_cast<int>(index);
}

void RvRsSuperElevationCurve::removeAt(double station) {
  assertWriteEnabled();
  const int index = findCriticalStationByStation(station);
  if (index >= 0) mStations.erase(mStations.begin() + index);
}

void RvRsSuperElevationCurve::removeStationsOnStart() {
  std::erase_if(mStations, [](const RvRsSuperElevationCriticalStation& s) {
    // Types below kFromEnd are counted from the start of the plan element; those above it are left
    // to removeStationsOnEnd, and kFromEnd itself is removed by neither.
    return s.stationType() < RvRsSuperElevationCriticalStation::kFromEnd;
  });
}

void RvRsSuperElevationCurve::removeStationsOnEnd() {
  std::erase_if(mStations, [](const RvRsSuperElevationCriticalStation& s) {
    return s.stationType() > RvRsSuperElevationCriticalStation::kFromEnd;
  });
}

RvRsSuperElevationCriticalStation RvRsSuperElevationCurve::createDefaultCriticalStation() const {
  assertReadEnabled();
  RvRsSuperElevationCriticalStation record(const_cast<RvRsSuperElevationCurve*>(this), nullptr);
  record.setDirection(direction());
  // Grades are stored with the opposite sign to the parameters: a normal grade of 20 gives -20.
  // Inside and outside get the same value.
  record.setGradeLaneInsideLeft(-mLaneLeftNormalGrade);
  record.setGradeLaneOutsideLeft(-mLaneLeftNormalGrade);
  record.setGradeLaneInsideRight(-mLaneRightNormalGrade);
  record.setGradeLaneOutsideRight(-mLaneRightNormalGrade);
  record.setGradeShoulderInsideLeft(-mShoulderLeftNormalGrade);
  record.setGradeShoulderOutsideLeft(-mShoulderLeftNormalGrade);
  record.setGradeShoulderInsideRight(-mShoulderRightNormalGrade);
  record.setGradeShoulderOutsideRight(-mShoulderRightNormalGrade);
  // Width of all lanes of a side: 2 lanes of 3.75 give 7.5. Shoulder widths are taken as they are.
  const double left = mLaneLeftCount * mLaneLeftNormalWidth;
  const double right = mLaneRightCount * mLaneRightNormalWidth;
  record.setWidthLaneInsideLeft(left);
  record.setWidthLaneOutsideLeft(left);
  record.setWidthLaneInsideRight(right);
  record.setWidthLaneOutsideRight(right);
  record.setWidthShoulderInsideLeft(mShoulderLeftNormalWidth);
  record.setWidthShoulderOutsideLeft(mShoulderLeftNormalWidth);
  record.setWidthShoulderInsideRight(mShoulderRightNormalWidth);
  record.setWidthShoulderOutsideRight(mShoulderRightNormalWidth);
  return record;
}

int RvRsSuperElevationCurve::createInterpolatedCriticalStation(double station,
                                                               RvRsSuperElevationCriticalStation& out) const {
  assertReadEnabled();
  const double t = rvagse::pointTolerance();
  // Outside the stations, beyond the tolerance, or with no stations at all, out is left untouched
  // and 0 is returned.
  if (mStations.empty() || station < mStations.front().station() - t || station > mStations.back().station() + t)
    return 0;
  // The answer is the caller's own value, not a record of the alignment: a copy of a stored station
  // leaves its owner behind before it is written, so that a query on an alignment open for read
  // neither asks for write access nor marks the alignment changed. `append` gives a station its owner.
  auto finish = [&](RvRsSuperElevationCriticalStation& record) {
    record.RvRsObject::setOwnerDbObject(nullptr);
    record.setSuperElevationCurve(const_cast<RvRsSuperElevationCurve*>(this));
    record.setStation(station);
    record.setDirection(direction());
  };
  if (mStations.size() == 1) {
    out = mStations.front();
    finish(out);
    return 1;
  }
  // Finds the pair around the station; i stops at the last station, so b exists even for a value
  // just beyond it.
  size_t i = 1;
  while (i + 1 < mStations.size() && station > mStations[i].station() + t) ++i;
  const RvRsSuperElevationCriticalStation& a = mStations[i - 1];
  const RvRsSuperElevationCriticalStation& b = mStations[i];
  const double span = b.station() - a.station();
  // Two stations at one station have no slope between them: the first one answers.
  const double fraction = span == 0.0 ? 0.0 : (station - a.station()) / span;
  // In other cases out keeps the fields it came with, its type among them; finish and the loop
  // below set the rest.
  if (fraction == 0.0) out = a;
  finish(out);
  // A value of 2 at station 100 and 6 at 200 gives 3 at station 125, where the fraction is 0.25.
  // Just before the first station the fraction is slightly negative and the line is extended.
  for (int k = 0; k < RvRsSuperElevationCriticalStation::kValueCount; ++k)
    out.setValue(k, a.value(k) + (b.value(k) - a.value(k)) * fraction);
  return 1;
}

void RvRsSuperElevationCurve::createName() {
  assertWriteEnabled();
  const RvDbAlignment* owner = alignment();
  if (owner == nullptr) return;
  const RvRsAlignmentPlan& plan = owner->plan();
  int n = 1;
  for (int i = 0; i < plan.count(); ++i) {
    const RvRsPlanEntity* element = plan.at(i);
    // Stops at the curve's own element, so n is its place among the plan's curves: for tangent,
    // curve, tangent, curve, the last one gets number 2. The element number must be set before.
    if (element->number() == mAlignCurveNumber) break;
    if (element->type() == RvSt::kPlanEntityCurve) ++n;
  }
  mName = CString(kDefaultCurveName) + rvutIntToStr(n, 0);
}

Acad::ErrorStatus RvRsSuperElevationCurve::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kVersion) != Acad::eOk) return filer->filerStatus();
  filer->writeUInt32(static_cast<Adesk::UInt32>(mSerialNumber));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mAlignCurveNumber));
  // The count goes before the stations because the reader needs it to know how many follow. The
  // order here has to match dwgInFields.
  filer->writeUInt32(static_cast<Adesk::UInt32>(mStations.size()));
  for (const RvRsSuperElevationCriticalStation& station : mStations) station.dwgOutFields(filer);
  filer->writeString(mTableName);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mRotationPoint));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mAlignType));
  filer->writeBool(mIsCalculated);
  for (double value :
       {mLaneLeftNormalWidth, mLaneLeftNormalGrade, mLaneRightNormalWidth, mLaneRightNormalGrade,
        mShoulderLeftNormalWidth, mShoulderLeftNormalGrade, mShoulderRightNormalWidth, mShoulderRightNormalGrade})
    filer->writeDouble(value);
  filer->writeBool(mUseSmoothCurves);
  filer->writeString(mName);
  filer->writeBool(mWidenOutside);
  filer->writeBool(mUseUserLengthOnStart);
  filer->writeDouble(mStartShift);
  filer->writeDouble(mStartUserLength);
  filer->writeBool(mUseUserLengthOnEnd);
  filer->writeDouble(mEndShift);
  filer->writeDouble(mEndUserLength);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mLaneLeftCount));
  filer->writeUInt32(static_cast<Adesk::UInt32>(mLaneRightCount));
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSuperElevationCurve::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvagfile::failure(filer);
  if (version > kVersion) return Acad::eMakeMeProxy;
  if (version == 0) {
    // A version-0 record clears the stations but leaves the parameters as they were.
    mStations.clear();
    return filer->filerStatus();
  }
  // Everything is read into a copy and taken only when the record was read whole.
  RvRsSuperElevationCurve read(*this);
  // The copy came with the present stations, which must not mix with those read.
  read.mStations.clear();
  Adesk::UInt32 serial = 0;
  Adesk::UInt32 number = 0;
  Adesk::UInt32 stationCount = 0;
  rvagfile::Reader reader(filer);
  if (!reader.read(serial).read(number).read(stationCount).ok()) return rvagfile::failure(filer);
  for (Adesk::UInt32 i = 0; i < stationCount; ++i) {
    // Tied to the copy for now; the final assignment relinks the stations to this curve.
    RvRsSuperElevationCriticalStation station(&read, ownerDbObject());
    const Acad::ErrorStatus es = station.dwgInFields(filer);
    if (es != Acad::eOk) return es;
    read.mStations.push_back(station);
  }
  if (rvagfile::readText(filer, read.mTableName) != Acad::eOk) return rvagfile::failure(filer);
  Adesk::UInt32 rotation = 0;
  Adesk::UInt32 type = 0;
  reader.read(rotation).read(type).read(read.mIsCalculated);
  for (double* value : {&read.mLaneLeftNormalWidth, &read.mLaneLeftNormalGrade, &read.mLaneRightNormalWidth,
                        &read.mLaneRightNormalGrade, &read.mShoulderLeftNormalWidth, &read.mShoulderLeftNormalGrade,
                        &read.mShoulderRightNormalWidth, &read.mShoulderRightNormalGrade})
    reader.read(*value);
  reader.read(read.mUseSmoothCurves);
  if (!reader.ok()) return rvagfile::failure(filer);
  if (rvagfile::readText(filer, read.mName) != Acad::eOk) return rvagfile::failure(filer);
  reader.read(read.mWidenOutside).read(read.mUseUserLengthOnStart).read(read.mStartShift).read(read.mStartUserLength);
  reader.read(read.mUseUserLengthOnEnd).read(read.mEndShift).read(read.mEndUserLength);
  // Preset with the present counts, which stay in force when the record is older than version 2
  // and has none.
  Adesk::UInt32 leftCount = static_cast<Adesk::UInt32>(read.mLaneLeftCount);
  Adesk::UInt32 rightCount = static_cast<Adesk::UInt32>(read.mLaneRightCount);
  if (version >= kCurveVersionLaneCounts) reader.read(leftCount).read(rightCount);
  if (!reader.ok()) return rvagfile::failure(filer);
  read.mSerialNumber = static_cast<Adesk::Int32>(serial);
  // Going through a signed 32-bit value restores -1, which was written as 4294967295.
  read.mAlignCurveNumber = static_cast<int>(static_cast<Adesk::Int32>(number));
  read.mRotationPoint = static_cast<RotationPoint>(static_cast<Adesk::Int32>(rotation));
  read.mAlignType = static_cast<RvAg::SuperElevationType>(static_cast<Adesk::Int32>(type));
  read.mLaneLeftCount = static_cast<int>(static_cast<Adesk::Int32>(leftCount));
  read.mLaneRightCount = static_cast<int>(static_cast<Adesk::Int32>(rightCount));
  *this = read;
  return filer->filerStatus();
}
