// A recording stand-in for the fillet service routines, on the script of the clothoid routines' stand-in
// (whose routines are defined once, in spiral/spiral_standin.cpp). While the script is armed each
// routine records its call and answers from the script; otherwise it forwards to the library.
#include "../spiral/spiral_standin.h"

#include "RvNumericsEngine.h"

using rvstandin::standIn;

// The nine addresses go to standIn in the order received and its int comes back unchanged, so
// results reach the caller through the same pointers whether the script or the library answers.
// With C linkage the symbol carries no parameter types: the linker matches by name alone and does
// not notice a wrong count or a wrong pointer type in this list.
extern "C" int RV_JCL_F27(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8) {
  // To the compiler this name is only text. It has to be spelt exactly like the function around
  // it: a body copied from another routine with the old name left in would still build, but the
  // call would be passed on under that other routine's name.
  return standIn("RV_JCL_F27", a0, a1, a2, a3, a4, a5, a6, a7, a8);
}

// Eleven pointers here against nine for RV_JCL_F27 and ten for RV_JCL_F17. The routines share no
// common parameter list, so one wrapper cannot be reused for another without counting its
// parameters again.
extern "C" int RV_JCL_F31(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_F31", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_F17(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9) {
  return standIn("RV_JCL_F17", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

// Four pointers is the shortest list here, shared with RV_JCL_FA1 and RV_JCL_FA2; the longest is
// the 23 of RV_JCL_FB2. standIn is called with every length in use between these two, so a change
// to its signature has to fit them all.
extern "C" int RV_JCL_F40(double* a0, double* a1, double* a2, double* a3) {
  return standIn("RV_JCL_F40", a0, a1, a2, a3);
}

// RV_JCL_FRA1 and RV_JCL_FRA2 take the same six pointers. Nothing but the name passed to standIn
// tells the two bodies apart, so a mix-up between them is not a type error.
extern "C" int RV_JCL_FRA1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5) {
  return standIn("RV_JCL_FRA1", a0, a1, a2, a3, a4, a5);
}

extern "C" int RV_JCL_FRA2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5) {
  return standIn("RV_JCL_FRA2", a0, a1, a2, a3, a4, a5);
}

// The AF01 to AF06 routines take 8, 5, 13, 13, 11 and 11 pointers. The EF01 to EF06 routines
// follow the same pattern except at 04, so a body can be carried from one family to the other for
// every number but that one.
extern "C" int RV_JCL_AF01(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7) {
  return standIn("RV_JCL_AF01", a0, a1, a2, a3, a4, a5, a6, a7);
}

extern "C" int RV_JCL_AF02(double* a0, double* a1, double* a2, double* a3, double* a4) {
  return standIn("RV_JCL_AF02", a0, a1, a2, a3, a4);
}

// AF03 and AF04 have identical lists of thirteen pointers, a0 to a12. The same holds for AF05 and
// AF06 with eleven, so within these pairs too the name is the sole difference.
extern "C" int RV_JCL_AF03(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, double* a12) {
  return standIn("RV_JCL_AF03", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

extern "C" int RV_JCL_AF04(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, double* a12) {
  return standIn("RV_JCL_AF04", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

extern "C" int RV_JCL_AF05(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_AF05", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_AF06(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_AF06", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_EF01(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7) {
  return standIn("RV_JCL_EF01", a0, a1, a2, a3, a4, a5, a6, a7);
}

extern "C" int RV_JCL_EF02(double* a0, double* a1, double* a2, double* a3, double* a4) {
  return standIn("RV_JCL_EF02", a0, a1, a2, a3, a4);
}

extern "C" int RV_JCL_EF03(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, double* a12) {
  return standIn("RV_JCL_EF03", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

// The exception in the family: fifteen pointers, a0 to a14, where RV_JCL_AF04 has thirteen.
// Leaving out a13 and a14 by analogy with AF04 would lose two addresses that the caller supplies.
extern "C" int RV_JCL_EF04(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                           double* a14) {
  return standIn("RV_JCL_EF04", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

extern "C" int RV_JCL_EF05(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_EF05", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_EF06(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_EF06", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// The eighth parameter, a7, is an int* among 21 double pointers. The type must stay: the caller's
// variable is an int, usually four bytes, and a double written through its address would run over
// whatever lies next to it.
extern "C" int RV_JCL_SF0(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, int* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_SF0", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Same 22 parameters as RV_JCL_SF0, with the int* again at a7. The SF and UF routines come in
// pairs of equal shape: 22 pointers for 0, 6 for 1, 11 for 2 and 5 for 3. A change to one list
// normally has to be weighed for its partner.
extern "C" int RV_JCL_UF0(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, int* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_UF0", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

extern "C" int RV_JCL_SF1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5) {
  return standIn("RV_JCL_SF1", a0, a1, a2, a3, a4, a5);
}

extern "C" int RV_JCL_UF1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5) {
  return standIn("RV_JCL_UF1", a0, a1, a2, a3, a4, a5);
}

extern "C" int RV_JCL_SF2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_SF2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_UF2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10) {
  return standIn("RV_JCL_UF2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

extern "C" int RV_JCL_SF3(double* a0, double* a1, double* a2, double* a3, double* a4) {
  return standIn("RV_JCL_SF3", a0, a1, a2, a3, a4);
}

extern "C" int RV_JCL_UF3(double* a0, double* a1, double* a2, double* a3, double* a4) {
  return standIn("RV_JCL_UF3", a0, a1, a2, a3, a4);
}

// One pointer more than RV_JCL_SF2: twelve, a0 to a11, shared with RV_JCL_UUF2.
extern "C" int RV_JCL_SSF2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11) {
  return standIn("RV_JCL_SSF2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

extern "C" int RV_JCL_UUF2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11) {
  return standIn("RV_JCL_UUF2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

// All 23 parameters are double pointers, so two of them swapped in the forwarding call would still
// compile. The rising numbers a0 to a22 are the only guard, which is why the call lists them
// strictly in sequence.
extern "C" int RV_JCL_FB2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22) {
  return standIn("RV_JCL_FB2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

extern "C" int RV_JCL_FA1(double* a0, double* a1, double* a2, double* a3) {
  return standIn("RV_JCL_FA1", a0, a1, a2, a3);
}

extern "C" int RV_JCL_FA2(double* a0, double* a1, double* a2, double* a3) {
  return standIn("RV_JCL_FA2", a0, a1, a2, a3);
}

// The int* sits at a5 here, not at a7 as in RV_JCL_SF0, with sixteen double pointers around it.
extern "C" int RV_JCL_A2F(double* a0, double* a1, double* a2, double* a3, double* a4, int* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16) {
  return standIn("RV_JCL_A2F", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

// Differs from RV_JCL_A2F in one letter of the prefix, S for L, and takes the same seventeen
// parameters with the int* at a5. Both the function name and the string must keep that letter, or
// the two routines become indistinguishable to the script.
extern "C" int RV_JCS_A2F(double* a0, double* a1, double* a2, double* a3, double* a4, int* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16) {
  return standIn("RV_JCS_A2F", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}
