// libFuzzer target: any bytes as a superelevation design table file. The reader must refuse or take
// them without crashing; what it takes must answer its lookups and be written again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "RvAgTableSuperElevation.h"
#include "rvtext.h"

namespace {
std::string fuzzTableFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rvse-fuzz-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  return made != nullptr ? std::string(made) : std::filesystem::temp_directory_path().string();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = fuzzTableFolder();
  const std::string path = folder + "/table.xml";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  RvAgTableSuperElevation table(u"fuzz");
  if (table.load(CString(rv::fromUtf8(path))) == 0) return 0;
  double value = 0.0;
  table.getSuperElevationGrade(575, value, 1);
  table.getSuperElevationWidth(65, value, 0);
  table.maxRadius();
  table.save(CString(rv::fromUtf8(folder + "/again.xml")));
  return 0;
}
