// Fuzz target of the setup program's configuration file: the bytes are the .ini file, every key of its
// section Main read as the program reads it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "SetupContext.h"
#include "rvtext.h"

namespace {
std::string g_iniFile;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_iniFile =
      (std::filesystem::temp_directory_path() / ("rvfuzz_setup_" + std::to_string(::getpid()) + ".ini")).string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(g_iniFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const std::string file = rv::toCp1251(rv::windowsPath(g_iniFile));
  for (const char* key : {kIniMsiPath, kIniMsiType, kIniMsiProp, kIniName, kIniVersionTarget, kIniSendErrorLogTo,
                          kIniDefaultReinstallmode})
    ProfileString(file, kIniMain, key, "");
  for (const char* key : {kIniMsiPatch, kIniOs32Need, kIniAdminNeed, kIniCheckMSO, kIniLangId})
    ProfileInt(file, kIniMain, key, 0);
  return 0;
}
