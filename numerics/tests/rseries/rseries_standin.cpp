// A recording stand-in for the R-series, triangle and two-circle service routines, on the script of the
// clothoid routines' stand-in (whose routines, RV_JCL_R12 among them, are defined once, in
// spiral/spiral_standin.cpp). While the script is armed each routine records its call and answers from
// the script; otherwise it forwards to the library.
#include "../spiral/spiral_standin.h"

#include "RvNumericsEngine.h"

using rvstandin::standIn;

extern "C" int RV_JCL_R2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19) {
  return standIn("RV_JCL_R2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19);
}

extern "C" int RV_JCL_R3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20) {
  return standIn("RV_JCL_R3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20);
}

extern "C" int RV_JCL_R5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_R5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

extern "C" int RV_JCL_R6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_R6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

extern "C" int RV_JCL_R7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23) {
  return standIn("RV_JCL_R7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23);
}

extern "C" int RV_JCL_R8(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_R8", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

extern "C" int RV_JCL_R9(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_R9", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

extern "C" int RV_JCL_R10(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22) {
  return standIn("RV_JCL_R10", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

extern "C" int RV_JCL_R11(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20) {
  return standIn("RV_JCL_R11", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20);
}

extern "C" int RV_JCL_A10(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12) {
  return standIn("RV_JCL_A10", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

extern "C" int RV_JCS_A10(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12) {
  return standIn("RV_JCS_A10", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

extern "C" int RV_JCL_F18(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6) {
  return standIn("RV_JCL_F18", a0, a1, a2, a3, a4, a5, a6);
}

extern "C" int RV_JCL_F21(double* a0, double* a1, double* a2, double* a3) {
  return standIn("RV_JCL_F21", a0, a1, a2, a3);
}

extern "C" int RV_JCL_F22(double* a0, double* a1, double* a2, double* a3) {
  return standIn("RV_JCL_F22", a0, a1, a2, a3);
}
