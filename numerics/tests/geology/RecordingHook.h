#pragma once
// A recording hook for one engine routine: the test executable defines the routine itself (the dynamic
// linker finds the executable's definition before the library's) and passes each call to its hook. A
// test installs a function to look at the arguments and script the outputs and the result; without one
// the call goes on to the library's own routine.
#include <dlfcn.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace recording {

// Names of the routines called, in order.
inline std::vector<std::string>& calls() {
  static std::vector<std::string> list;
  return list;
}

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
  R real(A... args) const {
    auto* routine = reinterpret_cast<R (*)(A...)>(dlsym(RTLD_NEXT, name));
    if (routine == nullptr) throw std::runtime_error(name);
    return routine(args...);
  }
};

}  // namespace recording
