// The host program loads the alignment module after the modules it links against, MDI-aware, and unloads
// it again; a drawing it prepares keeps its style branch through save and reopen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../../platform/host/tests/rx/RunHostProgram.h"
#include "rvtestfolder.h"

namespace {

TEST(AlignmentModuleLoad, LoadsAfterItsBaseModulesAndUnloads) {
  using hostprogram::kSfx;
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvAlignment"})
    command += std::string(" ") + name + kSfx + ".dbx";
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvAlignment" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvAlignment" + kSfx + ".dbx"), std::string::npos) << result.output;
}

// The listing lines of the product's objects ("object:     Rv..."), in order.
std::vector<std::string> productObjectLines(const std::string& listing) {
  std::vector<std::string> lines;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("object:     Rv", 0) == 0) lines.push_back(line);
  }
  return lines;
}

size_t countObjects(const std::vector<std::string>& lines, const std::string& className) {
  size_t count = 0;
  for (const std::string& line : lines) count += line.rfind("object:     " + className + " ", 0) == 0 ? 1 : 0;
  return count;
}

TEST(AlignmentModuleLoad, ANewDrawingGetsTheStyleBranchAndKeepsItWhenReopened) {
  using hostprogram::kSfx;
  const rvtest::TestFolder ownFolder("rvag-module-branch");
  const std::filesystem::path file = ownFolder / "rvag-module-branch.dwg";
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx +
                        " --new --list-all --save '" + file.string() + "' --reopen";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvAlignment"})
    command += std::string(" ") + name + kSfx + ".dbx";
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  std::filesystem::remove(file);
  ASSERT_EQ(result.status, 0) << result.output;
  const size_t reopened = result.output.find("reopened:");
  ASSERT_NE(reopened, std::string::npos) << result.output;
  const std::vector<std::string> created = productObjectLines(result.output.substr(0, reopened));
  const std::vector<std::string> read = productObjectLines(result.output.substr(reopened));
  EXPECT_EQ(read, created);
  // Twelve standard label styles and the three ready-made ones; four table styles; storages on the twelve
  // label folders and three of the four table folders.
  EXPECT_EQ(countObjects(created, "RvDbLabelStyle"), 15u);
  EXPECT_EQ(countObjects(created, "RvDbTableStyle"), 4u);
  EXPECT_EQ(countObjects(created, "RvDbExpressionStorage"), 15u);
  EXPECT_EQ(countObjects(created, "RvDbAlignmentStyle"), 1u);
  EXPECT_EQ(countObjects(created, "RvDbAlignmentErrorStyle"), 1u);
}

}  // namespace
