/*
 * Offers stateless static calls in which arrays, counts, capacities, single numbers and outputs
 * alike travel as pointers to the caller's storage. Nothing is kept between calls, so whatever one
 * call must hand to the next has to travel in those buffers. None of the pointers is const: a
 * literal or a const object cannot be passed, and a variable whose value is still needed should go
 * in as a copy. Neighbouring arguments often share a type, so the compiler does not notice when a
 * count and a capacity are swapped, and the order has to be checked against the declaration.
 */
#pragma once
// RvMtRedirect: the native library's routines for modules that do not link against the library. Each
// member forwards to one routine (named after it with the RV_ prefix; JZ_CLO3S reaches RV_JZ_CL3S),
// passes every pointer on unchanged and returns the routine's result unchanged. A routine that throws
// ends the host program through the native-call guard; should the abort come back, the member returns
// 0 (0.0 for the double members), -1 for the JZ_CLO and J_CLPA1 members and -10 for J_OKR3U.

class RvMtRedirect {
public:
  // There is no data to copy, so the assignment leaves the object as it is, and self-assignment
  // needs no test.
  RvMtRedirect& operator=(const RvMtRedirect&) { return *this; }
  // Declaring a move assignment deletes the implicit copy constructor: RvMtRedirect b; b = a;
  // compiles, RvMtRedirect b = a; does not.
  RvMtRedirect& operator=(RvMtRedirect&&) noexcept { return *this; }

