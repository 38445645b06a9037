// libFuzzer target: texts of any content as expressions, parsed, evaluated and copied; nothing crashes
// or hangs, and every refusal carries one of the language's messages.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ExpressionTextsExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CString text = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!rvExerciseExpressionText(text)) std::abort();
  return 0;
}
