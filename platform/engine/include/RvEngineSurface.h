/*
 * Gives callers flat C-style entry points for work on triangulated surfaces, with every argument a
 * pointer and the outcome an int. The declarations share no object or global state; what one
 * routine leaves for the next travels in tables the caller owns, above all points, faces, links
 * and chains of point numbers. A triangulation therefore has to be in place before the contour and
 * intersection routines that read its faces. Because no pointer is const, the signatures do not
 * tell input from output; a count followed by a capacity marks a table with room to grow.
 */
#pragma once
// Surface routines of RvNumericsEngine: triangulation, contours, clipping and point location, surface
// intersections, loops, slope hachures, grading, arc fillets between circles and small point-set
// utilities (families J, JJ, JZ, ISO, JS, JV, JM, JI, MM, II, IV).
//
// Conventions shared by these routines (platform/engine/README.md has the full table):
// - Every argument by address. Point tables are flat doubles with a layout of ints: values per point,
//   then the 1-based positions of x, y and z in a point (z position 0: the table holds no z).
// - Points, faces and polylines are numbered from 1 in every table; 0 ends a chain or means "none".
// - A polyline table (stride 3) separates polylines by the triple -999999 (open) or -999998 (closed).
// - Faces are counter-clockwise in plan; link k of a face is the face across its edge from corner k to
//   corner k + 1 (mod 3).
// - Results: 0 success; -1 invalid arguments (or a routine that has no meaning in this system);
//   -2 a capacity too small for the answer; -3 degenerate input; -5 triangulation made, crossing
//   breaklines split at new points; -9 internal failure. Nothing is written beyond a capacity.

#include "RvEngineApi.h"

// --- Triangulation -------------------------------------------------------------------------------

RV_ENGINE_API int RV_J_TRS4T(double* lead, int* leadCount, double* second, int* secondCount, double* other,
                             int* otherCount, double* tolerance, double* points, int* perPoint, int* xAt, int* yAt,
                             int* zAt, int* pointCount, int* pointCap, int* aux1, int* aux1Count, int* aux1Cap,
                             int* aux2, int* aux2Count, int* aux2Cap, int* aux3, int* aux3Count, int* aux3Cap,
                             int* faces, int* links, int* faceCount, int* faceCap, int* aux4, int* aux4Count,
                             int* aux4Cap, int* aux5);

// Takes one boundary and one set of lines where RV_J_TRS4T takes three tables, and adds a border
// table with its own count and capacity. The layout works by position: with perPoint 3, xAt 1, yAt
// 2 and zAt 3, the y of point 2 is at index (2 - 1) * 3 + (2 - 1) = 4. A caller of the
// triangulation routines must not read every nonzero code as failure, since -5 still comes with a
// triangulation that can be used.
RV_ENGINE_API int RV_J_TRS5T(double* boundary, int* boundaryCount, double* lines, int* lineCount, double* tolerance,
                             double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             int* pointCap, int* aux1, int* aux1Count, int* aux1Cap, int* aux2, int* aux2Count,
                             int* aux2Cap, int* faces, int* links, int* faceCount, int* faceCap, int* border,
                             int* borderCount, int* borderCap, int* aux3);

// The point table comes first here and faces and links near the end. marks, work2, values and
// pairs have no capacity argument beside them, so the caller has to size them from the counts and
// capacities it passes for the other tables.
RV_ENGINE_API int RV_JZ_TRI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                            char* marks, double* lines, int* lineCount, int* chain, int* chainCount, int* chainCap,
                            int* work1, int* workCap, int* work2, double* values, double* tolerance, double* option,
                            int* faces, int* links, int* faceCount, int* faceCap, int* pairs);

// Starts from faces and links that already exist and carries capacities for both faces and points.
// The order is the reverse of RV_JZ_TRI, faces before points, and long runs of int pointers follow
// one another, so two neighbours swapped by mistake still compile.
RV_ENGINE_API int RV_IV_STR(int* faces, int* links, int* faceCount, int* faceCap, double* points, int* perPoint,
                            int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap, int* chain, int* chainCount,
                            int* chainCap, double* tolerance, char* marks, double* lines, int* lineCount,
                            int* lineChain, int* lineChainCount, int* lineChainCap, int* work);

