#pragma once
// Damage tests of the readers of outside bytes, and the seed files of their fuzz targets. A reader is
// given every prefix of a small valid file and every single-byte change of it; it must refuse or read
// each as its format allows, and never crash or hang. The valid files double as the seeds of the fuzz
// targets: when RV_FUZZ_SEEDS names a folder, writeSeed puts each one in <folder>/<target>/<name>.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace rvdamage {

// Calls read(prefix) for every proper prefix of `valid`, the empty one included.
template <class Read>
void forEachPrefix(std::string_view valid, Read&& read) {
  for (size_t n = 0; n < valid.size(); ++n) read(std::string(valid.substr(0, n)));
}

// Calls read(changed) for every byte position (every `stride`-th) with the byte replaced by 0x00, 0xFF,
// and with its lowest and highest bits flipped.
template <class Read>
void forEachByteChange(std::string_view valid, Read&& read, size_t stride = 1) {
  for (size_t i = 0; i < valid.size(); i += stride) {
    const auto original = static_cast<unsigned char>(valid[i]);
    const unsigned char replacements[] = {0x00, 0xFF, static_cast<unsigned char>(original ^ 0x01),
                                          static_cast<unsigned char>(original ^ 0x80)};
    for (unsigned char b : replacements) {
      if (b == original) continue;
      std::string changed(valid);
      changed[i] = static_cast<char>(b);
      read(changed);
    }
  }
}

// CRC-32 (the polynomial of zlib and PNG), for formats that guard their body with it: a changed byte
// with its sum made right again reaches the reader behind the check.
inline uint32_t crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// The file with the CRC-32 of its bytes from `bodyStart` up to its last four made right in those four
// (little-endian); a file shorter than that is given back as it is.
inline std::string withBodyChecksum(std::string file, size_t bodyStart) {
  if (file.size() < bodyStart + 4) return file;
  const uint32_t crc = crc32(std::string_view(file).substr(bodyStart, file.size() - bodyStart - 4));
  for (int i = 0; i < 4; ++i) file[file.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
  return file;
}

// Writes `bytes` as the seed `name` of the fuzz target `target` when RV_FUZZ_SEEDS is set.
inline void writeSeed(const char* target, const char* name, std::string_view bytes) {
  const char* root = std::getenv("RV_FUZZ_SEEDS");
  if (!root || !*root) return;
  const std::filesystem::path folder = std::filesystem::path(root) / target;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::ofstream(folder / name, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// A file's bytes whole (empty when it cannot be read).
inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace rvdamage
