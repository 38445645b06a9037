#pragma once
// Clothoids (families JCL and JCS): points, tangents, radii, lengths, projections, intersections and
// constructions of a clothoid spiral and its parallel curve.
//
// A spiral is given by eight values, always in this order (seven-value routines take the first seven):
//   r1   signed radius at the start: positive turns clockwise, negative counter-clockwise; a magnitude of
//        1e20 (anything from 1e19 up) is a straight start, its sign still giving the turning sense;
//   r2   radius at the end, used as a magnitude (1e20 = straight); the curvature runs linearly from 1/r1
//        to 1/r2 over the base length, in the sense of r1;
//   len  base length (length of the clothoid itself);
//   bx, by  base point (start of the clothoid); dx, dy  start direction (need not be of unit length);
//   off  offset of the curve: the curve is the parallel curve at this distance, positive to the right
//        of the direction of travel, 0 the clothoid itself.
// Distances along the curve are measured along the parallel curve. A query accepts distances from one
// base length before the start to one base length after the end (the clothoid extended).
// Numbers that cannot be computed are written as -1e20 where a routine writes them at all.
//
// Result codes: 0 success (count routines: the number of points), -1 bad argument (a value not finite,
// a radius 0, a direction of length 0, a negative length or step, a distance out of reach, a null
// pointer), -2 the geometry asked for does not exist, -3 the result does not fit the buffer, -4 the
// offset reaches the centre of curvature (no regular parallel curve), -5 an iterative construction did
// not converge.
#include "RvEngineApi.h"

// Polyline through the curve: points at equal distances no longer than *step, start and end included.
// Record i of `records` is (x, y, r): r is the signed radius (positive clockwise, +-1e20 straight) of
// the circular arc through point i, the curve's midpoint between points i and i+1 and point i+1; the
// last record's r is 0. *count receives the number of records; more than *capacity fails with -3.
RV_ENGINE_API int RV_JCL_F0A(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* step, double* records, int* count, int* capacity);

// Reversal: the eight values of the same clothoid run from its end to its start. The offset is written
// unchanged (the same point set needs the negated offset; the caller decides).
RV_ENGINE_API int RV_JCL_F1A(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* outR1, double* outR2, double* outLen, double* outBx, double* outBy,
                             double* outDx, double* outDy, double* outOff);

// Point where the tangents at the start and at the end of the curve meet; -2 when they are parallel.
RV_ENGINE_API int RV_JCL_F2A(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* px, double* py);

// Point at a distance along the curve.
RV_ENGINE_API int RV_JCL_F3(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* distance, double* px, double* py);

// Distance along the curve of the point's closest point on it.
RV_ENGINE_API int RV_JCL_F4(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* px, double* py, double* distance);

// Signed radius (positive clockwise, +-1e20 straight) at a distance; (px, py) receives the point there.
RV_ENGINE_API int RV_JCL_F5(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* distance, double* px, double* py, double* radius);

// As RV_JCL_F5, with the centre of curvature (1e20 away along the normal where the curve is straight).
RV_ENGINE_API int RV_JCL_F5A(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* distance, double* px, double* py, double* radius, double* cx,
                             double* cy);

// Unit tangent at a distance; also the point, the signed radius and the tangent's angle (radians,
// counter-clockwise from the X axis, in (-pi, pi]).
RV_ENGINE_API int RV_JCL_F6(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* distance, double* px, double* py, double* radius, double* angle,
                            double* tx, double* ty);

// Closest point of the curve to a point.
RV_ENGINE_API int RV_JCL_F7(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* px, double* py, double* cx, double* cy);

// Intersections of the curve with the line through a segment. Result: 0 none, 1 one crossing, 2 one
// touching point, 3 two points (of more, those on the segment first, then the nearest to it). Each flag
// is 1 when its point lies on the segment, else 0.
RV_ENGINE_API int RV_JCL_F9(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                            double* off, double* sx, double* sy, double* ex, double* ey, double* p1x, double* p1y,
                            int* flag1, double* p2x, double* p2y, int* flag2);

// Intersections of the curve with the circle of an arc; the arc runs counter-clockwise from its start to
// its end point (equal points: the full circle). Records of (x, y, distance along the curve), at most
// 1000; flags[i] is 1 when point i lies on the arc. Result: the number of points.
RV_ENGINE_API int RV_JCL_F10(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* cx, double* cy, double* radius, double* sx, double* sy, double* ex,
                             double* ey, double* records, int* flags);

// Intersections of the curve with another spiral's curve: records of (x, y, distance along the first
// curve), ordered by that distance. Result: the number of points (-3 when more than *capacity).
RV_ENGINE_API int RV_JCL_F11(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* oR1, double* oR2, double* oLen, double* oBx, double* oBy, double* oDx,
                             double* oDy, double* oOff, double* records, int* capacity);