// No coordinates are passed, so faces can be related by corner numbers alone. With face 1 as (1,
// 2, 3) and face 2 as (3, 2, 4), the shared edge is the second of face 1 and the first of face 2,
// run in opposite directions; link 2 of face 1 is then 2 and link 1 of face 2 is 1, while the
// other links are 0. The match relies on both faces turning the same way.
RV_ENGINE_API int RV_J_TS1(int* faces, int* faceCount, int* pointCount, int* links, int* work, int* faceCap);

// Works from faces and links without a point table, so links must agree with faces before the
// call: a link of 0 stands for an edge with no face beyond it, and a stale link would misplace
// such an edge.
RV_ENGINE_API int RV_J_LIMMI(int* faces, int* links, int* faceCount, int* chain, int* chainCount, int* chainCap,
                             int* pairs);

// --- Contours ------------------------------------------------------------------------------------

RV_ENGINE_API int RV_ISO_TRZ(double* ux, double* uy, double* uz, double* vx, double* vy, double* vz, double* wx,
                             double* wy, double* wz, double* step, int* segmentCount, double* segments,
                             int* segmentCap);

// Takes a single level, so a set of contours needs one call for each height. No point count is
// passed, which leaves it to the caller that the corner numbers in faces fit the point table.
// items has a capacity but no count argument beside it.
RV_ENGINE_API int RV_ISO_2SD(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                             double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap);
// The parameter list is identical to that of RV_ISO_2SD, so calling one in place of the other
// compiles without a word.
RV_ENGINE_API int RV_ISO_2SU(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                             double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap);

// order and rank are separate int arrays with cap standing between them, while RV_JV_PRZZ takes
// arrays of the same names side by side; the argument order cannot be carried over from one call
// to the other.
RV_ENGINE_API int RV_JI_NDX(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, char* flags,
                            int* order, int* cap, int* rank, double* values);


// --- Clipping and point location ------------------------------------------------------------------

RV_ENGINE_API int RV_JJ_CRLI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             int* pointCap, int* chain, int* chainCount, int* chainCap, double* tolerance);
// Matches RV_JJ_CRLI up to the last argument, which is an int for direction instead of a double
// tolerance. The point table and the chain both come with a capacity, so either may be reported as
// too small through -2.
RV_ENGINE_API int RV_J_DLOO6(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             int* pointCap, int* chain, int* chainCount, int* chainCap, int* clockWise);
// Has neither a z position nor a point count, so it works in plan and cannot check the chain's
// numbers against the size of the table. With no capacities, neither table is offered room to
// grow.
RV_ENGINE_API int RV_JJ_CRI(double* points, int* perPoint, int* xAt, int* yAt, int* chain, int* chainCount);
// Contour and subject are two chains over one point table. There is no separate result chain, so
// an answer can come back only through the tables passed in; a caller that still needs the old
// chains should copy them first.
RV_ENGINE_API int RV_J_STRL(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                            char* work, double* tolerance, int* contour, int* contourCount, int* contourCap,
                            int* subject, int* subjectCount, int* subjectCap);
// Unlike RV_J_STRL this one has a result chain of its own, with count and capacity. No z position
// is passed, though points may hold more than two values by perPoint. pairs has a capacity but no
// count.
RV_ENGINE_API int RV_JJ_CR1S(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, int* pointCap,
                             int* contour, int* contourCount, int* contourCap, int* subject, int* subjectCount,
                             int* subjectCap, int* result, int* resultCount, int* resultCap, double* tolerance,
                             int* pairs, int* pairCap);
// Tests one location given by x and y, not by a point number, so the location need not be in the
// table. The chain comes before the points here, the other way round from RV_JJ_CRI.
RV_ENGINE_API int RV_MM_KKKA(int* chain, int* chainCount, double* points, int* perPoint, int* xAt, int* yAt, double* x,
                             double* y, double* tolerance);
// Splits a segment at an upright rectangle into a part before, a part inside and a part after,
// each with a flag and two ends. Three parts are enough because a rectangle is convex and a
// straight segment can pass through it once at most. For the rectangle (0, 0) to (10, 10) and the
// segment (-5, 5) to (15, 5), the cuts fall at (0, 5) and (10, 5).
RV_ENGINE_API int RV_J_CLP1(double* xmin, double* ymin, double* xmax, double* ymax, double* x1, double* y1, double* x2,
                            double* y2, int* beforeFlag, double* bx1, double* by1, double* bx2, double* by2,
                            int* insideFlag, double* ix1, double* iy1, double* ix2, double* iy2, int* afterFlag,
                            double* ax1, double* ay1, double* ax2, double* ay2);
