// Recording stand-ins for every routine the forwarders reach: while the script is armed each records the
// pointers it receives and answers the scripted result, or throws when told to; otherwise it passes the
// call on to the library's own routine. The executable's definitions take the place of the library's.
// RV_ISO_2SD, RV_ISO_2SU, RV_J_LIMMI and RV_J_OKR3U are defined by the contour, grade and fillet
// stand-ins, which answer this script first when it is armed.
#include "RedirectRecording.h"

#include <dlfcn.h>

#include "RvNumericsEngine.h"

namespace redirecttest {

Script& script() {
  // A function-local static is built on the first call, so it is ready even if a routine is called
  // while another file's globals are still being initialised.
  static Script s;
  return s;
}

namespace {

// The library's own routine of that name.
template <class F>
F* real(const char* name) {
  auto* routine = reinterpret_cast<F*>(dlsym(RTLD_NEXT, name));
  // A null result means that no object later in the search order exports the name, for instance
  // because the library was not linked as a shared one. Throwing with the name says which routine
  // is missing, where a call through the null pointer would simply crash.
  if (routine == nullptr) throw std::logic_error(name);
  // The cast cannot be checked: F comes from the caller's decltype, so the pointer type is right
  // only while the string and the decltype name the same routine. Nothing is cached, so each
  // unarmed call looks its routine up again.
  return routine;
}

}  // namespace
}  // namespace redirecttest

extern "C" int RV_ISO_TR2(double* values, int* count, double* result) {
  // The flag is read on every call, so arming or disarming takes effect from the next call on.
  // Inside the body, decltype gives the function's own type, here int(double*, int*, double*), and
  // real returns a pointer to exactly that.
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_ISO_TR2)>("RV_ISO_TR2")(values, count, result);
  // The string tells the script which routine was called. The pointers go in parameter order, so
  // index 0 is values, 1 is count and 2 is result. This function itself reads and writes none of
  // the buffers.
  return redirecttest::answer<int>("RV_ISO_TR2", {values, count, result});
}

// The signature equals that of RV_ISO_TR2, so the compiler cannot notice a forwarder that calls
// the wrong one of the two. The recorded name is what shows which routine was reached.
extern "C" int RV_ISO_TR4(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_ISO_TR4)>("RV_ISO_TR4")(values, count, result);
  // When the script asks for a throw, the exception leaves through this function to the caller;
  // nothing here catches it.
  return redirecttest::answer<int>("RV_ISO_TR4", {values, count, result});
}

extern "C" int RV_J_TRS4S(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_TRS4S)>("RV_J_TRS4S")(values, count, result);
  return redirecttest::answer<int>("RV_J_TRS4S", {values, count, result});
}

extern "C" int RV_JJ_SLJ(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_JJ_SLJ)>("RV_JJ_SLJ")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_SLJ", {values, count, result});
}

// Six pointers: points is the one double*, and the other five are int*. Swapping xAt and yAt in
// either call would therefore compile, and would show only when the recorded order is compared
// with what the forwarder was given.
extern "C" int RV_JJ_CRI(double* points, int* perPoint, int* xAt, int* yAt, int* chain, int* chainCount) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_CRI)>("RV_JJ_CRI")(points, perPoint, xAt, yAt, chain, chainCount);
  return redirecttest::answer<int>("RV_JJ_CRI", {points, perPoint, xAt, yAt, chain, chainCount});
}

// Fifteen pointers, repeated in the same order in the forwarding call and in the recorded list.
// The contour and subject groups each consist of three int*, array, count and capacity, so the
// compiler would not object if the groups were exchanged.
extern "C" int RV_J_STRL(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                         char* work, double* tolerance, int* contour, int* contourCount, int* contourCap, int* subject,
                         int* subjectCount, int* subjectCap) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_STRL)>("RV_J_STRL")(points, perPoint, xAt, yAt, zAt, pointCount, pointCap,
                                                                work, tolerance, contour, contourCount, contourCap,
                                                                subject, subjectCount, subjectCap);
  // Positions for a check against this list: points is at index 0, work, the single char*, at 7,
  // tolerance at 8, the contour group at 9 to 11 and the subject group at 12 to 14.
  return redirecttest::answer<int>("RV_J_STRL", {points, perPoint, xAt, yAt, zAt, pointCount, pointCap, work, tolerance,
                                                 contour, contourCount, contourCap, subject, subjectCount, subjectCap});
}

