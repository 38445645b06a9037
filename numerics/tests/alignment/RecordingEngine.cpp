// The engine's alignment routines defined by the test executable, each passing its call to its hook.
#include "RecordingEngine.h"

// The hook takes its type from the routine's declaration, so a changed signature shows up here at
// compile time. The string is the name tests look for in the call list, and the empty second
// member means that no replacement function is set.
recording::Hook<decltype(RV_SS_PRFC)> recording::hook_SS_PRFC{"RV_SS_PRFC", {}};
// Of the routines in this group only this one returns a double; the others return int codes.
extern "C" double RV_SS_PRFC(double* records, int* kinds, int* count, double* value) {
  return recording::hook_SS_PRFC.call(records, kinds, count, value);
}

recording::Hook<decltype(RV_NJ_SORT)> recording::hook_NJ_SORT{"RV_NJ_SORT", {}};
// C linkage gives the symbol the plain name the services link against and rules out overloads, so
// the parameter list has to agree with the header.
extern "C" int RV_NJ_SORT(double* records, int* tags, int* count, double* baseX, double* baseY, double* merge,
                          double* gap, int* codes, int* codeCount, int* capacity) {
  return recording::hook_NJ_SORT.call(records, tags, count, baseX, baseY, merge, gap, codes, codeCount, capacity);
}

recording::Hook<decltype(RV_NJ_ANCR)> recording::hook_NJ_ANCR{"RV_NJ_ANCR", {}};
extern "C" int RV_NJ_ANCR(double* records, int* tags, int* count, double* angle, int* codes, int* codeCount,
                          int* capacity) {
  return recording::hook_NJ_ANCR.call(records, tags, count, angle, codes, codeCount, capacity);
}

recording::Hook<decltype(RV_NJ_CLO)> recording::hook_NJ_CLO{"RV_NJ_CLO", {}};
// Ten of these 17 pointers are int* besides the layout and count ones a test reads by position, so
// the forwarding order must stay exactly as declared.
extern "C" int RV_NJ_CLO(double* points, int* recordSize, int* xAt, int* yAt, int* pointCount, int* pairs,
                         int* pairCount, int* work1, int* work1Capacity, double* work3, int* workInts, int* work2,
                         int* work2Capacity, double* value, double* fragments, int* fragmentCount, int* capacity) {
  return recording::hook_NJ_CLO.call(points, recordSize, xAt, yAt, pointCount, pairs, pairCount, work1, work1Capacity,
                                     work3, workInts, work2, work2Capacity, value, fragments, fragmentCount, capacity);
}

recording::Hook<decltype(RV_NJ_BI)> recording::hook_NJ_BI{"RV_NJ_BI", {}};
// The results travel back through the pointers from q1x onwards, so a test's replacement must
// write there as the real routine would.
extern "C" int RV_NJ_BI(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* radius,
                        double* reduce, double* shareFirst, double* shareSecond, double* q1x, double* q1y, double* q2x,
                        double* q2y, double* bulge, double* tangent, double* length, double* minRadius) {
  return recording::hook_NJ_BI.call(p1x, p1y, p2x, p2y, p3x, p3y, radius, reduce, shareFirst, shareSecond, q1x, q1y,
                                    q2x, q2y, bulge, tangent, length, minRadius);
}

recording::Hook<decltype(RV_NJ_LTS)> recording::hook_NJ_LTS{"RV_NJ_LTS", {}};
extern "C" int RV_NJ_LTS(double* points, int* recordSize, int* xAt, int* yAt, int* tangents, int* tangentCount,
                         int* secondPairs, double* secondFragments, int* secondCount, int* thirdPairs,
                         double* thirdFragments, int* thirdCount, int* triples, double* records, int* count,
                         int* capacity, double* value) {
  return recording::hook_NJ_LTS.call(points, recordSize, xAt, yAt, tangents, tangentCount, secondPairs, secondFragments,
                                     secondCount, thirdPairs, thirdFragments, thirdCount, triples, records, count,
                                     capacity, value);
}

recording::Hook<decltype(RV_NJ_CL1)> recording::hook_NJ_CL1{"RV_NJ_CL1", {}};
extern "C" int RV_NJ_CL1(double* points, int* recordSize, int* xAt, int* yAt, int* triples, double* records, int* count,
                         double* value) {
  return recording::hook_NJ_CL1.call(points, recordSize, xAt, yAt, triples, records, count, value);
}

// A hook added above needs a line here too; otherwise a replacement set by one test would still
// answer in the next.
void recording::resetAlignment() {
  // The list is shared by the hooks, so one clear empties the calls of them all.
  calls().clear();
  hook_SS_PRFC.fn = nullptr;
  hook_NJ_SORT.fn = nullptr;
  hook_NJ_ANCR.fn = nullptr;
  hook_NJ_CLO.fn = nullptr;
  hook_NJ_BI.fn = nullptr;
  hook_NJ_LTS.fn = nullptr;
  hook_NJ_CL1.fn = nullptr;
}
