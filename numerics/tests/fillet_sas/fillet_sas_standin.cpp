// A recording stand-in for the routines of the fillets next to a clothoid and of the common tangents, on
// the script of the clothoid routines' stand-in (whose routines are defined once, in
// spiral/spiral_standin.cpp). While the script is armed each routine records its call and answers from
// the script; otherwise it forwards to the library.
#include "../spiral/spiral_standin.h"

#include "RvNumericsEngine.h"

using rvstandin::standIn;

// The argument position is the slot number the tests use, and the string must equal the function
// name because they compare it too. Slots here: clothoid 0 to 6, point 7 and 8, two tangent points
// 9 to 12, tolerance 13, arc records 14, count 15.
extern "C" int RV_JCL_CA1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, int* a15) {
  return standIn("RV_JCL_CA1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

// A circle in slots 9 to 11 replaces the two tangent points, so tolerance, records and count each
// move down one slot, to 12, 13 and 14.
extern "C" int RV_JCL_CA2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          int* a14) {
  return standIn("RV_JCL_CA2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

// The parameters match RV_JCL_CA2 exactly, so the recorded name is what tells a test which of the
// two the member called.
extern "C" int RV_JCS_CA2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          int* a14) {
  return standIn("RV_JCS_CA2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

// The parameter types are the same as for RV_JCL_CA2 but the meaning differs: tangent points in 0
// to 3, clothoid in 4 to 10, radius in 11. The compiler cannot notice a mix-up of the two, so the
// tests compare the values.
extern "C" int RV_JCL_CA3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          int* a14) {
  return standIn("RV_JCL_CA3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

extern "C" int RV_JCS_CA3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          int* a14) {
  return standIn("RV_JCS_CA3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

// Circle in 0 to 2, clothoid in 3 to 9, radius in 10, then tolerance, records and count, the last
// in slot 13.
extern "C" int RV_JCL_CA4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, int* a13) {
  return standIn("RV_JCL_CA4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

extern "C" int RV_JCS_CA4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, int* a13) {
  return standIn("RV_JCS_CA4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Two candidates come back, each as a record followed by its code: slots 15 and 16, then 17 and
// 18. Before them stand clothoid, tangent points, radius, point and one more value.
extern "C" int RV_JCL_CA5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, int* a16, double* a17, int* a18) {
  return standIn("RV_JCL_CA5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18);
}

extern "C" int RV_JCS_CA5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, int* a16, double* a17, int* a18) {
  return standIn("RV_JCS_CA5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18);
}

// Same order as RV_JCL_CA5, with a circle's three values in place of the tangent points' four, so
// the records are slots 14 and 16 and the codes 15 and 17.
extern "C" int RV_JCL_CA6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, int* a15, double* a16, int* a17) {
  return standIn("RV_JCL_CA6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

extern "C" int RV_JCS_CA6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, int* a15, double* a16, int* a17) {
  return standIn("RV_JCS_CA6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

// Two integer pointers follow the record buffer in slot 9: the count the routine writes, and a
// value set by the member. The tolerance comes after them, in slot 12.
extern "C" int RV_JC_RA41(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, int* a10, int* a11, double* a12) {
  return standIn("RV_JC_RA41", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

extern "C" int RV_JCL_RR4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8) {
  return standIn("RV_JCL_RR4", a0, a1, a2, a3, a4, a5, a6, a7, a8);
}

// Ten inputs, circle then clothoid, put the tolerance in slot 10, the segments in 11 and the count
// in 12. The two-circle form has six inputs and the two-clothoid form fourteen, with the same
// tail.
extern "C" int RV_JCL_RR2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, int* a12) {
  return standIn("RV_JCL_RR2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

extern "C" int RV_JCL_RR3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, int* a16) {
  return standIn("RV_JCL_RR3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}
