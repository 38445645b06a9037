#pragma once
// Fillets (families JCL, JCS and J): arcs, biclothoids and clothoid-arc-clothoid chains between two
// tangents; arcs between two circles and between a tangent and a circle.
//
// Tangents are given by three points: a point of the first tangent, the vertex, a point of the second
// tangent. The fillet runs from the first tangent to the second; its tangent points must lie on the two
// legs (between the vertex and the given points).
// Arc block: signed radius (positive: the arc turns clockwise from start to end), centre, start, end.
// Spiral block: seven values as in RvEngineClothoid.h (signed start radius, end radius, base length,
// base point, start direction).
// Solution record: centre x, centre y, signed radius, start x, start y, end x, end y.
//
// Codes: 0 success, -1 bad argument (a null pointer, a value not finite, a radius or length not
// positive, a leg of length 0), -2 no such fillet (parallel tangents, a fillet longer than its legs, no
// circle through the point), -3 more solutions than the buffer holds, -5 no convergence.
// The JCS twin of a routine makes the same construction but accepts only clothoids on their design
// branch (each turning by at most a right angle); for single arcs it is the JCL routine.
#include "RvEngineApi.h"

// --- Single arcs between two tangents ----------------------------------------------------------------
// Outputs: arc block, then the arc's length (C1, C3, C4, C5); C2 reads the length from its last slot.

// Arc of radius |*r| (the routine writes the signed radius of the turn).
RV_ENGINE_API int RV_JCL_C1(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* length);
// Arc of the given length.
RV_ENGINE_API int RV_JCL_C2(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* length);
// Arc starting at the given start point (projected onto the first tangent; written back).
RV_ENGINE_API int RV_JCL_C3(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* length);
// Arc ending at the given end point (projected onto the second tangent; written back).
RV_ENGINE_API int RV_JCL_C4(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* length);
// Arc through the point q. Of the two circles tangent to both tangents through q, the one whose arc
// between its tangent points holds q.
RV_ENGINE_API int RV_JCL_C5(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* qx,
                            double* qy, double* r, double* cx, double* cy, double* sx, double* sy, double* ex,
                            double* ey, double* length);
// Every circle tangent to both tangent lines through q with its tangent points on the legs, as solution
// records by ascending radius; *count receives their number. *maxRadius: the largest radius accepted
// (0 or less: any).
RV_ENGINE_API int RV_JCL_C5S(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* qx,
                             double* qy, double* records, int* count, double* maxRadius);
// As RV_JCL_C5S with any radius.
RV_ENGINE_API int RV_JCL_C6(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* qx,
                            double* qy, double* records, int* count);

RV_ENGINE_API int RV_JCS_C1(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* length);
RV_ENGINE_API int RV_JCS_C2(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* length);
RV_ENGINE_API int RV_JCS_C3(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* length);
RV_ENGINE_API int RV_JCS_C4(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* r,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* length);
RV_ENGINE_API int RV_JCS_C5(double* p1x, double* p1y, double* vx, double* vy, double* p3x, double* p3y, double* qx,
                            double* qy, double* r, double* cx, double* cy, double* sx, double* sy, double* ex,
                            double* ey, double* length);

// --- Biclothoids and clothoid-arc-clothoid chains between two tangents ------------------------------
// Argument groups of the declarations below.
#define RV_FILLET_CORNER double *p1x, double *p1y, double *vx, double *vy, double *p3x, double *p3y
#define RV_FILLET_SPIRAL(n) \
  double *n##R1, double *n##R2, double *n##Len, double *n##Bx, double *n##By, double *n##Dx, double *n##Dy

