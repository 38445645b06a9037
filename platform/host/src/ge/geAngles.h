#pragma once
// Angle helpers shared by the geometry sources.
#include <cmath>

#include "gegbl.h"

namespace rvge {
// The angle reduced to [0, 2pi).
inline double normalizeAngle(double a) {
  if (!std::isfinite(a)) return a;
  double r = std::fmod(a, AcGe::k2Pi);
  if (r < 0.0) r += AcGe::k2Pi;
  if (r >= AcGe::k2Pi) r = 0.0;
  return r;
}
}  // namespace rvge
