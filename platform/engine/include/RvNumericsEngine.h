#pragma once
// RvNumericsEngine: the native mathematics library. Routines are named RV_<family>_<code>, take every
// argument by address and return an int code (0 = success) unless stated otherwise. This header
// includes the headers of every subject; platform/engine/README.md lists the routines.
#include "RvEngineApi.h"

#include "RvEngineAngles.h"
#include "RvEngineClothoid.h"
#include "RvEngineFillet.h"
#include "RvEngineAlignment.h"
#include "RvEngineGeology.h"
#include "RvEnginePending.h"
#include "RvEngineSurface.h"
#include "RvEngineTransition.h"