// Biclothoid: two clothoids, the first from straight to a radius R, the second from R back to straight,
// meeting at a common point M, together turning by the deflection. Outputs: M, extra values, then the
// spiral blocks of the first (a) and second (b) clothoid. Extra values x1, x2: A of each clothoid; x3,
// x4 (unsymmetrical routines): R and the length of the first clothoid.
// Symmetrical (equal lengths): B1 by R; B2 by the start point (projected onto the first tangent); B3 by
// the end point (projected onto the second tangent); B4 by the length of each clothoid (x0: R).
RV_ENGINE_API int RV_JCL_B1(RV_FILLET_CORNER, double* radius, double* mx, double* my, double* x1, double* x2,
                            RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCL_B2(RV_FILLET_CORNER, double* qx, double* qy, double* mx, double* my, double* x1, double* x2,
                            RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCL_B3(RV_FILLET_CORNER, double* qx, double* qy, double* mx, double* my, double* x1, double* x2,
                            RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCL_B4(RV_FILLET_CORNER, double* length, double* x0, double* mx, double* my, double* x1,
                            double* x2, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
// Unsymmetrical: *ratio is the second clothoid's length over the first's (positive).
// B5 by the start point and the ratio; B7 by R and the ratio; B8 by the two lengths, given in the
// base-length slots aLen and bLen; B9 by the end point and the ratio.
RV_ENGINE_API int RV_JCL_B5(RV_FILLET_CORNER, double* qx, double* qy, double* ratio, double* mx, double* my, double* x1,
                            double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCL_B7(RV_FILLET_CORNER, double* radius, double* ratio, double* mx, double* my, double* x1,
                            double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCL_B8(RV_FILLET_CORNER, double* x0, double* mx, double* my, double* x1, double* x2, double* x3,
                            double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCL_B9(RV_FILLET_CORNER, double* qx, double* qy, double* ratio, double* mx, double* my, double* x1,
                            double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));

RV_ENGINE_API int RV_JCS_B1(RV_FILLET_CORNER, double* radius, double* mx, double* my, double* x1, double* x2,
                            RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCS_B2(RV_FILLET_CORNER, double* qx, double* qy, double* mx, double* my, double* x1, double* x2,
                            RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCS_B3(RV_FILLET_CORNER, double* qx, double* qy, double* mx, double* my, double* x1, double* x2,
                            RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCS_B4(RV_FILLET_CORNER, double* length, double* x0, double* mx, double* my, double* x1,
                            double* x2, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCS_B5(RV_FILLET_CORNER, double* qx, double* qy, double* ratio, double* mx, double* my, double* x1,
                            double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCS_B7(RV_FILLET_CORNER, double* radius, double* ratio, double* mx, double* my, double* x1,
                            double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCS_B8(RV_FILLET_CORNER, double* x0, double* mx, double* my, double* x1, double* x2, double* x3,
                            double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));
RV_ENGINE_API int RV_JCS_B9(RV_FILLET_CORNER, double* qx, double* qy, double* ratio, double* mx, double* my, double* x1,
                            double* x2, double* x3, double* x4, RV_FILLET_SPIRAL(a), RV_FILLET_SPIRAL(b));

// Clothoid-arc-clothoid chain: a clothoid from straight to R, an arc of radius R (arc block; extra
// value: its length), a clothoid from R to straight (extra values after each spiral block: its A).
// D1 by the lengths l1, l2 of the clothoids and R (*r, in/out: the signed radius is written).
RV_ENGINE_API int RV_JCL_D1(RV_FILLET_CORNER, double* l1, double* l2, double* r, double* cx, double* cy, double* sx,
                            double* sy, double* ex, double* ey, double* arcLength, RV_FILLET_SPIRAL(a), double* a1,
                            RV_FILLET_SPIRAL(b), double* a2);
// D2 by R and the arc's centre (*cx, *cy, in/out): the clothoids' lengths follow from the centre's
// distances to the tangents.
RV_ENGINE_API int RV_JCL_D2(RV_FILLET_CORNER, double* r, double* cx, double* cy, double* sx, double* sy, double* ex,
                            double* ey, double* arcLength, RV_FILLET_SPIRAL(a), double* a1, RV_FILLET_SPIRAL(b),
                            double* a2);
// D3 by the start point (projected onto the first tangent) and the lengths l1, l2; D4 by the end
// point. *maxRadius: the largest radius searched (0 or less: 1e6 times the legs). R follows.
RV_ENGINE_API int RV_JCL_D3(RV_FILLET_CORNER, double* qx, double* qy, double* l1, double* l2, double* maxRadius,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* arcLength,
                            double* r, RV_FILLET_SPIRAL(a), double* a1, RV_FILLET_SPIRAL(b), double* a2);
RV_ENGINE_API int RV_JCL_D4(RV_FILLET_CORNER, double* qx, double* qy, double* l1, double* l2, double* maxRadius,
                            double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* arcLength,
                            double* r, RV_FILLET_SPIRAL(a), double* a1, RV_FILLET_SPIRAL(b), double* a2);
// The S twins: the same chain run the other way, from the second tangent to the first (the first
// length and spiral block belong to the clothoid on the second tangent).
RV_ENGINE_API int RV_JCL_D1S(RV_FILLET_CORNER, double* l1, double* l2, double* r, double* cx, double* cy, double* sx,
                             double* sy, double* ex, double* ey, double* arcLength, RV_FILLET_SPIRAL(a), double* a1,
                             RV_FILLET_SPIRAL(b), double* a2);
RV_ENGINE_API int RV_JCL_D2S(RV_FILLET_CORNER, double* r, double* cx, double* cy, double* sx, double* sy, double* ex,
                             double* ey, double* arcLength, RV_FILLET_SPIRAL(a), double* a1, RV_FILLET_SPIRAL(b),
                             double* a2);
RV_ENGINE_API int RV_JCL_D3S(RV_FILLET_CORNER, double* qx, double* qy, double* l1, double* l2, double* maxRadius,
                             double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* arcLength,
                             double* r, RV_FILLET_SPIRAL(a), double* a1, RV_FILLET_SPIRAL(b), double* a2);
RV_ENGINE_API int RV_JCL_D4S(RV_FILLET_CORNER, double* qx, double* qy, double* l1, double* l2, double* maxRadius,
                             double* cx, double* cy, double* sx, double* sy, double* ex, double* ey, double* arcLength,
                             double* r, RV_FILLET_SPIRAL(a), double* a1, RV_FILLET_SPIRAL(b), double* a2);

// --- Arcs between two circles ------------------------------------------------------------------------
// Circles as centre x, centre y, radius. Records as above: the arc starts on the first circle and ends
// on the second, touching both. Results: the number of records, or a negative code (OK4, OK5: the code;
// the number goes to *count, more than *capacity fails with -3). *tolerance: accepted for the calling
// convention; the constructions are exact.
// OK1: by the radius (as RV_J_OKR3R). OK5: by the arc's length (as RV_J_OKR3L). OK4: through the point
// (as RV_J_OKR3U). OK2: the arcs touching the first circle at its point nearest to (px, py).
RV_ENGINE_API int RV_JCL_OK1(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* radius,
                             double* records, double* tolerance);
RV_ENGINE_API int RV_JCL_OK2(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* px,
                             double* py, double* records, double* tolerance);
RV_ENGINE_API int RV_JCL_OK4(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* px,
                             double* py, double* records, int* count, int* capacity, double* tolerance);
RV_ENGINE_API int RV_JCL_OK5(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* length,
                             double* records, int* count, int* capacity, double* tolerance);

// --- Arcs between a tangent and a circle -------------------------------------------------------------
// The tangent is the line through (t1x, t1y) and (t2x, t2y), run from t1 to t2; the circle is centre x,
// centre y, radius. Each arc starts on the tangent, leaving it in its direction of travel, and ends
// where it touches the circle (from outside or inside). Records are the seven-value solution records,
// except RC3's (centre x, y, start x, y, end x, y).
// RC3: every arc of radius *radius; result: their number. RC5: by the arc's length; RC4: through the
// point; both write *count records (more than *capacity: -3) and return 0, or -2 when there is none.
RV_ENGINE_API int RV_JCL_RC3(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* radius, double* records, double* tolerance);
RV_ENGINE_API int RV_JCL_RC5(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* length, double* records, int* count, int* capacity, double* tolerance);
RV_ENGINE_API int RV_JCL_RC4(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* px, double* py, double* records, int* count, int* capacity, double* tolerance);
// RC1: two arcs starting at the point (projected onto the tangent), the first two of: left of the
// tangent touching the circle from outside, from inside, then right of it likewise; their end points on
// the circle, centres and signed radii (-2 when there are fewer than two). RC2: the two arcs ending at the point
// (projected onto the circle) and touching the tangent: centres, signed radii and start points on the tangent.
RV_ENGINE_API int RV_JCL_RC1(double* t1x, double* t1y, double* t2x, double* t2y, double* px, double* py, double* cx,
                             double* cy, double* cr, double* e1x, double* e1y, double* c1x, double* c1y, double* r1,
                             double* e2x, double* e2y, double* c2x, double* c2y, double* r2, double* tolerance);
RV_ENGINE_API int RV_JCL_RC2(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* px, double* py, double* c1x, double* c1y, double* r1, double* s1x, double* s1y,
                             double* c2x, double* c2y, double* r2, double* s2x, double* s2y, double* tolerance);

// --- Next to a clothoid; common tangents -------------------------------------------------------------
// Spiral blocks as above; a circle block is centre x, centre y, radius; a tangent is two points on it.
// Tangent record: start x, start y, end x, end y. RR4: the common tangents of two circles, the outer
// pair first, then the inner pair (a touching pair once), each from its point on the first circle to
// its point on the second; -2 with count 0 when there is none (concentric or nested circles).
// CA3 (line) and CA4 (circle): every arc of the given radius touching the clothoid and the line or circle,
// as solution records from the point on the line or circle to the point on the clothoid, the shorter turn
// (-2 with count 0 when there is none); RR2: the tangents of the circle touching the clothoid, from the
// circle's point of contact to the clothoid's. The JCS twins accept only a clothoid turning by at most a
// right angle (-2 otherwise). CA1 (line) and CA2 (circle): likewise every arc through the point P touching
// both. RR3: the tangents of two clothoids, from the first's point of contact to the second's.
// CA5 (line) and CA6 (circle): clothoid-arc-clothoid chains from the clothoid's point nearest P, the arc
// of signed radius R, the clothoid next to the given one of length v (curvature continuous there), the
// other clothoid's length solved so that it ends straight on the line or, egg-shaped, on the circle run
// in the arc's sense. First candidate: leaving the clothoid in its direction of travel; second: arriving
// on it. Record: the two spiral blocks in travel order, arc centre, start, end, the arc's length (CA6
// also A of each clothoid); a candidate's code 0 or -2 (the JCS twins: also when one of its clothoids
// turns by more than a right angle); -2 for the routine when neither exists. RA41:
// clothoid-arc pairs: a clothoid of length d1 from straight on the tangent (run T1 -> T2) to the radius
// d2, then the arc to where it touches the circle; records of 15 (spiral block, arc start, end, centre,
// signed radius, length); -3 beyond the capacity.
RV_ENGINE_API int RV_JCL_CA1(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* px, double* py, double* t1x, double* t1y, double* t2x, double* t2y,
                             double* tolerance, double* records, int* count);
RV_ENGINE_API int RV_JCL_CA2(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* px, double* py, double* cx, double* cy, double* cr, double* tolerance,
                             double* records, int* count);
RV_ENGINE_API int RV_JCS_CA2(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* px, double* py, double* cx, double* cy, double* cr, double* tolerance,
                             double* records, int* count);
RV_ENGINE_API int RV_JCL_CA3(double* t1x, double* t1y, double* t2x, double* t2y, double* r1, double* r2, double* len,
                             double* bx, double* by, double* dx, double* dy, double* radius, double* tolerance,
                             double* records, int* count);
RV_ENGINE_API int RV_JCS_CA3(double* t1x, double* t1y, double* t2x, double* t2y, double* r1, double* r2, double* len,
                             double* bx, double* by, double* dx, double* dy, double* radius, double* tolerance,
                             double* records, int* count);
RV_ENGINE_API int RV_JCL_CA4(double* cx, double* cy, double* cr, double* r1, double* r2, double* len, double* bx,
                             double* by, double* dx, double* dy, double* radius, double* tolerance, double* records,
                             int* count);
RV_ENGINE_API int RV_JCS_CA4(double* cx, double* cy, double* cr, double* r1, double* r2, double* len, double* bx,
                             double* by, double* dx, double* dy, double* radius, double* tolerance, double* records,
                             int* count);
RV_ENGINE_API int RV_JCL_CA5(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* t1x, double* t1y, double* t2x, double* t2y, double* radius, double* px, double* py,
                             double* value, double* first, int* firstCode, double* second, int* secondCode);
RV_ENGINE_API int RV_JCS_CA5(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* t1x, double* t1y, double* t2x, double* t2y, double* radius, double* px, double* py,
                             double* value, double* first, int* firstCode, double* second, int* secondCode);
RV_ENGINE_API int RV_JCL_CA6(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* cx, double* cy, double* cr, double* radius, double* px, double* py, double* value,
                             double* first, int* firstCode, double* second, int* secondCode);
RV_ENGINE_API int RV_JCS_CA6(double* r1, double* r2, double* len, double* bx, double* by, double* dx, double* dy,
                             double* cx, double* cy, double* cr, double* radius, double* px, double* py, double* value,
                             double* first, int* firstCode, double* second, int* secondCode);
RV_ENGINE_API int RV_JC_RA41(double* t1x, double* t1y, double* t2x, double* t2y, double* cx, double* cy, double* cr,
                             double* d1, double* d2, double* records, int* count, int* capacity, double* tolerance);
RV_ENGINE_API int RV_JCL_RR4(double* c1x, double* c1y, double* r1, double* c2x, double* c2y, double* r2,
                             double* tolerance, double* records, int* count);
RV_ENGINE_API int RV_JCL_RR2(double* cx, double* cy, double* cr, double* r1, double* r2, double* len, double* bx,
                             double* by, double* dx, double* dy, double* tolerance, double* records, int* count);
RV_ENGINE_API int RV_JCL_RR3(double* ar1, double* ar2, double* alen, double* abx, double* aby, double* adx, double* ady,
                             double* br1, double* br2, double* blen, double* bbx, double* bby, double* bdx, double* bdy,
                             double* tolerance, double* records, int* count);

// === Fillet services ================================================================================
// Value services of the fillet commands: radii, lengths and ratios of tangent-circle (TC) and
// tangent-tangent (TT) transitions. Circle: centre x, centre y, radius; segment: start, end. Radii are
// magnitudes (1e19 or more: straight). The shift of a clothoid whose curvature runs monotonically from one
// radius to another is the gap between its end circles (or the straight and the end circle). Codes: 0, -1
// bad argument, -2 no such transition; outputs are written only on success.
// F27: the clothoid from straight on the tangent (run start -> end) onto the circle: its length L and A.
// F31: the same, then its straight point on the tangent.
// F17: clothoid-arc-clothoid in the corner Q1-Q2-Q3 by d1 = L1, d2 = L2, d3 = R: its total length.
// F40: from straight to the circle's radius over the length d1: A and the shift.
RV_ENGINE_API int RV_JCL_F27(double* sx, double* sy, double* ex, double* ey, double* cx, double* cy, double* cr,
                             double* o1, double* o2);
RV_ENGINE_API int RV_JCL_F31(double* sx, double* sy, double* ex, double* ey, double* cx, double* cy, double* cr,
                             double* o1, double* o2, double* o3, double* o4);
RV_ENGINE_API int RV_JCL_F17(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* d1,
                             double* d2, double* d3, double* o1);
RV_ENGINE_API int RV_JCL_F40(double* radius, double* d1, double* o1, double* o2);
// Layout (shift, radius, length, A, turn, abscissa of the circle's centre from the straight point): FRA1 is
// given the radius, FRA2 the length (the largest radius whose clothoid, turning at most pi, has the shift).
RV_ENGINE_API int RV_JCL_FRA1(double* d1, double* radius, double* length, double* o2, double* o3, double* o4);
RV_ENGINE_API int RV_JCL_FRA2(double* d1, double* radius, double* length, double* o2, double* o3, double* o4);
// Circle-circle services of the A (outer) and E (inner) kinds through a joint radius Rm, both clothoids of
// one parameter A: outer, curvature falling from circle 1's to 1/Rm (Rm above both radii, 1e20 allowed)
// and rising to circle 2's, circles not nested; inner, the egg-shaped clothoid between nested circles split
// where its radius is Rm. 01: the range of Rm (smallest, largest); 03 by d1 = Rm: L1, L2, A, A, turn of
// each clothoid; 04: the table of 11 rows (Rm from p to q in equal steps, L1, L2, A, A, turns; zeros where
// none), then the range, the rows solved, the shortest L1 + L2 (EF04 does not read r and s).
// EF02 (R1, R2, L): the egg clothoid's centre distance and shift. AF02, AF05, AF06, EF05, EF06: not
// stated, -1.
RV_ENGINE_API int RV_JCL_AF01(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* o1,
                              double* o2);
RV_ENGINE_API int RV_JCL_AF02(double* d1, double* d2, double* d3, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_AF03(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                              double* o1, double* o2, double* o3, double* o4, double* o5, double* o6);
RV_ENGINE_API int RV_JCL_AF04(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                              double* q, double* table, double* o1, double* o2, double* o3, double* o4);
RV_ENGINE_API int RV_JCL_AF05(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                              double* q, double* r, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_AF06(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                              double* q, double* r, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_EF01(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* o1,
                              double* o2);
RV_ENGINE_API int RV_JCL_EF02(double* d1, double* d2, double* d3, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_EF03(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* d1,
                              double* o1, double* o2, double* o3, double* o4, double* o5, double* o6);
RV_ENGINE_API int RV_JCL_EF04(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                              double* q, double* table, double* o1, double* o2, double* o3, double* o4, double* r,
                              double* s);
RV_ENGINE_API int RV_JCL_EF05(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                              double* q, double* r, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_EF06(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                              double* q, double* r, double* o1, double* o2);
// Circle-circle services of the S and U kinds (clothoids through curvature 0, each turning at most a right
// angle): SF0/UF0 by p = L2 / L1 (choice 1 or 2): start, joint, L1, A1, joint, end, L2, A2, turn of each;
// SF1/UF1 (R1, R2, L1, L2, straight between): the centres' distance; SF2/UF2 circle 1, p = L1, circle 2,
// q = L2 (written back unchanged), r = the straight between them (solved): A1, A2; SF3/UF3 (R1, R2, A of
// both): the centres' distance and the gap between the circles. SSF2, UUF2: not stated, -1.
// FB2: biclothoid between the tangents Q1 -> Q2 and Q3 -> Q4 from Q2 by d1 = L2 / L1: A1, A2, L1, L2, end's
// and start's distance from the vertex; points start, joint, joint, end. FA1 and FA2 share the layout (R1,
// R2, length, shift). A2F: from P towards Q, radius d1 to radius d2 with the shift d3, flag 1
// counter-clockwise, 2 clockwise: the end point, then the spiral block; JCS twin: only a clothoid turning
// at most a right angle from its straight point (-2).
RV_ENGINE_API int RV_JCL_SF0(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                             int* choice, double* p1x, double* p1y, double* p2x, double* p2y, double* o1, double* o2,
                             double* p3x, double* p3y, double* p4x, double* p4y, double* o3, double* o4, double* o5,
                             double* o6);
RV_ENGINE_API int RV_JCL_UF0(double* ax, double* ay, double* ar, double* bx, double* by, double* br, double* p,
                             int* choice, double* p1x, double* p1y, double* p2x, double* p2y, double* o1, double* o2,
                             double* p3x, double* p3y, double* p4x, double* p4y, double* o3, double* o4, double* o5,
                             double* o6);
RV_ENGINE_API int RV_JCL_SF1(double* d1, double* d2, double* d3, double* d4, double* d5, double* o1);
RV_ENGINE_API int RV_JCL_UF1(double* d1, double* d2, double* d3, double* d4, double* d5, double* o1);
RV_ENGINE_API int RV_JCL_SF2(double* ax, double* ay, double* ar, double* p, double* bx, double* by, double* br,
                             double* q, double* r, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_UF2(double* ax, double* ay, double* ar, double* p, double* bx, double* by, double* br,
                             double* q, double* r, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_SF3(double* d1, double* d2, double* d3, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_UF3(double* d1, double* d2, double* d3, double* o1, double* o2);
RV_ENGINE_API int RV_JCL_SSF2(double* d1, double* d2, double* d3, double* o1, double* o2, double* o3, double* o4,
                              double* o5, double* o6, double* o7, double* o8, double* o9);
RV_ENGINE_API int RV_JCL_UUF2(double* d1, double* d2, double* d3, double* o1, double* o2, double* o3, double* o4,
                              double* o5, double* o6, double* o7, double* o8, double* o9);
RV_ENGINE_API int RV_JCL_FB2(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* q4x,
                             double* q4y, double* d1, double* v1, double* v2, double* v3, double* v4, double* v5,
                             double* v6, double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             double* p4x, double* p4y);
RV_ENGINE_API int RV_JCL_FA1(double* d1, double* d2, double* length, double* shift);
RV_ENGINE_API int RV_JCL_FA2(double* d1, double* d2, double* length, double* shift);
RV_ENGINE_API int RV_JCL_A2F(double* px, double* py, double* d1, double* qx, double* qy, int* flag, double* d2,
                             double* d3, double* ox, double* oy, double* r1, double* r2, double* len, double* bx,
                             double* by, double* dx, double* dy);
RV_ENGINE_API int RV_JCS_A2F(double* px, double* py, double* d1, double* qx, double* qy, int* flag, double* d2,
                             double* d3, double* ox, double* oy, double* r1, double* r2, double* len, double* bx,
                             double* by, double* dx, double* dy);
// === End of fillet services =========================================================================
