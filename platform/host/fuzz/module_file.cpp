// Fuzz target of module files read before they are mapped: the bytes are a file's, read as a shared
// object's headers; a reading that is no shared object's names no library, and no name holds a NUL.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "rvmodulefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const RvModuleFileHeaders h = rvModuleFileHeaders(std::string_view(reinterpret_cast<const char*>(data), size));
  const bool read = h.kind == RvModuleFileHeaders::Kind::kMarked || h.kind == RvModuleFileHeaders::Kind::kUnmarked;
  if (!read && (!h.needed.empty() || !h.soname.empty() || !h.runpath.empty())) __builtin_trap();
  for (const std::string& name : h.needed)
    if (name.find('\0') != std::string::npos) __builtin_trap();
  return 0;
}
