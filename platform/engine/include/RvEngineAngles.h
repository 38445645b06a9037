#pragma once
// Angle conversions (family FM). Angles in degrees are decimal degrees; a null argument gives the
// no-value marker -1e20.
#include "RvEngineApi.h"

// Decimal degrees from degrees, minutes and seconds. The sign is that of the first non-zero part
// (-10° 30' is -10.5, 0° -30' is -0.5); the other parts count by their magnitude.
RV_ENGINE_API double RV_FM_GRD(int* degrees, int* minutes, double* seconds);
// Radians from decimal degrees.
RV_ENGINE_API double RV_FM_GRRD(double* degrees);
// Decimal degrees from radians.
RV_ENGINE_API double RV_FM_RDGR(double* radians);
