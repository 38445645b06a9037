// The terrain module: the host program loads it after the modules it links against and unloads it; its
// classes go with the module and come back with it.
#include <gtest/gtest.h>

#include <string>

#include "../../../platform/host/tests/rx/RunHostProgram.h"
#include "../TerrainTestSupport.h"
#include "RvSfRegistration.h"
#include "rxclass.h"

namespace {

TEST(TerrainModuleLoad, LoadsAfterItsBaseModulesAndUnloads) {
  using hostprogram::kSfx;
  std::string command = "cd '" + hostprogram::binFolder().string() + "' && ./rvhost" + kSfx + " --new";
  for (const char* name : {"RvNumerics", "RvCore", "RvToolbox"}) command += std::string(" ") + name + kSfx + ".arx";
  for (const char* name : {"RvKernel", "RvPresentation", "RvTopoplan", "RvTerrain"})
    command += std::string(" ") + name + kSfx + ".dbx";
  const hostprogram::RunResult result = hostprogram::runCommand(command);
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("loaded:     RvTerrain" + kSfx + ".dbx (MDI-aware)"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("unloaded:   RvTerrain" + kSfx + ".dbx"), std::string::npos) << result.output;
}

TEST(TerrainRegistration, TheClassesGoAndComeBack) {
  rvsftest::registerClasses();
  ASSERT_NE(acrxFindClass(u"RvDbGradeNew"), nullptr);
  rvTerrainRemoveClasses();
  EXPECT_EQ(acrxFindClass(u"RvDbGradeNew"), nullptr);
  EXPECT_EQ(RvDbGradeNew::desc(), nullptr);
  rvTerrainInitClasses();
  EXPECT_NE(acrxFindClass(u"RvDbGradeNew"), nullptr);
  EXPECT_EQ(RvDbGradeNew::desc(), acrxFindClass(u"RvDbGradeNew"));
}

}  // namespace
