// The earthwork module in the host program: it loads after the modules it links against, the corridor
// module among them, prepares a new drawing's registry, which is saved and read back the same, and
// unloads.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../../platform/host/tests/rx/RunHostProgram.h"

namespace {

// The listing lines of the product's objects ("object:     Rv..."), in order.
std::vector<std::string> earthworkObjectLines(const std::string& listing) {
  std::vector<std::string> lines;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("object:     Rv", 0) == 0) lines.push_back(line);
  }
  return lines;
}

TEST(EarthworkModuleLoad, ANewDrawingGetsTheRegistrySavedAndReopened) {
  using hostprogram::kSfx;
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rvvl-module-" + std::to_string(::getpid()) + ".dwg");
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx +
                        " --new --list-all --save '" + file.string() + "' --reopen";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvAlignment", "RvProfile", "RvTopoplan", "RvPiping",
                           "RvTerrain", "RvSection", "RvCorridor", "RvEarthwork"})
    command += std::string(" ") + name + kSfx + ".dbx";
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  std::filesystem::remove(file);
  ASSERT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvEarthwork" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvEarthwork" + kSfx + ".dbx"), std::string::npos) << result.output;
  const size_t reopened = result.output.find("reopened:");
  ASSERT_NE(reopened, std::string::npos) << result.output;
  const std::vector<std::string> created = earthworkObjectLines(result.output.substr(0, reopened));
  const std::vector<std::string> read = earthworkObjectLines(result.output.substr(reopened));
  EXPECT_EQ(read, created);
  EXPECT_NE(result.output.find("RvDbTreeNode"), std::string::npos) << result.output;
}

}  // namespace
