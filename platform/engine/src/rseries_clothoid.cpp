// R-series clothoids against a tangent and a circle, the clothoid from a triangle and the value services
// on two circles. Nothing in the system states what these routines compute (which in-place values are
// inputs and which results, and what the service values mean): each answers -1 and writes nothing, so a
// caller never receives a curve it cannot trust.
#include "RvEngineTransition.h"

namespace {
constexpr int kNotStated = -1;
}

RV_ENGINE_API int RV_JCL_R2(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R3(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R5(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R6(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R7(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R8(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R9(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R10(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_R11(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_A10(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCS_A10(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*) {
  return kNotStated;
}
RV_ENGINE_API int RV_JCL_F18(double*, double*, double*, double*, double*, double*, double*) { return kNotStated; }
RV_ENGINE_API int RV_JCL_F21(double*, double*, double*, double*) { return kNotStated; }
RV_ENGINE_API int RV_JCL_F22(double*, double*, double*, double*) { return kNotStated; }
