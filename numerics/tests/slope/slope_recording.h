#pragma once
// Hooks on the slope division and stroke routines (slope_recording.cpp).
#include "../geology/RecordingHook.h"
#include "RvEngineSurface.h"

extern recording::Hook<decltype(RV_JS_F05W)> slopeDivision;
extern recording::Hook<decltype(RV_JS_F9FS)> slopeStrokes;
