#pragma once
// The elevation range a section view shows for what it draws: without anything that gives an elevation
// 0 to 20; otherwise the lowest and highest elevation widened to multiples of 5 with a margin of one
// step below (two below zero) and two above (one below zero), trunc taken toward zero.
#include <cmath>

namespace rvscview {

inline constexpr double kDefaultBottom = 0.0;
inline constexpr double kDefaultTop = 20.0;
inline constexpr double kElevationStep = 5.0;

inline double viewBottom(double bottom) {
  const double steps = std::trunc(bottom / kElevationStep);
  return (bottom >= 0.0 ? steps - 1.0 : steps - 2.0) * kElevationStep;
}

inline double viewTop(double top) {
  const double steps = std::trunc(top / kElevationStep);
  return (top >= 0.0 ? steps + 2.0 : steps + 1.0) * kElevationStep;
}

}  // namespace rvscview
