#pragma once
// RvNumericsEngine: the native mathematics library. Routines are named RV_<family>_<code>, take every
// argument by address and return an int code (0 = success) unless stated otherwise.

#if defined(RV_ENGINE_BUILD)
#define RV_ENGINE_API extern "C" __attribute__((visibility("default")))
#else
#define RV_ENGINE_API extern "C"
#endif
#include "RvEngineGeology.h"
#include "RvEngineSurface.h"
