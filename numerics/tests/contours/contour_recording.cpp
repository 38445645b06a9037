// The contour routines defined by the test executable, each passing its call to its hook (or answering the
// forwarders' script while it is armed, redirect/RedirectRecording.h).
#include "contour_recording.h"

#include "../redirect/RedirectRecording.h"

// Routes calls of the two contour routines to test code. The armed script is asked first and then
// answers alone; otherwise the routine's own hook gets the call. The hooks are globals, so a
// function set in fn stays for later tests until it is cleared.
recording::Hook<decltype(RV_ISO_2SD)> contourFirst{"RV_ISO_2SD", {}};
recording::Hook<decltype(RV_ISO_2SU)> contourNext{"RV_ISO_2SU", {}};

extern "C" int RV_ISO_2SD(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                          double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap) {
  if (redirecttest::script().armed) {
    // Passes the twelve pointers in declared order, not the values behind them.
    return redirecttest::answer<int>(
        "RV_ISO_2SD", {points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap});
  }
  return contourFirst.call(points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap);
}

extern "C" int RV_ISO_2SU(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                          double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap) {
  // Both routines consult the same script, so arming it diverts both.
  if (redirecttest::script().armed) {
    return redirecttest::answer<int>(
        "RV_ISO_2SU", {points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap});
  }
  return contourNext.call(points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap);
}
