// Fuzz target of the registry file: the bytes are the file; the registry reads it and is walked as
// callers walk it, every key and every value.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "rvregistry.h"
#include "windows.h"

namespace {

constexpr int kDeepest = 32;  // keys nested deeper are not walked

void walk(HKEY key, int depth) {
  char16_t name[512];
  BYTE data[512];
  for (DWORD i = 0;; ++i) {
    DWORD nameLength = 512, size = sizeof data, type = 0;
    const LSTATUS status = RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &size);
    if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) break;
  }
  if (depth >= kDeepest) return;
  for (DWORD i = 0;; ++i) {
    DWORD nameLength = 512;
    if (RegEnumKeyExW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    HKEY sub = nullptr;
    if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS) continue;
    walk(sub, depth + 1);
    RegCloseKey(sub);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A registry of this process only.
  const std::string root = std::filesystem::temp_directory_path() / ("rvfuzz_registry_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  ::setenv("RV_REGISTRY_ROOT", root.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(rvRegistry::filePath(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  rvRegistry::reload();
  for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS}) walk(root, 0);
  return 0;
}
