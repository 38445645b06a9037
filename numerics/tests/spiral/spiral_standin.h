#pragma once
// Script of the recording stand-in of the clothoid routines (spiral_standin.cpp).
#include <functional>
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

// Activates the script for a test and restores forwarding to the library afterwards.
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
