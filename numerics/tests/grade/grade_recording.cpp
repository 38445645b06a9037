// Triangulation and boundary routines defined by the test executable, each passing its call to its hook.
#include "grade_recording.h"

#include "../redirect/RedirectRecording.h"

// Gives two routines C-linkage definitions that hand their pointers on unchanged to a global hook
// and return the hook's result. The boundary routine consults the redirect script first, so one
// call is answered either by the script or by the hook, not by both.
recording::Hook<decltype(RV_J_TRS4T)> gradeTriangulation{"RV_J_TRS4T", {}};
recording::Hook<decltype(RV_J_LIMMI)> gradeBoundary{"RV_J_LIMMI", {}};

extern "C" int RV_J_TRS4T(double* lead, int* leadCount, double* second, int* secondCount, double* other,
                          int* otherCount, double* tolerance, double* points, int* perPoint, int* xAt, int* yAt,
                          int* zAt, int* pointCount, int* pointCap, int* aux1, int* aux1Count, int* aux1Cap, int* aux2,
                          int* aux2Count, int* aux2Cap, int* aux3, int* aux3Count, int* aux3Cap, int* faces, int* links,
                          int* faceCount, int* faceCap, int* aux4, int* aux4Count, int* aux4Cap, int* aux5) {
  // Nearly all parameters are int pointers, so two swapped arguments would still compile. Keep
  // this list in the order of the parameters.
  return gradeTriangulation.call(lead, leadCount, second, secondCount, other, otherCount, tolerance, points, perPoint,
                                 xAt, yAt, zAt, pointCount, pointCap, aux1, aux1Count, aux1Cap, aux2, aux2Count,
                                 aux2Cap, aux3, aux3Count, aux3Cap, faces, links, faceCount, faceCap, aux4, aux4Count,
                                 aux4Cap, aux5);
}

extern "C" int RV_J_LIMMI(int* faces, int* links, int* faceCount, int* chain, int* chainCount, int* chainCap,
                          int* pairs) {
  // An armed script takes precedence: it gets the routine's name and the pointers as one list, and
  // gradeBoundary is not called.
  if (redirecttest::script().armed)
    return redirecttest::answer<int>("RV_J_LIMMI", {faces, links, faceCount, chain, chainCount, chainCap, pairs});
  return gradeBoundary.call(faces, links, faceCount, chain, chainCount, chainCap, pairs);
}
