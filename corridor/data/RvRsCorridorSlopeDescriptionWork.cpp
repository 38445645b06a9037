// The slope description's work on its corridor data: unique names, the intervals it covers and their
// sample lines.
#include "RvDbCorridorData.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorIntervalSampleData.h"
#include "RvRsCorridorSlopeDescription.h"
#include "rvutNumbers.h"

void RvRsCorridorSlopeDescription::setName(const CString& name) {
  if (name == mName) return;
  if (mCorridorData == nullptr) {
    mName = name;
    return;
  }
  CString candidate = name;
  for (int n = 1, i = 0; i < mCorridorData->slopeDescriptionsCount();) {
    if (mCorridorData->slopeDescriptionAt(i)->mName != candidate) {
      ++i;
      continue;
    }
    candidate = name + u" (" + rvutIntToStr(n++, 0) + u")";
    i = 0;
  }
  mName = candidate;
}

void RvRsCorridorSlopeDescription::addInterval(int number, bool useImplicitStations) {
  if (isIntervalExists(number) || mCorridorData == nullptr) return;
  const RvRsCorridorInterval* added = readData()->intervalByNumber(number);
  if (added == nullptr) return;
  int at = mIntervalNumbers.length();
  for (int i = 0; i < mIntervalNumbers.length(); ++i) {
    const RvRsCorridorInterval* listed = readData()->intervalByNumber(mIntervalNumbers[i]);
    if (listed != nullptr && listed->stationStart() >= added->stationEnd()) {
      at = i;
      break;
    }
  }
  mIntervalNumbers.insertAt(at, number);
  mImplicitStationFlags.insertAt(at, useImplicitStations ? 1 : 0);
}

void RvRsCorridorSlopeDescription::updateIntervals() {
  if (mCorridorData == nullptr) return;
  for (int i = mIntervalNumbers.length() - 1; i >= 0; --i) {
    if (readData()->intervalByNumber(mIntervalNumbers[i]) == nullptr) removeIntervalAt(i);
  }
}

AcArray<AcDbObjectId> RvRsCorridorSlopeDescription::getSampleLines() const {
  if (mCorridorData == nullptr) return AcArray<AcDbObjectId>();
  AcArray<int> positions;
  for (int i = 0; i < mIntervalNumbers.length(); ++i) {
    const int index = mCorridorData->intervalIndexByNumber(mIntervalNumbers[i]);
    if (index >= 0) positions.append(index);
  }
  return mCorridorData->formatSampleLineIds(positions);
}

int RvRsCorridorSlopeDescription::isInterpolated(double station) const {
  if (mCorridorData == nullptr) return 0;
  for (int i = 0; i < mIntervalNumbers.length(); ++i) {
    const RvRsCorridorInterval* interval = readData()->intervalByNumber(mIntervalNumbers[i]);
    if (interval == nullptr || !interval->intervalSampleData().interpolate()) continue;
    if (station >= interval->stationStart() && station <= interval->stationEnd()) return 1;
  }
  return 0;
}
