// Outer (RV_JCL_A4..A83, RV_JCS_ twins) and inner (RV_JCL_E4..E81) transitions between two circles. Not
// computed yet: each answers -1 without touching an argument.
#include "RvEngineTransition.h"
#include "clothoid_math.h"

using rv::clothoid::kBadArgument;

RV_ENGINE_API int RV_JCL_A4(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_A5(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_A6(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_A7(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_A8(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_A80(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_A81(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_A83(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                             int*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_E4(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_E5(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_E6(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_E7(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_E8(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_E80(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_E81(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCS_A4(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCS_A5(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCS_A6(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCS_A7(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCS_A8(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCS_A80(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCS_A81(double*, double*, double*, double*, double*, double*, double*, double*, int*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCS_A83(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                             int*) { return kBadArgument; }
