#pragma once
// Test support for the reproducible machine (rvsourcedate.h): SOURCE_DATE_EPOCH set or unset for the
// life of a scope and its old value given back after it, with the machine begun anew at both ends
// (rvSourceDate::restart), so that each scope starts as a new process would and leaves the next test the machine it
// found.
#include <cstdlib>
#include <optional>
#include <string>

#include "rvsourcedate.h"

namespace rvsourcedatetest {

class SourceDateScope {
public:
  // Sets the variable to `value`, or unsets it for none.
  explicit SourceDateScope(const std::optional<std::string>& value) {
    if (const char* old = std::getenv(kName)) mOld = old;
    set(value);
  }
  ~SourceDateScope() { set(mOld); }
  SourceDateScope(const SourceDateScope&) = delete;
  SourceDateScope& operator=(const SourceDateScope&) = delete;

  static void set(const std::optional<std::string>& value) {
    if (value) setenv(kName, value->c_str(), 1);
    else unsetenv(kName);
    rvSourceDate::restart();
  }

private:
  static constexpr const char* kName = "SOURCE_DATE_EPOCH";
  std::optional<std::string> mOld;
};

}  // namespace rvsourcedatetest
