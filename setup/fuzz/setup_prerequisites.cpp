// Fuzz target of the prerequisite and post-requisite sections of the setup program's configuration file:
// the bytes are the file; every section is read as the lists read it and its registry condition and
// version texts are evaluated. Commands, condition programs and condition files are read as texts only:
// nothing of the input is run or loaded.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "PrereqItem.h"
#include "SetupDialogs.h"
#include "rvtext.h"

namespace {

std::string g_prereqIniFile;  // OS path
constexpr int kFuzzedSections = 32;

void readSections(const std::string& file) {
  CPrereqList items;
  CPrereqItem item;
  for (int n = 0; n < kFuzzedSections; ++n) {
    const PrereqSection read = ReadPrereqSection(file, n, item);
    if (read == PrereqSection::kEnd) break;
    if (read == PrereqSection::kSkipped) continue;
    if (!item.regPath.empty()) IsValidRegCond(item.regPath, item.regCond, item.key64);
    VersionTextLess(item.regCond, item.instParams);
    VersionTextEqual(item.regCond, item.instParams);
    FormatVersion(item.fileVer);
    item.resultText = item.runExeCond;
    items.push_back(item);
  }
  CMainDlg::StatusTextOf(items);
  for (int n = 0; n < kFuzzedSections && ReadPostreqSection(file, n, item) == PrereqSection::kRead; ++n) {}
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("rvfuzz_prereq_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root);
  ::setenv("RV_REGISTRY_ROOT", root.c_str(), 1);
  g_prereqIniFile = (root / "setup.ini").string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(g_prereqIniFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  readSections(rv::toCp1251(rv::windowsPath(g_prereqIniFile)));
  return 0;
}
