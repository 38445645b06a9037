#pragma once
// Transition clothoids between a tangent and a circle and between two circles (road design's spiral
// transitions). Every argument by address; result 0 on success, a negative code otherwise (codes as for
// the clothoid routines: -1 bad argument, -2 no such transition); outputs are written only on success.
//
// Argument groups: a tangent is two points (the line run from the first to the second); a circle is its
// centre and radius (order per routine); a spiral block is the seven clothoid values (start radius,
// end radius, base length, base point, start direction), its base-length slot in/out where a routine
// takes a given length there; a bulge block is the arc's start and end point, signed radius and length.
#include "RvEngineApi.h"

#define RV_TRANSITION_TANGENT double *t1x, double *t1y, double *t2x, double *t2y
#define RV_TRANSITION_SPIRAL(n) \
  double *n##R1, double *n##R2, double *n##Len, double *n##Bx, double *n##By, double *n##Dx, double *n##Dy
#define RV_TRANSITION_BULGE double *asx, double *asy, double *aex, double *aey, double *rho, double *lambda

// --- Single clothoids from a tangent ------------------------------------------------------------------
// R13: the clothoid leaving the tangent with zero curvature and ending on the circle with its curvature
// (the circle wholly on one side of the tangent, clear of it). Outputs: the end point (m), A and the
// total turn of the tangent (radians), the spiral block.
RV_ENGINE_API int RV_JCL_R13(RV_TRANSITION_TANGENT, double* r, double* cx, double* cy, double* mx, double* my,
                             double* a, double* turn, RV_TRANSITION_SPIRAL(s));
// R4: the clothoid of the given length from straight at t1, along the tangent, to the signed radius
// (positive: turning clockwise). Outputs: the centre of the end circle, the end point (m), A, the total
// turn, the spiral block, the end point again (q) and the foot of the centre on the tangent (f).
RV_ENGINE_API int RV_JCL_R4(RV_TRANSITION_TANGENT, double* length, double* radius, double* cx, double* cy, double* mx,
                            double* my, double* a, double* turn, RV_TRANSITION_SPIRAL(s), double* qx, double* qy,
                            double* fx, double* fy);
// R1: as R4 from the start point (projected onto the tangent). Outputs: the centre of the end circle,
// the end point (m), A, the total turn, the spiral block.
RV_ENGINE_API int RV_JCL_R1(RV_TRANSITION_TANGENT, double* px, double* py, double* length, double* radius, double* cx,
                            double* cy, double* mx, double* my, double* a, double* turn, RV_TRANSITION_SPIRAL(s));

// --- Clothoids between two circles --------------------------------------------------------------------
// A1: the egg clothoid from the first circle (curvature 1/ar) to the second (1/br), nested without touching
// (0 < distance of the centres < |ar - br|): the shortest. Outputs v1 = A, v2 = the length, block a: the
// clothoid running the circles counter-clockwise, block b: clockwise (its mirror about the line of
// centres). JCS twin: only a clothoid on the design branch (A / min(ar, br) <= sqrt(pi)), -2 otherwise.
RV_ENGINE_API int RV_JCL_A1(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* v1,
                            double* v2, RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b));
RV_ENGINE_API int RV_JCS_A1(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* v1,
                            double* v2, RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b));
// A2, A3: the clothoid of length w1 between the fixed circle (centre, radius) and a circle of radius movedR,
// touching the fixed circle at the point's projection onto it: there it starts (A2: towards the moved
// circle) or ends (A3: from the moved circle). flag 0: the fixed circle run counter-clockwise, otherwise
// clockwise. Outputs: value = A, the moved circle's new centre (the end's, A2, or the start's, A3, centre of
// curvature), the spiral block. -2 for equal radii; JCS twins: design branch only as for A1.
RV_ENGINE_API int RV_JCL_A2(double* ax, double* ay, double* ar, double* px, double* py, int* flag, double* movedR,
                            double* w1, double* value, double* ncx, double* ncy, RV_TRANSITION_SPIRAL(s));
