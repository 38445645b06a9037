// Forwarders to the native library, one routine each, all under the native-call guard.
//
// Three members (MM_KA4, J_AFFTR, JV_PRFC) could let the routine's exception reach their caller, but no
// caller catches it: the toolbox's aperture test and plane transformation only read the result. They are
// guarded like the others, with the failure value 0 that their callers already treat as failure.
#include "RvMtRedirect.h"

#include "RvMtGuard.h"
#include "RvNumericsEngine.h"

namespace {

// Failure values after an abort that came back.
constexpr int kFailed = 0;
constexpr int kClothoidFailed = -1;
constexpr double kValueFailed = 0.0;

}  // namespace

int RvMtRedirect::ISO_TR2(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_ISO_TR2(values, count, result); });
}

int RvMtRedirect::ISO_TR4(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_ISO_TR4(values, count, result); });
}

int RvMtRedirect::J_TRS4S(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_TRS4S(values, count, result); });
}

int RvMtRedirect::JJ_SLJ(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_SLJ(values, count, result); });
}

int RvMtRedirect::JJ_CRI(double* points, int* perPoint, int* xAt, int* yAt, int* chain, int* chainCount) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_CRI(points, perPoint, xAt, yAt, chain, chainCount); });
}

int RvMtRedirect::J_STRL(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                         char* work, double* tolerance, int* contour, int* contourCount, int* contourCap, int* subject,
                         int* subjectCount, int* subjectCap) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_J_STRL(points, perPoint, xAt, yAt, zAt, pointCount, pointCap, work, tolerance, contour, contourCount,
                     contourCap, subject, subjectCount, subjectCap);
  });
}

int RvMtRedirect::J_STRP(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_STRP(values, count, result); });
}

int RvMtRedirect::J_SECR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_SECR(values, count, result); });
}

int RvMtRedirect::JJ_CR29(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_CR29(values, count, result); });
}

int RvMtRedirect::JJ_CR1S(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, int* pointCap,
                          int* contour, int* contourCount, int* contourCap, int* subject, int* subjectCount,
                          int* subjectCap, int* result, int* resultCount, int* resultCap, double* tolerance, int* pairs,
                          int* pairCap) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_JJ_CR1S(points, perPoint, xAt, yAt, pointCount, pointCap, contour, contourCount, contourCap, subject,
                      subjectCount, subjectCap, result, resultCount, resultCap, tolerance, pairs, pairCap);
  });
}

int RvMtRedirect::JJ_CR5R(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_CR5R(values, count, result); });
}

int RvMtRedirect::JJ_CR5P(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_CR5P(values, count, result); });
}

int RvMtRedirect::J_OKR3U(double* px, double* py, double* ax, double* ay, double* ar, double* bx, double* by,
                          double* br, double* buffer) {
  return rvmtGuardCode(RV_MT_SITE, kRvMtAbortedCode,
                       [&] { return RV_J_OKR3U(px, py, ax, ay, ar, bx, by, br, buffer); });
}

int RvMtRedirect::JZ_NTR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JZ_NTR(values, count, result); });
}

int RvMtRedirect::JM_LINP(double* vertices, int* perPoint, int* xAt, int* yAt, int* zAt, int* vertexCount, double* x1,
                          double* y1, double* x2, double* y2, int* option, double* crossings, int* crossingCount,
                          int* crossingCap, double* parameter) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_JM_LINP(vertices, perPoint, xAt, yAt, zAt, vertexCount, x1, y1, x2, y2, option, crossings, crossingCount,
                      crossingCap, parameter);
  });
}

int RvMtRedirect::JM_LJNP(double* vertices, int* perPoint, int* xAt, int* yAt, int* bulgeAt, int* vertexCount,
                          double* x1, double* y1, double* x2, double* y2, double* crossings, int* crossingCount,
                          int* crossingCap) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_JM_LJNP(vertices, perPoint, xAt, yAt, bulgeAt, vertexCount, x1, y1, x2, y2, crossings, crossingCount,
                      crossingCap);
  });
}

int RvMtRedirect::JJ_CRLI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                          int* chain, int* chainCount, int* chainCap, double* tolerance) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_JJ_CRLI(points, perPoint, xAt, yAt, zAt, pointCount, pointCap, chain, chainCount, chainCap, tolerance);
  });
}