// Routines of the three-pointer shape differ in nothing but the name. If a block is copied for a
// new routine and the string for real is left unchanged, unarmed calls go to the wrong library
// routine without any error, because the signature still fits.
extern "C" int RV_J_STRP(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_STRP)>("RV_J_STRP")(values, count, result);
  return redirecttest::answer<int>("RV_J_STRP", {values, count, result});
}

extern "C" int RV_J_SECR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_SECR)>("RV_J_SECR")(values, count, result);
  // A stale string here would be just as quiet: the armed call would be recorded under another
  // routine's name.
  return redirecttest::answer<int>("RV_J_SECR", {values, count, result});
}

extern "C" int RV_JJ_CR29(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_CR29)>("RV_JJ_CR29")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_CR29", {values, count, result});
}

// Eighteen pointers. Unlike RV_J_STRL there is no zAt, so pointCount is at index 4 and not 5. The
// result group is at 12 to 14, followed by tolerance at 15, pairs at 16 and pairCap at 17.
extern "C" int RV_JJ_CR1S(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, int* pointCap,
                          int* contour, int* contourCount, int* contourCap, int* subject, int* subjectCount,
                          int* subjectCap, int* result, int* resultCount, int* resultCap, double* tolerance, int* pairs,
                          int* pairCap) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_CR1S)>("RV_JJ_CR1S")(
        points, perPoint, xAt, yAt, pointCount, pointCap, contour, contourCount, contourCap, subject, subjectCount,
        subjectCap, result, resultCount, resultCap, tolerance, pairs, pairCap);
  return redirecttest::answer<int>(
      "RV_JJ_CR1S", {points, perPoint, xAt, yAt, pointCount, pointCap, contour, contourCount, contourCap, subject,
                     subjectCount, subjectCap, result, resultCount, resultCap, tolerance, pairs, pairCap});
}

extern "C" int RV_JJ_CR5R(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_CR5R)>("RV_JJ_CR5R")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_CR5R", {values, count, result});
}

// The last letter alone separates this name from RV_JJ_CR5R, so compare the strings letter by
// letter when editing either block.
extern "C" int RV_JJ_CR5P(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_CR5P)>("RV_JJ_CR5P")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_CR5P", {values, count, result});
}


extern "C" int RV_JZ_NTR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_JZ_NTR)>("RV_JZ_NTR")(values, count, result);
  return redirecttest::answer<int>("RV_JZ_NTR", {values, count, result});
}

// Fifteen pointers. Single values such as x1 to y2, at indices 6 to 9, are passed by address like
// the arrays. The option at index 10 is an int*, whereas RV_JZ_TRI takes a double* under the same
// parameter name.
extern "C" int RV_JM_LINP(double* vertices, int* perPoint, int* xAt, int* yAt, int* zAt, int* vertexCount, double* x1,
                          double* y1, double* x2, double* y2, int* option, double* crossings, int* crossingCount,
                          int* crossingCap, double* parameter) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JM_LINP)>("RV_JM_LINP")(vertices, perPoint, xAt, yAt, zAt, vertexCount, x1,
                                                                  y1, x2, y2, option, crossings, crossingCount,
                                                                  crossingCap, parameter);
  return redirecttest::answer<int>("RV_JM_LINP", {vertices, perPoint, xAt, yAt, zAt, vertexCount, x1, y1, x2, y2,
                                                  option, crossings, crossingCount, crossingCap, parameter});
}

// Close to RV_JM_LINP but not interchangeable with it: index 4 is bulgeAt and not zAt, and there
// is neither option nor parameter. The list has thirteen entries, and crossings moves from index
// 11 to 10.
extern "C" int RV_JM_LJNP(double* vertices, int* perPoint, int* xAt, int* yAt, int* bulgeAt, int* vertexCount,
                          double* x1, double* y1, double* x2, double* y2, double* crossings, int* crossingCount,
                          int* crossingCap) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JM_LJNP)>("RV_JM_LJNP")(
        vertices, perPoint, xAt, yAt, bulgeAt, vertexCount, x1, y1, x2, y2, crossings, crossingCount, crossingCap);
  return redirecttest::answer<int>("RV_JM_LJNP", {vertices, perPoint, xAt, yAt, bulgeAt, vertexCount, x1, y1, x2, y2,
                                                  crossings, crossingCount, crossingCap});
}

