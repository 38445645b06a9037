// Value services of the fillet commands (RV_JCL_F17, F27, F31, F40, FRA1, FRA2, AF01..AF06, EF01..EF06,
// SF0..SF3, UF0..UF3, SSF2, UUF2, FB2, FA1, FA2, A2F and its JCS twin).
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

RV_ENGINE_API int RV_JCL_SF0(double*, double*, double*, double*, double*, double*, double*, int*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_UF0(double*, double*, double*, double*, double*, double*, double*, int*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_SF1(double*, double*, double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_UF1(double*, double*, double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_SF2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_UF2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_SF3(double*, double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_UF3(double*, double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_SSF2(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_UUF2(double*, double*, double*, double*, double*, double*, double*, double*, double*,
                              double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_FB2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_FA1(double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_FA2(double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCL_A2F(double*, double*, double*, double*, double*, int*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*) {
  return kBadArgument;
}
RV_ENGINE_API int RV_JCS_A2F(double*, double*, double*, double*, double*, int*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*) {
  return kBadArgument;
}