int RvMtRedirect::J_DLOO(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_DLOO(values, count, result); });
}

int RvMtRedirect::JJ_SLI(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_SLI(values, count, result); });
}

int RvMtRedirect::J_LIMMI(int* faces, int* links, int* faceCount, int* chain, int* chainCount, int* chainCap,
                          int* pairs) {
  return rvmtGuardCode(RV_MT_SITE, kFailed,
                       [&] { return RV_J_LIMMI(faces, links, faceCount, chain, chainCount, chainCap, pairs); });
}

int RvMtRedirect::J_LMPT(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_LMPT(values, count, result); });
}

int RvMtRedirect::JJ_SECA(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_SECA(values, count, result); });
}

int RvMtRedirect::NN_XYW(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_NN_XYW(values, count, result); });
}

int RvMtRedirect::NJ_LC(double* data, int* count) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_NJ_LC(data, count); });
}

int RvMtRedirect::NJ_OSJ(double* data, int* count) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_NJ_OSJ(data, count); });
}

int RvMtRedirect::NJ_MC(double* data, int* count) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_NJ_MC(data, count); });
}

int RvMtRedirect::NJ_MC1(double* data, int* count) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_NJ_MC1(data, count); });
}

int RvMtRedirect::NJ_PRF2(double* data, int* count) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_NJ_PRF2(data, count); });
}

int RvMtRedirect::J_TS2(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_TS2(values, count, result); });
}

int RvMtRedirect::J_TS6(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_TS6(values, count, result); });
}

double RvMtRedirect::ZJ_TR(int* a, int* b, double* c, int* d, int* e, int* f, int* g, double* h, double* i) {
  return rvmtGuardValue(RV_MT_SITE, kValueFailed, [&] { return RV_ZJ_TR(a, b, c, d, e, f, g, h, i); });
}

double RvMtRedirect::ZH_TR(int* a, double* b, int* c, int* d, int* e, int* f, double* g, double* h, int* i) {
  return rvmtGuardValue(RV_MT_SITE, kValueFailed, [&] { return RV_ZH_TR(a, b, c, d, e, f, g, h, i); });
}

int RvMtRedirect::IV_STR(int* faces, int* links, int* faceCount, int* faceCap, double* points, int* perPoint, int* xAt,
                         int* yAt, int* zAt, int* pointCount, int* pointCap, int* chain, int* chainCount, int* chainCap,
                         double* tolerance, char* marks, double* lines, int* lineCount, int* lineChain,
                         int* lineChainCount, int* lineChainCap, int* work) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_IV_STR(faces, links, faceCount, faceCap, points, perPoint, xAt, yAt, zAt, pointCount, pointCap, chain,
                     chainCount, chainCap, tolerance, marks, lines, lineCount, lineChain, lineChainCount, lineChainCap,
                     work);
  });
}

int RvMtRedirect::MM_KKKA(int* chain, int* chainCount, double* points, int* perPoint, int* xAt, int* yAt, double* x,
                          double* y, double* tolerance) {
  return rvmtGuardCode(RV_MT_SITE, kFailed,
                       [&] { return RV_MM_KKKA(chain, chainCount, points, perPoint, xAt, yAt, x, y, tolerance); });
}

int RvMtRedirect::IX_TRD2(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_IX_TRD2(values, count, result); });
}

int RvMtRedirect::J_GRTR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_GRTR(values, count, result); });
}

int RvMtRedirect::J_TRGR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_TRGR(values, count, result); });
}

int RvMtRedirect::J_G1OUT(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_G1OUT(values, count, result); });
}

int RvMtRedirect::JZ_TRI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                         char* marks, double* lines, int* lineCount, int* chain, int* chainCount, int* chainCap,
                         int* work1, int* workCap, int* work2, double* values, double* tolerance, double* option,
                         int* faces, int* links, int* faceCount, int* faceCap, int* pairs) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_JZ_TRI(points, perPoint, xAt, yAt, zAt, pointCount, pointCap, marks, lines, lineCount, chain, chainCount,
                     chainCap, work1, workCap, work2, values, tolerance, option, faces, links, faceCount, faceCap,
                     pairs);
  });
}

