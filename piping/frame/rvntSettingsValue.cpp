// The piping module's typed values, made on first use and kept for the life of the module.
#include "rvntSettingsValue.h"

#include <array>
#include <memory>

#include "RvStValue.h"
#include "RvStValueInteger.h"
#include "RvStValueTypes.h"
#include "rvstValueFactory.h"

namespace {

constexpr unsigned int kNtSettingsValueCount = RvSt::kValuePaper + 1;

// The module keeps one set for the process: formats changed through one caller are those every other
// caller formats with.
std::array<std::unique_ptr<RvStValue>, kNtSettingsValueCount>& ntSettingsValues() {
  static std::array<std::unique_ptr<RvStValue>, kNtSettingsValueCount> values = [] {
    std::array<std::unique_ptr<RvStValue>, kNtSettingsValueCount> made;
    for (unsigned int i = 0; i < kNtSettingsValueCount; ++i) made[i].reset(rvstDefaultValue(static_cast<int>(i)));
    // The factory makes no paper value: the module holds its own.
    if (!made[RvSt::kValuePaper]) made[RvSt::kValuePaper] = std::make_unique<RvStValuePaper>();
    return made;
  }();
  return values;
}

}  // namespace

RvStValue* rvntSettingsValue(unsigned int index) {
  return index < kNtSettingsValueCount ? ntSettingsValues()[index].get() : nullptr;
}
