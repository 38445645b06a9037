// Value services of the fillet commands (RV_JCL_F17, F27, F31, F40, FRA1, FRA2). Nothing in the system
// states what they compute: each answers -1 without touching an argument.
#include "RvEngineFillet.h"
#include "clothoid_math.h"

using rv::clothoid::kBadArgument;

RV_ENGINE_API int RV_JCL_F27(double*, double*, double*, double*, double*, double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_F31(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_F17(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_F40(double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_FRA1(double*, double*, double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_FRA2(double*, double*, double*, double*, double*, double*) { return kBadArgument; }
