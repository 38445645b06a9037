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

namespace rvge {
// Pieces of an arc of this radius and sweep whose chords stay within `eps` of it (at least 1; 64 pieces a
// full turn when eps is not usable).
inline int arcPieces(double radius, double sweep, double eps) {
  const double r = std::fabs(radius);
  double step = AcGe::k2Pi / 64.0;
  if (std::isfinite(eps) && eps > 0.0) step = eps >= r ? AcGe::kPi / 2 : 2.0 * std::acos(1.0 - eps / r);
  if (!(step > 0.0)) step = AcGe::k2Pi / 64.0;
  const double n = std::ceil(std::fabs(sweep) / step);
  if (!(n >= 1.0)) return 1;
  return n > 1e6 ? 1000000 : static_cast<int>(n);
}
}  // namespace rvge
