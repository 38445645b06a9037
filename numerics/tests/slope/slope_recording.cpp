// The division and stroke routines defined by the test executable, each passing its call to its hook, so
// that a test can reshape what the engine answers.
#include "slope_recording.h"

recording::Hook<decltype(RV_JS_F05W)> slopeDivision{"RV_JS_F05W", {}};
recording::Hook<decltype(RV_JS_F9FS)> slopeStrokes{"RV_JS_F9FS", {}};

extern "C" int RV_JS_F05W(double* first, int* firstCount, double* second, int* secondCount, int* aux1, int* aux1Count,
                          double* points, int* pointCount, int* pointCap, int* aux2, int* aux2Count, int* aux2Cap,
                          double* auxValues, int* aux3, int* aux3Count, int* aux3Cap, double* tolerance, int* chain,
                          int* chainCount, int* chainCap, int* bounds, int* regionCount, int* regionCap,
                          double* auxQuads, int* aux4, int* auxPairs, char* flags, int* links, int* linkCount,
                          int* linkCap) {
  return slopeDivision.call(first, firstCount, second, secondCount, aux1, aux1Count, points, pointCount, pointCap, aux2,
                            aux2Count, aux2Cap, auxValues, aux3, aux3Count, aux3Cap, tolerance, chain, chainCount,
                            chainCap, bounds, regionCount, regionCap, auxQuads, aux4, auxPairs, flags, links, linkCount,
                            linkCap);
}

extern "C" int RV_JS_F9FS(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, int* pointCap,
                          double* spacing, int* mode, double* lengthLong, int* percentLong, double* lengthShort,
                          int* percentShort, int* shadeDead, double* coefficient, int* option, int* chain, int* bounds,
                          double* auxQuads, int* region, int* regionCount, int* aux2, int* aux2Count, int* aux3,
                          int* aux3Count, int* aux1, int* aux1Count, double* auxValues, double* longStrokes,
                          int* longCount, int* strokeCap, double* shortStrokes, int* shortCount, int* strokeCap2) {
  return slopeStrokes.call(points, perPoint, xAt, yAt, pointCount, pointCap, spacing, mode, lengthLong, percentLong,
                           lengthShort, percentShort, shadeDead, coefficient, option, chain, bounds, auxQuads, region,
                           regionCount, aux2, aux2Count, aux3, aux3Count, aux1, aux1Count, auxValues, longStrokes,
                           longCount, strokeCap, shortStrokes, shortCount, strokeCap2);
}
