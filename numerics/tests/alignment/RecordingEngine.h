#pragma once
// Recording stand-in for the engine's geology routines (see
// RecordingEngine.cpp).
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RvEngineAlignment.h"

namespace recording {

// Names of the routines called, in order.
std::vector<std::string>& calls();
void* realRoutine(const char* name);

template <class F>
struct Hook;

template <class R, class... A>
struct Hook<R(A...)> {
  const char* name;
  std::function<R(A...)> fn;

  R call(A... args) {
    calls().push_back(name);
    if (fn) return fn(args...);
    return real(args...);
  }
  static R forward(const char* routine, A... args) {
    auto* p = reinterpret_cast<R (*)(A...)>(realRoutine(routine));
    if (p == nullptr) throw std::runtime_error(routine);
    return p(args...);
  }
  R real(A... args) const { return forward(name, args...); }
};

extern Hook<decltype(RV_SS_PRFC)> hook_SS_PRFC;
extern Hook<decltype(RV_NJ_SORT)> hook_NJ_SORT;
extern Hook<decltype(RV_NJ_ANCR)> hook_NJ_ANCR;
extern Hook<decltype(RV_NJ_CLO)> hook_NJ_CLO;
extern Hook<decltype(RV_NJ_BI)> hook_NJ_BI;
extern Hook<decltype(RV_NJ_LTS)> hook_NJ_LTS;
extern Hook<decltype(RV_NJ_CL1)> hook_NJ_CL1;

// Clears the hooks and the call list.
void reset();

}  // namespace recording
