#pragma once
// Recording stand-ins for the engine's geology routines (RecordingEngine.cpp), one hook each.
#include "RecordingHook.h"
#include "RvEngineGeology.h"

namespace recording {

extern Hook<decltype(RV_IG_H1)> hook_IG_H1;
extern Hook<decltype(RV_IG_G3GG)> hook_IG_G3GG;
extern Hook<decltype(RV_IG_L35Q)> hook_IG_L35Q;
extern Hook<decltype(RV_IG_L36)> hook_IG_L36;
extern Hook<decltype(RV_IG_H5)> hook_IG_H5;
extern Hook<decltype(RV_IG_H8)> hook_IG_H8;
extern Hook<decltype(RV_IG_H9)> hook_IG_H9;
extern Hook<decltype(RV_IG_L37)> hook_IG_L37;
extern Hook<decltype(RV_IG_IG2)> hook_IG_IG2;
extern Hook<decltype(RV_IG_IG3)> hook_IG_IG3;
extern Hook<decltype(RV_IG_H6)> hook_IG_H6;
extern Hook<decltype(RV_IG_R21)> hook_IG_R21;
extern Hook<decltype(RV_IG_R22)> hook_IG_R22;
extern Hook<decltype(RV_IG_R23S)> hook_IG_R23S;
extern Hook<decltype(RV_IG_R24)> hook_IG_R24;
extern Hook<decltype(RV_IG_L21)> hook_IG_L21;
extern Hook<decltype(RV_IG_L22)> hook_IG_L22;
extern Hook<decltype(RV_IG_R13)> hook_IG_R13;
extern Hook<decltype(RV_IG_R15)> hook_IG_R15;
extern Hook<decltype(RV_IG_R19)> hook_IG_R19;
extern Hook<decltype(RV_IG_R16)> hook_IG_R16;
extern Hook<decltype(RV_IG_R18)> hook_IG_R18;
extern Hook<decltype(RV_IG_R32)> hook_IG_R32;
extern Hook<decltype(RV_IG_H4)> hook_IG_H4;
extern Hook<decltype(RV_IG_H7Q)> hook_IG_H7Q;
extern Hook<decltype(RV_IG_L38)> hook_IG_L38;
extern Hook<decltype(RV_IG_R25Q)> hook_IG_R25Q;
extern Hook<decltype(RV_IG_R27)> hook_IG_R27;
extern Hook<decltype(RV_IG_R26)> hook_IG_R26;
extern Hook<decltype(RV_IG_PR1)> hook_IG_PR1;
extern Hook<decltype(RV_IG_PR2)> hook_IG_PR2;

// Clears the hooks and the call list.
void reset();

}  // namespace recording
