// Fuzz target of SOURCE_DATE_EPOCH values: the bytes are the variable's text, read as a time; a time
// read is no later than the last four-digit year and answered by the clock as a valid date.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rvsourcedate.h"
#include "windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<int64_t> seconds = rvSourceDate::parse(text);
  if (seconds && (*seconds < 0 || *seconds > rvSourceDate::kLatest)) __builtin_trap();
  if (!seconds || text.find('\0') != std::string::npos) return 0;
  setenv("SOURCE_DATE_EPOCH", text.c_str(), 1);
  SYSTEMTIME t{};
  GetSystemTime(&t);
  unsetenv("SOURCE_DATE_EPOCH");
  if (t.wYear < 1970 || t.wYear > 9999 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 || t.wDay > 31) __builtin_trap();
  return 0;
}
