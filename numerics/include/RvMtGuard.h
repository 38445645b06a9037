#pragma once
// The guard around every call into the native mathematics library.
//
// A native routine may throw anything. The guard catches it, ends the host program through acrx_abort
// with a message naming the source file and line of the call, and, should acrx_abort come back (only a
// test handler makes it), tells the caller to return its failure value at once without writing any
// output. A routine's own error result is never an exception: it goes back through one of the three
// result styles below.
//
//   int code = 0;                                 // flag style
//   if (!rvmtGuardFlag(RV_MT_SITE, pCode, [&] { return RV_XX_NN(&a, &b, &out); }))
//     return FALSE;                               // routine failed, or the abort came back
//   ...build the results from out...
//   return TRUE;
//
//   return rvmtGuardCode(RV_MT_SITE, -10, [&] { return RV_XX_NN(&a, &b); });    // code style
//   return rvmtGuardValue(RV_MT_SITE, 0.0, [&] { return RV_FM_NN(&d, &m, &s); }); // value style
//
// RV_MT_SITE must be written at the call itself, so that the line is the call's line.

#include "AdAChar.h"
#include "rxregsvc.h"

// Abort text of an unexpected failure inside a native call: wide source file name, then line.
inline constexpr const ACHAR* kRvMtUnexpectedFailureFormat =
    u"Произошла непредвиденная ошибка! Обратитесь, пожалуйста, к разработчикам!\nФайл - %s, строка - %d";

// Where a guarded call stands: the wide name of its source file (without folders) and its line.
struct RvMtCallSite {
  const ACHAR* file;
  int line;
};

// The file name part of a wide path, so that the message does not depend on where the sources were built.
constexpr const ACHAR* rvmtSourceFileName(const ACHAR* path) {
  const ACHAR* name = path;
  for (const ACHAR* p = path; *p != 0; ++p) {
    if (*p == u'/' || *p == u'\\') name = p + 1;
  }
  return name;
}

#define RV_MT_SITE (RvMtCallSite{rvmtSourceFileName(u"" __FILE__), __LINE__})

// Reports an unexpected failure at the site through acrx_abort (which normally does not come back).
inline void rvmtReportUnexpectedFailure(const RvMtCallSite& site) {
  acrx_abort(kRvMtUnexpectedFailureFormat, site.file, site.line);
}

// Runs the call (one routine or a group of them) under a catch-all handler. Returns true when the call
// completed, false when it threw and acrx_abort came back; the caller then returns its failure value.
template <class Call>
bool rvmtGuard(const RvMtCallSite& site, Call&& call) noexcept {
  try {
    call();
    return true;
  } catch (...) {}
  rvmtReportUnexpectedFailure(site);
  return false;
}

// Success tests of the flag style.
struct RvMtCodeIsZero {
  bool operator()(int code) const { return code == 0; }
};
struct RvMtCodeAtMost {
  int limit;
  bool operator()(int code) const { return code <= limit; }
};
struct RvMtCountAbove {
  int limit;
  bool operator()(int code) const { return code > limit; }
};

// Flag style: runs the routine (a callable returning its int result) under the guard. When it completed,
// the result goes to *code if code is non-null, and the function returns whether the result passes the
// success test. After an abort that came back it returns false and writes nothing.
template <class Call, class Test = RvMtCodeIsZero>
bool rvmtGuardFlag(const RvMtCallSite& site, int* code, Call&& call, Test success = {}) {
  int result = 0;
  if (!rvmtGuard(site, [&] { result = call(); })) return false;
  if (code != nullptr) *code = result;
  return success(result);
}

// Code style: the routine's int result unchanged, or failValue after an abort that came back.
template <class Call>
int rvmtGuardCode(const RvMtCallSite& site, int failValue, Call&& call) {
  int result = failValue;
  if (!rvmtGuard(site, [&] { result = call(); })) return failValue;
  return result;
}

// Value style: the routine's result (a double, or whatever it returns) directly, or failValue after an
// abort that came back.
template <class T, class Call>
T rvmtGuardValue(const RvMtCallSite& site, T failValue, Call&& call) {
  T result = failValue;
  if (!rvmtGuard(site, [&] { result = static_cast<T>(call()); })) return failValue;
  return result;
}

// Failure value of the code-style members that return the routine's code.
inline constexpr int kRvMtAbortedCode = -10;