int RvMtRedirect::J_TRP(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_TRP(values, count, result); });
}

int RvMtRedirect::J_TRP2(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_TRP2(values, count, result); });
}

int RvMtRedirect::JZ_TRIG(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JZ_TRIG(values, count, result); });
}

int RvMtRedirect::JV_PRFM(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JV_PRFM(values, count, result); });
}

int RvMtRedirect::JV_SS(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JV_SS(values, count, result); });
}

int RvMtRedirect::JJ_CRT3(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_CRT3(values, count, result); });
}

int RvMtRedirect::JJ_FLP2(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_FLP2(values, count, result); });
}

int RvMtRedirect::JN_MTR2(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JN_MTR2(values, count, result); });
}

int RvMtRedirect::IN_MTR2(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_IN_MTR2(values, count, result); });
}

int RvMtRedirect::IN_MTR1(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_IN_MTR1(values, count, result); });
}

int RvMtRedirect::JN_MTR3(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JN_MTR3(values, count, result); });
}

int RvMtRedirect::IN_MTR3(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_IN_MTR3(values, count, result); });
}

int RvMtRedirect::JN_MTR5(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JN_MTR5(values, count, result); });
}

int RvMtRedirect::JN_MTR7(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JN_MTR7(values, count, result); });
}

int RvMtRedirect::J_CRTR4(double* points1, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount1, int* pointCap,
                          int* faces1, int* faceCount1, double* points2, int* perPoint2, int* xAt2, int* yAt2,
                          int* zAt2, int* faces2, int* faceCount2, int* chain, int* chainCount, int* chainCap,
                          int* pairs, double* tolerance) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_J_CRTR4(points1, perPoint, xAt, yAt, zAt, pointCount1, pointCap, faces1, faceCount1, points2, perPoint2,
                      xAt2, yAt2, zAt2, faces2, faceCount2, chain, chainCount, chainCap, pairs, tolerance);
  });
}

int RvMtRedirect::JV_PRZM(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JV_PRZM(values, count, result); });
}

int RvMtRedirect::IX_D3TR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_IX_D3TR(values, count, result); });
}

int RvMtRedirect::J_RTR1(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_RTR1(values, count, result); });
}

int RvMtRedirect::J_RTR6(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_RTR6(values, count, result); });
}

int RvMtRedirect::J_RTR7(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_RTR7(values, count, result); });
}

int RvMtRedirect::IX_D2LI(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_IX_D2LI(values, count, result); });
}

int RvMtRedirect::JI_NDX(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, char* flags,
                         int* order, int* cap, int* rank, double* values) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_JI_NDX(points, perPoint, xAt, yAt, zAt, pointCount, flags, order, cap, rank, values);
  });
}

int RvMtRedirect::ISO_2SD(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                          double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_ISO_2SD(points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap);
  });
}

int RvMtRedirect::ISO_2SU(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, double* level,
                          double* indexValue, int* faces, int* links, int* faceCount, double* items, int* itemCap) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_ISO_2SU(points, perPoint, xAt, yAt, zAt, level, indexValue, faces, links, faceCount, items, itemCap);
  });
}

int RvMtRedirect::J_ADTR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_ADTR(values, count, result); });
}

int RvMtRedirect::J_ADTR2(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_ADTR2(values, count, result); });
}

int RvMtRedirect::J_MOVTR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_MOVTR(values, count, result); });
}

int RvMtRedirect::J_DEPTR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_DEPTR(values, count, result); });
}

int RvMtRedirect::J_ADDTR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_ADDTR(values, count, result); });
}

int RvMtRedirect::J_DETR1(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_DETR1(values, count, result); });
}

int RvMtRedirect::ISO_TRZ(double* ux, double* uy, double* uz, double* vx, double* vy, double* vz, double* wx,
                          double* wy, double* wz, double* step, int* segmentCount, double* segments, int* segmentCap) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_ISO_TRZ(ux, uy, uz, vx, vy, vz, wx, wy, wz, step, segmentCount, segments, segmentCap);
  });
}

int RvMtRedirect::JI_FLPG(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JI_FLPG(values, count, result); });
}

int RvMtRedirect::JJ_GEN0(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_GEN0(values, count, result); });
}

