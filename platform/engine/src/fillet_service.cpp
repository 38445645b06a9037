// Value services of the fillet commands (RV_JCL_F17, F27, F31, F40, FRA1, FRA2, AF01..AF06, EF01..EF06).
// Nothing in the system states what they compute: each answers -1 without touching an argument.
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
RV_ENGINE_API int RV_JCL_AF01(double*, double*, double*, double*, double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_AF02(double*, double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_AF03(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_AF04(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_AF05(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_AF06(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_EF01(double*, double*, double*, double*, double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_EF02(double*, double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_EF03(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_EF04(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*, double*, double*, double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_EF05(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*) { return kBadArgument; }
RV_ENGINE_API int RV_JCL_EF06(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*) { return kBadArgument; }
