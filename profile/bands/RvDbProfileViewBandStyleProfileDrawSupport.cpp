/*
 * Works out the station values the profile data band draws from: marks, picket numbers,
 * cut-station records and breakpoint lists. The equation set from localEquations is what
 * equationRecords reads, and it is also the fallback for stationMarks and splitStation when the
 * alignment is absent or does not number by its own station index. The list helpers change their
 * vector in place and depend on order: near repeats are dropped from a sorted list before entries
 * inside cut stations are removed. No state is kept between calls; the global tolerance and the
 * alignment opened for the view are read afresh.
 */
#include "RvDbProfileViewBandStyleProfileDrawSupport.h"

#include <algorithm>
#include <cmath>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileView.h"
#include "RvMtProfile.h"
#include "RvRsProfileStationData.h"
#include "gegbl.h"

namespace rvpfdataband {

namespace {
double equalPoint() { return AcGeContext::gTol.equalPoint(); }

// Zero, negative, infinite and NaN steps are all refused here, so stationMarks can replace them
// before the step is used.
bool usableStep(double step) { return std::isfinite(step) && step > 0.0; }

}  // namespace

bool inView(const RvDbProfileView* view, double station) {
  const double tol = equalPoint();
  const double a = view->startStation();
  const double b = view->endStation();
  // The ends are tested with the tolerance first, so a station a rounding error outside the view
  // still counts. The min and max below let the view run either way: with ends 500 and 0, station
  // 250 is inside.
  if (std::fabs(station - a) <= tol || std::fabs(station - b) <= tol) return true;
  return station > std::min(a, b) && station < std::max(a, b);
}

double stationX(const RvDbProfileView* view, double station) { return view->transToAcad(station, 0.0, false).x; }

// Precision 2 gives 10 / 10^3 = 0.01, and precision 0 gives 10 / 10 = 1.
double bandTolerance(int precision) { return 10.0 / std::pow(10.0, precision + 1); }

RvStStationEquations localEquations(const RvDbProfileView* view) {
  RvStStationEquations local;
  local.set(0.0, RvSt::kStationOrderIncreasing, view->endStation(), 0);
  RvDbAlignment* alignment = RvMtProfile::alignmentView();
  if (alignment == nullptr) return local;
  // The working equations replace the whole default set, including its length; without them the
  // default made from the view's end station stays.
  if (const RvStStationEquations* working = alignment->workEquations()) local = *working;
  return local;
}

AcArray<double> stationMarks(RvDbAlignment* alignment, RvStStationEquations& local, double step) {
  AcArray<double> marks;
  const bool minor = usableStep(step);
  // Without a usable step the flag passed below is 0 and the substitute step only fills the
  // argument.
  const double used = minor ? step : kMainStationStep;
  if (alignment != nullptr) {
    alignment->getStationLength(marks, 0, minor ? 1 : 0, used, kPicketDigit);
    return marks;
  }
  local[kPicketDigit].getStationLength(marks, 0, minor ? 1 : 0, used);
  return marks;
}

SplitResult splitStation(RvDbAlignment* alignment, const RvStStationEquations& local, double station, int& number) {
  double plus = 0.0;
  if (alignment == nullptr) {
    return local[kPicketDigit].externalStation(station, number, plus, AcGeContext::gTol) ? SplitResult::kSplit
                                                                                         : SplitResult::kNoSplit;
  }
  const bool stationAlignment = alignment->useStationAlignment();
  const double carried = stationAlignment ? alignment->convertLength(station, true) : station;
  // The test is exact because the value is a marker, not a measurement. It comes before the choice
  // of equations, so a station that cannot be carried over is skipped even when the local
  // equations would have split it.
  if (carried == kNoValue) return SplitResult::kSkip;
  bool ok = false;
  if (!stationAlignment && alignment->useStationIndex()) {
    ok = alignment->equations().externalStation(carried, number, plus, alignment->stationIndex(), AcGeContext::gTol);
  } else if (stationAlignment && alignment->stationAlignmentUseStationIndex()) {
    ok = alignment->stationAlignmentEquations().externalStation(
        carried, number, plus, alignment->stationAlignmentStationIndex(), AcGeContext::gTol);
  } else {
    // The local equations take the original station, not the carried one.
    ok = local[kPicketDigit].externalStation(station, number, plus, AcGeContext::gTol);
  }
  return ok ? SplitResult::kSplit : SplitResult::kNoSplit;
}

std::vector<std::pair<double, double>> equationRecords(const RvStStationEquations& local) {
  std::vector<std::pair<double, double>> records;
  const RvStStationEquation& set = local[kPicketDigit];
  for (int i = 0; i < set.count(); ++i) {
    const RvStStationEquation::Value value = set.at(i);
    records.emplace_back(value.startLength, value.endLength);
  }
  return records;
}

std::vector<double> stationDataStations(const RvDbProfile* profile, const AcArray<CString>* names) {
  std::vector<double> stations;
  if (profile == nullptr || names == nullptr) return stations;
  const RvDbProfileStationDataSet& set = profile->stationDataSet();
  for (const CString& name : *names) {
    const RvRsProfileStationData* record = set.at(name);
    if (record == nullptr) continue;
    for (int i = 0; i < record->count(); ++i) {
      const RvRsProfileStationDataValue* value = record->at(i);
      // Hidden values add nothing. The result is neither sorted nor cleared of duplicates, so a
      // name listed twice gives its stations twice.
      if (value == nullptr || !value->visibility()) continue;
      if (record->isValueRange()) {
        stations.push_back(value->realStartStation(profile));
        stations.push_back(value->realEndStation(profile));
      } else {
        stations.push_back(value->realStation(profile));
      }
    }
  }
  return stations;
}

void dropNearRepeats(std::vector<double>& values, double tolerance) {
  std::vector<double> kept;
  kept.reserve(values.size());
  for (double v : values) {
    // Each value is compared with the last one kept, not with its direct neighbour. With tolerance
    // 0.01 the values 0, 0.008 and 0.016 become 0 and 0.016. Only neighbours are compared, so the
    // list must be sorted for all near values to meet.
    if (kept.empty() || std::fabs(v - kept.back()) > tolerance) kept.push_back(v);
  }
  values.swap(kept);
}

void removeInsideEquations(std::vector<double>& breakpoints, const std::vector<std::pair<double, double>>& records) {
  for (const auto& [first, second] : records) {
    // The search is repeated for each record because an earlier erase may have removed an entry or
    // moved the iterators.
    const auto a = std::find(breakpoints.begin(), breakpoints.end(), first);
    const auto b = std::find(breakpoints.begin(), breakpoints.end(), second);
    if (a == breakpoints.end() || b == breakpoints.end()) continue;
    const double lo = std::min(first, second), hi = std::max(first, second);
    // For the record 250 to 300, the list 200, 250, 280, 300 becomes 200, 250, 300. The strict
    // comparisons keep both ends, so the cut remains as one interval.
    breakpoints.erase(
        std::remove_if(breakpoints.begin(), breakpoints.end(), [lo, hi](double v) { return v > lo && v < hi; }),
        breakpoints.end());
  }
}

std::vector<std::pair<double, double>> zeroWorkPoints(const RvDbProfileView* view, const RvDbProfile* profile1,
                                                      const RvDbProfile* profile2) {
  std::vector<std::pair<double, double>> points;
  AcGePoint2dArray crossings;
  // Both profiles are used without a null test, so the caller must have checked them.
  profile1->intersectWithOtherProfile(profile2, crossings);
  for (int i = 0; i < crossings.length(); ++i) {
    const double s = crossings[i].x;
    points.emplace_back(s, view->transToAcad(s, crossings[i].y, false).x);
  }
  std::sort(points.begin(), points.end());
  return points;
}

}  // namespace rvpfdataband
