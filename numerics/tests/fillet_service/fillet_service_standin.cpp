// A recording stand-in for the fillet service routines, on the script of the clothoid routines' stand-in
// (whose routines it includes). While a script is active each routine records its call and answers from
// the script; otherwise it forwards to the library.
#include "../spiral/spiral_standin.cpp"

extern "C" int RV_JCL_F27(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8) {
  return standIn("RV_JCL_F27", a0, a1, a2, a3, a4, a5, a6, a7, a8);
}

extern "C" int RV_JCL_F31(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_F31", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_F17(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9) {
  return standIn("RV_JCL_F17", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

extern "C" int RV_JCL_F40(double* a0, double* a1, double* a2, double* a3) {
  return standIn("RV_JCL_F40", a0, a1, a2, a3);
}

extern "C" int RV_JCL_FRA1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5) {
  return standIn("RV_JCL_FRA1", a0, a1, a2, a3, a4, a5);
}

extern "C" int RV_JCL_FRA2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5) {
  return standIn("RV_JCL_FRA2", a0, a1, a2, a3, a4, a5);
}
