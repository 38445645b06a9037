/*
 * Keeps the sampling settings of one corridor interval: step lengths, switches for geometry
 * points, and a list of additional stations with descriptions. The interval reads the steps and
 * switches when it collects stations, while this class reads the interval's bounds back through
 * its parent pointer. Additional stations and their descriptions lie in two arrays joined by
 * index, so both must be changed together. Adding a station keeps the list ascending and without
 * repeats. Filing writes all the stations first and then all the descriptions, under one count.
 */
#include "RvRsCorridorIntervalSampleData.h"

#include <cmath>

#include "RvRsCorridorInterval.h"
#include "RvScFiling.h"
#include "dbfiler.h"

// The parent is a plain pointer that is not owned here, and it may be null; the range checks are
// then skipped.
RvRsCorridorIntervalSampleData::RvRsCorridorIntervalSampleData(RvRsCorridorInterval* parent, AcDbObject* owner)
    : RvRsObject(owner), mParent(parent) {}

RvRsCorridorIntervalSampleData::RvRsCorridorIntervalSampleData(const RvRsCorridorIntervalSampleData& other)
    : RvRsObject(other) {
  *this = other;
}

// Leaves out mParent and the base class's assignment, so the target stays tied to its own
// interval. Code that copies an interval relies on this, and a new setting must be added here or
// copies will lose it.
RvRsCorridorIntervalSampleData& RvRsCorridorIntervalSampleData::operator=(const RvRsCorridorIntervalSampleData& other) {
  if (&other == this) return *this;
  mCurveStep = other.mCurveStep;
  mTangentStep = other.mTangentStep;
  mSpiralStep = other.mSpiralStep;
  mVerticalCurveStep = other.mVerticalCurveStep;
  mUsePlanGeomPoints = other.mUsePlanGeomPoints;
  mUseProfileGeomPoints = other.mUseProfileGeomPoints;
  mUsePVIPoints = other.mUsePVIPoints;
  mUseHorizontalTargetGeomPoints = other.mUseHorizontalTargetGeomPoints;
  mUseVerticalTargetGeomPoints = other.mUseVerticalTargetGeomPoints;
  mInterpolate = other.mInterpolate;
  mStations = other.mStations;
  mDescriptions = other.mDescriptions;
  return *this;
}

RvRsCorridorIntervalSampleData::~RvRsCorridorIntervalSampleData() = default;

double RvRsCorridorIntervalSampleData::curveStep() const {
  assertReadEnabled();
  return mCurveStep;
}
// Takes any value. A step of 0 or less turns off the stepped stations on curves, and the geometry
// points are still added if their switch is on.
void RvRsCorridorIntervalSampleData::setCurveStep(double step) {
  assertWriteEnabled();
  mCurveStep = step;
}
double RvRsCorridorIntervalSampleData::tangentStep() const {
  assertReadEnabled();
  return mTangentStep;
}
void RvRsCorridorIntervalSampleData::setTangentStep(double step) {
  assertWriteEnabled();
  mTangentStep = step;
}
double RvRsCorridorIntervalSampleData::spiralStep() const {
  assertReadEnabled();
  return mSpiralStep;
}
void RvRsCorridorIntervalSampleData::setSpiralStep(double step) {
  assertWriteEnabled();
  mSpiralStep = step;
}
double RvRsCorridorIntervalSampleData::vericalCurveStep() const {
  assertReadEnabled();
  return mVerticalCurveStep;
}
void RvRsCorridorIntervalSampleData::setVerticalCurveStep(double step) {
  assertWriteEnabled();
  mVerticalCurveStep = step;
}