RV_ENGINE_API int RV_JCS_A2(double* ax, double* ay, double* ar, double* px, double* py, int* flag, double* movedR,
                            double* w1, double* value, double* ncx, double* ncy, RV_TRANSITION_SPIRAL(s));
RV_ENGINE_API int RV_JCL_A3(double* ax, double* ay, double* ar, double* px, double* py, int* flag, double* movedR,
                            double* w1, double* value, double* ncx, double* ncy, RV_TRANSITION_SPIRAL(s));
RV_ENGINE_API int RV_JCS_A3(double* ax, double* ay, double* ar, double* px, double* py, int* flag, double* movedR,
                            double* w1, double* value, double* ncx, double* ncy, RV_TRANSITION_SPIRAL(s));

// --- Tangent-circle chains ----------------------------------------------------------------------------
// Circle as centre x, y, radius. From straight on the tangent: a clothoid of the length preset in block a
// to the radius w1, an arc of radius w1 whose length is solved (the shortest, turning less than a full
// turn), then to the circle: RA4: one clothoid (block b's length) from 1/w1 to the circle's curvature, the
// same turning sense (egg clothoid; -2 when w1 equals the circle's radius); RA3: a clothoid (block b) back to
// straight and one (block c) to the circle turning the same way (C-shaped). The chain is placed along the
// tangent. choice 1: turning counter-clockwise, 2: clockwise (else -1). B (forward): along the tangent
// from its first point to its second, turning towards the side of the circle's centre (left when on the
// tangent); A (backward): the same along the tangent run from its second point to its first.
RV_ENGINE_API int RV_JCL_RA4(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, int* choice,
                             RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCL_RA4A(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1,
                              RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCL_RA4B(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1,
                              RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCL_RA3(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, int* choice,
                             RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_SPIRAL(c),
                             RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCL_RA3A(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1,
                              RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_SPIRAL(c),
                              RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCL_RA3B(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1,
                              RV_TRANSITION_SPIRAL(a), RV_TRANSITION_SPIRAL(b), RV_TRANSITION_SPIRAL(c),
                              RV_TRANSITION_BULGE);
// R40: the clothoid (length preset in the block) from straight to the radius w1 and the arc of radius w1
// that touches the circle turning the same way (a compound curve; the shortest arc; -2 for w1 equal to
// the circle's radius); forward, turning towards the circle's side as RA4B. Outputs: the spiral block, the
// arc's start and end point, the unit tangent at the contact (v), rho, lambda.
RV_ENGINE_API int RV_JCL_R40(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1,
                             RV_TRANSITION_SPIRAL(s), double* asx, double* asy, double* aex, double* aey, double* vx,
                             double* vy, double* rho, double* lambda);
// Every solution as chain records of 27 values (three spiral blocks, then the bulge block); both turning
// senses (counter-clockwise first), each by ascending arc length; -3 beyond 10. w1 the arc's radius, w2..w4
// the clothoids' lengths. RA3V: as RA3 (C-shaped); RA3W: the circle turning the other way (S-shaped, an
// inflection point between blocks b and c). RA3R: as RA3W with a straight between blocks b and c; its
// values after the count: the three clothoids' lengths, then the straight's length (0 or more); it also
// writes segment records (start x, y, end x, y) of the straight.
RV_ENGINE_API int RV_JCL_RA3V(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, double* w2,
                              double* w3, double* w4, double* chains, int* count);
RV_ENGINE_API int RV_JCL_RA3W(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, double* w2,
                              double* w3, double* w4, double* chains, int* count);
RV_ENGINE_API int RV_JCL_RA3R(RV_TRANSITION_TANGENT, double* cx, double* cy, double* cr, double* w1, double* chains,
                              double* segments, int* count, double* w3, double* w4, double* w5, double* w2);

// --- S and U transitions between two circles ---------------------------------------------------------
// Circles as centre x, y, radius; choice 1 or 2. S: the circles turn opposite ways, the two clothoids
// meet at an inflection point; U: the same way (the C-shaped transition). S1/U1 by the entry clothoid's
// length, S2/U2 by the exit clothoid's length, S3/U3 by the ratio exit length / entry length.
#define RV_TRANSITION_CIRCLE(n) double *n##x, double *n##y, double *n##r
RV_ENGINE_API int RV_JCL_S1(RV_TRANSITION_CIRCLE(a), double* d1, RV_TRANSITION_CIRCLE(b), int* choice,
                            RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_U1(RV_TRANSITION_CIRCLE(a), double* d1, RV_TRANSITION_CIRCLE(b), int* choice,
                            RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_S2(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* d1, int* choice,
                            RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_U2(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* d1, int* choice,
                            RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_S3(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* d1, int* choice,
                            RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_U3(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* d1, int* choice,
                            RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
// With a straight piece between the clothoids (its start and end point after the first spiral block).
#define RV_TRANSITION_TANGENT_OUT \
  RV_TRANSITION_SPIRAL(s), double *p1x, double *p1y, double *p2x, double *p2y, RV_TRANSITION_SPIRAL(t)
RV_ENGINE_API int RV_JCL_S4(RV_TRANSITION_CIRCLE(a), double* inLength, double* tangentLength, RV_TRANSITION_CIRCLE(b),
                            int* choice, RV_TRANSITION_TANGENT_OUT);
RV_ENGINE_API int RV_JCL_U4(RV_TRANSITION_CIRCLE(a), double* inLength, double* tangentLength, RV_TRANSITION_CIRCLE(b),
                            int* choice, RV_TRANSITION_TANGENT_OUT);
RV_ENGINE_API int RV_JCL_S5(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* tangentLength, double* outLength,
                            int* choice, RV_TRANSITION_TANGENT_OUT);
RV_ENGINE_API int RV_JCL_U5(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* tangentLength, double* outLength,
                            int* choice, RV_TRANSITION_TANGENT_OUT);
RV_ENGINE_API int RV_JCL_S6(RV_TRANSITION_CIRCLE(a), double* inLength, RV_TRANSITION_CIRCLE(b), double* outLength,
                            int* choice, RV_TRANSITION_TANGENT_OUT);
RV_ENGINE_API int RV_JCL_U6(RV_TRANSITION_CIRCLE(a), double* inLength, RV_TRANSITION_CIRCLE(b), double* outLength,
                            int* choice, RV_TRANSITION_TANGENT_OUT);
RV_ENGINE_API int RV_JCL_S7(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* px, double* py,
                            double* tangentLength, int* choice, RV_TRANSITION_TANGENT_OUT);
RV_ENGINE_API int RV_JCL_U7(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* px, double* py,
                            double* tangentLength, int* choice, RV_TRANSITION_TANGENT_OUT);
// Clothoid, clothoid, arc, clothoid, clothoid: four spiral blocks, then the bulge block of the arc.
RV_ENGINE_API int RV_JCL_SS1(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* d1, double* d2, double* d3,
                             double* d4, double* d5, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t),
                             RV_TRANSITION_SPIRAL(u), RV_TRANSITION_SPIRAL(v), RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCL_UU1(RV_TRANSITION_CIRCLE(a), RV_TRANSITION_CIRCLE(b), double* d1, double* d2, double* d3,
                             double* d4, double* d5, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t),
                             RV_TRANSITION_SPIRAL(u), RV_TRANSITION_SPIRAL(v), RV_TRANSITION_BULGE);

// --- Outer (A) and inner (E) transitions between two circles --------------------------------------
// Circles as centre x, y, radius, turning the same way; choice 1: counter-clockwise, 2: clockwise. Both pass
// through a joint radius Rm: outer (A) larger than both radii, circles not nested (the curvature falls from
// circle 1's and rises to circle 2's); inner (E) between the radii, circles nested (the egg: the curvature
// runs monotonically). Two clothoids: A4/E4 d1 = L1, d2 = L2 (Rm solved); A5/E5 d1 = L1, d2 = Rm (L2
// solved); A6/E6 d1 = L2, d2 = Rm (L1 solved); A7/E7 d1 = L2 / L1, d2 = Rm. A8/E8: L1, L2, the middle arc's
// radius (its length solved). A80/E80: clothoid of length d1 to the arc of radius d2 that touches circle 2,
// the vector the unit direction there; A81/E81: the arc of radius d2 touching circle 1, then the clothoid of
// length d1 (spiral block first). A83: every solution of A80's kind, both senses (family by Rm), rows of 15
// values (spiral block, arc start and end point, the direction at circle 2, rho, lambda); -3 above
// *capacity. JCS twins: only clothoids turning at most a right angle from their straight point, else -2.
RV_ENGINE_API int RV_JCL_A4(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_A5(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_A6(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_A7(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_A8(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, double* d3, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE,
                            RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_A80(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                             double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE, double* vx,
                             double* vy);
RV_ENGINE_API int RV_JCL_A81(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                             double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCL_A83(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                             double* d2, double* rows, int* count, int* capacity);
RV_ENGINE_API int RV_JCL_E4(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_E5(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_E6(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_E7(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_E8(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, double* d3, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE,
                            RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCL_E80(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                             double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE, double* vx,
                             double* vy);
RV_ENGINE_API int RV_JCL_E81(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                             double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCS_A4(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCS_A5(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCS_A6(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCS_A7(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCS_A8(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                            double* d2, double* d3, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE,
                            RV_TRANSITION_SPIRAL(t));
RV_ENGINE_API int RV_JCS_A80(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                             double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE, double* vx,
                             double* vy);
RV_ENGINE_API int RV_JCS_A81(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                             double* d2, int* choice, RV_TRANSITION_SPIRAL(s), RV_TRANSITION_BULGE);
RV_ENGINE_API int RV_JCS_A83(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                             double* d2, double* rows, int* count, int* capacity);

// === R-series clothoids, clothoid from a triangle, services on two circles (rseries_clothoid.cpp) =====
// Points x, y; a circle as radius r > 0 and centre c (order per routine); spiral block as above; pair:
// two points (four doubles) after the spiral block. The tangent runs from P1 to P2 (R11: from P1 along V).
// Entry clothoids (R2, R3, R5, R6, R11) run from straight on the tangent to the circle, exit clothoids (R7
// to R10, the circle first) from the circle to straight on the tangent, running on towards P2; either
// turns towards the circle's side of the tangent by less than a half turn. Every routine writes on success:
// the centre (moved where its construction says; the radius is kept), P4 = the clothoid's point on the
// circle, d1 = A, d2 = the total turn (radians), the spiral block. Pair (R5, R6, R8 to R10): the tangent
// that remains: entry (P1, clothoid start), exit (clothoid end, P2); -2 when it would run backwards.
// R2: from the foot of P3 (written back); the circle keeps its distance from the tangent and slides along
//     it (the length follows from its shift, as in R13).
// R3: from the foot of P3 (written back), of length v; the circle moves onto the end circle.
// R5: to the fixed circle (R13). R6: of length v; the circle moves across the tangent, keeping its station.
// R7: leaving the fixed circle at P3 (projected onto it, written back); the turn to the tangent's
//     direction fixes the length; the tangent moves parallel to itself: pair = (clothoid end, foot of P2).
// R8: from the fixed circle. R9: of length v, the circle moved across the tangent (station kept).
// R10: by the shift d0 > 0: the circle moves across the tangent to the distance r + d0 (station kept).
// R11: R3 with the tangent through P1 along V (V of any length, left as given); P2 the start point.
// A10: the clothoid inscribed in the corner p1-p2-p3, from straight at p1 along p1->p2 and ending tangent
// to p2->p3 (the JCS twin: turning at most a right angle); -2 for a straight or reversed corner.
// Services. The joining clothoid of two circles: one clothoid on the design branch (tangent within a right
// angle of its straight point, A <= sqrt(pi) min(r)): the egg between nested circles (curvature from 1/ra
// to 1/rb, one sense), the S between circles outside each other (through curvature 0, one A).
// F18: the joining clothoids of the two circles as pairs (L, A) in the buffer, by ascending length; result:
// the count (0 for circles that meet or are concentric), -1 bad argument, -3 beyond ten pairs.
// F21: for the signed radii a, b (positive clockwise): the ring of centre distances out1 < d < out2 at
// which a joining clothoid exists: the same sign (egg) from the distance of the longest to ||a| - |b||
// (-2 for equal radii), opposite signs (S) from |a| + |b| to the distance of the longest.
// F22: not stated (two bare values do not say which lengths): -1, nothing written.
// (RV_JCL_R12, the clothoid from a point and direction to a point, is in RvEngineClothoid.h.)
RV_ENGINE_API int RV_JCL_R2(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* p4x, double* p4y, double* d1, double* d2,
                            RV_TRANSITION_SPIRAL(s));
RV_ENGINE_API int RV_JCL_R3(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y, double* v,
                            double* r, double* cx, double* cy, double* p4x, double* p4y, double* d1, double* d2,
                            RV_TRANSITION_SPIRAL(s));
RV_ENGINE_API int RV_JCL_R5(double* p1x, double* p1y, double* p2x, double* p2y, double* r, double* cx, double* cy,
                            double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s), double* q1x,
                            double* q1y, double* q2x, double* q2y);
RV_ENGINE_API int RV_JCL_R6(double* p1x, double* p1y, double* p2x, double* p2y, double* v, double* r, double* cx,
                            double* cy, double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s),
                            double* q1x, double* q1y, double* q2x, double* q2y);
RV_ENGINE_API int RV_JCL_R7(double* cx, double* cy, double* r, double* p3x, double* p3y, double* p1x, double* p1y,
                            double* p2x, double* p2y, double* p4x, double* p4y, double* d1, double* d2,
                            RV_TRANSITION_SPIRAL(s), double* q1x, double* q1y, double* q2x, double* q2y);
RV_ENGINE_API int RV_JCL_R8(double* cx, double* cy, double* r, double* p1x, double* p1y, double* p2x, double* p2y,
                            double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s), double* q1x,
                            double* q1y, double* q2x, double* q2y);
RV_ENGINE_API int RV_JCL_R9(double* cx, double* cy, double* r, double* p1x, double* p1y, double* p2x, double* p2y,
                            double* v, double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s),
                            double* q1x, double* q1y, double* q2x, double* q2y);
RV_ENGINE_API int RV_JCL_R10(double* cx, double* cy, double* d0, double* r, double* p1x, double* p1y, double* p2x,
                             double* p2y, double* p4x, double* p4y, double* d1, double* d2, RV_TRANSITION_SPIRAL(s),
                             double* q1x, double* q1y, double* q2x, double* q2y);
RV_ENGINE_API int RV_JCL_R11(double* p1x, double* p1y, double* vx, double* vy, double* p2x, double* p2y, double* v,
                             double* r, double* cx, double* cy, double* p4x, double* p4y, double* d1, double* d2,
                             RV_TRANSITION_SPIRAL(s));
RV_ENGINE_API int RV_JCL_A10(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             RV_TRANSITION_SPIRAL(s));
RV_ENGINE_API int RV_JCS_A10(double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             RV_TRANSITION_SPIRAL(s));
RV_ENGINE_API int RV_JCL_F18(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* buffer);
RV_ENGINE_API int RV_JCL_F21(double* a, double* b, double* out1, double* out2);
RV_ENGINE_API int RV_JCL_F22(double* a, double* b, double* out1, double* out2);
// === End of R-series clothoids =========================================================================
