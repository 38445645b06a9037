// The cross-section state of an alignment's superelevation at a station: inside a curve's runoff the
// curve answers; between curves, and before the first or after the last, the defaults of the
// neighbouring curves are blended.
#include "RvAgSuperElevationSupport.h"
#include "RvDbAlignment.h"
#include "RvRsSuperElevation.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntityCurve.h"
#include "plan/RvRsPlanEntitySpiral.h"

namespace {

// The lane values that are blended between curves: the four lane grades and the four lane widths.
constexpr int kBlendedLaneValues[] = {0, 2, 1, 3, 8, 10, 9, 11};

// Gives 1 for clockwise, -1 for counter-clockwise and 0 for an element that does not turn. The
// element must not be null.
int turnAtStation(const RvRsPlanEntity* element) {
  if (element->type() == RvSt::kPlanEntityCurve)
    return static_cast<const RvRsPlanEntityCurve*>(element)->isClockWise() != 0 ? 1 : -1;
  if (element->type() == RvSt::kPlanEntitySpiral)
    return static_cast<const RvRsPlanEntitySpiral*>(element)->isClockWise() != 0 ? 1 : -1;
  return 0;
}

}  // namespace

// Gives the curve that holds the station, else the next one ahead, else the last; -1 means there
// are no curves. With curves at 100-200 and 400-500, station 150 gives 0 with within set, while
// 300 and 600 both give 1 without it. The curves must be in station order, as the first match ends
// the search.
int RvRsSuperElevation::placeOfStation(double station, bool& within) const {
  const double t = rvagse::pointTolerance();
  within = false;
  const int n = static_cast<int>(mCurves.size());
  for (int i = 0; i < n; ++i) {
    const double start = mCurves[size_t(i)]->stationStart();
    const double end = mCurves[size_t(i)]->stationEnd();
    if (station >= start - t && station <= end + t) {
      within = true;
      return i;
    }
    if (station < start - t) return i;
    if (i == n - 1) return i;
  }
  return -1;
}

// Blends from record to other over the gap around the station. Outside the first or last curve
// both come from the same curve, so its lane values hold there.
RvRsSuperElevationCriticalStation RvRsSuperElevation::blendedDefaults(int index, double station) const {
  const RvRsSuperElevationCurve& curve = *mCurves[size_t(index)];
  RvRsSuperElevationCriticalStation record = curve.createDefaultCriticalStation();
  const RvRsSuperElevationCriticalStation other = curve.createDefaultCriticalStation();
  const double start = curve.stationStart();
  const double end = curve.stationEnd();
  double gap = 0.0;
  double from = 0.0;
  if (station > end) {
    gap = (mAlignment != nullptr ? mAlignment->plan().length() : 0.0) - end;
    from = end;
  } else if (index > 0 && station < start) {
    // With the earlier curve ending at 200, this one starting at 400 and a station of 250, the
    // fraction is 0.25: three quarters of the earlier curve's defaults and one quarter of this
    // one's.
    const RvRsSuperElevationCurve& before = *mCurves[size_t(index) - 1];
    record = before.createDefaultCriticalStation();
    from = before.stationEnd();
    gap = start - from;
  } else {
    // Before the first curve; a first curve starting at 0 leaves nothing to blend over.
    gap = start;
  }
  // Avoids dividing by zero when there is no gap to blend over.
  if (gap == 0.0) return record;
  formatInterpolatedCriticalStation(record, other, (station - from) / gap);
  return record;
}

RvRsSuperElevationCriticalStation RvRsSuperElevation::criticalInterpolatedAt(double station) const {
  assertReadEnabled();
  RvRsSuperElevationCurve temporary;
  temporary.setSuperElevation(const_cast<RvRsSuperElevation*>(this));
  RvRsSuperElevationCriticalStation answer = temporary.createDefaultCriticalStation();
  // The temporary curve ends with this call, so the answer must not keep a pointer to it.
  answer.setSuperElevationCurve(nullptr);
  bool within = false;
  const int index = placeOfStation(station, within);
  if (index < 0) return answer;
  if (!within) return blendedDefaults(index, station);
  const RvRsSuperElevationCurve& curve = *mCurves[size_t(index)];
  // Without stations there is nothing to interpolate, so the general defaults are returned.
  if (curve.count() == 0) return answer;
  curve.createInterpolatedCriticalStation(station, answer);
  return answer;
}

// Differs from criticalInterpolatedAt only inside a curve, where it gives the curve's normal
// section and not its runoff.
RvRsSuperElevationCriticalStation RvRsSuperElevation::criticalDefaultAt(double station) const {
  assertReadEnabled();
  bool within = false;
  const int index = placeOfStation(station, within);
  if (index < 0) {
    RvRsSuperElevationCurve temporary;
    RvRsSuperElevationCriticalStation answer = temporary.createDefaultCriticalStation();
    answer.setSuperElevationCurve(nullptr);
    return answer;
  }
  if (!within) return blendedDefaults(index, station);
  // Like every answer, the curve's defaults stay without an owner: giving them the alignment would make
  // setting their station a write to the alignment.
  RvRsSuperElevationCriticalStation answer = mCurves[size_t(index)]->createDefaultCriticalStation();
  answer.setStation(station);
  return answer;
}

int RvRsSuperElevation::appendInterpolatedCriticalStation(double station) {
  assertWriteEnabled();
  RvRsSuperElevationCriticalStation answer = criticalInterpolatedAt(station);
  RvRsSuperElevationCurve* curve = answer.superElevationCurve();
  const RvRsPlanEntity* element = curve != nullptr ? curve->planElement() : nullptr;
  // Without a curve there is no list to add to, as when there are no curves or the one found has
  // no stations; 0 reports that nothing was added.
  if (element == nullptr) return 0;
  const double middle = (element->startStation(0) + element->endStation(0)) / 2;
  // The element's middle splits the two sides and itself counts as start: on 100-200, station 150
  // is a start and 151 an end.
  answer.setStationType(station <= middle ? RvRsSuperElevationCriticalStation::kUserStart
                                          : RvRsSuperElevationCriticalStation::kUserEnd);
  answer.setStation(station);
  curve->append(answer);
  return 1;
}

// A fraction of 0 keeps record and 1 gives other; 0.02 and 0.03 at 0.25 make 0.0225. Values
// outside the list, such as shoulder grades, stay as record had them.
void RvRsSuperElevation::formatInterpolatedCriticalStation(RvRsSuperElevationCriticalStation& record,
                                                           const RvRsSuperElevationCriticalStation& other,
                                                           double fraction) const {
  for (int k : kBlendedLaneValues) record.setValue(k, record.value(k) * (1.0 - fraction) + other.value(k) * fraction);
  const double at = record.station() * (1.0 - fraction) + other.station() * fraction;
  record.setStation(at);
  if (mAlignment == nullptr) return;
  const RvRsAlignmentPlan& plan = mAlignment->plan();
  const int index = plan.findEntity(at, nullptr);
  // Where the plan has no element at the blended station, the direction already in the record
  // stays.
  if (index < 0) return;
  record.setDirection(turnAtStation(plan.at(index)));
}