bool RvRsCorridorIntervalSampleData::usePlanGeomPoints() const {
  assertReadEnabled();
  return mUsePlanGeomPoints;
}
// Adds the start and end of each plan element that lie within the interval, whatever the steps
// are.
void RvRsCorridorIntervalSampleData::setUsePlanGeomPoints(bool use) {
  assertWriteEnabled();
  mUsePlanGeomPoints = use;
}
bool RvRsCorridorIntervalSampleData::useProfileGeomPoints() const {
  assertReadEnabled();
  return mUseProfileGeomPoints;
}
void RvRsCorridorIntervalSampleData::setUseProfileGeomPoints(bool use) {
  assertWriteEnabled();
  mUseProfileGeomPoints = use;
}
bool RvRsCorridorIntervalSampleData::usePVIPoints() const {
  assertReadEnabled();
  return mUsePVIPoints;
}
// Works apart from the profile geometry points: this one adds the station of the PVI itself, the
// other the ends of its vertical curve.
void RvRsCorridorIntervalSampleData::setUsePVIPoints(bool use) {
  assertWriteEnabled();
  mUsePVIPoints = use;
}
bool RvRsCorridorIntervalSampleData::useHorisontalTargetGeomPoints() const {
  assertReadEnabled();
  return mUseHorizontalTargetGeomPoints;
}
void RvRsCorridorIntervalSampleData::setUseHorisontalTargetGeomPoints(bool use) {
  assertWriteEnabled();
  mUseHorizontalTargetGeomPoints = use;
}
bool RvRsCorridorIntervalSampleData::useVerticalTargetGeomPoints() const {
  assertReadEnabled();
  return mUseVerticalTargetGeomPoints;
}
void RvRsCorridorIntervalSampleData::setUseVerticalTargetGeomPoints(bool use) {
  assertWriteEnabled();
  mUseVerticalTargetGeomPoints = use;
}
bool RvRsCorridorIntervalSampleData::interpolate() const {
  assertReadEnabled();
  return mInterpolate;
}
void RvRsCorridorIntervalSampleData::setInterpolate(bool interpolate) {
  assertWriteEnabled();
  mInterpolate = interpolate;
}

// ---- additional stations ----

int RvRsCorridorIntervalSampleData::additionalStaionCount() const {
  assertReadEnabled();
  return mStations.length();
}

// Inserts the station in ascending order and returns its index, or -1 if it is refused. With 10
// and 30 in the list, 20 goes in at index 1, and a second 30 gives -1.
int RvRsCorridorIntervalSampleData::addAdditionalStaion(double station, const CString& description) {
  assertWriteEnabled();
  // A station that is no number lies in no interval.
  if (std::isnan(station)) return -1;
  // NaN has to be refused before this test, as both comparisons would be false for it and let it
  // through. A station exactly on a bound is accepted.
  if (mParent != nullptr && (station < mParent->stationStart() || station > mParent->stationEnd())) return -1;
  int at = 0;
  for (; at < mStations.length(); ++at) {
    if (mStations[at] == station) return -1;
    // The first larger station marks the place to insert. Stopping here also means that the search
    // for a repeat depends on the list being ascending.
    if (mStations[at] > station) break;
  }
  mStations.insertAt(at, station);
  mDescriptions.insertAt(at, description);
  return at;
}

// An index out of range gives kRvDbNoValue, so callers must test for it before using the result as
// a station.
double RvRsCorridorIntervalSampleData::additionalStation(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mStations.length()) return kRvDbNoValue;
  return mStations[index];
}

CString RvRsCorridorIntervalSampleData::additionalStationDesctription(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= mDescriptions.length()) return CString();
  return mDescriptions[index];
}

// The argument type picks the overload: 2 asks for the entry at index 2, while 2.0 asks for the
// station 2.0. Stations are compared exactly, so pass a value taken from the list and not one
// computed again. An empty string can mean no match or an empty description.
CString RvRsCorridorIntervalSampleData::additionalStationDesctription(double station) const {
  assertReadEnabled();
  for (int i = 0; i < mStations.length(); ++i) {
    if (mStations[i] == station) return additionalStationDesctription(i);
  }
  return CString();
}

void RvRsCorridorIntervalSampleData::setAdditionalStationSedDescription(int index, const CString& description) {
  assertWriteEnabled();
  if (index < 0 || index >= mDescriptions.length()) return;
  mDescriptions[index] = description;
}

// Later entries move down by one, so indexes held by a caller are no longer right after this.
void RvRsCorridorIntervalSampleData::removeAdditionalStationAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mStations.length()) return;
  mStations.removeAt(index);
  if (index < mDescriptions.length()) mDescriptions.removeAt(index);
}