int RvMtRedirect::ISO_X3(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_ISO_X3(values, count, result); });
}

int RvMtRedirect::JJ_BR10(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_BR10(values, count, result); });
}

int RvMtRedirect::JJ_BR30(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_BR30(values, count, result); });
}

int RvMtRedirect::JJ_BR01(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_BR01(values, count, result); });
}

int RvMtRedirect::JJ_BR03(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JJ_BR03(values, count, result); });
}

int RvMtRedirect::IX_D2TR(double* values, int* count, double* result) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_IX_D2TR(values, count, result); });
}

int RvMtRedirect::II_DENT(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, double* tolerance,
                          char* marks, int* work) {
  return rvmtGuardCode(RV_MT_SITE, kFailed,
                       [&] { return RV_II_DENT(points, perPoint, xAt, yAt, pointCount, tolerance, marks, work); });
}

int RvMtRedirect::J_CLNT(double* points, int* perPoint, int* pointCount, int* code, char* marks) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_J_CLNT(points, perPoint, pointCount, code, marks); });
}

double RvMtRedirect::FM_GRD(int* degrees, int* minutes, double* seconds) {
  return rvmtGuardValue(RV_MT_SITE, kValueFailed, [&] { return RV_FM_GRD(degrees, minutes, seconds); });
}

int RvMtRedirect::JM_GRMS(double* decimal, int* degrees, int* minutes, double* seconds) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_JM_GRMS(decimal, degrees, minutes, seconds); });
}

double RvMtRedirect::FM_GRRD(double* degrees) {
  return rvmtGuardValue(RV_MT_SITE, kValueFailed, [&] { return RV_FM_GRRD(degrees); });
}

double RvMtRedirect::FM_RDGR(double* radians) {
  return rvmtGuardValue(RV_MT_SITE, kValueFailed, [&] { return RV_FM_RDGR(radians); });
}

int RvMtRedirect::JZ_CLO3(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, int* a9, int* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18) {
  return rvmtGuardCode(RV_MT_SITE, kClothoidFailed, [&] {
    return RV_JZ_CLO3(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18);
  });
}

int RvMtRedirect::JZ_CLO3S(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, int* a10, double* a11, double* a12, int* a13, int* a14, double* a15,
                           double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22) {
  return rvmtGuardCode(RV_MT_SITE, kClothoidFailed, [&] {
    return RV_JZ_CL3S(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21,
                      a22);
  });
}

int RvMtRedirect::JZ_CLO3D(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, int* a10, double* a11, double* a12, int* a13, int* a14, double* a15,
                           double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22) {
  return rvmtGuardCode(RV_MT_SITE, kClothoidFailed, [&] {
    return RV_JZ_CLO3D(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21,
                       a22);
  });
}

int RvMtRedirect::JZ_CLO4(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          int* a15, int* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24) {
  return rvmtGuardCode(RV_MT_SITE, kClothoidFailed, [&] {
    return RV_JZ_CLO4(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21,
                      a22, a23, a24);
  });
}

int RvMtRedirect::J_CLPA1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16) {
  return rvmtGuardCode(RV_MT_SITE, kClothoidFailed, [&] {
    return RV_J_CLPA1(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
  });
}

int RvMtRedirect::MM_KA4(double* px, double* py, double* qx, double* qy, double* rx, double* ry) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] { return RV_MM_KA4(px, py, qx, qy, rx, ry); });
}

int RvMtRedirect::J_AFFTR(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* dx,
                          double* dy, double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                          double* outX, double* outY) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_J_AFFTR(q1x, q1y, q2x, q2y, q3x, q3y, dx, dy, p1x, p1y, p2x, p2y, p3x, p3y, outX, outY);
  });
}

int RvMtRedirect::JV_PRFC(double* a1, int* a2, int* a3, int* a4, int* a5, int* a6, int* a7, int* a8, int* a9, int* a10,
                          int* a11, int* a12, double* a13, int* a14, int* a15, double* a16, int* a17, double* a18,
                          char* a19, int* a20, int* a21, double* a22, double* a23) {
  return rvmtGuardCode(RV_MT_SITE, kFailed, [&] {
    return RV_JV_PRFC(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21,
                      a22, a23);
  });
}
