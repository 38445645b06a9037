#pragma once
// Hooks on the two contour routines (contour_recording.cpp).
#include "../geology/RecordingHook.h"
#include "RvEngineSurface.h"

extern recording::Hook<decltype(RV_ISO_2SD)> contourFirst;
extern recording::Hook<decltype(RV_ISO_2SU)> contourNext;
