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

// The end angle of an arc that runs forwards from `start`: an end below the start is taken as many whole
// turns later as it needs to lie at or beyond it.
inline double forwardEndAngle(double start, double end) {
  if (std::isfinite(start) && std::isfinite(end) && end < start)
    end += AcGe::k2Pi * std::ceil((start - end) / AcGe::k2Pi);
  return end;
}
}  // namespace rvge