// A contour need not be convex, so a line can enter and leave it many times; the pieces therefore
// go to two chains with counts and capacities instead of the fixed slots of RV_J_CLP1. Chains hold
// point numbers, so a cut that is not yet a point needs room in the point table, hence pointCap.
RV_ENGINE_API int RV_J_CLP3(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                            int* contour, int* contourCount, int* line, int* lineCount, int* inside, int* insideCount,
                            int* insideCap, int* outside, int* outsideCount, int* outsideCap);

// --- Surface intersections and laying lines on a surface -----------------------------------------

RV_ENGINE_API int RV_J_CRTR4(double* points1, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount1,
                             int* pointCap, int* faces1, int* faceCount1, double* points2, int* perPoint2, int* xAt2,
                             int* yAt2, int* zAt2, int* faces2, int* faceCount2, int* chain, int* chainCount,
                             int* chainCap, int* pairs, double* tolerance);
// The three output tables have separate counts and capacities, so each has to be sized for itself.
// faces, border and line come with counts alone and are given no room to grow.
RV_ENGINE_API int RV_JV_PRZZ(int* faces, int* links, int* faceCount, double* points, int* perPoint, int* xAt, int* yAt,
                             int* zAt, int* pointCount, int* cap, int* border, int* borderCount, double* line,
                             int* lineCount, int* order, int* rank, double* values, double* out1, int* out1Count,
                             int* out1Cap, double* out2, int* out2Count, int* out2Cap, double* out3, int* out3Count,
                             int* out3Cap);
// The segment is given by bare coordinates while the polyline is a vertex table with its own
// layout. crossings is bounded by crossingCap, but parameter has no capacity beside it.
RV_ENGINE_API int RV_JM_LINP(double* vertices, int* perPoint, int* xAt, int* yAt, int* zAt, int* vertexCount,
                             double* x1, double* y1, double* x2, double* y2, int* option, double* crossings,
                             int* crossingCount, int* crossingCap, double* parameter);
// bulgeAt stands where RV_JM_LINP has zAt, and both are int pointers, so a z position passed here
// compiles and heights would be taken for bulges. An arc can meet a straight line twice: an open
// polyline of 4 vertices has 3 pieces and so up to 6 crossings, which is what crossingCap should
// allow for.
RV_ENGINE_API int RV_JM_LJNP(double* vertices, int* perPoint, int* xAt, int* yAt, int* bulgeAt, int* vertexCount,
                             double* x1, double* y1, double* x2, double* y2, double* crossings, int* crossingCount,
                             int* crossingCap);

// --- Slope hachures and grading -------------------------------------------------------------------

RV_ENGINE_API int RV_JS_F05W(double* first, int* firstCount, double* second, int* secondCount, int* aux1,
                             int* aux1Count, double* points, int* pointCount, int* pointCap, int* aux2, int* aux2Count,
                             int* aux2Cap, double* auxValues, int* aux3, int* aux3Count, int* aux3Cap,
                             double* tolerance, int* chain, int* chainCount, int* chainCap, int* bounds,
                             int* regionCount, int* regionCap, double* auxQuads, int* aux4, int* auxPairs, char* flags,
                             int* links, int* linkCount, int* linkCap);
// Takes chain, bounds, the region count and several aux tables under the names RV_JS_F05W uses,
// but in another order: aux2 and aux3 come before aux1. Long and short strokes have separate
// counts and capacities. Lengths are doubles while the percentages are whole numbers.
RV_ENGINE_API int RV_JS_F9FS(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, int* pointCap,
                             double* spacing, int* mode, double* lengthLong, int* percentLong, double* lengthShort,
                             int* percentShort, int* shadeDead, double* coefficient, int* option, int* chain,
                             int* bounds, double* auxQuads, int* region, int* regionCount, int* aux2, int* aux2Count,
                             int* aux3, int* aux3Count, int* aux1, int* aux1Count, double* auxValues,
                             double* longStrokes, int* longCount, int* strokeCap, double* shortStrokes, int* shortCount,
                             int* strokeCap2);