// Eleven pointers. The first seven are in the same order as in RV_J_STRL, but tolerance comes
// last, at index 10, after the chain group.
extern "C" int RV_JJ_CRLI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                          int* chain, int* chainCount, int* chainCap, double* tolerance) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_CRLI)>("RV_JJ_CRLI")(points, perPoint, xAt, yAt, zAt, pointCount, pointCap,
                                                                  chain, chainCount, chainCap, tolerance);
  return redirecttest::answer<int>(
      "RV_JJ_CRLI", {points, perPoint, xAt, yAt, zAt, pointCount, pointCap, chain, chainCount, chainCap, tolerance});
}

extern "C" int RV_J_DLOO(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_DLOO)>("RV_J_DLOO")(values, count, result);
  // The count is passed by address too, so the list given to answer says where the count is kept,
  // not how large it is. The value can be read through the pointer only while the caller's
  // variable still exists.
  return redirecttest::answer<int>("RV_J_DLOO", {values, count, result});
}

extern "C" int RV_JJ_SLI(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_JJ_SLI)>("RV_JJ_SLI")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_SLI", {values, count, result});
}


extern "C" int RV_J_LMPT(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_LMPT)>("RV_J_LMPT")(values, count, result);
  return redirecttest::answer<int>("RV_J_LMPT", {values, count, result});
}

extern "C" int RV_JJ_SECA(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_SECA)>("RV_JJ_SECA")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_SECA", {values, count, result});
}

extern "C" int RV_NN_XYW(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_NN_XYW)>("RV_NN_XYW")(values, count, result);
  return redirecttest::answer<int>("RV_NN_XYW", {values, count, result});
}

// There is no separate result pointer here, so the recorded list has two entries, data at index 0
// and count at 1. The four RV_NJ routines that follow have the same shape.
extern "C" int RV_NJ_LC(double* data, int* count) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_NJ_LC)>("RV_NJ_LC")(data, count);
  return redirecttest::answer<int>("RV_NJ_LC", {data, count});
}

extern "C" int RV_NJ_OSJ(double* data, int* count) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_NJ_OSJ)>("RV_NJ_OSJ")(data, count);
  return redirecttest::answer<int>("RV_NJ_OSJ", {data, count});
}

extern "C" int RV_NJ_MC(double* data, int* count) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_NJ_MC)>("RV_NJ_MC")(data, count);
  return redirecttest::answer<int>("RV_NJ_MC", {data, count});
}

// This name begins with the whole of RV_NJ_MC. The library lookup matches complete names and keeps
// the two apart; a comparison of recorded names has to do the same and not stop at a common
// beginning.
extern "C" int RV_NJ_MC1(double* data, int* count) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_NJ_MC1)>("RV_NJ_MC1")(data, count);
  return redirecttest::answer<int>("RV_NJ_MC1", {data, count});
}

extern "C" int RV_NJ_PRF2(double* data, int* count) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_NJ_PRF2)>("RV_NJ_PRF2")(data, count);
  return redirecttest::answer<int>("RV_NJ_PRF2", {data, count});
}

extern "C" int RV_J_TS2(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_TS2)>("RV_J_TS2")(values, count, result);
  return redirecttest::answer<int>("RV_J_TS2", {values, count, result});
}

extern "C" int RV_J_TS6(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_TS6)>("RV_J_TS6")(values, count, result);
  return redirecttest::answer<int>("RV_J_TS6", {values, count, result});
}

// The routine returns a double, and both template arguments have to follow: decltype carries the
// return type to real by itself, but answer must be told. With answer<int> this would still
// compile, although an int cannot carry a scripted fraction such as 2.5.
extern "C" double RV_ZJ_TR(int* a, int* b, double* c, int* d, int* e, int* f, int* g, double* h, double* i) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_ZJ_TR)>("RV_ZJ_TR")(a, b, c, d, e, f, g, h, i);
  return redirecttest::answer<double>("RV_ZJ_TR", {a, b, c, d, e, f, g, h, i});
}

// Also nine pointers and a double result, but the types sit elsewhere: the double* entries are at
// indices 1, 6 and 7 here, and at 2, 7 and 8 in RV_ZJ_TR.
extern "C" double RV_ZH_TR(int* a, double* b, int* c, int* d, int* e, int* f, double* g, double* h, int* i) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_ZH_TR)>("RV_ZH_TR")(a, b, c, d, e, f, g, h, i);
  return redirecttest::answer<double>("RV_ZH_TR", {a, b, c, d, e, f, g, h, i});
}

