// Fuzz target of package files: the bytes are a package, read as it is and with its page checksums made
// right (so that SQLite's reader behind the check is reached), by every question the setup program asks
// of a package: its name, version and template, its platform, its product's state against an installed
// version.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "MsiApi.h"
#include "SetupContext.h"
#include "rvinstaller.h"
#include "rvtext.h"

namespace {

std::string g_packageFile;

void askPackage() {
  g_SetupContext = CSetupContext();
  const std::string path = rv::toCp1251(rv::windowsPath(g_packageFile));
  ReadPackageInfo(path);
  GetPackagePlatform();
  int advertised = 0, comparison = 0;
  GetProductState(path, &advertised, &comparison);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("rvfuzz_msi_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  ::setenv("RV_REGISTRY_ROOT", root.c_str(), 1);
  g_packageFile = (root / "package.msi").string();
  // The product of the seed package, installed in an older version.
  rvInstaller::Product installed;
  installed.code = "{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";
  installed.version = "2.0";
  rvInstaller::putProduct(installed);
  // Each question loads and frees msi.dll; held once here it stays mapped, as the fuzzer's coverage
  // counters in it must.
  LoadLibraryExA("msi.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(g_packageFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  askPackage();
  if (rvInstaller::sealPackage(g_packageFile)) askPackage();
  return 0;
}
