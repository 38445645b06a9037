// The slope description's work on its corridor data: unique names, the intervals it covers and their
// sample lines.
#include "RvDbCorridorData.h"
#include "RvRsCorridorSlopeDescription.h"

void RvRsCorridorSlopeDescription::setName(const CString& name) {
  if (name == mName) return;
  if (mCorridorData == nullptr) {
    mName = name;
    return;
  }
  mName = uniqueName(name, [this](const CString& candidate) {
    for (int i = 0; i < mCorridorData->slopeDescriptionsCount(); ++i) {
      if (mCorridorData->slopeDescriptionAt(i)->mName == candidate) return true;
    }
    return false;
  });
}

void RvRsCorridorSlopeDescription::addInterval(int number, bool useImplicitStations) {
  if (isIntervalExists(number) || mCorridorData == nullptr) return;
  insertIntervalInOrder(number, useImplicitStations);
}

void RvRsCorridorSlopeDescription::updateIntervals() {
  for (int i : missingIntervals()) removeIntervalAt(i);
}

AcArray<AcDbObjectId> RvRsCorridorSlopeDescription::getSampleLines() const {
  if (mCorridorData == nullptr) return AcArray<AcDbObjectId>();
  return mCorridorData->formatSampleLineIds(intervalPositions());
}

int RvRsCorridorSlopeDescription::isInterpolated(double station) const { return stationInterpolated(station) ? 1 : 0; }