// Two layouts meet here: points comes without stride or positions, so its layout is fixed by the
// routine, while surfacePoints brings its own. The surface has counts but no capacities and is
// given no room to grow. Ranges, chains and lists exist twice, and each of the six needs its own
// capacity.
RV_ENGINE_API int RV_JS_D02W(double* points, int* pointCount, int* pointCap, double* footprint, int* footprintCount,
                             char* footprintFlags, double* topologyValues, int* topologyIndexes, int* topologyCount,
                             int* ranges1, int* range1Count, int* range1Cap, int* chain1, int* chain1Count,
                             int* chain1Cap, char* flags1, int* list1, int* list1Count, int* list1Cap, int* ranges2,
                             int* range2Count, int* range2Cap, int* chain2, int* chain2Count, int* chain2Cap,
                             char* flags2, int* list2, int* list2Count, int* list2Cap, double* surfacePoints,
                             int* perPoint, int* xAt, int* yAt, int* zAt, int* surfacePointCount, int* faces,
                             int* links, int* faceCount);
// Follows RV_JS_D02W as far as flags1, then leaves out both lists and the surface. The last two
// arguments run second before first; both are double pointers, so the compiler will not notice a
// swap.
RV_ENGINE_API int RV_JS_D03W(double* points, int* pointCount, int* pointCap, double* footprint, int* footprintCount,
                             char* footprintFlags, double* topologyValues, int* topologyIndexes, int* topologyCount,
                             int* ranges1, int* range1Count, int* range1Cap, int* chain1, int* chain1Count,
                             int* chain1Cap, char* flags1, int* ranges2, int* range2Count, int* range2Cap, int* chain2,
                             int* chain2Count, int* chain2Cap, char* flags2, double* secondValue, double* firstValue);

// --- Arc fillets between two circles (records of 7 values; the result is the number of records) -----

RV_ENGINE_API int RV_J_OKR3L(double* length, double* ax, double* ay, double* ar, double* bx, double* by, double* br,
                             double* buffer);
// Differs from RV_J_OKR3L only in what the first value means, a radius instead of a length, and
// the types are the same. The usual codes do not apply: a result of 3 means three records, or 21
// doubles, with record k (from 0) starting at index 7 * k. buffer has no capacity argument, so it
// must be large enough beforehand.
RV_ENGINE_API int RV_J_OKR3R(double* radius, double* ax, double* ay, double* ar, double* bx, double* by, double* br,
                             double* buffer);
// A point replaces the single leading value, which moves both circles one argument to the right
// compared with RV_J_OKR3R.
RV_ENGINE_API int RV_J_OKR3U(double* px, double* py, double* ax, double* ay, double* ar, double* bx, double* by,
                             double* br, double* buffer);

// --- Point-set utilities --------------------------------------------------------------------------

RV_ENGINE_API int RV_II_DENT(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, double* tolerance,
                             char* marks, int* work);
// Gets the stride but no x or y position, so points can be handled as whole rows without regard to
// which value is which. With a stride of 3, point 4 starts at index 9.
RV_ENGINE_API int RV_J_CLNT(double* points, int* perPoint, int* pointCount, int* code, char* marks);
// One tolerance serves the whole comparison here, although the z position is passed too;
// RV_JJ_XSHT is the one that takes a separate tolerance for z.
RV_ENGINE_API int RV_MM_XSHT(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             double* tolerance, int* order);
// The two tolerances are neighbours of the same type, plan first and z second. Keeping them apart
// lets points that coincide in plan but differ in height be judged by a limit of their own.
RV_ENGINE_API int RV_JJ_XSHT(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount,
                             double* tolerance, double* zTolerance, int* order, double* x, double* y, double* z);
// No stride or positions are passed, so the layout of points is fixed; a table with another layout
// has to be repacked first.
RV_ENGINE_API int RV_MM_CMS(double* points, int* pointCount, double* x, double* y);
// Foot of the normal from a point to a straight segment (F47) or to an arc given by its ends and bulge
// (F46; bulge 0 is the chord). Result 1 when the foot lies on the piece, 0 when it lies on the piece's
// line or circle beyond its ends (foot and distance written all the same), -3 for a point piece or a
// point at the arc's centre, -1 for invalid arguments.
RV_ENGINE_API int RV_JCL_F46(double* sx, double* sy, double* ex, double* ey, double* bulge, double* px, double* py,
                             double* fx, double* fy, double* distance);
// For the segment (0, 0) to (10, 0) and the point (4, 3) the foot is (4, 0), 3 units away, and the
// result is 1; for the point (14, 3) the foot is (14, 0) and the result is 0. Both are valid
// answers, so a caller should test for negative codes, not for zero.
RV_ENGINE_API int RV_JCL_F47(double* sx, double* sy, double* ex, double* ey, double* px, double* py, double* fx,
                             double* fy, double* distance);