// Twenty-two pointers with the face arrays in front, so points is at index 4 and not at 0 as in
// RV_J_STRL. The chain group is at 11 to 13, marks at 15, and the line chain group at 18 to 20.
extern "C" int RV_IV_STR(int* faces, int* links, int* faceCount, int* faceCap, double* points, int* perPoint, int* xAt,
                         int* yAt, int* zAt, int* pointCount, int* pointCap, int* chain, int* chainCount, int* chainCap,
                         double* tolerance, char* marks, double* lines, int* lineCount, int* lineChain,
                         int* lineChainCount, int* lineChainCap, int* work) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_IV_STR)>("RV_IV_STR")(
        faces, links, faceCount, faceCap, points, perPoint, xAt, yAt, zAt, pointCount, pointCap, chain, chainCount,
        chainCap, tolerance, marks, lines, lineCount, lineChain, lineChainCount, lineChainCap, work);
  // The list is aligned in columns but reads row by row: eight, eight and six entries.
  return redirecttest::answer<int>(
      "RV_IV_STR", {faces, links,      faceCount, faceCap,        points,       perPoint, xAt,       yAt,
                    zAt,   pointCount, pointCap,  chain,          chainCount,   chainCap, tolerance, marks,
                    lines, lineCount,  lineChain, lineChainCount, lineChainCap, work});
}

// Here the chain comes before the points, the reverse of RV_JJ_CRI: chain is at index 0 and points
// at 2. The pair x and y at 6 and 7 are single values by address, not to be mixed up with the int*
// positions xAt and yAt at 4 and 5.
extern "C" int RV_MM_KKKA(int* chain, int* chainCount, double* points, int* perPoint, int* xAt, int* yAt, double* x,
                          double* y, double* tolerance) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_MM_KKKA)>("RV_MM_KKKA")(chain, chainCount, points, perPoint, xAt, yAt, x, y,
                                                                  tolerance);
  return redirecttest::answer<int>("RV_MM_KKKA", {chain, chainCount, points, perPoint, xAt, yAt, x, y, tolerance});
}

extern "C" int RV_IX_TRD2(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_IX_TRD2)>("RV_IX_TRD2")(values, count, result);
  return redirecttest::answer<int>("RV_IX_TRD2", {values, count, result});
}

extern "C" int RV_J_GRTR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_GRTR)>("RV_J_GRTR")(values, count, result);
  return redirecttest::answer<int>("RV_J_GRTR", {values, count, result});
}

// The name holds the same two letter pairs as RV_J_GRTR in the opposite order, and the signatures
// are equal, so an exchange of the strings would compile.
extern "C" int RV_J_TRGR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_TRGR)>("RV_J_TRGR")(values, count, result);
  return redirecttest::answer<int>("RV_J_TRGR", {values, count, result});
}

extern "C" int RV_J_G1OUT(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_G1OUT)>("RV_J_G1OUT")(values, count, result);
  return redirecttest::answer<int>("RV_J_G1OUT", {values, count, result});
}

// Twenty-four pointers. The faces come near the end, at indices 19 to 22, and not in front as in
// RV_IV_STR. One capacity, workCap at 14, sits between the two int* arrays work1 and work2.
extern "C" int RV_JZ_TRI(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, int* pointCap,
                         char* marks, double* lines, int* lineCount, int* chain, int* chainCount, int* chainCap,
                         int* work1, int* workCap, int* work2, double* values, double* tolerance, double* option,
                         int* faces, int* links, int* faceCount, int* faceCap, int* pairs) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JZ_TRI)>("RV_JZ_TRI")(
        points, perPoint, xAt, yAt, zAt, pointCount, pointCap, marks, lines, lineCount, chain, chainCount, chainCap,
        work1, workCap, work2, values, tolerance, option, faces, links, faceCount, faceCap, pairs);
  // Three pointer types meet in one list, double*, int* and char*. The list itself does not keep
  // them apart, so a reader of an entry has to know from the position which type it had: marks,
  // the char*, is entry 7.
  return redirecttest::answer<int>(
      "RV_JZ_TRI",
      {points,   perPoint, xAt,     yAt,   zAt,    pointCount, pointCap, marks, lines, lineCount, chain,   chainCount,
       chainCap, work1,    workCap, work2, values, tolerance,  option,   faces, links, faceCount, faceCap, pairs});
}

