// Fuzz target of Windows images: the bytes are a file whose version the setup program asks for, read by
// its headers, its version block, and the version calls as the program makes them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rvpeimage.h"
#include "rvtext.h"
#include "winansi.h"

namespace {

std::string g_imageFile;  // Windows path of the file written for each input

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("rvfuzz_pe_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  g_imageFile = rv::toCp1251(rv::windowsPath((root / "image.dll").string()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  rvPeImage::Headers headers;
  rvPeImage::readHeaders(bytes, headers);
  std::string block;
  rvPeImage::readVersionBlock(bytes, block);
  std::ofstream(rv::osPath(rv::fromCp1251(g_imageFile)), std::ios::binary | std::ios::trunc) << bytes;
  DWORD handle = 0;
  const DWORD length = GetFileVersionInfoSizeA(g_imageFile.c_str(), &handle);
  if (length == 0) return 0;
  std::vector<char> info(length);
  if (!GetFileVersionInfoA(g_imageFile.c_str(), handle, length, info.data())) return 0;
  void* fixed = nullptr;
  UINT fixedLength = 0;
  VerQueryValueA(info.data(), "\\", &fixed, &fixedLength);
  // A block handed out shorter than it says is queried within what was copied.
  std::vector<char> shorter(info.begin(), info.begin() + std::min<size_t>(info.size(), 41));
  if (shorter.size() >= 2 && GetFileVersionInfoA(g_imageFile.c_str(), handle, DWORD(shorter.size()), shorter.data()))
    VerQueryValueA(shorter.data(), "\\", &fixed, &fixedLength);
  HMODULE module = LoadLibraryA(g_imageFile.c_str());
  if (module != nullptr) FreeLibrary(module);
  return 0;
}
