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
// Pieces each stretch between two breaks of either profile is cut into when the crossings of two
// profiles are searched, and the bisection steps that pin a crossing down.
constexpr int kCrossingPieces = 32;
constexpr int kCrossingBisections = 60;

double equalPoint() { return AcGeContext::gTol.equalPoint(); }

bool usableStep(double step) { return std::isfinite(step) && step > 0.0; }

// The view's index in the profile's view list; -1 when absent.
int viewIndexIn(const RvDbProfile* profile, const AcDbObjectId& viewId, bool last) {
  int found = -1;
  for (int i = 0; i < profile->viewCount(); ++i) {
    if (profile->viewIdAt(i) != viewId) continue;
    found = i;
    if (!last) break;
  }
  return found;
}

double elevationGap(const RvDbProfile* profile1, const RvDbProfile* profile2, double station) {
  const double a = profile1->elevationAt(station);
  const double b = profile2->elevationAt(station);
  if (a == kNoValue || b == kNoValue) return kNoValue;
  return a - b;
}

// The stations where the elevations of the two profiles cross, in order.
std::vector<double> elevationCrossings(const RvDbProfile* profile1, const RvDbProfile* profile2) {
  std::vector<double> crossings;
  if (profile1->pviCount() < 2 || profile2->pviCount() < 2) return crossings;
  const double from = std::max(profile1->startStation(), profile2->startStation());
  const double to = std::min(profile1->endStation(), profile2->endStation());
  if (!(from < to)) return crossings;
  AcGeDoubleArray breaks;
  profile1->getVGPStation(breaks, 0.0, true);
  profile2->getVGPStation(breaks, 0.0, true);
  std::vector<double> cuts{from, to};
  for (double s : breaks) {
    if (s > from && s < to) cuts.push_back(s);
  }
  std::sort(cuts.begin(), cuts.end());
  const double tol = equalPoint();
  auto add = [&](double s) {
    if (crossings.empty() || std::fabs(crossings.back() - s) > tol) crossings.push_back(s);
  };
  for (size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double step = (cuts[k + 1] - cuts[k]) / kCrossingPieces;
    if (!(step > 0.0)) continue;
    for (int piece = 0; piece < kCrossingPieces; ++piece) {
      double a = cuts[k] + piece * step;
      double b = piece + 1 == kCrossingPieces ? cuts[k + 1] : a + step;
      double ga = elevationGap(profile1, profile2, a);
      double gb = elevationGap(profile1, profile2, b);
      if (ga == kNoValue || gb == kNoValue) continue;
      if (std::fabs(ga) <= tol) {
        add(a);
        continue;
      }
      if (std::fabs(gb) <= tol) {
        if (piece + 1 == kCrossingPieces && k + 2 == cuts.size()) add(b);
        continue;
      }
      if ((ga < 0.0) == (gb < 0.0)) continue;
      for (int i = 0; i < kCrossingBisections; ++i) {
        const double m = 0.5 * (a + b);
        const double gm = elevationGap(profile1, profile2, m);
        if (gm == kNoValue) break;
        if ((gm < 0.0) == (ga < 0.0)) {
          a = m;
          ga = gm;
        } else {
          b = m;
        }
      }
      add(0.5 * (a + b));
    }
  }
  return crossings;
}
}  // namespace

bool inView(const RvDbProfileView* view, double station) {
  const double tol = equalPoint();
  const double a = view->startStation();
  const double b = view->endStation();
  if (std::fabs(station - a) <= tol || std::fabs(station - b) <= tol) return true;
  return station > std::min(a, b) && station < std::max(a, b);
}

double stationX(const RvDbProfileView* view, double station) { return view->transToAcad(station, 0.0, false).x; }

double bandTolerance(int precision) { return 10.0 / std::pow(10.0, precision + 1); }

RvStStationEquations localEquations(const RvDbProfileView* view) {
  RvStStationEquations local;
  local.set(0.0, RvSt::kStationOrderIncreasing, view->endStation(), 0);
  RvDbAlignment* alignment = RvMtProfile::alignmentView();
  if (alignment == nullptr) return local;
  if (const RvStStationEquations* working = alignment->workEquations()) local = *working;
  return local;
}

AcArray<double> stationMarks(RvDbAlignment* alignment, RvStStationEquations& local, double step) {
  AcArray<double> marks;
  const bool minor = usableStep(step);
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
  if (carried == kNoValue) return SplitResult::kSkip;
  bool ok = false;
  if (!stationAlignment && alignment->useStationIndex()) {
    ok = alignment->equations().externalStation(carried, number, plus, alignment->stationIndex(), AcGeContext::gTol);
  } else if (stationAlignment && alignment->stationAlignmentUseStationIndex()) {
    ok = alignment->stationAlignmentEquations().externalStation(carried, number, plus,
                                                                alignment->stationAlignmentStationIndex(),
                                                                AcGeContext::gTol);
  } else {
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
    if (kept.empty() || std::fabs(v - kept.back()) > tolerance) kept.push_back(v);
  }
  values.swap(kept);
}

void removeInsideEquations(std::vector<double>& breakpoints, const std::vector<std::pair<double, double>>& records) {
  for (const auto& [first, second] : records) {
    const auto a = std::find(breakpoints.begin(), breakpoints.end(), first);
    const auto b = std::find(breakpoints.begin(), breakpoints.end(), second);
    if (a == breakpoints.end() || b == breakpoints.end()) continue;
    const double lo = std::min(first, second), hi = std::max(first, second);
    breakpoints.erase(std::remove_if(breakpoints.begin(), breakpoints.end(),
                                     [lo, hi](double v) { return v > lo && v < hi; }),
                      breakpoints.end());
  }
}

std::vector<std::pair<double, double>> zeroWorkPoints(const RvDbProfileView* view, RvDbProfile* profile1,
                                                      RvDbProfile* profile2, bool lastViewIndex) {
  std::vector<std::pair<double, double>> points;
  const AcDbObjectId viewId = view->objectId();
  const int index1 = viewIndexIn(profile1, viewId, lastViewIndex);
  const int index2 = viewIndexIn(profile2, viewId, lastViewIndex);
  AcGePoint3dArray crossings;
  // Profiles that do not show the view answer with no crossings: their elevations are searched then.
  if (profile1->intersectWith(profile2, AcDb::kOnBothOperands, crossings, index1 + 1, index2 + 1) == Acad::eOk &&
      !crossings.isEmpty()) {
    for (const AcGePoint3d& p : crossings) points.emplace_back(view->transToStEl(p, false).x, p.x);
    return points;
  }
  for (double s : elevationCrossings(profile1, profile2)) {
    points.emplace_back(s, view->transToAcad(s, profile1->elevationAt(s), false).x);
  }
  return points;
}

}  // namespace rvpfdataband