extern "C" int RV_J_TRP(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_TRP)>("RV_J_TRP")(values, count, result);
  return redirecttest::answer<int>("RV_J_TRP", {values, count, result});
}

// The name is that of RV_J_TRP with a digit added; both are exported routines with the same
// signature, so a forgotten digit in a string still finds a routine.
extern "C" int RV_J_TRP2(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_TRP2)>("RV_J_TRP2")(values, count, result);
  return redirecttest::answer<int>("RV_J_TRP2", {values, count, result});
}

extern "C" int RV_JZ_TRIG(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JZ_TRIG)>("RV_JZ_TRIG")(values, count, result);
  return redirecttest::answer<int>("RV_JZ_TRIG", {values, count, result});
}

extern "C" int RV_JV_PRFM(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JV_PRFM)>("RV_JV_PRFM")(values, count, result);
  return redirecttest::answer<int>("RV_JV_PRFM", {values, count, result});
}

extern "C" int RV_JV_SS(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_JV_SS)>("RV_JV_SS")(values, count, result);
  return redirecttest::answer<int>("RV_JV_SS", {values, count, result});
}

extern "C" int RV_JJ_CRT3(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_CRT3)>("RV_JJ_CRT3")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_CRT3", {values, count, result});
}

extern "C" int RV_JJ_FLP2(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_FLP2)>("RV_JJ_FLP2")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_FLP2", {values, count, result});
}

extern "C" int RV_JN_MTR2(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JN_MTR2)>("RV_JN_MTR2")(values, count, result);
  return redirecttest::answer<int>("RV_JN_MTR2", {values, count, result});
}

extern "C" int RV_IN_MTR2(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_IN_MTR2)>("RV_IN_MTR2")(values, count, result);
  return redirecttest::answer<int>("RV_IN_MTR2", {values, count, result});
}

extern "C" int RV_IN_MTR1(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_IN_MTR1)>("RV_IN_MTR1")(values, count, result);
  return redirecttest::answer<int>("RV_IN_MTR1", {values, count, result});
}

extern "C" int RV_JN_MTR3(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JN_MTR3)>("RV_JN_MTR3")(values, count, result);
  return redirecttest::answer<int>("RV_JN_MTR3", {values, count, result});
}

extern "C" int RV_IN_MTR3(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_IN_MTR3)>("RV_IN_MTR3")(values, count, result);
  return redirecttest::answer<int>("RV_IN_MTR3", {values, count, result});
}

extern "C" int RV_JN_MTR5(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JN_MTR5)>("RV_JN_MTR5")(values, count, result);
  return redirecttest::answer<int>("RV_JN_MTR5", {values, count, result});
}

extern "C" int RV_JN_MTR7(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JN_MTR7)>("RV_JN_MTR7")(values, count, result);
  return redirecttest::answer<int>("RV_JN_MTR7", {values, count, result});
}

// Twenty-one pointers. The two surfaces are not described alike: the first has pointCount1 and
// pointCap at indices 5 and 6, the second has no such pair, so faces2 follows directly on zAt2 at
// index 14.
extern "C" int RV_J_CRTR4(double* points1, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount1, int* pointCap,
                          int* faces1, int* faceCount1, double* points2, int* perPoint2, int* xAt2, int* yAt2,
                          int* zAt2, int* faces2, int* faceCount2, int* chain, int* chainCount, int* chainCap,
                          int* pairs, double* tolerance) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_CRTR4)>("RV_J_CRTR4")(
        points1, perPoint, xAt, yAt, zAt, pointCount1, pointCap, faces1, faceCount1, points2, perPoint2, xAt2, yAt2,
        zAt2, faces2, faceCount2, chain, chainCount, chainCap, pairs, tolerance);
  return redirecttest::answer<int>(
      "RV_J_CRTR4",
      {points1, perPoint, xAt,  yAt,    zAt,        pointCount1, pointCap,   faces1,   faceCount1, points2,  perPoint2,
       xAt2,    yAt2,     zAt2, faces2, faceCount2, chain,       chainCount, chainCap, pairs,      tolerance});
}

extern "C" int RV_JV_PRZM(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JV_PRZM)>("RV_JV_PRZM")(values, count, result);
  return redirecttest::answer<int>("RV_JV_PRZM", {values, count, result});
}