RV_ENGINE_API int RV_MM_KA4(double* px, double* py, double* qx, double* qy, double* rx, double* ry);
// Three q points and three p points are just enough to fix a plane affine map, whose six
// coefficients need six equations; three points on one line do not determine it. All sixteen
// arguments are double pointers, so their order has to be checked by eye.
RV_ENGINE_API int RV_J_AFFTR(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* dx,
                             double* dy, double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                             double* outX, double* outY);
RV_ENGINE_API int RV_JM_GRMS(double* decimal, int* degrees, int* minutes, double* seconds);

// --- Routines without a meaning in this system: each returns -1 and writes nothing ----------------

RV_ENGINE_API int RV_JZ_CLO3(double*, double*, double*, double*, double*, double*, double*, double*, int*, int*,
                             double*, double*, double*, double*, double*, double*, double*, double*);
// Since nothing is written, output variables keep whatever they held before the call; a caller has
// to look at the result before it reads them.
RV_ENGINE_API int RV_JZ_CL3S(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                             double*, double*, int*, int*, double*, double*, double*, double*, double*, double*,
                             double*, double*);
// Takes the same sequence of pointer types as RV_JZ_CL3S, so the name is all that tells the two
// apart in a call.
RV_ENGINE_API int RV_JZ_CLO3D(double*, double*, double*, double*, double*, double*, double*, double*, double*, int*,
                              double*, double*, int*, int*, double*, double*, double*, double*, double*, double*,
                              double*, double*);
RV_ENGINE_API int RV_JZ_CLO4(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, int*, int*, double*, double*, double*, double*,
                             double*, double*, double*, double*);
RV_ENGINE_API int RV_J_CLPA1(double*, double*, double*, double*, double*, double*, double*, double*, double*, double*,
                             double*, double*, double*, double*, double*, double*);
RV_ENGINE_API int RV_JV_PRFC(double*, int*, int*, int*, int*, int*, int*, int*, int*, int*, int*, int*, double*, int*,
                             int*, double*, int*, double*, char*, int*, int*, double*, double*);

// Forwarded routines without a meaning in this system, all of one shape (as the other families'):
// each returns -1 and touches no argument.
RV_ENGINE_API int RV_ISO_TR2(double* values, int* count, double* result);
// The -1 here is the same code that other routines give for invalid arguments, so a caller cannot
// tell the two cases apart by the result.
RV_ENGINE_API int RV_ISO_TR4(double* values, int* count, double* result);
RV_ENGINE_API int RV_ISO_X3(double* values, int* count, double* result);
// One letter away from RV_J_TRS4T, which triangulates; the short parameter list makes a mix-up
// fail to compile.
RV_ENGINE_API int RV_J_TRS4S(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_STRP(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_SECR(double* values, int* count, double* result);
// Not a short form of RV_J_DLOO6: that routine works on a point table and a chain, this one
// computes nothing.
RV_ENGINE_API int RV_J_DLOO(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_LMPT(double* values, int* count, double* result);
// RV_J_TS1 is the member of this numbered series that takes faces and links; this one and RV_J_TS6
// do no work.
RV_ENGINE_API int RV_J_TS2(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_TS6(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_GRTR(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_TRGR(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_G1OUT(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_TRP(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_TRP2(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_RTR1(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_RTR6(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_RTR7(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_ADTR(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_ADTR2(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_MOVTR(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_DEPTR(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_ADDTR(double* values, int* count, double* result);
RV_ENGINE_API int RV_J_DETR1(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_SLJ(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_CR29(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_CR5R(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_CR5P(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_SLI(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_SECA(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_CRT3(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_FLP2(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_GEN0(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_BR10(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_BR30(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_BR01(double* values, int* count, double* result);
RV_ENGINE_API int RV_JJ_BR03(double* values, int* count, double* result);
RV_ENGINE_API int RV_JZ_NTR(double* values, int* count, double* result);
// Easily confused with RV_JZ_TRI, which does triangulate.
RV_ENGINE_API int RV_JZ_TRIG(double* values, int* count, double* result);
RV_ENGINE_API int RV_JV_PRFM(double* values, int* count, double* result);
RV_ENGINE_API int RV_JV_SS(double* values, int* count, double* result);
// Differs by its last letter from RV_JV_PRZZ, the routine that takes the surface, the line and
// three output tables.
RV_ENGINE_API int RV_JV_PRZM(double* values, int* count, double* result);
RV_ENGINE_API int RV_JI_FLPG(double* values, int* count, double* result);
