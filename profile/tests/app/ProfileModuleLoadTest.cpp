// The host program loads the profile module after the modules it links against, MDI-aware, and unloads
// it again.
#include <gtest/gtest.h>

#include <string>

#include "../../../platform/host/tests/rx/RunHostProgram.h"

namespace {

TEST(ProfileModuleLoad, LoadsAfterItsBaseModulesAndUnloads) {
  using hostprogram::kSfx;
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvAlignment", "RvProfile"})
    command += std::string(" ") + name + kSfx + ".dbx";
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvProfile" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvProfile" + kSfx + ".dbx"), std::string::npos) << result.output;
}

}  // namespace