extern "C" int RV_IX_D3TR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_IX_D3TR)>("RV_IX_D3TR")(values, count, result);
  return redirecttest::answer<int>("RV_IX_D3TR", {values, count, result});
}

extern "C" int RV_J_RTR1(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_RTR1)>("RV_J_RTR1")(values, count, result);
  return redirecttest::answer<int>("RV_J_RTR1", {values, count, result});
}

// A wrong digit in the string for real is noticed at run time only if no routine of that name
// exists, by the logic_error. RV_J_RTR1 and RV_J_RTR7 do exist, so a mix-up among these three
// would go through.
extern "C" int RV_J_RTR6(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_RTR6)>("RV_J_RTR6")(values, count, result);
  return redirecttest::answer<int>("RV_J_RTR6", {values, count, result});
}

extern "C" int RV_J_RTR7(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_RTR7)>("RV_J_RTR7")(values, count, result);
  return redirecttest::answer<int>("RV_J_RTR7", {values, count, result});
}

extern "C" int RV_IX_D2LI(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_IX_D2LI)>("RV_IX_D2LI")(values, count, result);
  return redirecttest::answer<int>("RV_IX_D2LI", {values, count, result});
}

// Eleven pointers. The flags at index 6 are the char* entry. One capacity, cap at 8, stands
// between the int* arrays order and rank, so those two are at 7 and 9 and not side by side.
extern "C" int RV_JI_NDX(double* points, int* perPoint, int* xAt, int* yAt, int* zAt, int* pointCount, char* flags,
                         int* order, int* cap, int* rank, double* values) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JI_NDX)>("RV_JI_NDX")(points, perPoint, xAt, yAt, zAt, pointCount, flags,
                                                                order, cap, rank, values);
  return redirecttest::answer<int>("RV_JI_NDX",
                                   {points, perPoint, xAt, yAt, zAt, pointCount, flags, order, cap, rank, values});
}


extern "C" int RV_J_ADTR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_J_ADTR)>("RV_J_ADTR")(values, count, result);
  return redirecttest::answer<int>("RV_J_ADTR", {values, count, result});
}

// The digit is the whole difference from RV_J_ADTR above, with the same three parameters.
extern "C" int RV_J_ADTR2(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_ADTR2)>("RV_J_ADTR2")(values, count, result);
  return redirecttest::answer<int>("RV_J_ADTR2", {values, count, result});
}

extern "C" int RV_J_MOVTR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_MOVTR)>("RV_J_MOVTR")(values, count, result);
  return redirecttest::answer<int>("RV_J_MOVTR", {values, count, result});
}

extern "C" int RV_J_DEPTR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_DEPTR)>("RV_J_DEPTR")(values, count, result);
  return redirecttest::answer<int>("RV_J_DEPTR", {values, count, result});
}

// One letter more than RV_J_ADTR, and the same signature; of the two strings, real and answer,
// each must carry the double D.
extern "C" int RV_J_ADDTR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_ADDTR)>("RV_J_ADDTR")(values, count, result);
  return redirecttest::answer<int>("RV_J_ADDTR", {values, count, result});
}

extern "C" int RV_J_DETR1(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_DETR1)>("RV_J_DETR1")(values, count, result);
  return redirecttest::answer<int>("RV_J_DETR1", {values, count, result});
}

// Thirteen pointers. The first nine are single vector components by address, x, y and z for u, v
// and w in turn. The count at index 10 comes before its array segments at 11, the other way round
// from the crossings in RV_JM_LINP.
extern "C" int RV_ISO_TRZ(double* ux, double* uy, double* uz, double* vx, double* vy, double* vz, double* wx,
                          double* wy, double* wz, double* step, int* segmentCount, double* segments, int* segmentCap) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_ISO_TRZ)>("RV_ISO_TRZ")(ux, uy, uz, vx, vy, vz, wx, wy, wz, step,
                                                                  segmentCount, segments, segmentCap);
  return redirecttest::answer<int>("RV_ISO_TRZ",
                                   {ux, uy, uz, vx, vy, vz, wx, wy, wz, step, segmentCount, segments, segmentCap});
}

extern "C" int RV_JI_FLPG(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JI_FLPG)>("RV_JI_FLPG")(values, count, result);
  return redirecttest::answer<int>("RV_JI_FLPG", {values, count, result});
}

