// Angle conversions.
#include <cmath>
#include <numbers>

#include "RvEngineAngles.h"

namespace {
// Converts angles between degrees, minutes and seconds, decimal degrees and radians, reading
// inputs through pointers and returning -1e20 when one is null.
constexpr double kNoValue = -1e20;
}

RV_ENGINE_API double RV_FM_GRD(int* degrees, int* minutes, double* seconds) {
  if (degrees == nullptr || minutes == nullptr || seconds == nullptr) return kNoValue;
  const double d = *degrees, m = *minutes, s = *seconds;
  // The first non-zero part sets the sign of the whole: 0, -30, 0 gives -0.5, and -10, 30, 0 gives
  // -10.5.
  const bool negative = d != 0 ? d < 0 : (m != 0 ? m < 0 : s < 0);
  const double magnitude = std::fabs(d) + std::fabs(m) / 60.0 + std::fabs(s) / 3600.0;
  return negative ? -magnitude : magnitude;
}

RV_ENGINE_API double RV_FM_GRRD(double* degrees) {
  if (degrees == nullptr) return kNoValue;
  return *degrees * (std::numbers::pi / 180.0);
}

RV_ENGINE_API double RV_FM_RDGR(double* radians) {
  if (radians == nullptr) return kNoValue;
  return *radians * (180.0 / std::numbers::pi);
}
