// The host program loads the topoplan module after the modules it links against, MDI-aware, and unloads
// it again; enable requests of a command module keep it loaded until the last one is counted off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "../../../platform/host/tests/rx/RunHostProgram.h"

namespace {

using hostprogram::kSfx;

std::string topoplanModules() {
  std::string modules;
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) modules += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvTopoplan"})
    modules += std::string(" ") + name + kSfx + ".dbx";
  return modules;
}

TEST(TopoplanModuleLoad, LoadsAfterItsBaseModulesAndUnloads) {
  const std::string command =
      "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new" + topoplanModules();
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvTopoplan" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvTopoplan" + kSfx + ".dbx"), std::string::npos) << result.output;
}

// The test command module's RVTCENABLE hands its number to setObjectEnable: 1, 1, 0 keeps the module
// locked; another 0 unlocks it. A 0 before any request counts nothing off, so that 0, 1, 0 unlocks.
TEST(TopoplanModuleLoad, EnableRequestsLockTheModuleUntilTheLastIsCountedOff) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rv_topoplan_enable_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const struct {
    const char* script;
    bool kept;
  } cases[] = {{"RVTCENABLE\n1\nRVTCENABLE\n1\nRVTCENABLE\n0\n", true},
               {"RVTCENABLE\n1\nRVTCENABLE\n1\nRVTCENABLE\n0\nRVTCENABLE\n0\n", false},
               {"RVTCENABLE\n0\nRVTCENABLE\n1\nRVTCENABLE\n0\n", false},
               {"RVTCENABLE\n0\nRVTCENABLE\n1\n", true}};
  for (const auto& c : cases) {
    const std::filesystem::path script = folder / "enable.scr";
    std::ofstream(script, std::ios::binary | std::ios::trunc) << c.script;
    const std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx +
                                " --new --script '" + script.string() + "'" + topoplanModules() +
                                " test-modules/RvTopoplanTestCommands" + kSfx + ".arx";
    const hostprogram::RunResult result = hostprogram::runCommand(command);
    EXPECT_EQ(result.status, 0) << result.output;
    const std::string kept = "kept:       RvTopoplan" + kSfx + ".dbx (locked)";
    EXPECT_EQ(result.output.find(kept) != std::string::npos, c.kept) << c.script << result.output;
    EXPECT_EQ(result.output.find("unloaded:   RvTopoplan" + kSfx + ".dbx") != std::string::npos, !c.kept)
        << result.output;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
