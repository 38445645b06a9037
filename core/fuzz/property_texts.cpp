// Fuzz target of the texts typed into property grid cells: the bytes, as UTF-8 text, are committed into a
// number, an integer, a short, a float, a yes/no, a text, a colour, a point and a named-value cell.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../tests/ui/PropertyTextBench.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static rvui_prop_texts::Bench bench;
  bench.commitEverywhere(CString(std::string(reinterpret_cast<const char*>(data), size).c_str()));
  return 0;
}