extern "C" int RV_JJ_GEN0(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_GEN0)>("RV_JJ_GEN0")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_GEN0", {values, count, result});
}

extern "C" int RV_ISO_X3(double* values, int* count, double* result) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_ISO_X3)>("RV_ISO_X3")(values, count, result);
  return redirecttest::answer<int>("RV_ISO_X3", {values, count, result});
}

extern "C" int RV_JJ_BR10(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_BR10)>("RV_JJ_BR10")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_BR10", {values, count, result});
}

extern "C" int RV_JJ_BR30(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_BR30)>("RV_JJ_BR30")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_BR30", {values, count, result});
}

// This name and RV_JJ_BR10 use the same two digits in opposite order, as RV_JJ_BR03 and RV_JJ_BR30
// do. All four share one signature, so the digits are all that keeps them apart.
extern "C" int RV_JJ_BR01(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_BR01)>("RV_JJ_BR01")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_BR01", {values, count, result});
}

extern "C" int RV_JJ_BR03(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JJ_BR03)>("RV_JJ_BR03")(values, count, result);
  return redirecttest::answer<int>("RV_JJ_BR03", {values, count, result});
}

extern "C" int RV_IX_D2TR(double* values, int* count, double* result) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_IX_D2TR)>("RV_IX_D2TR")(values, count, result);
  return redirecttest::answer<int>("RV_IX_D2TR", {values, count, result});
}

// Eight pointers. There is a pointCount at index 4 but no capacity after it, so tolerance follows
// at 5, then marks, the char*, at 6 and work at 7.
extern "C" int RV_II_DENT(double* points, int* perPoint, int* xAt, int* yAt, int* pointCount, double* tolerance,
                          char* marks, int* work) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_II_DENT)>("RV_II_DENT")(points, perPoint, xAt, yAt, pointCount, tolerance,
                                                                  marks, work);
  return redirecttest::answer<int>("RV_II_DENT", {points, perPoint, xAt, yAt, pointCount, tolerance, marks, work});
}

// Five pointers. Unlike the other routines here that take points and perPoint, this one has no xAt
// and yAt, so pointCount is already at index 2.
extern "C" int RV_J_CLNT(double* points, int* perPoint, int* pointCount, int* code, char* marks) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_CLNT)>("RV_J_CLNT")(points, perPoint, pointCount, code, marks);
  return redirecttest::answer<int>("RV_J_CLNT", {points, perPoint, pointCount, code, marks});
}

// The double result needs answer<double>, as in RV_ZJ_TR. Of the three inputs, degrees and minutes
// are int* and seconds is a double*.
extern "C" double RV_FM_GRD(int* degrees, int* minutes, double* seconds) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_FM_GRD)>("RV_FM_GRD")(degrees, minutes, seconds);
  return redirecttest::answer<double>("RV_FM_GRD", {degrees, minutes, seconds});
}

// The three parameters of RV_FM_GRD return here one place later, behind decimal at index 0, and
// the function's own result is an int.
extern "C" int RV_JM_GRMS(double* decimal, int* degrees, int* minutes, double* seconds) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JM_GRMS)>("RV_JM_GRMS")(decimal, degrees, minutes, seconds);
  return redirecttest::answer<int>("RV_JM_GRMS", {decimal, degrees, minutes, seconds});
}

extern "C" double RV_FM_GRRD(double* degrees) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_FM_GRRD)>("RV_FM_GRRD")(degrees);
  // The braces stay even for a single pointer: answer gets a list with one entry.
  return redirecttest::answer<double>("RV_FM_GRRD", {degrees});
}

// The signature is the same as that of RV_FM_GRRD. If the strings for real were exchanged between
// the two, each unarmed call would run the other routine and still return a plausible-looking
// double.
extern "C" double RV_FM_RDGR(double* radians) {
  if (!redirecttest::script().armed) return redirecttest::real<decltype(RV_FM_RDGR)>("RV_FM_RDGR")(radians);
  return redirecttest::answer<double>("RV_FM_RDGR", {radians});
}

// Eighteen numbered pointers; parameter aN is at index N - 1 of the recorded list, so the two int*
// among the double*, a9 and a10, are entries 8 and 9.
extern "C" int RV_JZ_CLO3(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, int* a9, int* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JZ_CLO3)>("RV_JZ_CLO3")(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12,
                                                                  a13, a14, a15, a16, a17, a18);
  return redirecttest::answer<int>("RV_JZ_CLO3",
                                   {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18});
}

