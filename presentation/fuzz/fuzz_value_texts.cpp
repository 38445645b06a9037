// libFuzzer target: texts of any content as fields of every value kind, prompt texts, content templates
// and names; nothing crashes or hangs, and accepted fields and shown numbers read back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ValueTextsExercise.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const CString text = CString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!rvExerciseValueText(text)) std::abort();
  return 0;
}
