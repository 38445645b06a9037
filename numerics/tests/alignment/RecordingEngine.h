#pragma once
// Recording stand-ins for the engine's alignment routines (RecordingEngine.cpp), one hook each.
#include "../geology/RecordingHook.h"
#include "RvEngineAlignment.h"

namespace recording {

extern Hook<decltype(RV_SS_PRFC)> hook_SS_PRFC;
extern Hook<decltype(RV_NJ_SORT)> hook_NJ_SORT;
extern Hook<decltype(RV_NJ_ANCR)> hook_NJ_ANCR;
extern Hook<decltype(RV_NJ_CLO)> hook_NJ_CLO;
extern Hook<decltype(RV_NJ_BI)> hook_NJ_BI;
extern Hook<decltype(RV_NJ_LTS)> hook_NJ_LTS;
extern Hook<decltype(RV_NJ_CL1)> hook_NJ_CL1;

// Clears the hooks and the call list.
void resetAlignment();

}  // namespace recording
