#pragma once
// Recording stand-ins for the routines behind RvMtRedirect, and the table of its forwarders.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace redirecttest {

// What the next routine answers, and what the last one received.
struct Script {
  int intResult = 0;
  double doubleResult = 0.0;
  bool doThrow = false;
  bool armed = false;  // answer from the script; otherwise the call goes on to the library's own routine
  std::string routine;
  std::vector<const void*> args;
};
Script& script();

// Records a call to routine NAME and answers from the script (throws when told to).
template <class R>
R answer(const char* name, std::vector<const void*> args) {
  Script& s = script();
  s.routine = name;
  s.args = std::move(args);
  if (s.doThrow) throw std::runtime_error(name);
  if constexpr (std::is_same_v<R, double>) {
    return s.doubleResult;
  } else {
    return s.intResult;
  }
}

// One forwarder: its name, the routine it must reach, its parameter count, whether it returns a double,
// its result after an abort that came back, and a call with the given pointers.
struct Forwarder {
  const char* member;
  const char* routine;
  int parameters;
  bool returnsDouble;
  int abortValue;
  double (*call)(void* const* pointers);
};
const std::vector<Forwarder>& forwarders();

}  // namespace redirecttest
