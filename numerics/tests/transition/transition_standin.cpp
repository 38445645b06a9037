// A recording stand-in for the transition routines, on the script of the clothoid routines' stand-in
// (whose routines are defined once, in spiral/spiral_standin.cpp). While the script is armed each
// routine records its call and answers from the script; otherwise it forwards to the library.
#include "../spiral/spiral_standin.h"

#include "RvNumericsEngine.h"

using rvstandin::standIn;

// Each wrapper in this file has the same shape: it takes the routine's full pointer list, passes
// it on under the routine's own name and returns the int it gets back. extern "C" gives the
// function the plain, unmangled name that callers link against, so code under test reaches it with
// no change on its side. This one takes 18 pointers, a0 to a17, all double*.
extern "C" int RV_JCL_R13(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17) {
  // The string is all that tells standIn which routine was called, since neither the function nor
  // its address is passed. It has to be spelled exactly like the enclosing function; the compiler
  // does not compare the two, so a mistyped or copied name would still build and the call would go
  // in under the wrong name.
  return standIn("RV_JCL_R13", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

// Takes 23 double* arguments, a0 to a22. With no int* in the list, nothing in the types marks a
// position, so two neighbours swapped in the forwarding call would compile without complaint. The
// ascending order a0, a1, a2 is what keeps a position in the script equal to a position in the
// signature.
extern "C" int RV_JCL_R4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  // The pointers themselves are handed over, not the values behind them. Whatever standIn writes
  // through one lands directly in the caller's variable, which is how a routine with only an int
  // return can deliver its other results. Nothing is dereferenced here, so a null pointer would
  // reach standIn unchanged.
  return standIn("RV_JCL_R4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Takes 21 double* arguments, a0 to a20, two fewer than RV_JCL_R4. Positions are counted from
// zero, so the last argument is number 20, not 21.
extern "C" int RV_JCL_R1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20) {
  return standIn("RV_JCL_R1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20);
}

// Takes 22 double* arguments, a0 to a21. RV_JCL_S1 and RV_JCL_A81 also take 22, but each has an
// int* among them, so the count alone does not identify a signature.
extern "C" int RV_JCL_A1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_A1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Has the same parameter types as RV_JCL_A1, so only the name string separates the two calls once
// they are inside standIn. When one body is copied from the other, the JCL or JCS part of the
// string must change with the function name.
extern "C" int RV_JCS_A1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCS_A1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// The sixth argument, a5, is an int*, and the other 17 are double*. The distinction matters
// because int and double differ in size and representation: reading or writing a5 as a double
// would touch memory beyond a typical int and give a meaningless value.
extern "C" int RV_JCL_A2(double* a0, double* a1, double* a2, double* a3, double* a4, int* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17) {
  // Both pointer types go through the same call, so standIn receives a5 with its int* type intact.
  // No cast is made here, and adding one to even out the list would lose the information that this
  // position holds an integer.
  return standIn("RV_JCL_A2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

// Matches RV_JCL_A2 type for type, with the int* at a5 followed by 12 double* arguments, a6 to
// a17. A script written for one has the right positions for the other, but must be given under
// this routine's name.
extern "C" int RV_JCS_A2(double* a0, double* a1, double* a2, double* a3, double* a4, int* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17) {
  return standIn("RV_JCS_A2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

// Same layout as RV_JCL_A2: 18 arguments with the int* at a5. RV_JCL_R13 also takes 18, all
// double*, so a body copied between the two has the right length while the type at a5 differs.
extern "C" int RV_JCL_A3(double* a0, double* a1, double* a2, double* a3, double* a4, int* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17) {
  return standIn("RV_JCL_A3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

// Completes a set of four routines, the JCL and JCS forms of A2 and A3, that share one parameter
// list. A change to the signature of one does not carry over to the others, as each list is
// written out by hand.
extern "C" int RV_JCS_A3(double* a0, double* a1, double* a2, double* a3, double* a4, int* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17) {
  return standIn("RV_JCS_A3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17);
}

// Takes 29 arguments, a0 to a28, with the int* at a8. Eight double* come before it and 20 after.
extern "C" int RV_JCL_RA4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                          double* a28) {
  // The arguments wrap over two lines here and the breaks fall in different places from those in
  // the signature. When checking the call, follow the numbers rather than the line layout: the
  // first line ends at a19, the second runs from a20 to a28.
  return standIn("RV_JCL_RA4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28);
}

// Takes 28 arguments, all double*. By type this is the RV_JCL_RA4 list with its int* removed, so
// the indices from 8 upwards do not line up between the two: a8 is a double* here and an int*
// there. Script positions cannot be carried over from one to the other unchecked.
extern "C" int RV_JCL_RA4A(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                           double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                           double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27) {
  return standIn("RV_JCL_RA4A", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18,
                 a19, a20, a21, a22, a23, a24, a25, a26, a27);
}

// Shares the 28 double* list of RV_JCL_RA4A. The trailing letter of the name string is the only
// difference between the two bodies.
extern "C" int RV_JCL_RA4B(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                           double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                           double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27) {
  return standIn("RV_JCL_RA4B", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18,
                 a19, a20, a21, a22, a23, a24, a25, a26, a27);
}

// Takes 36 arguments, a0 to a35, with the int* at a8 as in RV_JCL_RA4. It has seven more double*
// at the end than that routine, so the types agree up to a28 and the list then carries on to a35.
extern "C" int RV_JCL_RA3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                          double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34,
                          double* a35) {
  return standIn("RV_JCL_RA3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35);
}

// Takes 35 double* arguments, a0 to a34, one fewer than RV_JCL_RA3, which has an int* at a8. The
// relation is the same as between RV_JCL_RA4A and RV_JCL_RA4: 36 less the one int* gives 35.
extern "C" int RV_JCL_RA3A(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                           double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                           double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                           double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34) {
  // A dropped argument in a list this long is easiest to spot at its end: the last name passed
  // must be a34, the last name in the signature, with no number skipped on the way.
  return standIn("RV_JCL_RA3A", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18,
                 a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34);
}

// Shares the 35 double* list of RV_JCL_RA3A, so a test that exercises both tells them apart by the
// recorded name, not by the shape of the call.
extern "C" int RV_JCL_RA3B(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                           double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                           double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                           double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34) {
  return standIn("RV_JCL_RA3B", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18,
                 a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34);
}

// Has the same 23 double* parameters as RV_JCL_R4. The names differ by a single trailing zero, so
// the string needs care: leaving the zero out would report this call as one to RV_JCL_R4 and would
// still compile.
extern "C" int RV_JCL_R40(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22) {
  return standIn("RV_JCL_R40", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Takes 13 arguments with the int* in the last place, a12, after 12 double*. An integer result or
// input is therefore found at the end of the list, not in the middle as in RV_JCL_RA3.
extern "C" int RV_JCL_RA3V(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, int* a12) {
  return standIn("RV_JCL_RA3V", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

// Same layout as RV_JCL_RA3V: 12 double* followed by an int* at a12. Despite the shared RA3 stem,
// neither list resembles the 36 arguments of RV_JCL_RA3.
extern "C" int RV_JCL_RA3W(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, double* a10, double* a11, int* a12) {
  return standIn("RV_JCL_RA3W", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

// Takes 15 arguments with the int* at a10, leaving four double* after it, a11 to a14. No other
// routine here has its int* at a10 with double* arguments following, so this list cannot serve as
// a pattern for its neighbours.
extern "C" int RV_JCL_RA3R(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                           double* a7, double* a8, double* a9, int* a10, double* a11, double* a12, double* a13,
                           double* a14) {
  return standIn("RV_JCL_RA3R", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14);
}

// Takes 22 arguments with the int* at a7: seven double* before it and 14 after. S2 and S3 use the
// same list, while from S4 on the lists are longer and the int* sits later.
extern "C" int RV_JCL_S1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, int* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_S1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Same parameter types as RV_JCL_S1, int* at a7 included. The number in the name string is what
// keeps the recorded calls of the two apart.
extern "C" int RV_JCL_S2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, int* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_S2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Last of the three routines with the S1 layout. Its neighbour RV_JCL_S4 moves the int* from a7 to
// a8, so a body or a script copied across that boundary needs its positions checked.
extern "C" int RV_JCL_S3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, int* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_S3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Takes 27 arguments with the int* at a8. Compared with RV_JCL_S1 there is one more double* before
// the int* and four more after it, 18 instead of 14, which accounts for the growth from 22 to 27.
extern "C" int RV_JCL_S4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26) {
  return standIn("RV_JCL_S4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26);
}

// Repeats the 27-argument layout of RV_JCL_S4, with the int* at a8 and the final double* at a26.
extern "C" int RV_JCL_S5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26) {
  return standIn("RV_JCL_S5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26);
}

// Third routine with the RV_JCL_S4 layout. An extended signature must be carried into the call by
// hand, since a parameter left out of the call would at most draw a warning about being unused.
extern "C" int RV_JCL_S6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26) {
  return standIn("RV_JCL_S6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26);
}

// Takes 28 arguments with the int* at a9. The extra argument over RV_JCL_S6 comes before the int*,
// not at the end: nine double* precede it, and 18 follow as before. Each position from the int*
// onwards is thus one higher than in RV_JCL_S6.
extern "C" int RV_JCL_S7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, int* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27) {
  return standIn("RV_JCL_S7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27);
}

// Takes 46 arguments, a0 to a45, the longest list in the file, shared with RV_JCL_UU1. The int* is
// at a11, with 11 double* before it and 34 after.
extern "C" int RV_JCL_SS1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, int* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                          double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34,
                          double* a35, double* a36, double* a37, double* a38, double* a39, double* a40, double* a41,
                          double* a42, double* a43, double* a44, double* a45) {
  // The call spans three lines, ending at a19, a39 and a45. standIn has to accept this many
  // arguments as well as the 11 of RV_JCL_A83, so a change to how it takes its arguments must hold
  // for both extremes.
  return standIn("RV_JCL_SS1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39,
                 a40, a41, a42, a43, a44, a45);
}

// Uses the same types as RV_JCL_S1: 22 arguments with the int* at a7. The U routines follow the S
// routines position by position, up to and including the 46 arguments of the doubled-letter form.
extern "C" int RV_JCL_U1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, int* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_U1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Same list as RV_JCL_U1 and, by type, as RV_JCL_S2. Because the S and U bodies differ only in the
// name, a leftover S in the string would not be noticed by the compiler.
extern "C" int RV_JCL_U2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, int* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_U2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Last of the U routines with the int* at a7. Scripts for U1 to U3 can share positions, but those
// for U4 onwards cannot.
extern "C" int RV_JCL_U3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, int* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21) {
  return standIn("RV_JCL_U3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Takes 27 arguments with the int* at a8, matching RV_JCL_S4. The double* results or inputs beyond
// the int* run from a9 to a26.
extern "C" int RV_JCL_U4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26) {
  return standIn("RV_JCL_U4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26);
}

// Same layout as RV_JCL_U4. The value standIn returns is passed back as it is, so a scripted
// failure code reaches the caller in the same way as one from the library.
extern "C" int RV_JCL_U5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26) {
  return standIn("RV_JCL_U5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26);
}

// Same layout as RV_JCL_U4 and RV_JCL_U5, with the int* at a8 and 27 arguments in total.
extern "C" int RV_JCL_U6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26) {
  return standIn("RV_JCL_U6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26);
}

// Takes 28 arguments with the int* at a9, one place later than in RV_JCL_U6, as RV_JCL_S7 does
// relative to RV_JCL_S6. Anything addressed to a8 here must be a double.
extern "C" int RV_JCL_U7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, int* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27) {
  return standIn("RV_JCL_U7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27);
}

// Has the same 46 parameters as RV_JCL_SS1, with the int* at a11. The parameters are separate
// pointers, not an array, so each one has to be named in the call and no loop can replace the
// list.
extern "C" int RV_JCL_UU1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, int* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                          double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34,
                          double* a35, double* a36, double* a37, double* a38, double* a39, double* a40, double* a41,
                          double* a42, double* a43, double* a44, double* a45) {
  // Line by line this matches the call in RV_JCL_SS1, which gives a quick check of a list too long
  // to read at a glance: any difference other than the name is a slip.
  return standIn("RV_JCL_UU1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34, a35, a36, a37, a38, a39,
                 a40, a41, a42, a43, a44, a45);
}
// Takes 23 arguments with the int* at a8 and 14 double* after it. RV_JCL_R4 has the same number
// but a double* at a8, so the two lists are not interchangeable.
extern "C" int RV_JCL_A4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_A4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Same list as RV_JCL_A4. A4 to A7 share it in both the JCL and the JCS form, and E4 to E7 use it
// too, so this is the most repeated signature in the file.
extern "C" int RV_JCL_A5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_A5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Same list as RV_JCL_A4, ending at a22. It is wider than that of RV_JCL_A3, where the int* comes
// at a5 and the list ends at a17.
extern "C" int RV_JCL_A6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_A6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Last routine with the A4 layout before RV_JCL_A8, whose int* moves to a9.
extern "C" int RV_JCL_A7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_A7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Takes 30 arguments with the int* at a9. Against RV_JCL_A7 that is one more double* before the
// int* and six more after it, 20 instead of 14, so 23 grows to 30.
extern "C" int RV_JCL_A8(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, int* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                         double* a29) {
  return standIn("RV_JCL_A8", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29);
}

// Takes 24 arguments with the int* back at a8. The name extends that of RV_JCL_A8 but the list
// does not: it is six shorter, and its a9 is a double* where RV_JCL_A8 has the int*.
extern "C" int RV_JCL_A80(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23) {
  return standIn("RV_JCL_A80", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23);
}

// Takes 22 arguments with the int* at a8, so 13 double* follow it. That is RV_JCL_A80 without its
// last two, and it ends at a21.
extern "C" int RV_JCL_A81(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21) {
  return standIn("RV_JCL_A81", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Takes 11 arguments and is, with its JCS counterpart, the shortest list here and the only one
// with two int* parameters. They are the last two, a9 and a10, and swapping them would compile
// just as swapping two double* would, so their order needs the same care.
extern "C" int RV_JCL_A83(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, int* a9, int* a10) {
  return standIn("RV_JCL_A83", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// Has the types of RV_JCL_A4: 23 arguments with the int* at a8. E4 to E8, E80 and E81 follow the A
// routines of the same numbers.
extern "C" int RV_JCL_E4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_E4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Same list as RV_JCL_E4. Since the A and E bodies agree in everything but the name, the letter in
// the string decides which routine's script entry the call is meant for.
extern "C" int RV_JCL_E5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_E5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Same list as RV_JCL_E4, with a8 as the one position that holds an int.
extern "C" int RV_JCL_E6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_E6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Last routine with the RV_JCL_E4 layout. A test that loops over E4 to E7 can use one set of
// argument positions, but has to stop before RV_JCL_E8.
extern "C" int RV_JCL_E7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCL_E7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Takes 30 arguments with the int* at a9, like RV_JCL_A8. The double* arguments after it run from
// a10 to a29.
extern "C" int RV_JCL_E8(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, int* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                         double* a29) {
  return standIn("RV_JCL_E8", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29);
}

// Takes 24 arguments with the int* at a8, like RV_JCL_A80. As there, the likeness of the name to
// RV_JCL_E8 says nothing about the positions.
extern "C" int RV_JCL_E80(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23) {
  return standIn("RV_JCL_E80", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23);
}

// Takes 22 arguments with the int* at a8, like RV_JCL_A81. RV_JCL_S1 has the same total but its
// int* at a7, so the two differ by type at both a7 and a8.
extern "C" int RV_JCL_E81(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21) {
  return standIn("RV_JCL_E81", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// From here to the end come the JCS forms of A4 to A8, A80, A81 and A83, each with the same
// parameter types as the JCL routine of that number. A signature change to one of a pair should
// prompt a look at the other, because nothing in the code ties them together.
extern "C" int RV_JCS_A4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCS_A4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Same 23 arguments as RV_JCL_A5, int* at a8. The two are separate functions with separate names,
// so arming a script for the JCL routine does not describe a call made to this one.
extern "C" int RV_JCS_A5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCS_A5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Same list as RV_JCL_A6. The neighbouring JCS bodies differ from this one in a single digit of
// the name string.
extern "C" int RV_JCS_A6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCS_A6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Same list as RV_JCL_A7, and the last of the JCS routines with 23 arguments.
extern "C" int RV_JCS_A7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         int* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22) {
  return standIn("RV_JCS_A7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22);
}

// Takes 30 arguments with the int* at a9, as RV_JCL_A8 does. It is the only JCS routine here with
// a double* at a8 directly before a lone int*.
extern "C" int RV_JCS_A8(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, int* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                         double* a29) {
  return standIn("RV_JCS_A8", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29);
}

// Takes 24 arguments with the int* at a8, as RV_JCL_A80 does, so the list ends at a23.
extern "C" int RV_JCS_A80(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23) {
  return standIn("RV_JCS_A80", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23);
}

// Takes 22 arguments with the int* at a8, as RV_JCL_A81 does. RV_JCS_A1 also takes 22, but all of
// them are double*.
extern "C" int RV_JCS_A81(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21) {
  return standIn("RV_JCS_A81", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21);
}

// Takes nine double* and then two int*, a9 and a10, as RV_JCL_A83 does. Code that assumes at most
// one int* per routine would miss the second one here.
extern "C" int RV_JCS_A83(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, int* a9, int* a10) {
  return standIn("RV_JCS_A83", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}