// Twenty-two pointers, with a10, a13 and a14 as the int* ones. The types differ from RV_JZ_CLO3
// from a9 on, so the two lists cannot be read with the same positions in mind.
extern "C" int RV_JZ_CL3S(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, int* a10, double* a11, double* a12, int* a13, int* a14, double* a15,
                          double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JZ_CL3S)>("RV_JZ_CL3S")(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12,
                                                                  a13, a14, a15, a16, a17, a18, a19, a20, a21, a22);
  return redirecttest::answer<int>("RV_JZ_CL3S", {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11,
                                                  a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22});
}

// Parameter for parameter the same types as RV_JZ_CL3S, so here again nothing but the name
// separates the two routines for the compiler.
extern "C" int RV_JZ_CLO3D(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, int* a10, double* a11, double* a12, int* a13, int* a14, double* a15,
                           double* a16, double* a17, double* a18, double* a19, double* a20, double* a21, double* a22) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JZ_CLO3D)>("RV_JZ_CLO3D")(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12,
                                                                    a13, a14, a15, a16, a17, a18, a19, a20, a21, a22);
  return redirecttest::answer<int>("RV_JZ_CLO3D", {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11,
                                                   a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22});
}

// Twenty-four pointers; a15 and a16 are the int* entries, at indices 14 and 15, and the rest are
// double*.
extern "C" int RV_JZ_CLO4(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          int* a15, int* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JZ_CLO4)>("RV_JZ_CLO4")(
        a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24);
  return redirecttest::answer<int>("RV_JZ_CLO4", {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12,
                                                  a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23, a24});
}

// All sixteen are double*, so the compiler accepts them in whatever order. The rising numbers are
// the check: both lists have to run from a1 to a16 without a gap or a repeat.
extern "C" int RV_J_CLPA1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_CLPA1)>("RV_J_CLPA1")(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12,
                                                                  a13, a14, a15, a16);
  return redirecttest::answer<int>("RV_J_CLPA1",
                                   {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16});
}

// Six double* as three x and y pairs in the order p, q, r. Each coordinate is a separate pointer,
// so a swapped pair would not be noticed by the compiler.
extern "C" int RV_MM_KA4(double* px, double* py, double* qx, double* qy, double* rx, double* ry) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_MM_KA4)>("RV_MM_KA4")(px, py, qx, qy, rx, ry);
  return redirecttest::answer<int>("RV_MM_KA4", {px, py, qx, qy, rx, ry});
}

// Sixteen double*. The three q points come before the p points: q1x is at index 0, dx at 6, p1x at
// 8 and outX at 14.
extern "C" int RV_J_AFFTR(double* q1x, double* q1y, double* q2x, double* q2y, double* q3x, double* q3y, double* dx,
                          double* dy, double* p1x, double* p1y, double* p2x, double* p2y, double* p3x, double* p3y,
                          double* outX, double* outY) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_J_AFFTR)>("RV_J_AFFTR")(q1x, q1y, q2x, q2y, q3x, q3y, dx, dy, p1x, p1y, p2x,
                                                                  p2y, p3x, p3y, outX, outY);
  return redirecttest::answer<int>("RV_J_AFFTR",
                                   {q1x, q1y, q2x, q2y, q3x, q3y, dx, dy, p1x, p1y, p2x, p2y, p3x, p3y, outX, outY});
}

// Twenty-three pointers of three types: a1, a13, a16, a18, a22 and a23 are double*, a19 is the one
// char*, and the other sixteen are int*. Between a2 and a12 there are eleven int* in a row, where
// a wrong order would compile.
extern "C" int RV_JV_PRFC(double* a1, int* a2, int* a3, int* a4, int* a5, int* a6, int* a7, int* a8, int* a9, int* a10,
                          int* a11, int* a12, double* a13, int* a14, int* a15, double* a16, int* a17, double* a18,
                          char* a19, int* a20, int* a21, double* a22, double* a23) {
  if (!redirecttest::script().armed)
    return redirecttest::real<decltype(RV_JV_PRFC)>("RV_JV_PRFC")(
        a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23);
  return redirecttest::answer<int>("RV_JV_PRFC", {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12,
                                                  a13, a14, a15, a16, a17, a18, a19, a20, a21, a22, a23});
}
