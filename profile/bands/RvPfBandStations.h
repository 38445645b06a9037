#pragma once
// Stations along a band: the view's station range with both ends admitted within the equal-point
// tolerance, and the drawing X of a station without fault sub-views.
#include <algorithm>
#include <cmath>

#include "RvDbProfileView.h"
#include "gegbl.h"

namespace rvpfbandstations {

struct ViewRange {
  double from;
  double to;
  static bool near(double a, double b) { return std::fabs(a - b) <= AcGeContext::gTol.equalPoint(); }
  bool before(double station) const { return station < from && !near(station, from); }
  bool after(double station) const { return station > to && !near(station, to); }
  bool holds(double station) const { return !before(station) && !after(station); }
};

inline ViewRange viewRange(const RvDbProfileView* view) {
  const double a = view->startStation(), b = view->endStation();
  return ViewRange{std::min(a, b), std::max(a, b)};
}

inline double stationX(const RvDbProfileView* view, double station) { return view->transToAcad(station, 0.0, false).x; }

}  // namespace rvpfbandstations
