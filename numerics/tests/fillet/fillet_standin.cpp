// A recording stand-in for the fillet routines, on the script of the clothoid routines' stand-in (whose
// routines are defined once, in spiral/spiral_standin.cpp, so that a spiral evaluated by a member is
// recorded too). While the script is armed each routine records its call and answers from the script;
// otherwise it forwards to the library.
#include "../spiral/spiral_standin.h"

#include "RvNumericsEngine.h"

#include "../redirect/RedirectRecording.h"

using rvstandin::standIn;

// With C linkage the linker matches by name alone, so a wrong number of parameters here would not
// be noticed when linking. The string must repeat the function's name, since tests compare it with
// the recorded routine, and the order of the pointers fixes the index under which a test finds
// each argument: a0 is 0 and a13 is 13.
extern "C" int RV_JCL_C1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCL_C1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Has the same 14 pointers as RV_JCL_C1, so a test that checks the argument count cannot tell the
// two apart; the recorded name can.
extern "C" int RV_JCL_C2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCL_C2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Inputs and results alike arrive as pointers. That is what lets a script both read what a member
// passed and write an answer back through the same argument.
extern "C" int RV_JCL_C3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCL_C3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// The last of the four 14-argument routines in this group; the next one takes two more.
extern "C" int RV_JCL_C4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCL_C4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Sixteen arguments, the last at index 15, so positions counted from the end differ by two from
// those of RV_JCL_C1 to RV_JCL_C4.
extern "C" int RV_JCL_C5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15) {
  return standIn("RV_JCL_C5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

// Takes 25 pointers. The argument list wraps after a19, so the second line of the call begins at
// index 20.
extern "C" int RV_JCL_B1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24) {
  return standIn("RV_JCL_B1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24);
}

// One argument more than RV_JCL_B1, 26 in all, so the last index is 25 and not 24.
extern "C" int RV_JCL_B2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25) {
  return standIn("RV_JCL_B2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25);
}

// Shares the 26-pointer shape of RV_JCL_B2. As the parameters are of one type, the compiler would
// accept two of them exchanged in the forwarding list; keep them in ascending order.
extern "C" int RV_JCL_B3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25) {
  return standIn("RV_JCL_B3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25);
}

// The third routine with 26 pointers, after RV_JCL_B2 and RV_JCL_B3, and again told apart from
// them by the recorded name.
extern "C" int RV_JCL_B4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25) {
  return standIn("RV_JCL_B4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25);
}

// Takes 29 pointers, with a28 last: three more than RV_JCL_B4.
extern "C" int RV_JCL_B5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28) {
  return standIn("RV_JCL_B5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28);
}

// Placed next to RV_JCL_B5, whose 29-pointer shape it shares; the numbering is therefore not in
// sequence here.
extern "C" int RV_JCL_B9(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28) {
  return standIn("RV_JCL_B9", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28);
}

// One pointer fewer than RV_JCL_B5 and RV_JCL_B9: 28, ending at a27.
extern "C" int RV_JCL_B7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27) {
  return standIn("RV_JCL_B7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27);
}

// Ends at a26, which makes 27 arguments. The shapes in this group run 25, 26, 29, 28 and 27, so an
// argument index taken from one routine cannot be assumed to hold for another.
extern "C" int RV_JCL_B8(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26) {
  return standIn("RV_JCL_B8", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26);
}

// From here to RV_JCS_B8 the routines repeat the RV_JCL_ group shape for shape under the RV_JCS_
// prefix. A string left with the wrong prefix would compile and record the right number of
// arguments, and show up only in a comparison of names.
extern "C" int RV_JCS_C1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCS_C1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Same 14 pointers as RV_JCL_C2, recorded under its own name, so a script can answer the two
// families differently by testing call.routine.
extern "C" int RV_JCS_C2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCS_C2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// The counterpart of RV_JCL_C3, with indices 0 to 13.
extern "C" int RV_JCS_C3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCS_C3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// The counterpart of RV_JCL_C4; a change to the parameter list of one of these pairs does not
// carry over to the other, as each is written out in full.
extern "C" int RV_JCS_C4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13) {
  return standIn("RV_JCS_C4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

// Sixteen pointers like RV_JCL_C5, two more than the RV_JCS_ routines before it.
extern "C" int RV_JCS_C5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15) {
  return standIn("RV_JCS_C5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

// Has the 25 pointers of RV_JCL_B1, with a24 last.
extern "C" int RV_JCS_B1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24) {
  return standIn("RV_JCS_B1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24);
}

// Has the 26 pointers of RV_JCL_B2, with a25 last.
extern "C" int RV_JCS_B2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25) {
  return standIn("RV_JCS_B2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25);
}

// Same shape as RV_JCS_B2 before it and RV_JCL_B3 in the other family, so the name string is what
// identifies the call.
extern "C" int RV_JCS_B3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25) {
  return standIn("RV_JCS_B3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25);
}

// Closes the run of three 26-pointer routines in this family.
extern "C" int RV_JCS_B4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25) {
  return standIn("RV_JCS_B4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25);
}

// Has the 29 pointers of RV_JCL_B5; the highest index a script may address is 28.
extern "C" int RV_JCS_B5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28) {
  return standIn("RV_JCS_B5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28);
}

// Follows RV_JCS_B5 out of numerical order, as in the other family, and has the same 29 pointers.
extern "C" int RV_JCS_B9(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28) {
  return standIn("RV_JCS_B9", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28);
}

// Has the 28 pointers of RV_JCL_B7, with a27 last.
extern "C" int RV_JCS_B7(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27) {
  return standIn("RV_JCS_B7", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27);
}

// Has the 27 pointers of RV_JCL_B8 and ends the RV_JCS_ family.
extern "C" int RV_JCS_B8(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26) {
  return standIn("RV_JCS_B8", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26);
}

// The first routine here with mixed types: a9 is an int pointer between doubles. A script has to
// store through it with the integer accessor n(), since writing a double there would overrun the
// caller's int.
extern "C" int RV_JCL_C5S(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, int* a9, double* a10) {
  return standIn("RV_JCL_C5S", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// Ten arguments, the int pointer again at index 9, but here it is the last one, with no double
// after it.
extern "C" int RV_JCL_C6(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, int* a9) {
  return standIn("RV_JCL_C6", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

// Takes 32 pointers, more than any routine above it, with a31 last.
extern "C" int RV_JCL_D1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                         double* a29, double* a30, double* a31) {
  return standIn("RV_JCL_D1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31);
}

// Two pointers fewer than RV_JCL_D1: 30, ending at a29.
extern "C" int RV_JCL_D2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                         double* a29) {
  return standIn("RV_JCL_D2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29);
}

// Takes 35 pointers, ending at a34, three more than RV_JCL_D1.
extern "C" int RV_JCL_D3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                         double* a29, double* a30, double* a31, double* a32, double* a33, double* a34) {
  return standIn("RV_JCL_D3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34);
}

// Shares the 35-pointer shape of RV_JCL_D3, so an argument count of 35 does not say which of the
// two was called.
extern "C" int RV_JCL_D4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                         double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                         double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                         double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                         double* a29, double* a30, double* a31, double* a32, double* a33, double* a34) {
  return standIn("RV_JCL_D4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34);
}

// The four names ending in S repeat the shapes of RV_JCL_D1 to RV_JCL_D4. The S has to appear in
// the string too, or the call would be recorded as the routine without it.
extern "C" int RV_JCL_D1S(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                          double* a28, double* a29, double* a30, double* a31) {
  return standIn("RV_JCL_D1S", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31);
}

// Has the 30 pointers of RV_JCL_D2, with a29 last.
extern "C" int RV_JCL_D2S(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                          double* a28, double* a29) {
  return standIn("RV_JCL_D2S", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29);
}

// Has the 35 pointers of RV_JCL_D3; the third line of the parameters in the call starts at index
// 20 as in its counterpart.
extern "C" int RV_JCL_D3S(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                          double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34) {
  return standIn("RV_JCL_D3S", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34);
}

// Has the 35 pointers of RV_JCL_D4, and the same shape as RV_JCL_D3S just above.
extern "C" int RV_JCL_D4S(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19, double* a20,
                          double* a21, double* a22, double* a23, double* a24, double* a25, double* a26, double* a27,
                          double* a28, double* a29, double* a30, double* a31, double* a32, double* a33, double* a34) {
  return standIn("RV_JCL_D4S", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19,
                 a20, a21, a22, a23, a24, a25, a26, a27, a28, a29, a30, a31, a32, a33, a34);
}

// The arc tests expect the length in a0, the circles as centre and radius in a1 to a3 and a4 to
// a6, and the solution buffer in a7. There is no tolerance; the returned int is the number of
// records.
extern "C" int RV_J_OKR3L(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7) {
  return standIn("RV_J_OKR3L", a0, a1, a2, a3, a4, a5, a6, a7);
}

// Laid out like RV_J_OKR3L, with the radius in a0 where that one has the length. Given 25 for
// either, the two calls carry equal inputs and differ by name alone.
extern "C" int RV_J_OKR3R(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7) {
  return standIn("RV_J_OKR3R", a0, a1, a2, a3, a4, a5, a6, a7);
}

// The point takes two places, a0 and a1, which moves the circles to a2 to a7 and the buffer to a8.
extern "C" int RV_J_OKR3U(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8) {
  // This routine answers to two scripts. The redirect script is asked first, so while it is armed
  // the call never reaches the fillet script, even if that one is armed as well. Its arguments can
  // go in a plain braced list because the nine pointers share one type.
  if (redirecttest::script().armed)
    return redirecttest::answer<int>("RV_J_OKR3U", {a0, a1, a2, a3, a4, a5, a6, a7, a8});
  return standIn("RV_J_OKR3U", a0, a1, a2, a3, a4, a5, a6, a7, a8);
}

// The circles come first here, in a0 to a5, and the radius after them in a6, the reverse of
// RV_J_OKR3R. The buffer is a7, and a8 carries the tolerance, 1e-10 in the tests.
extern "C" int RV_JCL_OK1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8) {
  return standIn("RV_JCL_OK1", a0, a1, a2, a3, a4, a5, a6, a7, a8);
}

// As RV_JCL_OK1, but the point fills a6 and a7, so the buffer moves to a8 and the tolerance to a9.
extern "C" int RV_JCL_OK2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9) {
  return standIn("RV_JCL_OK2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

// The return value is a code here, so the number of solutions needs its own argument. After the
// buffer a8 come the count a9, preset to 0 by the member, the capacity a10, which is 1000, and the
// tolerance a11.
extern "C" int RV_JCL_OK4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, int* a9, int* a10, double* a11) {
  return standIn("RV_JCL_OK4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

// One input fewer than RV_JCL_OK4, so everything from the buffer on sits one place lower: buffer
// a7, count a8, capacity a9, tolerance a10.
extern "C" int RV_JCL_OK5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, int* a8, int* a9, double* a10) {
  return standIn("RV_JCL_OK5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// The tangent's two points are a0 to a3, the circle a4 to a6, the signed radius a7, the buffer a8
// and the tolerance a9. It returns the count, so it needs no int pointers, and its records hold
// six values instead of seven.
extern "C" int RV_JCL_RC3(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9) {
  return standIn("RV_JCL_RC3", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

// Same types in the same places as RV_JCL_OK4: buffer a8, count a9, capacity a10, tolerance a11.
// The tests expect the member to pass the context's equal-point tolerance here, not 1e-10.
extern "C" int RV_JCL_RC5(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, int* a9, int* a10, double* a11) {
  return standIn("RV_JCL_RC5", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

// A ninth input pushes the buffer to a9 and the two int pointers to a10 and a11. The tolerance in
// a12 is 0.001 in the tests.
extern "C" int RV_JCL_RC4(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, int* a10, int* a11, double* a12) {
  return standIn("RV_JCL_RC4", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

// The inputs are a0 to a8, with the point in a4 and a5 ahead of the circle in a6 to a8. Two
// solutions of five values each return through a9 to a18: end, centre, signed radius.
extern "C" int RV_JCL_RC1(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19) {
  return standIn("RV_JCL_RC1", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18,
                 a19);
}

// Same 20 pointers as RV_JCL_RC1 in a different order: the circle is a4 to a6 and the point a7 and
// a8, and each solution in a9 to a18 is centre, signed radius, start. A script written for one
// gives wrong arcs for the other.
extern "C" int RV_JCL_RC2(double* a0, double* a1, double* a2, double* a3, double* a4, double* a5, double* a6,
                          double* a7, double* a8, double* a9, double* a10, double* a11, double* a12, double* a13,
                          double* a14, double* a15, double* a16, double* a17, double* a18, double* a19) {
  return standIn("RV_JCL_RC2", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18,
                 a19);
}
