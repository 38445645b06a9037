// Fuzz target of the settings file: the bytes are the file; it is opened read-only and every value of
// every section is read as text, integer and double.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "RvBsSettingsFile.h"
#include "rvtext.h"

namespace {
const std::string& filePath() {
  static const std::string path =
      std::filesystem::temp_directory_path() / ("rvfuzz_settings_" + std::to_string(::getpid()) + ".ini");
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(filePath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  RvBsSettingsFile f;
  f.SetSettingsFile(CString(rv::windowsPath(filePath())));
  if (!f.OpenSettingsFile(false, true)) return 0;
  for (const auto& [name, section] : f.sections()) {
    f.SetSettingsSection(name);
    for (const auto& [key, value] : section) {
      CString text;
      int number = 0;
      double real = 0;
      f.ReadSettingsString(key, text);
      f.InitSettingsInteger(key, number, -100, 100);
      f.InitSettingsDouble(key, real, -1.0, 1.0);
    }
  }
  return 0;
}
