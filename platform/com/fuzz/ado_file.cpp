// Fuzz target of a database file opened through ADO: the bytes are the file; a connection opens it and
// every field of every record of the table Pipes is read.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "ado_read_all.h"

namespace {
const std::filesystem::path& filePath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("rvfuzz_ado_" + std::to_string(::getpid()) + ".db");
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::filesystem::remove(filePath());
  std::ofstream(filePath(), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  adoReadAllPipes(filePath().string());
  return 0;
}
