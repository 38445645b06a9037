// Routines whose meaning nothing in the system states: each answers -1 and touches no argument.
// A routine that gets its computation moves out of this file (and out of RvEnginePending.h) into the
// source and header of its subject.
#include "RvEnginePending.h"

namespace {
constexpr int kNotComputed = -1;
}

#define RV_PENDING_ROUTINE(NAME) \
  RV_ENGINE_API int NAME(double*, int*, double*) { return kNotComputed; }

RV_PENDING_ROUTINE(RV_JN_MTR2)
RV_PENDING_ROUTINE(RV_JN_MTR3)
RV_PENDING_ROUTINE(RV_JN_MTR5)
RV_PENDING_ROUTINE(RV_JN_MTR7)
RV_PENDING_ROUTINE(RV_IN_MTR1)
RV_PENDING_ROUTINE(RV_IN_MTR2)
RV_PENDING_ROUTINE(RV_IN_MTR3)
RV_PENDING_ROUTINE(RV_IX_TRD2)
RV_PENDING_ROUTINE(RV_IX_D3TR)
RV_PENDING_ROUTINE(RV_IX_D2LI)
RV_PENDING_ROUTINE(RV_IX_D2TR)
RV_PENDING_ROUTINE(RV_NN_XYW)

RV_ENGINE_API double RV_ZJ_TR(int*, int*, double*, int*, int*, int*, int*, double*, double*) { return kNotComputed; }
RV_ENGINE_API double RV_ZH_TR(int*, double*, int*, int*, int*, int*, double*, double*, int*) { return kNotComputed; }
