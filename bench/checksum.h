#pragma once
// A checksum of a benchmark's output (a document, a file's bytes), so that a benchmark can tell that the
// code it measures still makes what the code before made.

#include <cstdint>
#include <string_view>

namespace rvbench {

// FNV-1a, 64 bits.
inline std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace rvbench
