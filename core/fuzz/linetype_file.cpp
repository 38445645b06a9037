// Fuzz target of line type files: the bytes are listed as the line type picker lists them, read as the
// host's loader reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RvBsDlgGetLineType.h"
#include "rvlinetype.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto rows = rvbsReadLineTypeRows(bytes);
  const auto definitions = rvReadLinetypeFile(bytes);
  size_t dashes = 0;
  for (const auto& d : definitions) dashes += d.dashes.size();
  if (rows.size() + dashes > size + 1) __builtin_trap();  // more than one row or dash per byte: a fault
  return 0;
}