// Differs from the index overload only by the argument type, so an int passed here by mistake
// removes by position. It stops after one removal, as adding refuses repeats.
void RvRsCorridorIntervalSampleData::removeAdditionalStationAt(double station) {
  assertWriteEnabled();
  for (int i = 0; i < mStations.length(); ++i) {
    if (mStations[i] != station) continue;
    removeAdditionalStationAt(i);
    return;
  }
}

void RvRsCorridorIntervalSampleData::removeOutsideAdditionalStations() {
  assertWriteEnabled();
  // Without a parent there are no bounds to compare with, and the list stays as it is.
  if (mParent == nullptr) return;
  const double start = mParent->stationStart();
  const double end = mParent->stationEnd();
  // Runs from the end so that a removal does not shift entries still to be checked.
  for (int i = mStations.length() - 1; i >= 0; --i) {
    if (mStations[i] <= start || mStations[i] >= end) removeAdditionalStationAt(i);
  }
}

void RvRsCorridorIntervalSampleData::clearAdditionalStations() {
  assertWriteEnabled();
  mStations.removeAll();
  mDescriptions.removeAll();
}

// ---- filing ----

Acad::ErrorStatus RvRsCorridorIntervalSampleData::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeDouble(mCurveStep);
  filer->writeDouble(mTangentStep);
  filer->writeDouble(mSpiralStep);
  filer->writeDouble(mVerticalCurveStep);
  filer->writeBool(mUsePlanGeomPoints);
  filer->writeBool(mUseProfileGeomPoints);
  filer->writeBool(mUsePVIPoints);
  filer->writeBool(mUseHorizontalTargetGeomPoints);
  filer->writeBool(mUseVerticalTargetGeomPoints);
  filer->writeBool(mInterpolate);
  filer->writeUInt32(static_cast<Adesk::UInt32>(mStations.length()));
  for (double station : mStations) filer->writeDouble(station);
  // Goes through the getter, which gives an empty string for a missing description. The number of
  // strings therefore always equals the count written above, as the reader expects.
  for (int i = 0; i < mStations.length(); ++i) filer->writeString(additionalStationDesctription(i));
  // A failed write is passed on, never reported as success.
  return filer->filerStatus();
}

// Like the interval's reader, fills locals first, so a failure part of the way leaves the settings
// and stations untouched.
Acad::ErrorStatus RvRsCorridorIntervalSampleData::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  double curve = 0.0, tangent = 0.0, spiral = 0.0, vertical = 0.0;
  bool plan = false, profile = false, pvi = false, horizontal = false, verticalTargets = false, interpolated = false;
  Adesk::Int32 count = 0;
  // Steps are lengths along the alignment; any finite one reads back (a step of 0 or less adds nothing).
  in.finite(curve).finite(tangent).finite(spiral).finite(vertical);
  in.read(plan).read(profile).read(pvi).read(horizontal).read(verticalTargets).read(interpolated);
  in.count(count, rvscfile::NegativeCount::kRefused);
  AcArray<double> stations;
  AcArray<CString> descriptions;
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    double station = 0.0;
    in.measure(station);
    // A value is kept only if its read succeeded, so the default 0.0 of a failed read never enters
    // the list.
    if (in.ok()) stations.append(station);
  }
  for (Adesk::Int32 i = 0; in.ok() && i < count; ++i) {
    CString description;
    in.read(description);
    if (in.ok()) descriptions.append(description);
  }
  if (!in.ok()) return in.status();
  mCurveStep = curve;
  mTangentStep = tangent;
  mSpiralStep = spiral;
  mVerticalCurveStep = vertical;
  mUsePlanGeomPoints = plan;
  mUseProfileGeomPoints = profile;
  mUsePVIPoints = pvi;
  mUseHorizontalTargetGeomPoints = horizontal;
  mUseVerticalTargetGeomPoints = verticalTargets;
  mInterpolate = interpolated;
  // Set directly and not through addAdditionalStaion, whose range check would use the wrong
  // bounds: the interval stores its new start and end only after this method has returned. The
  // filed order is taken over without sorting.
  mStations = stations;
  mDescriptions = descriptions;
  return Acad::eOk;
}
