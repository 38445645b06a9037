#pragma once
// Alignment assembly from points (families NJ and SS): element lengths, ordering of surveyed points with
// their breaks and anchors, fragments (three-point records) from polyline fit points, the arc between
// two tangents, the chain of tangents and fragments, and the re-attachment of fragments to points.
// Point tables hold x, y per point (the "2, 1, 2" arguments give the record size and the positions of x
// and y in it, 1-based); fragment records hold three points (six doubles); index pairs and triples are
// 1-based.
#include "RvNumericsEngine.h"

// Start station `value` plus the length of every element: kind 0 a tangent first -> second, kind 1 the
// arc through first, second and third, kind 2 (3) the counter-clockwise (clockwise) arc about second from
// first to third; any other kind counts as the chord first -> third.
RV_ENGINE_API double RV_SS_PRFC(double* records, int* kinds, int* count, double* value);

// Orders points (four doubles each: x, y, then the distance from the previous point and the running
// distance) as a chain that starts at the point nearest the base point and goes on to the nearest
// remaining point; points closer than `merge` to the previous one are dropped. A step longer than `gap`
// (when above 0) starts a new run: the tags of the points that start runs go to `codes`.
RV_ENGINE_API int RV_NJ_SORT(double* records, int* tags, int* count, double* baseX, double* baseY, double* merge,
                             double* gap, int* codes, int* codeCount, int* capacity);
// Anchors of an ordered chain: the tags of the inner points where the direction turns by more than
// `angle` (radians).
RV_ENGINE_API int RV_NJ_ANCR(double* records, int* tags, int* count, double* angle, int* codes, int* codeCount,
                             int* capacity);
// Fragments from fit points: each pair (i, j) gives the fragment (point i, point (i + j) / 2, point j);
// without pairs, every run of three points (stepping by two) gives one.
RV_ENGINE_API int RV_NJ_CLO(double* points, int* recordSize, int* xAt, int* yAt, int* pointCount, int* pairs,
                            int* pairCount, int* work1, int* work1Capacity, double* work3, int* workInts, int* work2,
                            int* work2Capacity, double* value, double* fragments, int* fragmentCount, int* capacity);
// Arc of `radius` between the tangents p1 -> p2 and p2 -> p3: tangent points q1, q2 and the bulge
// (tan of a quarter of the turning angle, positive counter-clockwise); `tangent` and `length` receive
// the tangent length and the arc length. 0 = fitted, 1 = no arc (collinear tangents or an arc that does
// not fit), 2 = fitted with the radius reduced to the available tangents (when `reduce` is not 0).
// `shareFirst` and `shareSecond` are the parts of the two tangents the arc may use (0 or less = all).
RV_ENGINE_API int RV_NJ_BI(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* radius,
                           double* reduce, double* shareFirst, double* shareSecond, double* q1x, double* q1y,
                           double* q2x, double* q2y, double* bulge, double* tangent, double* length, double* minRadius);
// The alignment chain: tangents (point pairs), fragments joined to point pairs (second and third sets).
// Result: per element in chain order a triple (kind 1 tangent / 2 second set / 3 third set, the point it
// starts from, the point it ends at) and a fragment record of its three points in chain direction. 1 = an
// element names a point pair that does not join the chain, 2 = the elements branch. Pairs name points of
// the table by number; the table's size is not passed, so callers keep them within it.
RV_ENGINE_API int RV_NJ_LTS(double* points, int* recordSize, int* xAt, int* yAt, int* tangents, int* tangentCount,
                            int* secondPairs, double* secondFragments, int* secondCount, int* thirdPairs,
                            double* thirdFragments, int* thirdCount, int* triples, double* records, int* count,
                            int* capacity, double* value);
// Re-attaches fragments: each record's ends snap to the nearest of the points the triples name (1 up to
// the highest named); its triple becomes (kind, start point, end point). 1 = an end farther than `value`
// (when above 0) from every such point.
RV_ENGINE_API int RV_NJ_CL1(double* points, int* recordSize, int* xAt, int* yAt, int* triples, double* records,
                            int* count, double* value);
// Orders polyline points from an origin (nearest first, then nearest remaining), dropping points within
// `tolerance` of the previous one; the third value of each point becomes the running distance and the
// codes travel with their points.
RV_ENGINE_API int RV_NJ_SRTL(double* table, int* codes, int* count, double* originX, double* originY,
                             double* tolerance);

// Routines of the family whose meaning nothing in the system fixes: they return -1.
RV_ENGINE_API int RV_NJ_LC(double* data, int* count);
RV_ENGINE_API int RV_NJ_OSJ(double* data, int* count);
RV_ENGINE_API int RV_NJ_MC(double* data, int* count);
RV_ENGINE_API int RV_NJ_MC1(double* data, int* count);
RV_ENGINE_API int RV_NJ_PRF2(double* data, int* count);