// Length of the curve (the base length when the offset is 0).
RV_ENGINE_API int RV_JCL_F12(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* length);

// Distance along the curve at which its radius has the given magnitude; -2 when the curve does not
// reach it.
RV_ENGINE_API int RV_JCL_F13(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* radius, double* distance);

// Points of the curve whose tangent passes through a point: (x, y) pairs, at most 1000. Result: count.
RV_ENGINE_API int RV_JCL_F14(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* px, double* py, double* points);

// 0 when the values make a usable spiral: finite values, non-zero radii and direction, a positive base
// length and a regular parallel curve.
RV_ENGINE_API int RV_JCL_F15(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off);

// Feet of the normals from a point to the curve: (x, y) pairs, at most 100. Result: count.
RV_ENGINE_API int RV_JCL_F16(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* off, double* px, double* py, double* points);

// The spiral rebuilt with another base length: same start point, direction, start radius and clothoid
// parameter A (A^2 = 1 / curvature rate); the end radius follows. Writes the seven values and A.
// -2 when the new length would carry a decreasing spiral past its straight point.
RV_ENGINE_API int RV_JCL_F48(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* length, double* outR1, double* outR2, double* outLen, double* outBx, double* outBy,
                             double* outDx, double* outDy, double* outA);

// Length limits of the clothoid of the spiral: *b = A sqrt(pi), the length of a clothoid from its
// straight point to where its tangent has turned a right angle; *a = the longest base length of this
// spiral keeping its start (up to that point when the curvature grows, up to the straight point when it
// falls). -2 for an arc or a straight line.
RV_ENGINE_API int RV_JCL_F49(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* a, double* b);

// The full spiral: the same clothoid and direction of travel, extended to its straight point (the start
// moved back when the curvature grows, the end moved on when it falls). -2 for an arc or straight line.
RV_ENGINE_API int RV_JCL_F50(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* outR1, double* outR2, double* outLen, double* outBx, double* outBy, double* outDx,
                             double* outDy);

// Spiral from straight at p1, along the direction there, ending at p2 (the end radius follows); the
// tangent may turn by at most pi. Writes the seven values.
RV_ENGINE_API int RV_JCL_R12(double* p1x, double* p1y, double* dx, double* dy, double* p2x, double* p2y, double* outR1,
                             double* outR2, double* outLen, double* outBx, double* outBy, double* outDx, double* outDy);

// Spiral from a start point with radius |r1| to an end point with radius |r2| (either may be 1e20).
// *sense: 1 clockwise, 2 counter-clockwise. *maxTurn: the largest total turn of the tangent accepted
// (radians; 0 or less: pi); the shortest spiral is chosen. Extra outputs: A (1e20 for an arc), the total
// turn, the end direction (x, y) and the distance between the reached and the given end point.
RV_ENGINE_API int RV_JCL_A9(double* r1, double* sx, double* sy, double* r2, double* ex, double* ey, int* sense,
                            double* maxTurn, double* outA, double* outTurn, double* outEndDx, double* outEndDy,
                            double* outMiss, double* outR1, double* outR2, double* outLen, double* outBx, double* outBy,
                            double* outDx, double* outDy);

// Spiral from p1 along the direction (dx, dy) with the signed start radius (1e20: straight), ending at
// p2; the end radius follows and keeps the sense of the start. Writes the seven values.
RV_ENGINE_API int RV_JCL_A11(double* p1x, double* p1y, double* p2x, double* p2y, double* dx, double* dy, double* radius,
                             double* outR1, double* outR2, double* outLen, double* outBx, double* outBy, double* outDx,
                             double* outDy);

// The design-range twins of RV_JCL_A9 and RV_JCL_A11: the same construction, accepted only when the
// whole spiral lies on the usable branch of its clothoid (the tangent turned by at most a right angle
// from the clothoid's straight point, i.e. L <= A sqrt(pi) measured from there); -2 otherwise, and for an
// arc.
RV_ENGINE_API int RV_JCS_A9(double* r1, double* sx, double* sy, double* r2, double* ex, double* ey, int* sense,
                            double* maxTurn, double* outA, double* outTurn, double* outEndDx, double* outEndDy,
                            double* outMiss, double* outR1, double* outR2, double* outLen, double* outBx, double* outBy,
                            double* outDx, double* outDy);
RV_ENGINE_API int RV_JCS_A11(double* p1x, double* p1y, double* p2x, double* p2y, double* dx, double* dy, double* radius,
                             double* outR1, double* outR2, double* outLen, double* outBx, double* outBy, double* outDx,
                             double* outDy);
