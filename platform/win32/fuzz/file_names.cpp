// Fuzz target of file names at the OS boundary: the bytes are a name. It comes back from UTF-16 as the
// same bytes, as a path too, and is shown as one line of UTF-8 text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "rvtext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string units = rv::fromOsBytes(bytes);
  if (rv::toOsBytes(units) != bytes) __builtin_trap();
  if (bytes.find('\\') == std::string::npos && rv::osPath(rv::windowsPath(bytes)) != bytes) __builtin_trap();
  const std::string shown = rv::shownText(units);
  if (rv::toUtf8(rv::fromUtf8(shown)) != shown) __builtin_trap();
  for (const char c : shown) {
    if (static_cast<unsigned char>(c) < 0x20) __builtin_trap();
  }
  return 0;
}
