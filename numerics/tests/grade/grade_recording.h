#pragma once
// Hooks on the triangulation and boundary routines (grade_recording.cpp).
#include "../geology/RecordingHook.h"
#include "RvEngineSurface.h"

extern recording::Hook<decltype(RV_J_TRS4T)> gradeTriangulation;
extern recording::Hook<decltype(RV_J_LIMMI)> gradeBoundary;
