#pragma once
// Script of the recording stand-ins of the engine routines (spiral_standin.cpp and the *_standin.cpp of
// the other folders). The test program's definition of a routine takes the place of the library's for
// the numerics module; it forwards to the library's own routine unless a test has armed the script, so
// the tests that do not arm it see the real routines.
#include <dlfcn.h>

#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

struct StandInCall {
  std::string routine;
  std::vector<void*> args;     // the addresses the routine received, in order
  std::vector<double> values;  // what they held at the call (an int as a double; a buffer's first value)

  // The value at the call, for checks after the call (the addresses may be gone by then).
  double v(size_t i) const { return values.at(i); }

  double& d(size_t i) const { return *static_cast<double*>(args.at(i)); }
  int& n(size_t i) const { return *static_cast<int*>(args.at(i)); }
  double* buffer(size_t i) const { return static_cast<double*>(args.at(i)); }
  int* ints(size_t i) const { return static_cast<int*>(args.at(i)); }
};

struct StandInScript {
  bool active = false;
  bool throwing = false;
  int result = 0;
  // When set, answers the call (it may write the outputs); otherwise `result` is returned.
  std::function<int(const StandInCall&)> respond;
  std::vector<StandInCall> calls;
};

StandInScript& standInScript();

namespace rvstandin {

// The library's own routine NAME (the next definition after the test program's), looked up once.
void* realRoutine(const char* name);

// Records the call and answers from the script while it is armed; otherwise calls the library's routine.
template <class... A>
int standIn(const char* name, A*... args) {
  StandInScript& script = standInScript();
  if (!script.active) {
    using Routine = int (*)(A * ...);
    auto routine = reinterpret_cast<Routine>(realRoutine(name));
    return routine(args...);
  }
  script.calls.push_back({name, {static_cast<void*>(args)...}, {static_cast<double>(*args)...}});
  if (script.throwing) throw std::runtime_error("stand-in failure");
  return script.respond ? script.respond(script.calls.back()) : script.result;
}

}  // namespace rvstandin

// Arms the script for a test and restores forwarding to the library afterwards.
class ScopedStandIn {
public:
  explicit ScopedStandIn(int result = 0, std::function<int(const StandInCall&)> respond = {}) {
    StandInScript& s = standInScript();
    s = StandInScript{};
    s.active = true;
    s.result = result;
    s.respond = std::move(respond);
  }
  ~ScopedStandIn() { standInScript() = StandInScript{}; }
  StandInScript& operator*() const { return standInScript(); }
  StandInScript* operator->() const { return &standInScript(); }
};
