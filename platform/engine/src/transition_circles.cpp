// S and U transitions between two circles (RV_JCL_S*, RV_JCL_U*, RV_JCL_SS1, RV_JCL_UU1). Not computed
// yet: each answers -1 without touching an argument.
#include "RvEngineTransition.h"
#include "clothoid_math.h"

using rv::clothoid::kBadArgument;

#define RV_NOT_COMPUTED(name, ...)                                                                         \
  RV_ENGINE_API int name(__VA_ARGS__) { return kBadArgument; }

#define RV_TWO_SPIRALS double*, double*, double*, double*, double*, double*, double*, double*, double*, double*, \
                       double*, double*, double*, double*
#define RV_CIRCLE double*, double*, double*
#define RV_TANGENT_OUT RV_TWO_SPIRALS, double*, double*, double*, double*

RV_NOT_COMPUTED(RV_JCL_S1, RV_CIRCLE, double*, RV_CIRCLE, int*, RV_TWO_SPIRALS)
RV_NOT_COMPUTED(RV_JCL_U1, RV_CIRCLE, double*, RV_CIRCLE, int*, RV_TWO_SPIRALS)
RV_NOT_COMPUTED(RV_JCL_S2, RV_CIRCLE, RV_CIRCLE, double*, int*, RV_TWO_SPIRALS)
RV_NOT_COMPUTED(RV_JCL_U2, RV_CIRCLE, RV_CIRCLE, double*, int*, RV_TWO_SPIRALS)
RV_NOT_COMPUTED(RV_JCL_S3, RV_CIRCLE, RV_CIRCLE, double*, int*, RV_TWO_SPIRALS)
RV_NOT_COMPUTED(RV_JCL_U3, RV_CIRCLE, RV_CIRCLE, double*, int*, RV_TWO_SPIRALS)
RV_NOT_COMPUTED(RV_JCL_S4, RV_CIRCLE, double*, double*, RV_CIRCLE, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_U4, RV_CIRCLE, double*, double*, RV_CIRCLE, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_S5, RV_CIRCLE, RV_CIRCLE, double*, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_U5, RV_CIRCLE, RV_CIRCLE, double*, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_S6, RV_CIRCLE, double*, RV_CIRCLE, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_U6, RV_CIRCLE, double*, RV_CIRCLE, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_S7, RV_CIRCLE, RV_CIRCLE, double*, double*, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_U7, RV_CIRCLE, RV_CIRCLE, double*, double*, double*, int*, RV_TANGENT_OUT)
RV_NOT_COMPUTED(RV_JCL_SS1, RV_CIRCLE, RV_CIRCLE, double*, double*, double*, double*, double*, int*, RV_TWO_SPIRALS,
                RV_TWO_SPIRALS, double*, double*, double*, double*, double*, double*)
RV_NOT_COMPUTED(RV_JCL_UU1, RV_CIRCLE, RV_CIRCLE, double*, double*, double*, double*, double*, int*, RV_TWO_SPIRALS,
                RV_TWO_SPIRALS, double*, double*, double*, double*, double*, double*)