  // Many members share this form of values, count and result, so calling the wrong one of them
  // compiles without a warning. The answer can come back in two places, the return value and
  // *result; the fallback after an abort is defined for the return value only, so give *result a
  // known value first if it is read afterwards.
  static int ISO_TR2(double* values, int* count, double* result);
  static int ISO_TR4(double* values, int* count, double* result);
  static int J_TRS4S(double* values, int* count, double* result);
  static int JJ_SLJ(double* values, int* count, double* result);
  // The number of points is not among the arguments, and the chain has a count but no capacity.
  static int JJ_CRI(double* points, int* perPoint, int* xAt, int* yAt, int* chain, int* chainCount);
  // Points, contour and subject each bring an array, a count and a capacity in that order, but
  // work and tolerance stand between the first group and the second.
  static int J_STRL(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                    char* work, double* tolerance, int* contour, int* contourCount, int* contourCap, int* subject,
                    int* subjectCount, int* subjectCap);
  static int J_STRP(double* values, int* count, double* result);
  static int J_SECR(double* values, int* count, double* result);
  static int JJ_CR29(double* values, int* count, double* result);
  // Four arrays (points, contour, subject, result) come with both count and capacity; pairs has
  // only a capacity. There is no zAt here, so an argument list copied from J_STRL does not fit.
  static int JJ_CR1S(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, int* pointCap, int* contour,
                     int* contourCount, int* contourCap, int* subject, int* subjectCount, int* subjectCap, int* result,
                     int* resultCount, int* resultCap, double* tolerance, int* pairs, int* pairCap);
  static int JJ_CR5R(double* values, int* count, double* result);
  static int JJ_CR5P(double* values, int* count, double* result);
  // The buffer comes without a size, so the caller has to provide enough room before the call. The
  // failure value is -10 here, so a test for 0 or -1 would miss an abort.
  static int J_OKR3U(double* px, double* py, double* ax, double* ay, double* ar, double* bx, double* by, double* br,
                     double* buffer);
  static int JZ_NTR(double* values, int* count, double* result);
  // One capacity is given for the outputs, next to crossings; parameter, the last argument, has
  // none of its own.
  static int JM_LINP(double* vertices, int* perPoint, int* xAt, int* yAt, int* zAt, int* vertexCount, double* x1,
                     double* y1, double* x2, double* y2, int* option, double* crossings, int* crossingCount,
                     int* crossingCap, double* parameter);
  // One letter apart from JM_LINP but with 13 arguments instead of 15, so a mix-up of the names
  // does not compile. The fifth argument is bulgeAt where JM_LINP has zAt; both are int*, so a
  // wrong column there goes unnoticed.
  static int JM_LJNP(double* vertices, int* perPoint, int* xAt, int* yAt, int* bulgeAt, int* vertexCount, double* x1,
                     double* y1, double* x2, double* y2, double* crossings, int* crossingCount, int* crossingCap);
  static int JJ_CRLI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                     int* chain, int* chainCount, int* chainCap, double* tolerance);
  static int J_DLOO(double* values, int* count, double* result);
  static int JJ_SLI(double* values, int* count, double* result);
  // Faces and links share faceCount and have no capacity; of the arrays here only the chain has
  // one.
  static int J_LIMMI(int* faces, int* links, int* faceCount, int* chain, int* chainCount, int* chainCap, int* pairs);
  static int J_LMPT(double* values, int* count, double* result);
  static int JJ_SECA(double* values, int* count, double* result);
  static int NN_XYW(double* values, int* count, double* result);
  // This shorter form has no result pointer: apart from the return value, only data and count can
  // carry anything back.
  static int NJ_LC(double* data, int* count);
  static int NJ_OSJ(double* data, int* count);
  static int NJ_MC(double* data, int* count);
  static int NJ_MC1(double* data, int* count);
  static int NJ_PRF2(double* data, int* count);
  static int J_TS2(double* values, int* count, double* result);
  static int J_TS6(double* values, int* count, double* result);
  // ZJ_TR and ZH_TR both take nine pointers, three of them double*, but at different places:
  // third, eighth and ninth here, second, seventh and eighth in ZH_TR. Exchanging the names
  // therefore fails to compile.
  static double ZJ_TR(int* a, int* b, double* c, int* d, int* e, int* f, int* g, double* h, double* i);
  static double ZH_TR(int* a, double* b, int* c, int* d, int* e, int* f, double* g, double* h, int* i);
  // Faces lead and points follow, the reverse of JZ_TRI. The lines have a count but no capacity,
  // while lineChain has both.
  static int IV_STR(int* faces, int* links, int* faceCount, int* faceCap, double* points, int* perPoint, int* xAt,
                    int* yAt, int* zAt, int* pointCount, int* pointCap, int* chain, int* chainCount, int* chainCap,
                    double* tolerance, char* marks, double* lines, int* lineCount, int* lineChain, int* lineChainCount,
                    int* lineChainCap, int* work);
  static int MM_KKKA(int* chain, int* chainCount, double* points, int* perPoint, int* xAt, int* yAt, double* x,
                     double* y, double* tolerance);
  static int IX_TRD2(double* values, int* count, double* result);
  static int J_GRTR(double* values, int* count, double* result);
  static int J_TRGR(double* values, int* count, double* result);
  static int J_G1OUT(double* values, int* count, double* result);
  // The capacity workCap stands between work1 and work2, and the face arrays come near the end
  // with one count and one capacity for faces and links together.
  static int JZ_TRI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                    char* marks, double* lines, int* lineCount, int* chain, int* chainCount, int* chainCap, int* work1,
                    int* workCap, int* work2, double* values, double* tolerance, double* option, int* faces, int* links,
                    int* faceCount, int* faceCap, int* pairs);
  static int J_TRP(double* values, int* count, double* result);
  static int J_TRP2(double* values, int* count, double* result);
  static int JZ_TRIG(double* values, int* count, double* result);
  static int JV_PRFM(double* values, int* count, double* result);
  static int JV_SS(double* values, int* count, double* result);
  static int JJ_CRT3(double* values, int* count, double* result);
  static int JJ_FLP2(double* values, int* count, double* result);
  static int JN_MTR2(double* values, int* count, double* result);
  static int IN_MTR2(double* values, int* count, double* result);
  static int IN_MTR1(double* values, int* count, double* result);
  static int JN_MTR3(double* values, int* count, double* result);
  static int IN_MTR3(double* values, int* count, double* result);
  static int JN_MTR5(double* values, int* count, double* result);
  static int JN_MTR7(double* values, int* count, double* result);
  // Only the first point array has a capacity; the second set brings its own layout columns and
  // counts but no limit.
  static int J_CRTR4(double* points1, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount1, int* pointCap,
                     int* faces1, int* faceCount1, double* points2, int* perPoint2, int* xAt2, int* yAt2, int* zAt2,
                     int* faces2, int* faceCount2, int* chain, int* chainCount, int* chainCap, int* pairs,
                     double* tolerance);
  static int JV_PRZM(double* values, int* count, double* result);
  static int IX_D3TR(double* values, int* count, double* result);
  static int J_RTR1(double* values, int* count, double* result);
  static int J_RTR6(double* values, int* count, double* result);
  static int J_RTR7(double* values, int* count, double* result);
  static int IX_D2LI(double* values, int* count, double* result);
  static int JI_NDX(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, char* flags,
                    int* order, int* cap, int* rank, double* values);
  // ISO_2SD and ISO_2SU have identical argument lists, so the compiler cannot tell a call to the
  // wrong one. The items have a capacity but no count argument.
  static int ISO_2SD(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level, double* indexValue,
                     int* faces, int* links, int* faceCount, double* items, int* itemCap);
  static int ISO_2SU(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level, double* indexValue,
                     int* faces, int* links, int* faceCount, double* items, int* itemCap);
  static int J_ADTR(double* values, int* count, double* result);
  static int J_ADTR2(double* values, int* count, double* result);
  static int J_MOVTR(double* values, int* count, double* result);
  static int J_DEPTR(double* values, int* count, double* result);
  static int J_ADDTR(double* values, int* count, double* result);
  static int J_DETR1(double* values, int* count, double* result);
  // The count stands before its array here, whereas crossings in JM_LINP comes before its count.
  static int ISO_TRZ(double* ux, double* uy, double* uz, double* vx, double* vy, double* vz, double* wx, double* wy,
                     double* wz, double* step, int* segmentCount, double* segments, int* segmentCap);
  static int JI_FLPG(double* values, int* count, double* result);
  static int JJ_GEN0(double* values, int* count, double* result);
  static int ISO_X3(double* values, int* count, double* result);
  static int JJ_BR10(double* values, int* count, double* result);
  static int JJ_BR30(double* values, int* count, double* result);
  static int JJ_BR01(double* values, int* count, double* result);
  static int JJ_BR03(double* values, int* count, double* result);
  static int IX_D2TR(double* values, int* count, double* result);
  static int II_DENT(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, double* tolerance, char* marks,
                     int* work);
  static int J_CLNT(double* points, int* perPoint, int* pointCount, int* code, char* marks);
  // A return of 0.0 may be an ordinary value or the fallback after an abort; the same holds for
  // FM_GRRD and FM_RDGR.
  static double FM_GRD(int* degrees, int* minutes, double* seconds);
  static int JM_GRMS(double* decimal, int* degrees, int* minutes, double* seconds);
  static double FM_GRRD(double* degrees);
  static double FM_RDGR(double* radians);
  // The int pointers are the ninth and tenth of 18 arguments; in JZ_CLO4 they are the fifteenth
  // and sixteenth of 24.
  static int JZ_CLO3(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                     int* a9, int* a10, double* a11, double* a12, double* a13, double* a14, double* a15, double* a16,
                     double* a17, double* a18);
  // The argument types match those of JZ_CLO3D one for one (int at 10, 13 and 14), so only the
  // name decides which routine runs.
  static int JZ_CLO3S(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                      double* a9, int* a10, double* a11, double* a12, int* a13, int* a14, double* a15, double* a16,
                      double* a17, double* a18, double* a19, double* a20, double* a21, double* a22);
  static int JZ_CLO3D(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                      double* a9, int* a10, double* a11, double* a12, int* a13, int* a14, double* a15, double* a16,
                      double* a17, double* a18, double* a19, double* a20, double* a21, double* a22);
  static int JZ_CLO4(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                     double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, int* a15, int* a16,
                     double* a17, double* a18, double* a19, double* a20, double* a21, double* a22, double* a23,
                     double* a24);
  // All 16 arguments are double*, the same type list as J_AFFTR, yet an abort gives -1 here and 0
  // there.
  static int J_CLPA1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7, double* a8,
                     double* a9, double* a10, double* a11, double* a12, double* a13, double* a14, double* a15,
                     double* a16);
  static int MM_KA4(double* px, double* py, double* qx, double* qy, double* rx, double* ry);
  static int J_AFFTR(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* dx,
                     double* dy, double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                     double* outX, double* outY);
  // Among the 23 arguments the double pointers are 1, 13, 16, 18, 22 and 23, and the only char
  // pointer is 19.
  static int JV_PRFC(double* a1, int* a2, int* a3, int* a4, int* a5, int* a6, int* a7, int* a8, int* a9, int* a10,
                     int* a11, int* a12, double* a13, int* a14, int* a15, double* a16, int* a17, double* a18, char* a19,
                     int* a20, int* a21, double* a22, double* a23);
};
