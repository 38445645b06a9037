#pragma once
// Routines whose meaning nothing in the system states. They keep their names and parameter lists so
// that the forwarders can pass their arguments on, and answer -1 (not computed) without touching any
// argument.
#include "RvEngineApi.h"

RV_ENGINE_API int RV_JN_MTR2(double* values, int* count, double* result);
RV_ENGINE_API int RV_JN_MTR3(double* values, int* count, double* result);
RV_ENGINE_API int RV_JN_MTR5(double* values, int* count, double* result);
RV_ENGINE_API int RV_JN_MTR7(double* values, int* count, double* result);
RV_ENGINE_API int RV_IN_MTR1(double* values, int* count, double* result);
RV_ENGINE_API int RV_IN_MTR2(double* values, int* count, double* result);
RV_ENGINE_API int RV_IN_MTR3(double* values, int* count, double* result);
RV_ENGINE_API int RV_IX_TRD2(double* values, int* count, double* result);
RV_ENGINE_API int RV_IX_D3TR(double* values, int* count, double* result);
RV_ENGINE_API int RV_IX_D2LI(double* values, int* count, double* result);
RV_ENGINE_API int RV_IX_D2TR(double* values, int* count, double* result);
RV_ENGINE_API int RV_NN_XYW(double* values, int* count, double* result);
// The two double routines answer -1.0.
RV_ENGINE_API double RV_ZJ_TR(int* a, int* b, double* c, int* d, int* e, int* f, int* g, double* h, double* i);
RV_ENGINE_API double RV_ZH_TR(int* a, double* b, int* c, int* d, int* e, int* f, double* g, double* h, int* i);
